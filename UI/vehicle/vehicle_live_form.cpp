#include "vehicle/vehicle_live_form.h"

#include <QPointer>

#include "video/playing_channel_registry.h"
#include "video/video_hooks.h"

PlayingChannelRegistry* VehicleLiveForm::PlayingRegistry()
{
    static QPointer<PlayingChannelRegistry> registry;
    return PlayingChannelRegistry::AppWide(registry);
}

void VehicleLiveForm::AddPlayingChn(CHN_ID chn, N_HWND hWnd)
{
    PlayingRegistry()->AddPlayingChn(chn, hWnd);
}

void VehicleLiveForm::RemovePlayingPane(N_HWND hWnd)
{
    PlayingRegistry()->RemovePlayingPane(hWnd);
}

namespace {
const bool kPlayingHooks = (PlayingChannelRegistry::Bind(videohooks::VehiclePlaying(), &VehicleLiveForm::PlayingRegistry), true);
} // namespace
