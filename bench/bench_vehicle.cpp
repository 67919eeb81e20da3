// The vehicle module under load, beside plain Qt baselines fed alike.
// (a) Realtime: vehicles at 1,000 a minute for 5 minutes, then 200 a second
//     for 30 s (one in five on the watch list), into the shown realtime tab
//     with four playing panes; the baseline files the same records into a
//     QListWidget (thumbnails) and a QStandardItemModel (alarm rows). Events
//     arrive on a feeder thread as the service's call-backs do.
// (b) Records: 10,000 passing records of one day through the passing page:
//     the search with its first page, a middle and the last page at 50 a
//     page, then the export; the baseline fills a QStandardItemModel table
//     with the same thumbnails from the same service calls and a plain loop
//     writes the same CSV and picture files.
// Printed: CPU time, wall time, peak memory, the longest stall a 16 ms timer
// sees, the ratios.
//
// ORVANE_BENCH_VEHICLE_SCALE shortens the realtime phases (1.0: 5 min + 30 s);
// ORVANE_BENCH_VEHICLE_RECORDS sets the day's records of (b) (10,000).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <list>
#include <thread>

#include "bench_figures.h"
#include "bench_site.h"
#include "kit/kit_resources.h"
#include "service_manager.h"
#include "sim_control.h"
#include "vehicle/export_passing_record_thread.h"
#include "vehicle/vehicle_alarm_record_delegate.h"
#include "vehicle/vehicle_live_form.h"
#include "vehicle/vehicle_record_passing.h"
#include "video/live_video_manager.h"

