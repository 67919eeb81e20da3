// Test helper: stores a start-up record that logs the given user in
// automatically, in the data folder of ORVANE_DATA_DIR, as the login dialog
// stores it, and the language code when one is given.
// Usage: set_auto_login <user> <password> [language]
#include <QCoreApplication>

#include "auto_login_record.h"
#include "common/sys_config_access.h"
#include "service_manager.h"
#include "shell/startup_record.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4)
        return 2;
    // The dialog stores the record once the user is logged in: the service
    // changes nothing without a login.
    CServiceManager* svc = CServiceManager::GetInstance();
    int rc = svc->StartupService();
    if (rc == 0)
        rc = svc->SessionLogin(argv[1], argv[2], 0);
    if (rc == 0) {
        rc = StartupRecord::Write(logintest::AutoLoginRecord(argv[1], argv[2]));
        if (rc == 0 && argc == 4)
            rc = SysConfigAccess::Set(std::string(argv[3]));
        svc->SessionLogout();
    }
    svc->CleanupService();
    CServiceManager::DelInstance();
    return rc == 0 ? 0 : 1;
}
