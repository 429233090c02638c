// Clicks with the mouse, as a user makes them, on the window's controls.
#pragma once

class QPushButton;
class QRadioButton;

namespace windowtest {

// A click on the round indicator of an option, where a user aims.
void clickOption(QRadioButton &option);
void clickButton(QPushButton &button);

} // namespace windowtest
