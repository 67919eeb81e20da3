#include "live/live_form.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

#include "common/txt_err_code.h"
#include "kit/login_session.h"
#include "kit/panelctrl_btn.h"
#include "kit/pop_info.h"
#include "live/history_panel.h"
#include "live/live_play_ctrl.h"
#include "live/live_video_chn_panel.h"
#include "service_manager.h"
#include "svc_codes.h"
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
    return screen == 0 ? 1 : screen;
}

constexpr int kFullScreenStepMs = 100;
constexpr int kDefaultLayout = VIDEO_LAYOUT_4;
constexpr int kUserView = 1;
// Service permissions of the left column's lower panels.
constexpr int kPermissionViewEdit = 9;
constexpr int kPermissionView = 10;
constexpr int kPermissionSequenceEdit = 11;
constexpr int kPermissionSequence = 12;
constexpr int kModuleLive = 1; // the favourites' module type of the live pages

PanelCtrlBtn* MakePanelButton(QWidget* parent, const char* name, const QString& tip)
{
    auto* b = new PanelCtrlBtn(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setCheckable(true);
    return b;
}

QFrame* Background(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QStringLiteral("PanelBackgroud"));
    return f;
}

} // namespace

LiveForm::LiveForm(int screen, QWidget* parent)
    : PageForm(parent)
    , m_nScreenId(screen)
{
    setObjectName(QStringLiteral("LiveForm"));
    setWindowTitle(tr("Live View(%1)").arg(PageNumberOfScreen(screen)));

    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setObjectName(QStringLiteral("splitter"));
    m_pSplitter->setHandleWidth(3);
    m_pSplitter->setFrameShape(QFrame::StyledPanel);
    m_pSplitter->setLineWidth(0);
    auto* main = new QVBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(m_pSplitter);

    m_pLeftPanel = new QWidget(m_pSplitter);
    m_pLeftPanel->setObjectName(QStringLiteral("oLeftPanel"));
    BuildLeftColumn(m_pLeftPanel);

    m_pRightPanel = new QWidget(m_pSplitter);
    m_pRightPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    auto* right = new QVBoxLayout(m_pRightPanel);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    QFrame* frame = Background(m_pRightPanel);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(1, 1, 1, 0);
    m_pVideo = new LiveVideoManager(frame);
    m_pVideo->setObjectName(QStringLiteral("oVideoPlay"));
    m_pBlankFrame = new QFrame(frame);
    m_pBlankFrame->setObjectName(QStringLiteral("blankFrame"));
    m_pBlankFrame->setFixedHeight(5);
    frameLayout->addWidget(m_pVideo, 1);
    frameLayout->addWidget(m_pBlankFrame);
    m_pPlayCtrl = new LivePlayCtrl(m_pRightPanel);
    m_pPlayCtrl->setObjectName(QStringLiteral("oPlayCtrl"));
    right->addWidget(frame, 1);
    right->addWidget(m_pPlayCtrl);
    m_pSplitter->setStretchFactor(0, 0);
    m_pSplitter->setStretchFactor(1, 1);
    m_pSplitter->setSizes({ 260, 1000 });
    m_pBlankFrame->hide();
    m_pPlayCtrl->installEventFilter(this);
    m_pBlankFrame->installEventFilter(this);

    connect(this, &LiveForm::recover_history, m_pHistory, &HistoryPanel::AddHistoryItems);
    connect(this, &LiveForm::report_event, this, &LiveForm::OnReportEvent, Qt::QueuedConnection);
    connect(LoginSession::GetInstance(), &LoginSession::hide_collect, this, &LiveForm::OnHideShowCollectPanel);
    connect(LoginSession::GetInstance(), &LoginSession::hide_chn_col_btn, m_pGroup, &LiveVideoChnPanel::OnShowColFlag);
    connect(m_pGroup, &DevicePanel::open_collect_dialog, this, &LiveForm::OnOpenCollectDialog);
    connect(m_pGroup, &DevicePanel::refresh_device_chn, this, &LiveForm::OnRefreshDeviceChn);
    connect(m_pGroup, &DevicePanel::del_collect_chn, this, &LiveForm::OnDeleteCollectChn);
    // A double-click in the favourites plays by the channel tree's rules.
    connect(m_pCollect, &CollectPanel::connect_live, m_pGroup, &LiveVideoChnPanel::onTreeItemDoubleClicked);
    connect(m_pHistory, &HistoryPanel::play_live, m_pVideo, &LiveVideoManager::OnPlayHistory);

    m_pVideo->Init(m_nScreenId, true, 0);
    connect(m_pGroup, &LiveVideoChnPanel::play_stream, m_pVideo, &LiveVideoManager::OnPlayStream);
    connect(m_pGroup, &LiveVideoChnPanel::play_group, m_pVideo, &LiveVideoManager::OnPlayGroup);
    connect(m_pPlayCtrl->GetLayoutPicker(), &PlayCtrlLayout::OnClickLayout, m_pVideo, &VideoManager::SetPaneLayout);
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
    m_pVideo->SetSelPane(0);

    if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_LIVE))
        ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; recordings are not announced", EVENT_GROUP_LIVE, rc);
}

