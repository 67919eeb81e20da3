#include "group/dev_manage_group.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "common/txt_err_code.h"
#include "common/txt_rc.h"
#include "group/group_info.h"
#include "group/group_nodes.h"
#include "kit/custom_icon_btn.h"
#include "kit/login_session.h"
#include "kit/pop_info.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"

namespace {
constexpr int kEditPermission = 28;

CustomIconBtn* ToolButton(QWidget* parent, const char* name, const QString& tip, const char* icon)
{
    auto* button = new CustomIconBtn(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setFixedSize(30, 30);
    button->setIconSize(QSize(24, 24));
    button->SetIcons(QLatin1String(icon), QString(), QString());
    return button;
}
} // namespace

DevManageGroup::DevManageGroup(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DevManageGroup"));
    qRegisterMetaType<ORG_ID>("ORG_ID");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("ToolPanel"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(10, 3, 6, 3);
    auto* title = new QLabel(tr("Group"), bar);
    m_pAddBtn = ToolButton(bar, "oAddGroupBtn", tr("Add"), ":/pic/button/add_normal.png");
    m_pModifyBtn = ToolButton(bar, "oModifyGroupBtn", tr("Edit"), ":/pic/button/edit_normal.png");
    m_pDelBtn = ToolButton(bar, "oDelGroupBtn", tr("Delete"), ":/pic/button/del_normal.png");
    barLayout->addWidget(title);
    barLayout->addStretch(1);
    barLayout->addWidget(m_pAddBtn);
    barLayout->addWidget(m_pModifyBtn);
    barLayout->addWidget(m_pDelBtn);
    layout->addWidget(bar);

    m_pTree = new TreeViewEx(this);
    m_pTree->setObjectName(QStringLiteral("oGroupTree"));
    m_pModel = new TreeModel(m_pTree, false, false, false, false, 0, this);
    m_pTree->setModel(m_pModel);
    layout->addWidget(m_pTree);
    setMinimumWidth(220);
    setMaximumWidth(260);

    m_pReload = new QTimer(this);
    m_pReload->setSingleShot(true);
    connect(m_pReload, &QTimer::timeout, this, &DevManageGroup::LoadGroups);
    connect(this, &DevManageGroup::groups_changed, m_pReload, qOverload<>(&QTimer::start), Qt::QueuedConnection);
    connect(m_pAddBtn, &QPushButton::clicked, this, &DevManageGroup::OnAddGroup);
    connect(m_pTree, &QTreeView::pressed, this, &DevManageGroup::OnGroupPressed);

    LoadGroups();
    if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE))
        ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; the group list misses changes", EVENT_GROUP_DEVICE, rc);
}

DevManageGroup::~DevManageGroup()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
}

void DevManageGroup::OnServiceEvent(CEventBean* event)
{
    // Groups change with the device data of no particular device.
    if (event && event->type == EVENT_DEVICE_DATA_CHANGED && event->lParam[0] == 0)
        emit groups_changed();
}

void DevManageGroup::LoadGroups()
{
    GroupNodes::Load(m_pModel, tr("Default Group"), true);
}

void DevManageGroup::UpdatePermission()
{
    const bool allowed = LoginSession::HasPermission(kEditPermission);
    TxtRc::SetWidgetRight(m_pAddBtn, allowed);
    TxtRc::SetWidgetRight(m_pDelBtn, allowed);
    TxtRc::SetWidgetRight(m_pModifyBtn, allowed);
}

void DevManageGroup::OnGroupPressed(const QModelIndex& index)
{
    const TreeItem* item = TreeModel::ItemFromIndex(index);
    if (item)
        emit sendGroupId(item->bean.Id64());
}

void DevManageGroup::OnAddGroup()
{
    GroupInfo dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CGroupBean group;
    group.name = dialog.GetGroupName().toStdString();
    if (const int rc = CServiceManager::GetInstance()->GroupAddElement(group)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    LoadGroups();
}
