// Files the stand-in writes for the operator: local recordings (MPEG-TS or
// MP4, probed with FFmpeg), snapshots (JPEG or BMP, read with QImage) with
// their fisheye twins and remarks, central recordings, and the searches that
// find them again.
#include <QImage>
#include <QImageReader>
#include <QtTest>



#include "ffprobe.h"
#include "sim_core.h"
#include "test_registry.h"
#include "video_test_util.h"

using namespace videotest;

namespace {

// Points configuration 2 at a folder with a format and mode.
void SetSnapshots(const QString& folder, int format)
{
    // Reads the current snapshot settings first, so every field except the folder and the format
    // keeps its value. The folder is made absolute and given a trailing "/", so a file name can
    // follow it directly. In these tests format 1 gives JPEG files and 0 gives BMP, as the viewer
    // rows show. The result is stored through simctl::StoreSysConfig, not through
    // Svc()->SetSysConfig.
    CSnapshotParam snap;
    Svc()->GetSysConfig(SYSCONFIG_SNAPSHOT, &snap);
    snap.imgPath = QDir(folder).absolutePath().toStdString() + "/";
    snap.format = format;
    simctl::StoreSysConfig(SYSCONFIG_SNAPSHOT, &snap);
}

// Takes one snapshot of the window and returns the written file as a QString, decoded from the
// local 8-bit file name. A failed snapshot gives an empty string, as failedSnapshotLeavesNoFile
// checks. The return code is written only when a pointer is passed. manual is passed through
// unchanged; snapshotsAreFoundAgain passes 1 for a snapshot that does not land in the configured
// folder.
QString Snapshot(N_HWND hwnd, int* code = nullptr, int manual = 0)
{
    std::string path;
    const int result = Svc()->AvSnapshot(hwnd, manual, path);
    if (code)
        *code = result;
    return QFile::decodeName(path.c_str());
}

// Lists only regular files, sorted by name, so two listings of an unchanged folder compare equal
// as lists. failOnDemand relies on that to prove a failed call added or removed nothing.
QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

// Each private slot is one QtTest case. QtTest calls init before every case and cleanup after it,
// so each case starts from a fresh demo site.
class TestMediaFiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void videoLibrariesLoadWithTheFirstFile();
    void localRecordingIsARealVideo_data();
    void localRecordingIsARealVideo();
    void localRecordingOfRecordedPlay();
    void localRecordingsAreFoundAgain();
    void failedWriteLeavesNoFile();
    void recordingEndsWithThePlay();
    void recordingRefusals();
    void snapshotsOpenInViewers_data();
    void snapshotsOpenInViewers();
    void fisheyeModeWritesATwin();
    void failedSnapshotLeavesNoFile();
    void snapshotsAreFoundAgain();
    void remarksAreJpegComments();
    void centralRecordingAddsRecordings();
    void recordingsAreLogged();
    void failOnDemand_data();
    void failOnDemand();
};

void TestMediaFiles::init()
{
    svctest::FreshDemoSite();
    // The cases below move the frame clock by hand with simctl::AdvanceFrameClock, after starting
    // a play and before a recording or snapshot needs frames.
    simctl::SetFrameClockDriven(true);
}

void TestMediaFiles::cleanup()
{
    // Faults are cleared first, so a FailNext or FailNextMediaWrite that was armed but never hit
    // cannot fail the next case.
    simctl::ClearFaults();
    simctl::ResetSite();
}

