#pragma once

#include <QString>
#include <QStringList>

// The servers of successful logins, kept in group "Login" of an INI file
// ("config.ini" of the data folder). Stored as a string list under
// "ServerList", so any text round-trips; the older form, the texts joined by
// "$" under "Servers", is still read and is replaced at the next write. The
// file is opened for each call; nothing is cached.
//
// Older clients kept the list in "config.ini" beside the executable, where an
// installation may be read-only. Given that file as the legacy path, a list
// found there is copied into the file once, while the file holds none; the
// legacy file is only read.
class LoginServerList {
public:
    explicit LoginServerList(const QString& iniPath, const QString& legacyPath = QString());

    // The client's list: DefaultPath(), taking over LegacyPath().
    static LoginServerList Default();
    // "config.ini" in the data folder.
    static QString DefaultPath();
    // "config.ini" in the executable's folder.
    static QString LegacyPath();

    QStringList Load() const;
    // Appends the text unless it is already there (whole text, case-sensitive)
    // or empty. Returns true when the list changed.
    bool Add(const QString& server) const;
    // Removes every entry equal to the text. Returns true when the list changed.
    bool Remove(const QString& server) const;

private:
    void Store(const QStringList& servers) const;

    QString m_path;
    QString m_legacyPath;
};
