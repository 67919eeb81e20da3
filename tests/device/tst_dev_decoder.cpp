// The decoding device tab against the stand-in: the list and its reloads,
// adding within 32, editing, deleting, configuration and its context menu,
// discovered decoders, rights.
#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

#include "device/decoder_dev_model_ex.h"
#include "device/dev_decoder.h"
#include "device/dev_decoder_info.h"
#include "device/dev_search_form.h"
#include "device_fixture.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace devtest;

namespace {

// Finds a push button under w by object name and clicks it. A failed QVERIFY2 returns only from
// this helper, reporting the missing name, so every call site wraps the call in the checking macro
// to stop the calling slot as well.
void Click(QWidget* w, const char* name)
{
    auto* button = w->findChild<QPushButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Scans GetDevices in order and returns the position of id, or -1 when the device is not loaded
// (for example after a delete). Callers pass the result straight to GetModel()->index as the row,
// so a -1 yields an invalid index and an empty cell text rather than a crash.
int RowOf(DevDecoder& tab, qint64 id)
{
    for (int row = 0; row < tab.GetDevices().size(); ++row) {
        if (tab.GetDevices().at(row).id == id)
            return row;
    }
    return -1;
}

// Builds unsaved decoder beans the way a discovery would hand them over, one per address. The
// address doubles as the name, and every bean gets the same port 80, admin user and shared
// password. For two addresses the list holds two beans with no id and no group.
QList<CDeviceBean> Decoders(std::initializer_list<const char*> addresses)
{
    QList<CDeviceBean> list;
    for (const char* address : addresses) {
        CDeviceBean dev;
        dev.name = address;
        dev.ip = address;
        dev.port = 80;
        dev.userName = "admin";
        dev.password = "Cam#2026!";
        dev.category = DEVICE_KIND_DECODING;
        dev.type = DEVICE_TYPE_NEW_DECODER;
        list.append(dev);
    }
    return list;
}

} // namespace

// Each slot runs against a site reset by FreshSite, a new PopupLog and a newly shown tab. cleanup
// destroys the tab before the popup log, clears any armed faults and logs out, so the next init
// starts without state left over from this slot.
class TestDevDecoder : public QObject {
    Q_OBJECT

private:
    // Owned here and recreated in every init. Tab() dereferences it without a check, so it may be
    // used only between init and cleanup.
    std::unique_ptr<DevDecoder> m_tab;
    // Records the popups shown while the tab lives. Tests read Last, LastType and Texts from it
    // instead of clicking message boxes.
    std::unique_ptr<PopupLog> m_popups;
    DevDecoder& Tab() { return *m_tab; }

private slots:
    // FreshSite must succeed before the tab is built, because the tab's first load has to see the
    // reset site with its four demo decoders, which listsTheDecoders counts.
    void init()
    {
        QVERIFY(FreshSite());
        m_popups = std::make_unique<PopupLog>();
        m_tab = std::make_unique<DevDecoder>();
        // A fixed size keeps all buttons and table columns laid out, so the mouse clicks and the
        // context actions below hit real widgets.
        m_tab->resize(1200, 700);
        m_tab->show();
        // Waiting for exposure means later clicks go to a mapped window. Without it,
        // QTest::mouseClick can reach a widget that is not shown yet.
        QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    }
    // Faults armed with FailNext but never consumed would otherwise fire in the next slot. Logging
    // out lets the next FreshSite log in from scratch.
    void cleanup()
    {
        m_tab.reset();
        m_popups.reset();
        simctl::ClearFaults();
        Svc()->SessionLogout();
    }

    // The counter label must match the loaded list (4 rows gives "Managed Device(4)"), and a
    // decoder that starts online shows the plain Online text in its status column.
    void listsTheDecoders()
    {
        QCOMPARE(Tab().GetDevices().size(), 4);
        QCOMPARE(Tab().findChild<QLabel*>(QStringLiteral("lblNum"))->text(), QStringLiteral("Managed Device(4)"));
        const int mini = RowOf(Tab(), DeviceAt("192.168.1.41"));
        QCOMPARE(Tab().GetModel()->index(mini, DecoderDevModelEx::ColStatus).data().toString(), QStringLiteral("Online"));
    }

