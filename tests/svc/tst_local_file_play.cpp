// Local video files played from the file itself: files of the usual kinds
// (MPEG-2 or H.264, in MPEG-TS or MP4) made by FFmpeg's own program, with
// their pictures, length, seeks and speeds; and a local recording made from
// recorded play, played again as a recording, showing the time it recorded.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ffprobe.h"
#include "frame_probe.h"
#include "test_registry.h"
#include "video_test_util.h"

using namespace videotest;

namespace {

// Four seconds at 25 frames a second, 640 x 360: dark (luma 40) for the first
// two seconds, bright (luma 200) for the last two. Empty when ffmpeg failed.
QString MakeFile(const QString& folder, const QString& name, const QStringList& codec)
{
    const QString path = QDir(folder).filePath(name);
    QStringList args { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
        QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("color=c=black:s=640x360:r=25:d=4"),
        QStringLiteral("-vf"), QStringLiteral("geq=lum='if(lt(T\\,2)\\,40\\,200)':cb=128:cr=128") };
    args << codec << path;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        qWarning() << ffmpeg.readAllStandardError();
        return QString();
    }
    return path;
}

long long PlayTime(N_HWND hwnd)
{
    N_TIME_T time = -1;
    return Svc()->AvGetPlayTime(hwnd, time) == 0 ? time : -1;
}

// Errors FFmpeg meets decoding the whole file; empty for a clean file.
QString DecodeErrors(const QString& path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-f"),
            QStringLiteral("null"), QStringLiteral("-") });
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return QStringLiteral("ffmpeg did not finish");
    return QString::fromLocal8Bit(ffmpeg.readAllStandardError()).trimmed();
}

} // namespace

