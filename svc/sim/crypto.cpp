// Password encryption of CCommonUtil: AES-256-GCM with a per-installation key.
//
// Stored form: base64 of  version (1 byte, 1) | nonce (12) | cipher text | tag (16).
// The version byte is also authenticated as associated data.
#include "common_util.h"
#include "svc_codes.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QDateTime>
#include <QFile>

#include "service_manager.h"

namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
constexpr unsigned char kVersion = 1;

using Key = std::array<unsigned char, kKeySize>;

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// The cipher's implementation, looked up once for the process: looked up on
// every call it is most of a short password's cost, and the site's load
// decrypts one per device.
const EVP_CIPHER* PasswordCipher()
{
    static const EVP_CIPHER* const cipher = [] {
        const EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
        return fetched ? fetched : EVP_aes_256_gcm();
    }();
    return cipher;
}

std::mutex g_keyMutex;
QByteArray g_keySource; // what chose the data folder when the key was cached
Key g_key {};
bool g_haveKey = false;

void LogKey(unsigned int level, const QString& text)
{
    CServiceManager::SysLog(static_cast<unsigned long long>(getpid()), 0, level, __FILE__, __LINE__, text);
}

// Reads a key file: 1 read, 0 missing, -1 present but unusable.
int ReadKeyFile(const std::string& path, Key& key)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? 0 : -1;
    unsigned char buf[kKeySize + 1];
    size_t got = 0;
    while (got < sizeof(buf)) {
        const ssize_t n = ::read(fd, buf + got, sizeof(buf) - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    struct stat st { };
    if (::fstat(fd, &st) == 0 && (st.st_mode & 0777) != 0600)
        ::fchmod(fd, 0600); // keep the key private even if someone loosened it
    ::close(fd);
    if (got != kKeySize) {
        OPENSSL_cleanse(buf, sizeof(buf));
        return -1;
    }
    std::memcpy(key.data(), buf, kKeySize);
    OPENSSL_cleanse(buf, sizeof(buf));
    return 1;
}

// Creates a fresh key file (mode 0600). False when it exists or cannot be written.
bool CreateKeyFile(const std::string& path, Key& key)
{
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1)
        return false;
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
    if (!ok)
        ::unlink(path.c_str());
    return ok;
}

bool GetKey(Key& key)
{
    std::lock_guard<std::mutex> lock(g_keyMutex);
    // Cheaper than resolving the data folder on every call.
    const QByteArray source = qgetenv("ORVANE_DATA_DIR") + '\n' + qgetenv("HOME");
    if (g_haveKey && g_keySource == source) {
        key = g_key;
        return true;
    }
    const std::string path = CCommonUtil::GetDefaultDataPath() + "key.bin";
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int read = ReadKeyFile(path, key);
        if (read == 1)
            break;
        if (read < 0) {
            // A damaged key cannot decrypt anything; keep it for inspection and start anew.
            const QString aside = QString::fromStdString(path) + QStringLiteral(".bad-")
                + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
            QFile::rename(QString::fromStdString(path), aside);
            LogKey(4,
                QStringLiteral("key file %1 unusable, kept as %2; stored passwords "
                               "must be entered again")
                    .arg(QString::fromStdString(path), aside));
        }
        if (CreateKeyFile(path, key))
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

std::string CCommonUtil::EncryptPassword(const std::string& clear)
{
    if (clear.empty())
        return std::string();
    Key key;
    if (!GetKey(key))
        return std::string();

    std::string blob(1 + kNonceSize + clear.size() + kTagSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(&blob[0]);
    out[0] = kVersion;
    unsigned char* nonce = out + 1;
    unsigned char* cipher = nonce + kNonceSize;
    bool ok = RAND_bytes(nonce, static_cast<int>(kNonceSize)) == 1;

    CtxPtr ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    int total = 0;
    ok = ok && ctx && EVP_EncryptInit_ex(ctx.get(), PasswordCipher(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1
        && EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce) == 1
        && EVP_EncryptUpdate(ctx.get(), nullptr, &len, out, 1) == 1
        && EVP_EncryptUpdate(ctx.get(), cipher, &len, reinterpret_cast<const unsigned char*>(clear.data()),
               static_cast<int>(clear.size()))
            == 1;
    total = len;
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), cipher + total, &len) == 1;
    total += len;
    ok = ok && static_cast<size_t>(total) == clear.size()
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, cipher + total) == 1;
    OPENSSL_cleanse(key.data(), key.size());
    if (!ok)
        return std::string();
    return QByteArray(blob.data(), static_cast<int>(blob.size())).toBase64().toStdString();
}

std::string CCommonUtil::DecryptPassword(const std::string& encrypted)
{
    if (encrypted.empty())
        return std::string();
    const auto decoded = QByteArray::fromBase64Encoding(
        QByteArray::fromStdString(encrypted), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::string();
    const QByteArray& blob = *decoded;
    if (static_cast<size_t>(blob.size()) < 1 + kNonceSize + kTagSize
        || static_cast<unsigned char>(blob[0]) != kVersion)
        return std::string();
    Key key;
    if (!GetKey(key))
        return std::string();

    const auto* in = reinterpret_cast<const unsigned char*>(blob.constData());
    const unsigned char* nonce = in + 1;
    const unsigned char* cipher = nonce + kNonceSize;
    const size_t cipherLen = static_cast<size_t>(blob.size()) - 1 - kNonceSize - kTagSize;
    unsigned char tag[kTagSize];
    std::memcpy(tag, cipher + cipherLen, kTagSize);

    std::string clear(cipherLen, '\0');
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    int total = 0;
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), PasswordCipher(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1
        && EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce) == 1
        && EVP_DecryptUpdate(ctx.get(), nullptr, &len, in, 1) == 1
        && EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(&clear[0]), &len, cipher,
               static_cast<int>(cipherLen))
            == 1;
    total = len;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1
        && EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(&clear[0]) + total, &len) == 1;
    OPENSSL_cleanse(key.data(), key.size());
    if (!ok) {
        OPENSSL_cleanse(&clear[0], clear.size());
        return std::string();
    }
    clear.resize(static_cast<size_t>(total + len));
    return clear;
}

int CCommonUtil::ClearTextEncrypt(const std::string& clear, std::string& out)
{
    out = EncryptPassword(clear);
    return clear.empty() || !out.empty() ? 0 : SVC_ERR_FAILED;
}

int CCommonUtil::ClearTextDecrypt(const std::string& stored, std::string& out)
{
    out = DecryptPassword(stored);
    return stored.empty() || !out.empty() ? 0 : SVC_ERR_FAILED;
}
