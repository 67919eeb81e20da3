/*
 * Settles the broadcast list against the limit: within it the ticks pass unchanged; past it the
 * kept channels stay and ticked ones not yet listed fill the remaining places.
 */
#include "audio/broadcast_list.h"

#include <QSet>

BroadcastListResult SettleBroadcastList(const QList<CHN_ID>& kept, const QList<CHN_ID>& checked, int limit)
{
    BroadcastListResult result;
    if (checked.size() <= limit) {
        result.channels = checked;
        return result;
    }
    result.trimmed = true;
    result.channels = kept;
    QSet<CHN_ID> listed(kept.begin(), kept.end());
    for (CHN_ID chn : checked) {
        // Limit 2, kept {A}, ticked {A,B,C}: A is already listed, B is appended, then C meets a
        // full list and sets limitHit.
        if (result.channels.size() >= limit) {
            result.limitHit = true;
            break;
        }
        if (!listed.contains(chn)) {
            listed.insert(chn);
            result.channels.append(chn);
        }
    }
    return result;
}
