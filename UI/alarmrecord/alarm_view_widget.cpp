#include "alarmrecord/alarm_view_widget.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "alarmrecord/alarm_link_dev_model_ex.h"
#include "alarmrecord/alarm_src_dev_model_ex.h"
#include "kit/custom_check.h"
#include "kit/login_session.h"
#include "kit/pop_info.h"
#include "kit/table_view_ex.h"
#include "kit/widget_title.h"
#include "service_manager.h"
#include "video/live_video_manager.h"
#include "video/play_ctrl_layout.h"

namespace {

const char* const kSeparatorStyle = "QLabel {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
                                    "stop:0 #141414, stop:1 #424242); max-width:2px;}";
const int kMapPermission = 3;
const int kEditMapPermission = 4;

QLabel* Separator(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedSize(2, 31);
    label->setStyleSheet(QLatin1String(kSeparatorStyle));
    return label;
}

QPushButton* Caption(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

AlarmViewWidget::AlarmViewWidget(int screenId, QWidget* parent)
    : QWidget(parent)
    , m_nScreenId(screenId)
{
    qRegisterMetaType<AlarmLiveReport*>("AlarmLiveReport*");
    m_curAlarm.alarmId = -1;
    setObjectName(QStringLiteral("WidgetBK"));
    setWindowTitle(tr("Alarm Triggered Live Video"));
    resize(1160, 680);
    setMinimumSize(1160, 680);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);
    m_pTitle = new WidgetTitle(this);
    m_pTitle->setObjectName(QStringLiteral("titleWidget"));
    m_pTitle->setFixedHeight(34);
    m_pTitle->SetTitle(tr("Alarm-triggered View"));
    m_pTitle->SetAlarmVisible(true);
    outer->addWidget(m_pTitle);

    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setObjectName(QStringLiteral("splitter"));
    auto* left = new QWidget(m_pSplitter);
    left->setObjectName(QStringLiteral("layoutWidget"));
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    leftLayout->addWidget(Caption(tr("Alarm Info"), "btnRecord", left));
    m_pSrcTable = new TableViewEx(left);
    m_pSrcTable->setObjectName(QStringLiteral("srcDevTable"));
    m_pSrcTable->SetCheckColumn(false);
    leftLayout->addWidget(m_pSrcTable, 3);
    leftLayout->addWidget(Caption(tr("Linked Video Channel"), "btnVideo", left));
    m_pLinkTable = new TableViewEx(left);
    m_pLinkTable->setObjectName(QStringLiteral("destDevTable"));
    m_pLinkTable->SetCheckColumn(false);
    leftLayout->addWidget(m_pLinkTable, 2);
    auto* recordBar = new QFrame(left);
    recordBar->setObjectName(QStringLiteral("Link_View_Frame_3"));
    recordBar->setFixedHeight(34);
    auto* recordLayout = new QHBoxLayout(recordBar);
    recordLayout->setContentsMargins(4, 0, 4, 0);
    m_pRecordBtn = new QPushButton(recordBar);
    m_pRecordBtn->setObjectName(QStringLiteral("btnGotoRecord"));
    m_pRecordBtn->setToolTip(tr("Alarm Records"));
    m_pRecordBtn->setMinimumHeight(32);
    recordLayout->addWidget(m_pRecordBtn);
    recordLayout->addStretch();
    leftLayout->addWidget(recordBar);

    auto* right = new QWidget(m_pSplitter);
    right->setObjectName(QStringLiteral("oRightPanel"));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    auto* frame = new QFrame(right);
    frame->setObjectName(QStringLiteral("frame"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_pVideo = new LiveVideoManager(frame);
    m_pVideo->setObjectName(QStringLiteral("oVideoPlay"));
    frameLayout->addWidget(m_pVideo);
    rightLayout->addWidget(frame, 1);
    auto* bar = new QFrame(right);
    bar->setObjectName(QStringLiteral("Link_View_Frame_2"));
    bar->setFixedHeight(34);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setSpacing(6);
    barLayout->setContentsMargins(6, 0, 6, 0);
    m_pLayoutBtn = new QPushButton(bar);
    m_pLayoutBtn->setObjectName(QStringLiteral("btnLayout"));
    m_pLockCheck = new CustomCheck(bar);
    m_pLockCheck->setObjectName(QStringLiteral("ckLock"));
    m_pLockCheck->setText(tr("Lock Layout"));
    m_pRefreshCheck = new CustomCheck(bar);
    m_pRefreshCheck->setObjectName(QStringLiteral("ckRefresh"));
    m_pRefreshCheck->setText(tr("Lock Current Live View"));
    m_pMapBtn = new QPushButton(bar);
    m_pMapBtn->setObjectName(QStringLiteral("btnGotoMap"));
    m_pMapBtn->setToolTip(tr("Locate on Map"));
    m_pFullScreenBtn = new QPushButton(bar);
    m_pFullScreenBtn->setObjectName(QStringLiteral("btnFullScreen"));
    m_pFullScreenBtn->setCheckable(true);
    m_pFullScreenBtn->setToolTip(tr("Full Screen"));
    barLayout->addWidget(m_pLayoutBtn);
    barLayout->addWidget(Separator("label_2", bar));
    barLayout->addWidget(m_pLockCheck);
    barLayout->addWidget(m_pRefreshCheck);
    barLayout->addWidget(Separator("label_4", bar));
    barLayout->addWidget(m_pMapBtn);
    barLayout->addStretch();
    barLayout->addWidget(m_pFullScreenBtn);
    rightLayout->addWidget(bar);
    m_pSplitter->addWidget(left);
    m_pSplitter->addWidget(right);
    m_pSplitter->setSizes({ 390, 770 });
    outer->addWidget(m_pSplitter, 1);

    m_pSrcModel = new AlarmSrcDevModelEx(m_pSrcTable, &m_alarmList);
    m_pSrcTable->setModel(m_pSrcModel);
    m_pSrcTable->setColumnWidth(0, 150);
    m_pSrcTable->setColumnWidth(1, 90);
    m_pSrcTable->setColumnWidth(2, 150);
    m_pSrcTable->setShowGrid(true);
    m_pSrcTable->horizontalHeader()->setStretchLastSection(true);
    m_pSrcTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pSrcTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pLinkModel = new AlarmLinkDevModelEx(m_pLinkTable, &m_linkChnList);
    m_pLinkTable->setModel(m_pLinkModel);
    m_pLinkTable->setColumnWidth(0, 100);
    m_pLinkTable->setShowGrid(true);
    m_pLinkTable->horizontalHeader()->setStretchLastSection(true);

    m_pLayoutPicker = new PlayCtrlLayout(this);
    m_pLayoutPicker->hide();
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(1000);

    m_pVideo->Init(screenId, true, 0);
    connect(m_pVideo, &VideoManager::sig_full_screen, this, &AlarmViewWidget::OnFullScreen);
    connect(this, &AlarmViewWidget::report_event, this, &AlarmViewWidget::OnReportEvent, Qt::QueuedConnection);
    connect(m_pLayoutPicker, &PlayCtrlLayout::OnClickLayout, m_pVideo, &VideoManager::SetPaneLayout);
    connect(m_pLockCheck, &CustomCheck::toggled, this, &AlarmViewWidget::OnLockWindow);
    connect(m_pRefreshCheck, &CustomCheck::toggled, this, &AlarmViewWidget::OnAutoRefreshWindow);
    connect(m_pTimer, &QTimer::timeout, this, &AlarmViewWidget::OnTimeout);
    connect(m_pSrcTable, &QAbstractItemView::clicked, this, &AlarmViewWidget::RefreshWindow);
    connect(m_pTitle, &WidgetTitle::maxWdtSig, this, &AlarmViewWidget::OnMaximize);
    connect(m_pTitle, &WidgetTitle::closeWdtSig, this, &QWidget::close);
    connect(m_pLayoutBtn, &QPushButton::clicked, this, &AlarmViewWidget::on_btnLayout_clicked);
    connect(m_pFullScreenBtn, &QPushButton::clicked, this, &AlarmViewWidget::OnFullScreen);
    connect(m_pMapBtn, &QPushButton::clicked, this, &AlarmViewWidget::on_btnGotoMap_clicked);
    connect(m_pRecordBtn, &QPushButton::clicked, this, &AlarmViewWidget::on_btnGotoRecord_clicked);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::WindowModal);
    m_pVideo->SetSelPane(0);
    if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_ALARM_LIVE))
        ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; no alarm live view", EVENT_GROUP_ALARM_LIVE, rc);
}

