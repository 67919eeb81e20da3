/*
 * Runs the alarm live-view pop-up. Service events arrive on the service thread in OnServiceEvent,
 * are read into an AlarmLiveReport and re-emitted through a queued connection, so that
 * OnReportEvent stores them on the user-interface thread. New alarms go to the front of
 * m_alarmList, with their actions kept in m_linkMap. RequestRefresh batches redraws into one
 * delayed OnRefresh, which reselects the current alarm and, when a replay is due, has PlayLinkLive
 * start its channels and a one-second countdown that OnTimeout uses to stop each pane. EnsureGrid
 * builds the pane grid lazily, and every path that touches the grid calls it first.
 */
#include "alarmrecord/alarm_view_widget.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTimer>

#include "alarmrecord/alarm_link_dev_model_ex.h"
#include "alarmrecord/alarm_live_listener.h"
#include "alarmrecord/alarm_src_dev_model_ex.h"
#include "kit/custom_check.h"
#include "kit/login_session.h"
#include "kit/pop_info.h"
#include "kit/table_view_ex.h"
#include "kit/widget_title.h"
#include "service_manager.h"
#include "video/live_video_manager.h"
#include "video/play_ctrl_layout.h"
#include "ui_alarm_view_widget.h"

namespace {

// Permission ids checked in Reset; the map button is shown when the login holds either one.
const int kMapPermission = 3;
const int kEditMapPermission = 4;
// Passed to KeepTextsWhole as the pixel limit for alarm table columns 0 to 2.
const int kAlarmViewTextColumnMax = 320;

} // namespace

AlarmViewWidget::AlarmViewWidget(int screenId, QWidget* parent, bool listens)
    : QWidget(parent)
    , m_pUi(new Ui::AlarmViewWidget)
    , m_nScreenId(screenId)
    , m_bListens(listens)
{
    // An id below 1 means there is no current alarm: OnRefresh and on_btnGotoMap_clicked both
    // return early on it.
    m_curAlarm.alarmId = -1;
    // The window's kind before any pane exists: changing it later makes the
    // window system anew, with new native handles for the panes, while the
    // service keeps drawing into the ones they were created with.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The window itself exists from the start, hidden: panes made for an
    // alarm while a modal dialog is open are then released with it when the
    // dialog closes; made in a window Qt did not know, they stayed blocked
    // and the pop-up took no click once up.
    winId();
    // Without a parent a window-modal pop-up blocks every window of the
    // client: an alarm would take the clicks of the dialog being filled in.
    setWindowModality(Qt::NonModal);
    m_pUi->setupUi(this);
    m_pUi->titleWidget->SetTitle(tr("Alarm-triggered View"));
    m_pUi->titleWidget->SetAlarmVisible(true);
    m_pUi->ckLock->setText(tr("Lock Layout"));
    m_pUi->ckRefresh->setText(tr("Lock Current Live View"));
    m_pUi->splitter->setSizes({ 390, 770 });

    TableViewEx* srcTable = m_pUi->srcDevTable;
    srcTable->SetCheckColumn(false);
    // The model gets the address of m_alarmList, so the list must live as long as the model;
    // OnRefresh and Reset call its Refresh after the list changes.
    m_pSrcModel = new AlarmSrcDevModelEx(srcTable, &m_alarmList);
    srcTable->setModel(m_pSrcModel);
    srcTable->setColumnWidth(0, 150);
    srcTable->setColumnWidth(1, 90);
    srcTable->setColumnWidth(2, 150);
    srcTable->setShowGrid(true);
    srcTable->horizontalHeader()->setStretchLastSection(true);
    srcTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    srcTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Titles, types and times whole, in either language: the table scrolls.
    srcTable->KeepTextsWhole(0, 2, kAlarmViewTextColumnMax);
    TableViewEx* linkTable = m_pUi->destDevTable;
    linkTable->SetCheckColumn(false);
    // Bound the same way to m_linkChnList, which PlayLinkLive replaces just before refreshing this
    // model.
    m_pLinkModel = new AlarmLinkDevModelEx(linkTable, &m_linkChnList);
    linkTable->setModel(m_pLinkModel);
    linkTable->setColumnWidth(0, 100);
    linkTable->setShowGrid(true);
    linkTable->horizontalHeader()->setStretchLastSection(true);

    // Countdown timer, started by PlayLinkLive and when auto mode is turned back on; OnTimeout
    // handles each tick.
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(1000);

    // The grid and its panes are made when the first alarm wants them.
    LiveVideoManager* video = m_pUi->oVideoPlay;
    connect(video, &VideoManager::sig_full_screen, this, &AlarmViewWidget::OnFullScreen);
    // Queued, so a report emitted on the service thread in OnServiceEvent is handled on this
    // object's thread; the report is copied into the queued event.
    connect(this, &AlarmViewWidget::report_event, this, &AlarmViewWidget::OnReportEvent, Qt::QueuedConnection);
    connect(m_pUi->ckLock, &CustomCheck::toggled, this, &AlarmViewWidget::OnLockWindow);
    // Checking "Lock Current Live View" sends true, which turns auto mode off.
    connect(m_pUi->ckRefresh, &CustomCheck::toggled, this, &AlarmViewWidget::OnAutoRefreshWindow);
    connect(m_pTimer, &QTimer::timeout, this, &AlarmViewWidget::OnTimeout);
    // A click on an alarm row makes that alarm current and replays its channels at once.
    connect(srcTable, &QAbstractItemView::clicked, this, &AlarmViewWidget::RefreshWindow);
    connect(m_pUi->titleWidget, &WidgetTitle::maxWdtSig, this, &AlarmViewWidget::OnMaximize);
    connect(m_pUi->titleWidget, &WidgetTitle::closeWdtSig, this, &QWidget::close);

    // A pop-up that does not listen gets its reports only through calls to OnReportEvent.
    if (!m_bListens)
        return;
    // A non-zero result means the attach failed; the pop-up still works but hears no events by
    // itself.
    if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_ALARM_LIVE))
        ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; no alarm live view", EVENT_GROUP_ALARM_LIVE, rc);
}

