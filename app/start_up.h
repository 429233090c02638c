// What the program tells Qt before it builds the window, kept apart from
// main() so that a test can run the same start-up (tests/program).
#pragma once

class QApplication;

namespace kirvalo {

// Gives Qt the program's name, version and desktop entry, loads Qt's French
// catalogue so that Qt's own words are French, and applies the window's look.
void prepareApplication(QApplication &application);

} // namespace kirvalo
