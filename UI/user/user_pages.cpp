// Registers the user management and operation log pages with the main window.
#include <QCoreApplication>

#include "kit/page_registry.h"
#include "user/log_form.h"
#include "user/user_form.h"

namespace {

const PageRegistrar kUser({TAB_PAGE_USER, 13,
    [] { return QCoreApplication::translate("ModuleBtn", "User Management"); },
    PageFactory<UserForm>()});

const PageRegistrar kLog({TAB_PAGE_LOG, 15,
    [] { return QCoreApplication::translate("ModuleBtn", "Operation Log"); },
    PageFactory<LogForm>()});

} // namespace
