/*
 * Builds a tree of organisations, devices and channels in a TreeModel from service-manager
 * queries. RefreshTree walks organisations recursively, adds device nodes and their channel nodes,
 * and appends online/total channel counts to names. Service events come in on another thread; they
 * become a queued signal and then a timer-delayed rebuild, and a rebuild also runs whenever the
 * panel is shown. Tree-view clicks are re-emitted as panel signals, and the Get/Set checked
 * methods read and write check states by node type.
 */
#include "kit/device_panel.h"

#include <QCursor>
#include <QTimer>
#include <QToolTip>

#include "common/txt_err_code.h"
#include "common/txt_rc.h"
#include "kit/pop_info.h"
#include "kit/search_edit.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "ui_device_panel.h"

namespace {

// Coalescing window: any number of device events within 500 ms lead to one rebuild.
const int kRefreshDelayMs = 500;
const int kShowRefreshDelayMs = 10;
const char* const kOrgIcon = ":/pic/widget/org_normal.png";
const char* const kCloudSignIcon = ":/pic/status/cloud_sign.png";

QVariant IdValue(long long id)
{
    return QVariant::fromValue<qlonglong>(id);
}

// The id types of the signals, for queued connections of the pages.
void RegisterIdTypes()
{
    // A function-local static is initialised only once, so the types are registered once however
    // many panels are created.
    static const bool done = [] {
        qRegisterMetaType<CHN_ID>("CHN_ID");
        qRegisterMetaType<DEV_ID>("DEV_ID");
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

DevicePanel::DevicePanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DevicePanel)
{
    RegisterIdTypes();
    ui->setupUi(this);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &DevicePanel::on_Filter);

    // Long names with their counts scroll sideways rather than being cut.
    m_pTreeModel = new TreeModel(ui->treeView, false, true, true, false, 0, nullptr);
    ui->treeView->setModel(m_pTreeModel);

    // Does nothing until the user is logged in; the rebuild on show fills the tree later.
    RefreshTree(true);

    // report_event is emitted on the service thread, and the queued connection moves onEventReport
    // onto the panel's thread.
    connect(this, &DevicePanel::report_event, this, &DevicePanel::onEventReport, Qt::QueuedConnection);
    connect(m_pTreeModel, &TreeModel::check_changed, this, &DevicePanel::check_changed);
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &DevicePanel::onTreeItemLeftClicked);
    connect(ui->treeView, &TreeViewEx::mouse_double_click, this, &DevicePanel::onTreeItemDoubleClicked);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this, &DevicePanel::OnMouseOverTreeButton);
    connect(ui->treeView, &TreeViewEx::click_right_button, this, &DevicePanel::onTreeItemRightClicked);

    // A non-zero result is only logged; the panel works, but only rebuilds on show or on request.
    if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE))
        ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; the tree misses changes", EVENT_GROUP_DEVICE, rc);
}

DevicePanel::~DevicePanel()
{
    // First: once this returns no call-back runs on a half-destroyed panel.
    if (const int rc = CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE))
        ORVANE_LOG(4, "DetachServiceEvent(%d) failed: %d", EVENT_GROUP_DEVICE, rc);
    // The child widgets outlive the model: the keyword box still reports
    // losing the focus while the window goes.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    disconnect(ui->treeView, nullptr, this, nullptr);
    delete ui;
    ui = nullptr;
    delete m_pTreeModel;
    m_pTreeModel = nullptr;
}

TreeViewEx* DevicePanel::GetTreeView() const
{
    // Returns null once the destructor has released ui.
    return ui ? ui->treeView : nullptr;
}

// ------------------------------------------------------------ options

void DevicePanel::SetTreeMode(bool checkable, bool drag, bool allowOffline, bool allowParents)
{
    m_pTreeModel->SetCheckable(checkable);
    ui->treeView->SetDragEnabled(drag, allowOffline, allowParents);
    ui->oSearchEdit->ResetText();
    RefreshTree(true);
}

void DevicePanel::ReloadTree()
{
    ui->oSearchEdit->ResetText();
    RefreshTree(true);
}

void DevicePanel::RequestRefresh()
{
    // A rebuild is already scheduled, so this request merges into it; OnRefreshTree clears the
    // flag.
    if (m_bRefreshPending)
        return;
    m_bRefreshPending = true;
    QTimer::singleShot(kRefreshDelayMs, this, &DevicePanel::OnRefreshTree);
}

