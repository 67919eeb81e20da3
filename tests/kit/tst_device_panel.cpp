// DevicePanel against the demo site: the tree it builds, rebuilds on service
// events, state kept across rebuilds, the keyword filter, checks, drags,
// clicks and failures.
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include "common/txt_err_code.h"
#include "cut_texts.h"
#include "panel_fixture.h"
#include "service_manager.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace panel_test;

namespace {

// Tests DevicePanel against a simulated site that init resets and logs into before every test
// function. Each test builds a panel, finds nodes through helpers given bare names, and changes
// the site through simctl calls that raise service events. Rebuilds are counted with a QSignalSpy
// on the model's modelReset, and ShowAndSettle absorbs the rebuild that showing causes so later
// counts start at zero. HookedPanel overrides the panel's hooks to show how a subclass shapes the
// tree. Data-driven cases pair a _data function of rows with a body that fetches them, and
// kOffline is the status given to channels to take them offline.
const int kOffline = SVC_ERR_CHANNEL_OFFLINE;

// Waits for the rebuild that follows showing the panel.
void ShowAndSettle(DevicePanel& panel, QSignalSpy& resets)
{
    panel.show();
    // QVERIFY and QTRY_COMPARE return only from this helper on failure, so each caller wraps the
    // call in a macro that checks for failure afterwards.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Showing leads to exactly one rebuild; counting it and then clearing the spy lets each test
    // expect 0 or 1 for the changes it makes itself.
    QTRY_COMPARE(resets.count(), 1);
    resets.clear();
}

// A page's panel: buttons on video channels, a device kept whatever its
// channels, channels hidden by name, counts switched off on demand.
class HookedPanel : public DevicePanel {
public:
    // m_bShowCount is set before RefreshTree so the first build already uses the chosen count
    // setting. The two public fields still hold their defaults during this build, so tests set
    // them and call ReloadTree.
    explicit HookedPanel(bool counts = true)
    {
        m_bShowCount = counts;
        RefreshTree(true);
    }

    // Empty turns the hiding off; otherwise any channel whose name starts with this text is
    // dropped before the base class decides.
    QString hiddenChannelPrefix;
    // The device whose name equals this gets force set, which keeps it in the tree even when none
    // of its channels is shown.
    QString forcedDevice;

protected:
    // Every device is accepted; only the force flag varies, and it is true just for an exact name
    // match.
    bool IsDeviceShown(const CDeviceBean& dev, bool& force) override
    {
        force = QString::fromStdString(dev.name) == forcedDevice;
        return true;
    }
    // The prefix check runs first, so a hidden channel never reaches the base class, which may
    // also add overlay icons.
    bool IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons) override
    {
        if (!hiddenChannelPrefix.isEmpty() && QString::fromStdString(chn.name).startsWith(hiddenChannelPrefix))
            return false;
        return DevicePanel::IsChannelShown(chn, overlayIcons);
    }
    // Only video channels get buttons, and returning false for other kinds leaves them bare. The
    // ids 0 to 3 become cells 24 px wide, which nodeButtonClicks hits at buttonsLeft + id * 24 +
    // 12. The two icon lists are kept parallel, one hover icon for each button.
    bool GetChannelButtons(
        const CChannelBean& chn, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons) override
    {
        if (chn.type != CHANNEL_TYPE_VIDEO)
            return false;
        for (int id = 0; id < 4; ++id) {
            buttons.append({ id, QStringLiteral(":/pic/tree/add_normal.png") });
            hoverIcons.append(QStringLiteral(":/pic/tree/add_hover.png"));
        }
        return true;
    }
};

} // namespace

// Slots run in groups: tree shape, rebuilds on events, state kept across rebuilds, keyword filter,
// checks, drags, clicks and failures.
class TstDevicePanel : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function, so every test starts from the same site and
    // session.
    void init();

    void physicalTreeOfDemoSite();
    void countsInNames_data();
    void countsInNames();
    void nodeIcons_data();
    void nodeIcons();
    void deviceIconByType_data();
    void deviceIconByType();
    void hooksShapeTheTree();
    void namesWholeInNarrowColumn_data();
    void namesWholeInNarrowColumn();

    void statusChangeRebuildsAfterDelay();
    void burstOfEventsRebuildsOnce();
    void otherEventsIgnored();
    void hiddenPanelIgnoresEvents();
    void checksExpansionScrollKept();
    void currentNodeKept();

    void keywordKeepsAncestorsAndDescendants();
    void keywordSurvivesRebuildAndReloadClearsIt();

    void checkedChannelsInKindOrder();
    void checkedDevicesInTreeOrder();
    void emptyCheckHint_data();
    void emptyCheckHint();
    void restoreCheckStateUndoesLastCheck();

    void dragOfOneNode();
    void dragOfParentNeedsPermission();
    void dragOfCheckedChannels();

    void nodeButtonClicks_data();
    void nodeButtonClicks();
    void selectChannelById();

    void onePopupPerRebuild_data();
    void onePopupPerRebuild();
    void destroyedWhileEventsArrive();
    void destroyedWithFocusedKeywordBox();
};

void TstDevicePanel::init()
{
    // A non-zero return means the site could not be reset and the test stops here.
    QCOMPARE(simctl::ResetSite(), 0);
    QCOMPARE(CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0), 0);
    // Waiting for the login's events to be delivered keeps them from causing a rebuild inside the
    // test body.
    QVERIFY(simctl::WaitEventsDelivered());
}

