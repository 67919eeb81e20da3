// The arithmetic of a day's periods and the mapping of grid rows onto a plan.
#include <QtTest>

#include "recplan/plan_periods.h"
#include "recplan_test_util.h"
#include "test_registry.h"

using recplan_test::RowText;
using recplan_test::SetRow;

namespace {

// Converts "HH:MM" to a second count by completing it to "HH:MM:00" for
// CCommonUtil::TimeStringToSecCount2. That is the same text form SetRow writes into strStart and
// strEnd, so the spans given to the planperiods calls line up with the rows built from text.
int Secs(const QString& hhmm)
{
    return CCommonUtil::TimeStringToSecCount2((hhmm + QStringLiteral(":00")).toStdString());
}

// Fills every one of the eight slots with one-hour periods separated by one-hour gaps. A span that
// touches none of them would need a ninth slot, and a split inside one would need one too. The
// Full and refused-split cases are built on this row.
const QString kEight = QStringLiteral("01:00-02:00,03:00-04:00,05:00-06:00,07:00-08:00,09:00-10:00,11:00-12:00,"
                                      "13:00-14:00,15:00-16:00");

} // namespace

class TestPlanPeriods : public QObject {
    Q_OBJECT

private slots:
    // Each case gives the row before the change, the quarter painted, the row text expected
    // afterwards and the AddResult expected.
    void addQuarter_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("span");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("result");
        // The enum values are stored as ints, so the table column is a plain int and AddPeriod's
        // result is cast to int before it is compared.
        const int added = int(planperiods::AddResult::Added);
        const int covered = int(planperiods::AddResult::Covered);
        const int full = int(planperiods::AddResult::Full);
        QTest::newRow("start of a period") << "08:15-09:00" << "08:00-08:15" << "08:00-09:00" << added;
        QTest::newRow("end of a period") << "08:00-09:00" << "09:00-09:15" << "08:00-09:15" << added;
        QTest::newRow("joins two periods") << "08:00-09:00,09:15-10:00" << "09:00-09:15" << "08:00-10:00" << added;
        QTest::newRow("new period between two") << "08:00-09:00,11:00-12:00" << "10:00-10:15"
                                                << "08:00-09:00,10:00-10:15,11:00-12:00" << added;
        QTest::newRow("empty row, first quarter") << "" << "00:00-00:15" << "00:00-00:15" << added;
        QTest::newRow("empty row, last quarter") << "" << "23:45-24:00" << "23:45-24:00" << added;
        QTest::newRow("inside a period") << "08:00-09:00" << "08:15-08:30" << "08:00-09:00" << covered;
        // 20:00-20:15 neither touches nor overlaps any period of kEight, so it needs a new slot.
        // The row must come back unchanged, with Full.
        QTest::newRow("eight periods, touching none") << kEight << "20:00-20:15" << kEight << full;
        // 16:00-16:15 touches the end of the last period, so that period grows to 16:15 and no new
        // slot is needed. The result is Added even though all eight slots are in use.
        QTest::newRow("eight periods, extending one")
            << kEight << "16:00-16:15"
            << "01:00-02:00,03:00-04:00,05:00-06:00,07:00-08:00,09:00-10:00,11:00-12:00,13:00-14:00,15:00-16:15"
            << added;
        // A painted period starts without a resource; the others keep theirs.
        QTest::newRow("new period has no resource") << "10:00-11:00#4" << "08:00-08:15" << "08:00-08:15,10:00-11:00#4"
                                                    << added;
    }
    // Builds an eight-slot row from text and splits the span at '-' into start and end seconds. It
    // then checks both AddPeriod's result and the row it leaves.
    void addQuarter()
    {
        QFETCH(QString, row);
        QFETCH(QString, span);
        QFETCH(QString, expected);
        QFETCH(int, result);
        CPlanSection sections[8];
        SetRow(sections, row);
        const QStringList ends = span.split(QLatin1Char('-'));
        QCOMPARE(int(planperiods::AddPeriod(Secs(ends[0]), Secs(ends[1]), sections)), result);
        QCOMPARE(RowText(sections), expected);
    }

    // "kept" is ErasePeriod's return. Only the split in a full row expects false, because cutting
    // the middle out of one period leaves two and needs a free slot. Trimming either end, or
    // erasing where nothing is, still returns true.
    void eraseQuarter_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("span");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("kept");
        QTest::newRow("splits a period") << "08:00-09:00" << "08:15-08:30" << "08:00-08:15,08:30-09:00" << true;
        QTest::newRow("cuts the start") << "08:00-09:00" << "08:00-08:15" << "08:15-09:00" << true;
        QTest::newRow("cuts the end") << "08:00-09:00" << "08:45-09:00" << "08:00-08:45" << true;
        QTest::newRow("removes a quarter period") << "08:00-08:15,10:00-11:00" << "08:00-08:15" << "10:00-11:00"
                                                  << true;
        QTest::newRow("nothing there") << "08:00-09:00" << "12:00-12:15" << "08:00-09:00" << true;
        // Erasing from an empty row leaves it empty and still reports true.
        QTest::newRow("first quarter of an empty row") << "" << "00:00-00:15" << "" << true;
        // A period ending at 24:00 can lose its last quarter, leaving 20:00-23:45.
        QTest::newRow("end of the day") << "20:00-24:00" << "23:45-24:00" << "20:00-23:45" << true;
        QTest::newRow("split keeps the resource on both halves") << "08:00-09:00#3" << "08:15-08:30"
                                                                 << "08:00-08:15#3,08:30-09:00#3" << true;
        // 09:15-09:30 lies inside 09:00-10:00, so erasing it would leave two pieces. With every
        // slot taken, the row stays as it was and false comes back.
        QTest::newRow("eight periods, split refused") << kEight << "09:15-09:30" << kEight << false;
        QTest::newRow("eight periods, cut at a start")
            << kEight << "09:00-09:15"
            << "01:00-02:00,03:00-04:00,05:00-06:00,07:00-08:00,09:15-10:00,11:00-12:00,13:00-14:00,15:00-16:00"
            << true;
    }
    void eraseQuarter()
    {
        QFETCH(QString, row);
        QFETCH(QString, span);
        QFETCH(QString, expected);
        QFETCH(bool, kept);
        CPlanSection sections[8];
        SetRow(sections, row);
        const QStringList ends = span.split(QLatin1Char('-'));
        QCOMPARE(planperiods::ErasePeriod(Secs(ends[0]), Secs(ends[1]), sections), kept);
        QCOMPARE(RowText(sections), expected);
    }

    // Sorting and merging move whole sections: a resource stays with its period.
    void normalize_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sorted by start, resources follow") << "10:00-11:00#5,08:00-09:00#7"
                                                           << "08:00-09:00#7,10:00-11:00#5";
        QTest::newRow("touching periods merge") << "08:00-09:00,09:00-10:00" << "08:00-10:00";
        QTest::newRow("overlapping periods merge") << "08:00-12:00,09:00-10:00,11:00-13:00" << "08:00-13:00";
        // The "empty" marker is turned into "00:00-00:00" by normalize. That gives an all-zero
        // slot, which RowText skips. After normalizing, it must sit behind every real period.
        QTest::newRow("empty slots go last") << "08:00-09:00,empty,07:00-07:30" << "07:00-07:30,08:00-09:00";
        QTest::newRow("end of day kept") << "20:00-24:00,06:00-07:00" << "06:00-07:00,20:00-24:00";
    }
    // Turns each "empty" marker into a zero slot, runs NormalizePeriods, then compares the row
    // text and the end of the eighth slot.
    void normalize()
    {
        QFETCH(QString, row);
        QFETCH(QString, expected);
        CPlanSection sections[8];
        // "empty" stands for an empty slot between periods.
        QStringList parts = row.split(QLatin1Char(','));
        for (QString& part : parts) {
            if (part == QLatin1String("empty"))
                part = QStringLiteral("00:00-00:00");
        }
        SetRow(sections, parts.join(QLatin1Char(',')));
        planperiods::NormalizePeriods(sections);
        QCOMPARE(RowText(sections), expected);
        // Every case leaves fewer than eight periods after merging, so the eighth slot must end at
        // 00:00:00. RowText would hide a stray zero slot, which is why this separate check is
        // needed.
        QCOMPARE(QString::fromStdString(sections[7].strEnd), QStringLiteral("00:00:00"));
    }

    // Grid rows 0 to 6 map to oDays[1..7], row 7 maps to oDays[0], and rows from 8 onward map to
    // listHoliday entries in list order. Any other row yields a null pointer.
    void rowMapping_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Monday") << 0 << "day 1";
        QTest::newRow("Sunday") << 6 << "day 7";
        QTest::newRow("Holiday row") << 7 << "day 0";
        QTest::newRow("first holiday date") << 8 << "2026-01-01";
        QTest::newRow("second holiday date") << 9 << "2026-05-01";
        QTest::newRow("no such holiday") << 10 << "none";
        QTest::newRow("negative") << -1 << "none";
    }
    // Tags each day's first slot with "day N" and each holiday's first slot with its date. The
    // string read back then names which sections RowSections returned, and a null pointer shows as
    // "none".
    void rowMapping()
    {
        QFETCH(int, row);
        QFETCH(QString, expected);
        CPlanBean plan;
        for (int d = 0; d < 8; ++d)
            plan.oDays[d].oSections[0].strStart = QStringLiteral("day %1").arg(d).toStdString();
        CExPlanBean first = recplan_test::Holiday("2026-01-01");
        first.nIndex = 1;
        first.oSections[0].strStart = first.strDate;
        CExPlanBean second = recplan_test::Holiday("2026-05-01");
        second.nIndex = 2;
        second.oSections[0].strStart = second.strDate;
        // List order fixes the grid rows: the first holiday is row 8 and the second is row 9.
        plan.listHoliday = { first, second };
        const CPlanSection* sections = planperiods::RowSections(plan, row);
        QCOMPARE(sections ? QString::fromStdString(sections[0].strStart) : QStringLiteral("none"), expected);
    }

    // Checks that a period covers its start second and the second before its end, but not its end
    // second itself. So Secs("09:00") - 1 is covered and Secs("09:00") is not.
    void coversSecond_data()
    {
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("covered");
        QTest::newRow("at the start") << Secs("08:00") << true;
        QTest::newRow("last second") << Secs("09:00") - 1 << true;
        QTest::newRow("at the end") << Secs("09:00") << false;
        // Second 0 falls on the empty slots, whose start and end are both 00:00:00. A zero-length
        // slot must not count as covering it.
        QTest::newRow("before midnight of an empty slot") << 0 << false;
        QTest::newRow("negative (over the name column)") << -30 << false;
    }
    // Uses a row with the single period 08:00-09:00 and asks CoversSecond about each second in the
    // table.
    void coversSecond()
    {
        QFETCH(int, second);
        QFETCH(bool, covered);
        CPlanSection sections[8];
        SetRow(sections, QStringLiteral("08:00-09:00"));
        QCOMPARE(planperiods::CoversSecond(sections, second), covered);
    }
};

ORVANE_TEST(TestPlanPeriods);
#include "tst_plan_periods.moc"
