// Files the stand-in writes when the disk refuses part of a write, and
// site.json saves gathered into one write. The file system's refusal is real:
// the test process caps the size of the files it writes (RLIMIT_FSIZE), so a
// write across the cap comes back short, as on a full disk.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

#include <climits>
#include <optional>

#include "face_fixtures.h"
#include "sim_jsonl.h"
#include "file_size_cap.h"
#include "svc_instance.h"
#include "svc_test_util.h"
#include "sys_config.h"
#include "test_registry.h"

namespace {

using svctest::ReadFile;
using svctest::SitePath;

// Files beside site.json that a write left behind (temporary copies).
QStringList SiteLeftovers()
{
    return QDir(svctest::DataDir())
        .entryList({ QStringLiteral("site.json?*") }, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

std::string DeviceName(long long id)
{
    CDeviceBean dev;
    Svc()->DevGetElement(id, dev);
    return dev.name;
}

CStartupParam Startup()
{
    CStartupParam r;
    Svc()->GetSysConfig(SYSCONFIG_STARTUP, &r);
    return r;
}

int RenameDevice(long long id, const std::string& name)
{
    CDeviceBean dev;
    if (const int rc = Svc()->DevGetElement(id, dev))
        return rc;
    dev.name = name;
    return Svc()->DevModifyElement(dev);
}

int AddGroup(const std::string& name)
{
    CGroupBean group;
    group.name = name;
    return Svc()->GroupAddElement(group);
}

} // namespace

class TestSiteWrites : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        svctest::FreshDemoSite();
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
    }
    void cleanup()
    {
        Svc()->SessionLogout();
        simctl::ResetSite();
    }

