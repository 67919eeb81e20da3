#include "face/face_record_export_thread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <list>

#include "common/csv_writer.h"
#include "service_manager.h"

namespace {

// Records fetched at once: few enough to keep the pictures in memory small.
constexpr int kFetchChunk = 16;

} // namespace

std::atomic<int> FaceRecordExportThread::s_failAt { 0 };

FaceRecordExportThread::FaceRecordExportThread(const QString& filePath, const FaceRecordQuery& query, int total)
    : m_filePath(filePath)
    , m_query(query)
    , m_total(total)
{
}

void FaceRecordExportThread::FailNthWriteForTests(int n)
{
    s_failAt = n;
}

QString FaceRecordExportThread::Utf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

QString FaceRecordExportThread::SafeFileName(const std::string& local8Bit)
{
    QString name = QString::fromLocal8Bit(local8Bit.c_str());
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    QString safe;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || QStringLiteral(":*?\"<>|").contains(c))
            safe += QLatin1Char('_');
        else
            safe += c;
    }
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    safe = safe.trimmed();
    return safe.isEmpty() ? QStringLiteral("picture") : safe;
}

bool FaceRecordExportThread::Write(QIODevice& device, const QByteArray& bytes)
{
    int failAt = s_failAt.load();
    if (failAt > 0) {
        s_failAt = --failAt;
        if (failAt == 0)
            return false;
    }
    return device.write(bytes) == bytes.size();
}

QString FaceRecordExportThread::WritePicture(
    const QString& folder, const QByteArray& bytes, const std::string& fileName, bool& failed)
{
    if (bytes.isNull() || fileName.empty())
        return QString();
    const QString safe = SafeFileName(fileName);
    const QFileInfo parts(safe);
    const QString stem = parts.completeBaseName().isEmpty() ? safe : parts.completeBaseName();
    const QString suffix = parts.completeBaseName().isEmpty() || parts.suffix().isEmpty()
        ? QString()
        : QLatin1Char('.') + parts.suffix();
    QString name = safe;
    for (int n = 2; m_usedNames.contains(name.toLower()) || QFileInfo::exists(folder + name); ++n)
        name = QStringLiteral("%1(%2)%3").arg(stem).arg(n).arg(suffix);
    m_usedNames.insert(name.toLower());
    const QString path = folder + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ORVANE_LOG(4, "Open file [%s] failed", qPrintable(path));
        ++m_pictureFailures;
        return QString();
    }
    m_writtenFiles << path;
    if (!Write(file, bytes) || !file.flush()) {
        ORVANE_LOG(4, "Write file [%s] failed: %s", qPrintable(path), qPrintable(file.errorString()));
        failed = true;
        return QString();
    }
    return path;
}

void FaceRecordExportThread::RemoveWritten()
{
    for (const QString& path : m_writtenFiles)
        QFile::remove(path);
    m_writtenFiles.clear();
}

int FaceRecordExportThread::Work()
{
    QSaveFile csv(m_filePath);
    if (!csv.open(QIODevice::WriteOnly)) {
        ORVANE_LOG(4, "Open file [%s] failed", qPrintable(m_filePath));
        return EXPORT_OPEN_FAILED;
    }
    const QString folder = QFileInfo(m_filePath).absolutePath() + QStringLiteral("/Image/");
    QDir().mkpath(folder);
    bool failed = !Write(csv, csv::Line(Header()));
    std::list<CFaceAlarmLogInfo> records;
    int result = EXPORT_OK;
    for (int start = 0; start < m_total && !failed; start += kFetchChunk) {
        if (IsCancelled()) {
            result = EXPORT_STOPPED;
            break;
        }
        const int count = qMin(kFetchChunk, m_total - start);
        if (m_query.Fetch(start, count, records) != 0) {
            // Read one by one so that a failure loses only its own record.
            std::list<CFaceAlarmLogInfo> one;
            for (int i = start; i < start + count; ++i) {
                if (const int rc = m_query.Fetch(i, 1, one)) {
                    ORVANE_LOG(3, "Face record %d not read: %d", i, rc);
                    one.clear();
                }
                records.splice(records.end(), one);
            }
        }
        m_skipped += count - static_cast<int>(qMin<size_t>(records.size(), static_cast<size_t>(count)));
        for (const CFaceAlarmLogInfo& record : records) {
            QStringList cells;
            for (const Picture& picture : Pictures(record))
                cells << WritePicture(folder, *picture.bytes, *picture.fileName, failed);
            if (failed || !Write(csv, csv::Line(Line(record, cells)))) {
                failed = true;
                break;
            }
            ++m_written;
        }
    }
    records.clear();
    if (failed || result != EXPORT_OK || !csv.commit()) {
        if (failed || result == EXPORT_OK)
            ORVANE_LOG(4, "Export to [%s] failed: %s", qPrintable(m_filePath), qPrintable(csv.errorString()));
        csv.cancelWriting();
        RemoveWritten();
        return result == EXPORT_OK ? EXPORT_WRITE_FAILED : result;
    }
    return EXPORT_OK;
}
