#pragma once
// A pane's playback controller: the recorded play of one channel in the pane
// (record lists, day caches, the in-pane slider). The live pane uses it for
// instant playback and local files. What exists here is what the pane itself
// calls; searches, tags and locks come with the playback page.

#include <QDate>
#include <QObject>
#include <QString>

#include "svc_types.h"

class VideoPlayStatusBean;

class VideoPlaybackMgr : public QObject {
    Q_OBJECT

public:
    VideoPlaybackMgr(VideoPlayStatusBean* status, N_HWND hWnd, int paneIndex, QObject* parent = nullptr);

    // The channel played back, -1 when none.
    CHN_ID GetChannel() const { return m_chn; }
    void SetChannel(CHN_ID chn);
    QDate GetPlayDate() const { return m_playDate; }
    void SetPlayDate(const QDate& day) { m_playDate = day; }
    // True when the controller knows the current day holds no recording.
    bool DayHasNoRecord() const { return m_bDayHasNoRecord; }
    void SetDayHasNoRecord(bool none) { m_bDayHasNoRecord = none; }
    int GetRecordSource() const { return m_nRecordSource; }
    int GetRecordType() const { return m_nRecordType; }
    void SetPaneIndex(int index) { m_nPaneIndex = index; }

    void ClosePlayback();
    void PausePlay(bool pause);
    void RefreshPlayState();
    void StopSliderTimer();
    bool IsSliderTimerActive() const { return m_bSliderTimer; }

public slots:
    // Plays a local ".ts" or ".mp4" file in the pane.
    void OnPlayFile(N_HWND hWnd, QString path);
    void OnSetPlayPos(int pos);

signals:
    void record_cut(N_TIME_T begin, N_TIME_T end);
    void set_err_msg(int code);
    void reset_panel();
    void sig_norecord();
    void refresh_slider(int value);
    void smartplay_success();
    void finish_setchannel();

private:
    VideoPlayStatusBean* m_pStatus;
    N_HWND m_hWnd;
    int m_nPaneIndex;
    CHN_ID m_chn = -1;
    QDate m_playDate;
    bool m_bDayHasNoRecord = false;
    int m_nRecordSource = 2;
    int m_nRecordType = 18;
    bool m_bSliderTimer = false;
};
