// Device management through the real main window: page 14 from the home page,
// adding by hand and from discovery, editing, deleting, restarting, the
// status window, the decoder tab, refused service calls and missing rights;
// each result checked in the stand-in and in the device trees.
#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include "device/decode_manager_view_ex.h"
#include "device/decoder_dev_model_ex.h"
#include "device/dev_decoder.h"
#include "device/dev_decoder_info.h"
#include "device/dev_encode.h"
#include "device/dev_encode_info.h"
#include "device/dev_manage_form.h"
#include "device/dev_search_form.h"
#include "device/dev_select_group_dlg.h"
#include "device/encode_dev_model_ex.h"
#include "device/encode_dev_status_model_ex.h"
#include "device/on_line_dev_model_ex.h"
#include "device/refresh_status_thread.h"
#include "device/status_window.h"
#include "e2e_util.h"
#include "group/group_dev_model_ex.h"
#include "group/group_info.h"
#include "group/group_show_dev.h"
#include "kit/custom_check.h"
#include "kit/device_panel.h"
#include "kit/logic_device_panel.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "modal_script.h"
#include "popup_log.h"
#include "shell/module_btn.h"
#include "svc_instance.h"
#include "test_checks.h"
#include "test_registry.h"

namespace {

// Password given to every device added in these tests; "wrong" is used once to get it refused.
const char* const kDevicePassword = "Cam#2026!";

// Finds a device by IP over every id the simulator knows; a failing lookup is skipped, the first
// match wins, and -1 means none.
qint64 DeviceAt(const std::string& address)
{
    for (long long id : simctl::DeviceIds()) {
        CDeviceBean dev;
        if (Svc()->DevGetElement(id, dev) == 0 && dev.ip == address)
            return id;
    }
    return -1;
}

// Exact name match over the devices the encoding tab currently holds.
bool Listed(DevEncode* tab, const std::string& name)
{
    for (const CDeviceBean& dev : tab->GetDevices()) {
        if (dev.name == name)
            return true;
    }
    return false;
}

// The names of every node of a device tree.
QStringList TreeNames(TreeModel* model)
{
    // GetChildItems from a null parent collects every node of the tree, devices and their children
    // alike.
    QList<TreeItem*> all;
    model->GetChildItems(nullptr, all);
    QStringList names;
    for (const TreeItem* item : all)
        names << item->bean.name;
    return names;
}

// Also matches a node whose name continues with "(", e.g. "Yard Dome(2)" matches "Yard Dome",
// while "Yard Dome 2" does not.
bool TreeHas(TreeModel* model, const QString& name)
{
    for (const QString& n : TreeNames(model)) {
        if (n == name || n.startsWith(name + QLatin1Char('(')))
            return true;
    }
    return false;
}

// A failing QVERIFY2 only returns from this helper, naming the missing edit; callers wrap it in
// ORVANE_CHECKED.
void SetText(QWidget* w, const char* name, const QString& text)
{
    auto* edit = w->findChild<QLineEdit*>(QLatin1String(name));
    QVERIFY2(edit, name);
    edit->setText(text);
}

// Clicks the first button with the object name and, when text is given, that text; with empty text
// any such button matches, and no match fails with the name.
void Press(QWidget* w, const char* name, const QString& text = QString())
{
    for (QPushButton* b : w->findChildren<QPushButton*>(QLatin1String(name))) {
        if (text.isEmpty() || b->text() == text) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    }
    QFAIL(name);
}

} // namespace

class TestDeviceE2E : public QObject {
    Q_OBJECT

private:
    Frame* m_pFrame = nullptr;

