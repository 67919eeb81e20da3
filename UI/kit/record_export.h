#pragma once
// The run every record export shares: a CSV file (RFC 4180, UTF-8) written
// through QSaveFile and committed only when complete, the records fetched a
// few at a time (one by one where a batch fails, so that a failure loses
// only its own record), each record's pictures in the folder "Image" beside
// the file. A write that fails (a full disk) or a stop leaves no CSV and
// removes the pictures written.

#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <list>

#include "common/csv_writer.h"
#include "common/export_picture_folder.h"
#include "kit/waitingdlg.h"
#include "service_manager.h"
#include "common/whole_file.h"

namespace recordexport {

enum Result {
    EXPORT_OK = 0,
    EXPORT_OPEN_FAILED = 1, // the CSV file could not be opened
    EXPORT_WRITE_FAILED = 2, // a write failed (full disk): nothing kept
    EXPORT_STOPPED = 3, // the owner went away
};

struct Counts {
    int written = 0; // records in the file
    int skipped = 0; // counted but not read
    int pictureFailures = 0; // pictures that could not be written (empty cells)
};

// Records fetched at once: few enough to keep their pictures small in memory.
constexpr int kFetchChunk = 16;

// `fetch(start, count, list)` replaces the list and returns 0 or the
// service's code; `line(record, pictures, failed)` gives a record's cells,
// writing its pictures (a failed picture write sets `failed`).
template <class Record, class Fetch, class Line>
int Run(const TaskThread& thread, const QString& path, const QStringList& header, int total, Fetch fetch,
    Line line, Counts& counts)
{
    QSaveFile csv(path);
    if (!csv.open(QIODevice::WriteOnly)) {
        ORVANE_LOG(4, "Open file [%s] failed", qPrintable(path));
        return EXPORT_OPEN_FAILED;
    }
    ExportPictureFolder pictures(path);
    pictures.Create();
    bool failed = !ExportPictureFolder::WriteAll(csv, csv::Line(header));
    int result = EXPORT_OK;
    std::list<Record> records;
    for (int start = 0; start < total && !failed; start += kFetchChunk) {
        if (thread.IsCancelled()) {
            result = EXPORT_STOPPED;
            break;
        }
        const int count = qMin(kFetchChunk, total - start);
        if (fetch(start, count, records) != 0) {
            std::list<Record> one;
            for (int i = start; i < start + count; ++i) {
                if (const int rc = fetch(i, 1, one)) {
                    ORVANE_LOG(3, "Record %d not read: %d", i, rc);
                    one.clear();
                }
                records.splice(records.end(), one);
            }
        }
        counts.skipped += count - static_cast<int>(qMin<size_t>(records.size(), static_cast<size_t>(count)));
        for (const Record& record : records) {
            const QStringList cells = line(record, pictures, failed);
            if (failed || !ExportPictureFolder::WriteAll(csv, csv::Line(cells))) {
                failed = true;
                break;
            }
            ++counts.written;
        }
        records.clear();
    }
    counts.pictureFailures = pictures.Failures();
    if (failed || result != EXPORT_OK || !wholefile::Commit(csv)) {
        if (result == EXPORT_OK)
            ORVANE_LOG(4, "Export to [%s] failed: %s %s", qPrintable(path), qPrintable(csv.errorString()),
                qPrintable(pictures.LastError()));
        csv.cancelWriting();
        pictures.RemoveWritten();
        return result == EXPORT_OK ? EXPORT_WRITE_FAILED : result;
    }
    return EXPORT_OK;
}

} // namespace recordexport