void TstDevicePanel::physicalTreeOfDemoSite()
{
    DevicePanel panel;
    TreeModel* model = panel.GetTreeModel();
    // The tester checks the model's consistency for as long as it lives and reports any breach as
    // a QtTest failure.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // The physical root is called "root" whatever the site names it.
    const QStringList top = ChildNames(model, nullptr);
    QCOMPARE(top.size(), 1);
    // ChildNames returns the names with their "(online/total)" suffix, so only the prefix is
    // compared; Node is given bare names throughout.
    QVERIFY2(top.first().startsWith(QLatin1String("root(")), qPrintable(top.first()));
    TreeItem* root = Node(model, QStringLiteral("root"));
    QCOMPARE(root->bean.nodeType, int(TREE_NODE_ORG));
    QCOMPARE(root->icon, QStringLiteral(":/pic/widget/org_normal.png"));

    // Sub-organisations first, then devices; an organisation without devices has no node.
    QStringList orgs;
    // left(indexOf('(')) strips the suffix; a name with no '(' gives indexOf -1, and left(-1)
    // returns the whole string.
    for (const QString& name : ChildNames(model, root))
        orgs << name.left(name.indexOf(QLatin1Char('(')));
    QCOMPARE(orgs, (QStringList{ "Main Building", "Parking", "Warehouse", "Cloud" }));
    QVERIFY(!Node(model, QStringLiteral("Annex")));
    QStringList mainBuilding;
    for (const QString& name : ChildNames(model, Node(model, QStringLiteral("Main Building"))))
        mainBuilding << name.left(name.indexOf(QLatin1Char('(')));
    // Only the first three children are fixed; any devices after them are not checked here.
    QCOMPARE(mainBuilding.mid(0, 3), (QStringList{ "Lobby", "Floor 2", "Decoder Wall" }));

    // A camera with one channel sits directly under its organisation.
    TreeItem* fisheye = Node(model, QStringLiteral("Fisheye Hall"));
    QVERIFY(fisheye);
    QCOMPARE(fisheye->bean.nodeType, int(TREE_NODE_VIDEO));
    QCOMPARE(fisheye->GetParent(), Node(model, QStringLiteral("Floor 2")));
    // A recorder's node and its channels.
    TreeItem* nvr = Node(model, QStringLiteral("NVR Lobby"));
    QCOMPARE(nvr->bean.nodeType, int(TREE_NODE_DEVICE));
    // Twenty-three children, the same total that the "NVR Lobby(20/23)" name reports.
    QCOMPARE(nvr->ChildCount(), 23);
    TreeItem* cam = Node(model, QStringLiteral("Lobby Cam 03"), nvr);
    QCOMPARE(cam->bean.number, 3);
    // Channel ids carry their device id, as MakeId later builds them from a device id and a
    // number, so DevIdOf recovers the recorder from the camera.
    QCOMPARE(CChannelBean::DevIdOf(Id(cam)), Id(nvr));
    // Input ports (kind 8) get no node.
    QVERIFY(!Node(model, QStringLiteral("Decoder HDMI In")));
    QVERIFY(!Node(model, QStringLiteral("Controller Input 01")));

    // The reading list is the bare name's, not the suffixed one's.
    QList<PinyinItem> bare;
    PinyinManager::GetInstance()->GetPinyin(QStringLiteral("NVR Lobby"), bare);
    // Only the lengths are compared; a reading list built from the suffixed name would differ from
    // the bare name's.
    QCOMPARE(TreeModel::Readings(nvr).size(), bare.size());
}

void TstDevicePanel::countsInNames_data()
{
    // bare is what Node is given; name is the full text with "(online/total)" appended.
    QTest::addColumn<QString>("bare");
    QTest::addColumn<QString>("name");
    // Online channels count 0, 2014 and 5095; every kind that gets a node counts.
    QTest::newRow("recorder") << "NVR Lobby" << "NVR Lobby(20/23)";
    QTest::newRow("recorder 2014") << "NVR Parking" << "NVR Parking(12/16)";
    QTest::newRow("offline remote system") << "VMS Branch" << "VMS Branch(0/8)";
    QTest::newRow("input port not counted") << "Decoder Wall"
                                            << "Decoder Wall(5/5)";
    QTest::newRow("input ports not counted") << "Wall Controller"
                                             << "Wall Controller(16/16)";
    QTest::newRow("one offline door") << "Door Controller"
                                      << "Door Controller(7/8)";
    QTest::newRow("organisation") << "Lobby" << "Lobby(25/28)";
    QTest::newRow("devices without node count") << "Floor 2"
                                                << "Floor 2(5/7)";
    QTest::newRow("nested organisation") << "Main Building"
                                         << "Main Building(85/92)";
    QTest::newRow("cloud") << "Cloud" << "Cloud(9/10)";
    QTest::newRow("root") << "root"
                          << "root(118/141)";
}

// Each row builds a fresh panel, so the counts come from the site as init left it.
void TstDevicePanel::countsInNames()
{
    QFETCH(QString, bare);
    QFETCH(QString, name);
    DevicePanel panel;
    TreeItem* item = Node(panel.GetTreeModel(), bare);
    QVERIFY(item);
    // bean.name holds the displayed name with its counts, not the bare one used to find the node.
    QCOMPARE(item->bean.name, name);
}

// At the width the pages' left columns give, every name with its counts
// shows whole in both languages: the tree scrolls sideways rather than cut.
void TstDevicePanel::namesWholeInNarrowColumn_data()
{
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QString>("language");
    // Four rows, e.g. "Eng" and "Chs, checkable": each language with and without check boxes.
    for (const bool checkable : { false, true }) {
        for (const char* code : { "Eng", "Chs" })
            QTest::addRow("%s%s", code, checkable ? ", checkable" : "") << checkable << QString::fromLatin1(code);
    }
}

void TstDevicePanel::namesWholeInNarrowColumn()
{
    QFETCH(bool, checkable);
    QFETCH(QString, language);
    // The look object stays in scope for the whole test, so the language it takes holds while the
    // panel is built and measured.
    cuttexts::ClientLook look(language);
    DevicePanel panel;
    // The first argument turns on check boxes, as in the other check tests, so the row loses 20 px
    // to them.
    panel.SetTreeMode(checkable, false, true, true);
    panel.resize(245, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    TreeViewEx* view = panel.GetTreeView();
    // expandAll is needed because collapsed rows have no valid visualRect to measure.
    view->expandAll();
    QStringList cut;
    // Breadth-first walk from the invalid root index; every child is queued, so all levels are
    // measured.
    QList<QModelIndex> pending { QModelIndex() };
    const QFontMetrics metrics = view->viewport()->fontMetrics();
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeFirst();
        for (int row = 0; row < view->model()->rowCount(parent); ++row) {
            const QModelIndex index = view->model()->index(row, 0, parent);
            pending << index;
            const TreeItem* item = TreeModel::ItemFromIndex(index);
            // The check box and the icon come before the text.
            const int room = view->visualRect(index).width() - (checkable ? 20 : 0) - (item->icon.isEmpty() ? 0 : 24);
            const int needed = metrics.horizontalAdvance(item->bean.name);
            if (room < needed)
                cut << QStringLiteral("\"%1\": %2 of %3 px").arg(item->bean.name).arg(room).arg(needed);
        }
    }
    // Joining the misses into one string makes a failure list every cut name with its room and
    // need, and an empty string means none were cut.
    QCOMPARE(cut.join(QLatin1String("; ")), QString());
}

