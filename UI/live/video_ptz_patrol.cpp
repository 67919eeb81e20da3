// VideoPtz: the preset and patrol tabs, the recorded patrol and the patrol
// state the camera reports.
#include "live/video_ptz.h"

#include <QPushButton>
#include <QStandardItemModel>

#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "live/live_add_preset.h"
#include "live/live_patrol_route.h"
#include "live/live_watch_dlg.h"
#include "live/patrol_combo_box_in_ptz.h"
#include "live/preset_combo_box_in_ptz.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "ui_video_ptz.h"

namespace {

constexpr int kRecordedPatrol = 0;
constexpr int kMaxRoutes = 15;

// Formats a combo entry as "number[name]"; for example 3 and "Gate" give "3[Gate]". The number is
// also stored as item data, so selection never has to parse this text.
QString EntryText(long long number, const QString& name)
{
    return QStringLiteral("%1[%2]").arg(number).arg(name);
}

} // namespace

// Recording is reported only while the patrol tab (1) is current. Visibility is checked relative
// to ptzwidget, so a hidden top-level window does not change the answer. Recording is tested
// before Running.
VideoPtz::PatrolState VideoPtz::GetPatrolState() const
{
    if (ui->stopRecordBtn->isVisibleTo(ui->ptzwidget) && m_nCurrentTab == 1)
        return PatrolRecording;
    if (ui->stopBtn->isVisibleTo(ui->ptzwidget))
        return PatrolRunning;
    return PatrolIdle;
}

// Tab 0 shows the preset controls and hides every patrol control. The tab buttons swap too:
// btnPresetOff and btnPatrol are shown, btnPreset and btnPatrolOff are hidden.
void VideoPtz::on_btnPreset_clicked()
{
    m_nCurrentTab = 0;
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->cbxPreset, ui->btnAddPreset, ui->btnGotoPreset, ui->btnDelPreset })
        w->show();
    for (QWidget* w : std::initializer_list<QWidget*> { ui->cbxPatrol, ui->btnRec, ui->stopRecordBtn,
             ui->btnStartPatrol, ui->stopBtn, ui->btnDelPatrol, ui->btnPlan, ui->btnAddPatrol,
             ui->btnPatrolEdit, ui->btnPreset, ui->btnPatrolOff })
        w->hide();
    ui->btnPresetOff->show();
    ui->btnPatrol->show();
}

// Both stop buttons are hidden here, and updateCruiseStatus then shows whichever one matches the
// camera's state.
void VideoPtz::on_btnPatrol_clicked()
{
    m_nCurrentTab = 1;
    for (QWidget* w : std::initializer_list<QWidget*> { ui->cbxPreset, ui->btnAddPreset, ui->btnGotoPreset,
             ui->btnDelPreset, ui->stopRecordBtn, ui->stopBtn, ui->btnPlan, ui->btnPatrol, ui->btnPresetOff })
        w->hide();
    for (QWidget* w : std::initializer_list<QWidget*> { ui->cbxPatrol, ui->btnRec, ui->btnStartPatrol,
             ui->btnDelPatrol, ui->btnAddPatrol, ui->btnPatrolEdit, ui->btnPatrolOff, ui->btnPreset })
        w->show();
    // Clearing the pending flag makes updateCruiseStatus use GetCruiseStatus, which reports
    // failures, instead of the silent UpdateCruiseStatus path.
    m_nStatusEventPending = 0;
    OnGetPatrolList();
    updateCruiseStatus();
}

// ---- Presets ----

void VideoPtz::OnGetPresetList()
{
    // The combo is cleared before the fetch, so a failed fetch leaves it empty. The final index of
    // -1 leaves nothing selected, so goto and delete ask for a selection first.
    ui->cbxPreset->clear();
    std::list<CResourceBean> presets;
    const int rc = CServiceManager::GetInstance()->PtzGetPresetList(m_lChnId, presets);
    if (rc != SVC_OK) {
        ShowFailure(rc);
    } else {
        for (const CResourceBean& p : presets)
            ui->cbxPreset->addItem(
                EntryText(p.number, QString::fromStdString(p.name)), static_cast<int>(p.number));
    }
    ui->cbxPreset->setCurrentIndex(-1);
}

void VideoPtz::on_btnGotoPreset_clicked()
{
    // The selection check travels as the bool. With no selection, the invalid data converts to 0
    // and OnGotoPreset ignores it.
    OnGotoPreset(ui->cbxPreset->currentData().toInt(), ui->cbxPreset->currentIndex() != -1);
}

