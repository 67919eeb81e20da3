/*
 * Drives the source step of the plan wizard. The type tree is rebuilt from the service for every
 * group from DEVICE to EXTERNAL. Picking a type node sets the current group and type and gives the
 * device panel its group's filter. The add button turns the ticked devices or channels into
 * sources for the list below. The add and delete buttons on group and sub-type nodes change the
 * service's sub-types, then rebuild the tree after a short delay.
 */
#include "alarmplan/alarmconfig_source.h"

#include <QCursor>
#include <QIcon>
#include <QTimer>
#include <QToolTip>

#include "alarmplan/alarm_src_panel.h"
#include "alarmplan/alarmconfig_srclist.h"
#include "alarmplan/alarmconfig_subtype.h"
#include "alarmrecord/alarm_vocabulary.h"
#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "records_alarm.h"
#include "records_sysconfig.h"
#include "service_manager.h"
#include "ui_alarmconfig_source.h"

namespace {

// Delay before the type tree is rebuilt after a sub-type is added or removed.
constexpr int kRebuildDelayMs = 500;
// These three values are stored as the alarm type of panel, door and external sources, since those
// groups record a sub-type or a bell under a fixed type.
constexpr int kTypeAlarmPanel = 701;
constexpr int kTypeDoor = 801;
constexpr int kTypeExternal = 601;

// What a picked type of a group shows in the device tree.
struct GroupFilter {
    // Group value this entry belongs to, compared in FilterOf.
    int group;
    // Device type mask handed to the panel as it stands; the values in the table below are not
    // decoded here.
    int devTypeMask;
    // Channel type the panel lists, or kNoChannels for groups whose sources are whole devices.
    int chnType;
};

// One entry per group that has a type tree. Video and VCA share a filter, and the device and
// system groups list no channels.
const GroupFilter kGroupFilters[] = {
    { ALARM_GROUP_DEVICE, 0x3FDF, AlarmSrcPanel::kNoChannels },
    { ALARM_GROUP_SYSTEM, 0x20, AlarmSrcPanel::kNoChannels },
    { ALARM_GROUP_VIDEO, 0x9D17, CHANNEL_TYPE_VIDEO },
    { ALARM_GROUP_VCA, 0x9D17, CHANNEL_TYPE_VIDEO },
    { ALARM_GROUP_ALARM_INPUT, 0x3FFF, CHANNEL_TYPE_ALARM_IN },
    { ALARM_GROUP_ALARM_PANEL, 0x1040, CHANNEL_TYPE_ALARM_POINT },
    { ALARM_GROUP_DOOR, 0x2040, CHANNEL_TYPE_DOOR },
    { ALARM_GROUP_EXTERNAL, 0x3FFF, CHANNEL_TYPE_RING },
};

// Linear search of the table above; nullptr for a group that has no entry, such as kNoGroup.
const GroupFilter* FilterOf(int group)
{
    for (const GroupFilter& f : kGroupFilters) {
        if (f.group == group)
            return &f;
    }
    return nullptr;
}

bool HasSubTypes(int group)
{
    return group == ALARM_GROUP_ALARM_PANEL || group == ALARM_GROUP_DOOR;
}

void ShowPopup(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

// Turns a service error code into its text and shows it as a popup of type 0.
void ShowFailure(int code)
{
    ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(code));
}

} // namespace

AlarmConfigSource::AlarmConfigSource(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigSource)
{
    ui->setupUi(this);
    m_pTypeModel = new TreeModel(ui->oAlarmTypeTree, false, false, false, true, 0, nullptr);
    ui->oAlarmTypeTree->setModel(m_pTypeModel);
    // Makes the source list show its tick column and delete button.
    ui->oSrcList->SetCheckable(true);
    ui->btnAlarmType->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnAlarmSource->setObjectName(QStringLiteral("PanelCtrl"));
    ui->frame->setObjectName(QStringLiteral("TableViewframe"));
    ui->btnAdd->setObjectName(QStringLiteral("btnStep1"));
    ui->btnAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    connect(ui->oAlarmTypeTree, &TreeViewEx::click_left_button, this,
        &AlarmConfigSource::OnClickAlarmTypeTree, Qt::DirectConnection);
    connect(ui->oAlarmTypeTree, &TreeViewEx::mouse_over_button, this,
        &AlarmConfigSource::OnMouseOverTreeButton, Qt::DirectConnection);
    connect(ui->oAlarmSrcPanel, &DevicePanel::check_changed, this, &AlarmConfigSource::SelchlChanged,
        Qt::DirectConnection);
}

