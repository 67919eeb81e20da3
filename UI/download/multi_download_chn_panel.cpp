/*
 * Narrows the playback channel tree to video channels that carry the download right, for both
 * device and logical-group branches. Query failures go to ReportQueryFailure.
 */
#include "download/multi_download_chn_panel.h"

#include "service_manager.h"

namespace {
// Channels whose rights include download.
constexpr int kDownloadFilter = CHANNEL_RIGHT_DOWNLOAD;
} // namespace

MultiDownloadChnPanel::MultiDownloadChnPanel(QWidget* parent)
    : PlaybackVideoChnPanel(parent)
{
    SetTreeMode(true, false, false, false);
}

void MultiDownloadChnPanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    // Cleared first, so the result holds only this query's channels.
    channels.clear();
    const int rc = CServiceManager::GetInstance()->DevGetChannelList(devId, CHANNEL_TYPE_VIDEO, kDownloadFilter, channels);
    if (rc != SVC_OK)
        ReportQueryFailure(rc);
}

void MultiDownloadChnPanel::GetLogicChannels(qlonglong orgId, std::list<CChannelBean>& channels)
{
    channels.clear();
    const int rc
        = CServiceManager::GetInstance()->DevGetLogicChannelList(orgId, CHANNEL_TYPE_VIDEO, kDownloadFilter, channels);
    if (rc != SVC_OK)
        ReportQueryFailure(rc);
}

#include "moc_multi_download_chn_panel.cpp"
