// Video files the operator keeps, as any player sees them (FFmpeg's own
// programs): downloads and clips of recordings, local recordings of a pane.
// Each is 25 pictures a second at the main stream's size, as long as asked,
// H.264 (the MP4 files at least), decodes without an error and shows the
// recorded time's picture.
#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

#include "ffprobe.h"
#include "sim_frames.h"
#include "test_registry.h"
#include "video_test_util.h"

using namespace videotest;

namespace {

constexpr int kMainWidth = 960;
constexpr int kMainHeight = 540;

long long ExportDay()
{
    return QDateTime(QDate::currentDate().addDays(-5), QTime(0, 0)).toSecsSinceEpoch();
}

CRecordBean Recorded(long long begin, long long end)
{
    CRecordBean r;
    r.beginTime = begin;
    r.endTime = end;
    return r;
}

// The mean difference of two luma planes of one size; 255 for planes that differ in size.
double LumaDistance(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size() || a.isEmpty())
        return 255;
    long long sum = 0;
    for (int i = 0; i < a.size(); ++i)
        sum += std::abs(static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i]));
    return static_cast<double>(sum) / a.size();
}

// The picture a download of the channel shows for a recorded moment.
QByteArray RecordedLuma(CHN_ID chn, const char* name, long long time, int frame)
{
    sim::FrameRecipe recipe;
    recipe.chnId = chn;
    recipe.stream = STREAM_TYPE_MAIN;
    recipe.name = name;
    recipe.shownTime = time;
    recipe.patternMs = time * 1000 + frame * 40;
    recipe.clockText = QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    sim::VideoFrame picture;
    sim::FrameSource::Render(recipe, picture);
    return picture.y;
}

QString DownloadedFile(unsigned int& taskId)
{
    const std::vector<CDownloadTaskBean> tasks = simctl::DownloadTasks();
    if (tasks.empty())
        return QString();
    const CDownloadTaskBean& t = tasks.back();
    taskId = t.taskId;
    return t.state == DOWNLOAD_STATE_FINISHED
        ? QString::fromLocal8Bit(t.downloadFolder.c_str()) + QString::fromLocal8Bit(t.fileName.c_str())
        : QString();
}

} // namespace

