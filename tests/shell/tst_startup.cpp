// The client process from the outside: the single-instance guard and the
// start-up sequence up to the first window.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

#include "test_registry.h"

namespace {

// A copy of the client under a name of its own, so that the test never meets
// a client the developer runs, with the service library and runtime files
// beside it.
class ClientCopy {
public:
    ClientCopy()
    {
        const QString bin = QCoreApplication::applicationDirPath();
        m_name = QStringLiteral("OrvaneClient-test-%1").arg(QCoreApplication::applicationPid());
        m_ok = QFile::copy(bin + QStringLiteral("/OrvaneClient"), m_dir.filePath(m_name))
            && QFile::link(bin + QStringLiteral("/libOrvaneSvc.so"), m_dir.filePath(QStringLiteral("libOrvaneSvc.so")))
            && QFile::link(bin + QStringLiteral("/res"), m_dir.filePath(QStringLiteral("res")));
    }
    bool IsValid() const { return m_ok && m_dir.isValid(); }
    QString Program() const { return m_dir.filePath(m_name); }
    QString ServerName() const { return m_name; }

private:
    QTemporaryDir m_dir;
    QString m_name;
    bool m_ok = false;
};

// A fresh data folder for one client run.
class ClientData {
public:
    QString Path() const { return QDir(m_dir.path()).absolutePath() + QLatin1Char('/'); }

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

QByteArray RunToEnd(QProcess& proc, int timeoutMs)
{
    if (!proc.waitForFinished(timeoutMs))
        proc.kill();
    return proc.readAllStandardOutput();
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
        first.setProcessEnvironment(data.Environment(false));
        first.start(client.Program(), QStringList());
        QVERIFY(first.waitForStarted());
        QVERIFY(WaitForServer(client.ServerName(), 30000));

        QProcess second;
        second.setProcessEnvironment(data.Environment(false));
        QElapsedTimer timer;
        timer.start();
        second.start(client.Program(), QStringList());
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // Only the first process started the service (it may still be at it:
        // its socket answers before the service starts).
        QTRY_COMPARE_WITH_TIMEOUT(data.CountInLog("service started"), 1, 30000);
        qInfo("second start left after %lld ms", timer.elapsed());

        first.kill();
        first.waitForFinished();
        // The name the killed client left behind is taken over by the next start.
        QProcess third;
        third.setProcessEnvironment(data.Environment(false));
        third.start(client.Program(), QStringList());
        QVERIFY(third.waitForStarted());
        QVERIFY(WaitForServer(client.ServerName(), 30000));
        QTRY_COMPARE_WITH_TIMEOUT(data.CountInLog("service started"), 2, 30000);
        QCOMPARE(third.state(), QProcess::Running);
        third.kill();
        third.waitForFinished();
        QLocalServer::removeServer(client.ServerName());
    }

    void loginDialogFirstWithoutAutoLogin()
    {
        ClientCopy client;
        QVERIFY(client.IsValid());
        ClientData data;
        QProcess proc;
        proc.setProcessEnvironment(data.Environment(true));
        proc.start(client.Program(), QStringList());
        const QByteArray out = RunToEnd(proc, 60000);
        QVERIFY2(out.contains("ORVANE_SHOWN login"), out.constData());
        // Leaving the login dialog ends the client normally.
        QCOMPARE(proc.exitCode(), 0);
    }

    void mainWindowAfterAutoLogin()
    {
        ClientCopy client;
        QVERIFY(client.IsValid());
        ClientData data;
        // The record as the login dialog stores it, in the client's data folder.
        QProcess setup;
        setup.setProcessEnvironment(data.Environment(false));
        setup.start(QCoreApplication::applicationDirPath() + QStringLiteral("/set_auto_login"),
            {QStringLiteral("admin"), QStringLiteral("Orvane#2026")});
        QVERIFY(setup.waitForFinished(30000));
        QCOMPARE(setup.exitCode(), 0);

        QProcess proc;
        proc.setProcessEnvironment(data.Environment(true));
        proc.start(client.Program(), QStringList());
        const QByteArray out = RunToEnd(proc, 60000);
        QVERIFY2(out.contains("ORVANE_SHOWN main"), out.constData());
        QCOMPARE(proc.exitCode(), 0);
        QCOMPARE(data.CountInLog("admin logged in"), 1);
    }
};

ORVANE_TEST(TestStartup);
#include "tst_startup.moc"
