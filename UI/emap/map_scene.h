#pragma once
// The scene of the map canvas (and of the face picture view): drags are the
// view's business, so the scene takes none of their events for its items.

#include <QGraphicsScene>

class MapScene : public QGraphicsScene {
    Q_OBJECT

public:
    explicit MapScene(QObject* parent = nullptr);

protected:
    // Empty: a drag over the scene stays accepted and reaches the view's drop.
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
};