LiveForm::~LiveForm()
{
    if (const int rc = CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_LIVE))
        ORVANE_LOG(4, "DetachServiceEvent(%d) failed: %d", EVENT_GROUP_LIVE, rc);
}

void LiveForm::BuildLeftColumn(QWidget* left)
{
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    QFrame* leftFrame = Background(left);
    leftLayout->addWidget(leftFrame);
    auto* column = new QVBoxLayout(leftFrame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QFrame* upFrame = Background(leftFrame);
    auto* upLayout = new QVBoxLayout(upFrame);
    upLayout->setContentsMargins(0, 0, 0, 0);
    upLayout->setSpacing(0);
    m_pUpGroup = new PanelCtrlBtnGroup(upFrame);
    m_pUpGroup->setObjectName(QStringLiteral("PanelCtrl"));
    m_pUpGroup->setMinimumHeight(30);
    m_pBtnChannel = MakePanelButton(m_pUpGroup, "btnGroup", tr("Video Channel"));
    m_pBtnCollect = MakePanelButton(m_pUpGroup, "btnCollect", tr("Favorites"));
    m_pBtnHistory = MakePanelButton(m_pUpGroup, "btnHistory", tr("History"));
    auto* point1 = new PanelCtrlBtn(m_pUpGroup);
    point1->setObjectName(QStringLiteral("point1"));
    point1->setMaximumWidth(24);
    auto* upBar = new QHBoxLayout(m_pUpGroup);
    upBar->setContentsMargins(0, 0, 0, 0);
    upBar->addWidget(m_pBtnChannel);
    upBar->addWidget(m_pBtnCollect);
    upBar->addWidget(m_pBtnHistory);
    upBar->addStretch(1);
    upBar->addWidget(point1);
    m_pUpStack = new QStackedWidget(upFrame);
    m_pUpStack->setObjectName(QStringLiteral("up_stackedWidget"));
    m_pHistory = new HistoryPanel(m_pUpStack);
    m_pHistory->setObjectName(QStringLiteral("oHistory"));
    m_pCollect = new CollectPanel(m_pUpStack);
    m_pCollect->setObjectName(QStringLiteral("oCollect"));
    m_pGroup = new LiveVideoChnPanel(m_pUpStack);
    m_pGroup->setObjectName(QStringLiteral("oGroup"));
    m_pUpStack->addWidget(m_pHistory);
    m_pUpStack->addWidget(m_pCollect);
    m_pUpStack->addWidget(m_pGroup);
    m_pUpStack->setCurrentIndex(2);
    upLayout->addWidget(m_pUpGroup);
    upLayout->addWidget(m_pUpStack, 1);

    QFrame* bottomFrame = Background(leftFrame);
    auto* bottomLayout = new QVBoxLayout(bottomFrame);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(0);
    m_pBottomGroup = new PanelCtrlBtnGroup(bottomFrame);
    m_pBottomGroup->setObjectName(QStringLiteral("PanelCtrl"));
    m_pBottomGroup->setMinimumHeight(30);
    m_pBtnView = MakePanelButton(m_pBottomGroup, "btnView", tr("View"));
    m_pBtnPatrol = MakePanelButton(m_pBottomGroup, "btnPatrol", tr("Sequence Resource"));
    auto* point2 = new PanelCtrlBtn(m_pBottomGroup);
    point2->setObjectName(QStringLiteral("point2"));
    point2->setMaximumWidth(24);
    auto* bottomBar = new QHBoxLayout(m_pBottomGroup);
    bottomBar->setContentsMargins(0, 0, 0, 0);
    bottomBar->addWidget(m_pBtnView);
    bottomBar->addWidget(m_pBtnPatrol);
    bottomBar->addStretch(1);
    bottomBar->addWidget(point2);
    m_pBottomStack = new QStackedWidget(bottomFrame);
    m_pBottomStack->setObjectName(QStringLiteral("bottom_stackedWidget"));
    m_pView = new ViewPanel(m_pBottomStack);
    m_pView->setObjectName(QStringLiteral("oView"));
    m_pPatrol = new PatrolPanel(m_pBottomStack);
    m_pPatrol->setObjectName(QStringLiteral("oPatrol"));
    m_pBottomStack->addWidget(m_pView);
    m_pBottomStack->addWidget(m_pPatrol);
    m_pBottomStack->setCurrentIndex(0);
    bottomLayout->addWidget(m_pBottomGroup);
    bottomLayout->addWidget(m_pBottomStack, 1);
    column->addWidget(upFrame, 1);
    column->addWidget(bottomFrame);

    // The designer names join the slots; the style sheet knows two buttons by other names.
    QMetaObject::connectSlotsByName(this);
    m_pBtnChannel->setObjectName(QStringLiteral("btnChannel"));
    m_pBtnPatrol->setObjectName(QStringLiteral("btnPatrol1"));

    m_pBtnChannel->m_pPanel = m_pGroup;
    m_pBtnChannel->m_pParentPanel = m_pUpStack;
    point1->m_pPanel = m_pGroup;
    point1->m_pParentPanel = m_pUpStack;
    m_pBtnCollect->m_pPanel = m_pCollect;
    m_pBtnCollect->m_pParentPanel = m_pUpStack;
    m_pBtnHistory->m_pPanel = m_pHistory;
    m_pBtnHistory->m_pParentPanel = m_pUpStack;
    m_pBtnView->m_pPanel = m_pView;
    m_pBtnView->m_pParentPanel = m_pBottomStack;
    point2->m_pPanel = m_pView;
    point2->m_pParentPanel = m_pBottomStack;
    m_pBtnPatrol->m_pPanel = m_pPatrol;
    m_pBtnPatrol->m_pParentPanel = m_pBottomStack;

    m_pUpGroup->m_pPoint = point1;
    m_pUpGroup->AddButton(m_pBtnChannel);
    m_pUpGroup->AddButton(m_pBtnCollect);
    m_pUpGroup->AddButton(m_pBtnHistory);
    m_pUpGroup->InitPoint();
    m_pBottomGroup->m_pPoint = point2;
    m_pBottomGroup->AddButton(m_pBtnView);
    m_pBottomGroup->AddButton(m_pBtnPatrol);
    m_pBottomGroup->InitPoint();
    auto* groups = new PanelCtrlBtnGroupPanel(this);
    groups->hide();
    groups->AddGroup(m_pUpGroup);
    groups->AddGroup(m_pBottomGroup);

    m_pBottomStack->hide();
    m_pGroup->show();
    point1->setStyleSheet(QStringLiteral("background: url(:/pic/button/pull_down.png)center no-repeat;"));
    point2->setStyleSheet(QStringLiteral("background: url(:/pic/button/pull_up.png)center no-repeat;"));
    m_pBtnChannel->setChecked(true);
    m_pCollect->SetCheckable(false);
    m_pCollect->SetModuleType(kModuleLive);
    m_pCollect->SetDragEnabled(true, false, false);
    // The favourites follow the login; the history keeps its list out of sight.
    m_pBtnCollect->hide();
    m_pBtnHistory->hide();
}

void LiveForm::ShowFailure(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

void LiveForm::RecoverHistory(std::list<CHN_ID>& channels)
{
    emit recover_history(channels);
}

void LiveForm::GetCurView(CViewBean& view) const
{
    m_pVideo->GetCurView(view);
}

void LiveForm::OnPlayView(CViewBean& view)
{
    m_lCurViewId = view.id;
    m_pVideo->OnPlayView(view);
    emit cur_view_changed(view);
}

void LiveForm::OnHideShowCollectPanel(bool show)
{
    m_bCollectShown = show;
    m_pBtnCollect->setVisible(show);
}

void LiveForm::InitPage()
{
    m_pGroup->ReloadTree();
    // Saved views (10, their editing 9) and sequence resources (12, editing 11).
    if (LoginSession::HasPermission(kPermissionView))
        m_pBottomGroup->AddButton(m_pBtnView);
    else
        m_pBottomGroup->RemoveButton(m_pBtnView);
    m_pView->SetBtnFrameVisible(LoginSession::HasPermission(kPermissionViewEdit));
    if (LoginSession::HasPermission(kPermissionSequence))
        m_pBottomGroup->AddButton(m_pBtnPatrol);
    else
        m_pBottomGroup->RemoveButton(m_pBtnPatrol);
    m_pPatrol->SetBtnFrameVisible(LoginSession::HasPermission(kPermissionSequenceEdit));
    if (!m_bOpen)
        return;
    int layout = kDefaultLayout;
    long long viewId = 0;
    const int rc = CServiceManager::GetInstance()->GetLastScreenState(m_nScreenId, layout, viewId);
    if (rc != SVC_OK && rc != SVC_ERR_NOT_FOUND)
        ORVANE_LOG(3, "GetLastScreenState(%d) failed: %d", m_nScreenId, rc);
    RestoreScreenState(layout, viewId);
}

void LiveForm::RestoreScreenState(int layout, qint64 viewId)
{
    m_pVideo->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(layout));
    CViewBean view;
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
    emit cur_view_changed(CViewBean());
}

void LiveForm::OnDeleteView(qint64 viewId)
{
    if (viewId == m_lCurViewId)
        m_lCurViewId = -1;
}

void LiveForm::on_btnView_clicked()
{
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

void LiveForm::OnDeleteCollectChn(CHN_ID chn)
{
    if (chn < 0)
        return;
    if (const int rc = CServiceManager::GetInstance()->AvDelOneChn(chn))
        ShowFailure(rc);
}

void LiveForm::OnRefreshDeviceChn(DEV_ID dev)
{
    if (const int rc = CServiceManager::GetInstance()->DevRefreshElements(dev))
        ShowFailure(rc);
}

VideoSeqDisplay* LiveForm::SelectedPaneSeq() const
{
    VideoPlay* pane = m_pVideo->GetPane(m_pVideo->GetSelPaneIndex());
    return pane ? pane->GetSeqDisplay() : nullptr;
}

void LiveForm::OnNext()
{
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
    updatePlayCtrl();
}

void LiveForm::OnResume()
{
    OnPause();
}

void LiveForm::updatePlayCtrl()
{
    const VideoSeqDisplay* seq = SelectedPaneSeq();
    const bool paneSeq = seq && seq->IsRunning();
    const bool enabled = paneSeq || m_pVideo->IsSeqRunning();
    const bool paused = (paneSeq && seq->IsPaused()) || (m_pVideo->IsSeqRunning() && m_pVideo->IsSeqPaused());
    m_pPlayCtrl->SetSeqStatus(enabled, paused);
}

void LiveForm::onSaveAsView()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CViewBean bean;
    if (m_lCurViewId != -1 && svc->ViewGetElement(m_lCurViewId, bean) != SVC_OK)
        bean = CViewBean();
    m_pVideo->GetCurView(bean);
    const long long curId = bean.type == kUserView && bean.id > 0 ? bean.id : -1;
    const QString curName = QString::fromStdString(bean.name);
    ViewSaveDlg dlg(this);
    dlg.setWindowTitle(tr("Save View"));
    dlg.SetCurView(curId, curName);
    if (dlg.exec() != QDialog::Accepted)
        return;
    QString name;
    const bool saveAs = dlg.GetSaveAsName(name);
    int rc = SVC_OK;
    if (saveAs) {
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
    m_lCurViewId = bean.id;
    emit cur_view_changed(bean);
}

void LiveForm::OnFullScreen()
{
    const bool entering = !m_bFullScreen;
    if (entering) {
        QScreen* screen = QGuiApplication::screenAt(mapToGlobal(rect().center()));
        const QRect g = screen ? screen->geometry() : QApplication::desktop()->screenGeometry(this);
        m_pBlankFrame->show();
        m_pLeftPanel->hide();
        m_pPlayCtrl->hide();
        m_barFlags = m_pPlayCtrl->windowFlags();
        m_pPlayCtrl->setWindowFlags(Qt::Tool | Qt::CoverWindow | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_fullRect = g;
        PlaceBar();
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        QTimer::singleShot(kFullScreenStepMs, this, &LiveForm::OnFullScreenTimeout);
    } else {
        setWindowFlags(Qt::SubWindow);
        showNormal();
        emit sig_full_screen(m_pageId, false);
        m_pBlankFrame->hide();
        m_pLeftPanel->show();
        m_pPlayCtrl->setWindowFlags(m_barFlags);
        m_pPlayCtrl->show();
        m_bFullScreen = false;
    }
    m_pPlayCtrl->SetFullScreen(entering);
    m_pVideo->SetFullScreen(entering);
}

void LiveForm::OnFullScreenTimeout()
{
    showFullScreen();
    QScreen* screen = QGuiApplication::screenAt(mapToGlobal(rect().center()));
    if (screen)
        setGeometry(screen->geometry());
    emit sig_full_screen(m_pageId, true);
    m_bFullScreen = true;
    PlaceBar();
}

void LiveForm::PlaceBar()
{
    // Along the screen's own bottom, wherever the screen sits.
    const QRect& g = m_fullRect;
    const int barHeight = m_pPlayCtrl->height();
    m_pPlayCtrl->setGeometry(QRect(QPoint(g.left(), g.bottom() - barHeight + 1), QPoint(g.right(), g.bottom())));
}

bool LiveForm::eventFilter(QObject* watched, QEvent* event)
{
    if (m_bFullScreen) {
        if (watched == m_pPlayCtrl
            && (event->type() == QEvent::Leave || event->type() == QEvent::WindowDeactivate)
            && !m_pPlayCtrl->GetLayoutPicker()->isVisible())
            m_pPlayCtrl->hide();
        else if (watched == m_pBlankFrame && event->type() == QEvent::Enter) {
            PlaceBar();
            m_pPlayCtrl->show();
        }
    }
    return PageForm::eventFilter(watched, event);
}

void LiveForm::keyReleaseEvent(QKeyEvent* event)
{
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
    if ((event->type == EVENT_LOCAL_RECORD_WRITTEN || event->type == EVENT_CENTRAL_RECORD_STOPPED) && m_nScreenId != 0)
        return;
    emit report_event(new CEventBean(*event));
}

void LiveForm::OnReportEvent(CEventBean* event)
{
    if (!event)
        return;
    const std::unique_ptr<CEventBean> owned(event);
    if (event->type == EVENT_CENTRAL_RECORD_STOPPED) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Central recording stopped.")));
    } else if (event->type == EVENT_LOCAL_RECORD_WRITTEN) {
        const QString path = QString::fromStdString(event->strParam[0]);
        const QString folder = CCommonUtil::GetFilePath(path);
        QString text = tr("Recording succeeded (%1).").arg(CCommonUtil::GetFileName(path));
        text.replace(QLatin1String("$"), QLatin1String(" $"));
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::TYPE_FILE, text, folder.toStdString(), -1, event->strParam[0]));
    }
}
