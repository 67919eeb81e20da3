// The alarm configuration page: two tabs, each tree driving its own editor,
// and the per-login refresh.
#include <QTabWidget>
#include <QtTest>

#include <memory>

#include "devalarm/alarm_cfg_camera_panel.h"
#include "devalarm/alarm_cfg_device_panel.h"
#include "devalarm/velk_alarm_config_form.h"
#include "devalarm_test_util.h"
#include "kit/page_registry.h"
#include "test_registry.h"

using namespace devalarmtest;

class TestVelkAlarmConfigForm : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSiteAsAdmin()); }

    void tabsDriveTheirOwnEditors()
    {
        // The page is built through the registry by its page id and owned by the unique_ptr;
        // qobject_cast returns null if the registry built another type.
        std::unique_ptr<PageForm> built(pageregistry::Create(TAB_PAGE_ALARM_CFG));
        auto* page = qobject_cast<VelkAlarmConfigForm*>(built.get());
        QVERIFY(page);
        QCOMPARE(page->m_pageId, TAB_PAGE_ALARM_CFG);
        page->resize(1400, 800);
        page->show();
        // InitPage is the per-login refresh, called here once to load the page.
        page->InitPage();
        auto* tabs = page->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("Camera Alarm"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Device Alarm"));
        QCOMPARE(tabs->currentIndex(), 0);
        // Exactly two header buttons named "PanelCtrl".
        const QList<QPushButton*> headers = page->findChildren<QPushButton*>(QStringLiteral("PanelCtrl"));
        QCOMPARE(headers.size(), 2);

        QVERIFY(Click(page->CameraTree(), Chn("NVR Lobby", 2), TREE_NODE_VIDEO));
        // A camera click sets both the camera and its owning device on the camera editor.
        QCOMPARE(page->CameraEditor()->GetChannelId(), Chn("NVR Lobby", 2));
        QCOMPARE(page->CameraEditor()->GetDeviceId(), Device("NVR Lobby"));
        tabs->setCurrentIndex(1);
        // Polls until the node appears, since the device tree may not be filled the moment its tab
        // becomes current.
        QTRY_VERIFY(NodeById(page->DeviceTree(), Device("NVR Parking"), TREE_NODE_DEVICE));
        QVERIFY(Click(page->DeviceTree(), Device("NVR Parking"), TREE_NODE_DEVICE));
        QCOMPARE(page->DeviceEditor()->GetDeviceId(), Device("NVR Parking"));
        // The device tab's editor works in device mode; the camera editor, checked below, does
        // not.
        QVERIFY(page->DeviceEditor()->IsDeviceMode());
        // Each tab keeps its own source.
        tabs->setCurrentIndex(0);
        QCOMPARE(page->CameraEditor()->GetDeviceId(), Device("NVR Lobby"));
        QVERIFY(!page->CameraEditor()->IsDeviceMode());
        // An organisation node: no source.
        QVERIFY(ClickItem(page->CameraTree(), NodeByName(page->CameraTree(), QStringLiteral("Lobby("))));
        QCOMPARE(page->CameraEditor()->GetDeviceId(), -1LL);

        // The per-login refresh forgets both sources.
        QVERIFY(Click(page->CameraTree(), Chn("NVR Lobby", 2), TREE_NODE_VIDEO));
        // Calling InitPage again clears the camera source just picked and the device source,
        // setting both to -1.
        page->InitPage();
        QCOMPARE(page->CameraEditor()->GetDeviceId(), -1LL);
        QCOMPARE(page->DeviceEditor()->GetDeviceId(), -1LL);
    }
};

ORVANE_TEST(TestVelkAlarmConfigForm);
#include "tst_velk_alarm_config_form.moc"
