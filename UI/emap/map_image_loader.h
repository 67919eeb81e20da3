#pragma once
// Reads a map picture with its size checked before it is decoded: a small
// file may declare dimensions whose decoding would take gigabytes.

#include <QImage>
#include <QString>

namespace mapimage {

enum Result {
    LOAD_OK = 0,
    LOAD_MISSING, // no such file
    LOAD_TOO_LARGE, // the file or the dimensions it declares are beyond the bound
    LOAD_UNREADABLE // no picture format, or the decoding failed
};

// Pictures beyond this many pixels are refused before decoding (256 MB as ARGB).
constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;
// The largest file a map picture may be.
constexpr qint64 kMaxFileBytes = 20971520;

// Reads the picture into `image` (may be null: only proves that it decodes).
Result Load(const QString& path, QImage* image);

} // namespace mapimage
