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

#include "passenger/passenger_charts.h"
#include "records_passenger.h"

class CInfornote;

class CustomPlotEx : public QCustomPlot, public IReportChart {
    Q_OBJECT

public:
    static constexpr int kMinBarPixels = 5;

    explicit CustomPlotEx(QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }
    QCustomPlot* Plot() override { return this; }
    void SetEnterVisible(bool visible) override { m_bEnterVisible = visible; }
    void SetLeaveVisible(bool visible) override { m_bLeaveVisible = visible; }
    void SetLineChart(bool line) override { m_bLineChart = line; }
    void SetCountType(int type) override { m_nCountType = type; }
    void SetTotalData(const CTrafficStatisticsData& total) override { m_totalData = total; }
    void SetTimeRange(int start, int end) override;
    void SetChartVisible(bool visible) override;
    void SetupAxes(unsigned units, unsigned maxValue) override;
    void ApplyChartKind() override;
    void DrawSeries(bool entered, bool left, bool line, const CTrafficStatisticsData& total) override;

    // The time text of a unit (from 1), short for the axis, long for the note.
    void GetUnitLabel(int type, int unit, QString& text, bool shortForm) const;

    CInfornote* Note() const { return m_pNote; }
    QWidget* HoverNote() const override;
    QCPBars* EnterBars() const override { return m_pEnterBars; }
    QCPBars* LeaveBars() const override { return m_pLeaveBars; }
    QCPBars* FrameBar() const { return m_pFrameBar; }
    QCPBars* MarkBar() const { return m_pMarkBar; }
    bool IsHoverEnabled() const { return m_bHoverEnabled; }
    int GetCountType() const { return m_nCountType; }
    int GetStartTime() const { return m_nStartTime; }
    int GetEndTime() const { return m_nEndTime; }

public slots:
    void OnXAxisChanged(int value) override;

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
