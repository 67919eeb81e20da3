/*
 * Implements one wall window on the canvas. The constructor builds the title bar, the number
 * label, the alarm button and the menu actions, then fills a grid layout with WallPane objects.
 * The number of panes and their cells come from the layout's placement. Pane signals are either
 * forwarded with this window added or handled here, and the current pane (m_pCurPane) also serves
 * as the window's selection state. Service events are copied into m_events and passed to the UI
 * thread through the queued report_event connection, while m_record stays the window's own copy,
 * kept in step with the panes and canvas moves.
 */
#include "wall/wall_screen.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <cstdlib>

#include "service_manager.h"
#include "ui_wall_screen.h"
#include "wall/wall_pane.h"
#include "wall/wall_pane_placement.h"
#include "wall/wall_screen_status.h"
#include "wall/wall_types.h"

namespace {

// Number of grid columns and rows whose stretch ArrangePanes resets on each rebuild; lines at or
// past the placement's size get stretch 0.
constexpr int kGridLines = 8;
constexpr int kMoveUnits = 100; // smaller moves of every edge are taken for a click

} // namespace

WallScreen::WallScreen(const int* maxXPos, const int* maxYPos, WALL_ID wall, const CVideoWallSceneWndBean& record,
    CADUCapability* capability, int wallType, int sceneMode, QWidget* parent)
    : WallPaneBase(maxXPos, maxYPos, parent)
    , ui(new Ui::WallScreen)
    , m_nSceneMode(sceneMode)
    , m_wallId(wall)
    , m_record(record)
    , m_pCap(capability)
    , m_nWallType(wallType)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("WallScreen"));
    // Runs before any pane exists, so m_pCurPane is null here and the title bar is hidden.
    RefreshStatus();
    // Queued, so OnReportEvent runs in this window's thread even when OnServiceEvent emits from
    // the library's thread.
    connect(this, &WallScreen::report_event, this, &WallScreen::OnReportEvent, Qt::QueuedConnection);
    connect(ui->oTitle->CloseButton(), &QPushButton::clicked, this, &WallScreen::OnClose);
    connect(ui->oTitle->EditButton(), &QPushButton::clicked, this, &WallScreen::OnEdit);
    ui->frame->setObjectName(QStringLiteral("WallScreenFrame"));
    ui->oTitle->hide();
    // Only non-DC walls get the number label and alarm button; on DC walls both stay null, which
    // ShowAlarmButton and SetWndInfo check.
    if (m_nWallType != VIDEO_WALL_TYPE_DC) {
        m_pNumber = new QLabel(QString::number(m_record.wndNo), this);
        m_pNumber->setObjectName(QStringLiteral("labelWndNo"));
        m_pNumber->adjustSize();
        m_pNumber->move(0, 0);
        m_pAlarmBtn = new QPushButton(this);
        m_pAlarmBtn->setObjectName(QStringLiteral("AlarmChannel"));
        m_pAlarmBtn->setToolTip(tr("Alarming Window"));
        m_pAlarmBtn->hide();
    }
    // Must precede ArrangePanes: it may set sub-window 0's playStatus in m_record, which
    // ArrangePanes then hands to pane 0.
    MarkStoredAlarmWnd();
    ArrangePanes(m_record.layout);
    setAttribute(Qt::WA_MouseTracking);
    ui->frame->setAttribute(Qt::WA_MouseTracking);
    m_pBottom = new QAction(tr("Bottom"), this);
    m_pLock = new QAction(tr("Lock"), this);
    m_pLock->setCheckable(true);
    m_pFull = new QAction(tr("Full"), this);
    m_pFull->setCheckable(true);
    connect(m_pBottom, &QAction::triggered, this, &WallScreen::OnSetBottom);
    connect(m_pLock, &QAction::triggered, this, &WallScreen::OnSetLock);
    connect(m_pFull, &QAction::triggered, this, &WallScreen::MaxScreen);
    connect(this, &WallPaneBase::pane_moved, this, &WallScreen::OnScreenMoved);
    // Attached only after everything the event path touches exists; the destructor and Retire
    // detach again.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_WALL_RES);
}

WallScreen::~WallScreen()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_WALL_RES);
    m_pCurPane = nullptr;
    // Panes dropped earlier by ArrangePanes were passed to deleteLater and are no longer in
    // m_panes, so each pane is deleted once.
    qDeleteAll(m_panes);
    m_panes.clear();
    delete m_pNumber;
    delete m_pBottom;
    delete m_pLock;
    delete m_pFull;
    delete ui;
}

