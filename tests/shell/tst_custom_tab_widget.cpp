// Module tab bar: open, select, close, release, overflow, reorder, drag
// data and drops on the strip.
#include <QAction>
#include <QDropEvent>
#include <QFrame>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QtTest>

#include <memory>
#include <vector>

#include "shell/custom_tab_widget.h"
#include "shell/main_tab_button.h"
#include "shell/module_btn.h"
#include "shell/tab_ctrl_widget.h"
#include "test_registry.h"

namespace {

using IntList = QList<int>;

// Records how often the bar calls each page hook: shown counts OnPageShown and reset counts
// ResetPage. InitPage does nothing, so the counts reflect only what the bar itself triggers.
class FakePage : public PageForm {
public:
    void InitPage() override { }
    void OnPageShown() override { ++shown; }
    void ResetPage() override { ++reset; }
    int shown = 0;
    int reset = 0;
};

// A main window with its page table, and a bar over a page stack.
struct Fixture {
    // Builds one FakePage for each id from 0 to TAB_PAGE_COUNT - 1, owned by main and tagged with
    // its own m_pageId. It then wires the bar to the stack and the main window before InitTabs.
    // With homeFirst, page 0 is added and selected, so a test starts with open tabs {0}. Without
    // it the bar starts empty, as a detached window's bar would. barWidth is the room the overflow
    // layout works with.
    explicit Fixture(bool homeFirst = true, int barWidth = 1400)
    {
        main.setObjectName(QStringLiteral("CustomTabPane"));
        for (int i = 0; i < TAB_PAGE_COUNT; ++i) {
            auto* page = new FakePage;
            page->m_pageId = static_cast<TAB_PAGE_E>(i);
            page->setParent(&main);
            pages << page;
        }
        // The layout is owned by body, which also becomes the parent of every page the bar puts
        // into the stack.
        stack = new QStackedLayout(&body);
        bar.SetPageStack(stack);
        bar.SetMainWindow(&main);
        bar.InitTabs(pages, homeFirst);
        if (homeFirst) {
            bar.InitMenuGroup();
            bar.AddPage(0, pages[0]);
            bar.SelectTab(0, false, true);
        }
        // The height stays at 27. Only the width matters here, because the overflow checks compare
        // shown tab widths against it.
        bar.resize(barWidth, 27);
    }
    // Every entry in pages is a FakePage made in the constructor, so the downcast holds for ids 0
    // to TAB_PAGE_COUNT - 1.
    FakePage* Page(int id) const { return static_cast<FakePage*>(pages[id]); }
    // Sums the widths of the tabs the bar keeps on the strip, leaving out overflow tabs. The
    // overflow tests require this sum to stay at or below 780 on an 800-wide bar.
    int ShownWidth() const
    {
        int sum = 0;
        for (MainTabButton* tab : bar.GetShownTabs())
            sum += tab->width();
        return sum;
    }

