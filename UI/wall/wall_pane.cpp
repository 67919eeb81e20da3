/*
 * Draws one window of a wall screen: a WallGrid frame whose border and background show selection
 * and play state, a caption with the channel or sequence name and any error reason, and two
 * WallPaneStatus overlays at the top-right corner. SetSubWndInfo and SetSelected each end in
 * RefreshStyle, which repositions the overlays through PlaceOverlays. Mouse events are mostly
 * ignored so they reach the screen, while selection, channel and menu requests leave as signals.
 * Events on the preview player are routed into the pane's own handlers.
 */
#include "wall/wall_pane.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "common/txt_err_code.h"
#include "service_manager.h"
#include "ui_wall_pane.h"
#include "video/video_play.h"
#include "wall/wall_grid.h"
#include "wall/wall_pane_status.h"
#include "wall/wall_screen.h"
#include "wall/wall_types.h"

namespace {

// Selected panes get a thicker orange border; the active background marks a pane that plays or
// runs a sequence.
const QString kSelectedBorder = QStringLiteral("border: 2px solid #ff9933;");
const QString kBorder = QStringLiteral("border: 1px solid #000000;");
const QString kActiveBack = QStringLiteral("background-color: #21395e;");
const QString kIdleBack = QStringLiteral("background-color: #18212e;");

// Style for a 16 by 16 status icon label drawn from the given resource picture.
QString IconStyle(const QString& picture)
{
    return QStringLiteral("QLabel{min-width: 16px; max-width: 16px; min-height: 16px; max-height: 16px; "
                          "border-image: url(%1); color: #ffffff; border: none;}")
        .arg(picture);
}

} // namespace

WallPane::WallPane(WALL_ID wall, qint64 windowId, int sceneMode, WallScreen* window)
    : WaitTaskWidget(window, false, true)
    , m_pScreen(window)
    , ui(new Ui::WallPane)
    , m_nSceneMode(sceneMode)
    , m_wallId(wall)
    , m_wndId(windowId)
{
    ui->setupUi(this);
    setAcceptDrops(true);
    ui->label->setObjectName(QStringLiteral("label_textcolor"));
    ui->label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_nWallType = window ? window->GetWallType() : 0;
    // m_pStatus carries the status icon and the alarm mark and starts shown; m_pClose appears only
    // on hover.
    m_pStatus = new WallPaneStatus(this);
    m_pStatus->show();
    m_pClose = new WallPaneStatus(this);
    m_pClose->hide();
    connect(m_pClose->GetCloseButton(), &QPushButton::clicked, this, &WallPane::OnClose);
    setMinimumSize(24, 24);
    m_pPreview = new QAction(tr("Preview"), this);
    m_pSetAlarm = new QAction(tr("Set Alarming Window"), this);
    m_pCancelAlarm = new QAction(tr("Cancel Alarming Window"), this);
    m_pRecover = new QAction(tr("Resume Previous Video"), this);
    m_pPtz = new QAction(tr("PTZ Control"), this);
    m_pWndInfo = new QAction(tr("Window Info"), this);
    connect(m_pPreview, &QAction::triggered, this, &WallPane::OnPreview);
    connect(m_pPtz, &QAction::triggered, this, &WallPane::OnShowPtz);
    connect(m_pSetAlarm, &QAction::triggered, this, &WallPane::OnSetAlarmWnd);
    connect(m_pCancelAlarm, &QAction::triggered, this, &WallPane::OnCancelAlarmWnd);
    connect(m_pRecover, &QAction::triggered, this, &WallPane::recover_play);
    connect(m_pWndInfo, &QAction::triggered, this, &WallPane::OnWndInfo);
    // Styled once here, so the border and background are right before any record arrives.
    RefreshStyle();
}

WallPane::~WallPane()
{
    // Also while it runs: its exec() then returns at once.
    delete m_pQueryRecord.data();
    delete m_pPreviewPlay;
    delete m_pPreview;
    delete m_pPtz;
    delete m_pWndInfo;
    delete m_pStatus;
    delete m_pClose;
    delete ui;
}

