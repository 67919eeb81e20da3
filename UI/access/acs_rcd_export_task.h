#pragma once
// Writes every entry and exit record that matches a filter into a CSV file,
// off the user-interface thread: the records are asked for in requests of
// 200 and written as they come, the file appearing only once it is complete.

#include <QString>
#include <QStringList>

#include "kit/waitingdlg.h"
#include "records_access.h"

class AcsRcdExportTask : public TaskThread {
    Q_OBJECT

public:
    enum Failure {
        FAIL_NONE,
        FAIL_OPEN, // the file could not be opened
        FAIL_WRITE, // writing or completing the file failed
        FAIL_SERVICE, // a request failed; the result is the service's code
        FAIL_CANCELLED,
    };

    // `query` holds the filter's conditions; `total` the number of records the
    // last search found (the requests follow the total each answer reports).
    AcsRcdExportTask(const CAcsLogQueryInfo& query, int total, const QString& path, const QStringList& header);

    Failure GetFailure() const { return m_failure; }
    int GetWritten() const { return m_written; }
    const QString& GetPath() const { return m_path; }

protected:
    int Work() override;

private:
    CAcsLogQueryInfo m_query;
    int m_total;
    QString m_path;
    QStringList m_header;
    Failure m_failure = FAIL_NONE;
    int m_written = 0;
};
