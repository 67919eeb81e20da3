// TreeModel: checks, filter, refresh protocol, sort and the id queries.
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "test_registry.h"
#include "tree_fixture.h"

namespace {

using IdList = QList<qint64>;

// As a mask, -1 has every bit set, so it selects every node type.
const int kAllTypes = -1;

// Two favourites folders that both hold channel 500.
QList<NodeDef> DuplicateTree()
{
    // Each entry holds parent id, id, type, name, number and a last field that is 0 throughout;
    // parent 0 puts a node at the top level. The same id 500 ends up as two separate items.
    return {
        {0, 20, TREE_NODE_FOLDER, "Folder A", 0, 0},
        {20, 500, TREE_NODE_VIDEO, "Shared cam", 1, 0},
        {0, 21, TREE_NODE_FOLDER, "Folder B", 0, 0},
        {21, 500, TREE_NODE_VIDEO, "Shared cam", 1, 0},
    };
}

// Wraps GetCheckedIds, which fills an out list. treeOrder switches from the order in which checks
// were made to the order of nodes in the tree, and unique drops repeated ids.
IdList CheckedIds(const TreeModel* model, int mask, bool treeOrder = false, bool unique = false)
{
    IdList ids;
    model->GetCheckedIds(ids, mask, treeOrder, unique);
    return ids;
}

} // namespace

class TstTreeModel : public QObject {
    Q_OBJECT

private slots:
    void emptyModel();
    void checkingDeviceChecksVisibleChannels();
    void hiddenChannelKeepsItsCheck();
    void uncheckingChannelUnchecksAncestors();
    void checkingOrganisationStoresEveryLevel();
    void clearingFilterDropsIncompleteParent();
    void checkedIds_data();
    void checkedIds();
    void checkStateSignals();
    void checkedBeforeRestoresLastChange();
    void uncheckAll();
    void setCheckedIds();
    void setCheckedIdsEmptyResetsAndRefilters();
    void filter_data();
    void filter();
    void emptyFilterKeepsExpansion();
    void refreshCheckable_data();
    void refreshCheckable();
    void refreshCurrentNode_data();
    void refreshCurrentNode();
    void refreshKeepsScrollPositions_data();
    void refreshKeepsScrollPositions();
    void refreshKeysFollowParents();
    void clearOnEmptyTreeKeepsEarlierKeys();
    void deletingPendingNodesDuringRefresh();
    void readingsAfterRebuild_data();
    void readingsAfterRebuild();
    void sort_data();
    void sort();
    void sortDescending();
    void currentById();
    void visibleIds();
    void editsAndStructureOutsideRefresh();
    void resetDropsChecks();
};

void TstTreeModel::emptyModel()
{
    TreeFixture f(true);
    QCOMPARE(f.model->rowCount(), 0);
    QCOMPARE(f.model->columnCount(), 1);
    QVERIFY(!f.model->index(0, 0).isValid());
    QCOMPARE(f.model->GetCurrentId(), QVariant(-1));
    QVERIFY(!f.model->GetCurrentItem());
    f.model->UncheckAll();
    QVERIFY(CheckedIds(f.model, kAllTypes).isEmpty());
}

void TstTreeModel::checkingDeviceChecksVisibleChannels()
{
    TreeFixture f(true);
    f.Build(StandardTree());
    // The check spreads down to channels 101 to 103 but not up: organisation 2 stays unchecked
    // because its other device, 11, is not checked.
    f.Check(10, true);
    QVERIFY(f.Checked(10));
    QVERIFY(f.Checked(101));
    QVERIFY(f.Checked(102));
    QVERIFY(f.Checked(103));
    QVERIFY(!f.Checked(2)); // IPC-B is still unchecked
    QCOMPARE(f.model->flags(f.Index(101)), Qt::ItemFlags(0x33));
}

void TstTreeModel::hiddenChannelKeepsItsCheck()
{
    TreeFixture f(true);
    f.Build(StandardTree());
    // With the keyword "cam", channel 103 is hidden, so the device check reaches only the two
    // shown channels. The device then counts as fully checked because every visible child is.
    f.model->SetFilter(QStringLiteral("cam"));
    QVERIFY(!f.Shown(103));

    f.Check(10, true);
    QVERIFY(f.Checked(101));
    QVERIFY(f.Checked(102));
    QVERIFY(!f.Checked(103));
    QVERIFY(f.Checked(10)); // both visible channels are checked
    // The mask includes the alarm-in bit that 103 carries, so its absence shows that a hidden
    // child keeps its earlier state.
    QCOMPARE(CheckedIds(f.model, TREE_NODE_VIDEO | TREE_NODE_ALARM_IN, true), (IdList{101, 102}));
}

