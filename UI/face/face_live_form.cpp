/*
 * The realtime face page: a video wall limited to four playing panes, a list of face snapshot
 * tiles, and black and white list alarm tables with a picture card. Snapshot and alarm events
 * arrive on the service call-back. They are deep-copied into a mutex-guarded queue and drained in
 * the widget's thread by OnReportEvent. Each alarm table keeps a full list and a shown list, and
 * its model reads only the shown list. ApplyFilter rebuilds the shown lists from the full lists
 * whenever the filter or the set of playing cameras changes.
 */
#include "face/face_live_form.h"

#include <QButtonGroup>
#include <QListView>
#include <QPixmap>
#include <QPointer>

#include "face/face_black_alarm_record_model.h"
#include "face/face_live_snap_detail.h"
#include "face/face_pic_show.h"
#include "face/face_popups.h"
#include "face/smart_subscription.h"
#include "face/face_white_alarm_record_model.h"
#include "kit/custom_list_widget_item.h"
#include "service_manager.h"
#include "ui_face_live_form.h"
#include "video/playing_channel_registry.h"
#include "video/video_hooks.h"

namespace {

constexpr int kScreenFace = 9;
// Item data role that holds the record time on each snapshot tile.
constexpr int kTimeRole = 14;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

QString TimeText(int time)
{
    return QString::fromStdString(CCommonUtil::GetLocalTimeString(time));
}

void FreeEvent(CEventBean* event)
{
    // Frees what OnServiceEvent allocated. The payload type follows the event type, and other
    // events carry 0 in lParam[0].
    if (event->type == EVENT_FACE_SNAP)
        delete reinterpret_cast<CFaceSnapLogInfo*>(event->lParam[0]);
    else if (event->type == EVENT_FACE_ALARM)
        delete reinterpret_cast<CFaceAlarmLogInfo*>(event->lParam[0]);
    delete event;
}

template <class Row>
void Prepend(QList<Row>& rows, const Row& row)
{
    // Newest first. Once the list is at kMaxAlarms, each prepend drops exactly one row, the
    // oldest, from the end.
    rows.prepend(row);
    while (rows.size() > FaceLiveForm::kMaxAlarms)
        rows.removeLast();
}

} // namespace

PlayingChannelRegistry* FaceLiveForm::PlayingRegistry()
{
    // A function-local static, so every call to PlayingRegistry passes the same pointer to
    // AppWide.
    static QPointer<PlayingChannelRegistry> registry;
    return PlayingChannelRegistry::AppWide(registry);
}

void FaceLiveForm::AddPlayingChn(CHN_ID chn, N_HWND hWnd)
{
    PlayingRegistry()->AddPlayingChn(chn, hWnd);
}

void FaceLiveForm::RemovePlayingPane(N_HWND hWnd)
{
    PlayingRegistry()->RemovePlayingPane(hWnd);
}

namespace {
// The comma expression calls Bind once during static initialization and stores true. The constant
// exists only to make that call happen.
const bool kPlayingHooks = (PlayingChannelRegistry::Bind(videohooks::FacePlaying(), &FaceLiveForm::PlayingRegistry), true);
} // namespace