namespace {

using benchfig::Figures;

// `start` runs once from the event loop, which then runs until `done`.
Figures Measure(const std::function<void()>& start, const std::function<bool()>& done)
{
    // Wraps the single start call into the list form that benchfig::Measure takes.
    return benchfig::Measure({ start }, done);
}

void Print(const char* what, const Figures& page, const Figures& base)
{
    // Each ratio is page over baseline, and 0 when the baseline figure is not positive. For
    // example, CPU 3.0 s against 2.0 s prints 1.50.
    std::printf("%s\n  page:     cpu %.2f s, wall %.2f s, peak +%ld KiB, longest stall %lld ms\n"
                "  baseline: cpu %.2f s, wall %.2f s, peak +%ld KiB, longest stall %lld ms\n"
                "  ratio page/baseline: cpu %.2f, wall %.2f, peak memory %.2f\n",
        what, page.cpu, page.wall, page.peakKb, static_cast<long long>(page.stallMs), base.cpu, base.wall,
        base.peakKb, static_cast<long long>(base.stallMs), base.cpu > 0 ? page.cpu / base.cpu : 0.0,
        base.wall > 0 ? page.wall / base.wall : 0.0, base.peakKb > 0 ? double(page.peakKb) / double(base.peakKb) : 0.0);
    // Flushes so that each block appears as soon as its phase ends.
    std::fflush(stdout);
}

// Records cycle through these cameras by n % 4; n = 6, for example, gives "Plate Parking Exit".
const char* const kPlateCameras[] = { "Plate Gate", "Plate Parking Exit", "Plate Lane 1", "Plate Lane 2" };

CVehicleRecordLogInfo Vehicle(int n)
{
    // One plate picture for all, encoded as the cameras send it.
    static const CVehicleRecordLogInfo sample = [] {
        // Built once through the static lambda, so the JPEG encoding is not repeated for every
        // vehicle; each call copies the sample.
        CVehicleRecordLogInfo r;
        r.strChnName = "Plate Gate";
        r.strPlateNum = "A12345";
        r.nPlateColor = 4;
        r.nVehicleType = 1;
        r.uSpeed = 60;
        r.strPlatePicName = "plate.jpg";
        QImage plate(180, 56, QImage::Format_RGB32);
        plate.fill(QColor(20, 60, 200));
        QBuffer buffer(&r.baPlatePic);
        buffer.open(QIODevice::WriteOnly);
        plate.save(&buffer, "JPG", 90);
        return r;
    }();
    CVehicleRecordLogInfo r = sample;
    // Adding n keeps each record id distinct within a run.
    r.ulRecordId = (1LL << 33) + n;
    // Snapshot times advance by one second per vehicle.
    r.nSnapTime = 1700000000 + n;
    // n = 0, 5, 10 and so on get flag 3, the one vehicle in five on the watch list; the rest get
    // 1.
    r.nReportFlag = n % 5 == 0 ? 3 : 1;
    r.nConReason = 1;
    // Uses channel 1 of the device the simulator knows under the camera's name.
    r.uChnId = static_cast<unsigned long long>(CChannelBean::MakeId(simctl::DeviceIdByName(kPlateCameras[n % 4]), 1));
    return r;
}

// Feeds `perSecond` vehicles a second for `seconds`, then stops.
void Feed(const std::function<void(int n)>& deliver, double perSecond, double seconds, std::atomic<bool>& finished)
{
    // Vehicle n is due n/perSecond seconds after the start. Sleeping until that point, rather than
    // for an interval, keeps delays from adding up; at 200/s, vehicle 3 is due at 15,000 µs.
    const auto startAt = std::chrono::steady_clock::now();
    // Truncated: 1000/60 x 300 s gives 5,000 vehicles and 200 x 30 s gives 6,000; at scale 0.1
    // these become 500 and 600.
    const int total = static_cast<int>(perSecond * seconds);
    for (int n = 0; n < total; ++n) {
        std::this_thread::sleep_until(startAt + std::chrono::microseconds(static_cast<long long>(n * 1e6 / perSecond)));
        deliver(n);
    }
    // Set after the last delivery; Measure's done predicate polls it.
    finished = true;
}

Figures RunFeed(const std::function<void(int)>& deliver, double rate, double seconds)
{
    std::atomic<bool> finished { false };
    std::thread feeder;
    // The feeder thread starts from inside the measured event loop, so deliver runs on that
    // thread, as the service's call-backs do.
    const Figures f = Measure([&] { feeder = std::thread(Feed, deliver, rate, seconds, std::ref(finished)); },
        [&] { return finished.load(); });
    // Joined after measuring; processEvents then runs work the feeder queued near its end.
    feeder.join();
    QCoreApplication::processEvents();
    return f;
}

void BM_Realtime(benchmark::State& state)
{
    // Defaults to 1; a value that does not parse gives 0, and then no vehicles are fed.
    const double scale = qEnvironmentVariable("ORVANE_BENCH_VEHICLE_SCALE", QStringLiteral("1")).toDouble();
    for (auto _ : state) {
        Figures page;
        Figures base;
        // Each phase builds a fresh page and a fresh baseline, and Add accumulates both phases
        // into page and base.
        for (int phase = 0; phase < 2; ++phase) {
            const double rate = phase == 0 ? 1000.0 / 60.0 : 200.0;
            const double seconds = (phase == 0 ? 300.0 : 30.0) * scale;
            {
                // Scoped, so the form and its playing panes are gone before the baseline runs.
                VehicleLiveForm form;
                form.resize(1500, 850);
                form.show();
                auto* grid = form.findChild<LiveVideoManager*>(QStringLiteral("oVideoPlay"));
                grid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(3));
                // Starts the four streams so the panes play throughout the feed.
                for (const char* cam : kPlateCameras)
                    grid->OnPlayStream(CChannelBean::MakeId(simctl::DeviceIdByName(cam), 1), 0);
                page.Add(RunFeed(
                    [&](int n) {
                        // The record lives on the feeder thread's stack, and only its address
                        // travels in lParam[1]. It is valid just for the duration of
                        // OnServiceEvent.
                        CVehicleRecordLogInfo record = Vehicle(n);
                        CEventBean e;
                        e.type = EVENT_VEHICLE_REPORT;
                        e.lParam[1] = reinterpret_cast<long long>(&record);
                        form.OnServiceEvent(&e);
                    },
                    rate, seconds));
            }
            {
                QListWidget list;
                QStandardItemModel model(0, 10);
                QTableView table;
                table.setModel(&model);
                list.show();
                table.show();
                base.Add(RunFeed(
                    [&](int n) {
                        // Copied on the feeder thread, filed on the UI thread, as the tab does.
                        auto* record = new CVehicleRecordLogInfo(Vehicle(n));
                        // Called from the feeder thread with &list as context, so the lambda is
                        // queued and runs on the UI thread, where it frees the record.
                        QMetaObject::invokeMethod(&list, [&list, &model, record, n] {
                            const QPixmap thumb = QPixmap::fromImage(
                                VehicleAlarmRecordDelegate::Thumbnail(record->baPlatePic));
                            list.insertItem(0, new QListWidgetItem(QIcon(thumb), QString::fromStdString(record->strPlateNum)));
                            // Trims from the bottom, so the newest kMaxPassing records stay.
                            while (list.count() > VehicleLiveForm::kMaxPassing)
                                delete list.takeItem(list.count() - 1);
                            // Only records whose flag has the alarm bit get an alarm row.
                            if (record->nReportFlag & VEHICLE_REPORT_ALARM) {
                                QList<QStandardItem*> row;
                                row << new QStandardItem(QIcon(thumb), QString());
                                for (int c = 1; c < 10; ++c)
                                    row << new QStandardItem(QString::number(n + c));
                                model.insertRow(0, row);
                                // Removes the row just past the limit, the oldest, so at most
                                // kMaxAlarms rows remain.
                                if (model.rowCount() > VehicleLiveForm::kMaxAlarms)
                                    model.removeRow(VehicleLiveForm::kMaxAlarms);
                            }
                            delete record;
                        });
                    },
                    rate, seconds));
            }
        }
        Print("realtime tab, vehicles at 1,000/min for 5 min then 200/s for 30 s (four playing panes)", page, base);
        state.counters["cpu_ratio"] = base.cpu > 0 ? page.cpu / base.cpu : 0;
        state.counters["stall_ms"] = static_cast<double>(page.stallMs);
    }
}

