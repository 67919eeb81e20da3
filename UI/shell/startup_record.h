#pragma once

#include "records_sysconfig.h"

// The start-up record (system configuration 100) as the login code sees it:
// passwords in clear in memory, encrypted with CCommonUtil::EncryptPassword in
// the stored record, and stored at all only while "Save Password" or
// "Auto Login" is on.
class StartupRecord {
public:
    // Reads the record with both passwords decrypted; a stored password that
    // does not decrypt (damaged, from another installation, or older clear
    // text) reads as empty. Returns the service result; on failure `record`
    // is left default-constructed.
    static int Read(CStartupParam& record);

    // Writes the record. Both passwords are encrypted, or blanked when neither
    // flag is on. Returns the service result.
    static int Write(const CStartupParam& record);

    // Whether the record's flags allow keeping the passwords.
    static bool KeepsPasswords(const CStartupParam& record);
};
