#pragma once
// The stand-in's outbox as the mail tests read it (its folder from
// simctl::OutboxDir()).

#include <QDir>
#include <QFile>
#include <QStringList>

namespace outboxtest {

// The "To:" header of each message in the folder, oldest first.
inline QStringList Recipients(const QString& outboxDir)
{
    QStringList to;
    for (const QFileInfo& file : QDir(outboxDir).entryInfoList(QDir::Files, QDir::Name)) {
        QFile message(file.absoluteFilePath());
        if (!message.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : message.readAll().split('\n')) {
            if (line.startsWith("To:"))
                to << QString::fromUtf8(line.mid(3).trimmed());
        }
    }
    return to;
}

} // namespace outboxtest
