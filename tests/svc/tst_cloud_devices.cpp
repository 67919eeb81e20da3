// The cloud account's devices in the stand-in: login, the four lists,
// managing, adding by register code, renaming, sharing and deleting.
#include <QDateTime>
#include <QtTest>

#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

namespace {

const char* const kDemo = "demo@orvane.example";
const char* const kChina = "demo-cn@orvane.example";
const char* const kPassword = "Cloud#2026";

// Returns a fresh copy of one cloud list, chosen by kind (DEV_CLOUD_OWN, DEV_CLOUD_OWN_MANAGED,
// DEV_CLOUD_SHARED or DEV_CLOUD_SHARED_MANAGED). The result code of DevGetCloudDeviceList is
// ignored, so a refused call shows up as an empty list, which the logged-out checks rely on.
std::list<CDeviceBean> List(int kind)
{
    std::list<CDeviceBean> devices;
    Svc()->DevGetCloudDeviceList(kind, devices);
    return devices;
}

// The names are sorted, so comparisons with a literal list do not depend on the order in which the
// service returns devices.
QStringList Names(int kind)
{
    QStringList names;
    for (const CDeviceBean& d : List(kind))
        names << QString::fromStdString(d.name);
    names.sort();
    return names;
}

// Returns the first device whose name is exactly equal, or a default-constructed bean when none
// matches, so looking up a missing name yields default fields instead of failing here.
CDeviceBean Named(int kind, const char* name)
{
    for (const CDeviceBean& d : List(kind)) {
        if (d.name == name)
            return d;
    }
    return CDeviceBean();
}

// The register code travels in the serial field of a DEVICE_TYPE_CLOUD_NEW record. The new id is
// read back from the same record after DevAddElement, and the tests match it against the cloud
// list.
int AddByCode(const std::string& code, const std::string& name, long long* id = nullptr)
{
    CDeviceBean record;
    record.type = DEVICE_TYPE_CLOUD_NEW;
    record.serial = code;
    record.name = name;
    const int rc = Svc()->DevAddElement(record, -1);
    if (id)
        *id = record.id;
    return rc;
}

// The share is valid for days from now. For example, 30 days gives now plus 2,592,000 seconds,
// while days of -1 puts validUntil one day in the past.
CShareDevInfo ShareTo(const std::string& user, const std::string& permission = "Live View", int days = 30)
{
    CShareDevInfo info;
    info.user = user;
    info.permission = permission;
    info.validUntil = static_cast<int>(QDateTime::currentSecsSinceEpoch() + days * 86400LL);
    info.description = "for the neighbours";
    return info;
}

} // namespace

class TestCloudDevices : public QObject {
    Q_OBJECT

private slots:
    // Every test starts from the same demo site with no cloud account logged in, so a session
    // opened by one test does not carry into the next.
    void init()
    {
        svctest::FreshDemoSite();
        Svc()->MyCloudLogout();
    }

    void loginChecksTheAccount()
    {
        std::string user;
        // Before any login the account calls report SVC_ERR_NOT_LOGGED_IN. A wrong password and an
        // unknown account both give the same SVC_ERR_WRONG_CREDENTIALS.
        QCOMPARE(Svc()->MyCloudGetLoginUser(user), SVC_ERR_NOT_LOGGED_IN);
        QCOMPARE(Svc()->MyCloudLogin(kDemo, "wrong"), SVC_ERR_WRONG_CREDENTIALS);
        QCOMPARE(Svc()->MyCloudLogin("nobody@orvane.example", kPassword), SVC_ERR_WRONG_CREDENTIALS);
        QVERIFY(List(DEV_CLOUD_OWN).empty());
        QCOMPARE(Svc()->MyCloudRefresh(), SVC_ERR_NOT_LOGGED_IN);
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        QCOMPARE(Svc()->MyCloudGetLoginUser(user), 0);
        QCOMPARE(user, std::string(kDemo));
        QCOMPARE(Svc()->MyCloudRefresh(), 0);
        QCOMPARE(Svc()->MyCloudLogout(), 0);
        QCOMPARE(Svc()->MyCloudGetLoginUser(user), SVC_ERR_NOT_LOGGED_IN);
        // Opening the web page needs no account; simctl records each request, and the last one
        // recorded must be the one just made.
        QCOMPARE(Svc()->MyCloudGotoWebUrl(CLOUD_WEB_FORGOT_PASSWORD), 0);
        QCOMPARE(simctl::CloudWebRequests().back(), CLOUD_WEB_FORGOT_PASSWORD);
    }

