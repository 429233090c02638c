// What the window tests share: a freshly loaded window for each test, a
// reader that reads and closes every modal box the window opens, the names of
// the colour options band by band, and real mouse clicks on the controls.
//
// Every expected name, caption and number here is typed from what the window
// must show; nothing is taken from the table the window is built from.
#pragma once

#include "logic/resistor_reading.h"
#include "window/look.h"
#include "window/main_window.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace windowtest {

// ---------------------------------------------------------------------------
// The colour options, band by band, top to bottom.

inline const QStringList &colourNames()
{
    static const QStringList names { "Noir", "Brun", "Rouge", "Orange", "Jaune", "Vert", "Bleu",
        "Violet", "Gris", "Blanc", "Or" };
    return names;
}

inline QStringList optionRange(int first, int last)
{
    QStringList names;
    const int step = first <= last ? 1 : -1;
    for (int number = first;; number += step) {
        names << QStringLiteral("Option%1").arg(number);
        if (number == last)
            break;
    }
    return names;
}

// The eleven options of band 1..6, top ("Noir") to bottom ("Or").
inline QStringList bandOptions(int band)
{
    switch (band) {
    case 1:
        return optionRange(1, 11);
    case 2:
        return optionRange(22, 12); // numbered from the bottom up
    case 3:
        return optionRange(23, 33);
    case 4:
        return optionRange(34, 44);
    case 5:
        return optionRange(45, 55);
    case 6:
        return optionRange(58, 68);
    }
    return {};
}

inline QStringList allColourOptions()
{
    QStringList names;
    for (int band = 1; band <= 6; ++band)
        names << bandOptions(band);
    return names;
}

inline const QStringList &textBoxNames()
{
    static const QStringList names { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
        "Text9" };
    return names;
}

// ---------------------------------------------------------------------------
// Modal boxes.

struct ShownBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    QMessageBox::StandardButtons standardButtons;
};

// While running, looks for a modal box every few milliseconds; reads the one
// it finds and closes it with its OK button, as the user would. A box that
// should not have opened is read and closed all the same, so a test fails on
// what it finds instead of hanging.
class MessageBoxReader
{
public:
    MessageBoxReader()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { readAndClose(); });
    }

    void start()
    {
        m_boxes.clear();
        m_timer.start();
    }
    void stop() { m_timer.stop(); }

    const QList<ShownBox> &boxes() const { return m_boxes; }

private:
    void readAndClose()
    {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || m_reading)
            return;
        m_reading = true;
        ShownBox shown;
        shown.title = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal.data())) {
            shown.text = box->text();
            shown.icon = box->icon();
            shown.buttonCount = int(box->buttons().size());
            shown.standardButtons = box->standardButtons();
            m_boxes.append(shown);
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            m_boxes.append(shown);
        }
        if (modal && modal->isVisible())
            modal->close();
        m_reading = false;
    }

    QTimer m_timer;
    QList<ShownBox> m_boxes;
    bool m_reading = false;
};

// ---------------------------------------------------------------------------
// Real clicks.

// A click on the round indicator of an option, where a user aims.
inline void clickOption(QRadioButton &option)
{
    QStyleOptionButton style;
    style.initFrom(&option);
    const QRect indicator
        = option.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, &option);
    QTest::mouseClick(&option, Qt::LeftButton, {}, indicator.center());
}

inline void clickButton(QPushButton &button)
{
    QTest::mouseClick(&button, Qt::LeftButton);
}

// ---------------------------------------------------------------------------
// A fresh window, loaded and shown as the program shows it.

class LoadedWindow
{
public:
    void open()
    {
        m_window = std::make_unique<kirvalo::MainWindow>();
        m_window->load();
        m_window->form().show();
    }
    void close() { m_window.reset(); }

    kirvalo::MainWindow &window() { return *m_window; }
    kirvalo::Form &form() { return m_window->form(); }
    kirvalo::ResistorReading &reading() { return m_window->reading(); }