AlarmViewWidget::~AlarmViewWidget()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_ALARM_LIVE);
    m_pTimer->stop();
    m_pSrcTable->setModel(nullptr);
    m_pLinkTable->setModel(nullptr);
    delete m_pSrcModel;
    delete m_pLinkModel;
}

void AlarmViewWidget::OnServiceEvent(CEventBean* event)
{
    if (!event || event->type != EVENT_ALARM_LIVE_VIEW)
        return;
    const auto* alarm = reinterpret_cast<const CAlarmBean*>(static_cast<intptr_t>(event->lParam[0]));
    const auto* actions = reinterpret_cast<const std::list<CLinkLiveBean>*>(static_cast<intptr_t>(event->lParam[1]));
    if (!alarm)
        return;
    emit show_alarm_view();
    auto* report = new AlarmLiveReport;
    report->alarm = *alarm;
    if (actions)
        report->actions = QList<CLinkLiveBean>(actions->begin(), actions->end());
    emit report_event(report);
}

void AlarmViewWidget::OnReportEvent(AlarmLiveReport* report)
{
    if (!report)
        return;
    const qint64 key = report->alarm.alarmId;
    if (!m_linkMap.contains(key)) {
        m_linkMap.insert(key, report->actions);
        m_alarmList.prepend(report->alarm);
        if (m_alarmList.size() > kMaxAlarms)
            m_linkMap.remove(m_alarmList.takeLast().alarmId);
        if (m_bAuto)
            m_curAlarm = report->alarm;
        if (m_bLinkVideo)
            RequestRefresh(m_bAuto);
    }
    delete report;
}

