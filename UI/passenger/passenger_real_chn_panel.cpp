/*
 * A channel tree for the realtime tab that lists only video channels with people counting, with no
 * buttons on any node and no logical-organisation channels. It marks the channels the tab counts
 * and the ones PassengerReal records as playing; SetCountingChns replaces the counted set and asks
 * for a refresh.
 */
#include "passenger/passenger_real_chn_panel.h"

#include "passenger/passenger_channels.h"
#include "passenger/passenger_real.h"
#include "service_manager.h"
#include "svc_codes.h"

namespace {
const QString& CountingSign()
{
    static const QString path = QStringLiteral(":/pic/status/chn_counting.png");
    return path;
}
const QString& PlayingSign()
{
    static const QString path = QStringLiteral(":/pic/status/playing_sign.png");
    return path;
}
} // namespace

PassengerRealChnPanel::PassengerRealChnPanel(QWidget* parent)
    : LiveVideoChnPanel(parent)
{
    SetTreeMode(true, true, false, true);
}

PassengerRealChnPanel::~PassengerRealChnPanel() = default;

void PassengerRealChnPanel::SetCountingChns(const QList<CHN_ID>& chns)
{
    m_countingChns = chns;
    // The set mirrors the list for the per-node lookup in IsChannelShown.
    m_countingSet = QSet<CHN_ID>(chns.begin(), chns.end());
    RequestRefresh();
}

void PassengerRealChnPanel::RefreshMarks()
{
    RefreshTree(false);
}

void PassengerRealChnPanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    // Video channels of the device under any right; a failed query is reported through the panel.
    const int rc = CServiceManager::GetInstance()->DevGetChannelList(
        devId, CHANNEL_TYPE_VIDEO, passengerchannels::kAnyRight, channels);
    if (rc != SVC_OK)
        ReportQueryFailure(rc);
}

bool PassengerRealChnPanel::IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons)
{
    // Channels without people counting never appear.
    if (chn.nPassengerFlow == 0)
        return false;
    // Icons are rebuilt on every call: the counting sign first, then the playing sign.
    overlayIcons.clear();
    if (m_countingSet.contains(chn.id))
        overlayIcons.append(CountingSign());
    if (PassengerReal::IsPlayingChn(chn.id))
        overlayIcons.append(PlayingSign());
    // The plain tree's test, not the live page's (which marks the live pages' panes).
    return LogicDevicePanel::IsChannelShown(chn, overlayIcons);
}

bool PassengerRealChnPanel::GetChannelButtons(
    const CChannelBean& chn, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons)
{
    Q_UNUSED(chn);
    Q_UNUSED(buttons);
    Q_UNUSED(hoverIcons);
    // False: channel nodes carry no buttons, and device nodes below likewise.
    return false;
}

bool PassengerRealChnPanel::GetDeviceButtons(
    const CDeviceBean& dev, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons)
{
    Q_UNUSED(dev);
    Q_UNUSED(buttons);
    Q_UNUSED(hoverIcons);
    return false;
}

bool PassengerRealChnPanel::IsShowDeviceNode(bool force, unsigned channelCount, int devType)
{
    // The device-node rules are LogicDevicePanel's, called by name.
    return LogicDevicePanel::IsShowDeviceNode(force, channelCount, devType);
}

bool PassengerRealChnPanel::IsRemoveDeviceNode(int childCount, int devType, const CDeviceBean& dev)
{
    return LogicDevicePanel::IsRemoveDeviceNode(childCount, devType, dev);
}

void PassengerRealChnPanel::GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels)
{
    Q_UNUSED(orgId);
    // No logical-organisation channels: the list is always emptied.
    channels.clear();
}

#include "moc_passenger_real_chn_panel.cpp"
