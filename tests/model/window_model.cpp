/*
 * Models the resistor-calculator window as plain state: selected rows, enabled frames and options,
 * frame captions, box texts and the seven numbers. A click goes through clickOption, which drops
 * clicks on disabled controls, then select, which ignores a row that is already selected, then
 * runClickHandler. For the band-count frame that handler switches the layout. For a colour band it
 * stores the row as a digit or exponent and echoes it in a box. calculate turns the stored digits
 * into the three result texts. Message boxes queue until takeMessageBoxes collects them.
 */
#include "window_model.h"

#include "tests/support/colour_options.h"

#include <cmath>
#include <utility>

namespace model {

namespace {

// Band4 holds the multiplier exponent rather than a digit; every other frame gets a null pointer,
// so runClickHandler stores nothing for it.
double Fields::*digitField(Frame frame)
{
    switch (frame) {
    case Band1:
        return &Fields::band1Digit;
    case Band2:
        return &Fields::band2Digit;
    case Band3:
        return &Fields::band3Digit;
    case Band4:
        return &Fields::multiplierExponent;
    default:
        return nullptr;
    }
}

} // namespace

const char *frameName(Frame frame)
{
    static constexpr std::array<const char *, frameCount> names { "Frame1", "Frame2", "Frame3",
        "Frame4", "Frame5", "Frame8", "Frame7" };
    // std::array::at throws std::out_of_range for an index past the seven names.
    return names.at(frame);
}

int rowCount(Frame frame)
{
    return frame == BandCount ? 3 : colourRows;
}

QString optionName(Frame frame, int row)
{
    // Band-count rows are looked up from 4 upward, so row 0 asks for bandCountOption(4); colour
    // frames use list 1 + frame, so Band1 reads list 1.
    if (frame == BandCount)
        return windowtest::bandCountOption(4 + row);
    return windowtest::bandOptions(1 + frame).at(row);
}

const char *boxName(Box box)
{
    static constexpr std::array<const char *, boxCount> names { "Text1", "Text2", "Text3", "Text6",
        "Text4", "Text5", "Text9" };
    return names.at(box);
}

WindowModel::WindowModel()
{
    m_state.selectedRow.fill(-1);
    // This starts the band-count frame on a row other than FourBands, so load()'s
    // select(BandCount, FourBands) is a change and runs fourBands(); with FourBands already
    // stored, select would return early.
    m_state.selectedRow[BandCount] = FiveBands;
    m_state.frameEnabled.fill(true);
    for (int band = Band1; band <= Band5; ++band)
        m_state.frameCaption[band] = QStringLiteral("Anneau %1").arg(band + 1);
    m_state.frameCaption[Band6] = QStringLiteral("Anneau 6");
    for (auto &rows : m_state.optionEnabled)
        rows.fill(true);
    // Gold can never be picked for the three digits.
    m_state.optionEnabled[Band1][gold] = false;
    m_state.optionEnabled[Band2][gold] = false;
    m_state.optionEnabled[Band3][gold] = false;
    // Band 5 offers Brun, Rouge and Or; band 6 Brun to Jaune.
    m_state.optionEnabled[Band5].fill(false);
    for (int row : { 1, 2, gold })
        m_state.optionEnabled[Band5][row] = true;
    m_state.optionEnabled[Band6].fill(false);
    for (int row = 1; row <= 4; ++row)
        m_state.optionEnabled[Band6][row] = true;
    m_state.noticeVisible = true;
}

void WindowModel::load()
{
    select(BandCount, FourBands);
}

void WindowModel::clickOption(Frame frame, int row)
{
    // A click on a disabled frame or option changes nothing, as on a disabled control.
    if (!m_state.frameEnabled[frame] || !m_state.optionEnabled[frame][row])
        return;
    select(frame, row);
}

void WindowModel::select(Frame frame, int row)
{
    if (m_state.selectedRow[frame] == row)
        return;
    m_state.selectedRow[frame] = row;
    runClickHandler(frame, row);
}

void WindowModel::runClickHandler(Frame frame, int row)
{
    if (frame == BandCount) {
        switch (row) {
        case FourBands:
            fourBands();
            return;
        case FiveBands:
            fiveBands();
            return;
        case SixBands:
            sixBands();
            return;
        }
        return;
    }
    double Fields::*field = digitField(frame);
    if (!field)
        return; // bands 5 and 6 store nothing
    int number = row;
    // Gold is ignored on the digit bands, though select has already marked the row; on Band4 it
    // stands for exponent -1.
    if (row == gold) {
        if (frame != Band4)
            return;
        number = -1;
    }
    m_state.fields.*field = number;
    // Band1 to Band3 share indices 0 to 2 with Echo1 to Echo3, so the frame converts straight to
    // its echo box.
    m_state.texts[frame == Band4 ? Echo4 : Box(frame)] = QString::number(number);
}

void WindowModel::setCaptions(int captionedBands)
{
    for (int band = Band1; band <= Band6; ++band)
        m_state.frameCaption[band]
            = band < captionedBands ? QStringLiteral("Anneau %1").arg(band + 1) : QString();
}

void WindowModel::fourBands()
{
    m_state.noticeVisible = false;
    m_state.frameEnabled[Band1] = true;
    for (int row : { 1, 2, gold, 4 })
        m_state.optionEnabled[Band5][row] = false;
    m_state.fields.band1Digit = 0;
    m_state.texts[Echo1].clear();
    m_state.selectedRow[Band1] = -1;
    setCaptions(4);
    m_state.frameEnabled[Band5] = false;
    m_state.frameEnabled[Band6] = false;
    m_state.optionEnabled[Band6].fill(false);
}

void WindowModel::fiveBands()
{
    m_state.noticeVisible = true;
    m_state.frameEnabled[Band5] = true;
    m_state.frameEnabled[Band1] = true;
    for (int row = 0; row < gold; ++row)
        m_state.optionEnabled[Band1][row] = true;
    setCaptions(5);
    m_state.frameEnabled[Band6] = false;
    for (int row = 1; row <= 4; ++row)
        m_state.optionEnabled[Band6][row] = false;
}

void WindowModel::sixBands()
{
    m_state.noticeVisible = true;
    m_state.frameEnabled[Band6] = true;
    setCaptions(6);
    m_state.frameEnabled[Band5] = true;
    m_state.frameEnabled[Band1] = true;
    for (int row = 0; row < gold; ++row)
        m_state.optionEnabled[Band1][row] = true;
}

void WindowModel::calculate()
{
    Fields &f = m_state.fields;
    // The digits 4, 7, 0 give n = 470; the int cast truncates the exponent toward zero.
    const int n = int(f.band1Digit) * 100 + int(f.band2Digit) * 10 + int(f.band3Digit);
    const int exponent = int(f.multiplierExponent);
    f.valueOhm = std::pow(10.0, f.multiplierExponent)
        * (f.band1Digit * 100 + f.band2Digit * 10 + f.band3Digit);
    // Only all-zero digits reach this; the error box is queued and the texts stay as they were.
    if (f.valueOhm == 0) {
        m_messageBoxes.push_back({ MessageBox::Icon::Critical, QStringLiteral("Valeur"),
            QStringLiteral("Entrez des données supérieur à 0") });
        return;
    }
    // The texts come from the integer n and exponent, so they do not carry the double's rounding:
    // 470 with exponent -1 gives "47", and the kilo-ohm call with -4 gives "0,047".
    m_state.texts[Ohm] = decimalText(n, exponent);
    f.valueKiloOhm = f.valueOhm / 1000;
    m_state.texts[KiloOhm] = decimalText(n, exponent - 3);
    f.valueMegaOhm = f.valueKiloOhm / 1000;
    m_state.texts[MegaOhm] = decimalText(n, exponent - 6);
}

void WindowModel::clear()
{
    // The band-count selection and all enabled states are kept.
    m_state.fields = Fields {};
    for (QString &text : m_state.texts)
        text.clear();
    for (int band = Band1; band <= Band6; ++band)
        m_state.selectedRow[band] = -1;
}

void WindowModel::restart()
{
    select(BandCount, FourBands);
    // clear runs after the switch to four bands, so every box ends empty even when four bands were
    // already selected and select did nothing.
    clear();
}

void WindowModel::information()
{
    m_messageBoxes.push_back({ MessageBox::Icon::Information, QStringLiteral("Informations"),
        QStringLiteral("Site du créateur : https://kirvalo.example.org/") });
}

void WindowModel::type(Box box, const QString &typed)
{
    m_state.texts[box] += typed;
}

std::vector<MessageBox> WindowModel::takeMessageBoxes()
{
    // Hands back the queued boxes and leaves the queue empty for the next action.
    return std::exchange(m_messageBoxes, {});
}

QString WindowModel::decimalText(int n, int exponent)
{
    if (n == 0)
        return QStringLiteral("0");
    QString digits = QString::number(n);
    // Trailing zeros move into the exponent: 4700 with -3 becomes "47" with -1.
    while (digits.endsWith(u'0')) {
        digits.chop(1);
        ++exponent;
    }
    if (exponent >= 0)
        return digits + QString(exponent, u'0');
    const qsizetype whole = digits.size() + exponent; // digits before the comma
    if (whole > 0)
        return digits.left(whole) + u',' + digits.mid(whole);
    // 47 with exponent -3 gives whole = -1, so one zero after the comma: "0,047".
    return QStringLiteral("0,") + QString(-whole, u'0') + digits;
}

} // namespace model