    QWidget main;
    QWidget body;
    QStackedLayout* stack = nullptr;
    QVector<PageForm*> pages;
    // Declared last, so it is destroyed first, because members are destroyed in reverse order. The
    // bar is gone before the body, stack and main window it points to.
    CCustomTabWidget bar;
};

// Press and release report the left button as the one that changed. A move reports no changed
// button and carries the held buttons in the buttons argument. The event goes straight to the
// widget, so no window needs to be under the pointer.
void SendMouse(QWidget* w, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
        buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestCustomTabWidget : public QObject {
    Q_OBJECT

private slots:
    void homeTabAfterSetup();
    void tabsAreMadeWhenTheirPagesOpen();
    void openPutsNewTabsAfterHome();
    void selectOpenTabKeepsPlace();
    void selectUnhostedPageFails();
    void appendGoesToTheEnd();
    void closeBringsHomeAndGivesPageBack_data();
    void closeBringsHomeAndGivesPageBack();
    void closeUnknownTabDoesNothing();
    void closeLastDetachedTabShutsDown();
    void releaseAllPages();
    void withoutMainWindowPagesGetNoParent();
    void overflowKeepsTabsWithinWidth();
    void overflowEntryMovesToFront();
    void adjustWithoutShownTabs_data();
    void adjustWithoutShownTabs();
    void reorderByDragging();
    void homeTabCannotMove();
    void tabStyles();
    void dragData();
    void stripAcceptsOnlyTabs_data();
    void stripAcceptsOnlyTabs();
    void dropOnStripOpensPage();
    void pagesAskedForWhenOpened();
};

// Setup alone leaves the home tab open, current and in front of the stack. Its close button is
// hidden, so it offers no way to be closed.
void TestCustomTabWidget::homeTabAfterSetup()
{
    Fixture f;
    QCOMPARE(f.bar.GetOpenTabs(), IntList { 0 });
    QCOMPARE(f.bar.GetCurrentPageId(), 0);
    QVERIFY(f.Page(0)->m_bOpen);
    QCOMPARE(f.stack->currentWidget(), f.pages[0]);
    MainTabButton* home = f.bar.GetTab(0);
    QVERIFY(home->findChild<QPushButton*>(QStringLiteral("btnClose"))->isHidden());
    QCOMPARE(home->GetTitle(), QStringLiteral("Control Panel"));
}

// When InitTabs gets a page list, a tab button is created the first time its page opens and is
// kept afterwards. Closing only hides it, so reopening gives back the same object and the child
// count stays at two.
void TestCustomTabWidget::tabsAreMadeWhenTheirPagesOpen()
{
    Fixture f;
    // Only the home page is open: only its tab exists, but every page is in the menu.
    QCOMPARE(f.bar.findChildren<MainTabButton*>().size(), 1);
    f.bar.OpenTab(5, false, false);
    QCOMPARE(f.bar.findChildren<MainTabButton*>().size(), 2);
    MainTabButton* playback = f.bar.GetTab(5);
    QVERIFY(playback && playback->isVisibleTo(&f.bar));
    // Closed and opened again: the same tab.
    f.bar.CloseTab(5, false);
    f.bar.OpenTab(5, false, false);
    QCOMPARE(f.bar.GetTab(5), playback);
    QCOMPARE(f.bar.findChildren<MainTabButton*>().size(), 2);
    // Ids outside 0 to TAB_PAGE_COUNT - 1 have no tab, on both sides of the range.
    QVERIFY(!f.bar.GetTab(TAB_PAGE_COUNT));
    QVERIFY(!f.bar.GetTab(-1));
}

// A tab opened without append goes to index 1, right after home, and pushes earlier tabs to the
// right. Opening 5 then 3 gives {0, 5} and then {0, 3, 5}. The last opened tab is current, and
// each opened page ran OnPageShown once.
void TestCustomTabWidget::openPutsNewTabsAfterHome()
{
    Fixture f;
    f.bar.OpenTab(5, false, false);
    f.bar.OpenTab(3, false, false);
    QCOMPARE(f.bar.GetOpenTabs(), (IntList { 0, 3, 5 }));
    QCOMPARE(f.bar.GetCurrentPageId(), 3);
    QCOMPARE(f.stack->currentWidget(), f.pages[3]);
    QVERIFY(f.Page(5)->m_bOpen);
    QCOMPARE(f.Page(5)->shown, 1);
    QCOMPARE(f.bar.GetTab(5)->GetTitle(), QStringLiteral("Playback"));
}

// SelectTab on a tab that is already open changes only the current page. The tab order stays {0,
// 3, 5}.
void TestCustomTabWidget::selectOpenTabKeepsPlace()
{
    Fixture f;
    f.bar.OpenTab(5, false, false);
    f.bar.OpenTab(3, false, false);
    QVERIFY(f.bar.SelectTab(5, false, true));
    QCOMPARE(f.bar.GetOpenTabs(), (IntList { 0, 3, 5 }));
    QCOMPARE(f.bar.GetCurrentPageId(), 5);
    // The page hook runs when the tab opens, not when it comes to the front.
    QCOMPARE(f.Page(5)->shown, 1);
}

// Page 7 has no open tab here, so SelectTab returns false and leaves the open list and the current
// page as they were.
void TestCustomTabWidget::selectUnhostedPageFails()
{
    Fixture f;
    QVERIFY(!f.bar.SelectTab(7, false, true));
    QCOMPARE(f.bar.GetOpenTabs(), IntList { 0 });
    QCOMPARE(f.bar.GetCurrentPageId(), 0);
}

// With append set, tabs go to the end: opening 2 then 9 gives {0, 2, 9}. SelectSavedTab selects an
// open tab by id and ignores an id with no open tab, such as 42.
void TestCustomTabWidget::appendGoesToTheEnd()
{
    Fixture f;
    f.bar.OpenTab(2, true, false);
    f.bar.OpenTab(9, true, false);
    QCOMPARE(f.bar.GetOpenTabs(), (IntList { 0, 2, 9 }));
    f.bar.SelectSavedTab(2);
    QCOMPARE(f.bar.GetCurrentPageId(), 2);
    f.bar.SelectSavedTab(42);
    QCOMPARE(f.bar.GetCurrentPageId(), 2);
}

// The flag tells CloseTab whether the page's ResetPage runs. True matches the close button. False
// matches a tab dragged to another window, which keeps the page's state.
void TestCustomTabWidget::closeBringsHomeAndGivesPageBack_data()
{
    QTest::addColumn<bool>("reset");
    QTest::newRow("closed by its button") << true;
    QTest::newRow("dragged out") << false;
}

// Closing always brings home to the front, gives the page back to the main window with m_bOpen
// cleared, and hides the tab while clearing its container.
void TestCustomTabWidget::closeBringsHomeAndGivesPageBack()
{
    QFETCH(bool, reset);
    Fixture f;
    f.bar.OpenTab(5, false, false);
    f.bar.OpenTab(3, false, false);
    f.bar.CloseTab(5, reset);
    QCOMPARE(f.bar.GetOpenTabs(), (IntList { 0, 3 }));
    // Home comes to the front even though page 5 was not the current one.
    QCOMPARE(f.bar.GetCurrentPageId(), 0);
    QCOMPARE(f.stack->currentWidget(), f.pages[0]);
    QCOMPARE(f.pages[5]->parentWidget(), &f.main);
    QVERIFY(!f.Page(5)->m_bOpen);
    QCOMPARE(f.Page(5)->reset, reset ? 1 : 0);
    QVERIFY(f.bar.GetTab(5)->isHidden());
    QCOMPARE(f.bar.GetTab(5)->GetContainer(), nullptr);
}

// Page 8 is not open, and -1 and 18 lie outside the range. None of the three calls changes the
// open list or resets a page.
void TestCustomTabWidget::closeUnknownTabDoesNothing()
{
    Fixture f;
    f.bar.OpenTab(5, false, false);
    f.bar.CloseTab(8, true);
    f.bar.CloseTab(-1, true);
    f.bar.CloseTab(18, true);
    QCOMPARE(f.bar.GetOpenTabs(), (IntList { 0, 5 }));
    QCOMPARE(f.Page(8)->reset, 0);
}

// Without a home tab the bar acts as a detached window's bar, and shut_down_aux fires only when
// the last tab goes. Opening 6 then 7 with append gives {6, 7}. Closing TAB_PAGE_WALL leaves {6}.
// Closing TAB_PAGE_EMAP empties the list and fires the signal once. The close-button path resets
// the page.
void TestCustomTabWidget::closeLastDetachedTabShutsDown()
{
    Fixture f(false);
    QSignalSpy spy(&f.bar, &CCustomTabWidget::shut_down_aux);
    f.bar.OpenTab(6, true, false);
    f.bar.OpenTab(7, true, false);
    f.bar.on_tabbar_closeClicked(TAB_PAGE_WALL);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(f.bar.GetOpenTabs(), IntList { 6 });
    f.bar.on_tabbar_closeClicked(TAB_PAGE_EMAP);
    QCOMPARE(spy.count(), 1);
    QVERIFY(f.bar.GetOpenTabs().isEmpty());
    QCOMPARE(f.Page(6)->reset, 1);
}

// ReleaseAllPages empties the stack. Every released page is reset, marked closed and parented to
// the main window again.
void TestCustomTabWidget::releaseAllPages()
{
    Fixture f(false);
    for (int id : { 2, 3, 4 })
        f.bar.OpenTab(id, true, false);
    f.bar.ReleaseAllPages();
    QCOMPARE(f.stack->count(), 0);
    for (int id : { 2, 3, 4 }) {
        QCOMPARE(f.Page(id)->reset, 1);
        QVERIFY(!f.Page(id)->m_bOpen);
        QCOMPARE(f.pages[id]->parentWidget(), &f.main);
    }
}

// With no main window set, a closed page is left with no parent at all.
void TestCustomTabWidget::withoutMainWindowPagesGetNoParent()
{
    Fixture f;
    f.bar.SetMainWindow(nullptr);
    f.bar.OpenTab(5, false, false);
    f.bar.CloseTab(5, true);
    QCOMPARE(f.pages[5]->parentWidget(), nullptr);
    // Reparented so that the fixture's main window deletes it. Without a parent it would outlive
    // the test.
    f.pages[5]->setParent(&f.main);
}

// All pages are opened on an 800-wide bar. The shown tabs fill at most 780 pixels, and adding the
// first overflow tab would go past that, so the bar keeps in order as many tabs as fit. Overflow
// tabs stay open, and each one has exactly one overflow-menu entry.
void TestCustomTabWidget::overflowKeepsTabsWithinWidth()
{
    Fixture f(true, 800);
    for (int id = 1; id < TAB_PAGE_COUNT; ++id)
        f.bar.OpenTab(id, true, false);
    QVERIFY(!f.bar.GetOverflowTabs().isEmpty());
    QVERIFY(f.ShownWidth() <= 780);
    // The next overflow tab would not have fitted.
    QVERIFY(f.ShownWidth() + f.bar.GetOverflowTabs().first()->width() > 780);
    QVERIFY(!f.bar.GetOverflowButton()->isHidden());
    QCOMPARE(f.bar.GetOpenTabs().size(), int(TAB_PAGE_COUNT));
    QCOMPARE(f.bar.GetOverflowMenu()->actions().size(), f.bar.GetOverflowTabs().size());

    // Room again: the overflow tabs come back and the button goes.
    f.bar.resize(4000, 27);
    // AdjustTabs is called directly after the resize rather than waiting for a resize event.
    f.bar.AdjustTabs();
    QVERIFY(f.bar.GetOverflowTabs().isEmpty());
    QVERIFY(f.bar.GetOverflowButton()->isHidden());
}

// Choosing an overflow entry moves its tab to index 1, right after home, and selects it. The strip
// is then laid out again within the 780-pixel limit.
void TestCustomTabWidget::overflowEntryMovesToFront()
{
    Fixture f(true, 800);
    for (int id = 1; id < TAB_PAGE_COUNT; ++id)
        f.bar.OpenTab(id, true, false);
    const int last = f.bar.GetOverflowTabs().last()->GetPageId();
    QMenu* menu = f.bar.GetOverflowMenu();
    // Menu entries follow the order of the overflow tabs, so the last entry belongs to the last
    // overflow tab and carries its page title.
    QAction* entry = menu->actions().last();
    QCOMPARE(entry->text(), ModuleBtn::GetPageTitle(static_cast<TAB_PAGE_E>(last)));
    entry->trigger();
    QCOMPARE(f.bar.GetOpenTabs().at(1), last);
    QCOMPARE(f.bar.GetCurrentPageId(), last);
    QVERIFY(f.ShownWidth() <= 780);
}

// Without tabs nothing can be shown at any width, 0 included. With home and page 4 open, a
// 10-pixel bar is narrower than the overflow button, so both tabs go to overflow and stay open.
void TestCustomTabWidget::adjustWithoutShownTabs_data()
{
    QTest::addColumn<bool>("withTabs");
    QTest::addColumn<int>("width");
    QTest::newRow("no tab, narrow") << false << 10;
    QTest::newRow("no tab, zero") << false << 0;
    QTest::newRow("tabs, narrower than the button") << true << 10;
}

void TestCustomTabWidget::adjustWithoutShownTabs()
{
    QFETCH(bool, withTabs);
    QFETCH(int, width);
    Fixture f(withTabs, 800);
    if (withTabs)
        f.bar.OpenTab(4, false, false);
    f.bar.resize(width, 27);
    f.bar.AdjustTabs();
    QVERIFY(f.bar.GetShownTabs().isEmpty());
    QCOMPARE(f.bar.GetOverflowTabs().size(), withTabs ? 2 : 0);
    QCOMPARE(f.bar.GetOpenTabs().size(), withTabs ? 2 : 0);
}

// Open tabs start as {0, 1, 2, 3}. Tab 3 is pressed at (10, 10) and moved so that its left edge
// lands 20 pixels left of tab 1's centre. The bar inserts it before tab 1, giving {0, 3, 1, 2},
// and makes the dragged tab current.
void TestCustomTabWidget::reorderByDragging()
{
    Fixture f;
    f.bar.OpenTab(1, true, false);
    f.bar.OpenTab(2, true, false);
    f.bar.OpenTab(3, true, false);
    f.bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.bar));
    // Lets pending layout events run, so the tabs have their final geometry before positions are
    // read.
    QApplication::processEvents();

