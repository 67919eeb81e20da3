// The recording schedule page on its own: loading cameras of every kind,
// Enable, Save, the question before another camera, Copy To, and every
// service failure the page meets.
#include <QtTest>

#include "common/txt_err_code.h"
#include "kit/custom_check.h"
#include "kit/treemodel.h"
#include "recplan/plan_periods.h"
#include "recplan/rec_plan_chn_panel.h"
#include "recplan/rec_plan_copy_panel.h"
#include "recplan/rec_plan_copy_to.h"
#include "recplan/rec_plan_form.h"
#include "recplan/rec_plan_table_view_ex.h"
#include "recplan/recplan_edit.h"
#include "recplan_test_util.h"
#include "test_checks.h"
#include "test_registry.h"

using recplan_test::Camera;
using recplan_test::Modals;
using recplan_test::Notes;
using recplan_test::RowText;
using recplan_test::Svc;

namespace {

// Returns the first push button whose text matches, in findChildren order, or nullptr. StateOf and
// the other callers dereference the result at once, so the text must exist on the page.
QPushButton* Button(QWidget* page, const QString& text)
{
    for (QPushButton* b : page->findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Captures what a user could do on the page. It records whether Enable is ticked and clickable,
// whether Save (btnFirst) and Copy To (btnFour) are enabled, whether the storage button would
// show, and whether the schedule grid accepts edits.
struct PageState {
    bool checked;
    bool enableOn;
    bool saveOn;
    bool copyOn;
    bool storage;
    bool editable;
};

// Uses isVisibleTo(&page) rather than isVisible. The page is never shown in these tests, so
// isVisible would report false for every widget whatever the page decided.
PageState StateOf(RecPlanForm& page)
{
    auto* enable = page.findChild<CustomCheck*>(QStringLiteral("openCheckBox"));
    return PageState { enable->isChecked(), enable->isEnabled(), page.findChild<QPushButton*>(QStringLiteral("btnFirst"))->isEnabled(),
        page.findChild<QPushButton*>(QStringLiteral("btnFour"))->isEnabled(),
        Button(&page, QStringLiteral("Storage Capacity"))->isVisibleTo(&page), page.Editor()->Grid()->isEnabled() };
}

// Paints one more quarter on Monday through the editor's grid.
void EditMonday(RecPlanForm& page, int quarter)
{
    // Grid row 0 is Monday, which RowSections maps to oDays[1]; that is why callers read Monday
    // from oDays[1]. A refused AddQuarter fails the check inside this helper.
    page.Editor()->Grid()->SelectRow(0);
    QVERIFY(page.Editor()->Grid()->AddQuarter(quarter));
}

// Ticks or unticks Enable as a click does.
void ClickEnable(RecPlanForm& page, bool on)
{
    auto* enable = page.findChild<CustomCheck*>(QStringLiteral("openCheckBox"));
    // setChecked only changes the state and does not emit clicked on a Qt button. The signal is
    // therefore sent by hand so the page runs what a user click would run.
    enable->setChecked(on);
    emit enable->clicked();
}

// Reads the plan the service holds for a camera. The return code is ignored, so a failed read
// yields a default-constructed bean.
CLocalRecordPlanBean Stored(long long cam)
{
    CLocalRecordPlanBean plan;
    Svc()->CameraGetLocalRecordPlan(cam, plan);
    return plan;
}

} // namespace

class TestRecPlanForm : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function. It resets the site and logs in through FreshSite, sets the
    // copy pace to 0, and drops the message box instance so none carries over between tests.
    void init()
    {
        recplan_test::FreshSite();
        simctl::SetRecordPlanCopyPace(0);
        MyMessagBox::DelInstance();
    }

    // A page with no camera has everything off and CurrentChannel -1. It still has eight grid
    // rows: seven days plus the holiday row.
    void startsWithoutCamera()
    {
        RecPlanForm page;
        const PageState s = StateOf(page);
        QVERIFY(!s.checked && !s.enableOn && !s.saveOn && !s.copyOn && !s.storage && !s.editable);
        QCOMPARE(page.Editor()->Rows().size(), 8);
        QCOMPARE(page.CurrentChannel(), -1LL);
    }

    // Covers one camera of each kind: schedule on, schedule off, unsupported and offline. Copy To
    // is expected to follow Save in every case, so the copyOn check reuses the saveOn column.
    void loadsEveryKindOfCamera_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("enableOn");
        QTest::addColumn<bool>("saveOn");
        QTest::addColumn<bool>("storage");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("monday");
        QTest::newRow("schedule on, recorder storage") << "NVR Lobby" << 1 << true << true << true << true << true
                                                       << "08:00-18:00";
        QTest::newRow("schedule off") << "NVR Parking" << 1 << false << true << true << false << false << "00:00-24:00";
        QTest::newRow("not supported: shown read-only") << "Encoder Analog" << 1 << false << false << false << false
                                                        << false << "00:00-24:00";
        QTest::newRow("offline device: nothing") << "Bullet Corridor" << 1 << false << false << false << false
                                                 << false << "";
    }
    void loadsEveryKindOfCamera()
    {
        QFETCH(QString, device);
        QFETCH(int, number);
        QFETCH(bool, checked);
        QFETCH(bool, enableOn);
        QFETCH(bool, saveOn);
        QFETCH(bool, storage);
        QFETCH(bool, editable);
        QFETCH(QString, monday);
        // Notes is created before the page so that any notification the load raises is recorded.
        // Count also includes queued ones, so after the short wait zero means the load raised none
        // at all.
        Notes notes;
        RecPlanForm page;
        page.SelectChannel(Camera(device.toStdString(), number));
        const PageState s = StateOf(page);
        QCOMPARE(s.checked, checked);
        QCOMPARE(s.enableOn, enableOn);
        QCOMPARE(s.saveOn, saveOn);
        QCOMPARE(s.copyOn, saveOn);
        QCOMPARE(s.storage, storage);
        QCOMPARE(s.editable, editable);
        // oDays[1] is Monday. For the offline device nothing is loaded, so the row text is empty.
        QCOMPARE(RowText(page.Editor()->WorkingCopy().oPlan.oDays[1].oSections), monday);
        QTest::qWait(20);
        QCOMPARE(notes.Count(), 0);
    }

