// A reference model of the calculator window, written from the rules of the
// window's behaviour alone: what the user sees (texts, selections, enabled
// and visible states, frame captions), the seven numbers behind the window,
// and the message boxes each action shows. It shares no code and no table with
// the program: every name and number in it is typed here, but for the options'
// names, which it takes from the tests' own list in tests/support.
#pragma once

#include <QString>
#include <array>
#include <vector>

namespace model {

// The frames that hold options, in the order the model keeps them.
enum Frame { Band1, Band2, Band3, Band4, Band5, Band6, BandCount, frameCount };

// The seven text boxes: the echoes of bands 1 to 4, then the three results.
enum Box { Echo1, Echo2, Echo3, Echo4, Ohm, KiloOhm, MegaOhm, boxCount };

// The rows of the band-count frame, top to bottom ("4 anneaux" first).
enum BandCountRow { FourBands, FiveBands, SixBands };

inline constexpr int colourRows = 11; // Noir .. Blanc, then Or
inline constexpr int gold = 10;

const char *frameName(Frame frame);
int rowCount(Frame frame);
// "Option1", ... "Option69": the option in that row of that frame, counted from
// the top, as tests/support/colour_options.h names it.
QString optionName(Frame frame, int row);
const char *boxName(Box box);

// The six controls of the notice under bands 5 and 6, shown and hidden together.
inline constexpr std::array<const char *, 6> noticeControls { "Label4", "Image1", "Line1", "Line3",
    "Line4", "Line5" };

// The seven numbers, in the order the window keeps them.
struct Fields
{
    double band1Digit = 0;
    double band2Digit = 0;
    double band3Digit = 0;
    double valueOhm = 0;
    double multiplierExponent = 0;
    double valueKiloOhm = 0;
    double valueMegaOhm = 0;
};

struct MessageBox
{
    enum class Icon { Critical, Information, Other };
    Icon icon;
    QString title;
    QString text;

    friend bool operator==(const MessageBox &, const MessageBox &) = default;
};

struct State
{
    Fields fields;
    std::array<QString, boxCount> texts;
    std::array<int, frameCount> selectedRow; // -1: nothing selected in that frame
    std::array<bool, frameCount> frameEnabled;
    std::array<QString, frameCount> frameCaption; // not kept for the band-count frame
    std::array<std::array<bool, colourRows>, frameCount> optionEnabled; // its own setting
    bool noticeVisible = true;
};

class WindowModel
{
public:
    // The window as it is stored, before start-up.
    WindowModel();

    // Start-up, and what each user action does.
    void load();
    void clickOption(Frame frame, int row);
    void calculate();
    void clear();
    void restart();
    void information();
    // Text typed at the end of a box; nothing else changes.
    void type(Box box, const QString &typed);

    const State &state() const { return m_state; }
    // The message boxes shown since the last call, in order.
    std::vector<MessageBox> takeMessageBoxes();

    // The text of n × 10^exponent as the window writes numbers: plain digits,
    // decimal comma, no trailing zeros. Worked out digit by digit.
    static QString decimalText(int n, int exponent);

private:
    void select(Frame frame, int row);
    void runClickHandler(Frame frame, int row);
    void fourBands();
    void fiveBands();
    void sixBands();
    void setCaptions(int captionedBands);

    State m_state;
    std::vector<MessageBox> m_messageBoxes;
};

} // namespace model
