// The main window end to end, over the stand-in site: start and restore,
// forced relogin, the alarm path, rights, lock and user switch.
#include <QtTest>

#include <QDialog>
#include <QDir>
#include <QWindow>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStackedLayout>

#include <functional>

#include "alarmrecord/alarm_record_model_ex.h"
#include "auto_login_record.h"
#include "alarmrecord/alarm_view_widget.h"
#include "counting_pages.h"
#include "download/task_window.h"
#include "kit/custom_check.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "modal_answerers.h"
#include "service_manager.h"
#include "shell/auxiliary_monitor_form.h"
#include "shell/auxiliary_title_form.h"
#include "shell/custom_form.h"
#include "shell/custom_tab_widget.h"
#include "shell/frame.h"
#include "shell/frame_central.h"
#include "shell/frame_pop.h"
#include "shell/frame_statue.h"
#include "shell/frame_title.h"
#include "shell/live_screen_file.h"
#include "shell/login_dlg.h"
#include "shell/main_event_handler.h"
#include "shell/pop_alarm_list.h"
#include "shell/pop_info_list.h"
#include "shell/startup_record.h"
#include "shell/user_state.h"
#include "sim_control.h"
#include "svc_instance.h"
#include "sysconfig/sys_config_dlg.h"
#include "test_checks.h"
#include "test_registry.h"

namespace {

// Accounts that simctl's site accepts. init resets the site before each test, so permission
// changes made by one test do not reach the next.
const char kAdmin[] = "admin";
const char kAdminPwd[] = "Orvane#2026";
const char kOperator[] = "operator";
const char kOperatorPwd[] = "Operator#2026";

// The application's default data folder as a QString. init appends file names to it directly.
QString DataDir()
{
    return QString::fromUtf8(CCommonUtil::GetDefaultDataPath().c_str());
}

// Needs a logged-in session, because the server address comes from the current session. The group
// name built from that address and the user name is where userstate keeps the user's saved tabs.
QString GroupOf(const char* user)
{
    CUserBean info;
    Svc()->SessionQueryUserInfo(info);
    return userstate::GroupName(info.serverAddr, user);
}

using modaltest::BoxAnswerer;

// Counts the notifications shown while it lives.
class PopRecorder : public QObject {
public:
    // Collects the text of each notification that PopInfo reports as shown. The connection uses
    // this as its context, so it ends when the recorder is destroyed.
    PopRecorder()
    {
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [this](PopMsg& msg) { texts << msg.strMsg; });
    }
    QStringList texts;
};

// What the operator can see of a window: shown, and on the screen.
bool OnScreen(const QWidget* w)
{
    // isVisible alone is not enough: the native window must also exist and be visible, and the
    // lock checks depend on that. A null widget counts as off the screen.
    return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isVisible();
}

// The windows on the screen, but the login box and menus.
QStringList SiteWindowsOnScreen(const QWidget* login)
{
    // Returns the class names of the visible top-level windows, leaving out the given login dialog
    // and any popup or tooltip windows. An empty list means nothing of the site is on the screen
    // except the login.
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != login && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip && OnScreen(w))
            names << QString::fromLatin1(w->metaObject()->className());
    }
    return names;
}

// The exit path ends the event loop with QCoreApplication::exit(0). Outside a
// running loop that request would stay pending and end every later dialog's
// loop at once; inside the application's loop it is consumed there.
void InAppLoop(const std::function<void()>& fn)
{
    // The timer fires once the application loop below is running, so fn runs inside that loop and
    // the queued quit then ends exec. An exit that fn requests ends the same loop instead.
    QTimer::singleShot(0, qApp, [fn] {
        fn();
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
}

} // namespace

class TestFrame : public QObject {
    Q_OBJECT

private:
    // Created by Start or directly by a test, and deleted by Stop or cleanup.
    Frame* m_pFrame = nullptr;
    // The main window's pages are the test's own: it checks the main window,
    // not what the folders' pages do.
    CountingPages m_countingPages;

    // GetPage builds a page that does not exist yet, while FindPage returns only pages already
    // built, as the constructed test shows. Page therefore always yields the page's counters.
    CountingPage* Page(int id) const { return CountingPages::Of(m_pFrame->GetPage(id)); }
    // Null when the page is not a CountingLivePage.
    CountingLivePage* LivePage(int id) const { return qobject_cast<CountingLivePage*>(m_pFrame->GetPage(id)); }

    void Login(const char* user, const char* password)
    {
        // A failed QCOMPARE returns only from this helper, not from the calling test.
        QCOMPARE(Svc()->SessionLogin(user, password, 0), 0);
    }

    // A logged-in start: the window built, then shown maximised with the
    // login's state.
    void Start(const char* user, const char* password)
    {
        // The login comes first, so InitShow can restore that user's saved state before the window
        // is shown and exposed.
        ORVANE_CHECKED(Login(user, password));
        m_pFrame = new Frame;
        m_pFrame->InitShow();
        m_pFrame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pFrame));
    }

    // The exit path without ending the test's event loop: as "Yes" to the
    // exit question does, then the window goes as main() destroys it.
    void Stop()
    {
        // Answers yes to the single quit question, whose text must match exactly. It then deletes
        // the window and logs out, leaving the session as Start found it.
        BoxAnswerer yes(true);
        InAppLoop([this] { m_pFrame->OnExit(); });
        QCOMPARE(yes.texts, QStringList{QStringLiteral("Do you want to quit?")});
        delete m_pFrame;
        m_pFrame = nullptr;
        Svc()->SessionLogout();
    }

    CCustomTabWidget* Tabs() const { return m_pFrame->GetTabWidget(); }

