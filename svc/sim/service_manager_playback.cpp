// CServiceManager: recordings (searches, tags, locks), recorded play, the
// window's files (local and central recording, picture remarks) and the
// processor load.
#include "service_manager.h"

#include <QFile>

#include "sim_core.h"
#include "sim_oprules.h"
#include "sim_media.h"

using sim::SimCore;

namespace {
// Forwards the client's recording searches, tags, locks, recorded play, downloads, window
// recording, picture remarks and processor load to the simulation core's records, video and
// download parts. Every call starts with SIM_ENTER. Most calls that change state or start play
// open an audit with SIM_AUDIT and pass their result through simAudit_.Finish, so the log entry
// carries the outcome; plain reads return the core's code directly. The multi-channel tag and lock
// searches share PerChannel, which fills one list per channel and reports the first failure.
sim::SimVideo& Video()
{
    return SimCore::Instance().Video();
}
} // namespace

namespace {
sim::SimRecords& Records()
{
    return SimCore::Instance().Records();
}

// A call on a channel's recordings of one source (the rights table's selector).
sim::OpCall Sourced(CHN_ID chnId, int recordSrc)
{
    // param1 starts as the channel's audit name; PlaybackCall below reads it back and rewrites it.
    sim::OpCall call = sim::OpCall::OnResource(chnId, sim::AuditChannelName(chnId));
    call.selector = recordSrc;
    return call;
}

// The start of a playback as its log text names it: "camera/S<begin>/E<end>",
// the times in seconds since 1970. The log page splits at "/", so a slash in
// the name is shown as a full-width one.
sim::OpCall PlaybackCall(CHN_ID chnId, int recordSrc, N_TIME_T begin, N_TIME_T end)
{
    sim::OpCall call = Sourced(chnId, recordSrc);
    QString name = QString::fromStdString(call.param1);
    name.replace(QLatin1Char('/'), QChar(0xFF0F));
    // Example: channel "Gate/East" with begin 3600 and end 7200 becomes "Gate／East/S3600/E7200",
    // so a split at "/" still gives three fields. The qlonglong casts fix which arg overload is
    // used, whatever type N_TIME_T is.
    call.param1 = QStringLiteral("%1/S%2/E%3")
                      .arg(name)
                      .arg(static_cast<qlonglong>(begin))
                      .arg(static_cast<qlonglong>(end))
                      .toStdString();
    return call;
}
} // namespace

int CServiceManager::AvSearchRecord(
    CHN_ID chnId, int recordSrc, int recordType, N_TIME_T begin, N_TIME_T end, std::list<CRecordBean>& records)
{
    SIM_ENTER();
    SIM_AUDIT(Sourced(chnId, recordSrc));
    // Each record's type is mapped through sim::ReportedType after the search; the loop runs over
    // whatever the list holds, also when rc is a failure.
    const int rc = Records().Search(chnId, recordSrc, recordType, begin, end, records);
    for (CRecordBean& r : records)
        r.recordType = sim::ReportedType(r.recordType);
    return simAudit_.Finish(rc);
}

int CServiceManager::AvSmartRecordSearch(CHN_ID chnId, int recordSrc, N_TIME_T begin, N_TIME_T end,
    const N_BOOL* cells, int sensitivity, std::list<CRecordBean>& records)
{
    SIM_ENTER();
    // Unlike AvSearchRecord, this audit names no channel and carries no source selector.
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    return simAudit_.Finish(Records().SmartSearch(chnId, recordSrc, begin, end, cells, sensitivity, records));
}

int CServiceManager::AvQureryRecordMonthStatus(const CRecMonthInfo& info, CRecMonthResult& result)
{
    SIM_ENTER();
    // A plain read: no audit entry, and the core's code is returned as is.
    return Records().MonthStatus(info, result);
}

int CServiceManager::AvSearchSnap(
    const std::list<CHN_ID>& chnIds, N_TIME_T begin, N_TIME_T end, std::map<CHN_ID, SNAP_LIST>& snaps)
{
    SIM_ENTER();
    return Records().Snaps(chnIds, begin, end, snaps);
}

namespace {
bool TagSource(int recordSrc)
{
    // Only centre, device and backup sources carry tags; any other source makes the tag calls and
    // the locked-record searches answer SVC_ERR_INVALID_ARG.
    return recordSrc == RECORD_SRC_CENTER || recordSrc == RECORD_SRC_DEVICE || recordSrc == RECORD_SRC_BACKUP;
}

// The first failure of a per-channel search; every channel gets its list.
template <class List, class Search>
int PerChannel(const std::list<CHN_ID>& chnIds, std::map<CHN_ID, List>& out, Search search)
{
    // Clearing first drops channels from an earlier call; out[id] below gives every requested
    // channel an entry, even one whose search fails.
    out.clear();
    int failure = 0;
    for (const CHN_ID id : chnIds) {
        List& list = out[id];
        const int code = search(id, list);
        // Keeps the first nonzero code: for codes 0, 5, 7 on three channels the result is 5, and
        // all three channels are still searched.
        failure = failure ? failure : code;
    }
    return failure;
}
} // namespace

