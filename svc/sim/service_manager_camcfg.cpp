// CServiceManager: a camera channel's image values, stream encoding and on-screen display.
#include "service_manager.h"

#include "sim_camcfg.h"
#include "sim_core.h"
#include "sim_oprules.h"
#include "sim_osd_areas.h"
#include "svc_codes.h"

using sim::SimCore;

namespace {

// A fresh SimCamCfg over the site is returned by value on each call.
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
    // The steered failure is checked before any work. In the setters it also comes before
    // SIM_AUDIT, so a steered failure leaves no audit record.
    CAMCFG_ENTER(chnId);
    return CamCfg().GetImage(chnId, image);
}

int CServiceManager::DevSetImageInfo(CHN_ID chnId, CImageBean& image)
{
    CAMCFG_ENTER(chnId);
    // The image change is audited against the channel as its resource.
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    return simAudit_.Finish(CamCfg().SetImage(chnId, image));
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
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    // The stream settings are audited against the channel, and SetStreams' result is passed
    // through Finish.
    return simAudit_.Finish(CamCfg().SetStreams(chnId, streams));
}

int CServiceManager::DecGetOsdCapability(CHN_ID chnId, tagOsdCapabilities& capability)
{
    CAMCFG_ENTER(chnId);
    return CamCfg().GetOsdCapability(chnId, capability);
}

int CServiceManager::DevGetOsdContentInfo(CHN_ID chnId, tagOsdContent& contents)
{
    CAMCFG_ENTER(chnId);
    return CamCfg().GetOsdContent(chnId, contents);
}

int CServiceManager::DevSetOsdContentInfo(CHN_ID chnId, tagOsdContent& contents)
{
    CAMCFG_ENTER(chnId);
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    // The on-screen display content is audited against the channel, like the other setters.
    return simAudit_.Finish(CamCfg().SetOsdContent(chnId, contents));
}

int CServiceManager::DevGetOsdContentStyleInfo(CHN_ID chnId, tagOsdContentStyle& style)
{
    CAMCFG_ENTER(chnId);
    return CamCfg().GetOsdStyle(chnId, style);
}

int CServiceManager::DevSetOsdContentStyleInfo(CHN_ID chnId, tagOsdContentStyle& style)
{
    CAMCFG_ENTER(chnId);
    SIM_AUDIT(sim::OpCall::OnResource(chnId));
    return simAudit_.Finish(CamCfg().SetOsdStyle(chnId, style));
}

int CServiceManager::AvSetOSDAreaRect(N_HWND hwnd, COSDArea (*areas)[OSD_PREVIEW_AREAS])
{
    // No channel is involved here, so there is no steered failure and no audit, unlike the channel
    // calls above.
    SIM_ENTER();
    // A null window handle is refused. areas is handed to SetPreviewAreas as given.
    if (!hwnd)
        return SVC_ERR_INVALID_ARG;
    sim::SetPreviewAreas(hwnd, areas);
    return SVC_OK;
}
