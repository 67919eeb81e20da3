/*
 * Draws a report's entered and left counts per time unit on QCustomPlot, as curves or as bars. The
 * constructor builds four bar layers and three graphs once. SetupAxes sets ranges and ticks for a
 * new result, DrawSeries colours the layers, and OnXAxisChanged moves the 30-unit window. Pointer
 * moves over the plotting area go through UpdateHoverNote to ShowLineTip or ShowBarTip, which read
 * the record from SetTotalData and the flags from SetEnterVisible, SetLeaveVisible and
 * SetLineChart.
 */
#include "passenger/custom_plot_ex.h"

#include <algorithm>

#include "passenger/infornote.h"
#include "passenger/passenger_colors.h"
#include "passenger/passenger_time.h"

namespace {
// An all-zero result still gets a value range of 0 to 10.
constexpr unsigned kMinTop = 10;
constexpr int kFewUnits = 8; // below this, seven unit slots stay visible
// Fewer than eight units keep the key range of seven, 0.5 to 7.6.
constexpr double kFewUnitsUpper = 7.6;
constexpr int kLabelsTurnAt = 21;
constexpr double kTurnedLabels = 60;
// Paired bars stand at k - 0.2 and k + 0.2; at width 0.3 they span k - 0.35 to k - 0.05 and k +
// 0.05 to k + 0.35.
constexpr double kBarOffset = 0.2;
constexpr double kPairBarWidth = 0.3;
constexpr double kSingleBarWidth = 0.5;
constexpr int kNoteOffset = 10;

// Widened so the times 12 cannot wrap: 47 gives 564 / 10 = 56, while 5 gives 6, which is raised to
// 10.
unsigned TopOf(unsigned maxValue)
{
    return std::max<unsigned>(kMinTop, static_cast<unsigned>(static_cast<unsigned long long>(maxValue) * 12 / 10));
}
} // namespace

CustomPlotEx::CustomPlotEx(QWidget* parent)
    : QCustomPlot(parent)
    , m_pNote(new CInfornote(this))
{
    // Without tracking, moves would reach mouseMoveEvent only while a button is held.
    setMouseTracking(true);
    m_pNote->hide();
    setBackground(QBrush(passengercolor::ChartBackground()));
    axisRect()->setBackground(QBrush(passengercolor::PlotArea()));
    xAxis->setVisible(false);
    yAxis->setVisible(false);
    // Added in drawing order: the hovered bar covers its outline, which covers the series.
    m_pEnterBars = new QCPBars(xAxis, yAxis);
    m_pLeaveBars = new QCPBars(xAxis, yAxis);
    m_pFrameBar = new QCPBars(xAxis, yAxis);
    m_pMarkBar = new QCPBars(xAxis, yAxis);
    for (QCPBars* bars : { m_pEnterBars, m_pLeaveBars, m_pFrameBar, m_pMarkBar }) {
        bars->setPen(Qt::NoPen);
        bars->setBrush(passengercolor::Transparent());
    }
    // Graph 0 is the entered curve, 1 the left curve and 2 the dotted guide of ShowLineTip.
    for (int i = 0; i < 3; ++i)
        addGraph(xAxis, yAxis);
    SetChartVisible(false);
}

void CustomPlotEx::SetTimeRange(int start, int end)
{
    m_nStartTime = start;
    m_nEndTime = end;
}

void CustomPlotEx::SetChartVisible(bool visible)
{
    xAxis->setVisible(visible);
    yAxis->setVisible(visible);
    for (int i = 0; i < 3; ++i)
        graph(i)->setVisible(visible);
    for (QCPBars* bars : { m_pEnterBars, m_pLeaveBars, m_pFrameBar, m_pMarkBar })
        bars->setVisible(visible);
    // The note always goes; m_bHoverEnabled then gates both mouse handlers.
    m_pNote->hide();
    m_bHoverEnabled = visible;
    replot();
}

QWidget* CustomPlotEx::HoverNote() const
{
    return m_pNote;
}

void CustomPlotEx::GetUnitLabel(int type, int unit, QString& text, bool shortForm) const
{
    text = passengertime::UnitLabel(type, m_nStartTime, unit, shortForm);
}

