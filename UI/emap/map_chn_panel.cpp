/*
 * A LogicDevicePanel that narrows what its tree lists. SetFilter stores the channel kinds and the
 * device mask and then reloads. The overrides then query each device's channels once per chosen
 * kind and reject devices and channels outside the filter before the base rules run.
 */
#include "emap/map_chn_panel.h"

#include "service_manager.h"

namespace {
// Video channels are listed when the user may watch or play them back.
constexpr int kVideoFilter = CHANNEL_RIGHT_LIVE | CHANNEL_RIGHT_PLAYBACK;
}

MapChnPanel::MapChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    // These are the same flag positions SetDragEnabled sets, so the panel starts as if
    // SetDragEnabled(true) had been called.
    SetTreeMode(false, true, true, true);
}

void MapChnPanel::SetFilter(int mask, QList<CHN_TYPE_E> types)
{
    typeList = types;
    deviceMask = mask;
    ReloadTree();
}

void MapChnPanel::SetDragEnabled(bool enable)
{
    SetTreeMode(false, enable, enable, enable);
}

void MapChnPanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    for (CHN_TYPE_E type : typeList) {
        std::list<CChannelBean> ofType;
        // Only video queries carry kVideoFilter; every other kind passes 0.
        const int rc = svc->DevGetChannelList(devId, type, type == CHANNEL_TYPE_VIDEO ? kVideoFilter : 0, ofType);
        // A failed kind is reported and the remaining kinds are still queried; whatever the call
        // returned is moved across.
        if (rc != SVC_OK)
            ReportQueryFailure(rc);
        channels.splice(channels.end(), ofType);
    }
}

bool MapChnPanel::IsDeviceShown(const CDeviceBean& dev, bool& force)
{
    // A device is kept only if its type shares a bit with the mask, so a mask of 0 hides every
    // device.
    if ((deviceMask & dev.type) == 0)
        return false;
    return DevicePanel::IsDeviceShown(dev, force);
}

bool MapChnPanel::IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons)
{
    overlayIcons.clear();
    if (!typeList.contains(static_cast<CHN_TYPE_E>(chn.type)))
        return false;
    return DevicePanel::IsChannelShown(chn, overlayIcons);
}

void MapChnPanel::GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels)
{
    std::list<CChannelBean> video;
    // Logical groups list video channels only, whatever typeList holds.
    const int rc = CServiceManager::GetInstance()->DevGetLogicChannelList(orgId, CHANNEL_TYPE_VIDEO, kVideoFilter, video);
    if (rc != SVC_OK)
        ReportQueryFailure(rc);
    channels.splice(channels.end(), video);
}

#include "moc_map_chn_panel.cpp"
