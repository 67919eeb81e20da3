#pragma once
// What FFmpeg's own probe (the ffprobe program) finds in a video file, as a
// player would see it.

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

namespace ffprobe {

struct Info {
    bool ok = false; // ffprobe ran and read the file
    QString format; // "mpegts", "mov,mp4,m4a,3gp,3g2,mj2" ...
    bool hasVideo = false;
    QString videoCodec;
    double seconds = 0; // the container's duration, as ffprobe estimates it
    // From the first picture to the last. ffprobe adds a picture's length at its
    // guessed rate to the duration, which for sparse pictures is a long gap.
    double span = 0;
    double start = -1; // the first picture's time
};

inline Info Probe(const QString& path)
{
    Info info;
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
            QStringLiteral("format=format_name,duration:stream=codec_type,codec_name:packet=pts_time"),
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
            info.videoCodec = stream.value(QStringLiteral("codec_name")).toString();
        }
    }
    double first = -1;
    double last = -1;
    for (const QJsonValue& p : root.value(QStringLiteral("packets")).toArray()) {
        bool ok = false;
        const double t = p.toObject().value(QStringLiteral("pts_time")).toString().toDouble(&ok);
        if (!ok)
            continue;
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

} // namespace ffprobe
