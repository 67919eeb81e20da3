/*
 * Drives the realtime vehicle tab: the channel tree feeds up to four live panes, and the alarm
 * table's model reads the shown-alarm list. Vehicle reports arrive on a library thread as copies.
 * They are queued under a mutex and moved to the UI thread by one queued signal per burst. There
 * alarms go into the full list, and into the shown list too if they pass the camera filter, while
 * passing records become icon items. Both lists keep the newest first and are capped. The detail
 * dialogs' Previous and Next come back here to step the table or the icon list.
 */
#include "vehicle/vehicle_live_form.h"

#include <cstdint>

#include <QListView>
#include <QPixmap>
#include <QPointer>

#include "face/smart_subscription.h"
#include "kit/custom_list_widget_item.h"
#include "service_manager.h"
#include "ui_vehicle_live_form.h"
#include "vehicle/vehicle_alarm_record_delegate.h"
#include "vehicle/vehicle_alarm_record_model.h"
#include "vehicle/vehicle_display.h"
#include "vehicle/vehicle_live_alarm_detail.h"
#include "vehicle/vehicle_live_snap_detail.h"
#include "video/playing_channel_registry.h"
#include "video/video_hooks.h"

namespace {

constexpr int kScreenVehicle = 11;
// Item data role that holds each passing item's snapshot time.
constexpr int kTimeRole = 14;
// Width the passing thumbnails are framed to.
constexpr int kThumbWidth = 200;
// Shown in the snapshot area whenever no alarm picture decodes, and after the filter changes.
const char kNoPicture[] = ":/pic/status/load_pic_fail_2.png";

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Keeps at most kMaxAlarms rows, newest first; with 100 rows stored, adding one drops the oldest.
void Prepend(QList<CVehicleRecordLogInfo>& rows, const CVehicleRecordLogInfo& row)
{
    rows.prepend(row);
    while (rows.size() > VehicleLiveForm::kMaxAlarms)
        rows.removeLast();
}

} // namespace

// Every static helper below goes through this one registry, obtained from AppWide with the same
// function-local QPointer on each call.
PlayingChannelRegistry* VehicleLiveForm::PlayingRegistry()
{
    static QPointer<PlayingChannelRegistry> registry;
    return PlayingChannelRegistry::AppWide(registry);
}

void VehicleLiveForm::AddPlayingChn(CHN_ID chn, N_HWND hWnd)
{
    PlayingRegistry()->AddPlayingChn(chn, hWnd);
}

void VehicleLiveForm::RemovePlayingPane(N_HWND hWnd)
{
    PlayingRegistry()->RemovePlayingPane(hWnd);
}

bool VehicleLiveForm::IsChnPlaying(CHN_ID chn)
{
    return PlayingRegistry()->IsPlaying(chn);
}

namespace {
// A camera name wider than this is cut rather than pushing the rest away.
constexpr int kVehicleAlarmTextMax = 360;
} // namespace

namespace {
// Runs during static initialisation and binds the vehicle playing hooks to PlayingRegistry; the
// comma expression only gives the call a constant to initialise.
const bool kPlayingHooks = (PlayingChannelRegistry::Bind(videohooks::VehiclePlaying(), &VehicleLiveForm::PlayingRegistry), true);
} // namespace

