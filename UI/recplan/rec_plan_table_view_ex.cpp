/*
 * Edits a weekly schedule in a table. It has one row per weekday plus holiday rows, names in
 * column 0 and bars in column 1. The delegate paints the bars from the same CPlanBean this view
 * changes in place. A press in a row's bar zone picks draw or erase, depending on whether the
 * point lies inside a period, and a drag then applies that tool to every quarter it crosses. The
 * clicked row is enlarged to hold a RecPlanTimeSection editor. That editor's signals write its
 * slots back into the row, copy the row to others, set resource ids or delete a holiday row.
 * checkCombox checks that every used slot has a resource.
 */
#include "recplan/rec_plan_table_view_ex.h"

#include <QHeaderView>
#include <algorithm>
#include <iterator>
#include <QMouseEvent>
#include <QScrollBar>

#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "recplan/plan_periods.h"
#include "recplan/rec_plan_delegate.h"
#include "recplan/rec_plan_time_section.h"
#include "recplan/rec_plan_view_header.h"
#include "records_recplan.h"

namespace {

constexpr int kLabelWidth = 100;
constexpr int kRowHeight = 22;
constexpr int kBarZone = 22;
constexpr int kOpenRowHeight = 58;
constexpr int kOpenRowHeightExtended = 80;
constexpr int kEditorWidth = 730;
constexpr int kEditorHeight = 30;
constexpr int kEditorHeightExtended = 60;
constexpr int kWarnIntervalMs = 500;

} // namespace

// Starting the warning clock at construction time suppresses a limit warning in the first
// kWarnIntervalMs.
RecPlanTableViewEx::RecPlanTableViewEx(QWidget* parent)
    : QTableView(parent)
    , m_oLastWarnTime(QDateTime::currentDateTime())
    , m_pHeader(new RecPlanViewHeader(this))
    , m_pDelegate(new RecPlanDelegate(this))
    , m_pTimeSection(new RecPlanTimeSection(this))
    , m_drawCursor(QPixmap(QStringLiteral(":/pic/plan/edit.png")), 9, 22)
    , m_eraseCursor(QPixmap(QStringLiteral(":/pic/plan/erasetime.png")), 12, 22)
{
    // The period editor stays hidden until a row is chosen in editable mode.
    m_pTimeSection->hide();
    setHorizontalHeader(m_pHeader);
    m_pHeader->setDefaultAlignment(Qt::AlignLeft);
    m_pHeader->setVisible(true);
    m_pHeader->setStretchLastSection(true);
    m_pHeader->setHighlightSections(false);
    setItemDelegate(m_pDelegate);
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalScrollBar()->setCursor(Qt::ArrowCursor);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QTableView{selection-background-color:#252f3f;}"));
    // Row names and ruler labels fit the 100-pixel name column and the 22-pixel rows.
    QFont small = font();
    small.setPointSize(10);
    setFont(small);

    // Direct connections run these slots inside the editor's emit, so the plan is already updated
    // when the emit returns.
    connect(m_pTimeSection, &RecPlanTimeSection::del_row, this, &RecPlanTableViewEx::sendDeleteSignal,
        Qt::DirectConnection);
    connect(m_pTimeSection, &RecPlanTimeSection::copy_to, this, &RecPlanTableViewEx::copyTo, Qt::DirectConnection);
    connect(m_pTimeSection, &RecPlanTimeSection::sel_resource, this, &RecPlanTableViewEx::setTimeSectionResource,
        Qt::DirectConnection);
    connect(m_pTimeSection, &RecPlanTimeSection::edit_timesection, this, &RecPlanTableViewEx::OnTimeEdited,
        Qt::DirectConnection);
    // Each scroll moves the editor with its row, or hides it once the row leaves the view.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &RecPlanTableViewEx::AdjustTimeSectionPos,
        Qt::DirectConnection);
}

// Rows 0 to 7 have names; any other row gives an empty string.
QString RecPlanTableViewEx::DayName(int row)
{
    switch (row) {
    case 0:
        return tr("Monday");
    case 1:
        return tr("Tuesday");
    case 2:
        return tr("Wednesday");
    case 3:
        return tr("Thursday");
    case 4:
        return tr("Friday");
    case 5:
        return tr("Saturday");
    case 6:
        return tr("Sunday");
    case 7:
        return tr("Holiday");
    default:
        return QString();
    }
}

