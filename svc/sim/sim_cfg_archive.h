#pragma once
// The configuration archive of ExportSysConfig and ImportSysConfig: a zip file
// of two entries, "site.json" (the whole site as site.json holds it) and
// "manifest.json" (what wrote it, and the site entry's size and SHA-256).

#include <QByteArray>
#include <QString>

namespace sim {

constexpr qint64 kMaxArchiveBytes = 64LL * 1024 * 1024;
constexpr qint64 kMaxSiteEntryBytes = 48LL * 1024 * 1024;
constexpr qint64 kMaxManifestBytes = 64LL * 1024;

extern const char* const kArchiveSiteEntry;
extern const char* const kArchiveManifestEntry;

// The archive's bytes, or an empty array when libzip fails (logged).
QByteArray BuildConfigArchive(const QByteArray& site);
// Writes the archive through a temporary file beside `path`: 0, or
// SVC_ERR_FILE_WRITE (nothing left at `path`).
int WriteConfigArchive(const QString& path, const QByteArray& site);
// The site entry of an archive whose manifest vouches for it; false with the
// reason for anything else (no zip, missing or oversized entries, a digest
// that does not match). Reads nothing but the two entries.
bool ReadConfigArchive(const QString& path, QByteArray& site, QString* why);
bool ParseConfigArchive(const QByteArray& archive, QByteArray& site, QString* why);

// Puts an imported configuration staged as "site.json.import" in place of
// site.json (kept as "site.json.before-import"): before the service starts,
// or at the next login of a running service, which then works on the new
// site at once. 0 also when nothing is staged; SVC_ERR_CONFIG_INVALID for a
// staged file that cannot be read (moved aside), SVC_ERR_IO when the files
// cannot be moved (the site stays as it was).
int ApplyStagedImport();

} // namespace sim
