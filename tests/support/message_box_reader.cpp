/*
 * Reads modal windows through a filter on all of the application's events, then answers and closes
 * them. For each modal window shown, it records the title; for a QMessageBox it also records the
 * text, icon and buttons. Boxes are recorded only between start() and stop().
 * queueBehindNextAnswer arms one key and input for the next message box; otherwise that box's Ok
 * button is clicked.
 */
#include "tests/support/message_box_reader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace windowtest {

void MessageBoxReader::start()
{
    m_boxes.clear();
    // Installs the filter only once, even if start() runs again; the recorded boxes are still
    // cleared.
    if (!m_started)
        qApp->installEventFilter(this);
    m_started = true;
}

void MessageBoxReader::queueBehindNextAnswer(Qt::Key answer, std::function<void()> input)
{
    m_queued = QueuedInput { answer, std::move(input) };
}

void MessageBoxReader::stop()
{
    if (m_started)
        qApp->removeEventFilter(this);
    m_started = false;
}

bool MessageBoxReader::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // Read once the box's own event loop runs, which is when a user sees it.
        if (widget->isWindow() && widget->isModal())
            QTimer::singleShot(0, this, [this, shown = QPointer<QWidget>(widget)] {
                // The box may have been closed or destroyed before the queued read runs.
                if (shown && shown->isVisible())
                    readAndClose(shown);
            });
    }
    // Returns false, so the Show event still reaches the widget.
    return false;
}

void MessageBoxReader::readAndClose(QWidget *modal)
{
    QPointer<QWidget> watched = modal;
    ShownBox shown;
    shown.title = modal->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        shown.text = box->text();
        shown.icon = box->icon();
        shown.buttonCount = int(box->buttons().size());
        shown.standardButtons = box->standardButtons();
        m_boxes.append(shown);
        // std::exchange empties the queue, so the answer serves one box only. The input runs after
        // the key press has been sent.
        if (const std::optional<QueuedInput> queued = std::exchange(m_queued, std::nullopt)) {
            QTest::keyClick(box, queued->answer);
            queued->input();
        } else if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
        }
    } else {
        m_boxes.append(shown);
    }
    // The answer or the click may already have closed or deleted the box.
    if (watched && watched->isVisible())
        watched->close();
}

} // namespace windowtest
