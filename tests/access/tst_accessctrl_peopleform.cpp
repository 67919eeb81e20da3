// The personnel tab: the persons and their cards, add, edit and delete
// through the dialogs, filtering, and changes made elsewhere.
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include "access/accessctrl_peopleform.h"
#include "access/acs_person_model_ex.h"
#include "access/acs_person_view_ex.h"
#include "access_test_util.h"
#include "cut_texts.h"
#include "kit/search_edit.h"
#include "modal_steps.h"
#include "popup_log.h"
#include "test_checks.h"
#include "test_registry.h"

namespace {

const long long kBig = 0x500000001LL; // ids of this fixture exceed 32 bits

// nGender 0 is listed by the model as "Female", and the company is what the tests read back in
// column 5.
CAcsPerson Person(long long id, const char* name)
{
    CAcsPerson p;
    p.lPersonId = id;
    p.strName = name;
    p.nGender = 0;
    p.strCompany = "Fixture Co";
    return p;
}

} // namespace

class TstAccessCtrlPersonForm : public QObject {
    Q_OBJECT

private:
    // Built by Show for each test and destroyed in cleanup, before pending events are waited for.
    std::unique_ptr<AccessCtrlPersonForm> m_form;

    AcsPersonModelEx* Model() { return m_form->GetModel(); }
    AcsPersonViewEx* View() { return m_form->findChild<AcsPersonViewEx*>(QStringLiteral("tableViewPerson")); }
    QTableWidget* Cards() { return m_form->findChild<QTableWidget*>(QStringLiteral("tableWidgetCard")); }
    QPushButton* Button(const char* name) { return m_form->findChild<QPushButton*>(QLatin1String(name)); }

    // Asks the model, not the view, so rows hidden by the filter are found too. Column 1 holds the
    // name; returns the first matching row, or -1.
    int RowOf(const QString& name)
    {
        for (int row = 0; row < Model()->rowCount(); ++row) {
            if (Model()->index(row, 1).data().toString() == name)
                return row;
        }
        return -1;
    }
    QStringList Names()
    {
        QStringList names;
        for (int row = 0; row < Model()->rowCount(); ++row)
            names << Model()->index(row, 1).data().toString();
        return names;
    }
    // Presses a row's name cell: ticks only that row and shows its cards.
    void PressRow(const QString& name)
    {
        // A failed QVERIFY2 returns from this helper only, so callers wrap it in ORVANE_CHECKED.
        const int row = RowOf(name);
        QVERIFY2(row >= 0, qPrintable(name));
        // The click lands in the centre of the name cell, not the check column 0, which selects
        // the person as well as ticking the row.
        const QRect rect = View()->visualRect(Model()->index(row, 1));
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
    QStringList CardNumbers()
    {
        QStringList numbers;
        // Column 1 of the card table holds the number; column 0 shows a running position starting
        // at "1".
        for (int row = 0; row < Cards()->rowCount(); ++row)
            numbers << Cards()->item(row, 1)->text();
        return numbers;
    }

    // The fixture: two persons with ids beyond 32 bits, the first with two cards.
    void Fixture()
    {
        // Presets the next ids so the fixture is predictable: the first person gets kBig and the
        // second kBig + 1, as later tests expect. Cards draw from kBig + 100 upward, which also
        // exceeds 32 bits.
        QCOMPARE(simctl::SetAcsNextIds(kBig, kBig + 100), 0);
        CAcsPerson a = Person(0, "Aaron Fixture");
        QCOMPARE(CServiceManager::GetInstance()->ACSPersonCtrl(ACS_PERSON_ADD, a), 0);
        QCOMPARE(a.lPersonId, kBig);
        CAcsPerson b = Person(0, "Abel Fixture");
        QCOMPARE(CServiceManager::GetInstance()->ACSPersonCtrl(ACS_PERSON_ADD, b), 0);
        // Both cards go to kBig, so only Aaron has cards and Abel has none.
        for (const char* number : { "F-1", "F-2" }) {
            CAcsPersonCard card;
            card.strCardNo = number;
            QCOMPARE(CServiceManager::GetInstance()->AddACSPersonCardInfo(kBig, card), 0);
        }
        // Waits until the events from these additions are delivered, so none is still pending when
        // the form is built.
        QVERIFY(simctl::WaitEventsDelivered());
    }

    void Show()
    {
        m_form.reset(new AccessCtrlPersonForm);
        m_form->resize(1300, 700);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        // More than two rows: the two fixture persons plus at least one person from the fresh
        // site.
        QVERIFY(Model()->rowCount() > 2);
    }

private slots:
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }
    void init()
    {
        accesstest::FreshSite();
        QVERIFY(accesstest::LoginAdmin());
        ORVANE_CHECKED(Fixture());
        ORVANE_CHECKED(Show());
    }
    void cleanup()
    {
        // The form is destroyed first, and events raised during the test are then delivered before
        // the next init builds a fresh site.
        m_form.reset();
        simctl::WaitEventsDelivered();
    }
    void cleanupTestCase() { CServiceManager::GetInstance()->SessionLogout(); }

