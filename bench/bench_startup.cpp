// Start-up time of the client, measured from the outside: from starting the
// OrvaneClient process to its first window on screen (the login dialog, or
// the main window after an automatic login), beside a bare Qt program that
// shows one QMainWindow. Each program prints "ORVANE_SHOWN <what>" once its
// window is up (ORVANE_EXIT_AFTER_SHOW) and then leaves.
//
// Run from the build's bin folder, or give the folder as ORVANE_BENCH_BIN.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "service_manager.h"
#include "shell/startup_record.h"

namespace {

constexpr int kRuns = 5;
constexpr int kTimeoutMs = 60000;

QString BinDir()
{
    const QByteArray env = qgetenv("ORVANE_BENCH_BIN");
    return env.isEmpty() ? QCoreApplication::applicationDirPath() : QString::fromLocal8Bit(env);
}

// Seconds from start to the "ORVANE_SHOWN" line; negative on failure.
double TimeToShown(const QString& program, const QString& dataDir)
{
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVANE_EXIT_AFTER_SHOW"), QStringLiteral("1"));
    env.insert(QStringLiteral("ORVANE_SIM_ACTIVITY"), QStringLiteral("0"));
    if (!dataDir.isEmpty())
        env.insert(QStringLiteral("ORVANE_DATA_DIR"), dataDir);
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    proc.setProcessEnvironment(env);
    proc.setStandardErrorFile(QProcess::nullDevice());

    QElapsedTimer timer;
    timer.start();
    proc.start(program, QStringList());
    if (!proc.waitForStarted(kTimeoutMs))
        return -1;
    QByteArray out;
    double shown = -1;
    while (timer.elapsed() < kTimeoutMs) {
        if (!proc.waitForReadyRead(100) && proc.state() == QProcess::NotRunning)
            break;
        out += proc.readAllStandardOutput();
        if (out.contains("ORVANE_SHOWN")) {
            shown = timer.nsecsElapsed() / 1e9;
            break;
        }
    }
    if (!proc.waitForFinished(kTimeoutMs))
        proc.kill();
    proc.waitForFinished(kTimeoutMs);
    return shown;
}

// A data folder whose start-up record logs the demo administrator in.
bool PrepareAutoLogin(const QString& dataDir)
{
    qputenv("ORVANE_DATA_DIR", QDir(dataDir).absolutePath().toUtf8() + "/");
    // Stored as the login dialog stores it.
    CStartupParam startup;
    StartupRecord::Read(startup);
    startup.autoLogin = 1;
    startup.savePassword = 1;
    startup.cloudLogin = 0;
    startup.userName = "admin";
    startup.password = "Orvane#2026";
    const int rc = StartupRecord::Write(startup);
    CServiceManager::DelInstance();
    return rc == 0;
}

std::map<std::string, std::vector<double>> g_times;

enum class Data { None, Fresh, AutoLogin };

void Run(benchmark::State& state, const std::string& name, const QString& program, Data data)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString dataDir = QDir(dir.path()).absolutePath() + QLatin1Char('/');
        if (data == Data::AutoLogin && !PrepareAutoLogin(dataDir)) {
            state.SkipWithError("cannot prepare the automatic login");
            return;
        }
        state.ResumeTiming();
        const double seconds = TimeToShown(program, data == Data::None ? QString() : dataDir);
        if (seconds < 0) {
            state.SkipWithError("the program did not report its window");
            return;
        }
        state.SetIterationTime(seconds);
        g_times[name].push_back(seconds);
    }
}

void BM_BareWindow(benchmark::State& state)
{
    Run(state, "bare", BinDir() + QStringLiteral("/bench_bare_window"), Data::None);
}

void BM_LoginDialogShown(benchmark::State& state)
{
    Run(state, "login", BinDir() + QStringLiteral("/OrvaneClient"), Data::Fresh);
}

void BM_MainWindowShownAfterAutoLogin(benchmark::State& state)
{
    Run(state, "main", BinDir() + QStringLiteral("/OrvaneClient"), Data::AutoLogin);
}

BENCHMARK(BM_BareWindow)->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoginDialogShown)->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindowShownAfterAutoLogin)->Iterations(kRuns)->UseManualTime()->Unit(benchmark::kMillisecond);

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double bare = Median(g_times["bare"]);
    if (bare <= 0) {
        std::printf("no baseline time; no ratio\n");
        return 0;
    }
    for (const char* name : {"login", "main"}) {
        const double t = Median(g_times[name]);
        if (t > 0)
            std::printf("%-6s median %.1f ms, %.2f x the bare window (%.1f ms)\n", name, t * 1000, t / bare,
                bare * 1000);
    }
    return 0;
}
