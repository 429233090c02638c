// click_latency: how long the window takes to answer a click, from the mouse
// press until the Click handler has made its last setting.
//
// Each click is a real mouse press and release sent to the option or button
// (QTest::mouseClick). The clock starts before the press and stops in a slot
// connected after the window's own: it runs when the handler has returned,
// that is after its last setting. The window is repainted between clicks,
// outside the timed part, as it would be between a user's clicks.
//
// The clicks go round: a colour of band 1, 2, 3 and 4, a band count (4, 5 and
// 6 in turn) and "Calculez la valeur". Every colour is picked among Brun to
// Blanc and differs from the one already selected, so each click runs its
// handler and the value is never zero: no message box waits for the user.
//
// usage: click_latency [CLICKS]    (10000 by default, after 500 warm-up clicks)
#include "window/look.h"
#include "window/main_window.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Kind
{
    const char *name;
    std::vector<double> micros;
};

// Top to bottom, Noir first, for bands 1 to 4.
const std::array<std::array<const char *, 11>, 4> bandOptions { {
    { "Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7", "Option8",
        "Option9", "Option10", "Option11" },
    { "Option22", "Option21", "Option20", "Option19", "Option18", "Option17", "Option16",
        "Option15", "Option14", "Option13", "Option12" },
    { "Option23", "Option24", "Option25", "Option26", "Option27", "Option28", "Option29",
        "Option30", "Option31", "Option32", "Option33" },
    { "Option34", "Option35", "Option36", "Option37", "Option38", "Option39", "Option40",
        "Option41", "Option42", "Option43", "Option44" },
} };
const std::array<const char *, 3> bandCountOptions { "Option56", "Option57", "Option69" };

void printFigures(const char *name, std::vector<double> micros)
{
    if (micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    auto at = [&micros](double fraction) {
        return micros[std::min(micros.size() - 1, std::size_t(fraction * double(micros.size())))];
    };
    const std::size_t n = micros.size();
    const double median = n % 2 ? micros[n / 2] : (micros[n / 2 - 1] + micros[n / 2]) / 2;
    std::printf("%-22s %6zu clicks  median %8.1f us  p90 %8.1f us  max %9.1f us\n", name, n, median,
        at(0.9), micros.back());
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kirvalo::applyWindowLook(application);
    const int clicks = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int warmUp = 500;

    kirvalo::MainWindow window;
    window.load();
    QWidget &form = window.form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "click_latency: the window was not shown\n");
        return 1;
    }
    // Stamped once the handler of the clicked option or button is done.
    Clock::time_point handled;
    for (QAbstractButton *button : form.findChildren<QAbstractButton *>()) {
        if (qobject_cast<QRadioButton *>(button))
            QObject::connect(button, &QAbstractButton::toggled, [&handled](bool selected) {
                if (selected)
                    handled = Clock::now();
            });
        else
            QObject::connect(
                button, &QAbstractButton::clicked, [&handled] { handled = Clock::now(); });
    }
    auto find = [&form](const char *name) {
        QAbstractButton *button = form.findChild<QAbstractButton *>(QLatin1String(name));
        if (!button) {
            std::fprintf(stderr, "click_latency: no control named %s\n", name);
            std::exit(1);
        }
        return button;
    };

    std::mt19937 random(7);
    std::array<int, 4> selectedRow { -1, -1, -1, -1 };
    int bandCount = 0; // start-up selected "4 anneaux"
    std::array<Kind, 3> kinds { { { "colour option", {} }, { "band-count option", {} },
        { "Calculez la valeur", {} } } };
    std::vector<double> all;
    QAbstractButton *calculate = find("Command1");

    for (int i = 0; i < warmUp + clicks; ++i) {
        const int step = i % 6;
        QAbstractButton *target;
        int kind;
        if (step < 4) {
            int row;
            do
                row = std::uniform_int_distribution<int>(1, 9)(random);
            while (row == selectedRow[step]);
            selectedRow[step] = row;
            target = find(bandOptions[step][row]);
            kind = 0;
        } else if (step == 4) {
            bandCount = (bandCount + 1) % 3;
            if (bandCount == 0)
                selectedRow[0] = -1; // "4 anneaux" deselects band 1
            target = find(bandCountOptions[bandCount]);
            kind = 1;
        } else {
            target = calculate;
            kind = 2;
        }
        handled = {};
        const Clock::time_point start = Clock::now();
        QTest::mouseClick(target, Qt::LeftButton);
        QCoreApplication::processEvents(); // repaint, outside the measure
        if (handled < start) {
            std::fprintf(stderr, "click_latency: a click on %s ran no handler\n",
                qPrintable(target->objectName()));
            return 1;
        }
        if (i < warmUp)
            continue;
        const double micros = std::chrono::duration<double, std::micro>(handled - start).count();
        kinds[kind].micros.push_back(micros);
        all.push_back(micros);
    }

    const QString ohm
        = form.findChild<QWidget *>(QStringLiteral("Text4"))->property("text").toString();
    if (ohm.isEmpty() || ohm == QLatin1String("0")) {
        std::fprintf(stderr, "click_latency: the calculation showed no value\n");
        return 1;
    }
    std::printf("# %d clicks after %d warm-up clicks, offscreen, from the mouse press to the "
                "handler's last setting\n",
        clicks, warmUp);
    for (const Kind &kind : kinds)
        printFigures(kind.name, kind.micros);
    printFigures("all clicks", all);
    return 0;
}
