#pragma once
// Files written whole or not at all. QSaveFile alone does not ensure it: a
// write past the free room can return a short count without an error, and
// commit() does not see a final flush that failed, so a cut file would take
// the place of the good one.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

class QSaveFile;

namespace sim {

// Appends `bytes` to an open save file; false when not all of it was taken.
bool WriteAllTo(QSaveFile& file, const QByteArray& bytes);
// Flushes and commits; on any failure the temporary file is dropped and the
// old file stays. False then, with the reason in `error` when given.
bool CommitWhole(QSaveFile& file, QString* error = nullptr);
// Adds `bytes` at the end of `path`, all of them or none: a write cut short
// is cut back off. False with the reason in `error` when given.
bool AppendWhole(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// `bytes` as the whole new content of `path`, with `permissions` when not 0;
// 0, or SVC_ERR_IO with the reason in `error` when given.
int WriteWholeFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions = {},
    QString* error = nullptr);

} // namespace sim
