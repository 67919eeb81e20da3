// The operation-log page over the stand-in: paging, filters with the
// characters a condition must keep literal, the level's limit, failures of
// the service, the refresh after a login and after old records went, and the
// export of every page.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "common/txt_err_code.h"
#include "csv_reader.h"
#include "cut_texts.h"
#include "test_registry.h"
#include "user/log_form.h"
#include "user/log_model.h"
#include "user_test_util.h"

using namespace usertest;

namespace {

// n records of `user` (level `level`), an hour apart, the newest an hour ago.
void AddRecords(int n, const std::string& user, int level, const std::string& dev = "NVR Lobby")
{
    // Each record gets the same type, module and text id, so only the user, the first argument,
    // the device, the level and the time differ from one record to the next.
    std::vector<simctl::LogEntry> entries;
    const long long now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < n; ++i) {
        simctl::LogEntry e;
        e.bean.logType = 2;
        e.bean.logModule = 0;
        e.bean.logTextId = 42;
        e.bean.logUser = user;
        // The first argument is numbered per record ("cam0", "cam1", …), so any two records always
        // differ in their description.
        e.bean.logParam1 = "cam" + std::to_string(i);
        e.bean.logDevName = dev;
        e.level = level;
        // The oldest record comes first. For n = 3 the times are now−10800, now−7200 and now−3600.
        e.time = now - 3600 * (n - i);
        entries.push_back(e);
    }
    // All n records go to the service in one call.
    simctl::AddLogRecords(entries);
}

// Looks a widget up by its objectName. Every caller dereferences the result at once, so each name
// passed in must match an object in the form.
template <typename T> T* Child(QWidget* w, const char* name)
{
    return w->findChild<T*>(QString::fromLatin1(name));
}

// Expected log texts are built from the name the service holds for the channel, so they follow the
// site's data rather than a fixed string.
QString ChannelName(long long chnId)
{
    CChannelBean chn;
    Svc()->GetChnInfo(chnId, chn);
    return QString::fromStdString(chn.name);
}

// Builds the id of channel n on the first device named "NVR Lobby" that the service can read. It
// gives 0 when no such device exists.
long long LobbyChannel(int n)
{
    for (long long id : simctl::DeviceIds()) {
        CDeviceBean dev;
        if (Svc()->DevGetElement(id, dev) == 0 && dev.name == "NVR Lobby")
            return CChannelBean::MakeId(id, n);
    }
    return 0;
}

// Searches the cloud device list by exact name. If nothing matches it gives a default bean, which
// callers catch by testing for an empty serial.
CDeviceBean CloudDevice(const char* name)
{
    std::list<CDeviceBean> devices;
    Svc()->DevGetCloudDeviceList(0, devices);
    for (const CDeviceBean& d : devices) {
        if (d.name == name)
            return d;
    }
    return CDeviceBean();
}

// The label holds the page count after a slash, e.g. "/3". Callers compare it whole or read the
// number with mid(1).
QString PageLabel(LogForm& page)
{
    return Child<QLabel>(&page, "pageLabel")->text();
}

// Gives the users of the records on the current page, in the order the page holds them.
QStringList UsersShown(LogForm& page)
{
    QStringList users;
    for (const CLogBean& r : page.Records())
        users << QString::fromStdString(r.logUser);
    return users;
}

} // namespace

// QtTest runs each private slot as a test function. The `_data` slots give the rows that their
// namesake runs once each.
class TestLogForm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pagesOf45();
    void pageEdit_data();
    void pageEdit();
    void emptyResult();
    void startNotBeforeEnd();
    void filtersMatchLiterally_data();
    void filtersMatchLiterally();
    void levelLimits_data();
    void levelLimits();
    void unreadableUserRefusesTheQuery_data();
    void unreadableUserRefusesTheQuery();
    void serviceFailuresKeepThePage();
    void loginQueriesAgain();
    void trimmedLogResets();
    void details();
    void exportEveryPage();
    void exportCarriesWhatThePageShows_data();
    void exportCarriesWhatThePageShows();
    void exportFailure();
    void changesNameWhatTheyChanged_data();
    void changesNameWhatTheyChanged();
    void filterTextsWhole_data();
    void filterTextsWhole();
};

