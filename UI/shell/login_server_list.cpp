/*
 * Keeps the saved server list in an INI file that is opened for each call. Load reads the main
 * file, and only when that file holds no list does it fall back to the legacy file, copying a
 * non-empty legacy list into the main file. Add and Remove each load the whole list, change it,
 * and store it again only when it changed. Store rewrites the group through
 * wholefile::WriteSettings.
 */
#include "shell/login_server_list.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include "service_manager.h"
#include "common/whole_file.h"

namespace {
const char kGroup[] = "Login";
const char kListKey[] = "ServerList";
const char kLegacyKey[] = "Servers";

// The list of one file, in either form; false when the file holds none.
bool ReadList(const QString& path, QStringList& servers)
{
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QLatin1String(kGroup));
    // The new key wins when a file holds both forms.
    if (ini.contains(QLatin1String(kListKey))) {
        servers = ini.value(QLatin1String(kListKey)).toStringList();
        return true;
    }
    if (!ini.contains(QLatin1String(kLegacyKey)))
        return false;
    const QString joined = ini.value(QLatin1String(kLegacyKey)).toString();
    // An empty text gives an empty list, not one empty entry. "a$$b" gives ["a", "", "b"].
    servers = joined.isEmpty() ? QStringList() : joined.split(QLatin1Char('$'), Qt::KeepEmptyParts);
    return true;
}
} // namespace

LoginServerList::LoginServerList(const QString& iniPath, const QString& legacyPath)
    : m_path(iniPath)
    , m_legacyPath(legacyPath)
{
}

LoginServerList LoginServerList::Default()
{
    return LoginServerList(DefaultPath(), LegacyPath());
}

QString LoginServerList::DefaultPath()
{
    return QString::fromUtf8(CCommonUtil::GetDefaultDataPath().c_str()) + QStringLiteral("config.ini");
}

QString LoginServerList::LegacyPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/config.ini");
}

QStringList LoginServerList::Load() const
{
    QStringList servers;
    if (ReadList(m_path, servers))
        return servers;
    // The legacy file is not read again when it is the main file itself.
    if (m_legacyPath.isEmpty() || QFileInfo(m_legacyPath) == QFileInfo(m_path))
        return servers;
    // An empty legacy list is not copied, so that file is read again on the next Load.
    if (ReadList(m_legacyPath, servers) && !servers.isEmpty()) {
        ORVANE_LOG(2, "saved servers taken over from %s", qUtf8Printable(m_legacyPath));
        Store(servers);
    }
    return servers;
}

bool LoginServerList::Add(const QString& server) const
{
    if (server.isEmpty())
        return false;
    QStringList servers = Load();
    // Only an exact, case-sensitive duplicate is refused.
    if (servers.contains(server, Qt::CaseSensitive))
        return false;
    servers << server;
    Store(servers);
    return true;
}

bool LoginServerList::Remove(const QString& server) const
{
    QStringList servers = Load();
    if (servers.removeAll(server) == 0)
        return false;
    Store(servers);
    return true;
}

void LoginServerList::Store(const QStringList& servers) const
{
    QString error;
    const bool written = wholefile::WriteSettings(m_path, [&](QSettings& ini) {
        ini.beginGroup(QLatin1String(kGroup));
        // The old "$" form is dropped so that one file never holds both.
        ini.remove(QLatin1String(kLegacyKey));
        ini.setValue(QLatin1String(kListKey), servers);
        ini.endGroup();
    }, &error);
    if (!written)
        ORVANE_LOG(4, "cannot write the saved servers to %s: %s", qUtf8Printable(m_path), qUtf8Printable(error));
}
