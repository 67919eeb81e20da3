// A failing service call on the cloud pages and dialogs: its text is shown
// and nothing changes, neither in the service nor on the page.
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include "cloud/cloud_login_config.h"
#include "cloud/dev_cloud.h"
#include "cloud/dev_cloud_info.h"
#include "cloud/dev_cloud_login.h"
#include "cloud/dev_cloud_mine.h"
#include "cloud/dev_cloud_share.h"
#include "cloud/dev_cloud_share_info.h"
#include "cloud/dev_cloud_share_list.h"
#include "cloud_test_util.h"
#include "common/txt_err_code.h"
#include "kit/custom_date_time_edit.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace cloudtest;

namespace {

// Every injected failure uses this one code, so each test can expect exactly the text TxtErrCode
// gives for it.
constexpr int kFailure = SVC_ERR_SERVER_BUSY;

// What the service holds for the demo account: own devices with their local
// names, and the sharings it made.
QStringList ServiceState()
{
    // Builds a snapshot of plain lines so that two calls can be compared with QCOMPARE. It has one
    // line per own device with its alias, one per sharing record, then the account line, in the
    // order the service lists them.
    QStringList lines;
    std::list<CDeviceBean> own;
    // The return code is not checked here, so the snapshot records whatever the list holds after
    // the call.
    Svc()->DevGetCloudDeviceList(DEV_CLOUD_OWN, own);
    for (const CDeviceBean& d : own)
        lines << QString::fromStdString(d.name + " / " + Svc()->MyCloudGetAlias(d.id));
    std::list<CShareDevInfo> records;
    Svc()->MyCloudGetShareList(records);
    for (const CShareDevInfo& r : records)
        lines << QString::fromStdString("shared " + r.devName + " to " + r.user);
    // The account line is added even when no one is logged in, so a test also sees whether a
    // failed call changed the logged-in user.
    std::string user;
    Svc()->MyCloudGetLoginUser(user);
    lines << QString::fromStdString("account " + user);
    return lines;
}

// Device names in the page's row order, so that a test can show the table kept the same rows, in
// the same order, after a failure.
QStringList PageRows(const CloudTablePage& page)
{
    QStringList names;
    for (const CloudRow& row : page.Rows())
        names << QString::fromStdString(row.dev.name);
    return names;
}

// Shares the named own device to kChina with Playback permission. A QCOMPARE inside a void helper
// only returns from the helper, so the caller wraps the call in ORVANE_CHECKED.
void Share(const char* device)
{
    CShareDevInfo info;
    info.user = kChina;
    info.permission = "Playback";
    // The expiry is one hour ahead: the current seconds since the epoch plus 3600, stored as an
    // int.
    info.validUntil = static_cast<int>(QDateTime::currentSecsSinceEpoch() + 3600);
    QCOMPARE(Svc()->MyCloudShareDevice(Named(DEV_CLOUD_OWN, device).id, info), 0);
}

} // namespace

// Each slot arms one failure with simctl::FailNext for a named service call and drives the UI into
// that call. It then expects the error text in a popup and finds the page rows and the service
// snapshot as they were before.
class TestCloudFaults : public QObject {
    Q_OBJECT

private slots:
    void init() { StartDemo(true); }
    void cleanup()
    {
        // Faults are cleared first, so a failure armed but never used cannot hit the logout below
        // or the next test.
        simctl::ClearFaults();
        Svc()->MyCloudLogout();
        // Removing the remembered login keeps the next test from starting with a saved account.
        QFile::remove(CloudLoginConfig::FilePath());
    }

    void loginDialog()
    {
        // The dialog must do a real login, so the test logs out first; the snapshot is taken
        // afterwards and holds the logged-out account line.
        Svc()->MyCloudLogout();
        const QStringList held = ServiceState();
        PopupLog popups;
        DevCloudLogin dialog;
        dialog.show();
        Type(&dialog, "oNameEdit", QString::fromLatin1(kDemo));
        Type(&dialog, "oPasswordEdit", QString::fromLatin1(kPassword));
        // Armed after the typing, with a count of 1, so only the login sent by the button fails.
        simctl::FailNext("MyCloudLogin", 1, kFailure);
        ORVANE_CHECKED(Click(&dialog, "btnPublic"));
        // The login finishes later, so the test waits until the dialog is no longer busy before
        // reading the popups.
        QTRY_VERIFY(!dialog.IsBusy());
        QCOMPARE(popups.Last(), TxtErrCode::GetInstance()->GetErrText(kFailure));
        QVERIFY(dialog.isVisible());
        QCOMPARE(ServiceState(), held);
        // A refused login must not be remembered: the saved config still has no user.
        QVERIFY(CloudLoginConfig::Load().user.isEmpty());
    }

