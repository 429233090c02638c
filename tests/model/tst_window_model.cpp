// The window against its reference model: a random user clicks, types, tabs
// and presses shortcuts on the real window with real events, and after every
// action the window must look and hold exactly what the model says. Some
// actions are bursts, input that comes faster than the window handles it: an
// access key and at once a click, two clicks with no event handled between
// them, an access key held down, a box answered by a key with a click queued
// at once behind the answer. After a burst the window must be what the
// model makes of the same input, one action after the other in its order.
//
// KIRVALO_RANDOM_START sets the random start value (fixed for CI) and
// KIRVALO_MODEL_ACTIONS the number of actions (20000 by default). A divergence
// names both, the action and the first difference, so that the run can be
// repeated exactly.
#include "tests/support/random_start.h"
#include "tests/support/test_window.h"
#include "window_model.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <deque>
#include <random>
#include <variant>

using model::Box;
using model::Frame;

namespace {

constexpr quint32 defaultRandomStart = 1729;
constexpr int defaultActionCount = 20000;

int actionCount()
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("KIRVALO_MODEL_ACTIONS", &ok);
    return ok && value >= 0 ? value : defaultActionCount;
}

model::MessageBox::Icon iconOf(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Critical:
        return model::MessageBox::Icon::Critical;
    case QMessageBox::Information:
        return model::MessageBox::Icon::Information;
    default:
        return model::MessageBox::Icon::Other;
    }
}

QString describe(const model::MessageBox &box)
{
    static const char *const icons[] = { "critical", "information", "other" };
    return QStringLiteral("[%1] \"%2\": \"%3\"")
        .arg(QLatin1String(icons[int(box.icon)]), box.title, box.text);
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// Two notes that would fill the log by the thousand are dropped, everything
// else is passed on: QTest says so for each click that a disabled control or a
// label refuses, which the model expects; and the offscreen platform says it
// cannot pass size hints on, each time a message box is shown.
QtMessageHandler previousHandler = nullptr;

void dropExpectedNotes(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg
        && (text.endsWith(QLatin1String("not accepted by receiving widget"))
            || text == QLatin1String("This plugin does not support propagateSizeHints()")))
        return;
    previousHandler(type, context, text);
}

// What the random user does, and how often, out of the sum of the weights.
enum class Action {
    ClickControl,
    Calculate,
    Clear,
    Restart,
    Information,
    AltC,
    AltE,
    Type,
    Tab,
    KeyThenClick,
    TwoClicks,
    HeldKey,
    AnswerThenClick,
};

struct Weighted
{
    Action action;
    int weight;
};

constexpr Weighted actionWeights[] = {
    { Action::ClickControl, 240 },
    { Action::Calculate, 24 },
    { Action::Clear, 6 },
    { Action::Restart, 6 },
    { Action::Information, 4 },
    { Action::AltC, 6 },
    { Action::AltE, 3 },
    { Action::Type, 20 },
    { Action::Tab, 16 },
    { Action::KeyThenClick, 8 },
    { Action::TwoClicks, 8 },
    { Action::HeldKey, 4 },
    { Action::AnswerThenClick, 8 },
};

// The most repeats of a held key: the keyboard repeats some 25 times a second.
constexpr int mostRepeats = 4;

// The characters the random user types: those of Latin-1 that QTest::keyClicks
// has a key for.
const QString typedAlphabet = QStringLiteral(
    "abcdefghijklmnopqrstuvwxyzABCDEFXYZ0123456789 ,.;:-+*/=()'\"!?%&#@_ÉÀÇÈ°µ«»£§");

} // namespace

// Each test starts from the window as built, before Form_Load has run.
class TestWindowModel : public windowtest::WindowTestCase
{
    Q_OBJECT

public:
    TestWindowModel()
        : WindowTestCase(windowtest::TestWindow::Start::Built)
    {
    }

private slots:
    void initTestCase();
    void decimalTextIsWrittenDigitByDigit_data();
    void decimalTextIsWrittenDigitByDigit();
    void startUpMatchesTheModel();
    void randomUserActionsMatchTheModel();
    void cleanupTestCase();

private:
    // The window's controls, found once by the names the model gives them.
    struct Controls
    {
        std::array<QGroupBox *, model::frameCount> frames {};
        std::array<std::array<QRadioButton *, model::colourRows>, model::frameCount> options {};
        std::array<QLineEdit *, model::boxCount> boxes {};
        std::vector<QWidget *> notice;
        QPushButton *calculate = nullptr;
        QPushButton *clear = nullptr;
        QPushButton *restart = nullptr;
        QPushButton *information = nullptr;
        std::vector<QWidget *> clickable; // every control but Quit
        QHash<QWidget *, std::pair<Frame, int>> optionPlace;
    };

