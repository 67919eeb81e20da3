/*
 * Runs one screen's grid of video panes. Init, called once, builds the floating
 * camera-information, PTZ and fisheye tools, a LayoutManager over the form's grid layout, and the
 * default layout's panes. Panes sit in m_pVideoPlay by index with their window handles in m_hWnds;
 * that array is sent to the service whenever panes are created or swapped. Pane signals drive
 * selection, maximising, swapping and tool placement, and the selected index m_nSelPane decides
 * which pane the PTZ and fisheye tools are bound to and placed beside. Each layout change goes
 * both to LayoutManager and to the service.
 */
#include "video/video_manager.h"

#include <QGridLayout>
#include <QHideEvent>
#include <QPointer>

#include <vector>

#include "common/sys_config_access.h"
#include "service_manager.h"
#include "ui_video_manager.h"
#include "video/fisheye_ex.h"
#include "video/layout_manager.h"
#include "video/manual_snap.h"
#include "video/ptz_panel_base.h"
#include "video/video_camera_info.h"
#include "video/video_capability_flags.h"
#include "video/video_hooks.h"
#include "video/video_play.h"
#include "video/video_ptzmanager.h"
#include "video/video_seq_display.h"

namespace {

// The face screen starts with one window; every other screen starts with four.
constexpr int kFaceScreen = VIDEO_SCREEN_FACE;

} // namespace

VideoManager::VideoManager(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoManager)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground, true);
}

VideoManager::~VideoManager()
{
    // Panes are created without a parent, so this destructor owns and deletes them.
    for (VideoPlay*& pane : m_pVideoPlay) {
        delete pane;
        pane = nullptr;
    }
    delete m_pLayoutManager;
    // data() of a QPointer is null once the tool is already destroyed, and deleting null does
    // nothing.
    delete m_pFisheye.data();
    delete m_pPtz.data();
    delete m_pCameraInfo.data();
    delete ui;
}

VIDEO_LAYOUT_E VideoManager::DefaultLayoutOfScreen(int screenId)
{
    return screenId == kFaceScreen ? VIDEO_LAYOUT_1 : VIDEO_LAYOUT_4;
}

