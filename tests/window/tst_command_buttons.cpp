// The five command buttons, clicked with the mouse: clear, restart, the two
// message boxes read from the live box, and quit, which ends the event loop.
#include "tests/support/event_loop.h"
#include "tests/support/test_window.h"

using namespace windowtest;

class TestCommandButtons : public WindowTestCase
{
    Q_OBJECT

private slots:
    // Clear keeps the layout; restart goes back to the start-up layout.
    void clearAndRestartEmptyEverything_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("bands");
        QTest::addColumn<int>("bandsAfter");
        for (int bands : { 4, 5, 6 }) {
            QTest::addRow("Effacer les données, %d anneaux", bands) << "Command2" << bands << bands;
            QTest::addRow("Redémarrer le programme, %d anneaux", bands) << "Command4" << bands << 4;
        }
    }
    void clearAndRestartEmptyEverything()
    {
        QFETCH(QString, button);
        QFETCH(int, bands);
        QFETCH(int, bandsAfter);
        // Each row starts from a filled window in the layout it names.
        fillIn(bands);

        m_window.press(button);

        QCOMPARE(m_window.fields(), zeroFields());
        QCOMPARE(m_window.texts(), emptyTexts());
        QCOMPARE(m_window.selectedColours(), QStringList());
        // After the press, only the band-count option of the resulting layout stays selected;
        // every colour is cleared.
        QCOMPARE(m_window.selectedOptions(), QStringList { bandCountOption(bandsAfter) });
        QCOMPARE(m_window.frame("Frame5").title(),
            bandsAfter >= 5 ? QStringLiteral("Anneau 5") : QString());
        QCOMPARE(m_window.frame("Frame5").isEnabled(), bandsAfter >= 5);
        QCOMPARE(m_window.frame("Frame8").title(),
            bandsAfter == 6 ? QStringLiteral("Anneau 6") : QString());
        QCOMPARE(m_window.frame("Frame8").isEnabled(), bandsAfter == 6);
        QCOMPARE(m_window.label("Label4").isHidden(), bandsAfter == 4);
        QCOMPARE(m_window.control("Line1").isHidden(), bandsAfter == 4);
        QVERIFY(m_boxes.boxes().isEmpty());
        // After clearing, a calculation finds a zero reading and gives the refusal box.
        expectZeroValueOnCalculate();
    }

    void aZeroValueIsRefusedAndTheResultsStay()
    {
        m_window.pick({ "Option2", "Option22", "Option23", "Option36" });
        m_window.press("Command1");
        QCOMPARE(m_window.reading().ValueOhm, 10000.0);
        m_window.click("Option1"); // Noir on band 1: 000 x 10^2

        m_window.press("Command1");

        // The refusal is the only box, shown as critical with one OK button.
        QCOMPARE(m_boxes.boxes().size(), 1);
        const ShownBox box = m_boxes.boxes().first();
        QCOMPARE(box.text, zeroValueText());
        QCOMPARE(box.title, QStringLiteral("Valeur"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttonCount, 1);
        QCOMPARE(box.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The result boxes keep the earlier 10000 while ValueOhm becomes 0: the refused
        // calculation stores its 0 but leaves the boxes as they were.
        QCOMPARE(m_window.text("Text4"), QStringLiteral("10000"));
        QCOMPARE(m_window.text("Text5"), QStringLiteral("10"));
        QCOMPARE(m_window.text("Text9"), QStringLiteral("0,01"));
        QCOMPARE(m_window.reading().ValueOhm, 0.0);
    }

    void informationShowsTheHomePageAndChangesNothing()
    {
        fillIn(5);
        // The state is taken before the box opens and compared after the reader has closed it.
        const WindowState before = WindowState::of(m_window);

        m_window.press("Command5");

        QCOMPARE(m_boxes.boxes().size(), 1);
        const ShownBox box = m_boxes.boxes().first();
        QCOMPARE(box.text, homePageText());
        QCOMPARE(box.title, QStringLiteral("Informations"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttonCount, 1);
        QCOMPARE(box.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
        compareStates(WindowState::of(m_window), before);
        QCOMPARE(m_window.frame("Frame5").title(), QStringLiteral("Anneau 5"));
        QVERIFY(m_window.form().isVisible());
    }

    void quitEndsTheEventLoopWithStatus0_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("click on Quitter") << false;
        QTest::newRow("Alt+Q") << true;
    }
    void quitEndsTheEventLoopWithStatus0()
    {
        QFETCH(bool, byKeyboard);
        fillIn(4);
        const WindowState before = WindowState::of(m_window);

        // The status is what runEventLoopWith returns once the input has ended the loop; quitting
        // must give 0.
        const int status = runEventLoopWith([this, byKeyboard] {
            // Alt+Q goes to the form rather than to the button, as a user's keystroke would.
            if (byKeyboard)
                QTest::keyClick(&m_window.form(), Qt::Key_Q, Qt::AltModifier);
            else
                m_window.press("Command3");
        });

        QCOMPARE(status, 0);
        QVERIFY(m_boxes.boxes().isEmpty());
        // Quitting hides the form, but the window still exists here, so its state can still be
        // read and must equal the snapshot.
        QVERIFY(!m_window.form().isVisible());
        compareStates(WindowState::of(m_window), before);
    }

    void closingTheWindowRunsNoHandler()
    {
        fillIn(6);
        const WindowState before = WindowState::of(m_window);

        // Closing the form also ends the loop with 0, yet no box opens and the state does not
        // change.
        const int status = runEventLoopWith([this] { m_window.form().close(); });

        QCOMPARE(status, 0);
        QVERIFY(m_boxes.boxes().isEmpty());
        compareStates(WindowState::of(m_window), before);
        QCOMPARE(m_window.frame("Frame8").title(), QStringLiteral("Anneau 6"));
    }

private:
    // The layout of that band count, a colour on each of bands 1 to 4 and a
    // calculated value: Rouge Violet Noir Orange, 270 x 10^3.
    void fillIn(int bands)
    {
        // Start-up is already 4 bands.
        if (bands != 4)
            m_window.click(bandCountOption(bands));
        m_window.pick({ "Option3", "Option15", "Option23", "Option37" });
        m_window.press("Command1");
        // A failed comparison here returns only from fillIn, and the calling test goes on.
        QCOMPARE(m_window.texts(),
            QStringList({ "Text1=2", "Text2=7", "Text3=0", "Text4=270000", "Text5=270", "Text6=3",
                "Text9=0,27" }));
    }

    void expectZeroValueOnCalculate()
    {
        // Callers reach this only with a zero reading, so the refusal is the test's first and only
        // box.
        m_window.press("Command1");
        QCOMPARE(m_boxes.boxes().size(), 1);
        QCOMPARE(m_boxes.boxes().first().text, zeroValueText());
        // The refused calculation leaves every text box empty, as the clearing left them.
        QCOMPARE(m_window.texts(), emptyTexts());
    }
};

QTEST_MAIN(TestCommandButtons)
#include "tst_command_buttons.moc"
