// Comments of JPEG files: a COM segment right after the start of image.
#include "sim_media.h"

#include <QFile>

#include "sim_persist_io.h"
#include "svc_codes.h"

namespace sim {
namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kComment = 0xFE;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr int kMaxComment = 65533; // a segment's length counts its two length bytes

// Needs at least five bytes, starting with the start-of-image marker.
bool IsJpeg(const QByteArray& data)
{
    return data.size() > 4 && static_cast<unsigned char>(data[0]) == kMarker
        && static_cast<unsigned char>(data[1]) == kStartOfImage;
}

// Walks the header segments up to the scan: calls `visit(offset, marker, length)`
// for each; false when the header is damaged.
template <class Visit>
bool WalkSegments(const QByteArray& data, Visit visit)
{
    // Segments start right after the two start-of-image bytes; for example, one at offset 2 with
    // length 16 is followed by the next at 20.
    int pos = 2;
    while (pos + 4 <= data.size()) {
        if (static_cast<unsigned char>(data[pos]) != kMarker)
            return false;
        const unsigned char marker = static_cast<unsigned char>(data[pos + 1]);
        // Extra 0xFF bytes may pad before a marker.
        if (marker == kMarker) {
            ++pos; // fill byte
            continue;
        }
        // A big-endian length that counts its own two bytes but not the marker's.
        const int length
            = (static_cast<unsigned char>(data[pos + 2]) << 8) | static_cast<unsigned char>(data[pos + 3]);
        if (length < 2 || pos + 2 + length > data.size())
            return false;
        // A visitor returning false ends the walk early, and the header still counts as sound.
        if (!visit(pos, marker, length))
            return true;
        // The scan's compressed data are not segments, so the walk ends there.
        if (marker == kStartOfScan)
            return true;
        pos += 2 + length;
    }
    // Running out of bytes before the scan means a damaged header.
    return false;
}

} // namespace

int WriteJpegComment(const QString& path, const QByteArray& text)
{
    if (text.size() > kMaxComment)
        return SVC_ERR_INVALID_ARG;
    QFile in(path);
    if (!in.exists())
        return SVC_ERR_NOT_FOUND;
    if (!in.open(QIODevice::ReadOnly))
        return SVC_ERR_IO;
    QByteArray data = in.readAll();
    in.close();
    if (!IsJpeg(data))
        return SVC_ERR_NOT_SUPPORTED;
    // Earlier comments go; the new one follows the start of image.
    QByteArray body;
    // Body bytes are copied from here, skipping each comment segment whole.
    int copied = 2;
    const bool sound = WalkSegments(data, [&](int pos, unsigned char marker, int length) {
        if (marker == kComment) {
            body.append(data.mid(copied, pos - copied));
            copied = pos + 2 + length;
        }
        return true;
    });
    if (!sound)
        return SVC_ERR_NOT_SUPPORTED;
    // The rest, scan included, follows unchanged.
    body.append(data.mid(copied));
    QByteArray segment;
    segment.append(static_cast<char>(kMarker));
    segment.append(static_cast<char>(kComment));
    // Example: a 10-byte text gives length 12, stored as 0x00 0x0C.
    const int length = text.size() + 2;
    segment.append(static_cast<char>(length >> 8));
    segment.append(static_cast<char>(length & 0xFF));
    segment.append(text);
    return WriteWholeFile(path, data.left(2) + segment + body);
}

QByteArray ReadJpegComment(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray data = in.readAll();
    if (!IsJpeg(data))
        return QByteArray();
    QByteArray comment;
    WalkSegments(data, [&](int pos, unsigned char marker, int length) {
        if (marker != kComment)
            return true;
        // Takes only the first comment: the four bytes of marker and length are skipped, and
        // length minus 2 bytes are taken.
        comment = data.mid(pos + 4, length - 2);
        return false;
    });
    return comment;
}

} // namespace sim
