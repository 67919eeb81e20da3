/*
 * Tests that the service turns each mail letter into exactly one message file in a simulated
 * outbox, and checks that file by parsing it back. Helpers list and empty the outbox directory.
 * Parse splits the raw message at the first blank line, unfolds the header lines and
 * base64-decodes the body. DecodeWords joins UTF-8 encoded words back into plain text. init and
 * cleanup both empty the outbox, so each test counts files from zero.
 */
#include <QDir>
#include <QRegularExpression>
#include <QtTest>

#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

namespace {

// Callers append file names to this path directly, so opening those files depends on the path
// ending in a separator.
QString Outbox()
{
    return QString::fromStdString(simctl::OutboxDir());
}

// Hidden files are listed too, so a leftover dot-file counts against the exact file counts the
// tests expect.
QStringList OutboxFiles()
{
    return QDir(Outbox()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Only files are removed; any subdirectory is left in place.
void EmptyOutbox()
{
    QDir dir(Outbox());
    for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(f);
}

// Holds the result of Parse. Header names are stored in lower case, so lookups such as
// "message-id" match however the service capitalised them.
struct ParsedMail {
    QMap<QString, QString> headers; // unfolded, by lower-case name
    QByteArray body; // decoded
};

// Decodes RFC 2047 words (UTF-8, base64) of a header body.
QString DecodeWords(const QString& value)
{
    // Only UTF-8 base64 words match; any other charset or Q-encoding is skipped and adds no bytes.
    static const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?="));
    if (!value.contains(QLatin1String("=?")))
        return value;
    QByteArray bytes;
    // The bytes of all words are joined before UTF-8 decoding, so a character split across two
    // words comes back whole; whitespace between words is dropped.
    auto it = word.globalMatch(value);
    while (it.hasNext())
        bytes += QByteArray::fromBase64(it.next().captured(1).toLatin1());
    return QString::fromUtf8(bytes);
}

ParsedMail Parse(const QByteArray& raw)
{
    ParsedMail m;
    // The headers end at the first CRLF CRLF, and the body starts four bytes after it.
    const int split = raw.indexOf("\r\n\r\n");
    const QByteArray head = raw.left(split);
    QString current;
    for (const QByteArray& line : head.split('\n')) {
        QByteArray l = line;
        if (l.endsWith('\r'))
            l.chop(1);
        // A line starting with a space or tab continues the previous header, so unfolding appends
        // it after dropping that first character.
        if (l.startsWith(' ') || l.startsWith('\t')) {
            m.headers[current] += QString::fromUtf8(l.mid(1));
            continue;
        }
        const int colon = l.indexOf(':');
        current = QString::fromLatin1(l.left(colon)).toLower();
        m.headers[current] = QString::fromUtf8(l.mid(colon + 1)).trimmed();
    }
    // The body's line breaks are removed so the whole body decodes as one base64 block.
    m.body = QByteArray::fromBase64(raw.mid(split + 4).replace("\r\n", ""));
    return m;
}

} // namespace

class TestMail : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void letterBecomesMessage_data();
    void letterBecomesMessage();
    void faultWritesNothing();
    void unusableAccount_data();
    void unusableAccount();
    void givenAccountIsUsed();
    void sameSubjectTwice();
    void mailAccountIsStoredEncrypted();
};

// The demo site supplies the stored mail account whose From and To values letterBecomesMessage
// checks.
void TestMail::init()
{
    svctest::FreshDemoSite();
    EmptyOutbox();
}

void TestMail::cleanup()
{
    simctl::ResetSite();
    EmptyOutbox();
}

// The encoded column says whether the Subject header must carry a UTF-8 encoded word; the test
// checks this both ways, so plain ASCII subjects must stay unencoded.
void TestMail::letterBecomesMessage_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("expectedSubject"); // after decoding
    QTest::addColumn<bool>("encoded");
    QTest::addColumn<QString>("content");
    QTest::newRow("alarm mail") << "Alarm Mail"
                                << "Alarm Mail" << false
                                << "Alarm Time: 2026-04-07 10:00:00<br>Alarm Source: NVR Lobby";
    QTest::newRow("non-ascii subject")
        << QString::fromUtf8("报警邮件 – Café") << QString::fromUtf8("报警邮件 – Café") << true
        << QString::fromUtf8("报警时间: 2026-04-07");
    // CR and LF must not survive as a line break: the subject reads back with two spaces where
    // they stood, and no bcc header appears.
    QTest::newRow("header injection") << "Alarm\r\nBcc: evil@example.com"
                                      << "Alarm  Bcc: evil@example.com" << false << "body";
    // Text that only looks like an encoded word must itself be encoded, so decoding gives the
    // literal text back.
    QTest::newRow("encoded-word look-alike") << "=?UTF-8?B?SGk=?="
                                             << "=?UTF-8?B?SGk=?=" << true << "x";
    // At 120 characters the subject must be encoded, which keeps every line within the 998 limit.
    QTest::newRow("long subject") << QString(120, QLatin1Char('A')) << QString(120, QLatin1Char('A')) << true
                                  << QString(300, QLatin1Char('b'));
    QTest::newRow("empty") << QString() << QString() << false << QString();
    QTest::newRow("path in subject") << "../../etc/passwd"
                                     << "../../etc/passwd" << false << "x";
}

