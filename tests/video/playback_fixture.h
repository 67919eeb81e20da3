#pragma once
// A playback controller on its own: a status holder with its bar and
// overlay, no worker. Requests stay in the rig's ledger (freed with it) and
// are read from signal spies; answers are handed to the controller's slots
// as the worker would send them.

#include <QDateTime>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "records_playback.h"
#include "video/payload_ledger.h"
#include "video/playback_types.h"
#include "video/video_play.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"
#include "video/video_play_status_bean.h"
#include "video/video_playbackmgr.h"

namespace playbacktest {

// A window handle no pane has: the library knows nothing of it.
constexpr N_HWND kNoWindow = 0x5EED0001;
constexpr int kPane = 7;

struct ControllerRig {
    ControllerRig()
        : bar(kNoWindow)
        , bean(&bar, &overlay)
        , mgr(&bean, kNoWindow, kPane)
    {
        RegisterVideoMetaTypes();
        mgr.SetRequestLedger(&requests);
    }
    // What the pane's status says it plays.
    void SetStatus(int playType, CHN_ID chn)
    {
        bean.Status().playType = playType;
        bean.Status().chnId = chn;
    }

    VideoPlayCtrl bar;
    VideoPlayStatus overlay;
    VideoPlayStatusBean bean;
    PayloadLedger requests;
    VideoPlaybackMgr mgr;
};

inline N_TIME_T At(const QDate& day, int h, int m = 0, int s = 0)
{
    return QDateTime(day, QTime(h, m, s)).toSecsSinceEpoch();
}

inline CRecordBean Rec(N_TIME_T begin, N_TIME_T end, int src = RECORD_SRC_CENTER, CHN_ID chn = 1)
{
    CRecordBean record;
    record.chnId = chn;
    record.beginTime = begin;
    record.endTime = end;
    record.recordSrc = src;
    return record;
}

inline CPlaybackTagInfo Tag(const std::string& id, N_TIME_T time, const std::string& name, CHN_ID chn = 1)
{
    CPlaybackTagInfo tag;
    tag.chnId = chn;
    tag.tagId = id;
    tag.time = time;
    tag.name = name;
    return tag;
}

inline CPlaybackLockInfo Lock(N_TIME_T begin, N_TIME_T end, CHN_ID chn = 1)
{
    CPlaybackLockInfo lock;
    lock.chnId = chn;
    lock.beginTime = begin;
    lock.endTime = end;
    return lock;
}

// The names of the signals a controller emits, in order.
class EmissionLog {
public:
    explicit EmissionLog(VideoPlaybackMgr& mgr);
    QStringList names;
};

inline EmissionLog::EmissionLog(VideoPlaybackMgr& mgr)
{
    using M = VideoPlaybackMgr;
    auto log = [this](const char* name) { return [this, name] { names << QLatin1String(name); }; };
    QObject::connect(&mgr, qOverload<QDate&, SOURCE_RECORD_MAP*, int>(&M::refresh_record), &mgr, log("refresh_record"));
    QObject::connect(&mgr, qOverload<QDate, RECORDTAG_LIST&, int>(&M::refresh_recordTags), &mgr,
        log("refresh_recordTags"));
    QObject::connect(&mgr, qOverload<QDate, RECORDLOCK_LIST&, int>(&M::refresh_recordLocks), &mgr,
        log("refresh_recordLocks"));
    QObject::connect(&mgr, &M::finish_setchannel, &mgr, log("finish_setchannel"));
    QObject::connect(&mgr, &M::finish_close_playback, &mgr, log("finish_close_playback"));
    QObject::connect(&mgr, &M::set_err_msg, &mgr, log("set_err_msg"));
    QObject::connect(&mgr, &M::reset_panel, &mgr, log("reset_panel"));
    QObject::connect(&mgr, &M::setDownloadBeginTime, &mgr, log("setDownloadBeginTime"));
    QObject::connect(&mgr, &M::resetDownloadStatus, &mgr, log("resetDownloadStatus"));
    QObject::connect(&mgr, &M::setRecordLockBeginTime, &mgr, log("setRecordLockBeginTime"));
    QObject::connect(&mgr, &M::setBtnLockStatus, &mgr, log("setBtnLockStatus"));
    QObject::connect(&mgr, &M::record_cut, &mgr, log("record_cut"));
    QObject::connect(&mgr, &M::record_Lock, &mgr, log("record_Lock"));
    QObject::connect(&mgr, &M::add_taginfo, &mgr, log("add_taginfo"));
    QObject::connect(&mgr, &M::add_lockinfo, &mgr, log("add_lockinfo"));
    QObject::connect(&mgr, &M::finish_del_lock, &mgr, log("finish_del_lock"));
}

} // namespace playbacktest
