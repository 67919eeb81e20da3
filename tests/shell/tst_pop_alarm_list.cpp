// The pop-up alarm list and the alarm mail: the ten newest alarms, delayed
// refreshes, letters composed from traps and the mail thread's stop.
#include <QAbstractItemModelTester>
#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include <thread>

#include "alarmrecord/alarm_record_model_ex.h"
#include "alarmrecord/alarm_record_view_ex.h"
#include "alarmrecord/latest_alarm_list.h"
#include "alerts_test_util.h"
#include "map_translator.h"
#include "shell/event_payload.h"
#include "shell/pop_alarm_list.h"
#include "shell/send_email_thread.h"
#include "sim_control.h"
#include "test_checks.h"
#include "test_registry.h"

using alertstest::MakeAlarm;

namespace {

// The outbox folder path reported by the simulator.
QDir Outbox()
{
    return QDir(QString::fromStdString(simctl::OutboxDir()));
}

// A mail account, so that letters reach the outbox.
void SetMailAccount()
{
    // Stores a mail account through the service manager, and the call must return 0.
    CEmailParam account;
    account.smtpServer = "smtp.example.com";
    account.sender = "vms@example.com";
    account.receiver1 = "guard@example.com";
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCONFIG_MAIL, &account), 0);
}

// Returns the names of the .eml files in the outbox, sorted by name.
QStringList Letters()
{
    return Outbox().entryList({ "*.eml" }, QDir::Files, QDir::Name);
}

// The HTML body of a letter in the outbox (base64 after the headers).
QString ReadLetter(const QString& name)
{
    // Returns an empty string if the file cannot be opened or has no blank line after the headers.
    QFile file(Outbox().filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray message = file.readAll();
    // The first CRLF CRLF ends the headers, and the body starts four bytes after it.
    const int bodyStart = message.indexOf("\r\n\r\n");
    if (bodyStart < 0)
        return QString();
    QByteArray encoded = message.mid(bodyStart + 4);
    // Line breaks inside the base64 body are removed before decoding.
    encoded.replace("\r\n", "");
    return QString::fromUtf8(QByteArray::fromBase64(encoded));
}

// Delivers the alarm from another thread, as the library would. The copy lives on this stack until
// join, so the pointer stays valid while OnAlarmEvent runs. The list may change only later, which
// is why tests poll with QTRY.
void Raise(PopAlarmList& list, const CAlarmBean& alarm)
{
    CAlarmBean copy = alarm;
    std::thread service([&] { list.OnAlarmEvent(&copy); });
    service.join();
}

// Returns the alarmTime strings in list order.
QStringList Times(const QList<CAlarmBean>& alarms)
{
    QStringList times;
    for (const CAlarmBean& alarm : alarms)
        times << QString::fromStdString(alarm.alarmTime);
    return times;
}

} // namespace

