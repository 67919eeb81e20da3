// LivePatrolRoute: the live pane and the preview that runs the edited route
// on the camera before it is saved.
#include "live/live_patrol_route.h"

#include <QPushButton>

#include "common/txt_err_code.h"
#include "kit/custom_edit.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "ui_live_patrol_route.h"
#include "video/video_play.h"

// Plays the channel's main stream in the preview pane.
void LivePatrolRoute::PlayPreviewVideo()
{
    m_pPane->ReplayLive(m_lChnId, STREAM_TYPE_MAIN);
}

// Toggles the preview. The patrol status is checked only when starting one; stopping skips that
// check.
void LivePatrolRoute::on_btnPreview_clicked()
{
    if (m_nPreview == 0) {
        CCruiseStatus status;
        if (const int rc = CServiceManager::GetInstance()->GetCruiseStatus(m_lChnId, status)) {
            ShowFailure(rc);
            return;
        }
        if (status.recording || status.running) {
            Refuse(tr(
                "Cannot preview or save settings during a patrol or when a patrol route is being recorded."));
            return;
        }
    }
    const int number = NumberValue();
    if (number < 1 || number > kMaxRoute) {
        Refuse(tr("Please enter the route number."));
        return;
    }
    if (!RefreshCruiseList())
        return;
    const bool listed = std::any_of(
        m_routes.begin(), m_routes.end(), [number](const CCruiseBean& r) { return r.number == number; });
    // During a preview the number is listed because the preview wrote it, so the duplicate check
    // applies only when adding with no preview running.
    if (listed && m_nPreview == 0 && m_nEdit == 0) {
        Refuse(tr("The route number already exists. Please try another one."));
        return;
    }
    if (m_nRowCount < kMinRows) {
        Refuse(tr("A patrol route must include at least two presets."));
        m_nPreview = 0;
        return;
    }
    const bool wasRunning = m_nPreview == 1;
    m_nPreview = wasRunning ? 0 : 1;
    if (wasRunning) {
        if (OnStopPreview())
            ui->btnPreview->setChecked(true);
        return;
    }
    if (GetTrackList() && OnPreview(m_tracks)) {
        ui->btnPreview->setChecked(false);
        return;
    }
    // A failed start clears the flag, unless CloseOnRouteGone has already ended the dialog.
    if (!m_bClosing)
        m_nPreview = 0;
}

// Writes the edited route under its number, modifying in edit mode and adding otherwise, then asks
// the panel to start it and locks the editor.
N_BOOL LivePatrolRoute::OnPreview(std::list<CTrackBean> oTrackList)
{
    m_lPreviewNumber = NumberValue();
    CCruiseBean route;
    route.number = static_cast<int>(m_lPreviewNumber);
    route.name = ui->oName->text().toStdString();
    route.tracks = oTrackList;
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = m_nEdit == 1 ? svc->PtzModifyCruise(m_lChnId, route) : svc->PtzAddCruise(m_lChnId, route);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        if (m_nEdit == 1 && rc == SVC_ERR_ROUTE_NOT_FOUND)
            CloseOnRouteGone();
        return 0;
    }
    emit lStartCruiseId(static_cast<int>(m_lPreviewNumber));
    SetEditDisabled(true);
    ui->btnPreview->setText(tr("Stop Preview"));
    return 1;
}

bool LivePatrolRoute::RestoreInitRoute()
{
    // The number edit is locked on every call, whether or not anything is restored.
    ui->oNumber->setEnabled(false);
    // Without the route as it was there is nothing to put back.
    if (!m_bHasInitRoute)
        return true;
    const int rc = CServiceManager::GetInstance()->PtzModifyCruise(m_lChnId, m_initRoute);
    if (rc == SVC_OK)
        return true;
    ShowFailure(rc);
    if (rc == SVC_ERR_ROUTE_NOT_FOUND)
        CloseOnRouteGone();
    return false;
}

// Stops the patrol and unlocks editing, then undoes the written route: edit mode puts the opening
// route back, add mode asks the panel to delete the previewed number. The clear-selection flag is
// true only when adding.
N_BOOL LivePatrolRoute::OnStopPreview()
{
    m_lPreviewNumber = NumberValue();
    emit lStopCruiseId(static_cast<int>(m_lPreviewNumber), m_nEdit == 0);
    SetEditDisabled(false);
    if (m_nEdit == 1) {
        if (!RestoreInitRoute())
            return 0;
    } else {
        emit lDelCruiseId(static_cast<int>(m_lPreviewNumber));
    }
    ui->btnPreview->setText(tr("Preview"));
    return 1;
}

// A stop from outside: does nothing unless a preview runs, and the number deleted is
// m_lPreviewNumber from the start, not the given id.
N_BOOL LivePatrolRoute::OnStopPreview(int lPreviewId)
{
    Q_UNUSED(lPreviewId);
    if (m_nPreview != 1)
        return 0;
    m_nPreview = 0;
    SetEditDisabled(false);
    if (m_nEdit == 1) {
        if (!RestoreInitRoute())
            return 0;
    } else {
        // The route this dialog wrote for the preview, whatever number the camera reports.
        emit lDelCruiseId(static_cast<int>(m_lPreviewNumber));
    }
    ui->btnPreview->setText(tr("Preview"));
    return 1;
}
