#pragma once
// The member table's view: follows the pointer over the edit and delete icons
// of the operation column and turns a press on one into signalEdit or signalDel.

#include <QList>
#include <QRect>

#include "kit/table_view_ex.h"

class FaceLibMemberViewEx : public TableViewEx {
    Q_OBJECT

public:
    static constexpr int kRows = 32;
    enum IconState { NoIcon = 0, EditIcon = 1, DelIcon = 2 };

    explicit FaceLibMemberViewEx(QWidget* parent = nullptr);

    void SetRowRect(const QRect& rect, const QModelIndex& index);
    int RowIconState(int row) const { return row >= 0 && row < kRows ? m_iconState[row] : NoIcon; }
    // The icon of a cell rectangle under the point.
    static IconState IconAt(const QRect& cell, const QPoint& pos);
    static QRect EditSquare(const QRect& cell);
    static QRect DelSquare(const QRect& cell);

signals:
    void signalEdit(int nRow);
    void signalDel(int nRow);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ClearHover();

    int m_iconState[kRows] = {};
    QList<QRect> m_rowRects;
    int m_hoverRow = -1;
};
