#pragma once
// What a pane knows of its own play state: the library's CPlayStatusBean of
// the pane's window, the pane-side flags and the flags derived from the
// stream's capability word. From them it sets the control bar's buttons, the
// status overlay's marks and the context menu's entries.

#include <QObject>

#include <memory>

#include "video/video_capability_flags.h"

class ActionManager;
class CPlayStatusBean;
class QMenu;
class VideoPlayCtrl;
class VideoPlayStatus;

class VideoPlayStatusBean : public QObject {
    Q_OBJECT

public:
    VideoPlayStatusBean(VideoPlayCtrl* bar, VideoPlayStatus* overlay, QObject* parent = nullptr);
    ~VideoPlayStatusBean() override;

    // A new status from the library (first step of a refresh).
    void UpdateStatus(const CPlayStatusBean& status, bool isLive);
    // The stream's capability bits for the pane's screen (second step).
    void ApplyCapability(unsigned int capability, bool isLive, int screenId);

    void SetLocalRecording(bool on);
    void SetClipping(bool on);
    void SetLockMarking(bool on);
    void SetSoundState(bool on);
    void SetIntercomState(bool on);
    void SetCentralRecording(bool on);
    void SetDigitalZoom(bool on);

    // Appends the context menu's entries for the pane's state.
    void BuildContextMenu(QMenu* menu, ActionManager* actions, bool isLive);

    const CPlayStatusBean& GetStatus() const { return *m_pStatus; }
    CPlayStatusBean& Status() { return *m_pStatus; }
    const VideoCapabilityFlags& Flags() const { return m_flags; }
    VideoCapabilityFlags& Flags() { return m_flags; }

    // Pane-side flags.
    bool m_bMaximized = false;
    bool m_bFullScreen = false;
    bool m_bClipping = false;
    bool m_bLockMarking = false;
    bool m_bRestricted = false;
    bool m_bSmartSearch = false;
    bool m_bIvaState = false;

signals:
    void set_zooming(bool on);
    void set_3DEnable(bool on);

private:
    void ShowPlayButton();
    void AddStreamMenu(QMenu* menu, ActionManager* actions);

    std::unique_ptr<CPlayStatusBean> m_pStatus;
    VideoCapabilityFlags m_flags;
    VideoPlayCtrl* m_pBar;
    VideoPlayStatus* m_pOverlay;
};
