// The window's stored layout: its own settings and the 99 controls it is built
// from, as data. Places and sizes are in twips (1/1440 inch, 15 to the pixel at
// 96 dpi), the units the layout was drawn in, so the table reads side by side
// with the drawing. The form builds its widgets from this table once, at start.
//
// The table is data the compiler reads: everywhere else a control is named
// through a ControlId (control_id.h), checked against it.
#pragma once

#include "logic/colour_code.h"
#include "window/texts.h"

#include <array>
#include <variant>

namespace kirvalo::layout {

enum class Kind { CommandButton, Frame, OptionButton, TextBox, Label, Line, Image };
enum class Align { Left, Right };

// One control. For a line the four numbers are its end points (x1, y1, x2, y2)
// in client-area twips; for every other control they are left, top, width and
// height of its outer rectangle, measured from its container. An option sits
// in a frame; every other control in the window ("" as container). An image's
// caption names its picture, a file of resources/ built into the program.
//
// A colour option names its colour instead of a caption: the window shows the
// colour's caption (see texts.h), and the option's frame says which band it
// belongs to (see groups.h). Every other caption is a text marked for
// translation, shown through Texts::tr().
using Caption = std::variant<const char *, Colour>;

struct Control
{
    Kind kind;
    const char *name;
    const char *container;
    Caption caption;
    int left, top, width, height;
    bool enabled;
    bool selected;
    bool tabStop;
    int tabIndex; // -1 where a control takes no part in the tab order
    Align align;
};

struct Window
{
    const char *name;
    const char *title; // marked for translation
    int clientLeft, clientTop; // the client area's corner on the screen
    int clientWidth, clientHeight; // twips
    const char *icon; // the window icon's file in resources/, built into the program
};

inline constexpr Window window { "Form1",
    QT_TRANSLATE_NOOP("Kirvalo", "Kirvalo! - Create by Marquelin"), 3090, 1095, 9765, 9480,
    "kirvalo.ico" };

// The table, in the shorthand it is written in. Columns, left to right: kind,
// name, container, caption (a colour option's colour), left, top, width,
// height (for a line: from x, from y, to x, to y), enabled, selected, tab
// stop, tab index, text alignment.
// Frames and labels never take the focus: their tab stop is off and their tab
// index only keeps their rank. "5 anneaux" is the stored selection; start-up
// selects "4 anneaux" instead.
namespace table {

constexpr auto Command = Kind::CommandButton;
constexpr auto Frame = Kind::Frame;
constexpr auto Option = Kind::OptionButton;
constexpr auto Text = Kind::TextBox;
constexpr auto Label = Kind::Label;
constexpr auto Line = Kind::Line;
constexpr auto Image = Kind::Image;
constexpr auto Left = Align::Left;
constexpr auto Right = Align::Right;
using enum Colour;
constexpr bool yes = true;
constexpr bool no = false;

constexpr const char *noticeCaption = QT_TRANSLATE_NOOP("Kirvalo",
    "Le cinquième et le sixième anneau différe suivant le fabricant. "
    "Consulter donc votre vendeur pour savoir ce qui est indiquer avec ces anneaux.");

// clang-format off
inline constexpr std::array<Control, 99> controls{{
    // Command buttons, all 2055 x 375
    {Command, "Command1", "",       QT_TRANSLATE_NOOP("Kirvalo", "&Calculez la valeur"),      1695, 6960, 2055,  375, yes, no,  yes, 91, Left},
    {Command, "Command2", "",       QT_TRANSLATE_NOOP("Kirvalo", "&Effacer les données"),     3855, 6960, 2055,  375, yes, no,  yes, 90, Left},
    {Command, "Command4", "",       QT_TRANSLATE_NOOP("Kirvalo", "Redémarrer le programme"),  6015, 6960, 2055,  375, yes, no,  yes, 89, Left},
    {Command, "Command5", "",       QT_TRANSLATE_NOOP("Kirvalo", "Informations"),              120, 8880, 2055,  375, yes, no,  yes, 92, Left},
    {Command, "Command3", "",       QT_TRANSLATE_NOOP("Kirvalo", "&Quitter"),                 7680, 8880, 2055,  375, yes, no,  yes, 86, Left},

    // Band-count frame and its three options
    {Frame,   "Frame7",   "",       bandCountCaption,                                         1417, 1680, 6975,  735, yes, no,  no,  71, Left},
    {Option,  "Option56", "Frame7", QT_TRANSLATE_NOOP("Kirvalo", "4 anneaux"),                 240,  360, 1335,  255, yes, no,  no,  72, Left},
    {Option,  "Option57", "Frame7", QT_TRANSLATE_NOOP("Kirvalo", "5 anneaux"),                3240,  360, 1335,  255, yes, yes, yes, 73, Left},
    {Option,  "Option69", "Frame7", QT_TRANSLATE_NOOP("Kirvalo", "6 anneaux"),                5640,  360, 1095,  255, yes, no,  yes, 84, Left},

    // Band frames, all 1095 x 3135, tops at 2640
    {Frame,   "Frame1",   "",       bandCaption(1),                                            135, 2640, 1095, 3135, yes, no,  no,  59, Left},
    {Frame,   "Frame2",   "",       bandCaption(2),                                           1815, 2640, 1095, 3135, yes, no,  no,   1, Left},
    {Frame,   "Frame3",   "",       bandCaption(3),                                           3495, 2640, 1095, 3135, yes, no,  no,  14, Left},
    {Frame,   "Frame4",   "",       bandCaption(4),                                           5175, 2640, 1095, 3135, yes, no,  no,  29, Left},
    {Frame,   "Frame5",   "",       bandCaption(5),                                           6855, 2640, 1095, 3135, yes, no,  no,  45, Left},
    {Frame,   "Frame8",   "",       bandCaption(6),                                           8535, 2640, 1095, 3135, yes, no,  no,  74, Left},

    // Frame1: eleven options at left 120, height 195, tops 360 to 2760
    {Option,  "Option1",  "Frame1", Noir,                                                      120,  360,  735,  195, yes, no,  no,  70, Left},
    {Option,  "Option2",  "Frame1", Brun,                                                      120,  600,  735,  195, yes, no,  no,  69, Left},
    {Option,  "Option3",  "Frame1", Rouge,                                                     120,  840,  855,  195, yes, no,  no,  68, Left},
    {Option,  "Option4",  "Frame1", Orange,                                                    120, 1080,  855,  195, yes, no,  no,  67, Left},
    {Option,  "Option5",  "Frame1", Jaune,                                                     120, 1320,  855,  195, yes, no,  no,  66, Left},
    {Option,  "Option6",  "Frame1", Vert,                                                      120, 1560,  855,  195, yes, no,  no,  65, Left},
    {Option,  "Option7",  "Frame1", Bleu,                                                      120, 1800,  735,  195, yes, no,  no,  64, Left},
    {Option,  "Option8",  "Frame1", Violet,                                                    120, 2040,  735,  195, yes, no,  no,  63, Left},
    {Option,  "Option9",  "Frame1", Gris,                                                      120, 2280,  735,  195, yes, no,  no,  62, Left},
    {Option,  "Option10", "Frame1", Blanc,                                                     120, 2520,  855,  195, yes, no,  no,  61, Left},
    {Option,  "Option11", "Frame1", Or,                                                        120, 2760,  735,  195, no,  no,  no,  60, Left},

    // Frame2: eleven options at left 120, height 195, tops 360 to 2760
    {Option,  "Option22", "Frame2", Noir,                                                      120,  360,  735,  195, yes, no,  no,  12, Left},
    {Option,  "Option21", "Frame2", Brun,                                                      120,  600,  735,  195, yes, no,  no,  11, Left},
    {Option,  "Option20", "Frame2", Rouge,                                                     120,  840,  855,  195, yes, no,  no,  10, Left},
    {Option,  "Option19", "Frame2", Orange,                                                    120, 1080,  855,  195, yes, no,  no,   9, Left},
    {Option,  "Option18", "Frame2", Jaune,                                                     120, 1320,  855,  195, yes, no,  no,   8, Left},
    {Option,  "Option17", "Frame2", Vert,                                                      120, 1560,  855,  195, yes, no,  no,   7, Left},
    {Option,  "Option16", "Frame2", Bleu,                                                      120, 1800,  735,  195, yes, no,  no,   6, Left},
    {Option,  "Option15", "Frame2", Violet,                                                    120, 2040,  735,  195, yes, no,  no,   5, Left},
    {Option,  "Option14", "Frame2", Gris,                                                      120, 2280,  735,  195, yes, no,  no,   4, Left},
    {Option,  "Option13", "Frame2", Blanc,                                                     120, 2520,  855,  195, yes, no,  no,   3, Left},
    {Option,  "Option12", "Frame2", Or,                                                        120, 2760,  735,  195, no,  no,  no,   2, Left},

    // Frame3: eleven options at left 120, height 195, tops 360 to 2760
    {Option,  "Option23", "Frame3", Noir,                                                      120,  360,  855,  195, yes, no,  no,  15, Left},
    {Option,  "Option24", "Frame3", Brun,                                                      120,  600,  855,  195, yes, no,  yes, 16, Left},
    {Option,  "Option25", "Frame3", Rouge,                                                     120,  840,  855,  195, yes, no,  yes, 17, Left},
    {Option,  "Option26", "Frame3", Orange,                                                    120, 1080,  855,  195, yes, no,  yes, 18, Left},
    {Option,  "Option27", "Frame3", Jaune,                                                     120, 1320,  855,  195, yes, no,  yes, 19, Left},
    {Option,  "Option28", "Frame3", Vert,                                                      120, 1560,  855,  195, yes, no,  yes, 20, Left},
    {Option,  "Option29", "Frame3", Bleu,                                                      120, 1800,  855,  195, yes, no,  yes, 21, Left},
    {Option,  "Option30", "Frame3", Violet,                                                    120, 2040,  855,  195, yes, no,  yes, 22, Left},
    {Option,  "Option31", "Frame3", Gris,                                                      120, 2280,  735,  195, yes, no,  yes, 23, Left},
    {Option,  "Option32", "Frame3", Blanc,                                                     120, 2520,  855,  195, yes, no,  yes, 24, Left},
    {Option,  "Option33", "Frame3", Or,                                                        120, 2760,  855,  195, no,  no,  no,  25, Left},

    // Frame4: eleven options at left 120, height 195, tops 360 to 2760
    {Option,  "Option34", "Frame4", Noir,                                                      120,  360,  855,  195, yes, no,  no,  32, Left},
    {Option,  "Option35", "Frame4", Brun,                                                      120,  600,  855,  195, yes, no,  yes, 33, Left},
    {Option,  "Option36", "Frame4", Rouge,                                                     120,  840,  855,  195, yes, no,  yes, 34, Left},
    {Option,  "Option37", "Frame4", Orange,                                                    120, 1080,  855,  195, yes, no,  yes, 35, Left},
    {Option,  "Option38", "Frame4", Jaune,                                                     120, 1320,  855,  195, yes, no,  yes, 36, Left},
    {Option,  "Option39", "Frame4", Vert,                                                      120, 1560,  855,  195, yes, no,  yes, 37, Left},
    {Option,  "Option40", "Frame4", Bleu,                                                      120, 1800,  855,  195, yes, no,  yes, 38, Left},
    {Option,  "Option41", "Frame4", Violet,                                                    120, 2040,  855,  195, yes, no,  yes, 39, Left},
    {Option,  "Option42", "Frame4", Gris,                                                      120, 2280,  855,  195, yes, no,  yes, 40, Left},
    {Option,  "Option43", "Frame4", Blanc,                                                     120, 2520,  855,  195, yes, no,  yes, 41, Left},
    {Option,  "Option44", "Frame4", Or,                                                        120, 2760,  675,  195, yes, no,  yes, 42, Left},

    // Frame5: eleven options at left 120, height 195, tops 360 to 2760
    {Option,  "Option45", "Frame5", Noir,                                                      120,  360,  855,  195, no,  no,  yes, 46, Left},
    {Option,  "Option46", "Frame5", Brun,                                                      120,  600,  855,  195, yes, no,  yes, 47, Left},
    {Option,  "Option47", "Frame5", Rouge,                                                     120,  840,  855,  195, yes, no,  yes, 48, Left},
    {Option,  "Option48", "Frame5", Orange,                                                    120, 1080,  855,  195, no,  no,  yes, 49, Left},
    {Option,  "Option49", "Frame5", Jaune,                                                     120, 1320,  855,  195, no,  no,  yes, 50, Left},
    {Option,  "Option50", "Frame5", Vert,                                                      120, 1560,  855,  195, no,  no,  yes, 51, Left},
    {Option,  "Option51", "Frame5", Bleu,                                                      120, 1800,  855,  195, no,  no,  yes, 52, Left},
    {Option,  "Option52", "Frame5", Violet,                                                    120, 2040,  855,  195, no,  no,  yes, 53, Left},
    {Option,  "Option53", "Frame5", Gris,                                                      120, 2280,  855,  195, no,  no,  yes, 54, Left},
    {Option,  "Option54", "Frame5", Blanc,                                                     120, 2520,  855,  195, no,  no,  yes, 55, Left},
    {Option,  "Option55", "Frame5", Or,                                                        120, 2760,  855,  195, yes, no,  yes, 56, Left},

    // Frame8: eleven options at left 120, height 195, tops 360 to 2760
    {Option,  "Option58", "Frame8", Noir,                                                      120,  360,  855,  195, no,  no,  yes, 75, Left},
    {Option,  "Option59", "Frame8", Brun,                                                      120,  600,  855,  195, yes, no,  yes, 88, Left},
    {Option,  "Option60", "Frame8", Rouge,                                                     120,  840,  855,  195, yes, no,  yes, 76, Left},
    {Option,  "Option61", "Frame8", Orange,                                                    120, 1080,  855,  195, yes, no,  yes, 77, Left},
    {Option,  "Option62", "Frame8", Jaune,                                                     120, 1320,  855,  195, yes, no,  yes, 78, Left},
    {Option,  "Option63", "Frame8", Vert,                                                      120, 1560,  735,  195, no,  no,  yes, 85, Left},
    {Option,  "Option64", "Frame8", Bleu,                                                      120, 1800,  735,  195, no,  no,  yes, 79, Left},
    {Option,  "Option65", "Frame8", Violet,                                                    120, 2040,  855,  195, no,  no,  yes, 80, Left},
    {Option,  "Option66", "Frame8", Gris,                                                      120, 2280,  855,  195, no,  no,  yes, 81, Left},
    {Option,  "Option67", "Frame8", Blanc,                                                     120, 2520,  735,  195, no,  no,  yes, 82, Left},
    {Option,  "Option68", "Frame8", Or,                                                        120, 2760,  855,  195, no,  no,  yes, 83, Left},

    // Echo and result boxes
    {Text,    "Text1",    "",       "",                                                        255, 6120,  255,  285, yes, no,  yes,  0, Left},
    {Text,    "Text2",    "",       "",                                                       1935, 6120,  255,  285, yes, no,  yes, 13, Left},
    {Text,    "Text3",    "",       "",                                                       3615, 6120,  255,  285, yes, no,  yes, 26, Left},
    {Text,    "Text6",    "",       "",                                                       5295, 6000,  255,  285, yes, no,  yes, 44, Left},
    {Text,    "Text4",    "",       "",                                                        172, 7800, 1935,  285, yes, no,  yes, 27, Right},
    {Text,    "Text5",    "",       "",                                                       3652, 7800, 1935,  285, yes, no,  yes, 30, Left},
    {Text,    "Text9",    "",       "",                                                       7177, 7800, 1935,  285, yes, no,  yes, 57, Left},

    // Labels
    {Label,   "Label3",   "",       QT_TRANSLATE_NOOP("Kirvalo", "10"),                       5055, 6240,  255,  255, yes, no,  no,  43, Left},
    {Label,   "Label1",   "",       QT_TRANSLATE_NOOP("Kirvalo", "Ohm "),                     2092, 7920,  495,  255, yes, no,  no,  28, Left},
    {Label,   "Label2",   "",       QT_TRANSLATE_NOOP("Kirvalo", "kOhm "),                    5572, 7920,  615,  255, yes, no,  no,  31, Left},
    {Label,   "Label7",   "",       QT_TRANSLATE_NOOP("Kirvalo", "MOhm"),                     9097, 7920,  495,  255, yes, no,  no,  58, Left},
    {Label,   "Label4",   "",       noticeCaption,                                            3480, 8520, 3735,  615, yes, no,  no,  87, Left},

    // Notice box: four red lines, from (x1, y1) to (x2, y2)
    {Line,    "Line1",    "",       "",                                                       2760, 8400, 7320, 8400, yes, no,  no,  -1, Left},
    {Line,    "Line3",    "",       "",                                                       2760, 9240, 2760, 8400, yes, no,  no,  -1, Left},
    {Line,    "Line4",    "",       "",                                                       7320, 9240, 7320, 8400, yes, no,  no,  -1, Left},
    {Line,    "Line5",    "",       "",                                                       2760, 9240, 7320, 9240, yes, no,  no,  -1, Left},

    // Pictures, at their natural size
    {Image,   "Image1",   "",       "warning.bmp",                                            2880, 8520,  525,  450, yes, no,  no,  -1, Left},
    {Image,   "Image2",   "",       "banner.bmp",                                              937,  120, 7890, 1335, yes, no,  no,  -1, Left},
}};
// clang-format on

} // namespace table

using table::controls;

constexpr int twipsPerPixel = 15;

// Twips to device-independent pixels, rounded to the nearest pixel; every
// place, size and end point of the window goes through this one rule.
constexpr int pixels(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

} // namespace kirvalo::layout