    template <class T = QWidget> T &control(const QString &name)
    {
        const QList<T *> found = m_window->form().findChildren<T *>(name);
        if (found.size() != 1)
            qFatal("The window has %d controls named %s of the kind asked for", int(found.size()),
                qPrintable(name));
        return *found.first();
    }
    QRadioButton &option(const QString &name) { return control<QRadioButton>(name); }
    QLineEdit &textBox(const QString &name) { return control<QLineEdit>(name); }
    QGroupBox &frame(const QString &name) { return control<QGroupBox>(name); }
    QPushButton &button(const QString &name) { return control<QPushButton>(name); }
    QLabel &label(const QString &name) { return control<QLabel>(name); }
    QString text(const QString &textBoxName) { return textBox(textBoxName).text(); }

    void click(const QString &optionName) { clickOption(option(optionName)); }
    void pick(const QStringList &optionNames)
    {
        for (const QString &name : optionNames)
            click(name);
    }
    void press(const QString &buttonName) { clickButton(button(buttonName)); }

    // The selected options of the whole window, in name order.
    QStringList selectedOptions()
    {
        QStringList names;
        for (QRadioButton *option : m_window->form().findChildren<QRadioButton *>())
            if (option->isChecked())
                names << option->objectName();
        names.sort();
        return names;
    }
    QStringList selectedColours()
    {
        QStringList names = selectedOptions();
        names.removeAll(QStringLiteral("Option56"));
        names.removeAll(QStringLiteral("Option57"));
        names.removeAll(QStringLiteral("Option69"));
        return names;
    }

    // The seven fields, named, so that a failed comparison shows them all.
    QStringList fields()
    {
        const kirvalo::ResistorReading &r = reading();
        const auto show = [](const char *name, double value) {
            return QStringLiteral("%1=%2")
                .arg(QLatin1String(name))
                .arg(value, 0, 'g', QLocale::FloatingPointShortest);
        };
        return { show("Band1Digit", r.Band1Digit), show("Band2Digit", r.Band2Digit),
            show("Band3Digit", r.Band3Digit), show("ValueOhm", r.ValueOhm),
            show("MultiplierExponent", r.MultiplierExponent), show("ValueKiloOhm", r.ValueKiloOhm),
            show("ValueMegaOhm", r.ValueMegaOhm) };
    }
    QStringList texts()
    {
        QStringList all;
        for (const QString &name : textBoxNames())
            all << name + QLatin1Char('=') + text(name);
        return all;
    }

private:
    std::unique_ptr<kirvalo::MainWindow> m_window;
};

inline QStringList zeroFields()
{
    return { "Band1Digit=0", "Band2Digit=0", "Band3Digit=0", "ValueOhm=0", "MultiplierExponent=0",
        "ValueKiloOhm=0", "ValueMegaOhm=0" };
}

inline QStringList emptyTexts()
{
    QStringList all;
    for (const QString &name : textBoxNames())
        all << name + QLatin1Char('=');
    return all;
}

// Everything a handler can change, taken at one moment.
struct WindowState
{
    QStringList fields;
    QStringList texts;
    QStringList selected;

    static WindowState of(LoadedWindow &window)
    {
        return { window.fields(), window.texts(), window.selectedOptions() };
    }
};

inline void compareStates(const WindowState &actual, const WindowState &expected)
{
    QCOMPARE(actual.fields, expected.fields);
    QCOMPARE(actual.texts, expected.texts);
    QCOMPARE(actual.selected, expected.selected);
}

inline QString homePageText()
{
    return QStringLiteral("Site du créateur : https://kirvalo.example.org/");
}

inline QString zeroValueText()
{
    return QStringLiteral("Entrez des données supérieur à 0");
}

// A test case with a freshly loaded, shown window for each test, and a
// reader that answers every modal box the window opens.
class WindowTestCase : public QObject
{
    Q_OBJECT

protected:
    MessageBoxReader m_boxes;
    LoadedWindow m_window;

private slots:
    void initTestCase() { kirvalo::applyWindowLook(*qApp); }
    void init()
    {
        m_boxes.start();
        m_window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window.form()));
    }
    void cleanup()
    {
        m_window.close();
        m_boxes.stop();
    }
};

} // namespace windowtest
