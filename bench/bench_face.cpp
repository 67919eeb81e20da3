// The face module under load, beside plain Qt baselines fed alike.
// (a) Realtime: snapshots and matches at 1,000 a minute each, then 200 a
//     second each, into the shown realtime page (four playing panes, alarm
//     area shown); the baseline files the same records into a QListWidget and
//     a QStandardItemModel. Events arrive on a feeder thread as the service's
//     call-backs do.
// (b) Import: a 2,000-row member file through the import dialog's worker,
//     beside a loop making the same service calls.
// Printed: CPU time, peak memory, the longest stall a 16 ms timer sees, the ratios.
//
// ORVANE_BENCH_FACE_SCALE shortens the realtime phases (1.0: 5 min + 30 s).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "bench_figures.h"
#include "bench_util.h"
#include "face/face_import_dlg.h"
#include "face/face_live_form.h"
#include "kit/kit_resources.h"
#include "service_manager.h"
#include "sim_control.h"
#include "video/live_video_manager.h"

namespace {

// Draws a solid-colour image of the given size and encodes it in memory in `format` at quality 90.
// The bytes feed the record pictures and the import photo. The save result is not checked, so a
// failed encode returns whatever was written, possibly nothing.
QByteArray Picture(int width, int height, const char* format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

using benchfig::Figures;

// `start` runs once from the event loop, which then runs until `done`.
Figures Measure(const std::function<void()>& start, const std::function<bool()>& done)
{
    // A one-step list: benchfig::Measure takes a list of steps, and these benchmarks only need the
    // start.
    return benchfig::Measure({ start }, done);
}

// Prints both sides and the page/baseline ratios for CPU and peak memory. Each ratio is printed as
// 0 when the baseline figure is 0, to avoid dividing by zero. Example: page CPU 3.00 s over
// baseline 1.50 s prints 2.00.
void Print(const char* what, const Figures& page, const Figures& base)
{
    // stallMs is cast to match %lld; peakKb is printed with %ld, so it must stay a long.
    std::printf("%s\n  page:     cpu %.2f s, wall %.1f s, peak +%ld KiB, longest stall %lld ms\n"
                "  baseline: cpu %.2f s, wall %.1f s, peak +%ld KiB, longest stall %lld ms\n"
                "  ratio page/baseline: cpu %.2f, peak memory %.2f\n",
        what, page.cpu, page.wall, page.peakKb, static_cast<long long>(page.stallMs), base.cpu, base.wall,
        base.peakKb, static_cast<long long>(base.stallMs), base.cpu > 0 ? page.cpu / base.cpu : 0.0,
        base.peakKb > 0 ? double(page.peakKb) / double(base.peakKb) : 0.0);
    std::fflush(stdout);
}

// One snapshot and one match record, built once and copied for every event, so each delivery
// carries the same pictures. Only the time and the match id change per event.
struct Records {
    CFaceSnapLogInfo snap;
    CFaceAlarmLogInfo alarm;
    Records()
    {
        snap.facePicture = Picture(120, 150, "JPG");
        snap.snapPicture = Picture(640, 360, "JPG");
        snap.faceRight = snap.faceBottom = 10000;
        alarm.libType = FACE_LIB_BLACK;
        alarm.similarity = 91;
        // The match reuses the snapshot's encoded pictures, so both event kinds carry identical
        // face and scene JPEGs.
        alarm.facePicture = snap.facePicture;
        alarm.snapPicture = snap.snapPicture;
        alarm.member.name = "Member";
        alarm.member.photoData = Picture(120, 150, "PNG");
    }
};

// Feeds `perSecond` snapshots and as many matches a second for `seconds`, then stops.
void Feed(const std::function<void(int kind, int n)>& deliver, double perSecond, double seconds,
    std::atomic<bool>& finished)
{
    // Event n falls due at startAt + n / perSecond, counted from the start rather than from the
    // last delivery, so slow deliveries do not stretch the run. A late event is followed by the
    // next one at once, because sleep_until a past time returns immediately. Example: at 200/s,
    // event 10 is due 50,000 µs in.
    const auto startAt = std::chrono::steady_clock::now();
    // The count is truncated. At 1000/60 per second for 300 s this gives 5,000 ticks; at 200/s for
    // 30 s it gives 6,000. Each tick delivers two events.
    const int total = static_cast<int>(perSecond * seconds);
    for (int n = 0; n < total; ++n) {
        std::this_thread::sleep_until(startAt + std::chrono::microseconds(static_cast<long long>(n * 1e6 / perSecond)));
        deliver(EVENT_FACE_SNAP, n);
        deliver(EVENT_FACE_ALARM, n);
    }
    // Set only after the last delivery has returned. The UI thread polls it through the done
    // predicate, which is why it is atomic.
    finished = true;
}

void BM_Realtime(benchmark::State& state)
{
    const double scale = qEnvironmentVariable("ORVANE_BENCH_FACE_SCALE", QStringLiteral("1")).toDouble();
    const Records records;
    for (auto _ : state) {
        Figures page;
        Figures base;
        // Phase 0 runs 1,000 a minute for 300 s and phase 1 runs 200 a second for 30 s, both times
        // scale. Each side's figures from the two phases are summed through Add.
        for (int phase = 0; phase < 2; ++phase) {
            const double rate = phase == 0 ? 1000.0 / 60.0 : 200.0;
            const double seconds = (phase == 0 ? 300.0 : 30.0) * scale;
            {
                // This scope ends before the baseline starts, so the page and its playing panes
                // are destroyed while the baseline is measured.
                FaceLiveForm form;
                form.resize(1500, 850);
                // The alarm area named in the header is shown explicitly before the form itself is
                // shown.
                form.findChild<QFrame*>(QStringLiteral("frameRecord"))->show();
                form.show();
                auto* grid = form.findChild<LiveVideoManager*>(QStringLiteral("oVideoPlay"));
                grid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(3));
                // Channel 1 of each of the four named devices is played, one per pane.
                for (const char* cam : { "Face Gate", "Face Lobby", "Face Corridor", "Face Parking Exit" })
                    grid->OnPlayStream(CChannelBean::MakeId(simctl::DeviceIdByName(cam), 1), 0);
                std::atomic<bool> finished { false };
                std::thread feeder;
                const Figures f = Measure(
                    [&] {
                        // The feeder thread is created inside the start step, so its first event
                        // falls inside the measured span.
                        feeder = std::thread(Feed,
                            [&](int kind, int n) {
                                // Runs on the feeder thread. snap and alarm are locals here, and
                                // e.lParam carries the address of one of them. That address dies
                                // when OnServiceEvent returns, so the page must take what it needs
                                // before returning; the baseline does this by copying on the
                                // feeder thread.
                                CEventBean e;
                                e.type = kind;
                                CFaceSnapLogInfo snap = records.snap;
                                CFaceAlarmLogInfo alarm = records.alarm;
                                // Gives each tick a distinct, increasing time. The snapshot and
                                // the match of the same tick share it.
                                snap.time = alarm.time = 1700000000 + n;
                                // Ids start at 2^32, so every tick's match has a distinct id.
                                alarm.id = (1LL << 32) + n;
                                e.lParam[0] = kind == EVENT_FACE_SNAP ? reinterpret_cast<long long>(&snap)
                                                                      : reinterpret_cast<long long>(&alarm);
                                form.OnServiceEvent(&e);
                            },
                            rate, seconds, std::ref(finished));
                    },
                    [&] { return finished.load(); });
                // Joined once done has seen finished. A std::thread still joinable at destruction
                // calls std::terminate.
                feeder.join();
                // Runs events still queued after the last delivery before the form goes out of
                // scope.
                QCoreApplication::processEvents();
                page.Add(f);
            }
            {
                QListWidget list;
                // Five columns, one for each of the five items inserted per row.
                QStandardItemModel model(0, 5);
                QTableView table;
                table.setModel(&model);
                list.show();
                table.show();
                std::atomic<bool> finished { false };
                std::thread feeder;
                const Figures f = Measure(
                    [&] {
                        feeder = std::thread(Feed,
                            [&](int kind, int n) {
                                // Copied on the feeder thread, filed on the UI thread, as the page does.
                                if (kind == EVENT_FACE_SNAP) {
                                    // A heap copy made on the feeder thread. The queued lambda
                                    // owns it and deletes it after filing.
                                    auto* snap = new CFaceSnapLogInfo(records.snap);
                                    // The functor runs in the list's thread. Called from the
                                    // feeder thread, the default AutoConnection therefore queues
                                    // it onto the UI thread.
                                    QMetaObject::invokeMethod(&list, [&list, snap, n] {
                                        QPixmap pixmap;
                                        pixmap.loadFromData(snap->facePicture);
                                        // scaled() defaults to Qt::IgnoreAspectRatio, so every
                                        // icon becomes exactly 200 x 200.
                                        auto* item = new QListWidgetItem(QIcon(pixmap.scaled(200, 200)),
                                            QString::number(n));
                                        // Newest first, keeping at most 10 items. takeItem hands
                                        // back ownership, hence the delete.
                                        list.insertItem(0, item);
                                        while (list.count() > 10)
                                            delete list.takeItem(list.count() - 1);
                                        delete snap;
                                    });
                                } else {
                                    auto* alarm = new CFaceAlarmLogInfo(records.alarm);
                                    QMetaObject::invokeMethod(&table, [&model, alarm, n] {
                                        model.insertRow(0, { new QStandardItem(QString::number(n)),
                                                               new QStandardItem(QString::fromStdString(alarm->member.name)),
                                                               new QStandardItem(QStringLiteral("ID")),
                                                               new QStandardItem(QStringLiteral("91%")),
                                                               new QStandardItem(QStringLiteral("Face Gate")) });
                                        // Inserting at the top, then removing the 101st row, holds
                                        // the table at exactly 100 rows.
                                        if (model.rowCount() > 100)
                                            model.removeRow(100);
                                        delete alarm;
                                    });
                                }
                            },
                            rate, seconds, std::ref(finished));
                    },
                    [&] { return finished.load(); });
                feeder.join();
                QCoreApplication::processEvents();
                base.Add(f);
            }
        }
        Print("realtime page, 1,000/min then 200/s of snapshots and matches", page, base);
        state.counters["cpu_ratio"] = base.cpu > 0 ? page.cpu / base.cpu : 0;
        state.counters["stall_ms"] = static_cast<double>(page.stallMs);
    }
}

void BM_Import(benchmark::State& state)
{
    constexpr int kRows = 2000;
    QTemporaryDir dir;
    // One photo is written once. Every CSV row names it by the relative name p.jpg, which sits
    // beside the CSV in the same directory.
    QFile photo(dir.filePath(QStringLiteral("p.jpg")));
    photo.open(QIODevice::WriteOnly);
    photo.write(Picture(120, 150, "JPG"));
    photo.close();
    // Each row reads M<n>,0,ID<n>,p.jpg; for example n = 7 gives "M7,0,ID7,p.jpg".
    QByteArray csv("Name,Gender (0-Male 1-Female),ID No.,Image Path\n");
    for (int n = 0; n < kRows; ++n)
        csv += "M" + QByteArray::number(n) + ",0,ID" + QByteArray::number(n) + ",p.jpg\n";
    QFile file(dir.filePath(QStringLiteral("m.csv")));
    file.open(QIODevice::WriteOnly);
    file.write(csv);
    file.close();
    CServiceManager* svc = CServiceManager::GetInstance();
    for (auto _ : state) {
        // Face data is cleared and a fresh library is made before each side, so both imports start
        // from empty.
        simctl::ClearFace();
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Bench");
        FaceImportDlg dlg(lib);
        dlg.show();
        const Figures page = Measure(
            [&] {
                dlg.SetFilePath(file.fileName());
                // The import starts from the click. The measurement then ends when the dialog
                // reports idle.
                dlg.findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
            },
            [&] { return dlg.IsIdle(); });
        simctl::ClearFace();
        const long long lib2 = simctl::AddFaceLib(FACE_LIB_BLACK, "Loop");
        const Figures base = Measure(
            [&] {
                // The whole baseline runs inside the start step on the UI thread. For each row it
                // reads the custom properties, rereads the photo, and imports only when
                // FaceProcessPic returns 0.
                for (int n = 0; n < kRows; ++n) {
                    std::list<CCustomProperty> properties;
                    svc->GetAllCustomProperty(properties);
                    CFaceInfo info;
                    info.name = "M" + std::to_string(n);
                    info.idNumber = "ID" + std::to_string(n);
                    QFile p(photo.fileName());
                    p.open(QIODevice::ReadOnly);
                    info.photoData = p.readAll();
                    if (svc->FaceProcessPic(info) == 0)
                        svc->FaceImport(lib2, info);
                }
            },
            [] { return true; });
        Print("2,000-row import (dialog and worker vs a plain loop on the UI thread)", page, base);
        state.counters["cpu_ratio"] = base.cpu > 0 ? page.cpu / base.cpu : 0;
    }
}

// One iteration each, timed by wall clock.
BENCHMARK(BM_Realtime)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_Import)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    // Both variables are set before QApplication and the service start.
    qputenv("ORVANE_DATA_DIR", data.path().toLocal8Bit());
    qputenv("ORVANE_SIM_ACTIVITY", "0");
    QApplication app(argc, argv);
    InitKitResources();
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->StartupService();
    // The return values of startup and login are not checked here.
    svc->SessionLogin("admin", "Orvane#2026", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Teardown runs in this order: log out, clean up the service, then delete its instance.
    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
