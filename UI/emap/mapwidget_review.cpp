// The map canvas: review and edit modes, live and playback pop-ups, alarms,
// finding an element.
#include "emap/mapwidget.h"

#include <algorithm>

#include <QCursor>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "common/txt_err_code.h"
#include "emap/map_alarm_dlg.h"
#include "emap/map_graphics_item.h"
#include "emap/map_playback_dlg.h"
#include "emap/map_preview_panel.h"
#include "emap/map_scene.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "video/widget_form.h"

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

void MapWidget::SetReviewMode(bool review)
{
    inReview = review;
    // The tool buttons follow whether a map is loaded (id -1 means none), in both modes.
    emit setBtnVisible(curMap.id != -1);
    if (review) {
        // Entering review reapplies the filters and restores the drag mode that matches
        // selectMode. Leaving it forces hand dragging and closes every live window.
        OnFilterMap();
        OnSelect(selectMode);
    } else {
        ScrollHandDragMode();
        closeAllLiveWdtSlot();
    }
    for (MapGraphicsItem* item : items)
        item->setReviewMode(review);
}

// ----------------------------------------------------------------- live and playback

int MapWidget::CountLiveWdt() const
{
    // Each item holds at most one live window, so the count is the number of items with a non-null
    // liveWdt.
    int count = 0;
    for (const MapGraphicsItem* item : items) {
        if (item->liveWdt)
            ++count;
    }
    return count;
}

void MapWidget::openVideoSlot(WidgetForm* liveWdt, MapGraphicsItem* grapItem)
{
    if (!grapItem) {
        ORVANE_LOG(4, "grapItem is null");
        return;
    }
    // The item's scene position becomes a view point, then a global point using the view's origin.
    // That origin is taken through the parent when there is one.
    const QPoint inView = mapFromScene(grapItem->scenePos());
    const QPoint origin = parentWidget() ? parentWidget()->mapToGlobal(pos()) : mapToGlobal(QPoint());
    emit openVideo(liveWdt, inView + origin);
}

void MapWidget::closeAllLiveWdtSlot()
{
    // wdtClosedSlot is called for every item, including items whose liveWdt is null.
    for (MapGraphicsItem* item : items)
        item->wdtClosedSlot(item->liveWdt);
}

void MapWidget::OnClearSel()
{
    // Only the live windows close here, and the item selection stays.
    closeAllLiveWdtSlot();
}

void MapWidget::OnUpdateCloseAll()
{
    // Close All is enabled while any live window is not hidden. With no items it is disabled.
    const bool shown = std::any_of(items.begin(), items.end(), [](const MapGraphicsItem* i) { return !i->isLiveWdtHidden; });
    emit updateCloseAll(shown);
}

void MapWidget::playbackVideo(CHN_ID lItemId)
{
    // One channel replaces whatever the playback dialog had selected.
    QList<CHN_ID> chns { lItemId };
    playbackDlg->SetSelectChns(chns);
    playbackDlg->show();
}

void MapWidget::ClosePlaybackSlot()
{
    // Playback is reset before hiding, and only while the dialog is visible.
    if (!playbackDlg->isVisible())
        return;
    playbackDlg->ResetPlayback();
    playbackDlg->hide();
}

// ----------------------------------------------------------------- alarms

void MapWidget::showAlarmDlg(COMMON_ID itemId)
{
    const QPoint cursor = QCursor::pos();
    alarmDlg->setItemId(itemId);
    // The dialog opens 20 pixels up and left of the cursor so the cursor lands inside it.
    // alarmDlgPending spares it from the next mouse press.
    alarmDlg->move(cursor.x() - 20, cursor.y() - 20);
    alarmDlg->show();
    alarmDlgPending = true;
    alarmDlgShown = true;
}

void MapWidget::closeAlarmDlg()
{
    alarmDlg->close();
    alarmDlgPending = false;
    alarmDlgShown = false;
}

void MapWidget::mousePressEvent(QMouseEvent* event)
{
    // The overlays are raised above the viewport on each press.
    addMapBtn->raise();
    toolPanel->raise();
    previewPanel->raise();
    // A dialog opened from an item's menu survives the press that follows the menu.
    alarmDlg->close();
    // Only the first press after showAlarmDlg reopens the dialog and resumes its timer. Because
    // pending is cleared below, any later press closes it.
    if (alarmDlgPending) {
        alarmDlg->resumeTimer();
        alarmDlg->show();
        alarmDlgShown = true;
    } else {
        alarmDlg->close();
        alarmDlgShown = false;
    }
    alarmDlgPending = false;
    QGraphicsView::mousePressEvent(event);
}

