// Title bar: system menu by rights and branding, user menu, buttons and
// their signals, user manual, moving and maximising.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

#include "chrome_test_util.h"
#include "service_manager.h"
#include "shell/custom_tab_widget.h"
#include "shell/frame_title.h"
#include "test_registry.h"

namespace {

// Collects the texts of the menu's actions in order and skips separators, so an expected list only
// names entries and does not depend on where the menu puts its dividers.
QStringList ModuleEntries(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator())
            texts << a->text();
    }
    return texts;
}

// Builds branding with the manual and service switches given. The defaults (manual 1, hideService
// 0) let each case vary only the switch it tests.
CCustomizedInfo Branding(int manual = 1, int hideService = 0)
{
    CCustomizedInfo b;
    b.appName = "Orvane Client";
    b.manualEnabled = manual;
    b.hideService = hideService;
    return b;
}

// Finds a push button by object name anywhere below the title and returns null when none matches;
// objectNames checks that each name used here exists.
QPushButton* Button(FrameTitle& title, const char* name)
{
    return title.findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

// Each case builds its own FrameTitle. cleanup() resets the static URL opener after every case, so
// an opener installed by one case never reaches the next.
class TestFrameTitle : public QObject {
    Q_OBJECT

private slots:
    // The URL opener is process-wide static state that manualOpenFailureIsReported replaces, so it
    // must be cleared here rather than in that case.
    void cleanup();

    void objectNames();
    void systemMenuByRights_data();
    void systemMenuByRights();
    void manualEntry_data();
    void manualEntry();
    void serviceButton_data();
    void serviceButton();
    void menuRebuiltForNextUser();
    void userMenuAfterCloudLogin();
    void moduleEntryEmitsButton();
    void lockSignals();
    void exitSignals();
    void maximiseAndRestore();
    void manualPathFallsBackToEnglish();
    void manualOpenFailureIsReported();
    void tabBarIsUnderTheButtons();
};

void TestFrameTitle::cleanup()
{
    FrameTitle::SetUrlOpener(nullptr);
}

// Button() and the other cases find children by these object names, so renaming a child means
// updating this list.
void TestFrameTitle::objectNames()
{
    FrameTitle title;
    QCOMPARE(title.objectName(), QStringLiteral("FrameTitle"));
    // QVERIFY2 reports the missing name as the failure message.
    for (const char* name : { "MainFrameTitle", "FrameMenu", "FrameUser", "FrameLock", "FrameManual",
             "FrameService", "FrameMin", "FrameMaxRestore", "FrameClose" })
        QVERIFY2(title.findChild<QWidget*>(QLatin1String(name)), name);
    // The button is checkable so that its checked state can follow the maximised state, as
    // maximiseAndRestore relies on.
    QVERIFY(Button(title, "FrameMaxRestore")->isCheckable());
    QCOMPARE(title.height(), 60);
    QCOMPARE(Button(title, "FrameMenu")->toolTip(), QStringLiteral("System Menu"));
}

// Each row gives a user kind and the full ordered system menu: Lock and Switch User first, then
// the module entries that the rights allow, then manual, About and Exit. Control Panel appears
// even with no rights at all.
void TestFrameTitle::systemMenuByRights_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("entries");
    const QStringList head { "Lock", "Switch User" };
    const QStringList tail { "User Manual", "About Orvane Client", "Exit" };
    QTest::newRow("admin") << "admin"
                           << head
            + QStringList { "Control Panel", "Live View", "Playback", "QV Video Wall", "Alarm Records",
                  "Audio", "People Counting", "Alarm Configuration", "Sequence Resource", "View", "E-map",
                  "Device Management", "User Management", "Recording Schedule", "Operation Log",
                  "Client Configuration" }
            + tail;
    // No wall, alarm configuration, device, user or client configuration rights.
    QTest::newRow("operator") << "operator"
                              << head
            + QStringList { "Control Panel", "Live View", "Playback", "Alarm Records", "Audio",
                  "People Counting", "Sequence Resource", "View", "E-map", "Recording Schedule",
                  "Operation Log" }
            + tail;
    // "nobody" matches no branch in systemMenuByRights, so a default Rights is used and Control
    // Panel is the only module entry left.
    QTest::newRow("no rights") << "nobody" << head + QStringList { "Control Panel" } + tail;
    // This row and the next start from admin rights with one capability removed. Each row's list
    // shows that exactly one entry disappears and the order of the rest is kept.
    QTest::newRow("alarm records not offered") << "no alarm records"
                                               << head
            + QStringList { "Control Panel", "Live View", "Playback", "QV Video Wall", "Audio",
                  "People Counting", "Alarm Configuration", "Sequence Resource", "View", "E-map",
                  "Device Management", "User Management", "Recording Schedule", "Operation Log",
                  "Client Configuration" }
            + tail;
    QTest::newRow("client configuration not offered") << "no client configuration"
                                                      << head
            + QStringList { "Control Panel", "Live View", "Playback", "QV Video Wall", "Alarm Records",
                  "Audio", "People Counting", "Alarm Configuration", "Sequence Resource", "View", "E-map",
                  "Device Management", "User Management", "Recording Schedule", "Operation Log" }
            + tail;
}

