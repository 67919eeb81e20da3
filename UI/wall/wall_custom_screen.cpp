/*
 * A frameless, translucent widget that records its geometry on every resize; BringToFront
 * minimises it, restores it as active keeping only a maximised state, puts it back at the recorded
 * geometry and raises it.
 */
#include "wall/wall_custom_screen.h"

#include "ui_wall_custom_screen.h"

WallCustomScreen::WallCustomScreen(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallCustomScreen)
{
    ui->setupUi(this);
    setWindowFlag(Qt::FramelessWindowHint, true);
    setAttribute(Qt::WA_TranslucentBackground);
}

WallCustomScreen::~WallCustomScreen()
{
    delete ui;
}

void WallCustomScreen::BringToFront()
{
    const Qt::WindowStates kept = windowState() & Qt::WindowMaximized;
    setWindowState(Qt::WindowMinimized);
    setWindowState(kept | Qt::WindowActive);
    setGeometry(m_rect);
    raise();
}

void WallCustomScreen::resizeEvent(QResizeEvent* event)
{
    m_rect = geometry();
    QWidget::resizeEvent(event);
}

#include "moc_wall_custom_screen.cpp"
