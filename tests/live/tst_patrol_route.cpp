// The patrol route dialog opened from the PTZ panel: its checks on OK, the
// row editing, and the preview that runs the route on the camera and puts
// the camera's routes back when it ends (add and edit mode, ended here or on
// the camera).
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

#include "kit/custom_edit.h"
#include "kit/widget_title.h"
#include "live/live_patrol_route.h"
#include "live/video_ptz.h"
#include "live_test_util.h"
#include "popup_log.h"
#include "svc_codes.h"
#include "test_registry.h"

using namespace livetest;

namespace {

// Reads the dome's route list from the service; the result code is not checked, so tests go only
// by the size or emptiness of what comes back.
std::list<CCruiseBean> Routes()
{
    std::list<CCruiseBean> routes;
    Svc()->PtzGetCruiseList(Dome(), routes);
    return routes;
}

// The number is set before the call because it is the key the lookup reads; the result code is
// dropped, so tests judge the route only by the presets compared afterwards.
CCruiseBean Stored(int number)
{
    CCruiseBean route;
    route.number = number;
    Svc()->PtzGetCruise(Dome(), route);
    return route;
}

// Keeps the order of the tracks, so a comparison with an expected list also checks that rows were
// stored in the order they were shown.
QList<int> PresetsOf(const CCruiseBean& route)
{
    QList<int> presets;
    for (const CTrackBean& t : route.tracks)
        presets << t.preset;
    return presets;
}

// The panel on the dome's patrol tab.
struct Fixture {
    // Each test builds its own Fixture, so each one gets a new panel that is destroyed when the
    // test function returns.
    VideoPtz panel;

    // Shows the panel, binds it to Window1 and the dome, then clicks the patrol button; it returns
    // true only if tab index 1 is then current, and every test checks that before going on.
    bool Open()
    {
        panel.show();
        panel.SetPtzChn(QStringLiteral("Window1"), Dome(), 0, 0);
        QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("btnPatrol")), Qt::LeftButton);
        return panel.GetCurrentTab() == 1;
    }
    LivePatrolRoute* Add()
    {
        // Takes the second "PtzAdd" button (index 1), then returns whatever dialog the panel now
        // holds, which is null if the click opened none.
        QTest::mouseClick(panel.findChildren<QPushButton*>(QStringLiteral("PtzAdd")).value(1), Qt::LeftButton);
        return panel.GetPatrolRouteDlg();
    }
    LivePatrolRoute* Edit(int number)
    {
        auto* box = panel.findChildren<QComboBox*>(QStringLiteral("PatrolComboBoxInPtz")).value(1);
        box->showPopup();
        box->hidePopup();
        // The route is chosen by its number stored as item data, not by its position in the list.
        box->setCurrentIndex(box->findData(number));
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // signal is emitted by hand for the panel to take up the chosen route.
        emit box->activated(box->currentIndex());
        QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("PtzEdit")), Qt::LeftButton);
        return panel.GetPatrolRouteDlg();
    }
};

QPushButton* Button(LivePatrolRoute* dlg, const char* name)
{
    return dlg->findChild<QPushButton*>(QLatin1String(name));
}

void SetFields(LivePatrolRoute* dlg, const QString& number, const QString& name)
{
    // Text is set as given, with no parsing, so cases can pass out-of-range or empty values and
    // leave every check to the dialog's OK handler.
    dlg->findChild<CustomEdit*>(QStringLiteral("oNumber"))->setText(number);
    dlg->findChild<CustomEdit*>(QStringLiteral("oName"))->setText(name);
}