void VideoPtz::OnGotoPreset(int lResId, bool bIndexVal)
{
    // The patrol route dialog also reaches this through prePresetId, so the same selection check
    // applies to it.
    if (!bIndexVal) {
        ShowMessage(PopMsg::TYPE_INFO, tr("Please select a preset."));
        return;
    }
    const int rc = CServiceManager::GetInstance()->PtzGotoPreset(m_lChnId, lResId);
    if (rc != SVC_OK)
        ShowFailure(rc);
}

void VideoPtz::on_btnAddPreset_clicked()
{
    OnNewPreset(this);
}

void VideoPtz::OnNewPreset(QWidget* qWidget)
{
    CResourceBean preset;
    {
        LiveAddPreset dlg(qWidget);
        dlg.SetChn(m_lChnId);
        if (dlg.exec() != QDialog::Accepted)
            return;
        dlg.GetPresetInfo(preset);
    }
    const int rc = CServiceManager::GetInstance()->PtzSetPreset(m_lChnId, preset);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    // After a successful add, the combo holds only the new preset, selected at index 0. The full
    // list returns on the next OnGetPresetList.
    ui->cbxPreset->clear();
    ui->cbxPreset->addItem(
        EntryText(preset.number, QString::fromStdString(preset.name)), static_cast<int>(preset.number));
    ui->cbxPreset->setCurrentIndex(0);
}

void VideoPtz::on_btnDelPreset_clicked()
{
    if (ui->cbxPreset->currentIndex() == -1) {
        ShowMessage(PopMsg::TYPE_INFO, tr("Please select a preset."));
        return;
    }
    const int rc
        = CServiceManager::GetInstance()->PtzDelPreset(m_lChnId, ui->cbxPreset->currentData().toInt());
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    // The deleted entry stays in the combo, but the selection is cleared, so it cannot be used
    // again without reselecting.
    ui->cbxPreset->setCurrentIndex(-1);
}

// ---- Patrol list and selection ----

void VideoPtz::AddPatrolEntry(int number, const QString& name)
{
    // Items go straight into the QStandardItemModel so each carries its number in UserRole and its
    // full text as a tooltip. If the model is of another type, nothing is added.
    auto* model = qobject_cast<QStandardItemModel*>(ui->cbxPatrol->model());
    if (!model)
        return;
    // Number 0 is always labelled "Recorded Patrol", whatever name is passed.
    const QString text = EntryText(number, number == kRecordedPatrol ? tr("Recorded Patrol") : name);
    auto* item = new QStandardItem(text);
    item->setData(number, Qt::UserRole);
    item->setData(text, Qt::ToolTipRole);
    model->appendRow(item);
}

void VideoPtz::OnGetPatrolList()
{
    // The cache and the combo are cleared first. On failure, RouteName then knows only the
    // recorded patrol, and the controls are still re-enabled.
    m_patrols.clear();
    ui->cbxPatrol->clear();
    SetPatrolCtrlsEnabled(true);
    std::list<CCruiseBean> routes;
    const int rc = CServiceManager::GetInstance()->PtzGetCruiseList(m_lChnId, routes);
    if (rc != SVC_OK) {
        ShowFailure(rc);
    } else {
        m_patrols = routes;
        for (const CCruiseBean& r : m_patrols)
            AddPatrolEntry(r.number, QString::fromStdString(r.name));
    }
    ui->cbxPatrol->setCurrentIndex(-1);
}

QString VideoPtz::RouteName(int number) const
{
    // An empty result means the number is not in the cached list. Start and updateCruiseStatus use
    // it as that signal.
    if (number == kRecordedPatrol)
        return tr("Recorded Patrol");
    for (const CCruiseBean& r : m_patrols) {
        if (r.number == number)
            return QString::fromStdString(r.name);
    }
    return QString();
}

// The selection by the entry's number; names with brackets stay whole.
void VideoPtz::getCurrentInfo(int index)
{
    // The argument is ignored and the combo's current entry is read instead. The selection is
    // reset first, so no entry or non-integer data leaves -1 and an empty name, which starting a
    // patrol rejects.
    Q_UNUSED(index);
    m_nSelPatrol = -1;
    m_strSelPatrol.clear();
    if (ui->cbxPatrol->currentIndex() == -1)
        return;
    bool ok = false;
    const int number = ui->cbxPatrol->currentData(Qt::UserRole).toInt(&ok);
    if (!ok)
        return;
    m_nSelPatrol = number;
    m_strSelPatrol = RouteName(number);
    // Editing is allowed only for real routes. When nothing is selected, the button keeps its
    // previous state.
    ui->btnPatrolEdit->setEnabled(number != kRecordedPatrol);
    ui->cbxPatrol->setToolTip(ui->cbxPatrol->currentText());
}

