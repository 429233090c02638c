/*
 * Turns the error's code into its French message through Texts.
 */
#include "window/runtime_error.h"

#include "window/texts.h"

namespace kirvalo {

QString RuntimeError::message() const
{
    return Texts::runtimeError(m_code);
}

} // namespace kirvalo