    // The status is changed behind the tab's back. The tab only learns of it through a delivered
    // event and a reload, so the check retries with QTRY_COMPARE and recomputes the row on every
    // attempt.
    void eventsReload()
    {
        const qint64 wall = DeviceAt("192.168.1.40");
        QCOMPARE(simctl::SetDeviceStatus(wall, SVC_ERR_DEVICE_OFFLINE), 0);
        QTRY_COMPARE(Tab().GetModel()->index(RowOf(Tab(), wall), DecoderDevModelEx::ColStatus).data().toString(),
            QStringLiteral("Offline(disconnected)"));
    }

    // One row per demo decoder: both decoder families show the same "Decoder" label, while the
    // wall controller and the decoding card each get their own type text.
    void demoDecodersShowTheirType_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("type");
        QTest::newRow("decoder") << "192.168.1.40" << "Decoder";
        QTest::newRow("second decoder family") << "192.168.1.41" << "Decoder";
        QTest::newRow("wall controller") << "192.168.1.42" << "ADU";
        QTest::newRow("decoding card") << "192.168.1.43" << "Decoding Card";
    }
    void demoDecodersShowTheirType()
    {
        QFETCH(QString, address);
        QFETCH(QString, type);
        // Checking the row before indexing keeps a missing demo device from turning into a
        // misleading empty type cell.
        const int row = RowOf(Tab(), DeviceAt(address.toStdString()));
        QVERIFY(row >= 0);
        QCOMPARE(Tab().GetModel()->index(row, DecoderDevModelEx::ColType).data().toString(), type);
    }

    // The table shows a new name whoever gave it: this tab's dialog or another client.
    void followsRenames_data() { AddRenameRows(); }
    // In the "here" row, exactly the wall controller is checked so that btnEdit opens its dialog.
    // The script types the new name and presses the dialog's confirm button, btnPublic. In the
    // other row the name changes directly through simctl.
    void followsRenames()
    {
        QFETCH(bool, here);
        const qint64 wall = DeviceAt("192.168.1.42");
        if (here) {
            Tab().GetModel()->SetCheckedIds({ wall });
            ModalScript script;
            script.Then([](QWidget* w) {
                w->findChild<QLineEdit*>(QStringLiteral("oDcNameEdit"))->setText(QStringLiteral("Wall Renamed"));
                ORVANE_CHECKED(Click(w, "btnPublic"));
            });
            ORVANE_CHECKED(Click(&Tab(), "btnEdit"));
        } else {
            QCOMPARE(simctl::RenameDevice(wall, "Wall Renamed"), 0);
        }
        // The stored name is read synchronously. The table cell is polled with QTRY_COMPARE
        // because the tab only shows the rename after its own reload.
        QCOMPARE(Device(wall).name, std::string("Wall Renamed"));
        QTRY_COMPARE(Tab().GetModel()->index(RowOf(Tab(), wall), DecoderDevModelEx::ColName).data().toString(),
            QStringLiteral("Wall Renamed"));
    }

    // One element read fails while the list of ids succeeds. The tab drops just that device, so 4
    // becomes 3, and the label counts the loaded devices rather than the ids it was handed.
    void readFailureLeavesOneOut()
    {
        simctl::FailNext("DevGetElement", 1, SVC_ERR_SERVER_BUSY);
        Tab().LoadDevices();
        QCOMPARE(Tab().GetDevices().size(), 3);
        QCOMPARE(Tab().findChild<QLabel*>(QStringLiteral("lblNum"))->text(), QStringLiteral("Managed Device(3)"));
    }

    // When the id list itself is refused, the service error text reaches the user as a popup and
    // the model stays empty instead of keeping stale rows.
    void listFailureShowsText()
    {
        simctl::FailNext("DevGetDeviceList", 1, SVC_ERR_SERVER_BUSY);
        Tab().LoadDevices();
        QCOMPARE(m_popups->Last(), QStringLiteral("Server busy."));
        QCOMPARE(Tab().GetModel()->rowCount(), 0);
    }

