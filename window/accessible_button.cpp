#include "window/accessible_button.h"

#include "window/buttons.h"
#include "window/input_queue.h"

#include <QCoreApplication>

namespace kirvalo {

namespace {

QAccessible::Role roleOf(const QAbstractButton *button)
{
    return button->isCheckable() ? QAccessible::RadioButton : QAccessible::Button;
}

// The caption as read: the ampersand that marks the access key is dropped,
// and a doubled one stands for itself.
QString withoutAccessKeyMark(QString caption)
{
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&')
            caption.remove(i, 1);
    }
    return caption;
}

} // namespace

AccessibleButton::AccessibleButton(QAbstractButton *button)
    : QAccessibleWidget(button, roleOf(button))
{
    addControllingSignal(
        button->isCheckable() ? QStringLiteral("toggled(bool)") : QStringLiteral("clicked()"));
}

QAbstractButton *AccessibleButton::button() const
{
    return static_cast<QAbstractButton *>(widget());
}

QAccessible::State AccessibleButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = button()->isCheckable();
    state.checked = button()->isChecked();
    state.pressed = button()->isDown();
    return state;
}

// An option is where its indicator and caption answer a click, as for Qt's
// own options.
QRect AccessibleButton::rect() const
{
    const auto *option = qobject_cast<const OptionButton *>(button());
    if (!option || !option->isVisible())
        return QAccessibleWidget::rect();
    return option->clickArea().translated(option->mapToGlobal(QPoint(0, 0)));
}

QString AccessibleButton::text(QAccessible::Text t) const
{
    QString text;
    if (t == QAccessible::Name)
        text = widget()->accessibleName().isEmpty() ? withoutAccessKeyMark(button()->text())
                                                    : widget()->accessibleName();
    else if (t == QAccessible::Accelerator)
        text = QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
    return text.isEmpty() ? QAccessibleWidget::text(t) : text;
}

QStringList AccessibleButton::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled())
        names << (button()->isCheckable() ? toggleAction() : pressAction());
    return names + QAccessibleWidget::actionNames();
}

void AccessibleButton::doAction(const QString &actionName)
{
    if (actionName != pressAction() && actionName != toggleAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (!widget()->isEnabled() || InputQueue::blockedByBox(*widget()->window()))
        return;
    // Posted, so that the screen reader has its answer before the handler
    // runs: a handler may open a box, and wait for it.
    QCoreApplication::postEvent(button(), new QEvent(InputQueue::screenReaderClick()));
}

QStringList AccessibleButton::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction())
        return { button()->shortcut().toString() };
    return {};
}

} // namespace kirvalo
