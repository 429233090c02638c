// The window's event handlers. Each is named after its control and its event,
// takes nothing and returns nothing; they change the reading and set control
// properties through the window operations, and never read a control.
//
// The 41 colour handlers are one function driven by the colour code: a colour
// stores its number in its band's field and shows it in the band's echo box.
//
// One handler at a time: input that comes while a handler runs waits its
// turn in the input queue (input_queue.h). Anything that still starts a
// handler while another is running breaks the window's rule that each
// handler runs to its end before the next input is handled. Builds configured
// with KIRVALO_CHECK_HANDLER_ORDER (the test builds) stop there with a
// message; the shipped program warns and runs it. A handler that a setting
// runs from code (selecting an option) is part of the running one. Once Quit
// has ended the program, input still waiting runs no handler.
#pragma once

#include "logic/colour_code.h"
#include "logic/resistor_reading.h"
#include "window/input_queue.h"
#include "window/operations.h"

#include <array>
#include <functional>

namespace kirvalo {

class Handlers
{
public:
    explicit Handlers(WindowOperations &operations);

    ResistorReading &reading() { return m_reading; }

    // Runs the Click handler of the control, if it has one. A run-time error
    // propagates to the caller.
    void click(layout::ControlId control);
    // Runs a handler as the event loop does: a run-time error stops it and is
    // shown to the user; the program goes on.
    void dispatch(void (Handlers::*handler)());
    void dispatchClick(layout::ControlId control);

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Option56_Click();
    void Option57_Click();
    void Option69_Click();
    // Picking a colour that gives a number in its band.
    void colourClick(int band, Colour colour);

private:
    void run(const QString &input, const std::function<void()> &handler);

    WindowOperations &m_ops;
    ResistorReading m_reading;
    // Each control's Click handler, linked once when the window is built;
    // empty for a control that has none.
    std::array<std::function<void()>, layout::controls.size()> m_clickHandlers;
    bool m_running = false;
    InputQueue m_input;
};

} // namespace kirvalo
