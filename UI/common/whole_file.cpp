#include "common/whole_file.h"

#include <cstdio>

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace wholefile {
namespace {

// A name beside `path` that no other writer in this process or another uses.
QString SiblingName(const QString& path, const char* what)
{
    static QAtomicInt serial;
    return QStringLiteral("%1.%2-%3-%4")
        .arg(path, QLatin1String(what))
        .arg(QCoreApplication::applicationPid())
        .arg(serial.fetchAndAddRelaxed(1));
}

// A value as an ini file gives it back: text, or a list of texts.
QStringList IniForm(const QVariant& value)
{
    if (!value.isValid())
        return {};
    if (value.type() == QVariant::StringList || value.type() == QVariant::List)
        return value.toStringList();
    return { value.toString() };
}

bool ReadWhole(const QString& path, QByteArray& bytes, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// True when the ini file at `path` holds exactly `expected`. Read under a
// fresh name: QSettings keeps files it wrote cached under theirs.
bool HoldsExactly(const QString& path, const QMap<QString, QStringList>& expected, QString* error)
{
    QByteArray bytes;
    if (!ReadWhole(path, bytes, error))
        return false;
    const QString check = SiblingName(path, "check");
    if (!Save(check, bytes, error))
        return false;
    bool same = true;
    {
        QSettings written(check, QSettings::IniFormat);
        const QStringList keys = written.allKeys();
        same = written.status() == QSettings::NoError && keys.size() == expected.size();
        for (const QString& key : keys) {
            if (!same)
                break;
            const auto it = expected.constFind(key);
            same = it != expected.constEnd() && IniForm(written.value(key)) == it.value();
        }
    }
    QFile::remove(check);
    if (!same && error)
        *error = QStringLiteral("the file was not written whole");
    return same;
}

} // namespace

bool Write(QSaveFile& file, const QByteArray& bytes)
{
    return file.write(bytes) == bytes.size();
}

bool Commit(QSaveFile& file, QString* error)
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

bool Save(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!Write(file, bytes)) {
        if (error)
            *error = QStringLiteral("not all of it could be written (%1)").arg(file.errorString());
        file.cancelWriting();
        return false;
    }
    return Commit(file, error);
}

bool SaveImage(const QImage& image, const QString& path, const char* format, int quality)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray suffix = QFileInfo(path).suffix().toLatin1();
    if (!image.save(&file, format ? format : suffix.constData(), quality)) {
        file.cancelWriting();
        return false;
    }
    return Commit(file);
}

bool Copy(const QString& source, const QString& target, QString* error)
{
    if (QFileInfo::exists(target)) {
        if (error)
            *error = QStringLiteral("the target exists");
        return false;
    }
    QByteArray bytes;
    return ReadWhole(source, bytes, error) && Save(target, bytes, error);
}

bool WriteSettings(const QString& path, const std::function<void(QSettings&)>& change, QString* error)
{
    // The change is made on a copy, checked, then put in place in one rename.
    QByteArray current;
    const QFileInfo info(path);
    if (info.exists() && !ReadWhole(path, current, error))
        return false;
    const QString staging = SiblingName(path, "new");
    if (!Save(staging, current, error))
        return false;
    if (info.exists())
        QFile::setPermissions(staging, info.permissions());
    QMap<QString, QStringList> expected;
    bool synced = false;
    {
        QSettings settings(staging, QSettings::IniFormat);
        change(settings);
        settings.sync();
        synced = settings.status() == QSettings::NoError;
        for (const QString& key : settings.allKeys())
            expected.insert(key, IniForm(settings.value(key)));
    }
    if (!synced && error)
        *error = QStringLiteral("the settings could not be written");
    if (!synced || !HoldsExactly(staging, expected, error)) {
        QFile::remove(staging);
        return false;
    }
    // rename(2) replaces the old file in one step; QFile::rename would refuse to.
    if (std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(path).constData()) != 0) {
        if (error)
            *error = QStringLiteral("cannot replace the file");
        QFile::remove(staging);
        return false;
    }
    return true;
}

} // namespace wholefile