QTableWidget* Table(LivePatrolRoute* dlg)
{
    return dlg->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

// Appends a row with the preset (0: none) and the pause.
void AddRow(LivePatrolRoute* dlg, int preset, const QString& pause = QStringLiteral("5"))
{
    dlg->on_btnAddRoute_clicked();
    // Assumes the click appended a row at the end; if it added none, row points at the last
    // existing row and that one is overwritten.
    const int row = dlg->RowCount() - 1;
    auto* box = qobject_cast<QComboBox*>(Table(dlg)->cellWidget(row, 1));
    box->showPopup();
    box->hidePopup();
    // Preset 0 sets index -1, which leaves the combo with no selection; that is how the "row
    // without preset" case is built.
    box->setCurrentIndex(preset ? box->findData(preset) : -1);
    // Column 0 holds the check box, column 1 the preset combo and column 2 the pause edit, the
    // same layout RowPreset and RowCheck read.
    qobject_cast<CustomEdit*>(Table(dlg)->cellWidget(row, 2))->setText(pause);
}

int RowPreset(LivePatrolRoute* dlg, int row)
{
    // A row with no selection has invalid data, and toInt turns that into 0, matching the 0 used
    // for "no preset" in AddRow.
    return qobject_cast<QComboBox*>(Table(dlg)->cellWidget(row, 1))->currentData().toInt();
}

QCheckBox* RowCheck(LivePatrolRoute* dlg, int row)
{
    return qobject_cast<QCheckBox*>(Table(dlg)->cellWidget(row, 0));
}

} // namespace

class TestPatrolRoute : public QObject {
    Q_OBJECT

private slots:
    // Qt runs init before each test function, so every test starts on a fresh site with no routes
    // left over from an earlier one.
    void init()
    {
        QVERIFY(FreshSite());
        simctl::SetCruiseStayUnit(20);
    }

