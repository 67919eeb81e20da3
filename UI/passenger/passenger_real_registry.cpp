// The realtime tab's playing-channel registry: process-wide, written by the
// panes of screen 7 through their hooks, read by the tab's channel tree.
#include "passenger/passenger_real.h"

#include <QPointer>

#include "passenger/passenger_real_chn_panel.h"
#include "video/playing_channel_registry.h"
#include "video/video_hooks.h"

namespace {
// The tree of the last tab built. A guarded pointer: a tab may go first
// (teardown, a second tab), and a late pane refresh must not reach it.
QPointer<PassengerRealChnPanel>& RegisteredPanelHolder()
{
    static QPointer<PassengerRealChnPanel> panel;
    return panel;
}
} // namespace

PlayingChannelRegistry* PassengerReal::PlayingRegistry()
{
    static QPointer<PlayingChannelRegistry> registry;
    return PlayingChannelRegistry::AppWide(registry);
}

void PassengerReal::AddPlayingChn(CHN_ID chn, N_HWND hWnd)
{
    PlayingRegistry()->AddPlayingChn(chn, hWnd);
}

void PassengerReal::RemovePlayingPane(N_HWND hWnd)
{
    PlayingRegistry()->RemovePlayingPane(hWnd);
}

bool PassengerReal::IsPlayingChn(CHN_ID chn)
{
    return PlayingRegistry()->IsPlaying(chn);
}

PassengerRealChnPanel* PassengerReal::RegisteredPanel()
{
    return RegisteredPanelHolder();
}

void PassengerReal::RegisterPanel(PassengerRealChnPanel* panel)
{
    QPointer<PassengerRealChnPanel>& holder = RegisteredPanelHolder();
    if (holder)
        QObject::disconnect(PlayingRegistry(), nullptr, holder, nullptr);
    holder = panel;
    // The connection goes with the tree.
    QObject::connect(PlayingRegistry(), &PlayingChannelRegistry::refresh_playing, panel,
        &PassengerRealChnPanel::RefreshMarks);
}

namespace {
const bool kPlayingHooks = (PlayingChannelRegistry::Bind(videohooks::PassengerPlaying(), &PassengerReal::PlayingRegistry), true);
} // namespace
