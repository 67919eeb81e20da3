// The vehicle record pages: each condition of both pages against the
// records stored, the condition they send, paging, the time shortcuts, the
// detail panel with its pictures, the query kept while other queries of its
// type come in between, record ids beyond 32 bits and the service's failures.
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScrollArea>

#include <iterator>
#include <memory>

#include "common/txt_err_code.h"
#include "cut_texts.h"
#include "face/face_pic_full_screen.h"
#include "popup_log.h"
#include "test_registry.h"
#include "vehicle/vehicle_form.h"
#include "vehicle/vehicle_record_alarm.h"
#include "vehicle/vehicle_record_alarm_detail.h"
#include "vehicle/vehicle_record_passing.h"
#include "vehicle/vehicle_record_passing_detail.h"
#include "vehicle_record_fixture.h"

using namespace vehiclerec;

namespace {

// Builds the alarm page when alarm is true, else the passing page, and returns it already shown.
// The caller owns it, so a test closes the page by resetting the pointer, as
// searchRunsOffTheWindowThread does.
std::unique_ptr<VehicleRecordPage> MakePage(bool alarm)
{
    std::unique_ptr<VehicleRecordPage> page;
    if (alarm)
        page.reset(new VehicleRecordAlarm);
    else
        page.reset(new VehicleRecordPassing);
    // A fixed size, so checks that depend on layout (texts cut in cells, picture label sizes) do
    // not depend on the screen.
    page->resize(1500, 800);
    // The page must be shown, since isVisible on its children and visualRect on the table report
    // only for a shown window.
    page->show();
    return page;
}

// The detail panel is the parent of the widget named "oDetailForm". Its hidden state is what the
// btnHideVertical toggle follows.
QWidget* Panel(QWidget* page)
{
    return Find<QWidget>(page, "oDetailForm")->parentWidget();
}

// Returns the condition the page would send, built by MakeQueryCond without calling the service.
// It writes the condition's count, the page size, through count when one is given.
QList<CAlarmQueryCondItem> Items(const VehicleRecordPage& page, int* count = nullptr)
{
    CAlarmQueryCond cond;
    page.MakeQueryCond(cond);
    if (count)
        *count = cond.count;
    return QList<CAlarmQueryCondItem>(cond.items.begin(), cond.items.end());
}

// Renders each item as "field/oper/value". For example, field 19, oper 0 and value "5" give
// "19/0/5". Items of VEHICLE_FIELD_TIME are skipped because their values move with the clock, so
// the time bounds are checked on their own in conditionItems.
QStringList ItemTexts(const QList<CAlarmQueryCondItem>& items)
{
    QStringList texts;
    for (const CAlarmQueryCondItem& item : items) {
        if (item.field != VEHICLE_FIELD_TIME)
            texts << QStringLiteral("%1/%2/%3").arg(item.field).arg(item.oper).arg(QString::fromStdString(item.value));
    }
    return texts;
}

// Takes the label's pixmap by value and returns it as an image, so tests can compare its size.
QImage Picture(QWidget* view, const char* label)
{
    return Find<QLabel>(view, label)->pixmap(Qt::ReturnByValue).toImage();
}

} // namespace

// Each private slot is a test. A slot ending in _data feeds rows to the slot of the same name
// without the suffix.
class TstVehicleRecords : public QObject {
    Q_OBJECT

private slots:
    // Each test starts from FreshRecords, so the exact totals below (45, 25, 30) count only what
    // that test stores.
    void init() { FreshRecords(); }
    // A fault left by FailAlways or FailNext would otherwise reach the next test.
    void cleanup() { simctl::ClearFaults(); }

