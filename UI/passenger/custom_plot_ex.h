#pragma once
// The report tab's chart: people entered and left per time unit as a line or
// a bar chart, one labelled tick per unit (unit k at key k), at most 30 units
// at a time with the tab's scroll bar moving the window. While the pointer
// moves over the plotting area a note shows the unit's time and counts, and
// the hovered unit is marked: a dotted guide line, or an outlined bar.

#include <QPoint>
#include <QPointF>
#include <QString>

#include <qcustomplot.h>

#include "records_passenger.h"

class CInfornote;

class CustomPlotEx : public QCustomPlot {
    Q_OBJECT

public:
    static constexpr int kWindowUnits = 30; // units a new result shows
    static constexpr int kMinBarPixels = 5;

    explicit CustomPlotEx(QWidget* parent = nullptr);

    void SetEnterVisible(bool visible) { m_bEnterVisible = visible; }
    void SetLeaveVisible(bool visible) { m_bLeaveVisible = visible; }
    void SetLineChart(bool line) { m_bLineChart = line; }
    void SetCountType(int type) { m_nCountType = type; }
    void SetTotalData(const CTrafficStatisticsData& total) { m_totalData = total; }
    void SetTimeRange(int start, int end);
    // Shows or hides axes and series; hidden, the hover is off.
    void SetChartVisible(bool visible);
    // Axes, ranges, pens and labels for a new result of `units` units.
    void SetupAxes(unsigned units, unsigned maxValue);
    // Vertical grid lines in the line chart only.
    void ApplyChartKind();
    // Redraws the shown series from the record; nothing for a record of 0 units.
    void DrawSeries(bool entered, bool left, bool line, const CTrafficStatisticsData& total);

    // The largest of the first `units` entries of both arrays; 0 for no units.
    static unsigned GetMaxValue(const unsigned* entered, const unsigned* left, unsigned units);
    // The time text of a unit (from 1), short for the axis, long for the note and rows.
    void GetUnitLabel(int type, int unit, QString& text, bool shortForm) const;

    CInfornote* Note() const { return m_pNote; }
    QCPBars* EnterBars() const { return m_pEnterBars; }
    QCPBars* LeaveBars() const { return m_pLeaveBars; }
    QCPBars* FrameBar() const { return m_pFrameBar; }
    QCPBars* MarkBar() const { return m_pMarkBar; }
    bool IsHoverEnabled() const { return m_bHoverEnabled; }
    int GetCountType() const { return m_nCountType; }
    int GetStartTime() const { return m_nStartTime; }
    int GetEndTime() const { return m_nEndTime; }

public slots:
    // Scroll bar value: the window of units shown.
    void OnXAxisChanged(int value);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetXAxisLabels(int first, int last);
    void DrawLineSeries(const QVector<double>& keys, const QVector<double>& values, int graphIndex, const QColor& colour);
    // A value raised so that its bar stands at least kMinBarPixels high.
    double RaisedToMinBar(double value) const;
    void UpdateHoverNote(bool entered, bool left, bool line);
    void ShowLineTip(bool entered, bool left, const CTrafficStatisticsData& total, double x);
    void ShowBarTip(bool entered, bool left, const CTrafficStatisticsData& total, double x);
    unsigned UnitCount() const;

    CInfornote* m_pNote;
    bool m_bEnterVisible = false;
    bool m_bLeaveVisible = false;
    bool m_bLineChart = true;
    bool m_bHoverEnabled = false;
    CTrafficStatisticsData m_totalData;
    int m_nCountType = -1;
    QPointF m_hoverPoint { -1, -1 };
    QCPBars* m_pEnterBars;
    QCPBars* m_pLeaveBars;
    QCPBars* m_pFrameBar;
    QCPBars* m_pMarkBar;
    int m_nStartTime = 0;
    int m_nEndTime = 0;
};
