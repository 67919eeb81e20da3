#pragma once
// A picture shown 1:1 on a graphics scene of its own.

#include <QGraphicsView>

class MapScene;

class FacePicView : public QGraphicsView {
    Q_OBJECT

public:
    explicit FacePicView(QWidget* parent = nullptr);
    ~FacePicView() override;

private:
    MapScene* m_pScene = nullptr;
};
