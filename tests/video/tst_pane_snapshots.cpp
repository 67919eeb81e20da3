// A pane's snapshots and recordings through the stand-in: the snapshot and
// its success message, the capability gate, the failures, bursts (their count
// and interval, also out of range), the area-zoom composite, the manual
// preview of one pane and of a whole grid with the format put back, local
// recording behind the processor gate (its file probed by FFmpeg and dropped
// on a pane), and central recording.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>



#include "ffprobe.h"
#include "modal_steps.h"
#include "pane_fixture.h"
#include "test_checks.h"
#include "test_registry.h"
#include "video/area_zoom_snapshot.h"
#include "video/live_video_manager.h"
#include "video/manual_snap.h"
#include "video/manual_snapitem.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status_bean.h"
#include "video/video_ptzmanager.h"

using namespace panetest;

namespace {

// Snapshot settings stored as they are (also values no page would write).
bool StoreSnapshotSettings(const QString& folder, int format, int mode, int count = 3, int interval = 1)
{
    // Only these five fields are set and no range check is made, so the burst rows can store a
    // count of 0 or -4 and an interval of 0 or -1 exactly as given.
    CSnapshotParam settings;
    settings.format = format;
    settings.snapMode = mode;
    settings.snapNumber = count;
    settings.snapInterval = interval;
    // A '/' is appended, so a folder "/tmp/x" is stored as "/tmp/x/"; the message check later
    // compares through QDir, which treats both spellings as the same folder.
    settings.imgPath = (folder + QLatin1Char('/')).toStdString();
    // True only when the store returns SVC_OK; every caller wraps this in QVERIFY, so a failed
    // store ends the test before the pane is used.
    return simctl::StoreSysConfig(SYSCONFIG_SNAPSHOT, &settings) == SVC_OK;
}

CSnapshotParam StoredSnapshotSettings()
{
    CSnapshotParam settings;
    // The return code is not checked, so the caller gets whatever this call leaves in settings.
    CServiceManager::GetInstance()->GetSysConfig(SYSCONFIG_SNAPSHOT, &settings);
    return settings;
}

QStringList Pictures(const QString& folder)
{
    // Only .jpg and .bmp files count, sorted by name, so a test that expects one picture can
    // compare the size with 1 and then read first().
    return QDir(folder).entryList({ QStringLiteral("*.jpg"), QStringLiteral("*.bmp") }, QDir::Files, QDir::Name);
}

// What a test sees of the manual preview while it is open; it then closes it.
struct PreviewSeen {
    // -1 marks a field the preview step never filled, so a dialog that never opened fails the
    // later comparisons rather than matching 0.
    int tiles = -1;
    int formatWhileOpen = -1;
    QString firstPicture;
};

// The step captures seen by reference, so the PreviewSeen must outlive the modal run that calls
// it.
ModalSteps::Step SeePreview(PreviewSeen& seen)
{
    return [&seen](QWidget* w) {
        auto* dlg = qobject_cast<ManualSnap*>(w);
        // A failing QVERIFY2 here returns only from the lambda; the callers notice the failure
        // through ORVANE_RETURN_IF_FAILED after the click.
        QVERIFY2(dlg, w->metaObject()->className());
        seen.tiles = dlg->GetItems().size();
        // Read while the dialog is still open, because that is the only time the stored format
        // differs from the configured one (the tests expect 0 here and 1 afterwards).
        seen.formatWhileOpen = StoredSnapshotSettings().format;
        // The path is taken before the dialog closes, because closing deletes the picture, as
        // manualPreviewOfPane checks.
        seen.firstPicture = seen.tiles > 0 ? dlg->GetItems().first()->GetPath() : QString();
        // Rejecting the dialog ends its modal loop, so the click that opened it can return.
        dlg->reject();
    };
}

QPushButton* RecButton(VideoPlay& pane)
{
    // Looked up by object name among the play bar's children; the result is null when the bar has
    // no such button.
    return pane.GetPlayCtrl()->findChild<QPushButton*>(QStringLiteral("RecordStart"));
}

} // namespace

class TestPaneSnapshots : public QObject {
    Q_OBJECT

private:
    // Replaced in init, so every test writes into its own empty folder.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<VideoPlay> m_pane;

