// Camera groups with their members, the network keyboard tables and the
// walls of decoders in the stand-in.
#include <QtTest>

#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

namespace {

// Group ids of the demo site: Entrances holds five cameras, Perimeter is the parent of North
// Fence, and Spare receives the imports. Group 1 is the group that removed cameras return to.
constexpr long long kEntrances = 2;
constexpr long long kPerimeter = 3;
constexpr long long kNorthFence = 4;
constexpr long long kSpare = 5;

// The channel id of a named demo device's channel, channel 1 by default.
long long Camera(const char* device, int number = 1)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

// The return code is ignored; an unknown id gives a default group.
CGroupBean Group(long long id)
{
    CGroupBean group;
    Svc()->GroupGetElement(id, group);
    return group;
}

// The member id of a camera as its group lists it; 0 when no group does.
long long MemberOf(long long chnId, long long* groupId = nullptr)
{
    std::list<CGroupBean> groups;
    // Every group is scanned, and the first one that lists the channel decides the result.
    Svc()->GroupQueryElement(groups, 1);
    for (const CGroupBean& g : groups) {
        for (const CCameraBean& c : g.cameras) {
            if (c.chnId == chnId) {
                if (groupId)
                    *groupId = g.id;
                return c.id;
            }
        }
    }
    return 0;
}

// The id of the group that lists the camera, or 0 when no group does.
long long GroupOfCamera(long long chnId)
{
    long long group = 0;
    MemberOf(chnId, &group);
    return group;
}

// The camera code is the channel id in decimal text.
CCameraInfo Info(long long chnId)
{
    CCameraInfo info;
    info.id = chnId;
    info.cameraCode = std::to_string(chnId);
    return info;
}

// The keyboard numbers in the order NetKBGetCamera lists the entries.
std::list<int> Numbers()
{
    std::list<CNetKBCameraInfo> entries;
    Svc()->NetKBGetCamera(entries);
    std::list<int> numbers;
    for (const CNetKBCameraInfo& e : entries)
        numbers.push_back(e.number);
    return numbers;
}

} // namespace

