// The program's one window with everything behind it: the form built from
// the stored layout, the operations on it and its handlers. load() runs
// Form_Load, which the window needs before it is first shown.
#pragma once

#include "window/form.h"
#include "window/handlers.h"
#include "window/operations.h"

namespace kirvalo {

class MainWindow
{
public:
    MainWindow()
        : m_operations(m_form)
        , m_handlers(m_operations)
    {
    }

    void load() { m_handlers.dispatch(&Handlers::Form_Load); }

    Form &form() { return m_form; }
    WindowOperations &operations() { return m_operations; }
    Handlers &handlers() { return m_handlers; }
    ResistorReading &reading() { return m_handlers.reading(); }

private:
    Form m_form;
    WindowOperations m_operations;
    Handlers m_handlers;
};

} // namespace kirvalo
