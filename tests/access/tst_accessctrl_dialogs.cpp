// The person and card dialogs: their fields and limits, what they send, and
// their failures.
#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include "access/accessctrl_carddlg.h"
#include "access/accessctrl_persondlg.h"
#include "access_test_util.h"
#include "cut_texts.h"
#include "kit/mulit_line_edit.h"
#include "popup_log.h"
#include "test_registry.h"

namespace {

// Loads one person by id through the service's get call. The call's result code is not checked, so
// the caller receives whatever the call left in p, with lPersonId already set to id.
CAcsPerson Read(COMMON_ID id)
{
    CAcsPerson p;
    p.lPersonId = id;
    CServiceManager::GetInstance()->ACSPersonCtrl(ACS_PERSON_GET, p);
    return p;
}

// Walks the person list and returns the id of the first person with nGender 0 and a non-empty
// identity number, or -1 when nobody matches. editSendsChanges needs such a person because it
// clears that number; the card tests use the same person as the card owner.
COMMON_ID FirstFemale()
{
    std::list<CAcsPerson> persons;
    CServiceManager::GetInstance()->GetACSPersonlist(persons);
    for (const CAcsPerson& p : persons) {
        if (p.nGender == 0 && !p.strIdNumber.empty())
            return p.lPersonId;
    }
    return -1;
}

// findChild searches children at any depth and returns null when no child of type T carries that
// object name.
template <typename T> T* Child(QWidget* w, const char* name)
{
    return w->findChild<T*>(QLatin1String(name));
}

} // namespace

