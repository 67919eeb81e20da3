// Live pictures: frames that move with the clock, what PTZ cameras show,
// painting into a window's widget, and many threads at once.
#include <atomic>
#include <random>
#include <thread>

#include <QImage>
#include <QWidget>
#include <QtTest>

#include "test_registry.h"
#include "video_test_util.h"

using namespace videotest;

// QtTest runs each private slot as a test, calling init before and cleanup after every one, so
// each test starts from a fresh demo site with the frame clock under the test's control.
class TestVideoFrames : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void framesFollowTheClock();
    void framesOnlyWhilePlaying();
    void ptzCamerasShowWhereTheyLook();
    void snapshots_data();
    void snapshots();
    void snapshotWithoutFolder();
    void paintedIntoTheWindowWidget();
    void destroyedWidgetWhileFramesFlow();
    void concurrentCallsFromManyThreads();
};

namespace {

// The service's return code is dropped, so on failure the caller gets a default-constructed
// CVideoData rather than an error.
CVideoData Frame(N_HWND hwnd)
{
    CVideoData data;
    Svc()->AvGetVideoData(hwnd, data);
    return data;
}

// Rows [top, bottom) of the Y plane.
QByteArray Rows(const CVideoData& f, int top, int bottom)
{
    // The Y plane holds one byte per pixel, row after row, so row r starts at r * width: for a
    // 176-wide frame, rows [13, 26) are offset 2288, length 2288.
    return f.yData.mid(top * f.width, (bottom - top) * f.width);
}

// Height of the text bands: the name at the top, under it where a PTZ camera
// looks, the clock at the bottom.
int Band(const CVideoData& f)
{
    // Text size follows the picture height but never drops below 9, and the band adds half of it
    // again: height 100 gives 100 / 14 = 7, raised to 9, so a band of 13; height 1080 gives 77 and
    // a band of 115.
    const int pixel = std::max(9, f.height / 14);
    return pixel + pixel / 2;
}

QByteArray PtzLine(const CVideoData& f)
{
    // The second band from the top, rows [band, 2 * band).
    return Rows(f, Band(f), 2 * Band(f));
}

// A widget showing a picture has many colours; its own background one.
int Colours(QWidget& w)
{
    // grab() renders what the widget shows right now, so the count reflects only what has been
    // painted so far.
    const QImage image = w.grab().toImage();
    QSet<QRgb> colours;
    // Every fourth pixel in both directions: a 320x180 widget gives 80 x 45 = 3600 samples, enough
    // to tell one fill colour from a picture.
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

} // namespace

void TestVideoFrames::init()
{
    svctest::FreshDemoSite();
    // In clock-driven mode frames appear only when a test calls AdvanceFrameClock, which keeps
    // frame numbers and contents repeatable.
    simctl::SetFrameClockDriven(true);
}

void TestVideoFrames::cleanup()
{
    // Injected faults are dropped so none carries over into the next test.
    simctl::ClearFaults();
    simctl::ResetSite(); // also frees the clock
}

void TestVideoFrames::framesFollowTheClock()
{
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 1), Wnd(1), 1), 0);
    CVideoData data;
    // Starting play alone makes no frame; the first one exists only after the clock moves.
    QCOMPARE(Svc()->AvGetVideoData(Wnd(1), data), SVC_ERR_NOT_FOUND); // no frame made yet
    // One 40 ms step makes exactly one frame, numbered 1.
    simctl::AdvanceFrameClock(40);
    const CVideoData first = Frame(Wnd(1));
    QCOMPARE(first.frameFlag, 1);
    QCOMPARE(first.frameNo, 1LL);
    int w = 0;
    int h = 0;
    QCOMPARE(Svc()->AvVideoGetPictureSize(Wnd(1), w, h), 0);
    QCOMPARE(QSize(first.width, first.height), QSize(w, h));
    // Y is full size; U and V are half size rounded up in each direction: 176x100 gives 88 x 50 =
    // 4400 bytes, an odd 5x3 picture 3 x 2 = 6.
    QCOMPARE(first.yData.size(), w * h);
    QCOMPARE(first.uData.size(), (w + 1) / 2 * ((h + 1) / 2));
    QCOMPARE(first.vData.size(), first.uData.size());

    // Although 400 ms pass, the next frame is expected to be number 2: in this mode frame numbers
    // count frames made, not elapsed time.
    simctl::AdvanceFrameClock(400);
    const CVideoData later = Frame(Wnd(1));
    QCOMPARE(later.frameNo, 2LL);
    QVERIFY(later.yData != first.yData);
    // The name stays; the clock line changes with the second.
    const int band = Band(first);
    // From 40 ms to 440 ms the clock stays within one second, so both the name band at the top and
    // the clock band at the bottom are byte-identical.
    QCOMPARE(Rows(later, 0, band), Rows(first, 0, band));
    QCOMPARE(Rows(later, h - band, h), Rows(first, h - band, h));
    // A further full second guarantees the shown second changes, so the bottom band must differ.
    simctl::AdvanceFrameClock(1000);
    const CVideoData second = Frame(Wnd(1));
    QVERIFY(Rows(second, h - band, h) != Rows(later, h - band, h));

    // Another stream gives another picture size.
    QCOMPARE(Svc()->AvRealPlayChangeStream(Wnd(1), 0), 0);
    // The new stream's size shows only in a frame made after the change, hence the clock step
    // before reading the width.
    simctl::AdvanceFrameClock(40);
    QCOMPARE(Frame(Wnd(1)).width, 960);
}