    // Each row is one attempt at OK in add mode; number 4 passes while 0 and 16 both fail, and
    // "Night" clashes while "night" passes, so the name check is case-sensitive.
    void okChecks_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("presets"); // 0: a row without preset
        QTest::addColumn<QString>("pause");
        QTest::addColumn<QString>("message"); // empty: written
        const QList<int> two { 1, 2 };
        QTest::newRow("valid") << "4" << "Walk" << two << "5" << "";
        QTest::newRow("number 0") << "0" << "Walk" << two << "5" << "Please enter the route number.";
        QTest::newRow("number 16") << "16" << "Walk" << two << "5" << "Please enter the route number.";
        QTest::newRow("number in use") << "1" << "Walk" << two << "5"
                                       << "The route number already exists. Please try another one.";
        QTest::newRow("empty name") << "4" << "" << two << "5" << "Please enter the route name.";
        QTest::newRow("name in use") << "4" << "Night" << two << "5"
                                     << "The route name already exists. Please try another one.";
        QTest::newRow("name in another case") << "4" << "night" << two << "5" << "";
        QTest::newRow("one row") << "4" << "Walk" << QList<int> { 1 } << "5"
                                 << "A patrol route must include at least two presets.";
        QTest::newRow("row without preset") << "4" << "Walk" << QList<int> { 1, 0 } << "5"
                                            << "The preset cannot be empty.";
        QTest::newRow("emptied pause") << "4" << "Walk" << two << "" << "The pause cannot be empty.";
    }
    void okChecks()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QList<int>, presets);
        QFETCH(QString, pause);
        QFETCH(QString, message);
        // Route 1 named "Night" is stored first so the "number in use" and "name in use" rows have
        // something to clash with.
        CCruiseBean existing = Route(1, "Night", { 3, 4 });
        QCOMPARE(Svc()->PtzAddCruise(Dome(), existing), 0);
        PopupLog popups;
        Fixture f;
        QVERIFY(f.Open());
        LivePatrolRoute* dlg = f.Add();
        QVERIFY(dlg);
        SetFields(dlg, number, name);
        for (int p : presets)
            AddRow(dlg, p, pause);
        QTest::mouseClick(Button(dlg, "btnCruiseOk"), Qt::LeftButton);
        if (message.isEmpty()) {
            // On success the dialog is gone, the stored presets match in order, and the panel's
            // route combo now selects the new number.
            QVERIFY(!f.panel.GetPatrolRouteDlg());
            QCOMPARE(PresetsOf(Stored(number.toInt())), presets);
            QCOMPARE(f.panel.findChildren<QComboBox*>(QStringLiteral("PatrolComboBoxInPtz")).value(1)->currentData().toInt(),
                number.toInt());
        } else {
            // On failure the last popup carries the message, the same dialog stays open, and only
            // the seeded route is on the camera.
            QCOMPARE(popups.Last(), message);
            QCOMPARE(f.panel.GetPatrolRouteDlg(), dlg);
            QCOMPARE(Routes().size(), size_t(1));
        }
    }

    void rowsMoveAndCheck()
    {
        PopupLog popups;
        Fixture f;
        QVERIFY(f.Open());
        LivePatrolRoute* dlg = f.Add();
        for (int p : { 1, 2, 3, 4 })
            AddRow(dlg, p);
        // No row is checked yet, so Up refuses and shows a popup.
        dlg->on_btnUp_clicked();
        QCOMPARE(popups.Last(), QStringLiteral("Please select one item."));
        // Rows hold presets 1,2,3,4; checking row 2 and pressing Up gives 1,3,2,4, and the check
        // moves with the row.
        RowCheck(dlg, 2)->setChecked(true);
        dlg->on_btnUp_clicked();
        QCOMPARE(RowPreset(dlg, 1), 3);
        QVERIFY(RowCheck(dlg, 1)->isChecked());
        // Top gives 3,1,2,4; Bottom then gives 1,2,4,3, which is why row 0 holds preset 1 and row
        // 3 holds preset 3.
        dlg->on_btnTop_clicked();
        QCOMPARE(RowPreset(dlg, 0), 3);
        dlg->on_btnBottom_clicked();
        QCOMPARE(RowPreset(dlg, 3), 3);
        QCOMPARE(RowPreset(dlg, 0), 1);
        dlg->on_btnDown_clicked(); // the last row stays
        QCOMPARE(RowPreset(dlg, 3), 3);
        // The header of the check column checks all, then none.
        dlg->OnWidgetHeaderClicked(0);
        QVERIFY(dlg->IsAllChecked());
        // Clicking the header of another column leaves the checks as they are.
        dlg->OnWidgetHeaderClicked(2);
        QVERIFY(dlg->IsAllChecked());
        dlg->OnWidgetHeaderClicked(0);
        QVERIFY(!RowCheck(dlg, 0)->isChecked());
        // With order 1,2,4,3, checking rows 1 and 3 deletes presets 2 and 3 and leaves 1,4; the
        // dialog's count and the table's count must both drop to 2.
        RowCheck(dlg, 1)->setChecked(true);
        RowCheck(dlg, 3)->setChecked(true);
        dlg->on_btnDelRoute_clicked();
        QCOMPARE(dlg->RowCount(), 2);
        QCOMPARE(Table(dlg)->rowCount(), 2);
        QCOMPARE(RowPreset(dlg, 0), 1);
        QCOMPARE(RowPreset(dlg, 1), 4);
        // Both checked rows were deleted and the rows left are unchecked, so a second delete has
        // nothing to act on and shows a popup.
        dlg->on_btnDelRoute_clicked();
        QCOMPARE(popups.Last(), QStringLiteral("Please select at least one item."));
        // From 2 rows, asking for kMaxRows more stops at the limit and shows the popup once it is
        // reached.
        for (int i = 0; i < LivePatrolRoute::kMaxRows; ++i)
            dlg->on_btnAddRoute_clicked();
        QCOMPARE(dlg->RowCount(), LivePatrolRoute::kMaxRows);
        QCOMPARE(popups.Last(), QStringLiteral("Up to 32 presets are allowed."));
    }

    void previewInAddModeRunsAndDeletesTheRoute()
    {
        Fixture f;
        QVERIFY(f.Open());
        LivePatrolRoute* dlg = f.Add();
        SetFields(dlg, QStringLiteral("6"), QStringLiteral("Preview"));
        for (int p : { 2, 4, 5 })
            AddRow(dlg, p);
        // Preview writes route 6 to the camera before OK is pressed, and while it runs OK is
        // disabled and the button turns into a stop button.
        QTest::mouseClick(Button(dlg, "btnCruisePreview"), Qt::LeftButton);
        QVERIFY(dlg->IsPreviewing());
        QCOMPARE(Button(dlg, "btnCruisePreview")->text(), QStringLiteral("Stop Preview"));
        QVERIFY(!Button(dlg, "btnCruiseOk")->isEnabled());
        QCOMPARE(PresetsOf(Stored(6)), (QList<int> { 2, 4, 5 }));
        // The camera visits the route's presets.
        QTRY_COMPARE(PtzOf(Dome()).preset, 4);
        QTRY_COMPARE(PtzOf(Dome()).preset, 5);
        // Stopping the preview in add mode deletes the route it wrote and leaves no patrol
        // running, so the camera holds no routes.
        QTest::mouseClick(Button(dlg, "btnCruisePreview"), Qt::LeftButton);
        QVERIFY(!dlg->IsPreviewing());
        QCOMPARE(Button(dlg, "btnCruisePreview")->text(), QStringLiteral("Preview"));
        QVERIFY(Routes().empty());
        CCruiseStatus status;
        QCOMPARE(Svc()->GetCruiseStatus(Dome(), status), 0);
        QCOMPARE(status.running, 0);
        // OK then writes it for good.
        QTest::mouseClick(Button(dlg, "btnCruiseOk"), Qt::LeftButton);
        QCOMPARE(PresetsOf(Stored(6)), (QList<int> { 2, 4, 5 }));
    }

    void previewEndedOnTheCameraDeletesThePreviewedRoute()
    {
        Fixture f;
        QVERIFY(f.Open());
        LivePatrolRoute* dlg = f.Add();
        SetFields(dlg, QStringLiteral("7"), QStringLiteral("Short"));
        AddRow(dlg, 1);
        AddRow(dlg, 2);
        QTest::mouseClick(Button(dlg, "btnCruisePreview"), Qt::LeftButton);
        QVERIFY(dlg->IsPreviewing());
        // The patrol is ended on the camera side; the dialog finds out later, so QTRY waits for it
        // to leave preview mode.
        QCOMPARE(simctl::StopCruiseElsewhere(Dome()), 0);
        QTRY_VERIFY(!dlg->IsPreviewing());
        QVERIFY(Button(dlg, "btnCruiseOk")->isEnabled());
        QVERIFY(Routes().empty());
    }

    void previewEndReportedWithAnotherNumber()
    {
        // The camera may report another number (0, the recorded patrol) once
        // the patrol ended: the route this dialog wrote is the one deleted.
        LivePatrolRoute dlg;
        // A dialog built on its own, with no panel, needs its channel set and InitRouteInfo called
        // before fields and rows are filled.
        dlg.SetChn(Dome());
        dlg.InitRouteInfo();
        SetFields(&dlg, QStringLiteral("7"), QStringLiteral("Short"));
        AddRow(&dlg, 1);
        AddRow(&dlg, 2);
        // With no panel behind this dialog, the deletion is seen only as an lDelCruiseId emission
        // carrying the route number.
        QSignalSpy deleted(&dlg, &LivePatrolRoute::lDelCruiseId);
        dlg.on_btnPreview_clicked();
        QVERIFY(dlg.IsPreviewing());
        dlg.OnStopPreview(0);
        QVERIFY(!dlg.IsPreviewing());
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.first().at(0).toInt(), 7);
    }

    void previewInEditModeRestoresTheRouteOnCancel()
    {
        CCruiseBean route = Route(2, "Gate [A]", { 1, 2 });
        QCOMPARE(Svc()->PtzAddCruise(Dome(), route), 0);
        Fixture f;
        QVERIFY(f.Open());
        // Route 2 is opened for editing, so its number is fixed and its two stored rows are
        // loaded.
        LivePatrolRoute* dlg = f.Edit(2);
        QVERIFY(dlg && dlg->IsEditMode());
        // The name with brackets arrives whole.
        QCOMPARE(dlg->findChild<CustomEdit*>(QStringLiteral("oName"))->text(), QStringLiteral("Gate [A]"));
        QVERIFY(!dlg->findChild<CustomEdit*>(QStringLiteral("oNumber"))->isEnabled());
        QCOMPARE(dlg->RowCount(), 2);
        AddRow(dlg, 6);
        QTest::mouseClick(Button(dlg, "btnCruisePreview"), Qt::LeftButton);
        QVERIFY(dlg->IsPreviewing());
        // In edit mode the preview overwrites the stored route, here with the added preset 6.
        QCOMPARE(PresetsOf(Stored(2)), (QList<int> { 1, 2, 6 }));
        // Cancel is locked while previewing; the title's close still runs it.
        QVERIFY(!Button(dlg, "btnCruiseCancel")->isEnabled());
        emit dlg->findChild<WidgetTitle*>()->closeWdtSig();
        QVERIFY(!f.panel.GetPatrolRouteDlg());
        // Closing from the title bar puts back the route as it was loaded, name included, and
        // closes the dialog.
        const CCruiseBean back = Stored(2);
        QCOMPARE(PresetsOf(back), (QList<int> { 1, 2 }));
        QCOMPARE(back.name, std::string("Gate [A]"));
    }

    void editWithoutTheRouteWritesNothingBack()
    {
        CCruiseBean route = Route(3, "Yard", { 1, 2 });
        QCOMPARE(Svc()->PtzAddCruise(Dome(), route), 0);
        Fixture f;
        QVERIFY(f.Open());
        // The next PtzGetCruise fails once as offline, so the edit dialog loads nothing and opens
        // with no rows.
        simctl::FailNext("PtzGetCruise", 1, SVC_ERR_DEVICE_OFFLINE);
        LivePatrolRoute* dlg = f.Edit(3);
        QCOMPARE(dlg->RowCount(), 0);
        AddRow(dlg, 4);
        AddRow(dlg, 5);
        QTest::mouseClick(Button(dlg, "btnCruisePreview"), Qt::LeftButton);
        QVERIFY(dlg->IsPreviewing());
        QTest::mouseClick(Button(dlg, "btnCruisePreview"), Qt::LeftButton);
        QVERIFY(!dlg->IsPreviewing());
        // Nothing was known of the route, so the previewed one stays rather than an empty one.
        QCOMPARE(PresetsOf(Stored(3)), (QList<int> { 4, 5 }));
    }

    void routeGoneClosesTheDialog()
    {
        CCruiseBean route = Route(3, "Yard", { 1, 2 });
        QCOMPARE(Svc()->PtzAddCruise(Dome(), route), 0);
        PopupLog popups;
        Fixture f;
        QVERIFY(f.Open());
        LivePatrolRoute* dlg = f.Edit(3);
        QVERIFY(dlg);
        // The route is deleted on the camera while its edit dialog is open, so OK finds it gone,
        // reports it and closes the dialog.
        QCOMPARE(Svc()->PtzDelCruise(Dome(), 3), 0);
        QTest::mouseClick(Button(dlg, "btnCruiseOk"), Qt::LeftButton);
        QCOMPARE(popups.Last(), QStringLiteral("The route does not exist."));
        QVERIFY(!f.panel.GetPatrolRouteDlg());
    }

    void previewRefusedWhileAPatrolRuns()
    {
        CCruiseBean route = Route(1, "Night", { 3, 4 });
        QCOMPARE(Svc()->PtzAddCruise(Dome(), route), 0);
        QCOMPARE(Svc()->PtzStartCruise(Dome(), 1), 0);
        PopupLog popups;
        Fixture f;
        QVERIFY(f.Open());
        QTest::mouseClick(f.panel.findChild<QPushButton*>(QStringLiteral("PatrolRecordStop")), Qt::LeftButton);
        // Route 1 is started again after the panel's stop click, so a patrol is running when the
        // preview is asked for.
        QCOMPARE(Svc()->PtzStartCruise(Dome(), 1), 0);
        LivePatrolRoute dlg;
        dlg.SetChn(Dome());
        dlg.InitRouteInfo();
        SetFields(&dlg, QStringLiteral("5"), QStringLiteral("Other"));
        AddRow(&dlg, 1);
        AddRow(&dlg, 2);
        dlg.on_btnPreview_clicked();
        // Unlike the other messages, the expected text goes through PopupLog::AsShown before the
        // comparison.
        QCOMPARE(popups.Last(),
            PopupLog::AsShown(QStringLiteral(
                "Cannot preview or save settings during a patrol or when a patrol route is being recorded.")));
        QVERIFY(!dlg.IsPreviewing());
        // The refused preview writes nothing, so only route 1 is stored.
        QCOMPARE(Routes().size(), size_t(1));
    }
};

ORVANE_TEST(TestPatrolRoute);
#include "tst_patrol_route.moc"
