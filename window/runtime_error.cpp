#include "window/runtime_error.h"

namespace kirvalo {

QString RuntimeError::message() const
{
    QString what;
    switch (m_code) {
    case Code::Overflow:
        what = QStringLiteral("dépassement de capacité");
        break;
    case Code::DivisionByZero:
        what = QStringLiteral("division par zéro");
        break;
    case Code::InvalidOperation:
        what = QStringLiteral("opération en virgule flottante non valide");
        break;
    case Code::PropertyNotSupported:
        what = QStringLiteral("propriété ou méthode non gérée par cet objet");
        break;
    }
    QString text = QStringLiteral("Erreur d'exécution : ") + what;
    if (!m_control.isEmpty())
        text += QStringLiteral(" (%1)").arg(m_control);
    return text;
}

} // namespace kirvalo
