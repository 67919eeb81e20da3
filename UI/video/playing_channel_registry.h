#pragma once
// A page's process-wide record of which panes play which channel, for the
// playing marks of its channel tree. Changes ask for one tree refresh 500 ms
// later (not re-armed while one is pending). UI thread only.

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

#include "svc_types.h"

class QTimer;

namespace videohooks {
struct PlayingRegistryHooks;
}

class PlayingChannelRegistry : public QObject {
    Q_OBJECT

public:
    static constexpr int kRefreshDelayMs = 500;

    explicit PlayingChannelRegistry(QObject* parent = nullptr);

    // A page's registry for the application's life: made on first use in the
    // page's own holder, parented to the application.
    static PlayingChannelRegistry* AppWide(QPointer<PlayingChannelRegistry>& holder);
    // Points the panes' hooks at the registry the function gives.
    static void Bind(videohooks::PlayingRegistryHooks& hooks, PlayingChannelRegistry* (*registry)());

    // A handle already listed for the channel changes nothing.
    void AddPlayingChn(CHN_ID chn, N_HWND hWnd);
    // Drops the handle from every channel; a handle nobody holds changes nothing.
    void RemovePlayingPane(N_HWND hWnd);

    bool IsPlaying(CHN_ID chn) const { return m_playing.contains(chn); }
    QList<N_HWND> PanesOf(CHN_ID chn) const { return m_playing.value(chn); }
    QList<CHN_ID> Channels() const { return m_playing.keys(); }
    bool IsRefreshPending() const;

signals:
    // The channel trees repaint their playing marks.
    void refresh_playing();

private:
    void ScheduleRefresh();

    QMap<CHN_ID, QList<N_HWND>> m_playing;
    QTimer* m_pTimer;
};