AlarmConfigSource::~AlarmConfigSource()
{
    // The model is detached from the view before it is deleted, so the view never reads a freed
    // model.
    ui->oAlarmTypeTree->setModel(nullptr);
    delete m_pTypeModel;
    delete ui;
}

AlarmSrcPanel* AlarmConfigSource::GetSrcPanel() const
{
    return ui->oAlarmSrcPanel;
}

AlarmConfigSrcList* AlarmConfigSource::GetSrcListWidget() const
{
    return ui->oSrcList;
}

void AlarmConfigSource::InitSrcList(std::list<CAlarmLinkRule>& rules)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QList<CAlarmSrcBean> sources;
    // The sources keep the order of the rules.
    for (const CAlarmLinkRule& rule : rules) {
        sources.append(rule.source);
        // A sub-type the plan uses is offered again even if it was taken out of its group.
        if (rule.source.subType > 0) {
            // A failed check is only logged; the source is still listed.
            if (const int rc = svc->CheckAlarmSubType(rule.source.subType))
                ORVANE_LOG(4, "CheckAlarmSubType(%d) failed: %d", rule.source.subType, rc);
        }
    }
    ui->oSrcList->SetSrcList(sources);
    // The tree is built after the sub-types are checked, so the sub-types the plan uses appear in
    // it.
    InitAlarmType();
}

void AlarmConfigSource::GetSrcList(QList<CAlarmSrcBean>& sources) const
{
    ui->oSrcList->GetSrcList(sources);
}

void AlarmConfigSource::InitAlarmType()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    int firstError = SVC_OK;
    // Opens a tree rebuild that EndRefresh closes; every node is added between the two calls.
    m_pTypeModel->BeginRefresh(false);
    // The event group has no node and its types are not offered: a type
    // without a group could not say which devices to show.
    for (int group = ALARM_GROUP_DEVICE; group <= ALARM_GROUP_EXTERNAL; ++group) {
        TreeItem* groupNode = AddGroupNode(group);
        std::list<long long> types;
        const int rc = svc->GetAlarmType(group, types);
        if (rc != SVC_OK) {
            // The group stays, empty; one message for the whole rebuild.
            if (firstError == SVC_OK)
                firstError = rc;
            continue;
        }
        for (long long value : types)
            AddTypeNode(group, value, groupNode);
    }
    m_pTypeModel->EndRefresh(true, false);
    if (firstError != SVC_OK)
        ShowFailure(firstError);
}

TreeItem* AlarmConfigSource::AddGroupNode(int group)
{
    QString name;
    switch (group) {
    case ALARM_GROUP_DEVICE:
        name = tr("Device");
        break;
    case ALARM_GROUP_SYSTEM: {
        // The platform's own name, as branded.
        CCustomizedInfo brand;
        // Setting 900 is asked for the branded name; when the read fails or the name is empty, the
        // vocabulary name is used.
        if (CServiceManager::GetInstance()->GetSysConfig(900, &brand) == SVC_OK)
            name = QString::fromStdString(brand.appName);
        if (name.isEmpty())
            name = AlarmVocabulary::GetAlarmGroupName(group);
        break;
    }
    case ALARM_GROUP_VIDEO:
        name = tr("Video Channel");
        break;
    case ALARM_GROUP_VCA:
        name = tr("VCA");
        break;
    case ALARM_GROUP_ALARM_INPUT:
        name = tr("Alarm Input");
        break;
    case ALARM_GROUP_ALARM_PANEL:
        name = tr("Alarm Control Panel");
        break;
    case ALARM_GROUP_DOOR:
        name = tr("Door Access Control");
        break;
    case ALARM_GROUP_EXTERNAL:
        name = tr("External Alarm");
        break;
    default:
        return nullptr;
    }
    TreeItem node;
    CTreeItemBean bean;
    // The group value is kept as the node id, which the click handler reads back for the add
    // button and for a type node's parent.
    bean.id = QVariant(group);
    bean.name = name;
    bean.status = 0;
    node.SetBean(bean);
    node.icon = QStringLiteral(":/pic/widget/folder_expand.png");
    // Only groups with sub-types get an add button.
    if (HasSubTypes(group)) {
        node.SetButtons({ { BtnAddSubType, QStringLiteral(":/pic/button/add_normal.png") } });
        node.SetHoverIcons({ QStringLiteral(":/pic/button/add_active.png") });
    }
    return m_pTypeModel->AddItem(node, nullptr);
}

