// TreeViewEx: settings, node buttons, press/hover/double-click signals and
// the drag payloads.
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include "test_checks.h"
#include "test_registry.h"
#include "tree_fixture.h"

namespace {

using IdList = QList<qint64>;

const QList<QPair<int, QString>> kTwoButtons{{0, QStringLiteral(":/pic/tree/add_normal.png")},
                                             {2, QStringLiteral(":/pic/tree/play_normal.png")}};

// Collects the arguments of the most recent click_left_button emission. buttonId starts at -2,
// which no check expects, so a press that never arrived cannot pass for the -1 "no button" result;
// count shows how many presses reached the slot.
struct Press {
    long buttonId = -2;
    QModelIndex index;
    int count = 0;
};

// Delivers the move synchronously through sendEvent and carries the held buttons. A move with
// LeftButton held can therefore start a drag, and a move with NoButton exercises hover; the checks
// right after the call already see the result.
void SendMove(QWidget* viewport, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

} // namespace

class TstTreeView : public QObject {
    Q_OBJECT

private slots:
    void settings();
    void expandFlagFollowsView();
    void pressOnNodeWithoutId();
    void clickExpandRightPress();
    void leftPressReportsButton();
    void clickOnCheckBoxToggles();
    void buttonsAtRight_data();
    void buttonsAtRight();
    void buttonsAfterText_data();
    void buttonsAfterText();
    void hoverOverButton();
    void doubleClickDoesNotExpand();
    void nodeDragPayload_data();
    void nodeDragPayload();
    void channelDragListsShownChannelsOnly();
    void checkedDragPayload();
    void checkedDragClearsChecks();
    void dragDisabledStartsNothing();

private:
    // A QVERIFY failure inside Show returns only from Show, so callers wrap each call in
    // ORVANE_CHECKED.
    static void Show(TreeFixture& f);
};

// Waits for the window to be exposed and expands every node. It then forces a synchronous repaint
// so that paint-time geometry such as buttonsLeft is filled in before any hit test relies on it.
void TstTreeView::Show(TreeFixture& f)
{
    f.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    f.view->expandAll();
    f.view->viewport()->repaint();
}

// Checks the defaults of a bare view, then the setters. The first flag of SetDragEnabled alone
// decides the drag-drop mode: (false, true, true) still gives NoDragDrop.
void TstTreeView::settings()
{
    TreeViewEx view;
    QVERIFY(view.isHeaderHidden());
    QVERIFY(view.hasMouseTracking());
    QVERIFY(!view.hasAutoScroll());
    QVERIFY(!view.GetCurrentItem());
    // IsExpandAll returns an int, so it is compared with 0 and 1 rather than tested as a bool.
    QCOMPARE(view.IsExpandAll(), 0);

    view.SetClickExpand(false);
    QVERIFY(!view.itemsExpandable());
    view.SetExpandAll(1);
    QCOMPARE(view.IsExpandAll(), 1);
    view.SetDragEnabled(true, false, false);
    QCOMPARE(view.dragDropMode(), QAbstractItemView::DragDrop);
    view.SetDragEnabled(false, true, true);
    QCOMPARE(view.dragDropMode(), QAbstractItemView::NoDragDrop);
}

// The item's expanded field follows the view's expand and collapse calls, and GetCurrentItem maps
// the current index back to its TreeItem.
void TstTreeView::expandFlagFollowsView()
{
    TreeFixture f(false);
    f.Build(StandardTree());
    QVERIFY(f.Item(1)->expanded); // the top level opens after a refresh
    f.view->expand(f.Index(10));
    QVERIFY(f.Item(10)->expanded);
    f.view->collapse(f.Index(10));
    QVERIFY(!f.Item(10)->expanded);
    f.view->setCurrentIndex(f.Index(102));
    QCOMPARE(f.view->GetCurrentItem(), f.Item(102));
}

// A node whose bean id is an invalid QVariant sends neither click signal. A left click does not
// expand it either, even with click-expand on.
void TstTreeView::pressOnNodeWithoutId()
{
    TreeFixture f(false);
    f.view->SetClickExpand(true);
    TreeItem folder;
    folder.bean.id = QVariant();
    folder.bean.name = QStringLiteral("No id");
    f.model->BeginRefresh(false);
    TreeItem* parent = f.model->AddItem(folder, nullptr);
    TreeItem child;
    // The child gives the folder something to expand, so the final isExpanded check means
    // something.
    f.model->AddItem(child, parent);
    f.model->EndRefresh(false, false);
    f.view->collapseAll();
    ORVANE_CHECKED(Show(f));
    // Show expands everything, so the folder is collapsed again before clicking.
    f.view->collapse(f.model->index(0, 0));

    // The trailing underscore avoids the name signals, which Qt defines as a keyword macro.
    int signals_ = 0;
    connect(f.view.get(), &TreeViewEx::click_left_button, [&](long, QModelIndex&) { ++signals_; });
    connect(f.view.get(), &TreeViewEx::click_right_button, [&](QVariant, TREE_NODE_TYPE_E, QPoint) { ++signals_; });
    const QPoint pos = f.view->visualRect(f.model->index(0, 0)).center();
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseClick(f.view->viewport(), Qt::RightButton, Qt::NoModifier, pos);
    QCOMPARE(signals_, 0);
    QVERIFY(!f.view->isExpanded(f.model->index(0, 0)));
}

// With click-expand on, a press (not a full click) toggles the row. The right press expands device
// 10 and reports its id, node type and the global press position. A following left press on the
// same row collapses it again.
void TstTreeView::clickExpandRightPress()
{
    TreeFixture f(false);
    f.view->SetClickExpand(true);
    f.Build(StandardTree());
    ORVANE_CHECKED(Show(f));
    // Show left node 10 expanded; collapsing it makes the expansion caused by the right press
    // observable.
    f.view->collapse(f.Index(10));

    QVariant id;
    int type = 0;
    QPoint global;
    connect(f.view.get(), &TreeViewEx::click_right_button, [&](QVariant v, TREE_NODE_TYPE_E t, QPoint p) {
        id = v;
        type = t;
        global = p;
    });
    const QPoint pos = f.view->visualRect(f.Index(10)).center();
    QTest::mousePress(f.view->viewport(), Qt::RightButton, Qt::NoModifier, pos);
    QVERIFY(f.view->isExpanded(f.Index(10)));
    QVERIFY(f.Item(10)->expanded);
    // The id arrives as a QVariant and is read as a number here.
    QCOMPARE(id.toLongLong(), 10);
    QCOMPARE(type, int(TREE_NODE_DEVICE));
    QCOMPARE(global, f.view->viewport()->mapToGlobal(pos));

    QTest::mousePress(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QVERIFY(!f.view->isExpanded(f.Index(10)));
}

void TstTreeView::leftPressReportsButton()
{
    TreeFixture f(false);
    QList<NodeDef> nodes = StandardTree();
    f.Build(nodes);
    f.Item(101)->SetButtons(kTwoButtons);
    ORVANE_CHECKED(Show(f));

    // The buttons are drawn on the selected row; the press hit-tests what was drawn.
    f.view->setCurrentIndex(f.Index(101));
    f.view->viewport()->repaint();
    // buttonsLeft is written while the row is painted, which is why the selection and repaint come
    // first.
    const int left = f.Item(101)->buttonsLeft;
    QVERIFY(left < f.view->viewport()->width());

    Press press;
    connect(f.view.get(), &TreeViewEx::click_left_button, [&](long buttonId, QModelIndex& index) {
        press.buttonId = buttonId;
        press.index = index;
        ++press.count;
    });
    const int y = f.view->visualRect(f.Index(101)).center().y();
    // left + 30 falls in the second cell, offsets 24 to 48 per buttonsAfterText, so the reported
    // id is 2.
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(left + 30, y));
    QCOMPARE(press.count, 1);
    QCOMPARE(press.buttonId, 2L);
    QCOMPARE(press.index, f.Index(101));

    // A press left of the strip still emits the signal, with -1 for no button.
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(left - 5, y));
    QCOMPARE(press.count, 2);
    QCOMPARE(press.buttonId, -1L);
}

