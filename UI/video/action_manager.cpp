/*
 * Builds the video window's menu actions once and owns them. Each action is parented to the
 * manager, and some are checkable so they keep an on or off state. The four stream actions form
 * one exclusive group and Scale and Stretch another, so checking one unchecks the rest of its
 * group. Scale and Stretch also appear in a submenu hung on Display Ratio.
 */
#include "video/action_manager.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

ActionManager::ActionManager(QObject* parent)
    : QObject(parent)
{
    m_pScale = Make(tr("Scale"), true);
    m_pStretch = Make(tr("Stretch"), true);
    m_pDisplayRatio = Make(tr("Display Ratio"), false);
    m_pMaximize = Make(tr("Maximize"), true);
    m_pFullScreen = Make(tr("Full Screen"), true);
    m_pSnapshot = Make(tr("Snapshot"), false);
    m_pContinuousSnap = Make(tr("Continuous Snapshot"), false);
    m_pSnapshotAll = Make(tr("Snapshot All"), false);
    m_pLocalRecord = Make(tr("Local Recording"), true);
    m_pCentralRecord = Make(tr("Central Recording"), true);
    m_pPtzControl = Make(tr("PTZ Control"), false);
    m_pFisheyeControl = Make(tr("Fisheye Control"), false);
    m_pDigitalZoom = Make(tr("Digital Zoom"), true);
    m_pClientConfig = Make(tr("Client Configuration"), false);
    m_pClose = Make(tr("Close"), false);
    m_pCloseAll = Make(tr("Close All"), false);
    m_pStartClip = Make(tr("Start Clipping"), false);
    m_pStopClip = Make(tr("Stop Clipping"), false);
    m_pDownload = Make(tr("Download"), false);
    m_pCameraInfo = Make(tr("Camera Info"), false);
    m_pPlayToWall = Make(tr("Play To Video Wall"), false);
    m_pInstantPlayback = Make(tr("Instant Playback"), true);
    m_pIntercom = Make(tr("Two-way Audio"), true);
    m_pAlarmOut = Make(tr("Alarm Output Control"), false);
    m_pStreamType = Make(tr("Stream Type"), false);
    m_pStreamAuto = Make(tr("Auto"), true);
    m_pStreamMain = Make(tr("Main"), true);
    m_pStreamSub = Make(tr("Sub"), true);
    m_pStreamThird = Make(tr("Third"), true);
    m_pVideoSettings = Make(tr("Video Settings"), false);
    m_pVcaRule = Make(tr("VCA Rule"), true);
    m_pPlayLocalRecord = Make(tr("Play Local Recording"), false);
    m_pManualAlarm = Make(tr("Manual Alarm"), false);
    m_pWindowInfo = Make(tr("Window Info"), false);

    // Exclusive, so exactly one stream choice can be checked at a time.
    m_pStreamGroup = new QActionGroup(this);
    m_pStreamGroup->setExclusive(true);
    for (QAction* action : {m_pStreamAuto, m_pStreamMain, m_pStreamSub, m_pStreamThird})
        m_pStreamGroup->addAction(action);
    m_pRatioGroup = new QActionGroup(this);
    m_pRatioGroup->setExclusive(true);
    m_pRatioGroup->addAction(m_pScale);
    m_pRatioGroup->addAction(m_pStretch);

    // QMenu only accepts a widget parent, and the manager is a plain QObject, so the menu is
    // created without one and owned by hand.
    m_pRatioMenu = new QMenu();
    m_pRatioMenu->addAction(m_pScale);
    m_pRatioMenu->addAction(m_pStretch);
    m_pDisplayRatio->setMenu(m_pRatioMenu);
}

ActionManager::~ActionManager()
{
    // The sub-menu has no parent; the actions and groups go with the manager.
    delete m_pRatioMenu;
}

// Parented to the manager, so Qt deletes it along with the manager. checkable decides whether
// triggering the action toggles its state.
QAction* ActionManager::Make(const QString& text, bool checkable)
{
    auto* action = new QAction(text, this);
    action->setCheckable(checkable);
    return action;
}

#include "moc_action_manager.cpp"