void WallScreen::Retire()
{
    // The window is not deleted: it is hidden, stops receiving service events and no longer sends
    // any signal to its parent.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_WALL_RES);
    if (parent())
        disconnect(this, nullptr, parent(), nullptr);
    hide();
}

// ---- service events

void WallScreen::OnServiceEvent(CEventBean* event)
{
    // Every event type except the alarm link's end is dropped.
    if (!event || event->type != EVENT_WALL_ALARM_LINK_ENDED)
        return;
    // The copy is recorded in m_events before the emit, so OnReportEvent can tell a copy it still
    // owns from one already handled.
    auto* copy = new CEventBean(*event);
    m_events.Add(copy);
    emit report_event(copy);
}

void WallScreen::OnReportEvent(CEventBean* pEvent)
{
    // Only a copy still held by m_events is handled; Take removes it, so each copy is deleted here
    // once.
    if (!m_events.Take(pEvent))
        return;
    // The type is read before the delete, because the pointer is dead afterwards.
    const int type = pEvent->type;
    delete pEvent;
    if (type == EVENT_WALL_ALARM_LINK_ENDED)
        RestoreAlarmWnd();
}

bool WallScreen::event(QEvent* event)
{
    // While the canvas draws a new window everything goes to the canvas.
    if (m_bEventsBlocked) {
        event->ignore();
        // Returning true without calling the base class keeps every handler of this window from
        // seeing the event.
        return true;
    }
    return WallPaneBase::event(event);
}

// ---- panes

WallPane* WallScreen::NewPane()
{
    auto* pane = new WallPane(m_wallId, m_record.wndId, m_nSceneMode, this);
    // Starts hidden; ArrangePanes shows only the panes it puts into the grid.
    pane->hide();
    connect(pane, &WallPane::pane_selected, this, &WallScreen::onPaneSelected);
    connect(pane, &WallPane::show_ptz, this, &WallScreen::OnShowPtz);
    connect(pane, &WallPane::sel_chn, this, &WallScreen::sel_chn);
    connect(pane, &WallPane::start_preview, this, &WallScreen::start_preview);
    connect(pane, &WallPane::pane_double_click, this, &WallScreen::OnPaneDoubleClicked);
    connect(pane, &WallPane::finish_playback, this, &WallScreen::finish_playback);
    connect(pane, &WallPane::refresh_play_time, this, &WallScreen::refresh_play_time);
    connect(pane, &WallPane::batch_play, this, &WallScreen::OnBatchPlay);
    connect(pane, &WallPane::recover_play, this, &WallScreen::OnRecoverPlay);
    connect(pane, &WallPane::screen_contextmenuevent, this, &WallScreen::OnContextMenu);
    // A pane created during a right-drag takes the same blocked state as the existing panes.
    pane->SetRightDrag(m_bEventsBlocked);
    return pane;
}

void WallScreen::ArrangePanes(int layout)
{
    QGridLayout* grid = ui->gridLayout;
    // takeAt only removes layout items; the widgets stay children of this window and are hidden
    // until placed again.
    while (QLayoutItem* item = grid->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->hide();
        delete item;
    }
    // As many panes as the placement places, also where the library counts fewer.
    const int count = WallPaneCount(layout);
    while (m_panes.size() < count)
        m_panes.append(NewPane());
    while (m_panes.size() > count) {
        WallPane* pane = m_panes.takeLast();
        // Dropping the current pane emits ScreenSelected and clears m_pCurPane, so the window then
        // reads as unselected.
        if (pane == m_pCurPane) {
            emit ScreenSelected(this, false);
            m_pCurPane = nullptr;
        }
        // The pane may be inside a call of its own (an action of its menu).
        pane->hide();
        pane->deleteLater();
    }
    int columns = 1;
    int rows = 1;
    // A maximised split window shows only its current pane, in cell (0,0); columns and rows stay
    // 1, so that cell gets the whole grid.
    if (layout != 0 && m_record.maximized != 0 && m_pCurPane) {
        grid->addWidget(m_pCurPane, 0, 0);
    } else {
        // While a tour runs (seqId > 0), placement 0 is used whatever the stored layout is; pane
        // count still follows layout, so extra panes stay hidden.
        int effective = m_record.seqId > 0 ? 0 : layout;
        WallPanePlacement placement = WallPlacementOf(effective);
        // An unknown layout is logged and falls back to placement 0.
        if (!placement.known) {
            ORVANE_LOG(3, "Invalid layout [%d]", effective);
            placement = WallPlacementOf(0);
        }
        columns = placement.columns;
        rows = placement.rows;
        // Stops at the shorter of cells and panes; any pane without a cell stays hidden.
        for (int i = 0; i < placement.cells.size() && i < m_panes.size(); ++i) {
            const WallPaneCell& c = placement.cells.at(i);
            grid->addWidget(m_panes.at(i), c.row, c.column, c.rowSpan, c.columnSpan);
        }
    }
    // Example: 2 columns and 3 rows give column stretches 1,1,0,... and row stretches 1,1,1,0,...
    // up to kGridLines.
    for (int i = 0; i < kGridLines; ++i) {
        grid->setColumnStretch(i, i < columns ? 1 : 0);
        grid->setRowStretch(i, i < rows ? 1 : 0);
    }
    // Each pane gets the record's sub-window at its list index, or a default one carrying that
    // index, placed or not.
    for (int i = 0; i < m_panes.size(); ++i) {
        const auto it = m_record.subWnds.find(i);
        CVideoWallSceneSubWndInfo sub;
        sub.index = i;
        m_panes.at(i)->SetSubWndInfo(it != m_record.subWnds.end() ? it->second : sub);
    }
    // Shows only the widgets placed in the grid this time.
    for (int i = 0; i < grid->count(); ++i) {
        if (QWidget* w = grid->itemAt(i)->widget())
            w->show();
    }
}

