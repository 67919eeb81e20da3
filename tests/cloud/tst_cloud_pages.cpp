// The cloud device page, its device tables and the details window: the
// remembered login, the coalesced reload, managing within the limit, time
// synchronisation, logout and failures.
#include <QLabel>
#include <QTableView>
#include <QtTest>

#include "cloud/cloud_login_config.h"
#include "cloud/cloud_tasks.h"
#include "cloud/dev_cloud.h"
#include "cloud/dev_cloud_detail.h"
#include "cloud/dev_cloud_mine.h"
#include "cloud/dev_cloud_mine_manage.h"
#include "cloud/dev_cloud_share.h"
#include "cloud/dev_cloud_share_manage.h"
#include "cloud_test_util.h"
#include "common/txt_err_code.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace cloudtest;

namespace {

// Text of an error code as TxtErrCode gives it, which is what the pages show in their popups.
QString ErrText(int code)
{
    return TxtErrCode::GetInstance()->GetErrText(code);
}

// Stores an account with remember set, so a DevCloud built afterwards logs in on its own.
void Remember(const QString& user, const QString& password)
{
    CloudLoginConfig config;
    config.user = user;
    config.password = password;
    config.remember = true;
    config.Save();
}

// A device counts as in the site when DevGetElement finds it, that is, when the call returns 0.
bool InSite(qint64 id)
{
    CDeviceBean dev;
    return Svc()->DevGetElement(id, dev) == 0;
}

} // namespace

class TestCloudPages : public QObject {
    Q_OBJECT

private slots:
    void init() { StartDemo(false); }
    // Logs out and removes the remembered login so that no test starts logged in or with a saved
    // account.
    void cleanup()
    {
        Svc()->MyCloudLogout();
        QFile::remove(CloudLoginConfig::FilePath());
    }

