#include "face/face_live_form.h"

#include <QCoreApplication>
#include <QPointer>

#include "video/playing_channel_registry.h"
#include "video/video_hooks.h"

PlayingChannelRegistry* FaceLiveForm::PlayingRegistry()
{
    static QPointer<PlayingChannelRegistry> registry;
    if (!registry)
        registry = new PlayingChannelRegistry(QCoreApplication::instance());
    return registry;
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

const bool kPlayingHooks = [] {
    videohooks::FacePlaying().add.Set(&FaceLiveForm::AddPlayingChn);
    videohooks::FacePlaying().remove.Set(&FaceLiveForm::RemovePlayingPane);
    return true;
}();

} // namespace
