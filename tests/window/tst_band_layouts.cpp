// The three band-count layouts ("4 anneaux", "5 anneaux", "6 anneaux"):
// start-up, every transition clicked with the mouse, what entering the 4-band
// layout does to band 1, and what 5 and 6 leave alone.
#include "tests/support/test_window.h"

using namespace windowtest;

namespace {

// The window of each layout.
void expectLayout(TestWindow &window, int bands)
{
    // The notice controls are hidden only in the 4-band layout; in 5 or 6 bands each of them must
    // be shown.
    const bool notice = bands > 4;
    for (const char *name : { "Label4", "Image1", "Line1", "Line3", "Line4", "Line5" })
        QVERIFY2(window.control(QString::fromLatin1(name)).isHidden() != notice, name);

    for (int band = 1; band <= 4; ++band) {
        QGroupBox &frame = window.frame(QStringLiteral("Frame%1").arg(band));
        QCOMPARE(frame.title(), QStringLiteral("Anneau %1").arg(band));
    }
    // Bands 5 and 6 show through the title of Frame5 and Frame8, empty while the band is unused,
    // and through whether the frame is enabled.
    QCOMPARE(window.frame("Frame5").title(), bands >= 5 ? QStringLiteral("Anneau 5") : QString());
    QCOMPARE(window.frame("Frame5").isEnabled(), bands >= 5);
    QCOMPARE(window.frame("Frame8").title(), bands == 6 ? QStringLiteral("Anneau 6") : QString());
    QCOMPARE(window.frame("Frame8").isEnabled(), bands == 6);

    // Every option of bands 5 and 6 is expected to be disabled in all three layouts, even when its
    // frame is enabled.
    for (const QString &name : bandOptions(5) + bandOptions(6))
        QVERIFY2(!window.option(name).isEnabled(), qPrintable(name));
    QVERIFY(window.frame("Frame1").isEnabled());
    // Only the first ten band-1 options are checked as enabled; the eleventh is not checked here.
    for (const QString &name : bandOptions(1).mid(0, 10))
        QVERIFY2(window.option(name).isEnabled(), qPrintable(name));
    QVERIFY(window.textBox("Text1").isEnabled());

    for (int count : { 4, 5, 6 })
        QCOMPARE(window.option(bandCountOption(count)).isChecked(), count == bands);
}

} // namespace

class TestBandLayouts : public WindowTestCase
{
    Q_OBJECT

private slots:
    void startUpTakesTheFourBandLayout()
    {
        expectLayout(m_window, 4);
        // Option56 is the 4-band option (it is clicked below to enter 4 bands) and must be
        // reachable with Tab.
        QVERIFY(m_window.option("Option56").focusPolicy() & Qt::TabFocus);
        QCOMPARE(m_window.fields(), zeroFields());
        QCOMPARE(m_window.selectedColours(), QStringList());
        QCOMPARE(m_window.form().focusWidget(), &m_window.textBox("Text1"));
        QVERIFY(m_boxes.boxes().isEmpty());
    }

    void everyTransitionGivesItsLayout()
    {
        expectLayout(m_window, 4);
        // In turn this covers all six transitions: 4 to 5, 5 to 6, 6 to 5, 5 to 4, 4 to 6 and 6 to
        // 4.
        for (int bands : { 5, 6, 5, 4, 6, 4 }) {
            m_window.click(bandCountOption(bands));
            expectLayout(m_window, bands);
            // A failed check inside expectLayout returns only from expectLayout, so the loop reads
            // the failure flag and stops, naming the band count that broke.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after clicking %1 anneaux").arg(bands)));
        }
        QVERIFY(m_boxes.boxes().isEmpty());
    }

