// The pane and the pointer: hover bar and overlay, the part of the picture
// they cover, presses, moves, double clicks and the wheel, pane drags, drops
// of panes, tree nodes and local files, and the context menu.
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include <list>

#include "kit/tree_item_bean.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "ui_video_play.h"
#include "ui_video_play_ctrl.h"
#include "video/action_manager.h"
#include "video/custom_slider.h"
#include "video/smart_search_area.h"
#include "video/video_play.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"
#include "video/video_play_status_bean.h"
#include "video/video_playbackmgr.h"
#include "video/video_ptzmanager.h"
#include "video/video_seq_display.h"

namespace {

QPoint Rounded(const QPointF& pos)
{
    // Each coordinate is rounded to the nearest integer, so (10.6, 3.4) becomes (11, 3).
    return pos.toPoint();
}

bool IsPaneScreenForPlayback(int screenId)
{
    // Playback panes react to hover and to the context menu only on these three screens.
    return screenId == VIDEO_SCREEN_PLAYBACK || screenId == VIDEO_SCREEN_EMAP_PLAYBACK
        || screenId == VIDEO_SCREEN_POPUP_DIALOG;
}

bool IsAcceptedNode(int nodeType)
{
    // dragEnterEvent accepts only these tree node types, and dropEvent handles each of them.
    switch (nodeType) {
    case TREE_NODE_ORG:
    case TREE_NODE_DEVICE:
    case TREE_NODE_GROUP:
    case TREE_NODE_VIDEO:
    case TREE_NODE_AUDIO:
    case TREE_NODE_CAM_AUDIO:
    case TREE_NODE_SEQUENCE:
        return true;
    default:
        return false;
    }
}

} // namespace

bool VideoPlay::IsSmartSearchActive() const
{
    // This is false when the pane has no smart-search area.
    return m_pSmartSearch && m_pSmartSearch->GetDrawFlag();
}

bool VideoPlay::HasContent() const
{
    // A live pane has content when it is not idle. A playback pane has content when the controller
    // or the status holds a positive channel, so a stopped playback pane with a chosen channel
    // still counts.
    if (m_bLive)
        return m_pStatusBean->GetStatus().playType != VIDEO_PLAY_IDLE;
    return m_pPlaybackMgr->GetChannel() > 0 || m_pStatusBean->GetStatus().chnId > 0;
}

void VideoPlay::enterEvent(QEvent* event)
{
    // Given as origin plus width and height. This is one pixel wider and taller than the
    // inclusive-corner rectangle of resizeEvent.
    const int rc = CServiceManager::GetInstance()->AvSetPlayAreaRect(m_hWnd, QRect(0, 0, width(), height()));
    if (rc != SVC_OK)
        ORVANE_LOG(4, "AvSetPlayAreaRect failed: %d", rc);
    QWidget::enterEvent(event);
    if (!HasContent() || m_nScreenId == VIDEO_SCREEN_INTERCOM)
        return;
    if (!m_bLive) {
        if (!IsPaneScreenForPlayback(m_nScreenId))
            return;
        if (IsSmartSearchActive()) {
            m_pPlayStatus->SetCloseVisible(true);
            return;
        }
    }
    // The bar and PTZ hover come back only while video plays. The close button shows whenever the
    // pane qualifies.
    if (m_pStatusBean->GetStatus().playing) {
        m_pPlayCtrl->show();
        m_pPlayCtrl->ShowBar();
        m_pPtzManager->Enter();
    }
    m_pPlayStatus->SetCloseVisible(true);
    // The bar height is counted only while the bar widget is visible.
    ApplyCtrlPanel(!m_pPlayCtrl->isHidden());
}

void VideoPlay::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (m_pStatusBean->GetStatus().playType == VIDEO_PLAY_IDLE)
        return;
    const QRect area(mapToGlobal(QPoint(0, 0)), size());
    // The pointer moving onto the native render child leaves the pane's
    // widget but not its rectangle: bar and overlay stay.
    if (!area.contains(QCursor::pos())) {
        m_pPlayCtrl->HideBar();
        m_pPlayStatus->SetCloseVisible(false);
    }
    // PTZ leaving and the panel report happen even when the pointer is still over the render
    // child.
    m_pPtzManager->Leave();
    OnSetCtrlPanel();
}

void VideoPlay::OnSetCtrlPanel()
{
    ApplyCtrlPanel(true);
}

