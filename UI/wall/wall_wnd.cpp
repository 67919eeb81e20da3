/*
 * Keeps a grid of up to kMaxSide by kMaxSide screen cells for one wall, plus the state around
 * them. SetWallInfo rebuilds the cells from the wall record (screen number, bound channel and
 * format per cell) and sets the row and column stretches. The cells' signals come back into the
 * selection, binding, unsplice and drag handlers. The selection holds raw cell pointers, so it is
 * emptied whenever cells are deleted. A decoder event from the service thread queues at most one
 * caption pass. During a pass, channel and device reads are cached in a table that exists only for
 * that pass. GetBindInfo and GetScreenResolution turn the grid back into maps keyed by screen
 * number.
 */
#include "wall/wall_wnd.h"

#include <QCoreApplication>
#include <QDrag>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QThread>

#include <algorithm>
#include <vector>

#include "service_manager.h"
#include "svc_codes.h"
#include "ui_wall_wnd.h"
#include "wall/wall_cfgpane.h"
#include "wall/wall_def_util.h"

WallWnd::WallWnd(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::WallWnd)
{
    ui->setupUi(this);
    m_pGrid = ui->gridLayout;
    // The widget filters its own events so that eventFilter can swallow key presses aimed at it.
    installEventFilter(this);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DECODER);
}

WallWnd::~WallWnd()
{
    // Undoes the attach made in the constructor before the cells are deleted.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DECODER);
    ClearCells();
    delete ui;
}

void WallWnd::ClearCells()
{
    // The selection points at the cells deleted below, so it is emptied first to leave no dangling
    // pointers.
    m_selection.clear();
    for (int r = 0; r < kMaxSide; ++r) {
        for (int c = 0; c < kMaxSide; ++c) {
            if (WallCfgPane* cell = m_cells[r][c]) {
                m_pGrid->removeWidget(cell);
                delete cell;
                m_cells[r][c] = nullptr;
            }
        }
    }
}

