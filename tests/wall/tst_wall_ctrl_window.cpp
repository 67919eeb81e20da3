// The window page of the wall toolbar against a real canvas: its window
// buttons, its play controls in each state of the selected pane, the speed
// table, pause and resume, live view, the record query, and the resource list.
#include <QLabel>
#include <QSlider>
#include <QTableWidget>
#include <QtTest>

#include "common/txt_err_code.h"
#include "modal_script.h"
#include "playback/play_back_timeline_form.h"
#include "popup_log.h"
#include "test_registry.h"
#include "tst_wall_ctrl_fixture.h"
#include "video/grid_item_widget.h"
#include "video/play_ctrl_layout.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "views/patrol_list.h"
#include "wall/wall_query_record.h"

using namespace ctrltest;

namespace {

// Computed once when the program starts: two days before today, so every test in a run uses the
// same day even if the run crosses midnight.
const QDate kDay = QDate::currentDate().addDays(-2);

N_TIME_T At(int hour)
{
    // Hour on the test day in local time, as seconds since the epoch; At(12) is noon of that day,
    // and At(10) to At(14) bound the recorded span.
    return QDateTime(kDay, QTime(hour, 0)).toSecsSinceEpoch();
}

// The day's centre recordings: one span from 10:00 to 14:00.
void RecordDay(CHN_ID chn)
{
    // A single centre recording for the channel; the pane queries and the timeline tests rely on
    // At(12) falling inside it.
    CRecordBean r;
    r.chnId = chn;
    r.recordSrc = RECORD_SRC_CENTER;
    r.beginTime = At(10);
    r.endTime = At(14);
    // The simulator is asked with At(12) as the query time. A failed QCOMPARE here returns only
    // from this helper, so the calling test goes on and fails at a later check.
    QCOMPARE(simctl::SetDayRecords(chn, RECORD_SRC_CENTER, At(12), { r }), 0);
}

// The pane plays the channel's recording of the day from 12:00 on the wall.
void PlayBackOnWall(WallPane* pane, CHN_ID chn)
{
    RecordDay(chn);
    // The dialog is never shown; its public fields are filled in as a user's choice would leave
    // them, and PlaybackFromQuery reads the channel, day, start time and source from it.
    WallQueryRecord dialog;
    dialog.SetChannel(chn);
    dialog.m_selDate = kDay;
    dialog.m_nBeginTime = At(12);
    dialog.m_nRecordSrc = RECORD_SRC_CENTER;
    pane->PlaybackFromQuery(&dialog);
    // Only the pane's own record is checked here; tests that need the device's view read DeviceSub
    // afterwards.
    QCOMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_PLAYBACK));
}

// A local preview of the pane playing the day's recording, as the page shows
// the speed and the timeline for one.
VideoPlay* PlayBackInPreview(WallPane* pane, CHN_ID chn)
{
    // The page shows the speed slider and timeline only for a pane with a local preview playing by
    // time, so this builds one beside the wall playback.
    pane->CreatePreview(false);
    VideoPlay* preview = pane->GetPreview();
    // Given a real size and shown before the search, since PreviewState later reads the simulator
    // window behind its native handle.
    preview->resize(160, 90);
    preview->show();
    VideoPlaybackMgr* mgr = preview->GetPlaybackMgr();
    // Searches all record types of the centre source on the test day, which RecordDay must already
    // have filled.
    mgr->SearchAndPlay(chn, RECORD_SRC_CENTER, RECORD_TYPE_ALL, kDay);
    // Playback starts asynchronously; after 5 seconds without it the helper returns nullptr, and
    // every caller checks that with QVERIFY before going on.
    if (!QTest::qWaitFor([preview] { return preview->GetPlayStatus().playType == VIDEO_PLAY_RECORD_BY_TIME; }, 5000))
        return nullptr;
    return preview;
}

simctl::WindowState PreviewState(VideoPlay* preview)
{
    simctl::WindowState state;
    // The return value of GetWindowState is ignored, so a failed read yields a default-constructed
    // state and the caller's QTRY waits until it times out.
    simctl::GetWindowState(preview->GetHwnd(), state);
    return state;
}

// Each finder looks the widget up by object name and returns nullptr if none exists; the tests
// dereference the result directly, so a renamed widget crashes the test instead of failing it.
PlayBackTimelineForm* Timeline(WallCtrlWindow* page)
{
    return page->findChild<PlayBackTimelineForm*>(QStringLiteral("oTimeline"));
}

QSlider* Speed(WallCtrlWindow* page)
{
    return page->findChild<QSlider*>(QStringLiteral("PlaybackSpeed"));
}

QLabel* SpeedLabel(WallCtrlWindow* page)
{
    return page->findChild<QLabel*>(QStringLiteral("WallPlayBackSpeed"));
}

PatrolList* ResourceList(WallCtrlWindow* page)
{
    return page->findChild<PatrolList*>(QStringLiteral("oPatrolList"));
}

} // namespace

