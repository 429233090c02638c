// The window, Form1, built once from the stored layout: frames, options, text
// boxes, labels, command buttons, lines and pictures at their stored places
// and in their stored states. No control is created or destroyed afterwards.
// The form knows nothing of what a click means: it reports the user's clicks
// by control and leaves the rest to the handlers.
#pragma once

#include "window/control_id.h"

#include <QWidget>
#include <array>
#include <variant>

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace kirvalo {

class Form : public QWidget
{
    Q_OBJECT

public:
    explicit Form(QWidget *parent = nullptr);

    QWidget *widget(layout::ControlId control) const;
    // The widget as its own class, for the kinds whose own properties the
    // handlers set: a text box's QLineEdit, a frame's QGroupBox, an option's
    // QRadioButton.
    template <class Class> Class *widget(layout::ControlId control) const
    {
        return std::get<Class *>(m_widgets[control.index()]);
    }

signals:
    // A command button was clicked, or the user selected an option that was not
    // selected (by mouse or keyboard). Deselections are never reported.
    void clicked(kirvalo::layout::ControlId control);

private:
    // A control's widget; for the kinds whose own properties the handlers set,
    // as its own class.
    using Widget = std::variant<QWidget *, QLineEdit *, QGroupBox *, QRadioButton *>;

    Widget createControl(layout::ControlId control);
    void setTabOrder();

    std::array<Widget, layout::controls.size()> m_widgets;
};

} // namespace kirvalo
