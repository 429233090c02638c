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

// The window as the program builds it, not loaded, with every Click handler
// that the operations run noted in order before it runs.
struct Rig
{
    kirvalo::Form &form;
    kirvalo::WindowOperations &operations;
    kirvalo::Handlers &handlers;
    QStringList ran;

    explicit Rig(kirvalo::MainWindow &window)
        : form(window.form())
        , operations(window.operations())
        , handlers(window.handlers())
    {
        operations.setClickRunner([this](kirvalo::layout::ControlId control) {
            ran << QLatin1String(control.row().name);
            handlers.click(control);
        });
    }

    template <class T> T &control(const char *name)
    {
        T *found = form.findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("No control named %s", name);
        return *found;
    }
    QRadioButton &option(const char *name) { return control<QRadioButton>(name); }
    QString text(const char *name) { return control<QLineEdit>(name).text(); }
    QString caption(const char *name) { return control<QGroupBox>(name).title(); }

    // The texts and captions that a handler can change.
    QStringList shown()
    {
        QStringList all;
        for (const QString &name : textBoxNames())
            all << name + QLatin1Char('=') + form.findChild<QLineEdit *>(name)->text();
        for (const QGroupBox *frame : form.findChildren<QGroupBox *>())
            all << frame->objectName() + QLatin1Char('=') + frame->title();
        return all;
    }
    QStringList fields() { return readingFields(handlers.reading()); }
};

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

