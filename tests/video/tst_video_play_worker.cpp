// The pane's worker thread and what runs through it: live play, the
// sequence timer, sound and two-way audio requests, the playing-channel
// registries, and panes destroyed while events and slow requests are queued.
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>
#include <vector>

#include "kit/my_messag_box.h"
#include "pane_fixture.h"
#include "test_registry.h"
#include "ui_video_play_ctrl.h"
#include "video/payload_ledger.h"
#include "video/playing_channel_registry.h"
#include "video/video_back_thread.h"
#include "video/video_background.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status_bean.h"
#include "video/video_playbackmgr.h"
#include "video/video_seq_display.h"

using namespace panetest;

namespace {

// Counts its live instances, to see that a ledger frees what it holds.
struct Counted {
    Counted() { ++alive; }
    ~Counted() { --alive; }
    static std::atomic<int> alive;
};
std::atomic<int> Counted::alive { 0 };

// Answers the next message box with the given button and keeps its text.
void AnswerNextBox(bool yes, QString* text)
{
    QTimer::singleShot(0, [yes, text] {
        auto* box = qobject_cast<MyMessagBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (text) {
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text().size() > text->size())
                    *text = label->text();
            }
        }
        if (yes)
            box->accept();
        else
            box->reject();
    });
}

} // namespace

