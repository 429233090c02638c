#include "window/operations.h"

#include "window/runtime_error.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <algorithm>

namespace kirvalo {

namespace {

using layout::Kind;

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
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

QWidget *WindowOperations::checkedControl(
    const char *control, std::initializer_list<Kind> kinds) const
{
    const QString name = QString::fromLatin1(control);
    const Form::Control entry = m_form.control(name);
    if (!entry.widget || std::ranges::find(kinds, entry.kind) == kinds.end())
        throw RuntimeError(RuntimeError::Code::PropertyNotSupported, name);
    return entry.widget;
}

void WindowOperations::setText(const char *control, std::string_view text)
{
    static_cast<QLineEdit *>(checkedControl(control, { Kind::TextBox }))->setText(fromUtf8(text));
}

void WindowOperations::setEnabled(const char *control, bool enabled)
{
    checkedControl(control, { Kind::TextBox, Kind::OptionButton, Kind::Frame })
        ->setEnabled(enabled);
}

void WindowOperations::setVisible(const char *control, bool visible)
{
    checkedControl(control, { Kind::Line, Kind::Label, Kind::Image })->setVisible(visible);
}

void WindowOperations::setCaption(const char *control, std::string_view caption)
{
    static_cast<QGroupBox *>(checkedControl(control, { Kind::Frame }))->setTitle(fromUtf8(caption));
}

void WindowOperations::setTabStop(const char *control, bool tabStop)
{
    checkedControl(control, { Kind::OptionButton })
        ->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void WindowOperations::setValue(const char *control, bool selected)
{
    auto *option = static_cast<QRadioButton *>(checkedControl(control, { Kind::OptionButton }));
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
            setText(setting.control, std::get<const char *>(setting.value));
            break;
        case Property::Caption:
            setCaption(setting.control, std::get<const char *>(setting.value));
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

void WindowOperations::messageBox(std::string_view prompt, int style, std::string_view title)
{
    const QMessageBox::Icon icon
        = style == critical ? QMessageBox::Critical : QMessageBox::Information;
    QMessageBox box(icon, fromUtf8(title), fromUtf8(prompt), QMessageBox::Ok, &m_form);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void WindowOperations::showRuntimeError(const RuntimeError &error)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kirvalo"), error.message(),
        QMessageBox::Ok, &m_form);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void WindowOperations::endProgram()
{
    m_ended = true;
    m_form.hide();
    QCoreApplication::exit(0);
}

} // namespace kirvalo