void TestLogForm::init()
{
    // Runs before every test function and every data row, so records, users and faults from one
    // run never reach the next.
    FreshSite();
}

void TestLogForm::cleanup()
{
    // Clears any injected fault a test left unconsumed, so it cannot fire in a later test.
    simctl::ClearFaults();
    // Logs the session out so that the next Login starts from no session.
    Svc()->SessionLogout();
}

void TestLogForm::pagesOf45()
{
    QVERIFY(Login("admin", "Orvane#2026"));
    simctl::AddLogRecords({}); // the login record is there already
    // 44 added records plus the login record make 45 in total.
    AddRecords(44, "operator", 2);
    LogForm page;
    page.InitPage();
    QCOMPARE(page.TotalCount(), 45u);
    // At the default 20 records a page, 45 records fill pages of 20, 20 and 5, which gives "/3".
    QCOMPARE(PageLabel(page), QStringLiteral("/3"));
    QCOMPARE(page.Records().size(), 20);
    Child<QPushButton>(&page, "LastPage")->click();
    QCOMPARE(page.Records().size(), 5);
    // The page edit shows a 1-based number while CurrentPage() is 0-based, so the last page reads
    // "3" here and is index 2 below.
    QCOMPARE(Child<QLineEdit>(&page, "pageEdit")->text(), QStringLiteral("3"));
    // Next on the last page does not move, so CurrentPage() stays at index 2.
    Child<QPushButton>(&page, "NextPage")->click();
    QCOMPARE(page.CurrentPage(), 2);
    Child<QPushButton>(&page, "PrevPage")->click();
    QCOMPARE(page.CurrentPage(), 1);
    // Changing the page size goes back to the first page: 45 records at 30 a page make 2 pages.
    Child<QComboBox>(&page, "cbxPage")->setCurrentIndex(2); // 30 a page
    QCOMPARE(page.CurrentPage(), 0);
    QCOMPARE(PageLabel(page), QStringLiteral("/2"));
    Child<QPushButton>(&page, "FirstPage")->click();
    QCOMPARE(page.Records().size(), 30);
}

void TestLogForm::pageEdit_data()
{
    // Each row gives the text typed, the expected 0-based page and the 1-based text the edit is
    // rewritten with. There are 45 records, so 3 pages.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("shown");
    // Zero, negative and empty input all land on the first page. A number past the end is clamped
    // to the last page, so "9" becomes page index 2, shown as "3".
    QTest::newRow("zero") << "0" << 0 << "1";
    QTest::newRow("negative") << "-4" << 0 << "1";
    QTest::newRow("nothing") << "" << 0 << "1";
    QTest::newRow("two") << "2" << 1 << "2";
    QTest::newRow("beyond") << "9" << 2 << "3";
}

void TestLogForm::pageEdit()
{
    QFETCH(QString, typed);
    QFETCH(int, page);
    QFETCH(QString, shown);
    QVERIFY(Login("admin", "Orvane#2026"));
    AddRecords(44, "operator", 2);
    LogForm form;
    form.InitPage();
    auto* edit = Child<QLineEdit>(&form, "pageEdit");
    edit->setText(typed);
    // Reads the edit, clamps the value and writes the clamped number back into the edit.
    form.setCurrentPage();
    QCOMPARE(form.CurrentPage(), page);
    QCOMPARE(edit->text(), shown);
}

void TestLogForm::emptyResult()
{
    QVERIFY(Login("admin", "Orvane#2026"));
    LogForm page;
    page.InitPage();
    Child<QCheckBox>(&page, "userCheckBox")->setChecked(true);
    // No record has this user, so the query matches nothing.
    Child<QLineEdit>(&page, "editUser")->setText(QStringLiteral("nobody"));
    page.on_queryBtn_clicked();
    QCOMPARE(page.TotalCount(), 0u);
    // An empty result still counts as one page.
    QCOMPARE(PageLabel(page), QStringLiteral("/1"));
    // With no records, neither Next nor Last moves away from page 0.
    Child<QPushButton>(&page, "NextPage")->click();
    Child<QPushButton>(&page, "LastPage")->click();
    QCOMPARE(page.CurrentPage(), 0);
    QVERIFY(page.Records().isEmpty());
}

