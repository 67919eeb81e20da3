#pragma once
// "Sequence Resource Info": creates or edits one sequence resource (name,
// interval, state, remarks and up to 256 channels with stream and preset)
// and saves it through the service; the pages learn of it by the event.

#include "kit/dialog_ex.h"
#include "records_patrol.h"

class CustomCheck;
class CustomEdit;
class MulitLineEdit;
class PatrolChnPanel;
class PatrolList;

class PatrolDlg : public DialogEx {
    Q_OBJECT

public:
    static constexpr int kMaxChannels = 256;
    static constexpr int kMinInterval = 5;
    static constexpr int kMaxInterval = 300;

    // Null: a new resource; otherwise the dialog edits a copy of `patrol`.
    explicit PatrolDlg(const CPatrolBean* patrol, QWidget* parent = nullptr);

    PatrolChnPanel* GetChannelPanel() const { return m_pChannels; }
    PatrolList* GetList() const { return m_pList; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnAdd_clicked();
    void SelchlChanged();

private:
    void BuildForm();
    void ShowPatrol();
    bool GetPatrol();

    bool m_bAdd;
    CPatrolBean m_patrol;
    CustomEdit* m_pName = nullptr;
    CustomEdit* m_pInterval = nullptr;
    CustomCheck* m_pEnable = nullptr;
    MulitLineEdit* m_pDesc = nullptr;
    PatrolChnPanel* m_pChannels = nullptr;
    PatrolList* m_pList = nullptr;
};