AlarmViewWidget::~AlarmViewWidget()
{
    // Detached first, so no service callback reaches an object that is partly destroyed.
    if (m_bListens)
        CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_ALARM_LIVE);
    m_pTimer->stop();
    // The views drop their models before the models are deleted, so no view holds a dangling
    // model.
    m_pUi->srcDevTable->setModel(nullptr);
    m_pUi->destDevTable->setModel(nullptr);
    delete m_pSrcModel;
    delete m_pLinkModel;
    // Null when the grid was never built; deleting null does nothing.
    delete m_pLayoutPicker;
    delete m_pUi;
}

LiveVideoManager* AlarmViewWidget::GetVideo()
{
    EnsureGrid();
    return m_pUi->oVideoPlay;
}

void AlarmViewWidget::EnsureGrid()
{
    // Only the first call builds the grid; every later call returns here.
    if (m_bGridReady)
        return;
    m_bGridReady = true;
    LiveVideoManager* video = m_pUi->oVideoPlay;
    video->Init(m_nScreenId, true, 0);
    video->SetSelPane(0);
    // The layout picker serves the grid alone: made with it, not with the
    // main window before the login.
    m_pLayoutPicker = new PlayCtrlLayout(this);
    m_pLayoutPicker->hide();
    // Choosing a layout in the picker changes the pane layout of the grid.
    connect(m_pLayoutPicker, &PlayCtrlLayout::OnClickLayout, video, &VideoManager::SetPaneLayout);
}

void AlarmViewWidget::showEvent(QShowEvent* event)
{
    // Building the grid here means it exists before the window is first painted.
    EnsureGrid();
    QWidget::showEvent(event);
}

TableViewEx* AlarmViewWidget::GetAlarmTable() const
{
    return m_pUi->srcDevTable;
}