void VideoPtz::SelectPatrolEntry(int number)
{
    // findData returns -1 for a number not in the combo, so an unknown number clears the
    // selection.
    ui->cbxPatrol->setCurrentIndex(ui->cbxPatrol->findData(number, Qt::UserRole));
}

void VideoPtz::OnSetCruiseInfo(int number)
{
    SelectPatrolEntry(number);
}

void VideoPtz::SetPatrolCtrlsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*> { ui->cbxPatrol, ui->btnDelPatrol, ui->btnPlan,
             ui->btnStartPatrol, ui->btnStop, ui->stopRecordBtn, ui->btnAddPatrol, ui->btnPatrolEdit })
        w->setEnabled(enabled);
    // Recording also needs m_nRecordCruise to be nonzero, as in ShowIdle.
    ui->btnRec->setEnabled(enabled && m_nRecordCruise != 0);
}

// ---- Starting and stopping ----

void VideoPtz::ShowRunning()
{
    // While a patrol runs, only stopBtn is left usable among the patrol controls. The list and
    // every button that edits routes are disabled.
    ui->btnStartPatrol->hide();
    ui->stopBtn->show();
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->btnAddPatrol, ui->btnDelPatrol, ui->btnRec, ui->cbxPatrol, ui->btnPatrolEdit })
        w->setEnabled(false);
}

void VideoPtz::ShowIdle()
{
    ui->btnStartPatrol->show();
    ui->stopBtn->hide();
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->btnAddPatrol, ui->btnDelPatrol, ui->cbxPatrol, ui->btnPatrolEdit })
        w->setEnabled(true);
    ui->btnRec->setEnabled(m_nRecordCruise != 0);
}

void VideoPtz::on_btnStartPatrol_clicked()
{
    // The selection is re-read from the combo first. m_nStartedHere is set only on a successful
    // start, and OnStopPatrol later reads it to decide whether to clear the selection.
    getCurrentInfo();
    if (m_strSelPatrol.isEmpty()) {
        ShowMessage(PopMsg::TYPE_FAILURE, tr("Please select a valid patrol route."));
        return;
    }
    if (OnStartPatrol(m_nSelPatrol))
        m_nStartedHere = 1;
}

N_BOOL VideoPtz::OnStartPatrol(int lCurrentCruiseId)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // Number 0 starts playback of the recorded track held in m_recorded. Any other number starts
    // that route. The result is 1 on success and 0 after showing the failure.
    const int rc = lCurrentCruiseId != kRecordedPatrol ? svc->PtzStartCruise(m_lChnId, lCurrentCruiseId)
                                                       : svc->PtzRecordCruiseTrackStart(m_lChnId, m_recorded);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return 0;
    }
    m_nRunningPatrol = lCurrentCruiseId;
    ShowRunning();
    return 1;
}

void VideoPtz::on_stopBtn_clicked()
{
    // The choice follows the selected entry. A selected recorded patrol stops the track, and
    // anything else stops the route in m_nRunningPatrol. The track path changes no buttons here.
    if (m_nSelPatrol != kRecordedPatrol) {
        OnStopPatrol(m_nRunningPatrol, false);
        return;
    }
    const int rc = CServiceManager::GetInstance()->PtzRecordCruiseTrackStop(m_lChnId, m_recorded);
    if (rc != SVC_OK)
        ShowFailure(rc);
}

void VideoPtz::OnStopPatrol(int lCurrentCruiseId, bool bPreview)
{
    const int rc = CServiceManager::GetInstance()->PtzStopCruise(m_lChnId, lCurrentCruiseId);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    // Trace: for a route started elsewhere, the selection is cleared, then reselected if it was
    // the running route. Stopping from the route dialog's preview also clears it. m_nStartedHere
    // is reset either way.
    if (bPreview || m_nStartedHere == 0)
        ui->cbxPatrol->setCurrentIndex(-1);
    m_nStartedHere = 0;
    if (lCurrentCruiseId == m_nRunningPatrol)
        SelectPatrolEntry(lCurrentCruiseId);
    ShowIdle();
}

// ---- Deleting, adding and editing ----

