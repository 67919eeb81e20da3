#include "password_hash.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>

#include "sim_crypto_module.h"
#include "sim_modules.h"

namespace sim {
namespace {

constexpr int kIterations = 120000;
constexpr int kLeastSetIterations = 1000;
constexpr int kSaltSize = 16;
constexpr int kHashSize = static_cast<int>(kPbkdf2Size);

bool Derive(
    const CryptoModule& crypto, const std::string& clear, const QByteArray& salt, int iterations, QByteArray& out)
{
    out = QByteArray(kHashSize, '\0');
    return crypto.pbkdf2Sha256(reinterpret_cast<const unsigned char*>(clear.data()), clear.size(),
        reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<size_t>(salt.size()), iterations,
        reinterpret_cast<unsigned char*>(out.data()));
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
    const CryptoModule* crypto = LoadedCryptoModule();
    QByteArray salt(kSaltSize, '\0');
    QByteArray hash;
    // Failed (without the module, say): an empty hash, which matches no password.
    if (!crypto || !crypto->randomBytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltSize)
        || !Derive(*crypto, clear, salt, NewHashIterations(), hash))
        return result;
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
    const CryptoModule* crypto = LoadedCryptoModule();
    if (!crypto || !IsUsableHash(stored))
        return false;
    const QByteArray salt = QByteArray::fromBase64(QByteArray::fromStdString(stored.salt));
    const QByteArray expected = QByteArray::fromBase64(QByteArray::fromStdString(stored.hash));
    QByteArray actual;
    if (!Derive(*crypto, clear, salt, stored.iterations, actual))
        return false;
    return crypto->equalConstantTime(actual.constData(), expected.constData(), kHashSize);
}

} // namespace sim
