// The map canvas: adding maps and hot zones, editing and deleting elements,
// drops from the device trees, selection.
#include "emap/mapwidget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <cmath>

#include "common/txt_err_code.h"
#include "emap/map_cloud.h"
#include "emap/map_graphics_item.h"
#include "emap/map_playback_dlg.h"
#include "emap/map_point_edit.h"
#include "emap/map_sellist.h"
#include "emap/map_zone_edit.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "kit/tree_item_bean.h"
#include "service_manager.h"
#include "video/widget_form.h"

namespace {

constexpr int kGroupSpacing = 50; // scene units between hot spots of one drop
constexpr int kEdgeInset = 100;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

void Notify(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

void NotifyCode(int code)
{
    Notify(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code));
}

} // namespace

// ----------------------------------------------------------------- maps and hot zones

void MapWidget::RunZoneEditor(const CEmapPointBean& point)
{
    // Runs the zone editor modally on the given point. Nothing is read back from the editor here,
    // and no item is created or changed by this widget afterwards.
    MapZoneEdit editor(point, this);
    editor.exec();
}

void MapWidget::addMapBtnClick()
{
    // A map with parent 0 is a root map, so the top button always adds a new top-level map,
    // whatever map is open.
    CEmapPointBean point;
    point.kind = EMAP_KIND_MAP;
    point.parentId = 0;
    RunZoneEditor(point);
}

void MapWidget::onAddArea()
{
    // A child map sits one layer below the current map. The current map's layer is checked against
    // EMAP_MAX_LAYER before a hot zone is offered.
    if (curMap.layer >= EMAP_MAX_LAYER) {
        Notify(PopMsg::TYPE_INFO, tr("Up to seven layers of maps are allowed."));
        return;
    }
    // The new hot zone starts at the centre of the visible part of the canvas, in scene units.
    // Truncation goes toward zero, so -12.7 becomes -12.
    const QPointF centre = mapToScene(QPoint(width() / 2, height() / 2));
    CEmapPointBean point;
    point.kind = EMAP_KIND_MAP;
    point.parentId = curMap.id;
    point.x = static_cast<int>(std::trunc(centre.x()));
    point.y = static_cast<int>(std::trunc(centre.y()));
    RunZoneEditor(point);
}

void MapWidget::onEdit()
{
    // Exactly one item must be selected. A second selected item ends the loop at once with the
    // same message as none.
    MapGraphicsItem* chosen = nullptr;
    for (MapGraphicsItem* item : items) {
        if (!item->isSelected())
            continue;
        if (chosen) {
            Notify(PopMsg::TYPE_FAILURE, tr("Please select one hot zone or spot."));
            return;
        }
        chosen = item;
    }
    if (!chosen) {
        Notify(PopMsg::TYPE_FAILURE, tr("Please select one hot zone or spot."));
        return;
    }
    // Copied, so the editor works on a snapshot of the point. Any kind other than a hot spot goes
    // to the zone editor.
    const CEmapPointBean point = chosen->point;
    if (point.kind != EMAP_KIND_POINT) {
        RunZoneEditor(point);
        return;
    }
    MapPointEdit editor(point, this);
    editor.exec();
}

void MapWidget::onDel()
{
    // The selected items are split by IsHotZone into two id lists. An empty selection reaches
    // DelItems and gets its message there.
    std::list<CBatchTaskResult> zones;
    std::list<CBatchTaskResult> points;
    for (MapGraphicsItem* item : items) {
        if (!item->isSelected())
            continue;
        CBatchTaskResult entry;
        entry.id = item->point.id;
        (item->IsHotZone() ? zones : points).push_back(entry);
    }
    DelItems(zones, points);
}

void MapWidget::onDelGrapItem(MapGraphicsItem* grapItem)
{
    // Deletion asked from one item's own menu goes through the same confirmation and batch calls
    // as the toolbar.
    if (!grapItem) {
        ORVANE_LOG(4, "grapItem is null");
        return;
    }
    std::list<CBatchTaskResult> zones;
    std::list<CBatchTaskResult> points;
    CBatchTaskResult entry;
    entry.id = grapItem->point.id;
    (grapItem->IsHotZone() ? zones : points).push_back(entry);
    DelItems(zones, points);
}

