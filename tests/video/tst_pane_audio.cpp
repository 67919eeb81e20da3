// A pane's sound and two-way audio checks through the stand-in: a request
// still being processed, two-way audio running with the pane's own camera
// or another one, broadcasts, and a failed two-way audio start.
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "common/txt_err_code.h"
#include "modal_steps.h"
#include "pane_fixture.h"
#include "test_checks.h"
#include "test_registry.h"
#include "video/video_play_ctrl.h"

using namespace panetest;

namespace {

// The audio channel that carries a camera's two-way audio.
CHN_ID TalkChannel(CHN_ID camera)
{
    // Looks up the camera's channel record and returns its talk channel; the return value of
    // GetChnInfo is not checked.
    CChannelBean bean;
    CServiceManager::GetInstance()->GetChnInfo(camera, bean);
    return bean.talkChnId;
}

// Finds the play control's child button by its object name "Sound"; findChild gives null when
// there is none, and the callers dereference the result unchecked.
QPushButton* SoundButton(VideoPlay& pane)
{
    return pane.GetPlayCtrl()->findChild<QPushButton*>(QStringLiteral("Sound"));
}

} // namespace

// Each slot runs between init and cleanup; the live pane under test is kept in m_pane, so a failed
// check that leaves a slot early still has its pane released by cleanup.
class TestPaneAudio : public QObject {
    Q_OBJECT

private:
    // Set by PlayingPane and reset in cleanup; slots that build their own local pane leave it
    // empty.
    std::unique_ptr<VideoPlay> m_pane;

    // Stores ShownLivePane's result in m_pane and reports whether a pane came back, so a single
    // QVERIFY both creates the pane and checks it.
    bool PlayingPane(CHN_ID chn) { return (m_pane = ShownLivePane(chn)) != nullptr; }

private slots:
    // The site is started once for the whole class; if it fails, every slot is skipped.
    void initTestCase() { QVERIFY(StartSite()); }
    // Drops failures queued by simctl::FailNext in an earlier slot so they cannot hit this one.
    void init() { simctl::ClearFaults(); }
    void cleanup()
    {
        // The pane goes first, then two-way audio, sound, the broadcast list and the pending voice
        // request are all reset, so each slot starts with no audio in use.
        m_pane.reset();
        CServiceManager::GetInstance()->AvStopIntercom();
        CServiceManager::GetInstance()->AvStopSound();
        simctl::SetBroadcast({});
        simctl::SetVoiceRequest(VOICE_REQUEST_NONE, -1);
    }

    // Two-way audio runs with the pane camera's own audio channel: sound is
    // refused with the reason, and its button goes off.
    void talkWithOwnCamera()
    {
        const CHN_ID dome = Channel("PTZ Dome Entrance", 1);
        QVERIFY(PlayingPane(dome));
        // Two-way audio is started straight through the service on the dome's own talk channel, so
        // the pane finds it already running; 0 is success.
        QCOMPARE(CServiceManager::GetInstance()->AvStartIntercom(TalkChannel(dome)), 0);
        QSignalSpy sound(m_pane.get(), &VideoPlay::start_sound);
        ModalSteps modals;
        modals.Answer(true);
        SoundButton(*m_pane)->setChecked(true);
        m_pane->OnSetSound(true);
        ORVANE_RETURN_IF_FAILED();
        // Done confirms that the single queued answer was used by the one pop-up.
        QVERIFY(modals.Done());
        QCOMPARE(modals.messages, QStringList { QStringLiteral("Two-way audio is in use with channel %1. Please stop it first.")
                                                    .arg(ChannelName(TalkChannel(dome))) });
        QCOMPARE(sound.count(), 0);
        QVERIFY(!SoundButton(*m_pane)->isChecked());
    }