    bool findControls();
    QString firstDifference(const model::State &expected);
    bool activate();
    QString click(model::WindowModel &expected, QWidget *control);
    void clickInModel(model::WindowModel &expected, QWidget *control);
    QString clickBehindAnswer(
        model::WindowModel &expected, QPushButton *opener, Qt::Key answer, QWidget *behind);
    QString pressAccessKey(model::WindowModel &expected, Qt::Key key);
    QString holdAccessKey(model::WindowModel &expected, Qt::Key key, int repeats);

    Controls m_controls;
};

void TestWindowModel::initTestCase()
{
    previousHandler = qInstallMessageHandler(dropExpectedNotes);
    qInfo("random start value %u (KIRVALO_RANDOM_START), %d actions (KIRVALO_MODEL_ACTIONS)",
        randomStart(defaultRandomStart), actionCount());
}

void TestWindowModel::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
}

void TestWindowModel::decimalTextIsWrittenDigitByDigit_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole ohms") << 100 << 2 << QStringLiteral("10000");
    QTest::newRow("hundredths") << 1 << -2 << QStringLiteral("0,01");
    QTest::newRow("one decimal") << 47 << -1 << QStringLiteral("4,7");
    QTest::newRow("tenth of a micro") << 1 << -7 << QStringLiteral("0,0000001");
    QTest::newRow("trailing zeros dropped") << 470 << -3 << QStringLiteral("0,47");
    QTest::newRow("comma inside") << 999 << -2 << QStringLiteral("9,99");
    QTest::newRow("largest") << 999 << 9 << QStringLiteral("999000000000");
    QTest::newRow("zero") << 0 << 5 << QStringLiteral("0");
}

void TestWindowModel::decimalTextIsWrittenDigitByDigit()
{
    QFETCH(int, n);
    QFETCH(int, exponent);
    QFETCH(QString, text);
    QCOMPARE(model::WindowModel::decimalText(n, exponent), text);
}

bool TestWindowModel::findControls()
{
    m_controls = {};
    QWidget &form = m_window.form();
    for (int f = 0; f < model::frameCount; ++f) {
        const Frame frame = Frame(f);
        m_controls.frames[f] = form.findChild<QGroupBox *>(QLatin1String(model::frameName(frame)));
        if (!m_controls.frames[f])
            return false;
        for (int row = 0; row < model::rowCount(frame); ++row) {
            m_controls.options[f][row]
                = form.findChild<QRadioButton *>(model::optionName(frame, row));
            if (!m_controls.options[f][row])
                return false;
            m_controls.optionPlace.insert(m_controls.options[f][row], { frame, row });
        }
    }
    for (int b = 0; b < model::boxCount; ++b) {
        m_controls.boxes[b] = form.findChild<QLineEdit *>(QLatin1String(model::boxName(Box(b))));
        if (!m_controls.boxes[b])
            return false;
    }
    for (const char *name : model::noticeControls) {
        m_controls.notice.push_back(form.findChild<QWidget *>(QLatin1String(name)));
        if (!m_controls.notice.back())
            return false;
    }
    m_controls.calculate = form.findChild<QPushButton *>(QStringLiteral("Command1"));
    m_controls.clear = form.findChild<QPushButton *>(QStringLiteral("Command2"));
    m_controls.restart = form.findChild<QPushButton *>(QStringLiteral("Command4"));
    m_controls.information = form.findChild<QPushButton *>(QStringLiteral("Command5"));
    const QRegularExpression controlName(
        QStringLiteral("^(Command|Frame|Option|Text|Label|Line|Image)[0-9]+$"));
    for (QWidget *widget : form.findChildren<QWidget *>()) {
        if (controlName.match(widget->objectName()).hasMatch()
            && widget->objectName() != QLatin1String("Command3"))
            m_controls.clickable.push_back(widget);
    }
    return m_controls.calculate && m_controls.clear && m_controls.restart && m_controls.information;
}

