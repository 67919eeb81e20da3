// WallScene: a camera, a tour or a decoder input dropped on a free place of
// the canvas opens a window over the screen there, which then plays it.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "kit/pop_info.h"
#include "kit/tree_item_bean.h"
#include "kit/treeviewex.h"
#include "wall/wall_pane.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"

// A drag counts only when it is a tree node drag carrying a video, sequence or signal port node;
// every other drag or node type is refused.
bool WallScene::IsDroppableNode(int dragType, int nodeType)
{
    return dragType == TREE_DRAG_NODE
        && (nodeType == TREE_NODE_VIDEO || nodeType == TREE_NODE_SEQUENCE || nodeType == TREE_NODE_SIGNAL_PORT);
}

// An ignored drag gets no drop; an accepted one is shown as a move.
void WallScene::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* mime = event->mimeData();
    // A selection canvas only looks.
    if (m_nSceneMode == SCENE_MODE_SELECT
        || !IsDroppableNode(mime->property("type").toInt(), mime->property("lNodeType").toInt())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void WallScene::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    const int node = mime->property("lNodeType").toInt();
    // The checks from entering run again, so the mode and the payload are judged once more at the
    // moment of the drop.
    if (m_nSceneMode == SCENE_MODE_SELECT || !IsDroppableNode(mime->property("type").toInt(), node))
        return;
    bool ok = false;
    // An id that does not convert is passed on as 0.
    const qint64 id = mime->property("id").toLongLong(&ok);
    DropResource(QPoint(qRound(event->posF().x()), qRound(event->posF().y())), node, ok ? id : 0);
}

// The first cell whose area, converted from position units to canvas pixels, holds the point
// decides; the window takes that whole cell and its channel and then passes the same snapping,
// minimum size and window limit as a drawn one.
void WallScene::DropResource(const QPoint& at, int nodeType, qint64 id)
{
    const ScreenCell* cell = nullptr;
    for (const ScreenCell& c : m_cells) {
        const QRect drawn = PosRect(Pos2ScreenX(c.rect.left()), Pos2ScreenY(c.rect.top()), Pos2ScreenX(c.rect.right()),
            Pos2ScreenY(c.rect.bottom()));
        if (RectHolds(drawn, at)) {
            cell = &c;
            break;
        }
    }
    // Outside every screen nothing opens.
    if (!cell)
        return;
    if (cell->chnId < 1) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE,
            tr("Window opening is not allowed on areas that are not bound to any decoding channel.")));
        return;
    }
    QRect area = cell->rect;
    CHN_ID resource = cell->chnId;
    if (!CreateWindow(area, resource, false))
        return;
    // CreateWindow ends by making the new window current, so this is the window just opened.
    WallScreen* screen = GetCurScreen();
    if (!screen)
        return;
    // A sequence runs as a tour on the whole window; a video or signal source plays in its current
    // pane.
    if (nodeType == TREE_NODE_SEQUENCE) {
        screen->StartPatrol(id);
        return;
    }
    WallPane* pane = screen->GetCurPane();
    if (!pane)
        return;
    if (nodeType == TREE_NODE_VIDEO)
        pane->PlayStream(id, STREAM_TYPE_AUTO, 0);
    else
        pane->PlaySignalSource(id);
}