    // The decoding list allows 32 devices. At 31 the add dialog still opens; at 32 btnAdd shows
    // the limit popup and no dialog appears.
    void addKeepsTheLimit_data()
    {
        QTest::addColumn<int>("registered");
        QTest::addColumn<bool>("opens");
        QTest::newRow("31 decoders") << 31 << true;
        QTest::newRow("32 decoders") << 32 << false;
    }
    void addKeepsTheLimit()
    {
        QFETCH(int, registered);
        QFETCH(bool, opens);
        // FillList registers filler decoders without any network presence, so only the count
        // matters here, not reachable devices.
        QVERIFY(FillList(DEVICE_LIST_DECODING, registered));
        // The tab has to reload the fillers before the click, because the limit check compares
        // against what the tab currently knows.
        QTRY_COMPARE(Tab().GetDevices().size(), registered);
        ModalScript script;
        script.Then([](QWidget* w) {
            auto* info = qobject_cast<DevDecoderInfo*>(w);
            QVERIFY(info);
            QVERIFY(info->IsAddMode());
            // Rejecting the dialog closes it without adding anything, so the count stays at the
            // filled value for the next row.
            info->reject();
        });
        ORVANE_CHECKED(Click(&Tab(), "btnAdd"));
        // Handled counts the modal dialogs the script served: 1 when the add dialog opened, 0 when
        // the limit stopped it first.
        QCOMPARE(script.Handled(), opens ? 1 : 0);
        if (!opens)
            QCOMPARE(m_popups->Last(), QStringLiteral("The number of decoding devices reached the upper limit."));
    }

    // With two devices checked, both Edit and Config refuse with a popup, so two popups appear and
    // no remote configuration is requested. With exactly one checked, Config sends one request of
    // the pair (id, 0).
    void editAndConfigureNeedOneDevice()
    {
        Tab().GetModel()->SetCheckedIds({ DeviceAt("192.168.1.40"), DeviceAt("192.168.1.41") });
        ORVANE_CHECKED(Click(&Tab(), "btnEdit"));
        QCOMPARE(m_popups->Last(), QStringLiteral("Please select a device."));
        ORVANE_CHECKED(Click(&Tab(), "btnCfg"));
        QCOMPARE(m_popups->Texts().size(), 2);
        QVERIFY(simctl::RemoteConfigRequests().empty());
        const qint64 wall = DeviceAt("192.168.1.42");
        Tab().GetModel()->SetCheckedIds({ wall });
        ORVANE_CHECKED(Click(&Tab(), "btnCfg"));
        QCOMPARE(simctl::RemoteConfigRequests(), (std::vector<std::pair<long long, int>>({ { wall, 0 } })));
    }

    // In edit mode the dialog is filled from the stored device, so the name field shows the demo
    // name "Wall Controller". Rejecting it changes nothing.
    void editOpensTheDecoder()
    {
        const qint64 wall = DeviceAt("192.168.1.42");
        Tab().GetModel()->SetCheckedIds({ wall });
        QString shownName;
        ModalScript script;
        script.Then([&shownName](QWidget* w) {
            auto* info = qobject_cast<DevDecoderInfo*>(w);
            QVERIFY(info && !info->IsAddMode());
            shownName = info->findChild<QLineEdit*>(QStringLiteral("oDcNameEdit"))->text();
            info->reject();
        });
        ORVANE_CHECKED(Click(&Tab(), "btnEdit"));
        QCOMPARE(shownName, QStringLiteral("Wall Controller"));
    }

    // The confirmation is answered yes ahead of time. The service removes both devices at once,
    // the checked ids are cleared straight away, and the row count falls from 4 to 2 only after
    // the asynchronous reload.
    void deleteOnTheSpot()
    {
        const qint64 wall = DeviceAt("192.168.1.40");
        const qint64 card = DeviceAt("192.168.1.43");
        Tab().GetModel()->SetCheckedIds({ wall, card });
        ModalScript script;
        script.Answer(true);
        ORVANE_CHECKED(Click(&Tab(), "btnDel"));
        QCOMPARE(DeviceAt("192.168.1.40"), -1LL);
        QCOMPARE(DeviceAt("192.168.1.43"), -1LL);
        QVERIFY(Tab().GetModel()->CheckedIds().isEmpty());
        QTRY_COMPARE(Tab().GetDevices().size(), 2);
    }

    // When the service refuses the delete, its error text is shown and the one checked id stays
    // checked, so the user can try again without checking it anew.
    void deleteRefusedKeepsChecks()
    {
        Tab().GetModel()->SetCheckedIds({ DeviceAt("192.168.1.40") });
        simctl::FailNext("DevDelElements", 1, SVC_ERR_SERVER_BUSY);
        ModalScript script;
        script.Answer(true);
        ORVANE_CHECKED(Click(&Tab(), "btnDel"));
        QCOMPARE(m_popups->Last(), QStringLiteral("Server busy."));
        QCOMPARE(Tab().GetModel()->CheckedIds().size(), 1);
    }