void TstDevicePanel::nodeIcons_data()
{
    QTest::addColumn<QString>("bare");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<QString>("icon");
    // cloudSign says whether the cloud overlay must be among the node's overlay icons.
    QTest::addColumn<bool>("cloudSign");

    const int video = TREE_NODE_VIDEO;
    const int dev = TREE_NODE_DEVICE;
    QTest::newRow("video") << "Lobby Cam 01" << video << ":/pic/tree_node/chn_video.png" << false;
    QTest::newRow("ptz") << "Lobby Cam 03" << video << ":/pic/tree_node/chn_video_ptz.png" << false;
    QTest::newRow("video offline") << "Lobby Cam 14" << video << ":/pic/tree_node/chn_video_offline.png" << false;
    QTest::newRow("device offline") << "Bullet Corridor" << video << ":/pic/tree_node/chn_video_offline.png"
                                    << false;
    QTest::newRow("decoding") << "Wall Output 01" << int(TREE_NODE_DECODE) << ":/pic/tree_node/chn_dc.png"
                              << false;
    QTest::newRow("alarm in offline") << "Detector 08" << int(TREE_NODE_ALARM_IN)
                                      << ":/pic/tree_node/chn_switch_offline.png" << false;
    QTest::newRow("ring") << "Doorbell 01" << int(TREE_NODE_ALARM_IN) << ":/pic/tree_node/chn_ring.png" << false;
    QTest::newRow("alarm out") << "Siren 01" << int(TREE_NODE_ALARM_OUT) << ":/pic/tree_node/chn_switch.png"
                               << false;
    QTest::newRow("recorder audio") << "Lobby Audio" << int(TREE_NODE_AUDIO)
                                    << ":/pic/tree_node/chn_audio_nvr.png" << false;
    QTest::newRow("camera audio") << "PTZ Dome Entrance Audio" << int(TREE_NODE_CAM_AUDIO)
                                  << ":/pic/tree_node/chn_audio_cam.png" << false;
    QTest::newRow("alarm point") << "Zone 01" << int(TREE_NODE_ALARM_POINT)
                                 << ":/pic/tree_node/chn_da_point.png" << false;
    QTest::newRow("door") << "Door 01" << int(TREE_NODE_DOOR) << ":/pic/tree_node/chn_da_door.png" << false;
    // Only the shared channels carry the cloud sign; "Home 01", a cloud account's own channel,
    // does not.
    QTest::newRow("shared recorder channel") << "Shop 01" << video << ":/pic/tree_node/chn_video.png" << true;
    QTest::newRow("shared PTZ camera") << "Street" << video << ":/pic/tree_node/chn_video_ptz.png" << true;
    QTest::newRow("own cloud channel") << "Home 01" << video << ":/pic/tree_node/chn_video.png" << false;

    QTest::newRow("dev recorder") << "NVR Lobby" << dev << ":/pic/tree_node/dev_nvr.png" << false;
    QTest::newRow("dev recorder notice")
        << "NVR Parking" << dev << ":/picorvane/tree_node/refresh_dev_notify.png" << false;
    QTest::newRow("dev camera") << "PTZ Dome Entrance" << dev << ":/pic/tree_node/dev_ipc.png" << false;
    QTest::newRow("dev decoder 5095") << "Decoder Mini" << dev << ":/pic/tree_node/dev_dc.png" << false;
    QTest::newRow("dev encoder") << "Encoder Analog" << dev << ":/pic/tree_node/dev_ec.png" << false;
    QTest::newRow("dev vms offline") << "VMS Branch" << dev << ":/pic/tree_node/dev_vms_offline.png" << false;
    QTest::newRow("dev alarm host") << "Alarm Host" << dev << ":/pic/tree_node/dev_da.png" << false;
    QTest::newRow("dev door") << "Door Controller" << dev << ":/pic/tree_node/dev_da.png" << false;
    QTest::newRow("dev door offline")
        << "Door Controller Warehouse" << dev << ":/pic/tree_node/dev_da_offline.png" << false;
    QTest::newRow("dev alarm panel") << "Alarm Panel" << dev << ":/pic/tree_node/dev_da.png" << false;
    QTest::newRow("dev audio unit") << "Audio Unit" << dev << ":/pic/tree_node/dev_ec.png" << false;
    QTest::newRow("dev wall controller")
        << "Wall Controller" << dev << ":/pic/tree_node/dev_ADU.png" << false;
    QTest::newRow("dev decoding card") << "Decoding Card" << dev << ":/pic/tree_node/dev_ADU.png" << false;
    QTest::newRow("dev cloud recorder")
        << "Cloud NVR Home" << dev << ":/pic/tree_node/cloud_dev.png" << false;
    QTest::newRow("dev shared") << "Shared NVR Shop" << dev << ":/pic/tree_node/dev_unknown.png" << false;
}

// Each row looks up one node and checks its kind, its icon and whether it carries the cloud
// overlay.
void TstDevicePanel::nodeIcons()
{
    QFETCH(QString, bare);
    QFETCH(int, nodeType);
    QFETCH(QString, icon);
    QFETCH(bool, cloudSign);
    DevicePanel panel;
    TreeItem* item = Node(panel.GetTreeModel(), bare);
    QVERIFY(item);
    QCOMPARE(item->bean.nodeType, nodeType);
    QCOMPARE(item->icon, icon);
    // contains tests only for the cloud sign; other overlay icons on the node do not matter.
    QCOMPARE(item->overlayIcons.contains(QStringLiteral(":/pic/status/cloud_sign.png")), cloudSign);
    // What the delegate draws.
    QCOMPARE(panel.GetTreeModel()->FindIndex(item).data(Qt::DisplayRole).toString(), item->bean.name);
}

