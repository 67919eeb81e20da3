/*
 * Hosts the wall operation page: a resource column of stacked panels beside the wall area and its
 * control toolbar. The upper stack holds channels, favourites and signal sources; the lower one
 * holds sequences and scenes. The constructor renames widgets for the style sheet, wires the panel
 * and area signals to this form's handlers in ConnectPanels, and gives each column button its
 * panel and stack in BuildPanels. ApplyRights reads the user's permissions, shows or hides the
 * add-wall button, toolbar and sequence button, then lays out the page, loads the walls and
 * switches to the current one. Most handlers act on the area's current pane or wall and do nothing
 * when it is missing.
 */
#include "wall/wall_operate_form.h"

#include <QHideEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>

#include <utility>

#include "kit/login_session.h"
#include "kit/panelctrl_btn.h"
#include "live/video_ptz.h"
#include "service_manager.h"
#include "ui_wall_operate_form.h"
#include "views/channel_collect_dialog.h"
#include "views/collect_panel.h"
#include "views/patrol_panel.h"
#include "wall/wall_addwallbtn.h"
#include "wall/wall_area.h"
#include "wall/wall_channel_panel.h"
#include "wall/wall_chn_panel.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_custommenu.h"
#include "wall/wall_local_chn.h"
#include "wall/wall_pane.h"
#include "wall/wall_patrol_progress.h"
#include "wall/wall_scene.h"
#include "wall/wall_scene_panel.h"
#include "wall/wall_screen.h"
#include "wall/wall_types.h"
#include "wall/wall_video_wall.h"

namespace {

// Permission codes passed to SessionQueryUserPermission through Granted; any nonzero answer counts
// as granted.
constexpr int kPermissionWallConfig = 7;
constexpr int kPermissionWallControl = 8;
constexpr int kPermissionSequenceEdit = 11;
constexpr int kPermissionSequence = 12;
constexpr int kModuleWall = 3; // the favourites' module type of the wall page

bool Granted(int permission)
{
    return CServiceManager::GetInstance()->SessionQueryUserPermission(permission) != 0;
}

} // namespace

WallOperateForm::WallOperateForm(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::WallOperateForm)
{
    ui->setupUi(this);
    // The style sheet knows these by other names than the form's.
    const std::pair<QWidget*, const char*> names[] = { { ui->frame, "PanelBackgroud" },
        { ui->up_frame, "PanelBackgroud" }, { ui->up_stackedWidget, "PanelBackgroud" },
        { ui->bottom_frame, "PanelBackgroud" }, { ui->bottom_stackedWidget, "PanelBackgroud" },
        { ui->video_collect_signal, "PanelCtrl" }, { ui->scene_patrol, "PanelCtrl" },
        { ui->btnChnTitle, "btnChannel" }, { ui->btnCollect, "btnCollect" },
        { ui->btnLocalChn, "btnChnLocal" }, { ui->btnPatrolTitle, "btnPatrol1" },
        { ui->btnSceneTitle, "btnScene" }, { ui->btnAddWall, "btnAddWallADU" } };
    for (const auto& name : names) {
        name.first->setObjectName(QString::fromLatin1(name.second));
        // Unpolishing and then polishing makes the style re-read its selectors for the new object
        // name. Without it, the old look would stay until the next polish.
        name.first->style()->unpolish(name.first);
        name.first->style()->polish(name.first);
    }
    ui->oWallArea->SetSceneMode(SCENE_MODE_OPERATE);
    // The splitter gives all extra width to the wall side, and the resource column keeps its size.
    ui->OperPanel->setStretchFactor(0, 0);
    ui->OperPanel->setStretchFactor(1, 1);

    m_pPtz = new VideoPtz(nullptr);
    // The PTZ panel becomes a child of the form, so OnShowPtz can position it in form coordinates.
    // It stays hidden until then.
    m_pPtz->setParent(this);
    m_pPtz->hide();

    ConnectPanels();
    // With a null pane, SetSelPane falls back to the area's current pane and hides the PTZ panel.
    SetSelPane(nullptr);
    BuildPanels();

    m_pPatrolProgress = new WallPatrolProgress(ui->oVideoWallPanel);
    m_pPatrolProgress->hide();
    connect(m_pPatrolProgress, &WallPatrolProgress::stop_patrol, this, &WallOperateForm::OnStopPatrol);
    connect(m_pPatrolProgress, &WallPatrolProgress::pause_patrol, this, &WallOperateForm::OnPausePatrol);
    // The waiting widget gets no parent, so the destructor deletes it explicitly.
    m_pWaiting = new WaitWidget(false);
    m_pWaiting->hide();
}