// ------------------------------------------------------------ checks

bool DevicePanel::GetCheckedDevs(QList<DEV_ID>& ids, bool showTip)
{
    ids.clear();
    m_pTreeModel->GetCheckedIds(ids, TREE_NODE_DEVICE, true, true);
    if (ids.isEmpty() && showTip)
        ShowPopup(PopMsg::TYPE_INFO, tr("Please select at least one device."));
    return !ids.isEmpty();
}

bool DevicePanel::GetCheckedChns(QList<CHN_ID>& ids, bool showTip)
{
    // Ids from the seven queries are concatenated in this order, with audio and camera-audio
    // channels collected by a single combined mask.
    static const int kMasks[] = { TREE_NODE_VIDEO, TREE_NODE_DECODE, TREE_NODE_ALARM_IN, TREE_NODE_ALARM_OUT,
        TREE_NODE_AUDIO | TREE_NODE_CAM_AUDIO, TREE_NODE_ALARM_POINT, TREE_NODE_DOOR };
    ids.clear();
    for (int mask : kMasks) {
        QList<qint64> part;
        m_pTreeModel->GetCheckedIds(part, mask, true, true);
        ids.append(part);
    }
    if (ids.isEmpty() && showTip)
        ShowPopup(PopMsg::TYPE_INFO, tr("Please select at least one channel."));
    return !ids.isEmpty();
}

void DevicePanel::SetCheckedChns(QList<CHN_ID>& ids, int nodeTypeMask, bool flag)
{
    m_pTreeModel->SetCheckedIds(ids, nodeTypeMask, flag, QModelIndex());
}

void DevicePanel::UncheckAll()
{
    m_pTreeModel->UncheckAll();
}

void DevicePanel::RestoreCheckState()
{
    m_pTreeModel->RestoreCheckedBefore();
}

qlonglong DevicePanel::GetCurrentId(int nodeType) const
{
    const TreeItem* item = m_pTreeModel->GetCurrentItem();
    // -1 means either no current item or a current item of another node type.
    if (!item || item->bean.nodeType != nodeType)
        return -1;
    return item->bean.Id64();
}

void DevicePanel::OnSetSelectChn(CHN_ID id)
{
    // Negative ids are ignored and leave the current item unchanged.
    if (id < 0)
        return;
    m_pTreeModel->SetCurrentById(IdValue(id), TREE_NODE_VIDEO, QModelIndex());
}

// ------------------------------------------------------------ events and timing

void DevicePanel::OnServiceEvent(CEventBean* event)
{
    // Service thread: no widget, no model, only a queued signal.
    if (!event || !m_bShown.load(std::memory_order_relaxed))
        return;
    // Group-list changes count only when m_bFollowGroups is set.
    if (event->type == EVENT_DEVICE_DATA_CHANGED
        || (event->type == EVENT_GROUP_LIST_CHANGED && m_bFollowGroups.load(std::memory_order_relaxed)))
        emit report_event();
}

void DevicePanel::onEventReport()
{
    RequestRefresh();
}

void DevicePanel::OnRefreshTree()
{
    // The flag is cleared after the rebuild, so requests that arrive before it completes merge
    // into this one.
    RefreshTree(false);
    m_bRefreshPending = false;
}

void DevicePanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Set before the delayed rebuild; that rebuild keeps the current keyword.
    m_bShown.store(true, std::memory_order_relaxed);
    QTimer::singleShot(kShowRefreshDelayMs, this, &DevicePanel::OnRefreshTree);
}

void DevicePanel::hideEvent(QHideEvent* event)
{
    m_bShown.store(false, std::memory_order_relaxed);
    QWidget::hideEvent(event);
}

void DevicePanel::on_Filter(const QString& text)
{
    if (!m_pTreeModel)
        return;
    m_pTreeModel->SetFilter(text);
    // Kept so a rebuild without reset applies the same keyword again.
    m_strFilter = text;
}

// ------------------------------------------------------------ tree view signals