    // Two-way audio runs with another camera: the operator is asked.
    void talkWithOtherCamera_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No: sound stays off") << false;
        QTest::newRow("Yes: sound starts") << true;
    }
    void talkWithOtherCamera()
    {
        QFETCH(bool, yes);
        const CHN_ID dome = Channel("PTZ Dome Entrance", 1);
        // The pane plays a different camera than the one in two-way audio, so the pane asks
        // instead of refusing.
        QVERIFY(PlayingPane(Channel("NVR Lobby", 1)));
        QCOMPARE(CServiceManager::GetInstance()->AvStartIntercom(TalkChannel(dome)), 0);
        QSignalSpy sound(m_pane.get(), &VideoPlay::start_sound);
        ModalSteps modals;
        modals.Answer(yes);
        m_pane->OnSetSound(true);
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QCOMPARE(modals.messages,
            QStringList { QStringLiteral("Two-way audio is in use with channel %1. Stop now?")
                              .arg(ChannelName(TalkChannel(dome))) });
        // Only a yes lets start_sound go out, exactly once.
        QCOMPARE(sound.count(), yes ? 1 : 0);
        // The button is checked only on the no row; on yes the sound is started and the button
        // state is not asserted.
        if (!yes)
            QVERIFY(!SoundButton(*m_pane)->isChecked());
    }

    // A broadcast counts only with channels.
    void broadcasts_data()
    {
        QTest::addColumn<bool>("withChannels");
        QTest::newRow("empty broadcast: no question") << false;
        QTest::newRow("broadcast running: asked") << true;
    }
    void broadcasts()
    {
        QFETCH(bool, withChannels);
        QVERIFY(PlayingPane(Channel("NVR Lobby", 1)));
        // An empty list is set on the first row, so a broadcast is registered but has no channels.
        std::list<long long> channels;
        if (withChannels)
            channels.push_back(Channel("Audio Unit", 1));
        simctl::SetBroadcast(channels);
        QSignalSpy sound(m_pane.get(), &VideoPlay::start_sound);
        ModalSteps modals;
        if (withChannels)
            modals.Answer(true);
        m_pane->OnSetSound(true);
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QVERIFY(modals.unexpected.isEmpty());
        QCOMPARE(modals.messages.size(), withChannels ? 1 : 0);
        if (withChannels)
            QCOMPARE(modals.messages.first(), QStringLiteral("Broadcast is in use. Stop now?"));
        // Sound starts on both rows: after the yes, or straight away when the broadcast is empty.
        QCOMPARE(sound.count(), 1);
    }

    // A request still being processed: told when its channel is readable,
    // refused silently otherwise; nothing is sent either way.
    void pendingRequest_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("message");
        // The state goes into the row as an int to match the int column.
        QTest::newRow("closing") << int(VOICE_REQUEST_CLOSING) << true
                                 << "Still processing the request to close audio from %1. Please wait.";
        QTest::newRow("starting") << int(VOICE_REQUEST_STARTING) << true
                                  << "Still processing the request to start audio from %1. Please wait.";
        // This row expects no message, so its text stays empty.
        QTest::newRow("channel unreadable") << int(VOICE_REQUEST_STARTING) << false << "";
    }
    void pendingRequest()
    {
        QFETCH(int, state);
        QFETCH(bool, readable);
        QFETCH(QString, message);
        const CHN_ID talk = Channel("Audio Unit", 1);
        // Unreadable rows point the pending request at channel number 77 of the Audio Unit instead
        // of the talk channel being started.
        simctl::SetVoiceRequest(state, readable ? talk : CChannelBean::MakeId(Device(QStringLiteral("Audio Unit")), 77));
        // A local pane on the intercom screen is built without ShownLivePane, so m_pane stays
        // empty in this slot.
        VideoPlay pane(true, 0, VIDEO_SCREEN_INTERCOM);
        // qOverload picks the CHN_ID form of start_intercom; the signal also has an N_HWND form.
        QSignalSpy intercom(&pane, qOverload<CHN_ID>(&VideoPlay::start_intercom));
        ModalSteps modals;
        if (readable)
            modals.Answer(true);
        pane.StartIntercom(talk);
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        // message.arg fills %1 with the talk channel's name; the unreadable row expects no pop-up
        // at all.
        QCOMPARE(modals.messages, readable ? QStringList { message.arg(ChannelName(talk)) } : QStringList());
        QCOMPARE(intercom.count(), 0);
    }

    // The worker's two-way audio start fails: the reason in a pop-up.
    void failedTwoWayAudio()
    {
        // PopupLog collects the pop-ups raised while it is alive.
        PopupLog popups;
        QVERIFY(PlayingPane(Channel("PTZ Dome Entrance", 1)));
        // Only the next single AvStartIntercom call fails, with SVC_ERR_VOICE_BUSY.
        simctl::FailNext("AvStartIntercom", 1, SVC_ERR_VOICE_BUSY);
        m_pane->OnSetIntercom(true);
        // QTRY waits because the start goes through the worker and its failure arrives later.
        QTRY_COMPARE(popups.Count(), 1);
        QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_FAILURE));
        // The pop-up text must be the error code's text from TxtErrCode, not a fixed string.
        QCOMPARE(popups.First()->strMsg, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_VOICE_BUSY));
    }
};

ORVANE_TEST(TestPaneAudio);
#include "tst_pane_audio.moc"
