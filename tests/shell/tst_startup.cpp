// The client process from the outside: the single-instance guard, the
// start-up sequence up to the first window, and its end on a signal.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

#include "common_util.h"
#include "shell/single_application.h"
#include "test_registry.h"

namespace {

// A copy of the client with the service library, the modules it loads on
// first use and the runtime files beside it, in a folder of its own: what the
// client leaves beside itself shows.
class ClientCopy {
public:
    ClientCopy()
    {
        const QString bin = QCoreApplication::applicationDirPath();
        m_name = QStringLiteral("OrvaneClient-test-%1").arg(QCoreApplication::applicationPid());
        m_ok = QFile::copy(bin + QStringLiteral("/OrvaneClient"), m_dir.filePath(m_name));
        for (const char* beside : { "libOrvaneSvc.so", "libOrvaneCrypto.so", "libOrvaneArchive.so", "res" }) {
            const QString name = QLatin1String(beside);
            m_ok = m_ok && QFile::link(bin + QLatin1Char('/') + name, m_dir.filePath(name));
        }
    }
    bool IsValid() const { return m_ok && m_dir.isValid(); }
    QString Program() const { return m_dir.filePath(m_name); }
    QStringList Files() const { return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

private:
    QTemporaryDir m_dir;
    QString m_name;
    bool m_ok = false;
};

// A fresh data folder for one client run.
class ClientData {
public:
    QString Path() const { return QDir(m_dir.path()).absolutePath() + QLatin1Char('/'); }
    // The local server of a client of this data folder.
    QString ServerName() const { return SingleApplication::ServerNameFor(Path()); }
    QString SocketFile() const
    {
        const QString name = ServerName();
        return name.startsWith(QLatin1Char('/')) ? name : QDir::tempPath() + QLatin1Char('/') + name;
    }

    QProcessEnvironment Environment(bool exitAfterShow) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVANE_DATA_DIR"), Path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ORVANE_SIM_ACTIVITY"), QStringLiteral("0"));
        if (exitAfterShow)
            env.insert(QStringLiteral("ORVANE_EXIT_AFTER_SHOW"), QStringLiteral("1"));
        return env;
    }

    int CountInLog(const QByteArray& text) const
    {
        int count = 0;
        QDirIterator it(Path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.fileName().endsWith(QLatin1String(".log")) && file.open(QIODevice::ReadOnly))
                count += file.readAll().count(text);
        }
        return count;
    }

private:
    QTemporaryDir m_dir;
};

// The instance's local server answers: it has passed its single-instance
// check, and signals reach it through its own handling from then on.
// Generous: a loaded machine or a sanitizer build starts slowly.
const int kStartMs = 60000;

bool WaitForServer(const QString& name, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(100))
            return true;
        QTest::qWait(100);
    }
    return false;
}

// Starts a client of the data folder and waits until its server answers.
bool StartClient(QProcess& proc, const ClientCopy& client, const ClientData& data)
{
    proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proc.setProcessEnvironment(data.Environment(false));
    proc.start(client.Program(), QStringList());
    return proc.waitForStarted() && WaitForServer(data.ServerName(), kStartMs);
}

QByteArray RunToEnd(QProcess& proc, int timeoutMs)
{
    if (!proc.waitForFinished(timeoutMs))
        proc.kill();
    return proc.readAllStandardOutput();
}

// Stores the automatic login of admin in the data folder, and the language when one is given.
bool SetAutoLogin(const ClientData& data, const QString& language = QString())
{
    QStringList arguments { QStringLiteral("admin"), QStringLiteral("Orvane#2026") };
    if (!language.isEmpty())
        arguments << language;
    QProcess setup;
    setup.setProcessEnvironment(data.Environment(false));
    setup.start(QCoreApplication::applicationDirPath() + QStringLiteral("/set_auto_login"), arguments);
    return setup.waitForFinished(30000) && setup.exitStatus() == QProcess::NormalExit && setup.exitCode() == 0;
}