class TestGroupsNetKB : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        svctest::FreshDemoSite();
    }

    // A member id encodes its group (GroupOf) and a negative element id (ElementOf). DevGetElement
    // accepts that element and returns the camera under the member's name.
    void membersNameTheirGroupAndCamera()
    {
        const CGroupBean entrances = Group(kEntrances);
        QCOMPARE(entrances.cameras.size(), size_t(5));
        for (const CCameraBean& member : entrances.cameras) {
            QCOMPARE(CCameraBean::GroupOf(member.id), kEntrances);
            const long long element = CCameraBean::ElementOf(member.id);
            QVERIFY(element < 0); // never a device id
            CDeviceBean camera;
            QCOMPARE(Svc()->DevGetElement(element, camera), 0);
            QCOMPARE(camera.id, element);
            QCOMPARE(camera.name, member.name);
            CCameraBean again;
            QCOMPARE(Svc()->GroupGetCamera(member.id, again), 0);
            QCOMPARE(again.name, member.name);
            QCOMPARE(again.chnId, member.chnId);
        }
        CGroupBean none;
        QCOMPARE(Svc()->GroupGetElement(999, none), SVC_ERR_NOT_FOUND);
        QCOMPARE(Svc()->GroupGetElement(-1, none), SVC_ERR_NOT_FOUND);
    }

    void importMovesAndRemovalReturns()
    {
        // The observer is attached before the import, so the change event it sends is recorded.
        svctest::RecordingObserver observer;
        QCOMPARE(Svc()->AttachServiceEvent(&observer, EVENT_GROUP_DEVICE), 0);
        const long long lobby3 = Camera("NVR Lobby", 3);
        const long long lobby1 = Camera("NVR Lobby", 1);
        QCOMPARE(GroupOfCamera(lobby3), 1LL);
        std::list<CCameraInfo> cameras { Info(lobby3), Info(lobby1) };
        // The import takes lobby3 from group 1 and lobby1 from Entrances; both end in Spare.
        QCOMPARE(Svc()->GroupImportCamera(kSpare, cameras), 0);
        QCOMPARE(GroupOfCamera(lobby3), kSpare);
        QCOMPARE(GroupOfCamera(lobby1), kSpare); // moved out of Entrances
        QVERIFY(simctl::WaitEventsDelivered());
        QVERIFY(observer.Count(EVENT_DEVICE_DATA_CHANGED) >= 1);

        // A removal with a member of group 1 among them moves nothing.
        std::list<long long> mixed { MemberOf(lobby3), MemberOf(Camera("NVR Lobby", 5)) };
        // The whole list is refused, so lobby3 stays in Spare even though it alone could be
        // removed.
        QCOMPARE(Svc()->GroupDeleteCamera(mixed), SVC_ERR_NOT_SUPPORTED);
        QCOMPARE(GroupOfCamera(lobby3), kSpare);
        std::list<long long> back { MemberOf(lobby3) };
        // Removing the member from Spare returns the camera to group 1.
        QCOMPARE(Svc()->GroupDeleteCamera(back), 0);
        QCOMPARE(GroupOfCamera(lobby3), 1LL);
        // A stale member (the camera moved since) is refused.
        QCOMPARE(Svc()->GroupDeleteCamera(back), SVC_ERR_NOT_FOUND);
        Svc()->DetachServiceEvent(&observer, EVENT_GROUP_DEVICE);
    }

    void importRefusesUnknownCamerasWhole()
    {
        const long long lobby3 = Camera("NVR Lobby", 3);
        // Channel 1 of device 9999 is unknown, so nothing is imported and lobby3 stays in group 1.
        std::list<CCameraInfo> cameras { Info(lobby3), Info(CChannelBean::MakeId(9999, 1)) };
        QCOMPARE(Svc()->GroupImportCamera(kSpare, cameras), SVC_ERR_NOT_FOUND);
        QCOMPARE(GroupOfCamera(lobby3), 1LL);
        std::list<CCameraInfo> one { Info(lobby3) };
        // Unknown target groups, -1 and 4242, are refused.
        QCOMPARE(Svc()->GroupImportCamera(-1, one), SVC_ERR_NOT_FOUND);
        QCOMPARE(Svc()->GroupImportCamera(4242, one), SVC_ERR_NOT_FOUND);
    }

    void groupChanges_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("event");
        // The op text gives the verb, then an id or a name; for "rename" the rest is the new name.
        // Names compare without regard to case ("spare", "ENTRANCES"). "rename 5  " splits into
        // "rename", "5", "" and "", and joining the last two gives " ", a blank name, which is
        // refused. An event of -1 means no event may arrive.
        QTest::newRow("add") << "add Gates" << 0 << EVENT_GROUP_LIST_CHANGED;
        QTest::newRow("add taken, other case") << "add spare" << SVC_ERR_NAME_TAKEN << -1;
        QTest::newRow("rename") << "rename 5 Gates" << 0 << EVENT_DEVICE_DATA_CHANGED;
        QTest::newRow("rename taken") << "rename 5 ENTRANCES" << SVC_ERR_NAME_TAKEN << -1;
        QTest::newRow("rename empty") << "rename 5  " << SVC_ERR_INVALID_ARG << -1;
        QTest::newRow("rename unknown") << "rename 77 X" << SVC_ERR_NOT_FOUND << -1;
        QTest::newRow("delete") << "delete 5" << 0 << EVENT_GROUP_LIST_CHANGED;
        QTest::newRow("delete default") << "delete 1" << SVC_ERR_NOT_SUPPORTED << -1;
        QTest::newRow("delete unknown") << "delete 77" << SVC_ERR_NOT_FOUND << -1;
    }

    void groupChanges()
    {
        QFETCH(QString, op);
        QFETCH(int, result);
        QFETCH(int, event);
        svctest::RecordingObserver observer;
        QCOMPARE(Svc()->AttachServiceEvent(&observer, EVENT_GROUP_DEVICE), 0);
        const QStringList words = op.split(QLatin1Char(' '));
        int rc = -1;
        if (words[0] == QLatin1String("add")) {
            CGroupBean group;
            group.name = words[1].toStdString();
            rc = Svc()->GroupAddElement(group);
        } else if (words[0] == QLatin1String("rename")) {
            CGroupBean group;
            group.id = words[1].toLongLong();
            group.name = words.mid(2).join(QLatin1Char(' ')).toStdString();
            rc = Svc()->GroupModifyElement(group);
        } else {
            rc = Svc()->GroupDelElement(words[1].toLongLong());
        }
        QCOMPARE(rc, result);
        // The wait lets the asynchronous events arrive before the observer is counted.
        QVERIFY(simctl::WaitEventsDelivered());
        if (event >= 0)
            QVERIFY(observer.Count(event) >= 1);
        else
            QCOMPARE(observer.Count(EVENT_GROUP_LIST_CHANGED) + observer.Count(EVENT_DEVICE_DATA_CHANGED), 0);
        Svc()->DetachServiceEvent(&observer, EVENT_GROUP_DEVICE);
    }

    void deletingAGroupReturnsCamerasAndLiftsSubGroups()
    {
        const long long parking5 = Camera("NVR Parking", 5); // in Perimeter
        QCOMPARE(GroupOfCamera(parking5), kPerimeter);
        // Deleting Perimeter returns its own camera to group 1 and lifts North Fence to the top
        // level (parent -1) with its four cameras.
        QCOMPARE(Svc()->GroupDelElement(kPerimeter), 0);
        QCOMPARE(GroupOfCamera(parking5), 1LL);
        const CGroupBean fence = Group(kNorthFence);
        QCOMPARE(fence.parentId, -1LL);
        QCOMPARE(fence.cameras.size(), size_t(4));
    }

    void cameraRenameAndStreams()
    {
        const long long member = MemberOf(Camera("PTZ Dome Entrance"));
        const long long element = CCameraBean::ElementOf(member);
        CDeviceBean camera;
        QCOMPARE(Svc()->DevGetElement(element, camera), 0);
        camera.name = "Gate Dome";
        // The camera is renamed through its element id; GroupGetCamera then reports the new name
        // for the same member.
        QCOMPARE(Svc()->GroupSetCamera(element, camera), 0);
        CCameraBean renamed;
        QCOMPARE(Svc()->GroupGetCamera(member, renamed), 0);
        QCOMPARE(renamed.name, std::string("Gate Dome"));
        camera.name = "";
        // An empty name is refused.
        QCOMPARE(Svc()->GroupSetCamera(element, camera), SVC_ERR_INVALID_ARG);
        int streams = 0;
        QCOMPARE(Svc()->DevGetMaxStreamNum(element, &streams), 0);
        QCOMPARE(streams, 3); // cameras offer three streams
        // A camera on an NVR channel offers two streams.
        QCOMPARE(Svc()->DevGetMaxStreamNum(CCameraBean::ElementOf(MemberOf(Camera("NVR Lobby", 2))), &streams), 0);
        QCOMPARE(streams, 2);
        // A negative element that no camera has gives SVC_ERR_NOT_FOUND.
        QCOMPARE(Svc()->DevGetMaxStreamNum(-5, &streams), SVC_ERR_NOT_FOUND);
    }

    void keyboardCameraNumbers()
    {
        svctest::RecordingObserver kb;
        QCOMPARE(Svc()->NetKBAttachDeviceUpdateEvent(&kb), 0);
        std::list<long long> members { MemberOf(Camera("NVR Lobby", 1)), MemberOf(Camera("NVR Lobby", 2)),
            MemberOf(Camera("Fisheye Hall")) };
        // Numbers are handed out from 1 in the order of the list.
        QCOMPARE(Svc()->NetKBSetCamera(members), 0);
        QCOMPARE(Numbers(), (std::list<int> { 1, 2, 3 }));
        QVERIFY(simctl::WaitEventsDelivered());
        QVERIFY(kb.calls.load() >= 1);
        // lParam[2] tells which keyboard table changed.
        QCOMPARE(kb.Events().back().lParam[2], NETKB_UPDATE_CAMERAS);
        // Numbered cameras keep theirs; the lowest free number comes next.
        QCOMPARE(Svc()->NetKBRemoveCamera(2), 0);
        // Setting adds to the table rather than replacing it. Lobby 1 keeps 1, Fisheye Hall keeps
        // 3, and lobby 4 takes the freed 2, so the numbers are again 1, 2, 3.
        std::list<long long> more { members.front(), MemberOf(Camera("NVR Lobby", 4)) };
        QCOMPARE(Svc()->NetKBSetCamera(more), 0);
        QCOMPARE(Numbers(), (std::list<int> { 1, 2, 3 }));
        QCOMPARE(Svc()->NetKBRemoveCamera(2), 0);
        // The number is already free, so a second removal is refused.
        QCOMPARE(Svc()->NetKBRemoveCamera(2), SVC_ERR_NOT_FOUND);
        std::list<long long> unknown { CCameraBean::MemberId(1, -99999) };
        // A member id that names no camera is refused.
        QCOMPARE(Svc()->NetKBSetCamera(unknown), SVC_ERR_NOT_FOUND);
        Svc()->NetKBDetachDeviceUpdateEvent(&kb);
    }

    void keyboardCameraEdits_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("stream");
        QTest::addColumn<int>("result");
        // Numbers run from 1 to 99999999, and a camera may keep its own number. Streams 0 to 2 are
        // accepted and stream 3 is refused.
        QTest::newRow("free number, sub stream") << 40 << 1 << 0;
        QTest::newRow("own number") << 1 << 2 << 0;
        QTest::newRow("another's number") << 2 << 0 << SVC_ERR_KEYBOARD_CAMERA_NUMBER;
        QTest::newRow("zero") << 0 << 0 << SVC_ERR_KEYBOARD_CAMERA_NUMBER;
        QTest::newRow("nine digits") << 100000000 << 0 << SVC_ERR_KEYBOARD_CAMERA_NUMBER;
        QTest::newRow("largest") << 99999999 << 0 << 0;
        QTest::newRow("fourth stream") << 5 << 3 << SVC_ERR_INVALID_ARG;
    }

    void keyboardCameraEdits()
    {
        QFETCH(int, number);
        QFETCH(int, stream);
        QFETCH(int, result);
        const long long first = MemberOf(Camera("NVR Lobby", 1));
        std::list<long long> members { first, MemberOf(Camera("NVR Lobby", 2)) };
        // Set first, so first holds number 1 and the Lobby 2 camera holds number 2 before each
        // edit.
        QCOMPARE(Svc()->NetKBSetCamera(members), 0);
        CNetKBCameraInfo edit;
        edit.number = number;
        edit.streamType = stream;
        edit.cameraId = first;
        QCOMPARE(Svc()->NetKBModifyCamera(edit), result);
        std::list<CNetKBCameraInfo> entries;
        QCOMPARE(Svc()->NetKBGetCamera(entries), 0);
        // The edit counts as applied only when first's entry has the new number and stream, so a
        // refused edit must leave it unchanged.
        const bool changed = std::any_of(entries.begin(), entries.end(), [&](const CNetKBCameraInfo& e) {
            return e.cameraId == first && e.number == number && e.streamType == stream;
        });
        QCOMPARE(changed, result == 0);
    }

    void keyboardEntriesFollowTheirCamera()
    {
        const long long lobby1 = Camera("NVR Lobby", 1);
        std::list<long long> members { MemberOf(lobby1) };
        QCOMPARE(Svc()->NetKBSetCamera(members), 0);
        std::list<CCameraInfo> cameras { Info(lobby1) };
        // The import moves the camera to Spare; its keyboard entry now carries a member id of
        // Spare, not the old one.
        QCOMPARE(Svc()->GroupImportCamera(kSpare, cameras), 0);
        std::list<CNetKBCameraInfo> entries;
        QCOMPARE(Svc()->NetKBGetCamera(entries), 0);
        QCOMPARE(entries.size(), size_t(1));
        QCOMPARE(CCameraBean::GroupOf(entries.front().cameraId), kSpare);
        // Deleting the device drops its entries and tells the keyboards.
        svctest::RecordingObserver kb;
        QCOMPARE(Svc()->NetKBAttachDeviceUpdateEvent(&kb), 0);
        std::list<long long> gone { simctl::DeviceIdByName("NVR Lobby") };
        // Deleting the NVR empties the table and notifies the attached keyboards.
        QCOMPARE(Svc()->DevDelElements(gone), 0);
        QCOMPARE(Svc()->NetKBGetCamera(entries), 0);
        QVERIFY(entries.empty());
        QVERIFY(simctl::WaitEventsDelivered());
        QVERIFY(kb.calls.load() >= 1);
        Svc()->NetKBDetachDeviceUpdateEvent(&kb);
    }

    void wallsOfDecoders()
    {
        std::list<CVideoWallInfo> walls;
        QCOMPARE(Svc()->VideoWallGetListOfDev(simctl::DeviceIdByName("Wall Controller"), walls), 0);
        // Decoder Mini has one wall, an NVR has none, an unknown device is refused, and an unknown
        // wall id is refused.
        QCOMPARE(walls.size(), size_t(4)); // 16 outputs
        QCOMPARE(Svc()->VideoWallGetListOfDev(simctl::DeviceIdByName("Decoder Mini"), walls), 0);
        QCOMPARE(walls.size(), size_t(1));
        CVideoWallInfo wall;
        QCOMPARE(Svc()->VideoWallGetWall(walls.front().id, wall), 0);
        QCOMPARE(wall.name, walls.front().name);
        QCOMPARE(wall.devId, simctl::DeviceIdByName("Decoder Mini"));
        QCOMPARE(Svc()->VideoWallGetListOfDev(simctl::DeviceIdByName("NVR Lobby"), walls), 0);
        QVERIFY(walls.empty());
        QCOMPARE(Svc()->VideoWallGetListOfDev(424242, walls), SVC_ERR_NOT_FOUND);
        QCOMPARE(Svc()->VideoWallGetWall(7, wall), SVC_ERR_NOT_FOUND);
    }

    void keyboardWallNumbers()
    {
        std::list<CVideoWallInfo> walls;
        QCOMPARE(Svc()->VideoWallGetListOfDev(simctl::DeviceIdByName("Wall Controller"), walls), 0);
        std::list<long long> ids;
        for (const CVideoWallInfo& w : walls)
            ids.push_back(w.id);
        svctest::RecordingObserver kb;
        QCOMPARE(Svc()->NetKBAttachDeviceUpdateEvent(&kb), 0);
        // The walls are numbered 1 to 4 in list order.
        QCOMPARE(Svc()->NetKBSetRTWall(ids), 0);
        std::list<CNetKBRTWallInfo> entries;
        QCOMPARE(Svc()->NetKBGetRTWall(entries), 0);
        QCOMPARE(entries.size(), size_t(4));
        QCOMPARE(entries.back().number, 4);
        CNetKBRTWallInfo edit = entries.front();
        edit.number = 2;
        // Number 2 is taken by another wall and 255 is out of range; 254 is accepted.
        QCOMPARE(Svc()->NetKBModifyRTWall(edit), SVC_ERR_KEYBOARD_WINDOW_NUMBER);
        edit.number = 255;
        QCOMPARE(Svc()->NetKBModifyRTWall(edit), SVC_ERR_KEYBOARD_WINDOW_NUMBER);
        edit.number = 254;
        QCOMPARE(Svc()->NetKBModifyRTWall(edit), 0);
        std::list<long long> unknown { 5 };
        // Id 5 names no wall, so the set is refused.
        QCOMPARE(Svc()->NetKBSetRTWall(unknown), SVC_ERR_NOT_FOUND);
        QVERIFY(simctl::WaitEventsDelivered());
        QCOMPARE(kb.Events().back().lParam[2], NETKB_UPDATE_WALLS);
        // The decoder leaves: its walls' entries go.
        std::list<long long> gone { simctl::DeviceIdByName("Wall Controller") };
        // Deleting the decoder removes its walls' entries.
        QCOMPARE(Svc()->DevDelElements(gone), 0);
        QCOMPARE(Svc()->NetKBGetRTWall(entries), 0);
        QVERIFY(entries.empty());
        Svc()->NetKBDetachDeviceUpdateEvent(&kb);
    }

    void keyboardTablesPersist()
    {
        std::list<long long> members { MemberOf(Camera("NVR Lobby", 1)) };
        QCOMPARE(Svc()->NetKBSetCamera(members), 0);
        std::list<CVideoWallInfo> walls;
        QCOMPARE(Svc()->VideoWallGetListOfDev(simctl::DeviceIdByName("Decoder Wall"), walls), 0);
        std::list<long long> wallIds { walls.front().id };
        QCOMPARE(Svc()->NetKBSetRTWall(wallIds), 0);
        // Both tables are filled, then the service instance is deleted and started again. The
        // entries read back after the login must match what was set.
        CServiceManager::DelInstance();
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(svctest::LoginSuper(), 0);
        std::list<CNetKBCameraInfo> cameras;
        QCOMPARE(Svc()->NetKBGetCamera(cameras), 0);
        QCOMPARE(cameras.size(), size_t(1));
        QCOMPARE(cameras.front().cameraId, members.front());
        std::list<CNetKBRTWallInfo> entries;
        QCOMPARE(Svc()->NetKBGetRTWall(entries), 0);
        QCOMPARE(entries.size(), size_t(1));
        QCOMPARE(entries.front().wallId, wallIds.front());
    }

    void failuresChangeNothing_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("import") << "GroupImportCamera";
        QTest::newRow("remove") << "GroupDeleteCamera";
        QTest::newRow("keyboard set") << "NetKBSetCamera";
    }

    void failuresChangeNothing()
    {
        QFETCH(QString, op);
        // The next call of the chosen operation fails with SVC_ERR_SERVER_BUSY.
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_SERVER_BUSY);
        const long long lobby1 = Camera("NVR Lobby", 1);
        int rc = 0;
        if (op == QLatin1String("GroupImportCamera")) {
            std::list<CCameraInfo> cameras { Info(lobby1) };
            rc = Svc()->GroupImportCamera(kSpare, cameras);
        } else if (op == QLatin1String("GroupDeleteCamera")) {
            std::list<long long> members { MemberOf(lobby1) };
            rc = Svc()->GroupDeleteCamera(members);
        } else {
            std::list<long long> members { MemberOf(lobby1) };
            rc = Svc()->NetKBSetCamera(members);
        }
        QCOMPARE(rc, SVC_ERR_SERVER_BUSY);
        // After the failure the camera is still in Entrances and the keyboard table is still
        // empty: a failed import, removal or keyboard set changes nothing.
        QCOMPARE(GroupOfCamera(lobby1), kEntrances);
        QVERIFY(Numbers().empty());
    }
};

ORVANE_TEST(TestGroupsNetKB);
#include "tst_groups_netkb.moc"
