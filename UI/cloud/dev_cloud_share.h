#pragma once
// The devices other accounts share with the cloud account that this client
// manages, with row buttons; Cancel stops managing, TimeSync sets clocks. A
// press on the tool bar asks the page to fold the table.

#include "cloud/cloud_table_page.h"

class DecodeManagerViewEx;

class DevCloudShare : public CloudTablePage {
    Q_OBJECT

public:
    explicit DevCloudShare(QWidget* parent = nullptr);

private slots:
    void on_oCancelShareBtn_clicked();
    void on_oRenameBtn_clicked();
    void on_oCancelManageBtn_clicked();
    void on_btnTimeSync_clicked();
    void on_oTableView_doubleClicked(const QModelIndex& index);

private:
    DecodeManagerViewEx* m_pButtonsView;
};
