// Picking colours with the mouse, end to end: each colour of bands 1 to 4
// stores its number and shows it in the band's echo box; "Calculez la valeur"
// then shows the value in ohm, kilo-ohm and mega-ohm.
#include "tests/support/test_window.h"

using namespace windowtest;

using Field = double kirvalo::ResistorReading::*;
// Field points at one double member of the reading; as a metatype, a data row can carry which
// field a band writes.
Q_DECLARE_METATYPE(Field)

class TestColourSelection : public WindowTestCase
{
    Q_OBJECT

private slots:
    void aColourStoresItsNumberAndShowsIt_data()
    {
        QTest::addColumn<QString>("before"); // a first pick in the same band
        QTest::addColumn<QString>("option");
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("echoBox");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("shown");

        // Each of bands 1 to 4 with the reading field it writes and the box that echoes it; band 4
        // writes the exponent and echoes it in Text6.
        struct Band
        {
            int band;
            Field field;
            const char *echoBox;
        };
        const Band bands[] = {
            { 1, &kirvalo::ResistorReading::Band1Digit, "Text1" },
            { 2, &kirvalo::ResistorReading::Band2Digit, "Text2" },
            { 3, &kirvalo::ResistorReading::Band3Digit, "Text3" },
            { 4, &kirvalo::ResistorReading::MultiplierExponent, "Text6" },
        };
        // Noir 0, Brun 1, ... Blanc 9, top to bottom.
        const char *const digits[] = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9" };
        for (const Band &band : bands) {
            const QStringList options = bandOptions(band.band);
            // There are ten rows per band for numbers 0 to 9; the first pick is the band's row 5,
            // or row 1 when row 5 is under test, so it is never the option being tested.
            for (int row = 0; row < 10; ++row)
                QTest::addRow("band %d %s (%s)", band.band, qPrintable(colourNames().at(row)),
                    qPrintable(options.at(row)))
                    << options.at(row == 5 ? 1 : 5) << options.at(row) << band.field << band.echoBox
                    << double(row) << digits[row];
        }
        // Band 4's Or gives exponent -1; Option43, which gives 9 on band 4, is picked first so
        // that the field changes.
        QTest::newRow("band 4 Or (Option44)")
            << "Option43"
            << "Option44" << Field(&kirvalo::ResistorReading::MultiplierExponent) << "Text6" << -1.0
            << "-1";
    }
    void aColourStoresItsNumberAndShowsIt()
    {
        QFETCH(QString, before);
        QFETCH(QString, option);
        QFETCH(Field, field);
        QFETCH(QString, echoBox);
        QFETCH(double, number);
        QFETCH(QString, shown);
        m_window.click(before); // so that every number, 0 too, is a change
        // If the first pick already left the field at the expected number, the checks below would
        // prove nothing.
        QVERIFY(m_window.reading().*field != number);

        m_window.click(option);

        QVERIFY(m_window.option(option).isChecked());
        QVERIFY(!m_window.option(before).isChecked());
        QCOMPARE(m_window.reading().*field, number);
        QCOMPARE(m_window.text(echoBox), shown);
        // A colour pick alone leaves the three result boxes empty and ValueOhm at 0; only Command1
        // calculates.
        for (const char *result : { "Text4", "Text5", "Text9" })
            QCOMPARE(m_window.text(QString::fromLatin1(result)), QString());
        QCOMPARE(m_window.reading().ValueOhm, 0.0);
        QVERIFY(m_boxes.boxes().isEmpty());
    }

    void eachBandKeepsItsOwnNumber()
    {
        m_window.pick({ "Option4", "Option19", "Option31", "Option41" });

        // The picks give 3, 3 and 8 and exponent 7; ValueOhm stays 0 because nothing has been
        // calculated.
        QCOMPARE(m_window.fields(),
            QStringList({ "Band1Digit=3", "Band2Digit=3", "Band3Digit=8", "ValueOhm=0",
                "MultiplierExponent=7", "ValueKiloOhm=0", "ValueMegaOhm=0" }));
        QCOMPARE(m_window.texts(),
            QStringList(
                { "Text1=3", "Text2=3", "Text3=8", "Text4=", "Text5=", "Text6=7", "Text9=" }));
    }

