#pragma once
// The wall page's camera tree: the logical organisation reduced to the
// video channels the service offers the wall, with check boxes and drags
// onto wall panes and a star per channel for favourites. Shared cloud
// devices' cameras cannot play on a wall and are left out.

#include "kit/logic_device_panel.h"

class WallChannelPanel : public LogicDevicePanel {
    Q_OBJECT

public:
    explicit WallChannelPanel(QWidget* parent = nullptr);
    ~WallChannelPanel() override;

    // Makes the camera's node current and scrolls to it; an id without a
    // node leaves the current node as it is.
    void SelectChannel(CHN_ID id);
    bool IsCollectButtonShown() const { return m_bShowCollect; }

public slots:
    // Stars are offered while favourites can be read; takes effect at the next rebuild.
    void OnShowColFlag(bool bNeed);

protected:
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
    bool IsDeviceShown(const CDeviceBean& dev, bool& force) override;
    bool IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons) override;
    bool GetChannelButtons(
        const CChannelBean& chn, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons) override;
    void GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels) override;

private:
    bool m_bShowCollect = true;
};
