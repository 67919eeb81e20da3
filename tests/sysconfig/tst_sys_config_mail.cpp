// The mail page: what the test mail needs, the mails it sends (into the
// stand-in's outbox), and the password that is written only when typed.
#include <QCheckBox>
#include <QtTest>

#include "kit/custom_check.h"
#include "kit/custom_edit.h"
#include "outbox_util.h"
#include "sysconfig/sys_config_mail.h"
#include "sysconfig_test_util.h"
#include "test_registry.h"

using namespace sysconfigtest;

namespace {

CustomEdit* Edit(QWidget* page, const char* name)
{
    return page->findChild<CustomEdit*>(QLatin1String(name));
}

void SetChecked(QWidget* page, const char* name, bool on)
{
    // Clicks the inner QCheckBox rather than setting it, so the same signals as an operator's
    // click run; it clicks only when the state differs, because a click toggles.
    auto* box = page->findChild<CustomCheck*>(QLatin1String(name))->findChild<QCheckBox*>();
    if (box->isChecked() != on)
        box->click();
}

QPushButton* SendButton(QWidget* page)
{
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("Send Test Email"))
            return button;
    }
    return nullptr;
}

// The "To:" header of each message in the outbox, oldest first.
QStringList OutboxRecipients()
{
    return outboxtest::Recipients(QString::fromStdString(simctl::OutboxDir()));
}

void ClearOutbox()
{
    // Removing the outbox folder means the recipient lists count only mails sent by the current
    // test.
    QDir(QString::fromStdString(simctl::OutboxDir())).removeRecursively();
}

} // namespace

