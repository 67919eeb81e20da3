// The live grid's two view sequences on their own: the custom views one after
// another and the camera groups' channels page by page, stepped, paused and
// stopped, with ticks driven by the test.
#include <QtTest>

#include <QSignalSpy>

#include "test_registry.h"
#include "video/custom_video_seq_display.h"
#include "video/default_video_seq_display.h"
#include "video_test_util.h"

// These declarations let QVariant hold a view bean and a channel list, so the spy's recorded
// signal arguments can be read back with value<>(). initTestCase also registers both types by
// name.
Q_DECLARE_METATYPE(CViewBean)
Q_DECLARE_METATYPE(std::list<CHN_ID>)

namespace {

// Positions (indexes into `all`) of the channels of each page emitted.
QList<QList<int>> Pages(const QSignalSpy& spy, const std::vector<CHN_ID>& all)
{
    QList<QList<int>> pages;
    for (const QList<QVariant>& args : spy) {
        QList<int> page;
        // Argument 1 of each emission is the page's channel list. Each channel becomes its
        // position in `all`; a channel not in `all` maps to all.size(). For example, channels
        // all[8], all[9], all[0] and all[1] give {8, 9, 0, 1}.
        for (CHN_ID chn : args.at(1).value<std::list<CHN_ID>>())
            page << int(std::find(all.begin(), all.end(), chn) - all.begin());
        pages << page;
    }
    return pages;
}

// Collects, in emission order, the name carried by argument 0 of each recorded view signal.
QStringList ViewNames(const QSignalSpy& spy)
{
    QStringList names;
    for (const QList<QVariant>& args : spy)
        names << QString::fromStdString(args.at(0).value<CViewBean>().name);
    return names;
}

// Finds a view's id by name in the view list that the service returns. Gives -1 when no view
// matches, which the `> 0` check in customSequenceKeepsToTheChosenViews catches.
qint64 ViewId(const std::string& name)
{
    std::list<CViewBean> views;
    CServiceManager::GetInstance()->ViewQueryElement(views, 1);
    for (const CViewBean& view : views) {
        if (view.name == name)
            return view.id;
    }
    return -1;
}

// A bean with a fixed id of 77 and the given layout. The page tests check that this id comes back
// with every emitted page.
CViewBean ViewOfLayout(int layout)
{
    CViewBean view;
    view.id = 77;
    view.type = 0;
    view.layout = layout;
    return view;
}

} // namespace

