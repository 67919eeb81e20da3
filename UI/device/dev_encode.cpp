/*
 * Builds the encoding device tab. The model shows m_devices, the table's row buttons lead to edit,
 * camera configuration, remote configuration and restart, and discovered devices are added by a
 * DevAddThread. Service events arrive through queued signals: a list or data change reloads the
 * whole list at most once per burst, and a status change refetches one record at once and repaints
 * once per burst. Deletion and adding run as tasks whose results OnTaskDone reports; time sync
 * runs on its own thread and is reported in TimeSyncfinished.
 */
#include "device/dev_encode.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

#include "camcfg/dev_encode_cfg.h"
#include "common/txt_err_code.h"
#include "common/txt_rc.h"
#include "device/decode_delegate.h"
#include "device/dev_add_thread.h"
#include "device/dev_delete_thread.h"
#include "device/dev_encode_info.h"
#include "device/dev_encode_manage_edit_dlg.h"
#include "device/dev_search_form.h"
#include "device/device_popups.h"
#include "device/device_user_info.h"
#include "device/encode_dev_model_ex.h"
#include "device/status_window.h"
#include "device/teardown.h"
#include "device/time_sync_thread.h"
#include "kit/login_session.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "kit/search_edit.h"
#include "kit/table_view_ex.h"
#include "service_manager.h"
#include "ui_dev_encode.h"

using namespace DevicePopups;

namespace {
constexpr int kEditPermission = 28;
// The waiting time after the first event of a burst; every event within it shares one reload or
// one repaint.
constexpr int kBurstMs = 500;
// The widest a device text column grows for its texts; longer ones are cut.
constexpr int kEncodeTextColumnMax = 420;
} // namespace

DevEncode::DevEncode(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::DevEncode)
{
    ui->setupUi(this);
    ui->oSearch->SetSearchType(0);
    ui->Divider->setObjectName(QStringLiteral("SearchDivider"));
    ui->oAddEncDevBtn->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QString(), QString());
    ui->oModifyEncDevBtn->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"), QString(), QString());
    ui->oDelBtn->SetIcons(
        QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"), QString());
    ui->btnTimeSync->SetIcons(QStringLiteral(":/pic/button/time_sync_normal.png"), QString(), QString());
    ui->verticalLayout_2->setStretchFactor(ui->verticalLayout, 3);
    ui->verticalLayout_2->setStretchFactor(ui->verticalLayout_3, 2);
    SetSearchPanelVisible(true);
    ui->oEncTableView->verticalHeader()->setDefaultSectionSize(36);

    m_pModel = new EncodeDevModelEx(ui->oEncTableView, &m_devices, this);
    ui->oEncTableView->setModel(m_pModel);
    ui->oEncTableView->setItemDelegate(new DecodeDelegate(ui->oEncTableView, ui->oEncTableView));
    // One width per column, indexed by column number; the array must have at least ColCount
    // entries.
    const int widths[] = { 25, 250, 150, 150, 150, 100, 150, 150 };
    for (int c = 0; c < EncodeDevModelEx::ColCount; ++c)
        ui->oEncTableView->setColumnWidth(c, widths[c]);
    // The texts take the room they need; the row buttons, last, keep the rest.
    ui->oEncTableView->KeepTextsWhole(1, EncodeDevModelEx::ColCount - 2, kEncodeTextColumnMax);

    m_pStatusWindow = new CStatusWindow(this);
    m_pStatusWindow->hide();
    // The time sync thread has no parent; the destructor stops it, waits for it and deletes it.
    m_pTimeSync = new TimeSyncThread;

    // The view's four row buttons arrive as these signals after the view has made the checks equal
    // to the selected rows, so each handler works on the checked devices.
    connect(ui->oEncTableView, &DecodeManagerViewEx::sigDevEdit, this, &DevEncode::on_oModifyEncDevBtn_clicked);
    connect(ui->oEncTableView, &DecodeManagerViewEx::sigOpenCfgDlg, this, &DevEncode::OnOpenConfig);
    connect(ui->oEncTableView, &DecodeManagerViewEx::sigRemote, this, &DevEncode::doRemoteConfig);
    connect(ui->oEncTableView, &DecodeManagerViewEx::sigRestart, this, &DevEncode::doRestart);
    connect(ui->oEncTableView, &QAbstractItemView::entered, this, &DevEncode::mouseEnterEncView);
    connect(ui->oEncTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &DevEncode::onEncTableViewHeaderClicked);
    connect(ui->oEncSearch, &SearchEdit::input_changed, this, &DevEncode::onFilter);
    // These are queued connections, so the slots run later in this widget's event loop, after
    // OnServiceEvent has returned, whichever thread emitted.
    connect(this, &DevEncode::dev_status_changed, this, &DevEncode::OnDevStatusChanged, Qt::QueuedConnection);
    connect(this, &DevEncode::refresh_all, this, &DevEncode::OnRefreshAll, Qt::QueuedConnection);
    connect(ui->oSearch, &DevSearchForm::add_to_group, this, &DevEncode::addToGroup_slot);
    connect(ui->oSearch, &DevSearchForm::click_title, this, &DevEncode::on_pushButton_clicked);
    // QThread::finished is emitted on the sync thread; the queued connection makes the report run
    // on this widget's thread.
    connect(m_pTimeSync, &QThread::finished, this, &DevEncode::TimeSyncfinished, Qt::QueuedConnection);
    connect(this, &DevEncode::notifyBindedFullChn, this, &DevEncode::OnNotifyBindedFullChn);

    // The first load runs at once and does not need the timers, which are created below.
    OnRefreshAllDelay();
    if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE))
        ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; the encoding devices miss changes", EVENT_GROUP_DEVICE, rc);

    // Single-shot: OnRefreshAll starts it once per burst, and its timeout clears the pending flag.
    m_pReloadTimer = new QTimer(this);
    m_pReloadTimer->setSingleShot(true);
    connect(m_pReloadTimer, &QTimer::timeout, this, &DevEncode::OnRefreshAllDelay);
    m_pRepaintTimer = new QTimer(this);
    m_pRepaintTimer->setSingleShot(true);
    connect(m_pRepaintTimer, &QTimer::timeout, this, &DevEncode::OnRefreshDevStatus);
}

