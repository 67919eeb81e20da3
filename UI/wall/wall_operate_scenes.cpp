// The operation tab's commands on the current wall as a whole: switching to a
// stored scene on a worker thread, splicing and renumbering, playing the
// checked channels, and a sequence in one window or over the whole wall.
#include <QPushButton>
#include <QTimer>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "video/play_select_stream.h"
#include "views/patrol_panel.h"
#include "wall/switch_scene_thread.h"
#include "wall/wall_addwallbtn.h"
#include "wall/wall_area.h"
#include "wall/wall_operate_form.h"
#include "wall/wall_pane.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"
#include "wall/wall_splitdlg.h"
#include "wall/wall_video_wall.h"
#include "wall/wall_channel_panel.h"
#include "wall/wall_chn_panel.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_patrol_progress.h"
#include "wall/wall_scene_panel.h"
#include "wall/wall_local_chn.h"

namespace {

// Pops a failure message with the text for a service error code; ShowFailureText pops the given
// text instead.
void ShowFailure(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

void ShowFailureText(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

// Mode handed to WallSplitDlg when it is opened from this tab.
constexpr int kSplitModeOperate = 1;

} // namespace

void WallOperateForm::OnSwitchscene(COMMON_ID sceneId)
{
    // Without a current wall page nothing starts, and the missing page is logged.
    WallVideoWall* wall = CurWall("pWall is null");
    if (!wall)
        return;
    // A second switch while one runs is refused by the task base.
    StartTask(new SwitchSceneThread(sceneId, wall));
}

void WallOperateForm::OnTaskDone(int result, TaskThread*)
{
    // A result of 0 reloads the current canvas from its wall; any other code is shown as that
    // error's text.
    if (result == 0)
        ReloadCurScene();
    else
        ShowFailure(result);
}

void WallOperateForm::ReloadCurScene()
{
    WallScene* scene = CurScene("pWall is null");
    if (!scene)
        return;
    // The canvas is reread first, and only then is the toolbar rebound to it and the pane
    // selection cleared, so the toolbar starts from the reloaded canvas with no pane selected.
    scene->RefreshCurScene();
    GetCtrlPanel()->SetWallScene(scene);
    SetSelPane(nullptr);
}

void WallOperateForm::OnSplitJoint()
{
    WallScene* scene = CurScene(nullptr);
    if (!scene)
        return;
    // The dialog works on a copy of the scene record. The canvas shows the result only through the
    // refresh after Accept, and a cancel leaves it untouched.
    const CVideoWallScene copy = *scene->GetSceneInfo();
    WallSplitDlg dialog(copy, kSplitModeOperate, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    scene->RefreshCurScene();
    GetCtrlPanel()->SetWallScene(scene);
    SetSelPane(nullptr);
}

void WallOperateForm::OnSortByPos()
{
    if (WallScene* scene = CurScene(nullptr))
        scene->SortByPos();
}

void WallOperateForm::OnPlayToSelScreen()
{
    PlayCheckedChns(true);
}

void WallOperateForm::OnPlayToWall()
{
    PlayCheckedChns(false);
}

void WallOperateForm::PlayCheckedChns(bool selectedWindowOnly)
{
    WallChannelPanel* tree = GetChnPanel()->GetChannelPanel();
    QList<CHN_ID> channels;
    // When no channel is checked, or the checks cannot be read, this returns quietly without
    // asking for a window.
    if (!tree->GetCheckedChns(channels, true) || channels.isEmpty())
        return;
    WallPane* pane = GetWallArea()->GetCurPane();
    if (!pane) {
        ShowFailureText(tr("Please select a window."));
        return;
    }
    // The stream is asked for only once a window is known, and a cancel keeps the channels
    // checked.
    PlaySelectStream dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // selectedWindowOnly is true from OnPlayToSelScreen and false from OnPlayToWall; the checks
    // are cleared only after the play is handed over.
    pane->BatchPlay(channels, dialog.GetStream(), selectedWindowOnly);
    tree->UncheckAll();
}

void WallOperateForm::OnPatrolToSelScreen()
{
    COMMON_ID patrol = -1;
    if (!GetPatrolPanel()->GetSelPatrol(patrol, true))
        return;
    WallPane* pane = GetWallArea()->GetCurPane();
    if (!pane) {
        ShowFailureText(tr("Please select a window."));
        return;
    }
    pane->StartPatrol(patrol);
}

void WallOperateForm::OnPatrolToWall()
{
    COMMON_ID patrol = -1;
    if (!GetPatrolPanel()->GetSelPatrol(patrol, true))
        return;
    WallScene* scene = CurScene(nullptr);
    if (!scene)
        return;
    // A sequence over the wall needs open windows to run in.
    if (scene->IsSceneEmpty()) {
        ShowFailureText(tr("Please open window(s) first."));
        return;
    }
    // The canvas enters sequence mode before the overlay goes up. Pause stays greyed while the
    // sequence starts, so a half-started sequence cannot be paused.
    if (!scene->SetGroupPatrolStatus(true))
        return;
    SetPatrolRunning(true);
    m_pPatrolProgress->SetPaused(true);
    m_pPatrolProgress->SetPauseDisabled(true);
    if (!scene->StartWallPatrol(patrol)) {
        // The canvas told why; leave sequence mode so the wall stays usable.
        scene->SetGroupPatrolStatus(false);
        m_pPatrolProgress->SetPaused(false);
        m_pPatrolProgress->SetPauseDisabled(false);
        SetPatrolRunning(false);
        return;
    }
    m_pPatrolProgress->SetPaused(false);
    m_pPatrolProgress->SetPauseDisabled(false);
}

void WallOperateForm::OnPausePatrol(bool pause)
{
    if (WallScene* scene = CurScene("pCurWall is null"))
        scene->PauseWallPatrol(pause);
}

void WallOperateForm::OnStopPatrol()
{
    WallScene* scene = CurScene("pCurWall is null");
    if (!scene)
        return;
    // If stopping or leaving sequence mode fails, the overlay and the disabled scene controls stay
    // as they are.
    if (!scene->StopWallPatrol() || !scene->SetGroupPatrolStatus(false))
        return;
    // The wait is lifted by ShowPatrolState when the wall's state event arrives, or by
    // OnRefreshScreen after kStopWaitMs, whichever comes first.
    ShowStopWaiting(true);
    SetPatrolRunning(false);
    QTimer::singleShot(kStopWaitMs, this, &WallOperateForm::OnRefreshScreen);
}

void WallOperateForm::ShowStopWaiting(bool show)
{
    if (show) {
        // The overlay covers the whole top-level window, from its origin to its full size, and
        // sits above the window's other children.
        QWidget* window = this->window();
        m_pWaiting->SetCoverWidget(window);
        m_pWaiting->setGeometry(0, 0, window->width(), window->height());
        m_pWaiting->show();
        m_pWaiting->raise();
        m_nWaitingStop = 1;
    } else {
        m_pWaiting->hide();
        m_nWaitingStop = 0;
    }
}

void WallOperateForm::OnRefreshScreen()
{
    // This is the timer's fallback. If the state event already lifted the wait, say one second
    // after the stop, the 5000 ms timer finds the flag at 0 and does nothing.
    if (!m_nWaitingStop)
        return;
    ShowStopWaiting(false);
    ReloadCurScene();
}

void WallOperateForm::SetPatrolRunning(bool running)
{
    // Scene controls are disabled exactly while a sequence runs, and the current wall's button
    // hides Edit meanwhile; a wall with no button is skipped.
    SetSceneControlsEnabled(!running);
    m_pPatrolProgress->setVisible(running);
    if (running)
        m_pPatrolProgress->raise();
    if (WallAddWallBtn* button = m_wallBtns.value(m_curWallId))
        button->SetEditVisible(!running);
    m_nPatrolRunning = running ? 1 : 0;
}

void WallOperateForm::ShowPatrolState(bool running, int status)
{
    SetPatrolRunning(running);
    if (m_nWaitingStop)
        ShowStopWaiting(false);
    // Any status but playing shows as paused, stopped included, and pause is offered again in
    // every case.
    m_pPatrolProgress->SetPaused(status != PATROL_STATUS_PLAYING);
    m_pPatrolProgress->SetPauseDisabled(false);
}

void WallOperateForm::OnSeqStatusChanged(WALL_ID wallId, int code)
{
    // Only the sequence state event is handled. The wall's canvas is refreshed whether or not that
    // wall is current.
    if (code != WALL_SEQUENCE_STATE_CHANGED)
        return;
    GetWallArea()->RefreshWallScene(wallId);
    WallVideoWall* cur = GetWallArea()->GetCurWall();
    if (cur && cur->GetWallInfo().id == wallId) {
        // For the current wall the full state is read, and only when the wall has a canvas.
        if (cur->GetScene())
            ReadPatrolState(wallId);
        return;
    }
    // Another wall's button offers Edit by that wall's own sequence state.
    if (WallAddWallBtn* button = m_wallBtns.value(wallId)) {
        int running = 0;
        tagPatrolStatus status = PATROL_STATUS_STOPPED;
        // A failed read leaves that button as it was; a running value of 0 offers Edit.
        if (CServiceManager::GetInstance()->GetPatrolStatus(wallId, running, status) == 0)
            button->SetEditVisible(running == 0);
    }
}
