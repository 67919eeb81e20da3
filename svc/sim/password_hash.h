#pragma once
// Salted password hashes of the site's users (PBKDF2-HMAC-SHA256).

#include <string>

namespace sim {

struct PasswordHash {
    std::string salt; // base64
    std::string hash; // base64
    int iterations = 0;
};

// Iteration counts a stored hash may have; beyond them a check would take ages.
constexpr int kMinHashIterations = 1;
constexpr int kMaxHashIterations = 10000000;

PasswordHash HashPassword(const std::string& clear);
// A hash some password can match: salt, a hash of the right size, sane iterations.
bool IsUsableHash(const PasswordHash& stored);
bool CheckPassword(const PasswordHash& stored, const std::string& clear);

} // namespace sim