DevEncode::~DevEncode()
{
    DeviceTeardown::CutChildSignals(this);
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
    // Timers and the status window go before the model. The sync thread is stopped and waited for
    // before deletion, because a QThread must not be destroyed while it runs.
    delete m_pReloadTimer;
    delete m_pRepaintTimer;
    delete m_pStatusWindow;
    delete m_pModel; // it reads the device list, which goes before the widgets do
    m_pTimeSync->Stop();
    m_pTimeSync->wait();
    delete m_pTimeSync;
    delete ui;
}

DecodeManagerViewEx* DevEncode::GetTableView() const
{
    return ui->oEncTableView;
}

DevSearchForm* DevEncode::GetSearchForm() const
{
    return ui->oSearch;
}

void DevEncode::OnServiceEvent(CEventBean* event)
{
    if (!event)
        return;
    switch (event->type) {
    case EVENT_DEVICE_STATUS_CHANGED:
        // lParam[0] carries the device id that OnDevStatusChanged looks for; the second value is
        // passed on but not read there.
        emit dev_status_changed(event->lParam[0], static_cast<int>(event->lParam[1]));
        break;
    case EVENT_DEVICE_LIST_CHANGED:
    case EVENT_DEVICE_DATA_CHANGED: // a name or address changed, by this client or another
        emit refresh_all();
        break;
    case EVENT_DEVICE_CHANNELS_FULL:
        emit notifyBindedFullChn();
        break;
    default:
        break;
    }
}

void DevEncode::OnRefreshAll()
{
    // Ten list events within 500 ms start the timer once and lead to one reload.
    if (m_bReloadPending)
        return;
    m_bReloadPending = true;
    m_pReloadTimer->start(kBurstMs);
}

void DevEncode::OnDevStatusChanged(qint64 devId, int)
{
    // Only the matching record is refetched, in place, and a failed fetch keeps the old record. A
    // device not in the list changes nothing but still schedules a repaint.
    for (CDeviceBean& dev : m_devices) {
        if (dev.id != devId)
            continue;
        CDeviceBean fresh;
        const int rc = CServiceManager::GetInstance()->DevGetElement(devId, fresh);
        if (rc == 0)
            dev = fresh;
        else
            ORVANE_LOG(3, "DevGetElement(%lld) after a status change failed: %d", devId, rc);
        break;
    }
    // Status changes are coalesced like reloads: many within one burst share a single repaint.
    if (!m_bRepaintPending) {
        m_bRepaintPending = true;
        m_pRepaintTimer->start(kBurstMs);
    }
}

