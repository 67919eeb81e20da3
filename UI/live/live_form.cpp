/*
 * One live page per screen: a left column of panels (channel tree, favourites, history, views,
 * sequences) beside the video panes and their control bar. The constructor wires the panels to
 * LiveVideoManager by signals, so picking a channel, group, view or sequence plays it in the
 * panes, while pane selection updates the tree, the sequence panel and the bar. InitPage applies
 * permissions and, when m_bOpen is set, restores the screen's last layout and view; ResetPage
 * clears them. Service events arrive in OnServiceEvent and are re-emitted over a queued
 * connection, so OnReportEvent shows their messages from the form's event loop. Full screen takes
 * two steps: OnFullScreen changes the window flags, then a timer shows the form full screen.
 */
#include "live/live_form.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>

#include <initializer_list>
#include <utility>

#include "common/txt_err_code.h"
#include "kit/login_session.h"
#include "kit/panelctrl_btn.h"
#include "kit/pop_info.h"
#include "live/history_panel.h"
#include "live/live_play_ctrl.h"
#include "live/live_video_chn_panel.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "ui_live_form.h"
#include "video/live_video_manager.h"
#include "video/play_ctrl_layout.h"
#include "video/video_play.h"
#include "video/video_seq_display.h"
#include "views/channel_collect_dialog.h"
#include "views/collect_panel.h"
#include "views/patrol_panel.h"
#include "views/view_panel.h"
#include "views/view_save_dlg.h"

namespace {

// Live pages 1 to 4 show the screens 0, 2, 3 and 4.
int PageNumberOfScreen(int screen)
{
    // Example: screen 0 gives page 1, screen 3 gives page 3.
    return screen == 0 ? 1 : screen;
}

// Delay between making the form a frameless top-level window and showing it full screen.
constexpr int kFullScreenStepMs = 100;
// Layout used when the service has no saved state for the screen.
constexpr int kDefaultLayout = VIDEO_LAYOUT_4;
// Type of views saved by the operator; only these can be overwritten in onSaveAsView.
constexpr int kUserView = 1;
// Service permissions of the left column's lower panels.
constexpr int kPermissionViewEdit = 9;
constexpr int kPermissionView = 10;
constexpr int kPermissionSequenceEdit = 11;
constexpr int kPermissionSequence = 12;
constexpr int kModuleLive = 1; // the favourites' module type of the live pages

} // namespace

