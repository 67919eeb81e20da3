/*
 * Finds the chart module once and turns its two exported C entries into chart widgets, falling
 * back to ChartUnavailable when either entry is missing. ChartUnavailable implements both
 * interfaces as empty calls with a null plot, bars and note, so callers must check Plot before
 * reaching into QCustomPlot. PlaceChart then swaps the new widget into the form's layout.
 */
#include "passenger/passenger_charts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLibrary>

#include "common_util.h"
#include "service_manager.h"

namespace passengercharts {

namespace {

// Stands where a chart would when the module is missing: the tab still
// searches, lists and exports; only the drawing is gone.
class ChartUnavailable : public QLabel, public IReportChart, public IRealChart {
public:
    ChartUnavailable(QWidget* parent, const QString& error)
        : QLabel(parent)
    {
        setObjectName(QStringLiteral("chartUnavailable"));
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
        setText(QCoreApplication::translate("PassengerCharts", "The chart cannot be shown: %1").arg(error));
    }

    QWidget* Widget() override { return this; }
    QCustomPlot* Plot() override { return nullptr; }
    QCPBars* EnterBars() const override { return nullptr; }
    QCPBars* LeaveBars() const override { return nullptr; }
    QWidget* HoverNote() const override { return nullptr; }
    void SetEnterVisible(bool) override { }
    void SetLeaveVisible(bool) override { }
    void SetLineChart(bool) override { }
    void SetCountType(int) override { }
    void SetTotalData(const CTrafficStatisticsData&) override { }
    void SetTimeRange(int, int) override { }
    void SetChartVisible(bool) override { }
    void SetupAxes(unsigned, unsigned) override { }
    void ApplyChartKind() override { }
    void DrawSeries(bool, bool, bool, const CTrafficStatisticsData&) override { }
    void OnXAxisChanged(int) override { }

    void AddRealData(const CPassengerRealData&) override { }
    void ClearData() override { }
    void UpdateAxes() override { }
    void DrawCurves() override { }
    const QList<CPassengerRealData>& RealList() const override { return m_none; }

private:
    // The empty list that RealList returns, which lives as long as the widget.
    QList<CPassengerRealData> m_none;
};

const ChartEntries& BesideExecutable()
{
    // As a function-local static, the load runs on the first call only, and a failure is kept too,
    // so later charts never retry it. QLibrary adds the platform's prefix and suffix to the bare
    // name.
    static const ChartEntries entries = LoadChartEntries(CCommonUtil::GetModulePath() + QLatin1String(kChartModule));
    return entries;
}

} // namespace

ChartEntries LoadChartEntries(const QString& file)
{
    // Never unloaded: the charts it makes live as long as their tabs.
    QLibrary module(file);
    ChartEntries entries;
    if (module.load()) {
        entries.report = reinterpret_cast<CreateReportChartFn>(module.resolve(kCreateReportChart));
        entries.real = reinterpret_cast<CreateRealChartFn>(module.resolve(kCreateRealChart));
    }
    // One missing entry clears both, so a half-resolved module is never used.
    if (!entries.report || !entries.real) {
        entries = ChartEntries();
        entries.error = module.errorString();
        ORVANE_LOG(4, "People-counting chart module not loaded: %s", qUtf8Printable(entries.error));
    }
    return entries;
}

IReportChart* CreateReportChart(QWidget* parent, const ChartEntries& entries)
{
    // Null entries give the label, which carries the loader's error text.
    if (entries.report)
        return entries.report(parent);
    return new ChartUnavailable(parent, entries.error);
}

IRealChart* CreateRealChart(QWidget* parent, const ChartEntries& entries)
{
    if (entries.real)
        return entries.real(parent);
    return new ChartUnavailable(parent, entries.error);
}

IReportChart* CreateReportChart(QWidget* parent)
{
    return CreateReportChart(parent, BesideExecutable());
}

IRealChart* CreateRealChart(QWidget* parent)
{
    return CreateRealChart(parent, BesideExecutable());
}

void PlaceChart(QWidget* placeholder, QWidget* chart)
{
    // Taking the placeholder's name keeps lookups by that name working.
    chart->setObjectName(placeholder->objectName());
    chart->setSizePolicy(placeholder->sizePolicy());
    // The placeholder's parent must have a layout. replaceWidget hands back the old layout item,
    // which is deleted here, and the chart is reparented to the layout's widget.
    QLayout* layout = placeholder->parentWidget()->layout();
    delete layout->replaceWidget(placeholder, chart);
    delete placeholder;
}

} // namespace passengercharts
