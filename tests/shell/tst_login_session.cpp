// The session flows through the login dialog: forced relogin from service
// events, lock, switch user, switch cloud device.
#include <memory>

#include <QEventLoop>

#include "common/txt_err_code.h"
#include "login_test_util.h"
#include "shell/auxiliary_monitor_form.h"
#include "shell/login_server_list.h"
#include "shell/startup_record.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace logintest;

// Drives LoginDlg through what can happen after start-up: a forced relogin from the service, push
// renewal, locking, switching user and switching cloud device. Running logs in through
// CServiceManager, stores the user in the startup record and shows a FakeFrame as the main window;
// the tests check its hides and shows counters. simctl injects service events and faults, and
// ModalScript collects message texts and answers choosers. Cleanup clears faults, logs out and
// waits until events are delivered, so that none reach the next test. The test that ends the
// application's event loop runs last.
class TestLoginSession : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<LoginDlg> m_dlg;
    std::unique_ptr<FakeFrame> m_frame;
    // Held from initTestCase to cleanupTestCase around the default server list file.
    std::unique_ptr<FileAside> m_servers;

    // Logged in as the user with the main window shown, as after start-up.
    void Running(const char* user, const char* password)
    {
        // The session must be live before any window exists, so each test starts logged in.
        QCOMPARE(CServiceManager::GetInstance()->SessionLogin(user, password, 0), 0);
        CStartupParam p;
        // The record is read first so that only userName changes.
        StartupRecord::Read(p);
        p.userName = user;
        StartupRecord::Write(p);
        m_dlg = std::make_unique<LoginDlg>();
        m_frame = std::make_unique<FakeFrame>(m_dlg.get());
        m_frame->show();
        // Later checks compare the frame's visibility, so the test waits until it is really on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    }

    QLineEdit* Edit(const char* name) { return Child<QLineEdit>(m_dlg.get(), name); }
    void ClickLogin() { QTest::mouseClick(Child<QPushButton>(m_dlg.get(), "btnLogin"), Qt::LeftButton); }

    // The event loop ends (QCoreApplication::exit) while the action runs.
    static bool EndsTheApplication(const std::function<void()>& action)
    {
        QEventLoop loop;
        // This timer has no context object, so it fires in whichever loop runs next, here the
        // local one.
        QTimer::singleShot(0, action);
        // With the loop as context, this guard is dropped if the loop ends first; otherwise, after
        // 3 s it exits with 42, which is nonzero, so the function returns false.
        QTimer::singleShot(3000, &loop, [&loop] { loop.exit(42); });
        const int rc = loop.exec();
        // exit() leaves every later event loop refusing to start until the
        // application's own loop has run once.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        // Only an exit code of 0 counts, as from QCoreApplication::exit(0) or quit; the guard or
        // any other code gives false.
        return rc == 0;
    }

private slots:
    void initTestCase() { m_servers = std::make_unique<FileAside>(LoginServerList::DefaultPath()); }
    void cleanupTestCase() { m_servers.reset(); }
    void init() { FreshSite(); }

    void cleanup()
    {
        m_dlg.reset();
        m_frame.reset();
        // Clears faults armed by FailNext, so that an unused fault cannot fire in the next test.
        simctl::ClearFaults();
        CServiceManager::GetInstance()->SessionLogout();
        // Waits until the logout's events are delivered, so that they do not reach the next test's
        // dialog.
        simctl::WaitEventsDelivered();
    }

    void forcedReloginShowsTheReason_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("message");
        QTest::newRow("0") << 0 << "Your permission has been changed. Please log in again.";
        QTest::newRow("1") << 1 << "User information changed. Please log in again.";
        QTest::newRow("2") << 2 << "Server is restarting. Please log in again.";
        QTest::newRow("3") << 3 << "Disconnected from server. Please log in again.";
        QTest::newRow("4") << 4 << "User role has been changed. Please log in again.";
        QTest::newRow("5") << 5
                           << "The relevant organization(s) assigned to your role(s) has changed. Please log in again.";
        QTest::newRow("6") << 6 << "An alarm subscription exception has occurred. Please log in again.";
        // A reason with no text, 7 here, shows no message and is only written to the log.
        QTest::newRow("unknown reason") << 7 << QString();
    }

    void forcedReloginShowsTheReason()
    {
        QFETCH(int, reason);
        QFETCH(QString, message);
        ORVANE_CHECKED(Running(kAdmin, kAdminPwd));
        ModalScript script;
        simctl::ForceRelogin(reason);

        QTRY_VERIFY_WITH_TIMEOUT(m_dlg->isVisible(), kLoginWaitMs);
        // The frame must be hidden exactly once.
        QTRY_COMPARE_WITH_TIMEOUT(m_frame->hides, 1, kLoginWaitMs);
        QCOMPARE(m_dlg->GetMode(), int(LoginDlg::ModeRelogin));
        QCOMPARE(script.messages, message.isEmpty() ? QStringList() : QStringList { message });
        if (message.isEmpty())
            QVERIFY(LogHolds(QStringLiteral("Invalid relogin reason 7")));
        QVERIFY(!m_frame->isVisible());
        // Status 0 shows the session was ended, while the user name field keeps the last user.
        QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 0);
        QCOMPARE(Edit("lineEdit_UserName")->text(), QString(kAdmin));

        // Logging in again brings the main window back.
        TypeInto(Edit("lineEdit_Pwd"), kAdminPwd);
        ClickLogin();
        // Logging in again hides the dialog and shows the frame exactly once.
        QTRY_VERIFY_WITH_TIMEOUT(!m_dlg->isVisible(), kLoginWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_frame->isVisible(), kLoginWaitMs);
        QCOMPARE(m_frame->shows, 1);
        QVERIFY(simctl::IsLoggedIn(kAdmin));
    }

    void forcedReloginClosesDialogsButNotMonitorWindows()
    {
        ORVANE_CHECKED(Running(kAdmin, kAdminPwd));
        // A detached monitor window (without pages) survives a forced relogin.
        AuxiliaryMonitorForm monitor([](int) -> PageForm* { return nullptr; }, nullptr);
        monitor.show();
        // A plain top-level widget, not a monitor window, must be closed by the forced relogin.
        QWidget settings;
        settings.show();
        ModalScript script;
        simctl::ForceRelogin(3);
        QTRY_VERIFY_WITH_TIMEOUT(m_dlg->isVisible(), kLoginWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!settings.isVisible(), kLoginWaitMs);
        QVERIFY(monitor.isVisible());
    }

    void pushRenewal_data()
    {
        QTest::addColumn<bool>("renewable");
        QTest::newRow("renewed") << true;
        QTest::newRow("renewal fails") << false;
    }

    void pushRenewal()
    {
        QFETCH(bool, renewable);
        ORVANE_CHECKED(Running(kAdmin, kAdminPwd));
        ModalScript script;
        // Reason 6 belongs to the alarm subscription message below, and the second argument
        // decides whether the renewal succeeds.
        simctl::RequestPushRenewal(6, renewable);
        QVERIFY(simctl::WaitEventsDelivered());
        if (renewable) {
            // Nothing is expected to change, so a short wait lets any queued reaction happen
            // before the negative checks.
            QTest::qWait(50);
            QVERIFY(!m_dlg->isVisible());
            QVERIFY(m_frame->isVisible());
            QVERIFY(simctl::IsLoggedIn(kAdmin));
            QVERIFY(script.messages.isEmpty());
        } else {
            QTRY_COMPARE(script.messages,
                QStringList { QStringLiteral("An alarm subscription exception has occurred. Please log in again.") });
            QTRY_VERIFY_WITH_TIMEOUT(!m_frame->isVisible(), kLoginWaitMs);
            QVERIFY(m_dlg->isVisible());
        }
    }

    void failedLocalLogoutAsksForNoRelogin()
    {
        ORVANE_CHECKED(Running(kAdmin, kAdminPwd));
        ModalScript script;
        // The next SessionLogout fails with SVC_ERR_NOT_LOGGED_IN, and the forced relogin must
        // then show neither the dialog nor a message.
        simctl::FailNext("SessionLogout", 1, SVC_ERR_NOT_LOGGED_IN);
        simctl::ForceRelogin(2);
        QVERIFY(simctl::WaitEventsDelivered());
        QTest::qWait(50);
        QVERIFY(!m_dlg->isVisible());
        QVERIFY(script.messages.isEmpty());
    }

    void reloginWhileTheMainWindowIsHiddenIsOnlyLogged()
    {
        ORVANE_CHECKED(Running(kAdmin, kAdminPwd));
        // With the frame hidden, a forced relogin only writes the log line below and leaves the
        // dialog closed.
        m_frame->hide();
        simctl::ForceRelogin(3);
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_VERIFY_WITH_TIMEOUT(LogHolds(QStringLiteral("NetWork Disconnect or system permission change, user has logout.")), kLoginWaitMs);
        QVERIFY(!m_dlg->isVisible());
    }

    void lockKeepsTheDialogUntilTheRightPassword()
    {
        ORVANE_CHECKED(Running(kAdmin, kAdminPwd));
        ModalScript script;
        // In lock mode ShowDlg returns 0 at once and leaves the dialog open.
        QCOMPARE(m_dlg->ShowDlg(LoginDlg::ShowLock, -1), 0);
        QVERIFY(m_dlg->isVisible());
        QCOMPARE(m_dlg->GetMode(), int(LoginDlg::ModeLock));
        QCOMPARE(Edit("lineEdit_UserName")->text(), QString(kAdmin));
        QVERIFY(!Edit("lineEdit_UserName")->isEnabled());
        for (const char* hidden : { "FrameClose", "checkAutoLogin", "checkRemPsw", "PanelFrame6" })
            QVERIFY2(!m_dlg->findChild<QWidget*>(QLatin1String(hidden))->isVisible(), hidden);

        // Escape and close() must both leave the locked dialog open, and close returns false.
        QTest::keyClick(m_dlg.get(), Qt::Key_Escape);
        QVERIFY(!m_dlg->close());
        TypeInto(Edit("lineEdit_Pwd"), QStringLiteral("wrong"));
        QTest::keyClick(Edit("lineEdit_Pwd"), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(script.messages, QStringList { QStringLiteral("Incorrect password.") }, kLoginWaitMs);
        QVERIFY(m_dlg->isVisible());

        TypeInto(Edit("lineEdit_Pwd"), kAdminPwd);
        ClickLogin();
        // Unlocking is checked without waiting: the dialog is hidden and the frame was never
        // hidden or shown.
        QVERIFY(!m_dlg->isVisible());
        QVERIFY(m_frame->isVisible());
        QCOMPARE(m_frame->hides + m_frame->shows, 0);
        QVERIFY(simctl::IsLoggedIn(kAdmin));
    }

    void unlockRefused_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password") << 0 << "Incorrect password.";
        QTest::newRow("service error") << SVC_ERR_SERVER_UNREACHABLE << "Failed to connect to server.";
    }

    void unlockRefused()
    {
        QFETCH(int, code);
        QFETCH(QString, message);
        ORVANE_CHECKED(Running(kAdmin, kAdminPwd));
        ModalScript script;
        m_dlg->ShowDlg(LoginDlg::ShowLock, -1);
        // Code 0 means no fault, only a wrong password; otherwise the right password is typed and
        // SessionUnlock fails once with the code, so SVC_ERR_SERVER_UNREACHABLE gives "Failed to
        // connect to server.".
        if (code)
            simctl::FailNext("SessionUnlock", 1, code);
        TypeInto(Edit("lineEdit_Pwd"), code ? QString(kAdminPwd) : QStringLiteral("wrong"));
        ClickLogin();
        QTRY_COMPARE_WITH_TIMEOUT(script.messages, QStringList { message }, kLoginWaitMs);
        QVERIFY(m_dlg->isVisible());
        // Either refusal keeps the lock in place.
        QCOMPARE(m_dlg->GetMode(), int(LoginDlg::ModeLock));
    }

    void forcedReloginTurnsALockIntoARelogin()
    {
        ORVANE_CHECKED(Running(kAdmin, kAdminPwd));
        ModalScript script;
        m_dlg->ShowDlg(LoginDlg::ShowLock, -1);
        // Reason 2 while locked shows its message, hides the frame and switches to relogin mode,
        // which brings back the user name field and the close button.
        simctl::ForceRelogin(2);
        QTRY_COMPARE_WITH_TIMEOUT(script.messages, QStringList { QStringLiteral("Server is restarting. Please log in again.") }, kLoginWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_frame->isVisible(), kLoginWaitMs);
        QCOMPARE(m_dlg->GetMode(), int(LoginDlg::ModeRelogin));
        QVERIFY(m_dlg->isVisible());
        QVERIFY(Edit("lineEdit_UserName")->isEnabled());
        QVERIFY(Child<QPushButton>(m_dlg.get(), "FrameClose")->isVisible());
    }

    void switchUser()
    {
        ORVANE_CHECKED(Running(kAdmin, kAdminPwd));
        // Switch-user mode starts with an empty user name while the frame stays visible.
        m_dlg->ShowDlg(LoginDlg::ShowSwitchUser, -1);
        QVERIFY(m_dlg->isVisible());
        QCOMPARE(m_dlg->GetMode(), int(LoginDlg::ModeSwitchUser));
        QVERIFY(Edit("lineEdit_UserName")->text().isEmpty());
        QVERIFY(m_frame->isVisible());

        TypeInto(Edit("lineEdit_UserName"), kOperator);
        TypeInto(Edit("lineEdit_Pwd"), kOperatorPwd);
        ClickLogin();
        QTRY_VERIFY_WITH_TIMEOUT(!m_dlg->isVisible(), kLoginWaitMs);
        // A successful switch hides the frame once and shows it again under the new user, whose
        // name is written to the startup record.
        QCOMPARE(m_frame->hides, 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_frame->isVisible(), kLoginWaitMs);
        QVERIFY(simctl::IsLoggedIn(kOperator));
        QCOMPARE(RawStartup().userName, std::string(kOperator));
    }

    void switchUserFailureKeepsTheMainWindowHidden()
    {
        ORVANE_CHECKED(Running(kAdmin, kAdminPwd));
        ModalScript script;
        m_dlg->ShowDlg(LoginDlg::ShowSwitchUser, -1);
        TypeInto(Edit("lineEdit_UserName"), kOperator);
        TypeInto(Edit("lineEdit_Pwd"), QStringLiteral("wrong"));
        ClickLogin();
        QTRY_COMPARE_WITH_TIMEOUT(script.messages, QStringList { QStringLiteral("Incorrect username or password.") }, kLoginWaitMs);
        QVERIFY(m_dlg->isVisible());
        QVERIFY(!m_frame->isVisible());
        // After a failed switch the frame stays hidden, and status 0 shows the old session was
        // already ended.
        QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 0);
    }

    void abandonedSwitchUserReturnsToTheMainWindow()
    {
        ORVANE_CHECKED(Running(kAdmin, kAdminPwd));
        m_dlg->ShowDlg(LoginDlg::ShowSwitchUser, -1);
        // Closing the switch-user dialog keeps the old session and the frame.
        QTest::mouseClick(Child<QPushButton>(m_dlg.get(), "FrameClose"), Qt::LeftButton);
        QVERIFY(!m_dlg->isVisible());
        QVERIFY(m_frame->isVisible());
        QVERIFY(simctl::IsLoggedIn(kAdmin));
    }

    void switchCloudDevice()
    {
        // A cloud login followed by device ORVVMS0001, set up directly instead of through Running.
        QCOMPARE(CServiceManager::GetInstance()->SessionLoginCloud(1, kCloudAccount, kCloudPwd), 0);
        m_dlg = std::make_unique<LoginDlg>();
        m_frame = std::make_unique<FakeFrame>(m_dlg.get());
        CCloudDevBean first;
        first.devId = "ORVVMS0001";
        QCOMPARE(CServiceManager::GetInstance()->SessionLoginCloudDev(first), 0);
        m_frame->show();

        ModalScript script;
        // The chooser opened by ShowDlg picks ORVVMS0002, and ShowDlg returns only after that.
        script.Then(PickDevice("ORVVMS0002"));
        const int shown = m_dlg->ShowDlg(LoginDlg::ShowSwitchCloudDev, -1);
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(shown, 0);
        QCOMPARE(script.choosers, 1);
        // The switch hides the frame once and shows it once, and the new device id is stored.
        QCOMPARE(m_frame->hides, 1);
        QCOMPARE(m_frame->shows, 1);
        QVERIFY(m_frame->isVisible());
        QVERIFY(!m_dlg->isVisible());
        QCOMPARE(RawStartup().cloudDevId, std::string("ORVVMS0002"));
    }

    void switchCloudDeviceRetriesAfterAFailureAndMayBeClosed()
    {
        QCOMPARE(CServiceManager::GetInstance()->SessionLoginCloud(1, kCloudAccount, kCloudPwd), 0);
        m_dlg = std::make_unique<LoginDlg>();
        m_frame = std::make_unique<FakeFrame>(m_dlg.get());
        m_frame->show();

        ModalScript script;
        script.Then([](QWidget* chooser) {
            simctl::SetCloudDeviceState("ORVVMS0002", 0); // goes offline while listed
            PickDevice("ORVVMS0002")(chooser);
        });
        // The second opening is closed: the main window, hidden by the
        // attempt, leaves the login dialog to the operator.
        const int shown = m_dlg->ShowDlg(LoginDlg::ShowSwitchCloudDev, -1);
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(shown, 0);
        // The offline device's error appears once, and the chooser opens a second time.
        QCOMPARE(script.choosers, 2);
        QCOMPARE(
            script.messages, QStringList { TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DEVICE_OFFLINE) });
        QVERIFY(!m_frame->isVisible());
        QVERIFY(m_dlg->isVisible());
        // With the frame hidden, the dialog stays in switch-user mode.
        QCOMPARE(m_dlg->GetMode(), int(LoginDlg::ModeSwitchUser));
    }

    // Last: it ends the application's event loop.
    void closingAForcedReloginEndsTheClient()
    {
        ORVANE_CHECKED(Running(kAdmin, kAdminPwd));
        ModalScript script;
        simctl::ForceRelogin(3);
        QTRY_VERIFY_WITH_TIMEOUT(m_dlg->isVisible(), kLoginWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_frame->isVisible(), kLoginWaitMs);
        // Clicking the close button in relogin mode must end the event loop with code 0.
        QVERIFY(EndsTheApplication(
            [this] { QTest::mouseClick(Child<QPushButton>(m_dlg.get(), "FrameClose"), Qt::LeftButton); }));
        QVERIFY(!m_dlg->isVisible());
        QVERIFY(!m_frame->isVisible());
    }
};

ORVANE_TEST(TestLoginSession);
#include "tst_login_session.moc"