    // The titles of the person and card tables show whole ("Card Number"),
    // in both languages.
    void titlesWhole_data()
    {
        cuttexts::AddLanguageRows();
    }
    void titlesWhole()
    {
        QFETCH(QString, language);
        // The form is destroyed before the look changes, so Show builds a new form in the chosen
        // language.
        m_form.reset();
        cuttexts::ClientLook look(language);
        ORVANE_CHECKED(Show());
        QStringList cut;
        for (const QString& text : cuttexts::Find(m_form.get())) {
            // Only texts starting with "column", the table titles, are kept; other cut texts on
            // the tab are outside this test.
            if (text.startsWith(QLatin1String("column")))
                cut << text;
        }
        QCOMPARE(cut, QStringList());
    }

    void listsPersonsWithCards()
    {
        // While it lives, the tester checks the model's rules on every change, including those
        // caused by the press and card load below.
        QAbstractItemModelTester tester(Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int row = RowOf(QStringLiteral("Aaron Fixture"));
        QVERIFY(row >= 0);
        // Column 0 keeps the full 64-bit id under Qt::UserRole, so kBig comes back intact.
        QCOMPARE(Model()->index(row, 0).data(Qt::UserRole).toLongLong(), kBig);
        QCOMPARE(Model()->index(row, 2).data().toString(), QStringLiteral("Female"));
        QCOMPARE(Model()->index(row, 5).data().toString(), QStringLiteral("Fixture Co"));
        ORVANE_CHECKED(PressRow(QStringLiteral("Aaron Fixture")));
        QCOMPARE(View()->GetSelectedId(), kBig);
        // Pressing a row ticks that row alone, so the ticked ids are exactly Aaron's.
        QCOMPARE(Model()->GetCheckedIds(), QList<COMMON_ID> { kBig });
        QCOMPARE(CardNumbers(), (QStringList { "F-1", "F-2" }));
        QCOMPARE(Cards()->item(0, 0)->text(), QStringLiteral("1"));
        // Card ids also come from the preset range above 32 bits and are kept whole under
        // Qt::UserRole.
        QVERIFY(Cards()->item(0, 1)->data(Qt::UserRole).toLongLong() > 0xFFFFFFFFLL);
        // The names sort by their reading.
        QVERIFY(RowOf(QStringLiteral("Aaron Fixture")) < RowOf(QStringLiteral("Abel Fixture")));
    }

    // A card row's delete button deletes at once and the list is read again.
    void deleteCardWithoutQuestion()
    {
        PopupLog pop;
        ORVANE_CHECKED(PressRow(QStringLiteral("Aaron Fixture")));
        // Column 2 of each card row holds a widget with the row's buttons; the delete button is
        // found inside it by object name.
        QWidget* cell = Cards()->cellWidget(0, 2);
        QTest::mouseClick(cell->findChild<QPushButton*>(QStringLiteral("IconOperatorBtn_Del")), Qt::LeftButton);
        // Polls until the card list has been read again without F-1. The service then reports a
        // single card for kBig.
        QTRY_COMPARE(CardNumbers(), QStringList { "F-2" });
        std::list<CAcsPersonCard> cards;
        CServiceManager::GetInstance()->GetACSPersonCardList(kBig, cards);
        QCOMPARE(cards.size(), size_t(1));
        // No popup at all: neither a question before deleting nor an error after it.
        QCOMPARE(pop.Count(), 0);
    }

    void editNeedsExactlyOne_data()
    {
        QTest::addColumn<int>("ticked");
        QTest::newRow("none") << 0;
        QTest::newRow("two") << 2;
    }
    // Editing needs exactly one ticked person. With none, or with two, the form shows a message
    // and opens no dialog; ModalSteps would list such a dialog in unexpected.
    void editNeedsExactlyOne()
    {
        QFETCH(int, ticked);
        PopupLog pop;
        if (ticked == 2) {
            // Ticks are set through the model's check role directly, without clicks, so no row
            // gets selected.
            Model()->setData(Model()->index(RowOf(QStringLiteral("Aaron Fixture")), 0), Qt::Checked, Qt::CheckStateRole);
            Model()->setData(Model()->index(RowOf(QStringLiteral("Abel Fixture")), 0), Qt::Checked, Qt::CheckStateRole);
        }
        ModalSteps modals;
        QTest::mouseClick(Button("btnModify"), Qt::LeftButton);
        QCOMPARE(pop.First()->strMsg, QStringLiteral("Please select one item."));
        QVERIFY(modals.unexpected.isEmpty());
    }

    void deleteAfterQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void deleteAfterQuestion()
    {
        QFETCH(bool, yes);
        PopupLog pop;
        const int before = Model()->rowCount();
        Model()->setData(Model()->index(RowOf(QStringLiteral("Aaron Fixture")), 0), Qt::Checked, Qt::CheckStateRole);
        Model()->setData(Model()->index(RowOf(QStringLiteral("Abel Fixture")), 0), Qt::Checked, Qt::CheckStateRole);
        ModalSteps modals;
        // Sets how the confirmation is answered. After the click, Done confirms it was asked and
        // messages holds its text.
        modals.Answer(yes);
        QTest::mouseClick(Button("btnDelete"), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QCOMPARE(modals.messages, QStringList { "Do you want to delete it?" });
        // "yes" removes both ticked persons and clears their ticks; "no" keeps both rows and both
        // ticks.
        QCOMPARE(Model()->rowCount(), yes ? before - 2 : before);
        QCOMPARE(RowOf(QStringLiteral("Aaron Fixture")) < 0, yes);
        QCOMPARE(Model()->GetCheckedIds().isEmpty(), yes);
        QCOMPARE(pop.Count(), 0);
    }

    void deleteNothingTicked()
    {
        PopupLog pop;
        ModalSteps modals;
        QTest::mouseClick(Button("btnDelete"), Qt::LeftButton);
        // With nothing ticked, the message comes before any question, so no modal dialog opens.
        QCOMPARE(pop.First()->strMsg, QStringLiteral("Please select at least one item."));
        QVERIFY(modals.unexpected.isEmpty());
    }

    // Filtering unticks hidden rows, clears the selection and empties the cards.
    void filterUnticksHidden()
    {
        // Aaron is pressed (ticked, selected, cards shown) and Abel is ticked. Typing "abel" hides
        // Aaron, which drops his tick, the selection and the cards, so only kBig + 1 stays ticked.
        ORVANE_CHECKED(PressRow(QStringLiteral("Aaron Fixture")));
        Model()->setData(Model()->index(RowOf(QStringLiteral("Abel Fixture")), 0), Qt::Checked, Qt::CheckStateRole);
        QCOMPARE(Cards()->rowCount(), 2);
        QLineEdit* box = m_form->findChild<SearchEdit*>(QStringLiteral("oSearchEdit"))->findChild<QLineEdit*>();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("abel"));
        QCOMPARE(Model()->GetCheckedIds(), QList<COMMON_ID> { kBig + 1 });
        QCOMPARE(Cards()->rowCount(), 0);
        QCOMPARE(View()->GetSelectedId(), COMMON_ID(-1));
        QVERIFY(View()->isRowHidden(RowOf(QStringLiteral("Aaron Fixture"))));
        // Assigning needs a selected person again.
        PopupLog pop;
        // With the selection gone, btnBind refuses just as it does with nothing selected.
        QTest::mouseClick(Button("btnBind"), Qt::LeftButton);
        QCOMPARE(pop.First()->strMsg, QStringLiteral("Please select one item."));
    }

    // A press on the header of column 0 ticks only the shown rows, and a second press clears them.
    // After the filter is cleared, a press ticks every row. Filtering to "aaron" then drops the
    // ticks of hidden rows, so the next press clears instead of ticks, since every shown row is
    // already ticked.
    void headerTicksShownRows()
    {
        QLineEdit* box = m_form->findChild<SearchEdit*>(QStringLiteral("oSearchEdit"))->findChild<QLineEdit*>();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("fixture"));
        QHeaderView* header = View()->horizontalHeader();
        // A point 5 pixels inside section 0, at half the header's height, hits the header of the
        // check column.
        const QPoint at(header->sectionPosition(0) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(Model()->GetCheckedIds().size(), 2);
        emit header->sectionPressed(0); // a second press, not a double click
        QVERIFY(Model()->GetCheckedIds().isEmpty());
        // All ticked, some of them hidden now: the header clears them all.
        box->clear();
        emit header->sectionPressed(0);
        QCOMPARE(Model()->GetCheckedIds().size(), Model()->rowCount());
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("aaron"));
        QCOMPARE(Model()->GetCheckedIds(), QList<COMMON_ID> { kBig });
        emit header->sectionPressed(0);
        QVERIFY(Model()->GetCheckedIds().isEmpty());
    }

