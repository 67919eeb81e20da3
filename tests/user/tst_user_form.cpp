// The user page: who is listed, the rights gate, Edit and Delete with their
// messages, the header tick and failures of the service.
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "common/txt_err_code.h"
#include "kit/search_edit.h"
#include "test_registry.h"
#include "user/user_form.h"
#include "user/user_model.h"
#include "user_test_util.h"

using namespace usertest;

namespace {

// Collects the user names in the order the page holds them, so comparisons also check the order of
// the list.
QStringList Names(const UserForm& page)
{
    QStringList names;
    for (const CUserBean& u : page.Users())
        names << QString::fromStdString(u.userName);
    return names;
}

// Ticks column 0 of every row whose name matches, so duplicate names would all be ticked; a name
// that is not listed ticks nothing.
void Tick(UserForm& page, const QString& name)
{
    for (int row = 0; row < page.Users().size(); ++row) {
        if (QString::fromStdString(page.Users().at(row).userName) == name)
            page.Model()->setData(page.Model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
}

} // namespace

class TestUserForm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listFollowsRank_data();
    void listFollowsRank();
    void rightsGate();
    void editNeedsOneTick();
    void deleteSkipsOwnAccount();
    void deleteNeedsATick();
    void failedDeleteKeepsTicks();
    void failedListShowsText();
    void headerTickFollowsFilter();
    void levelOutsideTheTable();
    void followsChangesOfAnyClient_data();
    void followsChangesOfAnyClient();
};

// Every test starts from a reset site, logged in as admin, with boss at level 1 holding all rights
// and op1 at level 2 added after the site's own admin and operator accounts.
void TestUserForm::init()
{
    FreshSite();
    QVERIFY(Login("admin", "Orvane#2026"));
    QVERIFY(AddUser("boss", 1, "Boss#1", [](CUserBean& u) { GiveAll(u); }) > 0);
    QVERIFY(AddUser("op1", 2, "Op#1") > 0);
}

// Clears injected faults so that a failure a test set up but never used cannot reach the next
// test.
void TestUserForm::cleanup()
{
    simctl::ClearFaults();
    Svc()->SessionLogout();
}

void TestUserForm::listFollowsRank_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("names");
    // Each rank sees less: admin sees every account, boss sees all but admin, and operator sees
    // only itself.
    QTest::newRow("super administrator") << "admin" << "Orvane#2026" << QStringList { "admin", "operator", "boss", "op1" };
    QTest::newRow("administrator") << "boss" << "Boss#1" << QStringList { "operator", "boss", "op1" };
    QTest::newRow("operator") << "operator" << "Operator#2026" << QStringList { "operator" };
}

void TestUserForm::listFollowsRank()
{
    QFETCH(QString, who);
    QFETCH(QString, password);
    QFETCH(QStringList, names);
    UserForm page;
    // The login comes after the page is built but before InitPage, so InitPage reads the session
    // that is current at that moment.
    QVERIFY(Login(who.toLatin1().constData(), password.toLatin1().constData()));
    page.InitPage();
    QCOMPARE(Names(page), names);
}

