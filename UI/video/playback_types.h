#pragma once
// Containers of recorded play that travel between a pane's playback
// controller, its worker and the pages, by pointer in queued signals.

#include <QList>
#include <QMap>
#include <QPair>

#include <map>

#include "records_av.h"
#include "records_playback.h"
#include "svc_types.h"

// The recordings of one channel and day, per record source.
typedef QMap<RECORD_SRC_E, RECORD_LIST> SOURCE_RECORD_MAP;
// The smart-search hits of one source.
typedef QPair<RECORD_SRC_E, RECORD_LIST> SOURCE_RECORD_PAIR;
// Alarm recordings per channel and source.
typedef QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> CHN_SOURCE_RECORD_MAP;
// Per-channel answers of the multi-channel searches.
typedef std::map<CHN_ID, RECORD_LIST> CHN_RECORD_MAP;
typedef std::map<CHN_ID, SNAP_LIST> CHN_SNAP_MAP;
typedef std::map<CHN_ID, RECORDTAG_LIST> CHN_TAG_MAP;
typedef std::map<CHN_ID, RECORDLOCK_LIST> CHN_LOCK_MAP;

// Registers the pointer types of the queued requests and answers under the
// names their signals spell. Called with the pane's other meta types.
void RegisterPlaybackMetaTypes();
