#pragma once
// The pane grid of the playback page and of the e-map's playback window.
// Closing panes is left to the page (close_all_panel); double click can be
// switched off while the page draws smart-search areas.

#include "video/video_manager.h"

class PlaybackVideoManager : public VideoManager {
    Q_OBJECT

public:
    explicit PlaybackVideoManager(QWidget* parent = nullptr);

    // Set by the page while its playback type is Smart.
    bool m_bDisableDoubleClick = false;

public slots:
    void OnDoubleClickPane(int nPaneId) override;
};