class TestLocalFilePlay : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        svctest::FreshDemoSite();
        simctl::SetFrameClockDriven(true);
    }
    void cleanup()
    {
        Svc()->AvStopPlay(Wnd(1));
        Svc()->AvStopPlay(Wnd(2));
        simctl::SetFrameClockDriven(false);
    }

    void filesOfEveryKindPlay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("codec");
        const QStringList h264 { QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"),
            QStringLiteral("yuv420p"), QStringLiteral("-g"), QStringLiteral("25") };
        QTest::newRow("MPEG-2 in MPEG-TS") << "clip.ts"
                                           << QStringList { QStringLiteral("-c:v"), QStringLiteral("mpeg2video"),
                                                  QStringLiteral("-q:v"), QStringLiteral("3") };
        QTest::newRow("H.264 in MP4") << "clip.mp4" << h264;
        QTest::newRow("H.264 in MPEG-TS") << "clip.ts" << h264;
    }
    void filesOfEveryKindPlay()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, codec);
        QTemporaryDir dir;
        const QString path = MakeFile(dir.path(), name, codec);
        QVERIFY(!path.isEmpty());
        const N_HWND w = Wnd(1);
        QCOMPARE(Svc()->AvFilePlay(w, QFile::encodeName(path).constData()), 0);
        QCOMPARE(Status(w).playType, int(VIDEO_PLAY_LOCAL_FILE));
        int seconds = 0;
        QCOMPARE(Svc()->AvGetFileTime(w, &seconds), 0);
        QCOMPARE(seconds, 4);
        // The file's own picture: its size and the dark first half.
        simctl::AdvanceFrameClock(40);
        CVideoData data;
        QCOMPARE(Svc()->AvGetVideoData(w, data), 0);
        QCOMPARE(QSize(data.width, data.height), QSize(640, 360));
        QVERIFY2(qAbs(frameprobe::MeanLuma(w) - 40) < 12, qPrintable(QString::number(frameprobe::MeanLuma(w))));
        // A seek into the bright half and back.
        QCOMPARE(Svc()->AvSetPlayTime(w, 3), 0);
        simctl::AdvanceFrameClock(40);
        QVERIFY2(qAbs(frameprobe::MeanLuma(w) - 200) < 12, qPrintable(QString::number(frameprobe::MeanLuma(w))));
        QCOMPARE(Svc()->AvSetPlayTime(w, 1), 0);
        simctl::AdvanceFrameClock(40);
        QVERIFY(qAbs(frameprobe::MeanLuma(w) - 40) < 12);
        QCOMPARE(PlayTime(w), 1LL);
        // Twice the speed: one second of the clock is two of the file.
        QCOMPARE(Svc()->AvSpeedPlay(w, PLAYBACK_SPEED_2X), 0);
        for (int i = 0; i < 25; ++i)
            simctl::AdvanceFrameClock(40);
        QCOMPARE(PlayTime(w), 3LL);
        QVERIFY(qAbs(frameprobe::MeanLuma(w) - 200) < 12);
        // Held at the end.
        for (int i = 0; i < 50; ++i)
            simctl::AdvanceFrameClock(40);
        QCOMPARE(PlayTime(w), 4LL);
        QVERIFY(qAbs(frameprobe::MeanLuma(w) - 200) < 12);
    }

    // A file that is no video is refused and the window stays as it was.
    void noVideoIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.mp4"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(4096, 'x')) == 4096);
        file.close();
        QCOMPARE(Svc()->AvFilePlay(Wnd(1), QFile::encodeName(path).constData()), SVC_ERR_NOT_SUPPORTED);
        QCOMPARE(Status(Wnd(1)).playType, int(VIDEO_PLAY_IDLE));
    }

    // A local recording made while playing a past day is a real video that
    // FFmpeg reads without an error, and played again as a recording it shows
    // its own pictures with the time it recorded, seeks included.
    void localRecordingOfRecordedPlayShowsItsTime()
    {
        QTemporaryDir dir;
        QVERIFY(UseRecordFolder(dir.path()));
        const CHN_ID cam = Chn("NVR Lobby", 2);
        CVideoRecordParam p;
        p.chnId = cam;
        p.dayBegin = QDateTime(QDate::currentDate().addDays(-3), QTime(0, 0)).toSecsSinceEpoch();
        p.dayEnd = p.dayBegin + 86399;
        p.playTime = p.dayBegin + 3600 * 12;
        p.recordSrc = RECORD_SRC_CENTER;
        p.recordType = RECORD_TYPE_ALL;
        QCOMPARE(Svc()->AvRecordPlay(Wnd(1), p), 0);
        simctl::AdvanceFrameClock(40);
        const long long recorded = simctl::FrameShownTime(Wnd(1));
        QVERIFY(recorded >= p.playTime);
        const long long before = QDateTime::currentSecsSinceEpoch();
        QCOMPARE(Svc()->AvStartRecord(Wnd(1)), 0);
        for (int i = 0; i < 75; ++i) // three seconds
            simctl::AdvanceFrameClock(40);
        QCOMPARE(Svc()->AvStopRecord(Wnd(1)), 0);
        std::list<CRecordBean> found;
        QCOMPARE(Svc()->AvSearchRecord(cam, RECORD_SRC_LOCAL, RECORD_TYPE_ALL, before - 60,
                     QDateTime::currentSecsSinceEpoch() + 60, found),
            0);
        QCOMPARE(found.size(), size_t(1));
        const CRecordBean file = found.front();
        const QString path = QFile::decodeName(file.filePath.c_str());
        const ffprobe::Info info = ffprobe::Probe(path);
        QVERIFY(info.ok && info.hasVideo);
        QVERIFY2(qAbs(info.span - 3) <= 1, qPrintable(QString::number(info.span)));
        QCOMPARE(DecodeErrors(path), QString());

        // Played again as a recording (the playback page's local list).
        CVideoRecordParam again;
        again.chnId = cam;
        again.dayBegin = file.beginTime;
        again.dayEnd = file.endTime;
        again.playTime = file.beginTime;
        again.recordSrc = RECORD_SRC_LOCAL;
        again.recordType = RECORD_TYPE_ALL;
        again.records.push_back(file);
        QCOMPARE(Svc()->AvRecordPlay(Wnd(2), again), 0);
        QCOMPARE(Status(Wnd(2)).playType, int(VIDEO_PLAY_RECORD_BY_TIME));
        simctl::AdvanceFrameClock(40);
        QCOMPARE(simctl::FrameShownTime(Wnd(2)), recorded);
        CVideoData first;
        QCOMPARE(Svc()->AvGetVideoData(Wnd(2), first), 0);
        // Two seconds in, by a seek and by playing on.
        QCOMPARE(Svc()->AvSetPlayTime(Wnd(2), file.beginTime + 2), 0);
        simctl::AdvanceFrameClock(40);
        QCOMPARE(simctl::FrameShownTime(Wnd(2)), recorded + 2);
        QCOMPARE(PlayTime(Wnd(2)), file.beginTime + 2);
        CVideoData later;
        QCOMPARE(Svc()->AvGetVideoData(Wnd(2), later), 0);
        QVERIFY(later.yData != first.yData);
        QCOMPARE(Svc()->AvSetPlayTime(Wnd(2), file.beginTime), 0);
        for (int i = 0; i < 25; ++i)
            simctl::AdvanceFrameClock(40);
        QCOMPARE(simctl::FrameShownTime(Wnd(2)), recorded + 1);
        // Steps move through the file too.
        QCOMPARE(Svc()->AvStepForward(Wnd(2)), 0);
        simctl::WindowState state;
        QVERIFY(simctl::GetWindowState(Wnd(2), state));
        QVERIFY(state.paused);
        const long long at = state.positionMs;
        QCOMPARE(Svc()->AvStepBack(Wnd(2)), 0);
        QVERIFY(simctl::GetWindowState(Wnd(2), state));
        QCOMPARE(state.positionMs, at - 40);

        // A removed file cannot be played and says so.
        Svc()->AvStopPlay(Wnd(2));
        QVERIFY(QFile::remove(path));
        QCOMPARE(Svc()->AvRecordPlay(Wnd(2), again), SVC_ERR_NOT_FOUND);
        QCOMPARE(Status(Wnd(2)).playType, int(VIDEO_PLAY_IDLE));
    }
};

ORVANE_TEST(TestLocalFilePlay);
#include "tst_local_file_play.moc"
