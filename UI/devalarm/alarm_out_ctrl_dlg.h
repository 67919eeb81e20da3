#pragma once
// The alarm outputs that go with the camera of a video pane, each with its
// state: the operator triggers or clears one output, or all online ones at
// once. Each action is one batch call; its outcome goes to the notification
// pop-up and the list is read again.

#include <list>

#include "kit/dialog_ex.h"
#include "records_picture.h"
#include "svc_types.h"

namespace Ui {
class AlarmOutCtrlDlg;
}

class AlarmOutCtrlDlg : public DialogEx {
    Q_OBJECT

public:
    AlarmOutCtrlDlg(CHN_ID chnId, QWidget* parent = nullptr);
    ~AlarmOutCtrlDlg() override;

    // The online outputs of the last load, in table order.
    const std::list<CHN_ID>& OnlineOutputs() const { return m_chnIdList; }

private slots:
    void OnTrigger();
    void OnClear();
    void on_btnTriggerAll_clicked();
    void on_btnClearAll_clicked();
    void on_btnClose_clicked();

private:
    void LoadChannels();
    void ActOnRow(tagAlarmOutAction action);
    void ApplyAction(tagAlarmOutAction action, const std::list<CHN_ID>& ids);

    Ui::AlarmOutCtrlDlg* m_pUi;
    std::list<CHN_ID> m_chnIdList;
    CHN_ID m_nChnId;
};