    // The pane is kept in m_pane even on failure, so cleanup always releases it.
    bool PlayingPane(CHN_ID chn) { return (m_pane = ShownLivePane(chn)) != nullptr; }

private slots:
    void initTestCase() { QVERIFY(StartSite()); }
    // Each test starts with no armed faults, a load of 10 (below the recording gate checked in
    // processorGate) and automatic JPEG snapshots (format 1, mode 0) into a new folder.
    void init()
    {
        simctl::ClearFaults();
        simctl::SetCpuUtilization(10);
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(StoreSnapshotSettings(m_folder->path(), 1, 0));
    }
    void cleanup()
    {
        // The pane goes first, before the folder it writes into is removed.
        m_pane.reset();
        m_folder.reset();
    }

    void snapshot_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("suffix");
        // Format 1 gives .jpg and format 0 gives .bmp; the manual-preview tests rely on the same
        // pairing when they expect 0 while the preview is open.
        QTest::newRow("JPEG") << 1 << "jpg";
        QTest::newRow("BMP") << 0 << "bmp";
    }
    void snapshot()
    {
        QFETCH(int, format);
        QFETCH(QString, suffix);
        PopupLog popups;
        QVERIFY(StoreSnapshotSettings(m_folder->path(), format, 0));
        QVERIFY(PlayingPane(Channel("NVR Lobby", 1)));
        QSignalSpy taken(m_pane.get(), &VideoPlay::snap_finished);
        // In automatic mode the picture is taken at once: the spy and the folder are checked right
        // away, without waiting.
        m_pane->onClickSnap();
        QCOMPARE(taken.count(), 1);
        const QStringList files = Pictures(m_folder->path());
        QCOMPARE(files.size(), 1);
        QVERIFY(files.first().endsWith(QLatin1Char('.') + suffix));
        // An ordinary viewer opens it.
        const QImage picture(m_folder->filePath(files.first()));
        QVERIFY(!picture.isNull());
        // Besides loading, the picture must be at least 16 pixels wide, which rules out an empty
        // or degenerate image.
        QVERIFY(picture.width() >= 16);
        QCOMPARE(popups.Count(), 1);
        const PopMsg* msg = popups.First();
        QCOMPARE(msg->nType, int(PopMsg::TYPE_FILE));
        // The message names only the file; strFolder and strFile carry the folder and the absolute
        // path.
        QCOMPARE(msg->strMsg, QStringLiteral("Snapshot succeeded (%1).").arg(files.first()));
        QCOMPARE(QDir(QString::fromStdString(msg->strFolder)), QDir(m_folder->path()));
        QCOMPARE(QString::fromStdString(msg->strFile), QDir(m_folder->path()).absoluteFilePath(files.first()));
    }

    // The picture is saved at the size the pane's bar says the stream has.
    void pictureAtTheBarsSize_data()
    {
        QTest::addColumn<int>("stream");
        QTest::addColumn<QString>("size");
        // The sizes are what the pane's bar reports for each stream: 1920x1080 for the main stream
        // and 352x198 for the sub stream.
        QTest::newRow("main stream, as the camera is set") << int(STREAM_TYPE_MAIN) << "1920x1080";
        QTest::newRow("sub stream") << int(STREAM_TYPE_SUB) << "352x198";
    }
    void pictureAtTheBarsSize()
    {
        QFETCH(int, stream);
        QFETCH(QString, size);
        // The pane is opened on the row's stream, not the default one.
        m_pane = ShownLivePane(Channel("NVR Lobby", 1), stream);
        QVERIFY(m_pane);
        auto* bar = m_pane->GetPlayCtrl();
        bar->OnUpdateCamInfo(); // as its timer does
        const QString info = bar->findChild<QLabel*>(QStringLiteral("labCamInfo"))->text();
        // The bar's label has to end with ", WxH)" for the row's size before the picture is
        // compared with it.
        QVERIFY2(info.endsWith(QStringLiteral(", %1)").arg(size)), qPrintable(info));
        m_pane->onClickSnap();
        const QStringList files = Pictures(m_folder->path());
        QCOMPARE(files.size(), 1);
        const QImage picture(m_folder->filePath(files.first()));
        // The picture's width and height are joined as "WxH", so for the sub stream they must come
        // out as "352x198".
        QCOMPARE(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()), size);
    }

    // A fisheye stream in a dewarped mode: the picture and its "_fisheye"
    // twin are reported, the message names the first only.
    void fisheyeTwin_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("pictures");
        // The original circle yields one picture; the 360 + 6PTZ dewarped mode yields two.
        QTest::newRow("original circle: one") << int(FISHEYE_PTZ_ORIGINAL) << 1;
        QTest::newRow("360 + 6PTZ: two") << int(FISHEYE_PTZ_360_6PTZ) << 2;
    }
    void fisheyeTwin()
    {
        QFETCH(int, mode);
        QFETCH(int, pictures);
        PopupLog popups;
        QVERIFY(PlayingPane(Channel("Fisheye Hall", 1)));
        // The fourth argument is true only for the dewarped row.
        m_pane->SetFisheyeFixPtzMode(0, FISHEYE_FIX_CEILING, mode, mode != FISHEYE_PTZ_ORIGINAL);
        QStringList taken;
        // The paths are collected in emission order, so taken.at(0) is the main picture and
        // taken.at(1) its twin.
        connect(m_pane.get(), &VideoPlay::snap_finished, this, [&taken](QString& path) { taken << path; });
        m_pane->Snap();
        QCOMPARE(taken.size(), pictures);
        const QString first = taken.at(0);
        if (pictures == 2) {
            const QString twin = taken.at(1);
            // The twin's name is the first with "_fisheye" inserted before the last dot, for
            // example "a/b.jpg" becomes "a/b_fisheye.jpg".
            QCOMPARE(twin, QString(first).insert(first.lastIndexOf(QLatin1Char('.')), QStringLiteral("_fisheye")));
            QVERIFY(!QImage(twin).isNull());
        }
        QCOMPARE(int(Pictures(m_folder->path()).size()), pictures);
        QCOMPARE(popups.Count(), 1);
        // Even with two pictures there is one message, and it names the first file only.
        QCOMPARE(popups.First()->strMsg, QStringLiteral("Snapshot succeeded (%1).").arg(QFileInfo(first).fileName()));
    }

    // Every "$" of the name is shown as " $".
    void dollarInName()
    {
        PopupLog popups;
        const CHN_ID chn = Channel("NVR Lobby", 2);
        // The rename has to return 0 before the pane plays; "Door$2$" must then show as "Door $2
        // $" in the message, followed by "_".
        QCOMPARE(simctl::RenameChannel(chn, "Door$2$"), 0);
        QVERIFY(PlayingPane(chn));
        m_pane->Snap();
        QCOMPARE(popups.Count(), 1);
        QVERIFY2(popups.First()->strMsg.startsWith(QStringLiteral("Snapshot succeeded (Door $2 $_")),
            qPrintable(popups.First()->strMsg));
        simctl::RenameChannel(chn, "Lobby Cam 02");
    }

    // Without the snapshot capability: no picture, no message.
    void capabilityGate_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::newRow("idle pane") << false;
        QTest::newRow("capability query failing") << true;
    }
    void capabilityGate()
    {
        QFETCH(bool, playing);
        PopupLog popups;
        if (playing) {
            QVERIFY(PlayingPane(Channel("NVR Lobby", 1)));
            // The fault is armed after the pane is playing, so it hits the capability query inside
            // Snap rather than the start of playing.
            simctl::FailNext("AvPlayGetCapability", 1, SVC_ERR_DEVICE_OFFLINE);
        } else {
            // A pane that is built but never played, so there is no stream to capture.
            m_pane = std::make_unique<VideoPlay>(true, 0, VIDEO_SCREEN_LIVE1);
        }
        QSignalSpy taken(m_pane.get(), &VideoPlay::snap_finished);
        m_pane->Snap();
        QCOMPARE(taken.count(), 0);
        QCOMPARE(popups.Count(), 0);
        QVERIFY(Pictures(m_folder->path()).isEmpty());
    }

    // A failed snapshot, or a failed area-zoom query after it: one failure
    // message, no picture reported (the second leaves the file on disk).
    void failures_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("files");
        // A failing AvSnapshot leaves no file; a failing AvGetAreaZoomStatus comes after the
        // picture is written, so one file stays.
        QTest::newRow("snapshot") << "AvSnapshot" << 0;
        QTest::newRow("area-zoom query") << "AvGetAreaZoomStatus" << 1;
    }
    void failures()
    {
        QFETCH(QString, operation);
        QFETCH(int, files);
        PopupLog popups;
        QVERIFY(PlayingPane(Channel("NVR Lobby", 1)));
        QSignalSpy taken(m_pane.get(), &VideoPlay::snap_finished);
        // Count 1: only the next call of that operation fails, and later calls succeed.
        simctl::FailNext(operation.toStdString(), 1, SVC_ERR_IO);
        m_pane->Snap();
        QCOMPARE(taken.count(), 0);
        QCOMPARE(popups.Count(), 1);
        QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_FAILURE));
        QCOMPARE(int(Pictures(m_folder->path()).size()), files);
    }

    // A burst yields its count of pictures, one at once and the rest on the
    // timer; counts and intervals below 1 are taken as 1.
    void bursts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("pictures");
        QTest::newRow("3 at 1 s") << 3 << 1 << 3;
        QTest::newRow("2 at 1 s") << 2 << 1 << 2;
        QTest::newRow("1: no timer") << 1 << 1 << 1;
        // A count of 0 and an interval of 0 give one picture, and the timer must not keep firing.
        QTest::newRow("0 at 0 s: one, no spinning timer") << 0 << 0 << 1;
        QTest::newRow("-4 at -1 s") << -4 << -1 << 1;
    }
    void bursts()
    {
        QFETCH(int, count);
        QFETCH(int, interval);
        QFETCH(int, pictures);
        // The count and the interval are stored as the row gives them, including 0 and negative
        // values.
        QVERIFY(StoreSnapshotSettings(m_folder->path(), 1, 0, count, interval));
        QVERIFY(PlayingPane(Channel("NVR Lobby", 1)));
        QSignalSpy taken(m_pane.get(), &VideoPlay::snap_finished);
        QElapsedTimer clock;
        clock.start();
        m_pane->onClickContinuousSnap();
        // The first picture of the burst arrives synchronously, before any timer fires.
        QCOMPARE(taken.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(taken.count(), pictures, 5000);
        // The last picture came about (pictures - 1) seconds after the first.
        QVERIFY(clock.elapsed() >= (pictures - 1) * 1000 - 100);
        // Waiting 1.3 s, longer than one interval, proves the timer stopped after the last picture
        // and took no extra ones.
        QTest::qWait(1300);
        QCOMPARE(taken.count(), pictures);
        QCOMPARE(int(Pictures(m_folder->path()).size()), pictures);
    }

    // The composite of an area zoom: the picture with the drag framed in
    // yellow, and the framed part enlarged to the picture's height beside it.
    void areaZoomPicture_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QRect>("framed");
        QTest::addColumn<QSize>("composite");
        // The play area is 400x300 on an 800x600 picture, so drag points are doubled: (100,75)
        // becomes (200,150).
        const QRect area(0, 0, 400, 300);
        // The drag (100,75)-(200,150) maps to a 200x150 frame; enlarged to the height of 600 (x4)
        // it becomes 800x600, so the composite is 800 + 800 = 1600 wide.
        QTest::newRow("quarter") << area << QPoint(100, 75) << QPoint(200, 150) << QRect(200, 150, 200, 150)
                                 << QSize(1600, 600);
        // Press and release swapped give the same frame, so the drag is normalised.
        QTest::newRow("drawn upward") << area << QPoint(200, 150) << QPoint(100, 75) << QRect(200, 150, 200, 150)
                                      << QSize(1600, 600);
        // The drag (0,0)-(400,75) maps to 800x150; x4 to reach height 600 gives 3200 wide, plus
        // the 800-wide picture.
        QTest::newRow("wide") << area << QPoint(0, 0) << QPoint(400, 75) << QRect(0, 0, 800, 150)
                              << QSize(800 + 3200, 600);
        // An empty play area yields a null image (size 0x0) and no frame.
        QTest::newRow("no play area") << QRect() << QPoint(10, 10) << QPoint(50, 50) << QRect() << QSize(0, 0);
        // A drag of zero height yields a null image as well.
        QTest::newRow("no height") << area << QPoint(10, 10) << QPoint(50, 10) << QRect() << QSize(0, 0);
    }
    void areaZoomPicture()
    {
        QFETCH(QRect, area);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(QRect, framed);
        QFETCH(QSize, composite);
        QImage picture(800, 600, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        const QImage result = ComposeAreaZoomPicture(picture, area, press, release);
        QCOMPARE(result.size(), composite);
        // A null composite has nothing to frame, so the pixel checks apply only to real
        // composites.
        if (result.isNull())
            return;
        QCOMPARE(AreaZoomRect(picture.size(), area, press, release), framed);
        // The frame's corner pixel is yellow, part of the border drawn on the picture.
        QCOMPARE(result.pixelColor(framed.topLeft()), QColor(255, 255, 0));
        // The centre keeps the picture's colour, so the frame is drawn only as an outline.
        QCOMPARE(result.pixelColor(framed.center()), QColor(Qt::darkBlue));
        // Five pixels into the right-hand part (x = 805) lies the enlarged area, which is dark
        // blue because the source picture is uniform.
        QCOMPARE(result.pixelColor(picture.width() + 5, 5), QColor(Qt::darkBlue));
    }

    // Through the pane: with an area zoom in force the written picture is the composite.
    void areaZoomSnapshot()
    {
        const CHN_ID dome = Channel("PTZ Dome Entrance", 1);
        QVERIFY(PlayingPane(dome));
        // An ordinary picture first: the size of the stream's pictures.
        m_pane->Snap();
        QStringList files = Pictures(m_folder->path());
        QCOMPARE(files.size(), 1);
        const QSize plain = QImage(m_folder->filePath(files.first())).size();
        QVERIFY(!plain.isEmpty());
        // The plain picture is removed, so the next listing shows only the composite.
        QVERIFY(QFile::remove(m_folder->filePath(files.first())));

        CZoomAreaBean zoom;
        zoom.centerX = 150;
        zoom.centerY = 110;
        zoom.width = 100;
        zoom.height = 75;
        zoom.areaWidth = 400;
        zoom.areaHeight = 300;
        // The zoom must be accepted (0) before the snapshot, so that an area zoom is in force.
        QCOMPARE(CServiceManager::GetInstance()->AvAreaZoom(m_pane->GetHwnd(), 0, zoom), 0);
        VideoPtzManager* ptz = m_pane->GetPtzManager();
        // The drag fields are set on the PTZ manager directly, with the same numbers as the
        // "quarter" row.
        ptz->m_playArea = QRect(0, 0, 400, 300);
        ptz->m_pressPoint = QPoint(100, 75);
        ptz->m_releasePoint = QPoint(200, 150);
        m_pane->Snap();
        files = Pictures(m_folder->path());
        QCOMPARE(files.size(), 1);
        const QImage written(m_folder->filePath(files.first()));
        // Only the size of the expected composite is needed, so it is computed from a blank image
        // of the plain picture's size.
        const QSize expected = ComposeAreaZoomPicture(QImage(plain, QImage::Format_RGB32), ptz->m_playArea,
            ptz->m_pressPoint, ptz->m_releasePoint)
                                   .size();
        // The composite is wider than the plain picture, which shows the enlarged part was
        // appended.
        QVERIFY(expected.width() > plain.width());
        QCOMPARE(written.size(), expected);
    }

    // Manual mode: the preview collects the pane's picture, BMP is stored
    // while it runs, the format is back afterwards, and closing deletes the
    // picture.
    void manualPreviewOfPane()
    {
        // Mode 1 is the manual mode under test; format 1 (JPEG) is the configured format that must
        // come back.
        QVERIFY(StoreSnapshotSettings(m_folder->path(), 1, 1));
        QVERIFY(PlayingPane(Channel("NVR Lobby", 1)));
        PreviewSeen seen;
        bool manualFlag = false;
        ModalSteps modals;
        modals.Then([&](QWidget* w) {
            // Read inside the step, while the preview is modal, so it shows the pane's flag during
            // the preview.
            manualFlag = m_pane->IsManualSnap();
            SeePreview(seen)(w);
        });
        m_pane->onClickSnap();
        // Stops here if a check inside the modal step failed.
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QCOMPARE(seen.tiles, 1);
        QCOMPARE(seen.formatWhileOpen, 0);
        QVERIFY(manualFlag);
        QVERIFY(seen.firstPicture.endsWith(QStringLiteral(".bmp")));
        // After the dialog is closed its picture is gone from disk.
        QVERIFY(!QFile::exists(seen.firstPicture));
        QCOMPARE(StoredSnapshotSettings().format, 1);
        QVERIFY(!m_pane->IsManualSnap());
    }

    // BMP cannot be stored: the preview runs all the same, and the configured
    // format stays.
    void manualPreviewFormatNotStored()
    {
        QVERIFY(StoreSnapshotSettings(m_folder->path(), 1, 1));
        QVERIFY(PlayingPane(Channel("NVR Lobby", 1)));
        // Only the switch to BMP is made to fail; the preview must still open.
        simctl::FailNext("SetSysConfig", 1, SVC_ERR_IO);
        ModalSteps modals;
        // The dialog is closed at once; only the stored format and the log are of interest.
        modals.Then([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        m_pane->onClickSnap();
        QVERIFY(modals.Done());
        // The failed switch is not shown to the user but written to the log.
        QVERIFY(TodaysLog().contains("SetSysConfig(2) with BMP failed"));
        QCOMPARE(StoredSnapshotSettings().format, 1);
    }

    // The grid's snapshot of all panes: every playing pane's picture in one
    // preview; the format back afterwards, the panes' flags lowered.
    void manualPreviewOfGrid()
    {
        QVERIFY(StoreSnapshotSettings(m_folder->path(), 1, 1));
        LiveVideoManager grid;
        grid.resize(800, 600);
        // A grid of four panes of which only 0 and 2 are played below; 1 and 3 stay idle.
        grid.Init(VIDEO_SCREEN_LIVE1, true, 4);
        grid.show();
        QVERIFY(PlayAndWait(*grid.GetPane(0), Channel("NVR Lobby", 1)));
        QVERIFY(PlayAndWait(*grid.GetPane(2), Channel("NVR Lobby", 2)));
        PreviewSeen seen;
        ModalSteps modals;
        modals.Then(SeePreview(seen));
        grid.OnClickSnapAll();
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        // Two tiles: only the playing panes contribute pictures.
        QCOMPARE(seen.tiles, 2);
        QCOMPARE(seen.formatWhileOpen, 0);
        QCOMPARE(StoredSnapshotSettings().format, 1);
        // Every pane's manual flag is lowered, including the two idle ones.
        for (int i = 0; i < 4; ++i)
            QVERIFY(!grid.GetPane(i)->IsManualSnap());
        // Auto mode: each playing pane writes its picture.
        QVERIFY(StoreSnapshotSettings(m_folder->path(), 1, 0));
        grid.OnClickSnapAll();
        // The manual run left no pictures behind, so the folder holds just the two written now.
        QCOMPARE(int(Pictures(m_folder->path()).size()), 2);
    }

    // Local recording is refused from a load of 86 % on.
    void processorGate_data()
    {
        QTest::addColumn<int>("load");
        QTest::addColumn<bool>("started");
        // 85 % is the highest load at which recording still starts; 86 % is refused.
        QTest::newRow("85 %") << 85 << true;
        QTest::newRow("86 %") << 86 << false;
    }
    void processorGate()
    {
        QFETCH(int, load);
        QFETCH(bool, started);
        PopupLog popups;
        // The load is set before the pane starts and before the click, when the gate is checked.
        simctl::SetCpuUtilization(load);
        QVERIFY(PlayingPane(Channel("NVR Lobby", 1)));
        QPushButton* rec = RecButton(*m_pane);
        QVERIFY(rec);
        rec->click();
        simctl::WindowState window;
        QVERIFY(simctl::GetWindowState(m_pane->GetHwnd(), window));
        // The simulated window, the button and the pane's status must all agree on whether
        // recording runs.
        QCOMPARE(window.localRecording, started);
        QCOMPARE(rec->isChecked(), started);
        QCOMPARE(m_pane->GetPlayStatus().localRecording != 0, started);
        if (started) {
            QCOMPARE(popups.Count(), 0);
            // A started recording is stopped through the service, so it does not outlive the test.
            QCOMPARE(CServiceManager::GetInstance()->AvStopRecord(m_pane->GetHwnd()), 0);
        } else {
            QCOMPARE(popups.Count(), 1);
            QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_INFO));
            QCOMPARE(popups.First()->strMsg,
                QStringLiteral("Failed to start local recording due to insufficient CPU resources."));
            // The refusal is also logged with the measured rate.
            QVERIFY(TodaysLog().contains("CPU rate too high (rate: 86)"));
        }
    }

    // A failed start is told and unchecks the button; a failed stop is told
    // and leaves the recording shown as running.
    void recordingFailures()
    {
        PopupLog popups;
        QVERIFY(PlayingPane(Channel("NVR Lobby", 1)));
        QPushButton* rec = RecButton(*m_pane);
        // Only the first start fails; the second click below starts for real.
        simctl::FailNext("AvStartRecord", 1, SVC_ERR_IO);
        rec->click();
        QCOMPARE(popups.Count(), 1);
        QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_FAILURE));
        QVERIFY(!rec->isChecked());
        QCOMPARE(m_pane->GetPlayStatus().localRecording, 0);

        // With no fault armed, the next click starts the recording.
        rec->click();
        QVERIFY(rec->isChecked());
        simctl::FailNext("AvStopRecord", 1, SVC_ERR_IO);
        rec->click();
        QCOMPARE(popups.Count(), 2);
        // After a failed stop the button stays checked and the status stays 1, so the UI still
        // shows a recording running.
        QVERIFY(rec->isChecked());
        QCOMPARE(m_pane->GetPlayStatus().localRecording, 1);
        // With no fault armed, the menu's toggle stops it.
        m_pane->OnRec(); // the menu's toggle stops it
        QVERIFY(!rec->isChecked());
    }

    // A local recording is a transport stream players open; dropped on a
    // pane it plays as a local file.
    void localRecordingPlays()
    {
        QTemporaryDir folder;
        CRecordParam settings;
        CServiceManager::GetInstance()->GetSysConfig(SYSCONFIG_RECORD, &settings);
        // Both local format fields are set to 1 and the path to a fresh folder; the check below
        // looks for a .ts file in it.
        settings.localFormat = settings.localFormat2 = 1;
        settings.localPath = (folder.path() + QLatin1Char('/')).toStdString();
        QCOMPARE(simctl::StoreSysConfig(SYSCONFIG_RECORD, &settings), 0);
        QVERIFY(PlayingPane(Channel("NVR Lobby", 1)));
        RecButton(*m_pane)->click();
        QVERIFY(RecButton(*m_pane)->isChecked());
        // About 1.5 s of recording, so the probe can see more than 0.5 s.
        QTest::qWait(1500);
        RecButton(*m_pane)->click();
        QVERIFY(!RecButton(*m_pane)->isChecked());
        QStringList files;
        // The file may only appear after the stop, so the listing is retried until exactly one .ts
        // file exists.
        QTRY_VERIFY((files = QDir(folder.path()).entryList({ QStringLiteral("*.ts") }, QDir::Files)).size() == 1);
        const QString file = folder.filePath(files.first());
        const ffprobe::Info probe = ffprobe::Probe(file);
        QVERIFY(probe.ok);
        QCOMPARE(probe.videoStreams, 1);
        QVERIFY2(probe.seconds > 0.5, qPrintable(QString::number(probe.seconds)));

        // A second, idle pane (index 1) as the drop target.
        VideoPlay other(true, 1, VIDEO_SCREEN_LIVE1);
        other.resize(400, 300);
        other.show();
        // The events only point to this data, so it is deleted by hand at the end.
        auto* mime = new QMimeData;
        mime->setUrls({ QUrl::fromLocalFile(file) });
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&other, &enter);
        // The pane has to accept the drag of a local file URL before the drop is sent.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&other, &drop);
        // Retried until the pane reports the local-file play type.
        QTRY_COMPARE(PlayType(other), int(VIDEO_PLAY_LOCAL_FILE));
        delete mime;
    }

    void centralRecording()
    {
        PopupLog popups;
        QVERIFY(PlayingPane(Channel("NVR Lobby", 1)));
        // The first toggle fails with the device offline: no central recording and a failure
        // message.
        simctl::FailNext("AvStartManualRec", 1, SVC_ERR_DEVICE_OFFLINE);
        m_pane->OnManualRec();
        QCOMPARE(m_pane->GetPlayStatus().centralRecording, 0);
        QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_FAILURE));
        m_pane->OnManualRec();
        QCOMPARE(m_pane->GetPlayStatus().centralRecording, 1);
        simctl::WindowState window;
        QVERIFY(simctl::GetWindowState(m_pane->GetHwnd(), window));
        QVERIFY(window.centralRecording);
        m_pane->OnManualRec();
        QCOMPARE(m_pane->GetPlayStatus().centralRecording, 0);
        // Three messages over the three toggles, the first being the failure.
        QCOMPARE(popups.Count(), 3);
    }
};

ORVANE_TEST(TestPaneSnapshots);
#include "tst_pane_snapshots.moc"