    // The Holiday button depends on the camera selected, and it is visible only for the camera on
    // the recorder. That camera also adds one grid row per holiday, so nine rows means eight plus
    // one holiday.
    void holidaysFollowTheCamera()
    {
        RecPlanForm page;
        page.SelectChannel(Camera("Plate Gate", 1));
        QVERIFY(!Button(&page, QStringLiteral("Holiday"))->isVisibleTo(&page));
        page.SelectChannel(Camera("NVR Lobby", 1));
        QVERIFY(Button(&page, QStringLiteral("Holiday"))->isVisibleTo(&page));
        QCOMPARE(page.Editor()->Rows().size(), 9);
        QCOMPARE(page.Editor()->Rows().last().strName, QStringLiteral("2027-01-01"));
    }

    // Leaving a read-only camera must not ask about saving. Any window the script was not told to
    // expect shows up in modals.unexpected.
    void unsupportedCameraIsNeverAskedAbout()
    {
        RecPlanForm page;
        page.SelectChannel(Camera("Encoder Analog", 1));
        Modals modals;
        page.SelectChannel(Camera("NVR Lobby", 2));
        QTest::qWait(30);
        QVERIFY(modals.unexpected.isEmpty());
    }

    // Ticking Enable on a camera whose schedule is off loads the service's default plan. The
    // checks expect Enable 1, storage source type 0, and the whole day on the holiday row
    // oDays[0].
    void enableLoadsTheDefault()
    {
        const long long cam = Camera("NVR Parking", 1);
        RecPlanForm page;
        page.SelectChannel(cam);
        ClickEnable(page, true);
        const PageState s = StateOf(page);
        QVERIFY(s.checked && s.saveOn && s.editable && s.storage);
        QCOMPARE(page.WorkingPlan().nEnable, 1);
        QCOMPARE(page.WorkingPlan().oStoreSrc.nSrcType, 0);
        QCOMPARE(RowText(page.Editor()->WorkingCopy().oPlan.oDays[0].oSections), QStringLiteral("00:00-24:00"));
    }

