/*
 * Tests password protection in CCommonUtil and the PBKDF2 hashing in sim. EncryptPassword turns
 * text into base64 with a fresh nonce on each call, under a key kept in key.bin of the current
 * data folder. DecryptPassword returns the text, or an empty string for anything malformed,
 * altered or made under another key. OtherDataFolder moves the data folder to show that each
 * folder has its own 32-byte, owner-only key and that a damaged key file is set aside and
 * replaced. The hash tests compare CheckPassword and HashPassword with OpenSSL's PKCS5_PBKDF2_HMAC
 * over SHA-256.
 */
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <openssl/evp.h>

#include "common_util.h"
#include "password_hash.h"
#include "svc_test_util.h"
#include "test_registry.h"

class TestCrypto : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void sameTextEncryptsDifferently();
    void emptyStaysEmpty();
    void rejectsGarbageAndTampering_data();
    void rejectsGarbageAndTampering();
    void keyFileIsPrivate();
    void keyBelongsToItsDataFolder();
    void damagedKeyIsReplaced();
    void passwordHashIsPbkdf2_data();
    void passwordHashIsPbkdf2();
};

namespace {
// Points the library at another data folder for the life of the object.
class OtherDataFolder {
public:
    // Saves the current data-folder variable, then points it at the temporary folder with a
    // trailing slash. m_dir is declared first, so it already exists when the body reads its path.
    OtherDataFolder()
        : m_saved(qgetenv("ORVANE_DATA_DIR"))
    {
        qputenv("ORVANE_DATA_DIR", m_dir.path().toUtf8() + "/");
    }
    // Restores the saved value before m_dir is destroyed and its temporary folder removed.
    ~OtherDataFolder() { qputenv("ORVANE_DATA_DIR", m_saved); }
    QString Path() const { return m_dir.path() + QLatin1Char('/'); }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
};
} // namespace

void TestCrypto::roundTrip_data()
{
    QTest::addColumn<QByteArray>("clear");
    QTest::newRow("short") << QByteArray("a");
    QTest::newRow("demo password") << QByteArray("Orvane#2026");
    QTest::newRow("utf-8") << QString::fromUtf8("密码 Pässwörd").toUtf8();
    // The embedded nul and the long input check that the text is handled as bytes with an explicit
    // length.
    QTest::newRow("embedded nul") << QByteArray("ab\0cd", 5);
    QTest::newRow("long") << QByteArray(4000, 'x');
}

void TestCrypto::roundTrip()
{
    QFETCH(QByteArray, clear);
    const std::string encrypted = CCommonUtil::EncryptPassword(clear.toStdString());
    QVERIFY(!encrypted.empty());
    if (clear.size() >= 8) // shorter texts may occur in any base64 by chance
        QVERIFY(!QByteArray::fromStdString(encrypted).contains(clear));
    // Decryption must give back exactly the same bytes.
    QCOMPARE(QByteArray::fromStdString(CCommonUtil::DecryptPassword(encrypted)), clear);
}

void TestCrypto::sameTextEncryptsDifferently()
{
    const std::string a = CCommonUtil::EncryptPassword("secret");
    const std::string b = CCommonUtil::EncryptPassword("secret");
    QVERIFY(a != b); // fresh nonce each time
    QCOMPARE(CCommonUtil::DecryptPassword(b), std::string("secret"));
}

void TestCrypto::emptyStaysEmpty()
{
    // Empty maps to empty in both directions, so an empty result from DecryptPassword cannot tell
    // a refused input from an empty password.
    QVERIFY(CCommonUtil::EncryptPassword("").empty());
    QVERIFY(CCommonUtil::DecryptPassword("").empty());
}

void TestCrypto::rejectsGarbageAndTampering_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray good = QByteArray::fromStdString(CCommonUtil::EncryptPassword("Tamper-Me-1"));
    const QByteArray raw = QByteArray::fromBase64(good);
    // flipped toggles the lowest bit of one byte of the decoded message and encodes it again. Each
    // row thus damages a single named part while staying valid base64.
    auto flipped = [&](int index) {
        QByteArray b = raw;
        b[index] = static_cast<char>(b[index] ^ 0x01);
        return b.toBase64();
    };
    QTest::newRow("not base64") << QByteArray("not base64 !!");
    QTest::newRow("clear text") << QByteArray("Tamper-Me-1");
    QTest::newRow("too short") << QByteArray("AQID");
    QTest::newRow("version byte") << flipped(0);
    QTest::newRow("nonce") << flipped(3);
    QTest::newRow("cipher text") << flipped(14);
    QTest::newRow("tag") << flipped(raw.size() - 1);
    QTest::newRow("truncated") << raw.left(raw.size() - 1).toBase64();
    QTest::newRow("appended") << (raw + 'x').toBase64();
    QTest::newRow("random bytes") << QByteArray(64, '\x7f').toBase64();
}

void TestCrypto::rejectsGarbageAndTampering()
{
    QFETCH(QByteArray, text);
    // Every row, whether malformed, changed by one bit, or one byte shorter or longer, must
    // decrypt to an empty string.
    QCOMPARE(CCommonUtil::DecryptPassword(text.toStdString()), std::string());
}