    // Each row names the service call to fail; the test body picks the UI action that leads to
    // that call.
    void ownDeviceTable_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("reload") << "DevGetCloudDeviceList";
        QTest::newRow("delete") << "DevDelElements";
        QTest::newRow("rename") << "MyCloudRenameDevice";
        QTest::newRow("share") << "MyCloudShareDevice";
    }
    void ownDeviceTable()
    {
        QFETCH(QString, op);
        DevCloudMine page;
        page.show();
        page.LoadDevices();
        QVERIFY(page.GetDeviceCount() > 0);
        const QStringList shown = PageRows(page);
        const QStringList held = ServiceState();
        // Checks one device so that delete, rename and share have a target; the reload row does
        // the same.
        page.GetModel()->CheckedIds() << Named(DEV_CLOUD_OWN, "Cloud NVR Home").id;
        PopupLog popups;
        simctl::FailNext(op.toStdString(), 1, kFailure);
        // Queues handlers for the modal dialogs the action opens; Pending reaching 0 shows that
        // every queued step ran.
        ModalScript script;
        if (op == QLatin1String("DevGetCloudDeviceList")) {
            page.LoadDevices();
        } else if (op == QLatin1String("DevDelElements")) {
            // Confirms the delete question so that the delete call is actually sent.
            script.Answer(true);
            ORVANE_CHECKED(Click(&page, "oDelBtn"));
        } else if (op == QLatin1String("MyCloudRenameDevice")) {
            // Fills in a new name and submits; reject() then ends the dialog's modal loop so that
            // the click on the page can return.
            script.Then([](QWidget* w) {
                Type(w, "oNameEdit", QStringLiteral("Den"));
                Click(w, "btnPublic");
                if (auto* dialog = qobject_cast<QDialog*>(w))
                    dialog->reject(); // the refusal keeps it open
            });
            ORVANE_CHECKED(Click(&page, "oModifyBtn"));
        } else {
            script.Then([](QWidget* w) {
                Type(w, "oSharedToEdit", QString::fromLatin1(kChina));
                // Sets an expiry seven days in the future before submitting the share.
                w->findChild<CustomDateTimeEdit*>(QStringLiteral("PopupDateTimeEdit"))
                    ->setDateTime(QDateTime::currentDateTime().addDays(7));
                Click(w, "btnPublic");
                if (auto* dialog = qobject_cast<QDialog*>(w))
                    dialog->reject();
            });
            ORVANE_CHECKED(Click(&page, "oShareBtn"));
        }
        QTRY_COMPARE(script.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        // QTRY because the popup may appear only after the scripted dialogs have closed.
        QTRY_COMPARE(popups.Last(), TxtErrCode::GetInstance()->GetErrText(kFailure));
        QCOMPARE(PageRows(page), shown);
        // Neither the service nor the page may change when the call is refused.
        QCOMPARE(ServiceState(), held);
    }

    // Giving back shared devices: a refusal says why, and the device stays listed.
    void cancelSharingSaysWhy()
    {
        DevCloudShare page;
        page.show();
        page.LoadDevices();
        QVERIFY(!page.Rows().empty());
        const QStringList shown = PageRows(page);
        // Checks the first shared row, so exactly one device is given back.
        page.GetModel()->CheckedIds() << page.Rows().front().dev.id;
        PopupLog popups;
        simctl::FailNext("MyCloudUnShareDevice", 1, kFailure);
        ModalScript script;
        // Confirms the question before the unshare call is sent.
        script.Answer(true);
        ORVANE_CHECKED(Click(&page, "oCancelShareBtn"));
        QTRY_COMPARE(script.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QTRY_COMPARE(popups.Last(), TxtErrCode::GetInstance()->GetErrText(kFailure));
        // The popup must be of the failure type, not just carry the right text.
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
        QCOMPARE(PageRows(page), shown);
    }

    void addByRegisterCode()
    {
        const QStringList held = ServiceState();
        PopupLog popups;
        DevCloudInfo dialog;
        // With no device set, the dialog adds a new one, which is why DevAddElement is the call
        // made to fail.
        dialog.SetDevice(nullptr);
        dialog.show();
        Type(&dialog, "oNameEdit", QStringLiteral("Patio"));
        Type(&dialog, "oRegNumEdit", QStringLiteral("ORVR-2026-0001"));
        simctl::FailNext("DevAddElement", 1, kFailure);
        ORVANE_CHECKED(Click(&dialog, "btnPublic"));
        // Read without QTRY: the refusal popup is expected before the click returns.
        QCOMPARE(popups.Last(), TxtErrCode::GetInstance()->GetErrText(kFailure));
        QVERIFY(dialog.isVisible());
        QCOMPARE(ServiceState(), held);
    }

    void sharingRecordsReload()
    {
        // Makes one sharing first, so the records table starts with exactly one row.
        ORVANE_CHECKED(Share("Cloud Cam Porch"));
        DevCloudShareList dialog;
        QCOMPARE(dialog.GetTable()->rowCount(), 1);
        PopupLog popups;
        simctl::FailNext("MyCloudGetShareList", 1, kFailure);
        dialog.LoadShareList();
        QCOMPARE(popups.Last(), TxtErrCode::GetInstance()->GetErrText(kFailure));
        // The failed reload leaves the row that was already shown.
        QCOMPARE(dialog.GetTable()->rowCount(), 1);
    }

    void pageReloadAfterEvents()
    {
        // The page logs in by itself with the remembered account.
        Svc()->MyCloudLogout();
        CloudLoginConfig config;
        config.user = QString::fromLatin1(kDemo);
        config.password = QString::fromLatin1(kPassword);
        config.remember = true;
        // Saved before the page exists, so the page's own start-up login uses this account.
        config.Save();
        DevCloud page;
        QTRY_VERIFY(page.IsLoggedInShown());
        QTRY_VERIFY(page.GetMine()->GetDeviceCount() > 0);
        const QStringList shown = PageRows(*page.GetMine());
        PopupLog popups;
        // The reload counter is read before the event, so exactly one more reload can be expected.
        const int before = page.ReloadCount();
        simctl::FailNext("DevGetCloudDeviceList", 1, kFailure);
        CEventBean event;
        event.type = EVENT_CLOUD_DEVICES_CHANGED;
        // A device-change event in the device group makes the page reload; that reload's list call
        // is the one that fails.
        simctl::InjectEvent(EVENT_GROUP_DEVICE, event);
        QTRY_COMPARE(page.ReloadCount(), before + 1);
        QCOMPARE(popups.Last(), TxtErrCode::GetInstance()->GetErrText(kFailure));
        QCOMPARE(PageRows(*page.GetMine()), shown);
    }
};

ORVANE_TEST(TestCloudFaults);
#include "tst_cloud_faults.moc"
