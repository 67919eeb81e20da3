/*
 * Registers, once per process, every pointer type that the playback signals carry.
 */
#include "video/playback_types.h"

#include <QMetaType>

#include <mutex>

void RegisterPlaybackMetaTypes()
{
    static std::once_flag once;
    // call_once makes any later call, from another pane's setup or from another thread, do nothing
    // after the first registration.
    std::call_once(once, [] {
        // Pointers travel as they are; the names are those the signals spell.
        qRegisterMetaType<SOURCE_RECORD_MAP*>("SOURCE_RECORD_MAP*");
        qRegisterMetaType<SOURCE_RECORD_PAIR*>("SOURCE_RECORD_PAIR*");
        qRegisterMetaType<CHN_SOURCE_RECORD_MAP*>("CHN_SOURCE_RECORD_MAP*");
        qRegisterMetaType<CHN_RECORD_MAP*>("CHN_RECORD_MAP*");
        qRegisterMetaType<CHN_SNAP_MAP*>("CHN_SNAP_MAP*");
        qRegisterMetaType<CHN_TAG_MAP*>("CHN_TAG_MAP*");
        qRegisterMetaType<CHN_LOCK_MAP*>("CHN_LOCK_MAP*");
        qRegisterMetaType<RECORD_LIST*>("RECORD_LIST*");
        qRegisterMetaType<RECORDTAG_LIST*>("RECORDTAG_LIST*");
        qRegisterMetaType<RECORDLOCK_LIST*>("RECORDLOCK_LIST*");
        qRegisterMetaType<CRecMonthInfo*>("CRecMonthInfo*");
        qRegisterMetaType<CRecMonthResult*>("CRecMonthResult*");
        qRegisterMetaType<CSearchRecordInfo*>("CSearchRecordInfo*");
        // The name keeps its template argument as the signals write it, so queued connections that
        // name QList<CHN_ID>* resolve the type.
        qRegisterMetaType<QList<CHN_ID>*>("QList<CHN_ID>*");
        qRegisterMetaType<CPlaybackTagInfo*>("CPlaybackTagInfo*");
        qRegisterMetaType<CPlaybackLockInfo*>("CPlaybackLockInfo*");
        qRegisterMetaType<CRecordBean*>("CRecordBean*");
        qRegisterMetaType<N_BOOL*>("N_BOOL*");
    });
}
