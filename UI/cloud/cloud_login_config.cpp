/*
 * Reads and writes the remembered cloud login with QSettings in INI form. Load decrypts the stored
 * password with the service utility. Save encrypts the password only when it is to be remembered
 * and writes the whole group in one WriteSettings call.
 */
#include "cloud/cloud_login_config.h"

#include <QSettings>

#include "service_manager.h"
#include "common/whole_file.h"

namespace {
const char* const kGroup = "DevCloudUser";
}

QString CloudLoginConfig::FilePath()
{
    return QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("config.ini");
}

CloudLoginConfig CloudLoginConfig::Load()
{
    CloudLoginConfig config;
    QSettings settings(FilePath(), QSettings::IniFormat);
    settings.beginGroup(QLatin1String(kGroup));
    config.user = settings.value(QStringLiteral("User")).toString();
    config.remember = settings.value(QStringLiteral("RememberPassword"), false).toBool();
    const QByteArray stored = settings.value(QStringLiteral("Password")).toString().toUtf8();
    if (!stored.isEmpty()) {
        std::string clear;
        // A password that cannot be decrypted is logged and left empty; the user and the remember
        // flag still load.
        if (CCommonUtil::ClearTextDecrypt(stored.toStdString(), clear) == 0)
            config.password = QString::fromUtf8(clear.c_str());
        else
            ORVANE_LOG(3, "the remembered cloud password cannot be read; it is left empty");
    }
    return config;
}

void CloudLoginConfig::Save() const
{
    std::string stored;
    // Without remember nothing is encrypted and an empty Password is written. A failed encryption
    // also writes it empty, while RememberPassword stays true.
    if (remember && CCommonUtil::ClearTextEncrypt(password.toUtf8().toStdString(), stored) != 0) {
        ORVANE_LOG(3, "the cloud password cannot be stored; it will not be remembered");
        stored.clear();
    }
    QString error;
    const bool written = wholefile::WriteSettings(FilePath(), [&](QSettings& settings) {
        settings.beginGroup(QLatin1String(kGroup));
        settings.setValue(QStringLiteral("User"), user);
        settings.setValue(QStringLiteral("RememberPassword"), remember);
        settings.setValue(QStringLiteral("Password"), QString::fromUtf8(stored.c_str()));
        settings.endGroup();
    }, &error);
    // A failed write is only logged; the caller is not told.
    if (!written)
        ORVANE_LOG(3, "config.ini could not be written (%s): the cloud login is not remembered", qUtf8Printable(error));
}