// Tells the library how much of the picture the overlays cover. At the bottom that is the bar
// height, when it counts and the bar is not collapsed, plus the slider height: a 30-pixel bar and
// the 6-pixel slider give 36. The overlay's size at the top is added too.
void VideoPlay::ApplyCtrlPanel(bool barCounts)
{
    float bar = 0;
    if (barCounts && !m_pPlayCtrl->IsBarHidden())
        bar += m_pPlayCtrl->height();
    if (!m_pSlider->isHidden())
        bar += m_pSlider->height();
    float overlayHeight = 0;
    float overlayWidth = 0;
    if (!m_pPlayStatus->isHidden()) {
        overlayHeight = m_pPlayStatus->height();
        overlayWidth = m_pPlayStatus->width();
    }
    const int rc = CServiceManager::GetInstance()->AvSetCtrlPanel(m_hWnd, bar, overlayHeight, overlayWidth);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "AvSetCtrlPanel failed: %d", rc);
}

void VideoPlay::mousePressEvent(QMouseEvent* event)
{
    // A right press only selects the pane; its menu comes from contextMenuEvent.
    if (event->button() == Qt::RightButton) {
        emit click_pane(m_nPaneIndex);
        return;
    }
    const QPoint pos = Rounded(event->localPos());
    // The press point is kept for the drag distance test in mouseMoveEvent.
    m_pressPos = pos;
    emit click_pane(m_nPaneIndex);
    if (IsSmartSearchActive())
        m_pSmartSearch->MousePress(pos);
    else
        m_pPtzManager->MousePress(pos);
}

void VideoPlay::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    const QPoint pos = Rounded(event->localPos());
    if (IsSmartSearchActive())
        m_pSmartSearch->MouseRelease(pos);
    else
        m_pPtzManager->MouseRelease(pos);
}

void VideoPlay::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    emit double_click_pane(m_nPaneIndex);
    m_pPtzManager->DoubleClick();
}

void VideoPlay::mouseMoveEvent(QMouseEvent* event)
{
    // Only moves with the left button held are handled.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint pos = Rounded(event->localPos());
    bool handled = false;
    if (IsSmartSearchActive()) {
        m_pSmartSearch->MouseMove(pos);
        handled = true;
    }
    const bool idle = m_pStatusBean->GetStatus().playType == VIDEO_PLAY_IDLE;
    if (!idle && m_pPtzManager->MouseMove(pos))
        handled = true;
    // A pane drag starts when the pane is idle or nothing handled the move, and the pointer has
    // moved at least the drag distance from the press, measured as a Manhattan length. Pressed at
    // (5,5) with a distance of 10, a move to (12,9) gives 7+4=11 and starts the drag.
    if ((idle || !handled) && (m_pressPos - pos).manhattanLength() >= QApplication::startDragDistance())
        StartPaneDrag();
    QWidget::mouseMoveEvent(event);
}

void VideoPlay::StartPaneDrag()
{
    // The drag's type, screen and pane index ride as dynamic properties, which dragEnterEvent and
    // dropEvent of the target pane read back.
    auto* mime = new QMimeData;
    mime->setProperty("type", PANE_DRAG_TYPE);
    mime->setProperty("screenId", m_nScreenId);
    mime->setProperty("id", m_nPaneIndex);
    QPointer<QDrag> drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(QPixmap(QStringLiteral(":/pic/tree_node/wall.png")));
    // exec blocks until the drop ends. QPointer yields null if the drag was destroyed meanwhile,
    // so deleteLater is not called on a dead object.
    drag->exec(Qt::MoveAction);
    if (drag)
        drag->deleteLater();
}

void VideoPlay::wheelEvent(QWheelEvent* event)
{
    // Only the vertical wheel delta reaches PTZ.
    m_pPtzManager->Wheel(Rounded(event->position()), event->angleDelta().y());
    QWidget::wheelEvent(event);
}

void VideoPlay::mouseMoveSlot(const QPoint& pos)
{
    setCursor(m_pPtzManager->GetCursor(pos));
}

bool VideoPlay::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        // The first move after construction counts (the time is still null).
        if (m_lastResizeTime.isNull() || m_lastResizeTime.addSecs(1) < QTime::currentTime())
            emit mouse_move_in_pane();
        return false;
    case QEvent::Resize:
        m_lastResizeTime = QTime::currentTime();
        // Only the first resize of the video area after resizeEvent set the flag hands the area to
        // PTZ, and that resize event is consumed.
        if (m_bResizePending && watched == ui->oVideoPlayArea) {
            m_bResizePending = false;
            m_pPtzManager->SetPlayArea(QRect(0, 0, ui->oVideoPlayArea->width(), ui->oVideoPlayArea->height()));
            return true;
        }
        return false;
    default:
        return false;
    }
}

