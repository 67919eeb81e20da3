#include "views/add_channel_dialog.h"

#include <QFrame>
#include <QLayout>
#include <QPushButton>

#include "kit/treemodel.h"
#include "views/coll_chn_panel.h"
#include "views/views_dialog_form.h"
#include "views/views_popups.h"

AddChannelDialog::AddChannelDialog(ORG_ID folder, int moduleType, QWidget* parent)
    : DialogEx(parent)
    , m_folder(folder)
{
    const viewsui::DialogForm form = viewsui::BuildDialogForm(this, QStringLiteral("AddChannelDialog"));
    m_pChannels = new CollChnPanel(form.panel);
    m_pChannels->setObjectName(QStringLiteral("oChannel"));
    form.panel->layout()->addWidget(m_pChannels);
    form.btnOk->setText(tr("OK"));
    form.btnCancel->setText(tr("Cancel"));
    setWindowTitle(tr("Select Channels"));
    m_pChannels->SetModuleType(moduleType);
    m_pChannels->Rebuild(true);
    connect(form.btnCancel, &QPushButton::clicked, this, &AddChannelDialog::OnCancel);
    connect(form.btnOk, &QPushButton::clicked, this, &AddChannelDialog::OnAddItem);
}

void AddChannelDialog::OnCancel()
{
    reject();
}

void AddChannelDialog::OnAddItem()
{
    // A channel the tree shows twice (its organisation and its group) is one channel.
    QList<qint64> checked;
    m_pChannels->GetTreeModel()->GetCheckedIds(checked, TREE_NODE_VIDEO, false, true);
    if (checked.isEmpty()) {
        viewsui::ShowFailure(tr("Please select at least one item."));
        return;
    }
    if (checked.size() > kMaxChannels) {
        viewsui::ShowFailure(tr("Up to %1 channels are allowed.").arg(kMaxChannels));
        return;
    }
    QList<CHN_ID> ids;
    for (qint64 id : checked)
        ids.append(id);
    emit add_channels(m_folder, ids);
    accept();
}
