#pragma once

#include "records_sysconfig.h"

// The start-up record (system configuration 100) as the login code sees it.
// Passwords are kept at all only while "Save Password" or "Auto Login" is on;
// the service library encrypts them in its stored configuration (a stored
// password it cannot decrypt reads as empty).
class StartupRecord {
public:
    // Reads the record. Returns the service result; on failure `record` is
    // left default-constructed.
    static int Read(CStartupParam& record);

    // Writes the record, with both passwords blanked when neither flag is on.
    // Returns the service result.
    static int Write(const CStartupParam& record);

    // Whether the record's flags allow keeping the passwords.
    static bool KeepsPasswords(const CStartupParam& record);
};
