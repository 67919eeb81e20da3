#pragma once
// The start-up record that logs a user in by itself, as the login dialog
// stores it with "Auto Login" ticked: the stored record with the user's name
// and password, saved, and no cloud login.

#include <string>

#include "shell/startup_record.h"

namespace logintest {

inline CStartupParam AutoLoginRecord(const std::string& user, const std::string& password)
{
    CStartupParam startup;
    StartupRecord::Read(startup);
    startup.autoLogin = 1;
    startup.savePassword = 1;
    startup.cloudLogin = 0;
    startup.userName = user;
    startup.password = password;
    return startup;
}

} // namespace logintest