WallOperateForm::~WallOperateForm()
{
    // The canvases go with the form; nothing may point at them meanwhile, and
    // the area's clearing must not call back into a half-destroyed tab.
    disconnect(ui->oWallArea, nullptr, this, nullptr);
    GetCtrlPanel()->SetCurPane(nullptr);
    GetCtrlPanel()->SetWallScene(nullptr);
    delete m_pPtz;
    delete m_pPatrolProgress;
    delete m_pWaiting;
    m_wallBtns.clear();
    delete ui;
}

void WallOperateForm::ConnectPanels()
{
    WallArea* area = ui->oWallArea;
    WallCtrlPanel* toolbar = ui->oCtrlPanel;
    PatrolPanel* patrols = ui->oPatrol;
    connect(patrols, &PatrolPanel::play_Patrol, this, &WallOperateForm::OnPlayPatrol);
    connect(area, &WallArea::select_changed, this, &WallOperateForm::OnSelChanged);
    connect(area, &WallArea::sel_chn, this, &WallOperateForm::OnSelCamera);
    connect(area, &WallArea::sel_patrol, patrols, &PatrolPanel::OnSetSelectPatrol);
    connect(area, &WallArea::finish_playback, toolbar, &WallCtrlPanel::OnFinishPlayback);
    connect(area, &WallArea::refresh_play_time, toolbar, &WallCtrlPanel::OnRefreshPlayTime);
    // qOverload selects the OnSwitchWall that takes no arguments; the strip's sig_swichwall below
    // uses the one that takes a wall.
    connect(area, &WallArea::switch_wall, this, qOverload<>(&WallOperateForm::OnSwitchWall));
    connect(area, &WallArea::refreshctrlpanel, this, &WallOperateForm::OnRefreshCtrlpanel);
    connect(area, &WallArea::show_ptz, this, &WallOperateForm::OnShowPtz);
    connect(toolbar, &WallCtrlPanel::play_record, this, &WallOperateForm::OnPlayRecord);
    connect(toolbar, &WallCtrlPanel::get_play_time, this, &WallOperateForm::OnGetPlayTime);
    connect(ui->oGroup, &WallChnPanel::WallToSel, this, &WallOperateForm::OnPlayToSelScreen);
    connect(ui->oGroup, &WallChnPanel::WallToAll, this, &WallOperateForm::OnPlayToWall);
    connect(patrols, &PatrolPanel::PatrolToSel, this, &WallOperateForm::OnPatrolToSelScreen);
    connect(patrols, &PatrolPanel::PatrolToAll, this, &WallOperateForm::OnPatrolToWall);
    WallScenePanel* scenes = ui->oScene;
    connect(scenes, &WallScenePanel::switch_scene, this, &WallOperateForm::OnSwitchscene);
    connect(scenes, &WallScenePanel::add_scene, this, &WallOperateForm::OnAddScene);
    connect(scenes, &WallScenePanel::edit_scene, this, &WallOperateForm::OnEditScene);
    connect(scenes, &WallScenePanel::del_scene, this, &WallOperateForm::OnDelScene);
    // The toolbar leaves these three buttons to its host.
    connect(toolbar->GetSaveButton(), &QPushButton::clicked, this, &WallOperateForm::OnSaveScene);
    connect(toolbar->GetSplitJointButton(), &QPushButton::clicked, this, &WallOperateForm::OnSplitJoint);
    connect(toolbar->GetSortByPosButton(), &QPushButton::clicked, this, &WallOperateForm::OnSortByPos);
    WallCustomMenu* strip = ui->oMenuPanel;
    connect(strip, &WallCustomMenu::add_wall_dc, this, &WallOperateForm::OnAddWallDC);
    connect(strip, &WallCustomMenu::add_wall_qv, this, &WallOperateForm::OnAddWallQV);
    connect(strip, &WallCustomMenu::add_wall_card, this, &WallOperateForm::OnAddWallCard);
    connect(strip, &WallCustomMenu::sig_swichwall, this,
        qOverload<const CVideoWallInfo&>(&WallOperateForm::OnSwitchWall));
    LoginSession* login = LoginSession::GetInstance();
    connect(login, &LoginSession::hide_collect, this, &WallOperateForm::OnHideShowCollectPanel);
    connect(login, &LoginSession::hide_chn_col_btn, ui->oGroup, &WallChnPanel::hide_chn_col_btn);
    connect(ui->oGroup, &WallChnPanel::del_collect_chn, ui->oCollect, &CollectPanel::OnDeleteOneChn);
    connect(ui->oGroup, &WallChnPanel::open_collect_dialog, this, &WallOperateForm::OnOpenCollectDialog);
    // The add-wall button on the empty page goes to the same handler as the strip's add_wall_qv.
    connect(ui->btnAddWall, &QPushButton::clicked, this, &WallOperateForm::OnAddWallQV);
}

