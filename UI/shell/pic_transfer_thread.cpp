/*
 * A QThread whose run holds the shared mutex, uses the library's folders unless SetFolders gave
 * others, and makes one Transfer pass. Transfer lists both folders and writes a 174 x 120 small
 * copy for each picture that lacks one. It then deletes each small copy left without its picture,
 * checking before every file whether it was asked to stop.
 */
#include "shell/pic_transfer_thread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutexLocker>

#include "service_manager.h"
#include "common/whole_file.h"

namespace {

// Names come from a folder listing; anything that is not a plain file name
// could reach outside the folders.
bool PlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

PicTransferThread::PicTransferThread(QMutex* mutex, QObject* parent)
    : QThread(parent)
    , m_pMutex(mutex)
{
    setObjectName(QStringLiteral("PicTransfer"));
}

void PicTransferThread::SetFolders(const QString& picDir, const QString& litDir)
{
    m_strPicDir = picDir;
    m_strLitDir = litDir;
}

void PicTransferThread::run()
{
    QMutexLocker lock(m_pMutex);
    // A pass that waited on the mutex while it was being asked to stop ends here without touching
    // either folder.
    if (isInterruptionRequested())
        return;
    const QString picDir = m_strPicDir.isEmpty() ? CCommonUtil::GetPicTempDir() : m_strPicDir;
    const QString litDir = m_strLitDir.isEmpty() ? CCommonUtil::GetLitPicTempDir() : m_strLitDir;
    Transfer(picDir, litDir);
}

void PicTransferThread::Transfer(const QString& picDir, const QString& litDir)
{
    QStringList pictures;
    QStringList smallCopies;
    CCommonUtil::FindPicFilesInDir(picDir, pictures);
    CCommonUtil::FindPicFilesInDir(litDir, smallCopies);

    // The small folder is created only when the first copy is needed. After a failed mkpath the
    // next picture tries again.
    bool litDirReady = QFileInfo(litDir).isDir();
    for (const QString& name : qAsConst(pictures)) {
        if (isInterruptionRequested())
            return;
        // removeAll both finds an existing small copy and strikes it from smallCopies, so what
        // remains has no picture. For example, with pictures {a, b} and small copies {b, c}, a
        // gets a copy and c is deleted.
        if (smallCopies.removeAll(name) > 0 || !PlainName(name))
            continue;
        // Paths are joined by plain concatenation, which is why each folder must end with a
        // separator.
        const QImage picture(picDir + name);
        if (picture.isNull())
            continue;
        if (!litDirReady)
            litDirReady = QDir().mkpath(litDir);
        // IgnoreAspectRatio stretches every picture to exactly 174 x 120.
        const QImage small
            = picture.scaled(kThumbWidth, kThumbHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!wholefile::SaveImage(small, litDir + name))
            ORVANE_LOG(3, "Small picture %s not written", qUtf8Printable(litDir + name));
    }
    for (const QString& name : qAsConst(smallCopies)) {
        if (isInterruptionRequested())
            return;
        // Names that are not plain file names are skipped without deleting or logging.
        if (PlainName(name) && !QFile::remove(litDir + name))
            ORVANE_LOG(3, "Small picture %s not deleted", qUtf8Printable(litDir + name));
    }
}

#include "moc_pic_transfer_thread.cpp"
