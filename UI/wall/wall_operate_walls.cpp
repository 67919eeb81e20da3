// The operation tab's walls: the strip's buttons and the tabs of walls kept in
// step, adding, editing and deleting walls, and switching the current wall.
#include <list>

#include "common/txt_err_code.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "live/video_ptz.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "wall/wall_addwallbtn.h"
#include "wall/wall_area.h"
#include "wall/wall_configdlg.h"
#include "wall/wall_custommenu.h"
#include "wall/wall_operate_form.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"
#include "wall/wall_video_wall.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_local_chn.h"
#include "wall/wall_scene_panel.h"

namespace {

void ShowFailure(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

void ShowInfo(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, text));
}

} // namespace

void WallOperateForm::LoadWalls()
{
    HidePtz();
    // Asked first: a refused list keeps the walls shown rather than an empty page.
    std::list<CVideoWallInfo> walls;
    if (const int rc = CServiceManager::GetInstance()->VideoWallGetList(walls)) {
        ShowFailure(rc);
        return;
    }
    // The toolbar must not keep a canvas the clear deletes.
    GetCtrlPanel()->SetCurPane(nullptr);
    GetCtrlPanel()->SetWallScene(nullptr);
    GetWallArea()->ClearWalls();
    OnClearWalls();
    for (const CVideoWallInfo& wall : walls)
        AddWall(wall, true);
    UpdateLayout();
}

void WallOperateForm::OnClearWalls()
{
    WallCustomMenu* strip = GetWallStrip();
    for (WallAddWallBtn* button : qAsConst(m_wallBtns)) {
        strip->DetachWallBtn(button);
        delete button;
    }
    m_wallBtns.clear();
    strip->ClearWallBtns();
}

void WallOperateForm::AddWall(const CVideoWallInfo& wall, bool querySequence)
{
    if (m_wallBtns.contains(wall.id)) {
        ORVANE_LOG(3, "wall %lld is shown already", wall.id);
        return;
    }
    GetWallArea()->AddWall(wall, m_bControlRight);
    auto* button = new WallAddWallBtn(wall, m_bConfigRight, this);
    connect(button, &WallAddWallBtn::sig_EditWall, this, &WallOperateForm::OnEditWall);
    connect(button, &WallAddWallBtn::sig_DelWall, this, &WallOperateForm::OnDelWall);
    connect(button, &WallAddWallBtn::sig_SelWall, this, qOverload<const CVideoWallInfo&>(&WallOperateForm::OnSwitchWall));
    m_wallBtns.insert(wall.id, button);
    GetWallStrip()->AddWallBtn(button);
    if (querySequence) {
        WallVideoWall* cur = GetWallArea()->GetCurWall();
        if (cur && cur->GetScene())
            ReadPatrolState(cur->GetWallInfo().id);
    }
    // The first wall became current while its tab was added, before its button existed.
    button->SetSelected(m_curWallId == wall.id);
}