// The client ended by itself with code 0 within the time.
bool EndedCleanly(QProcess& proc, int timeoutMs)
{
    if (!proc.waitForFinished(timeoutMs)) {
        proc.kill();
        proc.waitForFinished();
        return false;
    }
    return proc.exitStatus() == QProcess::NormalExit && proc.exitCode() == 0;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void secondStartLeavesAtOnce()
    {
        ClientCopy client;
        QVERIFY(client.IsValid());
        ClientData data;
        QProcess first;
        QVERIFY(StartClient(first, client, data));

        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        second.setProcessEnvironment(data.Environment(false));
        QElapsedTimer timer;
        timer.start();
        second.start(client.Program(), QStringList());
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        qInfo("second start left after %lld ms", timer.elapsed());
        QCOMPARE(first.state(), QProcess::Running);
        // Only the user may connect, and nothing is left beside it.
        const QFileInfo socket(data.SocketFile());
        QVERIFY(socket.exists());
        QCOMPARE(socket.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
            QFile::Permissions());
        QCOMPARE(QDir(socket.path()).entryList({ socket.fileName() + QStringLiteral("*") }, QDir::System),
            QStringList { socket.fileName() });

        // Ended, the first client has written all it will: only it started the service.
        first.terminate();
        QVERIFY(EndedCleanly(first, kStartMs));
        QVERIFY(!QFile::exists(data.SocketFile()));
        QCOMPARE(data.CountInLog("service started"), 1);
        QCOMPARE(data.CountInLog("service stopped"), 1);
    }

    void nameLeftByAKilledClientIsTakenOver()
    {
        ClientCopy client;
        QVERIFY(client.IsValid());
        ClientData data;
        QProcess killed;
        QVERIFY(StartClient(killed, client, data));
        killed.kill();
        killed.waitForFinished();

        QProcess next;
        QVERIFY(StartClient(next, client, data));
        QCOMPARE(next.state(), QProcess::Running);
        next.terminate();
        QVERIFY(EndedCleanly(next, kStartMs));
    }

    // Clients of other data folders are other installations: each runs.
    void otherDataFolderRunsItsOwn()
    {
        ClientCopy client;
        QVERIFY(client.IsValid());
        ClientData dataA;
        ClientData dataB;
        QVERIFY(dataA.ServerName() != dataB.ServerName());
        QProcess a;
        QVERIFY(StartClient(a, client, dataA));
        QProcess b;
        QVERIFY(StartClient(b, client, dataB));
        QCOMPARE(a.state(), QProcess::Running);
        QCOMPARE(b.state(), QProcess::Running);
        a.terminate();
        b.terminate();
        QVERIFY(EndedCleanly(a, kStartMs));
        QVERIFY(EndedCleanly(b, kStartMs));
    }

    void loginDialogFirstWithoutAutoLogin()
    {
        ClientCopy client;
        QVERIFY(client.IsValid());
        ClientData data;
        QProcess proc;
        proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc.setProcessEnvironment(data.Environment(true));
        proc.start(client.Program(), QStringList());
        const QByteArray out = RunToEnd(proc, kStartMs);
        QVERIFY2(out.contains("ORVANE_SHOWN login Arial"), out.constData());
        // Leaving the login dialog ends the client normally.
        QCOMPARE(proc.exitCode(), 0);
        // The main window is built before the login; its pages wait for it to read.
        QCOMPARE(data.CountInLog("refused: not logged in"), 0);
        QCOMPARE(data.CountInLog(": 2023"), 0);
    }

    void mainWindowAfterAutoLogin()
    {
        ClientCopy client;
        QVERIFY(client.IsValid());
        const QStringList files = client.Files();
        ClientData data;
        // The record as the login dialog stores it, in the client's data folder.
        QVERIFY(SetAutoLogin(data));
        const int loginsBefore = data.CountInLog("admin logged in");

        QProcess proc;
        proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc.setProcessEnvironment(data.Environment(true));
        proc.start(client.Program(), QStringList());
        const QByteArray out = RunToEnd(proc, kStartMs);
        QVERIFY2(out.contains("ORVANE_SHOWN main"), out.constData());
        QCOMPARE(proc.exitCode(), 0);
        QCOMPARE(data.CountInLog("admin logged in"), loginsBefore + 1);
        QCOMPARE(data.CountInLog("refused: not logged in"), 0);
        QCOMPARE(data.CountInLog(": 2023"), 0);
        // The saved server went to the data folder, nothing beside the client.
        QCOMPARE(client.Files(), files);
    }

    // The first window carries the stored language's font, not the one the
    // start-up sets before the site is read.
    void firstWindowHasTheLanguagesFont_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("family");
        QTest::newRow("English") << QStringLiteral("Eng") << QStringLiteral("Arial");
        QTest::newRow("Chinese") << QStringLiteral("Chs") << QStringLiteral("微软雅黑");
    }

    void firstWindowHasTheLanguagesFont()
    {
        QFETCH(QString, language);
        QFETCH(QString, family);
        ClientCopy client;
        QVERIFY(client.IsValid());
        ClientData data;
        QVERIFY(SetAutoLogin(data, language));

        QProcess proc;
        proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc.setProcessEnvironment(data.Environment(true));
        proc.start(client.Program(), QStringList());
        const QByteArray out = RunToEnd(proc, kStartMs);
        QVERIFY2(out.contains("ORVANE_SHOWN main " + family.toUtf8() + '\n'), out.constData());
        QCOMPARE(proc.exitCode(), 0);
    }

    // A shutdown or a kill ends the client through its exit path, whenever
    // it comes after the client's single-instance check.
    void signalEndsTheClientCleanly_data()
    {
        QTest::addColumn<int>("signo");
        QTest::addColumn<bool>("autoLogin");
        QTest::newRow("SIGTERM at the login dialog") << int(SIGTERM) << false;
        QTest::newRow("SIGINT at the login dialog") << int(SIGINT) << false;
        QTest::newRow("SIGTERM with the main window") << int(SIGTERM) << true;
        QTest::newRow("SIGINT with the main window") << int(SIGINT) << true;
    }

    void signalEndsTheClientCleanly()
    {
        QFETCH(int, signo);
        QFETCH(bool, autoLogin);
        ClientCopy client;
        QVERIFY(client.IsValid());
        ClientData data;
        if (autoLogin)
            QVERIFY(SetAutoLogin(data));
        const int stopsBefore = data.CountInLog("service stopped");
        QProcess proc;
        QVERIFY(StartClient(proc, client, data));

        QCOMPARE(::kill(static_cast<pid_t>(proc.processId()), signo), 0);
        QVERIFY(EndedCleanly(proc, kStartMs));
        QCOMPARE(data.CountInLog("service stopped"), stopsBefore + 1);
        // Its socket went with it.
        QLocalSocket socket;
        socket.connectToServer(data.ServerName());
        QVERIFY(!socket.waitForConnected(500));
        if (!autoLogin)
            return;
        // The login's state was saved as on the exit command.
        QSettings ini(data.Path() + QStringLiteral("config.ini"), QSettings::IniFormat);
        QStringList saved;
        for (const QString& group : ini.childGroups()) {
            if (group.endsWith(QLatin1String("_admin")))
                saved << ini.value(group + QStringLiteral("/LastOpenPage")).toString();
        }
        QCOMPARE(saved, QStringList{QStringLiteral("0")});
    }
};