class TestSysConfigMail : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        FreshSite();
        ClearOutbox();
    }
    void cleanup() { simctl::ClearFaults(); }

    void checkInput_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("auth");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("recipient2");
        QTest::addColumn<QString>("missing");
        // The last column is the expected notice, empty for success. Rows without log-in leave
        // name and password empty to show they are not required then.
        QTest::newRow("complete") << "smtp.site.example" << true << "vms" << "pw" << "b@site.example" << "";
        QTest::newRow("no server") << "" << false << "" << "" << "b@site.example"
                                   << "Please enter the SMTP server address.";
        QTest::newRow("log-in without name") << "smtp.site.example" << true << "" << "pw" << "b@site.example"
                                             << "Please enter the username.";
        QTest::newRow("log-in without password") << "smtp.site.example" << true << "vms" << "" << "b@site.example"
                                                 << "Please enter the password.";
        QTest::newRow("no log-in: name and password not asked")
            << "smtp.site.example" << false << "" << "" << "b@site.example" << "";
        QTest::newRow("no recipient") << "smtp.site.example" << false << "" << "" << ""
                                      << "Please enter the recipient's address.";
    }
    void checkInput()
    {
        QFETCH(QString, server);
        QFETCH(bool, auth);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, recipient2);
        QFETCH(QString, missing);
        SysConfigMail page;
        Notices notices;
        Edit(&page, "SMTPSvr")->setText(server);
        SetChecked(&page, "UseAuth", auth);
        Edit(&page, "Username")->setText(user);
        // The password is cleared and then typed key by key, because the page writes a password
        // only when it has been typed.
        Edit(&page, "Password")->clear();
        QTest::keyClicks(Edit(&page, "Password"), password);
        // Receiver1 is cleared and only Receiver2 is set, so a single recipient in any slot is
        // enough.
        Edit(&page, "Receiver1")->clear();
        Edit(&page, "Receiver2")->setText(recipient2);
        // CheckInput returns false exactly when a notice is expected, and that notice is a
        // failure.
        QCOMPARE(page.CheckInput(), missing.isEmpty());
        QTRY_COMPARE(notices.Texts(), missing.isEmpty() ? QStringList() : QStringList { missing });
        if (!missing.isEmpty())
            QCOMPARE(notices.Types(), QList<int> { PopMsg::TYPE_FAILURE });
    }

    // Recipients 1 and 3: two mails, in that order, each to its own recipient
    // only, with the values on the page (unsaved) and nothing saved.
    void testMailPerRecipient()
    {
        const CEmailParam before = Stored<CEmailParam>();
        SysConfigMail page;
        Notices notices;
        Edit(&page, "Receiver1")->setText("first@site.example");
        Edit(&page, "Receiver2")->clear();
        Edit(&page, "Receiver3")->setText("third@site.example");
        SendButton(&page)->click();
        // Sending runs asynchronously: the page is busy right after the click, and QTRY waits for
        // it to finish.
        QVERIFY(page.IsBusy());
        QTRY_VERIFY(!page.IsBusy());
        // The empty Receiver2 is skipped; mails go out in receiver order, each to one address.
        QCOMPARE(OutboxRecipients(), (QStringList { "first@site.example", "third@site.example" }));
        QTRY_COMPARE(notices.Texts(),
            (QStringList { "Successfully sent mail to [first@site.example].",
                "Successfully sent mail to [third@site.example]." }));
        QVERIFY(Stored<CEmailParam>() == before);
    }

    void failedMailSaysWhyAndGoesOn()
    {
        SysConfigMail page;
        Notices notices;
        Edit(&page, "Receiver2")->setText("second@site.example");
        // Only the first send fails, and the mail to the second recipient is still sent. The
        // failing address is the one already held in Receiver1, since this test sets only
        // Receiver2.
        simctl::FailNext("SendMail", 1, SVC_ERR_MAIL_SERVER);
        SendButton(&page)->click();
        QTRY_VERIFY(!page.IsBusy());
        QTRY_COMPARE(notices.Texts(),
            (QStringList { Shown("Failed to send mail to [security@orvane.example].(" + ErrText(SVC_ERR_MAIL_SERVER) + ")"),
                "Successfully sent mail to [second@site.example]." }));
        QCOMPARE(notices.Types(), (QList<int> { PopMsg::TYPE_FAILURE, PopMsg::TYPE_INFO }));
        QCOMPARE(OutboxRecipients(), QStringList { "second@site.example" });
    }

    void atSignCanBeTyped()
    {
        SysConfigMail page;
        // Every edit is enabled first because Username starts disabled until UseAuth is on.
        // keyClicks goes through the edit's input handling, so a filter that rejected '@', '+' or
        // '-' would show up in text().
        for (const char* name : { "Sender", "Receiver1", "Receiver2", "Receiver3", "Username" }) {
            CustomEdit* edit = Edit(&page, name);
            edit->setEnabled(true);
            edit->clear();
            QTest::keyClicks(edit, "ops+1@site-2.example");
            QCOMPARE(edit->text(), QStringLiteral("ops+1@site-2.example"));
        }
    }

    // The password edit holds at most 32 characters: a longer stored one stays
    // stored unless a new one is typed.
    void passwordWrittenOnlyWhenTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // 40 characters is longer than the 32 the edit can hold.
        const QString longPassword(40, QLatin1Char('p'));
        QTest::newRow("not typed") << "" << longPassword;
        QTest::newRow("typed") << "new-secret" << "new-secret";
    }
    void passwordWrittenOnlyWhenTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        CEmailParam account = Stored<CEmailParam>();
        account.useAuth = 1;
        account.userName = "vms";
        account.password = std::string(40, 'p');
        QCOMPARE(simctl::StoreSysConfig(SYSCONFIG_MAIL, &account), 0);
        SysConfigMail page;
        // The edit shows only 32 of the 40 stored characters; saving without typing must not store
        // that cut value.
        QCOMPARE(Edit(&page, "Password")->text().size(), 32);
        if (!typed.isEmpty()) {
            // Selecting all makes the typed text replace the shown password rather than add to it.
            Edit(&page, "Password")->selectAll();
            QTest::keyClicks(Edit(&page, "Password"), typed);
        }
        // A recipient is set so the page has the recipient its input check asks for.
        Edit(&page, "Receiver2")->setText("b@site.example");
        QCOMPARE(page.SaveConfig(), SVC_OK);
        QCOMPARE(QString::fromStdString(Stored<CEmailParam>().password), stored);
    }

    void portRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("saved");
        // 99999 is clamped to 65535 once editing finishes. An empty port stays empty, the service
        // refuses it, and the stored port stays 25.
        QTest::newRow("clamped") << "99999" << "65535" << int(SVC_OK);
        QTest::newRow("empty: refused by the service") << "" << "" << int(SVC_ERR_INVALID_ARG);
    }
    void portRange()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, saved);
        SysConfigMail page;
        CustomEdit* port = Edit(&page, "Port");
        port->clear();
        QTest::keyClicks(port, typed);
        // The clamp runs on editingFinished, which the typed keys alone do not emit.
        emit port->editingFinished();
        QCOMPARE(port->text(), shown);
        QCOMPARE(page.SaveConfig(), saved);
        if (saved == SVC_OK)
            QCOMPARE(Stored<CEmailParam>().port, 65535);
        else
            QCOMPARE(Stored<CEmailParam>().port, 25);
    }

    void authSwitchesNameAndPassword()
    {
        SysConfigMail page;
        // Username starts disabled and is enabled, along with Password, when UseAuth is checked.
        QVERIFY(!Edit(&page, "Username")->isEnabled());
        SetChecked(&page, "UseAuth", true);
        QVERIFY(Edit(&page, "Username")->isEnabled());
        QVERIFY(Edit(&page, "Password")->isEnabled());
    }
};

ORVANE_TEST(TestSysConfigMail);
#include "tst_sys_config_mail.moc"