void TstTreeModel::uncheckingChannelUnchecksAncestors()
{
    TreeFixture f(true);
    f.Build(StandardTree());
    f.Check(2, true);
    QVERIFY(f.Checked(2));
    // Checking organisation 2 checks devices 10 and 11 as well; in tree order the organisation is
    // listed first.
    QCOMPARE(CheckedIds(f.model, TREE_NODE_ORG | TREE_NODE_DEVICE, true), (IdList{2, 10, 11}));

    // Unchecking 111, the only channel of device 11, unchecks 11 and then 2, because a parent
    // stays checked only while all its children are. Device 10 keeps its check.
    f.Check(111, false);
    QVERIFY(!f.Checked(111));
    QVERIFY(!f.Checked(11));
    QVERIFY(!f.Checked(2));
    QVERIFY(f.Checked(10));
    QCOMPARE(CheckedIds(f.model, TREE_NODE_ORG | TREE_NODE_DEVICE, true), (IdList{10}));
}

void TstTreeModel::checkingOrganisationStoresEveryLevel()
{
    // The organisation's entry must follow once its last device fills up,
    // even though that device's own entry was already there.
    TreeFixture f(true);
    f.Build(StandardTree());
    f.Check(10, true);
    f.Check(11, true);
    QVERIFY(f.Checked(2));
    // Only the organisation mask is queried, so 2 appears alone even though devices 10 and 11 are
    // also checked.
    QCOMPARE(CheckedIds(f.model, TREE_NODE_ORG), (IdList{2}));
}

void TstTreeModel::clearingFilterDropsIncompleteParent()
{
    TreeFixture f(true);
    f.Build(StandardTree());
    f.model->SetFilter(QStringLiteral("cam"));
    f.Check(10, true);
    // Under the filter, device 10 counts as fully checked and is stored.
    QCOMPARE(CheckedIds(f.model, TREE_NODE_DEVICE), (IdList{10}));

    // Clearing the filter measures parents against all of their children again: 103 reappears
    // unchecked, so 10 drops out of the stored set while its two channels stay.
    f.model->SetFilter(QString());
    QVERIFY(f.Shown(103));
    QVERIFY(!f.Checked(10)); // the door is visible again and unchecked
    QVERIFY(CheckedIds(f.model, TREE_NODE_DEVICE).isEmpty());
    QCOMPARE(CheckedIds(f.model, TREE_NODE_VIDEO, true), (IdList{101, 102}));
}

void TstTreeModel::checkedIds_data()
{
    QTest::addColumn<bool>("duplicates");
    QTest::addColumn<IdList>("toCheck");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("treeOrder");
    QTest::addColumn<bool>("unique");
    QTest::addColumn<IdList>("expected");

    // In checking order the device id follows its channels; in tree order it comes before them. A
    // mask restricts the result to matching types, and a mask that matches no node gives an empty
    // list.
    QTest::newRow("device, checking order") << false << IdList{10} << kAllTypes << false << false
                                            << IdList{101, 102, 103, 10};
    QTest::newRow("device, tree order") << false << IdList{10} << kAllTypes << true << false
                                        << IdList{10, 101, 102, 103};
    QTest::newRow("video mask") << false << IdList{10} << int(TREE_NODE_VIDEO) << false << false
                                << IdList{101, 102};
    QTest::newRow("audio mask matches nothing") << false << IdList{10} << 3072 << true << true << IdList{};
    // Checking 111, 102 and 101 one by one keeps that sequence unless treeOrder is set. With
    // treeOrder they are sorted by position, so device 10's channels come before device 11's.
    QTest::newRow("reverse picks, checking order") << false << IdList{111, 102, 101} << int(TREE_NODE_VIDEO)
                                                   << false << false << IdList{111, 102, 101};
    QTest::newRow("reverse picks, tree order") << false << IdList{111, 102, 101} << int(TREE_NODE_VIDEO)
                                               << true << false << IdList{101, 102, 111};
    // Checking both folders stores channel 500 twice. With unique set it appears once, whichever
    // folder was checked first.
    QTest::newRow("one channel under two folders") << true << IdList{20, 21} << int(TREE_NODE_VIDEO) << false
                                                   << false << IdList{500, 500};
    QTest::newRow("one channel under two folders, unique")
        << true << IdList{20, 21} << int(TREE_NODE_VIDEO) << false << true << IdList{500};
    QTest::newRow("one channel under two folders, tree order, unique")
        << true << IdList{21, 20} << int(TREE_NODE_VIDEO) << true << true << IdList{500};
}

void TstTreeModel::checkedIds()
{
    QFETCH(bool, duplicates);
    QFETCH(IdList, toCheck);
    QFETCH(int, mask);
    QFETCH(bool, treeOrder);
    QFETCH(bool, unique);
    QFETCH(IdList, expected);

    TreeFixture f(true);
    // The ids are checked one at a time in list order, which is what the checking-order rows
    // depend on.
    f.Build(duplicates ? DuplicateTree() : StandardTree());
    for (qint64 id : toCheck)
        f.Check(id, true);
    QCOMPARE(CheckedIds(f.model, mask, treeOrder, unique), expected);
}

