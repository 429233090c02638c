#include "window/input_queue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScopedValueRollback>
#include <QWidget>

namespace kirvalo {

namespace {

const QEvent::Type runWaitingInput = static_cast<QEvent::Type>(QEvent::registerEventType());

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
        return true;
    default:
        return type == InputQueue::screenReaderClick();
    }
}

} // namespace

InputQueue::InputQueue(QWidget &window, std::function<bool()> handlerRunning)
    : m_window(window)
    , m_handlerRunning(std::move(handlerRunning))
{
    qApp->installEventFilter(this);
}

QEvent::Type InputQueue::screenReaderClick()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool InputQueue::blockedByBox(const QWidget &window)
{
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal->window() != &window;
}

void InputQueue::handlerFinished()
{
    if (m_waiting.empty() || m_runPosted)
        return;
    // Handed on from the event loop, not from inside the control whose click
    // ran the handler that has just returned.
    m_runPosted = true;
    QCoreApplication::postEvent(this, new QEvent(runWaitingInput));
}

bool InputQueue::isInputForWindow(QObject *receiver, const QEvent *event) const
{
    return isInput(event->type()) && receiver->isWidgetType()
        && static_cast<QWidget *>(receiver)->window() == &m_window;
}

bool InputQueue::eventFilter(QObject *receiver, QEvent *event)
{
    // Qt's WebAssembly platform activates the window clicked even behind a
    // box, and the keys would then go where they are dropped: the box takes
    // the keyboard back.
    if (event->type() == QEvent::WindowActivate && receiver == &m_window
        && blockedByBox(m_window)) {
        QMetaObject::invokeMethod(
            this,
            [] {
                if (QWidget *box = QApplication::activeModalWidget())
                    box->activateWindow();
            },
            Qt::QueuedConnection);
    }
    if (!isInputForWindow(receiver, event))
        return false;
    if (blockedByBox(m_window))
        return true;
    if (m_handlerRunning() || (!m_waiting.empty() && !m_handingOn)) {
        m_waiting.push_back({ receiver, std::unique_ptr<QEvent>(event->clone()) });
        return true;
    }
    if (event->type() == screenReaderClick()) {
        if (auto *button = qobject_cast<QAbstractButton *>(receiver))
            button->click();
        return true;
    }
    return false;
}

void InputQueue::customEvent(QEvent *event)
{
    if (event->type() == runWaitingInput)
        runWaiting();
}

// A handler started here may open a box and run an event loop; input that
// comes meanwhile waits behind what is still here, and the loop goes on once
// that handler has returned.
void InputQueue::runWaiting()
{
    m_runPosted = false;
    while (!m_waiting.empty() && !m_handlerRunning()) {
        const Waiting next = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (!next.receiver)
            continue;
        const QScopedValueRollback handingOn(m_handingOn, true);
        QCoreApplication::sendEvent(next.receiver, next.event.get());
    }
}

} // namespace kirvalo
