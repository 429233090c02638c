// What a screen reader finds of the window's command buttons and options: it
// reads them as Qt reads its own buttons (name without the access key's
// ampersand, role, checked and pressed states, access key), and their press
// and toggle act as a click does. Qt's own interface clicks a tenth of a
// second later from a timer, or toggles at once, whatever the window is
// doing; here the action waits its turn behind the input before it, and is
// refused while a message box is open, as a click on the window is.
#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

namespace kirvalo {

class AccessibleButton : public QAccessibleWidget
{
public:
    explicit AccessibleButton(QAbstractButton *button);

    QAccessible::State state() const override;
    QRect rect() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QAbstractButton *button() const;
};

} // namespace kirvalo