    // Logs in and opens page 14 from the home page.
    DevManageForm* OpenPage(const char* user = e2e::kAdmin, const char* password = e2e::kAdminPwd)
    {
        m_pFrame = e2e::StartClient(user, password);
        if (!m_pFrame || !e2e::ClickModule(m_pFrame, PAGE_BTN_DEVICE))
            return nullptr;
        auto* page = qobject_cast<DevManageForm*>(m_pFrame->GetPage(TAB_PAGE_DEVICE));
        return page && QTest::qWaitForWindowExposed(page->window()) ? page : nullptr;
    }

private slots:
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    // Each test starts on the reset site with 20 as discovery span and 300 as reboot duration, and
    // without config.ini, so client settings from a former test do not carry over.
    void init()
    {
        QCOMPARE(simctl::ResetSite(), 0);
        simctl::SetDiscoverySpan(20);
        simctl::SetRebootDuration(300);
        QFile::remove(QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("config.ini"));
        // The reset's change events must reach the client before it starts.
        QVERIFY(simctl::WaitEventsDelivered());
    }
    void cleanup()
    {
        e2e::StopClient(m_pFrame);
        // Drops faults queued by FailNext, so a refusal not consumed by one test cannot hit the
        // next.
        simctl::ClearFaults();
    }
    void cleanupTestCase() { Svc()->CleanupService(); }

    void pageShowsTheDevices()
    {
        DevManageForm* page = OpenPage();
        QVERIFY(page);
        QCOMPARE(m_pFrame->GetTabWidget()->GetCurrentPageId(), int(TAB_PAGE_DEVICE));
        QCOMPARE(page->GetTabWidget()->tabText(page->GetTabWidget()->currentIndex()), QStringLiteral("Device"));
        QCOMPARE(page->GetKindList()->count(), 4); // the branding offers cloud devices and keyboards
        DevEncode* tab = page->GetEncodeTab();
        QVERIFY(tab->isVisible());
        // The reset site holds 19 encoding devices.
        QCOMPARE(tab->GetDevices().size(), 19);
        // Filter, sort, check all.
        tab->GetModel()->FilterRows(QStringLiteral("Lobby"));
        QMetaObject::invokeMethod(tab, "onEncTableViewHeaderClicked", Q_ARG(int, 0));
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(tab->GetModel()->CheckedIds(), QList<qint64>({ DeviceAt("192.168.1.10"), DeviceAt("192.168.1.33") }));
        tab->GetModel()->FilterRows(QString());
        // With the filter cleared, a descending sort by name puts "VMS Branch" first.
        tab->GetModel()->sort(EncodeDevModelEx::ColName, Qt::DescendingOrder);
        QCOMPARE(tab->GetDevices().first().name, std::string("VMS Branch"));
        page->GetTabWidget()->setCurrentIndex(1);
        QTRY_VERIFY(page->GetGroupView()->isVisible());
    }

    void addByHandReachesEveryTree()
    {
        DevManageForm* page = OpenPage();
        QVERIFY(page);
        // Separate device and group trees outside the page, so the test can see the added device
        // reach trees elsewhere in the client.
        DevicePanel devices;
        LogicDevicePanel groups;
        devices.show();
        groups.show();
        // Waits until the trees are filled, so a later hit cannot come from the first load.
        QTRY_VERIFY(TreeHas(devices.GetTreeModel(), QStringLiteral("NVR Lobby")));
        ModalScript modal;
        modal.Then([](QWidget* w) {
            QVERIFY(qobject_cast<DevEncodeInfo*>(w));
            ORVANE_CHECKED(SetText(w, "oDevNameEdit", QStringLiteral("Yard Dome")));
            ORVANE_CHECKED(SetText(w, "oDevAddr", QStringLiteral("192.168.1.101")));
            ORVANE_CHECKED(SetText(w, "oUserEdit", QStringLiteral("admin")));
            ORVANE_CHECKED(SetText(w, "oPasswordEdit", QString::fromLatin1(kDevicePassword)));
            ORVANE_CHECKED(Press(w, "btnPublic"));
        });
        ORVANE_CHECKED(Press(page->GetEncodeTab(), "oAddEncDevBtn"));
        // Zero pending steps means the add dialog appeared and its step ran.
        QCOMPARE(modal.Pending(), 0);
        QTRY_VERIFY(Listed(page->GetEncodeTab(), "Yard Dome"));
        QTRY_VERIFY(TreeHas(devices.GetTreeModel(), QStringLiteral("Yard Dome")));
        QTRY_VERIFY(TreeHas(groups.GetTreeModel(), QStringLiteral("Yard Dome")));
        // Kept with the site.
        e2e::StopClient(m_pFrame);
        QCOMPARE(Svc()->CleanupService(), 0);
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(Svc()->SessionLogin(e2e::kAdmin, e2e::kAdminPwd, 0), 0);
        QVERIFY(DeviceAt("192.168.1.101") > 0);
    }

