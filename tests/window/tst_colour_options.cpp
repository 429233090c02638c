// The colour options as the window builds them: which band and colour each
// option is, the caption it shows and whether it starts enabled. Everything
// expected is typed here or in tests/support; the number each colour gives in
// each band is checked by tests/logic/tst_colour_code.
#include "logic/colour_code.h"
#include "tests/support/test_window.h"
#include "window/groups.h"

using kirvalo::Colour;

Q_DECLARE_METATYPE(kirvalo::Colour)

class TestColourOptions : public windowtest::WindowTestCase
{
    Q_OBJECT

public:
    // The options as built from the layout, before start-up changes any state.
    TestColourOptions()
        : WindowTestCase(windowtest::TestWindow::Start::Built)
    {
    }

private slots:
    void bandsInOnScreenOrder_data();
    void bandsInOnScreenOrder();
    void everyOptionNameOnce();
};

void TestColourOptions::bandsInOnScreenOrder_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QStringList>("disabled");

    QTest::newRow("band 1, hundreds digit") << 1 << "Frame1" << QStringList { "Option11" };
    QTest::newRow("band 2, tens digit, numbered bottom up")
        << 2 << "Frame2" << QStringList { "Option12" };
    QTest::newRow("band 3, units digit") << 3 << "Frame3" << QStringList { "Option33" };
    QTest::newRow("band 4, power of ten") << 4 << "Frame4" << QStringList {};
    QTest::newRow("band 5, tolerance")
        << 5 << "Frame5"
        << QStringList { "Option45", "Option48", "Option49", "Option50", "Option51", "Option52",
               "Option53", "Option54" };
    QTest::newRow("band 6, temperature coefficient")
        << 6 << "Frame8"
        << QStringList { "Option58", "Option63", "Option64", "Option65", "Option66", "Option67",
               "Option68" };
}

// The band's options, as windowtest::bandOptions lists them top to bottom, are
// its eleven colours in order, in its frame, each below the one before, with
// the captions windowtest::colourCaptions gives.
void TestColourOptions::bandsInOnScreenOrder()
{
    QFETCH(int, band);
    QFETCH(QString, frame);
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
    QCOMPARE(actualCaptions, windowtest::colourCaptions(band));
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