    // Changes made elsewhere show without a reload.
    void eventsShowWithoutReload()
    {
        // PutAcsPerson writes straight into the service and the event only announces the change,
        // so the new row can only come from event handling, not from a reload the test started.
        CAcsPerson added = Person(kBig + 50, "Zed Elsewhere");
        QCOMPARE(simctl::PutAcsPerson(added), kBig + 50);
        simctl::RaiseAcsEvent(EVENT_ACS_PERSON_CHANGED, { kBig + 50 }, ACS_CHANGE_ADDED);
        QTRY_VERIFY(RowOf(QStringLiteral("Zed Elsewhere")) >= 0);

        CAcsPerson changed = Person(kBig + 1, "Abel Renamed");
        QCOMPARE(simctl::PutAcsPerson(changed), kBig + 1);
        simctl::RaiseAcsEvent(EVENT_ACS_PERSON_CHANGED, { kBig + 1 }, ACS_CHANGE_MODIFIED);
        QTRY_VERIFY(RowOf(QStringLiteral("Abel Renamed")) >= 0);
        // A modified event replaces the row: the old name is gone, not kept beside the new one.
        QCOMPARE(RowOf(QStringLiteral("Abel Fixture")), -1);

        // A removed person can no longer be read: its row goes by id, with its tick.
        Model()->setData(Model()->index(RowOf(QStringLiteral("Aaron Fixture")), 0), Qt::Checked, Qt::CheckStateRole);
        QCOMPARE(simctl::RemoveAcsPerson(kBig), 0);
        simctl::RaiseAcsEvent(EVENT_ACS_PERSON_CHANGED, { kBig }, ACS_CHANGE_REMOVED);
        QTRY_COMPARE(RowOf(QStringLiteral("Aaron Fixture")), -1);
        // The removed person's tick goes with the row, so no ticked id is left.
        QVERIFY(Model()->GetCheckedIds().isEmpty());
    }