void VideoPtz::on_btnDelPatrol_clicked()
{
    // Empty text means no entry is selected. Deletion proceeds only when the confirm box returns
    // 1.
    if (ui->cbxPatrol->currentText().isEmpty()) {
        ShowMessage(PopMsg::TYPE_FAILURE, tr("Please select a valid patrol route."));
        return;
    }
    if (MyMessagBox::ShowMsg(1, tr("Do you want to delete it?")) != 1)
        return;
    OnDelPatrol(ui->cbxPatrol->currentData(Qt::UserRole).toInt());
}

void VideoPtz::OnDelPatrol(int lCurrentCruiseId)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // Number 0 deletes the recorded track, and other numbers delete that route. On success only
    // the selection is cleared and the list is not reloaded.
    const int rc = lCurrentCruiseId != kRecordedPatrol ? svc->PtzDelCruise(m_lChnId, lCurrentCruiseId)
                                                       : svc->PtzRecordCruiseTrackDel(m_lChnId, m_recorded);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    ui->cbxPatrol->setCurrentIndex(-1);
}

LivePatrolRoute* VideoPtz::OpenPatrolRoute()
{
    // The dialog has no parent. It is held in m_pPatrolRoute and released in OnClosePatrolRoute.
    // List refresh, preset creation, start, stop and delete run synchronously through
    // DirectConnection. The static_cast picks the int overload of OnStopPreview for lStopPreview.
    auto* dlg = new LivePatrolRoute(nullptr);
    m_pPatrolRoute = dlg;
    connect(dlg, &LivePatrolRoute::getPatrolList, this, &VideoPtz::OnGetPatrolList, Qt::DirectConnection);
    connect(dlg, &LivePatrolRoute::closeDlg, this, &VideoPtz::OnClosePatrolRoute);
    connect(dlg, &LivePatrolRoute::newPreset, this, &VideoPtz::OnNewPreset, Qt::DirectConnection);
    connect(dlg, &LivePatrolRoute::prePresetId, this, &VideoPtz::OnGotoPreset);
    connect(dlg, &LivePatrolRoute::lStartCruiseId, this, &VideoPtz::OnStartPatrol, Qt::DirectConnection);
    connect(dlg, &LivePatrolRoute::lStopCruiseId, this, &VideoPtz::OnStopPatrol, Qt::DirectConnection);
    connect(dlg, &LivePatrolRoute::lDelCruiseId, this, &VideoPtz::OnDelPatrol, Qt::DirectConnection);
    connect(dlg, &LivePatrolRoute::sendCruiseInfo, this, &VideoPtz::OnSetCruiseInfo);
    connect(this, &VideoPtz::lStopPreview, dlg,
        static_cast<N_BOOL (LivePatrolRoute::*)(int)>(&LivePatrolRoute::OnStopPreview));
    dlg->SetChn(m_lChnId);
    return dlg;
}

void VideoPtz::on_btnAddPatrol_clicked()
{
    std::list<CCruiseBean> routes;
    // The list is fetched fresh so the limit check counts what the camera holds now.
    const int rc = CServiceManager::GetInstance()->PtzGetCruiseList(m_lChnId, routes);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    m_patrols = routes;
    // The count is compared with kMaxRoutesListed (16), while the message names kMaxRoutes.
    if (m_patrols.size() >= static_cast<size_t>(kMaxRoutesListed)) {
        ShowMessage(PopMsg::TYPE_FAILURE,
            tr("The patrol route number should not be greater than %1.").arg(kMaxRoutes));
        return;
    }
    LivePatrolRoute* dlg = OpenPatrolRoute();
    // The flag makes the next idle status refresh clear the selection and reload the combo.
    m_nListRefreshPending = 1;
    dlg->InitRouteInfo();
    dlg->show();
    dlg->PlayPreviewVideo();
}

void VideoPtz::on_btnPatrolEdit_clicked()
{
    if (ui->cbxPatrol->currentText().isEmpty()) {
        ShowMessage(PopMsg::TYPE_FAILURE, tr("Please select a valid patrol route."));
        return;
    }
    const int number = ui->cbxPatrol->currentData(Qt::UserRole).toInt();
    LivePatrolRoute* dlg = OpenPatrolRoute();
    // Editing passes the route's number and name before InitRouteInfo. Adding skips SetRoute.
    dlg->SetRoute(number, RouteName(number));
    dlg->InitRouteInfo();
    dlg->show();
    dlg->PlayPreviewVideo();
}

