/*
 * Lists the input ports of each online decoding device bound to the current wall, as draggable
 * tree nodes under their device. SetWall reads the wall's bindings, resolves each bound decode
 * channel to its device and caches every device once in m_devices. BuildTree then rebuilds the
 * model from that cache and reapplies the last filter. Service events arrive on the service thread
 * through OnServiceEvent, which only sets m_bUpdatePending and emits update_signal. The queued
 * connection then runs OnUpdate on the UI thread, which re-runs SetWall with the stored wall id.
 */
#include "wall/wall_local_chn.h"

#include "kit/search_edit.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "records_wall.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "ui_wall_local_chn.h"

WallLocalChn::WallLocalChn(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallLocalChn)
{
    ui->setupUi(this);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &WallLocalChn::on_Filter);
    connect(this, &WallLocalChn::update_signal, this, &WallLocalChn::OnUpdate, Qt::QueuedConnection);
    m_pModel = new TreeModel(ui->treeView, false, false, true, false, 0, nullptr);
    ui->treeView->setModel(m_pModel);
    // Only port nodes are dragged; a port is always draggable, its picture shows its state.
    ui->treeView->SetDragEnabled(true, false, false);
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->AttachServiceEvent(this, EVENT_GROUP_DECODER);
    svc->AttachServiceEvent(this, EVENT_GROUP_WALL_RES);
}

WallLocalChn::~WallLocalChn()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->DetachServiceEvent(this, EVENT_GROUP_DECODER);
    svc->DetachServiceEvent(this, EVENT_GROUP_WALL_RES);
    // The view is detached before the model is deleted, so it never holds a deleted model.
    ui->treeView->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

TreeViewEx* WallLocalChn::GetTreeView() const
{
    return ui->treeView;
}

QString WallLocalChn::PortIcon(int interfaceType, bool online)
{
    static const char* const kNames[] = { "BNC", "VGA", "HDMI", "DVI_D", "DVI_I", "DP", "SDI" };
    if (interfaceType < PORT_INTERFACE_BNC || interfaceType > PORT_INTERFACE_SDI)
        return QString();
    // The path is the table name, plus _offline when the port is not online, plus .png. For
    // example, the third entry offline gives HDMI_offline.png. The table is indexed by the
    // interface code itself.
    return QStringLiteral(":/pic/tree_node/%1%2.png")
        .arg(QLatin1String(kNames[interfaceType]), online ? QString() : QStringLiteral("_offline"));
}

void WallLocalChn::SetWall(WALL_ID wallId)
{
    // The id is stored before the wall is read, so a service event arriving during the read is
    // compared against the new wall.
    m_wallId.store(wallId, std::memory_order_relaxed);
    CServiceManager* svc = CServiceManager::GetInstance();
    // A wall that cannot be read (gone meanwhile) has no bindings: the tree empties.
    CVideoWallInfo wall;
    svc->VideoWallGetWall(wallId, wall);
    m_devices.clear();
    for (const auto& binding : wall.bindings) {
        CChannelBean chn;
        chn.type = CHANNEL_TYPE_DECODE;
        // Each binding's second value is looked up as a decode channel; a binding whose channel
        // cannot be read adds no device.
        if (svc->GetChnInfo(binding.second, chn) != SVC_OK)
            continue;
        // The device id is derived from the channel id, so several outputs of one device map to
        // one cache entry.
        const long long devId = CChannelBean::DevIdOf(chn.id);
        if (m_devices.count(devId))
            continue;
        // Each device is read once, however many screens its outputs feed.
        CDeviceBean dev;
        svc->DevGetElement(devId, dev);
        m_devices.emplace(devId, dev);
    }
    BuildTree();
}

void WallLocalChn::BuildTree()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    m_pModel->BeginRefresh(true);
    for (const auto& item : m_devices) {
        const CDeviceBean& dev = item.second;
        // Offline devices are left out entirely, with no node and no ports.
        if (!IsOnlineStatus(dev.status))
            continue;
        // The list is reused for each device, so it is cleared before each fill.
        m_chnList.clear();
        if (svc->DevGetChannelList(dev.id, CHANNEL_TYPE_INPUT_PORT, 0, m_chnList) != SVC_OK || m_chnList.empty())
            continue;
        TreeItem devNode;
        devNode.bean.id = QVariant::fromValue<qlonglong>(dev.id);
        devNode.bean.name = QString::fromUtf8(dev.name.c_str());
        devNode.bean.status = dev.status;
        devNode.bean.nodeType = TREE_NODE_DEVICE;
        devNode.icon = dev.type == DEVICE_TYPE_WALL_ADU ? QStringLiteral(":/pic/tree_node/dev_ADU.png")
                                                        : QStringLiteral(":/pic/tree_node/dev_dc.png");
        TreeItem* parent = m_pModel->AddItem(devNode, nullptr);
        for (const CChannelBean& port : m_chnList) {
            TreeItem node;
            node.bean.id = QVariant::fromValue<qlonglong>(port.id);
            node.bean.name = QString::fromUtf8(port.name.c_str());
            // Port nodes carry status 0; their online state shows only in the icon.
            node.bean.status = 0;
            node.bean.nodeType = TREE_NODE_SIGNAL_PORT;
            node.icon = PortIcon(port.interfaceType, IsOnlineStatus(port.status));
            m_pModel->AddItem(node, parent);
        }
    }
    // Cleared afterwards so the member does not keep the last device's ports.
    m_chnList.clear();
    m_pModel->EndRefresh(true, true);
    // The rebuild drops the filter, so it is reapplied here and a typed search survives every
    // rebuild.
    if (!m_strFilter.isEmpty())
        m_pModel->SetFilter(m_strFilter);
}

void WallLocalChn::OnServiceEvent(CEventBean* event)
{
    if (!event)
        return;
    // Device list and status changes wake the page for any wall. A wall definition change wakes it
    // only when lParam[0] equals the current wall id.
    bool wake = event->type == EVENT_DECODER_LIST_CHANGED || event->type == EVENT_DECODER_STATUS_CHANGED;
    // Wall ids are 64-bit: the whole word is compared.
    if (event->type == EVENT_WALL_DEFINITION_CHANGED)
        wake = event->lParam[0] == m_wallId.load(std::memory_order_relaxed);
    // One rebuild per burst: later events of the burst find it already due.
    if (wake && !m_bUpdatePending.exchange(true))
        emit update_signal();
}

void WallLocalChn::OnUpdate()
{
    // The flag is cleared before the rebuild, so an event arriving during the rebuild schedules
    // another one instead of being lost.
    m_bUpdatePending.store(false);
    const WALL_ID wallId = m_wallId.load(std::memory_order_relaxed);
    // An id of -1 means no wall has been set yet.
    if (wallId != -1)
        SetWall(wallId);
}

void WallLocalChn::on_Filter(QString str)
{
    m_pModel->SetFilter(str);
    // The filter is kept so that BuildTree can reapply it after each rebuild.
    m_strFilter = str;
}

#include "moc_wall_local_chn.cpp"
