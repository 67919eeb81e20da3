#include "group/group_show_dev.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "common/txt_rc.h"
#include "group/group_cameras_model.h"
#include "kit/custom_icon_btn.h"
#include "kit/login_session.h"
#include "kit/table_view_ex.h"
#include "service_manager.h"

namespace {
constexpr int kEditPermission = 28;
}

GroupShowDev::GroupShowDev(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GroupShowDev"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("ToolPanel"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(20, 3, 6, 3);
    m_pCount = new QLabel(bar);
    barLayout->addWidget(m_pCount);
    const struct {
        const char* name;
        const char* text;
        const char* icon;
    } buttons[] = {
        { "oGroupAddBtn", QT_TR_NOOP("Add"), ":/pic/button/add_normal.png" },
        { "oGroupModifyBtn", QT_TR_NOOP("Edit"), ":/pic/button/edit_normal.png" },
        { "oGroupDelBtn", QT_TR_NOOP("Delete"), ":/pic/button/del_normal.png" },
        { "oGroupConfigBtn", QT_TR_NOOP("Configuration"), ":/pic/button/config.png" },
    };
    for (const auto& b : buttons) {
        auto* button = new CustomIconBtn(bar);
        button->setObjectName(QLatin1String(b.name));
        button->setText(tr(b.text));
        button->setMinimumHeight(30);
        button->setIconSize(QSize(24, 24));
        button->SetIcons(QLatin1String(b.icon), QString(), QString());
        barLayout->addWidget(button);
        m_buttons.append(button);
    }
    barLayout->addStretch(1);
    layout->addWidget(bar);

    m_pTable = new TableViewEx(this);
    m_pTable->setObjectName(QStringLiteral("oGroupTableView"));
    m_pModel = new GroupCamerasModel(m_pTable, this);
    m_pTable->setModel(m_pModel);
    m_pTable->setColumnWidth(0, 25);
    m_pTable->setColumnWidth(1, 250);
    m_pTable->setColumnWidth(2, 250);
    layout->addWidget(m_pTable);

    m_pReload = new QTimer(this);
    m_pReload->setSingleShot(true);
    m_pReload->setInterval(300);
    connect(m_pReload, &QTimer::timeout, this, &GroupShowDev::Reload);
    connect(this, &GroupShowDev::devices_changed, m_pReload, qOverload<>(&QTimer::start), Qt::QueuedConnection);
    Reload();
    if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE))
        ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; the group contents miss changes", EVENT_GROUP_DEVICE, rc);
}

GroupShowDev::~GroupShowDev()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
}

void GroupShowDev::OnServiceEvent(CEventBean* event)
{
    if (event && (event->type == EVENT_DEVICE_LIST_CHANGED || event->type == EVENT_DEVICE_DATA_CHANGED))
        emit devices_changed();
}

void GroupShowDev::UpdatePermission()
{
    const bool allowed = LoginSession::HasPermission(kEditPermission);
    for (CustomIconBtn* button : m_buttons)
        TxtRc::SetWidgetRight(button, allowed);
}

void GroupShowDev::showCamera(ORG_ID id)
{
    m_groupId = id;
    m_pTable->clearSelection();
    Reload();
}

void GroupShowDev::Reload()
{
    m_pModel->Load(m_groupId);
    m_pCount->setText(tr("Cameras(%1)").arg(m_pModel->rowCount()));
}
