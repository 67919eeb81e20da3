// The access control page end to end in the page host, as admin: doors
// opened and closed, their records searched and exported, persons and cards
// managed through the dialogs, each checked in the site.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "access/accessctrl_chnform.h"
#include "access/accessctrl_form.h"
#include "access/accessctrl_panel.h"
#include "access/accessctrl_peopleform.h"
#include "access/accessctrl_rcdform.h"
#include "access/acs_person_model_ex.h"
#include "access/rcd_model_ex.h"
#include "csv_reader.h"
#include "kit/custom_table_wdt.h"
#include "kit/page_host_window.h"
#include "kit/page_registry.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "modal_answerers.h"
#include "modal_steps.h"
#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "test_checks.h"
#include "test_registry.h"

namespace {

// Searches every item the panel's tree model returns from the root, and clicks the first one whose
// name matches, at the centre of its row once it has been scrolled into view. It returns false
// without clicking when no item has that name, so callers wrap it in QVERIFY.
bool ClickTreeNode(DevicePanel* panel, const QString& name)
{
    QList<TreeItem*> all;
    panel->GetTreeModel()->GetChildItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.name != name)
            continue;
        const QModelIndex index = panel->GetTreeModel()->FindIndex(item);
        panel->GetTreeView()->scrollTo(index);
        QTest::mouseClick(panel->GetTreeView()->viewport(), Qt::LeftButton, Qt::NoModifier,
            panel->GetTreeView()->visualRect(index).center());
        return true;
    }
    return false;
}

// Looks a door up by the text in column 1 and returns -1 when no row has that name or the cell is
// empty.
int DoorRow(QTableWidget* table, const QString& name)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 1) && table->item(row, 1)->text() == name)
            return row;
    }
    return -1;
}

// Reads the door's state from the button in column 4. For an unknown door, DoorRow gives -1 and
// cellWidget has no widget at that row, so the result is an empty string rather than a crash.
QString DoorState(QTableWidget* table, const QString& name)
{
    auto* button = qobject_cast<QPushButton*>(table->cellWidget(DoorRow(table, name), 4));
    return button ? button->text() : QString();
}

// Finds one of the row's action buttons in the column 5 cell by object name. A hidden button
// counts as missing, which is how the test tells Open from Close. isHidden is used rather than
// isVisible, so the answer depends only on the button's own hidden flag, not on whether the table
// is on screen.
QPushButton* RowButton(QTableWidget* table, const QString& name, const char* object)
{
    QWidget* cell = table->cellWidget(DoorRow(table, name), 5);
    auto* button = cell ? cell->findChild<QPushButton*>(QLatin1String(object)) : nullptr;
    return button && !button->isHidden() ? button : nullptr;
}

// Finds a person by the name in column 1 of the model, or returns -1. The personnel case uses -1
// to prove a deletion.
int Row(AcsPersonModelEx* model, const QString& name)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 1).data().toString() == name)
            return row;
    }
    return -1;
}

} // namespace

// Each case runs on a freshly reset site, with the access page in its own host window, logged in
// as admin.
class TestAccessPage : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PageHostWindow> m_host;
    AccessCtrlForm* Page() { return qobject_cast<AccessCtrlForm*>(m_host->GetPage()); }

    // The login must succeed before the host is built, because the host's OnLogin loads the page
    // with the session's state. Exposure is awaited so that later clicks land on painted widgets.
    void Open()
    {
        QCOMPARE(CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0), 0);
        m_host.reset(new PageHostWindow(kAccessCtrlPageKey));
        QVERIFY(Page());
        m_host->resize(1600, 900);
        m_host->OnLogin();
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    }
    // Picks a tab by its visible text and fails the case when no tab has that text.
    void ShowTab(const QString& text)
    {
        auto* tabs = Page()->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == text) {
                tabs->setCurrentIndex(i);
                return;
            }
        }
        QFAIL(qPrintable(text));
    }

