// The program's one window with everything behind it: the form built from
// the stored layout, the operations on it and its handlers. load() runs
// Form_Load, which the window needs before it is first shown.
//
// The three parts hold references to one another, so they are built in this
// order and destroyed in the reverse one; main(), the click-latency benchmark
// and the tests' window fixture all take the window from here, so that each
// builds the same window the same way.
#pragma once

#include "window/form.h"
#include "window/handlers.h"
#include "window/operations.h"

namespace kirvalo {

struct MainWindow
{
    Form form;
    WindowOperations operations { form };
    Handlers handlers { operations };

    void load() { handlers.dispatch(&Handlers::Form_Load); }
};

} // namespace kirvalo
