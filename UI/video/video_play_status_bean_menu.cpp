// The pane's context menu: which entries a pane offers for its state, in
// which order and with which check marks.
#include <QAction>
#include <QMenu>

#include "service_manager.h"
#include "video/action_manager.h"
#include "video/video_play_status_bean.h"
#include "video/video_play_types.h"

// Fills the menu with shared ActionManager actions, setting each action's check mark just before
// adding it. An idle pane gets a short menu, and an idle pane on a restricted screen gets no
// entries at all.
void VideoPlayStatusBean::BuildContextMenu(QMenu* menu, ActionManager* actions, bool isLive)
{
    const CPlayStatusBean& status = *m_pStatus;
    const int type = status.playType;
    if (type == VIDEO_PLAY_IDLE) {
        if (m_bRestricted)
            return;
        menu->addAction(actions->m_pCloseAll);
        menu->addSeparator();
        actions->m_pMaximize->setChecked(m_bMaximized);
        menu->addAction(actions->m_pMaximize);
        actions->m_pFullScreen->setChecked(m_bFullScreen);
        menu->addAction(actions->m_pFullScreen);
        menu->addSeparator();
        menu->addAction(actions->m_pClientConfig);
        // Playing local records is offered only on live pages.
        if (isLive)
            menu->addAction(actions->m_pPlayLocalRecord);
        return;
    }

    // On restricted screens the menu leaves out Close All, maximize, full screen, the clip
    // entries, camera info, client configuration and local-record playback.
    menu->addAction(actions->m_pClose);
    if (!m_bRestricted)
        menu->addAction(actions->m_pCloseAll);
    menu->addSeparator();
    if (!m_bSmartSearch) {
        // displayRatio 1 checks Scale and 0 checks Stretch; any other value leaves both unchecked.
        actions->m_pScale->setChecked(status.displayRatio == 1);
        actions->m_pStretch->setChecked(status.displayRatio == 0);
        menu->addAction(actions->m_pDisplayRatio);
    }
    if (!m_bRestricted) {
        actions->m_pMaximize->setChecked(m_bMaximized);
        menu->addAction(actions->m_pMaximize);
        actions->m_pFullScreen->setChecked(m_bFullScreen);
        menu->addAction(actions->m_pFullScreen);
    }
    if (m_flags.digitalZoomAllowed && !m_flags.fisheyeMode) {
        actions->m_pDigitalZoom->setChecked(status.digitalZoom != 0);
        menu->addAction(actions->m_pDigitalZoom);
    }
    // When instant playback is allowed on an unrestricted screen, the entry appears unchecked,
    // even while instant playback runs. Otherwise it appears checked, and only while a live page
    // plays a time-based record.
    if (m_flags.instantPlaybackAllowed && !m_bRestricted) {
        actions->m_pInstantPlayback->setChecked(false);
        menu->addAction(actions->m_pInstantPlayback);
    } else if (type == VIDEO_PLAY_RECORD_BY_TIME && isLive) {
        actions->m_pInstantPlayback->setChecked(true);
        menu->addAction(actions->m_pInstantPlayback);
    }
    if (m_flags.intercomCapable) {
        actions->m_pIntercom->setChecked(status.intercom != 0);
        menu->addAction(actions->m_pIntercom);
    }
    menu->addSeparator();
    // Stream choice is offered only for live video.
    if (type == VIDEO_PLAY_LIVE)
        AddStreamMenu(menu, actions);
    if (m_flags.snapshotAllowed) {
        menu->addAction(actions->m_pSnapshot);
        menu->addAction(actions->m_pContinuousSnap);
        // Snapshot All also needs snapAllAllowed, which ApplyCapability sets on unrestricted
        // screens.
        if (m_flags.snapAllAllowed)
            menu->addAction(actions->m_pSnapshotAll);
    }
    if (m_flags.localRecordAllowed) {
        actions->m_pLocalRecord->setChecked(status.localRecording != 0);
        menu->addAction(actions->m_pLocalRecord);
    }
    if (m_flags.centralRecordAllowed) {
        actions->m_pCentralRecord->setChecked(status.centralRecording != 0);
        menu->addAction(actions->m_pCentralRecord);
    }
    if (isLive) {
        // Manual alarm needs live video on a live page; alarm output and PTZ need the live page
        // and their own flags.
        if (type == VIDEO_PLAY_LIVE)
            menu->addAction(actions->m_pManualAlarm);
        if (m_flags.alarmOutAllowed)
            menu->addAction(actions->m_pAlarmOut);
        if (m_flags.ptzAllowed)
            menu->addAction(actions->m_pPtzControl);
    }
    if (m_flags.videoSettingsAllowed)
        menu->addAction(actions->m_pVideoSettings);
    // On restricted screens, fisheye control is kept only for time-based records.
    if (m_flags.fisheye && (!m_bRestricted || type == VIDEO_PLAY_RECORD_BY_TIME))
        menu->addAction(actions->m_pFisheyeControl);
    if (m_flags.clipAllowed && !m_bRestricted) {
        // A single clip entry, chosen by m_bClipping: the stop entry while clipping, the start
        // entry otherwise.
        menu->addAction(m_bClipping ? actions->m_pStopClip : actions->m_pStartClip);
        if (!m_bSmartSearch)
            menu->addAction(actions->m_pDownload);
    }
    menu->addSeparator();
    if (!m_bRestricted) {
        if (type != VIDEO_PLAY_LOCAL_FILE)
            menu->addAction(actions->m_pCameraInfo);
        menu->addAction(actions->m_pClientConfig);
    }
    if (isLive && !m_bRestricted)
        menu->addAction(actions->m_pPlayLocalRecord);
}