void RecPlanTableViewEx::SetPlan(CPlanBean* plan)
{
    m_pPlan = plan;
    m_pDelegate->SetPlan(plan);
}

void RecPlanTableViewEx::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    // The name column width is set after QTableView::setModel, once the header's sections exist
    // for the new model.
    setColumnWidth(0, kLabelWidth);
}

CPlanSection* RecPlanTableViewEx::CurrentSections() const
{
    // This returns null when there is no plan or RowSections yields none, for example for row -1.
    return m_pPlan ? planperiods::RowSections(*m_pPlan, m_nCurRow) : nullptr;
}

void RecPlanTableViewEx::ShowCurrentInEditor()
{
    if (const CPlanSection* row = CurrentSections())
        m_pTimeSection->SetSections(row);
}

// ------------------------------------------------------------ geometry

int RecPlanTableViewEx::QuarterAt(int x) const
{
    // x is a viewport position minus the name column. With column 0 at 100 pixels, x = 100 + w1/2
    // gives kQuarters/2. Truncation is toward zero, so points just left of column 1 also give 0.
    // Points at or past its right edge give kQuarters or more, which ApplyQuarter and AddQuarter
    // reject.
    const int w1 = columnWidth(1);
    if (w1 <= 0)
        return -1;
    return static_cast<int>(double(x - columnWidth(0)) / w1 * planperiods::kQuarters);
}

int RecPlanTableViewEx::SecondAt(int x) const
{
    const int w1 = columnWidth(1);
    if (w1 <= 0)
        return -1;
    // The same mapping to seconds, used to test whether a point lies inside a period.
    return static_cast<int>(double(x - columnWidth(0)) / w1 * planperiods::kDaySeconds);
}

bool RecPlanTableViewEx::IsInBarZone(const QPoint& pos, int row) const
{
    // Only the top kBarZone pixels of a row count, inclusive at both ends, so the editor area of
    // an enlarged row never draws or erases.
    const int top = rowViewportPosition(row);
    return row >= 0 && pos.y() >= top && pos.y() <= top + kBarZone;
}

bool RecPlanTableViewEx::IsOutsidePeriods(QPoint pos, int row) const
{
    const CPlanSection* sections = m_pPlan ? planperiods::RowSections(*m_pPlan, row) : nullptr;
    // A row without sections counts as outside every period, so a press there would pick the draw
    // tool.
    return !sections || !planperiods::CoversSecond(sections, SecondAt(pos.x()));
}

// ------------------------------------------------------------ painting

void RecPlanTableViewEx::ApplyQuarter(int quarter, int tool, const QModelIndex& index)
{
    // The unsigned cast rejects negative quarters and those at or above kQuarters in one compare;
    // -1 becomes a huge value.
    if (static_cast<unsigned>(quarter) >= static_cast<unsigned>(planperiods::kQuarters))
        return;
    CPlanSection* row = CurrentSections();
    if (!row)
        return;
    // Quarter q covers seconds q*kQuarterSeconds up to (q+1)*kQuarterSeconds.
    const int start = planperiods::kQuarterSeconds * quarter;
    const int end = start + planperiods::kQuarterSeconds;
    if (tool == TOOL_DRAW)
        AddPeriod(start, end, row);
    else if (tool == TOOL_ERASE)
        ErasePeriod(start, end, row);
    else
        return;
    Q_UNUSED(index);
    UpdateBars(quarter);
}

// Only the quarter's pixels of the bar zone change (a merge or a split of
// periods moves no other pixel): neither the row's name, the rest of its
// bars nor the period editor below is repainted on every quarter of a drag.
void RecPlanTableViewEx::UpdateBars(int quarter)
{
    const int left = columnViewportPosition(1);
    const double width = columnWidth(1);
    // A pixel of slack each side for the rounding of the bars' ends.
    const int x1 = left + static_cast<int>(quarter * width / planperiods::kQuarters) - 2;
    const int x2 = left + static_cast<int>((quarter + 1) * width / planperiods::kQuarters) + 2;
    viewport()->update(QRect(x1, rowViewportPosition(m_nCurRow), x2 - x1 + 1, kBarZone + 1));
}

