/*
 * Tests CSubTabWidget from the outside, through its children: the tab buttons found by object name
 * and put in tab order, the checked state of each, and the page its inner QStackedLayout shows.
 * ThreeTabs builds the usual start, three tabs whose pages are tracked by QPointer so a test can
 * see when the widget deletes them. Each test drives the widget by mouse, key or setter, then
 * compares the current tab, the checks, the shown page and any sendTabIndex emissions against one
 * another.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedLayout>
#include <QtTest>

#include "kit/sub_tab_widget.h"
#include "test_registry.h"

namespace {

// Sorting by Index() makes entry n the button of tab n, whatever order findChildren returns them
// in.
QList<CSubTabButton*> Buttons(CSubTabWidget& w)
{
    QList<CSubTabButton*> out = w.findChildren<CSubTabButton*>(QStringLiteral("CustomTabBtn"));
    std::sort(out.begin(), out.end(), [](CSubTabButton* a, CSubTabButton* b) { return a->Index() < b->Index(); });
    return out;
}

// One bool per button in tab order; a consistent widget has exactly one true, at the current tab.
QList<bool> Checks(CSubTabWidget& w)
{
    QList<bool> out;
    for (CSubTabButton* button : Buttons(w))
        out << button->isChecked();
    return out;
}

// Null when no QStackedLayout is found, so a later comparison fails instead of crashing.
QWidget* ShownPage(CSubTabWidget& w)
{
    auto* stacked = w.findChild<QStackedLayout*>();
    return stacked ? stacked->currentWidget() : nullptr;
}

struct ThreeTabs {
    CSubTabWidget w;
    // A QPointer turns null once its page is deleted, which clearTabs uses to check ownership.
    QList<QPointer<QWidget>> pages;
    ThreeTabs()
    {
        for (const char* title : { "General", "Network", "Storage" }) {
            // Pages get no parent here; clearTabs expects ClearTabs to delete them, so they belong
            // to the widget once added.
            auto* page = new QWidget;
            pages << page;
            w.AddTab(QString::fromLatin1(title), page);
        }
    }
};

} // namespace

class TestSubTabWidget : public QObject {
    Q_OBJECT
private slots:
    void empty();
    void addingMakesTheNewTabCurrent();
    void switching_data();
    void switching();
    void outOfRangeIsIgnored();
    void setCurrentWidget();
    void keyboardKeepsOneCheck();
    void clearTabs();
};

void TestSubTabWidget::empty()
{
    CSubTabWidget w;
    QCOMPARE(w.GetCurrentTab(), -1);
    QCOMPARE(w.GetTabWidget(0), nullptr);
    // The tab bar exists before any tab is added.
    QVERIFY(w.findChild<QLabel*>(QStringLiteral("SubCustomTabBar")));
}

void TestSubTabWidget::addingMakesTheNewTabCurrent()
{
    ThreeTabs t;
    // Each AddTab makes the new tab current, so after three additions index 2 is current.
    QCOMPARE(t.w.GetCurrentTab(), 2);
    QCOMPARE(Checks(t.w), (QList<bool>{ false, false, true }));
    QCOMPARE(ShownPage(t.w), t.pages[2].data());
    const QList<CSubTabButton*> buttons = Buttons(t.w);
    QCOMPARE(buttons[1]->text(), QStringLiteral("Network"));
    QCOMPARE(buttons[1]->toolTip(), QStringLiteral("Network"));
    QVERIFY(buttons[1]->minimumWidth() >= 79);
    QVERIFY(buttons[1]->minimumHeight() >= 25);
    // Buttons line up on the left, before the stretch.
    auto* bar = t.w.findChild<QLabel*>(QStringLiteral("SubCustomTabBar"));
    auto* layout = qobject_cast<QHBoxLayout*>(bar->layout());
    QCOMPARE(layout->indexOf(buttons[0]), 0);
    QCOMPARE(layout->indexOf(buttons[2]), 2);
    // Item 3, after the three buttons, must be the stretch that keeps them at the left.
    QVERIFY(layout->itemAt(3)->spacerItem());
}

// "click:n" presses button n, "set:n" calls SetCurrentTab(n).
void TestSubTabWidget::switching_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("signalled");

    QTest::newRow("click first") << "click:0" << 0 << QList<int>{ 0 };
    QTest::newRow("click middle") << "click:1" << 1 << QList<int>{ 1 };
    // Pressing the tab that is already current still emits its index.
    QTest::newRow("click current") << "click:2" << 2 << QList<int>{ 2 };
    // SetCurrentTab switches without emitting sendTabIndex; only presses on a button emit.
    QTest::newRow("set first") << "set:0" << 0 << QList<int>{};
    QTest::newRow("right button also switches") << "rclick:1" << 1 << QList<int>{ 1 };
}

void TestSubTabWidget::switching()
{
    QFETCH(QString, action);
    QFETCH(int, current);
    QFETCH(QList<int>, signalled);

    ThreeTabs t;
    QSignalSpy spy(&t.w, &CSubTabWidget::sendTabIndex);
    // For "click:1" the text after the colon is "1", so n is 1.
    const int n = action.section(QLatin1Char(':'), 1).toInt();
    // "rclick" does not start with "click", so this branch sends only left clicks.
    if (action.startsWith(QLatin1String("click")))
        QTest::mouseClick(Buttons(t.w)[n], Qt::LeftButton);
    else if (action.startsWith(QLatin1String("rclick")))
        QTest::mouseClick(Buttons(t.w)[n], Qt::RightButton);
    else
        t.w.SetCurrentTab(n);

    QList<int> got;
    for (const QList<QVariant>& args : spy)
        got << args.at(0).toInt();
    QCOMPARE(got, signalled);
    QCOMPARE(t.w.GetCurrentTab(), current);
    // For current 1 this builds {false, true, false}.
    QList<bool> checks{ false, false, false };
    checks[current] = true;
    QCOMPARE(Checks(t.w), checks);
    QCOMPARE(ShownPage(t.w), t.pages[current].data());
}

void TestSubTabWidget::outOfRangeIsIgnored()
{
    ThreeTabs t;
    t.w.SetCurrentTab(0);
    // The test also fails if this exact debug message is not printed.
    QTest::ignoreMessage(QtDebugMsg, "CSubTabWidget::SetCurrentTab error!!! 3");
    t.w.SetCurrentTab(3);
    QTest::ignoreMessage(QtDebugMsg, "CSubTabWidget::SetCurrentTab error!!! -1");
    t.w.SetCurrentTab(-1);
    // Neither bad index moves the current tab away from 0.
    QCOMPARE(t.w.GetCurrentTab(), 0);
    QCOMPARE(Checks(t.w), (QList<bool>{ true, false, false }));
    QCOMPARE(ShownPage(t.w), t.pages[0].data());
    QCOMPARE(t.w.GetTabWidget(3), nullptr);
    QCOMPARE(t.w.GetTabWidget(-1), nullptr);
    QCOMPARE(t.w.GetTabWidget(1), t.pages[1].data());
}

void TestSubTabWidget::setCurrentWidget()
{
    ThreeTabs t;
    t.w.SetCurrentWidget(t.pages[1]);
    QCOMPARE(t.w.GetCurrentTab(), 1);
    QWidget stranger;
    // A widget that is not one of the pages, and null, are both ignored.
    t.w.SetCurrentWidget(&stranger);
    t.w.SetCurrentWidget(nullptr);
    QCOMPARE(t.w.GetCurrentTab(), 1);
    QCOMPARE(ShownPage(t.w), t.pages[1].data());
}

void TestSubTabWidget::keyboardKeepsOneCheck()
{
    // Space on a focused tab must not leave it unchecked or two checked.
    ThreeTabs t;
    t.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.w));
    QSignalSpy spy(&t.w, &CSubTabWidget::sendTabIndex);
    CSubTabButton* current = Buttons(t.w)[2];
    // Space on the checked button would toggle a plain checkable button off; here it must stay
    // checked.
    QTest::keyClick(current, Qt::Key_Space);
    QCOMPARE(Checks(t.w), (QList<bool>{ false, false, true }));
    CSubTabButton* first = Buttons(t.w)[0];
    QTest::keyClick(first, Qt::Key_Space);
    QCOMPARE(Checks(t.w), (QList<bool>{ true, false, false }));
    QCOMPARE(ShownPage(t.w), t.pages[0].data());
    // Both presses emit, the one on the current tab too, as in the "click current" row.
    QCOMPARE(spy.count(), 2);
}

void TestSubTabWidget::clearTabs()
{
    ThreeTabs t;
    t.w.ClearTabs();
    QCOMPARE(t.w.GetTabWidget(0), nullptr);
    QVERIFY(Buttons(t.w).isEmpty());
    for (const QPointer<QWidget>& page : t.pages)
        QVERIFY(page.isNull());
    auto* bar = t.w.findChild<QLabel*>(QStringLiteral("SubCustomTabBar"));
    auto* layout = qobject_cast<QHBoxLayout*>(bar->layout());
    // After clearing, the stretch is the first item, so buttons added later go before it.
    QVERIFY(layout->itemAt(0)->spacerItem());
    for (int i = 0; i < layout->count(); ++i)
        QVERIFY(!layout->itemAt(i)->widget());
    QCOMPARE(t.w.GetCurrentTab(), -1);

    // Usable again afterwards.
    auto* page = new QWidget;
    t.w.AddTab(QStringLiteral("Again"), page);
    // Tab indices restart at 0 after ClearTabs.
    QCOMPARE(t.w.GetCurrentTab(), 0);
    QCOMPARE(ShownPage(t.w), page);
}

ORVANE_TEST(TestSubTabWidget);
#include "tst_sub_tab_widget.moc"
