#include "window/handlers.h"

#include "logic/calculation.h"
#include "window/bands.h"
#include "window/program_info.h"
#include "window/runtime_error.h"
#include "window/setting_sequences.h"
#include "window/texts.h"

#include <QScopedValueRollback>
#include <array>
#include <optional>

namespace kirvalo {

namespace {

using NamedHandler = Handlers::NamedHandler;

constexpr std::array namedHandlers {
    NamedHandler { "Command1", &Handlers::Command1_Click },
    NamedHandler { "Command2", &Handlers::Command2_Click },
    NamedHandler { "Command3", &Handlers::Command3_Click },
    NamedHandler { "Command4", &Handlers::Command4_Click },
    NamedHandler { "Command5", &Handlers::Command5_Click },
    NamedHandler { "Option56", &Handlers::Option56_Click },
    NamedHandler { "Option57", &Handlers::Option57_Click },
    NamedHandler { "Option69", &Handlers::Option69_Click },
};

const char *resultBoxName(ResultBox box)
{
    switch (box) {
    case ResultBox::Ohm:
        return "Text4";
    case ResultBox::KiloOhm:
        return "Text5";
    case ResultBox::MegaOhm:
        return "Text9";
    }
    Q_UNREACHABLE();
}

RuntimeError::Code runtimeErrorOf(FaultKind fault)
{
    switch (fault) {
    case FaultKind::Overflow:
        return RuntimeError::Code::Overflow;
    case FaultKind::DivisionByZero:
        return RuntimeError::Code::DivisionByZero;
    case FaultKind::InvalidOperation:
        return RuntimeError::Code::InvalidOperation;
    }
    Q_UNREACHABLE();
}

void reportOverlap(const QString &input)
{
#ifdef KIRVALO_CHECK_HANDLER_ORDER
    qFatal(
        "Kirvalo: %s started a handler while another handler was still running", qPrintable(input));
#else
    qWarning(
        "Kirvalo: %s started a handler while another handler was still running", qPrintable(input));
#endif
}

} // namespace

std::span<const Handlers::NamedHandler> Handlers::clickHandlers()
{
    return namedHandlers;
}

Handlers::Handlers(WindowOperations &operations)
    : m_ops(operations)
    , m_input(operations.form(), [this] { return m_running; })
{
    m_ops.setClickRunner([this](const QString &name) { click(name); });
    QObject::connect(&m_ops.form(), &Form::clicked, &m_ops.form(),
        [this](const QString &name) { dispatchClick(name); });
}

void Handlers::click(const QString &controlName)
{
    for (const NamedHandler &named : namedHandlers) {
        if (controlName == QLatin1String(named.control)) {
            (this->*named.handler)();
            return;
        }
    }
    const std::optional<ColourChoice> colour = colourOfOption(controlName.toStdString());
    if (colour && colourNumber(colour->band, colour->colour))
        colourClick(colour->band, colour->colour);
}

void Handlers::run(const QString &input, const std::function<void()> &handler)
{
    if (m_ops.programEnded())
        return;
    if (m_running)
        reportOverlap(input);
    {
        const QScopedValueRollback running(m_running, true);
        try {
            handler();
        } catch (const RuntimeError &error) {
            m_ops.showRuntimeError(error);
        }
    }
    if (!m_running)
        m_input.handlerFinished();
}

void Handlers::dispatch(void (Handlers::*handler)())
{
    run(QStringLiteral("a dispatch"), [this, handler] { (this->*handler)(); });
}

void Handlers::dispatchClick(const QString &controlName)
{
    run(QStringLiteral("a click on ") + controlName, [this, &controlName] { click(controlName); });
}

void Handlers::Form_Load()
{
    m_ops.apply(sequences::startUp);
}

void Handlers::Command1_Click()
{
    // A result box that refuses its text stops the calculation there; the
    // refusal is raised once the logic has stopped.
    std::optional<RuntimeError> refusal;
    const CalculationOutcome outcome
        = calculate(m_reading, [this, &refusal](ResultBox box, double value) {
              try {
                  m_ops.setText(resultBoxName(box), Texts::number(value));
                  return true;
              } catch (const RuntimeError &error) {
                  refusal = error;
                  return false;
              }
          });
    switch (outcome.kind) {
    case OutcomeKind::ValueShown:
    case OutcomeKind::NegativeValue:
        break;
    case OutcomeKind::ZeroValue:
        m_ops.messageBox(
            Texts::zeroValuePrompt(), WindowOperations::critical, Texts::zeroValueTitle());
        break;
    case OutcomeKind::FloatingPointFault:
        throw RuntimeError(runtimeErrorOf(outcome.fault));
    case OutcomeKind::DisplayRefused:
        throw *refusal;
    }
}

void Handlers::Command2_Click()
{
    m_reading = ResistorReading {};
    m_ops.apply(sequences::clearTexts);
    m_ops.apply(sequences::clearOptions);
}

void Handlers::Command3_Click()
{
    m_ops.endProgram();
}

void Handlers::Command4_Click()
{
    m_ops.apply(sequences::startUp);
    Command2_Click();
}

void Handlers::Command5_Click()
{
    m_ops.messageBox(Texts::informationPrompt(programHomePage), WindowOperations::information,
        Texts::informationTitle());
}

void Handlers::Option56_Click()
{
    m_ops.apply(sequences::fourBandBeforeReset);
    m_reading.Band1Digit = 0;
    m_ops.apply(sequences::forgetBand1);
    m_ops.apply(sequences::fourBandAfterReset);
}

void Handlers::Option57_Click()
{
    m_ops.apply(sequences::fiveBand);
}

void Handlers::Option69_Click()
{
    m_ops.apply(sequences::sixBand);
}

void Handlers::colourClick(int band, Colour colour)
{
    applyColour(m_reading, band, colour);
    m_ops.setText(bandControls(band).echoBox, Texts::number(m_reading.*bandField(band)));
}

} // namespace kirvalo
