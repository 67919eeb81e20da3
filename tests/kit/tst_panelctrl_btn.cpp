/*
 * Drives the tab buttons of two stacked panel areas with mouse clicks and checks that the areas
 * open and close as a pair. Each Page has areas A and B, and every tab is linked to one panel and
 * to its area's stack. A group's point button collapses or expands its whole area. A
 * PanelCtrlBtnGroupPanel joins the two groups so that opening one area closes the other, which the
 * groups report through OpenCloseMutexPanel and ShowHideMutexPanelPoint. Warnings are checked by
 * reading today's client log from the default data path.
 */
#include <QStackedWidget>
#include <QtTest>
#include <memory>

#include "kit/panelctrl_btn.h"
#include "service_manager.h"
#include "test_registry.h"

namespace {

// These are the style sheets the point carries: pull_down while its area is open, pull_up while it
// is closed.
const char kOpenLook[] = "background: url(:/pic/button/pull_down.png)center no-repeat;";
const char kClosedLook[] = "background: url(:/pic/button/pull_up.png)center no-repeat;";

QByteArray TodaysLog()
{
    // The log file name holds the current date as yyyyMMdd. A missing or unreadable file gives an
    // empty array, so every warning lookup then fails.
    QFile file(QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("log/client_")
               + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A level-4 line from the panel buttons' source ending in text.
bool LogHasWarning(const QByteArray& text)
{
    // Needs level 4, two numbers and the source "UI/panelctrl_btn:" with a line number. The line
    // must also end with text, so " 4 12 34 UI/panelctrl_btn:56 pClickBtn is null" matches text
    // "pClickBtn is null".
    const QRegularExpression source(QStringLiteral(" 4 \\d+ \\d+ UI/panelctrl_btn:\\d+ "));
    for (const QByteArray& line : TodaysLog().split('\n')) {
        if (line.endsWith(text) && source.match(QString::fromUtf8(line)).hasMatch())
            return true;
    }
    return false;
}

// One stacked area with its tab buttons and point.
struct Area {
    // These are plain pointers into Page's widget tree: the stack and group are children of the
    // page widget, the panels belong to the stack and the tabs to the group.
    QStackedWidget* stack = nullptr;
    QList<QWidget*> panels;
    PanelCtrlBtnGroup* group = nullptr;
    QList<PanelCtrlBtn*> tabs;
    PanelCtrlBtn* point = nullptr;

    QList<bool> Checks() const
    {
        QList<bool> out;
        for (PanelCtrlBtn* tab : tabs)
            out << tab->isChecked();
        return out;
    }
    // Reads the stack's own hidden flag rather than its visibility, so it works even though the
    // page widget is never shown.
    bool Open() const { return !stack->isHidden(); }
    // Returns the index in panels of the stack's current widget, or -1 if it is none of them.
    int Shown() const { return panels.indexOf(stack->currentWidget()); }
};

// A page wired the way the live view wires its two groups: A (three tabs,
// open on its first panel) and B (two tabs, closed).
struct Page {
    QWidget page;
    Area a, b;
    PanelCtrlBtnGroupPanel* mutex = nullptr;

    Page()
    {
        Build(a, { "btnChannel", "btnCollect", "btnHistory" });
        Build(b, { "btnView", "btnPatrol1" });
        // B starts closed by hiding its stack. A's first tab is checked after both groups have
        // joined the mutex.
        b.stack->hide();
        mutex = new PanelCtrlBtnGroupPanel(&page);
        mutex->AddGroup(a.group);
        mutex->AddGroup(b.group);
        a.tabs[0]->setChecked(true);
    }

    void Build(Area& area, const QStringList& names)
    {
        area.stack = new QStackedWidget(&page);
        area.group = new PanelCtrlBtnGroup(&page);
        area.group->setObjectName(QStringLiteral("PanelCtrl"));
        for (const QString& name : names) {
            auto* panel = new QWidget;
            area.stack->addWidget(panel);
            area.panels << panel;
            auto* tab = new PanelCtrlBtn(area.group);
            tab->setObjectName(name);
            tab->setCheckable(true);
            // Each tab shows its own panel inside its area's stack.
            tab->m_pPanel = panel;
            tab->m_pParentPanel = area.stack;
            area.tabs << tab;
            area.group->AddButton(tab);
        }
        // The point is parented to the group but not added with AddButton, so Buttons() counts
        // only the tabs (3 for A). It starts on the first panel, and InitPoint runs only after
        // m_pPoint is set.
        area.point = new PanelCtrlBtn(area.group);
        area.point->m_pPanel = area.panels.first();
        area.point->m_pParentPanel = area.stack;
        area.group->m_pPoint = area.point;
        area.group->InitPoint();
    }
};

} // namespace

class TestPanelCtrlBtn : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a fresh Page, destroyed in cleanup, so no state is shared between tests.
    void init() { m_page.reset(new Page); }
    void cleanup() { m_page.reset(); }

    void initialState();
    void clickSecondTab();
    void clickShownTabEmitsNothing();
    void clickTabOfClosedGroupClosesTheOther();
    void pointClosesAndOpens();
    void pointCollapsesOnAnyTab();
    void addSameButtonTwice();
    void removeCheckedTab();
    void removeLastTabs();
    void readdRemovedButton();
    void buttonWithoutPanels();
    void clickFromElsewhereIgnored();

private:
    std::unique_ptr<Page> m_page;
};

void TestPanelCtrlBtn::initialState()
{
    Page& p = *m_page;
    QVERIFY(p.mutex->isHidden());
    QCOMPARE(p.a.group->CurrentButton(), p.a.tabs[0]);
    QCOMPARE(p.a.group->Buttons().size(), 3);
    QVERIFY(p.a.tabs[0]->IsPanelShown());
    QVERIFY(!p.b.tabs[0]->IsPanelShown());
}

void TestPanelCtrlBtn::clickSecondTab()
{
    Page& p = *m_page;
    // OpenCloseMutexPanel carries a bool and the emitting group. The bool is false when a click on
    // A's tab keeps A open and true when A's point closes A.
    QSignalSpy openClose(p.a.group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);

    QTest::mouseClick(p.a.tabs[1], Qt::LeftButton);
    QCOMPARE(p.a.Shown(), 1);
    QVERIFY(p.a.Open());
    QCOMPARE(p.a.Checks(), (QList<bool>{ false, true, false }));
    QCOMPARE(p.a.group->CurrentButton(), p.a.tabs[1]);
    QCOMPARE(p.a.point->styleSheet(), QLatin1String(kOpenLook));
    QCOMPARE(openClose.count(), 1);
    QCOMPARE(openClose.at(0).at(0).toBool(), false);
    QCOMPARE(openClose.at(0).at(1).value<PanelCtrlBtnGroup*>(), p.a.group);

    // The other group was told to close.
    QVERIFY(!p.b.Open());
    QCOMPARE(p.b.Checks(), (QList<bool>{ false, false }));
    QCOMPARE(p.b.point->styleSheet(), QLatin1String(kClosedLook));
}

void TestPanelCtrlBtn::clickShownTabEmitsNothing()
{
    Page& p = *m_page;
    QSignalSpy openClose(p.a.group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);
    QTest::mouseClick(p.a.tabs[0], Qt::LeftButton);
    QCOMPARE(openClose.count(), 0);
    QVERIFY(p.a.Open());
    // The click toggled the checkable tab off; the group checks it again.
    QCOMPARE(p.a.Checks(), (QList<bool>{ true, false, false }));
}

void TestPanelCtrlBtn::clickTabOfClosedGroupClosesTheOther()
{
    Page& p = *m_page;
    // Opening a tab of the closed group B shows that panel and closes A with all its tabs
    // unchecked.
    QTest::mouseClick(p.b.tabs[1], Qt::LeftButton);
    QVERIFY(p.b.Open());
    QCOMPARE(p.b.Shown(), 1);
    QCOMPARE(p.b.Checks(), (QList<bool>{ false, true }));
    QVERIFY(!p.a.Open());
    QCOMPARE(p.a.Checks(), (QList<bool>{ false, false, false }));
}

void TestPanelCtrlBtn::pointClosesAndOpens()
{
    Page& p = *m_page;
    QSignalSpy openClose(p.a.group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);
    QTest::mouseClick(p.a.tabs[2], Qt::LeftButton);

    // A open: its point closes it and opens B on its first panel.
    QTest::mouseClick(p.a.point, Qt::LeftButton);
    QVERIFY(!p.a.Open());
    QCOMPARE(p.a.point->styleSheet(), QLatin1String(kClosedLook));
    QCOMPARE(p.a.Checks(), (QList<bool>{ false, false, false }));
    QVERIFY(p.b.Open());
    QCOMPARE(p.b.Shown(), 0);
    QCOMPARE(p.b.Checks(), (QList<bool>{ true, false }));
    QCOMPARE(p.b.point->styleSheet(), QLatin1String(kOpenLook));
    // The signal's bool is true when A's point has closed A.
    QCOMPARE(openClose.last().at(0).toBool(), true);

    // Again: A opens on its first panel, B closes.
    QTest::mouseClick(p.a.point, Qt::LeftButton);
    QVERIFY(p.a.Open());
    QCOMPARE(p.a.Shown(), 0);
    QCOMPARE(p.a.Checks(), (QList<bool>{ true, false, false }));
    QCOMPARE(p.a.point->styleSheet(), QLatin1String(kOpenLook));
    QVERIFY(!p.b.Open());
    QCOMPARE(p.b.Checks(), (QList<bool>{ false, false }));
    QCOMPARE(openClose.last().at(0).toBool(), false);
}

void TestPanelCtrlBtn::pointCollapsesOnAnyTab()
{
    Page& p = *m_page;
    // Closing B also opens A. Expanding B again shows its first tab rather than the second one
    // last shown.
    QTest::mouseClick(p.b.tabs[1], Qt::LeftButton);
    QCOMPARE(p.b.Shown(), 1);
    QTest::mouseClick(p.b.point, Qt::LeftButton);
    QVERIFY(!p.b.Open());
    QVERIFY(p.a.Open());
    // Expanding again shows the first tab.
    QTest::mouseClick(p.b.point, Qt::LeftButton);
    QVERIFY(p.b.Open());
    QCOMPARE(p.b.Shown(), 0);
    QCOMPARE(p.b.Checks(), (QList<bool>{ true, false }));
}

void TestPanelCtrlBtn::addSameButtonTwice()
{
    Page& p = *m_page;
    // A tab already in the group is not added twice: the count stays 3 and a click still emits one
    // signal.
    p.a.group->AddButton(p.a.tabs[1]);
    QCOMPARE(p.a.group->Buttons().size(), 3);
    QSignalSpy openClose(p.a.group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);
    QTest::mouseClick(p.a.tabs[1], Qt::LeftButton);
    QCOMPARE(openClose.count(), 1);
}

void TestPanelCtrlBtn::removeCheckedTab()
{
    Page& p = *m_page;
    // Clicking the shown tab leaves it checked, so the removal below takes out the checked tab.
    QTest::mouseClick(p.a.tabs[0], Qt::LeftButton);
    // Removing the checked tab hides and unchecks it, checks and shows the next tab, and moves the
    // point to that tab's panel.
    p.a.group->RemoveButton(p.a.tabs[0]);
    QVERIFY(p.a.tabs[0]->isHidden());
    QVERIFY(!p.a.tabs[0]->isChecked());
    QCOMPARE(p.a.group->Buttons(), (QList<PanelCtrlBtn*>{ p.a.tabs[1], p.a.tabs[2] }));
    QVERIFY(p.a.tabs[1]->isChecked());
    QCOMPARE(p.a.Shown(), 1);
    QCOMPARE(p.a.point->m_pPanel, p.a.panels[1]);
    QCOMPARE(p.a.group->CurrentButton(), p.a.tabs[1]);

    // The point now works on the new first tab's panel.
    QTest::mouseClick(p.a.point, Qt::LeftButton);
    QVERIFY(!p.a.Open());
    QTest::mouseClick(p.a.point, Qt::LeftButton);
    QVERIFY(p.a.Open());
    QCOMPARE(p.a.Shown(), 1);
}

void TestPanelCtrlBtn::removeLastTabs()
{
    Page& p = *m_page;
    // The second argument of ShowHideMutexPanelPoint says whether group B is shown.
    QSignalSpy shownB(p.b.group, &PanelCtrlBtnGroup::ShowHideMutexPanelPoint);
    // B was showing its second tab before it closed.
    QTest::mouseClick(p.b.tabs[1], Qt::LeftButton);
    QTest::mouseClick(p.b.point, Qt::LeftButton);
    QVERIFY(!p.b.Open());

    // Once B has no tabs left, group B hides and emits the signal once with false, and A's point
    // is hidden as well.
    p.b.group->RemoveButton(p.b.tabs[0]);
    p.b.group->RemoveButton(p.b.tabs[1]);
    QVERIFY(p.b.group->isHidden());
    QVERIFY(!p.b.Open());
    QCOMPARE(shownB.count(), 1);
    QCOMPARE(shownB.at(0).at(1).toBool(), false);
    // A is left alone: open on its first tab, only that one checked, no point.
    QVERIFY(p.a.point->isHidden());
    QVERIFY(p.a.Open());
    QCOMPARE(p.a.Shown(), 0);
    QCOMPARE(p.a.Checks(), (QList<bool>{ true, false, false }));

    // Adding a tab back shows B and A's point again.
    p.b.group->AddButton(p.b.tabs[0]);
    QVERIFY(!p.b.group->isHidden());
    QCOMPARE(shownB.count(), 2);
    QCOMPARE(shownB.at(1).at(1).toBool(), true);
    QVERIFY(!p.a.point->isHidden());
    // The re-added tab's panel becomes the point's target.
    QCOMPARE(p.b.point->m_pPanel, p.b.panels[0]);
}

void TestPanelCtrlBtn::readdRemovedButton()
{
    Page& p = *m_page;
    // A tab removed and added again works as before: it is visible, a click emits one signal, and
    // it shows panel 2.
    p.a.group->RemoveButton(p.a.tabs[2]);
    p.a.group->AddButton(p.a.tabs[2]);
    QVERIFY(!p.a.tabs[2]->isHidden());
    QSignalSpy openClose(p.a.group, &PanelCtrlBtnGroup::OpenCloseMutexPanel);
    QTest::mouseClick(p.a.tabs[2], Qt::LeftButton);
    QCOMPARE(openClose.count(), 1);
    QCOMPARE(p.a.Shown(), 2);
}

void TestPanelCtrlBtn::buttonWithoutPanels()
{
    Page& p = *m_page;
    // This tab has no panel and no stack. Its calls leave A unchanged and log warnings, while a
    // click still checks it.
    auto* orphan = new PanelCtrlBtn(p.a.group);
    orphan->setCheckable(true);
    p.a.group->AddButton(orphan);
    QVERIFY(!orphan->IsPanelShown());
    orphan->ShowPanel();
    orphan->SetParentPanelVisible(false);
    QVERIFY(p.a.Open());
    QCOMPARE(p.a.Shown(), 0);
    // Clicking it must not crash; it takes the check.
    QTest::mouseClick(orphan, Qt::LeftButton);
    QVERIFY(orphan->isChecked());
    QCOMPARE(p.a.Shown(), 0);
    // Null pointers print as 0x0 in the warning.
    QVERIFY(LogHasWarning("Invalid param (panel: 0x0, parent panel: 0x0)"));

    QWidget panel;
    orphan->m_pPanel = &panel;
    orphan->ShowPanel();
    // The panel's address is written in lowercase hex after 0x, the same way QByteArray::number
    // with base 16 writes it.
    const QByteArray expected = "Invalid param (panel: 0x" + QByteArray::number(quintptr(&panel), 16)
        + ", parent panel: 0x0)";
    QVERIFY(LogHasWarning(expected));
}

void TestPanelCtrlBtn::clickFromElsewhereIgnored()
{
    Page& p = *m_page;
    // invokeMethod calls the slot directly rather than through a button's click. The group then
    // finds no clicked button, logs "pClickBtn is null" and changes nothing.
    QVERIFY(QMetaObject::invokeMethod(p.a.group, "OnClickCtrlButton"));
    QVERIFY(LogHasWarning("pClickBtn is null"));
    QCOMPARE(p.a.Checks(), (QList<bool>{ true, false, false }));
    QCOMPARE(p.a.Shown(), 0);
}

ORVANE_TEST(TestPanelCtrlBtn);
#include "tst_panelctrl_btn.moc"
