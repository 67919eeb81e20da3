#pragma once
// Every device other accounts share with the cloud account: Add Manage /
// Cancel choose which ones this client manages, Edit renames, Cancel Sharing
// gives one back. A press on the tool bar asks to fold the table.

#include "cloud/cloud_table_page.h"

class DevCloudShareManage : public CloudTablePage {
    Q_OBJECT

public:
    explicit DevCloudShareManage(QWidget* parent = nullptr);

private slots:
    void on_oCancelShareBtn_clicked();
    void on_oRenameBtn_clicked();
    void on_oBatchManageBtn_clicked();
    void on_oCancelManageBtn_clicked();
    void on_oTableView_doubleClicked(const QModelIndex& index);
};