void TstTreeModel::checkStateSignals()
{
    TreeFixture f(true);
    f.Build(StandardTree());
    // check_changed fires on every check request, even one that changes nothing, as the second
    // call shows.
    QSignalSpy checks(f.model, &TreeModel::check_changed);
    QSignalSpy texts(f.model, &TreeModel::text_changed);

    f.Check(101, true);
    f.Check(101, true); // already checked: still reported
    QCOMPARE(checks.count(), 2);

    // An edit through setData is announced only through text_changed, with the new text as its
    // second argument. The displayed name stays "Cam 1" and no check signal is emitted.
    QVERIFY(f.model->setData(f.Index(101), QStringLiteral("Renamed"), Qt::EditRole));
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.at(0).at(1).toString(), QStringLiteral("Renamed"));
    QCOMPARE(f.Index(101).data().toString(), QStringLiteral("Cam 1"));
    QCOMPARE(checks.count(), 2);
}

void TstTreeModel::checkedBeforeRestoresLastChange()
{
    TreeFixture f(true);
    f.Build(StandardTree());
    f.Check(101, true);
    // These are two separate changes; the second also checks 111, the channel of device 11.
    f.Check(11, true);
    QVERIFY(f.Checked(111));

    // A panel whose limit was broken takes the last change back.
    QVERIFY(f.model->RestoreCheckedBefore());
    // RestoreCheckedBefore undoes the whole latest change, including the channel that change
    // checked. Only that one step is kept, so the second call has nothing left to undo and returns
    // false.
    QVERIFY(f.Checked(101));
    QVERIFY(!f.Checked(11));
    QVERIFY(!f.Checked(111));
    QCOMPARE(CheckedIds(f.model, kAllTypes), (IdList{101}));
    QVERIFY(!f.model->RestoreCheckedBefore());
}

void TstTreeModel::uncheckAll()
{
    TreeFixture f(true);
    f.Build(StandardTree());
    QSignalSpy checks(f.model, &TreeModel::check_changed);
    // UncheckAll with nothing checked emits no signal.
    f.model->UncheckAll();
    QCOMPARE(checks.count(), 0);

    f.Check(2, true);
    f.model->SetFilter(QStringLiteral("cam 1"));
    checks.clear();
    // While the filter hides most of organisation 2, UncheckAll still emits a single signal and
    // clears hidden nodes too, as the loop confirms once the filter is removed.
    f.model->UncheckAll();
    QCOMPARE(checks.count(), 1);
    QVERIFY(CheckedIds(f.model, kAllTypes).isEmpty());
    f.model->SetFilter(QString());
    for (qint64 id : {2, 10, 101, 102, 103, 11, 111})
        QVERIFY2(!f.Checked(id), qPrintable(QString::number(id)));
}

void TstTreeModel::setCheckedIds()
{
    TreeFixture f(true);
    f.Build(StandardTree());
    f.Check(103, true);

    // SetCheckedIds replaces the whole set. Only ids whose type matches the mask are checked, and
    // parents whose children are all checked follow, so device 11 becomes checked through 111.
    f.model->SetCheckedIds({101, 111, 10}, TREE_NODE_VIDEO);
    QVERIFY(f.Checked(101));
    QVERIFY(f.Checked(111));
    QVERIFY(!f.Checked(103)); // the old set is replaced
    QVERIFY(!f.Checked(10));  // a device id under a video mask is no match
    QVERIFY(f.Checked(11));   // all of its channels are checked
    QCOMPARE(CheckedIds(f.model, TREE_NODE_DEVICE), (IdList{11}));

    // Below a start index the earlier checks stay.
    f.model->SetCheckedIds({102}, TREE_NODE_VIDEO, false, f.Index(10));
    // 102 joins 101 and 111 instead of replacing them.
    QCOMPARE(CheckedIds(f.model, TREE_NODE_VIDEO, true), (IdList{101, 102, 111}));
}

void TstTreeModel::setCheckedIdsEmptyResetsAndRefilters()
{
    TreeFixture f(true);
    f.Build(StandardTree());
    f.Check(2, true);
    f.model->SetFilter(QStringLiteral("cam"));

    // An empty list clears every check, including organisation 2 and its devices, whatever the
    // mask.
    f.model->SetCheckedIds({}, TREE_NODE_VIDEO);
    QVERIFY(CheckedIds(f.model, kAllTypes).isEmpty());
    QVERIFY(!f.Checked(101));
    QVERIFY(f.Shown(101));
    QVERIFY(!f.Shown(103)); // the stored keyword applies again
}

