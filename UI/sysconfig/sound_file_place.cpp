/*
 * Places a chosen sound file into a kind's folder, reusing a file already there when it is the
 * same file or has the same bytes. PlaceInFolder compares canonical paths first, then calls
 * SameContents, which compares sizes before hashing both files with SHA-256. Only when neither
 * matches does it pick a free name through the common utility and copy the file. FolderFor
 * supplies the folder and creates the data folder's sound subfolder when the kind has no sound
 * yet.
 */
#include "sysconfig/sound_file_place.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "service_manager.h"

namespace soundfile {
namespace {

QByteArray Digest(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // An unreadable file gives an empty digest, and SameContents never counts an empty digest as a
    // match, so two unreadable files are not taken as equal.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QByteArray();
    return hash.result();
}

bool SameContents(const QString& a, const QString& b)
{
    if (QFileInfo(a).size() != QFileInfo(b).size())
        return false;
    const QByteArray digest = Digest(a);
    return !digest.isEmpty() && digest == Digest(b);
}

} // namespace

QString FolderFor(const QString& currentPath)
{
    if (!currentPath.isEmpty())
        return QFileInfo(currentPath).absolutePath();
    const QString folder = QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("sound");
    QDir().mkpath(folder);
    return folder;
}

QString PlaceInFolder(const QString& chosen, const QString& folder)
{
    const QFileInfo source(chosen);
    QString target = QDir(folder).filePath(source.fileName());
    const QFileInfo existing(target);
    if (existing.exists()) {
        if (existing.canonicalFilePath() == source.canonicalFilePath() || SameContents(chosen, target))
            return QDir::toNativeSeparators(target);
        // Another sound has the name: keep both.
        const std::string base = QDir(folder).filePath(source.completeBaseName()).toUtf8().toStdString();
        const std::string suffix
            = source.suffix().isEmpty() ? std::string() : "." + source.suffix().toUtf8().toStdString();
        // The generated name gets the suffix appended here; an empty suffix adds nothing.
        target = QString::fromUtf8((CCommonUtil::GenSameFileName(base, suffix) + suffix).c_str());
    }
    QFile file(chosen);
    // QFile::copy does not overwrite, so a target created since the check makes the copy fail and
    // the caller gets an empty result.
    if (!file.copy(target)) {
        ORVANE_LOG(4, "cannot copy %s to %s: %s", qUtf8Printable(chosen), qUtf8Printable(target),
            qUtf8Printable(file.errorString()));
        return QString();
    }
    return QDir::toNativeSeparators(target);
}

} // namespace soundfile
