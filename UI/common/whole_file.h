#pragma once
// Files written whole or not at all. QSaveFile and QSettings do not ensure it
// on their own: a write past the free room can come back short without an
// error, QSaveFile::commit() does not see a final flush that failed, and
// QSettings::sync() reports no error for an ini file it cut short. Either way
// a cut file would take the place of the good one.

#include <functional>

#include <QByteArray>
#include <QString>

class QImage;
class QSaveFile;
class QSettings;

namespace wholefile {

// Appends `bytes` to an open save file; false when not all of it was taken.
bool Write(QSaveFile& file, const QByteArray& bytes);
// Flushes and commits; on any failure the temporary file is dropped, the old
// file stays, and the reason is in `error` when given.
bool Commit(QSaveFile& file, QString* error = nullptr);
// `bytes` as the whole new content of `path`.
bool Save(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// A picture as the whole new content of `path` (format from the suffix when
// none is given).
bool SaveImage(const QImage& image, const QString& path, const char* format = nullptr, int quality = -1);
// A copy of `source` at `target`, whole or not at all; false when the target
// exists, as QFile::copy.
bool Copy(const QString& source, const QString& target, QString* error = nullptr);
// Applies `change` to the ini file at `path` and writes it whole, or leaves
// the file as it was and answers false with the reason in `error`.
bool WriteSettings(const QString& path, const std::function<void(QSettings&)>& change, QString* error = nullptr);

} // namespace wholefile