    void cardEventRereadsCards()
    {
        // A card added through the service for the selected person must show without a click, read
        // again because of the card event.
        ORVANE_CHECKED(PressRow(QStringLiteral("Aaron Fixture")));
        CAcsPersonCard card;
        card.strCardNo = "F-3";
        QCOMPARE(CServiceManager::GetInstance()->AddACSPersonCardInfo(kBig, card), 0);
        QTRY_COMPARE(CardNumbers(), (QStringList { "F-1", "F-2", "F-3" }));
        // An event without ids changes nothing.
        simctl::RaiseAcsEvent(EVENT_ACS_CARD_CHANGED, {}, ACS_CHANGE_ADDED);
        // Waits for delivery so the unchanged count of three is not read before the empty event
        // has been handled.
        QVERIFY(simctl::WaitEventsDelivered());
        QCOMPARE(Cards()->rowCount(), 3);
    }

    void eventForListedEqualPersonChangesNothing()
    {
        // Added and modified events for a person already listed with the same data must leave the
        // names and their order as they were. The short wait gives late handling a chance to show.
        const QStringList before = Names();
        simctl::RaiseAcsEvent(EVENT_ACS_PERSON_CHANGED, { kBig }, ACS_CHANGE_ADDED);
        simctl::RaiseAcsEvent(EVENT_ACS_PERSON_CHANGED, { kBig }, ACS_CHANGE_MODIFIED);
        QVERIFY(simctl::WaitEventsDelivered());
        QTest::qWait(20);
        QCOMPARE(Names(), before);
    }

