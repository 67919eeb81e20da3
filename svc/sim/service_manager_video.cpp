// CServiceManager: video panes (screens, live play, picture, stream data, audio)
// and the camera groups, views and sequence resources they open.
#include "service_manager.h"

#include <QFileInfo>

#include <QFile>

#include "sim_core.h"
#include "sim_frames.h"
#include "sim_oprules.h"
#include "sim_osd_areas.h"

using sim::SimCore;

namespace {
// Connects CServiceManager's video-pane calls to the simulator's video part, mostly as one
// forwarded call after SIM_ENTER. Calls that act on a channel or change what a window plays are
// also audited: live play, stop, file play, snapshot, intercom and preset. SIM_AUDIT or an OpAudit
// opens the record, and Finish closes it with the call's result, which it also returns. Live play
// differs from the rest: an injected fault or an audit refusal is handed to RefuseLive, so the
// window sees a play error. Snapshot reads the snapshot settings before taking the picture, and
// the group, view and sequence queries read the site data.
sim::SimVideo& Video()
{
    return SimCore::Instance().Video();
}
sim::SimSite& Site()
{
    return SimCore::Instance().Site();
}

// Declared ahead so that AvSnapshot can call it before its definition below.
int TakeSnapshot(N_HWND hwnd, int manual, std::string& path);

} // namespace

int CServiceManager::AvSetScreenWnd(int screenId, const N_HWND* hwnds)
{
    SIM_ENTER();
    return Video().SetScreenWnd(screenId, hwnds);
}

int CServiceManager::AvSetLayout(int screenId, int layout)
{
    SIM_ENTER();
    return Video().SetLayout(screenId, layout);
}

int CServiceManager::SetLastScreenState(int screenId, int layout, long long viewId)
{
    SIM_ENTER();
    return Video().SetLastScreenState(screenId, layout, viewId);
}

// The fault check is made here by hand, so a non-zero result goes to RefuseLive instead of
// straight back to the caller.
int CServiceManager::AvPlayLive(CHN_ID chnId, N_HWND hwnd, int stream)
{
    // A refused request still leaves the window asking, and its reason reaches
    // the window as a play error, as a device's own refusal does.
    if (const int fault = sim::SimCore::Instance().Faults().Enter(__func__))
        return Video().RefuseLive(chnId, hwnd, stream, fault);
    // The audit records the channel and its name, and Check can refuse the call before anything
    // plays.
    sim::OpAudit audit(__func__, sim::OpCall::OnResource(chnId, sim::AuditChannelName(chnId)));
    if (const int refused = audit.Check())
        return Video().RefuseLive(chnId, hwnd, stream, refused);
    // Finish logs the PlayLive result and returns it.
    return audit.Finish(Video().PlayLive(chnId, hwnd, stream));
}

int CServiceManager::AvRealPlayChangeStream(N_HWND hwnd, int stream)
{
    SIM_ENTER();
    return Video().ChangeStream(hwnd, stream);
}

int CServiceManager::AvStopPlay(N_HWND hwnd)
{
    SIM_ENTER();
    // What the window played names the record: 0 live, 1 a recording, 2 a file, none when idle.
    CPlayStatusBean status;
    // The status is read before Stop, so it describes what the window was playing.
    Video().Status(hwnd, status);
    // A window playing VIDEO_PLAY_RECORD_BY_TIME gives selector 1; an idle window gets
    // kAnySelector.
    const int played = status.playType == VIDEO_PLAY_LIVE || status.playType == VIDEO_PLAY_LIVE_REQUESTED ? 0
        : status.playType == VIDEO_PLAY_RECORD || status.playType == VIDEO_PLAY_RECORD_BY_TIME    ? 1
        : status.playType == VIDEO_PLAY_LOCAL_FILE                                                ? 2
                                                                                                  : sim::kAnySelector;
    sim::OpCall call = sim::OpCall::OnWindow(hwnd);
    call.selector = played;
    SIM_AUDIT(call);
    sim::ForgetPreviewAreas(hwnd); // their owner may go once its picture stopped
    return simAudit_.Finish(Video().Stop(hwnd));
}

int CServiceManager::AvPlayGetStatus(N_HWND hwnd, CPlayStatusBean& status)
{
    SIM_ENTER();
    return Video().Status(hwnd, status);
}

int CServiceManager::AvPlayGetCapability(N_HWND hwnd, unsigned int* capability)
{
    SIM_ENTER();
    // A null pointer is refused before it is dereferenced.
    if (!capability)
        return SVC_ERR_INVALID_ARG;
    return Video().Capability(hwnd, *capability);
}

