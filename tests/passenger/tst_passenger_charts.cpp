// The two people-counting charts: the realtime chart's seven slots, value
// range and axis labels; the report chart's ranges, unit labels and their
// rotation, scroll windows, bar keys and heights, colours and the hover note.
#include <QtTest>

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "common_util.h"
#include "passenger/custom_plot_ex.h"
#include "passenger/custom_plot_real.h"
#include "passenger/infornote.h"
#include "passenger/passenger_charts.h"
#include "passenger_test_util.h"
#include "test_registry.h"

using namespace passengertest;

namespace {

// Builds one realtime sample. The remaining count is the unsigned difference, so every caller here
// passes leave no greater than enter. For example, Real(5, 2, …) gives 3, which the check on
// graph(2) in the first slot looks for.
CPassengerRealData Real(unsigned enter, unsigned leave, const char* time)
{
    CPassengerRealData d;
    d.nEnter = enter;
    d.nLeave = leave;
    d.nRemain = enter - leave;
    d.strTime = time;
    return d;
}

// Reads the keys in the order of the graph's sorted data container, so a comparison against a
// literal vector checks both the keys and their order.
QVector<double> Keys(QCPGraph* graph)
{
    QVector<double> keys;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        keys << it->key;
    return keys;
}

// Goes by index through dataMainValue, so it serves any one-dimensional plottable of graph data,
// not only a QCPGraph.
QVector<double> Values(QCPAbstractPlottable1D<QCPGraphData>* graph)
{
    QVector<double> values;
    for (int i = 0; i < graph->dataCount(); ++i)
        values << graph->dataMainValue(i);
    return values;
}

// Bar keys in sorted order. barKeys compares them against each unit's position moved by the bar
// offset.
QVector<double> BarKeys(QCPBars* bars)
{
    QVector<double> keys;
    for (auto it = bars->data()->constBegin(); it != bars->data()->constEnd(); ++it)
        keys << it->key;
    return keys;
}

// A total of n units: entered 10 x (unit + 1), left 5 x unit.
CTrafficStatisticsData Total(unsigned n)
{
    CTrafficStatisticsData total;
    total.nCount = n;
    total.nResult = TRAFFIC_RESULT_OK;
    // Each unit i gets entered 10·(i+1) and left 5·i. For n = 5 that gives entered 10…50 and left
    // 0…20. So unit 3 (i = 2) shows 30 entered and 10 left, which is what the line hover reads.
    // Entries at n and above are not written here.
    for (unsigned i = 0; i < n; ++i) {
        total.nEnterNum[i] = 10 * (i + 1);
        total.nLeaveNum[i] = 5 * i;
    }
    return total;
}

double TopOf(QCPBars* bars)
{
    // Starts from 0 and takes the maximum, so a bar set that is empty or all zero reports a top of
    // 0.
    double top = 0;
    for (auto it = bars->data()->constBegin(); it != bars->data()->constEnd(); ++it)
        top = std::max(top, it->value);
    return top;
}

QMap<double, QString> TickLabels(CustomPlotEx& chart)
{
    // The category labels live only on a text ticker. If the axis carries any other ticker, the
    // cast is null and an empty map comes back, so a count check fails instead of crashing.
    auto ticker = chart.xAxis->ticker().dynamicCast<QCPAxisTickerText>();
    return ticker ? ticker->ticks() : QMap<double, QString>();
}

// A chart of a result as the report tab feeds it, laid out and drawn.
void Feed(CustomPlotEx& chart, const CTrafficStatisticsData& total, int type, int start, bool line = true)
{
    // A real size is needed before feeding, so that the axis ranges and later pixel conversions
    // (coordToPixel in HoverAt and in the bar-height test) work on a laid-out plot.
    chart.resize(900, 400);
    chart.SetEnterVisible(true);
    chart.SetLeaveVisible(true);
    chart.SetLineChart(line);
    chart.SetTotalData(total);
    chart.SetCountType(type);
    // The report range is one day of seconds from start. Bar and tick labels are derived from this
    // start and the count type.
    chart.SetTimeRange(start, start + 86400);
    // The value axis is sized from the larger of the entered and left maxima over the nCount
    // units. This is the same call the report tab makes before drawing.
    chart.SetupAxes(total.nCount, CustomPlotEx::GetMaxValue(total.nEnterNum, total.nLeaveNum, total.nCount));
    chart.ApplyChartKind();
    // Drawing comes last, after the kind is applied, and with the same visibility flags set above.
    // The tests that toggle a series call DrawSeries again in the same way.
    chart.DrawSeries(true, true, line, total);
}

// Moves the pointer over a key at a value.
void HoverAt(CustomPlotEx& chart, double key, double value)
{
    // Axis coordinates are turned into widget pixels and cut to int, so a key such as 3.1 lands on
    // whichever pixel that truncation gives. This is only meaningful after Feed has sized the
    // chart.
    const QPoint at(int(chart.xAxis->coordToPixel(key)), int(chart.yAxis->coordToPixel(value)));
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The event goes straight to the widget, so no real cursor or focus is involved. The chart
    // still has to be shown for the note to become visible.
    QApplication::sendEvent(&chart, &move);
}

} // namespace