// Rows show that notice changes the icon only for some types: the cloud camera's does change,
// while the recorder offline with notice keeps the plain offline icon.
void TstDevicePanel::deviceIconByType_data()
{
    // Codes the demo site does not seed, placeholders included.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("notice");
    QTest::addColumn<QString>("icon");
    QTest::newRow("camera family 256") << 256 << 0 << 0 << ":/pic/tree_node/dev_ipc.png";
    QTest::newRow("camera family 1024 offline") << 1024 << 2005 << 0 << ":/pic/tree_node/dev_ipc_offline.png";
    QTest::newRow("camera family 2048") << 2048 << 2014 << 0 << ":/pic/tree_node/dev_ipc.png";
    QTest::newRow("decoder 8 offline") << 8 << 2005 << 0 << ":/pic/tree_node/dev_dc_offline.png";
    QTest::newRow("decoding card offline") << 512 << 7 << 0 << ":/pic/tree_node/dev_ADU_offline.png";
    QTest::newRow("alarm panel offline") << 4096 << 2005 << 0 << ":/pic/tree_node/dev_da_offline.png";
    QTest::newRow("cloud camera") << 36868 << 0 << 0 << ":/pic/tree_node/cloud_dev.png";
    QTest::newRow("cloud camera update")
        << 36868 << 5095 << 1 << ":/picorvane/tree_node/cloud_dev_update.png";
    QTest::newRow("cloud recorder offline")
        << 36869 << 2005 << 1 << ":/picorvane/tree_node/cloud_dev_off.png";
    QTest::newRow("recorder offline with notice") << 1 << 2005 << 1 << ":/pic/tree_node/dev_nvr_offline.png";
    QTest::newRow("CDU controller") << 129 << 0 << 0 << ":/pic/tree_node/dev_unknown.png";
    QTest::newRow("new encoder") << -1 << 2005 << 0 << ":/pic/tree_node/dev_unknown_offline.png";
    QTest::newRow("new decoder") << 130 << 2005 << 0 << ":/pic/tree_node/dev_unknown_offline.png";
    QTest::newRow("registered cloud device") << 36867 << 0 << 0 << ":/pic/tree_node/dev_unknown.png";
    QTest::newRow("shared camera") << 36871 << 0 << 0 << ":/pic/tree_node/dev_unknown.png";
}

void TstDevicePanel::deviceIconByType()
{
    QFETCH(int, type);
    QFETCH(int, status);
    QFETCH(int, notice);
    QFETCH(QString, icon);
    // Only type, status and notice are set; the static GetDeviceIconPath is called without any
    // panel or site.
    CDeviceBean dev;
    dev.type = type;
    dev.status = status;
    dev.notice = notice;
    QCOMPARE(DevicePanel::GetDeviceIconPath(dev), icon);
}

void TstDevicePanel::hooksShapeTheTree()
{
    // Counts off; the recorder's video channels hidden; the encoder kept
    // although all its channels are hidden.
    HookedPanel panel(false);
    panel.hiddenChannelPrefix = QStringLiteral("Analog");
    panel.forcedDevice = QStringLiteral("Encoder Analog");
    // The constructor built the tree before the fields were set, so a reload is needed for the
    // hooks to see them.
    panel.ReloadTree();
    TreeModel* model = panel.GetTreeModel();
    QCOMPARE(Node(model, QStringLiteral("Lobby"))->bean.name, QStringLiteral("Lobby"));
    TreeItem* encoder = Node(model, QStringLiteral("Encoder Analog"));
    QVERIFY(encoder);
    // None of the encoder's channels survive the prefix, yet the forced device stays with no
    // children.
    QCOMPARE(encoder->ChildCount(), 0);
    // Lobby Cam 01 is a video channel, so GetChannelButtons gave it four buttons.
    QCOMPARE(Node(model, QStringLiteral("Lobby Cam 01"))->buttons.size(), 4);

    // Without force the emptied device goes.
    panel.forcedDevice.clear();
    panel.ReloadTree();
    // Once force is off, a device with no shown channel gets no node.
    QVERIFY(!Node(model, QStringLiteral("Encoder Analog")));
    // VMS Branch stays: none of its channels start with the prefix, even though all of them are
    // offline.
    QVERIFY(Node(model, QStringLiteral("VMS Branch")));
}

void TstDevicePanel::statusChangeRebuildsAfterDelay()
{
    DevicePanel panel;
    TreeModel* model = panel.GetTreeModel();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    ORVANE_CHECKED(ShowAndSettle(panel, resets));

    const qint64 cam = Id(Node(model, QStringLiteral("Lobby Cam 01")));
    const qint64 vms = Id(Node(model, QStringLiteral("VMS Branch")));
    // One camera goes offline and the VMS device gets status 0, which the count rows treat as
    // online.
    QCOMPARE(simctl::SetChannelStatus(cam, kOffline), 0);
    QCOMPARE(simctl::SetDeviceStatus(vms, 0), 0);
    QVERIFY(simctl::WaitEventsDelivered());
    // Not at once: the rebuild waits for the rest of the burst.
    QCOMPARE(resets.count(), 0);
    QTRY_COMPARE(resets.count(), 1);

    QCOMPARE(Node(model, QStringLiteral("Lobby Cam 01"))->icon, QStringLiteral(":/pic/tree_node/chn_video_offline.png"));
    // One camera fewer online: 20/23 becomes 19/23, and the organisation above goes from 25/28 to
    // 24/28.
    QCOMPARE(Node(model, QStringLiteral("NVR Lobby"))->bean.name, QStringLiteral("NVR Lobby(19/23)"));
    QCOMPARE(Node(model, QStringLiteral("Lobby"))->bean.name, QStringLiteral("Lobby(24/28)"));
    // The VMS icon loses its offline form once the device is online.
    QCOMPARE(Node(model, QStringLiteral("VMS Branch"))->icon, QStringLiteral(":/pic/tree_node/dev_vms.png"));
}

void TstDevicePanel::burstOfEventsRebuildsOnce()
{
    DevicePanel panel;
    TreeModel* model = panel.GetTreeModel();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    ORVANE_CHECKED(ShowAndSettle(panel, resets));

    // Twenty changes, twenty events of type 35.
    const qint64 parking = Id(Node(model, QStringLiteral("NVR Parking")));
    const qint64 lobby = Id(Node(model, QStringLiteral("NVR Lobby")));
    // Sixteen Parking channels plus four Lobby channels make the twenty changes; MakeId builds
    // channel ids from the device id and a number starting at 1.
    for (int n = 1; n <= 16; ++n)
        QCOMPARE(simctl::SetChannelStatus(CChannelBean::MakeId(parking, n), kOffline), 0);
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(simctl::SetChannelStatus(CChannelBean::MakeId(lobby, n), kOffline), 0);
    QVERIFY(simctl::WaitEventsDelivered());

    // One reset covers all twenty events.
    QTRY_COMPARE(resets.count(), 1);
    QCOMPARE(Node(model, QStringLiteral("NVR Parking"))->bean.name, QStringLiteral("NVR Parking(0/16)"));
    // Four of Lobby's twenty online channels went offline: 20 - 4 = 16.
    QCOMPARE(Node(model, QStringLiteral("NVR Lobby"))->bean.name, QStringLiteral("NVR Lobby(16/23)"));
    // After 800 ms with nothing new there is still a single reset, so no late rebuild follows the
    // burst.
    QTest::qWait(800);
    QCOMPARE(resets.count(), 1);
}

