// The login dialog at start-up: logging in, what a failure shows, what is
// stored for the next start, automatic login and the window's behaviour.
#include <QListView>

#include <memory>

#include "common/txt_err_code.h"
#include "chrome_test_util.h"
#include "kit/custom_check.h"
#include "kit/custom_edit.h"
#include "login_test_util.h"
#include "shell/login_server_list.h"
#include "shell/startup_record.h"
#include "test_registry.h"

using namespace logintest;

// Qt Test class for the login dialog. Slots that need a dialog build it through Open, which
// replaces any earlier one. init and cleanup reset the site, the saved servers, queued service
// faults and the session between slots.
class TestLoginDlg : public QObject {
    Q_OBJECT

private:
    // The dialog under test, shared by the helpers below. Each Open replaces it, which destroys
    // the previous dialog, and cleanup destroys the last one.
    std::unique_ptr<LoginDlg> m_dlg;
    // Created over LoginServerList::DefaultPath() in initTestCase and destroyed in
    // cleanupTestCase, so it spans every slot of the case.
    std::unique_ptr<FileAside> m_servers;

    // Shows a new dialog and waits for it to be exposed. A window that never appears only produces
    // a warning, so the later checks are what fail.
    LoginDlg* Open()
    {
        m_dlg = std::make_unique<LoginDlg>();
        m_dlg->show();
        if (!QTest::qWaitForWindowExposed(m_dlg.get()))
            qWarning("login dialog not exposed");
        return m_dlg.get();
    }

    // Fills the user name edit and then the password edit, finding both by object name.
    void Enter(const QString& user, const QString& password)
    {
        TypeInto(Child<QLineEdit>(m_dlg.get(), "lineEdit_UserName"), user);
        TypeInto(Child<QLineEdit>(m_dlg.get(), "lineEdit_Pwd"), password);
    }

    // Sets both check boxes with setChecked rather than by clicking them.
    void SetChecks(bool autoLogin, bool savePassword)
    {
        Child<CustomCheck>(m_dlg.get(), "checkAutoLogin")->setChecked(autoLogin);
        Child<CustomCheck>(m_dlg.get(), "checkRemPsw")->setChecked(savePassword);
    }

    void ClickLogin() { QTest::mouseClick(Child<QPushButton>(m_dlg.get(), "btnLogin"), Qt::LeftButton); }

    // Logs in through the dialog and waits for it to close.
    bool LoginWith(const QString& user, const QString& password, bool autoLogin, bool savePassword)
    {
        Open();
        Enter(user, password);
        SetChecks(autoLogin, savePassword);
        ClickLogin();
        // Success needs both conditions: the dialog hid within kLoginWaitMs, and its result is
        // Accepted. A dialog still visible at the timeout makes the whole expression false.
        return QTest::qWaitFor([this] { return !m_dlg->isVisible(); }, kLoginWaitMs)
            && m_dlg->result() == QDialog::Accepted;
    }

private slots:
    void initTestCase() { m_servers = std::make_unique<FileAside>(LoginServerList::DefaultPath()); }
    void cleanupTestCase() { m_servers.reset(); }

    // Each slot starts from FreshSite and an empty server list, so stored startup data or servers
    // from an earlier slot cannot leak in.
    void init()
    {
        FreshSite();
        NoSavedServers();
    }

    // Destroys the dialog, then drops faults queued through simctl::FailNext, then logs out. A
    // slot that logged in therefore does not leave the next slot logged in.
    void cleanup()
    {
        m_dlg.reset();
        simctl::ClearFaults();
        CServiceManager::GetInstance()->SessionLogout();
    }

