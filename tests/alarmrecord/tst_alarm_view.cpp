// The alarm live-view pop-up: linked channels played with 64-bit ids, each
// stopped at its duration, the locks, replaying an older alarm, the bounded
// list, the map and record buttons, and the reset after a login.
#include <QtTest>

#include <QPushButton>

#include "alarm_test_util.h"
#include "cut_texts.h"
#include "alarmrecord/alarm_view_widget.h"
#include "kit/custom_check.h"
#include "kit/table_view_ex.h"
#include "popup_log.h"
#include "test_registry.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"

using namespace alarmtest;

namespace {

// Panes start and stop on their workers' threads, which a loaded machine
// can hold back for seconds.
constexpr int kAlarmViewPaneWaitMs = 15000;

// What the stand-in plays in a pane: its channel, or -1.
long long Playing(AlarmViewWidget& view, int pane)
{
    VideoPlay* p = view.GetVideo()->GetPane(pane);
    if (!p)
        return -1;
    CPlayStatusBean status;
    if (CServiceManager::GetInstance()->AvPlayGetStatus(p->GetHwnd(), status) != 0 || status.playType == VIDEO_PLAY_IDLE)
        return -1;
    return status.chnId;
}

// Video channels of the demo's first recorder, numbers 1 to n (ids above 32 bits).
QList<qint64> Channels(int n)
{
    const long long dev = simctl::DeviceIdByName("NVR Lobby");
    QList<qint64> out;
    for (int i = 1; i <= n; ++i)
        out << ((static_cast<long long>(i) << 32) | dev);
    return out;
}

std::list<CLinkLiveBean> Actions(const QList<qint64>& channels, const QList<int>& durations)
{
    std::list<CLinkLiveBean> out;
    for (int i = 0; i < channels.size(); ++i) {
        CLinkLiveBean a;
        a.chnId = channels[i];
        a.duration = durations.value(i, 30);
        out.push_back(a);
    }
    return out;
}

// Reports a linked alarm to the pop-up as the service would; its id.
long long Report(AlarmViewWidget& view, long long id, const std::list<CLinkLiveBean>& actions,
    long long sourceId = -1, long long type = ALARM_TYPE_ALARM_INPUT_START)
{
    CAlarmBean alarm = Alarm(0, "2001-03-01 08:00:00", "Input " + std::to_string(id));
    alarm.alarmId = id;
    alarm.alarmType = type;
    if (sourceId > 0)
        alarm.sourceId = sourceId;
    ReportLinked(view, alarm, actions);
    return id;
}

} // namespace

