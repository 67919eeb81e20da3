#include "shell/login_server_list.h"

#include <QCoreApplication>
#include <QSettings>

#include "service_manager.h"

namespace {
const char kGroup[] = "Login";
const char kListKey[] = "ServerList";
const char kLegacyKey[] = "Servers";
} // namespace

LoginServerList::LoginServerList(const QString& iniPath)
    : m_path(iniPath)
{
}

QString LoginServerList::DefaultPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/config.ini");
}

QStringList LoginServerList::Load() const
{
    QSettings ini(m_path, QSettings::IniFormat);
    ini.beginGroup(QLatin1String(kGroup));
    if (ini.contains(QLatin1String(kListKey)))
        return ini.value(QLatin1String(kListKey)).toStringList();
    const QString joined = ini.value(QLatin1String(kLegacyKey)).toString();
    if (joined.isEmpty())
        return QStringList();
    return joined.split(QLatin1Char('$'), Qt::KeepEmptyParts);
}

bool LoginServerList::Add(const QString& server) const
{
    if (server.isEmpty())
        return false;
    QStringList servers = Load();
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
    QSettings ini(m_path, QSettings::IniFormat);
    ini.beginGroup(QLatin1String(kGroup));
    ini.remove(QLatin1String(kLegacyKey));
    ini.setValue(QLatin1String(kListKey), servers);
    ini.endGroup();
    ini.sync();
    if (ini.status() != QSettings::NoError)
        ORVANE_LOG(4, "cannot write the saved servers to %s", qUtf8Printable(m_path));
}