void TstTreeView::clickOnCheckBoxToggles()
{
    // The delegate draws the box where the style puts the check indicator,
    // so the toolkit's own toggling hits it.
    TreeFixture f(true);
    f.Build(StandardTree());
    ORVANE_CHECKED(Show(f));
    QSignalSpy checks(f.model, &TreeModel::check_changed);
    const QRect row = f.view->visualRect(f.Index(10));
    // Aims at the middle of a box taken to start 3 px from the row's left and to be centred
    // vertically over 13 px. For a row spanning y 0 to 19, (19 - 0 - 13) / 2 = 3, so y = 3 + 6 = 9
    // and x = left + 9.
    const QPoint box(row.left() + 3 + 6, row.top() + (row.bottom() - row.top() - 13) / 2 + 6);
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, box);
    // Checking device 10 also checks its children, as 103 shows, yet check_changed fires only once
    // for the whole cascade.
    QCOMPARE(checks.count(), 1);
    QVERIFY(f.Checked(10));
    QVERIFY(f.Checked(103));
    QTest::mouseClick(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, box);
    QVERIFY(!f.Checked(10));
    QVERIFY(!f.Checked(101));
}

// With buttons at the right, distance is measured from paintRect.right(). The first button, id 0,
// is the rightmost: 10 px in hits it, 30 px hits id 2, and 50 px is past both.
void TstTreeView::buttonsAtRight_data()
{
    QTest::addColumn<int>("fromRight");
    QTest::addColumn<long>("buttonId");
    QTest::newRow("10 px: first") << 10 << 0L;
    QTest::newRow("30 px: second") << 30 << 2L;
    QTest::newRow("50 px: none") << 50 << -1L;
}

