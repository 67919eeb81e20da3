// CCommonUtil: picture folders and file helpers.
#include "common_util.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "svc_codes.h"

namespace {

// Ends in '/' and already exists, so subfolder names are appended directly.
QString DataDir()
{
    return QString::fromStdString(CCommonUtil::GetDefaultDataPath());
}

QString MadeDir(const QString& path)
{
    // The mkpath result is ignored; the path is returned even if it could not be made.
    QDir().mkpath(path);
    return path;
}

} // namespace

QString CCommonUtil::GetPicTempDir()
{
    return MadeDir(DataDir() + QStringLiteral("pic/"));
}

QString CCommonUtil::GetLitPicTempDir()
{
    return MadeDir(DataDir() + QStringLiteral("pic_lit/"));
}

int CCommonUtil::FindPicFilesInDir(const QString& folder, QStringList& names)
{
    // Cleared first, so every failure leaves the list empty.
    names.clear();
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return SVC_ERR_NOT_FOUND;
    static const QStringList kPatterns { QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
        QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("*.gif") };
    // Sorted by name ignoring case. A folder without pictures still returns 0, with an empty list.
    names = dir.entryList(kPatterns, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    return 0;
}

// The desktop's file manager selects the file (freedesktop FileManager1); where
// none answers, the folder opens. Offscreen there is no desktop to show it on.
int CCommonUtil::SelectAssignedFile(const QString& file)
{
    const QFileInfo info(file);
    if (file.isEmpty() || !info.exists())
        return SVC_ERR_NOT_FOUND;
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen"))
        return SVC_ERR_NOT_SUPPORTED;
    const QString url = QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded);
    // Paths travel as arguments, never as part of the script.
    static const QString kScript = QStringLiteral(
        "dbus-send --session --print-reply --dest=org.freedesktop.FileManager1 /org/freedesktop/FileManager1 "
        "org.freedesktop.FileManager1.ShowItems \"array:string:$1\" string: >/dev/null 2>&1 || xdg-open "
        "\"$2\"");
    // "sh" fills $0, so the URL is $1 and the folder is $2. The result is 0 when the shell starts,
    // whatever the file manager then does.
    return QProcess::startDetached(QStringLiteral("/bin/sh"),
               { QStringLiteral("-c"), kScript, QStringLiteral("sh"), url, info.absolutePath() })
        ? 0
        : 1;
}

std::string CCommonUtil::GenSameFileName(const std::string& base, const std::string& extension)
{
    const QString b = QString::fromStdString(base);
    const QString ext = QString::fromStdString(extension);
    QString candidate = b;
    // With clip.mp4 and clip(1).mp4 present, base "/x/clip" and extension ".mp4" give
    // "/x/clip(2)". The name comes back without the extension.
    for (int n = 1; QFileInfo::exists(candidate + ext); ++n)
        candidate = b + QStringLiteral("(%1)").arg(n);
    return candidate.toStdString();
}

int CCommonUtil::ConvertFolderPath(const QString& folder, QString& result)
{
    result.clear();
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return SVC_ERR_INVALID_ARG;
    // The trailing separator is noted before cleanPath drops it and is restored afterwards. For
    // example, "/data//rec/" becomes "/data/rec/".
    const bool isFolder = folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
    QString clean = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    if (isFolder && !clean.endsWith(QLatin1Char('/')))
        clean += QLatin1Char('/');
    result = QDir::toNativeSeparators(clean);
    return 0;
}

namespace {
int LastSeparator(const QString& path)
{
    // Either separator counts; -1 when neither occurs.
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}
} // namespace

QString CCommonUtil::GetFilePath(const QString& path)
{
    const int sep = LastSeparator(path);
    // A separator at index 0 gives an empty folder: "/x" yields "".
    return sep < 0 ? QString() : path.left(sep);
}

QString CCommonUtil::GetFileName(const QString& path)
{
    // With no separator the index is -1, so the whole path is the name.
    return path.mid(LastSeparator(path) + 1);
}
