#include "shell/send_email_thread.h"

#include "svc_codes.h"

SendEmailThread::SendEmailThread(QObject* parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("AlarmMail"));
}

SendEmailThread::~SendEmailThread()
{
    Stop();
    wait();
}

void SendEmailThread::AddMail(CEmailLetter letter)
{
    QMutexLocker lock(&mutex);
    if (listLetter.size() >= kMaxPending) {
        // The first letters of a burst go out; later ones are dropped.
        if (m_nDroppedInBurst++ == 0)
            ORVANE_LOG(3, "Alarm mails waiting reach %d; further letters are dropped", kMaxPending);
        ++m_nDropped;
        return;
    }
    if (m_nDroppedInBurst > 0) {
        ORVANE_LOG(3, "%d alarm mails were dropped on a full queue", m_nDroppedInBurst);
        m_nDroppedInBurst = 0;
    }
    listLetter.append(letter);
}

int SendEmailThread::GetDroppedCount() const
{
    QMutexLocker lock(&mutex);
    return m_nDropped;
}

void SendEmailThread::Stop()
{
    QMutexLocker lock(&mutex);
    bStop.storeRelease(1);
    m_wake.wakeAll();
}

int SendEmailThread::GetPendingCount() const
{
    QMutexLocker lock(&mutex);
    return listLetter.size();
}

void SendEmailThread::run()
{
    while (!bStop.loadAcquire()) {
        CEmailLetter letter;
        bool have = false;
        {
            QMutexLocker lock(&mutex);
            if (!listLetter.isEmpty()) {
                letter = listLetter.takeFirst();
                have = true;
            }
        }
        if (have) {
            const int result = CServiceManager::GetInstance()->SendMail(letter);
            if (result != SVC_OK)
                ORVANE_LOG(4, "SendMail failed: %d; alarm mail not sent", result);
        }
        QMutexLocker lock(&mutex);
        if (!bStop.loadAcquire())
            m_wake.wait(&mutex, kIntervalMs);
    }
    QMutexLocker lock(&mutex);
    if (!listLetter.isEmpty())
        ORVANE_LOG(3, "%d alarm mails not sent: the client is closing", static_cast<int>(listLetter.size()));
}

#include "moc_send_email_thread.cpp"