void TstTreeModel::filter_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<IdList>("shown");

    // These ten ids are every node of the standard tree. A keyword keeps matching nodes and their
    // ancestors, ignores letter case, and a matching parent brings along its whole subtree.
    const IdList all{1, 2, 10, 101, 102, 103, 11, 111, 3, 301};
    QTest::newRow("empty") << QString() << all;
    QTest::newRow("channels and their ancestors") << QStringLiteral("cam") << IdList{1, 2, 10, 101, 102, 11, 111};
    QTest::newRow("any letter case") << QStringLiteral("CAM 1") << IdList{1, 2, 10, 101};
    QTest::newRow("descendants of a match") << QStringLiteral("lobby")
                                            << IdList{1, 2, 10, 101, 102, 103, 11, 111};
    QTest::newRow("top level match shows all") << QStringLiteral("sITe") << all;
    QTest::newRow("no match") << QStringLiteral("zzz") << IdList{};
}

void TstTreeModel::filter()
{
    QFETCH(QString, keyword);
    QFETCH(IdList, shown);

    TreeFixture f(true);
    f.Build(StandardTree());
    f.model->SetFilter(QStringLiteral("gate")); // a previous keyword must leave no trace
    f.model->SetFilter(keyword);
    QCOMPARE(f.model->GetFilter(), keyword);
    for (auto it = f.byId.cbegin(); it != f.byId.cend(); ++it) {
        QCOMPARE(f.Shown(it.key()), shown.contains(it.key()));
        // With a keyword, every shown node that has children must be expanded, both in the view
        // and in the item's own expanded flag.
        if (!keyword.isEmpty() && f.Shown(it.key()) && it.value()->HasChildren()) {
            QVERIFY2(f.view->isExpanded(f.Index(it.key())), qPrintable(QString::number(it.key())));
            QVERIFY(it.value()->expanded);
        }
    }
    // IsAllChildHidden on organisation 3 must agree with whether its child 301 is hidden.
    QCOMPARE(f.model->IsAllChildHidden(f.Index(3)), !shown.contains(301));
}

void TstTreeModel::emptyFilterKeepsExpansion()
{
    TreeFixture f(false);
    f.Build(StandardTree());
    QVERIFY(f.view->isExpanded(f.Index(1)));
    QVERIFY(!f.view->isExpanded(f.Index(2)));
    // An empty keyword leaves expansion alone: node 1 stays open and node 2 stays closed. A
    // non-empty keyword, by contrast, expands every shown parent.
    f.model->SetFilter(QString());
    QVERIFY(f.view->isExpanded(f.Index(1)));
    QVERIFY(!f.view->isExpanded(f.Index(2)));
}

void TstTreeModel::refreshCheckable_data()
{
    QTest::addColumn<bool>("keepState");
    QTest::newRow("keep state") << true;
    QTest::newRow("reset") << false;
}

void TstTreeModel::refreshCheckable()
{
    QFETCH(bool, keepState);

    TreeFixture f(true);
    f.Build(StandardTree());
    f.view->expand(f.Index(2));
    f.view->expand(f.Index(10));
    f.Check(101, true);
    // The expansion and checks are set before the rebuild, to see which of them survive it.
    f.Check(11, true);

    // The device data changed: IPC-B got a second channel.
    QList<NodeDef> nodes = StandardTree();
    nodes.append({11, 112, TREE_NODE_VIDEO, "Cam Y", 2, 0});
    // A rebuild with keepState restores the earlier checks and expansion; without it they are
    // dropped. Device 11 was fully checked, so its new channel 112 inherits the check and 11 stays
    // checked.
    f.Build(nodes, keepState);

    QCOMPARE(f.Checked(101), keepState);
    QCOMPARE(f.Checked(111), keepState);
    QCOMPARE(f.Checked(112), keepState); // a new child of a checked device
    QCOMPARE(f.Checked(11), keepState);
    QVERIFY(!f.Checked(102));
    // Node 1 is expanded after any build, and node 11 was never expanded, so neither depends on
    // keepState.
    QVERIFY(f.view->isExpanded(f.Index(1)));
    QCOMPARE(f.view->isExpanded(f.Index(2)), keepState);
    QCOMPARE(f.view->isExpanded(f.Index(10)), keepState);
    QCOMPARE(f.Item(10)->expanded, keepState);
    QVERIFY(!f.view->isExpanded(f.Index(11)));
    QCOMPARE(CheckedIds(f.model, TREE_NODE_VIDEO, true),
             keepState ? (IdList{101, 111, 112}) : IdList{});
}

void TstTreeModel::refreshCurrentNode_data()
{
    QTest::addColumn<bool>("keepState");
    QTest::newRow("keep state") << true;
    QTest::newRow("reset") << false;
}

void TstTreeModel::refreshCurrentNode()
{
    QFETCH(bool, keepState);

    TreeFixture f(false);
    f.Build(StandardTree());
    f.view->setCurrentIndex(f.Index(111));
    QCOMPARE(f.model->GetCurrentId().toLongLong(), 111);

    f.Build(StandardTree(), keepState);
    // With keepState the current node is found again among the new items; otherwise there is no
    // current item and the id falls back to -1.
    QCOMPARE(f.model->GetCurrentItem(), keepState ? f.Item(111) : nullptr);
    QCOMPARE(f.model->GetCurrentId().toLongLong(), keepState ? 111 : -1);
}

