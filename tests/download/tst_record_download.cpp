// The playback page's download dialog: what each playback type offers, the
// rows and the requests they make, the time rows, the speed it keeps, and
// its refusals.
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include "common/txt_err_code.h"
#include "cut_texts.h"
#include "download/multi_download_window.h"
#include "download/record_cut.h"
#include "download/record_download.h"
#include "download_test_util.h"
#include "kit/custom_edit.h"
#include "kit/custom_table_wdt.h"
#include "popup_log.h"
#include "test_registry.h"

using namespace dltest;

namespace {

// Shorthand for a named custom table, found through Child from the download test utilities.
CustomTableWdt* Table(QWidget& w, const char* name)
{
    return Child<CustomTableWdt>(w, name);
}

// Times are offsets in seconds from DayStart(), e.g. from 100 to 200 gives a recording of 100
// seconds.
CRecordBean Record(CHN_ID chn, int from, int to, int type, int src)
{
    CRecordBean r;
    r.chnId = chn;
    r.beginTime = DayStart() + from;
    r.endTime = DayStart() + to;
    r.recordType = type;
    r.recordSrc = src;
    return r;
}

// What the page hands over: recordings of two channels, a tag each, a lock.
struct PageResults {
    // Recordings keyed by channel, then by source. The file table lists them by channel, then by
    // source, then in list order.
    CHN_SOURCE_RECORD_MAP records;
    CHN_TAG_MAP tags;
    CHN_LOCK_MAP locks;
    RecordDownloadRequest request;

    PageResults()
    {
        // Channel 2 is filled first, yet fileRows finds its one event recording in the last row
        // (row 3), after all of channel 1's rows.
        records[LobbyCam(2)][RECORD_SRC_DEVICE] = { Record(LobbyCam(2), 100, 200, RECORD_TYPE_EVENT, 2) };
        records[LobbyCam(1)][RECORD_SRC_DEVICE] = { Record(LobbyCam(1), 3600, 3700, RECORD_TYPE_NORMAL, 2) };
        // Channel 1's two centre recordings, the second of type VCA, are file rows 0 and 1, ahead
        // of its device recording in row 2.
        records[LobbyCam(1)][RECORD_SRC_CENTER] = { Record(LobbyCam(1), 10, 20, RECORD_TYPE_NORMAL, 1),
            Record(LobbyCam(1), 30, 40, RECORD_TYPE_VCA, 1) };
        // One tag per channel at 1000·n seconds, so channel 1's tag lies 1000 seconds after
        // DayStart(), the time tagSpans starts from.
        for (int n : { 2, 1 }) {
            CPlaybackTagInfo tag;
            tag.chnId = LobbyCam(n);
            tag.time = DayStart() + 1000 * n;
            tag.name = "tag " + std::to_string(n);
            tags[tag.chnId].push_back(tag);
        }
        // A single lock on channel 1 from 500 to 900 seconds, 400 seconds long, which the lock
        // table shows as 00:06:40.
        CPlaybackLockInfo lock;
        lock.chnId = LobbyCam(1);
        lock.lockId = "77";
        lock.beginTime = DayStart() + 500;
        lock.endTime = DayStart() + 900;
        lock.description = "kept";
        locks[lock.chnId].push_back(lock);
        // The pane's request covers channel 1 for the whole day, 0 to 86399 seconds, from the
        // device with event type. Time rows and their tasks take these values.
        request.chnId = LobbyCam(1);
        request.beginTime = DayStart();
        request.endTime = DayStart() + 86399;
        request.recordSrc = RECORD_SRC_DEVICE;
        request.recordType = RECORD_TYPE_EVENT;
    }
};

// Builds the download dialog for the given playback type and shows it, so visibility checks and
// clicks work. The caller owns it through the unique_ptr.
std::unique_ptr<RecordDownload> Open(PageResults& page, int type)
{
    auto dialog = std::make_unique<RecordDownload>(page.records, page.request, page.tags, page.locks, type);
    dialog->show();
    return dialog;
}

// The tab buttons, by page (all carry the style sheet's name).
QPushButton* TabButton(RecordDownload& d, int page)
{
    // value() gives null for a page past the end of the list instead of asserting.
    return d.findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2")).value(page);
}

// click() emits clicked directly, with no pointer position or window exposure needed.
void Download(RecordDownload& d)
{
    Child<QPushButton>(d, "btnOk")->click();
}

} // namespace