void WallWnd::SetWallInfo(const CVideoWallInfo& wall)
{
    // Old cells and the old selection go before the new wall is laid out, so nothing from the
    // previous wall survives.
    ClearCells();
    m_wall = wall;
    m_cap = CADUCapability();
    CServiceManager::GetInstance()->VideoWallGetCap(m_wall, m_cap);
    const int rows = std::min(m_wall.rows, kMaxSide);
    const int columns = std::min(m_wall.columns, kMaxSide);
    // Every cell built below refreshes its caption through LookupChannel; this local table makes
    // that one caption pass, and m_pPass is reset before the table goes out of scope.
    QHash<CHN_ID, Lookup> pass;
    m_pPass = &pass;
    // Updates are paused while up to kMaxSide squared cells are added, then switched back on at
    // the end.
    setUpdatesEnabled(false);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Screen numbers are 1-based and row-major over the wall's real column count, not the
            // clamped one. Example: with 4 columns, row 1, column 2 is screen 4*1+2+1 = 7.
            const qint64 screen = static_cast<qint64>(m_wall.columns) * r + c + 1;
            const auto b = m_wall.bindings.find(screen);
            const auto f = m_wall.screenFormats.find(screen);
            auto* cell = new WallCfgPane(r, c, this);
            connect(cell, &WallCfgPane::pane_selected, this, &WallWnd::OnCfgPaneSelected);
            connect(cell, &WallCfgPane::pane_selected, this, &WallWnd::select_changed);
            connect(cell, &WallCfgPane::bind_status_changed, this, &WallWnd::bind_status_changed);
            connect(cell, &WallCfgPane::unsplice_window, this, &WallWnd::RestoreSplicedScreen);
            connect(cell, &WallCfgPane::sig_startpos, this, &WallWnd::OnStartPos);
            connect(cell, &WallCfgPane::sig_endpos, this, &WallWnd::OnEndPos);
            m_pGrid->addWidget(cell, r, c);
            m_cells[r][c] = cell;
            cell->m_nScreen = screen;
            cell->m_lChnId = b == m_wall.bindings.end() ? -1 : b->second;
            // A screen with no entry in the wall's format map gets 27; GetScreenResolution later
            // leaves 27 out.
            cell->m_nFormat = f == m_wall.screenFormats.end() ? 27 : f->second;
            cell->m_strCaption = cell->GetShowText();
            cell->m_bBound = cell->m_lChnId != -1;
            cell->UpdateStyle();
        }
    }
    m_pPass = nullptr;
    // Stretches set for a larger earlier wall are zeroed, so rows and columns that no longer exist
    // take no space.
    for (int r = 0; r < m_nLaidRows; ++r)
        m_pGrid->setRowStretch(r, 0);
    for (int c = 0; c < m_nLaidCols; ++c)
        m_pGrid->setColumnStretch(c, 0);
    // A wall with customSize set is sized by its screens' dimensions, and its last row or column
    // can be partial. Example: 3 rows, screenHeight 1080, lastRowHeight 540 gives stretches 1080,
    // 1080, 540. Any other wall gets equal stretch 1 everywhere.
    const bool led = m_wall.customSize != 0;
    for (int r = 0; r < rows; ++r) {
        const int last = m_wall.lastRowHeight > 0 ? m_wall.lastRowHeight : 1;
        m_pGrid->setRowStretch(r, led ? (r == rows - 1 ? last : std::max(1, m_wall.screenHeight)) : 1);
    }
    for (int c = 0; c < columns; ++c) {
        const int last = m_wall.lastColumnWidth > 0 ? m_wall.lastColumnWidth : 1;
        m_pGrid->setColumnStretch(c, led ? (c == columns - 1 ? last : std::max(1, m_wall.screenWidth)) : 1);
    }
    m_nLaidRows = rows;
    m_nLaidCols = columns;
    setUpdatesEnabled(true);
}

void WallWnd::SetConfigMode(bool on)
{
    // Leaving config mode hides every cell's close button; entering it changes only the flag.
    m_bConfigMode = on;
    if (on)
        return;
    for (int r = 0; r < kMaxSide; ++r) {
        for (int c = 0; c < kMaxSide; ++c) {
            if (m_cells[r][c])
                m_cells[r][c]->HideCloseBtn();
        }
    }
}

WallCfgPane* WallWnd::Cell(int row, int column) const
{
    // Positions beyond the wall, or beyond the kMaxSide clamp, give null even when an array slot
    // exists there.
    if (row < 0 || column < 0 || row >= std::min(m_wall.rows, kMaxSide) || column >= std::min(m_wall.columns, kMaxSide))
        return nullptr;
    return m_cells[row][column];
}