TableViewEx* AlarmViewWidget::GetLinkTable() const
{
    return m_pUi->destDevTable;
}

void AlarmViewWidget::OnServiceEvent(CEventBean* event)
{
    AlarmLiveReport report;
    // Events that do not read as an alarm live report are dropped here, still on the service
    // thread.
    if (!AlarmLiveListener::ReadEvent(event, report))
        return;
    // Emitted directly from the service thread; the type of each receiver's connection decides
    // where that receiver runs.
    emit show_alarm_view();
    emit report_event(report);
}

void AlarmViewWidget::OnReportEvent(const AlarmLiveReport& report)
{
    const qint64 key = report.alarm.alarmId;
    // An alarm id already stored is ignored, so a repeated report neither adds a row nor replaces
    // the stored actions.
    if (!m_linkMap.contains(key)) {
        m_linkMap.insert(key, report.actions);
        m_alarmList.prepend(report.alarm);
        // Newest first, at most kMaxAlarms. The 301st alarm pushes out the last row, which is the
        // earliest to arrive, and its actions go with it.
        if (m_alarmList.size() > kMaxAlarms)
            m_linkMap.remove(m_alarmList.takeLast().alarmId);
        // In auto mode the newest alarm becomes current. When the view is locked, the current
        // alarm stays and the refresh only redraws the table.
        if (m_bAuto)
            m_curAlarm = report.alarm;
        // With m_bLinkVideo off, the alarm is stored but nothing is scheduled; the table catches
        // up at the next OnRefresh.
        if (m_bLinkVideo)
            RequestRefresh(m_bAuto);
    }
}

void AlarmViewWidget::RequestRefresh(bool replay)
{
    // Coalesces requests into one single-shot timer per kRefreshDelayMs. For example, 50 alarms
    // arriving within one second lead to a single OnRefresh.
    if (!m_bRefreshPending) {
        m_bRefreshPending = true;
        QTimer::singleShot(kRefreshDelayMs, this, &AlarmViewWidget::OnRefresh);
    }
    // The replay flag is only raised here and never lowered, so a pending refresh replays if any
    // request in the burst asked for it.
    if (replay)
        m_bReplay = true;
}

void AlarmViewWidget::OnRefresh()
{
    // Cleared first, so any request made from now on schedules a new refresh.
    m_bRefreshPending = false;
    m_pSrcModel->Refresh();
    // With no current alarm, the table is redrawn but nothing is selected or played.
    if (m_curAlarm.alarmId < 1)
        return;
    int row = -1;
    // Linear search using CAlarmBean's ==. If the current alarm has been trimmed from the list,
    // the selection is cleared.
    for (int r = 0; r < m_alarmList.size(); ++r) {
        if (m_alarmList.at(r) == m_curAlarm) {
            row = r;
            break;
        }
    }
    if (row >= 0)
        m_pUi->srcDevTable->selectRow(row);
    else
        m_pUi->srcDevTable->clearSelection();
    if (!m_bReplay)
        return;
    // value() gives an empty list for an id no longer in the map, and PlayLinkLive then leaves the
    // panes as they are.
    PlayLinkLive(m_linkMap.value(m_curAlarm.alarmId));
    m_bReplay = false;
}

void AlarmViewWidget::PlayLinkLive(const QList<CLinkLiveBean>& actions)
{
    // With no actions, the running panes and countdown are kept untouched.
    if (actions.isEmpty())
        return;
    m_durationList.clear();
    m_pTimer->stop();
    m_nMaxDuration = -1;
    QList<qint64> channels;
    for (const CLinkLiveBean& action : actions) {
        // At most kMaxPanes channels are kept. Actions past the 64th are dropped with their
        // durations, so m_durationList index i always belongs to pane i.
        if (channels.size() >= kMaxPanes)
            break;
        channels.append(action.chnId);
        m_durationList.append(action.duration);
        // The longest kept duration is the tick at which OnTimeout stops the countdown.
        m_nMaxDuration = qMax(m_nMaxDuration, action.duration);
    }
    EnsureGrid();
    // A locked layout keeps its current pane count.
    if (!m_bLockLayout)
        m_pUi->oVideoPlay->SetPaneCount(channels.size());
    // The tick restarts at 0, so durations count from the moment this playback starts.
    m_nTick = 0;
    m_linkChnList = channels;
    m_pLinkModel->Refresh();
    m_pUi->oVideoPlay->PlayChnList(channels);
    m_pTimer->start(1000);
}

