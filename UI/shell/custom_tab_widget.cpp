/*
 * Keeps a table of tab buttons, made only when first needed, and two ordered lists: m_listShown
 * for tabs laid out in the strip and m_listOverflow for tabs listed in the overflow menu. Pages
 * come from the owner's PageSource and are shown through the owner's QStackedLayout. AddPage puts
 * a page on the stack, SelectTab makes it current and places its tab, and CloseTab takes both back
 * and hands the page to the main window. AdjustTabs runs after these changes and on resize, moving
 * tabs between strip and menu until they fit. SetPageStack and InitTabs must come first: without a
 * stack, AddPage and SelectTab do nothing.
 */
#include "shell/custom_tab_widget.h"

#include <QAction>
#include <QActionGroup>
#include <QDrag>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyleOption>

#include "service_manager.h"
#include "shell/main_tab_button.h"
#include "shell/module_btn.h"
#include "shell/tab_ctrl_widget.h"

namespace {
// Room the overflow button needs beside the strip.
const int kOverflowRoom = 20;
// The tab pictures are 27 px high; a shorter bar would cut the tabs.
const int kTabHeight = 27;
} // namespace

CCustomTabWidget::CCustomTabWidget(QWidget* parent)
    : QWidget(parent)
{
    // This is the width before any layout; AdjustTabs and resizeEvent read width() again before
    // they use it.
    m_nBarWidth = width();
    setFixedHeight(kTabHeight);

    m_pStrip = new TabCtrlWidget(this);
    m_pStrip->setObjectName(QStringLiteral("CustomTabBar"));
    m_pStripLayout = new QHBoxLayout(m_pStrip);
    m_pStripLayout->setSpacing(0);
    m_pStripLayout->setContentsMargins(0, 0, 0, 0);
    // The trailing stretch keeps the tabs packed at the left; InsertTabButton's indexes never
    // exceed the number of shown tabs, so tabs always go in before it.
    m_pStripLayout->addStretch();

    m_pMenu = new QMenu(this);
    m_pOverflowBtn = new QPushButton(this);
    m_pOverflowBtn->setObjectName(QStringLiteral("MainCustomTabAdd"));
    m_pOverflowBtn->setMenu(m_pMenu);
    // AdjustTabs shows the button once a tab moves to the menu and hides it again when the menu is
    // empty.
    m_pOverflowBtn->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pStrip);
    layout->addWidget(m_pOverflowBtn);

    connect(m_pStrip, &TabCtrlWidget::drop_enter, this, &CCustomTabWidget::OnDropEvent);
    // Every bar's overflow menu selects the chosen page, detached windows' too.
    connect(m_pMenu, &QMenu::triggered, this, &CCustomTabWidget::OnTriggeredAction);
}

CCustomTabWidget::~CCustomTabWidget()
{
    for (MainTabButton*& tab : m_tabs) {
        delete tab;
        tab = nullptr;
    }
    m_listShown.clear();
    m_listOverflow.clear();
    delete m_pStrip;
    delete m_pMenu;
}

MainTabButton* CCustomTabWidget::GetTab(int pageId)
{
    if (pageId < 0 || pageId >= TAB_PAGE_COUNT)
        return nullptr;
    // A tab is made only for a page that InitTabs offered, and only on the first request; later
    // calls return the same button, so each page has at most one tab per bar.
    if (!m_tabs[pageId] && m_offered[pageId]) {
        auto* tab = new MainTabButton(static_cast<TAB_PAGE_E>(pageId), this);
        tab->hide();
        m_tabs[pageId] = tab;
        connect(tab, &MainTabButton::clicked, this, &CCustomTabWidget::on_tabbar_clicked);
        connect(tab, &MainTabButton::closeClicked, this, &CCustomTabWidget::on_tabbar_closeClicked);
        connect(tab, &MainTabButton::drag_completed, this, &CCustomTabWidget::OnMoveHorizonal);
        connect(tab, &MainTabButton::drag_start, this, &CCustomTabWidget::OnDragStart);
    }
    return m_tabs[pageId];
}

