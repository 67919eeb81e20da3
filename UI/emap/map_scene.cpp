/*
 * A graphics scene with empty drag-enter, drag-move and drop handlers, so none of its items
 * receives drag events.
 */
#include "emap/map_scene.h"

MapScene::MapScene(QObject* parent)
    : QGraphicsScene(parent)
{
}

void MapScene::dragEnterEvent(QGraphicsSceneDragDropEvent*) {}

void MapScene::dragMoveEvent(QGraphicsSceneDragDropEvent*) {}

void MapScene::dropEvent(QGraphicsSceneDragDropEvent*) {}

#include "moc_map_scene.cpp"
