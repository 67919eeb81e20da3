#pragma once
// Salted password hashes of the site's users (PBKDF2-HMAC-SHA256).

#include <string>

namespace sim {

struct PasswordHash {
    std::string salt; // base64
    std::string hash; // base64
    int iterations = 0;
};

PasswordHash HashPassword(const std::string& clear);
bool CheckPassword(const PasswordHash& stored, const std::string& clear);

} // namespace sim