ORVANE_TEST(TestStartup);

// The probe a start makes before it has an application object: it must see
// exactly what a second start through QLocalSocket would.
class TestSingleInstanceProbe : public QObject {
    Q_OBJECT

private slots:
    void seesAListeningInstanceOnly()
    {
        const QString name = SingleApplication::ServerNameFor(QString::fromStdString(CCommonUtil::GetDefaultDataPath()));
        QLocalServer::removeServer(name);
        QVERIFY(!SingleApplication::RunningElsewhere());

        QLocalServer server;
        QVERIFY(server.listen(name));
        QSignalSpy connected(&server, &QLocalServer::newConnection);
        QVERIFY(SingleApplication::RunningElsewhere());
        // The running instance hears of it, as it does of a second start.
        QTRY_COMPARE(connected.count(), 1);

        server.close();
        QVERIFY(!SingleApplication::RunningElsewhere());
    }

    // A socket file nobody listens on, as a killed client leaves it.
    void staleSocketFileIsNotAnInstance()
    {
        const QString name = SingleApplication::ServerNameFor(QString::fromStdString(CCommonUtil::GetDefaultDataPath()));
        QLocalServer::removeServer(name);
        const QString path = name.startsWith(QLatin1Char('/')) ? name : QDir::tempPath() + QLatin1Char('/') + name;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray encoded = QFile::encodeName(path);
        QVERIFY(encoded.size() < static_cast<int>(sizeof(address.sun_path)));
        std::memcpy(address.sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        QVERIFY(QFile::exists(path));
        QVERIFY(!SingleApplication::RunningElsewhere());
        ::close(fd);
        QFile::remove(path);
    }
};

ORVANE_TEST(TestSingleInstanceProbe);
#include "tst_startup.moc"
