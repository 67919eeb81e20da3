// The live pages' playing-channel registry, shared by the four pages and
// handed to the video panes of screens 0, 2, 3 and 4 through their hooks.
#include "live/live_form.h"

#include <QPointer>

#include "video/playing_channel_registry.h"
#include "video/video_hooks.h"

PlayingChannelRegistry* LiveForm::PlayingRegistry()
{
    static QPointer<PlayingChannelRegistry> registry;
    return PlayingChannelRegistry::AppWide(registry);
}

void LiveForm::AddPlayingChn(CHN_ID chn, N_HWND hWnd)
{
    PlayingRegistry()->AddPlayingChn(chn, hWnd);
}

void LiveForm::RemovePlayingPane(N_HWND hWnd)
{
    PlayingRegistry()->RemovePlayingPane(hWnd);
}

namespace {
const bool kPlayingHooks = (PlayingChannelRegistry::Bind(videohooks::LivePlaying(), &LiveForm::PlayingRegistry), true);
} // namespace
