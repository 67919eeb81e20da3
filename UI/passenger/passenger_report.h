#pragma once
// The "Report Statistics" tab of the people-counting page. The operator ticks
// counting channels, picks a counting type (minute, hour, day, month) and a
// range of at most 60 units, or a quick range, and starts a search; the tab
// polls it behind a progress overlay with a Stop button, then sums the
// channels into a line or bar chart and lists one row per channel and unit,
// grouped by channel or by time, for export as CSV.

#include <QList>
#include <QString>
#include <QWidget>

#include <list>

#include "records_passenger.h"

class CPassengerModelEx;
class IReportChart;
class PassengerProgress;
class PassengerVideoChnPanel;
class QButtonGroup;
class QModelIndex;
class QTimer;
struct PopMsg;
namespace passengertime {
struct QuickRange;
}

namespace Ui {
class PassengerReport;
}

class PassengerReport : public QWidget {
    Q_OBJECT

public:
    static constexpr int kProgressMs = 1000;
    static constexpr int kStatTypeSearch = 2;

    explicit PassengerReport(QWidget* parent = nullptr);
    ~PassengerReport() override;

    // Clears the chart, the rows and the condition.
    void ResetReport();
    // Finishes a running search, unticks every channel and selects "By Day".
    void StopAndReset();

    // Writes the rows under the title as CSV; false, after telling the
    // operator, when the file could not be written whole.
    bool WriteCsv(const QString& path, const QString& title);
    // The export's title from the shown result's condition; empty without one.
    QString GetExportTitle(int type) const;
    // The text of a counting type, as the combo shows it.
    static QString CountTypeText(int type);

    bool IsSearching() const { return m_bSearching; }
    long long SearchHandle() const { return m_lHandle; }
    int PendingUnits() const { return m_nUnitCount; }
    const CTrafficStatisticsCond& Condition() const { return m_cond; }
    // The condition of the result on show (empty after a reset).
    const CTrafficStatisticsCond& ShownCondition() const { return m_shownCond; }
    const QList<CPassengerInfo>& Rows() const { return m_rows; }
    const std::list<CTrafficStatisticsData>& Results() const { return m_results; }
    const CTrafficStatisticsData& Total() const { return m_total; }
    bool IsLineChart() const { return m_bLineChart; }
    IReportChart* Chart() const { return m_pChart; }
    PassengerProgress* Progress() const { return m_pProgress; }
    PassengerVideoChnPanel* ChannelPanel() const;
    CPassengerModelEx* Model() const { return m_pModel; }

private slots:
    void on_btn_Statistics_clicked();
    void on_btn_Curvegraph_clicked();
    void on_btn_Bargraph_clicked();
    void OnCheckedEnterClicked(bool checked);
    void OnCheckedLeftClicked(bool checked);
    void on_btn_Export_clicked();
    void mouseEnterEncView(QModelIndex index);
    void onHeaderClicked(int column);
    void OnStopSearchData();
    void OnGetSearchProgress();
    void OnCustomSearchType(int index);
    void OnBtnTodayClicked();
    void OnBtnLastSevenClicked();
    void OnBtnLastThirtyClicked();

private:
    // The ticked channels into a fresh condition; false, told, when none is ticked.
    bool TakeCheckedChannels();
    void ResetCondition(CTrafficStatisticsCond& cond) const;
    bool CheckTimeRange();
    void StartSearch();
    void RunQuickRange(const passengertime::QuickRange& range);
    void SelectCountType(int type);
    void SetDefaultTimeRange(int type);
    void SumChannels();
    void ShowAllSeries();
    void FeedChart();
    void FillRowsByChannel(int type, int units, std::list<CTrafficStatisticsData>& results);
    void FillRowsByTime(int type, int units, const std::list<CTrafficStatisticsData>& results);
    QString UnitLabel(int type, int unit) const;
    void UpdateScrollBar(int units);
    void SetEnterIcon(bool line, bool shown);
    void SetLeaveIcon(bool line, bool shown);
    void RedrawSeries();
    void ClearResult();
    void ShowPopup(int type, const QString& text);

    Ui::PassengerReport* ui;
    IReportChart* m_pChart;
    CPassengerModelEx* m_pModel;
    QList<CPassengerInfo> m_rows;
    std::list<CTrafficStatisticsData> m_results;
    CTrafficStatisticsData m_total;
    bool m_bEnterShown = false;
    bool m_bLeaveShown = false;
    bool m_bLineChart = true;
    CTrafficStatisticsCond m_cond;
    // What the shown rows and chart were searched with: a refused Count
    // rewrites m_cond, never this.
    CTrafficStatisticsCond m_shownCond;
    QButtonGroup* m_pChartKinds;
    bool m_bSearching = false;
    long long m_lHandle = 0;
    QTimer* m_pProgressTimer;
    PassengerProgress* m_pProgress;
    int m_nUnitCount = 0;
};
