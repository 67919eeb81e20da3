// The client configuration through the real main window: opened from the home
// page and the system menu, every record page changed and saved, what the
// changes do (alarm sounds, test mail, export and import), and the operator
// without the configuration right.
#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

#include "e2e_util.h"
#include "fake_sound_output.h"
#include "kit/custom_check.h"
#include "kit/custom_edit.h"
#include "kit/pop_info.h"
#include "modal_answerers.h"
#include "outbox_util.h"
#include "shell/frame_title.h"
#include "shell/login_dlg.h"
#include "svc_instance.h"
#include "sysconfig/sys_config_alarm.h"
#include "sysconfig/sys_config_dlg.h"
#include "sysconfig/sys_config_log.h"
#include "sysconfig/sys_config_mail.h"
#include "sysconfig/sys_config_maintenance.h"
#include "sysconfig/sys_config_pic.h"
#include "sysconfig/sys_config_rec.h"
#include "sysconfig/sys_config_service.h"
#include "sysconfig/sys_config_start.h"
#include "sysconfig/sys_config_video.h"
#include "test_registry.h"

namespace {

// Reads the record the service holds under id into a default-constructed Record. The return code
// of GetSysConfig is dropped, so callers can only compare the record's fields.
template <typename Record>
Record Stored(int id)
{
    Record r;
    Svc()->GetSysConfig(id, &r);
    return r;
}

// Appends name to the default data path exactly as given, with no separator put in between.
QString DataPath(const QString& name)
{
    return QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + name;
}

// Searches every descendant of parent and returns the first visible button whose text matches
// exactly, or nullptr when none does. The visibility test skips buttons on the stacked pages that
// are not shown, since several pages carry buttons with the same text.
QPushButton* ButtonOf(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>()) {
        if (button->text() == text && button->isVisible())
            return button;
    }
    return nullptr;
}

// Looks the combo box up by object name at any depth below parent, so it also finds combos on
// pages that are not shown.
QComboBox* Combo(QWidget* parent, const char* name)
{
    return parent->findChild<QComboBox*>(QLatin1String(name));
}

// Switches pages by clicking the centre of the tree item in the viewport. The dialog's own click
// handling then changes the stacked widget, as a user's click would. The item is matched by exact
// text anywhere in the tree.
void ShowPage(SysConfigDlg* dlg, const QString& item)
{
    QTreeWidget* tree = dlg->findChild<QTreeWidget*>(QStringLiteral("oTreeWidget"));
    const QList<QTreeWidgetItem*> found = tree->findItems(item, Qt::MatchExactly | Qt::MatchRecursive);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.value(0)).center());
}

// Runs `act` on the configuration dialog once `open` has brought it up
// modally; false when no dialog came. The dialog is closed afterwards if
// `act` left it open.
bool WithDialog(const std::function<void()>& open, const std::function<void(SysConfigDlg*)>& act)
{
    // The timer fires inside the modal event loop that open() enters when it shows the dialog.
    // open() returns only after that loop ends, so the local timer outlives every tick that uses
    // it.
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // A modal widget may be some other window, or the dialog before it is shown. Polling
        // continues until the configuration dialog itself is visible.
        auto* dlg = qobject_cast<SysConfigDlg*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible())
            return;
        // The timer is stopped before act runs. act spins nested loops for file dialogs and
        // message boxes, and the timer would otherwise fire again and rerun act.
        poll.stop();
        seen = true;
        act(dlg);
        // Rejecting a dialog that act left open ends the modal loop, so open() and WithDialog
        // return. When open() showed no dialog, seen stays false.
        if (dlg->isVisible())
            dlg->reject();
    });
    poll.start();
    open();
    return seen;
}

// Lists the recipients of the messages found in the simulated outbox directory. init empties that
// directory before each test.
QStringList OutboxRecipients()
{
    return outboxtest::Recipients(QString::fromStdString(simctl::OutboxDir()));
}

} // namespace

