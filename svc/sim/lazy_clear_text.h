#pragma once
// A password kept in the form site.json stores it and opened the first time
// it is asked for. The site is read on the way to the first window; opening
// every device's password there loaded the crypto module and OpenSSL first.
// Copies share what was opened, so a device is decrypted once however often
// its record is copied; readers under the site's shared lock may open it
// together.

#include <memory>
#include <mutex>
#include <string>

namespace sim {

class LazyClearText {
public:
    LazyClearText() = default;
    // Known in clear already.
    explicit LazyClearText(std::string clear);
    // Opened (CCommonUtil::DecryptPassword) on the first Clear(); "" when it
    // cannot be, as a password read at load was.
    static LazyClearText Stored(std::string stored);

    std::string Clear() const;

private:
    struct State {
        std::once_flag opened;
        std::string stored; // empty once known in clear
        std::string clear;
    };
    std::shared_ptr<State> m_state;
};

} // namespace sim
