#pragma once
// Keeps the service library's small-picture folder in line with its picture
// folder: every picture without a small copy gets one of 174 x 120 pixels,
// every small copy without its picture is deleted. One pass per login, off
// the user-interface thread; passes that overlap wait for each other on the
// shared mutex, which the user-interface thread never takes.

#include <QString>
#include <QThread>

class QMutex;

class PicTransferThread : public QThread {
    Q_OBJECT
public:
    static constexpr int kThumbWidth = 174;
    static constexpr int kThumbHeight = 120;

    // mutex may be null: the pass then runs without waiting for others.
    PicTransferThread(QMutex* mutex, QObject* parent = nullptr);

    // Folders other than the library's (each ending with a separator).
    void SetFolders(const QString& picDir, const QString& litDir);

    // One pass over the two folders; stops early when the thread is asked to.
    void Transfer(const QString& picDir, const QString& litDir);

protected:
    void run() override;

private:
    QMutex* m_pMutex;
    QString m_strPicDir;
    QString m_strLitDir;
};
