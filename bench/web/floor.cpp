// The floor of a Qt window in a browser: one label in a window of Kirvalo's
// size, built as Kirvalo is for the web (bench/web/CMakeLists.txt).
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(651, 632);
    QLabel word(QStringLiteral("Anneau"), &window);
    word.move(10, 10);
    window.show();
    return application.exec();
}