// The gate must be set before InitMenu, because InitMenu builds the menu from it. Customized 0
// gives the default layout.
void TestFrameTitle::systemMenuByRights()
{
    QFETCH(QString, user);
    QFETCH(QStringList, entries);
    chrometest::Rights rights;
    // Each removal row assigns the admin set and drops one capability in the same statement,
    // leaving every other admin right in place.
    if (user == QLatin1String("admin"))
        rights = chrometest::AdminRights();
    else if (user == QLatin1String("operator"))
        rights = chrometest::OperatorRights();
    else if (user == QLatin1String("no alarm records"))
        (rights = chrometest::AdminRights()).capabilities.remove(8);
    else if (user == QLatin1String("no client configuration"))
        (rights = chrometest::AdminRights()).capabilities.remove(12);

    FrameTitle title;
    title.SetButtonGate(chrometest::MakeGate(rights));
    title.InitMenu(CStartupParam(), Branding(), 0);
    QCOMPARE(ModuleEntries(title.GetSystemMenu()), entries);
}

// Only the value 1 turns the manual entry on. The row with 2 shows that the test is for equality
// with 1, not for any nonzero value.
void TestFrameTitle::manualEntry_data()
{
    QTest::addColumn<int>("manualEnabled");
    QTest::addColumn<bool>("entry");
    QTest::newRow("off") << 0 << false;
    QTest::newRow("on") << 1 << true;
    QTest::newRow("other value") << 2 << false;
}

void TestFrameTitle::manualEntry()
{
    QFETCH(int, manualEnabled);
    QFETCH(bool, entry);
    FrameTitle title;
    title.InitMenu(CStartupParam(), Branding(manualEnabled), 0);
    QCOMPARE(ModuleEntries(title.GetSystemMenu()).contains(QStringLiteral("User Manual")), entry);
}

// The service button shows only when branding does not hide it and the third InitMenu argument is
// 0. Either flag on its own hides it.
void TestFrameTitle::serviceButton_data()
{
    QTest::addColumn<int>("hideService");
    QTest::addColumn<int>("customized");
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << 0 << 0 << true;
    QTest::newRow("branding hides it") << 1 << 0 << false;
    QTest::newRow("customised server") << 0 << 1 << false;
}

void TestFrameTitle::serviceButton()
{
    QFETCH(int, hideService);
    QFETCH(int, customized);
    QFETCH(bool, shown);
    FrameTitle title;
    title.InitMenu(CStartupParam(), Branding(1, hideService), customized);
    // isHidden is used rather than isVisible because the title is never shown, and isVisible would
    // be false in every row.
    QCOMPARE(!Button(title, "FrameService")->isHidden(), shown);
}

// A second InitMenu, as for the next user, deletes the old system menu and builds a new one. The
// module action object is kept and reused, and it is left out of the new menu when the new rights
// forbid it. A pointer taken from GetModuleAction therefore stays valid across logins.
void TestFrameTitle::menuRebuiltForNextUser()
{
    FrameTitle title;
    title.SetButtonGate(chrometest::MakeGate(chrometest::AdminRights()));
    title.InitMenu(CStartupParam(), Branding(), 0);
    QPointer<QMenu> first = title.GetSystemMenu();
    QAction* device = title.GetModuleAction(PAGE_BTN_DEVICE);
    QVERIFY(first->actions().contains(device));

    title.SetButtonGate(chrometest::MakeGate(chrometest::OperatorRights()));
    title.InitMenu(CStartupParam(), Branding(), 0);
    // QPointer becomes null once the old QMenu is destroyed, which proves it was deleted and not
    // just emptied.
    QVERIFY(first.isNull());
    QVERIFY(!title.GetSystemMenu()->actions().contains(device));
    QCOMPARE(title.GetModuleAction(PAGE_BTN_DEVICE), device);
}

