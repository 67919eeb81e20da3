/*
 * Lights the tile's caption while the pointer is over it and restores the idle colour on leaving;
 * every press emits pressAddPic and then goes on to the base handler.
 */
#include "emap/map_pic_add.h"

#include <QMouseEvent>

#include "ui_map_pic_add.h"

namespace {
const char* const kIdleStyle = "color: #93a0b1;";
const char* const kHoverStyle = "color:#62a8f6;";
}

MapPicAdd::MapPicAdd(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MapPicAdd)
{
    ui->setupUi(this);
    // Starts idle, since no enter event has arrived yet.
    ui->label->setStyleSheet(QLatin1String(kIdleStyle));
}

MapPicAdd::~MapPicAdd()
{
    delete ui;
}

void MapPicAdd::SetText(const QString& text)
{
    ui->label->setText(text);
}

QString MapPicAdd::Text() const
{
    return ui->label->text();
}

QString MapPicAdd::CaptionStyle() const
{
    return ui->label->styleSheet();
}

void MapPicAdd::enterEvent(QEvent* event)
{
    ui->label->setStyleSheet(QLatin1String(kHoverStyle));
    QWidget::enterEvent(event);
}

void MapPicAdd::leaveEvent(QEvent* event)
{
    // Reapplied on leaving so the caption matches the idle look set at construction.
    ui->label->setStyleSheet(QLatin1String(kIdleStyle));
    QWidget::leaveEvent(event);
}

void MapPicAdd::mousePressEvent(QMouseEvent* event)
{
    emit pressAddPic();
    // Left unhandled: the list holding the tile takes the press too.
    QWidget::mousePressEvent(event);
}

#include "moc_map_pic_add.cpp"