    // Each condition of both pages finds exactly the records stored for it,
    // and the total agrees with the service's own count of the condition.
    void conditions_data()
    {
        QTest::addColumn<bool>("alarm");
        QTest::addColumn<QString>("camera");
        QTest::addColumn<int>("province"); // index in the prefix box, 0 "All"
        QTest::addColumn<QString>("plate");
        // In these three columns, -1 goes to Choose as it is, and the rows that use -1 expect no
        // narrowing by that field.
        QTest::addColumn<int>("vehicleType");
        QTest::addColumn<int>("plateColor");
        QTest::addColumn<int>("vehicleColor");
        // 5 is the "ALL" cause. The passing page never takes a cause.
        QTest::addColumn<int>("cause");
        // The expected plates are compared sorted, so the row order plays no part here.
        QTest::addColumn<QStringList>("plates");
        // The prefixed plate is built at run time from vehiclefix::Prefix, so the body adds it to
        // this row rather than listing it here.
        const QStringList passing { "A12345", "A12999", "B77", "C1", "D5", "E6", "F7" };
        QTest::newRow("passing, all") << false << "" << 0 << "" << -1 << -1 << -1 << 5 << passing;
        // The camera text matches without regard to case: "north LANE" finds the two "North Lane"
        // records.
        QTest::newRow("passing, camera any case") << false << "north LANE" << 0 << "" << -1 << -1 << -1 << 5
                                                  << QStringList { "B77", "C1" };
        QTest::newRow("passing, plate part") << false << "" << 0 << "A12" << -1 << -1 << -1 << 5
                                             << QStringList { "A12345", "A12999" };
        // With province 2 the body replaces the expected list with the prefixed plate alone,
        // whatever the other columns hold.
        QTest::newRow("passing, province alone") << false << "" << 2 << "" << -1 << -1 << -1 << 5
                                                 << QStringList { "X9" };
        QTest::newRow("passing, province and plate") << false << "" << 2 << "X9" << -1 << -1 << -1 << 5
                                                     << QStringList { "X9" };
        // The type 999 is set on D5 alone in the body, as plate colour 99 is on E6 and vehicle
        // colour 12 on F7.
        QTest::newRow("passing, vehicle type other") << false << "" << 0 << "" << 999 << -1 << -1 << 5
                                                     << QStringList { "D5" };
        QTest::newRow("passing, plate colour other") << false << "" << 0 << "" << -1 << 99 << -1 << 5
                                                     << QStringList { "E6" };
        QTest::newRow("passing, vehicle colour") << false << "" << 0 << "" << -1 << -1 << 12 << 5
                                                 << QStringList { "F7" };
        // The alarm page lists only the records stored with flag 3 (A12999, C1). The passing page
        // lists those too, as its "all" row shows.
        QTest::newRow("alarm, every cause") << true << "" << 0 << "" << -1 << -1 << -1 << 5
                                            << QStringList { "A12999", "C1" };
        // C1 is the only record stored with cause 2.
        QTest::newRow("alarm, one cause") << true << "" << 0 << "" << -1 << -1 << -1 << 2 << QStringList { "C1" };
        // A12345 is also at "Plate Gate" with cause 1, but it has flag 1, so only A12999 is left.
        QTest::newRow("alarm, cause and camera") << true << "gate" << 0 << "" << -1 << -1 << -1 << 1
                                                 << QStringList { "A12999" };
        // No record has cause 4, so the label must read "Total 0".
        QTest::newRow("alarm, nothing") << true << "" << 0 << "" << -1 << -1 << -1 << 4 << QStringList {};
    }
    void conditions()
    {
        QFETCH(bool, alarm);
        QFETCH(QString, camera);
        QFETCH(int, province);
        QFETCH(QString, plate);
        QFETCH(int, vehicleType);
        QFETCH(int, plateColor);
        QFETCH(int, vehicleColor);
        QFETCH(int, cause);
        QFETCH(QStringList, plates);
        const std::string prefix = vehiclefix::Prefix(1); // the box's entry 2
        // Every record gets a cause, 1 unless given, passing records included. This is why the
        // passing page must ignore the cause box.
        auto add = [](const std::string& plate, int flag, const std::string& camera, int cause = 1) {
            CVehicleRecordLogInfo r = Record(plate, flag, camera);
            r.nConReason = cause;
            return r;
        };
        // Flag 1 marks a passing record and flag 3 an alarm record. X9 carries the prefix for the
        // province rows.
        std::vector<CVehicleRecordLogInfo> stored { add("A12345", 1, "Plate Gate"), add("A12999", 3, "Plate Gate", 1),
            add("B77", 1, "North Lane"), add("C1", 3, "North Lane", 2), add("D5", 1, "Exit"), add("E6", 1, "Exit"),
            add("F7", 1, "Exit"), add(prefix + "X9", 1, "Exit") };
        // Indices 4, 5 and 6 are D5, E6 and F7, each given the one odd value that its "other" row
        // looks for.
        stored[4].nVehicleType = 999;
        stored[5].nPlateColor = 99;
        stored[6].nVehicleColor = 12;
        for (CVehicleRecordLogInfo& r : stored)
            Store(r);
        // Only the prefixed plate's own row shows it.
        if (province == 0 && plate.isEmpty() && !alarm && cause == 5 && camera.isEmpty() && vehicleType == -1
            && plateColor == -1 && vehicleColor == -1)
            plates << QString::fromStdString(prefix + "X9");
        if (province == 2)
            plates = QStringList { QString::fromStdString(prefix + "X9") };

        // Fields are set directly, not typed. The cause box is set only on the alarm page, since
        // the passing condition carries no cause.
        std::unique_ptr<VehicleRecordPage> page = MakePage(alarm);
        Find<QLineEdit>(page.get(), "oNameEdit")->setText(camera);
        Find<QComboBox>(page.get(), "oplateBox")->setCurrentIndex(province);
        Find<QLineEdit>(page.get(), "oPlatelineEdit")->setText(plate);
        Choose(page.get(), "oVehicleTypeBox", vehicleType);
        Choose(page.get(), "oPlateCorBox", plateColor);
        Choose(page.get(), "oVehicleCorBox", vehicleColor);
        if (alarm)
            Choose(page.get(), "oConReasonBox", cause);
        Search(page.get());
        QStringList shown = Column(page.get(), 1);
        shown.sort();
        plates.sort();
        QCOMPARE(shown, plates);
        // The same condition the page sent is rebuilt and counted by the service for the page's
        // record type. A return of 0 means success.
        CAlarmQueryCond cond;
        page->MakeQueryCond(cond);
        int counted = -1;
        QCOMPARE(vehicletest::Svc()->VehicleRecordQueryElement(
                     cond, alarm ? VEHICLE_RECORD_ALARM : VEHICLE_RECORD_PASSING, counted),
            0);
        // The page's total must equal the service's own count of that condition.
        QCOMPARE(page->Total(), counted);
        // Every row fits on one page of 20. Two plates, for example, give "1 - 2 Total 2".
        QCOMPARE(Text(page.get(), "labelTotal"),
            plates.isEmpty() ? QStringLiteral("Total 0") : QStringLiteral("1 - %1 Total %1").arg(plates.size()));
    }