void TstTreeView::buttonsAtRight()
{
    QFETCH(int, fromRight);
    QFETCH(long, buttonId);
    TreeViewEx view;
    view.SetButtonsAtRight(true);
    TreeItem item;
    item.SetButtons(kTwoButtons);
    // right() of this rect is 0 + 222 - 1 = 221, so the three rows probe x = 211, 191 and 171.
    item.paintRect = QRect(0, 40, 222, 48);
    QCOMPARE(view.ButtonIdAt(&item, item.paintRect.right() - fromRight), buttonId);
}

// Offsets are measured from buttonsLeft. The strip excludes its start pixel, gives id 0 to offsets
// 1 to 23 and id 2 from 24, and ends before 49.
void TstTreeView::buttonsAfterText_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<long>("buttonId");
    QTest::newRow("left of the strip") << -3 << -1L;
    QTest::newRow("exactly at its start") << 0 << -1L;
    QTest::newRow("one pixel in") << 1 << 0L;
    QTest::newRow("end of first cell") << 23 << 0L;
    QTest::newRow("second cell") << 24 << 2L;
    QTest::newRow("past the strip") << 49 << -1L;
}

void TstTreeView::buttonsAfterText()
{
    QFETCH(int, offset);
    QFETCH(long, buttonId);
    TreeViewEx view;
    TreeItem item;
    item.SetButtons(kTwoButtons);
    // Before buttonsLeft is set, nothing is hit even at x 100.
    QCOMPARE(view.ButtonIdAt(&item, 100), -1L); // never painted: no button anywhere
    item.buttonsLeft = 100;
    QCOMPARE(view.ButtonIdAt(&item, 100 + offset), buttonId);
}

// Hover reports the button id, 2, through mouse_over_button, while hoverButton stores the button's
// position in the list, 1. Leaving the strip resets hoverButton to -1 and restores the arrow
// without a second signal.
void TstTreeView::hoverOverButton()
{
    TreeFixture f(false);
    f.Build(StandardTree());
    f.Item(102)->SetButtons(kTwoButtons);
    ORVANE_CHECKED(Show(f));
    f.view->setCurrentIndex(f.Index(102));
    f.view->viewport()->repaint();
    const int left = f.Item(102)->buttonsLeft;
    const int y = f.view->visualRect(f.Index(102)).center().y();

    QList<int> hovered;
    connect(f.view.get(), &TreeViewEx::mouse_over_button, [&](int id) { hovered << id; });
    // left + 26 lies in the second cell.
    SendMove(f.view->viewport(), QPoint(left + 26, y), Qt::NoButton);
    QCOMPARE(hovered, QList<int>{2});
    QCOMPARE(f.Item(102)->hoverButton, 1);
    QCOMPARE(f.view->viewport()->cursor().shape(), Qt::PointingHandCursor);

    SendMove(f.view->viewport(), QPoint(left - 10, y), Qt::NoButton);
    QCOMPARE(hovered.size(), 1);
    QCOMPARE(f.Item(102)->hoverButton, -1);
    QCOMPARE(f.view->viewport()->cursor().shape(), Qt::ArrowCursor);
}

