// A full playback grid destroyed while every pane has slow searches and
// plays in flight: the panes wait for the request being served, never
// delete a running thread, drop the answers of destroyed controllers and
// free every request and answer (the sanitizer run checks the freeing).
#include <QtTest>

#include <memory>

#include "pane_fixture.h"
#include "test_registry.h"
#include "video/playback_video_manager.h"
#include "video/video_back_thread.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"
#include "video/video_play_status_bean.h"
#include "video/video_playbackmgr.h"
#include "worker_fixture.h"

namespace {

QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void Collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings << text;
    if (g_previous)
        g_previous(type, context, text);
}

const QDate kDay = QDate::currentDate().addDays(-1);

} // namespace

class TestPlaybackReliability : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(panetest::StartSite());
        g_previous = qInstallMessageHandler(Collect);
    }
    void cleanupTestCase() { qInstallMessageHandler(g_previous); }
    void cleanup() { simctl::ClearFaults(); }

    void destroyedWhileSearching()
    {
        g_warnings.clear();
        // Slow enough that every worker is inside a call, with more queued.
        for (const char* op : { "AvSearchRecord", "AvSmartRecordSearch", "AvQureryRecordMonthStatus",
                 "AvSearchRecordTags", "AvSearchLockedRecord", "AvSearchChnsRecTags", "AvRecordPlay" })
            simctl::SetLatency(op, 60);
        const CHN_ID chn = panetest::Channel(QStringLiteral("NVR Lobby"), 1);
        const CHN_ID other = panetest::Channel(QStringLiteral("NVR Lobby"), 2);
        auto grid = std::make_unique<PlaybackVideoManager>();
        grid->resize(1024, 768);
        grid->Init(VIDEO_SCREEN_PLAYBACK, false, 64);
        grid->SetPaneLayout(VIDEO_LAYOUT_64);
        grid->show();
        std::vector<N_BOOL> cells(SMART_GRID_CELLS, 1);
        int answered = 0;
        for (int i = 0; i < 64; ++i) {
            VideoPlay* pane = grid->GetPane(i);
            QVERIFY(pane);
            VideoPlaybackMgr* mgr = pane->GetPlaybackMgr();
            connect(mgr, qOverload<QDate&, SOURCE_RECORD_MAP*, int>(&VideoPlaybackMgr::refresh_record), this,
                [&answered](QDate&, SOURCE_RECORD_MAP*, int) { ++answered; });
            mgr->SearchAndPlay(i % 2 ? chn : other, 7, RECORD_TYPE_ALL, kDay);
            mgr->RecordSmartSearch(chn, 7, kDay, cells.data(), 50, false);
            CRecMonthInfo month;
            month.channels = { chn };
            month.year = kDay.year();
            month.month = kDay.month();
            mgr->SearchRecDailyStatus(3, month);
            QList<CHN_ID> channels { chn, other };
            mgr->SearchAlarmRecord(channels, 7, RECORD_TYPE_EVENT, workertest::At(kDay, 0), workertest::At(kDay, 23));
            mgr->SearchTags(channels, RECORD_SRC_CENTER, workertest::At(kDay, 0), workertest::At(kDay, 23), QString());
            CRecordBean record = workertest::Rec(chn, workertest::At(kDay, 8), workertest::At(kDay, 9), 1);
            mgr->PlayRecordBean(record);
        }
        // Some answers come back, most are still queued or running.
        QTest::qWait(150);
        QVERIFY(answered < 64);
        grid.reset();
        simctl::ClearFaults();
        // Answers that were on their way reach nothing.
        QTest::qWait(300);
        QCoreApplication::processEvents();
        QVERIFY2(simctl::PlayWindows().empty(),
            qPrintable(QStringLiteral("%1 windows still play").arg(simctl::PlayWindows().size())));
        for (const QString& warning : qAsConst(g_warnings))
            QVERIFY2(!warning.contains(QLatin1String("QThread")), qPrintable(warning));
    }

    // A controller destroyed with answers adopted but never delivered frees
    // them; a worker destroyed with requests never served frees those.
    void ledgersFreeWhatNeverArrived()
    {
        VideoPlayCtrl bar(0);
        VideoPlayStatus overlay;
        VideoPlayStatusBean bean(&bar, &overlay);
        auto worker = std::make_unique<VideoBackground>();
        auto* mgr = new VideoPlaybackMgr(&bean, 0, 0);
        worker->SetResultLedger(mgr->ResultLedger());
        mgr->SetRequestLedger(worker->RequestLedger());
        QThread thread;
        worker->moveToThread(&thread);
        connect(mgr, &VideoPlaybackMgr::search_record, worker.get(), &VideoBackground::OnStartSearch,
            Qt::QueuedConnection);
        connect(worker.get(), &VideoBackground::finish_recsearch, mgr, &VideoPlaybackMgr::OnFinishRecSearch,
            Qt::QueuedConnection);
        connect(mgr, &VideoPlaybackMgr::searchrec_dailystatus, worker.get(), &VideoBackground::OnSearchRecDailyStatus,
            Qt::QueuedConnection);
        thread.start();
        // Answers land in the controller's queue, which never runs them (no
        // event loop turns here).
        mgr->SearchRecord(panetest::Channel(QStringLiteral("NVR Lobby"), 1), 7, RECORD_TYPE_ALL, kDay);
        for (int i = 0; i < 500 && mgr->ResultLedger()->Count() == 0; ++i)
            QTest::qSleep(10);
        QVERIFY(mgr->ResultLedger()->Count() >= 1);
        thread.quit();
        thread.wait();
        // A request the worker will never see: its thread has ended.
        CRecMonthInfo month;
        mgr->SearchRecDailyStatus(1, month);
        QCOMPARE(worker->PendingPayloadCount(), 1);
        worker.reset();
        delete mgr; // the queued answers go with it, unrun
        QCoreApplication::processEvents();
    }
};

ORVANE_TEST(TestPlaybackReliability);
#include "tst_playback_reliability.moc"
