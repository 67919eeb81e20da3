#include "sim_cfg_archive.h"
#include "sim_persist_io.h"

#include <memory>

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <zip.h>

#include "service_manager.h"
#include "svc_codes.h"

namespace sim {

const char* const kArchiveSiteEntry = "site.json";
const char* const kArchiveManifestEntry = "manifest.json";

namespace {

const char* const kManifestFormat = "orvane-configuration";
constexpr int kManifestVersion = 1;

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

QByteArray Sha256Hex(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QByteArray Manifest(const QByteArray& site)
{
    const QJsonObject entry { { "name", QLatin1String(kArchiveSiteEntry) },
        { "size", static_cast<double>(site.size()) }, { "sha256", QString::fromLatin1(Sha256Hex(site)) } };
    const QJsonObject manifest { { "format", QLatin1String(kManifestFormat) }, { "version", kManifestVersion },
        { "created", QDateTime::currentDateTimeUtc().toString(Qt::ISODate) }, { "site", entry } };
    return QJsonDocument(manifest).toJson(QJsonDocument::Indented);
}

bool AddEntry(zip_t* archive, const char* name, const QByteArray& data)
{
    // The archive is closed before `data` goes away, so libzip need not copy it.
    zip_source_t* source = zip_source_buffer(archive, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
    if (!source)
        return false;
    if (zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
        zip_source_free(source);
        return false;
    }
    return true;
}

// One entry's bytes, refused when larger than `limit`.
bool ReadEntry(zip_t* archive, const char* name, qint64 limit, QByteArray& out, QString* why)
{
    const zip_int64_t index = zip_name_locate(archive, name, 0);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (index < 0 || zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0
        || !(stat.valid & ZIP_STAT_SIZE)) {
        *why = QStringLiteral("no entry %1").arg(QLatin1String(name));
        return false;
    }
    if (stat.size > static_cast<zip_uint64_t>(limit)) {
        *why = QStringLiteral("entry %1 larger than %2 bytes").arg(QLatin1String(name)).arg(limit);
        return false;
    }
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (!file) {
        *why = QStringLiteral("entry %1 cannot be opened: %2").arg(QLatin1String(name), zip_strerror(archive));
        return false;
    }
    out.resize(static_cast<int>(stat.size));
    const zip_int64_t read = zip_fread(file, out.data(), stat.size);
    // A last read beyond the size tells whether the entry holds more than it says.
    char extra = 0;
    const zip_int64_t more = read == static_cast<zip_int64_t>(stat.size) ? zip_fread(file, &extra, 1) : -1;
    zip_fclose(file);
    if (read != static_cast<zip_int64_t>(stat.size) || more != 0) {
        *why = QStringLiteral("entry %1 cannot be read").arg(QLatin1String(name));
        return false;
    }
    return true;
}

} // namespace

QByteArray BuildConfigArchive(const QByteArray& site)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        ORVANE_LOG(4, "configuration archive: %s", zip_error_strerror(&error));
        zip_error_fini(&error);
        return QByteArray();
    }
    zip_source_keep(buffer); // read back after the archive is closed
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        ORVANE_LOG(4, "configuration archive: %s", zip_error_strerror(&error));
        zip_source_free(buffer);
        zip_source_free(buffer);
        zip_error_fini(&error);
        return QByteArray();
    }
    zip_error_fini(&error);
    const QByteArray manifest = Manifest(site);
    if (!AddEntry(archive, kArchiveManifestEntry, manifest) || !AddEntry(archive, kArchiveSiteEntry, site)
        || zip_close(archive) != 0) {
        ORVANE_LOG(4, "configuration archive: %s", zip_strerror(archive));
        zip_discard(archive);
        zip_source_free(buffer);
        return QByteArray();
    }
    QByteArray bytes;
    if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        if (size > 0 && size < kMaxArchiveBytes) {
            bytes.resize(static_cast<int>(size));
            if (zip_source_read(buffer, bytes.data(), static_cast<zip_uint64_t>(size)) != size)
                bytes.clear();
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    if (bytes.isEmpty())
        ORVANE_LOG(4, "configuration archive: cannot read back the archive");
    return bytes;
}

int WriteConfigArchive(const QString& path, const QByteArray& site)
{
    const QByteArray archive = BuildConfigArchive(site);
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
    QString& whyRef = why ? *why : reason;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source
        = zip_source_buffer_create(bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &error);
    zip_t* raw = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!raw) {
        whyRef = QStringLiteral("no zip archive: %1").arg(QString::fromLocal8Bit(zip_error_strerror(&error)));
        zip_error_fini(&error);
        if (source)
            zip_source_free(source);
        return false;
    }
    zip_error_fini(&error);
    const ZipPtr archive(raw); // owns the source now
    QByteArray manifestBytes;
    QByteArray siteBytes;
    if (!ReadEntry(archive.get(), kArchiveManifestEntry, kMaxManifestBytes, manifestBytes, &whyRef)
        || !ReadEntry(archive.get(), kArchiveSiteEntry, kMaxSiteEntryBytes, siteBytes, &whyRef))
        return false;
    const QJsonObject manifest = QJsonDocument::fromJson(manifestBytes).object();
    const QJsonObject entry = manifest.value(QLatin1String("site")).toObject();
    if (manifest.value(QLatin1String("format")).toString() != QLatin1String(kManifestFormat)
        || manifest.value(QLatin1String("version")).toInt() != kManifestVersion) {
        whyRef = QStringLiteral("not a configuration archive of this version");
        return false;
    }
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
    const QByteArray bytes = file.read(kMaxArchiveBytes + 1);
    if (bytes.size() > kMaxArchiveBytes) {
        whyRef = QStringLiteral("larger than %1 bytes").arg(kMaxArchiveBytes);
        return false;
    }
    return ParseConfigArchive(bytes, site, why);
}

} // namespace sim