// FFmpeg and the hundred libraries it brings come with the first video file
// the stand-in writes, not with the service.
void TestMediaFiles::videoLibrariesLoadWithTheFirstFile()
{
    // Reads the process memory map from /proc/self/maps, which lists each mapped shared object by
    // path. An unreadable file gives an empty string, which the first QVERIFY below rejects, so
    // the case needs a Linux-style procfs.
    const auto mapped = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) ? QString::fromLatin1(maps.readAll()) : QString();
    };
    // Once any earlier suite in the same process has written a video file, the libraries are
    // already in the map. The "not yet loaded" half can then not be observed, so the case is
    // skipped rather than failed.
    if (mapped().contains(QLatin1String("libOrvaneMedia")))
        QSKIP("another suite of this process wrote a video file first");
    QVERIFY(!mapped().isEmpty());
    QVERIFY(!mapped().contains(QLatin1String("libavcodec")));
    QTemporaryDir dir;
    // Writing one clip is the only step between the two reads of the map, so it is what must bring
    // in both the media library and libavcodec.
    QVERIFY(!RecordClip(dir.path(), 25).isEmpty());
    const QString now = mapped();
    QVERIFY(now.contains(QLatin1String("libOrvaneMedia")));
    QVERIFY(now.contains(QLatin1String("libavcodec")));
}

void TestMediaFiles::localRecordingIsARealVideo_data()
{
    // The format column holds the container name as ffprobe reports it. For MP4 that is the whole
    // comma-separated name of the QuickTime-family demuxer, compared as one string.
    QTest::addColumn<bool>("mp4");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("format");
    QTest::newRow("transport stream") << false << "ts" << "mpegts";
    QTest::newRow("mp4") << true << "mp4" << "mov,mp4,m4a,3gp,3g2,mj2";
}

void TestMediaFiles::localRecordingIsARealVideo()
{
    QFETCH(bool, mp4);
    QFETCH(QString, suffix);
    QFETCH(QString, format);
    QTemporaryDir dir;
    VideoEvents events;
    // mp4 picks the container. An empty path means the clip could not be written, and the next
    // check reports that before any probing.
    const QString clip = RecordClip(dir.path(), 50, mp4);
    QVERIFY(!clip.isEmpty());
    QCOMPARE(QFileInfo(clip).suffix(), suffix);
    QVERIFY(QFileInfo(clip).fileName().startsWith(QStringLiteral("Lobby Cam"))); // named after the camera
    QCOMPARE(FilesIn(dir.path()), QStringList { QFileInfo(clip).fileName() }); // no part file left
    // Probing the finished file with FFmpeg checks container, picture size, codec and length from
    // what was actually written to disk, not from what the service reports.
    const ffprobe::Info probe = ffprobe::Probe(clip);
    QVERIFY(probe.ok && probe.hasVideo);
    QCOMPARE(probe.format, format);
    // The sub stream it recorded, kept at the main stream's size, as H.264.
    QCOMPARE(QSize(probe.width, probe.height), QSize(960, 540));
    QCOMPARE(probe.videoCodec, QStringLiteral("h264"));
    // The clip must last 2.0 seconds, give or take 0.2, for the 50 passed to RecordClip.
    QVERIFY(qAbs(probe.seconds - 2.0) < 0.2);
    // Start and stop were announced for the window.
    QCOMPARE(events.Trace(Wnd(63)), QStringList({ "62", "62", "62", "62" })); // play, start, stop, stop play
}

void TestMediaFiles::localRecordingOfRecordedPlay()
{
    QTemporaryDir dir;
    // UseRecordFolder is checked because a refused folder would leave every later file check
    // looking at an empty temporary directory.
    QVERIFY(UseRecordFolder(dir.path()));
    CVideoRecordParam p;
    p.chnId = Chn("NVR Lobby", 2);
    // The day runs from local midnight three days ago to its last second: dayEnd = dayBegin +
    // 86399. playTime = dayBegin + 43200 starts playback at local noon of that day.
    p.dayBegin = QDateTime(QDate::currentDate().addDays(-3), QTime(0, 0)).toSecsSinceEpoch();
    p.dayEnd = p.dayBegin + 86399;
    p.playTime = p.dayBegin + 3600 * 12;
    p.recordSrc = RECORD_SRC_CENTER;
    QCOMPARE(Svc()->AvRecordPlay(Wnd(1), p), 0);
    QCOMPARE(Svc()->AvStartRecord(Wnd(1)), 0);
    QCOMPARE(Status(Wnd(1)).localRecording, 1);
    // 25 steps of 40 on the frame clock give the recording frames to write between start and stop.
    for (int i = 0; i < 25; ++i)
        simctl::AdvanceFrameClock(40);
    QCOMPARE(Svc()->AvStopRecord(Wnd(1)), 0);
    QCOMPARE(Status(Wnd(1)).localRecording, 0);
    const QStringList files = FilesIn(dir.path());
    // Exactly one file, so no working file is left beside the finished recording.
    QCOMPARE(files.size(), 1);
    const ffprobe::Info probe = ffprobe::Probe(dir.filePath(files.front()));
    QVERIFY(probe.ok && probe.hasVideo);
    QCOMPARE(QSize(probe.width, probe.height), QSize(960, 540));
}