LiveForm::LiveForm(int screen, QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::LiveForm)
    , m_nScreenId(screen)
{
    ui->setupUi(this);
    // The title shows the page number, not the screen id.
    setWindowTitle(tr("Live View(%1)").arg(PageNumberOfScreen(screen)));
    m_pVideo = ui->oVideoPlay;
    m_pGroup = ui->oGroup;
    m_pHistory = ui->oHistory;
    m_pCollect = ui->oCollect;
    m_pView = ui->oView;
    m_pPatrol = ui->oPatrol;
    m_pPlayCtrl = ui->oPlayCtrl;

    // The designer names joined the slots; the style sheet knows these by other names.
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->oLeftframe, ui->oRightPanel, ui->up_frame, ui->bottom_frame, ui->frame })
        w->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->channel_collect_history->setObjectName(QStringLiteral("PanelCtrl"));
    ui->view_patrol->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnGroup->setObjectName(QStringLiteral("btnChannel"));
    ui->btnPatrol->setObjectName(QStringLiteral("btnPatrol1"));
    // Building the form polished some of them under their designer names already.
    for (QWidget* w :
        std::initializer_list<QWidget*> { ui->oLeftframe, ui->oRightPanel, ui->up_frame, ui->bottom_frame,
            ui->frame, ui->channel_collect_history, ui->view_patrol, ui->btnGroup, ui->btnPatrol }) {
        // Re-polishing applies the style-sheet rules of the new object names.
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
    const std::pair<PanelCtrlBtn*, QString> tips[] = { { ui->btnGroup, tr("Video Channel") },
        { ui->btnView, tr("View") }, { ui->btnHistory, tr("History") },
        { ui->btnPatrol, tr("Sequence Resource") }, { ui->btnCollect, tr("Favorites") } };
    for (const auto& tip : tips) {
        tip.first->setCheckable(true);
        tip.first->setToolTip(tip.second);
    }
    // Each panel button knows the panel it shows and the stack that holds it.
    struct Target {
        PanelCtrlBtn* button;
        QWidget* panel;
        QStackedWidget* stack;
    };
    const Target targets[] = { { ui->btnGroup, m_pGroup, ui->up_stackedWidget },
        { ui->point1, m_pGroup, ui->up_stackedWidget }, { ui->btnCollect, m_pCollect, ui->up_stackedWidget },
        { ui->btnHistory, m_pHistory, ui->up_stackedWidget },
        { ui->btnView, m_pView, ui->bottom_stackedWidget }, { ui->point2, m_pView, ui->bottom_stackedWidget },
        { ui->btnPatrol, m_pPatrol, ui->bottom_stackedWidget } };
    for (const Target& target : targets) {
        // point1 and point2 open the same panels as btnGroup and btnView.
        target.button->m_pPanel = target.panel;
        target.button->m_pParentPanel = target.stack;
    }
    m_pCollect->SetCheckable(false);

    PanelCtrlBtnGroupPanel::JoinColumn(this, ui->channel_collect_history, ui->point1,
        { ui->btnGroup, ui->btnCollect, ui->btnHistory }, ui->view_patrol, ui->point2,
        { ui->btnView, ui->btnPatrol });
    // The page starts with only the upper stack, the channel tree shown and its button checked.
    ui->bottom_stackedWidget->hide();
    m_pGroup->show();
    ui->btnGroup->setChecked(true);
    m_pCollect->SetModuleType(kModuleLive);
    m_pCollect->SetDragEnabled(true, false, false);
    // The favourites follow the login; the history keeps its list out of sight.
    ui->btnCollect->hide();
    ui->btnHistory->hide();

    connect(this, &LiveForm::recover_history, m_pHistory, &HistoryPanel::AddHistoryItems);
    // Queued, so OnReportEvent always runs later from the form's event loop, whichever thread
    // emitted report_event.
    connect(this, &LiveForm::report_event, this, &LiveForm::OnReportEvent, Qt::QueuedConnection);
    connect(
        LoginSession::GetInstance(), &LoginSession::hide_collect, this, &LiveForm::OnHideShowCollectPanel);
    connect(LoginSession::GetInstance(), &LoginSession::hide_chn_col_btn, m_pGroup,
        &LiveVideoChnPanel::OnShowColFlag);
    connect(m_pGroup, &DevicePanel::open_collect_dialog, this, &LiveForm::OnOpenCollectDialog);
    connect(m_pGroup, &DevicePanel::refresh_device_chn, this, &LiveForm::OnRefreshDeviceChn);
    connect(m_pGroup, &DevicePanel::del_collect_chn, m_pCollect, &CollectPanel::OnDeleteOneChn);
    // A double-click in the favourites plays by the channel tree's rules.
    connect(m_pCollect, &CollectPanel::connect_live, m_pGroup, &LiveVideoChnPanel::onTreeItemDoubleClicked);
    connect(m_pHistory, &HistoryPanel::play_live, m_pVideo, &LiveVideoManager::OnPlayHistory);

    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);
    // The left column starts 260 pixels wide; only the video side grows when the splitter resizes.
    ui->splitter->setSizes({ 260, 1000 });
    ui->blankFrame->hide();
    // Both are filtered so that in full screen the bar can hide and reappear; see eventFilter.
    m_pPlayCtrl->installEventFilter(this);
    ui->blankFrame->installEventFilter(this);

    m_pVideo->Init(m_nScreenId, true, 0);
    connect(m_pGroup, &LiveVideoChnPanel::play_stream, m_pVideo, &LiveVideoManager::OnPlayStream);
    connect(m_pGroup, &LiveVideoChnPanel::play_group, m_pVideo, &LiveVideoManager::OnPlayGroup);
    connect(m_pPlayCtrl->GetLayoutPicker(), &PlayCtrlLayout::OnClickLayout, m_pVideo,
        &VideoManager::SetPaneLayout);
    connect(m_pVideo, &LiveVideoManager::record_history, m_pHistory, &HistoryPanel::AddHistoryItems);
    connect(m_pVideo, &VideoManager::sel_chn, m_pGroup, &DevicePanel::OnSetSelectChn);
    connect(m_pVideo, &VideoManager::sel_pane_refresh, this, &LiveForm::updatePlayCtrl);
    connect(m_pVideo, &VideoManager::sig_full_screen, this, &LiveForm::OnFullScreen);
    connect(m_pPlayCtrl->btnFull, &QPushButton::clicked, this, &LiveForm::OnFullScreen);
    connect(m_pPlayCtrl->btnStop, &QPushButton::clicked, m_pVideo, &VideoManager::OnCloseAllInThread);
    connect(m_pPlayCtrl->btnSnapAll, &QPushButton::clicked, m_pVideo, &VideoManager::OnClickSnapAll);
    connect(m_pPlayCtrl->btnNext, &QPushButton::clicked, this, &LiveForm::OnNext);
    connect(m_pPlayCtrl->btnPrev, &QPushButton::clicked, this, &LiveForm::OnPrev);
    connect(m_pPlayCtrl->btnPause, &QPushButton::clicked, this, &LiveForm::OnPause);
    connect(m_pPlayCtrl->btnResume, &QPushButton::clicked, this, &LiveForm::OnResume);
    connect(m_pPlayCtrl->btnSaveAs, &QPushButton::clicked, this, &LiveForm::onSaveAsView);
    connect(m_pView, &ViewPanel::play_view, this, &LiveForm::OnPlayView);
    connect(m_pView, &ViewPanel::seq_display_custom_views, m_pVideo, &LiveVideoManager::OnPlayCustomViewSeq);
    connect(m_pView, &ViewPanel::seq_display_default_view, m_pVideo, &LiveVideoManager::OnPlayDefaultViewSeq);
    connect(m_pView, &ViewPanel::delete_view, this, &LiveForm::OnDeleteView);
    connect(m_pVideo, &LiveVideoManager::setCurPlayView, m_pView, &ViewPanel::setCurView);
    connect(this, &LiveForm::cur_view_changed, m_pView, &ViewPanel::setCurView);
    connect(m_pPatrol, &PatrolPanel::play_Patrol, m_pVideo, &LiveVideoManager::OnPlayPatrol);
    connect(m_pVideo, &VideoManager::sel_patrol, m_pPatrol, &PatrolPanel::OnSetSelectPatrol);
    // The first pane starts selected.
    m_pVideo->SetSelPane(0);

    if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_LIVE))
        ORVANE_LOG(
            4, "AttachServiceEvent(%d) failed: %d; recordings are not announced", EVENT_GROUP_LIVE, rc);
}

