#pragma once
// What the e-map's classes share: the channel kinds of their filters, the node
// types of the map tree, the limits of the canvas.

#include <QList>
#include <QMetaType>

#include "svc_types.h"

// The channel kinds (tagChannelType values) in the filters' signals.
typedef tagChannelType CHN_TYPE_E;
typedef QList<CHN_TYPE_E> CHN_TYPE_LIST;

// Node types of the map resource tree; the device trees use the lower bits.
constexpr int EMAP_NODE_POINT = 0x8000; // a hot spot
constexpr int EMAP_NODE_MAP = 0x10000; // a map or hot zone

// The map tree's Locate button.
constexpr int EMAP_BTN_LOCATE = 100;

// Live pop-ups one canvas keeps open.
constexpr int EMAP_LIVE_LIMIT = 4;

// Colour indexes of map elements: 0 green to 6 black.
constexpr int EMAP_COLOUR_COUNT = 7;

// The id types of the e-map's signals, so that queued connections and spies carry them.
inline void RegisterEmapTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<COMMON_ID>("COMMON_ID");
        qRegisterMetaType<CHN_ID>("CHN_ID");
        return true;
    }();
    Q_UNUSED(registered);
}
