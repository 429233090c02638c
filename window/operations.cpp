#include "window/operations.h"

#include "window/runtime_error.h"
#include "window/texts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

namespace kirvalo {

WindowOperations::WindowOperations(Form &form)
    : m_form(form)
{
}

void WindowOperations::setClickRunner(std::function<void(layout::ControlId)> runner)
{
    m_runClick = std::move(runner);
}

void WindowOperations::setText(layout::TextBoxId box, const QString &text)
{
    m_form.widget<QLineEdit>(box)->setText(text);
}

void WindowOperations::setValue(layout::OptionId option, bool selected)
{
    select(option, selected);
}

void WindowOperations::select(layout::ControlId control, bool selected)
{
    QRadioButton *option = m_form.widget<QRadioButton>(control);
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
        m_runClick(control);
}

void WindowOperations::set(
    layout::ControlId control, Property property, const Setting::Value &value)
{
    const auto text = [&] {
        if (std::holds_alternative<StoredCaption>(value))
            return Texts::tr(std::get<const char *>(control.row().caption));
        return Texts::tr(std::get<const char *>(value));
    };
    switch (property) {
    case Property::Text:
        m_form.widget<QLineEdit>(control)->setText(text());
        break;
    case Property::Caption:
        m_form.widget<QGroupBox>(control)->setTitle(text());
        break;
    case Property::Enabled:
        m_form.widget(control)->setEnabled(std::get<bool>(value));
        break;
    case Property::Visible:
        m_form.widget(control)->setVisible(std::get<bool>(value));
        break;
    case Property::TabStop:
        m_form.widget<QRadioButton>(control)->setFocusPolicy(
            std::get<bool>(value) ? Qt::StrongFocus : Qt::ClickFocus);
        break;
    case Property::Value:
        select(control, std::get<bool>(value));
        break;
    }
}

void WindowOperations::apply(std::span<const Setting> settings)
{
    for (const Setting &setting : settings)
        for (const layout::ControlId control : setting.controls)
            set(control, setting.property, setting.value);
}

void WindowOperations::messageBox(
    const QString &prompt, QMessageBox::Icon icon, const QString &title)
{
    QMessageBox box(icon, title, prompt, QMessageBox::Ok, &m_form);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void WindowOperations::showRuntimeError(const RuntimeError &error)
{
    messageBox(error.message(), QMessageBox::Critical, Texts::runtimeErrorTitle());
}

void WindowOperations::endProgram()
{
    m_ended = true;
    m_form.hide();
#ifdef Q_OS_WASM
    // In a browser the event loop never returns to main(): the program ends
    // from a callback of the browser's own, once this handler has returned,
    // and its page says so. (Ended from here, the end would pass through Qt's
    // handling of the click as an error.)
    emscripten_async_call([](void *) { emscripten_force_exit(0); }, nullptr, 0);
#else
    QCoreApplication::exit(0);
#endif
}

} // namespace kirvalo
