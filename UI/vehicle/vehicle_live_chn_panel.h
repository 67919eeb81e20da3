#pragma once
// The realtime vehicle tab's channel tree: the live tree limited to plate
// cameras (kind 5), playing channels marked, no favourite stars.

#include "live/live_video_chn_panel.h"

class VehicleLiveChnPanel : public LiveVideoChnPanel {
    Q_OBJECT

public:
    explicit VehicleLiveChnPanel(QWidget* parent = nullptr);

protected:
    bool IsDeviceShown(const CDeviceBean& dev, bool& force) override;
    bool IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons) override;
    bool GetChannelButtons(
        const CChannelBean& chn, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons) override;
};