void TestMediaFiles::localRecordingsAreFoundAgain()
{
    QTemporaryDir dir;
    // The search reaches 60 seconds past each side of the wall-clock span of the recording, so
    // rounding to seconds cannot drop the file. The tighter beginTime and endTime check then holds
    // the record inside the real span.
    const long long before = QDateTime::currentSecsSinceEpoch();
    const QString clip = RecordClip(dir.path(), 25);
    QVERIFY(!clip.isEmpty());
    const long long after = QDateTime::currentSecsSinceEpoch();
    std::list<CRecordBean> records;
    QCOMPARE(Svc()->AvSearchRecord(Chn("NVR Lobby", 1), RECORD_SRC_LOCAL, RECORD_TYPE_ALL, before - 60, after + 60,
                 records),
        0);
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(QFile::decodeName(records.front().filePath.c_str()), clip);
    QCOMPARE(records.front().recordSrc, int(RECORD_SRC_LOCAL));
    QVERIFY(records.front().beginTime >= before && records.front().endTime <= after);
    // A file the operator deleted is not found any more.
    QVERIFY(QFile::remove(clip));
    // The same list is passed again. The empty result shows that the search replaces the list's
    // contents rather than appending, and that it reads the disk, since only the file was removed.
    QCOMPARE(Svc()->AvSearchRecord(Chn("NVR Lobby", 1), RECORD_SRC_LOCAL, RECORD_TYPE_ALL, before - 60, after + 60,
                 records),
        0);
    QVERIFY(records.empty());
}

void TestMediaFiles::failedWriteLeavesNoFile()
{
    QTemporaryDir dir;
    QVERIFY(UseRecordFolder(dir.path()));
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 1), Wnd(1), 1), 0);
    simctl::AdvanceFrameClock(40);
    QCOMPARE(Svc()->AvStartRecord(Wnd(1)), 0);
    simctl::AdvanceFrameClock(40);
    // A running recording is written under a name ending ".part". localRecordingIsARealVideo shows
    // that only the finished name is left after a normal stop.
    QCOMPARE(FilesIn(dir.path()).size(), 1); // the recording being written, under a name of its own
    QVERIFY(FilesIn(dir.path()).front().endsWith(QLatin1String(".part")));

    // The disk fills up: the file goes, the window stops recording and the
    // failure comes with the stop.
    VideoEvents events;
    // Arms a single failing write, and the next frame step is the one that hits it. The events
    // object is created just before, so the trace holds only what that failure announces.
    simctl::FailNextMediaWrite();
    simctl::AdvanceFrameClock(40);
    QCOMPARE(events.Trace(Wnd(1)), QStringList { "62" });
    QCOMPARE(Status(Wnd(1)).localRecording, 0);
    QVERIFY(FilesIn(dir.path()).isEmpty());
    // The write error is held until the next stop and reported there once. The second stop then
    // finds nothing and returns 0.
    QCOMPARE(Svc()->AvStopRecord(Wnd(1)), SVC_ERR_FILE_WRITE);
    QCOMPARE(Svc()->AvStopRecord(Wnd(1)), 0); // told once
    std::list<CRecordBean> records;
    // The search runs from time 0 to a minute past now, so any local recording of the channel made
    // in this case would be found.
    QCOMPARE(Svc()->AvSearchRecord(Chn("NVR Lobby", 1), RECORD_SRC_LOCAL, RECORD_TYPE_ALL, 0,
                 QDateTime::currentSecsSinceEpoch() + 60, records),
        0);
    QVERIFY(records.empty());
}