    void wrongPasswordShowsItsText()
    {
        DevManageForm* page = OpenPage();
        QVERIFY(page);
        PopupLog popups;
        ModalScript modal;
        // The first submission uses the wrong password and must be refused.
        modal.Then([](QWidget* w) {
            ORVANE_CHECKED(SetText(w, "oDevNameEdit", QStringLiteral("Cam")));
            ORVANE_CHECKED(SetText(w, "oDevAddr", QStringLiteral("192.168.1.102")));
            ORVANE_CHECKED(SetText(w, "oUserEdit", QStringLiteral("admin")));
            ORVANE_CHECKED(SetText(w, "oPasswordEdit", QStringLiteral("wrong")));
            ORVANE_CHECKED(Press(w, "btnPublic"));
        });
        // The second step runs on the same dialog, still holding the address typed before; the
        // right password is set and sent again.
        modal.Then([](QWidget* w) {
            // Still open with the input; fixed and sent again.
            auto* address = w->findChild<QLineEdit*>(QStringLiteral("oDevAddr"));
            QVERIFY2(address, w->metaObject()->className());
            QCOMPARE(address->text(), QStringLiteral("192.168.1.102"));
            ORVANE_CHECKED(SetText(w, "oPasswordEdit", QString::fromLatin1(kDevicePassword)));
            ORVANE_CHECKED(Press(w, "btnPublic"));
        });
        ORVANE_CHECKED(Press(page->GetEncodeTab(), "oAddEncDevBtn"));
        // The refusal was shown as the first pop-up, with the service's text.
        QCOMPARE(popups.Texts().first(), QStringLiteral("Incorrect device password."));
        QVERIFY(DeviceAt("192.168.1.102") > 0);
    }

    void addToANewGroup()
    {
        DevManageForm* page = OpenPage();
        QVERIFY(page);
        ModalScript modal;
        // Five windows in turn: the device form, group selection, the new group form, group
        // selection again to pick "Loading Bay", then confirm.
        modal.Then([](QWidget* w) {
            ORVANE_CHECKED(SetText(w, "oDevNameEdit", QStringLiteral("Bay Cam")));
            ORVANE_CHECKED(SetText(w, "oDevAddr", QStringLiteral("192.168.1.103")));
            ORVANE_CHECKED(SetText(w, "oUserEdit", QStringLiteral("admin")));
            ORVANE_CHECKED(SetText(w, "oPasswordEdit", QString::fromLatin1(kDevicePassword)));
            ORVANE_CHECKED(Press(w, "btnFour", QStringLiteral("Add to Group...")));
        });
        modal.Then([](QWidget* w) {
            QVERIFY(qobject_cast<DevSelectGroupDlg*>(w));
            ORVANE_CHECKED(Press(w, "addBtn"));
        });
        modal.Then([](QWidget* w) {
            QVERIFY(qobject_cast<GroupInfo*>(w));
            ORVANE_CHECKED(SetText(w, "oGroupInfoAddEdit", QStringLiteral("Loading Bay")));
            ORVANE_CHECKED(Press(w, "btnOk"));
        });
        modal.Then([](QWidget* w) {
            auto* groups = qobject_cast<DevSelectGroupDlg*>(w);
            QVERIFY(groups);
            TreeModel* model = groups->GetTreeModel();
            QModelIndex bay;
            // Only top-level rows are searched for the new group.
            for (int r = 0; r < model->rowCount(); ++r) {
                if (model->index(r, 0).data().toString() == QLatin1String("Loading Bay"))
                    bay = model->index(r, 0);
            }
            QVERIFY(bay.isValid());
            groups->findChild<TreeViewEx*>(QStringLiteral("oGroupTree"))->setCurrentIndex(bay);
            ORVANE_CHECKED(Press(w, "btnPublic"));
        });
        ORVANE_CHECKED(Press(page->GetEncodeTab(), "oAddEncDevBtn"));
        QTRY_COMPARE(modal.Pending(), 0);
        const qint64 cam = DeviceAt("192.168.1.103");
        QTRY_VERIFY(cam > 0);
        CChannelBean chn;
        // The new device's first camera must be placed in the group made during the add.
        QCOMPARE(Svc()->GetChnInfo(CChannelBean::MakeId(cam, 1), chn), 0);
        std::list<CGroupBean> groups;
        Svc()->GroupQueryElement(groups, 1);
        const auto bay = std::find_if(groups.begin(), groups.end(), [](const CGroupBean& g) { return g.name == "Loading Bay"; });
        QVERIFY(bay != groups.end());
        QCOMPARE(chn.logicOrgId, bay->id);
    }

