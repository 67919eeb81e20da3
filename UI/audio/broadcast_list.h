#pragma once
// Settling the broadcast list from the tree's ticks: at most `limit`
// channels; past it the channels listed before stay and the newly ticked
// ones fill the rest in tree order.

#include <QList>

#include "svc_types.h"

struct BroadcastListResult {
    QList<CHN_ID> channels;
    bool trimmed = false; // more were ticked than the limit: the ticks follow the list
    bool limitHit = false; // a ticked channel was left out
};

BroadcastListResult SettleBroadcastList(const QList<CHN_ID>& kept, const QList<CHN_ID>& checked, int limit);
