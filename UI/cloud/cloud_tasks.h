#pragma once
// The cloud pages' background work: login, refresh, logout and changes of the
// managed state run as tasks behind a waiting overlay; time synchronisation
// of devices runs on a thread of its own.

#include <atomic>
#include <list>

#include <QList>
#include <QString>
#include <QThread>

#include "kit/waitingdlg.h"
#include "records_device.h"
#include "svc_types.h"

class DevCloudLoginThread : public TaskThread {
    Q_OBJECT
public:
    DevCloudLoginThread(const QString& user, const QString& password);

protected:
    int Work() override;

private:
    QString m_user;
    QString m_password;
};

class DevCloudRefreshThread : public TaskThread {
    Q_OBJECT
protected:
    int Work() override;
};

// Ends with the service's answer: a refused logout keeps the account.
class DevCloudLogoutThread : public TaskThread {
    Q_OBJECT
protected:
    int Work() override;
};

// Ends with the service's answer, which the owner reports when it failed.
class DevCloudManageThread : public TaskThread {
    Q_OBJECT
public:
    DevCloudManageThread(const std::list<DEV_ID>& ids, bool manage);

protected:
    int Work() override;

private:
    std::list<DEV_ID> m_ids;
    bool m_manage;
};

// Sets the clocks of the listed devices one after another; StopSync skips
// the rest (the device in progress completes).
class CloudTimeSyncThread : public QThread {
    Q_OBJECT
public:
    CloudTimeSyncThread() = default;

    void SetDevIdList(std::list<qint64> ids) { m_ids = std::move(ids); }
    void StopSync() { m_stop.store(true); }
    // Each device's result of the last run; read after finished().
    const std::list<CBatchTaskResult>& Results() const { return m_results; }

protected:
    void run() override;

private:
    std::list<qint64> m_ids;
    std::list<CBatchTaskResult> m_results;
    std::atomic<bool> m_stop { false };
};
