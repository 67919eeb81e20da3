// The face pass-through records at volume: a camera's day of 10,000 records.
// (a) Search, first, middle and last page at 32 tiles, a per-page change and
//     a resize through the real page, beside a QListWidget in icon mode filled
//     with the same decoded, scaled pictures from the same service calls.
// (b) The export of the 10,000 with their pictures through the export thread,
//     beside a loop writing the same CSV through QSaveFile and the same files.
// Printed: times, peak memory, the longest stall a 16 ms timer sees, the ratios.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <list>

#include "bench_figures.h"
#include "bench_site.h"
#include "bench_util.h"
#include "common/csv_writer.h"
#include "face/export_record_passing_thread.h"
#include "face/face_record_passing.h"
#include "kit/kit_resources.h"
#include "service_manager.h"
#include "sim_control.h"

namespace {

// The same count is seeded into the service in main. The paging steps use it too: the middle page
// is 10000 / 32 / 2 = 156 with integer division.
constexpr int kRecords = 10000;

using benchfig::Figures;
using benchfig::Measure;


// Prints both sides and three page/baseline ratios (CPU, peak memory, longest stall). Each ratio
// is 0 when its baseline is 0. The CPU ratio is also recorded as a benchmark counter.
void Print(const char* what, const Figures& page, const Figures& base, benchmark::State& state)
{
    std::printf("%s\n  page:     wall %.2f s, cpu %.2f s, peak +%ld KiB, longest stall %lld ms\n"
                "  baseline: wall %.2f s, cpu %.2f s, peak +%ld KiB, longest stall %lld ms\n"
                "  ratio page/baseline: cpu %.2f, peak memory %.2f, longest stall %.2f\n",
        what, page.wall, page.cpu, page.peakKb, static_cast<long long>(page.stallMs), base.wall, base.cpu, base.peakKb,
        static_cast<long long>(base.stallMs), base.cpu > 0 ? page.cpu / base.cpu : 0.0,
        base.peakKb > 0 ? double(page.peakKb) / double(base.peakKb) : 0.0,
        base.stallMs > 0 ? double(page.stallMs) / double(base.stallMs) : 0.0);
    std::fflush(stdout);
    state.counters["cpu_ratio"] = base.cpu > 0 ? page.cpu / base.cpu : 0;
}

// Asks for yesterday from 00:00:00 to 23:59:59 local time, with a text match on "Face Gate" as the
// source. main seeds that same day with the records. `to` copies `from` to keep the time field,
// then changes only the operator and the value.
CAlarmQueryCond DayCond()
{
    const QDate day = QDate::currentDate().addDays(-1);
    CAlarmQueryCond cond;
    CAlarmQueryCondItem from;
    from.field = ALARM_FIELD_TIME;
    from.oper = QUERY_OP_TIME_FROM;
    from.value = std::to_string(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
    CAlarmQueryCondItem to = from;
    to.oper = QUERY_OP_TIME_TO;
    to.value = std::to_string(QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch());
    CAlarmQueryCondItem source;
    source.field = ALARM_FIELD_SOURCE;
    source.oper = QUERY_OP_TEXT_MATCH;
    source.value = "Face Gate";
    cond.items = { from, to, source };
    return cond;
}

// Fetches 32 records from `start`, then rebuilds the list from scratch. A picture that fails to
// decode is replaced by a resource image. Each picture is scaled to width 230 with its height kept
// in proportion: 120 x 150 becomes 230 x 287 (34500 / 120, truncated). qMax guards against a zero
// width.
void FillList(QListWidget& list, int start)
{
    std::list<CFaceAlarmLogInfo> records;
    // The baseline's first step runs FaceAlarmQueryElement before its first FillList, matching the
    // page, which searches before it pages.
    CServiceManager::GetInstance()->FaceAlarmGetElement(start, 32, FACE_RECORD_PASSING, records);
    list.clear();
    for (const CFaceAlarmLogInfo& r : records) {
        QPixmap face;
        face.loadFromData(r.facePicture);
        if (face.isNull())
            face.load(QStringLiteral(":/pic/status/load_pic_fail_2.png"));
        face = face.scaled(230, face.height() * 230 / qMax(1, face.width()), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        list.addItem(new QListWidgetItem(QIcon(face), QString::fromStdString(r.cameraName)));
    }
}

// What the first search of a process pays whoever searches first, done
// untimed before each side: the stand-in draws its face scenes on their first
// fetch and the first decoded JPEG loads Qt's image plug-in.
void WarmUpFaceRecords()
{
    int total = 0;
    CServiceManager::GetInstance()->FaceAlarmQueryElement(DayCond(), FACE_RECORD_PASSING, total);
    std::list<CFaceAlarmLogInfo> records;
    CServiceManager::GetInstance()->FaceAlarmGetElement(0, 32, FACE_RECORD_PASSING, records);
    // Decodes each face and discards it. Only the side effects of the first decode matter here.
    for (const CFaceAlarmLogInfo& r : records)
        QPixmap().loadFromData(r.facePicture);
}

// Sets 32 tiles per page, yesterday's date and the Face Gate source, then times six steps: search,
// type the middle page, last page, first page, switch to 24 per page, and shrink the window.
void BM_Paging(benchmark::State& state)
{
    for (auto _ : state) {
        WarmUpFaceRecords();
        FaceRecordPassing page;
        page.resize(1400, 860);
        page.show();
        page.findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"))->setCurrentText(QStringLiteral("32"));
        const QDate day = QDate::currentDate().addDays(-1);
        page.findChild<QDateTimeEdit*>(QStringLiteral("oStartTimeEdit"))->setDate(day);
        page.findChild<QDateTimeEdit*>(QStringLiteral("oEndTimeEdit"))->setDate(day);
        page.findChild<QLineEdit*>(QStringLiteral("oAlarmSrcEdit"))->setText(QStringLiteral("Face Gate"));
        auto* box = page.findChild<QLineEdit*>(QStringLiteral("pageEdit"));
        // Types a page number and emits editingFinished by name, as if the user pressed Enter.
        // Called on the UI thread, this runs the page's handler directly.
        const auto typePage = [&](int n) {
            box->setText(QString::number(n));
            QMetaObject::invokeMethod(box, "editingFinished");
        };
        const Figures shown = Measure({
            [&] { page.findChild<QPushButton*>(QStringLiteral("btnFirst"))->click(); },
            [&] { typePage(kRecords / 32 / 2); },
            [&] { page.findChild<QPushButton*>(QStringLiteral("LastPage"))->click(); },
            [&] { page.findChild<QPushButton*>(QStringLiteral("FirstPage"))->click(); },
            [&] { page.findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"))->setCurrentText(QStringLiteral("24")); },
            [&] { page.resize(1000, 860); },
        }, [&] { return !page.IsBusy(); }, [&] { return !page.IsBusy(); });
        // SkipWithError only marks the run; it does not leave the loop. The baseline still runs
        // and is printed.
        if (page.Total() != kRecords)
            state.SkipWithError("the page did not find the day's records");
        WarmUpFaceRecords();
        QListWidget list;
        list.setViewMode(QListView::IconMode);
        list.setIconSize(QSize(230, 270));
        list.resize(1400, 860);
        list.show();
        // The baseline mirrors the page step by step. The middle page 156 starts at (156 - 1) * 32
        // = 4960. The last page starts at 9999 / 32 * 32 = 9984 and holds 16 records. The per-page
        // step refills page 0 with 32, since FillList always fetches 32.
        const Figures base = Measure({
            [&] {
                int total = 0;
                CServiceManager::GetInstance()->FaceAlarmQueryElement(DayCond(), FACE_RECORD_PASSING, total);
                FillList(list, 0);
            },
            [&] { FillList(list, (kRecords / 32 / 2 - 1) * 32); },
            [&] { FillList(list, (kRecords - 1) / 32 * 32); },
            [&] { FillList(list, 0); },
            [&] { FillList(list, 0); },
            [&] { list.resize(1000, 860); },
        });
        Print("10,000 records: search, middle, last and first page, per-page change, resize", shown, base, state);
    }
}

void BM_Export(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir pageDir;
        FaceRecordQuery query(FACE_RECORD_PASSING);
        int total = 0;
        // The search supplies the total that the export thread is told to write.
        query.Search(DayCond(), total);
        ExportRecordPassingThread thread(pageDir.filePath(QStringLiteral("records.csv")), query, total);
        const Figures exported = Measure({ [&] { thread.start(); } }, [&] { return thread.isFinished(); });
        // Both checks must pass: the thread's result is 0 and all 10,000 records were written.
        if (thread.GetResult() != 0 || thread.Written() != kRecords)
            state.SkipWithError("the export did not write every record");

        QTemporaryDir baseDir;
        // Queries the day once, then fetches in slices of 16, which is 625 fetches for 10,000
        // records. Each record writes one CSV line: time, camera, snapshot path, face path.
        const Figures base = Measure({ [&] {
            int count = 0;
            CServiceManager::GetInstance()->FaceAlarmQueryElement(DayCond(), FACE_RECORD_PASSING, count);
            QDir().mkpath(baseDir.filePath(QStringLiteral("Image")));
            // QSaveFile writes to a temporary file and replaces the target only on commit().
            QSaveFile csv(baseDir.filePath(QStringLiteral("records.csv")));
            csv.open(QIODevice::WriteOnly);
            csv.write(csv::Line({ "Alarm Time", "Alarm Source", "Snapshot Image", "Face Image" }));
            std::list<CFaceAlarmLogInfo> records;
            for (int start = 0; start < count; start += 16) {
                CServiceManager::GetInstance()->FaceAlarmGetElement(start, 16, FACE_RECORD_PASSING, records);
                for (const CFaceAlarmLogInfo& r : records) {
                    QStringList cells { QString::fromStdString(CCommonUtil::GetLocalTimeString(r.time)),
                        QString::fromStdString(r.cameraName) };
                    // Pairs of (picture bytes, file name): the snapshot first, then the face,
                    // matching the column order.
                    for (const auto& pic : { std::make_pair(&r.snapPicture, &r.snapFileName),
                             std::make_pair(&r.facePicture, &r.faceFileName) }) {
                        const QString path = baseDir.filePath(QStringLiteral("Image/") + QString::fromStdString(*pic.second));
                        QFile file(path);
                        // The file is opened only when there are picture bytes. An empty picture,
                        // or a file that fails to open, leaves an empty cell.
                        if (!pic.first->isEmpty() && file.open(QIODevice::WriteOnly)) {
                            file.write(*pic.first);
                            cells << path;
                        } else {
                            cells << QString();
                        }
                    }
                    csv.write(csv::Line(cells));
                }
            }
            // Without commit() the QSaveFile discards everything it wrote when it is destroyed.
            csv.commit();
        } });
        Print("export of 10,000 records with pictures (thread vs a plain loop on the UI thread)", exported, base, state);
    }
}

BENCHMARK(BM_Paging)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_Export)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    benchsite::PrepareEnvironment(data);
    QApplication app(argc, argv);
    InitKitResources();
    // Exits with 1 when the service cannot start or the login fails.
    if (!benchsite::StartAndLogin())
        return 1;
    simctl::SetFaceRecordDays(2);
    const long long gate = CChannelBean::MakeId(simctl::DeviceIdByName("Face Gate"), 1);
    // Seeds the Face Gate channel with 10,000 records on yesterday's Julian day, the same day
    // DayCond searches.
    simctl::SetFaceRecordCount(gate, QDate::currentDate().addDays(-1).toJulianDay(), kRecords);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
