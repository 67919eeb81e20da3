// The "Latest Alarm" tab: reported alarms into a bounded list, the coalesced
// refresh, the level filter and its header toggle, acknowledgement, the
// sound switch and the recording preview.
#include <QtTest>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>

#include <memory>

#include "alarm_test_util.h"
#include "alarmrecord/alarm_level_check.h"
#include "alarmrecord/alarm_record_confirm_dlg.h"
#include "alarmrecord/alarm_record_latest.h"
#include "alarmrecord/alarm_record_model_ex.h"
#include "alarmrecord/alarm_record_view_ex.h"
#include "common/sys_config_access.h"
#include "kit/custom_check.h"
#include "kit/mulit_line_edit.h"
#include "modal_script.h"
#include "native_pane.h"
#include "popup_log.h"
#include "test_checks.h"
#include "test_registry.h"
#include "video/video_play.h"
#include "video/video_play_dlg.h"
#include "video/widget_form.h"

using namespace alarmtest;

namespace {

// Hands the alarms to the listener as the service would and lets the queued reports arrive.
void Report(LatestAlarmListener& listener, const QList<CAlarmBean>& alarms)
{
    // OnAlarmEvent takes a non-const pointer, so each alarm goes through a local copy instead of
    // the const element of the caller's list.
    for (const CAlarmBean& a : alarms) {
        CAlarmBean copy = a;
        listener.OnAlarmEvent(&copy);
    }
    // One pass of the event loop only; the tab's timed refresh still has to be waited for with
    // QTRY or forced with OnRefreshAllDelay.
    QCoreApplication::processEvents();
}

// Same path as above, through the listener the tab exposes with GetListener.
void Report(AlarmRecordLatest& latest, const QList<CAlarmBean>& alarms)
{
    Report(*latest.GetListener(), alarms);
}

// Builds n alarms of one level and one fixed time with consecutive ids from firstId, each offset
// by 2^33. For example, Numbered(3, 10) gives ids 2^33+10, 2^33+11 and 2^33+12, which the tests
// find again as (1LL << 33) + n.
QList<CAlarmBean> Numbered(int n, int firstId = 1, int level = 2)
{
    QList<CAlarmBean> out;
    for (int i = 0; i < n; ++i) {
        CAlarmBean a = Alarm(level, "2001-03-01 08:00:00");
        // The 1LL keeps the shift in 64 bits, which a plain int shift by 33 could not hold.
        a.alarmId = (1LL << 33) + firstId + i; // beyond 32 bits
        out << a;
    }
    return out;
}

// OK in the acknowledge dialog with the remark.
ModalScript::Step AckWith(const QString& remark)
{
    // The step gets the top modal widget, which must be the acknowledge dialog; the remark is
    // written before OK is pressed so the acknowledgement carries it.
    return [remark](QWidget* w) {
        auto* dlg = qobject_cast<AlarmRecordConfirmDlg*>(w);
        QVERIFY(dlg);
        dlg->findChild<MulitLineEdit*>(QStringLiteral("descriptionEdit"))->setPlainText(remark);
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    };
}

// An alarm of the source at the time.
CAlarmBean SourcedAlarm(long long sourceId, const QDateTime& when)
{
    // The time goes through the same "yyyy-MM-dd HH:mm:ss" text form that Numbered passes to
    // Alarm, at level 1.
    CAlarmBean a = Alarm(1, when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString());
    a.sourceId = sourceId;
    // A fixed id at 2^40 keeps it apart from the ids Numbered makes near 2^33.
    a.alarmId = 1LL << 40;
    return a;
}

// The channel the pane plays; 0 while it plays none.
long long PlayingChannel(WidgetForm* window)
{
    CPlayStatusBean status;
    const N_HWND hwnd = window->GetVideoPlayDlg()->GetVideoPlay()->GetHwnd();
    // A failed status query and a pane that plays nothing both give 0, so a QTRY comparison
    // against a channel keeps waiting until play has started.
    if (CServiceManager::GetInstance()->AvPlayGetStatus(hwnd, status) != 0 || !status.playing)
        return 0;
    return status.chnId;
}

ModalScript::Step Cancel()
{
    // Counterpart of AckWith: the same dialog check, but it presses Cancel and writes no remark.
    return [](QWidget* w) {
        auto* dlg = qobject_cast<AlarmRecordConfirmDlg*>(w);
        QVERIFY(dlg);
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    };
}

} // namespace

