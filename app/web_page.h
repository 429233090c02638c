// What the program does for the page it runs in, in a web browser.
#pragma once

namespace kirvalo {

// A window fills the page's canvas whatever its own size: the canvas is made
// the window's size (in CSS pixels) before Qt measures it. Called before the
// QApplication is made.
void fitPageCanvasToWindow();

} // namespace kirvalo