class TstAccessCtrlDialogs : public QObject {
    Q_OBJECT

private slots:
    // The service starts once for the whole class. Each test then gets a fresh site and an admin
    // session from init, so no test depends on what an earlier one wrote.
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }
    void init()
    {
        accesstest::FreshSite();
        QVERIFY(accesstest::LoginAdmin());
    }
    void cleanupTestCase() { CServiceManager::GetInstance()->SessionLogout(); }

    // An id of -1 opens the dialog for adding: an empty name, male preselected, and a child button
    // named "Star".
    void addShowsEmptyMale()
    {
        AccessCtrlPersonDlg dlg(-1);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Personal Info"));
        QVERIFY(Child<QLineEdit>(&dlg, "lineEditPersonName")->text().isEmpty());
        QVERIFY(Child<QRadioButton>(&dlg, "radioBtnMale")->isChecked());
        QVERIFY(Child<QPushButton>(&dlg, "Star"));
    }

    // Names of only blanks, or no name at all, are refused with a message. Blanks around a real
    // name are not trimmed: the accepted branch compares the stored name with the text exactly as
    // typed.
    void nameChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks around kept") << "  Kim  " << true;
    }
    void nameChecks()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        // pop records the popups raised during this test; the refused rows read its first entry
        // for the message.
        PopupLog pop;
        std::list<CAcsPerson> before;
        CServiceManager::GetInstance()->GetACSPersonlist(before);
        AccessCtrlPersonDlg dlg(-1);
        dlg.show();
        Child<QLineEdit>(&dlg, "lineEditPersonName")->setText(name);
        // Female is ticked instead of the male default, so a stored nGender of 0 proves the radio
        // choice was sent.
        Child<QRadioButton>(&dlg, "radioBtnFemale")->setChecked(true);
        QTest::mouseClick(Child<QPushButton>(&dlg, "btnOk"), Qt::LeftButton);
        QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
        std::list<CAcsPerson> after;
        CServiceManager::GetInstance()->GetACSPersonlist(after);
        // An accepted name adds exactly one person; a refused one adds none. The new person is
        // read as the last entry of the list.
        QCOMPARE(after.size(), before.size() + (accepted ? 1 : 0));
        if (!accepted) {
            QCOMPARE(pop.First()->strMsg, QStringLiteral("Please enter the name."));
            return;
        }
        QCOMPARE(after.back().strName, name.toStdString());
        QCOMPARE(after.back().nGender, 0);
        // New person ids must exceed 0xFFFFFFFF, so an id cut down to 32 bits anywhere on the way
        // fails this check.
        QVERIFY(after.back().lPersonId > 0xFFFFFFFFLL);
    }

    // Typing 25 characters into lineEditCompany keeps 20. Inserting 45 into the remarks box keeps
    // 40, and insertPlainText skips the key path, so the remarks limit must hold for inserted text
    // as well as typed text.
    void limits()
    {
        AccessCtrlPersonDlg dlg(-1);
        dlg.show();
        auto* name = Child<QLineEdit>(&dlg, "lineEditCompany");
        name->setFocus();
        QTest::keyClicks(name, QString(25, QLatin1Char('x')));
        QCOMPARE(name->text().size(), 20);
        auto* remarks = Child<MulitLineEdit>(&dlg, "textEditDescription");
        remarks->setFocus();
        remarks->insertPlainText(QString(45, QLatin1Char('r')));
        QCOMPARE(remarks->toPlainText().size(), 40);
    }

    // Edit: the person's fields; a cleared field goes out empty.
    void editSendsChanges()
    {
        // FirstFemale returns -1 when nobody matches, and the next check stops the test then.
        const COMMON_ID id = FirstFemale();
        QVERIFY(id > 0);
        const CAcsPerson before = Read(id);
        AccessCtrlPersonDlg dlg(id);
        dlg.show();
        QVERIFY(Child<QRadioButton>(&dlg, "radioBtnFemale")->isChecked());
        // The dialog first shows the stored non-empty identity number. Clearing it afterwards
        // therefore proves that an empty value replaces a non-empty one.
        QCOMPARE(Child<QLineEdit>(&dlg, "lineEditIdentityNo")->text(), QString::fromStdString(before.strIdNumber));
        Child<QLineEdit>(&dlg, "lineEditIdentityNo")->clear();
        QTest::mouseClick(Child<QPushButton>(&dlg, "btnOk"), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        const CAcsPerson after = Read(id);
        QVERIFY(after.strIdNumber.empty());
        // Fields not touched in the dialog go back unchanged.
        QCOMPARE(after.strName, before.strName);
        QCOMPARE(after.strRemarks, before.strRemarks);
    }

    // A person that cannot be read: the error, no dialog, nothing written.
    void failedReadDoesNotOpen()
    {
        PopupLog pop;
        const COMMON_ID id = FirstFemale();
        const CAcsPerson before = Read(id);
        // The next ACSPersonCtrl call fails once with a timeout; here that call is the read in the
        // dialog's constructor.
        simctl::FailNext("ACSPersonCtrl", 1, SVC_ERR_TIMEOUT);
        AccessCtrlPersonDlg dlg(id);
        QVERIFY(!dlg.IsLoaded());
        QCOMPARE(pop.First()->nType, int(PopMsg::TYPE_FAILURE));
        // A dialog that failed to load returns Rejected from exec at once and is not shown. The OK
        // click that follows must not write anything, which the comparison of whole persons
        // checks.
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QVERIFY(!dlg.isVisible());
        QTest::mouseClick(Child<QPushButton>(&dlg, "btnOk"), Qt::LeftButton);
        QVERIFY(Read(id) == before);
    }

    // A refused change leaves the dialog open; a second OK sends it again.
    void failedWriteStaysOpen()
    {
        PopupLog pop;
        AccessCtrlPersonDlg dlg(-1);
        dlg.show();
        Child<QLineEdit>(&dlg, "lineEditPersonName")->setText(QStringLiteral("Retry"));
        // Only the first save fails. The second OK finds the service working again, and the dialog
        // accepts.
        simctl::FailNext("ACSPersonCtrl", 1, SVC_ERR_TIMEOUT);
        QTest::mouseClick(Child<QPushButton>(&dlg, "btnOk"), Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QCOMPARE(pop.First()->nType, int(PopMsg::TYPE_FAILURE));
        QTest::mouseClick(Child<QPushButton>(&dlg, "btnOk"), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    // Cancel after a name has been typed leaves the number of persons as it was.
    void cancelSendsNothing()
    {
        std::list<CAcsPerson> before;
        CServiceManager::GetInstance()->GetACSPersonlist(before);
        AccessCtrlPersonDlg dlg(-1);
        dlg.show();
        Child<QLineEdit>(&dlg, "lineEditPersonName")->setText(QStringLiteral("Never"));
        QTest::mouseClick(Child<QPushButton>(&dlg, "btnCancel"), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        std::list<CAcsPerson> after;
        CServiceManager::GetInstance()->GetACSPersonlist(after);
        QCOMPARE(after.size(), before.size());
    }

    // The message is compared only when it is non-empty. The taken-number row expects a failure
    // popup, but this test does not fix its text.
    void cardNumbers_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        QTest::newRow("blanks only") << "   " << false << "Please enter the card number.";
        QTest::newRow("blanks around kept") << " 77 " << true << "";
        QTest::newRow("taken") << "10000001" << false << "";
    }
    void cardNumbers()
    {
        QFETCH(QString, number);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        PopupLog pop;
        const COMMON_ID id = FirstFemale();
        std::list<CAcsPersonCard> before;
        CServiceManager::GetInstance()->GetACSPersonCardList(id, before);
        // The owner's name contains a comma and quotes, and lblName must show it exactly as
        // passed.
        AccessCtrlCardDlg dlg(id, QStringLiteral("Shown, \"Name\""));
        dlg.show();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Add Card"));
        QCOMPARE(Child<QLabel>(&dlg, "lblName")->text(), QStringLiteral("Shown, \"Name\""));
        Child<QLineEdit>(&dlg, "lineEditCardNo")->setText(number);
        QTest::mouseClick(Child<QPushButton>(&dlg, "btnOk"), Qt::LeftButton);
        QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
        std::list<CAcsPersonCard> after;
        CServiceManager::GetInstance()->GetACSPersonCardList(id, after);
        QCOMPARE(after.size(), before.size() + (accepted ? 1 : 0));
        if (accepted) {
            // The card number is stored with its surrounding blanks: " 77 " comes back as " 77 ".
            QCOMPARE(after.back().strCardNo, number.toStdString());
            return;
        }
        // A refused card keeps the dialog open so the number can be corrected.
        QVERIFY(dlg.isVisible());
        QCOMPARE(pop.First()->nType, int(PopMsg::TYPE_FAILURE));
        if (!message.isEmpty())
            QCOMPARE(pop.First()->strMsg, message);
    }

    // The card box shows its texts whole ("Card Number"), in both languages.
    void cardTextsWhole_data()
    {
        cuttexts::AddLanguageRows();
    }
    void cardTextsWhole()
    {
        QFETCH(QString, language);
        cuttexts::ClientLook look(language);
        AccessCtrlCardDlg dlg(FirstFemale(), QStringLiteral("Shown, \"Name\""));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Find lists texts shown cut. Joined, they name each cut text in a failure message, and an
        // empty join means none is cut.
        QCOMPARE(cuttexts::Find(&dlg).join(QLatin1String("; ")), QString());
    }

    void cardEditLimit()
    {
        AccessCtrlCardDlg dlg(FirstFemale(), QStringLiteral("x"));
        dlg.show();
        auto* edit = Child<QLineEdit>(&dlg, "lineEditCardNo");
        edit->setFocus();
        // 21 digits typed into the card box, 20 kept.
        QTest::keyClicks(edit, QString(21, QLatin1Char('9')));
        QCOMPARE(edit->text().size(), 20);
    }
};

ORVANE_TEST(TstAccessCtrlDialogs);
#include "tst_accessctrl_dialogs.moc"
