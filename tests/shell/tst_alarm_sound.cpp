// The alarm sound: sound requests from alarm texts, the player on its thread,
// sequential repeats, the settings it follows and the real output's failures.
#include <QDataStream>
#include <QDate>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

#include "alerts_test_util.h"
#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "shell/event_payload.h"
#include "shell/main_event_handler.h"
#include "shell/play_sound_handle.h"
#include "sim_control.h"
#include "test_registry.h"

using alertstest::FakeSoundOutput;

namespace {

// A channel alarm on the first recorder's first channel.
CAlarmBean ChannelAlarm()
{
    // The first device the simulated site lists; tests later fetch its name with DevGetElement to
    // build the texts they expect.
    const long long devId = simctl::DeviceIds().front();
    CAlarmBean alarm = alertstest::MakeAlarm(1, "2026-03-01 10:20:30", 0, 501);
    // Channel 1 of that device, so the handler resolves the source to a device whose name fills
    // the ${1} placeholder.
    alarm.sourceId = CChannelBean::MakeId(devId, 1);
    // Fills ${2}: in alarmTextsBecomeSoundRequests the text "${2}!" becomes " Gate !".
    alarm.sourceName = "Gate";
    return alarm;
}

// A mono 16-bit PCM WAV file of the given number of samples at 8 kHz.
QByteArray Wav(int samples)
{
    // Two bytes per sample, all zero to start; 8000 samples give 16000 data bytes.
    QByteArray data(samples * 2, '\0');
    // Only the high byte of each little-endian sample is set, so the samples switch between two
    // levels every 8 samples: a square wave with a 16-sample period, 500 Hz at 8000 samples per
    // second.
    for (int i = 0; i < samples; ++i)
        data[i * 2 + 1] = static_cast<char>((i / 8) % 2 ? 0x20 : -0x20);
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    // WAV fields are little-endian while QDataStream defaults to big-endian, so the order must be
    // set before the first integer is written.
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.writeRawData("RIFF", 4);
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of fmt chunk and 8
    // of data chunk header make the 36, so Wav(8000) gives 16036.
    stream << quint32(36 + data.size());
    // The form type and the fmt chunk id are written together as one 8-byte run.
    stream.writeRawData("WAVEfmt ", 8);
    // A 16-byte fmt chunk: format 1 (PCM), one channel, 8000 Hz, 16000 bytes per second (8000 ×
    // 2), block align 2, 16 bits per sample; the format tag lands at byte 20 of the file, which
    // playableWav_data overwrites.
    stream << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2)
           << quint16(16);
    stream.writeRawData("data", 4);
    // Data chunk size; with this field the header is exactly 44 bytes, the length playableWav_data
    // cuts against.
    stream << quint32(data.size());
    stream.writeRawData(data.constData(), data.size());
    return out;
}

// Returns the path whether or not the write succeeded, so a failed write shows up only as a
// missing or short file to the code under test.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

} // namespace

