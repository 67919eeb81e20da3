// The live pages' playing-channel registry, shared by the four pages and
// handed to the video panes of screens 0, 2, 3 and 4 through their hooks.
#include <QCoreApplication>
#include <QPointer>

#include "live/live_form.h"
#include "video/playing_channel_registry.h"
#include "video/video_hooks.h"

PlayingChannelRegistry* LiveForm::PlayingRegistry()
{
    static QPointer<PlayingChannelRegistry> registry;
    if (!registry)
        registry = new PlayingChannelRegistry(QCoreApplication::instance());
    return registry;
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

const bool kPlayingHooks = [] {
    videohooks::LivePlaying().add.Set(&LiveForm::AddPlayingChn);
    videohooks::LivePlaying().remove.Set(&LiveForm::RemovePlayingPane);
    return true;
}();

} // namespace
