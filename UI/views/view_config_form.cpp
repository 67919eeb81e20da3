/*
 * Lists the operator's own saved views in a configuration table and lets them be added, edited and
 * deleted through the view editor dialog and the service. The constructor hands the form's widgets
 * to the base with TakeForm, then installs the model with Start. The three overrides supply the
 * base with table rows, opening the editor, and batch deletion. QueryRows fills m_records, and
 * OpenEditor reads from it.
 */
#include "views/view_config_form.h"
#include "ui_view_config_form.h"

#include "kit/table_view_ex.h"
#include "views/view_config_dlg.h"

ViewConfigForm::ViewConfigForm(QWidget* parent)
    : ConfigTableForm({ EVENT_GROUP_VIEW, EVENT_VIEWS_CHANGED }, parent)
    , ui(new Ui::ViewConfigForm)
{
    ui->setupUi(this);
    TakeForm({ ui->TablePanelFrame, { ui->btnAdd, ui->btnEdit, ui->btnDel }, ui->oSearchEdit, ui->oTableView });
    Start(new ViewConfigModel(GetTableView()), { 20, 150 });
}

ViewConfigForm::~ViewConfigForm()
{
    delete ui;
}

int ViewConfigForm::QueryRows(QList<ConfigRow>& rows)
{
    std::list<CViewBean> views;
    // On a failed query the service code is returned unchanged, and m_records keeps the previous
    // list.
    if (const int rc = CServiceManager::GetInstance()->ViewQueryElement(views, 1))
        return rc;
    // The cache is cleared only after a successful query, so OpenEditor always looks up records
    // from the latest list.
    m_records.clear();
    for (const CViewBean& view : views) {
        if (view.type != 1)
            continue; // the default views are not the operator's to change
        m_records.insert(view.id, view);
        rows.append({ view.id, { QString::fromStdString(view.name), QString::fromStdString(view.remark) } });
    }
    return SVC_OK;
}

void ViewConfigForm::OpenEditor(qint64 id)
{
    // A negative id means "add": the dialog gets no record.
    if (id < 0) {
        ViewConfigDlg dialog(nullptr, this);
        dialog.exec();
        return;
    }
    const auto it = m_records.constFind(id);
    // An id missing from the last query opens nothing.
    if (it == m_records.constEnd())
        return;
    // The dialog is given a local copy, which a refresh clearing m_records while the modal dialog
    // runs cannot affect.
    const CViewBean record = it.value();
    ViewConfigDlg dialog(&record, this);
    dialog.exec();
}

int ViewConfigForm::DeleteBatch(std::list<CBatchTaskResult>& batch)
{
    return CServiceManager::GetInstance()->ViewDelElements(batch);
}

#include "moc_view_config_form.cpp"
