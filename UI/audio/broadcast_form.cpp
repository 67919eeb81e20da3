/*
 * Runs the voice broadcast tab. Ticks in a channel tree pick the channels, a table lists them, and
 * a play bar calls the service's broadcast, microphone and speaker functions. While idle, the
 * table follows the ticks; while a broadcast runs, it follows the channel list of the last voice
 * state given to UpdateVoiceStatus, and tick changes are sent to the service as a changed
 * broadcast. Tick edits are settled against a channel limit, deferred to the event loop by
 * zero-delay timers. Service events arrive on another thread and are queued back, with broadcast
 * changes combined into one status refresh per 500 ms.
 */
#include "audio/broadcast_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "audio/broadcast_list.h"
#include "audio/broadcast_panel.h"
#include "audio/intercom_play_ctrl.h"
#include "common/txt_err_code.h"
#include "kit/custom_center_check.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "kit/tree_item_bean.h"
#include "service_manager.h"
#include "ui_broadcast_form.h"

namespace {

// These are the node kinds whose ticks ApplyChecks sets, covering both audio nodes and camera
// audio nodes.
constexpr int kAudioNodes = TREE_NODE_AUDIO | TREE_NODE_CAM_AUDIO;
constexpr int kMicVolumeGateMs = 200;
constexpr int kRefreshDelayMs = 500;

} // namespace

BroadcastForm::BroadcastForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::BroadcastForm)
    , m_eventGroups { EVENT_GROUP_BROADCAST, EVENT_GROUP_DEVICE }
{
    ui->setupUi(this);
    // The shared play bar is switched to its broadcast behaviour.
    ui->oPlayCtrl->m_bIntercomMode = false;
    ui->btnGroup->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnList->setObjectName(QStringLiteral("PanelCtrl"));
    ui->oLeftframe->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oRightPanel_2->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->liveGroupPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnDel->SetIcons(
        QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"), QString());

    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(COL_COUNT);
    table->setHorizontalHeaderLabels({ QStringLiteral("\u221A"), tr("No."), tr("Name"), tr("Type"), tr("Status"),
        tr("Audio"), tr("Delete") });
    // These are widths for the columns before COL_DELETE; the last column stretches to fill the
    // rest.
    const int widths[] = { 25, 50, 220, 95, 200, 150 };
    for (int column = 0; column < COL_DELETE; ++column)
        table->setColumnWidth(column, widths[column]);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(36);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setMouseTracking(true);

    connect(ui->oGroup, &BroadcastPanel::sel_changed, this, &BroadcastForm::OnSelChanged);
    IntercomPlayCtrl* bar = ui->oPlayCtrl;
    connect(bar, &IntercomPlayCtrl::ctrl_broadcast, this, &BroadcastForm::OnCtrlBroadcast);
    connect(bar, &IntercomPlayCtrl::set_mute, this, &BroadcastForm::OnSetMute);
    connect(bar, &IntercomPlayCtrl::set_silent, this, &BroadcastForm::OnSetSilent);
    connect(bar, &IntercomPlayCtrl::set_mic_vol, this, &BroadcastForm::OnSetMicVolTimer);
    connect(bar, &IntercomPlayCtrl::set_speaker_vol, this, &BroadcastForm::OnSetSpeakerVol);
    connect(this, &BroadcastForm::report_event, this, &BroadcastForm::OnReportEvent, Qt::QueuedConnection);
    connect(this, &BroadcastForm::update_broadcast, this, &BroadcastForm::OnUpDateBroadCast, Qt::QueuedConnection);

    auto* svc = CServiceManager::GetInstance();
    // The form registers for two event groups, and the destructor detaches the same list.
    for (tagEventGroup group : m_eventGroups)
        svc->AttachServiceEvent(this, group);
}

BroadcastForm::~BroadcastForm()
{
    auto* svc = CServiceManager::GetInstance();
    for (tagEventGroup group : m_eventGroups)
        svc->DetachServiceEvent(this, group);
    delete ui;
}

BroadcastPanel* BroadcastForm::GetPanel() const
{
    return ui->oGroup;
}

IntercomPlayCtrl* BroadcastForm::GetPlayCtrl() const
{
    return ui->oPlayCtrl;
}

QTableWidget* BroadcastForm::GetTable() const
{
    return ui->tableWidget;
}

void BroadcastForm::ShowFailure(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(code)));
}

void BroadcastForm::ClearTable()
{
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
}

