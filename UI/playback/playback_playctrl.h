#pragma once
// The control bar under the playback page's panes: layout picker, close
// all, snapshot all, the smart-search area tools, synchronous switch, frame
// steps, play or pause, stop, the speed slider, download and full screen.
// It keeps no playback state beyond the type and the installed speed list:
// the page tells it the selected pane's status and the bar shows it.

#include <QWidget>

#include "records_video.h"

class PlayCtrlLayout;
class QPushButton;

namespace Ui {
class PlaybackPlayctrl;
}

class PlaybackPlayctrl : public QWidget {
    Q_OBJECT

public:
    explicit PlaybackPlayctrl(QWidget* parent = nullptr);
    ~PlaybackPlayctrl() override;

    void SetPlaybackType(int type);
    void UpdateCtrlStatus(bool sync, int playSource, bool noRecord, const CPlayStatusBean& status, bool locking);
    void SetFullScreen(bool full);
    bool IsMouseInside() const;
    int GetSensitivity() const;
    void SetSyncPlay(bool sync);

    int GetPlaybackType() const { return m_nType; }
    int SpeedCount() const { return m_nSpeedCount; }
    // The code at a slider step; 0 without a list or outside it.
    int SpeedCodeAt(int index) const;
    PlayCtrlLayout* LayoutPicker() const { return m_pLayout; }

    // Widgets the page connects to directly.
    QPushButton* m_pBtnFull = nullptr;
    QPushButton* m_pBtnCloseAll = nullptr;
    QPushButton* m_pBtnSnapAll = nullptr;
    QPushButton* m_pBtnStop = nullptr;
    QPushButton* m_pBtnStepBack = nullptr;
    QPushButton* m_pBtnStepForward = nullptr;
    QPushButton* m_pBtnTag = nullptr;
    QPushButton* m_pBtnTagDetail = nullptr;

signals:
    void play_record(bool play);
    void changePlaySpeed(PLAYBACK_SPEED_E speed);
    void sync_play(bool sync);
    void download_event();
    void smart_area(bool bFull);
    void clear_all_area(bool bFullScreen);
    void samrtrecord_search(bool smartOnly);
    void rec_lock(bool on);

public slots:
    void OnBtnPlayClicked();
    void OnBtnSyncClicked();
    void OnSpeedChanged(int index);
    void on_btnLayout_clicked();
    void OnBtnDownLoad();
    void OnBtnSmartCusotm(bool on);
    void OnBtnSmartAll();
    void OnBtnSmartClear();
    void OnSamrtRecordSearch();
    void OnBtnLockRecord(bool on);
    void OnSetBtnLockStatus(bool on);

private:
    void ShowSyncState(bool sync);
    void ShowPlayState(bool paused);
    void RefreshSmartButtons();
    void RefreshLockTip();
    void InstallSpeeds(const int* codes, const char* const* labels, int count);
    void SelectSpeed(int code);

    Ui::PlaybackPlayctrl* ui;
    PlayCtrlLayout* m_pLayout = nullptr;
    int m_nType = 0;
    const int* m_pSpeedCodes = nullptr;
    const char* const* m_pSpeedLabels = nullptr;
    int m_nSpeedCount = 0;
};
