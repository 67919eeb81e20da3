#pragma once
// The archive module (libOrvaneArchive) writes and reads zip files through
// libzip, which only the configuration's export and import need; the service
// loads it then, not at start-up. The service keeps what goes into the
// archive and what it must hold; the module only packs and unpacks.

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace sim {

struct ArchiveEntry {
    const char* name = nullptr;
    QByteArray data; // written, or read
    qint64 limit = 0; // reading: an entry larger than this is refused
};

struct ArchiveModule {
    // A zip of the entries, in their order; false with the reason when libzip
    // fails or the result is empty or not smaller than `maxBytes`.
    bool (*write)(const ArchiveEntry* entries, size_t count, qint64 maxBytes, QByteArray& zip, QString& why);
    // Each entry's bytes out of `zip`; false with the reason for no zip or an
    // entry that is missing, larger than its limit or unreadable.
    bool (*read)(const QByteArray& zip, ArchiveEntry* entries, size_t count, QString& why);
};

// The module's one entry.
using ArchiveModuleFn = const ArchiveModule* (*)();
constexpr const char kArchiveModuleEntry[] = "OrvaneArchiveModule";
constexpr const char kArchiveModule[] = "OrvaneArchive";

} // namespace sim