// Each slot runs against a fresh simulated site from init, and cleanup removes the day records and
// ends the site, so no recording or window carries over to the next slot.
class TestWallCtrlWindow : public QObject {
    Q_OBJECT

private slots:
    // A failing FreshSite fails init, and the slot's own checks are not run.
    void init() { QVERIFY(FreshSite()); }
    void cleanup()
    {
        // Cleared before EndSite so records left by RecordDay never reach the next slot's
        // searches.
        simctl::ClearDayRecords();
        EndSite();
    }

    // ---- window buttons

    void layoutButtonsFollowTheList_data()
    {
        // Layout indices as the device lists them; by these rows index 0 goes with the 1 button, 3
        // with 4, 11 with 9 and 15 with 16.
        QTest::addColumn<QList<int>>("layouts");
        QTest::addColumn<QList<bool>>("enabled"); // 1, 4, 9, 16, More Layout
        QTest::newRow("one and four") << QList<int> { 0, 3 } << QList<bool> { true, true, false, false, true };
        QTest::newRow("nine and sixteen") << QList<int> { 11, 15 } << QList<bool> { false, false, true, true, true };
        // A list with no fixed split still enables More Layout; only the empty list disables all
        // five.
        QTest::newRow("others only") << QList<int> { 7 } << QList<bool> { false, false, false, false, true };
        QTest::newRow("none") << QList<int> {} << QList<bool> { false, false, false, false, false };
    }
    void layoutButtonsFollowTheList()
    {
        QFETCH(QList<int>, layouts);
        QFETCH(QList<bool>, enabled);
        WallCtrlWindow page;
        // The page is built alone, with no toolbar or canvas, so the buttons depend only on the
        // list passed in.
        page.SetLayoutButtons(layouts);
        // Same order as the enabled column of the data rows; the loop checks the five pairs by
        // index.
        const char* names[] = { "WallScreen1", "WallScreen4", "WallScreen9", "WallScreen16", "WallScreenLayout" };
        for (int i = 0; i < 5; ++i)
            QVERIFY2(Btn(&page, names[i])->isEnabled() == enabled[i], names[i]);
        // The picker offers exactly the listed layouts.
        for (int layout = 0; layout < VIDEO_LAYOUT_COUNT; ++layout) {
            // Layouts without a picker cell return null and are skipped, so only cells that exist
            // are checked against the list.
            if (GridItemWidget* cell = page.GetLayoutPicker()->GetCell(layout))
                QCOMPARE(!cell->isHidden(), layouts.contains(layout));
        }
    }

    // A window of the wall's own device offers what the device lists.
    void windowOffersItsLayouts()
    {
        Toolbar t;
        // The equality check that follows confirms the selection reached the panel before any
        // button is read.
        t.Select(t.Pane(0));
        QCOMPARE(t.panel->GetCurPane(), t.Pane(0));
        std::list<int> items;
        QVERIFY(t.Screen()->GetLayoutItems(items));
        // Checked against the device's own list rather than a fixed answer: the 4 button is
        // enabled exactly when index 3 is among the layout items.
        QCOMPARE(t.WndBtn("WallScreen4")->isEnabled(), std::find(items.begin(), items.end(), 3) != items.end());
        QVERIFY(t.WndBtn("WallScreenLayout")->isEnabled());
        QVERIFY(t.WndBtn("WallBtnBottom")->isEnabled());
        QVERIFY(t.WndText("Close Window")->isEnabled());
    }

    void noPaneDisablesTheWindowControls()
    {
        Toolbar t;
        t.Select(t.Pane(0));
        // Selecting first and then clearing the pane makes the page go from a filled state to an
        // empty one, so stale values would show up here.
        t.panel->SetCurPane(nullptr);
        WallCtrlWindow* page = t.Page();
        // None of these may act without a pane; Lock and Full Screen must also lose their checked
        // state.
        for (const char* name : { "WallBtnBottom", "WallBtnLock", "WallFullScreen", "WallBtnPlay", "WallBtnStop" })
            QVERIFY2(!t.WndBtn(name)->isEnabled(), name);
        QVERIFY(!t.WndBtn("WallBtnLock")->isChecked());
        QVERIFY(!t.WndBtn("WallFullScreen")->isChecked());
        QVERIFY(!t.WndText("Status")->isEnabled());
        QVERIFY(!t.WndText("Close Window")->isEnabled());
        QVERIFY(!t.WndText("Playback")->isEnabled());
        QVERIFY(t.WndText("Live View")->isHidden());
        // The slider, its label and the timeline stay hidden, and the resource list is emptied.
        QVERIFY(Speed(page)->isHidden());
        QVERIFY(SpeedLabel(page)->isHidden());
        QVERIFY(Timeline(page)->isHidden());
        QCOMPARE(ResourceList(page)->GetRowCount(), 0);
        // Before the slider ever moved, the speed label is empty.
        QVERIFY(SpeedLabel(page)->text().isEmpty());
    }

