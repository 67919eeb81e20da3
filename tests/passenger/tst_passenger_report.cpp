// The report tab over the stand-in with its clock pinned in a zone with clock
// changes: the searched range and units by type, the overlay, rows grouped by
// channel or time against the stand-in's counts, quick ranges, refusals with
// their focus, Stop, the chart kinds and series, the shown result's condition
// kept through a refused Count, the CSV export, the page's reset and each
// stand-in failure the tab meets.
#include <QtTest>

#include <qcustomplot.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <memory>

#include "common/txt_err_code.h"
#include "csv_reader.h"
#include "kit/custom_check.h"
#include "kit/custom_date_time_edit.h"
#include "kit/table_view_ex.h"
#include "kit/treemodel.h"
#include "modal_script.h"
#include "passenger/passenger_charts.h"
#include "passenger/passenger_model_ex.h"
#include "passenger/passenger_progress.h"
#include "passenger/passenger_report.h"
#include "passenger/passenger_video_chn_panel.h"
#include "passenger_test_util.h"
#include "popup_log.h"
#include "test_registry.h"

using namespace passengertest;

namespace {

// Ticks the channel's video node through the tree model, as a click would, so the panel's checked
// list changes. It returns false when the node is not in the tree or setData refuses the change.
bool Tick(PassengerReport& tab, CHN_ID id)
{
    TreeModel* model = tab.ChannelPanel()->GetTreeModel();
    const QModelIndex index = NodeIndex(model, id, TREE_NODE_VIDEO);
    return index.isValid() && model->setData(index, Qt::Checked, Qt::CheckStateRole);
}

// Matches the visible text exactly and returns the first hit in findChildren order, or nullptr
// when no button carries that text.
QPushButton* Button(PassengerReport& tab, const QString& text)
{
    for (QPushButton* button : tab.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Index 0 is the begin edit and 1 the end edit, as the refusal rows' focus column uses them.
// QList::value gives nullptr for an index past the end.
CustomDateTimeEdit* Edit(PassengerReport& tab, int nth)
{
    return tab.findChildren<CustomDateTimeEdit*>().value(nth);
}

// Found by object name, so renaming the combo in the form breaks every test that picks a unit.
QComboBox* TypeCombo(PassengerReport& tab)
{
    return tab.findChild<QComboBox*>(QStringLiteral("cbx_Formtype"));
}

// A Count of the ticked channels over the edits' range.
void Count(PassengerReport& tab, int type, const QDateTime& begin, const QDateTime& end)
{
    QComboBox* combo = TypeCombo(tab);
    // The unit is chosen by the item's data, not its row. A type that is absent gives findData -1,
    // and that clears the selection.
    combo->setCurrentIndex(combo->findData(type));
    Edit(tab, 0)->setDateTime(begin);
    Edit(tab, 1)->setDateTime(end);
    QTest::mouseClick(Button(tab, QStringLiteral("Count")), Qt::LeftButton);
}

// Lets the stand-in count every channel, then the next poll collects.
bool Finish(PassengerReport& tab)
{
    // Waits up to 5 s for the library to finish the last search. It then runs the poll slot at
    // once instead of waiting for the timer. The tab is on this thread, so invokeMethod calls the
    // slot directly, and IsSearching already shows the collected result.
    if (!QTest::qWaitFor([] { return LastSearchDone(); }, 5000))
        return false;
    QMetaObject::invokeMethod(&tab, "OnGetSearchProgress");
    return !tab.IsSearching();
}

void PressHeader(PassengerReport& tab, int column)
{
    // Clicks the middle of the column's section. sectionViewportPosition is in header-viewport
    // coordinates, so the click goes to the viewport, not the header.
    QHeaderView* header = tab.findChild<TableViewEx*>(QStringLiteral("oListgraph"))->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Reads the display text of one column for every model row, in the order the model currently holds
// them.
QStringList Column(PassengerReport& tab, int column)
{
    QStringList texts;
    CPassengerModelEx* model = tab.Model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->data(model->index(row, column)).toString();
    return texts;
}

// Builds a local time, so the times follow the zone that m_zone pins, including its clock changes.
QDateTime Local(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

QStringList Repeated(int n, const QString& text)
{
    QStringList texts;
    for (int i = 0; i < n; ++i)
        texts << text;
    return texts;
}

// Builds the whole style sheet the tab is expected to set on a series icon button. It is compared
// as an exact string, so spacing matters.
QString IconSheet(const char* path)
{
    return QStringLiteral("QPushButton {qproperty-icon: url(%1); border: 0px;}").arg(QLatin1String(path));
}

} // namespace

class TestPassengerReport : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so the zone stays pinned across every test function.
    PinnedZone m_zone;
    // Owned here and reset in cleanup, so each tab is destroyed before faults are cleared and the
    // session logs out.
    std::unique_ptr<PassengerReport> m_tab;

    // Replaces any earlier tab with a fresh one. The fixed 1400x800 size keeps chart and overlay
    // geometry stable. Showing it and making it the active window lets focus checks land on its
    // edits.
    PassengerReport& Tab()
    {
        m_tab.reset(new PassengerReport);
        m_tab->resize(1400, 800);
        m_tab->show();
        QApplication::setActiveWindow(m_tab.get());
        return *m_tab;
    }

private slots:
    void init()
    {
        QVERIFY(FreshSite());
        // The quick ranges count from this clock: 10:00 on 2026-04-10 makes Last 7 days run 04/04
        // to 04/10.
        simctl::SetCurTime(At(2026, 4, 10, 10, 0));
    }
    void cleanup()
    {
        // The tab goes first, while its session is still open, before faults are cleared and the
        // session is logged out.
        m_tab.reset();
        simctl::ClearFaults();
        Svc()->SessionLogout();
    }

    void twoChannelsByDay()
    {
        PopupLog log;
        PassengerReport& tab = Tab();
        QCOMPARE(TypeCombo(tab)->currentText(), QStringLiteral("By Day"));
        // Slows the library down so the overlay can still be seen right after Count.
        simctl::SetTrafficSearchPace(300);
        QVERIFY(Tick(tab, Lobby(1)));
        QVERIFY(Tick(tab, Lobby(2)));
        Count(tab, TRAFFIC_UNIT_DAY, Local(2026, 4, 1), Local(2026, 4, 7));
        // The overlay covers the tab while the stand-in counts.
        QVERIFY(tab.IsSearching());
        QVERIFY(tab.Progress()->isVisible());
        // The overlay covers the whole tab, not just the chart.
        QCOMPARE(tab.Progress()->geometry(), tab.rect());
        QCOMPARE(LastSearch().channels, (std::vector<long long> { Lobby(1), Lobby(2) }));
        // From 04/01 to 04/07 by day, both ends inclusive, gives 7 units.
        QCOMPARE(LastSearch().units, 7);
        QTRY_VERIFY_WITH_TIMEOUT(!tab.IsSearching(), 8000); // polled once a second
        QVERIFY(tab.Progress()->isHidden());
        QCOMPARE(tab.Progress()->Value(), 100);
        QCOMPARE(log.Count(), 0);
        // Each search the tab started was stopped exactly once, both when it finished and when it
        // was collected.
        QVERIFY(EachStoppedOnce());

        // 14 rows, all days of the first channel first, as the stand-in counts them.
        QCOMPARE(tab.Rows().size(), 14);
        QCOMPARE(Column(tab, 0).mid(0, 7), Repeated(7, QStringLiteral("Lobby Cam 01")));
        QCOMPARE(Column(tab, 0).mid(7), Repeated(7, QStringLiteral("Lobby Cam 02")));
        // Per-day sums over both channels. The entered series must equal these sums, not any
        // single channel's count.
        unsigned sumEnter[7] = {};
        for (int i = 0; i < 14; ++i) {
            const CHN_ID chn = i < 7 ? Lobby(1) : Lobby(2);
            const int day = i % 7;
            unsigned enter = 0;
            unsigned leave = 0;
            // Row i maps to channel i<7 ? Lobby 1 : Lobby 2 and to day i%7. For example, i=9 is
            // Lobby 2 on 04/03, counted from 00:00 that day to 00:00 the next.
            Expected(chn, At(2026, 4, 1 + day), At(2026, 4, 2 + day), enter, leave);
            QCOMPARE(Column(tab, 1).at(i), QDate(2026, 4, 1 + day).toString(QStringLiteral("yyyy/MM/dd")));
            QCOMPARE(Column(tab, 2).at(i), QString::number(enter));
            QCOMPARE(Column(tab, 3).at(i), QString::number(leave));
            QCOMPARE(Column(tab, 4).at(i), QStringLiteral("Succeeded"));
            sumEnter[day] += enter;
        }
        // The chart draws the sums.
        QCOMPARE(tab.Total().nCount, 7U);
        // nCount is the 7 units, not the 14 rows. Graph 0 is the entered series, with one point
        // per unit.
        QCPGraph* entered = tab.Chart()->Plot()->graph(0);
        QCOMPARE(entered->dataCount(), 7);
        for (int day = 0; day < 7; ++day) {
            QCOMPARE(tab.Total().nEnterNum[day], sumEnter[day]);
            QCOMPARE(entered->dataMainValue(day), double(sumEnter[day]));
        }
        // Seven units fit the 30-unit chart window, so the scroll bar stays hidden.
        QVERIFY(tab.findChild<QPushButton*>(QStringLiteral("btnIcon_Curv"))->isVisible());
        QVERIFY(tab.findChild<QScrollBar*>(QStringLiteral("HScrollBar"))->isHidden());

        // "Statistics Time" regroups by unit, "Channel Name" back; the other headers change nothing.
        PressHeader(tab, CPassengerModelEx::COL_TIME);
        // Grouped by time, each day lists both channels before the next day, so the channels
        // alternate.
        QCOMPARE(Column(tab, 0).mid(0, 4), (QStringList { "Lobby Cam 01", "Lobby Cam 02", "Lobby Cam 01", "Lobby Cam 02" }));
        QCOMPARE(Column(tab, 1).mid(0, 3), (QStringList { "2026/04/01", "2026/04/01", "2026/04/02" }));
        const QStringList byTime = Column(tab, 2);
        PressHeader(tab, CPassengerModelEx::COL_ENTER);
        // Pressing People Entered leaves the order exactly as the time grouping left it.
        QCOMPARE(Column(tab, 2), byTime);
        PressHeader(tab, CPassengerModelEx::COL_CHANNEL);
        // Back in channel grouping, row 1 is Lobby 1's second day again.
        QCOMPARE(Column(tab, 0).at(1), QStringLiteral("Lobby Cam 01"));
        QCOMPARE(Column(tab, 1).at(1), QStringLiteral("2026/04/02"));
    }

    // Type codes are 0 minute, 1 hour, 2 day and 3 month. Each label names the end of its unit, so
    // 00:00 to 01:00 by minute labels 00:01 through 01:00.
    void searchesWhatTheEditsSay_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<int>("units");
        QTest::addColumn<QDateTime>("searchBegin");
        QTest::addColumn<QDateTime>("searchEnd");
        QTest::addColumn<QString>("firstLabel");
        QTest::addColumn<QString>("lastLabel");
        QTest::newRow("by minute, 60") << 0 << Local(2026, 4, 9) << Local(2026, 4, 9, 1) << 60 << Local(2026, 4, 9)
                                       << Local(2026, 4, 9, 1) << "2026/04/09 00:01" << "2026/04/09 01:00";
        // 10:30 to 12:15 is cut down to 10:00 to 12:00, which gives two hours labelled 11 and 12.
        QTest::newRow("by hour, minutes dropped") << 1 << Local(2026, 4, 9, 10, 30) << Local(2026, 4, 9, 12, 15) << 2
                                                  << Local(2026, 4, 9, 10) << Local(2026, 4, 9, 12) << "2026/04/09 11"
                                                  << "2026/04/09 12";
        // Four wall-clock hours on the night the zone's clocks change hold only 3 units, yet the
        // labels still run from 01 to 04.
        QTest::newRow("by hour over the spring night") << 1 << Local(2026, 3, 29) << Local(2026, 3, 29, 4) << 3
                                                       << Local(2026, 3, 29) << Local(2026, 3, 29, 4)
                                                       << "2026/03/29 01" << "2026/03/29 04";
        // Seven days across the change. The search ends at midnight on 04/02 even though one of
        // those days is shorter.
        QTest::newRow("a week over the spring change") << 2 << Local(2026, 3, 26) << Local(2026, 4, 1) << 7
                                                       << Local(2026, 3, 26) << Local(2026, 4, 2) << "2026/03/26"
                                                       << "2026/04/01";
        // The day unit drops the hours, so a begin at 15:00 and an end at 00:00 on the same date
        // still count that one whole day.
        QTest::newRow("one day") << 2 << Local(2026, 4, 9, 15) << Local(2026, 4, 9) << 1 << Local(2026, 4, 9)
                                 << Local(2026, 4, 10) << "2026/04/09" << "2026/04/09";
        // 11/20 to 02/03 widens to whole months: 11/01 to 03/01 holds Nov, Dec, Jan and Feb, which
        // is 4 units across the year.
        QTest::newRow("by month over new year") << 3 << Local(2025, 11, 20) << Local(2026, 2, 3) << 4
                                                << Local(2025, 11, 1) << Local(2026, 3, 1) << "2025/11" << "2026/02";
    }
    void searchesWhatTheEditsSay()
    {
        QFETCH(int, type);
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(int, units);
        QFETCH(QDateTime, searchBegin);
        QFETCH(QDateTime, searchEnd);
        QFETCH(QString, firstLabel);
        QFETCH(QString, lastLabel);
        PassengerReport& tab = Tab();
        QVERIFY(Tick(tab, Parking(1)));
        Count(tab, type, begin, end);
        QVERIFY(tab.IsSearching());
        const simctl::TrafficSearchInfo search = LastSearch();
        QCOMPARE(search.timeUnit, type);
        QCOMPARE(search.units, units);
        // The library gets epoch seconds, and QDateTime equality compares instants, so this checks
        // the zone conversion as well.
        QCOMPARE(QDateTime::fromSecsSinceEpoch(search.begin), searchBegin);
        QCOMPARE(QDateTime::fromSecsSinceEpoch(search.end), searchEnd);
        // The edits keep what the operator entered.
        QCOMPARE(Edit(tab, 0)->dateTime().date(), begin.date());
        // One ticked channel gives exactly one row per unit.
        QVERIFY(Finish(tab));
        QCOMPARE(tab.Rows().size(), units);
        QCOMPARE(Column(tab, 1).first(), firstLabel);
        QCOMPARE(Column(tab, 1).last(), lastLabel);
    }

    void refusedRanges_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("focused"); // 0 begin, 1 end
        // 60 units is the most allowed. An order refusal moves focus to the begin edit, a limit
        // refusal to the end edit.
        const QString limit = QStringLiteral("The counting time should not exceed 60 time units (min/hour/day/month).");
        const QString order = QStringLiteral("The start time should be earlier than the end time.");
        QTest::newRow("61 minutes") << 0 << Local(2026, 4, 9) << Local(2026, 4, 9, 1, 1) << limit << 1;
        // An equal begin and end count as wrong order, not as an empty range.
        QTest::newRow("same minute") << 0 << Local(2026, 4, 9, 8, 5) << Local(2026, 4, 9, 8, 5) << order << 0;
        // 08:05 and 08:55 fall in the same hour, so by hour the range is empty and is refused as
        // wrong order.
        QTest::newRow("same hour") << 1 << Local(2026, 4, 9, 8, 5) << Local(2026, 4, 9, 8, 55) << order << 0;
        QTest::newRow("day before") << 2 << Local(2026, 4, 9) << Local(2026, 4, 8) << order << 0;
        // January 1 to March 2, 2026 inclusive is 31 + 28 + 2 = 61 days, one over the limit.
        QTest::newRow("61 days") << 2 << Local(2026, 1, 1) << Local(2026, 3, 2) << limit << 1;
        QTest::newRow("end month first") << 3 << Local(2026, 5, 1) << Local(2026, 3, 1) << order << 0;
    }
    void refusedRanges()
    {
        QFETCH(int, type);
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(QString, text);
        QFETCH(int, focused);
        PopupLog log;
        PassengerReport& tab = Tab();
        // Focus only reaches the edits once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&tab));
        QVERIFY(Tick(tab, Lobby(1)));
        Count(tab, type, begin, end);
        QCOMPARE(log.Texts(), QStringList { PopupLog::AsShown(text) });
        QCOMPARE(log.LastType(), int(PopMsg::TYPE_INFO));
        QVERIFY(!tab.IsSearching());
        // The check runs before anything is sent to the library, so no search is recorded and no
        // units are pending.
        QVERIFY(simctl::TrafficSearches().empty());
        QCOMPARE(tab.PendingUnits(), 0);
        // QTRY_COMPARE retries until it times out, so focus that moves after the click returns
        // still passes.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Edit(tab, focused)));
        // The refused Count keeps its channels and type, without times.
        QCOMPARE(tab.Condition().nTimeUnit, type);
        QCOMPARE(tab.Condition().nBeginTime, -1);
    }

    void nothingTickedIsTold()
    {
        PopupLog log;
        PassengerReport& tab = Tab();
        // Count and the three quick ranges all check for ticked channels before anything else, so
        // each click gives the same popup and none starts a search.
        for (const char* text : { "Count", "Today", "Last 7 days", "Last 30 days" })
            QTest::mouseClick(Button(tab, QLatin1String(text)), Qt::LeftButton);
        QCOMPARE(log.Texts(), Repeated(4, PopupLog::AsShown(QStringLiteral("Please select at least one video channel."))));
        QVERIFY(simctl::TrafficSearches().empty());
        QVERIFY(tab.Progress()->isHidden());
    }

    void quickRanges_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("firstLabel");
        QTest::addColumn<QString>("lastLabel");
        QTest::addColumn<QDateTime>("endEdit");
        // Today runs by hour from 00:00 on 04/10 to 00:00 on 04/11. Since labels name unit ends,
        // they run from 01 to the next day's 00.
        QTest::newRow("today") << "Today" << "By Hour" << 24 << "2026/04/10 01" << "2026/04/11 00" << Local(2026, 4, 11);
        QTest::newRow("last 7 days") << "Last 7 days" << "By Day" << 7 << "2026/04/04" << "2026/04/10"
                                     << Local(2026, 4, 10);
        // 03/12 through 04/10 is 20 March days plus 10 April days, which is 30.
        QTest::newRow("last 30 days") << "Last 30 days" << "By Day" << 30 << "2026/03/12" << "2026/04/10"
                                      << Local(2026, 4, 10);
    }
    void quickRanges()
    {
        QFETCH(QString, button);
        QFETCH(QString, typeText);
        QFETCH(int, units);
        QFETCH(QString, firstLabel);
        QFETCH(QString, lastLabel);
        QFETCH(QDateTime, endEdit);
        PassengerReport& tab = Tab();
        QVERIFY(Tick(tab, Lobby(1)));
        // Two channels, so the rows double. Row units-1 is the first channel's last unit, because
        // rows are grouped by channel.
        QVERIFY(Tick(tab, Lobby(3)));
        QTest::mouseClick(Button(tab, button), Qt::LeftButton);
        QCOMPARE(TypeCombo(tab)->currentText(), typeText);
        QCOMPARE(Edit(tab, 1)->dateTime(), endEdit);
        QCOMPARE(LastSearch().units, units);
        QVERIFY(Finish(tab));
        QCOMPARE(tab.Rows().size(), 2 * units);
        QCOMPARE(Column(tab, 1).first(), firstLabel);
        QCOMPARE(Column(tab, 1).at(units - 1), lastLabel);
        // Today: the minutes after the library's clock count nobody yet.
        if (units == 24)
            QCOMPARE(Column(tab, 2).last(), QStringLiteral("0"));
    }

