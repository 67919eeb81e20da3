// site.json that is not a site: not a regular file, values of the wrong type
// or range, nobody who can administer it. Nothing is lost and each is logged.
#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "json_fields.h"
#include "sim_persist.h"
#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

namespace {

using namespace svctest;

// The value at a path of keys and array indices ("devices/0/port").
QJsonValue ValueAt(const QJsonValue& from, const QStringList& path)
{
    // Each call consumes the first key of the path, and an empty path returns the value reached,
    // so ValueAt(root, {}) is root itself.
    if (path.isEmpty())
        return from;
    // An array reads the key as an index through toInt, and anything else is treated as an object.
    // For "devices/0/port" this looks up "devices", then index 0, then "port". A missing key, or
    // an index out of range, gives an undefined value, and every later step stays undefined.
    const QJsonValue next
        = from.isArray() ? from.toArray().at(path.first().toInt()) : from.toObject().value(path.first());
    return ValueAt(next, path.mid(1));
}

// QJsonValue children are copies, so the path is rebuilt on the way back up. Each level copies its
// container, replaces one slot with the rebuilt child and returns the changed copy, leaving from
// untouched.
QJsonValue WithValueAt(const QJsonValue& from, const QStringList& path, const QJsonValue& value)
{
    if (path.isEmpty())
        return value;
    if (from.isArray()) {
        QJsonArray a = from.toArray();
        const int i = path.first().toInt();
        a[i] = WithValueAt(a.at(i), path.mid(1), value);
        return a;
    }
    QJsonObject o = from.toObject();
    // A missing key reads as undefined, and undefined turns into an empty object in the next call,
    // so missing objects along the path are created. operator[] adds the key.
    o[path.first()] = WithValueAt(o.value(path.first()), path.mid(1), value);
    return o;
}

// The demo site as stored, with one value changed.
QByteArray DemoWith(const QString& path, const QJsonValue& value)
{
    // The demo is serialized and parsed back so the change applies to the exact form the service
    // stores, not to the in-memory beans.
    const QJsonObject demo = QJsonDocument::fromJson(sim::SiteToJson(sim::MakeDemoSite())).object();
    // Splitting "devices/0/name" on '/' gives the keys "devices", "0" and "name".
    return QJsonDocument(WithValueAt(demo, path.split(QLatin1Char('/')), value).toObject()).toJson();
}

// Unblocks a start that would wait for a writer of a named pipe, so that a
// regression fails the test instead of hanging it.
class PipeRescue {
public:
    // The thread starts in the initializer list. m_done is declared before m_thread, so it is
    // initialized before the lambda can read it, and swapping the two members would break that.
    explicit PipeRescue(const QString& path)
        : m_thread([this, name = QFile::encodeName(path)] {
            // Only after a while: a start that does not wait never meets it.
            for (int waited = 0; !m_done; waited += 50) {
                // waited grows by 50 after each sleep, so the first open comes after about 41
                // sleeps, roughly two seconds in. After that it retries every 50 ms.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (waited < 2000)
                    continue;
                // O_NONBLOCK makes a write-open of a FIFO fail at once when no reader is waiting
                // instead of blocking, so the loop retries. Opening a directory for writing, or a
                // file without permission, also fails, so those kinds only leave the loop through
                // m_done.
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ::close(fd);
                    // One successful open is enough: the reader's blocked open returns, and once
                    // this end is closed it sees end of file.
                    return;
                }
            }
        })
    {
    }
    ~PipeRescue()
    {
        // The loop sees the flag within one 50 ms sleep. The join is required because destroying a
        // joinable std::thread calls std::terminate.
        m_done = true;
        m_thread.join();
    }

private:
    // This is atomic because the test thread writes it while the rescue thread reads it.
    std::atomic<bool> m_done { false };
    std::thread m_thread;
};

} // namespace

class TestSiteFileFaults : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wholeNumbers_data();
    void wholeNumbers();
    void notARegularFileIsLeftAlone_data();
    void notARegularFileIsLeftAlone();
    void replacedValuesAreLoggedAndKept_data();
    void replacedValuesAreLoggedAndKept();
    void soundSiteKeepsNoCopy();
    void siteNobodyCanAdministerIsRefused_data();
    void siteNobodyCanAdministerIsRefused();
};

void TestSiteFileFaults::init()
{
    FreshDemoSite();
}

