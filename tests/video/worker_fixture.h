#pragma once
// A pane worker on the test's own thread with a native window to play in,
// over the demo site: its slots are called directly and answer at once; the
// answers stay in the rig's ledger (freed with it) and are read from spies.

#include <QDateTime>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <list>

#include "records_playback.h"
#include "service_manager.h"
#include "sim_control.h"
#include "video/payload_ledger.h"
#include "video/playback_types.h"
#include "video/video_background.h"
#include "video/video_background_search.h"
#include "video/video_play.h"

namespace workertest {

struct WorkerRig {
    WorkerRig()
    {
        RegisterVideoMetaTypes();
        worker.SetResultLedger(&results);
        window.resize(320, 240);
        hWnd = static_cast<N_HWND>(window.winId());
    }
    ~WorkerRig() { CServiceManager::GetInstance()->AvStopPlay(hWnd); }

    // A request as the controller sends it: adopted by the worker.
    template <class T>
    T* Request(T* payload)
    {
        return worker.Adopt(payload);
    }

    PayloadLedger results;
    VideoBackground worker;
    QWidget window;
    N_HWND hWnd = 0;
};

inline N_TIME_T At(const QDate& day, int h, int m = 0, int s = 0)
{
    return QDateTime(day, QTime(h, m, s)).toSecsSinceEpoch();
}

inline CRecordBean Rec(CHN_ID chn, N_TIME_T begin, N_TIME_T end, int src, int type = RECORD_TYPE_NORMAL)
{
    CRecordBean record;
    record.chnId = chn;
    record.beginTime = begin;
    record.endTime = end;
    record.recordSrc = src;
    record.recordType = type;
    return record;
}

// The day of a channel's source holds exactly these recordings (hours of the
// day); nothing runs into it from the evening before.
inline bool SetDay(CHN_ID chn, int src, const QDate& day, std::initializer_list<std::pair<int, int>> hours)
{
    std::list<CRecordBean> records;
    for (const auto& span : hours)
        records.push_back(Rec(chn, At(day, span.first), span.second >= 24 ? At(day, 23, 59, 59) : At(day, span.second), src));
    return simctl::SetDayRecords(chn, src, At(day.addDays(-1), 12), {}) == SVC_OK
        && simctl::SetDayRecords(chn, src, At(day, 12), records) == SVC_OK;
}

inline QList<int> Sources(const SOURCE_RECORD_MAP& map)
{
    QList<int> sources;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        sources << it.key();
    return sources;
}

// The window's play position; -1 when the library has none.
inline N_TIME_T PlayTime(N_HWND hWnd)
{
    N_TIME_T time = -1;
    return CServiceManager::GetInstance()->AvGetPlayTime(hWnd, time) == SVC_OK ? time : -1;
}

inline int PlayType(N_HWND hWnd)
{
    CPlayStatusBean status;
    CServiceManager::GetInstance()->AvPlayGetStatus(hWnd, status);
    return status.playType;
}

} // namespace workertest
