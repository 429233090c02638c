// The two kinds of button the window is made of, each with the one thing it
// does differently from Qt's own. Their class names let the accessibility
// factory give them the window's own interface (see accessible_button.h).
#pragma once

#include <QPushButton>
#include <QRadioButton>

namespace kirvalo {

// A command button whose access key (Alt and the underlined letter) clicks it
// at once, as the mouse does: the handler has run to its end before the next
// key or click is handled. Qt's own buttons press down on the key and click a
// tenth of a second later from a timer, letting input made meanwhile run
// first, or inside the handler's message box. While the handler runs the
// button is drawn up, as it is after a mouse click.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent *event) override;
};

// An option of a frame. Qt moves the tab stop of an exclusive group to the
// option that last took the focus and takes it from all the others; here each
// option keeps the tab stop the window gives it, so that Tab visits every
// enabled option that has one.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

    // Where the option answers a click, in the widget's own coordinates: its
    // indicator and its caption.
    QRect clickArea() const;

protected:
    void focusInEvent(QFocusEvent *event) override;
};

} // namespace kirvalo
