// The libraries the service and the client load only when they first need
// them (OpenSSL in the crypto module, libzip in the archive module, Qt
// Network in the download module): not asked for by the service library or
// the client itself, and a module that cannot be loaded is a clear failure of
// what needs it, said once in the log.
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <elf.h>

#include <openssl/evp.h>

#include "common_util.h"
#include "password_hash.h"
#include "sim_cfg_archive.h"
#include "sim_control.h"
#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

namespace {

QString BinPath(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// The libraries a 64-bit ELF file asks the loader for (its DT_NEEDED
// entries); empty for anything else.
QStringList NeededLibraries(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const quint64 size = static_cast<quint64>(file.size());
    const uchar* data = file.map(0, file.size());
    Elf64_Ehdr header;
    if (!data || size < sizeof header)
        return {};
    std::memcpy(&header, data, sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64
        || header.e_shentsize != sizeof(Elf64_Shdr))
        return {};
    const auto inside = [size](quint64 offset, quint64 length) {
        return offset <= size && length <= size - offset;
    };
    if (!inside(header.e_shoff, quint64(header.e_shnum) * sizeof(Elf64_Shdr)))
        return {};
    const auto section = [&](quint64 index) {
        Elf64_Shdr s;
        std::memcpy(&s, data + header.e_shoff + index * sizeof s, sizeof s);
        return s;
    };
    QStringList needed;
    for (quint64 i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr dynamic = section(i);
        if (dynamic.sh_type != SHT_DYNAMIC || dynamic.sh_link >= header.e_shnum)
            continue;
        const Elf64_Shdr strings = section(dynamic.sh_link);
        if (!inside(dynamic.sh_offset, dynamic.sh_size) || !inside(strings.sh_offset, strings.sh_size))
            return {};
        for (quint64 at = 0; at + sizeof(Elf64_Dyn) <= dynamic.sh_size; at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            std::memcpy(&entry, data + dynamic.sh_offset + at, sizeof entry);
            if (entry.d_tag == DT_NULL)
                break;
            if (entry.d_tag != DT_NEEDED || entry.d_un.d_val >= strings.sh_size)
                continue;
            const char* name = reinterpret_cast<const char*>(data + strings.sh_offset + entry.d_un.d_val);
            needed << QString::fromLatin1(name, int(qstrnlen(name, uint(strings.sh_size - entry.d_un.d_val))));
        }
    }
    return needed;
}

bool Mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// Why `module` cannot be made missing in this process; null when it can. A
// module that failed to load stays missing for the process: only a process of
// the one suite (as CTest runs them) may make it fail.
const char* WhyNotAlone(const char* suite, const char* module)
{
    const QStringList args = QCoreApplication::arguments();
    const int at = args.indexOf(QStringLiteral("-suite"));
    if (at < 0 || args.value(at + 1) != QLatin1String(suite) || Mapped(module))
        return "a module may be made missing only in a process of its suite alone";
    return nullptr;
}

// The service looks for its modules in `folder` from now on.
bool UseModuleFolder(const QTemporaryDir& folder)
{
    if (!folder.isValid())
        return false;
    simctl::SetModuleFolder(folder.path().toStdString() + '/');
    return true;
}

int CountInLog(const QByteArray& text)
{
    return svctest::TodaysLog().count(text);
}

} // namespace

class TestServiceModules : public QObject {
    Q_OBJECT
private slots:
    void librariesAskedFor_data();
    void librariesAskedFor();
};

void TestServiceModules::librariesAskedFor_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("needs");
    QTest::addColumn<QStringList>("never");
    // Every program that links the service would load these before its main.
    const QStringList loadedLater { "libcrypto", "libssl", "libzip", "libbz2", "libyuv", "libjpeg" };
    QTest::newRow("service") << "libOrvaneSvc.so" << "libQt5Core.so" << loadedLater;
    QTest::newRow("crypto module") << "libOrvaneCrypto.so" << "libcrypto.so" << QStringList();
    QTest::newRow("archive module") << "libOrvaneArchive.so" << "libzip.so" << QStringList();
    // The client's own: Qt Network only with the first version download, the
    // chart library and print support with the first people-counting tab.
    QTest::newRow("client") << "OrvaneClient" << "libOrvaneSvc.so"
                            << QStringList { "libQt5Network", "libQCustomPlot", "libQt5PrintSupport" };
    QTest::newRow("download module") << "libOrvaneDownload.so" << "libQt5Network.so" << QStringList();
    QTest::newRow("chart module") << "libOrvaneCharts.so" << "libQCustomPlot" << QStringList { "libOrvaneSvc" };
}

void TestServiceModules::librariesAskedFor()
{
    QFETCH(QString, file);
    QFETCH(QString, needs);
    QFETCH(QStringList, never);
    const QStringList needed = NeededLibraries(BinPath(file));
    QVERIFY2(!needed.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(needs))).isEmpty(),
        qPrintable(needed.join(QLatin1Char(' '))));
    for (const QString& library : never)
        QVERIFY2(needed.filter(QRegularExpression(QLatin1Char('^') + library)).isEmpty(),
            qPrintable(library + QStringLiteral(" among ") + needed.join(QLatin1Char(' '))));
}

