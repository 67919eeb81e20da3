#pragma once
// Writes the alarm records of the last counted search as CSV lines, paging
// through that result in batches of 200 on a thread of its own, so that a
// large history neither freezes the window nor is matched again per batch.
// It ends at the searched total or at the first batch that comes back short,
// and on the first failure. The signals come from the export thread.

#include <QObject>

#include <atomic>

class QIODevice;
class QThread;

class RequestExport : public QObject {
    Q_OBJECT
public:
    static constexpr int kBatch = 200;

    explicit RequestExport(QObject* parent = nullptr);
    // Stops a running export and waits for its thread.
    ~RequestExport() override;

    // Writes the header; false when that write failed (nothing is started).
    // `total` records of the session's counted result are to be written.
    bool Start(int total, QIODevice* out);
    // Runs the batches of a started export on the export thread.
    void Run();
    // Stops a running export; returns once its thread has let go of the output.
    void Cancel();
    // Returns once the export thread has finished.
    void Wait();
    bool IsRunning() const { return m_bRunning; }
    int Written() const { return m_nWritten; }

signals:
    void update_progress(int written);
    // code: 0 on success, else the service's code or SVC_ERR_FILE_WRITE.
    void finished(bool ok, int code);

public slots:
    // One batch, on the calling thread.
    void OnRequest();

private:
    void Finish(bool ok, int code);

    int m_nTotal = 0;
    std::atomic<int> m_nWritten { 0 };
    QIODevice* m_pOut = nullptr;
    std::atomic<bool> m_bRunning { false };
    QThread* m_pThread = nullptr;
};