class TestPassengerCharts : public QObject {
    Q_OBJECT

private:
    // Held for the test object's whole life, so whatever it sets up stays in force for every slot,
    // including the At() start times and the date labels compared against them.
    PinnedZone m_zone;

private slots:
    // The four arguments of update_axislabel are read as: first time text, last time text, lower
    // value and upper value, in that order.
    void realChartKeepsTheLastSeven()
    {
        CustomPlotReal chart;
        QSignalSpy labels(&chart, &CustomPlotReal::update_axislabel);
        chart.AddRealData(Real(5, 2, "2026-03-10 08:00:00"));
        chart.UpdateAxes();
        chart.DrawCurves();
        QCOMPARE(labels.last().at(0).toString(), QStringLiteral("2026-03-10 08:00:00"));
        // With one sample only, the last-time argument is empty. It is filled once there are more
        // samples, as at "t6" below.
        QCOMPARE(labels.last().at(1).toString(), QString());
        // Entered 5 is small, so the upper value is still 10, the same floor valueRange checks for
        // 0 and 9.
        QCOMPARE(labels.last().at(3).toUInt(), 10U);
        // One real point and six more at the origin.
        QCOMPARE(chart.graph(0)->dataCount(), 7);
        // The realtime chart always plots seven slots. The one sample plus six slots at zero gives
        // the count of six zeros.
        QCOMPARE(Values(chart.graph(0)).count(0.0), 6);
        QVERIFY(Values(chart.graph(0)).contains(5));
        QVERIFY(Values(chart.graph(2)).contains(3));
        // Six more samples make seven in all: the first one and t1…t6, with entered 10, 20 … 60.
        for (int i = 1; i < 7; ++i)
            chart.AddRealData(Real(10 * i, i, qPrintable(QStringLiteral("t%1").arg(i))));
        chart.UpdateAxes();
        QCOMPARE(labels.last().at(1).toString(), QStringLiteral("t6"));
        // The eighth sample pushes out the first, so the list stays at seven and the first-time
        // label becomes t1. Entered 101 raises the upper value to 121, the same result valueRange
        // gives for 101.
        chart.AddRealData(Real(101, 7, "t7"));
        chart.UpdateAxes();
        chart.DrawCurves();
        QCOMPARE(chart.RealList().size(), 7);
        QCOMPARE(labels.last().at(0).toString(), QStringLiteral("t1"));
        QCOMPARE(labels.last().at(1).toString(), QStringLiteral("t7"));
        QCOMPARE(labels.last().at(2).toUInt(), 0U);
        QCOMPARE(labels.last().at(3).toUInt(), 121U);
        QCOMPARE(chart.yAxis->range().upper, 121.0);
        QCOMPARE(Keys(chart.graph(0)), (QVector<double> { 0, 1, 2, 3, 4, 5, 6 }));
        QCOMPARE(Values(chart.graph(0)).first(), 10.0); // slot 0 holds the oldest kept
        QCOMPARE(chart.graph(0)->pen().color(), QColor(0x7e, 0xc0, 0x36));
        QCOMPARE(chart.graph(1)->pen().color(), QColor(0xff, 0xb9, 0x4b));
        QCOMPARE(chart.graph(2)->pen().color(), QColor(0x43, 0x8d, 0xe0));
        QCOMPARE(chart.graph(0)->scatterStyle().shape(), QCPScatterStyle::ssCircle);
        QCOMPARE(chart.graph(1)->scatterStyle().shape(), QCPScatterStyle::ssSquare);
        // The key range holds the seven slots 0…6. The axes draw no tick labels because the times
        // and the range travel in the signal instead.
        QCOMPARE(chart.xAxis->range(), QCPRange(0, 6));
        QVERIFY(!chart.xAxis->tickLabels());
        QVERIFY(!chart.yAxis->tickLabels());
    }