private slots:
    void initTestCase()
    {
        // Started once for the whole class. Each test then resets the site in init.
        QCOMPARE(Svc()->StartupService(), 0);
    }

    void init()
    {
        // Each test starts from a fresh site with no config.ini and no saved live-screen files. No
        // tabs, windows or screens saved by an earlier test can be restored.
        QCOMPARE(simctl::ResetSite(), 0);
        QFile::remove(DataDir() + QStringLiteral("config.ini"));
        for (const QString& name : QDir(DataDir()).entryList({QStringLiteral("*_screen.ini")}))
            QFile::remove(DataDir() + name);
    }

    void cleanup()
    {
        // The login dialog is one shared instance. Lock and relogin tests can leave it open, and
        // rejecting it keeps it out of the next test.
        if (auto* login = LoginDlg::GetInstance(); login->isVisible())
            login->reject();
        delete m_pFrame;
        m_pFrame = nullptr;
        // The logout runs after the window is deleted, also when a test logged in without building
        // a window.
        Svc()->SessionLogout();
    }

    void cleanupTestCase()
    {
        Svc()->CleanupService();
    }

    // The home page joins the page area, first and current, however the
    // window is first used: shown, prepared after a login, or a module opened
    // through its tabs before it shows.
    void homePageLeadsThePageArea_data()
    {
        // firstUse 0 shows the window, 1 runs InitShow after the login, and 2 opens live page 1
        // through the tab widget. In every row the home page sits at stack index 0. The current
        // page is home except in the third row.
        QTest::addColumn<int>("firstUse");
        QTest::addColumn<int>("current");
        QTest::newRow("shown") << 0 << int(TAB_PAGE_HOME);
        QTest::newRow("prepared after the login") << 1 << int(TAB_PAGE_HOME);
        QTest::newRow("a module opened first") << 2 << int(TAB_PAGE_LIVE1);
    }
    void homePageLeadsThePageArea()
    {
        QFETCH(int, firstUse);
        QFETCH(int, current);
        ORVANE_CHECKED(Login(kAdmin, kAdminPwd));
        m_pFrame = new Frame;
        QStackedLayout* stack = m_pFrame->GetCentral()->GetPageStack();
        if (firstUse == 0)
            m_pFrame->show();
        else if (firstUse == 1)
            m_pFrame->InitShow();
        else
            m_pFrame->GetTabWidget()->OpenTab(TAB_PAGE_LIVE1, false, false);
        // Checked before the window is shown, so the page area is already built by whichever first
        // use happened.
        QVERIFY(stack->count() >= 1);
        QCOMPARE(stack->widget(0), static_cast<QWidget*>(m_pFrame->GetHomePage()));
        QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(m_pFrame->GetPage(current)));
        QCOMPARE(Tabs()->GetCurrentPageId(), current);
        m_pFrame->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pFrame));
        QVERIFY(m_pFrame->GetPage(current)->isVisible());
        // Switching back to home must also make the home page visible, whatever page was in front.
        Tabs()->SelectTab(TAB_PAGE_HOME, false, true);
        QVERIFY(m_pFrame->GetHomePage()->isVisible());
    }

    void constructed()
    {
        // Right after construction only the home page is built. Even so, GetPage hands out every
        // id with a matching m_pageId and returns null outside 0 to TAB_PAGE_COUNT - 1. The window
        // is hidden, with the home tab alone, a minimum size of 1078 by 728, and the configured
        // application name followed by twelve spaces as its title.
        ORVANE_CHECKED(Login(kAdmin, kAdminPwd));
        m_pFrame = new Frame;
        // Only the home page exists before anything opens a module.
        QCOMPARE(m_pFrame->FindPage(TAB_PAGE_HOME), static_cast<PageForm*>(m_pFrame->GetHomePage()));
        for (int id = TAB_PAGE_LIVE1; id < TAB_PAGE_COUNT; ++id)
            QVERIFY(!m_pFrame->FindPage(id));
        for (int id = 0; id < TAB_PAGE_COUNT; ++id)
            QCOMPARE(int(m_pFrame->GetPage(id)->m_pageId), id);
        QVERIFY(!m_pFrame->GetPage(TAB_PAGE_COUNT));
        QVERIFY(!m_pFrame->GetPage(-1));
        QCOMPARE(Tabs()->GetOpenTabs(), QList<int>{TAB_PAGE_HOME});
        QVERIFY(m_pFrame->isHidden());
        QCOMPARE(m_pFrame->objectName(), QStringLiteral("CustomTabPane"));
        QCOMPARE(m_pFrame->minimumSize(), QSize(1078, 728));
        CCustomizedInfo branding;
        Svc()->GetSysConfig(SYSCONFIG_CUSTOMIZED, &branding);
        QCOMPARE(m_pFrame->windowTitle(), QString::fromUtf8(branding.appName.c_str()) + QString(12, QLatin1Char(' ')));
    }

    void firstLoginShowsHomeOnly()
    {
        // A first login with no saved state opens maximised with only the home tab and no detached
        // window, and it builds no page besides home.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        QVERIFY(m_pFrame->IsMaxState());
        QCOMPARE(Tabs()->GetOpenTabs(), QList<int>{TAB_PAGE_HOME});
        QVERIFY(m_pFrame->GetAuxWindows().isEmpty());
        // The login built no page it did not open.
        for (int id = TAB_PAGE_LIVE1; id < TAB_PAGE_COUNT; ++id)
            QVERIFY2(!m_pFrame->FindPage(id), qPrintable(QString::number(id)));
    }

    void pageBuiltOnFirstOpen_data()
    {
        // One row reads the favourites root normally. In the other, the service's next
        // GetCollectRoot call fails once, which must leave the collect state unshown.
        QTest::addColumn<bool>("rootReadable");
        QTest::newRow("favourites readable") << true;
        QTest::newRow("favourites unreadable") << false;
    }
    void pageBuiltOnFirstOpen()
    {
        QFETCH(bool, rootReadable);
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        if (!rootReadable)
            simctl::FailNext("GetCollectRoot", 1, SVC_ERR_FAILED);
        // As main() does after the login: sent before any page listens.
        LoginDlg::GetInstance()->UpdateCollectState();
        // Button 2 opens playback. The page is built on this first open and runs its per-login
        // hook and its shown hook. collectBeforeInit records that the favourites state arrived
        // before the per-login hook. Only this page is built; the log page is not.
        m_pFrame->showTab_slot(2);
        CountingPage* playback = CountingPages::Of(m_pFrame->FindPage(TAB_PAGE_PLAYBACK));
        QVERIFY(playback);
        QVERIFY(playback->m_bOpen);
        QCOMPARE(playback->initCount, 1);
        QCOMPARE(playback->shownCount, 1);
        // The login's favourites state reached it before its per-login hook.
        QCOMPARE(playback->collectShown, rootReadable ? 1 : 0);
        QVERIFY(playback->collectBeforeInit);
        QVERIFY(!m_pFrame->FindPage(TAB_PAGE_LOG));

        // Opened again: the same page, no second hook.
        Tabs()->CloseTab(TAB_PAGE_PLAYBACK, true);
        m_pFrame->showTab_slot(2);
        QCOMPARE(m_pFrame->FindPage(TAB_PAGE_PLAYBACK), static_cast<PageForm*>(playback));
        QCOMPARE(playback->initCount, 1);
        // Each open runs the shown hook, so two opens give 2, and the close before the second open
        // gives one reset.
        QCOMPARE(playback->shownCount, 2);
        QCOMPARE(playback->resetCount, 1);
    }

    void pageHookOncePerLogin()
    {
        // The per-login hook runs once for each login a page is part of.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        m_pFrame->showTab_slot(2);
        CountingPage* playback = Page(TAB_PAGE_PLAYBACK);
        QCOMPARE(playback->initCount, 1);

        // The login ends as before a user switch.
        m_pFrame->ShowFrame(false);
        Svc()->SessionLogout();
        // Hiding the window and logging out resets the open playback page once.
        QCOMPARE(playback->resetCount, 1);
        // Asked for between logins: built, its hook waits for the next login.
        CountingPage* users = Page(TAB_PAGE_USER);
        // A page built while no one is logged in holds back its hook. The next login's
        // ShowFrame(true) runs it, and runs playback's again as well.
        QCOMPARE(users->initCount, 0);

        ORVANE_CHECKED(Login(kAdmin, kAdminPwd));
        m_pFrame->ShowFrame(true);
        // The playback tab saved by the first login comes back right after home.
        QCOMPARE(Tabs()->GetOpenTabs(), (QList<int>{0, 5}));
        QCOMPARE(playback->initCount, 2);
        QCOMPARE(users->initCount, 1);
        // Built in the second login: one hook.
        QCOMPARE(Page(TAB_PAGE_LOG)->initCount, 1);
        QCOMPARE(users->initCount, 1);
    }

    // A login that never opens a live page keeps the screen it showed before.
    void unopenedLivePageKeepsItsScreen()
    {
        // The first login plays a layout-9 view on live page 4 and exits, which saves the view.
        // The second login never builds that page, and its exit must not overwrite the saved
        // screen. The third login therefore finds the view unchanged.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        CViewBean view;
        view.layout = 9;
        view.resMap[2].chnId = 8589934593LL;
        view.resMap[2].stream = 1;
        LivePage(TAB_PAGE_LIVE4)->OnPlayView(view);
        ORVANE_CHECKED(Stop());

        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        QVERIFY(!m_pFrame->FindPage(TAB_PAGE_LIVE4));
        ORVANE_CHECKED(Stop());

        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        CViewBean back;
        LivePage(TAB_PAGE_LIVE4)->GetCurView(back);
        QCOMPARE(back.layout, 9);
        QCOMPARE(back.resMap[2].chnId, 8589934593LL);
        QCOMPARE(back.resMap[2].stream, 1);
    }

    void restoreAfterRestart()
    {
        // Before the exit, the main tabs are {0, 5, 1} with live page 1 in front. One detached
        // window holds live page 2 in front of the wall. The home page's tiles are changed, two
        // channels are recent and live page 3 shows a layout-4 screen. After the restart each of
        // these must come back.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        m_pFrame->showTab_slot(1); // live view: page 1
        m_pFrame->showTab_slot(1); // page 1 is open: page 2
        m_pFrame->showTab_slot(2); // playback
        // Each newly opened tab comes right after the home tab.
        QCOMPARE(Tabs()->GetOpenTabs(), (QList<int>{0, 5, 2, 1}));
        // Page 2 dragged out onto the desktop.
        Tabs()->CloseTab(TAB_PAGE_LIVE2, false);
        // CloseTab without reset keeps the page's state. OnDragTabOut then gives the page a
        // detached window of its own.
        m_pFrame->OnDragTabOut(TAB_PAGE_LIVE2);
        QCOMPARE(m_pFrame->GetAuxWindows().size(), 1);
        m_pFrame->GetAuxWindows().first()->AddTab(TAB_PAGE_WALL);
        m_pFrame->GetAuxWindows().first()->SelectTab(TAB_PAGE_LIVE2, false, false);
        // Brings live page 1 to the front of the main window, so it is the current page that gets
        // saved.
        m_pFrame->ShowPage(TAB_PAGE_LIVE1);
        // The home page's Common area gives a tile to the Basic area.
        const QList<int> common = m_pFrame->GetHomePage()->CommonList();
        // The first Common tile moves to the Basic area. Both lists are kept so that the restart
        // can be compared with them.
        m_pFrame->GetHomePage()->OnAddBtnToBaseFrame(static_cast<PAGE_BTN_E>(common.first()));
        const QList<int> commonAfter = m_pFrame->GetHomePage()->CommonList();
        const QList<int> basicAfter = m_pFrame->GetHomePage()->BasicList();
        QVERIFY(commonAfter != common);
        // Recent channels and a live screen.
        std::list<CHN_ID> history{4294967297LL, 8589934593LL};
        QCOMPARE(Svc()->HisAddHistoryItems(history), 0);
        // Read back from the service, so the comparison uses the order the service keeps.
        std::list<CHN_ID> expectedHistory;
        Svc()->HisGetHistoryList(expectedHistory);
        CViewBean view;
        view.layout = 4;
        view.resMap[0].chnId = 4294967297LL;
        view.resMap[0].stream = 1;
        LivePage(TAB_PAGE_LIVE3)->OnPlayView(view);

        ORVANE_CHECKED(Stop());
        // The library's history went into the file.
        std::list<CHN_ID> emptied;
        // Logged in without a window only to read the history, then logged out again before the
        // restart.
        ORVANE_CHECKED(Login(kAdmin, kAdminPwd));
        Svc()->HisGetHistoryList(emptied);
        QVERIFY(emptied.empty());
        Svc()->SessionLogout();

        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        // Playback and live page 1 stay in the main window, and live page 2 stays out of it. The
        // detached window comes back visible with its two tabs and live page 2 in front.
        QCOMPARE(Tabs()->GetOpenTabs(), (QList<int>{0, 5, 1}));
        QCOMPARE(Tabs()->GetCurrentPageId(), int(TAB_PAGE_LIVE1));
        QCOMPARE(m_pFrame->GetAuxWindows().size(), 1);
        AuxiliaryMonitorForm* aux = m_pFrame->GetAuxWindows().first();
        QCOMPARE(aux->GetOpenTabs(), (QList<int>{TAB_PAGE_LIVE2, TAB_PAGE_WALL}));
        QCOMPARE(aux->GetCurrentTab(), int(TAB_PAGE_LIVE2));
        QVERIFY(aux->isVisible());
        QCOMPARE(m_pFrame->GetHomePage()->CommonList(), commonAfter);
        QCOMPARE(m_pFrame->GetHomePage()->BasicList(), basicAfter);
        // One live page takes the saved recent channels over.
        int recovered = 0;
        // Counts the live pages from TAB_PAGE_LIVE1 to TAB_PAGE_LIVE4 that received history.
        // Exactly one of them must hold the whole saved list.
        for (int id = TAB_PAGE_LIVE1; id <= TAB_PAGE_LIVE4; ++id) {
            if (!Page(id)->history.empty()) {
                QCOMPARE(Page(id)->history, expectedHistory);
                ++recovered;
            }
        }
        QCOMPARE(recovered, 1);
        CViewBean back;
        LivePage(TAB_PAGE_LIVE3)->GetCurView(back);
        QCOMPARE(back.layout, 4);
        QCOMPARE(back.resMap[0].chnId, 4294967297LL);
        QCOMPARE(back.resMap[0].stream, 1);
        // Every page ran its per-login hook once per login.
        for (int id = 1; id < TAB_PAGE_COUNT; ++id)
            QCOMPARE(Page(id)->initCount, 1);
    }

    void exitClosesTabsAndWindows()
    {
        // Buttons 2, 3 and 4 open pages 5, 6 and 7, each placed right after home, which gives {0,
        // 7, 6, 5}. The wall page then moves to a detached window. Answering yes to the quit hides
        // the window, closes every tab but home, and resets the pages in both windows.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        m_pFrame->showTab_slot(2);
        m_pFrame->showTab_slot(3);
        m_pFrame->showTab_slot(4);
        QCOMPARE(Tabs()->GetOpenTabs(), (QList<int>{0, 7, 6, 5}));
        Tabs()->CloseTab(TAB_PAGE_WALL, false);
        m_pFrame->OnDragTabOut(TAB_PAGE_WALL);
        CountingPage* playback = Page(TAB_PAGE_PLAYBACK);
        CountingPage* wall = Page(TAB_PAGE_WALL);
        BoxAnswerer yes(true);
        InAppLoop([this] { m_pFrame->OnExit(); });
        QVERIFY(m_pFrame->isHidden());
        QCOMPARE(Tabs()->GetOpenTabs(), QList<int>{TAB_PAGE_HOME});
        // The detached window is removed later from the event loop, so the check retries.
        QTRY_VERIFY(m_pFrame->GetAuxWindows().isEmpty());
        QCOMPARE(playback->resetCount, 1);
        QCOMPARE(wall->resetCount, 1);
        QVERIFY(!wall->m_bOpen);
        // Closed pages go back to the main window, hidden.
        QCOMPARE(playback->parentWidget(), static_cast<QWidget*>(m_pFrame));
        QVERIFY(playback->isHidden());
    }

    void exitQuestionWhileDownloading()
    {
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        TaskWindow* tasks = m_pFrame->GetStatus()->GetTaskWindow();
        // Two real downloads, slow enough to be running at the question.
        simctl::SetDownloadPace(1);
        const CHN_ID cam = CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 1);
        // Midnight at the start of yesterday, in seconds. Each task runs up to the day's last
        // second, and the second task starts one second later so the two differ.
        const long long day = QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)).toSecsSinceEpoch();
        for (int i = 0; i < 2; ++i)
            QCOMPARE(Svc()->AvRecordStartDownload(cam, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, day + i, day + 86399, 0), 0);
        QTRY_COMPARE(tasks->DownloadTasks().size(), 2);
        {
            // Answering no keeps both the window and the running downloads.
            BoxAnswerer no(false);
            InAppLoop([this] { m_pFrame->OnExit(); });
            QCOMPARE(no.texts,
                QStringList{QStringLiteral("All current recording download task(s) will stop. Continue?")});
        }
        QVERIFY(m_pFrame->isVisible());
        QVERIFY(tasks->HasRunningTask());
        BoxAnswerer yes(true);
        InAppLoop([this] { m_pFrame->OnExit(); });
        QVERIFY(m_pFrame->isHidden());
        // The exit asked the service to stop both; each reports it.
        QTRY_VERIFY(!tasks->HasRunningTask());
        for (const CDownloadTaskBean& task : simctl::DownloadTasks())
            QCOMPARE(task.state, int(DOWNLOAD_STATE_STOPPED));
        // The downloads must report that they have ended before the pace is changed again.
        QVERIFY(simctl::WaitDownloads());
        simctl::SetDownloadPace(-1);
    }

    // A user switch asks first while downloads run, and stops them.
    void userSwitchStopsDownloads()
    {
        // A user switch asks the same question as the exit while a download runs. No leaves the
        // login dialog hidden and the task running. Yes opens the dialog, and the next login finds
        // the task stopped.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        TaskWindow* tasks = m_pFrame->GetStatus()->GetTaskWindow();
        simctl::SetDownloadPace(1);
        const CHN_ID cam = CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 2);
        const long long day = QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)).toSecsSinceEpoch();
        QCOMPARE(Svc()->AvRecordStartDownload(cam, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, day, day + 86399, 0), 0);
        QTRY_VERIFY(tasks->HasRunningTask());
        {
            BoxAnswerer no(false);
            m_pFrame->OnSwitchUser();
            QCOMPARE(no.texts,
                QStringList{QStringLiteral("All current recording download task(s) will stop. Continue?")});
        }
        QVERIFY(!LoginDlg::GetInstance()->isVisible());
        QVERIFY(tasks->HasRunningTask());
        BoxAnswerer yes(true);
        m_pFrame->OnSwitchUser();
        LoginDlg* login = LoginDlg::GetInstance();
        QTRY_VERIFY(login->isVisible());
        // The operator's name and password are typed and the login button is clicked, so the login
        // goes through the dialog's own path.
        login->findChild<QLineEdit*>(QStringLiteral("lineEdit_UserName"))->setText(QString::fromLatin1(kOperator));
        login->findChild<QLineEdit*>(QStringLiteral("lineEdit_Pwd"))->setText(QString::fromLatin1(kOperatorPwd));
        login->findChild<QPushButton*>(QStringLiteral("btnLogin"))->click();
        QTRY_VERIFY(m_pFrame->isVisible());
        QTRY_VERIFY(!tasks->HasRunningTask());
        QCOMPARE(simctl::DownloadTasks().front().state, int(DOWNLOAD_STATE_STOPPED));
        QVERIFY(simctl::WaitDownloads());
        simctl::SetDownloadPace(-1);
    }

    void livePageChoice()
    {
        // Button 1 opens the first live page not yet open: live 1, then 2, 3 and 4. Once all four
        // are open it selects the live page chosen last, here live page 4, even after home was
        // brought to the front. Five tabs stay open: home and the four live pages.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        m_pFrame->showTab_slot(1);
        m_pFrame->showTab_slot(1);
        QCOMPARE(m_pFrame->GetLastLivePage(), int(TAB_PAGE_LIVE2));
        m_pFrame->showTab_slot(1);
        QCOMPARE(Tabs()->GetCurrentPageId(), int(TAB_PAGE_LIVE3));
        m_pFrame->showTab_slot(1);
        // All four open: the last one chosen comes back.
        m_pFrame->ShowPage(TAB_PAGE_HOME);
        m_pFrame->showTab_slot(1);
        QCOMPARE(Tabs()->GetCurrentPageId(), int(TAB_PAGE_LIVE4));
        QCOMPARE(Tabs()->GetOpenTabs().size(), 5);
    }

    void showPageFindsDetachedWindow()
    {
        // Button 2, for a page held by a detached window, brings that page to the front there
        // rather than opening it again in the main window. The main window's tabs stay {home}.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        m_pFrame->showTab_slot(2);
        Tabs()->CloseTab(TAB_PAGE_PLAYBACK, false);
        m_pFrame->OnDragTabOut(TAB_PAGE_PLAYBACK);
        AuxiliaryMonitorForm* aux = m_pFrame->GetAuxWindows().first();
        aux->AddTab(TAB_PAGE_VIEW);
        QCOMPARE(aux->GetCurrentTab(), int(TAB_PAGE_VIEW));
        m_pFrame->showTab_slot(2);
        QCOMPARE(aux->GetCurrentTab(), int(TAB_PAGE_PLAYBACK));
        QCOMPARE(Tabs()->GetOpenTabs(), QList<int>{TAB_PAGE_HOME});
        // A page no window shows opens in the main window; again, it is only selected.
        m_pFrame->showTab_slot(6);
        m_pFrame->ShowPage(TAB_PAGE_HOME);
        m_pFrame->showTab_slot(6);
        // Button 6 opens the alarm configuration page. Pressed again with home in front, it only
        // selects the tab that is already open.
        QCOMPARE(Tabs()->GetOpenTabs(), (QList<int>{TAB_PAGE_HOME, TAB_PAGE_ALARM_CFG}));
        QCOMPARE(Tabs()->GetCurrentPageId(), int(TAB_PAGE_ALARM_CFG));
    }

    void detachedWindowCloseResetsPages()
    {
        // Closing a detached window with its title-bar button resets each of its pages, marks them
        // closed and gives them back to the main window. The window leaves the list at once and is
        // deleted later.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        m_pFrame->showTab_slot(2);
        Tabs()->CloseTab(TAB_PAGE_PLAYBACK, false);
        m_pFrame->OnDragTabOut(TAB_PAGE_PLAYBACK);
        AuxiliaryMonitorForm* aux = m_pFrame->GetAuxWindows().first();
        aux->AddTab(TAB_PAGE_VIEW);
        aux->AddTab(TAB_PAGE_AUDIO);
        QPointer<AuxiliaryMonitorForm> guard(aux);
        aux->GetTitle()->findChild<QPushButton*>(QStringLiteral("FrameClose"))->click();
        QVERIFY(m_pFrame->GetAuxWindows().isEmpty());
        QTRY_VERIFY(!guard);
        for (int id : {TAB_PAGE_PLAYBACK, TAB_PAGE_VIEW, TAB_PAGE_AUDIO}) {
            CountingPage* page = Page(id);
            QCOMPARE(page->resetCount, 1);
            QVERIFY(!page->m_bOpen);
            QCOMPARE(page->parentWidget(), static_cast<QWidget*>(m_pFrame));
        }
        QCOMPARE(Tabs()->GetOpenTabs(), QList<int>{TAB_PAGE_HOME});
    }

    void lastTabLeavingClosesWindow()
    {
        // A detached window with no tab left closes itself and leaves the list.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        m_pFrame->showTab_slot(2);
        Tabs()->CloseTab(TAB_PAGE_PLAYBACK, false);
        m_pFrame->OnDragTabOut(TAB_PAGE_PLAYBACK);
        QPointer<AuxiliaryMonitorForm> aux(m_pFrame->GetAuxWindows().first());
        aux->CloseTab(TAB_PAGE_PLAYBACK);
        QTRY_VERIFY(!aux);
        QVERIFY(m_pFrame->GetAuxWindows().isEmpty());
    }

    void detachedWindowMaximises()
    {
        // A new detached window is 1024 by 768. The title-bar button maximises it and checks the
        // button. A double-click on the title restores it, unchecks the button and gives back the
        // earlier geometry.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        m_pFrame->showTab_slot(2);
        Tabs()->CloseTab(TAB_PAGE_PLAYBACK, false);
        m_pFrame->OnDragTabOut(TAB_PAGE_PLAYBACK);
        AuxiliaryMonitorForm* aux = m_pFrame->GetAuxWindows().first();
        QCOMPARE(aux->size(), QSize(1024, 768));
        aux->move(20, 30);
        const QRect before = aux->geometry();
        auto* maxBtn = aux->GetTitle()->GetMaxButton();
        maxBtn->click();
        QVERIFY(aux->IsMaximized());
        QVERIFY(maxBtn->isChecked());
        QTest::mouseDClick(aux->GetTitle(), Qt::LeftButton, {}, QPoint(600, 20));
        QVERIFY(!aux->IsMaximized());
        QVERIFY(!maxBtn->isChecked());
        QCOMPARE(aux->geometry(), before);
    }

    void fullScreenHidesTheWindowShowingThePage()
    {
        // A page's full-screen signal hides only the window that shows the page: the detached
        // window for live page 2, the main window for live page 1. Leaving full screen shows that
        // window again.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        m_pFrame->showTab_slot(1); // page 1 in the main window
        m_pFrame->showTab_slot(1); // page 2, then detached
        Tabs()->CloseTab(TAB_PAGE_LIVE2, false);
        m_pFrame->OnDragTabOut(TAB_PAGE_LIVE2);
        AuxiliaryMonitorForm* aux = m_pFrame->GetAuxWindows().first();
        emit m_pFrame->GetPage(TAB_PAGE_LIVE2)->sig_full_screen(TAB_PAGE_LIVE2, true);
        QVERIFY(aux->isHidden());
        QVERIFY(m_pFrame->isVisible());
        emit m_pFrame->GetPage(TAB_PAGE_LIVE2)->sig_full_screen(TAB_PAGE_LIVE2, false);
        QVERIFY(aux->isVisible());
        emit m_pFrame->GetPage(TAB_PAGE_LIVE1)->sig_full_screen(TAB_PAGE_LIVE1, true);
        QVERIFY(m_pFrame->isHidden());
        QVERIFY(aux->isVisible());
        emit m_pFrame->GetPage(TAB_PAGE_LIVE1)->sig_full_screen(TAB_PAGE_LIVE1, false);
        QVERIFY(m_pFrame->isVisible());
    }

    void alarmRecordsAndAlarmView()
    {
        // The alarm-record request brings that page to the front on its first tab. showViewSlot
        // sets the pop-up's link-video option, and turning it off also hides the pop-up.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        emit m_pFrame->GetFramePop()->show_alarm_record();
        QCOMPARE(Tabs()->GetCurrentPageId(), int(TAB_PAGE_ALARM_RECORD));
        // The page opens on its latest alarms.
        QCOMPARE(Page(TAB_PAGE_ALARM_RECORD)->currentTab, 0);
        AlarmViewWidget* view = m_pFrame->GetAlarmView();
        view->show();
        m_pFrame->showViewSlot(false);
        QVERIFY(!view->m_bLinkVideo);
        QVERIFY(view->isHidden());
        m_pFrame->showViewSlot(true);
        QVERIFY(view->m_bLinkVideo);
        // The pop-up comes up for an alarm only while the area's option is on.
        emit view->show_alarm_view();
        QTRY_VERIFY(view->isVisible());
    }

    void locateOnMap_data()
    {
        QTest::addColumn<bool>("onMap");
        QTest::newRow("on a map: the map page opens") << true;
        QTest::newRow("on none: nothing opens") << false;
    }
    void locateOnMap()
    {
        // The map page's locateAnswer decides the result. The channel always reaches the page, but
        // the map tab opens only when the page reports the channel on a map.
        QFETCH(bool, onMap);
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        Page(TAB_PAGE_EMAP)->locateAnswer = onMap;
        const qint64 channel = 0x300000002LL;
        emit m_pFrame->GetAlarmView()->locate_chn_on_map(channel);
        QCOMPARE(Page(TAB_PAGE_EMAP)->locatedChannel, channel);
        QCOMPARE(Tabs()->GetOpenTabs().contains(TAB_PAGE_EMAP), onMap);
    }

    void maximiseAndRestore()
    {
        // showMax switches between maximised and normal and passes the state to the title bar. The
        // normal geometry set before maximising comes back when the window is restored.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        m_pFrame->showMax(false);
        m_pFrame->setGeometry(40, 50, 1100, 760);
        const QRect normal = m_pFrame->geometry();
        m_pFrame->showMax(true);
        QVERIFY(m_pFrame->IsMaxState());
        QVERIFY(m_pFrame->GetTitle()->IsMaximized());
        QCOMPARE(PopInfo::GetInstance()->GetMainFrame(), static_cast<QWidget*>(m_pFrame));
        m_pFrame->showMax(false);
        QVERIFY(!m_pFrame->GetTitle()->IsMaximized());
        QCOMPARE(m_pFrame->geometry(), normal);
        // The pop-up area sits on the status bar, 6 px in from both sides.
        FramePop* pop = m_pFrame->GetFramePop();
        FrameStatue* status = m_pFrame->GetStatus();
        // For example, a status bar 1100 wide gives an area 1088 wide. The width follows the
        // status bar again after a resize.
        QCOMPARE(pop->width(), status->width() - 12);
        // The area's bottom edge meets the status bar's top edge: y is the bar's y minus the
        // area's height, compared in global coordinates.
        QCOMPARE(pop->pos(), m_pFrame->mapToGlobal(QPoint(6, status->y() - pop->height())));
        m_pFrame->resize(1200, 800);
        QCOMPARE(pop->width(), status->width() - 12);
    }

    void minimiseHidesPopArea()
    {
        // Minimising hides the open pop-up area, while IsShown still reports it as open.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        FramePop* pop = m_pFrame->GetFramePop();
        m_pFrame->GetStatus()->GetAlarmButton()->click();
        QVERIFY(pop->isVisible());
        m_pFrame->showMin();
        QVERIFY(pop->isHidden());
        QVERIFY(pop->IsShown());
    }

    // People counting follows its permission: the demo operator holds it and
    // is offered the module; without it the module is not offered.
    void peopleCountingFollowsItsPermission_data()
    {
        QTest::addColumn<bool>("holdsPermission");
        QTest::newRow("demo operator") << true;
        QTest::newRow("without permission 13") << false;
    }
    void peopleCountingFollowsItsPermission()
    {
        QFETCH(bool, holdsPermission);
        // Button 11 is the people-counting module. The second row drops permission 13 by keeping
        // only permissions 0 and 1.
        const int button = 11;
        if (!holdsPermission)
            QCOMPARE(simctl::SetUserPermissions(kOperator, std::vector<int>{0, 1}), 0);
        ORVANE_CHECKED(Start(kOperator, kOperatorPwd));
        // One permission decides all three places: IsButtonAllowed, the home page's tile lists and
        // the system menu's entry.
        QCOMPARE(Frame::IsButtonAllowed(button), holdsPermission);
        const bool onHomePage = m_pFrame->GetHomePage()->BasicList().contains(button)
            || m_pFrame->GetHomePage()->CommonList().contains(button);
        QCOMPARE(onHomePage, holdsPermission);
        QCOMPARE(m_pFrame->GetTitle()->GetSystemMenu()->actions().contains(m_pFrame->GetTitle()->GetModuleAction(button)),
            holdsPermission);
    }

    void gatedModuleRefused_data()
    {
        // Each row leaves the operator without one right. Permission 32 is missing for button 8,
        // which opens a dialog and has no page, so TAB_PAGE_COUNT stands for that. Capability 8 is
        // hidden for alarm records. Permission 1 is missing for playback.
        QTest::addColumn<int>("button");
        QTest::addColumn<QList<int>>("permissions");
        QTest::addColumn<QList<int>>("hiddenCapabilities");
        QTest::addColumn<int>("page");
        QTest::newRow("client configuration without permission 32")
            << 8 << QList<int>{0, 1} << QList<int>() << int(TAB_PAGE_COUNT);
        QTest::newRow("alarm records without capability 8")
            << 7 << QList<int>{0, 1} << QList<int>{8} << int(TAB_PAGE_ALARM_RECORD);
        QTest::newRow("playback without permission 1") << 2 << QList<int>{0} << QList<int>() << int(TAB_PAGE_PLAYBACK);
    }
    void gatedModuleRefused()
    {
        QFETCH(int, button);
        QFETCH(QList<int>, permissions);
        QFETCH(QList<int>, hiddenCapabilities);
        QFETCH(int, page);
        QCOMPARE(simctl::SetUserPermissions(kOperator, std::vector<int>(permissions.begin(), permissions.end())), 0);
        QCOMPARE(simctl::SetUserHiddenCapabilities(
                     kOperator, std::vector<int>(hiddenCapabilities.begin(), hiddenCapabilities.end())),
            0);
        ORVANE_CHECKED(Start(kOperator, kOperatorPwd));
        QVERIFY(!Frame::IsButtonAllowed(button));
        // Neither the home page nor the system menu offers it.
        QVERIFY(!m_pFrame->GetHomePage()->BasicList().contains(button));
        QVERIFY(!m_pFrame->GetHomePage()->CommonList().contains(button));
        QVERIFY(!m_pFrame->GetTitle()->GetSystemMenu()->actions().contains(m_pFrame->GetTitle()->GetModuleAction(button)));

        // Asked for anyway (a stale menu, a scripted click): refused with a notice.
        bool dialogSeen = false;
        // After 50 ms, while qWait below runs, records whether a configuration dialog came up and
        // closes it so the wait can end.
        QTimer::singleShot(50, this, [&] {
            if (auto* dlg = qobject_cast<SysConfigDlg*>(QApplication::activeModalWidget())) {
                dialogSeen = true;
                dlg->reject();
            }
        });
        PopInfo::GetInstance()->SetStepInterval(1);
        PopRecorder pops;
        m_pFrame->showTab_slot(button);
        QTest::qWait(100);
        QVERIFY(!dialogSeen);
        QCOMPARE(Tabs()->GetOpenTabs(), QList<int>{TAB_PAGE_HOME});
        // Never built either.
        QVERIFY(!m_pFrame->FindPage(page));
        // The refusal is a single notice with exactly this text.
        QTRY_COMPARE(pops.texts, QStringList{QStringLiteral("You do not have permission for this operation.")});
    }

    void operatorCannotExit()
    {
        // The operator lacks permission 33. Each of the three exit paths is refused with a notice
        // rather than the quit question: nothing is asked, the window stays, and three notices
        // arrive.
        ORVANE_CHECKED(Start(kOperator, kOperatorPwd));
        QVERIFY(!Svc()->SessionQueryUserPermission(33));
        PopInfo::GetInstance()->SetStepInterval(1);
        PopRecorder pops;
        // Neither by the command, nor by the close button, nor by the window system.
        BoxAnswerer yes(true);
        InAppLoop([this] { m_pFrame->OnExit(); });
        InAppLoop([this] { m_pFrame->GetTitle()->findChild<QPushButton*>(QStringLiteral("FrameClose"))->click(); });
        // close() returning false means the close event was ignored.
        InAppLoop([this] { QVERIFY(!m_pFrame->close()); });
        QTest::qWait(50);
        QVERIFY(yes.texts.isEmpty());
        QVERIFY(m_pFrame->isVisible());
        QCOMPARE(Tabs()->GetOpenTabs(), QList<int>{TAB_PAGE_HOME});
        QTRY_COMPARE(pops.texts.count(QStringLiteral("You do not have permission for this operation.")), 3);
    }

    void adminOpensClientConfiguration()
    {
        // For the admin, button 8 opens the configuration dialog as a modal on its first page. The
        // zero-delay timer runs inside that dialog's loop, checks the dialog and closes it. No tab
        // opens.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        bool dialogSeen = false;
        QTimer::singleShot(0, this, [&] {
            auto* dlg = qobject_cast<SysConfigDlg*>(QApplication::activeModalWidget());
            dialogSeen = dlg && dlg->GetStartPage() == 0;
            if (dlg)
                dlg->reject();
        });
        m_pFrame->showTab_slot(8);
        QVERIFY(dialogSeen);
        QCOMPARE(Tabs()->GetOpenTabs(), QList<int>{TAB_PAGE_HOME});
    }

    void windowCloseAsksLikeExit()
    {
        // Closing the window asks the quit question. No makes close() return false and keeps the
        // window; yes hides it.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        {
            BoxAnswerer no(false);
            InAppLoop([this] { QVERIFY(!m_pFrame->close()); });
            QCOMPARE(no.texts, QStringList{QStringLiteral("Do you want to quit?")});
        }
        QVERIFY(m_pFrame->isVisible());
        BoxAnswerer yes(true);
        InAppLoop([this] { m_pFrame->close(); });
        QVERIFY(m_pFrame->isHidden());
    }

    void forcedReloginShowsReason()
    {
        // The forced relogin comes after page 5 was opened. It shows the login in mode 4 with the
        // reason, hides the window, and saves its tabs as "0_5": home and playback joined by an
        // underscore.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        const QString group = GroupOf(kAdmin);
        m_pFrame->showTab_slot(2);
        BoxAnswerer ok(true);
        simctl::ForceRelogin(0);
        QVERIFY(simctl::WaitEventsDelivered());
        LoginDlg* login = LoginDlg::GetInstance();
        QTRY_VERIFY(login->isVisible());
        QCOMPARE(login->GetMode(), 4);
        QTRY_COMPARE(ok.texts, QStringList{QStringLiteral("Your permission has been changed. Please log in again.")});
        QTRY_VERIFY(m_pFrame->isHidden());
        // The login's state was saved when the window went.
        const UserState saved = userstate::Read(userstate::ConfigFilePath(), group);
        QCOMPARE(saved.lastOpenPage, QStringLiteral("0_5"));

        // Logging in again brings the window back with its tabs.
        login->findChild<QLineEdit*>(QStringLiteral("lineEdit_Pwd"))->setText(QString::fromLatin1(kAdminPwd));
        login->findChild<QPushButton*>(QStringLiteral("btnLogin"))->click();
        QTRY_VERIFY(m_pFrame->isVisible());
        QVERIFY(!login->isVisible());
        QCOMPARE(Tabs()->GetOpenTabs(), (QList<int>{0, 5}));
    }

    // Locked, the client shows the login box alone: the site's windows leave
    // the screen, and what comes up during the lock (an alarm pop-up, a
    // notification) does not reach it. The right password brings all back.
    void lockShowsNothingOfTheSite()
    {
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        // Before the lock, the alarm-record page is in front and the alarm pop-up is up.
        m_pFrame->ShowPage(TAB_PAGE_ALARM_RECORD);
        AlarmViewWidget* view = m_pFrame->GetAlarmView();
        emit view->show_alarm_view();
        QTRY_VERIFY(OnScreen(view));
        LoginDlg* login = LoginDlg::GetInstance();

        m_pFrame->OnLockUser();
        QVERIFY(OnScreen(login));
        QCOMPARE(SiteWindowsOnScreen(login), QStringList());

        PopInfo* pop = PopInfo::GetInstance();
        pop->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, QStringLiteral("Lobby Cam 1: Motion Detection")));
        QVERIFY(pop->isVisible()); // its queue carries on
        emit view->show_alarm_view();
        // Lets the queued pop-up request run, so the next check sees its effect.
        QCoreApplication::processEvents();
        QCOMPARE(SiteWindowsOnScreen(login), QStringList());

        {
            BoxAnswerer ok(true);
            login->findChild<QLineEdit*>(QStringLiteral("lineEdit_Pwd"))->setText(QStringLiteral("wrong"));
            login->findChild<QPushButton*>(QStringLiteral("btnLogin"))->click();
            // A wrong password keeps the site hidden, and the message box, answered with ok,
            // carries the refusal.
            QTRY_COMPARE(ok.texts, QStringList{QStringLiteral("Incorrect password.")});
        }
        QCOMPARE(SiteWindowsOnScreen(login), QStringList());

        login->findChild<QLineEdit*>(QStringLiteral("lineEdit_Pwd"))->setText(QString::fromLatin1(kAdminPwd));
        login->findChild<QPushButton*>(QStringLiteral("btnLogin"))->click();
        QTRY_VERIFY(!login->isVisible());
        QVERIFY(OnScreen(m_pFrame));
        QTRY_VERIFY(OnScreen(view));
        // The notification is on the screen exactly when the widget counts as visible, so the
        // unlock leaves no native window hidden behind a visible widget.
        QCOMPARE(OnScreen(pop), pop->isVisible());
        QCOMPARE(Tabs()->GetCurrentPageId(), int(TAB_PAGE_ALARM_RECORD));
    }

    // A login lost while locked: the relogin takes over, and the window comes
    // back on the screen with the next login.
    void forcedReloginWhileLocked()
    {
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        m_pFrame->showTab_slot(2);
        // The relogin forced while locked moves the login from the lock's mode to 4 and hides the
        // window. The saved tabs {0, 5} come back with the next login.
        m_pFrame->OnLockUser();
        LoginDlg* login = LoginDlg::GetInstance();
        BoxAnswerer ok(true);
        simctl::ForceRelogin(2);
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_COMPARE(login->GetMode(), 4);
        QTRY_VERIFY(m_pFrame->isHidden());
        QCOMPARE(SiteWindowsOnScreen(login), QStringList());
        login->findChild<QLineEdit*>(QStringLiteral("lineEdit_Pwd"))->setText(QString::fromLatin1(kAdminPwd));
        login->findChild<QPushButton*>(QStringLiteral("btnLogin"))->click();
        QTRY_VERIFY(OnScreen(m_pFrame));
        QCOMPARE(Tabs()->GetOpenTabs(), (QList<int>{0, 5}));
    }

    // The alarm pop-up never comes up over an open dialog nor takes its
    // input: it waits until the dialog has closed, and makes way for one
    // that opens while it is up. Up again, it takes the operator's clicks,
    // also when its panes were opened for the alarm while the dialog was.
    void alarmViewWaitsForAnOpenDialog_data()
    {
        // upFirst shows the pop-up before the dialog opens. linkedAlarm raises an alarm with a
        // linked channel rather than asking for the pop-up directly. builtFirst builds the pop-up
        // before the dialog; otherwise the alarm builds it. No row pairs upFirst with builtFirst
        // false, since view is null in that case.
        QTest::addColumn<bool>("upFirst");
        QTest::addColumn<bool>("linkedAlarm");
        QTest::addColumn<bool>("builtFirst");
        QTest::newRow("alarm while the dialog is open") << false << false << true;
        QTest::newRow("dialog opened over the pop-up") << true << false << true;
        QTest::newRow("alarm with its video while the dialog is open") << false << true << true;
        QTest::newRow("alarm with its video after the pop-up was closed") << true << true << true;
        QTest::newRow("first alarm with its video while the dialog is open") << false << true << false;
    }
    void alarmViewWaitsForAnOpenDialog()
    {
        QFETCH(bool, upFirst);
        QFETCH(bool, linkedAlarm);
        QFETCH(bool, builtFirst);
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        AlarmViewWidget* view = builtFirst ? m_pFrame->GetAlarmView() : nullptr;
        QVERIFY(!view || !view->isModal());
        if (upFirst) {
            emit view->show_alarm_view();
            QTRY_VERIFY(OnScreen(view));
            // With a linked alarm the pop-up is closed first, so the alarm itself has to bring it
            // back.
            if (linkedAlarm) {
                view->close();
                QVERIFY(!view->isVisible());
            }
        }
        const CHN_ID cam = CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 1);
        QDialog dialog(m_pFrame);
        dialog.setModal(true);
        auto* row = new QLineEdit(&dialog);
        bool heldBack = false;
        bool panesOpened = !linkedAlarm;
        // Runs inside dialog.exec. The text is typed in two halves around the alarm, so "Lobby Cam
        // 1" shows that the dialog kept keyboard input while the alarm arrived.
        QTimer::singleShot(0, &dialog, [&] {
            row->setFocus();
            QTest::keyClicks(row, QStringLiteral("Lobby "));
            if (linkedAlarm) {
                CAlarmBean alarm;
                alarm.sourceId = cam;
                alarm.alarmType = ALARM_TYPE_ALARM_INPUT_START;
                CLinkLiveBean action;
                action.chnId = cam;
                action.duration = 60;
                simctl::RaiseLinkedAlarm(alarm, { action });
                if (!view) {
                    // Without builtFirst the alarm builds the pop-up, so the wait allows up to
                    // four seconds.
                    QTRY_VERIFY_WITH_TIMEOUT(m_pFrame->HasAlarmView(), 4000);
                    view = m_pFrame->GetAlarmView();
                    QVERIFY(!view->isModal());
                }
                // The pop-up takes the alarm and opens its panes meanwhile.
                QTRY_COMPARE_WITH_TIMEOUT(view->GetLinkedChannels(), QList<qint64>{cam}, 4000);
                panesOpened = true;
            } else {
                emit view->show_alarm_view();
            }
            QCoreApplication::processEvents(); // the queued request is handled
            // Held back means the pop-up is still hidden and the dialog is still the active modal
            // widget after the request was handled.
            heldBack = !view->isVisible() && QApplication::activeModalWidget() == &dialog;
            QTest::keyClicks(row, QStringLiteral("Cam 1"));
            dialog.accept();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(view);
        QVERIFY(panesOpened);
        QVERIFY(heldBack);
        QCOMPARE(row->text(), QStringLiteral("Lobby Cam 1"));
        QTRY_VERIFY(OnScreen(view));
        // A click as the screen delivers it, through the native window under
        // the button (the panes make the pop-up's parts native): one that a
        // closed dialog still blocks drops it.
        auto* close = view->findChild<QPushButton*>(QStringLiteral("FrameClose"));
        QVERIFY(close);
        // If the close button has no native window of its own, the click goes to its nearest
        // native parent, with the button's centre mapped into that parent's coordinates.
        QWidget* host = close->windowHandle() ? close : close->nativeParentWidget();
        QVERIFY(host && host->windowHandle());
        const QPoint at = host == close ? close->rect().center() : close->mapTo(host, close->rect().center());
        QTest::mouseClick(host->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(!view->isVisible());
    }

    // The alarm live-view pop-up is built for the first alarm that wants it:
    // the alarms that came before it was built are all in it, newest first,
    // and the newest one's video plays; with "Display Link Video" off it is
    // built hidden and plays nothing.
    void alarmViewBuiltForTheFirstAlarm_data()
    {
        QTest::addColumn<bool>("linkVideo");
        QTest::newRow("link video on: it comes up") << true;
        QTest::newRow("link video off: it stays hidden") << false;
    }
    void alarmViewBuiltForTheFirstAlarm()
    {
        // Two linked alarms, on channels 1 and 2 of the lobby recorder, are raised before any
        // pop-up exists. prepend turns the raise order into newest first, so the list reads the
        // second alarm, then the first.
        QFETCH(bool, linkVideo);
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        QVERIFY(!m_pFrame->HasAlarmView());
        if (!linkVideo)
            m_pFrame->GetFramePop()->findChild<CustomCheck*>(QStringLiteral("checkLinkView"))->setChecked(false);
        QVERIFY(!m_pFrame->HasAlarmView());
        const long long lobby = simctl::DeviceIdByName("NVR Lobby");
        const QList<qint64> cams { CChannelBean::MakeId(lobby, 1), CChannelBean::MakeId(lobby, 2) };
        QList<qint64> newestFirst;
        for (const qint64 cam : cams) {
            CAlarmBean alarm;
            alarm.sourceId = cam;
            alarm.alarmType = ALARM_TYPE_ALARM_INPUT_START;
            CLinkLiveBean action;
            action.chnId = cam;
            action.duration = 60;
            newestFirst.prepend(simctl::RaiseLinkedAlarm(alarm, { action }));
        }
        // Both reached the main window before its thread looked.
        QVERIFY(simctl::WaitEventsDelivered());
        // Delivery alone does not build the pop-up. It appears only once the main thread handles
        // the events.
        QVERIFY(!m_pFrame->HasAlarmView());
        QTRY_VERIFY(m_pFrame->HasAlarmView());
        AlarmViewWidget* view = m_pFrame->GetAlarmView();
        QTRY_COMPARE(view->GetAlarms().size(), 2);
        QList<qint64> listed;
        for (const CAlarmBean& alarm : view->GetAlarms())
            listed << alarm.alarmId;
        QCOMPARE(listed, newestFirst);
        QCOMPARE(view->m_bLinkVideo, linkVideo);
        if (linkVideo) {
            QTRY_VERIFY(OnScreen(view));
            // The video that plays is the newest alarm's channel, channel 2.
            QTRY_COMPARE(view->GetLinkedChannels(), QList<qint64>{cams.last()});
        } else {
            QCoreApplication::processEvents();
            QVERIFY(view->isHidden());
            // With link video off, no refresh is queued and no channel plays.
            QVERIFY(!view->IsRefreshPending());
            QVERIFY(view->GetLinkedChannels().isEmpty());
        }
    }

    // The pop-up area is not built with the window but when a login starts,
    // before the service is asked, so that it hears the login's alarms from
    // the first on.
    void popAreaBuiltWhenALoginStarts()
    {
        // The record is written as the login dialog writes it, logged in.
        ORVANE_CHECKED(Login(kAdmin, kAdminPwd));
        // A startup record with auto login set lets TryAutoLogin log in. It is written while
        // logged in, and then the session ends so the window starts without one.
        CStartupParam startup = logintest::AutoLoginRecord(kAdmin, kAdminPwd);
        QCOMPARE(StartupRecord::Write(startup), 0);
        Svc()->SessionLogout();
        m_pFrame = new Frame;
        QVERIFY(!m_pFrame->HasFramePop());
        bool builtBeforeTheLogin = false;
        // Runs when login_starting fires and records whether the pop-up area exists while the
        // session is not yet logged in.
        QMetaObject::Connection probe = connect(LoginDlg::GetInstance(), &LoginDlg::login_starting, this, [&] {
            builtBeforeTheLogin = m_pFrame->HasFramePop() && Svc()->SessionGetLoginStatus() != SESSION_STATUS_LOGGED_IN;
        });
        const bool loggedIn = LoginDlg::TryAutoLogin();
        disconnect(probe);
        QVERIFY(loggedIn);
        // The record is written back with autoLogin cleared once the login has succeeded.
        startup.autoLogin = 0;
        QCOMPARE(StartupRecord::Write(startup), 0);
        QVERIFY(builtBeforeTheLogin);
        // Placed on the status bar before it is first shown.
        FramePop* pop = m_pFrame->GetFramePop();
        QVERIFY(pop->isHidden());
        // Already sized to the status bar, 12 px narrower, while still hidden.
        QCOMPARE(pop->width(), m_pFrame->GetStatus()->width() - 12);
    }

    // The pop-up keeps the size it is made with.
    void alarmViewSize()
    {
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        AlarmViewWidget* view = m_pFrame->GetAlarmView();
        emit view->show_alarm_view();
        QTRY_VERIFY(OnScreen(view));
        QCOMPARE(view->size(), QSize(1160, 680));
    }

    void lockAndUnlock()
    {
        // The lock shows the login in mode 3. A wrong password is refused with a message and the
        // dialog stays. The right one hides the dialog, shows the window again and keeps the admin
        // logged in.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        m_pFrame->OnLockUser();
        LoginDlg* login = LoginDlg::GetInstance();
        QVERIFY(login->isVisible());
        QCOMPARE(login->GetMode(), 3);
        auto* pwd = login->findChild<QLineEdit*>(QStringLiteral("lineEdit_Pwd"));
        auto* btn = login->findChild<QPushButton*>(QStringLiteral("btnLogin"));
        {
            BoxAnswerer ok(true);
            pwd->setText(QStringLiteral("wrong"));
            btn->click();
            QTRY_COMPARE(ok.texts, QStringList{QStringLiteral("Incorrect password.")});
        }
        QVERIFY(login->isVisible());
        pwd->setText(QString::fromLatin1(kAdminPwd));
        btn->click();
        QTRY_VERIFY(!login->isVisible());
        QVERIFY(m_pFrame->isVisible());
        QVERIFY(simctl::IsLoggedIn(kAdmin));
    }

    void switchUserKeepsEachState()
    {
        // The operator left the playback tab open last time.
        CUserBean info;
        // The admin logs in only to learn the server address that forms the operator's group name.
        // The operator's saved state is then written with main tabs {0, 5} and page 5 in front.
        ORVANE_CHECKED(Login(kAdmin, kAdminPwd));
        Svc()->SessionQueryUserInfo(info);
        Svc()->SessionLogout();
        UserState operatorState;
        operatorState.lastOpenPage = QStringLiteral("0_5");
        operatorState.currentPage = QStringLiteral("5");
        QVERIFY(userstate::Write(userstate::ConfigFilePath(), userstate::GroupName(info.serverAddr, kOperator), operatorState));

        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        m_pFrame->showTab_slot(3);
        m_pFrame->showTab_slot(12);
        // Button 3 opens page 6 and button 12 opens page 14, each right after home, so the tabs
        // read {0, 14, 6}.
        QCOMPARE(Tabs()->GetOpenTabs(), (QList<int>{0, 14, 6}));
        // A message of the admin's login.
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, QStringLiteral("admin's message")));
        QTRY_COMPARE(m_pFrame->GetFramePop()->GetInfoList()->GetMessages().size(), 1);

        m_pFrame->OnSwitchUser();
        LoginDlg* login = LoginDlg::GetInstance();
        QTRY_VERIFY(login->isVisible());
        // A user switch opens the login in mode 1.
        QCOMPARE(login->GetMode(), 1);
        login->findChild<QLineEdit*>(QStringLiteral("lineEdit_UserName"))->setText(QString::fromLatin1(kOperator));
        login->findChild<QLineEdit*>(QStringLiteral("lineEdit_Pwd"))->setText(QString::fromLatin1(kOperatorPwd));
        login->findChild<QPushButton*>(QStringLiteral("btnLogin"))->click();
        QTRY_VERIFY(!login->isVisible());
        QTRY_VERIFY(m_pFrame->isVisible());
        QVERIFY(simctl::IsLoggedIn(kOperator));

        const UserState adminSaved = userstate::Read(userstate::ConfigFilePath(), userstate::GroupName(info.serverAddr, kAdmin));
        // The switch saved the admin's tabs as "0_14_6". The operator gets the saved {0, 5} with
        // playback in front.
        QCOMPARE(adminSaved.lastOpenPage, QStringLiteral("0_14_6"));
        QCOMPARE(Tabs()->GetOpenTabs(), (QList<int>{0, 5}));
        QCOMPARE(Tabs()->GetCurrentPageId(), int(TAB_PAGE_PLAYBACK));
        // The operator's message history starts empty.
        QVERIFY(m_pFrame->GetFramePop()->GetInfoList()->GetMessages().isEmpty());
    }

    // Saved detached screens that would take the home page out of the main
    // window, or open a page twice.
    void restoredScreensKeepHomeAndOnePlacePerPage_data()
    {
        // lastOpen lists the windows separated by %, the main window first, each with its tabs
        // joined by _. current gives each window's front tab in the same order. For "page open
        // twice", "0_5%5_7%7" keeps {0, 5} in the main window and drops 5 from the second window,
        // leaving {7}. It also drops the third window, because its only page is already placed.
        QTest::addColumn<QString>("lastOpen");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QList<int>>("mainTabs");
        QTest::addColumn<int>("mainFront");
        QTest::addColumn<QList<QList<int>>>("windows");

        QTest::newRow("home in a window") << "0_5%0" << "5%0" << QList<int>{0, 5} << 5 << QList<QList<int>>{};
        QTest::newRow("empty window reads as home") << "0_5%" << "0%" << QList<int>{0, 5} << 0
                                                    << QList<QList<int>>{};
        QTest::newRow("home beside a page") << "0%0_7" << "0%0" << QList<int>{0} << 0
                                            << QList<QList<int>>{{7}};
        QTest::newRow("page open twice") << "0_5%5_7%7" << "5%5%7" << QList<int>{0, 5} << 5
                                         << QList<QList<int>>{{7}};
        // One main window with home, followed by 2000 windows of page 2. Only the first of them
        // keeps the page, which gives the single window {2}.
        QString many = QStringLiteral("0");
        QString fronts = QStringLiteral("0");
        for (int i = 0; i < 2000; ++i) {
            many += QStringLiteral("%2");
            fronts += QStringLiteral("%2");
        }
        QTest::newRow("2000 windows of one page") << many << fronts << QList<int>{0} << 0
                                                  << QList<QList<int>>{{2}};
    }

    void restoredScreensKeepHomeAndOnePlacePerPage()
    {
        // The state is written under the admin's group while logged in, because GroupOf needs a
        // session. The next Start then restores it.
        QFETCH(QString, lastOpen);
        QFETCH(QString, current);
        QFETCH(QList<int>, mainTabs);
        QFETCH(int, mainFront);
        QFETCH(QList<QList<int>>, windows);
        UserState state;
        state.lastOpenPage = lastOpen;
        state.currentPage = current;
        ORVANE_CHECKED(Login(kAdmin, kAdminPwd));
        QVERIFY(userstate::Write(userstate::ConfigFilePath(), GroupOf(kAdmin), state));
        Svc()->SessionLogout();

        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        QCOMPARE(Tabs()->GetOpenTabs(), mainTabs);
        QCOMPARE(Tabs()->GetCurrentPageId(), mainFront);
        // The home page stays in the main window whatever the saved state says.
        QCOMPARE(m_pFrame->GetHomePage()->window(), static_cast<QWidget*>(m_pFrame));
        QList<QList<int>> shown;
        for (AuxiliaryMonitorForm* aux : m_pFrame->GetAuxWindows())
            shown << aux->GetOpenTabs();
        QCOMPARE(shown, windows);
        // The home tab leads to the home page.
        m_pFrame->showTab_slot(0);
        QVERIFY(m_pFrame->GetHomePage()->isVisible());
    }

    void alarmPath()
    {
        // An alarm on the first device sends a sound text and shows up as one row in the pop-up
        // area's alarm list. An alarm trap then adds a mail file to the outbox within five
        // seconds.
        ORVANE_CHECKED(Start(kAdmin, kAdminPwd));
        QStringList sounds;
        connect(m_pFrame->GetEventHandler(), &MainEventHandler::sendSoundText, this,
            [&](const QString& text) { sounds << text; });
        const std::vector<long long> devices = simctl::DeviceIds();
        QVERIFY(!devices.empty());
        // RaiseAlarmOn returns the new alarm's id, which must be positive.
        const long long id = simctl::RaiseAlarmOn(devices.front(), 19);
        QVERIFY(id > 0);
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_VERIFY(!sounds.isEmpty());
        // The pop-up area lists the alarm.
        m_pFrame->GetStatus()->GetAlarmButton()->click();
        QVERIFY(m_pFrame->GetFramePop()->isVisible());
        QTRY_COMPARE(m_pFrame->GetFramePop()->GetAlarmList()->GetModel()->rowCount(), 1);
        // And a trap sends its mail.
        const QDir outbox(QString::fromUtf8(simctl::OutboxDir().c_str()));
        // Files are counted before the trap, so only new mail passes the check.
        const int before = outbox.entryList(QDir::Files).size();
        CAlarmTrapBean trap;
        trap.devId = devices.front();
        trap.alarmType = 19;
        trap.alarmLevel = 1;
        simctl::RaiseAlarmTrap(trap);
        QTRY_VERIFY_WITH_TIMEOUT(outbox.entryList(QDir::Files).size() > before, 5000);
    }
};

// Registers the class with the runner.
ORVANE_TEST(TestFrame);
#include "tst_frame.moc"
