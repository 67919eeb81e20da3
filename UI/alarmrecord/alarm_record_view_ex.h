#pragma once
// View of the latest-alarm tables: a preview button in column 6 with a hover
// look, a double click that asks for the alarm records, and a signal when hidden.

#include <QRect>
#include <QVector>

#include "kit/table_view_ex.h"

class AlarmRecordViewEx : public TableViewEx {
    Q_OBJECT
public:
    static constexpr int kButtonColumn = 6;
    static constexpr int kRectCount = 300;
    // The button starts this far right of the cell's left edge and is 16 px wide.
    static constexpr int kButtonLeft = 26;
    static constexpr int kButtonRight = 42;

    explicit AlarmRecordViewEx(QWidget* parent = nullptr);

    // Called by the delegate when it paints a button cell.
    void SetIconRect(const QRect& rect, const QModelIndex& index);
    int GetHoverButtonRow() const { return m_hoverButtonRow; }

signals:
    void getAlarmInfoSignal(int row);
    void openPreviewSig(int row);
    void hideViewSig();
    void hiddenAlarmList();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool OnButton(const QModelIndex& index, const QPoint& pos) const;

    int m_hoverButtonRow = -1;
    QVector<QRect> m_iconRects;
};
