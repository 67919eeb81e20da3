#pragma once
// The locked-recordings list of the playback page's right panel: the locks
// of the last search per channel. A lock row plays its period, shows its
// details and is offered for unlocking; the list follows the page when a
// lock is shown, added or removed elsewhere.

#include <QModelIndex>
#include <QWidget>

#include "video/playback_types.h"

class TreeModel;
class TreeViewEx;

namespace Ui {
class PlaybackLockFile;
}

class PlaybackLockFile : public QWidget {
    Q_OBJECT

public:
    explicit PlaybackLockFile(QWidget* parent = nullptr);
    ~PlaybackLockFile() override;

    void SetLockMap(CHN_LOCK_MAP& locks);
    void SetChnLockList(CHN_ID chn, RECORDLOCK_LIST& locks);
    void GetLockMap(CHN_LOCK_MAP& locks) const;
    // Makes the row of an equal lock current; clears the selection when none is.
    void SelectLock(CPlaybackLockInfo* lock);
    void ClearLocks();
    // Drops a lock whose deletion the library confirmed, found by its identifier.
    void RemoveLock(CPlaybackLockInfo& lock);

    TreeViewEx* View() const;
    TreeModel* Model() const { return m_pModel; }
    int LockCount() const;
    // The lock of the current row, null for a channel row or none.
    CPlaybackLockInfo* CurrentLock() const;

signals:
    void playRecord(CRecordBean* record);
    void clear_search();
    void show_lock(CPlaybackLockInfo* lock);
    void unlock_record(CPlaybackLockInfo* lock);

public slots:
    void OnFilter(QString keyword);

private slots:
    void on_btnUnlock_clicked();
    void on_btnDetail_clicked();

private:
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);
    void OnTreeDoubleClicked(QModelIndex& index);
    void RefreshTree();
    CPlaybackLockInfo* LockOf(const QModelIndex& index) const;
    void PlayLock(const CPlaybackLockInfo& lock);

    Ui::PlaybackLockFile* ui;
    TreeModel* m_pModel = nullptr;
    CHN_LOCK_MAP m_lockMap;
};