void TstDevicePanel::otherEventsIgnored()
{
    DevicePanel panel;
    QSignalSpy resets(panel.GetTreeModel(), &QAbstractItemModel::modelReset);
    ORVANE_CHECKED(ShowAndSettle(panel, resets));
    // These event types in the device group are injected without any site change, and none of them
    // may start a rebuild.
    for (int type : { EVENT_DEVICE_STATUS_CHANGED, EVENT_DEVICE_LIST_CHANGED, 36 }) {
        CEventBean event;
        event.type = type;
        simctl::InjectEvent(EVENT_GROUP_DEVICE, event);
    }
    QVERIFY(simctl::WaitEventsDelivered());
    // 700 ms is longer than the rebuild delay seen in the other tests, so a rebuild would have
    // shown by now.
    QTest::qWait(700);
    QCOMPARE(resets.count(), 0);
}

void TstDevicePanel::hiddenPanelIgnoresEvents()
{
    DevicePanel panel;
    TreeModel* model = panel.GetTreeModel();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    ORVANE_CHECKED(ShowAndSettle(panel, resets));
    // Hidden after settling, so events arriving from now on find the panel hidden.
    panel.hide();

    const qint64 cam = Id(Node(model, QStringLiteral("Lobby Cam 01")));
    QCOMPARE(simctl::SetChannelStatus(cam, kOffline), 0);
    QVERIFY(simctl::WaitEventsDelivered());
    QTest::qWait(700);
    QCOMPARE(resets.count(), 0);
    // The icon is still the online one, as the tree was not rebuilt while hidden.
    QCOMPARE(Node(model, QStringLiteral("Lobby Cam 01"))->icon, QStringLiteral(":/pic/tree_node/chn_video.png"));

    // Shown again: rebuilt shortly after, with what changed meanwhile.
    panel.show();
    QTRY_COMPARE(resets.count(), 1);
    QCOMPARE(Node(model, QStringLiteral("Lobby Cam 01"))->icon, QStringLiteral(":/pic/tree_node/chn_video_offline.png"));
}

void TstDevicePanel::checksExpansionScrollKept()
{
    DevicePanel panel;
    panel.SetTreeMode(true, false, false, false);
    // The small height keeps the expanded tree taller than the view, so a vertical scroll bar
    // exists.
    panel.resize(260, 220);
    TreeModel* model = panel.GetTreeModel();
    TreeViewEx* view = panel.GetTreeView();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    ORVANE_CHECKED(ShowAndSettle(panel, resets));

    Check(model, Node(model, QStringLiteral("Lobby Cam 02")), true);
    Check(model, Node(model, QStringLiteral("Siren 01")), true);
    for (const char* name : { "root", "Main Building", "Lobby", "NVR Lobby" })
        view->expand(model->FindIndex(Node(model, QString::fromLatin1(name))));
    // QTRY is needed because the view lays out the expanded rows later, and the scroll maximum
    // grows only then.
    QTRY_VERIFY(view->verticalScrollBar()->maximum() > 10);
    view->verticalScrollBar()->setValue(6);

    // A change elsewhere rebuilds the tree.
    QCOMPARE(simctl::SetChannelStatus(Id(Node(model, QStringLiteral("Parking 01"))), kOffline), 0);
    QTRY_COMPARE(resets.count(), 1);

    QVERIFY(Checked(model, Node(model, QStringLiteral("Lobby Cam 02"))));
    QVERIFY(Checked(model, Node(model, QStringLiteral("Siren 01"))));
    QVERIFY(!Checked(model, Node(model, QStringLiteral("Lobby Cam 01"))));
    QVERIFY(view->isExpanded(model->FindIndex(Node(model, QStringLiteral("NVR Lobby")))));
    // Parking was never expanded, and a rebuild must not expand it.
    QVERIFY(!view->isExpanded(model->FindIndex(Node(model, QStringLiteral("Parking")))));
    // The scroll value may come back only after the new rows are laid out, hence QTRY.
    QTRY_COMPARE(view->verticalScrollBar()->value(), 6);
    QList<CHN_ID> ids;
    QVERIFY(panel.GetCheckedChns(ids, false));
    // Exactly the two checked channels, the alarm output included, come back, and nothing else.
    QCOMPARE(ids.size(), 2);
}

void TstDevicePanel::currentNodeKept()
{
    DevicePanel panel;
    TreeModel* model = panel.GetTreeModel();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    ORVANE_CHECKED(ShowAndSettle(panel, resets));

    const qint64 cam = Id(Node(model, QStringLiteral("Lobby Cam 05")));
    // OnSetSelectChn makes the camera the current node, which GetCurrentId then reports for the
    // video kind.
    panel.OnSetSelectChn(cam);
    QCOMPARE(panel.GetCurrentId(TREE_NODE_VIDEO), cam);
    QCOMPARE(simctl::SetChannelStatus(Id(Node(model, QStringLiteral("Parking 01"))), kOffline), 0);
    QTRY_COMPARE(resets.count(), 1);
    // After the rebuild the same camera is still current, though every node was recreated.
    QCOMPARE(panel.GetCurrentId(TREE_NODE_VIDEO), cam);
}

void TstDevicePanel::keywordKeepsAncestorsAndDescendants()
{
    DevicePanel panel;
    panel.resize(300, 500);
    TreeModel* model = panel.GetTreeModel();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    ORVANE_CHECKED(ShowAndSettle(panel, resets));

    // "Lobby Cam 1" matches Lobby Cam 10 and 16 but not Lobby Cam 01; the matches' ancestors stay
    // visible up to root.
    ORVANE_CHECKED(TypeKeyword(panel, QStringLiteral("Lobby Cam 1")));
    QCOMPARE(model->GetFilter(), QStringLiteral("Lobby Cam 1"));
    for (const char* name : { "Lobby Cam 10", "Lobby Cam 16", "NVR Lobby", "Lobby", "Main Building", "root" })
        QVERIFY2(Shown(panel, Node(model, QString::fromLatin1(name))), name);
    // Siblings that do not match are hidden, even under a shown parent.
    for (const char* name : { "Lobby Cam 01", "Lobby Audio", "Parking 01", "Fisheye Hall", "Parking" })
        QVERIFY2(!Shown(panel, Node(model, QString::fromLatin1(name))), name);

    // A matching organisation shows what lies below it.
    ORVANE_CHECKED(TypeKeyword(panel, QStringLiteral("Floor 2")));
    for (const char* name : { "Floor 2", "Fisheye Hall", "Audio Unit", "Speaker 01" })
        QVERIFY2(Shown(panel, Node(model, QString::fromLatin1(name))), name);
    QVERIFY(!Shown(panel, Node(model, QStringLiteral("Lobby"))));

    // The counts are part of the names.
    ORVANE_CHECKED(TypeKeyword(panel, QStringLiteral("(25/28)")));
    QVERIFY(Shown(panel, Node(model, QStringLiteral("Lobby"))));
    QVERIFY(!Shown(panel, Node(model, QStringLiteral("Floor 2"))));
}