void WallOperateForm::AddWallOfKind(int kind)
{
    if (GetWallArea()->GetWallCount() >= kMaxWalls) {
        ShowInfo(tr("No more video walls allowed."));
        return;
    }
    if (kind == VIDEO_WALL_TYPE_CARD && CServiceManager::GetInstance()->GetCardVideoWallCount() >= kMaxCardWalls) {
        ShowInfo(tr("No more decoding card video walls allowed."));
        return;
    }
    WallConfigDlg dialog(kind, nullptr, -1, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const CVideoWallInfo wall = dialog.GetWallInfo();
    OnWallAdded(wall);
}

void WallOperateForm::OnAddWallDC()
{
    AddWallOfKind(VIDEO_WALL_TYPE_DC);
}

void WallOperateForm::OnAddWallQV()
{
    AddWallOfKind(VIDEO_WALL_TYPE_QV);
}

void WallOperateForm::OnAddWallCard()
{
    AddWallOfKind(VIDEO_WALL_TYPE_CARD);
}

void WallOperateForm::OnWallAdded(const CVideoWallInfo& wall)
{
    AddWall(wall, false);
    UpdateLayout();
    GetWallArea()->SetCurWall(wall.id);
    HidePtz();
}

void WallOperateForm::OnEditWall(WALL_ID wallId)
{
    WallVideoWall* wall = GetWallArea()->GetWall(wallId);
    if (!wall)
        return;
    if (MyMessagBox::ShowMsg(MyMessagBox::MSG_OK_CANCEL,
            tr("When the video wall is modified, all current settings of the video wall will be lost. Click OK to "
               "continue, or click Cancel to return."))
        != QDialog::Accepted)
        return;
    // The changed wall comes back as a definition event.
    WallConfigDlg dialog(wall->GetWallInfo().wallType, wall->GetScene(), wallId, this);
    dialog.exec();
}

void WallOperateForm::OnDelWall(WALL_ID wallId)
{
    std::list<CBatchTaskResult> walls(1);
    walls.front().id = wallId;
    const int rc = CServiceManager::GetInstance()->VideoWallDelWall(walls);
    if (rc == 0) {
        // The tab and the button go with the definition event.
        PopInfo::GetInstance()->ShowBatchResult(walls, false);
        return;
    }
    // The wall stays, and so does a sequence running over it: its overlay and
    // the scene controls it holds stay as they are.
    ShowFailure(rc);
}

void WallOperateForm::OnDelWallBtn(WALL_ID wallId)
{
    WallAddWallBtn* button = m_wallBtns.take(wallId);
    if (!button)
        return;
    GetWallStrip()->RemoveWallBtn(button);
    delete button;
}

void WallOperateForm::OnEditWallBtn(const CVideoWallInfo& wall)
{
    if (WallAddWallBtn* button = m_wallBtns.value(wall.id)) {
        button->OnEditWallInfo(wall);
        GetWallStrip()->UpdateWallBtns();
    }
}

void WallOperateForm::OnWallChanged(WALL_ID wallId, int changeType)
{
    CVideoWallInfo wall;
    switch (changeType) {
    case WALL_DEF_ADDED:
        if (CServiceManager::GetInstance()->VideoWallGetWall(wallId, wall) == 0) {
            AddWall(wall, false);
            UpdateLayout();
        }
        break;
    case WALL_DEF_DELETED:
        // A sequence over the wall ends with it: lift its overlay first.
        if (m_nPatrolRunning && wallId == m_curWallId)
            SetPatrolRunning(false);
        if (m_curWallId == wallId) {
            // Nothing may keep the canvas about to go.
            GetCtrlPanel()->SetCurPane(nullptr);
            GetCtrlPanel()->SetWallScene(nullptr);
        }
        OnDelWallBtn(wallId);
        GetWallArea()->RemoveWall(wallId);
        UpdateLayout();
        break;
    case WALL_DEF_EDITED:
        if (CServiceManager::GetInstance()->VideoWallGetWall(wallId, wall) == 0) {
            GetWallArea()->UpdateWall(wall);
            OnEditWallBtn(wall);
            WallVideoWall* cur = GetWallArea()->GetCurWall();
            if (cur && cur->GetWallInfo().id == wallId)
                GetCtrlPanel()->SetWallScene(cur->GetScene());
        }
        break;
    default:
        break;
    }
}

void WallOperateForm::ReadPatrolState(WALL_ID wallId)
{
    int running = 0;
    tagPatrolStatus status = PATROL_STATUS_STOPPED;
    // An unreadable state shows as not running, but says why.
    if (const int rc = CServiceManager::GetInstance()->GetPatrolStatus(wallId, running, status)) {
        ShowFailure(rc);
        running = 0;
        status = PATROL_STATUS_STOPPED;
    }
    // Whatever number came back is read as a number: only "playing" shows as playing.
    ShowPatrolState(running != 0, static_cast<int>(status));
}

void WallOperateForm::OnSwitchWall()
{
    WallVideoWall* wall = GetWallArea()->GetCurWall();
    if (!wall) {
        GetScenePanel()->SetWallId(-1);
        // The last wall went: unbind the toolbar from its deleted canvas.
        GetCtrlPanel()->SetCurPane(nullptr);
        GetCtrlPanel()->SetWallScene(nullptr);
        m_curWallId = -1;
        GetWallStrip()->SetCurWallId(-1);
        return;
    }
    m_curWallId = wall->GetWallInfo().id;
    GetScenePanel()->SetWallId(m_curWallId);
    GetCtrlPanel()->SetCurPane(nullptr);
    GetCtrlPanel()->SetWallScene(wall->GetScene());
    GetWallStrip()->SetCurWallId(m_curWallId);
    if (WallScene* scene = wall->GetScene()) {
        scene->ClearSelection();
        ReadPatrolState(m_curWallId);
    }
    for (auto it = m_wallBtns.cbegin(); it != m_wallBtns.cend(); ++it)
        it.value()->SetSelected(it.key() == m_curWallId);
    GetLocalChn()->SetWall(m_curWallId);
}

void WallOperateForm::OnSwitchWall(const CVideoWallInfo& wall)
{
    GetWallArea()->SetCurWall(wall.id);
    HidePtz();
}
