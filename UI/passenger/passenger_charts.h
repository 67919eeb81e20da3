#pragma once
// The people-counting charts draw with QCustomPlot, which with its print
// support would be loaded and bound at every start of the client. They live
// in a module (libOrvaneCharts) loaded when the first people-counting tab is
// built. The tabs reach them through these interfaces: plain virtual calls on
// the chart widget itself, which the tab's layout owns. The chart's signals
// are connected by name.

#include <QList>
#include <QString>

#include <algorithm>

#include "records_passenger.h"

class QCPBars;
class QCustomPlot;
class QWidget;

class IReportChart {
public:
    static constexpr int kWindowUnits = 30; // units a new result shows

    // The largest of the first `units` entries of both arrays; 0 for no units.
    static unsigned GetMaxValue(const unsigned* entered, const unsigned* left, unsigned units)
    {
        unsigned top = 0;
        for (unsigned i = 0; i < units && i < static_cast<unsigned>(TRAFFIC_MAX_UNITS); ++i)
            top = std::max({ top, entered[i], left[i] });
        return top;
    }

    virtual QWidget* Widget() = 0;
    // Null when the charts could not be loaded.
    virtual QCustomPlot* Plot() = 0;
    virtual QCPBars* EnterBars() const = 0;
    virtual QCPBars* LeaveBars() const = 0;
    // The hover note.
    virtual QWidget* HoverNote() const = 0;

    virtual void SetEnterVisible(bool visible) = 0;
    virtual void SetLeaveVisible(bool visible) = 0;
    virtual void SetLineChart(bool line) = 0;
    virtual void SetCountType(int type) = 0;
    virtual void SetTotalData(const CTrafficStatisticsData& total) = 0;
    virtual void SetTimeRange(int start, int end) = 0;
    // Shows or hides axes and series; hidden, the hover is off.
    virtual void SetChartVisible(bool visible) = 0;
    // Axes, ranges, pens and labels for a new result of `units` units.
    virtual void SetupAxes(unsigned units, unsigned maxValue) = 0;
    // Vertical grid lines in the line chart only.
    virtual void ApplyChartKind() = 0;
    // Redraws the shown series from the record; nothing for a record of 0 units.
    virtual void DrawSeries(bool entered, bool left, bool line, const CTrafficStatisticsData& total) = 0;
    // Scroll bar value: the window of units shown.
    virtual void OnXAxisChanged(int value) = 0;

protected:
    // The widget goes with its parent, never through the interface.
    ~IReportChart() = default;
};

// Signals update_axislabel(QString first, QString last, quint32 bottom,
// quint32 top) after each UpdateAxes.
class IRealChart {
public:
    static constexpr int kSlots = 7;

    virtual QWidget* Widget() = 0;
    // Null when the charts could not be loaded.
    virtual QCustomPlot* Plot() = 0;

    // Keeps a copy; the oldest goes once more than seven are kept.
    virtual void AddRealData(const CPassengerRealData& data) = 0;
    virtual void ClearData() = 0;
    // Axes, ranges and pens; emits update_axislabel.
    virtual void UpdateAxes() = 0;
    // The three curves from the kept points, then a replot.
    virtual void DrawCurves() = 0;
    virtual const QList<CPassengerRealData>& RealList() const = 0;

protected:
    ~IRealChart() = default;
};

namespace passengercharts {

// The module's entries: a new chart, a child of `parent`.
using CreateReportChartFn = IReportChart* (*)(QWidget* parent);
using CreateRealChartFn = IRealChart* (*)(QWidget* parent);
constexpr const char kCreateReportChart[] = "OrvaneCreateReportChart";
constexpr const char kCreateRealChart[] = "OrvaneCreateRealChart";
constexpr const char kChartModule[] = "OrvaneCharts";

struct ChartEntries {
    CreateReportChartFn report = nullptr;
    CreateRealChartFn real = nullptr;
    QString error; // why the entries are null
};

// Loads the module at `file` (kept loaded) and resolves its entries.
ChartEntries LoadChartEntries(const QString& file);

// A chart from the module beside the executable, loaded once; when it cannot
// be loaded, a widget that says so and draws nothing.
IReportChart* CreateReportChart(QWidget* parent);
IRealChart* CreateRealChart(QWidget* parent);
IReportChart* CreateReportChart(QWidget* parent, const ChartEntries& entries);
IRealChart* CreateRealChart(QWidget* parent, const ChartEntries& entries);

// Puts `chart` where the form's `placeholder` stands, with its name and size
// policy, and deletes the placeholder.
void PlaceChart(QWidget* placeholder, QWidget* chart);

} // namespace passengercharts
