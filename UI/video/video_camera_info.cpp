/*
 * Fills a pane's stream information window from the service. UpdateInfo reads the channel name,
 * the statistics, the encoding and the picture size of a pane's window handle, writes each label
 * and starts the timer. OnUpdateTimeout stops the timer and calls UpdateInfo again with the stored
 * pane, so refreshes repeat every kRefreshMs only while the window is shown. The public static
 * text helpers format values without touching any window. Both buttons and the title bar close
 * through closeEvent, which emits wdtClosed.
 */
#include "video/video_camera_info.h"

#include <QCloseEvent>
#include <QTimer>

#include "kit/widget_title.h"
#include "service_manager.h"
#include "ui_video_camera_info.h"

namespace {
// Shown for any value that cannot be read: an idle pane, a failed query or a negative packet loss.
const QString kNoValue = QStringLiteral("--");
}

VideoCameraInfo::VideoCameraInfo(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoCameraInfo)
{
    ui->setupUi(this);
    ui->widget->setObjectName(QStringLiteral("PanelBackgroud5"));
    ui->btnResetPLR->setObjectName(QStringLiteral("CommandLinkBtn"));
    setObjectName(QStringLiteral("WidgetBK"));
    ui->btnCloseDlg->setObjectName(QStringLiteral("btnOk"));
    ui->frame->setFrameShape(QFrame::NoFrame);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, &VideoCameraInfo::closeWdtSlot);
    // The timer is a child of the window, so Qt deletes it with the window; ui is deleted by hand
    // in the destructor.
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &VideoCameraInfo::OnUpdateTimeout);
    ui->widgetTitle->HideMaxButton();
}

VideoCameraInfo::~VideoCameraInfo()
{
    delete ui;
}

void VideoCameraInfo::UpdateInfo(CHN_ID chn, N_HWND hWnd, int paneIndex, int playType)
{
    // A hidden window stores nothing and does not restart the timer, so the refresh chain ends at
    // the first timeout after hiding.
    if (isHidden())
        return;
    m_chn = chn;
    m_hWnd = hWnd;
    m_nPane = paneIndex;
    m_nPlayType = playType;

    // The default title is one-based (pane 0 shows "Window 1"). It is replaced by the channel name
    // only when the channel lookup succeeds.
    QString title = tr("Window %1").arg(paneIndex + 1);
    QString frameRate = kNoValue;
    QString resolution = kNoValue;
    QString bitRate = kNoValue;
    QString encode = kNoValue;
    QString loss = kNoValue;
    auto* svc = CServiceManager::GetInstance();
    CChannelBean channel;
    // An idle pane or an unknown channel leaves every value at "--". A failed statistics query
    // leaves all values but the title at "--".
    if (playType != VIDEO_PLAY_IDLE && svc->GetChnInfo(chn, channel) == SVC_OK) {
        title = QString::fromStdString(channel.name);
        CStreamStatBean stat;
        if (svc->AvVideoGetStatistics(hWnd, stat) == SVC_OK) {
            frameRate = tr("%1fps").arg(stat.frameRate);
            bitRate = BitRateText(stat.bitRate);
            if (stat.packetLoss >= 0)
                loss = PacketLossText(stat.packetLoss);
            tagVideoEnc enc = VIDEO_ENC_NONE;
            const int encRc = svc->AvVideoGetEncodeType(hWnd, enc);
            // A failed encode query falls back to VIDEO_ENC_NONE before naming, so the label never
            // shows a stale code.
            if (encRc != SVC_OK) {
                ORVANE_LOG(5, "AvVideoGetEncodeType failed: %d", encRc);
                enc = VIDEO_ENC_NONE;
            }
            encode = GetEncodeName(enc);
            // A failed size query leaves "--", because GetResolution writes the text only on
            // success.
            GetResolution(hWnd, resolution);
        }
    }
    ui->widgetTitle->SetTitle(title);
    ui->labFrameRate->setText(frameRate);
    ui->labResolution->setText(resolution);
    ui->labBitRate->setText(bitRate);
    ui->labEncForm->setText(encode);
    ui->labPLR->setText(loss);
    // start() restarts a running timer, so every call puts the next refresh 2 s from now.
    m_pTimer->start(kRefreshMs);
}

QString VideoCameraInfo::GetEncodeName(int code)
{
    switch (code) {
    case VIDEO_ENC_MJPEG:
        return QStringLiteral("MJPEG");
    case VIDEO_ENC_H264:
        return QStringLiteral("H.264");
    case VIDEO_ENC_H265:
        return QStringLiteral("H.265");
    default:
        return QString();
    }
}

int VideoCameraInfo::GetResolution(N_HWND hWnd, QString& text)
{
    int width = 0;
    int height = 0;
    const int rc = CServiceManager::GetInstance()->AvVideoGetPictureSize(hWnd, width, height);
    if (rc == SVC_OK)
        text = QStringLiteral("%1x%2").arg(width).arg(height);
    return rc;
}

int VideoCameraInfo::GetBitRate(N_HWND hWnd, QString& text)
{
    CStreamStatBean stat;
    const int rc = CServiceManager::GetInstance()->AvVideoGetStatistics(hWnd, stat);
    if (rc == SVC_OK)
        text = BitRateText(stat.bitRate);
    return rc;
}

QString VideoCameraInfo::BitRateText(long long bitsPerSecond)
{
    // For example, 1000999 bps gives "1000kbps" by integer division, while 1001000 gives
    // "1.00Mbps".
    if (bitsPerSecond > 1000999)
        return QString::number(static_cast<float>(bitsPerSecond) / 1000 / 1000, 'f', 2) + tr("Mbps");
    return tr("%1kbps").arg(bitsPerSecond / 1000);
}

QString VideoCameraInfo::PacketLossText(int hundredths)
{
    // The value is in hundredths of a percent: 1234 gives "12.34%".
    return QString::number(static_cast<float>(hundredths) / 100, 'f', 2) + QLatin1Char('%');
}

void VideoCameraInfo::OnUpdateTimeout()
{
    // Stopped first, so that a window hidden meanwhile stays stopped when UpdateInfo returns
    // early.
    m_pTimer->stop();
    UpdateInfo(m_chn, m_hWnd, m_nPane, m_nPlayType);
}

void VideoCameraInfo::on_btnResetPLR_clicked()
{
    // The label shows "0.00%" only on success; the next refresh shows the service's own figure.
    const int rc = CServiceManager::GetInstance()->AvVideoResetLostPacketRate(m_hWnd);
    if (rc == SVC_OK)
        ui->labPLR->setText(PacketLossText(0));
    else
        ORVANE_LOG(4, "AvVideoResetLostPacketRate failed: %d", rc);
}

void VideoCameraInfo::on_btnCloseDlg_clicked()
{
    close();
}

void VideoCameraInfo::closeWdtSlot()
{
    close();
}

void VideoCameraInfo::closeEvent(QCloseEvent* event)
{
    // Both buttons and the title bar's close route here through close(), so listeners hear of
    // every close.
    emit wdtClosed();
    QWidget::closeEvent(event);
}

#include "moc_video_camera_info.cpp"