LiveForm::~LiveForm()
{
    // Detached first, while the form is still whole.
    if (const int rc = CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_LIVE))
        ORVANE_LOG(4, "DetachServiceEvent(%d) failed: %d", EVENT_GROUP_LIVE, rc);
    delete ui;
}

void LiveForm::ShowFailure(int code)
{
    // Turns a service result code into its error text for the failure message.
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

void LiveForm::RecoverHistory(std::list<CHN_ID>& channels)
{
    // Goes by signal to the history panel, which stores the channels and redraws.
    emit recover_history(channels);
}

void LiveForm::GetCurView(CViewBean& view) const
{
    m_pVideo->GetCurView(view);
}

void LiveForm::OnPlayView(CViewBean& view)
{
    // Remembered so Save As can reload the view and deleting it can clear the mark.
    m_lCurViewId = view.id;
    m_pVideo->OnPlayView(view);
    emit cur_view_changed(view);
}

void LiveForm::OnHideShowCollectPanel(bool show)
{
    m_bCollectShown = show;
    ui->btnCollect->setVisible(show);
}

void LiveForm::InitPage()
{
    m_pGroup->ReloadTree();
    // Saved views (10, their editing 9) and sequence resources (12, editing 11).
    if (LoginSession::HasPermission(kPermissionView))
        ui->view_patrol->AddButton(ui->btnView);
    else
        ui->view_patrol->RemoveButton(ui->btnView);
    m_pView->SetBtnFrameVisible(LoginSession::HasPermission(kPermissionViewEdit));
    if (LoginSession::HasPermission(kPermissionSequence))
        ui->view_patrol->AddButton(ui->btnPatrol);
    else
        ui->view_patrol->RemoveButton(ui->btnPatrol);
    m_pPatrol->SetBtnFrameVisible(LoginSession::HasPermission(kPermissionSequenceEdit));
    // Permissions are applied every time; the saved state is restored only when m_bOpen is set.
    if (!m_bOpen)
        return;
    int layout = kDefaultLayout;
    long long viewId = 0;
    const int rc = CServiceManager::GetInstance()->GetLastScreenState(m_nScreenId, layout, viewId);
    // Not found means no saved state: layout stays kDefaultLayout and viewId 0, so
    // RestoreScreenState sets that layout and skips the view.
    if (rc != SVC_OK && rc != SVC_ERR_NOT_FOUND)
        ORVANE_LOG(3, "GetLastScreenState(%d) failed: %d", m_nScreenId, rc);
    RestoreScreenState(layout, viewId);
}

void LiveForm::RestoreScreenState(int layout, qint64 viewId)
{
    m_pVideo->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(layout));
    CViewBean view;
    // An id of 0 or less, or one the service cannot load, leaves the current view mark unchanged.
    if (viewId > 0 && CServiceManager::GetInstance()->ViewGetElement(viewId, view) == SVC_OK) {
        m_lCurViewId = viewId;
        emit cur_view_changed(view);
    }
}

