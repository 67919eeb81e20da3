// A pane's playback, display and device commands through the stand-in:
// instant playback and the way back to live, display ratio, the manual
// alarm, analysis rules, local files, the fisheye display mode and the
// smart-search area's library state.
#include <QDateTime>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "modal_answerers.h"
#include "pane_fixture.h"
#include "test_registry.h"
#include "video/smart_search_area.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status_bean.h"
#include "video/video_seq_display.h"

using namespace panetest;

namespace {

// Reads the service's state for the pane's window handle; the return value of GetWindowState is
// not checked, so a failed read yields a default-constructed state.
simctl::WindowState Window(const VideoPlay& pane)
{
    simctl::WindowState state;
    simctl::GetWindowState(pane.GetHwnd(), state);
    return state;
}

// A smart-search area that keeps what the pane tells it.
class FakeSmartArea : public ISmartSearchArea {
public:
    // The mouse and submit calls are ignored; only the window, the rectangle and the draw flag are
    // recorded.
    void MousePress(const QPoint&) override {}
    void MouseMove(const QPoint&) override {}
    void MouseRelease(const QPoint&) override {}
    void SetPlayWnd(VideoPlayStatusBean*, N_HWND hWnd) override { wnd = hWnd; }
    void SetPaneRect(const QPoint& topLeft, const QPoint& bottomRight) override { rect = QRect(topLeft, bottomRight); }
    void SetDrawFlag(bool on) override { drawing = on; }
    // Returns what SetDrawFlag last stored, so the pane reads back its own setting.
    bool GetDrawFlag() const override { return drawing; }
    void SubmitArea(bool) override {}
    // The last values the pane passed in, checked by smartArea.
    N_HWND wnd = 0;
    QRect rect;
    bool drawing = false;
};

} // namespace

class TestPaneCommands : public QObject {
    Q_OBJECT

private:
    // Set by PlayingPane and reset in cleanup.
    std::unique_ptr<VideoPlay> m_pane;

    // Panes play the sub stream unless a slot asks for another, as instantPlaybackAndBack does
    // with the main stream.
    bool PlayingPane(CHN_ID chn, int stream = STREAM_TYPE_SUB)
    {
        return (m_pane = ShownLivePane(chn, stream)) != nullptr;
    }

private slots:
    void initTestCase()
    {
        // N_BOOL is registered so QSignalSpy can record signals that carry it, such as
        // sigSetMultiSeqStatus.
        qRegisterMetaType<N_BOOL>("N_BOOL");
        QVERIFY(StartSite());
    }
    void init() { simctl::ClearFaults(); }
    void cleanup()
    {
        m_pane.reset();
        // Removes the day records that slots set, so later slots see the site's own recordings
        // again.
        simctl::ClearDayRecords();
    }

