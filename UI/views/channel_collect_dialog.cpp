#include "views/channel_collect_dialog.h"

#include <QFrame>
#include <QLayout>
#include <QPushButton>

#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "views/collect_panel.h"
#include "views/views_dialog_form.h"
#include "views/views_popups.h"

ChannelCollectDialog::ChannelCollectDialog(CHN_ID channel, int moduleType, QWidget* parent)
    : DialogEx(parent)
    , m_channel(channel)
{
    const viewsui::DialogForm form = viewsui::BuildDialogForm(this, QStringLiteral("ChannelCollectDialog"));
    m_pCollect = new CollectPanel(form.panel);
    m_pCollect->setObjectName(QStringLiteral("oCollect"));
    form.panel->layout()->addWidget(m_pCollect);
    form.btnOk->setText(tr("OK"));
    form.btnCancel->setText(tr("Cancel"));
    setWindowTitle(tr("Select Favorites"));
    m_pCollect->SetModuleType(moduleType);
    m_pCollect->HideButtonBar();
    form.panel->setObjectName(QStringLiteral("PanelBackgroud"));
    connect(form.btnCancel, &QPushButton::clicked, this, &ChannelCollectDialog::OnCancel);
    connect(form.btnOk, &QPushButton::clicked, this, &ChannelCollectDialog::OnAddItem);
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
    if (item && item->bean.nodeType != TREE_NODE_FOLDER)
        item = item->GetParent();
    if (!item || item->bean.nodeType != TREE_NODE_FOLDER) {
        viewsui::ShowFailure(tr("Please select one folder."));
        return;
    }
    const int rc = CServiceManager::GetInstance()->AvAddChnsByOrg(item->bean.Id64(), { m_channel });
    if (rc != SVC_OK) {
        viewsui::ShowCode(rc);
        return;
    }
    emit add_one_chn(m_channel);
    done(1);
}
