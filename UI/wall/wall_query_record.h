#pragma once
// "Search Recording" of a wall pane: a calendar that marks the channel's
// recording days, the chosen day's recordings per source on a timeline, a
// local preview with play, pause, stop and speed, and the start time. On OK
// the pane plays the recording on the wall from that start. Searches and the
// preview go through the embedded pane's playback controller.

#include <QDate>
#include <QMap>

#include "kit/dialog_ex.h"
#include "records_av.h"
#include "records_playback.h"
#include "video/playback_types.h"

class CustomCalendar;
class PlayBackTimelineForm;
class QHideEvent;
class QPushButton;
class VideoPlay;
class VideoPlaybackMgr;

namespace Ui {
class WallQueryRecord;
}

class WallQueryRecord : public DialogEx {
    Q_OBJECT

public:
    // Slider positions with their speed codes and labels.
    static constexpr int kSpeedCount = 12;
    static constexpr int kNormalSpeedPos = 7;
    static int SpeedCode(int position);
    // -1 for a code that has no position.
    static int SpeedPosition(int code);

    explicit WallQueryRecord(QWidget* parent = nullptr);
    ~WallQueryRecord() override;

    // The channel; the preview closes, the calendar's month is marked and the
    // selected day searched again. Called before every exec().
    void SetChannel(CHN_ID channel);
    // The day's recordings by source and the source; unchanged without a source.
    void GetRecordList(QMap<RECORD_SRC_E, RECORD_LIST>& records, RECORD_SRC_E& src) const;
    // Moves the slider and its text to a speed code; an unknown code changes nothing.
    void ShowPlaySpeed(int code);
    // Asks for the recording days of the calendar's shown month.
    void RefreshCalendarMarks();
    // True when the source has a recording at or after `time` on the selected
    // day: the start (moved to that recording's beginning) is stored.
    bool CheckStartTime(RECORD_SRC_E src, N_TIME_T time);
    // The first source (centre, device, backup) whose shown records hold the
    // time; RECORD_SRC_LOCAL when none does.
    RECORD_SRC_E GetRecordSrcByTime(N_TIME_T time) const;

    CHN_ID GetChannel() const { return m_chn; }
    VideoPlay* GetVideoPlay() const { return m_pVideoPlay; }
    PlayBackTimelineForm* GetTimeline() const;
    CustomCalendar* GetCalendar() const;
    // The calendar holds a "btnOk" of its own: find the dialog's here.
    QPushButton* OkButton() const;
    QPushButton* CancelButton() const;

    // Read once the dialog was accepted.
    QDate m_selDate;
    N_TIME_T m_nBeginTime = 0;
    RECORD_SRC_E m_nRecordSrc = RECORD_SRC_DEVICE;

public slots:
    void OnDateChanged(QDate date);
    void OnCalendarCurrentPageChanged(int year, int month);
    void OnPlayRecord(N_TIME_T time, RECORD_SRC_E src);
    void OnGetPlayTime();
    void OnClickPause();
    void OnClickPlay();
    void OnClickStop();
    void OnSpeedPlay(int position);
    void OnPlayWndRecord(int pane);
    void RefreshStatus();
    void OnSetPlayPos(N_TIME_T time, int pane);
    void OnRefreshRecord(QDate& day, SOURCE_RECORD_MAP* records, int pane);
    void OnRefreshDailyRecResult(CRecMonthResult& result);
    void OnFinshRecPlay(RECORD_SRC_E src, int pane);
    void OnFinishClosePlayback();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    VideoPlaybackMgr* Mgr() const;
    // The selected day at the start-time edit's time.
    N_TIME_T EditedStart() const;
    // Closes the preview and searches the selected day from 00:00:00.
    void ShowDay(QDate day);
    void PlayFromEdit();

    Ui::WallQueryRecord* ui;
    VideoPlay* m_pVideoPlay = nullptr;
    CHN_ID m_chn = -1;
    QMap<RECORD_SRC_E, RECORD_LIST> m_records;
    // The channel and day of the last accepted play request: its source
    // counts for OK only there.
    CHN_ID m_playChn = -1;
    QDate m_playDay;
    // The month whose marks were asked for last; older answers are dropped.
    int m_nMonthRequest = 0;
};
