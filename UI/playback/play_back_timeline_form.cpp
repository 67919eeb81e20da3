/*
 * Hosts the timeline view and owns every value it paints. The record map, tags, locks, play
 * position, lock start and highlighted range are members here, and the constructor hands their
 * addresses to the view, so the setters change a member and then request a repaint. Results arrive
 * through SetRecordResult, SetTagResult and SetLockResult, each followed by a model refresh. A
 * one-second timer drives the play position: outside sync mode it emits get_play_time; in sync
 * mode it advances an internal clock by the speed factor and emits sync_play_time every fifth
 * tick. Dates flow between the date button text, the header's centre time and a pop-up calendar.
 */
#include "playback/play_back_timeline_form.h"

#include <QDateTime>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

#include <cmath>
#include <utility>

#include "common_util.h"
#include "kit/custom_calendar.h"
#include "playback/record_result_model.h"
#include "playback/time_line_view_header.h"
#include "playback/timeline_math.h"
#include "playback/timeline_view.h"
#include "service_manager.h"
#include "ui_play_back_timeline_form.h"

namespace {
// Used both to write the date onto the button and to parse it back in GetShownDate and
// on_btndateEdit_clicked, so the two must stay the same format.
const QString kDateFormat = QStringLiteral("yyyy/MM/dd");
// Slider maximum; the header zoom is kZoomMax minus the slider value, so raising the slider lowers
// the header zoom.
constexpr int kZoomMax = 11;
// With the one-second timer, sync_play_time is emitted every fifth timeout.
constexpr int kTicksPerSync = 5;
} // namespace

PlayBackTimelineForm::PlayBackTimelineForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PlayBackTimelineForm)
{
    ui->setupUi(this);
    // Index i is the label of view row i, which SetPlaySrc and ShowSrcRows rely on.
    m_pSrcLabels[0] = ui->label_center;
    m_pSrcLabels[1] = ui->label_device;
    m_pSrcLabels[2] = ui->label_backup;
    m_bSync = false;
    // Runs before the model is created; ResetTimeline skips the refresh while m_pModel is null.
    ResetTimeline();

    m_pCalendar = new CustomCalendar(this);
    m_pCalendar->hide();
    m_pCalendar->setFixedSize(285, 240);
    m_pCalendar->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // eventFilter hides the calendar when its window is deactivated.
    m_pCalendar->installEventFilter(this);
    connect(m_pCalendar, &CustomCalendar::calendar_clicked, this, &PlayBackTimelineForm::OnEditDateChanged);
    connect(m_pCalendar, &CustomCalendar::currentpage_changed, this, &PlayBackTimelineForm::OnCalendarPageChanged);

    TimelineView* view = ui->tableView;
    m_pModel = new RecordResultModel(view, nullptr);
    view->setModel(m_pModel);
    view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The view keeps these member addresses, which is why the destructor detaches the model before
    // anything else is torn down.
    view->SetResultData(&m_results, &m_chn, &m_playPos, &m_lockBegin);
    view->SetLockRange(&m_rangeBegin, &m_rangeEnd);

    ui->verticalSlider->setMaximum(kZoomMax);
    ui->verticalSlider->setValue(1);

    // The style sheet addresses the widgets by these names.
    const std::pair<QWidget*, const char*> styleNames[] = {
        { ui->frame_pane, "FramePlaybackTimeLine" },
        { ui->label_pbtime_top, "LabelPlayBacktimeTop" },
        { ui->verticalSlider, "playBackVerSlider" },
        { ui->pushButton_zoomin, "TimelineZoomin" },
        { ui->pushButton_zoomout, "TimelineZoomout" },
        { ui->btnSearch, "WallCalendar" },
        { ui->btn_Timeline_Left, "TimelineLeft" },
        { ui->btn_Timeline_Right, "TimelineRight" },
        { ui->oPanel, "PanelBackgroud3" },
        { ui->frame_btnleft, "FramePlaybacktimeBtnLeft" },
        { ui->frame_left_in, "FramePlaybacktimeLeftin" },
        { ui->frame_btnright, "FramePlaybacktimeBtnRight" },
        { ui->frame_right_in, "FramePlaybacktimeRighttin" },
        { ui->btnNormal, "PlaybacktimeNormal" },
        { ui->btnEvent, "PlaybacktimeEvent" },
        { ui->btnVCA, "PlaybacktimeVCA" },
        { ui->btnSmart, "PlaybacktimeSmart" },
        { ui->label_Normal, "PlaybacktimeTextLabel" },
        { ui->label_Event, "PlaybacktimeTextLabel" },
        { ui->label_VCA, "PlaybacktimeTextLabel" },
        { ui->label_Smart, "PlaybacktimeTextLabel" },
    };
    for (const auto& entry : styleNames)
        entry.first->setObjectName(QLatin1String(entry.second));
    ui->btndateEdit->setIcon(QIcon(QStringLiteral(":/pic/button/calendar.png")));
    ui->btndateEdit->setIconSize(QSize(24, 24));
    ui->btnSearch->hide();
    SetPlaySrc(0);

    connect(view, &TimelineView::playRecordView, this, &PlayBackTimelineForm::OnPlayRecord);
    connect(view, &TimelineView::time_line_change, this, &PlayBackTimelineForm::OnTimelineWheel);
    connect(view, &TimelineView::date_changed, this, &PlayBackTimelineForm::OnHeaderDateChanged);
    connect(view, &TimelineView::show_lock, this, &PlayBackTimelineForm::show_lock);
    connect(this, &PlayBackTimelineForm::dateChanged, this, &PlayBackTimelineForm::OnEditDateChanged);
    connect(ui->btn_Timeline_Left, &QPushButton::clicked, view->Header(), &TimeLineViewHeader::onClickLeft);
    connect(ui->btn_Timeline_Right, &QPushButton::clicked, view->Header(), &TimeLineViewHeader::onClickRight);
    connect(this, &PlayBackTimelineForm::sig_strChnName, this, &PlayBackTimelineForm::OnSetChnName);
    connect(view->Header(), &TimeLineViewHeader::sig_repaint, this, &PlayBackTimelineForm::OnRepaint);
    connect(ui->btnSearch, &QPushButton::clicked, this, &PlayBackTimelineForm::click_search);
    // m_timer drives OnSyncTimeOut once a second for the whole life of the form.
    connect(&m_timer, &QTimer::timeout, this, &PlayBackTimelineForm::OnSyncTimeOut);

    m_timer.setInterval(1000);
    m_timer.start();
    view->verticalScrollBar()->hide();
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->verticalSlider->hide();
    ui->frame_btnleft->show();
    ui->btndateEdit->show();
    ui->btnSmart->hide();
    ui->label_Smart->hide();
    SetCrossDay(true);
    view->SetTagList(&m_tags);
    view->SetLockList(&m_locks);
    view->SetPlayingSrc(&m_nPlaySrc);
}

