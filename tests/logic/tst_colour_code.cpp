#include "logic/colour_code.h"
#include "logic_test_support.h"

#include <QHash>
#include <QTest>
#include <limits>
#include <string>

using kirvalo::ColourOption;
using kirvalo::ResistorReading;

namespace {

QString qstr(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string stdstr(const QString &text)
{
    return text.toStdString();
}

// "0 1 2 - -1" -> the numbers of a band's options, "-" for an option without one.
QStringList numbersOf(const std::span<const ColourOption> options)
{
    QStringList numbers;
    for (const ColourOption &option : options)
        numbers << (option.number ? QString::number(*option.number) : QStringLiteral("-"));
    return numbers;
}

} // namespace

class TestColourCode : public QObject
{
    Q_OBJECT

private slots:
    void optionByName_data();
    void optionByName();
    void bandsInOnScreenOrder_data();
    void bandsInOnScreenOrder();
    void everyOptionNameOnce();
    void unknownNames_data();
    void unknownNames();
    void bandFields();
    void applyColourWritesOnlyItsBandsField_data();
    void applyColourWritesOnlyItsBandsField();
};

void TestColourCode::optionByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("hasNumber");
    QTest::addColumn<double>("number");
    QTest::addColumn<bool>("enabled");

    const double none = 0;
    QTest::newRow("band 1 black is 0") << "Option1" << 1 << "Noir" << true << 0.0 << true;
    QTest::newRow("band 1 white is 9") << "Option10" << 1 << "Blanc" << true << 9.0 << true;
    QTest::newRow("band 1 gold has no number, disabled")
        << "Option11" << 1 << "Or" << false << none << false;
    QTest::newRow("band 2 black is at the top") << "Option22" << 2 << "Noir" << true << 0.0 << true;
    QTest::newRow("band 2 white") << "Option13" << 2 << "Blanc" << true << 9.0 << true;
    QTest::newRow("band 2 gold is at the bottom")
        << "Option12" << 2 << "Or" << false << none << false;
    QTest::newRow("band 3 violet is 7") << "Option30" << 3 << "Violet" << true << 7.0 << true;
    QTest::newRow("band 4 brown is 1") << "Option35" << 4 << "Brun" << true << 1.0 << true;
    QTest::newRow("band 4 gold is -1") << "Option44" << 4 << "Or" << true << -1.0 << true;
    QTest::newRow("band 5 red has no number, enabled")
        << "Option47" << 5 << "Rouge" << false << none << true;
    QTest::newRow("band 5 gold enabled") << "Option55" << 5 << "Or" << false << none << true;
    QTest::newRow("band 5 green disabled") << "Option50" << 5 << "Vert" << false << none << false;
    QTest::newRow("band 6 black spelt Noire, disabled")
        << "Option58" << 6 << "Noire" << false << none << false;
    QTest::newRow("band 6 yellow enabled") << "Option62" << 6 << "Jaune" << false << none << true;
    QTest::newRow("band 6 gold disabled") << "Option68" << 6 << "Or" << false << none << false;
}

void TestColourCode::optionByName()
{
    QFETCH(QString, name);
    QFETCH(int, band);
    QFETCH(QString, caption);
    QFETCH(bool, hasNumber);
    QFETCH(double, number);
    QFETCH(bool, enabled);

    const ColourOption *option = kirvalo::findColourOption(stdstr(name));
    QVERIFY(option);
    QCOMPARE(qstr(option->optionName), name);
    QCOMPARE(option->band, band);
    QCOMPARE(qstr(option->caption), caption);
    QCOMPARE(option->number.has_value(), hasNumber);
    if (hasNumber)
        COMPARE_EXACT(*option->number, number);
    QCOMPARE(option->enabled, enabled);
}