VehicleLiveForm::VehicleLiveForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VehicleLiveForm)
{
    ui->setupUi(this);
    ui->framedown->show();
    ui->oVideoPlay->Init(kScreenVehicle, true, 0);
    ui->oVideoPlay->SetMaxPlayCount(4);
    ui->splitter->setSizes({ 50, 900 });

    ui->listWidget->setViewMode(QListView::IconMode);
    ui->listWidget->setIconSize(QSize(200, 150));
    ui->listWidget->setMovement(QListView::Static);
    ui->listWidget->setSortingEnabled(true);

    // The model is handed m_shownAlarms by pointer, so each change to that list needs a Refresh
    // before the table shows it.
    m_pModel = new VehicleAlarmRecordModel(ui->tableViewAlarm, &m_shownAlarms, nullptr);
    ui->tableViewAlarm->setModel(m_pModel);
    ui->tableViewAlarm->setItemDelegate(new VehicleAlarmRecordDelegate(this, ui->tableViewAlarm));
    for (int col = 0; col < VehicleAlarmRecordModel::kColumns; ++col)
        ui->tableViewAlarm->setColumnWidth(col, 150);
    // Long plate types and the times in wider fonts show whole.
    ui->tableViewAlarm->KeepTextsWhole(1, VehicleAlarmRecordModel::kColumns - 1, kVehicleAlarmTextMax);
    // on_btnHideDown_clicked keeps this check equal to frame_3's visibility after each click.
    ui->btnHideDown->setCheckable(true);
    ui->btnHideDown->setChecked(true);

    // Data 0 shows all alarms and 1 only those of subscribed channels; PassesFilter and
    // OnAlarmFilter read this value.
    ui->cbxAlarmFilter->addItem(tr("All"), 0);
    ui->cbxAlarmFilter->addItem(tr("Current"), 1);
    // Set before the connection below, so OnAlarmFilter does not run during construction.
    ui->cbxAlarmFilter->setCurrentIndex(ui->cbxAlarmFilter->findData(0));
    connect(ui->cbxAlarmFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &VehicleLiveForm::OnAlarmFilter);

    // Both dialogs only emit Previous and Next, which the stepping helpers below answer.
    m_pSnapDetail = new VehicleLiveSnapDetail(this);
    connect(m_pSnapDetail, &VehicleLiveSnapDetail::show_pre, this, &VehicleLiveForm::OnPassingPreDetailShow);
    connect(m_pSnapDetail, &VehicleLiveSnapDetail::show_next, this, &VehicleLiveForm::OnPassingNextDetailShow);
    m_pAlarmDetail = new VehicleLiveAlarmDetail(this);
    connect(m_pAlarmDetail, &VehicleLiveAlarmDetail::show_pre, this, &VehicleLiveForm::OnAlarmPreDetailShow);
    connect(m_pAlarmDetail, &VehicleLiveAlarmDetail::show_next, this, &VehicleLiveForm::OnAlarmNextDetailShow);

    ui->tableViewAlarm->show();
    m_pModel->Refresh();
    ShowPlaceholder();

    ui->btnGroup->setObjectName(QStringLiteral("PanelCtrl"));
    ui->frameleft->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    ui->framedown->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    ui->frameRecordListTitle->setObjectName(QStringLiteral("PanelBackground8_2"));
    ui->frame_2->setObjectName(QStringLiteral("PanelBackground8_2"));
    ui->btnLayout01->setObjectName(QStringLiteral("Screen1"));
    ui->btnLayout04->setObjectName(QStringLiteral("Screen4_1"));
    ui->btnCloseAll->setObjectName(QStringLiteral("CloseAll"));
    ui->frameLayout->setObjectName(QStringLiteral("PlayCtrlPanel"));
    ui->btnviewdetails->setObjectName(QStringLiteral("QuickSearchBtn"));
    ui->label->setObjectName(QStringLiteral("Record"));
    ui->listWidget->setObjectName(QStringLiteral("ListWidget"));
    ui->btnSnapAll->setObjectName(QStringLiteral("SnapAll"));
    ui->btnHideDown->setObjectName(QStringLiteral("btnHideHorizontal"));
    ui->cbxAlarmFilter->setView(new QListView(ui->cbxAlarmFilter));

    // Queued, so OnReportEvent runs on the form's thread even though OnServiceEvent emits from the
    // library thread.
    connect(this, &VehicleLiveForm::report_event, this, &VehicleLiveForm::OnReportEvent, Qt::QueuedConnection);
    connect(ui->listWidget, &QListWidget::itemClicked, this, &VehicleLiveForm::OnPassingPicClicked);
    connect(ui->oGroup, &LiveVideoChnPanel::play_stream, ui->oVideoPlay, &LiveVideoManager::OnPlayStream);
    connect(ui->oGroup, &LiveVideoChnPanel::play_group, ui->oVideoPlay, &LiveVideoManager::OnPlayGroup);
    connect(ui->oVideoPlay, &VideoManager::playstatus_changed, this, &VehicleLiveForm::OnPanelPlayChange);
    connect(ui->tableViewAlarm, &VehicleAlarmRecordEX::rowSelectChanged, this, &VehicleLiveForm::OnSelRowChanged);
    connect(ui->tableViewAlarm, &QAbstractItemView::entered, this, &VehicleLiveForm::mouseEnterEncView);
    // Opens the dialog as OnSelRowChanged last filled it; nothing is reloaded on the double-click
    // itself.
    connect(ui->tableViewAlarm, &QAbstractItemView::doubleClicked, this, &VehicleLiveForm::OnDetailsShow);

    ui->oVideoPlay->SetSelPane(0);
    // Attached last, once the queue and the widgets exist, so no event arrives before the form can
    // take it.
    Svc()->AttachServiceEvent(this, EVENT_GROUP_VEHICLE);
}