    void realChartRangeIgnoresThoseInside()
    {
        CustomPlotReal chart;
        CPassengerRealData d = Real(0, 0, "t");
        // Only entered and left set the range. A large remaining count with zero entered still
        // gives the floor of 10.
        d.nRemain = 500; // never compared
        chart.AddRealData(d);
        unsigned top = 0;
        chart.GetMaxValue(top);
        QCOMPARE(top, 10U);
        // After ClearData, DrawCurves still plots seven slots, all zero, in both the entered graph
        // and the remaining graph.
        chart.ClearData();
        chart.DrawCurves();
        QCOMPARE(Values(chart.graph(0)), QVector<double>(7, 0));
        QCOMPARE(Values(chart.graph(2)), QVector<double>(7, 0));
    }

    void reportAxes_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<int>("labels");
        // Upper is units + 0.6 up to 30 units. At 40 units the view stops at 30.6, yet all 40
        // labels are made. Labels turn 60 degrees at 25 units but not at 20.
        QTest::newRow("5 units") << 5 << 7.6 << 0.0 << 5;
        QTest::newRow("8 units") << 8 << 8.6 << 0.0 << 8;
        QTest::newRow("20 units") << 20 << 20.6 << 0.0 << 20;
        QTest::newRow("25 units") << 25 << 25.6 << 60.0 << 25;
        QTest::newRow("40 units") << 40 << 30.6 << 60.0 << 40;
    }
    void reportAxes()
    {
        QFETCH(int, units);
        QFETCH(double, upper);
        QFETCH(double, rotation);
        QFETCH(int, labels);
        CustomPlotEx chart;
        // Day units start at key 1. Key k is labelled with the start day plus k − 1 days, so key 1
        // carries the first day.
        Feed(chart, Total(units), TRAFFIC_UNIT_DAY, At(2026, 3, 1));
        QCOMPARE(chart.xAxis->range().lower, 0.5);
        QCOMPARE(chart.xAxis->range().upper, upper);
        QCOMPARE(chart.xAxis->tickLabelRotation(), rotation);
        const QMap<double, QString> ticks = TickLabels(chart);
        QCOMPARE(ticks.size(), labels);
        QCOMPARE(ticks.value(1), QStringLiteral("03/01"));
        QCOMPARE(ticks.value(units), QDate(2026, 3, 1).addDays(units - 1).toString(QStringLiteral("MM/dd")));
        QVERIFY(chart.xAxis->visible());
        QCOMPARE(chart.yAxis->label(), QStringLiteral("People"));
        QCOMPARE(chart.yAxis->labelColor(), QColor(Qt::white));
        QCOMPARE(chart.xAxis->tickLabelColor(), QColor(0x93, 0x9f, 0xb1));
        QCOMPARE(chart.yAxis->basePen().color(), QColor(0x93, 0x9f, 0xb1));
        QCOMPARE(chart.xAxis->tickLengthOut(), 5);
        QCOMPARE(chart.xAxis->tickLengthIn(), 0);
        // The value axis keeps the whole step the library chose.
        auto fixed = chart.yAxis->ticker().dynamicCast<QCPAxisTickerFixed>();
        QVERIFY(fixed);
        // A fixed ticker whose step is a whole number of at least 1, so the people axis never
        // ticks at fractions.
        QCOMPARE(fixed->tickStep(), std::floor(fixed->tickStep()));
        QVERIFY(fixed->tickStep() >= 1);
    }

    void valueRange_data()
    {
        QTest::addColumn<unsigned>("max");
        QTest::addColumn<double>("upper");
        // Both 0 and 9 give the floor of 10, while 101 gives 121. This is the same value as in the
        // realtime chart test.
        QTest::newRow("nobody") << 0U << 10.0;
        QTest::newRow("101") << 101U << 121.0;
        QTest::newRow("9") << 9U << 10.0;
    }
    void valueRange()
    {
        QFETCH(unsigned, max);
        QFETCH(double, upper);
        CustomPlotEx chart;
        chart.resize(600, 300);
        // SetupAxes alone sets the value range. No data or Feed is needed for this check.
        chart.SetupAxes(3, max);
        QCOMPARE(chart.yAxis->range(), QCPRange(0, upper));
    }

    void scrollWindows_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // Forty hour units in a window of thirty. Value 0 shows 0.5…30.6 (units 1–30), value 1
        // shows 0.5…31.6 (units 1–31), and value 10 shows 9.5…40.6 (units 10–40). The tick map
        // holds only the units inside the window.
        QTest::newRow("0") << 0 << 0.5 << 30.6 << 1 << 30;
        QTest::newRow("1") << 1 << 0.5 << 31.6 << 1 << 31;
        QTest::newRow("10") << 10 << 9.5 << 40.6 << 10 << 40;
    }
    void scrollWindows()
    {
        QFETCH(int, value);
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(int, first);
        QFETCH(int, last);
        CustomPlotEx chart;
        Feed(chart, Total(40), TRAFFIC_UNIT_HOUR, At(2026, 3, 1));
        chart.OnXAxisChanged(value);
        QCOMPARE(chart.xAxis->range().lower, lower);
        QCOMPARE(chart.xAxis->range().upper, upper);
        const QMap<double, QString> ticks = TickLabels(chart);
        QCOMPARE(ticks.firstKey(), double(first));
        QCOMPARE(ticks.lastKey(), double(last));
        // Hour key k is labelled with the hour of start + k·3600 seconds, so key 10 shows the hour
        // ten hours after start.
        QCOMPARE(ticks.value(first), QDateTime::fromSecsSinceEpoch(At(2026, 3, 1) + first * 3600).toString("HH"));
        QCOMPARE(chart.xAxis->tickLabelRotation(), 60.0);
    }

    void barKeys_data()
    {
        QTest::addColumn<bool>("both");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("width");
        // With both series, entered bars sit 0.2 left of each unit and left bars 0.2 right, each
        // 0.3 wide. Entered alone is centred on the unit at 0.5 wide.
        QTest::newRow("both series") << true << 0.2 << 0.3;
        QTest::newRow("entered only") << false << 0.0 << 0.5;
    }
    void barKeys()
    {
        QFETCH(bool, both);
        QFETCH(double, offset);
        QFETCH(double, width);
        CustomPlotEx chart;
        const CTrafficStatisticsData total = Total(4);
        Feed(chart, total, TRAFFIC_UNIT_DAY, At(2026, 3, 1), false);
        // Toggling a series means setting visibility and then redrawing with the same total, the
        // order the report tab uses.
        chart.SetLeaveVisible(both);
        chart.DrawSeries(true, both, false, total);
        QCOMPARE(BarKeys(chart.EnterBars()), (QVector<double> { 1 - offset, 2 - offset, 3 - offset, 4 - offset }));
        QCOMPARE(chart.EnterBars()->width(), width);
        QCOMPARE(chart.EnterBars()->brush().color(), QColor(0x7e, 0xc0, 0x36));
        if (both) {
            QCOMPARE(BarKeys(chart.LeaveBars()), (QVector<double> { 1.2, 2.2, 3.2, 4.2 }));
            QCOMPARE(chart.LeaveBars()->brush().color(), QColor(0xff, 0xb9, 0x4b));
        } else {
            // Hiding left bars keeps their data and makes the brush fully transparent, so showing
            // them again needs only another draw.
            QCOMPARE(chart.LeaveBars()->brush().color().alpha(), 0); // hidden, old data kept
        }
        // In bar mode the entered line graph stays in place but is made transparent.
        QCOMPARE(chart.graph(0)->pen().color().alpha(), 0);
        QVERIFY(!chart.xAxis->grid()->visible()); // no vertical lines in the bar chart
    }

    void anEmptyUnitStillShowsABar()
    {
        CustomPlotEx chart;
        CTrafficStatisticsData total = Total(3);
        // Unit 2 has nobody entered, yet its bar must still be visible.
        total.nEnterNum[1] = 0;
        Feed(chart, total, TRAFFIC_UNIT_DAY, At(2026, 3, 1), false);
        const double bottom = chart.yAxis->coordToPixel(0);
        const double top = chart.yAxis->coordToPixel((chart.EnterBars()->data()->constBegin() + 1)->value);
        // Pixel y grows downward, so bottom minus top is the bar's drawn height. It must reach
        // kMinBarPixels, with half a pixel allowed for rounding.
        QVERIFY2(bottom - top >= CustomPlotEx::kMinBarPixels - 0.5, qPrintable(QString::number(bottom - top)));
    }

    void lineChartDrawsCurves()
    {
        CustomPlotEx chart;
        const CTrafficStatisticsData total = Total(5);
        Feed(chart, total, TRAFFIC_UNIT_DAY, At(2026, 3, 1), true);
        QCOMPARE(Keys(chart.graph(0)), (QVector<double> { 1, 2, 3, 4, 5 }));
        // Line keys 1…5 carry entered 10…50 and left 0…20, straight from Total(5).
        QCOMPARE(Values(chart.graph(0)), (QVector<double> { 10, 20, 30, 40, 50 }));
        QCOMPARE(Values(chart.graph(1)), (QVector<double> { 0, 5, 10, 15, 20 }));
        QCOMPARE(chart.graph(1)->pen().color(), QColor(0xff, 0xb9, 0x4b));
        QCOMPARE(chart.graph(0)->pen().width(), 2);
        QVERIFY(chart.xAxis->grid()->visible());
        QCOMPARE(chart.EnterBars()->brush().color().alpha(), 0);
        // Hiding a series redraws it transparent; nothing for a result of no units.
        chart.SetLeaveVisible(false);
        chart.DrawSeries(true, false, true, total);
        QCOMPARE(chart.graph(1)->pen().color().alpha(), 0);
        // A default-constructed result. Drawing it must leave the entered pen's colour as it was.
        CTrafficStatisticsData none;
        chart.DrawSeries(true, true, true, none);
        QCOMPARE(chart.graph(0)->pen().color(), QColor(0x7e, 0xc0, 0x36));
    }

    void lineHoverShowsTheUnit()
    {
        CustomPlotEx chart;
        Feed(chart, Total(5), TRAFFIC_UNIT_DAY, At(2026, 3, 1), true);
        // The note's visibility and geometry are checked only after the window is exposed.
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        // Key 3.1 falls on unit 3, so the note shows the third day, entered 30 and left 10, and
        // graph(2) draws a vertical guide at key 3.
        HoverAt(chart, 3.1, 20);
        CInfornote* note = chart.Note();
        QVERIFY(note->isVisible());
        QCOMPARE(note->AxisText(), QStringLiteral("2026/03/03"));
        QCOMPARE(note->EnterLabel()->text(), QStringLiteral("Total People Entered: 30"));
        QCOMPARE(note->LeaveLabel()->text(), QStringLiteral("Total People Left: 10"));
        QVERIFY(!note->EnterLabel()->isHidden());
        QCOMPARE(Keys(chart.graph(2)), (QVector<double> { 3, 3 }));
        QCOMPARE(chart.graph(2)->pen().style(), Qt::DotLine);
        QCOMPARE(chart.graph(2)->pen().color(), QColor(Qt::white));
        QVERIFY(note->geometry().right() < chart.width() + 1);
        // Outside the units nothing changes; leaving the chart hides the note.
        HoverAt(chart, 5.7, 20);
        QCOMPARE(note->AxisText(), QStringLiteral("2026/03/03"));
        HoverAt(chart, 0.4, 20);
        QCOMPARE(note->AxisText(), QStringLiteral("2026/03/03"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&chart, &leave);
        QVERIFY(note->isHidden());
    }

    void barHoverOutlinesTheBarUnderThePointer_data()
    {
        QTest::addColumn<double>("key");
        QTest::addColumn<bool>("entered");
        // For unit 2 the entered bar spans 1.65…1.95 around 1.8 and the left bar spans 2.05…2.35
        // around 2.2. Keys 1.9 and 2.15 land on one bar each, at value 5, which is within both
        // bars' heights (20 and 5).
        QTest::newRow("left half: entered") << 1.9 << true;
        QTest::newRow("right half: left") << 2.15 << false;
    }
    void barHoverOutlinesTheBarUnderThePointer()
    {
        QFETCH(double, key);
        QFETCH(bool, entered);
        CustomPlotEx chart;
        Feed(chart, Total(5), TRAFFIC_UNIT_DAY, At(2026, 3, 1), false);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        HoverAt(chart, key, 5);
        CInfornote* note = chart.Note();
        const QColor green(0x7e, 0xc0, 0x36);
        const QColor orange(0xff, 0xb9, 0x4b);
        QCOMPARE(note->AxisText(), QStringLiteral("2026/03/02"));
        // The marking bar takes the colour of the hovered series and the frame bar the other one.
        // The note keeps only that series' label: 20 entered or 5 left for unit 2.
        QCOMPARE(chart.MarkBar()->brush().color(), entered ? green : orange);
        QCOMPARE(chart.FrameBar()->brush().color(), entered ? orange : green);
        QCOMPARE(BarKeys(chart.MarkBar()).value(0), entered ? 1.8 : 2.2);
        QCOMPARE(note->EnterLabel()->isHidden(), !entered);
        QCOMPARE(note->LeaveLabel()->isHidden(), entered);
        QCOMPARE((entered ? note->EnterLabel() : note->LeaveLabel())->text(),
            entered ? QStringLiteral("Total People Entered: 20") : QStringLiteral("Total People Left: 5"));
        // The outline is wider and taller than the bar it frames.
        QVERIFY(chart.FrameBar()->width() > chart.MarkBar()->width());
        QVERIFY(TopOf(chart.FrameBar()) > TopOf(chart.MarkBar()));
    }

    void noteStaysInsideTheChart()
    {
        CustomPlotEx chart;
        Feed(chart, Total(30), TRAFFIC_UNIT_DAY, At(2026, 3, 1), true);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        // Pointer near the last of 30 units and near the bottom, where a note placed beside the
        // pointer would spill past the right and bottom edges.
        HoverAt(chart, 29.9, 0.5);
        QVERIFY(chart.Note()->isVisible());
        const QRect note = chart.Note()->geometry();
        QVERIFY2(note.right() <= chart.width() && note.bottom() <= chart.height(),
            qPrintable(QStringLiteral("%1,%2").arg(note.right()).arg(note.bottom())));
    }

    void hiddenChartIgnoresThePointer()
    {
        CustomPlotEx chart;
        Feed(chart, Total(5), TRAFFIC_UNIT_DAY, At(2026, 3, 1), true);
        // A hidden chart turns hover off and hides its axis and graphs, so the pointer moving over
        // it shows no note.
        chart.SetChartVisible(false);
        QVERIFY(!chart.IsHoverEnabled());
        QVERIFY(!chart.xAxis->visible());
        QVERIFY(!chart.graph(0)->visible());
        HoverAt(chart, 3, 10);
        QVERIFY(chart.Note()->isHidden());
    }
};

