#pragma once
// site.json: the site's stored form, written atomically.

#include <QByteArray>
#include <QString>

#include "site_data.h"

namespace sim {

QByteArray SiteToJson(const SiteData& site);
// False with a reason when the text is not a site this version can read.
bool SiteFromJson(const QByteArray& json, SiteData& site, QString* error);

enum class LoadResult { Loaded, Missing, Unreadable };
LoadResult ReadSiteFile(const QString& path, SiteData& site, QString* error);
// 0, or 6 (I/O failed) with a log line.
int WriteSiteFile(const QString& path, const SiteData& site);
// Renames a file to "<path>.bad-<yyyyMMddhhmmss>" (with a suffix when taken);
// the new name, or an empty string when it could not be moved.
QString MoveAside(const QString& path);

} // namespace sim
