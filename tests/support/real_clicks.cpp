/*
 * Sends real mouse presses and releases through QTest, so each widget runs its own click handling.
 * A radio button is hit at its indicator, and a push button at its centre.
 */
#include "tests/support/real_clicks.h"

#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace windowtest {

void clickOption(QRadioButton &option)
{
    QStyleOptionButton style;
    style.initFrom(&option);
    const QRect indicator
        = option.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, &option);
    QTest::mouseClick(&option, Qt::LeftButton, {}, indicator.center());
}

void clickButton(QPushButton &button)
{
    QTest::mouseClick(&button, Qt::LeftButton);
}

} // namespace windowtest
