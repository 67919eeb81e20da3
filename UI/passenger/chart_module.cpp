// The chart module's entries (libOrvaneCharts): the two people-counting charts
// and the QCustomPlot they draw with, loaded with the first people-counting tab.
#include "passenger/custom_plot_ex.h"
#include "passenger/custom_plot_real.h"

extern "C" __attribute__((visibility("default"))) IReportChart* OrvaneCreateReportChart(QWidget* parent)
{
    return new CustomPlotEx(parent);
}

extern "C" __attribute__((visibility("default"))) IRealChart* OrvaneCreateRealChart(QWidget* parent)
{
    return new CustomPlotReal(parent);
}