    // What the condition holds: the cause always on the alarm page ("ALL" as
    // 5) and never on the passing page; "Other" codes; "All" adds nothing;
    // the page size as the count.
    void conditionItems_data()
    {
        QTest::addColumn<bool>("alarm");
        QTest::addColumn<bool>("others");
        QTest::addColumn<QStringList>("items");
        // With defaults, the only non-time item on the alarm page is the cause, field 19, oper 0,
        // value 5. The passing page has none.
        QTest::newRow("alarm, defaults") << true << false << QStringList { "19/0/5" };
        QTest::newRow("passing, defaults") << false << false << QStringList {};
        // The order is camera (0), plate (15), vehicle type (16), plate colour (17), vehicle
        // colour (18) and cause (19). The texts use oper 5 and the codes oper 0. The comma and
        // double quotes in the camera text go through unchanged; only a single quote is doubled
        // (see textsGoAsLikeTexts).
        QTest::newRow("alarm, others")
            << true << true << QStringList { "0/5/Gate, \"North\"", "15/5/A12", "16/0/999", "17/0/99", "18/0/99", "19/0/5" };
        QTest::newRow("passing, others")
            << false << true << QStringList { "0/5/Gate, \"North\"", "15/5/A12", "16/0/999", "17/0/99", "18/0/99" };
    }
    void conditionItems()
    {
        QFETCH(bool, alarm);
        QFETCH(bool, others);
        QFETCH(QStringList, items);
        std::unique_ptr<VehicleRecordPage> page = MakePage(alarm);
        if (others) {
            Find<QLineEdit>(page.get(), "oNameEdit")->setText(QStringLiteral("Gate, \"North\""));
            Find<QLineEdit>(page.get(), "oPlatelineEdit")->setText(QStringLiteral("A12"));
            Choose(page.get(), "oVehicleTypeBox", 999);
            Choose(page.get(), "oPlateCorBox", 99);
            Choose(page.get(), "oVehicleCorBox", 99);
            // Choosing 30 a page makes the condition's count 30 rather than the default 20.
            Find<QComboBox>(page.get(), "perPageNumberCombo")->setCurrentText(QStringLiteral("30"));
        }
        int count = 0;
        const QList<CAlarmQueryCondItem> all = Items(*page, &count);
        QCOMPARE(ItemTexts(all), items);
        QCOMPARE(count, others ? 30 : 20);
        // The time range first, the closing item last.
        QCOMPARE(all.first().oper, int(QUERY_OP_TIME_FROM));
        QCOMPARE(QString::fromStdString(all.first().value),
            QString::number(QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch()));
        // The end bound comes second, and an item with QUERY_OP_END closes the list.
        QCOMPARE(all.at(1).oper, int(QUERY_OP_TIME_TO));
        QCOMPARE(all.last().oper, int(QUERY_OP_END));
    }

