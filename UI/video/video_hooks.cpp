/*
 * Defines the hook accessors. Each one returns a function-local static that is built on its first
 * call and carries the name that gets logged when the hook is called while unset.
 * PlayingRegistryOfScreen maps a screen id to one of four page registries.
 */
#include "video/video_hooks.h"

#include "service_manager.h"

namespace videohooks {

void LogUnset(const char* name)
{
    // Reached from VideoHook::operator() when no function is set; the call then returns a default
    // value.
    ORVANE_LOG(4, "No folder set the video hook %s", name);
}

} // namespace videohooks

namespace videohooks {

PlayingRegistryHooks& LivePlaying()
{
    // The two names only label the add and remove hooks in the unset-call log.
    static PlayingRegistryHooks hooks("LiveForm::AddPlayingChn", "LiveForm::RemovePlayingPane");
    return hooks;
}

PlayingRegistryHooks& PassengerPlaying()
{
    static PlayingRegistryHooks hooks("PassengerReal::AddPlayingChn", "PassengerReal::RemovePlayingPane");
    return hooks;
}

PlayingRegistryHooks& FacePlaying()
{
    static PlayingRegistryHooks hooks("FaceLiveForm::AddPlayingChn", "FaceLiveForm::RemovePlayingPane");
    return hooks;
}

PlayingRegistryHooks& VehiclePlaying()
{
    static PlayingRegistryHooks hooks("VehicleLiveForm::AddPlayingChn", "VehicleLiveForm::RemovePlayingPane");
    return hooks;
}

// Screens 0, 2, 3 and 4 share the live registry, and screens 7, 9 and 11 each have their own. Any
// other id gives null, so callers must check the result.
PlayingRegistryHooks* PlayingRegistryOfScreen(int screenId)
{
    switch (screenId) {
    case 0:
    case 2:
    case 3:
    case 4:
        return &LivePlaying();
    case 7:
        return &PassengerPlaying();
    case 9:
        return &FacePlaying();
    case 11:
        return &VehiclePlaying();
    default:
        return nullptr;
    }
}

VideoHook<WallSelection(QWidget*)>& SelectWallWindow()
{
    // The hook returns a default WallSelection, with accepted false, when it is unset.
    static VideoHook<WallSelection(QWidget*)> hook("WallSelectDlg");
    return hook;
}

// Function-local objects: the folders set them from static initialisers,
// which may run before this file's own.
VideoHook<PtzPanelBase*()>& CreatePtzPanel()
{
    static VideoHook<PtzPanelBase*()> hook("CreatePtzPanel");
    return hook;
}

VideoHook<void(QWidget* parent)>& RunSysConfigDlg()
{
    static VideoHook<void(QWidget* parent)> hook("RunSysConfigDlg");
    return hook;
}

} // namespace videohooks

namespace videohooks {

VideoHook<QString(int)>& StreamName()
{
    static VideoHook<QString(int)> hook("PatrolList::GetStreamName");
    return hook;
}

VideoHook<void(CHN_ID, N_TIME_T, N_TIME_T, int, int, QWidget*)>& RunRecordCut()
{
    static VideoHook<void(CHN_ID, N_TIME_T, N_TIME_T, int, int, QWidget*)> hook("RecordCut");
    return hook;
}

} // namespace videohooks

namespace videohooks {

VideoHook<void(CHN_ID, QWidget*)>& RunAlarmOutCtrlDlg()
{
    static VideoHook<void(CHN_ID, QWidget*)> hook("AlarmOutCtrlDlg");
    return hook;
}

} // namespace videohooks
