#pragma once
// Shared pieces of the face suites: a fresh site without libraries, logins,
// photo files and CSV files, and the rows of a table.

#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

#include "face_fixtures.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"

namespace facetest {

using ::Svc;

// Demo site without face libraries or tasks, nobody logged in, nothing pending.
inline void FreshSite()
{
    Svc()->SessionLogout();
    simctl::ResetSite();
    simctl::ClearFace();
    simctl::WaitEventsDelivered();
}

inline bool LoginAdmin()
{
    return Svc()->SessionLogin("admin", "Orvane#2026", 0) == 0;
}

inline bool LoginOperatorWith(const std::vector<int>& permissions)
{
    return simctl::SetUserPermissions("operator", permissions) == 0
        && Svc()->SessionLogin("operator", "Operator#2026", 0) == 0;
}

inline long long Camera(const char* device)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), 1);
}

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A task in force now on the cameras.
inline CFaceTaskInfo Task(long long libId, int libType, std::list<long long> channels, const std::string& name = "Gate")
{
    return facepics::TaskInForce(libId, libType, std::move(channels), name);
}

inline QStringList Column(QTableWidget* table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// A suite whose cases each start on a fresh site with the administrator logged in.
class AdminSuite : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    void init()
    {
        FreshSite();
        QVERIFY(LoginAdmin());
    }
};

} // namespace facetest
