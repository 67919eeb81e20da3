// The crypto module: the stand-in's OpenSSL calls behind plain functions.
#include "sim_crypto_module.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>
#include <utility>

namespace sim {
namespace {

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// The cipher's implementation, looked up once for the process: looked up on
// every call it is most of a short password's cost, and the site's load
// decrypts one per device.
const EVP_CIPHER* Aes256Gcm()
{
    static const EVP_CIPHER* const cipher = [] {
        const EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
        return fetched ? fetched : EVP_aes_256_gcm();
    }();
    return cipher;
}

bool RandomBytes(unsigned char* out, size_t size)
{
    return size <= INT_MAX && RAND_bytes(out, static_cast<int>(size)) == 1;
}

// A context for one message, the associated data given; null on failure.
CtxPtr StartAes256Gcm(
    bool encrypt, const unsigned char* key, const unsigned char* nonce, const unsigned char* aad, size_t aadSize)
{
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    const bool ok = ctx && aadSize <= INT_MAX
        && EVP_CipherInit_ex(ctx.get(), Aes256Gcm(), nullptr, nullptr, nullptr, encrypt) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kGcmNonceSize, nullptr) == 1
        && EVP_CipherInit_ex(ctx.get(), nullptr, nullptr, key, nonce, encrypt) == 1
        && EVP_CipherUpdate(ctx.get(), nullptr, &len, aad, static_cast<int>(aadSize)) == 1;
    return ok ? std::move(ctx) : CtxPtr();
}

bool SealAes256Gcm(const unsigned char* key, const unsigned char* nonce, const unsigned char* aad, size_t aadSize,
    const unsigned char* in, size_t size, unsigned char* out, unsigned char* tag)
{
    const CtxPtr ctx = size <= INT_MAX ? StartAes256Gcm(true, key, nonce, aad, aadSize) : CtxPtr();
    int len = 0;
    bool ok = ctx && EVP_EncryptUpdate(ctx.get(), out, &len, in, static_cast<int>(size)) == 1;
    int total = len;
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), out + total, &len) == 1;
    total += len;
    return ok && static_cast<size_t>(total) == size
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kGcmTagSize, tag) == 1;
}

bool OpenAes256Gcm(const unsigned char* key, const unsigned char* nonce, const unsigned char* aad, size_t aadSize,
    const unsigned char* in, size_t size, const unsigned char* tag, unsigned char* out)
{
    unsigned char expected[kGcmTagSize];
    std::copy(tag, tag + kGcmTagSize, expected);
    const CtxPtr ctx = size <= INT_MAX ? StartAes256Gcm(false, key, nonce, aad, aadSize) : CtxPtr();
    int len = 0;
    bool ok = ctx && EVP_DecryptUpdate(ctx.get(), out, &len, in, static_cast<int>(size)) == 1;
    int total = len;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kGcmTagSize, expected) == 1
        && EVP_DecryptFinal_ex(ctx.get(), out + total, &len) == 1;
    total += len;
    if (!ok || static_cast<size_t>(total) != size) {
        OPENSSL_cleanse(out, size);
        return false;
    }
    return true;
}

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
bool Pbkdf2Sha256(const unsigned char* password, size_t size, const unsigned char* salt, size_t saltSize,
    int iterations, unsigned char* out)
{
    static_assert(kPbkdf2Size == SHA256_DIGEST_LENGTH, "one block of output");
    if (iterations < 1)
        return false;
    unsigned char key[SHA256_CBLOCK] = {};
    if (size > sizeof key)
        SHA256(password, size, key);
    else
        std::copy(password, password + size, key);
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
    SHA256_Update(&ctx, salt, saltSize);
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
    std::copy(std::begin(sum), std::end(sum), out);
    OPENSSL_cleanse(&inner, sizeof inner);
    OPENSSL_cleanse(&outer, sizeof outer);
    OPENSSL_cleanse(&ctx, sizeof ctx);
    OPENSSL_cleanse(u, sizeof u);
    OPENSSL_cleanse(block, sizeof block);
    OPENSSL_cleanse(sum, sizeof sum);
    return true;
}

#pragma GCC diagnostic pop

bool EqualConstantTime(const void* a, const void* b, size_t size)
{
    return CRYPTO_memcmp(a, b, size) == 0;
}

const CryptoModule kModule = { RandomBytes, SealAes256Gcm, OpenAes256Gcm, Pbkdf2Sha256, EqualConstantTime,
    OPENSSL_cleanse };

} // namespace
} // namespace sim

extern "C" __attribute__((visibility("default"))) const sim::CryptoModule* OrvaneCryptoModule()
{
    return &sim::kModule;
}