FaceLiveForm::FaceLiveForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceLiveForm)
{
    ui->setupUi(this);
    ui->oVideoPlay->Init(kScreenFace, true, 0);
    ui->oVideoPlay->SetMaxPlayCount(4);
    ui->splitter->setSizes({ 100, 400 });
    ui->frameRecord->hide();

    ui->btnBAlarmList->setCheckable(true);
    ui->btnWAlarmList->setCheckable(true);
    m_pTabGroup = new QButtonGroup(this);
    // Exclusive, so once one button is checked, exactly one of the two list buttons stays checked.
    m_pTabGroup->setExclusive(true);
    m_pTabGroup->addButton(ui->btnBAlarmList);
    m_pTabGroup->addButton(ui->btnWAlarmList);
    ui->btnBAlarmList->setChecked(true);

    ui->listWidget->setViewMode(QListView::IconMode);
    ui->listWidget->setIconSize(QSize(200, 200));
    ui->listWidget->setMovement(QListView::Static);
    ui->listWidget->setSortingEnabled(true);

    // The models read m_shownBlack and m_shownWhite through pointers, so updating a table only
    // needs those lists rebuilt and Refresh called.
    m_pBlackModel = new FaceBlackAlarmRecordModel(ui->tableViewBlack, &m_shownBlack, nullptr);
    ui->tableViewBlack->setModel(m_pBlackModel);
    m_pWhiteModel = new FaceWhiteAlarmRecordModel(ui->tableViewWhite, &m_shownWhite, nullptr);
    ui->tableViewWhite->setModel(m_pWhiteModel);
    const int blackWidths[] = { 200, 150, 200, 100, 200 };
    for (int col = 0; col < 5; ++col)
        ui->tableViewBlack->setColumnWidth(col, blackWidths[col]);
    ui->tableViewWhite->setColumnWidth(0, 400);
    ui->tableViewWhite->setColumnWidth(1, 400);

    ui->cbxAlarmFilter->setView(new QListView(ui->cbxAlarmFilter));
    ui->cbxAlarmFilter->addItem(tr("All Cameras"), 0);
    ui->cbxAlarmFilter->addItem(tr("Current Camera(s)"), 1);
    // Set before the signal is connected, so start-up does not run OnAlarmFilter.
    ui->cbxAlarmFilter->setCurrentIndex(ui->cbxAlarmFilter->findData(0));
    connect(ui->cbxAlarmFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &FaceLiveForm::OnAlarmFilter);

    SwitchAlarmTable(0);
    ui->frameleft->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    ui->btnGroup->setObjectName(QStringLiteral("PanelCtrl"));
    ui->frameLayout->setObjectName(QStringLiteral("PanelBackgroud1"));
    ui->btnLayout01->setObjectName(QStringLiteral("Screen1"));
    ui->btnLayout04->setObjectName(QStringLiteral("Screen4_1"));
    ui->btnCloseAll->setObjectName(QStringLiteral("CloseAll"));
    ui->label->setObjectName(QStringLiteral("Record"));
    ui->listWidget->setObjectName(QStringLiteral("ListWidget"));
    ui->btnBAlarmList->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->btnWAlarmList->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->framedown->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    ui->frameRecordListTitle->setObjectName(QStringLiteral("PanelBackground8_1"));

    connect(this, &FaceLiveForm::report_event, this, &FaceLiveForm::OnReportEvent, Qt::QueuedConnection);
    connect(ui->oVideoPlay, &VideoManager::playstatus_changed, this, &FaceLiveForm::OnPanelPlayChange);
    connect(ui->listWidget, &QListWidget::itemClicked, this, &FaceLiveForm::onSnapPicClicked);
    connect(ui->btnBAlarmList, &QPushButton::clicked, this, [this] { SwitchAlarmTable(0); });
    connect(ui->btnWAlarmList, &QPushButton::clicked, this, [this] { SwitchAlarmTable(1); });
    connect(ui->tableViewBlack, &FaceBlackAlarmRecordEx::rowSelectChanged, this, &FaceLiveForm::OnBSelRowChanged);
    connect(ui->tableViewWhite, &FaceWhiteAlarmRecordEx::rowSelectChanged, this, &FaceLiveForm::OnWSelRowChanged);
    connect(ui->tableViewBlack, &QAbstractItemView::entered, this,
        [this](const QModelIndex& index) { m_pBlackModel->SetHoverRow(index.row()); });
    connect(ui->tableViewWhite, &QAbstractItemView::entered, this,
        [this](const QModelIndex& index) { m_pWhiteModel->SetHoverRow(index.row()); });
    connect(ui->widgetPic, &FacePicShow::show_pre, this, &FaceLiveForm::OnAlarmPreDetailShow);
    connect(ui->widgetPic, &FacePicShow::show_next, this, &FaceLiveForm::OnAlarmNextDetailShow);
    connect(ui->oGroup, &LiveVideoChnPanel::play_stream, ui->oVideoPlay, &LiveVideoManager::OnPlayStream);
    connect(ui->oGroup, &LiveVideoChnPanel::play_group, ui->oVideoPlay, &LiveVideoManager::OnPlayGroup);

    m_pSnapDetail = new FaceLiveSnapDetail(this);
    connect(m_pSnapDetail, &FaceLiveSnapDetail::show_pre, this, &FaceLiveForm::OnSnapPreDetailShow);
    connect(m_pSnapDetail, &FaceLiveSnapDetail::show_next, this, &FaceLiveForm::OnSnapNextDetailShow);

    ui->oVideoPlay->SetSelPane(0);
    // Attached last, once the models and lists exist, because events can arrive from this point
    // on.
    Svc()->AttachServiceEvent(this, EVENT_GROUP_FACE_ALARM);
}