QAction* WallPane::GetAction(const char* name) const
{
    // Matches an action by its translated text or by the raw name, so "Preview" finds m_pPreview
    // in either form. The first of the six that matches wins, and no match gives null.
    const QString text = QString::fromLatin1(name);
    for (QAction* a : { m_pPreview, m_pSetAlarm, m_pCancelAlarm, m_pRecover, m_pPtz, m_pWndInfo }) {
        if (a->text() == tr(name) || a->text() == text)
            return a;
    }
    return nullptr;
}

WallGrid* WallPane::GetGrid() const
{
    return ui->frame;
}

bool WallPane::SequenceRuns() const
{
    return m_pScreen && m_pScreen->IsSequenceRunning();
}

// ---- state and look

void WallPane::SetSubWndInfo(const CVideoWallSceneSubWndInfo& record)
{
    // A changed record resets the caption to success, closes the preview of the old channel,
    // rereads rights and restyles. An unchanged record only redraws the grid lines during a
    // sequence.
    if (record != m_subWnd) {
        m_subWnd = record;
        ShowResult(0);
        if (m_pPreviewPlay)
            m_pPreviewPlay->OnClickClose();
        RefreshChnRights(m_subWnd.chnId);
        RefreshStyle();
        return;
    }
    if (SequenceRuns()) {
        ShowResult(0);
        ui->frame->m_bLines = true;
        ui->frame->m_nLayout = m_pScreen->GetLayout();
        ui->frame->update();
    }
}

void WallPane::SetSelected(bool selected)
{
    m_bSelected = selected;
    RefreshStyle();
}

void WallPane::RefreshChnRights(CHN_ID channel)
{
    // Ids of 0 or below mean no channel. A failed lookup or zero rights keep the rights already
    // held.
    if (channel <= 0)
        return;
    CChannelBean chn;
    if (CServiceManager::GetInstance()->GetChnInfo(channel, chn) == SVC_OK && chn.rights != 0)
        m_nChnRights = chn.rights;
}

QString WallPane::GetCaption()
{
    // During a sequence the caption is the sequence name, whatever channel is bound.
    if (SequenceRuns())
        return m_pScreen->GetPatrolName();
    if (m_subWnd.chnId <= 0)
        return QString();
    CChannelBean chn;
    // For a signal source, the bean goes into the lookup already typed as an input port.
    if (m_bSignalSource)
        chn.type = CHANNEL_TYPE_INPUT_PORT;
    if (CServiceManager::GetInstance()->GetChnInfo(m_subWnd.chnId, chn) != SVC_OK)
        return QString();
    return QString::fromStdString(chn.name);
}

QString WallPane::GetCaptionText() const
{
    return ui->label->text();
}

void WallPane::ShowResult(int code)
{
    // The code is kept so RefreshStatus can rebuild the caption later with the same outcome. A
    // failure appends its reason, so the caption "Gate" becomes "Gate:" followed by the reason
    // text.
    m_nLastResult = code;
    QString text = GetCaption();
    if (code != SVC_OK)
        text += QStringLiteral(":") + TxtErrCode::GetInstance()->GetErrReason(code);
    ui->label->setText(text);
    ui->label->setToolTip(text);
}

void WallPane::RefreshStatus()
{
    ShowResult(m_nLastResult);
}