void AlarmConfigSource::AddTypeNode(int group, long long value, TreeItem* parentItem)
{
    QString name;
    // Panel and door nodes show sub-types, named under the fixed type of their group; external
    // nodes show bell names.
    if (group == ALARM_GROUP_ALARM_PANEL) {
        name = AlarmVocabulary::GetAlarmTypeName(1, kTypeAlarmPanel, value);
    } else if (group == ALARM_GROUP_DOOR) {
        name = AlarmVocabulary::GetAlarmTypeName(1, kTypeDoor, value);
    } else if (group == ALARM_GROUP_EXTERNAL) {
        name = AlarmVocabulary::GetEmergencyBellName(static_cast<int>(value));
    } else {
        // A recovery only ends an alarm; a plan cannot start from it.
        if (CServiceManager::GetInstance()->IsRecoverAlarm(value))
            return;
        name = AlarmVocabulary::GetAlarmTypeName(1, value, -1);
    }
    TreeItem node;
    CTreeItemBean bean;
    // For panel and door nodes the id is the sub-type, which the delete button removes and which a
    // click makes the current type.
    bean.id = QVariant(static_cast<qlonglong>(value));
    bean.name = name;
    bean.status = 0;
    // Only type nodes carry this mark; the click handler uses it to tell them from group nodes.
    bean.nodeType = TREE_NODE_ALARM_TYPE;
    node.SetBean(bean);
    if (HasSubTypes(group)) {
        node.SetButtons({ { BtnDelSubType, QStringLiteral(":/pic/button/del_normal.png") } });
        node.SetHoverIcons({ QStringLiteral(":/pic/button/del_active.png") });
    }
    m_pTypeModel->AddItem(node, parentItem);
}

void AlarmConfigSource::OnClickAlarmTypeTree(long buttonId, QModelIndex& index)
{
    Q_UNUSED(index);
    // The handler acts on the tree's current item, not on the index passed in.
    TreeItem* item = ui->oAlarmTypeTree->GetCurrentItem();
    if (!item)
        return;
    if (buttonId == BtnDelSubType) {
        // The rebuild is scheduled even when the removal fails, so the tree shows what the service
        // now holds.
        if (const int rc = CServiceManager::GetInstance()->RemoveAlarmSubType(item->bean.Id64()))
            ShowFailure(rc);
        QTimer::singleShot(kRebuildDelayMs, this, &AlarmConfigSource::InitAlarmType);
        return;
    }
    if (buttonId == BtnAddSubType) {
        // On a group node the id is the group value.
        const int group = static_cast<int>(item->bean.Id64());
        if (!HasSubTypes(group)) {
            ORVANE_LOG(4, "Invalid alarm group %d", group);
            return;
        }
        // The tree is rebuilt only when the dialog was accepted.
        if (RunSubTypeDialog(group))
            QTimer::singleShot(kRebuildDelayMs, this, &AlarmConfigSource::InitAlarmType);
        return;
    }
    AlarmSrcPanel* panel = ui->oAlarmSrcPanel;
    if (item->bean.nodeType == TREE_NODE_ALARM_TYPE) {
        m_nCurType = static_cast<int>(item->bean.Id64());
        TreeItem* parentItem = item->GetParent();
        if (!parentItem || m_pTypeModel->IsRoot(parentItem))
            return;
        m_nCurGroup = static_cast<int>(parentItem->bean.Id64());
        const GroupFilter* filter = FilterOf(m_nCurGroup);
        if (!filter) {
            ORVANE_LOG(4, "Invalid alarm group %d", m_nCurGroup);
            return;
        }
        // Only the external group narrows the rings by the picked bell type; every other group
        // passes kAnyBell.
        const int bellType = m_nCurGroup == ALARM_GROUP_EXTERNAL ? m_nCurType : AlarmSrcPanel::kAnyBell;
        panel->SetSrcFilter(filter->devTypeMask, filter->chnType, bellType);
        return;
    }
    // Any other node clears the choice, and a zero mask with no channels leaves the device panel
    // empty.
    m_nCurGroup = kNoGroup;
    m_nCurType = -1;
    panel->SetSrcFilter(0, AlarmSrcPanel::kNoChannels, AlarmSrcPanel::kAnyBell);
}