void WallOperateForm::BuildPanels()
{
    CollectPanel* collect = ui->oCollect;
    collect->SetCheckable(true);
    collect->SetDragEnabled(true, false, false);
    collect->SetModuleType(kModuleWall);

    struct Target {
        PanelCtrlBtn* button;
        QWidget* panel;
        QStackedWidget* stack;
    };
    // point1 and point2 open the same panel as the first title button of their group.
    const Target targets[] = { { ui->btnChnTitle, ui->oGroup, ui->up_stackedWidget },
        { ui->point1, ui->oGroup, ui->up_stackedWidget },
        { ui->btnCollect, ui->oCollect, ui->up_stackedWidget },
        { ui->btnLocalChn, ui->oLocalchn, ui->up_stackedWidget },
        { ui->btnPatrolTitle, ui->oPatrol, ui->bottom_stackedWidget },
        { ui->point2, ui->oPatrol, ui->bottom_stackedWidget },
        { ui->btnSceneTitle, ui->oScene, ui->bottom_stackedWidget } };
    for (const Target& target : targets) {
        target.button->m_pPanel = target.panel;
        target.button->m_pParentPanel = target.stack;
    }
    // The point buttons get no tooltip here and are not made checkable.
    const std::pair<PanelCtrlBtn*, QString> tips[] = { { ui->btnChnTitle, tr("Video Channel") },
        { ui->btnCollect, tr("Favorites") }, { ui->btnLocalChn, tr("Signal Source") },
        { ui->btnPatrolTitle, tr("Sequence Resource") }, { ui->btnSceneTitle, tr("Scene") } };
    for (const auto& tip : tips) {
        tip.first->setCheckable(true);
        tip.first->setToolTip(tip.second);
    }
    PanelCtrlBtnGroupPanel::JoinColumn(this, ui->video_collect_signal, ui->point1,
        { ui->btnChnTitle, ui->btnCollect, ui->btnLocalChn }, ui->scene_patrol, ui->point2,
        { ui->btnPatrolTitle, ui->btnSceneTitle });
    // Start state: the lower stack is hidden, and the upper stack shows video channels with its
    // button checked.
    ui->bottom_stackedWidget->hide();
    ui->up_stackedWidget->setCurrentWidget(ui->oGroup);
    ui->btnChnTitle->setChecked(true);
    ui->oPatrol->ShowPlayOnScreenBtn();
}

WallArea* WallOperateForm::GetWallArea() const
{
    return ui->oWallArea;
}