bool WallWnd::LookupChannel(CHN_ID chnId, CChannelBean& chn, CDeviceBean& dev) const
{
    // Inside a pass, a channel already looked up is answered from the table, including one that
    // was not found.
    if (m_pPass) {
        const auto it = m_pPass->constFind(chnId);
        if (it != m_pPass->constEnd()) {
            chn = it->chn;
            dev = it->dev;
            return it->found;
        }
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    Lookup entry;
    // The channel is queried as a decode channel.
    entry.chn.type = CHANNEL_TYPE_DECODE;
    ++m_nLookups;
    entry.found = svc->GetChnInfo(chnId, entry.chn) == 0;
    // The device is read only for a channel that was found and is online; otherwise dev keeps its
    // default value.
    if (entry.found && IsOnlineStatus(entry.chn.status)) {
        // One device read per device within a pass.
        bool known = false;
        if (m_pPass) {
            for (const Lookup& other : *m_pPass) {
                // A cached device with id 0 is never reused, so a device without an id is read
                // again each time.
                if (other.found && other.dev.id == entry.chn.devId && other.dev.id != 0) {
                    entry.dev = other.dev;
                    known = true;
                    break;
                }
            }
        }
        if (!known) {
            ++m_nLookups;
            svc->DevGetElement(entry.chn.devId, entry.dev);
        }
    }
    // Outside a pass nothing is cached, and every call reads the service again.
    if (m_pPass)
        m_pPass->insert(chnId, entry);
    chn = entry.chn;
    dev = entry.dev;
    return entry.found;
}

void WallWnd::RefreshCaptions()
{
    // One local table is shared by every cell's RefreshCaption, so each channel and device is read
    // at most once in this pass.
    QHash<CHN_ID, Lookup> pass;
    m_pPass = &pass;
    for (int r = 0; r < kMaxSide; ++r) {
        for (int c = 0; c < kMaxSide; ++c) {
            if (m_cells[r][c])
                m_cells[r][c]->RefreshCaption();
        }
    }
    m_pPass = nullptr;
}

void WallWnd::OnServiceEvent(CEventBean* event)
{
    // Library thread: only the note that captions are due crosses over.
    if (!event || event->type != EVENT_DECODER_STATUS_CHANGED)
        return;
    // exchange returns the previous flag. Only the event that raises it queues OnCaptionsDue;
    // later events find it already set and add nothing. The slot is invoked by its name, so it
    // must stay a slot.
    if (!m_captionsDue.exchange(true))
        QMetaObject::invokeMethod(this, "OnCaptionsDue", Qt::QueuedConnection);
}

void WallWnd::OnCaptionsDue()
{
    // The flag is cleared before the pass, so an event arriving during the refresh queues a
    // further pass instead of being lost.
    m_captionsDue = false;
    RefreshCaptions();
}

void WallWnd::UnmarkSelection()
{
    for (WallCfgPane* cell : m_selection) {
        cell->m_bSelected = false;
        cell->UpdateStyle();
    }
    m_selection.clear();
}

void WallWnd::OnCfgPaneSelected(WallCfgPane* pScreen, bool bMultiSel)
{
    // Multi-select toggles a cell in or out of the selection. While a drag is running, a cell that
    // is already selected stays selected.
    if (bMultiSel) {
        if (m_selection.contains(pScreen)) {
            if (m_bDrag)
                return;
            m_selection.removeAll(pScreen);
            pScreen->m_bSelected = false;
            pScreen->UpdateStyle();
        } else if (pScreen) {
            if (m_bDrag) {
                // During a drag this code marks the new cell itself.
                pScreen->m_bSelected = true;
                pScreen->UpdateStyle();
            }
            m_selection.append(pScreen);
        }
        return;
    }
    // A single select unmarks every other cell and leaves the clicked cell's own mark unchanged. A
    // null cell just empties the selection.
    for (WallCfgPane* cell : m_selection) {
        if (cell != pScreen) {
            cell->m_bSelected = false;
            cell->UpdateStyle();
        }
    }
    m_selection.clear();
    if (pScreen)
        m_selection.append(pScreen);
}

void WallWnd::GetChannelStatus(CHN_ID lChlId, qint32& lChlStatus)
{
    int status = 0;
    CServiceManager::GetInstance()->DevGetChannelStatus(lChlId, m_wall.id, status);
    lChlStatus = status;
    // The output is only ever 0 or 1. Any answer from the service other than 1 is overridden by
    // whether some cell of this grid already holds the channel, so bindings not yet saved count as
    // in use.
    if (lChlStatus == 1)
        return;
    lChlStatus = 0;
    for (int r = 0; r < kMaxSide; ++r) {
        for (int c = 0; c < kMaxSide; ++c) {
            if (m_cells[r][c] && m_cells[r][c]->m_lChnId == lChlId) {
                lChlStatus = 1;
                return;
            }
        }
    }
}

void WallWnd::BindChannel(bool bind, CHN_ID chnId)
{
    // Binding needs exactly one selected screen. With none selected, nothing is bound and no
    // message is shown.
    if (bind) {
        if (m_selection.isEmpty())
            return;
        if (m_selection.size() > 1) {
            walldef::PopFailure(tr("Please select one screen."));
            return;
        }
        m_selection.first()->BindChannel(true, chnId);
        return;
    }
    // Unbinding clears every cell that holds the channel, whether or not it is selected.
    for (int r = 0; r < kMaxSide; ++r) {
        for (int c = 0; c < kMaxSide; ++c) {
            if (m_cells[r][c] && m_cells[r][c]->m_lChnId == chnId)
                m_cells[r][c]->BindChannel(false, chnId);
        }
    }
}

void WallWnd::AutoBind(const std::list<CHN_ID>& channels)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::vector<CHN_ID> freeChannels;
    for (CHN_ID chn : channels) {
        int status = 0;
        // Only channels the service answers for successfully, with status 0, are offered.
        if (svc->DevGetChannelStatus(chn, m_wall.id, status) == 0 && status == 0)
            freeChannels.push_back(chn);
    }
    size_t next = 0;
    for (int r = 0; r < kMaxSide && next < freeChannels.size(); ++r) {
        for (int c = 0; c < kMaxSide && next < freeChannels.size(); ++c) {
            WallCfgPane* cell = m_cells[r][c];
            if (!cell)
                continue;
            // A channel the grid holds already is passed over for this screen.
            int result = WallCfgPane::BIND_TAKEN;
            // Example: free channels [5, 6, 7], with 5 answered as BIND_TAKEN. The first cell
            // tries 5, then binds 6; the second cell binds 7. Any other failing result still uses
            // up that channel, and the cell stays empty.
            while (next < freeChannels.size() && result == WallCfgPane::BIND_TAKEN) {
                result = cell->BindChannel(true, freeChannels[next], true);
                if (result != WallCfgPane::BIND_NO_FORMAT)
                    ++next;
            }
            // BIND_NO_FORMAT does not advance next and ends the whole run at the first such cell.
            if (result == WallCfgPane::BIND_NO_FORMAT) {
                // Without a format no screen takes a channel: say it once.
                walldef::PopFailure(tr("Please select resolution."));
                return;
            }
        }
    }
}

