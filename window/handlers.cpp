/*
 * Links each control's Click to a handler once, at construction: the command buttons and
 * band-count options through a table of member pointers, and each colour option whose colour gives
 * a number in its band to colourClick with that band and colour. Clicks reported by the form enter
 * through dispatchClick and are wrapped by run. run skips the handler once the program has ended
 * and shows a RuntimeError instead of letting it escape. When the outermost handler returns, run
 * tells the input queue to hand on the input that waited. Handlers read and change only the
 * reading, and set control properties through the window operations.
 */
#include "window/handlers.h"

#include "logic/calculation.h"
#include "window/groups.h"
#include "window/program_info.h"
#include "window/runtime_error.h"
#include "window/setting_sequences.h"
#include "window/texts.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace kirvalo {

namespace {

// A control whose Click runs a handler of its own name.
struct ClickBinding
{
    layout::ControlId control;
    void (Handlers::*handler)();
};

// The command buttons and the band-count options; every colour option that
// gives a number runs colourClick.
constexpr ClickBinding clickBindings[] = {
    { "Command1", &Handlers::Command1_Click },
    { "Command2", &Handlers::Command2_Click },
    { "Command3", &Handlers::Command3_Click },
    { "Command4", &Handlers::Command4_Click },
    { "Command5", &Handlers::Command5_Click },
    { "Option56", &Handlers::Option56_Click },
    { "Option57", &Handlers::Option57_Click },
    { "Option69", &Handlers::Option69_Click },
};
// Checked by the compiler: an entry naming a label, frame or box fails the build instead of
// binding a click that can never come.
static_assert(std::all_of(std::begin(clickBindings), std::end(clickBindings),
                  [](const ClickBinding &binding) {
                      const layout::Kind kind = binding.control.row().kind;
                      return kind == layout::Kind::CommandButton
                          || kind == layout::Kind::OptionButton;
                  }),
    "only a button or an option is clicked");

// Maps each result kind to its text box. Q_UNREACHABLE covers an enum value outside the three
// cases.
layout::TextBoxId resultBox(ResultBox box)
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

Handlers::Handlers(WindowOperations &operations)
    : m_ops(operations)
    , m_input(operations.form(), [this] { return m_running; })
{
    for (const ClickBinding &binding : clickBindings)
        m_clickHandlers[binding.control.index()]
            = [this, handler = binding.handler] { (this->*handler)(); };
    // Bands 1 to 6, with row 0 to 10 taken as the colour from Noir to Or, matching the order
    // bandOptions returns.
    for (int band = 1; band <= colourBandCount; ++band) {
        for (int row = 0; row < coloursPerBand; ++row) {
            const auto colour = static_cast<Colour>(row);
            // A colour that gives no number in its band leaves that option's slot empty, so
            // click() on it does nothing.
            if (colourNumber(band, colour))
                m_clickHandlers[bandOptions(band)[row].index()]
                    = [this, band, colour] { colourClick(band, colour); };
        }
    }
    // Settings made from code run Click handlers through click() directly, without run's wrapper,
    // so they count as part of the running handler.
    m_ops.setClickRunner([this](layout::ControlId control) { click(control); });
    QObject::connect(&m_ops.form(), &Form::clicked, &m_ops.form(),
        [this](layout::ControlId control) { dispatchClick(control); });
}

void Handlers::click(layout::ControlId control)
{
    if (const std::function<void()> &handler = m_clickHandlers[control.index()])
        handler();
}

void Handlers::run(const QString &input, const std::function<void()> &handler)
{
    if (m_ops.programEnded())
        return;
    // An overlap is only reported; unless qFatal stops the build, the handler still runs.
    if (m_running)
        reportOverlap(input);
    {
        // The rollback restores the previous value on leaving the block, even if another exception
        // escapes. For a nested run that value is true, so only the outermost run reaches
        // handlerFinished.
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

void Handlers::dispatchClick(layout::ControlId control)
{
    run(QStringLiteral("a click on ") + QLatin1String(control.row().name),
        [this, control] { click(control); });
}

void Handlers::Form_Load()
{
    m_ops.apply(sequences::startUp);
}

void Handlers::Command1_Click()
{
    // The callback writes each result into its box and always returns true, so display is never
    // refused.
    const CalculationOutcome outcome = calculate(m_reading, [this](ResultBox box, double value) {
        m_ops.setText(resultBox(box), Texts::number(value));
        return true;
    });
    switch (outcome.kind) {
    case OutcomeKind::ValueShown:
    case OutcomeKind::NegativeValue:
    case OutcomeKind::DisplayRefused: // the result boxes take every text
        break;
    case OutcomeKind::ZeroValue:
        m_ops.messageBox(Texts::zeroValuePrompt(), QMessageBox::Critical, Texts::zeroValueTitle());
        break;
    // The fault becomes a RuntimeError, which run shows to the user while the program goes on.
    case OutcomeKind::FloatingPointFault:
        throw RuntimeError(runtimeErrorOf(outcome.fault));
    }
}

void Handlers::Command2_Click()
{
    // The reading is emptied before the controls are cleared, so no stale digit outlives the
    // cleared boxes.
    m_reading = ResistorReading {};
    m_ops.apply(sequences::clear);
}

void Handlers::Command3_Click()
{
    m_ops.endProgram();
}

void Handlers::Command4_Click()
{
    m_ops.apply(sequences::startUp);
    // Restart is start-up followed by Clear, which also resets the reading.
    Command2_Click();
}

void Handlers::Command5_Click()
{
    m_ops.messageBox(Texts::informationPrompt(programHomePage), QMessageBox::Information,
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
    // bandField gives the member pointer of the band's field. The echo box shows the number
    // applyColour has just stored there.
    m_ops.setText(echoBox(band), Texts::number(m_reading.*bandField(band)));
}

} // namespace kirvalo