    void limitsOfTheAddButton()
    {
        // Fills the site with devices named "Filler n" at 10.99.0.n for n from 12 up to one less
        // than MAX_ENCODING_DEVICES.
        for (int n = 12; n < MAX_ENCODING_DEVICES; ++n) {
            CDeviceBean filler;
            filler.orgId = 1;
            filler.name = "Filler " + std::to_string(n);
            filler.ip = "10.99.0." + std::to_string(n);
            QVERIFY(simctl::AddDevice(filler) > 0);
        }
        DevManageForm* page = OpenPage();
        QVERIFY(page);
        PopupLog popups;
        ORVANE_CHECKED(Press(page->GetEncodeTab(), "oAddEncDevBtn"));
        // Add is refused with this pop-up instead of a form.
        QCOMPARE(popups.Last(), QStringLiteral("The number of encoding devices reached the upper limit."));
    }

    void discoveryAddsWhatAnswers()
    {
        DevManageForm* page = OpenPage();
        QVERIFY(page);
        DevSearchForm* panel = page->GetEncodeTab()->GetSearchForm();
        // Discovery answers one device after another: wait for this one.
        const auto rowOf = [panel] {
            for (int r = 0; r < panel->GetDisplayed().size(); ++r) {
                if (panel->GetDisplayed().at(r).bean.address == "192.168.1.104")
                    return r;
            }
            return -1;
        };
        QTRY_VERIFY(rowOf() >= 0);
        const int row = rowOf();
        QCOMPARE(panel->GetDisplayed().at(row).bAdded, false);
        // The row is checked through the model, as its check box would do.
        panel->GetModel()->setData(panel->GetModel()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        ModalScript modal;
        modal.Then([](QWidget* w) {
            ORVANE_CHECKED(SetText(w, "oUserEdit", QStringLiteral("admin")));
            ORVANE_CHECKED(SetText(w, "oPasswordEdit", QString::fromLatin1(kDevicePassword)));
            ORVANE_CHECKED(Press(w, "btnPublic"));
        });
        QMenu* menu = panel->findChild<QPushButton*>(QStringLiteral("btnAdd"))->menu();
        // The first entry of the Add button's menu adds the checked rows and asks for credentials
        // once.
        menu->actions().first()->trigger();
        ORVANE_RETURN_IF_FAILED();
        QTRY_VERIFY(DeviceAt("192.168.1.104") > 0);
        QTRY_VERIFY(!page->GetEncodeTab()->IsBusy());
        QTRY_COMPARE(panel->GetDisplayed().at(row).bAdded, true);
        // The new device is listed under the name the service composes from 1, "OIP-B24" and the
        // address.
        QTRY_VERIFY(Listed(page->GetEncodeTab(), Svc()->MakeupDevCamName(1, "OIP-B24", "192.168.1.104")));
    }

    void editOneDevice()
    {
        DevManageForm* page = OpenPage();
        QVERIFY(page);
        DevEncode* tab = page->GetEncodeTab();
        const qint64 dome = DeviceAt("192.168.1.20");
        tab->GetModel()->SetCheckedIds({ dome });
        ModalScript modal;
        modal.Then([](QWidget* w) {
            ORVANE_CHECKED(SetText(w, "devNameEdit", QStringLiteral("Entrance Dome")));
            ORVANE_CHECKED(Press(w, "btnPublic"));
        });
        ORVANE_CHECKED(Press(tab, "oModifyEncDevBtn"));
        // The rename may show first in the tab or in the service, so either counts while polling.
        QTRY_VERIFY(Listed(tab, "Entrance Dome") || [&] {
            CDeviceBean d;
            Svc()->DevGetElement(dome, d);
            return d.name == "Entrance Dome";
        }());
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(dome, dev), 0);
        QCOMPARE(dev.name, std::string("Entrance Dome"));
    }

