// The pop-up area: its two views, the alarm-sound toggle that follows the
// library's switch, and "Display Link Video".
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

#include <thread>

#include "alerts_test_util.h"
#include "common/txt_err_code.h"
#include "kit/custom_check.h"
#include "kit/pop_info.h"
#include "shell/frame_pop.h"
#include "shell/pop_alarm_list.h"
#include "shell/pop_info_list.h"
#include "sim_control.h"
#include "svc_codes.h"
#include "test_registry.h"

class TestFramePop : public QObject {
    Q_OBJECT

private:
    // Made fresh for each test after the login in init, and released in cleanup before the faults
    // are cleared and the site is reset.
    std::unique_ptr<alertstest::PopInfoHost> m_popHost;

    // These helpers find the form's widgets by object name, so a renamed widget makes them return
    // null and the test dereferences it.
    static QLabel* Title(FramePop& pop) { return pop.findChild<QLabel*>("label"); }
    static QStackedWidget* Stack(FramePop& pop) { return pop.findChild<QStackedWidget*>("stackedWidget"); }
    static QPushButton* SoundButton(FramePop& pop) { return pop.findChild<QPushButton*>("btnAlarmSound"); }
    static CustomCheck* LinkCheck(FramePop& pop) { return pop.findChild<CustomCheck*>("checkLinkView"); }

private slots:
    void init()
    {
        // Every test starts from a reset simulated site, and cleanup resets it again after
        // clearing any injected faults.
        simctl::ResetSite();
        // The main window's pop-up works for a logged-in user.
        QCOMPARE(CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0), 0);
        m_popHost = std::make_unique<alertstest::PopInfoHost>();
    }

    void cleanup()
    {
        m_popHost.reset();
        simctl::ClearFaults();
        simctl::ResetSite();
    }

    void formAfterConstruction()
    {
        FramePop pop;
        QVERIFY(pop.isHidden());
        QVERIFY(!pop.IsShown());
        QVERIFY(pop.IsLinkView());
        QVERIFY(LinkCheck(pop)->isChecked());
        QVERIFY(pop.findChild<QPushButton*>("CloseBtn1"));
        QCOMPARE(SoundButton(pop)->toolTip(), QString("Alarm Sound"));
        QCOMPARE(Stack(pop)->widget(0), static_cast<QWidget*>(pop.GetAlarmList()));
        QCOMPARE(Stack(pop)->widget(1), static_cast<QWidget*>(pop.GetInfoList()));
        // The pop-up is built with a fixed height of 200 and is kept above other windows.
        QCOMPARE(pop.height(), 200);
        QVERIFY(pop.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // The status bar's alarm button twice: shown, then hidden; from the
    // message view one click switches to the alarm view.
    void alarmButtonToggles()
    {
        FramePop pop;
        // The first call shows the alarm view; a second call while it is shown hides it and clears
        // IsShown.
        pop.showAlarmWin_slot();
        QVERIFY(pop.isVisible());
        QCOMPARE(Title(pop)->text(), QString("Latest Alarm"));
        QCOMPARE(Stack(pop)->currentIndex(), 0);
        pop.showAlarmWin_slot();
        QVERIFY(pop.isHidden());
        QVERIFY(!pop.IsShown());
        // Shown on the message view, the same slot does not hide the pop-up; it switches the stack
        // back to index 0 and stays visible.
        pop.ShowView(1);
        pop.showAlarmWin_slot();
        QVERIFY(pop.isVisible());
        QCOMPARE(Stack(pop)->currentIndex(), 0);
    }

    void messageViewHidesToggles()
    {
        FramePop pop;
        pop.ShowView(1);
        QCOMPARE(Title(pop)->text(), QString("Message"));
        QVERIFY(SoundButton(pop)->isHidden());
        QVERIFY(LinkCheck(pop)->isHidden());
        pop.ShowView(0);
        QVERIFY(!SoundButton(pop)->isHidden());
        QVERIFY(!LinkCheck(pop)->isHidden());
        // An index outside the two views (0 and 1) hides the whole pop-up and clears IsShown.
        pop.ShowView(5);
        QVERIFY(pop.isHidden());
        QVERIFY(!pop.IsShown());
    }

    // Unlike the alarm button, the history signal never toggles: a second emission leaves the
    // message view shown, and only showInfoWin_slot hides it.
    void historyButtonNeverHides()
    {
        FramePop pop;
        emit PopInfo::GetInstance()->show_history();
        QVERIFY(pop.isVisible());
        QCOMPARE(Stack(pop)->currentIndex(), 1);
        emit PopInfo::GetInstance()->show_history();
        QVERIFY(pop.isVisible());
        QCOMPARE(Stack(pop)->currentIndex(), 1);
        pop.showInfoWin_slot();
        QVERIFY(pop.isHidden());
    }

    void closeClearsShownAlarmRecordKeepsIt()
    {
        FramePop pop;
        QSignalSpy record(&pop, &FramePop::show_alarm_record);
        pop.ShowView(0);
        // Opening the alarm records hides the pop-up but keeps IsShown true, and emits
        // show_alarm_record once.
        pop.showAlarmRecord();
        QVERIFY(pop.isHidden());
        QVERIFY(pop.IsShown());
        QCOMPARE(record.count(), 1);
        pop.ShowView(0);
        // The close button, by contrast, both hides the pop-up and clears IsShown.
        QTest::mouseClick(pop.findChild<QPushButton*>("CloseBtn1"), Qt::LeftButton);
        QVERIFY(pop.isHidden());
        QVERIFY(!pop.IsShown());
    }

    void doubleClickInAlarmListOpensRecords()
    {
        FramePop pop;
        QSignalSpy record(&pop, &FramePop::show_alarm_record);
        // The alarm list's record signal is forwarded as the pop-up's own show_alarm_record.
        emit pop.GetAlarmList()->showAlarmRecSig();
        QCOMPARE(record.count(), 1);
    }

    void linkViewFollowsCheck()
    {
        FramePop pop;
        QSignalSpy view(&pop, &FramePop::showViewSig);
        // Each change of the check emits showViewSig once with the new state, and IsLinkView
        // follows it.
        LinkCheck(pop)->setChecked(false);
        QVERIFY(!pop.IsLinkView());
        QCOMPARE(view.count(), 1);
        QCOMPARE(view.at(0).at(0).toBool(), false);
        LinkCheck(pop)->setChecked(true);
        QVERIFY(pop.IsLinkView());
        QCOMPARE(view.at(1).at(0).toBool(), true);
    }

    void soundIconFollowsNotification()
    {
        // Sound is switched on before the pop-up is built, so the constructor picks the "on" icon
        // from the library's current setting.
        alertstest::SetAlarmSound(1, 0, 1);
        FramePop pop;
        QVERIFY(pop.IsAlarmSoundOn());
        QVERIFY(SoundButton(pop)->styleSheet().contains("sound_on_normal.png"));
        // The hover rule must appear with exactly this leading indentation of 37 spaces inside the
        // style sheet.
        QVERIFY(SoundButton(pop)->styleSheet().contains(QString(37, ' ') + "QPushButton:hover"));
        int off = 0;
        // The notification is raised from another thread, as the service would; QTRY_VERIFY waits
        // until the icon change has reached the GUI thread.
        std::thread service([&] { pop.OnAlarmSoundEvent(&off); });
        service.join();
        QTRY_VERIFY(SoundButton(pop)->styleSheet().contains("sound_off_normal.png"));
        QVERIFY(SoundButton(pop)->styleSheet().contains("sound_off_active.png"));
    }

    void clickWritesSwitch()
    {
        // Here enableSound starts at 1 and repeatTimes at 3, which is what the checks below read
        // back.
        alertstest::SetAlarmSound(1, 0, 3);
        FramePop pop;
        pop.ShowView(0);
        QTest::mouseClick(SoundButton(pop), Qt::LeftButton);
        CAlarmParam param;
        QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYSCONFIG_ALARM, &param), 0);
        // A click flips only enableSound; repeatTimes keeps its value of 3 through the
        // read-modify-write.
        QCOMPARE(param.enableSound, 0);
        QCOMPARE(param.repeatTimes, 3);
        QTest::mouseClick(SoundButton(pop), Qt::LeftButton);
        CServiceManager::GetInstance()->GetSysConfig(SYSCONFIG_ALARM, &param);
        QCOMPARE(param.enableSound, 1);
    }

    // The icon changes only through the library's notification, so a change
    // made elsewhere (the configuration dialog) shows here too.
    void iconFollowsChangeMadeElsewhere()
    {
        alertstest::SetAlarmSound(1, 0, 1);
        FramePop pop;
        QVERIFY(SoundButton(pop)->styleSheet().contains("sound_on_normal.png"));
        // Switched off through the library rather than the button; the events are delivered first,
        // then the icon is polled.
        alertstest::SetAlarmSound(0, 0, 1);
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_VERIFY(SoundButton(pop)->styleSheet().contains("sound_off_normal.png"));
        QVERIFY(!pop.IsAlarmSoundOn());
        pop.ShowView(0);
        // A click from the off state switches the sound back on, again shown only once the
        // notification arrives.
        QTest::mouseClick(SoundButton(pop), Qt::LeftButton);
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_VERIFY(SoundButton(pop)->styleSheet().contains("sound_on_normal.png"));
    }

    void failedSwitchKeepsSettingsAndSaysSo_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("code");
        // A failed read must not write a default record over the settings.
        QTest::newRow("read fails") << "GetSysConfig" << SVC_ERR_NO_MEMORY;
        QTest::newRow("write fails") << "SetSysConfig" << SVC_ERR_IO;
    }

    void failedSwitchKeepsSettingsAndSaysSo()
    {
        QFETCH(QString, op);
        QFETCH(int, code);
        // enableSound 1, repeatTimes 5 and a sound file are set, so any record written over them
        // would change at least one of these fields.
        alertstest::SetAlarmSound(1, 0, 5, "/sounds/siren.wav");
        FramePop pop;
        pop.ShowView(0);
        QStringList shown;
        // Collects every message PopInfo reports as shown, to check both the wording and the
        // count.
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [&shown](PopMsg& msg) { shown << msg.strMsg; });

        // Makes the named service call, the read or the write the click performs, fail with the
        // row's code.
        simctl::FailNext(op.toStdString(), 1, code);
        QTest::mouseClick(SoundButton(pop), Qt::LeftButton);
        QVERIFY(simctl::WaitEventsDelivered());
        CAlarmParam param;
        QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYSCONFIG_ALARM, &param), SVC_OK);
        QCOMPARE(param.enableSound, 1);
        QCOMPARE(param.repeatTimes, 5);
        QCOMPARE(param.soundFile, std::string("/sounds/siren.wav"));
        QVERIFY(pop.IsAlarmSoundOn());
        QVERIFY(SoundButton(pop)->styleSheet().contains("sound_on_normal.png"));
        // The message carries the reason text that TxtErrCode gives for the injected code.
        QTRY_COMPARE(shown,
            QStringList { QString("Failed to switch the alarm sound(%1).")
                              .arg(TxtErrCode::GetInstance()->GetErrReason(code)) });

        // The failed click left the toggle as it was: the next one switches the sound off.
        QTest::mouseClick(SoundButton(pop), Qt::LeftButton);
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_VERIFY(SoundButton(pop)->styleSheet().contains("sound_off_normal.png"));
        QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYSCONFIG_ALARM, &param), SVC_OK);
        QCOMPARE(param.enableSound, 0);
        // The successful click adds no second message.
        QCOMPARE(shown.size(), 1);
    }

    void resetsForLogin()
    {
        FramePop pop;
        // The alarm event is taken in asynchronously, hence QTRY_COMPARE before the reset.
        CAlarmBean alarm = alertstest::MakeAlarm(1, "2026-01-01 00:00:00");
        pop.GetAlarmList()->OnAlarmEvent(&alarm);
        QTRY_COMPARE(pop.GetAlarmList()->GetAlarms().size(), 1);
        PopMsg msg(1, "m");
        pop.GetInfoList()->OnShowMsg(msg);
        // Together these two calls empty both the alarm list and the message list, which the login
        // path relies on.
        pop.ResetAlarmList();
        pop.ClearMessages();
        QCOMPARE(pop.GetAlarmList()->GetAlarms().size(), 0);
        QCOMPARE(pop.GetInfoList()->GetMessages().size(), 0);
    }
};

ORVANE_TEST(TestFramePop);
#include "tst_frame_pop.moc"
