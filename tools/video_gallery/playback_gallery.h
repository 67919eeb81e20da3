#pragma once
// The playback window of the video gallery: a channel list and a day and
// time chooser beside a playback pane grid (screen 1). A double click on a
// camera searches its day in the selected pane; "Play" plays from the
// chosen time (again on the same day: a seek); pause, step, speed and the
// synchronous play of the first two panes act on the panes; a double click
// on one of the day's recordings plays it alone, with the pane's slider.

#include <QDate>
#include <QWidget>

#include "svc_types.h"

class DevicePanel;
class PlaybackVideoManager;
class QComboBox;
class QDateEdit;
class QListWidget;
class QListWidgetItem;
class QTimeEdit;
class QTimer;
class VideoPlaybackMgr;
class WidgetForm;

// A pop-up video window of the gallery, deleted when it is closed.
WidgetForm* OpenPopup(bool isLive, const QString& title);

class PlaybackGallery : public QWidget {
    Q_OBJECT

public:
    explicit PlaybackGallery(QWidget* parent = nullptr);

    PlaybackVideoManager* GetGrid() const { return m_pGrid; }
    // For the screenshot: two cameras searched and playing, one recording
    // of the first playing alone with its slider.
    void FillDemo();

public slots:
    void OnPlayChannel(CHN_ID chn);
    void OnPlayFromTime();
    void OnTogglePause();
    void OnStep();
    void OnSpeedChosen(int index);
    void OnSyncToggled(bool on);
    void OnRecordChosen(QListWidgetItem* item);
    // The pop-up video window playing the chosen recording (else the day's first).
    void OnOpenPopup();

private:
    VideoPlaybackMgr* SelectedMgr() const;
    // The day's recordings of the selected pane's channel in the list.
    void ShowRecords(VideoPlaybackMgr* mgr);
    void OnSyncTick();
    N_TIME_T ChosenTime() const;

    DevicePanel* m_pChannels = nullptr;
    QDateEdit* m_pDay = nullptr;
    QTimeEdit* m_pTime = nullptr;
    QComboBox* m_pSpeed = nullptr;
    QListWidget* m_pRecords = nullptr;
    PlaybackVideoManager* m_pGrid = nullptr;
    QTimer* m_pSyncTimer = nullptr;
    N_TIME_T m_syncTime = 0;
    bool m_bPaused = false;
};