WallCustomMenu* WallOperateForm::GetWallStrip() const
{
    return ui->oMenuPanel;
}

WallCtrlPanel* WallOperateForm::GetCtrlPanel() const
{
    return ui->oCtrlPanel;
}

WallChnPanel* WallOperateForm::GetChnPanel() const
{
    return ui->oGroup;
}

CollectPanel* WallOperateForm::GetCollectPanel() const
{
    return ui->oCollect;
}

WallLocalChn* WallOperateForm::GetLocalChn() const
{
    return ui->oLocalchn;
}

PatrolPanel* WallOperateForm::GetPatrolPanel() const
{
    return ui->oPatrol;
}

WallScenePanel* WallOperateForm::GetScenePanel() const
{
    return ui->oScene;
}

void WallOperateForm::ApplyRights()
{
    ui->oGroup->GetChannelPanel()->ReloadTree();
    m_bConfigRight = Granted(kPermissionWallConfig);
    m_bControlRight = Granted(kPermissionWallControl);
    ui->btnAddWall->setVisible(m_bConfigRight);
    ui->oMenuPanel->ApplyPermission();
    // Without sequences the lower group holds the scenes alone.
    PanelCtrlBtnGroup* bottom = ui->scene_patrol;
    // Re-adding removes the scene button and appends both buttons, so sequences come before
    // scenes. The contains check keeps repeated calls from adding the sequence button twice.
    if (Granted(kPermissionSequence)) {
        if (!bottom->Buttons().contains(ui->btnPatrolTitle)) {
            bottom->RemoveButton(ui->btnSceneTitle);
            bottom->AddButton(ui->btnPatrolTitle);
            bottom->AddButton(ui->btnSceneTitle);
        }
    } else {
        bottom->RemoveButton(ui->btnPatrolTitle);
    }
    // InitPoint runs after the group's membership may have changed.
    bottom->InitPoint();
    ui->oPatrol->SetBtnFrameVisible(Granted(kPermissionSequenceEdit));
    UpdateLayout();
    LoadWalls();
    OnSwitchWall();
}

void WallOperateForm::UpdateLayout()
{
    // With no walls, only the add-wall panel shows. The toolbar and the resource column also need
    // the control right.
    const bool hasWalls = ui->oWallArea->GetWallCount() > 0;
    ui->AddWallPanel->setVisible(!hasWalls);
    ui->oMenuPanel->setVisible(hasWalls);
    ui->oWallArea->setVisible(hasWalls);
    ui->oVideoWallPanel->setVisible(hasWalls);
    ui->oCtrlPanel->setVisible(hasWalls && m_bControlRight);
    ShowResourceColumn(hasWalls && m_bControlRight);
}

void WallOperateForm::ShowResourceColumn(bool show)
{
    const int w = width();
    // The column gets kResourceColumnWidth and the wall side the rest of the current width: a
    // 1600-wide form with a 300 column gives {300, 1300}. A hidden column collapses to 0.
    if (show)
        ui->OperPanel->setSizes({ kResourceColumnWidth, w - kResourceColumnWidth });
    else
        ui->OperPanel->setSizes({ 0, w });
    ui->frame->setVisible(show);
}

void WallOperateForm::HidePtz()
{
    m_pPtz->hide();
    m_bPtzShown = false;
}

void WallOperateForm::SetSelPane(WallPane* pane)
{
    // A null pane means the area's current pane is used, and the PTZ panel is hidden first.
    if (!pane) {
        pane = ui->oWallArea->GetCurPane();
        m_pPtz->hide();
    }
    ui->oCtrlPanel->SetCurPane(pane);
    // The PTZ panel reopens on the pane only if it was open and the pane is previewing. Otherwise
    // it is hidden but m_bPtzShown is kept, so it comes back when a previewing pane is selected.
    if (pane && m_bPtzShown && pane->IsPreviewOn())
        OnShowPtz(pane->GetScreen(), true);
    else
        m_pPtz->hide();
}