void TestVideoFrames::framesOnlyWhilePlaying()
{
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 2), Wnd(1), 1), 0);
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 15), Wnd(2), 1), 0); // offline
    simctl::AdvanceFrameClock(40);
    CVideoData data;
    QCOMPARE(Svc()->AvGetVideoData(Wnd(1), data), 0);
    // The offline camera's play call was accepted, yet no frame is made for its window.
    QCOMPARE(Svc()->AvGetVideoData(Wnd(2), data), SVC_ERR_NOT_FOUND);
    // Window 3 was never played.
    QCOMPARE(Svc()->AvGetVideoData(Wnd(3), data), SVC_ERR_NOT_FOUND);
    // A zero handle is refused as an argument error rather than looked up.
    QCOMPARE(Svc()->AvGetVideoData(0, data), SVC_ERR_INVALID_ARG);
    QCOMPARE(Svc()->AvStopPlay(Wnd(1)), 0);
    // Stopping discards the last frame at once, and a later clock step does not bring a new one.
    QCOMPARE(Svc()->AvGetVideoData(Wnd(1), data), SVC_ERR_NOT_FOUND);
    simctl::AdvanceFrameClock(40);
    QCOMPARE(Svc()->AvGetVideoData(Wnd(1), data), SVC_ERR_NOT_FOUND);
}

void TestVideoFrames::ptzCamerasShowWhereTheyLook()
{
    const CHN_ID dome = Chn("PTZ Dome Entrance", 1);
    QCOMPARE(Svc()->AvPlayLive(dome, Wnd(1), 1), 0);
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 2), Wnd(2), 1), 0);
    simctl::AdvanceFrameClock(40);
    const CVideoData before = Frame(Wnd(1));
    const CVideoData plainBefore = Frame(Wnd(2));
    // A second step with no PTZ move.
    simctl::AdvanceFrameClock(40);
    // Text lines do not move with the pattern: the same place, the same line.
    QCOMPARE(PtzLine(Frame(Wnd(1))), PtzLine(before));
    QVERIFY(PtzLine(Frame(Wnd(2))) != PtzLine(plainBefore)); // no text there: the pattern moves

    // After a preset move the PTZ line must change on the next frame and then hold steady while
    // the camera stays put.
    QCOMPARE(Svc()->PtzGotoPreset(dome, 4), 0);
    simctl::AdvanceFrameClock(40);
    const CVideoData after = Frame(Wnd(1));
    QVERIFY(PtzLine(after) != PtzLine(before));
    simctl::AdvanceFrameClock(40);
    QCOMPARE(PtzLine(Frame(Wnd(1))), PtzLine(after));
}

void TestVideoFrames::snapshots_data()
{
    // Each row gives the format and manual flag passed to the service and the file suffix expected
    // back; the manual row differs from JPEG only in the flag, which moves the target folder.
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("manual");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("JPEG") << 1 << 0 << "jpg";
    QTest::newRow("BMP") << 0 << 0 << "bmp";
    QTest::newRow("manual") << 1 << 1 << "jpg";
}

