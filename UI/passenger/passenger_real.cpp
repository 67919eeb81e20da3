#include "passenger/passenger_real.h"

#include <QCoreApplication>
#include <QPointer>

#include "video/playing_channel_registry.h"
#include "video/video_hooks.h"

PlayingChannelRegistry* PassengerReal::PlayingRegistry()
{
    static QPointer<PlayingChannelRegistry> registry;
    if (!registry)
        registry = new PlayingChannelRegistry(QCoreApplication::instance());
    return registry;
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

const bool kPlayingHooks = [] {
    videohooks::PassengerPlaying().add.Set(&PassengerReal::AddPlayingChn);
    videohooks::PassengerPlaying().remove.Set(&PassengerReal::RemovePlayingPane);
    return true;
}();

} // namespace
