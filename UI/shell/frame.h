#pragma once
// The client's main window: frameless, with the title bar (module tabs) on
// top, the page stack in the middle, the status bar at the bottom and the
// pop-up area floating above the status bar. It owns one instance of every
// module page, built when first opened (the home page with the window), and
// hands them to the tab bars of itself and of its detached monitor windows.
// Each login ends by saving the login's state and begins by restoring the
// next login's.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

#include <map>

#include "kit/page_form.h"
#include "records_view.h"
#include "shell/page_table.h"

class AlarmLiveListener;
class LatestAlarmListener;
class AlarmViewGate;
class AlarmViewWidget;
struct AlarmLiveReport;
class AuxiliaryMonitorForm;
class CCustomTabWidget;
class Celebrate;
class CustomForm;
class FrameCentral;
class FramePop;
class FrameStatue;
class FrameTitle;
class LockCurtain;
class LoginDlg;
class MainEventHandler;
class PicTransferList;

class Frame : public WaitTaskWidget {
    Q_OBJECT

public:
    explicit Frame(QWidget* parent = nullptr);
    ~Frame() override;

    // After the first login: maximise, then restore the login's state.
    void InitShow();
    // false hides the window, saves the login's state and closes the pages;
    // true restores the new login's state and shows the window. Each does
    // nothing when the window already is so.
    void ShowFrame(bool show);

    void LoadUserConfig();
    void SaveUserConfig();
    void HideAll();
    void ClosePages();
    // The live pages play the screens saved at the login's last end.
    void RestoreLiveViews();
    // What the live pages show, into the login's screen file.
    void SaveScreenState();

    // Brings a page to the front wherever it is shown, opening its tab in the
    // main window when no window shows it.
    void ShowPage(TAB_PAGE_E page);

    // Access gates: the module button (PAGE_BTN_E) or page (TAB_PAGE_E) is
    // offered to the logged-in user.
    static bool IsButtonAllowed(int button);
    static bool IsTabPageAllowed(int page);

    // The page, built now when no one opened it yet (while logged in it gets
    // the login's preparation and hook first); null out of range.
    PageForm* GetPage(int page);
    // The page when it is built; null otherwise.
    PageForm* FindPage(int page) const { return m_pages.Find(page); }
    CustomForm* GetHomePage() const { return m_pCustomForm; }
    const QList<AuxiliaryMonitorForm*>& GetAuxWindows() const { return m_auxWindows; }
    FrameTitle* GetTitle() const { return m_pTitle; }
    FrameStatue* GetStatus() const { return m_pStatus; }
    FrameCentral* GetCentral() const { return m_pBody; }
    // The main tab bar, with the home page in the page area.
    CCustomTabWidget* GetTabWidget() const;
    // The pop-up area, built on the first call: when a login starts (its
    // lists gather from the login on) or whoever asks for it first.
    FramePop* GetFramePop();
    bool HasFramePop() const { return m_pFramePop != nullptr; }
    // The alarm live-view pop-up, built on the first call: the first alarm
    // that wants it, or whoever asks for it.
    AlarmViewWidget* GetAlarmView();
    bool HasAlarmView() const { return m_pAlarmView != nullptr; }
    // The alarm records page's latest alarms and sound switch, built or not.
    LatestAlarmListener* GetLatestAlarms() const { return m_pLatestAlarms; }
    Celebrate* GetCelebrate() const { return m_pCelebrate; }
    MainEventHandler* GetEventHandler() const { return m_pEventHandler; }
    PicTransferList* GetTransferList() const { return m_pTransferList; }
    int GetLastLivePage() const { return m_nLastLivePage; }
    bool IsMaxState() const { return m_bMax; }

public slots:
    void showMax(bool max);
    void showMin();
    void OnSwitchUser();
    void OnSwitchCloudDev();
    void OnLockUser();
    // The lock ended with the right password: the site comes back.
    void OnUnlocked();
    void OnExit();
    // A termination signal: a shown window leaves as after "Yes" to the exit
    // question (the login's state saved); otherwise the event loop just ends.
    void OnTerminate();
    void OnShowLive();
    void OnDeleteAuxScreen(quintptr winId);
    void showTab_slot(int button);
    void OnDragTabOut(TAB_PAGE_E page);
    void resetAlarmRecordTab();
    void showAlarmViewSlot();
    void showViewSlot(bool show);
    void OnVideoFullScreen(TAB_PAGE_E page, bool full);
    void OnLocateChnOnMap(qint64 channel);
    void OnHideFramePop();
    // An alarm for the alarm live-view pop-up, which it is built for if need be.
    void OnAlarmLiveReport(const AlarmLiveReport& report);