VehicleLiveForm::~VehicleLiveForm()
{
    // First: no call-back runs or will run once this returns.
    Svc()->DetachServiceEvent(this, EVENT_GROUP_VEHICLE);
    // Copies that no OnReportEvent took are freed here, after detaching, so none can be added
    // meanwhile.
    qDeleteAll(m_events);
    m_events.clear();
    // The view drops the model before the model is deleted.
    ui->tableViewAlarm->setModel(nullptr);
    delete m_pModel;
    delete m_pSnapDetail;
    delete m_pAlarmDetail;
    delete ui;
}

// Takes only vehicle reports that carry a record pointer in lParam[1], and keeps nothing of the
// event itself beyond the copy.
void VehicleLiveForm::OnServiceEvent(CEventBean* event)
{
    // Library thread: a copy of the record only, handed over queued.
    if (event->type != EVENT_VEHICLE_REPORT || event->lParam[1] == 0)
        return;
    auto* copy = new CVehicleRecordLogInfo(
        *reinterpret_cast<const CVehicleRecordLogInfo*>(static_cast<std::intptr_t>(event->lParam[1])));
    bool first = false;
    {
        QMutexLocker lock(&m_eventMutex);
        // Decided under the lock: a copy appended while OnReportEvent swaps the queue either goes
        // out with that batch or finds the queue empty and emits again.
        first = m_events.isEmpty();
        m_events.append(copy);
    }
    // One hand-over per burst: the slot takes every copy waiting.
    if (first)
        emit report_event();
}

void VehicleLiveForm::OnReportEvent()
{
    QList<CVehicleRecordLogInfo*> records;
    {
        QMutexLocker lock(&m_eventMutex);
        // The swap empties the queue in one step, so the mutex is held only briefly.
        records.swap(m_events);
    }
    // Of a burst only the newest rows can stay: older ones would be trimmed at once.
    int passingLeft = kMaxPassing;
    int alarmsLeft = kMaxAlarms;
    QList<CVehicleRecordLogInfo*> alarms;
    QList<CVehicleRecordLogInfo*> passing;
    // Walks from the newest, last-appended copy backwards and prepends, so each list keeps arrival
    // order; of 150 alarm copies only the last 100 are kept.
    for (int i = records.size() - 1; i >= 0; --i) {
        CVehicleRecordLogInfo* r = records.at(i);
        // A record flagged both alarm and passing goes into both lists.
        if ((r->nReportFlag & VEHICLE_REPORT_ALARM) && alarmsLeft-- > 0)
            alarms.prepend(r);
        if ((r->nReportFlag & VEHICLE_REPORT_PASSING) && passingLeft-- > 0)
            passing.prepend(r);
    }
    // A hidden table is not refreshed; the rows are still stored for a later Refresh.
    const bool refresh = ui->tableViewAlarm->isVisible();
    bool shownChanged = false;
    // Oldest first, so after each Prepend the newest stays on top.
    for (const CVehicleRecordLogInfo* r : alarms) {
        Prepend(m_allAlarms, *r);
        if (PassesFilter(*r)) {
            Prepend(m_shownAlarms, *r);
            shownChanged = true;
        }
    }
    if (shownChanged && refresh)
        m_pModel->Refresh();
    for (const CVehicleRecordLogInfo* r : passing)
        AddPassingRecord(*r);
    // The copies are freed only after every row has been copied into the lists and items.
    qDeleteAll(records);
}

// Mode 0 passes everything; otherwise the record's channel must be in m_subscribed.
bool VehicleLiveForm::PassesFilter(const CVehicleRecordLogInfo& record) const
{
    return m_nFilter == 0 || m_subscribed.contains(static_cast<qint64>(record.uChnId));
}