void TstTreeModel::refreshKeepsScrollPositions_data()
{
    QTest::addColumn<bool>("keepState");
    QTest::newRow("keep state") << true;
    QTest::newRow("reset") << false;
}

void TstTreeModel::refreshKeepsScrollPositions()
{
    QFETCH(bool, keepState);

    TreeFixture f(false, 0, true);
    QList<NodeDef> nodes;
    // The names are static so that the char pointers held in the NodeDef entries stay valid for
    // both builds. Eighty long names give both scroll bars some range.
    static QByteArray names[80];
    for (int i = 0; i < 80; ++i) {
        names[i] = QByteArray("A rather long camera name that needs horizontal room ") + QByteArray::number(i);
        nodes.append({0, 1000 + i, TREE_NODE_VIDEO, names[i].constData(), i, 0});
    }
    f.Build(nodes);
    f.view->resize(160, 200);
    f.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    // Scroll ranges are only known once the shown view has laid itself out, so the checks poll
    // until they are.
    QTRY_VERIFY(f.view->verticalScrollBar()->maximum() > 20);
    QTRY_VERIFY(f.view->horizontalScrollBar()->maximum() > 30);
    f.view->verticalScrollBar()->setValue(20);
    f.view->horizontalScrollBar()->setValue(30);

    // Keeping state restores both scroll values. Without it the horizontal bar returns to 0, and
    // the vertical value is not checked.
    f.Build(nodes, keepState);
    if (keepState)
        QCOMPARE(f.view->verticalScrollBar()->value(), 20);
    QCOMPARE(f.view->horizontalScrollBar()->value(), keepState ? 30 : 0);
}

void TstTreeModel::refreshKeysFollowParents()
{
    TreeFixture f(true);
    f.Build(StandardTree());
    f.Check(101, true);

    // Cam 1 moved to IPC-B; a second Cam 1 sits under NVR-A twice over.
    QList<NodeDef> nodes = StandardTree();
    // Entry 3 is channel 101. Moving it under device 11 changes its key, so the saved check does
    // not follow it.
    nodes[3].parentId = 11;
    f.Build(nodes, true);
    QVERIFY(!f.Checked(101));

    f.Build(StandardTree());
    f.Check(101, true);
    nodes = StandardTree();
    // A second 101 under device 10 shares the first one's key, and both items get the saved check;
    // a CheckStateRole value of 2 is Qt::Checked.
    nodes.append({10, 101, TREE_NODE_VIDEO, "Cam 1 again", 4, 0});
    f.Build(nodes, true);
    int checked = 0;
    for (TreeItem* child : f.Item(10)->children)
        checked += child->bean.Id64() == 101 && f.model->FindIndex(child).data(Qt::CheckStateRole).toInt() == 2;
    QCOMPARE(checked, 2);
}

void TstTreeModel::clearOnEmptyTreeKeepsEarlierKeys()
{
    TreeFixture f(true);
    f.Build(StandardTree());
    f.Check(101, true);
    f.Build({}, true);          // saves the keys, then the tree is empty
    f.model->Clear(true);       // nothing to save: the keys stay
    f.Build(StandardTree(), true);
    // The keys saved from the first tree still restore 101, even after the empty build and the
    // Clear in between.
    QVERIFY(f.Checked(101));
    QVERIFY(!f.Checked(102));
}

void TstTreeModel::deletingPendingNodesDuringRefresh()
{
    TreeFixture f(true);
    f.Build(StandardTree());
    f.view->expand(f.Index(10));
    f.Check(11, true);

    f.model->BeginRefresh(true);
    // The fixture's id map still points at the old items, so it is cleared before Add fills it
    // with the new ones.
    f.byId.clear();
    f.Add(StandardTree());
    // A panel drops nodes that turned out empty while it builds.
    f.model->DeleteItem(f.Item(11), f.Item(2));
    f.model->DeleteItem(f.Item(10), f.Item(2));
    // Ending the refresh must cope with the deleted nodes: organisation 2 is left with no
    // children, and the saved check on device 11 finds no item to restore.
    f.model->EndRefresh(false, true);

    QCOMPARE(f.Item(2)->ChildCount(), 0);
    QVERIFY(CheckedIds(f.model, kAllTypes).isEmpty());
}

void TstTreeModel::readingsAfterRebuild_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("same names") << QString();
    QTest::newRow("renamed") << QStringLiteral("rename");
    QTest::newRow("node added in front") << QStringLiteral("front");
    QTest::newRow("many added in the middle") << QStringLiteral("middle");
    QTest::newRow("order reversed") << QStringLiteral("reverse");
}