// The service is stopped first so nothing is saved while files are removed. Moved-aside copies go
// next, then whatever now sits at the site path, and then the service is started again for the
// next test.
void TestSiteFileFaults::cleanup()
{
    Svc()->CleanupService();
    QDir dir(DataDir());
    for (const QString& name : BadFiles()) {
        // QFile::remove fails on a directory, so a copy that is a directory is removed recursively
        // instead.
        if (!QFile::remove(dir.filePath(name)))
            QDir(dir.filePath(name)).removeRecursively();
    }
    QFileInfo site(SitePath());
    if (site.isDir())
        QDir(SitePath()).removeRecursively();
    else
        QFile::remove(SitePath());
    Svc()->StartupService();
}

void TestSiteFileFaults::wholeNumbers_data()
{
    // Range first: a double beyond the integer range must never be converted.
    QTest::addColumn<QJsonValue>("value");
    // When a row is not taken, its expected read is 0, the value out starts with, so a rejected
    // value must leave out at 0.
    QTest::addColumn<bool>("taken");
    QTest::addColumn<qlonglong>("read");
    QTest::newRow("small") << QJsonValue(42) << true << 42LL;
    // Both int bounds are inclusive. 2147483648.0, one above INT_MAX, is refused.
    QTest::newRow("upper bound") << QJsonValue(2147483647.0) << true << 2147483647LL;
    QTest::newRow("lower bound") << QJsonValue(-2147483648.0) << true << -2147483648LL;
    QTest::newRow("just above") << QJsonValue(2147483648.0) << false << 0LL;
    QTest::newRow("1e23") << QJsonValue(1e23) << false << 0LL;
    QTest::newRow("-1e23") << QJsonValue(-1e23) << false << 0LL;
    QTest::newRow("1e308") << QJsonValue(1e308) << false << 0LL;
    // Only numbers with no fraction are taken. The text "7" is refused even though it looks like a
    // number, and so are bool and null.
    QTest::newRow("fraction") << QJsonValue(0.5) << false << 0LL;
    QTest::newRow("text") << QJsonValue("7") << false << 0LL;
    QTest::newRow("bool") << QJsonValue(true) << false << 0LL;
    QTest::newRow("null") << QJsonValue() << false << 0LL;
}

void TestSiteFileFaults::wholeNumbers()
{
    QFETCH(QJsonValue, value);
    QFETCH(bool, taken);
    QFETCH(qlonglong, read);
    long long out = 0;
    QCOMPARE(sim::JsonWholeNumber(value, INT_MIN, INT_MAX, out), taken);
    QCOMPARE(qlonglong(out), read);
}

void TestSiteFileFaults::notARegularFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("logged");
    QTest::newRow("named pipe") << "pipe" << QByteArray("is a named pipe");
    QTest::newRow("directory") << "dir" << QByteArray("is a directory");
    QTest::newRow("no permission") << "locked" << QByteArray("cannot be opened: Permission denied");
}

void TestSiteFileFaults::notARegularFileIsLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, logged);
    // The super-user ignores permission bits, so the locked file would open normally and the row
    // would prove nothing.
    if (kind == QLatin1String("locked") && ::geteuid() == 0)
        QSKIP("the super-user reads any file");
    // The service must be down, and the demo site file gone, before the path is turned into a
    // pipe, a directory or an unreadable file.
    QCOMPARE(Svc()->CleanupService(), 0);
    const QString path = SitePath();
    QVERIFY(QFile::remove(path));
    // A changed device name makes the stored bytes differ from the demo, so reading them back
    // later proves the file was never rewritten.
    const QByteArray stored = DemoWith(QStringLiteral("devices/0/name"), QStringLiteral("Kept Name"));
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("dir"))
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY(WriteFile(path, stored) && QFile::setPermissions(path, QFileDevice::Permissions()));

    {
        // A startup that opens the pipe for reading would block until a writer appears. The rescue
        // lives only for this block, and its destructor stops it once startup and login are done.
        PipeRescue rescue(path);
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(svctest::LoginSuper(), 0);
        // The demo site runs in memory; what was there stays as it was.
        QVERIFY(IsDemoSite());
    }
    // Unlike bad contents, these paths are not moved aside: the same path keeps its kind.
    QVERIFY(BadFiles().isEmpty());
    const QFileInfo info(path);
    QVERIFY(info.exists());
    QCOMPARE(info.isDir(), kind == QLatin1String("dir"));
    // A named pipe is neither a file nor a directory, so only the locked row reports a regular
    // file.
    QCOMPARE(info.isFile(), kind == QLatin1String("locked"));
    QVERIFY2(TodaysLog().contains(logged), logged.constData());

    // Changes are refused rather than written over it, and say so.
    QCOMPARE(simctl::RenameDevice(1, "Not Saved"), 6);
    // The rename and the shutdown's save both return 6 while the path cannot be written. The path
    // stays as it was.
    QCOMPARE(Svc()->CleanupService(), 6);
    QVERIFY(TodaysLog().contains("site not saved"));
    QCOMPARE(QFileInfo(path).isDir(), kind == QLatin1String("dir"));
    if (kind == QLatin1String("locked")) {
        // Owner read and write are restored so the bytes can be compared, and so cleanup can
        // remove the file.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(ReadFile(path), stored);
    }
}

