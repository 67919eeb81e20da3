/*
 * Draws one screen cell of a WallWnd grid and keeps its bound channel, selection and caption.
 * BindChannel checks the grid, the format and whether the channel is already in use, then stores
 * or drops the channel and repaints through UpdateStyle. A small status overlay in the top-right
 * corner carries the close button, which either unbinds the cell or asks the grid to undo a
 * splice. Mouse presses and drops report the cell's row and column, so the grid can select, move
 * or bind.
 */
#include "wall/wall_cfgpane.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>

#include "records_device.h"
#include "service_manager.h"
#include "ui_wall_cfgpane.h"
#include "ui_wall_pane_status.h"
#include "wall/wall_def_util.h"
#include "wall/wall_pane_status.h"
#include "wall/wall_wnd.h"

namespace {

constexpr int kDragTree = 1002;
constexpr int kDragGrid = 1001;
constexpr int kNodeDecode = 16;

} // namespace

WallCfgPane::WallCfgPane(int row, int column, QWidget* parent)
    : QWidget(parent)
    , m_nRow(row)
    , m_nColumn(column)
    , ui(new Ui::WallCfgPane)
{
    ui->setupUi(this);
    setAcceptDrops(true);
    ui->label->setObjectName(QStringLiteral("label_textcolor"));
    m_pStatus = new WallPaneStatus(this);
    connect(m_pStatus->GetCloseButton(), &QPushButton::clicked, this, &WallCfgPane::OnClose);
    m_pStatus->ShowItems(true, false, false);
    m_pStatus->hide();
    PlaceStatus();
    UpdateStyle();
    setMinimumSize(24, 24);
}

WallCfgPane::~WallCfgPane()
{
    delete ui;
}

WallWnd* WallCfgPane::Grid() const
{
    // This is null when the cell's parent is not a WallWnd. Binding then fails with BIND_NO_GRID,
    // and the captions of bound cells come out empty.
    return qobject_cast<WallWnd*>(parentWidget());
}

int WallCfgPane::BindChannel(bool bind, CHN_ID chnId, bool quiet)
{
    if (bind) {
        WallWnd* grid = Grid();
        if (!grid) {
            ORVANE_LOG(4, "pWnd is null");
            return BIND_NO_GRID;
        }
        // The bind is refused, with the resolution prompt, when neither the cell nor the grid has
        // a format other than 27.
        if (m_nFormat == 27 && grid->WallFormat() == 27) {
            if (!quiet)
                walldef::PopFailure(tr("Please select resolution."));
            return BIND_NO_FORMAT;
        }
        qint32 status = 0;
        grid->GetChannelStatus(chnId, status);
        // A status of 1 from the grid means the channel is already bound to a screen.
        if (status == 1) {
            if (!quiet)
                walldef::PopFailure(tr("This channel has been bound to a screen."));
            return BIND_TAKEN;
        }
        m_lChnId = chnId;
    } else {
        // Unbinding a channel other than the one held changes nothing, but still reports
        // BIND_DONE.
        if (m_lChnId != chnId)
            return BIND_DONE;
        m_lChnId = -1;
    }
    // A bound or unbound screen follows the wall's format.
    m_nFormat = 27;
    m_strCaption = GetShowText();
    m_bBound = bind;
    UpdateStyle();
    emit bind_status_changed();
    return BIND_DONE;
}

QString WallCfgPane::GetShowText() const
{
    if (m_lChnId == -1)
        return tr("Not Bound");
    WallWnd* grid = Grid();
    CChannelBean chn;
    CDeviceBean dev;
    const bool found = grid ? grid->LookupChannel(m_lChnId, chn, dev) : false;
    if (!found)
        return QString();
    if (!IsOnlineStatus(chn.status))
        return tr("Channel Offline");
    QString text = QStringLiteral("%1:%2").arg(QString::fromUtf8(dev.name.c_str()), QString::fromUtf8(chn.name.c_str()));
    // Each cell covered by a splice adds its own caption after a plus sign. A cell covering one
    // unbound cell reads "Device:Channel+Not Bound".
    for (const WallCfgPane* covered : m_covered)
        text += QStringLiteral("+") + covered->GetShowText();
    return text;
}