// With cloudLogin set, the user button carries a menu with Switch User and Switch Device. Without
// it there is no menu, and clicking the button leads to switch_user.
void TestFrameTitle::userMenuAfterCloudLogin()
{
    FrameTitle title;
    QSignalSpy switchUser(&title, &FrameTitle::switch_user);
    QSignalSpy switchDevice(&title, &FrameTitle::switch_device);
    CStartupParam cloud;
    cloud.cloudLogin = 1;
    title.InitMenu(cloud, Branding(), 0);
    QVERIFY(title.GetUserMenu());
    QCOMPARE(ModuleEntries(title.GetUserMenu()), (QStringList { "Switch User", "Switch Device" }));
    // Index 1 is Switch Device, as the comparison just above fixes the order.
    title.GetUserMenu()->actions().at(1)->trigger();
    // Queued: the signal comes once the menu handling has returned.
    QCOMPARE(switchDevice.count(), 0);
    // QTRY_COMPARE runs the event loop until the queued emission arrives or the timeout passes.
    QTRY_COMPARE(switchDevice.count(), 1);

    // Re-initialising without the cloud flag removes the user menu again.
    title.InitMenu(CStartupParam(), Branding(), 0);
    QVERIFY(!title.GetUserMenu());
    Button(title, "FrameUser")->click();
    QTRY_COMPARE(switchUser.count(), 1);
}

// Every module action emits the same homeBtn_clicked signal, carrying its own page button id as
// the first argument. The emissions come synchronously and in trigger order, since the count is
// checked without running the event loop.
void TestFrameTitle::moduleEntryEmitsButton()
{
    FrameTitle title;
    title.SetButtonGate(chrometest::MakeGate(chrometest::AdminRights()));
    title.InitMenu(CStartupParam(), Branding(), 0);
    QSignalSpy spy(&title, &FrameTitle::homeBtn_clicked);
    title.GetModuleAction(PAGE_BTN_SYSCFG)->trigger();
    title.GetModuleAction(PAGE_BTN_HOME)->trigger();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), int(PAGE_BTN_SYSCFG));
    QCOMPARE(spy.at(1).at(0).toInt(), int(PAGE_BTN_HOME));
}

// The lock button emits lock_user at once, but the Lock menu entry emits it queued: the count is
// still 1 right after trigger and reaches 2 only after the event loop runs.
void TestFrameTitle::lockSignals()
{
    FrameTitle title;
    QSignalSpy spy(&title, &FrameTitle::lock_user);
    Button(title, "FrameLock")->click();
    QCOMPARE(spy.count(), 1);
    // Lock is the first action of the system menu even when no gate has been set and InitMenu was
    // not called.
    QAction* lock = title.GetSystemMenu()->actions().at(0);
    QCOMPARE(lock->text(), QStringLiteral("Lock"));
    lock->trigger();
    QCOMPARE(spy.count(), 1);
    QTRY_COMPARE(spy.count(), 2);
}

// The close button and the last system menu action (Exit) both emit exit_signal synchronously, so
// the count is 2 with no event loop in between.
void TestFrameTitle::exitSignals()
{
    FrameTitle title;
    QSignalSpy spy(&title, &FrameTitle::exit_signal);
    Button(title, "FrameClose")->click();
    title.GetSystemMenu()->actions().last()->trigger();
    QCOMPARE(spy.count(), 2);
    QSignalSpy min(&title, &FrameTitle::showMin);
    Button(title, "FrameMin")->click();
    QCOMPARE(min.count(), 1);
}