void TestSiteFileFaults::replacedValuesAreLoggedAndKept_data()
{
    // A value of the demo site replaced; the default it reads as once saved;
    // what the log says about it.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value");
    // saved is what the file holds after the next save, which need not match the log. For "next
    // id", the log says 0 used, yet 32 is read back.
    QTest::addColumn<QJsonValue>("saved");
    QTest::addColumn<QByteArray>("logged");
    const QString chn = QStringLiteral("devices/0/channels/0/");
    QTest::newRow("status too large") << chn + "status" << QJsonValue(1e23) << QJsonValue(0)
                                      << QByteArray("device 1 channel 1: \"status\" was 1e+23, 0 used");
    QTest::newRow("status as text") << chn + "status" << QJsonValue("online") << QJsonValue(0)
                                    << QByteArray("\"status\" was \"online\", 0 used");
    QTest::newRow("fractional status")
        << chn + "status" << QJsonValue(2.5) << QJsonValue(0) << QByteArray("\"status\" was 2.5, 0 used");
    // 0x1807 is 6151, which is why the log line shows 6151 in decimal.
    QTest::newRow("negative rights") << chn + "rights" << QJsonValue(-5) << QJsonValue(0x1807)
                                     << QByteArray("\"rights\" was -5, 6151 used");
    QTest::newRow("unknown group") << chn + "logicOrgId" << QJsonValue(777) << QJsonValue(1)
                                   << QByteArray("\"logicOrgId\" was 777, the default group used");
    QTest::newRow("output format") << chn + "outputFormat" << QJsonValue(40) << QJsonValue(27)
                                   << QByteArray("\"outputFormat\" was 40, 27 used");
    QTest::newRow("link to nowhere") << "devices/0/channels/22/linkChnId" << QJsonValue(12345)
                                     << QJsonValue(0) << QByteArray("\"linkChnId\" was 12345, 0 used");
    QTest::newRow("port") << "devices/0/port" << QJsonValue(70000) << QJsonValue(0)
                          << QByteArray("device 1: \"port\" was 70000, 0 used");
    QTest::newRow("unused kind") << "devices/0/category" << QJsonValue(2) << QJsonValue(0)
                                 << QByteArray("\"category\" was 2, 0 used");
    QTest::newRow("name as number") << "devices/0/name" << QJsonValue(7) << QJsonValue("")
                                    << QByteArray("\"name\" was 7, \"\" used");
    QTest::newRow("user level") << "users/1/level" << QJsonValue(9) << QJsonValue(2)
                                << QByteArray("user operator: \"level\" was 9, 2 used");
    QTest::newRow("locked as text") << "users/1/locked" << QJsonValue("yes") << QJsonValue(false)
                                    << QByteArray("\"locked\" was \"yes\", false used");
    QTest::newRow("mail port") << "sysConfig/mail/port" << QJsonValue(1e23) << QJsonValue(25)
                               << QByteArray("configuration mail: \"port\" was 1e+23, 25 used");
    QTest::newRow("next id") << "next/device" << QJsonValue(-3) << QJsonValue(32)
                             << QByteArray("next: \"device\" was -3, 0 used");
}