void TestMediaFiles::recordingEndsWithThePlay()
{
    QTemporaryDir dir;
    QVERIFY(UseRecordFolder(dir.path()));
    // Each window plays its own channel before recording, since AvStartRecord on a window that
    // plays nothing is refused, as recordingRefusals shows.
    for (int w : { 1, 2 }) {
        QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", w), Wnd(w), 1), 0);
        simctl::AdvanceFrameClock(40);
        QCOMPARE(Svc()->AvStartRecord(Wnd(w)), 0);
    }
    for (int i = 0; i < 10; ++i)
        simctl::AdvanceFrameClock(40);
    // Stopping one window and playing another camera in the other finish both files.
    QCOMPARE(Svc()->AvStopPlay(Wnd(1)), 0);
    // Replacing the play in window 2 with camera 3 ends its recording and does not carry it over
    // to the new camera. localRecording is therefore 0 while the window still plays.
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 3), Wnd(2), 1), 0);
    QCOMPARE(Status(Wnd(2)).localRecording, 0);
    const QStringList files = FilesIn(dir.path());
    // Two files, one per window. Each must have a .ts name and probe as a readable video.
    QCOMPARE(files.size(), 2);
    for (const QString& f : files) {
        QVERIFY(f.endsWith(QLatin1String(".ts")));
        const ffprobe::Info probe = ffprobe::Probe(dir.filePath(f));
        QVERIFY(probe.ok && probe.hasVideo);
    }
}

void TestMediaFiles::recordingRefusals()
{
    // A path below an open regular file can never be made into a folder, which forces the write
    // error once a play exists.
    QTemporaryFile notAFolder;
    QVERIFY(notAFolder.open());
    QVERIFY(UseRecordFolder(notAFolder.fileName() + QStringLiteral("/sub")));
    // With nothing playing, the missing play is reported before the folder is ever tried.
    QCOMPARE(Svc()->AvStartRecord(Wnd(1)), SVC_ERR_NOT_FOUND); // nothing plays
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 1), Wnd(1), 1), 0);
    QCOMPARE(Svc()->AvStartRecord(Wnd(1)), SVC_ERR_FILE_WRITE); // the folder cannot be made
    QCOMPARE(Status(Wnd(1)).localRecording, 0);
    // Window handle 0 is refused as an invalid argument.
    QCOMPARE(Svc()->AvStartRecord(0), SVC_ERR_INVALID_ARG);
    // Stopping a window that records nothing is not an error.
    QCOMPARE(Svc()->AvStopRecord(Wnd(1)), 0); // nothing to stop
}

void TestMediaFiles::snapshotsOpenInViewers_data()
{
    // Format 1 gives JPEG and 0 gives BMP. Stream 0 is the live main stream and 1 the sub stream.
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("stream");
    QTest::addColumn<QSize>("size"); // what the pane's bar says the stream is
    // The live main stream is what the camera's main stream is set to.
    QTest::newRow("jpeg of the main stream") << 1 << QByteArray("jpeg") << 0 << QSize(1920, 1080);
    QTest::newRow("bmp of the main stream") << 0 << QByteArray("bmp") << 0 << QSize(1920, 1080);
    // The sub-stream row expects 352 by 198 both from AvVideoGetPictureSize and from the saved
    // picture.
    QTest::newRow("jpeg of the sub stream") << 1 << QByteArray("jpeg") << 1 << QSize(352, 198);
}