PageForm* CCustomTabWidget::PageAt(int pageId) const
{
    // Null until InitTabs sets m_pages, and for numbers out of range.
    return m_pages && pageId >= 0 && pageId < TAB_PAGE_COUNT ? m_pages(pageId) : nullptr;
}

int CCustomTabWidget::FrontIndex(int pageId) const
{
    // When home comes first, every other page's front slot is 1, just behind the home tab; for
    // example, shown [home, A] with B promoted becomes [home, B, A]. qMin keeps the slot valid
    // when nothing is shown yet.
    const int index = (m_bHomeFirst && pageId != TAB_PAGE_HOME) ? 1 : 0;
    return qMin(index, m_listShown.size());
}

void CCustomTabWidget::InitTabs(const PageSource& pages, bool homeFirst)
{
    // Every page number counts as present here, so every page gets a menu action.
    InitTabs(pages, QVector<bool>(TAB_PAGE_COUNT, true), homeFirst);
}

void CCustomTabWidget::InitTabs(const QVector<PageForm*>& pages, bool homeFirst)
{
    // A table shorter than TAB_PAGE_COUNT leaves the missing numbers absent; the lambda captures
    // the vector by value, so it outlives the caller's table.
    QVector<bool> present(TAB_PAGE_COUNT, false);
    for (int id = 0; id < TAB_PAGE_COUNT && id < pages.size(); ++id)
        present[id] = pages[id] != nullptr;
    InitTabs([pages](int id) { return id < pages.size() ? pages[id] : nullptr; }, present, homeFirst);
}

void CCustomTabWidget::InitTabs(const PageSource& pages, const QVector<bool>& present, bool homeFirst)
{
    m_bHomeFirst = homeFirst;
    m_pages = pages;
    // A tab is made when its page first opens: most pages never do in a session.
    for (int id = 0; id < TAB_PAGE_COUNT; ++id) {
        // Numbers already offered keep their action, so calling again only adds pages and never
        // removes them.
        if (!present[id] || m_offered[id])
            continue;
        m_offered[id] = true;
        // This action is the page's entry in the overflow menu, and OnTriggeredAction finds the
        // page by looking it up in this table.
        m_actions[id] = new QAction(ModuleBtn::GetPageTitle(static_cast<TAB_PAGE_E>(id)), this);
    }
}

void CCustomTabWidget::InitMenuGroup()
{
    // Only the first call builds the group; actions offered by a later InitTabs call are not added
    // to it.
    if (m_pActionGroup)
        return;
    m_pActionGroup = new QActionGroup(this);
    for (QAction* action : m_actions) {
        if (action)
            m_pActionGroup->addAction(action);
    }
}

void CCustomTabWidget::AddPage(int pageId, QWidget* page)
{
    MainTabButton* tab = GetTab(pageId);
    // A page whose tab already sits in the strip or the menu is only brought forward, and promoted
    // out of the menu, without touching the stack.
    if (tab && (m_listShown.contains(tab) || m_listOverflow.contains(tab))) {
        SelectTab(pageId, false, true);
        return;
    }
    if (!page || !m_pStack)
        return;
    // The stack holds each page once; marking the page open is what OnDragStart reads after a drag
    // to tell whether a bar took the page in.
    if (m_pStack->indexOf(page) < 0)
        m_pStack->addWidget(page);
    if (auto* form = qobject_cast<PageForm*>(page))
        form->m_bOpen = true;
}