class TestCryptoModuleMissing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void passwordsStayUnencrypted();
    void passwordChecksFailClosed();
    void saidOnceInTheLog();

private:
    QTemporaryDir m_noModules;
};

void TestCryptoModuleMissing::initTestCase()
{
    if (const char* why = WhyNotAlone("TestCryptoModuleMissing", "libOrvaneCrypto"))
        QSKIP(why);
    QVERIFY(UseModuleFolder(m_noModules));
}

void TestCryptoModuleMissing::cleanupTestCase()
{
    simctl::SetModuleFolder(std::string());
}

void TestCryptoModuleMissing::passwordsStayUnencrypted()
{
    QCOMPARE(CCommonUtil::EncryptPassword("secret"), std::string());
    std::string out = "x";
    QCOMPARE(CCommonUtil::ClearTextEncrypt("secret", out), SVC_ERR_FAILED);
    QCOMPARE(out, std::string());
    QCOMPARE(CCommonUtil::Encrypt("secret", out), SVC_ERR_FAILED);
    QCOMPARE(out, std::string());
    // Stored text of the right form: version 1, nonce, cipher text, tag.
    const std::string stored = (QByteArray(1, '\x01') + QByteArray(12 + 6 + 16, '\x5a')).toBase64().toStdString();
    QCOMPARE(CCommonUtil::DecryptPassword(stored), std::string());
    QCOMPARE(CCommonUtil::ClearTextDecrypt(stored, out), SVC_ERR_FAILED);
    // Nothing to keep a key for.
    QVERIFY(!QFile::exists(svctest::DataDir() + QStringLiteral("key.bin")));
}

void TestCryptoModuleMissing::passwordChecksFailClosed()
{
    const QByteArray salt(16, '\x11');
    QByteArray hash(32, '\0');
    QCOMPARE(PKCS5_PBKDF2_HMAC("Orvane#2026", 11, reinterpret_cast<const unsigned char*>(salt.constData()),
                 salt.size(), 1000, EVP_sha256(), hash.size(), reinterpret_cast<unsigned char*>(hash.data())),
        1);
    sim::PasswordHash stored;
    stored.salt = salt.toBase64().toStdString();
    stored.hash = hash.toBase64().toStdString();
    stored.iterations = 1000;
    QVERIFY(!sim::CheckPassword(stored, "Orvane#2026"));
    QVERIFY(!sim::IsUsableHash(sim::HashPassword("Orvane#2026")));
    // No login on the demo site.
    svctest::FreshDemoSite(false);
    QVERIFY(svctest::LoginSuper() != SVC_OK);
    QVERIFY(Svc()->SessionGetLoginStatus() != SESSION_STATUS_LOGGED_IN);
}

void TestCryptoModuleMissing::saidOnceInTheLog()
{
    CCommonUtil::EncryptPassword("again");
    QTRY_COMPARE(CountInLog("OrvaneCrypto module not loaded"), 1);
    QVERIFY(svctest::TodaysLog().contains("libOrvaneCrypto"));
}

class TestArchiveModuleMissing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void exportAndImportFail();

private:
    QTemporaryDir m_onlyCrypto;
};

void TestArchiveModuleMissing::initTestCase()
{
    if (const char* why = WhyNotAlone("TestArchiveModuleMissing", "libOrvaneArchive"))
        QSKIP(why);
    // Logins need the crypto module.
    QVERIFY(QFile::link(BinPath(QStringLiteral("libOrvaneCrypto.so")), m_onlyCrypto.filePath("libOrvaneCrypto.so")));
    QVERIFY(UseModuleFolder(m_onlyCrypto));
    svctest::FreshDemoSite();
    QCOMPARE(Svc()->SessionGetLoginStatus(), SESSION_STATUS_LOGGED_IN);
}

void TestArchiveModuleMissing::cleanupTestCase()
{
    simctl::SetModuleFolder(std::string());
}

void TestArchiveModuleMissing::exportAndImportFail()
{
    QTemporaryDir dir;
    const QString exported = dir.filePath(QStringLiteral("configuration.zip"));
    QCOMPARE(Svc()->ExportSysConfig(exported.toStdString()), SVC_ERR_FILE_WRITE);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());

    const QString imported = dir.filePath(QStringLiteral("other.zip"));
    QVERIFY(svctest::WriteFile(imported, QByteArray("PK\x03\x04", 4) + QByteArray(100, 'z')));
    QCOMPARE(Svc()->ImportSysConfig(imported.toStdString()), SVC_ERR_CONFIG_INVALID);
    QVERIFY(!QFile::exists(svctest::SitePath() + QStringLiteral(".import")));
    QByteArray site;
    QString why;
    QVERIFY(!sim::ParseConfigArchive(QByteArray("PK"), site, &why));
    QVERIFY2(why.contains(QLatin1String("archive module")), qPrintable(why));

    QTRY_COMPARE(CountInLog("OrvaneArchive module not loaded"), 1);
    QCOMPARE(CountInLog("archive module is not loaded"), 2); // export and import each say why
}

ORVANE_TEST(TestServiceModules);
ORVANE_TEST(TestCryptoModuleMissing);
ORVANE_TEST(TestArchiveModuleMissing);
#include "tst_service_modules.moc"
