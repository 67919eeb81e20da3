/*
 * Sets up the report tab and runs its search. The constructor wires the form, the chart put in the
 * placeholder's place, the table model over m_rows, the progress overlay and its poll timer. A
 * count takes the ticked channels, the counting type and either the checked edit range or a quick
 * range, and is handed to the service manager, which fills m_lHandle. The timer polls that handle
 * once a second until 100 percent, an error or the overlay's Stop; OnStopSearchData then fetches
 * the data, stops the search and feeds the chart and rows. m_bSearching makes a search end only
 * once.
 */
#include "passenger/passenger_report.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QTimer>

#include "common/txt_err_code.h"
#include "kit/custom_check.h"
#include "kit/custom_date_time_edit.h"
#include "kit/pop_info.h"
#include "kit/table_view_ex.h"
#include "passenger/passenger_charts.h"
#include "passenger/passenger_model_ex.h"
#include "passenger/passenger_progress.h"
#include "passenger/passenger_time.h"
#include "passenger/passenger_video_chn_panel.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "ui_passenger_report.h"

namespace {
// The first four table columns each start 250 pixels wide.
constexpr int kColumnWidth = 250;
constexpr int kWidthColumns = 4;
// Lengths, in days, of the two quick ranges.
constexpr int kLastDays7 = 7;
constexpr int kLastDays30 = 30;
// Arguments for the date-time edits' SetShowType and SetTimeFormat, chosen per counting type in
// OnCustomSearchType.
constexpr int kCalendarWithTime = 2;
constexpr int kCalendarDays = 1;
constexpr int kCalendarMonths = 3;
constexpr int kTimeRowMinutes = 1;
constexpr int kTimeRowHours = 2;

// The current time in seconds from CCommonUtil, read into an int and widened for the passengertime
// functions.
qint64 Now()
{
    int now = 0;
    CCommonUtil::GetCurTime(now);
    return now;
}
} // namespace

