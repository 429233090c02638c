// The handlers that are nothing but a fixed sequence of settings, held as
// data and applied in order, row by row.
#include "window/setting_sequences.h"

#include "window/groups.h"

namespace kirvalo::sequences {

namespace {

using enum Property;

// Band 1's digits, Noir to Blanc: every colour but gold, which gives none.
constexpr std::span<const layout::ControlId> band1Digits
    = bandOptions(1).first(static_cast<std::size_t>(Colour::Or));

// clang-format off
// Start-up, and the first half of a restart: the window takes the 4-band layout.
constexpr Setting startUpRows[] = {
    {"Option56", TabStop, true},
    {"Option56", Value, true},
};

// 4 bands: hide the notice on bands 5 and 6 and keep band 1 usable.
constexpr Setting fourBandBeforeResetRows[] = {
    {notice, Visible, false},
    {bandFrame(1), Enabled, true},
    {"Option46", Enabled, false},
    {"Option47", Enabled, false},
    {"Option55", Enabled, false},
    {"Option49", Enabled, false},
    {echoBox(1), Enabled, true},
};

// 4 bands, once band 1's digit is back to 0: the window stops showing the
// old digit and colour, which the calculation no longer counts.
constexpr Setting forgetBand1Rows[] = {
    {echoBox(1), Text, ""},
    {band1Digits, Value, false},
};

// 4 bands: caption bands 1 to 4, empty and disable bands 5 and 6.
constexpr Setting fourBandAfterResetRows[] = {
    {bandFrames(1, 4), Caption, storedCaption},
    {bandFrames(5, 6), Caption, ""},
    {bandFrames(5, 6), Enabled, false},
    {bandOptions(6), Enabled, false},
};

// 5 bands: the notice shows, band 5 is captioned and enabled, band 6 is not.
constexpr Setting fiveBandRows[] = {
    {notice, Visible, true},
    {bandFrame(5), Enabled, true},
    {bandFrame(1), Enabled, true},
    {band1Digits, Enabled, true},
    {echoBox(1), Enabled, true},
    {bandFrames(1, 5), Caption, storedCaption},
    {bandFrame(6), Caption, ""},
    {bandFrame(6), Enabled, false},
    {"Option59", Enabled, false},
    {"Option60", Enabled, false},
    {"Option61", Enabled, false},
    {"Option62", Enabled, false},
};

// 6 bands: the notice shows, bands 5 and 6 are captioned and enabled.
constexpr Setting sixBandRows[] = {
    {notice, Visible, true},
    {bandFrames(1, 6), Caption, storedCaption},
    {bandFrames(1, 6), Enabled, true},
    {band1Digits, Enabled, true},
    {echoBox(1), Enabled, true},
};

// Clear: the seven text boxes are emptied and every colour is deselected,
// which runs no handler; the band-count options are left alone.
constexpr Setting clearRows[] = {
    {"Text1", Text, ""},
    {"Text2", Text, ""},
    {"Text3", Text, ""},
    {"Text4", Text, ""},
    {"Text5", Text, ""},
    {"Text6", Text, ""},
    {"Text9", Text, ""},
    {bandOptions(1), Value, false},
    {bandOptions(2), Value, false},
    {bandOptions(3), Value, false},
    {bandOptions(4), Value, false},
    {bandOptions(5), Value, false},
    {bandOptions(6), Value, false},
};
// clang-format on

} // namespace

const std::span<const Setting> startUp = startUpRows;
const std::span<const Setting> fourBandBeforeReset = fourBandBeforeResetRows;
const std::span<const Setting> forgetBand1 = forgetBand1Rows;
const std::span<const Setting> fourBandAfterReset = fourBandAfterResetRows;
const std::span<const Setting> fiveBand = fiveBandRows;
const std::span<const Setting> sixBand = sixBandRows;
const std::span<const Setting> clear = clearRows;

} // namespace kirvalo::sequences
