// Qt's own words in the window, with the catalogue loaded as the program
// loads it: the context menu of a text box, opened with a real right-click,
// reads as Qt's French catalogue says, and no English entry is left. Without
// the catalogue the program goes on and says nothing.
#include "tests/support/test_window.h"
#include "window/qt_catalogue.h"

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTranslator>

using namespace windowtest;

namespace {

// The English source texts of the entries of QLineEdit's context menu, in
// Qt's own catalogue; Qt marks the access key with an ampersand.
const QStringList &englishEntries()
{
    static const QStringList entries { "&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete",
        "Select All" };
    return entries;
}

// A menu entry without its shortcut, which Qt writes after a tab.
QString entryText(const QAction *action)
{
    return action->text().section(QLatin1Char('\t'), 0, 0);
}

QString withoutAccessKey(QString text)
{
    return text.remove(QLatin1Char('&'));
}

} // namespace

class TestQtCatalogue : public WindowTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();

    void textBoxMenuReadsTheFrenchCatalogue_data();
    void textBoxMenuReadsTheFrenchCatalogue();
    void missingCatalogueIsPassedOverSilently();

private:
    void cleanupWindow() override;
    QStringList openContextMenu(QLineEdit &box);

    // Qt's French catalogue read apart from the application, as a reference.
    QTranslator m_reference;
};

void TestQtCatalogue::initTestCase()
{
    QVERIFY2(kirvalo::loadQtFrenchCatalogue(*qApp),
        "Qt's French catalogue (qt6-translations-l10n) was not loaded");
    QVERIFY(m_reference.load(QStringLiteral("qtbase_fr"), kirvalo::qtCatalogueFolder()));
}

// No test here opens a message box: one that the reader answered is a fault.
void TestQtCatalogue::cleanupWindow()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QVERIFY(m_boxes.boxes().isEmpty());
}

// Right-clicks the box through its window, as the display delivers a click,
// and returns the entries of the menu that Qt opens, separators left out.
QStringList TestQtCatalogue::openContextMenu(QLineEdit &box)
{
    QWindow *window = m_window.form().windowHandle();
    const QPoint inBox = box.mapTo(&m_window.form(), box.rect().center());
    QTest::mouseClick(window, Qt::RightButton, {}, inBox);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QStringList entries;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            entries << entryText(action);
    menu->close();
    return entries;
}

void TestQtCatalogue::textBoxMenuReadsTheFrenchCatalogue_data()
{
    QTest::addColumn<QString>("box");
    for (const QString &name : textBoxNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestQtCatalogue::textBoxMenuReadsTheFrenchCatalogue()
{
    QFETCH(QString, box);
    QStringList french;
    for (const QString &english : englishEntries()) {
        const QString translated = m_reference.translate("QLineEdit", qPrintable(english));
        QVERIFY2(!translated.isEmpty(), qPrintable("no French text for " + english));
        french << translated;
    }

    const QStringList entries = openContextMenu(m_window.textBox(box));

    QCOMPARE(entries, french);
    for (const QString &entry : entries) {
        for (const QString &english : englishEntries())
            QVERIFY2(withoutAccessKey(entry) != withoutAccessKey(english),
                qPrintable("English entry left: " + entry));
    }
}

// A folder without the catalogue stands for a system without
// qt6-translations-l10n: nothing is loaded, nothing is printed, and the
// window opens as usual.
void TestQtCatalogue::missingCatalogueIsPassedOverSilently()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

    QVERIFY(!kirvalo::loadQtFrenchCatalogue(*qApp, empty.path()));

    m_window.close();
    m_window.open();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window.form()));
    QCOMPARE(m_window.option("Option56").isChecked(), true);
}

QTEST_MAIN(TestQtCatalogue)
#include "tst_qt_catalogue.moc"
