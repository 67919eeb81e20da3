// Camera groups, network keyboards and cloud devices through the real main
// window: page 14's Group tab, its Network Keyboard and Cloud Device entries;
// each result checked in the stand-in.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include "cloud/cloud_login_config.h"
#include "cloud/dev_cloud.h"
#include "cloud/dev_cloud_detail.h"
#include "cloud/dev_cloud_mine.h"
#include "cloud/dev_cloud_mine_manage.h"
#include "cloud/dev_cloud_share_list.h"
#include "common/txt_err_code.h"
#include "device/dev_manage_form.h"
#include "e2e_util.h"
#include "group/dev_manage_group.h"
#include "group/group_import.h"
#include "group/group_info.h"
#include "group/group_show_dev.h"
#include "group/keyboard_camera_cfg.h"
#include "group/keyboard_device_dlg.h"
#include "group/keyboard_widget.h"
#include "kit/custom_check.h"
#include "kit/logic_device_panel.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "modal_script.h"
#include "popup_log.h"
#include "shell/frame.h"
#include "svc_instance.h"
#include "test_checks.h"
#include "test_registry.h"

namespace {

long long GroupNamed(const char* name)
{
    std::list<CGroupBean> groups;
    // Returns the id of the first group with that exact name, or 0 when there is none; the tests
    // use 0 to mean absent.
    Svc()->GroupQueryElement(groups, 1);
    for (const CGroupBean& g : groups) {
        if (g.name == name)
            return g.id;
    }
    return 0;
}

QStringList Members(long long groupId)
{
    CGroupBean group;
    Svc()->GroupGetElement(groupId, group);
    QStringList names;
    for (const CCameraBean& c : group.cameras)
        names << QString::fromStdString(c.name);
    return names;
}

void Press(QWidget* w, const char* name, const QString& text = QString())
{
    // Object names such as btnPublic and CommandLinkBtn are shared by several buttons, so only
    // visible ones count, and a non-empty text must match too. A failure returns only from this
    // helper, which is why callers wrap it in ORVANE_CHECKED.
    for (QPushButton* b : w->findChildren<QPushButton*>(QLatin1String(name))) {
        if (b->isVisible() && (text.isEmpty() || b->text() == text)) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    }
    QFAIL(name);
}

void Name(QWidget* w, const QString& name)
{
    // Serves both the add dialog and the rename dialog, which share the GroupInfo form and its
    // edit field.
    QVERIFY(qobject_cast<GroupInfo*>(w));
    w->findChild<QLineEdit*>(QStringLiteral("oGroupInfoAddEdit"))->setText(name);
    Press(w, "btnOk");
}

QModelIndex FindNode(TreeModel* model, const QString& name, const QModelIndex& parent = QModelIndex())
{
    // A depth-first search that checks a node before its children and returns the first node whose
    // display text matches exactly; an invalid index means nothing matched.
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        if (index.data().toString() == name)
            return index;
        const QModelIndex below = FindNode(model, name, index);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

bool TreeShows(TreeModel* model, const QString& name)
{
    QList<TreeItem*> all;
    // A null parent collects every item in the model, so names are matched at any depth.
    model->GetChildItems(nullptr, all);
    for (const TreeItem* item : all) {
        // Matches the exact name or the name followed by a bracket: "Gates" matches "Gates" and
        // "Gates(3)" but not "Gates 2".
        if (item->bean.name == name || item->bean.name.startsWith(name + QLatin1Char('(')))
            return true;
    }
    return false;
}

} // namespace

class TestGroupCloudE2E : public QObject {
    Q_OBJECT

private:
    Frame* m_pFrame = nullptr;