    // No device recording in the last 330 seconds: told, and live goes on.
    void instantPlaybackWithoutRecordings()
    {
        PopupLog popups;
        const CHN_ID chn = Channel("NVR Lobby", 1);
        QVERIFY(PlayingPane(chn));
        // For example, at 00:03:00 the window starts at 23:57:30 of the previous day, which is why
        // the loop also empties that day.
        const long long now = QDateTime::currentSecsSinceEpoch();
        // The day before too: its last recording can run on past midnight.
        for (const long long day : { now, now - 330, now - 86400, now - 330 - 86400 })
            QCOMPARE(simctl::SetDayRecords(chn, RECORD_SRC_DEVICE, day, {}), 0);
        // The pop-up and the play type are checked without QTRY, so the refusal is expected before
        // OnClickPlayback returns.
        m_pane->OnClickPlayback();
        QCOMPARE(popups.Count(), 1);
        QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_INFO));
        QCOMPARE(popups.First()->strMsg, QStringLiteral("Instant playback failed."));
        QCOMPARE(PlayType(*m_pane), int(VIDEO_PLAY_LIVE));
    }

    // The demo's recorders record on up to now, so instant playback from the
    // pane's bar plays a recorder camera's last minutes on the site as it
    // comes; a camera that keeps nothing itself says so and stays live.
    void instantPlaybackOfTheDemoSite_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("plays");
        QTest::newRow("lobby recorder") << "NVR Lobby" << 1 << true;
        QTest::newRow("lobby recorder, last online camera") << "NVR Lobby" << 13 << true;
        QTest::newRow("parking recorder") << "NVR Parking" << 6 << true;
        QTest::newRow("camera that keeps nothing") << "PTZ Dome Entrance" << 1 << false;
        QTest::newRow("face camera, keeps nothing") << "Face Gate" << 1 << false;
    }
    void instantPlaybackOfTheDemoSite()
    {
        QFETCH(QString, device);
        QFETCH(int, number);
        QFETCH(bool, plays);
        PopupLog popups;
        const CHN_ID chn = Channel(device, number);
        QVERIFY(PlayingPane(chn));
        // The pane's handle goes first; aggregate initialisation sets the remaining window slots
        // to zero.
        N_HWND screen[AV_SCREEN_WND_COUNT] = { m_pane->GetHwnd() };
        // Makes the pane a window of live screen 1, as a pane in a live grid would be.
        QCOMPARE(CServiceManager::GetInstance()->AvSetScreenWnd(VIDEO_SCREEN_LIVE1, screen), 0);
        auto* instant = m_pane->findChild<QPushButton*>(QStringLiteral("InstantPlayback"));
        QVERIFY(instant);
        // The button must be visible in the bar, not just present.
        QVERIFY(!instant->isHidden());
        const long long asked = QDateTime::currentSecsSinceEpoch();
        instant->click();
        if (!plays) {
            QCOMPARE(popups.Count(), 1);
            QCOMPARE(popups.First()->strMsg, QStringLiteral("Instant playback failed."));
            QCOMPARE(PlayType(*m_pane), int(VIDEO_PLAY_LIVE));
            return;
        }
        QCOMPARE(popups.Count(), 0);
        QTRY_COMPARE(PlayType(*m_pane), int(VIDEO_PLAY_RECORD_BY_TIME));
        // The picture shows the recorded time of five and a half minutes ago.
        QTRY_VERIFY(simctl::FrameShownTime(m_pane->GetHwnd()) > 0);
        const long long shown = simctl::FrameShownTime(m_pane->GetHwnd());
        // With asked at 10000, the shown time must lie between 9670 and 9699; on failure the
        // message gives the gap in seconds.
        QVERIFY2(shown >= asked - 330 && shown < asked - 300, qPrintable(QString::number(asked - shown)));
    }

    void instantPlaybackSearchFailing()
    {
        PopupLog popups;
        QVERIFY(PlayingPane(Channel("NVR Lobby", 1)));
        // The search for recordings fails once as device offline: a failure pop-up, and the pane
        // stays live.
        simctl::FailNext("AvSearchRecord", 1, SVC_ERR_DEVICE_OFFLINE);
        m_pane->OnClickPlayback();
        QCOMPARE(popups.Count(), 1);
        QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_FAILURE));
        QCOMPARE(PlayType(*m_pane), int(VIDEO_PLAY_LIVE));
    }

    // Instant playback pauses the grid's sequence and keeps two-way audio
    // going; back to live plays the remembered channel and stream and leaves
    // the grid's sequence paused.
    void instantPlaybackAndBack()
    {
        const CHN_ID chn = Channel("NVR Lobby", 1);
        QVERIFY(PlayingPane(chn, STREAM_TYPE_MAIN));
        // A window of a live screen, as in a live grid.
        N_HWND screen[AV_SCREEN_WND_COUNT] = { m_pane->GetHwnd() };
        QCOMPARE(CServiceManager::GetInstance()->AvSetScreenWnd(VIDEO_SCREEN_LIVE1, screen), 0);
        const long long now = QDateTime::currentSecsSinceEpoch();
        // One device recording runs from 50 minutes ago to a minute ahead, covering the
        // instant-playback window.
        QCOMPARE(simctl::SetDayRecords(chn, RECORD_SRC_DEVICE, now,
                     { Recording(chn, now - 3000, now + 60, RECORD_SRC_DEVICE) }),
            0);
        // Answers the pane's query synchronously through its reference arguments: the grid's
        // sequence is running and not paused, so the pane has to pause it.
        connect(m_pane.get(), &VideoPlay::sigGetMultiSeqStatus, this, [](N_BOOL& running, N_BOOL& paused) {
            running = 1;
            paused = 0;
        });
        QSignalSpy gridSequence(m_pane.get(), &VideoPlay::sigSetMultiSeqStatus);
        QSignalSpy intercom(m_pane.get(), qOverload<N_HWND>(&VideoPlay::start_intercom));
        QSignalSpy ptz(m_pane.get(), &VideoPlay::show_ptz);
        // Marks two-way audio as running in the pane's status, so instant playback has audio to
        // carry on.
        m_pane->GetStatusBean()->Status().intercom = 1;
        m_pane->OnClickPlayback();
        QCOMPARE(gridSequence.count(), 1);
        // The pause request carries 1 in its second argument.
        QCOMPARE(gridSequence.first().at(1).toInt(), 1);
        QCOMPARE(ptz.count(), 1);
        // show_ptz is sent once, with -1.
        QCOMPARE(ptz.first().at(0).toInt(), -1);
        QCOMPARE(intercom.count(), 1);
        // Recordings play as the live pane's instant playback: the bar offers the way back.
        QTRY_COMPARE(PlayType(*m_pane), int(VIDEO_PLAY_RECORD_BY_TIME));
        // The playback manager is set to the same channel the pane was showing live.
        QCOMPARE(m_pane->GetPlaybackMgr()->GetChannel(), chn);
        auto* back = m_pane->findChild<QPushButton*>(QStringLiteral("StopInstantPlayback"));
        QVERIFY(back);
        QVERIFY(!back->isHidden());

        // Leaves instant playback; the remembered live channel and stream come back.
        m_pane->OnToggleInstant(false);
        QTRY_COMPARE(PlayType(*m_pane), int(VIDEO_PLAY_LIVE));
        QCOMPARE(m_pane->GetPlayStatus().chnId, chn);
        QCOMPARE(m_pane->GetPlayStatus().streamType, int(STREAM_TYPE_MAIN));
        // Still one sigSetMultiSeqStatus: the way back sends no resume.
        QCOMPARE(gridSequence.count(), 1);
    }

    // Going back with nothing remembered asks for nothing.
    void backToLiveWithNothingRemembered()
    {
        // A fresh pane that has never played has nothing remembered.
        VideoPlay pane(true, 0, VIDEO_SCREEN_LIVE1);
        QSignalSpy live(&pane, &VideoPlay::play_live);
        pane.OnToggleInstant(false);
        pane.OnStopClicked();
        QCOMPARE(live.count(), 0);
        QCOMPARE(PlayType(pane), int(VIDEO_PLAY_IDLE));
    }

    void displayRatio_data()
    {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<int>("ratio");
        // Stretch maps to ratio 0 and scale to ratio 1.
        QTest::newRow("stretch") << true << false << 0;
        QTest::newRow("scale") << false << false << 1;
        // When the stretch is refused, the ratio stays at 1, both in the pane's status and in the
        // window, and one pop-up appears.
        QTest::newRow("stretch refused") << true << true << 1;
    }
    void displayRatio()
    {
        QFETCH(bool, stretch);
        QFETCH(bool, failing);
        QFETCH(int, ratio);
        PopupLog popups;
        QVERIFY(PlayingPane(Channel("NVR Lobby", 1)));
        if (failing)
            simctl::FailNext("AvSetRenderScale", 1, SVC_ERR_DEVICE_OFFLINE);
        if (stretch)
            m_pane->OnStretch();
        else
            m_pane->onScale();
        QCOMPARE(m_pane->GetPlayStatus().displayRatio, ratio);
        QCOMPARE(Window(*m_pane).renderScale, ratio);
        QCOMPARE(popups.Count(), failing ? 1 : 0);
    }

    // The manual alarm names the pane's channel, whose number lies above the low 32 bits.
    void manualAlarm()
    {
        const CHN_ID chn = Channel("NVR Lobby", 3);
        QVERIFY(PlayingPane(chn));
        m_pane->onClickAlarm();
        // QTRY waits because the alarm reaches the service's list later.
        QTRY_VERIFY(!simctl::LatestAlarms().empty());
        // The full 64-bit channel id is compared, so an id cut to its low 32 bits would not match.
        QCOMPARE(simctl::LatestAlarms().front().sourceId, chn);
        // The cast gives both sides of QCOMPARE the same type.
        QCOMPARE(simctl::LatestAlarms().front().alarmType, (long long)ALARM_TYPE_MANUAL);
    }

    void manualAlarmFailures_data()
    {
        QTest::addColumn<QString>("operation");
        // The first row fails the pane's status read and the second fails the alarm call itself;
        // both must give a failure pop-up.
        QTest::newRow("status") << "AvPlayGetStatus";
        QTest::newRow("alarm") << "AlarmTriggerEmergency";
    }
    void manualAlarmFailures()
    {
        QFETCH(QString, operation);
        PopupLog popups;
        QVERIFY(PlayingPane(Channel("NVR Lobby", 2)));
        // The count before the click is kept, so alarms left over from earlier slots do not
        // matter.
        const size_t before = simctl::LatestAlarms().size();
        simctl::FailNext(operation.toStdString(), 1, SVC_ERR_DEVICE_OFFLINE);
        m_pane->onClickAlarm();
        QCOMPARE(popups.Count(), 1);
        QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_FAILURE));
        // The wait gives a stray alarm time to arrive before the count is compared.
        QTest::qWait(100);
        QCOMPARE(simctl::LatestAlarms().size(), before);
    }

    // Analysis rules toggle; a refusal turns them off.
    void analysisRules()
    {
        PopupLog popups;
        QVERIFY(PlayingPane(Channel("NVR Lobby", 1)));
        m_pane->OnClickIva();
        // The first click turns the rules on, both in the status bean and in the window.
        QVERIFY(m_pane->GetStatusBean()->m_bIvaState);
        QCOMPARE(Window(*m_pane).iva, 1);
        simctl::FailNext("AvSetIvaState", 1, SVC_ERR_DEVICE_OFFLINE);
        m_pane->OnClickIva();
        QVERIFY(!m_pane->GetStatusBean()->m_bIvaState);
        QCOMPARE(popups.Count(), 1);
        // A third click turns the rules on again, so the refused second click left the flag off.
        m_pane->OnClickIva();
        QVERIFY(m_pane->GetStatusBean()->m_bIvaState);
    }

    void localFileSuffix_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("played");
        QTest::newRow("ts") << "/tmp/a.ts" << true;
        QTest::newRow("MP4 in capitals") << "/tmp/b.MP4" << true;
        QTest::newRow("avi") << "/tmp/c.avi" << false;
        // Only the last suffix counts, so ".ts" inside the name is refused.
        QTest::newRow("ts inside the name") << "/tmp/d.ts.txt" << false;
        // An empty path, as from a cancelled dialog, is refused.
        QTest::newRow("nothing chosen") << "" << false;
    }
    void localFileSuffix()
    {
        QFETCH(QString, path);
        QFETCH(bool, played);
        QCOMPARE(VideoPlay::IsLocalVideoFile(path), played);
    }

    // The file dialog opens in the local recording folder; a chosen ".ts"
    // file goes to the playback controller.
    void playLocalRecording()
    {
        // The folder is deleted when the slot ends.
        QTemporaryDir folder;
        CRecordParam settings;
        CServiceManager::GetInstance()->GetSysConfig(SYSCONFIG_RECORD, &settings);
        settings.localPath = (folder.path() + QLatin1Char('/')).toStdString();
        QCOMPARE(simctl::StoreSysConfig(SYSCONFIG_RECORD, &settings), 0);
        // The suffix is "TS" in capitals, which IsLocalVideoFile accepts.
        const QString file = folder.filePath(QStringLiteral("clip.TS"));
        QVERIFY(WriteTsFile(file));
        VideoPlay pane(true, 0, VIDEO_SCREEN_LIVE1);
        QSignalSpy play(&pane, &VideoPlay::play_file);
        // Answers the next file dialog with the file and records the dialog's caption and starting
        // folder.
        modaltest::FileDialogAnswerer answer(file);
        pane.OnPlayLocalVideo();
        QCOMPARE(answer.answered, 1);
        QCOMPARE(answer.caption, QStringLiteral("Select Recording"));
        QCOMPARE(QDir(answer.directory), QDir(folder.path()));
        QCOMPARE(play.count(), 1);
        // The second argument of play_file is the chosen path.
        QCOMPARE(play.first().at(1).toString(), file);
    }

    // The fisheye mode of another pane changes nothing here; this pane's
    // applies it, hides the digital zoom and keeps the flag on a refusal.
    void fisheyeMode()
    {
        PopupLog popups;
        QVERIFY(PlayingPane(Channel("Fisheye Hall", 1)));
        QSignalSpy style(m_pane.get(), &VideoPlay::set_panestyle);
        // Pane number 5 is another pane; this pane's number is 0.
        m_pane->SetFisheyeFixPtzMode(5, FISHEYE_FIX_WALL, FISHEYE_PTZ_PANORAMA, true);
        QCOMPARE(style.count(), 0);
        QVERIFY(!m_pane->IsFisheyeModeOn());
        m_pane->SetFisheyeFixPtzMode(0, FISHEYE_FIX_WALL, FISHEYE_PTZ_PANORAMA, true);
        QCOMPARE(style.count(), 1);
        QVERIFY(m_pane->IsFisheyeModeOn());
        QVERIFY(m_pane->GetPlayCtrl()->findChild<QPushButton*>(QStringLiteral("ZoomStart"))->isHidden());
        // Both outputs start at values different from those set above, so the read-back proves the
        // service filled them.
        tagFisheyePlayerPtzMode ptz = FISHEYE_PTZ_ORIGINAL;
        tagFisheyePlayerfFixMode fix = FISHEYE_FIX_CEILING;
        QCOMPARE(CServiceManager::GetInstance()->AvGetFishEyePtzFixMode(m_pane->GetHwnd(), ptz, fix), 0);
        QCOMPARE(int(ptz), int(FISHEYE_PTZ_PANORAMA));
        QCOMPARE(int(fix), int(FISHEYE_FIX_WALL));
        simctl::FailNext("AvSetFishEyePtzFixMode", 1, SVC_ERR_DEVICE_OFFLINE);
        // Turning the mode off while the set call fails gives one pop-up, and IsFisheyeModeOn
        // reports off.
        m_pane->SetFisheyeFixPtzMode(0, FISHEYE_FIX_WALL, FISHEYE_PTZ_ORIGINAL, false);
        QCOMPARE(popups.Count(), 1);
        QVERIFY(!m_pane->IsFisheyeModeOn());
    }

    void smartArea()
    {
        QVERIFY(PlayingPane(Channel("NVR Lobby", 1)));
        // With no search area attached, the call only writes "SmartSearch is null" to the log and
        // leaves the window's smart area off.
        m_pane->SetSmartAreaStatus(true);
        QVERIFY(TodaysLog().contains("SmartSearch is null"));
        QVERIFY(!Window(*m_pane).smartArea);
        FakeSmartArea area;
        // Attaching the area hands it the pane's window through SetPlayWnd.
        m_pane->SetSmartSearch(true, &area);
        QCOMPARE(area.wnd, m_pane->GetHwnd());
        m_pane->SetSmartAreaStatus(true);
        QVERIFY(area.drawing);
        QVERIFY(Window(*m_pane).smartArea);
        // The rectangle is built from the pane's top-left and a bottom-right of (width, height).
        QCOMPARE(area.rect, QRect(0, 0, m_pane->width(), m_pane->height()));
        m_pane->SetSmartAreaStatus(false);
        QVERIFY(!Window(*m_pane).smartArea);
        // The area is detached before it goes out of scope, because the pane in m_pane lives until
        // cleanup.
        m_pane->SetSmartSearch(false, nullptr);
    }
};

ORVANE_TEST(TestPaneCommands);
#include "tst_pane_commands.moc"
