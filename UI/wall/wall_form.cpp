#include "wall/wall_form.h"

#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "kit/logic_device_panel.h"
#include "service_manager.h"
#include "ui_wall_form.h"
#include "views/patrol_panel.h"
#include "wall/wall_area.h"
#include "wall/wall_configform.h"
#include "wall/wall_types.h"

namespace {

using ChangeList = std::list<CVideoWallObjChange>;

// Types above this one are none of the page's.
constexpr int kLastPageEvent = 48;

// A copy of a window change event owns its list.
void DeleteCopy(CEventBean* event)
{
    if (event->type == EVENT_WALL_WINDOWS_CHANGED || event->type == EVENT_WALL_LEDS_CHANGED)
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
    connect(this, &WallForm::report_event, this, &WallForm::OnReportEvent, Qt::QueuedConnection);

    // The operation tab: resources on the left, the walls on the right.
    m_pOperate = new QSplitter(Qt::Horizontal, ui->tabWidget);
    m_pOperate->setObjectName(QStringLiteral("OperPanel"));
    m_pOperate->setHandleWidth(3);
    auto* left = new QSplitter(Qt::Vertical, m_pOperate);
    left->setObjectName(QStringLiteral("PanelBackgroud"));
    m_pChannels = new LogicDevicePanel(left);
    m_pChannels->SetTreeMode(true, true, false, false);
    m_pPatrols = new PatrolPanel(left);
    m_pPatrols->SetBtnFrameVisible(false);
    left->setStretchFactor(0, 3);
    left->setStretchFactor(1, 1);
    m_pArea = new WallArea(m_pOperate);
    m_pArea->SetSceneMode(SCENE_MODE_OPERATE);
    // Until the wall strip comes the tabs switch the walls.
    m_pArea->SetTabBarVisible(true);
    m_pOperate->setStretchFactor(0, 0);
    m_pOperate->setStretchFactor(1, 1);
    m_pOperate->setSizes({ 300, 900 });
    m_pOperate->hide();
    m_pConfig = new WallConfigForm(ui->tabWidget);
    m_pConfig->hide();

    m_groups = { EVENT_GROUP_WALL_RES, EVENT_GROUP_DECODER, EVENT_GROUP_DEVICE };
    CServiceManager* svc = CServiceManager::GetInstance();
    for (tagEventGroup group : m_groups)
        svc->AttachServiceEvent(this, group);
}

WallForm::~WallForm()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    for (tagEventGroup group : m_groups)
        svc->DetachServiceEvent(this, group);
    m_events.Clear();
    delete ui;
}

void WallForm::InitPage()
{
    ui->tabWidget->clear();
    ui->tabWidget->addTab(m_pOperate, tr("Operation"));
    m_pChannels->ReloadTree();
    LoadWalls();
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

void WallForm::LoadWalls()
{
    m_pArea->ClearWalls();
    std::list<CVideoWallInfo> walls;
    if (const int rc = CServiceManager::GetInstance()->VideoWallGetList(walls))
        ORVANE_LOG(3, "VideoWallGetList failed: %d", rc);
    for (const CVideoWallInfo& wall : walls)
        m_pArea->AddWall(wall, true);
}

void WallForm::OnServiceEvent(CEventBean* event)
{
    if (!event || event->type > kLastPageEvent)
        return;
    CEventBean* copy = nullptr;
    switch (event->type) {
    case EVENT_WALL_WINDOWS_CHANGED:
    case EVENT_WALL_LEDS_CHANGED: {
        const auto* list = reinterpret_cast<const ChangeList*>(event->lParam[0]);
        copy = new CEventBean(*event);
        copy->lParam[0] = reinterpret_cast<long long>(list ? new ChangeList(*list) : new ChangeList);
        break;
    }
    case EVENT_DECODER_STATUS_CHANGED:
    case EVENT_DEVICE_DATA_CHANGED:
        copy = new CEventBean(*event);
        break;
    case EVENT_WALL_DEFINITION_CHANGED:
        copy = new CEventBean(*event);
        break;
    default:
        return;
    }
    m_events.Add(copy);
    emit report_event(copy);
}

void WallForm::OnReportEvent(CEventBean* event)
{
    if (!m_events.Take(event))
        return;
    switch (event->type) {
    case EVENT_WALL_WINDOWS_CHANGED:
        m_pArea->OnWndListChanged(*reinterpret_cast<ChangeList*>(event->lParam[0]), static_cast<int>(event->lParam[1]));
        break;
    case EVENT_WALL_LEDS_CHANGED:
        m_pArea->OnLedListChanged(*reinterpret_cast<ChangeList*>(event->lParam[0]), static_cast<int>(event->lParam[1]));
        break;
    case EVENT_DECODER_STATUS_CHANGED:
        m_pArea->RefreshScreens();
        break;
    case EVENT_WALL_DEFINITION_CHANGED:
        OnWallDefinition(event->lParam[0], static_cast<int>(event->lParam[1]));
        break;
    case EVENT_DEVICE_DATA_CHANGED:
        if (m_nRefreshPending == 0) {
            m_nRefreshPending = 1;
            QTimer::singleShot(kRefreshDelayMs, this, &WallForm::OnRefreshChn);
        }
        break;
    default:
        break;
    }
    DeleteCopy(event);
}

void WallForm::OnWallDefinition(WALL_ID id, int kind)
{
    if (id <= 0) {
        LoadWalls();
        m_pConfig->LoadWalls();
        return;
    }
    CVideoWallInfo wall;
    if (kind == WALL_DEF_DELETED)
        m_pArea->RemoveWall(id);
    else if (CServiceManager::GetInstance()->VideoWallGetWall(id, wall) == 0 && kind == WALL_DEF_ADDED
        && !m_pArea->GetWall(id))
        m_pArea->AddWall(wall, true);
    else if (kind == WALL_DEF_EDITED && wall.id == id)
        m_pArea->UpdateWall(wall);
    m_pConfig->OnWallChanged(id, kind);
}

void WallForm::OnRefreshChn()
{
    m_pArea->RefreshPanes();
    m_nRefreshPending = 0;
}