QString TestWindowModel::firstDifference(const model::State &expected)
{
    const model::Fields &f = expected.fields;
    const QStringList windowFields = m_window.fields();
    const QStringList modelFields = windowtest::readingFields({ f.band1Digit, f.band2Digit,
        f.band3Digit, f.valueOhm, f.multiplierExponent, f.valueKiloOhm, f.valueMegaOhm });
    for (qsizetype i = 0; i < windowFields.size(); ++i) {
        if (windowFields[i] != modelFields[i])
            return QStringLiteral("window %1, model %2").arg(windowFields[i], modelFields[i]);
    }
    for (int b = 0; b < model::boxCount; ++b) {
        const QString text = m_controls.boxes[b]->text();
        if (text != expected.texts[b])
            return QStringLiteral("%1 text: window %2, model %3")
                .arg(
                    QLatin1String(model::boxName(Box(b))), quoted(text), quoted(expected.texts[b]));
        if (!m_controls.boxes[b]->isEnabled())
            return QStringLiteral("%1 is disabled").arg(QLatin1String(model::boxName(Box(b))));
    }
    auto yesNo = [](bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); };
    for (int f = 0; f < model::frameCount; ++f) {
        const Frame frame = Frame(f);
        const QString frameName = QLatin1String(model::frameName(frame));
        QGroupBox *box = m_controls.frames[f];
        if (box->isEnabled() != expected.frameEnabled[f])
            return QStringLiteral("%1 enabled: window %2, model %3")
                .arg(frameName, yesNo(box->isEnabled()), yesNo(expected.frameEnabled[f]));
        if (frame != model::BandCount && box->title() != expected.frameCaption[f])
            return QStringLiteral("%1 caption: window %2, model %3")
                .arg(frameName, quoted(box->title()), quoted(expected.frameCaption[f]));
        for (int row = 0; row < model::rowCount(frame); ++row) {
            QRadioButton *option = m_controls.options[f][row];
            const QString name = option->objectName();
            const bool selected = expected.selectedRow[f] == row;
            if (option->isChecked() != selected)
                return QStringLiteral("%1 selected: window %2, model %3")
                    .arg(name, yesNo(option->isChecked()), yesNo(selected));
            const bool ownEnabled = !option->testAttribute(Qt::WA_ForceDisabled);
            if (ownEnabled != expected.optionEnabled[f][row])
                return QStringLiteral("%1 enabled setting: window %2, model %3")
                    .arg(name, yesNo(ownEnabled), yesNo(expected.optionEnabled[f][row]));
            const bool usable = expected.optionEnabled[f][row] && expected.frameEnabled[f];
            if (option->isEnabled() != usable)
                return QStringLiteral("%1 takes clicks: window %2, model %3")
                    .arg(name, yesNo(option->isEnabled()), yesNo(usable));
        }
    }
    for (QWidget *widget : m_controls.notice) {
        if (widget->isHidden() == expected.noticeVisible)
            return QStringLiteral("%1 visible: window %2, model %3")
                .arg(widget->objectName(), yesNo(!widget->isHidden()),
                    yesNo(expected.noticeVisible));
    }
    for (QPushButton *button :
        { m_controls.calculate, m_controls.clear, m_controls.restart, m_controls.information }) {
        if (!button->isEnabled())
            return QStringLiteral("%1 is disabled").arg(button->objectName());
    }
    return {};
}

bool TestWindowModel::activate()
{
    QWidget &form = m_window.form();
    if (QApplication::activeWindow() == &form)
        return true;
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

// A mouse click on the control, and the same click in the model.
QString TestWindowModel::click(model::WindowModel &expected, QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
    clickInModel(expected, control);
    return QStringLiteral("click %1").arg(control->objectName());
}

void TestWindowModel::clickInModel(model::WindowModel &expected, QWidget *control)
{
    if (auto place = m_controls.optionPlace.constFind(control);
        place != m_controls.optionPlace.cend())
        expected.clickOption(place->first, place->second);
    else if (control == m_controls.calculate)
        expected.calculate();
    else if (control == m_controls.clear)
        expected.clear();
    else if (control == m_controls.restart)
        expected.restart();
    else if (control == m_controls.information)
        expected.information();
}

// A click on the opener; when it opens a box, the box is answered by the key
// and a click on the other control made at once behind the answer, inside the
// box's event loop. In the model, the opener's click and then the other one,
// whether a box came or not.
QString TestWindowModel::clickBehindAnswer(
    model::WindowModel &expected, QPushButton *opener, Qt::Key answer, QWidget *behind)
{
    bool queued = false;
    m_boxes.queueBehindNextAnswer(answer, [behind, &queued] {
        QTest::mouseClick(behind, Qt::LeftButton);
        queued = true;
    });
    QString what = click(expected, opener);
    if (queued) {
        what += answer == Qt::Key_Return ? QStringLiteral(", Return") : QStringLiteral(", Escape");
        what += QStringLiteral(" and at once click %1").arg(behind->objectName());
        clickInModel(expected, behind);
    } else {
        m_boxes.forgetQueuedInput();
        what += QStringLiteral(", no box, ") + click(expected, behind);
    }
    return what;
}

// Alt+C or Alt+E pressed and released where the focus is, and its button's
// click in the model.
QString TestWindowModel::pressAccessKey(model::WindowModel &expected, Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &m_window.form(), key, Qt::AltModifier);
    if (key == Qt::Key_C)
        expected.calculate();
    else
        expected.clear();
    return key == Qt::Key_C ? QStringLiteral("Alt+C") : QStringLiteral("Alt+E");
}

