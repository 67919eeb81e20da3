// Saving the site under a bulk change: a 2,000-member face import made of
// single service calls, as the import dialog's worker makes them. Each call
// changes the site; written at once, every call rewrites the whole site.json
// (which grows with the members); gathered, the calls that follow each other
// within the quiet spell cost one write. The same calls both ways; printed:
// the time, the site.json writes, and the ratio.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <string>

#include "bench_ratio.h"
#include "bench_site.h"
#include "service_manager.h"
#include "sim_control.h"

namespace {

constexpr int kSaveBenchMembers = 2000;

QByteArray SaveBenchPhoto()
{
    QImage image(120, 150, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

// The import's calls, one member at a time; the site's writes they cost.
long long ImportMembers(int quietMs)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    simctl::ClearFace();
    simctl::SetSiteSaveDelay(quietMs);
    const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Bench");
    const QByteArray photo = SaveBenchPhoto();
    const long long before = simctl::SiteWrites();
    for (int n = 0; n < kSaveBenchMembers; ++n) {
        CFaceInfo info;
        info.name = "M" + std::to_string(n);
        info.idNumber = "ID" + std::to_string(n);
        info.photoData = photo;
        if (svc->FaceProcessPic(info) == 0)
            svc->FaceImport(lib, info);
    }
    // What is still gathered is written before the import counts as done.
    simctl::FlushSite();
    return simctl::SiteWrites() - before;
}

void BM_ImportEachWritten(benchmark::State& state)
{
    long long writes = 0;
    for (auto _ : state)
        writes = ImportMembers(0);
    state.counters["site_writes"] = static_cast<double>(writes);
}

void BM_ImportGathered(benchmark::State& state)
{
    long long writes = 0;
    for (auto _ : state)
        writes = ImportMembers(-1); // the stand-in's own spell
    state.counters["site_writes"] = static_cast<double>(writes);
}

BENCHMARK(BM_ImportEachWritten)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_ImportGathered)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    benchsite::PrepareEnvironment(data);
    QCoreApplication app(argc, argv);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0 || svc->SessionLogin("admin", "Orvane#2026", 0) != 0)
        return 1;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("2,000-member import, gathered vs each written", "BM_ImportGathered", "BM_ImportEachWritten");
    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
