// Whatever the user types or pastes into a text box - right-to-left scripts,
// combining marks, control characters, pasted line breaks, a hundred thousand
// characters of it - changes that box's text and nothing else: no number
// behind the window moves, no other box changes, and a later calculation
// gives what it gives without the typing. The boxes have no length limit.
//
// The text is drawn at random from the pieces below, from a fixed start value
// (KIRVALO_RANDOM_START overrides it).
#include "tests/support/random_start.h"
#include "tests/support/test_window.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <random>

namespace {

constexpr quint32 defaultRandomStart = 4242;
constexpr qsizetype pastedCharacters = 100000;
constexpr qsizetype pasteChunk = 10000;
constexpr int keyPresses = 3000;
// Every so many key presses the user selects all and deletes it, so that the
// box stays short while the keys come one by one.
constexpr int keyPressesBeforeErasing = 50;

// Pieces of text that have broken text boxes elsewhere.
const QStringList badPieces {
    // Arabic and Hebrew, with their vowel marks, and Arabic-Indic digits.
    QStringLiteral("مرحبا بالعالم"),
    QStringLiteral("بِسْمِ ٱللَّٰهِ"),
    QStringLiteral("٠١٢٣٤٥٦٧٨٩"),
    QStringLiteral("۴۷۰"),
    QStringLiteral("שָׁלוֹם עוֹלָם"),
    QStringLiteral("אבג 123 דהו"),
    // Combining marks piled on one letter, and a lone combining mark.
    QStringLiteral("e\u0301\u0302\u0303\u0304\u0305\u0306\u0307\u0308\u0309\u030a\u030b"),
    QStringLiteral("\u0338"),
    QStringLiteral("Z\u0351\u036b\u0343\u036a\u0302\u036b\u033d\u034f\u0334\u0319\u0324"),
    // Direction marks, overrides and isolates, zero-width characters.
    QStringLiteral("\u202e4,7\u202c"),
    QStringLiteral("\u202b\u200f\u200e\u2066\u2067\u2068\u2069"),
    QStringLiteral("\u200b\u200c\u200d\ufeff"),
    // Outside the basic plane: emoji, a ZWJ family, a flag, a musical symbol.
    QStringLiteral("\U0001F600\U0001F9EA"),
    QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"),
    QStringLiteral("\U0001F1EB\U0001F1F7"),
    QStringLiteral("\U0001D11E"),
    // Text that looks like a number.
    QStringLiteral("1e308"),
    QStringLiteral("-0"),
    QStringLiteral("NaN"),
    QStringLiteral("999999999999999999999999"),
    QStringLiteral("4,7"),
    // Private use and noncharacters.
    QStringLiteral("\ue000\uf8ff\ufffd\ufffe\uffff"),
};

// Control characters and line breaks.
const QStringList controlPieces {
    QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r"), QStringLiteral("\t"),
    QStringLiteral("\u2028"), QStringLiteral("\u2029"), QStringLiteral("\u0085"),
    QStringLiteral("\u001b"), QStringLiteral("\u0007"), QStringLiteral("\u007f"),
    QStringLiteral("\u009b"), QString(QChar(0)),
    QString(QChar(0xd800)), // a high surrogate with nothing after it
    QString(QChar(0xdc00)), // a low surrogate with nothing before it
};

// Latin-1 characters QTest::keyClicks has a key for, with Backspace, Tab,
// Return and Escape among them.
const QString keyClickAlphabet = QStringLiteral("abcXYZ0123456789,.-+ ÉÀÇ°µ\b\t\r\x1b");

// One key press and release carrying a text, as a keyboard layout for that
// script sends it.
void typeText(QWidget *widget, const QString &text)
{
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text, Qt::NoModifier);
}

// A text committed by an input method, the way most right-to-left and
// combining text arrives.
void commitText(QWidget *widget, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(widget, &event);
}

void paste(QLineEdit *box, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

QString randomPaste(std::mt19937 &random, qsizetype size)
{
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<qsizetype> bad(0, badPieces.size() - 1);
    std::uniform_int_distribution<qsizetype> control(0, controlPieces.size() - 1);
    QString text;
    text.reserve(size + 32);
    while (text.size() < size)
        text += kind(random) < 7 ? badPieces[bad(random)] : controlPieces[control(random)];
    text.truncate(size);
    return text;
}

} // namespace

// The window is started and given four colours before each test: Jaune,
// Violet, Noir, Rouge, that is 47 000 ohm.
class TestBadInput : public windowtest::WindowTestCase
{
    Q_OBJECT

private slots:
    void typedKeysChangeOnlyTheirBox_data();
    void typedKeysChangeOnlyTheirBox();
    void pastedTextChangesOnlyItsBox_data();
    void pastedTextChangesOnlyItsBox();

private:
    void initWindow() override;
    static void addBoxRows();
    void checkOnlyTheBoxChanged(const QString &box);
    void checkLaterCalculation(const QString &box);

    // The numbers and texts once the colours were given, before any typing.
    QStringList m_fieldsBeforeInput;
    QStringList m_textsBeforeInput;
};

