#pragma once
// A click on a check box's indicator: in a table cell the widget is wider
// than the part a click toggles.

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

namespace boxtest {

inline void ClickIndicator(QCheckBox* box)
{
    if (!box)
        return;
    QStyleOptionButton option;
    option.initFrom(box);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center());
}

} // namespace boxtest
