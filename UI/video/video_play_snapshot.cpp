// The pane's commands whose results are files: single and continuous
// snapshots (with the manual preview and the area-zoom composite), local
// recording behind the processor gate, and central recording. All of it runs
// on the UI thread; results are told in the notification pop-up.
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>

#include "common/sys_config_access.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "video/area_zoom_snapshot.h"
#include "video/manual_snap.h"
#include "video/video_play.h"
#include "video/video_play_status_bean.h"
#include "video/video_ptzmanager.h"
#include "common/whole_file.h"

namespace {

// Local recording is refused from this processor load (percent) on.
constexpr int kCpuLimit = 86;
// CSnapshotParam::snapMode of the manual preview.
constexpr int kManualSnapMode = 1;

// Reads the snapshot settings from the system configuration. If the read fails, the failure is
// logged and the default-constructed CSnapshotParam is returned, so callers always get a value and
// never see the error.
CSnapshotParam ReadSnapshotSettings()
{
    CSnapshotParam settings;
    const int rc = SysConfigAccess::Get(settings);
    if (rc != SVC_OK)
        ORVANE_LOG(3, "GetSysConfig(2) failed: %d; snapshot settings taken as default", rc);
    return settings;
}

// The fisheye twin the library writes beside a picture: "_fisheye" before the suffix.
QString FisheyeTwin(const QString& path)
{
    // A dot counts as the suffix only if it comes after the last slash or backslash; otherwise
    // "_fisheye" goes at the end. For example "/pics/a.jpg" gives "/pics/a_fisheye.jpg", while
    // "/pics.d/a" (its dot is before the separator) gives "/pics.d/a_fisheye".
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int sep = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    if (dot <= sep)
        return path + QStringLiteral("_fisheye");
    return path.left(dot) + QStringLiteral("_fisheye") + path.mid(dot);
}

} // namespace

void VideoPlay::onClickSnap()
{
    const CSnapshotParam settings = ReadSnapshotSettings();
    // Any mode other than the manual preview takes the picture at once; in manual mode the preview
    // decides when Snap runs.
    if (settings.snapMode != kManualSnapMode) {
        Snap();
        return;
    }
    RunManualSnap(settings, &VideoPlay::Snap);
}

void VideoPlay::onClickContinuousSnap()
{
    const CSnapshotParam settings = ReadSnapshotSettings();
    // Same split as onClickSnap, but the preview's start begins a burst instead of a single
    // picture.
    if (settings.snapMode != kManualSnapMode) {
        ClickContinuousSnap();
        return;
    }
    RunManualSnap(settings, &VideoPlay::ClickContinuousSnap);
}

void VideoPlay::RunManualSnap(const CSnapshotParam& settings, void (VideoPlay::*take)())
{
    // The guard tells whether this pane still exists once RunPreview returns, so the flag is reset
    // only on a living object.
    QPointer<VideoPlay> self(this);
    // While this is set, Snap passes 1 instead of 0 to AvSnapshot, so every picture taken during
    // the preview is a manual one, including each picture of a burst.
    m_bManualSnap = true;
    ManualSnap::RunPreview(settings, [this, take](ManualSnap& dialog) {
        // The preview's start signal runs the chosen member (Snap or ClickContinuousSnap), and
        // every path Snap reports goes back to the preview through snap_finished.
        connect(&dialog, &ManualSnap::start_Snap, this, take);
        connect(this, &VideoPlay::snap_finished, &dialog, &ManualSnap::OnGetSnapItem);
    });
    // A burst still running goes on with ordinary pictures.
    if (self)
        m_bManualSnap = false;
}

void VideoPlay::ClickContinuousSnap()
{
    const CSnapshotParam settings = ReadSnapshotSettings();
    // A burst of one picture needs no timer; counts and intervals below 1 are taken as 1.
    m_nSnapCount = std::max(1, settings.snapNumber);
    m_nSnapInterval = std::max(1, settings.snapInterval);
    m_nSnapTaken = 0;
    if (m_nSnapCount > 1)
        m_pConSnapTimer->start(m_nSnapInterval * 1000);
    else
        m_pConSnapTimer->stop();
    Snap();
}

void VideoPlay::ClickConSnap()
{
    // Counts the pictures taken after the first. With m_nSnapCount 3, the first call makes
    // m_nSnapTaken 1 and goes on. The second makes it 2, which reaches 3 - 1, so it stops the
    // timer and takes the third and last picture.
    ++m_nSnapTaken;
    if (m_nSnapTaken >= m_nSnapCount - 1)
        m_pConSnapTimer->stop();
    Snap();
}

