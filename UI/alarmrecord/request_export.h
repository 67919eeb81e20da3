#pragma once
// Fetches the alarm records of one searched condition in batches of 200, one
// batch a tick, and writes them as CSV lines. It ends at the searched total
// or at the first batch that comes back short, and on the first failure.

#include <QObject>

#include "records_alarm.h"

class QIODevice;

class RequestExport : public QObject {
    Q_OBJECT
public:
    static constexpr int kBatch = 200;

    explicit RequestExport(QObject* parent = nullptr);

    // Writes the header; false when that write failed (nothing is started).
    bool Start(const CAlarmQueryCond& cond, int total, QIODevice* out);
    void Cancel();
    bool IsRunning() const { return m_bRunning; }
    int Written() const { return m_nWritten; }

signals:
    void update_progress(int written);
    // code: 0 on success, else the service's code or SVC_ERR_FILE_WRITE.
    void finished(bool ok, int code);

public slots:
    void OnRequest();

private:
    void Finish(bool ok, int code);

    CAlarmQueryCond m_cond;
    int m_nTotal = 0;
    int m_nWritten = 0;
    QIODevice* m_pOut = nullptr;
    bool m_bRunning = false;
};