void VideoPtz::OnClosePatrolRoute()
{
    // Clearing the pointer stops updateCruiseStatus from emitting lStopPreview. Any pending list
    // refresh is dropped.
    if (m_pPatrolRoute) {
        m_pPatrolRoute->hide();
        m_pPatrolRoute->deleteLater();
        m_pPatrolRoute = nullptr;
    }
    m_nListRefreshPending = 0;
}

// ---- Recorded patrol ----

void VideoPtz::on_btnRec_clicked()
{
    // Entry 0 is added and selected before the service call, so it stays in the combo even if
    // recording fails to start.
    m_nSelPatrol = kRecordedPatrol;
    m_strSelPatrol = tr("Recorded Patrol");
    AddPatrolEntry(kRecordedPatrol, QString());
    SelectPatrolEntry(kRecordedPatrol);
    const int rc = CServiceManager::GetInstance()->PtzRecordCruiseTrackRec(m_lChnId, m_recorded);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    // All controls are disabled during recording, and stopRecordBtn takes btnRec's place.
    SetCtrlsDisabled(true);
    ui->btnRec->hide();
    ui->stopRecordBtn->show();
}

void VideoPtz::on_stopRecordBtn_clicked()
{
    const int rc = CServiceManager::GetInstance()->PtzRecordCruiseTrackRecStop(m_lChnId, m_recorded);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    ShowMessage(PopMsg::TYPE_INFO, tr("Patrol route recorded successfully."));
    SetCtrlsDisabled(false);
    ui->btnRec->show();
    ui->stopRecordBtn->hide();
    m_nSelPatrol = kRecordedPatrol;
    m_strSelPatrol = tr("Recorded Patrol");
    SelectPatrolEntry(kRecordedPatrol);
}

// ---- The state the camera reports ----

void VideoPtz::updateCruiseStatus()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CCruiseStatus status;
    // With a status event pending, the refreshed state is fetched silently. Otherwise any nonzero
    // result from GetCruiseStatus is shown as a failure.
    if (m_nStatusEventPending) {
        if (svc->UpdateCruiseStatus(m_lChnId, status) != SVC_OK)
            return;
    } else if (const int rc = svc->GetCruiseStatus(m_lChnId, status)) {
        ShowFailure(rc);
        return;
    }
    // A number missing from the cache, such as route 7 added elsewhere, triggers a reload and
    // marks another reload for the next idle state.
    const bool known = status.number == 0 || !RouteName(status.number).isEmpty();
    if (!known) {
        OnGetPatrolList();
        m_nListRefreshPending = 1;
    }
    // A running number still unknown after the reload leaves the selection as it was. The early
    // return skips the idle and recording handling.
    if (status.running) {
        ShowRunning();
        if (status.number != kRecordedPatrol && !RouteName(status.number).isEmpty()) {
            m_nSelPatrol = status.number;
            m_strSelPatrol = RouteName(status.number);
            SelectPatrolEntry(status.number);
        } else if (status.number == kRecordedPatrol) {
            m_nSelPatrol = kRecordedPatrol;
            m_strSelPatrol = tr("Recorded Patrol");
            SelectPatrolEntry(kRecordedPatrol);
        }
        m_nRunningPatrol = status.number;
        return;
    }
    ShowIdle();
    // The open route dialog is told to stop its preview.
    if (m_pPatrolRoute)
        emit lStopPreview(status.number);
    if (m_nListRefreshPending) {
        ui->cbxPatrol->setCurrentIndex(-1);
        m_nListRefreshPending = 0;
        OnGetPatrolList();
    }
    // A recording state is restored even though no patrol runs. Otherwise the normal buttons come
    // back, and the selection is re-read with editing barred for the recorded patrol.
    if (status.recording) {
        SetCtrlsDisabled(true);
        ui->btnRec->hide();
        ui->stopRecordBtn->show();
        m_nSelPatrol = kRecordedPatrol;
        m_strSelPatrol = tr("Recorded Patrol");
        SelectPatrolEntry(kRecordedPatrol);
    } else {
        SetCtrlsDisabled(false);
        ui->btnRec->show();
        ui->stopRecordBtn->hide();
        getCurrentInfo();
        if (m_nSelPatrol == kRecordedPatrol)
            ui->btnPatrolEdit->setEnabled(false);
    }
}

void VideoPtz::on_btnWatch_clicked()
{
    // The watch dialog runs modally and is destroyed when this handler returns.
    LiveWatchDlg dlg(m_lChnId, this);
    dlg.InitWatchInfo();
    dlg.exec();
}