void WallCfgPane::UpdateStyle()
{
    ui->frame->setStyleSheet(QStringLiteral("WallGrid{%1 %2}")
                                 .arg(m_bSelected ? QStringLiteral("border: 2px solid #ff9933;")
                                                  : QStringLiteral("border: 1px solid #000000;"),
                                     m_bBound ? QStringLiteral("background-color: #1b2738;")
                                              : QStringLiteral("background-color: #18212e;")));
    m_pStatus->GetAlarmLabel()->hide();
    m_pStatus->GetAlarmButton()->hide();
    ui->label->setText(m_strCaption);
    ui->label->setToolTip(m_strCaption);
}

void WallCfgPane::HideCloseBtn()
{
    m_pStatus->GetCloseButton()->hide();
}

void WallCfgPane::RefreshCaption()
{
    m_strCaption = GetShowText();
    UpdateStyle();
}

void WallCfgPane::OnClose()
{
    if (!m_covered.isEmpty()) {
        emit unsplice_window(this);
        return;
    }
    m_bSelected = true;
    UpdateStyle();
    m_pStatus->hide();
    emit pane_selected(this, false);
    // Unbinds whatever the cell holds. With no channel (-1), the unbind still runs and resets the
    // caption to "Not Bound" and the bound flag to false.
    BindChannel(false, m_lChnId);
}

void WallCfgPane::mousePressEvent(QMouseEvent* event)
{
    m_bSelected = true;
    UpdateStyle();
    // Only bound cells report a start position for a grid drag. Multi-select needs the left button
    // with Ctrl alone, not Ctrl plus another modifier.
    if (m_bBound)
        emit sig_startpos(m_nRow, m_nColumn);
    const bool multi = event->button() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier;
    emit pane_selected(this, multi);
}

void WallCfgPane::enterEvent(QEvent* event)
{
    // Outside configuration the close button is hidden and the overlay would show an empty square.
    if (m_bBound && !m_pStatus->GetCloseButton()->isHidden())
        m_pStatus->show();
    QWidget::enterEvent(event);
}

void WallCfgPane::leaveEvent(QEvent* event)
{
    m_pStatus->hide();
    QWidget::leaveEvent(event);
}

void WallCfgPane::moveEvent(QMoveEvent* event)
{
    PlaceStatus();
    QWidget::moveEvent(event);
}

void WallCfgPane::resizeEvent(QResizeEvent* event)
{
    PlaceStatus();
    QWidget::resizeEvent(event);
}

void WallCfgPane::PlaceStatus()
{
    // Keeps the 16-pixel overlay 1 pixel from the top and right edges. For a cell 100 pixels wide,
    // the overlay starts at x 83 and ends at 98.
    m_pStatus->setGeometry(width() - 17, 1, 16, 16);
}

void WallCfgPane::dragEnterEvent(QDragEnterEvent* event)
{
    const int type = event->mimeData()->property("type").toInt();
    // Tree drags are accepted only for decode nodes, and grid drags are always accepted.
    // Everything else is refused before a drop can happen.
    if ((type == kDragTree && event->mimeData()->property("lNodeType").toInt() == kNodeDecode) || type == kDragGrid) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void WallCfgPane::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    // A grid drag only reports where it ended; the cell is neither selected nor bound.
    if (mime->property("type").toInt() == kDragGrid) {
        emit sig_endpos(m_nRow, m_nColumn);
        return;
    }
    m_bSelected = true;
    UpdateStyle();
    if (mime->property("lNodeType").toInt() != kNodeDecode)
        return;
    // The bind shows its own refusals, and the cell is reported as selected whether or not the
    // bind succeeded.
    const CHN_ID chnId = mime->property("id").toLongLong();
    BindChannel(true, chnId);
    emit pane_selected(this, false);
}

#include "moc_wall_cfgpane.cpp"
