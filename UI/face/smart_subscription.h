#pragma once
// The smart-analysis subscriptions of a realtime page follow its panes: a
// pane that starts live video subscribes its channel, one that goes idle ends
// its subscription; the page then reads the channels subscribed.

#include <QList>

#include <list>

#include "service_manager.h"

namespace smartsub {

// Follows one pane's play change for subscriptions of `kind`; true, with
// `channels` read again, when the subscriptions changed.
inline bool FollowPlayChange(tagSmartSubscribeInfo kind, VIDEO_PLAY_TYPE_E type, CHN_ID chn, N_HWND hWnd, QList<CHN_ID>& channels)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    int changed = 0;
    if (type == VIDEO_PLAY_LIVE)
        changed = svc->SmartSubscribe(kind, chn, hWnd);
    else if (type == VIDEO_PLAY_IDLE)
        changed = svc->SmartUnsubscribe(kind, hWnd);
    if (changed == 0)
        return false;
    std::list<long long> ids;
    svc->SmartSubscribeGetList(kind, ids);
    channels = QList<CHN_ID>(ids.begin(), ids.end());
    return true;
}

} // namespace smartsub
