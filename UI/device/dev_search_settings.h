#pragma once
// The discovery settings of the two discovery panels in config.ini of the
// data folder: group "DevSearch" (encoding devices) or "DevDcSearch"
// (decoders) with "EnableAuto", "EnableSection", "StartAddress", "EndAddress".

#include <QString>

struct DevSearchSettings {
    bool enableAuto = true;
    bool enableSection = false;
    QString startAddress = QStringLiteral("192.168.0.1");
    QString endAddress = QStringLiteral("192.168.0.255");

    // Reads the group; missing keys keep the values above when withDefaults,
    // else read false and empty.
    static DevSearchSettings Load(int searchType, bool withDefaults);
    // Writes the four keys in their order; false, logged, when the file could not be written.
    bool Save(int searchType) const;
    // Reads with the defaults and writes all four back, so the group is complete.
    static void Complete(int searchType);

    // Four decimal parts without leading zeros, the first 1 to 255.
    static bool IsValidIp(const QString& text);
    // Both ends valid and the start not above the end.
    static bool IsValidSegment(const QString& start, const QString& end);
};
