// The camera group pieces: the group name dialog, the group tab, the import
// dialog and the group contents page.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "group/dev_manage_group.h"
#include "group/dev_manage_widget_group.h"
#include "group/group_dev_model_ex.h"
#include "group/group_import.h"
#include "group/group_info.h"
#include "group/group_show_dev.h"
#include "common/txt_err_code.h"
#include "group_test_util.h"
#include "kit/table_view_ex.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace grouptest;

namespace {

// Collects the names of the page's rows, in order.
QStringList Names(const GroupShowDev& page)
{
    QStringList names;
    for (const CGroupCameraItem& row : page.Rows())
        names << row.name;
    return names;
}

// Searches column 0 under parent for a display text equal to name. Returns that row, or -1 when no
// row matches.
int RowOf(TreeModel* model, const QString& name, const QModelIndex& parent = QModelIndex())
{
    for (int r = 0; r < model->rowCount(parent); ++r) {
        if (model->index(r, 0, parent).data().toString() == name)
            return r;
    }
    return -1;
}

void NameAndOk(QWidget* w, const QString& name)
{
    // The cast fails unless the modal is a GroupInfo. The camera dialog of the contents page
    // passes this too.
    auto* info = qobject_cast<GroupInfo*>(w);
    QVERIFY(info);
    info->findChild<QLineEdit*>(QStringLiteral("oGroupInfoAddEdit"))->setText(name);
    QTest::mouseClick(info->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
}

// Presses a node button of a tree node (by the button's cell at the right of the row).
void PressNodeButton(TreeViewEx* tree, const QModelIndex& index, long button)
{
    // Counts emissions to confirm the emitted click reached the signal exactly once.
    QSignalSpy done(tree, &TreeViewEx::click_left_button);
    // The press reports the button under it; the tests send the click as the view would.
    tree->setCurrentIndex(index);
    QModelIndex copy = index;
    emit tree->click_left_button(button, copy);
    QCOMPARE(done.count(), 1);
}

} // namespace

class TestGroup : public QObject {
    Q_OBJECT

private slots:
    // Each test starts from the reset demo site, logged in as admin, and logs out afterwards.
    void init() { StartDemo(); }
    void cleanup() { Svc()->SessionLogout(); }