    // Unticking and saving stores nEnable 0 and an empty plan. Because the plan was saved,
    // switching cameras afterwards must open no question.
    void offAndSavedStoresAnEmptyPlan()
    {
        Notes notes;
        const long long cam = Camera("NVR Lobby", 1);
        RecPlanForm page;
        page.SelectChannel(cam);
        ClickEnable(page, false);
        const PageState s = StateOf(page);
        QVERIFY(!s.checked && s.enableOn && s.saveOn && s.copyOn && !s.editable);
        QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("btnFirst")), Qt::LeftButton);
        QTRY_VERIFY(notes.Has(QStringLiteral("Configuration succeeded")));
        const CLocalRecordPlanBean stored = Stored(cam);
        QCOMPARE(stored.nEnable, 0);
        // Plans are compared through operator!=, so equality is written as its negation.
        QVERIFY(!(stored.oPlan != CPlanBean()));
        // Saved: leaving asks nothing.
        Modals modals;
        page.SelectChannel(Camera("NVR Lobby", 2));
        QTest::qWait(30);
        QVERIFY(modals.unexpected.isEmpty());
    }

    // "yes" is the answer to the save question, and "storeFails" makes the store behind a Yes fail
    // with the offline code. "stored" and "moved" are the expected outcome for the service and for
    // the page.
    void changedThenAnotherCamera_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("storeFails");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("moved");
        QTest::newRow("Yes stores") << true << false << true << true;
        QTest::newRow("No drops") << false << false << false << true;
        QTest::newRow("a failed store keeps the camera and its edits") << true << true << false << false;
    }
    void changedThenAnotherCamera()
    {
        QFETCH(bool, yes);
        QFETCH(bool, storeFails);
        QFETCH(bool, stored);
        QFETCH(bool, moved);
        Notes notes;
        const long long cam = Camera("NVR Lobby", 1);
        const long long other = Camera("NVR Lobby", 2);
        RecPlanForm page;
        page.SelectChannel(cam);
        ORVANE_CHECKED(EditMonday(page, 80));
        const QString edited = RowText(page.Editor()->WorkingCopy().oPlan.oDays[1].oSections);
        // The fault is set before the switch because the store runs inside SelectChannel, after
        // Yes.
        if (storeFails)
            simctl::FailNext("CameraSetLocalRecordPlan", 1, SVC_ERR_DEVICE_OFFLINE);
        Modals modals;
        // The answer is queued before SelectChannel, since the question is asked during that call.
        modals.Answer(yes);
        page.SelectChannel(other);
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QCOMPARE(modals.messages,
            QStringList { QStringLiteral("The recording schedule has been changed. Save the settings?") });
        // The service holds the edited Monday only when Yes led to a successful store. Otherwise
        // it still holds the site's 08:00-18:00.
        QCOMPARE(RowText(Stored(cam).oPlan.oDays[1].oSections), stored ? edited : QStringLiteral("08:00-18:00"));
        QCOMPARE(page.CurrentChannel(), moved ? other : cam);
        // A failed store keeps the camera, the edited Monday and an enabled Save, and shows the
        // offline error text, so the user can try again.
        if (storeFails) {
            QTRY_VERIFY(notes.Has(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DEVICE_OFFLINE)));
            QCOMPARE(RowText(page.Editor()->WorkingCopy().oPlan.oDays[1].oSections), edited);
            QVERIFY(StateOf(page).saveOn);
        }
    }

    // Choosing the camera already shown, after an edit, still asks the question. Answering No
    // reloads the camera from the service and discards the edit.
    void theSameCameraReloads()
    {
        const long long cam = Camera("NVR Lobby", 1);
        RecPlanForm page;
        page.SelectChannel(cam);
        ORVANE_CHECKED(EditMonday(page, 80));
        Modals modals;
        modals.Answer(false);
        page.SelectChannel(cam);
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QCOMPARE(RowText(page.Editor()->WorkingCopy().oPlan.oDays[1].oSections), QStringLiteral("08:00-18:00"));
    }

    // On a camera whose schedule was off, ticking Enable alone counts as a change, so switching
    // cameras asks even without grid edits.
    void enableOnAnOffCameraAlwaysAsks()
    {
        RecPlanForm page;
        page.SelectChannel(Camera("NVR Parking", 1));
        ClickEnable(page, true);
        Modals modals;
        modals.Answer(false);
        page.SelectChannel(Camera("NVR Parking", 2));
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
    }

    // Each service failure the page meets: its text, and the state kept.
    void failures_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("reading the device") << "DevGetElement";
        QTest::newRow("reading the schedule") << "CameraGetLocalRecordPlan";
        QTest::newRow("reading the default") << "CameraGetDefaultLocalRecordPlan";
        QTest::newRow("storing") << "CameraSetLocalRecordPlan";
        QTest::newRow("copying") << "CopyRecplan";
    }
    // Makes each service call fail once with the busy code. Failed reads of the device or the
    // schedule leave the page inert. For the default, store and copy calls the camera is loaded
    // first, so the page's plan and the stored plan can be compared before and after the failure.
    void failures()
    {
        QFETCH(QString, op);
        Notes notes;
        const long long cam = Camera("NVR Parking", 1);
        RecPlanForm page;
        const int code = SVC_ERR_SERVER_BUSY;
        if (op == QLatin1String("DevGetElement") || op == QLatin1String("CameraGetLocalRecordPlan")) {
            simctl::FailNext(op.toStdString(), 1, code);
            page.SelectChannel(cam);
            const PageState s = StateOf(page);
            QVERIFY(!s.saveOn && !s.enableOn && !s.editable);
        } else {
            page.SelectChannel(cam);
            // Storing and copying need an enabled plan, so Enable is ticked before the fault. For
            // the default read, the Enable click itself is the step that fails.
            if (op != QLatin1String("CameraGetDefaultLocalRecordPlan"))
                ClickEnable(page, true);
            const CPlanBean before = page.Editor()->WorkingCopy().oPlan;
            const CLocalRecordPlanBean storedBefore = Stored(cam);
            simctl::FailNext(op.toStdString(), 1, code);
            if (op == QLatin1String("CameraGetDefaultLocalRecordPlan")) {
                ClickEnable(page, true);
                // The tick stays even though the default could not be read.
                QVERIFY(StateOf(page).checked);
            } else if (op == QLatin1String("CameraSetLocalRecordPlan")) {
                QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("btnFirst")), Qt::LeftButton);
                // The page's saved plan still has Enable off, as the camera's schedule was before
                // the failed store.
                QVERIFY(page.SavedPlan().nEnable == 0);
            } else {
                Modals modals;
                modals.Then([](QWidget* w) {
                    auto* dialog = qobject_cast<RecPlanCopyTo*>(w);
                    QVERIFY(dialog);
                    // One target is checked and the dialog is confirmed with btnPublic, so the
                    // copy call is actually made and fails.
                    dialog->Panel()->GetTreeModel()->SetCheckedIds({ Camera("NVR Lobby", 4) }, TREE_NODE_VIDEO);
                    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
                });
                QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("btnFour")), Qt::LeftButton);
                ORVANE_RETURN_IF_FAILED();
                QVERIFY(modals.Done());
            }
            // Whatever failed, the working copy and the stored plan must be what they were before
            // the failed call.
            QVERIFY(!(page.Editor()->WorkingCopy().oPlan != before));
            const CLocalRecordPlanBean storedAfter = Stored(cam);
            QCOMPARE(storedAfter.nEnable, storedBefore.nEnable);
            QVERIFY(!(storedAfter.oPlan != storedBefore.oPlan));
        }
        // Every case must show the error text for the busy code.
        QTRY_VERIFY(notes.Has(TxtErrCode::GetInstance()->GetErrText(code)));
    }

    // Copy To sends the edited working copy to the checked cameras. Compared as sets, the ids the
    // service received must match the ones checked, in any order. The camera shown is not stored
    // along the way.
    void copyToSendsTheCheckedCameras()
    {
        const long long cam = Camera("NVR Lobby", 1);
        RecPlanForm page;
        page.SelectChannel(cam);
        ORVANE_CHECKED(EditMonday(page, 90));
        const QList<qint64> targets { Camera("NVR Lobby", 4), Camera("Fisheye Hall", 1) };
        Modals modals;
        modals.Then([targets](QWidget* w) {
            auto* dialog = qobject_cast<RecPlanCopyTo*>(w);
            QVERIFY(dialog);
            // The dialog is told which device the plan comes from, here the recorder of the camera
            // shown.
            QCOMPARE(dialog->Panel()->GetSourceDevice(), recplan_test::DeviceNamed("NVR Lobby"));
            dialog->Panel()->GetTreeModel()->SetCheckedIds(targets, TREE_NODE_VIDEO);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        });
        QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("btnFour")), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        const std::vector<long long> sent = simctl::LastRecordPlanCopy();
        QCOMPARE(QSet<qint64>(sent.begin(), sent.end()), QSet<qint64>(targets.begin(), targets.end()));
        const QString monday = RowText(page.Editor()->WorkingCopy().oPlan.oDays[1].oSections);
        // QTRY_COMPARE waits until the copy has reached the service before the targets' Monday
        // rows are compared with the page's.
        QTRY_COMPARE(RowText(Stored(targets[1]).oPlan.oDays[1].oSections), monday);
        QCOMPARE(RowText(Stored(targets[0]).oPlan.oDays[1].oSections), monday);
        // Nothing was stored for the camera shown.
        QCOMPARE(RowText(Stored(cam).oPlan.oDays[1].oSections), QStringLiteral("08:00-18:00"));
    }

    // Rejecting the Copy To dialog must leave no copy recorded.
    void cancelledCopySendsNothing()
    {
        RecPlanForm page;
        page.SelectChannel(Camera("NVR Lobby", 1));
        Modals modals;
        modals.Then([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("btnFour")), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QVERIFY(simctl::LastRecordPlanCopy().empty());
    }

    // After a login: no camera, edits of the earlier login dropped without a question.
    void initPageStartsAfresh()
    {
        RecPlanForm page;
        page.SelectChannel(Camera("NVR Lobby", 1));
        ORVANE_CHECKED(EditMonday(page, 80));
        Modals modals;
        // InitPage drops the earlier edits without a question, so the service still holds
        // 08:00-18:00 for that camera.
        page.InitPage();
        QTest::qWait(30);
        QVERIFY(modals.unexpected.isEmpty());
        QCOMPARE(page.CurrentChannel(), -1LL);
        QVERIFY(!StateOf(page).saveOn);
        QCOMPARE(RowText(Stored(Camera("NVR Lobby", 1)).oPlan.oDays[1].oSections), QStringLiteral("08:00-18:00"));
    }

    void failedTreeListShowsItsText()
    {
        Notes notes;
        RecPlanForm page;
        // Channel listing fails for every call while the tree reloads. Faults are cleared right
        // after, so later calls and the checks work again.
        simctl::FailAlways("DevGetChannelList", SVC_ERR_NO_PERMISSION);
        page.ChannelPanel()->ReloadTree();
        simctl::ClearFaults();
        QTRY_VERIFY(notes.Has(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NO_PERMISSION)));
        // The groups still list their cameras.
        QVERIFY(page.ChannelPanel()->GetTreeModel()->FindIndexById(Camera("NVR Lobby", 1), TREE_NODE_VIDEO).isValid());
    }

    // No alarm input or audio node may appear in the tree, and QVERIFY2 names any that does. The
    // recorder's first camera must be listed.
    void treeListsScheduleCamerasOnly()
    {
        RecPlanForm page;
        QList<TreeItem*> all;
        page.ChannelPanel()->GetTreeModel()->GetChildItems(nullptr, all);
        bool lobbyCam = false;
        for (const TreeItem* item : all) {
            QVERIFY2(item->bean.nodeType != TREE_NODE_ALARM_IN && item->bean.nodeType != TREE_NODE_AUDIO,
                qPrintable(item->bean.name));
            lobbyCam = lobbyCam || item->bean.Id64() == Camera("NVR Lobby", 1);
        }
        QVERIFY(lobbyCam);
        // A click on a node that is no camera empties the page.
        page.SelectChannel(Camera("NVR Lobby", 1));
        // Making the device node current and calling OnSelChanged stands for a tree click on a
        // node that is not a camera. The page must then drop its camera and return to -1.
        page.ChannelPanel()->GetTreeModel()->SetCurrentById(QVariant::fromValue<qlonglong>(recplan_test::DeviceNamed("NVR Lobby")),
            TREE_NODE_DEVICE);
        page.OnSelChanged();
        QCOMPARE(page.CurrentChannel(), -1LL);
    }
};

ORVANE_TEST(TestRecPlanForm);
#include "tst_rec_plan_form.moc"