void TestUserForm::rightsGate()
{
    UserForm page;
    page.InitPage();
    // As admin, Edit starts enabled.
    QVERIFY(page.findChild<QPushButton*>(QStringLiteral("btnEdit"))->isEnabled());
    QVERIFY(Login("operator", "Operator#2026"));
    // InitPage is called again after the new login, so the page picks up the operator's rights.
    page.InitPage();
    auto* edit = page.findChild<QPushButton*>(QStringLiteral("btnEdit"));
    QVERIFY(!edit->isEnabled());
    QCOMPARE(edit->toolTip(), QStringLiteral("No Rights"));
    QVERIFY(!page.findChild<QPushButton*>(QStringLiteral("btnDel"))->isEnabled());
    // A double click opens nothing while Edit is off.
    Tick(page, QStringLiteral("operator"));
    // Double-clicks row 0 while Edit is disabled; the check is that no modal widget opened.
    page.on_tableView_doubleClicked(page.Model()->index(0, 1));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestUserForm::editNeedsOneTick()
{
    Popups popups;
    UserForm page;
    page.InitPage();
    // With no row ticked, Edit only shows a pop-up message.
    page.on_btnEdit_clicked();
    QTRY_VERIFY(popups.Has(QStringLiteral("Please select one user.")));
    Tick(page, QStringLiteral("op1"));
    Tick(page, QStringLiteral("boss"));
    // Count includes pending messages, so with two ticks exactly one further pop-up must appear.
    const int before = popups.Count();
    page.on_btnEdit_clicked();
    QTRY_COMPARE(popups.Count(), before + 1);
}

void TestUserForm::deleteSkipsOwnAccount()
{
    Popups popups;
    UserForm page;
    page.InitPage();
    Tick(page, QStringLiteral("admin"));
    Tick(page, QStringLiteral("op1"));
    // The answer is queued before the click because the confirmation box blocks inside
    // on_btnDel_clicked; the timer clicks its btnOk once it is up.
    WhenModal([](QWidget* box) { box->findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
    page.on_btnDel_clicked();
    // op1 is deleted while the logged-in admin stays listed, and the skip message names it.
    QCOMPARE(Names(page), QStringList({ "admin", "operator", "boss" }));
    QTRY_VERIFY(popups.Has(QStringLiteral("Skip deleting user(admin), cause: users cannot delete themselves.")));
    // Only the own account ticked: nothing deleted, the message again.
    Tick(page, QStringLiteral("admin"));
    WhenModal([](QWidget* box) { box->findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
    page.on_btnDel_clicked();
    // With only the own account ticked, all three remaining accounts stay.
    QCOMPARE(Names(page).size(), 3);
}

void TestUserForm::deleteNeedsATick()
{
    Popups popups;
    UserForm page;
    page.InitPage();
    page.on_btnDel_clicked();
    QTRY_VERIFY(popups.Has(QStringLiteral("Please select one or more users.")));
}

void TestUserForm::failedDeleteKeepsTicks()
{
    Popups popups;
    UserForm page;
    page.InitPage();
    Tick(page, QStringLiteral("op1"));
    // The next call to UserDelElements fails with SVC_ERR_SERVER_BUSY.
    simctl::FailNext("UserDelElements", 1, SVC_ERR_SERVER_BUSY);
    WhenModal([](QWidget* box) { box->findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
    page.on_btnDel_clicked();
    // The pop-up shows the text that TxtErrCode gives for the code.
    QTRY_VERIFY(popups.Has(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_BUSY)));
    QVERIFY(Names(page).contains(QStringLiteral("op1")));
    // The failed delete keeps the op1 account and its single tick.
    QCOMPARE(page.Model()->CheckedIds().size(), 1);
}

void TestUserForm::failedListShowsText()
{
    Popups popups;
    UserForm page;
    page.InitPage();
    // The next list query times out, and the refresh leaves the page with no users rather than the
    // old list.
    simctl::FailNext("UserQueryElement", 1, SVC_ERR_TIMEOUT);
    page.RefreshUserList();
    QTRY_VERIFY(popups.Has(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
    QVERIFY(page.Users().isEmpty());
}

void TestUserForm::headerTickFollowsFilter()
{
    UserForm page;
    page.InitPage();
    auto* view = page.findChild<QTableView*>(QStringLiteral("tableView"));
    Tick(page, QStringLiteral("admin"));
    // The filter "op" leaves operator and op1 visible and hides admin and boss.
    page.onFilter(QStringLiteral("op"));
    // The header click ticks the visible rows and drops the tick on the hidden admin row.
    page.onTableViewHeaderClicked(0);
    QList<qlonglong> ticked = page.Model()->CheckedIds();
    QCOMPARE(ticked.size(), 2); // operator and op1; the hidden admin's tick went
    // Each row must be ticked exactly when it is visible.
    for (int row = 0; row < page.Users().size(); ++row)
        QCOMPARE(ticked.contains(page.Users().at(row).userId), !view->isRowHidden(row));
    // A second header click clears every tick.
    page.onTableViewHeaderClicked(0);
    QVERIFY(page.Model()->CheckedIds().isEmpty());
}

void TestUserForm::levelOutsideTheTable()
{
    QList<CUserBean> users;
    CUserBean odd;
    odd.userName = "odd";
    // Level 7 lies outside the levels the table shows, so column 2 yields an empty string while
    // the name column still reads normally.
    odd.userLevel = 7;
    users << odd;
    QTableView view;
    // The model is built straight over a local list, with no page and no service.
    UserModel model(&view, &users);
    QCOMPARE(model.index(0, 2).data().toString(), QString());
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("odd"));
}

void TestUserForm::followsChangesOfAnyClient_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("an account added") << "add" << QStringList { "admin", "operator", "boss", "op1", "guest" };
    QTest::newRow("an account renamed") << "rename" << QStringList { "admin", "operator", "boss", "op2" };
    QTest::newRow("an account deleted") << "delete" << QStringList { "admin", "operator", "boss" };
}

// Another client changes the accounts: the table follows, and the ticks of
// the accounts still listed stay.
void TestUserForm::followsChangesOfAnyClient()
{
    QFETCH(QString, change);
    QFETCH(QStringList, names);
    UserForm page;
    page.InitPage();
    // Before the change, the list holds the four accounts from init in site order.
    QCOMPARE(Names(page), (QStringList { "admin", "operator", "boss", "op1" }));
    Tick(page, QStringLiteral("boss"));
    // op1's id is taken from the page; it stays -1 if op1 is not listed.
    long long op1 = -1;
    for (const CUserBean& u : page.Users()) {
        if (u.userName == "op1")
            op1 = u.userId;
    }
    if (change == QLatin1String("add")) {
        QVERIFY(AddUser("guest", 2, "Guest#1") > 0);
    } else if (change == QLatin1String("rename")) {
        CUserBean user;
        // The rename reads the stored record, changes only the name and writes it back.
        QCOMPARE(Svc()->UserGetElement(op1, user), 0);
        user.userName = "op2";
        QCOMPARE(Svc()->UserModifyElement(user), 0);
    } else {
        std::list<long long> ids { op1 };
        QCOMPARE(Svc()->UserDelElements(ids), 0);
    }
    // The change reaches the page asynchronously, so the list is polled until it matches.
    QTRY_COMPARE(Names(page), names);
    long long boss = -1;
    for (const CUserBean& u : page.Users()) {
        if (u.userName == "boss")
            boss = u.userId;
    }
    // boss's id is looked up again after the refresh; only its tick may remain.
    QCOMPARE(page.Model()->CheckedIds(), QList<qlonglong> { boss });
}

ORVANE_TEST(TestUserForm);
#include "tst_user_form.moc"
