// The alarm records page in the main window: built when first opened, it
// shows the alarms that came from the login on, gathered without it; a new
// login starts a new list; the ways to the page still lead to its tabs.
#include <QtTest>

#include <QPushButton>

#include "alarmrecord/alarm_record_form.h"
#include "alarmrecord/alarm_record_latest.h"
#include "alarmrecord/alarm_record_model_ex.h"
#include "alarmrecord/alarm_view_widget.h"
#include "alarmrecord/latest_alarm_listener.h"
#include "common/sys_config_access.h"
#include "service_manager.h"
#include "shell/custom_tab_widget.h"
#include "shell/frame.h"
#include "shell/frame_pop.h"
#include "shell/module_btn.h"
#include "shell/user_state.h"
#include "sim_control.h"
#include "svc_instance.h"
#include "test_checks.h"
#include "test_registry.h"

namespace {

const char kAdmin[] = "admin";
const char kAdminPwd[] = "Orvane#2026";

// Ids beyond 32 bits, numbered from 1.
qint64 AlarmId(int n)
{
    return (1LL << 33) + n;
}

// Alarms 1..n handed to the listener as the service would, the reports left queued.
void Queue(LatestAlarmListener* listener, int n)
{
    for (int i = 1; i <= n; ++i) {
        CAlarmBean alarm;
        alarm.alarmId = AlarmId(i);
        alarm.alarmLevel = i % 5;
        alarm.alarmTime = "2001-03-01 08:00:00";
        listener->OnAlarmEvent(&alarm);
    }
}

} // namespace

class TestLatestAlarms : public QObject {
    Q_OBJECT

private:
    Frame* m_pFrame = nullptr;

    void Start()
    {
        QCOMPARE(Svc()->SessionLogin(kAdmin, kAdminPwd, 0), 0);
        m_pFrame = new Frame;
        m_pFrame->InitShow();
        m_pFrame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pFrame));
    }

    AlarmRecordForm* Page() const
    {
        return dynamic_cast<AlarmRecordForm*>(m_pFrame->FindPage(TAB_PAGE_ALARM_RECORD));
    }

    // The ids of the page's shown latest alarms, in their order.
    QList<qint64> ShownIds() const
    {
        QList<qint64> ids;
        const LatestAlarmList& shown = Page()->GetLatest()->GetShownList();
        for (int r = 0; r < shown.Size(); ++r)
            ids << shown.At(r).alarmId;
        return ids;
    }

