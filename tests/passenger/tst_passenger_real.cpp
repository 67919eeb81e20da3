// The realtime tab over the stand-in with its clock pinned: ticking channels
// of one device starts today's search at once and on each refresh tick, the
// counters and the chart follow, the day moves on at midnight, searches end
// with one stop each, the tab's full screen and reset, and each stand-in
// failure the tab meets.
#include <QtTest>

#include <QLabel>

#include "common/txt_err_code.h"
#include "kit/treemodel.h"
#include "passenger/passenger_charts.h"
#include "passenger/passenger_real.h"
#include "passenger/passenger_real_chn_panel.h"
#include "passenger/passenger_real_play_ctrl.h"
#include "passenger/passenger_time.h"
#include "passenger_test_util.h"
#include "popup_log.h"
#include "test_registry.h"

using namespace passengertest;

namespace {

// Checks the node through the model, as a user click would, so the tab reacts to the model change.
// It fails if the node is missing or the model refuses the change.
bool Tick(PassengerReal& tab, qint64 id, bool on, int type = TREE_NODE_VIDEO)
{
    TreeModel* model = tab.ChannelPanel()->GetTreeModel();
    const QModelIndex index = NodeIndex(model, id, type);
    return index.isValid() && model->setData(index, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

// The channel ids the panel reports as ticked, in its own order.
QList<CHN_ID> Ticked(PassengerReal& tab)
{
    QList<CHN_ID> ids;
    tab.ChannelPanel()->GetCheckedChns(ids, false);
    return ids;
}

QString Counter(PassengerReal& tab, int nth)
{
    // label_remainValue, label_enter, label_left by their style names.
    if (nth == 0)
        return tab.findChild<QLabel*>(QStringLiteral("PeopleRealRemainVaue"))->text();
    // Entered is the first label of this style and left the second. resetEmptiesTheTab reads the
    // third and fourth of the same list as the axis range labels.
    return tab.findChildren<QLabel*>(QStringLiteral("CommonLabelColor")).value(nth - 1)->text();
}

// Lets the stand-in count every channel, then the next poll collects.
bool Finish(PassengerReal& tab)
{
    if (!QTest::qWaitFor([] { return LastSearchDone(); }, 5000))
        return false;
    // Invoked by name so the poll slot runs now rather than on its timer. It returns true only if
    // collecting ended the search.
    QMetaObject::invokeMethod(&tab, "OnGetSearchProgress");
    return !tab.IsSearching();
}

void RefreshTick(PassengerReal& tab)
{
    // Runs the refresh timer's slot at once, which is how every periodic re-search here is
    // started.
    QMetaObject::invokeMethod(&tab, "OnSearchTimeout");
}

} // namespace

class TestPassengerReal : public QObject {
    Q_OBJECT

private:
    PinnedZone m_zone;
    // The pinned start time in seconds, set in init. Slots move the clock as offsets from it.
    int m_now = 0;

private slots:
    void init()
    {
        // Every slot starts on a reset demo site, logged in, with searches finishing without
        // delay.
        QVERIFY(FreshSite());
        m_now = At(2026, 3, 11, 10, 0);
        // The tab reads this clock, so axis times and the totals' time text match m_now.
        simctl::SetCurTime(m_now);
    }
    void cleanup()
    {
        // Faults are cleared so that a FailAlways from one slot cannot reach the next one's fresh
        // site.
        simctl::ClearFaults();
        Svc()->SessionLogout();
    }

    void tickingSearchesTodayAtOnce()
    {
        PopupLog log;
        PassengerReal tab;
        // Before any tick the counters show "--".
        QCOMPARE(Counter(tab, 0), QStringLiteral("--"));
        QVERIFY(Tick(tab, Lobby(1), true));
        QVERIFY(tab.IsSearching());
        QVERIFY(tab.IsCounting());
        QCOMPARE(tab.CurrentDeviceId(), simctl::DeviceIdByName("NVR Lobby"));
        const simctl::TrafficSearchInfo search = LastSearch();
        QCOMPARE(search.channels, std::vector<long long> { Lobby(1) });
        QCOMPARE(search.timeUnit, int(TRAFFIC_UNIT_DAY));
        // A realtime search covers the whole current day, midnight to midnight, in day units, even
        // though only the morning has passed.
        QCOMPARE(search.begin, At(2026, 3, 11));
        QCOMPARE(search.end, At(2026, 3, 12));
        QVERIFY(Finish(tab));
        unsigned enter = 0;
        unsigned leave = 0;
        Expected(Lobby(1), At(2026, 3, 11), At(2026, 3, 12), enter, leave);
        QVERIFY(enter > 0);
        QCOMPARE(Counter(tab, 1), QString::number(enter));
        QCOMPARE(Counter(tab, 2), QString::number(leave));
        // The remaining count shown is entered minus left from the same result.
        QCOMPARE(Counter(tab, 0), QString::number(enter - leave));
        QCOMPARE(tab.Chart()->RealList().size(), 1);
        QCOMPARE(tab.AxisTimeText(false), QStringLiteral("2026-03-11 10:00:00"));
        QCOMPARE(log.Count(), 0);
        QVERIFY(EachStoppedOnce());
        // The tree marks the counted channel.
        QTRY_VERIFY(TreeModel::ItemFromIndex(tab.ChannelPanel()->GetTreeModel()->FindIndexById(Lobby(1), TREE_NODE_VIDEO))
                        ->overlayIcons.contains(QStringLiteral(":/pic/status/chn_counting.png")));
    }

    void aSecondChannelRestartsWithBoth()
    {
        PassengerReal tab;
        QVERIFY(Tick(tab, Lobby(1), true));
        // The second tick comes while the first search is open. That search is stopped and one
        // search for both channels takes its place, so only one stays open.
        QVERIFY(Tick(tab, Lobby(2), true)); // before the first search ended
        QCOMPARE(LastSearch().channels, (std::vector<long long> { Lobby(1), Lobby(2) }));
        QCOMPARE(simctl::OpenTrafficSearches().size(), size_t(1));
        QVERIFY(Finish(tab));
        unsigned e1 = 0, l1 = 0, e2 = 0, l2 = 0;
        Expected(Lobby(1), At(2026, 3, 11), At(2026, 3, 12), e1, l1);
        Expected(Lobby(2), At(2026, 3, 11), At(2026, 3, 12), e2, l2);
        QCOMPARE(Counter(tab, 1), QString::number(e1 + e2));
        QVERIFY(EachStoppedOnce());
    }

    void anotherDeviceIsRefused()
    {
        PopupLog log;
        PassengerReal tab;
        QVERIFY(Tick(tab, Lobby(1), true));
        QVERIFY(Tick(tab, Lobby(2), true));
        const int searches = int(simctl::TrafficSearches().size());
        // A channel of another device is refused. It is unticked again, no search is started, and
        // the counted set stays as it was.
        QVERIFY(Tick(tab, Counter(), true));
        QCOMPARE(log.Texts(), QStringList { PopupLog::AsShown(QStringLiteral("Please select a device.")) });
        QCOMPARE(log.LastType(), int(PopMsg::TYPE_FAILURE));
        QCOMPARE(Ticked(tab), (QList<CHN_ID> { Lobby(1), Lobby(2) }));
        QCOMPARE(int(simctl::TrafficSearches().size()), searches);
        QCOMPARE(tab.CountedChannels(), (QSet<CHN_ID> { Lobby(1), Lobby(2) }));
    }

    void anUnboundDeviceNodeTakesAllItsChannels()
    {
        PassengerReal tab;
        // Ticking an unbound device node takes all four of its channels into one search.
        QVERIFY(Tick(tab, simctl::DeviceIdByName("NVR Lobby"), true, TREE_NODE_DEVICE));
        QCOMPARE(LastSearch().channels.size(), size_t(4));
        QCOMPARE(tab.CountedChannels().size(), 4);
        // One channel alone binds to its device whatever was bound.
        QVERIFY(Tick(tab, simctl::DeviceIdByName("NVR Lobby"), false, TREE_NODE_DEVICE));
        // Unticking all channels unbinds the device (−1), so a channel of another device is then
        // accepted and binds its own device.
        QCOMPARE(tab.CurrentDeviceId(), qint64(-1));
        QVERIFY(Tick(tab, Parking(1), true));
        QCOMPARE(tab.CurrentDeviceId(), simctl::DeviceIdByName("NVR Parking"));
    }

    void ticksWithTheClockMovedAddPoints()
    {
        PassengerReal tab;
        QSignalSpy labels(tab.Chart()->Widget(), SIGNAL(update_axislabel(QString, QString, quint32, quint32)));
        QVERIFY(Tick(tab, Lobby(1), true));
        QVERIFY(Finish(tab));
        unsigned previous = Counter(tab, 1).toUInt();
        for (int i = 1; i <= 7; ++i) {
            // Each pass moves the clock 30 minutes and refreshes. After seven passes the last
            // point is at m_now + 12600 s, three and a half hours on.
            simctl::SetCurTime(m_now + i * 1800);
            RefreshTick(tab);
            QVERIFY(Finish(tab));
            QCOMPARE(tab.Chart()->RealList().size(), std::min(i + 1, 7));
            QVERIFY(Counter(tab, 1).toUInt() >= previous); // the day only adds people
            previous = Counter(tab, 1).toUInt();
        }
        // The eighth point dropped the oldest.
        QCOMPARE(QString::fromStdString(tab.Chart()->RealList().first().strTime), QStringLiteral("2026-03-11 10:30:00"));
        QCOMPARE(labels.last().at(0).toString(), QStringLiteral("2026-03-11 10:30:00"));
        QCOMPARE(labels.last().at(1).toString(), QStringLiteral("2026-03-11 13:30:00"));
        QCOMPARE(tab.AxisTimeText(true), QStringLiteral("2026-03-11 13:30:00"));
        QVERIFY(EachStoppedOnce());
    }

    void pastMidnightTheDayMovesOn()
    {
        // Starts one minute before midnight so the first result belongs to the earlier day.
        simctl::SetCurTime(At(2026, 3, 28, 23, 59));
        PassengerReal tab;
        QVERIFY(Tick(tab, Lobby(2), true));
        QVERIFY(Finish(tab));
        // The next day is the short one of the spring change.
        simctl::SetCurTime(At(2026, 3, 29, 0, 0) + 30);
        RefreshTick(tab);
        QCOMPARE(LastSearch().begin, At(2026, 3, 29));
        QCOMPARE(LastSearch().end, At(2026, 3, 30));
        QVERIFY(Finish(tab));
        QCOMPARE(Counter(tab, 1), QStringLiteral("0")); // nobody yet at midnight
        // A refresh within the new day searches that same day again.
        RefreshTick(tab); // the same day again
        QCOMPARE(LastSearch().begin, At(2026, 3, 29));
        QVERIFY(Finish(tab));
    }

    void unchangedTicksStartNothing()
    {
        PassengerReal tab;
        QVERIFY(Tick(tab, Lobby(1), true));
        QVERIFY(Finish(tab));
        const size_t searches = simctl::TrafficSearches().size();
        // Running the selection slot with the ticks unchanged starts no search.
        QMetaObject::invokeMethod(&tab, "OnSelChanged");
        QCOMPARE(simctl::TrafficSearches().size(), searches);
    }

    void untickingStopsCounting()
    {
        // A pace of 2000 keeps the search open, so the untick meets a running search.
        simctl::SetTrafficSearchPace(2000);
        PassengerReal tab;
        QVERIFY(Tick(tab, Lobby(1), true));
        QVERIFY(tab.IsSearching());
        QVERIFY(Tick(tab, Lobby(1), false));
        QVERIFY(!tab.IsSearching());
        QVERIFY(!tab.IsCounting());
        QCOMPARE(tab.CurrentDeviceId(), qint64(-1));
        QVERIFY(simctl::OpenTrafficSearches().empty());
        QVERIFY(EachStoppedOnce());
        // No result arrived before the untick, so the counters still show their initial "--".
        QCOMPARE(Counter(tab, 1), QStringLiteral("--")); // counters keep what they showed
        QVERIFY(tab.Chart()->RealList().isEmpty());
    }

    void aTickWhileSearchingStartsAgain()
    {
        // Keeps the first search open so the refresh tick meets it while it is running.
        simctl::SetTrafficSearchPace(2000);
        PassengerReal tab;
        QVERIFY(Tick(tab, Lobby(1), true));
        const long long first = tab.SearchHandle();
        RefreshTick(tab);
        // The refresh stopped the running search and started a new handle, and only that one is
        // open.
        QVERIFY(tab.SearchHandle() != first);
        QCOMPARE(simctl::OpenTrafficSearches(), std::vector<long long> { tab.SearchHandle() });
        // ResetPage then stops the last search, so every search ends up stopped once.
        simctl::SetTrafficSearchPace(0);
        tab.ResetPage();
        QVERIFY(EachStoppedOnce());
    }

    void totalsNeverLeaveMoreThanEntered_data()
    {
        QTest::addColumn<unsigned>("enter");
        QTest::addColumn<unsigned>("leave");
        QTest::addColumn<unsigned>("shownLeave");
        QTest::addColumn<unsigned>("remain");
        // Ordinary: 29 in a plus b's 1 gives 30 entered, 12 left and 18 remaining. More left: 4 +
        // 1 = 5 entered, and the 9 left is capped at 5, leaving 0.
        QTest::newRow("ordinary") << 30U << 12U << 12U << 18U;
        QTest::newRow("more left") << 5U << 9U << 5U << 0U;
    }
    void totalsNeverLeaveMoreThanEntered()
    {
        QFETCH(unsigned, enter);
        QFETCH(unsigned, leave);
        QFETCH(unsigned, shownLeave);
        QFETCH(unsigned, remain);
        CTrafficStatisticsData a;
        a.nCount = 1;
        a.nEnterNum[0] = enter - 1;
        a.nLeaveNum[0] = leave;
        CTrafficStatisticsData b;
        b.nCount = 1;
        b.nEnterNum[23] = 1; // the 24 entries a realtime search may fill count
        b.nEnterNum[24] = 1000; // past them nothing does
        const CPassengerRealData totals = PassengerReal::CalcRealData({ a, b });
        QCOMPARE(totals.nEnter, enter);
        QCOMPARE(totals.nLeave, shownLeave);
        QCOMPARE(totals.nRemain, remain);
        // The totals' time text comes from the pinned clock, not from the results.
        QCOMPARE(QString::fromStdString(totals.strTime), QStringLiteral("2026-03-11 10:00:00"));
    }

    void fullScreenAndBack()
    {
        QWidget page;
        // A child of the page, so leaving full screen has a parent layout area to return to.
        auto* tab = new PassengerReal(&page);
        page.resize(1200, 800);
        tab->setGeometry(page.rect());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QSignalSpy full(tab, &PassengerReal::real_full_screen);
        // Escape outside full screen does nothing.
        QTest::keyRelease(tab, Qt::Key_Escape);
        QCOMPARE(full.count(), 0);
        QTest::mouseClick(tab->PlayCtrl()->FullScreenButton(), Qt::LeftButton);
        QTRY_COMPARE(full.count(), 1);
        // The signal names the passenger page and true on entering full screen.
        QCOMPARE(full.last().at(0).value<TAB_PAGE_E>(), TAB_PAGE_PASSENGER);
        QCOMPARE(full.last().at(1).toBool(), true);
        QVERIFY(tab->isWindow());
        QVERIFY(tab->TreeSide()->isHidden()); // the tree's side
        QVERIFY(tab->PlayCtrl()->FullScreenButton()->isChecked());
        QCOMPARE(tab->PlayCtrl()->FullScreenButton()->toolTip(), QStringLiteral("Exit Full Screen"));
        QTest::keyRelease(tab, Qt::Key_Escape);
        QCOMPARE(full.count(), 2);
        QCOMPARE(full.last().at(1).toBool(), false);
        QVERIFY(!tab->isWindow());
        QVERIFY(!tab->TreeSide()->isHidden());
        QVERIFY(!tab->PlayCtrl()->FullScreenButton()->isChecked());
        QCOMPARE(tab->PlayCtrl()->FullScreenButton()->toolTip(), QStringLiteral("Full Screen"));
        // Back inside the page, the tab fills the page's contents rectangle again.
        QCOMPARE(tab->geometry(), page.contentsRect());
    }

    void resetEmptiesTheTab()
    {
        PassengerReal tab;
        QVERIFY(Tick(tab, Lobby(1), true));
        QVERIFY(Finish(tab));
        // With the pace slowed, the refresh leaves a search running for ResetPage to stop.
        simctl::SetTrafficSearchPace(2000);
        RefreshTick(tab);
        tab.ResetPage();
        QVERIFY(!tab.IsSearching());
        QVERIFY(!tab.IsCounting());
        QVERIFY(EachStoppedOnce());
        QVERIFY(Ticked(tab).isEmpty());
        QVERIFY(tab.ChannelPanel()->CountingChns().isEmpty());
        QCOMPARE(Counter(tab, 0), QStringLiteral("--"));
        QCOMPARE(Counter(tab, 1), QStringLiteral("--"));
        QCOMPARE(Counter(tab, 2), QStringLiteral("--"));
        QCOMPARE(tab.AxisTimeText(false), QString());
        QVERIFY(tab.Chart()->RealList().isEmpty());
        const QList<QLabel*> axis = tab.findChildren<QLabel*>(QStringLiteral("CommonLabelColor"));
        // The two axis range labels return to 10 and 0, the empty chart's range.
        QCOMPARE(axis.value(2)->text(), QStringLiteral("10"));
        QCOMPARE(axis.value(3)->text(), QStringLiteral("0"));
    }

    // ---- each stand-in failure the tab meets

    void aSearchThatCannotStartIsToldAndTriedAgain()
    {
        PopupLog log;
        PassengerReal tab;
        // Only the next search start fails, and with busy. The tab shows the error text and stays
        // counting without a search.
        simctl::FailNext("AvSearchPassengerFlow", 1, SVC_ERR_SERVER_BUSY);
        QVERIFY(Tick(tab, Lobby(1), true));
        QCOMPARE(log.Texts(), QStringList { PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_BUSY)) });
        QCOMPARE(log.LastType(), int(PopMsg::TYPE_FAILURE));
        QVERIFY(!tab.IsSearching());
        QVERIFY(tab.IsCounting());
        // The next refresh tries again, and this time it succeeds.
        RefreshTick(tab);
        QVERIFY(tab.IsSearching());
        QVERIFY(Finish(tab));
        QVERIFY(Counter(tab, 1) != QStringLiteral("--"));
    }