void DevicePanel::onTreeItemLeftClicked(long buttonId, QModelIndex& index)
{
    const TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!item)
        return;
    const qlonglong id = item->bean.Id64();
    switch (buttonId) {
    case TREE_BTN_REFRESH:
        emit refresh_device_chn(id);
        break;
    case TREE_BTN_DEL_FAVORITE:
        emit del_collect_chn(id);
        break;
    case TREE_BTN_ADD_FAVORITE:
        emit open_collect_dialog(id);
        break;
    default:
        break;
    }
    // Emitted for every left click on an item, whether or not a button was hit.
    emit sel_changed();
}

void DevicePanel::onTreeItemDoubleClicked(QModelIndex& index)
{
    Q_UNUSED(index);
    emit sel_changed();
}

void DevicePanel::onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E type, QPoint globalPos)
{
    Q_UNUSED(id);
    Q_UNUSED(type);
    Q_UNUSED(globalPos);
}

void DevicePanel::OnMouseOverTreeButton(int buttonId)
{
    QString text;
    switch (buttonId) {
    case TREE_BTN_ADD_FAVORITE:
        text = tr("Add Favorite");
        break;
    case TREE_BTN_DEL_FAVORITE:
        text = tr("Delete Favorite");
        break;
    case TREE_BTN_REFRESH:
        text = tr("Refresh");
        break;
    case TREE_BTN_REFRESHING:
        text = tr("Refreshing");
        break;
    default:
        // An unknown button shows no tool tip and leaves any shown one as it is.
        return;
    }
    QToolTip::showText(QCursor::pos(), text);
}

// ------------------------------------------------------------ building

void DevicePanel::RefreshTree(bool reset)
{
    if (!m_pTreeModel) {
        ORVANE_LOG(3, "pModel is null");
        return;
    }
    // Built with the main window before the login: the tree fills when the
    // panel is shown after it.
    if (CServiceManager::GetInstance()->SessionGetLoginStatus() != SESSION_STATUS_LOGGED_IN)
        return;
    // Only the outermost call clears the error and device cache, so nested rebuilds share them.
    if (m_nRefreshDepth++ == 0) {
        m_nFirstError = 0;
        m_devCache.clear();
    }
    m_pTreeModel->BeginRefresh(!reset);
    LoadRootNodes();
    m_pTreeModel->EndRefresh(false, !reset);
    // Emptied at the end so lookups made outside a rebuild ask the service again.
    if (--m_nRefreshDepth == 0) {
        m_devCache.clear();
        // One message for the whole rebuild, however many queries failed.
        const int code = m_nFirstError;
        m_nFirstError = SVC_OK;
        if (code != SVC_OK)
            ReportQueryFailure(code);
    }

    // A reset clears the keyword box and the stored keyword; otherwise the stored keyword is
    // applied to the rebuilt nodes.
    if (reset) {
        ui->oSearchEdit->ResetText();
        m_strFilter.clear();
    } else if (!m_strFilter.isEmpty()) {
        m_pTreeModel->SetFilter(m_strFilter);
    }
}

void DevicePanel::LoadRootNodes()
{
    std::list<COrgBean> orgs;
    // Id 0 is passed in the position where AddOrgNode passes a parent organisation's id.
    const int ret = CServiceManager::GetInstance()->OrgGetOrgList(0, orgs);
    if (ret != SVC_OK) {
        ReportQueryFailure(ret);
        return;
    }
    for (const COrgBean& org : orgs) {
        // Counts for top-level organisations are not used here; AddOrgNode has already appended
        // them to each node's name.
        int online = 0;
        int total = 0;
        AddOrgNode(org, nullptr, &online, &total);
    }
}