class TstAlarmLatest : public QObject {
    Q_OBJECT

private slots:
    // The QVERIFY fails the case at once if the fresh site cannot be set up.
    void init() { QVERIFY(FreshSite()); }
    void cleanup()
    {
        // Drops the recordings the preview cases put in with SetDayRecords, so they do not reach
        // the next case.
        simctl::ClearDayRecords();
        EndCase();
    }

    void listKeepsTheNewest300()
    {
        // The default-built tab has its own listener, so Reset here starts it from an empty list.
        AlarmRecordLatest latest;
        // The tester checks the model's signals and indexes on every change and fails the case
        // through QtTest on any breach, for example while the oldest row drops out.
        QAbstractItemModelTester tester(latest.GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        latest.Reset();
        Report(latest, Numbered(300));
        // The oldest is ticked when the 301st comes: its tick goes with it.
        latest.GetModel()->listChecked = { (1LL << 33) + 1, (1LL << 33) + 2 };
        // The list holds ids +1..+300 with the newest first. The 301st goes to the front and +1
        // falls off the end, so index 0 is +301 and index 299 is +2.
        Report(latest, Numbered(1, 301));
        QCOMPARE(latest.GetFullList().Size(), 300);
        QCOMPARE(latest.GetFullList().At(0).alarmId, (1LL << 33) + 301);
        QCOMPARE(latest.GetFullList().At(299).alarmId, (1LL << 33) + 2);
        // Only the tick of the alarm that left the list is removed; the tick on +2 stays.
        QCOMPARE(latest.GetModel()->listChecked, (QList<qint64> { (1LL << 33) + 2 }));
    }

    // The main window's listener gathers before the tab is built: the tab
    // shows what it gathered, newest first and bounded, and goes on from there.
    void tabShowsWhatTheListenerGathered_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("kept");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("a few") << 5 << 5;
        QTest::newRow("past the bound") << 305 << 300;
    }
    void tabShowsWhatTheListenerGathered()
    {
        QFETCH(int, before);
        QFETCH(int, kept);
        LatestAlarmListener listener;
        Report(listener, Numbered(before));
        // The tab is built on a listener that has already gathered `before` alarms.
        AlarmRecordLatest latest(&listener, nullptr);
        QAbstractItemModelTester tester(latest.GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The per-login hook of a tab built during the login keeps the login's alarms.
        latest.Reset();
        // A shared listener keeps its alarms through Reset; resetAndTheListenersOwner shows the
        // other case.
        QCOMPARE(latest.GetFullList().Size(), kept);
        latest.show();
        QVERIFY(QTest::qWaitForWindowExposed(&latest));
        QCOMPARE(latest.GetShownList().Size(), kept);
        QCOMPARE(latest.GetModel()->rowCount(), kept);
        if (kept > 0) {
            // The newest comes first. With 305 reported, the ids are +1..+305 and the 300 kept are
            // +305 down to +6, that is before - kept + 1.
            QCOMPARE(latest.GetShownList().At(0).alarmId, (1LL << 33) + before);
            QCOMPARE(latest.GetShownList().At(kept - 1).alarmId, (1LL << 33) + before - kept + 1);
        }
        // A later report still reaches the tab through the shared listener; QTRY waits for the
        // coalesced refresh.
        Report(listener, Numbered(1, 1000));
        const LatestAlarmList& shown = latest.GetShownList();
        QTRY_VERIFY(shown.Size() > 0 && shown.At(0).alarmId == (1LL << 33) + 1000);
        // With 300 kept, the new alarm pushes the oldest out and the size stays at 300; with 5
        // kept, it grows to 6.
        QCOMPARE(shown.Size(), qMin(kept + 1, 300));
    }

    // A login's reset empties the tab's own listener; a shared one is emptied
    // by its owner when the login begins, and outlives the tab.
    void resetAndTheListenersOwner_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<int>("kept");
        QTest::newRow("its own listener") << false << 0;
        QTest::newRow("the main window's") << true << 3;
    }
    void resetAndTheListenersOwner()
    {
        QFETCH(bool, shared);
        QFETCH(int, kept);
        LatestAlarmListener outside;
        // Held in a unique_ptr so the tab can be destroyed partway through the case, while the
        // outside listener lives on.
        auto latest = std::make_unique<AlarmRecordLatest>(shared ? &outside : nullptr, nullptr);
        Report(*latest, Numbered(3));
        latest->Reset();
        QCOMPARE(latest->GetFullList().Size(), kept);
        // Reset empties the shown list in both rows, whoever owns the listener.
        QCOMPARE(latest->GetShownList().Size(), 0);
        // After the tab is gone the outside listener still takes reports. With its own listener,
        // the tab never passed its 3 alarms on, so outside ends at 0 + 1; when shared, it ends at
        // 3 + 1.
        latest.reset();
        Report(outside, Numbered(1, 10));
        QCOMPARE(outside.Alarms().Size(), kept + 1);
    }

