// Registers the access control page under its key: no menu opens it.
#include <QCoreApplication>

#include "access/accessctrl_form.h"
#include "kit/page_registry.h"

namespace {

PageInfo AccessPage()
{
    PageInfo info;
    info.key = kAccessCtrlPageKey;
    info.title = [] { return QCoreApplication::translate("AccessCtrlForm", "Access Control"); };
    info.create = PageFactory<AccessCtrlForm>();
    return info;
}

const PageRegistrar kAccess(AccessPage());

} // namespace