TreeItem* DevicePanel::AddOrgNode(const COrgBean& org, TreeItem* parentItem, int* online, int* total)
{
    *online = 0;
    *total = 0;
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CDeviceBean> devs;
    int ret = svc->OrgGetDevList(org.id, devs);
    if (ret != SVC_OK) {
        ReportQueryFailure(ret);
        return nullptr;
    }
    std::list<COrgBean> subOrgs;
    ret = svc->OrgGetOrgList(org.id, subOrgs);
    if (ret != SVC_OK) {
        ReportQueryFailure(ret);
        return nullptr;
    }
    // An organisation with neither devices nor sub-organisations gets no node; a failed query also
    // returns null, and sibling organisations are still added.
    if (devs.empty() && subOrgs.empty())
        return nullptr;

    TreeItem templ;
    templ.bean.id = IdValue(org.id);
    // Organisation id 1 is labelled with the translated "root"; types other than 0 and 2 keep the
    // template's node type.
    templ.bean.name = org.id == 1 ? tr("root") : QString::fromStdString(org.name);
    if (org.type == 0)
        templ.bean.nodeType = TREE_NODE_ORG;
    else if (org.type == 2)
        templ.bean.nodeType = TREE_NODE_GROUP;
    templ.icon = QString::fromLatin1(kOrgIcon);
    TreeItem* node = m_pTreeModel->AddItem(templ, parentItem);
    if (!node)
        return nullptr;

    // Counts sum channels, not devices, through every level of nesting.
    for (const COrgBean& sub : subOrgs) {
        int subOnline = 0;
        int subTotal = 0;
        AddOrgNode(sub, node, &subOnline, &subTotal);
        *online += subOnline;
        *total += subTotal;
    }
    for (const CDeviceBean& dev : devs) {
        int devOnline = 0;
        int devTotal = 0;
        AddDeviceNode(dev, node, &devOnline, &devTotal);
        *online += devOnline;
        *total += devTotal;
    }

    // Removes organisations whose sub-organisations and devices all added nothing, for example
    // when every channel was dropped.
    if (!node->HasChildren()) {
        m_pTreeModel->DeleteItem(node, parentItem);
        return nullptr;
    }
    // A sub-organisation at 3/5 plus a device at 2/4 gives "Name(5/9)" when counts are shown.
    AppendCounts(node, *online, *total);
    return node;
}

void DevicePanel::AddDeviceNode(const CDeviceBean& dev, TreeItem* parentItem, int* online, int* total)
{
    *online = 0;
    *total = 0;
    if (!parentItem) {
        ORVANE_LOG(3, "pParentItem is null");
        return;
    }
    bool force = false;
    // IsDeviceShown here always returns true with force false.
    if (!IsDeviceShown(dev, force))
        return;

    // The channels' cloud check needs this very record; no need to ask again.
    if (IsRefreshing())
        m_devCache.insert(dev.id, CachedDevice{ 0, dev });

    TreeItem templ;
    templ.bean.id = IdValue(dev.id);
    templ.bean.name = QString::fromStdString(dev.name);
    templ.bean.nodeType = TREE_NODE_DEVICE;
    templ.bean.status = dev.status;
    templ.bean.number = 0;
    GetDeviceButtons(dev, templ.buttons, templ.hoverIcons);
    templ.icon = GetDeviceIconPath(dev);

    std::list<CChannelBean> channels;
    // Channels are fetched even when no device node will be made, so they can hang directly under
    // the organisation.
    GetDevChannels(dev.id, channels);

    TreeItem* devNode = nullptr;
    // An NVR with one channel gets a node, while an IPC with one channel does not and its channel
    // goes under the organisation; two channels give any type a node.
    if (IsShowDeviceNode(force, static_cast<unsigned>(channels.size()), dev.type))
        devNode = m_pTreeModel->AddItem(templ, parentItem);
    TreeItem* chnParent = devNode ? devNode : parentItem;
    for (const CChannelBean& chn : channels) {
        if (!AddChannelNode(chn, chnParent))
            continue;
        // Only channels that received a node are counted.
        ++*total;
        if (CTreeItemBean::IsOnlineStatus(chn.status))
            ++*online;
    }

    if (!devNode)
        return;
    if (!force) {
        QList<TreeItem*> descendants;
        m_pTreeModel->GetChildItems(devNode, descendants);
        // Removes a device node left empty, for example when all its channels were dropped.
        if (IsRemoveDeviceNode(descendants.size(), dev.type, dev)) {
            m_pTreeModel->DeleteItem(devNode, parentItem);
            return;
        }
    }
    AppendCounts(devNode, *online, *total);
}

TreeItem* DevicePanel::AddChannelNode(const CChannelBean& chn, TreeItem* parentItem)
{
    TreeItem templ;
    // IsChannelShown may add overlay icons to the template before the node is built.
    if (!IsChannelShown(chn, templ.overlayIcons))
        return nullptr;
    GetChannelButtons(chn, templ.buttons, templ.hoverIcons);
    const int nodeType = GetChannelNodeType(chn);
    // Channels of unmapped type are dropped, together with any buttons just filled in.
    if (nodeType == 0)
        return nullptr;
    templ.bean.id = IdValue(chn.id);
    templ.bean.name = QString::fromStdString(chn.name);
    templ.bean.nodeType = nodeType;
    templ.bean.status = chn.status;
    templ.bean.number = chn.number;
    templ.icon = TxtRc::GetChnIconPath(chn, false);
    return m_pTreeModel->AddItem(templ, parentItem);
}