class TstAlarmView : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { CServiceManager::GetInstance()->SessionLogout(); }

    void serviceAlarmPlaysItsChannels()
    {
        AlarmViewWidget view(5);
        view.Reset();
        QSignalSpy shown(&view, &AlarmViewWidget::show_alarm_view);
        CAlarmBean alarm = Alarm(0);
        alarm.alarmType = ALARM_TYPE_ALARM_INPUT_START;
        const QList<qint64> chns = Channels(3);
        const long long id = simctl::RaiseLinkedAlarm(alarm, Actions(chns, { 5, 5, 5 }));
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_COMPARE(view.GetAlarms().size(), 1);
        QCOMPARE(view.GetAlarms().first().alarmId, id);
        QCOMPARE(shown.size(), 1);
        // The coalesced refresh applies the video a second later.
        QVERIFY(view.IsRefreshPending());
        QTRY_VERIFY_WITH_TIMEOUT(!view.IsRefreshPending(), 3000);
        QCOMPARE(view.GetLinkedChannels(), chns);
        for (int i = 0; i < 3; ++i)
            QTRY_COMPARE_WITH_TIMEOUT(Playing(view, i), chns[i], kAlarmViewPaneWaitMs);
        QCOMPARE(view.GetLinkTable()->model()->rowCount(), 3);
        QCOMPARE(view.GetLinkTable()->model()->index(2, 0).data().toInt(), 3);
        CChannelBean first;
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(chns[0], first), 0);
        QCOMPARE(view.GetLinkTable()->model()->index(0, 1).data().toString(), QString::fromStdString(first.name));
    }

    // A linked channel the service cannot read keeps its pane number and an empty name.
    void unreadableChannelHasNoName()
    {
        AlarmViewWidget view(5);
        view.Reset();
        const QList<qint64> chns { Channels(1).first(), (99LL << 32) | simctl::DeviceIdByName("NVR Lobby") };
        Report(view, 1, Actions(chns, { 30, 30 }));
        view.OnRefresh();
        QAbstractItemModel* links = view.GetLinkTable()->model();
        QCOMPARE(links->rowCount(), 2);
        QCOMPARE(links->index(1, 0).data().toInt(), 2);
        QVERIFY(!links->index(0, 1).data().toString().isEmpty());
        QVERIFY(!links->index(1, 1).data().isValid());
    }

    void panesStopAtTheirDurations()
    {
        AlarmViewWidget view(5);
        view.Reset();
        const QList<qint64> chns = Channels(3);
        Report(view, 10, Actions(chns, { 2, 4, 0 }));
        view.OnRefresh();
        QVERIFY(view.IsCountdownRunning());
        for (int i = 0; i < 3; ++i)
            QTRY_COMPARE_WITH_TIMEOUT(Playing(view, i), chns[i], kAlarmViewPaneWaitMs);
        view.OnTimeout();
        QCOMPARE(Playing(view, 0), chns[0]);
        view.OnTimeout();
        QTRY_COMPARE_WITH_TIMEOUT(Playing(view, 0), -1LL, kAlarmViewPaneWaitMs);
        QCOMPARE(Playing(view, 1), chns[1]);
        view.OnTimeout();
        view.OnTimeout();
        QTRY_COMPARE_WITH_TIMEOUT(Playing(view, 1), -1LL, kAlarmViewPaneWaitMs);
        QVERIFY(!view.IsCountdownRunning());
        // A duration of 0 never ends its pane.
        QTRY_COMPARE_WITH_TIMEOUT(Playing(view, 2), chns[2], kAlarmViewPaneWaitMs);
    }

    void locks()
    {
        AlarmViewWidget view(5);
        view.Reset();
        const QList<qint64> chns = Channels(4);
        Report(view, 1, Actions(chns.mid(0, 1), { 30 }));
        view.OnRefresh();
        const int layout = view.GetVideo()->GetCurLayout();
        // Lock Layout: the next alarm's channels play in the layout there is.
        view.findChild<CustomCheck*>(QStringLiteral("ckLock"))->setChecked(true);
        Report(view, 2, Actions(chns, { 30, 30, 30, 30 }));
        view.OnRefresh();
        QCOMPARE(view.GetVideo()->GetCurLayout(), layout);
        QCOMPARE(view.GetLinkedChannels(), chns);
        // Lock Current Live View: new alarms are listed, the video stays.
        view.findChild<CustomCheck*>(QStringLiteral("ckRefresh"))->setChecked(true);
        QVERIFY(!view.IsCountdownRunning());
        Report(view, 3, Actions(chns.mid(3, 1), { 30 }));
        view.OnRefresh();
        QCOMPARE(view.GetAlarms().size(), 3);
        QCOMPARE(view.GetCurrentAlarm().alarmId, 2LL);
        QCOMPARE(view.GetLinkedChannels(), chns);
        const int tick = view.GetTick();
        view.OnTimeout(); // the countdown stops no pane while locked
        QCOMPARE(view.GetTick(), tick);
        // An older alarm picked in the table plays at once, lock or not.
        view.RefreshWindow(view.GetAlarmTable()->model()->index(2, 0));
        QCOMPARE(view.GetCurrentAlarm().alarmId, 1LL);
        QCOMPARE(view.GetLinkedChannels(), chns.mid(0, 1));
        QTRY_COMPARE_WITH_TIMEOUT(Playing(view, 0), chns[0], kAlarmViewPaneWaitMs);
        // Unlocking resumes the countdown; the next alarm takes over again.
        view.findChild<CustomCheck*>(QStringLiteral("ckRefresh"))->setChecked(false);
        QVERIFY(view.IsCountdownRunning());
        Report(view, 4, Actions(chns.mid(2, 1), { 30 }));
        view.OnRefresh();
        QCOMPARE(view.GetLinkedChannels(), chns.mid(2, 1));
    }

    void reportsThatChangeNothing()
    {
        AlarmViewWidget view(5);
        view.Reset();
        const QList<qint64> chns = Channels(2);
        Report(view, 7, Actions(chns, { 30, 30 }));
        view.OnRefresh();
        // The same alarm again, with other actions: nothing changes.
        Report(view, 7, Actions(chns.mid(1), { 30 }));
        QCOMPARE(view.GetAlarms().size(), 1);
        QVERIFY(!view.IsRefreshPending());
        // Alarms that differ only above 32 bits are two alarms.
        Report(view, 7 + (1LL << 32), {});
        QCOMPARE(view.GetAlarms().size(), 2);
        view.OnRefresh();
        // Without actions it is listed and current; the video stays.
        QCOMPARE(view.GetCurrentAlarm().alarmId, 7 + (1LL << 32));
        QCOMPARE(view.GetLinkedChannels(), chns);
        QTRY_COMPARE_WITH_TIMEOUT(Playing(view, 1), chns[1], kAlarmViewPaneWaitMs);
    }

    void listKeepsThe300Newest()
    {
        AlarmViewWidget view(5);
        view.Reset();
        for (long long id = 1; id <= 301; ++id)
            Report(view, id, {});
        QCOMPARE(view.GetAlarms().size(), 300);
        QCOMPARE(view.GetAlarms().first().alarmId, 301LL);
        QCOMPARE(view.GetAlarms().last().alarmId, 2LL);
        // The oldest went with its actions: reporting it again lists it anew.
        Report(view, 1, {});
        QCOMPARE(view.GetAlarms().first().alarmId, 1LL);
    }

    void mapAndRecords()
    {
        PopupLog popups;
        AlarmViewWidget view(5);
        view.Reset();
        QSignalSpy located(&view, &AlarmViewWidget::locate_chn_on_map);
        QSignalSpy records(&view, &AlarmViewWidget::show_alarm_record);
        view.on_btnGotoMap_clicked(); // no current alarm
        QCOMPARE(located.size(), 0);
        const long long chn = Channels(2).last();
        Report(view, 1, {}, chn, ALARM_TYPE_MOTION_START);
        view.on_btnGotoMap_clicked();
        QCOMPARE(located.size(), 1);
        QCOMPARE(located.first().first().toLongLong(), chn);
        Report(view, 2, {}, simctl::DeviceIdByName("NVR Lobby"), ALARM_TYPE_DEVICE_OFFLINE);
        view.on_btnGotoMap_clicked();
        QCOMPARE(popups.Last(), QStringLiteral("Cannot locate device on map."));
        QCOMPARE(located.size(), 1);
        view.show();
        view.on_btnGotoRecord_clicked();
        QCOMPARE(records.size(), 1);
        QVERIFY(!view.isVisible());
    }

    // The grid and its panes cost start-up time: made when first wanted, never twice.
    void gridMadeWhenFirstWanted_data()
    {
        QTest::addColumn<QString>("want");
        QTest::newRow("an alarm's video") << "video";
        QTest::newRow("the pop-up shown") << "show";
        QTest::newRow("full screen before any show") << "full";
    }
    void gridMadeWhenFirstWanted()
    {
        QFETCH(QString, want);
        AlarmViewWidget view(5);
        view.Reset();
        // Alarms without video are listed; no pane exists yet.
        Report(view, 1, {});
        view.OnRefresh();
        QCOMPARE(view.GetAlarms().size(), 1);
        QVERIFY(!view.HasGrid());
        QVERIFY(view.findChildren<VideoPlay*>().isEmpty());
        if (want == QLatin1String("video")) {
            const QList<qint64> chns = Channels(2);
            Report(view, 2, Actions(chns, { 30, 30 }));
            view.OnRefresh();
            QVERIFY(view.HasGrid());
            QTRY_COMPARE_WITH_TIMEOUT(Playing(view, 1), chns[1], kAlarmViewPaneWaitMs);
        } else if (want == QLatin1String("show")) {
            view.show();
            QVERIFY(view.HasGrid());
        } else {
            view.on_btnFullScreen_clicked();
            QVERIFY(view.HasGrid());
            view.on_btnFullScreen_clicked();
        }
        const QList<VideoPlay*> panes = view.findChildren<VideoPlay*>();
        QVERIFY(!panes.isEmpty());
        QCOMPARE(view.GetVideo()->GetPane(0), view.GetVideo()->GetPane(0));
        view.show();
        QCOMPARE(view.findChildren<VideoPlay*>(), panes);
    }

    // The alarms' table shows its titles, types and times whole in both
    // languages (the type's title and the time were cut at the Part's widths).
    void alarmTextsWhole_data() { cuttexts::AddLanguageRows(); }
    void alarmTextsWhole()
    {
        QFETCH(QString, language);
        AlarmViewWidget view(5);
        view.Reset();
        cuttexts::ClientLook look(language);
        view.resize(1160, 680);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        Report(view, 1, Actions(Channels(1), { 30 }));
        view.OnRefresh();
        TableViewEx* alarms = view.GetAlarmTable();
        QTRY_COMPARE(alarms->model()->rowCount(), 1);
        QWidget* box = alarms->parentWidget();
        QTRY_COMPARE((cuttexts::Find(box) + cuttexts::FindCells(box)).join(QLatin1String("; ")), QString());
    }

    void resetAfterLogin()
    {
        AlarmViewWidget view(5);
        view.Reset();
        Report(view, 1, Actions(Channels(1), { 30 }));
        view.OnRefresh();
        view.findChild<CustomCheck*>(QStringLiteral("ckLock"))->setChecked(true);
        // A user the map is not offered to (the question answers no).
        simctl::FailAlways("SessionQueryUserPermission", SVC_ERR_NO_PERMISSION);
        view.Reset();
        simctl::ClearFaults();
        QVERIFY(view.GetAlarms().isEmpty());
        QVERIFY(view.GetLinkedChannels().isEmpty());
        QCOMPARE(view.GetAlarmTable()->model()->rowCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(Playing(view, 0), -1LL, kAlarmViewPaneWaitMs);
        QVERIFY(!view.findChild<CustomCheck*>(QStringLiteral("ckLock"))->isChecked());
        QVERIFY(view.findChild<QPushButton*>(QStringLiteral("btnGotoMap"))->isHidden());
    }
};

ORVANE_TEST(TstAlarmView);
#include "tst_alarm_view.moc"
