/*
 * Fills the decoding-device tree of the wall editor from the service. LoadDevices caches every
 * decoding device by id. InitPanel then picks the mode from the wall type: for QV walls, a combo
 * of wall controllers drives ShowAduChannels for one device; for other walls, ShowDecoderTree
 * lists the decoders or decoding cards that pass the type and wall checks. Both rebuild the model
 * between BeginRefresh and EndRefresh and then reapply the last keyword. Service events only emit
 * update_signal, which is queued, so the rebuild in OnUpdate runs later on the panel's thread.
 */
#include "wall/decoder_panel.h"

#include <QCoreApplication>
#include <QDebug>
#include <QListView>
#include <QThread>

#include <algorithm>

#include "kit/search_edit.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "records_wall.h"
#include "service_manager.h"
#include "ui_decoder_panel.h"

namespace {

// Outside card walls, any device type sharing a bit with this mask counts as a decoder.
constexpr int kDecoderMask = 0x20c;

bool IsController(int type)
{
    return type == DEVICE_TYPE_WALL_ADU || type == DEVICE_TYPE_WALL_CDU;
}

} // namespace

DecoderPanel::DecoderPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DecoderPanel)
{
    ui->setupUi(this);
    // Registered so these id types can be carried in queued signal arguments.
    qRegisterMetaType<DEV_ID>("DEV_ID");
    qRegisterMetaType<CHN_ID>("CHN_ID");
    ui->cbxDevType->setView(new QListView(ui->cbxDevType));
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &DecoderPanel::on_Filter);
    connect(ui->cbxDevType, QOverload<int>::of(&QComboBox::activated), this, &DecoderPanel::OnAduChanged);
    connect(this, &DecoderPanel::update_signal, this, &DecoderPanel::OnUpdate, Qt::QueuedConnection);
    m_pModel = new TreeModel(ui->treeView, false, true, false, false, 0, nullptr);
    ui->treeView->setModel(m_pModel);
    ui->treeView->SetDragEnabled(true, false, false);
    // The device cache fills here, but the tree stays empty until InitPanel runs.
    LoadDevices();
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DECODER);
}

