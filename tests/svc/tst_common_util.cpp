/*
 * Tests CCommonUtil helpers through Qt data-driven rows: IPv4 text to number and back, local time
 * text to stored UTC text and back, the data, module and picture folders, listing picture files,
 * picking a free file name, splitting paths, telling playback direction from a speed code, and
 * formatting local time. Folder tests create their files under the data folder and remove them at
 * the end.
 */
#include <QDateTime>
#include <QDir>
#include <QtTest>

#include "common_util.h"
#include "records_video.h"
#include "test_registry.h"

class TestCommonUtil : public QObject {
    Q_OBJECT
private slots:
    void toULongIp_data();
    void toULongIp();
    void toStringIp_data();
    void toStringIp();
    void storedTimeIsUtc();
    void storedTimeRejectsMalformed_data();
    void storedTimeRejectsMalformed();
    void dataPathFollowsEnvironment();
    void modulePathIsExecutableFolder();
    void pictureFolders();
    void findPicFiles();
    void genSameFileName();
    void selectAssignedFile();
    void pathParts_data();
    void pathParts();
    void playDirection_data();
    void playDirection();
    void localTimeText();
};

void TestCommonUtil::toULongIp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("expected");
    QTest::newRow("plain") << QString("192.168.1.10") << 0xC0A8010Au;
    QTest::newRow("leading zeros are decimal") << QString("192.168.001.010") << 0xC0A8010Au;
    QTest::newRow("010 is ten, not eight") << QString("010.010.010.010") << 0x0A0A0A0Au;
    QTest::newRow("all zero") << QString("0.0.0.0") << 0u;
    QTest::newRow("broadcast") << QString("255.255.255.255") << 0xFFFFFFFFu;
    // Every malformed text gives 0, which is the same value as 0.0.0.0.
    QTest::newRow("octet 256") << QString("192.168.1.256") << 0u;
    QTest::newRow("octet 999") << QString("999.1.1.1") << 0u;
    // Three digits are the limit even when the value would fit, and no spaces, signs, hex or host
    // names are trimmed or resolved.
    QTest::newRow("four digits") << QString("192.168.1.0010") << 0u;
    QTest::newRow("negative") << QString("192.168.-1.1") << 0u;
    QTest::newRow("three parts") << QString("192.168.1") << 0u;
    QTest::newRow("five parts") << QString("192.168.1.1.1") << 0u;
    QTest::newRow("empty part") << QString("192..1.1") << 0u;
    QTest::newRow("trailing dot") << QString("192.168.1.1.") << 0u;
    QTest::newRow("leading space") << QString(" 192.168.1.1") << 0u;
    QTest::newRow("inner space") << QString("192.168. 1.1") << 0u;
    QTest::newRow("trailing space") << QString("192.168.1.1 ") << 0u;
    QTest::newRow("empty") << QString("") << 0u;
    QTest::newRow("letters") << QString("a.b.c.d") << 0u;
    QTest::newRow("hex") << QString("0x1.1.1.1") << 0u;
    QTest::newRow("host name") << QString("camera.local") << 0u;
}

void TestCommonUtil::toULongIp()
{
    QFETCH(QString, text);
    QFETCH(quint32, expected);
    QCOMPARE(static_cast<quint32>(CCommonUtil::ToULongIp(text.toStdString())), expected);
}

void TestCommonUtil::toStringIp_data()
{
    QTest::addColumn<quint64>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("address") << quint64(0xC0A8010A) << QString("192.168.1.10");
    QTest::newRow("zero") << quint64(0) << QString("0.0.0.0");
    QTest::newRow("max") << quint64(0xFFFFFFFF) << QString("255.255.255.255");
}

void TestCommonUtil::toStringIp()
{
    QFETCH(quint64, value);
    QFETCH(QString, expected);
    // The value is printed and then parsed again, so both functions must agree on byte order.
    const std::string text = CCommonUtil::ToStringIp(static_cast<unsigned long>(value));
    QCOMPARE(QString::fromStdString(text), expected);
    QCOMPARE(static_cast<quint64>(CCommonUtil::ToULongIp(text)), value);
}