    void aFailedProgressCollectsAtOnce()
    {
        PopupLog log;
        simctl::SetTrafficSearchPace(2000);
        PassengerReal tab;
        QVERIFY(Tick(tab, Lobby(1), true));
        simctl::FailNext("AvGetTreafficSearchPro", 1, SVC_ERR_TIMEOUT);
        QMetaObject::invokeMethod(&tab, "OnGetSearchProgress");
        // Nothing counted yet: an empty answer is told with the text of its code.
        QVERIFY(!tab.IsSearching());
        QCOMPARE(log.Texts(), QStringList { PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(0)) });
        QVERIFY(EachStoppedOnce());
        // The poll failed with nothing collected, so the counters keep "--".
        QCOMPARE(Counter(tab, 1), QStringLiteral("--"));
    }

    void failedDataKeepsTheCounters()
    {
        PopupLog log;
        PassengerReal tab;
        QVERIFY(Tick(tab, Lobby(1), true));
        QVERIFY(Finish(tab));
        const QString entered = Counter(tab, 1);
        // One hour later, the refresh search fails when its data is fetched.
        simctl::SetCurTime(m_now + 3600);
        RefreshTick(tab);
        simctl::FailNext("AvGetTrafficData", 1, SVC_ERR_TIMEOUT);
        QVERIFY(Finish(tab));
        QCOMPARE(log.Texts(), QStringList { PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)) });
        // A failed fetch is shown, and both the counters and the chart keep the previous result.
        QCOMPARE(Counter(tab, 1), entered);
        QCOMPARE(tab.Chart()->RealList().size(), 1);
        QVERIFY(EachStoppedOnce());
    }

    void unreadableElementsStillBindByTheId_data()
    {
        QTest::addColumn<QString>("op");
        // The two element lookups the tab uses to bind a channel to its device.
        QTest::newRow("element") << "DevGetElement";
        QTest::newRow("device's elements") << "GetSubDevList";
    }
    void unreadableElementsStillBindByTheId()
    {
        QFETCH(QString, op);
        PopupLog log;
        PassengerReal tab;
        // The lookup fails on every call during the three ticks.
        simctl::FailAlways(op.toStdString(), SVC_ERR_TIMEOUT);
        QVERIFY(Tick(tab, Lobby(1), true));
        QVERIFY(Tick(tab, Lobby(3), true));
        QVERIFY(Tick(tab, Parking(2), true));
        simctl::ClearFaults();
        // Both Lobby channels still bind to the Lobby device by their ids, while the Parking
        // channel is refused with one popup.
        QCOMPARE(tab.CountedChannels(), (QSet<CHN_ID> { Lobby(1), Lobby(3) }));
        QCOMPARE(Ticked(tab), (QList<CHN_ID> { Lobby(1), Lobby(3) }));
        QCOMPARE(log.Texts(), QStringList { PopupLog::AsShown(QStringLiteral("Please select a device.")) });
    }

    void aFailedStopIsNotLooked()
    {
        PopupLog log;
        simctl::SetTrafficSearchPace(2000);
        PassengerReal tab;
        QVERIFY(Tick(tab, Lobby(1), true));
        // Only the stop fails. The tab still counts the search as ended and shows nothing.
        simctl::FailNext("AvStopTrafficSearch", 1, SVC_ERR_TIMEOUT);
        QVERIFY(Tick(tab, Lobby(1), false));
        QVERIFY(!tab.IsSearching());
        QCOMPARE(log.Count(), 0);
        QCOMPARE(simctl::OpenTrafficSearches().size(), size_t(1)); // the library kept it
    }
};

// Registers the realtime tab's tests.
ORVANE_TEST(TestPassengerReal);
#include "tst_passenger_real.moc"