void CustomPlotEx::SetupAxes(unsigned units, unsigned maxValue)
{
    SetChartVisible(true);
    yAxis->setLabel(tr("People"));
    yAxis->setLabelColor(passengercolor::Highlight());
    // Unit k sits at key k, hence the start at 0.5: 3 units give 0.5 to 7.6, 20 give 0.5 to 20.6,
    // and 100 give 0.5 to 30.6.
    const double upper = units < static_cast<unsigned>(kFewUnits)
        ? kFewUnitsUpper
        : std::min<unsigned>(units, kWindowUnits) + 0.6;
    xAxis->setRange(0.5, upper);
    yAxis->setRange(0, TopOf(maxValue));
    const QPen axisPen(passengercolor::Axis());
    for (QCPAxis* axis : { xAxis, yAxis }) {
        axis->setTickLabelColor(passengercolor::Axis());
        axis->setBasePen(axisPen);
        axis->setTickPen(axisPen);
        axis->setSubTicks(false);
        axis->setTickLength(0, 5);
    }
    // The library picks the value step; the key axis labels every unit.
    yAxis->setTicker(QSharedPointer<QCPAxisTicker>::create());
    xAxis->setTicker(QSharedPointer<QCPAxisTickerText>::create());
    xAxis->setTickLabels(false);
    // This replot lets the automatic ticker fill the tick vector, and its step is then frozen in a
    // fixed ticker; ticks 0, 20, 40 give a step of 20. With fewer than two ticks the whole range
    // is the step, rounded and never below 1.
    replot();
    const QVector<double> ticks = yAxis->tickVector();
    const double step = ticks.size() >= 2 ? ticks.at(1) - ticks.at(0) : yAxis->range().size();
    auto fixed = QSharedPointer<QCPAxisTickerFixed>::create();
    fixed->setTickStep(std::max(1, static_cast<int>(step + 0.5)));
    fixed->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    yAxis->setTicker(fixed);
    SetXAxisLabels(1, static_cast<int>(units));
}

void CustomPlotEx::SetXAxisLabels(int first, int last)
{
    auto ticker = xAxis->ticker().dynamicCast<QCPAxisTickerText>();
    if (!ticker) {
        ticker = QSharedPointer<QCPAxisTickerText>::create();
        xAxis->setTicker(ticker);
    }
    ticker->clear();
    for (int unit = first; unit <= last; ++unit) {
        QString label;
        GetUnitLabel(m_nCountType, unit, label, true);
        ticker->addTick(unit, label);
    }
    xAxis->setTickLabels(true);
    // Labels stay level while the last label is below 21 and turn 60 degrees from then on.
    xAxis->setTickLabelRotation(last < kLabelsTurnAt ? 0 : kTurnedLabels);
}

void CustomPlotEx::ApplyChartKind()
{
    xAxis->grid()->setVisible(m_bLineChart);
}

void CustomPlotEx::OnXAxisChanged(int value)
{
    // Value 0 shows 0.5 to 30.6 with units 1 to 30; value 10 shows 9.5 to 40.6 with units 10 to
    // 40.
    if (value == 0) {
        xAxis->setRange(0.5, kWindowUnits + 0.6);
        SetXAxisLabels(1, kWindowUnits);
    } else {
        xAxis->setRange(value - 0.5, value + kWindowUnits + 0.6);
        SetXAxisLabels(value, value + kWindowUnits);
    }
    replot();
}

unsigned CustomPlotEx::UnitCount() const
{
    return std::min<unsigned>(m_totalData.nCount, TRAFFIC_MAX_UNITS);
}

double CustomPlotEx::RaisedToMinBar(double value) const
{
    // Pixel y grows downward, so the smaller pixel is the higher point: a 0 count still gets a
    // 5-pixel stub, and a tall bar keeps its value. It needs the axis range and size, so SetupAxes
    // must come first.
    const double bottom = yAxis->coordToPixel(yAxis->range().lower);
    return yAxis->pixelToCoord(std::min(bottom - kMinBarPixels, yAxis->coordToPixel(value)));
}