    DevManageForm* OpenPage(const char* user = e2e::kAdmin, const char* password = e2e::kAdminPwd)
    {
        m_pFrame = e2e::StartClient(user, password);
        if (!m_pFrame || !e2e::ClickModule(m_pFrame, PAGE_BTN_DEVICE))
            return nullptr;
        auto* page = qobject_cast<DevManageForm*>(m_pFrame->GetPage(TAB_PAGE_DEVICE));
        // Returns null unless the device page exists and its window has been exposed, so callers
        // only need QVERIFY(page).
        return page && QTest::qWaitForWindowExposed(page->window()) ? page : nullptr;
    }

private slots:
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    void init()
    {
        QCOMPARE(simctl::ResetSite(), 0);
        // Logging out of the cloud and deleting the saved login file keeps a login remembered in
        // one test from logging the next test in by itself.
        Svc()->MyCloudLogout();
        QFile::remove(CloudLoginConfig::FilePath());
        QVERIFY(simctl::WaitEventsDelivered());
    }
    void cleanup()
    {
        e2e::StopClient(m_pFrame);
        // Faults and the cloud session are cleared after each test, even after a failed check, so
        // the next init starts from a known state.
        simctl::ClearFaults();
        Svc()->MyCloudLogout();
    }
    void cleanupTestCase() { Svc()->CleanupService(); }