void TestBadInput::initWindow()
{
    m_window.pick({ "Option5", "Option15", "Option23", "Option36" });
    m_fieldsBeforeInput = m_window.fields();
    m_textsBeforeInput = m_window.texts();
}

void TestBadInput::addBoxRows()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("band 1 echo") << QStringLiteral("Text1");
    QTest::newRow("band 2 echo") << QStringLiteral("Text2");
    QTest::newRow("band 3 echo") << QStringLiteral("Text3");
    QTest::newRow("band 4 echo") << QStringLiteral("Text6");
    QTest::newRow("ohm") << QStringLiteral("Text4");
    QTest::newRow("kilo-ohm") << QStringLiteral("Text5");
    QTest::newRow("mega-ohm") << QStringLiteral("Text9");
}

// The numbers and every other box are as the colours left them, and no
// message box has opened.
void TestBadInput::checkOnlyTheBoxChanged(const QString &box)
{
    QCOMPARE(m_window.fields(), m_fieldsBeforeInput);
    QStringList expected = m_textsBeforeInput;
    expected[windowtest::textBoxNames().indexOf(box)] = box + u'=' + m_window.text(box);
    QCOMPARE(m_window.texts(), expected);
    QVERIFY(m_boxes.boxes().isEmpty());
}

// The calculation reads the numbers, never the boxes: it gives the numbers of
// the four colours, and writes its own texts over whatever the result boxes
// hold.
void TestBadInput::checkLaterCalculation(const QString &box)
{
    m_window.press(QStringLiteral("Command1"));
    QCOMPARE(m_window.fields(), windowtest::readingFields({ 4, 7, 0, 47000, 2, 47, 0.047 }));
    QCOMPARE(m_window.text(QStringLiteral("Text4")), QStringLiteral("47000"));
    QCOMPARE(m_window.text(QStringLiteral("Text5")), QStringLiteral("47"));
    QCOMPARE(m_window.text(QStringLiteral("Text9")), QStringLiteral("0,047"));
    QVERIFY(m_boxes.boxes().isEmpty());

    // An echo box is written again by the next colour of its band.
    const std::pair<const char *, std::pair<const char *, const char *>> nextColour[]
        = { { "Text1", { "Option2", "1" } }, { "Text2", { "Option20", "2" } },
              { "Text3", { "Option26", "3" } }, { "Text6", { "Option44", "-1" } } };
    for (const auto &[echo, colour] : nextColour) {
        if (box == QLatin1String(echo)) {
            m_window.click(QLatin1String(colour.first));
            QCOMPARE(m_window.text(box), QLatin1String(colour.second));
        }
    }
}

void TestBadInput::typedKeysChangeOnlyTheirBox_data()
{
    addBoxRows();
}

void TestBadInput::typedKeysChangeOnlyTheirBox()
{
    QFETCH(QString, box);
    std::mt19937 random(randomStart(defaultRandomStart));
    QLineEdit *edit = &m_window.textBox(box);

    QTest::mouseClick(edit, Qt::LeftButton);
    std::uniform_int_distribution<int> how(0, 2);
    const QStringList pieces = badPieces + controlPieces;
    std::uniform_int_distribution<qsizetype> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<qsizetype> key(0, keyClickAlphabet.size() - 1);
    for (int n = 0; n < keyPresses; ++n) {
        switch (how(random)) {
        case 0:
            QTest::keyClicks(edit, keyClickAlphabet.mid(key(random), 1));
            break;
        case 1:
            typeText(edit, pieces[piece(random)]);
            break;
        case 2:
            commitText(edit, pieces[piece(random)]);
            break;
        }
        if (n % keyPressesBeforeErasing == keyPressesBeforeErasing - 1) {
            QCoreApplication::processEvents();
            QVERIFY(!edit->text().isEmpty());
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Backspace);
            QCOMPARE(edit->text(), QString());
        }
    }
    checkOnlyTheBoxChanged(box);
    if (QTest::currentTestFailed())
        return;
    checkLaterCalculation(box);
}

void TestBadInput::pastedTextChangesOnlyItsBox_data()
{
    addBoxRows();
}

void TestBadInput::pastedTextChangesOnlyItsBox()
{
    QFETCH(QString, box);
    std::mt19937 random(randomStart(defaultRandomStart));
    QLineEdit *edit = &m_window.textBox(box);
    QVERIFY(edit->maxLength() >= pastedCharacters);

    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_End);
    QString expected = edit->text();
    for (qsizetype pasted = 0; pasted < pastedCharacters; pasted += pasteChunk) {
        const QString chunk = randomPaste(random, pasteChunk);
        paste(edit, chunk);
        expected += chunk;
        QCoreApplication::processEvents();
    }
    QCOMPARE(edit->text().size(), expected.size());
    QVERIFY(edit->text() == expected);
    checkOnlyTheBoxChanged(box);
    if (QTest::currentTestFailed())
        return;
    checkLaterCalculation(box);
}

QTEST_MAIN(TestBadInput)
#include "tst_bad_input.moc"
