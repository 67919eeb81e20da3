#include "playback/play_back_timeline_form.h"

#include <QDateTime>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

#include "common_util.h"
#include "kit/custom_calendar.h"
#include "playback/record_result_model.h"
#include "playback/time_line_view_header.h"
#include "playback/timeline_math.h"
#include "playback/timeline_view.h"
#include "service_manager.h"

namespace {
const QString kDateFormat = QStringLiteral("yyyy/MM/dd");
constexpr int kZoomMax = 11;
constexpr int kTicksPerSync = 5;
} // namespace

PlayBackTimelineForm::PlayBackTimelineForm(QWidget* parent)
    : QWidget(parent)
{
    BuildForm();
    ResetTimeline();

    m_pCalendar = new CustomCalendar(this);
    m_pCalendar->hide();
    m_pCalendar->setFixedSize(285, 240);
    m_pCalendar->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_pCalendar->installEventFilter(this);
    connect(m_pCalendar, &CustomCalendar::calendar_clicked, this, &PlayBackTimelineForm::OnEditDateChanged);
    connect(m_pCalendar, &CustomCalendar::currentpage_changed, this, &PlayBackTimelineForm::OnCalendarPageChanged);

    m_pModel = new RecordResultModel(m_pView, nullptr);
    m_pView->setModel(m_pModel);
    m_pView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_pView->SetResultData(&m_results, &m_chn, &m_playPos, &m_lockBegin);
    m_pView->SetLockRange(&m_rangeBegin, &m_rangeEnd);
    m_pView->SetTagList(&m_tags);
    m_pView->SetLockList(&m_locks);
    m_pView->SetPlayingSrc(&m_nPlaySrc);

    connect(m_pView, &TimelineView::playRecordView, this, &PlayBackTimelineForm::OnPlayRecord);
    connect(m_pView, &TimelineView::time_line_change, this, &PlayBackTimelineForm::OnTimelineWheel);
    connect(m_pView, &TimelineView::date_changed, this, &PlayBackTimelineForm::OnHeaderDateChanged);
    connect(m_pView, &TimelineView::show_lock, this, &PlayBackTimelineForm::show_lock);
    connect(this, &PlayBackTimelineForm::dateChanged, this, &PlayBackTimelineForm::OnEditDateChanged);
    connect(this, &PlayBackTimelineForm::sig_strChnName, this, &PlayBackTimelineForm::OnSetChnName);
    connect(m_pView->Header(), &TimeLineViewHeader::sig_repaint, this, &PlayBackTimelineForm::OnRepaint);
    connect(&m_timer, &QTimer::timeout, this, &PlayBackTimelineForm::OnSyncTimeOut);

    m_timer.setInterval(1000);
    m_timer.start();
    SetPlaySrc(0);
    SetPlayType(0);
}

PlayBackTimelineForm::~PlayBackTimelineForm()
{
    m_timer.stop();
    // The view points into this form's members: drop its model first.
    m_pView->setModel(nullptr);
    delete m_pModel;
}

