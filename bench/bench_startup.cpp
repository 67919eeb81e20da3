// Start-up time of the client, measured from the outside: from starting the
// OrvaneClient process to its first window on screen (the login dialog, or
// the main window after an automatic login), against a bare Qt program that
// shows one QMainWindow. Each program prints "ORVANE_SHOWN <what>" once its
// window is up (ORVANE_EXIT_AFTER_SHOW) and then leaves.
//
// Every client start is paired with a bare start right before it, so that
// both see the same machine; the ratio is taken per pair. The client starts
// from a data folder prepared once by a first run, as a returning operator's.
//
// Run from the build's bin folder, or give the folder as ORVANE_BENCH_BIN;
// ORVANE_BENCH_RUNS sets the number of pairs (default 10). ORVANE_BENCH_KEEP
// keeps the two data folders and names them, for profiling a start by hand.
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

constexpr int kDefaultRuns = 10;
constexpr int kTimeoutMs = 60000;
// The goals: the login dialog within 2 times a bare window, the main window
// after an automatic login within 4 times.
constexpr double kLoginGoal = 2.0;
constexpr double kMainGoal = 4.0;

QString BinDir()
{
    const QByteArray env = qgetenv("ORVANE_BENCH_BIN");
    return env.isEmpty() ? QCoreApplication::applicationDirPath() : QString::fromLocal8Bit(env);
}

int Runs()
{
    bool ok = false;
    const int runs = qEnvironmentVariableIntValue("ORVANE_BENCH_RUNS", &ok);
    return ok && runs > 0 ? runs : kDefaultRuns;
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

QString BareProgram()
{
    return BinDir() + QStringLiteral("/bench_bare_window");
}

QString ClientProgram()
{
    return BinDir() + QStringLiteral("/OrvaneClient");
}

// Makes the data folder's start-up record log the demo administrator in.
bool PrepareAutoLogin(const QString& dataDir)
{
    const QByteArray saved = qgetenv("ORVANE_DATA_DIR");
    qputenv("ORVANE_DATA_DIR", dataDir.toUtf8());
    // Stored as the login dialog stores it, once the login has succeeded.
    if (CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0) != 0) {
        CServiceManager::DelInstance();
        qputenv("ORVANE_DATA_DIR", saved);
        return false;
    }
    CStartupParam startup;
    StartupRecord::Read(startup);
    startup.autoLogin = 1;
    startup.savePassword = 1;
    startup.cloudLogin = 0;
    startup.userName = "admin";
    startup.password = "Orvane#2026";
    const int rc = StartupRecord::Write(startup);
    CServiceManager::DelInstance();
    qputenv("ORVANE_DATA_DIR", saved);
    return rc == 0;
}

struct Pair {
    double bare = 0;
    double client = 0;
};

struct Folders {
    QTemporaryDir login;
    QTemporaryDir autoLogin;
};

Folders* g_folders = nullptr;
std::map<std::string, std::vector<Pair>> g_pairs;

QString FolderPath(const QTemporaryDir& dir)
{
    return QDir(dir.path()).absolutePath() + QLatin1Char('/');
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Summary {
    double bare = 0;
    double client = 0;
    double ratio = 0;
};

Summary Summarise(const std::vector<Pair>& pairs)
{
    std::vector<double> bare;
    std::vector<double> client;
    std::vector<double> ratio;
    for (const Pair& p : pairs) {
        bare.push_back(p.bare);
        client.push_back(p.client);
        if (p.bare > 0)
            ratio.push_back(p.client / p.bare);
    }
    return { Median(bare), Median(client), Median(ratio) };
}

// One bare start, then one client start, per iteration.
void RunPairs(benchmark::State& state, const std::string& name, const QString& dataDir)
{
    for (auto _ : state) {
        Pair pair;
        pair.bare = TimeToShown(BareProgram(), QString());
        pair.client = TimeToShown(ClientProgram(), dataDir);
        if (pair.bare < 0 || pair.client < 0) {
            state.SkipWithError("a program did not report its window");
            return;
        }
        state.SetIterationTime(pair.client);
        g_pairs[name].push_back(pair);
    }
    const Summary summary = Summarise(g_pairs[name]);
    state.counters["bare_ms"] = summary.bare * 1000;
    state.counters["ratio"] = summary.ratio;
}

void BM_LoginDialogShown(benchmark::State& state)
{
    RunPairs(state, "login", FolderPath(g_folders->login));
}

void BM_MainWindowShownAfterAutoLogin(benchmark::State& state)
{
    RunPairs(state, "main", FolderPath(g_folders->autoLogin));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // The folders of a returning operator: a first run leaves the site, its
    // key and the log there; the second folder then logs in by itself.
    Folders folders;
    g_folders = &folders;
    if (!folders.login.isValid() || !folders.autoLogin.isValid()
        || TimeToShown(ClientProgram(), FolderPath(folders.login)) < 0
        || TimeToShown(ClientProgram(), FolderPath(folders.autoLogin)) < 0
        || !PrepareAutoLogin(FolderPath(folders.autoLogin))
        || TimeToShown(ClientProgram(), FolderPath(folders.autoLogin)) < 0) {
        std::fprintf(stderr, "cannot prepare the data folders (is %s built?)\n", qPrintable(ClientProgram()));
        return 1;
    }

    if (qEnvironmentVariableIsSet("ORVANE_BENCH_KEEP")) {
        folders.login.setAutoRemove(false);
        folders.autoLogin.setAutoRemove(false);
        std::fprintf(stderr, "kept %s %s\n", qPrintable(folders.login.path()), qPrintable(folders.autoLogin.path()));
    }
    const int runs = Runs();
    benchmark::RegisterBenchmark("BM_LoginDialogShown", BM_LoginDialogShown)
        ->Iterations(runs)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_MainWindowShownAfterAutoLogin", BM_MainWindowShownAfterAutoLogin)
        ->Iterations(runs)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const auto& [name, goal] : { std::pair<const char*, double>("login", kLoginGoal), { "main", kMainGoal } }) {
        const auto it = g_pairs.find(name);
        if (it == g_pairs.end() || it->second.empty())
            continue;
        const Summary summary = Summarise(it->second);
        std::printf("%-5s median %.1f ms, bare window median %.1f ms, median ratio %.2f (goal %.0f)\n", name,
            summary.client * 1000, summary.bare * 1000, summary.ratio, goal);
    }
    return 0;
}