void TstDevicePanel::keywordSurvivesRebuildAndReloadClearsIt()
{
    DevicePanel panel;
    panel.resize(300, 500);
    TreeModel* model = panel.GetTreeModel();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    ORVANE_CHECKED(ShowAndSettle(panel, resets));
    ORVANE_CHECKED(TypeKeyword(panel, QStringLiteral("Parking 0")));

    QCOMPARE(simctl::SetChannelStatus(Id(Node(model, QStringLiteral("Lobby Cam 01"))), kOffline), 0);
    // The filter is applied again after the rebuild, so the non-matching Lobby Cam 01 stays
    // hidden.
    QTRY_COMPARE(resets.count(), 1);
    QVERIFY(Shown(panel, Node(model, QStringLiteral("Parking 05"))));
    QVERIFY(!Shown(panel, Node(model, QStringLiteral("Lobby Cam 01"))));

    // ReloadTree clears the filter in the model and in the box, unlike a rebuild from events.
    panel.ReloadTree();
    QVERIFY(model->GetFilter().isEmpty());
    QVERIFY(Shown(panel, Node(model, QStringLiteral("Lobby Cam 01"))));
    QVERIFY(KeywordBox(panel)->text() != QLatin1String("Parking 0"));
}

void TstDevicePanel::checkedChannelsInKindOrder()
{
    DevicePanel panel;
    panel.SetTreeMode(true, false, false, false);
    TreeModel* model = panel.GetTreeModel();
    // check_changed is relayed from the panel; each check must cause at least one.
    QSignalSpy relayed(&panel, &DevicePanel::check_changed);
    const QStringList checkOrder{ "Door 01", "Zone 01", "PTZ Dome Entrance Audio", "Lobby Audio", "Siren 01",
        "Detector 01", "Wall Output 01", "Lobby Cam 02" };
    for (const QString& name : checkOrder)
        Check(model, Node(model, name), true);
    QVERIFY(relayed.count() >= checkOrder.size());

    // Video, decoding, alarm in, alarm out, both audio kinds, points, doors;
    // tree order within a kind.
    const QStringList expected{ "Lobby Cam 02", "Wall Output 01", "Detector 01", "Siren 01", "Lobby Audio",
        "PTZ Dome Entrance Audio", "Zone 01", "Door 01" };
    QList<CHN_ID> expectedIds;
    for (const QString& name : expected)
        expectedIds << Id(Node(model, name));
    // The list starts with a stray value, so matching the expected list exactly shows the call
    // replaces the contents rather than appending.
    QList<CHN_ID> ids{ 42 };
    QVERIFY(panel.GetCheckedChns(ids, true));
    QCOMPARE(ids, expectedIds);

    panel.UncheckAll();
    // false with an empty list once nothing is checked; false as the second argument keeps any
    // hint from showing.
    QVERIFY(!panel.GetCheckedChns(ids, false));
    QVERIFY(ids.isEmpty());

    // Checks set from outside, by kind.
    QList<CHN_ID> audio{ Id(Node(model, QStringLiteral("Lobby Audio"))), Id(Node(model, QStringLiteral("Lobby Cam 02"))) };
    // The mask takes both audio kinds; Lobby Cam 02 is video, so it is skipped and only Lobby
    // Audio gets checked.
    panel.SetCheckedChns(audio, TREE_NODE_AUDIO | TREE_NODE_CAM_AUDIO, false);
    QVERIFY(panel.GetCheckedChns(ids, false));
    QCOMPARE(ids, QList<CHN_ID>{ Id(Node(model, QStringLiteral("Lobby Audio"))) });
}

void TstDevicePanel::checkedDevicesInTreeOrder()
{
    DevicePanel panel;
    panel.SetTreeMode(true, false, false, false);
    TreeModel* model = panel.GetTreeModel();
    // Checked in the reverse of their tree order: the expected list puts Decoder Mini first, so
    // the result follows the tree, not the order of checks.
    Check(model, Node(model, QStringLiteral("NVR Parking")), true);
    Check(model, Node(model, QStringLiteral("Decoder Mini")), true);
    QList<DEV_ID> ids;
    QVERIFY(panel.GetCheckedDevs(ids, true));
    QCOMPARE(ids, (QList<DEV_ID>{ Id(Node(model, QStringLiteral("Decoder Mini"))),
                      Id(Node(model, QStringLiteral("NVR Parking"))) }));
}

void TstDevicePanel::emptyCheckHint_data()
{
    QTest::addColumn<bool>("devices");
    QTest::addColumn<bool>("showTip");
    QTest::addColumn<QString>("hint");
    QTest::newRow("channels") << false << true << "Please select at least one channel.";
    QTest::newRow("channels quiet") << false << false << "";
    QTest::newRow("devices") << true << true << "Please select at least one device.";
    QTest::newRow("devices quiet") << true << false << "";
}

void TstDevicePanel::emptyCheckHint()
{
    QFETCH(bool, devices);
    QFETCH(bool, showTip);
    QFETCH(QString, hint);
    PopupLog popups;
    DevicePanel panel;
    panel.SetTreeMode(true, false, false, false);
    // One list type serves both getters, so CHN_ID and DEV_ID must both be qint64 for this to
    // compile.
    QList<qint64> ids;
    // Nothing is checked, so both getters return false; showTip decides whether an info popup is
    // raised.
    QVERIFY(!(devices ? panel.GetCheckedDevs(ids, showTip) : panel.GetCheckedChns(ids, showTip)));
    QCOMPARE(popups.Count(), hint.isEmpty() ? 0 : 1);
    if (!hint.isEmpty()) {
        QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_INFO));
        QCOMPARE(popups.First()->strMsg, hint);
    }
}

void TstDevicePanel::restoreCheckStateUndoesLastCheck()
{
    DevicePanel panel;
    panel.SetTreeMode(true, false, false, false);
    TreeModel* model = panel.GetTreeModel();
    Check(model, Node(model, QStringLiteral("Lobby Cam 01")), true);
    // The second check is the one RestoreCheckState reverts.
    Check(model, Node(model, QStringLiteral("Lobby Cam 02")), true);
    // A page's limit is one channel: it takes the second check back.
    panel.RestoreCheckState();
    QList<CHN_ID> ids;
    QVERIFY(panel.GetCheckedChns(ids, false));
    QCOMPARE(ids, QList<CHN_ID>{ Id(Node(model, QStringLiteral("Lobby Cam 01"))) });
}