    void manyUnitsScroll()
    {
        PassengerReport& tab = Tab();
        QVERIFY(Tick(tab, Lobby(2)));
        // 08:00 to 08:40 by minute gives 40 units, ten more than the 30-unit window.
        Count(tab, TRAFFIC_UNIT_MINUTE, Local(2026, 4, 9, 8), Local(2026, 4, 9, 8, 40));
        QVERIFY(Finish(tab));
        auto* bar = tab.findChild<QScrollBar*>(QStringLiteral("HScrollBar"));
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->minimum(), 0);
        // The maximum is the units beyond the window: 40 - 30 = 10.
        QCOMPARE(bar->maximum(), 10);
        QCOMPARE(bar->value(), 0);
        // The window's upper edge is the bar value plus 30.6, so 0 gives 30.6 and 10 gives 40.6,
        // with the lower edge at 9.5 once scrolled.
        QCOMPARE(tab.Chart()->Plot()->xAxis->range().upper, 30.6);
        bar->setValue(10);
        QCOMPARE(tab.Chart()->Plot()->xAxis->range().lower, 9.5);
        QCOMPARE(tab.Chart()->Plot()->xAxis->range().upper, 40.6);
        // 30 units need no scrolling.
        Count(tab, TRAFFIC_UNIT_MINUTE, Local(2026, 4, 9, 8), Local(2026, 4, 9, 8, 30));
        QVERIFY(Finish(tab));
        QVERIFY(bar->isHidden());
    }

    void stopShowsWhatWasCounted()
    {
        PassengerReport& tab = Tab();
        // Slow enough that Stop lands partway through the two channels.
        simctl::SetTrafficSearchPace(1500);
        QVERIFY(Tick(tab, Lobby(1)));
        QVERIFY(Tick(tab, Lobby(2)));
        Count(tab, TRAFFIC_UNIT_DAY, Local(2026, 4, 1), Local(2026, 4, 7));
        const long long handle = tab.SearchHandle();
        // Polls the library's progress for the tab's own handle until at least half is done. A
        // nonzero return counts as not yet.
        QVERIFY(QTest::qWaitFor([handle] {
            unsigned percent = 0;
            return Svc()->AvGetTreafficSearchPro(handle, percent) == 0 && percent >= 50;
        }, 5000));
        // The overlay's btnOk acts as Stop and collects what was counted up to that point.
        QTest::mouseClick(tab.Progress()->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        QVERIFY(!tab.IsSearching());
        QVERIFY(tab.Progress()->isHidden());
        // Only the first channel's 7 days had been counted, so 7 rows show and all of them are
        // Lobby Cam 01.
        QCOMPARE(tab.Rows().size(), 7);
        QCOMPARE(Column(tab, 0).first(), QStringLiteral("Lobby Cam 01"));
        QVERIFY(EachStoppedOnce());
    }

    void barChartAndHiddenSeries()
    {
        PassengerReport& tab = Tab();
        QVERIFY(Tick(tab, Lobby(1)));
        Count(tab, TRAFFIC_UNIT_DAY, Local(2026, 4, 1), Local(2026, 4, 5));
        QVERIFY(Finish(tab));
        auto* enterIcon = tab.findChild<QPushButton*>(QStringLiteral("btn_EnterIcon"));
        auto* leaveIcon = tab.findChild<QPushButton*>(QStringLiteral("btn_LeaveIcon"));
        QCOMPARE(enterIcon->styleSheet(), IconSheet(":/pic/statistic/enter_line.png"));
        QTest::mouseClick(tab.findChild<QPushButton*>(QStringLiteral("btnIcon_Bar")), Qt::LeftButton);
        QVERIFY(!tab.IsLineChart());
        QCOMPARE(enterIcon->styleSheet(), IconSheet(":/pic/statistic/enter_bar.png"));
        QCOMPARE(leaveIcon->styleSheet(), IconSheet(":/pic/statistic/leave_bar.png"));
        // In bar mode the pair for unit 1 sits side by side, with entered at 0.8 and left at 1.2.
        QCOMPARE(tab.Chart()->EnterBars()->data()->at(0)->key, 0.8);
        QCOMPARE(tab.Chart()->LeaveBars()->data()->at(0)->key, 1.2);
        QCOMPARE(tab.Chart()->EnterBars()->brush().color(), QColor(0x7e, 0xc0, 0x36));
        // The x grid is hidden for bars and shown again for lines.
        QVERIFY(!tab.Chart()->Plot()->xAxis->grid()->visible());
        // The entered series hidden: its bars go transparent, the left ones stand alone at k.
        auto* enterCheck = tab.findChild<CustomCheck*>(QStringLiteral("cusotom_entercheck"));
        QTest::mouseClick(enterCheck->findChild<QCheckBox*>(), Qt::LeftButton);
        QVERIFY(!enterCheck->isChecked());
        QCOMPARE(enterIcon->styleSheet(), IconSheet(":/pic/statistic/bar_gray.png"));
        QCOMPARE(tab.Chart()->EnterBars()->brush().color().alpha(), 0);
        // With entered hidden, the left bars center on the unit key at 1.0 with width 0.5.
        QCOMPARE(tab.Chart()->LeaveBars()->data()->at(0)->key, 1.0);
        QCOMPARE(tab.Chart()->LeaveBars()->width(), 0.5);
        // Back to the line chart: the hidden series keeps its grey line icon.
        QTest::mouseClick(tab.findChild<QPushButton*>(QStringLiteral("btnIcon_Curv")), Qt::LeftButton);
        QCOMPARE(enterIcon->styleSheet(), IconSheet(":/pic/statistic/line_gray.png"));
        // The hidden series keeps its graph but is drawn with a fully transparent pen. The left
        // series keeps its color.
        QCOMPARE(tab.Chart()->Plot()->graph(0)->pen().color().alpha(), 0);
        QCOMPARE(tab.Chart()->Plot()->graph(1)->pen().color(), QColor(0xff, 0xb9, 0x4b));
        QVERIFY(tab.Chart()->Plot()->xAxis->grid()->visible());
    }

    // A refused Count must not relabel the rows on show nor retitle their export.
    void aRefusedCountKeepsTheShownResult()
    {
        PopupLog log;
        PassengerReport& tab = Tab();
        QVERIFY(Tick(tab, Lobby(1)));
        // A successful by-day Count first, so there is a shown result to keep.
        Count(tab, TRAFFIC_UNIT_DAY, Local(2026, 4, 1), Local(2026, 4, 7));
        QVERIFY(Finish(tab));
        const QStringList times = Column(tab, 1);
        // 00:00 to 02:00 by minute is 120 units, over the 60 limit, so it is refused with one
        // popup.
        Count(tab, TRAFFIC_UNIT_MINUTE, Local(2026, 4, 9), Local(2026, 4, 9, 2));
        QCOMPARE(log.Count(), 1);
        PressHeader(tab, CPassengerModelEx::COL_TIME);
        QCOMPARE(Column(tab, 1), times);
        // The export title comes from the condition of the shown result, not from the edits or the
        // refused condition.
        QCOMPARE(tab.GetExportTitle(tab.ShownCondition().nTimeUnit), QStringLiteral("By Day_2026-04-01_2026-04-07"));
        // A search the library refuses keeps it too.
        simctl::FailNext("AvSearchPassengerFlow", 1, SVC_ERR_SERVER_BUSY);
        // This Count passes the range checks but is failed by the library when it starts, and the
        // day labels must survive it.
        Count(tab, TRAFFIC_UNIT_HOUR, Local(2026, 4, 9), Local(2026, 4, 9, 5));
        PressHeader(tab, CPassengerModelEx::COL_CHANNEL);
        QCOMPARE(Column(tab, 1), times);
        QCOMPARE(tab.ShownCondition().nTimeUnit, int(TRAFFIC_UNIT_DAY));
    }

    void exportReadsBackAsWritten()
    {
        PopupLog log;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A comma, double quotes and non-ASCII text in one name exercise CSV quoting and UTF-8
        // encoding.
        const std::string odd = "Lobby, \"North\" 大堂";
        QCOMPARE(simctl::RenameChannel(Lobby(1), odd), 0);
        PassengerReport& tab = Tab();
        QVERIFY(Tick(tab, Lobby(1)));
        QVERIFY(Tick(tab, Lobby(2)));
        Count(tab, TRAFFIC_UNIT_DAY, Local(2026, 4, 1), Local(2026, 4, 3));
        QVERIFY(Finish(tab));
        // Grouped by time before exporting. The data lines are compared below to the tab's rows at
        // the same index.
        PressHeader(tab, CPassengerModelEx::COL_TIME);
        const QString path = dir.filePath(QStringLiteral("report.csv"));
        QString suggested;
        ModalScript script;
        // ModalScript handles the next modal dialog. It records the suggested file name and picks
        // the temporary path instead.
        script.Then([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            suggested = dialog->selectedFiles().value(0);
            dialog->selectFile(path);
            // selectFile leaves the name edit alone while it has the focus.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            // Called through QDialog, where accept is public. The virtual call still reaches the
            // file dialog's own accept, which takes the chosen file.
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(Button(tab, QStringLiteral("Export")), Qt::LeftButton);
        QCOMPARE(script.Handled(), 1);
        // The suggested name is the export title with .csv appended.
        QVERIFY2(suggested.endsWith(QStringLiteral("By Day_2026-04-01_2026-04-03.csv")), qPrintable(suggested));
        QCOMPARE(log.Last(), PopupLog::AsShown(QStringLiteral("People counting statistics exported successfully.")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file must not start with a UTF-8 byte order mark.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QList<QStringList> lines;
        QVERIFY(csvtest::Read(bytes, lines));
        // One title line, one header line and 2 channels × 3 days of data.
        QCOMPARE(lines.size(), 2 + 6);
        QCOMPARE(lines.at(0), QStringList { QStringLiteral("By Day_2026-04-01_2026-04-03") });
        QCOMPARE(lines.at(1), (QStringList { "Channel Name", "Statistics Time", "People Entered", "People Left", "Result" }));
        for (int i = 0; i < tab.Rows().size(); ++i)
            QCOMPARE(lines.at(2 + i), CPassengerModelEx::RowTexts(tab.Rows().at(i)));
        // With the rows grouped by time, the first data line is the renamed channel's first day,
        // and its text reads back exactly as written.
        QCOMPARE(lines.at(2).at(0), QString::fromStdString(odd));
        // Twice to the same file replaces it.
        file.close();
        // WriteCsv writes straight to the path with no dialog. Writing again must leave 8 lines,
        // not append another 8.
        QVERIFY(tab.WriteCsv(path, QStringLiteral("again")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(csvtest::Read(file.readAll(), lines));
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines.at(0).at(0), QStringLiteral("again"));
    }

    void exportFailuresAreTold()
    {
        PopupLog log;
        PassengerReport& tab = Tab();
        // No rows: no dialog at all.
        ModalScript none;
        // Rejects any dialog that does appear, so the count of 0 shows none was opened.
        none.Then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        QTest::mouseClick(Button(tab, QStringLiteral("Export")), Qt::LeftButton);
        QCOMPARE(none.Handled(), 0);
        QVERIFY(Tick(tab, Lobby(1)));
        Count(tab, TRAFFIC_UNIT_DAY, Local(2026, 4, 1), Local(2026, 4, 2));
        QVERIFY(Finish(tab));
        QTemporaryDir dir;
        // The missing subdirectory makes the write fail. The failure must be reported, and no file
        // may be left behind.
        const QString path = dir.filePath(QStringLiteral("missing/report.csv"));
        QVERIFY(!tab.WriteCsv(path, QStringLiteral("title")));
        QCOMPARE(log.Texts(), QStringList { PopupLog::AsShown(QStringLiteral("Failed to export people counting statistics.")) });
        QCOMPARE(log.LastType(), int(PopMsg::TYPE_FAILURE));
        QVERIFY(!QFile::exists(path));
    }

    void resetWhileSearching()
    {
        PassengerReport& tab = Tab();
        // A slow pace keeps the search running until StopAndReset.
        simctl::SetTrafficSearchPace(2000);
        QVERIFY(Tick(tab, Lobby(1)));
        TypeCombo(tab)->setCurrentIndex(TypeCombo(tab)->findData(TRAFFIC_UNIT_MONTH));
        // The quick range switches the unit back to By Day and starts a search at once, despite
        // the month chosen just before.
        QTest::mouseClick(Button(tab, QStringLiteral("Last 7 days")), Qt::LeftButton);
        QVERIFY(tab.IsSearching());
        // Stops the running search, hides the overlay, unticks every channel and sets the type
        // back to By Day.
        tab.StopAndReset();
        QVERIFY(!tab.IsSearching());
        QVERIFY(tab.Progress()->isHidden());
        QVERIFY(EachStoppedOnce());
        QList<CHN_ID> ticked;
        QVERIFY(!tab.ChannelPanel()->GetCheckedChns(ticked, false));
        QCOMPARE(TypeCombo(tab)->currentText(), QStringLiteral("By Day"));
        // Clears the rows and the chart, whose x axis is hidden when there is nothing to draw.
        tab.ResetReport();
        QVERIFY(tab.Rows().isEmpty());
        QVERIFY(!tab.Chart()->Plot()->xAxis->visible());
        QCOMPARE(tab.ShownCondition().nTimeUnit, 4);
    }

    // ---- each stand-in failure the tab meets

    void aSearchThatCannotStartIsTold()
    {
        PopupLog log;
        PassengerReport& tab = Tab();
        QVERIFY(Tick(tab, Lobby(1)));
        // Only the next start call fails. The popup shows that error code's text as a failure, and
        // no overlay appears.
        simctl::FailNext("AvSearchPassengerFlow", 1, SVC_ERR_SERVER_BUSY);
        Count(tab, TRAFFIC_UNIT_DAY, Local(2026, 4, 1), Local(2026, 4, 2));
        QCOMPARE(log.Texts(), QStringList { PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_BUSY)) });
        QCOMPARE(log.LastType(), int(PopMsg::TYPE_FAILURE));
        QVERIFY(!tab.IsSearching());
        QVERIFY(tab.Progress()->isHidden());
    }

    void aFailedProgressCollectsWhatIsThere()
    {
        PopupLog log;
        PassengerReport& tab = Tab();
        QVERIFY(Tick(tab, Lobby(1)));
        QVERIFY(Tick(tab, Lobby(2)));
        Count(tab, TRAFFIC_UNIT_DAY, Local(2026, 4, 1), Local(2026, 4, 2));
        // The search is left to finish first, so the failed poll below is the only failure.
        QVERIFY(QTest::qWaitFor([] { return LastSearchDone(); }, 5000));
        // A failed progress poll still leads the tab to collect: 2 channels × 2 days gives 4 rows,
        // with no popup.
        simctl::FailNext("AvGetTreafficSearchPro", 1, SVC_ERR_TIMEOUT);
        QMetaObject::invokeMethod(&tab, "OnGetSearchProgress");
        QVERIFY(!tab.IsSearching());
        QCOMPARE(tab.Rows().size(), 4);
        QCOMPARE(log.Count(), 0);
        QVERIFY(EachStoppedOnce());
    }

    void failedDataClearsTheResult()
    {
        PopupLog log;
        PassengerReport& tab = Tab();
        QVERIFY(Tick(tab, Lobby(1)));
        Count(tab, TRAFFIC_UNIT_DAY, Local(2026, 4, 1), Local(2026, 4, 2));
        QVERIFY(Finish(tab));
        QCOMPARE(tab.Rows().size(), 2);
        Count(tab, TRAFFIC_UNIT_DAY, Local(2026, 4, 3), Local(2026, 4, 4));
        // Injected after Count, so the data fetch made while collecting fails. The earlier 2 rows
        // are cleared rather than kept, and no popup is shown.
        simctl::FailNext("AvGetTrafficData", 1, SVC_ERR_TIMEOUT);
        QVERIFY(Finish(tab));
        QCOMPARE(log.Count(), 0);
        QVERIFY(tab.Rows().isEmpty());
        QVERIFY(tab.Progress()->isHidden());
        QVERIFY(!tab.Chart()->Plot()->xAxis->visible());
        QVERIFY(EachStoppedOnce());
    }

    void anUnnamedChannelIsListedById()
    {
        PassengerReport& tab = Tab();
        QVERIFY(Tick(tab, Lobby(1)));
        QVERIFY(Tick(tab, Lobby(2)));
        Count(tab, TRAFFIC_UNIT_DAY, Local(2026, 4, 1), Local(2026, 4, 2));
        // The first channel's name cannot be read, the second's can.
        simctl::FailNext("GetChnInfo", 1, SVC_ERR_NOT_FOUND);
        QVERIFY(Finish(tab));
        const QString id = QString::number(Lobby(1));
        QCOMPARE(Column(tab, 0), (QStringList { id, id, "Lobby Cam 02", "Lobby Cam 02" }));
        PressHeader(tab, CPassengerModelEx::COL_TIME);
        // Rows under the id still group with their channel when sorted by time.
        QCOMPARE(Column(tab, 0), (QStringList { id, "Lobby Cam 02", id, "Lobby Cam 02" }));
    }

    void aFailedStopIsNotLooked()
    {
        PopupLog log;
        PassengerReport& tab = Tab();
        QVERIFY(Tick(tab, Lobby(1)));
        Count(tab, TRAFFIC_UNIT_DAY, Local(2026, 4, 1), Local(2026, 4, 2));
        // A failed stop while collecting is ignored: the rows still show, and no popup is shown.
        simctl::FailNext("AvStopTrafficSearch", 1, SVC_ERR_TIMEOUT);
        QVERIFY(Finish(tab));
        QCOMPARE(tab.Rows().size(), 2);
        QCOMPARE(log.Count(), 0);
    }

    void anOfflineChannelReadsFailed()
    {
        PassengerReport& tab = Tab();
        // Lobby 14's rows come back marked Failed with zero counts, one per day.
        QVERIFY(Tick(tab, Lobby(14)));
        Count(tab, TRAFFIC_UNIT_DAY, Local(2026, 4, 1), Local(2026, 4, 2));
        QVERIFY(Finish(tab));
        QCOMPARE(Column(tab, 4), (QStringList { "Failed", "Failed" }));
        QCOMPARE(Column(tab, 2), (QStringList { "0", "0" }));
    }
};

// Registers the class with the test registry.
ORVANE_TEST(TestPassengerReport);
#include "tst_passenger_report.moc"
