// The two trees of the page: the channel tree for placing (Video only
// offered; the hidden Alarm Input and Door rows still work) and the map
// resource tree (order, Locate buttons, editing and deleting by node type,
// coalesced rebuilds, cloud hot spots by account).
#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "common/txt_err_code.h"
#include "emap/emap_defs.h"
#include "emap/map_chn_panel.h"
#include "emap/map_point_edit.h"
#include "emap/map_relation.h"
#include "emap/map_tree_wdt.h"
#include "emap/map_zone_edit.h"
#include "emap_test_util.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "modal_steps.h"
#include "popup_log.h"
#include "test_registry.h"

using namespace emaptest;

namespace {

// The names under a node (the top level for an invalid index), in order.
QStringList Children(TreeModel* model, const QModelIndex& parent = QModelIndex())
{
    // Each name is read from the bean of the item at column 0 of a row.
    QStringList names;
    for (int row = 0; row < model->rowCount(parent); ++row)
        names << TreeModel::ItemFromIndex(model->index(row, 0, parent))->bean.name;
    return names;
}

// Every node, not only the first branch whose id matches (a logical group may share a device's id).
QModelIndex Find(TreeModel* model, long long id, int type, const QModelIndex& parent = QModelIndex())
{
    // Searches depth first, checking each node before its children, and returns the first node
    // whose id and node type both match. An invalid index means nothing was found.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const TreeItem* node = TreeModel::ItemFromIndex(index);
        if (node && node->bean.Id64() == id && node->bean.nodeType == type)
            return index;
        const QModelIndex below = Find(model, id, type, index);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

// Makes the node current as a press would.
void MakeCurrent(MapRelation& tree, long long id, int type)
{
    // If no node matches, the index is invalid and the view is left with no current node.
    tree.View()->setCurrentIndex(Find(tree.Model(), id, type));
}

bool TreeHasChannel(MapChnPanel* panel, long long id, int nodeType)
{
    return Find(panel->GetTreeModel(), id, nodeType).isValid();
}

} // namespace

class TestMapTrees : public EmapSuite {
    Q_OBJECT

private slots:
    void placingTreeOffersVideo()
    {
        MapTreeWdt panel;
        // Showing the panel emits filter_map once.
        QSignalSpy filter(&panel, &MapTreeWdt::filter_map);
        panel.show();
        QCOMPARE(filter.count(), 1);
        // The panel has three kind buttons. Only the Video button is visible, and it is checked.
        const QList<QPushButton*> kinds = panel.findChildren<QPushButton*>(QStringLiteral("btnBigIcon"));
        QCOMPARE(kinds.size(), 3);
        int visible = 0;
        for (QPushButton* b : kinds) {
            if (b->isVisible()) {
                ++visible;
                QVERIFY(b->isChecked());
                QCOMPARE(b->toolTip(), QStringLiteral("Video"));
            }
        }
        QCOMPARE(visible, 1);
        MapChnPanel* tree = panel.Tree();
        // After showing, the channel tree lists only video channel types and uses the video device
        // mask.
        QCOMPARE(tree->Types(), (QList<CHN_TYPE_E> { CHANNEL_TYPE_VIDEO }));
        QCOMPARE(tree->DeviceMask(), int(DEVICE_MASK_VIDEO));
        QVERIFY(TreeHasChannel(tree, Camera("NVR Lobby", 1), TREE_NODE_VIDEO));
        // An alarm input channel is left out of the tree while the video mask applies.
        QVERIFY(!TreeHasChannel(tree, ChannelNamed("Lobby Alarm In 01"), TREE_NODE_ALARM_IN));
        // A device whose type shares no bit with the video mask is absent with its channels.
        QVERIFY(!tree->GetTreeModel()->FindIndexById(simctl::DeviceIdByName("Decoder Wall"), TREE_NODE_DEVICE).isValid());
    }