void WallPane::RefreshStyle()
{
    const QString border = m_bSelected ? kSelectedBorder : kBorder;
    QString back = kIdleBack;
    // A missing screen is logged and leaves the idle background. Otherwise a sequence, or a bound
    // channel in any state but idle, lights the background.
    if (!m_pScreen)
        ORVANE_LOG(4, "pScreen is null");
    else if (SequenceRuns() || (m_subWnd.chnId > 0 && m_subWnd.playStatus != WALL_PLAY_IDLE))
        back = kActiveBack;
    ui->frame->setStyleSheet(QStringLiteral("WallGrid{%1 %2}").arg(border, back));
    QLabel* icon = m_pStatus->GetStatusLabel();
    m_bStatusIcon = true;
    // The icon follows one priority: sequence, then playback, then live. With none of these no
    // icon shows, and an open preview is closed.
    if (SequenceRuns()) {
        icon->setStyleSheet(IconStyle(QStringLiteral(":/pic/status/wall-seq-status.png")));
        m_pStatus->setStyleSheet(QStringLiteral("QFrame{background: transparent;}"));
    } else if (m_subWnd.playStatus == WALL_PLAY_PLAYBACK) {
        icon->setStyleSheet(IconStyle(QStringLiteral(":/pic/status/wall-rec-status.png")));
        m_pStatus->setStyleSheet(QStringLiteral("QFrame{background-color: #142333; border: none;}"));
    } else if (m_subWnd.playStatus == WALL_PLAY_LIVE) {
        icon->setStyleSheet(IconStyle(QStringLiteral(":/pic/status/wall-live-status.png")));
        m_pStatus->setStyleSheet(QStringLiteral("QFrame{background: transparent;}"));
    } else {
        m_bStatusIcon = false;
        if (m_pPreviewPlay)
            m_pPreviewPlay->OnClickClose();
    }
    m_pStatus->GetAlarmButton()->hide();
    // The alarm animation follows the alarm-linked live, also one found at start-up.
    m_bAlarmMark = m_subWnd.playStatus == WALL_PLAY_ALARM_LINK;
    PlaceOverlays();
    if (SequenceRuns()) {
        ui->frame->m_bLines = true;
        ui->frame->m_nLayout = m_pScreen->GetLayout();
    } else {
        ui->frame->m_bLines = false;
        ui->frame->m_nLayout = 0;
    }
    ui->frame->update();
}

void WallPane::PlaceOverlays()
{
    const int w = width();
    m_pClose->ShowItems(m_bHover, false, false);
    // The close overlay sits at the right edge, one pixel down, with the status overlay just left
    // of it. The close overlay's width counts even while it is hidden, so the status icon does not
    // shift on hover.
    m_pClose->move(w - m_pClose->width(), 1);
    m_pStatus->ShowItems(false, m_bStatusIcon, m_bAlarmMark);
    m_pStatus->move(w - m_pClose->width() - m_pStatus->width(), 1);
    m_pStatus->raise();
    m_pClose->raise();
}

// ---- mouse, hover and menu

bool WallPane::event(QEvent* event)
{
    // While the canvas draws a new window every event goes past the pane.
    if (m_bRightDrag) {
        event->ignore();
        return true;
    }
    return WaitTaskWidget::event(event);
}