void DevicePanel::GetDevChannels(DEV_ID devId, std::list<CChannelBean>& channels)
{
    channels.clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    // Walks every channel type from VIDEO to RING by numeric value; a failed type is reported and
    // skipped, and the other types are still added.
    for (int type = CHANNEL_TYPE_VIDEO; type <= CHANNEL_TYPE_RING; ++type) {
        std::list<CChannelBean> ofType;
        const int ret = svc->DevGetChannelList(devId, static_cast<tagChannelType>(type), 0, ofType);
        if (ret != SVC_OK) {
            ReportQueryFailure(ret);
            continue;
        }
        channels.splice(channels.end(), ofType);
    }
}

bool DevicePanel::IsDeviceShown(const CDeviceBean& dev, bool& force)
{
    Q_UNUSED(dev);
    force = false;
    return true;
}

bool DevicePanel::IsChannelShown(const CChannelBean& chn, QStringList& overlayIcons)
{
    CDeviceBean dev;
    // During a rebuild the device record is taken from the cache AddDeviceNode filled; a failed
    // lookup shows the channel without the cloud overlay.
    if (GetDeviceOnce(CChannelBean::DevIdOf(chn.id), dev) == SVC_OK
        && (dev.type == DEVICE_TYPE_CLOUD_SHARED_NVR || dev.type == DEVICE_TYPE_CLOUD_SHARED_IPC))
        overlayIcons.append(QString::fromLatin1(kCloudSignIcon));
    return true;
}

bool DevicePanel::GetChannelButtons(
    const CChannelBean& chn, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons)
{
    Q_UNUSED(chn);
    Q_UNUSED(buttons);
    Q_UNUSED(hoverIcons);
    return false;
}

bool DevicePanel::GetDeviceButtons(
    const CDeviceBean& dev, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons)
{
    Q_UNUSED(dev);
    Q_UNUSED(buttons);
    Q_UNUSED(hoverIcons);
    return false;
}

bool DevicePanel::IsShowDeviceNode(bool force, unsigned channelCount, int devType)
{
    if (force)
        return true;
    // NVRs need at least one channel for their own node, other types at least two.
    return channelCount >= (devType == DEVICE_TYPE_NVR ? 1u : 2u);
}

bool DevicePanel::IsRemoveDeviceNode(int childCount, int devType, const CDeviceBean& dev)
{
    Q_UNUSED(devType);
    Q_UNUSED(dev);
    return childCount == 0;
}

// ------------------------------------------------------------ helpers

void DevicePanel::AppendCounts(TreeItem* item, int online, int total) const
{
    // Names get counts only when m_bShowCount is set.
    if (!item || !m_bShowCount)
        return;
    item->bean.name += QStringLiteral("(%1/%2)").arg(online).arg(total);
}

void DevicePanel::ReportQueryFailure(int code)
{
    if (code == SVC_OK)
        return;
    // During a rebuild only the first failure code is kept, and RefreshTree shows it once at the
    // end.
    if (IsRefreshing()) {
        if (m_nFirstError == SVC_OK)
            m_nFirstError = code;
        return;
    }
    ShowPopup(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code));
}

int DevicePanel::GetDeviceOnce(DEV_ID devId, CDeviceBean& dev)
{
    // Failed lookups are cached as well, so a rebuild asks the service for each device at most
    // once.
    if (IsRefreshing()) {
        const auto it = m_devCache.constFind(devId);
        if (it != m_devCache.constEnd()) {
            dev = it->dev;
            return it->result;
        }
    }
    CachedDevice entry;
    entry.result = CServiceManager::GetInstance()->DevGetElement(devId, entry.dev);
    if (entry.result != SVC_OK)
        ORVANE_LOG(3, "DevGetElement(%lld) failed: %d", devId, entry.result);
    if (IsRefreshing())
        m_devCache.insert(devId, entry);
    dev = entry.dev;
    return entry.result;
}