    MainTabButton* tab3 = f.bar.GetTab(3);
    MainTabButton* tab1 = f.bar.GetTab(1);
    const QPoint start(10, 10);
    SendMouse(tab3, QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Left of tab 1's centre, in tab 3's own coordinates.
    const int targetX = tab1->geometry().center().x() - 20;
    // The shift is the target minus tab 3's left edge. For example, with tab 1's centre at 150 and
    // tab 3 at x 400, targetX is 130 and the point is 130 - 400 + 10 = -260. That is a move of
    // -270 from the press point, so the tab's left edge reaches 130.
    const QPoint to(targetX - tab3->x() + start.x(), 10);
    SendMouse(tab3, QEvent::MouseMove, to, Qt::LeftButton);
    SendMouse(tab3, QEvent::MouseButtonRelease, QPoint(start.x(), 10), Qt::NoButton);
    QCOMPARE(f.bar.GetOpenTabs(), (IntList { 0, 3, 1, 2 }));
    QCOMPARE(f.bar.GetCurrentPageId(), 3);
}

// The home tab starts no drag. Neither drag signal fires even after a long move, and the order
// stays {0, 1}.
void TestCustomTabWidget::homeTabCannotMove()
{
    Fixture f;
    f.bar.OpenTab(1, true, false);
    f.bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.bar));
    MainTabButton* home = f.bar.GetTab(0);
    QSignalSpy start(home, &MainTabButton::drag_start);
    QSignalSpy done(home, &MainTabButton::drag_completed);
    SendMouse(home, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    SendMouse(home, QEvent::MouseMove, QPoint(300, 100), Qt::LeftButton);
    SendMouse(home, QEvent::MouseButtonRelease, QPoint(300, 10), Qt::NoButton);
    QCOMPARE(start.count(), 0);
    QCOMPARE(done.count(), 0);
    QCOMPARE(f.bar.GetOpenTabs(), (IntList { 0, 1 }));
}

