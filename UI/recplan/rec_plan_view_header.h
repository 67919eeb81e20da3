#pragma once
// The ruler over the weekly grid: a tick per quarter hour, longer ones per
// half hour and hour, a full line and a label every second hour.

#include <QHeaderView>

class RecPlanViewHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit RecPlanViewHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
