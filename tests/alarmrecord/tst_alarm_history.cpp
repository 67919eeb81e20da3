// The "History" tab: the condition its filters build, counting and paging,
// acknowledgement of ticked records, details and the CSV export.
#include <QtTest>

#include <algorithm>

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QCheckBox>

#include "alarm_test_util.h"
#include "alarmrecord/alarm_csv.h"
#include "alarmrecord/alarm_history_model_ex.h"
#include "alarmrecord/alarm_query_cond.h"
#include "alarmrecord/alarm_record_confirm_dlg.h"
#include "alarmrecord/alarm_record_history.h"
#include "alarmrecord/alarm_record_history_detail_info_dlg.h"
#include "alarmrecord/alarm_record_history_view_ex.h"
#include "alarmrecord/alarm_vocabulary.h"
#include "alarmrecord/request_export.h"
#include "common/txt_err_code.h"
#include "csv_reader.h"
#include "cut_texts.h"
#include "kit/custom_check.h"
#include "kit/custom_edit.h"
#include "kit/mulit_line_edit.h"
#include "kit/progress_bar_dialog.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace alarmtest;

// Lets AlarmFilterValues be used as a QTest data column.
Q_DECLARE_METATYPE(AlarmFilterValues)

namespace {

using Items = QList<QStringList>; // field, operator, value

// Turns each condition item into three strings, so whole conditions compare as lists and print
// readably when they differ.
Items ItemsOf(const CAlarmQueryCond& cond)
{
    Items out;
    for (const CAlarmQueryCondItem& item : cond.items)
        out << QStringList { QString::number(item.field), QString::number(item.oper), QString::fromStdString(item.value) };
    return out;
}

// The closing item every condition ends with in these cases; its numbers are compared as they
// stand.
const QStringList kEnd { "1", "7", "" };

// A device that takes `limit` bytes, then fails every write.
class FullDisk : public QIODevice {
public:
    explicit FullDisk(qint64 limit)
        : m_limit(limit)
    {
        // Opens itself, so it is ready for writing as soon as it is made.
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Writes are all or nothing: with a limit of 20000 and 19990 bytes taken, a 20-byte write
    // fails whole instead of taking 10.
    qint64 writeData(const char*, qint64 len) override
    {
        if (m_written + len > m_limit)
            return -1;
        m_written += len;
        return len;
    }

private:
    qint64 m_limit;
    qint64 m_written = 0;
};

// Every record the search counted, as they are now, as the export's rows.
QList<QStringList> ExpectedRows(int total)
{
    // The header comes first, then every record the service returns now for that count, so records
    // changed since the search appear in their current state.
    QList<QStringList> rows { alarmcsv::HeaderFields() };
    std::list<CAlarmBean> all;
    CServiceManager::GetInstance()->AlarmGetElement(0, static_cast<unsigned int>(total), all);
    for (const CAlarmBean& a : all)
        rows << alarmcsv::RecordFields(a);
    return rows;
}

// The pages of `batch` records an export of `total` asks for.
QList<QPair<int, unsigned int>> WholeBatches(int total, int batch)
{
    // Each page asks for a full batch, even the last one: a total of 450 with a batch of 200 gives
    // (0,200), (200,200), (400,200).
    QList<QPair<int, unsigned int>> pages;
    for (int start = 0; start < total; start += batch)
        pages.append(qMakePair(start, static_cast<unsigned int>(batch)));
    return pages;
}

// Every page request the simulator has recorded, as (start, count), in the order made.
QList<QPair<int, unsigned int>> AskedPages()
{
    QList<QPair<int, unsigned int>> pages;
    for (const auto& page : simctl::AlarmPageRequests())
        pages.append(qMakePair(page.first, page.second));
    return pages;
}

void ClickCheck(CustomCheck* check)
{
    // Clicks the inner QCheckBox, so the CustomCheck reacts as it would to a user; setChecked on
    // the wrapper would bypass that.
    QTest::mouseClick(check->findChild<QCheckBox*>(), Qt::LeftButton);
}

} // namespace

// Each case starts from a freshly reset demo site with no stored history and a logged-in user.
// Records come from StoreMany, and faults and latency are injected through simctl.
class TstAlarmHistoryTab : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }

    // The search fields show their texts whole, the times of the range
    // included, in both languages.
    void filterTextsWhole_data()
    {
        cuttexts::AddLanguageRows();
    }
    void filterTextsWhole()
    {
        QFETCH(QString, language);
        // Switches the client language for this case; Translated() confirms that the translation
        // loaded.
        cuttexts::ClientLook look(language);
        QVERIFY(look.Translated());
        AlarmRecordHistory history;
        history.resize(1400, 800);
        history.show();
        QVERIFY(QTest::qWaitForWindowExposed(&history));
        // FindTimes lists the texts that do not fit; an empty join means none are cut, and a
        // failure prints the ones that are.
        QCOMPARE(cuttexts::FindTimes(&history).join(QLatin1String("; ")), QString());
    }
    void cleanup() { EndCase(); }

    void conditionItems_data()
    {
        QTest::addColumn<AlarmFilterValues>("values");
        QTest::addColumn<Items>("items");
        AlarmFilterValues none;
        // With no filter set, only the closing item remains.
        QTest::newRow("nothing but the closing item") << none << Items { kEnd };
        AlarmFilterValues source;
        source.bySource = true;
        source.source = QString::fromUtf8("门口, 1");
        // The text goes through unchanged in UTF-8; the comma inside it is not treated as a
        // separator.
        QTest::newRow("source text in UTF-8") << source << Items { { "3", "5", QString::fromUtf8("门口, 1") }, kEnd };
        AlarmFilterValues emptySource = source;
        emptySource.source.clear();
        // An empty source text drops its item even when bySource is set.
        QTest::newRow("an empty source text is left out") << emptySource << Items { kEnd };
        AlarmFilterValues group;
        group.byType = true;
        group.types = { 501, 502, 505 };
        QTest::newRow("a group's types") << group << Items { { "2", "9", "501,502,505" }, kEnd };
        AlarmFilterValues emptyGroup;
        emptyGroup.byType = true;
        // Unlike the source text, a type group with no types keeps its item, with an empty value.
        QTest::newRow("a group without types") << emptyGroup << Items { { "2", "9", "" }, kEnd };
        AlarmFilterValues levels;
        levels.byLevel = true;
        levels.levels = { 0, 3 };
        QTest::newRow("levels") << levels << Items { { "4", "9", "0,3" }, kEnd };
        AlarmFilterValues noLevel;
        noLevel.byLevel = true;
        QTest::newRow("no level at all") << noLevel << Items { { "4", "9", "" }, kEnd };
        AlarmFilterValues sub;
        sub.bySubType = true;
        sub.subTypes = { 100101, (1LL << 32) + 7 };
        // (1 << 32) + 7 keeps only its low 32 bits, giving 7.
        QTest::newRow("sub-types by their low 32 bits") << sub << Items { { "10", "9", "100101,7" }, kEnd };
        AlarmFilterValues everything;
        everything.bySource = true;
        everything.source = "Gate";
        everything.byType = true;
        everything.types = { 19 };
        everything.byStatus = true;
        everything.status = 1;
        everything.byTime = true;
        everything.from = 1000;
        everything.to = 2000;
        everything.byUser = true;
        everything.user = "admin";
        // The items come in a fixed order: source, type, status, time from, time to, user, then
        // the closing item. Levels are left out because byLevel is unset.
        QTest::newRow("every filter, in order") << everything
                                                << Items { { "3", "5", "Gate" }, { "2", "9", "19" }, { "5", "0", "1" },
                                                       { "1", "3", "1000" }, { "1", "4", "2000" },
                                                       { "6", "0", "admin" }, kEnd };
    }
    void conditionItems()
    {
        QFETCH(AlarmFilterValues, values);
        QFETCH(Items, items);
        CAlarmQueryCond cond;
        // The count passed in becomes the page size, and the start is always 0 for a new
        // condition.
        BuildAlarmQueryCond(values, 30, cond);
        QCOMPARE(ItemsOf(cond), items);
        QCOMPARE(cond.count, 30);
        QCOMPARE(cond.start, 0);
    }

    void filtersFromTheControls()
    {
        AlarmRecordHistory history;
        history.Reset();
        QCOMPARE(ItemsOf([&] { CAlarmQueryCond c; history.BuildQueryCond(20, c); return c; }()), Items { kEnd });
        ClickCheck(history.findChild<CustomCheck*>(QStringLiteral("alarmTypeCheckBox")));
        ClickCheck(history.findChild<CustomCheck*>(QStringLiteral("alarmStatusCheckBox")));
        // Setting the wrapper directly changes no filter, so OnSelectLevelAll is called to read
        // the unticked state in.
        history.findChild<CustomCheck*>(QStringLiteral("checkAllLevels"))->setChecked(false);
        history.OnSelectLevelAll();
        const AlarmFilterValues v = history.ReadFilters();
        QVERIFY(v.byType);
        std::list<long long> deviceTypes;
        CServiceManager::GetInstance()->GetAlarmType(ALARM_GROUP_DEVICE, deviceTypes);
        // Ticking the type filter picks the device group's types, in the order the service returns
        // them.
        QCOMPARE(v.types, QList<long long>(deviceTypes.begin(), deviceTypes.end()));
        QVERIFY(v.byStatus);
        QCOMPARE(v.status, 0);
        QVERIFY(v.byLevel);
        // With every level unticked, the level filter is on but lists no level.
        QVERIFY(v.levels.isEmpty());
    }

    void paging_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("lastPageRows");
        // Zero records still count as one page; 41 records at 20 a page make 3 pages, the last
        // with 1 row.
        QTest::newRow("none") << 0 << 1 << 0;
        QTest::newRow("two full pages") << 40 << 2 << 20;
        QTest::newRow("one more") << 41 << 3 << 1;
    }
    void paging()
    {
        QFETCH(int, records);
        QFETCH(int, pages);
        QFETCH(int, lastPageRows);
        StoreMany(records);
        AlarmRecordHistory history;
        // Reports any inconsistent signal or index from the model as a test failure during the
        // resets below.
        QAbstractItemModelTester tester(history.GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        history.Reset();
        history.Query(true);
        QCOMPARE(history.GetTotal(), records);
        QCOMPARE(history.GetPageCount(), pages);
        QCOMPARE(history.findChild<QLabel*>(QStringLiteral("totalNumberLable"))->text(), QStringLiteral("/%1").arg(pages));
        // The first page holds 0, 20 or 20 rows in these rows.
        QCOMPARE(history.GetRecords().size(), qMin(records, pages == 1 ? records : 20));
        auto* next = history.findChild<QPushButton*>(QStringLiteral("NextPage"));
        QCOMPARE(next->isEnabled(), pages > 1);
        QVERIFY(!history.findChild<QPushButton*>(QStringLiteral("PrevPage"))->isEnabled());
        history.lastBtnClicked();
        QCOMPARE(history.GetCurrentPage(), pages);
        QCOMPARE(history.GetRecords().size(), lastPageRows);
        QVERIFY(!next->isEnabled());
        history.nextBtnClicked(); // past the last: nothing
        QCOMPARE(history.GetCurrentPage(), pages);
        // Typed page numbers are kept within the pages.
        auto* page = history.findChild<CustomEdit*>(QStringLiteral("pageEdit"));
        // Out-of-range page numbers are clamped as they are typed: 0 becomes 1, and 99 becomes the
        // last page.
        page->setText(QStringLiteral("0"));
        QCOMPARE(history.GetCurrentPage(), 1);
        page->setText(QStringLiteral("99"));
        QCOMPARE(history.GetCurrentPage(), pages);
    }

    void pageIsClampedWhenTheResultShrinks()
    {
        const std::vector<long long> ids = StoreMany(41);
        AlarmRecordHistory history;
        history.Reset();
        ClickCheck(history.findChild<CustomCheck*>(QStringLiteral("alarmStatusCheckBox"))); // not acknowledged
        history.Query(true);
        history.lastBtnClicked();
        // 41 records make three pages, and the last one shows a single record.
        QCOMPARE(history.GetCurrentPage(), 3);
        // Two acknowledged elsewhere; the next count leaves two pages.
        std::list<long long> two { ids[0], ids[1] };
        QCOMPARE(CServiceManager::GetInstance()->AlarmCheck(two, ""), 0);
        history.Query(false);
        QCOMPARE(history.GetPageCount(), 2);
        // After two are acknowledged, 39 remain, so the current page falls from 3 to 2 and shows
        // 39 - 20 = 19 records.
        QCOMPARE(history.GetCurrentPage(), 2);
        QCOMPARE(history.GetRecords().size(), 19);
        QVERIFY(!history.findChild<QPushButton*>(QStringLiteral("NextPage"))->isEnabled());
        QVERIFY(!history.findChild<QPushButton*>(QStringLiteral("LastPage"))->isEnabled());
    }

    void queryFailures_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<bool>("keepsRecords");
        // A failed count empties the table, while a failed page fetch keeps the 20 rows already
        // shown.
        QTest::newRow("count") << "AlarmQueryElement" << false;
        QTest::newRow("page") << "AlarmGetElement" << true;
    }
    void queryFailures()
    {
        QFETCH(QString, op);
        QFETCH(bool, keepsRecords);
        StoreMany(30);
        PopupLog popups;
        AlarmRecordHistory history;
        history.Reset();
        history.Query(true);
        QCOMPARE(history.GetRecords().size(), 20);
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_SERVER_BUSY);
        // 30 records make a second page, so Next has a page to fetch and the failure hits that
        // fetch.
        if (keepsRecords)
            history.nextBtnClicked();
        else
            history.Query(true);
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_BUSY)));
        QCOMPARE(history.GetRecords().size(), keepsRecords ? 20 : 0);
    }

    void startMustPrecedeEnd()
    {
        PopupLog popups;
        AlarmRecordHistory history;
        history.Reset();
        ClickCheck(history.findChild<CustomCheck*>(QStringLiteral("timeCheckBox")));
        const auto edits = history.findChildren<QDateTimeEdit*>(QStringLiteral("NoPopupDateTimeEdit"));
        QCOMPARE(edits.size(), 2);
        // The start is set equal to the end; equal times are refused, as well as a start after the
        // end.
        edits[0]->setDateTime(edits[1]->dateTime());
        history.Query(true);
        QCOMPARE(popups.Last(), QStringLiteral("The start time should be earlier than the end time."));
    }

    void acknowledgeTicked()
    {
        const std::vector<long long> ids = StoreMany(4);
        // One acknowledged before with a remark, one without.
        std::list<long long> first { ids[0] };
        QCOMPARE(CServiceManager::GetInstance()->AlarmCheck(first, "done"), 0);
        std::list<long long> second { ids[1] };
        QCOMPARE(CServiceManager::GetInstance()->AlarmCheck(second, ""), 0);
        PopupLog popups;
        AlarmRecordHistory history;
        history.Reset();
        history.Query(true);
        // Only acknowledged ones ticked: nothing to do.
        history.GetModel()->listChecked = { ids[0], ids[1] };
        history.historyConfirmBtn_slot();
        QCOMPARE(popups.Last(), QStringLiteral("The selected alarm record(s) have been acknowledged."));

        history.GetModel()->listChecked = { ids[1], ids[2] };
        ModalScript script;
        QList<qint64> asked;
        // Runs on the next modal widget: it records the ids the dialog asks about, types a remark
        // and clicks OK.
        script.Then([&asked](QWidget* w) {
            auto* dlg = qobject_cast<AlarmRecordConfirmDlg*>(w);
            QVERIFY(dlg);
            for (long long id : dlg->GetAlarmIds())
                asked << id;
            dlg->findChild<MulitLineEdit*>(QStringLiteral("descriptionEdit"))->setPlainText(QStringLiteral("ok"));
            QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        history.historyConfirmBtn_slot();
        // A QVERIFY inside the script returns only from the lambda, so the case stops here if one
        // failed.
        ORVANE_RETURN_IF_FAILED();
        // Of the two ticked records, only the one not yet acknowledged is sent to the dialog.
        QCOMPARE(asked, (QList<qint64> { ids[2] }));
        CAlarmBean kept;
        QCOMPARE(simctl::HistoryAlarm(ids[1], kept), 0);
        QCOMPARE(kept.remark, std::string()); // not acknowledged again
        QCOMPARE(simctl::HistoryAlarm(ids[2], kept), 0);
        QCOMPARE(kept.checkStatus, 1);
        QVERIFY(popups.Texts().contains(
            QStringLiteral("Failed to acknowledge alarm (the No. 2 alarm record has been acknowledged).")));
        // The table shows the new state.
        bool shown = false;
        // The table must show the new status and remark for the record just acknowledged, without
        // a new search.
        for (const CAlarmBean& a : history.GetRecords())
            shown = shown || (a.alarmId == ids[2] && a.checkStatus == 1 && a.remark == "ok");
        QVERIFY(shown);
    }

    void detailsShowPlainText()
    {
        CAlarmBean a = Alarm(0, "2001-03-01 08:00:00", "Gate <b>1</b>");
        a.checkStatus = 1;
        a.checkUser = "admin";
        a.checkTime = "2001-03-01 09:00:00";
        a.remark = "<b>bold</b> & <i>x</i>";
        // The dialog is filled from the bean given here, not from the service.
        ALarmRecordHistoryDetailInfoDlg dlg(a);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Alarm Details"));
        QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("alarmStatusEdit"))->text(), QStringLiteral("Acknowledged"));
        // Markup in the source and remark must appear as literal text, not be rendered.
        QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("deviceNameEdit"))->text(), QStringLiteral("Gate <b>1</b>"));
        QCOMPARE(dlg.findChild<QTextEdit*>(QStringLiteral("confirmDescTextEdit"))->toPlainText(),
            QStringLiteral("<b>bold</b> & <i>x</i>"));
    }

    void detailsOfTheFirstTicked()
    {
        const std::vector<long long> ids = StoreMany(3);
        PopupLog popups;
        AlarmRecordHistory history;
        history.Reset();
        history.Query(true);
        history.historyDetailBtn_slot();
        QCOMPARE(popups.Last(), QStringLiteral("Please select one record."));
        // The first id in the ticked list decides which record is shown, so ids[1], with source
        // "A1", wins over ids[0].
        history.GetModel()->listChecked = { ids[1], ids[0] };
        ModalScript script;
        QString source;
        script.Then([&source](QWidget* w) {
            source = w->findChild<QLineEdit*>(QStringLiteral("deviceNameEdit"))->text();
            // Rejecting the dialog ends its modal loop, so historyDetailBtn_slot returns.
            static_cast<QDialog*>(w)->reject();
        });
        history.historyDetailBtn_slot();
        QCOMPARE(source, QStringLiteral("A1"));
    }

    void exportWritesTheSearch_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("acknowledgedMeanwhile");
        QTest::newRow("200: one batch") << 200 << 0;
        QTest::newRow("450: three batches") << 450 << 0;
        QTest::newRow("acknowledged meanwhile: written as counted") << 450 << 10;
    }
    void exportWritesTheSearch()
    {
        QFETCH(int, records);
        QFETCH(int, acknowledgedMeanwhile);
        const std::vector<long long> ids = StoreMany(records);
        PopupLog popups;
        AlarmRecordHistory history;
        history.Reset();
        // Only unacknowledged records are searched for.
        ClickCheck(history.findChild<CustomCheck*>(QStringLiteral("alarmStatusCheckBox"))); // not acknowledged
        history.Query(true);
        // These records are acknowledged after the count was taken, so the search result is stale
        // when the export runs.
        std::list<long long> gone(ids.begin(), ids.begin() + acknowledgedMeanwhile);
        if (!gone.empty())
            QCOMPARE(CServiceManager::GetInstance()->AlarmCheck(gone, "meanwhile"), 0);
        // A filter changed after the search does not change what is exported.
        ClickCheck(history.findChild<CustomCheck*>(QStringLiteral("alarmStatusCheckBox")));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("alarms.csv"));
        const int shownPages = AskedPages().size(); // the table's own page
        history.ExportTo(path);
        // The search's own result is paged through, a whole batch every time.
        QCOMPARE(AskedPages().mid(shownPages), WholeBatches(records, RequestExport::kBatch));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QList<QStringList> rows;
        QVERIFY(csvtest::Read(bytes, rows));
        // One header row, then every counted record in its current state.
        QCOMPARE(rows, ExpectedRows(records));
        QCOMPARE(rows.size(), records + 1);
        // Records acknowledged after the search are written as they are now.
        const QString acknowledged = AlarmVocabulary::GetCheckStatusText(true);
        // The status column's position within HeaderFields.
        const int statusColumn = 4;
        // With 450 records and 10 acknowledged meanwhile, exactly 10 rows carry the acknowledged
        // text: they are still written, even though they no longer match the filter.
        QCOMPARE(std::count_if(rows.cbegin() + 1, rows.cend(),
                     [&](const QStringList& row) { return row.at(statusColumn) == acknowledged; }),
            std::ptrdiff_t(acknowledgedMeanwhile));
        QVERIFY(popups.Texts().last().startsWith(QStringLiteral("Alarm record(s) exported successfully.")));
        // The success message is shown as the file type of popup.
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FILE));
    }

    void exportOfTextsThatNeedQuotes()
    {
        CAlarmBean a = Alarm(1, "2001-03-01 08:00:00", "Gate, \"north\"\nside");
        simctl::StoreAlarms({ a });
        AlarmRecordHistory history;
        history.Reset();
        history.Query(true);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("q.csv"));
        history.ExportTo(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QStringList> rows;
        QVERIFY(csvtest::Read(file.readAll(), rows));
        // Two rows means the quoted newline stayed inside its field instead of starting a new
        // record.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1][1], QStringLiteral("Gate, \"north\"\nside"));
    }

    void exportEndsWithoutAFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("stopped") << "stop";
        QTest::newRow("a batch fails") << "fail";
        QTest::newRow("the file cannot be made") << "folder";
    }
    void exportEndsWithoutAFile()
    {
        QFETCH(QString, how);
        StoreMany(450);
        PopupLog popups;
        AlarmRecordHistory history;
        history.Reset();
        history.Query(true);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("alarms.csv"));
        ModalScript script;
        if (how == QLatin1String("stop")) {
            script.Then([](QWidget* w) {
                auto* dlg = qobject_cast<ProgressBarDialog*>(w);
                QVERIFY(dlg);
                // On this dialog, the btnOk button stops the export.
                QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton); // Stop
            });
            // A 200 ms delay on each page keeps the export running long enough for Stop to be
            // clicked.
            simctl::SetLatency("AlarmGetElement", 200);
        } else if (how == QLatin1String("fail")) {
            simctl::FailNext("AlarmGetElement", 1, SVC_ERR_SERVER_BUSY);
        } else {
            path = dir.filePath(QStringLiteral("no/such/folder/alarms.csv"));
        }
        history.ExportTo(path);
        // The delay is removed before the checks, so the export repeated at the end runs at normal
        // speed.
        simctl::SetLatency("AlarmGetElement", 0);
        // No partly written file may be left behind when an export stops, fails or cannot open its
        // file.
        QVERIFY(!QFile::exists(path));
        const QStringList texts = popups.Texts();
        if (how == QLatin1String("folder")) {
            QCOMPARE(texts.last(), QStringLiteral("Failed to open file."));
        } else {
            QCOMPARE(texts.last(), QStringLiteral("Failed to export alarm record(s)."));
            // The failure message appears exactly once.
            QCOMPARE(texts.count(QStringLiteral("Failed to export alarm record(s).")), 1);
        }
        for (const QString& t : texts)
            QVERIFY(!t.startsWith(QStringLiteral("Alarm record(s) exported successfully.")));
        // Nothing half-done is left: a new export runs.
        history.ExportTo(dir.filePath(QStringLiteral("again.csv")));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("again.csv"))));
    }

    // With no record found, the export neither writes a file nor shows a message.
    void exportWithNothingSearched()
    {
        PopupLog popups;
        AlarmRecordHistory history;
        history.Reset();
        history.Query(true);
        QTemporaryDir dir;
        history.ExportTo(dir.filePath(QStringLiteral("none.csv")));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("none.csv"))));
        QCOMPARE(popups.Count(), 0);
    }

    void writeErrorIsAFailure()
    {
        StoreMany(450);
        int total = 0;
        CAlarmQueryCond cond;
        BuildAlarmQueryCond(AlarmFilterValues(), 20, cond);
        QCOMPARE(CServiceManager::GetInstance()->AlarmQueryElement(cond, total), 0);
        RequestExport exporter;
        QSignalSpy ended(&exporter, &RequestExport::finished);
        // 20000 bytes take the header and some lines before every write fails.
        FullDisk disk(20000); // room for the header and some lines
        QVERIFY(exporter.Start(total, &disk));
        // Pages are requested synchronously, one at a time, stopping as soon as the exporter
        // finishes; five requests are enough for 450 records.
        for (int i = 0; i < 5 && exporter.IsRunning(); ++i)
            exporter.OnRequest();
        QCOMPARE(ended.size(), 1);
        // finished carries success as its first argument and the error code as its second.
        QCOMPARE(ended.first().at(0).toBool(), false);
        QCOMPARE(ended.first().at(1).toInt(), SVC_ERR_FILE_WRITE);
        FullDisk noRoom(10);
        // With room for only 10 bytes, Start itself refuses, before any page is requested.
        QVERIFY(!exporter.Start(total, &noRoom));
    }

    void exporterEndsWithTheResult_data()
    {
        QTest::addColumn<int>("counted");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("pages");
        // 450 of 450 needs 3 pages. 400 ends after 2 full pages without asking for an empty third.
        // With 1000 promised but 450 stored, the short third page ends the export.
        QTest::newRow("the total ends it") << 450 << 450 << 3;
        QTest::newRow("a whole last batch") << 400 << 400 << 2;
        QTest::newRow("a short batch ends it") << 450 << 1000 << 3;
    }
    void exporterEndsWithTheResult()
    {
        QFETCH(int, counted);
        QFETCH(int, total);
        QFETCH(int, pages);
        StoreMany(counted);
        int found = 0;
        CAlarmQueryCond cond;
        BuildAlarmQueryCond(AlarmFilterValues(), 20, cond);
        QCOMPARE(CServiceManager::GetInstance()->AlarmQueryElement(cond, found), 0);
        QCOMPARE(found, counted);
        RequestExport exporter;
        // Received on this thread, as the tab receives them.
        QObject receiver;
        int ends = 0;
        bool ok = false;
        int reported = 0;
        connect(&exporter, &RequestExport::finished, &receiver, [&](bool success, int) {
            ++ends;
            ok = success;
        });
        // Progress comes in increments, which are summed here.
        connect(&exporter, &RequestExport::update_progress, &receiver, [&](int n) { reported += n; });
        QBuffer out;
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(exporter.Start(total, &out));
        // Run works off this thread, and the signals arrive through the event loop that QTRY keeps
        // spinning for up to 10 seconds.
        exporter.Run();
        QTRY_COMPARE_WITH_TIMEOUT(ends, 1, 10000);
        // Waits until the exporter has finished running before its counters are read.
        exporter.Wait();
        QVERIFY(ok);
        const int written = std::min(counted, total);
        QCOMPARE(exporter.Written(), written);
        QCOMPARE(AskedPages(), WholeBatches(pages * RequestExport::kBatch, RequestExport::kBatch));
        // One newline per line, the header included; the generated sources contain no newline of
        // their own.
        QCOMPARE(out.data().count('\n'), written + 1);
        // The reported increments must add up to the number of records written.
        QCOMPARE(reported, written);
    }
};

// Registers the class with the runner from test_registry.h.
ORVANE_TEST(TstAlarmHistoryTab);
#include "tst_alarm_history.moc"
