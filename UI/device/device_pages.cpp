// Registers the device management page with the main window.
#include <QCoreApplication>

#include "device/dev_manage_form.h"
#include "kit/page_registry.h"

namespace {

const PageRegistrar kDevice({TAB_PAGE_DEVICE, 12,
    [] { return QCoreApplication::translate("ModuleBtn", "Device Management"); },
    PageFactory<DevManageForm>()});

} // namespace
