#pragma once
// The module tab bar: one tab per open module page, for the main window's
// title bar and for every detached monitor window. The pages belong to the
// main window; the bar shows them through its owner's page stack, opens,
// selects, closes, reorders and overflows their tabs, and lets a tab be
// dragged onto another bar or out into a new window.

#include <QList>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <functional>

#include "kit/page_form.h"

class MainTabButton;
class QAction;
class QActionGroup;
class QHBoxLayout;
class QMenu;
class QMimeData;
class QPushButton;
class QStackedLayout;
class TabCtrlWidget;

class CCustomTabWidget : public QWidget {
    Q_OBJECT

public:
    explicit CCustomTabWidget(QWidget* parent = nullptr);
    ~CCustomTabWidget() override;

    // Set by the owner before anything else.
    void SetPageStack(QStackedLayout* stack) { m_pStack = stack; }
    QStackedLayout* GetPageStack() const { return m_pStack; }
    // The main window, which takes back the pages whose tabs close here.
    void SetMainWindow(QWidget* frame) { m_pMainWindow = frame; }

    // A page by number, built when first asked for; null where there is none.
    using PageSource = std::function<PageForm*(int pageId)>;

    // The main window's pages: every number has one, built when its tab first opens.
    void InitTabs(const PageSource& pages, bool homeFirst);
    // A table of built pages (18 entries, null where there is no page).
    void InitTabs(const QVector<PageForm*>& pages, bool homeFirst);
    void InitMenuGroup();
    void AddPage(int pageId, QWidget* page);
    bool SelectTab(int pageId, bool append, bool promote);
    void OpenTab(int pageId, bool append, bool promote);
    void SelectSavedTab(int pageId);
    void CloseTab(int pageId, bool reset);
    void ReleaseAllPages();
    void AdjustTabs();
    // Page ids of the shown tabs in order, then of the overflow tabs.
    QList<int> GetOpenTabs() const;
    int GetCurrentPageId() const { return m_nCurPageId; }

    const QList<MainTabButton*>& GetShownTabs() const { return m_listShown; }
    const QList<MainTabButton*>& GetOverflowTabs() const { return m_listOverflow; }
    // The page's tab, made when first asked for; none for a page the bar does not offer.
    MainTabButton* GetTab(int pageId);
    QPushButton* GetOverflowButton() const { return m_pOverflowBtn; }
    QMenu* GetOverflowMenu() const { return m_pMenu; }

    // Drag data of a module tab: "type" the integer 1003, "id" the page.
    static QMimeData* CreateDragData(int pageId);

signals:
    void resetMapData();
    void dragTab_out(TAB_PAGE_E nTabId);
    void shut_down_aux();

public slots:
    void on_tabbar_closeClicked(TAB_PAGE_E nBtnId);

private slots:
    void on_tabbar_clicked(TAB_PAGE_E nBtnId);
    void OnDragStart(TAB_PAGE_E nBtnId);
    void OnDropEvent(TAB_PAGE_E nBtnId);
    void OnMoveHorizonal(int nPosX);
    void ReFreshMenu();
    void OnTriggeredAction(QAction* action);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RemoveTabButton(MainTabButton* tab);
    void InsertTabButton(int index, MainTabButton* tab);
    void AppendTabButton(MainTabButton* tab);
    PageForm* PageAt(int pageId) const;
    // Where a tab inserted at the front goes: after the home tab in the main window.
    int FrontIndex(int pageId) const;

    void InitTabs(const PageSource& pages, const QVector<bool>& present, bool homeFirst);

    PageSource m_pages;
    MainTabButton* m_tabs[TAB_PAGE_COUNT] = {};
    bool m_offered[TAB_PAGE_COUNT] = {};
    QAction* m_actions[TAB_PAGE_COUNT] = {};
    QList<MainTabButton*> m_listShown;
    QList<MainTabButton*> m_listOverflow;
    int m_nCurPageId = TAB_PAGE_HOME;
    bool m_bHomeFirst = false;
    int m_nBarWidth = 0;
    QStackedLayout* m_pStack = nullptr;
    QPointer<QWidget> m_pMainWindow;
    TabCtrlWidget* m_pStrip = nullptr;
    QHBoxLayout* m_pStripLayout = nullptr;
    QPushButton* m_pOverflowBtn = nullptr;
    QMenu* m_pMenu = nullptr;
    QActionGroup* m_pActionGroup = nullptr;
};
