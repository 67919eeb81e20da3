// The wall page's camera tree and its page: which cameras it offers, the
// favourite stars, what the page relays, selecting a camera, a failed listing.
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "common/txt_err_code.h"
#include "popup_log.h"
#include "test_registry.h"
#include "tree_clicks.h"
#include "kit/treeviewex.h"
#include "wall/wall_channel_panel.h"
#include "wall/wall_chn_panel.h"
#include "wall_test_util.h"

using namespace walltest;
using treetest::NodeById;

namespace {

// Looks the device up in the simulated site by its name, so the data rows and the cases can name
// devices instead of carrying ids.
long long Dev(const char* name)
{
    return simctl::DeviceIdByName(name);
}

// The star a channel node carries; -1 without one.
int StarOf(DevicePanel* tree, CHN_ID chn, QString* icon = nullptr)
{
    TreeItem* item = NodeById(tree, chn, TREE_NODE_VIDEO);
    // A missing node and a node with no buttons both give -1, so a hidden camera and a camera
    // without a star read the same here.
    if (!item || item->buttons.isEmpty())
        return -1;
    if (icon)
        *icon = item->buttons.first().second;
    // The first button's first member is its kind, compared against TREE_BTN_ADD_FAVORITE or
    // TREE_BTN_DEL_FAVORITE; its second is the icon path handed back through icon.
    return item->buttons.first().first;
}

// Puts the channel under the favourites root. QCOMPARE returns only from this helper on failure,
// so the caller goes on but the case is already marked failed.
void AddFavourite(CHN_ID chn)
{
    long long root = 0;
    // A zero return is success; root is filled by the call and then used as the organisation the
    // channel is added to.
    QCOMPARE(Svc()->GetCollectRoot(root), 0);
    QCOMPARE(Svc()->AvAddChnsByOrg(root, { chn }), 0);
}

} // namespace

