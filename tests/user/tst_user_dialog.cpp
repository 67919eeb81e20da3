// The user dialog: levels offered, default rights, the permission table and
// the camera and device trees, and what OK sends.
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>

#include "common/txt_err_code.h"
#include "kit/device_panel.h"
#include "kit/treeviewex.h"
#include "kit/treemodel.h"
#include "test_registry.h"
#include "user/privilege_model.h"
#include "user/privilege_view.h"
#include "user/user_info.h"
#include "user_test_util.h"

using namespace usertest;

namespace {

// Gives -1 when the model has no row for the id, which is how a level's left-out rows show.
int RowOf(UserInfo& dialog, int id)
{
    PrivilegeModel* model = dialog.Model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->IdOfRow(row) == id)
            return row;
    }
    return -1;
}

// A click on a row of the permission table: on the name (the row's trees)
// or on the tick box (the tick toggles first, then the view reports both).
bool ClickRow(UserInfo& dialog, int id, bool onTick)
{
    // A click on the name (column 2) is a real mouse click, after scrolling the row into view so
    // its rectangle is on screen. A click on the tick (column 0) toggles the state through the
    // model and then emits the view's two signals in that order.
    auto* view = dialog.findChild<PrivilegeView*>(QStringLiteral("oPrivilege"));
    const int row = RowOf(dialog, id);
    if (row < 0)
        return false;
    const QModelIndex index = view->model()->index(row, onTick ? 0 : 2);
    if (!onTick) {
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
        return true;
    }
    const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    view->model()->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    view->setCurrentIndex(index);
    emit view->switch_row(index);
    emit view->click_check(index);
    return true;
}

// Finds a tree panel by objectName: "oCamera" or "oDevice".
DevicePanel* Tree(UserInfo& dialog, const char* name)
{
    return dialog.findChild<DevicePanel*>(QString::fromLatin1(name));
}

// Ticks one node of a tree as a click on its box does.
bool TickNode(DevicePanel* panel, long long id, bool on)
{
    // Only video and device nodes match, so a node of another type that carries the same id is
    // never ticked. Gives false when no node matches.
    TreeModel* model = panel->GetTreeModel();
    QList<TreeItem*> items;
    model->GetChildItems(nullptr, items);
    for (TreeItem* item : items) {
        if (item->bean.Id64() == id && (item->bean.nodeType == TREE_NODE_VIDEO || item->bean.nodeType == TREE_NODE_DEVICE))
            return model->setData(model->FindIndex(item), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    return false;
}

QList<qlonglong> Ticked(DevicePanel* panel, bool devices)
{
    QList<qlonglong> ids;
    devices ? panel->GetCheckedDevs(ids, false) : panel->GetCheckedChns(ids, false);
    return ids;
}

// The resource list stored for a permission id and variant, or {-1} when there is no entry at all.
// This keeps "not held" apart from "held with an empty list".
std::list<long long> Stored(const UserInfo& dialog, int id, int variant)
{
    const auto& map = dialog.Account().resourcePermissions;
    const auto it = map.find(CCommonUtil::ConvertPermToNormal(id, variant));
    return it == map.end() ? std::list<long long> { -1 } : it->second.resourceIds;
}

} // namespace

class TestUserDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void levelsOffered_data();
    void levelsOffered();
    void defaultRights_data();
    void defaultRights();
    void operatorRowsLeaveOutAdministration();
    void treesOfARow_data();
    void treesOfARow();
    void operatorTicksAreTheList();
    void administratorTicksExclude();
    void administratorExclusionShown_data();
    void administratorExclusionShown();
    void deviceTreeRoundTrip();
    void plainClickGrantsNothing();
    void untickDropsTheResources();
    void headerTickTogglesAll();
    void okWithoutALevelIsRefused();
    void okChecks_data();
    void okChecks();
    void refusedAddKeepsTheDialog();
    void ownAccountOnlyPassword();
    void lastSuperAdministratorKeepsTheLevel_data();
    void lastSuperAdministratorKeepsTheLevel();
};

void TestUserDialog::init()
{
    // Each test starts on a fresh site with the super administrator logged in.
    FreshSite();
    QVERIFY(Login("admin", "Orvane#2026"));
}