class TestPopAlarmList : public QObject {
    Q_OBJECT

private slots:
    // Every test starts from a reset site, a logged-in session, a mail account and an empty
    // outbox.
    void init()
    {
        simctl::ResetSite();
        QCOMPARE(CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0), 0);
        ORVANE_CHECKED(SetMailAccount());
        Outbox().removeRecursively();
    }

    void cleanup()
    {
        simctl::ClearFaults();
        simctl::ResetSite();
    }

    // When a device raises an alarm, then it heads the list through the
    // library's alarm observer.
    void raisedAlarmFillsList()
    {
        // Two alarms are raised on channel 1 of the first device. The one raised second heads the
        // list. Column 3 of row 0 shows its type text, and column 2 of row 1 shows the other
        // alarm's source name.
        PopAlarmList list;
        const long long chnId = CChannelBean::MakeId(simctl::DeviceIds().front(), 1);
        const long long first = simctl::RaiseAlarmOn(chnId, ALARM_TYPE_MOTION_START, 2);
        const long long second = simctl::RaiseAlarmOn(chnId, ALARM_TYPE_TAMPERING_START, 3);
        QVERIFY(first > 0 && second > 0);
        QTRY_COMPARE(list.GetAlarms().size(), 2);
        QCOMPARE(list.GetAlarms().first().alarmId, second);
        list.show();
        QCOMPARE(list.GetModel()->index(0, 3).data().toString(), QString("Tampering Detection Started"));
        QCOMPARE(list.GetModel()->index(1, 2).data().toString(),
            QString::fromStdString(list.GetAlarms().at(1).sourceName));
    }

    void manyRaisedAlarmsKeepTen()
    {
        PopAlarmList list;
        const long long chnId = CChannelBean::MakeId(simctl::DeviceIds().front(), 1);
        long long last = 0;
        // Fifteen alarms go into a list that holds kMaxAlarms.
        for (int i = 0; i < 15; ++i)
            last = simctl::RaiseAlarmOn(chnId, ALARM_TYPE_MOTION_START, 3);
        // Waits for event delivery before polling, so the newest id is known to have been sent.
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_VERIFY(!list.GetAlarms().isEmpty() && list.GetAlarms().first().alarmId == last);
        QCOMPARE(list.GetAlarms().size(), PopAlarmList::kMaxAlarms);
    }

    // Each row lists alarm times, newest arrival first, and what TrimOldest down to 2 keeps. Now
    // is 12:00 on 2026-03-10.
    void trimOldest_data()
    {
        QTest::addColumn<QStringList>("times"); // newest arrival first
        QTest::addColumn<QStringList>("kept");
        const QString now = "2026-03-10 12:00:00";
        QTest::newRow("earliest time goes")
            << QStringList { "2026-03-10 11:00:00", "2026-03-10 09:00:00", "2026-03-10 10:00:00" }
            << QStringList { "2026-03-10 11:00:00", "2026-03-10 10:00:00" };
        // Two alarms share 09:00. The one that arrived first, which is last in the list, is
        // dropped.
        QTest::newRow("of equal earliest the first arrival goes")
            << QStringList { "2026-03-10 09:00:00", "2026-03-10 11:00:00", "2026-03-10 09:00:00" }
            << QStringList { "2026-03-10 09:00:00", "2026-03-10 11:00:00" };
        // Times after now do not count as earliest. With every time in the future, the first
        // arrival goes.
        QTest::newRow("all in the future: first arrival goes")
            << QStringList { "2027-01-01 00:00:03", "2027-01-01 00:00:01", "2027-01-01 00:00:02" }
            << QStringList { "2027-01-01 00:00:03", "2027-01-01 00:00:01" };
        QTest::newRow("unreadable: first arrival goes")
            << QStringList { "garbage", "", "13/03/2026" } << QStringList { "garbage", "" };
        // A readable past time is dropped before an unreadable time or a future one.
        QTest::newRow("past time before unreadable")
            << QStringList { "garbage", "2026-03-10 08:00:00", "2027-01-01 00:00:00" }
            << QStringList { "garbage", "2027-01-01 00:00:00" };
    }

    void trimOldest()
    {
        QFETCH(QStringList, times);
        QFETCH(QStringList, kept);
        LatestAlarmList alarms;
        // Prepends from the end, so times[0] ends at the front and the list order matches the row
        // order.
        for (int i = times.size() - 1; i >= 0; --i)
            alarms.Prepend(MakeAlarm(i + 1, times.at(i).toStdString()));
        alarms.TrimOldest(
            2, QDateTime::fromString("2026-03-10 12:00:00", "yyyy-MM-dd hh:mm:ss").toMSecsSinceEpoch());
        QCOMPARE(Times(alarms.Alarms()), kept);
        // Each kept alarm keeps its own time.
        for (int row = 0; row < alarms.Size(); ++row)
            QCOMPARE(alarms.TimeAt(row), LatestAlarmList::ReadTime(alarms.At(row).alarmTime));
    }

    // The time is read as the format "yyyy-MM-dd hh:mm:ss" reads it.
    void readTime_data()
    {
        // Rows include calendar-invalid values, wrong separators, one-digit fields, trailing text
        // and an empty string.
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "2026-03-10 12:34:56";
        QTest::newRow("midnight") << "2026-01-01 00:00:00";
        QTest::newRow("leap day") << "2024-02-29 23:59:59";
        QTest::newRow("no leap day") << "2026-02-29 10:00:00";
        QTest::newRow("month 13") << "2026-13-01 10:00:00";
        QTest::newRow("hour 24") << "2026-03-10 24:00:00";
        QTest::newRow("second 60") << "2026-03-10 12:00:60";
        QTest::newRow("year 0") << "0000-03-10 12:00:00";
        QTest::newRow("one-digit month") << "2026-3-10 12:00:00";
        QTest::newRow("letters") << "2026-0a-10 12:00:00";
        QTest::newRow("slashes") << "2026/03/10 12:00:00";
        QTest::newRow("T separator") << "2026-03-10T12:00:00";
        QTest::newRow("trailing blank") << "2026-03-10 12:00:00 ";
        QTest::newRow("date only") << "2026-03-10";
        QTest::newRow("garbage") << "not a time";
        QTest::newRow("empty") << "";
    }

    void readTime()
    {
        QFETCH(QString, text);
        // Parsed as local time. An invalid result means ReadTime must return kUnreadable.
        const QDateTime parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QCOMPARE(LatestAlarmList::ReadTime(text.toStdString()),
            parsed.isValid() ? parsed.toMSecsSinceEpoch() : LatestAlarmList::kUnreadable);
    }

    // Alarms of a burst share their second; a reordering moves times with their alarms.
    void timesFollowTheirAlarms()
    {
        const QDateTime base = QDateTime::currentDateTime().addSecs(-3600);
        auto at = [&base](int secs) { return base.addSecs(secs).toString("yyyy-MM-dd hh:mm:ss").toStdString(); };
        // Arrivals 1 to 5, newest first in the list.
        const std::vector<std::string> times { at(0), at(0), "garbage", at(1), at(1) };
        LatestAlarmList alarms;
        for (size_t i = 0; i < times.size(); ++i)
            alarms.Prepend(MakeAlarm(qint64(i) + 1, times[i]));
        // The stored time of each row must equal the time read from that row's own alarm.
        for (int row = 0; row < alarms.Size(); ++row)
            QCOMPARE(alarms.TimeAt(row), LatestAlarmList::ReadTime(alarms.At(row).alarmTime));

        PopAlarmList list;
        for (size_t i = 0; i < times.size(); ++i)
            Raise(list, MakeAlarm(qint64(i) + 1, times[i]));
        QTRY_COMPARE(list.GetAlarms().size(), int(times.size()));
        // The view's reordering (a drag) goes through the model's changePos:
        // alarm 1 (earliest) to the top, alarm 5 (latest) to the bottom.
        emit list.GetModel()->changePos(0, 4);
        QCOMPARE(list.GetAlarms().first().alarmId, 1LL);
        QCOMPARE(list.GetAlarms().last().alarmId, 5LL);
        // Making room then goes by the moved times: of the two earliest, the
        // lower row (alarm 2) goes, not the latest alarm now at the bottom.
        const int more = PopAlarmList::kMaxAlarms - int(times.size()) + 1;
        for (int i = 0; i < more; ++i)
            Raise(list, MakeAlarm(100 + i, at(2)));
        QTRY_COMPARE(list.GetAlarms().first().alarmId, 100LL + more - 1);
        QCOMPARE(list.GetAlarms().size(), PopAlarmList::kMaxAlarms);
        QStringList ids;
        for (const CAlarmBean& alarm : list.GetAlarms())
            ids << QString::number(alarm.alarmId);
        // The joined id list is printed if the check fails.
        QVERIFY2(!ids.contains("2") && ids.contains("1") && ids.contains("5"), qPrintable(ids.join(',')));
    }

    // The eleventh alarm drops the one with the earliest time.
    void eleventhAlarmDropsEarliest()
    {
        PopAlarmList list;
        // The tester checks the model's consistency on every insertion and removal.
        QAbstractItemModelTester tester(list.GetModel());
        const QDateTime base = QDateTime::currentDateTime().addSecs(-3600);
        for (int i = 0; i < 11; ++i) {
            // The fourth alarm carries the earliest time.
            const QDateTime time = i == 3 ? base.addSecs(-600) : base.addSecs(i);
            Raise(list, MakeAlarm(i + 1, time.toString("yyyy-MM-dd hh:mm:ss").toStdString()));
        }
        QTRY_COMPARE(list.GetAlarms().size(), 10);
        // Eleven arrivals into ten places: alarm 11 heads the list and alarm 4 is gone.
        QCOMPARE(list.GetAlarms().first().alarmId, 11LL);
        for (const CAlarmBean& alarm : list.GetAlarms())
            QVERIFY(alarm.alarmId != 4);
    }

    // Rows give a time one year ahead, an unreadable text and an empty string.
    void futureAndUnreadableTimesStayBounded_data()
    {
        QTest::addColumn<QString>("time");
        QTest::newRow("future") << QDateTime::currentDateTime().addYears(1).toString("yyyy-MM-dd hh:mm:ss");
        QTest::newRow("unreadable") << "not a time";
        QTest::newRow("empty") << "";
    }

    void futureAndUnreadableTimesStayBounded()
    {
        QFETCH(QString, time);
        PopAlarmList list;
        // Twenty-five alarms share a time that never counts as earliest, so every trim drops the
        // first arrival.
        for (int i = 0; i < 25; ++i)
            Raise(list, MakeAlarm(i + 1, time.toStdString()));
        QTRY_VERIFY(!list.GetAlarms().isEmpty() && list.GetAlarms().first().alarmId == 25);
        QCOMPARE(list.GetAlarms().size(), PopAlarmList::kMaxAlarms);
        // 25 - 10 + 1 = 16, the oldest arrival still kept.
        QCOMPARE(list.GetAlarms().last().alarmId, 16LL);
    }

    void hiddenListCatchesUpWhenShown()
    {
        PopAlarmList list;
        // Counts model resets, so the test can tell when the hidden list's model is refreshed.
        QSignalSpy resets(list.GetModel(), &QAbstractItemModel::modelReset);
        const std::string time = QDateTime::currentDateTime().addSecs(-5).toString("yyyy-MM-dd hh:mm:ss").toStdString();
        for (int i = 0; i < 12; ++i)
            Raise(list, MakeAlarm(i + 1, time));
        QTRY_VERIFY(!list.GetAlarms().isEmpty() && list.GetAlarms().first().alarmId == 12);
        // Same second: the first arrivals made room.
        QCOMPARE(list.GetAlarms().last().alarmId, 3LL);
        // While hidden, new alarms schedule no refresh and never reset the model. Showing the list
        // resets it once.
        QVERIFY(!list.IsRefreshPending());
        QCOMPARE(resets.count(), 0);
        list.show();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(list.GetModel()->rowCount(), 10);
    }

    void burstWhileVisibleRefreshesOnce()
    {
        PopAlarmList list;
        list.show();
        QSignalSpy resets(list.GetModel(), &QAbstractItemModel::modelReset);
        // Five alarms arrive close together while the list is visible.
        for (int i = 0; i < 5; ++i)
            Raise(list, MakeAlarm(i + 1, "2026-01-01 00:00:00"));
        // The burst schedules a delayed refresh, which resets the model once within three seconds.
        QTRY_VERIFY(list.IsRefreshPending());
        QTRY_COMPARE_WITH_TIMEOUT(resets.count(), 1, 3000);
        // Waiting past one more delay shows that the burst caused no second reset.
        QTest::qWait(PopAlarmList::kRefreshDelayMs + 200);
        QCOMPARE(resets.count(), 1);
    }

    void levelFilterHidesOnlyTheRow()
    {
        PopAlarmList list;
        list.show();
        // Levels 2 and 9: after the refresh, the level-2 row is hidden and the level-9 row is
        // shown, while both alarms stay in the list.
        Raise(list, MakeAlarm(1, "2026-01-01 00:00:00", 2));
        Raise(list, MakeAlarm(2, "2026-01-01 00:00:01", 9));
        QTRY_COMPARE(list.GetAlarms().size(), 2);
        // Calls the delayed refresh directly instead of waiting for its delay.
        list.OnRefreshAllDelay();
        QVERIFY(list.GetView()->isRowHidden(0));
        QVERIFY(!list.GetView()->isRowHidden(1));
    }

    void clearAlarms()
    {
        PopAlarmList list;
        Raise(list, MakeAlarm(1, "2026-01-01 00:00:00"));
        QTRY_COMPARE(list.GetAlarms().size(), 1);
        // ClearAlarms empties the model at once, with no delayed refresh.
        list.ClearAlarms();
        QCOMPARE(list.GetModel()->rowCount(), 0);
    }

    void doubleClickAsksForAlarmRecords()
    {
        PopAlarmList list;
        list.resize(800, 300);
        list.show();
        Raise(list, MakeAlarm(1, "2026-01-01 00:00:00"));
        QTRY_COMPARE(list.GetAlarms().size(), 1);
        // Refreshes first, so row 0 exists in the view and visualRect has a cell to target.
        list.OnRefreshAllDelay();
        QSignalSpy asked(&list, &PopAlarmList::showAlarmRecSig);
        AlarmRecordViewEx* view = list.GetView();
        const QRect cell = view->visualRect(list.GetModel()->index(0, 1));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        // A left double-click on a cell emits showAlarmRecSig once. The right double-click that
        // follows adds nothing.
        QCOMPARE(asked.count(), 1);
        QTest::mouseDClick(view->viewport(), Qt::RightButton, Qt::NoModifier, cell.center());
        QCOMPARE(asked.count(), 1);
    }

    void mailBody()
    {
        const long long devId = simctl::DeviceIds().front();
        // A device name with markup and an ampersand checks that the source is HTML-escaped in the
        // letter.
        QCOMPARE(simctl::RenameDevice(devId, "<b>Gate & Yard</b>"), 0);
        CAlarmTrapBean trap;
        trap.devId = devId;
        trap.alarmType = 501;
        trap.alarmLevel = 0;
        trap.alarmTime = "2026-03-01 10:00:00";
        // Traced: level 0 prints as Level 1, the four items are joined by <br>, and the subject is
        // fixed.
        const CEmailLetter letter = PopAlarmList::ComposeMail(trap);
        QCOMPARE(QString::fromStdString(letter.subject), QString("Alarm Mail"));
        QCOMPARE(QString::fromStdString(letter.content),
            QString("Alarm Time: 2026-03-01 10:00:00<br>Alarm Source: &lt;b&gt;Gate &amp; Yard&lt;/b&gt;<br>"
                    "Alarm Type: Motion Detection Started<br>Alarm Level: Level 1"));
    }

    // The Chinese client writes the whole mail in Chinese, its subject too.
    void mailInTheClientLanguage()
    {
        // Installs a translator with two entries. The subject and the time line must come out
        // translated.
        MapTranslator chinese;
        chinese.Add("PopAlarmList", QStringLiteral("Alarm Mail"), QStringLiteral("报警邮件"));
        chinese.Add("PopAlarmList", QStringLiteral("Alarm Time: %1"), QStringLiteral("报警时间：%1"));
        chinese.Install();
        CAlarmTrapBean trap;
        trap.devId = simctl::DeviceIds().front();
        trap.alarmType = 501;
        trap.alarmTime = "2026-03-01 10:00:00";
        const CEmailLetter letter = PopAlarmList::ComposeMail(trap);
        QCOMPARE(QString::fromStdString(letter.subject), QStringLiteral("报警邮件"));
        QVERIFY(QString::fromStdString(letter.content).startsWith(QStringLiteral("报警时间：2026-03-01 10:00:00")));
    }

    void mailForUnknownDeviceAndLevel()
    {
        // With an unknown device id, the source is empty. Level 7 prints an empty level, and the
        // time text itself is escaped too.
        CAlarmTrapBean trap;
        trap.devId = 99999999;
        trap.alarmType = 501;
        trap.alarmLevel = 7;
        trap.alarmTime = "<now>";
        const QString body = QString::fromStdString(PopAlarmList::ComposeMail(trap).content);
        QVERIFY2(body.startsWith("Alarm Time: &lt;now&gt;<br>Alarm Source: <br>"), qPrintable(body));
        QVERIFY(body.endsWith("<br>Alarm Level: "));
    }

    // When the library reports a trap in group 6, then a letter with the
    // escaped device name lands in the outbox.
    void trapEventSendsMail()
    {
        const long long devId = simctl::DeviceIds().front();
        // Here level 1 prints as Level 2, and the renamed source appears escaped in the body.
        simctl::RenameDevice(devId, "Cam <1> & Co");
        PopAlarmList list;
        CAlarmTrapBean trap;
        trap.devId = devId;
        trap.alarmType = ALARM_TYPE_DEVICE_OFFLINE;
        trap.alarmLevel = 1;
        trap.alarmTime = "2026-03-01 10:00:00";
        simctl::RaiseAlarmTrap(trap);
        QVERIFY(simctl::WaitEventsDelivered());
        // Polls up to five seconds for the letter, which the mail thread writes later.
        QTRY_COMPARE_WITH_TIMEOUT(Letters().size(), 1, 5000);
        QCOMPARE(ReadLetter(Letters().first()),
            QString("Alarm Time: 2026-03-01 10:00:00<br>Alarm Source: Cam &lt;1&gt; &amp; Co<br>"
                    "Alarm Type: Device Offline<br>Alarm Level: Level 2"));
    }

    void otherGroupSixEventSendsNoMail()
    {
        PopAlarmList list;
        CAlarmTrapBean trap;
        trap.devId = simctl::DeviceIds().front();
        CEventBean event;
        // Event type 8 in the pop-alarm group carries a trap but must queue no letter.
        event.type = 8;
        eventpayload::SetTrap(event, &trap);
        simctl::InjectEvent(EVENT_GROUP_POP_ALARM, event);
        QVERIFY(simctl::WaitEventsDelivered());
        // Waits one send interval plus 300 ms, so a queued letter would have left.
        QTest::qWait(SendEmailThread::kIntervalMs + 300);
        QVERIFY(Letters().isEmpty());
        QCOMPARE(list.GetMailThread()->GetPendingCount(), 0);
    }

    void lettersLeaveOneBySecond()
    {
        // Three letters are queued before the thread starts.
        SendEmailThread thread;
        for (int i = 0; i < 3; ++i) {
            CEmailLetter letter;
            letter.subject = "Alarm Mail";
            letter.content = "n" + std::to_string(i);
            thread.AddMail(letter);
        }
        thread.start();
        QTRY_COMPARE(Letters().size(), 1);
        // After the first letter leaves, the other two are still pending, showing one letter per
        // interval.
        QCOMPARE(thread.GetPendingCount(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(Letters().size(), 3, 5000);
    }

    // A storm of letters does not pile up: the first ones wait, the rest are dropped.
    void mailQueueIsBounded()
    {
        SendEmailThread thread;
        const int extra = 5;
        // Queues five more letters than kMaxPending. The queue keeps the first kMaxPending and
        // counts the rest as dropped.
        for (int i = 0; i < SendEmailThread::kMaxPending + extra; ++i) {
            CEmailLetter letter;
            letter.subject = "Alarm Mail";
            letter.content = "n" + std::to_string(i);
            thread.AddMail(letter);
        }
        QCOMPARE(thread.GetPendingCount(), SendEmailThread::kMaxPending);
        QCOMPARE(thread.GetDroppedCount(), extra);
        thread.start();
        QTRY_COMPARE(Letters().size(), 1);
        // The earliest kept letter, n0, leaves first.
        QCOMPARE(ReadLetter(Letters().first()), QStringLiteral("n0"));
        // Room again: the next letter is kept.
        CEmailLetter next;
        next.subject = "Alarm Mail";
        next.content = "next";
        thread.AddMail(next);
        // One letter has left, so the new one fits and the dropped count stays at five.
        QCOMPARE(thread.GetDroppedCount(), extra);
    }

    // Stopping wakes the thread from its pause: it ends without being killed.
    void mailThreadStopsCleanly()
    {
        auto* list = new PopAlarmList;
        QPointer<SendEmailThread> thread = list->GetMailThread();
        QVERIFY(thread->isRunning());
        // A short wait lets the mail thread reach its pause before the delete.
        QTest::qWait(50);
        QSignalSpy finished(thread.data(), &QThread::finished);
        delete list;
        // Finished and deleted by the list itself, not handed off to end later.
        QCOMPARE(finished.count(), 1);
        QVERIFY(thread.isNull());
    }
};

ORVANE_TEST(TestPopAlarmList);
#include "tst_pop_alarm_list.moc"