    void listsOfTheDemoAccount()
    {
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        // The managed lists are subsets of the plain lists: Cloud Cam Porch is owned but not
        // managed, while both shared devices are managed. That makes 2 own plus 2 shared managed
        // devices in the demo site.
        QCOMPARE(Names(DEV_CLOUD_OWN), (QStringList { "Cloud Cam Garden", "Cloud Cam Porch", "Cloud NVR Home" }));
        QCOMPARE(Names(DEV_CLOUD_OWN_MANAGED), (QStringList { "Cloud Cam Garden", "Cloud NVR Home" }));
        QCOMPARE(Names(DEV_CLOUD_SHARED), (QStringList { "Shared Cam Street", "Shared NVR Shop" }));
        QCOMPARE(Names(DEV_CLOUD_SHARED_MANAGED), (QStringList { "Shared Cam Street", "Shared NVR Shop" }));
        // A shared device carries its owner account, an expiry still in the future and the
        // DEVICE_KIND_SHARED_CLOUD category.
        const CDeviceBean shop = Named(DEV_CLOUD_SHARED, "Shared NVR Shop");
        QCOMPARE(shop.owner, std::string(kChina));
        QVERIFY(shop.validUntil > QDateTime::currentSecsSinceEpoch());
        QCOMPARE(shop.category, int(DEVICE_KIND_SHARED_CLOUD));
        // A managed device can be offline (online 0) and still list its permissions.
        const CDeviceBean garden = Named(DEV_CLOUD_OWN, "Cloud Cam Garden");
        QCOMPARE(garden.online, 0);
        QCOMPARE(garden.managed, 1);
        QVERIFY(!garden.permissions.empty());
        std::list<CDeviceBean> lists[4];
        // The four-list overload fills every list in one call: the first holds the 3 devices of
        // DEV_CLOUD_OWN and the last holds 2.
        QCOMPARE(Svc()->DevGetCloudDeviceList(lists[0], lists[1], lists[2], lists[3]), 0);
        QCOMPARE(lists[0].size(), size_t(3));
        QCOMPARE(lists[3].size(), size_t(2));
    }

    void managingBringsDevicesIntoTheSite()
    {
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        // The observer stays attached while managing, because list-change events arrive later and
        // are counted only after WaitEventsDelivered.
        svctest::RecordingObserver observer;
        QCOMPARE(Svc()->AttachServiceEvent(&observer, EVENT_GROUP_DEVICE), 0);
        const long long porch = Named(DEV_CLOUD_OWN, "Cloud Cam Porch").id;
        CDeviceBean dev;
        // An unmanaged cloud device is not an element of the site. Managing it adds it under the
        // same id as DEVICE_TYPE_CLOUD_IPC, and unmanaging removes it again.
        QCOMPARE(Svc()->DevGetElement(porch, dev), SVC_ERR_NOT_FOUND);
        std::list<long long> ids { porch };
        QCOMPARE(Svc()->DevUpdateManageState(ids, 1), 0);
        QCOMPARE(Svc()->DevGetElement(porch, dev), 0);
        QCOMPARE(dev.type, int(DEVICE_TYPE_CLOUD_IPC));
        QCOMPARE(Named(DEV_CLOUD_OWN, "Cloud Cam Porch").managed, 1);
        // Delivery is asynchronous, so the count is read only after simctl reports delivery. At
        // least one list change is expected, not an exact number.
        QVERIFY(simctl::WaitEventsDelivered());
        QVERIFY(observer.Count(EVENT_DEVICE_LIST_CHANGED) >= 1);
        QCOMPARE(Svc()->DevUpdateManageState(ids, 0), 0);
        QCOMPARE(Svc()->DevGetElement(porch, dev), SVC_ERR_NOT_FOUND);
        // A shared device comes in as a shared one.
        const long long shop = Named(DEV_CLOUD_SHARED, "Shared NVR Shop").id;
        std::list<long long> shared { shop };
        // The shop is managed from the start, so it is released first and then managed again. It
        // must come back with the shared category, not as an own device.
        QCOMPARE(Svc()->DevUpdateManageState(shared, 0), 0);
        QCOMPARE(Svc()->DevUpdateManageState(shared, 1), 0);
        QCOMPARE(Svc()->DevGetElement(shop, dev), 0);
        QCOMPARE(dev.category, int(DEVICE_KIND_SHARED_CLOUD));
        // An id the cloud does not know refuses the call with SVC_ERR_NOT_FOUND.
        std::list<long long> unknown { 987654 };
        QCOMPARE(Svc()->DevUpdateManageState(unknown, 1), SVC_ERR_NOT_FOUND);
        // Detached before the local observer is destroyed at the end of the test.
        Svc()->DetachServiceEvent(&observer, EVENT_GROUP_DEVICE);
    }

