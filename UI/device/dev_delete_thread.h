#pragma once
// Deletes devices off the user-interface thread with one service call and
// finds out, device by device, which of them are gone.

#include <QList>

#include <list>

#include "kit/waitingdlg.h"
#include "records_device.h"

class DevDeleteThread : public TaskThread {
public:
    explicit DevDeleteThread(const QList<qint64>& deviceIds);
    ~DevDeleteThread() override;

    // Per device, in list order: (device id, code). A device still registered
    // after a failed call carries the call's code.
    const std::list<CBatchTaskResult>& GetResults() const { return m_results; }

protected:
    int Work() override;

private:
    QList<qint64> m_ids;
    std::list<CBatchTaskResult> m_results;
};
