// CServiceManager: GPU drawing and the whole configuration as an archive
// (sim_cfg_archive.h). An import is only staged; it takes the site's place at
// the next start (TakeImportCfgEffect) or login, whichever comes first.
#include "service_manager.h"
#include "sim_persist_io.h"

#include <QFile>

#include "sim_cfg_archive.h"
#include "sim_clientcfg.h"
#include "sim_core.h"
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
    if (const int rc = ArchiveRefusal(path))
        return rc;
    const QString target = QString::fromStdString(path);
    const int rc = sim::WriteConfigArchive(target, SimCore::Instance().Site().ToJson());
    if (rc == SVC_OK)
        ORVANE_LOG(2, "configuration exported to %s", qUtf8Printable(target));
    return rc;
}

int CServiceManager::ImportSysConfig(const std::string& path)
{
    SIM_ENTER();
    if (const int rc = ArchiveRefusal(path))
        return rc;
    const QString source = QString::fromStdString(path);
    QByteArray site;
    QString why;
    sim::SiteData data;
    if (!sim::ReadConfigArchive(source, site, &why) || !sim::SiteFromJson(site, data, &why)) {
        ORVANE_LOG(4, "configuration %s not imported: %s", qUtf8Printable(source), qUtf8Printable(why));
        return SVC_ERR_CONFIG_INVALID;
    }
    const QString staged = sim::SimSite::FilePath() + QStringLiteral(".import");
    QString error;
    if (sim::WriteWholeFile(staged, site, QFileDevice::ReadOwner | QFileDevice::WriteOwner, &error) != SVC_OK) {
        ORVANE_LOG(4, "configuration %s not imported: cannot write %s: %s", qUtf8Printable(source),
            qUtf8Printable(staged), qUtf8Printable(error));
        return SVC_ERR_FILE_WRITE;
    }
    ORVANE_LOG(2, "configuration %s imported; it applies at the next start or login", qUtf8Printable(source));
    return 0;
}