private slots:
    // The service starts once for all cases and is cleaned up once at the end. Each case gets its
    // own site reset, login and host.
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }
    void init()
    {
        QCOMPARE(simctl::ResetSite(), 0);
        ORVANE_CHECKED(Open());
    }
    // The host is destroyed before logout, so the page never outlives the session it was loaded
    // with.
    void cleanup()
    {
        m_host.reset();
        CServiceManager::GetInstance()->SessionLogout();
    }
    void cleanupTestCase() { CServiceManager::GetInstance()->CleanupService(); }

    // Doors, then their records: searched, paged, exported.
    void doorsAndRecords()
    {
        // PopupLog collects the notifications the page raises during the case.
        PopupLog pop;
        ORVANE_CHECKED(ShowTab(QStringLiteral("Manual Control")));
        AccessCtrlChnForm* doors = Page()->GetChnForm();
        auto* table = doors->findChild<CustomTableWdt*>(QStringLiteral("tableWidget"));
        QVERIFY(ClickTreeNode(doors->findChild<AccessCtrlPanel*>(), QStringLiteral("Door Controller")));
        // The "Door Controller" node lists its four doors, and Door 02 starts closed.
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(DoorState(table, QStringLiteral("Door 02")), QStringLiteral("Closed"));
        QTest::mouseClick(RowButton(table, QStringLiteral("Door 02"), "Action_Open"), Qt::LeftButton);
        CChannelBean door2;
        // The door's stored state is read back from the service right after the click. The table's
        // text is then awaited with QTRY, because the row updates later than the service does.
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(
                     CChannelBean::MakeId(simctl::DeviceIdByName("Door Controller"), 2), door2),
            0);
        QCOMPARE(door2.doorState, int(DOOR_STATE_OPEN));
        QTRY_COMPARE(DoorState(table, QStringLiteral("Door 02")), QStringLiteral("Open"));
        // Once the door is open, its row offers Close and no longer offers Open.
        QVERIFY(RowButton(table, QStringLiteral("Door 02"), "Action_Close"));
        QVERIFY(!RowButton(table, QStringLiteral("Door 02"), "Action_Open"));
        // Doors 01, 03 and 04 are ticked by row, and the toolbar Close acts on exactly these
        // three. The summary counts all three, one of them failing.
        for (const char* name : { "Door 01", "Door 03", "Door 04" })
            table->SetRowChecked(DoorRow(table, QLatin1String(name)), true);
        QTest::mouseClick(doors->findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
        QCOMPARE(pop.First()->strMsg, QStringLiteral("Result: 2 succeeded, 1 failed."));
        // The "Main Building" node lists no doors, and with an empty table both toolbar buttons
        // are disabled.
        QVERIFY(ClickTreeNode(doors->findChild<AccessCtrlPanel*>(), QStringLiteral("Main Building")));
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(!doors->findChild<QPushButton*>(QStringLiteral("btnOpen"))->isEnabled());
        QVERIFY(!doors->findChild<QPushButton*>(QStringLiteral("btnClose"))->isEnabled());

        ORVANE_CHECKED(ShowTab(QStringLiteral("Entry/Exit Records")));
        AccessCtrlRcdForm* rcd = Page()->GetRcdForm();
        // The quick range buttons share one object name, so "Last 7 days" is picked by its text.
        for (QPushButton* quick : rcd->findChildren<QPushButton*>(QStringLiteral("rcdformLabel1"))) {
            if (quick->text() == QStringLiteral("Last 7 days"))
                QTest::mouseClick(quick, Qt::LeftButton);
        }
        rcd->findChild<QLineEdit*>(QStringLiteral("lineEditDoorName"))->setText(QStringLiteral("Door 02"));
        // This button runs the search. Door 02 must have more than 20 records, so that the
        // smallest page size still spreads them over several pages.
        QTest::mouseClick(rcd->findChild<QPushButton*>(QStringLiteral("btnFirst")), Qt::LeftButton);
        const int total = rcd->GetTotal();
        QVERIFY(total > 20);
        QCOMPARE(rcd->findChild<QLabel*>(QStringLiteral("labelTotalRecord"))->text(),
            QStringLiteral("%1 Record(s)").arg(total));
        auto* sizes = rcd->findChild<QComboBox*>(QStringLiteral("comboBoxRecordNoPerPage"));
        // Each of the first three page sizes is checked against the page count, found by rounding
        // up. For example, 25 records at 10 per page give (25 + 9) / 10 = 3 pages, and the model
        // then holds min(10, 25) = 10 rows.
        for (int i = 0; i < 3; ++i) {
            sizes->setCurrentIndex(i);
            const int size = sizes->currentText().toInt();
            QCOMPARE(rcd->findChild<QLabel*>(QStringLiteral("labelTotalPage"))->text(),
                QStringLiteral("/ %1").arg((total + size - 1) / size));
            QCOMPARE(rcd->GetModel()->rowCount(), qMin(size, total));
        }
        // The last page must hold at least one record with this event code, door and person.
        QTest::mouseClick(rcd->findChild<QPushButton*>(QStringLiteral("LastPage")), Qt::LeftButton);
        const QList<CAcsLog>& last = rcd->GetModel()->GetRecords();
        QVERIFY(std::any_of(last.begin(), last.end(), [](const CAcsLog& log) {
            return log.nEventCode == 100407 && log.strDoorName == "Door 02" && log.strPersonName == "admin";
        }));
        QTest::mouseClick(rcd->findChild<QPushButton*>(QStringLiteral("PrevPage")), Qt::LeftButton);
        // After stepping back one page and then jumping to the first, the page box must read 1.
        QTest::mouseClick(rcd->findChild<QPushButton*>(QStringLiteral("FirstPage")), Qt::LeftButton);
        QCOMPARE(rcd->findChild<QLineEdit*>(QStringLiteral("customEditPage"))->text(), QStringLiteral("1"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("records.csv"));
        {
            // The answerer stays alive only while the export button is clicked, so it answers that
            // click's save dialog with the temporary path.
            modaltest::FileDialogAnswerer answer(path);
            QTest::mouseClick(rcd->findChild<QPushButton*>(QStringLiteral("btnIcon")), Qt::LeftButton);
        }
        // The export finishes in the background, so the file is read only once the form is no
        // longer busy.
        QTRY_VERIFY(!rcd->IsBusy());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QStringList> rows;
        QVERIFY(csvtest::Read(file.readAll(), rows));
        // The file has one extra row for the header, and every data row names Door 02 in its first
        // column.
        QCOMPARE(rows.size(), total + 1);
        for (int row = 1; row < rows.size(); ++row)
            QVERIFY(rows[row][0].contains(QStringLiteral("Door 02")));

        // "%" and "_" stand for themselves.
        rcd->findChild<QLineEdit*>(QStringLiteral("lineEditDoorName"))->clear();
        // The door filter is cleared first, so the person filter alone decides the results. Each
        // wildcard must return records, and every record's person name must contain the character
        // itself.
        auto* person = rcd->findChild<QLineEdit*>(QStringLiteral("lineEditPersonName"));
        for (const QString& wildcard : { QStringLiteral("%"), QStringLiteral("_") }) {
            person->setText(wildcard);
            QTest::mouseClick(rcd->findChild<QPushButton*>(QStringLiteral("btnFirst")), Qt::LeftButton);
            QVERIFY(rcd->GetTotal() > 0);
            for (const CAcsLog& log : rcd->GetModel()->GetRecords())
                QVERIFY(QString::fromStdString(log.strPersonName).contains(wildcard));
        }
    }

    void personnel()
    {
        // This case covers add, edit, card binding and deletion of a person, with each result
        // checked in the service.
        PopupLog pop;
        ORVANE_CHECKED(ShowTab(QStringLiteral("Personnel Management")));
        AccessCtrlPersonForm* form = Page()->GetPersonForm();
        AcsPersonModelEx* model = form->GetModel();
        // The person list loads after the tab is shown, so the test waits until more than five
        // rows are present.
        QTRY_VERIFY(model->rowCount() > 5);

        ModalSteps modals;
        modals.Then([](QWidget* w) {
            // The name holds a comma and double quotes. The same text is then looked up in the
            // model, the edit dialog and the bind dialog.
            w->findChild<QLineEdit*>(QStringLiteral("lineEditPersonName"))->setText(QStringLiteral("E2E, \"Person\""));
            w->findChild<QRadioButton*>(QStringLiteral("radioBtnFemale"))->setChecked(true);
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnAdd")), Qt::LeftButton);
        // A failure inside the modal step ends the case here, instead of going on with a
        // half-filled dialog.
        ORVANE_RETURN_IF_FAILED();
        QTRY_VERIFY(Row(model, QStringLiteral("E2E, \"Person\"")) >= 0);
        int row = Row(model, QStringLiteral("E2E, \"Person\""));
        const qint64 id = model->index(row, 0).data(Qt::UserRole).toLongLong();
        // The new person's id must not fit in 32 bits.
        QVERIFY(id > 0xFFFFFFFFLL);

        // Ticking the new row makes it the person that Modify edits.
        model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        modals.Then([](QWidget* w) {
            w->findChild<QLineEdit*>(QStringLiteral("lineEditCompany"))->setText(QStringLiteral("Edited Co"));
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnModify")), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        CAcsPerson stored;
        stored.lPersonId = id;
        QCOMPARE(CServiceManager::GetInstance()->ACSPersonCtrl(ACS_PERSON_GET, stored), 0);
        QCOMPARE(stored.strCompany, std::string("Edited Co"));
        // The gender stored at add time still reads 0 after the company alone is edited.
        QCOMPARE(stored.nGender, 0);

        // Two cards for the person, then one of them deleted without a question.
        auto* view = form->findChild<QTableView*>(QStringLiteral("tableViewPerson"));
        // The row is looked up again because the list may have reloaded. Clicking the person
        // selects them, and each Bind dialog must show the same name.
        row = Row(model, QStringLiteral("E2E, \"Person\""));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
            view->visualRect(model->index(row, 1)).center());
        for (const char* number : { "E2E-1", "E2E-2" }) {
            modals.Then([number](QWidget* w) {
                QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblName"))->text(), QStringLiteral("E2E, \"Person\""));
                w->findChild<QLineEdit*>(QStringLiteral("lineEditCardNo"))->setText(QLatin1String(number));
                QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            });
            QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnBind")), Qt::LeftButton);
            ORVANE_RETURN_IF_FAILED();
        }
        auto* cards = form->findChild<QTableWidget*>(QStringLiteral("tableWidgetCard"));
        QTRY_COMPARE(cards->rowCount(), 2);
        // The delete button in the first card row is clicked with no modal step queued, so no
        // question may appear. The card that survives is E2E-2.
        QTest::mouseClick(cards->cellWidget(0, 2)->findChild<QPushButton*>(QStringLiteral("IconOperatorBtn_Del")),
            Qt::LeftButton);
        QTRY_COMPARE(cards->rowCount(), 1);
        std::list<CAcsPersonCard> left;
        QCOMPARE(CServiceManager::GetInstance()->GetACSPersonCardList(id, left), 0);
        QCOMPARE(left.size(), size_t(1));
        QCOMPARE(left.front().strCardNo, std::string("E2E-2"));

        // Persons deleted after the question.
        model->ClearCheckedIds();
        row = Row(model, QStringLiteral("E2E, \"Person\""));
        model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        model->setData(model->index(Row(model, QStringLiteral("Sato Yuki")), 0), Qt::Checked, Qt::CheckStateRole);
        // This accepts the single confirmation, and its text is checked below.
        modals.Answer(true);
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnDelete")), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QCOMPARE(modals.messages, QStringList { "Do you want to delete it?" });
        QCOMPARE(Row(model, QStringLiteral("E2E, \"Person\"")), -1);
        QCOMPARE(Row(model, QStringLiteral("Sato Yuki")), -1);
        // Once the person is deleted, listing their cards returns not found. The whole case must
        // raise no notification.
        QCOMPARE(CServiceManager::GetInstance()->GetACSPersonCardList(id, left), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(pop.Count(), 0);
    }
};

ORVANE_TEST(TestAccessPage);
#include "tst_access.moc"
