/*
 * Gives command buttons an immediate click on an unambiguous access key, and gives options their
 * click rectangle from the style.
 */
#include "window/buttons.h"

#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionButton>

namespace kirvalo {

bool CommandButton::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
        click();
        return true;
    }
    return QPushButton::event(event);
}

QRect OptionButton::clickArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, this);
}

void OptionButton::focusInEvent(QFocusEvent *event)
{
    // Skips the radio and abstract button handlers, so each option keeps the tab stop the window
    // gave it.
    QWidget::focusInEvent(event);
}

} // namespace kirvalo