PassengerReport::PassengerReport(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PassengerReport)
    , m_pModel(nullptr)
{
    ui->setupUi(this);
    // The chart's widget takes the place of the form's placeholder, whose pointer is then nulled
    // so nothing reaches it again.
    m_pChart = passengercharts::CreateReportChart(this);
    passengercharts::PlaceChart(ui->oFormgraph, m_pChart->Widget());
    ui->oFormgraph = nullptr;
    ui->frameLeft->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btn_Stacondition->setObjectName(QStringLiteral("PanelCtrl"));
    ui->frameRight->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frameCount->setObjectName(QStringLiteral("PanelBackground8"));
    ui->oDateTimeBegin->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    ui->oDateTimeEnd->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    ui->btn_Statistics->setObjectName(QStringLiteral("btnPublic"));
    for (QPushButton* quick : { ui->btnToday, ui->btnLastSeven, ui->btnLastThirty })
        quick->setObjectName(QStringLiteral("QuickSearchBtn"));
    ui->btn_Curvegraph->setObjectName(QStringLiteral("btnIcon_Curv"));
    ui->btn_Bargraph->setObjectName(QStringLiteral("btnIcon_Bar"));
    // On resize the left panel keeps its width and the right panel takes the rest.
    ui->osplitter->setStretchFactor(0, 0);
    ui->osplitter->setStretchFactor(1, 1);

    ui->btn_Export->SetIcons(QStringLiteral(":/pic/button/export.png"), QString(), QString());
    ui->cbx_Formtype->setView(new QListView(ui->cbx_Formtype));

    // qOverload picks the clicked(bool) signal of CustomCheck, whose value becomes the series'
    // visibility.
    connect(ui->cusotom_entercheck, qOverload<bool>(&CustomCheck::clicked), this,
        &PassengerReport::OnCheckedEnterClicked);
    connect(ui->custom_leftcheck, qOverload<bool>(&CustomCheck::clicked), this,
        &PassengerReport::OnCheckedLeftClicked);
    // Both legend icons start in their line, shown form, matching m_bLineChart's start value of
    // true.
    SetEnterIcon(true, true);
    SetLeaveIcon(true, true);
    ui->cusotom_entercheck->setText(tr("People Entered"));
    ui->custom_leftcheck->setText(tr("People Left"));

    // The exclusive group makes the curve and bar buttons one choice; the curve is checked first
    // to match m_bLineChart.
    m_pChartKinds = new QButtonGroup(this);
    m_pChartKinds->setExclusive(true);
    for (QPushButton* kind : { ui->btn_Curvegraph, ui->btn_Bargraph }) {
        kind->setCheckable(true);
        m_pChartKinds->addButton(kind);
    }
    ui->btn_Curvegraph->setChecked(true);

    // Each integer from TRAFFIC_UNIT_MINUTE to TRAFFIC_UNIT_MONTH becomes an item carrying that
    // unit as its data, so the units must be consecutive values.
    for (int type = TRAFFIC_UNIT_MINUTE; type <= TRAFFIC_UNIT_MONTH; ++type)
        ui->cbx_Formtype->addItem(CountTypeText(type), type);
    // Connected after the items are added, so only the change to "By Day" below runs
    // OnCustomSearchType, setting the edits' formats and default range.
    connect(ui->cbx_Formtype, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &PassengerReport::OnCustomSearchType);
    SelectCountType(TRAFFIC_UNIT_DAY);

    connect(ui->btnToday, &QPushButton::clicked, this, &PassengerReport::OnBtnTodayClicked);
    connect(ui->btnLastSeven, &QPushButton::clicked, this, &PassengerReport::OnBtnLastSevenClicked);
    connect(ui->btnLastThirty, &QPushButton::clicked, this, &PassengerReport::OnBtnLastThirtyClicked);
    ui->oDateTimeBegin->SetPopupAbove(false);
    ui->oDateTimeEnd->SetPopupAbove(false);
    ui->HScrollBar->setMinimum(0);

    // The model reads m_rows through this pointer; after any change to m_rows, Refresh must be
    // called.
    m_pModel = new CPassengerModelEx(ui->oListgraph, &m_rows);
    ui->oListgraph->setModel(m_pModel);
    ui->oListgraph->SetCheckColumn(false);
    for (int column = 0; column < kWidthColumns; ++column)
        ui->oListgraph->setColumnWidth(column, kColumnWidth);
    // Pressing the channel or time header regroups the rows in onHeaderClicked.
    connect(ui->oListgraph->horizontalHeader(), &QHeaderView::sectionPressed, this, &PassengerReport::onHeaderClicked);
    ui->oListgraph->setSortingEnabled(true);
    ui->oListgraph->horizontalHeader()->setSortIndicatorShown(true);

    // The chart's kind buttons, legend and scroll bar stay hidden until a result arrives.
    ui->framePlotIcon->hide();
    ui->btn_Bargraph->hide();
    ui->btn_Curvegraph->hide();
    ui->HScrollBar->hide();
    ui->framePlotTitle->setFrameShape(QFrame::NoFrame);
    ui->frame_2->setFrameShape(QFrame::NoFrame);

    connect(ui->oListgraph, &QAbstractItemView::entered, this, &PassengerReport::mouseEnterEncView);
    m_pProgressTimer = new QTimer(this);
    m_pProgressTimer->setObjectName(QStringLiteral("progressTimer"));
    // Polls every kProgressMs; OnGetSearchProgress stops it at 100 percent or on an error.
    m_pProgressTimer->setInterval(kProgressMs);
    connect(m_pProgressTimer, &QTimer::timeout, this, &PassengerReport::OnGetSearchProgress);
    m_pProgress = new PassengerProgress(this);
    m_pProgress->hide();
    connect(m_pProgress, &PassengerProgress::stop_search, this, &PassengerReport::OnStopSearchData);
    // The scroll bar's value moves the chart's visible window; the chart widget as context ends
    // the connection with it.
    connect(ui->HScrollBar, &QScrollBar::valueChanged, m_pChart->Widget(), [this](int value) { m_pChart->OnXAxisChanged(value); });
}

PassengerReport::~PassengerReport()
{
    // A page taken down without its reset leaves no search running in the library.
    if (m_bSearching) {
        m_pProgressTimer->stop();
        CServiceManager::GetInstance()->AvStopTrafficSearch(m_lHandle);
    }
    delete m_pModel;
    delete ui;
}

PassengerVideoChnPanel* PassengerReport::ChannelPanel() const
{
    return ui->oGrouppanel;
}

// An unknown type gives an empty string, which the combo and the export title would show as is.
QString PassengerReport::CountTypeText(int type)
{
    switch (type) {
    case TRAFFIC_UNIT_MINUTE:
        return tr("By Minute");
    case TRAFFIC_UNIT_HOUR:
        return tr("By Hour");
    case TRAFFIC_UNIT_DAY:
        return tr("By Day");
    case TRAFFIC_UNIT_MONTH:
        return tr("By Month");
    default:
        return QString();
    }
}

