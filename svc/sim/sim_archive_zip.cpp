// The archive module: zip files written and read with libzip, in memory.
#include "sim_archive_module.h"

#include <memory>

#include <zip.h>

namespace sim {
namespace {

// zip_discard closes without writing, which suits the read-only archives opened by Read.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

bool AddEntry(zip_t* archive, const char* name, const QByteArray& data)
{
    // The archive is closed before `data` goes away, so libzip need not copy it.
    zip_source_t* source = zip_source_buffer(archive, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
    // With freep 0, libzip never frees `data`; on a failed add the source is still the caller's
    // and is released here.
    if (!source)
        return false;
    if (zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
        zip_source_free(source);
        return false;
    }
    return true;
}

// One entry's bytes, refused when larger than `limit`.
bool ReadEntry(zip_t* archive, const char* name, qint64 limit, QByteArray& out, QString& why)
{
    // A name that is missing or has no known size gives the same "no entry" reason.
    const zip_int64_t index = zip_name_locate(archive, name, 0);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (index < 0 || zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0
        || !(stat.valid & ZIP_STAT_SIZE)) {
        why = QStringLiteral("no entry %1").arg(QLatin1String(name));
        return false;
    }
    // With the default limit of 0, only an empty entry can be read.
    if (stat.size > static_cast<zip_uint64_t>(limit)) {
        why = QStringLiteral("entry %1 larger than %2 bytes").arg(QLatin1String(name)).arg(limit);
        return false;
    }
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (!file) {
        why = QStringLiteral("entry %1 cannot be opened: %2").arg(QLatin1String(name), zip_strerror(archive));
        return false;
    }
    // stat.size is at most `limit` here.
    out.resize(static_cast<int>(stat.size));
    const zip_int64_t read = zip_fread(file, out.data(), stat.size);
    // A last read beyond the size tells whether the entry holds more than it says.
    char extra = 0;
    const zip_int64_t more = read == static_cast<zip_int64_t>(stat.size) ? zip_fread(file, &extra, 1) : -1;
    zip_fclose(file);
    if (read != static_cast<zip_int64_t>(stat.size) || more != 0) {
        why = QStringLiteral("entry %1 cannot be read").arg(QLatin1String(name));
        return false;
    }
    return true;
}

// Builds the archive in a growable in-memory source, closes it to write the zip, then reads the
// finished bytes back from that source.
bool Write(const ArchiveEntry* entries, size_t count, qint64 maxBytes, QByteArray& zip, QString& why)
{
    zip.clear();
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        why = QString::fromLocal8Bit(zip_error_strerror(&error));
        zip_error_fini(&error);
        return false;
    }
    zip_source_keep(buffer); // read back after the archive is closed
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        why = QString::fromLocal8Bit(zip_error_strerror(&error));
        zip_source_free(buffer);
        // zip_source_keep added a second reference, and a failed open leaves both references with
        // the caller, so the source is released twice.
        zip_source_free(buffer);
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);
    bool added = true;
    for (size_t i = 0; added && i < count; ++i)
        added = AddEntry(archive, entries[i].name, entries[i].data);
    if (!added || zip_close(archive) != 0) {
        why = QString::fromLocal8Bit(zip_strerror(archive));
        // A failed zip_close leaves the archive open, so it is discarded here.
        zip_discard(archive);
        zip_source_free(buffer);
        return false;
    }
    if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        // A size of 0 or one at or above maxBytes leaves `zip` empty, which is reported as a
        // failure below.
        if (size > 0 && size < maxBytes) {
            zip.resize(static_cast<int>(size));
            if (zip_source_read(buffer, zip.data(), static_cast<zip_uint64_t>(size)) != size)
                zip.clear();
        }
        zip_source_close(buffer);
    }
    // Drops the reference added by zip_source_keep; the archive released its own reference when it
    // closed.
    zip_source_free(buffer);
    if (zip.isEmpty()) {
        why = QStringLiteral("cannot read back the archive");
        return false;
    }
    return true;
}

// ZIP_CHECKCONS makes the archive fail to open when it is not consistent. Entries are read in
// order; on the first failure the call stops, and entries before it keep their data.
bool Read(const QByteArray& bytes, ArchiveEntry* entries, size_t count, QString& why)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source
        = zip_source_buffer_create(bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &error);
    zip_t* raw = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!raw) {
        why = QStringLiteral("no zip archive: %1").arg(QString::fromLocal8Bit(zip_error_strerror(&error)));
        zip_error_fini(&error);
        if (source)
            zip_source_free(source);
        return false;
    }
    zip_error_fini(&error);
    const ZipPtr archive(raw); // owns the source now
    for (size_t i = 0; i < count; ++i) {
        if (!ReadEntry(archive.get(), entries[i].name, entries[i].limit, entries[i].data, why))
            return false;
    }
    return true;
}

} // namespace
} // namespace sim

// The exported C entry the service looks up by kArchiveModuleEntry; it returns one static table of
// the two functions.
extern "C" __attribute__((visibility("default"))) const sim::ArchiveModule* OrvaneArchiveModule()
{
    static const sim::ArchiveModule module { sim::Write, sim::Read };
    return &module;
}
