#pragma once
// The modal "Auto Guard" dialog: whether a PTZ camera's guard is on, and
// which preset it goes to or which patrol (or the recorded patrol) it starts
// after how many idle seconds. Mode and target belong to each dialog; a list
// read again keeps the target by its number.

#include <list>

#include "kit/dialog_ex.h"
#include "records_device.h"
#include "records_ptz.h"
#include "svc_types.h"

class CustomEdit;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class WatchCmb;

class LiveWatchDlg : public DialogEx {
    Q_OBJECT

public:
    static constexpr int kRecordedPatrol = 16;

    LiveWatchDlg(CHN_ID chn, QWidget* parent = nullptr);
    ~LiveWatchDlg() override;

    void InitWatchInfo();
    int GetMode() const { return m_nMode; }

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void OnGetPresetList();
    void OnGetCruiseList();
    void OnGetModeStatus(int index);

private:
    void Refuse(const QString& text) const;
    void SetMode(int mode);
    // Selects the entry of the target number (none when it is gone).
    void SelectTarget(int target);

    QRadioButton* m_pOn;
    QRadioButton* m_pOff;
    QButtonGroup* m_pGroup;
    QComboBox* m_pMode;
    QLabel* m_pTargetLabel;
    WatchCmb* m_pTarget;
    CustomEdit* m_pTime;
    CHN_ID m_lChnId;
    int m_nMode = -1;
    std::list<CResourceBean> m_presets;
    std::list<CCruiseBean> m_patrols;
};