void MapWidget::DelItems(std::list<CBatchTaskResult>& oZoneResult, std::list<CBatchTaskResult>& oPointResult)
{
    // MyMessagBox returns 1 for the confirming button. Any other answer leaves both lists
    // untouched.
    if (oZoneResult.empty() && oPointResult.empty()) {
        Notify(PopMsg::TYPE_FAILURE, tr("Please select at lease one hot zone or spot."));
        return;
    }
    if (MyMessagBox::ShowMsg(1, tr("Do you want to delete it?")) != 1)
        return;
    // The items go with the reload the service announces.
    for (auto* list : { &oZoneResult, &oPointResult }) {
        if (list->empty())
            continue;
        // Each non-empty list goes to the service in one batch, zones first. A failing list shows
        // its error and does not stop the other list. On success the same list, passed by
        // reference to the call, is shown as the batch result.
        const int rc = list == &oZoneResult ? Svc()->EmapDelHotZones(*list) : Svc()->EmapDelHotPoints(*list);
        if (rc != SVC_OK) {
            NotifyCode(rc);
            continue;
        }
        PopInfo::GetInstance()->ShowBatchResult(*list, false);
    }
}

// ----------------------------------------------------------------- drops

void MapWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Every drag is accepted here as a move, whatever it carries. The data is checked only in
    // dropEvent.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void MapWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (!mime)
        return;
    // The tree passes its node as dynamic properties of the mime data, not as a format. A drag
    // without them gives type 0 and id 0.
    const int nodeType = mime->property("lNodeType").toInt();
    const long long id = mime->property("id").toLongLong();
    const QPointF at = mapToScene(event->pos());
    const double x = std::trunc(at.x());
    const double y = std::trunc(at.y());
    // The picture is centred on the scene origin, so a drop counts only strictly inside half the
    // picture size each way. With imageWidth 800, x must lie in (-400, 400), and a drop at exactly
    // 400 is ignored without being accepted.
    if (!(-imageWidth / 2 < x && x < imageWidth / 2 && -imageHeight / 2 < y && y < imageHeight / 2))
        return;
    event->acceptProposedAction();
    DropNode(nodeType, id, x, y);
}

void MapWidget::DropNode(int nodeType, long long id, double x, double y)
{
    // Organisations and groups expand to their cameras, devices to their sub-devices, and single
    // channel nodes add one hot spot. Any other node type is ignored silently.
    switch (nodeType) {
    case TREE_NODE_ORG:
    case TREE_NODE_GROUP:
        AddGroupChannels(id, nodeType, x, y);
        break;
    case TREE_NODE_DEVICE:
        AddDeviceChannels(id, x, y);
        break;
    case TREE_NODE_VIDEO:
    case TREE_NODE_ALARM_IN:
    case TREE_NODE_ALARM_POINT:
    case TREE_NODE_DOOR:
        AddChannel(id, false, x, y);
        break;
    default:
        break;
    }
}