int CServiceManager::AvGetPlaySpeed(N_HWND hwnd, int& speed)
{
    SIM_ENTER();
    return Video().Speed(hwnd, speed);
}

int CServiceManager::AvSpeedPlay(N_HWND hwnd, int speed)
{
    SIM_ENTER();
    return Video().SetSpeed(hwnd, speed);
}

int CServiceManager::AvFilePlay(N_HWND hwnd, const char* path)
{
    SIM_ENTER();
    // A null path is refused; the path is decoded from the local 8-bit encoding.
    if (!path)
        return SVC_ERR_INVALID_ARG;
    const QString file = QString::fromLocal8Bit(path);
    // Only the file name is logged, not the folder it sits in.
    SIM_AUDIT(sim::OpCall::Params(QFileInfo(file).fileName().toStdString()));
    return simAudit_.Finish(Video().FilePlay(hwnd, file));
}

int CServiceManager::AvSetPlayAreaRect(N_HWND hwnd, const QRect& rect)
{
    SIM_ENTER();
    return Video().SetPlayArea(hwnd, rect);
}

int CServiceManager::AvSetCtrlPanel(N_HWND hwnd, float barHeight, float overlayHeight, float overlayWidth)
{
    SIM_ENTER();
    return Video().SetCtrlPanel(hwnd, barHeight, overlayHeight, overlayWidth);
}

int CServiceManager::AvSetDigitalStatus(N_HWND hwnd)
{
    SIM_ENTER();
    // This flips the current state, whereas AvSetDigitalZoom sets it and AvStopDigital turns it
    // off.
    return Video().ToggleDigital(hwnd);
}

int CServiceManager::AvGetDigitalStatus(N_HWND hwnd, int& on)
{
    SIM_ENTER();
    return Video().DigitalStatus(hwnd, on);
}

int CServiceManager::AvSetDigitalZoom(N_HWND hwnd, int on)
{
    SIM_ENTER();
    // Any non-zero value means on.
    return Video().SetDigital(hwnd, on != 0);
}

int CServiceManager::AvStopDigital(N_HWND hwnd)
{
    SIM_ENTER();
    return Video().SetDigital(hwnd, false);
}

int CServiceManager::AvSet3DPosition(N_HWND hwnd, int on)
{
    SIM_ENTER();
    return Video().Set3DPosition(hwnd, on != 0);
}

int CServiceManager::AvGetFishEyePtzFixMode(
    N_HWND hwnd, tagFisheyePlayerPtzMode& ptzMode, tagFisheyePlayerfFixMode& fixMode)
{
    SIM_ENTER();
    int ptz = 0;
    int fix = 0;
    // Locals are used so that the caller's modes are only written, through a cast, when the call
    // succeeds.
    const int result = Video().FisheyeModes(hwnd, ptz, fix);
    if (result == SVC_OK) {
        ptzMode = static_cast<tagFisheyePlayerPtzMode>(ptz);
        fixMode = static_cast<tagFisheyePlayerfFixMode>(fix);
    }
    return result;
}

int CServiceManager::AvSetFishEyePtzFixMode(
    N_HWND hwnd, tagFisheyePlayerPtzMode ptzMode, tagFisheyePlayerfFixMode fixMode)
{
    SIM_ENTER();
    return Video().SetFisheyeModes(hwnd, ptzMode, fixMode);
}

int CServiceManager::AvVideoGetStatistics(N_HWND hwnd, CStreamStatBean& stat)
{
    SIM_ENTER();
    return Video().Statistics(hwnd, stat);
}

int CServiceManager::AvVideoGetEncodeType(N_HWND hwnd, tagVideoEnc& enc)
{
    SIM_ENTER();
    return Video().EncodeType(hwnd, enc);
}

int CServiceManager::AvVideoGetPictureSize(N_HWND hwnd, int& width, int& height)
{
    SIM_ENTER();
    return Video().PictureSize(hwnd, width, height);
}

int CServiceManager::AvVideoResetLostPacketRate(N_HWND hwnd)
{
    SIM_ENTER();
    return Video().ResetPacketLoss(hwnd);
}

int CServiceManager::AvGetVideoData(N_HWND hwnd, CVideoData& data)
{
    SIM_ENTER();
    // A null window is refused; a window with no frame yet answers SVC_ERR_NOT_FOUND.
    if (!hwnd)
        return SVC_ERR_INVALID_ARG;
    sim::VideoFrame frame;
    if (!Video().Frames().Latest(hwnd, frame))
        return SVC_ERR_NOT_FOUND;
    // frameFlag 1 marks the data as filled, and the plane data is copied from the latest frame.
    data.frameFlag = 1;
    data.width = frame.width;
    data.height = frame.height;
    data.yData = frame.y;
    data.uData = frame.u;
    data.vData = frame.v;
    data.frameNo = frame.frameNo;
    return 0;
}