class TestWallChn : public QObject {
    Q_OBJECT

private slots:
    // init and cleanup bracket every row of every case, so each page below is built over a site
    // that FreshSite has just set up.
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    // Each row names a device and a channel number and says whether the page's tree must hold that
    // camera; only the two shared cloud rows expect no node.
    void offersWallCameras_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("shown");
        QTest::newRow("recorder camera") << "NVR Lobby" << 1 << true;
        QTest::newRow("offline camera still listed") << "NVR Lobby" << 15 << true;
        QTest::newRow("plate camera") << "Plate Gate" << 1 << true;
        QTest::newRow("own cloud recorder") << "Cloud NVR Home" << 1 << true;
        QTest::newRow("shared cloud recorder hidden") << "Shared NVR Shop" << 1 << false;
        QTest::newRow("shared cloud camera hidden") << "Shared Cam Street" << 1 << false;
    }
    void offersWallCameras()
    {
        QFETCH(QString, device);
        QFETCH(int, number);
        QFETCH(bool, shown);
        WallChnPanel page;
        DevicePanel* tree = page.GetChannelPanel();
        // MakeId joins the device id and the channel number into the one CHN_ID that NodeById
        // searches for.
        const CHN_ID chn = CChannelBean::MakeId(Dev(qPrintable(device)), number);
        QCOMPARE(NodeById(tree, chn, TREE_NODE_VIDEO) != nullptr, shown);
        // Only cameras: no audio, alarm or decoder nodes, no decoding device.
        QVERIFY(!NodeById(tree, CChannelBean::MakeId(Dev("NVR Lobby"), 1), TREE_NODE_AUDIO));
        QVERIFY(!NodeById(tree, Dev("Decoder Wall"), TREE_NODE_DEVICE));
        QVERIFY(!NodeById(tree, Dev("Alarm Host"), TREE_NODE_DEVICE));
        // The tree must be checkable, because ticking is how several cameras are chosen for one
        // drag.
        QVERIFY(tree->GetTreeModel()->IsCheckable());
    }

    void logicalGroupsKeepTheCloudRule()
    {
        // A positive id means the group was made; it is then made the only logical root before the
        // tree is built.
        const long long group = simctl::AddLogicGroup(-1, "Wall Cameras");
        QVERIFY(group > 0);
        const CHN_ID plate = CChannelBean::MakeId(Dev("Plate Gate"), 1);
        const CHN_ID street = CChannelBean::MakeId(Dev("Shared Cam Street"), 1);
        QCOMPARE(simctl::PlaceChannel(plate, group), 0);
        QCOMPARE(simctl::PlaceChannel(street, group), 0);
        // The roots are set before the WallChannelPanel is constructed, since the tree lists its
        // nodes when it is built.
        QCOMPARE(simctl::SetLogicRoots({ group }), 0);
        WallChannelPanel tree;
        QVERIFY(NodeById(&tree, plate, TREE_NODE_VIDEO));
        QVERIFY(!NodeById(&tree, street, TREE_NODE_VIDEO));
    }

    void dragsCamerasOntoTheWall_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("dragType"); // 0: no drag
        // Only this row ticks channels 1 and 3 and gets a checked-channels drag; unticked camera
        // rows drag the single current node, and the device row gives no drag data, read as 0.
        QTest::newRow("ticked cameras") << "NVR Lobby 1" << true << int(TREE_DRAG_CHECKED_CHANNELS);
        QTest::newRow("current camera") << "NVR Lobby 2" << false << int(TREE_DRAG_NODE);
        QTest::newRow("offline camera") << "NVR Lobby 15" << false << int(TREE_DRAG_NODE);
        QTest::newRow("device") << "NVR Lobby" << false << 0;
    }
    void dragsCamerasOntoTheWall()
    {
        QFETCH(QString, current);
        QFETCH(bool, tick);
        QFETCH(int, dragType);
        WallChannelPanel tree;
        const long long nvr = Dev("NVR Lobby");
        // "NVR Lobby 15" splits into three parts and "NVR Lobby" into two, so two parts mean the
        // device row; otherwise the last part is the channel number. This only holds while device
        // names have exactly one space.
        const QStringList parts = current.split(QLatin1Char(' '));
        const bool device = parts.size() == 2;
        const qint64 id = device ? nvr : CChannelBean::MakeId(nvr, parts.last().toInt());
        const int type = device ? TREE_NODE_DEVICE : TREE_NODE_VIDEO;
        if (tick) {
            QVERIFY(treetest::Tick(&tree, CChannelBean::MakeId(nvr, 1), TREE_NODE_VIDEO));
            QVERIFY(treetest::Tick(&tree, CChannelBean::MakeId(nvr, 3), TREE_NODE_VIDEO));
        }
        // CreateDragData works from the view's current index, so the node under test is made
        // current first.
        tree.GetTreeView()->setCurrentIndex(tree.GetTreeModel()->FindIndex(NodeById(&tree, id, type)));
        // The test deletes whatever drag data it gets back when the case ends; a null result
        // stands for no drag.
        std::unique_ptr<QMimeData> mime(tree.GetTreeView()->CreateDragData());
        QCOMPARE(mime ? mime->property("type").toInt() : 0, dragType);
        if (dragType == TREE_DRAG_CHECKED_CHANNELS) {
            // The order is the tree's; the wall spreads them in it.
            QList<qlonglong> ids = *reinterpret_cast<const QList<qlonglong>*>(mime->property("id").toLongLong());
            // Sorting makes the check independent of that order; the expected list is channel 1,
            // then channel 3.
            std::sort(ids.begin(), ids.end());
            QCOMPARE(ids, (QList<qlonglong>{ CChannelBean::MakeId(nvr, 1), CChannelBean::MakeId(nvr, 3) }));
        } else if (dragType == TREE_DRAG_NODE) {
            // A single-node drag carries the node's own id, a channel id here.
            QCOMPARE(mime->property("id").toLongLong(), id);
        }
    }

    void starsFollowFavourites()
    {
        const CHN_ID fav = CChannelBean::MakeId(Dev("NVR Lobby"), 2);
        const CHN_ID plain = CChannelBean::MakeId(Dev("NVR Lobby"), 3);
        // The favourite is added before the page exists, so the tree reads it when it first
        // builds.
        AddFavourite(fav);
        WallChnPanel page;
        WallChannelPanel* tree = page.GetChannelPanel();
        QString icon;
        // A favourite carries the remove button with the orange star; the plain channel carries
        // the add button with the white star.
        QCOMPARE(StarOf(tree, fav, &icon), int(TREE_BTN_DEL_FAVORITE));
        QCOMPARE(icon, QStringLiteral(":/pic/button/star_orange.png"));
        QCOMPARE(StarOf(tree, plain, &icon), int(TREE_BTN_ADD_FAVORITE));
        QCOMPARE(icon, QStringLiteral(":/pic/button/star_white.png"));

        // Favourites unreadable: the stars go at the next rebuild, not before.
        emit page.hide_chn_col_btn(false);
        QCOMPARE(StarOf(tree, plain), int(TREE_BTN_ADD_FAVORITE));
        tree->ReloadTree();
        // After the rebuild, neither the plain channel nor the favourite carries a button.
        QCOMPARE(StarOf(tree, plain), -1);
        QCOMPARE(StarOf(tree, fav), -1);
        // Signalling true and rebuilding again brings the stars back.
        emit page.hide_chn_col_btn(true);
        tree->ReloadTree();
        QCOMPARE(StarOf(tree, fav), int(TREE_BTN_DEL_FAVORITE));
    }

    void relaysButtonsAndStars()
    {
        WallChnPanel page;
        QSignalSpy toSel(&page, &WallChnPanel::WallToSel);
        QSignalSpy toAll(&page, &WallChnPanel::WallToAll);
        QSignalSpy open(&page, &WallChnPanel::open_collect_dialog);
        QSignalSpy del(&page, &WallChnPanel::del_collect_chn);
        // The two play buttons are found by object name, so renaming them in the page breaks this
        // case.
        auto* screen = page.findChild<QPushButton*>(QStringLiteral("btnPlayToScreen"));
        auto* wall = page.findChild<QPushButton*>(QStringLiteral("btnPlayToWall"));
        QVERIFY(screen && wall);
        QCOMPARE(screen->toolTip(), QStringLiteral("Play on Screen"));
        QCOMPARE(wall->toolTip(), QStringLiteral("Play on Wall"));
        QVERIFY(page.findChild<QFrame*>(QStringLiteral("ScenePanelFrame")));
        // Play on Screen emits only WallToSel; Play on Wall then emits WallToAll once.
        screen->click();
        QCOMPARE(toSel.count(), 1);
        QCOMPARE(toAll.count(), 0);
        wall->click();
        QCOMPARE(toAll.count(), 1);

        // The id carries extra bits above the channel's own id; the page must relay it exactly as
        // given.
        const CHN_ID chn = CChannelBean::MakeId(Dev("NVR Lobby"), 1) + (7LL << 40);
        emit page.GetChannelPanel()->open_collect_dialog(chn);
        emit page.GetChannelPanel()->del_collect_chn(chn);
        QCOMPARE(open.count(), 1);
        // The spy's first entry is the first emission, and its first element is the CHN_ID
        // argument.
        QCOMPARE(open.first().first().value<CHN_ID>(), chn);
        QCOMPARE(del.count(), 1);
        QCOMPARE(del.first().first().value<CHN_ID>(), chn);
    }

    void selectChannel()
    {
        WallChannelPanel tree;
        // Channel 4 of NVR Parking becomes current, and GetCurrentId for video nodes returns it.
        const CHN_ID cam = CChannelBean::MakeId(Dev("NVR Parking"), 4);
        tree.SelectChannel(cam);
        QCOMPARE(tree.GetCurrentId(TREE_NODE_VIDEO), cam);
        // A camera the tree does not hold leaves the current node alone.
        tree.SelectChannel(CChannelBean::MakeId(Dev("Shared Cam Street"), 1));
        QCOMPARE(tree.GetCurrentId(TREE_NODE_VIDEO), cam);
        // An id equal to cam plus 100 << 32 must also leave GetCurrentId returning cam, high bits
        // included.
        tree.SelectChannel(CChannelBean::MakeId(Dev("NVR Parking"), 4) + (1LL << 32) * 100);
        QCOMPARE(tree.GetCurrentId(TREE_NODE_VIDEO), cam);
    }

    void failedListingIsShown_data()
    {
        QTest::addColumn<QString>("op");
        // Each row makes one listing call fail once while the tree is being built.
        QTest::newRow("device channels") << "DevGetChannelList";
        QTest::newRow("group channels") << "DevGetLogicChannelList";
    }
    void failedListingIsShown()
    {
        QFETCH(QString, op);
        PopupLog popups;
        // FailNext with a count of 1 fails only the next call of op; later calls succeed.
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_REQUEST_TIMEOUT);
        WallChannelPanel tree;
        // Exactly one popup, with the timeout's text as the popup log records it.
        QCOMPARE(popups.Texts(), QStringList(PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_REQUEST_TIMEOUT))));
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
        // The devices listed after the failure are still there.
        QVERIFY(NodeById(&tree, CChannelBean::MakeId(Dev("Plate Gate"), 1), TREE_NODE_VIDEO));
    }
};

// The moc include below is required because this Q_OBJECT class is declared in a .cpp file.
ORVANE_TEST(TestWallChn);
#include "tst_wall_chn.moc"
