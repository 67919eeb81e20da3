#pragma once
// The realtime tab's small chart: the last seven refreshes of today's totals
// as three curves (entered, left, still inside) over seven fixed slots, the
// oldest in slot 0. It draws no tick labels; it signals the time texts of
// its ends and the top of its value range for the tab's own labels.

#include <QList>
#include <QString>

#include <qcustomplot.h>

#include "passenger/passenger_charts.h"
#include "records_passenger.h"

class CustomPlotReal : public QCustomPlot, public IRealChart {
    Q_OBJECT

public:
    explicit CustomPlotReal(QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }
    QCustomPlot* Plot() override { return this; }
    void AddRealData(const CPassengerRealData& data) override;
    void ClearData() override;
    void UpdateAxes() override;
    void DrawCurves() override;
    // Raises `value` to the largest entered or left count kept, then makes it
    // max(10, value x 1.2), truncated.
    void GetMaxValue(unsigned& value) const;
    // The oldest point's time, and the seventh's once seven are kept; the
    // strings are left alone otherwise.
    void GetAxisLabels(QString& first, QString& last) const;

    const QList<CPassengerRealData>& RealList() const override { return m_realList; }

signals:
    void update_axislabel(QString first, QString last, quint32 bottom, quint32 top);

private:
    QList<CPassengerRealData> m_realList;
};
