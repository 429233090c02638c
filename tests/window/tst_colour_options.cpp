// The colour options as the window builds them: which band and colour each
// option is, the caption it shows, the number it gives and whether it starts
// enabled. Everything expected is typed here.
#include "logic/colour_code.h"
#include "tests/support/test_window.h"
#include "window/groups.h"

using kirvalo::Colour;

Q_DECLARE_METATYPE(kirvalo::Colour)

class TestColourOptions : public QObject
{
    Q_OBJECT

private slots:
    // The options as built from the layout, before start-up changes any state.
    void init() { m_window.open(windowtest::TestWindow::Start::Built); }
    void cleanup() { m_window.close(); }

    void optionByName_data();
    void optionByName();
    void bandsInOnScreenOrder_data();
    void bandsInOnScreenOrder();
    void everyOptionNameOnce();

private:
    windowtest::TestWindow m_window;
};

void TestColourOptions::optionByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("band");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("hasNumber");
    QTest::addColumn<double>("number");
    QTest::addColumn<bool>("enabled");

    const double none = 0;
    QTest::newRow("band 1 black is 0")
        << "Option1" << 1 << Colour::Noir << "Noir" << true << 0.0 << true;
    QTest::newRow("band 1 white is 9")
        << "Option10" << 1 << Colour::Blanc << "Blanc" << true << 9.0 << true;
    QTest::newRow("band 1 gold has no number, disabled")
        << "Option11" << 1 << Colour::Or << "Or" << false << none << false;
    QTest::newRow("band 2 black is at the top")
        << "Option22" << 2 << Colour::Noir << "Noir" << true << 0.0 << true;
    QTest::newRow("band 2 white") << "Option13" << 2 << Colour::Blanc << "Blanc" << true << 9.0
                                  << true;
    QTest::newRow("band 2 gold is at the bottom")
        << "Option12" << 2 << Colour::Or << "Or" << false << none << false;
    QTest::newRow("band 3 violet is 7")
        << "Option30" << 3 << Colour::Violet << "Violet" << true << 7.0 << true;
    QTest::newRow("band 4 brown is 1")
        << "Option35" << 4 << Colour::Brun << "Brun" << true << 1.0 << true;
    QTest::newRow("band 4 gold is -1")
        << "Option44" << 4 << Colour::Or << "Or" << true << -1.0 << true;
    QTest::newRow("band 5 red has no number, enabled")
        << "Option47" << 5 << Colour::Rouge << "Rouge" << false << none << true;
    QTest::newRow("band 5 gold enabled")
        << "Option55" << 5 << Colour::Or << "Or" << false << none << true;
    QTest::newRow("band 5 green disabled")
        << "Option50" << 5 << Colour::Vert << "Vert" << false << none << false;
    QTest::newRow("band 6 black spelt Noire, disabled")
        << "Option58" << 6 << Colour::Noir << "Noire" << false << none << false;
    QTest::newRow("band 6 yellow enabled")
        << "Option62" << 6 << Colour::Jaune << "Jaune" << false << none << true;
    QTest::newRow("band 6 gold disabled")
        << "Option68" << 6 << Colour::Or << "Or" << false << none << false;
}

void TestColourOptions::optionByName()
{
    QFETCH(QString, name);
    QFETCH(int, band);
    QFETCH(Colour, colour);
    QFETCH(QString, caption);
    QFETCH(bool, hasNumber);
    QFETCH(double, number);
    QFETCH(bool, enabled);

    QCOMPARE(QLatin1String(kirvalo::bandOptions(band)[std::size_t(colour)].row().name), name);
    const std::optional<double> given = kirvalo::colourNumber(band, colour);
    QCOMPARE(given.has_value(), hasNumber);
    if (hasNumber)
        QCOMPARE(*given, number);
    QCOMPARE(m_window.option(name).text(), caption);
    QCOMPARE(m_window.option(name).isEnabled(), enabled);
}

void TestColourOptions::bandsInOnScreenOrder_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("disabled");

    const QStringList colours { "Noir", "Brun", "Rouge", "Orange", "Jaune", "Vert", "Bleu",
        "Violet", "Gris", "Blanc", "Or" };

    QTest::newRow("band 1, hundreds digit")
        << 1 << "Frame1" << colours << QStringList { "Option11" };
    QTest::newRow("band 2, tens digit, numbered bottom up")
        << 2 << "Frame2" << colours << QStringList { "Option12" };
    QTest::newRow("band 3, units digit") << 3 << "Frame3" << colours << QStringList { "Option33" };
    QTest::newRow("band 4, power of ten") << 4 << "Frame4" << colours << QStringList {};
    QTest::newRow("band 5, tolerance")
        << 5 << "Frame5" << colours
        << QStringList { "Option45", "Option48", "Option49", "Option50", "Option51", "Option52",
               "Option53", "Option54" };
    QTest::newRow("band 6, temperature coefficient, black spelt Noire")
        << 6 << "Frame8"
        << QStringList { "Noire", "Brun", "Rouge", "Orange", "Jaune", "Vert", "Bleu", "Violet",
               "Gris", "Blanc", "Or" }
        << QStringList { "Option58", "Option63", "Option64", "Option65", "Option66", "Option67",
               "Option68" };
}

// The band's options, as windowtest::bandOptions lists them top to bottom, are
// its eleven colours in order, in its frame, each below the one before.
void TestColourOptions::bandsInOnScreenOrder()
{
    QFETCH(int, band);
    QFETCH(QString, frame);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, disabled);

    const QStringList names = windowtest::bandOptions(band);
    QCOMPARE(names.size(), 11);
    QStringList actualCaptions, actualDisabled;
    int previousTop = -1;
    for (int index = 0; index < names.size(); ++index) {
        QCOMPARE(
            QLatin1String(kirvalo::bandOptions(band)[std::size_t(index)].row().name), names[index]);
        QRadioButton &button = m_window.option(names[index]);
        QCOMPARE(button.parentWidget()->objectName(), frame);
        QVERIFY2(button.y() > previousTop, qPrintable(names[index]));
        previousTop = button.y();
        actualCaptions << button.text();
        if (!button.isEnabled())
            actualDisabled << names[index];
    }
    QCOMPARE(actualCaptions, captions);
    QCOMPARE(actualDisabled, disabled);
}

void TestColourOptions::everyOptionNameOnce()
{
    QStringList names;
    int withNumber = 0;
    for (int band = 1; band <= kirvalo::colourBandCount; ++band) {
        for (int row = 0; row < kirvalo::coloursPerBand; ++row) {
            names << QLatin1String(kirvalo::bandOptions(band)[std::size_t(row)].row().name);
            if (kirvalo::colourNumber(band, Colour(row)))
                ++withNumber;
        }
    }
    QStringList expected;
    for (int n = 1; n <= 68; ++n)
        if (n != 56 && n != 57)
            expected << QStringLiteral("Option%1").arg(n);
    names.sort();
    expected.sort();
    QCOMPARE(names, expected);
    QCOMPARE(withNumber, 41);
    QCOMPARE(m_window.form().findChildren<QRadioButton *>().size(), 66 + 3);
}

QTEST_MAIN(TestColourOptions)
#include "tst_colour_options.moc"
