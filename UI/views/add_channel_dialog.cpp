/*
 * Lets the operator check channels in a CollChnPanel tree and hands their ids, together with the
 * folder given at construction, to whoever connects add_channels. The constructor sets the panel's
 * module type before Rebuild, so the tree is listed with that type. OK runs OnAddItem, which
 * checks the count before it emits and accepts, and Cancel rejects.
 */
#include "views/add_channel_dialog.h"
#include "ui_add_channel_dialog.h"

#include <QPushButton>

#include "kit/treemodel.h"
#include "views/coll_chn_panel.h"
#include "views/views_popups.h"

AddChannelDialog::AddChannelDialog(ORG_ID folder, int moduleType, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AddChannelDialog)
    , m_folder(folder)
{
    ui->setupUi(this);
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    m_pChannels = ui->oChannel;
    // This must come before Rebuild, because the tree lists its channels with the module type set
    // here.
    m_pChannels->SetModuleType(moduleType);
    m_pChannels->Rebuild(true);
    connect(ui->btnCancel, &QPushButton::clicked, this, &AddChannelDialog::OnCancel);
    connect(ui->btnOK, &QPushButton::clicked, this, &AddChannelDialog::OnAddItem);
}

AddChannelDialog::~AddChannelDialog()
{
    delete ui;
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
    // For example, 1025 checked channels are refused and the dialog stays open, so the operator
    // can uncheck some.
    if (checked.size() > kMaxChannels) {
        viewsui::ShowFailure(tr("Up to %1 channels are allowed.").arg(kMaxChannels));
        return;
    }
    QList<CHN_ID> ids;
    for (qint64 id : checked)
        ids.append(id);
    // The signal is emitted before accept(), so the receiver gets the ids while the dialog still
    // exists.
    emit add_channels(m_folder, ids);
    accept();
}

#include "moc_add_channel_dialog.cpp"