    // Context actions depend on the current row's status. An offline decoder offers none, while an
    // online one offers only the config action. Triggering that action uses the checked ids, so
    // one check gives exactly one remote config request.
    void contextMenuOnlyForOnlineDecoders()
    {
        const qint64 wall = DeviceAt("192.168.1.40");
        QCOMPARE(simctl::SetDeviceStatus(wall, SVC_ERR_DEVICE_OFFLINE), 0);
        // The status must have reached the tab's own list before the current index is set.
        // Otherwise ContextActions would still see the device as online.
        QTRY_VERIFY(!IsOnlineStatus(Tab().GetDevices().at(RowOf(Tab(), wall)).status));
        QTableView* view = Tab().GetTableView();
        view->setCurrentIndex(Tab().GetModel()->index(RowOf(Tab(), wall), 1));
        QVERIFY(Tab().ContextActions().isEmpty());
        const int mini = RowOf(Tab(), DeviceAt("192.168.1.41"));
        view->setCurrentIndex(Tab().GetModel()->index(mini, 1));
        QCOMPARE(Tab().ContextActions(), QList<QAction*>({ Tab().GetConfigAction() }));
        Tab().GetModel()->SetCheckedIds({ DeviceAt("192.168.1.41") });
        Tab().GetConfigAction()->trigger();
        // Failures inside slots reached through trigger() do not end this slot, so the test stops
        // here if any were recorded.
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(int(simctl::RemoteConfigRequests().size()), 1);
    }

    // Two discovered decoders are offered each time. With 30 registered, 30+2=32 fits and both are
    // added. With 31, 31+2=33 is over the limit and 32-31=1 more is allowed, so nothing is added.
    // With 32 the list is full. A value of -1 marks the row where the count itself fails.
    void discoveredDecoders_data()
    {
        QTest::addColumn<int>("registered");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("added");
        QTest::newRow("room") << 30 << "Operation succeeded." << 2;
        QTest::newRow("no room for two")
            << 31 << "Up to 32 devices are allowed and 1 more can be added. Please set the IP segment again." << 0;
        QTest::newRow("full") << 32 << "The number of decoding devices reached the upper limit." << 0;
        QTest::newRow("count fails") << -1 << "Server busy." << 0;
    }
    void discoveredDecoders()
    {
        QFETCH(int, registered);
        QFETCH(QString, message);
        QFETCH(int, added);
        // For the failing-count row, the current size is used so that FillList adds nothing.
        const bool countFails = registered < 0;
        registered = countFails ? ListSize(DEVICE_LIST_DECODING) : registered;
        QVERIFY(FillList(DEVICE_LIST_DECODING, registered));
        // The fault is armed only after FillList, because FillList reads the list size through the
        // same DevGetDeviceList call and would otherwise use up the fault.
        if (countFails)
            simctl::FailNext("DevGetDeviceList", 1, SVC_ERR_SERVER_BUSY);
        QList<CDeviceBean> devices = Decoders({ "192.168.1.120", "192.168.1.121" });
        // Emitting the search form's add_to_group signal with group -1 follows the same path as
        // adding from discovery, without driving the search UI.
        emit Tab().GetSearchForm()->add_to_group(-1, devices);
        // The add runs asynchronously, so the test waits for the tab to leave its busy state
        // before reading the popup. PopupLog::AsShown turns the expected text into the form in
        // which it was shown.
        QTRY_VERIFY(!Tab().IsBusy());
        QTRY_COMPARE(m_popups->Last(), PopupLog::AsShown(message));
        QCOMPARE(ListSize(DEVICE_LIST_DECODING), registered + added);
    }

    // The operator account lacks management rights. UpdatePermission must run after the new login,
    // because the tab does not re-read rights on its own here. Each gated button is then disabled
    // and carries the "No Rights" tooltip.
    void rightsGateTheButtons()
    {
        Svc()->SessionLogout();
        QCOMPARE(Svc()->SessionLogin("operator", "Operator#2026", 0), 0);
        Tab().UpdatePermission();
        for (const char* name : { "btnAdd", "btnCfg", "btnDel", "btnEdit" }) {
            auto* button = Tab().findChild<QPushButton*>(QLatin1String(name));
            QVERIFY2(!button->isEnabled(), name);
            QCOMPARE(button->toolTip(), QStringLiteral("No Rights"));
        }
    }
};

// Registers the class with the suite's test registry so its slots run as one test object.
ORVANE_TEST(TestDevDecoder);
#include "tst_dev_decoder.moc"
