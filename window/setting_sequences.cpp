// The handlers that are nothing but a fixed sequence of settings, held as
// data and applied in order, row by row.
#include "window/setting_sequences.h"

#include "window/texts.h"

namespace kirvalo::sequences {

namespace {

// clang-format off
// Start-up, and the first half of a restart: the window takes the 4-band layout.
const Setting startUpRows[] = {
    {"Option56", Property::TabStop, true},
    {"Option56", Property::Value, true},
};

// 4 bands: hide the notice on bands 5 and 6 and keep band 1 usable.
const Setting fourBandBeforeResetRows[] = {
    {"Line1", Property::Visible, false},
    {"Line3", Property::Visible, false},
    {"Line4", Property::Visible, false},
    {"Line5", Property::Visible, false},
    {"Label4", Property::Visible, false},
    {"Image1", Property::Visible, false},
    {"Frame1", Property::Enabled, true},
    {"Option46", Property::Enabled, false},
    {"Option47", Property::Enabled, false},
    {"Option55", Property::Enabled, false},
    {"Option49", Property::Enabled, false},
    {"Text1", Property::Enabled, true},
};

// 4 bands, once band 1's digit is back to 0: the window stops showing the
// old digit and colour, which the calculation no longer counts.
const Setting forgetBand1Rows[] = {
    {"Text1", Property::Text, ""},
    {"Option1", Property::Value, false},
    {"Option2", Property::Value, false},
    {"Option3", Property::Value, false},
    {"Option4", Property::Value, false},
    {"Option5", Property::Value, false},
    {"Option6", Property::Value, false},
    {"Option7", Property::Value, false},
    {"Option8", Property::Value, false},
    {"Option9", Property::Value, false},
    {"Option10", Property::Value, false},
};

// 4 bands: caption bands 1 to 4, empty and disable bands 5 and 6.
const Setting fourBandAfterResetRows[] = {
    {"Frame1", Property::Caption, bandCaption(1)},
    {"Frame2", Property::Caption, bandCaption(2)},
    {"Frame3", Property::Caption, bandCaption(3)},
    {"Frame4", Property::Caption, bandCaption(4)},
    {"Frame5", Property::Caption, ""},
    {"Frame8", Property::Caption, ""},
    {"Frame5", Property::Enabled, false},
    {"Frame8", Property::Enabled, false},
    {"Option58", Property::Enabled, false},
    {"Option59", Property::Enabled, false},
    {"Option60", Property::Enabled, false},
    {"Option61", Property::Enabled, false},
    {"Option62", Property::Enabled, false},
    {"Option63", Property::Enabled, false},
    {"Option64", Property::Enabled, false},
    {"Option65", Property::Enabled, false},
    {"Option66", Property::Enabled, false},
    {"Option67", Property::Enabled, false},
    {"Option68", Property::Enabled, false},
};

// 5 bands: the notice shows, band 5 is captioned and enabled, band 6 is not.
const Setting fiveBandRows[] = {
    {"Line1", Property::Visible, true},
    {"Line3", Property::Visible, true},
    {"Line4", Property::Visible, true},
    {"Line5", Property::Visible, true},
    {"Frame5", Property::Enabled, true},
    {"Label4", Property::Visible, true},
    {"Image1", Property::Visible, true},
    {"Frame1", Property::Enabled, true},
    {"Option1", Property::Enabled, true},
    {"Option2", Property::Enabled, true},
    {"Option3", Property::Enabled, true},
    {"Option4", Property::Enabled, true},
    {"Option5", Property::Enabled, true},
    {"Option6", Property::Enabled, true},
    {"Option7", Property::Enabled, true},
    {"Option8", Property::Enabled, true},
    {"Option9", Property::Enabled, true},
    {"Option10", Property::Enabled, true},
    {"Text1", Property::Enabled, true},
    {"Frame1", Property::Caption, bandCaption(1)},
    {"Frame2", Property::Caption, bandCaption(2)},
    {"Frame3", Property::Caption, bandCaption(3)},
    {"Frame4", Property::Caption, bandCaption(4)},
    {"Frame5", Property::Caption, bandCaption(5)},
    {"Frame8", Property::Caption, ""},
    {"Frame8", Property::Enabled, false},
    {"Option59", Property::Enabled, false},
    {"Option60", Property::Enabled, false},
    {"Option61", Property::Enabled, false},
    {"Option62", Property::Enabled, false},
};

// 6 bands: the notice shows, bands 5 and 6 are captioned and enabled.
const Setting sixBandRows[] = {
    {"Line1", Property::Visible, true},
    {"Line3", Property::Visible, true},
    {"Line4", Property::Visible, true},
    {"Line5", Property::Visible, true},
    {"Label4", Property::Visible, true},
    {"Image1", Property::Visible, true},
    {"Frame8", Property::Enabled, true},
    {"Frame1", Property::Caption, bandCaption(1)},
    {"Frame2", Property::Caption, bandCaption(2)},
    {"Frame3", Property::Caption, bandCaption(3)},
    {"Frame4", Property::Caption, bandCaption(4)},
    {"Frame5", Property::Caption, bandCaption(5)},
    {"Frame8", Property::Caption, bandCaption(6)},
    {"Frame5", Property::Enabled, true},
    {"Frame1", Property::Enabled, true},
    {"Option1", Property::Enabled, true},
    {"Option2", Property::Enabled, true},
    {"Option3", Property::Enabled, true},
    {"Option4", Property::Enabled, true},
    {"Option5", Property::Enabled, true},
    {"Option6", Property::Enabled, true},
    {"Option7", Property::Enabled, true},
    {"Option8", Property::Enabled, true},
    {"Option9", Property::Enabled, true},
    {"Option10", Property::Enabled, true},
    {"Text1", Property::Enabled, true},
};

// Clear: the seven text boxes are emptied.
const Setting clearTextRows[] = {
    {"Text1", Property::Text, ""},
    {"Text2", Property::Text, ""},
    {"Text3", Property::Text, ""},
    {"Text4", Property::Text, ""},
    {"Text5", Property::Text, ""},
    {"Text6", Property::Text, ""},
    {"Text9", Property::Text, ""},
};

// Clear: every colour is deselected, in this order; gold of band 3, which can
// never be selected, and the band-count options are left alone.
const Setting clearOptionRows[] = {
    {"Option32", Property::Value, false},
    {"Option1", Property::Value, false},
    {"Option2", Property::Value, false},
    {"Option3", Property::Value, false},
    {"Option4", Property::Value, false},
    {"Option5", Property::Value, false},
    {"Option6", Property::Value, false},
    {"Option7", Property::Value, false},
    {"Option8", Property::Value, false},
    {"Option9", Property::Value, false},
    {"Option10", Property::Value, false},
    {"Option58", Property::Value, false},
    {"Option59", Property::Value, false},
    {"Option60", Property::Value, false},
    {"Option61", Property::Value, false},
    {"Option62", Property::Value, false},
    {"Option63", Property::Value, false},
    {"Option64", Property::Value, false},
    {"Option65", Property::Value, false},
    {"Option66", Property::Value, false},
    {"Option67", Property::Value, false},
    {"Option68", Property::Value, false},
    {"Option11", Property::Value, false},
    {"Option12", Property::Value, false},
    {"Option13", Property::Value, false},
    {"Option14", Property::Value, false},
    {"Option15", Property::Value, false},
    {"Option16", Property::Value, false},
    {"Option17", Property::Value, false},
    {"Option18", Property::Value, false},
    {"Option19", Property::Value, false},
    {"Option20", Property::Value, false},
    {"Option21", Property::Value, false},
    {"Option22", Property::Value, false},
    {"Option23", Property::Value, false},
    {"Option24", Property::Value, false},
    {"Option25", Property::Value, false},
    {"Option26", Property::Value, false},
    {"Option27", Property::Value, false},
    {"Option28", Property::Value, false},
    {"Option29", Property::Value, false},
    {"Option30", Property::Value, false},
    {"Option31", Property::Value, false},
    {"Option45", Property::Value, false},
    {"Option46", Property::Value, false},
    {"Option47", Property::Value, false},
    {"Option48", Property::Value, false},
    {"Option49", Property::Value, false},
    {"Option50", Property::Value, false},
    {"Option51", Property::Value, false},
    {"Option52", Property::Value, false},
    {"Option53", Property::Value, false},
    {"Option54", Property::Value, false},
    {"Option55", Property::Value, false},
    {"Option34", Property::Value, false},
    {"Option35", Property::Value, false},
    {"Option36", Property::Value, false},
    {"Option37", Property::Value, false},
    {"Option38", Property::Value, false},
    {"Option39", Property::Value, false},
    {"Option40", Property::Value, false},
    {"Option41", Property::Value, false},
    {"Option42", Property::Value, false},
    {"Option43", Property::Value, false},
    {"Option44", Property::Value, false},
};
// clang-format on

} // namespace

const std::span<const Setting> startUp = startUpRows;
const std::span<const Setting> fourBandBeforeReset = fourBandBeforeResetRows;
const std::span<const Setting> forgetBand1 = forgetBand1Rows;
const std::span<const Setting> fourBandAfterReset = fourBandAfterResetRows;
const std::span<const Setting> fiveBand = fiveBandRows;
const std::span<const Setting> sixBand = sixBandRows;
const std::span<const Setting> clearTexts = clearTextRows;
const std::span<const Setting> clearOptions = clearOptionRows;

} // namespace kirvalo::sequences