void TestMediaFiles::snapshotsOpenInViewers()
{
    QFETCH(int, format);
    QFETCH(QByteArray, kind);
    QFETCH(int, stream);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    SetSnapshots(dir.path(), format);
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 1), Wnd(1), stream), 0);
    int width = 0;
    int height = 0;
    // The size is read before the snapshot, so the image check below compares against what the
    // window reported for this stream.
    QCOMPARE(Svc()->AvVideoGetPictureSize(Wnd(1), width, height), 0);
    QCOMPARE(QSize(width, height), size);
    simctl::AdvanceFrameClock(40);
    int code = -1;
    const QString path = Snapshot(Wnd(1), &code);
    QCOMPARE(code, 0);
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(dir.path()).absolutePath());
    // QImageReader detects the format from the file itself, so a file whose content does not match
    // the configured format fails the kind check.
    QImageReader reader(path);
    QCOMPARE(reader.format(), kind);
    const QImage image = reader.read();
    QCOMPARE(image.size(), size); // the picture is saved at the size the bar shows
    QCOMPARE(FilesIn(dir.path()).size(), 1); // no twin without a fisheye mode
}

void TestMediaFiles::fisheyeModeWritesATwin()
{
    QTemporaryDir dir;
    SetSnapshots(dir.path(), 1);
    QCOMPARE(Svc()->AvPlayLive(Chn("Fisheye Hall", 1), Wnd(1), 0), 0);
    QCOMPARE(Svc()->AvSetFishEyePtzFixMode(Wnd(1), FISHEYE_PTZ_180, FISHEYE_FIX_WALL), 0);
    simctl::AdvanceFrameClock(40);
    const QString path = Snapshot(Wnd(1));
    QVERIFY(!path.isEmpty());
    // The twin's name is the snapshot path with its extension replaced by "_fisheye.jpg":
    // ".../Cam_1.jpg" becomes ".../Cam_1_fisheye.jpg".
    const QString twin = path.left(path.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("_fisheye.jpg");
    QVERIFY(QFile::exists(twin));
    const QImage dewarped(twin);
    QVERIFY(!dewarped.isNull());
    // The twin must differ in size from the original picture, so it cannot be a plain copy.
    QVERIFY(dewarped.size() != QImage(path).size());
    // Back to the original picture: one file again.
    QCOMPARE(Svc()->AvSetFishEyePtzFixMode(Wnd(1), FISHEYE_PTZ_ORIGINAL, FISHEYE_FIX_WALL), 0);
    // Leaving the fisheye mode deletes nothing: the first picture and its twin stay, and the next
    // snapshot adds only one file, making three.
    QCOMPARE(FilesIn(dir.path()).size(), 2);
    QVERIFY(!Snapshot(Wnd(1)).isEmpty());
    QCOMPARE(FilesIn(dir.path()).size(), 3);
}

void TestMediaFiles::failedSnapshotLeavesNoFile()
{
    QTemporaryDir dir;
    SetSnapshots(dir.path(), 1);
    QCOMPARE(Svc()->AvPlayLive(Chn("Fisheye Hall", 1), Wnd(1), 0), 0);
    QCOMPARE(Svc()->AvSetFishEyePtzFixMode(Wnd(1), FISHEYE_PTZ_180, FISHEYE_FIX_CEILING), 0);
    simctl::AdvanceFrameClock(40);
    // The failure is armed while the fisheye mode is on, so a snapshot that would write two files
    // leaves neither the picture nor the twin, and the code is SVC_ERR_IO.
    simctl::FailNextMediaWrite();
    int code = 0;
    QVERIFY(Snapshot(Wnd(1), &code).isEmpty());
    QCOMPARE(code, SVC_ERR_IO);
    QVERIFY(FilesIn(dir.path()).isEmpty());
    std::map<CHN_ID, SNAP_LIST> snaps;
    // The search from time 0 to a minute past now must not list a snapshot whose file was never
    // kept.
    QCOMPARE(Svc()->AvSearchSnap({ Chn("Fisheye Hall", 1) }, 0, QDateTime::currentSecsSinceEpoch() + 60, snaps), 0);
    QVERIFY(snaps[Chn("Fisheye Hall", 1)].empty());
}

void TestMediaFiles::snapshotsAreFoundAgain()
{
    QTemporaryDir dir;
    SetSnapshots(dir.path(), 1);
    const CHN_ID a = Chn("NVR Lobby", 1);
    const CHN_ID b = Chn("NVR Lobby", 2);
    QCOMPARE(Svc()->AvPlayLive(a, Wnd(1), 1), 0);
    QCOMPARE(Svc()->AvPlayLive(b, Wnd(2), 1), 0);
    // Both windows play the sub stream, and one clock step gives each a frame to capture.
    simctl::AdvanceFrameClock(40);
    const long long before = QDateTime::currentSecsSinceEpoch();
    const QString first = Snapshot(Wnd(1));
    const QString second = Snapshot(Wnd(1));
    // Two snapshots of the same window taken back to back still get different paths, so neither
    // overwrites the other.
    QVERIFY(!first.isEmpty() && !second.isEmpty() && first != second);
    QVERIFY(!Snapshot(Wnd(2), nullptr, 1).isEmpty()); // a manual one goes to the preview's folder
    std::map<CHN_ID, SNAP_LIST> snaps;
    const CHN_ID none = Chn("NVR Lobby", 3);
    // Three channels are asked for and the result has three keys, one per channel, even for
    // channel 3, which never played.
    QCOMPARE(Svc()->AvSearchSnap({ a, b, none }, before - 5, before + 60, snaps), 0);
    QCOMPARE(snaps.size(), size_t(3));
    QCOMPARE(snaps[a].size(), size_t(2));
    QCOMPARE(snaps[a].front().ChnId(), a);
    // The earlier of channel a's two snapshots comes first in its list.
    QCOMPARE(QString::fromStdString(snaps[a].front().filePath), first);
    // Channel b's only snapshot was the manual one, and the search does not list it.
    QVERIFY(snaps[b].empty());
    QVERIFY(snaps[none].empty());
    QVERIFY(QFile::remove(first));
    // After the file is deleted, the same search lists only the second snapshot. The map entry is
    // refilled rather than added to.
    QCOMPARE(Svc()->AvSearchSnap({ a }, before - 5, before + 60, snaps), 0);
    QCOMPARE(snaps[a].size(), size_t(1));
    // A time window that starts a minute after the snapshots finds none.
    QCOMPARE(Svc()->AvSearchSnap({ a }, before + 60, before + 120, snaps), 0);
    QVERIFY(snaps[a].empty());
}

void TestMediaFiles::remarksAreJpegComments()
{
    QTemporaryDir dir;
    SetSnapshots(dir.path(), 1);
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 1), Wnd(1), 1), 0);
    simctl::AdvanceFrameClock(40);
    const QString path = Snapshot(Wnd(1));
    // The path is encoded back to the local 8-bit form that SetImageMarks takes.
    const std::string local = QFile::encodeName(path).toStdString();
    // The decoded picture is kept to show, at the end of this part, that writing remarks changes
    // only the comment and not the pixels.
    const QImage before(path);
    QCOMPARE(Svc()->SetImageMarks("Courier at the door", local), 0);
    QCOMPARE(simctl::JpegComment(local), std::string("Courier at the door"));
    QCOMPARE(Svc()->SetImageMarks("Second remark", local), 0); // replaces the first
    QCOMPARE(simctl::JpegComment(local), std::string("Second remark"));
    QCOMPARE(QImage(path), before); // the picture itself is untouched

    // Switching the same folder to BMP makes the next snapshot a BMP file, which cannot carry a
    // remark.
    SetSnapshots(dir.path(), 0);
    const std::string bmp = QFile::encodeName(Snapshot(Wnd(1))).toStdString();
    const QByteArray bmpBytes = svctest::ReadFile(QFile::decodeName(bmp.c_str()));
    QCOMPARE(Svc()->SetImageMarks("x", bmp), SVC_ERR_NOT_SUPPORTED);
    // The refused BMP is unchanged byte for byte.
    QCOMPARE(svctest::ReadFile(QFile::decodeName(bmp.c_str())), bmpBytes);
    // A missing file is reported as not found.
    QCOMPARE(Svc()->SetImageMarks("x", dir.filePath("gone.jpg").toStdString()), SVC_ERR_NOT_FOUND);
}