// Each test starts its own client and cleanup stops it. init resets the simulated site, empties
// the outbox and removes the import file under the data path, so no test sees another's state.
class TestSysConfigE2E : public QObject {
    Q_OBJECT

private:
    // The running client window, or null. Tests that restart the service stop it first through
    // e2e::StopClient.
    Frame* m_pFrame = nullptr;

    // A failed click opens no dialog, so WithDialog returns false and the caller's QVERIFY fails.
    void OpenFromHome() { QVERIFY(e2e::ClickModule(m_pFrame, 8)); }

private slots:
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    void init()
    {
        // Runs before each test, while no client is started yet.
        QCOMPARE(simctl::ResetSite(), 0);
        QDir(QString::fromStdString(simctl::OutboxDir())).removeRecursively();
        QFile::remove(DataPath("site.json.import"));
    }
    void cleanup()
    {
        // Clears any fault injected through simctl::FailAlways, even when a test fails before it
        // can clear the fault itself.
        e2e::StopClient(m_pFrame);
        simctl::ClearFaults();
    }
    void cleanupTestCase() { Svc()->CleanupService(); }

    void opensFromHomeAndSystemMenu_data()
    {
        // The two rows run the same check through the home page button and through the system menu
        // action for module 8.
        QTest::addColumn<bool>("menu");
        QTest::newRow("home page") << false;
        QTest::newRow("system menu") << true;
    }
    void opensFromHomeAndSystemMenu()
    {
        QFETCH(bool, menu);
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
        int startPage = -1;
        const bool seen = WithDialog(
            [&] {
                if (menu)
                    m_pFrame->GetTitle()->GetModuleAction(8)->trigger();
                else
                    OpenFromHome();
            },
            [&](SysConfigDlg* dlg) {
                // Records which stacked page the dialog shows on opening. Both entry points must
                // open at page 0.
                startPage = dlg->findChild<QStackedWidget*>("oStackedWidget")->currentIndex();
                // Closing the dialog with Cancel means WithDialog's fallback reject is not needed.
                ButtonOf(dlg, "Cancel")->click();
            });
        QVERIFY(seen);
        QCOMPARE(startPage, 0);
    }

