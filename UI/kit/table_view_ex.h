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

private:
    void CheckFollowsSelection(QMouseEvent* event);

    bool m_checkColumn = true;
};

// Widens the columns first..last (hidden ones left out) to show their titles
// and the texts of the shown rows whole, each up to `widest` pixels; columns
// never narrow, so a width the user gave stays.
void WidenColumnsToTexts(QTableView* table, int first, int last, int widest);