void TestUserDialog::cleanup()
{
    simctl::ClearFaults();
    Svc()->SessionLogout();
}

void TestUserDialog::levelsOffered_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QStringList>("levels");
    // A super administrator may add administrators and operators, an administrator only operators,
    // and an operator no level at all.
    QTest::newRow("super administrator") << "admin" << QStringList { "Administrator", "Operator" };
    QTest::newRow("administrator") << "boss" << QStringList { "Operator" };
    QTest::newRow("operator") << "operator" << QStringList();
}

void TestUserDialog::levelsOffered()
{
    QFETCH(QString, who);
    QFETCH(QStringList, levels);
    QVERIFY(AddUser("boss", 1, "Boss#1", [](CUserBean& u) { GiveAll(u); }) > 0);
    const QMap<QString, QString> passwords { { "admin", "Orvane#2026" }, { "boss", "Boss#1" },
        { "operator", "Operator#2026" } };
    QVERIFY(Login(who.toLatin1().constData(), passwords.value(who).toLatin1().constData()));
    UserInfo dialog(nullptr);
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cbUserLevel"));
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    QCOMPARE(shown, levels);
    // The first level offered is chosen; with none offered the box has no current index.
    QCOMPARE(box->currentIndex(), levels.isEmpty() ? -1 : 0);
    // A dialog opened without an account adds a user.
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("btnPublic"))->text(), QStringLiteral("Add"));
}

void TestUserDialog::defaultRights_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("everything");
    QTest::newRow("administrator") << 1 << true;
    QTest::newRow("operator") << 2 << false;
}

void TestUserDialog::defaultRights()
{
    QFETCH(int, level);
    QFETCH(bool, everything);
    UserInfo dialog(nullptr);
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cbUserLevel"));
    box->setCurrentIndex(box->findData(level));
    const CUserBean& account = dialog.Account();
    // An administrator starts with every row ticked and menu rights. An operator starts with
    // nothing ticked and no menu rights.
    QCOMPARE(dialog.Model()->TickedIds().size(), everything ? dialog.Model()->rowCount() : 0);
    QCOMPARE(account.menuPermissions.empty(), !everything);
    if (everything) {
        // For an administrator a stored list excludes resources, so an empty list here means every
        // resource is granted.
        for (const auto& entry : account.resourcePermissions)
            QVERIFY(entry.second.resourceIds.empty());
        QVERIFY(account.resourcePermissions.count(CCommonUtil::ConvertPermToNormal(500, 1)));
    }
}

void TestUserDialog::operatorRowsLeaveOutAdministration()
{
    UserInfo dialog(nullptr);
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cbUserLevel"));
    box->setCurrentIndex(box->findData(2));
    // An operator has no rows for these ids, but has rows 100 and 1200, in that order.
    for (int id : { 300, 605, 900, 1000, 1100 })
        QCOMPARE(RowOf(dialog, id), -1);
    QVERIFY(RowOf(dialog, 100) < RowOf(dialog, 1200));
    box->setCurrentIndex(box->findData(1));
    QVERIFY(RowOf(dialog, 1000) >= 0);
    CCustomizedInfo branding;
    Svc()->GetSysConfig(900, &branding);
    // Row 1101 names the application from system configuration 900.
    QCOMPARE(dialog.Model()->index(RowOf(dialog, 1101), 2).data().toString(),
        QStringLiteral("Exit %1").arg(QString::fromStdString(branding.appName)));
}

void TestUserDialog::treesOfARow_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("tabs");
    // Each row id shows only its own resource trees: camera, device, both, or none. With none, the
    // tab widget is hidden.
    QTest::newRow("live view") << 100 << QStringList { "Camera" };
    QTest::newRow("two-way audio") << 500 << QStringList { "Camera", "Device" };
    QTest::newRow("device configuration") << 700 << QStringList { "Device" };
    QTest::newRow("user management") << 1000 << QStringList();
}

void TestUserDialog::treesOfARow()
{
    QFETCH(int, id);
    QFETCH(QStringList, tabs);
    UserInfo dialog(nullptr);
    dialog.show();
    QVERIFY(ClickRow(dialog, id, false));
    QStringList shown;
    for (int i = 0; i < dialog.ResourceTabs()->count(); ++i)
        shown << dialog.ResourceTabs()->tabText(i);
    QCOMPARE(shown, tabs);
    QCOMPARE(dialog.ResourceTabs()->isVisible(), !tabs.isEmpty());
}

