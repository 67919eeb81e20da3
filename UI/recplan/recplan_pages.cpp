// Registers the recording schedule page with the main window.
#include <QCoreApplication>

#include "kit/page_registry.h"
#include "recplan/rec_plan_form.h"

namespace {

const PageRegistrar kRecplan({TAB_PAGE_RECPLAN, 14,
    [] { return QCoreApplication::translate("ModuleBtn", "Recording Schedule"); },
    PageFactory<RecPlanForm>()});

} // namespace
