// Registers the audio page with the main window.
#include <QCoreApplication>

#include "audio/audio_form.h"
#include "kit/page_registry.h"

namespace {

const PageRegistrar kAudio({TAB_PAGE_AUDIO, 10,
    [] { return QCoreApplication::translate("ModuleBtn", "Audio"); },
    PageFactory<AudioForm>()});

} // namespace