    // The camera text goes as a LIKE text and is found as typed: "50%" finds
    // "Gate 50%", not "Gate 500".
    void textsGoAsLikeTexts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QStringList>("plates");
        // Each wildcard of a LIKE text is escaped: % becomes \%, _ becomes \_, a backslash is
        // doubled and a single quote is doubled.
        QTest::newRow("percent") << "50%" << "50\\%" << QStringList { "A1" };
        QTest::newRow("underscore") << "lane_1" << "lane\\_1" << QStringList { "B2" };
        QTest::newRow("quote") << "o'hare" << "o''hare" << QStringList { "C3" };
        QTest::newRow("backslash") << "yard\\" << "yard\\\\" << QStringList { "D4" };
    }
    void textsGoAsLikeTexts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QFETCH(QStringList, plates);
        // A2 "Gate 500" and B3 "Lane 21" are the decoys. "50%" and "lane_1" would reach them if %
        // and _ worked as wildcards. C3 and B2 also show that matching ignores case.
        for (const auto& stored : { std::make_pair("A1", "Gate 50%"), std::make_pair("A2", "Gate 500"),
                 std::make_pair("B2", "Lane_1"), std::make_pair("B3", "Lane 21"), std::make_pair("C3", "O'Hare"),
                 std::make_pair("D4", "Yard\\") })
            Store(Record(stored.first, 1, stored.second));
        std::unique_ptr<VehicleRecordPage> page = MakePage(false);
        Find<QLineEdit>(page.get(), "oNameEdit")->setText(typed);
        // The escaped text must be in the condition under the camera field with
        // QUERY_OP_TEXT_MATCH, before any search.
        QVERIFY(ItemTexts(Items(*page)).contains(QStringLiteral("%1/%2/%3").arg(VEHICLE_FIELD_CAMERA).arg(QUERY_OP_TEXT_MATCH).arg(sent)));
        Search(page.get());
        // Compared unsorted, as each row expects exactly one plate.
        QCOMPARE(Column(page.get(), 1), plates);
    }

    // The longest plate and vehicle type names show whole in both languages
    // on both pages, the columns widened beyond their first width.
    void tableTextsWhole_data()
    {
        QTest::addColumn<bool>("alarm");
        QTest::addColumn<QString>("language");
        // Four rows: each page in each of the two language codes.
        for (const bool alarm : { false, true }) {
            for (const char* code : { "Eng", "Chs" })
                QTest::addRow("%s, %s", alarm ? "alarm" : "passing", code) << alarm << QString::fromLatin1(code);
        }
    }
    void tableTextsWhole()
    {
        QFETCH(bool, alarm);
        QFETCH(QString, language);
        // The look is held for the whole test. Translated() guards against a run in which the
        // language did not load, where the check would prove nothing.
        cuttexts::ClientLook look(language);
        QVERIFY(look.Translated());
        // One record for each of plate types 23 and 24, both on a long camera name.
        for (const int plateType : { 23, 24 }) {
            CVehicleRecordLogInfo record = Record("A1", alarm ? 3 : 1, "Plate Gate North Entrance Lane");
            record.nPlateType = plateType;
            Store(record);
        }
        std::unique_ptr<VehicleRecordPage> page = MakePage(alarm);
        Search(page.get());
        QCOMPARE(Table(page.get())->rowCount(), 2);
        // Column 3 shows the plate type's text from VehicleForm::PlateTypeText.
        QVERIFY(Column(page.get(), 3).contains(VehicleForm::PlateTypeText(23)));
        // Both finders report the texts cut short, in the table and in cells across the page.
        // Joining them makes a failure print every one, and the result must be empty.
        QCOMPARE((cuttexts::Find(Table(page.get())) + cuttexts::FindCells(page.get())).join(QLatin1String("; ")),
            QString());
    }

    // The plate field takes capitals and digits after a capital, seven at most.
    void plateField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("plate") << "A12345" << "A12345";
        // The lower-case letter is refused, which leaves '1' as a leading digit, also refused, so
        // nothing is kept.
        QTest::newRow("lower case") << "a1" << "";
        QTest::newRow("leading digit") << "1A" << "A"; // the digit refused
        // The eighth key is refused once seven are in.
        QTest::newRow("eighth character") << "A1234567" << "A123456";
    }
    void plateField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        std::unique_ptr<VehicleRecordPage> page = MakePage(false);
        auto* edit = Find<QLineEdit>(page.get(), "oPlatelineEdit");
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), kept);
    }

    // 45 records at 20 a page, every way of paging, then 50 a page.
    void paging()
    {
        // StoreRun returns the ids in the order the page lists them, so each mid() slice is one
        // expected page.
        const QList<long long> ids = StoreRun(45, "Plate Gate");
        std::unique_ptr<VehicleRecordPage> page = MakePage(false);
        // Before any search there is nothing to page through.
        QVERIFY(!Button(page.get(), "NextPage")->isEnabled()); // nothing searched yet
        Search(page.get());
        // 45 at 20 a page gives 3 pages: 20, 20 and 5.
        QCOMPARE(Text(page.get(), "labelTotal"), QStringLiteral("1 - 20 Total 45"));
        QCOMPARE(Text(page.get(), "totalNumberLable"), QStringLiteral("/3"));
        QCOMPARE(RowIds(page.get()), ids.mid(0, 20));
        // On page 1 the first and previous buttons are disabled.
        QVERIFY(!Button(page.get(), "FirstPage")->isEnabled());
        QVERIFY(!Button(page.get(), "PrevPage")->isEnabled());
        QTest::mouseClick(Button(page.get(), "NextPage"), Qt::LeftButton);
        QCOMPARE(Text(page.get(), "labelTotal"), QStringLiteral("21 - 40 Total 45"));
        QCOMPARE(RowIds(page.get()), ids.mid(20, 20));
        QTest::mouseClick(Button(page.get(), "LastPage"), Qt::LeftButton);
        QCOMPARE(Text(page.get(), "labelTotal"), QStringLiteral("41 - 45 Total 45"));
        QCOMPARE(Table(page.get())->rowCount(), 5);
        // The short last page still uses rows 46 high.
        QCOMPARE(Table(page.get())->rowHeight(0), 46);
        QVERIFY(!Button(page.get(), "NextPage")->isEnabled());
        QVERIFY(!Button(page.get(), "LastPage")->isEnabled());
        QTest::mouseClick(Button(page.get(), "PrevPage"), Qt::LeftButton);
        QCOMPARE(RowIds(page.get()), ids.mid(20, 20));
        QTest::mouseClick(Button(page.get(), "FirstPage"), Qt::LeftButton);
        QCOMPARE(RowIds(page.get()), ids.mid(0, 20));
        // From page 3, changing to 50 a page goes back to page 1: the field reads "1", there is
        // one page and all 45 rows show.
        QTest::mouseClick(Button(page.get(), "LastPage"), Qt::LeftButton);
        Find<QComboBox>(page.get(), "perPageNumberCombo")->setCurrentText(QStringLiteral("50"));
        QCOMPARE(Find<QLineEdit>(page.get(), "pageEdit")->text(), QStringLiteral("1"));
        QCOMPARE(Text(page.get(), "totalNumberLable"), QStringLiteral("/1"));
        QCOMPARE(RowIds(page.get()), ids);
        // Search goes back to page 1.
        Find<QComboBox>(page.get(), "perPageNumberCombo")->setCurrentText(QStringLiteral("20"));
        QTest::mouseClick(Button(page.get(), "NextPage"), Qt::LeftButton);
        Search(page.get());
        QCOMPARE(Text(page.get(), "labelTotal"), QStringLiteral("1 - 20 Total 45"));
    }

    // The page field: 0 and below mean page 1, beyond the last the last; the
    // page on show is not fetched again.
    void pageField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("firstRow"); // index of the first record shown
        // "firstRow" is an index into the 41 ids. Page 3 starts at index 40 and holds that record
        // alone.
        QTest::newRow("zero") << "0" << "1" << 0;
        QTest::newRow("negative") << "-5" << "1" << 0;
        QTest::newRow("beyond the last") << "99" << "3" << 40;
        QTest::newRow("the page on show") << "2" << "2" << 20;
    }
    void pageField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(int, firstRow);
        // 41 records give 3 pages, the last holding one record.
        const QList<long long> ids = StoreRun(41, "Plate Gate");
        std::unique_ptr<VehicleRecordPage> page = MakePage(false);
        Search(page.get());
        // Page 2 is on show, which is the page the last row types.
        QTest::mouseClick(Button(page.get(), "NextPage"), Qt::LeftButton);
        // Every fetch fails and shows one popup, so the popup count tells whether typing fetched.
        // The rows stay those of page 2 either way.
        simctl::FailAlways("VehicleRecordGetElement", SVC_ERR_FAILED); // a fetch would show as a failure
        PopupLog log;
        TypePage(page.get(), typed);
        QCOMPARE(Find<QLineEdit>(page.get(), "pageEdit")->text(), field);
        // firstRow 20 is page 2, the page on show, which must not be fetched.
        const bool fetches = firstRow != 20;
        QCOMPARE(log.Count(), fetches ? 1 : 0);
        simctl::ClearFaults();
        // With the fault cleared, the test goes to another page first and then types the field's
        // page again. The field already names the target, so typing only the field could count as
        // the page on show. For example, field "1" types "3" and then "1".
        if (fetches)
            TypePage(page.get(), field == "1" ? "3" : "1"), TypePage(page.get(), field);
        QCOMPARE(RowIds(page.get()).first(), ids.at(firstRow));
    }

    // Start not before end: the message, no service call, nothing changed.
    void startNotBeforeEnd()
    {
        // The records are there, so a search that reached the service would have something to
        // show.
        StoreRun(3, "Plate Gate");
        std::unique_ptr<VehicleRecordPage> page = MakePage(true);
        auto* start = Find<QDateTimeEdit>(page.get(), "oStartTimeEdit");
        auto* end = Find<QDateTimeEdit>(page.get(), "oEndTimeEdit");
        // Equal times count as "not before", as a start later than the end would.
        start->setDateTime(end->dateTime());
        // If the page called the service, the failure's own text would join the log. A log holding
        // only the time message shows that no call was made.
        simctl::FailAlways("VehicleRecordQueryElement", SVC_ERR_FAILED); // would show its own text
        PopupLog log;
        Search(page.get());
        QCOMPARE(log.Texts(), QStringList { PopupLog::AsShown(tr("The start time should be earlier than the end time.")) });
        QCOMPARE(Text(page.get(), "labelTotal"), QStringLiteral("Total 0"));
    }

    // A press on a shortcut sets the dates (the start keeps its time of
    // day); the click checks it alone. The keyboard checks without dates, a
    // right press sets the dates without checking.
    void shortcuts_data()
    {
        // daysBack counts today as one of the days, so "Last 7 days" starts 6 days back.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("daysBack");
        QTest::newRow("today") << "Today" << 0;
        QTest::newRow("last 7 days") << "Last 7 days" << 6;
        QTest::newRow("last 30 days") << "Last 30 days" << 29;
    }
    void shortcuts()
    {
        QFETCH(QString, button);
        QFETCH(int, daysBack);
        std::unique_ptr<VehicleRecordPage> page = MakePage(false);
        auto* start = Find<QDateTimeEdit>(page.get(), "oStartTimeEdit");
        auto* end = Find<QDateTimeEdit>(page.get(), "oEndTimeEdit");
        const QDate today = QDate::currentDate();
        // Dates far in the past with a start at 8:30, so the test can see both that the dates move
        // and that the start keeps its time of day.
        start->setDateTime(QDateTime(today.addDays(-40), QTime(8, 30)));
        end->setDateTime(QDateTime(today.addDays(-35), QTime(1, 0)));
        // The three shortcuts share the object name "rcdformLabel1", so byText tells them apart by
        // their text.
        const QList<QPushButton*> all = page->findChildren<QPushButton*>(QStringLiteral("rcdformLabel1"));
        QCOMPARE(all.size(), 3);
        auto byText = [&](const QString& text) {
            for (QPushButton* b : all) {
                if (b->text() == text)
                    return b;
            }
            return static_cast<QPushButton*>(nullptr);
        };
        QPushButton* shortcut = byText(button);
        QVERIFY(shortcut);
        QTest::mouseClick(shortcut, Qt::LeftButton);
        QCOMPARE(start->dateTime(), QDateTime(today.addDays(-daysBack), QTime(8, 30)));
        // The end becomes the last second of today.
        QCOMPARE(end->dateTime(), QDateTime(today, QTime(23, 59, 59)));
        QVERIFY(shortcut->isChecked());
        // Clicking the checked shortcut again does not uncheck it.
        QTest::mouseClick(shortcut, Qt::LeftButton); // again: stays checked
        QVERIFY(shortcut->isChecked());
        int checked = 0;
        for (QPushButton* b : all)
            checked += b->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);

        // Keyboard: another shortcut checked, dates left alone.
        QPushButton* other = byText(button == QLatin1String("Today") ? QStringLiteral("Last 7 days") : QStringLiteral("Today"));
        // The start is moved to 50 days back, so any change of date made by the keyboard would
        // show.
        start->setDate(today.addDays(-50));
        other->setFocus();
        QTest::keyClick(other, Qt::Key_Space);
        QVERIFY(other->isChecked());
        QVERIFY(!shortcut->isChecked());
        QCOMPARE(start->date(), today.addDays(-50));
        // Right button: dates set, the checked one kept.
        QTest::mouseClick(shortcut, Qt::RightButton);
        QCOMPARE(start->date(), today.addDays(-daysBack));
        QVERIFY(other->isChecked());
    }

    // The toggle follows the panel; a row opens the panel with the row's own
    // record and its pictures; a fetch hides the panel again.
    void detailPanel_data()
    {
        QTest::addColumn<bool>("alarm");
        QTest::newRow("passing") << false;
        QTest::newRow("alarm") << true;
    }
    void detailPanel()
    {
        QFETCH(bool, alarm);
        // The task's 640 × 480 photo is linked to the first record through the file name of the
        // task's photo path. The alarm detail shows it in "frameConPic".
        const long long taskId = simctl::AddVehicleTask([] {
            CVehicleTaskInfo t = vehiclefix::TaskInForce("A1");
            t.baPicData = facepics::Jpeg(640, 480);
            return t;
        }());
        // Flag 3, so both pages list the record: the alarm page only flag 3 records, the passing
        // page all of them.
        CVehicleRecordLogInfo first = Record("A1", 3);
        first.strConPicName = QFileInfo(QString::fromStdString(simctl::VehicleTaskPhotoPath(taskId))).fileName().toStdString();
        first.baBigPic = facepics::Jpeg(1920, 1080);
        // A speed of 0 still shows with its unit, "0mph" for unit 1.
        first.uSpeed = 0;
        first.nSpeedUnit = 1;
        first.nConReason = 2;
        first.strChnName = "North Lane";
        CVehicleRecordLogInfo second = Record("A2", 3);
        // The rows come in the order of these snap times, A1 first, although A2 is stored first.
        first.nSnapTime = Today(100);
        second.nSnapTime = Today(200);
        // The second record has a photo that cannot be fetched and a snapshot that does not
        // decode.
        second.strConPicName = "missing.jpg"; // its photo cannot be fetched
        second.baBigPic = QByteArray("not a picture");
        Store(second);
        Store(first);
        std::unique_ptr<VehicleRecordPage> page = MakePage(alarm);
        QPushButton* toggle = Button(page.get(), "btnHideVertical");
        // The panel starts hidden, and the toggle's checked state follows each show and hide.
        QVERIFY(Panel(page.get())->isHidden());
        toggle->click();
        QVERIFY(!Panel(page.get())->isHidden());
        QVERIFY(toggle->isChecked());
        toggle->click();
        QVERIFY(Panel(page.get())->isHidden());
        QVERIFY(!toggle->isChecked());

        Search(page.get());
        QCOMPARE(Column(page.get(), 1), (QStringList { "A1", "A2" }));
        QTableWidget* table = Table(page.get());
        // A real click at the centre of row 0's picture cell, column 0, must open the panel.
        const QRect picture = table->visualRect(table->model()->index(0, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, picture.center());
        QVERIFY(!Panel(page.get())->isHidden());
        QVERIFY(toggle->isChecked());
        QWidget* view = Find<QWidget>(page.get(), "oDetailForm");
        QCOMPARE(Value(view, "Plate No."), QStringLiteral("A1"));
        QCOMPARE(Value(view, "Camera Name"), QStringLiteral("North Lane"));
        QCOMPARE(Value(view, "Speed"), QStringLiteral("0mph"));
        // The 1920 × 1080 snapshot is scaled to width 260: 1080 × 260 / 1920 = 146.25, which gives
        // 146.
        QCOMPARE(Picture(view, "labelPic").size(), QSize(260, 146));
        // The first "btnOk" in the view is the button that opens the snapshot full screen.
        QPushButton* snap = view->findChildren<QPushButton*>(QStringLiteral("btnOk")).first();
        QVERIFY(snap->isVisible());
        if (alarm) {
            QCOMPARE(Value(view, "Cause"), VehicleForm::CauseText(2));
            QVERIFY(Find<QWidget>(view, "frameConPic")->isVisible());
            // The 640 × 480 photo scales to 160 × 120, the same 4:3 shape.
            QCOMPARE(Find<QWidget>(view, "frameConPic")->findChild<QLabel*>(QStringLiteral("OptionValueLabel"))
                         ->pixmap(Qt::ReturnByValue)
                         .size(),
                QSize(160, 120));
        }
        // The snapshot opens unscaled, full screen.
        snap->click();
        // The viewer is reached through the detail class of the page kind, both of which offer
        // Viewer().
        FacePicFullScreen* viewer = alarm ? static_cast<VehicleRecordAlarmDetail*>(view)->Viewer()
                                          : static_cast<VehicleRecordPassingDetail*>(view)->Viewer();
        QTRY_VERIFY(viewer->isVisible());
        // The scene holds the snapshot at its own 1920 × 1080 size, so it is not scaled.
        QCOMPARE(viewer->findChild<QGraphicsView*>()->scene()->itemsBoundingRect().size(), QSizeF(1920, 1080));
        QTest::keyClick(viewer, Qt::Key_Escape);
        QTRY_VERIFY(!viewer->isVisible());

        // Undecodable snapshot: the placeholder, no button; a photo that
        // cannot be fetched hides its frame.
        table->setCurrentCell(1, 3);
        QMetaObject::invokeMethod(table, "cellClicked", Q_ARG(int, 1), Q_ARG(int, 3));
        QCOMPARE(Value(view, "Plate No."), QStringLiteral("A2"));
        QVERIFY(!snap->isVisible());
        // The placeholder takes the place of the undecodable snapshot at the same width of 260.
        QCOMPARE(Picture(view, "labelPic").width(), 260);
        if (alarm)
            QVERIFY(!Find<QWidget>(view, "frameConPic")->isVisible());
        // The next fetch hides the panel and leaves the view as it was.
        Search(page.get());
        QVERIFY(Panel(page.get())->isHidden());
        QVERIFY(!toggle->isChecked());
        QCOMPARE(Value(view, "Plate No."), QStringLiteral("A2"));
    }

    // Plate pictures: none gives the unidentified picture, bytes that do not
    // decode the same; the row is there either way.
    void plateThumbnails()
    {
        CVehicleRecordLogInfo none = Record("N1");
        none.baPlatePic = QByteArray();
        CVehicleRecordLogInfo broken = Record("N2");
        broken.baPlatePic = QByteArray("\xff\xd8 broken", 9);
        CVehicleRecordLogInfo whole = Record("N3");
        // These times give the row order N3, N2, N1.
        none.nSnapTime = Today(90);
        broken.nSnapTime = Today(80);
        whole.nSnapTime = Today(70);
        Store(none);
        Store(broken);
        Store(whole);
        std::unique_ptr<VehicleRecordPage> page = MakePage(false);
        Search(page.get());
        QCOMPARE(Column(page.get(), 1), (QStringList { "N3", "N2", "N1" }));
        const QImage unidentified = QImage(QStringLiteral(":/pic/status/vehicle_unidentified_list.png"));
        QTableWidget* table = Table(page.get());
        auto thumb = [&](int row) { return table->item(row, 0)->data(Qt::DecorationRole).value<QPixmap>(); };
        // The plate picture is scaled to width 100: 56 × 100 / 180 = 31.1, which gives 31.
        QCOMPARE(thumb(0).size(), QSize(100, 31)); // 180 x 56
        QCOMPARE(thumb(1).width(), 100);
        // The unidentified picture is scaled to width 100 with its height rounded down by integer
        // division.
        QCOMPARE(thumb(1).height(), unidentified.height() * 100 / unidentified.width());
        // Bytes that do not decode give the same placeholder as no bytes.
        QCOMPARE(thumb(2).size(), thumb(1).size());
    }

    // A slow count keeps the window running: the page is covered and keeps
    // what it showed until the answer comes; a page closed meanwhile drops it.
    void searchRunsOffTheWindowThread_data()
    {
        QTest::addColumn<bool>("closedMeanwhile");
        QTest::newRow("answer shown") << false;
        QTest::newRow("page closed meanwhile") << true;
    }
    void searchRunsOffTheWindowThread()
    {
        QFETCH(bool, closedMeanwhile);
        // 25 records give 2 pages, the second holding 5.
        const QList<long long> ids = StoreRun(25, "Plate Gate");
        PopupLog log;
        std::unique_ptr<VehicleRecordPage> page = MakePage(false);
        // The count takes 400 ms, long enough to check the page while it waits.
        simctl::SetLatency("VehicleRecordQueryElement", 400);
        QTest::mouseClick(Button(page.get(), "btnFirst"), Qt::LeftButton);
        // The click has returned before the count.
        QVERIFY(page->IsBusy());
        QVERIFY(RowIds(page.get()).isEmpty());
        QCOMPARE(Text(page.get(), "labelTotal"), QStringLiteral("Total 0"));
        if (closedMeanwhile) {
            // The page is destroyed while the count is pending. No popup must follow.
            page.reset();
            simctl::SetLatency("VehicleRecordQueryElement", 0);
            QVERIFY(log.Texts().isEmpty());
            return;
        }
        // The answer arrives through the event loop, so the test waits for it, for 30 seconds at
        // most.
        QTRY_VERIFY_WITH_TIMEOUT(!page->IsBusy(), 30000);
        // The latency is set back to 0 here since this test set it.
        simctl::SetLatency("VehicleRecordQueryElement", 0);
        QCOMPARE(RowIds(page.get()), ids.mid(0, 20));
        QCOMPARE(page->Total(), 25);
        QCOMPARE(Text(page.get(), "labelTotal"), QStringLiteral("1 - 20 Total 25"));
        QCOMPARE(Text(page.get(), "totalNumberLable"), QStringLiteral("/2"));
        QVERIFY(log.Texts().isEmpty());
    }

    // Paging keeps the searched condition while another query of the type
    // (another page, an export) counts other records in between.
    void queryKeptPerPage()
    {
        // The ids of the 30 gate records are kept to check the second page.
        const QList<long long> gate = StoreRun(30, "Plate Gate");
        StoreRun(5, "North Lane");
        std::unique_ptr<VehicleRecordPage> page = MakePage(false);
        Find<QLineEdit>(page.get(), "oNameEdit")->setText(QStringLiteral("gate"));
        Search(page.get());
        // A second passing page searches "north" in between, so the query of this type now counts
        // 5 records.
        std::unique_ptr<VehicleRecordPage> other = MakePage(false);
        Find<QLineEdit>(other.get(), "oNameEdit")->setText(QStringLiteral("north"));
        Search(other.get());
        QCOMPARE(other->Total(), 5);
        // Next still pages the "gate" condition: ids 20 to 29, not the north records.
        QTest::mouseClick(Button(page.get(), "NextPage"), Qt::LeftButton);
        QCOMPARE(RowIds(page.get()), gate.mid(20));
        QCOMPARE(Text(page.get(), "labelTotal"), QStringLiteral("21 - 30 Total 30"));
    }

    // Generated records of a past day carry ids beyond 32 bits; each row
    // opens its own record.
    void wideIds()
    {
        // Generated records of yesterday, 30 a day.
        simctl::SetVehiclesPerDay(30);
        std::unique_ptr<VehicleRecordPage> page = MakePage(false);
        const QDate day = QDate::currentDate().addDays(-1);
        Find<QDateTimeEdit>(page.get(), "oStartTimeEdit")->setDateTime(QDateTime(day, QTime(0, 0)));
        Find<QDateTimeEdit>(page.get(), "oEndTimeEdit")->setDateTime(QDateTime(day, QTime(23, 59, 59)));
        Search(page.get());
        // More than 20, so row 7 exists and there is more than one page.
        QVERIFY(page->Total() > 20);
        const QList<long long> ids = RowIds(page.get());
        // The first id is above 2^32 = 4294967296.
        QVERIFY(ids.first() > (1LL << 32));
        QTableWidget* table = Table(page.get());
        // Row 7 is opened without a real click, and its detail must name the plate of row 7, not
        // of another row.
        QMetaObject::invokeMethod(table, "cellClicked", Q_ARG(int, 7), Q_ARG(int, 1));
        QCOMPARE(Value(Find<QWidget>(page.get(), "oDetailForm"), "Plate No."), table->item(7, 1)->text());
        // The page's own seventh record carries the same id, and the detail fetch filled its big
        // picture there.
        QCOMPARE(std::next(page->Records().begin(), 7)->ulRecordId, ids.at(7));
        QVERIFY(!std::next(page->Records().begin(), 7)->baBigPic.isEmpty()); // fetched into the page's own record
    }

    // "Reset" empties the fields, puts the lists on their first entries and
    // queries today at once; the start's time of day stays.
    void resetQueries()
    {
        StoreRun(3, "Plate Gate");
        std::unique_ptr<VehicleRecordPage> page = MakePage(true);
        Find<QLineEdit>(page.get(), "oNameEdit")->setText(QStringLiteral("nobody"));
        Find<QLineEdit>(page.get(), "oPlatelineEdit")->setText(QStringLiteral("Z"));
        Choose(page.get(), "oVehicleTypeBox", 1);
        Choose(page.get(), "oConReasonBox", 3);
        auto* start = Find<QDateTimeEdit>(page.get(), "oStartTimeEdit");
        // The start is set three days back at 00:00:05 to show that reset moves only the date.
        start->setDateTime(QDateTime(QDate::currentDate().addDays(-3), QTime(0, 0, 5)));
        // btnFour resets the fields and starts a search at once, so the test waits until the page
        // is no longer busy.
        QTest::mouseClick(Button(page.get(), "btnFour"), Qt::LeftButton);
        QTRY_VERIFY(!page->IsBusy()); // the search it starts
        QVERIFY(Find<QLineEdit>(page.get(), "oNameEdit")->text().isEmpty());
        QVERIFY(Find<QLineEdit>(page.get(), "oPlatelineEdit")->text().isEmpty());
        for (const char* box : { "oplateBox", "oVehicleTypeBox", "oPlateCorBox", "oVehicleCorBox", "oConReasonBox" })
            QCOMPARE(Find<QComboBox>(page.get(), box)->currentIndex(), 0);
        QCOMPARE(start->dateTime(), QDateTime(QDate::currentDate(), QTime(0, 0, 5)));
        // StoreRun stored passing records here, and the alarm page lists none of them.
        QCOMPARE(page->Total(), 0); // passing records only: no alarms today
        QCOMPARE(Text(page.get(), "labelTotal"), QStringLiteral("Total 0"));
    }

    // Each failure the pages meet: the code's text (or silence), state kept.
    void serviceFailures_data()
    {
        QTest::addColumn<QString>("op");
        // "told" says whether the failure shows its code's text. The snapshot and photo failures
        // are silent.
        QTest::addColumn<bool>("told");
        QTest::newRow("count") << "VehicleRecordQueryElement" << true;
        QTest::newRow("fetch") << "VehicleRecordGetElement" << true;
        QTest::newRow("prefixes") << "VehicleGetPlateProvince" << true;
        QTest::newRow("snapshot") << "VehicleGetRecordPicSingle" << false;
        QTest::newRow("vehicle photo") << "VehicleGetConPicSingle" << false;
    }
    void serviceFailures()
    {
        QFETCH(QString, op);
        QFETCH(bool, told);
        // Flag 3, so the alarm page lists all 25.
        const QList<long long> ids = StoreRun(25, "Plate Gate", 3);
        // The prefix list is read when the page is built, so its fault must be set before
        // MakePage.
        const bool atStart = op == QLatin1String("VehicleGetPlateProvince");
        if (atStart)
            simctl::FailNext(op.toStdString(), 1, SVC_ERR_FAILED);
        PopupLog log;
        std::unique_ptr<VehicleRecordPage> page = MakePage(true);
        if (atStart) {
            QCOMPARE(log.Texts(), QStringList { PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_FAILED)) });
            // Without prefixes the box holds only its first entry, and the search still works with
            // all 25.
            QCOMPARE(Find<QComboBox>(page.get(), "oplateBox")->count(), 1);
            Search(page.get());
            QCOMPARE(page->Total(), 25);
            return;
        }
        Search(page.get());
        QCOMPARE(RowIds(page.get()), ids.mid(0, 20));
        // Only the next call of this operation fails. Later calls succeed.
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_FAILED);
        if (op == QLatin1String("VehicleRecordQueryElement")) {
            // A count of a new condition fails. The rows and label of the old search must stay.
            Find<QLineEdit>(page.get(), "oNameEdit")->setText(QStringLiteral("north"));
            Search(page.get());
        } else if (op == QLatin1String("VehicleRecordGetElement")) {
            QTest::mouseClick(Button(page.get(), "NextPage"), Qt::LeftButton);
            // The field shows page 2 although the fetch failed.
            QCOMPARE(Find<QLineEdit>(page.get(), "pageEdit")->text(), QStringLiteral("2")); // asked for
        } else {
            // The picture fetches fail, yet the detail still opens with row 0's plate.
            QMetaObject::invokeMethod(Table(page.get()), "cellClicked", Q_ARG(int, 0), Q_ARG(int, 1));
            QVERIFY(!Panel(page.get())->isHidden());
            QCOMPARE(Value(Find<QWidget>(page.get(), "oDetailForm"), "Plate No."), Column(page.get(), 1).first());
        }
        QCOMPARE(log.Texts(),
            told ? QStringList { PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_FAILED)) }
                 : QStringList {});
        // Whatever failed, the first search's page and label are kept.
        QCOMPARE(RowIds(page.get()), ids.mid(0, 20));
        QCOMPARE(Text(page.get(), "labelTotal"), QStringLiteral("1 - 20 Total 25"));
        if (op == QLatin1String("VehicleRecordGetElement")) {
            // The field names page 2; next asks for page 2 again... from the field: it is the last.
            QTest::mouseClick(Button(page.get(), "NextPage"), Qt::LeftButton);
            // Next changes nothing, as the field already names page 2, the last of 2.
            QCOMPARE(RowIds(page.get()), ids.mid(0, 20));
            // Typing 2 loads the second page, ids 20 to 24.
            TypePage(page.get(), QStringLiteral("2"));
            QCOMPARE(RowIds(page.get()), ids.mid(20));
        }
    }
};

ORVANE_TEST(TstVehicleRecords);
#include "tst_vehicle_records.moc"
