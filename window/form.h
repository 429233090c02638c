// The window, Form1, built once from the stored layout: frames, options, text
// boxes, labels, command buttons, lines and pictures at their stored places
// and in their stored states. No control is created or destroyed afterwards.
// The form knows nothing of what a click means: it reports the user's clicks
// by control name and leaves the rest to the handlers.
#pragma once

#include "window/layout.h"

#include <QHash>
#include <QWidget>

namespace kirvalo {

class Form : public QWidget
{
    Q_OBJECT

public:
    struct Control
    {
        layout::Kind kind;
        QWidget *widget;
    };

    explicit Form(QWidget *parent = nullptr);

    // The control of that name, or an entry with a null widget when there is none.
    Control control(const QString &name) const;

signals:
    // A command button was clicked, or the user selected an option that was not
    // selected (by mouse or keyboard). Deselections are never reported.
    void clicked(const QString &controlName);

private:
    QWidget *createControl(const layout::Control &row);
    void setTabOrder();

    QHash<QString, Control> m_controls;
};

} // namespace kirvalo