void CustomPlotEx::DrawLineSeries(
    const QVector<double>& keys, const QVector<double>& values, int graphIndex, const QColor& colour)
{
    graph(graphIndex)->setData(keys, values);
    graph(graphIndex)->setPen(QPen(colour, 2));
    graph(graphIndex)->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 4));
}

void CustomPlotEx::DrawSeries(bool entered, bool left, bool line, const CTrafficStatisticsData& total)
{
    const int n = static_cast<int>(std::min<unsigned>(total.nCount, TRAFFIC_MAX_UNITS));
    // A record of no units leaves the previous drawing as it was.
    if (n == 0)
        return;
    // Pairing follows the stored flags, as ShowBarTip does, not the arguments.
    const bool both = m_bEnterVisible && m_bLeaveVisible;
    QVector<double> curveKeys(n), enterValues(n), leaveValues(n);
    QVector<double> enterBarKeys(n), leaveBarKeys(n), enterBarValues(n), leaveBarValues(n);
    for (int i = 0; i < n; ++i) {
        const double k = i + 1;
        curveKeys[i] = k;
        enterValues[i] = total.nEnterNum[i];
        leaveValues[i] = total.nLeaveNum[i];
        enterBarKeys[i] = both ? k - kBarOffset : k;
        leaveBarKeys[i] = both ? k + kBarOffset : k;
        enterBarValues[i] = RaisedToMinBar(total.nEnterNum[i]);
        leaveBarValues[i] = RaisedToMinBar(total.nLeaveNum[i]);
    }
    // Every layer and graph, hover outline included, turns transparent first, so a series switched
    // off or the other chart kind disappears; the data stays.
    for (QCPBars* bars : { m_pEnterBars, m_pLeaveBars, m_pFrameBar, m_pMarkBar })
        bars->setBrush(passengercolor::Transparent());
    for (int g = 0; g < 3; ++g)
        graph(g)->setPen(QPen(passengercolor::Transparent()));
    if (line) {
        if (entered)
            DrawLineSeries(curveKeys, enterValues, 0, passengercolor::Entered());
        if (left)
            DrawLineSeries(curveKeys, leaveValues, 1, passengercolor::Left());
    } else {
        const double width = both ? kPairBarWidth : kSingleBarWidth;
        if (entered) {
            m_pEnterBars->setWidth(width);
            m_pEnterBars->setData(enterBarKeys, enterBarValues);
            m_pEnterBars->setPen(Qt::NoPen);
            m_pEnterBars->setBrush(passengercolor::Entered());
        }
        if (left) {
            m_pLeaveBars->setWidth(width);
            m_pLeaveBars->setData(leaveBarKeys, leaveBarValues);
            m_pLeaveBars->setPen(Qt::NoPen);
            m_pLeaveBars->setBrush(passengercolor::Left());
        }
    }
    replot();
}

void CustomPlotEx::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bHoverEnabled)
        return;
    const QPoint at = event->localPos().toPoint();
    if (!axisRect()->rect().contains(at))
        return;
    m_hoverPoint = at;
    UpdateHoverNote(m_bEnterVisible, m_bLeaveVisible, m_bLineChart);
}

void CustomPlotEx::leaveEvent(QEvent* event)
{
    Q_UNUSED(event);
    if (!m_bHoverEnabled)
        return;
    replot();
    m_pNote->hide();
}

void CustomPlotEx::UpdateHoverNote(bool entered, bool left, bool line)
{
    if (!entered && !left)
        return;
    // The integer part of x is the unit, since unit k covers k - 0.5 to k + 0.5: key 2.6 gives x
    // 3.1, which is unit 3. Left of the first unit or past UnitCount, the note stays as it was.
    const double x = xAxis->pixelToCoord(m_hoverPoint.x()) + 0.5;
    const int k = static_cast<int>(x);
    const double y = yAxis->pixelToCoord(m_hoverPoint.y());
    if (x < 1 || k > static_cast<int>(UnitCount()))
        return;
    // Both counts are hidden here, and each tip shows only the ones it fills.
    m_pNote->SetCountVisible(false);
    QString label;
    GetUnitLabel(m_nCountType, k, label, false);
    m_pNote->SetAxisText(label);
    if (line)
        ShowLineTip(entered, left, m_totalData, x);
    else
        ShowBarTip(entered, left, m_totalData, x);
    const double px = xAxis->coordToPixel(k + kBarOffset);
    const double py = yAxis->coordToPixel(y) + kNoteOffset;
    // The note is sized to its new texts first, then placed at unit k + 0.2 and 10 pixels below
    // the pointer, pulled back inside the right and bottom edges.
    m_pNote->adjustSize();
    const int noteX = static_cast<int>(width() < m_pNote->width() + px ? width() - m_pNote->width() : px);
    const int noteY = static_cast<int>(height() < m_pNote->height() + py ? height() - m_pNote->height() : py);
    m_pNote->show();
    m_pNote->move(noteX, noteY);
    replot();
}

