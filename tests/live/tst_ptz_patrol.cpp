// The PTZ panel's preset and patrol tabs: presets gone to, added and
// deleted; the preset dialog's checks; patrols started, stopped, deleted and
// recorded; the patrol tab's state machine against the camera's events.
#include <QtTest>

#include <QComboBox>
#include <QPushButton>

#include "kit/custom_edit.h"
#include "live/live_add_preset.h"
#include "live/live_patrol_route.h"
#include "live/video_ptz.h"
#include "live_test_util.h"
#include "modal_steps.h"
#include "popup_log.h"
#include "svc_codes.h"
#include "test_registry.h"

using namespace livetest;

namespace {

// Returns the nth push button with this object name, or null when fewer exist. The two tabs reuse
// names such as PtzAdd, PtzDel and PatrolRecordStop, so nth picks among them in findChildren
// order.
QPushButton* Btn(VideoPtz& panel, const char* name, int nth = 0)
{
    const auto all = panel.findChildren<QPushButton*>(QLatin1String(name));
    return nth < all.size() ? all[nth] : nullptr;
}

// The preset tab and the patrol tab both hold a combo box with this name. The tests use entry 0 as
// the preset box and entry 1 as the patrol box. Returns null when fewer exist.
QComboBox* Boxes(VideoPtz& panel, int nth)
{
    const auto all = panel.findChildren<QComboBox*>(QStringLiteral("PatrolComboBoxInPtz"));
    return nth < all.size() ? all[nth] : nullptr;
}

// Meant as a ModalSteps handler. w must be the preset dialog, because every child lookup is used
// without a check. Clicking OK runs the dialog's own checks, so the entered values can still be
// refused.
void FillPreset(QWidget* w, const QString& number, const QString& name)
{
    w->findChild<CustomEdit*>(QStringLiteral("oNumber"))->setText(number);
    w->findChild<CustomEdit*>(QStringLiteral("oName"))->setText(name);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
}

} // namespace

