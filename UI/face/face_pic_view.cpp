/*
 * Owns a MapScene that has no Qt parent; the destructor detaches it from the view first and then
 * deletes it.
 */
#include "face/face_pic_view.h"

#include "emap/map_scene.h"

FacePicView::FacePicView(QWidget* parent)
    : QGraphicsView(parent)
    , m_pScene(new MapScene)
{
    setScene(m_pScene);
}

FacePicView::~FacePicView()
{
    setScene(nullptr);
    delete m_pScene;
}

#include "moc_face_pic_view.cpp"