void VideoPlay::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    const QMimeData* mime = event->mimeData();
    const int type = mime->property("type").toInt();
    // Panes may be dragged only between panes of the same screen.
    if (type == PANE_DRAG_TYPE) {
        if (mime->property("screenId").toInt() == m_nScreenId)
            event->accept();
        else
            event->ignore();
        return;
    }
    if (mime->hasUrls()) {
        // A local ".ts" file is let in so that its drop arrives.
        const QList<QUrl> urls = mime->urls();
        const QString path = urls.isEmpty() ? QString() : urls.first().toLocalFile();
        if (!path.isEmpty() && QFileInfo(path).suffix().compare(QLatin1String("ts"), Qt::CaseInsensitive) == 0)
            event->accept();
        else
            event->ignore();
        return;
    }
    // Tree drops are accepted only for node types that dropEvent handles.
    if (type == TREE_DRAG_NODE && IsAcceptedNode(mime->property("lNodeType").toInt())) {
        event->accept();
        return;
    }
    event->ignore();
}

void VideoPlay::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    const int type = mime->property("type").toInt();
    if (type == PANE_DRAG_TYPE) {
        const int source = mime->property("id").toInt();
        // Dropping a pane swaps it with this one, unless it is this same pane or the zoom button
        // is checked.
        if (source != m_nPaneIndex && !m_pPlayCtrl->Form()->btnZoom->isChecked())
            emit swap_wnd(source, m_nPaneIndex);
        return;
    }
    if (mime->hasUrls()) {
        const QList<QUrl> urls = mime->urls();
        DropFile(urls.isEmpty() ? QString() : urls.first().toLocalFile());
        return;
    }
    if (type != TREE_DRAG_NODE)
        return;
    switch (mime->property("lNodeType").toInt()) {
    case TREE_NODE_ORG:
    case TREE_NODE_DEVICE:
    case TREE_NODE_GROUP: {
        std::list<CHN_ID> channels;
        for (const QVariant& entry : mime->property("chnList").toList()) {
            bool ok = false;
            const qlonglong id = entry.toLongLong(&ok);
            // An entry that is not a number becomes channel 0, so the list keeps one entry per
            // chnList item.
            channels.push_back(ok ? id : 0);
        }
        emit play_group(channels);
        break;
    }
    case TREE_NODE_VIDEO:
        emit play_videochn(m_nPaneIndex, mime->property("id").toLongLong());
        break;
    case TREE_NODE_AUDIO:
    case TREE_NODE_CAM_AUDIO:
        emit play_audio(mime->property("id").toLongLong());
        break;
    case TREE_NODE_SEQUENCE:
        // A sequence node starts on this pane directly, with no signal sent.
        m_pSeqDisplay->Start(mime->property("id").toLongLong());
        break;
    default:
        break;
    }
}

void VideoPlay::DropFile(const QString& path)
{
    // Drops come here without the drag's checks applied again, so an empty path and any suffix
    // other than ts are rejected and logged.
    if (path.isEmpty()) {
        ORVANE_LOG(3, "File name is empty");
        return;
    }
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("ts"), Qt::CaseInsensitive) != 0) {
        ORVANE_LOG(3, "File suffix [%s] is not ts", suffix.toUtf8().constData());
        return;
    }
    // The play state arrives as a library event.
    const int rc = CServiceManager::GetInstance()->AvFilePlay(m_hWnd, path.toLocal8Bit().constData());
    if (rc != SVC_OK) {
        ORVANE_LOG(3, "AvFilePlay failed: %d", rc);
        ShowFailure(rc);
    }
}

void VideoPlay::contextMenuEvent(QContextMenuEvent* event)
{
    // The status is refreshed first, so the menu is built from the current state. Live intercom
    // panes, and playback panes off the playback screens or in smart search, get no menu.
    RefreshPlayStatus();
    if (m_bLive) {
        if (m_nScreenId == VIDEO_SCREEN_INTERCOM)
            return;
    } else if (!IsPaneScreenForPlayback(m_nScreenId) || IsSmartSearchActive()) {
        return;
    }
    QMenu menu;
    m_pStatusBean->BuildContextMenu(&menu, m_pActions, m_bLive);
    // With forwarding on, listeners may add entries before the menu opens. An empty menu is never
    // shown.
    if (m_bForwardMenu)
        emit screen_contextmenuevent(menu);
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
}