void TstTreeModel::readingsAfterRebuild()
{
    // Every node carries the reading list of its own name, however the
    // names changed from one rebuild to the next.
    QFETCH(QString, change);
    // The names are static so the pointers handed to the NodeDef entries outlive each call of the
    // lambda.
    static const QByteArray names[] = {"alpha", QByteArray("\xe4\xb8\x80 gate"), "Beta", "CAM", "cam 2", "zulu"};
    // Builds organisation 1 with six video children, ids 10 to 15. reversed flips their order,
    // extra inserts that many "added" nodes (ids from 500) before position extraAt, and renamed
    // replaces the name of id 13.
    auto tree = [](bool reversed, int extra, int extraAt, const char* renamed) {
        QList<NodeDef> nodes{{0, 1, TREE_NODE_ORG, "Site", 0, 0}};
        for (int i = 0; i < 6; ++i) {
            const int k = reversed ? 5 - i : i;
            if (i == extraAt) {
                // The list is static and only grows, so every name buffer stays alive while nodes
                // point into it.
                static QList<QByteArray> added;
                for (int e = 0; e < extra; ++e) {
                    added.append("added " + QByteArray::number(e));
                    nodes.append({1, 500 + e, TREE_NODE_VIDEO, added.last().constData(), 0, 0});
                }
            }
            nodes.append({1, 10 + k, TREE_NODE_VIDEO, (renamed && k == 3) ? renamed : names[k].constData(), 0, 0});
        }
        return nodes;
    };

    TreeFixture f(false);
    f.Build(tree(false, 0, -1, nullptr));
    if (change == QLatin1String("rename"))
        f.Build(tree(false, 0, -1, "Camera renamed"));
    else if (change == QLatin1String("front"))
        f.Build(tree(false, 1, 0, nullptr));
    else if (change == QLatin1String("middle"))
        f.Build(tree(false, 40, 3, nullptr));
    else if (change == QLatin1String("reverse"))
        f.Build(tree(true, 0, -1, nullptr));
    else
        f.Build(tree(false, 0, -1, nullptr));

    QList<TreeItem*> items;
    // Starting from a null parent, the items are collected from the top of the tree, and each is
    // checked in the loop.
    f.model->GetChildItems(nullptr, items);
    for (const TreeItem* item : items) {
        QList<PinyinItem> expected;
        PinyinManager::GetInstance()->GetPinyin(item->bean.name, expected);
        // TreeModel::Readings must match a fresh PinyinManager lookup of the item's name, reading
        // by reading.
        const QList<PinyinItem> readings = TreeModel::Readings(item);
        QCOMPARE(readings.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(readings.at(i).hasReading, expected.at(i).hasReading);
            QCOMPARE(readings.at(i).text, expected.at(i).text);
        }
    }
    // The sorting build must order by those readings, so "alpha" ends up leading organisation 1.
    f.Build(tree(false, 0, -1, nullptr), false, true); // and they sort by it
    QCOMPARE(f.Item(1)->children.first()->bean.name, QStringLiteral("alpha"));
}

void TstTreeModel::sort_data()
{
    QTest::addColumn<int>("parentType");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QStringList>("expected");

    const int V = TREE_NODE_VIDEO;
    // Type is ranked before name: under an organisation, organisations come before devices, and
    // the type-bit row expects both video channels first, then the decode node, then the alarm-in
    // node, whatever their names.
    QTest::newRow("organisations before devices")
        << int(TREE_NODE_ORG) << QStringList{"A", "Z"} << QList<int>{TREE_NODE_DEVICE, TREE_NODE_ORG}
        << QList<int>{0, 0} << QStringList{"Z", "A"};
    QTest::newRow("by type bit") << int(TREE_NODE_ORG) << QStringList{"a", "a0", "b", "c"}
                                 << QList<int>{V, TREE_NODE_ALARM_IN, V, TREE_NODE_DECODE} << QList<int>{0, 0, 0, 0}
                                 << QStringList{"a", "b", "c", "a0"};
    // Channel numbers decide the order only when the parent is a device; equal numbers fall back
    // to the name, and under an organisation numbers are ignored.
    QTest::newRow("channels by number under a device")
        << int(TREE_NODE_DEVICE) << QStringList{"b", "a", "c"} << QList<int>{V, V, V} << QList<int>{2, 3, 1}
        << QStringList{"c", "b", "a"};
    QTest::newRow("equal numbers by name") << int(TREE_NODE_DEVICE) << QStringList{"b", "a"} << QList<int>{V, V}
                                           << QList<int>{1, 1} << QStringList{"a", "b"};
    QTest::newRow("numbers ignored elsewhere") << int(TREE_NODE_ORG) << QStringList{"b", "a"} << QList<int>{V, V}
                                               << QList<int>{1, 2} << QStringList{"a", "b"};
    // Names that start with Latin letters come before Chinese ones.
    QTest::newRow("latin before chinese") << int(TREE_NODE_ORG)
                                          << QStringList{QStringLiteral("中"), "z", QStringLiteral("一")}
                                          << QList<int>{V, V, V} << QList<int>{0, 0, 0}
                                          << QStringList{"z", QStringLiteral("一"), QStringLiteral("中")};
    QTest::newRow("letter case ignored") << int(TREE_NODE_ORG) << QStringList{"b", "A"} << QList<int>{V, V}
                                         << QList<int>{0, 0} << QStringList{"A", "b"};
    // Names that differ only in letter case keep their input order, so the sort is stable.
    QTest::newRow("ties keep their order") << int(TREE_NODE_ORG) << QStringList{"cam", "Cam", "CAM"}
                                           << QList<int>{V, V, V} << QList<int>{0, 0, 0}
                                           << QStringList{"cam", "Cam", "CAM"};
    // An unrecognised type value such as 3 is kept and sorted last, even after a TREE_NODE_ANY
    // node.
    QTest::newRow("odd type kept, last") << int(TREE_NODE_ORG) << QStringList{"odd", "b", "any"}
                                         << QList<int>{3, V, TREE_NODE_ANY} << QList<int>{0, 0, 0}
                                         << QStringList{"b", "any", "odd"};
}

