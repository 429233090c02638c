// The window as a screen reader sees it: the names, descriptions, roles and
// states that Qt's accessibility interfaces give for the real widgets of a
// loaded window, and how the option buttons sit in their frames.
#include "tests/support/test_window.h"
#include "window/layout.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

using windowtest::TestWindow;

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyControlHasAName();
    void textBoxesAreNamed_data();
    void textBoxesAreNamed();
    void commandButtonsReadTheirCaptionWithoutAmpersand_data();
    void commandButtonsReadTheirCaptionWithoutAmpersand();
    void labelsReadTheirText_data();
    void labelsReadTheirText();
    void powerOfTenLabelIsDescribed();
    void picturesAreNamedAndDescribed();
    void linesNameTheNoticeFrame();
    void framesAreNamedGroups_data();
    void framesAreNamedGroups();
    void framesLeftOutByTheLayoutKeepTheirName();
    void optionsAreTheChildrenOfTheirFrame_data();
    void optionsAreTheChildrenOfTheirFrame();
    void optionsReportTheirSelection();
    void controlsHangFromTheWindow();

private:
    QWidget *widget(const char *name) const;
    QAccessibleInterface *accessible(const char *name) const;
    void click(const char *option) const;

    TestWindow m_window;
};

QWidget *TestAccessibility::widget(const char *name) const
{
    return m_window.form().control(QString::fromLatin1(name)).widget;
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

void TestAccessibility::init()
{
    m_window.open();
}

void TestAccessibility::cleanup()
{
    m_window.close();
}

// In the 4-band layout shown at start, where two frames have no caption.
void TestAccessibility::everyControlHasAName()
{
    int controls = 0;
    for (const kirvalo::layout::Control &row : kirvalo::layout::controls()) {
        QAccessibleInterface *control = accessible(row.name);
        QVERIFY2(control, row.name);
        QVERIFY2(!control->text(QAccessible::Name).trimmed().isEmpty(), row.name);
        ++controls;
    }
    QCOMPARE(controls, 99);
}

void TestAccessibility::textBoxesAreNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Text1") << "Chiffre de l'anneau 1";
    QTest::newRow("Text2") << "Chiffre de l'anneau 2";
    QTest::newRow("Text3") << "Chiffre de l'anneau 3";
    QTest::newRow("Text6") << "Puissance de dix";
    QTest::newRow("Text4") << "Valeur en ohms";
    QTest::newRow("Text5") << "Valeur en kilo-ohms";
    QTest::newRow("Text9") << "Valeur en méga-ohms";
}

void TestAccessibility::textBoxesAreNamed()
{
    QFETCH(QString, name);
    QAccessibleInterface *box = accessible(QTest::currentDataTag());
    QVERIFY(box);
    QCOMPARE(box->role(), QAccessible::EditableText);
    QCOMPARE(box->text(QAccessible::Name), name);
    QVERIFY(box->textInterface());
}

void TestAccessibility::commandButtonsReadTheirCaptionWithoutAmpersand_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Command1") << "Calculez la valeur";
    QTest::newRow("Command2") << "Effacer les données";
    QTest::newRow("Command4") << "Redémarrer le programme";
    QTest::newRow("Command5") << "Informations";
    QTest::newRow("Command3") << "Quitter";
}

void TestAccessibility::commandButtonsReadTheirCaptionWithoutAmpersand()
{
    QFETCH(QString, name);
    QAccessibleInterface *button = accessible(QTest::currentDataTag());
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::PushButton);
    QCOMPARE(button->text(QAccessible::Name), name);
    QVERIFY(button->actionInterface());
    QVERIFY(button->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
}

void TestAccessibility::labelsReadTheirText_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Label3") << "10";
    QTest::newRow("Label1") << "Ohm ";
    QTest::newRow("Label2") << "kOhm ";
    QTest::newRow("Label7") << "MOhm";
    QTest::newRow("Label4") << "Le cinquième et le sixième anneau différe suivant le fabricant. "
                               "Consulter donc votre vendeur pour savoir ce qui est indiquer avec "
                               "ces anneaux.";
}