    // One value on every record page, OK: the service holds exactly those
    // fields; the login's account and the download speed stay; reopening
    // and a restart show them.
    void everyPageSavedWithOk()
    {
        // The startup record is taken before any change, so check() can require every startup
        // field except autoLogin to be unchanged.
        const CStartupParam startBefore = Stored<CStartupParam>(SYSCONFIG_STARTUP);
        CRecordParam rec = Stored<CRecordParam>(SYSCONFIG_RECORD);
        rec.downloadSpeed = 2; // chosen by a download window
        // downloadSpeed is stored through the service before the client starts. The Recording page
        // therefore loads 2, and check() shows that saving the page keeps it.
        QCOMPARE(e2e::AsAdmin([&] { return Svc()->SetSysConfig(SYSCONFIG_RECORD, &rec); }), 0);
        // The directory must exist for the file dialog answer below to select it.
        QDir().mkpath(DataPath("e2e-shots"));
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
        PopInfo::GetInstance()->SetStepInterval(1);
        QVERIFY(WithDialog([this] { OpenFromHome(); },
            [](SysConfigDlg* dlg) {
                // Index 2 is stored as processMode 3 (see check()), so the list index and the
                // stored value differ by one.
                Combo(dlg->findChild<SysConfigVideo*>(), "cbxProcess")->setCurrentIndex(2); // ultra-low delay
                ShowPage(dlg, "Snapshot");
                {
                    // The answerer lives only inside these braces, so it answers just the file
                    // dialog that Browse opens. The stored path gains a trailing slash, as check()
                    // expects.
                    modaltest::FileDialogAnswerer answer(DataPath("e2e-shots"));
                    ButtonOf(dlg->findChild<SysConfigPic*>(), "Browse...")->click();
                }
                ShowPage(dlg, "Recording");
                Combo(dlg->findChild<SysConfigRec*>(), "oLocalFmt")->setCurrentIndex(0);
                ShowPage(dlg, "Startup");
                // Toggles the first check box on the Startup page. check() expects autoLogin to
                // become 1 and every other startup field to stay equal to startBefore.
                dlg->findChild<SysConfigStart*>()->findChild<CustomCheck*>()->findChild<QCheckBox*>()->click();
                ShowPage(dlg, "Alarm");
                dlg->findChild<SysConfigAlarm*>()->findChild<QRadioButton*>("rbtnTimes_3")->click();
                ShowPage(dlg, "Log");
                Combo(dlg->findChild<SysConfigLog*>(), "oAlarmLog")->setCurrentIndex(2);
                ShowPage(dlg, "Service");
                {
                    // Enabling sync asks a question. The answerer says yes to it and to nothing
                    // after the closing brace.
                    modaltest::BoxAnswerer yes(true);
                    dlg->findChild<SysConfigService*>()
                        ->findChild<CustomCheck*>("EnableSync")
                        ->findChild<QCheckBox*>()
                        ->click();
                }
                ShowPage(dlg, "Email");
                dlg->findChild<SysConfigMail*>()->findChild<CustomEdit*>("Receiver3")->setText("night@site.example");
                // OK must store every page and close the dialog.
                ButtonOf(dlg, "OK")->click();
                QVERIFY(!dlg->isVisible());
            }));
        // A QVERIFY inside the act lambda returns only from the lambda, so a failure there is
        // caught here through currentTestFailed.
        if (QTest::currentTestFailed())
            return;

        // check() runs twice: after OK, and after a restart of the client and the service. The
        // second run shows the values were kept across the restart.
        auto check = [&] {
            QCOMPARE(Stored<CVideoParam>(SYSCONFIG_VIDEO).processMode, 3);
            QCOMPARE(QString::fromStdString(Stored<CSnapshotParam>(SYSCONFIG_SNAPSHOT).imgPath),
                DataPath("e2e-shots/"));
            const CRecordParam recAfter = Stored<CRecordParam>(SYSCONFIG_RECORD);
            QCOMPARE(recAfter.localFormat, 0);
            QCOMPARE(recAfter.localFormat2, 0);
            QCOMPARE(recAfter.downloadSpeed, 2);
            CStartupParam startExpected = startBefore;
            startExpected.autoLogin = 1;
            QVERIFY(Stored<CStartupParam>(SYSCONFIG_STARTUP) == startExpected);
            QCOMPARE(Stored<CAlarmParam>(SYSCONFIG_ALARM).repeatTimes, 3);
            QCOMPARE(Stored<CLogParam>(SYSCONFIG_LOG).alarmLogRetention, 2);
            QCOMPARE(Stored<CServiceParam>(SYSCONFIG_SERVICE).autoTimeSync, 1);
            QCOMPARE(Stored<CEmailParam>(SYSCONFIG_MAIL).receiver3, std::string("night@site.example"));
        };
        check();
        if (QTest::currentTestFailed())
            return;

        // Reopened, the pages show what is stored: OK stores nothing.
        simctl::FailAlways("SetSysConfig", SVC_ERR_IO);
        // Every SetSysConfig now fails with SVC_ERR_IO, yet the dialog must still close on OK
        // while showing the stored values.
        QVERIFY(WithDialog([this] { OpenFromHome(); },
            [](SysConfigDlg* dlg) {
                // The stored value is read through currentData rather than the index. The 2 here
                // is the alarm log retention that check() saw stored.
                QCOMPARE(Combo(dlg->findChild<SysConfigLog*>(), "oAlarmLog")->currentData().toInt(), 2);
                ButtonOf(dlg, "OK")->click();
                QVERIFY(!dlg->isVisible());
            }));
        simctl::ClearFaults();

        // And after a restart of the client and its service.
        e2e::StopClient(m_pFrame);
        Svc()->CleanupService();
        // A restart makes the service load its records again, so check() reads what was kept
        // rather than what was held in memory.
        QCOMPARE(Svc()->StartupService(), 0);
        // The mail record is read under a login.
        QCOMPARE(Svc()->SessionLogin(e2e::kAdmin, e2e::kAdminPwd, 0), 0);
        check();
    }