void TestLogForm::startNotBeforeEnd()
{
    Popups popups;
    QVERIFY(Login("admin", "Orvane#2026"));
    LogForm page;
    page.InitPage();
    // The count is taken before the new records are added. If the refused query had run, the total
    // would have grown by 3.
    const unsigned int before = page.TotalCount();
    AddRecords(3, "operator", 2);
    Child<QCheckBox>(&page, "timeCheckBox")->setChecked(true);
    auto* start = Child<QDateTimeEdit>(&page, "startTimeEdit");
    // The end is set equal to the start. Equal times count as "not earlier" and are refused.
    Child<QDateTimeEdit>(&page, "endTimeEdit")->setDateTime(start->dateTime());
    page.on_queryBtn_clicked();
    QTRY_VERIFY(popups.Has(QStringLiteral("The start time should be earlier than the end time.")));
    QCOMPARE(page.TotalCount(), before);
}

void TestLogForm::filtersMatchLiterally_data()
{
    // Each row names the check box and the edit of one filter, the text typed and the users
    // expected. The three records below are built so that a pattern match would catch more than
    // one of them.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("users");
    // Read as a wildcard, "_" would also match "opx1" and "op11". Only "op_1" is expected, so the
    // underscore must match literally.
    QTest::newRow("underscore") << "userCheckBox" << "editUser" << "op_1" << QStringList { "op_1" };
    // Read as a wildcard, "%" would also match the device "50a its". Only the device "50%_it's"
    // contains "50%" literally.
    QTest::newRow("percent in a device") << "devNameCheckBox" << "editDevName" << "50%" << QStringList { "opx1" };
    QTest::newRow("quote in a device") << "devNameCheckBox" << "editDevName" << "it's" << QStringList { "opx1" };
    // The user filter is a contains match: "x1" finds "opx1" but not "op11".
    QTest::newRow("substring") << "userCheckBox" << "editUser" << "x1" << QStringList { "opx1" };
}

void TestLogForm::filtersMatchLiterally()
{
    QFETCH(QString, box);
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QStringList, users);
    QVERIFY(Login("admin", "Orvane#2026"));
    AddRecords(1, "op_1", 2, "50a its");
    AddRecords(1, "opx1", 2, "50%_it's");
    AddRecords(1, "op11", 2, "plain");
    LogForm page;
    page.InitPage();
    // The widget names come from the data row as QString and are converted to Latin-1 for Child().
    Child<QCheckBox>(&page, box.toLatin1().constData())->setChecked(true);
    Child<QLineEdit>(&page, edit.toLatin1().constData())->setText(typed);
    page.on_queryBtn_clicked();
    QCOMPARE(UsersShown(page), users);
}

void TestLogForm::levelLimits_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QStringList>("users");
    // The newest record is listed first. Boss (time +2), then viewer (+1), then admin (+0). Each
    // level sees its own records and those of lower levels; an operator sees only its own.
    QTest::newRow("super administrator") << "admin" << QStringList { "boss", "viewer", "admin" };
    QTest::newRow("administrator") << "boss" << QStringList { "boss", "viewer" };
    QTest::newRow("operator") << "viewer" << QStringList { "viewer" };
}