void TstDevicePanel::dragOfOneNode()
{
    DevicePanel panel;
    // The second argument turns dragging on, without check boxes.
    panel.SetTreeMode(false, true, false, false);
    TreeModel* model = panel.GetTreeModel();
    const qint64 cam = Id(Node(model, QStringLiteral("Lobby Cam 02")));
    panel.OnSetSelectChn(cam);

    QScopedPointer<QMimeData> mime(panel.GetTreeView()->CreateDragData());
    QVERIFY(mime);
    // No MIME formats are filled; all drag data travels in dynamic properties that the receiver
    // reads.
    QVERIFY(mime->formats().isEmpty());
    QCOMPARE(mime->property("type").toInt(), 1002);
    QCOMPARE(mime->property("id").toLongLong(), cam);
    // A channel drag reports a count of 0.
    QCOMPARE(mime->property("nCount").toInt(), 0);
    QCOMPARE(mime->property("lNodeType").toInt(), int(TREE_NODE_VIDEO));
    // Nothing lies below a channel.
    QVERIFY(mime->property("chnList").isValid());
    QVERIFY(mime->property("chnList").toList().isEmpty());

    // An offline channel is not dragged unless allowed.
    panel.OnSetSelectChn(Id(Node(model, QStringLiteral("Lobby Cam 15"))));
    mime.reset(panel.GetTreeView()->CreateDragData());
    QVERIFY(!mime);
}

void TstDevicePanel::dragOfParentNeedsPermission()
{
    DevicePanel panel;
    panel.SetTreeMode(false, true, false, false);
    TreeModel* model = panel.GetTreeModel();
    TreeViewEx* view = panel.GetTreeView();
    view->setCurrentIndex(model->FindIndex(Node(model, QStringLiteral("NVR Lobby"))));
    QScopedPointer<QMimeData> mime(view->CreateDragData());
    // A device node is not dragged while the fourth argument is false.
    QVERIFY(!mime);

    // With the fourth argument true the same node becomes draggable; the node is looked up again
    // after the mode change.
    panel.SetTreeMode(false, true, false, true);
    TreeItem* nvr = Node(model, QStringLiteral("NVR Lobby"));
    view->setCurrentIndex(model->FindIndex(nvr));
    mime.reset(view->CreateDragData());
    QVERIFY(mime);
    QCOMPARE(mime->property("type").toInt(), 1002);
    QCOMPARE(mime->property("id").toLongLong(), Id(nvr));
    // nCount is the device's 23 children, while chnList below holds only 16 of them, starting at
    // Lobby Cam 01.
    QCOMPARE(mime->property("nCount").toInt(), 23);
    QCOMPARE(mime->property("lNodeType").toInt(), int(TREE_NODE_DEVICE));
    const QVariantList chnList = mime->property("chnList").toList();
    QCOMPARE(chnList.size(), 16);
    QCOMPARE(chnList.first().toLongLong(), Id(Node(model, QStringLiteral("Lobby Cam 01"))));
}

void TstDevicePanel::dragOfCheckedChannels()
{
    DevicePanel panel;
    // Checkable and draggable at once: the drag carries the checked channels instead of the
    // current node.
    panel.SetTreeMode(true, true, false, false);
    TreeModel* model = panel.GetTreeModel();
    const qint64 cam1 = Id(Node(model, QStringLiteral("Lobby Cam 01")));
    const qint64 cam2 = Id(Node(model, QStringLiteral("Lobby Cam 02")));
    Check(model, Node(model, QStringLiteral("Lobby Cam 02")), true);
    Check(model, Node(model, QStringLiteral("Siren 01")), true);
    // Cam 01 is checked last, yet it comes first in the list, so the list follows tree order.
    Check(model, Node(model, QStringLiteral("Lobby Cam 01")), true);

    QScopedPointer<QMimeData> mime(panel.GetTreeView()->CreateDragData());
    QVERIFY(mime);
    QCOMPARE(mime->property("type").toInt(), 1004);
    // Three nodes are checked, but the count is 2: Siren 01 is left out and only the two cameras
    // are carried.
    QCOMPARE(mime->property("nCount").toInt(), 2);
    QCOMPARE(mime->property("lNodeType").toInt(), 0x10000000);
    QVERIFY(!mime->property("chnList").isValid());
    // The receiver reads the list through the address while the drag runs.
    const auto* ids = reinterpret_cast<const QList<qlonglong>*>(mime->property("id").toLongLong());
    QVERIFY(ids);
    QCOMPARE(*ids, (QList<qlonglong>{ cam1, cam2 }));
}

void TstDevicePanel::nodeButtonClicks_data()
{
    // cell is the button index given by HookedPanel, and -1 aims just left of the buttons.
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("signal");
    QTest::newRow("add favourite") << 0 << "Add Favorite" << "open_collect_dialog";
    QTest::newRow("delete favourite") << 1 << "Delete Favorite" << "del_collect_chn";
    QTest::newRow("refresh") << 2 << "Refresh" << "refresh_device_chn";
    // Cell 3 shows its tooltip but emits none of the spied signals.
    QTest::newRow("refreshing") << 3 << "Refreshing" << "";
    QTest::newRow("beside the buttons") << -1 << "Fisheye Hall" << "";
}