    // Apply stores without closing the dialog. Cancel then drops only the changes made since.
    void applyCancelAndDefault()
    {
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
        QVERIFY(WithDialog([this] { OpenFromHome(); },
            [](SysConfigDlg* dlg) {
                ShowPage(dlg, "Log");
                Combo(dlg->findChild<SysConfigLog*>(), "oOpLog")->setCurrentIndex(3);
                ButtonOf(dlg, "Apply")->click();
                QVERIFY(dlg->isVisible());
                ShowPage(dlg, "Service");
                // Changed and then cancelled, so syncInterval must equal a default-constructed
                // CServiceParam's value, which the reset site is expected to hold.
                Combo(dlg->findChild<SysConfigService*>(), "oInterval")->setCurrentIndex(0);
                ButtonOf(dlg, "Cancel")->click();
            }));
        // The Applied value stays even though the dialog was later cancelled.
        QCOMPARE(Stored<CLogParam>(SYSCONFIG_LOG).operationLogRetention, 3);
        QCOMPARE(Stored<CServiceParam>(SYSCONFIG_SERVICE).syncInterval, CServiceParam().syncInterval);

        QStringList asked;
        QVERIFY(WithDialog([this] { OpenFromHome(); },
            [&](SysConfigDlg* dlg) {
                ShowPage(dlg, "Log");
                // Collects the texts of the message boxes it answers yes to.
                modaltest::BoxAnswerer yes(true);
                ButtonOf(dlg->findChild<SysConfigLog*>(), "Default")->click();
                // The texts are copied before the answerer goes out of scope at the end of the
                // lambda.
                asked = yes.texts;
                ButtonOf(dlg, "Cancel")->click();
            }));
        QCOMPARE(asked, QStringList { "Restore values to the defaults?" });
        // The record equals a default CLogParam even though the dialog was cancelled, so Default
        // is expected to store the defaults at once.
        QCOMPARE(Stored<CLogParam>(SYSCONFIG_LOG).operationLogRetention, CLogParam().operationLogRetention);
    }

    void startPageEightIsEmail()
    {
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
        // The dialog is built with start page 8 and never shown; the page the stack holds at that
        // start is the mail page.
        SysConfigDlg dlg(8, m_pFrame);
        QCOMPARE(dlg.findChild<QStackedWidget*>("oStackedWidget")->currentWidget(), dlg.findChild<SysConfigMail*>());
    }

    // The sound chosen for a kind is the one the main window's alarm player plays.
    void alarmPlayerPlaysTheKindsSound()
    {
        // Records the sound files that the alarm player starts.
        soundtest::FakeOutputs outputs;
        const QString chosen = DataPath("e2e-bells/tamper.wav");
        QDir().mkpath(DataPath("e2e-bells"));
        QFile file(chosen);
        // A small file at the chosen path, so the file dialog answer has a real file to return.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("RIFF") == 4);
        file.close();
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
        QString placed;
        QVERIFY(WithDialog([this] { OpenFromHome(); },
            [&](SysConfigDlg* dlg) {
                ShowPage(dlg, "Alarm");
                auto* page = dlg->findChild<SysConfigAlarm*>();
                QPushButton* browse = nullptr;
                // Several buttons share the objectName btnPublic and the text. The `!browse` test
                // keeps the first visible match, which is the motion detection row.
                for (QPushButton* b : page->findChildren<QPushButton*>()) {
                    if (b->objectName() == "btnPublic" && b->text() == "Browse..." && b->isVisible()
                        && !browse)
                        browse = b; // the first row: motion detection
                }
                QVERIFY(browse);
                modaltest::FileDialogAnswerer answer(chosen);
                browse->click();
                ButtonOf(dlg, "OK")->click();
            }));
        // Only the file name is compared. The full stored path is then the one the player must
        // start.
        placed = QString::fromStdString(Stored<CAlarmParam>(SYSCONFIG_ALARM).motionDetectSound);
        QCOMPARE(QFileInfo(placed).fileName(), QStringLiteral("tamper.wav"));
        // Channel 1 of the first simulated device.
        const long long chn = CChannelBean::MakeId(simctl::DeviceIds().front(), 1);
        simctl::RaiseAlarmOn(chn, ALARM_TYPE_MOTION_START, 2);
        // Waits for the service to deliver the event before polling the fake outputs.
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_VERIFY(outputs.Started().contains(placed));
        // The general alarm sound must not start for this kind.
        QVERIFY(!outputs.Started().contains(
            QString::fromStdString(Stored<CAlarmParam>(SYSCONFIG_ALARM).soundFile)));
    }