    // The sound switch changed before the tab existed shows when it is built.
    void soundFollowedBeforeTheTab_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("look");
        QTest::newRow("off") << 0 << "sound_off";
        QTest::newRow("on") << 1 << "sound_on";
    }
    void soundFollowedBeforeTheTab()
    {
        QFETCH(int, value);
        QFETCH(QString, look);
        LatestAlarmListener listener;
        // The first report is the opposite value, so the second is a real change and the tab must
        // show the last value, not the first.
        int first = value ? 0 : 1;
        listener.OnAlarmSoundEvent(&first);
        listener.OnAlarmSoundEvent(&value);
        AlarmRecordLatest latest(&listener, nullptr);
        QCOMPARE(latest.IsSoundOn(), value != 0);
        // The button's look is read from its style sheet, which names the sound state.
        QVERIFY(latest.findChild<QPushButton*>(QStringLiteral("btnAlarmSound"))->styleSheet().contains(look));
    }

    void burstIsShownByOneRefresh()
    {
        AlarmRecordLatest latest;
        latest.Reset();
        latest.show();
        QVERIFY(QTest::qWaitForWindowExposed(&latest));
        // The count is taken after show, because showing may itself refresh.
        const int before = latest.GetRefreshCount();
        Report(latest, Numbered(10));
        // Ten reports only mark one refresh as pending; nothing is shown until its timer fires.
        QVERIFY(latest.IsRefreshPending());
        QCOMPARE(latest.GetShownList().Size(), 0);
        QTRY_COMPARE(latest.GetShownList().Size(), 10);
        // All ten arrive through a single refresh.
        QCOMPARE(latest.GetRefreshCount(), before + 1);
        // Hidden, alarms wait for the page to be shown again, not for the timer.
        latest.hide();
        Report(latest, Numbered(2, 100));
        // While the tab is hidden, no timed refresh is queued.
        QVERIFY(!latest.IsRefreshPending());
        latest.show();
        // Showing the page refreshes at once, with no wait: the 10 earlier alarms plus the 2 new
        // ones make 12.
        QCOMPARE(latest.GetShownList().Size(), 12);
    }

    void serviceAlarmsArrive()
    {
        AlarmRecordLatest latest;
        latest.Reset();
        latest.show();
        // Raised through the simulated service rather than Report, so the whole delivery path is
        // exercised.
        const long long id = simctl::RaiseAlarmOn(FirstChannel(), ALARM_TYPE_MOTION_START, 1);
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_COMPARE(latest.GetShownList().Size(), 1);
        QCOMPARE(latest.GetShownList().At(0).alarmId, id);
    }

    void levelFilterAndHeaderToggle()
    {
        AlarmRecordLatest latest;
        latest.Reset();
        latest.show();
        // Two alarms of level 0 (+1, +2) and one of level 3 (+10); Numbered's third argument is
        // the level.
        QList<CAlarmBean> alarms = Numbered(2, 1, 0) + Numbered(1, 10, 3);
        Report(latest, alarms);
        // Calling the refresh slot directly fills the view without waiting for the timer.
        latest.OnRefreshAllDelay();
        AlarmRecordViewEx* view = latest.GetView();
        // Level 1 off: its rows hide and "Select All" unticks.
        QTest::mouseClick(latest.GetLevelCheck(0)->findChild<QCheckBox*>(), Qt::LeftButton);
        QVERIFY(!latest.GetSelectAll()->isChecked());
        int shown = 0;
        // Only the level-3 row (+10) is left visible out of the three.
        for (int r = 0; r < 3; ++r)
            shown += view->isRowHidden(r) ? 0 : 1;
        QCOMPARE(shown, 1);
        // The header toggle ticks the shown row, and a second press unticks it.
        latest.onLateViewHeaderClicked(0);
        QCOMPARE(latest.GetModel()->listChecked, (QList<qint64> { (1LL << 33) + 10 }));
        latest.onLateViewHeaderClicked(0);
        QVERIFY(latest.GetModel()->listChecked.isEmpty());
        // Turning the level back on makes every level ticked again, and Select All follows.
        QTest::mouseClick(latest.GetLevelCheck(0)->findChild<QCheckBox*>(), Qt::LeftButton);
        QVERIFY(latest.GetSelectAll()->isChecked());
    }

    void acknowledge_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK: the ticked alarms leave the list") << true;
        QTest::newRow("Cancel: nothing changes") << false;
    }
    void acknowledge()
    {
        QFETCH(bool, ok);
        PopupLog popups;
        AlarmRecordLatest latest;
        latest.Reset();
        const long long a = simctl::RaiseAlarmOn(FirstChannel(), ALARM_TYPE_MOTION_START, 1);
        const long long b = simctl::RaiseAlarmOn(FirstChannel(), ALARM_TYPE_INTRUSION, 2);
        const long long c = simctl::RaiseAlarmOn(FirstChannel(), ALARM_TYPE_CROSS_LINE, 2);
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_COMPARE(latest.GetFullList().Size(), 3);
        latest.OnRefreshAllDelay();
        // Alarms a and c are ticked; b stays unticked, so after OK only b may remain.
        latest.GetModel()->listChecked = { a, c };
        // A remark with non-ASCII text checks that it comes back intact through std::string.
        const QString remark = QString::fromUtf8("门已关, checked");
        ModalScript script;
        // The script answers the modal dialog that the acknowledge button opens.
        script.Then(ok ? AckWith(remark) : Cancel());
        QTest::mouseClick(latest.findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        QCOMPARE(script.Handled(), 1);
        // A QVERIFY failing inside the scripted step only returns from the lambda, so this check
        // stops the case here.
        ORVANE_RETURN_IF_FAILED();
        CAlarmBean stored;
        // Alarm a is in the history in both rows; only its check fields differ.
        QCOMPARE(simctl::HistoryAlarm(a, stored), 0);
        if (ok) {
            QCOMPARE(latest.GetFullList().Size(), 1);
            QCOMPARE(latest.GetFullList().At(0).alarmId, b);
            QVERIFY(latest.GetModel()->listChecked.isEmpty());
            QCOMPARE(stored.checkStatus, 1);
            QCOMPARE(QString::fromStdString(stored.remark), remark);
            // The stored checker is the user of the session the site starts with.
            QCOMPARE(stored.checkUser, std::string("admin"));
        } else {
            QCOMPARE(latest.GetFullList().Size(), 3);
            // On Cancel, both ticks stay as well as the three alarms.
            QCOMPARE(latest.GetModel()->listChecked.size(), 2);
            QCOMPARE(stored.checkStatus, 0);
        }
    }

    void acknowledgeFailures_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("code");
        QTest::newRow("the acknowledgement") << "AlarmCheck" << SVC_ERR_SERVER_BUSY;
        QTest::newRow("reading the user") << "SessionQueryUserInfo" << SVC_ERR_NOT_LOGGED_IN;
    }
    void acknowledgeFailures()
    {
        QFETCH(QString, op);
        QFETCH(int, code);
        PopupLog popups;
        AlarmRecordLatest latest;
        latest.Reset();
        const long long a = simctl::RaiseAlarmOn(FirstChannel(), ALARM_TYPE_MOTION_START, 1);
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_COMPARE(latest.GetFullList().Size(), 1);
        latest.OnRefreshAllDelay();
        latest.GetModel()->listChecked = { a };
        // The next call of the named operation fails once with the given code.
        simctl::FailNext(op.toStdString(), 1, code);
        ModalScript script;
        bool stayedOpen = false;
        script.Then([&stayedOpen](QWidget* w) {
            auto* dlg = qobject_cast<AlarmRecordConfirmDlg*>(w);
            QVERIFY(dlg);
            QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            // Checked right after OK: a failed call must leave the dialog open. It is then
            // rejected so the modal loop ends.
            stayedOpen = dlg->isVisible();
            dlg->reject();
        });
        QTest::mouseClick(latest.findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(stayedOpen);
        QCOMPARE(latest.GetFullList().Size(), 1);
        // The popup carries the failure code's text in the form the popup log records.
        QVERIFY(popups.Texts().contains(TxtErrCodeText(code)));
        CAlarmBean stored;
        QCOMPARE(simctl::HistoryAlarm(a, stored), 0);
        QCOMPARE(stored.checkStatus, 0);
    }

    void nothingTickedAndNoRight()
    {
        PopupLog popups;
        AlarmRecordLatest latest;
        latest.Reset();
        // Called with an empty list and no ticks, so the "select at least one" message comes
        // first.
        latest.latestConfirmBtn_slot();
        QCOMPARE(popups.Last(), QStringLiteral("Please select at least one record."));
        Report(latest, Numbered(1));
        latest.OnRefreshAllDelay();
        // An operator without the acknowledge right.
        QCOMPARE(simctl::SetUserPermissions("operator", {}), 0);
        QCOMPARE(CServiceManager::GetInstance()->SessionLogin("operator", "Operator#2026", 0), 0);
        // A double-click on row 0 tries to acknowledge that alarm and is refused for want of the
        // right.
        latest.doubleClickedLatest_slot(latest.GetModel()->index(0, 1));
        QCOMPARE(popups.Last(), QStringLiteral("You do not have permission for this operation."));
        latest.Reset();
        // After Reset under the operator login, the acknowledge button is disabled.
        QVERIFY(!latest.findChild<QPushButton*>(QStringLiteral("btnPublic"))->isEnabled());
    }

    void soundSwitch()
    {
        AlarmRecordLatest latest;
        const bool before = latest.IsSoundOn();
        auto* button = latest.findChild<QPushButton*>(QStringLiteral("btnAlarmSound"));
        // One press flips the stored enableSound; the read-back below compares it against the
        // state before the press.
        QTest::mouseClick(button, Qt::LeftButton);
        CAlarmParam param;
        QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(200, &param), 0);
        QCOMPARE(param.enableSound != 0, !before);
        // The service reports the change back; the button follows.
        QTRY_VERIFY(button->styleSheet().contains(before ? QStringLiteral("sound_off") : QStringLiteral("sound_on")));
    }

    void previewPlaysLiveOrRecorded_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("live");
        QTest::newRow("a recorder's camera: live") << "NVR Lobby" << true;
        QTest::newRow("a shared camera: recorded around the alarm") << "Shared Cam Street" << false;
    }
    void previewPlaysLiveOrRecorded()
    {
        QFETCH(QString, device);
        QFETCH(bool, live);
        PopupLog popups;
        AlarmRecordLatest latest;
        latest.Reset();
        latest.show();
        // The channel id has bit 32 set and the device id in the low 32 bits.
        const long long chn = (1LL << 32) | simctl::DeviceIdByName(device.toStdString());
        // A recording around the alarm, whatever gaps the generated day has at this hour.
        const QDateTime when(QDate::currentDate().addDays(-1), QTime(12, 0, 0));
        CRecordBean record;
        record.chnId = chn;
        record.recordSrc = RECORD_SRC_DEVICE;
        // A 20-minute recording, from 600 s before the alarm to 600 s after, covers any search
        // period around it.
        record.beginTime = static_cast<N_TIME_T>(when.toSecsSinceEpoch() - 600);
        record.endTime = static_cast<N_TIME_T>(when.toSecsSinceEpoch() + 600);
        QCOMPARE(simctl::SetDayRecords(chn, RECORD_SRC_DEVICE, when.toSecsSinceEpoch(), { record }), 0);
        Report(latest, { SourcedAlarm(chn, when) });
        latest.OnRefreshAllDelay();
        latest.GetModel()->openPreviewSlot(0);
        QCOMPARE(latest.GetModel()->GetPreviews().size(), 1);
        // Preview windows are held by the model keyed by channel id.
        WidgetForm* window = latest.GetModel()->GetPreviews().value(chn);
        QVERIFY(window);
        QCOMPARE(window->m_nTag, chn);
        // Titled by the device the camera belongs to.
        QCOMPARE(window->GetTitle(), device);
        QVERIFY(window->isVisible());
        // The recorder's camera plays live; the shared camera plays the recording.
        QCOMPARE(window->GetVideoPlayDlg()->GetVideoPlay()->IsLive(), live);
        // The pane's handle names a window inside the shown pop-up, where the
        // picture is painted (offscreen cannot tell; the case runs on X too).
        const N_HWND hwnd = window->GetVideoPlayDlg()->GetVideoPlay()->GetHwnd();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(nativepane::HandleInside(window, hwnd));
        // Play starts asynchronously, so QTRY waits until the pane reports the alarm's channel.
        QTRY_COMPARE(PlayingChannel(window), chn);
        // A second alarm of the source reuses the window; hiding the table closes it.
        latest.GetModel()->openPreviewSlot(0);
        QCOMPARE(latest.GetModel()->GetPreviews().size(), 1);
        QVERIFY(nativepane::HandleInside(window, hwnd));
        latest.hide();
        // Hiding the tab empties the preview map.
        QVERIFY(latest.GetModel()->GetPreviews().isEmpty());
    }

    // 10 s before and 20 s after the alarm: a recording that reaches into
    // that period plays, one outside it leaves the window live.
    void previewSearchesAroundTheAlarm_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("recorded");
        // With 10 s before and 20 s after, the period is when-10 to when+20. The range -30..-15
        // ends before -10, so nothing is found.
        QTest::newRow("ends before the period") << -30 << -15 << false;
        // The range -15..-9 overlaps the period's first second, and that overlap is enough.
        QTest::newRow("reaches into its start") << -15 << -9 << true;
        QTest::newRow("begins before its end") << 19 << 40 << true;
        // A recording starting at +21 begins after the period ends at +20.
        QTest::newRow("begins after it") << 21 << 40 << false;
    }
    void previewSearchesAroundTheAlarm()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, recorded);
        CAlarmParam param;
        // Read, change and write back, so the other alarm settings are kept while the period is
        // set.
        QCOMPARE(SysConfigAccess::Get(param), 0);
        param.playBeforeSec = 10;
        param.playAfterSec = 20;
        QCOMPARE(SysConfigAccess::Set(param), 0);
        const long long chn = (1LL << 32) | simctl::DeviceIdByName("Shared Cam Street");
        const QDateTime when(QDate::currentDate().addDays(-1), QTime(12, 0, 0));
        CRecordBean record;
        record.chnId = chn;
        record.recordSrc = RECORD_SRC_DEVICE;
        record.beginTime = static_cast<N_TIME_T>(when.toSecsSinceEpoch() + from);
        record.endTime = static_cast<N_TIME_T>(when.toSecsSinceEpoch() + to);
        QCOMPARE(simctl::SetDayRecords(chn, RECORD_SRC_DEVICE, when.toSecsSinceEpoch(), { record }), 0);
        PopupLog popups;
        AlarmRecordLatest latest;
        latest.Reset();
        latest.show();
        Report(latest, { SourcedAlarm(chn, when) });
        latest.OnRefreshAllDelay();
        latest.GetModel()->openPreviewSlot(0);
        WidgetForm* window = latest.GetModel()->GetPreviews().value(chn);
        QVERIFY(window);
        QCOMPARE(window->GetVideoPlayDlg()->GetVideoPlay()->IsLive(), !recorded);
        QCOMPARE(popups.Last(),
            recorded ? QString() : QStringLiteral("No recording found within the specified period of time."));
    }

    // A failed search is said and the source plays live.
    void previewSearchFailurePlaysLive()
    {
        PopupLog popups;
        AlarmRecordLatest latest;
        latest.Reset();
        latest.show();
        const long long chn = (1LL << 32) | simctl::DeviceIdByName("Shared Cam Street");
        // The alarm is an hour old, so a recording search is made for it.
        Report(latest, { SourcedAlarm(chn, QDateTime::currentDateTime().addSecs(-3600)) });
        latest.OnRefreshAllDelay();
        // The next AvSearchRecord fails once; the window still opens, playing live.
        simctl::FailNext("AvSearchRecord", 1, SVC_ERR_SERVER_BUSY);
        latest.GetModel()->openPreviewSlot(0);
        QCOMPARE(popups.Last(), TxtErrCodeText(SVC_ERR_SERVER_BUSY));
        WidgetForm* window = latest.GetModel()->GetPreviews().value(chn);
        QVERIFY(window);
        QVERIFY(window->GetVideoPlayDlg()->GetVideoPlay()->IsLive());
    }

    void previewFailures_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("text");
        QTest::newRow("no device") << "DevGetElement" << "The device does not exist.";
    }
    void previewFailures()
    {
        QFETCH(QString, op);
        QFETCH(QString, text);
        PopupLog popups;
        AlarmRecordLatest latest;
        latest.Reset();
        Report(latest, Numbered(1));
        latest.OnRefreshAllDelay();
        // Failing DevGetElement with not-found gives the device message, and no window is made.
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_NOT_FOUND);
        latest.GetModel()->openPreviewSlot(0);
        QCOMPARE(popups.Last(), text);
        QVERIFY(latest.GetModel()->GetPreviews().isEmpty());
    }

    void offlineDeviceHasNoPreview()
    {
        PopupLog popups;
        AlarmRecordLatest latest;
        latest.Reset();
        Report(latest, Numbered(1));
        latest.OnRefreshAllDelay();
        // The device is marked offline before the preview is asked for; the preview then stops at
        // the offline message with no window.
        QCOMPARE(simctl::SetDeviceStatus(simctl::DeviceIdByName("NVR Lobby"), SVC_ERR_DEVICE_OFFLINE), 0);
        latest.GetModel()->openPreviewSlot(0);
        QCOMPARE(popups.Last(), QStringLiteral("The device is offline."));
        QVERIFY(latest.GetModel()->GetPreviews().isEmpty());
    }

private:
    static QString TxtErrCodeText(int code);
};

#include "common/txt_err_code.h"

// Turns an error code into its text as PopupLog records it, so it can be compared with the logged
// popups.
QString TstAlarmLatest::TxtErrCodeText(int code)
{
    return PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(code));
}

ORVANE_TEST(TstAlarmLatest);
#include "tst_alarm_latest.moc"