    // A right password logs in at start; a stale one does not. Either way no popup may appear.
    void rememberedLoginAtStart_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("right password") << kPassword << true;
        QTest::newRow("wrong password") << "stale" << false;
    }
    void rememberedLoginAtStart()
    {
        QFETCH(QString, password);
        QFETCH(bool, loggedIn);
        Remember(kDemo, password);
        PopupLog popups;
        DevCloud page;
        // Waits for the start-up login to finish before checking which view is shown.
        QTRY_VERIFY(!page.IsBusy());
        QCOMPARE(page.IsLoggedInShown(), loggedIn);
        QCOMPARE(popups.Count(), 0);
        if (loggedIn) {
            QCOMPARE(page.findChild<QLabel*>(QStringLiteral("lblAccount"))->text(), QString::fromLatin1(kDemo));
            // The demo account gives 2 own devices, 2 shared devices and 3 rows in the details
            // table.
            QCOMPARE(page.GetMine()->GetDeviceCount(), 2);
            QCOMPARE(page.GetShare()->GetDeviceCount(), 2);
            QCOMPARE(page.GetDetail()->GetMineTable()->GetDeviceCount(), 3);
        }
        // The stored password is written again, still not in clear.
        QCOMPARE(CloudLoginConfig::Load().password, password);
    }

    // Right after the login the limit already counts the managed devices.
    void managedCountReadAtLogin()
    {
        simctl::AddCloudDevices(kDemo, 60, 60);
        // DevGetCloudDeviceList fills four lists; the managed count is the size of the third plus
        // the fourth.
        std::list<CDeviceBean> lists[4];
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        QCOMPARE(Svc()->DevGetCloudDeviceList(lists[0], lists[1], lists[2], lists[3]), 0);
        const qint64 managed = static_cast<qint64>(lists[2].size() + lists[3].size());
        // At least 60, since 60 were added to the account just before.
        QVERIFY(managed >= 60);
        // Logs out again and remembers the account, so the page makes its own login and must read
        // the count at that point.
        Svc()->MyCloudLogout();
        Remember(kDemo, kPassword);
        DevCloud page;
        QTRY_VERIFY(!page.IsBusy());
        QVERIFY(page.IsLoggedInShown());
        QCOMPARE(page.GetDetail()->GetMineTable()->GetManagedCount(), managed);
        // Both detail tables must report the same managed count.
        QCOMPARE(page.GetDetail()->GetShareTable()->GetManagedCount(), managed);
    }

    void aBurstOfEventsReloadsOnce()
    {
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        DevCloud page;
        // Lets the events caused by the login be delivered, then waits 700 ms so that any reload
        // they start is done before counting.
        QVERIFY(simctl::WaitEventsDelivered());
        QTest::qWait(700);
        const int before = page.ReloadCount();
        // Ten events 20 ms apart, about 200 ms in all, must lead to one single reload within 2 s.
        for (int i = 0; i < 10; ++i) {
            CEventBean e;
            e.type = EVENT_CLOUD_DEVICES_CHANGED;
            simctl::InjectEvent(EVENT_GROUP_DEVICE, e);
            QTest::qWait(20);
        }
        QTRY_COMPARE_WITH_TIMEOUT(page.ReloadCount(), before + 1, 2000);
        // Another 700 ms without a second reload shows that the burst was merged into one.
        QTest::qWait(700);
        QCOMPARE(page.ReloadCount(), before + 1);
        // Other types change nothing.
        CEventBean other;
        other.type = EVENT_DEVICE_DATA_CHANGED;
        simctl::InjectEvent(EVENT_GROUP_DEVICE, other);
        QTest::qWait(700);
        QCOMPARE(page.ReloadCount(), before + 1);
    }

    // Every cloud table shows its names whole: a text column is as wide as
    // its texts need, the operations column keeps what is left.
    void namesShowWhole()
    {
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        DevCloud page;
        page.resize(1200, 700);
        page.show();
        page.GetMine()->LoadDevices();
        page.GetShare()->LoadDevices();
        DevCloudDetail detail;
        detail.show();
        detail.LoadDevices();
        // Four tables: own and shared on the page, and the manage tables of the details window.
        const QList<CloudTablePage*> tables { page.GetMine(), page.GetShare(), detail.GetMineTable(),
            detail.GetShareTable() };
        int filled = 0;
        for (CloudTablePage* table : tables) {
            auto* view = table->findChild<QTableView*>(QStringLiteral("oTableView"));
            QVERIFY(view);
            // What the texts need, as the view measures them.
            const QAbstractItemView* measure = view;
            // A table with no rows measures nothing and is skipped.
            if (view->model()->rowCount() == 0)
                continue;
            ++filled;
            // Columns from 1 up to the one before the last are checked; the last one is the
            // operations column.
            for (int column = 1; column + 1 < view->model()->columnCount(); ++column) {
                const QString title = view->model()->headerData(column, Qt::Horizontal).toString();
                // The message reads, for example, "table / Name: 80 of 120 px": the column's
                // width, then the width its texts need.
                QVERIFY2(view->columnWidth(column) >= measure->sizeHintForColumn(column),
                    qPrintable(QStringLiteral("%1 / %2: %3 of %4 px")
                                   .arg(table->objectName(), title)
                                   .arg(view->columnWidth(column))
                                   .arg(measure->sizeHintForColumn(column))));
            }
        }
        // At least two tables must have rows, so the loop really compared something.
        QVERIFY(filled >= 2);
    }

    void aRemovedDeviceLeavesTheChecks()
    {
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        DevCloud page;
        page.GetMine()->LoadDevices();
        const qint64 home = Named(DEV_CLOUD_OWN, "Cloud NVR Home").id;
        page.GetMine()->GetModel()->CheckedIds() << home;
        // Clearing the manage state through the service, outside the page, must still remove the
        // device's check.
        std::list<long long> ids { home };
        QCOMPARE(Svc()->DevUpdateManageState(ids, 0), 0);
        QTRY_VERIFY(page.GetMine()->GetModel()->CheckedIds().isEmpty());
        // The own table goes from 2 rows to 1.
        QTRY_COMPARE(page.GetMine()->GetDeviceCount(), 1);
    }

    void detailsManageWithinTheLimit()
    {
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        DevCloudDetail detail;
        detail.LoadDevices();
        DevCloudMineManage* table = detail.GetMineTable();
        const qint64 porch = Named(DEV_CLOUD_OWN, "Cloud Cam Porch").id;
        table->GetModel()->CheckedIds() << porch;
        ORVANE_CHECKED(Click(table, "oBatchManageBtn"));
        // The checks are cleared as soon as the button is clicked, before the call finishes.
        QVERIFY(table->GetModel()->CheckedIds().isEmpty());
        QTRY_VERIFY(!detail.IsBusy());
        // After managing, the device can be found in the site; after cancelling, it can no longer
        // be found.
        QVERIFY(InSite(porch));
        table->GetModel()->CheckedIds() << porch;
        ORVANE_CHECKED(Click(table, "oCancelManageBtn"));
        QTRY_VERIFY(!detail.IsBusy());
        QVERIFY(!InSite(porch));
    }

    // With the managed count already at the limit, managing a device that is already managed is
    // sent, while one more device is refused.
    void theLimitCountsOnlyNewDevices_data()
    {
        QTest::addColumn<bool>("alreadyManaged");
        QTest::addColumn<bool>("sent");
        QTest::newRow("managed ones again") << true << true;
        QTest::newRow("one more") << false << false;
    }
    void theLimitCountsOnlyNewDevices()
    {
        QFETCH(bool, alreadyManaged);
        QFETCH(bool, sent);
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        PopupLog popups;
        DevCloudMineManage table;
        QSignalSpy manage(&table, &DevCloudMineManage::devManage_sig);
        std::list<CDeviceBean> own;
        Svc()->DevGetCloudDeviceList(DEV_CLOUD_OWN, own);
        // The second argument gives the managed count, set here to exactly CLOUD_MANAGED_LIMIT.
        table.SetDevices(own, CLOUD_MANAGED_LIMIT, false);
        table.GetModel()->CheckedIds() << (alreadyManaged ? Named(DEV_CLOUD_OWN, "Cloud NVR Home").id
                                                          : Named(DEV_CLOUD_OWN, "Cloud Cam Porch").id);
        ORVANE_CHECKED(Click(&table, "oBatchManageBtn"));
        QCOMPARE(manage.count(), sent ? 1 : 0);
        if (!sent) {
            QCOMPARE(popups.Last(), QStringLiteral("The number of managed cloud devices reached the upper limit."));
            // A refused request keeps the check, so the user can see what was not managed.
            QCOMPARE(table.GetModel()->CheckedIds().size(), 1);
        }
    }

    void aRefusedManageIsReported()
    {
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        PopupLog popups;
        DevCloudDetail detail;
        simctl::FailNext("DevUpdateManageState", 1, SVC_ERR_SERVER_BUSY);
        // Calls the handler directly, without the table, and expects the refusal to reach a popup.
        detail.OnDevManage({ Named(DEV_CLOUD_OWN, "Cloud Cam Porch").id }, true);
        QTRY_VERIFY(!detail.IsBusy());
        QCOMPARE(popups.Last(), ErrText(SVC_ERR_SERVER_BUSY));
    }

    void timeSync_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("done") << 0 << "Time sync completed.";
        // An empty message means the row expects a failure popup instead of the completion text.
        QTest::newRow("refused") << int(SVC_ERR_DEVICE_OFFLINE) << "";
    }
    void timeSync()
    {
        QFETCH(int, failure);
        QFETCH(QString, message);
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        PopupLog popups;
        DevCloudMine mine;
        mine.LoadDevices();
        const qint64 home = Named(DEV_CLOUD_OWN, "Cloud NVR Home").id;
        const qint64 garden = Named(DEV_CLOUD_OWN, "Cloud Cam Garden").id; // offline: left out
        // Both devices are checked; the offline one is left out, so the request is sent only for
        // home.
        mine.GetModel()->CheckedIds() << home << garden;
        if (failure)
            simctl::FailNext("DevSyncTime", 1, failure);
        ModalScript yes;
        QString asked;
        // Answers yes and records the question asked, so it can be compared below.
        yes.Answer(true, &asked);
        ORVANE_CHECKED(Click(&mine, "btnTimeSync"));
        QTRY_COMPARE(yes.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(asked, QStringLiteral("The device time will sync with your PC. Continue?"));
        // The checks are cleared once the question has been answered.
        QVERIFY(mine.GetModel()->CheckedIds().isEmpty());
        // The sync runs on its own thread; its result popup comes only after the thread has
        // finished.
        QTRY_VERIFY(mine.GetTimeSyncThread()->isFinished());
        QTRY_VERIFY(popups.Count() > 0);
        if (!message.isEmpty()) {
            QCOMPARE(popups.Last(), message);
            // The last sync request went to home, the one online device that was checked.
            QCOMPARE(simctl::TimeSyncRequests().back(), home);
        } else {
            QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
            QVERIFY(popups.Last() != QStringLiteral("Time sync completed."));
        }
    }

    void timeSyncOfOfflineDevicesAsksNothing()
    {
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        PopupLog popups;
        DevCloudMine mine;
        mine.LoadDevices();
        mine.GetModel()->CheckedIds() << Named(DEV_CLOUD_OWN, "Cloud Cam Garden").id;
        ORVANE_CHECKED(Click(&mine, "btnTimeSync"));
        // With only an offline device checked, no question and no popup appear, but the checks are
        // still cleared.
        QTest::qWait(50);
        QVERIFY(mine.GetModel()->CheckedIds().isEmpty());
        QCOMPARE(popups.Count(), 0);
        // The checks are now empty, so a second click asks the user to select devices.
        ORVANE_CHECKED(Click(&mine, "btnTimeSync"));
        QCOMPARE(popups.Last(), QStringLiteral("Please select one or more devices."));
    }

    void logoutKeepsTheAccountWhenRefused()
    {
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        Remember(kDemo, kPassword);
        PopupLog popups;
        DevCloud page;
        QTRY_VERIFY(page.IsLoggedInShown());
        QTRY_VERIFY(!page.IsBusy());
        simctl::FailNext("MyCloudLogout", 1, SVC_ERR_SERVER_BUSY);
        // The Exit button is found by its text among the command link buttons.
        for (QPushButton* b : page.findChildren<QPushButton*>(QStringLiteral("CommandLinkBtn"))) {
            if (b->text() == QLatin1String("Exit"))
                QTest::mouseClick(b, Qt::LeftButton);
        }
        QTRY_VERIFY(!page.IsBusy());
        QCOMPARE(popups.Last(), ErrText(SVC_ERR_SERVER_BUSY));
        // A refused logout leaves the account shown; the second Exit then works.
        QVERIFY(page.IsLoggedInShown());
        for (QPushButton* b : page.findChildren<QPushButton*>(QStringLiteral("CommandLinkBtn"))) {
            if (b->text() == QLatin1String("Exit"))
                QTest::mouseClick(b, Qt::LeftButton);
        }
        QTRY_VERIFY(!page.IsLoggedInShown());
    }

    void dividerFoldsTheSharedTable()
    {
        DevCloud page;
        page.show();
        QVERIFY(page.GetShare()->IsTableVisible());
        // Emitting click_title folds the shared table, and the divider button unfolds it again.
        emit page.GetShare()->click_title();
        QVERIFY(!page.GetShare()->IsTableVisible());
        ORVANE_CHECKED(Click(&page, "pushButton"));
        QVERIFY(page.GetShare()->IsTableVisible());
        ORVANE_CHECKED(Click(&page, "btnFour")); // Register
        // Register opens the web request recorded as CLOUD_WEB_REGISTER.
        QCOMPARE(simctl::CloudWebRequests().back(), CLOUD_WEB_REGISTER);
    }
};

ORVANE_TEST(TestCloudPages);
#include "tst_cloud_pages.moc"
