// The encoding device tab against the stand-in: loading and live updates,
// adding within the limit, editing one or several devices, deleting,
// restart, remote configuration, time sync, camera configuration, rights.
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "camcfg/dev_encode_cfg.h"
#include "common/txt_err_code.h"
#include "device/decode_manager_view_ex.h"
#include "device/dev_encode.h"
#include "device/dev_encode_info.h"
#include "device/dev_encode_manage_edit_dlg.h"
#include "device/dev_search_form.h"
#include "device/encode_dev_model_ex.h"
#include "device/status_window.h"
#include "device/time_sync_thread.h"
#include "device_fixture.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace devtest;

namespace {

// Exercises the encoding-device tab through its buttons, its table view's signals and its search
// form's add signal, while the simctl calls inject events, failures, latency, reboot time and
// rights into the service the tab talks to. Each test starts from FreshSite with a new PopupLog
// and a shown tab, and cleanup destroys them, clears injected faults and logs the session out, so
// no test leaks state into the next. The lookup helpers find a device's row in GetDevices and read
// the same row number from the model, so they rely on the list and the model rows keeping one
// order. ModalScript answers or scripts each dialog the tab opens, and PopupLog records the
// messages the tab shows, so tests compare message texts and service state rather than widget
// internals.
QPushButton* Button(QWidget* w, const char* name)
{
    return w->findChild<QPushButton*>(QLatin1String(name));
}

// A failed QVERIFY2 here returns from this helper only, not from the calling test, which is why
// callers wrap Click in the checking macro.
void Click(QWidget* w, const char* name)
{
    QPushButton* button = Button(w, name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Returns the status cell text of the row whose device has this id, or an empty string when no row
// carries it; Listed depends on that empty result.
QString StatusOf(DevEncode& tab, qint64 id)
{
    const QList<CDeviceBean>& list = tab.GetDevices();
    for (int row = 0; row < list.size(); ++row) {
        if (list.at(row).id == id)
            return tab.GetModel()->index(row, EncodeDevModelEx::ColStatus).data().toString();
    }
    return QString();
}

// Same row search as StatusOf, but reads the name column, so a rename shows up only once the model
// has the new name.
QString NameOf(DevEncode& tab, qint64 id)
{
    const QList<CDeviceBean>& list = tab.GetDevices();
    for (int row = 0; row < list.size(); ++row) {
        if (list.at(row).id == id)
            return tab.GetModel()->index(row, EncodeDevModelEx::ColName).data().toString();
    }
    return QString();
}

// A device counts as listed when its row has a non-empty status text, so a listed row with an
// empty status would read as absent.
bool Listed(DevEncode& tab, qint64 id)
{
    return !StatusOf(tab, id).isEmpty();
}

// Builds one discovered device per address, using the address as both name and IP, port 80, fixed
// credentials and the encoding kind and type, as the search form would hand them over.
QList<CDeviceBean> Found(std::initializer_list<const char*> addresses)
{
    QList<CDeviceBean> list;
    for (const char* address : addresses) {
        CDeviceBean dev;
        dev.id = 5; // the task registers them as new devices whatever id they carry
        dev.name = address;
        dev.ip = address;
        dev.port = 80;
        dev.userName = "admin";
        dev.password = "Cam#2026!";
        dev.category = DEVICE_KIND_ENCODING;
        dev.type = DEVICE_TYPE_NEW_ENCODER;
        list.append(dev);
    }
    return list;
}

// Used inside dialog scripts to press a dialog's button by object name; like Click, a missing
// button fails only this helper.
void CloseWith(QWidget* w, const char* button)
{
    QPushButton* b = w->findChild<QPushButton*>(QLatin1String(button));
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

// Each test gets a freshly built tab over a freshly reset site, and the slots below are run by the
// Qt test runner in init, test, cleanup order.
class TestDevEncode : public QObject {
    Q_OBJECT

private:
    // Owned here so that cleanup can destroy the tab before the popup log that records its
    // messages.
    std::unique_ptr<DevEncode> m_tab;
    std::unique_ptr<PopupLog> m_popups;

    DevEncode& Tab() { return *m_tab; }
    // Replaces the whole checked set in the model rather than adding to it, so each call leaves
    // exactly these ids checked.
    void Check(std::initializer_list<qint64> ids)
    {
        m_tab->GetModel()->SetCheckedIds(QList<qint64>(ids));
    }

private slots:
    // The site is reset before the tab is built so the tab loads the known device list; the tab is
    // sized and shown, and the wait for exposure lets mouse clicks reach visible buttons.
    void init()
    {
        QVERIFY(FreshSite());
        m_popups = std::make_unique<PopupLog>();
        m_tab = std::make_unique<DevEncode>();
        m_tab->resize(1300, 700);
        m_tab->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    }
    // Faults and latencies set with FailNext or SetLatency are cleared here, and the logout undoes
    // the operator login that rightsGateTheButtons performs.
    void cleanup()
    {
        m_tab.reset();
        m_popups.reset();
        simctl::ClearFaults();
        Svc()->SessionLogout();
    }

    // The fresh site holds 19 encoding devices; the device at the decoder address must not appear
    // because the tab lists only encoding devices.
    void listsTheEncodingDevices()
    {
        QCOMPARE(Tab().GetDevices().size(), 19);
        QCOMPARE(Tab().findChild<QLabel*>(QStringLiteral("lblNum"))->text(), QStringLiteral("Managed Device(19)"));
        QCOMPARE(StatusOf(Tab(), DeviceAt("192.168.1.11")), QStringLiteral("Online(server mode)"));
        QVERIFY(!Listed(Tab(), DeviceAt("192.168.1.40"))); // a decoder
    }

    // Ten list-changed events in a row must give no reset within 200 ms, exactly one within two
    // seconds, and no second one in the next 700 ms, which shows the tab folds a burst into a
    // single delayed reload.
    void burstOfListEventsReloadsOnce()
    {
        QSignalSpy resets(Tab().GetModel(), &QAbstractItemModel::modelReset);
        CEventBean changed;
        changed.type = EVENT_DEVICE_LIST_CHANGED;
        for (int i = 0; i < 10; ++i)
            simctl::InjectEvent(EVENT_GROUP_DEVICE, changed);
        QVERIFY(simctl::WaitEventsDelivered());
        QTest::qWait(200);
        QCOMPARE(resets.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(resets.count(), 1, 2000);
        QTest::qWait(700);
        QCOMPARE(resets.count(), 1);
    }

    // Changing a device's status in the service reaches the row through an event, with no action
    // from the tab's user.
    void statusEventUpdatesTheRow()
    {
        const qint64 dome = DeviceAt("192.168.1.20");
        QCOMPARE(simctl::SetDeviceStatus(dome, SVC_ERR_DEVICE_OFFLINE), 0);
        QTRY_COMPARE(StatusOf(Tab(), dome), QStringLiteral("Offline(disconnected)"));
    }

    // The channels-full event is turned into a popup message, not a dialog.
    void channelsFullIsSaid()
    {
        CEventBean full;
        full.type = EVENT_DEVICE_CHANNELS_FULL;
        simctl::InjectEvent(EVENT_GROUP_DEVICE, full);
        QTRY_COMPARE(m_popups->Last(), QStringLiteral("No more channels are allowed."));
    }

    // The limit is 64 encoding devices: with 63 the add dialog opens, with 64 only the limit
    // message appears, and a failing count query shows the service's error text instead.
    void addButtonKeepsTheLimit_data()
    {
        QTest::addColumn<int>("registered");
        QTest::addColumn<int>("failCount");
        QTest::addColumn<QString>("message");
        QTest::newRow("63 registered") << 63 << 0 << "";
        QTest::newRow("64 registered") << 64 << 0 << "The number of encoding devices reached the upper limit.";
        QTest::newRow("count fails") << 19 << SVC_ERR_SERVER_BUSY << "Server busy.";
    }
    // The script rejects the add dialog, so Handled counts whether the dialog opened at all: 1 for
    // an empty message, 0 when a message blocked it.
    void addButtonKeepsTheLimit()
    {
        QFETCH(int, registered);
        QFETCH(int, failCount);
        QFETCH(QString, message);
        QVERIFY(FillList(DEVICE_LIST_ENCODING, registered));
        if (failCount)
            simctl::FailNext("DevGetDeviceList", 1, failCount);
        ModalScript script;
        script.Then([](QWidget* w) {
            QVERIFY(qobject_cast<DevEncodeInfo*>(w));
            static_cast<QDialog*>(w)->reject();
        });
        ORVANE_CHECKED(Click(&Tab(), "oAddEncDevBtn"));
        QCOMPARE(script.Handled(), message.isEmpty() ? 1 : 0);
        QCOMPARE(m_popups->Last(), message);
    }

    // Five devices are found each time: 59 registered leaves room for all 5, 61 leaves 3 so none
    // are added and the message names the 3, 64 is full, and a failed count adds nothing.
    void discoveredDevicesWithinTheRoom_data()
    {
        QTest::addColumn<int>("registered");
        QTest::addColumn<int>("failCount");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("added");
        QTest::newRow("room for all") << 59 << 0 << "Operation succeeded." << 5;
        QTest::newRow("room for three")
            << 61 << 0 << "Up to 64 devices are allowed and 3 more can be added. Please set the IP segment again." << 0;
        QTest::newRow("full") << 64 << 0 << "The number of encoding devices reached the upper limit." << 0;
        QTest::newRow("count fails") << 19 << SVC_ERR_SERVER_BUSY << "Server busy." << 0;
    }
    // The device count query fails once through FailNext, before the add task can compare the room
    // with the five found devices.
    void discoveredDevicesWithinTheRoom()
    {
        QFETCH(int, registered);
        QFETCH(int, failCount);
        QFETCH(QString, message);
        QFETCH(int, added);
        QVERIFY(FillList(DEVICE_LIST_ENCODING, registered));
        if (failCount)
            simctl::FailNext("DevGetDeviceList", 1, failCount);
        QList<CDeviceBean> devices
            = Found({ "192.168.1.100", "192.168.1.101", "192.168.1.102", "192.168.1.103", "192.168.1.104" });
        // Emitting the search form's signal directly skips the search UI; the -1 group argument is
        // passed as the form would pass it.
        emit Tab().GetSearchForm()->add_to_group(-1, devices);
        QTRY_VERIFY(!Tab().IsBusy());
        QTRY_COMPARE(m_popups->Last(), PopupLog::AsShown(message));
        // The service's list size must grow by exactly the expected number, 0 whenever the room
        // check refused the batch.
        QCOMPARE(ListSize(DEVICE_LIST_ENCODING), registered + added);
    }

    // Of the three found devices, one is new and succeeds, one has an address already registered
    // and one cannot be reached, so the summary reads 1 succeeded and 2 failed.
    void addTaskReportsEachFailure()
    {
        QList<CDeviceBean> devices = Found({ "192.168.1.100", "192.168.1.10", "10.8.8.8" });
        emit Tab().GetSearchForm()->add_to_group(-1, devices);
        QTRY_VERIFY(!Tab().IsBusy());
        // The count first, then which device failed and why.
        TxtErrCode* texts = TxtErrCode::GetInstance();
        QTRY_COMPARE(m_popups->Texts(),
            QStringList({ QStringLiteral("Result: 1 succeeded, 2 failed."),
                PopupLog::AsShown(QStringLiteral("Failed to add 192.168.1.10: %1")
                                      .arg(texts->GetErrText(SVC_ERR_ADDRESS_REGISTERED))),
                PopupLog::AsShown(
                    QStringLiteral("Failed to add 10.8.8.8: %1").arg(texts->GetErrText(SVC_ERR_DEVICE_OFFLINE))) }));
    }

    // The edit dialog's name field is changed and confirmed with btnPublic; the service must hold
    // the new name and keep the device online after the edit.
    void editOneDevice()
    {
        const qint64 dome = DeviceAt("192.168.1.20");
        Check({ dome });
        ModalScript script;
        script.Then([](QWidget* w) {
            QVERIFY(qobject_cast<DevEncodeManageEditDlg*>(w));
            w->findChild<QLineEdit*>(QStringLiteral("devNameEdit"))->setText(QStringLiteral("Dome Renamed"));
            ORVANE_CHECKED(CloseWith(w, "btnPublic"));
        });
        ORVANE_CHECKED(Click(&Tab(), "oModifyEncDevBtn"));
        QCOMPARE(Device(dome).name, std::string("Dome Renamed"));
        QCOMPARE(Device(dome).status, DEVICE_STATUS_ONLINE);
    }

    // The table shows a new name whoever gave it: this tab's edit or another client.
    void followsRenames_data() { AddRenameRows(); }
    // The here column chooses between renaming through the tab's edit dialog and renaming from
    // outside the tab via simctl.
    void followsRenames()
    {
        QFETCH(bool, here);
        const qint64 dome = DeviceAt("192.168.1.20");
        if (here) {
            Check({ dome });
            ModalScript script;
            script.Then([](QWidget* w) {
                w->findChild<QLineEdit*>(QStringLiteral("devNameEdit"))->setText(QStringLiteral("Dome Renamed"));
                ORVANE_CHECKED(CloseWith(w, "btnPublic"));
            });
            ORVANE_CHECKED(Click(&Tab(), "oModifyEncDevBtn"));
        } else {
            QCOMPARE(simctl::RenameDevice(dome, "Dome Renamed"), 0);
        }
        QCOMPARE(Device(dome).name, std::string("Dome Renamed"));
        // QTRY because the row updates through an event rather than at once.
        QTRY_COMPARE(NameOf(Tab(), dome), QStringLiteral("Dome Renamed"));
    }

    // One failed modify call must show the service's error text as a failure-type popup.
    void editFailureIsShown()
    {
        Check({ DeviceAt("192.168.1.20") });
        simctl::FailNext("DevModifyElement", 1, SVC_ERR_SERVER_BUSY);
        ModalScript script;
        script.Then([](QWidget* w) { CloseWith(w, "btnPublic"); });
        ORVANE_CHECKED(Click(&Tab(), "oModifyEncDevBtn"));
        QCOMPARE(m_popups->Last(), QStringLiteral("Server busy."));
        QCOMPARE(m_popups->LastType(), int(PopMsg::TYPE_FAILURE));
    }

    // With nothing checked, the modify button only shows a prompt and opens no dialog.
    void editNeedsAChoice()
    {
        ORVANE_CHECKED(Click(&Tab(), "oModifyEncDevBtn"));
        QCOMPARE(m_popups->Last(), QStringLiteral("Please select one or more devices."));
    }

    // Several devices take the same credentials; each result counts.
    void batchEditReportsResults()
    {
        // Two devices get the same credentials; the first modify call fails once, so one succeeds
        // and one fails, and the failure must not take the other device offline.
        const qint64 dome = DeviceAt("192.168.1.20");
        const qint64 fisheye = DeviceAt("192.168.1.21");
        Check({ dome, fisheye });
        simctl::FailNext("DevModifyElement", 1, SVC_ERR_SERVER_BUSY);
        ModalScript script;
        script.Then([](QWidget* w) {
            w->findChild<QLineEdit*>(QStringLiteral("userNameEdit"))->setText(QStringLiteral("admin"));
            w->findChild<QLineEdit*>(QStringLiteral("passWordEdit"))->setText(QStringLiteral("Cam#2026!"));
            ORVANE_CHECKED(CloseWith(w, "btnPublic"));
        });
        ORVANE_CHECKED(Click(&Tab(), "oModifyEncDevBtn"));
        QCOMPARE(m_popups->Last(), QStringLiteral("Result: 1 succeeded, 1 failed."));
        QCOMPARE(Device(fisheye).status, DEVICE_STATUS_ONLINE);
    }

    // Answering no keeps both devices in the service; answering yes deletes both, empties the
    // checked set, removes the row and shows no popup on success.
    void deleteAsksThenDeletes()
    {
        const qint64 dome = DeviceAt("192.168.1.20");
        const qint64 fisheye = DeviceAt("192.168.1.21");
        Check({ dome, fisheye });
        QString question;
        ModalScript script;
        script.Answer(false, &question);
        ORVANE_CHECKED(Click(&Tab(), "oDelBtn"));
        QCOMPARE(question, QStringLiteral("Deleting the device may affect existing services. Continue?"));
        QVERIFY(DeviceAt("192.168.1.20") > 0);
        script.Answer(true);
        ORVANE_CHECKED(Click(&Tab(), "oDelBtn"));
        QTRY_VERIFY(!Tab().IsBusy());
        // DeviceAt gives -1 for an address no longer registered.
        QCOMPARE(DeviceAt("192.168.1.20"), -1LL);
        QCOMPARE(DeviceAt("192.168.1.21"), -1LL);
        QTRY_VERIFY(!Listed(Tab(), dome));
        QVERIFY(Tab().GetModel()->CheckedIds().isEmpty());
        QCOMPARE(m_popups->Count(), 0);
    }

    // A single failure of the delete call counts both checked devices as failed, since they are
    // deleted in one request, and the first device stays registered.
    void deleteFailureIsReported()
    {
        Check({ DeviceAt("192.168.1.20"), DeviceAt("192.168.1.21") });
        simctl::FailNext("DevDelElements", 1, SVC_ERR_SERVER_BUSY);
        ModalScript script;
        script.Answer(true);
        ORVANE_CHECKED(Click(&Tab(), "oDelBtn"));
        QTRY_VERIFY(!Tab().IsBusy());
        QTRY_COMPARE(m_popups->Last(), QStringLiteral("Result: 0 succeeded, 2 failed."));
        QVERIFY(DeviceAt("192.168.1.20") > 0);
    }

    // The reboot takes 1500 ms in the service, long enough for the row to be seen offline before
    // it comes back online.
    void restart()
    {
        simctl::SetRebootDuration(1500);
        const qint64 dome = DeviceAt("192.168.1.20");
        Check({ dome, DeviceAt("192.168.1.21") });
        ModalScript script;
        emit Tab().GetTableView()->sigRestart();
        // Restart works on one device only: two checked devices give a prompt and no question.
        QCOMPARE(m_popups->Last(), QStringLiteral("Please select a device."));
        Check({ dome });
        QString question;
        script.Answer(true, &question);
        emit Tab().GetTableView()->sigRestart();
        QCOMPARE(question, QStringLiteral("Do you want to restart the device now?"));
        QTRY_COMPARE(StatusOf(Tab(), dome), QStringLiteral("Offline(disconnected)"));
        QTRY_COMPARE(StatusOf(Tab(), dome), QStringLiteral("Online"));
        // An offline device says why it cannot.
        Check({ DeviceAt("192.168.1.22") });
        script.Answer(true);
        emit Tab().GetTableView()->sigRestart();
        QCOMPARE(m_popups->Last(), QStringLiteral("Disconnected."));
    }

    // Remote configuration is requested once for the checked device as the pair of its id and 0.
    void remoteConfiguration()
    {
        const qint64 dome = DeviceAt("192.168.1.20");
        Check({ dome });
        emit Tab().GetTableView()->sigRemote();
        QCOMPARE(simctl::RemoteConfigRequests(), (std::vector<std::pair<long long, int>>({ { dome, 0 } })));
        // An id with no row must not add a second request.
        Check({ 987654 }); // a device that left the list
        emit Tab().GetTableView()->sigRemote();
        QCOMPARE(int(simctl::RemoteConfigRequests().size()), 1);
    }

    // Of three checked devices the offline one is skipped, so only two sync requests reach the
    // service, and the checked set is cleared when the sync is done.
    void timeSyncSkipsOfflineDevices()
    {
        const qint64 dome = DeviceAt("192.168.1.20");
        const qint64 corridor = DeviceAt("192.168.1.22"); // offline
        const qint64 lobby = DeviceAt("192.168.1.10");
        Check({ dome, corridor, lobby });
        QString question;
        ModalScript script;
        script.Answer(true, &question);
        ORVANE_CHECKED(Click(&Tab(), "btnTimeSync"));
        QCOMPARE(question, QStringLiteral("The device time will sync with your PC. Continue?"));
        QTRY_COMPARE(m_popups->Last(), QStringLiteral("Time sync completed."));
        QCOMPARE(simctl::TimeSyncRequests(), std::vector<long long>({ dome, lobby }));
        QVERIFY(Tab().GetModel()->CheckedIds().isEmpty());
    }

    // Answering no also clears the checks; the 100 ms wait gives any stray request time to arrive
    // before checking that none did.
    void timeSyncAnsweredNoClearsChecks()
    {
        Check({ DeviceAt("192.168.1.20") });
        ModalScript script;
        script.Answer(false);
        ORVANE_CHECKED(Click(&Tab(), "btnTimeSync"));
        QVERIFY(Tab().GetModel()->CheckedIds().isEmpty());
        QTest::qWait(100);
        QVERIFY(simctl::TimeSyncRequests().empty());
    }

    // A failed device or a failed rights question is reported, not "completed".
    void timeSyncReportsFailures_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("sync fails") << "DevSyncTime";
        QTest::newRow("rights question fails") << "GetChnInfo";
    }
    // Either the sync call or the rights question failing once for one of two devices must give
    // the 1 and 1 summary and never the completed message.
    void timeSyncReportsFailures()
    {
        QFETCH(QString, operation);
        Check({ DeviceAt("192.168.1.20"), DeviceAt("192.168.1.21") });
        simctl::FailNext(operation.toStdString(), 1, SVC_ERR_SERVER_BUSY);
        ModalScript script;
        script.Answer(true);
        ORVANE_CHECKED(Click(&Tab(), "btnTimeSync"));
        QTRY_COMPARE(m_popups->Last(), QStringLiteral("Result: 1 succeeded, 1 failed."));
        QVERIFY(!m_popups->Texts().contains(QStringLiteral("Time sync completed.")));
    }

    // The 300 ms sync latency keeps the sync thread running, so a second click is refused and
    // leaves the newly checked single device checked.
    void timeSyncOneAtATime()
    {
        simctl::SetLatency("DevSyncTime", 300);
        Check({ DeviceAt("192.168.1.20") });
        ModalScript script;
        script.Answer(true);
        ORVANE_CHECKED(Click(&Tab(), "btnTimeSync"));
        QTRY_VERIFY(Tab().GetTimeSyncThread()->isRunning());
        Check({ DeviceAt("192.168.1.21") });
        ORVANE_CHECKED(Click(&Tab(), "btnTimeSync"));
        QCOMPARE(m_popups->Last(), QStringLiteral("Time sync is in progress."));
        QCOMPARE(Tab().GetModel()->CheckedIds().size(), 1);
        QTRY_COMPARE(m_popups->Last(), QStringLiteral("Time sync completed."));
    }

    // A rights value of -1 leaves the device's rights as they are; failure names a service call to
    // fail once; an empty message means the dialog must open.
    void cameraConfiguration_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("rights");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("opens") << "192.168.1.20" << -1 << "" << "";
        QTest::newRow("no right") << "192.168.1.20" << int(CHANNEL_RIGHT_TIME_SYNC) << ""
                                  << "You do not have device or operate permission.";
        QTest::newRow("rights question fails") << "192.168.1.20" << -1 << "GetChnInfo" << "Server busy.";
        QTest::newRow("offline") << "192.168.1.22" << -1 << "" << "The device is offline.";
    }
    void cameraConfiguration()
    {
        QFETCH(QString, address);
        QFETCH(int, rights);
        QFETCH(QString, failure);
        QFETCH(QString, message);
        const qint64 id = DeviceAt(address.toStdString());
        if (rights >= 0)
            QCOMPARE(simctl::SetDeviceRights(id, rights), 0);
        if (!failure.isEmpty())
            simctl::FailNext(failure.toStdString(), 1, SVC_ERR_SERVER_BUSY);
        Check({ id });
        // Stays -1 unless the configuration dialog opens, and becomes 1 when the dialog reports a
        // non-zero working channel.
        int cameras = -1;
        ModalScript script;
        script.Then([&cameras](QWidget* w) {
            auto* cfg = qobject_cast<CDevEncodeCfg*>(w);
            QVERIFY(cfg);
            cameras = cfg->WorkingChannel() != 0 ? 1 : 0;
            cfg->reject();
        });
        emit Tab().GetTableView()->sigOpenCfgDlg();
        QCOMPARE(m_popups->Last(), message);
        QCOMPARE(cameras, message.isEmpty() ? 1 : -1);
    }

    // After logging in as an operator, add, delete and status are disabled with a No Rights
    // tooltip, modify stays enabled and the search form's add button is disabled.
    void rightsGateTheButtons()
    {
        Svc()->SessionLogout();
        QCOMPARE(Svc()->SessionLogin("operator", "Operator#2026", 0), 0);
        Tab().UpdatePermission();
        for (const char* name : { "oAddEncDevBtn", "oDelBtn", "btnShowStatus" }) {
            QVERIFY2(!Button(&Tab(), name)->isEnabled(), name);
            QCOMPARE(Button(&Tab(), name)->toolTip(), QStringLiteral("No Rights"));
        }
        QVERIFY(Button(&Tab(), "oModifyEncDevBtn")->isEnabled());
        QVERIFY(!Tab().GetSearchForm()->findChild<QPushButton*>(QStringLiteral("btnAdd"))->isEnabled());
        // A double click edits only with the right to add.
        Check({ DeviceAt("192.168.1.20") });
        ModalScript script;
        script.Then([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        // The double-click slot is called by name with an empty index; with no right to add, no
        // dialog may open, so the script handles nothing.
        QMetaObject::invokeMethod(&Tab(), "on_oEncTableView_doubleClicked", Q_ARG(QModelIndex, QModelIndex()));
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(script.Handled(), 0);
    }

    // The status button shows and hides the status window, which must hold rows once shown.
    void statusButtonToggles()
    {
        CStatusWindow* status = Tab().GetStatusWindow();
        QVERIFY(status->isHidden());
        ORVANE_CHECKED(Click(&Tab(), "btnShowStatus"));
        QVERIFY(status->isVisible());
        QVERIFY(!status->GetAllRows().isEmpty());
        ORVANE_CHECKED(Click(&Tab(), "btnShowStatus"));
        QVERIFY(status->isHidden());
    }

    // The divider button hides the search form's table, and a click inside the form's tool panel
    // frame shows it again.
    void dividerFoldsThePanel()
    {
        DevSearchForm* panel = Tab().GetSearchForm();
        QVERIFY(panel->IsTableVisible());
        ORVANE_CHECKED(Click(&Tab(), "pushButton"));
        QVERIFY(!panel->IsTableVisible());
        QTest::mouseClick(panel->findChild<QFrame*>(QStringLiteral("ToolPanel")), Qt::LeftButton, {}, QPoint(2, 2));
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(panel->IsTableVisible());
    }
};

// Registers this class so the test runner finds and runs it.
ORVANE_TEST(TestDevEncode);
#include "tst_dev_encode.moc"
