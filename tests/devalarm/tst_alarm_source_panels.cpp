// The alarm source trees and the two dialogs built on them: which cameras
// and devices are offered, what a click picks, which ids come back.
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>

#include "devalarm/add_alarm_source_dlg.h"
#include "devalarm/alarm_cfg_camera_panel.h"
#include "devalarm/alarm_cfg_device_panel.h"
#include "devalarm/copy_alarm_cfg_dlg.h"
#include "devalarm_test_util.h"
#include "popup_log.h"
#include "test_registry.h"

using namespace devalarmtest;

namespace {

QList<qint64> Ids(const std::list<long long>& ids)
{
    // Copies in the same order, so QCOMPARE on the result checks order as well as content.
    return QList<qint64>(ids.begin(), ids.end());
}

QList<qint64> DeviceIds(AlarmCfgDevicePanel& panel)
{
    std::list<long long> ids;
    // Asks the panel for the ids of the devices its tree lists.
    panel.GetDevIds(ids);
    return Ids(ids);
}

QList<qint64> CameraIds(AlarmCfgCameraPanel& panel)
{
    std::list<long long> ids;
    // Asks the panel for the ids of the cameras its tree lists; a camera shown twice can come back
    // twice.
    panel.GetChnIds(ids);
    return Ids(ids);
}

// A device that keeps its alarm linkage on the device level.
long long LinkableDevice(const char* name, int type, int status)
{
    CDeviceBean dev;
    dev.orgId = 1;
    dev.name = name;
    dev.category = DEVICE_KIND_ENCODING;
    dev.type = type;
    dev.status = status;
    // The device's status is taken from the argument, so a caller can add it already offline.
    const long long id = simctl::AddDevice(dev);
    simctl::AddChannel(id, CHANNEL_TYPE_VIDEO, std::string(name) + " Cam");
    // Rights on the device itself: linkage and configuration.
    simctl::SetDeviceRights(id, CHANNEL_RIGHT_DEVICE_LINKAGE | CHANNEL_RIGHT_DEVICE_CONFIG);
    // The first added channel gets id MakeId(id, 1) and the rights that let it show in the camera
    // tree.
    simctl::SetChannelRights(CChannelBean::MakeId(id, 1), 0x1807 | CHANNEL_RIGHT_CAMERA_LINKAGE);
    return id;
}

} // namespace