void TestSiteFileFaults::replacedValuesAreLoggedAndKept()
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(QJsonValue, saved);
    QFETCH(QByteArray, logged);
    QCOMPARE(Svc()->CleanupService(), 0);
    const QByteArray stored = DemoWith(path, value);
    QVERIFY(WriteFile(SitePath(), stored));
    // The service starts normally despite the bad value: a replaced value does not refuse the
    // site.
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);

    // Loaded with the rest as it was, the file as it was kept beside it.
    CDeviceBean dev;
    // Device 2 keeps its stored name, which shows the rest of the file was loaded rather than
    // replaced by the demo.
    QCOMPARE(Svc()->DevGetElement(2, dev), 0);
    QCOMPARE(dev.name, std::string("NVR Parking"));
    const QStringList bad = BadFiles();
    // Exactly one copy is moved aside, byte for byte what was written, and the log names its full
    // path.
    QCOMPARE(bad.size(), 1);
    QCOMPARE(ReadFile(DataDir() + bad[0]), stored);
    const QByteArray log = TodaysLog();
    QVERIFY2(log.contains(logged), logged.constData());
    QVERIFY(log.contains("original kept as " + QFile::encodeName(DataDir() + bad[0])));

    // Saved again with the default in its place.
    QCOMPARE(Svc()->CleanupService(), 0);
    const QJsonValue root = QJsonDocument::fromJson(ReadFile(SitePath())).object();
    QCOMPARE(ValueAt(root, path.split(QLatin1Char('/'))), saved);
}

void TestSiteFileFaults::soundSiteKeepsNoCopy()
{
    // A site saved by an older run lacks newer fields: they take their defaults quietly.
    QCOMPARE(Svc()->CleanupService(), 0);
    // Only the top-level "rights" of the first device is removed; everything else stays as the
    // demo stores it.
    QJsonObject demo = QJsonDocument::fromJson(sim::SiteToJson(sim::MakeDemoSite())).object();
    QJsonArray devices = demo.value(QLatin1String("devices")).toArray();
    QJsonObject first = devices.at(0).toObject();
    first.remove(QLatin1String("rights"));
    devices[0] = first;
    demo[QLatin1String("devices")] = devices;
    QVERIFY(WriteFile(SitePath(), QJsonDocument(demo).toJson()));
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);
    // A missing field, unlike a wrong one, moves no copy aside.
    QVERIFY(BadFiles().isEmpty());
    CChannelBean word;
    QCOMPARE(Svc()->GetChnInfo(1, word), 0);
    // With the field absent, GetChnInfo on id 1 reports rights 0x1C000.
    QCOMPARE(word.rights, 0x1C000);
}

void TestSiteFileFaults::siteNobodyCanAdministerIsRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("no users") << "users" << QJsonValue(QJsonArray());
    QTest::newRow("empty hash") << "users/0/hash" << QJsonValue("");
    QTest::newRow("hash not base64 of a hash") << "users/0/hash" << QJsonValue("c2hvcnQ=");
    QTest::newRow("no salt") << "users/0/salt" << QJsonValue("");
    // Both 2e9 iterations and 0 iterations leave the administrator unable to log in.
    QTest::newRow("absurd iterations") << "users/0/iterations" << QJsonValue(2e9);
    QTest::newRow("no iterations") << "users/0/iterations" << QJsonValue(0);
    QTest::newRow("administrator locked") << "users/0/locked" << QJsonValue(true);
    QTest::newRow("only operators") << "users/0/level" << QJsonValue(2);
}

void TestSiteFileFaults::siteNobodyCanAdministerIsRefused()
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QCOMPARE(Svc()->CleanupService(), 0);
    // After the rename the stored site differs from the demo, so finding "NVR Lobby" later proves
    // the demo was seeded afresh and no part of the refused file was used.
    QCOMPARE(simctl::RenameDevice(1, "Stored Name"), 0); // loads the site again
    QCOMPARE(Svc()->CleanupService(), 0);
    // Editing the file the service itself saved leaves exactly one value different from a site it
    // would accept.
    QJsonObject site = QJsonDocument::fromJson(ReadFile(SitePath())).object();
    site = WithValueAt(site, path.split(QLatin1Char('/')), value).toObject();
    const QByteArray stored = QJsonDocument(site).toJson();
    QVERIFY(WriteFile(SitePath(), stored));
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);

    // Moved aside as it was, said why, and the demo site (with its users) seeded.
    const QStringList bad = BadFiles();
    QCOMPARE(bad.size(), 1);
    QCOMPARE(ReadFile(DataDir() + bad[0]), stored);
    QVERIFY(TodaysLog().contains("no administrator can log in"));
    // Logging in with the demo's administrator shows the seeded users are usable.
    QVERIFY(IsDemoSite());
    CDeviceBean dev;
    QCOMPARE(Svc()->DevGetElement(1, dev), 0);
    QCOMPARE(dev.name, std::string("NVR Lobby"));
    QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
    QCOMPARE(Svc()->SessionLogout(), 0);
}

ORVANE_TEST(TestSiteFileFaults);
#include "tst_site_file_faults.moc"
