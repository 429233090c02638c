// The one look of the window: Qt's classic Windows style, whose frames carry
// their caption in the top edge of the border, and one small sans-serif dialog
// font (Liberation Sans, 11 pixels) for every caption and text, sized so that
// each caption fits the stored heights and widths of its control.
#pragma once

class QApplication;

namespace kirvalo {

void applyWindowLook(QApplication &application);

} // namespace kirvalo
