/*
 * The sequence resource page lists the service's tours and keeps each full record by id for the
 * editor. Its delete and enable actions go to the service's batch calls.
 */
#include "views/patrol_form.h"
#include "ui_patrol_form.h"

#include "kit/table_view_ex.h"
#include "views/patrol_dlg.h"

PatrolForm::PatrolForm(QWidget* parent)
    : ConfigTableForm({ EVENT_GROUP_SEQUENCE, EVENT_SEQUENCES_CHANGED }, parent)
    , ui(new Ui::PatrolForm)
{
    ui->setupUi(this);
    TakeForm({ ui->TablePanelFrame, { ui->btnAdd, ui->btnEdit, ui->btnDel, ui->btnEnable, ui->btnDisable }, ui->oSearchEdit, ui->oTableView });
    // Three widths for four columns: check, name and remarks are sized, and the state column
    // stretches.
    Start(new PatrolModel(GetTableView()), { 20, 150, 200 });
}

PatrolForm::~PatrolForm()
{
    delete ui;
}

void PatrolForm::on_btnEnable_clicked()
{
    OnEnable(1);
}

void PatrolForm::on_btnDisable_clicked()
{
    OnEnable(0);
}

int PatrolForm::QueryRows(QList<ConfigRow>& rows)
{
    std::list<CPatrolBean> patrols;
    // On failure the old records stay, matching the rows the form keeps.
    if (const int rc = CServiceManager::GetInstance()->PatrolQueryElement(patrols, 1))
        return rc;
    m_records.clear();
    for (const CPatrolBean& patrol : patrols) {
        // The map gives the editor the full record behind a row's id.
        m_records.insert(patrol.id, patrol);
        rows.append({ patrol.id,
            { QString::fromStdString(patrol.name), QString::fromStdString(patrol.remark),
                patrol.enable ? tr("Enabled") : tr("Disabled") } });
    }
    return SVC_OK;
}

void PatrolForm::OpenEditor(qint64 id)
{
    if (id < 0) {
        PatrolDlg dialog(nullptr, this);
        dialog.exec();
        return;
    }
    // An id with no record opens nothing.
    const auto it = m_records.constFind(id);
    if (it == m_records.constEnd())
        return;
    // The dialog gets a copy, so the map stays as the service last returned it until the next
    // reload.
    const CPatrolBean record = it.value();
    PatrolDlg dialog(&record, this);
    dialog.exec();
}

int PatrolForm::DeleteBatch(std::list<CBatchTaskResult>& batch)
{
    return CServiceManager::GetInstance()->PatrolDelElements(batch);
}

int PatrolForm::EnableBatch(int enable, std::list<CBatchTaskResult>& batch)
{
    return CServiceManager::GetInstance()->PatrolEnable(enable, batch);
}

#include "moc_patrol_form.cpp"
