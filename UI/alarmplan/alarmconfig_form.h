#pragma once
// The alarm plan page: the plan list and the alarm-to-video-wall tasks, each
// reloaded when the library reports that plans or tasks changed. No menu of
// the main window opens it; it registers under its own key.

#include "common/queued_records.h"
#include "kit/page_form.h"
#include "observer.h"
#include "records_event.h"

class AlarmConfigPlan;
class AlarmConfigWall;

namespace Ui {
class AlarmConfigForm;
}

// The page's key in the page registry.
constexpr int kAlarmConfigPageKey = 24;

class AlarmConfigForm : public PageForm, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit AlarmConfigForm(QWidget* parent = nullptr);
    ~AlarmConfigForm() override;

    void InitPage() override;
    void OnServiceEvent(CEventBean* pEvent) override;

    AlarmConfigPlan* GetPlanTab() const { return m_pPlan; }
    AlarmConfigWall* GetWallTab() const { return m_pWall; }

signals:
    void report_event(const CEventBean& event);

private slots:
    void OnReportEvent(const CEventBean& event);

private:
    Ui::AlarmConfigForm* ui;
    AlarmConfigPlan* m_pPlan;
    AlarmConfigWall* m_pWall;
};
