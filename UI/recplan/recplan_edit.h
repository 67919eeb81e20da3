#pragma once
// The schedule editor: a template bar, the weekly grid and a row of buttons.
// It shows one weekly plan held in a template record and keeps two copies of
// it: the working copy the grid changes in place, and the saved copy that
// tells whether anything changed. The recording schedule page uses it in
// page mode; the template dialog in template mode, where templates are
// renamed and stored.

#include <QList>
#include <QStringList>
#include <QWidget>

#include "recplan/plan_model.h"
#include "records_recplan.h"

class QAction;
class QActionGroup;
class QPushButton;
class RecPlanTableViewEx;

namespace Ui {
class RecPlanEdit;
}

class RecPlanEdit : public QWidget {
    Q_OBJECT

public:
    enum Mode { MODE_PAGE = 0, MODE_TEMPLATE = 1, MODE_EXTENDED = 2 };
    static constexpr int kMaxTemplates = 20;

    explicit RecPlanEdit(QWidget* parent = nullptr);
    ~RecPlanEdit() override;

    // Shows the mode's widgets; template mode then opens template 1,
    // read-only (empty and locked when there is no template 1).
    void SetMode(int mode);
    int GetMode() const { return m_nMode; }

    // Both copies take the plan (without holidays while those are off).
    void SetPlan(const CPlanBean& plan);
    void GetPlan(CPlanBean& out) const;
    void SetEditEnabled(bool on);
    // Off empties the working copy's holidays and hides the Holiday button.
    void SetHolidayEnabled(bool on);
    // Locks the editor and empties both copies.
    void ResetPlan();
    // Rebuilds the template menu from the service.
    void LoadTemplates();

    void UpdateHolidayButton(bool on);
    void ResetRowLayout();
    void SetResourceItems(const QStringList& list);
    void SetStartPlanChecked(bool on);
    bool IsStartPlanChecked() const;
    // In extended mode: whether every period has a resource; true otherwise.
    bool CheckResources();

    const CPlanTemplateBean& WorkingCopy() const { return m_oTempBean; }
    const CPlanTemplateBean& SavedCopy() const { return m_oOrgTempBean; }
    int CurrentTemplateId() const { return m_nCurTempId; }
    QAction* TemplateAction(int id) const;
    const QList<PlanRow>& Rows() const { return m_listRows; }
    RecPlanTableViewEx* Grid() const;
    QPushButton* TemplateButton() const;

signals:
    // Save: the receiver stores the working copy and sets bResult on success.
    void click_ok(bool& bResult);

private slots:
    void on_oAddHolidayBtn_clicked();
    void on_oRenameBtn_clicked();
    void on_oClearBtn_clicked();
    void OnDelRow();
    void on_oEditTemp_clicked();
    void on_oSaveBtn_clicked();
    void OnActionTriggered(QAction* pAction);

private:
    void RefreshRows();
    void AddDayRows();
    void FillCopyTargets();
    int TemplateIdOf(const QAction* action) const;
    void ApplyTemplate(int id);
    // Emits click_ok; true when the receiver stored the working copy.
    bool SaveTemplate();
    bool HolidayRoom() const;
    void SetTemplateControlsEnabled(bool on);
    void ShowFailure(int code) const;

    Ui::RecPlanEdit* ui;
    CPlanTemplateBean m_oOrgTempBean;
    CPlanTemplateBean m_oTempBean;
    int m_nMode = MODE_PAGE;
    QList<PlanRow> m_listRows;
    QActionGroup* m_pActionGroup = nullptr;
    QAction* m_pActions[kMaxTemplates] = {};
    int m_nCurTempId = 0;
    bool m_bHoliday = true;
    PlanModel* m_pModel = nullptr;
};
