// Registers the e-map page with the main window.
#include <QCoreApplication>

#include "emap/map_form.h"
#include "kit/page_registry.h"

namespace {

const PageRegistrar kEmap({TAB_PAGE_EMAP, 3,
    [] { return QCoreApplication::translate("ModuleBtn", "E-map"); },
    PageFactory<MapForm>()});

} // namespace