int CServiceManager::AvAddChnTag(CPlaybackTagInfo& tag, int recordSrc, const std::string& name)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(tag.chnId));
    // The audit is opened before the source check, so a refused source is still logged with
    // SVC_ERR_INVALID_ARG.
    if (!TagSource(recordSrc))
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    return simAudit_.Finish(Records().AddTag(tag, name));
}

int CServiceManager::AvModifyTagName(CPlaybackTagInfo& tag, int recordSrc)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(tag.chnId));
    if (!TagSource(recordSrc))
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    return simAudit_.Finish(Records().RenameTag(tag));
}

int CServiceManager::AvDeleteTag(CPlaybackTagInfo& tag, int recordSrc)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(tag.chnId));
    if (!TagSource(recordSrc))
        return simAudit_.Finish(SVC_ERR_INVALID_ARG);
    return simAudit_.Finish(Records().DeleteTag(tag));
}

int CServiceManager::AvSearchRecordTags(CHN_ID chnId, int recordSrc, N_TIME_T begin, N_TIME_T end,
    const std::string& keywords, RECORDTAG_LIST& tags)
{
    SIM_ENTER();
    // The list is emptied before the source check, so a refused call hands back an empty list;
    // this read is not audited.
    tags.clear();
    if (!TagSource(recordSrc))
        return SVC_ERR_INVALID_ARG;
    return Records().Tags(chnId, begin, end, keywords, tags);
}

int CServiceManager::AvSearchChnsRecTags(const std::list<CHN_ID>& chnIds, int recordSrc, N_TIME_T begin,
    N_TIME_T end, const std::string& keywords, std::map<CHN_ID, RECORDTAG_LIST>& tags)
{
    SIM_ENTER();
    tags.clear();
    if (!TagSource(recordSrc))
        return SVC_ERR_INVALID_ARG;
    return PerChannel(chnIds, tags,
        [&](CHN_ID id, RECORDTAG_LIST& list) { return Records().Tags(id, begin, end, keywords, list); });
}

int CServiceManager::AvAddRecordLock(CPlaybackLockInfo& lock)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(lock.chnId));
    // No source check here, unlike the tag calls.
    return simAudit_.Finish(Records().AddLock(lock));
}

int CServiceManager::AvDeleteReordLock(CPlaybackLockInfo& lock)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(lock.chnId));
    return simAudit_.Finish(Records().DeleteLock(lock));
}

int CServiceManager::AvSearchLockedRecord(
    CHN_ID chnId, N_TIME_T begin, N_TIME_T end, int recordSrc, RECORDLOCK_LIST& locks)
{
    SIM_ENTER();
    locks.clear();
    // recordSrc is only validated; the search itself takes the channel and the time range.
    if (!TagSource(recordSrc))
        return SVC_ERR_INVALID_ARG;
    return Records().Locks(chnId, begin, end, locks);
}

int CServiceManager::AvSearchLockedRecord(const std::list<CHN_ID>& chnIds, N_TIME_T begin, N_TIME_T end,
    int recordSrc, std::map<CHN_ID, RECORDLOCK_LIST>& locks)
{
    SIM_ENTER();
    locks.clear();
    if (!TagSource(recordSrc))
        return SVC_ERR_INVALID_ARG;
    return PerChannel(
        chnIds, locks, [&](CHN_ID id, RECORDLOCK_LIST& list) { return Records().Locks(id, begin, end, list); });
}

int CServiceManager::AvRecordPlay(N_HWND hwnd, const CVideoRecordParam& param)
{
    SIM_ENTER();
    // The audit logs the dayBegin to dayEnd range, not playTime, and the play runs under session
    // 0.
    SIM_AUDIT(PlaybackCall(param.chnId, param.recordSrc, param.dayBegin, param.dayEnd));
    return simAudit_.Finish(Video().RecordPlay(hwnd, param, 0));
}

int CServiceManager::AvPlayTransByTime(
    N_HWND hwnd, CHN_ID chnId, N_TIME_T begin, N_TIME_T end, unsigned int recordSrc, unsigned int session)
{
    SIM_ENTER();
    SIM_AUDIT(PlaybackCall(chnId, static_cast<int>(recordSrc), begin, end));
    // A time-range play is built as a full parameter: play starts at begin and covers every record
    // type.
    CVideoRecordParam param;
    param.chnId = chnId;
    param.dayBegin = begin;
    param.dayEnd = end;
    param.playTime = begin;
    // recordSrc arrives unsigned; it is cast to int for the audit and to tagRecordSrc for the
    // parameter.
    param.recordSrc = static_cast<tagRecordSrc>(recordSrc);
    param.recordType = RECORD_TYPE_ALL;
    return simAudit_.Finish(Video().RecordPlay(hwnd, param, session));
}

int CServiceManager::AvSetPlayTime(N_HWND hwnd, N_TIME_T time)
{
    SIM_ENTER();
    return Video().SetPlayTime(hwnd, time);
}