class TestWindowOperations : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_boxes.start();
        m_window.open(TestWindow::Start::Built);
        m_rig = std::make_unique<Rig>(m_window.window());
        m_rig->form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_rig->form));
    }
    void cleanup()
    {
        m_rig.reset();
        m_window.close();
        m_boxes.stop();
    }

    void selectingDeselectsTheOthersOfItsFrameOnly()
    {
        m_rig->operations.setValue("Option24", true); // band 3, Brun
        m_rig->operations.setValue("Option3", true); // band 1, Rouge
        m_rig->operations.setValue("Option5", true); // band 1, Jaune

        QVERIFY(!m_rig->option("Option3").isChecked());
        QVERIFY(m_rig->option("Option5").isChecked());
        QVERIFY(m_rig->option("Option24").isChecked());
        QCOMPARE(m_rig->ran, QStringList({ "Option24", "Option3", "Option5" }));
        QCOMPARE(m_rig->handlers.reading().Band1Digit, 4.0);
        QCOMPARE(m_rig->handlers.reading().Band3Digit, 1.0);
        QCOMPARE(m_rig->text("Text1"), QStringLiteral("4"));
        QCOMPARE(m_rig->text("Text3"), QStringLiteral("1"));
    }

    void selectingAColourRunsItsHandlerBeforeReturning_data()
    {
        QTest::addColumn<OptionId>("option");
        QTest::addColumn<QByteArray>("echoBox");
        QTest::addColumn<QString>("shown");
        QTest::newRow("band 1 Rouge") << OptionId("Option3") << QByteArray("Text1") << "2";
        QTest::newRow("band 2 Blanc") << OptionId("Option13") << QByteArray("Text2") << "9";
        QTest::newRow("band 4 Or") << OptionId("Option44") << QByteArray("Text6") << "-1";
    }
    void selectingAColourRunsItsHandlerBeforeReturning()
    {
        QFETCH(OptionId, option);
        QFETCH(QByteArray, echoBox);
        QFETCH(QString, shown);

        m_rig->operations.setValue(option, true);

        // No event has been processed since: the handler ran inside the setting.
        QCOMPARE(m_rig->ran, QStringList { QLatin1String(option.row().name) });
        QVERIFY(m_rig->option(option.row().name).isChecked());
        QCOMPARE(m_rig->text(echoBox.constData()), shown);
    }

    void selectingABandCountRunsItsHandlerBeforeReturning()
    {
        m_rig->operations.setValue("Option69", true);

        QCOMPARE(m_rig->ran, QStringList { "Option69" });
        QCOMPARE(m_rig->caption("Frame8"), QStringLiteral("Anneau 6"));
        QVERIFY(m_rig->control<QGroupBox>("Frame8").isEnabled());
        QVERIFY(!m_rig->control<QLabel>("Label4").isHidden());
    }

    void formLoadRunsOption56ClickInsideIt()
    {
        QVERIFY(!m_rig->option("Option56").isChecked());

        m_rig->handlers.Form_Load();

        QCOMPARE(m_rig->ran, QStringList { "Option56" });
        QVERIFY(m_rig->option("Option56").isChecked());
        QVERIFY(m_rig->option("Option56").focusPolicy() & Qt::TabFocus);
        // What only Option56_Click does: the 4-band layout is in place.
        QCOMPARE(m_rig->caption("Frame5"), QString());
        QVERIFY(!m_rig->control<QGroupBox>("Frame5").isEnabled());
        QCOMPARE(m_rig->caption("Frame8"), QString());
        QVERIFY(!m_rig->control<QGroupBox>("Frame8").isEnabled());
        QVERIFY(m_rig->control<QLabel>("Label4").isHidden());
    }

    void selectingTheSelectedOptionRunsNothing()
    {
        m_rig->operations.setValue("Option57", true);
        m_rig->operations.setValue("Option7", true); // band 1, Violet
        m_rig->ran.clear();
        // Marks that only a second run of the handlers would overwrite.
        constexpr kirvalo::Setting marks[] = {
            { "Frame5", kirvalo::Property::Caption, "marque" },
            { "Text1", kirvalo::Property::Text, "marque" },
        };
        m_rig->operations.apply(marks);

        m_rig->operations.setValue("Option57", true);
        m_rig->operations.setValue("Option7", true);

        QVERIFY(m_rig->ran.isEmpty());
        QCOMPARE(m_rig->caption("Frame5"), QStringLiteral("marque"));
        QCOMPARE(m_rig->text("Text1"), QStringLiteral("marque"));
        QVERIFY(m_rig->option("Option57").isChecked());
        QVERIFY(m_rig->option("Option7").isChecked());
    }

    void deselectingTheSelectedOptionRunsNothing_data()
    {
        QTest::addColumn<OptionId>("option");
        QTest::addColumn<QByteArray>("sibling");
        QTest::newRow("band 1 Rouge") << OptionId("Option3") << QByteArray("Option8");
        QTest::newRow("band 4 Or") << OptionId("Option44") << QByteArray("Option35");
        QTest::newRow("5 anneaux") << OptionId("Option57") << QByteArray("Option69");
    }
    void deselectingTheSelectedOptionRunsNothing()
    {
        QFETCH(OptionId, option);
        QFETCH(QByteArray, sibling);
        QRadioButton &selected = m_rig->option(option.row().name);
        m_rig->operations.setValue(option, true);
        const QStringList shown = m_rig->shown();
        const auto fields = m_rig->fields();
        m_rig->ran.clear();

        m_rig->operations.setValue(option, false);

        QVERIFY(!selected.isChecked());
        for (const QRadioButton *other : selected.parentWidget()->findChildren<QRadioButton *>())
            QVERIFY2(!other->isChecked(), qPrintable(other->objectName()));
        QVERIFY(m_rig->ran.isEmpty());
        QCOMPARE(m_rig->shown(), shown);
        QVERIFY(m_rig->fields() == fields);

        // Deselecting what is not selected does nothing either.
        m_rig->operations.setValue(option, false);
        QVERIFY(!selected.isChecked());
        QVERIFY(m_rig->ran.isEmpty());

        // The frame is as exclusive as before.
        m_rig->operations.setValue(option, true);
        clickOption(m_rig->option(sibling.constData()));
        QVERIFY(m_rig->option(sibling.constData()).isChecked());
        QVERIFY(!selected.isChecked());
    }

    void aRunTimeErrorReachesTheCallerOfAClick()
    {
        m_rig->handlers.Form_Load();
        m_rig->handlers.reading().Band1Digit = 1e308; // overflows the calculation

        QVERIFY_THROWS_EXCEPTION(kirvalo::RuntimeError, m_rig->handlers.click("Command1"));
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
        m_rig->handlers.Form_Load();
        m_rig->handlers.reading().Band1Digit = 1e308; // overflows the calculation

        if (byMouse)
            clickButton(m_rig->control<QPushButton>("Command1"));
        else
            m_rig->handlers.dispatch(&kirvalo::Handlers::Command1_Click);

        checkRunTimeErrorBox(
            m_boxes.boxes(), QStringLiteral("Erreur d'exécution : dépassement de capacité"));

        // The program goes on: the window still answers clicks.
        QVERIFY(m_rig->form.isVisible());
        clickButton(m_rig->control<QPushButton>("Command2")); // Effacer les données
        for (const char *colour : { "Option2", "Option22", "Option23", "Option36" })
            clickOption(m_rig->option(colour));
        clickButton(m_rig->control<QPushButton>("Command1"));
        QCOMPARE(m_rig->text("Text4"), QStringLiteral("10000"));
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

        m_rig->operations.showRuntimeError(kirvalo::RuntimeError(code));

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
        m_rig->handlers.Form_Load();
        m_rig->handlers.reading().Band1Digit = band1;
        m_rig->handlers.reading().MultiplierExponent = exponent;
        const QStringList shown = m_rig->shown();

        clickButton(m_rig->control<QPushButton>("Command1"));

        checkRunTimeErrorBox(m_boxes.boxes(), text);
        QCOMPARE(m_rig->shown(), shown);
    }

private:
    MessageBoxReader m_boxes;
    TestWindow m_window;
    std::unique_ptr<Rig> m_rig;
};

QTEST_MAIN(TestWindowOperations)
#include "tst_window_operations.moc"