void DevEncode::OnRefreshDevStatus()
{
    m_bRepaintPending = false;
    // A status text ("Offline(...)") may have grown; the rows changed in place.
    WidenColumnsToTexts(ui->oEncTableView, 1, EncodeDevModelEx::ColCount - 2, kEncodeTextColumnMax);
    ui->oEncTableView->viewport()->update();
}

void DevEncode::OnNotifyBindedFullChn()
{
    Inform(tr("No more channels are allowed."));
}

void DevEncode::OnRefreshAllDelay()
{
    // The flag is cleared first, so any event after this point schedules a new reload.
    m_bReloadPending = false;
    // The scroll position is kept across the reload, so the view stays where the user was.
    const int scroll = ui->oEncTableView->verticalScrollBar()->value();
    if (const int rc = m_pModel->Reload(DEVICE_LIST_ENCODING)) {
        FailCode(rc);
        return;
    }
    ui->oEncTableView->verticalScrollBar()->setValue(scroll);
    ui->lblNum->setText(tr("Managed Device(%1)").arg(m_devices.size()));
}

// Returns the registered count as the service gives it, or -1 after the failure was already shown,
// so callers just return.
int DevEncode::RegisteredCount()
{
    std::list<long long> ids;
    if (const int rc = CServiceManager::GetInstance()->DevGetDeviceList(DEVICE_LIST_ENCODING, ids)) {
        FailCode(rc);
        return -1;
    }
    return static_cast<int>(ids.size());
}

void DevEncode::on_oAddEncDevBtn_clicked()
{
    const int registered = RegisteredCount();
    if (registered < 0)
        return;
    // This is the same as registered >= MAX_ENCODING_DEVICES: the dialog opens only while one more
    // device fits.
    if (registered > MAX_ENCODING_DEVICES - 1) {
        Inform(tr("The number of encoding devices reached the upper limit."));
        return;
    }
    DevEncodeInfo dialog(this);
    dialog.exec();
}

void DevEncode::addToGroup_slot(ORG_ID groupId, QList<CDeviceBean>& devices)
{
    const int registered = RegisteredCount();
    if (registered < 0)
        return;
    if (registered >= MAX_ENCODING_DEVICES) {
        Inform(tr("The number of encoding devices reached the upper limit."));
        return;
    }
    // A batch larger than the room is refused whole; the thread also stops once freeRoom devices
    // were added.
    const int freeRoom = MAX_ENCODING_DEVICES - registered;
    if (devices.size() > freeRoom) {
        Inform(tr("Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.")
                   .arg(MAX_ENCODING_DEVICES)
                   .arg(freeRoom));
        return;
    }
    // If StartTask refuses the task, this is reported with the busy code.
    if (!StartTask(new DevAddThread(devices, groupId, freeRoom)))
        FailCode(SVC_ERR_BUSY);
}

void DevEncode::on_oModifyEncDevBtn_clicked()
{
    // No checks gives a message, one check opens the full editor, and more apply one form to every
    // checked device.
    const int checked = m_pModel->CheckedIds().size();
    if (checked == 0)
        Fail(tr("Please select one or more devices."));
    else if (checked == 1)
        EditOne();
    else
        EditBatch();
}

