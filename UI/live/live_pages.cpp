// Registers the four live pages with the main window; pages 1 to 4 show
// the screens 0, 2, 3 and 4.
#include <QCoreApplication>

#include "kit/page_registry.h"
#include "live/live_form.h"

namespace {

const PageRegistrar kLive1({TAB_PAGE_LIVE1, 1,
    [] { return QCoreApplication::translate("ModuleBtn", "Live View(%1)").arg(1); },
    PageFactory<LiveForm>(0)});

const PageRegistrar kLive2({TAB_PAGE_LIVE2, 1,
    [] { return QCoreApplication::translate("ModuleBtn", "Live View(%1)").arg(2); },
    PageFactory<LiveForm>(2)});

const PageRegistrar kLive3({TAB_PAGE_LIVE3, 1,
    [] { return QCoreApplication::translate("ModuleBtn", "Live View(%1)").arg(3); },
    PageFactory<LiveForm>(3)});

const PageRegistrar kLive4({TAB_PAGE_LIVE4, 1,
    [] { return QCoreApplication::translate("ModuleBtn", "Live View(%1)").arg(4); },
    PageFactory<LiveForm>(4)});

} // namespace