void TestMediaFiles::centralRecordingAddsRecordings()
{
    // Central recording needs a live play in the window. The search below asks for the center
    // source and the manual kind.
    const CHN_ID chn = Chn("NVR Lobby", 4);
    QCOMPARE(Svc()->AvPlayLive(chn, Wnd(1), 1), 0);
    const long long start = QDateTime::currentSecsSinceEpoch();
    VideoEvents events;
    QCOMPARE(Svc()->AvStartManualRec(Wnd(1)), 0);
    QCOMPARE(Status(Wnd(1)).centralRecording, 1);
    auto manual = [&] {
        std::list<CRecordBean> records;
        // The search ends five seconds after the moment it runs, so a recording still in progress,
        // whose end is now, falls inside it.
        Svc()->AvSearchRecord(chn, RECORD_SRC_CENTER, RECORD_TYPE_MANUAL, start - 5,
            QDateTime::currentSecsSinceEpoch() + 5, records);
        return records;
    };
    QCOMPARE(manual().size(), size_t(1)); // found while it runs, ending now
    QCOMPARE(Svc()->AvStopManualRec(Wnd(1)), 0);
    QCOMPARE(Status(Wnd(1)).centralRecording, 0);
    // Two events for the window, matching the one start and one stop.
    QCOMPARE(events.Trace(Wnd(1)), QStringList({ "62", "62" }));
    const std::list<CRecordBean> done = manual();
    QCOMPARE(done.size(), size_t(1));
    // Reported as a normal recording, found by its own kind.
    QCOMPARE(done.front().recordType, int(RECORD_TYPE_NORMAL));
    // beginTime may be up to one second before the start read here, which allows for rounding to
    // seconds.
    QVERIFY(done.front().beginTime >= start - 1);
    // Nothing plays in the other window: nothing to record.
    QCOMPARE(Svc()->AvStopManualRec(Wnd(1)), 0);
    QCOMPARE(Svc()->AvStartManualRec(Wnd(2)), SVC_ERR_NOT_FOUND);
}