void TestMail::letterBecomesMessage()
{
    QFETCH(QString, subject);
    QFETCH(QString, expectedSubject);
    QFETCH(bool, encoded);
    QFETCH(QString, content);
    CEmailLetter letter;
    letter.subject = subject.toStdString();
    letter.content = content.toStdString();
    QCOMPARE(Svc()->SendMail(letter), 0);

    // The file name may hold only letters, digits, underscore, dot and hyphen, with no "..", so
    // the "path in subject" row cannot steer where the file goes.
    const QStringList files = OutboxFiles();
    QCOMPARE(files.size(), 1);
    const QString name = files.front();
    QVERIFY(name.endsWith(QLatin1String(".eml")));
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9_.-]+$")).match(name).hasMatch());
    QVERIFY(!name.contains(QLatin1String("..")));
    QFile file(Outbox() + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();

    // Every line ends in CRLF and stays within the hard limit.
    QCOMPARE(raw.count('\n'), raw.count("\r\n"));
    // Splitting on LF leaves the CR on each line, so the length check counts it.
    for (const QByteArray& line : raw.split('\n'))
        QVERIFY(line.size() <= 998);
    const ParsedMail m = Parse(raw);
    QCOMPARE(m.headers.value("from"), QStringLiteral("vms@orvane.example"));
    QCOMPARE(m.headers.value("to"), QStringLiteral("security@orvane.example"));
    QVERIFY(!m.headers.contains("bcc"));
    QCOMPARE(m.headers.value("mime-version"), QStringLiteral("1.0"));
    QCOMPARE(m.headers.value("content-type"), QStringLiteral("text/html; charset=UTF-8"));
    QCOMPARE(m.headers.value("content-transfer-encoding"), QStringLiteral("base64"));
    // The Message-ID must be a single angle-bracketed token in the orvane.example domain, with no
    // whitespace and no second @.
    QVERIFY(QRegularExpression(QStringLiteral("^<[^<>@\\s]+@orvane\\.example>$"))
                .match(m.headers.value("message-id"))
                .hasMatch());
    const QDateTime date = QDateTime::fromString(m.headers.value("date"), Qt::RFC2822Date);
    QVERIFY2(date.isValid(), qPrintable(m.headers.value("date")));
    // The Date must be within two minutes of now, either way.
    QVERIFY(qAbs(date.secsTo(QDateTime::currentDateTime())) < 120);
    QCOMPARE(m.headers.value("subject").contains(QLatin1String("=?UTF-8?B?")), encoded);
    QCOMPARE(DecodeWords(m.headers.value("subject")), expectedSubject);
    QCOMPARE(QString::fromUtf8(m.body), content);
}

void TestMail::faultWritesNothing()
{
    // Only the next call fails, so the second send must succeed; this shows a failed send leaves
    // no partial file behind.
    simctl::FailNext("SendMail", 1, SVC_ERR_MAIL_SERVER);
    CEmailLetter letter;
    letter.subject = "Alarm Mail";
    letter.content = "x";
    QCOMPARE(Svc()->SendMail(letter), SVC_ERR_MAIL_SERVER);
    QVERIFY(OutboxFiles().isEmpty());
    QCOMPARE(Svc()->SendMail(letter), 0);
    QCOMPARE(OutboxFiles().size(), 1);
}

