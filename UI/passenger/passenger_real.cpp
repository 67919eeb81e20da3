/*
 * Runs the realtime count: ticks in the channel tree bind the tab to one device, the ticked set
 * becomes a one-day search condition, and each search is started in the library, polled every
 * second by the progress timer, then read, totalled and shown in the counters and chart. The
 * refresh timer repeats the search every kRefreshMs and moves the day window on when the day ends.
 * m_lHandle is shared by the start, poll, read and stop calls, and an active progress timer is
 * what marks a search as running.
 */
#include "passenger/passenger_real.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QKeyEvent>
#include <QLayout>
#include <QListView>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "kit/tree_item_bean.h"
#include "passenger/passenger_charts.h"
#include "passenger/passenger_real_chn_panel.h"
#include "passenger/passenger_real_play_ctrl.h"
#include "passenger/passenger_time.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "ui_passenger_real.h"
#include "video/live_video_manager.h"
#include "video/play_ctrl_layout.h"
#include "video/video_play_types.h"

namespace {

// Delay between changing the window flags and the full-screen show.
constexpr int kFullScreenStepMs = 100;
constexpr int kStatTypeRealtime = 2;
constexpr int kRealtimeEntries = 24; // entries of a record the totals read
constexpr int kLeftPaneWidth = 130;
constexpr int kRightPaneWidth = 400;

// The placeholder the counters show when nothing has been counted.
QString Counter()
{
    return QStringLiteral("--");
}

} // namespace

