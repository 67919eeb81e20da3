// A pane's play state through the stand-in: the library's events for its own
// handle only, error texts, idle looks, the tool tip, stopping and closing,
// stream choice, replay of saved-view resources and its own saved resource.
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "common/txt_err_code.h"
#include "pane_fixture.h"
#include "test_registry.h"
#include "video/video_play_status_bean.h"
#include "video/video_playbackmgr.h"
#include "video/video_seq_display.h"

using namespace panetest;

class TestVideoPaneEvents : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartSite()); }
    void init()
    {
        simctl::ClearFaults();
        simctl::SetDeviceStatus(Device(QStringLiteral("NVR Lobby")), DEVICE_STATUS_ONLINE);
    }

    // Which events reach which pane: types 62/63 by the first slot, 64/65 by
    // the third, any other type never.
    void eventsFilteredByHandle_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("toFirst");
        QTest::addColumn<bool>("firstGets");
        QTest::newRow("62 own handle") << EVENT_PLAY_STATE_CHANGED << 0 << true << true;
        QTest::newRow("62 other pane") << EVENT_PLAY_STATE_CHANGED << 0 << false << false;
        QTest::newRow("63 own handle") << EVENT_PLAY_ERROR << 0 << true << true;
        QTest::newRow("63 handle in third slot") << EVENT_PLAY_ERROR << 2 << true << false;
        QTest::newRow("64 third slot") << EVENT_PLAYBACK_INTERRUPTED << 2 << true << true;
        QTest::newRow("64 first slot only") << EVENT_PLAYBACK_INTERRUPTED << 0 << true << false;
        QTest::newRow("65 third slot") << EVENT_PLAY_NOTICE << 2 << true << true;
        QTest::newRow("65 first slot only") << EVENT_PLAY_NOTICE << 0 << true << false;
        QTest::newRow("other type") << EVENT_DEVICE_DATA_CHANGED << 0 << true << false;
    }
    void eventsFilteredByHandle()
    {
        QFETCH(int, type);
        QFETCH(int, slot);
        QFETCH(bool, toFirst);
        QFETCH(bool, firstGets);
        VideoPlay first(true, 0, 0);
        VideoPlay second(true, 1, 0);
        QVERIFY(first.GetHwnd() != second.GetHwnd());
        QSignalSpy firstSpy(&first, &VideoPlay::report_event);
        QSignalSpy secondSpy(&second, &VideoPlay::report_event);
        simctl::InjectEvent(EVENT_GROUP_VIDEO, PaneEvent(type, toFirst ? first.GetHwnd() : second.GetHwnd(), slot));
        QVERIFY(simctl::WaitEventsDelivered());
        QCOMPARE(firstSpy.count(), firstGets ? 1 : 0);
        // The other pane never sees an event aimed at the first.
        QCOMPARE(secondSpy.count(), !toFirst && type == EVENT_PLAY_STATE_CHANGED ? 1 : 0);
        QCoreApplication::processEvents();
    }

    // A state change refreshes the pane and tells its grid.
    void stateChangeRefreshes()
    {
        VideoPlay pane(true, 3, 0);
        QSignalSpy refreshed(&pane, &VideoPlay::refresh_status);
        const CHN_ID chn = Channel(QStringLiteral("NVR Lobby"), 2);
        QVERIFY(PlayAndWait(pane, chn));
        QVERIFY(refreshed.count() >= 1);
        QCOMPARE(refreshed.last().at(0).toInt(), 3);
        QCOMPARE(pane.GetPlayStatus().chnId, chn);
        QCOMPARE(PlayType(pane), int(VIDEO_PLAY_LIVE));
        QCOMPARE(pane.toolTip(), ChannelName(chn));
    }

    // Error texts: "<channel>:<reason>" for a play the library refuses.
    void playErrorText_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("reason");
        QTest::newRow("camera offline") << "NVR Lobby" << 14 << ":camera offline";
        QTest::newRow("no such stream") << "NVR Lobby" << 2 << ":the device stream does not exist";
    }
    void playErrorText()
    {
        QFETCH(QString, device);
        QFETCH(int, number);
        QFETCH(QString, reason);
        VideoPlay pane(true, 0, 0);
        pane.resize(600, 400);
        const CHN_ID chn = Channel(device, number);
        // The third stream of a one-stream camera is refused as well.
        pane.PlayLive(chn, number == 2 ? STREAM_TYPE_THIRD : STREAM_TYPE_AUTO);
        QTRY_VERIFY(!pane.GetErrorText().isEmpty());
        QCOMPARE(pane.GetErrorText(), ChannelName(chn) + reason);
        QCOMPARE(ErrorLabel(pane)->text(), pane.GetErrorText());
        QVERIFY(ErrorLabel(pane)->isVisibleTo(&pane));
    }

    // Without a channel the library can name, the reason alone is shown
    // rather than an older text.
    void errorWithoutChannel()
    {
        VideoPlay pane(true, 0, 0);
        pane.resize(600, 400);
        QVERIFY(PlayAndWait(pane, Channel(QStringLiteral("NVR Lobby"), 3)));
        simctl::FailNext("GetChnInfo", 1, SVC_ERR_NOT_FOUND);
        pane.setErrMsg(SVC_ERR_NO_PERMISSION);
        QCOMPARE(pane.GetErrorText(), TxtErrCode::GetInstance()->GetErrReason(SVC_ERR_NO_PERMISSION));
        // Code 0 clears the label.
        pane.setErrMsg(SVC_OK);
        QVERIFY(pane.GetErrorText().isEmpty());
        QVERIFY(ErrorLabel(pane)->text().isEmpty());
    }

    // What an idle pane shows.
    void idleLooks_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<bool>("withChannel");
        QTest::addColumn<bool>("dayHasRecord");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("live") << true << false << false << "oNoVideo" << "";
        QTest::newRow("playback without channel") << false << false << false << "oNoVideo" << "";
        QTest::newRow("playback with recording") << false << true << true << "oPlayRec" << "";
        QTest::newRow("playback without recording") << false << true << false << "label" << "No Video";
    }
    void idleLooks()
    {
        QFETCH(bool, live);
        QFETCH(bool, withChannel);
        QFETCH(bool, dayHasRecord);
        QFETCH(QString, shown);
        QFETCH(QString, text);
        VideoPlay pane(live, 0, live ? 0 : 1);
        pane.resize(400, 300);
        if (withChannel) {
            AnswerDaySearch(*pane.GetPlaybackMgr(), Channel(QStringLiteral("NVR Lobby"), 1), dayHasRecord);
        }
        pane.ResetPanel();
        for (const char* name : { "label", "oNoVideo", "oPlayRec" }) {
            QWidget* child = pane.findChild<QWidget*>(QLatin1String(name));
            QVERIFY(child);
            QCOMPARE(child->isVisibleTo(&pane), shown == QLatin1String(name));
        }
        QCOMPARE(pane.GetErrorText(), text);
        if (live || !withChannel)
            QCOMPARE(pane.toolTip(), QStringLiteral("Window1"));
    }

    // Closing stops the pane and tells the grid; only a playback pane closes
    // its playback.
    void closeStops_data()
    {
        QTest::addColumn<bool>("live");
        QTest::newRow("live") << true;
        QTest::newRow("playback") << false;
    }
    void closeStops()
    {
        QFETCH(bool, live);
        VideoPlay pane(live, 5, live ? 0 : 1);
        const CHN_ID chn = Channel(QStringLiteral("NVR Lobby"), 1);
        AnswerDaySearch(*pane.GetPlaybackMgr(), chn, true);
        QVERIFY(PlayAndWait(pane, chn));
        QSignalSpy closed(&pane, &VideoPlay::close_wnd);
        pane.OnClickClose();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.first().at(0).toInt(), 5);
        QTRY_COMPARE(PlayType(pane), int(VIDEO_PLAY_IDLE));
        QCOMPARE(pane.GetPlaybackMgr()->GetChannel(), live ? chn : CHN_ID(-1));
    }

    // Stream choices reach the library through the worker.
    void streamChoice()
    {
        VideoPlay pane(true, 0, 0);
        QVERIFY(PlayAndWait(pane, Channel(QStringLiteral("PTZ Dome Entrance"), 1), STREAM_TYPE_MAIN));
        pane.OnClickSubStream();
        QTRY_COMPARE(pane.GetPlayStatus().streamType, int(STREAM_TYPE_SUB));
        QCOMPARE(pane.GetPlayStatus().autoStream, 0);
        pane.OnClickAutoStream();
        QTRY_VERIFY(pane.GetPlayStatus().autoStream != 0);
    }

    // A saved resource whose device now has another id plays the same
    // channel number on the device its code finds.
    void viewResourceByDeviceCode()
    {
        const DEV_ID dev = Device(QStringLiteral("NVR Lobby"));
        CDeviceBean device;
        QCOMPARE(CServiceManager::GetInstance()->DevGetElement(dev, device), 0);
        QVERIFY(!device.serial.empty());
        VideoPlay pane(true, 0, 0);
        CViewRes res;
        res.chnId = CChannelBean::MakeId(0x7777, 4); // saved on another site
        res.stream = STREAM_TYPE_AUTO;
        res.regCode = device.serial;
        QSignalSpy plays(&pane, &VideoPlay::play_live);
        pane.PlayViewRes(res);
        QCOMPARE(plays.count(), 1);
        QCOMPARE(plays.first().at(1).toLongLong(), CChannelBean::MakeId(dev, 4));
        QTRY_VERIFY(pane.GetPlayStatus().playing != 0);
    }

    // A pane's own resource for a saved view: the device code comes along;
    // an idle pane leaves the record alone; an unreadable device leaves the
    // code empty.
    void ownViewResource()
    {
        VideoPlay pane(true, 0, 0);
        CViewRes untouched;
        untouched.chnId = 42;
        pane.GetViewRes(untouched);
        QCOMPARE(untouched.chnId, 42LL);

        const CHN_ID chn = Channel(QStringLiteral("NVR Lobby"), 2);
        QVERIFY(PlayAndWait(pane, chn, STREAM_TYPE_MAIN));
        CViewRes res;
        pane.GetViewRes(res);
        QCOMPARE(res.seqFlag, 0);
        QCOMPARE(res.chnId, chn);
        QCOMPARE(res.stream, int(STREAM_TYPE_MAIN));
        QVERIFY(!res.regCode.empty());

        simctl::FailNext("DevGetElement", 1, SVC_ERR_NOT_FOUND);
        CViewRes fresh;
        pane.GetViewRes(fresh);
        QCOMPARE(fresh.chnId, chn);
        QVERIFY(fresh.regCode.empty());
    }

    // A status the library cannot give leaves the pane idle; a capability
    // word it cannot give leaves the pane without buttons.
    void statusQueriesFail()
    {
        VideoPlay pane(true, 0, 0);
        QVERIFY(PlayAndWait(pane, Channel(QStringLiteral("NVR Lobby"), 1)));
        QVERIFY(pane.GetCapabilityFlags().snapshotAllowed);
        simctl::FailNext("AvPlayGetCapability", 1, SVC_ERR_FAILED);
        pane.RefreshPlayStatus();
        QVERIFY(!pane.GetCapabilityFlags().snapshotAllowed);
        QCOMPARE(PlayType(pane), int(VIDEO_PLAY_LIVE));
        simctl::FailNext("AvPlayGetStatus", 1, SVC_ERR_FAILED);
        pane.RefreshPlayStatus();
        QCOMPARE(PlayType(pane), int(VIDEO_PLAY_IDLE));
        pane.RefreshPlayStatus();
        QCOMPARE(PlayType(pane), int(VIDEO_PLAY_LIVE));
    }

    // Indexes outside 0 to 63 are refused.
    void paneIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("kept");
        QTest::newRow("63") << 63 << 63;
        QTest::newRow("64") << 64 << 2;
        QTest::newRow("-1") << -1 << 2;
    }
    void paneIndex()
    {
        QFETCH(int, index);
        QFETCH(int, kept);
        VideoPlay pane(true, 2, 0);
        pane.SetPaneIndex(index);
        QCOMPARE(pane.GetPaneIndex(), kept);
        QCOMPARE(pane.toolTip(), QStringLiteral("Window%1").arg(kept + 1));
    }
};

ORVANE_TEST(TestVideoPaneEvents);
#include "tst_video_play_events.moc"
