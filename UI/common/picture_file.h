#pragma once
// Pictures from files the operator chose. Only a regular file is opened (a
// named pipe would never answer, a device never end), no more than the cap is
// read, and the picture is decoded only when its header declares a sane size:
// a small file that declares a huge picture is refused before any decoding.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace picturefile {

enum Result {
    PICTURE_READ = 0,
    PICTURE_NOT_A_FILE, // missing, not a regular file, or it cannot be read
    PICTURE_TOO_MANY_BYTES, // the file is over the byte cap
    PICTURE_TOO_LARGE, // the declared width or height over the side cap, or too many pixels
    PICTURE_NOT_A_PICTURE, // no picture format, or it does not decode
};

// Sides beyond this, or more pixels than kMaxPixels, are refused.
constexpr int kMaxSide = 16384;
constexpr qint64 kMaxPixels = 32LL * 1024 * 1024;

// The file's bytes (up to `maxBytes`) and the decoded picture; on failure
// both are left empty.
Result Load(const QString& path, qint64 maxBytes, QByteArray* bytes, QImage* image);

} // namespace picturefile