    // Which window buttons a wall offers, by its kind and the canvas's use.
    void windowButtonsByWallAndMode_data()
    {
        QTest::addColumn<int>("wallType");
        QTest::addColumn<int>("freeWindow");
        QTest::addColumn<int>("mode");
        // One flag covers all three buttons, and the test checks that they appear and disappear
        // together.
        QTest::addColumn<bool>("windowOps"); // Bottom, Lock, Close Window
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("playback");
        // Reading the rows: selecting hides the window operations and Full Screen, local use hides
        // Playback, a decoder wall hides Full Screen, and a wall without free windows hides the
        // window operations; Status is hidden in every case.
        QTest::newRow("QV wall") << int(VIDEO_WALL_TYPE_QV) << 1 << int(SCENE_MODE_OPERATE) << true << true << true;
        QTest::newRow("QV wall, selecting") << int(VIDEO_WALL_TYPE_QV) << 1 << int(SCENE_MODE_SELECT) << false << false
                                            << true;
        QTest::newRow("QV wall, local") << int(VIDEO_WALL_TYPE_QV) << 1 << int(SCENE_MODE_LOCAL) << true << true << false;
        QTest::newRow("decoder wall") << int(VIDEO_WALL_TYPE_DC) << 1 << int(SCENE_MODE_OPERATE) << true << false << true;
        QTest::newRow("fixed windows") << int(VIDEO_WALL_TYPE_QV) << 0 << int(SCENE_MODE_OPERATE) << false << true
                                       << true;
    }
    void windowButtonsByWallAndMode()
    {
        QFETCH(int, wallType);
        QFETCH(int, freeWindow);
        QFETCH(int, mode);
        QFETCH(bool, windowOps);
        QFETCH(bool, full);
        QFETCH(bool, playback);
        Toolbar::Options o;
        o.wallType = wallType;
        o.cap.freeWindow = freeWindow;
        o.mode = mode;
        // The toolbar is built from these options, so the wall kind, the free-window capability
        // and the canvas mode are all set before the first selection.
        Toolbar t(o);
        t.Select(t.Pane(0));
        QCOMPARE(!t.WndBtn("WallBtnBottom")->isHidden(), windowOps);
        QCOMPARE(!t.WndBtn("WallBtnLock")->isHidden(), windowOps);
        QCOMPARE(!t.WndText("Close Window")->isHidden(), windowOps);
        QCOMPARE(!t.WndBtn("WallFullScreen")->isHidden(), full);
        QCOMPARE(!t.WndText("Playback")->isHidden(), playback);
        QVERIFY(t.WndText("Status")->isHidden());
    }

    // The picker opens right above the button, wherever the timeline leaves it.
    void moreLayoutOpensAboveTheButton_data()
    {
        QTest::addColumn<bool>("timeline");
        QTest::newRow("timeline hidden") << false;
        QTest::newRow("timeline shown") << true;
    }
    void moreLayoutOpensAboveTheButton()
    {
        QFETCH(bool, timeline);
        WallCtrlWindow page;
        // Shown and exposed so that mapToGlobal and the picker's geometry are real screen
        // positions rather than those of an unshown widget.
        page.resize(900, 180);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.SetLayoutButtons({ 0, 3, 11 });
        // Both rows must give the same placement, so the picker's position must not depend on
        // whether the timeline is visible.
        Timeline(&page)->setVisible(timeline);
        QPushButton* more = Btn(&page, "WallScreenLayout");
        QTest::mouseClick(more, Qt::LeftButton);
        PlayCtrlLayout* picker = page.GetLayoutPicker();
        QVERIFY(picker->isVisible());
        const QPoint button = more->mapToGlobal(QPoint(0, 0));
        // Left edges line up, and the picker's bottom row sits 6 pixels above the button's top in
        // global coordinates.
        QCOMPARE(picker->geometry().left(), button.x());
        QCOMPARE(picker->geometry().bottom(), button.y() - 6);
        // A second click closes it; so does hiding the page.
        QTest::mouseClick(more, Qt::LeftButton);
        QVERIFY(picker->isHidden());
        // Opened again so the next step checks that hiding the page, not only a click, closes it.
        QTest::mouseClick(more, Qt::LeftButton);
        QVERIFY(picker->isVisible());
        page.hide();
        QVERIFY(picker->isHidden());
    }

