// The one way the tests answer the window's modal boxes: while started, the
// reader watches every window the application shows; when a modal one
// appears, it reads it and closes it from the box's own event loop - a message
// box with its OK button, as the user would. A box that should not have opened
// is read and closed all the same, so a test fails on what it finds instead of
// hanging.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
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

    // The boxes read since start(), in the order they were shown.
    const QList<ShownBox> &boxes() const { return m_boxes; }
    // The same, forgetting them.
    QList<ShownBox> take() { return std::exchange(m_boxes, {}); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readAndClose(QWidget *modal);

    QList<ShownBox> m_boxes;
    bool m_started = false;
};

} // namespace windowtest
