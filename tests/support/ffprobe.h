#pragma once
// What FFmpeg's own probe (the ffprobe program) finds in a video file, as a
// player would see it.

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace ffprobe {

struct Info {
    bool ok = false; // ffprobe ran and read the file
    int videoStreams = 0;
    QString format; // "mpegts", "mov,mp4,m4a,3gp,3g2,mj2" ...
    bool hasVideo = false;
    QString videoCodec;
    double seconds = 0; // the container's duration, as ffprobe estimates it
    // From the first picture to the last. ffprobe adds a picture's length at its
    // guessed rate to the duration, which for sparse pictures is a long gap.
    double span = 0;
    double start = -1; // the first picture's time
    int width = 0;
    int height = 0;
    double frameRate = 0; // the stream's own rate (r_frame_rate)
    int pictures = 0; // video packets: one a picture
};

inline double RateOf(const QString& fraction)
{
    const QStringList parts = fraction.split(QLatin1Char('/'));
    const double den = parts.size() == 2 ? parts[1].toDouble() : 1;
    return den > 0 ? parts[0].toDouble() / den : 0;
}

inline Info Probe(const QString& path)
{
    Info info;
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
            QStringLiteral("format=format_name,duration:stream=codec_type,codec_name,width,height,r_frame_rate:"
                                                "packet=pts_time"),
            QStringLiteral("-select_streams"), QStringLiteral("v"), QStringLiteral("-of"),
            QStringLiteral("json"), path });
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return info;
    const QJsonObject root = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    const QJsonObject format = root.value(QStringLiteral("format")).toObject();
    info.format = format.value(QStringLiteral("format_name")).toString();
    info.seconds = format.value(QStringLiteral("duration")).toString().toDouble();
    for (const QJsonValue& s : root.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = s.toObject();
        if (stream.value(QStringLiteral("codec_type")).toString() == QLatin1String("video")) {
            info.hasVideo = true;
            ++info.videoStreams;
            info.videoCodec = stream.value(QStringLiteral("codec_name")).toString();
            info.width = stream.value(QStringLiteral("width")).toInt();
            info.height = stream.value(QStringLiteral("height")).toInt();
            info.frameRate = RateOf(stream.value(QStringLiteral("r_frame_rate")).toString());
        }
    }
    double first = -1;
    double last = -1;
    for (const QJsonValue& p : root.value(QStringLiteral("packets")).toArray()) {
        bool ok = false;
        const double t = p.toObject().value(QStringLiteral("pts_time")).toString().toDouble(&ok);
        if (!ok)
            continue;
        ++info.pictures;
        first = first < 0 ? t : std::min(first, t);
        last = std::max(last, t);
    }
    if (first >= 0) {
        info.start = first;
        info.span = last - first;
    }
    info.ok = !info.format.isEmpty();
    return info;
}

// What FFmpeg says decoding the whole file (the ffmpeg program, errors only):
// empty for a file every picture of which decodes; a note when it could not run.
inline QString DecodeErrors(const QString& path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
            QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-") });
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("ffmpeg did not finish");
    const QString errors = QString::fromLocal8Bit(ffmpeg.readAllStandardError()).trimmed();
    if (ffmpeg.exitCode() != 0 && errors.isEmpty())
        return QStringLiteral("ffmpeg exited with %1").arg(ffmpeg.exitCode());
    return errors;
}

// The luma of the picture shown at `seconds` into the file, as FFmpeg decodes
// it, `width` x `height` bytes; empty when it cannot be read.
inline QByteArray LumaAt(const QString& path, double seconds, int width, int height)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
            QStringLiteral("-ss"), QString::number(seconds, 'f', 3), QStringLiteral("-frames:v"),
            QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
            QStringLiteral("gray"), QStringLiteral("-") });
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return QByteArray();
    const QByteArray luma = ffmpeg.readAllStandardOutput();
    return luma.size() == width * height ? luma : QByteArray();
}

} // namespace ffprobe