    // A change whose file cannot be written whole answers a failure and leaves
    // the file as it was, with no temporary copy beside it.
    void cutWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("expected");
        QTest::newRow("device renamed: site.json") << "device" << SVC_ERR_IO;
        QTest::newRow("client configuration: site.json") << "config" << SVC_ERR_IO;
        QTest::newRow("face member photo") << "face" << SVC_ERR_FILE_WRITE;
        QTest::newRow("configuration archive") << "archive" << SVC_ERR_FILE_WRITE;
    }
    void cutWriteKeepsTheOldFile()
    {
        QFETCH(QString, change);
        QFETCH(int, expected);
        const QByteArray site = ReadFile(SitePath());
        QVERIFY(site.size() > 4096);
        const long long lib = change == QLatin1String("face") ? simctl::AddFaceLib(FACE_LIB_BLACK, "Cut") : 0;
        const QByteArray siteBefore = ReadFile(SitePath());
        const CStartupParam startupBefore = Startup();
        const QString archive = svctest::DataDir() + QStringLiteral("cut.zip");
        const QString photos = svctest::DataDir() + QStringLiteral("face/");
        const int photosBefore = QDir(photos).entryList(QDir::Files).size();
        int rc = 0;
        {
            // site.json is cut at its middle; a photo or archive at 2 KB.
            FileSizeCap cap(change == QLatin1String("device") || change == QLatin1String("config")
                    ? siteBefore.size() / 2
                    : 2048);
            QVERIFY(cap.IsActive());
            if (change == QLatin1String("device")) {
                rc = RenameDevice(1, "Renamed On A Full Disk");
            } else if (change == QLatin1String("config")) {
                CStartupParam startup = startupBefore;
                startup.autoLogin = startup.autoLogin ? 0 : 1;
                startup.userName = "full-disk";
                rc = Svc()->SetSysConfig(SYSCONFIG_STARTUP, &startup);
            } else if (change == QLatin1String("face")) {
                CFaceInfo info;
                info.name = "Cut Photo";
                info.idNumber = "CUT-1";
                info.photoData = facepics::Jpeg(400, 500);
                QVERIFY(info.photoData.size() > 4096);
                rc = Svc()->FaceImport(lib, info);
            } else {
                rc = Svc()->ExportSysConfig(archive.toStdString());
            }
        }
        QCOMPARE(rc, expected);
        QCOMPARE(ReadFile(SitePath()), siteBefore);
        QCOMPARE(SiteLeftovers(), QStringList());
        if (change == QLatin1String("config")) {
            // Not kept, so not applied either.
            QCOMPARE(Startup().userName, startupBefore.userName);
            QCOMPARE(Startup().autoLogin, startupBefore.autoLogin);
        }
        if (change == QLatin1String("face"))
            QCOMPARE(QDir(photos).entryList(QDir::Files).size(), photosBefore);
        if (change == QLatin1String("archive")) {
            QVERIFY(!QFile::exists(archive));
            QCOMPARE(QDir(svctest::DataDir()).entryList({ QStringLiteral("cut.zip*") }, QDir::Files | QDir::Hidden),
                QStringList());
        }
        // Room again: the same change is written whole.
        if (change == QLatin1String("device")) {
            QCOMPARE(RenameDevice(1, "Renamed With Room"), 0);
            QVERIFY(ReadFile(SitePath()).contains("Renamed With Room"));
        }
    }

    // A history file rewritten line by line, in pieces: read back line for
    // line, and the sink says stop once a piece is refused; a write cut short
    // keeps the old file and says why.
    void historyRewriteIsWholeOrNothing_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("lineBytes");
        QTest::addColumn<bool>("cut");
        QTest::newRow("no line") << 0 << 0 << false;
        QTest::newRow("within one piece") << 100 << 200 << false;
        QTest::newRow("several pieces") << 12000 << 300 << false;
        QTest::newRow("cut in the second piece") << 12000 << 300 << true;
    }
    void historyRewriteIsWholeOrNothing()
    {
        QFETCH(int, lines);
        QFETCH(int, lineBytes);
        QFETCH(bool, cut);
        const QString path = svctest::DataDir() + QStringLiteral("rewritten.jsonl");
        const QByteArray old = "{\"old\":\"1\"}\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), qint64(old.size()));
        }
        const auto lineOf = [lineBytes](int n) {
            std::string line = "{\"n\":\"" + std::to_string(n) + "\",\"pad\":\"";
            line += std::string(std::max(0, lineBytes - int(line.size()) - 3), 'x');
            return line + "\"}\n";
        };
        int given = 0;
        bool refused = false;
        QString error;
        bool written = false;
        {
            // 1.5 MB: the first piece of 1 MB is taken, the second cut.
            std::optional<FileSizeCap> cap;
            if (cut) {
                cap.emplace((3 << 20) / 2);
                QVERIFY(cap->IsActive());
            }
            written = sim::RewriteJsonLines(
                path,
                [&](const sim::JsonLineSink& take) {
                    for (int n = 0; n < lines; ++n) {
                        ++given;
                        if (!take(lineOf(n))) {
                            refused = true;
                            return;
                        }
                    }
                },
                error);
        }
        QCOMPARE(written, !cut);
        QCOMPARE(refused, cut);
        if (cut) {
            QVERIFY(!error.isEmpty());
            QVERIFY(given < lines);
            QCOMPARE(ReadFile(path), old);
        } else {
            QCOMPARE(given, lines);
            int read = 0;
            QString readError;
            QCOMPARE(sim::ReadJsonLines(
                         path,
                         [&read](const QJsonObject& o) { return o.value(QStringLiteral("n")).toString() == QString::number(read++); },
                         readError),
                0);
            QCOMPARE(read, lines);
        }
        QCOMPARE(QDir(svctest::DataDir()).entryList({ QStringLiteral("rewritten.jsonl?*") }, QDir::Files | QDir::Hidden),
            QStringList());
        QFile::remove(path);
    }

    // Many changes in a row cost one write: none while they come, one when
    // they are done, with all of them in it.
    void gatheredChangesAreWrittenOnce()
    {
        // A spell longer than any gap here: nothing is written until the flush.
        simctl::SetSiteSaveDelay(600000, 600000);
        const long long before = simctl::SiteWrites();
        for (int n = 0; n < 200; ++n)
            QCOMPARE(AddGroup("Gathered " + std::to_string(n)), 0);
        QCOMPARE(simctl::SiteWrites(), before);
        QVERIFY(!ReadFile(SitePath()).contains("Gathered 0"));
        QCOMPARE(simctl::FlushSite(), 0);
        QCOMPARE(simctl::SiteWrites(), before + 1);
        const QByteArray site = ReadFile(SitePath());
        QVERIFY(site.contains("\"Gathered 0\""));
        QVERIFY(site.contains("\"Gathered 199\""));
    }

    // Every login stores its alarm sub-types: storing what is stored already
    // writes nothing, a change is written.
    void unchangedAlarmSubTypesAreNotWritten()
    {
        simctl::SetSiteSaveDelay(0);
        std::list<long long> panel { 100006, 100001 };
        std::list<long long> door { 100405 };
        QCOMPARE(Svc()->InitAlarmSubType(panel, door), 0);
        const long long before = simctl::SiteWrites();
        QCOMPARE(Svc()->InitAlarmSubType(panel, door), 0);
        // Repeats, unknown ids and ids of the other kind filter to the same choice.
        std::list<long long> sameAfterFiltering { 100006, 100006, 999, 100405, 100001 };
        QCOMPARE(Svc()->InitAlarmSubType(sameAfterFiltering, door), 0);
        QCOMPARE(simctl::SiteWrites(), before);
        std::list<long long> reordered { 100001, 100006 };
        QCOMPARE(Svc()->InitAlarmSubType(reordered, door), 0);
        QCOMPARE(simctl::SiteWrites(), before + 1);
        std::list<long long> none;
        QCOMPARE(Svc()->InitAlarmSubType(reordered, none), 0);
        QCOMPARE(simctl::SiteWrites(), before + 2);
    }

    // A short quiet spell: the saver writes the change once changes stop,
    // without a flush.
    void saverWritesWhenChangesStop()
    {
        simctl::SetSiteSaveDelay(600000, 600000);
        const long long before = simctl::SiteWrites();
        QCOMPARE(RenameDevice(1, "Then Gathered"), 0);
        QCOMPARE(simctl::SiteWrites(), before);
        simctl::SetSiteSaveDelay(20, 600000);
        // The saver counts its write once the file is in place: wait for both.
        QTRY_COMPARE(simctl::SiteWrites(), before + 1);
        QTRY_VERIFY(ReadFile(SitePath()).contains("Then Gathered"));
        QCOMPARE(simctl::SiteWrites(), before + 1);
    }

    // What is gathered is written when the service stops, and read back.
    void gatheredChangesSurviveCleanup()
    {
        simctl::SetSiteSaveDelay(600000, 600000);
        QCOMPARE(RenameDevice(1, "Kept Through Cleanup"), 0);
        QCOMPARE(AddGroup("Kept Group"), 0);
        QVERIFY(!ReadFile(SitePath()).contains("Kept Through Cleanup"));
        Svc()->SessionLogout();
        QCOMPARE(Svc()->CleanupService(), 0);
        QVERIFY(ReadFile(SitePath()).contains("Kept Through Cleanup"));
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        QCOMPARE(DeviceName(1), std::string("Kept Through Cleanup"));
    }

    // A gathered write that fails after its calls answered: logged, announced
    // to the client as a service error, the file kept; the next change is
    // written before it answers, and says so while the disk still refuses.
    void failedGatheredWriteIsReported()
    {
        svctest::RecordingObserver events;
        std::list<tagEventGroup> groups { EVENT_GROUP_SERVICE };
        QCOMPARE(Svc()->AttachServiceEvent(&events, groups), 0);
        const QByteArray siteBefore = ReadFile(SitePath());
        simctl::SetSiteSaveDelay(600000, 600000);
        {
            FileSizeCap cap(siteBefore.size() / 2);
            QVERIFY(cap.IsActive());
            for (int n = 0; n < 20; ++n)
                QCOMPARE(AddGroup("Lost " + std::to_string(n)), 0);
            // The saver's turn comes now.
            simctl::SetSiteSaveDelay(1, 1);
            QTRY_COMPARE(events.Count(EVENT_SERVICE_ERROR), 1);
            QCOMPARE(ReadFile(SitePath()), siteBefore);
            QCOMPARE(SiteLeftovers(), QStringList());
            QCOMPARE(events.Events().front().lParam[1], static_cast<long long>(SVC_ERR_IO));
            // Written at once now, and refused.
            simctl::SetSiteSaveDelay(600000, 600000);
            QCOMPARE(AddGroup("Refused"), SVC_ERR_IO);
            QCOMPARE(ReadFile(SitePath()), siteBefore);
        }
        // Room again: the next change writes everything still in memory.
        QCOMPARE(AddGroup("Room Again"), 0);
        const QByteArray site = ReadFile(SitePath());
        QVERIFY(site.contains("\"Lost 19\""));
        QVERIFY(site.contains("\"Room Again\""));
        Svc()->DetachServiceEvent(&events, groups);
    }

    // The demo site's map pictures: one left empty or cut by a full disk at an
    // earlier start is drawn again whole at the next.
    void demoMapPicturesAreDrawnAgainWhenCut_data()
    {
        QTest::addColumn<int>("keep"); // bytes of the picture left in place; -1: removed
        QTest::addColumn<QByteArray>("head"); // written over the picture's first bytes
        QTest::newRow("empty") << 0 << QByteArray();
        QTest::newRow("cut after its header") << 4096 << QByteArray();
        QTest::newRow("missing") << -1 << QByteArray();
        // Whole length and closing chunk, but no picture a reader would take.
        QTest::newRow("not a PNG signature") << INT_MAX << QByteArray("GIF89a");
        QTest::newRow("header without a size")
            << INT_MAX << QByteArray::fromHex("89504e470d0a1a0a0000000d494844520000000000000000");
    }
    void demoMapPicturesAreDrawnAgainWhenCut()
    {
        QFETCH(int, keep);
        QFETCH(QByteArray, head);
        const QString path = svctest::DataDir() + QStringLiteral("emap/demo_ground_floor.png");
        QTRY_VERIFY(QFile::exists(path));
        const QByteArray whole = ReadFile(path);
        QVERIFY(whole.size() > 8192);
        Svc()->SessionLogout();
        QCOMPARE(Svc()->CleanupService(), 0);
        if (keep < 0)
            QVERIFY(QFile::remove(path));
        else
            QVERIFY(svctest::WriteFile(path, head + whole.mid(head.size(), keep - head.size())));
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        const QByteArray again = ReadFile(path);
        QCOMPARE(again.size(), whole.size());
        QVERIFY(!QImage::fromData(again, "PNG").isNull());
    }
};

ORVANE_TEST(TestSiteWrites);
#include "tst_site_writes.moc"
