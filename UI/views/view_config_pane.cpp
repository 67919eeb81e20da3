/*
 * Implements one editable pane of the view editor. It holds a CViewRes, captions it with the bound
 * sequence, device or channel name, accepts drops from the trees, and shows a close overlay when
 * hovered. Drops and closes persist nothing themselves: they emit del_res for the old binding and
 * bind_res for the new one, or batch_add with the pane index for a checked-channel list. The
 * caption and style are always recomputed from m_res, m_bSelected and m_bBound through RefreshText
 * and RefreshStyle.
 */
#include "views/view_config_pane.h"
#include "ui_view_config_pane.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

#include "kit/tree_item_bean.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "wall/wall_grid.h"
#include "wall/wall_pane_status.h"

ViewConfigPane::ViewConfigPane(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ViewConfigPane)
{
    ui->setupUi(this);
    m_pFrame = ui->frame;
    m_pLabel = ui->label;
    // The style sheet colours the caption by this name.
    m_pLabel->setObjectName(QStringLiteral("label_textcolor"));
    m_pLabel->setMinimumSize(20, 20);
    setAcceptDrops(true);
    setMinimumSize(20, 20);

    // The overlay carries the close button; enterEvent shows it only over a bound pane.
    m_pOverlay = new WallPaneStatus(this);
    connect(m_pOverlay->GetCloseButton(), &QPushButton::clicked, this, &ViewConfigPane::OnClose);
    // The button itself stays visible, and the whole overlay is hidden until the pointer enters.
    m_pOverlay->GetCloseButton()->show();
    m_pOverlay->hide();
    // The overlay position depends on width(), so it is placed again on every move and resize.
    PlaceOverlay();
    RefreshStyle();
}

ViewConfigPane::~ViewConfigPane()
{
    delete ui;
}

void ViewConfigPane::SetViewRes(const CViewRes& res)
{
    m_res = res;
    RefreshText();
    RefreshStyle();
}

void ViewConfigPane::SetSelected(bool selected)
{
    m_bSelected = selected;
    RefreshStyle();
}

void ViewConfigPane::RefreshText()
{
    m_text.clear();
    // The pane counts as bound unless the chnId branch below clears this. A failed name lookup
    // leaves it bound with an empty caption.
    m_bBound = true;
    CServiceManager* svc = CServiceManager::GetInstance();
    // A sequence binding wins over any channel id still held in m_res.
    if (m_res.seqFlag != 0) {
        CPatrolBean patrol;
        if (svc->PatrolGetElement(m_res.seqId, patrol) == SVC_OK)
            m_text = tr("Sequence: %1").arg(QString::fromStdString(patrol.name));
    } else if (m_res.chnId <= 0) {
        m_bBound = false;
    } else if (!m_res.regCode.empty()) {
        CDeviceBean device;
        if (svc->DevGetElement(m_res.regCode, device) == SVC_OK)
            m_text = tr("Live: %1").arg(QString::fromStdString(device.name));
    } else {
        CChannelBean chn;
        if (svc->GetChnInfo(m_res.chnId, chn) == SVC_OK)
            m_text = tr("Live: %1").arg(QString::fromStdString(chn.name));
    }
    ElideText();
}

void ViewConfigPane::ElideText()
{
    // The caption is elided in the middle to the width less 10 px, clamped at 0 (a width of 8
    // gives 0). The tooltip keeps the full text.
    m_pLabel->setText(fontMetrics().elidedText(m_text, Qt::ElideMiddle, qMax(0, width() - 10)));
    m_pLabel->setToolTip(m_text);
}

void ViewConfigPane::RefreshStyle()
{
    // Selection decides the border (2 px orange or 1 px black), and binding decides the background
    // shade. The WallGrid selector styles the frame child.
    setStyleSheet(QStringLiteral("WallGrid{%1 %2}")
                      .arg(m_bSelected ? QStringLiteral("border: 2px solid #ff9933;")
                                       : QStringLiteral("border: 1px solid #000000;"),
                          m_bBound ? QStringLiteral("background-color: #1b2738;")
                                   : QStringLiteral("background-color: #18212e;")));
}

void ViewConfigPane::PlaceOverlay()
{
    // This gives a 16×16 box 1 px in from the top-right corner: at width 200, x = 183, so its
    // right edge is at 199.
    m_pOverlay->setGeometry(width() - 17, 1, 16, 16);
}