// Alt+C or Alt+E held down: the keyboard repeats the key, as X11 does, with a
// release and a press marked as repeated for each repeat. Each press is a
// click of the button in the model. When a press has opened and closed a
// message box, a desktop gives the focus back to the window before the next
// repeat; the offscreen platform has no window manager to do it.
QString TestWindowModel::holdAccessKey(model::WindowModel &expected, Qt::Key key, int repeats)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = &m_window.form();
    const QString letter = key == Qt::Key_C ? QStringLiteral("c") : QStringLiteral("e");
    QTest::keyPress(target, key, Qt::AltModifier);
    for (int repeat = 0; repeat < repeats; ++repeat) {
        QApplication::setActiveWindow(&m_window.form());
        QTest::simulateEvent(target, false, key, Qt::AltModifier, letter, true);
        QTest::simulateEvent(target, true, key, Qt::AltModifier, letter, true);
    }
    QTest::keyRelease(target, key, Qt::AltModifier);
    for (int press = 0; press <= repeats; ++press) {
        if (key == Qt::Key_C)
            expected.calculate();
        else
            expected.clear();
    }
    return QStringLiteral("Alt+%1 held, %2 repeats").arg(letter.toUpper()).arg(repeats);
}

void TestWindowModel::startUpMatchesTheModel()
{
    QVERIFY2(findControls(), "a control of the window is missing");
    model::WindowModel expected;
    QCOMPARE(firstDifference(expected.state()), QString());
    m_window.window().load();
    expected.load();
    QCOMPARE(firstDifference(expected.state()), QString());
    QVERIFY(expected.takeMessageBoxes().empty());
    QVERIFY(m_boxes.boxes().isEmpty());
}

