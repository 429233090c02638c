// The start-up that main() runs before the event loop: Qt knows the program
// by its name, version and desktop entry, Qt's own words are French, and the
// window built then bears the program's title. What is expected is typed
// here, the version as project() gives it.
#include "app/start_up.h"
#include "tests/support/test_window.h"

#include <QApplication>

class TestStartUp : public windowtest::WindowTestCase
{
    Q_OBJECT

private slots:
    void initTestCase() { kirvalo::prepareApplication(*qApp); }

    void qtKnowsTheProgram();
    void qtSpeaksFrench_data();
    void qtSpeaksFrench();
    void windowBearsTheProgramsTitle();
};

void TestStartUp::qtKnowsTheProgram()
{
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Kirvalo"));
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral(KIRVALO_VERSION));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.kirvalo"));
}

// Entries of a text box's context menu, as Qt's French catalogue gives them.
void TestStartUp::qtSpeaksFrench_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    QTest::newRow("undo") << QStringLiteral("&Undo") << QStringLiteral("&Annuler");
    QTest::newRow("select all") << QStringLiteral("Select All")
                                << QStringLiteral("Tout sélectionner");
}

void TestStartUp::qtSpeaksFrench()
{
    QFETCH(QString, english);
    QFETCH(QString, french);
    QCOMPARE(QCoreApplication::translate("QLineEdit", qPrintable(english)), french);
}

void TestStartUp::windowBearsTheProgramsTitle()
{
    QCOMPARE(m_window.form().windowTitle(), QStringLiteral("Kirvalo! - Create by Marquelin"));
    QVERIFY(m_boxes.boxes().isEmpty());
}

QTEST_MAIN(TestStartUp)
#include "tst_start_up.moc"