void WallWnd::UnbindAll()
{
    for (int r = 0; r < kMaxSide; ++r) {
        for (int c = 0; c < kMaxSide; ++c) {
            WallCfgPane* cell = m_cells[r][c];
            if (!cell || cell->m_lChnId == -1)
                continue;
            // A spliced cell is restored to single screens before it is unbound.
            if (!cell->m_covered.isEmpty())
                RestoreSplicedScreen(cell);
            cell->BindChannel(false, cell->m_lChnId);
        }
    }
}

void WallWnd::GetBindInfo(std::map<long long, long long>& bindings) const
{
    bindings.clear();
    for (int r = 0; r < kMaxSide; ++r) {
        for (int c = 0; c < kMaxSide; ++c) {
            const WallCfgPane* cell = m_cells[r][c];
            if (cell && cell->m_lChnId != -1)
                bindings.emplace(cell->m_nScreen, cell->m_lChnId);
        }
    }
}

void WallWnd::GetScreenResolution(std::map<long long, int>& formats) const
{
    formats.clear();
    for (int r = 0; r < kMaxSide; ++r) {
        for (int c = 0; c < kMaxSide; ++c) {
            const WallCfgPane* cell = m_cells[r][c];
            // Only bound screens whose format differs both from 27 and from the wall-wide format
            // are reported, so the map carries per-screen overrides only.
            if (cell && cell->m_lChnId != -1 && cell->m_nFormat != 27 && cell->m_nFormat != m_wall.screenFormat)
                formats.emplace(cell->m_nScreen, cell->m_nFormat);
        }
    }
}

#include "moc_wall_wnd.cpp"
