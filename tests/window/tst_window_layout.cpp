// The window as it stands: places and sizes, the 99 controls and their kinds,
// alignment, captions that fit, the option frames, and the keyboard (Enter and
// Esc, the Tab order). The captions themselves are drawn in the window images
// (tst_window_image) and read by the screen-reader tests; the access keys are
// tried in tst_input_order.
#include "tests/support/test_window.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

using namespace windowtest;

namespace {

struct NamedKind
{
    QString name;
    const char *className;
};

// The 99 controls and the Qt class each one is.
QList<NamedKind> allControls()
{
    // The lists add up to the 99 controls: 5 buttons, 7 frames (no Frame6), 69 options, 7 text
    // boxes, 5 labels, 4 lines (no Line2) and 2 pictures (5 + 7 + 69 + 7 + 5 + 4 + 2 = 99).
    QList<NamedKind> all;
    for (int i = 1; i <= 5; ++i)
        all.append({ QStringLiteral("Command%1").arg(i), "QPushButton" });
    for (int i : { 1, 2, 3, 4, 5, 7, 8 })
        all.append({ QStringLiteral("Frame%1").arg(i), "QGroupBox" });
    for (int i = 1; i <= 69; ++i)
        all.append({ QStringLiteral("Option%1").arg(i), "QRadioButton" });
    for (int i : { 1, 2, 3, 4, 5, 6, 9 })
        all.append({ QStringLiteral("Text%1").arg(i), "QLineEdit" });
    for (int i : { 1, 2, 3, 4, 7 })
        all.append({ QStringLiteral("Label%1").arg(i), "QLabel" });
    // A line's class is given as QWidget, which every widget inherits, so
    // each99ControlsIsThereOnceOfItsKind also checks the exact class name for these.
    for (int i : { 1, 3, 4, 5 })
        all.append({ QStringLiteral("Line%1").arg(i), "QWidget" });
    for (int i : { 1, 2 })
        all.append({ QStringLiteral("Image%1").arg(i), "QLabel" });
    return all;
}

QString withoutMnemonic(QString caption)
{
    // Each ampersand is replaced by the character after it, so "Cal&culez" becomes "Calculez" and
    // "&&" becomes a single "&"; a lone ampersand at the very end is left as it is.
    return caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

// Why a caption does not fit its control, or an empty string when it does.
QString captionClipping(QWidget *widget)
{
    // Builds the message that the test joins with the others, for instance "Command1: width needs
    // 140 px, has 129".
    const auto tooBig = [widget](const QString &what, int needed, int room) {
        return QStringLiteral("%1: %2 needs %3 px, has %4")
            .arg(widget->objectName(), what)
            .arg(needed)
            .arg(room);
    };
    const QFontMetrics metrics = widget->fontMetrics();
    // Only radio buttons, push buttons, group boxes and labels are measured; any other widget
    // falls through to the empty result.
    if (auto *option = qobject_cast<QRadioButton *>(widget)) {
        QStyleOptionButton style;
        style.initFrom(option);
        style.text = option->text();
        // The style's contents rectangle is where the caption is drawn beside the round indicator.
        // The caption is clipped if it is wider than that rectangle, or if the rectangle runs past
        // the widget's own right edge.
        const QRect room
            = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
        const QRect inside = option->rect();
        // The room reported is the smaller of the contents width and the space from the contents'
        // left edge to the widget's right edge. With contents at x 18 and 50 wide in a widget
        // whose right edge is 56, the room is 56 - 18 + 1 = 39.
        if (metrics.horizontalAdvance(option->text()) > room.width()
            || room.right() > inside.right())
            return tooBig(QStringLiteral("width"), metrics.horizontalAdvance(option->text()),
                qMin(room.width(), inside.right() - room.left() + 1));
        // The height is measured against the whole widget, not against the contents rectangle.
        if (metrics.height() > inside.height())
            return tooBig(QStringLiteral("height"), metrics.height(), inside.height());
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QStyleOptionButton style;
        style.initFrom(button);
        style.text = button->text();
        const QRect room
            = button->style()->subElementRect(QStyle::SE_PushButtonContents, &style, button);
        // The ampersand of an access key is not drawn, so a push button's caption is measured
        // without it; otherwise every button with an access key would need one character too many.
        const QString shown = withoutMnemonic(button->text());
        if (metrics.horizontalAdvance(shown) > room.width())
            return tooBig(QStringLiteral("width"), metrics.horizontalAdvance(shown), room.width());
        if (metrics.height() > room.height())
            return tooBig(QStringLiteral("height"), metrics.height(), room.height());
    } else if (auto *frame = qobject_cast<QGroupBox *>(widget)) {
        // A group box's minimum size hint already includes its title, so only the width is
        // compared.
        if (frame->minimumSizeHint().width() > frame->width())
            return tooBig(
                QStringLiteral("width"), frame->minimumSizeHint().width(), frame->width());
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        // Word-wrapped: no word may be wider than the label, and the lines
        // must fit its height.
        for (const QString &word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (metrics.horizontalAdvance(word) > label->width())
                return tooBig(QStringLiteral("width of \"%1\"").arg(word),
                    metrics.horizontalAdvance(word), label->width());
        // heightForWidth gives the height that the wrapped text needs at the label's present
        // width.
        if (label->heightForWidth(label->width()) > label->height())
            return tooBig(
                QStringLiteral("height"), label->heightForWidth(label->width()), label->height());
    }
    // Empty for a caption that fits, and for every widget of another kind.
    return {};
}

} // namespace

class TestWindowLayout : public WindowTestCase
{
    Q_OBJECT

private slots:
    // ---- places and sizes ------------------------------------------------

    void theClientAreaIs651By632()
    {
        QCOMPARE(m_window.form().objectName(), QStringLiteral("Form1"));
        // The form's size is its client area, without any frame a window manager adds.
        QCOMPARE(m_window.form().size(), QSize(651, 632));
    }

    // A place is in the coordinates of the parent named in "container", so Option3's (8, 56) lies
    // inside Frame1, not on the form.
    void controlsSitWhereTheyWereDrawn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("place");
        QTest::newRow("frame Anneau 1") << "Frame1"
                                        << "Form1" << QRect(9, 176, 73, 209);
        QTest::newRow("frame of the band count") << "Frame7"
                                                 << "Form1" << QRect(94, 112, 465, 49);
        QTest::newRow("option Rouge in Anneau 1") << "Option3"
                                                  << "Frame1" << QRect(8, 56, 57, 13);
        QTest::newRow("option 6 anneaux") << "Option69"
                                          << "Frame7" << QRect(376, 24, 73, 17);
        QTest::newRow("ohm box") << "Text4"
                                 << "Form1" << QRect(11, 520, 129, 19);
        QTest::newRow("echo box of band 4") << "Text6"
                                            << "Form1" << QRect(353, 400, 17, 19);
        QTest::newRow("button Calculez la valeur") << "Command1"
                                                   << "Form1" << QRect(113, 464, 137, 25);
        QTest::newRow("level line") << "Line1"
                                    << "Form1" << QRect(184, 560, 305, 1);
        QTest::newRow("upright line") << "Line3"
                                      << "Form1" << QRect(184, 560, 1, 57);
        QTest::newRow("banner") << "Image2"
                                << "Form1" << QRect(62, 8, 526, 89);
    }
    void controlsSitWhereTheyWereDrawn()
    {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, place);
        QWidget &control = m_window.control(name);
        // The parent is checked first, since the geometry means nothing relative to the wrong one.
        QCOMPARE(control.parentWidget()->objectName(), container);
        QCOMPARE(control.geometry(), place);
    }