void AlarmViewWidget::RequestRefresh(bool replay)
{
    if (!m_bRefreshPending) {
        m_bRefreshPending = true;
        QTimer::singleShot(kRefreshDelayMs, this, &AlarmViewWidget::OnRefresh);
    }
    if (replay)
        m_bReplay = true;
}

void AlarmViewWidget::OnRefresh()
{
    m_bRefreshPending = false;
    m_pSrcModel->Refresh();
    if (m_curAlarm.alarmId < 1)
        return;
    int row = -1;
    for (int r = 0; r < m_alarmList.size(); ++r) {
        if (m_alarmList.at(r) == m_curAlarm) {
            row = r;
            break;
        }
    }
    if (row >= 0)
        m_pSrcTable->selectRow(row);
    else
        m_pSrcTable->clearSelection();
    if (!m_bReplay)
        return;
    PlayLinkLive(m_linkMap.value(m_curAlarm.alarmId));
    m_bReplay = false;
}

void AlarmViewWidget::PlayLinkLive(const QList<CLinkLiveBean>& actions)
{
    if (actions.isEmpty())
        return;
    m_durationList.clear();
    m_pTimer->stop();
    m_nMaxDuration = -1;
    QList<qint64> channels;
    for (const CLinkLiveBean& action : actions) {
        if (channels.size() >= kMaxPanes)
            break;
        channels.append(action.chnId);
        m_durationList.append(action.duration);
        m_nMaxDuration = qMax(m_nMaxDuration, action.duration);
    }
    if (!m_bLockLayout)
        m_pVideo->SetPaneCount(channels.size());
    m_nTick = 0;
    m_linkChnList = channels;
    m_pLinkModel->Refresh();
    m_pVideo->PlayChnList(channels);
    m_pTimer->start(1000);
}

bool AlarmViewWidget::IsCountdownRunning() const
{
    return m_pTimer->isActive();
}

void AlarmViewWidget::OnTimeout()
{
    if (!m_bAuto)
        return;
    ++m_nTick;
    for (int i = 0; i < m_durationList.size(); ++i) {
        if (m_durationList.at(i) == m_nTick)
            m_pVideo->StopPane(i);
    }
    if (m_nTick == m_nMaxDuration) {
        m_nTick = 0;
        m_pTimer->stop();
    }
}