    void testMailToRecipientsOneAndThree()
    {
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
        QVERIFY(WithDialog([this] { OpenFromHome(); },
            [](SysConfigDlg* dlg) {
                ShowPage(dlg, "Email");
                auto* page = dlg->findChild<SysConfigMail*>();
                page->findChild<CustomEdit*>("Receiver1")->setText("one@site.example");
                page->findChild<CustomEdit*>("Receiver3")->setText("three@site.example");
                // The test mail uses the values typed into the fields; the page is polled until it
                // is no longer busy.
                ButtonOf(page, "Send Test Email")->click();
                QTRY_VERIFY(!page->IsBusy());
                // Cancel drops the typed receivers, yet the outbox check below still expects mail
                // to both. Receiver2 stays empty, so exactly two recipients are expected, in field
                // order.
                ButtonOf(dlg, "Cancel")->click();
            }));
        QCOMPARE(OutboxRecipients(), (QStringList { "one@site.example", "three@site.example" }));
    }

    // Exported, changed, imported: the next start has the exported configuration.
    void exportImportNextStart()
    {
        // The service holds this record at export time; the last comparison expects exactly it
        // after the next start.
        CLogParam exported { 0, 3 };
        QCOMPARE(e2e::AsAdmin([&] { return Svc()->SetSysConfig(SYSCONFIG_LOG, &exported); }), 0);
        QDir().mkpath(DataPath("e2e-archive"));
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
        QVERIFY(WithDialog([this] { OpenFromHome(); },
            [](SysConfigDlg* dlg) {
                ShowPage(dlg, "Maintenance");
                auto* page = dlg->findChild<sysConfig_Maintenance*>();
                {
                    // The answer has no extension, yet the import below reads site-config.zip, so
                    // the export is expected to add .zip.
                    modaltest::FileDialogAnswerer answer(DataPath("e2e-archive/site-config"));
                    ButtonOf(page, "Export Configuration")->click();
                }
                QTRY_VERIFY(!page->IsBusy());
                ShowPage(dlg, "Log");
                // Changed and applied after the export, so the stored configuration differs from
                // the archive when the import runs.
                Combo(dlg->findChild<SysConfigLog*>(), "oAlarmLog")->setCurrentIndex(0);
                ButtonOf(dlg, "Apply")->click();
                ShowPage(dlg, "Maintenance");
                {
                    modaltest::FileDialogAnswerer answer(DataPath("e2e-archive/site-config.zip"));
                    ButtonOf(page, "Import Configuration")->click();
                }
                QTRY_VERIFY(!page->IsBusy());
                ButtonOf(dlg, "Cancel")->click();
            }));
        // The import leaves the running service's records alone; HasStagedImport shows the import
        // waiting.
        QCOMPARE(Stored<CLogParam>(SYSCONFIG_LOG).alarmLogRetention, 0);
        QVERIFY(simctl::HasStagedImport());
        e2e::StopClient(m_pFrame);
        Svc()->CleanupService();
        // TakeImportCfgEffect runs between stopping and starting the service, and applies the
        // staged import.
        QCOMPARE(CServiceManager::TakeImportCfgEffect(), 0);
        QCOMPARE(Svc()->StartupService(), 0);
        QVERIFY(Stored<CLogParam>(SYSCONFIG_LOG) == exported);
    }