void PlayBackTimelineForm::BuildForm()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* pane = new QFrame(this);
    pane->setObjectName(QStringLiteral("FramePlaybackTimeLine"));
    outer->addWidget(pane);
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_pTitle = new QWidget(pane);
    m_pTitle->setObjectName(QStringLiteral("oTitle"));
    auto* title = new QHBoxLayout(m_pTitle);
    title->setContentsMargins(0, 0, 0, 0);
    title->setSpacing(2);
    title->addStretch();
    m_pChnName = new QLabel(m_pTitle);
    m_pChnName->setObjectName(QStringLiteral("LabelPlayBacktimeTop"));
    m_pChnName->setFixedHeight(20);
    m_pChnName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    title->addWidget(m_pChnName);
    m_pZoom = new QSlider(Qt::Vertical, m_pTitle);
    m_pZoom->setObjectName(QStringLiteral("playBackVerSlider"));
    m_pZoom->setRange(0, kZoomMax);
    m_pZoom->setPageStep(1);
    m_pZoom->setValue(1);
    m_pZoom->hide();
    title->addWidget(m_pZoom);
    auto* zoomIn = new QPushButton(m_pTitle);
    zoomIn->setObjectName(QStringLiteral("TimelineZoomin"));
    zoomIn->setFixedSize(18, 14);
    auto* zoomOut = new QPushButton(m_pTitle);
    zoomOut->setObjectName(QStringLiteral("TimelineZoomout"));
    zoomOut->setFixedSize(18, 14);
    title->addWidget(zoomIn);
    title->addWidget(zoomOut);
    column->addWidget(m_pTitle);

    auto* rows = new QHBoxLayout;
    rows->setSpacing(0);
    auto* search = new QPushButton(pane);
    search->setObjectName(QStringLiteral("WallCalendar"));
    search->setToolTip(tr("Search"));
    search->hide();
    rows->addWidget(search);
    auto* labels = new QVBoxLayout;
    labels->setSpacing(0);
    labels->setContentsMargins(10, 0, 6, 0);
    auto* tab = new QLabel(pane);
    tab->setObjectName(QStringLiteral("label_tab"));
    tab->setFixedHeight(21);
    labels->addWidget(tab);
    const QString names[3] = { tr("Center"), tr("Device"), tr("Backup") };
    const char* objects[3] = { "label_center", "label_device", "label_backup" };
    for (int i = 0; i < 3; ++i) {
        m_pSrcLabels[i] = new QLabel(names[i], pane);
        m_pSrcLabels[i]->setObjectName(QLatin1String(objects[i]));
        m_pSrcLabels[i]->setMinimumHeight(26);
        m_pSrcLabels[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        labels->addWidget(m_pSrcLabels[i]);
    }
    rows->addLayout(labels);
    auto* left = new QPushButton(pane);
    left->setObjectName(QStringLiteral("TimelineLeft"));
    left->setFixedWidth(18);
    left->setFocusPolicy(Qt::StrongFocus);
    m_pView = new TimelineView(pane);
    m_pView->setObjectName(QStringLiteral("tableView"));
    auto* right = new QPushButton(pane);
    right->setObjectName(QStringLiteral("TimelineRight"));
    right->setFixedWidth(18);
    right->setFocusPolicy(Qt::StrongFocus);
    rows->addWidget(left);
    rows->addWidget(m_pView, 1);
    rows->addWidget(right);
    column->addLayout(rows);

    auto* panel = new QFrame(pane);
    panel->setObjectName(QStringLiteral("PanelBackgroud3"));
    auto* panelRow = new QHBoxLayout(panel);
    panelRow->setContentsMargins(0, 0, 0, 0);
    m_pBtnLeft = new QFrame(panel);
    m_pBtnLeft->setObjectName(QStringLiteral("FramePlaybacktimeBtnLeft"));
    m_pBtnLeft->setFixedHeight(23);
    auto* leftIn = new QFrame(m_pBtnLeft);
    leftIn->setObjectName(QStringLiteral("FramePlaybacktimeLeftin"));
    leftIn->setFixedWidth(16);
    panelRow->addWidget(m_pBtnLeft);
    m_pDateBtn = new QPushButton(panel);
    m_pDateBtn->setObjectName(QStringLiteral("btndateEdit"));
    m_pDateBtn->setFixedSize(115, 23);
    m_pDateBtn->setIcon(QIcon(QStringLiteral(":/pic/button/calendar.png")));
    m_pDateBtn->setIconSize(QSize(24, 24));
    panelRow->addWidget(m_pDateBtn);
    auto* legendFrame = new QFrame(panel);
    legendFrame->setObjectName(QStringLiteral("FramePlaybacktimeBtnRight"));
    legendFrame->setFixedHeight(23);
    legendFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* legend = new QHBoxLayout(legendFrame);
    legend->setContentsMargins(0, 0, 20, 0);
    legend->setSpacing(18);
    legend->addStretch();
    const QString legendTexts[4] = { tr("Normal"), tr("Event"), tr("VCA"), tr("Smart") };
    const char* swatchNames[4] = { "PlaybacktimeNormal", "PlaybacktimeEvent", "PlaybacktimeVCA", "PlaybacktimeSmart" };
    for (int i = 0; i < 4; ++i) {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(3);
        auto* swatch = new QPushButton(legendFrame);
        swatch->setObjectName(QLatin1String(swatchNames[i]));
        swatch->setFixedSize(16, 16);
        auto* text = new QLabel(legendTexts[i], legendFrame);
        text->setObjectName(QStringLiteral("PlaybacktimeTextLabel"));
        pair->addWidget(swatch);
        pair->addWidget(text);
        legend->addLayout(pair);
        if (i == 3) {
            m_pSmartSwatch = swatch;
            m_pSmartLabel = text;
        }
    }
    panelRow->addWidget(legendFrame, 1);
    column->addWidget(panel);

    connect(zoomIn, &QPushButton::clicked, this, &PlayBackTimelineForm::OnZoomIn);
    connect(zoomOut, &QPushButton::clicked, this, &PlayBackTimelineForm::OnZoomOut);
    connect(m_pZoom, &QSlider::valueChanged, this, &PlayBackTimelineForm::ApplyZoom);
    connect(left, &QPushButton::clicked, m_pView->Header(), &TimeLineViewHeader::onClickLeft);
    connect(right, &QPushButton::clicked, m_pView->Header(), &TimeLineViewHeader::onClickRight);
    connect(search, &QPushButton::clicked, this, &PlayBackTimelineForm::click_search);
    connect(m_pDateBtn, &QPushButton::clicked, this, &PlayBackTimelineForm::OnDateButtonClicked);
}