FaceLiveForm::~FaceLiveForm()
{
    // First: no call-back runs or will run once this returns.
    Svc()->DetachServiceEvent(this, EVENT_GROUP_FACE_ALARM);
    // Copies queued but not yet drained are freed here, since the queued slot will not run for a
    // destroyed receiver.
    for (CEventBean* event : m_events)
        FreeEvent(event);
    // The views release the models before the models are deleted.
    ui->tableViewBlack->setModel(nullptr);
    ui->tableViewWhite->setModel(nullptr);
    delete m_pBlackModel;
    delete m_pWhiteModel;
    delete m_pSnapDetail;
    delete ui;
}

void FaceLiveForm::InitPage()
{
    // Empties every alarm list and the snapshot tiles and reloads the tree. Unlike ResetPage, it
    // leaves the panes and subscriptions in place.
    m_allBlack.clear();
    m_allWhite.clear();
    m_shownBlack.clear();
    m_shownWhite.clear();
    m_pBlackModel->Refresh();
    m_pWhiteModel->Refresh();
    ui->widgetPic->hide();
    ui->listWidget->clear();
    ui->oGroup->ReloadTree();
}

void FaceLiveForm::ResetPage()
{
    // Drops the smart subscriptions and empties the panes. Unlike InitPage, it leaves the alarm
    // lists and snapshots in place.
    Svc()->SmartSubscribeClear();
    ui->oVideoPlay->ResetPanes();
    ui->oGroup->ReloadTree();
}

void FaceLiveForm::OnPanelPlayChange(VIDEO_PLAY_TYPE_E type, CHN_ID chn, N_HWND hWnd)
{
    // FollowPlayChange keeps m_currentCameras in step with the panes. When it returns true, the
    // shown lists are rebuilt so the Current Camera(s) filter follows the change.
    if (smartsub::FollowPlayChange(SMART_SUBSCRIBE_FACE, type, chn, hWnd, m_currentCameras))
        ApplyFilter();
}

void FaceLiveForm::OnServiceEvent(CEventBean* event)
{
    // Library thread: copies only, handed over queued.
    auto* copy = new CEventBean(*event);
    // The payload in lParam[0] is deep-copied according to the event type. OnReportEvent and
    // FreeEvent rely on the same pairing of type and payload.
    if (event->type == EVENT_FACE_SNAP && event->lParam[0])
        copy->lParam[0] = reinterpret_cast<long long>(
            new CFaceSnapLogInfo(*reinterpret_cast<const CFaceSnapLogInfo*>(event->lParam[0])));
    else if (event->type == EVENT_FACE_ALARM && event->lParam[0])
        copy->lParam[0] = reinterpret_cast<long long>(
            new CFaceAlarmLogInfo(*reinterpret_cast<const CFaceAlarmLogInfo*>(event->lParam[0])));
    else
        copy->lParam[0] = 0; // nothing of the library's is kept
    bool first = false;
    {
        QMutexLocker lock(&m_eventMutex);
        // Only an event that finds the queue empty emits. For example, three events arriving
        // before the slot runs produce one emit and one drain of all three.
        first = m_events.isEmpty();
        m_events.append(copy);
    }
    // One hand-over per burst: the slot takes every copy waiting.
    if (first)
        emit report_event();
}


void FaceLiveForm::OnReportEvent()
{
    QList<CEventBean*> events;
    {
        QMutexLocker lock(&m_eventMutex);
        // Swapping under the lock takes the whole queue and leaves it empty, so the next call-back
        // emits again. The records are then handled without holding the lock.
        events.swap(m_events);
    }
    for (CEventBean* event : events) {
        if (event->type == EVENT_FACE_SNAP && event->lParam[0])
            AddSnapshot(*reinterpret_cast<const CFaceSnapLogInfo*>(event->lParam[0]));
        else if (event->type == EVENT_FACE_ALARM && event->lParam[0])
            AddAlarm(*reinterpret_cast<const CFaceAlarmLogInfo*>(event->lParam[0]));
        FreeEvent(event);
    }
}