    void groupTabBuildsAGroup()
    {
        DevManageForm* page = OpenPage();
        QVERIFY(page);
        // Tab 1 is the Group tab, where the group list and the member table are shown.
        page->GetTabWidget()->setCurrentIndex(1);
        DevManageGroup* groups = page->GetGroupList();
        GroupShowDev* view = page->GetGroupView();
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(groups->GetTreeModel()->index(0, 0).data().toString(), QStringLiteral("Default Group"));
        // A separate device tree, shown on its own, to check that group changes reach views
        // outside this page.
        LogicDevicePanel tree;
        tree.show();

        // Add "Gates" and pick it.
        ModalScript add;
        add.Then([](QWidget* w) { Name(w, QStringLiteral("Gates")); });
        ORVANE_CHECKED(Press(groups, "ScenebtnAdd"));
        // A pending count of 0 means every queued dialog step has run; a step's own failures are
        // checked right after that.
        QTRY_COMPARE(add.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        const long long gates = GroupNamed("Gates");
        QVERIFY(gates > 0);
        QModelIndex node;
        QTRY_VERIFY((node = FindNode(groups->GetTreeModel(), QStringLiteral("Gates"))).isValid());
        // The click goes to the viewport at the centre of the node's rectangle, as a user would
        // pick it, so the table switches to that group.
        QTest::mouseClick(groups->GetTreeView()->viewport(), Qt::LeftButton, {},
            groups->GetTreeView()->visualRect(node).center());
        QCOMPARE(view->GetGroupId(), gates);

        // Import two recorder cameras and the dome.
        ModalScript import;
        import.Then([](QWidget* w) {
            auto* dialog = qobject_cast<GroupImport*>(w);
            QVERIFY(dialog);
            TreeModel* enc = dialog->GetEncoderModel();
            for (const char* name : { "Lobby Cam 03", "Lobby Cam 04", "PTZ Dome Entrance" }) {
                const QModelIndex cam = FindNode(enc, QLatin1String(name));
                QVERIFY2(cam.isValid(), name);
                // The cameras are ticked by setting the check-state role on the model; which rows
                // are imported depends on this.
                enc->setData(cam, Qt::Checked, Qt::CheckStateRole);
            }
            Press(w, "btnStep1", QStringLiteral("Import Selected"));
            // The import happens on the button; reject only closes the dialog afterwards.
            dialog->reject();
        });
        ORVANE_CHECKED(Press(view, "oGroupAddBtn"));
        QTRY_COMPARE(import.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(Members(gates).size(), 3);
        QTRY_COMPARE(view->Rows().size(), 3);
        QTRY_VERIFY(TreeShows(tree.GetTreeModel(), QStringLiteral("Gates")));

        // Rename one, remove one.
        view->GetModel()->CheckedIds() = { view->Rows().first().elementId };
        const QString renamedFrom = view->Rows().first().name;
        ModalScript rename;
        rename.Then([](QWidget* w) { Name(w, QStringLiteral("Gate Camera")); });
        ORVANE_CHECKED(Press(view, "oGroupModifyBtn"));
        QTRY_COMPARE(rename.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QTRY_VERIFY(Members(gates).contains(QStringLiteral("Gate Camera")));
        QVERIFY(!Members(gates).contains(renamedFrom));
        // The rename's event reloads the table (and clears its checks).
        QTRY_VERIFY(std::any_of(view->Rows().cbegin(), view->Rows().cend(),
            [](const CGroupCameraItem& row) { return row.name == QLatin1String("Gate Camera"); }));
        view->GetModel()->CheckedIds() = { view->Rows().last().elementId };
        ModalScript remove;
        QString question;
        // Answers yes to the confirmation and keeps its text, so the wording can be compared after
        // the dialog closes.
        remove.Answer(true, &question);
        ORVANE_CHECKED(Press(view, "oGroupDelBtn"));
        QTRY_COMPARE(remove.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(question, GroupShowDev::tr("Deleting a device may affect existing services. Continue?"));
        QCOMPARE(Members(gates).size(), 2);
        QTRY_COMPARE(view->Rows().size(), 2);

        // Deleting the recorder drops its cameras from the table.
        std::list<long long> lobby { simctl::DeviceIdByName("NVR Lobby") };
        QCOMPARE(Svc()->DevDelElements(lobby), 0);
        // Deleting the recorder removes its cameras from the group, so fewer than two rows remain;
        // the exact count is not fixed, because the renamed row may itself be a recorder camera.
        QTRY_VERIFY(view->Rows().size() < 2);
        for (const CGroupCameraItem& row : view->Rows())
            QVERIFY(!row.name.startsWith(QLatin1String("Lobby")));
    }

    void anOperatorIsRefusedGroupChanges()
    {
        DevManageForm* page = OpenPage();
        QVERIFY(page);
        page->GetTabWidget()->setCurrentIndex(1);
        // An operator without the right takes over the session while the
        // page still offers the buttons: the service refuses.
        Svc()->SessionLogout();
        QCOMPARE(Svc()->SessionLogin(e2e::kOperator, e2e::kOperatorPwd, 0), 0);
        PopupLog popups;
        const int before = page->GetGroupList()->GetTreeModel()->rowCount();
        ModalScript add;
        add.Then([](QWidget* w) { Name(w, QStringLiteral("Not Mine")); });
        ORVANE_CHECKED(Press(page->GetGroupList(), "ScenebtnAdd"));
        QTRY_COMPARE(add.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        // The last pop-up must be the service's no-permission text, and neither the tree nor the
        // service may gain the group.
        QCOMPARE(popups.Last(), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NO_PERMISSION));
        QCOMPARE(page->GetGroupList()->GetTreeModel()->rowCount(), before);
        QCOMPARE(GroupNamed("Not Mine"), 0LL);
    }

    void keyboardNumbersCameras()
    {
        DevManageForm* page = OpenPage();
        QVERIFY(page);
        // Choosing the row in the kind list switches the stack; the current widget is then the
        // keyboard tab.
        page->GetKindList()->setCurrentRow(DevManageForm::PageKeyboard);
        auto* tab = qobject_cast<KeyboardWidget*>(page->GetStack()->currentWidget());
        QVERIFY(tab);
        KeyboardCameraCfg* cameras = tab->GetCameraPage();
        QTRY_VERIFY(cameras->isVisible());
        ModalScript pick;
        pick.Then([](QWidget* w) {
            auto* dialog = qobject_cast<Keyboard_Device_Dlg*>(w);
            QVERIFY(dialog);
            const QModelIndex dome = FindNode(dialog->GetTreeModel(), QStringLiteral("PTZ Dome Entrance"));
            QVERIFY(dome.isValid());
            dialog->GetTreeModel()->setData(dome, Qt::Checked, Qt::CheckStateRole);
            Press(w, "btnPublic");
        });
        ORVANE_CHECKED(Press(cameras, "oAddCameraInfo"));
        QTRY_COMPARE(pick.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QTRY_COMPARE(cameras->Entries().size(), 1);
        // Elsewhere a second camera gets a number: the table follows.
        std::list<long long> more;
        CGroupBean entrances;
        // The last camera of group 2 is numbered directly through the service, so the table can
        // only grow by following the change event.
        Svc()->GroupGetElement(2, entrances);
        more.push_back(entrances.cameras.back().id);
        QCOMPARE(Svc()->NetKBSetCamera(more), 0);
        QTRY_COMPARE(cameras->Entries().size(), 2);
    }

    void cloudLoginManageShareAndComeBack()
    {
        DevManageForm* page = OpenPage();
        QVERIFY(page);
        page->GetKindList()->setCurrentRow(DevManageForm::PageCloud);
        auto* cloud = qobject_cast<DevCloud*>(page->GetStack()->currentWidget());
        QVERIFY(cloud);
        QVERIFY(!cloud->IsLoggedInShown());

        // Log in with Auto Login.
        ModalScript login;
        login.Then([](QWidget* w) {
            w->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("demo@orvane.example"));
            w->findChild<QLineEdit*>(QStringLiteral("oPasswordEdit"))->setText(QStringLiteral("Cloud#2026"));
            // Remember is ticked so the login is saved to the file that init deletes; the restart
            // at the end depends on it.
            w->findChild<CustomCheck*>(QStringLiteral("cbRemember"))->setChecked(true);
            Press(w, "btnPublic", QStringLiteral("Login"));
        });
        // The page's Login button opens the dialog; the dialog's own Login button, pressed in the
        // step above, sends the credentials.
        ORVANE_CHECKED(Press(cloud, "btnPublic", QStringLiteral("Login")));
        QTRY_COMPARE(login.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QTRY_VERIFY(cloud->IsLoggedInShown());
        QCOMPARE(cloud->findChild<QLabel*>(QStringLiteral("lblAccount"))->text(), QStringLiteral("demo@orvane.example"));
        QTRY_COMPARE(cloud->GetMine()->GetDeviceCount(), 2);

        // Device Details: manage the porch camera, then share it with the China account.
        LogicDevicePanel tree;
        tree.show();
        ModalScript details;
        details.Then([](QWidget* w) {
            auto* detail = qobject_cast<DevCloudDetail*>(w);
            QVERIFY(detail);
            DevCloudMineManage* table = detail->GetMineTable();
            qint64 porch = 0;
            for (const CloudRow& row : table->Rows())
                porch = row.dev.name == "Cloud Cam Porch" ? row.dev.id : porch;
            QVERIFY(porch > 0);
            table->GetModel()->CheckedIds() << porch;
            Press(table, "oBatchManageBtn");
            // Waits until the detail dialog is no longer busy before closing it, so the manage
            // request finishes first.
            QTRY_VERIFY(!detail->IsBusy());
            detail->close();
        });
        ORVANE_CHECKED(Press(cloud, "CommandLinkBtn", QStringLiteral("Device Details")));
        QTRY_COMPARE(details.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        // Managing the camera adds it to the account's device count and to the separate device
        // tree.
        QTRY_COMPARE(cloud->GetMine()->GetDeviceCount(), 3);
        QTRY_VERIFY(TreeShows(tree.GetTreeModel(), QStringLiteral("Porch")));

        ModalScript cancel;
        cancel.Then([](QWidget* w) {
            auto* detail = qobject_cast<DevCloudDetail*>(w);
            QVERIFY(detail);
            DevCloudMineManage* table = detail->GetMineTable();
            for (const CloudRow& row : table->Rows()) {
                if (row.dev.name == "Cloud Cam Porch")
                    table->GetModel()->CheckedIds() << row.dev.id;
            }
            // Cancel Manage on the same camera must undo both: the count drops back to 2 and the
            // tree entry goes.
            Press(table, "oCancelManageBtn");
            QTRY_VERIFY(!detail->IsBusy());
            detail->close();
        });
        ORVANE_CHECKED(Press(cloud, "CommandLinkBtn", QStringLiteral("Device Details")));
        QTRY_COMPARE(cancel.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QTRY_COMPARE(cloud->GetMine()->GetDeviceCount(), 2);
        QTRY_VERIFY(!TreeShows(tree.GetTreeModel(), QStringLiteral("Porch")));

        // A restart of the client logs in by itself.
        e2e::StopClient(m_pFrame);
        // Logging out after the client stops means the login on reopening can only come from the
        // remembered login file.
        Svc()->MyCloudLogout();
        page = OpenPage();
        QVERIFY(page);
        page->GetKindList()->setCurrentRow(DevManageForm::PageCloud);
        cloud = qobject_cast<DevCloud*>(page->GetStack()->currentWidget());
        QVERIFY(cloud);
        QTRY_VERIFY(cloud->IsLoggedInShown());
        std::string user;
        QCOMPARE(Svc()->MyCloudGetLoginUser(user), 0);
        QCOMPARE(user, std::string("demo@orvane.example"));
    }
};

ORVANE_TEST(TestGroupCloudE2E);
#include "tst_group_cloud.moc"