DecoderPanel::~DecoderPanel()
{
    // Detached first, so events stop before the model is deleted.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DECODER);
    // The view lets go of the model before the model is deleted.
    ui->treeView->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

void DecoderPanel::OnServiceEvent(CEventBean* event)
{
    if (event && (event->type == EVENT_DECODER_LIST_CHANGED || event->type == EVENT_DECODER_STATUS_CHANGED))
        emit update_signal();
}

void DecoderPanel::LoadDevices()
{
    // Cleared first, so a failed list call leaves no devices and the next tree is empty.
    m_devices.clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> ids;
    if (const int rc = svc->DevGetDeviceList(DEVICE_KIND_DECODING, ids)) {
        qDebug() << "DevGetDCDeviceList failed! " << rc;
        return;
    }
    for (long long id : ids) {
        CDeviceBean dev;
        // Devices whose details cannot be read are left out.
        if (svc->DevGetElement(id, dev) == 0)
            m_devices[id] = dev;
    }
}

void DecoderPanel::InitPanel(int wallType, bool adding)
{
    m_nWallType = wallType;
    // Kept so that OnUpdate can repeat the same setup.
    m_bAdding = adding;
    LoadDevices();
    if (wallType == VIDEO_WALL_TYPE_QV) {
        ui->cbxDevType->show();
        ui->oSearchEdit->hide();
        LoadAduList(adding);
    } else {
        ui->cbxDevType->hide();
        ui->oSearchEdit->show();
        ShowDecoderTree(false);
    }
}

DEV_ID DecoderPanel::CurrentAdu() const
{
    return ui->cbxDevType->currentIndex() < 0 ? 0 : ui->cbxDevType->currentData().toLongLong();
}

void DecoderPanel::LoadAduList(bool adding)
{
    // Read before clear() empties the combo; it is 0 when nothing was current.
    const DEV_ID remembered = CurrentAdu();
    ui->cbxDevType->clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    for (const auto& item : m_devices) {
        const CDeviceBean& dev = item.second;
        if (!IsController(dev.type))
            continue;
        if (adding) {
            CADUCapability cap;
            svc->QvDevGetCap(dev.id, cap);
            // While a wall is being added, controllers already holding their maximum walls are
            // skipped; for example, a maxWalls of 4 with 4 walls hides the device.
            if (svc->VideoWallGetDevWallNum(dev.id) >= cap.maxWalls) {
                ORVANE_LOG(1, "Adu %lld reach max wall %d", dev.id, cap.maxWalls);
                continue;
            }
        }
        ui->cbxDevType->addItem(QString::fromUtf8(dev.name.c_str()), QVariant::fromValue<qlonglong>(dev.id));
    }
    // With no earlier choice, the first listed controller, or 0 if there is none, is announced and
    // shown.
    if (remembered < 1) {
        const DEV_ID id = CurrentAdu();
        emit adu_changed(id);
        ShowAduChannels(id, false);
        return;
    }
    const int index = ui->cbxDevType->findData(QVariant::fromValue<qlonglong>(remembered));
    ui->cbxDevType->setCurrentIndex(index);
    // If the earlier controller is still listed, it is shown again without emitting adu_changed.
    if (index >= 0) {
        ShowAduChannels(remembered, false);
        return;
    }
    // Otherwise the combo falls back to the first item, unless SelectAdu has disabled it. A
    // disabled combo keeps no current item, so CurrentAdu gives 0.
    if (ui->cbxDevType->isEnabled() && ui->cbxDevType->count() > 0)
        ui->cbxDevType->setCurrentIndex(0);
    const DEV_ID id = CurrentAdu();
    emit adu_changed(id);
    ShowAduChannels(id, false);
}

QString DecoderPanel::DeviceIcon(const CDeviceBean& dev) const
{
    const char* base = m_nWallType == VIDEO_WALL_TYPE_QV ? ":/pic/tree_node/dev_ADU"
        : m_nWallType == VIDEO_WALL_TYPE_CARD            ? ":/pic/tree_node/dev_decard"
                                                         : ":/pic/tree_node/dev_dc";
    // For example, an online device of a QV wall gets ":/pic/tree_node/dev_ADU.png", and an
    // offline one gets the "_offline" variant.
    return QString::fromLatin1(base) + (IsOnlineStatus(dev.status) ? QStringLiteral(".png") : QStringLiteral("_offline.png"));
}

void DecoderPanel::AddDeviceNode(const CDeviceBean& dev, std::list<CChannelBean>* channels, bool filterByFormat)
{
    TreeItem node;
    node.bean.id = QVariant::fromValue<qlonglong>(dev.id);
    node.bean.nodeType = TREE_NODE_DEVICE;
    node.bean.name = QString::fromUtf8(dev.name.c_str());
    node.bean.status = dev.status;
    node.icon = DeviceIcon(dev);
    TreeItem* parent = m_pModel->AddItem(node, nullptr);
    // Offline devices get a node with no children.
    if (!channels)
        return;
    for (const CChannelBean& chn : *channels) {
        // Only the decoder tree filters by format. Channels with no formats are dropped, and
        // unless m_nResolution is 27, a channel must list that format.
        if (filterByFormat) {
            if (chn.formats.empty())
                continue;
            if (m_nResolution != 27
                && std::find(chn.formats.begin(), chn.formats.end(), m_nResolution) == chn.formats.end())
                continue;
        }
        TreeItem item;
        item.bean.id = QVariant::fromValue<qlonglong>(chn.id);
        item.bean.nodeType = TREE_NODE_DECODE;
        item.bean.name = QString::fromUtf8(chn.name.c_str());
        item.bean.status = chn.status;
        item.icon = QStringLiteral(":/pic/tree_node/chn_dc.png");
        qint32 status = 0;
        // The receiver fills status through the reference; with no receiver it stays 0 and no mark
        // is added.
        emit get_decchn_status(chn.id, status);
        if (status == 1)
            item.overlayIcons.append(QStringLiteral(":/pic/status/res_bind.png"));
        m_pModel->AddItem(item, parent);
    }
}

void DecoderPanel::ShowAduChannels(DEV_ID devId, bool keepState)
{
    // keepState is passed to both BeginRefresh and EndRefresh; status refreshes pass true and
    // fresh loads pass false.
    m_pModel->BeginRefresh(keepState);
    const auto it = m_devices.find(devId);
    if (it != m_devices.end()) {
        std::list<CChannelBean> channels;
        const bool online = IsOnlineStatus(it->second.status);
        // Channels are fetched only for an online device.
        if (online)
            CServiceManager::GetInstance()->DevGetChannelList(devId, CHANNEL_TYPE_DECODE, 0, channels);
        // An id not in the cache, such as 0 or -1, leaves the tree empty.
        AddDeviceNode(it->second, online ? &channels : nullptr, false);
    }
    m_pModel->EndRefresh(true, keepState);
    // The keyword outlives the rebuild, so a filtered tree stays filtered.
    if (!m_strKeyword.isEmpty())
        m_pModel->SetFilter(m_strKeyword);
}

void DecoderPanel::ShowDecoderTree(bool keepState)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    m_pModel->BeginRefresh(keepState);
    for (const auto& item : m_devices) {
        const CDeviceBean& dev = item.second;
        if (m_nWallType == VIDEO_WALL_TYPE_CARD) {
            // For card walls, a decoding card is skipped when its check against DC walls returns
            // non-zero.
            if (dev.type != DEVICE_TYPE_DECODING_CARD || svc->CheckDecDevWallExist(dev.id, VIDEO_WALL_TYPE_DC) != 0)
                continue;
        } else {
            if ((dev.type & kDecoderMask) == 0)
                continue;
            // For other walls, a decoding card is also skipped when its check against card walls
            // returns non-zero.
            if (dev.type == DEVICE_TYPE_DECODING_CARD && svc->CheckDecDevWallExist(dev.id, VIDEO_WALL_TYPE_CARD) != 0)
                continue;
        }
        std::list<CChannelBean> channels;
        const bool online = IsOnlineStatus(dev.status);
        if (online)
            svc->DevGetChannelList(dev.id, CHANNEL_TYPE_DECODE, 0, channels);
        AddDeviceNode(dev, online ? &channels : nullptr, true);
    }
    m_pModel->EndRefresh(true, keepState);
    if (!m_strKeyword.isEmpty())
        m_pModel->SetFilter(m_strKeyword);
}