// Single-record form of the alarm path in OnReportEvent, refreshing the visible table for each
// record.
void VehicleLiveForm::AddAlarmRecord(const CVehicleRecordLogInfo& record)
{
    Prepend(m_allAlarms, record);
    if (!PassesFilter(record))
        return;
    Prepend(m_shownAlarms, record);
    if (ui->tableViewAlarm->isVisible())
        m_pModel->Refresh();
}

// The item keeps its own copy of the record for the detail dialog. Its icon is the plate picture,
// or the unidentified image when the picture does not decode, framed to 200 wide in black.
void VehicleLiveForm::AddPassingRecord(const CVehicleRecordLogInfo& record)
{
    auto* item = new CustomVehicleListWidgetItem(nullptr, record);
    QImage image;
    image.loadFromData(record.baPlatePic);
    if (image.isNull() || image.width() == 0)
        image.load(QStringLiteral(":/pic/status/vehicle_unidentified_snap.png"));
    const QImage framed = vehicledisplay::Framed(image, kThumbWidth, QColor(0, 0, 0));
    item->setIcon(QIcon(QPixmap::fromImage(framed)));
    item->setText(vehicledisplay::TimeText(record));
    item->setData(Qt::TextAlignmentRole, 1);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setData(kTimeRole, record.nSnapTime);
    ui->listWidget->addItem(item);
    // Sorted descending after each add, then trimmed from the end; a 21st item removes whatever
    // sorts last.
    ui->listWidget->sortItems(Qt::DescendingOrder);
    while (ui->listWidget->count() > kMaxPassing)
        delete ui->listWidget->takeItem(ui->listWidget->count() - 1);
}

void VehicleLiveForm::ShowPlaceholder()
{
    ui->widgetPic->setPixmap(QPixmap(QString::fromLatin1(kNoPicture)));
    ui->widgetPic->setAlignment(Qt::AlignCenter);
}