    void calculatingShowsTheValue_data()
    {
        QTest::addColumn<QStringList>("colours");
        QTest::addColumn<double>("ohm");
        QTest::addColumn<QString>("ohmText");
        QTest::addColumn<QString>("kiloOhmText");
        QTest::addColumn<QString>("megaOhmText");
        // With 1, 0, 0 and 10^2: 100 x 100 = 10000 ohm, 10 kilo-ohm, 0,01 mega-ohm.
        QTest::newRow("Brun Noir Noir Rouge")
            << QStringList { "Option2", "Option22", "Option23", "Option36" } << 10000.0 << "10000"
            << "10"
            << "0,01";
        // With 0, 4, 7 and Or's -1: 47 x 0.1 = 4,7 ohm, and the smaller units are written without
        // an exponent.
        QTest::newRow("Noir Jaune Violet Or")
            << QStringList { "Option1", "Option18", "Option30", "Option44" } << 4.7 << "4,7"
            << "0,0047"
            << "0,0000047";
        // 999 x 10^9 = 999000000000 ohm, written out in full digits in every unit.
        QTest::newRow("Blanc Blanc Blanc Blanc")
            << QStringList { "Option10", "Option13", "Option32", "Option43" } << 999e9
            << "999000000000"
            << "999000000"
            << "999000";
        // With 0, 0, 1 and -1: 1 x 0.1 = 0,1 ohm.
        QTest::newRow("Noir Noir Brun Or")
            << QStringList { "Option1", "Option22", "Option24", "Option44" } << 0.1 << "0,1"
            << "0,0001"
            << "0,0000001";
    }
    void calculatingShowsTheValue()
    {
        QFETCH(QStringList, colours);
        QFETCH(double, ohm);
        QFETCH(QString, ohmText);
        QFETCH(QString, kiloOhmText);
        QFETCH(QString, megaOhmText);
        m_window.pick(colours);

        m_window.press("Command1");

        QCOMPARE(m_window.text("Text4"), ohmText);
        QCOMPARE(m_window.text("Text5"), kiloOhmText);
        QCOMPARE(m_window.text("Text9"), megaOhmText);
        // QCOMPARE compares doubles fuzzily, so ohm / 1000 need not match the stored value bit for
        // bit.
        QCOMPARE(m_window.reading().ValueOhm, ohm);
        QCOMPARE(m_window.reading().ValueKiloOhm, ohm / 1000);
        QCOMPARE(m_window.reading().ValueMegaOhm, ohm / 1000 / 1000);
        QVERIFY(m_boxes.boxes().isEmpty());
    }

    void pickingNeverTouchesTheResultBoxes()
    {
        m_window.pick({ "Option2", "Option22", "Option23", "Option36" });
        m_window.press("Command1");
        QCOMPARE(m_window.text("Text4"), QStringLiteral("10000"));

        // These five picks change every band, two of them on band 4 (Option44, then Option40);
        // none of this may touch the earlier results.
        m_window.pick({ "Option9", "Option15", "Option29", "Option44", "Option40" });

        QCOMPARE(m_window.text("Text4"), QStringLiteral("10000"));
        QCOMPARE(m_window.text("Text5"), QStringLiteral("10"));
        QCOMPARE(m_window.text("Text9"), QStringLiteral("0,01"));
        QCOMPARE(m_window.reading().ValueOhm, 10000.0);
        QCOMPARE(m_window.reading().ValueKiloOhm, 10.0);
        QCOMPARE(m_window.reading().ValueMegaOhm, 0.01);
        // Band 1 now shows Option9's 8, and band 4 shows Option40's 6, the later of its two picks.
        QCOMPARE(m_window.text("Text1"), QStringLiteral("8"));
        QCOMPARE(m_window.text("Text6"), QStringLiteral("6"));
    }

    void typedTextIsNeverRead()
    {
        m_window.pick({ "Option2", "Option22", "Option23", "Option36" });
        for (const QString &name : textBoxNames()) {
            QLineEdit &box = m_window.textBox(name);
            box.setFocus();
            // Ctrl+A selects the box's text, so typing 7 replaces it; the fields below show that
            // no typed 7 reached the reading.
            QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(&box, QStringLiteral("7"));
            QCOMPARE(box.text(), QStringLiteral("7"));
        }
        QCOMPARE(m_window.fields(),
            QStringList({ "Band1Digit=1", "Band2Digit=0", "Band3Digit=0", "ValueOhm=0",
                "MultiplierExponent=2", "ValueKiloOhm=0", "ValueMegaOhm=0" }));

        // The calculation uses the picked 1, 0, 0 and 10^2, not the typed 7s.
        m_window.press("Command1");

        QCOMPARE(m_window.text("Text4"), QStringLiteral("10000"));
        QCOMPARE(m_window.reading().ValueOhm, 10000.0);
    }

    void typedTextDoesNotMakeAValue()
    {
        // No colour is picked, so the reading stays zero and the typed 5s cannot make a value.
        for (const char *name : { "Text1", "Text2", "Text3", "Text6" }) {
            QLineEdit &box = m_window.textBox(QString::fromLatin1(name));
            box.setFocus();
            QTest::keyClicks(&box, QStringLiteral("5"));
        }

        m_window.press("Command1");

        // Exactly one box is shown: the zero-value refusal, read and closed by the reader.
        QCOMPARE(m_boxes.boxes().size(), 1);
        QCOMPARE(m_boxes.boxes().first().text, zeroValueText());
        QCOMPARE(m_window.reading().ValueOhm, 0.0);
    }
};

QTEST_MAIN(TestColourSelection)
#include "tst_colour_selection.moc"
