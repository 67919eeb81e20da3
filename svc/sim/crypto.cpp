// Password encryption of CCommonUtil: AES-256-GCM with a per-installation key
// (the cipher itself in the crypto module, loaded with the first password).
//
// Stored form: base64 of  version (1 byte, 1) | nonce (12) | cipher text | tag (16).
// The version byte is also authenticated as associated data.
#include "common_util.h"
#include "svc_codes.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>

#include "service_manager.h"
#include "sim_crypto_module.h"
#include "sim_modules.h"

namespace {

using sim::CryptoModule;

constexpr size_t kKeySize = sim::kAesKeySize;
constexpr size_t kNonceSize = sim::kGcmNonceSize;
constexpr size_t kTagSize = sim::kGcmTagSize;
// Stored as the first byte of each blob; DecryptPassword rejects any other value.
constexpr unsigned char kVersion = 1;

using Key = std::array<unsigned char, kKeySize>;

// Guards the cached key and its source below. GetKey holds it across reading and creating the key
// file.
std::mutex g_keyMutex;
QByteArray g_keySource; // what chose the data folder when the key was cached
Key g_key {};
bool g_haveKey = false;

void LogKey(unsigned int level, const QString& text)
{
    CServiceManager::SysLog(static_cast<unsigned long long>(getpid()), 0, level, __FILE__, __LINE__, text);
}

// Reads a key file: 1 read, 0 missing, -1 present but unusable.
int ReadKeyFile(const CryptoModule& crypto, const std::string& path, Key& key)
{
    // Only a missing file counts as 0, which leads the caller to create one; any other open
    // failure is -1.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? 0 : -1;
    // One byte more than a key, so a longer file fills the buffer and fails the size check. With a
    // 32-byte key, a 33-byte file returns -1.
    unsigned char buf[kKeySize + 1];
    size_t got = 0;
    while (got < sizeof(buf)) {
        const ssize_t n = ::read(fd, buf + got, sizeof(buf) - got);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero bytes read means end of file.
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    struct stat st { };
    if (::fstat(fd, &st) == 0 && (st.st_mode & 0777) != 0600)
        ::fchmod(fd, 0600); // keep the key private even if someone loosened it
    ::close(fd);
    // A short or long file is unusable. The buffer is wiped either way.
    if (got != kKeySize) {
        crypto.cleanse(buf, sizeof(buf));
        return -1;
    }
    std::memcpy(key.data(), buf, kKeySize);
    crypto.cleanse(buf, sizeof(buf));
    return 1;
}

// Creates a fresh key file (mode 0600). False when it exists or cannot be written.
bool CreateKeyFile(const CryptoModule& crypto, const std::string& path, Key& key)
{
    if (!crypto.randomBytes(key.data(), key.size()))
        return false;
    // O_EXCL makes creation fail if another process has just created the file. GetKey then reads
    // that file on its second attempt.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::fchmod(fd, 0600);
    size_t put = 0;
    while (put < key.size()) {
        const ssize_t n = ::write(fd, key.data() + put, key.size() - put);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        put += static_cast<size_t>(n);
    }
    const bool ok = put == key.size() && ::fsync(fd) == 0;
    ::close(fd);
    // A partly written file is removed so a later read does not take it for a damaged key.
    if (!ok)
        ::unlink(path.c_str());
    return ok;
}

bool GetKey(const CryptoModule& crypto, Key& key)
{
    std::lock_guard<std::mutex> lock(g_keyMutex);
    // Cheaper than resolving the data folder on every call.
    const QByteArray source = qgetenv("ORVANE_DATA_DIR") + '\n' + qgetenv("HOME");
    if (g_haveKey && g_keySource == source) {
        key = g_key;
        return true;
    }
    const std::string path = CCommonUtil::GetDefaultDataPath() + "key.bin";
    // A missing or damaged file leads to creation. If creation fails the first time, the second
    // pass reads again and picks up a file made meanwhile; a second failure returns false.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int read = ReadKeyFile(crypto, path, key);
        if (read == 1)
            break;
        if (read < 0) {
            // A damaged key cannot decrypt anything; keep it for inspection and start anew.
            const QString aside = QString::fromStdString(path) + QStringLiteral(".bad-")
                + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
            // The rename result is not checked; CreateKeyFile then fails on the existing file and
            // the loop tries again.
            QFile::rename(QString::fromStdString(path), aside);
            LogKey(4,
                QStringLiteral("key file %1 unusable, kept as %2; stored passwords "
                               "must be entered again")
                    .arg(QString::fromStdString(path), aside));
        }
        if (CreateKeyFile(crypto, path, key))
            break;
        if (attempt == 1) {
            LogKey(5, QStringLiteral("cannot create key file %1").arg(QString::fromStdString(path)));
            return false;
        }
    }
    g_key = key;
    g_keySource = source;
    g_haveKey = true;
    return true;
}

} // namespace

