// Kirvalo: builds the window, runs Form_Load before it is first shown, then
// the event loop. Closing the window ends the program; no handler runs.
//
// The program takes no command line. Qt is given only the program's name, and
// on Windows the program's own choice of font renderer, so that no argument
// (-reverse, -stylesheet, -platformpluginpath ...) changes the window, reads a
// file or loads a plugin. On Linux the display and the platform come from the
// environment (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM). In a browser the
// page gives the canvas, and exec() never returns: closing the page ends the
// program, and so does « Quitter » (see WindowOperations::endProgram).
#include "app/start_up.h"
#include "window/accessibility_bus.h"
#include "window/look.h"
#include "window/main_window.h"
#ifdef Q_OS_WASM
#include "app/web_page.h"
#endif

#include <QApplication>
#include <iterator>

int main(int, char *argv[])
{
    kirvalo::FontConfigurationReading fontConfiguration;
#ifdef Q_OS_WIN
    // Qt draws the font the program carries with FreeType, as on Linux: at 11
    // pixels Windows' own renderer rounds each letter's advance and spaces
    // the captions out.
    char platform[] = "-platform";
    char freetype[] = "windows:fontengine=freetype";
    char *qtArguments[] = { argv[0], platform, freetype, nullptr };
#else
    char *qtArguments[] = { argv[0], nullptr };
#endif
    int qtArgumentCount = int(std::size(qtArguments)) - 1;
#ifdef Q_OS_WASM
    kirvalo::fitPageCanvasToWindow();
#endif
    QApplication application(qtArgumentCount, qtArguments);
    kirvalo::prepareApplication(application);
    fontConfiguration.wait();

    int status = 0;
    {
        kirvalo::MainWindow window;
        window.load();
        window.form.show();
        status = application.exec();
    }
    // The window is destroyed first: what Qt tells a screen reader of its
    // going then leaves with the answers waited for here.
#ifdef KIRVALO_HAS_ACCESSIBILITY_BUS
    kirvalo::waitForScreenReaderAnswers();
#endif
    return status;
}
