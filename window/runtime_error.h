// A run-time error: what stops a handler at the step that failed, a
// floating-point fault of the calculation. The event dispatch catches it at
// the outermost handler, shows it to the user in French and lets the program
// go on.
#pragma once

#include <QString>

namespace kirvalo {

class RuntimeError
{
public:
    enum class Code {
        Overflow,
        DivisionByZero,
        InvalidOperation,
    };

    explicit RuntimeError(Code code)
        : m_code(code)
    {
    }

    Code code() const { return m_code; }
    // "Erreur d'exécution : dépassement de capacité"
    QString message() const;

private:
    Code m_code;
};

} // namespace kirvalo