void TestMediaFiles::recordingsAreLogged()
{
    QTemporaryDir dir;
    QVERIFY(UseRecordFolder(dir.path()));
    QCOMPARE(LoginAs("admin"), 0);
    // The count is taken after the login, so the login's own record is not among the five counted
    // below.
    const size_t before = simctl::LogRecordCount();
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 2), Wnd(1), 1), 0);
    QCOMPARE(Svc()->AvStartRecord(Wnd(1)), 0);
    simctl::AdvanceFrameClock(40);
    QCOMPARE(Svc()->AvStopRecord(Wnd(1)), 0);
    QCOMPARE(Svc()->AvStartManualRec(Wnd(1)), 0);
    QCOMPARE(Svc()->AvStopManualRec(Wnd(1)), 0);
    const std::vector<CLogBean> logs = simctl::LogRecords();
    // The loop starts one past before and so skips the first new record, the live view. Each of
    // the four recording records must name the channel, the logged-in user and the device.
    QCOMPARE(logs.size() - before, size_t(5)); // live view and the four recordings
    CChannelBean chn;
    QCOMPARE(Svc()->GetChnInfo(Chn("NVR Lobby", 2), chn), 0);
    QList<int> texts;
    for (size_t i = before + 1; i < logs.size(); ++i) {
        texts << logs[i].logTextId;
        QCOMPARE(logs[i].logParam1, chn.name);
        QCOMPARE(logs[i].logUser, std::string("admin"));
        QCOMPARE(logs[i].logDevName, std::string("NVR Lobby"));
    }
    // The text ids follow the order of the four calls: start and stop of the local recording, then
    // start and stop of the manual one.
    QCOMPARE(texts, QList<int>({ 53, 54, 55, 56 }));
    Svc()->SessionLogout();
}