void TestColourCode::bandsInOnScreenOrder_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QStringList>("disabled");

    const QStringList colours { "Noir", "Brun", "Rouge", "Orange", "Jaune", "Vert", "Bleu",
        "Violet", "Gris", "Blanc", "Or" };
    const QStringList digits { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-" };
    const QStringList nothing { "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-" };

    QTest::newRow("band 1, hundreds digit")
        << 1
        << QStringList { "Option1", "Option2", "Option3", "Option4", "Option5", "Option6",
               "Option7", "Option8", "Option9", "Option10", "Option11" }
        << colours << digits << QStringList { "Option11" };
    QTest::newRow("band 2, tens digit, numbered bottom up")
        << 2
        << QStringList { "Option22", "Option21", "Option20", "Option19", "Option18", "Option17",
               "Option16", "Option15", "Option14", "Option13", "Option12" }
        << colours << digits << QStringList { "Option12" };
    QTest::newRow("band 3, units digit")
        << 3
        << QStringList { "Option23", "Option24", "Option25", "Option26", "Option27", "Option28",
               "Option29", "Option30", "Option31", "Option32", "Option33" }
        << colours << digits << QStringList { "Option33" };
    QTest::newRow("band 4, power of ten, gold -1")
        << 4
        << QStringList { "Option34", "Option35", "Option36", "Option37", "Option38", "Option39",
               "Option40", "Option41", "Option42", "Option43", "Option44" }
        << colours << QStringList { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-1" }
        << QStringList {};
    QTest::newRow("band 5, tolerance, no numbers")
        << 5
        << QStringList { "Option45", "Option46", "Option47", "Option48", "Option49", "Option50",
               "Option51", "Option52", "Option53", "Option54", "Option55" }
        << colours << nothing
        << QStringList { "Option45", "Option48", "Option49", "Option50", "Option51", "Option52",
               "Option53", "Option54" };
    QTest::newRow("band 6, temperature coefficient, black spelt Noire")
        << 6
        << QStringList { "Option58", "Option59", "Option60", "Option61", "Option62", "Option63",
               "Option64", "Option65", "Option66", "Option67", "Option68" }
        << QStringList { "Noire", "Brun", "Rouge", "Orange", "Jaune", "Vert", "Bleu", "Violet",
               "Gris", "Blanc", "Or" }
        << nothing
        << QStringList { "Option58", "Option63", "Option64", "Option65", "Option66", "Option67",
               "Option68" };
}

void TestColourCode::bandsInOnScreenOrder()
{
    QFETCH(int, band);
    QFETCH(QStringList, names);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, disabled);

    // The whole table is stored band by band, so the band's rows are one run of eleven.
    const auto all = kirvalo::colourOptions();
    const auto options = kirvalo::colourOptionsOfBand(band);
    QCOMPARE(options.size(), std::size_t { 11 });
    QCOMPARE(options.data(), all.data() + (band - 1) * 11);

    QStringList actualNames, actualCaptions, actualDisabled;
    for (const ColourOption &option : options) {
        QCOMPARE(option.band, band);
        actualNames << qstr(option.optionName);
        actualCaptions << qstr(option.caption);
        if (!option.enabled)
            actualDisabled << qstr(option.optionName);
    }
    QCOMPARE(actualNames, names);
    QCOMPARE(actualCaptions, captions);
    QCOMPARE(numbersOf(options), numbers);
    QCOMPARE(actualDisabled, disabled);
}

void TestColourCode::everyOptionNameOnce()
{
    const auto all = kirvalo::colourOptions();
    QCOMPARE(all.size(), std::size_t { 66 });

    QHash<QString, int> rowsPerName;
    int withNumber = 0;
    for (const ColourOption &option : all) {
        ++rowsPerName[qstr(option.optionName)];
        if (option.number)
            ++withNumber;
    }
    QCOMPARE(withNumber, 41);

    for (int n = 1; n <= 68; ++n) {
        if (n == 56 || n == 57)
            continue;
        const QString name = QStringLiteral("Option%1").arg(n);
        QVERIFY2(rowsPerName.value(name) == 1, qPrintable(name));
    }
    QCOMPARE(rowsPerName.size(), 66);
}

