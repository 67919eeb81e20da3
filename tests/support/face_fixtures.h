#pragma once
// Fixtures of the face tests: real JPEG and PNG pictures, the broken kinds
// an import meets (truncated, text, empty, a PNG that only declares a huge
// size), and a monitoring task in force now.

#include <algorithm>
#include <ctime>
#include <list>
#include <string>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>

#include "records_face.h"

namespace facepics {

inline QByteArray Encoded(int width, int height, const char* format, QColor colour = QColor(90, 140, 200))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QPainter p(&image);
    p.setBrush(QColor(230, 190, 160));
    p.drawEllipse(QRect(width / 4, height / 6, width / 2, height * 2 / 3));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

inline QByteArray Jpeg(int width = 120, int height = 150)
{
    return Encoded(width, height, "JPG");
}

inline QByteArray Png(int width = 120, int height = 150)
{
    return Encoded(width, height, "PNG");
}

// The first half of a JPEG: the header reads, the picture does not.
inline QByteArray TruncatedJpeg()
{
    const QByteArray whole = Jpeg(200, 200);
    return whole.left(whole.size() / 2);
}

inline quint32 Crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void PutBig32(QByteArray& out, quint32 v)
{
    out.append(static_cast<char>(v >> 24)).append(static_cast<char>(v >> 16));
    out.append(static_cast<char>(v >> 8)).append(static_cast<char>(v));
}

// A PNG signature and a valid header chunk declaring width x height, no pixels.
// With `size`, padded to that many bytes by a well-formed data chunk, so that
// a reader still sees the header as sound.
inline QByteArray PngDeclaring(quint32 width, quint32 height, int size = 0)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray chunk("IHDR");
    PutBig32(chunk, width);
    PutBig32(chunk, height);
    chunk.append('\x08').append('\x02').append('\0').append('\0').append('\0');
    PutBig32(png, 13);
    png.append(chunk);
    PutBig32(png, Crc32(chunk));
    const int payload = size - png.size() - 12;
    if (payload >= 0) {
        QByteArray data("IDAT");
        data.append(QByteArray(payload, '\0'));
        PutBig32(png, static_cast<quint32>(payload));
        png.append(data);
        PutBig32(png, Crc32(data));
    }
    return png;
}

// A JPEG padded with a comment to exactly `size` bytes.
inline QByteArray JpegOfSize(int size)
{
    QByteArray jpeg = Jpeg(64, 64);
    QByteArray padded = jpeg.left(2);
    int room = size - jpeg.size(); // at least 4 for a fit
    while (room >= 4) {
        int take = std::min(room, 65537);
        if (room - take > 0 && room - take < 4)
            take -= 4;
        const int payload = take - 4;
        padded.append('\xFF').append('\xFE');
        padded.append(static_cast<char>((payload + 2) >> 8)).append(static_cast<char>((payload + 2) & 0xFF));
        padded.append(QByteArray(payload, 'x'));
        room -= take;
    }
    padded.append(jpeg.mid(2));
    return padded;
}

// A task on the cameras, enabled, from an hour ago to an hour ahead, threshold 80.
inline CFaceTaskInfo TaskInForce(
    long long libId, int libType, std::list<long long> channels, const std::string& name = "Gate")
{
    CFaceTaskInfo t;
    t.libId = libId;
    t.libType = libType;
    t.name = name;
    t.threshold = 80;
    t.channels = std::move(channels);
    const unsigned int now = static_cast<unsigned int>(std::time(nullptr));
    t.startTime = now - 3600;
    t.endTime = now + 3600;
    return t;
}

} // namespace facepics