void DevEncode::EditOne()
{
    const CDeviceBean* found = m_pModel->FirstChecked();
    if (!found)
        return;
    // The editor works on a copy, which is sent to the service only when accepted; m_devices is
    // not changed here.
    CDeviceBean copy = *found;
    DevEncodeManageEditDlg dialog(copy, this, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.GetDeviceInfo(copy);
    if (const int rc = CServiceManager::GetInstance()->DevModifyElement(copy))
        FailCode(rc);
}

void DevEncode::EditBatch()
{
    // The batch form starts from the remembered batch credentials, not from any one device.
    const DeviceCredentials remembered = DeviceUserInfo::Load(DeviceUserInfo::Encoder, DeviceUserInfo::Batch);
    CDeviceBean shown;
    shown.userName = remembered.user.toStdString();
    shown.password = remembered.password.toStdString();
    DevEncodeManageEditDlg dialog(shown, this, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::list<CBatchTaskResult> results;
    CServiceManager* svc = CServiceManager::GetInstance();
    for (qint64 id : m_pModel->CheckedIds()) {
        // Each checked id is looked up in the loaded list; an id no longer there is skipped and
        // gets no result.
        const auto it = std::find_if(m_devices.cbegin(), m_devices.cend(), [id](const CDeviceBean& d) { return d.id == id; });
        if (it == m_devices.cend())
            continue;
        CDeviceBean copy = *it;
        // The form's values overwrite each device's copy, and every device is modified with its
        // own call and code.
        dialog.GetDeviceInfo(copy);
        results.emplace_back(id, svc->DevModifyElement(copy));
    }
    PopInfo::GetInstance()->ShowBatchResult(results, true);
}

void DevEncode::on_oEncTableView_doubleClicked(const QModelIndex&)
{
    // A double click edits only while the Add button is enabled.
    if (ui->oAddEncDevBtn->isEnabled())
        on_oModifyEncDevBtn_clicked();
}

void DevEncode::on_oDelBtn_clicked()
{
    if (m_pModel->CheckedIds().isEmpty()) {
        Fail(tr("Please select one or more devices."));
        return;
    }
    if (MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, tr("Deleting the device may affect existing services. Continue?"))
        != QDialog::Accepted)
        return;
    // The task gets the checked ids. Checks are cleared only once it has started, so a busy
    // refusal keeps them.
    if (!StartTask(new DevDeleteThread(m_pModel->CheckedIds()))) {
        FailCode(SVC_ERR_BUSY);
        return;
    }
    m_pModel->ClearChecks();
}

void DevEncode::OnTaskDone(int, TaskThread* thread)
{
    // The type of the finished task decides which report is shown.
    if (auto* remove = dynamic_cast<DevDeleteThread*>(thread))
        PopInfo::GetInstance()->ShowBatchResult(remove->GetResults(), false);
    else if (auto* add = dynamic_cast<DevAddThread*>(thread))
        add->ReportResults();
    // Registered or not any more: the found devices' marks follow.
    ui->oSearch->RefreshAddedState();
}

bool DevEncode::HasDeviceRight(qint64 devId, int right, int* failure)
{
    CChannelBean word;
    // The channel asked for is the low 32 bits of the device id, zero-extended: id 0x100000005
    // asks for channel 5.
    const qint64 deviceChannel = static_cast<qint64>(static_cast<quint32>(devId & 0xFFFFFFFF));
    const int rc = CServiceManager::GetInstance()->GetChnInfo(deviceChannel, word);
    if (failure)
        *failure = rc;
    // The result is false both when the query fails, with its code in *failure, and when the
    // channel's rights lack the bit.
    return rc == 0 && (word.rights & right) != 0;
}

void DevEncode::OnOpenConfig()
{
    const CDeviceBean* found = m_pModel->TakeOneChecked();
    if (!found)
        return;
    CDeviceBean device = *found;
    int failure = 0;
    // Rights come first: a failed query shows its own code, and a missing right shows the
    // no-permission code. Only then is the online state checked.
    if (!HasDeviceRight(device.id, CHANNEL_RIGHT_DEVICE_CONFIG, &failure)) {
        FailCode(failure != 0 ? failure : SVC_ERR_NO_PERMISSION);
        return;
    }
    if (!IsOnlineStatus(device.status)) {
        Fail(tr("The device is offline."));
        return;
    }
    // The configuration dialog gets a copy of the record and no parent.
    CDevEncodeCfg dialog(nullptr);
    dialog.SetDevice(device);
    dialog.exec();
}

void DevEncode::on_btnShowStatus_clicked()
{
    // A hidden window is shown, activated and refreshed; a shown one is hidden.
    if (m_pStatusWindow->isHidden()) {
        m_pStatusWindow->show();
        m_pStatusWindow->setWindowState(m_pStatusWindow->windowState() | Qt::WindowActive);
        m_pStatusWindow->activateWindow();
        m_pStatusWindow->Refresh();
    } else {
        m_pStatusWindow->hide();
    }
}

void DevEncode::SetSearchPanelVisible(bool shown)
{
    ui->oSearch->SetTableVisible(shown);
    ui->pushButton->setStyleSheet(DevSearchForm::DividerStyle(shown));
    // Collapsed, the panel keeps its title bar and the table takes the room.
    ui->verticalLayout_2->setStretchFactor(ui->verticalLayout_3, shown ? 2 : 0);
}

void DevEncode::on_pushButton_clicked()
{
    SetSearchPanelVisible(!ui->oSearch->IsTableVisible());
}

void DevEncode::onEncTableViewHeaderClicked(int column)
{
    if (column == EncodeDevModelEx::ColCheck)
        m_pModel->ToggleCheckAll();
}

void DevEncode::mouseEnterEncView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

void DevEncode::onFilter(const QString& text)
{
    m_pModel->FilterRows(text);
}

void DevEncode::UpdatePermission()
{
    // Add, Delete and the status window button follow the edit permission; the discovery panel
    // applies its own.
    const bool allowed = LoginSession::HasPermission(kEditPermission);
    TxtRc::SetWidgetRight(ui->oAddEncDevBtn, allowed);
    TxtRc::SetWidgetRight(ui->oDelBtn, allowed);
    TxtRc::SetWidgetRight(ui->btnShowStatus, allowed);
    ui->oSearch->UpdatePermission();
}

void DevEncode::doRestart()
{
    // Restart needs exactly one checked device, and the confirmation comes before the service
    // call.
    if (m_pModel->CheckedIds().size() != 1) {
        Fail(tr("Please select a device."));
        return;
    }
    if (MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, tr("Do you want to restart the device now?"))
        != QDialog::Accepted)
        return;
    std::list<long long> ids { m_pModel->CheckedIds().first() };
    if (const int rc = CServiceManager::GetInstance()->DevRebootSystem(ids))
        FailCode(rc);
}

