#pragma once
// The locked-recordings list of the playback page: per channel its locked
// spans. Buttons under the list play the selected span, show its details
// and unlock it; selecting one shows it on the timeline.

#include <QDate>
#include <QWidget>

#include <vector>

#include "video/playback_types.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class PlaybackLockFile : public QWidget {
    Q_OBJECT

public:
    explicit PlaybackLockFile(QWidget* parent = nullptr);

    void SetLockMap(const CHN_LOCK_MAP& locks);
    void SetChnLockList(CHN_ID chn, QDate date, const RECORDLOCK_LIST& locks);
    void GetLockMap(CHN_LOCK_MAP& locks) const;
    void ClearLocks();
    // Selects the listed lock equal to it; clears the selection when none is.
    void SelectLock(const CPlaybackLockInfo& lock);
    void RemoveLock(const CPlaybackLockInfo& lock);
    void AddLock(const CPlaybackLockInfo& lock);
    const CPlaybackLockInfo* SelectedLock() const;
    int LockCount() const { return static_cast<int>(m_locks.size()); }
    QTreeWidget* List() const { return m_pList; }

signals:
    void show_lock(CPlaybackLockInfo* lock);
    void unlock_record(CPlaybackLockInfo* lock);
    void playRecord(CRecordBean* record);

private slots:
    void OnPlay();
    void OnDetails();
    void OnUnlock();

private:
    void Rebuild();

    std::vector<CPlaybackLockInfo> m_locks;
    QTreeWidget* m_pList = nullptr;
    bool m_bQuiet = false;
};