    // After Lock, the button shows what the window reports.
    void lockShowsTheWindowsState()
    {
        Toolbar t;
        t.Select(t.Pane(0));
        QPushButton* lock = t.WndBtn("WallBtnLock");
        // The button starts unchecked because the window on the device starts unlocked.
        QVERIFY(!lock->isChecked());
        QTest::mouseClick(lock, Qt::LeftButton);
        // The device window's locked flag is read back after each click, so the button must follow
        // the device.
        QCOMPARE(DeviceWindow(t.wall, t.wnd).locked, 1);
        QVERIFY(lock->isChecked());
        // The tooltip names the next action: Unlock while locked, Lock while unlocked.
        QCOMPARE(lock->toolTip(), QStringLiteral("Unlock"));
        QTest::mouseClick(lock, Qt::LeftButton);
        QCOMPARE(DeviceWindow(t.wall, t.wnd).locked, 0);
        QVERIFY(!lock->isChecked());
        QCOMPARE(lock->toolTip(), QStringLiteral("Lock"));
    }

    void windowButtonsReachTheWall_data()
    {
        // Names that start with Wall are object names of icon buttons; any other name is the text
        // of a button, found through TextBtn.
        QTest::addColumn<QString>("button");
        QTest::newRow("split 9") << QStringLiteral("WallScreen9");
        QTest::newRow("full screen") << QStringLiteral("WallFullScreen");
        QTest::newRow("bottom") << QStringLiteral("WallBtnBottom");
        QTest::newRow("close window") << QStringLiteral("Close Window");
    }
    void windowButtonsReachTheWall()
    {
        QFETCH(QString, button);
        Toolbar t;
        // A second window over the first, so that Bottom has something to go under.
        const qint64 upper = PutWindow(t.wall, PosRect(0, 0, 2, 1), 0, 2);
        // The scene is built again after PutWindow so the canvas knows the new window, which the
        // FindScreen check confirms.
        t.Build(SCENE_MODE_OPERATE);
        QVERIFY(t.scene->FindScreen(upper));
        t.Select(t.Pane(0));
        QPushButton* b = button.startsWith(QLatin1String("Wall")) ? t.WndBtn(button.toLatin1().constData())
                                                                   : TextBtn(t.Page(), button);
        QVERIFY(b && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        // A snapshot of the selected window on the device, taken right after the click and used by
        // the branches below.
        const CVideoWallSceneWndBean held = DeviceWindow(t.wall, t.wnd);
        if (button == QLatin1String("WallScreen9")) {
            // The device layout changes synchronously, but the canvas splits into its 9 panes
            // later, hence the QTRY.
            QCOMPARE(held.layout, int(VIDEO_LAYOUT_9));
            QTRY_COMPARE(t.Screen()->GetPanes().size(), 9);
        } else if (button == QLatin1String("WallFullScreen")) {
            QVERIFY(t.Screen()->IsMaximized());
            QVERIFY(t.WndBtn("WallFullScreen")->isChecked());
        } else if (button == QLatin1String("WallBtnBottom")) {
            // A lower layer value than the other window's means the selected window now lies under
            // it.
            QVERIFY(held.layer < DeviceWindow(t.wall, upper).layer);
        } else {
            // Closing is checked three ways: the window is gone from the device scene, from the
            // canvas, and from the panel's current pane.
            for (const CVideoWallSceneWndBean& w : Scene(t.wall).windows)
                QVERIFY(w.wndId != t.wnd); // gone from the wall
            QTRY_VERIFY(!t.scene->FindScreen(t.wnd));
            QTRY_VERIFY(!t.panel->GetCurPane());
        }
    }

    // ---- play controls

    // What the controls show for each thing a pane may be doing.
    void playControlsFollowThePane_data()
    {
        QTest::addColumn<QString>("doing");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("liveShown");
        QTest::addColumn<bool>("playbackShown");
        QTest::addColumn<bool>("playbackEnabled");
        QTest::addColumn<bool>("playEnabled");
        QTest::addColumn<bool>("playChecked");
        QTest::addColumn<QString>("playTip");
        QTest::addColumn<bool>("stopEnabled");
        // Rows greater than zero only require at least one entry; the sequence rows are then
        // checked exactly against the tour.
        QTest::addColumn<int>("rows"); // of the resource list
        const int op = SCENE_MODE_OPERATE;
        const QString start = QStringLiteral("Start Decoding");
        // Reading the rows: Play starts decoding only on a bound idle pane or an alarm-linked one;
        // live and playback panes disable it and enable Stop; sequences keep Play enabled as a
        // pause toggle; local use hides Playback.
        QTest::newRow("idle") << "idle" << op << 0 << false << true << true << true << false << start << false << 0;
        QTest::newRow("idle, no rights") << "idle no rights" << op << 0 << false << true << false << false << false
                                         << start << false << 0;
        QTest::newRow("live") << "live" << op << 2 << false << true << true << false << false << start << true << 1;
        QTest::newRow("alarm-linked live") << "alarm" << op << 10 << false << true << true << true << false << start
                                           << false << 0;
        QTest::newRow("sequence") << "sequence" << op << 6 << false << true << false << true << true
                                  << QStringLiteral("Pause") << true << 2;
        QTest::newRow("sequence paused") << "sequence paused" << op << 6 << false << true << false << true << false
                                         << QStringLiteral("Play") << true << 2;
        // A playback pane shows Live View in place of Playback, and its Play button is disabled
        // with the tooltip Play.
        QTest::newRow("playback") << "playback" << op << 4 << true << false << false << false << false
                                  << QStringLiteral("Play") << true << 0;
        QTest::newRow("live, local") << "live" << int(SCENE_MODE_LOCAL) << 2 << false << false << true << false << false
                                     << start << true << 1;
        QTest::newRow("idle, local") << "idle" << int(SCENE_MODE_LOCAL) << 0 << false << false << true << true << false
                                     << start << false << 0;
    }
    void playControlsFollowThePane()
    {
        QFETCH(QString, doing);
        QFETCH(int, mode);
        QFETCH(int, kind);
        QFETCH(bool, liveShown);
        QFETCH(bool, playbackShown);
        QFETCH(bool, playbackEnabled);
        QFETCH(bool, playEnabled);
        QFETCH(bool, playChecked);
        QFETCH(QString, playTip);
        QFETCH(bool, stopEnabled);
        QFETCH(int, rows);
        // One channel serves every row; only the two live rows start it through the toolbar
        // options.
        const CHN_ID chn = Chn("NVR Lobby", 1);
        Toolbar::Options o;
        o.mode = mode;
        if (doing == QLatin1String("live"))
            o.live = chn;
        Toolbar t(o);
        if (doing.startsWith(QLatin1String("idle"))) {
            // Bound, not playing: the channel stays on the sub-window.
            t.Pane(0)->RealPlay(chn, 0, 0);
            QTRY_COMPARE(t.Pane(0)->GetSubWndInfo().playStatus, int(WALL_PLAY_LIVE));
            QCOMPARE(t.Pane(0)->OnStop(), 0);
            if (doing.endsWith(QLatin1String("no rights"))) {
                QCOMPARE(simctl::SetChannelRights(chn, 0x4), 0); // neither live view nor playback
                // The pane is told to reread its rights, since the simulator change alone does not
                // reach it.
                t.Pane(0)->RefreshChnRights(chn);
            }
        } else if (doing == QLatin1String("alarm")) {
            t.Pane(0)->PlayAlarmLinkChn(chn);
        } else if (doing.startsWith(QLatin1String("sequence"))) {
            // The window runs the first tour; the paused row then pauses that same run.
            t.Screen()->StartPatrol(FirstTour());
            if (doing.endsWith(QLatin1String("paused")))
                t.Screen()->PausePatrol(true);
        } else if (doing == QLatin1String("playback")) {
            PlayBackOnWall(t.Pane(0), chn);
        }
        // Selection comes last, so the page reads each pane state as it was set up.
        t.Select(t.Pane(0));
        WallCtrlWindow* page = t.Page();
        QCOMPARE(page->GetPlayKind(), kind);
        QCOMPARE(!t.WndText("Live View")->isHidden(), liveShown);
        QCOMPARE(!t.WndText("Playback")->isHidden(), playbackShown);
        QCOMPARE(t.WndText("Playback")->isEnabled(), playbackEnabled);
        QPushButton* play = t.WndBtn("WallBtnPlay");
        QCOMPARE(play->isEnabled(), playEnabled);
        QCOMPARE(play->isChecked(), playChecked);
        QCOMPARE(play->toolTip(), playTip);
        QCOMPARE(t.WndBtn("WallBtnStop")->isEnabled(), stopEnabled);
        // No local preview exists in these rows, so even a playback pane leaves the slider and
        // timeline hidden; the speed tests show them once PlayBackInPreview has run.
        QVERIFY(Speed(page)->isHidden());
        QVERIFY(Timeline(page)->isHidden());
        if (rows > 0)
            QVERIFY(ResourceList(page)->GetRowCount() >= 1);
        else
            QCOMPARE(ResourceList(page)->GetRowCount(), 0);
        // Kind 6 is the sequence rows; their list holds one entry per channel of the tour.
        if (kind == 6) {
            CPatrolBean tour;
            QCOMPARE(Svc()->PatrolGetElement(FirstTour(), tour), 0);
            QCOMPARE(ResourceList(page)->GetRowCount(), int(tour.chnList.size()));
        }
    }

    // Play on an idle pane asks for live view; on an alarm-linked one it asks nothing.
    void playOnAnIdlePaneStartsDecoding_data()
    {
        QTest::addColumn<bool>("alarm");
        QTest::newRow("idle") << false;
        QTest::newRow("alarm-linked") << true;
    }
    void playOnAnIdlePaneStartsDecoding()
    {
        QFETCH(bool, alarm);
        const CHN_ID chn = Chn("NVR Lobby", 1);
        Toolbar t;
        WallPane* pane = t.Pane(0);
        // Both rows begin from the same bound, stopped channel; the alarm row then links a second
        // channel on top of it.
        pane->RealPlay(chn, 0, 0);
        QTRY_COMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_LIVE));
        QCOMPARE(pane->OnStop(), 0);
        if (alarm)
            pane->PlayAlarmLinkChn(Chn("NVR Lobby", 2));
        t.Select(pane);
        // Created after the selection so that only the click is counted.
        QSignalSpy live(t.Page(), &WallCtrlWindow::live_view);
        QPushButton* play = t.WndBtn("WallBtnPlay");
        play->setEnabled(true); // the alarm-linked pane offers it: a click asks nothing
        QTest::mouseClick(play, Qt::LeftButton);
        QCOMPARE(live.count(), alarm ? 0 : 1);
        if (!alarm)
            QTRY_COMPARE(DeviceSub(t.wall, t.wnd, 0).playStatus, int(WALL_PLAY_LIVE));
    }

    // The slider's positions carry the wall's codes, 302 and 202 for -4x and 4x,
    // and reach the preview's play.
    void speedReachesThePlay_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("label");
        // The slider's normal speed sits at position 7, so lower positions run backward and higher
        // ones forward; position 5 gives code 1 and the label 1/4x.
        QTest::newRow("-16x") << 0 << 304 << "-16x";
        QTest::newRow("-4x") << 2 << 302 << "-4x";
        QTest::newRow("1/4x") << 5 << 1 << "1/4x";
        QTest::newRow("4x") << 9 << 202 << "4x";
        QTest::newRow("16x") << 11 << 204 << "16x";
    }
    void speedReachesThePlay()
    {
        QFETCH(int, position);
        QFETCH(int, code);
        QFETCH(QString, label);
        const CHN_ID chn = Chn("NVR Lobby", 1);
        Toolbar t;
        // The wall playback and the local preview are both needed: the preview shows the slider,
        // and the pane records the speed it sends.
        PlayBackOnWall(t.Pane(0), chn);
        VideoPlay* preview = PlayBackInPreview(t.Pane(0), chn);
        QVERIFY(preview);
        t.Select(t.Pane(0));
        WallCtrlWindow* page = t.Page();
        QVERIFY(!Speed(page)->isHidden());
        QCOMPARE(Speed(page)->value(), 7); // the preview's normal speed
        QList<int> sent;
        // The lambda captures sent by reference and gathers every speed the page emits.
        connect(page, &WallCtrlWindow::speed_play, this, [&sent](PLAYBACK_SPEED_E speed) { sent << speed; });
        // setValue emits synchronously, so exactly one code must have been sent before the next
        // line runs.
        Speed(page)->setValue(position);
        QCOMPARE(sent, QList<int> { code });
        QCOMPARE(SpeedLabel(page)->text(), label);
        // The preview applies the speed asynchronously, hence the wait, while the pane's own speed
        // is already set.
        QTRY_COMPARE(PreviewState(preview).speed, code);
        QCOMPARE(t.Pane(0)->GetPlaySpeed(), code);
    }

    // The pane's own speed puts the slider; codes outside the table leave it.
    void paneSpeedPutsTheSlider_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("position");
        // Only the wall's codes are in the table: 202 and 302 move the slider to 9 and 2, while
        // 105 and 5 leave it at 7.
        QTest::newRow("4x of the wall") << 202 << 9;
        QTest::newRow("-4x of the wall") << 302 << 2;
        QTest::newRow("-4x elsewhere") << 105 << 7;
        QTest::newRow("4x elsewhere") << 5 << 7;
    }
    void paneSpeedPutsTheSlider()
    {
        QFETCH(int, code);
        QFETCH(int, position);
        const CHN_ID chn = Chn("NVR Lobby", 1);
        Toolbar t;
        PlayBackOnWall(t.Pane(0), chn);
        VideoPlay* preview = PlayBackInPreview(t.Pane(0), chn);
        QVERIFY(preview);
        t.Select(t.Pane(0));
        QCOMPARE(Speed(t.Page())->value(), 7);
        // The speed is changed on the preview alone; setting the current pane again makes the page
        // read it back.
        preview->GetPlaybackMgr()->SetPlaySpeed(code);
        t.panel->SetCurPane(t.Pane(0));
        QCOMPARE(Speed(t.Page())->value(), position);
        // The timeline shows the played source's row and the played day.
        QVERIFY(!Timeline(t.Page())->isHidden());
    }

    // Play pauses and resumes what runs: the preview's recording or the window's sequence.
    void playPausesAndResumes_data()
    {
        QTest::addColumn<bool>("sequence");
        QTest::newRow("recording") << false;
        QTest::newRow("sequence") << true;
    }
    void playPausesAndResumes()
    {
        QFETCH(bool, sequence);
        const CHN_ID chn = Chn("NVR Lobby", 1);
        Toolbar t;
        VideoPlay* preview = nullptr;
        // The sequence row runs a tour with no recording, while the recording row runs a wall
        // playback with its preview.
        if (sequence) {
            t.Screen()->StartPatrol(FirstTour());
        } else {
            PlayBackOnWall(t.Pane(0), chn);
            preview = PlayBackInPreview(t.Pane(0), chn);
            QVERIFY(preview);
        }
        t.Select(t.Pane(0));
        QPushButton* play = t.WndBtn("WallBtnPlay");
        // Checked while something runs; each click toggles it and swaps the tooltip between Play
        // and Pause.
        QVERIFY(play->isChecked());
        QTest::mouseClick(play, Qt::LeftButton);
        QCOMPARE(play->toolTip(), QStringLiteral("Play"));
        if (sequence)
            QCOMPARE(DeviceWindow(t.wall, t.wnd).seqPaused, 1);
        else
            QTRY_VERIFY(PreviewState(preview).paused);
        QTest::mouseClick(play, Qt::LeftButton);
        QCOMPARE(play->toolTip(), QStringLiteral("Pause"));
        if (sequence)
            QCOMPARE(DeviceWindow(t.wall, t.wnd).seqPaused, 0);
        else
            QTRY_VERIFY(!PreviewState(preview).paused);
    }

    // Live View during a playback stops it and plays the channel live again.
    void liveViewLeavesThePlayback()
    {
        const CHN_ID chn = Chn("NVR Lobby", 1);
        Toolbar t;
        PlayBackOnWall(t.Pane(0), chn);
        t.Select(t.Pane(0));
        QPushButton* live = t.WndText("Live View");
        // Live View is only offered while the pane plays back; here it must be both visible and
        // enabled.
        QVERIFY(!live->isHidden() && live->isEnabled());
        QTest::mouseClick(live, Qt::LeftButton);
        QTRY_COMPARE(DeviceSub(t.wall, t.wnd, 0).playStatus, int(WALL_PLAY_LIVE));
        // The same channel that was played back goes live again on the first sub-window.
        QCOMPARE(DeviceSub(t.wall, t.wnd, 0).chnId, chn);
        QTRY_COMPARE(t.Page()->GetPlayKind(), int(WallCtrlWindow::PLAY_LIVE));
        // Once the page reports live play, the Live View button hides again.
        QVERIFY(live->isHidden());
    }

    // Playback asks "Search Recording" for the pane's channel; its choice plays on the wall.
    void playbackAsksSearchRecording()
    {
        const CHN_ID chn = Chn("NVR Lobby", 1);
        // The pane starts live on the channel so Playback has a channel to ask about, and
        // RecordDay gives the search something to find.
        Toolbar t(LiveOn(chn));
        RecordDay(chn);
        t.Select(t.Pane(0));
        CHN_ID asked = 0;
        ModalScript script;
        // The script step runs on the modal dialog Playback opens; it fills in the same choice
        // PlayBackOnWall sets and accepts.
        script.Then([&asked](QWidget* w) {
            auto* dialog = qobject_cast<WallQueryRecord*>(w);
            QVERIFY(dialog);
            asked = dialog->GetChannel();
            dialog->m_selDate = kDay;
            dialog->m_nBeginTime = At(12);
            dialog->m_nRecordSrc = RECORD_SRC_CENTER;
            dialog->accept();
        });
        QTest::mouseClick(t.WndText("Playback"), Qt::LeftButton);
        // No pending steps means the dialog opened and the step ran; the channel it carried must
        // be the pane's.
        QCOMPARE(script.Pending(), 0);
        QCOMPARE(asked, chn);
        QCOMPARE(DeviceSub(t.wall, t.wnd, 0).playStatus, int(WALL_PLAY_PLAYBACK));
        // The pane tells its selection again: the page shows the playback.
        QCOMPARE(t.Page()->GetPlayKind(), int(WallCtrlWindow::PLAY_BACK));
        QVERIFY(!t.WndText("Live View")->isHidden());
    }

    // A successful stop leaves the controls idle.
    void stopLeavesThePaneIdle()
    {
        Toolbar t(LiveOn(Chn("NVR Lobby", 1)));
        t.Select(t.Pane(0));
        QTest::mouseClick(t.WndBtn("WallBtnStop"), Qt::LeftButton);
        // A stop is read from the device as idle, and the page must drop to its idle kind and
        // disable Stop.
        QCOMPARE(DeviceSub(t.wall, t.wnd, 0).playStatus, int(WALL_PLAY_IDLE));
        QCOMPARE(t.Page()->GetPlayKind(), int(WallCtrlWindow::PLAY_IDLE));
        QVERIFY(!t.WndBtn("WallBtnStop")->isEnabled());
    }

    // The timeline's requests leave through the wall toolbar; a play position
    // reaches the timeline only for the current pane.
    void timelineRelays()
    {
        Toolbar t;
        t.Select(t.Pane(0));
        PlayBackTimelineForm* timeline = Timeline(t.Page());
        // The spies sit on the panel and the page, so each timeline signal must be forwarded
        // exactly once.
        QSignalSpy played(t.panel.get(), &WallCtrlPanel::play_record);
        QSignalSpy asked(t.panel.get(), &WallCtrlPanel::get_play_time);
        QSignalSpy search(t.Page(), &WallCtrlWindow::play_back);
        emit timeline->playRecord(At(12), RECORD_SRC_DEVICE);
        emit timeline->get_play_time();
        emit timeline->click_search();
        QCOMPARE(played.count(), 1);
        // The requested time travels unchanged as the first argument of play_record.
        QCOMPARE(played.first().at(0).value<N_TIME_T>(), At(12));
        QCOMPARE(asked.count(), 1);
        QCOMPARE(search.count(), 1);

        // The position is set to 11:00 directly; an update for Pane(1), which is not current, must
        // leave it there.
        timeline->SetPlayPos(At(11));
        t.panel->OnRefreshPlayTime(At(13), t.Pane(1));
        N_TIME_T pos = 0;
        timeline->GetPlayPos(&pos);
        QCOMPARE(pos, At(11));
        // The same update for the selected pane moves the timeline to 13:00.
        t.panel->OnRefreshPlayTime(At(13), t.Pane(0));
        timeline->GetPlayPos(&pos);
        QCOMPARE(pos, At(13));
    }

    // ---- the resource list

    void resourceListActsOnItsPane_data()
    {
        QTest::addColumn<QString>("request");
        QTest::newRow("stream") << "stream";
        QTest::newRow("preset") << "preset";
        QTest::newRow("remove") << "remove";
    }
    void resourceListActsOnItsPane()
    {
        QFETCH(QString, request);
        // A dome channel is used so the preset request has a PTZ target.
        const CHN_ID dome = Chn("PTZ Dome Entrance", 1);
        Toolbar t(LiveOn(dome));
        t.Select(t.Pane(0));
        PatrolList* list = ResourceList(t.Page());
        QCOMPARE(list->GetRowCount(), 1);
        QCOMPARE(list->GetRowChannel(0), dome);
        WallPane* pane = t.Pane(0);
        if (request == QLatin1String("stream")) {
            emit list->change_stream(pane, 1);
            // Changing the stream sets stream 1 on the device, and the sub-window must end up live
            // again.
            QTRY_COMPARE(DeviceSub(t.wall, t.wnd, 0).stream, 1);
            QTRY_COMPARE(DeviceSub(t.wall, t.wnd, 0).playStatus, int(WALL_PLAY_LIVE));
        } else if (request == QLatin1String("preset")) {
            emit list->change_preset(pane, dome, 3);
            int pan = 0, tilt = 0, zoom = 0, preset = 0;
            // The preset is checked both on the simulated camera and in the pane's sub-window
            // record.
            simctl::GetPtzView(dome, pan, tilt, zoom, preset);
            QCOMPARE(preset, 3);
            QCOMPARE(pane->GetSubWndInfo().preset, 3);
        } else {
            emit list->delete_all(pane);
            QCOMPARE(DeviceSub(t.wall, t.wnd, 0).playStatus, int(WALL_PLAY_IDLE));
            // Removing all unbinds the channel: the device goes idle and the pane's channel id
            // becomes 0.
            QCOMPARE(pane->GetSubWndInfo().chnId, 0LL);
        }
    }

    // A request for a pane the list no longer shows, or one that is gone, does nothing.
    void resourceListIgnoresOtherPanes()
    {
        Toolbar t(LiveOn(Chn("NVR Lobby", 1)));
        // A second channel is played on the device's sub-window 1, so the other pane holds a live
        // channel that must survive.
        PlayLive(t.wall, t.wnd, 1, Chn("NVR Lobby", 2));
        t.Select(t.Pane(0));
        PatrolList* list = ResourceList(t.Page());
        WallPane* other = t.Pane(1);
        // The list shows Pane(0), so a request naming Pane(1) must leave that channel live.
        emit list->delete_all(other);
        QCOMPARE(DeviceSub(t.wall, t.wnd, 1).playStatus, int(WALL_PLAY_LIVE));
        // The window is re-split: the panes the list knew are gone.
        void* gone = t.Pane(0);
        QTest::mouseClick(t.WndBtn("WallScreen1"), Qt::LeftButton);
        QCOMPARE(DeviceWindow(t.wall, t.wnd).layout, int(VIDEO_LAYOUT_1));
        // Processes pending deferred deletions, so the old panes are destroyed before the list's
        // signals name one of them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        emit list->change_stream(gone, 1);
        emit list->delete_all(gone);
        // The window must still be at layout 1, so neither request reached the wall.
        QCOMPARE(DeviceWindow(t.wall, t.wnd).layout, int(VIDEO_LAYOUT_1));
    }
};

ORVANE_TEST(TestWallCtrlWindow);
#include "tst_wall_ctrl_window.moc"