// QTreeView expands on double click by default. The view reports the double-clicked index but
// leaves the row collapsed.
void TstTreeView::doubleClickDoesNotExpand()
{
    TreeFixture f(false);
    f.Build(StandardTree());
    ORVANE_CHECKED(Show(f));
    f.view->collapse(f.Index(10));
    QModelIndex got;
    connect(f.view.get(), &TreeViewEx::mouse_double_click, [&](QModelIndex& index) { got = index; });
    QTest::mouseDClick(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, f.view->visualRect(f.Index(10)).center());
    QCOMPARE(got, f.Index(10));
    QVERIFY(!f.view->isExpanded(f.Index(10)));
}

// Each row sets the current node and the two permission flags, then gives the expected outcome:
// whether a payload is made, its nCount, and the channel ids in chnList. Offline channel 301 and
// parent 10 are refused unless their flag allows them; a single online channel carries no list.
void TstTreeView::nodeDragPayload_data()
{
    QTest::addColumn<qint64>("current");
    QTest::addColumn<bool>("allowOffline");
    QTest::addColumn<bool>("allowParents");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<int>("count");
    QTest::addColumn<IdList>("channels");

    QTest::newRow("online channel") << qint64(101) << false << false << true << 0 << IdList{};
    QTest::newRow("offline channel refused") << qint64(301) << false << false << false << 0 << IdList{};
    QTest::newRow("offline channel allowed") << qint64(301) << true << false << true << 0 << IdList{};
    QTest::newRow("parent refused") << qint64(10) << false << false << false << 0 << IdList{};
    QTest::newRow("parent allowed") << qint64(10) << false << true << true << 3 << IdList{101, 102};
    // nCount is checked on its own; the rows do not tie it to the length of the channel list.
    QTest::newRow("organisation") << qint64(2) << false << true << true << 2 << IdList{101, 102, 111};
}

void TstTreeView::nodeDragPayload()
{
    QFETCH(qint64, current);
    QFETCH(bool, allowOffline);
    QFETCH(bool, allowParents);
    QFETCH(bool, starts);
    QFETCH(int, count);
    QFETCH(IdList, channels);

    TreeFixture f(false);
    f.Build(StandardTree());
    f.view->SetDragEnabled(true, allowOffline, allowParents);
    f.view->setCurrentIndex(f.Index(current));

    // CreateDragData returns null when the drag is refused; the scoped pointer deletes any payload
    // it returns.
    QScopedPointer<QMimeData> mime(f.view->CreateDragData());
    QCOMPARE(!mime.isNull(), starts);
    if (!starts)
        return;
    // The payload has no MIME formats and travels only in dynamic properties; type 1002 marks a
    // drag of the current node.
    QCOMPARE(mime->formats(), QStringList());
    QCOMPARE(mime->property("type"), QVariant(1002));
    QCOMPARE(mime->property("id").userType(), int(QMetaType::LongLong));
    QCOMPARE(mime->property("id").toLongLong(), current);
    QCOMPARE(mime->property("nCount"), QVariant(count));
    QCOMPARE(mime->property("lNodeType"), QVariant(f.Item(current)->bean.nodeType));
    const QVariantList list = mime->property("chnList").toList();
    IdList ids;
    for (const QVariant& v : list) {
        // Each channel id must be a LongLong, not merely convertible to one.
        QCOMPARE(v.userType(), int(QMetaType::LongLong));
        ids << v.toLongLong();
    }
    QCOMPARE(ids, channels);
}

