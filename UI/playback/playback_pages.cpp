// Registers the playback page (video screen 1) with the main window.
#include <QCoreApplication>

#include "kit/page_registry.h"
#include "playback/play_back_form.h"

namespace {

const PageRegistrar kPlayback({TAB_PAGE_PLAYBACK, 2,
    [] { return QCoreApplication::translate("ModuleBtn", "Playback"); },
    PageFactory<PlayBackForm>(1)});

} // namespace