int CServiceManager::AvSnapshot(N_HWND hwnd, int manual, std::string& path)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnWindow(hwnd));
    return simAudit_.Finish(TakeSnapshot(hwnd, manual, path));
}

namespace {
int TakeSnapshot(N_HWND hwnd, int manual, std::string& path)
{
    CSnapshotParam settings;
    // The snapshot settings are read first; if that read fails, its code is returned and no
    // picture is taken.
    const int read = CServiceManager::GetInstance()->GetSysConfig(SYSCONFIG_SNAPSHOT, &settings);
    if (read != SVC_OK)
        return read;
    // Manual snapshots go to the temporary picture folder, and the others go to the configured
    // imgPath.
    const QString folder = manual ? CCommonUtil::GetPicTempDir() : QString::fromStdString(settings.imgPath);
    QString written;
    // format 0 gives bmp and any other value gives jpg; the fourth argument is true for automatic
    // snapshots.
    const int result = Video().Snapshot(hwnd, folder, settings.format == 0 ? "bmp" : "jpg", !manual, written);
    if (result == SVC_OK)
        path = QFile::encodeName(written).toStdString();
    return result;
}
} // namespace

int CServiceManager::AvStartSound(N_HWND hwnd)
{
    SIM_ENTER();
    return Video().StartSound(hwnd);
}

int CServiceManager::AvStopSound()
{
    SIM_ENTER();
    return Video().StopSound();
}

int CServiceManager::AvStartIntercom(N_HWND hwnd)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnWindow(hwnd));
    return simAudit_.Finish(Video().StartIntercomWnd(hwnd));
}

// This overload starts the intercom by channel, while the one above starts it by window.
int CServiceManager::AvStartIntercom(CHN_ID chnId)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId, sim::AuditChannelName(chnId)));
    return simAudit_.Finish(Video().StartIntercomChn(chnId));
}

int CServiceManager::AvStopIntercom()
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall());
    return simAudit_.Finish(Video().StopIntercom());
}

int CServiceManager::AvGetVoiceStatus(CVoiceStateInfo& info)
{
    SIM_ENTER();
    return Video().VoiceStatus(info);
}

int CServiceManager::QueryVoiceStatus(CVoiceOpenState& state)
{
    SIM_ENTER();
    return Video().VoiceRequest(state);
}

int CServiceManager::AvSpeakerOpen()
{
    SIM_ENTER();
    return Video().SetSpeaker(true);
}

int CServiceManager::AvSpeakerClose()
{
    SIM_ENTER();
    return Video().SetSpeaker(false);
}

int CServiceManager::AvMicOpen()
{
    SIM_ENTER();
    return Video().SetMic(true);
}

int CServiceManager::AvMicClose()
{
    SIM_ENTER();
    return Video().SetMic(false);
}

int CServiceManager::AvSetSpeakerVolume(int volume)
{
    SIM_ENTER();
    return Video().SetSpeakerVolume(volume);
}

int CServiceManager::AvSetMicVolume(int volume)
{
    SIM_ENTER();
    return Video().SetMicVolume(volume);
}

int CServiceManager::PtzGotoPreset(CHN_ID chnId, int preset)
{
    SIM_ENTER();
    SIM_AUDIT(sim::OpCall::OnResource(chnId, sim::AuditChannelName(chnId), std::to_string(preset)));
    return simAudit_.Finish(Video().GotoPreset(chnId, preset));
}

int CServiceManager::AvOnReportEvent(N_HWND hwnd, CEventBean* event)
{
    SIM_ENTER();
    return Video().ReportEvent(hwnd, event);
}

int CServiceManager::GroupQueryElement(std::list<CGroupBean>& groups, int type)
{
    (void)type; // both kinds list every group; the channels come along
    SIM_ENTER();
    return Site().CameraGroups(groups);
}

int CServiceManager::ViewQueryElement(std::list<CViewBean>& views, int type)
{
    (void)type;
    SIM_ENTER();
    return Site().Views(views);
}

int CServiceManager::PatrolQueryElement(std::list<CPatrolBean>& patrols, int type)
{
    (void)type;
    SIM_ENTER();
    // The type is ignored; every patrol is listed.
    return Site().Patrols(patrols);
}

int CServiceManager::PatrolGetElement(long long id, CPatrolBean& patrol)
{
    SIM_ENTER();
    return Site().Patrol(id, patrol);
}

