// CServiceManager: one saved view by its id.
#include "service_manager.h"

#include "sim_core.h"

// Finds one saved view by listing every view from the site and copying the first one whose id
// matches; a failed listing returns its own code, and no match gives SVC_ERR_NOT_FOUND.
int CServiceManager::ViewGetElement(long long id, CViewBean& view)
{
    SIM_ENTER();
    std::list<CViewBean> views;
    const int rc = sim::SimCore::Instance().Site().Views(views);
    if (rc != SVC_OK)
        return rc;
    for (const CViewBean& candidate : views) {
        if (candidate.id == id) {
            view = candidate;
            return SVC_OK;
        }
    }
    return SVC_ERR_NOT_FOUND;
}
