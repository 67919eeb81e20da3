/*
 * Writes mail as .eml files into a local outbox. It checks the account and recipients, builds an
 * HTML message with base64 body and RFC 2047 subject, saves it with QSaveFile under a process-wide
 * mutex, and then deletes the oldest files beyond kOutboxLimit. DeliverToOutbox drives the whole
 * path, and the other functions are its steps.
 */
#include "mail_outbox.h"

#include <atomic>
#include <mutex>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include "common_util.h"
#include "sim_persist_io.h"
#include "service_manager.h"

namespace sim {
namespace {

constexpr int kMaxPlainHeader = 68; // "Subject: " plus this stays within 78 characters
// 39 is a multiple of 3, so no word except the last carries base64 padding.
constexpr int kEncodedChunk = 39; // bytes per encoded word: 52 base64 characters, 64 in all
// Base64 body characters per line.
constexpr int kBodyLine = 76;
constexpr int kSlugLength = 40;

// Serialises picking a free name and writing it, so two deliveries never choose the same target.
std::mutex g_outboxMutex;
// Tells apart mails made in the same millisecond. It is atomic because it is incremented before
// the mutex is taken.
std::atomic<int> g_sequence { 0 };

QString Clean(QString text)
{
    for (QChar& c : text) {
        // Turns CR and LF into spaces too, so a subject cannot break into extra header lines.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    }
    return text;
}

bool PlainAscii(const QString& text)
{
    // "=?" would read as the start of an encoded word, so such text is encoded.
    if (text.size() > kMaxPlainHeader || text.contains(QLatin1String("=?")))
        return false;
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

QByteArray DateHeader(const QDateTime& date)
{
    // Minutes from UTC. For example, 19800 s gives 330, which gives "+0530", and -18000 s gives
    // "-0500".
    const int offset = date.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0'));
    // The C locale gives English day and month names whatever the system language is.
    return QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toLatin1()
        + zone.toLatin1();
}

QString DomainOf(const QString& address)
{
    const int at = address.lastIndexOf(QLatin1Char('@'));
    // Without '@', a fixed placeholder domain is used.
    return at < 0 ? QStringLiteral("orvane.invalid") : address.mid(at + 1);
}

void Trim(const QString& dir)
{
    QStringList files = QDir(dir).entryList({ QStringLiteral("*.eml") }, QDir::Files, QDir::Name);
    // Keeps the newest kOutboxLimit files. Names begin with the time, so name order is age order.
    while (files.size() > kOutboxLimit)
        QFile::remove(dir + files.takeFirst()); // names start with the time: oldest first
}

} // namespace

QString OutboxDir()
{
    const QString dir = QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("outbox/");
    QDir().mkpath(dir);
    return dir;
}

bool ValidMailAddress(const QString& address)
{
    const int at = address.indexOf(QLatin1Char('@'));
    // Needs exactly one '@', not first and not last, and at most 254 characters.
    if (at <= 0 || at != address.lastIndexOf(QLatin1Char('@')) || at == address.size() - 1
        || address.size() > 254)
        return false;
    static const QString kForbidden = QStringLiteral("<>()[],;:\"\\");
    for (QChar c : address) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7F || kForbidden.contains(c))
            return false;
    }
    const QString domain = address.mid(at + 1);
    return !domain.startsWith(QLatin1Char('.')) && !domain.endsWith(QLatin1Char('.'))
        && !domain.contains(QLatin1String(".."));
}

int CheckMailAccount(const CEmailParam& account, QStringList* recipients)
{
    const QString server = QString::fromStdString(account.smtpServer).trimmed();
    if (server.isEmpty() || account.port < 1 || account.port > 65535)
        return SVC_ERR_MAIL_SERVER;
    // Authentication needs both a user name and a password.
    if (account.useAuth == 1 && (account.userName.empty() || account.password.empty()))
        return SVC_ERR_MAIL_AUTH;
    const QString sender = QString::fromStdString(account.sender);
    // An empty sender is allowed, and ComposeMessage makes one.
    if (!sender.isEmpty() && !ValidMailAddress(sender))
        return SVC_ERR_MAIL_RECIPIENT;
    QStringList found;
    for (const std::string* r : { &account.receiver1, &account.receiver2, &account.receiver3 }) {
        const QString address = QString::fromStdString(*r).trimmed();
        if (address.isEmpty())
            continue;
        if (!ValidMailAddress(address))
            return SVC_ERR_MAIL_RECIPIENT;
        found << address;
    }
    // At least one of the three receivers must be set.
    if (found.isEmpty())
        return SVC_ERR_MAIL_RECIPIENT;
    if (recipients)
        *recipients = found;
    return 0;
}

QByteArray EncodeHeaderText(const QString& text)
{
    const QString clean = Clean(text);
    if (PlainAscii(clean))
        return clean.toLatin1();
    // Split the UTF-8 bytes only between characters.
    const QByteArray utf8 = clean.toUtf8();
    QList<QByteArray> words;
    int start = 0;
    while (start < utf8.size()) {
        int end = qMin(start + kEncodedChunk, utf8.size());
        // Steps back over UTF-8 continuation bytes. With 2-byte characters, end = 39 falls on the
        // second byte of the 20th character, so end becomes 38.
        while (end < utf8.size() && end > start && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            --end;
        words << "=?UTF-8?B?" + utf8.mid(start, end - start).toBase64() + "?=";
        start = end;
    }
    // Words are joined by CRLF plus a space, which folds the header. Empty text gives an empty
    // value.
    return words.isEmpty() ? QByteArray() : words.join("\r\n ");
}

QByteArray ComposeMessage(const CEmailParam& account, const QStringList& recipients,
    const CEmailLetter& letter, const QDateTime& date, const QString& messageId)
{
    QString sender = QString::fromStdString(account.sender);
    if (sender.isEmpty())
        sender = QStringLiteral("noreply@")
            + DomainOf(QStringLiteral("@") + QString::fromStdString(account.smtpServer));
    QByteArray m;
    m += "From: " + sender.toUtf8() + "\r\n";
    m += "To: " + recipients.join(QStringLiteral(", ")).toUtf8() + "\r\n";
    m += "Subject: " + EncodeHeaderText(QString::fromStdString(letter.subject)) + "\r\n";
    m += "Date: " + DateHeader(date) + "\r\n";
    m += "Message-ID: <" + messageId.toLatin1() + "@" + DomainOf(sender).toUtf8() + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/html; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n";
    m += "X-Mailer: Orvane VMS\r\n";
    m += "\r\n";
    const QByteArray body = QByteArray::fromStdString(letter.content).toBase64();
    for (int i = 0; i < body.size(); i += kBodyLine)
        m += body.mid(i, kBodyLine) + "\r\n";
    return m;
}

QString OutboxFileName(const QDateTime& date, int sequence, const QString& subject)
{
    QString slug;
    for (QChar c : subject) {
        // Keeps ASCII letters, digits and '-', and turns each run of other characters into a
        // single '_', up to 40 characters. "Alarm: Door 3 open!" becomes "Alarm_Door_3_open".
        const bool keep = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
        const QChar out = keep ? c : QLatin1Char('_');
        if (out == QLatin1Char('_') && slug.endsWith(QLatin1Char('_')))
            continue;
        slug += out;
        if (slug.size() >= kSlugLength)
            break;
    }
    while (slug.startsWith(QLatin1Char('_')))
        slug.remove(0, 1);
    while (slug.endsWith(QLatin1Char('_')))
        slug.chop(1);
    if (slug.isEmpty())
        slug = QStringLiteral("mail");
    // The time is followed by a six-digit sequence, so 42 gives "-000042-".
    return date.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))
        + QStringLiteral("-%1-").arg(sequence, 6, 10, QLatin1Char('0')) + slug + QStringLiteral(".eml");
}