void TestUserDialog::operatorTicksAreTheList()
{
    const long long nvr = DeviceNamed("NVR Lobby");
    UserInfo dialog(nullptr);
    dialog.show();
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cbUserLevel"));
    box->setCurrentIndex(box->findData(2));
    // Ticking the row holds the permission with an empty camera list.
    QVERIFY(ClickRow(dialog, 100, true)); // held, with nothing listed
    DevicePanel* cameras = Tree(dialog, "oCamera");
    QVERIFY(Ticked(cameras, false).isEmpty());
    QVERIFY(TickNode(cameras, CChannelBean::MakeId(nvr, 1), true));
    QVERIFY(TickNode(cameras, CChannelBean::MakeId(nvr, 2), true));
    // For an operator, the stored list is exactly the cameras ticked, in the order they were
    // ticked.
    QCOMPARE(Stored(dialog, 100, 0), (std::list<long long> { CChannelBean::MakeId(nvr, 1), CChannelBean::MakeId(nvr, 2) }));
    // Back on the row: the two ticks again.
    QVERIFY(ClickRow(dialog, 101, false));
    QVERIFY(ClickRow(dialog, 100, false));
    QCOMPARE(Ticked(cameras, false).size(), 2);
}

void TestUserDialog::administratorTicksExclude()
{
    const long long nvr = DeviceNamed("NVR Lobby");
    UserInfo dialog(nullptr);
    dialog.show();
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cbUserLevel"));
    box->setCurrentIndex(box->findData(1));
    QVERIFY(ClickRow(dialog, 100, false));
    DevicePanel* cameras = Tree(dialog, "oCamera");
    std::list<long long> all;
    dialog.GetTreeChannelIds(all);
    // An administrator starts with every camera of the tree ticked.
    QCOMPARE(Ticked(cameras, false).size(), int(all.size()));
    QVERIFY(TickNode(cameras, CChannelBean::MakeId(nvr, 3), false));
    // Unticking one camera stores just that camera, as the list of exclusions.
    QCOMPARE(Stored(dialog, 100, 0), std::list<long long> { CChannelBean::MakeId(nvr, 3) });
    QVERIFY(ClickRow(dialog, 101, false));
    QVERIFY(ClickRow(dialog, 100, false));
    QCOMPARE(Ticked(cameras, false).size(), int(all.size()) - 1);
}

// The cameras of "NVR Lobby" in the dialog's camera tree, in tree order.
QList<long long> LobbyCameras(UserInfo& dialog, long long nvr)
{
    // Keeps the tree's channel ids that belong to the given device, in tree order.
    std::list<long long> all;
    dialog.GetTreeChannelIds(all);
    QList<long long> lobby;
    for (long long id : all) {
        if (CChannelBean::DevIdOf(id) == nvr)
            lobby << id;
    }
    return lobby;
}

// An Administrator's stored exclusion shows as every other camera ticked,
// the recorder's box following its cameras, and is stored back the same
// once a tick changes and changes back.
void TestUserDialog::administratorExclusionShown_data()
{
    // Each row gives what the stored exclusion holds (nothing, one camera, the recorder's cameras,
    // or every camera) and the expected state of the recorder's box.
    QTest::addColumn<QString>("excluded"); // of the recorder's cameras, or of the site's
    QTest::addColumn<int>("recorderBox");
    QTest::newRow("nothing") << "none" << int(Qt::Checked);
    QTest::newRow("one camera") << "one" << int(Qt::Unchecked); // ticked only with all of them
    QTest::newRow("the recorder's cameras") << "recorder" << int(Qt::Unchecked);
    QTest::newRow("every camera") << "site" << int(Qt::Unchecked);
}

