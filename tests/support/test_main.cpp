// Shared main of the test executables: a fresh data folder (also the home of
// the run), the offscreen platform, then every registered suite. "-suite
// Name" runs only that suite; other arguments go to QTest.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

#ifdef ORVANE_TEST_KIT_RESOURCES
#include "kit/abandoned_threads.h"
#include "kit/kit_resources.h"
#endif
#include "test_registry.h"

namespace testsupport {
std::vector<Suite>& Suites()
{
    static std::vector<Suite> suites;
    return suites;
}
} // namespace testsupport

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir dataDir(QDir::tempPath() + QStringLiteral("/orvane-test-XXXXXX"));
    if (!dataDir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary data folder\n");
        return 2;
    }
    const QByteArray dataPath = QDir(dataDir.path()).absolutePath().toUtf8();
    qputenv("ORVANE_DATA_DIR", dataPath + "/");
    // What Qt keeps per user (the file dialog's state, caches) stays in the
    // data folder too, never in the developer's home.
    const QByteArray home = dataPath + "/home";
    QDir().mkpath(QString::fromUtf8(home));
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    // Sockets and temporary files of the run, the clients it starts included.
    const QString runtime = QString::fromUtf8(dataPath + "/run");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    QDir().mkpath(QString::fromUtf8(dataPath + "/tmp"));
    qputenv("TMPDIR", dataPath + "/tmp");
    // Every change of the site is written before its call answers, unless a
    // test gathers them.
    if (qEnvironmentVariableIsEmpty("ORVANE_SITE_SAVE_DELAY_MS"))
        qputenv("ORVANE_SITE_SAVE_DELAY_MS", "0");
    // Password hashes of a light strength: every process seeds users and logs
    // in many times.
    if (qEnvironmentVariableIsEmpty("ORVANE_SIM_HASH_ITERATIONS"))
        qputenv("ORVANE_SIM_HASH_ITERATIONS", "1000");
    // The simulated site stays still unless a test makes it move.
    if (qEnvironmentVariableIsEmpty("ORVANE_SIM_ACTIVITY"))
        qputenv("ORVANE_SIM_ACTIVITY", "0");

    QApplication app(argc, argv);
#ifdef ORVANE_TEST_KIT_RESOURCES
    InitKitResources();
#endif

    QString only;
    QStringList qtestArgs;
    const QStringList args = app.arguments();
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("-suite") && i + 1 < args.size())
            only = args[++i];
        else
            qtestArgs << args[i];
    }

    int failed = 0;
    int ran = 0;
    for (const auto& suite : testsupport::Suites()) {
        if (!only.isEmpty() && only != QLatin1String(suite.name))
            continue;
        std::unique_ptr<QObject> obj(suite.make());
        ++ran;
        if (QTest::qExec(obj.get(), qtestArgs) != 0) {
            ++failed;
            std::fprintf(stderr, "FAILED suite: %s\n", suite.name);
        }
    }
#ifdef ORVANE_TEST_KIT_RESOURCES
    // Tasks the tests gave up on end before the service goes.
    if (!abandonedthreads::WaitAll(10000))
        std::fprintf(stderr, "abandoned threads still running at the end\n");
#endif
    if (ran == 0) {
        std::fprintf(stderr, "no suite ran\n");
        return 2;
    }
    return failed == 0 ? 0 : 1;
}
