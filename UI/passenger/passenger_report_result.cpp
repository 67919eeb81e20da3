// The report tab's result: channels summed for the chart, rows grouped by
// channel or by time, chart kind and series, and the CSV export.
#include "passenger/passenger_report.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

#include "kit/custom_check.h"
#include "kit/export_file_dialog.h"
#include "kit/pop_info.h"
#include "kit/table_view_ex.h"
#include "passenger/passenger_charts.h"
#include "passenger/passenger_csv.h"
#include "passenger/passenger_model_ex.h"
#include "passenger/passenger_time.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "ui_passenger_report.h"

namespace {
// Style sheet template: %1 becomes an image path drawn as the button's icon, without a border.
const char* const kIconSheet = "QPushButton {qproperty-icon: url(%1); border: 0px;}";

QString IconSheet(const char* path)
{
    return QString::fromLatin1(kIconSheet).arg(QLatin1String(path));
}

// Caps a unit count at TRAFFIC_MAX_UNITS; every loop over the per-unit enter and leave arrays is
// bounded by it.
unsigned Units(unsigned count)
{
    return std::min<unsigned>(count, TRAFFIC_MAX_UNITS);
}
} // namespace

// Zeroes only the slots the previous total used, sets the new count from m_nUnitCount (a negative
// count becomes 0), then adds each record's units slot by slot: channels counting 3 and 5 entries
// in unit 0 give a total of 8 there.
void PassengerReport::SumChannels()
{
    const unsigned previous = Units(m_total.nCount);
    std::fill(m_total.nEnterNum, m_total.nEnterNum + previous, 0U);
    std::fill(m_total.nLeaveNum, m_total.nLeaveNum + previous, 0U);
    m_total.nCount = Units(static_cast<unsigned>(std::max(m_nUnitCount, 0)));
    for (const CTrafficStatisticsData& record : m_results) {
        const unsigned units = Units(record.nCount);
        for (unsigned j = 0; j < units; ++j) {
            m_total.nEnterNum[j] += record.nEnterNum[j];
            m_total.nLeaveNum[j] += record.nLeaveNum[j];
        }
    }
}

// Every new result starts with both series shown in the current chart kind, and the kind buttons
// appear.
void PassengerReport::ShowAllSeries()
{
    m_bEnterShown = true;
    m_bLeaveShown = true;
    SetEnterIcon(m_bLineChart, true);
    SetLeaveIcon(m_bLineChart, true);
    m_pChart->SetEnterVisible(true);
    m_pChart->SetLeaveVisible(true);
    ui->btn_Curvegraph->show();
    ui->btn_Bargraph->show();
}

// The y-axis top is the largest enter or leave value over the total's units; the time axis comes
// from the shown condition, not from m_cond.
void PassengerReport::FeedChart()
{
    IReportChart* chart = m_pChart;
    const unsigned top = IReportChart::GetMaxValue(m_total.nEnterNum, m_total.nLeaveNum, m_total.nCount);
    chart->SetTotalData(m_total);
    chart->SetCountType(m_shownCond.nTimeUnit);
    chart->SetTimeRange(m_shownCond.nBeginTime, m_shownCond.nEndTime);
    chart->SetupAxes(m_total.nCount, top);
    chart->DrawSeries(m_bEnterShown, m_bLeaveShown, m_bLineChart, m_total);
}

// Unit i becomes unit + 1 for the passengertime label: for days and months row 0 then names the
// first day or month, while for minutes and hours it names the end of the first unit (row 0 of an
// hourly count from 08:00 reads 09).
QString PassengerReport::UnitLabel(int type, int unit) const
{
    QString label;
    if (type >= TRAFFIC_UNIT_MINUTE && type <= TRAFFIC_UNIT_MONTH)
        label = passengertime::UnitLabel(type, m_shownCond.nBeginTime, unit + 1, false);
    return label;
}

// Writes each record's channel name into results, naming by id when the library cannot;
// FillRowsByTime only reads these names, so this grouping must run first on a new result.
void PassengerReport::FillRowsByChannel(int type, int units, std::list<CTrafficStatisticsData>& results)
{
    m_rows.clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    const int shown = std::min(units, TRAFFIC_MAX_UNITS);
    for (CTrafficStatisticsData& record : results) {
        CChannelBean chn;
        const int rc = svc->GetChnInfo(record.lChnId, chn);
        // A channel the library cannot name is listed by its id.
        record.strChnName = rc == SVC_OK ? chn.name : std::to_string(record.lChnId);
        const std::string result
            = (record.nResult == TRAFFIC_RESULT_OK ? tr("Succeeded") : tr("Failed")).toStdString();
        // Every record gets the same number of rows, the total's units, whatever its own nCount.
        for (int i = 0; i < shown; ++i) {
            CPassengerInfo row;
            row.strChnName = record.strChnName;
            row.strStatTime = UnitLabel(type, i).toStdString();
            row.strEnter = std::to_string(record.nEnterNum[i]);
            row.strLeave = std::to_string(record.nLeaveNum[i]);
            row.strResult = result;
            m_rows.append(row);
        }
    }
    m_pModel->Refresh();
}

// Unit-major order: all channels for the first unit, then all for the next, with the names set
// earlier by FillRowsByChannel.
void PassengerReport::FillRowsByTime(int type, int units, const std::list<CTrafficStatisticsData>& results)
{
    m_rows.clear();
    const int shown = std::min(units, TRAFFIC_MAX_UNITS);
    for (int i = 0; i < shown; ++i) {
        const std::string label = UnitLabel(type, i).toStdString();
        for (const CTrafficStatisticsData& record : results) {
            CPassengerInfo row;
            row.strChnName = record.strChnName;
            row.strStatTime = label;
            row.strEnter = std::to_string(record.nEnterNum[i]);
            row.strLeave = std::to_string(record.nLeaveNum[i]);
            row.strResult = (record.nResult == TRAFFIC_RESULT_OK ? tr("Succeeded") : tr("Failed")).toStdString();
            m_rows.append(row);
        }
    }
    m_pModel->Refresh();
}

