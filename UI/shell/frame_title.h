#pragma once
// The main window's title strip: the system menu, the application name, the
// user, lock, manual and customer-service buttons, minimise, maximise and
// close, and under them the module tab bar. Apart from the manual and the
// about and customer-service dialogs it acts only through its signals, which
// the main window handles. Dragging the strip moves the frameless window; a
// double click maximises or restores it.

#include <QByteArray>
#include <QPoint>
#include <QWidget>

#include <functional>

#include "shell/module_btn.h"

class CCustomTabWidget;
class CCustomizedInfo;
class CStartupParam;
class QAction;
class QMenu;
class QPushButton;
class QUrl;

namespace Ui {
class FrameTitle;
}

class FrameTitle : public QWidget {
    Q_OBJECT

public:
    explicit FrameTitle(QWidget* parent = nullptr);
    ~FrameTitle() override;

    // The main window's gate for the module entries of the system menu.
    void SetButtonGate(ModuleGate gate) { m_gate = std::move(gate); }

    // Builds the user button's menu and the system menu again for the
    // logged-in user and shows or hides the customer-service button.
    void InitMenu();
    void InitMenu(const CStartupParam& startup, const CCustomizedInfo& branding, int devVersionFlag);
    void OnUserLoaded();
    void SetMaxState(bool max);
    CCustomTabWidget* GetTabWidget() const { return m_pTabWidget; }

    QMenu* GetSystemMenu() const;
    QMenu* GetUserMenu() const;
    QAction* GetModuleAction(int button) const;
    bool IsMaximized() const { return m_bMax; }

    // The manual for the language, else the English one.
    QString ManualPath() const;
    // Opens a file or link with the desktop; replaceable for tests.
    using UrlOpener = std::function<bool(const QUrl&)>;
    static void SetUrlOpener(UrlOpener opener);

signals:
    void showMax(bool max);
    void showMin();
    void homeBtn_clicked(int button);
    void switch_user();
    void lock_user();
    void exit_signal();
    void switch_device();

private slots:
    void userManual_slots();
    void custService_slots();
    void aboutDlg_slots();
    void OnSetMaxMized(bool bMax);
    void on_lockBtn_clicked();
    void OnSwitchUserSlot();
    void OnLockUIAction();
    void OnActionClick();
    void OnSwitchDeviceAction();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void AddModuleEntry(QMenu* menu, int button);

    Ui::FrameTitle* ui;
    CCustomTabWidget* m_pTabWidget = nullptr;
    QPoint m_lastPos;
    bool m_bPressed = false;
    bool m_bMax = false;
    QByteArray m_langCode;
    ModuleGate m_gate;

    QAction* m_pSwitchDevice = nullptr;
    QAction* m_pLock = nullptr;
    QAction* m_pSwitchUser = nullptr;
    QAction* m_pExit = nullptr;
    QAction* m_modules[PAGE_BTN_COUNT] = {};
    QAction* m_pManual = nullptr;
    QAction* m_pAbout = nullptr;
};