PassengerReal::PassengerReal(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PassengerReal)
{
    ui->setupUi(this);
    m_pChart = passengercharts::CreateRealChart(this);
    passengercharts::PlaceChart(ui->real_chart, m_pChart->Widget());
    // The placeholder pointer is cleared once the chart stands in its place, so nothing later
    // reaches it through ui.
    ui->real_chart = nullptr;
    // Makes this tab's tree the one RegisteredPanel returns.
    RegisterPanel(ui->oGrouppanel);
    ui->oVideoPlay->Init(VIDEO_SCREEN_PASSENGER, true, 0);

    m_pRefreshTimer = new QTimer(this);
    m_pRefreshTimer->setObjectName(QStringLiteral("refreshTimer"));
    m_pRefreshTimer->setInterval(kRefreshMs);
    m_pProgressTimer = new QTimer(this);
    m_pProgressTimer->setObjectName(QStringLiteral("progressTimer"));
    m_pProgressTimer->setInterval(kProgressMs);
    // The refresh timer starts a new search; the progress timer polls the running one.
    connect(m_pRefreshTimer, &QTimer::timeout, this, &PassengerReal::OnSearchTimeout);
    connect(m_pProgressTimer, &QTimer::timeout, this, &PassengerReal::OnGetSearchProgress);
    PassengerRealChnPanel* panel = ui->oGrouppanel;
    LiveVideoManager* grid = ui->oVideoPlay;
    connect(panel, &DevicePanel::check_changed, this, &PassengerReal::OnSelChanged);
    connect(panel, &LiveVideoChnPanel::play_stream, grid, &LiveVideoManager::OnPlayStream);
    connect(panel, &LiveVideoChnPanel::play_group, grid, &LiveVideoManager::OnPlayGroup);
    connect(grid, &VideoManager::sel_chn, panel, &DevicePanel::OnSetSelectChn);
    connect(grid, &VideoManager::sig_full_screen, this, &PassengerReal::OnFullScreen);
    connect(ui->oPassPlayCtrl->GetLayoutPicker(), &PlayCtrlLayout::OnClickLayout, grid, &VideoManager::SetPaneLayout);
    connect(ui->oPassPlayCtrl, &PassengerRealPlayCtrl::sig_closeall, grid, &VideoManager::OnCloseAllInThread);
    connect(ui->oPassPlayCtrl, &PassengerRealPlayCtrl::sig_fullscreen, this, &PassengerReal::OnFullScreen);
    // By name: the chart's class is the module's own.
    if (m_pChart->Plot())
        connect(m_pChart->Widget(), SIGNAL(update_axislabel(QString, QString, quint32, quint32)), this,
            SLOT(OnUpdateXYlabels(QString, QString, quint32, quint32)));

    ui->cbxFrequency->setView(new QListView(ui->cbxFrequency));
    ui->frame_frequency->hide();

    // Slots joined by the design names; the style sheet knows these by others.
    for (QWidget* w : { static_cast<QWidget*>(ui->frame_left), static_cast<QWidget*>(ui->frame_right),
             static_cast<QWidget*>(ui->frame_real), m_pChart->Widget() })
        w->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnVideoChn->setObjectName(QStringLiteral("PanelCtrl"));
    ui->frame_frequency->setObjectName(QStringLiteral("PanelBorderRightBottom"));
    ui->label_frequency->setObjectName(QStringLiteral("CommonLabelColor1"));
    ui->cbxFrequency->setObjectName(QStringLiteral("CbxBlackGroud"));
    ui->frame_remain->setObjectName(QStringLiteral("PanelBorderRightTop"));
    ui->label_picTop->setObjectName(QStringLiteral("RealRemainArea"));
    ui->label_picBottom->setObjectName(QStringLiteral("RealRemainArea"));
    ui->label_remainValue->setObjectName(QStringLiteral("PeopleRealRemainVaue"));
    ui->btnRemain->setObjectName(QStringLiteral("PeopleRealRemain"));
    ui->btnEnter->setObjectName(QStringLiteral("PeopleRealEnter"));
    ui->btnLeft->setObjectName(QStringLiteral("PeopleRealLeft"));
    for (QLabel* label : { ui->label_enter, ui->label_left, ui->label_yMax, ui->label_yZero })
        label->setObjectName(QStringLiteral("CommonLabelColor"));
    ui->frame_chart->setObjectName(QStringLiteral("PanelBorderLeft"));
    ui->label_xBegin->setObjectName(QStringLiteral("CommonLabelColor1"));
    ui->label_xEnd->setObjectName(QStringLiteral("CommonLabelColor1"));
    ui->splitter->setSizes({ kLeftPaneWidth, kRightPaneWidth });

    ClearCounters();
    grid->SetSelPane(0);
    ui->real_statics->setFrameShape(QFrame::NoFrame);
}

PassengerReal::~PassengerReal()
{
    // A page taken down without its reset leaves no search running in the library.
    StopRunningSearch();
    // The registry keeps no pane of this tab.
    const N_HWND* handles = ui->oVideoPlay->GetHandles();
    // Every pane slot is checked; empty slots hold a null handle.
    for (int i = 0; i < VideoManager::kMaxPanes; ++i) {
        if (handles[i])
            RemovePlayingPane(handles[i]);
    }
    delete ui;
}

PassengerRealChnPanel* PassengerReal::ChannelPanel() const
{
    return ui->oGrouppanel;
}

LiveVideoManager* PassengerReal::VideoGrid() const
{
    return ui->oVideoPlay;
}

PassengerRealPlayCtrl* PassengerReal::PlayCtrl() const
{
    return ui->oPassPlayCtrl;
}

QString PassengerReal::AxisTimeText(bool end) const
{
    return (end ? ui->label_xEnd : ui->label_xBegin)->text();
}

QWidget* PassengerReal::TreeSide() const
{
    return ui->frame_left;
}

bool PassengerReal::IsSearching() const
{
    return m_pProgressTimer->isActive();
}

bool PassengerReal::IsCounting() const
{
    return m_pRefreshTimer->isActive();
}

void PassengerReal::ForgetDevice()
{
    // -1 is the unbound value the selection handler tests for.
    m_lCurDevId = -1;
}

