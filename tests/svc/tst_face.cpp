// Face libraries of the stand-in: cameras, attributes, libraries, members and
// their photos, monitoring tasks and their rules, subscriptions, snapshots and
// matches, and what the site keeps.
#include <QImage>
#include <QtTest>

#include <ctime>
#include <functional>
#include <mutex>
#include <vector>

#include "face_fixtures.h"
#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"


namespace {

// Gives the id of channel 1 of a demo device, found by its name, so it only resolves once init has
// built a fresh demo site; every face camera in these tests is picked this way.
long long Camera(const char* device)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), 1);
}

// Builds a member with a fixed birth date, custom value 1 set to "value one", and a photo file
// name made from the ID number, so "ID-1" gets "ID-1.jpg"; editKeepsPhotoDeleteEachEntry checks
// that name and pagesAndPhotos checks that value.
CFaceInfo Member(const std::string& name, const std::string& idNumber, const QByteArray& photo)
{
    CFaceInfo info;
    info.name = name;
    info.idNumber = idNumber;
    info.birthDate = "1990/5/6";
    info.photoFileName = idNumber + ".jpg";
    info.photoData = photo;
    info.customValues[1] = "value one";
    return info;
}

// Reads one page of a library through FaceQueryLib and ignores its return code; count starts at
// -1, so a caller asking for the total sees -1 if the call never writes it, and pagesAndPhotos
// expects 0 for an unknown library.
std::list<CFaceInfo> Page(long long libId, int pageSize, int start, int* total = nullptr)
{
    CFaceMemberQueryCond cond;
    cond.pageSize = pageSize;
    cond.startIndex = start;
    int count = -1;
    std::list<CFaceInfo> members;
    Svc()->FaceQueryLib(libId, cond, count, members);
    if (total)
        *total = count;
    return members;
}

// The face alarms the site announces while `raise` runs.
std::vector<CFaceAlarmLogInfo> AlarmsDuring(const std::function<void()>& raise)
{
    // Only the face alarm group is observed; the before callback keeps face alarms and drops every
    // other event type that comes through that group.
    svctest::RecordingObserver obs;
    std::mutex mutex;
    std::vector<CFaceAlarmLogInfo> alarms;
    obs.before = [&](CEventBean* e) {
        if (e->type != EVENT_FACE_ALARM)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        // lParam[0] carries a pointer to the alarm record, and the record is copied inside the
        // callback, so the vector holds its own values rather than the event's pointer.
        alarms.push_back(*reinterpret_cast<const CFaceAlarmLogInfo*>(e->lParam[0]));
    };
    std::list<tagEventGroup> groups { EVENT_GROUP_FACE_ALARM };
    Svc()->AttachServiceEvent(&obs, groups);
    raise();
    // Waiting before detaching lets every alarm raised inside raise reach the observer; detaching
    // first could lose the last ones.
    simctl::WaitEventsDelivered();
    Svc()->DetachServiceEvent(&obs, groups);
    // The result is read under the same lock the callback takes before appending.
    std::lock_guard<std::mutex> lock(mutex);
    return alarms;
}

} // namespace

class TstFace : public QObject {
    Q_OBJECT

private slots:
    // ClearFace drops libraries, members and tasks left by the previous test, and the wait keeps
    // events from that reset out of observers the test attaches next.
    void init()
    {
        svctest::FreshDemoSite();
        simctl::ClearFace();
        simctl::WaitEventsDelivered();
    }
    // Clearing subscriptions keeps the snapshot generator from serving a channel that a previous
    // test subscribed.
    void cleanup() { Svc()->SmartSubscribeClear(); }