void WallScreen::RefreshLayout()
{
    ArrangePanes(m_record.layout);
}

// ---- record

void WallScreen::SetWndInfo(const CVideoWallSceneWndBean& record)
{
    // Locked and maximised are kept from the current record, normalised to 0 or 1, so an incoming
    // record never changes them; an equal record skips the rebuild.
    CVideoWallSceneWndBean next = record;
    next.locked = m_record.locked != 0 ? 1 : 0;
    next.maximized = m_record.maximized != 0 ? 1 : 0;
    if (next == m_record)
        return;
    m_record = next;
    if (m_pNumber) {
        m_pNumber->setText(QString::number(m_record.wndNo));
        m_pNumber->adjustSize();
    }
    ArrangePanes(m_record.layout);
    // The toolbars follow the selected window; another window's change does
    // not take the selection.
    if (m_pCurPane)
        emit ScreenSelected(this, false);
}

CVideoWallSceneWndBean& WallScreen::GetWndBean()
{
    // Rebuilt from the panes on each call, keyed by each pane's own index; emplace keeps the first
    // pane when two share an index.
    m_record.subWnds.clear();
    for (WallPane* pane : m_panes)
        m_record.subWnds.emplace(pane->GetSubWndIndex(), pane->GetSubWndInfo());
    return m_record;
}

void WallScreen::SetWndRect(const QRect& rect, bool store)
{
    // With store false only the on-screen rectangle changes; m_record keeps the coordinates
    // OnScreenMoved compares against.
    if (store) {
        m_record.left = rect.left();
        m_record.top = rect.top();
        m_record.right = rect.right();
        m_record.bottom = rect.bottom();
    }
    SetPosRect(rect);
}

void WallScreen::SetSelected(bool selected)
{
    if (selected) {
        // Picks the first pane only when none is current; with no panes the title shows but
        // IsSelected stays false.
        if (!m_panes.isEmpty() && !m_pCurPane) {
            m_pCurPane = m_panes.first();
            m_pCurPane->SetSelected(true);
        }
        ui->oTitle->show();
        return;
    }
    if (m_pCurPane)
        m_pCurPane->SetSelected(false);
    m_pCurPane = nullptr;
    ui->oTitle->hide();
}

void WallScreen::SetSubWndResult(const CVideoWallSceneSubWndInfo& record, int result)
{
    // Results for indices outside the current pane list, e.g. after a layout shrank, are logged
    // and ignored.
    if (record.index < 0 || record.index >= m_panes.size()) {
        ORVANE_LOG(3, "Invalid sub wnd [%d]", record.index);
        return;
    }
    m_panes.at(record.index)->SetSubWndInfo(record);
    m_panes.at(record.index)->ShowResult(result);
}

void WallScreen::RefreshPaneStatus()
{
    for (WallPane* pane : m_panes)
        pane->RefreshStatus();
}