void TestVideoFrames::snapshots()
{
    QFETCH(int, format);
    QFETCH(int, manual);
    QFETCH(QString, suffix);
    // QTemporaryDir deletes the folder and its content when it goes out of scope, which removes
    // the non-manual snapshots.
    QTemporaryDir folder;
    CSnapshotParam settings;
    // Reading the current settings first means only format and folder change; everything else is
    // written back as it was.
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_SNAPSHOT, &settings), 0);
    settings.format = format;
    settings.imgPath = QFile::encodeName(folder.path() + QLatin1Char('/')).toStdString();
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_SNAPSHOT, &settings), 0);
    std::string path;
    // Nothing plays in the window yet, so there is nothing to capture.
    QCOMPARE(Svc()->AvSnapshot(Wnd(1), manual, path), SVC_ERR_NOT_FOUND);
    QCOMPARE(Svc()->AvPlayLive(Chn("PTZ Dome Entrance", 1), Wnd(1), 2), 0);

    // Two pictures at once get two files.
    std::string again;
    QCOMPARE(Svc()->AvSnapshot(Wnd(1), manual, path), 0);
    QCOMPARE(Svc()->AvSnapshot(Wnd(1), manual, again), 0);
    // Two snapshots taken back to back must still get different file names.
    QVERIFY(path != again);
    const QFileInfo file(QFile::decodeName(path.c_str()));
    QCOMPARE(file.suffix(), suffix);
    // Manual snapshots go to the common picture temp folder, the others to the configured one;
    // both sides end in a slash so they compare as plain strings.
    QCOMPARE(file.absolutePath() + QLatin1Char('/'),
        manual ? CCommonUtil::GetPicTempDir() : QDir(folder.path()).absolutePath() + QLatin1Char('/'));
    QVERIFY(file.fileName().startsWith(QStringLiteral("PTZ Dome Entrance_")));
    const QImage picture(file.filePath());
    QCOMPARE(picture.size(), QSize(176, 100));
    if (manual) {
        // Manual pictures lie outside the temporary folder, so they are removed by hand.
        QFile::remove(file.filePath());
        QFile::remove(QFile::decodeName(again.c_str()));
    }
}

void TestVideoFrames::snapshotWithoutFolder()
{
    QTemporaryDir dir;
    // A plain file used as a folder name: nothing can be created beneath it.
    const QString blocked = dir.filePath(QStringLiteral("file"));
    QVERIFY(svctest::WriteFile(blocked, "x"));
    CSnapshotParam settings;
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_SNAPSHOT, &settings), 0);
    settings.imgPath = QFile::encodeName(blocked + QStringLiteral("/pictures/")).toStdString();
    // The settings refuse such a folder; this one became unusable after it was chosen.
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_SNAPSHOT, &settings), SVC_ERR_FILE_STATUS);
    // StoreSysConfig puts the refused setting in place anyway, as if the folder had broken after
    // being accepted.
    QCOMPARE(simctl::StoreSysConfig(SYSCONFIG_SNAPSHOT, &settings), 0);
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 1), Wnd(1), 1), 0);
    std::string path;
    // The snapshot fails with an I/O error and reports no path.
    QCOMPARE(Svc()->AvSnapshot(Wnd(1), 0, path), SVC_ERR_IO);
    QVERIFY(path.empty());
    // Nothing was left next to the blocking file, neither a folder nor a half-written picture.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList { "file" });
}

void TestVideoFrames::paintedIntoTheWindowWidget()
{
    // The window is a native child, as a pane's render widget is.
    QWidget top;
    top.resize(360, 220);
    // winId below gives this child its own native window, whose handle is what the service paints
    // into.
    QWidget* render = new QWidget(&top);
    render->setGeometry(10, 10, 320, 180);
    // Auto-fill paints one background colour, so before playing Colours gives exactly 1.
    render->setAutoFillBackground(true);
    top.show();
    // The window must be exposed before handles and grabs mean anything.
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    const N_HWND hwnd = static_cast<N_HWND>(render->winId());
    QCOMPARE(Colours(*render), 1);

    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 1), hwnd, 255), 0);
    simctl::AdvanceFrameClock(40);
    // QTRY_VERIFY polls while processing events, since painting follows the frame asynchronously.
    QTRY_VERIFY(Colours(*render) > 8);
    const QImage shown = render->grab().toImage();
    simctl::AdvanceFrameClock(200);
    QTRY_VERIFY(render->grab().toImage() != shown); // the next repaint shows the newest frame

    QCOMPARE(Svc()->AvStopPlay(hwnd), 0);
    // After stopping, the widget falls back to its plain background.
    QTRY_COMPARE(Colours(*render), 1);
}

void TestVideoFrames::destroyedWidgetWhileFramesFlow()
{
    // Frames now come on their own timer, without AdvanceFrameClock steps.
    simctl::SetFrameClockDriven(false);
    auto* widget = new QWidget;
    widget->resize(200, 120);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    const N_HWND hwnd = static_cast<N_HWND>(widget->winId());
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 1), hwnd, 1), 0);
    // A few frames first, so delivery is running steadily when the window is destroyed.
    QTRY_VERIFY(Frame(hwnd).frameNo > 2);
    QTest::qWait(60);
    delete widget; // the window goes while frames still come for it
    QTest::qWait(120);
    QVERIFY(Frame(hwnd).frameFlag); // the library still plays into the dead handle
    // Stopping the dead handle still succeeds.
    QCOMPARE(Svc()->AvStopPlay(hwnd), 0);
    QTest::qWait(50);
}

