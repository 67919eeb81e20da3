// Recording schedules of the stand-in: time texts, per-camera schedules and
// their checks, templates, the schedule copy task and what is kept with the site.
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <algorithm>

#include "sim_persist.h"
#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

namespace {

long long DeviceNamed(const std::string& name)
{
    // Looks the demo device up by its display name through the simulator's control calls.
    return simctl::DeviceIdByName(name);
}

long long Camera(const std::string& device, int number)
{
    // Combines the device's id with a channel number into a channel id.
    return CChannelBean::MakeId(DeviceNamed(device), number);
}

void SetRow(CPlanSection* row, std::initializer_list<std::pair<const char*, const char*>> periods)
{
    // Periods go into consecutive slots starting at 0; slots after the last given period keep
    // their previous values, so SetRow with one period on a row of SamplePlan replaces only slot
    // 0.
    int slot = 0;
    for (const auto& p : periods) {
        row[slot].strStart = p.first;
        row[slot].strEnd = p.second;
        ++slot;
    }
}

CExPlanBean Holiday(const char* date)
{
    // Only the date is set; index and sections keep their defaults.
    CExPlanBean h;
    h.strDate = date;
    return h;
}

// Monday 08:00-10:00, Tuesday 13:00-24:00, one holiday.
CLocalRecordPlanBean SamplePlan()
{
    // oDays[1] is Monday and oDays[2] Tuesday; "24:00:00" is the accepted end-of-day text, as
    // timeText shows.
    CLocalRecordPlanBean plan;
    plan.nEnable = 1;
    SetRow(plan.oPlan.oDays[1].oSections, { { "08:00:00", "10:00:00" } });
    SetRow(plan.oPlan.oDays[2].oSections, { { "13:00:00", "24:00:00" } });
    CExPlanBean h = Holiday("2026-12-25");
    // The holiday is given index 1 and its own 09:00 to 12:00 period, which the malformed-plan
    // rows below damage.
    h.nIndex = 1;
    SetRow(h.oSections, { { "09:00:00", "12:00:00" } });
    plan.oPlan.listHoliday.push_back(h);
    return plan;
}

std::vector<CEventBean> TaskEvents(const svctest::RecordingObserver& observer, int kind)
{
    std::vector<CEventBean> found;
    for (const CEventBean& e : observer.Events()) {
        if (e.type == EVENT_TASK_PROGRESS && e.nParam[0] == kind)
            found.push_back(e);
    }
    return found;
}

// Copies the payloads while the call-back runs: they live only that long.
struct TaskObserver : svctest::RecordingObserver {
    // The before hook copies the device list of a batch start and the result bean of a batch
    // result out of lParam[0], under the mutex, because the hook may run on a service thread while
    // the test thread polls ResultCount.
    TaskObserver()
    {
        before = [this](CEventBean* e) {
            std::lock_guard<std::mutex> lock(mutex);
            if (e->nParam[0] == TASK_PAYLOAD_BATCH_START)
                devices.push_back(*reinterpret_cast<const std::list<long long>*>(e->lParam[0]));
            else if (e->nParam[0] == TASK_PAYLOAD_BATCH_RESULT)
                results.push_back(*reinterpret_cast<const CNewSubRecplanBean*>(e->lParam[0]));
        };
    }
    // One entry per started batch, each the ordered list of devices that batch covers.
    std::vector<std::list<long long>> devices;
    // One copied result per device, in delivery order.
    std::vector<CNewSubRecplanBean> results;
    // Locks so QTRY_COMPARE, polling from the test thread, reads a size consistent with a
    // concurrent append.
    size_t ResultCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return results.size();
    }
};

} // namespace