void WallScreen::SetRightDrag(bool on)
{
    // The same flag makes event() swallow this window's events and is copied to every pane.
    m_bEventsBlocked = on;
    for (WallPane* pane : m_panes)
        pane->SetRightDrag(on);
}

void WallScreen::RaiseAll()
{
    // Raises the window, then each widget in the grid, in grid order.
    raise();
    QGridLayout* grid = ui->gridLayout;
    for (int i = 0; i < grid->count(); ++i) {
        if (QWidget* w = grid->itemAt(i)->widget())
            w->raise();
    }
}

void WallScreen::EmitAlarmScreenChanged()
{
    emit alarm_screen_changed();
}

void WallScreen::SetToBottom()
{
    emit wnd_to_bottom(this);
}

WallScreenStatus* WallScreen::GetTitle() const
{
    return ui->oTitle;
}

void WallScreen::RefreshStatus()
{
    WallScreenStatus* title = ui->oTitle;
    // Coordinate mode shows only the caption, with the rectangle in pixels from whoever handles
    // convert_pos_2_pixel; unhandled, out stays a default QRect.
    if (m_bCoordMode) {
        QRect out;
        emit convert_pos_2_pixel(PosRect(m_record.left, m_record.top, m_record.right, m_record.bottom), out);
        title->Caption()->setText(QStringLiteral("(X1:%1,Y1:%2),(X2:%3,Y2:%4)")
                                      .arg(out.left())
                                      .arg(out.top())
                                      .arg(out.right())
                                      .arg(out.bottom()));
        title->Caption()->show();
        title->CloseButton()->hide();
        title->EditButton()->hide();
        title->LockButton()->hide();
        title->show();
        return;
    }
    // Hides the title when no pane is current; otherwise its visibility is left as it is.
    if (!m_pCurPane)
        title->hide();
    // Fixed when maximised, locked, without a capability, or when the capability forbids free
    // windows; the lock button shows in each of these cases.
    const bool fixed = m_record.maximized != 0 || m_record.locked != 0 || !m_pCap || m_pCap->freeWindow == 0;
    title->LockButton()->setVisible(fixed);
    title->EditButton()->setVisible(m_record.maximized == 0);
    title->CloseButton()->show();
    title->Caption()->hide();
    SetFixed(fixed);
}

void WallScreen::OnShowCoord(bool show)
{
    m_bCoordMode = show;
    RefreshStatus();
}

// ---- the panes' requests

void WallScreen::onPaneSelected(WallPane* pPane, bool bMultiSel)
{
    // Shows the title only when free windows are allowed and the scene is not in select mode.
    if (m_pCap && m_pCap->freeWindow != 0 && m_nSceneMode != SCENE_MODE_SELECT)
        ui->oTitle->show();
    // Selection moves between panes; reselecting the current pane still emits both signals below.
    if (pPane != m_pCurPane) {
        if (m_pCurPane)
            m_pCurPane->SetSelected(false);
        m_pCurPane = pPane;
        if (m_pCurPane)
            m_pCurPane->SetSelected(true);
    }
    emit ScreenSelected(this, bMultiSel);
    emit wnd_to_top(this);
}

void WallScreen::OnScreenMoved(QRect& oArea)
{
    // Ignored unless some edge changed by kMoveUnits or more. For example, left moved by 99 with
    // the others unchanged is dropped; moved by 100, m_record updates and screen_moved is emitted.
    if (std::abs(oArea.left() - m_record.left) < kMoveUnits && std::abs(oArea.top() - m_record.top) < kMoveUnits
        && std::abs(oArea.right() - m_record.right) < kMoveUnits
        && std::abs(oArea.bottom() - m_record.bottom) < kMoveUnits)
        return;
    m_record.left = oArea.left();
    m_record.top = oArea.top();
    m_record.right = oArea.right();
    m_record.bottom = oArea.bottom();
    emit screen_moved(m_record);
}

void WallScreen::OnBatchPlay(COMMON_ID lSubWndId, QList<CHN_ID>& oChnList, int lStream, bool bScreen)
{
    emit batch_play(this, lSubWndId, oChnList, lStream, bScreen);
}

void WallScreen::OnPaneDoubleClicked()
{
    emit pane_double_click(this);
}

void WallScreen::OnShowPtz(bool show)
{
    emit show_ptz(this, show);
}

void WallScreen::OnClose()
{
    emit close_screen(this);
}

void WallScreen::OnEdit()
{
    emit edit_screen(m_record);
}

#include "moc_wall_screen.cpp"
