/*
 * Writes the pictures of one export. The constructor fixes the folder and Create makes it. Write
 * turns each record name into a safe, unused file name and writes through WriteAll. RemoveWritten
 * deletes every path Write opened. m_used and m_written carry state across calls, so one instance
 * must serve the whole export; s_failAt is shared by every instance.
 */
#include "common/export_picture_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <atomic>

#include "service_manager.h"

namespace {

// The number of WriteAll calls left before the forced failure; 0 forces none.
std::atomic<int> s_failAt { 0 };

} // namespace

ExportPictureFolder::ExportPictureFolder(const QString& csvPath)
    : m_folder(QFileInfo(csvPath).absolutePath() + QStringLiteral("/Image/"))
{
}

bool ExportPictureFolder::Create() const
{
    return QDir().mkpath(m_folder);
}

QString ExportPictureFolder::SafeFileName(const QString& name)
{
    QString base = name;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only the last path part is kept: "../dir/..x:y.jpg" becomes "..x:y.jpg", then "..x_y.jpg",
    // then "x_y.jpg" once the leading dots are removed.
    base = base.section(QLatin1Char('/'), -1);
    QString safe;
    for (const QChar c : base) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral(":*?\"<>|").contains(c))
            safe += QLatin1Char('_');
        else
            safe += c;
    }
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    safe = safe.trimmed();
    return safe.isEmpty() ? QStringLiteral("picture") : safe;
}

bool ExportPictureFolder::WriteAll(QIODevice& device, const QByteArray& bytes)
{
    int failAt = s_failAt.load();
    if (failAt > 0) {
        // With n = 2, the first call counts down to 1 and writes; the second reaches 0 and fails
        // without writing.
        s_failAt = --failAt;
        if (failAt == 0)
            return false;
    }
    return device.write(bytes) == bytes.size();
}

void ExportPictureFolder::FailNthWriteForTests(int n)
{
    s_failAt = n;
}

QString ExportPictureFolder::Write(const QByteArray& bytes, const std::string& local8BitName, bool& failed)
{
    if (bytes.isNull() || local8BitName.empty())
        return QString();
    const QString safe = SafeFileName(QString::fromLocal8Bit(local8BitName.c_str()));
    const QFileInfo parts(safe);
    const bool hasStem = !parts.completeBaseName().isEmpty() && !parts.suffix().isEmpty();
    const QString stem = hasStem ? parts.completeBaseName() : safe;
    const QString suffix = hasStem ? QLatin1Char('.') + parts.suffix() : QString();
    QString name = safe;
    // "a.jpg" becomes "a(2).jpg", then "a(3).jpg"; a name without a suffix, such as "README",
    // becomes "README(2)".
    for (int n = 2; m_used.contains(name.toLower()) || QFileInfo::exists(m_folder + name); ++n)
        name = QStringLiteral("%1(%2)%3").arg(stem).arg(n).arg(suffix);
    m_used.insert(name.toLower());
    const QString path = m_folder + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ORVANE_LOG(4, "Open file [%s] failed", qPrintable(path));
        m_lastError = file.errorString();
        ++m_failures;
        return QString();
    }
    // The path is recorded before the write, so RemoveWritten also deletes a half-written file.
    m_written << path;
    if (!WriteAll(file, bytes) || !file.flush()) {
        ORVANE_LOG(4, "Write file [%s] failed: %s", qPrintable(path), qPrintable(file.errorString()));
        m_lastError = file.errorString();
        failed = true;
        return QString();
    }
    return path;
}

void ExportPictureFolder::RemoveWritten()
{
    for (const QString& path : m_written)
        QFile::remove(path);
    m_written.clear();
    QDir().rmdir(m_folder); // only when nothing else is in it
}
