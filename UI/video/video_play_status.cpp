/*
 * Shows one pane's status as a row of marks. Each setter stores one flag and calls Refresh.
 * Refresh makes each mark visible exactly when its flag is set, resizes the row to 16 px per
 * visible mark, hides the whole widget when no mark is left, and then emits size_changed.
 * OnTimeOut first picks the close button and visibility from the flags, then also ends in Refresh.
 * Resizing, showing and hiding each emit setCtrlPanel, so connected code can follow the overlay's
 * geometry.
 */
#include "video/video_play_status.h"

#include <QMovie>

#include "ui_video_play_status.h"

namespace {
constexpr int kMarkWidth = 16;
}

VideoPlayStatus::VideoPlayStatus(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoPlayStatus)
{
    ui->setupUi(this);
    ui->labelInstant->setObjectName(QStringLiteral("InstantPlayback"));
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn3"));
    setObjectName(QStringLiteral("VideoFrame"));
    setWindowOpacity(0.3);
    // Everything starts hidden; marks appear only through the setters or OnTimeOut.
    hide();
    ui->labelInstant->hide();
    ui->labelPauseing->hide();
    ui->labelRecStatus->hide();
    ui->labelIntercom->hide();
    ui->btnClose->hide();
    // The animations run for the overlay's whole life.
    m_pRecMovie = new QMovie(QStringLiteral(":/pic/gif/recording.gif"));
    m_pPauseMovie = new QMovie(QStringLiteral(":/pic/gif/pausing.gif"));
    m_pIntercomMovie = new QMovie(QStringLiteral(":/pic/gif/intercom.gif"));
    ui->labelRecStatus->setMovie(m_pRecMovie);
    ui->labelPauseing->setMovie(m_pPauseMovie);
    ui->labelIntercom->setMovie(m_pIntercomMovie);
    m_pRecMovie->start();
    m_pPauseMovie->start();
    m_pIntercomMovie->start();
    // Translucent only while it is no native window: the pane stacks it
    // over its render window as one, and a native child cannot be.
    if (!testAttribute(Qt::WA_NativeWindow))
        setAttribute(Qt::WA_TranslucentBackground);
}

VideoPlayStatus::~VideoPlayStatus()
{
    delete m_pRecMovie;
    delete m_pPauseMovie;
    delete m_pIntercomMovie;
    delete ui;
}

void VideoPlayStatus::SetCloseVisible(bool visible)
{
    m_bClose = visible;
    OnTimeOut();
}

void VideoPlayStatus::SetLocalRecording(bool on)
{
    m_bLocalRec = on;
    Refresh();
}

void VideoPlayStatus::SetCentralRecording(bool on)
{
    m_bCentralRec = on;
    Refresh();
}

void VideoPlayStatus::SetPaused(bool on)
{
    m_bPaused = on;
    Refresh();
}

void VideoPlayStatus::SetInstantPlayback(bool on)
{
    m_bInstant = on;
    Refresh();
}

void VideoPlayStatus::SetIntercom(bool on)
{
    m_bIntercom = on;
    Refresh();
}

void VideoPlayStatus::OnTimeOut()
{
    if (m_bClose) {
        ui->btnClose->show();
        show();
    } else if (m_bLocalRec || m_bCentralRec || m_bPaused || m_bInstant || m_bIntercom) {
        ui->btnClose->hide();
        show();
    } else {
        hide();
    }
    // Refresh runs last and sets the final visibility and width from the same flags.
    Refresh();
}

void VideoPlayStatus::Refresh()
{
    int count = 0;
    const auto place = [&count](QWidget* mark, bool shown) {
        mark->setVisible(shown);
        if (shown)
            ++count;
    };
    // One mark stands for both local and central recording.
    place(ui->labelRecStatus, m_bLocalRec || m_bCentralRec);
    place(ui->labelPauseing, m_bPaused);
    place(ui->btnClose, m_bClose);
    place(ui->labelInstant, m_bInstant);
    place(ui->labelIntercom, m_bIntercom);
    if (count > 0) {
        show();
        // Example: local recording plus two-way audio shows two marks, so the row becomes 32 px
        // wide.
        resize(count * kMarkWidth, height());
    } else {
        hide();
        // With no marks the width drops to 1 rather than to 0.
        resize(1, height());
    }
    update();
    // Emitted after the resize, so receivers read the new width.
    emit size_changed();
}

void VideoPlayStatus::enterEvent(QEvent* event)
{
    // The pointer shows the arrow while it is over the overlay.
    setCursor(Qt::ArrowCursor);
    QWidget::enterEvent(event);
}

void VideoPlayStatus::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit setCtrlPanel();
}

void VideoPlayStatus::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit setCtrlPanel();
}

void VideoPlayStatus::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit setCtrlPanel();
}

#include "moc_video_play_status.cpp"
