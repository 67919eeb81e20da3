#pragma once
// The cloud account's own devices this client manages, with row buttons to
// rename, configure, remotely configure and restart; Cancel stops managing
// the checked ones, TimeSync sets their clocks.

#include "cloud/cloud_table_page.h"

class DecodeManagerViewEx;

class DevCloudMine : public CloudTablePage {
    Q_OBJECT

public:
    explicit DevCloudMine(QWidget* parent = nullptr);

private slots:
    void on_oAddBtn_clicked();
    void on_oModifyBtn_clicked();
    void on_oDelBtn_clicked();
    void on_oShareBtn_clicked();
    void on_oRecordBtn_clicked();
    void on_oCancelManageBtn_clicked();
    void on_btnTimeSync_clicked();
    void on_oTableView_doubleClicked(const QModelIndex& index);

private:
    DecodeManagerViewEx* m_pButtonsView;
};