void PassengerReal::ShowFailure(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

// Asks the library for the channel's element; a failed lookup is logged before the fallback below.
qint64 PassengerReal::DeviceOf(CHN_ID chn)
{
    CDeviceBean element;
    const int rc = CServiceManager::GetInstance()->DevGetElement(chn, element);
    if (rc == SVC_OK)
        return element.lDevId;
    // The id itself names its device.
    ORVANE_LOG(3, "DevGetElement(%lld) failed: %d", static_cast<long long>(chn), rc);
    return CChannelBean::DevIdOf(chn);
}

// Filters the ticks to channels of m_lCurDevId: by the library's list of that device's
// sub-elements, or, when the list cannot be had, by the device part of each channel id. The result
// follows the library's order in the first case and the ticks' order in the second.
QList<CHN_ID> PassengerReal::ChannelsOfBoundDevice(const QList<CHN_ID>& ticked) const
{
    QList<CHN_ID> keep;
    std::list<CDeviceBean> elements;
    const int rc = CServiceManager::GetInstance()->GetSubDevList(m_lCurDevId, elements);
    if (rc != SVC_OK) {
        ORVANE_LOG(3, "GetSubDevList(%lld) failed: %d", static_cast<long long>(m_lCurDevId), rc);
        for (CHN_ID id : ticked) {
            if (CChannelBean::DevIdOf(id) == m_lCurDevId)
                keep << id;
        }
        return keep;
    }
    const QSet<CHN_ID> tickedSet(ticked.begin(), ticked.end());
    for (const CDeviceBean& element : elements) {
        if (tickedSet.contains(element.id))
            keep << element.id;
    }
    return keep;
}

// The first tick binds when no device is bound, and a single tick always rebinds, so ticking one
// channel of another device alone switches devices. Example: bound to device 5 with ticks a
// (device 5) and b (device 7): b differs, the ticks go back to a, a message shows and counting
// stays as it was.
void PassengerReal::OnSelChanged()
{
    PassengerRealChnPanel* panel = ui->oGrouppanel;
    QList<CHN_ID> ticked;
    panel->GetCheckedChns(ticked, false);
    for (CHN_ID id : ticked) {
        const qint64 device = DeviceOf(id);
        if (m_lCurDevId == -1 || ticked.size() == 1) {
            m_lCurDevId = device;
            continue;
        }
        if (device == m_lCurDevId)
            continue;
        // Counting covers one device: the ticks go back to the bound device's channels.
        QList<CHN_ID> keep = ChannelsOfBoundDevice(ticked);
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Please select a device.")));
        panel->SetCheckedChns(keep, TREE_NODE_VIDEO, false);
        return;
    }
    // No ticks leave the tab unbound, so the next tick binds afresh.
    if (ticked.isEmpty())
        m_lCurDevId = -1;
    const QSet<CHN_ID> newSet(ticked.begin(), ticked.end());
    // The same set, in any tick order, keeps the running count and chart.
    if (newSet == m_countedSet)
        return;
    // The repeat and any running search stop before the chart is cleared, so no late poll adds a
    // result to the cleared chart.
    m_pRefreshTimer->stop();
    StopRunningSearch();
    m_pChart->ClearData();
    panel->SetCountingChns(ticked);
    m_countedSet = newSet;
    if (ticked.isEmpty())
        return;
    BuildSearchCond();
    // The first search runs at once rather than after one timer period.
    OnSearchPassengerReal();
    m_pRefreshTimer->start();
}

// Covers the counted channels in ascending id order, since the set has none of its own; the window
// runs from the start of today to the start of the next day by the library's clock.
void PassengerReal::BuildSearchCond()
{
    QList<CHN_ID> ids = m_countedSet.values();
    std::sort(ids.begin(), ids.end());
    m_cond.oChnList.assign(ids.begin(), ids.end());
    m_cond.nStatType = kStatTypeRealtime;
    m_cond.nTimeUnit = TRAFFIC_UNIT_DAY;
    int now = 0;
    CCommonUtil::GetCurTime(now);
    m_cond.nBeginTime = static_cast<int>(passengertime::DayStart(now));
    m_cond.nEndTime = static_cast<int>(passengertime::NextDayStart(now));
}

// The progress timer is active exactly while a search runs, so it serves as the running flag;
// stopping it also prevents a further poll.
void PassengerReal::StopRunningSearch()
{
    if (!m_pProgressTimer->isActive())
        return;
    m_pProgressTimer->stop();
    CServiceManager::GetInstance()->AvStopTrafficSearch(m_lHandle);
}

void PassengerReal::OnSearchPassengerReal()
{
    // A search still in flight is stopped first, since m_lHandle is about to be overwritten by the
    // new one.
    if (m_pProgressTimer->isActive()) {
        StopRunningSearch();
        ORVANE_LOG(3, "Stop last searching");
    }
    const int rc = CServiceManager::GetInstance()->AvSearchPassengerFlow(m_cond, m_lHandle);
    // Polling starts only when the library accepted the search; otherwise the code's text is shown
    // and nothing polls.
    if (rc == SVC_OK)
        m_pProgressTimer->start();
    else
        ShowFailure(rc);
}

void PassengerReal::OnGetSearchProgress()
{
    unsigned percent = 0;
    const int rc = CServiceManager::GetInstance()->AvGetTreafficSearchPro(m_lHandle, percent);
    // A failed poll is handled like a finished one: the result is read and the search stopped.
    if (rc != SVC_OK || percent == 100)
        OnStopSearchData();
}

void PassengerReal::OnStopSearchData()
{
    // The timer stops first, so IsSearching turns false and StopRunningSearch will not stop this
    // handle a second time.
    m_pProgressTimer->stop();
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CTrafficStatisticsData> records;
    const int rc = svc->AvGetTrafficData(m_lHandle, records);
    svc->AvStopTrafficSearch(m_lHandle);
    if (rc != SVC_OK || records.empty()) {
        ShowFailure(rc);
        return;
    }
    // Only a non-empty result updates the counters and adds a point to the chart before the axes
    // and curves are redrawn.
    const CPassengerRealData totals = CalcRealData(records);
    ShowCounters(totals.nEnter, totals.nLeave, totals.nRemain);
    m_pChart->AddRealData(totals);
    m_pChart->UpdateAxes();
    m_pChart->DrawCurves();
}

// Sums the first kRealtimeEntries counts of every record, for all channels together. Left is
// capped at entered so the unsigned remainder cannot wrap: entered 10 and left 12 give left 10 and
// remaining 0; entered 30 and left 12 give remaining 18.
CPassengerRealData PassengerReal::CalcRealData(const std::list<CTrafficStatisticsData>& records)
{
    unsigned entered = 0;
    unsigned left = 0;
    for (const CTrafficStatisticsData& record : records) {
        for (int i = 0; i < kRealtimeEntries; ++i) {
            entered += record.nEnterNum[i];
            left += record.nLeaveNum[i];
        }
    }
    left = std::min(left, entered);
    CPassengerRealData totals;
    totals.nEnter = entered;
    totals.nLeave = left;
    totals.nRemain = entered - left;
    int now = 0;
    CCommonUtil::GetCurTime(now);
    totals.strTime = CCommonUtil::GetLocalTimeString(now);
    return totals;
}

void PassengerReal::ShowCounters(unsigned entered, unsigned left, unsigned remaining)
{
    ui->label_remainValue->setText(QString::number(remaining));
    ui->label_enter->setText(QString::number(entered));
    ui->label_left->setText(QString::number(left));
}

void PassengerReal::ClearCounters()
{
    for (QLabel* label : { ui->label_remainValue, ui->label_enter, ui->label_left })
        label->setText(Counter());
}

// Example: the window ends at the start of tomorrow; the first tick after that makes the old end
// the new begin and the start of the following day the new end, then searches.
void PassengerReal::OnSearchTimeout()
{
    int now = 0;
    CCommonUtil::GetCurTime(now);
    // The window holds one calendar day; it moves on one day per tick at most.
    if (now >= m_cond.nEndTime) {
        m_cond.nBeginTime = m_cond.nEndTime;
        m_cond.nEndTime = static_cast<int>(passengertime::NextDayStart(m_cond.nBeginTime));
    }
    OnSearchPassengerReal();
}

void PassengerReal::OnUpdateXYlabels(QString strXlabel1, QString strXlabel2, quint32 ulYMinValue, quint32 ulYMaxValue)
{
    ui->label_xBegin->setText(strXlabel1);
    ui->label_xEnd->setText(strXlabel2);
    ui->label_yZero->setText(QString::number(ulYMinValue));
    ui->label_yMax->setText(QString::number(ulYMaxValue));
}

void PassengerReal::ResetPage()
{
    ui->oVideoPlay->ResetPanes();
    ui->oGrouppanel->SetCountingChns({});
    ui->oGrouppanel->ReloadTree();
    // Timers stop before the set and chart are cleared, so no late poll refills them.
    m_pRefreshTimer->stop();
    StopRunningSearch();
    m_countedSet.clear();
    m_pChart->ClearData();
    m_pChart->DrawCurves();
    ClearCounters();
    // Blank time labels and a 0 to 10 value axis for the empty chart.
    OnUpdateXYlabels(QString(), QString(), 0, 10);
}

// Leaving restores sub-window flags without the frameless hint and puts the tab back at its
// stack's contents rectangle before the tree side reappears. Entering hides the tree side, makes
// the tab a frameless top-level window and defers the full-screen show by kFullScreenStepMs. Both
// ways the play controls and the grid learn the new state.
void PassengerReal::OnFullScreen()
{
    if (m_bFullScreen) {
        m_bFullScreen = false;
        setWindowFlags(Qt::SubWindow);
        setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
        showNormal();
        // Back in the tab's stack, at the stack's size.
        if (QWidget* stack = parentWidget())
            setGeometry(stack->contentsRect());
        // Leaving is reported at once; entering is reported only after the delayed show has run.
        emit real_full_screen(TAB_PAGE_PASSENGER, false);
        ui->frame_left->show();
    } else {
        m_bFullScreen = true;
        ui->frame_left->hide();
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        QTimer::singleShot(kFullScreenStepMs, this, &PassengerReal::OnFullScreenTimeout);
    }
    ui->oPassPlayCtrl->SetFullScreen(m_bFullScreen);
    ui->oVideoPlay->SetFullScreen(m_bFullScreen);
}

void PassengerReal::OnFullScreenTimeout()
{
    // Returns if full screen was left during the delay.
    if (!m_bFullScreen)
        return;
    showFullScreen();
    const QWidget* holder = parentWidget() ? parentWidget() : this;
    // The screen under the centre of the tab's parent, or of the tab itself without one, is
    // filled; the desktop's geometry for that widget serves when no screen is found there.
    QScreen* screen = QGuiApplication::screenAt(holder->mapToGlobal(holder->rect().center()));
    setGeometry(screen ? screen->geometry() : QApplication::desktop()->screenGeometry(holder));
    // Activation and focus let the Escape release reach keyReleaseEvent.
    activateWindow();
    setFocus();
    emit real_full_screen(TAB_PAGE_PASSENGER, true);
}

void PassengerReal::keyReleaseEvent(QKeyEvent* event)
{
    // Escape only leaves full screen; it never enters it.
    if (m_bFullScreen && event->key() == Qt::Key_Escape)
        OnFullScreen();
}

void PassengerReal::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped, true);
    QWidget::showEvent(event);
}

#include "moc_passenger_real.cpp"