void BroadcastForm::ApplyChecks(QList<CHN_ID>& channels)
{
    ui->oGroup->SetCheckedChns(channels, kAudioNodes, true);
}

// ---- the list ----

void BroadcastForm::OnSelChanged()
{
    // The list is settled later from the event loop rather than inside the tree's signal.
    QTimer::singleShot(0, this, &BroadcastForm::OnModifyList);
}

void BroadcastForm::OnModifyList()
{
    QList<CHN_ID> checked;
    ui->oGroup->GetCheckedChns(checked, false);
    // The kept list, the new ticks and the limit produce the settled list. limitHit shows a
    // notice, and trimmed means the ticks must be rewritten to match.
    const BroadcastListResult settled = SettleBroadcastList(m_keptChannels, checked, BROADCAST_CHANNEL_LIMIT);
    if (settled.limitHit) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, tr("Up to %1 channels are allowed.").arg(BROADCAST_CHANNEL_LIMIT)));
    }
    m_keptChannels = settled.channels;
    // While broadcasting, the new list goes to the service, and the table waits for the library's
    // next voice state instead of being rebuilt here.
    if (m_voiceState.BroadcastInUse()) {
        // The table follows the library's next state.
        const std::list<long long> channels(m_keptChannels.begin(), m_keptChannels.end());
        const int rc = CServiceManager::GetInstance()->AvModifyBroadcast(channels);
        if (rc != SVC_OK)
            ShowFailure(rc);
        if (settled.trimmed)
            ApplyChecks(m_keptChannels);
        return;
    }
    // While idle, the table is rebuilt from the settled list, each row with result 0.
    ClearTable();
    for (CHN_ID chn : qAsConst(m_keptChannels))
        InsertRow(CBatchTaskResult(chn, 0));
    if (settled.trimmed)
        ApplyChecks(m_keptChannels);
}

void BroadcastForm::InsertRow(const CBatchTaskResult& result)
{
    QTableWidget* table = ui->tableWidget;
    // An existing row is found by the channel id kept in the number cell, so a repeated state
    // updates its row instead of adding another.
    int row = -1;
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem* item = table->item(r, COL_NO);
        if (item && item->data(Qt::UserRole).toLongLong() == result.id) {
            row = r;
            break;
        }
    }
    if (row < 0) {
        row = table->rowCount();
        table->insertRow(row);
        table->setCellWidget(row, COL_CHECK, new CustomCenterCheck);
        // The number comes from the row's position at insertion, and the channel id is stored
        // under UserRole for later lookups.
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(result.id));
        number->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, COL_NO, number);
        CChannelBean chn;
        chn.type = CHANNEL_TYPE_AUDIO;
        chn.id = result.id;
        if (CServiceManager::GetInstance()->GetChnInfo(result.id, chn) != SVC_OK)
            chn.id = result.id; // the row still names its channel by id
        auto* name = new QTableWidgetItem(QString::fromStdString(chn.name));
        name->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(chn.id));
        table->setItem(row, COL_NAME, name);
        CDeviceBean owner;
        // The owning device's type is what TypeText uses to label the row.
        CServiceManager::GetInstance()->DevGetElement(CChannelBean::DevIdOf(chn.id), owner);
        auto* type = new QTableWidgetItem(TypeText(chn, owner));
        type->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, COL_TYPE, type);
        auto* combo = new QComboBox;
        combo->setView(new QListView(combo));
        combo->setEditable(false);
        combo->addItem(tr("On"), 1);
        combo->addItem(tr("Off"), 0);
        // The combo starts with no entry chosen until RefreshAudioCell sets one.
        combo->setCurrentIndex(-1);
        // activated fires only on a user's pick, so setCurrentIndex in RefreshAudioCell never
        // sends a switch to the service.
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, &BroadcastForm::OnComboxSelChanged);
        table->setCellWidget(row, COL_AUDIO, combo);
        auto* status = new QTableWidgetItem;
        status->setData(Qt::UserRole, row);
        table->setItem(row, COL_STATUS, status);
        auto* holder = new QWidget;
        auto* layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignCenter);
        auto* del = new QPushButton(holder);
        del->setObjectName(QStringLiteral("IconOperatorBtn_Del"));
        del->setToolTip(tr("Delete"));
        layout->addWidget(del);
        connect(del, &QPushButton::clicked, this, &BroadcastForm::OnDelChn);
        table->setCellWidget(row, COL_DELETE, holder);
    }
    // Rows that are new and rows that already exist both get their audio and status cells redrawn
    // from this result.
    RefreshAudioCell(row, result);
    RefreshStatusCell(row, result.result);
}