// The tabs are {0, 1, 2} with tab 1 current. Only the first tab shows a left edge, and each middle
// picks the selected or the unselected picture. Each right edge is drawn for the pair of states it
// joins: home's goes from unselected to selected, and the last tab's from unselected to nothing.
// Two selected states, or two null states, have no edge style.
void TestCustomTabWidget::tabStyles()
{
    Fixture f;
    f.bar.OpenTab(1, true, false);
    f.bar.OpenTab(2, true, false);
    f.bar.SelectTab(1, false, true);
    auto frame
        = [](MainTabButton* tab, const char* name) { return tab->findChild<QFrame*>(QLatin1String(name)); };
    MainTabButton* home = f.bar.GetTab(0);
    MainTabButton* one = f.bar.GetTab(1);
    MainTabButton* two = f.bar.GetTab(2);
    QVERIFY(!frame(home, "left")->isHidden());
    QVERIFY(frame(one, "left")->isHidden());
    QVERIFY(frame(one, "middle")->styleSheet().contains(QStringLiteral("maintab_mid_sel.png")));
    QVERIFY(frame(two, "middle")->styleSheet().contains(QStringLiteral("maintab_mid_unsel.png")));
    QVERIFY(frame(home, "right")->styleSheet().contains(QStringLiteral("maintab_unsel_sel.png")));
    QVERIFY(frame(two, "right")->styleSheet().contains(QStringLiteral("maintab_unsel_null.png")));
    QCOMPARE(
        MainTabButton::GetEdgeStyle(MainTabButton::STATE_SELECTED, MainTabButton::STATE_SELECTED), QString());
    QCOMPARE(MainTabButton::GetEdgeStyle(MainTabButton::STATE_NULL, MainTabButton::STATE_NULL), QString());

    // Every picture an edge, middle or close style names is compiled in.
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            const QString style = MainTabButton::GetEdgeStyle(a, b) + MainTabButton::MiddleStyle(a)
                + MainTabButton::CloseStyle(b);
            const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
            for (auto it = url.globalMatch(style); it.hasNext();) {
                const QString path = it.next().captured(1);
                QVERIFY2(QFile::exists(path), qPrintable(path));
            }
        }
    }
}

