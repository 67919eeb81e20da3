/*
 * Pages through the live-viewable channels of all groups: LoadChannels refills a map keyed 0 to
 * n-1 from LiveChannelsOfGroups, PlayPage emits one layout's worth of channels from the current
 * position, and Next and Prev reload, then move by a whole page.
 */
#include "video/default_video_seq_display.h"

#include "service_manager.h"

DefaultVideoSeqDisplay::DefaultVideoSeqDisplay(QObject* parent)
    : ViewSeqDisplayBase(parent)
{
}

std::list<CHN_ID> DefaultVideoSeqDisplay::LiveChannelsOfGroups(int limit)
{
    std::list<CHN_ID> out;
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CGroupBean> groups;
    const int rc = svc->GroupQueryElement(groups, 0);
    if (rc != SVC_OK) {
        ORVANE_LOG(3, "GroupQueryElement failed: %d; no channel to show", rc);
        return out;
    }
    for (const CGroupBean& group : groups) {
        for (CHN_ID chn : group.chnList) {
            // A negative limit means no cap; the check runs before each channel, so at most limit
            // channels are returned. A channel listed in two groups appears twice.
            if (limit >= 0 && static_cast<int>(out.size()) >= limit)
                return out;
            CChannelBean bean;
            // A channel that cannot be read counts as one without the live right.
            if (svc->GetChnInfo(chn, bean) == SVC_OK && (bean.rights & CHANNEL_RIGHT_LIVE))
                out.push_back(chn);
        }
    }
    return out;
}

void DefaultVideoSeqDisplay::LoadChannels()
{
    m_channels.clear();
    int key = 0;
    for (CHN_ID chn : LiveChannelsOfGroups())
        m_channels[key++] = chn;
}

void DefaultVideoSeqDisplay::PlayPage()
{
    const int count = static_cast<int>(m_channels.size());
    std::list<CHN_ID> page;
    if (count > 0) {
        // The page wraps past the end: five channels, a page of four and position 4 give keys 4,
        // 0, 1 and 2.
        for (int i = 0; i < qMin(m_nPageSize, count); ++i)
            page.push_back(m_channels[(m_nPosition + count + i) % count]);
    }
    emit defalutseq_play_chnlist(m_view, page);
}

void DefaultVideoSeqDisplay::Start(const CViewBean& view, int intervalSeconds)
{
    LoadChannels();
    Begin(intervalSeconds);
    m_view = view;
    // The page size comes from the view's layout; PlayPage needs both it and the view set before
    // it runs.
    m_nPageSize = CCommonUtil::GetWndCountByViewLayout(view.layout);
    ORVANE_LOG(2, "Start  default seq display ");
    if (m_channels.empty())
        return; // running, but nothing to show and no timer
    PlayPage();
    StartTimer();
}

void DefaultVideoSeqDisplay::Stop()
{
    ORVANE_LOG(2, "Stop default seq display");
    m_channels.clear();
    Reset();
}

void DefaultVideoSeqDisplay::Step(int delta)
{
    LoadChannels();
    const int count = static_cast<int>(m_channels.size());
    // One page shows them all (or none is left): nothing to page.
    if (count == 0 || m_nPageSize >= count)
        return;
    // Moves a page at a time: ten channels, pages of four, position 8 and Next give 12 % 10 = 2.
    m_nPosition = ((m_nPosition + delta * m_nPageSize) % count + count) % count;
    PlayPage();
    RestartTimer();
}

void DefaultVideoSeqDisplay::Next()
{
    Step(1);
}

void DefaultVideoSeqDisplay::Prev()
{
    Step(-1);
}

#include "moc_default_video_seq_display.cpp"