void TestMail::unusableAccount_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("no server") << "smtpServer"
                               << "" << SVC_ERR_MAIL_SERVER;
    QTest::newRow("port 0") << "port"
                            << "0" << SVC_ERR_MAIL_SERVER;
    QTest::newRow("log-in without password") << "useAuth"
                                             << "1" << SVC_ERR_MAIL_AUTH;
    QTest::newRow("no recipient") << "receiver1"
                                  << "" << SVC_ERR_MAIL_RECIPIENT;
    QTest::newRow("malformed recipient") << "receiver1"
                                         << "security.orvane.example" << SVC_ERR_MAIL_RECIPIENT;
    QTest::newRow("recipient with a line break")
        << "receiver1"
        << "a@b.example\r\nBcc: c@d.example" << SVC_ERR_MAIL_RECIPIENT;
    QTest::newRow("two at signs") << "receiver1"
                                  << "a@b@c.example" << SVC_ERR_MAIL_RECIPIENT;
    QTest::newRow("malformed sender") << "sender"
                                      << "<vms>" << SVC_ERR_MAIL_RECIPIENT;
}

// Each row changes one field of the stored account, and both SendMail overloads must return the
// same error.
void TestMail::unusableAccount()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(int, expected);
    CEmailParam account;
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_MAIL, &account), 0);
    const std::string v = value.toStdString();
    if (field == QLatin1String("smtpServer"))
        account.smtpServer = v;
    else if (field == QLatin1String("port"))
        account.port = value.toInt();
    else if (field == QLatin1String("useAuth"))
        account.useAuth = value.toInt();
    else if (field == QLatin1String("receiver1"))
        account.receiver1 = v;
    else if (field == QLatin1String("sender"))
        account.sender = v;
    CEmailLetter letter;
    letter.subject = "Test Mail";
    QCOMPARE(Svc()->SendMail(account, letter), expected);
    // Stored as it is: the settings would refuse some of these accounts.
    QCOMPARE(simctl::StoreSysConfig(SYSCONFIG_MAIL, &account), 0);
    QCOMPARE(Svc()->SendMail(letter), expected);
    // Neither refused send may write a file.
    QVERIFY(OutboxFiles().isEmpty());
}

// receiver2 and the sender are left empty. To lists only the set receivers, joined by ", ", and
// From is expected to be noreply@ plus the server name. The password must not appear anywhere in
// the file.
void TestMail::givenAccountIsUsed()
{
    CEmailParam account;
    account.smtpServer = "mail.example.org";
    account.port = 587;
    account.useAuth = 1;
    account.userName = "ops";
    account.password = "Mail#Pa55";
    account.receiver1 = "one@example.org";
    account.receiver3 = "three@example.org";
    CEmailLetter letter;
    letter.subject = "Test Mail";
    letter.content = "This is a test mail.";
    QCOMPARE(Svc()->SendMail(account, letter), 0);
    const QStringList files = OutboxFiles();
    QCOMPARE(files.size(), 1);
    QFile file(Outbox() + files.front());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    const ParsedMail m = Parse(raw);
    QCOMPARE(m.headers.value("to"), QStringLiteral("one@example.org, three@example.org"));
    QCOMPARE(m.headers.value("from"), QStringLiteral("noreply@mail.example.org"));
    QVERIFY(!raw.contains("Mail#Pa55"));
}

// Five letters with the same subject must make five files, so names cannot come from the subject
// alone, and no *.tmp or *~ files may be left behind.
void TestMail::sameSubjectTwice()
{
    CEmailLetter letter;
    letter.subject = "Alarm Mail";
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Svc()->SendMail(letter), 0);
    QCOMPARE(OutboxFiles().size(), 5);
    QVERIFY(
        QDir(Outbox()).entryList({ QStringLiteral("*.tmp"), QStringLiteral("*~") }, QDir::Files).isEmpty());
}

// The account must read back equal after it is set, yet the known password must not appear in
// plain text in any data file.
void TestMail::mailAccountIsStoredEncrypted()
{
    CEmailParam account;
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_MAIL, &account), 0);
    QCOMPARE(account.smtpServer, std::string("smtp.orvane.example"));
    account.useAuth = 1;
    account.userName = "ops";
    account.password = "Mail-Known-Pa55";
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_MAIL, &account), 0);
    CEmailParam read;
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_MAIL, &read), 0);
    QCOMPARE(read, account);
    for (const auto& f : svctest::DataFiles())
        QVERIFY2(!f.second.contains("Mail-Known-Pa55"), qPrintable(f.first));
    // A port above 65535 is refused with 2.
    account.port = 70000;
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_MAIL, &account), 2);
    // After a reset the password is empty and receiver1 is back to the demo default.
    QCOMPARE(Svc()->ResetSysConfig(SYSCONFIG_MAIL), 0);
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_MAIL, &read), 0);
    QVERIFY(read.password.empty());
    QCOMPARE(read.receiver1, std::string("security@orvane.example"));
}

ORVANE_TEST(TestMail);
#include "tst_mail.moc"