void WallOperateForm::OnSelChanged()
{
    SetSelPane(nullptr);
}

void WallOperateForm::OnShowPtz(WallScreen* screen, bool show)
{
    // A null screen, show set to false, or a screen without a current pane all hide the panel and
    // clear the flag.
    WallPane* pane = screen && show ? screen->GetCurPane() : nullptr;
    if (!pane) {
        HidePtz();
        return;
    }
    m_pPtz->SetPtzChn(tr("Window"), pane->GetSubWndInfo().chnId, 0, pane->GetPreviewWinId());
    m_bPtzShown = true;
    // This is the screen's rectangle in wall-area coordinates. The panel's top-left goes to the
    // screen's bottom-left, mapped into form coordinates because the panel is a child of the form.
    const QRect inArea(screen->mapTo(ui->oWallArea, QPoint(0, 0)), screen->size());
    m_pPtz->move(ui->oWallArea->mapTo(this, QPoint(inArea.left(), inArea.bottom())));
    m_pPtz->show();
    m_pPtz->raise();
}

void WallOperateForm::hideEvent(QHideEvent* event)
{
    // Hiding the page closes the PTZ panel and forgets that it was open.
    HidePtz();
    WaitTaskWidget::hideEvent(event);
}

void WallOperateForm::OnSelCamera(CHN_ID chn)
{
    // Only positive channel ids are selected in the channel tree.
    if (chn > 0)
        ui->oGroup->GetChannelPanel()->SelectChannel(chn);
}

void WallOperateForm::OnPlayRecord(N_TIME_T time, RECORD_SRC_E src)
{
    if (WallPane* pane = ui->oWallArea->GetCurPane())
        pane->PlayRecord(time, src);
}

void WallOperateForm::OnGetPlayTime()
{
    if (WallPane* pane = ui->oWallArea->GetCurPane())
        pane->GetPlayTime();
}

void WallOperateForm::OnPlayPatrol(COMMON_ID patrol)
{
    if (WallPane* pane = ui->oWallArea->GetCurPane())
        pane->StartPatrol(patrol);
}

void WallOperateForm::OnOpenCollectDialog(CHN_ID chn)
{
    // Negative ids are ignored; the dialog runs modally on this form.
    if (chn < 0)
        return;
    ChannelCollectDialog dialog(chn, kModuleWall, this);
    dialog.exec();
}

void WallOperateForm::OnHideShowCollectPanel(bool visible)
{
    ui->btnCollect->setVisible(visible);
}

void WallOperateForm::OnRefreshCtrlpanel(WALL_ID wallId)
{
    WallVideoWall* wall = ui->oWallArea->GetCurWall();
    // The toolbar is refreshed only for the wall currently shown; refreshes for other walls are
    // ignored.
    if (wall && wall->GetWallInfo().id == wallId)
        ui->oCtrlPanel->SetWallScene(wall->GetScene());
}

WallVideoWall* WallOperateForm::CurWall(const char* missingText) const
{
    WallVideoWall* wall = ui->oWallArea->GetCurWall();
    // A level-4 log entry is written only when the caller passes text, so a null text makes the
    // lookup silent.
    if (!wall && missingText)
        ORVANE_LOG(4, "%s", missingText);
    return wall;
}

WallScene* WallOperateForm::CurScene(const char* missingText) const
{
    WallVideoWall* wall = CurWall(missingText);
    if (!wall)
        return nullptr;
    WallScene* scene = wall->GetScene();
    // A missing scene is logged whether or not missingText was given.
    if (!scene)
        ORVANE_LOG(4, "pScene is null");
    return scene;
}

void WallOperateForm::SetSceneControlsEnabled(bool enabled)
{
    // The scene panel, the signal-source tree and the scene title button are switched together.
    ui->oScene->setEnabled(enabled);
    ui->oLocalchn->setEnabled(enabled);
    ui->oScene->SetButtonsDisabled(!enabled);
    ui->btnSceneTitle->setEnabled(enabled);
}

#include "moc_wall_operate_form.cpp"