// init runs before each function and each data row, so every test starts from the demo site with a
// copy pace of 0, answering copies without delay unless the test sets a pace itself.
class TestRecordPlans : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        svctest::FreshDemoSite();
        simctl::SetRecordPlanCopyPace(0);
    }
    // Runs once after the whole class, clearing any injected fault a test left unconsumed.
    void cleanupTestCase() { simctl::ClearFaults(); }

    void timeText_data()
    {
        // Times must be two digits each for hour, minute and second: 08:15:00 gives 8 * 3600 + 15
        // * 60 = 29700, 24:00:00 is accepted as 86400, and every malformed text gives 0, the same
        // value midnight gives.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seconds");
        QTest::newRow("midnight") << "00:00:00" << 0;
        QTest::newRow("quarter past eight") << "08:15:00" << 29700;
        QTest::newRow("last second") << "23:59:59" << 86399;
        QTest::newRow("end of day") << "24:00:00" << 86400;
        QTest::newRow("past the end") << "24:00:01" << 0;
        QTest::newRow("hour 25") << "25:00:00" << 0;
        QTest::newRow("one hour digit") << "8:00:00" << 0;
        QTest::newRow("minute 60") << "08:60:00" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters") << "ab:cd:ef" << 0;
    }
    void timeText()
    {
        QFETCH(QString, text);
        QFETCH(int, seconds);
        QCOMPARE(CCommonUtil::TimeStringToSecCount2(text.toStdString()), seconds);
    }

    void secondsText_data()
    {
        // Formatting clamps: a negative count prints as 00:00:00 and anything above 86400 as
        // 24:00:00; 45296 = 12 * 3600 + 34 * 60 + 56 prints as 12:34:56.
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("midnight") << 0 << "00:00:00";
        QTest::newRow("a quarter") << 900 << "00:15:00";
        QTest::newRow("odd") << 45296 << "12:34:56";
        QTest::newRow("end of day") << 86400 << "24:00:00";
        QTest::newRow("negative") << -5 << "00:00:00";
        QTest::newRow("beyond") << 90000 << "24:00:00";
    }
    void secondsText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        std::string out;
        CCommonUtil::SecCountToString2(seconds, out);
        QCOMPARE(QString::fromStdString(out), text);
    }

    void neverSetCameraReadsItsDefaultSwitchedOff()
    {
        // A camera whose schedule was never stored reads as switched off, while its schedule
        // equals the default one, which is switched on and runs every day from 00:00:00 to
        // 24:00:00.
        const long long cam = Camera("NVR Parking", 1);
        CLocalRecordPlanBean plan;
        QCOMPARE(Svc()->CameraGetLocalRecordPlan(cam, plan), 0);
        QCOMPARE(plan.nEnable, 0);
        QCOMPARE(plan.nStorage, 1);
        QCOMPARE(plan.nHoliday, 1);
        CLocalRecordPlanBean defaults;
        QCOMPARE(Svc()->CameraGetDefaultLocalRecordPlan(cam, defaults), 0);
        QCOMPARE(defaults.nEnable, 1);
        for (const CPlanDay& day : defaults.oPlan.oDays) {
            QCOMPARE(QString::fromStdString(day.oSections[0].strStart), QStringLiteral("00:00:00"));
            QCOMPARE(QString::fromStdString(day.oSections[0].strEnd), QStringLiteral("24:00:00"));
        }
        // Schedules are compared through operator!=, hence the negation.
        QVERIFY(!(defaults.oPlan != plan.oPlan));
    }

    // Every branch the page meets has a demo camera.
    void demoCamerasReachEveryBranch_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("storage");
        QTest::addColumn<int>("holiday");
        // One row per kind of device: a recorder with storage, a camera without, a plate camera
        // without holidays, and an encoder that refuses but still fills the plan.
        QTest::newRow("recorder: storage") << "NVR Lobby" << 3 << 0 << 1 << 1;
        QTest::newRow("camera") << "Fisheye Hall" << 1 << 0 << 0 << 1;
        QTest::newRow("plate camera: no holidays") << "Plate Gate" << 1 << 0 << 0 << 0;
        QTest::newRow("encoder: not supported, still filled") << "Encoder Analog" << 1 << SVC_ERR_NOT_SUPPORTED << 0
                                                              << 1;
    }
    void demoCamerasReachEveryBranch()
    {
        QFETCH(QString, device);
        QFETCH(int, number);
        QFETCH(int, result);
        QFETCH(int, storage);
        QFETCH(int, holiday);
        CLocalRecordPlanBean plan;
        QCOMPARE(Svc()->CameraGetLocalRecordPlan(Camera(device.toStdString(), number), plan), result);
        QCOMPARE(plan.nStorage, storage);
        QCOMPARE(plan.nHoliday, holiday);
        // Every row, the refused one too, must read a whole-day Monday ending at 24:00:00.
        QCOMPARE(QString::fromStdString(plan.oPlan.oDays[1].oSections[0].strEnd), QStringLiteral("24:00:00"));
    }

    void demoScheduleIsStored()
    {
        CLocalRecordPlanBean plan;
        // The demo stores a switched-on schedule for this camera, with one holiday and Monday
        // starting at 08:00.
        QCOMPARE(Svc()->CameraGetLocalRecordPlan(Camera("NVR Lobby", 1), plan), 0);
        QCOMPARE(plan.nEnable, 1);
        QCOMPARE(plan.oPlan.listHoliday.size(), size_t(1));
        QCOMPARE(QString::fromStdString(plan.oPlan.oDays[1].oSections[0].strStart), QStringLiteral("08:00:00"));
    }

    void callsRefuseWhatIsNoCamera_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("result");
        // An offline device, a channel number the recorder lacks, and channel 17, which the row
        // names an alarm input; all three calls return the same code.
        QTest::newRow("offline device") << "Bullet Corridor" << 1 << SVC_ERR_DEVICE_OFFLINE;
        QTest::newRow("no such channel") << "NVR Lobby" << 99 << SVC_ERR_NOT_FOUND;
        QTest::newRow("alarm input") << "NVR Lobby" << 17 << SVC_ERR_NOT_FOUND;
    }
    void callsRefuseWhatIsNoCamera()
    {
        QFETCH(QString, device);
        QFETCH(int, number);
        QFETCH(int, result);
        const long long id = Camera(device.toStdString(), number);
        CLocalRecordPlanBean plan;
        QCOMPARE(Svc()->CameraGetLocalRecordPlan(id, plan), result);
        QCOMPARE(Svc()->CameraGetDefaultLocalRecordPlan(id, plan), result);
        CLocalRecordPlanBean sample = SamplePlan();
        QCOMPARE(Svc()->CameraSetLocalRecordPlan(id, sample), result);
    }

    void setRefusesMalformedPlans_data()
    {
        QTest::addColumn<int>("damage");
        QTest::newRow("hour 25") << 0;
        QTest::newRow("start not before end") << 1;
        QTest::newRow("overlapping periods") << 2;
        QTest::newRow("seventeen holidays") << 3;
        QTest::newRow("repeated date") << 4;
        QTest::newRow("no such date") << 5;
        QTest::newRow("one digit in a time") << 6;
        QTest::newRow("reversed holiday period") << 7;
    }
    void setRefusesMalformedPlans()
    {
        QFETCH(int, damage);
        // The schedule read before is compared with the one read after, so a refused set must
        // leave the stored schedule unchanged.
        const long long cam = Camera("NVR Parking", 2);
        CLocalRecordPlanBean before;
        QCOMPARE(Svc()->CameraGetLocalRecordPlan(cam, before), 0);
        CLocalRecordPlanBean plan = SamplePlan();
        CPlanBean& p = plan.oPlan;
        switch (damage) {
        case 0:
            p.oDays[3].oSections[0].strEnd = "25:00:00";
            break;
        case 1:
            SetRow(p.oDays[3].oSections, { { "10:00:00", "09:00:00" } });
            break;
        case 2:
            SetRow(p.oDays[3].oSections, { { "08:00:00", "12:00:00" }, { "09:00:00", "10:00:00" } });
            break;
        case 3:
            p.listHoliday.clear();
            // Seventeen holidays with zero-padded day numbers 01 to 17 in one month, one more than
            // touchingPeriodsAndSixteenHolidaysPass accepts.
            for (int d = 1; d <= 17; ++d)
                p.listHoliday.push_back(Holiday(QStringLiteral("2026-01-%1").arg(d, 2, 10, QLatin1Char('0')).toUtf8().constData()));
            break;
        case 4:
            // Repeats the date SamplePlan already holds.
            p.listHoliday.push_back(Holiday("2026-12-25"));
            break;
        case 5:
            p.listHoliday.push_back(Holiday("2026-02-30"));
            break;
        case 6:
            p.oDays[4].oSections[0].strStart = "8:00:00";
            p.oDays[4].oSections[0].strEnd = "09:00:00";
            break;
        default:
            // The holiday period starts and ends at the same time, so start is not before end.
            SetRow(p.listHoliday.front().oSections, { { "12:00:00", "12:00:00" } });
            break;
        }
        QCOMPARE(Svc()->CameraSetLocalRecordPlan(cam, plan), SVC_ERR_INVALID_ARG);
        CLocalRecordPlanBean after;
        QCOMPARE(Svc()->CameraGetLocalRecordPlan(cam, after), 0);
        QVERIFY(!(after.oPlan != before.oPlan));
    }

    void touchingPeriodsAndSixteenHolidaysPass()
    {
        CLocalRecordPlanBean plan = SamplePlan();
        // Periods that only touch, the first ending at 09:00 where the second starts, do not count
        // as overlapping.
        SetRow(plan.oPlan.oDays[3].oSections, { { "08:00:00", "09:00:00" }, { "09:00:00", "10:00:00" } });
        plan.oPlan.listHoliday.clear();
        for (int d = 1; d <= 16; ++d)
            plan.oPlan.listHoliday.push_back(Holiday(QStringLiteral("2026-03-%1").arg(d, 2, 10, QLatin1Char('0')).toUtf8().constData()));
        QCOMPARE(Svc()->CameraSetLocalRecordPlan(Camera("NVR Parking", 2), plan), 0);
    }

    void storedScheduleSurvivesRestart()
    {
        const long long cam = Camera("NVR Parking", 3);
        CLocalRecordPlanBean plan = SamplePlan();
        // Storage fields, a reserved value and a section's resource id are set so the restart
        // check covers more than the times.
        plan.oStoreSrc.nSrcType = 0;
        plan.oStoreSrc.nReserved[2] = 7;
        plan.oPlan.oDays[1].oSections[0].nResId = 12;
        QCOMPARE(Svc()->CameraSetLocalRecordPlan(cam, plan), 0);
        QCOMPARE(Svc()->CleanupService(), 0);
        // The restart ends the session, so the super user logs in again before reading.
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(svctest::LoginSuper(), 0);
        CLocalRecordPlanBean read;
        QCOMPARE(Svc()->CameraGetLocalRecordPlan(cam, read), 0);
        QCOMPARE(read.nEnable, 1);
        QVERIFY(!(read.oStoreSrc != plan.oStoreSrc));
        QVERIFY(!(read.oPlan != plan.oPlan));
    }

    void deviceWithoutHolidaysDropsThem()
    {
        const long long cam = Camera("Plate Gate", 1);
        CLocalRecordPlanBean plan = SamplePlan();
        // The plate camera accepts the whole plan but keeps no holidays, while the weekday periods
        // stay as given.
        QCOMPARE(Svc()->CameraSetLocalRecordPlan(cam, plan), 0);
        CLocalRecordPlanBean read;
        QCOMPARE(Svc()->CameraGetLocalRecordPlan(cam, read), 0);
        QVERIFY(read.oPlan.listHoliday.empty());
        QCOMPARE(QString::fromStdString(read.oPlan.oDays[2].oSections[0].strEnd), QStringLiteral("24:00:00"));
    }

    void unsupportedDeviceRefusesChanges()
    {
        const long long cam = Camera("Encoder Analog", 1);
        CLocalRecordPlanBean plan = SamplePlan();
        // The encoder refuses both storing and the default schedule, as it refused reading in the
        // rows above.
        QCOMPARE(Svc()->CameraSetLocalRecordPlan(cam, plan), SVC_ERR_NOT_SUPPORTED);
        QCOMPARE(Svc()->CameraGetDefaultLocalRecordPlan(cam, plan), SVC_ERR_NOT_SUPPORTED);
    }

    void templatesInMenuOrder()
    {
        std::list<long long> ids;
        QCOMPARE(Svc()->TempQueryElement(ids), 0);
        // Template ids come back as 1 to 5 in that order.
        QCOMPARE(std::vector<long long>(ids.begin(), ids.end()), (std::vector<long long> { 1, 2, 3, 4, 5 }));
        CPlanTemplateBean unnamed;
        QCOMPARE(Svc()->TempGetElement(3, unnamed), 0);
        QVERIFY(unnamed.strTempName.empty());
        CPlanTemplateBean workDay;
        QCOMPARE(Svc()->TempGetElement(2, workDay), 0);
        QCOMPARE(QString::fromStdString(workDay.strTempName), QStringLiteral("Work Day"));
        // oDays[5] of Work Day ends at 18:00; oDays[6] holds no period, its first slot ending at
        // 00:00:00.
        QCOMPARE(QString::fromStdString(workDay.oPlan.oDays[5].oSections[0].strEnd), QStringLiteral("18:00:00"));
        QVERIFY(workDay.oPlan.oDays[6].oSections[0].strEnd == "00:00:00");
        CPlanTemplateBean missing;
        QCOMPARE(Svc()->TempGetElement(19, missing), SVC_ERR_NOT_FOUND);
    }

    void modifyTemplate_data()
    {
        QTest::addColumn<long long>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("malformed");
        QTest::addColumn<int>("result");
        QTest::newRow("stored") << 3LL << "Night" << false << 0;
        QTest::newRow("empty name") << 4LL << "" << false << 0;
        // The first two templates are built in and cannot be changed; 65 characters is too long a
        // name, while an empty name is accepted.
        QTest::newRow("built-in All Day") << 1LL << "Mine" << false << SVC_ERR_NOT_SUPPORTED;
        QTest::newRow("built-in Work Day") << 2LL << "Mine" << false << SVC_ERR_NOT_SUPPORTED;
        QTest::newRow("unknown") << 9LL << "New" << false << SVC_ERR_NOT_FOUND;
        QTest::newRow("name too long") << 3LL << QString(65, QLatin1Char('n')) << false << SVC_ERR_INVALID_ARG;
        QTest::newRow("malformed plan") << 3LL << "Night" << true << SVC_ERR_INVALID_ARG;
    }
    void modifyTemplate()
    {
        QFETCH(long long, id);
        QFETCH(QString, name);
        QFETCH(bool, malformed);
        QFETCH(int, result);
        CPlanTemplateBean before;
        // The result is ignored: for an unknown id before stays default-constructed, and the read
        // below then fails so the test returns early.
        Svc()->TempGetElement(id, before);
        CPlanTemplateBean t;
        t.lTempId = id;
        t.strTempName = name.toStdString();
        t.oPlan = SamplePlan().oPlan;
        if (malformed)
            SetRow(t.oPlan.oDays[5].oSections, { { "11:00:00", "10:00:00" } });
        QCOMPARE(Svc()->TempModifyElement(t), result);
        CPlanTemplateBean read;
        if (Svc()->TempGetElement(id, read) != 0)
            return;
        // A stored template reads back equal to what was sent; a refused one reads back as it was
        // before.
        QVERIFY(read == (result == 0 ? t : before));
    }

    void copyRefusesEmptyListAndMalformedPlan()
    {
        std::list<long long> none;
        CLocalRecordPlanBean plan = SamplePlan();
        // An empty channel list is refused before any copy starts.
        QCOMPARE(Svc()->CopyRecplan(none, plan, 0), SVC_ERR_INVALID_ARG);
        std::list<long long> one { Camera("NVR Parking", 1) };
        SetRow(plan.oPlan.oDays[1].oSections, { { "10:00:00", "08:00:00" } });
        QCOMPARE(Svc()->CopyRecplan(one, plan, 0), SVC_ERR_INVALID_ARG);
        // Neither refused call started a copy, so no copied channel list was recorded.
        QVERIFY(simctl::LastRecordPlanCopy().empty());
    }

    // Three cameras on two devices, the second device failing: one task with
    // both devices in order, then one result each; only the first device's
    // cameras take the plan.
    void copyReportsEachDevice()
    {
        TaskObserver observer;
        QCOMPARE(Svc()->AttachServiceEvent(&observer, EVENT_GROUP_TASK), 0);
        const long long lobby = DeviceNamed("NVR Lobby");
        const long long parking = DeviceNamed("NVR Parking");
        // Makes every answer from the parking recorder carry SVC_ERR_TIMEOUT.
        simctl::FailRecordPlanCopy(parking, SVC_ERR_TIMEOUT);
        std::list<long long> chns { CChannelBean::MakeId(lobby, 5), CChannelBean::MakeId(parking, 2),
            CChannelBean::MakeId(lobby, 6) };
        CLocalRecordPlanBean plan = SamplePlan();
        // CopyRecplan returns at once; the outcome arrives later as task events, so the test waits
        // for both results and for delivery to finish before detaching.
        QCOMPARE(Svc()->CopyRecplan(chns, plan, 0), 0);
        QTRY_COMPARE(observer.ResultCount(), size_t(2));
        QVERIFY(simctl::WaitEventsDelivered());
        QCOMPARE(Svc()->DetachServiceEvent(&observer, EVENT_GROUP_TASK), 0);

        // The copy records the channels in the order they were given.
        QCOMPARE(simctl::LastRecordPlanCopy(), std::vector<long long>(chns.begin(), chns.end()));
        const auto started = TaskEvents(observer, TASK_PAYLOAD_BATCH_START);
        QCOMPARE(started.size(), size_t(1));
        QCOMPARE(observer.devices.size(), size_t(1));
        // Devices are listed in order of first appearance, lobby then parking, even though lobby
        // has two channels.
        QCOMPARE(observer.devices[0], (std::list<long long> { lobby, parking }));
        // The task id of the start event ties each device result to this copy.
        const int task = started[0].nParam[1];
        QCOMPARE(observer.results[0].nTaskId, task);
        QCOMPARE(observer.results[0].lDevId, lobby);
        QCOMPARE(observer.results[0].nResult, 0);
        QCOMPARE(observer.results[1].lDevId, parking);
        QCOMPARE(observer.results[1].nResult, SVC_ERR_TIMEOUT);

        for (int n : { 5, 6 }) {
            CLocalRecordPlanBean read;
            QCOMPARE(Svc()->CameraGetLocalRecordPlan(CChannelBean::MakeId(lobby, n), read), 0);
            QVERIFY(!(read.oPlan != plan.oPlan));
            QCOMPARE(read.nEnable, 1);
        }
        CLocalRecordPlanBean untouched;
        QCOMPARE(Svc()->CameraGetLocalRecordPlan(CChannelBean::MakeId(parking, 2), untouched), 0);
        // Parking channel 2 was never set in the demo and its copy failed, so it still reads as
        // switched off.
        QCOMPARE(untouched.nEnable, 0);
    }

    void copyResultOfEachKindOfDevice_data()
    {
        // One row per outcome: an offline device, a device without schedules, and a camera that
        // takes the plan.
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("result");
        QTest::newRow("offline") << "Bullet Corridor" << SVC_ERR_DEVICE_OFFLINE;
        QTest::newRow("no schedules") << "Encoder Analog" << SVC_ERR_NOT_SUPPORTED;
        QTest::newRow("taken") << "Fisheye Hall" << 0;
    }
    void copyResultOfEachKindOfDevice()
    {
        QFETCH(QString, device);
        QFETCH(int, result);
        TaskObserver observer;
        QCOMPARE(Svc()->AttachServiceEvent(&observer, EVENT_GROUP_TASK), 0);
        std::list<long long> chns { Camera(device.toStdString(), 1) };
        CLocalRecordPlanBean plan = SamplePlan();
        QCOMPARE(Svc()->CopyRecplan(chns, plan, 0), 0);
        QTRY_COMPARE(observer.ResultCount(), size_t(1));
        QCOMPARE(Svc()->DetachServiceEvent(&observer, EVENT_GROUP_TASK), 0);
        QCOMPARE(observer.results[0].nResult, result);
    }

    void answersArePaced()
    {
        // Answers are paced 300 apiece; with two devices answering, the check allows 50 below the
        // 600 two paced answers take, as the elapsed time of QElapsedTimer is in milliseconds.
        simctl::SetRecordPlanCopyPace(300);
        TaskObserver observer;
        QCOMPARE(Svc()->AttachServiceEvent(&observer, EVENT_GROUP_TASK), 0);
        std::list<long long> chns { Camera("NVR Lobby", 7), Camera("Fisheye Hall", 1) };
        CLocalRecordPlanBean plan = SamplePlan();
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(Svc()->CopyRecplan(chns, plan, 0), 0);
        QTRY_COMPARE(observer.ResultCount(), size_t(2));
        QVERIFY(timer.elapsed() >= 550);
        QCOMPARE(Svc()->DetachServiceEvent(&observer, EVENT_GROUP_TASK), 0);
    }

    // Answers still due when the service stops are stored, not lost.
    void pendingCopyIsStoredAtCleanup()
    {
        // A pace of 60000 keeps the answer from arriving during the test, so it is still pending
        // when the service stops.
        simctl::SetRecordPlanCopyPace(60000);
        const long long cam = Camera("NVR Parking", 4);
        std::list<long long> chns { cam };
        CLocalRecordPlanBean plan = SamplePlan();
        QCOMPARE(Svc()->CopyRecplan(chns, plan, 0), 0);
        QCOMPARE(Svc()->CleanupService(), 0);
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(svctest::LoginSuper(), 0);
        CLocalRecordPlanBean read;
        QCOMPARE(Svc()->CameraGetLocalRecordPlan(cam, read), 0);
        // After the restart the camera holds the copied schedule, so the answer that was due was
        // stored at cleanup.
        QVERIFY(!(read.oPlan != plan.oPlan));
    }

    void channelsCarryTheirServer()
    {
        const long long dome = DeviceNamed("PTZ Dome Entrance");
        const long long vms = DeviceNamed("VMS Branch");
        std::list<CChannelBean> chns;
        QCOMPARE(Svc()->DevGetChannelList(dome, CHANNEL_TYPE_VIDEO, CHANNEL_FILTER_ALL, chns), 0);
        // The dome starts without a parent server, 0.
        QCOMPARE(chns.front().parentDevId, 0LL);
        QCOMPARE(simctl::SetDeviceParent(dome, vms), 0);
        QCOMPARE(Svc()->DevGetChannelList(dome, CHANNEL_TYPE_VIDEO, CHANNEL_FILTER_ALL, chns), 0);
        QCOMPARE(chns.front().parentDevId, vms);
        // The logic channel list must report the new parent too, not only the device's own list.
        QCOMPARE(Svc()->DevGetLogicChannelList(chns.front().logicOrgId, CHANNEL_TYPE_VIDEO, 4096, chns), 0);
        QVERIFY(std::any_of(chns.begin(), chns.end(), [&](const CChannelBean& c) { return c.parentDevId == vms; }));
        QCOMPARE(Svc()->CleanupService(), 0);
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(svctest::LoginSuper(), 0);
        CDeviceBean dev;
        QCOMPARE(Svc()->DevGetElement(dome, dev), 0);
        // The parent is kept with the site and survives the restart.
        QCOMPARE(dev.parentDevId, vms);
    }

    void siteFileWithoutSchedulesLoads()
    {
        QJsonObject root = QJsonDocument::fromJson(sim::SiteToJson(sim::MakeDemoSite())).object();
        // Removes the whole schedule section from a demo site written to JSON.
        root.remove(QStringLiteral("recordPlans"));
        sim::SiteData site;
        QString error;
        QStringList repairs;
        QVERIFY2(sim::SiteFromJson(QJsonDocument(root).toJson(), site, &error, &repairs), qPrintable(error));
        QVERIFY(repairs.isEmpty());
        // The five templates are still there and no repair is noted; only the stored schedules are
        // missing.
        QCOMPARE(site.recplans.templates.size(), size_t(5));
        QVERIFY(site.recplans.plans.empty());
    }

    void brokenStoredScheduleIsNotedAndDropped()
    {
        QJsonObject root = QJsonDocument::fromJson(sim::SiteToJson(sim::MakeDemoSite())).object();
        QJsonObject plans = root.value(QStringLiteral("recordPlans")).toObject();
        QJsonArray list = plans.value(QStringLiteral("plans")).toArray();
        QVERIFY(list.size() >= 2);
        QJsonObject first = list.at(0).toObject();
        QJsonObject plan = first.value(QStringLiteral("plan")).toObject();
        // Replacing the first schedule's days with a two-element array makes that entry
        // unreadable.
        plan.insert(QStringLiteral("days"), QJsonArray { 1, 2 });
        first.insert(QStringLiteral("plan"), plan);
        list.replace(0, first);
        plans.insert(QStringLiteral("plans"), list);
        root.insert(QStringLiteral("recordPlans"), plans);
        sim::SiteData site;
        QString error;
        QStringList repairs;
        QVERIFY2(sim::SiteFromJson(QJsonDocument(root).toJson(), site, &error, &repairs), qPrintable(error));
        // Loading still succeeds, one repair is noted and only the broken schedule is dropped.
        QCOMPARE(repairs.size(), 1);
        QCOMPARE(site.recplans.plans.size(), size_t(list.size() - 1));
    }

    void demoSiteRoundTripsItsSchedules()
    {
        const sim::SiteData demo = sim::MakeDemoSite();
        sim::SiteData read;
        QString error;
        QVERIFY(sim::SiteFromJson(sim::SiteToJson(demo), read, &error));
        QCOMPARE(read.recplans.templates.size(), demo.recplans.templates.size());
        for (size_t i = 0; i < demo.recplans.templates.size(); ++i)
            QVERIFY(read.recplans.templates[i] == demo.recplans.templates[i]);
        QCOMPARE(read.recplans.plans.size(), demo.recplans.plans.size());
    }

    // Each schedule call fails on demand with its code.
    void callsFailOnDemand_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("read") << "CameraGetLocalRecordPlan";
        QTest::newRow("default") << "CameraGetDefaultLocalRecordPlan";
        QTest::newRow("store") << "CameraSetLocalRecordPlan";
        QTest::newRow("copy") << "CopyRecplan";
        QTest::newRow("templates") << "TempQueryElement";
        QTest::newRow("template") << "TempGetElement";
        QTest::newRow("store template") << "TempModifyElement";
    }
    void callsFailOnDemand()
    {
        QFETCH(QString, op);
        // Only the next call of the named operation fails, with SVC_ERR_TIMEOUT; the names below
        // pick which call is made, and the last branch covers TempModifyElement.
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_TIMEOUT);
        CLocalRecordPlanBean plan = SamplePlan();
        std::list<long long> chns { Camera("NVR Parking", 1) };
        std::list<long long> ids;
        CPlanTemplateBean t;
        // Template 3 is one the service stores, so get and modify would succeed without the
        // injected failure.
        t.lTempId = 3;
        int rc = 0;
        if (op == "CameraGetLocalRecordPlan")
            rc = Svc()->CameraGetLocalRecordPlan(chns.front(), plan);
        else if (op == "CameraGetDefaultLocalRecordPlan")
            rc = Svc()->CameraGetDefaultLocalRecordPlan(chns.front(), plan);
        else if (op == "CameraSetLocalRecordPlan")
            rc = Svc()->CameraSetLocalRecordPlan(chns.front(), plan);
        else if (op == "CopyRecplan")
            rc = Svc()->CopyRecplan(chns, plan, 0);
        else if (op == "TempQueryElement")
            rc = Svc()->TempQueryElement(ids);
        else if (op == "TempGetElement")
            rc = Svc()->TempGetElement(3, t);
        else
            rc = Svc()->TempModifyElement(t);
        QCOMPARE(rc, SVC_ERR_TIMEOUT);
    }
};

ORVANE_TEST(TestRecordPlans);
#include "tst_recplan.moc"
