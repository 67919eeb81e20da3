#pragma once
// Static helpers of the service library.

#include <string>

#include <QString>

class CCommonUtil {
public:
    // The executable's folder, ending in a path separator.
    static QString GetModulePath();
    // The data folder (ORVANE_DATA_DIR or ~/.local/share/Orvane/), UTF-8, ending in a separator.
    static std::string GetDefaultDataPath();

    // Dotted IPv4 text as its 32-bit number; every octet is decimal
    // ("192.168.001.010" is 192.168.1.10). 0 for text that is not an address.
    static unsigned long ToULongIp(const std::string& ip);
    static std::string ToStringIp(unsigned long ip);

    // "yyyy-MM-dd hh:mm:ss" local time to the library's stored time form (UTF-8).
    static std::string AscLocalTime2SysTime(const char* localTime);
    static std::string SysTime2AscLocalTime(const char* sysTime);

    // Encryption of stored passwords (AES-256-GCM, per-installation key).
    // The result of EncryptPassword is printable; DecryptPassword of
    // anything it did not produce gives an empty string.
    static std::string EncryptPassword(const std::string& clear);
    static std::string DecryptPassword(const std::string& encrypted);
};
