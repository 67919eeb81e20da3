#pragma once
// The alarm plan wizard: basic information, alarm sources, and per source the
// actions it triggers. Reads the plan, hands its parts to the three steps,
// gates the moves between them and stores the plan on OK.

#include <QList>

#include "kit/dialog_ex.h"
#include "records_alarmplan.h"

class AlarmConfigLinkAction;
class AlarmConfigLinkInfo;
class AlarmConfigSource;

namespace Ui {
class AlarmConfigDialog;
}

class AlarmConfigDialog : public DialogEx {
    Q_OBJECT

public:
    // planId -1: a new plan.
    AlarmConfigDialog(qint64 planId, QWidget* parent = nullptr);
    ~AlarmConfigDialog() override;

    // A plan that could not be read has no steps: its text was shown and the
    // wizard closes at once.
    int exec() override;
    bool IsLoaded() const { return m_bLoaded; }

    void ShowStep(int step);
    bool CheckSources();

    int CurrentStep() const;
    const CAlarmPlanBean& GetPlan() const { return m_plan; }
    AlarmConfigLinkInfo* GetInfoStep() const { return m_pInfo; }
    AlarmConfigSource* GetSourceStep() const { return m_pSource; }
    AlarmConfigLinkAction* GetActionStep() const { return m_pAction; }

private slots:
    void on_btnGlobal_clicked();
    void on_btnSrc_clicked();
    void on_btnLink_clicked();
    void on_btnPrev_clicked();
    void on_btnNext_clicked();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void StyleStepBar(int step);
    // Whether the plan names a time template that still exists; false with
    // the failure shown when the templates cannot be read.
    bool ReadTemplateExists(bool& exists);

    Ui::AlarmConfigDialog* ui;
    bool m_bAdd;
    bool m_bLoaded = true;
    CAlarmPlanBean m_plan;
    AlarmConfigLinkInfo* m_pInfo = nullptr;
    AlarmConfigSource* m_pSource = nullptr;
    AlarmConfigLinkAction* m_pAction = nullptr;
};