class TestPtzPatrol : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test, so each one starts from a reset site with the same presets and no
    // routes left by an earlier test.
    void init() { QVERIFY(FreshSite()); }

    // There are three outcomes. Pressing go to with nothing selected prompts. With a preset
    // chosen, the camera moves to it. A refused service call shows a failure popup.
    void gotoPresetGate()
    {
        PopupLog popups;
        VideoPtz panel;
        panel.show();
        // Binds pane "Window1" to the dome, with window id 0 and handle 0. The preset tab is the
        // one shown after binding.
        panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, 0);
        QComboBox* presets = Boxes(panel, 0);
        // The box has no selection yet, so the button only prompts and sends nothing.
        QTest::mouseClick(Btn(panel, "GotoPreset"), Qt::LeftButton);
        QCOMPARE(popups.Last(), QStringLiteral("Please select a preset."));
        // The reset site is expected to hold a preset named "Gate". A result of -1 means it is
        // missing.
        const int gate = PresetNumberNamed(Dome(), "Gate");
        QVERIFY(gate > 0);
        Pick(presets, gate);
        // Items read as number[name]. For example, if Gate is preset 1 the text is "1[Gate]".
        QCOMPARE(presets->currentText(), QStringLiteral("%1[Gate]").arg(gate));
        QTest::mouseClick(Btn(panel, "GotoPreset"), Qt::LeftButton);
        QCOMPARE(PtzOf(Dome()).preset, gate);
        // Only the next single PtzGotoPreset call fails, with the offline code. Later calls go
        // through again.
        simctl::FailNext("PtzGotoPreset", 1, SVC_ERR_DEVICE_OFFLINE);
        QTest::mouseClick(Btn(panel, "GotoPreset"), Qt::LeftButton);
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
    }

    // Adding goes through the preset dialog, which runs modally. So its fields are filled by a
    // queued ModalSteps step, not after the click returns.
    void addAndDeletePreset()
    {
        PopupLog popups;
        VideoPtz panel;
        panel.show();
        panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, 0);
        // Then queues a handler for the next modal widget, and Done checks that every queued step
        // ran.
        ModalSteps modals;
        modals.Then([](QWidget* w) { FillPreset(w, QStringLiteral("9"), QStringLiteral("Dock")); });
        QTest::mouseClick(Btn(panel, "PtzAdd"), Qt::LeftButton);
        QVERIFY(modals.Done());
        // The dialog's number and name are stored as they were typed: 9 under "Dock".
        QCOMPARE(PresetNumberNamed(Dome(), "Dock"), 9);
        // The box holds only the new preset until it is opened again.
        QComboBox* presets = Boxes(panel, 0);
        QCOMPARE(presets->count(), 1);
        QCOMPARE(presets->currentText(), QStringLiteral("9[Dock]"));
        // Deletes whatever the preset box has selected, which is the new "Dock" entry.
        QTest::mouseClick(Btn(panel, "PtzDel"), Qt::LeftButton);
        QCOMPARE(PresetNumberNamed(Dome(), "Dock"), -1);
        // The only item is gone, so the box is left with no selection.
        QCOMPARE(presets->currentIndex(), -1);

        // A refused write is shown; nothing is stored.
        simctl::FailNext("PtzSetPreset", 1, SVC_ERR_DEVICE_OFFLINE);
        // The same ModalSteps object takes a second step for the second dialog.
        modals.Then([](QWidget* w) { FillPreset(w, QStringLiteral("10"), QStringLiteral("Pier")); });
        QTest::mouseClick(Btn(panel, "PtzAdd"), Qt::LeftButton);
        QVERIFY(modals.Done());
        QCOMPARE(PresetNumberNamed(Dome(), "Pier"), -1);
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
    }

    // Text fields are compared as typed. The number is checked before the name, so two empty
    // fields report the number range. Reusing a number with its own name, or renaming an existing
    // number, is accepted. A new number may not take another preset's name, but the name check is
    // case-sensitive, so "gate" passes beside "Gate".
    void presetDialogChecks_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::newRow("both empty") << "" << "" << "Preset number ranges from 1 to 255.";
        QTest::newRow("name empty") << "4" << "" << "Please enter the preset name.";
        QTest::newRow("existing number, its own name") << "1" << "Gate" << "";
        QTest::newRow("new number, another preset's name") << "40" << "Gate"
                                                           << "The preset name already exists. Please try another one.";
        QTest::newRow("existing number, new name") << "2" << "Pool" << "";
        QTest::newRow("name in another case") << "40" << "gate" << "";
    }
    // Drives the dialog on its own, without the panel. The dialog is accepted exactly when the row
    // expects no message, and on acceptance it must report back the values that were typed.
    void presetDialogChecks()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QString, message);
        PopupLog popups;
        LiveAddPreset dlg;
        dlg.SetChn(Dome());
        dlg.show();
        dlg.findChild<CustomEdit*>(QStringLiteral("oNumber"))->setText(number);
        dlg.findChild<CustomEdit*>(QStringLiteral("oName"))->setText(name);
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        // Clicking OK with a refused input leaves the dialog open, so result() is not Accepted.
        QCOMPARE(dlg.result() == QDialog::Accepted, message.isEmpty());
        // Exactly one popup on refusal and none on acceptance. This also rules out a second
        // message for the same click.
        QCOMPARE(popups.Texts(), message.isEmpty() ? QStringList() : QStringList { message });
        if (message.isEmpty()) {
            CResourceBean preset;
            // GetPresetInfo is read only after acceptance. Number "40" comes back as 40, and the
            // name unchanged.
            dlg.GetPresetInfo(preset);
            QCOMPARE(preset.number, number.toLongLong());
            QCOMPARE(QString::fromStdString(preset.name), name);
        }
    }

    // The number field is pulled into 1..255 when editing ends, the same range the dialog's
    // message names. For example, 0 becomes 1, 300 becomes 255, and 17 stays.
    void presetNumberIsPulledIntoRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << "0" << "1";
        QTest::newRow("300") << "300" << "255";
        QTest::newRow("17") << "17" << "17";
    }
    void presetNumberIsPulledIntoRange()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        LiveAddPreset dlg;
        auto* number = dlg.findChild<CustomEdit*>(QStringLiteral("oNumber"));
        number->setText(typed);
        // editingFinished is emitted directly because nothing moves the focus here. Without it the
        // field would keep the typed text.
        emit number->editingFinished();
        QCOMPARE(number->text(), shown);
    }

    // The patrol tab follows the camera's cruise state both from its own buttons and from events
    // caused by other clients.
    void startStopAndOtherClients()
    {
        // Route 3 visits presets 1 and 2. Its name carries brackets, the same characters the box
        // uses around names in number[name].
        CCruiseBean route = Route(3, "Lobby [night]", { 1, 2 });
        QCOMPARE(Svc()->PtzAddCruise(Dome(), route), 0);
        VideoPtz panel;
        panel.show();
        panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, 0);
        // btnPatrol switches to the patrol tab, index 1. A route is not running yet, so the state
        // is Idle.
        QTest::mouseClick(Btn(panel, "btnPatrol"), Qt::LeftButton);
        QCOMPARE(panel.GetCurrentTab(), 1);
        QCOMPARE(panel.GetPatrolState(), VideoPtz::PatrolIdle);
        QComboBox* patrols = Boxes(panel, 1);
        // Pick selects the patrol box item whose data is route number 3.
        Pick(patrols, 3);
        // A name with brackets starts like any other.
        QTest::mouseClick(Btn(panel, "PatrolStart"), Qt::LeftButton);
        QCOMPARE(panel.GetPatrolState(), VideoPtz::PatrolRunning);
        CCruiseStatus status;
        QCOMPARE(Svc()->GetCruiseStatus(Dome(), status), 0);
        QCOMPARE(status.number, 3);
        // While running, the route box is disabled so the selection cannot drift from the running
        // route.
        QVERIFY(!patrols->isEnabled());
        // Another client stops it: the event brings the tab back to Idle.
        QCOMPARE(simctl::StopCruiseElsewhere(Dome()), 0);
        QTRY_COMPARE(panel.GetPatrolState(), VideoPtz::PatrolIdle);
        QVERIFY(patrols->isEnabled());
        // Started elsewhere: Running again, with the route selected.
        QCOMPARE(Svc()->PtzStartCruise(Dome(), 3), 0);
        QTRY_COMPARE(panel.GetPatrolState(), VideoPtz::PatrolRunning);
        QCOMPARE(patrols->currentData().toInt(), 3);
        // Entry 0 of PatrolRecordStop stops a running patrol. Entry 1 ends a recording (see
        // recordAndReplayThePatrol).
        QTest::mouseClick(Btn(panel, "PatrolRecordStop", 0), Qt::LeftButton);
        QCOMPARE(panel.GetPatrolState(), VideoPtz::PatrolIdle);
        QCOMPARE(Svc()->GetCruiseStatus(Dome(), status), 0);
        // Reading the status again confirms the stop reached the camera, not only the tab.
        QCOMPARE(status.running, 0);
    }

    // Starting needs a selected route. With none the tab prompts. With a route chosen but the call
    // refused, the state stays Idle and a failure popup appears.
    void startRefusedKeepsIdle()
    {
        PopupLog popups;
        CCruiseBean route = Route(2, "Yard", { 1, 2 });
        QCOMPARE(Svc()->PtzAddCruise(Dome(), route), 0);
        VideoPtz panel;
        panel.show();
        panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, 0);
        QTest::mouseClick(Btn(panel, "btnPatrol"), Qt::LeftButton);
        QTest::mouseClick(Btn(panel, "PatrolStart"), Qt::LeftButton);
        QCOMPARE(popups.Last(), QStringLiteral("Please select a valid patrol route."));
        Pick(Boxes(panel, 1), 2);
        simctl::FailNext("PtzStartCruise", 1, SVC_ERR_DEVICE_OFFLINE);
        QTest::mouseClick(Btn(panel, "PatrolStart"), Qt::LeftButton);
        QCOMPARE(panel.GetPatrolState(), VideoPtz::PatrolIdle);
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
    }

    // While the preset tab is shown, cruise events do not change the patrol state.
    void eventsOnThePresetTabAreIgnored()
    {
        CCruiseBean route = Route(2, "Yard", { 1, 2 });
        QCOMPARE(Svc()->PtzAddCruise(Dome(), route), 0);
        VideoPtz panel;
        panel.show();
        panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, 0);
        QCOMPARE(Svc()->PtzStartCruise(Dome(), 2), 0);
        // After the events are delivered, the short wait lets any handler queued behind them run
        // before the state is checked.
        QVERIFY(simctl::WaitEventsDelivered());
        QTest::qWait(50);
        QCOMPARE(panel.GetPatrolState(), VideoPtz::PatrolIdle);
        // -1 means the panel knows of no running patrol.
        QCOMPARE(panel.GetRunningPatrol(), -1);
        // The patrol tab reads the state when it opens.
        QTest::mouseClick(Btn(panel, "btnPatrol"), Qt::LeftButton);
        QCOMPARE(panel.GetPatrolState(), VideoPtz::PatrolRunning);
    }

    // Records a patrol by steering while recording, then replays it. Time runs on the real clock
    // here, so waits and QTRY are used rather than a frame clock.
    void recordAndReplayThePatrol()
    {
        PopupLog popups;
        simctl::SetCruiseStayUnit(20);
        VideoPtz panel;
        panel.show();
        panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, 0);
        QTest::mouseClick(Btn(panel, "btnPatrol"), Qt::LeftButton);
        QPushButton* rec = Btn(panel, "PatrolRecord");
        // The dome reports the record capability, so the button is enabled.
        // noRecordingWithoutTheCapability covers the opposite case.
        QVERIFY(rec->isEnabled());
        QTest::mouseClick(rec, Qt::LeftButton);
        QCOMPARE(panel.GetPatrolState(), VideoPtz::PatrolRecording);
        // Steering stays possible while recording; the lens does not.
        QVERIFY(Btn(panel, "North")->isEnabled());
        QVERIFY(!Btn(panel, "PtzIncrease")->isEnabled());
        const PtzPos start = PtzOf(Dome());
        // pressed and released are emitted directly so the 200 ms in between is a held move. The
        // pan must change for the recording to contain motion.
        emit Btn(panel, "East")->pressed();
        QTest::qWait(200);
        emit Btn(panel, "East")->released();
        const PtzPos moved = PtzOf(Dome());
        QVERIFY(moved.pan != start.pan);
        // Entry 1 of PatrolRecordStop ends the recording. Entry 0 belongs to a running patrol.
        QTest::mouseClick(Btn(panel, "PatrolRecordStop", 1), Qt::LeftButton);
        QCOMPARE(popups.Last(), QStringLiteral("Patrol route recorded successfully."));
        QTRY_COMPARE(panel.GetPatrolState(), VideoPtz::PatrolIdle);
        QComboBox* patrols = Boxes(panel, 1);
        // The recorded patrol is listed with data 0, apart from numbered routes.
        QCOMPARE(patrols->currentData().toInt(), 0);
        // The camera's end-of-recording event leaves the recorded patrol selected, not editable.
        QTRY_VERIFY(!Btn(panel, "PtzEdit")->isEnabled());

        // Going to preset 1 first moves the camera off the recorded end point, so the replay's
        // motion shows as a pan change.
        QCOMPARE(Svc()->PtzGotoPreset(Dome(), 1), 0);
        const PtzPos before = PtzOf(Dome());
        QTest::mouseClick(Btn(panel, "PatrolStart"), Qt::LeftButton);
        QCOMPARE(panel.GetPatrolState(), VideoPtz::PatrolRunning);
        // The replay moves the camera and ends by itself.
        QTRY_VERIFY(PtzOf(Dome()).pan != before.pan);
        // The replay finishes by itself, and the tab returns to Idle with no stop click.
        QTRY_COMPARE(panel.GetPatrolState(), VideoPtz::PatrolIdle);
    }

    // With the capability turned off before binding, the record button is disabled on the patrol
    // tab.
    void noRecordingWithoutTheCapability()
    {
        simctl::SetRecordCruiseCapable(Dome(), false);
        VideoPtz panel;
        panel.show();
        panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, 0);
        QTest::mouseClick(Btn(panel, "btnPatrol"), Qt::LeftButton);
        QVERIFY(!Btn(panel, "PatrolRecord")->isEnabled());
    }

    // Deleting a route asks for confirmation first. No leaves the route list untouched, and Yes
    // removes the route.
    void deletePatrolAsksFirst()
    {
        CCruiseBean route = Route(5, "Roof", { 5, 6 });
        QCOMPARE(Svc()->PtzAddCruise(Dome(), route), 0);
        VideoPtz panel;
        panel.show();
        panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, 0);
        QTest::mouseClick(Btn(panel, "btnPatrol"), Qt::LeftButton);
        Pick(Boxes(panel, 1), 5);
        ModalSteps modals;
        // Answer queues the reply to the next confirmation. The prompts shown are collected in
        // modals.messages.
        modals.Answer(false);
        // Entry 1 of PtzDel is the patrol tab's delete button. Entry 0 deletes presets.
        QTest::mouseClick(Btn(panel, "PtzDel", 1), Qt::LeftButton);
        QVERIFY(modals.Done());
        QCOMPARE(modals.messages, QStringList { QStringLiteral("Do you want to delete it?") });
        std::list<CCruiseBean> routes;
        QCOMPARE(Svc()->PtzGetCruiseList(Dome(), routes), 0);
        QCOMPARE(routes.size(), size_t(1));
        modals.Answer(true);
        QTest::mouseClick(Btn(panel, "PtzDel", 1), Qt::LeftButton);
        QVERIFY(modals.Done());
        QCOMPARE(Svc()->PtzGetCruiseList(Dome(), routes), 0);
        QVERIFY(routes.empty());
    }

    // The patrol list already shows sixteen entries: fifteen numbered routes plus one recorded
    // patrol. Adding is then refused before any route dialog is made.
    void addPatrolRefusedWithSixteenListed()
    {
        PopupLog popups;
        for (int n = 1; n <= 15; ++n) {
            CCruiseBean route = Route(n, "R" + std::to_string(n), { 1, 2 });
            QCOMPARE(Svc()->PtzAddCruise(Dome(), route), 0);
        }
        // Recording and stopping a track adds the recorded patrol as the sixteenth entry.
        CTrackCruiseBean track;
        QCOMPARE(Svc()->PtzRecordCruiseTrackRec(Dome(), track), 0);
        QCOMPARE(Svc()->PtzRecordCruiseTrackRecStop(Dome(), track), 0);
        VideoPtz panel;
        panel.show();
        panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, 0);
        QTest::mouseClick(Btn(panel, "btnPatrol"), Qt::LeftButton);
        QTest::mouseClick(Btn(panel, "PtzAdd", 1), Qt::LeftButton);
        QCOMPARE(popups.Last(), QStringLiteral("The patrol route number should not be greater than 15."));
        // No route dialog exists after the refusal. GetPatrolRouteDlg returns null.
        QVERIFY(!panel.GetPatrolRouteDlg());
        // With fifteen entries the dialog opens.
        QCOMPARE(Svc()->PtzRecordCruiseTrackDel(Dome(), track), 0);
        QTest::mouseClick(Btn(panel, "PtzAdd", 1), Qt::LeftButton);
        QVERIFY(panel.GetPatrolRouteDlg());
        // Cancel closes the route dialog, and the panel's pointer to it goes back to null.
        QTest::mouseClick(panel.GetPatrolRouteDlg()->findChild<QPushButton*>(QStringLiteral("btnCruiseCancel")),
            Qt::LeftButton);
        QVERIFY(!panel.GetPatrolRouteDlg());
    }
};

// Registers the class with the test registry. The moc include below is needed because the Q_OBJECT
// class is declared in this source file.
ORVANE_TEST(TestPtzPatrol);
#include "tst_ptz_patrol.moc"
