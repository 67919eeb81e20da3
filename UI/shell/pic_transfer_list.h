#pragma once
// The main window's picture thumbnail threads: one started after every login,
// reaped on the user-interface thread when it has finished, stopped and
// waited for when the window goes. The user-interface thread never takes the
// threads' mutex, so a long pass cannot freeze the window.

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

class PicTransferThread;

class PicTransferList : public QObject {
    Q_OBJECT
public:
    explicit PicTransferList(QObject* parent = nullptr);
    // Asks every running pass to stop, waits for it and deletes it.
    ~PicTransferList() override;

    // Starts one pass (folders empty: the library's).
    PicTransferThread* Start(const QString& picDir = QString(), const QString& litDir = QString());
    int GetCount() const { return m_listThreads.size(); }
    // Serialises the passes; exposed for tests.
    QMutex* GetMutex() { return &m_mutex; }

public slots:
    // Deletes every finished thread; running ones stay. Never blocks.
    void OnTransferFinished();

private:
    QList<PicTransferThread*> m_listThreads;
    QMutex m_mutex;
};
