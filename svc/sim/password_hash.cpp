#include "password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>

namespace sim {
namespace {

constexpr int kIterations = 120000;
constexpr int kLeastSetIterations = 1000;
constexpr int kSaltSize = 16;
constexpr int kHashSize = 32;

bool Derive(const std::string& clear, const QByteArray& salt, int iterations, QByteArray& out)
{
    out.resize(kHashSize);
    return PKCS5_PBKDF2_HMAC(clear.data(), static_cast<int>(clear.size()),
               reinterpret_cast<const unsigned char*>(salt.constData()), salt.size(), iterations,
               EVP_sha256(), kHashSize, reinterpret_cast<unsigned char*>(out.data()))
        == 1;
}

// New hashes take the site's strength. A test run lowers it
// (ORVANE_SIM_HASH_ITERATIONS): each of its processes seeds the demo users and
// logs in again and again. A stored hash keeps its own count, so a check never
// depends on the setting.
int NewHashIterations()
{
    static const int iterations = [] {
        bool ok = false;
        const int set = qEnvironmentVariableIntValue("ORVANE_SIM_HASH_ITERATIONS", &ok);
        return ok ? std::clamp(set, kLeastSetIterations, kIterations) : kIterations;
    }();
    return iterations;
}

} // namespace

PasswordHash HashPassword(const std::string& clear)
{
    PasswordHash result;
    QByteArray salt(kSaltSize, '\0');
    QByteArray hash;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltSize) != 1
        || !Derive(clear, salt, NewHashIterations(), hash))
        return result; // empty hash: matches no password
    result.salt = salt.toBase64().toStdString();
    result.hash = hash.toBase64().toStdString();
    result.iterations = NewHashIterations();
    return result;
}

bool IsUsableHash(const PasswordHash& stored)
{
    return stored.iterations >= kMinHashIterations && stored.iterations <= kMaxHashIterations
        && !QByteArray::fromBase64(QByteArray::fromStdString(stored.salt)).isEmpty()
        && QByteArray::fromBase64(QByteArray::fromStdString(stored.hash)).size() == kHashSize;
}

bool CheckPassword(const PasswordHash& stored, const std::string& clear)
{
    if (!IsUsableHash(stored))
        return false;
    const QByteArray salt = QByteArray::fromBase64(QByteArray::fromStdString(stored.salt));
    const QByteArray expected = QByteArray::fromBase64(QByteArray::fromStdString(stored.hash));
    QByteArray actual;
    if (!Derive(clear, salt, stored.iterations, actual))
        return false;
    return CRYPTO_memcmp(actual.constData(), expected.constData(), kHashSize) == 0;
}

} // namespace sim
