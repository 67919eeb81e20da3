// Registers the people counting page with the main window.
#include <QCoreApplication>

#include "kit/page_registry.h"
#include "passenger/passenger_form.h"

namespace {

const PageRegistrar kPassenger({TAB_PAGE_PASSENGER, 11,
    [] { return QCoreApplication::translate("ModuleBtn", "People Counting"); },
    PageFactory<PassengerForm>()});

} // namespace
