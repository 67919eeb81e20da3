/*
 * Gives a configuration page its shared behaviour. The subclass's constructor calls TakeForm to
 * adopt the designer widgets, then Start to bind the model, fill it and attach to the service's
 * events. After that, each change event of the page's type reloads the rows. Delete, Enable and
 * Disable turn the checked ids into a batch, run the subclass's call on it and report the result.
 */
#include "views/config_table_form.h"

#include <QFrame>
#include <QHeaderView>
#include <QScrollBar>

#include "kit/custom_icon_btn.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "kit/search_edit.h"
#include "kit/table_view_ex.h"
#include "views/views_popups.h"

ConfigTableForm::ConfigTableForm(const Setup& setup, QWidget* parent)
    : PageForm(parent)
    , m_setup(setup)
{
}

ConfigTableForm::~ConfigTableForm()
{
    // Only an attach that succeeded in Start is undone here.
    if (m_bAttached)
        CServiceManager::GetInstance()->DetachServiceEvent(this, static_cast<tagEventGroup>(m_setup.eventGroup));
    // The view lets go of the model before the model is deleted, so it never points at a deleted
    // model.
    m_pTable->setModel(nullptr);
    delete m_pModel;
}

void ConfigTableForm::TakeForm(const Form& form)
{
    // The style sheet draws the frame by this name.
    form.frame->setObjectName(QStringLiteral("PanelBackgroud"));
    for (CustomIconBtn* button : form.buttons) {
        // "btnAdd" shows ":/pic/button/add_normal.png" and "add_active.png".
        const QString icon = button->objectName().mid(3).toLower();
        button->SetIcons(QStringLiteral(":/pic/button/%1_normal.png").arg(icon),
            QStringLiteral(":/pic/button/%1_active.png").arg(icon), QString());
    }
    m_pSearch = form.search;
    m_pTable = form.table;
}

void ConfigTableForm::Start(ConfigTableModel* model, const QList<int>& widths)
{
    m_pModel = model;
    m_pTable->setModel(m_pModel);
    for (int column = 0; column < widths.size(); ++column)
        m_pTable->setColumnWidth(column, widths.at(column));
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    connect(m_pTable, &QTableView::entered, this, [this](const QModelIndex& index) { m_pModel->SetHoverRow(index.row()); });
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &ConfigTableForm::OnHeaderPressed);
    connect(m_pSearch, &SearchEdit::input_changed, this, [this](const QString& keyword) { m_pModel->FilterRows(keyword); });
    // The connection is queued, so a report_event emitted on the service library's thread runs
    // Reload on this form's thread.
    connect(this, &ConfigTableForm::report_event, this, &ConfigTableForm::Reload, Qt::QueuedConnection);
    Reload();
    m_bAttached = CServiceManager::GetInstance()->AttachServiceEvent(
                      this, static_cast<tagEventGroup>(m_setup.eventGroup))
        == SVC_OK;
}

void ConfigTableForm::OnServiceEvent(CEventBean* event)
{
    // Events of other types in the same group are ignored.
    if (event && event->type == m_setup.eventType)
        emit report_event();
}

void ConfigTableForm::Reload()
{
    QList<ConfigRow> rows;
    if (const int rc = QueryRows(rows)) {
        // What the table shows stays, checks included, until a reload succeeds.
        viewsui::ShowCode(rc);
        return;
    }
    // The scroll position is saved across SetRows, so a reload keeps the user's place in the list.
    const int scroll = m_pTable->verticalScrollBar()->value();
    m_pModel->SetRows(rows);
    m_pTable->verticalScrollBar()->setValue(scroll);
}

void ConfigTableForm::OnHeaderPressed(int column)
{
    // Only the check column's header toggles the checks.
    if (column == 0)
        m_pModel->CheckAll();
}

void ConfigTableForm::on_btnAdd_clicked()
{
    OpenEditor(-1);
}

void ConfigTableForm::on_btnEdit_clicked()
{
    const QList<qint64>& checked = m_pModel->CheckedIds();
    // Editing needs exactly one checked row; none, or two or more, shows a hint.
    if (checked.size() != 1) {
        viewsui::ShowFailure(tr("Please select one item."));
        return;
    }
    OpenEditor(checked.first());
}

bool ConfigTableForm::TakeBatch(std::list<CBatchTaskResult>& batch)
{
    const QList<qint64>& checked = m_pModel->CheckedIds();
    if (checked.isEmpty()) {
        viewsui::ShowFailure(tr("Please select at least one item."));
        return false;
    }
    // Every checked id becomes one batch entry, in the order the rows were checked.
    for (qint64 id : checked)
        batch.emplace_back(id, 0);
    return true;
}

void ConfigTableForm::ReportBatch(int rc, const std::list<CBatchTaskResult>& batch)
{
    // A failed call shows its code; a successful one shows each entry's own result.
    if (rc != SVC_OK)
        viewsui::ShowCode(rc);
    else
        PopInfo::GetInstance()->ShowBatchResult(batch, false);
}

void ConfigTableForm::on_btnDel_clicked()
{
    std::list<CBatchTaskResult> batch;
    if (!TakeBatch(batch))
        return;
    // Only a reply of 1 from the confirmation goes on to delete.
    if (MyMessagBox::ShowMsg(1, tr("Deleting the item(s) may affect existing services. Continue?")) != 1)
        return;
    ReportBatch(DeleteBatch(batch), batch);
    // The checks go at once, before the change event's reload replaces the rows; the viewport
    // update redraws the cleared boxes.
    m_pModel->CheckedIds().clear();
    m_pTable->viewport()->update();
}

void ConfigTableForm::OnEnable(int enable)
{
    std::list<CBatchTaskResult> batch;
    // Enable and Disable share this path, and the value passes through to EnableBatch unchanged.
    if (TakeBatch(batch))
        ReportBatch(EnableBatch(enable, batch), batch);
}

int ConfigTableForm::EnableBatch(int, std::list<CBatchTaskResult>&)
{
    // A page that does not override this gets a not-supported code from its Enable and Disable
    // buttons.
    return SVC_ERR_NOT_SUPPORTED;
}

#include "moc_config_table_form.cpp"
