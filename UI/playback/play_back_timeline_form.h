#pragma once
// The timeline strip of the playback page: the channel name and zoom
// buttons, one row per source under the time ruler with arrow buttons, a
// date button with a calendar that marks recording days, and the legend.
// It shows one channel's day, turns a click into a time and source to play,
// keeps the play marker and, in synchronous play, runs its own clock that
// tells the page every fifth second where all panes should be.

#include <QDate>
#include <QTimer>
#include <QWidget>

#include "video/playback_types.h"

class CustomCalendar;
class QLabel;
class RecordResultModel;
class TimelineView;

namespace Ui {
class PlayBackTimelineForm;
}

class PlayBackTimelineForm : public QWidget {
    Q_OBJECT

public:
    explicit PlayBackTimelineForm(QWidget* parent = nullptr);
    ~PlayBackTimelineForm() override;

    void ResetTimeline();
    void SetRecordResult(CHN_ID channel, QDate date, const SOURCE_RECORD_MAP* results, int recordType, int pane);
    void SetTagResult(CHN_ID channel, QDate date, const RECORDTAG_LIST& tags);
    void SetLockResult(CHN_ID channel, QDate date, const RECORDLOCK_LIST& locks);
    void ClearResult();
    void SetPlaySrc(int source);
    void ShowSrcRows(bool center, bool device, bool backup);
    void SetPlayPos(N_TIME_T time);
    void GetPlayPos(N_TIME_T* time) const;
    N_TIME_T GetStartTime() const;
    void SetDate(QDate date);
    void SetPlayType(int type);
    void SetCrossDay(bool on);
    void SetPlaySpeed(int speed) { m_nSpeed = speed; }
    void SetSync(bool on) { m_bSync = on; }
    void SetSyncTime(N_TIME_T time) { m_syncClock = double(time); }
    void SetSyncPause(bool paused);
    // The wall windows hide the date and legend, the title, and show the search button.
    void SetPanelVisible(bool visible);
    void SetTitleVisible(bool visible);
    void SetSearchBtnVisible(bool visible);
    // The clip start (a range with an open end) or -1; the lock start being marked or -1.
    void SetClipBegin(N_TIME_T time);
    void SetLockBegin(N_TIME_T time);

    bool IsSync() const { return m_bSync; }
    bool IsClockRunning() const { return m_bClockRunning; }
    double GetSyncClock() const { return m_syncClock; }
    int GetSpeed() const { return m_nSpeed; }
    int GetPlaySource() const { return m_nPlaySrc; }
    CHN_ID GetChannel() const { return m_chn; }
    QDate GetShownDate() const;
    const SOURCE_RECORD_MAP& GetResults() const { return m_results; }
    const RECORDTAG_LIST& GetTags() const { return m_tags; }
    const RECORDLOCK_LIST& GetLocks() const { return m_locks; }
    N_TIME_T GetRangeBegin() const { return m_rangeBegin; }
    N_TIME_T GetRangeEnd() const { return m_rangeEnd; }
    int GetZoomValue() const;
    TimelineView* View() const;

    // The source of synchronous play; the page writes 2 (device).
    int m_nSyncSrc = 0;
    CustomCalendar* m_pCalendar = nullptr;

signals:
    void playRecord(N_TIME_T time, RECORD_SRC_E source);
    void playSyncRecord(N_TIME_T time, RECORD_SRC_E source);
    void get_play_time();
    void sync_play_time(RECORD_SRC_E source, N_TIME_T stdTime, N_TIME_T threshold);
    void date_changed(QDate date);
    void dateChanged(QDate date);
    void sig_strChnName(QString name);
    void click_search();
    void pop_calendar_daliyrec(QDate date);
    void show_lock(CPlaybackLockInfo* lock);

public slots:
    void OnPlayRecord(N_TIME_T time, RECORD_SRC_E source);
    void OnHeaderDateChanged(QDate date);
    void OnEditDateChanged(QDate date);
    void OnCalendarPageChanged(int year, int month);
    void OnSetChnName(QString name);
    void OnRepaint();
    void on_btndateEdit_clicked();
    void OnShowLock(CPlaybackLockInfo* lock);
    void OnDelLock(CPlaybackLockInfo& lock);
    void OnTimelineWheel(bool up);
    void OnSyncTimeOut();

private slots:
    void on_pushButton_zoomin_clicked();
    void on_pushButton_zoomout_clicked();
    void on_verticalSlider_valueChanged(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A new lock has its start and no end yet.
    bool IsLockBeingMarked() const { return m_rangeBegin > 0 && m_rangeEnd <= 0; }

    Ui::PlayBackTimelineForm* ui;
    QTimer m_timer;
    double m_syncClock = 0;
    SOURCE_RECORD_MAP m_results;
    CHN_ID m_chn = -1;
    N_TIME_T m_playPos = -1;
    N_TIME_T m_lockBegin = -1;
    int m_nPane = -1;
    N_TIME_T m_rangeBegin = -1;
    N_TIME_T m_rangeEnd = -1;
    RECORDTAG_LIST m_tags;
    RECORDLOCK_LIST m_locks;
    RecordResultModel* m_pModel = nullptr;
    bool m_bSync = false;
    int m_nSpeed = PLAYBACK_SPEED_NORMAL;
    int m_nTick = 0;
    bool m_bClockRunning = false;
    int m_nPlaySrc = 0;
    QLabel* m_pSrcLabels[3] = {};
};
