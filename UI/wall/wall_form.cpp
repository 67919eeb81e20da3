/*
 * Subscribes the video wall page to the wall, decoder and device event groups, and moves each
 * accepted event from the service callback onto the form's own thread. OnServiceEvent copies the
 * event, registers the copy in m_events and emits report_event over a queued connection.
 * OnReportEvent takes the copy back, routes it to the wall area, the operation tab or the config
 * tab, then frees it. Device data changes are gathered by a one-shot timer into a single pane
 * refresh, and InitPage puts the tabs into the tab widget.
 */
#include "wall/wall_form.h"

#include <QTabWidget>
#include <QTimer>

#include "kit/logic_device_panel.h"
#include "service_manager.h"
#include "ui_wall_form.h"
#include "views/patrol_panel.h"
#include "wall/wall_area.h"
#include "wall/wall_configform.h"
#include "wall/wall_operate_form.h"
#include "wall/wall_types.h"
#include "wall/wall_channel_panel.h"
#include "wall/wall_chn_panel.h"

namespace {

using ChangeList = std::list<CVideoWallObjChange>;

// Types above this one are none of the page's.
constexpr int kLastPageEvent = 48;

// These three types carry a ChangeList pointer in lParam[0]; only the copies of these types own a
// list that must be freed.
bool CarriesList(int type)
{
    return type == EVENT_WALL_WINDOWS_CHANGED || type == EVENT_WALL_LEDS_CHANGED
        || type == EVENT_WALL_SEQUENCE_CHANGED;
}

// A copy of a list-carrying event owns its list.
void DeleteCopy(CEventBean* event)
{
    if (CarriesList(event->type))
        delete reinterpret_cast<ChangeList*>(event->lParam[0]);
    delete event;
}

} // namespace

WallForm::WallForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::WallForm)
    , m_events(&DeleteCopy)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("WallForm"));
    // Queued, so OnReportEvent runs in this form's event loop whatever thread emitted the signal.
    connect(this, &WallForm::report_event, this, &WallForm::OnReportEvent, Qt::QueuedConnection);
    // Both tabs are made hidden here and only placed in the tab widget by InitPage.
    m_pOperate = new WallOperateForm(ui->tabWidget);
    m_pOperate->hide();
    m_pConfig = new WallConfigForm(ui->tabWidget);
    m_pConfig->hide();

    // Kept so that the destructor detaches exactly the groups attached here.
    m_groups = { EVENT_GROUP_WALL_RES, EVENT_GROUP_DECODER, EVENT_GROUP_DEVICE };
    CServiceManager* svc = CServiceManager::GetInstance();
    for (tagEventGroup group : m_groups)
        svc->AttachServiceEvent(this, group);
}

WallForm::~WallForm()
{
    // Detached first: no event reaches a deleted tab.
    CServiceManager* svc = CServiceManager::GetInstance();
    for (tagEventGroup group : m_groups)
        svc->DetachServiceEvent(this, group);
    // Copies whose queued report_event has not run yet are freed here through DeleteCopy.
    m_events.Clear();
    delete m_pOperate;
    delete m_pConfig;
    delete ui;
}

void WallForm::InitPage()
{
    // Clearing removes the tabs without deleting their widgets, so each call re-adds the same two
    // widgets.
    ui->tabWidget->clear();
    ui->tabWidget->addTab(m_pOperate, tr("Operation"));
    m_pOperate->ApplyRights();
    if (CServiceManager::GetInstance()->SessionQueryUserPermission(7) != 0) {
        m_pConfig->Refresh();
        m_pConfig->show();
        ui->tabWidget->addTab(m_pConfig, tr("Screen Control"));
    } else {
        m_pConfig->hide();
    }
    ui->tabWidget->setCurrentIndex(0);
}

QTabWidget* WallForm::GetTabWidget() const
{
    return ui->tabWidget;
}

WallArea* WallForm::GetWallArea() const
{
    return m_pOperate->GetWallArea();
}

LogicDevicePanel* WallForm::GetChannelPanel() const
{
    return m_pOperate->GetChnPanel()->GetChannelPanel();
}

