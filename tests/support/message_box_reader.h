// The one way the tests answer the window's modal boxes: while started, the
// reader watches every window the application shows; when a modal one
// appears, it reads it and closes it from the box's own event loop - a message
// box with its OK button, as the user would. A box that should not have opened
// is read and closed all the same, so a test fails on what it finds instead of
// hanging.
//
// A test may also have the next box answered by a key, and input made at once
// behind that answer: Qt delivers window-system input in one pass, so a click
// that a user queued behind the answer reaches the window inside the box's
// event loop, once the box has closed and before the handler that opened it
// has returned. The reader makes that input there.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace windowtest {

struct ShownBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    QMessageBox::StandardButtons standardButtons;
};

class MessageBoxReader : public QObject
{
public:
    ~MessageBoxReader() override { stop(); }

    // Forgets the boxes read so far and reads every box shown from now on.
    void start();
    void stop();

    // The next box is answered by the key (Return or Escape), and the input
    // made at once behind it, in the box's event loop.
    void queueBehindNextAnswer(Qt::Key answer, std::function<void()> input);
    // Forgets such input when no box has come to answer.
    void forgetQueuedInput() { m_queued.reset(); }

    // The boxes read since start(), in the order they were shown.
    const QList<ShownBox> &boxes() const { return m_boxes; }
    // The same, forgetting them.
    QList<ShownBox> take() { return std::exchange(m_boxes, {}); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readAndClose(QWidget *modal);

    struct QueuedInput
    {
        Qt::Key answer;
        std::function<void()> input;
    };

    QList<ShownBox> m_boxes;
    std::optional<QueuedInput> m_queued;
    bool m_started = false;
};

} // namespace windowtest
