#pragma once
// The realtime tab's channel tree: the live page's tree made a check tree of
// the channels that count people, marking the channels being counted and
// those playing in the tab's panes. A double click or a drag still opens
// channels in the panes.

#include <QList>
#include <QSet>

#include "live/live_video_chn_panel.h"

class PassengerRealChnPanel : public LiveVideoChnPanel {
    Q_OBJECT

public:
    explicit PassengerRealChnPanel(QWidget* parent = nullptr);
    ~PassengerRealChnPanel() override;

    // The channels being counted; the marks follow at the next refresh, 500 ms on.
    void SetCountingChns(const QList<CHN_ID>& chns);
    const QList<CHN_ID>& CountingChns() const { return m_countingChns; }
    // Rebuilds at once, keeping checks and expansion (the playing marks changed).
    void RefreshMarks();

protected:
    void GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels) override;
    bool IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons) override;
    bool GetChannelButtons(
        const CChannelBean& chn, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons) override;
    bool GetDeviceButtons(
        const CDeviceBean& dev, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons) override;
    bool IsShowDeviceNode(bool force, unsigned channelCount, int devType) override;
    bool IsRemoveDeviceNode(int childCount, int devType, const CDeviceBean& dev) override;
    void GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels) override;

private:
    QList<CHN_ID> m_countingChns;
    QSet<CHN_ID> m_countingSet; // the same ids, for the lookups of a rebuild
};