bool AlarmViewWidget::IsCountdownRunning() const
{
    return m_pTimer->isActive();
}

void AlarmViewWidget::OnTimeout()
{
    // While the view is locked the tick does not advance, so the countdown resumes where it
    // stopped.
    if (!m_bAuto)
        return;
    ++m_nTick;
    // Example with durations {10, 30}: pane 0 stops at tick 10 and pane 1 at tick 30. At tick 30
    // the maximum is also reached, so the timer stops and the tick resets.
    for (int i = 0; i < m_durationList.size(); ++i) {
        if (m_durationList.at(i) == m_nTick)
            m_pUi->oVideoPlay->StopPane(i);
    }
    if (m_nTick == m_nMaxDuration) {
        m_nTick = 0;
        m_pTimer->stop();
    }
}

void AlarmViewWidget::RefreshWindow(const QModelIndex& index)
{
    // An invalid index, or a row past the end of the list, keeps the current alarm, which is still
    // replayed.
    if (index.isValid() && index.row() < m_alarmList.size())
        m_curAlarm = m_alarmList.at(index.row());
    m_bReplay = true;
    // Called directly rather than through RequestRefresh, so a click is not delayed by
    // kRefreshDelayMs.
    OnRefresh();
}

void AlarmViewWidget::OnLockWindow(bool lock)
{
    m_bLockLayout = lock;
}

void AlarmViewWidget::OnAutoRefreshWindow(bool notAuto)
{
    // Turning auto mode back on restarts the timer from the kept tick; turning it off stops the
    // countdown.
    m_bAuto = !notAuto;
    if (m_bAuto)
        m_pTimer->start(1000);
    else
        m_pTimer->stop();
}

void AlarmViewWidget::on_btnLayout_clicked()
{
    EnsureGrid();
    // A second click on the button hides the picker.
    if (m_pLayoutPicker->isVisible()) {
        m_pLayoutPicker->hide();
        return;
    }
    const QPoint corner = m_pUi->btnLayout->mapToGlobal(QPoint(0, 0));
    // Placed 5 pixels above the button's top-left corner. The global point is mapped back because
    // the picker is a child of this window.
    m_pLayoutPicker->move(mapFromGlobal(QPoint(corner.x(), corner.y() - m_pLayoutPicker->height() - 5)));
    m_pLayoutPicker->show();
    m_pLayoutPicker->raise();
}

void AlarmViewWidget::on_btnFullScreen_clicked()
{
    OnFullScreen();
}

void AlarmViewWidget::OnMaximize()
{
    // Restores the size and position saved before maximizing: setGeometry applies the size, then
    // move places the window.
    if (m_bMaximized) {
        showNormal();
        m_bMaximized = false;
        setGeometry(m_normalRect);
        move(m_normalPos);
        if (QPushButton* max = m_pUi->titleWidget->GetMaxButton())
            max->setChecked(false);
        return;
    }
    // Only the size is kept in m_normalRect; the position is kept in m_normalPos.
    m_normalRect = QRect(QPoint(0, 0), size());
    m_normalPos = pos();
    showMaximized();
    // Uses the available area of the screen under the window's centre, which leaves reserved areas
    // such as the taskbar free; with no screen found there, showMaximized alone decides.
    if (QScreen* screen = QApplication::screenAt(geometry().center()))
        setGeometry(screen->availableGeometry());
    m_bMaximized = true;
    if (QPushButton* max = m_pUi->titleWidget->GetMaxButton())
        max->setChecked(true);
}

