/*
 * Owns the thumbnail threads. Start creates one on the shared mutex and starts it. Each finish
 * triggers a sweep that deletes every finished thread, and destruction stops the remaining threads
 * and waits for them.
 */
#include "shell/pic_transfer_list.h"

#include "shell/pic_transfer_thread.h"

PicTransferList::PicTransferList(QObject* parent)
    : QObject(parent)
{
}

PicTransferList::~PicTransferList()
{
    // Every thread is asked to stop before any is waited for, so they wind down together.
    // Disconnecting first keeps a finishing thread from reaching OnTransferFinished on a list
    // being destroyed.
    for (PicTransferThread* thread : qAsConst(m_listThreads)) {
        disconnect(thread, nullptr, this, nullptr);
        thread->requestInterruption();
    }
    for (PicTransferThread* thread : qAsConst(m_listThreads)) {
        thread->wait();
        delete thread;
    }
}

PicTransferThread* PicTransferList::Start(const QString& picDir, const QString& litDir)
{
    auto* thread = new PicTransferThread(&m_mutex);
    thread->SetFolders(picDir, litDir);
    m_listThreads.append(thread);
    connect(thread, &QThread::finished, this, &PicTransferList::OnTransferFinished);
    thread->start(QThread::InheritPriority);
    return thread;
}

// The list is touched only here, on the user-interface thread, so it needs no lock.
void PicTransferList::OnTransferFinished()
{
    // The index advances only when a thread stays, because removeAt shifts the next thread into
    // slot i.
    for (int i = 0; i < m_listThreads.size();) {
        PicTransferThread* thread = m_listThreads.at(i);
        if (thread->isFinished()) {
            disconnect(thread, nullptr, this, nullptr);
            // wait returns at once for a finished thread and makes sure run has fully returned
            // before the delete.
            thread->wait();
            delete thread;
            m_listThreads.removeAt(i);
        } else {
            ++i;
        }
    }
}

#include "moc_pic_transfer_list.cpp"
