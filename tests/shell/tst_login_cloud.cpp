// Cloud account login through the login dialog and the cloud device chooser.
#include <memory>

#include "common/txt_err_code.h"
#include "kit/custom_check.h"
#include "login_test_util.h"
#include "shell/login_server_list.h"
#include "shell/startup_record.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace logintest;

// Each case starts from FreshSite and ends with the dialog destroyed, faults cleared and the
// session logged out. The server list file is held by FileAside from initTestCase until
// cleanupTestCase resets it.
class TestLoginCloud : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<LoginDlg> m_dlg;
    std::unique_ptr<FileAside> m_servers;

    // Reads the stored startup record, switches it to cloud login with the test account, password,
    // region 1 and the two flags, then stores it, so that the next LoginDlg starts from it. A
    // failing QCOMPARE returns only from this helper.
    void CloudRecord(bool savePassword, bool autoLogin)
    {
        CStartupParam p;
        StartupRecord::Read(p);
        p.cloudLogin = 1;
        p.serviceArea = 1;
        p.cloudAccount = kCloudAccount;
        p.cloudPassword = kCloudPwd;
        p.savePassword = savePassword ? 1 : 0;
        p.autoLogin = autoLogin ? 1 : 0;
        QCOMPARE(StoreStartup(p), 0);
    }

    // The dialog is shown and waited on before typing, so that the key events reach the fields.
    void OpenCloud(const QString& password)
    {
        m_dlg = std::make_unique<LoginDlg>();
        m_dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
        TypeInto(Child<QLineEdit>(m_dlg.get(), "lineEdit_UserName"), kCloudAccount);
        TypeInto(Child<QLineEdit>(m_dlg.get(), "lineEdit_Pwd"), password);
    }

    void ClickLogin() { QTest::mouseClick(Child<QPushButton>(m_dlg.get(), "btnLogin"), Qt::LeftButton); }

    // A chooser set up as the login dialog leaves it after a cloud login.
    std::unique_ptr<LoginCloudDevice> Chooser()
    {
        // The session logs into the cloud first, so the chooser has a device list to fetch.
        CServiceManager::GetInstance()->SessionLoginCloud(1, kCloudAccount, kCloudPwd);
        auto chooser = std::make_unique<LoginCloudDevice>();
        chooser->SetAccount(kCloudAccount);
        chooser->SetRegion(1);
        return chooser;
    }

    // Runs the chooser with the action once it is on screen; a chooser the
    // action leaves open is closed after a while so the test fails, not hangs.
    static int RunChooser(LoginCloudDevice* chooser, std::function<void()> action)
    {
        // This timer fires inside exec's modal event loop, after the chooser is shown. The action
        // runs only if the window becomes active.
        QTimer::singleShot(0, chooser, [chooser, action] {
            chooser->activateWindow();
            if (QTest::qWaitForWindowActive(chooser))
                action();
        });
        // A watchdog: after kLoginWaitMs it closes a chooser still open, so that exec returns and
        // the case fails instead of hanging.
        QTimer::singleShot(kLoginWaitMs, chooser, [chooser] {
            if (chooser->isVisible()) {
                qWarning("chooser left open");
                chooser->OnCloseWindow();
            }
        });
        // exec returns the code the chooser ends with, such as kClosed or SVC_OK in the cases
        // below.
        return chooser->exec();
    }