// The switch works on a channel whose audio opened while the broadcast runs.
void BroadcastForm::RefreshAudioCell(int row, const CBatchTaskResult& result)
{
    auto* combo = qobject_cast<QComboBox*>(ui->tableWidget->cellWidget(row, COL_AUDIO));
    if (!combo)
        return;
    // Example: during a broadcast, a result of 0 and a channel flagged open selects the item with
    // data 1 ("On") and enables it. A failed channel or an idle form gives no selection and a
    // disabled combo.
    const bool open = m_voiceState.BroadcastInUse() && result.result == 0;
    int index = -1;
    if (open) {
        CChannelBean chn;
        chn.type = CHANNEL_TYPE_AUDIO;
        if (CServiceManager::GetInstance()->GetChnInfo(result.id, chn) == SVC_OK)
            index = combo->findData((chn.audioFlags & AUDIO_FLAG_OPEN) ? 1 : 0);
    }
    combo->setCurrentIndex(index);
    combo->setEnabled(open && index >= 0);
}

void BroadcastForm::RefreshStatusCell(int row, int result)
{
    QTableWidgetItem* status = ui->tableWidget->item(row, COL_STATUS);
    if (!status)
        return;
    QString text;
    // While idle, the status text is empty; a failed channel shows the reason for its code.
    if (m_voiceState.BroadcastInUse())
        text = result != 0 ? TxtErrCode::GetInstance()->GetErrReason(result) : tr("Broadcast in use");
    status->setText(text);
}

void BroadcastForm::UpdateVoiceStatus(const CVoiceStateInfo& state)
{
    m_voiceState = state;
    // A plain copy is kept for OnServiceEvent, which reads it on the service thread.
    m_bBroadcastRuns = state.BroadcastInUse();
    QTableWidget* table = ui->tableWidget;
    if (state.BroadcastInUse()) {
        // The same channels in the same order: the rows are refreshed in place.
        bool same = table->rowCount() == static_cast<int>(state.lstBroadcast.size());
        int row = 0;
        for (auto it = state.lstBroadcast.begin(); same && it != state.lstBroadcast.end(); ++it, ++row) {
            const QTableWidgetItem* item = table->item(row, COL_NO);
            same = item && item->data(Qt::UserRole).toLongLong() == it->id;
        }
        // Otherwise everything is rebuilt, so the row numbers follow the state's order.
        if (!same)
            ClearTable();
        QList<CHN_ID> channels;
        for (const CBatchTaskResult& entry : state.lstBroadcast) {
            InsertRow(entry);
            channels.append(entry.id);
        }
        // The ticks are made to match the running broadcast's channels.
        ApplyChecks(channels);
    } else {
        // Idle: the list is what the ticks say.
        ClearTable();
        QList<CHN_ID> checked;
        ui->oGroup->GetCheckedChns(checked, false);
        for (CHN_ID chn : qAsConst(checked))
            InsertRow(CBatchTaskResult(chn, 0));
    }
    RefreshStatus();
}

// Shown, the bar and the list start from the library's state, not from a
// bar that no state has set yet.
void BroadcastForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    CVoiceStateInfo state;
    const int rc = CServiceManager::GetInstance()->AvGetVoiceStatus(state);
    if (rc != SVC_OK) {
        // Without a new state, the bar is set from the last stored one.
        ORVANE_LOG(4, "AvGetVoiceStatus failed: %d", rc);
        RefreshStatus();
        return;
    }
    UpdateVoiceStatus(state);
}

void BroadcastForm::RefreshStatus()
{
    ui->oPlayCtrl->SetVoiceState(m_voiceState);
}

void BroadcastForm::ResetForm()
{
    // Stops any broadcast, reloads the tree and forgets the kept list, so the next session settles
    // from empty.
    OnCtrlBroadcast(false);
    ui->oGroup->ReloadTree();
    m_keptChannels.clear();
}

// ---- removing channels ----

int BroadcastForm::RowOfCellWidget(QWidget* cell) const
{
    // The row is found from where the cell widget sits in the table, because the widgets carry no
    // row of their own.
    const int row = cell ? ui->tableWidget->indexAt(cell->frameGeometry().topLeft()).row() : -1;
    if (row < 0) {
        ORVANE_LOG(4, "Invalid row [%d]", row);
        return -1;
    }
    if (!ui->tableWidget->item(row, COL_NO)) {
        ORVANE_LOG(4, "pItem is null");
        return -1;
    }
    return row;
}

