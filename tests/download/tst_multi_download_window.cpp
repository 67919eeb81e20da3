// The multi-channel download window: the channel limit, the span limit, the
// search and its results, the filters, the favourites, the download requests
// and what the window keeps while hidden.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "common/txt_err_code.h"
#include "cut_texts.h"
#include "download/multi_download_chn_panel.h"
#include "download/multi_download_window.h"
#include "download_test_util.h"
#include "kit/abandoned_threads.h"
#include "kit/custom_date_time_edit.h"
#include "kit/custom_table_wdt.h"
#include "kit/login_session.h"
#include "kit/panelctrl_btn.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "popup_log.h"
#include "test_registry.h"
#include "views/collect_panel.h"

using namespace dltest;

namespace {

MultiDownloadChnPanel* Tree(MultiDownloadWindow& w)
{
    return Child<MultiDownloadChnPanel>(w, "oGroupPanel");
}

// The result table of the "By File" tab; built() expects six columns, and after a search each
// found recording is one row, with the channel name in column 1.
CustomTableWdt* Files(MultiDownloadWindow& w)
{
    return Child<CustomTableWdt>(w, "FileTableWdt");
}

// Checks nodes of a tree as the operator would, one after the other.
void CheckNodes(TreeModel* model, const QList<qint64>& ids, int nodeType)
{
    // Each setData reaches the window's check handling on its own and in list order, which is what
    // lets seventeenthChannel expect exactly the last id of its list to be the refused one.
    for (qint64 id : ids) {
        const QModelIndex index = model->FindIndexById(id, nodeType);
        // An id the model does not hold fails with that id as the message; QVERIFY2 returns only
        // from this helper, so every call of it below goes through ORVANE_CHECKED.
        QVERIFY2(index.isValid(), qPrintable(QString::number(id)));
        model->setData(index, Qt::Checked, Qt::CheckStateRole);
    }
}

// Compared as sets, so the tests do not depend on the order SelectedChannels or GetCheckedChns
// return; duplicates collapse into one.
QSet<qint64> Set(const QList<qint64>& ids)
{
    return QSet<qint64>(ids.begin(), ids.end());
}

// Both ends are included: Lobby(1, 13) gives thirteen ids, LobbyCam(1) through LobbyCam(13).
QList<qint64> Lobby(int first, int last)
{
    QList<qint64> ids;
    for (int n = first; n <= last; ++n)
        ids << LobbyCam(n);
    return ids;
}

void SetSpan(MultiDownloadWindow& w, const QDateTime& start, const QDateTime& end)
{
    // The window has two CustomDateTimeEdit children with the same object name; index 0 is taken
    // as the start and index 1 as the end, the same order built() checks against 00:00 and
    // 23:59:59.
    w.findChildren<CustomDateTimeEdit*>(QStringLiteral("CustomPopDateTimeEdit")).at(0)->setDateTime(start);
    w.findChildren<CustomDateTimeEdit*>(QStringLiteral("CustomPopDateTimeEdit")).at(1)->setDateTime(end);
}

// Searches the checked channels over the fixture day and waits for the end.
void Search(MultiDownloadWindow& w)
{
    // DayStart() + 86399 is the last second of that day, so the span is one whole day, well inside
    // the one-week limit checked in span().
    SetSpan(w, QDateTime::fromSecsSinceEpoch(DayStart()), QDateTime::fromSecsSinceEpoch(DayStart() + 86399));
    Child<QPushButton>(w, "btnPublic")->click();
    // The search does not finish inside click(): closedWhileSearching sees IsBusy() still true
    // right after it, so the helper polls until it clears.
    QTRY_VERIFY(!w.IsBusy());
}

// Shown, the first `cameras` lobby cameras searched.
void ShowSearched(MultiDownloadWindow& w, int cameras)
{
    // Shown before checking and searching, because the download tests that use this helper go on
    // to assert that Ok hides the window or leaves it visible.
    w.show();
    ORVANE_CHECKED(CheckNodes(Tree(w)->GetTreeModel(), Lobby(1, cameras), TREE_NODE_VIDEO));
    ORVANE_CHECKED(Search(w));
}

// The filters hide rows rather than remove them: filters() expects rowCount() to stay at 4 while
// fewer rows are visible.
int VisibleRows(CustomTableWdt* table)
{
    int n = 0;
    for (int r = 0; r < table->rowCount(); ++r)
        n += table->isRowHidden(r) ? 0 : 1;
    return n;
}

QStringList Items(QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

// Each slot builds its own MultiDownloadWindow; records, stored speeds and simulated faults are
// set up before the window is built or between its steps, and init()/cleanup() wrap every slot and
// data row with the folder fixture.
class TestMultiDownloadWindow : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_folder.Init());
    }
    void cleanup() { m_folder.Clean(); }

    void built()
    {
        MultiDownloadWindow w;
        auto* tabs = Child<QTabWidget>(w, "tabWidget");
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("By Time"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("By File"));
        // The default state before any search: the By Time tab current, recordings taken from the
        // device, and a span of today from 00:00:00 to 23:59:59.
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(w.RecordSource(), int(RECORD_SRC_DEVICE));
        const auto edits = w.findChildren<CustomDateTimeEdit*>(QStringLiteral("CustomPopDateTimeEdit"));
        QCOMPARE(edits.at(0)->dateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
        QCOMPARE(edits.at(1)->dateTime(), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
        // These three widgets are hidden at construction; radio_instant is checked once shown with
        // the top speed stored, btnCollect appears only after the favourites login signals, and
        // lineEdit_start appears once a search finds something.
        QVERIFY(Child<QRadioButton>(w, "radio_instant")->isHidden());
        QVERIFY(Child<PanelCtrlBtn>(w, "btnCollect")->isHidden());
        QVERIFY(Child<QLineEdit>(w, "lineEdit_start")->isHidden());
        QCOMPARE(Files(w)->columnCount(), 6);
    }

    // At most 16 channels: a 17th is refused with a message, a folder of new
    // channels tops up the remembered ones in tree order.
    void channelLimit_data()
    {
        QTest::addColumn<int>("first"); // lobby cameras checked one by one
        QTest::addColumn<int>("device"); // then 1 a whole recorder, 2 three of its channels, 0 nothing
        QTest::addColumn<int>("remembered");
        QTest::addColumn<bool>("message");
        // 13 single cameras plus 3 recorder channels make exactly 16: all are kept and no message
        // shows, since reaching the limit is allowed and only passing it is not.
        QTest::newRow("sixteen") << 13 << 2 << 16 << false;
        // 5 single cameras plus a recorder of twelve channels would make 17; the window keeps the
        // 5 and takes the recorder's first 11 channels in tree order to reach 16, and shows the
        // limit message once.
        QTest::newRow("five and a recorder of twelve") << 5 << 1 << 16 << true;
    }
    void channelLimit()
    {
        QFETCH(int, first);
        QFETCH(int, device);
        QFETCH(int, remembered);
        QFETCH(bool, message);
        PopupLog pops;
        MultiDownloadWindow w;
        TreeModel* model = Tree(w)->GetTreeModel();
        const QList<qint64> ones = Lobby(1, first);
        ORVANE_CHECKED(CheckNodes(model, ones, TREE_NODE_VIDEO));
        QCOMPARE(Set(w.SelectedChannels()), Set(ones));
        const long long parking = simctl::DeviceIdByName("NVR Parking");
        // device 1 checks the recorder node itself, so all its channels arrive in a single check;
        // device 2 checks three of its channels one by one.
        if (device == 1)
            ORVANE_CHECKED(CheckNodes(model, { parking }, TREE_NODE_DEVICE));
        if (device == 2) {
            ORVANE_CHECKED(CheckNodes(model,
                { CChannelBean::MakeId(parking, 1), CChannelBean::MakeId(parking, 2), CChannelBean::MakeId(parking, 3) },
                TREE_NODE_VIDEO));
        }
        QCOMPARE(w.SelectedChannels().size(), remembered);
        // The remembered ones stay; the recorder's first channels make up the rest.
        QVERIFY(Set(w.SelectedChannels()).contains(Set(ones)));
        // The tree's own check marks must match the window's list, so a refused channel is also
        // unchecked in the tree, not only left out of SelectedChannels.
        QList<CHN_ID> checked;
        Tree(w)->GetCheckedChns(checked, false);
        QCOMPARE(Set(checked), Set(w.SelectedChannels()));
        QCOMPARE(pops.Count(), message ? 1 : 0);
        if (message)
            QCOMPARE(pops.Last(), QStringLiteral("Up to 16 video channels are allowed at a time."));
    }

    // The 17th check of single channels: refused, 16 stay checked.
    void seventeenthChannel()
    {
        PopupLog pops;
        MultiDownloadWindow w;
        TreeModel* model = Tree(w)->GetTreeModel();
        const long long parking = simctl::DeviceIdByName("NVR Parking");
        // 13 lobby cameras and 4 recorder channels make 17 ids; the first 16 are accepted one at a
        // time and the 17th, recorder channel 4, is refused.
        QList<qint64> ids = Lobby(1, 13);
        for (int n = 1; n <= 4; ++n)
            ids << CChannelBean::MakeId(parking, n);
        ORVANE_CHECKED(CheckNodes(model, ids, TREE_NODE_VIDEO));
        QCOMPARE(Set(w.SelectedChannels()), Set(ids.mid(0, 16)));
        QList<CHN_ID> checked;
        Tree(w)->GetCheckedChns(checked, false);
        QCOMPARE(checked.size(), 16);
        QVERIFY(!checked.contains(ids.last()));
        QCOMPARE(pops.Last(), QStringLiteral("Up to 16 video channels are allowed at a time."));
    }

    // A week at most, start before end.
    void span_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QString>("message"); // empty: the search runs
        // A fixed date keeps the spans independent of today's date.
        const QDateTime s(QDate(2024, 1, 1), QTime(0, 0));
        // 604800 seconds is exactly seven days, so a span of one week is still accepted; one
        // second more is refused.
        QTest::newRow("one week") << s << s.addSecs(604800) << QString();
        QTest::newRow("a second more") << s << s.addSecs(604801) << "The search time should not exceed one week.";
        // Equal start and end count as not earlier, so they get the same message as a reversed
        // span.
        QTest::newRow("equal") << s << s << "The start time should be earlier than the end time.";
        QTest::newRow("reversed") << s << s.addSecs(-1) << "The start time should be earlier than the end time.";
    }
    void span()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QString, message);
        PopupLog pops;
        MultiDownloadWindow w;
        ORVANE_CHECKED(CheckNodes(Tree(w)->GetTreeModel(), Lobby(1, 2), TREE_NODE_VIDEO));
        SetSpan(w, start, end);
        Child<QPushButton>(w, "btnPublic")->click();
        // The wait also covers the refused rows, where IsBusy() is expected to be false already.
        QTRY_VERIFY(!w.IsBusy());
        if (message.isEmpty()) {
            // No SetRecords here, so what the site already holds for the two lobby cameras is
            // expected to fill RecordMap.
            QVERIFY(!w.RecordMap().empty());
            QVERIFY(!pops.Texts().contains(QStringLiteral("The search time should not exceed one week.")));
        } else {
            // A refused span shows exactly one text, the one for its own case.
            QCOMPARE(pops.Texts(), QStringList { message });
            // A refused search leaves the checks in place, unlike a search that runs, which clears
            // SelectedChannels (see searchFillsTheResults).
            QVERIFY(w.SelectedChannels().size() == 2); // nothing was searched
        }
    }

    void noChannel()
    {
        PopupLog pops;
        MultiDownloadWindow w;
        // With no channel checked the search button refuses at once with a message, so IsBusy() is
        // false without any wait.
        Child<QPushButton>(w, "btnPublic")->click();
        QCOMPARE(pops.Last(), QStringLiteral("Please select video channels."));
        QVERIFY(!w.IsBusy());
    }

    // A search fills the tables and the span, and unchecks the trees.
    void searchFillsTheResults()
    {
        // Offsets are seconds after DayStart(): camera 1 gets recordings of 600 and 100 seconds,
        // camera 2 one of 100 seconds, camera 3 none.
        QVERIFY(SetRecords(LobbyCam(1), { { 3600, 3600 + 599 }, { 7200, 7299 } }));
        QVERIFY(SetRecords(LobbyCam(2), { { 100, 199 } }));
        QVERIFY(SetRecords(LobbyCam(3), {}));
        MultiDownloadWindow w;
        ORVANE_CHECKED(CheckNodes(Tree(w)->GetTreeModel(), Lobby(1, 3), TREE_NODE_VIDEO));
        ORVANE_CHECKED(Search(w));
        // RecordMap holds only channels that found something: camera 3 gets no entry, so 2 of the
        // 3 searched.
        QCOMPARE(int(w.RecordMap().size()), 2);
        // One row per recording, 2 + 1 = 3, camera 1's rows first, so row 2 is camera 2's only
        // recording.
        QCOMPARE(Files(w)->rowCount(), 3);
        QCOMPARE(Files(w)->item(0, 1)->text(), QStringLiteral("Lobby Cam 01"));
        QCOMPARE(Files(w)->item(2, 1)->text(), QStringLiteral("Lobby Cam 02"));
        QVERIFY(!Child<QLineEdit>(w, "lineEdit_start")->isHidden());
        // lineEdit_start shows the searched span's start as yyyy/MM/dd hh:mm:ss once there are
        // results.
        QCOMPARE(Child<QLineEdit>(w, "lineEdit_start")->text(),
            QDateTime::fromSecsSinceEpoch(DayStart()).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
        // The channel filter offers "All" plus only the channels with results; camera 3 is absent.
        QCOMPARE(Items(Child<QComboBox>(w, "cbxChnName")),
            (QStringList { QStringLiteral("All"), QStringLiteral("Lobby Cam 01"), QStringLiteral("Lobby Cam 02") }));
        // A finished search clears both the window's selection and the tree's checks, so the next
        // search starts from nothing.
        QVERIFY(w.SelectedChannels().isEmpty());
        QList<CHN_ID> checked;
        QVERIFY(!Tree(w)->GetCheckedChns(checked, false));
    }

    // The result table's titles and cells whole in either language, the
    // stretched last column too.
    void resultTextsWhole_data() { cuttexts::AddLanguageRows(); }
    void resultTextsWhole()
    {
        QFETCH(QString, language);
        cuttexts::ClientLook look(language);
        QVERIFY(look.Translated());
        QVERIFY(SetRecords(LobbyCam(1), { { 3600, 3600 + 599 } }));
        MultiDownloadWindow w;
        ORVANE_CHECKED(ShowSearched(w, 1));
        // The By File tab is made current and the window exposed so the table is laid out before
        // its texts are measured.
        Child<QTabWidget>(w, "tabWidget")->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(Files(w)->rowCount(), 1);
        // The joined list of cut titles and cells must be empty; on failure the message names
        // every cut text.
        QCOMPARE((cuttexts::Find(Files(w)) + cuttexts::FindCells(&w)).join(QLatin1String("; ")), QString());
    }

    // Nothing found, or every search refused: "No recording.", empty
    // results, the trees unchecked all the same.
    void noRecording_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("nothing recorded") << 0;
        // Every AvSearchRecord call fails with the device-offline code; the window is still
        // expected to report "No recording." rather than that code's text.
        QTest::newRow("searches refused") << int(SVC_ERR_DEVICE_OFFLINE);
    }
    void noRecording()
    {
        QFETCH(int, fault);
        PopupLog pops;
        // The first search finds one recording, so the second search has a result to clear.
        QVERIFY(SetRecords(LobbyCam(1), { { 3600, 3700 } }));
        MultiDownloadWindow w;
        ORVANE_CHECKED(CheckNodes(Tree(w)->GetTreeModel(), Lobby(1, 1), TREE_NODE_VIDEO));
        ORVANE_CHECKED(Search(w));
        QCOMPARE(Files(w)->rowCount(), 1);
        // A second search replaces the first, also when it finds nothing.
        if (fault)
            simctl::FailAlways("AvSearchRecord", fault);
        else
            QVERIFY(SetRecords(LobbyCam(1), {}));
        // Checked again because the first search unchecked it.
        ORVANE_CHECKED(CheckNodes(Tree(w)->GetTreeModel(), Lobby(1, 1), TREE_NODE_VIDEO));
        ORVANE_CHECKED(Search(w));
        QCOMPARE(pops.Last(), QStringLiteral("No recording."));
        QCOMPARE(Files(w)->rowCount(), 0);
        QVERIFY(w.RecordMap().empty());
        // With nothing found the old rows, RecordMap and the start field all go, not only the new
        // results.
        QVERIFY(Child<QLineEdit>(w, "lineEdit_start")->isHidden());
        QVERIFY(w.SelectedChannels().isEmpty());
    }

    // By channel name, by type, by both.
    void filters_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("visible");
        // Four rows: camera 1's three and camera 2's one. One channel leaves camera 1's 3; Event
        // leaves camera 1's middle row and camera 2's row, 2; camera 1 with Normal leaves its
        // first and third, 2.
        QTest::newRow("all") << "All" << "All" << 4;
        QTest::newRow("one channel") << "Lobby Cam 01" << "All" << 3;
        QTest::newRow("one type") << "All" << "Event" << 2;
        QTest::newRow("both") << "Lobby Cam 01" << "Normal" << 2;
    }
    void filters()
    {
        QFETCH(QString, channel);
        QFETCH(QString, type);
        QFETCH(int, visible);
        // Lobby camera 1: normal, event, normal; camera 2: one event.
        std::list<CRecordBean> records;
        for (int i = 0; i < 3; ++i) {
            CRecordBean r;
            // Recordings start at DayStart() + 1000, + 2000 and + 3000, each 100 seconds long;
            // only i == 1, the middle one, is an event.
            r.beginTime = DayStart() + 1000 * (i + 1);
            r.endTime = r.beginTime + 100;
            r.recordType = i == 1 ? RECORD_TYPE_EVENT : RECORD_TYPE_NORMAL;
            records.push_back(r);
        }
        CRecordBean event;
        event.beginTime = DayStart() + 5000;
        event.endTime = DayStart() + 5100;
        event.recordType = RECORD_TYPE_EVENT;
        for (CHN_ID chn : { LobbyCam(1), LobbyCam(2) }) {
            QCOMPARE(simctl::SetDayRecords(chn, RECORD_SRC_DEVICE, DayStart(),
                         chn == LobbyCam(1) ? records : std::list<CRecordBean> { event }),
                0);
            // The day before is set to no recordings as well, so only the four rows above can turn
            // up.
            QCOMPARE(simctl::SetDayRecords(chn, RECORD_SRC_DEVICE, DayStart() - 86400, {}), 0);
        }

        MultiDownloadWindow w;
        ORVANE_CHECKED(CheckNodes(Tree(w)->GetTreeModel(), Lobby(1, 2), TREE_NODE_VIDEO));
        ORVANE_CHECKED(Search(w));
        QCOMPARE(Files(w)->rowCount(), 4);
        auto* names = Child<QComboBox>(w, "cbxChnName");
        auto* types = Child<QComboBox>(w, "cbxVideoType");
        QCOMPARE(Items(types), (QStringList { QStringLiteral("All"), QStringLiteral("Normal"), QStringLiteral("Event") }));
        // Only the type combo's activated signal is emitted; the expected counts require it to
        // apply both combos' current choices.
        names->setCurrentIndex(names->findText(channel));
        types->setCurrentIndex(types->findText(type));
        // Emitted by hand because setCurrentIndex() does not emit activated(), which Qt sends only
        // on user interaction.
        emit types->activated(types->currentIndex());
        QCOMPARE(VisibleRows(Files(w)), visible);
    }

    // Whatever the site recorded, each row names its recording type: every
    // kind on a day of its own, and a day as the site generates it; the
    // event kinds are found under "Event".
    void everyRecordingTypeNamed_data()
    {
        QTest::addColumn<bool>("everyKind");
        QTest::addColumn<QStringList>("types"); // the column top to bottom; empty: only that none is empty
        // Camera 1 gets one recording of each kind; three different kinds are expected to read
        // "Event".
        QTest::newRow("one of every kind") << true
                                           << QStringList { "Normal", "Event", "Event", "Event", "VCA", "Normal" };
        QTest::newRow("a generated day") << false << QStringList {};
    }
    void everyRecordingTypeNamed()
    {
        QFETCH(bool, everyKind);
        QFETCH(QStringList, types);
        // In the generated row nothing is set, so the column holds whatever the site records for
        // that day and only its names are checked.
        if (everyKind)
            QVERIFY(SetEveryKind(LobbyCam(1)));
        MultiDownloadWindow w;
        ORVANE_CHECKED(CheckNodes(Tree(w)->GetTreeModel(), Lobby(1, 1), TREE_NODE_VIDEO));
        ORVANE_CHECKED(Search(w));
        const QStringList shown = ColumnTexts(Files(w), QStringLiteral("Recording Type"));
        QVERIFY(!shown.isEmpty());
        // On failure the whole column is printed, so an empty name shows where it sits.
        QVERIFY2(!shown.contains(QString()), qPrintable(shown.join(QLatin1Char(','))));
        if (!types.isEmpty())
            QCOMPARE(shown, types);
        // Both rows need at least one event row, so the Event filter has something to keep.
        QVERIFY(shown.contains(QStringLiteral("Event")));
        auto* filter = Child<QComboBox>(w, "cbxVideoType");
        filter->setCurrentIndex(filter->findText(QStringLiteral("Event")));
        emit filter->activated(filter->currentIndex());
        // Filtering by Event keeps exactly the rows that read "Event", so every event kind is
        // reached through that one filter entry.
        QCOMPARE(VisibleRows(Files(w)), static_cast<int>(shown.count(QStringLiteral("Event"))));
    }

    // By file: the checked rows shown; the window then hides, unchecks the
    // rows and keeps the speed.
    void downloadByFile()
    {
        PopupLog pops;
        QVERIFY(SetRecords(LobbyCam(1), { { 3600, 3699 }, { 7200, 7299 } }));
        // The top speed is stored before the window is built; the window shows it as
        // radio_instant, and the task and the stored value carry it unchanged.
        QVERIFY(StoreSpeed(DOWNLOAD_SPEED_TOP));
        MultiDownloadWindow w;
        w.show();
        QVERIFY(Child<QRadioButton>(w, "radio_instant")->isChecked());
        ORVANE_CHECKED(CheckNodes(Tree(w)->GetTreeModel(), Lobby(1, 1), TREE_NODE_VIDEO));
        ORVANE_CHECKED(Search(w));
        Child<QTabWidget>(w, "tabWidget")->setCurrentIndex(1);
        // With no row checked, Ok is refused: the window stays open and no task is made.
        Child<QPushButton>(w, "btnOk")->click();
        QCOMPARE(pops.Last(), QStringLiteral("Please select at least one item."));
        QVERIFY(w.isVisible());
        QVERIFY(simctl::DownloadTasks().empty());

        // Row 1 is the second recording, 7200 to 7299 seconds, which the single task then carries.
        Files(w)->SetRowChecked(1, true);
        Child<QPushButton>(w, "btnOk")->click();
        QVERIFY(!w.isVisible());
        const std::vector<CDownloadTaskBean> tasks = simctl::DownloadTasks();
        QCOMPARE(int(tasks.size()), 1);
        QCOMPARE(tasks[0].beginTime, DayStart() + 7200);
        QCOMPARE(tasks[0].endTime, DayStart() + 7299);
        QCOMPARE(tasks[0].speed, int(DOWNLOAD_SPEED_TOP));
        QCOMPARE(tasks[0].recordSrc, int(RECORD_SRC_DEVICE));
        QCOMPARE(StoredSpeed(), int(DOWNLOAD_SPEED_TOP));
        // The rows stay after the download; only their checks are cleared.
        QCOMPARE(Files(w)->rowCount(), 2);
        QVERIFY(!Files(w)->IsRowChecked(1));
    }

    // By time: one request per channel that has recordings, for the span.
    void downloadByTime()
    {
        PopupLog pops;
        QVERIFY(SetRecords(LobbyCam(1), { { 3600, 3699 } }));
        QVERIFY(SetRecords(LobbyCam(2), {}));
        QVERIFY(SetRecords(LobbyCam(3), { { 100, 199 } }));
        // High is stored, then radio_low is picked; the tasks and the stored value both become
        // DOWNLOAD_SPEED_NORMAL, the speed radio_low stands for.
        QVERIFY(StoreSpeed(DOWNLOAD_SPEED_HIGH));
        MultiDownloadWindow w;
        w.show();
        // Before any search, Ok on the By Time tab is refused with "Please search first."
        Child<QPushButton>(w, "btnOk")->click();
        QCOMPARE(pops.Last(), QStringLiteral("Please search first."));
        ORVANE_CHECKED(CheckNodes(Tree(w)->GetTreeModel(), Lobby(1, 3), TREE_NODE_VIDEO));
        ORVANE_CHECKED(Search(w));
        QTest::mouseClick(Child<QRadioButton>(w, "radio_low"), Qt::LeftButton);
        Child<QPushButton>(w, "btnOk")->click();
        QVERIFY(!w.isVisible());
        const std::vector<CDownloadTaskBean> tasks = simctl::DownloadTasks();
        // Camera 2 found nothing, so only cameras 1 and 3 get a request, in that order, each for
        // the whole span and all recording types rather than for each recording's own times.
        QCOMPARE(int(tasks.size()), 2);
        QCOMPARE(tasks[0].chnId, LobbyCam(1));
        QCOMPARE(tasks[1].chnId, LobbyCam(3));
        for (const CDownloadTaskBean& t : tasks) {
            QCOMPARE(t.beginTime, DayStart());
            QCOMPARE(t.endTime, DayStart() + 86399);
            QCOMPARE(t.recordType, int(RECORD_TYPE_ALL));
            QCOMPARE(t.speed, int(DOWNLOAD_SPEED_NORMAL));
        }
        QCOMPARE(StoredSpeed(), int(DOWNLOAD_SPEED_NORMAL));
    }

    // Refused requests: the library's text; with none accepted the window
    // stays open and stores nothing.
    void refusals_data()
    {
        QTest::addColumn<int>("what"); // 0 folder below a file, 1 no room, 2 refused by fault
        QTest::addColumn<int>("code");
        // Each row sets up one cause of refusal, and code is the error whose library text must
        // show.
        QTest::newRow("folder unwritable") << 0 << int(SVC_ERR_FILE_STATUS);
        QTest::newRow("no room") << 1 << int(SVC_ERR_DISK_FULL);
        QTest::newRow("service refuses") << 2 << int(SVC_ERR_SERVER_BUSY);
    }
    void refusals()
    {
        QFETCH(int, what);
        QFETCH(int, code);
        PopupLog pops;
        QVERIFY(SetRecords(LobbyCam(1), { { 3600, 3699 } }));
        QVERIFY(StoreSpeed(DOWNLOAD_SPEED_HIGH));
        MultiDownloadWindow w;
        ORVANE_CHECKED(ShowSearched(w, 1));
        if (what == 0) {
            QVERIFY(m_folder.UseFolderBelowAFile());
        } else if (what == 1) {
            // A free space of only 1000 is expected to yield the disk-full text.
            simctl::SetDownloadFreeSpace(1000);
        } else {
            // Only the next start-download call fails; the one click below makes that call.
            simctl::FailNext("AvRecordStartDownload", 1, code);
        }
        QTest::mouseClick(Child<QRadioButton>(w, "radio_low"), Qt::LeftButton);
        Child<QPushButton>(w, "btnOk")->click();
        // The popup shows exactly the text TxtErrCode gives for the code.
        QCOMPARE(pops.Last(), TxtErrCode::GetInstance()->GetErrText(code));
        QVERIFY(w.isVisible());
        QVERIFY(simctl::DownloadTasks().empty());
        // With no request accepted the radio_low choice is not stored, so High remains.
        QCOMPARE(StoredSpeed(), int(DOWNLOAD_SPEED_HIGH));
        // The results stay, so the operator can try again without searching.
        QVERIFY(!Child<QLineEdit>(w, "lineEdit_start")->isHidden());
    }

    // The speed cannot be kept: its text; the download stands.
    void speedNotStored_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("read") << "GetSysConfig";
        QTest::newRow("write") << "SetSysConfig";
    }
    void speedNotStored()
    {
        QFETCH(QString, op);
        PopupLog pops;
        QVERIFY(SetRecords(LobbyCam(1), { { 3600, 3699 } }));
        QVERIFY(StoreSpeed(DOWNLOAD_SPEED_HIGH));
        MultiDownloadWindow w;
        ORVANE_CHECKED(ShowSearched(w, 1));
        QTest::mouseClick(Child<QRadioButton>(w, "radio_low"), Qt::LeftButton);
        // One config read or write fails with an I/O error; the download still goes through and
        // the window hides, but the stored speed stays High and the error text shows.
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_IO);
        Child<QPushButton>(w, "btnOk")->click();
        QCOMPARE(pops.Last(), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_IO));
        QVERIFY(!w.isVisible());
        QCOMPARE(int(simctl::DownloadTasks().size()), 1);
        QCOMPARE(StoredSpeed(), int(DOWNLOAD_SPEED_HIGH));
    }

    // A channel list the tree cannot read: its text.
    void treeReadFails()
    {
        PopupLog pops;
        // The fault is active only while the window is built; its text is expected right after the
        // constructor, and ClearFaults() at once keeps it from reaching any later step.
        simctl::FailAlways("DevGetLogicChannelList", SVC_ERR_SERVER_BUSY);
        MultiDownloadWindow w;
        simctl::ClearFaults();
        QVERIFY(pops.Texts().contains(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_BUSY)));
    }

    // Favourites: offered after a login with a favourites root; the search
    // then takes the favourites' checks; the tree's stars follow.
    void favourites()
    {
        // A favourites folder holding only camera 3 is added under the collect root before the
        // window exists, so its tree can load it.
        long long root = 0;
        QCOMPARE(Svc()->GetCollectRoot(root), 0);
        COrgBean folder;
        folder.parentId = root;
        folder.type = 3;
        folder.name = "Downloads";
        QCOMPARE(Svc()->AddOrgInfo(folder), 0);
        QCOMPARE(Svc()->AvAddChnsByOrg(folder.id, { LobbyCam(3) }), 0);
        QVERIFY(SetRecords(LobbyCam(3), { { 100, 199 } }));
        QVERIFY(SetRecords(LobbyCam(1), { { 100, 199 } }));

        MultiDownloadWindow w;
        w.show();
        // These two login signals with true are what make btnCollect offered; hide_collect(false)
        // at the end hides it again.
        emit LoginSession::GetInstance()->hide_collect(true);
        emit LoginSession::GetInstance()->hide_chn_col_btn(true);
        auto* collectBtn = Child<PanelCtrlBtn>(w, "btnCollect");
        QVERIFY(collectBtn->isVisible());
        // Stars: the favourite's orange, the others' white.
        TreeModel* model = Tree(w)->GetTreeModel();
        // The star buttons appear only after a while, so the test waits for them before reading
        // their images.
        QTRY_VERIFY(!TreeModel::ItemFromIndex(model->FindIndexById(LobbyCam(3), TREE_NODE_VIDEO))->buttons.isEmpty());
        QCOMPARE(TreeModel::ItemFromIndex(model->FindIndexById(LobbyCam(3), TREE_NODE_VIDEO))->buttons.first().second,
            QStringLiteral(":/pic/button/star_orange.png"));
        QCOMPARE(TreeModel::ItemFromIndex(model->FindIndexById(LobbyCam(1), TREE_NODE_VIDEO))->buttons.first().second,
            QStringLiteral(":/pic/button/star_white.png"));

        // Camera 1 is checked in the channel tree and camera 3 in the favourites; the search finds
        // only camera 3, so with the favourites in front their checks are the ones used.
        ORVANE_CHECKED(CheckNodes(model, Lobby(1, 1), TREE_NODE_VIDEO));
        QTest::mouseClick(collectBtn, Qt::LeftButton);
        auto* collect = Child<CollectPanel>(w, "oCollect");
        QVERIFY(collect->isVisible());
        QTRY_VERIFY(collect->GetTreeModel()->FindIndexById(LobbyCam(3), TREE_NODE_VIDEO).isValid());
        ORVANE_CHECKED(CheckNodes(collect->GetTreeModel(), { LobbyCam(3) }, TREE_NODE_VIDEO));
        ORVANE_CHECKED(Search(w));
        QCOMPARE(int(w.RecordMap().size()), 1);
        QCOMPARE(w.RecordMap().begin()->first, LobbyCam(3));
        QList<CHN_ID> checked;
        // The favourites' checks are cleared by the search as the channel tree's are.
        QVERIFY(!collect->GetCheckedChns(checked, false));

        // Without favourites the channel tree is back in front.
        emit LoginSession::GetInstance()->hide_collect(false);
        QVERIFY(collectBtn->isHidden());
        QVERIFY(Tree(w)->isVisible());
    }

    // Hidden and shown again: checks, times, results, filters and speed stay.
    void keptWhileHidden()
    {
        QVERIFY(SetRecords(LobbyCam(1), { { 3600, 3699 }, { 7200, 7299 } }));
        MultiDownloadWindow w;
        ORVANE_CHECKED(ShowSearched(w, 1));
        ORVANE_CHECKED(CheckNodes(Tree(w)->GetTreeModel(), Lobby(2, 3), TREE_NODE_VIDEO));
        // The start moves 60 seconds off the fixture day's start, so a kept value can be told from
        // a reset one.
        const QDateTime start = QDateTime::fromSecsSinceEpoch(DayStart() + 60);
        w.findChildren<CustomDateTimeEdit*>(QStringLiteral("CustomPopDateTimeEdit")).at(0)->setDateTime(start);
        Files(w)->SetRowChecked(0, true);
        auto* names = Child<QComboBox>(w, "cbxChnName");
        // Index 1 is the first channel name after "All".
        names->setCurrentIndex(1);
        emit names->activated(1);
        QTest::mouseClick(Child<QRadioButton>(w, "radio_low"), Qt::LeftButton);
        // Cancel only hides the window; show() brings back the same object, whose state is then
        // checked.
        Child<QPushButton>(w, "btnCancel")->click();
        QVERIFY(!w.isVisible());
        w.show();
        // The checks made after the search, on cameras 2 and 3, are kept; camera 1's were cleared
        // by the search.
        QCOMPARE(Set(w.SelectedChannels()), Set(Lobby(2, 3)));
        QCOMPARE(w.findChildren<CustomDateTimeEdit*>(QStringLiteral("CustomPopDateTimeEdit")).at(0)->dateTime(), start);
        QCOMPARE(Files(w)->rowCount(), 2);
        QVERIFY(Files(w)->IsRowChecked(0));
        QCOMPARE(names->currentIndex(), 1);
        QVERIFY(Child<QRadioButton>(w, "radio_low")->isChecked());
    }

    // The window going while it searches: the search stops between channels
    // and goes away by itself.
    void closedWhileSearching()
    {
        // Each AvSearchRecord call takes 150 ms, so thirteen channels take about two seconds.
        simctl::SetLatency("AvSearchRecord", 150);
        // Threads left by earlier tests must end first, so the count below is a clean baseline.
        QVERIFY(abandonedthreads::WaitAll(5000));
        const int before = abandonedthreads::Count();
        // Made on the heap so it can be deleted while its search runs.
        auto* w = new MultiDownloadWindow;
        ORVANE_CHECKED(CheckNodes(Tree(*w)->GetTreeModel(), Lobby(1, 13), TREE_NODE_VIDEO));
        SetSpan(*w, QDateTime::fromSecsSinceEpoch(DayStart()), QDateTime::fromSecsSinceEpoch(DayStart() + 86399));
        Child<QPushButton>(*w, "btnPublic")->click();
        QVERIFY(w->IsBusy());
        // 200 ms in, the search is on its second channel.
        QTest::qWait(200);
        // Deleting the window while busy must stop the search after the channel in progress,
        // without waiting for it all.
        delete w;
        // Thirteen searches would take two seconds; a cancelled one ends after the current channel.
        QVERIFY(abandonedthreads::WaitAll(1000));
        // Back at the baseline means the search thread has ended and no longer counts as
        // abandoned.
        QCOMPARE(abandonedthreads::Count(), before);
        simctl::SetLatency("AvSearchRecord", 0);
    }

private:
    // Set up in init() and cleaned in cleanup() around every test function; refusals() points it
    // below a file to make the download folder unwritable.
    FolderFixture m_folder;
};

ORVANE_TEST(TestMultiDownloadWindow);
#include "tst_multi_download_window.moc"
