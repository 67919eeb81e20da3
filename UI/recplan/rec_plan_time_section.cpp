/*
 * Holds a row's eight periods as parallel arrays of time fields and resource lists, where index i
 * is period i + 1 in every message. SetSections copies a row into the widgets, and GetSections
 * copies only the times back; the owner decides when. Each field's editingFinished runs
 * OnTimeEdited, which validates all eight and emits edit_timesection only when they pass. The
 * resource lists, the copy list and the Delete button only report through signals.
 */
#include "recplan/rec_plan_time_section.h"

#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include "kit/pop_info.h"
#include "recplan/time_section.h"
#include "records_recplan.h"
#include "ui_rec_plan_time_section.h"

namespace {

// The resource id an entry carries in front of its first "[".
QString IdPart(const QString& text)
{
    // Everything before the first '[', or the whole text when there is none: "12[Door]" gives
    // "12".
    return text.section(QLatin1Char('['), 0, 0);
}

} // namespace

RecPlanTimeSection::RecPlanTimeSection(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::RecPlanTimeSection)
{
    ui->setupUi(this);
    ui->oDeleteBtn->setObjectName(QStringLiteral("CloseBtn2"));
    m_fields[0] = ui->oTimeSection1;
    m_fields[1] = ui->oTimeSection2;
    m_fields[2] = ui->oTimeSection3;
    m_fields[3] = ui->oTimeSection4;
    m_fields[4] = ui->oTimeSection5;
    m_fields[5] = ui->oTimeSection6;
    m_fields[6] = ui->oTimeSection7;
    m_fields[7] = ui->oTimeSection8;
    m_resources[0] = ui->comboBox1;
    m_resources[1] = ui->comboBox2;
    m_resources[2] = ui->comboBox3;
    m_resources[3] = ui->comboBox4;
    m_resources[4] = ui->comboBox5;
    m_resources[5] = ui->comboBox6;
    m_resources[6] = ui->comboBox7;
    m_resources[7] = ui->comboBox8;

    // Opaque: the grid under it need not paint when a field changes.
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Each view gets its combo box as parent and is deleted with it.
    ui->comboBox->setView(new QListView(ui->comboBox));
    for (int i = 0; i < kFields; ++i) {
        m_resources[i]->setView(new QListView(m_resources[i]));
        // The period's index, whatever entry was chosen.
        connect(m_resources[i], QOverload<int>::of(&QComboBox::activated), this, [this, i] { emit sel_resource(i); });
    }
    // Lets moves without a pressed button reach mouseMoveEvent, which restores the arrow cursor.
    setMouseTracking(true);
    for (TimeSection* field : m_fields)
        connect(field, &TimeSection::editingFinished, this, &RecPlanTimeSection::OnTimeEdited, Qt::DirectConnection);
}

RecPlanTimeSection::~RecPlanTimeSection()
{
    delete ui;
}

TimeSection* RecPlanTimeSection::Field(int index) const
{
    // nullptr outside 0 to kFields - 1.
    return index >= 0 && index < kFields ? m_fields[index] : nullptr;
}

QComboBox* RecPlanTimeSection::ResourceList(int index) const
{
    return index >= 0 && index < kFields ? m_resources[index] : nullptr;
}

QComboBox* RecPlanTimeSection::CopyList() const
{
    return ui->comboBox;
}

void RecPlanTimeSection::SetSections(const CPlanSection* row)
{
    for (int i = 0; i < kFields; ++i) {
        // row must hold at least kFields sections.
        m_fields[i]->SetTimes(row[i]);
        QComboBox* list = m_resources[i];
        if (row[i].nResId == -1) {
            list->setCurrentIndex(-1);
            continue;
        }
        // The first entry whose id part matches wins; for id 7, "7[Gate]" is chosen.
        for (int entry = 0; entry < list->count(); ++entry) {
            if (IdPart(list->itemText(entry)).toLong() == row[i].nResId) {
                list->setCurrentIndex(entry);
                break;
            }
        }
    }
}

