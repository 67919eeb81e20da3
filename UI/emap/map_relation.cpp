/*
 * Builds a tree of map elements from the service and rebuilds it as a whole on request. InitModel
 * walks the root maps, and AddMapSubtree recurses through each map, adding its hot spots grouped
 * by channel kind before its sub-maps. Channel lookups go through ReadChannel, which caches them
 * in channelReads for one rebuild only. In review mode the tree depends on currentMap, so
 * OnSetCurrentMap rebuilds it. Tree button presses, edit and delete act on the model's current
 * item.
 */
#include "emap/map_relation.h"

#include <QCursor>
#include <QTimer>
#include <QToolTip>

#include "common/pinyin_manager.h"
#include "common/txt_err_code.h"
#include "common/txt_rc.h"
#include "emap/emap_defs.h"
#include "emap/map_cloud.h"
#include "emap/map_point_edit.h"
#include "emap/map_zone_edit.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "ui_map_relation.h"

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

void Notify(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

} // namespace

MapRelation::MapRelation(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MapRelation)
{
    RegisterEmapTypes();
    ui->setupUi(this);
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &MapRelation::on_pushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_over_button, this, &MapRelation::OnMouseOverTreeButton);
    // The model belongs to this widget rather than to the view, so the destructor deletes it.
    model = new TreeModel(ui->treeView, false, false, true, false, 0, nullptr);
    ui->treeView->setModel(model);
    ui->treeView->SetExpandAll(true);
    ui->btnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    ui->btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oTitle->setObjectName(QStringLiteral("PanelCtrl"));
}

MapRelation::~MapRelation()
{
    // The view is detached first so that it never holds a pointer to the deleted model.
    ui->treeView->setModel(nullptr);
    delete model;
    delete ui;
}

TreeViewEx* MapRelation::View() const
{
    return ui->treeView;
}

void MapRelation::SetReviewMode(bool review)
{
    reviewMode = review;
    ui->btnEdit->setVisible(!review);
    ui->btnDel->setVisible(!review);
    InitModel();
}

void MapRelation::RequestInitModel()
{
    // Requests coalesce: while one timer is pending, further calls add nothing, so a burst of 10
    // requests within 500 ms gives one rebuild.
    if (rebuildPending)
        return;
    rebuildPending = true;
    QTimer::singleShot(500, this, &MapRelation::InitModel);
}

void MapRelation::InitModel()
{
    // The flag is cleared first, so a request made during this rebuild schedules another one.
    rebuildPending = false;
    ++rebuilds;
    // Read once per rebuild: the cloud account and each hot spot's channel.
    currentCloudUser = mapcloud::CurrentUser();
    channelReads.clear();
    // Items added between BeginRefresh and EndRefresh replace the previous tree in one refresh.
    model->BeginRefresh(false);
    std::list<CEmapPointBean> roots;
    // Parent id 0 lists the root maps.
    Svc()->EmapGetHotZone(0, roots);
    for (const CEmapPointBean& root : roots)
        AddMapSubtree(root, nullptr);
    model->EndRefresh(true, false);
    channelReads.clear();
}

TreeItem* MapRelation::AddMapSubtree(const CEmapPointBean& record, TreeItem* parent)
{
    TreeItem* node = AddPointNode(record, parent);
    // Hot spots hold nothing: only maps are asked for their elements.
    if (!node || record.kind == EMAP_KIND_POINT)
        return node;
    std::list<CEmapPointBean> children;
    // In review mode the shown map's elements come from the in-memory currentMap rather than from
    // the service.
    if (reviewMode && record.id == currentMap.id)
        children = currentMap.points;
    else
        Svc()->EmapGetHotZone(record.id, children);
    // Hot spots are added kind by kind in this fixed order (video, alarm in, alarm point, door),
    // so their order under a map follows the kind and not the service's list. A hot spot of any
    // other kind is left out.
    for (int type : { CHANNEL_TYPE_VIDEO, CHANNEL_TYPE_ALARM_IN, CHANNEL_TYPE_ALARM_POINT, CHANNEL_TYPE_DOOR })
        AddHotSpotNodes(children, type, node);
    for (const CEmapPointBean& child : children) {
        if (child.kind != EMAP_KIND_POINT)
            AddMapSubtree(child, node);
    }
    return node;
}

const MapRelation::ChannelRead* MapRelation::ReadChannel(const CEmapPointBean& record)
{
    // A cached read is returned as is, including a failed GetChnInfo result.
    const auto cached = channelReads.find(record.id);
    if (cached != channelReads.end())
        return &cached->second;
    ChannelRead read;
    long long chnId = record.linkedId;
    CDeviceBean dev;
    if (!record.deviceKey.empty()) {
        // A cloud device's hot spot: its device by code, placed under the remembered account.
        if (Svc()->DevGetElement(record.deviceKey, dev) != SVC_OK || record.cloudUser != currentCloudUser)
            return nullptr;
        chnId = mapcloud::ChannelOnDevice(record.linkedId, dev);
        read.keyed = true;
    }
    read.result = Svc()->GetChnInfo(chnId, read.chn);
    if (read.keyed)
        read.chn.status = dev.status;
    // std::map nodes do not move, so the returned pointer stays valid until channelReads is
    // cleared.
    return &(channelReads[record.id] = read);
}

