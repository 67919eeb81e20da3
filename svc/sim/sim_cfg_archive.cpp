/*
 * Builds and reads the configuration archive through the loaded archive module. Building stores a
 * manifest entry beside the site entry; the manifest records the site entry's name, size and
 * SHA-256 digest, together with a format tag and a version. Reading first bounds the file's size
 * and then extracts both entries under their own byte limits. It accepts the site bytes only when
 * the manifest's format, version, size and digest all match them, and otherwise returns a reason
 * string.
 */
#include "sim_cfg_archive.h"
#include "sim_persist_io.h"

#include <iterator>

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "service_manager.h"
#include "sim_archive_module.h"
#include "sim_modules.h"
#include "svc_codes.h"

namespace sim {

const char* const kArchiveSiteEntry = "site.json";
const char* const kArchiveManifestEntry = "manifest.json";

namespace {

// Both values are checked on read, so an archive with a different tag or any version other than 1
// is refused.
const char* const kManifestFormat = "orvane-configuration";
constexpr int kManifestVersion = 1;

QByteArray Sha256Hex(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// The size is stored as a JSON number and the digest as lower-case hex. The creation time is
// written but never checked when reading.
QByteArray Manifest(const QByteArray& site)
{
    const QJsonObject entry { { "name", QLatin1String(kArchiveSiteEntry) },
        { "size", static_cast<double>(site.size()) }, { "sha256", QString::fromLatin1(Sha256Hex(site)) } };
    const QJsonObject manifest { { "format", QLatin1String(kManifestFormat) }, { "version", kManifestVersion },
        { "created", QDateTime::currentDateTimeUtc().toString(Qt::ISODate) }, { "site", entry } };
    return QJsonDocument(manifest).toJson(QJsonDocument::Indented);
}

// The archive module, or false with the reason.
bool ArchiveModuleFor(const ArchiveModule*& module, QString& why)
{
    // Null when no archive module is loaded; the callers then fail with the reason set here.
    module = LoadedArchiveModule();
    if (!module)
        why = QStringLiteral("the archive module is not loaded");
    return module != nullptr;
}

} // namespace

QByteArray BuildConfigArchive(const QByteArray& site)
{
    const ArchiveModule* module = nullptr;
    // The manifest is computed from exactly the site bytes stored beside it, so its size and
    // digest match them on read.
    const ArchiveEntry entries[] = { { kArchiveManifestEntry, Manifest(site), 0 }, { kArchiveSiteEntry, site, 0 } };
    QByteArray bytes;
    QString why;
    if (!ArchiveModuleFor(module, why) || !module->write(entries, std::size(entries), kMaxArchiveBytes, bytes, why)) {
        ORVANE_LOG(4, "configuration archive: %s", qUtf8Printable(why));
        return QByteArray();
    }
    return bytes;
}

int WriteConfigArchive(const QString& path, const QByteArray& site)
{
    const QByteArray archive = BuildConfigArchive(site);
    // An empty result means the build failed and was already logged; no file at `path` is touched
    // in that case.
    if (archive.isEmpty())
        return SVC_ERR_FILE_WRITE;
    QString error;
    // The archive holds account hashes and the site's settings: the owner's only.
    if (WriteWholeFile(path, archive, QFileDevice::ReadOwner | QFileDevice::WriteOwner, &error) == SVC_OK)
        return 0;
    ORVANE_LOG(4, "cannot write the configuration archive %s: %s", qUtf8Printable(path), qUtf8Printable(error));
    return SVC_ERR_FILE_WRITE;
}

bool ParseConfigArchive(const QByteArray& bytes, QByteArray& site, QString* why)
{
    QString reason;
    // Lets callers pass a null `why` while every step still writes one reason variable.
    QString& whyRef = why ? *why : reason;
    const ArchiveModule* module = nullptr;
    // Each entry carries its own byte limit into the module's read: 64 KiB for the manifest and 48
    // MiB for the site.
    ArchiveEntry entries[] = { { kArchiveManifestEntry, QByteArray(), kMaxManifestBytes },
        { kArchiveSiteEntry, QByteArray(), kMaxSiteEntryBytes } };
    if (!ArchiveModuleFor(module, whyRef) || !module->read(bytes, entries, std::size(entries), whyRef))
        return false;
    const QByteArray& manifestBytes = entries[0].data;
    const QByteArray& siteBytes = entries[1].data;
    // Bytes that are not a JSON object give an empty object, whose missing format fails the next
    // check.
    const QJsonObject manifest = QJsonDocument::fromJson(manifestBytes).object();
    const QJsonObject entry = manifest.value(QLatin1String("site")).toObject();
    if (manifest.value(QLatin1String("format")).toString() != QLatin1String(kManifestFormat)
        || manifest.value(QLatin1String("version")).toInt() != kManifestVersion) {
        whyRef = QStringLiteral("not a configuration archive of this version");
        return false;
    }
    // A missing size reads as -1, which no entry size equals. The digest is compared byte for byte
    // with lower-case hex, so an upper-case digest in the manifest is refused.
    if (entry.value(QLatin1String("size")).toDouble(-1) != siteBytes.size()
        || entry.value(QLatin1String("sha256")).toString().toLatin1() != Sha256Hex(siteBytes)) {
        whyRef = QStringLiteral("the site entry does not match the manifest");
        return false;
    }
    site = siteBytes;
    return true;
}

bool ReadConfigArchive(const QString& path, QByteArray& site, QString* why)
{
    QString reason;
    QString& whyRef = why ? *why : reason;
    const QFileInfo info(path);
    if (!info.isFile()) {
        whyRef = info.exists() ? QStringLiteral("not a regular file") : QStringLiteral("no such file");
        return false;
    }
    if (info.size() > kMaxArchiveBytes) {
        whyRef = QStringLiteral("larger than %1 bytes").arg(kMaxArchiveBytes);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        whyRef = file.errorString();
        return false;
    }
    // Reading one byte past the limit catches a file that grew after the size check above.
    const QByteArray bytes = file.read(kMaxArchiveBytes + 1);
    if (bytes.size() > kMaxArchiveBytes) {
        whyRef = QStringLiteral("larger than %1 bytes").arg(kMaxArchiveBytes);
        return false;
    }
    return ParseConfigArchive(bytes, site, why);
}

} // namespace sim
