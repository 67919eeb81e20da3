#pragma once
// The right column of the playback page: checkable section headers over
// the recording list (the recordings of the selected pane or of a
// multi-channel search) and, for local pictures, the picture list. It
// passes the list's play requests to the page.

#include <QWidget>

#include "video/playback_types.h"

class PlaybackFileView;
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

signals:
    void playRecord(CRecordBean* record);

public slots:
    void OnBtnRecFileClicked(bool checked);

private:
    PlaybackFileView* m_pFileView = nullptr;
    PlaybackPictureView* m_pPicView = nullptr;
    QFrame* m_pFileSection = nullptr;
    QFrame* m_pPicSection = nullptr;
    QPushButton* m_pBtnRecordFile = nullptr;
    int m_nType = 0;
};
