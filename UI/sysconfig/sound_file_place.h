#pragma once
// Where a chosen alarm sound is kept: in the folder of the kind's sound, so
// that the configuration never points at a file the operator may move.

#include <QString>

namespace soundfile {

// The folder a kind's new sound goes to: that of its current sound, or the
// data folder's "sound/" when it has none (created).
QString FolderFor(const QString& currentPath);

// Puts the chosen file into `folder`: the file itself when it lies there, a
// same-named file there with the same contents, else a copy under the chosen
// name or, when another file has that name, under a free one ("name(1).wav").
// The path used, or an empty string when the copy failed (logged).
QString PlaceInFolder(const QString& chosen, const QString& folder);

} // namespace soundfile