void TestMediaFiles::failOnDemand_data()
{
    QTest::addColumn<QString>("op");
    // Each row is named after the operation it fails, and the same name is the key
    // simctl::FailNext arms.
    for (const char* op : { "AvStartRecord", "AvStopRecord", "AvStartManualRec", "AvStopManualRec", "AvSnapshot",
             "SetImageMarks", "AvFilePlay", "AvGetFileTime", "AvRecordStartDownload" })
        QTest::newRow(op) << op;
}

void TestMediaFiles::failOnDemand()
{
    QFETCH(QString, op);
    QTemporaryDir dir;
    SetSnapshots(dir.path(), 1);
    // The clip is recorded into the snapshot folder, so one listing covers every file a failed
    // call could add or remove.
    const QString clip = RecordClip(dir.path(), 5);
    QVERIFY(!clip.isEmpty());
    QCOMPARE(Svc()->AvPlayLive(Chn("NVR Lobby", 1), Wnd(1), 1), 0);
    // Window 1 plays live and window 2 plays the clip from its file, so each operation below finds
    // a window in the state it needs.
    QCOMPARE(Svc()->AvFilePlay(Wnd(2), QFile::encodeName(clip).constData()), 0);
    simctl::AdvanceFrameClock(40);
    // The listing is taken after setup and before the fault, for comparison with the listing after
    // the call.
    const QStringList files = FilesIn(dir.path());
    // Arms one failure of the named operation with SVC_ERR_SERVER_BUSY. result starts at -1, so a
    // row name with no branch below fails the comparison.
    simctl::FailNext(op.toStdString(), 1, SVC_ERR_SERVER_BUSY);
    std::string path;
    int seconds = 0;
    int result = -1;
    if (op == QLatin1String("AvStartRecord"))
        result = Svc()->AvStartRecord(Wnd(1));
    else if (op == QLatin1String("AvStopRecord"))
        result = Svc()->AvStopRecord(Wnd(1));
    else if (op == QLatin1String("AvStartManualRec"))
        result = Svc()->AvStartManualRec(Wnd(1));
    else if (op == QLatin1String("AvStopManualRec"))
        result = Svc()->AvStopManualRec(Wnd(1));
    else if (op == QLatin1String("AvSnapshot"))
        result = Svc()->AvSnapshot(Wnd(1), 0, path);
    else if (op == QLatin1String("SetImageMarks"))
        result = Svc()->SetImageMarks("x", QFile::encodeName(clip).toStdString());
    else if (op == QLatin1String("AvFilePlay"))
        result = Svc()->AvFilePlay(Wnd(3), QFile::encodeName(clip).constData());
    else if (op == QLatin1String("AvGetFileTime"))
        result = Svc()->AvGetFileTime(Wnd(2), &seconds);
    else if (op == QLatin1String("AvRecordStartDownload"))
        result = Svc()->AvRecordStartDownload(Chn("NVR Lobby", 1), RECORD_SRC_CENTER, RECORD_TYPE_ALL,
            QDateTime::currentSecsSinceEpoch() - 7200, QDateTime::currentSecsSinceEpoch() - 7000, 0);
    QCOMPARE(result, SVC_ERR_SERVER_BUSY);
    // Waiting for downloads first means no download still running can change the folder after it
    // is compared.
    QVERIFY(simctl::WaitDownloads());
    // path is filled only by the AvSnapshot branch and must stay empty.
    QVERIFY(path.empty());
    QCOMPARE(FilesIn(dir.path()), files);
    QCOMPARE(Status(Wnd(1)).localRecording, 0);
    QCOMPARE(Status(Wnd(1)).centralRecording, 0);
    // Window 3 is used only by the AvFilePlay branch and must be left idle.
    QCOMPARE(Status(Wnd(3)).playType, int(VIDEO_PLAY_IDLE));
}

ORVANE_TEST(TestMediaFiles);
#include "tst_media_files.moc"