void CustomPlotEx::ShowLineTip(bool entered, bool left, const CTrafficStatisticsData& total, double x)
{
    const int k = static_cast<int>(x);
    const int i = k - 1;
    if (entered)
        m_pNote->SetEnterText(tr("Total People Entered: %1").arg(total.nEnterNum[i]));
    if (left)
        m_pNote->SetLeaveText(tr("Total People Left: %1").arg(total.nLeaveNum[i]));
    // The guide runs at key k from 0 to max(10, largest count x 1.2), with no point markers.
    const double top = TopOf(GetMaxValue(total.nEnterNum, total.nLeaveNum, total.nCount));
    graph(2)->setData(QVector<double> { double(k), double(k) }, QVector<double> { 0, top });
    graph(2)->setPen(QPen(QBrush(passengercolor::Highlight()), 1, Qt::DotLine));
    graph(2)->setScatterStyle(QCPScatterStyle());
}

void CustomPlotEx::ShowBarTip(bool entered, bool left, const CTrafficStatisticsData& total, double x)
{
    const int k = static_cast<int>(x);
    const int i = k - 1;
    // c is the pointer's key: at 3.8, k is 4 and 3.5 < 3.8 <= 4 picks the entered bar, while at
    // 4.2 the left one is picked. With one series shown, that series is the hovered one.
    const double c = x - 0.5;
    const bool both = entered && left;
    // Which bar the pointer is on: with both series, the left half of a unit is the entered one.
    const bool enteredHovered = both ? (k - 0.5 < c && c <= k) : entered;
    const double key = both ? (enteredHovered ? k - kBarOffset : k + kBarOffset) : k;
    double value = 0;
    if (enteredHovered) {
        value = total.nEnterNum[i];
        m_pNote->SetEnterText(tr("Total People Entered: %1").arg(total.nEnterNum[i]));
    } else {
        value = total.nLeaveNum[i];
        m_pNote->SetLeaveText(tr("Total People Left: %1").arg(total.nLeaveNum[i]));
    }
    // The mark repaints the hovered bar over the frame, which takes the other series' colour.
    m_pMarkBar->setBrush(enteredHovered ? passengercolor::Entered() : passengercolor::Left());
    m_pFrameBar->setBrush(enteredHovered ? passengercolor::Left() : passengercolor::Entered());
    value = RaisedToMinBar(value);
    const double half = both ? kPairBarWidth / 2 : kSingleBarWidth / 2;
    // edge is 4 pixels in key units at this zoom, so the frame shows 2 pixels on each side, and
    // outline sets its top 2 pixels above the raised value.
    const double edge = xAxis->pixelToCoord(xAxis->coordToPixel(key + half) + 4) - (key + half);
    const double outline = yAxis->pixelToCoord(yAxis->coordToPixel(value) - 2);
    const double barWidth = both ? kPairBarWidth : kSingleBarWidth;
    m_pMarkBar->setWidth(barWidth);
    m_pMarkBar->setData(QVector<double> { key, key }, QVector<double> { 0, value });
    m_pMarkBar->setPen(Qt::NoPen);
    m_pFrameBar->setWidth(barWidth + edge);
    m_pFrameBar->setData(QVector<double> { key, key }, QVector<double> { 0, outline });
    m_pFrameBar->setPen(Qt::NoPen);
}

#include "moc_custom_plot_ex.cpp"