int DeliverToOutbox(const CEmailParam& account, const CEmailLetter& letter, QString* path)
{
    QStringList recipients;
    if (const int rc = CheckMailAccount(account, &recipients))
        return rc;
    const QDateTime now = QDateTime::currentDateTime();
    const int sequence = ++g_sequence;
    const QString messageId = now.toString(QStringLiteral("yyyyMMddHHmmsszzz"))
        + QStringLiteral(".%1.%2").arg(QCoreApplication::applicationPid()).arg(sequence);
    const QByteArray message = ComposeMessage(account, recipients, letter, now, messageId);

    std::lock_guard<std::mutex> lock(g_outboxMutex);
    const QString dir = OutboxDir();
    const QString name = OutboxFileName(now, sequence, QString::fromStdString(letter.subject));
    QString target = dir + name;
    // On a clash, "-1", "-2" and so on go before ".eml", which chopped(4) removes.
    for (int n = 1; QFile::exists(target); ++n)
        target = dir + name.chopped(4) + QStringLiteral("-%1.eml").arg(n);
    // QSaveFile writes to a temporary file and renames it on commit, so a partly written mail
    // never appears under the target name.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        ORVANE_LOG(4, "cannot write mail %s: %s", qUtf8Printable(target), qUtf8Printable(file.errorString()));
        return SVC_ERR_IO;
    }
    QString error;
    // Limits the file to owner read and write.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !WriteAllTo(file, message)) {
        error = file.errorString();
        file.cancelWriting();
    }
    if (!error.isEmpty() || !CommitWhole(file, &error)) {
        ORVANE_LOG(4, "cannot write mail %s: %s", qUtf8Printable(target), qUtf8Printable(error));
        return SVC_ERR_IO;
    }
    // Trimming and setting the path happen only after a successful commit.
    Trim(dir);
    if (path)
        *path = target;
    return 0;
}

} // namespace sim