// The baseline's table page: the same fetch, thumbnails and texts in a model.
void FillModel(QStandardItemModel& model, int start, int count)
{
    // Fetches `count` records starting at `start` from the service, drops the old rows, then
    // appends one 9-column row per record.
    std::list<CVehicleRecordLogInfo> records;
    CServiceManager::GetInstance()->VehicleRecordGetElement(start, count, VEHICLE_RECORD_PASSING, records);
    model.removeRows(0, model.rowCount());
    for (const CVehicleRecordLogInfo& r : records) {
        QList<QStandardItem*> row;
        row << new QStandardItem(QIcon(QPixmap::fromImage(VehicleAlarmRecordDelegate::Thumbnail(r.baPlatePic))), QString());
        row << new QStandardItem(QString::fromStdString(r.strPlateNum));
        for (int c = 2; c < 9; ++c)
            row << new QStandardItem(QString::number(r.nPlateColor + c));
        model.appendRow(row);
    }
}

// The baseline's export: the same records and pictures written plainly.
void PlainExport(const QString& path, int total)
{
    QFile csv(path);
    csv.open(QIODevice::WriteOnly);
    // Pictures go to an Image folder beside the CSV.
    const QString folder = QFileInfo(path).absolutePath() + QStringLiteral("/Image/");
    QDir().mkpath(folder);
    csv.write("Plate Image,Plate No.,Plate Color,Plate Type,Vehicle Type,Vehicle Color,Camera Name,Snapshot Time,Speed\r\n");
    std::list<CVehicleRecordLogInfo> records;
    // Fetches in batches of 16. For 10,000 records, the last batch starts at 9,984.
    for (int start = 0; start < total; start += 16) {
        CServiceManager::GetInstance()->VehicleRecordGetElement(start, 16, VEHICLE_RECORD_PASSING, records);
        for (const CVehicleRecordLogInfo& r : records) {
            // Each picture is named after its record id.
            const QString picture = folder + QString::number(r.ulRecordId) + QStringLiteral(".jpg");
            QFile file(picture);
            if (file.open(QIODevice::WriteOnly))
                file.write(r.baPlatePic);
            // Picture path, plate, camera name and six empty fields make the nine columns of the
            // header.
            csv.write((picture + QLatin1Char(',') + QString::fromStdString(r.strPlateNum) + QLatin1Char(',')
                + QString::fromStdString(r.strChnName) + QStringLiteral(",,,,,,\r\n"))
                          .toUtf8());
        }
    }
}