void AlarmViewWidget::RefreshWindow(const QModelIndex& index)
{
    if (index.isValid() && index.row() < m_alarmList.size())
        m_curAlarm = m_alarmList.at(index.row());
    m_bReplay = true;
    OnRefresh();
}

void AlarmViewWidget::OnLockWindow(bool lock)
{
    m_bLockLayout = lock;
}

void AlarmViewWidget::OnAutoRefreshWindow(bool notAuto)
{
    m_bAuto = !notAuto;
    if (m_bAuto)
        m_pTimer->start(1000);
    else
        m_pTimer->stop();
}

void AlarmViewWidget::on_btnLayout_clicked()
{
    if (m_pLayoutPicker->isVisible()) {
        m_pLayoutPicker->hide();
        return;
    }
    const QPoint corner = m_pLayoutBtn->mapToGlobal(QPoint(0, 0));
    m_pLayoutPicker->move(mapFromGlobal(QPoint(corner.x(), corner.y() - m_pLayoutPicker->height() - 5)));
    m_pLayoutPicker->show();
    m_pLayoutPicker->raise();
}

void AlarmViewWidget::OnMaximize()
{
    if (m_bMaximized) {
        showNormal();
        m_bMaximized = false;
        setGeometry(m_normalRect);
        move(m_normalPos);
        if (QPushButton* max = m_pTitle->GetMaxButton())
            max->setChecked(false);
        return;
    }
    m_normalRect = QRect(QPoint(0, 0), size());
    m_normalPos = pos();
    showMaximized();
    if (QScreen* screen = QApplication::screenAt(geometry().center()))
        setGeometry(screen->availableGeometry());
    m_bMaximized = true;
    if (QPushButton* max = m_pTitle->GetMaxButton())
        max->setChecked(true);
}

void AlarmViewWidget::OnFullScreen()
{
    if (!m_bFullScreen) {
        if (!m_bMaximized) {
            m_normalRect = QRect(QPoint(0, 0), size());
            m_normalPos = pos();
        }
        m_pFullScreenBtn->setChecked(true);
        m_pFullScreenBtn->setToolTip(tr("Exit Full Screen"));
        m_bFullScreen = true;
        m_pSplitter->setSizes({ 0, 1 });
        m_pTitle->hide();
        showFullScreen();
        if (QScreen* screen = QApplication::screenAt(geometry().center()))
            setGeometry(screen->geometry());
        m_pVideo->SetFullScreen(true);
        return;
    }
    m_pFullScreenBtn->setChecked(false);
    m_pFullScreenBtn->setToolTip(tr("Full Screen"));
    m_bFullScreen = false;
    if (m_bMaximized) {
        showMaximized();
        if (QScreen* screen = QApplication::screenAt(geometry().center()))
            setGeometry(screen->availableGeometry());
    } else {
        showNormal();
        setGeometry(m_normalRect);
        move(m_normalPos);
    }
    m_pSplitter->setSizes({ 1, 1 });
    m_pVideo->SetFullScreen(false);
    m_pTitle->show();
}

void AlarmViewWidget::keyReleaseEvent(QKeyEvent* event)
{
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
    if (CServiceManager::GetInstance()->IsDeviceAlarm(m_curAlarm.alarmType, m_curAlarm.sourceId)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Cannot locate device on map.")));
        return;
    }
    emit locate_chn_on_map(m_curAlarm.sourceId);
}

void AlarmViewWidget::Reset()
{
    ++m_nResetCount;
    m_durationList.clear();
    m_pTimer->stop();
    m_pVideo->OnCloseAllInThread();
    m_alarmList.clear();
    m_curAlarm = CAlarmBean();
    m_curAlarm.alarmId = -1;
    m_linkChnList.clear();
    m_linkMap.clear();
    m_bRefreshPending = false;
    m_bReplay = false;
    m_pSrcModel->Refresh();
    m_pLinkModel->Refresh();
    m_pLockCheck->setChecked(false);
    m_pRefreshCheck->setChecked(false);
    m_bLockLayout = false;
    m_bAuto = true;
    m_pMapBtn->setVisible(LoginSession::HasPermission(kMapPermission) || LoginSession::HasPermission(kEditMapPermission));
}