void TestLogForm::levelLimits()
{
    QFETCH(QString, who);
    QFETCH(QStringList, users);
    QVERIFY(Login("admin", "Orvane#2026"));
    // "boss" is created at level 1 with every right, and "viewer" below at level 2.
    QVERIFY(AddUser("boss", 1, "Boss#1", [](CUserBean& u) { GiveAll(u); }) > 0);
    QVERIFY(AddUser("viewer", 2, "View#1") > 0);
    simctl::SetUserHiddenCapabilities("viewer", {});
    // The test then expects records dated 2001 to be listed, which relies on this setting.
    simctl::SetLogRetentionDays(0);
    std::vector<simctl::LogEntry> entries(3);
    const char* actors[] = { "admin", "viewer", "boss" };
    // The levels pair with the actors: admin 0, viewer 2, boss 1.
    const int levels[] = { 0, 2, 1 };
    for (int i = 0; i < 3; ++i) {
        entries[size_t(i)].bean.logUser = actors[i];
        entries[size_t(i)].level = levels[i];
        entries[size_t(i)].time = 1000000000 + i; // 2001
    }
    simctl::AddLogRecords(entries);
    const QMap<QString, QString> passwords { { "admin", "Orvane#2026" }, { "boss", "Boss#1" }, { "viewer", "View#1" } };
    QVERIFY(Login(who.toLatin1().constData(), passwords.value(who).toLatin1().constData()));
    LogForm page;
    page.InitPage();
    // Limiting the range to 2001 leaves out the login records written today, so only the three
    // records above can appear.
    Child<QCheckBox>(&page, "timeCheckBox")->setChecked(true);
    Child<QDateTimeEdit>(&page, "startTimeEdit")->setDateTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
    Child<QDateTimeEdit>(&page, "endTimeEdit")->setDateTime(QDateTime(QDate(2001, 12, 31), QTime(0, 0)));
    page.on_queryBtn_clicked();
    QCOMPARE(UsersShown(page), users);
}

void TestLogForm::unreadableUserRefusesTheQuery_data()
{
    QTest::addColumn<QString>("op");
    // Each row names the service call that fails once: reading the own account, or reading the
    // account list. Either one is needed to learn the level's limit.
    QTest::newRow("own account") << "SessionQueryUserInfo";
    QTest::newRow("account list") << "UserQueryElement";
}

void TestLogForm::unreadableUserRefusesTheQuery()
{
    QFETCH(QString, op);
    Popups popups;
    QVERIFY(Login("admin", "Orvane#2026"));
    QVERIFY(AddUser("boss", 1, "Boss#1", [](CUserBean& u) { GiveAll(u); }) > 0);
    // "boss" is an administrator, so it must never see the level-0 records added below.
    QVERIFY(Login("boss", "Boss#1"));
    LogForm page;
    page.InitPage();
    const QList<CLogBean> shown = page.Records();
    AddRecords(5, "admin", 0);
    // Only the next call of this operation fails; the one after it succeeds again.
    simctl::FailNext(op.toStdString(), 1, SVC_ERR_SYSTEM);
    page.on_queryBtn_clicked();
    // Refused with the code's text: no query without the limit, the page as it was.
    QTRY_VERIFY(popups.Has(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SYSTEM)));
    // The refused query leaves the page with as many records as it had before.
    QCOMPARE(page.Records().size(), shown.size());
    // The fault is spent by now, so this query runs with the limit, and the level-0 "admin"
    // records stay hidden.
    page.on_queryBtn_clicked();
    QVERIFY(!UsersShown(page).contains(QStringLiteral("admin")));
}

