#include "vehicle/vehicle_live_form.h"

#include <QCoreApplication>
#include <QPointer>

#include "video/playing_channel_registry.h"
#include "video/video_hooks.h"

PlayingChannelRegistry* VehicleLiveForm::PlayingRegistry()
{
    static QPointer<PlayingChannelRegistry> registry;
    if (!registry)
        registry = new PlayingChannelRegistry(QCoreApplication::instance());
    return registry;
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

const bool kPlayingHooks = [] {
    videohooks::VehiclePlaying().add.Set(&VehicleLiveForm::AddPlayingChn);
    videohooks::VehiclePlaying().remove.Set(&VehicleLiveForm::RemovePlayingPane);
    return true;
}();

} // namespace
