#pragma once
// Base of the alarm tables' views: one button per row in a column, painted by
// the delegate (which hands over each row's cell rectangle), a pointing hand
// over it and a press on it reported as OnButtonPressed.

#include <QRect>
#include <QVector>

#include "kit/table_view_ex.h"

class AlarmButtonViewEx : public TableViewEx {
    Q_OBJECT
public:
    // The button lies strictly between buttonLeft and buttonRight pixels from
    // the cell's left edge; rectangles are kept for rectCount rows.
    AlarmButtonViewEx(int buttonColumn, int rectCount, int buttonLeft, int buttonRight, QWidget* parent);

    void SetIconRect(const QRect& rect, const QModelIndex& index);
    int GetHoverButtonRow() const { return m_hoverButtonRow; }

protected:
    virtual void OnButtonPressed(int row) = 0;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool OnButton(const QModelIndex& index, const QPoint& pos) const;

    const int m_buttonColumn;
    const int m_buttonLeft;
    const int m_buttonRight;
    int m_hoverButtonRow = -1;
    QVector<QRect> m_iconRects;
};
