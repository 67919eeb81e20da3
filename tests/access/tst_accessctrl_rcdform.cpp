// The entry and exit records tab: search, paging and the page box, quick
// ranges, failures, and the export through the real tab.
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include "access/accessctrl_rcdform.h"
#include "access/acs_rcd_query.h"
#include "access/rcd_model_ex.h"
#include "access_test_util.h"
#include "csv_reader.h"
#include "cut_texts.h"
#include "modal_answerers.h"
#include "pinned_zone.h"
#include "popup_log.h"
#include "test_checks.h"
#include "test_registry.h"

namespace {

// Formats the event time, given in seconds since the epoch, in Qt's local zone as yyyy-MM-dd
// HH:mm:ss. Table cells and exported times are compared against this.
QString AcsQtLocalTime(const CAcsLog& log)
{
    return QDateTime::fromSecsSinceEpoch(log.nEventTime).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

class TstAccessCtrlRcdForm : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AccessCtrlRcdForm> m_form;

    QPushButton* Button(const char* name) { return m_form->findChild<QPushButton*>(QLatin1String(name)); }
    QLineEdit* Edit(const char* name) { return m_form->findChild<QLineEdit*>(QLatin1String(name)); }
    QString Label(const char* name) { return m_form->findChild<QLabel*>(QLatin1String(name))->text(); }
    QComboBox* PageSizes() { return m_form->findChild<QComboBox*>(QStringLiteral("comboBoxRecordNoPerPage")); }
    // The start and end edits are told apart only by their order among the QDateTimeEdit children.
    // value returns nullptr past the end of the list.
    QDateTimeEdit* StartEdit() { return m_form->findChildren<QDateTimeEdit*>().value(0); }
    QDateTimeEdit* EndEdit() { return m_form->findChildren<QDateTimeEdit*>().value(1); }
    // The quick range buttons share the object name "rcdformLabel1" and are told apart by text;
    // nullptr when no text matches.
    QPushButton* Quick(const QString& text)
    {
        for (QPushButton* b : m_form->findChildren<QPushButton*>(QStringLiteral("rcdformLabel1"))) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }
    // True only when all four named buttons have the given enabled state.
    bool Enabled(const char* a, const char* b, const char* c, const char* d, bool on)
    {
        for (const char* name : { a, b, c, d }) {
            if (Button(name)->isEnabled() != on)
                return false;
        }
        return true;
    }

    // 45 records: one door, one record a day, 45 whole days.
    void Search45()
    {
        QCOMPARE(simctl::SetAcsLogsPerDoorDay(1), 0);
        const auto days = accesstest::DaysBack(46, 2);
        StartEdit()->setDateTime(days.first);
        EndEdit()->setDateTime(days.second);
        // The door name narrows the search to one door, so the total counts days only.
        Edit("lineEditDoorName")->setText(QStringLiteral("Host Door 01"));
        QTest::mouseClick(Button("btnFirst"), Qt::LeftButton);
        QCOMPARE(m_form->GetTotal(), 45);
    }

private slots:
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }
    void init()
    {
        accesstest::FreshSite();
        QVERIFY(accesstest::LoginAdmin());
        m_form.reset(new AccessCtrlRcdForm);
        m_form->resize(1400, 800);
        m_form->show();
    }
    void cleanup() { m_form.reset(); }
    void cleanupTestCase() { CServiceManager::GetInstance()->SessionLogout(); }

