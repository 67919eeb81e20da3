#pragma once
// The remembered cloud login: group "DevCloudUser" of "config.ini" in the
// service's data folder. The password is kept only when remembered, and then
// only in the service's stored form (CCommonUtil::ClearTextEncrypt).

#include <QString>

struct CloudLoginConfig {
    QString user;
    QString password; // clear, in memory only
    bool remember = false;

    static QString FilePath();
    // Absent file, group or keys read as empty and not remembered; a stored
    // password that cannot be decrypted reads as empty.
    static CloudLoginConfig Load();
    // User, the remember flag and the stored password (empty unless remembered).
    void Save() const;
};