void LiveForm::ResetPage()
{
    m_pVideo->ResetPanes();
    m_pView->ClearFilter();
    m_pGroup->ReloadTree();
    m_lCurViewId = -1;
    // An empty view tells the view panel that none is current.
    emit cur_view_changed(CViewBean());
}

void LiveForm::OnDeleteView(qint64 viewId)
{
    // Cleared only when the deleted view is the current one, so Save As never reloads a deleted
    // view.
    if (viewId == m_lCurViewId)
        m_lCurViewId = -1;
}

void LiveForm::on_btnView_clicked()
{
    // Shows the view panel when hidden and hides it only while the channel tree is visible, so at
    // least one of the two stays shown.
    if (!m_pView->isVisible())
        m_pView->show();
    else if (m_pGroup->isVisible())
        m_pView->hide();
}

void LiveForm::on_btnGroup_clicked()
{
    if (!m_pGroup->isVisible())
        m_pGroup->show();
    else if (m_pView->isVisible())
        m_pGroup->hide();
}

void LiveForm::OnOpenCollectDialog(CHN_ID chn)
{
    ChannelCollectDialog dlg(chn, kModuleLive, this);
    dlg.exec();
}

void LiveForm::OnRefreshDeviceChn(DEV_ID dev)
{
    if (const int rc = CServiceManager::GetInstance()->DevRefreshElements(dev))
        ShowFailure(rc);
}

VideoSeqDisplay* LiveForm::SelectedPaneSeq() const
{
    // Null when the manager has no pane at the selected index.
    VideoPlay* pane = m_pVideo->GetPane(m_pVideo->GetSelPaneIndex());
    return pane ? pane->GetSeqDisplay() : nullptr;
}

