// The window as a screen reader sees it: the names, descriptions, roles and
// states that Qt's accessibility interfaces give for the real widgets of a
// loaded window. The names of the groups, colours, boxes and buttons, and the
// order of the options in their frames, are read on the real accessibility
// bus by screen_reader_path.py; this test reads the rest.
#include "tests/support/test_window.h"
#include "window/layout.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

Q_DECLARE_METATYPE(QAccessible::Role)

class TestAccessibility : public windowtest::WindowTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyControlHasAName();
    void controlsAreReadAs_data();
    void controlsAreReadAs();
    void framesLeftOutByTheLayoutKeepTheirName();
    void optionsReportTheirSelection();
    void controlsHangFromTheWindow();

private:
    QWidget *widget(const char *name) const;
    QAccessibleInterface *accessible(const char *name) const;
    void click(const char *option) const;
    void cleanupWindow() override;
};

QWidget *TestAccessibility::widget(const char *name) const
{
    return m_window.form().findChild<QWidget *>(QLatin1String(name));
}

QAccessibleInterface *TestAccessibility::accessible(const char *name) const
{
    QWidget *control = widget(name);
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

void TestAccessibility::click(const char *option) const
{
    auto *button = qobject_cast<QRadioButton *>(widget(option));
    QVERIFY(button);
    windowtest::clickOption(*button);
}

// The offscreen platform has no screen-reader bridge; the interfaces answer
// all the same, as they do for a reader's bridge on a desktop.
void TestAccessibility::initTestCase()
{
    QAccessible::setActive(true);
}

// No test here opens a message box: one that the reader answered is a fault.
void TestAccessibility::cleanupWindow()
{
    QVERIFY(m_boxes.boxes().isEmpty());
}

// In the 4-band layout shown at start, where two frames have no caption.
void TestAccessibility::everyControlHasAName()
{
    int controls = 0;
    for (const kirvalo::layout::Control &row : kirvalo::layout::controls) {
        QAccessibleInterface *control = accessible(row.name);
        QVERIFY2(control, row.name);
        QVERIFY2(!control->text(QAccessible::Name).trimmed().isEmpty(), row.name);
        ++controls;
    }
    QCOMPARE(controls, 99);
}

void TestAccessibility::controlsAreReadAs_data()
{
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const QString notice = QStringLiteral(
        "Le cinquième et le sixième anneau différe suivant le fabricant. Consulter donc votre "
        "vendeur pour savoir ce qui est indiquer avec ces anneaux.");
    const QString noticeFrame = QStringLiteral("Cadre de l'avertissement");

    QTest::newRow("Label3") << QAccessible::StaticText << "10"
                            << "Base de la puissance de dix";
    QTest::newRow("Text6") << QAccessible::EditableText << "Puissance de dix"
                           << "Exposant de dix donné par l'anneau 4";
    QTest::newRow("Label1") << QAccessible::StaticText << "Ohm " << QString();
    QTest::newRow("Label2") << QAccessible::StaticText << "kOhm " << QString();
    QTest::newRow("Label7") << QAccessible::StaticText << "MOhm" << QString();
    QTest::newRow("Label4") << QAccessible::StaticText << notice << QString();
    QTest::newRow("Image1") << QAccessible::Graphic << "Signe d'avertissement"
                            << "Triangle rouge marqué d'un point d'exclamation";
    QTest::newRow("Image2") << QAccessible::Graphic << "Kirvalo !"
                            << "Bannière : le nom du programme en grandes lettres orange inclinées";
    for (const char *line : { "Line1", "Line3", "Line4", "Line5" })
        QTest::newRow(line) << QAccessible::Client << noticeFrame << QString();
}

// The data tag names the control.
void TestAccessibility::controlsAreReadAs()
{
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QAccessibleInterface *control = accessible(QTest::currentDataTag());
    QVERIFY(control);
    QCOMPARE(control->role(), role);
    QCOMPARE(control->text(QAccessible::Name), name);
    QCOMPARE(control->text(QAccessible::Description), description);
    if (role == QAccessible::Graphic) {
        QVERIFY(control->imageInterface());
        QCOMPARE(control->imageInterface()->imageSize(), widget(QTest::currentDataTag())->size());
    }
}

// Start-up shows the 4-band layout: bands 5 and 6 lose their caption and are
// disabled, yet a reader still says which band it is and that it is unavailable.
void TestAccessibility::framesLeftOutByTheLayoutKeepTheirName()
{
    auto *band5 = qobject_cast<QGroupBox *>(widget("Frame5"));
    auto *band6 = qobject_cast<QGroupBox *>(widget("Frame8"));
    QVERIFY(band5 && band6);
    QCOMPARE(band5->title(), QString());
    QCOMPARE(band6->title(), QString());
    QCOMPARE(accessible("Frame5")->text(QAccessible::Name), QStringLiteral("Anneau 5"));
    QCOMPARE(accessible("Frame8")->text(QAccessible::Name), QStringLiteral("Anneau 6"));
    QVERIFY(accessible("Frame5")->state().disabled);
    QVERIFY(accessible("Frame8")->state().disabled);

    click("Option69"); // 6 anneaux
    QCOMPARE(band6->title(), QStringLiteral("Anneau 6"));
    QCOMPARE(accessible("Frame5")->text(QAccessible::Name), QStringLiteral("Anneau 5"));
    QCOMPARE(accessible("Frame8")->text(QAccessible::Name), QStringLiteral("Anneau 6"));
    QVERIFY(!accessible("Frame8")->state().disabled);

    click("Option57"); // 5 anneaux
    QCOMPARE(band6->title(), QString());
    QCOMPARE(accessible("Frame8")->text(QAccessible::Name), QStringLiteral("Anneau 6"));
}

void TestAccessibility::optionsReportTheirSelection()
{
    QVERIFY(accessible("Option56")->state().checkable);
    QVERIFY(accessible("Option56")->state().checked); // start-up selects 4 anneaux
    QVERIFY(!accessible("Option57")->state().checked);

    click("Option3"); // Anneau 1: Rouge
    QVERIFY(accessible("Option3")->state().checked);
    QVERIFY(!accessible("Option2")->state().checked);
    QCOMPARE(accessible("Text1")->textInterface()->text(0, 1), QStringLiteral("2"));

    // Or is disabled in the first band: a reader says it cannot be chosen.
    QVERIFY(accessible("Option11")->state().disabled);
}

void TestAccessibility::controlsHangFromTheWindow()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&m_window.form());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), m_window.form().windowTitle());
    for (const char *name : { "Text1", "Command1", "Frame1", "Frame7", "Image2", "Label4" }) {
        QAccessibleInterface *control = accessible(name);
        QVERIFY2(control && control->parent(), name);
        QCOMPARE(control->parent()->object(), &m_window.form());
        QVERIFY2(window->indexOfChild(control) >= 0, name);
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