void TestLogForm::serviceFailuresKeepThePage()
{
    Popups popups;
    QVERIFY(Login("admin", "Orvane#2026"));
    // 30 added records plus the login record make 31, which is 2 pages of 20.
    AddRecords(30, "operator", 2);
    LogForm page;
    page.InitPage();
    QCOMPARE(page.Records().size(), 20);
    // The count query fails once. Both the records and the page count stay as they were.
    simctl::FailNext("LogQueryElement", 1, SVC_ERR_BUSY);
    page.on_queryBtn_clicked();
    QTRY_VERIFY(popups.Has(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_BUSY)));
    QCOMPARE(page.Records().size(), 20);
    QCOMPARE(PageLabel(page), QStringLiteral("/2"));
    // Here the count succeeds and the record fetch fails. The new page shows no records, yet still
    // reads "/2".
    simctl::FailNext("LogGetElement", 1, SVC_ERR_TIMEOUT);
    Child<QPushButton>(&page, "NextPage")->click();
    QTRY_VERIFY(popups.Has(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
    QVERIFY(page.Records().isEmpty());
    QCOMPARE(PageLabel(page), QStringLiteral("/2"));
}

void TestLogForm::loginQueriesAgain()
{
    QVERIFY(Login("admin", "Orvane#2026"));
    AddRecords(3, "admin", 0);
    LogForm page;
    page.InitPage();
    QVERIFY(UsersShown(page).contains(QStringLiteral("admin")));
    // Switching the session to another user and calling InitPage again queries afresh under the
    // new user's level.
    QVERIFY(Login("operator", "Operator#2026"));
    page.InitPage();
    const QStringList users = UsersShown(page);
    // Only the operator's own records are left, compared as a set because order does not matter
    // here.
    QCOMPARE(QSet<QString>(users.begin(), users.end()), QSet<QString>({ "operator" }));
}

void TestLogForm::trimmedLogResets()
{
    QVERIFY(Login("admin", "Orvane#2026"));
    LogForm page;
    page.InitPage();
    // The user filter is ticked on purpose, so the test can see that the refresh clears it.
    Child<QCheckBox>(&page, "userCheckBox")->setChecked(true);
    AddRecords(2, "admin", 0);
    std::vector<simctl::LogEntry> old(1);
    // A record 100 days old, which is past the 30-day retention set below.
    old[0].time = QDateTime::currentSecsSinceEpoch() - 100 * 86400;
    simctl::AddLogRecords(old);
    simctl::SetLogRetentionDays(30); // drops the old record: group 26, type 32
    // Waits until the service's events have been delivered. Then the page must reset its filters
    // and show the service's new total.
    QVERIFY(simctl::WaitEventsDelivered());
    QTRY_VERIFY(!Child<QCheckBox>(&page, "userCheckBox")->isChecked());
    QTRY_COMPARE(page.TotalCount(), unsigned(simctl::LogRecordCount()));
}

void TestLogForm::details()
{
    Popups popups;
    QVERIFY(Login("admin", "Orvane#2026"));
    AddRecords(2, "operator", 2);
    LogForm page;
    page.InitPage();
    auto* table = Child<QTableView>(&page, "logTableView");
    // With no current row, the detail button only asks for a selection.
    table->setCurrentIndex(QModelIndex());
    page.on_detailInfoBtn_clicked();
    QTRY_VERIFY(popups.Has(QStringLiteral("Please select a record.")));
    table->setCurrentIndex(page.Model()->index(0, 0));
    QString shown;
    // WhenModal runs the callback on the detail dialog. The callback gathers the text of every
    // line edit, each followed by '|', and then closes the dialog with its button.
    WhenModal([&shown](QWidget* dialog) {
        const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
        for (QLineEdit* e : edits)
            shown += e->text() + QLatin1Char('|');
        dialog->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    page.on_detailInfoBtn_clicked();
    // The trailing '|' makes this an exact field match for the user, not a prefix of a longer
    // name.
    QVERIFY(shown.contains(QStringLiteral("operator|")));
    QVERIFY(shown.contains(QString::fromStdString(page.Records().at(0).logTime)));
}

void TestLogForm::exportEveryPage()
{
    QVERIFY(Login("admin", "Orvane#2026"));
    // The device name holds a comma and quotes, so the CSV writer must quote it. It contains no
    // line break, so the CRLF count below still equals the number of lines.
    AddRecords(44, "operator", 2, "Dev, \"A\"");
    LogForm page;
    page.InitPage();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.csv"));
    QVERIFY(page.ExportTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // 46 CRLFs means the header plus 45 records: 44 added plus the login record, taken from all 3
    // pages and not just the one shown.
    QCOMPARE(data.count("\r\n"), 46);
    // Every page's rows, in the order the pages show them.
    QStringList pageUsers;
    // Walks the three pages and collects each record's log time in page order. Despite its name,
    // pageUsers holds times.
    for (int p = 0; p < 3; ++p) {
        for (const CLogBean& r : page.Records())
            pageUsers << QString::fromStdString(r.logTime);
        Child<QPushButton>(&page, "NextPage")->click();
    }
    QCOMPARE(pageUsers.size(), 45);
    const QStringList lines = QString::fromUtf8(data).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (int i = 0; i < 45; ++i)
        QVERIFY(lines.at(i + 1).startsWith(pageUsers.at(i) + QLatin1Char(',')));
}

// One record of each kind a description treats apart, as the service logs them.
void TestLogForm::exportCarriesWhatThePageShows_data()
{
    // Each row gives the fields of one logged record and a piece of the description the table must
    // show for it.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("textId");
    QTest::addColumn<QString>("param1");
    QTest::addColumn<QString>("param2");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("shown"); // a piece of what the table says
    QTest::newRow("failed add names its reason")
        << 1 << 1 << 3 << "Gate, west" << "10.1.1.1" << 2032 << "operation result: failed, reason:";
    QTest::newRow("user level by name") << 1 << 4 << 9 << "viewer" << "2" << 0 << "add user(viewer)(Operator)";
    QTest::newRow("configuration with its arguments")
        << 1 << 5 << 39 << "Video" << "2" << 0 << "modify the system configuration items(Video)(2)";
    // An empty second argument leaves empty parentheses behind, and no placeholder.
    QTest::newRow("no second argument") << 1 << 1 << 3 << "1" << "" << 0 << "add device(1)(),";
    QTest::newRow("login record as it is") << 0 << 7 << 0 << "viewer" << "" << 0 << "User viewer login";
}

void TestLogForm::exportCarriesWhatThePageShows()
{
    QFETCH(int, type);
    QFETCH(int, module);
    QFETCH(int, textId);
    QFETCH(QString, param1);
    QFETCH(QString, param2);
    QFETCH(int, result);
    QFETCH(QString, shown);
    QVERIFY(Login("admin", "Orvane#2026"));
    simctl::LogEntry e;
    e.bean.logType = type;
    e.bean.logModule = module;
    e.bean.logTextId = textId;
    e.bean.logResult = result;
    e.bean.logUser = "admin";
    e.bean.logParam1 = param1.toStdString();
    e.bean.logParam2 = param2.toStdString();
    e.level = 0;
    e.time = QDateTime::currentSecsSinceEpoch() - 60;
    // 25 operator records, the login record and e make 27, which is 2 pages at 20 a page.
    AddRecords(25, "operator", 2); // the page shows 20: the export takes every page
    simctl::AddLogRecords({ e });
    LogForm page;
    page.InitPage();
    QList<QStringList> pages;
    // The first expected row is the CSV header. The rows after it are the table's first three
    // columns, page by page.
    pages << QStringList { "Log Time", "Username", "Log Description" };
    // "/2" becomes 2.
    const int pageCount = PageLabel(page).mid(1).toInt();
    QVERIFY(pageCount >= 2);
    for (int p = 0; p < pageCount; ++p) {
        // The model is read again on each page, because the page change refreshes it.
        const QAbstractItemModel* model = Child<QTableView>(&page, "logTableView")->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList fields;
            for (int col = 0; col < 3; ++col)
                fields << model->index(row, col).data().toString();
            pages << fields;
        }
        Child<QPushButton>(&page, "NextPage")->click();
    }
    bool found = false;
    for (const QStringList& fields : pages)
        found = found || fields.at(2).contains(shown);
    QVERIFY2(found, qPrintable(shown));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.csv"));
    QVERIFY(page.ExportTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QStringList> rows;
    QVERIFY(csvtest::Read(file.readAll(), rows));
    // The export must match what the pages show: the same header, rows, order and text.
    QCOMPARE(rows, pages);
}

void TestLogForm::exportFailure()
{
    Popups popups;
    QVERIFY(Login("admin", "Orvane#2026"));
    LogForm page;
    page.InitPage();
    QTemporaryDir dir;
    // The folder does not exist, so opening the file fails, and the success message must not
    // follow the failure.
    QVERIFY(!page.ExportTo(dir.filePath(QStringLiteral("no/such/folder/x.csv"))));
    QTRY_VERIFY(popups.Has(QStringLiteral("Failed to open file.")));
    QVERIFY(!popups.Has(QStringLiteral("Logs exported successfully.")));
    // The export stops when a record fetch fails, and the path is left without a file.
    simctl::FailNext("LogGetElement", 1, SVC_ERR_IO);
    const QString path = dir.filePath(QStringLiteral("x.csv"));
    QVERIFY(!page.ExportTo(path));
    QVERIFY(!QFile::exists(path));
    QTRY_VERIFY(popups.Has(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_IO)));
}

// What the service logs for a change reaches the page with every argument
// filled: the cameras a schedule went to, the cloud devices taken in or out,
// the camera and span of a playback, a linkage's kinds, an alarm's preset call.
void TestLogForm::changesNameWhatTheyChanged_data()
{
    // Each row picks one branch below. Each branch makes a change through the service and builds
    // the description the log should show for it.
    QTest::addColumn<QString>("change");
    QTest::newRow("copy a schedule") << "copy";
    QTest::newRow("manage a cloud device") << "manage";
    QTest::newRow("stop managing a cloud device") << "unmanage";
    QTest::newRow("rename a cloud device") << "rename";
    QTest::newRow("play back") << "playback";
    QTest::newRow("link an alarm") << "link";
    QTest::newRow("an alarm calls a preset") << "alarm";
}

void TestLogForm::changesNameWhatTheyChanged()
{
    QFETCH(QString, change);
    QVERIFY(Login("admin", "Orvane#2026"));
    // Logs out of the cloud first, so that the login below starts from no cloud session.
    Svc()->MyCloudLogout();
    QCOMPARE(Svc()->MyCloudLogin("demo@orvane.example", "Cloud#2026"), 0);
    const CDeviceBean home = CloudDevice("Cloud NVR Home");
    const QString serial = QString::fromStdString(home.serial);
    QVERIFY(!serial.isEmpty());
    std::list<long long> ids { home.id };
    QString expected;
    if (change == QLatin1String("copy")) {
        // The record plan of channel 1 is copied to channels 2 and 3. The log names both target
        // cameras, separated by ", ".
        std::list<long long> cameras { LobbyChannel(2), LobbyChannel(3) };
        CLocalRecordPlanBean plan;
        QCOMPARE(Svc()->CameraGetLocalRecordPlan(LobbyChannel(1), plan), 0);
        QCOMPARE(Svc()->CopyRecplan(cameras, plan, 0), 0);
        expected = QStringLiteral("of camera(%1, %2)").arg(ChannelName(LobbyChannel(2)), ChannelName(LobbyChannel(3)));
    } else if (change == QLatin1String("manage")) {
        QCOMPARE(Svc()->DevUpdateManageState(ids, 1), 0);
        expected = QStringLiteral("add device(Cloud NVR Home)(%1)").arg(serial);
    } else if (change == QLatin1String("unmanage")) {
        // The device is first taken into management, so that stopping it logs a delete.
        QCOMPARE(Svc()->DevUpdateManageState(ids, 1), 0);
        QCOMPARE(Svc()->DevUpdateManageState(ids, 0), 0);
        expected = QStringLiteral("delete device(Cloud NVR Home)(%1)").arg(serial);
    } else if (change == QLatin1String("playback")) {
        // Plays back one hour of recording that ends ten minutes ago, then stops it. The log shows
        // the start with the system locale: the short date and the long time.
        const N_TIME_T end = QDateTime::currentSecsSinceEpoch() - 600;
        CVideoRecordParam param;
        param.chnId = LobbyChannel(1);
        param.dayBegin = end - 3600;
        param.dayEnd = end;
        param.playTime = param.dayBegin;
        param.recordSrc = RECORD_SRC_DEVICE;
        Svc()->AvRecordPlay(0x7100001ULL, param);
        Svc()->AvStopPlay(0x7100001ULL);
        const QDateTime from = QDateTime::fromSecsSinceEpoch(param.dayBegin);
        expected = QStringLiteral("start playback(%1)(start time:%2 %3,")
                       .arg(ChannelName(LobbyChannel(1)), QLocale::system().toString(from.date(), QLocale::ShortFormat),
                           QLocale::system().toString(from.time(), QLocale::LongFormat));
    } else if (change == QLatin1String("link")) {
        const long long dome = DeviceNamed("PTZ Dome Entrance");
        CAlarmLinkActCfg cfg;
        // Links the dome to the motion alarm of "Fisheye Hall" for live view, with a live time of
        // 30.
        cfg.linkMap[dome].devId = dome;
        cfg.linkMap[dome].liveTime = 30;
        QCOMPARE(Svc()->AlarmSetLink(DeviceNamed("Fisheye Hall"), "", ALARM_TYPE_MOTION_START, "", cfg), 0);
        expected = QStringLiteral("add Fisheye Hall alarm-triggered PTZ Dome Entrance live view configuration");
    } else if (change == QLatin1String("alarm")) {
        const long long dome = DeviceNamed("PTZ Dome Entrance");
        CAlarmLinkActCfg cfg;
        cfg.linkMap[dome].devId = dome;
        // Sets preset 3, named "Gate", on the dome. Raising the alarm then logs the preset call
        // under the name of the dome's channel 1.
        cfg.linkMap[dome].presetNo = 3;
        cfg.linkMap[dome].presetName = "Gate";
        QCOMPARE(Svc()->AlarmSetLink(DeviceNamed("Fisheye Hall"), "", ALARM_TYPE_MOTION_START, "", cfg), 0);
        simctl::RaiseAlarmOn(CChannelBean::MakeId(DeviceNamed("Fisheye Hall"), 1), ALARM_TYPE_MOTION_START);
        expected = QStringLiteral("alarm-triggered preset(%1: Gate), operation result: succeeded")
                       .arg(ChannelName(CChannelBean::MakeId(dome, 1)));
    } else {
        // The last branch, "rename", renames the cloud device; the log shows the new name with the
        // serial.
        QCOMPARE(Svc()->MyCloudRenameDevice(home.id, "Home Recorder", 0), 0);
        expected = QStringLiteral("edit device(Home Recorder)(%1)").arg(serial);
    }
    LogForm page;
    page.InitPage();
    QStringList shown;
    const QAbstractItemModel* model = Child<QTableView>(&page, "logTableView")->model();
    // Collects column 2, the description, of every row on the page and joins them so a failure
    // prints them all.
    for (int row = 0; row < model->rowCount(); ++row)
        shown << model->index(row, 2).data().toString();
    const QString all = shown.join(QLatin1Char('\n'));
    QVERIFY2(all.contains(expected), qPrintable(all));
    // No description may keep an unfilled %1…%9 placeholder.
    QVERIFY2(!all.contains(QRegularExpression(QStringLiteral("%[1-9]"))), qPrintable(all));
}

// The filters show their texts whole, the times of the time range included,
// in both languages.
void TestLogForm::filterTextsWhole_data()
{
    // Adds one row per language, each with the "language" column read below.
    cuttexts::AddLanguageRows();
}

void TestLogForm::filterTextsWhole()
{
    QFETCH(QString, language);
    // Switches the client to the row's language; Translated() confirms the switch took hold.
    cuttexts::ClientLook look(language);
    QVERIFY(look.Translated());
    QVERIFY(Login("admin", "Orvane#2026"));
    LogForm page;
    // The page is shown at a fixed size so the cut-text check below measures real layout.
    page.resize(1400, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QStringList cut = cuttexts::Find(&page) + cuttexts::FindTimes(&page);
    // Joins every cut text found, in the filters and in the time range. An empty string means none
    // was cut, and on failure the joined list names them.
    QCOMPARE(cut.join(QLatin1String("; ")), QString());
}

ORVANE_TEST(TestLogForm);
#include "tst_log_form.moc"
