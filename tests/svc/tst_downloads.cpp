// Recording downloads of the stand-in: tasks and their events, the files they
// write, stops, restarts, failures and refusals.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <mutex>

#include "ffprobe.h"
#include "service_manager.h"
#include "sim_control.h"
#include "sim_core.h"
#include "svc_test_util.h"
#include "test_registry.h"
#include "video_test_util.h"

using namespace videotest;

namespace {

// Copies of the download tasks reported in the task group, in order.
class TaskEvents : public IObserver<CEventBean> {
public:
    // Attaching in the constructor and detaching in the destructor tie the subscription to the
    // object's scope, so a test sees only events raised while its local TaskEvents lives, and
    // detaching happens before m_tasks is destroyed.
    TaskEvents() { Svc()->AttachServiceEvent(this, EVENT_GROUP_TASK); }
    ~TaskEvents() override { Svc()->DetachServiceEvent(this, EVENT_GROUP_TASK); }
    void OnServiceEvent(CEventBean* event) override
    {
        // Only download-task progress events with a non-null payload are kept; lParam[0] holds a
        // pointer to the task bean, which is copied at once so later queries never depend on that
        // pointer.
        if (event->type != EVENT_TASK_PROGRESS || event->nParam[0] != TASK_PAYLOAD_DOWNLOAD || !event->lParam[0])
            return;
        // Events arrive on the dispatch thread while the test thread reads through Of, so both
        // paths take m_mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.push_back(*reinterpret_cast<const CDownloadTaskBean*>(event->lParam[0]));
    }
    // Returns a copy of one task's events in arrival order; copying under the lock lets callers
    // loop over the result without holding it.
    std::vector<CDownloadTaskBean> Of(unsigned int id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<CDownloadTaskBean> out;
        for (const CDownloadTaskBean& t : m_tasks) {
            if (t.taskId == id)
                out.push_back(t);
        }
        return out;
    }
    // The states of a task's events, repeats folded.
    QList<int> States(unsigned int id)
    {
        QList<int> states;
        for (const CDownloadTaskBean& t : Of(id)) {
            // Only consecutive repeats fold: states WAITING, DOWNLOADING, DOWNLOADING, FINISHED
            // give [WAITING, DOWNLOADING, FINISHED], while a state seen again after a different
            // one is listed twice.
            if (states.isEmpty() || states.last() != t.state)
                states << t.state;
        }
        return states;
    }
    int LastState(unsigned int id)
    {
        const auto all = Of(id);
        // -1 stands for a task with no recorded event yet; otherwise the state of the newest
        // event.
        return all.empty() ? -1 : all.back().state;
    }

private:
    std::mutex m_mutex;
    // Every kept event in arrival order, with several entries per task as its progress changes.
    std::vector<CDownloadTaskBean> m_tasks;
};

long long DayStart(int daysAgo)
{
    // Local midnight of the day daysAgo days before today, in seconds since the epoch; building it
    // from QDate follows local time, so m_day is the start of the calendar day four days back.
    return QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(0, 0)).toSecsSinceEpoch();
}

CRecordBean Span(long long begin, long long end)
{
    // Only the begin and end times are set; every other field keeps its default.
    CRecordBean r;
    r.beginTime = begin;
    r.endTime = end;
    return r;
}

// Gives the channel exactly these recordings on the day of `day` (the day
// before holds none).
bool SetRecords(CHN_ID chn, long long day, const std::list<CRecordBean>& records)
{
    // Both calls must return 0; && stops at the first failure, so the day before is only emptied
    // when the day itself was set.
    return simctl::SetDayRecords(chn, RECORD_SRC_DEVICE, day, records) == 0
        && simctl::SetDayRecords(chn, RECORD_SRC_DEVICE, day - 86400, {}) == 0;
}

// The id of the task the last successful request created.
unsigned int LastTaskId()
{
    // Relies on the newest task being last in DownloadTasks; 0 when there is none, which the tests
    // reject with id > 0.
    const std::vector<CDownloadTaskBean> tasks = simctl::DownloadTasks();
    return tasks.empty() ? 0 : tasks.back().taskId;
}