    // The rows nothing shows still work when their buttons are pressed.
    void hiddenChoices_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("nodeType");
        QTest::newRow("Alarm Input") << 0 << int(DEVICE_MASK_ALARM_IO) << "Lobby Alarm In 01" << int(TREE_NODE_ALARM_IN);
        QTest::newRow("Door Access Control") << 1 << int(DEVICE_MASK_DOOR) << "Door 01" << int(TREE_NODE_DOOR);
    }
    void hiddenChoices()
    {
        QFETCH(int, button);
        QFETCH(int, mask);
        QFETCH(QString, channel);
        QFETCH(int, nodeType);
        MapTreeWdt panel;
        QSignalSpy filter(&panel, &MapTreeWdt::filter_map);
        // Button 0 takes the second btnBigIcon and button 1 takes the third, each checked by its
        // tooltip.
        QPushButton* hidden = button == 0 ? panel.findChildren<QPushButton*>(QStringLiteral("btnBigIcon")).at(1)
                                          : panel.findChildren<QPushButton*>(QStringLiteral("btnBigIcon")).at(2);
        QVERIFY(hidden->toolTip() == (button == 0 ? QStringLiteral("Alarm Input") : QStringLiteral("Door Access Control")));
        // The button is clicked without the panel being shown. The click alone switches the mask
        // and emits filter_map once.
        hidden->click();
        QCOMPARE(panel.Tree()->DeviceMask(), mask);
        QCOMPARE(filter.count(), 1);
        QVERIFY(TreeHasChannel(panel.Tree(), ChannelNamed(channel.toStdString()), nodeType));
        // Video channels drop out of the tree under the other mask.
        QVERIFY(!TreeHasChannel(panel.Tree(), Camera("NVR Lobby", 1), TREE_NODE_VIDEO));
        // Showing the panel brings Video back.
        panel.show();
        QCOMPARE(panel.Tree()->DeviceMask(), int(DEVICE_MASK_VIDEO));
    }

    void dragging()
    {
        MapTreeWdt panel;
        panel.show();
        TreeViewEx* view = panel.Tree()->GetTreeView();
        TreeModel* model = panel.Tree()->GetTreeModel();
        // Turning dragging off sets NoDragDrop on the tree view, and turning it back on restores a
        // drag mode.
        panel.SetDragEnabled(false);
        QCOMPARE(view->dragDropMode(), QAbstractItemView::NoDragDrop);
        panel.SetDragEnabled(true);
        QVERIFY(view->dragDropMode() != QAbstractItemView::NoDragDrop);
        // An offline channel and a device node may be dragged.
        view->setCurrentIndex(model->FindIndexById(Camera("NVR Lobby", 15), TREE_NODE_VIDEO));
        // CreateDragData builds the drag data from the current index. The test takes ownership
        // through unique_ptr, and the node type travels as the lNodeType property.
        std::unique_ptr<QMimeData> offline(view->CreateDragData());
        QVERIFY(offline);
        QCOMPARE(offline->property("lNodeType").toInt(), int(TREE_NODE_VIDEO));
        view->setCurrentIndex(Find(model, simctl::DeviceIdByName("NVR Lobby"), TREE_NODE_DEVICE));
        std::unique_ptr<QMimeData> device(view->CreateDragData());
        QVERIFY(device);
        // A device node's drag data carries the device id in its "id" property.
        QCOMPARE(device->property("id").toLongLong(), simctl::DeviceIdByName("NVR Lobby"));
    }

    // Hot spots before hot zones; by name within each; alarm inputs and doors included, outputs not.
    void resourceTreeOrder()
    {
        QTemporaryDir dir;
        const long long pic = AddPicture(dir, QStringLiteral("p"));
        // The first argument is the parent, with 0 meaning top level, so Root is the single
        // top-level node and the rest hang under it.
        const long long root = Add(Element(0, EMAP_KIND_MAP, "Root", pic));
        Add(Element(root, EMAP_KIND_MAP, "c", pic));
        Add(Element(root, EMAP_KIND_POINT, "b", Camera("NVR Lobby", 1)));
        Add(Element(root, EMAP_KIND_POINT, "a", ChannelNamed("Door 01")));
        Add(Element(root, EMAP_KIND_POINT, "out", ChannelNamed("Lobby Alarm Out 01")));
        MapRelation tree;
        // The tester checks the model's consistency while InitModel fills it.
        QAbstractItemModelTester tester(tree.Model());
        tree.InitModel();
        QCOMPARE(Children(tree.Model()), QStringList { "Root" });
        // a (a door) and b (a camera) are hot spots sorted by name ahead of the map c. The alarm
        // output "out" is dropped.
        QCOMPARE(Children(tree.Model(), tree.Model()->index(0, 0)), (QStringList { "a", "b", "c" }));
        // Building the tree leaves no node current.
        QVERIFY(!tree.Model()->GetCurrentItem());
    }