void TestWindowModel::randomUserActionsMatchTheModel()
{
    const quint32 start = randomStart(defaultRandomStart);
    const int actions = actionCount();
    std::mt19937 random(start);
    auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

    QVERIFY2(findControls(), "a control of the window is missing");
    auto anyControl
        = [&] { return m_controls.clickable.at(below(int(m_controls.clickable.size()))); };

    model::WindowModel expected;
    m_window.window().load();
    expected.load();
    QWidget &form = m_window.form();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY2(activate(), "the window could not be made active");
    QCOMPARE(firstDifference(expected.state()), QString());

    int weightSum = 0;
    for (const Weighted &w : actionWeights)
        weightSum += w.weight;

    std::deque<QString> recent; // the last few actions, for the failure message
    // What the run did, told at its end: a run that never selects, calculates
    // or opens a box proves little.
    int selections = 0, resultsShown = 0, boxes = 0, shortcuts = 0, typings = 0;
    int keysThenClicks = 0, clickPairs = 0, heldKeys = 0, answersThenClicks = 0;
    for (int number = 1; number <= actions; ++number) {
        int pick = below(weightSum);
        Action action = actionWeights[0].action;
        for (const Weighted &w : actionWeights) {
            if (pick < w.weight) {
                action = w.action;
                break;
            }
            pick -= w.weight;
        }

        const model::State before = expected.state();
        QString what;
        switch (action) {
        case Action::ClickControl:
            what = click(expected, anyControl());
            break;
        case Action::Calculate:
            what = click(expected, m_controls.calculate);
            break;
        case Action::Clear:
            what = click(expected, m_controls.clear);
            break;
        case Action::Restart:
            what = click(expected, m_controls.restart);
            break;
        case Action::Information:
            what = click(expected, m_controls.information);
            break;
        case Action::AltC:
        case Action::AltE:
            QVERIFY2(activate(), "the window could not be made active");
            what = pressAccessKey(expected, action == Action::AltC ? Qt::Key_C : Qt::Key_E);
            break;
        case Action::KeyThenClick: {
            QVERIFY2(activate(), "the window could not be made active");
            what = pressAccessKey(expected, below(2) ? Qt::Key_C : Qt::Key_E);
            what += QStringLiteral(", at once ") + click(expected, anyControl());
            break;
        }
        case Action::TwoClicks: {
            what = click(expected, anyControl());
            what += QStringLiteral(", at once ") + click(expected, anyControl());
            break;
        }
        case Action::AnswerThenClick:
            what = clickBehindAnswer(expected,
                below(2) ? m_controls.calculate : m_controls.information,
                below(2) ? Qt::Key_Return : Qt::Key_Escape, anyControl());
            break;
        case Action::HeldKey:
            QVERIFY2(activate(), "the window could not be made active");
            what
                = holdAccessKey(expected, below(2) ? Qt::Key_C : Qt::Key_E, 1 + below(mostRepeats));
            break;
        case Action::Type: {
            const Box box = Box(below(model::boxCount));
            QString typed;
            for (int n = 1 + below(6); n > 0; --n)
                typed += typedAlphabet.at(below(int(typedAlphabet.size())));
            what = QStringLiteral("type %1 into %2")
                       .arg(quoted(typed), QLatin1String(model::boxName(box)));
            QLineEdit *edit = m_controls.boxes[box];
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClicks(edit, typed);
            expected.type(box, typed);
            break;
        }
        case Action::Tab: {
            QWidget *focus = QApplication::focusWidget();
            what = QStringLiteral("Tab from %1")
                       .arg(focus ? focus->objectName() : QStringLiteral("nowhere"));
            QTest::keyClick(focus ? focus : &form, Qt::Key_Tab);
            break;
        }
        }
        QCoreApplication::processEvents();

        recent.push_back(what);
        if (recent.size() > 8)
            recent.pop_front();
        std::vector<model::MessageBox> seen;
        for (const windowtest::ShownBox &box : m_boxes.take())
            seen.push_back({ iconOf(box.icon), box.title, box.text });
        const auto shown = expected.takeMessageBoxes();
        QString difference;
        if (seen != shown) {
            QStringList windowBoxes, modelBoxes;
            for (const auto &box : seen)
                windowBoxes << describe(box);
            for (const auto &box : shown)
                modelBoxes << describe(box);
            difference = QStringLiteral("message boxes: window {%1}, model {%2}")
                             .arg(windowBoxes.join(QLatin1String(", ")),
                                 modelBoxes.join(QLatin1String(", ")));
        } else {
            difference = firstDifference(expected.state());
        }
        boxes += int(seen.size());
        shortcuts += action == Action::AltC || action == Action::AltE;
        keysThenClicks += action == Action::KeyThenClick;
        clickPairs += action == Action::TwoClicks;
        heldKeys += action == Action::HeldKey;
        answersThenClicks += what.contains(QLatin1String(" and at once click "));
        typings += action == Action::Type;
        selections += before.selectedRow != expected.state().selectedRow;
        resultsShown += before.texts[model::Ohm] != expected.state().texts[model::Ohm];
        if (!difference.isEmpty()) {
            const QString message
                = QStringLiteral("random start value %1, action %2 of %3 (%4): %5\n"
                                 "   last actions: %6")
                      .arg(start)
                      .arg(number)
                      .arg(actions)
                      .arg(what, difference,
                          QStringList(recent.begin(), recent.end()).join(QLatin1String(" | ")));
            QFAIL(qPrintable(message));
        }
    }
    qInfo(
        "%d actions: %d changed a selection, %d showed a new result, %d message boxes, "
        "%d shortcuts, %d typings; bursts: %d keys then a click, %d pairs of clicks, %d held keys, "
        "%d boxes answered with a click queued behind",
        actions, selections, resultsShown, boxes, shortcuts, typings, keysThenClicks, clickPairs,
        heldKeys, answersThenClicks);
}

QTEST_MAIN(TestWindowModel)
#include "tst_window_model.moc"