    void groupNameChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // 64 characters are refused and 63 pass. 63 Chinese characters also pass even though they
        // take 189 bytes in UTF-8, so the limit is not on UTF-8 bytes. A name of spaces alone
        // passes as well.
        QTest::newRow("empty") << "" << "The name cannot be empty.";
        QTest::newRow("64 characters") << QString(64, QLatin1Char('g')) << "The name too long.";
        QTest::newRow("63 characters") << QString(63, QLatin1Char('g')) << "";
        QTest::newRow("63 Chinese characters") << QString(63, QChar(0x4E2D)) << "";
        QTest::newRow("spaces") << "   " << "";
    }
    void groupNameChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        PopupLog popups;
        GroupInfo dialog;
        dialog.show();
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->text(), QStringLiteral("Add"));
        dialog.findChild<QLineEdit*>(QStringLiteral("oGroupInfoAddEdit"))->setText(name);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        QCOMPARE(popups.Last(), message);
        QCOMPARE(dialog.result() == QDialog::Accepted, message.isEmpty());
        // The name is returned as typed, whether it was refused or not, with no trimming.
        QCOMPARE(dialog.GetGroupName(), name);
    }

    void renameModeShowsTheName()
    {
        GroupInfo dialog;
        // Setting a name switches the dialog to rename mode, where the button reads OK instead of
        // Add.
        dialog.SetGroupName(QStringLiteral("Entrances"));
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->text(), QStringLiteral("OK"));
        QCOMPARE(dialog.GetGroupName(), QStringLiteral("Entrances"));
    }

    void groupTabPicksAndGatesButtons()
    {
        DevManageGroup groups;
        groups.show();
        QVERIFY(QTest::qWaitForWindowExposed(&groups));
        TreeModel* model = groups.GetTreeModel();
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Default Group"));
        // Clicking a group emits its id. Delete is enabled for Entrances, while the default group,
        // id 1, disables both Edit and Delete.
        QSignalSpy picked(&groups, &DevManageGroup::sendGroupId);
        const QModelIndex entrances = model->FindIndexById(kEntrances, TREE_NODE_GROUP);
        QTest::mouseClick(groups.GetTreeView()->viewport(), Qt::LeftButton, {},
            groups.GetTreeView()->visualRect(entrances).center());
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.first().first().toLongLong(), kEntrances);
        QVERIFY(groups.findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->isEnabled());
        QTest::mouseClick(groups.GetTreeView()->viewport(), Qt::LeftButton, {},
            groups.GetTreeView()->visualRect(model->index(0, 0)).center());
        QCOMPARE(picked.last().first().toLongLong(), 1LL);
        QVERIFY(!groups.findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->isEnabled());
        QVERIFY(!groups.findChild<QPushButton*>(QStringLiteral("ScenebtnEdit"))->isEnabled());
        // Group ids stay 64-bit in the nodes.
        QCOMPARE(static_cast<QMetaType::Type>(TreeModel::ItemFromIndex(entrances)->bean.id.type()), QMetaType::LongLong);
    }

    void addRenameDelete_data()
    {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("listed");
        QTest::newRow("add") << "add" << "Gates" << "" << "Gates";
        // Name checks ignore case, so "default GROUP" and "SPARE" clash with existing groups. A
        // failed flow leaves the row count unchanged.
        QTest::newRow("add default name") << "add" << "default GROUP" << "The name already exists." << "";
        QTest::newRow("add taken") << "add" << "SPARE" << "The name already exists." << "";
        QTest::newRow("rename") << "rename" << "Gates" << "" << "Gates";
        QTest::newRow("rename to default") << "rename" << "Default Group" << "The name already exists." << "";
    }
    void addRenameDelete()
    {
        QFETCH(QString, flow);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, listed);
        PopupLog popups;
        DevManageGroup groups;
        groups.show();
        const int before = groups.GetTreeModel()->rowCount();
        ModalScript script;
        // The script answers the name dialog that either path opens modally. ModifyGroup(kSpare)
        // renames Spare.
        script.Then([name](QWidget* w) { NameAndOk(w, name); });
        if (flow == QLatin1String("add"))
            ORVANE_CHECKED(Click(&groups, "ScenebtnAdd"));
        else
            groups.ModifyGroup(kSpare);
        ORVANE_RETURN_IF_FAILED();
        QTRY_COMPARE(script.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(popups.Last(), message);
        if (!listed.isEmpty())
            QTRY_VERIFY(RowOf(groups.GetTreeModel(), listed) >= 0);
        else
            QCOMPARE(groups.GetTreeModel()->rowCount(), before);
    }

    void deleteAsksAndReportsARefusal()
    {
        PopupLog popups;
        DevManageGroup groups;
        groups.show();
        // Three deletes in turn: one declined, one refused by the service, one accepted. Only the
        // last removes Spare.
        ModalScript no;
        no.Answer(false);
        groups.DeleteGroup(kSpare);
        QCOMPARE(no.Pending(), 0);
        QVERIFY(RowOf(groups.GetTreeModel(), QStringLiteral("Spare")) >= 0);
        // A refused delete is reported, and the group stays.
        simctl::FailNext("GroupDelElement", 1, SVC_ERR_SERVER_BUSY);
        ModalScript yes;
        yes.Answer(true);
        groups.DeleteGroup(kSpare);
        QCOMPARE(popups.Last(), TxtOf(SVC_ERR_SERVER_BUSY));
        QVERIFY(RowOf(groups.GetTreeModel(), QStringLiteral("Spare")) >= 0);
        ModalScript again;
        again.Answer(true);
        groups.DeleteGroup(kSpare);
        QCOMPARE(RowOf(groups.GetTreeModel(), QStringLiteral("Spare")), -1);
    }

    void toolBarNeedsACurrentGroup()
    {
        PopupLog popups;
        DevManageGroup groups;
        groups.show();
        // Clears the current index, so no group is picked when Delete is pressed.
        groups.GetTreeView()->setCurrentIndex(QModelIndex());
        ORVANE_CHECKED(Click(&groups, "ScenebtnDel"));
        QCOMPARE(popups.Last(), QStringLiteral("Please select one item."));
    }

    void groupsChangedElsewhereAppear()
    {
        DevManageGroup groups;
        const int before = groups.GetTreeModel()->rowCount();
        CGroupBean fresh;
        fresh.name = "Roof";
        // The group is added and removed through the service, not the tab. The add fills in
        // fresh.id, which the delete then uses, and the tab must follow both changes.
        QCOMPARE(Svc()->GroupAddElement(fresh), 0);
        QTRY_COMPARE(groups.GetTreeModel()->rowCount(), before + 1);
        QCOMPARE(Svc()->GroupDelElement(fresh.id), 0);
        QTRY_COMPARE(groups.GetTreeModel()->rowCount(), before);
    }

    void importDialogTrees()
    {
        GroupImport dialog;
        TreeModel* enc = dialog.GetEncoderModel();
        // The IPC folder comes first. Offline Bullet Corridor and the decoder are absent from the
        // encoder tree.
        QCOMPARE(enc->index(0, 0).data().toString(), QStringLiteral("IPC"));
        const QModelIndex folder = enc->index(0, 0);
        QVERIFY(RowOf(enc, QStringLiteral("PTZ Dome Entrance"), folder) >= 0);
        QCOMPARE(RowOf(enc, QStringLiteral("Bullet Corridor"), folder), -1); // offline
        QVERIFY(RowOf(enc, QStringLiteral("NVR Lobby")) >= 0);
        QCOMPARE(RowOf(enc, QStringLiteral("Decoder Wall")), -1); // not encoding
        TreeModel* groups = dialog.GetGroupModel();
        QCOMPARE(groups->index(0, 0).data().toString(), QStringLiteral("Default Group"));
        const QModelIndex entrances = groups->index(RowOf(groups, QStringLiteral("Entrances")), 0);
        // Entrances starts with five members in the demo.
        QCOMPARE(groups->rowCount(entrances), 5);
    }

    void importSelectedAndAll()
    {
        PopupLog popups;
        GroupImport dialog;
        dialog.show();
        TreeModel* enc = dialog.GetEncoderModel();
        const QModelIndex lobby = enc->index(RowOf(enc, QStringLiteral("NVR Lobby")), 0);
        // Rows 2 and 3 under NVR Lobby are its channels 3 and 4, which the group checks below look
        // up.
        const QModelIndex cam3 = enc->index(2, 0, lobby);
        const QModelIndex cam4 = enc->index(3, 0, lobby);
        // No group chosen: nothing imported, the checks go anyway.
        TreeModel* groups = dialog.GetGroupModel();
        dialog.findChild<TreeViewEx*>(QStringLiteral("oGroupTree"))->setCurrentIndex(QModelIndex());
        enc->setData(cam3, Qt::Checked, Qt::CheckStateRole);
        ORVANE_CHECKED(Click(&dialog, "btnStep1", QStringLiteral("Import Selected")));
        QCOMPARE(popups.Last(), QStringLiteral("Please select a group."));
        QCOMPARE(cam3.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // Into Spare, through one of its members' rows or the group row.
        dialog.SetCurrentGroup(kSpare);
        enc->setData(cam3, Qt::Checked, Qt::CheckStateRole);
        enc->setData(cam4, Qt::Checked, Qt::CheckStateRole);
        ORVANE_CHECKED(Click(&dialog, "btnStep1", QStringLiteral("Import Selected")));
        QCOMPARE(popups.Last(), QStringLiteral("Imported successfully."));
        QCOMPARE(GroupOfCamera(Camera("NVR Lobby", 3)), kSpare);
        QCOMPARE(GroupOfCamera(Camera("NVR Lobby", 4)), kSpare);
        const QModelIndex spare = groups->index(RowOf(groups, QStringLiteral("Spare")), 0);
        QCOMPARE(groups->rowCount(spare), 2);
        // A refused import says so and moves nothing.
        simctl::FailNext("GroupImportCamera", 1, SVC_ERR_SERVER_BUSY);
        enc->setData(enc->index(4, 0, lobby), Qt::Checked, Qt::CheckStateRole);
        ORVANE_CHECKED(Click(&dialog, "btnStep1", QStringLiteral("Import Selected")));
        QCOMPARE(popups.Last(), QStringLiteral("Import failed.(Server busy.)"));
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
        // The refused channel 5 stays in the default group, id 1.
        QCOMPARE(GroupOfCamera(Camera("NVR Lobby", 5)), 1LL);
        // Import All takes every camera of the left tree, checked or not, filtered out or not.
        enc->SetFilter(QStringLiteral("Dome"));
        ORVANE_CHECKED(Click(&dialog, "btnStep1", QStringLiteral("Import All")));
        QCOMPARE(popups.Last(), QStringLiteral("Imported successfully."));
        QCOMPARE(GroupOfCamera(Camera("NVR Lobby", 6)), kSpare);
        QCOMPARE(GroupOfCamera(Camera("Fisheye Hall")), kSpare);
    }

    void importDialogMemberButtons()
    {
        PopupLog popups;
        GroupImport dialog;
        dialog.show();
        TreeModel* groups = dialog.GetGroupModel();
        auto* tree = dialog.findChild<TreeViewEx*>(QStringLiteral("oGroupTree"));
        const QModelIndex entrances = groups->index(RowOf(groups, QStringLiteral("Entrances")), 0);
        const QModelIndex dome = groups->index(RowOf(groups, QStringLiteral("PTZ Dome Entrance"), entrances), 0, entrances);
        ModalScript script;
        script.Then([](QWidget* w) { NameAndOk(w, QStringLiteral("Gate Dome")); });
        ORVANE_CHECKED(PressNodeButton(tree, dome, GroupImport::kRenameButton));
        QTRY_COMPARE(script.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QTRY_VERIFY(RowOf(groups, QStringLiteral("Gate Dome"), groups->index(RowOf(groups, QStringLiteral("Entrances")), 0)) >= 0);
        // Removing a member of the default group is refused, with the reason.
        const QModelIndex defaults = groups->index(0, 0);
        ModalScript yes;
        yes.Answer(true);
        // Presses delete on the first member of the default group.
        ORVANE_CHECKED(PressNodeButton(tree, groups->index(0, 0, defaults), GroupImport::kDeleteButton));
        QTRY_COMPARE(yes.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(popups.Last(), TxtOf(SVC_ERR_NOT_SUPPORTED));
    }

    void contentsPageListsAndFollows()
    {
        GroupShowDev page;
        // The tester checks the model's consistency through every change in this test and reports
        // failures through QtTest.
        QAbstractItemModelTester tester(page.GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(Names(page).contains(QStringLiteral("Lobby Cam 05"))); // group 1 at first
        page.showCamera(kEntrances);
        QCOMPARE(page.Rows().size(), 5);
        QVERIFY(Names(page).contains(QStringLiteral("PTZ Dome Entrance")));
        std::list<long long> ids { simctl::DeviceIdByName("NVR Lobby") };
        // Deleting NVR Lobby drops its two Entrances members from the page, taking the count from
        // 5 to 3.
        QCOMPARE(Svc()->DevDelElements(ids), 0);
        QTRY_COMPARE(page.Rows().size(), 3);
        // A device's status reaches its rows.
        const long long dome = simctl::DeviceIdByName("PTZ Dome Entrance");
        // Marks the dome offline through the simulator; the page row must pick up that status
        // code.
        QCOMPARE(simctl::SetDeviceStatus(dome, SVC_ERR_DEVICE_OFFLINE), 0);
        const auto domeStatus = [&page] {
            for (const CGroupCameraItem& row : page.Rows()) {
                if (row.name == QLatin1String("PTZ Dome Entrance"))
                    return row.status;
            }
            return -1;
        };
        QTRY_COMPARE(domeStatus(), int(SVC_ERR_DEVICE_OFFLINE));
    }

    void contentsPageSkipsAnUnreadableCamera()
    {
        GroupShowDev page;
        // One failed read drops only that camera, so Entrances shows 4 of its 5 members.
        simctl::FailNext("DevGetElement", 1, SVC_ERR_SERVER_BUSY);
        page.showCamera(kEntrances);
        QCOMPARE(page.Rows().size(), 4);
    }

    void contentsPageRemovals()
    {
        PopupLog popups;
        GroupShowDev page;
        page.show();
        // Group 1 keeps its cameras: the refusal is shown, the checks stay.
        page.GetModel()->CheckedIds() << page.Rows().first().elementId;
        ModalScript yes;
        yes.Answer(true);
        ORVANE_CHECKED(Click(&page, "oGroupDelBtn"));
        QTRY_COMPARE(yes.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(popups.Last(), TxtOf(SVC_ERR_NOT_SUPPORTED));
        QCOMPARE(page.GetModel()->CheckedIds().size(), 1);
        page.showCamera(kEntrances);
        // Two of five are checked. After the confirmed removal, three rows remain and the checks
        // are cleared, so a third click only asks for a selection.
        page.GetModel()->CheckedIds() << page.Rows().at(0).elementId << page.Rows().at(1).elementId;
        ModalScript again;
        QString asked;
        again.Answer(true, &asked);
        ORVANE_CHECKED(Click(&page, "oGroupDelBtn"));
        QTRY_COMPARE(again.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(asked, QStringLiteral("Deleting a device may affect existing services. Continue?"));
        QCOMPARE(page.Rows().size(), 3);
        QVERIFY(page.GetModel()->CheckedIds().isEmpty());
        ORVANE_CHECKED(Click(&page, "oGroupDelBtn"));
        QCOMPARE(popups.Last(), QStringLiteral("Please select one or more devices."));
    }

    // The contents page shows a camera's new name whoever renamed it.
    void contentsFollowRenamesElsewhere()
    {
        GroupShowDev page;
        page.show();
        page.showCamera(kEntrances);
        const QStringList before = Names(page);
        QVERIFY2(before.contains(QStringLiteral("PTZ Dome Entrance")), qPrintable(before.join(QLatin1Char(','))));
        QCOMPARE(simctl::RenameChannel(Camera("PTZ Dome Entrance"), "Renamed Elsewhere"), 0);
        QTRY_VERIFY(Names(page).contains(QStringLiteral("Renamed Elsewhere")));
        // The rename updates the row in place, so the row count is unchanged.
        QCOMPARE(Names(page).size(), before.size());
    }

    void contentsPageEditAndConfiguration()
    {
        PopupLog popups;
        GroupShowDev page;
        page.show();
        page.showCamera(kEntrances);
        ORVANE_CHECKED(Click(&page, "oGroupModifyBtn"));
        QCOMPARE(popups.Last(), QStringLiteral("Please select a record."));
        const CGroupCameraItem first = page.Rows().first();
        page.GetModel()->CheckedIds() << first.elementId;
        ModalScript script;
        // The camera's edit dialog is a GroupInfo titled Camera Info, and NameAndOk renames the
        // camera through it.
        script.Then([](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Camera Info"));
            NameAndOk(w, QStringLiteral("Renamed Camera"));
        });
        ORVANE_CHECKED(Click(&page, "oGroupModifyBtn"));
        QTRY_COMPARE(script.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QTRY_VERIFY(Names(page).contains(QStringLiteral("Renamed Camera")));
        // Replaces the checks with the renamed first row before asking for its remote
        // configuration.
        page.GetModel()->CheckedIds() = { page.Rows().first().elementId };
        ORVANE_CHECKED(Click(&page, "oGroupConfigBtn"));
        QVERIFY(!simctl::RemoteConfigRequests().empty());
    }

    void checkAllFollowsTheFilter()
    {
        GroupShowDev page;
        page.show();
        page.showCamera(kEntrances);
        GroupDevModelEx* model = page.GetModel();
        // CheckAll clears when every row is checked: 5 rows, then none. With the filter it checks
        // the two visible Lobby rows, and a second call still leaves those two checked rather than
        // clearing them.
        model->CheckAll();
        QCOMPARE(model->CheckedIds().size(), 5);
        model->CheckAll();
        QVERIFY(model->CheckedIds().isEmpty());
        model->FilterRows(QStringLiteral("Lobby"));
        model->CheckAll();
        QCOMPARE(model->CheckedIds().size(), 2);
        model->CheckAll();
        QCOMPARE(model->CheckedIds().size(), 2);
    }

    void containerFormHoldsBoth()
    {
        devManage_widgetGroup form;
        QVERIFY(form.findChild<DevManageGroup*>(QStringLiteral("oGroupWidget")));
        QVERIFY(form.findChild<GroupShowDev*>(QStringLiteral("oGroupWidgetView")));
        // Not joined: a pick on the left leaves the right alone.
        emit form.GetGroupList()->sendGroupId(kEntrances);
        // The view stays on group 1.
        QCOMPARE(form.GetGroupView()->GetGroupId(), 1LL);
    }

    void rightsGateTheButtons()
    {
        // The operator session replaces the admin one, and UpdatePermission applies its rights
        // before the buttons are read.
        Svc()->SessionLogout();
        QCOMPARE(Svc()->SessionLogin("operator", "Operator#2026", 0), 0);
        DevManageGroup groups;
        GroupShowDev page;
        groups.UpdatePermission();
        page.UpdatePermission();
        for (const char* name : { "ScenebtnAdd", "ScenebtnEdit", "ScenebtnDel" }) {
            QPushButton* b = groups.findChild<QPushButton*>(QLatin1String(name));
            QVERIFY2(b && !b->isEnabled(), name);
            // The tab's buttons also give the reason through the No Rights tooltip; the page's
            // buttons are only checked as disabled.
            QCOMPARE(b->toolTip(), QStringLiteral("No Rights"));
        }
        for (const char* name : { "oGroupAddBtn", "oGroupModifyBtn", "oGroupDelBtn", "oGroupConfigBtn" }) {
            QPushButton* b = page.findChild<QPushButton*>(QLatin1String(name));
            QVERIFY2(b && !b->isEnabled(), name);
        }
    }

private:
    static QString TxtOf(int code);
};

QString TestGroup::TxtOf(int code)
{
    // Looks up the text the application shows for an error code, so the expected messages follow
    // its wording.
    return TxtErrCode::GetInstance()->GetErrText(code);
}

ORVANE_TEST(TestGroup);
#include "tst_group.moc"
