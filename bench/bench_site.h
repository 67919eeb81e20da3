#pragma once
// The start of every benchmark over the stand-in: a fresh data folder, a
// still site (no generated activity), offscreen unless a display or a platform
// is chosen, then the service started with the administrator logged in.

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include "host_support/tool_app.h"

namespace benchsite {

// Before the application object is made.
inline void PrepareEnvironment(const QTemporaryDir& dir)
{
    qputenv("ORVANE_DATA_DIR", QDir(dir.path()).absolutePath().toUtf8() + "/");
    qputenv("ORVANE_SIM_ACTIVITY", "0");
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The service started with the demo's administrator logged in, as the tools
// do it; false, said on stderr, when either failed.
using toolapp::StartAndLogin;

} // namespace benchsite
