#pragma once
// The right column of the playback page: checkable section headers over
// the recording list (the recordings of the selected pane or of a
// multi-channel search) and, for local pictures, the picture list. It
// passes the list's play requests to the page.

#include <QWidget>

#include "video/playback_types.h"

class PlaybackFileView;
class PlaybackLockFile;
class PlaybackTagView;
class QLineEdit;
class PlaybackPictureView;
class QFrame;
class QPushButton;

class PlaybackRightPanel : public QWidget {
    Q_OBJECT

public:
    explicit PlaybackRightPanel(QWidget* parent = nullptr);

    void SetPlayType(int type);
    void SetRecordSource(int source);
    PlaybackFileView* FileView() const { return m_pFileView; }
    PlaybackPictureView* PictureView() const { return m_pPicView; }
    PlaybackTagView* TagView() const { return m_pTagView; }
    PlaybackLockFile* LockFile() const { return m_pLockFile; }
    void SetTagChecked(bool on);
    void SetLockChecked(bool on);
    // The clip window's seconds; an empty edit reads 0.
    int StartBefore() const;
    int StopAfter() const;

signals:
    void play_tagtime(N_TIME_T time, int startBefore);
    void play_tagfile(CRecordBean* record);
    void modify_del_tag(CPlaybackTagInfo& tag, bool del);
    void show_lock(CPlaybackLockInfo* lock);
    void unlock_record(CPlaybackLockInfo* lock);
    void playRecord(CRecordBean* record);

public slots:
    void OnBtnRecFileClicked(bool checked);
    void OnBtnTagModify();
    void OnBtnTagDel();
    void OnPlayRecordTag(CPlaybackTagInfo* tag);

private:
    PlaybackFileView* m_pFileView = nullptr;
    PlaybackPictureView* m_pPicView = nullptr;
    QFrame* m_pFileSection = nullptr;
    QFrame* m_pTagSection = nullptr;
    QFrame* m_pLockSection = nullptr;
    QPushButton* m_pBtnTagList = nullptr;
    QPushButton* m_pBtnLockFile = nullptr;
    PlaybackTagView* m_pTagView = nullptr;
    PlaybackLockFile* m_pLockFile = nullptr;
    QLineEdit* m_pAdvance = nullptr;
    QLineEdit* m_pDelay = nullptr;
    QFrame* m_pPicSection = nullptr;
    QPushButton* m_pBtnRecordFile = nullptr;
    int m_nType = 0;
};
