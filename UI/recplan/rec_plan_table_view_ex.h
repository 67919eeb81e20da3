#pragma once
// The weekly schedule grid: one row per weekday, the "Holiday" row and one
// row per holiday date under a ruler of the day. A press on a row opens the
// period editor inside it; a drag in the row's bar zone paints quarter hours
// (starting on empty time) or erases them (starting on a bar). The grid
// changes the shown plan in place through a pointer and keeps no copy.

#include <QCursor>
#include <QDateTime>
#include <QTableView>

class CPlanBean;
class CPlanSection;
class RecPlanDelegate;
class RecPlanTimeSection;
class RecPlanViewHeader;

class RecPlanTableViewEx : public QTableView {
    Q_OBJECT

public:
    enum Tool { TOOL_DRAW = 0, TOOL_ERASE = 1, TOOL_NONE = 2 };

    explicit RecPlanTableViewEx(QWidget* parent = nullptr);

    // "Monday" ... "Sunday" for rows 0-6, "Holiday" for 7, empty otherwise.
    static QString DayName(int row);

    // The plan edited (not owned); the delegate draws the same one.
    void SetPlan(CPlanBean* plan);
    CPlanBean* GetPlan() const { return m_pPlan; }
    // Extended mode: a resource list under each period.
    void SetExtended(bool extended) { m_bExtended = extended; }
    bool IsExtended() const { return m_bExtended; }
    // While off, presses open no period editor and paint nothing.
    void SetEditable(bool editable) { m_bEditable = editable; }
    bool IsEditable() const { return m_bEditable; }

    // Makes a row current and opens the editor in it (-1: none); the
    // editor's fields are not refreshed.
    void SelectRow(int row);
    int CurrentRow() const { return m_nCurRow; }
    int CurrentTool() const { return m_nTool; }
    int LastQuarter() const { return m_nLastQuarter; }

    RecPlanDelegate* Delegate() const { return m_pDelegate; }
    RecPlanTimeSection* TimeSectionEditor() const { return m_pTimeSection; }

    // Geometry: the quarter (0-95 inside column 1) and the second under a
    // viewport x; whether a viewport point lies in a row's bar zone.
    int QuarterAt(int x) const;
    int SecondAt(int x) const;
    bool IsInBarZone(const QPoint& pos, int row) const;
    // True unless the second under pos lies in a period of the row.
    bool IsOutsidePeriods(QPoint pos, int row) const;

    // Paints (TOOL_DRAW) or erases (TOOL_ERASE) one quarter of the current
    // row; quarters outside 0-95 and other tools do nothing.
    void ApplyQuarter(int quarter, int tool, const QModelIndex& index);
    bool AddQuarter(int quarter);
    bool EraseQuarter(int quarter);
    void SetToolCursor(int tool);
    void ShowDayInEditor();
    void ShowHolidayInEditor();

    // The day arithmetic with the limit message: at most once per 500 ms when
    // painting, every time a split is refused.
    bool AddPeriod(int start, int end, CPlanSection* row);
    bool ErasePeriod(int start, int end, CPlanSection* row);
    static void NormalizePeriods(CPlanSection* row);

    void setModel(QAbstractItemModel* model) override;

signals:
    void del_row();

public slots:
    // Removes the current holiday-date row's holiday from the plan.
    void sendDeleteSignal();
    // 0: every row; 1-8: day row index - 1; 9 and on: holiday index - 8.
    void copyTo(int index);
    // False, with a pop-up naming the row, at the first period without a resource.
    void checkCombox(bool& bResult);
    void setTimeSectionResource(int nIndex);
    void OnTimeEdited();
    void AdjustTimeSectionPos(int value = 0);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CPlanSection* CurrentSections() const;
    void UpdateBars(int quarter);
    void ShowCurrentInEditor();
    void SetCursorFor(const QPoint& pos);
    void ShowLimitMessage();

    int m_nLastQuarter = -1;
    QDateTime m_oLastWarnTime;
    CPlanBean* m_pPlan = nullptr;
    RecPlanViewHeader* m_pHeader;
    RecPlanDelegate* m_pDelegate;
    RecPlanTimeSection* m_pTimeSection;
    int m_nCurRow = -1;
    int m_nTool = TOOL_NONE;
    int m_nEnlargedRow = -1;
    bool m_bEditable = true;
    bool m_bExtended = false;
    QCursor m_drawCursor;
    QCursor m_eraseCursor;
};
