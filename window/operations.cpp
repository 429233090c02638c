#include "window/operations.h"

#include "window/runtime_error.h"
#include "window/texts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

namespace kirvalo {

namespace {

using layout::Kind;

// Which kinds of control have which property.
bool hasProperty(Kind kind, Property property)
{
    switch (property) {
    case Property::Text:
        return kind == Kind::TextBox;
    case Property::Enabled:
        return kind == Kind::TextBox || kind == Kind::OptionButton || kind == Kind::Frame;
    case Property::Visible:
        return kind == Kind::Line || kind == Kind::Label || kind == Kind::Image;
    case Property::Caption:
        return kind == Kind::Frame;
    case Property::TabStop:
    case Property::Value:
        return kind == Kind::OptionButton;
    }
    Q_UNREACHABLE();
}

} // namespace

WindowOperations::WindowOperations(Form &form)
    : m_form(form)
{
}

void WindowOperations::setClickRunner(std::function<void(const QString &)> runner)
{
    m_runClick = std::move(runner);
}

bool WindowOperations::canSet(const char *control, Property property) const
{
    const Form::Control entry = m_form.control(QString::fromLatin1(control));
    return entry.widget && hasProperty(entry.kind, property);
}

QWidget *WindowOperations::checkedControl(const char *control, Property property) const
{
    const QString name = QString::fromLatin1(control);
    if (!canSet(control, property))
        throw RuntimeError(RuntimeError::Code::PropertyNotSupported, name);
    return m_form.control(name).widget;
}

void WindowOperations::setText(const char *control, const QString &text)
{
    static_cast<QLineEdit *>(checkedControl(control, Property::Text))->setText(text);
}

void WindowOperations::setEnabled(const char *control, bool enabled)
{
    checkedControl(control, Property::Enabled)->setEnabled(enabled);
}

void WindowOperations::setVisible(const char *control, bool visible)
{
    checkedControl(control, Property::Visible)->setVisible(visible);
}

void WindowOperations::setCaption(const char *control, const QString &caption)
{
    static_cast<QGroupBox *>(checkedControl(control, Property::Caption))->setTitle(caption);
}

void WindowOperations::setTabStop(const char *control, bool tabStop)
{
    checkedControl(control, Property::TabStop)
        ->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void WindowOperations::setValue(const char *control, bool selected)
{
    auto *option = static_cast<QRadioButton *>(checkedControl(control, Property::Value));
    if (option->isChecked() == selected)
        return;
    if (!selected) {
        // Qt keeps one option of an exclusive group checked; lift the
        // exclusivity for the moment of the deselection.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
        return;
    }
    {
        // The form reports user selections only; this one runs its handler here,
        // nested in the caller, so that a run-time error stops the caller too.
        const QSignalBlocker quiet(option);
        option->setChecked(true);
    }
    if (m_runClick)
        m_runClick(option->objectName());
}

void WindowOperations::apply(std::span<const Setting> settings)
{
    for (const Setting &setting : settings) {
        switch (setting.property) {
        case Property::Text:
            setText(setting.control, Texts::tr(std::get<const char *>(setting.value)));
            break;
        case Property::Caption:
            setCaption(setting.control, Texts::tr(std::get<const char *>(setting.value)));
            break;
        case Property::Enabled:
            setEnabled(setting.control, std::get<bool>(setting.value));
            break;
        case Property::Visible:
            setVisible(setting.control, std::get<bool>(setting.value));
            break;
        case Property::TabStop:
            setTabStop(setting.control, std::get<bool>(setting.value));
            break;
        case Property::Value:
            setValue(setting.control, std::get<bool>(setting.value));
            break;
        }
    }
}

void WindowOperations::messageBox(const QString &prompt, int style, const QString &title)
{
    const QMessageBox::Icon icon
        = style == critical ? QMessageBox::Critical : QMessageBox::Information;
    QMessageBox box(icon, title, prompt, QMessageBox::Ok, &m_form);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void WindowOperations::showRuntimeError(const RuntimeError &error)
{
    messageBox(error.message(), critical, Texts::runtimeErrorTitle());
}

void WindowOperations::endProgram()
{
    m_ended = true;
    m_form.hide();
    QCoreApplication::exit(0);
}

} // namespace kirvalo
