/*
 * Runs a worker thread that takes queued alarm letters one at a time and hands each one to the
 * service manager, waiting up to kIntervalMs between passes. AddMail, GetPendingCount and run()
 * share the list under one mutex. Stop sets the flag and wakes the wait, and the destructor stops
 * the thread and then joins it.
 */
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
    listLetter.append(letter);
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
        // The flag is checked again under the mutex. Stop takes the same mutex before it wakes the
        // thread, so a stop cannot fall between this check and the wait and be missed.
        QMutexLocker lock(&mutex);
        if (!bStop.loadAcquire())
            m_wake.wait(&mutex, kIntervalMs);
    }
    QMutexLocker lock(&mutex);
    if (!listLetter.isEmpty())
        ORVANE_LOG(3, "%d alarm mails not sent: the client is closing", static_cast<int>(listLetter.size()));
}

#include "moc_send_email_thread.cpp"