void FaceLiveForm::AddSnapshot(const CFaceSnapLogInfo& record)
{
    auto* item = new CustomListWidgetItem(nullptr, record);
    // Falls back to the failure picture when no face pixmap can be built.
    QPixmap face = FacePicShow::FacePixmap(record.facePicture, record.snapPicture, record.faceLeft,
        record.faceTop, record.faceRight, record.faceBottom);
    if (face.isNull())
        face.load(QStringLiteral(":/pic/status/load_pic_fail_2.png"));
    item->setIcon(QIcon(face.scaled(200, 200, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    item->setText(TimeText(record.time));
    item->setData(Qt::TextAlignmentRole, 1);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setData(kTimeRole, record.time);
    ui->listWidget->addItem(item);
    ui->listWidget->sortItems(Qt::DescendingOrder);
    // After the descending sort, items are removed from the end until kMaxSnapshots remain.
    while (ui->listWidget->count() > kMaxSnapshots)
        delete ui->listWidget->takeItem(ui->listWidget->count() - 1);
}

void FaceLiveForm::AddAlarm(const CFaceAlarmLogInfo& record)
{
    // Alarms from any other library type are dropped.
    if (record.libType != FACE_LIB_BLACK && record.libType != FACE_LIB_WHITE)
        return;
    const bool black = record.libType == FACE_LIB_BLACK;
    // Filter 0 passes every alarm. Filter 1 passes only alarms whose channel is in
    // m_currentCameras.
    const bool passes = m_nAlarmFilter == 0 || m_currentCameras.contains(record.channelId);
    if (black) {
        CFaceBalckAlarmInfo row;
        row.id = record.id;
        row.channelId = record.channelId;
        row.similarity = static_cast<int>(record.similarity);
        row.name = record.member.name;
        row.timeText = CCommonUtil::GetLocalTimeString(record.time);
        row.idNumber = record.member.idNumber;
        row.cameraName = record.cameraName;
        // The full list always receives the row, so switching the filter back can show it later.
        // The shown list receives it only when it passes the filter.
        Prepend(m_allBlack, row);
        if (!passes)
            return;
        Prepend(m_shownBlack, row);
    } else {
        CFaceWhiteAlarmInfo row;
        row.id = record.id;
        row.channelId = record.channelId;
        row.timeText = CCommonUtil::GetLocalTimeString(record.time);
        row.cameraName = record.cameraName;
        Prepend(m_allWhite, row);
        if (!passes)
            return;
        Prepend(m_shownWhite, row);
    }
    QTableView* table = black ? static_cast<QTableView*>(ui->tableViewBlack) : ui->tableViewWhite;
    // A hidden table is not refreshed here. SwitchAlarmTable refreshes it when it is shown.
    if (!table->isVisible())
        return;
    (black ? static_cast<ModelEx*>(m_pBlackModel) : m_pWhiteModel)->Refresh();
    // The newest alarm sits at row 0, so it becomes the selected row.
    table->selectRow(0);
    ui->widgetPic->show();
}

void FaceLiveForm::SelectFirstOrHideCard(bool black)
{
    const bool any = black ? !m_shownBlack.isEmpty() : !m_shownWhite.isEmpty();
    if (any) {
        (black ? static_cast<QTableView*>(ui->tableViewBlack) : ui->tableViewWhite)->selectRow(0);
        ui->widgetPic->show();
    } else {
        ui->widgetPic->hide();
    }
}

void FaceLiveForm::ApplyFilter()
{
    // Filter 1 copies, keeping their newest-first order, only the rows whose channel is a current
    // camera. Any other filter value shows the full lists.
    if (m_nAlarmFilter == 1) {
        m_shownBlack.clear();
        m_shownWhite.clear();
        for (const CFaceBalckAlarmInfo& row : m_allBlack) {
            if (m_currentCameras.contains(row.channelId))
                m_shownBlack.append(row);
        }
        for (const CFaceWhiteAlarmInfo& row : m_allWhite) {
            if (m_currentCameras.contains(row.channelId))
                m_shownWhite.append(row);
        }
    } else {
        m_shownBlack = m_allBlack;
        m_shownWhite = m_allWhite;
    }
    const bool black = ui->tableViewBlack->isVisible();
    (black ? static_cast<ModelEx*>(m_pBlackModel) : m_pWhiteModel)->Refresh();
    SelectFirstOrHideCard(black);
}

void FaceLiveForm::OnAlarmFilter()
{
    const int value = ui->cbxAlarmFilter->currentData().toInt();
    // Returns early only when the filter was 0 and is still 0.
    if (m_nAlarmFilter == 0 && value == 0)
        return;
    m_nAlarmFilter = value;
    ApplyFilter();
}

void FaceLiveForm::SwitchAlarmTable(int table)
{
    // Only 0 (the black table) and 1 (the white table) are accepted. m_nAlarmTable also decides
    // which shown list the step buttons walk through.
    if (table != 0 && table != 1)
        return;
    m_nAlarmTable = table;
    const bool black = table == 0;
    ui->tableViewBlack->setVisible(black);
    ui->tableViewWhite->setVisible(!black);
    (black ? ui->btnBAlarmList : ui->btnWAlarmList)->setChecked(true);
    SelectFirstOrHideCard(black);
    (black ? static_cast<ModelEx*>(m_pBlackModel) : m_pWhiteModel)->Refresh();
}

void FaceLiveForm::OnBSelRowChanged(int row)
{
    // The row is checked against the shown list, which is the one the table displays.
    if (row >= 0 && row < m_shownBlack.size())
        OnGetAlarmDetial(m_shownBlack.at(row).id);
}

void FaceLiveForm::OnWSelRowChanged(int row)
{
    if (row >= 0 && row < m_shownWhite.size())
        OnGetAlarmDetial(m_shownWhite.at(row).id);
}

void FaceLiveForm::OnGetAlarmDetial(qint64 alarmId)
{
    CFaceAlarmLogInfo alarm;
    // m_nAlarmTable is passed as the library type. On a service error the message is shown and the
    // card keeps its previous alarm.
    if (const int rc = Svc()->FaceGetAlarmDetial(alarmId, static_cast<tagFaceLibType>(m_nAlarmTable), alarm)) {
        facepop::Failure(rc);
        return;
    }
    ui->widgetPic->SetAlarmInfo(alarm);
}

void FaceLiveForm::OnAlarmPreDetailShow()
{
    const int n = m_nAlarmTable == 0 ? m_shownBlack.size() : m_shownWhite.size();
    if (n == 0)
        return;
    QTableView* table = m_nAlarmTable == 0 ? static_cast<QTableView*>(ui->tableViewBlack) : ui->tableViewWhite;
    const int r = table->currentIndex().row();
    // Moves one row down with wrap-around. With 4 rows, row 3 goes to 0, and with no current row
    // (-1) the selection goes to 0.
    table->selectRow(((r + 1) % n + n) % n);
}

void FaceLiveForm::OnAlarmNextDetailShow()
{
    const int n = m_nAlarmTable == 0 ? m_shownBlack.size() : m_shownWhite.size();
    if (n == 0)
        return;
    QTableView* table = m_nAlarmTable == 0 ? static_cast<QTableView*>(ui->tableViewBlack) : ui->tableViewWhite;
    const int r = table->currentIndex().row();
    // Moves one row up with wrap-around. With 4 rows, row 0 goes to 3.
    table->selectRow(((n + r - 1) % n + n) % n);
}

void FaceLiveForm::onSnapPicClicked(QListWidgetItem* item)
{
    // Only CustomListWidgetItem tiles carry a record. Any other item is logged and ignored.
    auto* snap = dynamic_cast<CustomListWidgetItem*>(item);
    if (!snap) {
        ORVANE_LOG(4, "pItem is null");
        return;
    }
    // A new snapshot arriving while the dialog runs moves the current item: follow it.
    const QMetaObject::Connection follow = connect(ui->listWidget, &QListWidget::currentItemChanged, this,
        &FaceLiveForm::OnSnapItemChanged);
    m_pSnapDetail->SetSnapInfo(snap->m_record);
    m_pSnapDetail->exec();
    // Disconnected once exec returns, so later changes of the current item no longer update the
    // detail dialog.
    disconnect(follow);
}

void FaceLiveForm::OnSnapItemChanged(QListWidgetItem* current, QListWidgetItem*)
{
    if (auto* snap = dynamic_cast<CustomListWidgetItem*>(current))
        m_pSnapDetail->SetSnapInfo(snap->m_record);
}

void FaceLiveForm::StepSnapshot(int step)
{
    const int n = ui->listWidget->count();
    if (n == 0)
        return;
    const int r = ui->listWidget->currentRow();
    // Wraps in both directions. With 5 tiles, row 4 plus 1 gives 0, and row 0 minus 1 gives 4. The
    // record of the new current item is then shown in the dialog.
    ui->listWidget->setCurrentRow(((r + step) % n + n) % n);
    if (auto* snap = dynamic_cast<CustomListWidgetItem*>(ui->listWidget->currentItem()))
        m_pSnapDetail->SetSnapInfo(snap->m_record);
}

void FaceLiveForm::OnSnapPreDetailShow()
{
    // Previous moves one row down the list and next moves one row up.
    StepSnapshot(1);
}

void FaceLiveForm::OnSnapNextDetailShow()
{
    StepSnapshot(-1);
}

void FaceLiveForm::on_btnLayout01_clicked()
{
    ui->oVideoPlay->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(0));
}

void FaceLiveForm::on_btnLayout04_clicked()
{
    ui->oVideoPlay->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(3));
}

void FaceLiveForm::on_btnCloseAll_clicked()
{
    ui->oVideoPlay->OnCloseAllInThread();
}

#include "moc_face_live_form.cpp"