class TestExports : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        svctest::FreshDemoSite();
        QVERIFY(m_dir.isValid());
        m_chn = Chn("NVR Lobby", 1);
        // Ten recorded seconds, a gap, five more.
        QVERIFY(simctl::SetDayRecords(m_chn, RECORD_SRC_DEVICE, ExportDay(),
                    { Recorded(ExportDay() + 36000, ExportDay() + 36010),
                        Recorded(ExportDay() + 36020, ExportDay() + 36025) })
            == 0);
        simctl::SetDownloadPace(0);
    }
    void cleanup()
    {
        simctl::ClearFaults();
        simctl::ClearDayRecords();
        simctl::ResetSite();
        simctl::SetFrameClockDriven(false);
        for (const QString& f : QDir(m_dir.path()).entryList(QDir::Files))
            QFile::remove(m_dir.filePath(f));
    }

    // A download (or a clip: the same task) of a span, in either container.
    void downloadsArePlayableVideo_data()
    {
        QTest::addColumn<bool>("mp4");
        QTest::addColumn<int>("from"); // seconds into the day
        QTest::addColumn<int>("to");
        QTest::addColumn<double>("seconds"); // how long the file plays
        QTest::addColumn<int>("pictures");
        QTest::newRow("ts, a span of one recording") << false << 36002 << 36008 << 6.0 << 150;
        QTest::newRow("mp4, a span of one recording") << true << 36002 << 36008 << 6.0 << 150;
        // A gap in the recordings stays a gap on the file's time line.
        QTest::newRow("mp4, over a gap") << true << 36008 << 36022 << 14.0 << 100;
    }
    void downloadsArePlayableVideo()
    {
        QFETCH(bool, mp4);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(double, seconds);
        QFETCH(int, pictures);
        QVERIFY(UseRecordFolder(m_dir.path(), mp4));
        QCOMPARE(Svc()->AvRecordStartDownload(m_chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, ExportDay() + from,
                     ExportDay() + to, DOWNLOAD_SPEED_TOP),
            0);
        QVERIFY(simctl::WaitDownloads());
        unsigned int id = 0;
        const QString file = DownloadedFile(id);
        QVERIFY2(!file.isEmpty(), "the download did not finish");
        QCOMPARE(QFileInfo(file).suffix(), mp4 ? QStringLiteral("mp4") : QStringLiteral("ts"));

        const ffprobe::Info info = ffprobe::Probe(file);
        QVERIFY(info.ok && info.hasVideo);
        QCOMPARE(info.videoCodec, QStringLiteral("h264"));
        QCOMPARE(QSize(info.width, info.height), QSize(kMainWidth, kMainHeight));
        QCOMPARE(info.frameRate, 25.0);
        QCOMPARE(info.pictures, pictures);
        // From the first picture to the end of the last one.
        QVERIFY2(qAbs(info.span + 0.04 - seconds) < 1.0, qPrintable(QString::number(info.span)));
        QCOMPARE(ffprobe::DecodeErrors(file), QString());

        // The pictures are the recorded ones: the first shows the asked
        // moment, the one a second in the second after it (each far closer
        // to its own moment's picture than to the next second's).
        const QByteArray first = ffprobe::LumaAt(file, 0, kMainWidth, kMainHeight);
        QVERIFY(!first.isEmpty());
        for (const int second : { 0, 1 }) {
            const QByteArray shown = second == 0 ? first : ffprobe::LumaAt(file, second, kMainWidth, kMainHeight);
            const long long time = ExportDay() + from + second;
            const double same = LumaDistance(shown, RecordedLuma(m_chn, "Lobby Cam 01", time, 0));
            const double other = LumaDistance(shown, RecordedLuma(m_chn, "Lobby Cam 01", time + 1, 0));
            QVERIFY2(same < 12 && other > 3 * same, qPrintable(QStringLiteral("%1 / %2").arg(same).arg(other)));
        }
        // And the picture moves within a second.
        const QByteArray half = ffprobe::LumaAt(file, 0.48, kMainWidth, kMainHeight);
        QVERIFY(LumaDistance(first, half) > 4);
    }

    // A local recording of a pane, live or recorded, in either container.
    void localRecordingsArePlayableVideo_data()
    {
        QTest::addColumn<bool>("mp4");
        QTest::addColumn<int>("stream");
        QTest::newRow("ts of the main stream") << false << int(STREAM_TYPE_MAIN);
        QTest::newRow("mp4 of the sub stream") << true << int(STREAM_TYPE_SUB);
    }
    void localRecordingsArePlayableVideo()
    {
        QFETCH(bool, mp4);
        QFETCH(int, stream);
        QVERIFY(UseRecordFolder(m_dir.path(), mp4));
        simctl::SetFrameClockDriven(true);
        QCOMPARE(Svc()->AvPlayLive(m_chn, Wnd(1), stream), 0);
        simctl::AdvanceFrameClock(40);
        QCOMPARE(Svc()->AvStartRecord(Wnd(1)), 0);
        // Three seconds of pictures, one of them late by three frame times:
        // the file keeps its rate.
        for (int i = 1; i < 75; ++i)
            simctl::AdvanceFrameClock(i == 30 ? 160 : 40);
        QCOMPARE(Svc()->AvStopRecord(Wnd(1)), 0);
        const QStringList files = QDir(m_dir.path()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString file = m_dir.filePath(files.front());
        const ffprobe::Info info = ffprobe::Probe(file);
        QVERIFY(info.ok && info.hasVideo);
        QCOMPARE(info.videoCodec, QStringLiteral("h264"));
        // The sub stream is kept at the main stream's size.
        QCOMPARE(QSize(info.width, info.height), QSize(kMainWidth, kMainHeight));
        QCOMPARE(info.frameRate, 25.0);
        QCOMPARE(info.pictures, 78);
        QVERIFY2(qAbs(info.span + 0.04 - 3.12) < 0.05, qPrintable(QString::number(info.span)));
        QCOMPARE(ffprobe::DecodeErrors(file), QString());
    }

    // The disk refusing a picture half-way leaves no file at all, nor a part file.
    void failedDownloadLeavesNothing()
    {
        QVERIFY(UseRecordFolder(m_dir.path(), true));
        simctl::FailDownloadAt(50, SVC_ERR_DISK_FULL);
        QCOMPARE(Svc()->AvRecordStartDownload(m_chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, ExportDay() + 36000,
                     ExportDay() + 36010, DOWNLOAD_SPEED_TOP),
            0);
        QVERIFY(simctl::WaitDownloads());
        unsigned int id = 0;
        QVERIFY(DownloadedFile(id).isEmpty());
        QVERIFY(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
    }

private:
    QTemporaryDir m_dir;
    CHN_ID m_chn = -1;
};

ORVANE_TEST(TestExports);
#include "tst_exports.moc"
