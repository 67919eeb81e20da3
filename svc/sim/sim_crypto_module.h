#pragma once
// The crypto module (libOrvaneCrypto) holds the stand-in's OpenSSL calls, so
// that libcrypto is loaded with the first password encrypted or checked, on
// the thread that needs it, not before every program's main. The service
// keeps key files, stored formats and counts; the module only computes.

#include <cstddef>

namespace sim {

constexpr size_t kAesKeySize = 32;
constexpr size_t kGcmNonceSize = 12;
constexpr size_t kGcmTagSize = 16;
constexpr size_t kPbkdf2Size = 32;

struct CryptoModule {
    // Bytes from the system's generator; false when it gives none.
    bool (*randomBytes)(unsigned char* out, size_t size);
    // AES-256-GCM of `size` bytes into `out` (as many) and the tag; `aad` is
    // authenticated as well. False on any failure.
    bool (*sealAes256Gcm)(const unsigned char* key, const unsigned char* nonce, const unsigned char* aad,
        size_t aadSize, const unsigned char* in, size_t size, unsigned char* out, unsigned char* tag);
    // The way back; false also when anything was changed (then `out` is cleansed).
    bool (*openAes256Gcm)(const unsigned char* key, const unsigned char* nonce, const unsigned char* aad,
        size_t aadSize, const unsigned char* in, size_t size, const unsigned char* tag, unsigned char* out);
    // One block of PBKDF2-HMAC-SHA256; false for fewer than one iteration.
    bool (*pbkdf2Sha256)(const unsigned char* password, size_t size, const unsigned char* salt, size_t saltSize,
        int iterations, unsigned char* out);
    // Equality in a time that does not tell where two secrets differ.
    bool (*equalConstantTime)(const void* a, const void* b, size_t size);
    // Overwrites a secret in a way the compiler cannot drop.
    void (*cleanse)(void* data, size_t size);
};

// The module's one entry.
using CryptoModuleFn = const CryptoModule* (*)();
constexpr const char kCryptoModuleEntry[] = "OrvaneCryptoModule";
constexpr const char kCryptoModule[] = "OrvaneCrypto";

} // namespace sim