void DevicePanel::ShowPopup(int type, const QString& text) const
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text, std::string(), -1, std::string()));
}

// ------------------------------------------------------------ icons and kinds

QString DevicePanel::GetDeviceIconPath(const CDeviceBean& dev)
{
    const bool online = CTreeItemBean::IsOnlineStatus(dev.status);
    // Notice only changes the icon of online NVR and cloud devices.
    const bool notice = dev.notice != 0;
    switch (dev.type) {
    case DEVICE_TYPE_NVR:
        if (!online)
            return QStringLiteral(":/pic/tree_node/dev_nvr_offline.png");
        return notice ? QStringLiteral(":/picorvane/tree_node/refresh_dev_notify.png")
                      : QStringLiteral(":/pic/tree_node/dev_nvr.png");
    case DEVICE_TYPE_IPC:
    case DEVICE_TYPE_IPC_256:
    case DEVICE_TYPE_IPC_1024:
    case DEVICE_TYPE_IPC_2048:
        return online ? QStringLiteral(":/pic/tree_node/dev_ipc.png")
                      : QStringLiteral(":/pic/tree_node/dev_ipc_offline.png");
    case DEVICE_TYPE_DECODER:
    case DEVICE_TYPE_DECODER_8:
        return online ? QStringLiteral(":/pic/tree_node/dev_dc.png")
                      : QStringLiteral(":/pic/tree_node/dev_dc_offline.png");
    case DEVICE_TYPE_ENCODER:
        return online ? QStringLiteral(":/pic/tree_node/dev_ec.png")
                      : QStringLiteral(":/pic/tree_node/dev_ec_offline.png");
    case DEVICE_TYPE_VMS:
        return online ? QStringLiteral(":/pic/tree_node/dev_vms.png")
                      : QStringLiteral(":/pic/tree_node/dev_vms_offline.png");
    case DEVICE_TYPE_ALARM_HOST:
    case DEVICE_TYPE_ALARM_PANEL:
    case DEVICE_TYPE_DOOR_CTRL:
        return online ? QStringLiteral(":/pic/tree_node/dev_da.png")
                      : QStringLiteral(":/pic/tree_node/dev_da_offline.png");
    case DEVICE_TYPE_WALL_ADU:
    case DEVICE_TYPE_DECODING_CARD:
        return online ? QStringLiteral(":/pic/tree_node/dev_ADU.png")
                      : QStringLiteral(":/pic/tree_node/dev_ADU_offline.png");
    case DEVICE_TYPE_CLOUD_IPC:
    case DEVICE_TYPE_CLOUD_NVR:
        if (!online)
            return QStringLiteral(":/picorvane/tree_node/cloud_dev_off.png");
        return notice ? QStringLiteral(":/picorvane/tree_node/cloud_dev_update.png")
                      : QStringLiteral(":/pic/tree_node/cloud_dev.png");
    default:
        return online ? QStringLiteral(":/pic/tree_node/dev_unknown.png")
                      : QStringLiteral(":/pic/tree_node/dev_unknown_offline.png");
    }
}

int DevicePanel::GetChannelNodeType(const CChannelBean& chn)
{
    switch (chn.type) {
    case CHANNEL_TYPE_VIDEO:
        return TREE_NODE_VIDEO;
    case CHANNEL_TYPE_DECODE:
        return TREE_NODE_DECODE;
    case CHANNEL_TYPE_ALARM_IN:
    // Ring inputs become alarm-in nodes, so the alarm-in mask collects them.
    case CHANNEL_TYPE_RING:
        return TREE_NODE_ALARM_IN;
    case CHANNEL_TYPE_ALARM_OUT:
        return TREE_NODE_ALARM_OUT;
    case CHANNEL_TYPE_AUDIO:
        // An audio channel with a non-zero audioSource becomes a camera-audio node.
        return chn.audioSource != 0 ? TREE_NODE_CAM_AUDIO : TREE_NODE_AUDIO;
    case CHANNEL_TYPE_ALARM_POINT:
        return TREE_NODE_ALARM_POINT;
    case CHANNEL_TYPE_DOOR:
        return TREE_NODE_DOOR;
    default:
        // 0 tells AddChannelNode to drop the channel.
        return 0;
    }
}

#include "moc_device_panel.cpp"