bool WallPane::eventFilter(QObject* watched, QEvent* event)
{
    // During a right drag, every filtered event is swallowed as well.
    if (m_bRightDrag)
        return true;
    // On a fixed screen the pane takes over only entering and double-click; all else goes to the
    // base filter.
    if (m_pScreen && m_pScreen->IsFixed()) {
        if (event->type() == QEvent::Enter) {
            enterEvent(event);
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            mouseDoubleClickEvent(static_cast<QMouseEvent*>(event));
            return true;
        }
        return WaitTaskWidget::eventFilter(watched, event);
    }
    // Events on the preview player are handled as if they hit the pane, so selecting, dropping and
    // the menu work over a running preview. Returning true keeps them from the player.
    if (watched == m_pPreviewPlay) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            mousePressEvent(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseButtonRelease:
            mouseReleaseEvent(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseButtonDblClick:
            mouseDoubleClickEvent(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseMove:
            mouseMoveEvent(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::Enter:
            enterEvent(event);
            return true;
        case QEvent::DragEnter:
            dragEnterEvent(static_cast<QDragEnterEvent*>(event));
            return true;
        case QEvent::Drop:
            dropEvent(static_cast<QDropEvent*>(event));
            return true;
        case QEvent::ContextMenu:
            contextMenuEvent(static_cast<QContextMenuEvent*>(event));
            return true;
        default:
            break;
        }
    }
    return WaitTaskWidget::eventFilter(watched, event);
}

void WallPane::mousePressEvent(QMouseEvent* event)
{
    // Rights are reread on each press before the signals go out. Multi-select needs the left
    // button with Ctrl as the only modifier.
    RefreshChnRights(m_subWnd.chnId);
    const bool multi = event->button() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier;
    emit pane_selected(this, multi);
    emit sel_chn(m_subWnd.chnId);
    // The window moves and resizes with the same press.
    event->ignore();
}

void WallPane::mouseReleaseEvent(QMouseEvent* event)
{
    // Ignored and passed on, like moves, so the screen can finish its own handling.
    event->ignore();
}

void WallPane::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
}

void WallPane::mouseDoubleClickEvent(QMouseEvent*)
{
    emit pane_double_click();
}

void WallPane::enterEvent(QEvent*)
{
    if (!m_pScreen) {
        ORVANE_LOG(4, "pScreen is null");
        return;
    }
    // No hover overlay is shown in select mode, nor on a pane with neither a sequence nor a
    // channel id of 1 or more.
    if (m_nSceneMode == SCENE_MODE_SELECT || (!SequenceRuns() && m_subWnd.chnId < 1))
        return;
    m_pStatus->show();
    m_bHover = true;
    PlaceOverlays();
    m_pClose->show();
}

void WallPane::leaveEvent(QEvent*)
{
    // Leaving hides only the close overlay; the status overlay stays.
    m_bHover = false;
    PlaceOverlays();
    m_pClose->hide();
}

void WallPane::moveEvent(QMoveEvent* event)
{
    PlaceOverlays();
    WaitTaskWidget::moveEvent(event);
}

void WallPane::resizeEvent(QResizeEvent* event)
{
    WaitTaskWidget::resizeEvent(event);
    PlaceOverlays();
}

void WallPane::contextMenuEvent(QContextMenuEvent* event)
{
    // A window being chosen for a video offers nothing to change.
    if (m_nSceneMode == SCENE_MODE_SELECT)
        return;
    // A popup, not a nested event loop: the window may go while the menu is open.
    auto* menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (m_pScreen) {
        // The alarm entry toggles: Cancel on the alarm window, Set elsewhere. Resume appears only
        // while an alarm-linked video plays.
        menu->addAction(m_pScreen->IsAlarmWnd() ? m_pCancelAlarm : m_pSetAlarm);
        if (m_pScreen->IsAlarmLinkPlaying())
            menu->addAction(m_pRecover);
    }
    // What the bound sub-window plays can be watched here and examined.
    if (m_nSceneMode == SCENE_MODE_OPERATE && m_subWnd.chnId > 0) {
        menu->addAction(m_pPreview);
        menu->addAction(m_pPtz);
        menu->addAction(m_pWndInfo);
    }
    // A separator follows only actions already added, and receivers of the signal may append their
    // own.
    if (!menu->isEmpty())
        menu->addSeparator();
    emit screen_contextmenuevent(*menu);
    // A menu left empty, or holding just the separator, is dropped instead of shown, as on a pane
    // with no screen and no channel whose receivers add nothing.
    if (menu->actions().isEmpty() || (menu->actions().size() == 1 && menu->actions().first()->isSeparator())) {
        delete menu;
        return;
    }
    menu->popup(event->globalPos());
}

void WallPane::OnSetAlarmWnd()
{
    // Only asks the screen to announce the change; the alarm mark is not touched here.
    if (m_pScreen)
        m_pScreen->EmitAlarmScreenChanged();
}

void WallPane::OnCancelAlarmWnd()
{
    if (!m_pScreen)
        return;
    // The mark is cleared and the overlays are placed again right away, without waiting for a
    // restyle.
    m_bAlarmMark = false;
    m_pScreen->CancelAlarmWnd();
    PlaceOverlays();
}

#include "moc_wall_pane.cpp"
