// Input in the order it comes: an access key followed at once by a click, a
// key held down, Quit followed by a click, and a click queued behind the
// answer to a message box. Each handler must run to its
// end, message box answered, before the next key or click is handled.
//
// Each test writes down what the user sees, in order: the ohm result changing
// and every message box shown and answered, with how many boxes were open when
// it appeared. The boxes are answered by the tests' reader.
#include "tests/support/event_loop.h"
#include "tests/support/test_window.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>

using namespace windowtest;

namespace {

class Timeline : public QObject
{
public:
    Timeline() { qApp->installEventFilter(this); }
    ~Timeline() override { qApp->removeEventFilter(this); }

    void watchText(QLineEdit &box)
    {
        connect(&box, &QLineEdit::textChanged, this,
            [this, &box](const QString &text) { m_seen << box.objectName() + u'=' + text; });
    }

    const QStringList &seen() const { return m_seen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box && event->type() == QEvent::Show)
            m_seen << QStringLiteral("shown %1: %2 (%3 open)")
                          .arg(box->windowTitle(), box->text())
                          .arg(openBoxes());
        else if (box && event->type() == QEvent::Hide)
            m_seen << QStringLiteral("answered %1").arg(box->windowTitle());
        return false;
    }

private:
    static int openBoxes()
    {
        int open = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            open += qobject_cast<QMessageBox *>(widget) && widget->isVisible();
        return open;
    }

    QStringList m_seen;
};

// A box shown while no other box was open.
QString shownZeroValue()
{
    return QStringLiteral("shown Valeur: %1 (1 open)").arg(zeroValueText());
}

QString shownInformation()
{
    return QStringLiteral("shown Informations: %1 (1 open)").arg(homePageText());
}

} // namespace

