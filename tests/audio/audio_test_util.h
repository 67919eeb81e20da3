#pragma once
// Helpers of the audio tests: demo channels by name, logins, tree nodes,
// voice states handed to a form directly.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QtTest>

#include "kit/device_panel.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"

namespace audiotest {

using ::Svc;

inline CHN_ID Chn(const char* device, int number)
{
    const long long dev = simctl::DeviceIdByName(device);
    return dev > 0 ? CChannelBean::MakeId(dev, number) : 0;
}

// Demo audio channels.
inline CHN_ID DomeAudio() { return Chn("PTZ Dome Entrance", 2); }
inline CHN_ID DomeVideo() { return Chn("PTZ Dome Entrance", 1); }
inline CHN_ID LobbyAudio() { return Chn("NVR Lobby", 23); }
inline CHN_ID UnitAudio(int n) { return Chn("Audio Unit", n); }
inline CHN_ID MiniAudio() { return Chn("Audio Unit Mini", 1); }

inline void FreshSite()
{
    simctl::SetActivity(false);
    Svc()->StartupService();
    simctl::ResetSite();
    simctl::WaitEventsDelivered();
}

inline bool LoginAdmin()
{
    return Svc()->SessionLogin("admin", "Orvane#2026", 0) == 0;
}

inline bool LoginOperator()
{
    return Svc()->SessionLogin("operator", "Operator#2026", 0) == 0;
}

// The tree's index of a node; invalid when the tree does not show it.
inline QModelIndex NodeIndex(DevicePanel* panel, qint64 id, int nodeType)
{
    return panel->GetTreeModel()->FindIndexById(id, nodeType);
}

// Double-clicks a node as the operator would; false when it is not shown.
inline bool DoubleClickNode(DevicePanel* panel, qint64 id, int nodeType)
{
    TreeViewEx* view = panel->GetTreeView();
    const QModelIndex index = NodeIndex(panel, id, nodeType);
    if (!index.isValid())
        return false;
    view->expandAll();
    view->scrollTo(index);
    const QRect rect = view->visualRect(index);
    if (rect.isEmpty())
        return false;
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    return true;
}

// Drags the data onto the widget as a drop would arrive: the drop goes where
// the drag was let in. False when the widget refused the drag.
inline bool DropOn(QWidget* target, QMimeData& mime)
{
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return true;
}

// A state of a talk with a channel.
inline CVoiceStateInfo TalkState(CHN_ID chn)
{
    CVoiceStateInfo state;
    state.lTalkChnId = chn;
    state.lTalkOn = 1;
    state.nMicOn = 1;
    state.nSpeakerOn = 1;
    return state;
}

// A state of a broadcast with the channels, each with its result.
inline CVoiceStateInfo BroadcastState(const std::list<CBatchTaskResult>& entries)
{
    CVoiceStateInfo state;
    state.lBroadcastOn = 1;
    state.lstBroadcast = entries;
    state.nBroadcastMicOn = 1;
    return state;
}

} // namespace audiotest
