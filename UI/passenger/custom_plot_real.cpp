/*
 * Keeps up to seven realtime records, oldest first, and draws their entered, left and inside
 * counts as three curves over fixed slots 0 to 6. AddRealData and ClearData only change the list.
 * UpdateAxes rescales the value axis from the list and emits the end labels and range, and
 * DrawCurves plots it, so both must be run after each change.
 */
#include "passenger/custom_plot_real.h"

#include <algorithm>

#include "passenger/passenger_colors.h"

namespace {
constexpr unsigned kMinTop = 10;
constexpr int kCurveWidth = 2;
constexpr double kPointSize = 4;
} // namespace

CustomPlotReal::CustomPlotReal(QWidget* parent)
    : QCustomPlot(parent)
{
    setMouseTracking(true);
    for (int i = 0; i < 3; ++i)
        addGraph(xAxis, yAxis);
    // With no records yet, the range is 0 to 10 and both labels are empty.
    UpdateAxes();
}

void CustomPlotReal::AddRealData(const CPassengerRealData& data)
{
    m_realList.append(data);
    // With one record added per call, at most seven are ever kept.
    while (m_realList.size() > kSlots)
        m_realList.removeFirst();
}

void CustomPlotReal::ClearData()
{
    m_realList.clear();
}

void CustomPlotReal::GetMaxValue(unsigned& value) const
{
    for (const CPassengerRealData& data : m_realList)
        value = std::max({ value, data.nEnter, data.nLeave });
    // Widened before the times 12: a largest count of 23 gives 276 / 10 = 27.
    value = std::max<unsigned>(kMinTop, static_cast<unsigned>(static_cast<unsigned long long>(value) * 12 / 10));
}

void CustomPlotReal::GetAxisLabels(QString& first, QString& last) const
{
    if (!m_realList.isEmpty())
        first = QString::fromStdString(m_realList.first().strTime);
    if (m_realList.size() == kSlots)
        last = QString::fromStdString(m_realList.at(kSlots - 1).strTime);
}

void CustomPlotReal::UpdateAxes()
{
    auto xTicker = QSharedPointer<QCPAxisTickerFixed>::create();
    xTicker->setTickStep(1);
    xTicker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    xAxis->setTicker(xTicker);
    // One key per slot with a fixed step of 1, so the x grid falls on each slot.
    xAxis->setRange(0, kSlots - 1);
    axisRect()->setupFullAxesBox(false);
    yAxis->grid()->setVisible(false);
    axisRect()->setBackground(QBrush(passengercolor::PlotArea()));
    setBackground(QBrush(passengercolor::ChartBackground()));
    xAxis->setTickLabels(false);
    yAxis->setTickLabels(false);
    setContentsMargins(0, 0, 0, 0);
    xAxis->setLabelPadding(0);
    xAxis->setTickLabelPadding(0);
    const QPen axisPen(passengercolor::PlotArea(), 2);
    for (QCPAxis* axis : { xAxis, yAxis, xAxis2, yAxis2 }) {
        axis->setTicks(false);
        axis->setSubTicks(false);
        axis->setBasePen(axisPen);
    }
    // This must start at 0, because GetMaxValue only raises it.
    unsigned top = 0;
    GetMaxValue(top);
    yAxis->setRange(0, top);
    auto yTicker = QSharedPointer<QCPAxisTickerFixed>::create();
    // A step equal to the top puts value ticks at 0 and the top only.
    yTicker->setTickStep(top);
    yTicker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    yAxis->setTicker(yTicker);
    QString first;
    QString last;
    GetAxisLabels(first, last);
    emit update_axislabel(first, last, 0, top);
}

void CustomPlotReal::DrawCurves()
{
    QVector<double> keys(kSlots, 0);
    QVector<double> entered(kSlots, 0);
    QVector<double> left(kSlots, 0);
    QVector<double> inside(kSlots, 0);
    // Slots past the kept records stay at key 0, value 0; with three records, the other four
    // points all sit at the origin.
    for (int i = 0; i < m_realList.size() && i < kSlots; ++i) {
        keys[i] = i;
        entered[i] = m_realList.at(i).nEnter;
        left[i] = m_realList.at(i).nLeave;
        inside[i] = m_realList.at(i).nRemain;
    }
    for (int g = 0; g < 3; ++g)
        graph(g)->setPen(QPen(passengercolor::Transparent()));
    // Graph 0 is entered, drawn with circles; graphs 1 and 2, left and inside, use squares.
    const struct {
        const QVector<double>& values;
        QColor colour;
        QCPScatterStyle::ScatterShape shape;
    } curves[] = { { entered, passengercolor::Entered(), QCPScatterStyle::ssCircle },
        { left, passengercolor::Left(), QCPScatterStyle::ssSquare },
        { inside, passengercolor::Inside(), QCPScatterStyle::ssSquare } };
    for (int g = 0; g < 3; ++g) {
        graph(g)->setData(keys, curves[g].values);
        graph(g)->setPen(QPen(curves[g].colour, kCurveWidth));
        graph(g)->setScatterStyle(QCPScatterStyle(curves[g].shape, kPointSize));
    }
    replot();
}

#include "moc_custom_plot_real.cpp"