void TstDevicePanel::nodeButtonClicks()
{
    QFETCH(int, cell);
    QFETCH(QString, tooltip);
    QFETCH(QString, signal);
    HookedPanel panel;
    // 400 px is wide enough that the buttons' left edge falls inside the viewport, as checked
    // below.
    panel.resize(400, 600);
    TreeModel* model = panel.GetTreeModel();
    TreeViewEx* view = panel.GetTreeView();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    ORVANE_CHECKED(ShowAndSettle(panel, resets));

    QSignalSpy open(&panel, &DevicePanel::open_collect_dialog);
    QSignalSpy del(&panel, &DevicePanel::del_collect_chn);
    QSignalSpy refresh(&panel, &DevicePanel::refresh_device_chn);
    // The click also changes the selection, and every row expects exactly one sel_changed.
    QSignalSpy selection(&panel, &DevicePanel::sel_changed);

    // The buttons are drawn on the current row; a press hit-tests what was drawn.
    TreeItem* cam = Node(model, QStringLiteral("Fisheye Hall"));
    // Each ancestor is expanded so Fisheye Hall's row is visible and has a real rect.
    view->expand(model->FindIndex(Node(model, QStringLiteral("root"))));
    view->expand(model->FindIndex(Node(model, QStringLiteral("Main Building"))));
    view->expand(model->FindIndex(Node(model, QStringLiteral("Floor 2"))));
    view->setCurrentIndex(model->FindIndex(cam));
    view->scrollTo(model->FindIndex(cam));
    // buttonsLeft is set when the current row is painted, so a repaint must come before it is
    // read.
    view->viewport()->repaint();
    const int left = cam->buttonsLeft;
    QVERIFY(left < view->viewport()->width());
    // Each button cell is 24 px wide, so + 12 hits its centre: with left 300, cell 2 is x = 360,
    // and cell -1 is x = 295.
    const int x = cell < 0 ? left - 5 : left + cell * 24 + 12;
    const int y = view->visualRect(model->FindIndex(cam)).center().y();
    QMouseEvent move(QEvent::MouseMove, QPoint(x, y), view->viewport()->mapToGlobal(QPoint(x, y)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    // The tooltip is shown only after the hover is handled, hence QTRY; beside the buttons it
    // shows the node's name.
    QTRY_COMPARE(QToolTip::text(), tooltip);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));

    QCOMPARE(selection.count(), 1);
    const QHash<QString, QSignalSpy*> spies{ { "open_collect_dialog", &open }, { "del_collect_chn", &del },
        { "refresh_device_chn", &refresh } };
    for (auto it = spies.begin(); it != spies.end(); ++it) {
        // Only the spy named by the row fired, and it fired once; the others stayed silent.
        QCOMPARE(it.value()->count(), it.key() == signal ? 1 : 0);
        if (it.key() == signal)
            QCOMPARE(it.value()->first().first().toLongLong(), Id(cam));
    }
}

void TstDevicePanel::selectChannelById()
{
    DevicePanel panel;
    TreeModel* model = panel.GetTreeModel();
    TreeViewEx* view = panel.GetTreeView();
    TreeItem* nvr = Node(model, QStringLiteral("NVR Lobby"));
    view->setCurrentIndex(model->FindIndex(nvr));
    // GetCurrentId gives -1 when the current node is not of the asked kind.
    QCOMPARE(panel.GetCurrentId(TREE_NODE_VIDEO), -1LL);
    QCOMPARE(panel.GetCurrentId(TREE_NODE_DEVICE), Id(nvr));

    // -1 matches no channel, so the current node stays the recorder.
    panel.OnSetSelectChn(-1);
    QCOMPARE(panel.GetCurrentId(TREE_NODE_DEVICE), Id(nvr));
    // Only video channels are looked for.
    panel.OnSetSelectChn(Id(Node(model, QStringLiteral("Siren 01"))));
    QCOMPARE(panel.GetCurrentId(TREE_NODE_DEVICE), Id(nvr));
    const qint64 cam = Id(Node(model, QStringLiteral("Parking 07")));
    panel.OnSetSelectChn(cam);
    QCOMPARE(panel.GetCurrentId(TREE_NODE_VIDEO), cam);
}

void TstDevicePanel::onePopupPerRebuild_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("treeEmpty");
    // A count of -1 fails every call to the operation; the first three rows leave the tree empty.
    QTest::newRow("organisation devices") << "OrgGetDevList" << -1 << true;
    QTest::newRow("organisations") << "OrgGetOrgList" << -1 << true;
    QTest::newRow("channels") << "DevGetChannelList" << -1 << true;
    // A finite count fails only 25 calls; they are all used up by the first reload, so the second
    // one pops nothing.
    QTest::newRow("a few channel kinds") << "DevGetChannelList" << 25 << false;
}

void TstDevicePanel::onePopupPerRebuild()
{
    QFETCH(QString, op);
    QFETCH(int, count);
    QFETCH(bool, treeEmpty);
    PopupLog popups;
    DevicePanel panel;
    TreeModel* model = panel.GetTreeModel();
    // A healthy build at construction raises no popup.
    QCOMPARE(popups.Count(), 0);

    const int code = SVC_ERR_DEVICE_OFFLINE;
    simctl::FailNext(op.toStdString(), count, code);
    panel.ReloadTree();
    // However many calls fail during one rebuild, only one failure popup is raised, with the error
    // text for the code.
    QCOMPARE(popups.Count(), 1);
    QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_FAILURE));
    QCOMPARE(popups.First()->strMsg, TxtErrCode::GetInstance()->GetErrText(code));
    QCOMPARE(model->rowCount() == 0, treeEmpty);

    // Each rebuild says it once more; a healthy one says nothing.
    panel.ReloadTree();
    // With -1 the faults remain, so the second reload adds a popup for 2 in all; with 25 it stays
    // at 1.
    QCOMPARE(popups.Count(), count < 0 ? 2 : 1);
    simctl::ClearFaults();
    panel.ReloadTree();
    QCOMPARE(popups.Count(), count < 0 ? 2 : 1);
    // After ClearFaults the tree is whole again and no further popup is raised.
    QVERIFY(Node(model, QStringLiteral("Lobby Cam 01")));
}

void TstDevicePanel::destroyedWhileEventsArrive()
{
    // Events keep coming while the panel goes; nothing reaches it afterwards.
    auto* panel = new DevicePanel;
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    CEventBean event;
    event.type = EVENT_DEVICE_DATA_CHANGED;
    // Two hundred data-changed events are queued while the panel is shown, and it is deleted
    // before they are delivered.
    for (int i = 0; i < 200; ++i)
        simctl::InjectEvent(EVENT_GROUP_DEVICE, event);
    delete panel;
    // Delivering the rest after the delete must not reach the destroyed panel; the short wait lets
    // queued work run.
    QVERIFY(simctl::WaitEventsDelivered());
    QTest::qWait(50);
}

void TstDevicePanel::destroyedWithFocusedKeywordBox()
{
    // The emptied box takes its hint back as the window goes and says so.
    auto* panel = new DevicePanel;
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    ORVANE_CHECKED(TypeKeyword(*panel, QStringLiteral("x")));
    // Backspace empties the box and leaves it focused, so the panel is deleted with an empty,
    // focused box.
    QTest::keyClick(KeywordBox(*panel), Qt::Key_Backspace);
    QVERIFY(KeywordBox(*panel)->hasFocus());
    delete panel;
}

ORVANE_TEST(TstDevicePanel);
#include "tst_device_panel.moc"