// CreateDragData returns a new object that the caller owns, here through the unique_ptr. The type
// property must be an int holding 1003, not just a value convertible to one, and id carries the
// page.
void TestCustomTabWidget::dragData()
{
    std::unique_ptr<QMimeData> data(CCustomTabWidget::CreateDragData(7));
    QCOMPARE(data->property("type").userType(), int(QMetaType::Int));
    QCOMPARE(data->property("type").toInt(), 1003);
    QCOMPARE(data->property("id").toInt(), 7);
    QVERIFY(TabCtrlWidget::IsTabDrag(data.get()));
}

// Only an int type of 1003 with a page id in range is accepted. The same number as text, another
// number, a module button's drag data, an id of 18 and an empty payload are all refused.
void TestCustomTabWidget::stripAcceptsOnlyTabs_data()
{
    QTest::addColumn<QVariant>("type");
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("module tab") << QVariant(1003) << QVariant(4) << true;
    QTest::newRow("type as text") << QVariant(QStringLiteral("1003")) << QVariant(4) << false;
    QTest::newRow("module button") << QVariant(QStringLiteral("NormalCentralFrameBg")) << QVariant(4)
                                   << false;
    QTest::newRow("other number") << QVariant(1004) << QVariant(4) << false;
    QTest::newRow("page out of range") << QVariant(1003) << QVariant(18) << false;
    QTest::newRow("no data") << QVariant() << QVariant() << false;
}

