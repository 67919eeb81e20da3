/*
 * A drop target that accepts only tree drags of audio channel nodes and turns a drop into
 * play_audio with the node's id; its frame holds one centred label.
 */
#include "audio/intercom_device.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>

#include "kit/tree_item_bean.h"
#include "kit/treeviewex.h"
#include "ui_intercom_device.h"

IntercomDevice::IntercomDevice(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::IntercomDevice)
{
    ui->setupUi(this);
    // The label gets no text or picture here; only its object name sets it apart, so a style sheet
    // can give it the device picture.
    auto* picture = new QLabel(ui->VideoFrame);
    picture->setObjectName(QStringLiteral("IntercomDevice"));
    auto* layout = new QHBoxLayout(ui->VideoFrame);
    layout->addWidget(picture);
    layout->setAlignment(Qt::AlignCenter);
    setAcceptDrops(true);
}

IntercomDevice::~IntercomDevice()
{
    delete ui;
}

bool IntercomDevice::IsAudioDrag(const QMimeData* mime)
{
    // No mime data, or data that is not a tree node drag, is refused before the node type is read.
    if (!mime || mime->property("type").toInt() != TREE_DRAG_NODE)
        return false;
    const int nodeType = mime->property("lNodeType").toInt();
    return nodeType == TREE_NODE_AUDIO || nodeType == TREE_NODE_CAM_AUDIO;
}

void IntercomDevice::dragEnterEvent(QDragEnterEvent* event)
{
    if (IsAudioDrag(event->mimeData())) {
        // The same check on enter and on drop means only a drag accepted here can reach
        // play_audio.
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void IntercomDevice::dropEvent(QDropEvent* event)
{
    if (!IsAudioDrag(event->mimeData()))
        return;
    // The whole 64-bit id: a narrowed one names another device's channel.
    emit play_audio(event->mimeData()->property("id").toLongLong());
}

#include "moc_intercom_device.cpp"
