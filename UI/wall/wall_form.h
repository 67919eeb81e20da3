#pragma once
// The video wall page (module page 7): the operation tab with the tabs of
// walls, a channel tree and the sequence resources to drag onto the walls'
// panes. It observes the wall events and hands them on: window changes to the
// canvases, decoder changes to the screens, device data changes (at most once
// a second) to the panes, wall definition changes to the wall tabs and the
// Screen Control tab (shown to users holding permission 7).

#include <list>

#include "kit/page_form.h"
#include "observer.h"
#include "records_event.h"
#include "svc_codes.h"
#include "svc_types.h"
#include "wall/wall_event_copies.h"

class LogicDevicePanel;
class PatrolPanel;
class QSplitter;
class QTabWidget;
class WallArea;
class WallConfigForm;
namespace Ui {
class WallForm;
}

class WallForm : public PageForm, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit WallForm(QWidget* parent = nullptr);
    ~WallForm() override;

    // Per login: one wall tab per wall the service lists.
    void InitPage() override;
    void OnServiceEvent(CEventBean* event) override;

    WallArea* GetWallArea() const { return m_pArea; }
    LogicDevicePanel* GetChannelPanel() const { return m_pChannels; }
    PatrolPanel* GetPatrolPanel() const { return m_pPatrols; }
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
    void LoadWalls();
    void OnWallDefinition(WALL_ID id, int kind);

    Ui::WallForm* ui;
    QSplitter* m_pOperate = nullptr;
    LogicDevicePanel* m_pChannels = nullptr;
    PatrolPanel* m_pPatrols = nullptr;
    WallArea* m_pArea = nullptr;
    WallConfigForm* m_pConfig = nullptr;
    std::list<tagEventGroup> m_groups;
    int m_nRefreshPending = 0;
    WallEventCopies m_events; // copied on the library's thread, not yet routed
};
