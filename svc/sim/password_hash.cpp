#include "password_hash.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace sim {
namespace {

constexpr int kIterations = 120000;
constexpr int kLeastSetIterations = 1000;
constexpr int kSaltSize = 16;
constexpr int kHashSize = 32;

// The key derivation runs SHA-256 block by block, which OpenSSL 3 offers only
// among its deprecated calls.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

void StoreBigEndian(unsigned char* out, const SHA256_CTX& ctx)
{
    for (int i = 0; i < 8; ++i) {
        out[4 * i] = static_cast<unsigned char>(ctx.h[i] >> 24);
        out[4 * i + 1] = static_cast<unsigned char>(ctx.h[i] >> 16);
        out[4 * i + 2] = static_cast<unsigned char>(ctx.h[i] >> 8);
        out[4 * i + 3] = static_cast<unsigned char>(ctx.h[i]);
    }
}

// PBKDF2-HMAC-SHA256 of one output block, the same result as OpenSSL's
// PKCS5_PBKDF2_HMAC. Every round after the first hashes exactly one padded
// block inside and one outside, from the key's states made once; OpenSSL's
// general HMAC spends more than the hashing itself on each round, and a
// login waits for 120,000 of them.
bool Derive(const std::string& clear, const QByteArray& salt, int iterations, QByteArray& out)
{
    static_assert(kHashSize == SHA256_DIGEST_LENGTH, "one block of output");
    if (iterations < 1)
        return false;
    unsigned char key[SHA256_CBLOCK] = {};
    if (clear.size() > sizeof key)
        SHA256(reinterpret_cast<const unsigned char*>(clear.data()), clear.size(), key);
    else
        std::copy(clear.begin(), clear.end(), key);
    unsigned char pad[SHA256_CBLOCK];
    SHA256_CTX inner;
    SHA256_CTX outer;
    for (size_t i = 0; i < sizeof pad; ++i)
        pad[i] = key[i] ^ 0x36;
    SHA256_Init(&inner);
    SHA256_Update(&inner, pad, sizeof pad);
    for (size_t i = 0; i < sizeof pad; ++i)
        pad[i] = key[i] ^ 0x5c;
    SHA256_Init(&outer);
    SHA256_Update(&outer, pad, sizeof pad);
    OPENSSL_cleanse(key, sizeof key);
    OPENSSL_cleanse(pad, sizeof pad);

    // U1 = HMAC(salt || 00 00 00 01)
    unsigned char u[SHA256_DIGEST_LENGTH];
    static const unsigned char kFirstBlock[4] = { 0, 0, 0, 1 };
    SHA256_CTX ctx = inner;
    SHA256_Update(&ctx, salt.constData(), static_cast<size_t>(salt.size()));
    SHA256_Update(&ctx, kFirstBlock, sizeof kFirstBlock);
    SHA256_Final(u, &ctx);
    ctx = outer;
    SHA256_Update(&ctx, u, sizeof u);
    SHA256_Final(u, &ctx);
    unsigned char sum[SHA256_DIGEST_LENGTH];
    std::copy(std::begin(u), std::end(u), sum);

    // U(n) = HMAC(U(n-1)): 32 bytes after the 64 of the pad, so one block
    // with its padding and length (96 bytes, in bits) fixed.
    unsigned char block[SHA256_CBLOCK] = {};
    block[SHA256_DIGEST_LENGTH] = 0x80;
    block[SHA256_CBLOCK - 2] = (96 * 8) >> 8;
    block[SHA256_CBLOCK - 1] = (96 * 8) & 0xff;
    for (int round = 1; round < iterations; ++round) {
        std::copy(std::begin(u), std::end(u), block);
        ctx = inner;
        SHA256_Transform(&ctx, block);
        StoreBigEndian(block, ctx);
        ctx = outer;
        SHA256_Transform(&ctx, block);
        StoreBigEndian(u, ctx);
        for (size_t i = 0; i < sizeof sum; ++i)
            sum[i] ^= u[i];
    }
    out = QByteArray(reinterpret_cast<const char*>(sum), sizeof sum);
    OPENSSL_cleanse(&inner, sizeof inner);
    OPENSSL_cleanse(&outer, sizeof outer);
    OPENSSL_cleanse(&ctx, sizeof ctx);
    OPENSSL_cleanse(u, sizeof u);
    OPENSSL_cleanse(block, sizeof block);
    OPENSSL_cleanse(sum, sizeof sum);
    return true;
}

#pragma GCC diagnostic pop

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
