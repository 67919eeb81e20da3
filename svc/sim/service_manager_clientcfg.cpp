// CServiceManager: GPU drawing and the whole configuration as an archive
// (sim_cfg_archive.h). An import is only staged; TakeImportCfgEffect puts it
// in place at the next start.
#include "service_manager.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#include "sim_cfg_archive.h"
#include "sim_clientcfg.h"
#include "sim_core.h"
#include "sim_oprules.h"
#include "sim_persist.h"

using sim::SimCore;

namespace {

// What export and import ask first: a path, and the configuration right.
int ArchiveRefusal(const std::string& path)
{
    if (path.empty())
        return SVC_ERR_INVALID_ARG;
    return sim::MayConfigure() ? SVC_OK : SVC_ERR_NO_PERMISSION;
}

// The imported accounts less any Super Administrator, and the site's own
// Super Administrators as they are (passwords too); an imported account
// named like one of them gives way.
void KeepSuperAdmins(sim::SiteData& imported)
{
    const std::vector<sim::SimUser> current = SimCore::Instance().Site().Users();
    std::vector<sim::SimUser> kept;
    for (const sim::SimUser& user : current) {
        if (user.level == USER_LEVEL_SUPER_ADMIN)
            kept.push_back(user);
    }
    auto& users = imported.users;
    users.erase(std::remove_if(users.begin(), users.end(),
                    [&](const sim::SimUser& user) {
                        return user.level == USER_LEVEL_SUPER_ADMIN
                            || std::any_of(kept.begin(), kept.end(), [&](const sim::SimUser& k) {
                                   return k.id == user.id || k.name == user.name;
                               });
                    }),
        users.end());
    users.insert(users.begin(), kept.begin(), kept.end());
}

} // namespace

int CServiceManager::SetGpuMode(int mode, tagGpuAbleState& state)
{
    SIM_ENTER();
    if (mode != 0 && mode != 1)
        return SVC_ERR_INVALID_ARG;
    state = mode == 1 ? sim::GpuAbility() : tagGpuAbleState();
    return 0;
}

int CServiceManager::ExportSysConfig(const std::string& path)
{
    SIM_ENTER();
    const QString target = QString::fromStdString(path);
    SIM_AUDIT(sim::OpCall::Params(QFileInfo(target).fileName().toStdString()));
    if (const int rc = ArchiveRefusal(path))
        return simAudit_.Finish(rc);
    const int rc = sim::WriteConfigArchive(target, SimCore::Instance().Site().ToJson());
    if (rc == SVC_OK)
        ORVANE_LOG(2, "configuration exported to %s", qUtf8Printable(target));
    return simAudit_.Finish(rc);
}

int CServiceManager::ImportSysConfig(const std::string& path)
{
    SIM_ENTER();
    const QString source = QString::fromStdString(path);
    SIM_AUDIT(sim::OpCall::Params(QFileInfo(source).fileName().toStdString()));
    if (const int rc = ArchiveRefusal(path))
        return simAudit_.Finish(rc);
    QByteArray site;
    QString why;
    sim::SiteData data;
    if (!sim::ReadConfigArchive(source, site, &why) || !sim::SiteFromJson(site, data, &why)) {
        ORVANE_LOG(4, "configuration %s not imported: %s", qUtf8Printable(source), qUtf8Printable(why));
        return simAudit_.Finish(SVC_ERR_CONFIG_INVALID);
    }
    sim::SimUser caller;
    if (simAudit_.Caller(caller) && caller.level != USER_LEVEL_SUPER_ADMIN) {
        // Only a Super Administrator replaces Super Administrators.
        KeepSuperAdmins(data);
        site = sim::SiteToJson(data);
    }
    const QString staged = sim::SimSite::FilePath() + QStringLiteral(".import");
    QSaveFile file(staged);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(site) != site.size() || !file.commit()) {
        ORVANE_LOG(4, "configuration %s not imported: cannot write %s: %s", qUtf8Printable(source),
            qUtf8Printable(staged), qUtf8Printable(file.errorString()));
        return simAudit_.Finish(SVC_ERR_FILE_WRITE);
    }
    ORVANE_LOG(2, "configuration %s imported; it applies at the next start", qUtf8Printable(source));
    return simAudit_.Finish(SVC_OK);
}