    // Expected faceCaps for each demo device, with the row names telling the cases apart; 12, 8
    // and 0 are compared as they stand.
    void demoFaceCameras_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("caps");
        QTest::newRow("gate") << "Face Gate" << 12;
        QTest::newRow("lobby") << "Face Lobby" << 12;
        QTest::newRow("corridor") << "Face Corridor" << 12;
        QTest::newRow("parking exit") << "Face Parking Exit" << 12;
        QTest::newRow("realtime only") << "Face Reception" << 8;
        QTest::newRow("plain camera") << "Bullet Corridor" << 0;
    }
    // Besides the capability value, every device listed here must report category 0 and type 2.
    void demoFaceCameras()
    {
        QFETCH(QString, device);
        QFETCH(int, caps);
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(simctl::DeviceIdByName(device.toStdString()), dev), 0);
        QCOMPARE(dev.faceCaps, caps);
        QCOMPARE(dev.category, 0);
        QCOMPARE(dev.type, 2);
    }

    // Stored attributes keep their names and flags; missing ones are added.
    void initKeepsAttributes()
    {
        // ClearFace is shown to restore attribute 2 to "Attribute2", so the edit is made again
        // afterwards to leave a stored, renamed and disabled attribute for InitCustomProperty to
        // meet.
        CCustomProperty second;
        QCOMPARE(Svc()->FaceGetPropertyInfo(2, second), 0);
        second.name = "Badge";
        second.enabled = 0;
        QCOMPARE(Svc()->FaceEditProperty(second), 0);
        simctl::ClearFace();
        QCOMPARE(Svc()->FaceGetPropertyInfo(2, second), 0);
        QCOMPARE(second.name, std::string("Attribute2"));
        second.name = "Badge";
        second.enabled = 0;
        QCOMPARE(Svc()->FaceEditProperty(second), 0);

        // Five defaults, ids 1 to 5, named Default1 to Default5; afterwards there are still five
        // attributes, attribute 2 keeps "Badge" and enabled 0, and attribute 1 keeps "Attribute1",
        // so stored names win over the defaults.
        std::list<CCustomProperty> defaults;
        for (int id = 1; id <= 5; ++id) {
            CCustomProperty p;
            p.id = id;
            p.name = "Default" + std::to_string(id);
            defaults.push_back(p);
        }
        QCOMPARE(Svc()->InitCustomProperty(defaults), 0);
        std::list<CCustomProperty> all;
        Svc()->GetAllCustomProperty(all);
        QCOMPARE(static_cast<int>(all.size()), 5);
        // The second list entry is taken as attribute 2, so GetAllCustomProperty is expected to
        // list attributes in id order.
        QCOMPARE(std::next(all.begin())->name, std::string("Badge"));
        QCOMPARE(std::next(all.begin())->enabled, 0);
        QCOMPARE(all.front().name, std::string("Attribute1"));
    }

    // Each row tries to add a library next to a blacklist named "Visitors"; by the row names type
    // 0 is the blacklist's type and type 1 the other one, and 2 is unknown.
    void libraryRules_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("same name, other type") << 1 << "Visitors" << 0;
        QTest::newRow("same name, same type") << 0 << "Visitors" << SVC_ERR_NAME_EXISTS;
        QTest::newRow("empty name") << 0 << "" << SVC_ERR_INVALID_ARG;
        QTest::newRow("21 characters") << 0 << QString(21, QLatin1Char('n')) << SVC_ERR_INVALID_ARG;
        // The 20 characters become 60 bytes in UTF-8 through toStdString, while 21 plain letters
        // fail, so the length limit counts characters rather than bytes.
        QTest::newRow("20 Chinese characters") << 0 << QString(20, QChar(0x4EBA)) << 0;
        QTest::newRow("unknown type") << 2 << "Other" << SVC_ERR_INVALID_ARG;
    }
    void libraryRules()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(int, code);
        QVERIFY(simctl::AddFaceLib(FACE_LIB_BLACK, "Visitors") > 0);
        CFaceLibInfo lib;
        lib.type = type;
        lib.name = name.toStdString();
        QCOMPARE(Svc()->FaceAddLib(lib), code);
        // A new library's id must exceed 2^32, that is 4294967296.
        if (code == 0)
            QVERIFY(lib.id > (1LL << 32));
    }

    // Exactly three events must arrive, in the order add, modify, remove, each carrying the
    // library id in lParam[0] and the change code in lParam[1]; the two reads raise none.
    void libraryChangesRaiseEvents()
    {
        svctest::RecordingObserver obs;
        std::list<tagEventGroup> groups { EVENT_GROUP_FACE_LIB };
        Svc()->AttachServiceEvent(&obs, groups);
        CFaceLibInfo lib;
        lib.type = FACE_LIB_WHITE;
        lib.name = "Staff B";
        QCOMPARE(Svc()->FaceAddLib(lib), 0);
        lib.name = "Staff C";
        QCOMPARE(Svc()->FaceEditLib(lib), 0);
        CFaceLibInfo read;
        QCOMPARE(Svc()->FaceGetLibInfo(lib.id, read), 0);
        QCOMPARE(read.name, std::string("Staff C"));
        QCOMPARE(Svc()->FaceDeleteLib(lib.id), 0);
        QCOMPARE(Svc()->FaceGetLibInfo(lib.id, read), SVC_ERR_NOT_FOUND);
        // The wait comes before detaching so the removal event is not lost.
        QVERIFY(simctl::WaitEventsDelivered());
        Svc()->DetachServiceEvent(&obs, groups);
        const std::vector<CEventBean> events = obs.Events();
        QCOMPARE(static_cast<int>(events.size()), 3);
        const int codes[] = { FACE_CHANGE_ADDED, FACE_CHANGE_MODIFIED, FACE_CHANGE_REMOVED };
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(events[i].type, EVENT_FACE_LIB_CHANGED);
            QCOMPARE(events[i].lParam[0], lib.id);
            QCOMPARE(events[i].lParam[1], static_cast<long long>(codes[i]));
        }
    }

    // The size limit is 524288 bytes inclusive, so one more byte fails; a PNG whose header
    // declares 60000x60000 fails as too large, and a readable BMP still fails as unreadable, since
    // only JPEG and PNG rows pass.
    void photoChecks_data()
    {
        QTest::addColumn<QByteArray>("photo");
        QTest::addColumn<int>("code");
        QTest::newRow("jpeg") << facepics::Jpeg() << 0;
        QTest::newRow("png") << facepics::Png() << 0;
        QTest::newRow("largest file") << facepics::JpegOfSize(524288) << 0;
        QTest::newRow("a byte too many") << facepics::JpegOfSize(524289) << SVC_ERR_IMAGE_TOO_LARGE;
        QTest::newRow("truncated jpeg") << facepics::TruncatedJpeg() << SVC_ERR_IMAGE_UNREADABLE;
        QTest::newRow("text") << QByteArray("name,gender\n") << SVC_ERR_IMAGE_UNREADABLE;
        QTest::newRow("empty") << QByteArray() << SVC_ERR_IMAGE_UNREADABLE;
        QTest::newRow("png declaring 60000x60000") << facepics::PngDeclaring(60000, 60000) << SVC_ERR_IMAGE_TOO_LARGE;
        QTest::newRow("bmp") << facepics::Encoded(40, 40, "BMP") << SVC_ERR_IMAGE_UNREADABLE;
    }
    void photoChecks()
    {
        QFETCH(QByteArray, photo);
        QFETCH(int, code);
        // Guards the fixture itself: the boundary row only tests the limit if the file really has
        // 524288 bytes.
        QCOMPARE(facepics::JpegOfSize(524288).size(), 524288);
        CFaceInfo info = Member("A", "ID-1", photo);
        // FaceProcessPic and FaceImport must give the same code, and a rejected photo leaves the
        // library without the member.
        QCOMPARE(Svc()->FaceProcessPic(info), code);
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Photos");
        QCOMPARE(Svc()->FaceImport(lib, info), code);
        QCOMPARE(static_cast<int>(simctl::FaceMemberIds(lib).size()), code == 0 ? 1 : 0);
    }

    // Each row imports a second member after "ID-1" has been taken; an ID number of two spaces
    // counts as empty, like an empty one.
    void importRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("idNumber");
        QTest::addColumn<int>("code");
        QTest::newRow("new member") << "Ann" << "ID-2" << 0;
        QTest::newRow("ID number taken") << "Bob" << "ID-1" << SVC_ERR_FACE_ID_EXISTS;
        QTest::newRow("empty ID number") << "Bob" << "" << SVC_ERR_FACE_ID_EMPTY;
        QTest::newRow("blank ID number") << "Bob" << "  " << SVC_ERR_FACE_ID_EMPTY;
        QTest::newRow("no name") << "" << "ID-3" << SVC_ERR_INVALID_ARG;
    }
    void importRules()
    {
        QFETCH(QString, name);
        QFETCH(QString, idNumber);
        QFETCH(int, code);
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Rules");
        CFaceInfo first = Member("First", "ID-1", facepics::Jpeg());
        QCOMPARE(Svc()->FaceImport(lib, first), 0);
        CFaceInfo info = Member(name.toStdString(), idNumber.toStdString(), facepics::Png());
        QCOMPARE(Svc()->FaceImport(lib, info), code);
        // Two members on success, otherwise only the first, so a failed import stores nothing.
        QCOMPARE(static_cast<int>(simctl::FaceMemberIds(lib).size()), code == 0 ? 2 : 1);
        // The same ID number in another library is fine.
        const long long other = simctl::AddFaceLib(FACE_LIB_WHITE, "Rules");
        CFaceInfo again = Member("First", "ID-1", facepics::Jpeg());
        QCOMPARE(Svc()->FaceImport(other, again), 0);
    }

    // Twenty members, JPEG for odd n and PNG for even n; a page of 16 starting at index 16 holds
    // 20 - 16 = 4 members, the first being M17, so import order is kept.
    void pagesAndPhotos()
    {
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Pages");
        for (int n = 1; n <= 20; ++n) {
            CFaceInfo info = Member("M" + std::to_string(n), "ID-" + std::to_string(n),
                n % 2 ? facepics::Jpeg() : facepics::Png());
            QCOMPARE(Svc()->FaceImport(lib, info), 0);
            QVERIFY(info.id > (1LL << 32));
        }
        int total = 0;
        std::list<CFaceInfo> page2 = Page(lib, 16, 16, &total);
        QCOMPARE(total, 20);
        QCOMPARE(static_cast<int>(page2.size()), 4);
        QCOMPARE(page2.front().name, std::string("M17"));
        QImage photo;
        QVERIFY(photo.loadFromData(page2.front().photoData));
        // M17's stored photo must decode as a 120x150 image.
        QCOMPARE(photo.size(), QSize(120, 150));
        QCOMPARE(page2.front().customValues.at(1), std::string("value one"));
        // Beyond the end: an empty page; no library picked: an empty page too.
        QCOMPARE(static_cast<int>(Page(lib, 16, 32, &total).size()), 0);
        QCOMPARE(static_cast<int>(Page(-1, 16, 0, &total).size()), 0);
        QCOMPARE(total, 0);
    }

    // The editor never changes the photo; deletes answer per entry.
    void editKeepsPhotoDeleteEachEntry()
    {
        // The member starts with an 80x100 JPEG; the edit tries a 10x10 PNG and a new file name,
        // yet the read-back keeps "ID-1.jpg" and 80x100 while taking the new name.
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Edit");
        CFaceInfo info = Member("Old", "ID-1", facepics::Jpeg(80, 100));
        QCOMPARE(Svc()->FaceImport(lib, info), 0);
        CFaceInfo edited = Page(lib, 16, 0).front();
        edited.name = "New";
        edited.photoData = facepics::Png(10, 10);
        edited.photoFileName = "other.png";
        QCOMPARE(Svc()->FaceEditInfo(lib, edited), 0);
        const CFaceInfo read = Page(lib, 16, 0).front();
        QCOMPARE(read.name, std::string("New"));
        QCOMPARE(read.photoFileName, std::string("ID-1.jpg"));
        QCOMPARE(QImage::fromData(read.photoData).size(), QSize(80, 100));

        // One real id and one id that no member has: the call returns 0 overall and reports 0 and
        // NOT_FOUND per entry, and the real member is gone.
        std::list<CBatchTaskResult> entries { { info.id, 0 }, { info.id + 1000, 0 } };
        QCOMPARE(Svc()->FaceDelete(lib, entries), 0);
        QCOMPARE(entries.front().result, 0);
        QCOMPARE(entries.back().result, SVC_ERR_NOT_FOUND);
        QVERIFY(simctl::FaceMemberIds(lib).empty());
    }

    // A library a task uses: members read-only, the library kept.
    void libraryInUse()
    {
        // A task in force on Face Gate and Face Lobby makes the library and those two cameras
        // monitored, while Face Corridor stays unmonitored.
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Used");
        CFaceInfo info = Member("Kept", "ID-1", facepics::Jpeg());
        QCOMPARE(Svc()->FaceImport(lib, info), 0);
        QVERIFY(simctl::AddFaceTask(facepics::TaskInForce(lib, FACE_LIB_BLACK, { Camera("Face Gate"), Camera("Face Lobby") })) > 0);
        QVERIFY(Svc()->isFaceLibMonitor(lib) != 0);
        QVERIFY(Svc()->isFaceChnMonitor(Camera("Face Lobby")) != 0);
        QCOMPARE(Svc()->isFaceChnMonitor(Camera("Face Corridor")), 0);
        // Import, edit, delete of members and deletion of the library are all refused with IN_USE,
        // and the single member survives.
        CFaceInfo more = Member("More", "ID-2", facepics::Jpeg());
        QCOMPARE(Svc()->FaceImport(lib, more), SVC_ERR_FACE_LIB_IN_USE);
        info.name = "Changed";
        QCOMPARE(Svc()->FaceEditInfo(lib, info), SVC_ERR_FACE_LIB_IN_USE);
        std::list<CBatchTaskResult> entries { { info.id, 0 } };
        QCOMPARE(Svc()->FaceDelete(lib, entries), SVC_ERR_FACE_LIB_IN_USE);
        QCOMPARE(Svc()->FaceDeleteLib(lib), SVC_ERR_FACE_LIB_IN_USE);
        QCOMPARE(static_cast<int>(simctl::FaceMemberIds(lib).size()), 1);
    }

    // Each row breaks one field of an otherwise valid task on Face Lobby; "taken" adds Face Gate,
    // which the task "First" already holds, and "alarmin" uses channel 99 of Face Gate, which the
    // row name calls no video channel.
    void taskRules_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("code");
        QTest::newRow("valid") << "" << 0;
        QTest::newRow("empty name") << "name" << SVC_ERR_INVALID_ARG;
        // Thresholds 0 and 101 are refused; givenSimilarityAgainstThreshold accepts 1 and 100.
        QTest::newRow("threshold 0") << "threshold0" << SVC_ERR_INVALID_ARG;
        QTest::newRow("threshold 101") << "threshold101" << SVC_ERR_INVALID_ARG;
        QTest::newRow("no camera") << "nocamera" << SVC_ERR_INVALID_ARG;
        QTest::newRow("end at start") << "period" << SVC_ERR_INVALID_ARG;
        QTest::newRow("library of the other type") << "libtype" << SVC_ERR_INVALID_ARG;
        QTest::newRow("unknown library") << "nolib" << SVC_ERR_NOT_FOUND;
        QTest::newRow("camera of another task") << "taken" << SVC_ERR_FACE_CAMERA_IN_USE;
        QTest::newRow("no video channel") << "alarmin" << SVC_ERR_NOT_FOUND;
    }
    void taskRules()
    {
        QFETCH(QString, change);
        QFETCH(int, code);
        const long long black = simctl::AddFaceLib(FACE_LIB_BLACK, "Black");
        QVERIFY(simctl::AddFaceTask(facepics::TaskInForce(black, FACE_LIB_BLACK, { Camera("Face Gate") }, "First")) > 0);
        CFaceTaskInfo t = facepics::TaskInForce(black, FACE_LIB_BLACK, { Camera("Face Lobby") });
        if (change == "name")
            t.name.clear();
        else if (change == "threshold0")
            t.threshold = 0;
        else if (change == "threshold101")
            t.threshold = 101;
        else if (change == "nocamera")
            t.channels.clear();
        else if (change == "period")
            t.endTime = t.startTime;
        else if (change == "libtype")
            t.libType = FACE_LIB_WHITE;
        else if (change == "nolib")
            t.libId = black + 99;
        else if (change == "taken")
            t.channels.push_back(Camera("Face Gate"));
        else if (change == "alarmin")
            t.channels = { CChannelBean::MakeId(simctl::DeviceIdByName("Face Gate"), 99) };
        // On success the blacklist has two tasks, otherwise only "First", so a refused task is
        // never stored.
        QCOMPARE(Svc()->FaceAddTaskInfo(t), code);
        std::list<CFaceTaskInfo> tasks;
        Svc()->FaceGetTaskList(FACE_LIB_BLACK, tasks);
        QCOMPARE(static_cast<int>(tasks.size()), code == 0 ? 2 : 1);
    }

    void taskChanges()
    {
        svctest::RecordingObserver obs;
        std::list<tagEventGroup> groups { EVENT_GROUP_FACE_TASK };
        Svc()->AttachServiceEvent(&obs, groups);
        // The library is added through simctl, and only the task group is observed, so the three
        // events counted at the end are the add, the modify and the one real delete.
        const long long white = simctl::AddFaceLib(FACE_LIB_WHITE, "White");
        CFaceTaskInfo t = facepics::TaskInForce(white, FACE_LIB_WHITE, { Camera("Face Corridor") });
        QCOMPARE(Svc()->FaceAddTaskInfo(t), 0);
        QVERIFY(t.id > (1LL << 32));
        t.enabled = 0;
        // Modifying keeps its own camera.
        QCOMPARE(Svc()->FaceModifyTaskInfo(t), 0);
        CFaceTaskInfo read;
        QCOMPARE(Svc()->FaceGetTaskInfo(t.id, read), 0);
        QCOMPARE(read.enabled, 0);
        // Id + 7 belongs to no task and is reported NOT_FOUND per entry while the call returns 0;
        // once the only task is gone the library is no longer monitored.
        std::list<CBatchTaskResult> entries { { t.id, 0 }, { t.id + 7, 0 } };
        QCOMPARE(Svc()->FaceDeleteTaskInfoList(entries), 0);
        QCOMPARE(entries.front().result, 0);
        QCOMPARE(entries.back().result, SVC_ERR_NOT_FOUND);
        QCOMPARE(Svc()->isFaceLibMonitor(white), 0);
        QVERIFY(simctl::WaitEventsDelivered());
        Svc()->DetachServiceEvent(&obs, groups);
        QCOMPARE(obs.Count(EVENT_FACE_TASK_CHANGED), 3);
    }

    // Non-zero exactly when the subscribed channels changed.
    void subscriptions()
    {
        // The result is non-zero only when the set of subscribed channels changes: Face Gate's
        // first pane changes it, pane 102 on the same camera does not, and Face Lobby adds a
        // channel.
        const long long gate = Camera("Face Gate");
        const long long lobby = Camera("Face Lobby");
        QVERIFY(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, gate, 101) != 0);
        QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, gate, 102), 0); // a second pane
        QVERIFY(Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, lobby, 103) != 0);
        QCOMPARE(Svc()->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, 101), 0); // pane 102 still has it
        // Pane 999 never subscribed, so nothing changes and the answer is 0.
        QCOMPARE(Svc()->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, 999), 0);
        std::list<long long> ids;
        Svc()->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, ids);
        // The list holds each channel once, in the order first subscribed.
        QCOMPARE(ids, (std::list<long long> { gate, lobby }));
        // Pane 102 was Face Gate's last pane, so removing it drops the channel and answers
        // non-zero.
        QVERIFY(Svc()->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, 102) != 0);
        // ids still holds two entries from the face query, so an empty result shows the getter
        // replaces the list rather than appending, and vehicle subscriptions are kept apart from
        // face ones.
        Svc()->SmartSubscribeGetList(SMART_SUBSCRIBE_VEHICLE, ids);
        QVERIFY(ids.empty());
        // SmartSubscribeClear answers 0 here even though Face Lobby was still subscribed.
        QCOMPARE(Svc()->SmartSubscribeClear(), 0);
        Svc()->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, ids);
        QVERIFY(ids.empty());
    }

    void snapshotsAndMatches_data()
    {
        QTest::addColumn<int>("libType");
        QTest::newRow("blacklist") << int(FACE_LIB_BLACK);
        QTest::newRow("whitelist") << int(FACE_LIB_WHITE);
    }
    void snapshotsAndMatches()
    {
        QFETCH(int, libType);
        svctest::RecordingObserver obs;
        QList<CFaceSnapLogInfo> snaps;
        QList<CFaceAlarmLogInfo> alarms;
        // Snapshot events arrive through the face alarm group too; the callback copies both kinds
        // from lParam[0] while the event is being delivered.
        obs.before = [&](CEventBean* e) {
            if (e->type == EVENT_FACE_SNAP)
                snaps << *reinterpret_cast<const CFaceSnapLogInfo*>(e->lParam[0]);
            else if (e->type == EVENT_FACE_ALARM)
                alarms << *reinterpret_cast<const CFaceAlarmLogInfo*>(e->lParam[0]);
        };
        std::list<tagEventGroup> groups { EVENT_GROUP_FACE_ALARM };
        Svc()->AttachServiceEvent(&obs, groups);
        const long long lib = simctl::AddFaceLib(libType, "Matches");
        QCOMPARE(simctl::AddFaceMembers(lib, 3, "Person"), 3);
        const long long gate = Camera("Face Gate");
        // Before any task exists a snapshot raises no alarm; with the task, the forced snapshot
        // returns an alarm id above 2^32; a camera without face capability answers -1 and raises
        // nothing, giving 2 snapshots and 1 alarm.
        QVERIFY(simctl::RaiseFaceSnapshot(gate) > 0); // no task: a snapshot only
        QVERIFY(simctl::AddFaceTask(facepics::TaskInForce(lib, libType, { gate })) > 0);
        const long long alarmId = simctl::RaiseFaceSnapshot(gate, true);
        QVERIFY(alarmId > (1LL << 32));
        QCOMPARE(simctl::RaiseFaceSnapshot(Camera("Bullet Corridor")), -1LL); // no face camera
        QVERIFY(simctl::WaitEventsDelivered());
        Svc()->DetachServiceEvent(&obs, groups);

        QCOMPARE(snaps.size(), 2);
        QCOMPARE(alarms.size(), 1);
        const CFaceSnapLogInfo& snap = snaps.front();
        QCOMPARE(snap.cameraName, std::string("Face Gate"));
        const QImage scene = QImage::fromData(snap.snapPicture, "JPG");
        QVERIFY(!scene.isNull());
        QVERIFY(!QImage::fromData(snap.facePicture, "JPG").isNull());
        // The face box must be non-empty, with its right edge at most 10000.
        QVERIFY(snap.faceLeft < snap.faceRight && snap.faceTop < snap.faceBottom && snap.faceRight <= 10000);
        const CFaceAlarmLogInfo& alarm = alarms.front();
        QCOMPARE(alarm.id, alarmId);
        QCOMPARE(alarm.libType, libType);
        QCOMPARE(alarm.channelId, gate);
        // With the task from TaskInForce, a blacklist match lies above 80 and a whitelist match
        // below 80.
        if (libType == FACE_LIB_BLACK)
            QVERIFY(alarm.similarity > 80);
        else
            QVERIFY(alarm.similarity < 80);
        QVERIFY(alarm.member.name.rfind("Person ", 0) == 0);
        QVERIFY(!QImage::fromData(alarm.member.photoData).isNull());

        CFaceAlarmLogInfo detail;
        QCOMPARE(Svc()->FaceGetAlarmDetial(alarmId, static_cast<tagFaceLibType>(libType), detail), 0);
        QCOMPARE(detail.member.idNumber, alarm.member.idNumber);
        // 1 - libType turns 0 into 1 and 1 into 0, so asking under the other library type must
        // find nothing.
        QCOMPARE(Svc()->FaceGetAlarmDetial(alarmId, static_cast<tagFaceLibType>(1 - libType), detail),
            SVC_ERR_NOT_FOUND);
    }

    // A blacklist reports a face more alike than its threshold, a whitelist one
    // less alike; exactly at the threshold neither reports.
    void givenSimilarityAgainstThreshold_data()
    {
        QTest::addColumn<int>("libType");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("similarity");
        QTest::addColumn<bool>("reports");
        // Rows cover each threshold minus one, at and plus one, skipping values outside 1 to 100:
        // threshold 1 drops 0 and threshold 100 drops 101; blacklist 80 reports at 81 but not at
        // 80, and whitelist 80 reports only at 79.
        for (const int threshold : { 1, 80, 99, 100 }) {
            for (const int delta : { -1, 0, 1 }) {
                const int sim = threshold + delta;
                if (sim < 1 || sim > 100)
                    continue;
                QTest::addRow("black %d at %d", threshold, sim) << int(FACE_LIB_BLACK) << threshold << sim << (sim > threshold);
                QTest::addRow("white %d at %d", threshold, sim) << int(FACE_LIB_WHITE) << threshold << sim << (sim < threshold);
            }
        }
    }
    // One member and a task with the row's threshold; the alarm is raised at the given similarity,
    // and when it reports, the similarity must arrive unchanged.
    void givenSimilarityAgainstThreshold()
    {
        QFETCH(int, libType);
        QFETCH(int, threshold);
        QFETCH(int, similarity);
        QFETCH(bool, reports);
        const long long lib = simctl::AddFaceLib(libType, "Threshold");
        QCOMPARE(simctl::AddFaceMembers(lib, 1, "Person"), 1);
        const long long gate = Camera("Face Gate");
        CFaceTaskInfo task = facepics::TaskInForce(lib, libType, { gate });
        task.threshold = threshold;
        QVERIFY(simctl::AddFaceTask(task) > 0);
        const std::vector<CFaceAlarmLogInfo> alarms = AlarmsDuring([&] {
            QVERIFY(simctl::RaiseFaceAlarm(gate, lib, simctl::FaceMemberIds(lib).front(), similarity) > 0);
        });
        QCOMPARE(alarms.size(), size_t(reports ? 1 : 0));
        if (reports)
            QCOMPARE(int(alarms.front().similarity), similarity);
    }

    // The generator's own matches keep to the same rule; a blacklist at 100 and
    // a whitelist at 1 can never report.
    void drawnSimilarityAgainstThreshold_data()
    {
        QTest::addColumn<int>("libType");
        QTest::addColumn<int>("threshold");
        for (const int threshold : { 1, 80, 99, 100 }) {
            QTest::addRow("black %d", threshold) << int(FACE_LIB_BLACK) << threshold;
            QTest::addRow("white %d", threshold) << int(FACE_LIB_WHITE) << threshold;
        }
    }
    void drawnSimilarityAgainstThreshold()
    {
        QFETCH(int, libType);
        QFETCH(int, threshold);
        const long long lib = simctl::AddFaceLib(libType, "Drawn");
        QCOMPARE(simctl::AddFaceMembers(lib, 2, "Person"), 2);
        const long long gate = Camera("Face Gate");
        CFaceTaskInfo task = facepics::TaskInForce(lib, libType, { gate });
        task.threshold = threshold;
        QVERIFY(simctl::AddFaceTask(task) > 0);
        // Sixty forced snapshots must all report whenever a report is possible at all.
        const int forced = 60;
        const std::vector<CFaceAlarmLogInfo> alarms = AlarmsDuring([&] {
            for (int i = 0; i < forced; ++i)
                QVERIFY(simctl::RaiseFaceSnapshot(gate, true) > 0);
        });
        // No integer similarity in 1 to 100 lies above 100 or below 1, so a blacklist at 100 and a
        // whitelist at 1 must stay silent.
        const bool canReport = libType == FACE_LIB_BLACK ? threshold < 100 : threshold > 1;
        QCOMPARE(alarms.size(), size_t(canReport ? forced : 0));
        for (const CFaceAlarmLogInfo& a : alarms) {
            const int sim = int(a.similarity);
            // Every reported similarity must lie strictly beyond the threshold on its list's side
            // and within 1 to 100.
            QVERIFY2(libType == FACE_LIB_BLACK ? sim > threshold : sim < threshold, qPrintable(QString::number(sim)));
            QVERIFY(sim >= 1 && sim <= 100);
        }
    }

    // The generator serves subscribed face channels only, and stops with them.
    void generatorFollowsSubscriptions()
    {
        // With the rate set and nothing subscribed the snapshot count must not move during 100 ms;
        // after subscribing Face Gate it must rise by more than 5 within QTRY's timeout.
        const long long before = simctl::FaceSnapshotsMade();
        simctl::SetFaceEventRate(6000);
        QTest::qWait(100);
        QCOMPARE(simctl::FaceSnapshotsMade(), before); // nothing subscribed
        Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, Camera("Face Gate"), 7);
        QTRY_VERIFY(simctl::FaceSnapshotsMade() > before + 5);
        // After the subscription is cleared, the rate set to 0 and events drained, at most one
        // more snapshot is allowed during the next 100 ms.
        Svc()->SmartSubscribeClear();
        simctl::SetFaceEventRate(0);
        QVERIFY(simctl::WaitEventsDelivered());
        const long long stopped = simctl::FaceSnapshotsMade();
        QTest::qWait(100);
        QVERIFY(simctl::FaceSnapshotsMade() <= stopped + 1);
    }

    // Rates switched on and off under a running generator never reach a
    // division by zero.
    void generatorSurvivesRateSwitches()
    {
        // The generator runs on Face Gate, then the rate is switched off and on 20000 times; the
        // test passes if the process survives and events still drain.
        Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, Camera("Face Gate"), 7);
        const long long before = simctl::FaceSnapshotsMade();
        simctl::SetFaceEventRate(60000);
        QTRY_VERIFY(simctl::FaceSnapshotsMade() > before);
        for (int i = 0; i < 20000; ++i) {
            simctl::SetFaceEventRate(0);
            simctl::SetFaceEventRate(60000);
        }
        simctl::SetFaceEventRate(0);
        QVERIFY(simctl::WaitEventsDelivered());
        Svc()->SmartSubscribeClear();
    }

    // A member with custom value 3 and a 33x44 PNG, plus a task on Face Lobby, must come back
    // after CleanupService and StartupService with the same member id, value, photo size, task
    // channel and monitoring.
    void keptWithTheSite()
    {
        const long long lib = simctl::AddFaceLib(FACE_LIB_WHITE, "Kept");
        CFaceInfo info = Member("Kept", "ID-9", facepics::Png(33, 44));
        info.customValues[3] = "three";
        QCOMPARE(Svc()->FaceImport(lib, info), 0);
        const long long task = simctl::AddFaceTask(facepics::TaskInForce(lib, FACE_LIB_WHITE, { Camera("Face Lobby") }));
        QVERIFY(task > 0);
        QCOMPARE(Svc()->CleanupService(), 0);
        QCOMPARE(Svc()->StartupService(), 0);
        const std::list<CFaceInfo> members = Page(lib, 16, 0);
        QCOMPARE(static_cast<int>(members.size()), 1);
        QCOMPARE(members.front().id, info.id);
        QCOMPARE(members.front().customValues.at(3), std::string("three"));
        QCOMPARE(QImage::fromData(members.front().photoData).size(), QSize(33, 44));
        CFaceTaskInfo read;
        QCOMPARE(Svc()->FaceGetTaskInfo(task, read), 0);
        QCOMPARE(read.channels, std::list<long long> { Camera("Face Lobby") });
        QVERIFY(Svc()->isFaceLibMonitor(lib) != 0);
    }
};

ORVANE_TEST(TstFace);
#include "tst_face.moc"
