// CServiceManager: GPU drawing and the whole configuration as an archive
// (sim_cfg_archive.h). An import is only staged; it takes the site's place at
// the next start (TakeImportCfgEffect) or login, whichever comes first.
#include "service_manager.h"
#include "sim_persist_io.h"

#include <QFile>
#include <QFileInfo>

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

namespace sim {

int ApplyStagedImport()
{
    const QString site = SimSite::FilePath();
    const QString staged = site + QStringLiteral(".import");
    if (!QFile::exists(staged))
        return 0;
    SiteData data;
    QString error;
    if (ReadSiteFile(staged, data, &error) != LoadResult::Loaded) {
        const QString aside = MoveAside(staged);
        ORVANE_LOG(4, "imported configuration %s invalid (%s); kept as %s", qUtf8Printable(staged),
            qUtf8Printable(error), qUtf8Printable(aside));
        return SVC_ERR_CONFIG_INVALID;
    }
    const QString previous = site + QStringLiteral(".before-import");
    QFile::remove(previous);
    if (QFile::exists(site) && !QFile::rename(site, previous)) {
        ORVANE_LOG(4, "imported configuration not applied: cannot move %s", qUtf8Printable(site));
        return SVC_ERR_IO;
    }
    if (!QFile::rename(staged, site)) {
        QFile::rename(previous, site);
        ORVANE_LOG(4, "imported configuration not applied: cannot move %s", qUtf8Printable(staged));
        return SVC_ERR_IO;
    }
    SimCore& core = SimCore::Instance();
    if (!core.IsStarted()) {
        core.Site().Unload();
        ORVANE_LOG(2, "imported configuration applied");
        return 0;
    }
    // A running service: the new site replaces the old one in memory and is
    // announced, as a reset is.
    const int saved = core.Site().Replace(std::move(data));
    core.OpLog().SetRetentionDays(RetentionDays(core.Site().Config().log.operationLogRetention));
    ORVANE_LOG(2, "imported configuration applied at login%s", saved ? "; saving it failed" : "");
    return 0;
}

} // namespace sim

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
    QString error;
    if (sim::WriteWholeFile(staged, site, QFileDevice::ReadOwner | QFileDevice::WriteOwner, &error) != SVC_OK) {
        ORVANE_LOG(4, "configuration %s not imported: cannot write %s: %s", qUtf8Printable(source),
            qUtf8Printable(staged), qUtf8Printable(error));
        return simAudit_.Finish(SVC_ERR_FILE_WRITE);
    }
    ORVANE_LOG(2, "configuration %s imported; it applies at the next start or login", qUtf8Printable(source));
    return simAudit_.Finish(SVC_OK);
}
