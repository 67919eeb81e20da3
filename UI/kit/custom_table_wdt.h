#pragma once
// Table widget whose column 0 holds a check box in every row; a click on the
// header of column 0 checks all rows, or unchecks them when all are checked.

#include <QTableWidget>

class QCheckBox;

class CustomTableWdt : public QTableWidget {
    Q_OBJECT
public:
    explicit CustomTableWdt(QWidget* parent = nullptr);

    void SetCheckAll(bool checkAll) { m_checkAll = checkAll; }
    bool IsRowChecked(int row) const;
    void SetRowChecked(int row, bool checked);
    bool IsAllChecked() const;

public slots:
    void CheckAllTableRow(int column);

private:
    QCheckBox* RowCheckBox(int row) const;

    bool m_checkAll = true;
};