void ViewConfigPane::mousePressEvent(QMouseEvent*)
{
    emit sel_pane(this);
}

void ViewConfigPane::enterEvent(QEvent*)
{
    if (m_bBound) {
        m_pOverlay->show();
        m_pOverlay->raise();
    }
}

void ViewConfigPane::leaveEvent(QEvent*)
{
    m_pOverlay->hide();
}

void ViewConfigPane::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    PlaceOverlay();
}

void ViewConfigPane::resizeEvent(QResizeEvent* event)
{
    // width() already holds the new size here, so the overlay and the caption follow it.
    PlaceOverlay();
    ElideText();
    QWidget::resizeEvent(event);
}

bool ViewConfigPane::AcceptsDrag(const QMimeData* mime)
{
    if (!mime)
        return false;
    const int type = mime->property("type").toInt();
    // A checked-channels drag is accepted whatever its node type. Single-node drags must be a
    // sequence or a video node.
    if (type == TREE_DRAG_CHECKED_CHANNELS)
        return true;
    const int nodeType = mime->property("lNodeType").toInt();
    return type == TREE_DRAG_NODE && (nodeType == TREE_NODE_SEQUENCE || nodeType == TREE_NODE_VIDEO);
}

void ViewConfigPane::dragEnterEvent(QDragEnterEvent* event)
{
    if (!AcceptsDrag(event->mimeData()))
        return;
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void ViewConfigPane::dropEvent(QDropEvent* event)
{
    if (!AcceptsDrag(event->mimeData()))
        return;
    DropData(event->mimeData());
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void ViewConfigPane::DropData(const QMimeData* mime)
{
    const int nodeType = mime->property("lNodeType").toInt();
    if (nodeType == TREE_NODE_SEQUENCE) {
        // The previous binding is reported for removal only if there was one.
        if (m_bBound)
            emit del_res(m_res);
        m_res.seqFlag = 1;
        m_res.seqId = mime->property("id").toLongLong();
        emit bind_res(this, m_res);
    } else if (nodeType == TREE_NODE_VIDEO) {
        const CHN_ID id = mime->property("id").toLongLong();
        // A register code only for an id that names a device itself: a
        // channel's own id must not pick up its device's code.
        std::string code;
        // A channel number of 0 marks an id that names a device, so only then is the device serial
        // looked up. A failed lookup leaves the code empty.
        if (CChannelBean::NumberOf(id) == 0) {
            CDeviceBean device;
            if (CServiceManager::GetInstance()->DevGetElement(id, device) == SVC_OK)
                code = device.serial;
            else
                ORVANE_LOG(4, "Get DeviceBean fail.");
        }
        if (m_bBound)
            emit del_res(m_res);
        m_res.seqFlag = 0;
        m_res.chnId = id;
        // Every new channel binding starts on the automatic stream with preset 0.
        m_res.stream = STREAM_TYPE_AUTO;
        m_res.preset = 0;
        m_res.regCode = code;
        emit bind_res(this, m_res);
    } else {
        // The list lives in the dragging tree while the drag runs.
        const auto* ids = reinterpret_cast<const QList<qlonglong>*>(mime->property("id").toLongLong());
        QList<CHN_ID> list;
        if (ids) {
            for (qlonglong id : *ids)
                list.append(id);
        }
        // A batch drop leaves this pane's own m_res untouched; the receiver places the channels
        // starting from m_nIndex.
        emit batch_add(list, STREAM_TYPE_AUTO, m_nIndex);
    }
    // After any accepted drop, including a batch, the pane is marked selected and bound.
    m_bSelected = true;
    m_bBound = true;
    RefreshStyle();
    RefreshText();
    // Style is refreshed again because RefreshText may have changed m_bBound.
    RefreshStyle();
}

void ViewConfigPane::OnClose()
{
    // The old binding is reported before it is cleared.
    emit del_res(m_res);
    m_bSelected = true;
    m_res.seqFlag = 0;
    // A chnId of 0 with seqFlag 0 makes RefreshText clear m_bBound and the caption.
    m_res.chnId = 0;
    m_res.regCode.clear();
    RefreshText();
    RefreshStyle();
    m_pOverlay->hide();
    // The cleared resource is announced, so the owner sees the pane as empty.
    emit bind_res(this, m_res);
}

#include "moc_view_config_pane.cpp"