// Each slot runs on a reset simulated site with a logged-in session; a handler or player made in a
// slot lives only for that slot.
class TestAlarmSound : public QObject {
    Q_OBJECT

private:
    // Created anew in init and released in cleanup, so every slot has its own pop-up host.
    std::unique_ptr<alertstest::PopInfoHost> m_popHost;

private slots:
    void init()
    {
        // Resetting before the login gives each slot the same devices and settings, whatever the
        // slot before it did.
        simctl::ResetSite();
        // The main window's events arrive after the login.
        QCOMPARE(CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0), 0);
        m_popHost = std::make_unique<alertstest::PopInfoHost>();
    }

    void cleanup()
    {
        // The host goes before the faults are cleared and the site is reset, the reverse of init;
        // clearing faults keeps an unused FailNext from one slot hitting the next.
        m_popHost.reset();
        simctl::ClearFaults();
        simctl::ResetSite();
    }

    void fillSoundText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no placeholders") << "Plain text" << "Plain text";
        // Each ${n} for n from 0 to 4 becomes the nth value with one blank on each side, so "org"
        // turns into " org " and neighbours end up two blanks apart.
        QTest::newRow("all five") << "${0}${1}${2}${3}${4}" << " org  dev  src  time  type ";
        QTest::newRow("blank after key") << "${1} is down" << " dev  is down";
        // Every occurrence is replaced, not only the first.
        QTest::newRow("every occurrence") << "${2}/${2}" << " src / src ";
        // Only numbers 0 to 4 have values; a higher one is left as written.
        QTest::newRow("sixth number stays") << "${5}" << "${5}";
        // The key must match exactly; a blank inside the braces makes it plain text.
        QTest::newRow("blank inside braces stays") << "${ 1}" << "${ 1}";
        // Only the dollar-brace form is a placeholder: "$(1)" passes through while "${1}" becomes
        // " dev ".
        QTest::newRow("lower case only") << "$(1) ${1}" << "$(1)  dev ";
    }

    void fillSoundText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The index in this array is the placeholder number: values[1] fills ${1}.
        const QString values[5] = { "org", "dev", "src", "time", "type" };
        QCOMPARE(MainEventHandler::FillSoundText(text, values), expected);
    }

    void valueLookingLikeKeyStays()
    {
        const QString values[5] = { "${1}", "dev", "src", "time", "type" };
        // Replacement text is not scanned again: "${0}" gives " ${1} ", not " dev ", even though
        // the value looks like a key.
        QCOMPARE(MainEventHandler::FillSoundText("${0}", values), QString(" ${1} "));
    }

    // When the library sends an alarm with two texts from its own thread,
    // then two filled texts reach the player and each plays the file three times.
    void alarmTextsBecomeSoundRequests()
    {
        // Sound on, mode 0, three plays per text, in the column order that playModes uses.
        alertstest::SetAlarmSound(1, 0, 3);
        auto* output = new FakeSoundOutput(0);
        MainEventHandler handler(output);
        // Records every sendSoundText emission with its arguments, in order.
        QSignalSpy texts(&handler, &MainEventHandler::sendSoundText);

        // The library's records live only during the call.
        const CAlarmBean source = ChannelAlarm();
        // The alarm, list and event are locals of this thread and are destroyed when it ends; the
        // join below makes sure they are gone before the texts are checked, so the handler must
        // copy what it needs during OnServiceEvent.
        std::thread service([&] {
            CAlarmBean alarm = source;
            std::list<std::string> list { "Alarm at ${1}", "${2}!" };
            CEventBean event;
            event.type = EVENT_ALARM_SOUND_TEXTS;
            eventpayload::SetAlarm(event, &alarm, &list);
            handler.OnServiceEvent(&event);
        });
        service.join();

        // The texts arrive through the event loop after the call from the other thread, so the
        // count is polled rather than checked once.
        QTRY_COMPARE(texts.count(), 2);
        CDeviceBean device;
        CServiceManager::GetInstance()->DevGetElement(simctl::DeviceIds().front(), device);
        // "Alarm at ${1}" keeps its own blank and adds the padded device name, which puts two
        // blanks before the name.
        QCOMPARE(texts.at(0).at(0).toString(), QString("Alarm at  %1 ").arg(QString::fromStdString(device.name)));
        QCOMPARE(texts.at(1).at(0).toString(), QString(" Gate !"));
        // Two texts times three repeats give six starts, none of them overlapping another.
        QTRY_COMPARE(output->StartCount(), 6);
        QCOMPARE(output->Overlaps(), 0);
        // No path was passed to SetAlarmSound, and this is the file expected to play in that case.
        QCOMPARE(output->Started().first(), QString("/tmp/alarm.wav"));
    }

    // A device raises an alarm: the main window's events turn its text into
    // one sound request, played as often as the settings say.
    void raisedAlarmPlaysSound()
    {
        // Two plays per text for this slot.
        alertstest::SetAlarmSound(1, 0, 2);
        auto* output = new FakeSoundOutput(0);
        MainEventHandler handler(output);
        // Attach subscribes the handler to the library's events; detachedHandlerHearsNothing shows
        // that nothing arrives after Detach.
        handler.Attach();
        QSignalSpy texts(&handler, &MainEventHandler::sendSoundText);
        const long long devId = simctl::DeviceIds().front();
        simctl::RaiseAlarmOn(CChannelBean::MakeId(devId, 1), ALARM_TYPE_MOTION_START, 2);
        // Waits until the simulated library has handed out its events before polling for their
        // effects.
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_COMPARE(texts.count(), 1);
        CDeviceBean device;
        CServiceManager::GetInstance()->DevGetElement(devId, device);
        // The device name appears with a blank on each side, as placeholder filling gives it.
        QVERIFY(texts.at(0).at(0).toString().contains(" " + QString::fromStdString(device.name) + " "));
        QVERIFY(texts.at(0).at(0).toString().endsWith(" Motion Detection Started "));
        // One text times two repeats.
        QTRY_COMPARE(output->StartCount(), 2);
        QCOMPARE(output->Overlaps(), 0);
    }

    void linkageFailureAndServiceErrorShown()
    {
        MainEventHandler handler(new FakeSoundOutput(0));
        handler.Attach();
        QStringList shown;
        // Collects the text of every message the pop-up shows, in the order shown.
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [&](PopMsg& msg) { shown << msg.strMsg; });
        PopInfo::GetInstance()->SetStepInterval(10);
        const long long devId = simctl::DeviceIds().front();
        simctl::RaiseLinkageFailure(EVENT_ALARM_OUTPUT_FAILED, devId, SVC_ERR_NOT_FOUND);
        simctl::RaiseServiceError(SVC_ERR_NOT_FOUND);
        QVERIFY(simctl::WaitEventsDelivered());
        // The linkage failure was raised first, so its message is the first one shown.
        QTRY_COMPARE(shown.size(), 2);
        CDeviceBean device;
        CServiceManager::GetInstance()->DevGetElement(devId, device);
        // The linkage failure message joins the device name with the reason text for the error
        // code, with the reason in parentheses.
        QCOMPARE(shown.at(0),
            QString("Failed to trigger alarm output of %1(%2).")
                .arg(QString::fromStdString(device.name),
                    TxtErrCode::GetInstance()->GetErrReason(SVC_ERR_NOT_FOUND)));
        // A plain service error shows the error text, not the reason used above.
        QCOMPARE(shown.at(1), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NOT_FOUND));
    }

    void detachedHandlerHearsNothing()
    {
        MainEventHandler handler(new FakeSoundOutput(0));
        handler.Attach();
        handler.Detach();
        QSignalSpy reports(&handler, &MainEventHandler::report_event);
        simctl::RaiseServiceError(SVC_ERR_NOT_FOUND);
        QVERIFY(simctl::WaitEventsDelivered());
        // Absence cannot be polled for, so a fixed wait gives any late delivery time to arrive
        // before the count is checked.
        QTest::qWait(20);
        QCOMPARE(reports.count(), 0);
    }

    void emptyTextListSendsNothing()
    {
        auto* output = new FakeSoundOutput(0);
        MainEventHandler handler(output);
        QSignalSpy texts(&handler, &MainEventHandler::sendSoundText);
        // An empty list is not an error: the call returns 0, sends nothing and shows no pop-up.
        QCOMPARE(handler.SendAlarmSoundTexts(ChannelAlarm(), {}), 0);
        QCOMPARE(texts.count(), 0);
        QCOMPARE(PopInfo::GetInstance()->GetPendingCount(), 0);
        QVERIFY(PopInfo::GetInstance()->isHidden());
    }

    void unknownDeviceShowsErrorAndNoSound()
    {
        auto* output = new FakeSoundOutput(0);
        MainEventHandler handler(output);
        QSignalSpy texts(&handler, &MainEventHandler::sendSoundText);
        CAlarmBean alarm = ChannelAlarm();
        alarm.alarmType = 19; // a device alarm: the source is the device
        // An id that no device on the simulated site has, so the source lookup fails.
        alarm.sourceId = 987654;
        // A failed lookup gives a nonzero return, no sound text and a visible pop-up.
        QVERIFY(handler.SendAlarmSoundTexts(alarm, { "x" }) != 0);
        QCOMPARE(texts.count(), 0);
        QVERIFY(PopInfo::GetInstance()->isVisible());
    }

    // Events still queued when the handler goes are dropped with the queue:
    // nothing shown, nothing played, nothing left behind.
    void eventsQueuedAtTeardownDropped()
    {
        auto* output = new FakeSoundOutput(0);
        // Made on the heap so it can be deleted while its events still wait in the queue.
        auto* handler = new MainEventHandler(output);
        CAlarmBean alarm = ChannelAlarm();
        std::list<std::string> list { "${1}" };
        CEventBean sound;
        sound.type = 43;
        eventpayload::SetAlarm(sound, &alarm, &list);
        CEventBean error;
        error.type = 91;
        error.lParam[1] = 8;
        // Handed over from another thread, so neither event is handled during the call; the
        // handler is deleted before this thread's event loop can run them.
        std::thread service([&] {
            handler->OnServiceEvent(&sound);
            handler->OnServiceEvent(&error);
        });
        service.join();
        delete handler;
        // Gives any event that survived the deletion time to show up before checking that the
        // pop-up has nothing pending.
        QTest::qWait(20);
        QCOMPARE(PopInfo::GetInstance()->GetPendingCount(), 0);
        QVERIFY(PopInfo::GetInstance()->isHidden());
    }

    void unlistedEventTypeIgnored()
    {
        MainEventHandler handler(new FakeSoundOutput(0));
        QSignalSpy reports(&handler, &MainEventHandler::report_event);
        CEventBean event;
        // A type the handler does not act on: no report_event follows.
        event.type = 42;
        handler.OnServiceEvent(&event);
        // This type produces no report either.
        event.type = EVENT_BATCH_RESULTS;
        handler.OnServiceEvent(&event);
        QCOMPARE(reports.count(), 0);
    }

    void presetFailureShowsDeviceAndReason_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("start");
        QTest::newRow("preset") << 13 << "Failed to go to the alarm-triggered preset of ";
        QTest::newRow("alarm output") << 14 << "Failed to trigger alarm output of ";
    }

    void presetFailureShowsDeviceAndReason()
    {
        QFETCH(int, type);
        QFETCH(QString, start);
        MainEventHandler handler(new FakeSoundOutput(0));
        QStringList shown;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [&](PopMsg& msg) { shown << msg.strMsg; });
        CEventBean event;
        event.type = type;
        // The device id goes in lParam[0], and the message names that device.
        event.lParam[0] = simctl::DeviceIds().front();
        event.lParam[1] = 8;
        // Called directly on the test thread, without Attach.
        handler.OnServiceEvent(&event);
        QTRY_COMPARE(shown.size(), 1);
        CDeviceBean device;
        CServiceManager::GetInstance()->DevGetElement(simctl::DeviceIds().front(), device);
        // QVERIFY2 prints the shown text when the prefix does not match.
        QVERIFY2(shown.first().startsWith(start + QString::fromStdString(device.name) + "("), qPrintable(shown.first()));
    }

    // A configuration read failure on the sound thread reaches the pop-up on
    // the user-interface thread, and nothing plays.
    void settingsReadFailureShownOnUiThread()
    {
        alertstest::SetAlarmSound(1, 0, 1);
        auto* output = new FakeSoundOutput(0);
        MainEventHandler handler(output);
        // The test's own thread, which is the user-interface thread here.
        QThread* uiThread = QThread::currentThread();
        QThread* shownOn = nullptr;
        // A direct connection runs the lambda on whichever thread emits, so shownOn records the
        // thread that actually shows the message.
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [&](PopMsg&) { shownOn = QThread::currentThread(); }, Qt::DirectConnection);
        // The next read of the system configuration fails; the player reads it on the sound thread
        // when a request arrives.
        simctl::FailNext("GetSysConfig", 1, 5);
        // Emitting the signal directly hands a request to the sound thread without any alarm
        // parsing.
        emit handler.sendSoundText("text", ALARM_TYPE_MANUAL);
        QTRY_VERIFY(shownOn != nullptr);
        QCOMPARE(shownOn, uiThread);
        // After the pop-up, a short wait confirms that no play started despite the failed read.
        QTest::qWait(50);
        QCOMPARE(output->StartCount(), 0);
    }

    void playModes_data()
    {
        QTest::addColumn<int>("enable");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("plays");
        // Columns: sound switch, mode, repeats, text, and the number of plays expected.
        QTest::newRow("local sound") << 1 << 0 << 1 << "x" << 1;
        QTest::newRow("switch off") << 0 << 0 << 3 << "x" << 0;
        // Mode 1 with a text still plays the configured file once.
        QTest::newRow("tts with text plays the file") << 1 << 1 << 1 << "Alarm" << 1;
        // An empty text with mode 1 still gives one play.
        QTest::newRow("tts empty text") << 1 << 1 << 1 << "" << 1;
        QTest::newRow("repeat 5") << 1 << 0 << 5 << "x" << 5;
        // Zero repeats and negative repeats both mean no play at all.
        QTest::newRow("repeat 0") << 1 << 0 << 0 << "x" << 0;
        QTest::newRow("repeat negative") << 1 << 0 << -2 << "x" << 0;
    }

    void playModes()
    {
        QFETCH(int, enable);
        QFETCH(int, mode);
        QFETCH(int, repeats);
        QFETCH(QString, text);
        QFETCH(int, plays);
        alertstest::SetAlarmSound(enable, mode, repeats);
        auto* output = new FakeSoundOutput(0);
        // The player is used directly, on the test thread, without a handler or a sound thread.
        PlaySoundHandle player(output);
        player.OnPlayAlarmSound(text, ALARM_TYPE_MANUAL);
        QTRY_COMPARE(output->StartCount(), plays);
        // After the expected count is reached, a short wait shows that no further plays follow.
        QTest::qWait(30);
        QCOMPARE(output->StartCount(), plays);
    }

    void playsTheSoundOfTheAlarmsKind_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<bool>("kindHasFile");
        QTest::addColumn<QString>("played");
        // Motion start and motion end share one setting, as device offline and camera offline do
        // in the rows below.
        QTest::newRow("motion start") << qint64(ALARM_TYPE_MOTION_START) << true << "/s/motion.wav";
        QTest::newRow("motion end") << qint64(ALARM_TYPE_MOTION_END) << true << "/s/motion.wav";
        QTest::newRow("tampering") << qint64(ALARM_TYPE_TAMPERING_START) << true << "/s/tamper.wav";
        QTest::newRow("alarm input") << qint64(ALARM_TYPE_ALARM_INPUT_START) << true << "/s/input.wav";
        QTest::newRow("device offline") << qint64(ALARM_TYPE_DEVICE_OFFLINE) << true << "/s/offline.wav";
        QTest::newRow("camera offline") << qint64(ALARM_TYPE_IPC_OFFLINE) << true << "/s/offline.wav";
        // Any kind without a setting of its own uses the other-alarm sound.
        QTest::newRow("other kind") << qint64(ALARM_TYPE_CROSS_LINE) << true << "/s/other.wav";
        // An empty per-kind setting falls back to the common sound file.
        QTest::newRow("kind without a file: the common sound")
            << qint64(ALARM_TYPE_TAMPERING_START) << false << "/s/common.wav";
        QTest::newRow("other without a file: the common sound")
            << qint64(ALARM_TYPE_MANUAL) << false << "/s/common.wav";
    }

    // The sounds chosen per kind in the settings are the ones that play.
    void playsTheSoundOfTheAlarmsKind()
    {
        QFETCH(qint64, type);
        QFETCH(bool, kindHasFile);
        QFETCH(QString, played);
        CAlarmParam param;
        // Only the fields set here are stored; the rest keep CAlarmParam's defaults.
        param.enableSound = 1;
        param.repeatTimes = 1;
        param.soundFile = "/s/common.wav";
        if (kindHasFile) {
            param.motionDetectSound = "/s/motion.wav";
            param.tamperingSound = "/s/tamper.wav";
            param.alarmInputSound = "/s/input.wav";
            param.deviceOfflineSound = "/s/offline.wav";
            param.otherAlarmSound = "/s/other.wav";
        }
        // Stored straight into the simulated configuration, where the player reads it.
        QCOMPARE(simctl::StoreSysConfig(SYSCONFIG_ALARM, &param), 0);
        auto* output = new FakeSoundOutput(0);
        PlaySoundHandle player(output);
        player.OnPlayAlarmSound("text", type);
        // Checked without waiting: the first play of a request starts within OnPlayAlarmSound.
        QCOMPARE(output->Started(), QStringList { played });
    }

    // The kind travels from the library's alarm to the player.
    void raisedAlarmPlaysItsKindsSound()
    {
        alertstest::SetAlarmSound(1, 0, 1, "/s/common.wav");
        CAlarmParam param;
        // The stored settings are read back so that only the tampering sound changes.
        CServiceManager::GetInstance()->GetSysConfig(SYSCONFIG_ALARM, &param);
        param.tamperingSound = "/s/tamper.wav";
        QCOMPARE(simctl::StoreSysConfig(SYSCONFIG_ALARM, &param), 0);
        auto* output = new FakeSoundOutput(0);
        MainEventHandler handler(output);
        handler.Attach();
        const long long devId = simctl::DeviceIds().front();
        simctl::RaiseAlarmOn(CChannelBean::MakeId(devId, 1), ALARM_TYPE_TAMPERING_START, 2);
        QVERIFY(simctl::WaitEventsDelivered());
        // The alarm's kind decides the file, not the common sound.
        QTRY_COMPARE(output->Started(), QStringList { "/s/tamper.wav" });
    }

    // Repeats and further requests wait for the sound before them.
    void repeatsPlayOneAfterAnother()
    {
        alertstest::SetAlarmSound(1, 0, 3);
        // Without an argument the fake keeps playing until FinishCurrent is called.
        auto* output = new FakeSoundOutput;
        PlaySoundHandle player(output);
        player.OnPlayAlarmSound("a", ALARM_TYPE_MANUAL);
        player.OnPlayAlarmSound("b", ALARM_TYPE_MANUAL);
        QCOMPARE(output->StartCount(), 1);
        // Two requests of three plays make six; one is playing and five wait.
        QCOMPARE(player.GetPendingCount(), 5);
        // Each finish starts exactly the next waiting play, so the start count rises by one each
        // time, from 2 up to 6.
        for (int n = 2; n <= 6; ++n) {
            output->FinishCurrent();
            QCOMPARE(output->StartCount(), n);
        }
        // The sixth finish finds nothing left, so no start follows and the output is idle.
        output->FinishCurrent();
        QCOMPARE(output->StartCount(), 6);
        QCOMPARE(output->Overlaps(), 0);
        QVERIFY(!output->IsPlaying());
    }

    void switchingOffSilencesWaitingRepeats()
    {
        alertstest::SetAlarmSound(1, 0, 10);
        auto* output = new FakeSoundOutput;
        PlaySoundHandle player(output);
        player.OnPlayAlarmSound("a", ALARM_TYPE_MANUAL);
        // Finishing the first of ten plays starts the second.
        output->FinishCurrent();
        QCOMPARE(output->StartCount(), 2);
        // The switch goes off while eight plays still wait.
        alertstest::SetAlarmSound(0, 0, 10);
        // On the next finish the player sees the switch off, starts nothing and drops every
        // waiting play.
        output->FinishCurrent();
        QCOMPARE(output->StartCount(), 2);
        QCOMPARE(player.GetPendingCount(), 0);
    }

    void waitingPlaysAreBounded()
    {
        alertstest::SetAlarmSound(1, 0, 10);
        auto* output = new FakeSoundOutput;
        PlaySoundHandle player(output);
        // Twenty requests of ten plays each would make 200 plays, but the waiting count stops at
        // kMaxPending.
        for (int i = 0; i < 20; ++i)
            player.OnPlayAlarmSound("a", ALARM_TYPE_MANUAL);
        QCOMPARE(player.GetPendingCount(), PlaySoundHandle::kMaxPending);
    }

    void sequentialOnTheSoundThread()
    {
        alertstest::SetAlarmSound(1, 0, 3);
        auto* output = new FakeSoundOutput;
        MainEventHandler handler(output);
        // The output lives on the handler's sound thread, not on the test thread.
        QCOMPARE(output->thread(), handler.GetSoundThread());
        emit handler.sendSoundText("a", ALARM_TYPE_MANUAL);
        QTRY_COMPARE(output->StartCount(), 1);
        // While the first play has not finished, no second one starts.
        QTest::qWait(30);
        QCOMPARE(output->StartCount(), 1);
        // The finish is reported from the test thread, while the output belongs to the sound
        // thread.
        output->FinishFromAnyThread();
        QTRY_COMPARE(output->StartCount(), 2);
        output->FinishFromAnyThread();
        QTRY_COMPARE(output->StartCount(), 3);
        QCOMPARE(output->Overlaps(), 0);
    }

    void soundThreadStopsWithHandler()
    {
        auto* handler = new MainEventHandler(new FakeSoundOutput);
        // The QPointer becomes null when the player is deleted, so its end can be checked after
        // the handler is gone.
        QPointer<PlaySoundHandle> player = handler->GetSoundHandle();
        QThread* thread = handler->GetSoundThread();
        QVERIFY(thread->isRunning());
        QSignalSpy finished(thread, &QThread::finished);
        delete handler;
        // Checked without waiting: deleting the handler waits until its sound thread has finished.
        QCOMPARE(finished.count(), 1);
        // The player is deleted together with the handler.
        QVERIFY(player.isNull());
    }

    void realOutputMissingFileRefused()
    {
        SoundEffectOutput output;
        QSignalSpy finished(&output, &IAlarmSoundOutput::finished);
        // A missing file is refused at Start, which returns false.
        QVERIFY(!output.Start("/nonexistent/alarm.wav"));
        QTest::qWait(20);
        // A refused Start emits no finished, so nothing waiting on that signal would be released.
        QCOMPARE(finished.count(), 0);
    }

    void playableWav_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("durationMs");
        const QByteArray wav = Wav(8000);
        // 8000 samples at 8000 Hz last 1000 ms, and 800 samples last 100 ms.
        QTest::newRow("one second pcm 16 bit") << wav << qint64(1000);
        QTest::newRow("short") << Wav(800) << qint64(100);
        // Anything that is not a WAV file, including no bytes at all, gives -1.
        QTest::newRow("garbage") << QByteArray("not a sound") << qint64(-1);
        QTest::newRow("empty") << QByteArray() << qint64(-1);
        // The first 36 bytes end right after the fmt chunk, before the data chunk header.
        QTest::newRow("header only") << wav.left(44 - 8) << qint64(-1);
        // The data size field promises 10 more bytes than the file holds.
        QTest::newRow("data cut short") << wav.left(wav.size() - 10) << qint64(-1);
        QByteArray floatWav = wav;
        // Byte 20 is the format tag; in the WAV format 3 marks floating-point samples, which are
        // refused.
        floatWav[20] = 3;
        QTest::newRow("float samples") << floatWav << qint64(-1);
        QByteArray noData = wav;
        // Byte 36 starts the data chunk id; replacing it leaves no chunk named "data".
        noData.replace(36, 4, "junk");
        QTest::newRow("no data chunk") << noData << qint64(-1);
    }

    void playableWav()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, durationMs);
        // The directory and its file are removed when the slot ends.
        QTemporaryDir dir;
        const QString path = WriteFile(dir, "s.wav", bytes);
        QCOMPARE(SoundEffectOutput::WavDurationMs(path), durationMs);
    }

    // A file the loader cannot decode is refused before it can wedge it.
    void realOutputRefusesUndecodableFile()
    {
        QTemporaryDir dir;
        SoundEffectOutput output;
        QSignalSpy finished(&output, &IAlarmSoundOutput::finished);
        // The same bytes as the garbage row: refused at Start, with no finished.
        QVERIFY(!output.Start(WriteFile(dir, "broken.wav", "not a sound")));
        QTest::qWait(20);
        QCOMPARE(finished.count(), 0);
    }

    // Played, or without an audio device given up: either way the end is
    // reported and the output can play again.
    void realOutputReportsEnd()
    {
        QTemporaryDir dir;
        // A 100 ms beep, so a real play ends well inside the timeout.
        const QString path = WriteFile(dir, "beep.wav", Wav(800));
        SoundEffectOutput output;
        QSignalSpy finished(&output, &IAlarmSoundOutput::finished);
        QVERIFY(output.Start(path));
        // The long timeout allows for a real audio device starting up and playing.
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 1, 5000);
        // A second Start after the end is accepted, so the output can be used again.
        QVERIFY(output.Start(path));
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 2, 5000);
    }

    void celebrateKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("celebrate");
        // Shift, Control and Alt held together.
        const int all = int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("july") << int(Qt::Key_C) << all << 7 << true;
        // An extra Meta key does not stop it.
        QTest::newRow("july with meta") << int(Qt::Key_C) << (all | int(Qt::MetaModifier)) << 7 << true;
        // The same keys in another month give false.
        QTest::newRow("august") << int(Qt::Key_C) << all << 8 << false;
        QTest::newRow("no alt") << int(Qt::Key_C) << int(Qt::ShiftModifier | Qt::ControlModifier) << 7 << false;
        QTest::newRow("other key") << int(Qt::Key_D) << all << 7 << false;
    }

    void celebrateKey()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, month);
        QFETCH(bool, celebrate);
        // The date is passed in, so the result does not depend on today's date.
        QCOMPARE(MainEventHandler::IsCelebrateKey(key, Qt::KeyboardModifiers(modifiers), QDate(2026, month, 3)),
            celebrate);
    }
};

ORVANE_TEST(TestAlarmSound);
#include "tst_alarm_sound.moc"