    // A known user with the right password logs in without any message. A wrong password, an
    // unknown user and an empty password all show the same credentials text. An empty user name
    // shows its own prompt instead.
    void loginMatrix_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("message");
        QTest::newRow("admin") << kAdmin << kAdminPwd << true << QString();
        QTest::newRow("operator") << kOperator << kOperatorPwd << true << QString();
        QTest::newRow("wrong password") << kAdmin << "orvane#2026" << false << "Incorrect username or password.";
        QTest::newRow("unknown user") << "nobody" << kAdminPwd << false << "Incorrect username or password.";
        QTest::newRow("empty password") << kAdmin << "" << false << "Incorrect username or password.";
        QTest::newRow("empty user") << "" << kAdminPwd << false << "Please enter the username.";
    }

    void loginMatrix()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, loggedIn);
        QFETCH(QString, message);
        // Created before the click so that script.messages gathers every message the dialog shows
        // during this slot.
        ModalScript script;
        Open();
        Enter(user, password);
        ClickLogin();
        // A pass must also leave no message shown. A failure must show exactly one message, keep
        // the dialog visible and not busy, and leave the session status at 0.
        if (loggedIn) {
            QTRY_VERIFY_WITH_TIMEOUT(!m_dlg->isVisible(), kLoginWaitMs);
            QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
            QVERIFY(simctl::IsLoggedIn(user.toStdString()));
            QVERIFY(script.messages.isEmpty());
        } else {
            // Retried until the list holds exactly the expected message. A second message, or none
            // at all, fails the check.
            QTRY_COMPARE_WITH_TIMEOUT(script.messages, QStringList { message }, kLoginWaitMs);
            QVERIFY(m_dlg->isVisible());
            QVERIFY(!m_dlg->IsBusy());
            QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 0);
            // The fields stay for another attempt.
            QCOMPARE(Child<QLineEdit>(m_dlg.get(), "lineEdit_UserName")->text(), user);
        }
    }

    // Three rows use named codes. The raw code 9 expects "Timeout.". A code with no text of its
    // own, here 987654, falls back to "Unknown error(987654).", with the number placed in the
    // parentheses.
    void failureTextFollowsTheCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong credentials") << SVC_ERR_WRONG_CREDENTIALS << "Incorrect username or password.";
        QTest::newRow("server unreachable") << SVC_ERR_SERVER_UNREACHABLE << "Failed to connect to server.";
        QTest::newRow("user locked") << SVC_ERR_USER_LOCKED << "User has been locked.";
        QTest::newRow("timeout") << 9 << "Timeout.";
        QTest::newRow("unknown code") << 987654 << "Unknown error(987654).";
    }

    void failureTextFollowsTheCode()
    {
        QFETCH(int, code);
        QFETCH(QString, message);
        // Makes the next SessionLogin fail once with the row's code. Valid admin credentials still
        // fail, so the text shown depends on the code alone.
        simctl::FailNext("SessionLogin", 1, code);
        ModalScript script;
        Open();
        Enter(kAdmin, kAdminPwd);
        ClickLogin();
        QTRY_COMPARE_WITH_TIMEOUT(script.messages, QStringList { message }, kLoginWaitMs);
        QVERIFY(m_dlg->isVisible());
    }

    void returnOnAFieldLogsIn_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("user name") << "lineEdit_UserName";
        QTest::newRow("password") << "lineEdit_Pwd";
    }

    // Return pressed in either edit must log in just as the login button does.
    void returnOnAFieldLogsIn()
    {
        QFETCH(QString, field);
        Open();
        Enter(kAdmin, kAdminPwd);
        QTest::keyClick(m_dlg->findChild<QLineEdit*>(field), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!m_dlg->isVisible(), kLoginWaitMs);
        QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
    }

    // Escape and close() are both refused: close() returns false and the dialog stays shown. Only
    // the FrameClose button hides it, and the result is then Rejected.
    void escapeAndCloseRequestsKeepTheDialog()
    {
        Open();
        QTest::keyClick(m_dlg.get(), Qt::Key_Escape);
        QVERIFY(!m_dlg->close());
        QVERIFY(m_dlg->isVisible());
        QTest::mouseClick(Child<QPushButton>(m_dlg.get(), "FrameClose"), Qt::LeftButton);
        QVERIFY(!m_dlg->isVisible());
        QCOMPARE(m_dlg->result(), int(QDialog::Rejected));
    }

    void savePasswordOffStoresNoPassword()
    {
        // A password kept from an earlier login is dropped as well.
        QVERIFY(LoginWith(kAdmin, kAdminPwd, false, true));
        // RawStartup reads the stored startup record. The first login, with saving on, leaves a
        // password in it; the second login must clear it.
        QVERIFY(!RawStartup().password.empty());
        CServiceManager::GetInstance()->SessionLogout();

        QVERIFY(LoginWith(kAdmin, kAdminPwd, false, false));
        const CStartupParam raw = RawStartup();
        QCOMPARE(raw.savePassword, 0);
        QCOMPARE(raw.autoLogin, 0);
        QCOMPARE(raw.userName, std::string(kAdmin));
        QVERIFY(raw.password.empty());
        QVERIFY(raw.cloudPassword.empty());
        // No file under DataDir may contain the password text.
        QVERIFY(!AnyFileHolds(DataDir(), kAdminPwd, true));

        // The next start offers the name and an empty password.
        m_dlg.reset();
        // A new dialog reads the stored record as it would on the next start.
        Open();
        QCOMPARE(Child<QLineEdit>(m_dlg.get(), "lineEdit_UserName")->text(), QString(kAdmin));
        QVERIFY(Child<QLineEdit>(m_dlg.get(), "lineEdit_Pwd")->text().isEmpty());
    }

    void savePasswordOnKeepsItOffDiskInClear()
    {
        // RawStartup gives back the password as typed. Yet no file under the data directory or the
        // application directory holds that text, so the stored form differs from the plain text.
        QVERIFY(LoginWith(kAdmin, kAdminPwd, false, true));
        const CStartupParam raw = RawStartup();
        QCOMPARE(raw.savePassword, 1);
        QCOMPARE(raw.password, std::string(kAdminPwd));
        QVERIFY(!AnyFileHolds(DataDir(), kAdminPwd, true));
        QVERIFY(!AnyFileHolds(QCoreApplication::applicationDirPath(), kAdminPwd, false));

        m_dlg.reset();
        Open();
        // Reopening prefills the saved password and ticks the save-password box.
        QCOMPARE(Child<QLineEdit>(m_dlg.get(), "lineEdit_Pwd")->text(), QString(kAdminPwd));
        QVERIFY(Child<CustomCheck>(m_dlg.get(), "checkRemPsw")->isChecked());
    }

    void autoLoginFlag_data()
    {
        QTest::addColumn<bool>("autoLogin");
        QTest::addColumn<bool>("savePassword");
        QTest::newRow("auto login, password not saved") << true << false;
        QTest::newRow("auto login and saved password") << true << true;
        QTest::newRow("no auto login") << false << true;
    }

    void autoLoginFlag()
    {
        QFETCH(bool, autoLogin);
        QFETCH(bool, savePassword);
        // In every row the record keeps the password, even with saving off. Only the autoLogin
        // flag follows the row, stored as 1 or 0.
        QVERIFY(LoginWith(kOperator, kOperatorPwd, autoLogin, savePassword));
        const CStartupParam raw = RawStartup();
        QCOMPARE(raw.autoLogin, autoLogin ? 1 : 0);
        // Automatic login needs the password even when it is not offered in the edit.
        QCOMPARE(raw.password, std::string(kOperatorPwd));
        QVERIFY(!AnyFileHolds(DataDir(), kOperatorPwd, true));
        // Logging out first means a login after this point can only come from TryAutoLogin.
        CServiceManager::GetInstance()->SessionLogout();

        // TryAutoLogin returns true and logs the operator in only when the flag was stored.
        // Otherwise it returns false and writes the reason to the log.
        QCOMPARE(LoginDlg::TryAutoLogin(), autoLogin);
        QCOMPARE(simctl::IsLoggedIn(kOperator), autoLogin);
        if (!autoLogin)
            QVERIFY(LogHolds(QStringLiteral("Auto-login is false")));
    }

    void autoLoginWithAWrongPasswordFails()
    {
        // Writes a record with auto login for admin but a wrong password. StoreStartup returns 0
        // when the write succeeds.
        QCOMPARE(StoreStartup(AutoLoginRecord(kAdmin, "Wrong#2026")), 0);
        QVERIFY(!LoginDlg::TryAutoLogin());
        // The failed automatic login leaves the session logged out, and the log line carries the
        // service's error code.
        QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), SESSION_STATUS_LOGGED_OUT);
        // The login dialog follows; the log says why.
        QVERIFY(LogHolds(QStringLiteral("Auto-login: SessionLogin failed: %1").arg(SVC_ERR_WRONG_CREDENTIALS)));
    }

    void loginStoresTheServer()
    {
        QVERIFY(LoginWith(kAdmin, kAdminPwd, false, false));
        const QStringList servers = LoginServerList::Default().Load();
        // init emptied the server list, so after one login it holds exactly one entry: the server
        // address from the startup record.
        QCOMPARE(servers, QStringList { QString::fromStdString(RawStartup().serverAddr) });
    }

    // The clear button is shown only while the password edit has text. Clicking it empties the
    // edit and hides the button again.
    void clearButtonFollowsThePassword()
    {
        Open();
        auto* pwd = Child<QLineEdit>(m_dlg.get(), "lineEdit_Pwd");
        auto* clear = Child<QPushButton>(m_dlg.get(), "clearPassword");
        TypeInto(pwd, QStringLiteral("x"));
        QVERIFY(clear->isVisible());
        QTest::mouseClick(clear, Qt::LeftButton);
        QVERIFY(pwd->text().isEmpty());
        QVERIFY(!clear->isVisible());
    }

    // At start the four extra frames are hidden and seven controls are shown. The dialog is 550
    // wide, frameless and modal. The user name takes at most 32 characters; the password is masked
    // and takes at most 127.
    void startupFormShowsOnlyTheLoginFields()
    {
        Open();
        for (const char* hidden : { "PanelFrame6", "frame", "frame_2", "frame_serarea" })
            QVERIFY2(!m_dlg->findChild<QWidget*>(QLatin1String(hidden))->isVisible(), hidden);
        for (const char* shown : { "LangComboBox", "lineEdit_UserName", "lineEdit_Pwd", "checkAutoLogin",
                 "checkRemPsw", "btnLogin", "FrameClose" })
            QVERIFY2(m_dlg->findChild<QWidget*>(QLatin1String(shown))->isVisible(), shown);
        QCOMPARE(m_dlg->width(), 550);
        QCOMPARE(m_dlg->objectName(), QStringLiteral("DialogBK"));
        QVERIFY(m_dlg->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(m_dlg->isModal());
        auto* user = Child<CustomEdit>(m_dlg.get(), "lineEdit_UserName");
        QCOMPARE(user->maxLength(), 32);
        QCOMPARE(Child<CustomEdit>(m_dlg.get(), "lineEdit_Pwd")->echoMode(), QLineEdit::Password);
        QCOMPARE(Child<CustomEdit>(m_dlg.get(), "lineEdit_Pwd")->maxLength(), 127);
    }

    // The language list is sized by its names only after the first paint (the
    // names can need other fonts), and then fits every one of them.
    void languageListFitsItsNamesOnceShown()
    {
        Open();
        auto* languages = Child<QComboBox>(m_dlg.get(), "LangComboBox");
        QVERIFY(languages->count() >= 2);
        // QTRY because the policy is only set after the first paint.
        QTRY_COMPARE(languages->sizeAdjustPolicy(), QComboBox::AdjustToContentsOnFirstShow);
        for (int i = 0; i < languages->count(); ++i) {
            const QString name = languages->itemText(i);
            // Each name's advance must be strictly less than the combo width. The check is retried
            // per name until the layout settles.
            QTRY_VERIFY2(languages->width() > languages->fontMetrics().horizontalAdvance(name), qPrintable(name));
        }
    }

    // Lists open as plain list views, which the style sheet's item rules
    // reach, however they are made; under the shipped sheet they open whole.
    void listsOpenAsPlainListViews()
    {
        const chrometest::ShippedStyleSheet sheet;
        // The checks below only mean something under the shipped sheet, so it must have loaded.
        QVERIFY(sheet.Loaded());
        Open();
        // Checks both the language combo and the server area combo.
        for (const char* name : { "LangComboBox", "cbxSerArea" }) {
            auto* combo = Child<QComboBox>(m_dlg.get(), name);
            combo->showPopup();
            QTRY_VERIFY2(combo->view()->isVisible(), name);
            // An exact meta-object match: a subclass of QListView would not pass.
            QCOMPARE(combo->view()->metaObject(), &QListView::staticMetaObject);
            QCOMPARE(combo->view()->model()->rowCount(), combo->count());
            // Tall enough for every row: none is scrolled out of sight.
            const QRect shown = combo->view()->viewport()->rect();
            for (int row = 0; row < combo->count(); ++row) {
                // Each row's visual rect must lie wholly inside the viewport; a row outside it
                // would have to be scrolled to.
                const QRect item = combo->view()->visualRect(combo->view()->model()->index(row, 0));
                QVERIFY2(shown.contains(item), qPrintable(QStringLiteral("%1 row %2").arg(name).arg(row)));
            }
            // Closes this popup before the next combo opens its own.
            combo->hidePopup();
        }
    }

    // The press x is fixed at 200 and the drag offset is (30,20). Rows at y 40 and 80 lie in the
    // title area; y 200 lies below it.
    void dragMovesOnlyFromTheTitleArea_data()
    {
        QTest::addColumn<int>("pressY");
        QTest::addColumn<bool>("moves");
        QTest::newRow("title area") << 40 << true;
        QTest::newRow("last title row") << 80 << true;
        QTest::newRow("below the title") << 200 << false;
    }

    void dragMovesOnlyFromTheTitleArea()
    {
        QFETCH(int, pressY);
        QFETCH(bool, moves);
        Open();
        // Moves the dialog so the drag starts from a known position, which is then read back as
        // before.
        m_dlg->move(300, 200);
        const QPoint before = m_dlg->pos();
        const QPoint local(200, pressY);
        // The press, the move with the left button held and the release are sent straight to the
        // dialog, so its own mouse handlers see the whole drag.
        QMouseEvent press(QEvent::MouseButtonPress, local, m_dlg->mapToGlobal(local), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_dlg.get(), &press);
        const QPoint to = local + QPoint(30, 20);
        QMouseEvent move(QEvent::MouseMove, to, m_dlg->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(m_dlg.get(), &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, m_dlg->mapToGlobal(to), Qt::LeftButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_dlg.get(), &release);
        // In the title area the window follows the pointer by the full offset, for example from
        // (300,200) to (330,220). Below the title it stays where it was.
        QCOMPARE(m_dlg->pos(), moves ? before + QPoint(30, 20) : before);
    }

    void collectStateFollowsTheService_data()
    {
        QTest::addColumn<bool>("hasRoot");
        QTest::newRow("favourites root") << true;
        QTest::newRow("no favourites root") << false;
    }

    void collectStateFollowsTheService()
    {
        QFETCH(bool, hasRoot);
        // Logs in through the service directly, not through the dialog, and expects 0.
        QCOMPARE(CServiceManager::GetInstance()->SessionLogin(kAdmin, kAdminPwd, 0), 0);
        // Makes the next GetCollectRoot call fail once, giving the no-root case.
        if (!hasRoot)
            simctl::FailNext("GetCollectRoot", 1, 8);
        Open();
        QSignalSpy collect(m_dlg.get(), &LoginDlg::hide_collect);
        QSignalSpy chnButton(m_dlg.get(), &LoginDlg::hide_chn_col_btn);
        // A single call must emit each signal exactly once, with true when the root exists and
        // false when GetCollectRoot failed.
        m_dlg->UpdateCollectState();
        QCOMPARE(collect.count(), 1);
        QCOMPARE(collect.at(0).at(0).toBool(), hasRoot);
        QCOMPARE(chnButton.count(), 1);
        QCOMPARE(chnButton.at(0).at(0).toBool(), hasRoot);
    }
};

// Registers the class with the test runner.
ORVANE_TEST(TestLoginDlg);
#include "tst_login_dlg.moc"
