// The operations through which the handlers act on the window: set a property
// of a named control, show a message box, end the program. Every setting is
// checked: a control that does not exist, or one of a kind that has no such
// property, throws a RuntimeError and the rest of the handler does not run.
//
// Selecting an option that is not selected deselects the others of its frame
// and runs the option's Click handler before the setting returns; selecting an
// option that is already selected, and deselecting one, run nothing.
#pragma once

#include "window/form.h"
#include "window/setting.h"

#include <functional>
#include <span>

namespace kirvalo {

class RuntimeError;

class WindowOperations
{
public:
    // The message-box styles the program uses: a stop icon or an information
    // icon, each with a single OK button.
    static constexpr int critical = 16;
    static constexpr int information = 64;

    explicit WindowOperations(Form &form);

    // Runs the Click handler of the named control, if it has one; set by the handlers.
    void setClickRunner(std::function<void(const QString &)> runner);

    void setText(const char *control, const QString &text);
    void setEnabled(const char *control, bool enabled);
    void setVisible(const char *control, bool visible);
    void setCaption(const char *control, const QString &caption);
    void setTabStop(const char *control, bool tabStop);
    void setValue(const char *control, bool selected);

    // Whether the window has that control and the control has that property,
    // so that setting it cannot fail.
    bool canSet(const char *control, Property property) const;

    // Applies the settings one by one, in their order. Texts and captions are
    // shown through Texts::tr().
    void apply(std::span<const Setting> settings);

    // Modal; returns once the user has closed the box.
    void messageBox(const QString &prompt, int style, const QString &title);
    void showRuntimeError(const RuntimeError &error);
    // Hides the window and ends the event loop; input still waiting in the
    // queue is then handled by no handler.
    void endProgram();
    bool programEnded() const { return m_ended; }

    Form &form() { return m_form; }

private:
    QWidget *checkedControl(const char *control, Property property) const;

    Form &m_form;
    std::function<void(const QString &)> m_runClick;
    bool m_ended = false;
};

} // namespace kirvalo