void TestAccessibility::labelsReadTheirText()
{
    QFETCH(QString, name);
    QAccessibleInterface *label = accessible(QTest::currentDataTag());
    QVERIFY(label);
    QCOMPARE(label->role(), QAccessible::StaticText);
    QCOMPARE(label->text(QAccessible::Name), name);
}

void TestAccessibility::powerOfTenLabelIsDescribed()
{
    QCOMPARE(accessible("Label3")->text(QAccessible::Description),
        QStringLiteral("Base de la puissance de dix"));
    QCOMPARE(accessible("Text6")->text(QAccessible::Description),
        QStringLiteral("Exposant de dix donné par l'anneau 4"));
}

void TestAccessibility::picturesAreNamedAndDescribed()
{
    QAccessibleInterface *warning = accessible("Image1");
    QVERIFY(warning);
    QCOMPARE(warning->role(), QAccessible::Graphic);
    QCOMPARE(warning->text(QAccessible::Name), QStringLiteral("Signe d'avertissement"));
    QCOMPARE(warning->text(QAccessible::Description),
        QStringLiteral("Triangle rouge marqué d'un point d'exclamation"));

    QAccessibleInterface *banner = accessible("Image2");
    QVERIFY(banner);
    QCOMPARE(banner->role(), QAccessible::Graphic);
    QCOMPARE(banner->text(QAccessible::Name), QStringLiteral("Kirvalo !"));
    QCOMPARE(banner->text(QAccessible::Description),
        QStringLiteral("Bannière : le nom du programme en grandes lettres orange inclinées"));
    QVERIFY(banner->imageInterface());
    QCOMPARE(banner->imageInterface()->imageSize(), QSize(526, 89));
}

void TestAccessibility::linesNameTheNoticeFrame()
{
    for (const char *line : { "Line1", "Line3", "Line4", "Line5" }) {
        QAccessibleInterface *part = accessible(line);
        QVERIFY2(part, line);
        QCOMPARE(part->text(QAccessible::Name), QStringLiteral("Cadre de l'avertissement"));
    }
}

void TestAccessibility::framesAreNamedGroups_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Frame7") << "Nombres d'anneaux à la résistance";
    QTest::newRow("Frame1") << "Anneau 1";
    QTest::newRow("Frame2") << "Anneau 2";
    QTest::newRow("Frame3") << "Anneau 3";
    QTest::newRow("Frame4") << "Anneau 4";
    QTest::newRow("Frame5") << "Anneau 5";
    QTest::newRow("Frame8") << "Anneau 6";
}

void TestAccessibility::framesAreNamedGroups()
{
    QFETCH(QString, name);
    QAccessibleInterface *frame = accessible(QTest::currentDataTag());
    QVERIFY(frame);
    QCOMPARE(frame->role(), QAccessible::Grouping);
    QCOMPARE(frame->text(QAccessible::Name), name);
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

void TestAccessibility::optionsAreTheChildrenOfTheirFrame_data()
{
    const QStringList &colours = windowtest::colourNames();
    QStringList band6 = colours;
    band6.first() = QStringLiteral("Noire");

    QTest::addColumn<QStringList>("options");
    QTest::newRow("Frame7") << QStringList { "4 anneaux", "5 anneaux", "6 anneaux" };
    QTest::newRow("Frame1") << colours;
    QTest::newRow("Frame2") << colours;
    QTest::newRow("Frame3") << colours;
    QTest::newRow("Frame4") << colours;
    QTest::newRow("Frame5") << colours;
    QTest::newRow("Frame8") << band6;
}

// A reader entering a frame announces the group, then reads its options in
// the order they are drawn, top to bottom (left to right for the band count).
void TestAccessibility::optionsAreTheChildrenOfTheirFrame()
{
    QFETCH(QStringList, options);
    QAccessibleInterface *group = accessible(QTest::currentDataTag());
    QVERIFY(group);
    QStringList read;
    for (int i = 0; i < group->childCount(); ++i) {
        QAccessibleInterface *child = group->child(i);
        QVERIFY(child);
        QCOMPARE(child->role(), QAccessible::RadioButton);
        QCOMPARE(child->parent()->object(), group->object());
        QVERIFY(qobject_cast<QRadioButton *>(child->object()));
        read << child->text(QAccessible::Name);
    }
    QCOMPARE(read, options);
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