void PlayBackTimelineForm::ResetTimeline()
{
    m_bSync = false;
    m_bClockRunning = false;
    m_nTick = 0;
    m_chn = -1;
    m_nSpeed = PLAYBACK_SPEED_NORMAL;
    m_rangeBegin = -1;
    m_rangeEnd = -1;
    m_lockBegin = -1;
    m_playPos = -1;
    m_nPane = -1;
    m_pView->Header()->SetPlayPos(-1);
    SetDate(QDate::currentDate());
    m_results.clear();
    if (m_pModel)
        m_pModel->Refresh();
    m_pView->viewport()->update();
}

void PlayBackTimelineForm::SetRecordResult(CHN_ID channel, QDate date, const SOURCE_RECORD_MAP* results,
    int recordType, int pane)
{
    m_chn = channel;
    m_nPane = pane;
    if (!m_bSync) {
        m_playPos = -1;
        m_pView->Header()->SetPlayPos(-1);
    }
    if (results && results != &m_results)
        m_results = *results;
    else if (!results)
        m_results.clear();
    m_pModel->Refresh();
    m_pView->SetRecordType(recordType);
    ShowSrcRows(false, true, false);

    QString name;
    CChannelBean chn;
    if (channel > 0 && CServiceManager::GetInstance()->GetChnInfo(channel, chn) == 0)
        name = QString::fromStdString(chn.name);
    emit sig_strChnName(name);
    if (date.isValid() && date.toString(kDateFormat) != m_pDateBtn->text())
        emit dateChanged(date);
}

void PlayBackTimelineForm::SetTagResult(CHN_ID channel, QDate, const RECORDTAG_LIST& tags)
{
    m_chn = channel;
    if (!m_bSync) {
        m_playPos = -1;
        m_pView->Header()->SetPlayPos(-1);
    }
    if (&tags != &m_tags)
        m_tags = tags;
    m_pModel->Refresh();
}

void PlayBackTimelineForm::SetLockResult(CHN_ID channel, QDate, const RECORDLOCK_LIST& locks)
{
    m_chn = channel;
    if (&locks != &m_locks)
        m_locks = locks;
    m_pModel->Refresh();
    m_pView->Header()->viewport()->update();
}

void PlayBackTimelineForm::ClearResult()
{
    m_results.clear();
    m_tags.clear();
    m_locks.clear();
    SetPlaySrc(0);
    m_pModel->Refresh();
}

