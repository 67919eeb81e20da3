// CServiceManager: a camera channel's image values and stream encoding.
#include "service_manager.h"

#include "sim_camcfg.h"
#include "sim_core.h"

using sim::SimCore;

namespace {

sim::SimCamCfg CamCfg()
{
    return sim::SimCamCfg(SimCore::Instance().Site());
}

} // namespace

// A failure steered for this one channel comes before the call's own work.
#define CAMCFG_ENTER(chnId)                                                                                  \
    do {                                                                                                     \
        SIM_ENTER();                                                                                         \
        if (const int camcfgFault_ = sim::SimCamCfg::InjectedFailure(__func__, (chnId)))                     \
            return camcfgFault_;                                                                             \
    } while (0)

int CServiceManager::DevGetImageInfo(CHN_ID chnId, CImageBean& image)
{
    CAMCFG_ENTER(chnId);
    return CamCfg().GetImage(chnId, image);
}

int CServiceManager::DevSetImageInfo(CHN_ID chnId, CImageBean& image)
{
    CAMCFG_ENTER(chnId);
    return CamCfg().SetImage(chnId, image);
}

int CServiceManager::DecGetEncodeCapability(CHN_ID chnId, tagVideoCapabilityInfo& capability)
{
    CAMCFG_ENTER(chnId);
    return CamCfg().GetCapability(chnId, capability);
}

int CServiceManager::DevGetEncodeInfo(CHN_ID chnId, tagVideoStreamInfoList& streams)
{
    CAMCFG_ENTER(chnId);
    return CamCfg().GetStreams(chnId, streams);
}

int CServiceManager::DevSetEncodeInfo(CHN_ID chnId, tagVideoStreamInfoList& streams)
{
    CAMCFG_ENTER(chnId);
    return CamCfg().SetStreams(chnId, streams);
}
