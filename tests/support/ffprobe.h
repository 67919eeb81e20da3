#pragma once
// What FFmpeg's own probe (the ffprobe program) finds in a video file, as a
// player would see it.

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
    double seconds = 0;
};

inline Info Probe(const QString& path)
{
    Info info;
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
            QStringLiteral("format=format_name,duration:stream=codec_type,codec_name"), QStringLiteral("-of"),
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
    info.ok = !info.format.isEmpty();
    return info;
}

} // namespace ffprobe