// Returns true only when a new element was sent to the service. quiet silences only the duplicate
// notice: a failed device lookup is always reported.
bool MapWidget::AddChannel(long long id, bool quiet, double x, double y)
{
    CDeviceBean dev;
    if (const int rc = Svc()->DevGetElement(CChannelBean::DevIdOf(id), dev)) {
        NotifyCode(rc);
        return false;
    }
    const std::string code = mapcloud::RegisterCode(dev);
    for (MapGraphicsItem* item : items) {
        const CEmapPointBean& p = item->point;
        // Elements with a device key match on register code plus channel number, so the same
        // channel of the same device counts as present even under another linked id. Elements
        // without a key match on hot spot kind and linked id.
        const bool same = p.deviceKey.empty() ? p.kind == EMAP_KIND_POINT && p.linkedId == id
                                              : p.deviceKey == code
                && CChannelBean::NumberOf(p.linkedId) == CChannelBean::NumberOf(id);
        if (!same)
            continue;
        if (!quiet)
            Notify(PopMsg::TYPE_FAILURE, tr("The channel already exists on the map."));
        // A duplicate is selected, which shows the operator where it already is.
        item->setSelected(true);
        return false;
    }
    // Only x is clamped, and y is not. With the scene's right edge at 500, a hot spot at x 530
    // lands at 400.
    const QRectF r = sceneRect();
    if (x > r.right())
        x = r.right() - kEdgeInset;
    else if (x < r.left())
        x = r.left() + kEdgeInset;

    CEmapPointBean point;
    point.kind = EMAP_KIND_POINT;
    point.linkedId = id;
    point.parentId = curMap.id;
    point.x = static_cast<int>(std::trunc(x));
    point.y = static_cast<int>(std::trunc(y));
    // Named after the channel: a recorder's sixteen hot spots are told apart.
    CChannelBean chn;
    point.name = Svc()->GetChnInfo(id, chn) == SVC_OK && !chn.name.empty() ? chn.name : dev.name;
    point.deviceKey = code;
    // The current cloud user is stored only for account-type devices and is left unset for the
    // rest.
    if (mapcloud::IsAccountType(dev.type))
        point.cloudUser = mapcloud::CurrentUser();
    // No item is added here.
    if (const int rc = Svc()->EmapAddElement(point)) {
        NotifyCode(rc);
        return false;
    }
    return true;
}

void MapWidget::AddGroupChannels(long long id, int nodeType, double x, double y)
{
    // The direction is chosen once, from the drop point, toward the wider side of the scene. For a
    // scene from -500 to 500 with a drop at 100, the left space of 600 wins, giving x = 100, 50, 0
    // and so on. Equal space also goes left.
    const QRectF r = sceneRect();
    const double rightSpace = r.right() - x;
    const double leftSpace = x - r.left();
    std::list<CCameraBean> cameras;
    // Logical groups are numbered apart from the organisations: the flag tells them apart.
    const int flag = nodeType == TREE_NODE_GROUP ? 3 : 1;
    if (const int rc = Svc()->GroupGetCameraList(id, cameras, flag)) {
        NotifyCode(rc);
        return;
    }
    for (const CCameraBean& camera : cameras) {
        // Only a successful add moves x, so duplicates and failures leave no gaps. Once x passes a
        // scene edge, AddChannel puts every further hot spot at that edge's inset.
        if (AddChannel(camera.chnId, true, x, y))
            x += rightSpace > leftSpace ? kGroupSpacing : -kGroupSpacing;
    }
}

void MapWidget::AddDeviceChannels(long long id, double x, double y)
{
    const QRectF r = sceneRect();
    const double rightSpace = r.right() - x;
    const double leftSpace = x - r.left();
    std::list<CDeviceBean> subs;
    // Each sub-device's id is passed to AddChannel as the channel id. Spreading follows the same
    // rule as AddGroupChannels.
    if (const int rc = Svc()->GetSubDevList(id, subs)) {
        NotifyCode(rc);
        return;
    }
    for (const CDeviceBean& sub : subs) {
        if (AddChannel(sub.id, true, x, y))
            x += rightSpace > leftSpace ? kGroupSpacing : -kGroupSpacing;
    }
}

// ----------------------------------------------------------------- selection

void MapWidget::keyPressEvent(QKeyEvent* event)
{
    // Only Ctrl with no other modifier counts, so Ctrl+Shift+A does nothing.
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_A) {
        for (MapGraphicsItem* item : items)
            item->setSelected(true);
    }
    // Every other key is swallowed: arrows would scroll past the saved view.
}

void MapWidget::selectOneSlot(MapGraphicsItem* item)
{
    if (!item) {
        ORVANE_LOG(4, "pItem is null");
        return;
    }
    // Every other item is cleared first, leaving this one as the only selection.
    for (MapGraphicsItem* other : items)
        other->setSelected(false);
    item->setSelected(true);
}