void PlayBackTimelineForm::SetPlaySrc(int source)
{
    m_nPlaySrc = m_bSync ? m_nSyncSrc : source;
    m_pView->SetPlayingSrc(&m_nPlaySrc);
    const int row = m_nPlaySrc == RECORD_SRC_CENTER ? 0 : m_nPlaySrc == RECORD_SRC_DEVICE ? 1
        : m_nPlaySrc == RECORD_SRC_BACKUP                                                 ? 2
                                                                                          : -1;
    for (int i = 0; i < 3; ++i)
        m_pSrcLabels[i]->setStyleSheet(i == row ? QStringLiteral("QLabel{color:#ffffff;}")
                                                : QStringLiteral("QLabel{color:#999999;}"));
    m_pView->viewport()->update();
}

void PlayBackTimelineForm::ShowSrcRows(bool center, bool device, bool backup)
{
    const bool shown[3] = { center, device, backup };
    int visible = 0;
    for (int i = 0; i < 3; ++i) {
        m_pSrcLabels[i]->setVisible(shown[i]);
        m_pView->setRowHidden(i, !shown[i]);
        visible += shown[i] ? 1 : 0;
    }
    static const int kHeights[4] = { 0, 42, 68, 94 };
    if (visible > 0)
        m_pView->setMaximumHeight(kHeights[visible]);
}

void PlayBackTimelineForm::SetPlayPos(N_TIME_T time)
{
    if (m_bSync)
        return;
    m_playPos = time;
    m_pView->Header()->SetPlayPos(time);
    m_pView->viewport()->update();
    update();
}

void PlayBackTimelineForm::GetPlayPos(N_TIME_T* time) const
{
    if (time)
        *time = m_pView->Header()->GetPlayPos();
}

N_TIME_T PlayBackTimelineForm::GetStartTime() const
{
    return m_pView->Header()->GetStartTime();
}

QDate PlayBackTimelineForm::GetShownDate() const
{
    return QDate::fromString(m_pDateBtn->text(), kDateFormat);
}

void PlayBackTimelineForm::SetDate(QDate date)
{
    if (!date.isValid())
        return;
    m_pView->Header()->SetCenterTime(QDateTime(date, QTime(12, 0, 0)).toSecsSinceEpoch());
    m_pZoom->setValue(1);
    ApplyZoom(1);
    m_pDateBtn->setText(date.toString(kDateFormat));
}

void PlayBackTimelineForm::SetPlayType(int type)
{
    const bool smart = type == 300;
    m_pBtnLeft->setVisible(!smart);
    m_pDateBtn->setVisible(!smart);
    m_pSmartSwatch->setVisible(smart);
    m_pSmartLabel->setVisible(smart);
    if (smart)
        m_pSrcLabels[2]->hide();
    SetCrossDay(!smart);
}

void PlayBackTimelineForm::SetCrossDay(bool on)
{
    m_pView->Header()->m_bCrossDay = on;
}

void PlayBackTimelineForm::SetSyncPause(bool paused)
{
    if (paused) {
        m_bClockRunning = false;
        return;
    }
    m_bClockRunning = true;
    if (m_syncClock <= 0)
        m_syncClock = double(GetStartTime());
}

void PlayBackTimelineForm::SetClipBegin(N_TIME_T time)
{
    if (time > 0) {
        m_rangeBegin = time;
        m_rangeEnd = 0;
    } else if (IsLockBeingMarked()) {
        m_rangeBegin = -1;
        m_rangeEnd = -1;
    }
    m_pView->viewport()->update();
}

void PlayBackTimelineForm::SetLockBegin(N_TIME_T time)
{
    m_lockBegin = time;
    m_pView->viewport()->update();
}

int PlayBackTimelineForm::GetZoomValue() const
{
    return m_pZoom->value();
}

void PlayBackTimelineForm::ApplyZoom(int value)
{
    m_pView->Header()->SetZoom(kZoomMax - value);
}