void TstTreeModel::sort()
{
    QFETCH(int, parentType);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, types);
    QFETCH(QList<int>, numbers);
    QFETCH(QStringList, expected);

    TreeFixture f(false);
    QList<NodeDef> nodes{{0, 1, parentType, "parent", 0, 0}};
    // The UTF-8 buffers live in utf8 until Build has read the pointers taken from them.
    QList<QByteArray> utf8;
    for (const QString& name : names)
        utf8.append(name.toUtf8());
    for (int i = 0; i < names.size(); ++i)
        nodes.append({1, 100 + i, types.at(i), utf8.at(i).constData(), numbers.at(i), 0});
    f.Build(nodes, false, true);

    QStringList order;
    for (const TreeItem* child : f.Item(1)->children)
        order << child->bean.name;
    QCOMPARE(order, expected);
    // After sorting, each child's GetRow must match its new position.
    for (int row = 0; row < f.Item(1)->ChildCount(); ++row)
        QCOMPARE(f.Item(1)->children.at(row)->GetRow(), row);
}

void TstTreeModel::sortDescending()
{
    TreeFixture f(false);
    const QList<NodeDef> nodes{
        {0, 1, TREE_NODE_DEVICE, "dev", 0, 0},     {1, 2, TREE_NODE_VIDEO, "b", 1, 0},
        {1, 3, TREE_NODE_VIDEO, "a", 3, 0},        {1, 4, TREE_NODE_ALARM_IN, "z", 9, 0},
        {1, 5, TREE_NODE_VIDEO, "c", 3, 0},
    };
    f.Build(nodes);
    QPersistentModelIndex kept(f.Index(2));
    // Sort(1) sorts in descending order. The persistent index to "b" follows it to row 2, so
    // persistent indexes are updated rather than invalidated.
    f.model->Sort(1);

    QStringList order;
    for (const TreeItem* child : f.Item(1)->children)
        order << child->bean.name;
    // Kinds stay ascending; numbers descend; the name breaks ties, descending too.
    QCOMPARE(order, (QStringList{"c", "a", "b", "z"}));
    QCOMPARE(kept.row(), 2);
    QCOMPARE(kept.data().toString(), QStringLiteral("b"));
    // Under a device, LessThan with order 1 still ranks video channel 2 before alarm-in node 4,
    // because kinds stay ascending.
    QVERIFY(f.model->LessThan(f.Item(2), f.Item(4), TREE_NODE_DEVICE, 1));
}

void TstTreeModel::currentById()
{
    TreeFixture f(false);
    f.Build(DuplicateTree());
    QCOMPARE(f.model->GetCurrentId(), QVariant(-1));

    f.model->SetCurrentById(QVariant(500), TREE_NODE_VIDEO);
    const TreeItem* current = f.model->GetCurrentItem();
    QVERIFY(current);
    QCOMPARE(current->parent->bean.name, QStringLiteral("Folder B")); // the last one found

    f.Build(StandardTree());
    // The type must match: id 10 is a device, so a video search finds nothing, while TREE_NODE_ANY
    // finds it.
    f.model->SetCurrentById(QVariant(10), TREE_NODE_VIDEO);
    QVERIFY(!f.model->GetCurrentItem());
    f.model->SetCurrentById(QVariant(10), TREE_NODE_ANY);
    QCOMPARE(f.model->GetCurrentItem(), f.Item(10));
    // A start index limits the search to device 11's subtree.
    f.model->SetCurrentById(QVariant::fromValue<qlonglong>(111), TREE_NODE_VIDEO, f.Index(11));
    QCOMPARE(f.model->GetCurrentId().toLongLong(), 111);

    // The current key pairs the node's id and type with its parent's id and type.
    NodeKey key;
    f.model->GetCurrentKey(key);
    QCOMPARE(key.id, 111);
    QCOMPARE(key.parentId, 11);
    QCOMPARE(key.type, int(TREE_NODE_VIDEO));
    QCOMPARE(key.parentType, int(TREE_NODE_DEVICE));
    QCOMPARE(f.model->FindIndexById(111, TREE_NODE_VIDEO), f.Index(111));
    // FindIndexById returns an invalid index when the id exists only with another type.
    QVERIFY(!f.model->FindIndexById(10, TREE_NODE_VIDEO).isValid());
    TreeItem* found = nullptr;
    QVERIFY(f.model->FindItemById(nullptr, 103, TREE_NODE_ALARM_IN, found));
    QCOMPARE(found, f.Item(103));
}