void MapWidget::OnSelect(bool bSel)
{
    // Select mode means rubber-band dragging. Otherwise the canvas drags by hand.
    selectMode = bSel;
    if (bSel)
        RubberBandDragMode();
    else
        ScrollHandDragMode();
}

void MapWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class runs first so the rubber band's selection is final before it is read.
    QGraphicsView::mouseReleaseEvent(event);
    if (dragMode() != QGraphicsView::RubberBandDrag)
        return;
    QList<CEmapPointBean> chosen;
    for (MapGraphicsItem* item : items) {
        if (item->isSelected())
            chosen.append(item->point);
    }
    if (!chosen.isEmpty()) {
        MapSelList list(chosen, this);
        if (list.exec() == QDialog::Accepted) {
            const QList<qint64> ids = list.selIds;
            // playType 1 plays back the chosen video channels. The list dialog returns element
            // ids, but the playback dialog gets their linked channel ids.
            if (list.playType == 1) {
                QList<CHN_ID> chns;
                for (MapGraphicsItem* item : items) {
                    if (ids.contains(item->point.id) && item->chnType == CHANNEL_TYPE_VIDEO)
                        chns.append(item->point.linkedId);
                }
                if (!chns.isEmpty()) {
                    playbackDlg->SetSelectChns(chns);
                    playbackDlg->show();
                }
            } else if (list.playType == 0) {
                // Windows already open count toward EMAP_LIVE_LIMIT. With a limit of 4, 3 open and
                // 2 chosen, the first opens and the second gets the message.
                int open = CountLiveWdt();
                const QString full = tr("Up to %1 channels of live video are allowed.").arg(EMAP_LIVE_LIMIT);
                if (open >= EMAP_LIVE_LIMIT) {
                    Notify(PopMsg::TYPE_FAILURE, full);
                } else {
                    for (MapGraphicsItem* item : items) {
                        if (!ids.contains(item->point.id) || item->chnType != CHANNEL_TYPE_VIDEO)
                            continue;
                        if (open > EMAP_LIVE_LIMIT - 1) {
                            Notify(PopMsg::TYPE_FAILURE, full);
                            break;
                        }
                        item->preview();
                        ++open;
                    }
                }
            }
        }
    }
    // Each rubber band is used once: the tool is unchecked and the canvas goes back to hand
    // dragging after any release in that mode.
    emit setSelChecked(false);
    selectMode = false;
    ScrollHandDragMode();
}

// ----------------------------------------------------------------- items

void MapWidget::ConnectItem(MapGraphicsItem* item)
{
    if (!item) {
        ORVANE_LOG(4, "grapItem is null");
        return;
    }
    // UniqueConnection lets ConnectItem run again on the same item without doubling any
    // connection. Hot zones get only delete, select and map opening. All other items also get the
    // alarm, live, playback and show_video hooks.
    connect(item, &MapGraphicsItem::deleteItemSelf, this, &MapWidget::onDelGrapItem, Qt::UniqueConnection);
    connect(item, &MapGraphicsItem::selectOne, this, &MapWidget::selectOneSlot, Qt::UniqueConnection);
    if (item->IsHotZone()) {
        // Queued: opening the map destroys the item whose double click asked for it.
        connect(item, &MapGraphicsItem::backToSlefMap, this, &MapWidget::goToSelfMap,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
        return;
    }
    connect(item, &MapGraphicsItem::closeAlarmSig, this, &MapWidget::closeAlarmDlg, Qt::UniqueConnection);
    connect(item, &MapGraphicsItem::openVideo, this, &MapWidget::openVideoSlot, Qt::UniqueConnection);
    connect(item, &MapGraphicsItem::showAlarmDlgSig, this, &MapWidget::showAlarmDlg, Qt::UniqueConnection);
    connect(item, &MapGraphicsItem::clearAlarmSig, this, &MapWidget::clearAlarmSlot, Qt::UniqueConnection);
    connect(item, &MapGraphicsItem::playbackSig, this, &MapWidget::playbackVideo, Qt::UniqueConnection);
    connect(this, &MapWidget::show_video, item, &MapGraphicsItem::showVideoSlot, Qt::UniqueConnection);
}