    void theWarningPictureIs35By30() { QCOMPARE(m_window.control("Image1").size(), QSize(35, 30)); }

    void theLinesAreDrawnRedOnePixelThick()
    {
        m_window.click("Option57"); // the notice shows, with its lines
        for (const char *name : { "Line1", "Line3", "Line4", "Line5" }) {
            QWidget &line = m_window.control(QString::fromLatin1(name));
            QVERIFY2(line.isVisible(), name);
            // A line is one pixel thick in one direction, either level or upright.
            QVERIFY2(line.width() == 1 || line.height() == 1, name);
            // The line is grabbed on its own, so its pixel (0, 0) is its own first pixel, and the
            // two corners cover both of its ends.
            const QImage drawn = line.grab().toImage();
            QCOMPARE(drawn.pixelColor(0, 0), QColor(255, 0, 0));
            QCOMPARE(drawn.pixelColor(drawn.width() - 1, drawn.height() - 1), QColor(255, 0, 0));
        }
    }

    // ---- the controls ----------------------------------------------------

    void each99ControlsIsThereOnceOfItsKind()
    {
        const QList<NamedKind> all = allControls();
        QCOMPARE(all.size(), 99);
        for (const NamedKind &control : all) {
            // The search runs through all descendants, so a name used twice anywhere on the form
            // gives two results and fails.
            const QList<QWidget *> found = m_window.form().findChildren<QWidget *>(control.name);
            QVERIFY2(found.size() == 1, qPrintable(control.name));
            QVERIFY2(found.first()->inherits(control.className), qPrintable(control.name));
            if (qstrcmp(control.className, "QWidget") == 0) // a line: nothing more than a widget
                QCOMPARE(found.first()->metaObject()->className(), "QWidget");
        }
        // Counting every named descendant, apart from Qt's internal "qt_" children, shows that no
        // named control beyond the 99 exists.
        int named = 0;
        for (const QWidget *widget : m_window.form().findChildren<QWidget *>())
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
                ++named;
        QCOMPARE(named, 99);
    }