void PassengerReport::ShowPopup(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

// A type missing from the combo changes nothing. A new index runs OnCustomSearchType, which resets
// both edits to the type's default range; choosing the current index again does not.
void PassengerReport::SelectCountType(int type)
{
    const int index = ui->cbx_Formtype->findData(type);
    if (index >= 0)
        ui->cbx_Formtype->setCurrentIndex(index);
}

// Both edits get the type's display format and calendar, and then the default range, so switching
// type always discards the edited times.
void PassengerReport::OnCustomSearchType(int index)
{
    const int type = ui->cbx_Formtype->itemData(index).toInt();
    const QString format = passengertime::EditFormat(type);
    for (CustomDateTimeEdit* edit : { ui->oDateTimeBegin, ui->oDateTimeEnd }) {
        edit->setDisplayFormat(format);
        switch (type) {
        case TRAFFIC_UNIT_MINUTE:
            edit->SetShowType(kCalendarWithTime);
            edit->SetTimeFormat(kTimeRowMinutes);
            break;
        case TRAFFIC_UNIT_HOUR:
            edit->SetShowType(kCalendarWithTime);
            edit->SetTimeFormat(kTimeRowHours);
            break;
        case TRAFFIC_UNIT_DAY:
            edit->SetShowType(kCalendarDays);
            break;
        default:
            edit->SetShowType(kCalendarMonths);
            break;
        }
    }
    SetDefaultTimeRange(type);
}

// Default edit values for the type, from the current time (for "By Day", the last seven days up to
// today).
void PassengerReport::SetDefaultTimeRange(int type)
{
    QDateTime begin;
    QDateTime end;
    passengertime::DefaultRange(type, Now(), begin, end);
    ui->oDateTimeBegin->setDateTime(begin);
    ui->oDateTimeEnd->setDateTime(end);
}

// A value-initialised condition: no channels, no times, no unit.
void PassengerReport::ResetCondition(CTrafficStatisticsCond& cond) const
{
    cond = CTrafficStatisticsCond();
}

// Starts a fresh condition each time, so nothing of an earlier count's times or unit remains.
bool PassengerReport::TakeCheckedChannels()
{
    QList<CHN_ID> ids;
    if (!ui->oGrouppanel->GetCheckedChns(ids, false)) {
        ShowPopup(PopMsg::TYPE_INFO, tr("Please select at least one video channel."));
        return false;
    }
    ResetCondition(m_cond);
    m_cond.oChnList.assign(ids.begin(), ids.end());
    return true;
}

// Channels first, then unit and stat type, then CheckTimeRange writes the times; a refused range
// leaves m_cond rewritten but m_shownCond untouched.
void PassengerReport::on_btn_Statistics_clicked()
{
    if (!TakeCheckedChannels())
        return;
    m_cond.nTimeUnit = ui->cbx_Formtype->currentData().toInt();
    m_cond.nStatType = kStatTypeSearch;
    if (CheckTimeRange())
        StartSearch();
}

bool PassengerReport::CheckTimeRange()
{
    // Example, "By Hour" from 08:40 to 10:15: both ends drop to 08:00 and 10:00, giving 2 units.
    const passengertime::CheckedRange checked
        = passengertime::CheckRange(m_cond.nTimeUnit, ui->oDateTimeBegin->dateTime(), ui->oDateTimeEnd->dateTime());
    // Stored even when refused; SumChannels later takes the chart's unit count from it.
    m_nUnitCount = checked.units;
    switch (checked.verdict) {
    case passengertime::RANGE_TOO_MANY_UNITS:
        ShowPopup(PopMsg::TYPE_INFO, tr("The counting time should not exceed 60 time units (min/hour/day/month)."));
        ui->oDateTimeEnd->setFocus(Qt::OtherFocusReason);
        return false;
    case passengertime::RANGE_REVERSED:
        ShowPopup(PopMsg::TYPE_INFO, tr("The start time should be earlier than the end time."));
        ui->oDateTimeBegin->setFocus(Qt::OtherFocusReason);
        return false;
    default:
        m_cond.nBeginTime = checked.begin;
        m_cond.nEndTime = checked.end;
        return true;
    }
}

// The overlay is reset before the call; if the call fails no overlay shows, m_bSearching stays
// false and no poll starts.
void PassengerReport::StartSearch()
{
    m_pProgress->SetValue(0);
    const int rc = CServiceManager::GetInstance()->AvSearchPassengerFlow(m_cond, m_lHandle);
    if (rc != SVC_OK) {
        ShowPopup(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    m_pProgress->show();
    m_pProgress->raise();
    m_bSearching = true;
    m_pProgressTimer->start();
}

// A quick range arrives already checked, so CheckTimeRange is skipped and its times go straight
// into the condition.
void PassengerReport::RunQuickRange(const passengertime::QuickRange& range)
{
    if (!TakeCheckedChannels())
        return;
    m_cond.nStatType = kStatTypeSearch;
    m_cond.nTimeUnit = range.type;
    m_cond.nBeginTime = range.begin;
    m_cond.nEndTime = range.end;
    m_nUnitCount = range.units;
    // The type comes before the edits: a new type resets the edits to its default range, which
    // would otherwise overwrite the quick range.
    SelectCountType(range.type);
    ui->oDateTimeBegin->setDateTime(range.beginEdit);
    ui->oDateTimeEnd->setDateTime(range.endEdit);
    StartSearch();
}

void PassengerReport::OnBtnTodayClicked()
{
    RunQuickRange(passengertime::Today(Now()));
}

void PassengerReport::OnBtnLastSevenClicked()
{
    RunQuickRange(passengertime::LastDays(Now(), kLastDays7));
}

void PassengerReport::OnBtnLastThirtyClicked()
{
    RunQuickRange(passengertime::LastDays(Now(), kLastDays30));
}

// Any failing poll ends the search the same way as reaching 100 percent, fetching whatever data
// the library returns.
void PassengerReport::OnGetSearchProgress()
{
    unsigned percent = 0;
    const int rc = CServiceManager::GetInstance()->AvGetTreafficSearchPro(m_lHandle, percent);
    if (rc != SVC_OK) {
        OnStopSearchData();
        return;
    }
    m_pProgress->SetValue(static_cast<int>(percent));
    if (percent == 100)
        OnStopSearchData();
}

void PassengerReport::OnStopSearchData()
{
    // Stop and a last poll may both arrive; the search ends once.
    if (!m_bSearching)
        return;
    // The timer stops and the flag clears before the data fetch, so a late poll or a second Stop
    // returns at the guard.
    m_pProgressTimer->stop();
    m_bSearching = false;
    m_results.clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    // The data is fetched before the search is stopped, since the handle is given back by the
    // stop.
    const int rc = svc->AvGetTrafficData(m_lHandle, m_results);
    m_pProgress->hide();
    svc->AvStopTrafficSearch(m_lHandle);
    // No data or a failed fetch clears any earlier result as well as both conditions.
    if (rc != SVC_OK || m_results.empty()) {
        ClearResult();
        return;
    }
    // Only a result that arrives becomes the shown condition; chart, rows and export title read it
    // from here on.
    m_shownCond = m_cond;
    SumChannels();
    ShowAllSeries();
    FeedChart();
    // Rows are grouped by channel first, which also writes the channel names into m_results that a
    // later regrouping by time reuses.
    FillRowsByChannel(m_shownCond.nTimeUnit, static_cast<int>(m_total.nCount), m_results);
    UpdateScrollBar(static_cast<int>(m_total.nCount));
    ui->framePlotIcon->show();
    // The legend checks are set to match ShowAllSeries, which made both series visible.
    ui->cusotom_entercheck->setChecked(true);
    ui->custom_leftcheck->setChecked(true);
}

// A running search is finished, not dropped: its data is fetched and shown before the channels are
// unticked.
void PassengerReport::StopAndReset()
{
    if (m_bSearching)
        OnStopSearchData();
    ui->oGrouppanel->UncheckAll();
    SelectCountType(TRAFFIC_UNIT_DAY);
}

void PassengerReport::ResetReport()
{
    ClearResult();
}

// Hides the chart and its controls, empties results and rows, refreshes the model and resets both
// conditions.
void PassengerReport::ClearResult()
{
    m_pChart->SetChartVisible(false);
    ui->btn_Bargraph->hide();
    ui->btn_Curvegraph->hide();
    ui->framePlotIcon->hide();
    m_results.clear();
    m_rows.clear();
    m_pModel->Refresh();
    ResetCondition(m_cond);
    ResetCondition(m_shownCond);
}

// The row under the mouse, for the model to draw as hovered.
void PassengerReport::mouseEnterEncView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

#include "moc_passenger_report.cpp"