    // Ticks of persons gone while the tab was hidden no longer count.
    void showAgainPrunesTicks()
    {
        // While the tab is hidden, kBig is removed without an event. Showing the tab again reloads
        // the list, drops Aaron's tick, keeps Abel's, and empties the cards.
        Model()->setData(Model()->index(RowOf(QStringLiteral("Aaron Fixture")), 0), Qt::Checked, Qt::CheckStateRole);
        Model()->setData(Model()->index(RowOf(QStringLiteral("Abel Fixture")), 0), Qt::Checked, Qt::CheckStateRole);
        m_form->hide();
        QCOMPARE(simctl::RemoveAcsPerson(kBig), 0);
        m_form->show();
        QCOMPARE(Model()->GetCheckedIds(), QList<COMMON_ID> { kBig + 1 });
        QCOMPARE(RowOf(QStringLiteral("Aaron Fixture")), -1);
        QCOMPARE(Cards()->rowCount(), 0);
    }

    void failedLoadShown()
    {
        PopupLog pop;
        m_form->hide();
        // Only the load on this show fails: the form reports it and shows an empty list. The next
        // show loads the persons again.
        simctl::FailNext("GetACSPersonlist", 1, SVC_ERR_TIMEOUT);
        m_form->show();
        QCOMPARE(pop.First()->nType, int(PopMsg::TYPE_FAILURE));
        QCOMPARE(Model()->rowCount(), 0);
        m_form->hide();
        m_form->show();
        QVERIFY(RowOf(QStringLiteral("Aaron Fixture")) >= 0);
    }

    void failedCardDeleteShown()
    {
        PopupLog pop;
        ORVANE_CHECKED(PressRow(QStringLiteral("Aaron Fixture")));
        // The first button in the card row's widget is used; after the failed delete, both cards
        // stay listed.
        simctl::FailNext("DeleteACSPersonCardInfo", 1, SVC_ERR_TIMEOUT);
        QTest::mouseClick(Cards()->cellWidget(0, 2)->findChild<QPushButton*>(), Qt::LeftButton);
        QCOMPARE(pop.First()->nType, int(PopMsg::TYPE_FAILURE));
        QCOMPARE(CardNumbers(), (QStringList { "F-1", "F-2" }));
    }

    // The batch delete fails after "yes" is answered. The list is still reloaded, so Aaron
    // remains, and the ticks are cleared.
    void failedBatchDeleteStillReloads()
    {
        PopupLog pop;
        Model()->setData(Model()->index(RowOf(QStringLiteral("Aaron Fixture")), 0), Qt::Checked, Qt::CheckStateRole);
        simctl::FailNext("BatchDeleteACSPerson", 1, SVC_ERR_TIMEOUT);
        ModalSteps modals;
        modals.Answer(true);
        QTest::mouseClick(Button("btnDelete"), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(pop.First()->nType, int(PopMsg::TYPE_FAILURE));
        QVERIFY(RowOf(QStringLiteral("Aaron Fixture")) >= 0);
        QVERIFY(Model()->GetCheckedIds().isEmpty());
    }

    // ResetForm clears the ticks, the cards and the selection of a pressed row.
    void resetFormDropsTicksAndCards()
    {
        ORVANE_CHECKED(PressRow(QStringLiteral("Aaron Fixture")));
        m_form->ResetForm();
        QVERIFY(Model()->GetCheckedIds().isEmpty());
        QCOMPARE(Cards()->rowCount(), 0);
        QCOMPARE(View()->GetSelectedId(), COMMON_ID(-1));
    }
};

ORVANE_TEST(TstAccessCtrlPersonForm);
#include "tst_accessctrl_peopleform.moc"
