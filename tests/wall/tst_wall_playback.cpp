// A pane's recording played on the wall, its local preview, and the decoding
// status dialog of a sub-window; dialogs whose pane goes while they run.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "common/txt_err_code.h"
#include "kit/custom_calendar.h"
#include "modal_script.h"
#include "playback/play_back_timeline_form.h"
#include "popup_log.h"
#include "test_registry.h"
#include "video/video_play.h"
#include "wall/wall_query_record.h"
#include "wall/wall_wnd_info.h"
#include "wall_test_util.h"

using namespace walltest;

namespace {

// Starts a live play directly through the service on one sub-window of a device window; a failed
// QCOMPARE here returns from this helper only, and the caller carries on.
void Play(WALL_ID wall, qint64 wnd, int index, CHN_ID chn)
{
    CVideoWallLiveParam live;
    live.wallId = wall;
    live.wndId = wnd;
    live.subWndIndex = index;
    live.chnId = chn;
    QCOMPARE(Svc()->VideoWallRealPlay(live), 0);
}

// Reads a sub-window as the device holds it, so checks can compare the device's record with the
// pane's own copy.
CVideoWallSceneSubWndInfo Sub(WALL_ID wall, qint64 wndId, int index)
{
    CVideoWallSceneWndBean w;
    Svc()->VideoWallGetSceneWnd(wall, wndId, w);
    return w.subWnds[index];
}

// Yesterday chosen in the query dialog, OK from its first recording.
ModalScript::Step ChooseFirstRecording(QDate* day = nullptr)
{
    return [day](QWidget* w) {
        auto* dialog = qobject_cast<WallQueryRecord*>(w);
        QVERIFY(dialog);
        const QDate yesterday = QDate::currentDate().addDays(-1);
        dialog->GetCalendar()->SetDateTime(QDateTime(yesterday, QTime(0, 0)));
        QTRY_VERIFY(!dialog->GetTimeline()->GetResults().isEmpty());
        if (day)
            *day = dialog->m_selDate;
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    };
}

struct Fixture {
    WALL_ID wall = 0;
    qint64 wnd = 0;
    std::unique_ptr<WallScene> scene;
    WallPane* pane = nullptr;
};

// Builds a one-screen wall with one window of the given layout and starts live play of NVR Lobby 1
// on sub-window 0 before the canvas is made, so the scene is built with that pane already live.
Fixture LivePane(int layout = 0)
{
    Fixture f;
    f.wall = OneScreenWall("Playback Wall");
    f.wnd = PutWindow(f.wall, PosRect(0, 0, 1, 1), layout, 1);
    Play(f.wall, f.wnd, 0, Chn("NVR Lobby", 1));
    f.scene = MakeCanvas(f.wall);
    f.pane = f.scene->FindScreen(f.wnd)->GetPanes().at(0);
    return f;
}

} // namespace