void MapRelation::AddHotSpotNodes(const std::list<CEmapPointBean>& points, int chnType, TreeItem* parent)
{
    for (const CEmapPointBean& record : points) {
        if (record.kind != EMAP_KIND_POINT)
            continue;
        const ChannelRead* read = ReadChannel(record);
        if (read && read->result == SVC_OK && read->chn.type == chnType)
            AddMapSubtree(record, parent);
    }
}

TreeItem* MapRelation::AddPointNode(const CEmapPointBean& record, TreeItem* parent)
{
    TreeItem node;
    node.bean.id = QVariant::fromValue<qlonglong>(record.id);
    node.bean.name = QString::fromUtf8(record.name.c_str());
    node.bean.nodeType = record.kind != EMAP_KIND_POINT ? EMAP_NODE_MAP : EMAP_NODE_POINT;
    node.bean.status = 0;
    // The Locate button goes only on direct children of the map shown in review mode; an id of -1
    // means no map is set.
    if (reviewMode && record.parentId == currentMap.id && currentMap.id != -1) {
        node.SetButtons({ qMakePair(EMAP_BTN_LOCATE, QStringLiteral(":/pic/tree/location_normal.png")) });
        node.SetHoverIcons({ QStringLiteral(":/pic/tree/location_active.png") });
    }
    if (record.kind != EMAP_KIND_POINT) {
        node.icon = QStringLiteral(":/pic/minibtn/hot_area.png");
    } else {
        const ChannelRead* read = ReadChannel(record);
        // A hot spot whose channel cannot be read gets no node, and AddMapSubtree then returns
        // nullptr for it.
        if (!read || read->result != SVC_OK)
            return nullptr;
        node.bean.status = read->chn.status;
        node.icon = TxtRc::GetChnIconPath(read->chn, read->keyed);
    }
    node.SetBean(node.bean);
    return model->AddItem(node, parent);
}

void MapRelation::OnSetCurrentMap(CEmapBean& map)
{
    currentMap = map;
    // The Locate buttons depend on currentMap, so review mode rebuilds the tree. Edit mode only
    // moves the selection, and it does so only when a different item is current.
    if (reviewMode) {
        InitModel();
        return;
    }
    const TreeItem* current = model->GetCurrentItem();
    if (current && current->bean.Id64() != map.id)
        model->SetCurrentById(QVariant::fromValue<qlonglong>(map.id), TREE_NODE_ANY);
}

void MapRelation::on_pushTreeItemButton(long n, QModelIndex&)
{
    const TreeItem* node = model->GetCurrentItem();
    if (!node)
        return;
    // Locate emits find_point for any node. Any other button opens the node only when it is a map.
    if (n == EMAP_BTN_LOCATE)
        emit find_point(node->bean.Id64());
    else if (node->bean.nodeType == EMAP_NODE_MAP)
        emit sel_map(node->bean.Id64());
}

void MapRelation::OnMouseOverTreeButton(int buttonId)
{
    if (buttonId == EMAP_BTN_LOCATE)
        QToolTip::showText(QCursor::pos(), tr("Locate"));
}

void MapRelation::on_btnEdit_clicked()
{
    const TreeItem* node = model->GetCurrentItem();
    if (!node) {
        Notify(PopMsg::TYPE_INFO, tr("Please select a map first."));
        return;
    }
    CEmapPointBean record;
    // If the element cannot be read, nothing is shown.
    if (Svc()->EmapGetElement(node->bean.Id64(), record) != SVC_OK)
        return;
    // A hot spot has its own editor: the map editor would link a picture as its channel.
    if (record.kind == EMAP_KIND_POINT) {
        MapPointEdit editor(record, this);
        editor.exec();
        return;
    }
    MapZoneEdit editor(record, this);
    editor.exec();
}

void MapRelation::on_btnDel_clicked()
{
    const TreeItem* node = model->GetCurrentItem();
    if (!node) {
        Notify(PopMsg::TYPE_INFO, tr("Please select a map first."));
        return;
    }
    const bool hotSpot = node->bean.nodeType == EMAP_NODE_POINT;
    const long long id = node->bean.Id64();
    const QString question = hotSpot ? tr("Do you want to delete it?")
                                     : tr("Deleting the map will remove all items on it. Continue?");
    // Only the answer 1 goes on to delete.
    if (MyMessagBox::ShowMsg(1, question) != 1)
        return;
    // The service takes a batch; a one-entry batch carries the result for this id in
    // entries.front().result.
    std::list<CBatchTaskResult> entries { CBatchTaskResult(id, 0) };
    const int rc = hotSpot ? Svc()->EmapDelHotPoints(entries) : Svc()->EmapDelHotZones(entries);
    // A failing call code wins; otherwise the entry's own result decides.
    const int code = rc != SVC_OK ? rc : entries.front().result;
    if (code != SVC_OK) {
        Notify(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code));
        return;
    }
    // Deleting the map on the canvas sends the view to that map's parent.
    if (!hotSpot && id == currentMap.id)
        emit sel_map(currentMap.parentId);
}

#include "moc_map_relation.cpp"