    void setVisible(bool visible) override;

protected:
    // Watches for the first modal dialog of a login while the alarm
    // live-view pop-up is not built.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    void CreatePages();
    // Puts the home page into the page area and shows it there, once.
    void OpenHomePage() const;
    PageForm* BuildPage(TAB_PAGE_E page);
    // A page just built: its signals, the login's values it missed and,
    // during a login, its live screen.
    void PreparePage(PageForm* page, bool loggedIn);
    void PlaceFramePop();
    // Shows the alarm pop-up now, when the window's state allows it.
    void ShowAlarmViewNow();
    // Until the pop-up is built, a modal dialog's showing builds it first.
    void WatchDialogsForAlarmView();
    void FillAvailableArea();
    // The exit question ("Yes" answers true): the download question while
    // downloads run, else "Do you want to quit?".
    bool AskExit();
    void QuitClient();
    bool HasRunningDownloads() const;
    int ChooseLivePage() const;
    AuxiliaryMonitorForm* CreateAuxWindow();
    void InitPages();
    // The logged-in user's group in config.ini and name, kept from the
    // login's start to its end.
    void RememberLogin();
    QString ScreenFilePath() const;

    // The form: title bar "title", page area "body", status bar "status".
    FrameTitle* m_pTitle = nullptr;
    FrameCentral* m_pBody = nullptr;
    FrameStatue* m_pStatus = nullptr;

    PageTable m_pages;
    // The live screens saved at the login's last end, read at its start: a
    // live page built later in the login plays its own.
    std::map<int, CViewBean> m_loginScreens;
    QList<AuxiliaryMonitorForm*> m_auxWindows;
    FramePop* m_pFramePop = nullptr;
    Celebrate* m_pCelebrate = nullptr;
    CustomForm* m_pCustomForm = nullptr;
    bool m_bMax = false;
    mutable bool m_bHomeOpen = false;
    int m_nLastLivePage = TAB_PAGE_LIVE1;
    AlarmViewWidget* m_pAlarmView = nullptr;
    // Hears the pop-up's alarms from start-up on, built or not.
    AlarmLiveListener* m_pAlarmListener = nullptr;
    // Gathers the alarm records page's latest alarms from the login on.
    LatestAlarmListener* m_pLatestAlarms = nullptr;
    // "Display Link Video", for the pop-up when it is built.
    bool m_bLinkVideo = true;
    // The application's events pass eventFilter until the pop-up is built.
    bool m_bWatchingDialogs = false;
    LoginDlg* m_pLoginDlg = nullptr;
    // Service events of the main window and the alarm sound player.
    MainEventHandler* m_pEventHandler = nullptr;
    // One picture thumbnail pass per login.
    PicTransferList* m_pTransferList = nullptr;
    QPoint m_normalPos;
    QRect m_normalRect;
    QString m_strUserGroup;
    QString m_strUserName;
    // Keeps the site off the screen while the client is locked.
    LockCurtain* m_pLockCurtain = nullptr;
    // Holds the alarm pop-up back while a modal dialog is open.
    AlarmViewGate* m_pAlarmViewGate = nullptr;
};
