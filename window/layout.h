// The window's stored layout: its own settings and the 99 controls it is built
// from, as data. Places and sizes are in twips (1/1440 inch, 15 to the pixel at
// 96 dpi), the units the layout was drawn in, so the table reads side by side
// with the drawing. The form builds its widgets from this table once, at start.
#pragma once

#include "logic/colour_code.h"

#include <span>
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
// belongs to (see bands.h). Every other caption is a text marked for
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

extern const Window window;
std::span<const Control> controls();

constexpr int twipsPerPixel = 15;

// Twips to device-independent pixels, rounded to the nearest pixel; every
// place, size and end point of the window goes through this one rule.
constexpr int pixels(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

} // namespace kirvalo::layout
