#pragma once
// The realtime page's channel tree: the live tree limited to devices with
// face ability (bits 4 or 8), playing channels marked, no favourite stars.

#include "live/live_video_chn_panel.h"

class FaceLiveChnPanel : public LiveVideoChnPanel {
    Q_OBJECT

public:
    explicit FaceLiveChnPanel(QWidget* parent = nullptr);

protected:
    bool IsDeviceShown(const CDeviceBean& dev, bool& force) override;
    bool IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons) override;
    bool GetChannelButtons(
        const CChannelBean& chn, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons) override;
};
