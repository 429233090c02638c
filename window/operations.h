// The operations through which the handlers act on the window: set a property
// of a control, show a message box, end the program. The controls and the
// properties they take are checked when the program is compiled (see
// setting.h), so no setting fails.
//
// Selecting an option that is not selected deselects the others of its frame
// and runs the option's Click handler before the setting returns; selecting an
// option that is already selected, and deselecting one, run nothing.
#pragma once

#include "window/form.h"
#include "window/setting.h"

#include <QMessageBox>
#include <functional>
#include <span>

namespace kirvalo {

class RuntimeError;

class WindowOperations
{
public:
    explicit WindowOperations(Form &form);

    // Runs the Click handler of the control, if it has one; set by the handlers.
    void setClickRunner(std::function<void(layout::ControlId)> runner);

    void setText(layout::TextBoxId box, const QString &text);
    void setValue(layout::OptionId option, bool selected);

    // Applies the settings one by one, in their order. Texts and captions are
    // shown through Texts::tr().
    void apply(std::span<const Setting> settings);

    // Modal, with a single OK button; returns once the user has closed the box.
    void messageBox(const QString &prompt, QMessageBox::Icon icon, const QString &title);
    void showRuntimeError(const RuntimeError &error);
    // Hides the window and ends the event loop; input still waiting in the
    // queue is then handled by no handler.
    void endProgram();
    bool programEnded() const { return m_ended; }

    Form &form() { return m_form; }

private:
    void set(layout::ControlId control, Property property, const Setting::Value &value);
    void select(layout::ControlId option, bool selected);

    Form &m_form;
    std::function<void(layout::ControlId)> m_runClick;
    bool m_ended = false;
};

} // namespace kirvalo
