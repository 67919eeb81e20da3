// Each stand-in failure the live pages meet that the other live suites do
// not already drive: the operation fails once through sim_control, the
// operator sees the service's text (or nothing, where the page stays
// silent), and what the page and the camera hold stays as it was.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include "common/txt_err_code.h"
#include "kit/custom_edit.h"
#include "kit/treemodel.h"
#include "live/history_panel.h"
#include "live/live_form.h"
#include "live/live_patrol_route.h"
#include "live/live_play_ctrl.h"
#include "live/live_video_chn_panel.h"
#include "live/video_ptz.h"
#include "live_test_util.h"
#include "modal_steps.h"
#include "popup_log.h"
#include "svc_codes.h"
#include "test_registry.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"

using namespace livetest;

namespace {

// Every failure injected in this suite carries this one code, so each check compares the pop-up
// against the single text TextOf gives for it, whatever operation failed.
constexpr int kCode = SVC_ERR_DEVICE_OFFLINE;

// The page is expected to show exactly the text the error table gives for the code, so the checks
// compare against this lookup and not against a fixed wording.
QString TextOf(int code)
{
    return TxtErrCode::GetInstance()->GetErrText(code);
}

// The panel has two buttons with the same object name for PtzDel, PtzAdd and PatrolRecordStop; nth
// picks between them in findChildren order, and QList::value gives null when there are fewer.
QPushButton* Btn(VideoPtz& panel, const char* name, int nth = 0)
{
    return panel.findChildren<QPushButton*>(QLatin1String(name)).value(nth);
}

// Both combo boxes share one object name; in findChildren order, index 0 is the preset box and 1
// the patrol box, as every test here uses them.
QComboBox* Box(VideoPtz& panel, int nth)
{
    return panel.findChildren<QComboBox*>(QStringLiteral("PatrolComboBoxInPtz")).value(nth);
}

// Lists the dome's route numbers in the service's order; the patrol checks expect {4, 0}, the
// added route and then the recorded patrol, so the order is part of the comparison.
QList<int> RouteNumbers()
{
    std::list<CCruiseBean> routes;
    Svc()->PtzGetCruiseList(Dome(), routes);
    QList<int> numbers;
    for (const CCruiseBean& r : routes)
        numbers << r.number;
    return numbers;
}

// Only the number is filled before the read, so the service looks the route up by it; the return
// code is ignored, so a failed read gives an empty list.
QList<int> PresetsOf(int route)
{
    CCruiseBean r;
    r.number = route;
    Svc()->PtzGetCruise(Dome(), r);
    QList<int> presets;
    for (const CTrackBean& t : r.tracks)
        presets << t.preset;
    return presets;
}

// Starting and at once stopping a track recording leaves the dome with one recorded patrol, which
// the patrol box lists as entry 0; both return codes are ignored.
void RecordAPatrol()
{
    CTrackCruiseBean track;
    Svc()->PtzRecordCruiseTrackRec(Dome(), track);
    Svc()->PtzRecordCruiseTrackRecStop(Dome(), track);
}

// Binds the panel to the dome playing in a window, as the pane grid does.
bool Bind(VideoPtz& panel)
{
    // LiveWindow returns 0 when the dome never reaches live play; the panel is bound even then,
    // and the zero window makes the return false.
    const N_HWND window = LiveWindow(Dome());
    panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, window);
    return window && panel.GetChn() == Dome();
}

// Appends a row to the route dialog with the preset chosen.
void AddRow(LivePatrolRoute* dlg, int preset)
{
    // The slot appends one empty row, so RowCount() - 1 addresses the row just added.
    dlg->on_btnAddRoute_clicked();
    auto* table = dlg->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    // Column 1 of each row holds that row's preset box.
    auto* box = qobject_cast<QComboBox*>(table->cellWidget(dlg->RowCount() - 1, 1));
    // The box reads its preset list when its popup opens, so without this open and close findData
    // finds nothing and the index becomes -1.
    box->showPopup();
    box->hidePopup();
    box->setCurrentIndex(box->findData(preset));
}

} // namespace

class TestLiveFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registered once for the whole suite, so queued signals that carry the video types and
        // CViewBean can be delivered.
        RegisterVideoMetaTypes();
        qRegisterMetaType<CViewBean>("CViewBean");
    }
    void init()
    {
        // Each test starts from a reset, still site with the administrator logged in, so a route
        // or recorded patrol from one row cannot reach the next.
        QVERIFY(FreshSite());
        // Lowers the cruise stay unit from the 1000 set by FreshSite to 20; patrolTabFailures
        // raises it again for its own rows.
        simctl::SetCruiseStayUnit(20);
    }
    // Clears any failure armed by FailNext that never fired, for example in rows that return
    // early, so it cannot hit a call in the next test.
    void cleanup() { simctl::ClearFaults(); }

    // The steering half and the preset tab.
    void presetTabFailures_data()
    {
        // Each row names the one service operation made to fail, as the text sim_control matches.
        QTest::addColumn<QString>("op");
        QTest::newRow("speed") << "PtzSetSpeed";
        QTest::newRow("preset list") << "PtzGetPresetList";
        QTest::newRow("preset delete") << "PtzDelPreset";
        QTest::newRow("3D state read") << "AvGetOpticsStatus";
    }
    void presetTabFailures()
    {
        QFETCH(QString, op);
        // Speed 3 is stored before the panel is bound, so the speed row can check that it stays 3
        // after the slider asks for 7.
        QCOMPARE(Svc()->PtzSetSpeed(Dome(), 3), 0);
        const N_HWND window = LiveWindow(Dome());
        QVERIFY(window);
        PopupLog popups;
        VideoPtz panel;
        panel.show();
        // Bound directly rather than through Bind, since the window was already checked above.
        panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, window);
        QComboBox* presets = Box(panel, 0);
        // Preset 1 is selected before the failure is armed, so every row can check the selection
        // survives it.
        Pick(presets, 1);
        QCOMPARE(presets->currentData().toInt(), 1);
        // No pop-up may come from the setup, so the single text checked at the end can only come
        // from the injected failure.
        QVERIFY(popups.Texts().isEmpty());
        // Armed only after the setup calls went through; with a count of 1, only the next call of
        // this operation fails and the calls after it go through.
        simctl::FailNext(op.toStdString(), 1, kCode);
        if (op == "PtzSetSpeed") {
            // Moving the slider makes the panel set the speed; the refused call must leave the
            // stored speed at 3.
            panel.findChild<QSlider*>(QStringLiteral("sldSpeed"))->setValue(7);
            CChannelBean chn;
            QCOMPARE(Svc()->GetChnInfo(Dome(), chn), 0);
            QCOMPARE(chn.ptzSpeed, 3);
        } else if (op == "PtzGetPresetList") {
            // The first opening meets the failed read and leaves the box empty rather than keeping
            // the old entries.
            presets->showPopup();
            presets->hidePopup();
            QCOMPARE(presets->count(), 0);
            // The next opening reads again.
            presets->showPopup();
            presets->hidePopup();
            QVERIFY(presets->count() > 1);
        } else if (op == "PtzDelPreset") {
            // The delete of the selected preset is refused: the preset named Gate still has number
            // 1 and stays selected.
            QTest::mouseClick(Btn(panel, "PtzDel"), Qt::LeftButton);
            QCOMPARE(PresetNumberNamed(Dome(), "Gate"), 1);
            QCOMPARE(presets->currentData().toInt(), 1);
        } else {
            QVERIFY(Btn(panel, "3DPosition")->isVisible());
            // The toggle itself is not failed, only the status read that follows it, so the window
            // reports 1 while the panel still shows 3DPosition and not 3DPositionOff.
            QTest::mouseClick(Btn(panel, "3DPosition"), Qt::LeftButton);
            // The toggle went through; the read that would show it did not.
            int on = 0;
            QCOMPARE(Svc()->AvGetOpticsStatus(window, on), 0);
            QCOMPARE(on, 1);
            QVERIFY(Btn(panel, "3DPosition")->isVisible());
            QVERIFY(!Btn(panel, "3DPositionOff")->isVisible());
        }
        // Exactly one pop-up, the service's text for kCode, and of the failure type, in every row.
        QCOMPARE(popups.Texts(), QStringList { TextOf(kCode) });
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
        // Stops the live play this row opened in its window.
        Svc()->AvStopPlay(window);
    }

    // The patrol tab: the state it shows and the camera's routes stay.
    void patrolTabFailures_data()
    {
        QTest::addColumn<QString>("op");
        // The panel's patrol state expected after the failed operation.
        QTest::addColumn<int>("state"); // VideoPtz::PatrolState afterwards
        QTest::newRow("status read") << "GetCruiseStatus" << int(VideoPtz::PatrolIdle);
        QTest::newRow("list read") << "PtzGetCruiseList" << int(VideoPtz::PatrolIdle);
        // Only a failed stop of a running patrol and a failed finish of a recording leave a
        // non-idle state; every other row ends idle.
        QTest::newRow("stop") << "PtzStopCruise" << int(VideoPtz::PatrolRunning);
        QTest::newRow("delete") << "PtzDelCruise" << int(VideoPtz::PatrolIdle);
        QTest::newRow("record") << "PtzRecordCruiseTrackRec" << int(VideoPtz::PatrolIdle);
        QTest::newRow("finish recording") << "PtzRecordCruiseTrackRecStop" << int(VideoPtz::PatrolRecording);
        QTest::newRow("recorded patrol start") << "PtzRecordCruiseTrackStart" << int(VideoPtz::PatrolIdle);
        QTest::newRow("recorded patrol stop") << "PtzRecordCruiseTrackStop" << int(VideoPtz::PatrolRunning);
        QTest::newRow("recorded patrol delete") << "PtzRecordCruiseTrackDel" << int(VideoPtz::PatrolIdle);
    }
    void patrolTabFailures()
    {
        QFETCH(QString, op);
        QFETCH(int, state);
        // Slow enough that nothing ends by itself meanwhile.
        simctl::SetCruiseStayUnit(60000);
        // Route 4 with presets 1 and 2, added before the recorded patrol, so the route list reads
        // {4, 0} at the end.
        CCruiseBean route = Route(4, "Yard", { 1, 2 });
        QCOMPARE(Svc()->PtzAddCruise(Dome(), route), 0);
        RecordAPatrol();
        PopupLog popups;
        VideoPtz panel;
        panel.show();
        QVERIFY(Bind(panel));
        QComboBox* patrols = Box(panel, 1);
        // The rows on the recorded patrol pick entry 0 of the patrol box; the others pick route 4.
        const bool recorded = op == "PtzRecordCruiseTrackStart" || op == "PtzRecordCruiseTrackStop"
            || op == "PtzRecordCruiseTrackDel";
        // Both reads happen as the patrol tab opens, so their failure is armed before the tab
        // button is pressed rather than after.
        if (op == "GetCruiseStatus" || op == "PtzGetCruiseList") {
            simctl::FailNext(op.toStdString(), 1, kCode);
            QTest::mouseClick(Btn(panel, "btnPatrol"), Qt::LeftButton);
            if (op == "PtzGetCruiseList")
                QCOMPARE(patrols->count(), 0);
        } else {
            QTest::mouseClick(Btn(panel, "btnPatrol"), Qt::LeftButton);
            Pick(patrols, recorded ? 0 : 4);
            // A stop can only be refused once something runs, so the patrol is started first and
            // the failure armed only after the panel reports PatrolRunning.
            if (op == "PtzStopCruise" || op == "PtzRecordCruiseTrackStop") {
                QTest::mouseClick(Btn(panel, "PatrolStart"), Qt::LeftButton);
                QCOMPARE(panel.GetPatrolState(), VideoPtz::PatrolRunning);
                simctl::FailNext(op.toStdString(), 1, kCode);
                // The first PatrolRecordStop button stops a running patrol; the second, used for
                // the recording row below, finishes a recording.
                QTest::mouseClick(Btn(panel, "PatrolRecordStop", 0), Qt::LeftButton);
            } else if (op == "PtzDelCruise" || op == "PtzRecordCruiseTrackDel") {
                simctl::FailNext(op.toStdString(), 1, kCode);
                // The delete asks for confirmation; answering yes lets the click reach the delete
                // call that is made to fail.
                ModalSteps modals;
                modals.Answer(true);
                QTest::mouseClick(Btn(panel, "PtzDel", 1), Qt::LeftButton);
                QVERIFY(modals.Done());
                // The selection stays on the entry whose delete was refused.
                QCOMPARE(patrols->currentData().toInt(), recorded ? 0 : 4);
            } else if (op == "PtzRecordCruiseTrackRecStop") {
                // Recording must be under way before its finish can be refused.
                QTest::mouseClick(Btn(panel, "PatrolRecord"), Qt::LeftButton);
                QCOMPARE(panel.GetPatrolState(), VideoPtz::PatrolRecording);
                simctl::FailNext(op.toStdString(), 1, kCode);
                QTest::mouseClick(Btn(panel, "PatrolRecordStop", 1), Qt::LeftButton);
            } else {
                // Recording, starting the route and starting the recorded patrol each fail on
                // their own button: PatrolRecord for recording, PatrolStart for both starts.
                simctl::FailNext(op.toStdString(), 1, kCode);
                QTest::mouseClick(
                    Btn(panel, op == "PtzRecordCruiseTrackRec" ? "PatrolRecord" : "PatrolStart"),
                    Qt::LeftButton);
            }
        }
        QCOMPARE(popups.Texts(), QStringList { TextOf(kCode) });
        QCOMPARE(int(panel.GetPatrolState()), state);
        // Whatever failed, both routes remain, in the same order.
        QCOMPARE(RouteNumbers(), (QList<int> { 4, 0 }));
        CCruiseStatus status;
        QCOMPARE(Svc()->GetCruiseStatus(Dome(), status), 0);
        // The service's own status must match the panel: running only in the running state,
        // recording only in the recording state.
        QCOMPARE(status.running != 0, state == VideoPtz::PatrolRunning);
        QCOMPARE(status.recording != 0, state == VideoPtz::PatrolRecording);
    }

    // The patrol route dialog stays open with what was entered; nothing is written.
    void routeDialogFailures_data()
    {
        QTest::addColumn<QString>("op");
        // When the failure is armed: as the dialog opens, when a row's preset box is opened, or
        // when OK is pressed.
        QTest::addColumn<QString>("when"); // "open", "row", "ok"
        QTest::newRow("presets at opening") << "PtzGetPresetList"
                                            << "open";
        QTest::newRow("presets of a row") << "PtzGetPresetList"
                                          << "row";
        QTest::newRow("status before writing") << "GetCruiseStatus"
                                               << "ok";
        QTest::newRow("routes before writing") << "PtzGetCruiseList"
                                               << "ok";
        QTest::newRow("route write") << "PtzAddCruise"
                                     << "ok";
    }
    void routeDialogFailures()
    {
        QFETCH(QString, op);
        QFETCH(QString, when);
        PopupLog popups;
        VideoPtz panel;
        panel.show();
        QVERIFY(Bind(panel));
        QTest::mouseClick(Btn(panel, "btnPatrol"), Qt::LeftButton);
        if (when == "open")
            simctl::FailNext(op.toStdString(), 1, kCode);
        // The second PtzAdd button belongs to the patrol tab and opens an empty route dialog.
        QTest::mouseClick(Btn(panel, "PtzAdd", 1), Qt::LeftButton);
        LivePatrolRoute* dlg = panel.GetPatrolRouteDlg();
        QVERIFY(dlg);
        auto* table = dlg->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        // Number 5 and name Walk are entered so the OK rows can check the name is kept and that
        // route 5 is written on the retry.
        dlg->findChild<CustomEdit*>(QStringLiteral("oNumber"))->setText(QStringLiteral("5"));
        dlg->findChild<CustomEdit*>(QStringLiteral("oName"))->setText(QStringLiteral("Walk"));
        if (when == "open") {
            // A failed read while opening shows one pop-up and still leaves the dialog open.
            QCOMPARE(popups.Texts(), QStringList { TextOf(kCode) });
            // Rows added now have nothing to offer until their box opens.
            dlg->on_btnAddRoute_clicked();
            // The new row's box is empty, since the preset list was never read.
            QCOMPARE(qobject_cast<QComboBox*>(table->cellWidget(0, 1))->count(), 0);
            return;
        }
        // Two rows with presets 1 and 2; the OK rows check both rows are still there after the
        // refused write.
        AddRow(dlg, 1);
        AddRow(dlg, 2);
        if (when == "row") {
            simctl::FailNext(op.toStdString(), 1, kCode);
            // Row 1's box already read its list once in AddRow; the test expects it to read again
            // at this opening, so the failure empties it.
            auto* box = qobject_cast<QComboBox*>(table->cellWidget(1, 1));
            box->showPopup();
            box->hidePopup();
            QCOMPARE(box->count(), 0);
            QCOMPARE(popups.Texts(), QStringList { TextOf(kCode) });
            return;
        }
        // For the OK rows, the status read, the route list read or the write itself fails as OK is
        // pressed.
        simctl::FailNext(op.toStdString(), 1, kCode);
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnCruiseOk")), Qt::LeftButton);
        QCOMPARE(popups.Texts(), QStringList { TextOf(kCode) });
        // The panel still holds the same dialog: it stayed open.
        QCOMPARE(panel.GetPatrolRouteDlg(), dlg);
        QCOMPARE(dlg->RowCount(), 2);
        QCOMPARE(dlg->findChild<CustomEdit*>(QStringLiteral("oName"))->text(), QStringLiteral("Walk"));
        // No route reached the service.
        QVERIFY(RouteNumbers().isEmpty());
        // Tried again, it goes through.
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnCruiseOk")), Qt::LeftButton);
        // After a write that goes through, the panel drops its dialog.
        QVERIFY(!panel.GetPatrolRouteDlg());
        QCOMPARE(RouteNumbers(), QList<int> { 5 });
    }

    // A route deleted meanwhile: the modify answers 5040, the dialog closes
    // after the panel read its list again.
    void routeGoneDuringPreview_data()
    {
        // true: the failing modify is the one that starts the preview; false: a first preview goes
        // through, and the modify of the second click fails.
        QTest::addColumn<bool>("atStart");
        QTest::newRow("preview start") << true;
        QTest::newRow("preview end") << false;
    }
    void routeGoneDuringPreview()
    {
        QFETCH(bool, atStart);
        CCruiseBean route = Route(3, "Yard", { 1, 2 });
        QCOMPARE(Svc()->PtzAddCruise(Dome(), route), 0);
        PopupLog popups;
        VideoPtz panel;
        panel.show();
        QVERIFY(Bind(panel));
        QTest::mouseClick(Btn(panel, "btnPatrol"), Qt::LeftButton);
        Pick(Box(panel, 1), 3);
        // PtzEdit opens the dialog in edit mode on the selected route 3.
        QTest::mouseClick(Btn(panel, "PtzEdit"), Qt::LeftButton);
        LivePatrolRoute* dlg = panel.GetPatrolRouteDlg();
        QVERIFY(dlg && dlg->IsEditMode());
        // A row with preset 5 is added, so the route read at the end shows whether any modify
        // reached the service.
        AddRow(dlg, 5);
        auto* preview = dlg->findChild<QPushButton*>(QStringLiteral("btnCruisePreview"));
        if (!atStart) {
            // In the preview-end row this first click starts a preview, and its modify writes {1,
            // 2, 5}.
            QTest::mouseClick(preview, Qt::LeftButton);
            QVERIFY(dlg->IsPreviewing());
        }
        // The next modify is answered as if route 3 no longer existed.
        simctl::FailNext("PtzModifyCruise", 1, SVC_ERR_ROUTE_NOT_FOUND);
        QTest::mouseClick(preview, Qt::LeftButton);
        QVERIFY(!panel.GetPatrolRouteDlg());
        // The pop-up is the route-not-found text, not the kCode text the other tests use, and the
        // dialog is gone.
        QCOMPARE(popups.Texts(), QStringList { QStringLiteral("The route does not exist.") });
        // The panel's box was read again: the route is listed, not selected.
        QComboBox* patrols = Box(panel, 1);
        QCOMPARE(patrols->findData(3) >= 0, true);
        QCOMPARE(patrols->currentIndex(), -1);
        // In the preview-start row the only modify failed, so route 3 keeps {1, 2}; in the
        // preview-end row the first preview had already written {1, 2, 5}.
        QCOMPARE(PresetsOf(3), atStart ? (QList<int> { 1, 2 }) : (QList<int> { 1, 2, 5 }));
    }

    // The live page and its channel tree.
    void livePageFailures_data()
    {
        QTest::addColumn<QString>("op");
        // true when the page shows a failure pop-up; false when it stays silent.
        QTest::addColumn<bool>("shown"); // whether the operator is told
        QTest::newRow("device channel list") << "DevGetChannelList" << true;
        QTest::newRow("device refresh") << "DevRefreshElements" << true;
        QTest::newRow("favourite removed") << "AvDelOneChn" << true;
        QTest::newRow("view saved again") << "ViewModifyElement" << true;
        // A failed history save and a failed read of the last screen state show nothing to the
        // operator.
        QTest::newRow("history kept") << "HisAddHistoryItems" << false;
        QTest::newRow("screen state") << "GetLastScreenState" << false;
    }
    void livePageFailures()
    {
        QFETCH(QString, op);
        QFETCH(bool, shown);
        PopupLog popups;
        LiveForm page(0);
        page.resize(1200, 800);
        page.show();
        LiveVideoChnPanel* tree = page.GetChannelPanel();
        // Pop-ups raised while the page was built are counted first, so the check at the end
        // counts only those that followed the failure.
        const int before = popups.Count();
        if (op == "DevGetChannelList") {
            simctl::FailNext(op.toStdString(), 1, kCode);
            tree->ReloadTree();
            // What the other lists gave is still there.
            QVERIFY(tree->GetTreeModel()->FindIndexById(Dome(), TREE_NODE_VIDEO).isValid());
        } else if (op == "DevRefreshElements") {
            simctl::FailNext(op.toStdString(), 1, kCode);
            // The refresh is asked for the dome's device, taken from the channel id by DevIdOf.
            page.OnRefreshDeviceChn(CChannelBean::DevIdOf(Dome()));
        } else if (op == "AvDelOneChn") {
            long long root = 0;
            QCOMPARE(Svc()->GetCollectRoot(root), 0);
            // The dome is made a favourite first, so there is something whose removal can be
            // refused.
            QCOMPARE(Svc()->AvAddChnsByOrg(root, { Dome() }), 0);
            simctl::FailNext(op.toStdString(), 1, kCode);
            // Emitting the tree's signal takes the same path as the tree's delete-favourite
            // button.
            emit tree->del_collect_chn(Dome());
            std::list<CChannelBean> kept;
            QCOMPARE(Svc()->DevGetLogicChannelList(root, CHANNEL_TYPE_VIDEO, 0, kept), 0);
            // One favourite is still listed: the refused removal changed nothing.
            QCOMPARE(kept.size(), size_t(1));
        } else if (op == "ViewModifyElement") {
            CViewBean view;
            view.name = "Desk";
            view.type = 1;
            view.layout = VIDEO_LAYOUT_4;
            // Pane 0 of the saved four-pane view plays the dome.
            view.resMap[0].chnId = Dome();
            QCOMPARE(Svc()->ViewAddElement(view), 0);
            page.OnPlayView(view);
            // Changing the layout to 9 gives the save something to alter; the refused
            // ViewModifyElement must leave the stored layout at 4.
            page.GetVideoManager()->SetPaneLayout(VIDEO_LAYOUT_9);
            simctl::FailNext(op.toStdString(), 1, kCode);
            ModalSteps modals;
            // The save dialog is accepted with its preselected choice, which for a current view is
            // Save, as saveViewAsAndAgain checks.
            modals.Then([](QWidget* w) {
                QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            });
            QTest::mouseClick(page.GetPlayCtrl()->btnSaveAs, Qt::LeftButton);
            QVERIFY(modals.Done());
            CViewBean read;
            QCOMPARE(Svc()->ViewGetElement(view.id, read), 0);
            QCOMPARE(read.layout, int(VIDEO_LAYOUT_4));
            // The page keeps the view as current after the refused save.
            QCOMPARE(page.GetCurViewId(), qint64(view.id));
        } else if (op == "HisAddHistoryItems") {
            std::list<CHN_ID> first { ChannelNamed("Lobby Cam 01") };
            // One channel is in the history before the failure.
            page.GetHistoryPanel()->AddHistoryItems(first);
            simctl::FailNext(op.toStdString(), 1, kCode);
            // Playing the dome would add it to the history; the refused add leaves one row under
            // the folder and the service's list holding the first camera only.
            page.GetVideoManager()->OnPlayStream(Dome(), STREAM_TYPE_AUTO);
            TreeModel* model = page.GetHistoryPanel()->GetTreeModel();
            QCOMPARE(model->rowCount(model->index(0, 0)), 1);
            std::list<CHN_ID> kept;
            QCOMPARE(Svc()->HisGetHistoryList(kept), 0);
            QCOMPARE(QList<CHN_ID>(kept.begin(), kept.end()), QList<CHN_ID> { first.front() });
        } else {
            // The layout is moved to 9 first, so falling back to the default 4 can be seen.
            page.GetVideoManager()->SetPaneLayout(VIDEO_LAYOUT_9);
            // InitPage restores the last screen state only for a page marked open, as
            // screenStateRestoredWhenOpen shows.
            page.m_bOpen = true;
            simctl::FailNext(op.toStdString(), 1, kCode);
            page.InitPage();
            // Nothing known of the last screen: the default layout, no view.
            QCOMPARE(page.GetVideoManager()->GetCurLayout(), int(VIDEO_LAYOUT_4));
            QCOMPARE(page.GetCurViewId(), qint64(-1));
        }
        const QList<PopMsg> all = popups.All();
        // Exactly one new pop-up when the operator is told, none otherwise.
        QCOMPARE(all.size() - before, shown ? 1 : 0);
        if (shown) {
            QCOMPARE(all.last().strMsg, TextOf(kCode));
            QCOMPARE(all.last().nType, int(PopMsg::TYPE_FAILURE));
        }
    }

    // A live play that the service or the camera refuses, opened from the
    // tree, says why in its pane: the channel's name, ":" and the reason as
    // a clause ("Lobby Cam 14:camera offline"), and no pop-up.
    void refusedLivePlayShowsWhyInThePane_data()
    {
        QTest::addColumn<QString>("camera");
        // The code that every live play returns in this row.
        QTest::addColumn<int>("injected");
        QTest::addColumn<QString>("shown");
        QTest::newRow("refused as offline") << "Lobby Cam 02" << int(SVC_ERR_CHANNEL_OFFLINE)
                                            << "Lobby Cam 02:camera offline";
        // This expected text is built from the table's reason for the code, so the row holds
        // whatever that reason's wording is; the offline row uses fixed text.
        QTest::newRow("refused, server busy") << "PTZ Dome Entrance" << int(SVC_ERR_SERVER_BUSY)
            << QStringLiteral("PTZ Dome Entrance:") + TxtErrCode::GetInstance()->GetErrReason(SVC_ERR_SERVER_BUSY);
        QTest::newRow("refused, no right") << "Lobby Cam 03" << int(SVC_ERR_NO_PERMISSION)
            << QStringLiteral("Lobby Cam 03:") + TxtErrCode::GetInstance()->GetErrReason(SVC_ERR_NO_PERMISSION);
    }
    void refusedLivePlayShowsWhyInThePane()
    {
        QFETCH(QString, camera);
        QFETCH(int, injected);
        QFETCH(QString, shown);
        PopupLog popups;
        LiveForm page(0);
        page.resize(1200, 800);
        page.show();
        // One pane, wide enough for the whole text.
        page.GetVideoManager()->SetPaneLayout(VIDEO_LAYOUT_1);
        page.GetVideoManager()->SetSelPane(0);
        const CHN_ID chn = ChannelNamed(camera.toStdString());
        QVERIFY(chn > 0);
        // Every AvPlayLive call fails with the injected code until cleanup clears it, so any retry
        // by the pane is refused too.
        simctl::FailAlways("AvPlayLive", injected);
        QModelIndex index = page.GetChannelPanel()->GetTreeModel()->FindIndexById(chn, TREE_NODE_VIDEO);
        QVERIFY(index.isValid());
        // The double click plays into pane 0, the selected pane of the single-pane layout.
        page.GetChannelPanel()->onTreeItemDoubleClicked(index);
        VideoPlay* pane = page.GetVideoManager()->GetPane(0);
        // QTRY_COMPARE retries until the pane's text matches or the wait runs out, so the text may
        // arrive after the double click returns.
        QTRY_COMPARE(pane->GetErrorText(), shown);
        QLabel* label = pane->findChild<QLabel*>(QStringLiteral("label"));
        QVERIFY(label);
        QTRY_VERIFY(label->isVisibleTo(pane));
        QCOMPARE(label->text(), shown);
        // The reason appears as a clause after the name, without a closing full stop.
        QVERIFY(!shown.endsWith(QLatin1Char('.')));
        // The refusal is shown only in the pane: no pop-up.
        QCOMPARE(popups.Count(), 0);
    }
};

ORVANE_TEST(TestLiveFaults);
#include "tst_live_faults.moc"
