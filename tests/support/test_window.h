// The one window fixture: the program's window, built as main() builds it, in
// the program's look, and by default loaded and shown as main() shows it. It
// finds the controls by name, clicks them as a user does and reads what the
// window holds.
//
// Every window test derives from WindowTestCase, which gives each test
// function a fresh window, opened as the test asks, and a reader that answers
// every modal box it opens. A test's own set-up and tidying of that window go
// in initWindow() and cleanupWindow().
#pragma once

#include "tests/support/colour_options.h"
#include "tests/support/message_box_reader.h"
#include "tests/support/reading_fields.h"
#include "tests/support/real_clicks.h"
#include "window/main_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace windowtest {

class TestWindow
{
public:
    enum class Start {
        LoadedAndShown, // what the user sees at start-up
        Shown, // shown before Form_Load has run
        Built, // before Form_Load runs, not shown yet
    };

    void open(Start start = Start::LoadedAndShown);
    void close() { m_window.reset(); }

    kirvalo::MainWindow &window() const { return *m_window; }
    kirvalo::Form &form() const { return m_window->form; }
    kirvalo::ResistorReading &reading() const { return m_window->handlers.reading(); }

    // The one control of that name and kind; the test stops when there is none.
    template <class T = QWidget> T &control(const QString &name)
    {
        const QList<T *> found = m_window->form.findChildren<T *>(name);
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
    void pick(const QStringList &optionNames);
    void press(const QString &buttonName) { clickButton(button(buttonName)); }

    // The selected options of the whole window, in name order.
    QStringList selectedOptions();
    // The same without the band-count options.
    QStringList selectedColours();
    // The seven fields, named, so that a failed comparison shows them all.
    QStringList fields() { return readingFields(reading()); }
    // "Text1=..." for the seven text boxes, in name order.
    QStringList texts();

private:
    std::unique_ptr<kirvalo::MainWindow> m_window;
};

// "Text1=" ... "Text9=": the seven text boxes empty.
QStringList emptyTexts();

QString homePageText();
QString zeroValueText();

// Everything a handler can change, taken at one moment.
struct WindowState
{
    QStringList fields;
    QStringList texts;
    QStringList selected;

    static WindowState of(TestWindow &window)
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

class WindowTestCase : public QObject
{
    Q_OBJECT

protected:
    explicit WindowTestCase(TestWindow::Start start = TestWindow::Start::LoadedAndShown)
        : m_start(start)
    {
    }

    // Run once the window is open, and before it is closed.
    virtual void initWindow() { }
    virtual void cleanupWindow() { }

    MessageBoxReader m_boxes;
    TestWindow m_window;

private slots:
    void init();
    void cleanup();

private:
    const TestWindow::Start m_start;
};

} // namespace windowtest