// Panes call from their own threads; the frames run free; devices come and
// go; an observer leaves in the middle and hears nothing afterwards.
void TestVideoFrames::concurrentCallsFromManyThreads()
{
    // Free-running frames so the workers also race with frame production.
    simctl::SetFrameClockDriven(false);
    const std::vector<CHN_ID> cameras { Chn("NVR Lobby", 1), Chn("NVR Lobby", 3), Chn("NVR Lobby", 14),
        Chn("PTZ Dome Entrance", 1), Chn("Fisheye Hall", 1), Chn("NVR Parking", 2) };
    svctest::RecordingObserver leaving;
    QCOMPARE(Svc()->AttachServiceEvent(&leaving, EVENT_GROUP_VIDEO), 0);
    std::atomic<bool> run { true };
    std::atomic<int> calls { 0 };
    std::atomic<int> failures { 0 };
    std::vector<std::thread> threads;
    // Eight workers, each seeded with its own index, so each thread repeats the same call sequence
    // on every run, though their interleaving differs.
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            std::mt19937 rng(static_cast<unsigned>(t));
            while (run) {
                const N_HWND w = Wnd(rng() % 12);
                const CHN_ID chn = cameras[rng() % cameras.size()];
                int r = 0;
                CPlayStatusBean status;
                CStreamStatBean stat;
                CVideoData data;
                unsigned int caps = 0;
                // Only play, stop, status and capability results are counted; the final check
                // needs each of them to succeed on any of the 12 windows in any state, even while
                // the lobby device is offline.
                switch (rng() % 9) {
                case 0: r = Svc()->AvPlayLive(chn, w, rng() % 2 ? 255 : 1); break;
                case 1: r = Svc()->AvStopPlay(w); break;
                case 2: Svc()->AvRealPlayChangeStream(w, -1); break;
                case 3: r = Svc()->AvPlayGetStatus(w, status); break;
                case 4: r = Svc()->AvPlayGetCapability(w, &caps); break;
                case 5: Svc()->AvVideoGetStatistics(w, stat); break;
                case 6: Svc()->AvGetVideoData(w, data); break;
                case 7: Svc()->AvStartSound(w); break;
                default: Svc()->PtzGotoPreset(Chn("PTZ Dome Entrance", 1), 1 + rng() % 3); break;
                }
                if (r != 0)
                    ++failures;
                ++calls;
            }
        });
    }
    // Flips the lobby device offline for even i and online for odd i every 7 ms, and leaves it
    // online when the run ends.
    threads.emplace_back([&] {
        const long long lobby = CChannelBean::DevIdOf(cameras[0]);
        for (int i = 0; run; ++i) {
            simctl::SetDeviceStatus(lobby, i % 2 ? 0 : SVC_ERR_DEVICE_OFFLINE);
            std::this_thread::sleep_for(std::chrono::milliseconds(7));
        }
        simctl::SetDeviceStatus(lobby, 0);
    });
    // Under load the events trail the calls: the observer leaves once it heard some.
    QTRY_VERIFY(calls > 2000 && leaving.calls > 0);
    // Detaching must stop delivery at once: the count taken now is compared with the count after
    // every thread has ended and queued events are flushed.
    QCOMPARE(Svc()->DetachServiceEvent(&leaving, EVENT_GROUP_VIDEO), 0);
    const int heard = leaving.calls;
    // Load keeps running for 100 ms after detaching, so any late delivery would show up.
    QTest::qWait(100);
    run = false;
    for (std::thread& t : threads)
        t.join();
    QVERIFY(simctl::WaitEventsDelivered());
    QCOMPARE(leaving.calls.load(), heard);
    QVERIFY(heard > 0);
    QCOMPARE(failures.load(), 0);

    // Stopping each window, played or not, succeeds, and afterwards no play window remains.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(Svc()->AvStopPlay(Wnd(i)), 0);
    QVERIFY(simctl::PlayWindows().empty());
    CVideoData data;
    QCOMPARE(Svc()->AvGetVideoData(Wnd(1), data), SVC_ERR_NOT_FOUND);
}

ORVANE_TEST(TestVideoFrames);
#include "tst_video_frames.moc"