void TestUserDialog::administratorExclusionShown()
{
    QFETCH(QString, excluded);
    QFETCH(int, recorderBox);
    const long long nvr = DeviceNamed("NVR Lobby");
    QList<long long> all;
    QList<long long> lobby;
    {
        // A throwaway dialog is used only to read the tree's camera ids before the account exists.
        UserInfo probe(nullptr);
        std::list<long long> ids;
        probe.GetTreeChannelIds(ids);
        all = QList<long long>(ids.begin(), ids.end());
        lobby = LobbyCameras(probe, nvr);
    }
    // The rows need more than two cameras on the recorder and further cameras elsewhere, so the
    // four cases differ.
    QVERIFY(lobby.size() > 2 && all.size() > lobby.size());
    const QList<long long> left = excluded == "none" ? QList<long long>()
        : excluded == "one"                          ? QList<long long> { lobby.at(1) }
        : excluded == "recorder"                     ? lobby
                                                     : all;
    // Creates an administrator whose camera permission for row 100 already stores the exclusion
    // list.
    const long long id = AddUser("warden", USER_LEVEL_ADMIN, "Warden#1", [&left](CUserBean& user) {
        const int n = CCommonUtil::ConvertPermToNormal(100, PERMISSION_VARIANT_CAMERA);
        user.resourcePermissions[n].permission = n;
        user.resourcePermissions[n].resourceIds.assign(left.begin(), left.end());
    });
    QVERIFY(id > 0);
    CUserBean account;
    QCOMPARE(Svc()->UserGetElement(id, account), 0);
    UserInfo dialog(&account);
    dialog.show();
    QVERIFY(ClickRow(dialog, 100, false));
    DevicePanel* cameras = Tree(dialog, "oCamera");
    QList<long long> expected;
    for (long long camera : qAsConst(all)) {
        if (!left.contains(camera))
            expected << camera;
    }
    // The ticked cameras are every camera not excluded, in tree order.
    QCOMPARE(Ticked(cameras, false), expected);
    TreeModel* model = cameras->GetTreeModel();
    QList<TreeItem*> items;
    model->GetChildItems(nullptr, items);
    const auto recorder = std::find_if(items.cbegin(), items.cend(), [nvr](const TreeItem* item) {
        return item->bean.nodeType == TREE_NODE_DEVICE && item->bean.Id64() == nvr;
    });
    QVERIFY(recorder != items.cend());
    QCOMPARE(model->FindIndex(*recorder).data(Qt::CheckStateRole).toInt(), recorderBox);
    // The recorder counts as a ticked device only when its box is fully checked.
    QCOMPARE(Ticked(cameras, true).contains(nvr), recorderBox == Qt::Checked);
    // A camera ticked the other way and back: the same exclusion, in tree order.
    const long long toggled = lobby.first();
    const bool shown = !left.contains(toggled);
    // Ticking the camera away from its stored state and back must store the same list as before.
    QVERIFY(TickNode(cameras, toggled, !shown));
    QVERIFY(TickNode(cameras, toggled, shown));
    const std::list<long long> stored = Stored(dialog, 100, PERMISSION_VARIANT_CAMERA);
    QCOMPARE(QList<long long>(stored.begin(), stored.end()), left);
}

void TestUserDialog::deviceTreeRoundTrip()
{
    const long long nvr = DeviceNamed("NVR Lobby");
    UserInfo dialog(nullptr);
    dialog.show();
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cbUserLevel"));
    box->setCurrentIndex(box->findData(1));
    // Row 800 shows both trees; the device tree is the one checked here.
    QVERIFY(ClickRow(dialog, 800, false)); // both trees
    DevicePanel* devices = Tree(dialog, "oDevice");
    std::list<long long> all;
    dialog.GetTreeDeviceIds(all);
    QVERIFY(!all.empty());
    QCOMPARE(Ticked(devices, true).size(), int(all.size()));
    QVERIFY(TickNode(devices, nvr, false));
    // For an administrator, unticking a device stores it as an exclusion, under variant 1.
    QCOMPARE(Stored(dialog, 800, 1), std::list<long long> { nvr });
    // Only encoding devices, no own cloud devices.
    for (long long id : all) {
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(id, dev), 0);
        QCOMPARE(dev.category, 0);
        // The device tree leaves out these device types.
        QVERIFY(dev.type < 36867 || dev.type > 36869);
    }
}