void DecoderPanel::SetResolution(int fmt)
{
    m_nResolution = fmt;
    // QV trees do not filter by format, so they are not rebuilt here.
    if (m_nWallType != VIDEO_WALL_TYPE_QV)
        ShowDecoderTree(false);
}

void DecoderPanel::SelectAdu(DEV_ID devId)
{
    ui->cbxDevType->setCurrentIndex(ui->cbxDevType->findData(QVariant::fromValue<qlonglong>(devId)));
    ShowAduChannels(devId, false);
    // Disabled so the controller cannot be switched; LoadAduList then does not fall back to the
    // first item.
    ui->cbxDevType->setEnabled(false);
}

void DecoderPanel::GetChannelList(std::list<qlonglong>& ids) const
{
    QList<qint64> visible;
    // Only decoding nodes that pass the current keyword, taken from the whole tree.
    m_pModel->GetVisibleIds(TREE_NODE_DECODE, visible, QModelIndex());
    ids.assign(visible.begin(), visible.end());
}

void DecoderPanel::OnChnStatusChanged()
{
    if (m_nWallType == VIDEO_WALL_TYPE_QV)
        ShowAduChannels(CurrentAdu(), true);
    else
        ShowDecoderTree(true);
}

void DecoderPanel::on_Filter(QString str)
{
    m_pModel->SetFilter(str);
    // Stored so that later rebuilds reapply the filter.
    m_strKeyword = str;
}

void DecoderPanel::OnAduChanged(int)
{
    // -1 when the combo is empty; that id finds no device, so the tree is emptied.
    const DEV_ID id = ui->cbxDevType->currentIndex() < 0 ? -1 : CurrentAdu();
    ShowAduChannels(id, false);
    emit adu_changed(id);
}

void DecoderPanel::OnUpdate()
{
    // InitPanel reloads the combo, so the earlier controller is made current again if it is still
    // listed. setCurrentIndex does not emit activated, so OnAduChanged does not run here.
    const DEV_ID remembered = m_nWallType == VIDEO_WALL_TYPE_QV ? CurrentAdu() : 0;
    InitPanel(m_nWallType, m_bAdding);
    if (m_nWallType == VIDEO_WALL_TYPE_QV && remembered > 0) {
        const int index = ui->cbxDevType->findData(QVariant::fromValue<qlonglong>(remembered));
        if (index >= 0)
            ui->cbxDevType->setCurrentIndex(index);
    }
}

#include "moc_decoder_panel.cpp"