// Each test builds its own page results and dialog. init prepares the download folder fixture and
// cleanup cleans it after every test.
class TestRecordDownload : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_folder.Init());
    }
    void cleanup() { m_folder.Clean(); }

    // Each playback type offers its pages and rows.
    void perPlaybackType_data()
    {
        // buttons lists the visible tab letters in tab order: File, Time, Tag, Lock. page is the
        // index shown at open, checked the object name of the checked tab (empty when none), and
        // the four counts are the rows each table holds.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("buttons"); // visible tab buttons: F T G L
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<int>("fileRows");
        QTest::addColumn<int>("timeRows");
        QTest::addColumn<int>("tagRows");
        QTest::addColumn<int>("lockRows");
        // Normal playback shows the four recordings as file rows and one time row spanning the
        // request.
        QTest::newRow("normal") << 0 << "FT" << 0 << "pushButton_File" << 4 << 1 << 0 << 0;
        // Tag playback opens on page 2 with the two tags, one per channel.
        QTest::newRow("tags") << 100 << "G" << 2 << "pushButton_Tag" << 0 << 0 << 2 << 0;
        QTest::newRow("locks") << 200 << "L" << 3 << "pushButton_Lock" << 0 << 0 << 0 << 1;
        // Event and analysis playback list all four recordings passed in, whatever their types.
        QTest::newRow("event") << 1000 << "F" << 0 << "pushButton_File" << 4 << 0 << 0 << 0;
        QTest::newRow("analysis") << 3000 << "F" << 0 << "pushButton_File" << 4 << 0 << 0 << 0;
        // A type outside those listed shows all four tab buttons with none checked and every table
        // empty.
        QTest::newRow("other") << 2000 << "FTGL" << 0 << "" << 0 << 0 << 0 << 0;
    }
    void perPlaybackType()
    {
        QFETCH(int, type);
        QFETCH(QString, buttons);
        QFETCH(int, page);
        QFETCH(QString, checked);
        QFETCH(int, fileRows);
        QFETCH(int, timeRows);
        QFETCH(int, tagRows);
        QFETCH(int, lockRows);
        PageResults results;
        auto d = Open(results, type);
        QCOMPARE(d->windowTitle(), QStringLiteral("Download Recording"));
        const QList<QPushButton*> tabs = d->findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2"));
        QCOMPARE(tabs.size(), 4);
        QString visible;
        QString current;
        // Builds "FT"-like strings from the visible tabs and the name of the checked one. This
        // relies on findChildren returning the tabs in File, Time, Tag, Lock order.
        const char letters[] = { 'F', 'T', 'G', 'L' };
        for (int i = 0; i < 4; ++i) {
            if (tabs[i]->isVisible())
                visible += QLatin1Char(letters[i]);
            if (tabs[i]->isChecked())
                current = QStringLiteral("pushButton_%1")
                              .arg(QStringList { "File", "Time", "Tag", "Lock" }.at(i));
        }
        QCOMPARE(visible, buttons);
        QCOMPARE(current, checked);
        QCOMPARE(d->CurrentPage(), page);
        QCOMPARE(Table(*d, "FileTableWdt")->rowCount(), fileRows);
        // The file table has 7 columns even when it holds no rows.
        QCOMPARE(Table(*d, "FileTableWdt")->columnCount(), 7);
        QCOMPARE(Table(*d, "TimeTableWdt")->rowCount(), timeRows);
        QCOMPARE(Table(*d, "TagTableWdt")->rowCount(), tagRows);
        QCOMPARE(Table(*d, "LockTableWdt")->rowCount(), lockRows);
        // The instant speed radio stays hidden in every playback type.
        QVERIFY(Child<QRadioButton>(*d, "radio_instant")->isHidden());
    }

    // File rows by channel, source and list order; each checked row is its
    // recording with its own source and type.
    void fileRows()
    {
        // Row layout traced from PageResults: rows 0 and 1 are channel 1's centre recordings (row
        // 1 the VCA one), row 2 its device recording, and row 3 channel 2's recording from 100 to
        // 200 s, shown as 00:01:40.
        PageResults results;
        auto d = Open(results, 0);
        CustomTableWdt* t = Table(*d, "FileTableWdt");
        QCOMPARE(t->item(0, 1)->text(), QStringLiteral("Lobby Cam 01"));
        QCOMPARE(t->item(0, 6)->text(), QStringLiteral("Center"));
        QCOMPARE(t->item(1, 5)->text(), QStringLiteral("VCA"));
        QCOMPARE(t->item(2, 6)->text(), QStringLiteral("Device"));
        QCOMPARE(t->item(3, 1)->text(), QStringLiteral("Lobby Cam 02"));
        QCOMPARE(t->item(3, 4)->text(), QStringLiteral("00:01:40"));
        // Cells carry no item flags, so they can't be selected or edited; rows are picked only by
        // checking them.
        QCOMPARE(t->item(0, 1)->flags(), Qt::NoItemFlags);
        t->SetRowChecked(1, true);
        t->SetRowChecked(3, true);
        Download(*d);
        QCOMPARE(d->result(), int(QDialog::Accepted));
        const std::vector<CDownloadTaskBean> tasks = simctl::DownloadTasks();
        // One task per checked row, in row order. Row 1 gives the centre VCA recording from 30 s;
        // row 3 gives channel 2's device event recording.
        QCOMPARE(int(tasks.size()), 2);
        QCOMPARE(tasks[0].recordSrc, int(RECORD_SRC_CENTER));
        QCOMPARE(tasks[0].recordType, int(RECORD_TYPE_VCA));
        QCOMPARE(tasks[0].beginTime, DayStart() + 30);
        QCOMPARE(tasks[1].chnId, LobbyCam(2));
        QCOMPARE(tasks[1].recordSrc, int(RECORD_SRC_DEVICE));
        QCOMPARE(tasks[1].recordType, int(RECORD_TYPE_EVENT));
    }

    // The page's results as the site finds them (a whole search, an event
    // search, a motion search): every file row names its recording type, and
    // a motion recording is downloaded as the event recording it is.
    void everyRecordingTypeNamed_data()
    {
        // recordType is what the page searched for and becomes the request's type. types are the
        // expected texts of the Recording Type column, in row order.
        QTest::addColumn<int>("playbackType");
        QTest::addColumn<int>("recordType"); // what the page searched for
        QTest::addColumn<QStringList>("types");
        const QStringList all { "Normal", "Event", "Event", "Event", "VCA", "Normal" };
        QTest::newRow("normal playback") << 0 << int(RECORD_TYPE_ALL) << all;
        QTest::newRow("event playback") << 1000 << int(RECORD_TYPE_EVENT) << QStringList { "Event", "Event", "Event" };
        // A motion search finds one recording, named Event in the table, and its task carries the
        // found recording's own type.
        QTest::newRow("motion detection") << 1000 << int(RECORD_TYPE_MOTION) << QStringList { "Event" };
        QTest::newRow("analysis playback") << 3000 << int(RECORD_TYPE_VCA) << QStringList { "VCA" };
    }
    void everyRecordingTypeNamed()
    {
        QFETCH(int, playbackType);
        QFETCH(int, recordType);
        QFETCH(QStringList, types);
        // Gives channel 1 recordings of every kind, so each search finds something.
        QVERIFY(SetEveryKind(LobbyCam(1)));
        PageResults page;
        // The page's own recordings are dropped, so the table shows only what the search found.
        page.records.clear();
        std::list<CRecordBean> found;
        QCOMPARE(Svc()->AvSearchRecord(LobbyCam(1), RECORD_SRC_DEVICE, recordType, DayStart(), DayStart() + 86399, found),
            0);
        page.records[LobbyCam(1)][RECORD_SRC_DEVICE] = found;
        page.request.recordType = recordType;
        auto d = Open(page, playbackType);
        CustomTableWdt* t = Table(*d, "FileTableWdt");
        QCOMPARE(ColumnTexts(t, QStringLiteral("Recording Type")), types);
        t->SetRowChecked(0, true);
        Download(*d);
        QCOMPARE(d->result(), int(QDialog::Accepted));
        const std::vector<CDownloadTaskBean> tasks = simctl::DownloadTasks();
        QCOMPARE(int(tasks.size()), 1);
        // Row 0 is the first found recording. Its task keeps that recording's begin time and type
        // unchanged.
        QCOMPARE(tasks[0].beginTime, found.front().beginTime);
        QCOMPARE(tasks[0].recordType, found.front().recordType);
    }

    // The file table's titles and cells whole in either language, the
    // stretched last column too.
    void fileTableTextsWhole_data() { cuttexts::AddLanguageRows(); }
    void fileTableTextsWhole()
    {
        QFETCH(QString, language);
        // Switches the client to the row's language for as long as look lives; Translated confirms
        // the switch took effect.
        cuttexts::ClientLook look(language);
        QVERIFY(look.Translated());
        PageResults results;
        auto d = Open(results, 0);
        CustomTableWdt* t = Table(*d, "FileTableWdt");
        // The window must be exposed so the widgets have their final sizes before the texts are
        // checked for being cut.
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        // Both finders list cut texts, so an empty join means none was found in the headers or the
        // cells.
        QCOMPARE((cuttexts::Find(t) + cuttexts::FindCells(d.get())).join(QLatin1String("; ")), QString());
    }

    // Nothing checked on any page: the dialog stays, nothing stored.
    void nothingChecked_data()
    {
        // Files, tags and locks, each opened on its own page with no row checked.
        QTest::addColumn<int>("type");
        QTest::newRow("files") << 0;
        QTest::newRow("tags") << 100;
        QTest::newRow("locks") << 200;
    }
    void nothingChecked()
    {
        QFETCH(int, type);
        PopupLog pops;
        // High is stored and low is clicked, so a refusal that still stored the speed would read
        // back as low.
        QVERIFY(StoreSpeed(DOWNLOAD_SPEED_HIGH));
        PageResults results;
        auto d = Open(results, type);
        QTest::mouseClick(Child<QRadioButton>(*d, "radio_low"), Qt::LeftButton);
        Download(*d);
        QCOMPARE(pops.Last(), QStringLiteral("Please select at least one item."));
        QVERIFY(d->isVisible());
        QCOMPARE(StoredSpeed(), int(DOWNLOAD_SPEED_HIGH));
    }

    // Time rows: the span of the pane, added again on "Add" whatever the
    // first shows, removed by their own button.
    void timeRows()
    {
        // The time page starts with one unchecked row spanning the request, 0 to 86399 seconds
        // from DayStart().
        PopupLog pops;
        PageResults results;
        auto d = Open(results, 0);
        TabButton(*d, RecordDownload::PAGE_TIME)->click();
        QCOMPARE(d->CurrentPage(), 1);
        CustomTableWdt* t = Table(*d, "TimeTableWdt");
        QVERIFY(!t->IsRowChecked(0));
        // Time cells are cell widgets: column 1 is the start editor, column 2 the end editor, and
        // column 3 holds the delete button.
        auto editor = [t](int row, int column) { return qobject_cast<QDateTimeEdit*>(t->cellWidget(row, column)); };
        QCOMPARE(editor(0, 1)->dateTime().toSecsSinceEpoch(), DayStart());
        QCOMPARE(editor(0, 2)->dateTime().toSecsSinceEpoch(), DayStart() + 86399);
        // Row 0's start is moved to 3600 s, yet the row Add makes next still starts at DayStart():
        // new rows copy the request, not the first row.
        editor(0, 1)->setDateTime(QDateTime::fromSecsSinceEpoch(DayStart() + 3600));
        Child<QPushButton>(*d, "btn_Add")->click();
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(editor(1, 1)->dateTime().toSecsSinceEpoch(), DayStart());
        // Rows are deleted from the last one up, so deleting a row never shifts the index of the
        // next one to delete.
        for (int row = 1; row >= 0; --row)
            t->cellWidget(row, 3)->findChild<QPushButton*>(QStringLiteral("IconOperatorBtn_Del"))->click();
        QCOMPARE(t->rowCount(), 0);
        // With no rows left, OK is refused the same way as with nothing checked.
        Download(*d);
        QCOMPARE(pops.Last(), QStringLiteral("Please select at least one item."));

        // Two checked rows that overlap are both requested, from the
        // device with the pane's recording type.
        Child<QPushButton>(*d, "btn_Add")->click();
        // Two fresh full-day rows, with row 1's start moved to 60 s. Both checked rows overlap
        // from 60 to 86399 and both are still requested.
        Child<QPushButton>(*d, "btn_Add")->click();
        editor(1, 1)->setDateTime(QDateTime::fromSecsSinceEpoch(DayStart() + 60));
        t->SetRowChecked(0, true);
        t->SetRowChecked(1, true);
        Download(*d);
        QCOMPARE(d->result(), int(QDialog::Accepted));
        const std::vector<CDownloadTaskBean> tasks = simctl::DownloadTasks();
        QCOMPARE(int(tasks.size()), 2);
        QCOMPARE(tasks[1].beginTime, DayStart() + 60);
        // Every time task uses the pane's channel, the device source and the pane's event type.
        for (const CDownloadTaskBean& task : tasks) {
            QCOMPARE(task.chnId, LobbyCam(1));
            QCOMPARE(task.recordSrc, int(RECORD_SRC_DEVICE));
            QCOMPARE(task.recordType, int(RECORD_TYPE_EVENT));
        }
    }

    // A checked row whose start is not before its end: nothing at all is
    // requested, the dialog stays open and stores nothing.
    void badTimeRowRequestsNothing()
    {
        PopupLog pops;
        QVERIFY(StoreSpeed(DOWNLOAD_SPEED_HIGH));
        PageResults results;
        auto d = Open(results, 0);
        TabButton(*d, RecordDownload::PAGE_TIME)->click();
        CustomTableWdt* t = Table(*d, "TimeTableWdt");
        // Three rows in all: the first one plus two added. Row 1's end is then set equal to its
        // start, which counts as not earlier.
        Child<QPushButton>(*d, "btn_Add")->click();
        Child<QPushButton>(*d, "btn_Add")->click();
        auto* bad = qobject_cast<QDateTimeEdit*>(t->cellWidget(1, 2));
        bad->setDateTime(qobject_cast<QDateTimeEdit*>(t->cellWidget(1, 1))->dateTime());
        for (int row = 0; row < 3; ++row)
            t->SetRowChecked(row, true);
        QTest::mouseClick(Child<QRadioButton>(*d, "radio_low"), Qt::LeftButton);
        Download(*d);
        // Exactly one pop-up, and the whole request is refused, so the valid rows 0 and 2 are not
        // downloaded either.
        QCOMPARE(pops.Texts(), QStringList { QStringLiteral("The start time should be earlier than the end time.") });
        QVERIFY(d->isVisible());
        QVERIFY(simctl::DownloadTasks().empty());
        QCOMPARE(StoredSpeed(), int(DOWNLOAD_SPEED_HIGH));
    }

    // Tags: the tag time less the seconds before, plus the seconds after,
    // kept between 5 and 600; from the centre, all types.
    void tagSpans_data()
    {
        // before and after are typed into row 0's columns 4 and 5. An empty value leaves the field
        // alone and "<empty>" clears it. from and to are the task's expected offsets from the tag
        // time.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Left untouched, both fields are 30, giving a span from tag time minus 30 to tag time
        // plus 30.
        QTest::newRow("untouched") << "" << "" << -30 << 30;
        // A before of 2 is raised to 5, the least allowed.
        QTest::newRow("below the least") << "2" << "30" << -5 << 30;
        // An after of 999 is lowered to 600, the most allowed.
        QTest::newRow("above the most") << "30" << "999" << -30 << 600;
        // A cleared after field gives an offset of 0, so the task ends at the tag time itself.
        QTest::newRow("emptied") << "30" << "<empty>" << -30 << 0;
    }
    void tagSpans()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, from);
        QFETCH(int, to);
        PageResults results;
        auto d = Open(results, 100);
        CustomTableWdt* t = Table(*d, "TagTableWdt");
        // Channel 1's tag is row 0, although channel 2's tag was added first.
        QCOMPARE(t->item(0, 1)->text(), QStringLiteral("Lobby Cam 01"));
        QCOMPARE(t->item(0, 2)->text(), QStringLiteral("tag 1"));
        auto edit = [t](int column) { return qobject_cast<CustomEdit*>(t->cellWidget(0, column)); };
        QCOMPARE(edit(4)->text(), QStringLiteral("30"));
        for (const auto& entry : { qMakePair(4, before), qMakePair(5, after) }) {
            if (entry.second.isEmpty())
                continue;
            edit(entry.first)->setText(entry.second == QLatin1String("<empty>") ? QString() : entry.second);
            // setText doesn't emit editingFinished, so the signal is emitted by hand to make the
            // row take the typed value.
            emit edit(entry.first)->editingFinished();
        }
        t->SetRowChecked(0, true);
        Download(*d);
        const std::vector<CDownloadTaskBean> tasks = simctl::DownloadTasks();
        QCOMPARE(int(tasks.size()), 1);
        // Channel 1's tag time: 1000·1 seconds after DayStart(), as PageResults sets it.
        const N_TIME_T tagTime = DayStart() + 1000;
        QCOMPARE(tasks[0].chnId, LobbyCam(1));
        QCOMPARE(tasks[0].beginTime, tagTime + from);
        QCOMPARE(tasks[0].endTime, tagTime + to);
        // Tag tasks use the centre with all types, not the pane's device source and event type.
        QCOMPARE(tasks[0].recordSrc, int(RECORD_SRC_CENTER));
        QCOMPARE(tasks[0].recordType, int(RECORD_TYPE_ALL));
    }

    void lockSpans()
    {
        PageResults results;
        auto d = Open(results, 200);
        CustomTableWdt* t = Table(*d, "LockTableWdt");
        // Column 5 holds the lock's description and column 4 its length, 900 minus 500 = 400
        // seconds.
        QCOMPARE(t->item(0, 5)->text(), QStringLiteral("kept"));
        QCOMPARE(t->item(0, 4)->text(), QStringLiteral("00:06:40"));
        // The header's "√" checks all rows.
        emit t->horizontalHeader()->sectionClicked(0);
        QVERIFY(t->IsRowChecked(0));
        Download(*d);
        const std::vector<CDownloadTaskBean> tasks = simctl::DownloadTasks();
        QCOMPARE(int(tasks.size()), 1);
        // The task spans exactly the lock's own begin and end.
        QCOMPARE(tasks[0].beginTime, DayStart() + 500);
        QCOMPARE(tasks[0].endTime, DayStart() + 900);
        QCOMPARE(tasks[0].recordSrc, int(RECORD_SRC_CENTER));
        QCOMPARE(tasks[0].recordType, int(RECORD_TYPE_ALL));
    }

    // Refusals show the library's text; with none accepted the dialog
    // stays open and stores nothing. A channel without a readable name is
    // still downloaded by its id.
    void refusals_data()
    {
        // code is the error whose text the pop-up must show.
        QTest::addColumn<int>("what"); // 0 pane without a channel, 1 folder below a file, 2 no room
        QTest::addColumn<int>("code");
        // A request channel of -1 is refused as an invalid argument.
        QTest::newRow("pane without a channel") << 0 << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("folder unwritable") << 1 << int(SVC_ERR_FILE_STATUS);
        QTest::newRow("no room") << 2 << int(SVC_ERR_DISK_FULL);
    }
    void refusals()
    {
        QFETCH(int, what);
        QFETCH(int, code);
        PopupLog pops;
        QVERIFY(StoreSpeed(DOWNLOAD_SPEED_HIGH));
        PageResults results;
        if (what == 0)
            results.request.chnId = -1;
        if (what == 1) {
            QVERIFY(m_folder.UseFolderBelowAFile());
        }
        if (what == 2)
            simctl::SetDownloadFreeSpace(1000);
        auto d = Open(results, 0);
        TabButton(*d, RecordDownload::PAGE_TIME)->click();
        // Row 0, spanning the pane's request, is checked, so the refusal comes from the request
        // itself and not from an empty choice.
        Table(*d, "TimeTableWdt")->SetRowChecked(0, true);
        QTest::mouseClick(Child<QRadioButton>(*d, "radio_low"), Qt::LeftButton);
        Download(*d);
        // The pop-up shows the error text table's entry for the code.
        QCOMPARE(pops.Last(), TxtErrCode::GetInstance()->GetErrText(code));
        QVERIFY(d->isVisible());
        QVERIFY(simctl::DownloadTasks().empty());
        QCOMPARE(StoredSpeed(), int(DOWNLOAD_SPEED_HIGH));
    }

    void unnamedChannel()
    {
        PageResults results;
        // The next channel-info read fails, so the channel column of the first file row is empty.
        // That row still downloads channel 1 by its id.
        simctl::FailNext("GetChnInfo", 1, SVC_ERR_SERVER_BUSY);
        auto d = Open(results, 1000);
        CustomTableWdt* t = Table(*d, "FileTableWdt");
        QCOMPARE(t->item(0, 1)->text(), QString());
        t->SetRowChecked(0, true);
        Download(*d);
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(simctl::DownloadTasks().front().chnId, LobbyCam(1));
    }

    // One speed for the three windows, kept in the recording settings.
    void oneSpeedForAll()
    {
        // High is stored first. The clip dialog's oLow then stores normal, which the
        // multi-download window and the download dialog each show on their next opening.
        QVERIFY(StoreSpeed(DOWNLOAD_SPEED_HIGH));
        MultiDownloadWindow multi;
        {
            // Scoped, so this clip dialog is accepted and destroyed before the other windows read
            // the speed.
            RecordCut cut(LobbyCam(1), DayStart(), DayStart() + 60, RECORD_SRC_DEVICE, RECORD_TYPE_ALL);
            cut.show();
            QTest::mouseClick(Child<QRadioButton>(cut, "oLow"), Qt::LeftButton);
            Child<QPushButton>(cut, "btnOk")->click();
            QCOMPARE(cut.result(), int(QDialog::Accepted));
        }
        QCOMPARE(StoredSpeed(), int(DOWNLOAD_SPEED_NORMAL));
        multi.show();
        // The multi-download window was built while high was stored, yet it shows low once shown,
        // so it takes the stored speed when shown.
        QVERIFY(Child<QRadioButton>(multi, "radio_low")->isChecked());
        multi.hide();
        PageResults results;
        auto d = Open(results, 0);
        QVERIFY(Child<QRadioButton>(*d, "radio_low")->isChecked());
        // The download dialog, accepted with a checked file row, stores high again. The same multi
        // window, shown again, and a fresh clip dialog both pick it up.
        QTest::mouseClick(Child<QRadioButton>(*d, "radio_high"), Qt::LeftButton);
        Table(*d, "FileTableWdt")->SetRowChecked(0, true);
        Download(*d);
        QCOMPARE(StoredSpeed(), int(DOWNLOAD_SPEED_HIGH));
        multi.show();
        QVERIFY(Child<QRadioButton>(multi, "radio_high")->isChecked());
        RecordCut cut(LobbyCam(1), DayStart(), DayStart() + 60, RECORD_SRC_DEVICE, RECORD_TYPE_ALL);
        QVERIFY(Child<QRadioButton>(cut, "oHigh")->isChecked());
    }

private:
    // Set up in init and cleaned in cleanup; refusals can point it at a folder below a file.
    FolderFixture m_folder;
};

ORVANE_TEST(TestRecordDownload);
#include "tst_record_download.moc"
