// Registers the audio page with the main window, and the broadcast page,
// which no menu opens, under its key.
#include <QCoreApplication>

#include "audio/audio_form.h"
#include "kit/page_registry.h"

namespace {

const PageRegistrar kAudio({TAB_PAGE_AUDIO, 10,
    [] { return QCoreApplication::translate("ModuleBtn", "Audio"); },
    PageFactory<AudioForm>()});

PageInfo BroadcastPage()
{
    PageInfo info;
    info.key = kBroadcastPageKey;
    info.title = [] { return QCoreApplication::translate("AudioForm", "Voice Broadcast"); };
    info.create = PageFactory<AudioForm>(AudioPageMode::Broadcast);
    return info;
}

const PageRegistrar kBroadcast(BroadcastPage());

} // namespace