    void deleteLeavesEverything()
    {
        DevManageForm* page = OpenPage();
        QVERIFY(page);
        DevicePanel devices;
        devices.show();
        QTRY_VERIFY(TreeHas(devices.GetTreeModel(), QStringLiteral("NVR Lobby")));
        GroupShowDev* members = page->GetGroupView();
        // Group 2 is shown in the group view; its lobby cameras are counted before and after the
        // delete.
        members->showCamera(2); // Entrances holds Lobby Cam 01 and 02
        const auto lobbyCameras = [members] {
            int n = 0;
            for (const CGroupCameraItem& row : members->Rows())
                n += row.name.startsWith(QLatin1String("Lobby Cam")) ? 1 : 0;
            return n;
        };
        QCOMPARE(lobbyCameras(), 2);
        DevEncode* tab = page->GetEncodeTab();
        tab->GetModel()->SetCheckedIds({ DeviceAt("192.168.1.10") });
        ModalScript modal;
        // The delete confirmation is answered Yes.
        modal.Answer(true);
        ORVANE_CHECKED(Press(tab, "oDelBtn"));
        QTRY_VERIFY(!Listed(tab, "NVR Lobby"));
        QTRY_VERIFY(!TreeHas(devices.GetTreeModel(), QStringLiteral("NVR Lobby")));
        QTRY_COMPARE(lobbyCameras(), 0);
        // The saved site file must no longer name the deleted recorder.
        QFile site(QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("site.json"));
        QVERIFY(site.open(QIODevice::ReadOnly));
        QVERIFY(!site.readAll().contains("\"NVR Lobby\""));
    }

