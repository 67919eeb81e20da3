/*
 * Shows one picture in a window of its own. SetPixmap replaces whatever the view's scene held, and
 * Escape only hides the window, so the same widget can be shown again.
 */
#include "face/face_pic_full_screen.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QPixmap>

#include "ui_face_pic_full_screen.h"

FacePicFullScreen::FacePicFullScreen(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FacePicFullScreen)
{
    ui->setupUi(this);
    // It is top-level even when given a parent, so the window modality set next applies to it.
    setWindowFlags(Qt::Window);
    setWindowModality(Qt::WindowModal);
}

FacePicFullScreen::~FacePicFullScreen()
{
    delete ui;
}

void FacePicFullScreen::SetPixmap(const QPixmap& picture)
{
    QGraphicsScene* scene = ui->scenePic->scene();
    scene->clear();
    scene->addPixmap(picture);
}

void FacePicFullScreen::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
    event->accept();
}

#include "moc_face_pic_full_screen.cpp"
