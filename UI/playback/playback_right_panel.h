#pragma once
// The right column of the playback page: four sections under checkable
// headers (recordings, tags with their clip window and keyword, locked
// recordings, pictures), one shown per playback type. It turns a tag into
// a play request, asks for a tag's new name, and passes its lists' play,
// show-lock and unlock requests on to the page.

#include <QWidget>

#include "video/playback_types.h"

class PlaybackFileView;
class PlaybackLockFile;
class PlaybackPictureView;
class PlaybackTagView;
class QButtonGroup;

namespace Ui {
class PlaybackRightPanel;
}

class PlaybackRightPanel : public QWidget {
    Q_OBJECT

public:
    explicit PlaybackRightPanel(QWidget* parent = nullptr);
    ~PlaybackRightPanel() override;

    void SetPlayType(int type);
    void SetRecordSource(int source);
    void SetTagChecked(bool checked);
    void SetLockChecked(bool checked);

    PlaybackFileView* FileView() const { return m_pFileView; }
    PlaybackTagView* TagView() const { return m_pTagView; }
    PlaybackLockFile* LockFile() const { return m_pLockFile; }
    PlaybackPictureView* PictureView() const { return m_pPicView; }
    // The clip window's seconds; an empty edit reads 0.
    int StartBefore() const;
    int StopAfter() const;

signals:
    void play_tagtime(N_TIME_T tiPlayTime, int lAdvanceTime);
    void play_tagfile(CRecordBean* record);
    void modify_del_tag(CPlaybackTagInfo& tag, bool del);
    void show_lock(CPlaybackLockInfo* lock);
    void unlock_record(CPlaybackLockInfo* lock);
    void playRecord(CRecordBean* record);

public slots:
    void OnBtnRecFileClicked(bool bChecked);
    void OnBtnRecTagClicked(bool bChecked);
    void OnBtnRecLockClicked(bool bChecked);
    void OnBtnTagModify();
    void OnBtnTagDel();
    void OnPlayRecordTag(N_TIME_T time);
    void OnPlayRecordTag(CPlaybackTagInfo* tag);
    void OnClearSearch();

private:
    Ui::PlaybackRightPanel* ui;
    PlaybackFileView* m_pFileView = nullptr;
    PlaybackTagView* m_pTagView = nullptr;
    PlaybackLockFile* m_pLockFile = nullptr;
    PlaybackPictureView* m_pPicView = nullptr;
    QButtonGroup* m_pHeaders = nullptr;
};
