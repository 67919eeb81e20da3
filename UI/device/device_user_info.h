#pragma once
// The device credentials the client remembers in config.ini of the data
// folder: group "EncoderUserInfo" (keys "User", "Password", and "BatchUser",
// "BatchPassword" of the batch edit) and group "DecoderUserInfo" ("User",
// "Password"). User names are kept in clear, passwords only in the service's
// encrypted form.

#include <QString>

struct DeviceCredentials {
    QString user;
    QString password; // in clear
};

namespace DeviceUserInfo {

enum Group { Encoder, Decoder };
enum Slot { Single, Batch }; // Batch exists for encoders only

QString ConfigPath();

// Missing keys read empty. A stored password that cannot be decrypted reads
// empty (and is logged): it is never shown as stored.
DeviceCredentials Load(Group group, Slot slot = Single);
// Only the user name, for questions that need no password.
QString LoadUser(Group group);
// False, logged, when the password cannot be encrypted or the file not written;
// nothing is written then.
bool Save(Group group, const DeviceCredentials& credentials, Slot slot = Single);
// Writes the user name alone.
bool SaveUser(Group group, const QString& user);

} // namespace DeviceUserInfo
