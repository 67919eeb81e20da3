#pragma once
// "My Sharing Records": every sharing the cloud account granted; a click on
// a row's "Cancel Sharing" withdraws it.

#include <vector>

#include "kit/dialog_ex.h"
#include "records_cloud.h"

class QTableWidget;

class DevCloudShareList : public DialogEx {
    Q_OBJECT

public:
    explicit DevCloudShareList(QWidget* parent = nullptr);

    void LoadShareList();
    QTableWidget* GetTable() const { return m_pTable; }

private slots:
    void on_tableWidget_cellClicked(int row, int column);
    void on_btnClose_clicked();

private:
    QTableWidget* m_pTable;
    std::vector<CShareDevInfo> m_records;
};