void BroadcastForm::OnDelChn()
{
    auto* button = qobject_cast<QWidget*>(sender());
    // The delete button sits inside a holder widget, and that holder is the cell widget, so the
    // button's parent is looked up.
    const int row = RowOfCellWidget(button ? button->parentWidget() : nullptr);
    if (row < 0)
        return;
    const CHN_ID chn = ui->tableWidget->item(row, COL_NO)->data(Qt::UserRole).toLongLong();
    // The channel leaves the tree's ticks, and the table follows through OnModifyList.
    OnUpDateBroadCast(chn);
}

void BroadcastForm::on_btnDel_clicked()
{
    CustomTableWdt* table = ui->tableWidget;
    if (table->rowCount() == 0)
        return;
    QList<CHN_ID> checked;
    ui->oGroup->GetCheckedChns(checked, false);
    bool any = false;
    // Each ticked row's channel is taken out of the tree's ticks, and the table is rebuilt
    // afterwards from what remains.
    for (int row = table->rowCount() - 1; row >= 0; --row) {
        const QTableWidgetItem* item = table->item(row, COL_NO);
        if (!item || !table->IsRowChecked(row))
            continue;
        any = true;
        checked.removeAll(item->data(Qt::UserRole).toLongLong());
    }
    if (!any) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select at least one record.")));
        return;
    }
    ApplyChecks(checked);
    QTimer::singleShot(0, this, &BroadcastForm::OnModifyList);
}

void BroadcastForm::OnUpDateBroadCast(CHN_ID chn)
{
    // Same path as a row's delete button: untick the channel, then settle the list on the event
    // loop.
    QList<CHN_ID> checked;
    ui->oGroup->GetCheckedChns(checked, false);
    checked.removeAll(chn);
    ApplyChecks(checked);
    QTimer::singleShot(0, this, &BroadcastForm::OnModifyList);
}

// ---- the library ----

void BroadcastForm::OnComboxSelChanged(int index)
{
    auto* combo = qobject_cast<QComboBox*>(sender());
    const int row = RowOfCellWidget(combo);
    if (row < 0 || index < 0)
        return;
    const CHN_ID chn = ui->tableWidget->item(row, COL_NO)->data(Qt::UserRole).toLongLong();
    // The item's data, 1 for On or 0 for Off, is passed as the switch value.
    const int rc = CServiceManager::GetInstance()->AvCtrlBroadcastVoice(chn, combo->itemData(index).toInt());
    if (rc != SVC_OK)
        ShowFailure(rc);
}

bool BroadcastForm::IsRequestPending()
{
    auto* svc = CServiceManager::GetInstance();
    CVoiceOpenState state;
    // These defaults make a failed query read as "no request pending".
    state.state = VOICE_REQUEST_NONE;
    state.chnId = -1;
    const int rc = svc->QueryVoiceStatus(state);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "QueryVoiceStatus failed: %d", rc);
    if (state.state != VOICE_REQUEST_STARTING && state.state != VOICE_REQUEST_CLOSING)
        return false;
    CChannelBean chn;
    chn.type = CHANNEL_TYPE_AUDIO;
    // When the channel cannot be read, no message is shown, but the start is still refused.
    if (svc->GetChnInfo(state.chnId, chn) == SVC_OK) {
        const QString name = QString::fromStdString(chn.name);
        MyMessagBox::ShowMsg(MyMessagBox::MSG_OK,
            state.state == VOICE_REQUEST_STARTING
                ? tr("Still processing the request to start audio from %1. Please wait.").arg(name)
                : tr("Still processing the request to close audio from %1. Please wait.").arg(name));
    }
    return true;
}

// The library replaces the talk with the broadcast; the form only asks.
bool BroadcastForm::ConfirmTalkInUse()
{
    if (!m_voiceState.TalkRuns())
        return true;
    CChannelBean chn;
    chn.type = CHANNEL_TYPE_AUDIO;
    if (CServiceManager::GetInstance()->GetChnInfo(m_voiceState.lTalkChnId, chn) != SVC_OK)
        return true;
    // A return of 1 is taken as Yes; any other answer refuses the start.
    return MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO,
               tr("Two-way audio is in use with channel %1. Stop now?").arg(QString::fromStdString(chn.name)))
        == 1;
}

