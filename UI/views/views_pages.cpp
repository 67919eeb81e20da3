// Registers the view and sequence resource pages with the main window.
#include <QCoreApplication>

#include "kit/page_registry.h"
#include "views/patrol_form.h"
#include "views/view_config_form.h"

namespace {

const PageRegistrar kView({TAB_PAGE_VIEW, 5,
    [] { return QCoreApplication::translate("ModuleBtn", "View"); },
    PageFactory<ViewConfigForm>()});

const PageRegistrar kSequence({TAB_PAGE_SEQUENCE, 9,
    [] { return QCoreApplication::translate("ModuleBtn", "Sequence Resource"); },
    PageFactory<PatrolForm>()});

} // namespace
