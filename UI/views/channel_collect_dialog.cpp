/*
 * Adds one channel, fixed at construction, to a favourites folder picked in a CollectPanel tree.
 * The panel's own button bar is hidden, so only OK and Cancel act. OK resolves the current item to
 * a folder and asks the service to add the channel there. Only when that succeeds does it emit
 * add_one_chn and close with result 1; Cancel closes with 0.
 */
#include "views/channel_collect_dialog.h"
#include "ui_channel_collect_dialog.h"

#include <QPushButton>

#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "views/collect_panel.h"
#include "views/views_popups.h"

ChannelCollectDialog::ChannelCollectDialog(CHN_ID channel, int moduleType, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::ChannelCollectDialog)
    , m_channel(channel)
{
    ui->setupUi(this);
    m_pCollect = ui->oCollect;
    // This is set before HideButtonBar, whose ResetModel lists folder channels with this module
    // type.
    m_pCollect->SetModuleType(moduleType);
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    m_pCollect->HideButtonBar();
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    connect(ui->btnCancel, &QPushButton::clicked, this, &ChannelCollectDialog::OnCancel);
    connect(ui->btnOK, &QPushButton::clicked, this, &ChannelCollectDialog::OnAddItem);
}

ChannelCollectDialog::~ChannelCollectDialog()
{
    delete ui;
}

void ChannelCollectDialog::OnCancel()
{
    done(0);
}

void ChannelCollectDialog::OnAddItem()
{
    // A channel node stands for its folder; without any choice the dialog
    // stays open, and a refused add keeps it open with the reason.
    TreeItem* item = m_pCollect->GetTreeView()->GetCurrentItem();
    // A channel node is replaced by its parent; if that parent is still not a folder, the check
    // below refuses it.
    if (item && item->bean.nodeType != TREE_NODE_FOLDER)
        item = item->GetParent();
    if (!item || item->bean.nodeType != TREE_NODE_FOLDER) {
        viewsui::ShowFailure(tr("Please select one folder."));
        return;
    }
    // The add goes straight to the service as a one-element list.
    const int rc = CServiceManager::GetInstance()->AvAddChnsByOrg(item->bean.Id64(), { m_channel });
    if (rc != SVC_OK) {
        viewsui::ShowCode(rc);
        return;
    }
    // This is emitted only after the service accepted the add, and before done(1).
    emit add_one_chn(m_channel);
    done(1);
}

#include "moc_channel_collect_dialog.cpp"
