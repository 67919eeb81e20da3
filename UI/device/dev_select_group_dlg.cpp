/*
 * Lets the user pick a camera group from a filtered tree or create one on the spot. The
 * constructor fills a TreeModel through GroupNodes::Load, and typing in the filter narrows it. OK
 * stores the current item's id in m_nGroupId before accepting. Adding a group goes through the
 * service and reloads the tree, and cancel closes without touching m_nGroupId.
 */
#include "device/dev_select_group_dlg.h"

#include <QPushButton>

#include "common/txt_err_code.h"
#include "group/group_info.h"
#include "group/group_nodes.h"
#include "kit/pop_info.h"
#include "kit/search_edit.h"
#include "kit/treemodel.h"
#include "service_manager.h"
#include "ui_dev_select_group_dlg.h"

DevSelectGroupDlg::DevSelectGroupDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DevSelectGroupDlg)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->okBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->cancleBtn->setObjectName(QStringLiteral("btnCancel"));
    ui->addBtn->setIcon(QIcon(QStringLiteral(":/pic/button/add_normal.png")));
    ui->addBtn->setToolTip(tr("Add Group"));
    ui->frame->setFrameShape(QFrame::NoFrame);
    // The model is parented to the dialog, so Qt deletes it along with the dialog; only ui is
    // deleted by hand.
    m_pModel = new TreeModel(ui->oGroupTree, false, false, false, false, 0, this);
    ui->oGroupTree->setModel(m_pModel);
    LoadGroups();
    // Set after loading so a dialog closed without OK still reports the default group.
    m_nGroupId = GroupNodes::kDefaultGroupId;
    connect(ui->oGroupFilter, &SearchEdit::input_changed, this, &DevSelectGroupDlg::onFilterGroup);
}

DevSelectGroupDlg::~DevSelectGroupDlg()
{
    delete ui;
}

void DevSelectGroupDlg::LoadGroups()
{
    // The default group is labelled with the same translated name that on_addBtn_clicked refuses
    // as a new name.
    GroupNodes::Load(m_pModel, tr("Default Group"));
}

void DevSelectGroupDlg::onFilterGroup(const QString& str)
{
    m_pModel->SetFilter(str);
}

void DevSelectGroupDlg::on_okBtn_clicked()
{
    const TreeItem* item = ui->oGroupTree->GetCurrentItem();
    // With no current item the dialog stays open and shows a hint instead of accepting.
    if (!item) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Please select a group.")));
        return;
    }
    m_nGroupId = item->bean.Id64();
    accept();
}

void DevSelectGroupDlg::on_cancleBtn_clicked()
{
    close();
}

void DevSelectGroupDlg::on_addBtn_clicked()
{
    GroupInfo dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.GetGroupName();
    // The translated default group name is refused before asking the service, case-insensitively,
    // so "default group" is rejected too.
    if (name.compare(tr("Default Group"), Qt::CaseInsensitive) == 0) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NAME_TAKEN)));
        return;
    }
    CGroupBean group;
    group.name = name.toStdString();
    // A nonzero service code is shown as its error text; the tree is reloaded only on success.
    if (const int rc = CServiceManager::GetInstance()->GroupAddElement(group)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    LoadGroups();
}

#include "moc_dev_select_group_dlg.cpp"