class TestWallPlayback : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    void recordingPlaysOnTheWall()
    {
        // OnSearchRecord opens the query dialog modally; the scripted step chooses a recording and
        // presses OK, and Pending of 0 shows the step ran.
        Fixture f = LivePane();
        QDate day;
        ModalScript script;
        script.Then(ChooseFirstRecording(&day));
        QSignalSpy selected(f.pane, &WallPane::pane_selected);
        f.pane->OnSearchRecord();
        QCOMPARE(script.Pending(), 0);
        const CVideoWallSceneSubWndInfo held = Sub(f.wall, f.wnd, 0);
        QCOMPARE(held.playStatus, int(WALL_PLAY_PLAYBACK));
        // The device gives the playback a positive task number, and the pane's copy must carry the
        // same number.
        QVERIFY(held.taskNo > 0);
        QCOMPARE(f.pane->GetSubWndInfo().playStatus, int(WALL_PLAY_PLAYBACK));
        QCOMPARE(f.pane->GetSubWndInfo().taskNo, held.taskNo);
        QCOMPARE(f.pane->GetPlayDay(), day);
        // Starting the playback also selects the pane once.
        QCOMPARE(selected.count(), 1);
        // Stopping gives the task number back.
        QCOMPARE(f.pane->OnStop(), 0);
        QCOMPARE(Sub(f.wall, f.wnd, 0).playStatus, int(WALL_PLAY_IDLE));
    }

    // The playback runs to the chosen day's last second: a start in that
    // second is taken, one on the next day is not.
    void playbackEndsAtTheDaysEnd_data()
    {
        // The dialog is not shown: its members are set directly and read by PlaybackFromQuery. The
        // day is two days back.
        QTest::addColumn<QTime>("begin");
        QTest::addColumn<int>("dayOffset");
        QTest::addColumn<int>("code");
        QTest::newRow("last second") << QTime(23, 59, 58) << 0 << 0;
        QTest::newRow("next day") << QTime(0, 0, 1) << 1 << SVC_ERR_INVALID_ARG;
    }
    void playbackEndsAtTheDaysEnd()
    {
        QFETCH(QTime, begin);
        QFETCH(int, dayOffset);
        QFETCH(int, code);
        Fixture f = LivePane();
        WallQueryRecord dialog;
        dialog.SetChannel(Chn("NVR Lobby", 1));
        const QDate day = QDate::currentDate().addDays(-2);
        dialog.m_selDate = day;
        // For day D the next-day row begins at D + 1, 00:00:01, after D's last second 23:59:59,
        // and is refused with SVC_ERR_INVALID_ARG; 23:59:58 on D is accepted.
        dialog.m_nBeginTime = QDateTime(day.addDays(dayOffset), begin).toSecsSinceEpoch();
        dialog.m_nRecordSrc = RECORD_SRC_CENTER;
        PopupLog popups;
        f.pane->PlaybackFromQuery(&dialog);
        QCOMPARE(Sub(f.wall, f.wnd, 0).playStatus, code == 0 ? int(WALL_PLAY_PLAYBACK) : int(WALL_PLAY_IDLE));
        // A popup appears only when the playback is refused, showing that code's error text.
        if (code != 0)
            QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(code)));
    }

    // The decoder plays only what the site recorded from the chosen start to the day's end.
    void playbackNeedsARecording_data()
    {
        // The start is noon: a recording from 13:00 to 14:00 or one from 11:00 running to 12:30 is
        // playable, one ending at 11:59 is not, and invalid times mean no recording that day.
        QTest::addColumn<QTime>("recordedFrom");
        QTest::addColumn<QTime>("recordedTo");
        QTest::addColumn<int>("code");
        QTest::newRow("recorded after the start") << QTime(13, 0) << QTime(14, 0) << 0;
        QTest::newRow("running over the start") << QTime(11, 0) << QTime(12, 30) << 0;
        QTest::newRow("ended before the start") << QTime(10, 0) << QTime(11, 59) << SVC_ERR_NOT_FOUND;
        QTest::newRow("nothing that day") << QTime() << QTime() << SVC_ERR_NOT_FOUND;
    }
    void playbackNeedsARecording()
    {
        QFETCH(QTime, recordedFrom);
        QFETCH(QTime, recordedTo);
        QFETCH(int, code);
        Fixture f = LivePane();
        const CHN_ID chn = Chn("NVR Lobby", 1);
        const QDate day = QDate::currentDate().addDays(-2);
        std::list<CRecordBean> records;
        // Invalid times leave the list empty, so the day is given no recording at all.
        if (recordedFrom.isValid()) {
            CRecordBean r;
            r.chnId = chn;
            r.recordSrc = RECORD_SRC_CENTER;
            r.beginTime = QDateTime(day, recordedFrom).toSecsSinceEpoch();
            r.endTime = QDateTime(day, recordedTo).toSecsSinceEpoch();
            records.push_back(r);
        }
        // Sets the channel's recordings for the day of the given time, with center records as the
        // source.
        QCOMPARE(simctl::SetDayRecords(chn, RECORD_SRC_CENTER, QDateTime(day, QTime(12, 0)).toSecsSinceEpoch(), records),
            0);
        WallQueryRecord dialog;
        dialog.SetChannel(chn);
        dialog.m_selDate = day;
        dialog.m_nBeginTime = QDateTime(day, QTime(12, 0)).toSecsSinceEpoch();
        dialog.m_nRecordSrc = RECORD_SRC_CENTER;
        PopupLog popups;
        f.pane->PlaybackFromQuery(&dialog);
        // The recordings are cleared straight after the call, before any comparison can return
        // early.
        simctl::ClearDayRecords();
        QCOMPARE(Sub(f.wall, f.wnd, 0).playStatus, code == 0 ? int(WALL_PLAY_PLAYBACK) : int(WALL_PLAY_IDLE));
        if (code != 0)
            QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(code)));
    }

    void playbackRefused()
    {
        Fixture f = LivePane();
        PopupLog popups;
        // The playback by time is to fail once with SVC_ERR_TIMEOUT.
        simctl::FailNext("VideoWallPlaybackByTime", 1, SVC_ERR_TIMEOUT);
        ModalScript script;
        script.Then(ChooseFirstRecording());
        f.pane->OnSearchRecord();
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
        // The live play was stopped first: the pane is idle.
        QCOMPARE(Sub(f.wall, f.wnd, 0).playStatus, int(WALL_PLAY_IDLE));
        QCOMPARE(f.pane->GetSubWndInfo().playStatus, int(WALL_PLAY_IDLE));
    }

    void cancelledQueryChangesNothing()
    {
        Fixture f = LivePane();
        ModalScript script;
        // Cancel in the query dialog leaves the live play untouched.
        script.Then([](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>("btnCancel"), Qt::LeftButton); });
        f.pane->OnSearchRecord();
        QCOMPARE(Sub(f.wall, f.wnd, 0).playStatus, int(WALL_PLAY_LIVE));
    }

    // Without the playback right the command is ignored; a search for a
    // given channel opens the dialog regardless.
    void playbackRight()
    {
        Fixture f = LivePane();
        // Only the live right is left on channel 1, and the pane reloads its rights before the
        // search.
        QCOMPARE(simctl::SetChannelRights(Chn("NVR Lobby", 1), CHANNEL_RIGHT_LIVE), 0);
        f.pane->RefreshChnRights(Chn("NVR Lobby", 1));
        ModalScript script;
        script.Then([](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>("btnCancel"), Qt::LeftButton); });
        f.pane->OnSearchRecord();
        // Pending stays 1 because the command opens no dialog; SearchRecord for the channel then
        // opens one, and the step closes it.
        QCOMPARE(script.Pending(), 1);
        f.pane->SearchRecord(Chn("NVR Lobby", 1));
        QCOMPARE(script.Pending(), 0);
    }

    // ---- the local preview
    void preview()
    {
        Fixture f = LivePane();
        // Before any preview the speed reads normal and no preview window id exists.
        QCOMPARE(f.pane->GetPlaySpeed(), int(PLAYBACK_SPEED_NORMAL)); // no preview yet
        QVERIFY(f.pane->GetPreviewWinId() == 0);
        QSignalSpy started(f.pane, &WallPane::start_preview);
        QVERIFY(TriggerPaneMenu(f.pane, QStringLiteral("Preview")));
        VideoPlay* preview = f.pane->GetPreview();
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QCOMPARE(started.count(), 1);
        QVERIFY(f.pane->GetPreviewWinId() != 0);
        // The preview plays the pane's channel live; QTRY waits for its play status to name the
        // channel.
        QTRY_COMPARE(preview->GetPlayStatus().chnId, Chn("NVR Lobby", 1));
        QCOMPARE(preview->GetPlayStatus().playType, int(VIDEO_PLAY_LIVE));
        QSignalSpy ptz(f.pane, &WallPane::show_ptz);
        // Hiding the preview also emits show_ptz once with false and clears the preview window id.
        f.pane->OnHidePreview();
        QVERIFY(!preview->isVisible());
        QCOMPARE(ptz.count(), 1);
        QCOMPARE(ptz.at(0).at(0).toBool(), false);
        QVERIFY(f.pane->GetPreviewWinId() == 0);
        // Shown again: the same pane plays again.
        f.pane->OnPreview();
        // Showing again reuses the same VideoPlay instead of creating a new one.
        QCOMPARE(f.pane->GetPreview(), preview);
        QVERIFY(preview->isVisible());
    }

    void previewOnlyOfLive_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("idle") << int(WALL_PLAY_IDLE);
        QTest::newRow("playback") << int(WALL_PLAY_PLAYBACK);
    }
    void previewOnlyOfLive()
    {
        QFETCH(int, status);
        Fixture f = LivePane();
        CVideoWallSceneSubWndInfo sub = f.pane->GetSubWndInfo();
        sub.playStatus = status;
        // Only the pane's copy is changed to idle or playback; OnPreview then creates no preview
        // at all.
        f.pane->SetSubWndInfo(sub);
        f.pane->OnPreview();
        QVERIFY(!f.pane->GetPreview());
    }

    void menuOffersWhatABoundPaneHas()
    {
        Fixture f = LivePane(VIDEO_LAYOUT_4);
        QMenu* menu = OpenPaneMenu(f.pane);
        QVERIFY(MenuAction(menu, QStringLiteral("Preview")));
        QVERIFY(MenuAction(menu, QStringLiteral("Window Info")));
        QVERIFY(MenuAction(menu, QStringLiteral("PTZ Control")));
        menu->close();
        // Pane 1 of the four-pane window has nothing bound, so its menu offers no Preview; the
        // menu may be null and is closed only if it exists.
        menu = OpenPaneMenu(f.scene->FindScreen(f.wnd)->GetPanes().at(1));
        QVERIFY(!MenuAction(menu, QStringLiteral("Preview")));
        if (menu)
            menu->close();
    }

    // ---- the decoding status dialog
    void decodingValues_data()
    {
        QTest::addColumn<int>("taskId");
        QTest::addColumn<float>("loss");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("taskText");
        QTest::addColumn<QString>("lossText");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("statusText");
        // The task id shows as 0x and eight hex digits, a negative one as its 32-bit form: -2
        // gives 0xFFFFFFFE. Loss gets two decimals and %: 0.5 gives 0.50%. Resolution is width X
        // height.
        QTest::newRow("values") << 255 << 0.5f << 1920 << 1 << "0x000000FF" << "0.50%" << "1920X1080" << "Established";
        QTest::newRow("negative task") << -2 << 0.25f << 704 << 5 << "0xFFFFFFFE" << "0.25%" << "704X1080"
                                       << "Insufficient decoding capacity";
        // All values at -1 leave every field empty; a status the dialog has no text for, 7 here,
        // gives an empty status.
        QTest::newRow("no values") << -1 << -1.0f << -1 << -1 << "" << "" << "" << "";
        QTest::newRow("unknown status") << 0 << 0.0f << 1920 << 7 << "0x00000000" << "0.00%" << "1920X1080" << "";
        QTest::newRow("re-establishing") << 1 << 0.0f << 1920 << 3 << "0x00000001" << "0.00%" << "1920X1080"
                                         << "ReEstablishing";
    }
    void decodingValues()
    {
        QFETCH(int, taskId);
        QFETCH(float, loss);
        QFETCH(int, width);
        QFETCH(int, status);
        QFETCH(QString, taskText);
        QFETCH(QString, lossText);
        QFETCH(QString, resolution);
        QFETCH(QString, statusText);
        Fixture f = LivePane();
        CVideoWallWndDeCodeInfo info;
        info.nTaskId = taskId;
        info.fPacketLossRate = loss;
        info.nWidth = width;
        info.nHeight = 1080;
        info.nStreamStatus = status;
        info.strEncChn = "Lobby 1";
        // The dialog is built with the pane as parent and not run; its value labels are read
        // directly.
        WallWndInfo dialog(f.pane->GetSubWndInfo(), info, f.pane);
        QCOMPARE(dialog.Value("labTaskId")->text(), taskText);
        QCOMPARE(dialog.Value("labLoss")->text(), lossText);
        QCOMPARE(dialog.Value("labRes")->text(), resolution);
        QCOMPARE(dialog.Value("labStatus")->text(), statusText);
        QCOMPARE(dialog.Value("labEncChn")->text(), QStringLiteral("Lobby 1"));
        // -1 ids: the window's own id and the pane's number.
        QCOMPARE(dialog.Value("labWndId")->text(), QString::number(f.wnd));
        // Sub-window index 0 shows as split id 1; the sub-window combo stays hidden for a window
        // without a tour.
        QCOMPARE(dialog.Value("labSplitId")->text(), QStringLiteral("1"));
        QVERIFY(dialog.GetSubWndCombo()->isHidden());
    }

    void styleNames()
    {
        Fixture f = LivePane();
        WallWndInfo dialog(f.pane->GetSubWndInfo(), CVideoWallWndDeCodeInfo(), f.pane);
        // These object names carry the dialog's style: exactly 15 value labels, at least 15 titles
        // and 2 frame lines.
        QCOMPARE(dialog.findChildren<QLabel*>("LabWndInfo").size(), 15);
        QVERIFY(dialog.findChildren<QLabel*>("LabWndInfoTitle").size() >= 15);
        QCOMPARE(dialog.findChildren<QWidget*>("lineWndInfoframe").size(), 2);
        QVERIFY(dialog.findChild<QWidget*>("WdnInfoframe"));
        QVERIFY(dialog.findChild<QComboBox*>("combPublic"));
        QVERIFY(dialog.findChild<QPushButton*>("RefreshInfo"));
    }

    // Through the menu: the stand-in's answer, refreshed; an idle pane reads "No Stream" whatever comes.
    void windowInfoThroughThePane()
    {
        Fixture f = LivePane(VIDEO_LAYOUT_4);
        // The wall's packet loss is set to 0.5 before the dialog opens, so it first shows 0.50%.
        QCOMPARE(simctl::SetWallPacketLoss(f.wall, 0.5f), 0);
        ModalScript script;
        script.Then([&](QWidget* w) {
            auto* dialog = qobject_cast<WallWndInfo*>(w);
            QVERIFY(dialog);
            QCOMPARE(dialog->Value("labStatus")->text(), QStringLiteral("Established"));
            QCOMPARE(dialog->Value("labLoss")->text(), QStringLiteral("0.50%"));
            QCOMPARE(dialog->Value("labRes")->text(), QStringLiteral("1920X1080"));
            // The loss is changed while the dialog is open; Refresh asks again and shows 1.25%.
            QCOMPARE(simctl::SetWallPacketLoss(f.wall, 1.25f), 0);
            QTest::mouseClick(dialog->GetRefreshButton(), Qt::LeftButton);
            QCOMPARE(dialog->Value("labLoss")->text(), QStringLiteral("1.25%"));
            // A refused refresh keeps what is shown.
            PopupLog popups;
            simctl::FailNext("VideoWallGetWndDeCodeInfo", 1, SVC_ERR_TIMEOUT);
            QTest::mouseClick(dialog->GetRefreshButton(), Qt::LeftButton);
            QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
            QCOMPARE(dialog->Value("labLoss")->text(), QStringLiteral("1.25%"));
            dialog->reject();
        });
        QVERIFY(TriggerPaneMenu(f.pane, QStringLiteral("Window Info")));
        QCOMPARE(script.Pending(), 0);
        // After reject no WallWndInfo remains as a child of the pane.
        QVERIFY(f.pane->findChildren<WallWndInfo*>().isEmpty());

        WallPane* idle = f.scene->FindScreen(f.wnd)->GetPanes().at(1);
        CVideoWallWndDeCodeInfo answer;
        answer.nStreamStatus = 1;
        answer.nWidth = 1920;
        answer.nHeight = 1080;
        // The idle pane gets an answer that reads as established at 1920 x 1080, yet its status
        // reads No Stream with an empty resolution, before and after a refresh.
        WallWndInfo dialog(idle->GetSubWndInfo(), answer, idle);
        QCOMPARE(dialog.Value("labStatus")->text(), QStringLiteral("No Stream"));
        QVERIFY(dialog.Value("labRes")->text().isEmpty());
        dialog.OnRefresh();
        QCOMPARE(dialog.Value("labStatus")->text(), QStringLiteral("No Stream"));
    }

    void windowInfoRefused()
    {
        Fixture f = LivePane();
        PopupLog popups;
        // The decoding query is to fail once with SVC_ERR_DECODER_OFFLINE; the dialog is then
        // never opened, so Pending stays 1, and a popup shows the error text.
        simctl::FailNext("VideoWallGetWndDeCodeInfo", 1, SVC_ERR_DECODER_OFFLINE);
        ModalScript script;
        script.Then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        f.pane->OnWndInfo();
        QCOMPARE(script.Pending(), 1);
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DECODER_OFFLINE)));
    }

    // A tour's window offers each of its panes (its own count, also for 17
    // panes) and judges the chosen sub-window, not the one it came from.
    void tourWindowChoosesSubWindows_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("items");
        QTest::newRow("16 panes") << int(VIDEO_LAYOUT_16) << 16;
        QTest::newRow("17 panes") << int(VIDEO_LAYOUT_17) << 17;
        QTest::newRow("4 panes") << int(VIDEO_LAYOUT_4) << 4;
    }
    void tourWindowChoosesSubWindows()
    {
        QFETCH(int, layout);
        QFETCH(int, items);
        const WALL_ID wall = OneScreenWall("Playback Wall");
        const qint64 wnd = PutWindow(wall, PosRect(0, 0, 1, 1), layout, 1);
        std::list<CPatrolBean> tours;
        QCOMPARE(Svc()->PatrolQueryElement(tours, 1), 0);
        // The tour runs on the window before the canvas is built, and sub-window index 2 plays
        // live on the device.
        QCOMPARE(Svc()->VideoWallStartSeqDisplay(wall, wnd, tours.front().id, RESOURCE_TYPE_WINDOW), 0);
        Play(wall, wnd, 2, Chn("NVR Lobby", 2)); // the device plays sub-window 3
        auto scene = MakeCanvas(wall);
        WallPane* pane = scene->FindScreen(wnd)->GetPanes().at(0);
        CVideoWallWndDeCodeInfo info;
        QCOMPARE(Svc()->VideoWallGetWndDeCodeInfo(wall, int(wnd), 0, info), 0);
        WallWndInfo dialog(pane->GetSubWndInfo(), info, pane);
        QComboBox* combo = dialog.GetSubWndCombo();
        QVERIFY(!combo->isHidden());
        // The combo lists one item per pane of the layout, numbered from 1, so the last item's
        // text equals the count.
        QCOMPARE(combo->count(), items);
        QCOMPARE(combo->itemText(items - 1), QString::number(items));
        QVERIFY(dialog.Value("labSplitId")->isHidden());
        // The pane's own sub-window 0 is idle, so the dialog first shows No Stream; choosing index
        // 2 reads that sub-window, Established with split id 3, and index 1 is back to No Stream.
        QCOMPARE(dialog.Value("labStatus")->text(), QStringLiteral("No Stream"));
        combo->setCurrentIndex(2);
        QCOMPARE(dialog.Value("labStatus")->text(), QStringLiteral("Established"));
        QCOMPARE(dialog.Value("labSplitId")->text(), QStringLiteral("3"));
        combo->setCurrentIndex(1);
        QCOMPARE(dialog.Value("labStatus")->text(), QStringLiteral("No Stream"));
    }

    // ---- a pane that goes while its dialog runs
    void paneGoesWhileItsDialogRuns_data()
    {
        QTest::addColumn<bool>("query");
        QTest::newRow("record query") << true;
        QTest::newRow("decoding status") << false;
    }
    void paneGoesWhileItsDialogRuns()
    {
        QFETCH(bool, query);
        Fixture f;
        f.wall = OneScreenWall("Playback Wall");
        f.wnd = PutWindow(f.wall, PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4, 1);
        Play(f.wall, f.wnd, 0, Chn("NVR Lobby", 1));
        Play(f.wall, f.wnd, 3, Chn("NVR Lobby", 2));
        f.scene = MakeCanvas(f.wall);
        // QPointer becomes null when the pane is deleted, so the checks after the dialog never
        // touch a deleted pane.
        QPointer<WallPane> pane(f.scene->FindScreen(f.wnd)->GetPanes().at(3));
        QCOMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_LIVE));
        ModalScript script;
        script.Then([&](QWidget* w) {
            // The dialog may be deleted or hidden along with its pane; the QPointer lets the step
            // reject it only if it still exists.
            QPointer<QWidget> dialog(w);
            // Another client makes the window a single pane (event 47): the fourth pane goes.
            QCOMPARE(Svc()->VideoWallSetLayout(f.wall, f.wnd, VIDEO_LAYOUT_1), 0);
            CVideoWallObjChange change;
            change.id = f.wnd;
            change.wallId = f.wall;
            // The scene is told of the window change as a modification and rebuilds the window as
            // a single pane, deleting the fourth.
            QVERIFY(f.scene->OnWndListChanged({ change }, WALL_CHANGE_MODIFIED));
            QTRY_VERIFY(pane.isNull());
            QTRY_VERIFY(dialog.isNull() || !dialog->isVisible());
            if (dialog)
                qobject_cast<QDialog*>(dialog.data())->reject();
        });
        // The pane is still alive here; the step runs inside the modal call, which must return
        // cleanly after the pane is gone.
        if (query)
            pane->SearchRecord(Chn("NVR Lobby", 2));
        else
            pane->OnWndInfo();
        QCOMPARE(script.Pending(), 0);
        QVERIFY(pane.isNull());
        QCOMPARE(f.scene->FindScreen(f.wnd)->GetPanes().size(), 1);
        // Sub-window 0 survives the change on the device and stays live, and the window now has
        // one pane.
        QCOMPARE(Sub(f.wall, f.wnd, 0).playStatus, int(WALL_PLAY_LIVE));
    }
};

ORVANE_TEST(TestWallPlayback);
#include "tst_wall_playback.moc"
