#pragma once
// Every own device of the cloud account, managed or not: add by register
// code, rename, delete, share, sharing records, and Add Manage / Cancel to
// choose which ones this client manages (at most 64 with the shared ones).

#include "cloud/cloud_table_page.h"

class DevCloudMineManage : public CloudTablePage {
    Q_OBJECT

public:
    explicit DevCloudMineManage(QWidget* parent = nullptr);

private slots:
    void on_oAddBtn_clicked();
    void on_oModifyBtn_clicked();
    void on_oDelBtn_clicked();
    void on_oShareBtn_clicked();
    void on_oRecordBtn_clicked();
    void on_oBatchManageBtn_clicked();
    void on_oCancelManageBtn_clicked();
    void on_oTableView_doubleClicked(const QModelIndex& index);
};