void TestUserDialog::plainClickGrantsNothing()
{
    UserInfo dialog(nullptr);
    dialog.show();
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cbUserLevel"));
    box->setCurrentIndex(box->findData(2));
    QVERIFY(ClickRow(dialog, 201, false)); // not held
    DevicePanel* cameras = Tree(dialog, "oCamera");
    TreeViewEx* view = cameras->GetTreeView();
    const QModelIndex first = view->model()->index(0, 0);
    // A click on the first node's rectangle, not on its box, neither stores nor ticks anything.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(first).center());
    QCOMPARE(Stored(dialog, 201, 0), std::list<long long> { -1 });
    QVERIFY(!dialog.Model()->TickedIds().contains(201));
    // A tick does grant it.
    const long long nvr = DeviceNamed("NVR Lobby");
    // Ticking a camera stores it and ticks the row as well.
    QVERIFY(TickNode(cameras, CChannelBean::MakeId(nvr, 5), true));
    QCOMPARE(Stored(dialog, 201, 0), std::list<long long> { CChannelBean::MakeId(nvr, 5) });
    QVERIFY(dialog.Model()->TickedIds().contains(201));
}

void TestUserDialog::untickDropsTheResources()
{
    const long long nvr = DeviceNamed("NVR Lobby");
    UserInfo dialog(nullptr);
    dialog.show();
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cbUserLevel"));
    box->setCurrentIndex(box->findData(2));
    QVERIFY(ClickRow(dialog, 100, true));
    QVERIFY(TickNode(Tree(dialog, "oCamera"), CChannelBean::MakeId(nvr, 1), true));
    // Unticking the row drops its entry along with the listed camera.
    QVERIFY(ClickRow(dialog, 100, true)); // off
    QCOMPARE(Stored(dialog, 100, 0), std::list<long long> { -1 });
    QVERIFY(ClickRow(dialog, 100, true)); // on again, empty
    // Ticking the row again gives an empty list; the camera dropped before does not come back.
    QCOMPARE(Stored(dialog, 100, 0), std::list<long long>());
}

void TestUserDialog::headerTickTogglesAll()
{
    UserInfo dialog(nullptr);
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cbUserLevel"));
    box->setCurrentIndex(box->findData(2));
    QVERIFY(dialog.Account().menuPermissions.empty());
    // A click on header section 0 ticks every row. A second click unticks them all and clears both
    // the menu and the resource permissions.
    dialog.onTableViewHeaderClicked(0);
    QCOMPARE(dialog.Model()->TickedIds().size(), dialog.Model()->rowCount());
    QVERIFY(!dialog.Account().menuPermissions.empty());
    dialog.onTableViewHeaderClicked(0);
    QVERIFY(dialog.Model()->TickedIds().isEmpty());
    QVERIFY(dialog.Account().menuPermissions.empty() && dialog.Account().resourcePermissions.empty());
}

void TestUserDialog::okWithoutALevelIsRefused()
{
    Popups popups;
    // An operator is offered no level, so OK must refuse before anything is sent.
    QVERIFY(Login("operator", "Operator#2026"));
    UserInfo dialog(nullptr);
    dialog.findChild<QLineEdit*>(QStringLiteral("editUsername"))->setText(QStringLiteral("sneaky"));
    dialog.findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    QTRY_VERIFY(popups.Has(QStringLiteral("Please select a user level.")));
    CUserBean none;
    QCOMPARE(simctl::GetUser("sneaky", none), int(SVC_ERR_NOT_FOUND));
}

void TestUserDialog::okChecks_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirm");
    // An empty message means the user is expected to be added.
    QTest::addColumn<QString>("message"); // empty: added
    QTest::newRow("no name") << 2 << "" << "a" << "a" << "Please enter a username.";
    QTest::newRow("passwords differ") << 2 << "op9" << "a" << "b"
                                      << "The passwords entered are not the same. Please try again.";
    QTest::newRow("administrator without password") << 1 << "adm9" << "" << "" << "The admin password must be set.";
    // An operator may be added with no password; an administrator may not.
    QTest::newRow("operator without password") << 2 << "op9" << "" << "" << "";
    QTest::newRow("administrator") << 1 << "adm9" << "Adm#9" << "Adm#9" << "";
}