// Clicking the checkable button emits showMax(true) and the title then reports maximised. A double
// click on the title strip, away from the buttons, emits showMax(false). SetMaxState sets the
// button's checked state and IsMaximized directly.
void TestFrameTitle::maximiseAndRestore()
{
    FrameTitle title;
    QSignalSpy spy(&title, &FrameTitle::showMax);
    QPushButton* max = Button(title, "FrameMaxRestore");
    max->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QVERIFY(title.IsMaximized());

    // A double click on the strip restores.
    QTest::mouseDClick(&title, Qt::LeftButton, Qt::NoModifier, QPoint(400, 10));
    // The last emission carries false, meaning restore, after the earlier true from the click.
    QCOMPARE(spy.last().at(0).toBool(), false);
    title.SetMaxState(false);
    QVERIFY(!max->isChecked());
    title.SetMaxState(true);
    QVERIFY(max->isChecked());
    QVERIFY(title.IsMaximized());
}

// ManualPath uses the language that was set when the title was built, here Chs, and falls back to
// the Eng file when the Chs file is missing. The Chs file is removed before and after, so the
// module folder is left as it was found.
void TestFrameTitle::manualPathFallsBackToEnglish()
{
    std::string lang = "Chs";
    // SetSysConfig returns 0 on success. The language must be Chs before the FrameTitle is
    // constructed.
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCONFIG_LANGUAGE, &lang), 0);
    FrameTitle title;
    // Switching to Eng after construction does not change ManualPath: the later comparison still
    // expects the Chs file, so the language is taken at construction.
    lang = "Eng";
    CServiceManager::GetInstance()->SetSysConfig(SYSCONFIG_LANGUAGE, &lang);

    const QString folder = CCommonUtil::GetModulePath();
    const QString chs = folder + QStringLiteral("User_Manual_Chs.pdf");
    QFile::remove(chs);
    QCOMPARE(title.ManualPath(), folder + QStringLiteral("User_Manual_Eng.pdf"));
    QFile file(chs);
    // An empty file is enough, because only the file's existence decides which path is returned.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(title.ManualPath(), chs);
    QFile::remove(chs);
}

// The manual button hands a local file URL for ManualPath to the URL opener. A false return shows
// one failure pop-up with a fixed text and type; a true return shows nothing. The lambda captures
// answer by reference, so changing it changes the result of the next call.
void TestFrameTitle::manualOpenFailureIsReported()
{
    // PopCatcher collects the text and type of each pop-up, which lets the case compare them.
    chrometest::PopCatcher pop;
    QList<QUrl> opened;
    bool answer = true;
    // The static opener must be installed before the button is clicked; cleanup() removes it
    // again.
    FrameTitle::SetUrlOpener([&](const QUrl& url) {
        opened << url;
        return answer;
    });
    FrameTitle title;
    Button(title, "FrameManual")->click();
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.at(0).isLocalFile());
    QCOMPARE(opened.at(0).toLocalFile(), title.ManualPath());
    QVERIFY(pop.texts.isEmpty());

    answer = false;
    Button(title, "FrameManual")->click();
    QCOMPARE(
        pop.texts, QStringList { QStringLiteral("Failed to open user manual. Please check PDF tools.") });
    QCOMPARE(pop.types, QList<int> { PopMsg::TYPE_FAILURE });
}

// With the shipped style sheet, the tab widget sits inside MainFrameTitle below the caption
// buttons, is at least 27 pixels tall, and ends inside the 60-pixel title.
void TestFrameTitle::tabBarIsUnderTheButtons()
{
    // With the shipped style sheet, as the client runs: the tabs must get their full height.
    chrometest::ShippedStyleSheet style;
    QVERIFY(style.Loaded());

    FrameTitle title;
    title.resize(1600, 60);
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    CCustomTabWidget* bar = title.GetTabWidget();
    QVERIFY(bar);
    QCOMPARE(bar->parentWidget()->objectName(), QStringLiteral("MainFrameTitle"));
    QVERIFY(bar->geometry().top() > Button(title, "FrameClose")->geometry().bottom());
    // QTRY_VERIFY waits because the layout may settle only after the window is first exposed.
    QTRY_VERIFY(bar->height() >= 27);
    // On failure, the message prints the actual bottom coordinate.
    QVERIFY2(bar->geometry().bottom() < title.height(), qPrintable(QString::number(bar->geometry().bottom())));
}

ORVANE_TEST(TestFrameTitle);
#include "tst_frame_title.moc"