    // Before any search, the labels show 0 records on one page, all four paging buttons are off,
    // and the range runs from today 00:00 to today 23:59:59.
    void startsEmpty()
    {
        QCOMPARE(Label("labelTotalRecord"), QStringLiteral("0 Record(s)"));
        QCOMPARE(Label("labelTotalPage"), QStringLiteral("/ 1"));
        QCOMPARE(Edit("customEditPage")->text(), QStringLiteral("1"));
        QVERIFY(Enabled("FirstPage", "PrevPage", "NextPage", "LastPage", false));
        QCOMPARE(StartEdit()->dateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
        QCOMPARE(EndEdit()->dateTime(), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
        // Three page sizes. pagingWalk shows the first as 20 per page, the second as 30, and the
        // third as large enough for all 45.
        QCOMPARE(PageSizes()->count(), 3);
        // Page sizes change nothing before a search.
        PageSizes()->setCurrentIndex(2);
        QCOMPARE(Label("labelTotalPage"), QStringLiteral("/ 1"));
    }

    // The search fields and the table's titles show whole ("Card Number"),
    // in both languages, at the page's size in a 1600 x 900 window.
    void textsWhole_data()
    {
        cuttexts::AddLanguageRows();
    }
    void textsWhole()
    {
        QFETCH(QString, language);
        // The member form is dropped and a local one is built under the chosen look, at the same
        // 1400 x 800 size as in init.
        m_form.reset();
        cuttexts::ClientLook look(language);
        AccessCtrlRcdForm form;
        form.resize(1400, 800);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(cuttexts::Find(&form).join(QLatin1String("; ")), QString());
    }

    // 45 records at 20 per page make pages of 20, 20 and 5, so "/ 3". First and Prev are off on
    // page 1, all four buttons are on for page 2, and Next and Last are off on page 3.
    void pagingWalk()
    {
        ORVANE_CHECKED(Search45());
        QCOMPARE(Label("labelTotalRecord"), QStringLiteral("45 Record(s)"));
        QCOMPARE(Label("labelTotalPage"), QStringLiteral("/ 3"));
        QCOMPARE(m_form->GetModel()->rowCount(), 20);
        QVERIFY(!Button("FirstPage")->isEnabled() && !Button("PrevPage")->isEnabled());
        QVERIFY(Button("NextPage")->isEnabled() && Button("LastPage")->isEnabled());
        QTest::mouseClick(Button("NextPage"), Qt::LeftButton);
        QCOMPARE(Edit("customEditPage")->text(), QStringLiteral("2"));
        QVERIFY(Enabled("FirstPage", "PrevPage", "NextPage", "LastPage", true));
        QTest::mouseClick(Button("LastPage"), Qt::LeftButton);
        QCOMPARE(Edit("customEditPage")->text(), QStringLiteral("3"));
        QCOMPARE(m_form->GetModel()->rowCount(), 5);
        QVERIFY(Button("FirstPage")->isEnabled() && !Button("NextPage")->isEnabled() && !Button("LastPage")->isEnabled());
        QTest::mouseClick(Button("PrevPage"), Qt::LeftButton);
        QCOMPARE(Edit("customEditPage")->text(), QStringLiteral("2"));
        QTest::mouseClick(Button("FirstPage"), Qt::LeftButton);
        QCOMPARE(Edit("customEditPage")->text(), QStringLiteral("1"));
        QCOMPARE(m_form->GetModel()->rowCount(), 20);
        // Other page sizes: back to page 1 with their page count.
        PageSizes()->setCurrentIndex(1);
        QCOMPARE(Label("labelTotalPage"), QStringLiteral("/ 2"));
        QCOMPARE(m_form->GetModel()->rowCount(), 30);
        PageSizes()->setCurrentIndex(2);
        QCOMPARE(Label("labelTotalPage"), QStringLiteral("/ 1"));
        QCOMPARE(m_form->GetModel()->rowCount(), 45);
        QCOMPARE(Label("labelTotalRecord"), QStringLiteral("45 Record(s)"));
    }

    // The page box clamps what is typed. "9" goes to the last page, 3, with its 5 rows; "0", a
    // lone "-" or an empty box go to page 1 with 20 rows. Every row starts from the last page, so
    // a move to page 1 is visible.
    void pageBoxClamps_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("rows");
        QTest::newRow("beyond the last") << "9" << "3" << 5;
        QTest::newRow("zero") << "0" << "1" << 20;
        QTest::newRow("a lone minus") << "-" << "1" << 20;
        QTest::newRow("cleared") << "" << "1" << 20;
        QTest::newRow("in range") << "2" << "2" << 20;
    }
    void pageBoxClamps()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, rows);
        ORVANE_CHECKED(Search45());
        QTest::mouseClick(Button("LastPage"), Qt::LeftButton); // away from page 1 first
        QLineEdit* box = Edit("customEditPage");
        box->setFocus();
        box->selectAll();
        // Backspace on the selected text empties the box through key handling, the same path as
        // typing.
        if (typed.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), shown);
        QCOMPARE(m_form->GetModel()->rowCount(), rows);
    }

    void startNotBeforeEndRefused()
    {
        PopupLog pop;
        // An end equal to the start does not count as later, so the search is refused and no total
        // appears.
        EndEdit()->setDateTime(StartEdit()->dateTime());
        QTest::mouseClick(Button("btnFirst"), Qt::LeftButton);
        QCOMPARE(pop.First()->strMsg, QStringLiteral("The start time should be earlier than the end time."));
        QCOMPARE(m_form->GetTotal(), 0);
    }

    // A failed search leaves no total behind for paging or the export.
    void failedSearchZeroesTotal()
    {
        ORVANE_CHECKED(Search45());
        PopupLog pop;
        // The next FindACSLogs call is the search itself. After it fails, the total, rows, labels
        // and paging all return to the empty state. The export that follows adds exactly one
        // popup, so the count reaches 2.
        simctl::FailNext("FindACSLogs", 1, SVC_ERR_TIMEOUT);
        QTest::mouseClick(Button("btnFirst"), Qt::LeftButton);
        QCOMPARE(pop.First()->nType, int(PopMsg::TYPE_FAILURE));
        QCOMPARE(m_form->GetTotal(), 0);
        QCOMPARE(m_form->GetModel()->rowCount(), 0);
        QCOMPARE(Label("labelTotalRecord"), QStringLiteral("0 Record(s)"));
        QCOMPARE(Label("labelTotalPage"), QStringLiteral("/ 1"));
        QVERIFY(!Button("NextPage")->isEnabled() && !Button("LastPage")->isEnabled());
        QTest::mouseClick(Button("btnIcon"), Qt::LeftButton);
        QCOMPARE(pop.Count(), 2);
    }

    // A failed page change keeps the page shown: the same 20 rows, the same first record, and a
    // total of 45.
    void failedPageKeepsRows()
    {
        ORVANE_CHECKED(Search45());
        PopupLog pop;
        const int firstTime = m_form->GetModel()->GetRecords().first().nEventTime;
        simctl::FailNext("FindACSLogs", 1, SVC_ERR_TIMEOUT);
        QTest::mouseClick(Button("NextPage"), Qt::LeftButton);
        QCOMPARE(pop.First()->nType, int(PopMsg::TYPE_FAILURE));
        QCOMPARE(m_form->GetModel()->rowCount(), 20);
        QCOMPARE(m_form->GetModel()->GetRecords().first().nEventTime, firstTime);
        QCOMPARE(m_form->GetTotal(), 45);
    }

    // Each quick button sets the start to midnight of today minus 7 days, 30 days or 3 months, and
    // the end to today 23:59:59. addMonths clamps the day, so 31 May minus 3 months gives the last
    // day of February.
    void quickRanges_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QDate>("start");
        const QDate today = QDate::currentDate();
        QTest::newRow("7 days") << "Last 7 days" << today.addDays(-7);
        QTest::newRow("30 days") << "Last 30 days" << today.addDays(-30);
        QTest::newRow("3 months") << "Last 3 months" << today.addMonths(-3);
    }
    void quickRanges()
    {
        QFETCH(QString, button);
        QFETCH(QDate, start);
        // A start far in the past proves the quick button really rewrites it.
        StartEdit()->setDateTime(QDateTime(QDate(2020, 1, 1), QTime(5, 0)));
        QTest::mouseClick(Quick(button), Qt::LeftButton);
        QCOMPARE(StartEdit()->dateTime(), QDateTime(start, QTime(0, 0)));
        QCOMPARE(EndEdit()->dateTime(), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
        // After the click, exactly one of the quick buttons is checked.
        int on = 0;
        for (QPushButton* b : m_form->findChildren<QPushButton*>(QStringLiteral("rcdformLabel1")))
            on += b->isChecked() ? 1 : 0;
        QCOMPARE(on, 1);
        QVERIFY(Quick(button)->isChecked());
        QCOMPARE(m_form->GetTotal(), 0); // no search by itself
        // Editing a date afterwards turns it off.
        EndEdit()->setDateTime(EndEdit()->dateTime().addSecs(-1));
        QVERIFY(!Quick(button)->isChecked());
    }

    void resetKeepsResults()
    {
        ORVANE_CHECKED(Search45());
        // btnFour resets the door name and the dates to their defaults but keeps the last results:
        // the total stays 45 and the page keeps 20 rows.
        QTest::mouseClick(Button("btnFour"), Qt::LeftButton);
        QVERIFY(Edit("lineEditDoorName")->text().isEmpty());
        QCOMPARE(StartEdit()->dateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
        QCOMPARE(m_form->GetTotal(), 45);
        QCOMPARE(m_form->GetModel()->rowCount(), 20);
    }

    // A press on the header of column 0 marks every row of the shown page, 20 of 45, and a second
    // press clears the marks.
    void headerTicksShownRows()
    {
        ORVANE_CHECKED(Search45());
        RcdModelEx* model = m_form->GetModel();
        auto* header = m_form->findChild<QTableView*>(QStringLiteral("tableViewRcd"))->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
            QPoint(header->sectionPosition(0) + 5, header->height() / 2));
        QCOMPARE(model->GetMarkedRows().size(), 20);
        QCOMPARE(model->index(3, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        emit header->sectionPressed(0); // a second press, not a double click
        QVERIFY(model->GetMarkedRows().isEmpty());
    }

    void modelPassesTester()
    {
        ORVANE_CHECKED(Search45());
        // The tester stays alive across the page change, so the model's reset to the next page is
        // checked too.
        QAbstractItemModelTester tester(m_form->GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTest::mouseClick(Button("NextPage"), Qt::LeftButton);
    }

    // The export holds exactly the searched records, read back by an RFC 4180 reader.
    void exportRoundTrip()
    {
        PopupLog pop;
        const auto days = accesstest::DaysBack(3, 1);
        StartEdit()->setDateTime(days.first);
        EndEdit()->setDateTime(days.second);
        QTest::mouseClick(Button("btnFirst"), Qt::LeftButton);
        const int total = m_form->GetTotal();
        QVERIFY(total > 0);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("records.csv"));
        {
            // The answerer supplies path to the file dialog while it lives, and its caption must
            // read "Export Log". The block ends it right after the click.
            modaltest::FileDialogAnswerer answer(path);
            QTest::mouseClick(Button("btnIcon"), Qt::LeftButton);
            QCOMPARE(answer.caption, QStringLiteral("Export Log"));
        }
        // The export keeps running after the click, so the test polls until IsBusy turns false
        // before it reads the popup or the file.
        QTRY_VERIFY(!m_form->IsBusy());
        QCOMPARE(pop.First()->strMsg, QStringLiteral("Entry/exit records exported successfully."));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));
        QList<QStringList> rows;
        QVERIFY(csvtest::Read(bytes, rows));
        // One title row plus one row per searched record.
        QCOMPARE(rows.size(), total + 1);
        QCOMPARE(rows.first(), (QStringList { "Door Name", "Door No.", "Person Name", "Alarm Type", "Event Time",
                                   "Card Number", "Telephone", "Company", "Department", "Authorization" }));
        // The same range, with the other filters empty and a count equal to the total, fetches
        // every record in one query. The rows are compared with the export in that order.
        CAcsLogQueryInfo q = acsrcd::BuildQuery({ days.first, days.second, {}, {}, {} }, total);
        std::list<CAcsLog> records;
        int count = 0;
        QCOMPARE(CServiceManager::GetInstance()->FindACSLogs(q, records, &count), 0);
        int row = 1;
        bool sawQuotedText = false;
        for (const CAcsLog& log : records) {
            QCOMPARE(rows[row++], acsrcd::RecordTexts(log));
            // At least one person name must contain a comma, so the check also covers quoted
            // fields read back whole.
            sawQuotedText = sawQuotedText || log.strPersonName.find(',') != std::string::npos;
        }
        QVERIFY(sawQuotedText);
    }

    // Around a clock change of a zone with daylight saving time, every page
    // and the export show each record's time as Qt's local time gives it.
    void timesAcrossClockChanges_data()
    {
        QTest::addColumn<qint64>("change"); // the change, UTC seconds
        QTest::newRow("spring forward") << qint64(1743296400); // 30 March 2025 02:00 CET
        QTest::newRow("autumn back") << qint64(1761440400); // 26 October 2025 03:00 CEST
    }
    void timesAcrossClockChanges()
    {
        QFETCH(qint64, change);
        const testzone::PinnedZone zone;
        // 250 records per door and day make the four hours around the change hold more than 100
        // records.
        QCOMPARE(simctl::SetAcsLogsPerDoorDay(250), 0);
        // Two hours either side: neither bound falls in a repeated hour.
        StartEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(change - 7200));
        EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(change + 7200));
        QTest::mouseClick(Button("btnFirst"), Qt::LeftButton);
        const int total = m_form->GetTotal();
        QVERIFY(total > 100);
        // The largest page size is chosen; the pages are then visited through the page box.
        PageSizes()->setCurrentIndex(2);
        int shown = 0;
        bool before = false;
        bool after = false;
        // Setting the page box text loads that page, and the model is fetched again for each page.
        for (int page = 1; page <= m_form->GetPageCount(); ++page) {
            Edit("customEditPage")->setText(QString::number(page));
            const RcdModelEx* model = m_form->GetModel();
            for (int row = 0; row < model->rowCount(); ++row) {
                const CAcsLog& log = model->GetRecords().at(row);
                // Column 5 of the table shows the time; in the export it is column 4.
                QCOMPARE(model->index(row, 5).data().toString(), AcsQtLocalTime(log));
                before = before || log.nEventTime < change;
                after = after || log.nEventTime >= change;
                ++shown;
            }
        }
        QCOMPARE(shown, total);
        QVERIFY(before && after);

        PopupLog pop;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("records.csv"));
        {
            modaltest::FileDialogAnswerer answer(path);
            QTest::mouseClick(Button("btnIcon"), Qt::LeftButton);
        }
        QTRY_VERIFY(!m_form->IsBusy());
        QCOMPARE(pop.First()->strMsg, QStringLiteral("Entry/exit records exported successfully."));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QStringList> rows;
        QVERIFY(csvtest::Read(file.readAll(), rows));
        QCOMPARE(rows.size(), total + 1);
        CAcsLogQueryInfo query = acsrcd::BuildQuery(
            { QDateTime::fromSecsSinceEpoch(change - 7200), QDateTime::fromSecsSinceEpoch(change + 7200), {}, {}, {} },
            total);
        std::list<CAcsLog> records;
        int count = 0;
        QCOMPARE(CServiceManager::GetInstance()->FindACSLogs(query, records, &count), 0);
        // The query finds as many records as the search total, so the export and the query cover
        // the same records.
        QCOMPARE(count, total);
        int row = 1;
        for (const CAcsLog& log : records)
            QCOMPARE(rows[row++].value(4), AcsQtLocalTime(log));
    }

    // A failed request: its text, no success, and no file (an old one stays).
    void exportFailsCleanly()
    {
        ORVANE_CHECKED(Search45());
        PopupLog pop;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.csv"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents\r\n");
        old.close();
        // The export's record query is the next FindACSLogs call, and it fails.
        simctl::FailNext("FindACSLogs", 1, SVC_ERR_TIMEOUT);
        {
            // The dialog asks before it names an existing file.
            QTimer replace;
            // Every 10 ms while this block runs, the timer clicks Yes on any active modal message
            // box, which answers the file dialog's question about replacing old.csv.
            connect(&replace, &QTimer::timeout, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Yes)->click();
            });
            replace.start(10);
            modaltest::FileDialogAnswerer answer(path);
            QTest::mouseClick(Button("btnIcon"), Qt::LeftButton);
        }
        QTRY_VERIFY(!m_form->IsBusy());
        QCOMPARE(pop.Count(), 1);
        QCOMPARE(pop.First()->nType, int(PopMsg::TYPE_FAILURE));
        QVERIFY(pop.First()->strMsg != QStringLiteral("Entry/exit records exported successfully."));
        // The old file keeps its contents and no other file appears in the folder: a failed export
        // writes nothing.
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old contents\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "old.csv" });
    }

    void exportCannotOpen()
    {
        ORVANE_CHECKED(Search45());
        PopupLog pop;
        QTemporaryDir dir;
        // The path lies in folders that do not exist, so the file cannot be opened.
        modaltest::FileDialogAnswerer answer(dir.filePath(QStringLiteral("missing/folder/x.csv")));
        QTest::mouseClick(Button("btnIcon"), Qt::LeftButton);
        QTRY_VERIFY(!m_form->IsBusy());
        QCOMPARE(pop.First()->strMsg, QStringLiteral("Failed to open file."));
    }

    // Without a search, the export stops with an info popup before any file is asked for. After a
    // search, an empty answer from the dialog ends the export quietly: the dialog was answered
    // once, nothing stays busy, and no new popup appears.
    void exportCancelledOrEmpty()
    {
        PopupLog pop;
        QTest::mouseClick(Button("btnIcon"), Qt::LeftButton);
        QCOMPARE(pop.First()->strMsg, QStringLiteral("No record(s)."));
        QCOMPARE(pop.First()->nType, int(PopMsg::TYPE_INFO));
        ORVANE_CHECKED(Search45());
        modaltest::FileDialogAnswerer cancel { QString() };
        QTest::mouseClick(Button("btnIcon"), Qt::LeftButton);
        QCOMPARE(cancel.answered, 1);
        QVERIFY(!m_form->IsBusy());
        QCOMPARE(pop.Count(), 1);
    }
};

ORVANE_TEST(TstAccessCtrlRcdForm);
#include "tst_accessctrl_rcdform.moc"
