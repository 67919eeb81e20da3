#pragma once
// site.json: the site's stored form, written atomically.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "site_data.h"

namespace sim {

// Compact: every start reads the whole file before its first window, and
// indented, two thirds of the text would be white space.
QByteArray SiteToJson(const SiteData& site);
// False with a reason when the text is not a site this version can read, or
// no administrator could log in to it. Values of the wrong type or out of
// range are replaced by their defaults, each said in `repairs`.
bool SiteFromJson(const QByteArray& json, SiteData& site, QString* error, QStringList* repairs = nullptr);

// Missing: no such file. Unreadable: its contents are no usable site.
// Inaccessible: not a regular file, or it cannot be opened or read; what was
// found is in `error`.
enum class LoadResult { Loaded, Missing, Unreadable, Inaccessible };
LoadResult ReadSiteFile(const QString& path, SiteData& site, QString* error, QStringList* repairs = nullptr);
// 0, or 6 (I/O failed) with a log line; a file that cannot be written whole
// is not written at all.
int WriteSiteFile(const QString& path, const SiteData& site);
// The same for a site already in its stored form.
int WriteSiteJson(const QString& path, const QByteArray& json);
// Renames a file to "<path>.bad-<yyyyMMddhhmmss>" (with a suffix when taken);
// the new name, or an empty string when it could not be moved.
QString MoveAside(const QString& path);
// Copies a file to such a name; the copy's name, or an empty string.
QString CopyAside(const QString& path);

} // namespace sim