void TstTreeModel::visibleIds()
{
    TreeFixture f(false);
    f.Build(StandardTree());

    IdList ids;
    // With an invalid start index, organisations 2 and 3 are collected from below the top level.
    f.model->GetVisibleIds(TREE_NODE_ORG, ids, QModelIndex());
    QCOMPARE(ids, (IdList{2, 3})); // never the top level itself

    ids.clear();
    f.model->GetVisibleIds(TREE_NODE_VIDEO, ids, f.Index(2));
    QCOMPARE(ids, (IdList{101, 102, 111}));

    f.model->SetFilter(QStringLiteral("cam 2"));
    ids.clear();
    // Only nodes the filter leaves visible are collected.
    f.model->GetVisibleIds(TREE_NODE_VIDEO, ids, f.Index(2));
    QCOMPARE(ids, (IdList{102}));

    QList<TreeItem*> items;
    // GetChildItems ignores the filter: all three channels of device 10 come back, in row order.
    f.model->GetChildItems(f.Item(10), items);
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.first(), f.Item(101));
}

void TstTreeModel::editsAndStructureOutsideRefresh()
{
    // The tester watches every announcement.
    TreeFixture f(true);
    f.Build(StandardTree());
    f.Check(11, true);
    f.Check(101, true);
    QVERIFY(f.Checked(11));

    TreeItem templ;
    templ.bean.id = QVariant::fromValue<qlonglong>(112);
    templ.bean.nodeType = TREE_NODE_VIDEO;
    // AddItem creates a child of device 11 from the template item. The new channel is unchecked,
    // so 11 is no longer fully checked.
    TreeItem* added = f.model->AddItem(templ, f.Item(11));
    QVERIFY(added);
    QCOMPARE(f.model->rowCount(f.Index(11)), 2);
    QVERIFY(!f.Checked(11)); // its new channel is unchecked

    // Removing row 0 under device 10 drops 101 and its check. A range that runs past the last row
    // is refused with false.
    QVERIFY(f.model->removeRows(0, 1, f.Index(10)));
    QCOMPARE(f.model->rowCount(f.Index(10)), 2);
    QCOMPARE(CheckedIds(f.model, TREE_NODE_VIDEO, true), (IdList{111}));
    QVERIFY(!f.model->removeRows(1, 5, f.Index(10)));

    // Deleting the unchecked new channel leaves 111 alone under 11, so 11 becomes checked again
    // and re-enters the stored set.
    f.model->DeleteItem(added, f.Item(11));
    QVERIFY(f.Checked(11));
    QCOMPARE(CheckedIds(f.model, TREE_NODE_DEVICE), (IdList{11}));

    // insertRows adds items whose display text is an empty string.
    QVERIFY(f.model->insertRows(0, 2, f.Index(3)));
    QCOMPARE(f.model->rowCount(f.Index(3)), 3);
    QCOMPARE(f.model->index(0, 0, f.Index(3)).data().toString(), QString(""));

    // Clear(true) empties both the model and the checked set.
    f.model->Clear(true);
    QCOMPARE(f.model->rowCount(), 0);
    QVERIFY(CheckedIds(f.model, kAllTypes).isEmpty());
}

void TstTreeModel::resetDropsChecks()
{
    TreeFixture f(true);
    f.Build(StandardTree());
    f.view->expand(f.Index(10));
    f.Check(101, true);
    f.model->SetFilter(QStringLiteral("cam"));

    // Reset drops the checks and the filter and collapses nodes such as 10, while node 1 stays
    // expanded as after a fresh build.
    f.model->Reset();
    QVERIFY(!f.Checked(101));
    QVERIFY(CheckedIds(f.model, kAllTypes).isEmpty());
    QVERIFY(f.Shown(103));
    QVERIFY(f.view->isExpanded(f.Index(1)));
    QVERIFY(!f.view->isExpanded(f.Index(10)));
    QVERIFY(!f.Item(10)->expanded);
}

ORVANE_TEST(TstTreeModel);
#include "tst_tree_model.moc"
