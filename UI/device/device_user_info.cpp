/*
 * Keeps remembered device user names and passwords in the client's config.ini, mapping the encoder
 * or decoder group and the single or batch slot to ini group and key names. Reads open QSettings
 * directly. Writes go through WriteGroup, which applies a change inside the group via the
 * whole-file writer and logs failures. Passwords pass through the service's encrypt and decrypt
 * calls on their way out and in.
 */
#include "device/device_user_info.h"

#include <QSettings>

#include "service_manager.h"
#include "common/whole_file.h"

namespace DeviceUserInfo {
namespace {

QString GroupName(Group group)
{
    // Any value but Decoder maps to the encoder group.
    return group == Decoder ? QStringLiteral("DecoderUserInfo") : QStringLiteral("EncoderUserInfo");
}

QString UserKey(Slot slot)
{
    // The Batch slot uses keys prefixed with "Batch"; Single uses the plain names.
    return slot == Batch ? QStringLiteral("BatchUser") : QStringLiteral("User");
}

QString PasswordKey(Slot slot)
{
    return slot == Batch ? QStringLiteral("BatchPassword") : QStringLiteral("Password");
}

bool WriteGroup(const QString& group, const std::function<void(QSettings&)>& change)
{
    QString error;
    if (wholefile::WriteSettings(ConfigPath(), [&](QSettings& settings) {
            settings.beginGroup(group);
            change(settings);
            settings.endGroup();
        }, &error))
        return true;
    ORVANE_LOG(4, "cannot write %s: %s", qUtf8Printable(ConfigPath()), qUtf8Printable(error));
    return false;
}

} // namespace

QString ConfigPath()
{
    // config.ini is appended with no separator added between it and the data path.
    return QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("config.ini");
}

DeviceCredentials Load(Group group, Slot slot)
{
    QSettings settings(ConfigPath(), QSettings::IniFormat);
    settings.beginGroup(GroupName(group));
    DeviceCredentials found;
    found.user = settings.value(UserKey(slot)).toString();
    const std::string stored = settings.value(PasswordKey(slot)).toString().toStdString();
    settings.endGroup();
    std::string clear;
    // A nonzero decrypt code is only logged; the user name is returned either way.
    if (CCommonUtil::ClearTextDecrypt(stored, clear) != 0)
        ORVANE_LOG(4, "remembered password %s/%s unreadable; left empty", qUtf8Printable(GroupName(group)),
            qUtf8Printable(PasswordKey(slot)));
    found.password = QString::fromStdString(clear);
    return found;
}

QString LoadUser(Group group)
{
    QSettings settings(ConfigPath(), QSettings::IniFormat);
    settings.beginGroup(GroupName(group));
    // No endGroup is needed, because the QSettings object is destroyed on return.
    return settings.value(UserKey(Single)).toString();
}

bool Save(Group group, const DeviceCredentials& credentials, Slot slot)
{
    std::string stored;
    // Encryption runs before any write, so a failure leaves the file untouched.
    if (const int rc = CCommonUtil::ClearTextEncrypt(credentials.password.toStdString(), stored)) {
        ORVANE_LOG(4, "password of %s not remembered: encryption failed (%d)", qUtf8Printable(GroupName(group)), rc);
        return false;
    }
    return WriteGroup(GroupName(group), [&](QSettings& settings) {
        settings.setValue(UserKey(slot), credentials.user);
        settings.setValue(PasswordKey(slot), QString::fromStdString(stored));
    });
}

bool SaveUser(Group group, const QString& user)
{
    // The stored password key of the group is left as it is.
    return WriteGroup(GroupName(group), [&](QSettings& settings) { settings.setValue(UserKey(Single), user); });
}

} // namespace DeviceUserInfo
