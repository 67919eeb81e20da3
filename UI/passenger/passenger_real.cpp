#include "passenger/passenger_real.h"

#include <QPointer>

#include "video/playing_channel_registry.h"
#include "video/video_hooks.h"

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

namespace {
const bool kPlayingHooks = (PlayingChannelRegistry::Bind(videohooks::PassengerPlaying(), &PassengerReal::PlayingRegistry), true);
} // namespace