int CServiceManager::AvGetPlayTime(N_HWND hwnd, N_TIME_T& time)
{
    SIM_ENTER();
    return Video().PlayTime(hwnd, time);
}

int CServiceManager::AvGetPlaySrc(N_HWND hwnd, int& recordSrc)
{
    SIM_ENTER();
    return Video().PlaySrc(hwnd, recordSrc);
}

int CServiceManager::AvPausePlay(N_HWND hwnd, int pause)
{
    SIM_ENTER();
    // The selector is 1 for pause and 0 for resume; any nonzero pause counts, so pause 2 logs
    // selector 1 and pauses.
    sim::OpCall call = sim::OpCall::OnWindow(hwnd);
    call.selector = pause != 0 ? 1 : 0;
    SIM_AUDIT(call);
    return simAudit_.Finish(Video().Pause(hwnd, pause != 0));
}

int CServiceManager::AvStepForward(N_HWND hwnd)
{
    SIM_ENTER();
    // Forward and back share Video().Step and differ only in the sign of the step.
    return Video().Step(hwnd, 1);
}

int CServiceManager::AvStepBack(N_HWND hwnd)
{
    SIM_ENTER();
    return Video().Step(hwnd, -1);
}

int CServiceManager::AvGetFileTime(N_HWND hwnd, int* seconds)
{
    SIM_ENTER();
    // A null pointer is refused before anything is read.
    if (!seconds)
        return SVC_ERR_INVALID_ARG;
    return Video().FileTime(hwnd, *seconds);
}

int CServiceManager::AvRecordStartDownload(
    CHN_ID chnId, int recordSrc, int recordType, N_TIME_T begin, N_TIME_T end, int speed)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId, sim::AuditChannelName(chnId)));
    // The service reads its own settings, not through the client's call.
    const CRecordParam settings = SimCore::Instance().Site().Config().record;
    unsigned int taskId = 0;
    // The download path and format come from the site's stored record settings; a format of 0
    // becomes true for Start's flag, any other value false. The new task's id lands in taskId, and
    // the call answers only with the code.
    return simAudit_.Finish(SimCore::Instance().Downloads().Start(chnId, recordSrc, recordType, begin, end, speed,
        QString::fromStdString(settings.downloadPath), settings.downloadFormat == 0, taskId));
}

int CServiceManager::BatchTaskStop(unsigned int taskId)
{
    SIM_ENTER();
    // No channel is known here, so the audit names only the task id.
    SIM_AUDIT(sim::OpCall::Params(std::to_string(taskId)));
    return simAudit_.Finish(SimCore::Instance().Downloads().StopTask(taskId));
}

int CServiceManager::AvRecordReDownload(CDownloadTaskBean& task)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(task.chnId, sim::AuditChannelName(task.chnId)));
    // The restart goes by task id; chnId is used only for the audit name.
    return simAudit_.Finish(SimCore::Instance().Downloads().Restart(task.taskId));
}

int CServiceManager::AvRecordDownloadTaskClear(unsigned int taskId)
{
    SIM_ENTER();
    return SimCore::Instance().Downloads().Clear(taskId);
}

int CServiceManager::AvStartRecord(N_HWND hwnd)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnWindow(hwnd));
    CRecordParam settings;
    // Unlike the download start, local recording reads its settings through GetSysConfig, so a
    // failed read ends the call with that code and is logged.
    const int read = GetSysConfig(SYSCONFIG_RECORD, &settings);
    if (read != SVC_OK)
        return simAudit_.Finish(read);
    return simAudit_.Finish(
        Video().StartLocalRecording(hwnd, QString::fromStdString(settings.localPath), settings.localFormat == 0));
}

int CServiceManager::AvStopRecord(N_HWND hwnd)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnWindow(hwnd));
    return simAudit_.Finish(Video().StopLocalRecording(hwnd));
}

int CServiceManager::AvStartManualRec(N_HWND hwnd)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnWindow(hwnd));
    // Central recording takes no settings; the video part decides where it records.
    return simAudit_.Finish(Video().StartCentralRecording(hwnd));
}

int CServiceManager::AvStopManualRec(N_HWND hwnd)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnWindow(hwnd));
    return simAudit_.Finish(Video().StopCentralRecording(hwnd));
}

int CServiceManager::SetImageMarks(const std::string& remark, const std::string& path)
{
    SIM_ENTER();
    // The remark goes into the JPEG file at path as its comment; decodeName turns the 8-bit path
    // into a QString. The call is not audited.
    return sim::WriteJpegComment(QFile::decodeName(path.c_str()), QByteArray::fromStdString(remark));
}

int CServiceManager::QueryCpuUtilization(int* percent)
{
    SIM_ENTER();
    // A null pointer is refused; otherwise the load is written and the call answers 0.
    if (!percent)
        return SVC_ERR_INVALID_ARG;
    *percent = Video().CpuLoad();
    return 0;
}
