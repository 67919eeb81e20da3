/*
 * Keeps, per channel, the handles of the panes playing it, and batches changes into one delayed
 * refresh_playing signal from a single-shot timer.
 */
#include "video/playing_channel_registry.h"

#include <QCoreApplication>
#include <QTimer>

#include "video/video_hooks.h"

PlayingChannelRegistry::PlayingChannelRegistry(QObject* parent)
    : QObject(parent)
    , m_pTimer(new QTimer(this))
{
    m_pTimer->setSingleShot(true);
    m_pTimer->setInterval(kRefreshDelayMs);
    connect(m_pTimer, &QTimer::timeout, this, &PlayingChannelRegistry::refresh_playing);
}

void PlayingChannelRegistry::AddPlayingChn(CHN_ID chn, N_HWND hWnd)
{
    // operator[] makes an empty list for a new channel, so the first add creates the entry.
    QList<N_HWND>& panes = m_playing[chn];
    if (panes.contains(hWnd))
        return;
    panes.append(hWnd);
    ScheduleRefresh();
}

void PlayingChannelRegistry::RemovePlayingPane(N_HWND hWnd)
{
    bool changed = false;
    for (auto it = m_playing.begin(); it != m_playing.end();) {
        if (it->removeAll(hWnd) > 0)
            changed = true;
        // Channels left without panes are erased, so IsPlaying and Channels report only channels
        // that are playing.
        if (it->isEmpty())
            it = m_playing.erase(it);
        else
            ++it;
    }
    if (changed)
        ScheduleRefresh();
}

bool PlayingChannelRegistry::IsRefreshPending() const
{
    return m_pTimer->isActive();
}

void PlayingChannelRegistry::ScheduleRefresh()
{
    // A running timer is not restarted, so a burst of changes refreshes 500 ms after the first
    // change, not the last.
    if (!m_pTimer->isActive())
        m_pTimer->start();
}

PlayingChannelRegistry* PlayingChannelRegistry::AppWide(QPointer<PlayingChannelRegistry>& holder)
{
    // The QPointer clears when the registry is destroyed, so a fresh one is made on the next use.
    if (!holder)
        holder = new PlayingChannelRegistry(QCoreApplication::instance());
    return holder;
}

void PlayingChannelRegistry::Bind(videohooks::PlayingRegistryHooks& hooks, PlayingChannelRegistry* (*registry)())
{
    // The lambdas call the function on every use instead of capturing one registry.
    hooks.add.Set([registry](CHN_ID chn, N_HWND hWnd) { registry()->AddPlayingChn(chn, hWnd); });
    hooks.remove.Set([registry](N_HWND hWnd) { registry()->RemovePlayingPane(hWnd); });
}

#include "moc_playing_channel_registry.cpp"
