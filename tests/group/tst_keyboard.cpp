// The network keyboard tab: the camera and wall relations, their pickers and
// edit dialogs.
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "common/txt_err_code.h"
#include "group/camera_info_model_ex.h"
#include "group_test_util.h"
#include "group/keyboard_cam_modify_dlg.h"
#include "group/keyboard_camera_cfg.h"
#include "group/keyboard_device_dlg.h"
#include "group/keyboard_rt_wall_cfg.h"
#include "group/keyboard_rt_wall_dlg.h"
#include "group/keyboard_rt_wall_mod_dlg.h"
#include "group/keyboard_widget.h"
#include "group/rt_wall_info_model_ex.h"
#include "kit/treemodel.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace grouptest;

namespace {

// The text the application shows for a service error code, used to match popups.
QString ErrText(int code)
{
    return TxtErrCode::GetInstance()->GetErrText(code);
}

// Collects the picker's items starting from a null parent. The picker test finds both group and
// camera names in the result.
QStringList NodeNames(TreeModel* model)
{
    QStringList names;
    QList<TreeItem*> items;
    model->GetChildItems(nullptr, items);
    for (const TreeItem* item : items)
        names << item->bean.name;
    return names;
}

// Numbers the given members through the service in list order, bypassing the UI. The copy hands
// the call a non-const list. For example, Number({dome, fisheye}) gives the dome number 1, which
// cameraEdits relies on when it checks 1.
void Number(const std::list<long long>& members)
{
    std::list<long long> ids = members;
    QCOMPARE(Svc()->NetKBSetCamera(ids), 0);
}

// Types the number, picks the stream index only when stream is not negative (the default -1 leaves
// the combo as it is), then presses the dialog's confirm button.
void Fill(QWidget* w, const QString& number, int stream = -1)
{
    w->findChild<QLineEdit*>(QStringLiteral("keyboardCode"))->setText(number);
    if (stream >= 0)
        w->findChild<QComboBox*>(QStringLiteral("cbxStreamType"))->setCurrentIndex(stream);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void init() { StartDemo(); }
    void cleanup() { Svc()->SessionLogout(); }

    // "Lobby Cam 01" is numbered first, so the picker must leave it out. The other exclusions
    // cover an offline camera, a camera on an offline device, cloud cameras and an unrelated name.
    void pickerOffersOnlyFreeOnlineLocalCameras()
    {
        Number({ MemberOf(Camera("NVR Lobby", 1)) });
        Keyboard_Device_Dlg dialog;
        const QStringList names = NodeNames(dialog.GetTreeModel());
        QVERIFY(names.contains(QStringLiteral("Default Group")));
        QVERIFY(names.contains(QStringLiteral("Lobby Cam 02")));
        QVERIFY(!names.contains(QStringLiteral("Lobby Cam 01"))); // numbered
        QVERIFY(!names.contains(QStringLiteral("Lobby Cam 14"))); // offline
        QVERIFY(!names.contains(QStringLiteral("Bullet Corridor"))); // device offline
        QVERIFY(!names.contains(QStringLiteral("Home 01"))); // cloud
        QVERIFY(!names.contains(QStringLiteral("Street")));
    }

    void pickerNumbersTheCheckedCameras()
    {
        PopupLog popups;
        Keyboard_Device_Dlg dialog;
        dialog.show();
        // Pressing confirm with nothing checked gives the select message and sends nothing.
        ORVANE_CHECKED(Click(&dialog, "btnPublic"));
        QCOMPARE(popups.Last(), QStringLiteral("Select a camera."));
        TreeModel* model = dialog.GetTreeModel();
        const QModelIndex entrances = model->FindIndexById(kEntrances, TREE_NODE_GROUP);
        QVERIFY(entrances.isValid());
        model->setData(model->index(0, 0, entrances), Qt::Checked, Qt::CheckStateRole);
        model->setData(model->index(1, 0, entrances), Qt::Checked, Qt::CheckStateRole);
        // The first save with two cameras checked is refused. The dialog stays visible and its
        // checks are cleared, which the next empty click shows. A single re-checked camera then
        // saves, leaving exactly one entry.
        simctl::FailNext("NetKBSetCamera", 1, SVC_ERR_SERVER_BUSY);
        ORVANE_CHECKED(Click(&dialog, "btnPublic"));
        QCOMPARE(popups.Last(), ErrText(SVC_ERR_SERVER_BUSY));
        QVERIFY(dialog.isVisible());
        ORVANE_CHECKED(Click(&dialog, "btnPublic"));
        QCOMPARE(popups.Last(), QStringLiteral("Select a camera.")); // the checks went
        model->setData(model->index(0, 0, entrances), Qt::Checked, Qt::CheckStateRole);
        ORVANE_CHECKED(Click(&dialog, "btnPublic"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        std::list<CNetKBCameraInfo> entries;
        QCOMPARE(Svc()->NetKBGetCamera(entries), 0);
        QCOMPARE(entries.size(), size_t(1));
    }

    void cameraTableAddsAndFollowsUpdates()
    {
        KeyboardCameraCfg page;
        // The model tester watches every reset and row change below for inconsistent model
        // signals.
        QAbstractItemModelTester tester(page.GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(page.Entries().size(), 0);
        ModalScript script;
        script.Then([](QWidget* w) {
            auto* dialog = qobject_cast<Keyboard_Device_Dlg*>(w);
            QVERIFY(dialog);
            TreeModel* model = dialog->GetTreeModel();
            const QModelIndex entrances = model->FindIndexById(kEntrances, TREE_NODE_GROUP);
            // Checking the group node checks all its cameras, which gives the five entries
            // expected below.
            model->setData(entrances, Qt::Checked, Qt::CheckStateRole);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        });
        ORVANE_CHECKED(Click(&page, "oAddCameraInfo"));
        QTRY_COMPARE(script.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QTRY_COMPARE(page.Entries().size(), 5);
        // Sorted by name at first.
        QCOMPARE(page.GetModel()->index(0, CameraInfoModelEx::ColName).data().toString(), QStringLiteral("Face Gate"));
        // A change made elsewhere reloads the table.
        QCOMPARE(Svc()->NetKBRemoveCamera(1), 0);
        // Removing number 1 in the service reloads the table through the update event, leaving 4.
        QTRY_COMPARE(page.Entries().size(), 4);
        // A wall update leaves it alone, however the service lists now.
        QCOMPARE(Svc()->NetKBRemoveCamera(2), 0);
        QTRY_COMPARE(page.Entries().size(), 3);
        // Reloads still queued from the removals must not meet the fault below.
        QVERIFY(simctl::WaitEventsDelivered());
        QTest::qWait(50);
        QCOMPARE(page.Entries().size(), 3);
        // From here every camera reload fails. A wall-only update must not reload the camera
        // table, so the size stays 3. A camera update does reload, the failure empties the table,
        // and the error is shown.
        simctl::FailAlways("NetKBGetCamera", SVC_ERR_SERVER_BUSY);
        simctl::RaiseKeyboardUpdate(NETKB_UPDATE_WALLS);
        QVERIFY(simctl::WaitEventsDelivered());
        QTest::qWait(50);
        QCOMPARE(page.Entries().size(), 3);
        PopupLog popups;
        simctl::RaiseKeyboardUpdate(NETKB_UPDATE_CAMERAS);
        QTRY_COMPARE(page.Entries().size(), 0);
        QCOMPARE(popups.Last(), ErrText(SVC_ERR_SERVER_BUSY));
        // This class's cleanup does not clear faults, so the permanent fault is removed here.
        simctl::ClearFaults();
    }

    // A camera renamed anywhere shows its new name, in the table's name order.
    void cameraTableFollowsRenames()
    {
        // With these two numbered, name order puts "Face Gate" before "Lobby Cam 01". Renaming the
        // latter to "Atrium Cam" moves it to row 0, showing that the table re-sorts after a
        // rename.
        Number({ MemberOf(Camera("NVR Lobby", 1)), MemberOf(Camera("Face Gate")) });
        KeyboardCameraCfg page;
        page.resize(800, 400);
        page.show();
        QCOMPARE(page.Entries().size(), 2);
        const auto nameAt = [&page](int row) {
            return page.GetModel()->index(row, CameraInfoModelEx::ColName).data().toString();
        };
        QCOMPARE(nameAt(0), QStringLiteral("Face Gate"));
        QCOMPARE(nameAt(1), QStringLiteral("Lobby Cam 01"));
        QCOMPARE(simctl::RenameChannel(Camera("NVR Lobby", 1), "Atrium Cam"), 0);
        QTRY_COMPARE(nameAt(0), QStringLiteral("Atrium Cam"));
        QCOMPARE(nameAt(1), QStringLiteral("Face Gate"));
    }

    void cameraEdits_data()
    {
        // Columns: the typed number, the stream index, the expected popup (empty means none), and
        // the number and stream the dome should then hold. Example: "2" is the fisheye's number,
        // so the edit is refused and the dome keeps 1.
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("stream");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("savedNumber");
        QTest::addColumn<int>("savedStream");
        QTest::newRow("own number, other stream") << "1" << 1 << "" << 1 << 1;
        QTest::newRow("free number") << "30" << 0 << "" << 30 << 0;
        QTest::newRow("taken number") << "2" << 0 << "The keyboard number already exists. Please try again." << 1 << 0;
        QTest::newRow("empty") << "" << 0 << "Please enter a keyboard number." << 1 << 0;
    }
    void cameraEdits()
    {
        QFETCH(QString, number);
        QFETCH(int, stream);
        QFETCH(QString, message);
        QFETCH(int, savedNumber);
        QFETCH(int, savedStream);
        const long long dome = MemberOf(Camera("PTZ Dome Entrance"));
        Number({ dome, MemberOf(Camera("Fisheye Hall")) });
        PopupLog popups;
        KeyboardCameraCfg page;
        page.show();
        page.GetModel()->CheckedNumbers() << 1;
        ModalScript script;
        // The dialog must show the dome's name and three stream types. On rows with a message the
        // refused dialog stays open, so the script closes it with reject.
        script.Then([number, stream, message](QWidget* w) {
            QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("editPublic"))->text(), QStringLiteral("PTZ Dome Entrance"));
            QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("cbxStreamType"))->count(), 3);
            Fill(w, number, stream);
            if (!message.isEmpty())
                qobject_cast<QDialog*>(w)->reject();
        });
        ORVANE_CHECKED(Click(&page, "oModifyCameraInfo"));
        QTRY_COMPARE(script.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        if (!message.isEmpty())
            QCOMPARE(popups.Texts().first(), message);
        std::list<CNetKBCameraInfo> entries;
        QCOMPARE(Svc()->NetKBGetCamera(entries), 0);
        // Looks up the dome's entry by camera id, since its number may have changed.
        const auto saved = std::find_if(entries.begin(), entries.end(), [dome](const CNetKBCameraInfo& e) { return e.cameraId == dome; });
        QVERIFY(saved != entries.end());
        QCOMPARE(saved->number, savedNumber);
        QCOMPARE(saved->streamType, savedStream);
        // The checks are cleared after the edit on every row, including the refused ones.
        QVERIFY(page.GetModel()->CheckedNumbers().isEmpty());
    }

    void aRefusedEditIsReportedAndTheTableReloads()
    {
        Number({ MemberOf(Camera("PTZ Dome Entrance")) });
        PopupLog popups;
        KeyboardCameraCfg page;
        page.show();
        page.GetModel()->CheckedNumbers() << 1;
        // The edit is refused by the service. The table then reloads and still shows number 1 from
        // the service, not the typed 9.
        simctl::FailNext("NetKBModifyCamera", 1, SVC_ERR_SERVER_BUSY);
        ModalScript script;
        script.Then([](QWidget* w) { Fill(w, QStringLiteral("9")); });
        ORVANE_CHECKED(Click(&page, "oModifyCameraInfo"));
        QTRY_COMPARE(script.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QTRY_COMPARE(popups.Last(), ErrText(SVC_ERR_SERVER_BUSY));
        QCOMPARE(page.Entries().first().number, 1); // what the service holds
    }

    void anEditWhoseEntryVanishedChangesNothing()
    {
        const long long dome = MemberOf(Camera("PTZ Dome Entrance"));
        const long long fisheye = MemberOf(Camera("Fisheye Hall"));
        Number({ dome });
        KeyboardCameraCfg page;
        page.show();
        page.GetModel()->CheckedNumbers() << 1;
        ModalScript script;
        // While the dialog is open, the dome's number 1 is freed and the fisheye gets number 1.
        // The edit to 7 and stream 1 must then not apply to the fisheye, which keeps 1 and stream
        // 0.
        script.Then([dome, fisheye](QWidget* w) {
            // Meanwhile the dome loses its number and the fisheye takes it.
            QCOMPARE(Svc()->NetKBRemoveCamera(1), 0);
            std::list<long long> other { fisheye };
            QCOMPARE(Svc()->NetKBSetCamera(other), 0);
            QTest::qWait(100); // the reload arrives
            Fill(w, QStringLiteral("7"), 1);
            Q_UNUSED(dome);
        });
        ORVANE_CHECKED(Click(&page, "oModifyCameraInfo"));
        QTRY_COMPARE(script.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        std::list<CNetKBCameraInfo> entries;
        QCOMPARE(Svc()->NetKBGetCamera(entries), 0);
        QCOMPARE(entries.size(), size_t(1));
        QCOMPARE(entries.front().cameraId, fisheye);
        QCOMPARE(entries.front().number, 1);
        QCOMPARE(entries.front().streamType, 0);
    }

    void deleteRemovesUntilARefusal()
    {
        Number({ MemberOf(Camera("PTZ Dome Entrance")), MemberOf(Camera("Fisheye Hall")),
            MemberOf(Camera("Face Gate")) });
        PopupLog popups;
        KeyboardCameraCfg page;
        page.show();
        // With no checked rows, delete only shows the select message.
        ORVANE_CHECKED(Click(&page, "oDelCameraInfo"));
        QCOMPARE(popups.Last(), QStringLiteral("Please select one or more items."));
        // Numbers 1 and 3 are checked. The No answer keeps both checks, and the Yes answer removes
        // both entries, leaving only number 2.
        page.GetModel()->CheckedNumbers() << 1 << 3;
        ModalScript no;
        no.Answer(false);
        ORVANE_CHECKED(Click(&page, "oDelCameraInfo"));
        QTRY_COMPARE(no.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(page.GetModel()->CheckedNumbers().size(), 2); // a No keeps the checks
        ModalScript yes;
        yes.Answer(true);
        ORVANE_CHECKED(Click(&page, "oDelCameraInfo"));
        QTRY_COMPARE(yes.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(page.Entries().size(), 1);
        QCOMPARE(page.Entries().first().number, 2);
        // A refusal stops the batch: the entry stays, the checks go, the reason shows.
        page.GetModel()->CheckedNumbers() << 2;
        // The refused removal keeps entry 2, clears the checks and shows the service's reason.
        simctl::FailNext("NetKBRemoveCamera", 1, SVC_ERR_SERVER_BUSY);
        ModalScript again;
        again.Answer(true);
        ORVANE_CHECKED(Click(&page, "oDelCameraInfo"));
        QTRY_COMPARE(again.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(popups.Last(), ErrText(SVC_ERR_SERVER_BUSY));
        QCOMPARE(page.Entries().size(), 1);
        QVERIFY(page.GetModel()->CheckedNumbers().isEmpty());
    }

    void wallPickerAndTable()
    {
        PopupLog popups;
        KeyboardRTWallCfg page;
        QAbstractItemModelTester tester(page.GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.show();
        // The decoder goes offline after the page is shown and before the picker opens, and the
        // picker then lists no walls under it.
        QCOMPARE(simctl::SetDeviceStatus(simctl::DeviceIdByName("Decoder Wall"), SVC_ERR_DEVICE_OFFLINE), 0);
        ModalScript script;
        script.Then([](QWidget* w) {
            auto* dialog = qobject_cast<Keyboard_RTWall_Dlg*>(w);
            QVERIFY(dialog);
            TreeModel* model = dialog->GetTreeModel();
            const QModelIndex offline = model->FindIndexById(simctl::DeviceIdByName("Decoder Wall"), TREE_NODE_DEVICE);
            QVERIFY(offline.isValid());
            QCOMPARE(model->rowCount(offline), 0); // no walls of an offline decoder
            const QModelIndex controller = model->FindIndexById(simctl::DeviceIdByName("Wall Controller"), TREE_NODE_DEVICE);
            QCOMPARE(model->rowCount(controller), 4);
            // The second wall is checked before the first, so number 1 goes to the second wall, as
            // the comparison with the service list below shows.
            model->setData(model->index(1, 0, controller), Qt::Checked, Qt::CheckStateRole);
            model->setData(model->index(0, 0, controller), Qt::Checked, Qt::CheckStateRole);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        });
        ORVANE_CHECKED(Click(&page, "btn_AddRTWallInfo"));
        QTRY_COMPARE(script.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QTRY_COMPARE(page.Entries().size(), 2);
        // Numbers follow the order of the checks.
        const std::list<long long> walls = WallsOf("Wall Controller");
        std::list<CNetKBRTWallInfo> entries;
        QCOMPARE(Svc()->NetKBGetRTWall(entries), 0);
        QCOMPARE(entries.front().wallId, *std::next(walls.begin()));
        // The wall column joins the device name and the wall name with a hyphen.
        QCOMPARE(page.GetModel()->index(0, RTWallInfoModelEx::ColWall).data().toString(),
            QStringLiteral("Wall Controller-Video Wall 1"));
    }

    void wallEditAcceptsItsOwnNumber_data()
    {
        // All four controller walls are numbered in order before each row. "2" belongs to the
        // second wall, so it is refused, and the empty row's message reads "input" where the
        // camera page says "enter".
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("saved");
        QTest::newRow("own number") << "1" << "" << 1;
        QTest::newRow("free number") << "200" << "" << 200;
        QTest::newRow("taken") << "2" << "The keyboard number already exists. Please try again." << 1;
        QTest::newRow("empty") << "" << "Please input a keyboard number." << 1;
    }
    void wallEditAcceptsItsOwnNumber()
    {
        QFETCH(QString, number);
        QFETCH(QString, message);
        QFETCH(int, saved);
        std::list<long long> ids = WallsOf("Wall Controller");
        QCOMPARE(Svc()->NetKBSetRTWall(ids), 0);
        PopupLog popups;
        KeyboardRTWallCfg page;
        page.show();
        page.GetModel()->CheckedNumbers() << 1;
        ModalScript script;
        script.Then([number, message](QWidget* w) {
            QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("editPublic"))->text(),
                QStringLiteral("Wall Controller-Video Wall 1"));
            Fill(w, number);
            if (!message.isEmpty())
                qobject_cast<QDialog*>(w)->reject();
        });
        ORVANE_CHECKED(Click(&page, "btn_ModifyRTWallInfo"));
        QTRY_COMPARE(script.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        if (!message.isEmpty())
            QCOMPARE(popups.Texts().first(), message);
        std::list<CNetKBRTWallInfo> entries;
        QCOMPARE(Svc()->NetKBGetRTWall(entries), 0);
        const auto first = std::find_if(entries.begin(), entries.end(),
            [&ids](const CNetKBRTWallInfo& e) { return e.wallId == ids.front(); });
        QCOMPARE(first->number, saved);
    }

    void aWallEditWhoseEntryVanishedChangesNothing()
    {
        const std::list<long long> walls = WallsOf("Wall Controller");
        std::list<long long> first { walls.front() };
        QCOMPARE(Svc()->NetKBSetRTWall(first), 0);
        PopupLog popups;
        KeyboardRTWallCfg page;
        page.show();
        page.GetModel()->CheckedNumbers() << 1;
        const long long other = *std::next(walls.begin());
        ModalScript script;
        // While the dialog is open, number 1 moves from the first wall to the second. The edit
        // must leave the service as it is, and no popup appears because no request was sent.
        script.Then([other](QWidget* w) {
            // Meanwhile the wall loses its number and another wall takes it.
            QCOMPARE(Svc()->NetKBRemoveRTWall(1), 0);
            std::list<long long> next { other };
            QCOMPARE(Svc()->NetKBSetRTWall(next), 0);
            QTest::qWait(100); // the reload arrives
            Fill(w, QStringLiteral("7"));
        });
        ORVANE_CHECKED(Click(&page, "btn_ModifyRTWallInfo"));
        QTRY_COMPARE(script.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        std::list<CNetKBRTWallInfo> entries;
        QCOMPARE(Svc()->NetKBGetRTWall(entries), 0);
        QCOMPARE(entries.size(), size_t(1));
        QCOMPARE(entries.front().wallId, other);
        QCOMPARE(entries.front().number, 1);
        QCOMPARE(popups.Count(), 0); // nothing was sent, so nothing was refused
    }

    // Both pages of the keyboard tab require exactly one checked row before they open the edit
    // dialog. With none checked, each shows the select-an-item message.
    void editNeedsOneCheckedRow()
    {
        PopupLog popups;
        KeyboardWidget tab;
        tab.show();
        ORVANE_CHECKED(Click(tab.GetCameraPage(), "oModifyCameraInfo"));
        QCOMPARE(popups.Last(), QStringLiteral("Please select an item."));
        ORVANE_CHECKED(Click(tab.GetWallPage(), "btn_ModifyRTWallInfo"));
        QCOMPARE(popups.Last(), QStringLiteral("Please select an item."));
    }
};

ORVANE_TEST(TestKeyboard);
#include "tst_keyboard.moc"