void AlarmViewWidget::OnFullScreen()
{
    EnsureGrid();
    if (!m_bFullScreen) {
        // When the window is maximized, the saved normal geometry is left alone, so a later
        // OnMaximize can still restore it.
        if (!m_bMaximized) {
            m_normalRect = QRect(QPoint(0, 0), size());
            m_normalPos = pos();
        }
        m_pUi->btnFullScreen->setChecked(true);
        m_pUi->btnFullScreen->setToolTip(tr("Exit Full Screen"));
        m_bFullScreen = true;
        // Collapses the alarm tables so the grid fills the window.
        m_pUi->splitter->setSizes({ 0, 1 });
        m_pUi->titleWidget->hide();
        showFullScreen();
        if (QScreen* screen = QApplication::screenAt(geometry().center()))
            setGeometry(screen->geometry());
        m_pUi->oVideoPlay->SetFullScreen(true);
        return;
    }
    m_pUi->btnFullScreen->setChecked(false);
    m_pUi->btnFullScreen->setToolTip(tr("Full Screen"));
    m_bFullScreen = false;
    // Returns to the state before full screen: the available area when maximized, otherwise the
    // saved normal size and position.
    if (m_bMaximized) {
        showMaximized();
        if (QScreen* screen = QApplication::screenAt(geometry().center()))
            setGeometry(screen->availableGeometry());
    } else {
        showNormal();
        setGeometry(m_normalRect);
        move(m_normalPos);
    }
    // The splitter comes back as equal halves, not the 390/770 split set in the constructor.
    m_pUi->splitter->setSizes({ 1, 1 });
    m_pUi->oVideoPlay->SetFullScreen(false);
    m_pUi->titleWidget->show();
}

void AlarmViewWidget::keyReleaseEvent(QKeyEvent* event)
{
    // Escape only leaves full screen; it never enters it.
    if (event->key() == Qt::Key_Escape && m_bFullScreen)
        OnFullScreen();
}

void AlarmViewWidget::on_btnGotoRecord_clicked()
{
    close();
    emit show_alarm_record();
}

void AlarmViewWidget::on_btnGotoMap_clicked()
{
    if (m_curAlarm.alarmId < 1)
        return;
    // A device alarm has no channel to locate, so the user is told and no signal is sent;
    // otherwise sourceId is sent as the channel.
    if (CServiceManager::GetInstance()->IsDeviceAlarm(m_curAlarm.alarmType, m_curAlarm.sourceId)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Cannot locate device on map.")));
        return;
    }
    emit locate_chn_on_map(m_curAlarm.sourceId);
}

void AlarmViewWidget::Reset()
{
    // Counts every reset; GetResetCount exposes the number.
    ++m_nResetCount;
    m_durationList.clear();
    m_pTimer->stop();
    // Panes are closed only if the grid exists, so a reset never builds it.
    if (m_bGridReady)
        m_pUi->oVideoPlay->OnCloseAllInThread();
    m_alarmList.clear();
    m_curAlarm = CAlarmBean();
    m_curAlarm.alarmId = -1;
    m_linkChnList.clear();
    m_linkMap.clear();
    m_bRefreshPending = false;
    m_bReplay = false;
    m_pSrcModel->Refresh();
    m_pLinkModel->Refresh();
    // toggled is emitted only when a box actually changes state, so the fields below are also set
    // directly.
    m_pUi->ckLock->setChecked(false);
    m_pUi->ckRefresh->setChecked(false);
    m_bLockLayout = false;
    m_bAuto = true;
    // The map button's visibility follows the permissions of the login just made.
    m_pUi->btnGotoMap->setVisible(LoginSession::HasPermission(kMapPermission) || LoginSession::HasPermission(kEditMapPermission));
}

#include "moc_alarm_view_widget.cpp"