// The strip accepts the drag-enter event and emits drop_enter under the same rule. An accepted
// drag gives one emission on the drop, a refused one gives none.
void TestCustomTabWidget::stripAcceptsOnlyTabs()
{
    QFETCH(QVariant, type);
    QFETCH(QVariant, id);
    QFETCH(bool, accepted);
    Fixture f;
    auto* strip = f.bar.findChild<TabCtrlWidget*>(QStringLiteral("CustomTabBar"));
    QVERIFY(strip);
    QSignalSpy spy(strip, &TabCtrlWidget::drop_enter);
    QMimeData data;
    data.setProperty("type", type);
    data.setProperty("id", id);
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    QDropEvent drop(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &drop);
    QCOMPARE(spy.count(), accepted ? 1 : 0);
}

// A tab dropped on the strip opens its page like a plain open. Page 9 lands right after home,
// before page 2, and becomes current.
void TestCustomTabWidget::dropOnStripOpensPage()
{
    Fixture f;
    f.bar.OpenTab(2, false, false);
    auto* strip = f.bar.findChild<TabCtrlWidget*>(QStringLiteral("CustomTabBar"));
    std::unique_ptr<QMimeData> data(CCustomTabWidget::CreateDragData(9));
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &enter);
    QDropEvent drop(QPoint(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &drop);
    QCOMPARE(f.bar.GetOpenTabs(), (IntList { 0, 9, 2 }));
    QCOMPARE(f.bar.GetCurrentPageId(), 9);
    QVERIFY(f.Page(9)->m_bOpen);
}

// Registers the class with the runner. The moc output included next needs only the class
// declaration above, so the last slot's body can follow it.
ORVANE_TEST(TestCustomTabWidget);
#include "tst_custom_tab_widget.moc"

// A page factory takes the place of the page list, and the bar asks it for a page only when that
// page first opens. The factory builds one FakePage per id on the first request, returns the same
// page afterwards, and leaves ownership with built.
void TestCustomTabWidget::pagesAskedForWhenOpened()
{
    QWidget main;
    QWidget body;
    auto* stack = new QStackedLayout(&body);
    CCustomTabWidget bar;
    bar.SetPageStack(stack);
    bar.SetMainWindow(&main);
    IntList asked;
    // Declared after bar, so these pages are destroyed before the bar.
    std::vector<std::unique_ptr<FakePage>> built(TAB_PAGE_COUNT);
    bar.InitTabs(
        [&](int id) -> PageForm* {
            asked << id;
            if (!built[id]) {
                built[id] = std::make_unique<FakePage>();
                built[id]->m_pageId = static_cast<TAB_PAGE_E>(id);
            }
            return built[id].get();
        },
        true);
    bar.InitMenuGroup();
    // Every page has its tab before any page exists.
    QVERIFY(asked.isEmpty());
    for (int id = 0; id < TAB_PAGE_COUNT; ++id)
        QVERIFY(bar.GetTab(id));

    // No home page was added here, so opening the log page gives TAB_PAGE_LOG as the only open
    // tab, and the factory is asked exactly once.
    bar.OpenTab(TAB_PAGE_LOG, false, false);
    QCOMPARE(asked, IntList { TAB_PAGE_LOG });
    QCOMPARE(bar.GetOpenTabs(), IntList { TAB_PAGE_LOG });
    QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(built[TAB_PAGE_LOG].get()));
    QCOMPARE(built[TAB_PAGE_LOG]->shown, 1);
    // Selecting and closing use the page the stack holds.
    bar.CloseTab(TAB_PAGE_LOG, true);
    QCOMPARE(built[TAB_PAGE_LOG]->reset, 1);
    // The close used the stack's page, so the factory has still been asked only once.
    QCOMPARE(asked, IntList { TAB_PAGE_LOG });
}