    void locateButtonsInReviewMode()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        const long long inZone = Add(Element(f.zone, EMAP_KIND_POINT, "Lobby Cam 3", Camera("NVR Lobby", 3)));
        MapRelation tree;
        QSignalSpy find(&tree, &MapRelation::find_point);
        QSignalSpy sel(&tree, &MapRelation::sel_map);
        tree.SetReviewMode(true);
        CEmapBean root;
        QCOMPARE(Svc()->EmapGetElement(f.root, root), 0);
        // The canvas shows root, and Locate buttons depend on which map that is.
        tree.OnSetCurrentMap(root);
        auto buttons = [&tree](long long id, int type) {
            return TreeModel::ItemFromIndex(Find(tree.Model(), id, type))->buttons.size();
        };
        // Only direct children of the canvas map get a Locate button. cam1 and the zone each have
        // one, while a spot inside the zone and root itself have none.
        QCOMPARE(buttons(f.cam1, EMAP_NODE_POINT), 1);
        QCOMPARE(buttons(f.zone, EMAP_NODE_MAP), 1);
        QCOMPARE(buttons(inZone, EMAP_NODE_POINT), 0);
        QCOMPARE(buttons(f.root, EMAP_NODE_MAP), 0);
        // In review mode the title bar's Edit tool is hidden.
        QVERIFY(!tree.findChild<QPushButton*>(QStringLiteral("ScenebtnEdit"))->isVisibleTo(&tree));
        QModelIndex index = Find(tree.Model(), f.cam1, EMAP_NODE_POINT);
        tree.View()->setCurrentIndex(index);
        // Pressing the Locate button emits find_point with the hot spot's id.
        emit tree.View()->click_left_button(EMAP_BTN_LOCATE, index);
        QCOMPARE(find.count(), 1);
        QCOMPARE(find.at(0).at(0).toLongLong(), f.cam1);
        emit tree.View()->click_left_button(-1, index); // a hot spot outside a button: nothing
        index = Find(tree.Model(), f.zone, EMAP_NODE_MAP);
        tree.View()->setCurrentIndex(index);
        // Clicking a map node outside any button emits sel_map with that map's id.
        emit tree.View()->click_left_button(-1, index);
        QCOMPARE(sel.count(), 1);
        QCOMPARE(sel.at(0).at(0).toLongLong(), f.zone);
        // Edit mode: no buttons, the title bar's tools instead.
        tree.SetReviewMode(false);
        QCOMPARE(buttons(f.cam1, EMAP_NODE_POINT), 0);
        QVERIFY(tree.findChild<QPushButton*>(QStringLiteral("ScenebtnEdit"))->isVisibleTo(&tree));
    }

    // Edit and Delete look at what the node is: a hot spot gets its own editor and delete call.
    void editAndDeleteByNodeType_data()
    {
        QTest::addColumn<bool>("hotSpot");
        QTest::newRow("a hot spot") << true;
        QTest::newRow("a map") << false;
    }
    void editAndDeleteByNodeType()
    {
        QFETCH(bool, hotSpot);
        MapFixture f;
        QVERIFY(f.Ok());
        MapRelation tree;
        tree.SetReviewMode(false);
        PopupLog popups;
        // With no node current, Edit only shows the popup.
        QTest::mouseClick(tree.findChild<QPushButton*>(QStringLiteral("ScenebtnEdit")), Qt::LeftButton);
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("Please select a map first.")));
        const long long id = hotSpot ? f.cam1 : f.zone;
        MakeCurrent(tree, id, hotSpot ? EMAP_NODE_POINT : EMAP_NODE_MAP);
        ModalSteps modals;
        QString editor;
        // The step records which editor class opened and confirms it with OK.
        modals.Then([&editor](QWidget* w) {
            editor = QString::fromLatin1(w->metaObject()->className());
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        QTest::mouseClick(tree.findChild<QPushButton*>(QStringLiteral("ScenebtnEdit")), Qt::LeftButton);
        QCOMPARE(editor, hotSpot ? QStringLiteral("MapPointEdit") : QStringLiteral("MapZoneEdit"));
        CEmapPointBean after;
        QCOMPARE(Svc()->EmapGetElement(id, after), 0);
        if (hotSpot)
            QCOMPARE(after.linkedId, Camera("NVR Lobby", 1)); // still its channel
        // The delete question is answered Yes. Its text depends on the node type, as checked
        // below.
        modals.Answer(true);
        QTest::mouseClick(tree.findChild<QPushButton*>(QStringLiteral("ScenebtnDel")), Qt::LeftButton);
        QCOMPARE(modals.messages.value(0), hotSpot ? QStringLiteral("Do you want to delete it?")
                                                   : QStringLiteral("Deleting the map will remove all items on it. Continue?"));
        QCOMPARE(Svc()->EmapGetElement(id, after), SVC_ERR_NOT_FOUND);
    }

    void aFailedDeleteShowsItsText()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        MapRelation tree;
        tree.SetReviewMode(false);
        CEmapBean root;
        QCOMPARE(Svc()->EmapGetElement(f.root, root), 0);
        // The canvas shows root, so deleting root affects where the canvas goes.
        tree.OnSetCurrentMap(root);
        QSignalSpy sel(&tree, &MapRelation::sel_map);
        MakeCurrent(tree, f.root, EMAP_NODE_MAP);
        PopupLog popups;
        ModalSteps modals;
        modals.Answer(true);
        // Only the first EmapDelHotZones call fails, so the first delete shows the error and emits
        // no sel_map.
        simctl::FailNext("EmapDelHotZones", 1, SVC_ERR_TIMEOUT);
        QTest::mouseClick(tree.findChild<QPushButton*>(QStringLiteral("ScenebtnDel")), Qt::LeftButton);
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
        QCOMPARE(sel.count(), 0);
        // Deleting the map on the canvas sends the canvas to its parent (0 for a root map).
        modals.Answer(true);
        // The second attempt, answered Yes again, succeeds.
        QTest::mouseClick(tree.findChild<QPushButton*>(QStringLiteral("ScenebtnDel")), Qt::LeftButton);
        QCOMPARE(sel.count(), 1);
        QCOMPARE(sel.at(0).at(0).toLongLong(), 0LL);
    }

    void rebuildsAreCoalesced()
    {
        MapRelation tree;
        // The count is read after construction, so only the rebuilds caused by the requests below
        // are measured.
        const int before = tree.RebuildCount();
        for (int i = 0; i < 5; ++i)
            tree.RequestInitModel();
        // The 700 ms wait lets the pending rebuild run. Exactly one more rebuild is expected for
        // the five requests.
        QTest::qWait(700);
        QCOMPARE(tree.RebuildCount(), before + 1);
    }

    // In edit mode the reported map's node becomes current when another node was.
    void theCurrentMapFollowsTheCanvas()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        MapRelation tree;
        tree.SetReviewMode(false);
        CEmapBean zone;
        QCOMPARE(Svc()->EmapGetElement(f.zone, zone), 0);
        tree.OnSetCurrentMap(zone);
        // With no node current, reporting the zone selects nothing.
        QVERIFY(!tree.Model()->GetCurrentItem());
        MakeCurrent(tree, f.root, EMAP_NODE_MAP);
        // Once root is current, reporting the zone moves the current node to the zone.
        tree.OnSetCurrentMap(zone);
        QCOMPARE(tree.Model()->GetCurrentItem()->bean.Id64(), f.zone);
    }

    void cloudHotSpotsByAccount_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<bool>("listed");
        QTest::newRow("the same account") << "demo@orvane.example" << true;
        QTest::newRow("another account") << "other@orvane.example" << false;
    }
    void cloudHotSpotsByAccount()
    {
        QFETCH(QString, remembered);
        QFETCH(bool, listed);
        MapFixture f;
        QVERIFY(f.Ok());
        // The cloud hot spot is placed on the fixture's root map, and a positive id shows it was
        // stored.
        const long long id = AddCloudHotSpot(f.root, "Shared Cam Street", "Street");
        QVERIFY(id > 0);
        const RememberedCloudUser account(remembered);
        MapRelation tree;
        // The remembered account is in place before InitModel builds the tree.
        tree.InitModel();
        // The hot spot is found only in the row marked as listed, the one named for the same
        // account.
        QCOMPARE(Find(tree.Model(), id, EMAP_NODE_POINT).isValid(), listed);
    }
};

ORVANE_TEST(TestMapTrees);
#include "tst_map_trees.moc"