PatrolPanel* WallForm::GetPatrolPanel() const
{
    return m_pOperate->GetPatrolPanel();
}

void WallForm::OnServiceEvent(CEventBean* event)
{
    // Null events and types past kLastPageEvent return before any copy is made.
    if (!event || event->type > kLastPageEvent)
        return;
    CEventBean* copy = nullptr;
    switch (event->type) {
    case EVENT_WALL_WINDOWS_CHANGED:
    case EVENT_WALL_LEDS_CHANGED:
    case EVENT_WALL_SEQUENCE_CHANGED: {
        const auto* list = reinterpret_cast<const ChangeList*>(event->lParam[0]);
        // The copy gets a list of its own, and a null list becomes an empty one, so the handlers
        // can always dereference lParam[0].
        copy = new CEventBean(*event);
        copy->lParam[0] = reinterpret_cast<long long>(list ? new ChangeList(*list) : new ChangeList);
        break;
    }
    case EVENT_WALL_ALARM_LINKED:
    case EVENT_DECODER_STATUS_CHANGED:
    case EVENT_WALL_DEFINITION_CHANGED:
    case EVENT_DEVICE_DATA_CHANGED:
        copy = new CEventBean(*event);
        break;
    default:
        return;
    }
    // Registered before the emit, so that Take in OnReportEvent finds it.
    m_events.Add(copy);
    emit report_event(copy);
}

void WallForm::OnReportEvent(CEventBean* event)
{
    // A copy not held by m_events is left alone.
    if (!m_events.Take(event))
        return;
    WallArea* area = GetWallArea();
    switch (event->type) {
    case EVENT_WALL_ALARM_LINKED: {
        // The channel id comes in halves: low word first.
        const quint64 low = static_cast<quint32>(event->lParam[0]);
        const quint64 high = static_cast<quint32>(event->lParam[1]);
        area->PlayAlarmLink(static_cast<CHN_ID>((high << 32) | low));
        break;
    }
    case EVENT_WALL_WINDOWS_CHANGED:
        area->OnWndListChanged(*reinterpret_cast<ChangeList*>(event->lParam[0]), static_cast<int>(event->lParam[1]));
        break;
    case EVENT_WALL_LEDS_CHANGED:
        area->OnLedListChanged(*reinterpret_cast<ChangeList*>(event->lParam[0]), static_cast<int>(event->lParam[1]));
        break;
    case EVENT_WALL_SEQUENCE_CHANGED:
        for (const CVideoWallObjChange& entry : *reinterpret_cast<ChangeList*>(event->lParam[0]))
            m_pOperate->OnSeqStatusChanged(entry.id, static_cast<int>(event->lParam[1]));
        break;
    case EVENT_DECODER_STATUS_CHANGED:
        area->RefreshScreens();
        break;
    case EVENT_WALL_DEFINITION_CHANGED:
        OnWallDefinition(event->lParam[0], static_cast<int>(event->lParam[1]));
        break;
    case EVENT_DEVICE_DATA_CHANGED:
        // Example: three device events within a second start one timer and lead to one
        // RefreshPanes call.
        if (m_nRefreshPending == 0) {
            m_nRefreshPending = 1;
            QTimer::singleShot(kRefreshDelayMs, this, &WallForm::OnRefreshChn);
        }
        break;
    default:
        break;
    }
    // Take has already removed the copy from m_events, so it is freed only here.
    DeleteCopy(event);
}

void WallForm::OnWallDefinition(WALL_ID id, int kind)
{
    // A non-positive id reloads every wall on both tabs; a positive one updates just that wall.
    if (id <= 0) {
        m_pOperate->LoadWalls();
        m_pConfig->LoadWalls();
        return;
    }
    m_pOperate->OnWallChanged(id, kind);
    m_pConfig->OnWallChanged(id, kind);
}

void WallForm::OnRefreshChn()
{
    GetWallArea()->RefreshPanes();
    // Cleared after the refresh, so the next device event starts a new timer.
    m_nRefreshPending = 0;
}

#include "moc_wall_form.cpp"