class TestVideoPaneWorker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartSite()); }
    void init() { simctl::ClearFaults(); }

    // The sequence timer in the worker thread: idle at 30 s from the start; a
    // sequence started right after the pane was built keeps its own interval.
    void sequenceTimer()
    {
        VideoPlay idle(true, 0, 0);
        QTRY_COMPARE(idle.GetWorkerThread()->TimerInterval(), VideoSeqDisplay::kIdleIntervalMs);

        std::list<CPatrolBean> sequences;
        QCOMPARE(CServiceManager::GetInstance()->PatrolQueryElement(sequences, 1), 0);
        QVERIFY(!sequences.empty());
        const CPatrolBean& seq = sequences.front();
        VideoPlay pane(true, 0, 0);
        pane.PlayPatrol(seq.id);
        QCOMPARE(pane.GetSequenceId(), seq.id);
        QTRY_COMPARE(pane.GetWorkerThread()->TimerInterval(), qMax(1, seq.interval) * 1000);
        QTRY_VERIFY(pane.GetPlayStatus().chnId == seq.chnList.front().chnId);

        // Pausing stops the worker thread's timer, resuming restarts it.
        pane.GetSeqDisplay()->PauseResume();
        QTRY_COMPARE(pane.GetWorkerThread()->TimerInterval(), 0);
        pane.GetSeqDisplay()->PauseResume();
        QTRY_COMPARE(pane.GetWorkerThread()->TimerInterval(), qMax(1, seq.interval) * 1000);

        // Stopping the pane stops the sequence and the timer goes back to idle.
        pane.StopPlay();
        QCOMPARE(pane.GetSequenceId(), -1LL);
        QTRY_COMPARE(pane.GetWorkerThread()->TimerInterval(), VideoSeqDisplay::kIdleIntervalMs);
    }

    // Which page's registry a pane keeps up to date, by its screen.
    void playingRegistry_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("registry"); // 0 live, 1 people counting, 2 face, 3 vehicle, -1 none
        QTest::newRow("live page 1") << 0 << 0;
        QTest::newRow("live page 4") << 4 << 0;
        QTest::newRow("people counting") << 7 << 1;
        QTest::newRow("face") << 9 << 2;
        QTest::newRow("vehicle") << 11 << 3;
        QTest::newRow("alarm pop-up (restricted)") << 5 << -1;
        QTest::newRow("playback page") << 1 << -1;
    }
    void playingRegistry()
    {
        QFETCH(int, screen);
        QFETCH(int, registry);
        RegistryFake live(videohooks::LivePlaying());
        RegistryFake passenger(videohooks::PassengerPlaying());
        RegistryFake face(videohooks::FacePlaying());
        RegistryFake vehicle(videohooks::VehiclePlaying());
        RegistryFake* fakes[] = { &live, &passenger, &face, &vehicle };
        const CHN_ID chn = Channel(QStringLiteral("NVR Lobby"), 2);
        N_HWND hWnd = 0;
        {
            VideoPlay pane(true, 0, screen);
            hWnd = pane.GetHwnd();
            QVERIFY(PlayAndWait(pane, chn));
            for (int i = 0; i < 4; ++i) {
                RegistryFake* fake = fakes[i];
                if (i != registry) {
                    QVERIFY(fake->added.isEmpty());
                    QVERIFY(fake->removed.isEmpty());
                    continue;
                }
                QVERIFY(fake->added.contains(qMakePair(chn, hWnd)));
                // Every refresh drops the handle before listing it again.
                QVERIFY(fake->removed.contains(hWnd));
            }
            if (registry >= 0) {
                fakes[registry]->added.clear();
                pane.StopPlay();
                QTRY_COMPARE(PlayType(pane), int(VIDEO_PLAY_IDLE));
                QVERIFY(fakes[registry]->added.isEmpty());
                fakes[registry]->removed.clear();
            }
        }
        // A destroyed pane leaves its page's registry.
        if (registry >= 0)
            QVERIFY(fakes[registry]->removed.contains(hWnd));
    }

    void registryItself()
    {
        PlayingChannelRegistry registry;
        QSignalSpy refresh(&registry, &PlayingChannelRegistry::refresh_playing);
        const CHN_ID big = CChannelBean::MakeId(0x90000001LL, 3);
        registry.AddPlayingChn(big, 11);
        registry.AddPlayingChn(big, 11);
        registry.AddPlayingChn(big, 12);
        QCOMPARE(registry.PanesOf(big), (QList<N_HWND> { 11, 12 }));
        QVERIFY(registry.IsRefreshPending());
        registry.RemovePlayingPane(11);
        registry.RemovePlayingPane(12);
        QVERIFY(!registry.IsPlaying(big));
        // One refresh for the burst, not re-armed while pending.
        QTRY_COMPARE(refresh.count(), 1);
        QTest::qWait(PlayingChannelRegistry::kRefreshDelayMs + 100);
        QCOMPARE(refresh.count(), 1);
        registry.RemovePlayingPane(99);
        QVERIFY(!registry.IsRefreshPending());
    }

    // Two-way audio: refused while a request is still being processed;
    // running with the pane camera's own audio, the operator is told to stop
    // it first; with another camera, asked.
    void intercomAndSound()
    {
        PopupLog popups;
        VideoPlay dome(true, 0, 0);
        VideoPlay lobby(true, 1, 0);
        const CHN_ID domeChn = Channel(QStringLiteral("PTZ Dome Entrance"), 1);
        QVERIFY(PlayAndWait(dome, domeChn));
        QVERIFY(PlayAndWait(lobby, Channel(QStringLiteral("NVR Lobby"), 1)));
        QVERIFY(dome.GetCapabilityFlags().intercomCapable);

        dome.OnSetIntercom(true);
        QTRY_VERIFY(dome.GetPlayStatus().intercom != 0);

        // The own camera's audio is in use: the sound is refused with a message.
        QString text;
        AnswerNextBox(true, &text);
        dome.OnSetSound(true);
        QVERIFY2(text.startsWith(QStringLiteral("Two-way audio is in use with channel")), qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("Please stop it first.")));

        // Another pane asks; "No" sends nothing.
        text.clear();
        AnswerNextBox(false, &text);
        lobby.OnSetSound(true);
        QVERIFY(text.endsWith(QStringLiteral("Stop now?")));
        QTest::qWait(100);
        CVoiceStateInfo voice;
        CServiceManager::GetInstance()->AvGetVoiceStatus(voice);
        QCOMPARE(voice.soundWnd, N_HWND(0));

        dome.OnSetIntercom(false);
        QTRY_VERIFY(dome.GetPlayStatus().intercom == 0);

        // A failed start is shown.
        simctl::FailNext("AvStartIntercom", 1, SVC_ERR_VOICE_BUSY);
        dome.OnSetIntercom(true);
        QTRY_COMPARE(popups.Count(), 1);
        QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_FAILURE));
    }

    // Events the library wants back reach it again through the worker; an
    // interrupted playback whose channel keeps no recordings closes.
    void eventsHandedBack()
    {
        const CHN_ID chn = Channel(QStringLiteral("NVR Lobby"), 1);
        VideoPlay pane(false, 0, 1);
        AnswerDaySearch(*pane.GetPlaybackMgr(), chn, true);
        const size_t before = simctl::ReportedEvents().size();
        simctl::RaisePlayEvent(EVENT_PLAY_NOTICE, pane.GetHwnd(), chn);
        QTRY_COMPARE(simctl::ReportedEvents().size(), before + 1);
        QCOMPARE(simctl::ReportedEvents().back().type, EVENT_PLAY_NOTICE);
        QCOMPARE(pane.GetPlaybackMgr()->GetChannel(), chn);
        QTRY_COMPARE(pane.GetWorker()->PendingPayloadCount(), 0);

        CChannelBean bean;
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(chn, bean), 0);
        const bool kept = bean.attribute & (CHANNEL_ATTR_CENTER_RECORD | CHANNEL_ATTR_DEVICE_RECORD);
        simctl::RaisePlayEvent(EVENT_PLAYBACK_INTERRUPTED, pane.GetHwnd(), chn);
        QTRY_COMPARE(simctl::ReportedEvents().size(), before + 2);
        QCOMPARE(pane.GetPlaybackMgr()->GetChannel(), kept ? chn : CHN_ID(-1));
    }

    // A request still being processed refuses the next one with a message; a
    // broadcast asks before the sound goes on.
    void voicePendingAndBroadcast()
    {
        VideoPlay dome(true, 0, 0);
        QVERIFY(PlayAndWait(dome, Channel(QStringLiteral("PTZ Dome Entrance"), 1)));
        simctl::SetVoiceLatency(2000);
        dome.OnSetIntercom(true);
        QTRY_VERIFY([] {
            CVoiceOpenState state;
            CServiceManager::GetInstance()->QueryVoiceStatus(state);
            return state.state == VOICE_REQUEST_STARTING;
        }());
        QString text;
        AnswerNextBox(true, &text);
        dome.OnSetSound(true);
        QVERIFY2(text.startsWith(QStringLiteral("Still processing the request to start audio from")), qPrintable(text));
        QVERIFY(!dome.GetPlayCtrl()->Form()->btnSound->isChecked());
        simctl::SetVoiceLatency(0);
        QTRY_VERIFY(dome.GetPlayStatus().intercom != 0);
        dome.OnSetIntercom(false);
        QTRY_VERIFY(dome.GetPlayStatus().intercom == 0);

        simctl::SetBroadcast({ Channel(QStringLiteral("Audio Unit"), 1) });
        text.clear();
        AnswerNextBox(true, &text);
        dome.OnSetSound(true);
        QCOMPARE(text, QStringLiteral("Broadcast is in use. Stop now?"));
        QTRY_VERIFY(dome.GetPlayStatus().sound != 0);
        simctl::SetBroadcast({});
        dome.OnSetSound(false);
        QTRY_VERIFY(dome.GetPlayStatus().sound == 0);
    }

    void ledgerFreesWhatNeverRan()
    {
        {
            PayloadLedger ledger;
            Counted* used = ledger.Adopt(new Counted);
            ledger.Adopt(new Counted);
            QCOMPARE(Counted::alive.load(), 2);
            QVERIFY(ledger.Release(used));
            QVERIFY(!ledger.Release(used));
            delete used;
            QCOMPARE(ledger.Count(), 1);
        }
        QCOMPARE(Counted::alive.load(), 0);
    }

    // 64 playing panes destroyed while events are injected and slow requests
    // are queued: every thread ends before its pane goes, and nothing calls
    // back afterwards.
    void destroyedWhileBusy()
    {
        const DEV_ID lobby = Device(QStringLiteral("NVR Lobby"));
        std::vector<std::unique_ptr<VideoPlay>> panes;
        for (int i = 0; i < VIDEO_PANE_MAX; ++i) {
            panes.push_back(std::make_unique<VideoPlay>(true, i, 0));
            panes.back()->PlayLive(CChannelBean::MakeId(lobby, 1 + i % 13), STREAM_TYPE_AUTO);
        }
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(panes.begin(), panes.end(),
                                     [](const auto& pane) { return pane->GetPlayStatus().playing != 0; }),
            20000);

        std::atomic<int> finished { 0 };
        for (auto& pane : panes)
            connect(pane->GetWorkerThread(), &QThread::finished, this, [&finished] { ++finished; },
                Qt::DirectConnection);
        simctl::SetLatency("AvRealPlayChangeStream", 30);
        for (auto& pane : panes) {
            for (int k = 0; k < 4; ++k)
                pane->ChangeStream(k % 2);
            for (int k = 0; k < 3; ++k) {
                simctl::InjectEvent(EVENT_GROUP_VIDEO, PaneEvent(EVENT_PLAY_STATE_CHANGED, pane->GetHwnd()));
                simctl::InjectEvent(EVENT_GROUP_VIDEO, PaneEvent(EVENT_PLAY_NOTICE, pane->GetHwnd(), 2));
            }
        }
        std::vector<N_HWND> handles;
        for (auto& pane : panes)
            handles.push_back(pane->GetHwnd());
        panes.clear();
        QCOMPARE(finished.load(), VIDEO_PANE_MAX);
        simctl::SetLatency("AvRealPlayChangeStream", 0);
        // Events for the gone panes find nobody.
        for (N_HWND hWnd : handles)
            simctl::InjectEvent(EVENT_GROUP_VIDEO, PaneEvent(EVENT_PLAY_STATE_CHANGED, hWnd));
        QVERIFY(simctl::WaitEventsDelivered());
        QCoreApplication::processEvents();
        // The destroyed panes stopped their windows.
        for (N_HWND hWnd : handles) {
            CPlayStatusBean status;
            CServiceManager::GetInstance()->AvPlayGetStatus(hWnd, status);
            QCOMPARE(status.playType, int(VIDEO_PLAY_IDLE));
        }
    }
};

ORVANE_TEST(TestVideoPaneWorker);
#include "tst_video_play_worker.moc"