// Unchecks all four stream actions, then checks exactly one of them.
void VideoPlayStatusBean::AddStreamMenu(QMenu* menu, ActionManager* actions)
{
    const CPlayStatusBean& status = *m_pStatus;
    for (QAction* action : {actions->m_pStreamAuto, actions->m_pStreamMain, actions->m_pStreamSub, actions->m_pStreamThird})
        action->setChecked(false);
    QAction* checked = actions->m_pStreamAuto;
    // A nonzero autoStream keeps Auto checked. With autoStream 0, the stream type picks Main, Sub
    // or Third, and an unrecognised type falls back to Auto.
    if (status.autoStream == 0) {
        if (status.streamType == STREAM_TYPE_THIRD)
            checked = actions->m_pStreamThird;
        else if (status.streamType == STREAM_TYPE_SUB)
            checked = actions->m_pStreamSub;
        else if (status.streamType == STREAM_TYPE_MAIN)
            checked = actions->m_pStreamMain;
    }
    checked->setChecked(true);
    menu->addAction(actions->m_pStreamType);

    // The sub-menu belongs to this context menu and goes with it.
    auto* streams = new QMenu(menu);
    streams->addAction(actions->m_pStreamAuto);
    CChannelBean channel;
    const int rc = CServiceManager::GetInstance()->GetChnInfo(status.chnId, channel);
    // Entries follow the channel's stream count: a count of 2 gives Auto, Main and Sub, and 3 or
    // more adds Third. If the channel cannot be read, only Auto is offered.
    if (rc == SVC_OK) {
        if (channel.streamCount >= 1)
            streams->addAction(actions->m_pStreamMain);
        if (channel.streamCount >= 2)
            streams->addAction(actions->m_pStreamSub);
        if (channel.streamCount >= 3)
            streams->addAction(actions->m_pStreamThird);
    } else {
        ORVANE_LOG(4, "GetChnInfo(%lld) failed: %d; only the automatic stream offered", status.chnId, rc);
    }
    // Replaces whatever sub-menu an earlier call set on the shared stream-type action.
    actions->m_pStreamType->setMenu(streams);
}
