#pragma once
// View of the history table: the picture button in column 10 with a hover
// look; a press on it asks for the alarm's pictures.

#include <QRect>
#include <QVector>

#include "kit/table_view_ex.h"

class AlarmRecordHistoryViewEx : public TableViewEx {
    Q_OBJECT
public:
    static constexpr int kButtonColumn = 10;
    static constexpr int kRectCount = 200;
    static constexpr int kButtonLeft = 0;
    static constexpr int kButtonRight = 16;

    explicit AlarmRecordHistoryViewEx(QWidget* parent = nullptr);

    void SetIconRect(const QRect& rect, const QModelIndex& index);
    int GetHoverButtonRow() const { return m_hoverButtonRow; }

signals:
    void getAlarmInfoSignal(int row);
    void hideViewSig();
    void hiddenAlarmList();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool OnButton(const QModelIndex& index, const QPoint& pos) const;

    int m_hoverButtonRow = -1;
    QVector<QRect> m_iconRects;
};
