// The window operations on the real option buttons: selecting and deselecting,
// the Click handler that a selection runs inside the setting, and the run-time
// error of a faulty calculation, shown by the event dispatch while the program
// goes on.
#include "tests/support/test_window.h"
#include "window/handlers.h"
#include "window/operations.h"
#include "window/runtime_error.h"
#include "window/setting.h"

#include <limits>

using namespace windowtest;
using kirvalo::layout::OptionId;

Q_DECLARE_METATYPE(kirvalo::layout::OptionId)
Q_DECLARE_METATYPE(kirvalo::RuntimeError::Code)

namespace {

// What the user reads of the one box a run-time error shows: the program's
// name as its title, the message, a stop icon and an OK button alone.
void checkRunTimeErrorBox(const QList<ShownBox> &boxes, const QString &text)
{
    QCOMPARE(boxes.size(), 1);
    const ShownBox &box = boxes.first();
    QCOMPARE(box.title, QStringLiteral("Kirvalo"));
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttonCount, 1);
    QCOMPARE(box.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

} // namespace

// The window as the program builds it, shown but not loaded, with every Click
// handler that the operations run noted in order before it runs.
class TestWindowOperations : public WindowTestCase
{
    Q_OBJECT

public:
    TestWindowOperations()
        : WindowTestCase(TestWindow::Start::Shown)
    {
    }

private:
    void initWindow() override
    {
        m_ran.clear();
        operations().setClickRunner([this](kirvalo::layout::ControlId control) {
            m_ran << QLatin1String(control.row().name);
            handlers().click(control);
        });
    }

    kirvalo::WindowOperations &operations() { return m_window.window().operations; }
    kirvalo::Handlers &handlers() { return m_window.window().handlers; }

    // The texts and captions that a handler can change.
    QStringList textsAndCaptions()
    {
        QStringList all = m_window.texts();
        for (const QGroupBox *frame : m_window.form().findChildren<QGroupBox *>())
            all << frame->objectName() + QLatin1Char('=') + frame->title();
        return all;
    }

    QStringList m_ran;

private slots:
    void selectingDeselectsTheOthersOfItsFrameOnly()
    {
        operations().setValue("Option24", true); // band 3, Brun
        operations().setValue("Option3", true); // band 1, Rouge
        operations().setValue("Option5", true); // band 1, Jaune

        QVERIFY(!m_window.option("Option3").isChecked());
        QVERIFY(m_window.option("Option5").isChecked());
        QVERIFY(m_window.option("Option24").isChecked());
        QCOMPARE(m_ran, QStringList({ "Option24", "Option3", "Option5" }));
        QCOMPARE(m_window.reading().Band1Digit, 4.0);
        QCOMPARE(m_window.reading().Band3Digit, 1.0);
        QCOMPARE(m_window.text("Text1"), QStringLiteral("4"));
        QCOMPARE(m_window.text("Text3"), QStringLiteral("1"));
    }

    void selectingAColourRunsItsHandlerBeforeReturning_data()
    {
        QTest::addColumn<OptionId>("option");
        QTest::addColumn<QString>("echoBox");
        QTest::addColumn<QString>("shown");
        QTest::newRow("band 1 Rouge") << OptionId("Option3") << QStringLiteral("Text1") << "2";
        QTest::newRow("band 2 Blanc") << OptionId("Option13") << QStringLiteral("Text2") << "9";
        QTest::newRow("band 4 Or") << OptionId("Option44") << QStringLiteral("Text6") << "-1";
    }
    void selectingAColourRunsItsHandlerBeforeReturning()
    {
        QFETCH(OptionId, option);
        QFETCH(QString, echoBox);
        QFETCH(QString, shown);

        operations().setValue(option, true);

        // No event has been processed since: the handler ran inside the setting.
        QCOMPARE(m_ran, QStringList { QLatin1String(option.row().name) });
        QVERIFY(m_window.option(option.row().name).isChecked());
        QCOMPARE(m_window.text(echoBox), shown);
    }

    void selectingABandCountRunsItsHandlerBeforeReturning()
    {
        operations().setValue("Option69", true);

        QCOMPARE(m_ran, QStringList { "Option69" });
        QCOMPARE(m_window.frame("Frame8").title(), QStringLiteral("Anneau 6"));
        QVERIFY(m_window.frame("Frame8").isEnabled());
        QVERIFY(!m_window.label("Label4").isHidden());
    }

    void formLoadRunsOption56ClickInsideIt()
    {
        QVERIFY(!m_window.option("Option56").isChecked());

        handlers().Form_Load();

        QCOMPARE(m_ran, QStringList { "Option56" });
        QVERIFY(m_window.option("Option56").isChecked());
        QVERIFY(m_window.option("Option56").focusPolicy() & Qt::TabFocus);
        // What only Option56_Click does: the 4-band layout is in place.
        QCOMPARE(m_window.frame("Frame5").title(), QString());
        QVERIFY(!m_window.frame("Frame5").isEnabled());
        QCOMPARE(m_window.frame("Frame8").title(), QString());
        QVERIFY(!m_window.frame("Frame8").isEnabled());
        QVERIFY(m_window.label("Label4").isHidden());
    }

