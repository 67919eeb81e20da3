/*
 * A frameless dialog that hosts one VideoPlay pane sized to fill it. Live view plays the channel's
 * sub stream, and record lists go through the pane's playback manager.
 */
#include "video/video_play_dlg.h"

#include <QResizeEvent>

#include "service_manager.h"
#include "ui_video_play_dlg.h"
#include "video/video_play.h"
#include "video/video_play_types.h"
#include "video/video_playbackmgr.h"

VideoPlayDlg::VideoPlayDlg(bool isLive, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::VideoPlayDlg)
    , m_pVideoPlay(nullptr)
{
    ui->setupUi(this);
    m_pVideoPlay = new VideoPlay(isLive, 0, VIDEO_SCREEN_POPUP_DIALOG, this, 3);
    m_pVideoPlay->setAcceptDrops(false);
    setWindowFlags(Qt::FramelessWindowHint);
}

VideoPlayDlg::~VideoPlayDlg()
{
    delete m_pVideoPlay;
    delete ui;
}

void VideoPlayDlg::PlayLive(CHN_ID chn)
{
    // The dialog always plays the sub stream.
    m_pVideoPlay->ReplayLive(chn, STREAM_TYPE_SUB);
}

void VideoPlayDlg::PlayRecordList(CHN_ID chn, N_TIME_T begin, N_TIME_T end, const std::list<CRecordBean>& records)
{
    std::list<CRecordBean> copy = records;
    m_pVideoPlay->GetPlaybackMgr()->PlayRecordList(chn, copy, begin, end);
}

void VideoPlayDlg::resizeEvent(QResizeEvent* event)
{
    // Keeps the pane the size of the dialog on every resize.
    m_pVideoPlay->resize(width(), height());
    QDialog::resizeEvent(event);
}

#include "moc_video_play_dlg.cpp"