void LiveForm::OnNext()
{
    // A manager-wide sequence takes the button first; otherwise the selected pane's own sequence,
    // if any.
    if (m_pVideo->IsSeqRunning())
        m_pVideo->NextSeq();
    else if (VideoSeqDisplay* seq = SelectedPaneSeq())
        seq->Next();
}

void LiveForm::OnPrev()
{
    if (m_pVideo->IsSeqRunning())
        m_pVideo->PrevSeq();
    else if (VideoSeqDisplay* seq = SelectedPaneSeq())
        seq->Prev();
}

void LiveForm::OnPause()
{
    if (m_pVideo->IsSeqRunning())
        m_pVideo->PauseResumeSeq();
    else if (VideoSeqDisplay* seq = SelectedPaneSeq())
        seq->PauseResume();
    // The bar is updated so its pause or resume state matches the toggle.
    updatePlayCtrl();
}

void LiveForm::OnResume()
{
    // Resume is the same toggle as Pause.
    OnPause();
}

void LiveForm::updatePlayCtrl()
{
    const VideoSeqDisplay* seq = SelectedPaneSeq();
    const bool paneSeq = seq && seq->IsRunning();
    const bool enabled = paneSeq || m_pVideo->IsSeqRunning();
    // Example: a running, paused pane sequence gives enabled and paused; no pane sequence but a
    // running, unpaused manager sequence gives enabled and not paused; neither gives disabled.
    const bool paused = (paneSeq && seq->IsPaused()) || (m_pVideo->IsSeqRunning() && m_pVideo->IsSeqPaused());
    m_pPlayCtrl->SetSeqStatus(enabled, paused);
}

void LiveForm::onSaveAsView()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CViewBean bean;
    // If the current view cannot be loaded, saving starts from an empty view.
    if (m_lCurViewId != -1 && svc->ViewGetElement(m_lCurViewId, bean) != SVC_OK)
        bean = CViewBean();
    m_pVideo->GetCurView(bean);
    // Only a user view with a real id may be overwritten; for any other the dialog gets -1.
    const long long curId = bean.type == kUserView && bean.id > 0 ? bean.id : -1;
    const QString curName = QString::fromStdString(bean.name);
    ViewSaveDlg dlg(this);
    dlg.setWindowTitle(tr("Save View"));
    dlg.SetCurView(curId, curName);
    if (dlg.exec() != QDialog::Accepted)
        return;
    QString name;
    // True means save under a new name; false overwrites the view held in bean.
    const bool saveAs = dlg.GetSaveAsName(name);
    int rc = SVC_OK;
    if (saveAs) {
        // Id -1 and the user type mark a new operator view.
        bean.id = -1;
        bean.name = name.toStdString();
        bean.type = kUserView;
        rc = svc->ViewAddElement(bean);
    } else {
        rc = svc->ViewModifyElement(bean);
    }
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("View saved successfully.")));
    // The saved view becomes current, with the id bean holds after the service call.
    m_lCurViewId = bean.id;
    emit cur_view_changed(bean);
}

