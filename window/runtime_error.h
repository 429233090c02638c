// A run-time error: what stops a handler at the step that failed. The window
// operations throw it; the event dispatch catches it at the outermost handler,
// shows it to the user in French and lets the program go on.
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
        PropertyNotSupported, // the control has no such property, or no such control exists
    };

    RuntimeError(Code code, QString control = {})
        : m_code(code)
        , m_control(std::move(control))
    {
    }

    Code code() const { return m_code; }
    // "Erreur d'exécution : dépassement de capacité", naming the control where one is involved.
    QString message() const;

private:
    Code m_code;
    QString m_control;
};

} // namespace kirvalo