void PlayBackTimelineForm::OnZoomIn()
{
    m_pZoom->setValue(m_pZoom->value() + 1);
}

void PlayBackTimelineForm::OnZoomOut()
{
    m_pZoom->setValue(m_pZoom->value() - 1);
}

void PlayBackTimelineForm::OnTimelineWheel(bool up)
{
    if (up)
        OnZoomIn();
    else
        OnZoomOut();
}

void PlayBackTimelineForm::OnPlayRecord(N_TIME_T time, RECORD_SRC_E source)
{
    if (!m_bSync) {
        emit playRecord(time, source);
        return;
    }
    m_bClockRunning = true;
    m_nSyncSrc = source;
    m_syncClock = double(time);
    m_nTick = 1;
    SetPlaySrc(source);
    emit playSyncRecord(time, source);
}

void PlayBackTimelineForm::OnSyncTimeOut()
{
    if (!m_bSync) {
        emit get_play_time();
        return;
    }
    if (m_bClockRunning) {
        const double m = CCommonUtil::GetPlaybackSpeedMagnification(m_nSpeed);
        m_syncClock += m * 1000 / 1000;
        if (m_nTick % kTicksPerSync != 0) {
            ++m_nTick;
        } else {
            m_nTick = 1;
            emit sync_play_time(static_cast<RECORD_SRC_E>(m_nSyncSrc), static_cast<N_TIME_T>(m_syncClock),
                static_cast<N_TIME_T>(std::fabs(kTicksPerSync * m)));
        }
    }
    m_playPos = static_cast<N_TIME_T>(m_syncClock);
    m_pView->Header()->SetPlayPos(m_playPos);
    m_pView->viewport()->update();
}

void PlayBackTimelineForm::OnHeaderDateChanged(QDate date)
{
    m_pDateBtn->setText(date.toString(kDateFormat));
    emit date_changed(date);
}

void PlayBackTimelineForm::OnEditDateChanged(QDate date)
{
    SetDate(date);
    m_pCalendar->hide();
    emit date_changed(date);
}

void PlayBackTimelineForm::OnCalendarPageChanged(int year, int month)
{
    emit pop_calendar_daliyrec(QDate(year, month, 1));
}

void PlayBackTimelineForm::OnSetChnName(QString name)
{
    m_pChnName->setText(name);
}

void PlayBackTimelineForm::OnRepaint()
{
    m_pView->viewport()->update();
}

void PlayBackTimelineForm::OnDateButtonClicked()
{
    if (m_pCalendar->isVisible()) {
        m_pCalendar->hide();
        return;
    }
    const QDate date = QDate::fromString(m_pDateBtn->text(), kDateFormat);
    m_pCalendar->SetDateTime(QDateTime(date, QTime(0, 0, 0)));
    const QPoint at = m_pDateBtn->parentWidget()->mapToGlobal(m_pDateBtn->pos());
    m_pCalendar->move(at.x() - 20, at.y() - m_pCalendar->height());
    m_pCalendar->ClearRecMonthResult();
    m_pCalendar->show();
    m_pCalendar->raise();
    emit pop_calendar_daliyrec(date);
}

void PlayBackTimelineForm::OnShowLock(CPlaybackLockInfo* lock)
{
    if (IsLockBeingMarked())
        return;
    m_rangeBegin = lock ? lock->beginTime : -1;
    m_rangeEnd = lock ? lock->endTime : -1;
    m_pView->viewport()->update();
}

void PlayBackTimelineForm::OnDelLock(CPlaybackLockInfo& lock)
{
    const std::string id = lock.lockId;
    for (auto it = m_locks.begin(); it != m_locks.end(); ++it) {
        if (it->lockId == id) {
            m_locks.erase(it);
            break;
        }
    }
    if (!IsLockBeingMarked()) {
        m_rangeBegin = -1;
        m_rangeEnd = -1;
    }
    m_pView->viewport()->update();
    m_pView->Header()->viewport()->update();
}

bool PlayBackTimelineForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pCalendar && event->type() == QEvent::WindowDeactivate) {
        m_pCalendar->hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
