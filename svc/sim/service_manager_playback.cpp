// CServiceManager: recordings (searches, tags, locks), recorded play, the
// window's files (local and central recording, picture remarks) and the
// processor load.
#include "service_manager.h"

#include <QFile>

#include "sim_core.h"
#include "sim_media.h"

using sim::SimCore;

namespace {
sim::SimVideo& Video()
{
    return SimCore::Instance().Video();
}
} // namespace

int CServiceManager::AvSearchRecord(
    CHN_ID chnId, int recordSrc, int recordType, N_TIME_T begin, N_TIME_T end, std::list<CRecordBean>& records)
{
    (void)chnId;
    (void)recordSrc;
    (void)recordType;
    (void)begin;
    (void)end;
    (void)records;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvSmartRecordSearch(CHN_ID chnId, int recordSrc, N_TIME_T begin, N_TIME_T end,
    const N_BOOL* cells, int sensitivity, std::list<CRecordBean>& records)
{
    (void)chnId;
    (void)recordSrc;
    (void)begin;
    (void)end;
    (void)cells;
    (void)sensitivity;
    (void)records;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvQureryRecordMonthStatus(const CRecMonthInfo& info, CRecMonthResult& result)
{
    (void)info;
    (void)result;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvSearchSnap(
    const std::list<CHN_ID>& chnIds, N_TIME_T begin, N_TIME_T end, std::map<CHN_ID, SNAP_LIST>& snaps)
{
    (void)chnIds;
    (void)begin;
    (void)end;
    (void)snaps;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvAddChnTag(CPlaybackTagInfo& tag, int recordSrc, const std::string& name)
{
    (void)tag;
    (void)recordSrc;
    (void)name;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvModifyTagName(CPlaybackTagInfo& tag, int recordSrc)
{
    (void)tag;
    (void)recordSrc;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvDeleteTag(CPlaybackTagInfo& tag, int recordSrc)
{
    (void)tag;
    (void)recordSrc;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvSearchRecordTags(CHN_ID chnId, int recordSrc, N_TIME_T begin, N_TIME_T end,
    const std::string& keywords, RECORDTAG_LIST& tags)
{
    (void)chnId;
    (void)recordSrc;
    (void)begin;
    (void)end;
    (void)keywords;
    (void)tags;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvSearchChnsRecTags(const std::list<CHN_ID>& chnIds, int recordSrc, N_TIME_T begin,
    N_TIME_T end, const std::string& keywords, std::map<CHN_ID, RECORDTAG_LIST>& tags)
{
    (void)chnIds;
    (void)recordSrc;
    (void)begin;
    (void)end;
    (void)keywords;
    (void)tags;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvAddRecordLock(CPlaybackLockInfo& lock)
{
    (void)lock;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvDeleteReordLock(CPlaybackLockInfo& lock)
{
    (void)lock;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvSearchLockedRecord(
    CHN_ID chnId, N_TIME_T begin, N_TIME_T end, int recordSrc, RECORDLOCK_LIST& locks)
{
    (void)chnId;
    (void)begin;
    (void)end;
    (void)recordSrc;
    (void)locks;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvSearchLockedRecord(const std::list<CHN_ID>& chnIds, N_TIME_T begin, N_TIME_T end,
    int recordSrc, std::map<CHN_ID, RECORDLOCK_LIST>& locks)
{
    (void)chnIds;
    (void)begin;
    (void)end;
    (void)recordSrc;
    (void)locks;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvRecordPlay(N_HWND hwnd, const CVideoRecordParam& param)
{
    (void)hwnd;
    (void)param;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvPlayTransByTime(
    N_HWND hwnd, CHN_ID chnId, N_TIME_T begin, N_TIME_T end, unsigned int recordSrc, unsigned int session)
{
    (void)hwnd;
    (void)chnId;
    (void)begin;
    (void)end;
    (void)recordSrc;
    (void)session;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvSetPlayTime(N_HWND hwnd, N_TIME_T time)
{
    (void)hwnd;
    (void)time;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvGetPlayTime(N_HWND hwnd, N_TIME_T& time)
{
    (void)hwnd;
    (void)time;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvGetPlaySrc(N_HWND hwnd, int& recordSrc)
{
    (void)hwnd;
    (void)recordSrc;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvPausePlay(N_HWND hwnd, int pause)
{
    (void)hwnd;
    (void)pause;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvStepForward(N_HWND hwnd)
{
    (void)hwnd;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvStepBack(N_HWND hwnd)
{
    (void)hwnd;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvGetFileTime(N_HWND hwnd, int* seconds)
{
    (void)hwnd;
    (void)seconds;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvRecordStartDownload(
    CHN_ID chnId, int recordSrc, int recordType, N_TIME_T begin, N_TIME_T end, int speed)
{
    (void)chnId;
    (void)recordSrc;
    (void)recordType;
    (void)begin;
    (void)end;
    (void)speed;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvStartRecord(N_HWND hwnd)
{
    (void)hwnd;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvStopRecord(N_HWND hwnd)
{
    (void)hwnd;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvStartManualRec(N_HWND hwnd)
{
    (void)hwnd;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::AvStopManualRec(N_HWND hwnd)
{
    (void)hwnd;
    SIM_ENTER();
    return SVC_ERR_NOT_SUPPORTED;
}

int CServiceManager::SetImageMarks(const std::string& remark, const std::string& path)
{
    SIM_ENTER();
    return sim::WriteJpegComment(QFile::decodeName(path.c_str()), QByteArray::fromStdString(remark));
}

int CServiceManager::QueryCpuUtilization(int* percent)
{
    SIM_ENTER();
    if (!percent)
        return SVC_ERR_INVALID_ARG;
    *percent = Video().CpuLoad();
    return 0;
}