void PassengerReport::onHeaderClicked(int column)
{
    // Regrouped as the result on show was searched, whatever was asked since.
    if (column == CPassengerModelEx::COL_CHANNEL)
        FillRowsByChannel(m_shownCond.nTimeUnit, static_cast<int>(m_total.nCount), m_results);
    else if (column == CPassengerModelEx::COL_TIME)
        FillRowsByTime(m_shownCond.nTimeUnit, static_cast<int>(m_total.nCount), m_results);
}

// The bar appears only when the units outrun the chart's window; with W window units over N units
// it runs from 0 to N − W and starts at 0.
void PassengerReport::UpdateScrollBar(int units)
{
    if (units <= IReportChart::kWindowUnits) {
        ui->HScrollBar->hide();
        return;
    }
    ui->HScrollBar->setMaximum(units - IReportChart::kWindowUnits);
    ui->HScrollBar->setValue(0);
    ui->HScrollBar->show();
}

// A hidden series shows a gray icon of the chart's shape; a shown one shows its own coloured line
// or bar.
void PassengerReport::SetEnterIcon(bool line, bool shown)
{
    if (!shown)
        ui->btn_EnterIcon->setStyleSheet(IconSheet(line ? ":/pic/statistic/line_gray.png" : ":/pic/statistic/bar_gray.png"));
    else
        ui->btn_EnterIcon->setStyleSheet(IconSheet(line ? ":/pic/statistic/enter_line.png" : ":/pic/statistic/enter_bar.png"));
}

void PassengerReport::SetLeaveIcon(bool line, bool shown)
{
    if (!shown)
        ui->btn_LeaveIcon->setStyleSheet(IconSheet(line ? ":/pic/statistic/line_gray.png" : ":/pic/statistic/bar_gray.png"));
    else
        ui->btn_LeaveIcon->setStyleSheet(IconSheet(line ? ":/pic/statistic/leave_line.png" : ":/pic/statistic/leave_bar.png"));
}

void PassengerReport::RedrawSeries()
{
    m_pChart->DrawSeries(m_bEnterShown, m_bLeaveShown, m_bLineChart, m_total);
}

// The chart kind changes the icons' shape, the chart's kind and then redraws both series with
// their current visibility.
void PassengerReport::on_btn_Curvegraph_clicked()
{
    m_bLineChart = true;
    SetEnterIcon(m_bLineChart, m_bEnterShown);
    SetLeaveIcon(m_bLineChart, m_bLeaveShown);
    m_pChart->SetLineChart(m_bLineChart);
    m_pChart->ApplyChartKind();
    RedrawSeries();
}

void PassengerReport::on_btn_Bargraph_clicked()
{
    m_bLineChart = false;
    SetEnterIcon(m_bLineChart, m_bEnterShown);
    SetLeaveIcon(m_bLineChart, m_bLeaveShown);
    m_pChart->SetLineChart(m_bLineChart);
    m_pChart->ApplyChartKind();
    RedrawSeries();
}

// The legend check shows or hides the enter series and redraws; the leave series keeps its state.
void PassengerReport::OnCheckedEnterClicked(bool checked)
{
    m_bEnterShown = checked;
    SetEnterIcon(m_bLineChart, checked);
    m_pChart->SetEnterVisible(m_bEnterShown);
    RedrawSeries();
}

void PassengerReport::OnCheckedLeftClicked(bool checked)
{
    m_bLeaveShown = checked;
    SetLeaveIcon(m_bLineChart, checked);
    m_pChart->SetLeaveVisible(m_bLeaveShown);
    RedrawSeries();
}

// Built from the shown condition, so a refused count after the result does not change the export's
// name.
QString PassengerReport::GetExportTitle(int type) const
{
    return passengertime::ExportTitle(type, CountTypeText(type), m_shownCond.nBeginTime, m_shownCond.nEndTime);
}

// Nothing is exported without rows; an empty path means the dialog was cancelled.
void PassengerReport::on_btn_Export_clicked()
{
    if (m_rows.isEmpty())
        return;
    const QString title = GetExportTitle(m_shownCond.nTimeUnit);
    const QString path = exportdialog::AskSavePath(this, tr("Export"), title, QStringLiteral("csv Files(*.csv)"));
    if (path.isEmpty())
        return;
    WriteCsv(path, title);
}

// Headers come from the model's display headers and each row from RowTexts, so the file matches
// the table's columns in their current grouping and order.
bool PassengerReport::WriteCsv(const QString& path, const QString& title)
{
    QStringList headers;
    for (int column = 0; column < m_pModel->columnCount(); ++column)
        headers << m_pModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    QList<QStringList> lines;
    lines.reserve(m_rows.size());
    for (const CPassengerInfo& row : m_rows)
        lines << CPassengerModelEx::RowTexts(row);
    QString error;
    if (!passengercsv::Write(path, title, headers, lines, &error)) {
        // The reason goes only to the log; the operator sees the general failure message.
        ORVANE_LOG(4, "people counting export to %s failed: %s", qUtf8Printable(path), qUtf8Printable(error));
        ShowPopup(PopMsg::TYPE_FAILURE, tr("Failed to export people counting statistics."));
        return false;
    }
    ShowPopup(PopMsg::TYPE_INFO, tr("People counting statistics exported successfully."));
    return true;
}