// The tests step each sequence by calling OnTimeout, Next and Prev directly rather than waiting on
// the timer, so every emission can be counted exactly.
class TestViewSequences : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy can only record arguments of registered types, so these registrations must
        // come before any spy is made.
        qRegisterMetaType<CViewBean>("CViewBean");
        qRegisterMetaType<std::list<CHN_ID>>("std::list<CHN_ID>");
        QVERIFY(videotest::StartService());
    }
    void cleanup() { simctl::ClearFaults(); }

    // Ten channels on pages of four: 0, 4, 8 (wrapping), 2, 6; back from 0 to 6.
    void defaultSequencePagesThroughTheChannels()
    {
        const std::vector<CHN_ID> all = videotest::SiteOfCameras(10);
        QCOMPARE(int(all.size()), 10);
        DefaultVideoSeqDisplay seq;
        QSignalSpy spy(&seq, &DefaultVideoSeqDisplay::defalutseq_play_chnlist);
        // Start emits {0..3} at once. Then OnTimeout gives {4..7}, Next gives {8, 9, 0, 1} by
        // wrapping, OnTimeout gives {2..5} and Next gives {6..9}, making five pages in all.
        seq.Start(ViewOfLayout(VIDEO_LAYOUT_4), 7);
        QVERIFY(seq.IsRunning());
        QCOMPARE(seq.GetPageSize(), 4);
        QVERIFY(seq.IsTimerActive());
        QCOMPARE(seq.GetInterval(), 7);
        seq.OnTimeout();
        seq.Next();
        seq.OnTimeout();
        seq.Next();
        QCOMPARE(Pages(spy, all),
            (QList<QList<int>>{ { 0, 1, 2, 3 }, { 4, 5, 6, 7 }, { 8, 9, 0, 1 }, { 2, 3, 4, 5 }, { 6, 7, 8, 9 } }));
        QCOMPARE(spy.last().at(0).value<CViewBean>().id, 77);
        spy.clear();
        seq.Stop();
        seq.Start(ViewOfLayout(VIDEO_LAYOUT_4), 5);
        // After Stop, a new Start shows {0..3} again. Prev then steps back four positions modulo
        // ten, to 6, giving {6, 7, 8, 9}.
        seq.Prev();
        QCOMPARE(Pages(spy, all), (QList<QList<int>>{ { 0, 1, 2, 3 }, { 6, 7, 8, 9 } }));
    }

    void defaultSequenceEdgeCases_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("withoutLiveRight");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("pagesAfterThreeTicks");
        QTest::addColumn<bool>("timer");
        // Four channels fill one layout-4 page, so the ticks emit nothing new. With no channel the
        // timer stays off. Six channels less two without the live right leave four, which is one
        // page. Three channels on layout 1 give the start page plus one page per tick, four in
        // all.
        QTest::newRow("one page shows them all") << 4 << 0 << int(VIDEO_LAYOUT_4) << 1 << true;
        QTest::newRow("no channel: running, nothing shown") << 0 << 0 << int(VIDEO_LAYOUT_4) << 0 << false;
        QTest::newRow("channels without the live right are left out") << 6 << 2 << int(VIDEO_LAYOUT_4) << 1 << true;
        QTest::newRow("a page per tick") << 3 << 0 << int(VIDEO_LAYOUT_1) << 4 << true;
    }

    void defaultSequenceEdgeCases()
    {
        QFETCH(int, channels);
        QFETCH(int, withoutLiveRight);
        QFETCH(int, layout);
        QFETCH(int, pagesAfterThreeTicks);
        QFETCH(bool, timer);
        const std::vector<CHN_ID> all = videotest::SiteOfCameras(channels);
        QCOMPARE(int(all.size()), channels);
        for (int i = 0; i < withoutLiveRight; ++i)
            QCOMPARE(simctl::SetChannelRights(all[i], CHANNEL_RIGHT_PLAYBACK), 0);
        DefaultVideoSeqDisplay seq;
        QSignalSpy spy(&seq, &DefaultVideoSeqDisplay::defalutseq_play_chnlist);
        seq.Start(ViewOfLayout(layout), 5);
        QVERIFY(seq.IsRunning());
        QCOMPARE(seq.IsTimerActive(), timer);
        QCOMPARE(int(seq.GetChannels().size()), channels - withoutLiveRight);
        seq.OnTimeout();
        seq.OnTimeout();
        seq.OnTimeout();
        QCOMPARE(spy.count(), pagesAfterThreeTicks);
    }

    // The site is read again on every tick: a channel that lost its right
    // leaves the sequence at once.
    void defaultSequenceReadsTheGroupsAgain()
    {
        const std::vector<CHN_ID> all = videotest::SiteOfCameras(6);
        DefaultVideoSeqDisplay seq;
        QSignalSpy spy(&seq, &DefaultVideoSeqDisplay::defalutseq_play_chnlist);
        seq.Start(ViewOfLayout(VIDEO_LAYOUT_4), 5);
        // The rights change after Start. Next reads the site again and finds four channels, one
        // page, so it emits nothing: the count stays at the one page from Start.
        QCOMPARE(simctl::SetChannelRights(all[5], CHANNEL_RIGHT_PLAYBACK), 0);
        QCOMPARE(simctl::SetChannelRights(all[4], CHANNEL_RIGHT_PLAYBACK), 0);
        seq.Next(); // four channels left: one page, nothing to page
        QCOMPARE(spy.count(), 1);
        QCOMPARE(int(seq.GetChannels().size()), 4);
    }

    void failedGroupReadGivesAnEmptySequence()
    {
        videotest::SiteOfCameras(5);
        // Only the group query made by Start fails, so the sequence runs with no channels, emits
        // no page and leaves its timer off.
        simctl::FailNext("GroupQueryElement", 1, SVC_ERR_NOT_FOUND);
        DefaultVideoSeqDisplay seq;
        QSignalSpy spy(&seq, &DefaultVideoSeqDisplay::defalutseq_play_chnlist);
        seq.Start(ViewOfLayout(VIDEO_LAYOUT_4), 5);
        QVERIFY(seq.IsRunning());
        QCOMPARE(spy.count(), 0);
        QVERIFY(!seq.IsTimerActive());
    }

    // Three custom views in library order; Prev from the first shows the third.
    void customSequenceCyclesTheCustomViews()
    {
        QVERIFY(videotest::FreshDemoSite());
        CustomVideoSeqDisplay seq;
        QSignalSpy spy(&seq, &CustomVideoSeqDisplay::customseq_play_view);
        // An empty id list takes every custom view in library order: Lobby Overview, Entrances,
        // Parking. So Start shows Lobby Overview, Prev wraps to Parking, Next returns to Lobby
        // Overview, the tick shows Entrances and Next shows Parking.
        seq.Start({}, 5);
        QCOMPARE(int(seq.GetViews().size()), 3);
        seq.Prev();
        seq.Next();
        seq.OnTimeout();
        seq.Next();
        QCOMPARE(ViewNames(spy),
            (QStringList{ "Lobby Overview", "Parking", "Lobby Overview", "Entrances", "Parking" }));
    }

    void customSequenceKeepsToTheChosenViews()
    {
        QVERIFY(videotest::FreshDemoSite());
        const qint64 parking = ViewId("Parking");
        const qint64 lobby = ViewId("Lobby Overview");
        QVERIFY(parking > 0 && lobby > 0);
        CustomVideoSeqDisplay seq;
        QSignalSpy spy(&seq, &CustomVideoSeqDisplay::customseq_play_view);
        // Only the two chosen views cycle. Lobby Overview is shown first although Parking's id
        // comes first in the list.
        seq.Start({ parking, lobby }, 5);
        seq.Next();
        seq.Next();
        QCOMPARE(ViewNames(spy), (QStringList{ "Lobby Overview", "Parking", "Lobby Overview" }));
    }

    void customSequenceWithoutViews()
    {
        QVERIFY(videotest::FreshDemoSite());
        // Unlike FailNext, every view query fails here, so the steps made after Start find no
        // views either.
        simctl::FailAlways("ViewQueryElement", SVC_ERR_NOT_FOUND);
        CustomVideoSeqDisplay seq;
        QSignalSpy spy(&seq, &CustomVideoSeqDisplay::customseq_play_view);
        seq.Start({}, 5);
        // The start shows an empty view; the steps find nothing to show.
        QCOMPARE(spy.count(), 1);
        QVERIFY(spy.first().at(0).value<CViewBean>().resMap.empty());
        seq.Next();
        seq.OnTimeout();
        QCOMPARE(spy.count(), 1);
    }

    // Paused: the timer stops, steps still show without restarting it; resume restarts it.
    void pauseAndResume()
    {
        QVERIFY(videotest::FreshDemoSite());
        CustomVideoSeqDisplay seq;
        QSignalSpy spy(&seq, &CustomVideoSeqDisplay::customseq_play_view);
        // A sequence that is not running ignores PauseResume.
        seq.PauseResume(); // not running: nothing
        QVERIFY(!seq.IsPaused());
        seq.Start({}, 5);
        seq.PauseResume();
        QVERIFY(seq.IsPaused());
        QVERIFY(!seq.IsTimerActive());
        seq.Next();
        // The step emits while paused, making two emissions with the start, but the timer stays
        // stopped.
        QCOMPARE(spy.count(), 2);
        QVERIFY(!seq.IsTimerActive());
        seq.PauseResume();
        QVERIFY(!seq.IsPaused());
        QVERIFY(seq.IsTimerActive());
        seq.Stop();
        QVERIFY(!seq.IsRunning());
        QVERIFY(!seq.IsTimerActive());
        // Stop also resets the position and empties the view list, not only the timer.
        QCOMPARE(seq.GetPosition(), 0);
        QVERIFY(seq.GetViews().empty());
    }

    // A zero or negative interval would spin the timer.
    void intervalBelowOneSecondIsRaised()
    {
        QVERIFY(videotest::FreshDemoSite());
        CustomVideoSeqDisplay seq;
        // An interval of 0 is raised to 1 second, so the timer still runs.
        seq.Start({}, 0);
        QCOMPARE(seq.GetInterval(), 1);
        QVERIFY(seq.IsTimerActive());
    }
};

ORVANE_TEST(TestViewSequences);
#include "tst_view_sequences.moc"
