#pragma once
// Mail delivery of the stand-in: each letter becomes an RFC 5322 message file
// (".eml") in the outbox folder of the data folder instead of going to an SMTP
// server. The account is checked as a server would: a missing server, a missing
// log-in or a malformed address fails with the library's mail codes.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "records_mail.h"
#include "records_sysconfig.h"

namespace sim {

constexpr int kOutboxLimit = 1000; // delivered messages kept; older ones are removed

// "<data folder>/outbox/", created on use.
QString OutboxDir();

bool ValidMailAddress(const QString& address);
// 0 and the recipients (in account order), or the code of the unusable account.
int CheckMailAccount(const CEmailParam& account, QStringList* recipients);

// A header field body as plain text when it is short printable ASCII, otherwise
// as RFC 2047 encoded words (UTF-8, base64) folded onto continuation lines. Line
// breaks and other control characters become spaces.
QByteArray EncodeHeaderText(const QString& text);

// The whole message: headers, a blank line and the base64 body, CRLF line ends.
QByteArray ComposeMessage(const CEmailParam& account, const QStringList& recipients,
    const CEmailLetter& letter, const QDateTime& date, const QString& messageId);

// A file name made of the time, a sequence number and the subject reduced to
// letters, digits, '-' and '_'; never a path.
QString OutboxFileName(const QDateTime& date, int sequence, const QString& subject);

// Checks the account and writes the message atomically into the outbox. 0 and
// the file's path, or the account's code, or 6 when the file cannot be written.
int DeliverToOutbox(const CEmailParam& account, const CEmailLetter& letter, QString* path);

} // namespace sim
