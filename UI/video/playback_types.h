#pragma once
// Containers of recorded play that travel between a pane's playback
// controller, its worker and the pages, by pointer in queued signals.

#include <QList>
#include <QMap>
#include <QMetaType>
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

Q_DECLARE_METATYPE(SOURCE_RECORD_MAP*)
Q_DECLARE_METATYPE(SOURCE_RECORD_PAIR*)
Q_DECLARE_METATYPE(CHN_SOURCE_RECORD_MAP*)
Q_DECLARE_METATYPE(CHN_RECORD_MAP*)
Q_DECLARE_METATYPE(CHN_SNAP_MAP*)
Q_DECLARE_METATYPE(CHN_TAG_MAP*)
Q_DECLARE_METATYPE(CHN_LOCK_MAP*)
Q_DECLARE_METATYPE(RECORD_LIST*)
Q_DECLARE_METATYPE(RECORDTAG_LIST*)
Q_DECLARE_METATYPE(RECORDLOCK_LIST*)
Q_DECLARE_METATYPE(CRecMonthInfo*)
Q_DECLARE_METATYPE(CRecMonthResult*)
Q_DECLARE_METATYPE(CSearchRecordInfo*)
Q_DECLARE_METATYPE(CPlaybackTagInfo*)
Q_DECLARE_METATYPE(CPlaybackLockInfo*)
Q_DECLARE_METATYPE(CRecordBean*)
Q_DECLARE_METATYPE(N_BOOL*)
Q_DECLARE_METATYPE(QList<CHN_ID>*)

// Registers the pointer types of the queued requests and answers under the
// names their signals spell. Called with the pane's other meta types.
void RegisterPlaybackMetaTypes();