bool CCustomTabWidget::SelectTab(int pageId, bool append, bool promote)
{
    if (!m_pStack)
        return false;
    // The stack is searched by page number; the result is false when the page is not on this bar's
    // stack.
    int index = -1;
    for (int i = 0; i < m_pStack->count(); ++i) {
        auto* form = qobject_cast<PageForm*>(m_pStack->widget(i));
        if (form && form->m_pageId == pageId) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return false;

    m_pStack->setCurrentIndex(index);
    m_nCurPageId = pageId;
    MainTabButton* tab = GetTab(pageId);
    // A tab not yet placed is new to this bar, so the page is told it was shown. With append, the
    // tab goes to the end of the strip, or to the menu when the menu already holds tabs, which
    // keeps it last in GetOpenTabs order; without append, it goes to the front slot.
    if (tab && !m_listShown.contains(tab) && !m_listOverflow.contains(tab)) {
        if (auto* form = qobject_cast<PageForm*>(m_pStack->widget(index)))
            form->OnPageShown();
        if (append) {
            if (!m_listOverflow.isEmpty()) {
                m_listOverflow.append(tab);
                tab->hide();
            } else {
                tab->show();
                AppendTabButton(tab);
            }
        } else {
            tab->show();
            InsertTabButton(FrontIndex(pageId), tab);
        }
    } else if (tab && promote && m_listOverflow.contains(tab)) {
        m_listOverflow.removeOne(tab);
        tab->show();
        InsertTabButton(FrontIndex(pageId), tab);
    }
    // Placing a tab can overflow the strip, so the fit and the menu are redone on every successful
    // select.
    AdjustTabs();
    ReFreshMenu();
    return true;
}

void CCustomTabWidget::OpenTab(int pageId, bool append, bool promote)
{
    // PageAt may build the page here. For a tab already placed, AddPage has selected it and this
    // select changes nothing more; for a new page, it is SelectTab that places the tab.
    AddPage(pageId, PageAt(pageId));
    SelectTab(pageId, append, promote);
}

void CCustomTabWidget::SelectSavedTab(int pageId)
{
    if (pageId < 0 || pageId >= TAB_PAGE_COUNT)
        return;
    // With append true and promote false, a saved tab goes to the end of the strip, or of the menu
    // once that holds tabs, so the saved order is kept.
    SelectTab(pageId, true, false);
}

void CCustomTabWidget::CloseTab(int pageId, bool reset)
{
    MainTabButton* tab = GetTab(pageId);
    // A page without a placed tab on this bar is left alone, including one this bar never offered.
    if (!tab || (!m_listShown.contains(tab) && !m_listOverflow.contains(tab)))
        return;
    tab->hide();
    RemoveTabButton(tab);
    m_listOverflow.removeOne(tab);

    // Home, if it is on this stack, becomes current before the closed page leaves the stack.
    SelectTab(TAB_PAGE_HOME, false, true);

    if (m_pStack) {
        for (int i = m_pStack->count() - 1; i >= 0; --i) {
            auto* form = qobject_cast<PageForm*>(m_pStack->widget(i));
            if (!form || form->m_pageId != pageId)
                continue;
            m_pStack->removeWidget(form);
            // The page goes back under the main window instead of staying in the stack; with reset
            // false, as on a drag, it keeps its state for the bar that takes it.
            form->setParent(m_pMainWindow.data());
            form->m_bOpen = false;
            if (reset)
                form->ResetPage();
        }
    }
    AdjustTabs();
}

void CCustomTabWidget::on_tabbar_closeClicked(TAB_PAGE_E nBtnId)
{
    CloseTab(nBtnId, true);
    // Once the strip holds no tab, shut_down_aux tells the owner that this bar is empty.
    if (m_listShown.isEmpty())
        emit shut_down_aux();
}

void CCustomTabWidget::ReleaseAllPages()
{
    if (!m_pStack)
        return;
    // The walk goes backwards so removing a widget does not shift those still to visit; the tab
    // lists are not touched here.
    for (int i = m_pStack->count() - 1; i >= 0; --i) {
        QWidget* page = m_pStack->widget(i);
        m_pStack->removeWidget(page);
        if (auto* form = qobject_cast<PageForm*>(page)) {
            form->m_bOpen = false;
            form->ResetPage();
        }
        page->setParent(m_pMainWindow.data());
    }
}

QList<int> CCustomTabWidget::GetOpenTabs() const
{
    QList<int> ids;
    for (const MainTabButton* tab : m_listShown)
        ids << tab->GetPageId();
    for (const MainTabButton* tab : m_listOverflow)
        ids << tab->GetPageId();
    return ids;
}

void CCustomTabWidget::AdjustTabs()
{
    // Each round moves one tab between the strip and the menu; the bound only
    // guards against tabs whose widths change while they move.
    const int maxRounds = 4 * TAB_PAGE_COUNT + 4;
    // A hidden bar gets its resize event only when shown; its width is current already.
    m_nBarWidth = width();
    for (int round = 0; round < maxRounds; ++round) {
        // The widths are summed after each tab has been restyled and shown.
        int sum = 0;
        for (MainTabButton* tab : qAsConst(m_listShown)) {
            tab->RefreshStyle();
            tab->setVisible(true);
            sum += tab->width();
        }
        // For example, a 500 px bar leaves 480 px; shown tabs of 200, 200 and 120 sum to 520, so
        // the 120 px tab moves to the menu and the next round sums 400.
        const int limit = m_nBarWidth - kOverflowRoom;
        if (sum > limit) {
            // A bar narrower than the overflow button has nothing left to move.
            if (m_listShown.isEmpty())
                return;
            MainTabButton* last = m_listShown.last();
            last->hide();
            RemoveTabButton(last);
            // Prepending keeps the menu in strip order, so the tab pushed out last is the first to
            // come back.
            m_listOverflow.prepend(last);
            ReFreshMenu();
            m_pOverflowBtn->show();
            continue;
        }
        if (m_listOverflow.isEmpty()) {
            m_pOverflowBtn->hide();
            return;
        }
        // A menu tab comes back only if it fits whole; with 400 px shown and 480 px free, a 100 px
        // first menu tab stays in the menu.
        if (sum + m_listOverflow.first()->width() > limit) {
            m_pStripLayout->update();
            return;
        }
        MainTabButton* first = m_listOverflow.takeFirst();
        first->show();
        AppendTabButton(first);
        ReFreshMenu();
    }
    m_pStripLayout->update();
}

void CCustomTabWidget::ReFreshMenu()
{
    // The menu is rebuilt from m_listOverflow each time, in its order, skipping pages that have no
    // action.
    m_pMenu->clear();
    for (MainTabButton* tab : qAsConst(m_listOverflow)) {
        if (QAction* action = m_actions[tab->GetPageId()])
            m_pMenu->addAction(action);
    }
    m_pOverflowBtn->setMenu(m_pMenu);
}

void CCustomTabWidget::OnTriggeredAction(QAction* action)
{
    for (int id = 0; id < TAB_PAGE_COUNT; ++id) {
        // The action is matched to its page by pointer; an action found in no slot of the table is
        // ignored.
        if (action && m_actions[id] == action) {
            SelectTab(id, false, true);
            return;
        }
    }
}

void CCustomTabWidget::on_tabbar_clicked(TAB_PAGE_E nBtnId)
{
    m_nCurPageId = nBtnId;
    SelectTab(nBtnId, false, true);
}

void CCustomTabWidget::OnDropEvent(TAB_PAGE_E nBtnId)
{
    // For a tab dropped on the strip, the page joins this bar's stack, which marks it open, and
    // its tab takes the front slot.
    AddPage(nBtnId, PageAt(nBtnId));
    SelectTab(nBtnId, false, true);
}

void CCustomTabWidget::OnMoveHorizonal(int nPosX)
{
    MainTabButton* tab = GetTab(m_nCurPageId);
    // The tab moved is the current page's; home, and tabs not in the strip, stay where they are
    // and only the layout is refreshed.
    if (m_nCurPageId == TAB_PAGE_HOME || !tab || !m_listShown.contains(tab)) {
        m_pStripLayout->update();
        return;
    }
    RemoveTabButton(tab);
    const int n = m_listShown.size();
    // The tab goes between the neighbours whose centres straddle nPosX; for example, centres 50,
    // 150 and 250 with nPosX 180 give index 2.
    auto centre = [this](int i) {
        const QRect g = m_listShown[i]->geometry();
        return (g.left() + g.right()) / 2;
    };
    int at = -1;
    for (int i = 1; i < n; ++i) {
        if (centre(i - 1) <= nPosX && centre(i) > nPosX) {
            at = i;
            break;
        }
    }
    if (at >= 0)
        InsertTabButton(at, tab);
    else if (n == 0 || nPosX >= centre(n - 1))
        AppendTabButton(tab);
    else
        InsertTabButton(FrontIndex(m_nCurPageId), tab);
    AdjustTabs();
}

QMimeData* CCustomTabWidget::CreateDragData(int pageId)
{
    auto* data = new QMimeData;
    // These are properties of the QMimeData object, not MIME formats; DropFrame::dropEvent tells
    // this drag apart by its type property not being a string.
    data->setProperty("type", TabCtrlWidget::kTabDragType);
    data->setProperty("id", pageId);
    return data;
}

void CCustomTabWidget::OnDragStart(TAB_PAGE_E nBtnId)
{
    PageForm* page = PageAt(nBtnId);
    if (!page)
        return;
    // The tab is closed without reset before the drag, so its page is off this stack and not
    // marked open while it travels.
    CloseTab(nBtnId, false);

    // exec runs a nested event loop; the QPointer tells whether this bar was destroyed meanwhile,
    // and in that case nothing more is touched.
    QPointer<CCustomTabWidget> self(this);
    auto* drag = new QDrag(this);
    drag->setMimeData(CreateDragData(nBtnId));
    // The drag picture is the page grabbed and scaled to half its size.
    const QPixmap pic = page->grab();
    drag->setPixmap(
        pic.scaled(pic.width() / 2, pic.height() / 2, Qt::KeepAspectRatio, Qt::FastTransformation));
    drag->exec(Qt::MoveAction);
    delete drag;
    if (!self)
        return;

    // No bar took the page in: it gets a window of its own.
    if (!page->m_bOpen)
        emit dragTab_out(nBtnId);
    // An empty stack after the drag means this bar has no page left.
    if (m_pStack && m_pStack->count() == 0)
        emit shut_down_aux();
}

void CCustomTabWidget::RemoveTabButton(MainTabButton* tab)
{
    if (!tab)
        return;
    m_listShown.removeOne(tab);
    m_pStripLayout->removeWidget(tab);
    // The container is cleared while the tab is in no strip; InsertTabButton sets it back.
    tab->SetContainer(nullptr);
}

void CCustomTabWidget::InsertTabButton(int index, MainTabButton* tab)
{
    // Indexes are clamped to 0 to the shown count, and the list and the layout get the same index,
    // which keeps them in step.
    index = qBound(0, index, m_listShown.size());
    m_listShown.insert(index, tab);
    m_pStripLayout->insertWidget(index, tab);
    tab->SetContainer(this);
}

void CCustomTabWidget::AppendTabButton(MainTabButton* tab)
{
    InsertTabButton(m_listShown.size(), tab);
}

void CCustomTabWidget::paintEvent(QPaintEvent*)
{
    QStyleOption opt;
    opt.initFrom(this);
    QPainter painter(this);
    // Drawing PE_Widget lets a style sheet background apply to this plain QWidget subclass.
    style()->drawPrimitive(QStyle::PE_Widget, &opt, &painter, this);
}

void CCustomTabWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The new width is stored before AdjustTabs so the fit uses it.
    m_nBarWidth = width();
    AdjustTabs();
}

#include "moc_custom_tab_widget.cpp"
