#pragma once
// The start of every benchmark over the stand-in: a fresh data folder, a
// still site (no generated activity), offscreen unless a display or a platform
// is chosen, then the service started with the administrator logged in.

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

#include "service_manager.h"

namespace benchsite {

// Before the application object is made.
inline void PrepareEnvironment(const QTemporaryDir& dir)
{
    qputenv("ORVANE_DATA_DIR", QDir(dir.path()).absolutePath().toUtf8() + "/");
    qputenv("ORVANE_SIM_ACTIVITY", "0");
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// False, said on stderr, when the service does not start or the login fails.
inline bool StartAndLogin()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0 || svc->SessionLogin("admin", "Orvane#2026", 0) != 0) {
        std::fprintf(stderr, "cannot start the service or log in\n");
        return false;
    }
    return true;
}

} // namespace benchsite
