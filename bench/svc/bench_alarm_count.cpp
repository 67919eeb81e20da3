// The stand-in's alarm history at its full 100,000 raised alarms: what it
// holds in memory (heap bytes in use per alarm, measured while filling it),
// and the time a count takes with the conditions the history tab sends (none,
// a list of types, a source text, the acknowledging user), plus a page of 200
// read after the count, and a count read whole in pages as an export reads it.
// Counting must not get slower as the store changes.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>
#include <list>
#include <string>
#include <vector>

#include "../bench_alarm_fill.h"
#include "service_manager.h"
#include "sim_control.h"

namespace {

constexpr int kAlarms = 100000;
constexpr int kPage = 200;

double g_bytesPerAlarm = 0;

size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd; // large blocks are mapped apart
}

// One alarm a minute over 40 doors of one recorder; every 50th acknowledged
// (by the administrator, who is logged in). The recorder itself is the source:
// a camera's alarm would also add alarm recordings, which are not the history.
bool FillHistory()
{
    const QDateTime first(QDate(2001, 3, 1), QTime(8, 0));
    const long long recorder = simctl::DeviceIdByName("NVR Lobby");
    std::vector<CAlarmBean> alarms;
    alarms.reserve(kAlarms);
    for (int i = 0; i < kAlarms; ++i) {
        CAlarmBean a = benchalarms::HistoryAlarm(i, recorder, first);
        a.devId = recorder;
        alarms.push_back(a);
    }
    malloc_trim(0);
    const size_t before = HeapInUse();
    const std::vector<long long> ids = simctl::StoreAlarms(alarms);
    simctl::StoredAlarmCount(); // the history settled
    const size_t idBytes = ids.capacity() * sizeof(long long);
    g_bytesPerAlarm = (double(HeapInUse() - before) - double(idBytes)) / kAlarms;
    alarms.clear();
    std::list<long long> acked;
    for (size_t i = 0; i < ids.size(); i += 50)
        acked.push_back(ids[i]);
    return CServiceManager::GetInstance()->AlarmCheck(acked, "bench") == 0;
}

CAlarmQueryCond Cond(int field, int oper, const std::string& value)
{
    CAlarmQueryCond cond;
    if (field > 0) {
        CAlarmQueryCondItem item;
        item.field = field;
        item.oper = oper;
        item.value = value;
        cond.items.push_back(item);
    }
    return cond;
}

// A count and the first `pages` pages of its result.
void RunCount(benchmark::State& state, const CAlarmQueryCond& cond, int pages = 1)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    int total = 0;
    for (auto _ : state) {
        if (svc->AlarmQueryElement(cond, total) != 0) {
            state.SkipWithError("the count failed");
            return;
        }
        for (int i = 0; i < pages && i * kPage < total; ++i) {
            std::list<CAlarmBean> page;
            svc->AlarmGetElement(i * kPage, kPage, page);
            benchmark::DoNotOptimize(page);
        }
    }
    state.counters["found"] = total;
}

void BM_CountAll(benchmark::State& state)
{
    RunCount(state, Cond(0, 0, ""));
}
void BM_CountTypes(benchmark::State& state)
{
    RunCount(state, Cond(ALARM_FIELD_TYPE, QUERY_OP_IN_LIST, std::to_string(ALARM_TYPE_INTRUSION)));
}
void BM_CountSourceText(benchmark::State& state)
{
    RunCount(state, Cond(ALARM_FIELD_SOURCE, QUERY_OP_TEXT_MATCH, "DOOR 1"));
}
void BM_CountCheckUser(benchmark::State& state)
{
    RunCount(state, Cond(ALARM_FIELD_CHECK_USER, QUERY_OP_EQUAL, "admin"));
}
void BM_ReadAll(benchmark::State& state)
{
    RunCount(state, Cond(0, 0, ""), kAlarms / kPage);
}

BENCHMARK(BM_CountAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountTypes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountSourceText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountCheckUser)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAll)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    qputenv("ORVANE_DATA_DIR", QDir(data.path()).absolutePath().toUtf8() + "/");
    qputenv("ORVANE_SIM_ACTIVITY", "0");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0 || svc->SessionLogin("admin", "Orvane#2026", 0) != 0) {
        std::fprintf(stderr, "the service did not start or the login failed\n");
        return 1;
    }
    simctl::SetGeneratedAlarmDays(0);
    if (!FillHistory()) {
        std::fprintf(stderr, "the history could not be filled\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("alarm history: %.0f heap bytes an alarm at %d alarms\n", g_bytesPerAlarm, kAlarms);
    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
