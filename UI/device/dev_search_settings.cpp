/*
 * Reads and writes one discovery panel's search settings in the client's config.ini, choosing the
 * ini group by search type. Load starts from the struct's member defaults, or from false and
 * empty, and lets stored keys override them. Save rewrites the group through the whole-file writer
 * and logs any failure. Complete chains the two, and the validators check a dotted IPv4 text and
 * an ordered address range.
 */
#include "device/dev_search_settings.h"

#include <QRegExp>
#include <QSettings>

#include "device/device_user_info.h"
#include "service_manager.h"
#include "common/whole_file.h"

namespace {
// Type 1 selects the decoder group; any other value, including 0, falls back to "DevSearch".
QString GroupName(int searchType)
{
    return searchType == 1 ? QStringLiteral("DevDcSearch") : QStringLiteral("DevSearch");
}
} // namespace

DevSearchSettings DevSearchSettings::Load(int searchType, bool withDefaults)
{
    DevSearchSettings s;
    // enableSection keeps its default false in both modes, so only these three fields differ
    // between them.
    if (!withDefaults) {
        s.enableAuto = false;
        s.startAddress.clear();
        s.endAddress.clear();
    }
    QSettings settings(DeviceUserInfo::ConfigPath(), QSettings::IniFormat);
    settings.beginGroup(GroupName(searchType));
    // Each stored key replaces the value prepared above; the second argument is used only when the
    // key is absent.
    s.enableAuto = settings.value(QStringLiteral("EnableAuto"), s.enableAuto).toBool();
    s.enableSection = settings.value(QStringLiteral("EnableSection"), s.enableSection).toBool();
    s.startAddress = settings.value(QStringLiteral("StartAddress"), s.startAddress).toString();
    s.endAddress = settings.value(QStringLiteral("EndAddress"), s.endAddress).toString();
    settings.endGroup();
    return s;
}

bool DevSearchSettings::Save(int searchType) const
{
    QString error;
    if (wholefile::WriteSettings(DeviceUserInfo::ConfigPath(), [&](QSettings& settings) {
            settings.beginGroup(GroupName(searchType));
            settings.setValue(QStringLiteral("EnableAuto"), enableAuto);
            settings.setValue(QStringLiteral("EnableSection"), enableSection);
            settings.setValue(QStringLiteral("StartAddress"), startAddress);
            settings.setValue(QStringLiteral("EndAddress"), endAddress);
            settings.endGroup();
        }, &error))
        return true;
    ORVANE_LOG(4, "cannot write %s: %s", qUtf8Printable(DeviceUserInfo::ConfigPath()), qUtf8Printable(error));
    return false;
}

void DevSearchSettings::Complete(int searchType)
{
    // Keys already stored keep their values through the round trip; only missing ones receive the
    // defaults.
    Load(searchType, true).Save(searchType);
}

bool DevSearchSettings::IsValidIp(const QString& text)
{
    static const QRegExp pattern(QStringLiteral(
        "^(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|[1-9])\\.(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|\\d)\\."
        "(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|\\d)\\.(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|\\d)$"));
    return pattern.exactMatch(text);
}

bool DevSearchSettings::IsValidSegment(const QString& start, const QString& end)
{
    // The validity checks run first, so ToULongIp only sees well-formed addresses; the ends are
    // then compared as the values it returns, not as text.
    return IsValidIp(start) && IsValidIp(end)
        && CCommonUtil::ToULongIp(start.toStdString()) <= CCommonUtil::ToULongIp(end.toStdString());
}
