// The discovery panel against the simulated network: live adding, ageing
// out, refresh, segments, the kind filter, registered marks, collecting
// checked devices with stored or prompted credentials, the web page and the
// network address of a found device.
#include <QDesktopServices>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QUrl>
#include <QThreadPool>
#include <QtTest>

#include "device/dev_add_encode_info.h"
#include "device/dev_modify_ip_address_dlg.h"
#include "device/dev_search_form.h"
#include "device/dev_search_settings.h"
#include "device/dev_select_group_dlg.h"
#include "device/on_line_dev_model_ex.h"
#include "device_fixture.h"
#include "kit/ip_address.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace devtest;

namespace {

// Encoding devices that answer on the demo network: everything but the decoders.
int AnsweringEncoders()
{
    // A device counts as an encoder unless its kind is exactly "ADU". The lower-case "adu" added
    // in kindFilter would count as an encoder here.
    int n = 0;
    for (const CDiscoveryBean& d : simctl::NetworkDevices())
        n += d.kind == "ADU" ? 0 : 1;
    return n;
}

// Searches the panel's displayed rows in order and returns the first one with this address, or -1
// when it is not shown. Callers then use the result as a model row as well.
int RowAt(DevSearchForm& panel, const std::string& address)
{
    const QList<COnlineDevBean>& rows = panel.GetDisplayed();
    for (int r = 0; r < rows.size(); ++r) {
        if (rows.at(r).bean.address == address)
            return r;
    }
    return -1;
}

// The helper returns void so that QVERIFY2 can return from it. Callers wrap it in ORVANE_CHECKED
// so that a failure here also stops the calling test. Ticking goes through the model's setData,
// the same path as a click on the check box.
void CheckRow(DevSearchForm& panel, const std::string& address)
{
    const int row = RowAt(panel, address);
    QVERIFY2(row >= 0, address.c_str());
    panel.GetModel()->setData(panel.GetModel()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
}

// Looks for the action by its text in the Add button's drop-down menu and returns nullptr when it
// is missing. decoderRecords relies on that result, while the other callers trigger the action
// directly.
QAction* AddAction(DevSearchForm& panel, const QString& text)
{
    QMenu* menu = panel.findChild<QPushButton*>(QStringLiteral("btnAdd"))->menu();
    for (QAction* a : menu->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// Returns the header label's text, which has the form "Online Device (n)".
QString Title(DevSearchForm& panel)
{
    return panel.findChild<QLabel*>(QStringLiteral("lblOnlineInfo"))->text();
}

// Collects the batches the panel hands over.
struct Batches {
    // The panel is the connection's context, so the connection ends when the panel is destroyed.
    // Each hand-over adds one group id and one device list, which lets the tests count the
    // batches.
    explicit Batches(DevSearchForm& panel)
    {
        QObject::connect(&panel, &DevSearchForm::add_to_group, &panel,
            [this](ORG_ID group, QList<CDeviceBean>& devices) {
                groups << group;
                lists << devices;
            });
    }
    QList<qint64> groups;
    QList<QList<CDeviceBean>> lists;
};

class UrlCatcher : public QObject {
    Q_OBJECT
public slots:
    // The slot is called by name through QDesktopServices::setUrlHandler, so it has to stay a slot
    // named "Open".
    void Open(const QUrl& url) { urls << url; }

public:
    QList<QUrl> urls;
};

} // namespace

class TestDevSearch : public QObject {
    Q_OBJECT

private:
    // Created on first use by Panel() and destroyed in cleanup, so every test gets a new panel.
    std::unique_ptr<DevSearchForm> m_panel;
    std::unique_ptr<PopupLog> m_popups;

    // The type only takes effect when the panel is first created. Later calls return the same
    // panel whatever type they pass. The panel is shown because a hidden panel ignores discovery
    // answers.
    DevSearchForm& Panel(int type = 0)
    {
        if (!m_panel) {
            m_panel = std::make_unique<DevSearchForm>();
            m_panel->SetSearchType(type);
            m_panel->resize(1000, 500);
            m_panel->show();
        }
        return *m_panel;
    }
    // Waits until the probes the panel has sent are answered and their answers
    // are in the table: the probe runs on the thread pool, the answers come
    // from the stand-in's scheduler through its event thread, then through a
    // queued signal to the panel.
    void Settle()
    {
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(simctl::WaitDiscoveryAnswered());
        QVERIFY(simctl::WaitEventsDelivered());
        // Posting events first and then processing them lets the queued answer signal and the
        // table update it causes both run before control returns to the test.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        QVERIFY(FreshSite());
        // Each test gets a new popup log, so Last() only sees messages from that test.
        m_popups = std::make_unique<PopupLog>();
    }
    void cleanup()
    {
        // The panel is destroyed before the popup log and before the simulated faults are cleared.
        // Logging out undoes the operator login that noMenuWithoutRights makes.
        m_panel.reset();
        m_popups.reset();
        simctl::ClearFaults();
        Svc()->SessionLogout();
    }

    void liveAddFillsTheTable()
    {
        DevSearchForm& panel = Panel();
        // A new panel starts in live-add mode, so answers fill the table without waiting for a
        // timer tick.
        QVERIFY(panel.IsLiveAdd());
        QTRY_COMPARE(panel.GetDisplayed().size(), AnsweringEncoders());
        QTRY_COMPARE(Title(panel), QStringLiteral("Online Device (%1)").arg(AnsweringEncoders()));
        OnLineDevModelEx* model = panel.GetModel();
        // .10 is already registered on the site and .101 is not, so the Added column shows Yes and
        // No.
        QCOMPARE(model->index(RowAt(panel, "192.168.1.10"), OnLineDevModelEx::ColAdded).data().toString(),
            QStringLiteral("Yes"));
        QCOMPARE(model->index(RowAt(panel, "192.168.1.101"), OnLineDevModelEx::ColAdded).data().toString(),
            QStringLiteral("No"));
        QCOMPARE(RowAt(panel, "192.168.1.120"), -1); // a decoder
        // The model tester checks the model's consistency when it is created and for as long as it
        // exists, which is until the end of this function.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void kindFilter_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("lowerCaseListed");
        QTest::newRow("encoding devices") << 0 << true;
        QTest::newRow("decoders") << 1 << false;
    }
    // Adds a device whose kind is the lower-case "adu". The encoding panel lists it, and the
    // decoding panel leaves it out and only lists rows whose kind is exactly "ADU".
    void kindFilter()
    {
        QFETCH(int, type);
        QFETCH(bool, lowerCaseListed);
        CDiscoveryBean odd;
        odd.address = "192.168.1.180";
        odd.serial = "LOWERADU180";
        odd.kind = "adu"; // only "ADU" marks a decoder
        QCOMPARE(simctl::AddNetworkDevice(odd, "x"), 0);
        DevSearchForm& panel = Panel(type);
        Settle();
        QCOMPARE(RowAt(panel, "192.168.1.180") >= 0, lowerCaseListed);
        for (const COnlineDevBean& row : panel.GetDisplayed())
            QCOMPARE(row.bean.kind == "ADU", type == 1);
        if (type == 1) {
            // The decoding panel shows six rows and offers only the plain Add action in its menu.
            QCOMPARE(panel.GetDisplayed().size(), 6);
            const QList<QAction*> actions = panel.findChild<QPushButton*>(QStringLiteral("btnAdd"))->menu()->actions();
            QCOMPARE(actions.size(), 1);
        }
    }

    // Ageing out takes two ticks. The first tick still builds the table from the answers of the
    // period before the device went silent. Only after a new probe, answered without .101, does
    // the second tick drop it.
    void silentDevicesAgeOut()
    {
        DevSearchForm& panel = Panel();
        Settle();
        ORVANE_CHECKED(CheckRow(panel, "192.168.1.102"));
        QCOMPARE(simctl::SilenceNetworkDevice("192.168.1.101", true), 0);
        // The period's answers still hold it; the next probe does not.
        QMetaObject::invokeMethod(&panel, "OnTimeOut");
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(!panel.IsLiveAdd());
        QVERIFY(RowAt(panel, "192.168.1.101") >= 0);
        Settle();
        QMetaObject::invokeMethod(&panel, "OnTimeOut");
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(RowAt(panel, "192.168.1.101"), -1);
        // The tick on .102 must survive the table being rebuilt on each tick.
        QVERIFY(panel.GetDisplayed().at(RowAt(panel, "192.168.1.102")).bChecked);
        QCOMPARE(Title(panel), QStringLiteral("Online Device (%1)").arg(AnsweringEncoders() - 1));
    }

    // Once live adding has ended, new answers are held until the next tick. The device added here
    // answers the probe the first tick sends, but it only shows after the second tick.
    void lateAnswersWaitForTheTick()
    {
        DevSearchForm& panel = Panel();
        Settle();
        CDiscoveryBean late;
        late.address = "192.168.1.160";
        late.serial = "LATE160";
        late.kind = "IPC";
        QCOMPARE(simctl::AddNetworkDevice(late, "x"), 0);
        QMetaObject::invokeMethod(&panel, "OnTimeOut"); // ends live adding, probes again
        Settle();
        QCOMPARE(RowAt(panel, "192.168.1.160"), -1);
        QMetaObject::invokeMethod(&panel, "OnTimeOut");
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(RowAt(panel, "192.168.1.160") >= 0);
    }

    // Refresh empties the table, sets the title to 0 and turns live adding back on. All rows then
    // come back unticked, including .101, which was ticked before.
    void refreshStartsOver()
    {
        DevSearchForm& panel = Panel();
        Settle();
        ORVANE_CHECKED(CheckRow(panel, "192.168.1.101"));
        QMetaObject::invokeMethod(&panel, "OnTimeOut");
        ORVANE_RETURN_IF_FAILED();
        QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("btnRefresh")), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(panel.GetDisplayed().size(), 0);
        QCOMPARE(Title(panel), QStringLiteral("Online Device (0)"));
        QVERIFY(panel.IsLiveAdd());
        QTRY_COMPARE(panel.GetDisplayed().size(), AnsweringEncoders());
        for (const COnlineDevBean& row : panel.GetDisplayed())
            QVERIFY(!row.bChecked);
    }

    // Automatic search is off in every row, so only a valid segment probes anything. From .100 to
    // .104 the range is inclusive and gives 5 rows. A missing segment, a reversed range, an
    // address with three parts and a leading zero in a part each give 0 rows.
    void settingsDecideTheProbe_data()
    {
        QTest::addColumn<bool>("autoSearch");
        QTest::addColumn<bool>("segment");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("rows");
        QTest::newRow("segment") << false << true << "192.168.1.100" << "192.168.1.104" << 5;
        QTest::newRow("neither") << false << false << "192.168.1.100" << "192.168.1.104" << 0;
        QTest::newRow("backwards segment") << false << true << "192.168.1.104" << "192.168.1.100" << 0;
        QTest::newRow("no address") << false << true << "192.168.1" << "192.168.1.104" << 0;
        QTest::newRow("leading zero") << false << true << "192.168.1.010" << "192.168.1.104" << 0;
    }
    void settingsDecideTheProbe()
    {
        QFETCH(bool, autoSearch);
        QFETCH(bool, segment);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, rows);
        DevSearchSettings s;
        s.enableAuto = autoSearch;
        s.enableSection = segment;
        s.startAddress = start;
        s.endAddress = end;
        // The settings are saved before the panel exists because the panel reads them when it is
        // created.
        QVERIFY(s.Save(0));
        DevSearchForm& panel = Panel();
        Settle();
        QCOMPARE(panel.GetDisplayed().size(), rows);
    }

    void settingsCompletedOnce()
    {
        Panel(1);
        const DevSearchSettings s = DevSearchSettings::Load(1, false);
        QVERIFY(s.enableAuto);
        QVERIFY(!s.enableSection);
        QCOMPARE(s.startAddress, QStringLiteral("192.168.0.1"));
        QCOMPARE(s.endAddress, QStringLiteral("192.168.0.255"));
    }

    // A hidden panel ignores answers, even to a discovery started directly through the service.
    // Showing it again empties the table and searches anew, which then finds the added device.
    void hiddenPanelHearsNothing()
    {
        DevSearchForm& panel = Panel();
        Settle();
        const int shown = panel.GetDisplayed().size();
        panel.hide();
        CDiscoveryBean more;
        more.address = "192.168.1.170";
        more.serial = "MORE170";
        more.kind = "IPC";
        QCOMPARE(simctl::AddNetworkDevice(more, "x"), 0);
        QCOMPARE(Svc()->DevOnvifDiscovery(), 0);
        Settle();
        QCOMPARE(panel.GetDisplayed().size(), shown);
        panel.show();
        QCOMPARE(panel.GetDisplayed().size(), 0);
        QTRY_VERIFY(RowAt(panel, "192.168.1.170") >= 0);
    }

    // Ticking the registered .10 is refused, so the only ticks come from the header click. That
    // click ticks the rows the filter shows that can be ticked, and a second click clears every
    // tick.
    void checkAllFollowsTheFilter()
    {
        DevSearchForm& panel = Panel();
        Settle();
        OnLineDevModelEx* model = panel.GetModel();
        ORVANE_CHECKED(CheckRow(panel, "192.168.1.10"));
        model->FilterRows(QStringLiteral("192.168.1.10"));
        QMetaObject::invokeMethod(&panel, "onOnlineTableViewHeaderClicked", Q_ARG(int, 0));
        ORVANE_RETURN_IF_FAILED();
        int checked = 0;
        for (const COnlineDevBean& row : panel.GetDisplayed())
            checked += row.bChecked ? 1 : 0;
        QCOMPARE(checked, 5); // .100 to .104; .10, visible too, is registered and offers no tick
        QMetaObject::invokeMethod(&panel, "onOnlineTableViewHeaderClicked", Q_ARG(int, 0));
        ORVANE_RETURN_IF_FAILED();
        for (const COnlineDevBean& row : panel.GetDisplayed())
            QVERIFY(!row.bChecked);
    }

    // With encoder credentials stored, Add asks for nothing. Both ticked rows are handed over, the
    // row hidden by the filter as well, with group -1. Each device gets the stored credentials,
    // the encoding kind and type, and a name from MakeupDevCamName. All ticks are cleared after
    // the hand-over.
    void addHandsOverCheckedDevices()
    {
        QVERIFY(DeviceUserInfo::Save(DeviceUserInfo::Encoder, { QStringLiteral("admin"), QStringLiteral("Cam#2026!") }));
        DevSearchForm& panel = Panel();
        Settle();
        Batches batches(panel);
        ORVANE_CHECKED(CheckRow(panel, "192.168.1.101"));
        ORVANE_CHECKED(CheckRow(panel, "192.168.1.103"));
        panel.GetModel()->FilterRows(QStringLiteral("192.168.1.101")); // a hidden checked row still goes
        AddAction(panel, QStringLiteral("Add"))->trigger();
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(batches.groups, QList<qint64>({ -1 }));
        const QList<CDeviceBean>& devices = batches.lists.first();
        QCOMPARE(devices.size(), 2);
        for (const CDeviceBean& dev : devices) {
            QCOMPARE(dev.userName, std::string("admin"));
            QCOMPARE(dev.password, std::string("Cam#2026!"));
            QCOMPARE(dev.category, int(DEVICE_KIND_ENCODING));
            QCOMPARE(dev.type, int(DEVICE_TYPE_NEW_ENCODER));
            QCOMPARE(dev.name, Svc()->MakeupDevCamName(1, dev.model, dev.ip));
        }
        for (const COnlineDevBean& row : panel.GetDisplayed())
            QVERIFY(!row.bChecked);
    }

    // With nothing ticked, Add only shows a message and hands over no batch.
    void nothingCheckedSaysSo()
    {
        DevSearchForm& panel = Panel();
        Settle();
        Batches batches(panel);
        AddAction(panel, QStringLiteral("Add"))->trigger();
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(m_popups->Last(), QStringLiteral("Please select the desired device to add."));
        QVERIFY(batches.lists.isEmpty());
    }

    // With no stored credentials, one prompt covers both ticked devices. The typed credentials are
    // saved, so a second Add hands over a new batch while the handled count stays at 1.
    void credentialsAskedOncePerBatch()
    {
        DevSearchForm& panel = Panel();
        Settle();
        Batches batches(panel);
        ORVANE_CHECKED(CheckRow(panel, "192.168.1.101"));
        ORVANE_CHECKED(CheckRow(panel, "192.168.1.102"));
        ModalScript script;
        script.Then([](QWidget* w) {
            auto* prompt = qobject_cast<Dev_AddEncodeInfo*>(w);
            QVERIFY(prompt);
            prompt->findChild<QLineEdit*>(QStringLiteral("oUserEdit"))->setText(QStringLiteral("admin"));
            prompt->findChild<QLineEdit*>(QStringLiteral("oPasswordEdit"))->setText(QStringLiteral("typed pw"));
            QTest::mouseClick(prompt->findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        });
        AddAction(panel, QStringLiteral("Add"))->trigger();
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(script.Handled(), 1);
        QCOMPARE(batches.lists.size(), 1);
        // The last device in the batch also carries the typed password and not a stored one.
        QCOMPARE(batches.lists.first().last().password, std::string("typed pw"));
        const DeviceCredentials stored = DeviceUserInfo::Load(DeviceUserInfo::Encoder);
        QCOMPARE(stored.user, QStringLiteral("admin"));
        QCOMPARE(stored.password, QStringLiteral("typed pw"));
        ORVANE_CHECKED(CheckRow(panel, "192.168.1.104"));
        AddAction(panel, QStringLiteral("Add"))->trigger();
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(script.Handled(), 1);
        QCOMPARE(batches.lists.size(), 2);
    }

    // Rejecting the prompt hands over nothing, keeps the tick and saves no user name.
    void cancelledPromptAddsNothing()
    {
        DevSearchForm& panel = Panel();
        Settle();
        Batches batches(panel);
        ORVANE_CHECKED(CheckRow(panel, "192.168.1.101"));
        ModalScript script;
        script.Then([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        AddAction(panel, QStringLiteral("Add"))->trigger();
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(batches.lists.isEmpty());
        QVERIFY(panel.GetDisplayed().at(RowAt(panel, "192.168.1.101")).bChecked);
        QVERIFY(DeviceUserInfo::LoadUser(DeviceUserInfo::Encoder).isEmpty());
    }

    // Add to Group: a cancelled choice leaves the checks for another try.
    void addToGroupAsksTheGroup()
    {
        QVERIFY(DeviceUserInfo::Save(DeviceUserInfo::Encoder, { QStringLiteral("admin"), QStringLiteral("pw") }));
        DevSearchForm& panel = Panel();
        Settle();
        Batches batches(panel);
        ORVANE_CHECKED(CheckRow(panel, "192.168.1.101"));
        ModalScript script;
        script.Then([](QWidget* w) {
            QVERIFY(qobject_cast<DevSelectGroupDlg*>(w));
            static_cast<QDialog*>(w)->reject();
        });
        AddAction(panel, QStringLiteral("Add to Group..."))->trigger();
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(batches.lists.isEmpty());
        QVERIFY(panel.GetDisplayed().at(RowAt(panel, "192.168.1.101")).bChecked);
        script.Then([](QWidget* w) {
            auto* groups = qobject_cast<DevSelectGroupDlg*>(w);
            // Setting the group id before accepting decides the group: the batch is handed over
            // under group 3.
            groups->m_nGroupId = 3;
            groups->accept();
        });
        AddAction(panel, QStringLiteral("Add to Group..."))->trigger();
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(batches.groups, QList<qint64>({ 3 }));
    }

    // A decoder panel hands over its devices with the decoding kind and type under group -1, and
    // it offers no Add to Group action.
    void decoderRecords()
    {
        QVERIFY(DeviceUserInfo::Save(DeviceUserInfo::Decoder, { QStringLiteral("admin"), QStringLiteral("pw") }));
        DevSearchForm& panel = Panel(1);
        Settle();
        Batches batches(panel);
        ORVANE_CHECKED(CheckRow(panel, "192.168.1.120"));
        AddAction(panel, QStringLiteral("Add"))->trigger();
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(batches.groups, QList<qint64>({ -1 }));
        QCOMPARE(batches.lists.first().first().category, int(DEVICE_KIND_DECODING));
        QCOMPARE(batches.lists.first().first().type, int(DEVICE_TYPE_NEW_DECODER));
        QCOMPARE(AddAction(panel, QStringLiteral("Add to Group...")), nullptr);
    }

    // A device the site holds shows as added and cannot be ticked, by a click,
    // by the header or by a selection.
    void registeredDevicesAreNotOffered()
    {
        DevSearchForm& panel = Panel();
        Settle();
        OnLineDevModelEx* model = panel.GetModel();
        const int row = RowAt(panel, "192.168.1.10");
        QVERIFY(row >= 0);
        const QModelIndex tick = model->index(row, OnLineDevModelEx::ColCheck);
        QCOMPARE(model->index(row, OnLineDevModelEx::ColAdded).data().toString(), QStringLiteral("Yes"));
        QVERIFY(!(model->flags(tick) & Qt::ItemIsUserCheckable));
        QVERIFY(!model->setData(tick, Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(tick.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // The header click ticks the other rows but skips the registered .10.
        QMetaObject::invokeMethod(&panel, "onOnlineTableViewHeaderClicked", Q_ARG(int, 0));
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(!panel.GetDisplayed().at(row).bChecked);
        QVERIFY(panel.GetDisplayed().at(RowAt(panel, "192.168.1.101")).bChecked);
    }

    // Registering .101 through the service while it is ticked and then calling RefreshAddedState
    // marks it as added and removes its tick. A later Add therefore has nothing to hand over.
    void registeredMarksFollow()
    {
        QVERIFY(DeviceUserInfo::Save(DeviceUserInfo::Encoder, { QStringLiteral("admin"), QStringLiteral("Cam#2026!") }));
        DevSearchForm& panel = Panel();
        Settle();
        Batches batches(panel);
        const int row = RowAt(panel, "192.168.1.101");
        QCOMPARE(panel.GetDisplayed().at(row).bAdded, false);
        ORVANE_CHECKED(CheckRow(panel, "192.168.1.101"));
        CDeviceBean dev;
        dev.name = "Now Registered";
        dev.ip = "192.168.1.101";
        dev.port = 80;
        dev.userName = "admin";
        dev.password = "Cam#2026!";
        QCOMPARE(Svc()->DevAddElement(dev, -1), 0);
        panel.RefreshAddedState();
        QCOMPARE(panel.GetDisplayed().at(row).bAdded, true);
        // Registered meanwhile: its tick goes and it is not handed over again.
        QVERIFY(!panel.GetDisplayed().at(row).bChecked);
        AddAction(panel, QStringLiteral("Add"))->trigger();
        QVERIFY(batches.lists.isEmpty());
    }

    void webPage()
    {
        UrlCatcher catcher;
        // Catching http URLs keeps the test from opening a browser. The handler is removed before
        // the comparison, because a failed QCOMPARE returns from the test at once.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "Open");
        DevSearchForm& panel = Panel();
        Settle();
        QList<QAction*> actions = panel.findChildren<QAction*>();
        QAction* access = nullptr;
        for (QAction* a : actions) {
            if (a->text() == QLatin1String("Access Web Page"))
                access = a;
        }
        QVERIFY(access);
        access->trigger(); // no current row: nothing
        QVERIFY(catcher.urls.isEmpty());
        // Once .20 is the current row, the action opens that device's address with port 8000.
        panel.GetTableView()->setCurrentIndex(panel.GetModel()->index(RowAt(panel, "192.168.1.20"), 1));
        access->trigger();
        ORVANE_RETURN_IF_FAILED();
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(catcher.urls, QList<QUrl>({ QUrl(QStringLiteral("http://192.168.1.20:8000")) }));
    }

    // Logging in as operator before the panel exists and then calling UpdatePermission disables
    // the three buttons. The context menu call must return without running a menu, which would
    // otherwise block the test.
    void noMenuWithoutRights()
    {
        Svc()->SessionLogout();
        QCOMPARE(Svc()->SessionLogin("operator", "Operator#2026", 0), 0);
        DevSearchForm& panel = Panel();
        panel.UpdatePermission();
        Settle();
        for (const char* name : { "btnAdd", "btnRefresh", "btnConfig" })
            QVERIFY2(!panel.findChild<QPushButton*>(QLatin1String(name))->isEnabled(), name);
        panel.GetTableView()->setCurrentIndex(panel.GetModel()->index(0, 1));
        // Returns at once: no menu runs.
        QMetaObject::invokeMethod(&panel, "show_OnlineViewContextMenu", Q_ARG(QPoint, QPoint(5, 5)));
        ORVANE_RETURN_IF_FAILED();
    }

    void proposedMasks_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("mask");
        QTest::newRow("class A") << "10.1.2.3" << "255.0.0.0";
        QTest::newRow("class B") << "172.16.0.9" << "255.255.0.0";
        QTest::newRow("class C") << "192.168.1.5" << "255.255.255.0";
        QTest::newRow("126") << "126.0.0.1" << "255.255.255.0";
        QTest::newRow("128") << "128.1.1.1" << "255.255.255.0";
        QTest::newRow("no number") << "host" << "255.255.255.0";
    }
    void proposedMasks()
    {
        QFETCH(QString, address);
        QFETCH(QString, mask);
        QCOMPARE(DevSearchForm::ProposedMask(address), mask);
    }

    void editNetworkAddress_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("moved");
        QTest::newRow("moved") << "Cam#2026!" << "Configuration succeeded" << true;
        QTest::newRow("refused") << "guess" << "Incorrect device password." << false;
    }
    void editNetworkAddress()
    {
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(bool, moved);
        DevSearchForm& panel = Panel();
        Settle();
        panel.GetTableView()->setCurrentIndex(panel.GetModel()->index(RowAt(panel, "192.168.1.101"), 1));
        QString proposedMask;
        QString proposedGateway;
        ModalScript script;
        // The password is captured by value, and the proposed values by reference so the test can
        // check them after the dialog closes.
        script.Then([&, password](QWidget* w) {
            auto* dialog = qobject_cast<DevModifyIpAddressDlg*>(w);
            QVERIFY(dialog);
            proposedMask = dialog->GetSubnetMask();
            proposedGateway = dialog->GetGateway();
            dialog->SetNetworkAddress(QStringLiteral("192.168.1.150"), proposedMask, QStringLiteral("192.168.1.1"));
            dialog->findChild<QLineEdit*>(QStringLiteral("UserNameEdit"))->setText(QStringLiteral("admin"));
            dialog->findChild<QLineEdit*>(QStringLiteral("passwordEdit"))->setText(password);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        });
        QVERIFY(QMetaObject::invokeMethod(&panel, "doEditNetworkAddress"));
        QCOMPARE(proposedMask, QStringLiteral("255.255.255.0"));
        QCOMPARE(proposedGateway, QStringLiteral("0.0.0.0"));
        QCOMPARE(m_popups->Last(), message);
        bool there = false;
        for (const CDiscoveryBean& d : simctl::NetworkDevices())
            there = there || d.address == "192.168.1.150";
        QCOMPARE(there, moved);
        if (moved)
            QTRY_VERIFY(RowAt(panel, "192.168.1.150") >= 0);
    }
};

// Registers the test class with the project's test registry.
ORVANE_TEST(TestDevSearch);
#include "tst_dev_search.moc"