    void restartTimeSyncAndRemoteConfiguration()
    {
        DevManageForm* page = OpenPage();
        QVERIFY(page);
        PopupLog popups;
        DevEncode* tab = page->GetEncodeTab();
        const qint64 dome = DeviceAt("192.168.1.20");
        tab->GetModel()->SetCheckedIds({ dome });
        ModalScript modal;
        modal.Answer(true);
        // Emitted directly as the table's context menu would, after the confirm is queued as Yes.
        emit tab->GetTableView()->sigRestart();
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(dome, dev), 0);
        // Right after the restart the device reads offline; it returns online after the reboot
        // duration set in init.
        QCOMPARE(dev.status, SVC_ERR_DEVICE_OFFLINE);
        // The comma expression reads the device again on each poll and compares its status.
        QTRY_COMPARE((Svc()->DevGetElement(dome, dev), dev.status), DEVICE_STATUS_ONLINE);
        tab->GetModel()->SetCheckedIds({ dome });
        emit tab->GetTableView()->sigRemote();
        QCOMPARE(simctl::RemoteConfigRequests().size(), size_t(1));
        // The second checked device is offline, so time sync only reaches the dome.
        const qint64 corridor = DeviceAt("192.168.1.22"); // offline: skipped
        tab->GetModel()->SetCheckedIds({ dome, corridor });
        modal.Answer(true);
        ORVANE_CHECKED(Press(tab, "btnTimeSync"));
        QTRY_COMPARE(popups.Last(), QStringLiteral("Time sync completed."));
        QCOMPARE(simctl::TimeSyncRequests(), std::vector<long long>({ dome }));
    }

    void statusWindowFollowsRecordingAndDisks()
    {
        DevManageForm* page = OpenPage();
        QVERIFY(page);
        ORVANE_CHECKED(Press(page->GetEncodeTab(), "btnShowStatus"));
        CStatusWindow* status = page->GetEncodeTab()->GetStatusWindow();
        QVERIFY(status->isVisible());
        // The first refresh runs on a thread; rows are read after it ends.
        QTRY_VERIFY(!status->GetRefreshThread()->isRunning());
        int lobby = -1;
        for (int r = 0; r < status->GetShownRows().size(); ++r) {
            if (status->GetShownRows().at(r).devInfo.name == "NVR Lobby")
                lobby = r;
        }
        QVERIFY(lobby >= 0);
        QTRY_COMPARE(status->GetShownRows().at(lobby).diskInfo.state, int(DISK_LIST_NORMAL));
        // Expanding inserts the device's cameras right below its row, so row lobby+1 is its first
        // camera.
        status->OnExpandRow(lobby);
        QCOMPARE(status->GetShownRows().at(lobby + 1).cameraInfo.name, std::string("Lobby Cam 01"));
        status->mouseEnterDevView(status->GetModel()->index(lobby, EncodeDevStatusModelEx::ColDisk));
        QVERIFY(status->GetDiskTip()->isVisible());
        // It refreshes by itself: a camera going offline shows after the next round.
        QCOMPARE(simctl::SetChannelStatus(CChannelBean::MakeId(DeviceAt("192.168.1.10"), 1), SVC_ERR_CHANNEL_OFFLINE), 0);
        // setChecked does not emit clicked, so the slot is invoked by name to start the auto
        // refresh.
        status->findChild<CustomCheck*>(QStringLiteral("checkBox"))->setChecked(true);
        QMetaObject::invokeMethod(status, "on_checkBox_clicked");
        ORVANE_RETURN_IF_FAILED();
        // A 200 ms interval makes the next round come quickly.
        status->GetRefreshTimer()->setInterval(200);
        // GetAllRows includes cameras of collapsed devices; the camera's offline state shows only
        // after a refresh round.
        QTRY_VERIFY([&] {
            for (const CDevStatusBean& row : status->GetAllRows()) {
                if (row.cameraInfo.name == "Lobby Cam 01")
                    return row.cameraInfo.online == 0;
            }
            return false;
        }());
        ORVANE_CHECKED(Press(status, "btnCancel"));
        QVERIFY(status->isHidden());
    }

    void decoderTab()
    {
        DevManageForm* page = OpenPage();
        QVERIFY(page);
        PopupLog popups;
        // Row 1 of the kind list opens the decoder tab, which holds 4 decoders in the reset site.
        page->GetKindList()->setCurrentRow(1);
        DevDecoder* tab = page->GetDecoderTab();
        QTRY_VERIFY(tab->isVisible());
        QCOMPARE(tab->GetDevices().size(), 4);
        // The discovery panel of this tab lists only "ADU" devices.
        QTRY_COMPARE(tab->GetSearchForm()->GetDisplayed().size(), 6);
        ModalScript modal;
        modal.Then([](QWidget* w) {
            QVERIFY(qobject_cast<DevDecoderInfo*>(w));
            ORVANE_CHECKED(SetText(w, "oDcNameEdit", QStringLiteral("Wall Two")));
            ORVANE_CHECKED(SetText(w, "ipWidget", QStringLiteral("192.168.1.121")));
            ORVANE_CHECKED(SetText(w, "oDcUserNameEdit", QStringLiteral("admin")));
            ORVANE_CHECKED(SetText(w, "oDcPasswordEdit", QString::fromLatin1(kDevicePassword)));
            ORVANE_CHECKED(Press(w, "btnPublic"));
        });
        ORVANE_CHECKED(Press(tab, "btnAdd"));
        QTRY_COMPARE(tab->GetDevices().size(), 5);
        // Edit, configure and delete each act on the checked rows, so the decoder is checked again
        // before each.
        const qint64 added = DeviceAt("192.168.1.121");
        tab->GetModel()->SetCheckedIds({ added });
        modal.Then([](QWidget* w) {
            ORVANE_CHECKED(SetText(w, "oDcNameEdit", QStringLiteral("Wall Two B")));
            ORVANE_CHECKED(Press(w, "btnPublic"));
        });
        ORVANE_CHECKED(Press(tab, "btnEdit"));
        CDeviceBean dev;
        // Polled through a comma expression that reads the device again each time.
        QTRY_COMPARE((Svc()->DevGetElement(added, dev), dev.name), std::string("Wall Two B"));
        tab->GetModel()->SetCheckedIds({ added });
        ORVANE_CHECKED(Press(tab, "btnCfg"));
        // Remote configuration was asked for this decoder, the id being the first of the recorded
        // pair.
        QCOMPARE(simctl::RemoteConfigRequests().back().first, added);
        tab->GetModel()->SetCheckedIds({ added });
        modal.Answer(true);
        ORVANE_CHECKED(Press(tab, "btnDel"));
        QTRY_COMPARE(tab->GetDevices().size(), 4);
        QCOMPARE(DeviceAt("192.168.1.121"), -1LL);
    }

    void refusedCallsKeepTheState_data()
    {
        QTest::addColumn<QString>("operation");
        // Each row names the service call to refuse; "list" refuses DevGetDeviceList during a
        // reload instead of during Add.
        QTest::newRow("count") << "DevGetDeviceList";
        QTest::newRow("list") << "reload";
        QTest::newRow("add") << "DevAddElement";
        QTest::newRow("modify") << "DevModifyElement";
        QTest::newRow("delete") << "DevDelElements";
        QTest::newRow("reboot") << "DevRebootSystem";
        QTest::newRow("group add") << "GroupAddElement";
    }
    void refusedCallsKeepTheState()
    {
        QFETCH(QString, operation);
        DevManageForm* page = OpenPage();
        QVERIFY(page);
        PopupLog popups;
        DevEncode* tab = page->GetEncodeTab();
        const qint64 dome = DeviceAt("192.168.1.20");
        const int devices = int(simctl::DeviceIds().size());
        const bool reload = operation == QLatin1String("reload");
        // Only the next call of that name is refused, with SVC_ERR_SERVER_BUSY.
        simctl::FailNext(reload ? std::string("DevGetDeviceList") : operation.toStdString(), 1, SVC_ERR_SERVER_BUSY);
        ModalScript modal;
        const auto fillAdd = [](QWidget* w) {
            ORVANE_CHECKED(SetText(w, "oDevNameEdit", QStringLiteral("Cam")));
            ORVANE_CHECKED(SetText(w, "oDevAddr", QStringLiteral("192.168.1.101")));
            ORVANE_CHECKED(SetText(w, "oUserEdit", QStringLiteral("admin")));
            ORVANE_CHECKED(SetText(w, "oPasswordEdit", QString::fromLatin1(kDevicePassword)));
        };
        // An injected device-list-changed event makes the client reload the list with the refused
        // call.
        if (reload) {
            CEventBean changed;
            changed.type = EVENT_DEVICE_LIST_CHANGED;
            simctl::InjectEvent(EVENT_GROUP_DEVICE, changed);
        } else if (operation == QLatin1String("DevGetDeviceList")) {
            ORVANE_CHECKED(Press(tab, "oAddEncDevBtn"));
        } else if (operation == QLatin1String("DevAddElement")) {
            // The first step submits and is refused; the form stays open, so the second step
            // cancels it.
            modal.Then([&](QWidget* w) {
                fillAdd(w);
                ORVANE_CHECKED(Press(w, "btnPublic"));
            });
            modal.Then([](QWidget* w) { Press(w, "btnFour", QStringLiteral("Cancel")); });
            ORVANE_CHECKED(Press(tab, "oAddEncDevBtn"));
        } else if (operation == QLatin1String("DevModifyElement")) {
            tab->GetModel()->SetCheckedIds({ dome });
            modal.Then([](QWidget* w) {
                ORVANE_CHECKED(SetText(w, "devNameEdit", QStringLiteral("Never")));
                ORVANE_CHECKED(Press(w, "btnPublic"));
            });
            ORVANE_CHECKED(Press(tab, "oModifyEncDevBtn"));
        } else if (operation == QLatin1String("DevDelElements")) {
            tab->GetModel()->SetCheckedIds({ dome });
            modal.Answer(true);
            ORVANE_CHECKED(Press(tab, "oDelBtn"));
            QTRY_VERIFY(!tab->IsBusy());
        } else if (operation == QLatin1String("DevRebootSystem")) {
            tab->GetModel()->SetCheckedIds({ dome });
            modal.Answer(true);
            emit tab->GetTableView()->sigRestart();
        } else {
            // Five steps: the form opens group selection, a new group is named and refused, then
            // selection and form are both cancelled.
            modal.Then([&](QWidget* w) {
                fillAdd(w);
                ORVANE_CHECKED(Press(w, "btnFour", QStringLiteral("Add to Group...")));
            });
            modal.Then([](QWidget* w) { Press(w, "addBtn"); });
            modal.Then([](QWidget* w) {
                ORVANE_CHECKED(SetText(w, "oGroupInfoAddEdit", QStringLiteral("Never Made")));
                ORVANE_CHECKED(Press(w, "btnOk"));
            });
            modal.Then([](QWidget* w) { Press(w, "btnCancel"); });
            modal.Then([](QWidget* w) { Press(w, "btnFour", QStringLiteral("Cancel")); });
            ORVANE_CHECKED(Press(tab, "oAddEncDevBtn"));
        }
        // Every queued step must have run, whichever branch was taken.
        QTRY_COMPARE(modal.Pending(), 0);
        // Single actions report "Server busy."; batch actions report the count line.
        QTRY_VERIFY(popups.Texts().contains(QStringLiteral("Server busy."))
            || popups.Texts().contains(QStringLiteral("Result: 0 succeeded, 1 failed.")));
        // Nothing changed: same device count, the dome keeps its name and status, no "Never Made"
        // group.
        QCOMPARE(int(simctl::DeviceIds().size()), devices);
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(dome, dev), 0);
        QCOMPARE(dev.name, std::string("PTZ Dome Entrance"));
        QCOMPARE(dev.status, DEVICE_STATUS_ONLINE);
        std::list<CGroupBean> groups;
        Svc()->GroupQueryElement(groups, 1);
        QVERIFY(std::none_of(groups.begin(), groups.end(), [](const CGroupBean& g) { return g.name == "Never Made"; }));
    }

    // Without permission 28 the page's editing buttons say so.
    void withoutRightsNoRights()
    {
        DevManageForm* page = OpenPage();
        QVERIFY(page);
        // The operator logs in within the running client, which this session switch does not
        // refresh by itself.
        Svc()->SessionLogout();
        QCOMPARE(Svc()->SessionLogin(e2e::kOperator, e2e::kOperatorPwd, 0), 0);
        // Reinitialising the page re-reads the rights of the new session.
        page->InitPage(); // as after the next login
        // Every button of each name, wherever it sits in the tab, must be disabled with the "No
        // Rights" tip.
        for (const char* name : { "oAddEncDevBtn", "oDelBtn", "btnShowStatus", "btnAdd", "btnRefresh", "btnConfig" }) {
            for (QPushButton* b : page->GetEncodeTab()->findChildren<QPushButton*>(QLatin1String(name))) {
                QVERIFY2(!b->isEnabled(), name);
                QCOMPARE(b->toolTip(), QStringLiteral("No Rights"));
            }
        }
        // Nor is the page offered to such a user.
        QVERIFY(!Frame::IsTabPageAllowed(TAB_PAGE_DEVICE));
    }
};

// Registers the test class with the test runner.
ORVANE_TEST(TestDeviceE2E);
#include "tst_device.moc"