private slots:
    void initTestCase() { m_servers = std::make_unique<FileAside>(LoginServerList::DefaultPath()); }
    void cleanupTestCase() { m_servers.reset(); }
    void init() { FreshSite(); }

    void cleanup()
    {
        m_dlg.reset();
        simctl::ClearFaults();
        CServiceManager::GetInstance()->SessionLogout();
    }

    // A record with the cloud flag and saved password fills the fields with the cloud account and
    // password, and checks the second of the two tab buttons rather than the first.
    void startupFollowsTheCloudFlag()
    {
        ORVANE_CHECKED(CloudRecord(true, false));
        m_dlg = std::make_unique<LoginDlg>();
        QCOMPARE(Child<QLineEdit>(m_dlg.get(), "lineEdit_UserName")->text(), QString(kCloudAccount));
        QCOMPARE(Child<QLineEdit>(m_dlg.get(), "lineEdit_Pwd")->text(), QString(kCloudPwd));
        const QList<QPushButton*> tabs = m_dlg->findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2"));
        QCOMPARE(tabs.size(), 2);
        QVERIFY(!tabs.at(0)->isChecked());
        QVERIFY(tabs.at(1)->isChecked());
    }

    // The script answers the chooser by picking a device. After the dialog is accepted, the raw
    // record holds the cloud flag, account, device and password, because remember-password was
    // checked, while AnyFileHolds finds the password in no data file. The stored record then
    // serves TryAutoLogin after a logout.
    void cloudLoginPicksADeviceAndIsStored()
    {
        ORVANE_CHECKED(CloudRecord(false, false));
        ModalScript script;
        script.Then(PickDevice("ORVVMS0001"));
        ORVANE_CHECKED(OpenCloud(kCloudPwd));
        Child<CustomCheck>(m_dlg.get(), "checkRemPsw")->setChecked(true);
        ClickLogin();
        QTRY_VERIFY_WITH_TIMEOUT(!m_dlg->isVisible(), kLoginWaitMs);
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
        QCOMPARE(script.choosers, 1);
        QVERIFY(script.messages.isEmpty());

        const CStartupParam raw = RawStartup();
        QCOMPARE(raw.cloudLogin, 1);
        QCOMPARE(raw.cloudAccount, std::string(kCloudAccount));
        QCOMPARE(raw.cloudDevId, std::string("ORVVMS0001"));
        // After a cloud login, userName holds the cloud account.
        QCOMPARE(raw.userName, std::string(kCloudAccount)); // the device's account name
        QCOMPARE(raw.cloudPassword, std::string(kCloudPwd));
        QVERIFY(!AnyFileHolds(DataDir(), kCloudPwd, true));
        QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 1);

        // The stored choice serves the automatic login.
        CStartupParam p;
        StartupRecord::Read(p);
        p.autoLogin = 1;
        StartupRecord::Write(p);
        CServiceManager::GetInstance()->SessionLogout();
        QVERIFY(LoginDlg::TryAutoLogin());
        QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 1);
    }

    // With remember-password left unchecked and no auto-login, neither password field of the
    // record is filled.
    void cloudPasswordNotStoredWithoutTheFlags()
    {
        ORVANE_CHECKED(CloudRecord(false, false));
        ModalScript script;
        script.Then(PickDevice("ORVVMS0001"));
        ORVANE_CHECKED(OpenCloud(kCloudPwd));
        ClickLogin();
        QTRY_VERIFY_WITH_TIMEOUT(!m_dlg->isVisible(), kLoginWaitMs);
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(RawStartup().cloudPassword.empty());
        QVERIFY(RawStartup().password.empty());
    }

    // A wrong password shows the service's error text for its code. The chooser never opens, and
    // the dialog stays open.
    void wrongCloudPasswordShowsTheServiceText()
    {
        ORVANE_CHECKED(CloudRecord(false, false));
        ModalScript script;
        ORVANE_CHECKED(OpenCloud(QStringLiteral("wrong")));
        ClickLogin();
        QTRY_COMPARE_WITH_TIMEOUT(script.messages, QStringList { TxtErrCode::GetInstance()->GetErrText(SVC_ERR_WRONG_CREDENTIALS) }, kLoginWaitMs);
        QCOMPARE(script.choosers, 0);
        QVERIFY(m_dlg->isVisible());
    }

    // The script marks the device offline and then picks it, so the device login fails. The
    // offline text is shown and the chooser opens again. Nothing is stored as the device.
    void failedDeviceLoginReopensTheChooser()
    {
        ORVANE_CHECKED(CloudRecord(false, false));
        ModalScript script;
        script.Then([](QWidget* chooser) {
            simctl::SetCloudDeviceState("ORVVMS0001", 0);
            PickDevice("ORVVMS0001")(chooser);
        });
        ORVANE_CHECKED(OpenCloud(kCloudPwd));
        ClickLogin();
        // The second opening is closed by the script: the dialog stays.
        QTRY_COMPARE_WITH_TIMEOUT(script.choosers, 2, kLoginWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_dlg->GetCloudDevice()->isVisible(), kLoginWaitMs);
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(script.messages, QStringList { TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DEVICE_OFFLINE) });
        QVERIFY(m_dlg->isVisible());
        QVERIFY(RawStartup().cloudDevId.empty());
    }

    // Auto-login needs the stored device id to match a listed device exactly, including case.
    // Otherwise it logs the not-found line and stays logged out.
    void autoLoginNeedsTheStoredDevice_data()
    {
        QTest::addColumn<QString>("devId");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("stored device") << "ORVVMS0002" << true;
        QTest::newRow("no such device") << "ORVVMS9999" << false;
        QTest::newRow("identifier differs in case") << "orvvms0002" << false;
    }

    void autoLoginNeedsTheStoredDevice()
    {
        QFETCH(QString, devId);
        QFETCH(bool, loggedIn);
        ORVANE_CHECKED(CloudRecord(false, true));
        CStartupParam p;
        StartupRecord::Read(p);
        p.cloudDevId = devId.toStdString();
        QCOMPARE(StoreStartup(p), 0);
        QCOMPARE(LoginDlg::TryAutoLogin(), loggedIn);
        QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(),
            loggedIn ? SESSION_STATUS_LOGGED_IN : SESSION_STATUS_LOGGED_OUT);
        if (!loggedIn)
            QVERIFY(LogHolds(QStringLiteral("Auto-login: cloud device %1 not found").arg(devId)));
    }

    // Four rows: a header with the account that cannot be chosen, then the devices. Online devices
    // can be selected and enabled; an offline one (row 3) has no flags.
    void chooserListsTheDevices()
    {
        auto chooser = Chooser();
        QListWidget* list = DeviceList(chooser.get());
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Cloud Account  ") + kCloudAccount);
        QCOMPARE(list->item(0)->flags(), Qt::NoItemFlags);
        QCOMPARE(list->item(1)->text(), QStringLiteral("VMS Headquarters"));
        QCOMPARE(list->item(1)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QCOMPARE(list->item(3)->text(), QStringLiteral("VMS Warehouse"));
        QCOMPARE(list->item(3)->flags(), Qt::NoItemFlags);
        QCOMPARE(chooser->objectName(), QStringLiteral("DialogBK"));
        QVERIFY(chooser->findChild<QPushButton*>(QStringLiteral("IconToolBtn_Refresh")));
    }

    // OK with no choice shows the select-a-device message and keeps the chooser open. Closing it
    // afterwards gives kClosed.
    void okWithoutAChoiceAsks()
    {
        auto chooser = Chooser();
        ModalScript script(ModalScript::BoxesOnly);
        const int rc = RunChooser(chooser.get(), [&] {
            QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(script.messages, QStringList { QStringLiteral("Please select one device.") }, kLoginWaitMs);
            QVERIFY(chooser->isVisible());
            chooser->OnCloseWindow();
        });
        QCOMPARE(rc, LoginCloudDevice::kClosed);
    }

    // Clicks on the header, on an offline row, or with a null item choose nothing, and a double
    // click on an offline row does not log in.
    void offlineAndHeaderRowsChooseNothing()
    {
        auto chooser = Chooser();
        chooser->onItemClicked(DeviceList(chooser.get())->item(0));
        chooser->onItemClicked(DeviceRow(chooser.get(), "ORVVMS0003"));
        chooser->onItemClicked(nullptr);
        QVERIFY(chooser->ChosenDevice().devId.empty());
        chooser->onItemDoubleClicked(DeviceRow(chooser.get(), "ORVVMS0003"));
        QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 0);
    }

    // QTest::mouseDClick sends only the second press and the double-click event, so a click comes
    // first to make a full double click. The login returns SVC_OK and stores the device, and the
    // choice is cleared after the attempt.
    void doubleClickLogsInAtOnce()
    {
        auto chooser = Chooser();
        const int rc = RunChooser(chooser.get(), [&] {
            QListWidget* list = DeviceList(chooser.get());
            const QPoint at = list->visualItemRect(DeviceRow(chooser.get(), "ORVVMS0002")).center();
            // A double click: press and release, then the second press.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        });
        QCOMPARE(rc, SVC_OK);
        QCOMPARE(RawStartup().cloudDevId, std::string("ORVVMS0002"));
        // Every attempt forgets the choice.
        QVERIFY(chooser->ChosenDevice().devId.empty());
    }

    // A refresh rebuilds the list with the same four rows and keeps the device already chosen.
    void choiceSurvivesARefresh()
    {
        auto chooser = Chooser();
        chooser->onItemClicked(DeviceRow(chooser.get(), "ORVVMS0001"));
        chooser->onRefreshDevList();
        QCOMPARE(chooser->ChosenDevice().devId, std::string("ORVVMS0001"));
        QCOMPARE(DeviceList(chooser.get())->count(), 4);
    }

    // A failed fetch shows the service text for the error and leaves only the header row.
    void failedListFetchIsReported()
    {
        auto chooser = Chooser();
        ModalScript script;
        simctl::FailNext("SessiongGetCloudDeviceInfo", 1, SVC_ERR_SERVER_UNREACHABLE);
        chooser->onRefreshDevList();
        QCOMPARE(script.messages,
            QStringList { TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_UNREACHABLE) });
        QCOMPARE(DeviceList(chooser.get())->count(), 1);
    }

    void closingAndEscapeGiveMinusOne_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("title bar close") << false;
        QTest::newRow("escape") << true;
    }

    // The title-bar close and Escape both end with kClosed and leave label_mess hidden.
    void closingAndEscapeGiveMinusOne()
    {
        QFETCH(bool, escape);
        auto chooser = Chooser();
        const int rc = RunChooser(chooser.get(), [&] {
            if (escape)
                QTest::keyClick(chooser.get(), Qt::Key_Escape);
            else
                QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("FrameClose")), Qt::LeftButton);
        });
        QCOMPARE(rc, LoginCloudDevice::kClosed);
        QVERIFY(!chooser->findChild<QLabel*>(QStringLiteral("label_mess"))->isVisible());
    }

    // Known type codes show the NAT texts given in the rows. A failed detection shows "Failed",
    // and a code with no text keeps the waiting text.
    void networkDetection_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("failCode");
        QTest::addColumn<QString>("text");
        QTest::newRow("full cone") << 4 << 0 << "NAT Type: Full cone NAT";
        QTest::newRow("symmetric") << 7 << 0 << "NAT Type: Symmetric NAT";
        QTest::newRow("detection failed") << 4 << SVC_ERR_SERVER_UNREACHABLE << "Failed";
        QTest::newRow("code outside the table") << 12 << 0 << "Detecting... Please wait.";
    }

    // Clicking detect disables the button, starts a thread and shows the waiting text. When the
    // thread ends, the button is enabled again, DetectionThread returns null, and the label shows
    // the result.
    void networkDetection()
    {
        QFETCH(int, type);
        QFETCH(int, failCode);
        QFETCH(QString, text);
        auto chooser = Chooser();
        simctl::SetNatType(type);
        if (failCode)
            simctl::FailNext("GetNatType", 1, failCode);
        auto* detect = chooser->findChild<QPushButton*>(QStringLiteral("delect"));
        auto* label = chooser->findChild<QLabel*>(QStringLiteral("label_mess"));
        chooser->show();
        QTest::mouseClick(detect, Qt::LeftButton);
        QVERIFY(!detect->isEnabled());
        QVERIFY(chooser->DetectionThread());
        QCOMPARE(label->text(), QStringLiteral("Detecting... Please wait."));
        QTRY_VERIFY_WITH_TIMEOUT(detect->isEnabled(), kLoginWaitMs);
        QVERIFY(!chooser->DetectionThread());
        QCOMPARE(label->text(), text);
        QVERIFY(label->isVisible());
    }

    // Destroying the chooser during detection waits until the thread has stopped. The QThread
    // object is deleted only later, through the event loop, so the QPointer becomes null only
    // after QTRY runs that loop.
    void closingWhileDetectingWaitsForTheThread()
    {
        auto chooser = Chooser();
        chooser->show();
        QTest::mouseClick(chooser->findChild<QPushButton*>(QStringLiteral("delect")), Qt::LeftButton);
        QPointer<QThread> thread = chooser->DetectionThread();
        QVERIFY(thread && thread->isRunning());
        chooser.reset();
        QVERIFY(!thread || !thread->isRunning());
        // The thread was not deleted while it ran: it finishes and goes away.
        QTRY_VERIFY_WITH_TIMEOUT(!thread, kLoginWaitMs);
    }

    // When run, the chooser is placed 100 pixels to the right of the login dialog, at the same
    // top.
    void chooserSitsBesideTheLoginDialog()
    {
        m_dlg = std::make_unique<LoginDlg>();
        m_dlg->move(200, 150);
        LoginCloudDevice* chooser = m_dlg->GetCloudDevice();
        CServiceManager::GetInstance()->SessionLoginCloud(1, kCloudAccount, kCloudPwd);
        chooser->SetAccount(kCloudAccount);
        QPoint seen;
        RunChooser(chooser, [&] {
            seen = chooser->pos();
            chooser->OnCloseWindow();
        });
        QCOMPARE(seen, m_dlg->pos() + QPoint(100, 0));
    }
};

ORVANE_TEST(TestLoginCloud);
#include "tst_login_cloud.moc"
