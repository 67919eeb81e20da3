// Vehicles in the stand-in: plate cameras, watch-list tasks and their rules,
// photos kept as files, record queries and their windows, pictures, and the
// realtime reports of subscribed plate cameras.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtTest>

#include <algorithm>
#include <set>

#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"
#include "vehicle_fixtures.h"

namespace {

using vehiclefix::Cond;
using vehiclefix::Prefix;
using vehiclefix::TaskInForce;

// Fetches, from offset 0, the stored result of the last query of that type. The count is kept at
// least 1, so a zero total still asks for a window of one. The return code is ignored; callers
// compare the size instead.
std::vector<CVehicleRecordLogInfo> FetchAll(tagVehicleRecordType type, int total)
{
    std::list<CVehicleRecordLogInfo> records;
    Svc()->VehicleRecordGetElement(0, std::max(1, total), type, records);
    return std::vector<CVehicleRecordLogInfo>(records.begin(), records.end());
}

// QImage::fromData gives a null image for bytes no image reader can decode, which is how cut-short
// pictures are told apart from whole ones.
bool Decodes(const QByteArray& bytes)
{
    return !QImage::fromData(bytes).isNull();
}

} // namespace

// Each test starts from a fresh demo site with no vehicle tasks and the admin logged in. Cleanup
// switches off generated vehicle reports, drops subscriptions and faults, and logs out, so nothing
// one test starts reaches the next.
class TstVehicle : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        svctest::FreshDemoSite();
        simctl::ClearVehicleTasks();
        // Waiting for queued events keeps reports raised before the reset from reaching this
        // test's observers.
        simctl::WaitEventsDelivered();
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
    }
    void cleanup()
    {
        simctl::ClearFaults();
        // Rate 0 stops the generated reports that realtimeReports and the rate test switch on.
        simctl::SetVehicleEventRate(0);
        Svc()->SmartSubscribeClear();
        Svc()->SessionLogout();
    }

    // The demo's four plate cameras are kind 5, type 2, with one video channel.
    void demoPlateCameras()
    {
        for (const char* name : { "Plate Gate", "Plate Parking Exit", "Plate Lane 1", "Plate Lane 2" }) {
            const long long devId = simctl::DeviceIdByName(name);
            QVERIFY2(devId > 0, name);
            CDeviceBean dev;
            QCOMPARE(Svc()->DevGetElement(devId, dev), 0);
            QCOMPARE(dev.category, static_cast<int>(DEVICE_KIND_PLATE_CAMERA));
            QCOMPARE(dev.type, static_cast<int>(DEVICE_TYPE_IPC));
        }
        std::list<std::string> prefixes;
        // Plate prefixes: more than ten, each a single character as QString counts it, that is one
        // UTF-16 unit.
        QCOMPARE(Svc()->VehicleGetPlateProvince(prefixes), 0);
        QVERIFY(prefixes.size() > 10);
        for (const std::string& p : prefixes)
            QCOMPARE(QString::fromStdString(p).size(), 1);
    }

    // Added with a photo of exactly the bound: 64-bit id, the photo kept as a
    // file and given back byte for byte, EVENT_VEHICLE_TASK_CHANGED raised.
    void addKeepsPhotoAndAnnounces()
    {
        svctest::RecordingObserver events;
        std::list<tagEventGroup> groups { EVENT_GROUP_VEHICLE_TASK };
        Svc()->AttachServiceEvent(&events, groups);
        CVehicleTaskInfo task = TaskInForce(Prefix() + "A12345");
        // A photo of exactly VEHICLE_MAX_PHOTO_BYTES is accepted; one byte more is refused in
        // addRefusesBrokenTasks.
        task.baPicData = facepics::JpegOfSize(VEHICLE_MAX_PHOTO_BYTES);
        QCOMPARE(task.baPicData.size(), VEHICLE_MAX_PHOTO_BYTES);
        QCOMPARE(Svc()->VehicleAddTaskInfo(task), 0);
        // The id must lie above 2^32, so a cut to 32 bits anywhere between service and caller
        // would fail here.
        QVERIFY(task.nTaskId > (1LL << 32));
        // Events arrive on another thread, so the count is polled until it reaches one or QTRY
        // gives up.
        QTRY_COMPARE(events.Count(EVENT_VEHICLE_TASK_CHANGED), 1);
        Svc()->DetachServiceEvent(&events, groups);
        // The photo is stored as its own file, whose path simctl looks up by task id. A single
        // read and the full list both give the bytes back unchanged.
        const QString path = QString::fromStdString(simctl::VehicleTaskPhotoPath(task.nTaskId));
        QVERIFY(QFile::exists(path));
        CVehicleTaskInfo read;
        QCOMPARE(Svc()->VehicleGetTaskInfo(task.nTaskId, read), 0);
        QCOMPARE(read.baPicData, task.baPicData);
        QCOMPARE(read.strPlateNum, task.strPlateNum);
        std::list<CVehicleTaskInfo> all;
        QCOMPARE(Svc()->VehicleGetTaskList(all), 0);
        QCOMPARE(static_cast<int>(all.size()), 1);
        QCOMPARE(all.front().baPicData, task.baPicData);
        // Kept with the site.
        QCOMPARE(Svc()->CleanupService(), 0);
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        QCOMPARE(Svc()->VehicleGetTaskInfo(task.nTaskId, read), 0);
        QCOMPARE(read.baPicData, task.baPicData);
    }

    // Each row is key=value. name sets the task name. plate sets the plate number, with a leading
    // + standing for Prefix(). cause sets the cause. period makes the end equal the start. photo
    // picks an oversized JPEG, plain text or a cut-short JPEG. Every row expects its own error
    // code.
    void addRefusesBrokenTasks_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("code");
        QTest::newRow("empty name") << "name=" << SVC_ERR_VEHICLE_TASK_NAME;
        QTest::newRow("21 characters") << "name=abcdefghijklmnopqrstu" << SVC_ERR_VEHICLE_TASK_NAME;
        QTest::newRow("no prefix") << "plate=A12345" << SVC_ERR_VEHICLE_PLATE;
        QTest::newRow("lower case") << "plate=+a12345" << SVC_ERR_VEHICLE_PLATE;
        QTest::newRow("leading digit") << "plate=+112345" << SVC_ERR_VEHICLE_PLATE;
        QTest::newRow("eight after prefix") << "plate=+A1234567" << SVC_ERR_VEHICLE_PLATE;
        QTest::newRow("cause 5") << "cause=5" << SVC_ERR_VEHICLE_CAUSE;
        QTest::newRow("no cause") << "cause=65535" << SVC_ERR_VEHICLE_CAUSE;
        QTest::newRow("start equals end") << "period=0" << SVC_ERR_VEHICLE_PERIOD;
        QTest::newRow("one byte over") << "photo=big" << SVC_ERR_IMAGE_TOO_LARGE;
        QTest::newRow("not a picture") << "photo=text" << SVC_ERR_IMAGE_UNREADABLE;
        QTest::newRow("cut short") << "photo=cut" << SVC_ERR_IMAGE_UNREADABLE;
    }
    void addRefusesBrokenTasks()
    {
        QFETCH(QString, fault);
        QFETCH(int, code);
        CVehicleTaskInfo task = TaskInForce(Prefix() + "B22222");
        // section splits at the first '=' only, so "name=" yields an empty value rather than no
        // value.
        const QString key = fault.section('=', 0, 0);
        const QString value = fault.section('=', 1);
        if (key == "name")
            task.strTaskName = value.toStdString();
        else if (key == "plate")
            task.strPlateNum = value.startsWith('+') ? Prefix() + value.mid(1).toStdString() : value.toStdString();
        else if (key == "cause")
            task.enCause = value.toInt();
        else if (key == "period")
            task.nEndTime = task.nStartTime;
        else if (value == "big")
            task.baPicData = facepics::JpegOfSize(VEHICLE_MAX_PHOTO_BYTES + 1);
        else if (value == "text")
            task.baPicData = "plain text, no picture";
        else
            task.baPicData = facepics::TruncatedJpeg();
        QCOMPARE(Svc()->VehicleAddTaskInfo(task), code);
        // A refused add must leave no task behind; only the list's contents are checked, not its
        // return code.
        std::list<CVehicleTaskInfo> all;
        Svc()->VehicleGetTaskList(all);
        QVERIFY(all.empty());
    }

    // Modify: the same photo stays, a new one replaces the file, none removes it.
    void modifyPhoto()
    {
        CVehicleTaskInfo task = TaskInForce(Prefix() + "C33333");
        task.baPicData = facepics::Png(80, 60);
        QCOMPARE(Svc()->VehicleAddTaskInfo(task), 0);
        const QString first = QString::fromStdString(simctl::VehicleTaskPhotoPath(task.nTaskId));
        task.strTaskName = "Renamed";
        // A change that leaves baPicData as the same bytes keeps the same photo file and path.
        QCOMPARE(Svc()->VehicleModifyTaskInfo(task), 0);
        QCOMPARE(QString::fromStdString(simctl::VehicleTaskPhotoPath(task.nTaskId)), first);
        task.baPicData = facepics::Jpeg(90, 70);
        QCOMPARE(Svc()->VehicleModifyTaskInfo(task), 0);
        const QString second = QString::fromStdString(simctl::VehicleTaskPhotoPath(task.nTaskId));
        // New bytes are written under a new path, and the previous file is deleted.
        QVERIFY(second != first);
        QVERIFY(!QFile::exists(first));
        CVehicleTaskInfo read;
        Svc()->VehicleGetTaskInfo(task.nTaskId, read);
        QCOMPARE(read.baPicData, task.baPicData);
        QCOMPARE(read.strTaskName, std::string("Renamed"));
        // A refused change leaves the stored photo alone.
        CVehicleTaskInfo bad = task;
        bad.baPicData = "broken";
        QCOMPARE(Svc()->VehicleModifyTaskInfo(bad), SVC_ERR_IMAGE_UNREADABLE);
        QVERIFY(QFile::exists(second));
        // An empty photo deletes the file, and the task then has no photo path at all.
        task.baPicData.clear();
        QCOMPARE(Svc()->VehicleModifyTaskInfo(task), 0);
        QVERIFY(!QFile::exists(second));
        QVERIFY(simctl::VehicleTaskPhotoPath(task.nTaskId).empty());
        // An id with no task behind it is refused as not found.
        task.nTaskId = 12345;
        QCOMPARE(Svc()->VehicleModifyTaskInfo(task), SVC_ERR_NOT_FOUND);
    }

    // What the site already holds (a photo that does not decode, a plate of
    // a prefix it does not list) is kept on a change that leaves it alone; a
    // change to either is checked.
    void modifyKeepsWhatItHolds()
    {
        // AddVehicleTask stores the task with a plate of an unlisted prefix and a photo that does
        // not decode, values VehicleAddTaskInfo refuses.
        CVehicleTaskInfo task = TaskInForce("XQ123", "Old");
        task.baPicData = "broken photo";
        task.nTaskId = simctl::AddVehicleTask(task);
        task.strTaskName = "Renamed";
        // Only the name changed, so neither the plate nor the photo is checked, and both are kept
        // as they were.
        QCOMPARE(Svc()->VehicleModifyTaskInfo(task), 0);
        CVehicleTaskInfo read;
        QCOMPARE(Svc()->VehicleGetTaskInfo(task.nTaskId, read), 0);
        QCOMPARE(read.strTaskName, std::string("Renamed"));
        QCOMPARE(read.baPicData, QByteArray("broken photo"));
        CVehicleTaskInfo plate = task;
        plate.strPlateNum = "XQ124";
        // A new plate of the same unlisted kind is checked and refused, as is a new photo that
        // does not decode.
        QCOMPARE(Svc()->VehicleModifyTaskInfo(plate), SVC_ERR_VEHICLE_PLATE);
        CVehicleTaskInfo photo = task;
        photo.baPicData = "another broken photo";
        QCOMPARE(Svc()->VehicleModifyTaskInfo(photo), SVC_ERR_IMAGE_UNREADABLE);
    }

    // Each entry answered; one missing entry does not stop the others.
    void batchDelete()
    {
        // Only task a has a photo, to check that its file goes with the task.
        CVehicleTaskInfo a = TaskInForce(Prefix() + "D1", "A");
        a.baPicData = facepics::Jpeg();
        CVehicleTaskInfo b = TaskInForce(Prefix() + "D2", "B");
        QCOMPARE(Svc()->VehicleAddTaskInfo(a), 0);
        QCOMPARE(Svc()->VehicleAddTaskInfo(b), 0);
        const QString photo = QString::fromStdString(simctl::VehicleTaskPhotoPath(a.nTaskId));
        // Each entry starts at -1 and gets its own result: 0 for a deleted task and
        // SVC_ERR_NOT_FOUND for id 777. The call as a whole still returns 0.
        std::list<CBatchTaskResult> entries { { a.nTaskId, -1 }, { 777, -1 }, { b.nTaskId, -1 } };
        QCOMPARE(Svc()->VehicleDeleteTaskInfoList(entries), 0);
        QCOMPARE(entries.front().result, 0);
        QCOMPARE(std::next(entries.begin())->result, SVC_ERR_NOT_FOUND);
        QCOMPARE(entries.back().result, 0);
        QVERIFY(!QFile::exists(photo));
        std::list<CVehicleTaskInfo> all;
        Svc()->VehicleGetTaskList(all);
        QVERIFY(all.empty());
        std::list<CBatchTaskResult> none;
        // An empty list is refused outright, not answered with zero results.
        QCOMPARE(Svc()->VehicleDeleteTaskInfoList(none), SVC_ERR_INVALID_ARG);
    }

    // Each condition counts what a plain filter of the whole day finds.
    void queryConditions_data()
    {
        // Type 0 queries passing records and type 1 alarm records. Text matches are
        // case-insensitive LIKE texts, and "*prefix" is replaced by Prefix(2) before use. The
        // cause row with value 5 is the one that takes every cause.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("oper");
        QTest::addColumn<QString>("value");
        QTest::newRow("camera, any case") << 0 << int(VEHICLE_FIELD_CAMERA) << int(QUERY_OP_TEXT_MATCH) << "lANE";
        QTest::newRow("camera, escaped %") << 0 << int(VEHICLE_FIELD_CAMERA) << int(QUERY_OP_TEXT_MATCH) << "\\%";
        QTest::newRow("plate part") << 0 << int(VEHICLE_FIELD_PLATE) << int(QUERY_OP_TEXT_MATCH) << "a1";
        QTest::newRow("plate prefix") << 0 << int(VEHICLE_FIELD_PLATE) << int(QUERY_OP_TEXT_MATCH) << "*prefix";
        QTest::newRow("vehicle type") << 0 << int(VEHICLE_FIELD_VEHICLE_TYPE) << int(QUERY_OP_EQUAL) << "999";
        QTest::newRow("plate colour") << 0 << int(VEHICLE_FIELD_PLATE_COLOR) << int(QUERY_OP_EQUAL) << "5";
        QTest::newRow("vehicle colour") << 0 << int(VEHICLE_FIELD_VEHICLE_COLOR) << int(QUERY_OP_EQUAL) << "3";
        QTest::newRow("alarm, all causes") << 1 << int(VEHICLE_FIELD_CAUSE) << int(QUERY_OP_EQUAL) << "5";
        QTest::newRow("alarm, its cause") << 1 << int(VEHICLE_FIELD_CAUSE) << int(QUERY_OP_EQUAL) << "1";
        QTest::newRow("alarm, another cause") << 1 << int(VEHICLE_FIELD_CAUSE) << int(QUERY_OP_EQUAL) << "2";
        QTest::newRow("alarm, camera") << 1 << int(VEHICLE_FIELD_CAMERA) << int(QUERY_OP_TEXT_MATCH) << "gate";
    }
    void queryConditions()
    {
        QFETCH(int, type);
        QFETCH(int, field);
        QFETCH(int, oper);
        QFETCH(QString, value);
        // The task on a Prefix(2) plate gives the day alarm records, which the alarm rows need.
        QVERIFY(simctl::AddVehicleTask(TaskInForce(Prefix(2) + "W12345")) > 0);
        const auto day = vehiclefix::Yesterday();
        int all = 0;
        // The unfiltered count of the whole day, at least 800 passing records, and its fetch form
        // the set the expected count is taken from.
        QCOMPARE(Svc()->VehicleRecordQueryElement(Cond(day.first, day.second), VEHICLE_RECORD_PASSING, all), 0);
        QVERIFY(all >= 4 * 200);
        const std::vector<CVehicleRecordLogInfo> everything = FetchAll(VEHICLE_RECORD_PASSING, all);
        QCOMPARE(static_cast<int>(everything.size()), all);
        if (value == "*prefix")
            value = QString::fromStdString(Prefix(2));
        // A text match is a LIKE text: "\%" stands for a literal "%".
        const QString literal = QString(value).replace(QLatin1String("\\%"), QLatin1String("%"));
        int expected = 0;
        for (const CVehicleRecordLogInfo& r : everything) {
            // Alarm rows count only records whose report flags carry the alarm bit.
            const bool alarm = (r.nReportFlag & VEHICLE_REPORT_ALARM) != 0;
            if (type == 1 && !alarm)
                continue;
            const QString camera = QString::fromStdString(r.strChnName);
            const QString plate = QString::fromStdString(r.strPlateNum);
            // Text fields use a case-insensitive substring match, and number fields compare
            // exactly. The last branch is the cause: 5 takes every alarm, while 1 counts only
            // alarms with nConReason 1.
            const bool hit = field == VEHICLE_FIELD_CAMERA ? camera.contains(literal, Qt::CaseInsensitive)
                : field == VEHICLE_FIELD_PLATE             ? plate.contains(literal, Qt::CaseInsensitive)
                : field == VEHICLE_FIELD_VEHICLE_TYPE      ? r.nVehicleType == value.toInt()
                : field == VEHICLE_FIELD_PLATE_COLOR       ? r.nPlateColor == value.toInt()
                : field == VEHICLE_FIELD_VEHICLE_COLOR     ? r.nVehicleColor == value.toInt()
                : value == "5"                             ? true
                                                           : r.nConReason == value.toInt();
            expected += hit ? 1 : 0;
        }
        int total = -1;
        // The condition sends the row's value as written, with the escape still in it, so the
        // service itself must read "\%" as a literal percent sign.
        const CAlarmQueryCond cond = Cond(day.first, day.second, { { field, oper, value.toStdString() } });
        QCOMPARE(Svc()->VehicleRecordQueryElement(cond, static_cast<tagVehicleRecordType>(type), total), 0);
        QCOMPARE(total, expected);
        // Every alarm row except the one asking for cause 2 must find records, so an empty result
        // cannot pass by matching an empty local count.
        if (type == 1 && value != "2")
            QVERIFY(total > 0);
        // Newest first, the window of the count.
        const std::vector<CVehicleRecordLogInfo> got = FetchAll(static_cast<tagVehicleRecordType>(type), total);
        QCOMPARE(static_cast<int>(got.size()), total);
        // The comparator checks that snap times never rise from one record to the next, that is,
        // newest first.
        QVERIFY(std::is_sorted(got.begin(), got.end(),
            [](const CVehicleRecordLogInfo& a, const CVehicleRecordLogInfo& b) { return a.nSnapTime > b.nSnapTime; }));
    }

    // Rows the query must refuse as invalid: field number 7, a colour matched as text or given as
    // a word, a time given as a word, and a plate compared with operator 0.
    void queryRefusesWhatItDoesNotTake_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("oper");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("code");
        QTest::newRow("unknown field") << 7 << 0 << "1" << SVC_ERR_INVALID_ARG;
        QTest::newRow("colour by text") << int(VEHICLE_FIELD_PLATE_COLOR) << int(QUERY_OP_TEXT_MATCH) << "5"
                                        << SVC_ERR_INVALID_ARG;
        QTest::newRow("colour not a number") << int(VEHICLE_FIELD_PLATE_COLOR) << 0 << "blue" << SVC_ERR_INVALID_ARG;
        QTest::newRow("time not a number") << int(VEHICLE_FIELD_TIME) << int(QUERY_OP_TIME_FROM) << "today"
                                           << SVC_ERR_INVALID_ARG;
        QTest::newRow("plate equal") << int(VEHICLE_FIELD_PLATE) << 0 << "A1" << SVC_ERR_INVALID_ARG;
    }
    void queryRefusesWhatItDoesNotTake()
    {
        QFETCH(int, field);
        QFETCH(int, oper);
        QFETCH(QString, value);
        QFETCH(int, code);
        const auto day = vehiclefix::Yesterday();
        int total = -1;
        QCOMPARE(Svc()->VehicleRecordQueryElement(
                     Cond(day.first, day.second, { { field, oper, value.toStdString() } }), VEHICLE_RECORD_PASSING, total),
            code);
    }

    // Without a time range, or over more than two months: refused.
    void queryNeedsABoundedRange()
    {
        CAlarmQueryCond none;
        int total = -1;
        QCOMPARE(Svc()->VehicleRecordQueryElement(none, VEHICLE_RECORD_PASSING, total), SVC_ERR_INVALID_ARG);
        const auto day = vehiclefix::Yesterday();
        // A start 90 days before the day spans more than two months and is refused as out of
        // range.
        QCOMPARE(Svc()->VehicleRecordQueryElement(Cond(day.first - 90 * 86400LL, day.second), VEHICLE_RECORD_PASSING, total),
            SVC_ERR_OUT_OF_RANGE);
        // An end before the start finds nothing.
        QCOMPARE(Svc()->VehicleRecordQueryElement(Cond(day.second, day.first), VEHICLE_RECORD_PASSING, total), 0);
        QCOMPARE(total, 0);
    }

    // The same day gives the same records on every query; ids are unique and beyond 32 bits.
    void recordsAreDeterministic()
    {
        const auto day = vehiclefix::Yesterday();
        int first = 0;
        // Return codes are not checked here; the test rests on equal counts and identical fetches.
        Svc()->VehicleRecordQueryElement(Cond(day.first, day.second), VEHICLE_RECORD_PASSING, first);
        const std::vector<CVehicleRecordLogInfo> a = FetchAll(VEHICLE_RECORD_PASSING, first);
        int second = 0;
        Svc()->VehicleRecordQueryElement(Cond(day.first, day.second), VEHICLE_RECORD_PASSING, second);
        const std::vector<CVehicleRecordLogInfo> b = FetchAll(VEHICLE_RECORD_PASSING, second);
        QCOMPARE(first, second);
        std::set<long long> ids;
        // Records are compared pairwise in order, so the order must repeat too, not just the set.
        for (size_t i = 0; i < a.size(); ++i) {
            QCOMPARE(a[i].ulRecordId, b[i].ulRecordId);
            QCOMPARE(a[i].strPlateNum, b[i].strPlateNum);
            QVERIFY(a[i].ulRecordId > (1LL << 32));
            ids.insert(a[i].ulRecordId);
        }
        // Every id went into a set, so a set size equal to the count shows that no two records
        // share an id.
        QCOMPARE(static_cast<int>(ids.size()), first);
    }

    // One result per session and type: a query of the other type leaves it.
    void resultPerType()
    {
        // A watch task whose plate every alarm record must carry, with cause 1, as the loop below
        // checks.
        QVERIFY(simctl::AddVehicleTask(TaskInForce(Prefix() + "E55555")) > 0);
        const auto day = vehiclefix::Yesterday();
        int passing = 0;
        int alarms = 0;
        QCOMPARE(Svc()->VehicleRecordQueryElement(Cond(day.first, day.second), VEHICLE_RECORD_PASSING, passing), 0);
        QCOMPARE(Svc()->VehicleRecordQueryElement(Cond(day.first, day.second), VEHICLE_RECORD_ALARM, alarms), 0);
        QVERIFY(alarms > 0 && alarms < passing);
        // Both results are held at once: fetching passing records after the alarm query still
        // returns every one.
        QCOMPARE(static_cast<int>(FetchAll(VEHICLE_RECORD_PASSING, passing).size()), passing);
        for (const CVehicleRecordLogInfo& r : FetchAll(VEHICLE_RECORD_ALARM, alarms)) {
            QCOMPARE(r.strPlateNum, Prefix() + "E55555");
            QCOMPARE(r.nConReason, 1);
        }
        std::list<CVehicleRecordLogInfo> window;
        // A negative offset is refused. An offset equal to the count succeeds with an empty
        // window.
        QCOMPARE(Svc()->VehicleRecordGetElement(-1, 5, VEHICLE_RECORD_PASSING, window), SVC_ERR_INVALID_ARG);
        QCOMPARE(Svc()->VehicleRecordGetElement(passing, 5, VEHICLE_RECORD_PASSING, window), 0);
        QVERIFY(window.empty());
        // Another session starts without a result.
        Svc()->SessionLogout();
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        // A new login has no stored result, so a fetch reports not found.
        QCOMPARE(Svc()->VehicleRecordGetElement(0, 5, VEHICLE_RECORD_PASSING, window), SVC_ERR_NOT_FOUND);
    }

    // Plate pictures come with the records, scenes and task photos on demand;
    // a few pictures are cut short and do not decode.
    void pictures()
    {
        CVehicleTaskInfo task = TaskInForce(Prefix() + "F66666");
        task.baPicData = facepics::Png(100, 70);
        QCOMPARE(Svc()->VehicleAddTaskInfo(task), 0);
        const auto day = vehiclefix::Yesterday();
        int total = 0;
        QCOMPARE(Svc()->VehicleRecordQueryElement(Cond(day.first, day.second), VEHICLE_RECORD_PASSING, total), 0);
        int broken = 0;
        int alarmsSeen = 0;
        // Every record carries a plate picture and its name. The number that do not decode must be
        // above zero and under one in twenty.
        for (CVehicleRecordLogInfo& r : FetchAll(VEHICLE_RECORD_PASSING, total)) {
            QVERIFY(!r.baPlatePic.isNull());
            QVERIFY(!r.strPlatePicName.empty());
            broken += Decodes(r.baPlatePic) ? 0 : 1;
            // Only the first three alarm records fetch their pictures; alarmsSeen is compared
            // before it is raised.
            if ((r.nReportFlag & VEHICLE_REPORT_ALARM) && alarmsSeen++ < 3) {
                QCOMPARE(Svc()->VehicleGetConPicSingle(r), 0);
                // The alarm's condition picture is the task's photo, byte for byte.
                QCOMPARE(r.baConPic, task.baPicData);
                QCOMPARE(Svc()->VehicleGetRecordPicSingle(r), 0);
                QVERIFY(!r.baBigPic.isEmpty());
            }
        }
        QVERIFY(broken > 0);
        QVERIFY(broken < total / 20);
        QVERIFY(alarmsSeen > 0);
        CVehicleRecordLogInfo unknown;
        // Record id 99 matches no record.
        unknown.ulRecordId = 99;
        QCOMPARE(Svc()->VehicleGetRecordPicSingle(unknown), SVC_ERR_NOT_FOUND);
        // A photo name pointing outside the photo files is answered as not found and leaves
        // baConPic empty.
        unknown.strConPicName = "../site.json";
        QCOMPARE(Svc()->VehicleGetConPicSingle(unknown), SVC_ERR_NOT_FOUND);
        QVERIFY(unknown.baConPic.isEmpty());
    }

    // A subscribed plate camera reports vehicles; a watched plate comes as an
    // alarm with its cause; the record is kept for the queries.
    void realtimeReports()
    {
        // A watch task for the plate with cause 3, which the report of that plate must carry.
        QVERIFY(simctl::AddVehicleTask(TaskInForce(Prefix() + "G77777", "Watch", 3)) > 0);
        svctest::RecordingObserver events;
        std::vector<CVehicleRecordLogInfo> seen;
        std::mutex seenMutex;
        // The hook runs on the event thread for each event. lParam[1] holds the address of the
        // report's record, which is copied into seen under the mutex.
        events.before = [&](CEventBean* e) {
            if (e->type != EVENT_VEHICLE_REPORT)
                return;
            std::lock_guard<std::mutex> lock(seenMutex);
            seen.push_back(*reinterpret_cast<const CVehicleRecordLogInfo*>(static_cast<std::intptr_t>(e->lParam[1])));
        };
        std::list<tagEventGroup> groups { EVENT_GROUP_VEHICLE };
        Svc()->AttachServiceEvent(&events, groups);
        const long long gate = vehiclefix::Camera("Plate Gate");
        const N_HWND pane = 0x1234;
        // Subscribing the gate camera for a pane handle returns 1, and the list then names just
        // that camera.
        QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, gate, pane), 1);
        std::list<long long> subscribed;
        Svc()->SmartSubscribeGetList(SMART_SUBSCRIBE_VEHICLE, subscribed);
        QCOMPARE(subscribed, std::list<long long> { gate });
        simctl::SetVehicleWatchShare(0);
        // Reports are generated until at least three have arrived, then generation is switched off
        // before one vehicle is raised by hand.
        simctl::SetVehicleEventRate(1200);
        QTRY_VERIFY(events.Count(EVENT_VEHICLE_REPORT) >= 3);
        simctl::SetVehicleEventRate(0);
        // RaiseVehicle returns the new record's id, which is how its report is found among those
        // seen.
        const long long watched = simctl::RaiseVehicle(gate, Prefix() + "G77777");
        QVERIFY(watched > 0);
        // Read under the lock: the event thread appends meanwhile, and may move the vector's storage.
        const auto sawWatched = [&] {
            std::lock_guard<std::mutex> lock(seenMutex);
            return std::any_of(
                seen.begin(), seen.end(), [&](const CVehicleRecordLogInfo& r) { return r.ulRecordId == watched; });
        };
        QTRY_VERIFY(sawWatched());
        Svc()->DetachServiceEvent(&events, groups);
        // The lock is held for the checks after the observer has been detached.
        std::lock_guard<std::mutex> lock(seenMutex);
        for (const CVehicleRecordLogInfo& r : seen) {
            // Every report comes from the subscribed gate camera under its own name.
            QCOMPARE(static_cast<long long>(r.uChnId), gate);
            QCOMPARE(r.strChnName, std::string("Plate Gate"));
            QVERIFY(Decodes(r.baPlatePic) || r.ulRecordId % 61 == 5);
            // Only the raised vehicle is an alarm as well as a passing, with the task's cause 3;
            // the generated reports are passing only.
            if (r.ulRecordId == watched) {
                QCOMPARE(r.nReportFlag, VEHICLE_REPORT_PASSING | VEHICLE_REPORT_ALARM);
                QCOMPARE(r.nConReason, 3);
            } else {
                QCOMPARE(r.nReportFlag, VEHICLE_REPORT_PASSING);
            }
        }
        // Kept: today's alarm query finds it.
        const long long now = std::time(nullptr);
        int total = 0;
        // A window of ten minutes either side of now holds the record reported live.
        QCOMPARE(Svc()->VehicleRecordQueryElement(Cond(now - 600, now + 600), VEHICLE_RECORD_ALARM, total), 0);
        const std::vector<CVehicleRecordLogInfo> alarms = FetchAll(VEHICLE_RECORD_ALARM, total);
        QVERIFY(std::any_of(alarms.begin(), alarms.end(), [&](const CVehicleRecordLogInfo& r) { return r.ulRecordId == watched; }));
        // The newest alarm record must have a scene picture that decodes.
        CVehicleRecordLogInfo record = alarms.front();
        QCOMPARE(Svc()->VehicleGetRecordPicSingle(record), 0);
        QVERIFY(Decodes(record.baBigPic));
        // Unsubscribing goes by pane handle and returns 1.
        QCOMPARE(Svc()->SmartUnsubscribe(SMART_SUBSCRIBE_VEHICLE, pane), 1);
        // Not a plate camera: nothing raised.
        QVERIFY(simctl::RaiseVehicle(vehiclefix::Camera("Face Gate")) < 0);
    }

    // The report loop reads the rate again after it lets go of its lock: a
    // rate switched to 0 meanwhile must stop it, not divide by zero.
    void rateSwitchedOffWhileTheLoopRuns()
    {
        const long long gate = vehiclefix::Camera("Plate Gate");
        QCOMPARE(Svc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, gate, 0x4321), 1);
        const long long before = simctl::VehicleReportsMade();
        simctl::SetVehicleEventRate(60000);
        // One report must arrive first, so the loop is known to run before the switching starts.
        QTRY_VERIFY(simctl::VehicleReportsMade() > before);
        // Many quick switches between 0 and a high rate give the loop many chances to read 0
        // between its two reads.
        for (int i = 0; i < 20000; ++i) {
            simctl::SetVehicleEventRate(0);
            simctl::SetVehicleEventRate(60000);
        }
        simctl::SetVehicleEventRate(0);
        // WaitEventsDelivered returning true shows the service still delivers events after the
        // switching.
        QVERIFY(simctl::WaitEventsDelivered());
        QCOMPARE(Svc()->SmartUnsubscribe(SMART_SUBSCRIBE_VEHICLE, 0x4321), 1);
    }

    // Every operation fails on demand with the code given.
    void failuresOnDemand_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("list") << "VehicleGetTaskList";
        QTest::newRow("get") << "VehicleGetTaskInfo";
        QTest::newRow("add") << "VehicleAddTaskInfo";
        QTest::newRow("prefixes") << "VehicleGetPlateProvince";
        QTest::newRow("query") << "VehicleRecordQueryElement";
    }
    void failuresOnDemand()
    {
        QFETCH(QString, op);
        CVehicleTaskInfo task = TaskInForce(Prefix() + "H1");
        std::list<CVehicleTaskInfo> tasks;
        // FailNext arms one failure of the named operation with SVC_ERR_SERVER_BUSY.
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_SERVER_BUSY);
        std::list<std::string> prefixes;
        int total = 0;
        const auto day = vehiclefix::Yesterday();
        // Only the row's operation is called, so it alone spends the armed failure.
        const int rc = op == "VehicleGetTaskList" ? Svc()->VehicleGetTaskList(tasks)
            : op == "VehicleGetTaskInfo"          ? Svc()->VehicleGetTaskInfo(1, task)
            : op == "VehicleAddTaskInfo"          ? Svc()->VehicleAddTaskInfo(task)
            : op == "VehicleGetPlateProvince"     ? Svc()->VehicleGetPlateProvince(prefixes)
                                                  : Svc()->VehicleRecordQueryElement(
                                                      Cond(day.first, day.second), VEHICLE_RECORD_PASSING, total);
        QCOMPARE(rc, SVC_ERR_SERVER_BUSY);
        tasks.clear();
        // With the failure spent, this list call runs normally and shows that no row, the failed
        // add included, stored a task.
        Svc()->VehicleGetTaskList(tasks);
        QVERIFY(tasks.empty());
    }
};

ORVANE_TEST(TstVehicle);
#include "tst_vehicle.moc"
