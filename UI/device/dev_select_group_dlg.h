#pragma once
// The modal "Select Group" dialog: the camera groups, a keyword filter and a
// new group on the spot; m_nGroupId holds the chosen group after OK.

#include "kit/dialog_ex.h"
#include "svc_types.h"

class TreeModel;

namespace Ui {
class DevSelectGroupDlg;
}

class DevSelectGroupDlg : public DialogEx {
    Q_OBJECT

public:
    explicit DevSelectGroupDlg(QWidget* parent = nullptr);
    ~DevSelectGroupDlg() override;

    TreeModel* GetTreeModel() const { return m_pModel; }

    // The chosen group; the default group (1) until OK.
    ORG_ID m_nGroupId = 1;

private slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();
    void on_addBtn_clicked();
    void onFilterGroup(const QString& str);

private:
    void LoadGroups();

    Ui::DevSelectGroupDlg* ui;
    TreeModel* m_pModel;
};