class TestInputOrder : public WindowTestCase
{
    Q_OBJECT

private:
    void initWindow() override
    {
        m_timeline = std::make_unique<Timeline>();
        m_timeline->watchText(m_window.textBox("Text4"));
        QWidget &form = m_window.form();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
    void cleanupWindow() override { m_timeline.reset(); }

private slots:
    // An access key and at once a click: the key's handler runs to its end,
    // its box answered, before the click's.
    void accessKeyThenClick_data()
    {
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QStringList>("seen");
        QTest::addColumn<QStringList>("texts");

        const QStringList tenThousand { "Option57", "Option2", "Option22", "Option23", "Option36" };
        QTest::newRow("calculate by key, clear by click")
            << tenThousand << Qt::Key_C << "Command2" << QStringList({ "Text4=10000", "Text4=" })
            << emptyTexts();
        QTest::newRow("clear by key, calculate by click")
            << tenThousand + QStringList { "Command1" } << Qt::Key_E << "Command1"
            << QStringList({ "Text4=10000", "Text4=", shownZeroValue(), "answered Valeur" })
            << emptyTexts();
        QTest::newRow("zero value by key, information by click")
            << QStringList() << Qt::Key_C << "Command5"
            << QStringList({ shownZeroValue(), "answered Valeur", shownInformation(),
                   "answered Informations" })
            << emptyTexts();
    }
    void accessKeyThenClick()
    {
        QFETCH(QStringList, picked);
        QFETCH(Qt::Key, key);
        QFETCH(QString, clicked);
        QFETCH(QStringList, seen);
        QFETCH(QStringList, texts);
        for (const QString &name : std::as_const(picked)) {
            if (name.startsWith(QLatin1String("Command")))
                m_window.press(name);
            else
                m_window.click(name);
        }

        pressAccessKey(key);
        m_window.press(clicked);

        QCOMPARE(m_timeline->seen(), seen);
        QCOMPARE(m_window.texts(), texts);
    }

    void quitByKeyThenInformationByClick()
    {
        const int status = runEventLoopWith([this] {
            pressAccessKey(Qt::Key_Q);
            m_window.press("Command5");
        });

        QCOMPARE(status, 0);
        QCOMPARE(m_timeline->seen(), QStringList());
        QVERIFY(!m_window.form().isVisible());
    }

    void aHeldKeyRunsOneHandlerPerRepeat_data()
    {
        QTest::addColumn<int>("repeats");
        QTest::newRow("pressed once") << 0;
        QTest::newRow("three repeats") << 3;
    }
    void aHeldKeyRunsOneHandlerPerRepeat()
    {
        QFETCH(int, repeats);

        QWidget *target = m_window.form().focusWidget();
        QTest::keyPress(target, Qt::Key_C, Qt::AltModifier);
        // The keyboard's auto-repeat, as X11 sends it: a release and a press
        // for each repeat, both marked as repeated. Once a box has closed, a
        // desktop gives the focus back to the window; the offscreen platform
        // has no window manager to do it.
        for (int repeat = 0; repeat < repeats; ++repeat) {
            QApplication::setActiveWindow(&m_window.form());
            QTest::simulateEvent(
                target, false, Qt::Key_C, Qt::AltModifier, QStringLiteral("c"), true);
            QTest::simulateEvent(
                target, true, Qt::Key_C, Qt::AltModifier, QStringLiteral("c"), true);
        }
        QTest::keyRelease(target, Qt::Key_C, Qt::AltModifier);

        QStringList expected;
        for (int run = 0; run <= repeats; ++run)
            expected << shownZeroValue() << QStringLiteral("answered Valeur");
        QCOMPARE(m_timeline->seen(), expected);
    }

    // A click made at once behind the key that answers a box reaches the
    // window inside the box's event loop; it runs once the handler that
    // opened the box has returned, as if it had come later.
    void inputQueuedBehindTheAnswerToABox_data()
    {
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<Qt::Key>("answer");
        QTest::addColumn<QString>("behind");
        QTest::addColumn<QStringList>("seen");
        QTest::addColumn<QStringList>("selected");

        const QString zeroValue = shownZeroValue();
        const QString information = shownInformation();
        QTest::newRow("zero value, Return, band 1's Brun")
            << QStringList() << "Command1" << Qt::Key_Return << "Option2"
            << QStringList({ zeroValue, "answered Valeur", "Text1=1" })
            << QStringList({ "Option2", "Option56" });
        QTest::newRow("zero value, Escape, Effacer")
            << QStringList({ "Option22", "Option23" }) << "Command1" << Qt::Key_Escape << "Command2"
            << QStringList({ zeroValue, "answered Valeur", "Text2=", "Text3=" })
            << QStringList({ "Option56" });
        QTest::newRow("information, Return, Calculez")
            << QStringList() << "Command5" << Qt::Key_Return << "Command1"
            << QStringList({ information, "answered Informations", zeroValue, "answered Valeur" })
            << QStringList({ "Option56" });
        QTest::newRow("zero value, Return, Informations")
            << QStringList() << "Command1" << Qt::Key_Return << "Command5"
            << QStringList({ zeroValue, "answered Valeur", information, "answered Informations" })
            << QStringList({ "Option56" });
        QTest::newRow("zero value, Return, 6 anneaux")
            << QStringList() << "Command1" << Qt::Key_Return << "Option69"
            << QStringList({ zeroValue, "answered Valeur" }) << QStringList({ "Option69" });
    }
    void inputQueuedBehindTheAnswerToABox()
    {
        QFETCH(QStringList, picked);
        QFETCH(QString, opener);
        QFETCH(Qt::Key, answer);
        QFETCH(QString, behind);
        QFETCH(QStringList, seen);
        QFETCH(QStringList, selected);
        m_window.pick(picked);
        m_timeline = std::make_unique<Timeline>();
        for (const char *box : { "Text1", "Text2", "Text3" })
            m_timeline->watchText(m_window.textBox(QLatin1String(box)));

        m_boxes.queueBehindNextAnswer(answer, [this, behind] {
            if (behind.startsWith(QLatin1String("Option")))
                m_window.click(behind);
            else
                m_window.press(behind);
        });
        m_window.press(opener);
        // The queued click runs from the event loop, as the next input does.
        QCoreApplication::processEvents();

        QCOMPARE(m_timeline->seen(), seen);
        QCOMPARE(m_window.selectedOptions(), selected);
    }

    // A timer that clicks a button while another handler's message box is
    // open starts a second handler inside the first: the test builds stop
    // there, naming the input. Run in a child process, which must crash; its
    // box stays open for the timer to fire in.
    void aHandlerStartedInsideAnotherStopsTheTestBuild()
    {
#ifndef KIRVALO_CHECK_HANDLER_ORDER
        QSKIP("built without KIRVALO_CHECK_HANDLER_ORDER");
#else
        if (qEnvironmentVariableIsSet("KIRVALO_START_A_SECOND_HANDLER")) {
            m_boxes.stop();
            QTimer::singleShot(0, &m_window.form(),
                [this] { m_window.button(QStringLiteral("Command1")).animateClick(); });
            m_window.press("Command5");
            QFAIL("the second handler ran without stopping the program");
        }
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KIRVALO_START_A_SECOND_HANDLER"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("aHandlerStartedInsideAnotherStopsTheTestBuild") });
        if (!child.waitForFinished(30000)) {
            child.kill();
            child.waitForFinished();
            QFAIL("the second handler ran without stopping the program");
        }
        const QByteArray output = child.readAll();
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY2(output.contains("a click on Command1 started a handler while another handler was "
                                 "still running"),
            output.constData());
#endif
    }

private:
    void pressAccessKey(Qt::Key key)
    {
        QWidget *focus = m_window.form().focusWidget();
        QTest::keyClick(focus ? focus : &m_window.form(), key, Qt::AltModifier);
    }

    std::unique_ptr<Timeline> m_timeline;
};

QTEST_MAIN(TestInputOrder)
#include "tst_input_order.moc"
