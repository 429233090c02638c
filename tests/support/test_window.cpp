#include "tests/support/test_window.h"

#include "window/look.h"

#include <QApplication>

namespace windowtest {

void TestWindow::open(Start start)
{
    // The look is the application's, set once before the first window as main() does.
    static const bool lookApplied = (kirvalo::applyWindowLook(*qApp), true);
    // The static's comma initializer calls applyWindowLook only on the process's first open();
    // this line only silences the unused-variable warning.
    Q_UNUSED(lookApplied);

    // When close() was not called, the earlier window is destroyed only after the new one has been
    // built.
    m_window = std::make_unique<kirvalo::MainWindow>();
    if (start == Start::LoadedAndShown)
        m_window->load();
    if (start != Start::Built)
        m_window->form.show();
}

void TestWindow::pick(const QStringList &optionNames)
{
    for (const QString &name : optionNames)
        click(name);
}

QStringList TestWindow::selectedOptions()
{
    QStringList names;
    for (QRadioButton *option : m_window->form.findChildren<QRadioButton *>())
        if (option->isChecked())
            names << option->objectName();
    // The names are sorted as strings, so Option10 comes before Option2.
    names.sort();
    return names;
}

QStringList TestWindow::selectedColours()
{
    QStringList names = selectedOptions();
    for (int bands : { 4, 5, 6 })
        names.removeAll(bandCountOption(bands));
    return names;
}

QStringList TestWindow::texts()
{
    QStringList all;
    for (const QString &name : textBoxNames())
        all << name + QLatin1Char('=') + text(name);
    return all;
}

QStringList emptyTexts()
{
    QStringList all;
    for (const QString &name : textBoxNames())
        all << name + QLatin1Char('=');
    return all;
}

QString homePageText()
{
    return QStringLiteral("Site du créateur : https://kirvalo.example.org/");
}

QString zeroValueText()
{
    return QStringLiteral("Entrez des données supérieur à 0");
}

void WindowTestCase::init()
{
    m_boxes.start();
    m_window.open(m_start);
    if (m_start != TestWindow::Start::Built)
        QVERIFY(QTest::qWaitForWindowExposed(&m_window.form()));
    initWindow();
}

void WindowTestCase::cleanup()
{
    cleanupWindow();
    m_window.close();
    m_boxes.stop();
}

} // namespace windowtest