void VideoPlay::Snap()
{
    auto* svc = CServiceManager::GetInstance();
    unsigned int capability = 0;
    // If the query fails, capability stays 0, the snapshot bit is clear and no picture is taken.
    const int capRc = svc->AvPlayGetCapability(m_hWnd, &capability);
    if (capRc != SVC_OK)
        ORVANE_LOG(4, "AvPlayGetCapability failed: %d", capRc);
    if (!(capability & STREAM_CAP_SNAPSHOT))
        return;
    std::string written;
    const int rc = svc->AvSnapshot(m_hWnd, m_bManualSnap ? 1 : 0, written);
    int zoomStatus = -1;
    // The area-zoom status is read before either result is checked; a snapshot failure is reported
    // in preference to a zoom-status failure.
    const int zoomRc = svc->AvGetAreaZoomStatus(m_hWnd, zoomStatus);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    if (zoomRc != SVC_OK) {
        ShowFailure(zoomRc);
        return;
    }
    QString path = QString::fromLocal8Bit(written.c_str());
    // Status 1 draws the zoom frame into the file before the path is reported, so receivers of
    // snap_finished get the composite.
    if (zoomStatus == 1)
        ComposeAreaZoomSnapshot(path);
    emit snap_finished(path);

    tagFisheyePlayerPtzMode ptzMode = FISHEYE_PTZ_ORIGINAL;
    tagFisheyePlayerfFixMode fixMode = FISHEYE_FIX_CEILING;
    // If this query fails, ptzMode keeps FISHEYE_PTZ_ORIGINAL and no fisheye twin is reported.
    const int fishRc = svc->AvGetFishEyePtzFixMode(m_hWnd, ptzMode, fixMode);
    if (fishRc != SVC_OK)
        ORVANE_LOG(5, "AvGetFishEyePtzFixMode failed: %d", fishRc);
    if ((capability & STREAM_CAP_FISHEYE) && ptzMode != FISHEYE_PTZ_ORIGINAL) {
        QString twin = FisheyeTwin(path);
        emit snap_finished(twin);
    }

    const QString folder = CCommonUtil::GetFilePath(path);
    QString converted;
    // When the path cannot be converted, the notification carries the unconverted path instead.
    const int convertRc = CCommonUtil::ConvertFolderPath(path, converted);
    if (convertRc != SVC_OK) {
        ORVANE_LOG(4, "ConvertFolderPath [%s] failed: %d", qUtf8Printable(path), convertRc);
        converted = path;
    }
    QString text = tr("Snapshot succeeded (%1).").arg(CCommonUtil::GetFileName(path));
    text.replace(QLatin1String("$"), QLatin1String(" $"));
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(PopMsg::TYPE_FILE, text, folder.toUtf8().toStdString(), -1, converted.toUtf8().toStdString()));
}

void VideoPlay::ComposeAreaZoomSnapshot(const QString& path)
{
    // The picture is loaded from the file just written and combined with the PTZ manager's play
    // area and its press and release points. A null result leaves the file untouched.
    const QImage composite = ComposeAreaZoomPicture(
        QImage(path), m_pPtzManager->m_playArea, m_pPtzManager->m_pressPoint, m_pPtzManager->m_releasePoint);
    if (composite.isNull())
        return;
    // Written whole or not at all: the picture as taken stays otherwise.
    QSaveFile file(path);
    QImageWriter writer(&file, QFileInfo(path).suffix().toLatin1());
    writer.setQuality(100);
    // Short-circuit order matters: the writer runs only on an opened file, and the commit only
    // after a complete write. Any failure leaves the original picture in place and logs the
    // writer's error text.
    if (!file.open(QIODevice::WriteOnly) || !writer.write(composite) || !wholefile::Commit(file))
        ORVANE_LOG(3, "Area zoom picture [%s] not written: %s", qUtf8Printable(path),
            qUtf8Printable(writer.errorString()));
}

// ---- Local and central recording ---------------------------------------------------

void VideoPlay::onClickRec(bool on)
{
    // A false argument stops recording; a true one starts it once the processor gate is passed.
    // The status bean is then set to match the outcome.
    auto* svc = CServiceManager::GetInstance();
    if (!on) {
        const int rc = svc->AvStopRecord(m_hWnd);
        if (rc == SVC_OK) {
            m_pStatusBean->SetLocalRecording(false);
        } else {
            ShowFailure(rc);
            // A failed stop leaves the recording running, so the button and the overlay mark stay
            // on.
            m_pStatusBean->SetLocalRecording(true);
        }
        return;
    }
    int load = 0;
    const int cpuRc = svc->QueryCpuUtilization(&load);
    // If the load cannot be read it stays 0, and the gate lets recording start.
    if (cpuRc != SVC_OK)
        ORVANE_LOG(4, "QueryCpuUtilization failed: %d", cpuRc);
    // With kCpuLimit at 86, a load of 85 passes and a load of 86 is refused.
    if (load >= kCpuLimit) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::TYPE_INFO, tr("Failed to start local recording due to insufficient CPU resources.")));
        ORVANE_LOG(3, "CPU rate too high (rate: %d)", load);
        m_pStatusBean->SetLocalRecording(false);
        return;
    }
    const int rc = svc->AvStartRecord(m_hWnd);
    if (rc == SVC_OK) {
        m_pStatusBean->SetLocalRecording(true);
    } else {
        ShowFailure(rc);
        m_pStatusBean->SetLocalRecording(false);
    }
}

void VideoPlay::OnRec()
{
    // Toggles: a stored localRecording of 0 means not recording, so this starts recording; any
    // other value stops it.
    onClickRec(m_pStatusBean->GetStatus().localRecording == 0);
}

void VideoPlay::OnManualRec()
{
    // Chooses start or stop from the bean's stored central-recording flag.
    if (m_pStatusBean->GetStatus().centralRecording)
        StopCentralRecording();
    else
        StartCentralRecording();
}

void VideoPlay::StartCentralRecording()
{
    // The bean and the pop-up change only on success; on failure ShowFailure reports the code and
    // the stored state stays as it was.
    const int rc = CServiceManager::GetInstance()->AvStartManualRec(m_hWnd);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    m_pStatusBean->SetCentralRecording(true);
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Central recording started.")));
}

void VideoPlay::StopCentralRecording()
{
    // Like the start, the state and message change only when the library accepts the stop.
    const int rc = CServiceManager::GetInstance()->AvStopManualRec(m_hWnd);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    m_pStatusBean->SetCentralRecording(false);
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Central recording stopped.")));
}
