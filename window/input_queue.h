// One handler at a time, in the order the input came. Qt delivers all the
// window-system events waiting for the program in one pass: once the answer to
// a message box has closed it, a click queued behind that answer reaches the
// window inside the box's event loop, while the handler that opened the box
// still runs. The input queue holds such input back until no handler runs,
// then hands it on in its order.
//
// Input for the window means mouse buttons, keys, access keys and a screen
// reader's actions (posted as a screenReaderClick event to the button or
// option). While a handler runs, input for the window waits. While a modal
// box blocks the window, input for it is dropped, as Qt drops a click on a
// blocked window. Settings made by a handler (selecting an option from code)
// are no input: their handler runs nested, at once.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>

class QWidget;

namespace kirvalo {

class InputQueue : public QObject
{
public:
    // handlerRunning answers whether a handler of the window is running.
    InputQueue(QWidget &window, std::function<bool()> handlerRunning);

    // The event through which a screen reader's press or toggle clicks a
    // button or an option of the window when its turn comes.
    static QEvent::Type screenReaderClick();
    // Whether a modal box blocks the window.
    static bool blockedByBox(const QWidget &window);

    // The handlers call this once the outermost handler has returned: the
    // input that waited meanwhile runs next, in its order.
    void handlerFinished();

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;
    void customEvent(QEvent *event) override;

private:
    struct Waiting
    {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };

    bool isInputForWindow(QObject *receiver, const QEvent *event) const;
    void runWaiting();

    QWidget &m_window;
    std::function<bool()> m_handlerRunning;
    std::deque<Waiting> m_waiting;
    // Set while an input that waited is handed on, so that it is not held again.
    bool m_handingOn = false;
    bool m_runPosted = false;
};

} // namespace kirvalo