// An empty password encrypts to an empty string. A 5-byte password makes 1+12+5+16 = 34 bytes,
// which base64 turns into 48 characters.
std::string CCommonUtil::EncryptPassword(const std::string& clear)
{
    if (clear.empty())
        return std::string();
    const CryptoModule* crypto = sim::LoadedCryptoModule();
    Key key;
    if (!crypto || !GetKey(*crypto, key))
        return std::string();

    std::string blob(1 + kNonceSize + clear.size() + kTagSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(&blob[0]);
    out[0] = kVersion;
    unsigned char* nonce = out + 1;
    unsigned char* cipher = nonce + kNonceSize;
    // A fresh random nonce per call means the same password encrypts differently each time. The
    // version byte (out, length 1) is the associated data.
    const bool ok = crypto->randomBytes(nonce, kNonceSize)
        && crypto->sealAes256Gcm(key.data(), nonce, out, 1, reinterpret_cast<const unsigned char*>(clear.data()),
            clear.size(), cipher, cipher + clear.size());
    // The local key copy is wiped whether sealing succeeded or not.
    crypto->cleanse(key.data(), key.size());
    if (!ok)
        return std::string();
    return QByteArray(blob.data(), static_cast<int>(blob.size())).toBase64().toStdString();
}

std::string CCommonUtil::DecryptPassword(const std::string& encrypted)
{
    if (encrypted.empty())
        return std::string();
    // Strict decoding: any invalid base64 character makes the result empty.
    const auto decoded = QByteArray::fromBase64Encoding(
        QByteArray::fromStdString(encrypted), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::string();
    const QByteArray& blob = *decoded;
    // 29 bytes is the minimum: version, nonce and tag around an empty cipher text.
    if (static_cast<size_t>(blob.size()) < 1 + kNonceSize + kTagSize
        || static_cast<unsigned char>(blob[0]) != kVersion)
        return std::string();
    const CryptoModule* crypto = sim::LoadedCryptoModule();
    Key key;
    if (!crypto || !GetKey(*crypto, key))
        return std::string();

    const auto* in = reinterpret_cast<const unsigned char*>(blob.constData());
    const unsigned char* nonce = in + 1;
    const unsigned char* cipher = nonce + kNonceSize;
    const size_t cipherLen = static_cast<size_t>(blob.size()) - 1 - kNonceSize - kTagSize;
    std::string clear(cipherLen, '\0');
    // A wrong key, altered bytes or altered version fail the tag check, and an empty string is
    // returned.
    const bool ok = crypto->openAes256Gcm(key.data(), nonce, in, 1, cipher, cipherLen, cipher + cipherLen,
        reinterpret_cast<unsigned char*>(&clear[0]));
    crypto->cleanse(key.data(), key.size());
    return ok ? clear : std::string();
}

int CCommonUtil::ClearTextEncrypt(const std::string& clear, std::string& out)
{
    out = EncryptPassword(clear);
    // An empty input counts as success with an empty output; otherwise an empty output means
    // failure.
    return clear.empty() || !out.empty() ? 0 : SVC_ERR_FAILED;
}

int CCommonUtil::ClearTextDecrypt(const std::string& stored, std::string& out)
{
    out = DecryptPassword(stored);
    // Same rule as ClearTextEncrypt: only a non-empty stored value that fails to decrypt returns
    // SVC_ERR_FAILED.
    return stored.empty() || !out.empty() ? 0 : SVC_ERR_FAILED;
}
