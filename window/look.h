// The one look of the window: Qt's Fusion style and one small sans-serif
// dialog font for every caption and text, sized so that each caption fits the
// stored heights and widths of its control.
#pragma once

class QApplication;

namespace kirvalo {

void applyWindowLook(QApplication &application);

} // namespace kirvalo