    void selectingTheSelectedOptionRunsNothing()
    {
        operations().setValue("Option57", true);
        operations().setValue("Option7", true); // band 1, Violet
        m_ran.clear();
        // Marks that only a second run of the handlers would overwrite.
        constexpr kirvalo::Setting marks[] = {
            { "Frame5", kirvalo::Property::Caption, "marque" },
            { "Text1", kirvalo::Property::Text, "marque" },
        };
        operations().apply(marks);

        operations().setValue("Option57", true);
        operations().setValue("Option7", true);

        QVERIFY(m_ran.isEmpty());
        QCOMPARE(m_window.frame("Frame5").title(), QStringLiteral("marque"));
        QCOMPARE(m_window.text("Text1"), QStringLiteral("marque"));
        QVERIFY(m_window.option("Option57").isChecked());
        QVERIFY(m_window.option("Option7").isChecked());
    }

    void deselectingTheSelectedOptionRunsNothing_data()
    {
        QTest::addColumn<OptionId>("option");
        QTest::addColumn<QString>("sibling");
        QTest::newRow("band 1 Rouge") << OptionId("Option3") << "Option8";
        QTest::newRow("band 4 Or") << OptionId("Option44") << "Option35";
        QTest::newRow("5 anneaux") << OptionId("Option57") << "Option69";
    }
    void deselectingTheSelectedOptionRunsNothing()
    {
        QFETCH(OptionId, option);
        QFETCH(QString, sibling);
        QRadioButton &selected = m_window.option(option.row().name);
        operations().setValue(option, true);
        const QStringList shown = textsAndCaptions();
        const auto fields = m_window.fields();
        m_ran.clear();

        operations().setValue(option, false);

        QVERIFY(!selected.isChecked());
        for (const QRadioButton *other : selected.parentWidget()->findChildren<QRadioButton *>())
            QVERIFY2(!other->isChecked(), qPrintable(other->objectName()));
        QVERIFY(m_ran.isEmpty());
        QCOMPARE(textsAndCaptions(), shown);
        QVERIFY(m_window.fields() == fields);

        // Deselecting what is not selected does nothing either.
        operations().setValue(option, false);
        QVERIFY(!selected.isChecked());
        QVERIFY(m_ran.isEmpty());

        // The frame is as exclusive as before.
        operations().setValue(option, true);
        m_window.click(sibling);
        QVERIFY(m_window.option(sibling).isChecked());
        QVERIFY(!selected.isChecked());
    }

    void aRunTimeErrorReachesTheCallerOfAClick()
    {
        handlers().Form_Load();
        m_window.reading().Band1Digit = 1e308; // overflows the calculation

        QVERIFY_THROWS_EXCEPTION(kirvalo::RuntimeError, handlers().click("Command1"));
        QVERIFY(m_boxes.boxes().isEmpty());
    }

    void theDispatchShowsARunTimeErrorAndTheProgramGoesOn_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("mouse click on Calculez la valeur") << true;
        QTest::newRow("Command1_Click dispatched") << false;
    }
    void theDispatchShowsARunTimeErrorAndTheProgramGoesOn()
    {
        QFETCH(bool, byMouse);
        handlers().Form_Load();
        m_window.reading().Band1Digit = 1e308; // overflows the calculation

        if (byMouse)
            m_window.press("Command1");
        else
            handlers().dispatch(&kirvalo::Handlers::Command1_Click);

        checkRunTimeErrorBox(
            m_boxes.boxes(), QStringLiteral("Erreur d'exécution : dépassement de capacité"));

        // The program goes on: the window still answers clicks.
        QVERIFY(m_window.form().isVisible());
        m_window.press("Command2"); // Effacer les données
        m_window.pick({ "Option2", "Option22", "Option23", "Option36" });
        m_window.press("Command1");
        QCOMPARE(m_window.text("Text4"), QStringLiteral("10000"));
        QCOMPARE(m_boxes.boxes().size(), 1);
    }

    void theRunTimeErrorBoxNamesTheFault_data()
    {
        using Code = kirvalo::RuntimeError::Code;
        QTest::addColumn<Code>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("overflow") << Code::Overflow
                                  << "Erreur d'exécution : dépassement de capacité";
        QTest::newRow("invalid operation")
            << Code::InvalidOperation
            << "Erreur d'exécution : opération en virgule flottante non valide";
        QTest::newRow("division by zero")
            << Code::DivisionByZero << "Erreur d'exécution : division par zéro";
    }
    void theRunTimeErrorBoxNamesTheFault()
    {
        QFETCH(kirvalo::RuntimeError::Code, code);
        QFETCH(QString, text);

        operations().showRuntimeError(kirvalo::RuntimeError(code));

        checkRunTimeErrorBox(m_boxes.boxes(), text);
    }

    // No reading divides by zero (the divisor is always 1000), so only overflow
    // and an invalid operation reach the box from a click.
    void aFaultyCalculationShowsItsFault_data()
    {
        QTest::addColumn<double>("band1");
        QTest::addColumn<double>("exponent");
        QTest::addColumn<QString>("text");
        QTest::newRow("overflow: hundreds digit 1e308")
            << 1e308 << 0.0 << "Erreur d'exécution : dépassement de capacité";
        QTest::newRow("invalid operation: infinite exponent times digit sum 0")
            << 0.0 << std::numeric_limits<double>::infinity()
            << "Erreur d'exécution : opération en virgule flottante non valide";
    }
    void aFaultyCalculationShowsItsFault()
    {
        QFETCH(double, band1);
        QFETCH(double, exponent);
        QFETCH(QString, text);
        handlers().Form_Load();
        m_window.reading().Band1Digit = band1;
        m_window.reading().MultiplierExponent = exponent;
        const QStringList shown = textsAndCaptions();

        m_window.press("Command1");

        checkRunTimeErrorBox(m_boxes.boxes(), text);
        QCOMPARE(textsAndCaptions(), shown);
    }
};

QTEST_MAIN(TestWindowOperations)
#include "tst_window_operations.moc"
