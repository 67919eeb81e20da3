/*
 * Builds a group tree panel in code: a tool bar with add, edit and delete buttons above a tree of
 * device groups loaded through GroupNodes. Each change goes to the service and is followed by a
 * full reload. The service's group and device events are passed on through a queued signal, so the
 * reload runs from the widget's event loop. The default group is shielded: its name cannot be
 * given to another group, and its edit and delete buttons are disabled when it is clicked.
 */
#include "group/dev_manage_group.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/txt_rc.h"
#include "group/group_info.h"
#include "group/group_nodes.h"
#include "group/group_widgets.h"
#include "kit/login_session.h"
#include "kit/my_messag_box.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"

namespace {
// The permission number checked by UpdatePermission for all three tool buttons.
constexpr int kEditPermission = 28;

// Makes a tool button whose first object name is the one connectSlotsByName matches against the
// on_..._clicked slots.
QPushButton* ToolButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}
} // namespace

DevManageGroup::DevManageGroup(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DevManageGroup"));
    // Registers ORG_ID with Qt's meta-type system, which queued signals carrying it need.
    qRegisterMetaType<ORG_ID>("ORG_ID");
    resize(243, 416);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QFrame(frame);
    bar->setObjectName(QStringLiteral("ToolPanel"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setSpacing(0);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addStretch(1);
    // These names tie the buttons to on_oAddGroupBtn_clicked and its siblings through
    // connectSlotsByName below; connections made there survive the renaming after it.
    m_pAddBtn = ToolButton(bar, "oAddGroupBtn");
    m_pModifyBtn = ToolButton(bar, "oModifyGroupBtn");
    m_pDelBtn = ToolButton(bar, "oDelGroupBtn");
    barLayout->addWidget(m_pAddBtn);
    barLayout->addWidget(m_pModifyBtn);
    barLayout->addWidget(m_pDelBtn);
    layout->addWidget(bar);
    m_pTree = new TreeViewEx(frame);
    m_pTree->setObjectName(QStringLiteral("treeView"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->setFrameShadow(QFrame::Plain);
    layout->addWidget(m_pTree);
    QMetaObject::connectSlotsByName(this);

    // The style sheet's names, after the slots were joined by the form names.
    bar->setObjectName(QStringLiteral("ScenePanelFrame"));
    m_pAddBtn->setObjectName(QStringLiteral("ScenebtnAdd"));
    m_pAddBtn->setToolTip(tr("Add"));
    m_pModifyBtn->setObjectName(QStringLiteral("ScenebtnEdit"));
    m_pModifyBtn->setToolTip(tr("Edit"));
    m_pDelBtn->setObjectName(QStringLiteral("ScenebtnDel"));
    m_pDelBtn->setToolTip(tr("Delete"));

    m_pModel = new TreeModel(m_pTree, false, false, false, false, 0, this);
    m_pTree->setModel(m_pModel);
    m_pTree->SetDragEnabled(true, true, false);
    if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE))
        ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; the group list misses changes", EVENT_GROUP_DEVICE, rc);
    // Queued, so groupEventReport runs later from this widget's event loop rather than inside
    // OnServiceEvent's caller.
    connect(this, &DevManageGroup::report_event, this, &DevManageGroup::groupEventReport, Qt::QueuedConnection);
    connect(m_pTree, &TreeViewEx::click_left_button, this, &DevManageGroup::OnPushTreeItemButton);
    // Fills the tree once at construction; later fills come from events and from each edit.
    refreshGroupList();
}

DevManageGroup::~DevManageGroup()
{
    // Pairs with the attach in the constructor, so no event reaches a destroyed widget through
    // this registration.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
}

void DevManageGroup::OnServiceEvent(CEventBean* event)
{
    // Only the event's type is forwarded, so the event object is not used after this call returns.
    if (event)
        emit report_event(event->type);
}

void DevManageGroup::groupEventReport(int type)
{
    // Other event types are ignored; both matched ones reload the whole tree.
    if (type == EVENT_DEVICE_DATA_CHANGED || type == EVENT_GROUP_LIST_CHANGED)
        refreshGroupList();
}

void DevManageGroup::refreshGroupList()
{
    // A failed reload is reported; the groups shown stay.
    if (const int rc = GroupNodes::Load(m_pModel, tr("Default Group"), true, true))
        GroupWidgets::FailCode(rc);
}

// All three buttons follow one permission; OnPushTreeItemButton separately sets the enabled state
// of edit and delete for each clicked group.
void DevManageGroup::UpdatePermission()
{
    const bool allowed = LoginSession::HasPermission(kEditPermission);
    TxtRc::SetWidgetRight(m_pAddBtn, allowed);
    TxtRc::SetWidgetRight(m_pDelBtn, allowed);
    TxtRc::SetWidgetRight(m_pModifyBtn, allowed);
}

// Refuses only the translated default group name, compared case-insensitively, so under English
// "default group" is refused; any other name passes here.
bool DevManageGroup::NameIsFree(const QString& name) const
{
    if (name.compare(tr("Default Group"), Qt::CaseInsensitive) != 0)
        return true;
    GroupWidgets::FailCode(SVC_ERR_NAME_TAKEN);
    return false;
}

// Handles a left click on a tree row: it announces the group id, enables edit and delete unless
// the row is the default group, then acts on the row's own delete or rename button when that was
// what was hit.
void DevManageGroup::OnPushTreeItemButton(long button, QModelIndex& index)
{
    const TreeItem* item = TreeModel::ItemFromIndex(index);
    // A click that maps to no item does nothing, not even the id signal.
    if (!item)
        return;
    const qint64 id = item->bean.Id64();
    emit sendGroupId(id);
    const bool editable = id != GroupNodes::kDefaultGroupId;
    m_pModifyBtn->setEnabled(editable);
    m_pDelBtn->setEnabled(editable);
    if (button == GroupNodes::kDeleteButton)
        DeleteGroup(id);
    else if (button == GroupNodes::kRenameButton)
        ModifyGroup(id);
}

void DevManageGroup::on_oAddGroupBtn_clicked()
{
    GroupInfo dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.GetGroupName();
    if (!NameIsFree(name))
        return;
    CGroupBean group;
    // Only the name is set; the rest of the bean stays at its defaults.
    group.name = name.toStdString();
    if (const int rc = CServiceManager::GetInstance()->GroupAddElement(group)) {
        GroupWidgets::FailCode(rc);
        return;
    }
    // The tree reloads only after a successful add.
    refreshGroupList();
}

void DevManageGroup::ModifyGroup(qint64 id)
{
    CGroupBean group;
    // The stored group is fetched first, so the modify call carries its other fields unchanged
    // with only the name replaced.
    if (const int rc = CServiceManager::GetInstance()->GroupGetElement(id, group)) {
        ORVANE_LOG(3, "GroupGetElement(%lld) failed: %d; no rename", id, rc);
        return;
    }
    GroupInfo dialog(this);
    dialog.SetGroupName(QString::fromStdString(group.name));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.GetGroupName();
    if (!NameIsFree(name))
        return;
    group.name = name.toStdString();
    if (const int rc = CServiceManager::GetInstance()->GroupModifyElement(group)) {
        GroupWidgets::FailCode(rc);
        return;
    }
    refreshGroupList();
}

void DevManageGroup::DeleteGroup(qint64 id)
{
    // Nothing happens unless the user confirms.
    if (MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, tr("Do you want to delete it?")) != QDialog::Accepted)
        return;
    // A refused delete is reported; the reload shows the group still there.
    if (const int rc = CServiceManager::GetInstance()->GroupDelElement(id))
        GroupWidgets::FailCode(rc);
    refreshGroupList();
}

// The tool bar buttons act on the tree's current item and the row buttons on the clicked one; both
// reach the same ModifyGroup and DeleteGroup.
void DevManageGroup::on_oModifyGroupBtn_clicked()
{
    const TreeItem* item = m_pTree->GetCurrentItem();
    if (!item) {
        GroupWidgets::Fail(tr("Please select one item."));
        return;
    }
    ModifyGroup(item->bean.Id64());
}

void DevManageGroup::on_oDelGroupBtn_clicked()
{
    const TreeItem* item = m_pTree->GetCurrentItem();
    if (!item) {
        GroupWidgets::Fail(tr("Please select one item."));
        return;
    }
    DeleteGroup(item->bean.Id64());
}

#include "moc_dev_manage_group.cpp"