// The charts as the tabs get them: from the module beside the executable, or
// a note saying why there is no chart.
class TestChartModule : public QObject {
    Q_OBJECT

private slots:
    void chartsComeFromTheModule()
    {
        // The module path is the executable's directory plus kChartModule. On failure the entries'
        // error text becomes the check's message.
        const passengercharts::ChartEntries entries = passengercharts::LoadChartEntries(
            CCommonUtil::GetModulePath() + QLatin1String(passengercharts::kChartModule));
        QVERIFY2(entries.report && entries.real, qPrintable(entries.error));
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        // Guarded pointer so the test can see that PlaceChart deleted the placeholder.
        QPointer<QWidget> placeholder = new QWidget(&form);
        placeholder->setObjectName(QStringLiteral("oFormgraph"));
        placeholder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        layout->addWidget(new QLabel(QStringLiteral("above"), &form));
        layout->addWidget(placeholder);

        IReportChart* report = passengercharts::CreateReportChart(&form, entries);
        // The chart takes the placeholder's layout slot, index 1 after the label, along with its
        // object name and vertical size policy.
        passengercharts::PlaceChart(placeholder, report->Widget());
        QVERIFY(placeholder.isNull());
        QCOMPARE(layout->itemAt(1)->widget(), report->Widget());
        QCOMPARE(report->Widget()->objectName(), QStringLiteral("oFormgraph"));
        QCOMPARE(report->Widget()->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(report->Widget()->metaObject()->className(), "CustomPlotEx");
        // The report widget is itself the plot, so casting it gives the same QCustomPlot that
        // Plot() returns.
        QCOMPARE(qobject_cast<QCustomPlot*>(report->Widget()), report->Plot());
        QVERIFY(report->HoverNote() && report->EnterBars() && report->LeaveBars());

        IRealChart* real = passengercharts::CreateRealChart(&form, entries);
        QCOMPARE(real->Widget()->parentWidget(), &form);
        QVERIFY(real->Plot());
        // Connected by name, as the realtime tab does.
        QSignalSpy labels(real->Widget(), SIGNAL(update_axislabel(QString, QString, quint32, quint32)));
        QVERIFY(labels.isValid());
        real->AddRealData(Real(3, 1, "2026-03-11 10:00:00"));
        real->UpdateAxes();
        // One UpdateAxes after one sample emits the labels signal exactly once.
        QCOMPARE(labels.count(), 1);
        QCOMPARE(real->RealList().size(), 1);
    }

    void withoutTheModuleTheTabsSayWhy_data()
    {
        QTest::addColumn<QString>("file");
        // Two failures: a path that does not exist, and a real client module that lacks the chart
        // entries.
        QTest::newRow("no such file") << QStringLiteral("/nonexistent/libOrvaneCharts.so");
        // A module of the client, but not the charts'.
        QTest::newRow("another module") << CCommonUtil::GetModulePath() + QStringLiteral("OrvaneDownload");
    }

    void withoutTheModuleTheTabsSayWhy()
    {
        QFETCH(QString, file);
        const passengercharts::ChartEntries entries = passengercharts::LoadChartEntries(file);
        QVERIFY(!entries.report && !entries.real);
        QVERIFY(!entries.error.isEmpty());

        QWidget form;
        IReportChart* report = passengercharts::CreateReportChart(&form, entries);
        // Without the module, the report "chart" is a label that gives the reason, and it has no
        // plot, note or bars.
        auto* note = qobject_cast<QLabel*>(report->Widget());
        QVERIFY(note);
        QVERIFY2(note->text().startsWith(QStringLiteral("The chart cannot be shown: ")), qPrintable(note->text()));
        QVERIFY(note->text().contains(entries.error));
        QVERIFY(!report->Plot() && !report->HoverNote() && !report->EnterBars());
        // The tab goes on calling it: nothing happens.
        CTrafficStatisticsData total = Total(5);
        // These are the same calls the report tab makes on a real chart. On the label they must
        // run without effect.
        report->SetTotalData(total);
        report->SetupAxes(total.nCount, 10);
        report->DrawSeries(true, true, false, total);
        report->OnXAxisChanged(3);

        IRealChart* real = passengercharts::CreateRealChart(&form, entries);
        QVERIFY(!real->Plot());
        real->AddRealData(Real(3, 1, "2026-03-11 10:00:00"));
        real->UpdateAxes();
        real->DrawCurves();
        // The realtime fallback keeps no samples whatever it is fed.
        QVERIFY(real->RealList().isEmpty());
    }
};

// Both classes are registered, so one test binary runs them.
ORVANE_TEST(TestPassengerCharts);
ORVANE_TEST(TestChartModule);
#include "tst_passenger_charts.moc"