void DevEncode::doRemoteConfig()
{
    const CDeviceBean* found = m_pModel->TakeOneChecked();
    if (!found)
        return;
    if (const int rc = CServiceManager::GetInstance()->DevGotoRemoteConfig(found->id, 0))
        FailCode(rc);
}

void DevEncode::on_btnTimeSync_clicked()
{
    const QList<qint64> checked = m_pModel->CheckedIds();
    if (checked.isEmpty()) {
        Fail(tr("Please select one or more devices."));
        return;
    }
    if (m_pTimeSync->isRunning()) {
        Fail(tr("Time sync is in progress."));
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    QList<qint64> kept;
    std::list<CBatchTaskResult> refused;
    // Each checked device ends one of four ways. If its fetch fails, it is logged and dropped. If
    // the rights query fails, it is kept as a refused result. Without the right, or when offline,
    // it is silently left out. Otherwise it is synchronised.
    for (qint64 id : checked) {
        CDeviceBean device;
        if (const int rc = svc->DevGetElement(id, device)) {
            ORVANE_LOG(3, "DevGetElement(%lld) before time sync failed: %d", id, rc);
            continue;
        }
        int failure = 0;
        const bool allowed = HasDeviceRight(id, CHANNEL_RIGHT_TIME_SYNC, &failure);
        if (failure != 0) {
            refused.emplace_back(id, failure); // the right could not be asked: not synchronised
            continue;
        }
        if (allowed && IsOnlineStatus(device.status))
            kept.append(id);
    }
    // Checks are cleared before the confirmation, so declining still drops the selection.
    m_pModel->ClearChecks();
    m_pModel->Refresh();
    // The refused results wait here until TimeSyncfinished merges them with the thread's own.
    m_syncRefused = refused;
    // With nothing to sync, only the refusals are shown and no thread starts.
    if (kept.isEmpty()) {
        PopInfo::GetInstance()->ShowBatchResult(refused, false);
        return;
    }
    if (MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, tr("The device time will sync with your PC. Continue?"))
        != QDialog::Accepted)
        return;
    m_pTimeSync->SetDevices(kept);
    m_pTimeSync->start();
}

void DevEncode::TimeSyncfinished()
{
    // Refusals come first, then the thread's results. The batch list is shown only if some code is
    // non-zero; otherwise a single completion message is shown.
    std::list<CBatchTaskResult> results = m_syncRefused;
    const std::list<CBatchTaskResult> served = m_pTimeSync->GetResults();
    results.insert(results.end(), served.begin(), served.end());
    m_syncRefused.clear();
    const bool failed = std::any_of(results.begin(), results.end(), [](const CBatchTaskResult& r) { return r.result != 0; });
    if (failed)
        PopInfo::GetInstance()->ShowBatchResult(results, false);
    else
        Inform(tr("Time sync completed."));
}

#include "moc_dev_encode.cpp"
