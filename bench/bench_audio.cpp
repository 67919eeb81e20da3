// Voice states of a 128-channel broadcast through the audio page (both forms:
// the broadcast list and the two-way audio tab), beside a plain QTableWidget
// refilled with the same rows as plain items. Printed: the time per state on
// the user-interface thread, and for a run of states at 20 a second
// (ORVANE_BENCH_AUDIO_SECONDS, default 30) the longest stall a 16 ms timer
// sees; then the ratio page / plain.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "bench_site.h"
#include "audio/audio_form.h"
#include "audio/broadcast_form.h"
#include "service_manager.h"
#include "sim_control.h"

namespace {

constexpr int kChannels = 128;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// 128 audio channels that can broadcast, one of them offline.
std::list<long long> Channels()
{
    static std::list<long long> channels;
    if (!channels.empty())
        return channels;
    const long long dev = simctl::DeviceIdByName("Audio Unit");
    std::list<CChannelBean> listed;
    Svc()->DevGetChannelList(dev, CHANNEL_TYPE_AUDIO, CHANNEL_RIGHT_BROADCAST, listed);
    for (int i = static_cast<int>(listed.size()); i < kChannels; ++i)
        simctl::AddChannel(dev, CHANNEL_TYPE_AUDIO, "Bench " + std::to_string(i));
    listed.clear();
    Svc()->DevGetChannelList(dev, CHANNEL_TYPE_AUDIO, CHANNEL_RIGHT_BROADCAST, listed);
    for (const CChannelBean& chn : listed) {
        if (static_cast<int>(channels.size()) < kChannels)
            channels.push_back(chn.id);
    }
    return channels;
}

// The state as the library pushes it, one channel's result flipping each time.
CVoiceStateInfo State(int n)
{
    CVoiceStateInfo state;
    Svc()->AvGetVoiceStatus(state);
    if (!state.lstBroadcast.empty())
        state.lstBroadcast.back().result = n % 2 ? SVC_ERR_CHANNEL_OFFLINE : 0;
    return state;
}

// The baseline: every state refills the table with plain items.
void Refill(QTableWidget& table, const CVoiceStateInfo& state)
{
    table.clearContents();
    table.setRowCount(static_cast<int>(state.lstBroadcast.size()));
    int row = 0;
    for (const CBatchTaskResult& entry : state.lstBroadcast) {
        CChannelBean chn;
        Svc()->GetChnInfo(entry.id, chn);
        table.setItem(row, 0, new QTableWidgetItem);
        table.setItem(row, 1, new QTableWidgetItem(QString::number(row + 1)));
        table.setItem(row, 2, new QTableWidgetItem(QString::fromStdString(chn.name)));
        table.setItem(row, 3, new QTableWidgetItem(chn.audioSource ? QStringLiteral("IPC") : QStringLiteral("NVR")));
        table.setItem(row, 4, new QTableWidgetItem(entry.result ? QStringLiteral("camera offline")
                                                                : QStringLiteral("Broadcast in use")));
        table.setItem(row, 5, new QTableWidgetItem((chn.audioFlags & AUDIO_FLAG_OPEN) ? QStringLiteral("On")
                                                                                      : QString()));
        table.setItem(row, 6, new QTableWidgetItem);
        ++row;
    }
}

struct Fixture {
    AudioForm page { AudioPageMode::Broadcast, nullptr };
    QTableWidget plain { 0, 7 };
    Fixture()
    {
        page.resize(1400, 800);
        page.InitPage();
        page.show();
        plain.resize(1000, 800);
        plain.show();
        Svc()->AvStartBroadcast(Channels());
        QApplication::processEvents();
    }
};

std::unique_ptr<Fixture> g_fixture; // built after the application, gone before it

Fixture& TheFixture()
{
    return *g_fixture;
}

void BM_Page_State(benchmark::State& st)
{
    Fixture& f = TheFixture();
    int n = 0;
    for (auto _ : st) {
        CVoiceStateInfo state = State(n++);
        f.page.OnVoiceStatus(&state); // not a copy of the page's: the slot leaves it to us
        QApplication::processEvents(); // painted like the plain table
    }
    st.counters["rows"] = f.page.GetBroadcastForm()->GetTable()->rowCount();
}

void BM_Plain_State(benchmark::State& st)
{
    Fixture& f = TheFixture();
    int n = 0;
    for (auto _ : st) {
        Refill(f.plain, State(n++));
        QApplication::processEvents();
    }
    st.counters["rows"] = f.plain.rowCount();
}

// States at 20 a second through the library's observers (page) or straight
// into the table (plain); the longest gap between two ticks of a 16 ms timer.
double LongestStall(bool page)
{
    Fixture& f = TheFixture();
    const int seconds = qEnvironmentVariableIntValue("ORVANE_BENCH_AUDIO_SECONDS") > 0
        ? qEnvironmentVariableIntValue("ORVANE_BENCH_AUDIO_SECONDS")
        : 30;
    QTimer states;
    int n = 0;
    QObject::connect(&states, &QTimer::timeout, [&] {
        const long long flip = Channels().back();
        if (page)
            Svc()->AvCtrlBroadcastVoice(flip, n++ % 2); // the library pushes the new state
        else
            Refill(f.plain, State(n++));
    });
    QTimer ticker;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last - 16);
        last = now;
    });
    clock.start();
    states.start(50);
    ticker.start(16);
    QTimer::singleShot(seconds * 1000, [] { QApplication::exit(0); });
    QApplication::exec();
    return static_cast<double>(std::max<qint64>(0, longest));
}

BENCHMARK(BM_Page_State)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Plain_State)->Unit(benchmark::kMillisecond)->MinTime(2.0);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            perState[name.substr(0, name.find('/'))] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> perState;
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dataDir;
    benchsite::PrepareEnvironment(dataDir);
    QApplication app(argc, argv);
    if (!benchsite::StartAndLogin())
        return 1;
    g_fixture = std::make_unique<Fixture>();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double page = reporter.perState["BM_Page_State"];
    const double plain = reporter.perState["BM_Plain_State"];
    std::printf("\ntime per state (ms)   page %8.3f   plain %8.3f", page, plain);
    if (plain > 0)
        std::printf("   page / plain = %.2f", page / plain);
    const double pageStall = LongestStall(true);
    const double plainStall = LongestStall(false);
    std::printf("\nlongest stall (ms)    page %8.1f   plain %8.1f", pageStall, plainStall);
    if (plainStall > 0)
        std::printf("   page / plain = %.2f", pageStall / plainStall);
    std::printf("\n");
    benchmark::Shutdown();
    g_fixture.reset();
    Svc()->AvStopBroadcast();
    Svc()->SessionLogout();
    Svc()->CleanupService();
    return 0;
}