void LiveForm::OnFullScreen()
{
    const bool entering = !m_bFullScreen;
    if (entering) {
        // The screen under the form's centre; without one the desktop's screen for this widget is
        // used.
        QScreen* screen = QGuiApplication::screenAt(mapToGlobal(rect().center()));
        const QRect g = screen ? screen->geometry() : QApplication::desktop()->screenGeometry(this);
        ui->blankFrame->show();
        ui->oLeftPanel->hide();
        m_pPlayCtrl->hide();
        // The bar's flags are kept so leaving full screen restores them.
        m_barFlags = m_pPlayCtrl->windowFlags();
        // The bar becomes its own frameless, on-top tool window so it can float over the
        // full-screen form.
        m_pPlayCtrl->setWindowFlags(
            Qt::Tool | Qt::CoverWindow | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_fullRect = g;
        PlaceBar();
        // The form becomes a frameless top-level window; m_bFullScreen is set only when the timer
        // fires, so eventFilter does nothing during the delay.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        QTimer::singleShot(kFullScreenStepMs, this, &LiveForm::OnFullScreenTimeout);
    } else {
        // Back to a sub-window; leaving takes effect at once, without a timer.
        setWindowFlags(Qt::SubWindow);
        showNormal();
        emit sig_full_screen(m_pageId, false);
        ui->blankFrame->hide();
        ui->oLeftPanel->show();
        m_pPlayCtrl->setWindowFlags(m_barFlags);
        m_pPlayCtrl->show();
        m_bFullScreen = false;
    }
    // Bar and panes are told of the new state in both directions.
    m_pPlayCtrl->SetFullScreen(entering);
    m_pVideo->SetFullScreen(entering);
}

void LiveForm::OnFullScreenTimeout()
{
    showFullScreen();
    // After showFullScreen the form is set to the geometry of the screen under its centre.
    QScreen* screen = QGuiApplication::screenAt(mapToGlobal(rect().center()));
    if (screen)
        setGeometry(screen->geometry());
    emit sig_full_screen(m_pageId, true);
    m_bFullScreen = true;
    // The bar is placed again once the form is full screen.
    PlaceBar();
}

// Example: screen at (1920,0) sized 1920x1080 with a 40-pixel bar gives corners (1920,1040) and
// (3839,1079).
QRect LiveForm::FullScreenBarRect(const QRect& screen, int barHeight)
{
    // Along the screen's own bottom, wherever the screen sits.
    return QRect(
        QPoint(screen.left(), screen.bottom() - barHeight + 1), QPoint(screen.right(), screen.bottom()));
}

void LiveForm::PlaceBar()
{
    m_pPlayCtrl->setGeometry(FullScreenBarRect(m_fullRect, m_pPlayCtrl->height()));
}

bool LiveForm::eventFilter(QObject* watched, QEvent* event)
{
    if (m_bFullScreen) {
        // In full screen the bar hides when the mouse leaves or it deactivates, unless the layout
        // picker is open; entering the blank frame places and shows it again.
        if (watched == m_pPlayCtrl
            && (event->type() == QEvent::Leave || event->type() == QEvent::WindowDeactivate)
            && !m_pPlayCtrl->GetLayoutPicker()->isVisible())
            m_pPlayCtrl->hide();
        else if (watched == ui->blankFrame && event->type() == QEvent::Enter) {
            PlaceBar();
            m_pPlayCtrl->show();
        }
    }
    return PageForm::eventFilter(watched, event);
}

void LiveForm::keyReleaseEvent(QKeyEvent* event)
{
    // Esc leaves full screen; other keys, and Esc outside full screen, go to PageForm.
    if (m_bFullScreen && event->key() == Qt::Key_Escape)
        OnFullScreen();
    else
        PageForm::keyReleaseEvent(event);
}

void LiveForm::OnServiceEvent(CEventBean* event)
{
    if (!event)
        return;
    // One page, the one on screen 0, announces recordings.
    if ((event->type == EVENT_LOCAL_RECORD_WRITTEN || event->type == EVENT_CENTRAL_RECORD_STOPPED)
        && m_nScreenId != 0)
        return;
    // The event is passed by value into the signal, so the queued call does not keep the pointer.
    emit report_event(*event);
}

void LiveForm::OnReportEvent(const CEventBean& event)
{
    if (event.type == EVENT_CENTRAL_RECORD_STOPPED) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Central recording stopped.")));
    } else if (event.type == EVENT_LOCAL_RECORD_WRITTEN) {
        // strParam[0] holds the path of the written recording.
        const QString path = QString::fromStdString(event.strParam[0]);
        const QString folder = CCommonUtil::GetFilePath(path);
        QString text = tr("Recording succeeded (%1).").arg(CCommonUtil::GetFileName(path));
        // A space is put before each "$" in the message.
        text.replace(QLatin1String("$"), QLatin1String(" $"));
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::TYPE_FILE, text, folder.toStdString(), -1, event.strParam[0]));
    }
}

#include "moc_live_form.cpp"