bool RecPlanTableViewEx::AddQuarter(int quarter)
{
    CPlanSection* row = CurrentSections();
    if (!row || quarter < 0 || quarter >= planperiods::kQuarters)
        return false;
    const int start = planperiods::kQuarterSeconds * quarter;
    const bool done = AddPeriod(start, start + planperiods::kQuarterSeconds, row);
    // Unlike the drag path, these entry points repaint the whole viewport.
    viewport()->update();
    return done;
}

bool RecPlanTableViewEx::EraseQuarter(int quarter)
{
    CPlanSection* row = CurrentSections();
    if (!row || quarter < 0 || quarter >= planperiods::kQuarters)
        return false;
    const int start = planperiods::kQuarterSeconds * quarter;
    const bool done = ErasePeriod(start, start + planperiods::kQuarterSeconds, row);
    viewport()->update();
    return done;
}

void RecPlanTableViewEx::ShowDayInEditor()
{
    if (m_nCurRow >= 0 && m_nCurRow < planperiods::kDayRows)
        ShowCurrentInEditor();
}

void RecPlanTableViewEx::ShowHolidayInEditor()
{
    if (m_nCurRow >= planperiods::kDayRows)
        ShowCurrentInEditor();
}

void RecPlanTableViewEx::ShowLimitMessage()
{
    MyMessagBox::ShowMsg(MyMessagBox::MSG_OK, tr("A maximum of 8 time periods is allowed."));
}

bool RecPlanTableViewEx::AddPeriod(int start, int end, CPlanSection* row)
{
    // Every result other than Full counts as done; only a full row fails.
    if (planperiods::AddPeriod(start, end, row) != planperiods::AddResult::Full)
        return true;
    // A drag along a full row asks at most twice a second.
    if (m_oLastWarnTime.msecsTo(QDateTime::currentDateTime()) >= kWarnIntervalMs) {
        ShowLimitMessage();
        m_oLastWarnTime = QDateTime::currentDateTime();
    }
    return false;
}

bool RecPlanTableViewEx::ErasePeriod(int start, int end, CPlanSection* row)
{
    // A refused erase shows the same period-limit message, without throttling, and the method
    // returns true either way.
    if (!planperiods::ErasePeriod(start, end, row))
        ShowLimitMessage();
    return true;
}

void RecPlanTableViewEx::NormalizePeriods(CPlanSection* row)
{
    planperiods::NormalizePeriods(row);
}

void RecPlanTableViewEx::SetToolCursor(int tool)
{
    if (tool == TOOL_DRAW)
        setCursor(m_drawCursor);
    else if (tool == TOOL_ERASE)
        setCursor(m_eraseCursor);
    else
        setCursor(Qt::ArrowCursor);
}

void RecPlanTableViewEx::SetCursorFor(const QPoint& pos)
{
    const QModelIndex index = indexAt(pos);
    // Outside a cell or below the bar zone the cursor is the arrow.
    if (!index.isValid() || !IsInBarZone(pos, index.row())) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    // The cursor previews the tool a press at this point would pick.
    SetToolCursor(IsOutsidePeriods(pos, index.row()) ? TOOL_DRAW : TOOL_ERASE);
}

// ------------------------------------------------------------ mouse

void RecPlanTableViewEx::mousePressEvent(QMouseEvent* event)
{
    // The base handler runs first, so row selection is updated before the schedule logic.
    QTableView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        // A press outside any cell clears the current row but leaves the editor where it is.
        m_nCurRow = -1;
        return;
    }
    const int previous = m_nCurRow;
    m_nCurRow = index.row();
    // When the view is not editable, the row is remembered but not enlarged, and no editor
    // appears.
    if (m_bEditable) {
        m_pDelegate->SetSelRow(m_nCurRow);
        m_pTimeSection->SetDeleteVisible(m_nCurRow >= planperiods::kDayRows);
        // AdjustTimeSectionPos still sees the previous row in m_nEnlargedRow and shrinks it, so
        // m_nEnlargedRow is updated only afterwards.
        AdjustTimeSectionPos();
        m_nEnlargedRow = m_nCurRow;
        viewport()->update();
    }

    if (!m_bEditable || !IsInBarZone(event->pos(), m_nCurRow)) {
        m_nTool = TOOL_NONE;
    } else {
        // The press quarter anchors the drag, and the tool stays fixed until release.
        m_nLastQuarter = QuarterAt(event->pos().x());
        m_nTool = IsOutsidePeriods(event->pos(), m_nCurRow) ? TOOL_DRAW : TOOL_ERASE;
        // A press on another row only selects it.
        if (previous == m_nCurRow)
            ApplyQuarter(m_nLastQuarter, m_nTool, QModelIndex());
    }
    // The editor is refreshed even when the press only selected the row.
    ShowCurrentInEditor();
}

void RecPlanTableViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    // Any button state other than the left button alone only updates the cursor.
    if (event->buttons() != Qt::LeftButton) {
        SetCursorFor(event->pos());
        return;
    }
    if (m_nCurRow < 0 || !model())
        return;
    const int quarter = QuarterAt(event->pos().x());
    if (quarter == m_nLastQuarter)
        return; // the row is as the editor below shows it
    const QModelIndex index = model()->index(m_nCurRow, 1);
    const int step = quarter > m_nLastQuarter ? 1 : -1;
    // The loop walks from the last quarter to the current one inclusive, so a fast move that skips
    // quarters still fills each one between them. For example, moving from 10 to 14 applies 10,
    // 11, 12, 13 and 14.
    for (int i = m_nLastQuarter;; i += step) {
        ApplyQuarter(i, m_nTool, index);
        if (i == quarter)
            break;
    }
    m_nLastQuarter = quarter;
    ShowCurrentInEditor();
}

void RecPlanTableViewEx::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (!indexAt(event->pos()).isValid()) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    SetCursorFor(event->pos());
    ShowCurrentInEditor();
    // The reset makes the next drag start from its own press.
    m_nLastQuarter = -1;
}

// ------------------------------------------------------------ the current row

void RecPlanTableViewEx::AdjustTimeSectionPos(int value)
{
    // The slot is also called directly with the default value, which is ignored.
    Q_UNUSED(value);
    // Without editing the editor is hidden, and row heights are not changed here.
    if (!m_bEditable) {
        m_pTimeSection->hide();
        viewport()->update();
        return;
    }
    const int rows = model() ? model()->rowCount() : 0;
    const int openHeight = m_bExtended ? kOpenRowHeightExtended : kOpenRowHeight;
    // The current row takes the open height, and the row enlarged before returns to kRowHeight.
    if (m_nCurRow >= 0 && m_nCurRow < rows)
        setRowHeight(m_nCurRow, openHeight);
    if (m_nEnlargedRow != -1 && m_nEnlargedRow != m_nCurRow && m_nEnlargedRow < rows)
        setRowHeight(m_nEnlargedRow, kRowHeight);
    m_pTimeSection->SetResourceVisible(m_bExtended);
    if (m_nCurRow < 0 || m_nCurRow >= rows) {
        m_pTimeSection->hide();
        return;
    }

    // In the enlarged part of the row, under its bar zone; hidden once the
    // row leaves the view.
    const int height = m_bExtended ? kEditorHeightExtended : kEditorHeight;
    // The offset centres the editor below the bar zone. Normal: 22 + (58 - 22 - 30)/2 = 25.
    // Extended: 22 + (80 - 22 - 60)/2 = 21.
    const int offset = kBarZone + (openHeight - kBarZone - height) / 2;
    const QRect area = viewport()->geometry();
    // As wide as the grid allows: eight periods and the Copy To list need it.
    const QRect editor(area.left() + columnViewportPosition(0), area.top() + rowViewportPosition(m_nCurRow) + offset,
        qMax(kEditorWidth, area.width()), height);
    m_pTimeSection->setGeometry(editor);
    const QRect placed = m_pTimeSection->geometry();
    // The editor shows only when it fits fully inside the viewport, so a partly scrolled row hides
    // it.
    m_pTimeSection->setVisible(placed.top() >= area.top() && placed.bottom() <= area.bottom());
    viewport()->update();
}

