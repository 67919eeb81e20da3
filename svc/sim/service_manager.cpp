// CServiceManager: life cycle, configuration import and event registration.
#include "service_manager.h"

#include <mutex>

#include <QFile>

#include "sim_camcfg.h"
#include "sim_cfg_archive.h"
#include "sim_core.h"
#include "sim_persist.h"

using sim::SimCore;

namespace {
std::mutex g_instanceMutex;
CServiceManager* g_instance = nullptr;

bool ValidGroup(int group)
{
    return group >= 0 && group < EVENT_GROUP_COUNT;
}
} // namespace

CServiceManager::CServiceManager() = default;
CServiceManager::~CServiceManager() = default;

CServiceManager* CServiceManager::GetInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance) {
        g_instance = new CServiceManager;
        SimCore::Instance();
    }
    return g_instance;
}

void CServiceManager::DelInstance()
{
    CServiceManager* instance = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        instance = g_instance;
        g_instance = nullptr;
    }
    SimCore::Destroy();
    sim::SimCamCfg::ForgetPictures(); // a new run knows nothing of the old one's pictures
    delete instance;
}

// A configuration imported through the client staged "site.json.import" in the
// data folder; it replaces the site before the service starts, or at the next
// login of a running service (sim::ApplyStagedImport).
int CServiceManager::TakeImportCfgEffect()
{
    SIM_ENTER();
    if (SimCore::Instance().IsStarted() && QFile::exists(sim::SimSite::FilePath() + QStringLiteral(".import"))) {
        ORVANE_LOG(4, "imported configuration not applied: the service is running");
        return SVC_ERR_BUSY;
    }
    return sim::ApplyStagedImport();
}

int CServiceManager::StartupService()
{
    SimCore& core = SimCore::Instance();
    if (!core.IsStarted())
        core.Faults().ApplySpec(qEnvironmentVariable("ORVANE_SIM_FAIL").toStdString());
    SIM_ENTER();
    return core.Startup();
}

int CServiceManager::CleanupService()
{
    SIM_ENTER();
    return SimCore::Instance().Cleanup();
}

int CServiceManager::AttachServiceEvent(IObserver<CEventBean>* observer, tagEventGroup group)
{
    SIM_ENTER();
    if (!observer || !ValidGroup(group))
        return SVC_ERR_INVALID_ARG;
    return SimCore::Instance().Events().Attach(group, observer);
}

// Never fails (an injected delay applies): an observer left attached after its
// owner is gone would be called through a dangling pointer.
int CServiceManager::DetachServiceEvent(IObserver<CEventBean>* observer, tagEventGroup group)
{
    SimCore& core = SimCore::Instance();
    core.Faults().Enter(__func__);
    if (!observer || !ValidGroup(group))
        return SVC_ERR_INVALID_ARG;
    return core.Events().Detach(group, observer);
}
