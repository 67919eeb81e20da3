#pragma once
// A borderless dialog holding exactly one video pane (screen 14), sized to
// itself: the pop-up video window's content.

#include <QDialog>

#include <list>

#include "svc_types.h"

class CRecordBean;
class VideoPlay;

namespace Ui {
class VideoPlayDlg;
}

class VideoPlayDlg : public QDialog {
    Q_OBJECT

public:
    explicit VideoPlayDlg(bool isLive, QWidget* parent = nullptr);
    ~VideoPlayDlg() override;

    VideoPlay* GetVideoPlay() const { return m_pVideoPlay; }
    // Stops what the pane plays, then plays the channel live on the sub stream.
    void PlayLive(CHN_ID chn);
    // Plays the recordings from begin to end in the pane.
    void PlayRecordList(CHN_ID chn, N_TIME_T begin, N_TIME_T end, const std::list<CRecordBean>& records);

signals:
    void closePlayView();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::VideoPlayDlg* ui;
    VideoPlay* m_pVideoPlay;
};