void RecPlanTableViewEx::SelectRow(int row)
{
    // Runs the same steps, in the same order, as a press on a row in editable mode, for selection
    // made from code.
    m_nCurRow = row;
    m_pDelegate->SetSelRow(row);
    m_pTimeSection->SetDeleteVisible(row >= planperiods::kDayRows);
    AdjustTimeSectionPos();
    m_nEnlargedRow = row;
    viewport()->update();
}

void RecPlanTableViewEx::sendDeleteSignal()
{
    if (m_pPlan && m_nCurRow >= planperiods::kDayRows) {
        // Holiday row r is listHoliday entry r - kDayRows. An out-of-range entry is left alone,
        // but del_row is still emitted.
        const int position = m_nCurRow - planperiods::kDayRows;
        if (position < static_cast<int>(m_pPlan->listHoliday.size()))
            m_pPlan->listHoliday.erase(std::next(m_pPlan->listHoliday.begin(), position));
    }
    emit del_row();
    // The current row is cleared after the signal, so the following call hides the editor.
    m_nCurRow = -1;
    AdjustTimeSectionPos();
}

void RecPlanTableViewEx::copyTo(int index)
{
    const CPlanSection* current = CurrentSections();
    if (!current || index < 0)
        return;
    // A snapshot is taken because copying to all rows also writes the current row, which is the
    // source.
    CPlanSection source[planperiods::kSlots];
    std::copy(current, current + planperiods::kSlots, source);
    auto copyInto = [&source](CPlanSection* target) {
        if (target)
            std::copy(source, source + planperiods::kSlots, target);
    };
    // Index 0 means every day and holiday row; any other index names row index - 1.
    if (index == 0) {
        for (CPlanDay& day : m_pPlan->oDays)
            copyInto(day.oSections);
        for (CExPlanBean& holiday : m_pPlan->listHoliday)
            copyInto(holiday.oSections);
    } else {
        // RowSections gives null for a row it does not map, and copyInto then skips it.
        copyInto(planperiods::RowSections(*m_pPlan, index - 1));
    }
    viewport()->update();
}

void RecPlanTableViewEx::OnTimeEdited()
{
    if (CPlanSection* row = CurrentSections()) {
        // The editor's slots overwrite the row, and the bars are repainted.
        m_pTimeSection->GetSections(row);
        viewport()->update();
    }
}

void RecPlanTableViewEx::setTimeSectionResource(int nIndex)
{
    CPlanSection* row = CurrentSections();
    if (!row || nIndex < 0 || nIndex >= planperiods::kSlots)
        return;
    const QString text = m_pTimeSection->ResourceText(nIndex);
    // The id is the text before the first '[', parsed in base 10. For example, "12[Gate]" gives
    // 12, text without '[' gives -1, and an unparsable prefix gives 0.
    row[nIndex].nResId = text.contains(QLatin1Char('[')) ? text.section(QLatin1Char('['), 0, 0).toInt(nullptr, 10) : -1;
}

void RecPlanTableViewEx::checkCombox(bool& bResult)
{
    // The result is true when there is no plan.
    bResult = true;
    if (!m_pPlan)
        return;
    auto passes = [](const CPlanSection* row) {
        for (int i = 0; i < planperiods::kSlots; ++i) {
            // A slot counts as used when its start text differs from its end text. A used slot
            // still at -1 fails the check.
            if (row[i].strStart != row[i].strEnd && row[i].nResId == -1)
                return false;
        }
        return true;
    };
    QString failed;
    // Day rows are checked before holidays, and the search stops at the first failure. The message
    // names that weekday or holiday date.
    for (int row = 0; row < planperiods::kDayRows && failed.isEmpty(); ++row) {
        if (!passes(planperiods::RowSections(*m_pPlan, row)))
            failed = DayName(row);
    }
    for (auto it = m_pPlan->listHoliday.cbegin(); it != m_pPlan->listHoliday.cend() && failed.isEmpty(); ++it) {
        if (!passes(it->oSections))
            failed = QString::fromStdString(it->strDate);
    }
    if (failed.isEmpty())
        return;
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(PopMsg::TYPE_FAILURE, tr("Please select related patrol resource for %1.").arg(failed)));
    bResult = false;
}

#include "moc_rec_plan_table_view_ex.cpp"