    void theColoursStandInTheirFramesTopToBottom()
    {
        // Band 6 lives in Frame8; the list is indexed by band - 1.
        const QStringList frames { "Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame8" };
        for (int band = 1; band <= 6; ++band) {
            // Starting at -1 lets an option at y 0 pass, while each later option must lie strictly
            // lower than the one before it.
            int above = -1;
            for (const QString &name : bandOptions(band)) {
                QRadioButton &option = m_window.option(name);
                QCOMPARE(option.parentWidget()->objectName(), frames.at(band - 1));
                QVERIFY2(option.y() > above, qPrintable(name));
                above = option.y();
            }
        }
    }

    void theValueBoxesAreAligned()
    {
        // The flags are tested with a bitwise and, so any vertical alignment flag set beside them
        // does not matter.
        QVERIFY(m_window.textBox("Text4").alignment() & Qt::AlignRight);
        QVERIFY(m_window.textBox("Text5").alignment() & Qt::AlignLeft);
        QVERIFY(m_window.textBox("Text9").alignment() & Qt::AlignLeft);
    }

    void everyCaptionFitsItsControl()
    {
        clickOption(m_window.option("Option69")); // every frame captioned
        QStringList clipped;
        // Every clipped caption is gathered before the one check, so a failure names all of them
        // at once.
        for (QWidget *widget : m_window.form().findChildren<QWidget *>()) {
            const QString why = captionClipping(widget);
            if (!why.isEmpty())
                clipped << why;
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String("; "))));
    }

    // ---- option frames -------------------------------------------------------

    void selectingInOneFrameLeavesTheOthersAlone()
    {
        m_window.pick({ "Option3", "Option20", "Option26", "Option37" });
        // The expected names are in string order, not in the order they were clicked: "Option3"
        // comes after "Option26".
        QCOMPARE(m_window.selectedColours(),
            QStringList({ "Option20", "Option26", "Option3", "Option37" }));

        m_window.click("Option5"); // another colour of band 1
        QCOMPARE(m_window.selectedColours(),
            QStringList({ "Option20", "Option26", "Option37", "Option5" }));

        m_window.click("Option57"); // 5 anneaux, in its own frame
        QCOMPARE(m_window.selectedColours(),
            QStringList({ "Option20", "Option26", "Option37", "Option5" }));
        QVERIFY(m_window.option("Option57").isChecked());
        // Clicking Option57 unchecks Option56, which shares its frame, while the colours in the
        // band frames stay as they were.
        QVERIFY(!m_window.option("Option56").isChecked());
    }

    void aDisabledOptionRefusesAClick_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Or of band 1") << "Option11";
        QTest::newRow("Or of band 2") << "Option12";
        QTest::newRow("Or of band 3") << "Option33";
        QTest::newRow("band 5 in the 4-band layout") << "Option46";
        QTest::newRow("band 6 in the 4-band layout") << "Option60";
    }
    void aDisabledOptionRefusesAClick()
    {
        QFETCH(QString, name);
        // Two colours are picked first, so the state taken afterwards holds selections that a
        // stray click could change.
        m_window.pick({ "Option4", "Option21" });
        const WindowState before = WindowState::of(m_window);

        m_window.click(name);

        QVERIFY(!m_window.option(name).isChecked());
        // The whole window state is compared, not only the option, so a click that reached a
        // handler despite the disabled option would show.
        compareStates(WindowState::of(m_window), before);
        QVERIFY(m_boxes.boxes().isEmpty());
    }

    // ---- keyboard ----------------------------------------------------------

    void enterAndEscapeTriggerNoButton_data()
    {
        QTest::addColumn<QString>("focus");
        // The key is kept as an int in the data and cast back to Qt::Key when it is sent.
        QTest::addColumn<int>("key");
        // Each of the five focus targets gets three rows, one for each key, fifteen rows in all.
        for (const char *focus : { "Text1", "Text4", "Command1", "Command2", "Command4" }) {
            QTest::addRow("Return in %s", focus) << focus << int(Qt::Key_Return);
            QTest::addRow("Enter in %s", focus) << focus << int(Qt::Key_Enter);
            QTest::addRow("Esc in %s", focus) << focus << int(Qt::Key_Escape);
        }
    }
    void enterAndEscapeTriggerNoButton()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        // Colours picked, nothing calculated: any button would change something.
        m_window.pick({ "Option2", "Option22", "Option23", "Option36", "Option57" });
        const WindowState before = WindowState::of(m_window);
        QWidget &target = m_window.control(focus);
        target.setFocus();
        // The focus is checked before the key is sent, so that a button that only reacts while it
        // has the focus is really tried.
        QCOMPARE(m_window.form().focusWidget(), &target);

        QTest::keyClick(&target, Qt::Key(key));

        // A button set off by a key is pressed at once, even when its click comes later.
        for (const QPushButton *button : m_window.form().findChildren<QPushButton *>())
            QVERIFY2(!button->isDown(), qPrintable(button->objectName()));

        compareStates(WindowState::of(m_window), before);
        QVERIFY(m_boxes.boxes().isEmpty());
        QVERIFY(m_window.form().isVisible());
        QCOMPARE(m_window.frame("Frame5").title(), QStringLiteral("Anneau 5"));
    }

    void tabGoesRoundTheWindowInItsOrder()
    {
        // The round ends on Text1, where the focus stands before the first Tab, so the second call
        // starts from the same place as the first. Options that are not in this list have no tab
        // stop.
        const QStringList expected { "Text2", "Option24", "Option25", "Option26", "Option27",
            "Option28", "Option29", "Option30", "Option31", "Option32", "Text3", "Text4", "Text5",
            "Option35", "Option36", "Option37", "Option38", "Option39", "Option40", "Option41",
            "Option42", "Option43", "Option44", "Text6", "Text9", "Option56", "Option57",
            "Option69", "Command3", "Command4", "Command2", "Command1", "Command5", "Text1" };
        // Twice round: a visit must not change which options are visited next time.
        QCOMPARE(tabVisits(int(expected.size())), expected);
        QCOMPARE(tabVisits(int(expected.size())), expected);
    }

    void shiftTabGoesBackTheSameWay()
    {
        // Going backwards from Text1, the visits are the forward order read in reverse, starting
        // from its last entries.
        const QStringList expected { "Command5", "Command1", "Command2", "Command4", "Command3",
            "Option69", "Option57", "Option56", "Text9", "Text6", "Option44", "Option43" };
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(m_window.form().focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            visited << m_window.form().focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void clicksKeepTheTabStops()
    {
        // Options clicked with the mouse take the focus; those without a tab
        // stop must not gain one, nor their neighbours lose theirs.
        m_window.pick({ "Option23", "Option34", "Option26", "Option57" });
        m_window.textBox("Text1").setFocus();

        // The 14 visits must equal the first 14 of the unclicked order in
        // tabGoesRoundTheWindowInItsOrder. Option23 and Option34 were clicked but are not in that
        // order, so they must not have gained a tab stop.
        const QStringList visited = tabVisits(14);

        QCOMPARE(visited.mid(0, 11),
            QStringList({ "Text2", "Option24", "Option25", "Option26", "Option27", "Option28",
                "Option29", "Option30", "Option31", "Option32", "Text3" }));
        QCOMPARE(visited.mid(11), QStringList({ "Text4", "Text5", "Option35" }));
    }

private:
    // Each Tab is sent to whichever widget has the focus at that moment, starting from the present
    // focus, and the name of the widget that takes the focus is recorded.
    QStringList tabVisits(int count)
    {
        QStringList visited;
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(m_window.form().focusWidget(), Qt::Key_Tab);
            visited << m_window.form().focusWidget()->objectName();
        }
        return visited;
    }
};

// QTEST_MAIN builds a main function that creates the application and runs every private slot of
// the class in turn.
QTEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"
