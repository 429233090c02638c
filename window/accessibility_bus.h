// The accessibility bus, where a screen reader's actions come from on Linux.
#pragma once

namespace kirvalo {

// Returns once every answer the program has sent to the screen reader has
// left it: a press on "Quitter" must have its answer before the program
// ends. Qt's accessibility bridge sends its answers from its own D-Bus
// thread, which stops with the program.
void waitForScreenReaderAnswers();

} // namespace kirvalo