void RecPlanTimeSection::GetSections(CPlanSection* row) const
{
    // nResId is left as the row had it.
    for (int i = 0; i < kFields; ++i)
        m_fields[i]->GetTimes(row[i]);
}

QString RecPlanTimeSection::ResourceText(int index) const
{
    if (index < 0 || index >= kFields)
        return QString();
    return m_resources[index]->currentText();
}

void RecPlanTimeSection::SetResourceItems(const QStringList& items)
{
    // Appends and keeps earlier entries, unlike SetCopyTargets, which clears first.
    for (QComboBox* list : m_resources)
        list->addItems(items);
}

void RecPlanTimeSection::SetResourceVisible(bool visible)
{
    for (QComboBox* list : m_resources)
        list->setVisible(visible);
}

void RecPlanTimeSection::SetCopyTargets(const QStringList& targets)
{
    ui->comboBox->clear();
    ui->comboBox->addItems(targets);
}

void RecPlanTimeSection::AddCopyTarget(const QString& target)
{
    ui->comboBox->addItem(target);
}

void RecPlanTimeSection::SetCopyEnabled(bool enabled)
{
    ui->comboBox->setEnabled(enabled);
}

void RecPlanTimeSection::SetDeleteVisible(bool visible)
{
    ui->oDeleteBtn->setVisible(visible);
}

void RecPlanTimeSection::OnTimeEdited()
{
    int start[kFields];
    int end[kFields];
    for (int i = 0; i < kFields; ++i)
        m_fields[i]->GetTimeValues(start[i], end[i]);

    // A time that is no time of day (an hour of 25 left half-typed) fails
    // here too: it must never reach the plan.
    for (int i = 0; i < kFields; ++i) {
        // 0 to 0 is an unused period and passes; any other period needs both values non-negative
        // and start below end, so start 3600 with end 1800 marks that field and stops at the first
        // failure.
        const bool empty = start[i] == 0 && end[i] == 0;
        if (empty || (start[i] >= 0 && end[i] >= 0 && start[i] < end[i]))
            continue;
        m_fields[i]->SetInvalid(true);
        ShowFailure(tr("The start time of the %1 time period should be earlier than the end time.").arg(i + 1));
        return;
    }
    for (int i = 0; i < kFields; ++i) {
        if (start[i] == 0 && end[i] == 0)
            continue;
        // Every ordered pair is tested, so a period wholly inside another is caught from the inner
        // side; ends are inclusive, so one period ending at 3600 and the next starting at 3600
        // count as overlapping.
        for (int j = 0; j < kFields; ++j) {
            if (j == i || (start[j] == 0 && end[j] == 0))
                continue;
            const bool startInside = start[i] >= start[j] && start[i] <= end[j];
            const bool endInside = end[i] >= start[j] && end[i] <= end[j];
            if (!startInside && !endInside)
                continue;
            m_fields[i]->SetInvalid(true);
            m_fields[j]->SetInvalid(true);
            ShowFailure(tr("The %1 time period and the %2 time period overlap.").arg(i + 1).arg(j + 1));
            return;
        }
    }
    // Invalid marks left by an earlier failed pass are cleared only here, once all eight pass.
    for (TimeSection* field : m_fields)
        field->SetInvalid(false);
    emit edit_timesection();
}

void RecPlanTimeSection::ShowFailure(const QString& text) const
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

void RecPlanTimeSection::mouseMoveEvent(QMouseEvent* event)
{
    // A drag with only the left button held keeps whatever cursor is set.
    if (event->buttons() != Qt::LeftButton)
        setCursor(Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void RecPlanTimeSection::paintEvent(QPaintEvent* event)
{
    // Every pixel, as an opaque widget must: the window colour, then the style sheet's background.
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void RecPlanTimeSection::on_oDeleteBtn_clicked()
{
    emit del_row();
}

void RecPlanTimeSection::on_comboBox_activated(int index)
{
    // Passes the raw list index; the receiver decides which row each index names.
    emit copy_to(index);
}

#include "moc_rec_plan_time_section.cpp"
