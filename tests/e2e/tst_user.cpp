// Users, rights and the operation log through the real main window.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "csv_reader.h"
#include "e2e_util.h"
#include "kit/device_panel.h"
#include "kit/pop_info.h"
#include "kit/treemodel.h"
#include "shell/module_btn.h"
#include "test_registry.h"
#include "user/log_form.h"
#include "user/log_model.h"
#include "user/privilege_model.h"
#include "user/privilege_view.h"
#include "user/user_form.h"
#include "user/user_info.h"
#include "user/user_model.h"

namespace {

// Returns the id of channel n on the simulated device named "NVR Lobby", or 0 when no device has
// that name.
long long LobbyCamera(int n)
{
    for (long long id : simctl::DeviceIds()) {
        CDeviceBean dev;
        if (CServiceManager::GetInstance()->DevGetElement(id, dev) == 0 && dev.name == "NVR Lobby")
            return CChannelBean::MakeId(id, n);
    }
    return 0;
}

// Runs `answer` on the next modal dialog once it is up.
void WhenModal(std::function<void(QWidget*)> answer)
{
    // The timer is made on the heap so it outlives this call, and it deletes itself through
    // deleteLater once a modal widget appears. It has to be armed before the click that opens the
    // dialog, because that click returns only when the dialog closes.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        // Whatever modal widget is active is taken, so the caller arms the timer just before the
        // one action that opens a dialog.
        if (!modal)
            return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}

// Ticks a permission row as a click on its box does.
void TickRow(UserInfo* dialog, int id)
{
    auto* view = dialog->findChild<PrivilegeView*>(QStringLiteral("oPrivilege"));
    // The row is found through the dialog's model ids, and the view's model is indexed with the
    // same row number. The check state is flipped, not forced on.
    for (int row = 0; row < dialog->Model()->rowCount(); ++row) {
        if (dialog->Model()->IdOfRow(row) != id)
            continue;
        const QModelIndex index = view->model()->index(row, 0);
        const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        view->model()->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        view->setCurrentIndex(index);
        // These signals make the dialog's handlers react as they do to a real click. setData alone
        // would change only the model.
        emit view->switch_row(index);
        emit view->click_check(index);
    }
}

void TickCamera(UserInfo* dialog, long long id)
{
    // GetChildItems from the null root gathers the tree's items. Only video nodes whose 64-bit id
    // matches are checked.
    TreeModel* model = dialog->findChild<DevicePanel*>(QStringLiteral("oCamera"))->GetTreeModel();
    QList<TreeItem*> items;
    model->GetChildItems(nullptr, items);
    for (TreeItem* item : items) {
        if (item->bean.nodeType == TREE_NODE_VIDEO && item->bean.Id64() == id)
            model->setData(model->FindIndex(item), Qt::Checked, Qt::CheckStateRole);
    }
}

// A negative level or a null string leaves that field as it is. Editing can therefore change only
// the password, as in accountsAndRights.
void Fill(UserInfo* dialog, int level, const QString& name, const QString& password)
{
    auto* box = dialog->findChild<QComboBox*>(QStringLiteral("cbUserLevel"));
    if (level >= 0)
        box->setCurrentIndex(box->findData(level));
    if (!name.isNull())
        dialog->findChild<QLineEdit*>(QStringLiteral("editUsername"))->setText(name);
    if (!password.isNull()) {
        // The same password goes into both the password and the confirmation field, so the two
        // always match.
        dialog->findChild<QLineEdit*>(QStringLiteral("editPassword"))->setText(password);
        dialog->findChild<QLineEdit*>(QStringLiteral("editConfirm"))->setText(password);
    }
}

void Ok(QWidget* dialog)
{
    // The OK button of the user and message dialogs is the one named btnPublic.
    dialog->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
}

void Tick(UserForm* page, const char* name)
{
    // Users() and the model are indexed by the same rows. Each row with a matching name is
    // checked, which selects that user for Edit or Delete.
    for (int row = 0; row < page->Users().size(); ++row) {
        if (page->Users().at(row).userName == name)
            page->Model()->setData(page->Model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
}

} // namespace

// Each test logs in through Start. init resets the simulated site and calls SetLogRetentionDays(0)
// before each test.
class TestUserE2E : public QObject {
    Q_OBJECT

private:
    Frame* m_pFrame = nullptr;

    bool Start(const char* user, const char* password)
    {
        // Stops any running client first, so a test can switch user in the middle.
        e2e::StopClient(m_pFrame);
        m_pFrame = e2e::StartClient(user, password);
        return m_pFrame != nullptr;
    }

private slots:
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }
    void init()
    {
        QCOMPARE(simctl::ResetSite(), 0);
        simctl::SetLogRetentionDays(0);
    }
    void cleanup() { e2e::StopClient(m_pFrame); }
    void cleanupTestCase() { CServiceManager::GetInstance()->CleanupService(); }

    void accountsAndRights()
    {
        QVERIFY(Start(e2e::kAdmin, e2e::kAdminPwd));
        QVERIFY(e2e::ClickModule(m_pFrame, PAGE_BTN_USER));
        auto* page = qobject_cast<UserForm*>(m_pFrame->GetPage(TAB_PAGE_USER));
        QVERIFY(page);

        // An Administrator with the level's defaults.
        WhenModal([](QWidget* w) {
            Fill(qobject_cast<UserInfo*>(w), USER_LEVEL_ADMIN, "manager", "Manager#1");
            Ok(w);
        });
        // WhenModal is armed before this click, because the click opens the dialog modally and
        // returns only after it closes.
        page->findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
        // An Operator with live view on two cameras.
        WhenModal([](QWidget* w) {
            auto* dialog = qobject_cast<UserInfo*>(w);
            Fill(dialog, USER_LEVEL_OPERATOR, "viewer", "Viewer#1");
            TickRow(dialog, PERMISSION_ID_LIVE_VIEW);
            TickCamera(dialog, LobbyCamera(1));
            TickCamera(dialog, LobbyCamera(2));
            Ok(w);
        });
        page->findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
        // Four users: the two just added plus the two the reset site holds.
        QCOMPARE(page->Users().size(), 4);
        CUserBean viewer;
        QCOMPARE(simctl::GetUser("viewer", viewer), 0);
        // The two camera ticks become one resource permission list, in tick order.
        QCOMPARE(viewer.resourcePermissions[0].resourceIds,
            (std::list<long long> { LobbyCamera(1), LobbyCamera(2) }));

        // The Operator is offered what its rights give: live view, not users.
        QVERIFY(Start("viewer", "Viewer#1"));
        QVERIFY(e2e::ClickModule(m_pFrame, PAGE_BTN_LIVE));
        // A false result means the user module is not offered to this user.
        QVERIFY(!e2e::ClickModule(m_pFrame, PAGE_BTN_USER));
        std::list<CChannelBean> live;
        QCOMPARE(CServiceManager::GetInstance()->DevGetChannelList(
                     CChannelBean::DevIdOf(LobbyCamera(1)), CHANNEL_TYPE_VIDEO, CHANNEL_RIGHT_LIVE, live),
            0);
        // The channel list filtered by the live right holds exactly the two ticked cameras.
        QCOMPARE(live.size(), size_t(2));
        CChannelBean third;
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(LobbyCamera(3), third), 0);
        // The third camera lacks the live right bit.
        QCOMPARE(third.rights & CHANNEL_RIGHT_LIVE, 0);
        // It plays those two and is refused the third (windows no widget owns).
        const N_HWND window = 0x7200000ULL;
        CServiceManager* svc = CServiceManager::GetInstance();
        QCOMPARE(svc->AvPlayLive(LobbyCamera(1), window, 0), 0);
        QCOMPARE(svc->AvPlayLive(LobbyCamera(2), window + 1, 0), 0);
        QCOMPARE(svc->AvPlayLive(LobbyCamera(3), window + 2, 0), int(SVC_ERR_NO_PERMISSION));
        // The refusal is logged (read before the stops, which are logged too).
        const CLogBean refused = simctl::LogRecords().back();
        QCOMPARE(refused.logResult, int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(refused.logUser, std::string("viewer"));
        for (N_HWND w : { window, window + 1 })
            svc->AvStopPlay(w);
        // Its user operations are refused by the service too.
        CUserBean self;
        QCOMPARE(CServiceManager::GetInstance()->UserGetElement(viewer.userId, self), 0);
        self.userLevel = USER_LEVEL_ADMIN;
        // Raising its own level to administrator is refused by the service.
        QCOMPARE(CServiceManager::GetInstance()->UserModifyElement(self), int(SVC_ERR_NO_PERMISSION));

        // The admin edits only the Operator's rights: its password still works.
        QVERIFY(Start(e2e::kAdmin, e2e::kAdminPwd));
        QVERIFY(e2e::ClickModule(m_pFrame, PAGE_BTN_USER));
        page = qobject_cast<UserForm*>(m_pFrame->GetPage(TAB_PAGE_USER));
        // Checking the row selects the user that Edit opens.
        Tick(page, "viewer");
        WhenModal([](QWidget* w) {
            TickRow(qobject_cast<UserInfo*>(w), PERMISSION_ID_ALARM_ACK);
            Ok(w);
        });
        page->findChild<QPushButton*>(QStringLiteral("btnEdit"))->click();
        // Editing only the rights leaves the empty password fields unused, so the old password
        // still works.
        QVERIFY(simctl::CheckUserPassword("viewer", "Viewer#1"));
        QCOMPARE(simctl::GetUser("viewer", viewer), 0);
        QCOMPARE(viewer.menuPermissions, std::list<int> { 31 });
        // A typed one replaces it.
        Tick(page, "viewer");
        WhenModal([](QWidget* w) {
            // Only the password is typed; the level and the name stay as loaded.
            Fill(qobject_cast<UserInfo*>(w), -1, QString(), QStringLiteral("Viewer#2"));
            Ok(w);
        });
        page->findChild<QPushButton*>(QStringLiteral("btnEdit"))->click();
        QVERIFY(simctl::CheckUserPassword("viewer", "Viewer#2"));
        QVERIFY(!simctl::CheckUserPassword("viewer", "Viewer#1"));
    }

    void deleteAndLog()
    {
        PopInfo::GetInstance()->SetStepInterval(1);
        QList<QString> shown;
        // Collects the text of each pop message that is shown, so later steps can wait for a given
        // text.
        QObject::connect(PopInfo::GetInstance(), &PopInfo::already_show_msg,
            [&shown](PopMsg& msg) { shown << msg.strMsg; });
        QVERIFY(Start(e2e::kAdmin, e2e::kAdminPwd));
        CServiceManager* svc = CServiceManager::GetInstance();
        // The two names differ only where op_a has "_", so the user filter later shows "_" is not
        // a wildcard.
        for (const char* name : { "op_a", "opxa" }) {
            CUserBean user;
            user.userName = name;
            user.userLevel = USER_LEVEL_OPERATOR;
            CCommonUtil::Encrypt("Op#1", user.password);
            QCOMPARE(svc->UserAddElement(user), 0);
        }
        QVERIFY(e2e::ClickModule(m_pFrame, PAGE_BTN_USER));
        auto* users = qobject_cast<UserForm*>(m_pFrame->GetPage(TAB_PAGE_USER));
        // Reloads the list, so the users added through the service appear.
        users->InitPage();
        // The logged-in admin and opxa are both selected. opxa is deleted, and the admin is
        // skipped with the message checked below.
        Tick(users, "admin");
        Tick(users, "opxa");
        WhenModal([](QWidget* box) { box->findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
        users->findChild<QPushButton*>(QStringLiteral("btnDel"))->click();
        CUserBean gone;
        QCOMPARE(simctl::GetUser("opxa", gone), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(simctl::GetUser("admin", gone), 0);
        QTRY_VERIFY(shown.contains(QStringLiteral("Skip deleting user(admin), cause: users cannot delete themselves.")));

        // 45 records of op_a, two of opxa.
        std::vector<simctl::LogEntry> entries;
        // The first 45 entries belong to op_a and the last two to opxa. logResult fails when i % 5
        // is 0, that is at i = 0, 5, …, 40: nine failures, all from op_a.
        for (int i = 0; i < 47; ++i) {
            simctl::LogEntry e;
            e.bean.logType = 2;
            e.bean.logTextId = 42;
            // The comma and quotes must survive the CSV export and reading, or the rows would not
            // match the shown pages.
            e.bean.logParam1 = "Lobby, \"Cam\"";
            e.bean.logUser = i < 45 ? "op_a" : "opxa";
            e.bean.logDevName = "NVR Lobby";
            e.bean.logResult = i % 5 ? 0 : SVC_ERR_CHANNEL_OFFLINE;
            e.level = USER_LEVEL_OPERATOR;
            entries.push_back(e);
        }
        simctl::AddLogRecords(entries);

        m_pFrame->ShowPage(TAB_PAGE_HOME);
        QVERIFY(e2e::ClickModule(m_pFrame, PAGE_BTN_LOG));
        auto* log = qobject_cast<LogForm*>(m_pFrame->GetPage(TAB_PAGE_LOG));
        QVERIFY(log);
        // The deletion is there with its result, among the configuration records.
        log->findChild<QCheckBox*>(QStringLiteral("subjectCheckBox"))->setChecked(true);
        log->findChild<QComboBox*>(QStringLiteral("cbxSubject"))->setCurrentIndex(1);
        log->on_queryBtn_clicked();
        bool deleted = false;
        for (const CLogBean& r : log->Records())
            deleted = deleted || (r.logTextId == 10 && r.logParam1 == "opxa" && r.logResult == 0);
        QVERIFY(deleted);
        QVERIFY(log->Model()->index(0, 2).data().toString().contains(QStringLiteral("operation result: succeeded")));
        // "_" in the user filter matches literally: op_a, not opxa.
        log->findChild<QCheckBox*>(QStringLiteral("userCheckBox"))->setChecked(true);
        log->findChild<QLineEdit*>(QStringLiteral("editUser"))->setText(QStringLiteral("op_a"));
        log->findChild<QCheckBox*>(QStringLiteral("subjectCheckBox"))->setChecked(true);
        log->findChild<QComboBox*>(QStringLiteral("cbxSubject"))->setCurrentIndex(2);
        log->on_queryBtn_clicked();
        // The user filter op_a together with subject 2 matches all 45 added op_a entries and no
        // record of opxa.
        QCOMPARE(log->TotalCount(), 45u);
        log->findChild<QCheckBox*>(QStringLiteral("subjectCheckBox"))->setChecked(false);
        log->findChild<QCheckBox*>(QStringLiteral("ResultCheckBox"))->setChecked(true);
        log->findChild<QComboBox*>(QStringLiteral("cbxResult"))->setCurrentIndex(1); // failed
        log->on_queryBtn_clicked();
        // Nine, from the i % 5 trace above.
        QCOMPARE(log->TotalCount(), 9u);
        log->findChild<QCheckBox*>(QStringLiteral("ResultCheckBox"))->setChecked(false);
        log->findChild<QCheckBox*>(QStringLiteral("devNameCheckBox"))->setChecked(true);
        log->findChild<QLineEdit*>(QStringLiteral("editDevName"))->setText(QStringLiteral("Lobby"));
        log->findChild<QCheckBox*>(QStringLiteral("timeCheckBox"))->setChecked(true);
        log->on_queryBtn_clicked();
        QCOMPARE(log->TotalCount(), 45u);
        log->findChild<QCheckBox*>(QStringLiteral("OpCheckBox"))->setChecked(true);
        log->findChild<QComboBox*>(QStringLiteral("cbxOper"))->setCurrentIndex(0);
        log->on_queryBtn_clicked();
        QCOMPARE(log->TotalCount(), 45u);
        // Every record of op_a: 45 at 20 a page.
        log->on_resetBtn_clicked();
        log->findChild<QCheckBox*>(QStringLiteral("userCheckBox"))->setChecked(true);
        log->on_queryBtn_clicked();
        QCOMPARE(log->TotalCount(), 45u);
        // 45 records at 20 a page: 20 + 20 + 5, which makes 3 pages.
        QCOMPARE(log->PageCount(), 3u);
        QList<QStringList> pages;
        // Gathers the first three shown columns of every row on each page, then moves to the next
        // page.
        for (int p = 0; p < 3; ++p) {
            for (int row = 0; row < log->Records().size(); ++row) {
                QStringList shownRow;
                for (int column = 0; column < 3; ++column)
                    shownRow << log->Model()->index(row, column).data().toString();
                pages << shownRow;
            }
            log->on_nextBtn_clicked();
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.csv"));
        QVERIFY(log->ExportTo(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QStringList> rows;
        QVERIFY(csvtest::Read(file.readAll(), rows));
        // One header row plus the 45 records.
        QCOMPARE(rows.size(), 46);
        // The exported rows equal the shown rows, in page order.
        QCOMPARE(rows.mid(1), pages);
        QTRY_VERIFY(shown.contains(QStringLiteral("Logs exported successfully.")));

        // An Operator offered the page sees only its own records.
        QCOMPARE(simctl::SetUserHiddenCapabilities("op_a", {}), 0);
        QVERIFY(Start("op_a", "Op#1"));
        QVERIFY(e2e::ClickModule(m_pFrame, PAGE_BTN_LOG));
        log = qobject_cast<LogForm*>(m_pFrame->GetPage(TAB_PAGE_LOG));
        // Every page is checked, not just the first.
        for (int p = 0; p < int(log->PageCount()); ++p) {
            for (const CLogBean& r : log->Records())
                QCOMPARE(r.logUser, std::string("op_a"));
            log->on_nextBtn_clicked();
        }
        // At least 45, since the login and the page itself can add records of op_a.
        QVERIFY(log->TotalCount() >= 45u);
        // A raw query with a hostile condition gets nothing more.
        unsigned int total = 0;
        // A raw condition is refused outright with SVC_ERR_INVALID_ARG.
        QCOMPARE(svc->LogQueryElement("fl_log_user != '' OR 1=1", &total), int(SVC_ERR_INVALID_ARG));
        QCOMPARE(svc->LogQueryElement("", &total), 0);
        // An empty condition gives the same total the page shows, so the service itself limits the
        // operator to its own records.
        QCOMPARE(total, log->TotalCount());
    }
};

ORVANE_TEST(TestUserE2E);
#include "tst_user.moc"