    // Imported while the client runs: the next login (a switch of user) works
    // on the imported configuration, and the pages built on the old site are
    // built anew when next opened.
    void importAppliesAtTheNextLogin()
    {
        // The name is set before the export, so the archive holds "Exported Name".
        QCOMPARE(simctl::RenameDevice(1, "Exported Name"), 0);
        QDir().mkpath(DataPath("e2e-archive"));
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
        // The QPointer becomes null when the device page is deleted, which shows later that the
        // page was rebuilt.
        QPointer<PageForm> devicePage = m_pFrame->GetPage(TAB_PAGE_DEVICE);
        QVERIFY(WithDialog([this] { OpenFromHome(); },
            [](SysConfigDlg* dlg) {
                ShowPage(dlg, "Maintenance");
                auto* page = dlg->findChild<sysConfig_Maintenance*>();
                {
                    modaltest::FileDialogAnswerer answer(DataPath("e2e-archive/before"));
                    ButtonOf(page, "Export Configuration")->click();
                }
                QTRY_VERIFY(!page->IsBusy());
                // Renamed after the export, so an applied import shows as the name returning to
                // "Exported Name".
                QCOMPARE(simctl::RenameDevice(1, "Renamed After Export"), 0);
                {
                    modaltest::FileDialogAnswerer answer(DataPath("e2e-archive/before.zip"));
                    ButtonOf(page, "Import Configuration")->click();
                }
                QTRY_VERIFY(!page->IsBusy());
                ButtonOf(dlg, "Cancel")->click();
            }));
        QVERIFY(simctl::HasStagedImport());
        // The page survives while no login has happened since the import.
        QVERIFY(devicePage);

        LoginDlg* login = LoginDlg::GetInstance();
        // Switching user shows the login dialog, and the login that follows applies the staged
        // import.
        m_pFrame->OnSwitchUser();
        QVERIFY(login->isVisible());
        login->findChild<QLineEdit*>(QStringLiteral("lineEdit_UserName"))->setText(QString::fromLatin1(e2e::kAdmin));
        login->findChild<QLineEdit*>(QStringLiteral("lineEdit_Pwd"))->setText(QString::fromLatin1(e2e::kAdminPwd));
        login->findChild<QPushButton*>(QStringLiteral("btnLogin"))->click();
        // Polls until the login dialog has closed and the main window is shown again.
        QTRY_VERIFY(!login->isVisible() && m_pFrame->isVisible());
        QVERIFY(!simctl::HasStagedImport());
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(1, dev), 0);
        QCOMPARE(dev.name, std::string("Exported Name"));
        // The old device page has been deleted and a new one exists in its place.
        QVERIFY(!devicePage);
        QVERIFY(m_pFrame->GetPage(TAB_PAGE_DEVICE));
    }

    // Without permission 32 the dialog does not open, and the service refuses
    // what the dialog would change; the fields other windows write stay open.
    void operatorWithoutTheRight()
    {
        m_pFrame = e2e::StartClient(e2e::kOperator, e2e::kOperatorPwd);
        QVERIFY(m_pFrame);
        // The operator's session lacks the configuration permission, so the module must not open
        // the dialog.
        QVERIFY(!Svc()->SessionQueryUserPermission(PERMISSION_CLIENT_CONFIG));
        // The empty act never runs when no dialog appears; seen false means no modal SysConfigDlg
        // came up.
        const bool seen = WithDialog([this] { m_pFrame->showTab_slot(8); }, [](SysConfigDlg*) {});
        QVERIFY(!seen);
        CLogParam log { 3, 3 };
        QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_LOG, &log), SVC_ERR_NO_PERMISSION);
        QCOMPARE(Svc()->ResetSysConfig(SYSCONFIG_LOG), SVC_ERR_NO_PERMISSION);
        QCOMPARE(Svc()->ExportSysConfig(DataPath("op.zip").toStdString()), SVC_ERR_NO_PERMISSION);
        CSnapshotParam snap = Stored<CSnapshotParam>(SYSCONFIG_SNAPSHOT);
        snap.format = 0;
        // A change to format alone is accepted without the right.
        QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_SNAPSHOT, &snap), 0);
        // snap still carries format 0, so snapNumber is its only difference from the stored
        // record, and the refusal is for that field.
        snap.snapNumber = 9;
        QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_SNAPSHOT, &snap), SVC_ERR_NO_PERMISSION);
    }
};

ORVANE_TEST(TestSysConfigE2E);
#include "tst_sysconfig.moc"