void TestCrypto::keyFileIsPrivate()
{
    // Encrypting first makes sure key.bin has been created.
    CCommonUtil::EncryptPassword("make sure the key exists");
    const QString key = svctest::DataDir() + QStringLiteral("key.bin");
    struct stat st { };
    QCOMPARE(::stat(QFile::encodeName(key).constData(), &st), 0);
    // Mode bits 0600 allow reading and writing by the owner only, and the key is 32 bytes.
    QCOMPARE(static_cast<int>(st.st_mode & 0777), 0600);
    QCOMPARE(static_cast<long long>(st.st_size), 32LL);
}

void TestCrypto::keyBelongsToItsDataFolder()
{
    // Encrypted under the key of the normal data folder before the folder is switched.
    const std::string encrypted = CCommonUtil::EncryptPassword("installation-one");
    {
        OtherDataFolder other;
        // Another installation has its own key and cannot read ours.
        QVERIFY(!CCommonUtil::EncryptPassword("installation-two").empty());
        QVERIFY(QFile::exists(other.Path() + QStringLiteral("key.bin")));
        // A key made in another folder cannot open text made under the first key, so decryption
        // returns empty.
        QCOMPARE(CCommonUtil::DecryptPassword(encrypted), std::string());
    }
    // Back home the key is read again from its file.
    QCOMPARE(CCommonUtil::DecryptPassword(encrypted), std::string("installation-one"));
}

void TestCrypto::damagedKeyIsReplaced()
{
    OtherDataFolder other;
    // A 5-byte key file is written before any encryption happens in this folder.
    QFile key(other.Path() + QStringLiteral("key.bin"));
    QVERIFY(key.open(QIODevice::WriteOnly));
    key.write("short");
    key.close();

    const std::string encrypted = CCommonUtil::EncryptPassword("after-repair");
    QCOMPARE(CCommonUtil::DecryptPassword(encrypted), std::string("after-repair"));
    // The short file is replaced by a 32-byte key, and the damaged one is kept aside under exactly
    // one name starting with key.bin.bad-.
    QCOMPARE(key.size(), qint64(32));
    const QStringList aside = QDir(other.Path()).entryList({ QStringLiteral("key.bin.bad-*") });
    QCOMPARE(aside.size(), 1);
}

void TestCrypto::passwordHashIsPbkdf2_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    // Rows cover 1, 2 and 1000 rounds, an empty password, and passwords of 64 and 65 bytes on
    // either side of the 64-byte SHA-256 block, past which HMAC hashes the key first. They also
    // cover salts of one byte and of more than one block.
    const QByteArray salt16 = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    QTest::newRow("one round") << QByteArray("Orvane#2026") << salt16 << 1;
    QTest::newRow("two rounds") << QByteArray("Orvane#2026") << salt16 << 2;
    QTest::newRow("a thousand rounds") << QByteArray("Orvane#2026") << salt16 << 1000;
    QTest::newRow("empty password") << QByteArray() << salt16 << 3;
    QTest::newRow("password of one block") << QByteArray(64, 'k') << salt16 << 3;
    QTest::newRow("password past one block") << QByteArray(65, 'k') << salt16 << 3;
    QTest::newRow("utf-8 password") << QString::fromUtf8("密码 Pässwörd").toUtf8() << salt16 << 3;
    QTest::newRow("one-byte salt") << QByteArray("Orvane#2026") << QByteArray(1, '\x7f') << 3;
    QTest::newRow("salt over a block") << QByteArray("Orvane#2026") << QByteArray(100, '\xa5') << 3;
}

// Stored hashes were made by OpenSSL's PBKDF2: a check must keep matching them.
void TestCrypto::passwordHashIsPbkdf2()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    // The expected value is a 32-byte PBKDF2-HMAC-SHA256 result from OpenSSL, whose call returns 1
    // on success.
    QByteArray expected(32, '\0');
    QCOMPARE(PKCS5_PBKDF2_HMAC(password.constData(), password.size(),
                 reinterpret_cast<const unsigned char*>(salt.constData()), salt.size(), iterations, EVP_sha256(),
                 expected.size(), reinterpret_cast<unsigned char*>(expected.data())),
        1);
    sim::PasswordHash stored;
    // Salt and hash are stored as base64 text.
    stored.salt = salt.toBase64().toStdString();
    stored.hash = expected.toBase64().toStdString();
    stored.iterations = iterations;
    QVERIFY(sim::CheckPassword(stored, password.toStdString()));
    // A changed password or a changed round count must no longer match, which shows that the
    // stored count is really used.
    QVERIFY(!sim::CheckPassword(stored, password.toStdString() + "x"));
    stored.iterations = iterations + 1;
    QVERIFY(!sim::CheckPassword(stored, password.toStdString()));

    // A new hash is PBKDF2 of its own salt and count.
    const sim::PasswordHash made = sim::HashPassword(password.toStdString());
    // The new hash's salt is decoded, PBKDF2 is run again with its stored count, and the base64
    // result must equal the stored hash.
    const QByteArray madeSalt = QByteArray::fromBase64(QByteArray::fromStdString(made.salt));
    QByteArray remade(32, '\0');
    QCOMPARE(PKCS5_PBKDF2_HMAC(password.constData(), password.size(),
                 reinterpret_cast<const unsigned char*>(madeSalt.constData()), madeSalt.size(), made.iterations,
                 EVP_sha256(), remade.size(), reinterpret_cast<unsigned char*>(remade.data())),
        1);
    QCOMPARE(remade.toBase64().toStdString(), made.hash);
}

ORVANE_TEST(TestCrypto);
#include "tst_crypto.moc"