CDownloadTaskBean Task(unsigned int id)
{
    // Linear search; an unknown id yields a default-constructed bean, so callers see its default
    // state and progress instead of an error.
    for (const CDownloadTaskBean& t : simctl::DownloadTasks()) {
        if (t.taskId == id)
            return t;
    }
    return CDownloadTaskBean();
}

QStringList FilesIn(const QString& folder)
{
    // Names only, sorted, so comparing with a QStringList is order-stable; directories are
    // skipped, and hidden files are not listed because QDir::Hidden is not set.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QString PathOf(const CDownloadTaskBean& task)
{
    // Nothing is inserted between folder and name, so the tests depend on downloadFolder ending
    // with a separator.
    return QString::fromLocal8Bit(task.downloadFolder.c_str()) + QString::fromLocal8Bit(task.fileName.c_str());
}

} // namespace

class TestDownloads : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Every test starts from a fresh demo site, the record folder set to the temporary
        // directory, and two stretches four days back: 11 seconds from 01:00:00 and 5 seconds from
        // 02:00:00 local time.
        svctest::FreshDemoSite();
        QVERIFY(m_dir.isValid());
        QVERIFY(UseRecordFolder(m_dir.path()));
        m_chn = Chn("NVR Lobby", 1);
        m_day = DayStart(4);
        // Short stretches: every recorded second is encoded, 25 pictures of it.
        QVERIFY(SetRecords(m_chn, m_day,
            { Span(m_day + 3600, m_day + 3600 + 11), Span(m_day + 7200, m_day + 7200 + 5) }));
    }
    void cleanup()
    {
        // m_dir lives as long as the test object, so its files must be removed here or they would
        // show up in the next test's FilesIn checks.
        simctl::ClearFaults();
        simctl::ResetSite();
        simctl::ClearDayRecords();
        for (const QString& f : FilesIn(m_dir.path()))
            QFile::remove(m_dir.filePath(f));
    }

    // Waiting, downloading with rising progress, finished: an MPEG-TS file
    // holding the recorded stretches on their own times at 25 pictures a
    // second, named after the channel and the span, without its extension
    // until complete.
    void aTaskRunsToItsFile()
    {
        TaskEvents events;
        // A nonzero pace keeps the task running long enough to see it mid-transfer; pace 0 further
        // down lets it finish.
        simctl::SetDownloadPace(1);
        // The span covers the whole day from 00:00:00 to 23:59:59, so both recorded stretches fall
        // inside it.
        QCOMPARE(Svc()->AvRecordStartDownload(m_chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, m_day, m_day + 86399,
                     DOWNLOAD_SPEED_NORMAL),
            0);
        const unsigned int id = LastTaskId();
        QVERIFY(id > 0);
        // QTRY_COMPARE polls while spinning the event loop, since the events come from another
        // thread.
        QTRY_COMPARE(events.LastState(id), int(DOWNLOAD_STATE_DOWNLOADING));
        const CDownloadTaskBean running = Task(id);
        const QString complete = PathOf(running);
        QVERIFY(complete.endsWith(QLatin1String(".ts")));
        QVERIFY(QFileInfo(complete).fileName().startsWith(QStringLiteral("Lobby Cam 01_")));
        // While running, the data sits under the final path less its last three characters, ".ts",
        // and the final name appears only on completion.
        QTRY_VERIFY(QFileInfo::exists(complete.left(complete.size() - 3)));
        QVERIFY(!QFileInfo::exists(complete));

        simctl::SetDownloadPace(0);
        // Downloads are awaited before event delivery so the last progress event has reached the
        // observer before States and Of read it.
        QVERIFY(simctl::WaitDownloads());
        QVERIFY(simctl::WaitEventsDelivered());
        QCOMPARE(events.States(id),
            (QList<int> { DOWNLOAD_STATE_WAITING, DOWNLOAD_STATE_DOWNLOADING, DOWNLOAD_STATE_FINISHED }));
        int last = -1;
        // Progress must never drop from one event to the next and must end at exactly 100.
        for (const CDownloadTaskBean& t : events.Of(id)) {
            QVERIFY(t.progress >= last);
            last = t.progress;
        }
        QCOMPARE(last, 100);
        // The finished file is the only one left: no partial file and no extra output.
        QCOMPARE(FilesIn(m_dir.path()), QStringList { QFileInfo(complete).fileName() });
        const ffprobe::Info info = ffprobe::Probe(complete);
        QVERIFY(info.ok);
        QCOMPARE(info.format, QStringLiteral("mpegts"));
        QVERIFY(info.hasVideo);
        // From the first recorded second to the end of the last one, less a
        // picture: 3600 + 12 - 12 + 6 seconds, 25 pictures a second.
        QVERIFY2(qAbs(info.span + 0.04 - 3605.0) < 0.01, qPrintable(QString::number(info.span)));
        // 11 + 5 recorded seconds at 25 pictures each give 400 pictures; the gap adds none.
        QCOMPARE(info.pictures, (11 + 5) * 25);
        // The first picture shows at once, not a picture's gap later.
        QCOMPARE(info.start, 0.0);
        const CDownloadTaskBean done = Task(id);
        QCOMPARE(done.state, int(DOWNLOAD_STATE_FINISHED));
        QCOMPARE(done.totalSeconds, 18);
        QCOMPARE(done.downloadedSeconds, 18);
        // The reported byte count must equal the size of the file on disk.
        QCOMPARE(done.downloadedBytes, QFileInfo(complete).size());
    }

    // Refusals create no task and no file.
    void refusals_data()
    {
        // Each row changes one input from a valid request; length is added to the begin time, so 0
        // makes begin equal end and -60 puts the end a minute before the begin.
        QTest::addColumn<int>("channel"); // 0 the camera, 1 no id, 2 unknown camera
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("speed");
        // Folder 2 creates the regular file "plain" and points the folder at "plain/below", a path
        // whose parent is not a directory.
        QTest::addColumn<int>("folder"); // 0 usable, 1 missing, 2 below a regular file
        // Every row but "no room" passes -1; that row sets 4096 bytes of free space and expects
        // SVC_ERR_DISK_FULL.
        QTest::addColumn<long long>("room");
        QTest::addColumn<int>("code");
        QTest::newRow("no channel") << 1 << 3600 << 0 << 0 << -1LL << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("unknown channel") << 2 << 3600 << 0 << 0 << -1LL << int(SVC_ERR_CAMERA_NOT_FOUND);
        QTest::newRow("start equals end") << 0 << 0 << 0 << 0 << -1LL << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("end before start") << 0 << -60 << 0 << 0 << -1LL << int(SVC_ERR_INVALID_ARG);
        // Speed 3 is the value this row expects to be refused.
        QTest::newRow("unknown speed") << 0 << 3600 << 3 << 0 << -1LL << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("folder missing") << 0 << 3600 << 0 << 1 << -1LL << int(SVC_ERR_FILE_STATUS);
        QTest::newRow("folder unwritable") << 0 << 3600 << 0 << 2 << -1LL << int(SVC_ERR_FILE_STATUS);
        QTest::newRow("no room") << 0 << 3600 << 0 << 0 << 4096LL << int(SVC_ERR_DISK_FULL);
    }
    void refusals()
    {
        QFETCH(int, channel);
        QFETCH(int, length);
        QFETCH(int, speed);
        QFETCH(int, folder);
        QFETCH(long long, room);
        QFETCH(int, code);
        TaskEvents events;
        if (folder == 1)
            QVERIFY(UseRecordFolder(m_dir.filePath(QStringLiteral("gone"))));
        if (folder == 2) {
            QFile plain(m_dir.filePath(QStringLiteral("plain")));
            QVERIFY(plain.open(QIODevice::WriteOnly));
            plain.close();
            QVERIFY(UseRecordFolder(m_dir.filePath(QStringLiteral("plain/below"))));
        }
        simctl::SetDownloadFreeSpace(room);
        // Channel 0 uses the lobby camera, 1 passes id 0, and 2 builds an id for device 987654,
        // which the demo site does not hold.
        const CHN_ID chn = channel == 0 ? m_chn : channel == 1 ? 0 : CChannelBean::MakeId(987654, 1);
        QCOMPARE(Svc()->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, m_day + 3600,
                     m_day + 3600 + length, speed),
            code);
        // A refused request must leave the task list empty.
        QVERIFY(simctl::DownloadTasks().empty());
        QVERIFY(simctl::WaitEventsDelivered());
        QVERIFY(events.Of(1).empty());
        // With folder 2 the file "plain" sits in m_dir itself, so one file is allowed there and
        // none in every other row.
        QVERIFY(FilesIn(m_dir.path()).size() <= (folder == 2 ? 1 : 0));
    }

    // A span without recordings ends without a file.
    void noRecording()
    {
        TaskEvents events;
        simctl::SetDownloadPace(0);
        // 02:30:00 to 02:40:00 lies after both stretches; the request is still accepted, and the
        // missing recordings show only in the task's final state.
        QCOMPARE(Svc()->AvRecordStartDownload(m_chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, m_day + 9000,
                     m_day + 9600, DOWNLOAD_SPEED_HIGH),
            0);
        const unsigned int id = LastTaskId();
        QVERIFY(simctl::WaitDownloads());
        QVERIFY(simctl::WaitEventsDelivered());
        QCOMPARE(events.States(id),
            (QList<int> { DOWNLOAD_STATE_WAITING, DOWNLOAD_STATE_DOWNLOADING, DOWNLOAD_STATE_NO_RECORDING }));
        QVERIFY(FilesIn(m_dir.path()).isEmpty());
    }

    // Four transfer at once; the others wait their turn.
    void boundedTransfers()
    {
        simctl::SetDownloadPace(1);
        QList<unsigned int> ids;
        for (int i = 0; i < 6; ++i) {
            // Begins differ by i seconds, so the six tasks cover different spans.
            QCOMPARE(Svc()->AvRecordStartDownload(m_chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, m_day + 3600 + i,
                         m_day + 4000, DOWNLOAD_SPEED_NORMAL),
                0);
            ids << LastTaskId();
        }
        auto count = [](int state) {
            int n = 0;
            for (const CDownloadTaskBean& t : simctl::DownloadTasks())
                n += t.state == state ? 1 : 0;
            return n;
        };
        // Four tasks downloading while two wait shows the limit of four transfers at once.
        QTRY_COMPARE(count(DOWNLOAD_STATE_DOWNLOADING), 4);
        QCOMPARE(count(DOWNLOAD_STATE_WAITING), 2);
        // Each of them under a name of its own.
        QSet<QString> names;
        for (const CDownloadTaskBean& t : simctl::DownloadTasks())
            names << PathOf(t);
        // Six distinct paths: no two tasks write to the same file.
        QCOMPARE(names.size(), 6);
        for (unsigned int id : ids)
            QCOMPARE(Svc()->BatchTaskStop(id), 0);
        QVERIFY(simctl::WaitDownloads());
        QCOMPARE(count(DOWNLOAD_STATE_STOPPED), 6);
    }

    // A stop closes the file valid and names it for the span it holds; a
    // waiting task stops without a file.
    void stopKeepsWhatWasWritten()
    {
        TaskEvents events;
        simctl::SetDownloadPace(2);
        QCOMPARE(Svc()->AvRecordStartDownload(m_chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, m_day, m_day + 86399,
                     DOWNLOAD_SPEED_NORMAL),
            0);
        const unsigned int id = LastTaskId();
        // Waiting for some progress makes sure data was written before the stop arrives.
        QTRY_VERIFY(Task(id).progress >= 5);
        QCOMPARE(Svc()->BatchTaskStop(id), 0);
        QVERIFY(simctl::WaitDownloads());
        QVERIFY(simctl::WaitEventsDelivered());
        QCOMPARE(events.LastState(id), int(DOWNLOAD_STATE_STOPPED));
        const CDownloadTaskBean stopped = Task(id);
        QCOMPARE(stopped.errorCode, 0);
        // Stopped mid-way, so progress lies strictly between 0 and 100 and no error code is set.
        QVERIFY(stopped.progress > 0 && stopped.progress < 100);
        const QStringList files = FilesIn(m_dir.path());
        QCOMPARE(files, QStringList { QString::fromLocal8Bit(stopped.fileName.c_str()) });
        // "<name>_<begin>_<last second written>.ts", the last one within the first stretch.
        const QString endText = files.front().section(QLatin1Char('_'), -1).section(QLatin1Char('.'), 0, 0);
        const long long heldEnd = QDateTime::fromString(endText, QStringLiteral("yyyyMMddhhmmss")).toSecsSinceEpoch();
        // The last second written lies between the first stretch's start and the second stretch's
        // end.
        QVERIFY(heldEnd >= m_day + 3600 && heldEnd < m_day + 7200 + 5);
        const ffprobe::Info info = ffprobe::Probe(PathOf(stopped));
        QVERIFY(info.ok && info.hasVideo);
        QCOMPARE(info.format, QStringLiteral("mpegts"));
        // The probed duration must match the span named in the file within 2 seconds.
        QVERIFY(qAbs(info.span - double(heldEnd - (m_day + 3600))) < 2.0);
        QCOMPARE(Svc()->BatchTaskStop(id), 0); // no longer running: nothing to do
        // An id no task holds is reported as not found, unlike a stop of a finished task, which
        // returns 0.
        QCOMPARE(Svc()->BatchTaskStop(id + 100), int(SVC_ERR_NOT_FOUND));
    }

    // A write error leaves no file at all and stops the task with its code.
    void writeErrorLeavesNothing()
    {
        TaskEvents events;
        simctl::SetDownloadPace(0);
        // The failure is armed before the request so it hits this task once the transfer runs.
        simctl::FailDownloadAt(50, SVC_ERR_DISK_FULL);
        QCOMPARE(Svc()->AvRecordStartDownload(m_chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, m_day, m_day + 86399,
                     DOWNLOAD_SPEED_TOP),
            0);
        const unsigned int id = LastTaskId();
        QVERIFY(simctl::WaitDownloads());
        QVERIFY(simctl::WaitEventsDelivered());
        QCOMPARE(events.LastState(id), int(DOWNLOAD_STATE_STOPPED));
        QCOMPARE(Task(id).errorCode, int(SVC_ERR_DISK_FULL));
        // Even data already written is removed: the folder holds no file at all.
        QVERIFY(FilesIn(m_dir.path()).isEmpty());
    }

    // A restart runs the whole span again under a name no file holds; a
    // running task cannot restart.
    void restartWritesAgain()
    {
        simctl::SetDownloadPace(0);
        QCOMPARE(Svc()->AvRecordStartDownload(m_chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, m_day + 3600,
                     m_day + 3700, DOWNLOAD_SPEED_HIGH),
            0);
        const unsigned int id = LastTaskId();
        QVERIFY(simctl::WaitDownloads());
        const QString first = PathOf(Task(id));
        QVERIFY(QFileInfo::exists(first));

        TaskEvents events;
        simctl::SetDownloadPace(1);
        CDownloadTaskBean request = Task(id);
        // GetRecordFileChnName reduces the stored name to its channel stem, as the
        // recordFileChannelName rows show, and the restart request passes that stem.
        request.fileName = CCommonUtil::GetRecordFileChnName(request.fileName);
        QCOMPARE(Svc()->AvRecordReDownload(request), 0);
        // Pace 1 keeps the restarted task running, so a second restart of the same id is refused
        // with SVC_ERR_BUSY.
        QCOMPARE(Svc()->AvRecordReDownload(request), int(SVC_ERR_BUSY));
        QTRY_COMPARE(Task(id).state, int(DOWNLOAD_STATE_DOWNLOADING));
        simctl::SetDownloadPace(0);
        QVERIFY(simctl::WaitDownloads());
        QVERIFY(simctl::WaitEventsDelivered());
        QCOMPARE(events.States(id),
            (QList<int> { DOWNLOAD_STATE_WAITING, DOWNLOAD_STATE_DOWNLOADING, DOWNLOAD_STATE_FINISHED }));
        // The rerun starts over: its first event reports progress 0.
        QCOMPARE(events.Of(id).front().progress, 0);
        const QString second = PathOf(Task(id));
        // The rerun writes a new file and the first one is kept beside it.
        QVERIFY(second != first);
        QVERIFY(QFileInfo::exists(first));
        QVERIFY(QFileInfo::exists(second));
        CDownloadTaskBean unknown;
        unknown.taskId = id + 100;
        // A bean with an id no task holds is reported as not found.
        QCOMPARE(Svc()->AvRecordReDownload(unknown), int(SVC_ERR_NOT_FOUND));
    }

    // A cleared task is forgotten; its files stay.
    void clearForgets()
    {
        simctl::SetDownloadPace(0);
        QCOMPARE(Svc()->AvRecordStartDownload(m_chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, m_day + 3600,
                     m_day + 3700, DOWNLOAD_SPEED_HIGH),
            0);
        const unsigned int done = LastTaskId();
        QVERIFY(simctl::WaitDownloads());
        simctl::SetDownloadPace(1);
        QCOMPARE(Svc()->AvRecordStartDownload(m_chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, m_day + 3600,
                     m_day + 4100, DOWNLOAD_SPEED_NORMAL),
            0);
        const unsigned int running = LastTaskId();
        QTRY_VERIFY(Task(running).progress > 0);
        QCOMPARE(Task(running).state, int(DOWNLOAD_STATE_DOWNLOADING));
        // Attached only after both tasks exist, so only events raised after the clears are
        // recorded.
        TaskEvents events;
        QCOMPARE(Svc()->AvRecordDownloadTaskClear(done), 0);
        QCOMPARE(Svc()->AvRecordDownloadTaskClear(running), 0);
        QVERIFY(simctl::WaitDownloads());
        QVERIFY(simctl::WaitEventsDelivered());
        QVERIFY(simctl::DownloadTasks().empty());
        // No event for the running task may arrive once it has been cleared.
        QVERIFY(events.Of(running).empty());
        QCOMPARE(FilesIn(m_dir.path()).size(), 2);
        for (const QString& f : FilesIn(m_dir.path()))
            QVERIFY2(f.endsWith(QLatin1String(".ts")), qPrintable(f));
        // A second clear of the same id finds nothing.
        QCOMPARE(Svc()->AvRecordDownloadTaskClear(done), int(SVC_ERR_NOT_FOUND));
    }

    // Names come from the channel's name, made safe, and never take another
    // file's place.
    void fileNames_data()
    {
        QTest::addColumn<QString>("channelName");
        QTest::addColumn<QString>("stem");
        QTest::newRow("plain") << "Gate 1" << "Gate 1";
        // Each of '/', '.', ':' and '*' becomes '_' one for one: a / . . / b : c * gives
        // a____b_c_.
        QTest::newRow("separators and dots") << "a/../b:c*" << "a____b_c_";
        // A name starting with '.' gets "video" in front, so the file name does not start with a
        // dot.
        QTest::newRow("hidden") << ".cam" << "video.cam";
        // Non-ASCII characters are kept unchanged.
        QTest::newRow("not ascii") << QStringLiteral("大门 摄像机") << QStringLiteral("大门 摄像机");
    }
    void fileNames()
    {
        QFETCH(QString, channelName);
        QFETCH(QString, stem);
        QCOMPARE(simctl::RenameChannel(m_chn, channelName.toStdString()), 0);
        // Begin and end are formatted in local time as yyyyMMddhhmmss and joined by '_', so
        // expected is "<stem>_<begin>_<end>".
        const QString span = QDateTime::fromSecsSinceEpoch(m_day + 3600).toString(QStringLiteral("yyyyMMddhhmmss"))
            + QLatin1Char('_') + QDateTime::fromSecsSinceEpoch(m_day + 3700).toString(QStringLiteral("yyyyMMddhhmmss"));
        const QString expected = stem + QLatin1Char('_') + span;
        // Someone's file has the name already.
        QFile other(m_dir.filePath(expected + QStringLiteral(".ts")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("mine");
        other.close();
        simctl::SetDownloadPace(0);
        QCOMPARE(Svc()->AvRecordStartDownload(m_chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, m_day + 3600,
                     m_day + 3700, DOWNLOAD_SPEED_HIGH),
            0);
        QVERIFY(simctl::WaitDownloads());
        const CDownloadTaskBean task = Task(LastTaskId());
        QCOMPARE(task.state, int(DOWNLOAD_STATE_FINISHED));
        QCOMPARE(QString::fromLocal8Bit(task.fileName.c_str()), expected + QStringLiteral("(1).ts"));
        // The file lands in the record folder itself, whatever separators or dots the channel name
        // held.
        QCOMPARE(QFileInfo(PathOf(task)).absolutePath(), QDir(m_dir.path()).absolutePath());
        QVERIFY(QFileInfo::exists(PathOf(task)));
        QVERIFY(other.open(QIODevice::ReadOnly));
        // The existing file's content is untouched: the download never wrote to it.
        QCOMPARE(other.readAll(), QByteArray("mine"));
        // Stripping the span and the "(1)" number from the task's file name gives back the stem.
        QCOMPARE(QString::fromLocal8Bit(CCommonUtil::GetRecordFileChnName(task.fileName).c_str()), stem);
    }

    void recordFileChannelName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("channel");
        // Only the two trailing time fields are stripped, so an underscore inside the channel name
        // ("Cam_1") survives; a "(2)" number and any extension go with them, and a name without
        // time fields comes back unchanged.
        QTest::newRow("complete") << "Cam_1_20260101000000_20260101235959.ts" << "Cam_1";
        QTest::newRow("numbered") << "Cam_20260101000000_20260101235959(2).mp4" << "Cam";
        QTest::newRow("partial") << "Cam_20260101000000_20260101235959" << "Cam";
        QTest::newRow("no span") << "holiday.ts" << "holiday.ts";
    }
    void recordFileChannelName()
    {
        QFETCH(QString, file);
        QFETCH(QString, channel);
        QCOMPARE(QString::fromStdString(CCommonUtil::GetRecordFileChnName(file.toStdString())), channel);
    }

    // The service going ends every transfer at once; what it leaves are
    // complete, valid files.
    void serviceStopEndsTransfers()
    {
        simctl::SetDownloadPace(1);
        for (int i = 0; i < 3; ++i) {
            // Three tasks over the day, begins one second apart, so each has its own span and
            // file.
            QCOMPARE(Svc()->AvRecordStartDownload(m_chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, m_day + i,
                         m_day + 86399, DOWNLOAD_SPEED_NORMAL),
                0);
        }
        // The newest task has made progress before the workers are stopped.
        QTRY_VERIFY(Task(LastTaskId()).progress > 0);
        // StopWorkers is called on the sim core directly; once it returns nothing may be pending
        // and the three files must be complete .ts files with video.
        sim::SimCore::Instance().StopWorkers();
        QCOMPARE(sim::SimCore::Instance().Downloads().Pending(), 0);
        const QStringList files = FilesIn(m_dir.path());
        QCOMPARE(files.size(), 3);
        for (const QString& f : files) {
            QVERIFY2(f.endsWith(QLatin1String(".ts")), qPrintable(f));
            QVERIFY(ffprobe::Probe(m_dir.filePath(f)).hasVideo);
        }
        Svc()->CleanupService(); // the next test starts it whole again
    }

private:
    // One temporary directory for the whole test object, removed when the object is destroyed.
    QTemporaryDir m_dir;
    CHN_ID m_chn = -1;
    // Local midnight four days back, set in init.
    long long m_day = 0;
};

ORVANE_TEST(TestDownloads);
#include "tst_downloads.moc"
