#include "sim_persist_io.h"

#include <QFile>
#include <QSaveFile>

#include "svc_codes.h"

namespace sim {

bool WriteAllTo(QSaveFile& file, const QByteArray& bytes)
{
    return file.write(bytes) == bytes.size();
}

bool CommitWhole(QSaveFile& file, QString* error)
{
    // The buffered tail reaches the disk here; commit() would not notice if it did not.
    if (file.error() == QFileDevice::NoError && file.flush() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    // A file still open is dropped with its temporary copy when it goes.
    if (file.isOpen())
        file.cancelWriting();
    return false;
}

bool AppendWhole(const QString& path, const QByteArray& bytes, QString* error)
{
    QFile file(path);
    // Unbuffered: a short write shows in the count, and nothing is left to be flushed later.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const qint64 before = file.size();
    if (file.write(bytes) == bytes.size())
        return true;
    if (error)
        *error = QStringLiteral("not all of it could be written (%1)").arg(file.errorString());
    file.resize(before);
    return false;
}

int WriteWholeFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return SVC_ERR_IO;
    }
    if (permissions != QFileDevice::Permissions() && !file.setPermissions(permissions)) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return SVC_ERR_IO;
    }
    if (!WriteAllTo(file, bytes)) {
        if (error)
            *error = QStringLiteral("not all of it could be written (%1)").arg(file.errorString());
        file.cancelWriting();
        return SVC_ERR_IO;
    }
    return CommitWhole(file, error) ? SVC_OK : SVC_ERR_IO;
}

} // namespace sim