void MapWidget::OnClearAlarm()
{
    // Only items that are both selected and alarming are cleared. Only the first failure code is
    // kept for the message.
    int cleared = 0;
    int failure = SVC_OK;
    for (MapGraphicsItem* item : items) {
        if (!item->isSelected() || !item->isAlarming)
            continue;
        const int rc = Svc()->EmapClearAlarm(item->point.id);
        if (rc == SVC_OK)
            ++cleared;
        else if (failure == SVC_OK)
            failure = rc;
        closeAlarmDlg();
    }
    // Partial success shows both the error and the success notice. The hint appears only when no
    // selected item was alarming.
    if (failure != SVC_OK)
        Notify(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(failure));
    if (cleared > 0)
        Notify(PopMsg::TYPE_INFO, tr("Alarm cleared successfully."));
    else if (failure == SVC_OK)
        Notify(PopMsg::TYPE_INFO, tr("Please select the hot spot(s) where an alarm is being reported."));
}

void MapWidget::clearAlarmSlot(MapGraphicsItem* pMapGraphicsItem, bool isShowMsg)
{
    if (!pMapGraphicsItem) {
        ORVANE_LOG(4, "pItem is null");
        return;
    }
    // With isShowMsg false there is no alarming check and no message: the clear is always
    // attempted. The dialog closes either way.
    if (isShowMsg && !pMapGraphicsItem->isAlarming) {
        Notify(PopMsg::TYPE_INFO, tr("Please select the hot spot(s) where an alarm is being reported."));
        return;
    }
    const int rc = Svc()->EmapClearAlarm(pMapGraphicsItem->point.id);
    if (isShowMsg) {
        if (rc == SVC_OK)
            Notify(PopMsg::TYPE_INFO, tr("Alarm cleared successfully."));
        else
            Notify(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc));
    }
    closeAlarmDlg();
}

void MapWidget::OnRefreshAlarm()
{
    // The flag is cleared first so a schedule made during this refresh queues another one. Query
    // errors are not checked, and an empty result means no alarm.
    alarmRefreshPending = false;
    if (!inReview)
        return;
    for (MapGraphicsItem* item : items) {
        std::list<long long> alarms;
        Svc()->EmapGetRelatedAlarm(item->point.id, alarms);
        item->SetAlarmState(!alarms.empty());
    }
}

void MapWidget::ScheduleRefreshAlarm()
{
    // Calls while a refresh is pending are dropped, so there is at most one refresh per 500 ms.
    // The refresh reads the current state anyway.
    if (alarmRefreshPending)
        return;
    alarmRefreshPending = true;
    QTimer::singleShot(500, this, &MapWidget::OnRefreshAlarm);
}

// ----------------------------------------------------------------- finding

void MapWidget::FindItem(COMMON_ID id)
{
    // Ends a rubber band in progress.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // The base class gets the release rather than this widget's own handler, so no selection list
    // opens.
    QGraphicsView::mouseReleaseEvent(&release);
    for (QGraphicsItem* selected : scene->selectedItems())
        selected->setSelected(false);

    MapGraphicsItem* found = ItemOf(id);
    if (!found) {
        Notify(PopMsg::TYPE_INFO, tr("The channel is not added on any map."));
        return;
    }
    // A hidden element's type filter is switched back on and reapplied before it is selected.
    if (!found->isVisible()) {
        CChannelBean chn;
        if (Svc()->GetChnInfo(found->point.linkedId, chn) == SVC_OK) {
            if (chn.type == CHANNEL_TYPE_VIDEO) {
                emit setVideoCheck(true);
                videoFilter = true;
                OnFilterMap();
            } else if (chn.type == CHANNEL_TYPE_ALARM_IN || chn.type == CHANNEL_TYPE_ALARM_POINT) {
                emit setAlarmCheck(true);
                alarmFilter = true;
                OnFilterMap();
            } else if (chn.type == CHANNEL_TYPE_DOOR) {
                emit setDoorCheck(true);
                doorFilter = true;
                OnFilterMap();
            }
            FilterItems();
        }
    }
    found->setSelected(true);

    // Toward the middle of the canvas.
    const QPoint p = mapFromScene(QPointF(found->point.x, found->point.y));
    const int halfW = width() / 2;
    const int halfH = height() / 2;
    const QRect extent(mapFromScene(sceneRect().topLeft()), mapFromScene(sceneRect().bottomRight()));
    const int spanX = extent.width() - 2 * halfW;
    const int spanY = extent.height() - 2 * halfH;
    QScrollBar* hs = horizontalScrollBar();
    QScrollBar* vs = verticalScrollBar();
    if (spanX > 0)
        hs->setValue(hs->value() - static_cast<int>(static_cast<qint64>(hs->maximum() - hs->minimum()) * (halfW - p.x()) / spanX));
    if (spanY > 0)
        vs->setValue(vs->value() - static_cast<int>(static_cast<qint64>(vs->maximum() - vs->minimum()) * (halfH - p.y()) / spanY));
}