    void managingStopsAtTheLimit()
    {
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        // simctl adds 70 unmanaged cloud devices to the kDemo account and returns their ids in
        // order.
        const std::vector<long long> bulk = simctl::AddCloudDevices(kDemo, 70, 0);
        QCOMPARE(bulk.size(), size_t(70));
        // Four are managed: 60 more fit, the 61st does not.
        std::list<long long> fit(bulk.begin(), bulk.begin() + 60);
        // With the 2 own and 2 shared managed devices, 4 + 60 = 64 managed devices are accepted.
        // One more device is then refused with SVC_ERR_DEVICE_LIMIT.
        QCOMPARE(Svc()->DevUpdateManageState(fit, 1), 0);
        std::list<long long> over { bulk[60] };
        QCOMPARE(Svc()->DevUpdateManageState(over, 1), SVC_ERR_DEVICE_LIMIT);
        // Devices managed already take no further place.
        std::list<long long> again(bulk.begin(), bulk.begin() + 5);
        // The first five of bulk are managed already, so repeating the call keeps the count at 64
        // and succeeds.
        QCOMPARE(Svc()->DevUpdateManageState(again, 1), 0);
    }

    void addingByRegisterCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("type");
        // Each row gives the code, the expected result of the add and the type the device ends up
        // with. A reachable device becomes DEVICE_TYPE_CLOUD_IPC, an unreachable one keeps
        // DEVICE_TYPE_CLOUD_NEW, and the type column is not read on failing rows.
        QTest::newRow("demo code") << "ORVR-2026-0001" << 0 << int(DEVICE_TYPE_CLOUD_IPC);
        QTest::newRow("unreachable device") << "ORVR-2026-0003" << 0 << int(DEVICE_TYPE_CLOUD_NEW);
        QTest::newRow("unknown code") << "ORVR-0000-0000" << SVC_ERR_REGISTER_CODE_UNKNOWN << 0;
        // A code of a device that is registered already is refused the same way as the second add
        // of a code further down.
        QTest::newRow("registered device") << "ORVC00000001" << SVC_ERR_DEVICE_REGISTERED << 0;
    }

    void addingByRegisterCode()
    {
        QFETCH(QString, code);
        QFETCH(int, result);
        QFETCH(int, type);
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        long long id = 0;
        QCOMPARE(AddByCode(code.toStdString(), "Added Device", &id), result);
        // A refused add must leave the own list at its 3 demo devices.
        if (result != 0) {
            QCOMPARE(List(DEV_CLOUD_OWN).size(), size_t(3));
            return;
        }
        const CDeviceBean added = Named(DEV_CLOUD_OWN, "Added Device");
        QCOMPARE(added.id, id);
        QCOMPARE(added.type, type);
        // A device added by code is managed at once.
        QCOMPARE(added.managed, 1);
        // Adding the same code a second time is refused, even under another name.
        QCOMPARE(AddByCode(code.toStdString(), "Twice"), SVC_ERR_DEVICE_REGISTERED);
    }

    void addingNeedsAnAccount()
    {
        // init leaves no account logged in, so even a valid code is refused.
        QCOMPARE(AddByCode("ORVR-2026-0001", "Nobody's"), SVC_ERR_NOT_LOGGED_IN);
    }

    void renamingWithAndWithoutSync()
    {
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        const long long home = Named(DEV_CLOUD_OWN, "Cloud NVR Home").id;
        // With sync 0 the new name becomes a local alias, and the site element takes it over.
        QCOMPARE(Svc()->MyCloudRenameDevice(home, "Living Room", 0), 0);
        QCOMPARE(Svc()->MyCloudGetAlias(home), std::string("Living Room"));
        QVERIFY(Named(DEV_CLOUD_OWN, "Cloud NVR Home").id == home); // the cloud keeps its name
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(home, dev), 0);
        QCOMPARE(dev.name, std::string("Living Room"));
        // With sync 1 the cloud list shows the new name too.
        QCOMPARE(Svc()->MyCloudRenameDevice(home, "Hall", 1), 0);
        QCOMPARE(Named(DEV_CLOUD_OWN, "Hall").id, home);
        // An empty name is refused and an unknown id is not found. Asking for the alias of an
        // unknown id gives an empty string rather than an error.
        QCOMPARE(Svc()->MyCloudRenameDevice(home, "", 1), SVC_ERR_INVALID_ARG);
        QCOMPARE(Svc()->MyCloudRenameDevice(4242, "X", 1), SVC_ERR_NOT_FOUND);
        QCOMPARE(Svc()->MyCloudGetAlias(4242), std::string());
        // Deleting the instance and starting the service again shows that the alias is stored, and
        // that the last synced rename replaced it as well.
        CServiceManager::DelInstance();
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(Svc()->MyCloudGetAlias(home), std::string("Hall"));
    }

    void sharingAndItsRecords_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("permission");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("result");
        // Each row gives the target account, the right offered, the validity in days from now and
        // the expected result. Only a row with result 0 leaves a share record.
        QTest::newRow("to the China account") << kChina << "Live View" << 30 << 0;
        QTest::newRow("to itself") << kDemo << "Live View" << 30 << SVC_ERR_SHARE_WITH_SELF;
        QTest::newRow("unknown account") << "x@orvane.example" << "Live View" << 30 << SVC_ERR_NOT_FOUND;
        QTest::newRow("right not offered") << kChina << "Everything" << 30 << SVC_ERR_INVALID_ARG;
        // -1 days gives a validUntil one day before now, which is refused with
        // SVC_ERR_INVALID_ARG.
        QTest::newRow("already past") << kChina << "Playback" << -1 << SVC_ERR_INVALID_ARG;
    }

    void sharingAndItsRecords()
    {
        QFETCH(QString, user);
        QFETCH(QString, permission);
        QFETCH(int, days);
        QFETCH(int, result);
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        const long long porch = Named(DEV_CLOUD_OWN, "Cloud Cam Porch").id;
        // The result must match the row. A refused share leaves no record, and a good one leaves
        // exactly one.
        QCOMPARE(Svc()->MyCloudShareDevice(porch, ShareTo(user.toStdString(), permission.toStdString(), days)), result);
        std::list<CShareDevInfo> records;
        QCOMPARE(Svc()->MyCloudGetShareList(records), 0);
        QCOMPARE(records.size(), size_t(result == 0 ? 1 : 0));
        if (result != 0)
            return;
        QCOMPARE(records.front().devName, std::string("Cloud Cam Porch"));
        QCOMPARE(records.front().user, std::string(kChina));
        // The other account sees it.
        QCOMPARE(Svc()->MyCloudLogin(kChina, kPassword), 0);
        QVERIFY(Names(DEV_CLOUD_SHARED).contains(QStringLiteral("Cloud Cam Porch")));
        QCOMPARE(Named(DEV_CLOUD_SHARED, "Cloud Cam Porch").owner, std::string(kDemo));
        // Withdrawn, it is gone there.
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        // The share is withdrawn through the record from MyCloudGetShareList; a second withdrawal
        // of the same record finds nothing.
        QCOMPARE(Svc()->MyCloudUnShareDevice(records.front()), 0);
        QCOMPARE(Svc()->MyCloudUnShareDevice(records.front()), SVC_ERR_NOT_FOUND);
        QCOMPARE(Svc()->MyCloudLogin(kChina, kPassword), 0);
        QVERIFY(!Names(DEV_CLOUD_SHARED).contains(QStringLiteral("Cloud Cam Porch")));
    }

    void givingBackAndDeleting()
    {
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        const long long shop = Named(DEV_CLOUD_SHARED, "Shared NVR Shop").id;
        // The id overload gives back a device shared to this account. The device leaves the shared
        // list and, since it was managed, the site as well.
        QCOMPARE(Svc()->MyCloudUnShareDevice(shop), 0);
        QVERIFY(!Names(DEV_CLOUD_SHARED).contains(QStringLiteral("Shared NVR Shop")));
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(shop, dev), SVC_ERR_NOT_FOUND);
        const long long porch = Named(DEV_CLOUD_OWN, "Cloud Cam Porch").id;
        std::list<long long> ids { porch };
        // Deleting an own cloud device from the site removes it from the account's own list too,
        // leaving the other two.
        QCOMPARE(Svc()->DevDelElements(ids), 0);
        QCOMPARE(Names(DEV_CLOUD_OWN), (QStringList { "Cloud Cam Garden", "Cloud NVR Home" }));
    }

    void listChangesAreAnnounced()
    {
        QCOMPARE(Svc()->MyCloudLogin(kDemo, kPassword), 0);
        svctest::RecordingObserver observer;
        QCOMPARE(Svc()->AttachServiceEvent(&observer, EVENT_GROUP_DEVICE), 0);
        const long long porch = Named(DEV_CLOUD_OWN, "Cloud Cam Porch").id;
        // Sharing and a local-only rename (sync 0) each raise one EVENT_CLOUD_DEVICES_CHANGED, so
        // the count is exactly 2 once delivery is done.
        QCOMPARE(Svc()->MyCloudShareDevice(porch, ShareTo(kChina)), 0);
        QCOMPARE(Svc()->MyCloudRenameDevice(porch, "Porch", 0), 0);
        QVERIFY(simctl::WaitEventsDelivered());
        QCOMPARE(observer.Count(EVENT_CLOUD_DEVICES_CHANGED), 2);
        Svc()->DetachServiceEvent(&observer, EVENT_GROUP_DEVICE);
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
ORVANE_TEST(TestCloudDevices);
#include "tst_cloud_devices.moc"
