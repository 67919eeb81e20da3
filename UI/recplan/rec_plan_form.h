#pragma once
// The recording schedule page: a camera tree on the left; on the right the
// Enable box, the schedule editor, Save and Copy To. The page reads the
// picked camera's schedule, lets the operator switch it on or off and edit
// it, stores it, copies it to other cameras of the same server, and offers to
// store unsaved changes before another camera is loaded.

#include "kit/page_form.h"
#include "records_recplan.h"
#include "svc_types.h"

class RecPlanChnPanel;
class RecPlanEdit;

namespace Ui {
class RecPlanForm;
}

class RecPlanForm : public PageForm {
    Q_OBJECT

public:
    explicit RecPlanForm(QWidget* parent = nullptr);
    ~RecPlanForm() override;

    // After every login: the tree is rebuilt and no camera is loaded. Edits
    // of an earlier login are dropped, never stored under a new one.
    void InitPage() override;

    // Loads a camera (-1: none) after offering to store unsaved changes; a
    // store that fails keeps the loaded camera and its edits.
    void SelectChannel(CHN_ID chnId);

    CHN_ID CurrentChannel() const { return m_lChnId; }
    const CLocalRecordPlanBean& WorkingPlan() const { return m_oPlanBean; }
    const CLocalRecordPlanBean& SavedPlan() const { return m_oOrgPlanBean; }
    RecPlanChnPanel* ChannelPanel() const;
    RecPlanEdit* Editor() const;

public slots:
    void OnSelChanged();

private slots:
    void on_openCheckBox_clicked();
    void on_oLocalSaveBtn_clicked();
    void on_oLocalCopyBtn_clicked();
    void on_localStorageBtn_clicked();

private:
    // False when the loaded camera must stay (unanswered, or the store failed).
    bool AskSaveChanges();
    void SetControlsEnabled(bool on);
    // No camera: everything locked and empty.
    void ClearCamera();
    void ShowFailure(int code) const;

    Ui::RecPlanForm* ui;
    CLocalRecordPlanBean m_oOrgPlanBean;
    CLocalRecordPlanBean m_oPlanBean;
    CHN_ID m_lChnId = -1;
    DEV_ID m_lDevId = -1;
};