void VideoManager::Init(int screenId, bool isLive, int paneCount)
{
    // A non-negative screen id or an existing layout manager means Init already ran, so a second
    // call changes nothing.
    if (m_nScreenId >= 0 || m_pLayoutManager) {
        ORVANE_LOG(3, "Grid of screen [%d] initialised again; ignored", m_nScreenId);
        return;
    }
    m_nScreenId = screenId;
    m_bLive = isLive;

    m_pCameraInfo = new VideoCameraInfo(this);
    m_pCameraInfo->hide();
    // The hook is called only when set, so an unset hook is not logged. A null result also falls
    // back to the base panel.
    PtzPanelBase* ptz = videohooks::CreatePtzPanel().IsSet() ? videohooks::CreatePtzPanel()() : nullptr;
    m_pPtz = ptz ? ptz : new PtzPanelBase;
    m_pPtz->hide();
    m_pFisheye = new CFisheyeEx;
    m_pFisheye->hide();
    const Qt::WindowFlags toolFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    // Reparenting with these flags makes the tools frameless top-level windows that stay on top,
    // rather than child widgets inside the grid.
    m_pCameraInfo->setParent(this, toolFlags);
    // Without a page around the grid the floating tools hang from the grid itself.
    QWidget* page = parentWidget() ? parentWidget() : this;
    m_pPtz->setParent(page, toolFlags);
    m_pFisheye->setParent(page, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    // This must exist before SetPaneLayout, which returns early without it.
    m_pLayoutManager = new LayoutManager(ui->gridLayout);
    connect(m_pFisheye.data(), &CFisheyeEx::fisheye_fixptzmode, this, &VideoManager::OnSetFisheyeFixPtzMode);
    connect(m_pPtz.data(), &PtzPanelBase::setDigitalOffSig, this, &VideoManager::setDigitalOffSlot);
    connect(m_pPtz.data(), &PtzPanelBase::sizeChanged, this,
        static_cast<void (VideoManager::*)()>(&VideoManager::resetPtzPos));

    // SetPaneLayout creates the panes the default layout needs, unless that layout is already
    // current. CreatePanes then adds any missing pane up to paneCount, capped at kMaxPanes. The
    // handles are re-sent only when something new was created.
    SetPaneLayout(DefaultLayoutOfScreen(screenId));
    if (CreatePanes(qMin(paneCount, kMaxPanes))) {
        SendScreenWnd();
        UpdatePaneList();
    }
    for (int i = 0; i < qMin(paneCount, kMaxPanes); ++i) {
        if (m_pVideoPlay[i])
            m_pVideoPlay[i]->RefreshPlayStatus();
    }
}

bool VideoManager::IsValidPane(int pane) const
{
    // A pane is valid only when its index is in range and its slot holds a pane; any other index
    // is logged.
    if (pane >= 0 && pane < kMaxPanes && m_pVideoPlay[pane])
        return true;
    ORVANE_LOG(3, "Invalid pane [%d]", pane);
    return false;
}

PtzPanelBase* VideoManager::GetPtzPanel() const
{
    return m_pPtz;
}

CFisheyeEx* VideoManager::GetFisheyeDlg() const
{
    return m_pFisheye;
}

VideoCameraInfo* VideoManager::GetCameraInfo() const
{
    return m_pCameraInfo;
}

VideoPlay* VideoManager::GetPane(int pane) const
{
    return pane >= 0 && pane < kMaxPanes ? m_pVideoPlay[pane] : nullptr;
}

bool VideoManager::CreatePane(int i)
{
    if (i < 0 || i >= kMaxPanes) {
        ORVANE_LOG(3, "Invalid pane [%d]", i);
        return false;
    }
    // An existing pane is kept, and false reports that nothing new was made.
    if (m_pVideoPlay[i])
        return false;
    // The pane has no parent: LayoutManager places it, and the destructor deletes it.
    auto* pane = new VideoPlay(m_bLive, i, m_nScreenId, nullptr, 3);
    pane->setStyleSheet(QString::fromLatin1(kPaneStyle));
    m_pVideoPlay[i] = pane;
    // The handle at index i always belongs to the pane at index i; OnSwapWnd keeps the two arrays
    // in step.
    m_hWnds[i] = pane->GetHwnd();
    ConnectPaneSignals(i);
    return true;
}

bool VideoManager::CreatePanes(int n)
{
    bool created = false;
    // CreatePane comes first in the condition so that it runs for every index; written the other
    // way round, the short circuit would skip the rest after the first success.
    for (int i = 0; i < n && i < kMaxPanes; ++i)
        created = CreatePane(i) || created;
    return created;
}

void VideoManager::UpdatePaneList()
{
    QList<QWidget*> panes;
    // Only existing panes are listed, in index order, and empty slots are skipped.
    for (VideoPlay* pane : m_pVideoPlay) {
        if (pane)
            panes.append(pane);
    }
    if (m_pLayoutManager)
        m_pLayoutManager->SetPaneList(panes);
}

void VideoManager::SendScreenWnd()
{
    // A failure is only logged; the local arrays stay as they are.
    const int rc = CServiceManager::GetInstance()->AvSetScreenWnd(m_nScreenId, m_hWnds);
    if (rc != SVC_OK)
        ORVANE_LOG(3, "AvSetScreenWnd of screen [%d] failed: %d", m_nScreenId, rc);
}

void VideoManager::ConnectPaneSignals(int pane)
{
    if (!IsValidPane(pane))
        return;
    VideoPlay* p = m_pVideoPlay[pane];
    connect(p, &VideoPlay::swap_wnd, this, &VideoManager::OnSwapWnd);
    connect(p, &VideoPlay::click_pane, this, &VideoManager::SetSelPane);
    connect(p, &VideoPlay::double_click_pane, this, &VideoManager::OnDoubleClickPane);
    connect(p, &VideoPlay::show_ptz, this, &VideoManager::OnShowPtz);
    connect(p, &VideoPlay::full_screen, this, &VideoManager::sig_full_screen);
    connect(p, &VideoPlay::close_all_inthread, this, &VideoManager::OnCloseAllInThread);
    connect(p, &VideoPlay::sys_config, this, &VideoManager::OnSysCfg);
    connect(p, &VideoPlay::close_wnd, this, &VideoManager::OnCloseWnd);
    connect(p, &VideoPlay::view_CameraInfo, this, &VideoManager::OnViewCameraInfo);
    connect(p, &VideoPlay::size_changed, this, static_cast<void (VideoManager::*)(int)>(&VideoManager::resetPtzPos));
    connect(p, &VideoPlay::show_fisheye, this, &VideoManager::onShowFisheye);
    connect(p, &VideoPlay::refresh_status, this, &VideoManager::OnRefreshPlayStatus);
    connect(p, &VideoPlay::set_panestyle, this, &VideoManager::UpdatePaneSelStatus);
    connect(p, &VideoPlay::playstatus_changed, this, &VideoManager::playstatus_changed);
    connect(p, &VideoPlay::snap_all, this, &VideoManager::OnClickSnapAll);
    // Panes without a PTZ manager get neither connection. ptzOpened reaches the manager of every
    // pane that has one.
    if (VideoPtzManager* ptz = p->GetPtzManager()) {
        if (m_pPtz)
            connect(m_pPtz.data(), &PtzPanelBase::ptzClosed, ptz, &VideoPtzManager::ptzClosedSlot);
        connect(this, &VideoManager::ptzOpened, ptz, &VideoPtzManager::ptzOpenedSlot);
    }
}

void VideoManager::SetPaneLayout(VIDEO_LAYOUT_E layout)
{
    // An out-of-range layout is rejected before any state changes.
    if (layout < 0 || layout >= VIDEO_LAYOUT_COUNT) {
        ORVANE_LOG(3, "Invalid layout [%d]", int(layout));
        return;
    }
    if (!m_pLayoutManager) {
        ORVANE_LOG(3, "Invalid screen [%d]", m_nScreenId);
        return;
    }
    // Choosing the current layout again does nothing, not even the service calls.
    if (layout == m_nCurLayout)
        return;
    // Leaves the maximised state first, so the new layout starts from a normal grid.
    if (m_bMaximized)
        RestoreMaximized();
    // The library names the panes a layout needs; the arrangement may place
    // more (values it arranges as 2x2), so create what both ask for.
    const int needed = qMax(CCommonUtil::GetWndCountByViewLayout(layout),
        int(LayoutManager::GetArrangement(layout).cells.size()));
    if (CreatePanes(needed)) {
        SendScreenWnd();
        UpdatePaneList();
    }
    m_pLayoutManager->SetLayout(layout);
    m_nCurLayout = layout;
    // A failure to store the last screen state is only logged; the new layout stays in force.
    const int rc = CServiceManager::GetInstance()->SetLastScreenState(m_nScreenId, layout, -1);
    if (rc != SVC_OK)
        ORVANE_LOG(3, "SetLastScreenState of screen [%d] failed: %d", m_nScreenId, rc);
    ApplyServiceLayout();
    // When the selected index is not below the new show count, the selection moves to pane 0; for
    // example, pane 6 selected while going to a four-pane layout.
    if (m_nSelPane >= m_pLayoutManager->m_nShowCount)
        SetSelPane(0);
    // Visible tools move to sit beside the possibly new selected pane.
    if (m_pPtz && m_pPtz->isVisible())
        PlaceTool(m_pPtz, m_nSelPane);
    if (m_pFisheye && m_pFisheye->isVisible())
        PlaceTool(m_pFisheye, m_nSelPane);
}

void VideoManager::SetPaneCount(int n)
{
    // A count that maps to an out-of-range layout is rejected by SetPaneLayout's range check.
    SetPaneLayout(LayoutManager::GetLayoutByNum(n));
}

void VideoManager::RestoreMaximized()
{
    if (m_pLayoutManager)
        m_pLayoutManager->Restore();
    m_bMaximized = false;
    for (VideoPlay* pane : m_pVideoPlay) {
        if (pane)
            pane->SetMaximized(false);
    }
}

void VideoManager::ApplyServiceLayout()
{
    if (!m_pLayoutManager)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    // A maximised pane and the single-window layout both set layout 1 in the service. When
    // maximised, only the selected pane adapts its stream; the one-window layout falls through to
    // the loop over the shown panes.
    if (m_pLayoutManager->IsMaximized() || m_pLayoutManager->m_nCurLayout == VIDEO_LAYOUT_1) {
        const int rc = svc->AvSetLayout(m_nScreenId, VIDEO_LAYOUT_1);
        if (rc != SVC_OK)
            ORVANE_LOG(3, "AvSetLayout of screen [%d] failed: %d", m_nScreenId, rc);
        if (m_pLayoutManager->IsMaximized()) {
            if (VideoPlay* sel = GetPane(m_nSelPane))
                sel->ApplyAutoStream();
            return;
        }
    } else {
        const int rc = svc->AvSetLayout(m_nScreenId, m_pLayoutManager->m_nCurLayout);
        if (rc != SVC_OK)
            ORVANE_LOG(3, "AvSetLayout of screen [%d] failed: %d", m_nScreenId, rc);
    }
    for (int i = 0; i < m_pLayoutManager->m_nShowCount && i < kMaxPanes; ++i) {
        if (m_pVideoPlay[i])
            m_pVideoPlay[i]->ApplyAutoStream();
    }
}

void VideoManager::SetSelPane(int nPaneId)
{
    if (!IsValidPane(nPaneId))
        return;
    // Selecting the pane that is already selected skips the restyle but still refreshes the tools
    // and emits the signals again.
    if (nPaneId != m_nSelPane) {
        UpdatePaneSelStatus(nPaneId);
        if (m_pCameraInfo && !m_pCameraInfo->isHidden())
            FillCameraInfo(nPaneId);
    }
    VideoPlay* sel = m_pVideoPlay[m_nSelPane];
    UpdateTools(sel->GetPlayStatus().playType);
    emit sel_chn(sel->GetPlayStatus().chnId);
    emit sel_pane_refresh();
    const qint64 sequence = sel->GetSequenceId();
    // sel_patrol is emitted only when the pane reports a sequence id other than -1.
    if (sequence != -1)
        emit sel_patrol(sequence);
}

void VideoManager::UpdatePaneSelStatus(int nPaneId)
{
    if (!IsValidPane(nPaneId))
        return;
    // The old pane loses its highlight and fisheye mouse state before the index moves. GetPane
    // gives null for an index that was never valid.
    if (VideoPlay* old = GetPane(m_nSelPane)) {
        old->setStyleSheet(QString::fromLatin1(kPaneStyle));
        old->ResetFisheyeMouse();
    }
    m_nSelPane = nPaneId;
    VideoPlay* sel = m_pVideoPlay[nPaneId];
    // A pane in fisheye mode keeps the plain style even when it is selected.
    sel->setStyleSheet(QString::fromLatin1(sel->IsFisheyeModeOn() ? kPaneStyle : kSelPaneStyle));
}

void VideoManager::FillCameraInfo(int pane)
{
    VideoPlay* p = GetPane(pane);
    if (!p || !m_pCameraInfo)
        return;
    m_pCameraInfo->UpdateInfo(p->GetPlayStatus().chnId, p->GetHwnd(), pane, p->GetPlayStatus().playType);
}

void VideoManager::UpdateTools(int playType)
{
    if (!GetPane(m_nSelPane))
        return;
    // An idle selected pane hides both tools but keeps m_bOpen, so they come back when the pane
    // plays again.
    if (playType == VIDEO_PLAY_IDLE) {
        if (m_pPtz)
            m_pPtz->hide();
        if (m_pFisheye)
            m_pFisheye->hide();
        return;
    }
    VideoPlay* sel = m_pVideoPlay[m_nSelPane];
    if (m_pPtz) {
        // The PTZ panel shows only if the operator opened it and the pane supports PTZ; it is then
        // rebound and moved beside the pane.
        if (!m_pPtz->m_bOpen || !sel->IsPtzSupported()) {
            m_pPtz->hide();
        } else {
            BindPtz(m_nSelPane);
            PlaceTool(m_pPtz, m_nSelPane);
        }
    }
    if (m_pFisheye) {
        if (m_pFisheye->m_bOpen && sel->GetCapabilityFlags().fisheye) {
            BindFisheye(m_nSelPane);
            PlaceTool(m_pFisheye, m_nSelPane);
        } else {
            m_pFisheye->hide();
        }
    }
}

void VideoManager::BindPtz(int pane)
{
    VideoPlay* p = GetPane(pane);
    if (!p || !m_pPtz)
        return;
    // The panel title is one-based: pane 0 is "Window1".
    m_pPtz->SetPtzChn(tr("Window%1").arg(pane + 1), p->GetPlayStatus().chnId, pane, p->GetHwnd());
}

void VideoManager::BindFisheye(int pane)
{
    VideoPlay* p = GetPane(pane);
    if (!p || !m_pFisheye)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    const CHN_ID chn = p->GetPlayStatus().chnId;
    CChannelBean bean;
    QString title;
    const int chnRc = svc->GetChnInfo(chn, bean);
    // A failed channel lookup leaves the fisheye title empty.
    if (chnRc == SVC_OK)
        title = QString::fromStdString(bean.name);
    else
        ORVANE_LOG(3, "GetChnInfo of channel %lld failed: %d; fisheye title left empty", chn, chnRc);
    tagFisheyePlayerPtzMode ptzMode {};
    tagFisheyePlayerfFixMode fixMode {};
    const int modeRc = svc->AvGetFishEyePtzFixMode(p->GetHwnd(), ptzMode, fixMode);
    // A failed mode query counts as both modes 0, so the pane leaves fisheye mode.
    if (modeRc != SVC_OK) {
        ORVANE_LOG(3, "AvGetFishEyePtzFixMode of pane [%d] failed: %d", pane, modeRc);
        ptzMode = tagFisheyePlayerPtzMode(0);
        fixMode = tagFisheyePlayerfFixMode(0);
    }
    // The pane is in fisheye mode whenever the PTZ mode is nonzero.
    p->SetFisheyeMode(ptzMode != 0);
    m_pFisheye->SetFisheyeMode(fixMode, ptzMode);
    m_pFisheye->SetPane(pane, title);
}

void VideoManager::PlaceTool(QWidget* tool, int pane)
{
    if (!tool)
        return;
    VideoPlay* p = GetPane(pane);
    if (!p) {
        tool->hide();
        return;
    }
    // Placing a tool marks it open, so later refreshes keep showing it.
    if (tool == m_pPtz)
        m_pPtz->m_bOpen = true;
    else if (tool == m_pFisheye)
        m_pFisheye->m_bOpen = true;
    // All rectangles are global. QRect::bottom() is top + height - 1, hence the +1. Example: with
    // the grid at 0..599, the pane at 300..599 and h = 120, the tool does not fit below (720 >
    // 600), but it fits above, at top = 180.
    const QRect paneRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    const QRect gridRect(mapToGlobal(QPoint(0, 0)), size());
    const int h = tool->frameGeometry().height();
    int top;
    if (paneRect.bottom() + 1 + h <= gridRect.bottom() + 1)
        top = paneRect.bottom() + 1;
    else if (paneRect.top() - h >= gridRect.top())
        top = paneRect.top() - h;
    else
        top = gridRect.bottom() + 1 - h;
    // The tool's left edge lines up with the pane's left edge.
    tool->move(paneRect.left(), top);
    tool->show();
    // Each pane's PTZ manager learns that the panel is open.
    if (tool == m_pPtz)
        emit ptzOpened();
}

void VideoManager::ClosePtz()
{
    if (!m_pPtz)
        return;
    // Clearing m_bOpen, unlike a bare hide(), keeps refreshes from bringing the panel back.
    m_pPtz->m_bOpen = false;
    m_pPtz->hide();
}

void VideoManager::CloseFisheye()
{
    if (!m_pFisheye)
        return;
    m_pFisheye->m_bOpen = false;
    m_pFisheye->hide();
}

VideoPlay* VideoManager::GetSelPane()
{
    return GetPane(m_nSelPane);
}

int VideoManager::GetPlayPane()
{
    // Picks where a new play goes: the selected pane when maximised, or when it is idle and
    // visible. Otherwise it takes the first idle shown pane, then the selected pane if it is
    // shown, else 0. Example: 4 panes shown and all playing, with pane 6 selected, gives 0.
    if (m_bMaximized)
        return m_nSelPane;
    VideoPlay* sel = GetPane(m_nSelPane);
    if (sel && sel->GetPlayStatus().playType == VIDEO_PLAY_IDLE && !sel->isHidden())
        return m_nSelPane;
    const int shown = m_pLayoutManager ? m_pLayoutManager->m_nShowCount : 0;
    for (int i = 0; i < shown && i < kMaxPanes; ++i) {
        if (m_pVideoPlay[i] && m_pVideoPlay[i]->GetPlayStatus().playType == VIDEO_PLAY_IDLE)
            return i;
    }
    return m_nSelPane >= 0 && m_nSelPane < shown ? m_nSelPane : 0;
}

void VideoManager::ResetPanes()
{
    if (m_nScreenId < 0) {
        ORVANE_LOG(3, "Invalid screen [%d]", m_nScreenId);
        return;
    }
    // Live grids stop every pane and close the tools. Playback grids emit close_all_panel for
    // their page to handle. Both then return to the default layout.
    if (m_bLive) {
        for (VideoPlay* pane : m_pVideoPlay) {
            if (pane)
                pane->StopPlay();
        }
        ResetState();
    } else {
        emit close_all_panel();
        // The default layout is restored even when it is the current one.
        if (m_bMaximized) {
            RestoreMaximized();
            ApplyServiceLayout();
        }
    }
    // Does nothing when the default layout is already current, as SetPaneLayout returns early.
    SetPaneLayout(DefaultLayoutOfScreen(m_nScreenId));
}

void VideoManager::ResetState()
{
    if (m_bMaximized)
        RestoreMaximized();
    CloseFisheye();
    ClosePtz();
}

void VideoManager::StopPane(int pane)
{
    if (!IsValidPane(pane))
        return;
    m_pVideoPlay[pane]->StopPlay();
    m_pVideoPlay[pane]->update();
    // Hides any tool bound to this pane; m_bOpen stays set.
    OnCloseWnd(pane);
}

void VideoManager::OnCloseWnd(int nWndId)
{
    if (m_pPtz && m_pPtz->m_nWndId == nWndId)
        m_pPtz->hide();
    if (m_pFisheye && m_pFisheye->m_nPaneIndex == nWndId)
        m_pFisheye->hide();
}

void VideoManager::SetFullScreen(bool on)
{
    for (VideoPlay* pane : m_pVideoPlay) {
        if (pane)
            pane->SetFullScreen(on);
    }
}

void VideoManager::GetCurView(CViewBean& view)
{
    view.resMap.clear();
    // resMap gets an entry for every index up to kMaxPanes. Indices beyond the current layout's
    // count, or without a pane, keep a default CViewRes.
    const int n = CCommonUtil::GetWndCountByViewLayout(m_nCurLayout);
    for (int i = 0; i < kMaxPanes; ++i) {
        CViewRes res;
        if (i < n && m_pVideoPlay[i])
            m_pVideoPlay[i]->GetViewRes(res);
        view.resMap[i] = res;
    }
    view.layout = m_nCurLayout;
}

void VideoManager::OnDoubleClickPane(int nPaneId)
{
    if (!m_pLayoutManager)
        return;
    // A double click toggles: while maximised, any pane restores the grid. The clicked pane is
    // selected in both cases.
    if (m_bMaximized) {
        m_pLayoutManager->Restore();
        m_bMaximized = false;
    } else {
        m_pLayoutManager->MaximizePane(nPaneId);
        m_bMaximized = true;
    }
    for (VideoPlay* pane : m_pVideoPlay) {
        if (pane)
            pane->SetMaximized(m_bMaximized);
    }
    ApplyServiceLayout();
    SetSelPane(nPaneId);
}

void VideoManager::OnCloseAllInThread()
{
    if (!m_bLive) {
        emit close_all_panel();
        return;
    }
    // Same as the live branch of ResetPanes, without resetting the layout.
    for (VideoPlay* pane : m_pVideoPlay) {
        if (pane)
            pane->StopPlay();
    }
    ResetState();
}

void VideoManager::OnShowPtz(int nId)
{
    if (!m_pPtz)
        return;
    if (!IsValidPane(nId)) {
        ClosePtz();
        return;
    }
    // Pressing PTZ on the selected pane while the panel is shown closes it. Otherwise the panel is
    // opened and the pane selected, and UpdateTools, called from SetSelPane, binds and places it
    // or hides it if the pane lacks PTZ.
    if (nId == m_nSelPane && m_pPtz->isVisible()) {
        ClosePtz();
        return;
    }
    m_pPtz->m_bOpen = true;
    m_pPtz->show();
    emit ptzOpened();
    SetSelPane(nId);
}

void VideoManager::onShowFisheye(int nId)
{
    if (!m_pFisheye)
        return;
    if (nId < 0 || nId >= kMaxPanes) {
        CloseFisheye();
        return;
    }
    // Toggles like OnShowPtz, but emits no ptzOpened.
    if (nId == m_nSelPane && m_pFisheye->isVisible()) {
        CloseFisheye();
        return;
    }
    m_pFisheye->m_bOpen = true;
    m_pFisheye->show();
    SetSelPane(nId);
}

void VideoManager::OnSysCfg()
{
    // An unset hook only logs.
    videohooks::RunSysConfigDlg()(this);
}

void VideoManager::OnViewCameraInfo(int nId)
{
    if (!m_pCameraInfo || !IsValidPane(nId))
        return;
    // Shown before filling, because UpdateInfo does nothing while the window is hidden; then
    // centred on the grid.
    m_pCameraInfo->show();
    const QPoint centre = mapToGlobal(rect().center());
    m_pCameraInfo->move(centre - QPoint(m_pCameraInfo->width() / 2, m_pCameraInfo->height() / 2));
    FillCameraInfo(nId);
}

void VideoManager::OnSwapWnd(int src, int dst)
{
    if (!IsValidPane(src) || !IsValidPane(dst) || src == dst)
        return;
    VideoPlay* dragged = m_pVideoPlay[src];
    VideoPlay* other = m_pVideoPlay[dst];
    // The panes swap their indices and slots, and the handles follow them. The layout manager
    // swaps their positions, and the selection moves to dst, where the dragged pane now sits. The
    // handles are re-sent, and the tools then follow the dragged pane or close.
    dragged->SetPaneIndex(dst);
    other->SetPaneIndex(src);
    m_pVideoPlay[src] = other;
    m_pVideoPlay[dst] = dragged;
    m_hWnds[src] = other->GetHwnd();
    m_hWnds[dst] = dragged->GetHwnd();
    if (m_pLayoutManager)
        m_pLayoutManager->SwapPanes(m_pVideoPlay[src], m_pVideoPlay[dst]);
    m_nSelPane = dst;
    SendScreenWnd();
    if (dragged->IsPtzSupported())
        BindPtz(dst);
    else
        ClosePtz();
    if (dragged->GetCapabilityFlags().fisheye)
        BindFisheye(dst);
    else
        CloseFisheye();
}

void VideoManager::resetPtzPos(int paneId)
{
    // Only a resize of the selected pane re-places the visible tools.
    if (paneId != m_nSelPane)
        return;
    if (m_pPtz && m_pPtz->isVisible())
        PlaceTool(m_pPtz, paneId);
    if (m_pFisheye && m_pFisheye->isVisible())
        PlaceTool(m_pFisheye, paneId);
}

void VideoManager::resetPtzPos()
{
    resetPtzPos(m_nSelPane);
}

void VideoManager::OnRefreshPlayStatus(int nId)
{
    // Only the selected pane's status affects the tools; a tool the pane can no longer use is
    // hidden but stays open.
    if (nId != m_nSelPane || !GetPane(nId))
        return;
    VideoPlay* p = m_pVideoPlay[nId];
    const bool playing = p->GetPlayStatus().playType != VIDEO_PLAY_IDLE;
    if (m_pPtz) {
        if (playing && m_pPtz->m_bOpen && p->IsPtzSupported())
            BindPtz(nId);
        else
            m_pPtz->hide();
    }
    if (m_pFisheye) {
        if (playing && m_pFisheye->m_bOpen && p->GetCapabilityFlags().fisheye)
            BindFisheye(nId);
        else
            m_pFisheye->hide();
    }
    emit sel_pane_refresh();
}

void VideoManager::OnSetFisheyeFixPtzMode(int lWndId, int lFixMode, int lPtzMode, bool bisFisheye)
{
    if (!IsValidPane(lWndId))
        return;
    m_pVideoPlay[lWndId]->SetFisheyeFixPtzMode(lWndId, lFixMode, lPtzMode, bisFisheye);
}

void VideoManager::setDigitalOffSlot(int lWndId)
{
    if (!IsValidPane(lWndId))
        return;
    m_pVideoPlay[lWndId]->SetDigitalOff(1);
}

void VideoManager::OnClickSnapAll()
{
    CSnapshotParam settings;
    // A failed read is logged, and the settings are used as constructed.
    const int rc = SysConfigAccess::Get(settings);
    if (rc != SVC_OK)
        ORVANE_LOG(3, "GetSysConfig(2) failed: %d; snapshot settings taken as default", rc);
    // Any snap mode other than 1 snaps at once; mode 1 runs the preview first.
    if (settings.snapMode != 1) {
        SnapAll();
        return;
    }
    // The panes report their pictures to the preview while it runs.
    std::vector<QPointer<VideoPlay>> panes;
    for (VideoPlay* pane : m_pVideoPlay) {
        if (pane) {
            pane->SetManualSnap(true);
            panes.emplace_back(pane);
        }
    }
    ManualSnap::RunPreview(settings, [this, &panes](ManualSnap& dialog) {
        connect(&dialog, &ManualSnap::start_Snap, this, &VideoManager::SnapAll);
        for (const QPointer<VideoPlay>& pane : panes)
            connect(pane.data(), &VideoPlay::snap_finished, &dialog, &ManualSnap::OnGetSnapItem);
    });
    // Manual-snap mode is cleared on each pane that still exists.
    for (const QPointer<VideoPlay>& pane : panes) {
        if (pane)
            pane->SetManualSnap(false);
    }
}

void VideoManager::SnapAll()
{
    for (VideoPlay* pane : m_pVideoPlay) {
        // Only playing panes take a snapshot.
        if (pane && pane->GetPlayStatus().playing)
            pane->Snap();
    }
}

void VideoManager::hideEvent(QHideEvent* event)
{
    // Hiding the grid hides the tools with m_bOpen kept, and closes the information window, which
    // emits wdtClosed.
    if (m_pPtz)
        m_pPtz->hide();
    if (m_pFisheye)
        m_pFisheye->hide();
    if (m_pCameraInfo)
        m_pCameraInfo->close();
    QWidget::hideEvent(event);
}

#include "moc_video_manager.cpp"