private slots:
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    void init()
    {
        QVERIFY(simctl::ResetQuietSite());
        // No tabs of an earlier case come back with the login.
        QFile::remove(userstate::ConfigFilePath());
    }
    void cleanup()
    {
        simctl::ClearFaults();
        delete m_pFrame;
        m_pFrame = nullptr;
        Svc()->SessionLogout();
    }
    void cleanupTestCase() { Svc()->CleanupService(); }

    // Alarms after the login, before the page is first opened: all in its
    // latest list when it opens, newest first, the newest 300 kept.
    void alarmsBeforeTheFirstOpen_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("kept");
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("the bound") << 300 << 300;
        QTest::newRow("past the bound") << 301 << 300;
    }
    void alarmsBeforeTheFirstOpen()
    {
        QFETCH(int, count);
        QFETCH(int, kept);
        ORVANE_CHECKED(Start());
        QVERIFY(!Page());
        Queue(m_pFrame->GetLatestAlarms(), count);
        QCoreApplication::processEvents();
        QVERIFY(!Page());

        m_pFrame->ShowPage(TAB_PAGE_ALARM_RECORD);
        QVERIFY(Page());
        QTRY_VERIFY(Page()->GetLatest()->isVisible());
        const QList<qint64> ids = ShownIds();
        QCOMPARE(ids.size(), kept);
        QCOMPARE(ids.first(), AlarmId(count));
        QCOMPARE(ids.last(), AlarmId(count - kept + 1));
        QVERIFY(std::is_sorted(ids.begin(), ids.end(), std::greater<qint64>()));
    }

    // The listener is the service's observer from the start: an alarm the
    // site raises reaches the page that did not exist then.
    void siteAlarmReachesThePageBuiltLater()
    {
        ORVANE_CHECKED(Start());
        const long long chn = (1LL << 32) | simctl::DeviceIdByName("NVR Lobby");
        const long long first = simctl::RaiseAlarmOn(chn, ALARM_TYPE_MOTION_START, 1);
        const long long second = simctl::RaiseAlarmOn(chn, ALARM_TYPE_INTRUSION, 2);
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_COMPARE(m_pFrame->GetLatestAlarms()->Alarms().Size(), 2);
        QVERIFY(!Page());
        m_pFrame->ShowPage(TAB_PAGE_ALARM_RECORD);
        QTRY_VERIFY(Page() && Page()->GetLatest()->isVisible());
        QCOMPARE(ShownIds(), (QList<qint64>{second, first}));
    }

    // A new login empties the list, whether the page was opened or not; a
    // report still queued when the login starts belongs to the new login.
    void secondLoginStartsANewList_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("page never opened") << false;
        QTest::newRow("page opened") << true;
    }
    void secondLoginStartsANewList()
    {
        QFETCH(bool, opened);
        ORVANE_CHECKED(Start());
        LatestAlarmListener* listener = m_pFrame->GetLatestAlarms();
        Queue(listener, 5);
        QCoreApplication::processEvents();
        if (opened) {
            m_pFrame->ShowPage(TAB_PAGE_ALARM_RECORD);
            QTRY_COMPARE(ShownIds().size(), 5);
            Page()->GetLatest()->GetModel()->listChecked = {AlarmId(2)};
        }

        // The login ends as before a user switch; the next one begins.
        m_pFrame->ShowFrame(false);
        Svc()->SessionLogout();
        QCOMPARE(Svc()->SessionLogin(kAdmin, kAdminPwd, 0), 0);
        CAlarmBean late;
        late.alarmId = AlarmId(100);
        listener->OnAlarmEvent(&late);
        m_pFrame->ShowFrame(true);
        QCOMPARE(listener->Alarms().Size(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(listener->Alarms().Size(), 1);
        QCOMPARE(listener->Alarms().At(0).alarmId, AlarmId(100));

        m_pFrame->ShowPage(TAB_PAGE_ALARM_RECORD);
        QTRY_VERIFY(Page() && Page()->GetLatest()->isVisible());
        QTRY_COMPARE(ShownIds(), QList<qint64>{AlarmId(100)});
        QVERIFY(Page()->GetLatest()->GetModel()->listChecked.isEmpty());
    }

    // The sound switch changed before the page exists shows when it opens.
    void soundSwitchedBeforeThePage_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("look");
        QTest::newRow("off") << 0 << "sound_off";
        QTest::newRow("on") << 1 << "sound_on";
    }
    void soundSwitchedBeforeThePage()
    {
        QFETCH(int, value);
        QFETCH(QString, look);
        ORVANE_CHECKED(Start());
        CAlarmParam param;
        QCOMPARE(SysConfigAccess::Get(param), 0);
        // Both ways: the switch first the other way, then to the value.
        for (int step : {1 - value, value}) {
            param.enableSound = step;
            QCOMPARE(SysConfigAccess::Set(param), 0);
            QVERIFY(simctl::WaitEventsDelivered());
        }
        QTRY_COMPARE(m_pFrame->GetLatestAlarms()->IsSoundOn(), value != 0);
        QVERIFY(!Page());
        m_pFrame->ShowPage(TAB_PAGE_ALARM_RECORD);
        QVERIFY(Page());
        AlarmRecordLatest* latest = Page()->GetLatest();
        QCOMPARE(latest->IsSoundOn(), value != 0);
        QVERIFY(latest->findChild<QPushButton*>(QStringLiteral("btnAlarmSound"))->styleSheet().contains(look));
    }

    // Every way to the page builds it when it is not yet, and the alarm
    // pop-ups lead to its latest alarms even from its history.
    void waysToThePage_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("builtOnHistory");
        QTest::newRow("home page button") << 0 << false;
        QTest::newRow("pop-up area") << 1 << false;
        QTest::newRow("pop-up area, page on its history") << 1 << true;
        QTest::newRow("alarm view") << 2 << false;
        QTest::newRow("alarm view, page on its history") << 2 << true;
    }
    void waysToThePage()
    {
        QFETCH(int, way);
        QFETCH(bool, builtOnHistory);
        ORVANE_CHECKED(Start());
        Queue(m_pFrame->GetLatestAlarms(), 2);
        QCoreApplication::processEvents();
        if (builtOnHistory) {
            m_pFrame->ShowPage(TAB_PAGE_ALARM_RECORD);
            Page()->SetCurrentTab(1);
            m_pFrame->GetTabWidget()->SelectTab(TAB_PAGE_HOME, false, true);
        }
        QCOMPARE(Page() != nullptr, builtOnHistory);
        switch (way) {
        case 0:
            m_pFrame->showTab_slot(PAGE_BTN_ALARM_RECORD);
            break;
        case 1:
            emit m_pFrame->GetFramePop()->show_alarm_record();
            break;
        default:
            emit m_pFrame->GetAlarmView()->show_alarm_record();
            break;
        }
        QVERIFY(Page());
        QCOMPARE(m_pFrame->GetTabWidget()->GetCurrentPageId(), int(TAB_PAGE_ALARM_RECORD));
        QCOMPARE(Page()->GetCurrentTab(), 0);
        QTRY_VERIFY(Page()->GetLatest()->isVisible());
        QCOMPARE(ShownIds(), (QList<qint64>{AlarmId(2), AlarmId(1)}));
    }
};

ORVANE_TEST(TestLatestAlarms);
#include "tst_latest_alarms.moc"
