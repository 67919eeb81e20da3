#pragma once
// Registers a list of devices in one group off the user-interface thread, one
// service call each, until as many were added as the free room allows. Every
// device tried leaves its result, for the starter to report.

#include <QList>
#include <QStringList>

#include <list>

#include "kit/waitingdlg.h"
#include "records_device.h"

class DevAddThread : public TaskThread {
public:
    // groupId -1 is the default group.
    DevAddThread(const QList<CDeviceBean>& devices, qint64 groupId, int freeRoom);
    ~DevAddThread() override;

    // Per device tried, in list order: (list position, code). Read after the task ended.
    const std::list<CBatchTaskResult>& GetResults() const { return m_results; }
    // One sentence per device that was not added: which one and why.
    QStringList FailureTexts() const;
    // Reports the batch: the count of successes and failures, then each failure.
    void ReportResults() const;

protected:
    // The decoders' task adds to the default group with the records as given.
    DevAddThread(const QList<CDeviceBean>& devices, qint64 groupId, int freeRoom, bool newIds);
    int Work() override;

private:
    QList<CDeviceBean> m_devices;
    qint64 m_groupId;
    int m_freeRoom;
    bool m_newIds;
    std::list<CBatchTaskResult> m_results;
};
