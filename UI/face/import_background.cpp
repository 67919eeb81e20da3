/*
 * Runs one member import from a CSV file. It opens only a regular file and reads a header line,
 * then one member per line. For each row it parses the line, processes the photo and imports the
 * member into the given library, sending each failure with its reason along with a progress
 * percent. A stop request makes it return at the next check, with no final progress or message.
 */
#include "face/import_background.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QTextStream>

#include "common/txt_err_code.h"
#include "face/face_member_csv.h"
#include "service_manager.h"

ImportBackground::ImportBackground(QObject* parent)
    : QObject(parent)
{
    // Lets CFaceInfo travel in queued signals such as show_failed_row.
    qRegisterMetaType<CFaceInfo>("CFaceInfo");
}

void ImportBackground::OnStopImport()
{
    // Atomic, so the dialog's thread can set it while the import loop reads it.
    m_stop.store(true);
}

void ImportBackground::OnImportFile(qint64 libId, QString fileName)
{
    // Each import starts unstopped, so an earlier stop does not cancel it.
    m_stop.store(false);
    CServiceManager* svc = CServiceManager::GetInstance();
    QFile file(fileName);
    // Only a regular file: a named pipe would block the worker and the dialog's teardown with it.
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        emit set_progress(100);
        emit show_error_msg(tr("Please select a valid file."));
        ORVANE_LOG(4, "Open file [%s] failed", qUtf8Printable(fileName));
        return;
    }
    if (m_stop.load())
        return;
    const qint64 size = file.size();
    QTextStream in(&file);
    // The locale's codec is used unless a byte-order mark reveals Unicode.
    in.setCodec(QTextCodec::codecForLocale());
    in.setAutoDetectUnicode(true);
    QString headerLine;
    if (!in.atEnd())
        headerLine = in.readLine();
    // A file holding only its header line counts as empty too.
    if (in.atEnd() || headerLine.isNull()) {
        emit set_progress(100);
        emit show_error_msg(tr("Empty file."));
        return;
    }
    // The header is read once and used for every row.
    const facecsv::Header header = facecsv::ReadHeader(headerLine);
    const QString baseDir = QFileInfo(fileName).absolutePath();
    qint64 count = headerLine.size();
    while (!in.atEnd()) {
        if (m_stop.load())
            return;
        const QString line = in.readLine();
        count += line.size();
        // Counts characters read so far against the byte size, held at 99 until the end; 450 of
        // 1000 gives 45.
        emit set_progress(size > 0 ? static_cast<int>(qMin<qint64>(99, count * 100 / size)) : 0);
        std::list<CCustomProperty> properties;
        // The custom property list is read again for every row.
        svc->GetAllCustomProperty(properties);
        CFaceInfo info;
        if (const int rc = facecsv::ReadRow(header, line, properties, baseDir, info)) {
            emit show_failed_row(info, TxtErrCode::GetInstance()->GetErrText(rc));
            continue;
        }
        if (m_stop.load())
            return;
        if (svc->FaceProcessPic(info) != 0) {
            emit show_failed_row(info, tr("Failed to parse image."));
            continue;
        }
        if (m_stop.load())
            return;
        if (const int rc = svc->FaceImport(libId, info))
            emit show_failed_row(info, TxtErrCode::GetInstance()->GetErrText(rc));
    }
    emit set_progress(100);
    emit show_error_msg(tr("Import finished."));
}

#include "moc_import_background.cpp"