void BroadcastForm::OnCtrlBroadcast(bool start)
{
    auto* svc = CServiceManager::GetInstance();
    if (!start) {
        const int rc = svc->AvStopBroadcast();
        if (rc != SVC_OK) {
            ShowFailure(rc);
            RefreshStatus();
        }
        return;
    }
    // Every refusal puts the bar back to what the library last said.
    if (IsRequestPending() || !ConfirmTalkInUse()) {
        RefreshStatus();
        return;
    }
    QList<CHN_ID> checked;
    ui->oGroup->GetCheckedChns(checked, false);
    if (checked.isEmpty()) {
        RefreshStatus();
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least one audio channel.")));
        return;
    }
    // On success nothing is redrawn here: the table and the bar follow the library's next voice
    // state.
    const int rc = svc->AvStartBroadcast(std::list<long long>(checked.begin(), checked.end()));
    if (rc != SVC_OK) {
        ShowFailure(rc);
        RefreshStatus();
    }
}

void BroadcastForm::OnSetMute(bool micOff)
{
    auto* svc = CServiceManager::GetInstance();
    const int rc = micOff ? svc->AvMicClose() : svc->AvMicOpen();
    if (rc != SVC_OK) {
        ShowFailure(rc);
        RefreshStatus();
    }
}

void BroadcastForm::OnSetSilent(bool outputOff)
{
    auto* svc = CServiceManager::GetInstance();
    const int rc = outputOff ? svc->AvSpeakerClose() : svc->AvSpeakerOpen();
    if (rc != SVC_OK) {
        ShowFailure(rc);
        RefreshStatus();
    }
}

void BroadcastForm::OnSetMicVolTimer(int value)
{
    // The latest value is always stored, but only the first move after a send arms the timer. For
    // example, moves to 10, 20 and 30 within 200 ms send only 30.
    m_pendingMicVolume = value;
    if (!m_micVolumeGate)
        return;
    m_micVolumeGate = false;
    QTimer::singleShot(kMicVolumeGateMs, this, &BroadcastForm::OnSetMicVol);
}

void BroadcastForm::OnSetMicVol()
{
    // The gate reopens before the call, so a move during a slow call arms a new timer.
    m_micVolumeGate = true;
    const int rc = CServiceManager::GetInstance()->AvSetMicVolume(m_pendingMicVolume);
    if (rc != SVC_OK)
        ShowFailure(rc);
}

void BroadcastForm::OnSetSpeakerVol(int value)
{
    const int rc = CServiceManager::GetInstance()->AvSetSpeakerVolume(value);
    if (rc != SVC_OK)
        ShowFailure(rc);
}

// ---- events ----

void BroadcastForm::OnServiceEvent(CEventBean* event)
{
    if (!event)
        return;
    // This runs on the service thread, so it only emits queued signals.
    if (event->type == EVENT_BROADCAST_CHANGED)
        emit report_event();
    // While no broadcast runs, a channel the service removed is taken out of the ticks on the
    // user-interface thread.
    if (event->lParam[1] == BROADCAST_CHANGE_REMOVED && !m_bBroadcastRuns)
        emit update_broadcast(event->lParam[0]);
}

void BroadcastForm::OnReportEvent()
{
    // Changes that arrive while a refresh is waiting are combined into that single refresh.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(kRefreshDelayMs, this, &BroadcastForm::OnRefreshBroadcast);
}

void BroadcastForm::OnRefreshBroadcast()
{
    m_refreshPending = false;
    const int rc = CServiceManager::GetInstance()->AvRefreshBroadcastStatus();
    if (rc != SVC_OK)
        ORVANE_LOG(4, "AvRefreshBroadcastStatus failed: %d", rc); // the next state still comes
}

QString BroadcastForm::TypeText(const CChannelBean& chn, const CDeviceBean& owner)
{
    // A channel with any audio source set is labelled IPC, whatever its device type.
    if (chn.audioSource != 0)
        return QStringLiteral("IPC");
    switch (owner.type) {
    case DEVICE_TYPE_NVR:
    case DEVICE_TYPE_CLOUD_NVR:
    case DEVICE_TYPE_CLOUD_SHARED_NVR:
        return QStringLiteral("NVR");
    case DEVICE_TYPE_IPC:
    case DEVICE_TYPE_CLOUD_IPC:
    case DEVICE_TYPE_CLOUD_SHARED_IPC:
        return QStringLiteral("IPC");
    default:
        // Encoders carry video; a speaker without a video link is an audio unit's.
        return chn.HasVideoLink() ? tr("Encoder") : tr("Audio Unit");
    }
}

#include "moc_broadcast_form.cpp"
