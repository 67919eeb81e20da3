// simctl: e-maps.
#include "sim_control.h"

#include <QFile>

#include "service_manager.h"
#include "sim_core.h"
#include "sim_emap.h"

using sim::SimCore;

namespace simctl {
namespace {
// Touches the service manager before returning the core singleton.
SimCore& Core()
{
    CServiceManager::GetInstance();
    return SimCore::Instance();
}
} // namespace

// Collects picture paths inside the site update and deletes the files only after UpdateData
// returns, so no file removal runs inside the update. Failed removals are ignored. The e-map state
// is reset afterwards, and rc comes from the update alone.
int ClearEmaps()
{
    std::vector<QString> files;
    const int rc = Core().Site().UpdateData([&](sim::SiteData& site) {
        for (const auto& item : site.emap.pictures)
            files.push_back(sim::EmapPicturePath(item.second.fileName));
        site.emap.elements.clear();
        site.emap.pictures.clear();
        return SVC_OK;
    });
    for (const QString& file : files)
        QFile::remove(file);
    Core().Emap().Reset();
    return rc;
}

int SetEmapNextIds(long long elementId, long long pictureId)
{
    // Rejects zero or negative ids before any site data is changed.
    if (elementId <= 0 || pictureId <= 0)
        return SVC_ERR_INVALID_ARG;
    return Core().Site().UpdateData([&](sim::SiteData& site) {
        site.emap.nextId = elementId;
        site.emap.nextPicId = pictureId;
        return SVC_OK;
    });
}

// Resets each point's id to -1 before EmapAdd and then writes back whatever EmapAdd put in `id`.
// The return value counts only SVC_OK adds; the update's own result is not used.
int AddEmapElements(std::vector<CEmapPointBean>& points)
{
    int added = 0;
    Core().Site().UpdateData([&](sim::SiteData& site) {
        std::set<sim::EmapChange> changes;
        for (CEmapPointBean& p : points) {
            long long id = -1;
            p.id = -1;
            if (sim::EmapAdd(site, p, changes, &id) == SVC_OK)
                ++added;
            p.id = id;
        }
        return SVC_OK;
    });
    return added;
}

} // namespace simctl