// Fetches the big picture into the record and scales it to 196 high, keeping its proportions;
// 1920x1080 becomes 1920*196/1080 = 348 wide.
void VehicleLiveForm::ShowAlarmPicture(CVehicleRecordLogInfo& record)
{
    Svc()->VehicleGetRecordPicSingle(record);
    QPixmap pixmap;
    pixmap.loadFromData(record.baBigPic);
    // The zero-height check also keeps the width formula below from dividing by zero.
    if (pixmap.isNull() || pixmap.height() == 0) {
        ShowPlaceholder();
        return;
    }
    ui->widgetPic->setPixmap(
        pixmap.scaled(pixmap.width() * 196 / pixmap.height(), 196, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// Rows out of range, as after the list shrinks, are ignored.
void VehicleLiveForm::OnSelRowChanged(int row)
{
    if (row < 0 || row >= m_shownAlarms.size())
        return;
    // The row's own record: ids may repeat, and the list of all alarms may have dropped it.
    CVehicleRecordLogInfo record = m_shownAlarms.at(row);
    // The snapshot area and the dialog both fetch into this local copy, so fetched pictures are
    // not stored back into m_shownAlarms.
    ShowAlarmPicture(record);
    m_pAlarmDetail->SetRecordInfo(record);
}

// Wraps at both ends: with 5 rows, row 4 + 1 gives 0, and row 0 - 1 gives ((-1 % 5) + 5) % 5 = 4.
void VehicleLiveForm::StepAlarm(int step)
{
    const int n = m_shownAlarms.size();
    const int r = ui->tableViewAlarm->currentIndex().row();
    if (n == 0 || r < 0 || r >= n)
        return;
    const int row = ((r + step) % n + n) % n;
    ui->tableViewAlarm->selectRow(row);
    // Selecting the row already selected reports nothing: fill it anyway.
    if (row == r)
        OnSelRowChanged(row);
}

// Previous steps to row + 1, the older alarm, because the list keeps the newest first.
void VehicleLiveForm::OnAlarmPreDetailShow()
{
    StepAlarm(1);
}

void VehicleLiveForm::OnAlarmNextDetailShow()
{
    StepAlarm(-1);
}

// Reloads the current row into the dialog before opening it.
void VehicleLiveForm::on_btnviewdetails_clicked()
{
    const int r = ui->tableViewAlarm->currentIndex().row();
    if (m_shownAlarms.isEmpty() || r < 0 || r >= m_shownAlarms.size())
        return;
    OnSelRowChanged(r);
    m_pAlarmDetail->exec();
}

void VehicleLiveForm::OnDetailsShow()
{
    m_pAlarmDetail->exec();
}

void VehicleLiveForm::mouseEnterEncView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

// Items of any other type are ignored. The item's own record is fetched into, so its pictures stay
// on the item after the first fetch.
void VehicleLiveForm::OnPassingPicClicked(QListWidgetItem* item)
{
    auto* passing = dynamic_cast<CustomVehicleListWidgetItem*>(item);
    if (!passing)
        return;
    m_pSnapDetail->SetRecordInfo(passing->m_record);
    m_pSnapDetail->exec();
}

// Wraps like StepAlarm, does nothing when no row is current, and refills the dialog itself.
void VehicleLiveForm::StepPassing(int step)
{
    const int n = ui->listWidget->count();
    const int r = ui->listWidget->currentRow();
    if (n == 0 || r < 0)
        return;
    ui->listWidget->setCurrentRow(((r + step) % n + n) % n);
    if (auto* passing = dynamic_cast<CustomVehicleListWidgetItem*>(ui->listWidget->currentItem()))
        m_pSnapDetail->SetRecordInfo(passing->m_record);
}

void VehicleLiveForm::OnPassingPreDetailShow()
{
    StepPassing(1);
}

void VehicleLiveForm::OnPassingNextDetailShow()
{
    StepPassing(-1);
}

// Rebuilds m_shownAlarms from m_allAlarms for the chosen mode and resets the snapshot, since row
// numbers now point at other records. Staying in mode 0 does nothing, while mode 1 is rebuilt on
// every call, which is what OnPanelPlayChange relies on.
void VehicleLiveForm::OnAlarmFilter()
{
    const int value = ui->cbxAlarmFilter->currentData().toInt();
    if (m_nFilter == 0 && value == 0)
        return;
    m_nFilter = value;
    if (value == 1) {
        m_shownAlarms.clear();
        for (const CVehicleRecordLogInfo& r : qAsConst(m_allAlarms)) {
            if (m_subscribed.contains(static_cast<qint64>(r.uChnId)))
                m_shownAlarms.append(r);
        }
    } else {
        m_shownAlarms = m_allAlarms;
    }
    ShowPlaceholder();
    m_pModel->Refresh();
}

void VehicleLiveForm::OnPanelPlayChange(VIDEO_PLAY_TYPE_E type, CHN_ID chn, N_HWND hWnd)
{
    // FollowPlayChange updates m_subscribed for the pane change; when it returns true the filter
    // is applied again.
    if (smartsub::FollowPlayChange(SMART_SUBSCRIBE_VEHICLE, type, chn, hWnd, m_subscribed))
        OnAlarmFilter();
}

// Empties both alarm lists and the passing list and reloads the tree; the playing panes stay as
// they are.
void VehicleLiveForm::ResetForm()
{
    m_allAlarms.clear();
    m_shownAlarms.clear();
    m_pModel->Refresh();
    ui->listWidget->clear();
    ui->oGroup->ReloadTree();
    ShowPlaceholder();
}

// Drops the smart subscriptions and the panes and reloads the tree; the stored records stay.
void VehicleLiveForm::ClosePage()
{
    Svc()->SmartSubscribeClear();
    ui->oVideoPlay->ResetPanes();
    ui->oGroup->ReloadTree();
}

void VehicleLiveForm::on_btnLayout01_clicked()
{
    ui->oVideoPlay->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(0));
}

void VehicleLiveForm::on_btnLayout04_clicked()
{
    ui->oVideoPlay->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(3));
}

void VehicleLiveForm::on_btnCloseAll_clicked()
{
    ui->oVideoPlay->OnCloseAllInThread();
}

void VehicleLiveForm::on_btnSnapAll_clicked()
{
    ui->oVideoPlay->OnClickSnapAll();
}

// Toggles frame_3 and leaves the button checked while the frame is shown.
void VehicleLiveForm::on_btnHideDown_clicked()
{
    const bool visible = ui->frame_3->isVisible();
    ui->frame_3->setVisible(!visible);
    ui->btnHideDown->setChecked(!visible);
}

#include "moc_vehicle_live_form.cpp"
