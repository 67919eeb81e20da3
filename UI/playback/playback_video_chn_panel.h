#pragma once
// The channel tree of the playback page: the logical organisation reduced
// to devices and channels that can be played back, check boxes to choose
// the channels of a query, a star per channel for favourites, a mark on
// channels the panes use and, in the Smart type, a pick by click. The
// multi-channel download window's tree derives from it.

#include <QList>

#include "kit/logic_device_panel.h"

class PlaybackVideoChnPanel : public LogicDevicePanel {
    Q_OBJECT

public:
    explicit PlaybackVideoChnPanel(QWidget* parent = nullptr);
    ~PlaybackVideoChnPanel() override;

    void SetPlaybackType(int type);
    void SetSourceMode(int mode) { m_nSourceMode = mode; }
    int GetSourceMode() const { return m_nSourceMode; }
    int GetPlaybackType() const { return m_nPlaybackType; }
    CHN_ID GetSmartChn() const { return m_smartChn; }

    // The channels the owner's panes use; the owner refreshes after a change.
    QList<CHN_ID> m_usedChns;

    // The channel-list filter of the source mode.
    int ChannelFilter() const;

signals:
    void select_chn(CHN_ID id);

public slots:
    void OnShowColFlag(bool bNeed);

protected slots:
    void onTreeItemLeftClicked(long buttonId, QModelIndex& index) override;

protected:
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
    bool IsDeviceShown(const CDeviceBean& dev, bool& force) override;
    bool IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons) override;
    bool GetChannelButtons(
        const CChannelBean& chn, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons) override;
    void GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels) override;

private:
    bool m_bShowCollect = true;
    CHN_ID m_smartChn = -1;
    int m_nPlaybackType = 0;
    int m_nSourceMode = 2;
};