void TestCommonUtil::storedTimeIsUtc()
{
    const QString local = QStringLiteral("2026-03-15 08:30:00");
    // The stored form is the same wall time converted from the local zone to UTC, in the same text
    // format, and converting back restores the local text exactly.
    const std::string stored = CCommonUtil::AscLocalTime2SysTime(local.toUtf8().constData());
    QDateTime expected = QDateTime::fromString(local, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QCOMPARE(
        QString::fromStdString(stored), expected.toUTC().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    QCOMPARE(QString::fromStdString(CCommonUtil::SysTime2AscLocalTime(stored.c_str())), local);
}

void TestCommonUtil::storedTimeRejectsMalformed_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("date only") << QByteArray("2026-03-15");
    QTest::newRow("month 13") << QByteArray("2026-13-01 00:00:00");
    QTest::newRow("words") << QByteArray("yesterday noon");
}

void TestCommonUtil::storedTimeRejectsMalformed()
{
    QFETCH(QByteArray, text);
    // Malformed text gives an empty string in both directions, and a null pointer is accepted and
    // also gives an empty string.
    QVERIFY(CCommonUtil::AscLocalTime2SysTime(text.constData()).empty());
    QVERIFY(CCommonUtil::SysTime2AscLocalTime(text.constData()).empty());
    QVERIFY(CCommonUtil::AscLocalTime2SysTime(nullptr).empty());
}

void TestCommonUtil::dataPathFollowsEnvironment()
{
    // The data path ends in a slash, resolves to the folder named by the data-folder environment
    // variable, and exists.
    const QString path = QString::fromStdString(CCommonUtil::GetDefaultDataPath());
    QVERIFY(path.endsWith(QLatin1Char('/')));
    QCOMPARE(QDir(path).absolutePath(), QDir(qEnvironmentVariable("ORVANE_DATA_DIR")).absolutePath());
    QVERIFY(QDir(path).exists());
}

void TestCommonUtil::modulePathIsExecutableFolder()
{
    const QString path = CCommonUtil::GetModulePath();
    QVERIFY(path.endsWith(QLatin1Char('/')));
    // The module path is QCoreApplication::applicationDirPath() with a trailing slash.
    QCOMPARE(QDir(path).absolutePath(), QCoreApplication::applicationDirPath());
}

void TestCommonUtil::pictureFolders()
{
    const QString pics = CCommonUtil::GetPicTempDir();
    const QString small = CCommonUtil::GetLitPicTempDir();
    QVERIFY(pics.endsWith(QLatin1Char('/')));
    QVERIFY(small.endsWith(QLatin1Char('/')));
    // The two picture folders are distinct, exist, and lie under the data path.
    QVERIFY(pics != small);
    QVERIFY(QDir(pics).exists());
    QVERIFY(QDir(small).exists());
    QVERIFY(pics.startsWith(QString::fromStdString(CCommonUtil::GetDefaultDataPath())));
}

void TestCommonUtil::findPicFiles()
{
    const QString dir = CCommonUtil::GetPicTempDir() + QStringLiteral("find/");
    // A folder named sub.png shows that only files are listed, not every entry whose name ends in
    // a picture extension.
    QDir().mkpath(dir + QStringLiteral("sub.png"));
    for (const char* name : { "b.PNG", "a.jpg", "c.bmp", "notes.txt", "d.jpeg" }) {
        QFile f(dir + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QStringList names { "stale" };
    // The list is cleared before filling, since "stale" is gone. Extensions match in any case,
    // .txt is left out, and the names come sorted.
    QCOMPARE(CCommonUtil::FindPicFilesInDir(dir, names), 0);
    QCOMPARE(names, (QStringList { "a.jpg", "b.PNG", "c.bmp", "d.jpeg" }));
    // A missing folder gives 8 and leaves the list empty.
    QCOMPARE(CCommonUtil::FindPicFilesInDir(dir + QStringLiteral("missing/"), names), 8);
    QVERIFY(names.isEmpty());
    QDir(dir).removeRecursively();
}

void TestCommonUtil::genSameFileName()
{
    const std::string base = CCommonUtil::GetDefaultDataPath() + "gen/client_setup";
    QDir().mkpath(QString::fromStdString(CCommonUtil::GetDefaultDataPath() + "gen"));
    // The result is a name without extension: base itself while base plus ext is free, otherwise
    // base(1), then base(2), and so on. Each extension is checked on its own, so .exe is free
    // again.
    QCOMPARE(CCommonUtil::GenSameFileName(base, ".zip"), base);
    QFile(QString::fromStdString(base + ".zip")).open(QIODevice::WriteOnly);
    QCOMPARE(CCommonUtil::GenSameFileName(base, ".zip"), base + "(1)");
    QFile(QString::fromStdString(base + "(1).zip")).open(QIODevice::WriteOnly);
    QCOMPARE(CCommonUtil::GenSameFileName(base, ".zip"), base + "(2)");
    QCOMPARE(CCommonUtil::GenSameFileName(base, ".exe"), base);
    QDir(QString::fromStdString(CCommonUtil::GetDefaultDataPath() + "gen")).removeRecursively();
}

void TestCommonUtil::selectAssignedFile()
{
    // An empty or missing path gives 8.
    QCOMPARE(CCommonUtil::SelectAssignedFile(QString()), 8);
    QCOMPARE(CCommonUtil::SelectAssignedFile(CCommonUtil::GetPicTempDir() + QStringLiteral("none.jpg")), 8);
    const QString file = CCommonUtil::GetPicTempDir() + QStringLiteral("shown.jpg");
    QFile(file).open(QIODevice::WriteOnly);
    QCOMPARE(CCommonUtil::SelectAssignedFile(file), 4); // no desktop offscreen
    QFile::remove(file);
}

void TestCommonUtil::pathParts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::newRow("unix") << "/home/op/pics/cam_1.jpg" << "/home/op/pics" << "cam_1.jpg";
    QTest::newRow("native") << "C:\\pics\\cam.bmp" << "C:\\pics" << "cam.bmp";
    QTest::newRow("no folder") << "cam.jpg" << "" << "cam.jpg";
    QTest::newRow("a folder") << "/home/op/" << "/home/op" << "";
    // A dollar sign is kept as an ordinary character.
    QTest::newRow("dollar in the name") << "/p/a$b.jpg" << "/p" << "a$b.jpg";
}

void TestCommonUtil::pathParts()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QCOMPARE(CCommonUtil::GetFilePath(path), folder);
    QCOMPARE(CCommonUtil::GetFileName(path), name);
}

void TestCommonUtil::playDirection_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("forward");
    // Every backward speed code gives 0 and every forward one gives 1, including the separate 4x
    // codes used by the wall dialog.
    QTest::newRow("quarter") << int(PLAYBACK_SPEED_QUARTER) << 1;
    QTest::newRow("normal") << int(PLAYBACK_SPEED_NORMAL) << 1;
    QTest::newRow("16 times") << int(PLAYBACK_SPEED_16X) << 1;
    QTest::newRow("file 16 times") << int(PLAYBACK_SPEED_16X_FILE) << 1;
    QTest::newRow("back") << int(PLAYBACK_SPEED_BACK_1X) << 0;
    QTest::newRow("back 4 times") << int(PLAYBACK_SPEED_BACK_4X) << 0;
    QTest::newRow("back 16 times") << int(PLAYBACK_SPEED_BACK_16X) << 0;
    QTest::newRow("4 times, the wall dialog's code") << int(PLAYBACK_SPEED_4X_FAST) << 1;
    QTest::newRow("back 4 times, the wall dialog's code") << int(PLAYBACK_SPEED_BACK_4X_FAST) << 0;
}

void TestCommonUtil::playDirection()
{
    QFETCH(int, speed);
    QFETCH(int, forward);
    QCOMPARE(CCommonUtil::IsPlayForward(speed), forward);
}

void TestCommonUtil::localTimeText()
{
    const QDateTime t(QDate(2024, 3, 9), QTime(7, 5, 3));
    // Local time is formatted as yyyy-MM-dd hh:mm:ss with each field zero-padded, as the
    // single-digit fields of t show.
    QCOMPARE(CCommonUtil::GetLocalTimeString(t.toSecsSinceEpoch()), std::string("2024-03-09 07:05:03"));
    // Read back as the clip dialog does, it is the same time.
    const QDateTime back = QDateTime::fromString(
        QString::fromStdString(CCommonUtil::GetLocalTimeString(t.toSecsSinceEpoch())), "yyyy-MM-dd hh:mm:ss");
    // Parsing the text back in the same format gives the same seconds, so no zone shift is applied
    // in either direction.
    QCOMPARE(back.toSecsSinceEpoch(), t.toSecsSinceEpoch());
}

ORVANE_TEST(TestCommonUtil);
#include "tst_common_util.moc"
