#pragma once
// The video wall page (module page 7): the "Operation" tab and, for users
// holding permission 7, the "Screen Control" tab. It observes the wall events
// and hands them on: window and LED changes to the canvases, decoder changes
// to the screens, device data changes (at most once a second) to the panes,
// wall definition and sequence changes to the operation tab and the Screen
// Control tab, alarm links to the alarm window.

#include <list>

#include "kit/page_form.h"
#include "observer.h"
#include "records_event.h"
#include "svc_codes.h"
#include "svc_types.h"
#include "wall/wall_event_copies.h"

class LogicDevicePanel;
class PatrolPanel;
class QTabWidget;
class WallArea;
class WallConfigForm;
class WallOperateForm;
namespace Ui {
class WallForm;
}

class WallForm : public PageForm, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit WallForm(QWidget* parent = nullptr);
    ~WallForm() override;

    // Per login: the tabs, the rights and the walls.
    void InitPage() override;
    void OnServiceEvent(CEventBean* event) override;

    WallOperateForm* GetOperateForm() const { return m_pOperate; }
    WallArea* GetWallArea() const;
    LogicDevicePanel* GetChannelPanel() const;
    PatrolPanel* GetPatrolPanel() const;
    WallConfigForm* GetConfigForm() const { return m_pConfig; }
    QTabWidget* GetTabWidget() const;

    // Device data changes within this time lead to one pane refresh.
    static constexpr int kRefreshDelayMs = 1000;

signals:
    void report_event(CEventBean* event);

private slots:
    void OnReportEvent(CEventBean* event);
    void OnRefreshChn();

private:
    void OnWallDefinition(WALL_ID id, int kind);

    Ui::WallForm* ui;
    WallOperateForm* m_pOperate = nullptr;
    WallConfigForm* m_pConfig = nullptr;
    std::list<tagEventGroup> m_groups;
    int m_nRefreshPending = 0;
    WallEventCopies m_events; // copied on the library's thread, not yet routed
};