PlayBackTimelineForm::~PlayBackTimelineForm()
{
    m_timer.stop();
    delete m_pCalendar;
    // The view points into this form's members: drop its model first.
    ui->tableView->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

TimelineView* PlayBackTimelineForm::View() const
{
    return ui->tableView;
}

void PlayBackTimelineForm::ResetTimeline()
{
    // -1 marks each time value as unset; the delegate treats values of 0 or less as absent.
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
    ui->tableView->Header()->SetPlayPos(-1);
    SetDate(QDate::currentDate());
    m_results.clear();
    if (m_pModel)
        m_pModel->Refresh();
    ui->tableView->viewport()->update();
}

void PlayBackTimelineForm::SetRecordResult(CHN_ID channel, QDate date, const SOURCE_RECORD_MAP* results,
    int recordType, int pane)
{
    m_chn = channel;
    m_nPane = pane;
    // In sync mode the play position belongs to the sync clock, so it is left untouched.
    if (!m_bSync) {
        m_playPos = -1;
        ui->tableView->Header()->SetPlayPos(-1);
    }
    // Copying is skipped when handed this form's own map, and a null pointer clears the map.
    if (results && results != &m_results)
        m_results = *results;
    else if (!results)
        m_results.clear();
    m_pModel->Refresh();
    ui->tableView->SetRecordType(recordType);
    // After every result only the device row stays visible, and the view's height is sized for one
    // row.
    ShowSrcRows(false, true, false);

    QString name;
    CChannelBean chn;
    // The name stays empty for channel 0 or below, or when GetChnInfo returns nonzero.
    if (channel > 0 && CServiceManager::GetInstance()->GetChnInfo(channel, chn) == 0)
        name = QString::fromStdString(chn.name);
    emit sig_strChnName(name);
    // Emits only when the date differs from the button's text; dateChanged reaches
    // OnEditDateChanged, which recentres the header and emits date_changed.
    if (date.isValid() && date.toString(kDateFormat) != ui->btndateEdit->text())
        emit dateChanged(date);
}

void PlayBackTimelineForm::SetTagResult(CHN_ID channel, QDate, const RECORDTAG_LIST& tags)
{
    m_chn = channel;
    if (!m_bSync) {
        m_playPos = -1;
        ui->tableView->Header()->SetPlayPos(-1);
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
    // The header is repainted too, since it also receives the lock list through the view.
    ui->tableView->Header()->viewport()->update();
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
    // In sync mode the given source is ignored and the sync source is kept.
    m_nPlaySrc = m_bSync ? m_nSyncSrc : source;
    ui->tableView->SetPlayingSrc(&m_nPlaySrc);
    // Same mapping as the delegate's SrcToRow; the label of the played row turns white and the
    // rest grey.
    const int row = m_nPlaySrc == RECORD_SRC_CENTER ? 0 : m_nPlaySrc == RECORD_SRC_DEVICE ? 1
        : m_nPlaySrc == RECORD_SRC_BACKUP                                                 ? 2
                                                                                          : -1;
    for (int i = 0; i < 3; ++i)
        m_pSrcLabels[i]->setStyleSheet(i == row ? QStringLiteral("QLabel{color:#ffffff;}")
                                                : QStringLiteral("QLabel{color:#999999;}"));
    ui->tableView->viewport()->update();
}

void PlayBackTimelineForm::ShowSrcRows(bool center, bool device, bool backup)
{
    const bool shown[3] = { center, device, backup };
    int visible = 0;
    for (int i = 0; i < 3; ++i) {
        m_pSrcLabels[i]->setVisible(shown[i]);
        ui->tableView->setRowHidden(i, !shown[i]);
        visible += shown[i] ? 1 : 0;
    }
    // Indexed by the number of visible rows, for example two rows give 68; with none visible the
    // height is left unchanged.
    static const int kHeights[4] = { 0, 42, 68, 94 };
    if (visible > 0)
        ui->tableView->setMaximumHeight(kHeights[visible]);
}

void PlayBackTimelineForm::SetPlayPos(N_TIME_T time)
{
    // In sync mode the sync clock in OnSyncTimeOut owns the position, so outside updates are
    // dropped.
    if (m_bSync)
        return;
    m_playPos = time;
    ui->tableView->Header()->SetPlayPos(time);
    ui->tableView->viewport()->update();
    update();
}

void PlayBackTimelineForm::GetPlayPos(N_TIME_T* time) const
{
    // Reads the position back from the header, not from m_playPos.
    if (time)
        *time = ui->tableView->Header()->GetPlayPos();
}

N_TIME_T PlayBackTimelineForm::GetStartTime() const
{
    return ui->tableView->Header()->GetStartTime();
}

QDate PlayBackTimelineForm::GetShownDate() const
{
    return QDate::fromString(ui->btndateEdit->text(), kDateFormat);
}

void PlayBackTimelineForm::SetDate(QDate date)
{
    if (!date.isValid())
        return;
    // The header is centred on noon of the date and the slider returns to 1.
    ui->tableView->Header()->SetCenterTime(QDateTime(date, QTime(12, 0, 0)).toSecsSinceEpoch());
    ui->verticalSlider->setValue(1);
    ui->btndateEdit->setText(date.toString(kDateFormat));
}

void PlayBackTimelineForm::SetPlayType(int type)
{
    // Type 300 hides the date controls, shows the smart button and label, and turns cross-day off;
    // any other type reverses this.
    const bool smart = type == 300;
    ui->frame_btnleft->setVisible(!smart);
    ui->btndateEdit->setVisible(!smart);
    ui->btnSmart->setVisible(smart);
    ui->label_Smart->setVisible(smart);
    if (smart)
        m_pSrcLabels[2]->hide();
    SetCrossDay(!smart);
}

void PlayBackTimelineForm::SetCrossDay(bool on)
{
    ui->tableView->Header()->m_bCrossDay = on;
}

void PlayBackTimelineForm::SetPanelVisible(bool visible)
{
    ui->oPanel->setVisible(visible);
}

void PlayBackTimelineForm::SetTitleVisible(bool visible)
{
    ui->oTitle->setVisible(visible);
}

void PlayBackTimelineForm::SetSearchBtnVisible(bool visible)
{
    ui->btnSearch->setVisible(visible);
}

void PlayBackTimelineForm::SetSyncPause(bool paused)
{
    if (paused) {
        // Pausing stops the clock from advancing, but OnSyncTimeOut still writes the clock's value
        // to the play position.
        m_bClockRunning = false;
        return;
    }
    m_bClockRunning = true;
    // A clock that was never set starts at the header's start time.
    if (m_syncClock <= 0)
        m_syncClock = double(GetStartTime());
}

void PlayBackTimelineForm::SetClipBegin(N_TIME_T time)
{
    // A positive time opens a range with end 0, which the delegate draws up to the play time; any
    // other time clears the range only when IsLockBeingMarked returns true.
    if (time > 0) {
        m_rangeBegin = time;
        m_rangeEnd = 0;
    } else if (IsLockBeingMarked()) {
        m_rangeBegin = -1;
        m_rangeEnd = -1;
    }
    ui->tableView->viewport()->update();
}

void PlayBackTimelineForm::SetLockBegin(N_TIME_T time)
{
    m_lockBegin = time;
    ui->tableView->viewport()->update();
}

int PlayBackTimelineForm::GetZoomValue() const
{
    return ui->verticalSlider->value();
}

void PlayBackTimelineForm::on_verticalSlider_valueChanged(int value)
{
    // For example, slider value 1 gives header zoom 10.
    ui->tableView->Header()->SetZoom(kZoomMax - value);
}

void PlayBackTimelineForm::on_pushButton_zoomin_clicked()
{
    // QSlider clamps the value, so presses past either end change nothing.
    ui->verticalSlider->setValue(ui->verticalSlider->value() + 1);
}

void PlayBackTimelineForm::on_pushButton_zoomout_clicked()
{
    ui->verticalSlider->setValue(ui->verticalSlider->value() - 1);
}

void PlayBackTimelineForm::OnTimelineWheel(bool up)
{
    if (up)
        on_pushButton_zoomin_clicked();
    else
        on_pushButton_zoomout_clicked();
}

void PlayBackTimelineForm::OnPlayRecord(N_TIME_T time, RECORD_SRC_E source)
{
    // Outside sync mode the request is passed on and no clock state changes.
    if (!m_bSync) {
        emit playRecord(time, source);
        return;
    }
    m_bClockRunning = true;
    m_nSyncSrc = source;
    m_syncClock = double(time);
    // Starting the tick count at 1 puts the first sync_play_time five timeouts later; after
    // ResetTimeline it is 0, which emits on the very first timeout.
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
        // The clock moves by the speed factor in seconds per tick; with factor 2 it gains 2 per
        // tick, and the emitted step is the magnitude of five ticks' advance, here 10.
        m_syncClock += m * 1000 / 1000;
        if (m_nTick % kTicksPerSync != 0) {
            ++m_nTick;
        } else {
            m_nTick = 1;
            emit sync_play_time(static_cast<RECORD_SRC_E>(m_nSyncSrc), static_cast<N_TIME_T>(m_syncClock),
                static_cast<N_TIME_T>(std::fabs(kTicksPerSync * m)));
        }
    }
    // Runs even while paused, so the view always shows the sync clock's value.
    m_playPos = static_cast<N_TIME_T>(m_syncClock);
    ui->tableView->Header()->SetPlayPos(m_playPos);
    ui->tableView->viewport()->update();
}

void PlayBackTimelineForm::OnHeaderDateChanged(QDate date)
{
    // Only the button text follows the header; the header is not recentred, unlike the calendar
    // path through SetDate.
    ui->btndateEdit->setText(date.toString(kDateFormat));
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
    ui->label_pbtime_top->setText(name);
}

void PlayBackTimelineForm::OnRepaint()
{
    ui->tableView->viewport()->update();
}

void PlayBackTimelineForm::on_btndateEdit_clicked()
{
    if (m_pCalendar->isVisible()) {
        m_pCalendar->hide();
        return;
    }
    // The calendar opens on the date currently shown on the button.
    const QDate date = QDate::fromString(ui->btndateEdit->text(), kDateFormat);
    m_pCalendar->SetDateTime(QDateTime(date, QTime(0, 0, 0)));
    const QPoint at = ui->btndateEdit->parentWidget()->mapToGlobal(ui->btndateEdit->pos());
    // Places the calendar directly above the button, shifted 20 pixels left.
    m_pCalendar->move(at.x() - 20, at.y() - m_pCalendar->height());
    m_pCalendar->ClearRecMonthResult();
    m_pCalendar->show();
    m_pCalendar->raise();
    emit pop_calendar_daliyrec(date);
}

void PlayBackTimelineForm::OnShowLock(CPlaybackLockInfo* lock)
{
    // While a lock is being marked, showing a stored lock must not overwrite the range.
    if (IsLockBeingMarked())
        return;
    m_rangeBegin = lock ? lock->beginTime : -1;
    m_rangeEnd = lock ? lock->endTime : -1;
    ui->tableView->viewport()->update();
}

void PlayBackTimelineForm::OnDelLock(CPlaybackLockInfo& lock)
{
    // The id is copied first so the comparison stays valid even if lock refers to the element
    // being erased.
    const std::string id = lock.lockId;
    for (auto it = m_locks.begin(); it != m_locks.end(); ++it) {
        if (it->lockId == id) {
            // Only the first lock with a matching id is removed.
            m_locks.erase(it);
            break;
        }
    }
    if (!IsLockBeingMarked()) {
        m_rangeBegin = -1;
        m_rangeEnd = -1;
    }
    ui->tableView->viewport()->update();
    ui->tableView->Header()->viewport()->update();
}

bool PlayBackTimelineForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pCalendar && event->type() == QEvent::WindowDeactivate) {
        m_pCalendar->hide();
        // Returning true consumes the deactivate event after the calendar is hidden.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_play_back_timeline_form.cpp"