void TestColourCode::unknownNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Option56 does not exist") << "Option56";
    QTest::newRow("Option57 does not exist") << "Option57";
    QTest::newRow("Option0 does not exist") << "Option0";
    QTest::newRow("Option69 does not exist") << "Option69";
    QTest::newRow("lower case") << "option1";
    QTest::newRow("with a space") << "Option 1";
    QTest::newRow("a caption is not a name") << "Noir";
    QTest::newRow("empty") << "";
}

void TestColourCode::unknownNames()
{
    QFETCH(QString, name);
    QCOMPARE(kirvalo::findColourOption(stdstr(name)), nullptr);
}

void TestColourCode::bandFields()
{
    QVERIFY(kirvalo::bandField(1) == &ResistorReading::Band1Digit);
    QVERIFY(kirvalo::bandField(2) == &ResistorReading::Band2Digit);
    QVERIFY(kirvalo::bandField(3) == &ResistorReading::Band3Digit);
    QVERIFY(kirvalo::bandField(4) == &ResistorReading::MultiplierExponent);
    QVERIFY(kirvalo::bandField(5) == nullptr);
    QVERIFY(kirvalo::bandField(6) == nullptr);
    QVERIFY(kirvalo::bandField(0) == nullptr);
    QVERIFY(kirvalo::bandField(7) == nullptr);
    QVERIFY(kirvalo::colourOptionsOfBand(0).empty());
    QVERIFY(kirvalo::colourOptionsOfBand(7).empty());
}

void TestColourCode::applyColourWritesOnlyItsBandsField_data()
{
    // field: 0..6 in declaration order, -1 when nothing may change.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("stored");

    QTest::newRow("band 1 white -> hundreds digit 9") << "Option10" << true << 0 << 9.0;
    QTest::newRow("band 1 black -> hundreds digit 0") << "Option1" << true << 0 << 0.0;
    QTest::newRow("band 2 white -> tens digit 9") << "Option13" << true << 1 << 9.0;
    QTest::newRow("band 3 black -> units digit 0") << "Option23" << true << 2 << 0.0;
    QTest::newRow("band 4 brown -> exponent 1") << "Option35" << true << 4 << 1.0;
    QTest::newRow("band 4 gold -> exponent -1") << "Option44" << true << 4 << -1.0;
    QTest::newRow("band 1 gold stores nothing") << "Option11" << false << -1 << 0.0;
    QTest::newRow("band 5 brown stores nothing") << "Option46" << false << -1 << 0.0;
    QTest::newRow("band 6 red stores nothing") << "Option60" << false << -1 << 0.0;
}

void TestColourCode::applyColourWritesOnlyItsBandsField()
{
    QFETCH(QString, name);
    QFETCH(bool, applied);
    QFETCH(int, field);
    QFETCH(double, stored);

    const ColourOption *option = kirvalo::findColourOption(stdstr(name));
    QVERIFY(option);

    // Every field starts at a value no colour stores.
    const double untouched = 0.5;
    ResistorReading reading { untouched, untouched, untouched, untouched, untouched, untouched,
        untouched };
    QCOMPARE(kirvalo::applyColour(reading, *option), applied);

    const double fields[] = { reading.Band1Digit, reading.Band2Digit, reading.Band3Digit,
        reading.ValueOhm, reading.MultiplierExponent, reading.ValueKiloOhm, reading.ValueMegaOhm };
    const char *const fieldNames[] = { "Band1Digit", "Band2Digit", "Band3Digit", "ValueOhm",
        "MultiplierExponent", "ValueKiloOhm", "ValueMegaOhm" };
    for (int i = 0; i < 7; ++i) {
        const double expected = i == field ? stored : untouched;
        QVERIFY2(logic_test::sameDouble(fields[i], expected),
            QByteArray(fieldNames[i] + QByteArray(" is ") + logic_test::exactly(fields[i]))
                .constData());
    }
}

QTEST_GUILESS_MAIN(TestColourCode)
#include "tst_colour_code.moc"
