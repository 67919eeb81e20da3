#include "face/face_live_form.h"

#include <QPointer>

#include "video/playing_channel_registry.h"
#include "video/video_hooks.h"

PlayingChannelRegistry* FaceLiveForm::PlayingRegistry()
{
    static QPointer<PlayingChannelRegistry> registry;
    return PlayingChannelRegistry::AppWide(registry);
}

void FaceLiveForm::AddPlayingChn(CHN_ID chn, N_HWND hWnd)
{
    PlayingRegistry()->AddPlayingChn(chn, hWnd);
}

void FaceLiveForm::RemovePlayingPane(N_HWND hWnd)
{
    PlayingRegistry()->RemovePlayingPane(hWnd);
}

namespace {
const bool kPlayingHooks = (PlayingChannelRegistry::Bind(videohooks::FacePlaying(), &FaceLiveForm::PlayingRegistry), true);
} // namespace
