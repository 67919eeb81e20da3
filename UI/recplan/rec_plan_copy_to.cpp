/*
 * Runs a modal picker for copy targets. The constructor hands the first source device to the tree
 * panel. OK refuses to close while nothing is checked, and after acceptance the caller reads the
 * checked cameras through GetSelectedChns.
 */
#include "recplan/rec_plan_copy_to.h"

#include <QSet>

#include "kit/pop_info.h"
#include "recplan/rec_plan_copy_panel.h"
#include "ui_rec_plan_copy_to.h"

RecPlanCopyTo::RecPlanCopyTo(const QList<DEV_ID>& sources, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::RecPlanCopyTo)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // value(0, -1) gives -1 for an empty list, which the panel treats as no source, so the tree
    // stays empty.
    ui->oGroupPanel->SetSourceDevice(sources.value(0, -1));
    ui->btnOk->setObjectName(QStringLiteral("btnPublic"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
}

RecPlanCopyTo::~RecPlanCopyTo()
{
    delete ui;
}

RecPlanCopyPanel* RecPlanCopyTo::Panel() const
{
    return ui->oGroupPanel;
}

void RecPlanCopyTo::GetSelectedChns(QList<CHN_ID>& out)
{
    out.clear();
    QList<CHN_ID> checked;
    ui->oGroupPanel->GetCheckedChns(checked, true);
    // A set of seen ids drops repeats, while the list keeps first-seen order. For example, checked
    // ids 5, 7, 5 yield 5, 7.
    QSet<CHN_ID> seen;
    for (CHN_ID id : checked) {
        if (!seen.contains(id)) {
            seen.insert(id);
            out.append(id);
        }
    }
}

void RecPlanCopyTo::on_btnOk_clicked()
{
    QList<CHN_ID> checked;
    ui->oGroupPanel->GetCheckedChns(checked, true);
    // The same checked query as GetSelectedChns, used only to refuse an empty selection with a
    // message.
    if (checked.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Please select a record.")));
        return;
    }
    accept();
}

void RecPlanCopyTo::on_btnCancel_clicked()
{
    reject();
}

#include "moc_rec_plan_copy_to.cpp"
