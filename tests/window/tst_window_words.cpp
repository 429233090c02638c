// Every word the window shows is listed by Qt's own tool for translators:
// lupdate reads the program's sources and lists the texts marked with tr() or
// QT_TRANSLATE_NOOP. A caption, an accessible name, a box or a message that
// is shown without its mark fails here, naming the text.
#include "tests/support/test_window.h"
#include "window/program_info.h"
#include "window/runtime_error.h"
#include "window/texts.h"

#include <QAbstractButton>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <limits>

using namespace windowtest;

namespace {

// The source texts lupdate lists for the program's sources; none, with a
// warning, when lupdate could not be run.
QStringList listedTexts()
{
    const QString lupdate = QStringLiteral(KIRVALO_LUPDATE);
    if (!QFileInfo(lupdate).isExecutable()) {
        qWarning("lupdate was not found (%s); scripts/install-packages.sh installs it",
            qPrintable(lupdate));
        return {};
    }
    QTemporaryDir directory;
    const QString catalogue = directory.filePath(QStringLiteral("words.ts"));
    const QString source = QStringLiteral(KIRVALO_SOURCE_DIR);
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(lupdate,
        { QStringLiteral("-silent"), QStringLiteral("-source-language"), QStringLiteral("fr"),
            QStringLiteral("-I"), source, source + QStringLiteral("/app"),
            source + QStringLiteral("/logic"), source + QStringLiteral("/window"),
            QStringLiteral("-ts"), catalogue });
    QFile file(catalogue);
    if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit
        || run.exitCode() != 0 || !file.open(QIODevice::ReadOnly)) {
        qWarning("lupdate failed");
        return {};
    }
    QStringList texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"source")
            texts << xml.readElementText();
    }
    return texts;
}

// What a user reads on the form as it is now: its title, every caption, the
// words in the boxes (numbers are no words), and what a screen reader says.
QStringList wordsOnForm(QWidget &form)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QStringList words { form.windowTitle() };
    for (QWidget *widget : form.findChildren<QWidget *>()) {
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            words << button->text();
        else if (auto *frame = qobject_cast<QGroupBox *>(widget))
            words << frame->title();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            words << label->text();
        else if (auto *box = qobject_cast<QLineEdit *>(widget); box && box->text().contains(letter))
            words << box->text();
        words << widget->accessibleName() << widget->accessibleDescription();
    }
    words.removeAll(QString());
    return words;
}

} // namespace

class TestWindowWords : public WindowTestCase
{
    Q_OBJECT

private slots:
    void everyShownWordIsListed();
};

void TestWindowWords::everyShownWordIsListed()
{
    const QStringList listed = listedTexts();
    QVERIFY(!listed.isEmpty());

    // Every layout, every box the user can open and every value with a word.
    QStringList shown = wordsOnForm(m_window.form());
    m_window.click(QStringLiteral("Option57"));
    shown << wordsOnForm(m_window.form());
    m_window.click(QStringLiteral("Option69"));
    shown << wordsOnForm(m_window.form());
    m_window.press(QStringLiteral("Command1")); // no value: the zero-value box
    m_window.press(QStringLiteral("Command5")); // the information box
    m_window.reading().Band1Digit = 1;
    m_window.reading().MultiplierExponent = 400; // overflow
    m_window.press(QStringLiteral("Command1"));
    m_window.reading().MultiplierExponent = 0;
    m_window.reading().Band1Digit = std::numeric_limits<double>::infinity(); // shown as a word
    m_window.press(QStringLiteral("Command1"));
    shown << wordsOnForm(m_window.form());
    m_window.reading().Band2Digit = -std::numeric_limits<double>::infinity(); // invalid operation
    m_window.press(QStringLiteral("Command1"));
    QTRY_COMPARE(m_boxes.boxes().size(), 4);
    for (const ShownBox &box : m_boxes.boxes())
        shown << box.title << box.text;

    // The messages and number words no colour can bring on screen.
    shown << kirvalo::RuntimeError(kirvalo::RuntimeError::Code::DivisionByZero).message();
    shown << kirvalo::Texts::number(-std::numeric_limits<double>::infinity())
          << kirvalo::Texts::number(std::numeric_limits<double>::quiet_NaN());

    // A listed text with %1 stands for the texts that fill it with a listed
    // word, or with the program's home page.
    const auto isListed = [&](const QString &text) {
        if (listed.contains(text))
            return true;
        for (const QString &pattern : listed) {
            if (!pattern.contains(QLatin1String("%1")))
                continue;
            QStringList parts = pattern.split(QLatin1String("%1"));
            for (QString &part : parts)
                part = QRegularExpression::escape(part);
            const QRegularExpression filled(
                QRegularExpression::anchoredPattern(parts.join(QLatin1String("(.+)"))));
            const QRegularExpressionMatch match = filled.match(text);
            if (match.hasMatch())
                return listed.contains(match.captured(1))
                    || match.captured(1) == QLatin1String(kirvalo::programHomePage);
        }
        return false;
    };
    QStringList unlisted;
    for (const QString &text : std::as_const(shown))
        if (!isListed(text) && !unlisted.contains(text))
            unlisted << text;
    QVERIFY2(unlisted.isEmpty(), qPrintable(unlisted.join(u'\n')));
    qInfo("lupdate lists %d texts; the window showed %d texts, all of them listed",
        int(listed.size()), int(shown.size()));
}

QTEST_MAIN(TestWindowWords)
#include "tst_window_words.moc"