void TestUserDialog::okChecks()
{
    QFETCH(int, level);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, confirm);
    QFETCH(QString, message);
    Popups popups;
    UserInfo dialog(nullptr);
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cbUserLevel"));
    box->setCurrentIndex(box->findData(level));
    dialog.findChild<QLineEdit*>(QStringLiteral("editUsername"))->setText(name);
    dialog.findChild<QLineEdit*>(QStringLiteral("editPassword"))->setText(password);
    dialog.findChild<QLineEdit*>(QStringLiteral("editConfirm"))->setText(confirm);
    dialog.findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    if (!message.isEmpty()) {
        QTRY_VERIFY(popups.Has(message));
        // A refused OK leaves the dialog result at Rejected.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        return;
    }
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    CUserBean stored;
    QCOMPARE(simctl::GetUser(name.toStdString(), stored), 0);
    QCOMPARE(stored.userLevel, level);
    // The stored account has the chosen level and takes the password entered.
    QVERIFY(simctl::CheckUserPassword(name.toStdString(), password.toStdString()));
}

void TestUserDialog::refusedAddKeepsTheDialog()
{
    Popups popups;
    UserInfo dialog(nullptr);
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cbUserLevel"));
    box->setCurrentIndex(box->findData(2));
    // The name "operator" already exists on the site.
    dialog.findChild<QLineEdit*>(QStringLiteral("editUsername"))->setText(QStringLiteral("operator"));
    dialog.findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    QTRY_VERIFY(popups.Has(QStringLiteral("Username already exists.")));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The refused name stays in the edit, so the user can correct it.
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("editUsername"))->text(), QStringLiteral("operator"));
    // The next add fails once with a timeout. Its text is shown and no account is created.
    simctl::FailNext("UserAddElement", 1, SVC_ERR_TIMEOUT);
    dialog.findChild<QLineEdit*>(QStringLiteral("editUsername"))->setText(QStringLiteral("op7"));
    dialog.findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    QTRY_VERIFY(popups.Has(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
    CUserBean none;
    QCOMPARE(simctl::GetUser("op7", none), int(SVC_ERR_NOT_FOUND));
}

void TestUserDialog::ownAccountOnlyPassword()
{
    CUserBean self;
    // Account 1 is the logged-in "admin". Editing the own account locks the level and the name,
    // offers no permission rows, and still lets the password change.
    QCOMPARE(Svc()->UserGetElement(1, self), 0);
    UserInfo dialog(&self);
    QVERIFY(!dialog.findChild<QComboBox*>(QStringLiteral("cbUserLevel"))->isEnabled());
    QVERIFY(!dialog.findChild<QLineEdit*>(QStringLiteral("editUsername"))->isEnabled());
    QCOMPARE(dialog.Model()->rowCount(), 0);
    dialog.findChild<QLineEdit*>(QStringLiteral("editPassword"))->setText(QStringLiteral("New#2026"));
    dialog.findChild<QLineEdit*>(QStringLiteral("editConfirm"))->setText(QStringLiteral("New#2026"));
    dialog.findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(simctl::CheckUserPassword("admin", "New#2026"));
}

void TestUserDialog::lastSuperAdministratorKeepsTheLevel_data()
{
    QTest::addColumn<int>("level");
    // Each row tries one lower level for the own account.
    QTest::newRow("to Administrator") << int(USER_LEVEL_ADMIN);
    QTest::newRow("to Operator") << int(USER_LEVEL_OPERATOR);
}

// The only Super Administrator demoting the own account, as another client
// may ask: the service says why it refuses, and the account stays as it was.
void TestUserDialog::lastSuperAdministratorKeepsTheLevel()
{
    QFETCH(int, level);
    CUserBean self;
    QCOMPARE(Svc()->UserGetElement(1, self), 0);
    QCOMPARE(self.userLevel, int(USER_LEVEL_SUPER_ADMIN));
    CUserBean demoted = self;
    demoted.userLevel = level;
    // The request goes to the service directly, not through the dialog, and is refused with the
    // last-super-administrator code.
    QCOMPARE(Svc()->UserModifyElement(demoted), SVC_ERR_LAST_SUPER_ADMIN);
    CUserBean after;
    // Reading the account again shows its level unchanged.
    QCOMPARE(Svc()->UserGetElement(1, after), 0);
    QCOMPARE(after.userLevel, int(USER_LEVEL_SUPER_ADMIN));
}

ORVANE_TEST(TestUserDialog);
#include "tst_user_dialog.moc"