void AlarmConfigSource::OnMouseOverTreeButton(int buttonId)
{
    if (buttonId == BtnAddSubType)
        QToolTip::showText(QCursor::pos(), tr("Add"));
    else if (buttonId == BtnDelSubType)
        QToolTip::showText(QCursor::pos(), tr("Delete"));
}

bool AlarmConfigSource::PicksDevices() const
{
    return m_nCurGroup == ALARM_GROUP_DEVICE || m_nCurGroup == ALARM_GROUP_SYSTEM;
}

bool AlarmConfigSource::GetCheckedIds(QList<long long>& ids, bool showTip) const
{
    ids.clear();
    // The device and system groups tick devices; every other group ticks channels.
    if (PicksDevices())
        return ui->oAlarmSrcPanel->GetCheckedDevs(ids, showTip);
    return ui->oAlarmSrcPanel->GetCheckedChns(ids, showTip);
}

void AlarmConfigSource::SelchlChanged()
{
    QList<long long> ids;
    if (!GetCheckedIds(ids, false))
        return;
    // The count is checked on every tick change. For example, 120 listed sources and 9 ticks make
    // 129, which is past a limit of 128, so the previous ticks come back.
    if (ids.size() + ui->oSrcList->GetSrcCount() > ALARM_PLAN_MAX_SOURCES) {
        ui->oAlarmSrcPanel->RestoreCheckState();
        ShowPopup(1, tr("The number of selected alarm sources reached the upper limit."));
    }
}

void AlarmConfigSource::on_btnAdd_clicked()
{
    QList<long long> ids;
    if (!GetCheckedIds(ids, true))
        return;
    QList<CAlarmSrcBean> sources;
    sources.reserve(ids.size());
    for (long long id : qAsConst(ids)) {
        switch (m_nCurGroup) {
        case ALARM_GROUP_EXTERNAL:
            // The bell type only picks the rings; the source is the ring itself.
            sources.append(CAlarmSrcBean(kTypeExternal, 0, id));
            break;
        case ALARM_GROUP_DOOR:
            // Door and panel sources keep the picked sub-type under their group's fixed type.
            sources.append(CAlarmSrcBean(kTypeDoor, m_nCurType, id));
            break;
        case ALARM_GROUP_ALARM_PANEL:
            sources.append(CAlarmSrcBean(kTypeAlarmPanel, m_nCurType, id));
            break;
        default:
            // Other groups store the picked type itself with no sub-type.
            sources.append(CAlarmSrcBean(m_nCurType, 0, id));
            break;
        }
    }
    // The list skips sources it already holds, so adding the same ticks twice changes nothing.
    ui->oSrcList->AddSrcList(sources);
    // The ticks are cleared so that the next add starts empty.
    ui->oAlarmSrcPanel->UncheckAll();
}

bool AlarmConfigSource::RunSubTypeDialog(int group)
{
    // The dialog is told whether the group is the alarm panel; otherwise it is the door group.
    AlarmConfigSubType dlg(group == ALARM_GROUP_ALARM_PANEL, this);
    return dlg.exec() == QDialog::Accepted;
}

#include "moc_alarmconfig_source.cpp"