    void enteringFourBandsForgetsBand1_data()
    {
        QTest::addColumn<int>("from");
        QTest::newRow("from 5 anneaux") << 5;
        QTest::newRow("from 6 anneaux") << 6;
    }
    void enteringFourBandsForgetsBand1()
    {
        QFETCH(int, from);
        // Start from 5 or 6 so that clicking Option56 below really changes the layout.
        m_window.click(bandCountOption(from));
        // Orange Brun Noir Rouge: 310 x 10^2.
        m_window.pick({ "Option4", "Option21", "Option23", "Option36" });
        m_window.press("Command1");
        QCOMPARE(m_window.text("Text4"), QStringLiteral("31000"));

        // Entering 4 bands clears band 1 (its selection, its digit and its echo box) and nothing
        // else.
        m_window.click("Option56");

        QCOMPARE(m_window.text("Text1"), QString());
        QCOMPARE(m_window.selectedColours(), QStringList({ "Option21", "Option23", "Option36" }));
        // Band1Digit falls to 0, but ValueOhm and the other results keep the 31000 calculated
        // before; nothing is recalculated.
        QCOMPARE(m_window.fields(),
            QStringList({ "Band1Digit=0", "Band2Digit=1", "Band3Digit=0", "ValueOhm=31000",
                "MultiplierExponent=2", "ValueKiloOhm=31", "ValueMegaOhm=0.031" }));
        // The text boxes show a decimal comma (0,031) where the fields use a point.
        QCOMPARE(m_window.texts(),
            QStringList({ "Text1=", "Text2=1", "Text3=0", "Text4=31000", "Text5=31", "Text6=2",
                "Text9=0,031" }));

        // Band 1 is still there, and what is picked on it now counts.
        m_window.click("Option6"); // Vert, 5
        QVERIFY(m_window.option("Option6").isChecked());
        QCOMPARE(m_window.text("Text1"), QStringLiteral("5"));
        QCOMPARE(m_window.reading().Band1Digit, 5.0);
        m_window.press("Command1");
        // With 5, 1, 0 and 10^2, the value is 510 x 100 = 51000.
        QCOMPARE(m_window.text("Text4"), QStringLiteral("51000"));
        QVERIFY(m_boxes.boxes().isEmpty());
    }

    void fiveAndSixChangeNoFieldNoBoxNoSelection_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("4 to 5") << 4 << 5;
        QTest::newRow("4 to 6") << 4 << 6;
        QTest::newRow("5 to 6") << 5 << 6;
        QTest::newRow("6 to 5") << 6 << 5;
    }
    void fiveAndSixChangeNoFieldNoBoxNoSelection()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        // Start-up is already 4 bands.
        if (from != 4)
            m_window.click(bandCountOption(from));
        // 7, 2 and 9 with Option44's exponent of -1 give 729 x 10^-1 = 72,9, a value with a
        // decimal part.
        m_window.pick({ "Option8", "Option20", "Option32", "Option44" });
        m_window.press("Command1");
        const QStringList fields = m_window.fields();
        const QStringList texts = m_window.texts();
        const QStringList colours = m_window.selectedColours();
        // Index 3 of the name-ordered list is Text4.
        QCOMPARE(texts.at(3), QStringLiteral("Text4=72,9"));

        m_window.click(bandCountOption(to));

        expectLayout(m_window, to);
        QCOMPARE(m_window.fields(), fields);
        QCOMPARE(m_window.texts(), texts);
        QCOMPARE(m_window.selectedColours(), colours);
    }

    void clickingTheSelectedBandCountRunsNothing_data()
    {
        QTest::addColumn<int>("bands");
        QTest::newRow("4 anneaux") << 4;
        QTest::newRow("5 anneaux") << 5;
        QTest::newRow("6 anneaux") << 6;
    }
    void clickingTheSelectedBandCountRunsNothing()
    {
        QFETCH(int, bands);
        if (bands != 4)
            m_window.click(bandCountOption(bands));
        // Band 1 gets Orange, so Text1 shows 3 before the repeated click and must still show it
        // afterwards.
        m_window.pick({ "Option4", "Option21", "Option23", "Option36" });
        const WindowState before = WindowState::of(m_window);

        m_window.click(bandCountOption(bands));

        compareStates(WindowState::of(m_window), before);
        // Band 1 keeps its 3 even in the 4-band case, which shows that clicking the checked 4-band
        // option does not clear band 1.
        QCOMPARE(m_window.text("Text1"), QStringLiteral("3"));
        expectLayout(m_window, bands);
    }
};

QTEST_MAIN(TestBandLayouts)
#include "tst_band_layouts.moc"