class TestAlarmSourcePanels : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSiteAsAdmin()); }

    void devicePanelListsLinkableEncoders()
    {
        AlarmCfgDevicePanel panel;
        // Exactly these three encoders of the reset site, in tree order.
        QCOMPARE(DeviceIds(panel),
            (QList<qint64> { Device("NVR Lobby"), Device("NVR Parking"), Device("Cloud NVR Home") }));
        // Organisation nodes carry no counts, devices no channel nodes.
        QVERIFY(NodeByName(&panel, QStringLiteral("Lobby")));
        // No node starts with "Lobby(", so organisation names carry no count suffix here, unlike
        // the camera panel below.
        QVERIFY(!NodeByName(&panel, QStringLiteral("Lobby(")));
        TreeItem* lobby = NodeById(&panel, Device("NVR Lobby"), TREE_NODE_DEVICE);
        QCOMPARE(lobby->bean.name, QStringLiteral("NVR Lobby"));
        QVERIFY(!lobby->HasChildren());
    }

    void devicePanelNeedsTheRightAndKindZero_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rights");
        QTest::addColumn<bool>("listed");
        // Each row adds one device: only the encoder kind with the linkage right is listed; the
        // config right alone, or another kind even with the linkage right, keeps it out.
        QTest::newRow("encoder with the right") << int(DEVICE_KIND_ENCODING) << int(CHANNEL_RIGHT_DEVICE_LINKAGE) << true;
        QTest::newRow("encoder without it") << int(DEVICE_KIND_ENCODING) << int(CHANNEL_RIGHT_DEVICE_CONFIG) << false;
        QTest::newRow("plate camera with it") << int(DEVICE_KIND_PLATE_CAMERA) << int(CHANNEL_RIGHT_DEVICE_LINKAGE) << false;
        QTest::newRow("shared cloud with it") << int(DEVICE_KIND_SHARED_CLOUD) << int(CHANNEL_RIGHT_DEVICE_LINKAGE) << false;
    }
    void devicePanelNeedsTheRightAndKindZero()
    {
        QFETCH(int, kind);
        QFETCH(int, rights);
        QFETCH(bool, listed);
        CDeviceBean dev;
        dev.orgId = 1;
        dev.name = "Probe";
        dev.category = kind;
        dev.type = DEVICE_TYPE_ENCODER;
        const long long id = simctl::AddDevice(dev);
        // The device's rights are set to exactly the row's value.
        QCOMPARE(simctl::SetDeviceRights(id, rights), 0);
        AlarmCfgDevicePanel panel;
        QCOMPARE(DeviceIds(panel).contains(id), listed);
    }

    void cameraPanelListsMarkedCameras()
    {
        AlarmCfgCameraPanel panel;
        QList<qint64> cameras = CameraIds(panel);
        // Sorting puts duplicates next to each other, which std::unique needs, since it only
        // removes adjacent repeats.
        std::sort(cameras.begin(), cameras.end());
        QList<qint64> expected { Chn("NVR Lobby", 1), Chn("NVR Lobby", 2), Chn("NVR Lobby", 3), Chn("NVR Lobby", 4),
            Chn("PTZ Dome Entrance", 1), Chn("Fisheye Hall", 1), Chn("Face Gate", 1) };
        // Cameras placed in a logical group show there as well as under their device.
        QList<qint64> unique = cameras;
        unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
        // Both lists are sorted, so the compare checks the set of cameras, not tree order.
        std::sort(expected.begin(), expected.end());
        QCOMPARE(unique, expected);
        // Names carry online counts here.
        QVERIFY(NodeByName(&panel, QStringLiteral("NVR Lobby(")));
    }

    void cloudCamerasCarryTheSign()
    {
        const long long shopCam = Chn("Shared NVR Shop", 1);
        // The rights are set before the panel is built, so its tree holds the shared camera.
        QCOMPARE(simctl::SetChannelRights(shopCam, 0x1807 | CHANNEL_RIGHT_CAMERA_LINKAGE), 0);
        AlarmCfgCameraPanel panel;
        TreeItem* item = NodeById(&panel, shopCam, TREE_NODE_VIDEO);
        QVERIFY(item);
        // A cloud camera gets the cloud sign as an overlay, while an ordinary recorder's camera
        // gets no overlay.
        QVERIFY(item->overlayIcons.contains(QStringLiteral(":/pic/status/cloud_sign.png")));
        QVERIFY(NodeById(&panel, Chn("NVR Lobby", 1), TREE_NODE_VIDEO)->overlayIcons.isEmpty());
    }

    void clicksPickSources()
    {
        AlarmCfgCameraPanel cameras;
        AlarmCfgDevicePanel devices;
        cameras.resize(300, 600);
        devices.resize(300, 600);
        cameras.show();
        devices.show();
        // Both panels emit a signal named select_chn; each spy counts one panel's emissions.
        QSignalSpy camera(&cameras, &AlarmCfgCameraPanel::select_chn);
        QSignalSpy device(&devices, &AlarmCfgDevicePanel::select_chn);
        QVERIFY(Click(&cameras, Chn("NVR Lobby", 2), TREE_NODE_VIDEO));
        QVERIFY(Click(&devices, Device("NVR Parking"), TREE_NODE_DEVICE));
        // Clicking the organisation node "Parking" emits -1, meaning no device.
        QVERIFY(ClickItem(&devices, NodeByName(&devices, QStringLiteral("Parking"))));
        // A repeated click on the same camera emits again, so two camera clicks give two
        // emissions.
        QVERIFY(Click(&cameras, Chn("NVR Lobby", 2), TREE_NODE_VIDEO)); // again: still reported
        QCOMPARE(camera.size(), 2);
        QCOMPARE(camera.at(0).at(0).toLongLong(), Chn("NVR Lobby", 2));
        QCOMPARE(device.size(), 2);
        QCOMPARE(device.at(0).at(0).toLongLong(), Device("NVR Parking"));
        QCOMPARE(device.at(1).at(0).toLongLong(), -1LL);
    }

    // The camera tree's lists fail: the message once, the tree from what came.
    void cameraListFailureShown()
    {
        PopupLog popups;
        AlarmCfgCameraPanel panel;
        // Only the next channel-list call fails, so the panel builds its tree from the calls that
        // succeed.
        simctl::FailNext("DevGetChannelList", 1, SVC_ERR_TIMEOUT);
        panel.ReloadTree();
        // The timeout text appears exactly once.
        QCOMPARE(popups.Texts(), QStringList { QStringLiteral("Timeout.") });
        QVERIFY(!CameraIds(panel).isEmpty());
    }

    void addDialogFilter_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("offered");
        // "NVR Parking" is offered even in server mode; "Cloud NVR Home" is refused only because
        // the dialog gets it as already linked.
        QTest::newRow("recorder") << "NVR Lobby" << true;
        QTest::newRow("IP camera") << "Probe IPC" << false;
        QTest::newRow("cloud camera") << "Probe Cloud Cam" << false;
        QTest::newRow("offline recorder") << "Probe Offline" << false;
        QTest::newRow("recorder in server mode") << "NVR Parking" << true;
        QTest::newRow("already linked") << "Cloud NVR Home" << false;
    }
    void addDialogFilter()
    {
        QFETCH(QString, device);
        QFETCH(bool, offered);
        // The probe devices are added on each row because init resets the site; only their names
        // are used, so the ids are marked unused.
        const long long ipc = LinkableDevice("Probe IPC", DEVICE_TYPE_IPC, 0);
        const long long cloudCam = LinkableDevice("Probe Cloud Cam", DEVICE_TYPE_CLOUD_IPC, 0);
        const long long offline = LinkableDevice("Probe Offline", DEVICE_TYPE_NVR, SVC_ERR_DEVICE_OFFLINE);
        Q_UNUSED(ipc);
        Q_UNUSED(cloudCam);
        Q_UNUSED(offline);
        // Device looks up the id of the row's device by name.
        const long long id = Device(device.toUtf8().constData());
        // The list given to the dialog names the sources it must not offer.
        AddAlarmSourceDlg dlg({ Device("Cloud NVR Home") });
        auto* devicePanel = dlg.findChild<AlarmCfgDevicePanel*>(QStringLiteral("oDevicePanel"));
        auto* cameraPanel = dlg.findChild<AlarmCfgCameraPanel*>(QStringLiteral("oGroupPanel"));
        QCOMPARE(DeviceIds(*devicePanel).contains(id), offered);
        // The cameras of a device are offered with it.
        bool cameraOffered = false;
        for (qint64 chn : CameraIds(*cameraPanel))
            cameraOffered |= CChannelBean::DevIdOf(chn) == id;
        // The camera check is skipped for "NVR Parking"; devices that are not offered must offer
        // no camera, and "NVR Lobby" must offer at least one.
        if (device != QLatin1String("NVR Parking") && device != QLatin1String("NVR Lobby"))
            QCOMPARE(cameraOffered, false);
        if (device == QLatin1String("NVR Lobby"))
            QVERIFY(cameraOffered);
    }

    void addDialogIds()
    {
        // An empty list excludes nothing.
        AddAlarmSourceDlg dlg({});
        auto* tabs = dlg.findChild<QTabWidget*>();
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Camera"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Device"));
        QCOMPARE(tabs->currentIndex(), 0);
        auto* devicePanel = dlg.findChild<AlarmCfgDevicePanel*>(QStringLiteral("oDevicePanel"));
        auto* cameraPanel = dlg.findChild<AlarmCfgCameraPanel*>(QStringLiteral("oGroupPanel"));
        // Two cameras of one device and, in the other tab, that device and another.
        QVERIFY(Tick(cameraPanel, Chn("NVR Lobby", 3), TREE_NODE_VIDEO));
        QVERIFY(Tick(cameraPanel, Chn("NVR Lobby", 1), TREE_NODE_VIDEO));
        QVERIFY(Tick(devicePanel, Device("Cloud NVR Home"), TREE_NODE_DEVICE));
        QVERIFY(Tick(devicePanel, Device("NVR Lobby"), TREE_NODE_DEVICE));
        QList<qint64> ids;
        dlg.GetSelectedIds(ids);
        // Both ticked cameras belong to "NVR Lobby" and yield it once; the device tab adds "Cloud
        // NVR Home", and its second "NVR Lobby" is dropped as a duplicate, so the camera tab's id
        // comes first.
        QCOMPARE(ids, (QList<qint64> { Device("NVR Lobby"), Device("Cloud NVR Home") }));
    }

    void addDialogNeedsAChoice()
    {
        PopupLog popups;
        AddAlarmSourceDlg dlg({});
        dlg.show();
        // Confirming with nothing ticked leaves the dialog open and raises a failure popup.
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QCOMPARE(popups.Texts(), QStringList { QStringLiteral("Please select at least one record.") });
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
        // Cancel closes the dialog as Rejected.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }

    // The newest dialog's list is the one that filters.
    void addDialogTwice()
    {
        {
            // The first dialog is destroyed at the end of this scope; the second's list then
            // filters, so Lobby is offered again and Parking is not.
            AddAlarmSourceDlg first({ Device("NVR Lobby") });
        }
        AddAlarmSourceDlg second({ Device("NVR Parking") });
        auto* devicePanel = second.findChild<AlarmCfgDevicePanel*>(QStringLiteral("oDevicePanel"));
        QVERIFY(DeviceIds(*devicePanel).contains(Device("NVR Lobby")));
        QVERIFY(!DeviceIds(*devicePanel).contains(Device("NVR Parking")));
    }

    void copyDialogModesAndTargets()
    {
        const long long lobby = Device("NVR Lobby");
        CopyAlarmCfgDlg dlg(lobby);
        auto* devicePanel = dlg.findChild<AlarmCfgDevicePanel*>(QStringLiteral("oDevicePanel"));
        auto* cameraPanel = dlg.findChild<AlarmCfgCameraPanel*>(QStringLiteral("oGroupPanel"));
        // Device mode shows the device tree and hides the camera tree.
        dlg.SetMode(true);
        QVERIFY(devicePanel->isVisibleTo(&dlg));
        QVERIFY(!cameraPanel->isVisibleTo(&dlg));
        // The source is never a target, in either tree.
        QVERIFY(!DeviceIds(*devicePanel).contains(lobby));
        for (qint64 chn : CameraIds(*cameraPanel))
            QVERIFY(CChannelBean::DevIdOf(chn) != lobby);
        // Both trees get a tick, but GetSelectedIds returns only the current mode's choice.
        QVERIFY(Tick(devicePanel, Device("NVR Parking"), TREE_NODE_DEVICE));
        QVERIFY(Tick(cameraPanel, Chn("PTZ Dome Entrance", 1), TREE_NODE_VIDEO));
        QList<qint64> ids;
        dlg.GetSelectedIds(ids);
        QCOMPARE(ids, QList<qint64> { Device("NVR Parking") });
        dlg.SetMode(false);
        QVERIFY(!devicePanel->isVisibleTo(&dlg));
        // The same list is reused; afterwards it holds only the camera mode's result, so the call
        // replaces what was there, and it returns the camera's device id, not the camera id.
        dlg.GetSelectedIds(ids);
        QCOMPARE(ids, QList<qint64> { Device("PTZ Dome Entrance") });
    }

    void copyDialogNeedsAChoice()
    {
        PopupLog popups;
        CopyAlarmCfgDlg dlg(Device("NVR Lobby"));
        dlg.SetMode(false);
        dlg.show();
        // In camera mode with nothing ticked, confirming is refused just as in the add dialog.
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QCOMPARE(popups.Texts(), QStringList { QStringLiteral("Please select at least one record.") });
        auto* cameraPanel = dlg.findChild<AlarmCfgCameraPanel*>(QStringLiteral("oGroupPanel"));
        QVERIFY(Tick(cameraPanel, Chn("Fisheye Hall", 1), TREE_NODE_VIDEO));
        // With a camera ticked, the same button accepts.
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
};

ORVANE_TEST(TestAlarmSourcePanels);
#include "tst_alarm_source_panels.moc"
