#pragma once
// Paints every cell of the weekly grid: the row name in column 0; in column 1
// the row's periods as bars, read straight from the plan the editor shows,
// with hour ticks; holiday-date rows on a dark fill.

#include <QItemDelegate>

class CPlanBean;

class RecPlanDelegate : public QItemDelegate {
    Q_OBJECT

public:
    explicit RecPlanDelegate(QObject* parent = nullptr);

    // The plan drawn: the editor's working copy, not owned.
    void SetPlan(CPlanBean* plan) { m_pPlan = plan; }
    // The row marked by a line under its bar area (the row whose period
    // editor is open); -1 for none.
    void SetSelRow(int row) { m_nSelRow = row; }
    int GetSelRow() const { return m_nSelRow; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Colours of the painting, shared with the ruler.
    static const QColor& LineColor();
    static const QColor& BarColor();
    static const QColor& HolidayFill();

private:
    CPlanBean* m_pPlan = nullptr;
    int m_nSelRow = -1;
};
