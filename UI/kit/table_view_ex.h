#pragma once
// Base of the client's table views: 30 px rows without grid, whole-row
// selection, check column 0 following the selection, and a hover reset when
// the pointer leaves the rows.

#include <QModelIndex>
#include <QTableView>

class TableViewEx : public QTableView {
    Q_OBJECT
public:
    explicit TableViewEx(QWidget* parent = nullptr);

    // Column 0 is a check column (no sort indicator on it); switches sorting on.
    void SetCheckColumn(bool checkColumn);
    bool HasCheckColumn() const { return m_checkColumn; }

    // Keeps the columns first..last as wide as their titles and texts need
    // (up to `widest` px) whenever rows come, their texts change or the font
    // does; call once the model is set.
    void KeepTextsWhole(int first, int last, int widest);

signals:
    void editCurrentGroup(QModelIndex index);
    void mouse_over_reset();

public slots:
    void onHeaderClicked(int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CheckFollowsSelection(QMouseEvent* event);

    void ScheduleWiden();

    bool m_checkColumn = true;
    // The columns kept whole; first -1: none.
    int m_wholeFirst = -1;
    int m_wholeLast = -1;
    int m_wholeWidest = 0;
    bool m_widenPending = false;
};

// Widens the columns first..last (hidden ones left out) to show their titles
// and the texts of the shown rows whole, each up to `widest` pixels; columns
// never narrow, so a width the user gave stays.
void WidenColumnsToTexts(QTableView* table, int first, int last, int widest);