// With the filter "cam 2", dragging organisation 2 lists only 102, so channels hidden by the
// filter are left out.
void TstTreeView::channelDragListsShownChannelsOnly()
{
    TreeFixture f(false);
    f.Build(StandardTree());
    f.view->SetDragEnabled(true, true, true);
    f.model->SetFilter(QStringLiteral("cam 2"));
    f.view->setCurrentIndex(f.Index(2));
    QScopedPointer<QMimeData> mime(f.view->CreateDragData());
    QVERIFY(mime);
    QCOMPARE(mime->property("chnList").toList(), (QVariantList{QVariant::fromValue<qlonglong>(102)}));

    // A text id travels as it is stored.
    f.Item(2)->bean.id = QStringLiteral("tag$12:00");
    mime.reset(f.view->CreateDragData());
    QCOMPARE(mime->property("id"), QVariant(QStringLiteral("tag$12:00")));
}

// With channels checked, the payload becomes type 1004: nCount 2, node type TREE_NODE_ANY and no
// chnList. The id property then holds the address of a list of ids, read back here through
// reinterpret_cast.
void TstTreeView::checkedDragPayload()
{
    TreeFixture f(true);
    f.Build(StandardTree());
    f.view->SetDragEnabled(true, false, false);
    // Checking 11 also checks its channel 111. 103 is checked too but does not appear among the
    // ids below.
    f.Check(11, true);
    f.Check(103, true);
    f.Check(101, true);

    QScopedPointer<QMimeData> mime(f.view->CreateDragData());
    QVERIFY(mime);
    QCOMPARE(mime->property("type"), QVariant(1004));
    QCOMPARE(mime->property("nCount"), QVariant(2));
    QCOMPARE(mime->property("lNodeType"), QVariant(int(TREE_NODE_ANY)));
    QVERIFY(!mime->property("chnList").isValid());
    const auto* ids = reinterpret_cast<const QList<qlonglong>*>(mime->property("id").toLongLong());
    QCOMPARE(*ids, (QList<qlonglong>{101, 111})); // tree order, video channels only

    // Only a non-channel node checked: the current node is dragged instead.
    f.model->UncheckAll();
    f.Check(103, true);
    f.view->setCurrentIndex(f.Index(102));
    mime.reset(f.view->CreateDragData());
    QVERIFY(mime);
    QCOMPARE(mime->property("type"), QVariant(1002));
    QCOMPARE(mime->property("id").toLongLong(), 102);
}

// A drag from a row whose own drag would be refused still carries the checked channels, and
// starting it clears every check. GetCheckedIds then comes back empty.
void TstTreeView::checkedDragClearsChecks()
{
    TreeFixture f(true);
    f.Build(StandardTree());
    f.view->SetDragEnabled(true, false, false);
    ORVANE_CHECKED(Show(f));
    f.Check(101, true);
    f.Check(111, true);

    // Started on the offline Yard row: the checked channels go all the same.
    const QPoint start = f.view->visualRect(f.Index(301)).center();
    QTest::mousePress(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    // A 30 px move with LeftButton held is far enough to start the drag.
    SendMove(f.view->viewport(), start + QPoint(0, 30), Qt::LeftButton);
    QVERIFY(!f.Checked(101));
    QVERIFY(!f.Checked(111));
    QList<qint64> ids;
    f.model->GetCheckedIds(ids, -1, false, false);
    QVERIFY(ids.isEmpty());
    QTest::mouseRelease(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 30));
}

// Without SetDragEnabled, a 200 px move with the button held starts no drag, so the checked
// channel stays checked.
void TstTreeView::dragDisabledStartsNothing()
{
    TreeFixture f(true);
    f.Build(StandardTree());
    ORVANE_CHECKED(Show(f));
    f.Check(101, true);
    const QPoint start = f.view->visualRect(f.Index(102)).center();
    QTest::mousePress(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    SendMove(f.view->viewport(), start + QPoint(0, 200), Qt::LeftButton);
    QTest::mouseRelease(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 200));
    QVERIFY(f.Checked(101));
}

ORVANE_TEST(TstTreeView);
#include "tst_tree_view.moc"