void BM_Records(benchmark::State& state)
{
    // Four plate cameras: 2,500 each make the day's 10,000.
    const int dayRecords = qEnvironmentVariableIsSet("ORVANE_BENCH_VEHICLE_RECORDS")
        ? qEnvironmentVariableIntValue("ORVANE_BENCH_VEHICLE_RECORDS")
        : 10000;
    // qMax(4, …)/4 spreads the day's records over four cameras: 10,000 gives 2,500 each, and any
    // value below 4 still gives 1 per camera.
    simctl::SetVehiclesPerDay(qMax(4, dayRecords) / 4);
    // The whole of yesterday, from 00:00:00 to 23:59:59.
    const QDate day = QDate::currentDate().addDays(-1);
    const QDateTime from(day, QTime(0, 0));
    const QDateTime to(day, QTime(23, 59, 59));
    for (auto _ : state) {
        VehicleRecordPassing page;
        page.resize(1500, 850);
        page.show();
        page.findChild<QDateTimeEdit*>(QStringLiteral("oStartTimeEdit"))->setDateTime(from);
        page.findChild<QDateTimeEdit*>(QStringLiteral("oEndTimeEdit"))->setDateTime(to);
        page.findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"))->setCurrentText(QStringLiteral("50"));
        auto* pageEdit = page.findChild<QLineEdit*>(QStringLiteral("pageEdit"));
        // Sets the page number and emits editingFinished, as pressing Enter in the field does.
        auto goTo = [&](int n) {
            pageEdit->setText(QString::number(n));
            QMetaObject::invokeMethod(pageEdit, "editingFinished");
        };
        // Until the search's answer is shown: it counts on a thread of its own.
        const Figures search = Measure(
            [&] { page.findChild<QPushButton*>(QStringLiteral("btnFirst"))->click(); }, [&] { return !page.IsBusy(); });
        const int total = page.Total();
        const int pages = page.PageCount();
        // Page numbers start at 1, so pages / 2 is the middle page and pages is the last.
        const Figures middle = Measure([&] { goTo(pages / 2); }, [] { return true; });
        const Figures last = Measure([&] { goTo(pages); }, [] { return true; });

        QStandardItemModel model(0, 9);
        QTableView table;
        table.setModel(&model);
        table.setIconSize(QSize(100, 100));
        table.show();
        // The baseline runs the page's own query condition, counts the matches, then fills the
        // first 50 rows.
        const Figures baseSearch = Measure(
            [&] {
                CAlarmQueryCond cond;
                page.MakeQueryCond(cond);
                int counted = 0;
                CServiceManager::GetInstance()->VehicleRecordQueryElement(cond, VEHICLE_RECORD_PASSING, counted);
                FillModel(model, 0, 50);
            },
            [] { return true; });
        // Page p begins at record 50 x (p - 1). With 200 pages, the middle (page 100) starts at
        // 4,950 and the last at 9,950.
        const Figures baseMiddle = Measure([&] { FillModel(model, 50 * (pages / 2 - 1), 50); }, [] { return true; });
        const Figures baseLast = Measure([&] { FillModel(model, 50 * (pages - 1), 50); }, [] { return true; });

        QTemporaryDir pageDir;
        QTemporaryDir plainDir;
        CAlarmQueryCond cond;
        page.MakeQueryCond(cond);
        // The export's search runs before measuring, so only the export itself is timed.
        VehicleRecordQuery query(VEHICLE_RECORD_PASSING);
        int counted = 0;
        query.Search(cond, counted);
        ExportPassingRecordThread thread(pageDir.filePath(QStringLiteral("passing.csv")), query, counted);
        const Figures exported = Measure([&] { thread.start(); }, [&] { return thread.isFinished(); });
        std::atomic<bool> plainDone { false };
        std::thread plain;
        // The plain export also runs on a thread of its own, so both exports leave the event loop
        // free.
        const Figures baseExported = Measure(
            [&] {
                plain = std::thread([&] {
                    PlainExport(plainDir.filePath(QStringLiteral("passing.csv")), counted);
                    plainDone = true;
                });
            },
            [&] { return plainDone.load(); });
        plain.join();

        std::printf("records of one day: %d, %d pages at 50\n", total, pages);
        Print("search with its first page", search, baseSearch);
        Print("middle page", middle, baseMiddle);
        Print("last page", last, baseLast);
        Print("export (CSV and plate pictures)", exported, baseExported);
        // Recorded per iteration; export_ratio is page over baseline wall time, and 0 if the
        // baseline took no time.
        state.counters["records"] = total;
        state.counters["export_ratio"] = baseExported.wall > 0 ? exported.wall / baseExported.wall : 0;
    }
}

// One iteration each, timed in wall time, because the work spans the UI and worker threads.
BENCHMARK(BM_Realtime)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_Records)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    // The environment is prepared before QApplication and the service start.
    benchsite::PrepareEnvironment(data);
    QApplication app(argc, argv);
    InitKitResources();
    // If start-up or login fails, the process exits with 1 before any benchmark runs.
    if (!benchsite::StartAndLogin())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->SessionLogout();
    svc->CleanupService();
    // The service instance is deleted only after logout and cleanup.
    CServiceManager::DelInstance();
    return 0;
}
