#pragma once
// The channel tree of the multi-channel download window: the playback tree
// (check boxes, favourite stars) listing the channels the user may download.

#include "playback/playback_video_chn_panel.h"

class MultiDownloadChnPanel : public PlaybackVideoChnPanel {
    Q_OBJECT

public:
    explicit MultiDownloadChnPanel(QWidget* parent = nullptr);

protected:
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
    void GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels) override;
};
