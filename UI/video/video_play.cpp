// The pane's structure: construction, wiring to its parts and its worker,
// destruction, and the accessors of its identity and state.
#include "video/video_play.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <mutex>

#include "service_manager.h"
#include "ui_video_play.h"
#include "ui_video_play_ctrl.h"
#include "ui_video_play_status.h"
#include "video/action_manager.h"
#include "video/custom_slider.h"
#include "video/video_back_thread.h"
#include "video/video_background.h"
#include "video/video_hooks.h"
#include "video/video_label.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"
#include "video/video_play_status_bean.h"
#include "video/playback_types.h"
#include "video/video_playbackmgr.h"
#include "video/video_ptzmanager.h"
#include "video/video_seq_display.h"

// Registers the types that travel through queued signals by the names the signals use, so Qt can
// copy them between the library, worker and UI threads. std::call_once makes the block run once
// for the whole program, however many panes are built and from whichever thread the first one is.
void RegisterVideoMetaTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<CHN_ID>("CHN_ID");
        qRegisterMetaType<N_TIME_T>("N_TIME_T");
        qRegisterMetaType<N_HWND>("N_HWND");
        qRegisterMetaType<DEV_ID>("DEV_ID");
        qRegisterMetaType<CEventBean*>("CEventBean*");
        qRegisterMetaType<VIDEO_PLAY_TYPE_E>("VIDEO_PLAY_TYPE_E");
        // The playback types are registered inside the same once-only block, so they too are
        // registered a single time.
        RegisterPlaybackMetaTypes();
    });
}

namespace {
// A centred widget alone in a horizontal layout on its holder.
void PutCentred(QWidget* holder, QWidget* widget)
{
    // Constructing the layout with the holder as parent installs it as the holder's layout, so the
    // holder must not have a layout yet; the holder then owns it.
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    // With zero margins and AlignCenter the widget keeps its own size and sits in the middle of
    // the holder instead of being stretched over it.
    layout->addWidget(widget, 0, Qt::AlignCenter);
}
} // namespace

// The steps run in a fixed order: widgets first, then the native handle, then the parts that take
// that handle, then the connections, then the worker thread, and the library's event attach last,
// so no call-back can reach a half-built pane.
VideoPlay::VideoPlay(bool isLive, int paneIndex, int screenId, QWidget* parent, int style)
    : QWidget(parent)
    , ui(new Ui::VideoPlay)
    , m_bLive(isLive)
    , m_nPaneIndex(paneIndex)
    , m_nScreenId(screenId)
    , m_nStyle(style)
{
    // Runs before any connection below, so the queued connections find their argument types
    // registered.
    RegisterVideoMetaTypes();
    ui->setupUi(this);
    ui->frame_BK->setFrameShape(QFrame::NoFrame);
    ui->label->setText(QString());
    // The style sheet paints the pane's and the render area's backgrounds.
    setAttribute(Qt::WA_StyledBackground);
    ui->oVideoPlayArea->setAttribute(Qt::WA_StyledBackground);

    m_pSlider = new CustomSlider(Qt::Horizontal, ui->VideoFrame);
    m_pSlider->setObjectName(QStringLiteral("playbackInVideoSlider"));
    // The slider's range is 0 to 1000; a page step of 0 keeps a click on the groove from jumping
    // the position by a page.
    m_pSlider->setMaximum(1000);
    m_pSlider->setPageStep(0);
    m_pSlider->hide();
    // Parented to the pane, so Qt deletes it with the pane; its timeout drives ClickConSnap for
    // continuous snapshots.
    m_pConSnapTimer = new QTimer(this);

    auto* noVideo = new QLabel(ui->oNoVideo);
    noVideo->setObjectName(QStringLiteral("NoVideo"));
    PutCentred(ui->oNoVideo, noVideo);
    m_pResumeBtn = new QPushButton(ui->oPlayRec);
    m_pResumeBtn->setObjectName(QStringLiteral("Resume"));
    PutCentred(ui->oPlayRec, m_pResumeBtn);
    connect(m_pResumeBtn, &QPushButton::clicked, this, &VideoPlay::OnClickPlayRecord);

    // Lets the pane receive dragEnterEvent and dropEvent, which handle dropped panes and files.
    setAcceptDrops(true);

    // The render widget's native window is the pane's handle; only it is
    // made native, and the bar, overlay and slider above it too, so they
    // stack over the picture the library draws.
    ui->oVideoPlayArea->setAttribute(Qt::WA_DontCreateNativeAncestors);
    // Fills its own background, so a new frame repaints the area alone,
    // not the pane's frames and borders under it.
    ui->oVideoPlayArea->setAutoFillBackground(true);
    // Black window colour for the render area, shown where no frame has been drawn.
    QPalette black = ui->oVideoPlayArea->palette();
    black.setColor(QPalette::Window, Qt::black);
    ui->oVideoPlayArea->setPalette(black);
    // winId() forces the native window and returns its id; this must happen before the control
    // bar, PTZ manager and playback controller are built, because each is given the handle.
    m_hWnd = static_cast<N_HWND>(ui->oVideoPlayArea->winId());

    m_pPlayCtrl = new VideoPlayCtrl(m_hWnd, ui->VideoFrame);
    m_pPlayStatus = new VideoPlayStatus(ui->VideoFrame);
    for (QWidget* above : {static_cast<QWidget*>(m_pPlayCtrl), static_cast<QWidget*>(m_pPlayStatus),
             static_cast<QWidget*>(m_pSlider)}) {
        above->setAttribute(Qt::WA_DontCreateNativeAncestors);
        above->setAttribute(Qt::WA_NativeWindow);
    }
    m_pPlayCtrl->hide();
    // The status holder is shared: the bar and overlay are handed to it, and the PTZ manager and
    // playback controller both read and write the same holder.
    m_pStatusBean = new VideoPlayStatusBean(m_pPlayCtrl, m_pPlayStatus);
    m_pPtzManager = new VideoPtzManager(m_pStatusBean, m_hWnd, m_nPaneIndex);
    m_pActions = new ActionManager();
    m_pPlaybackMgr = new VideoPlaybackMgr(m_pStatusBean, m_hWnd, m_nPaneIndex);
    // Parented to the pane yet deleted explicitly in the destructor; deleting a child removes it
    // from its parent's list, so it is not freed twice.
    m_pSeqDisplay = new VideoSeqDisplay(this);
    m_pThread = new VideoBackThread(m_pSeqDisplay);
    // The worker gets no parent because QObject::moveToThread refuses objects that have one.
    m_pWorker = new VideoBackground();

    connect(m_pPlayStatus, &VideoPlayStatus::setCtrlPanel, this, &VideoPlay::OnSetCtrlPanel);
    connect(m_pSlider, &CustomSlider::setCtrlPanel, this, &VideoPlay::OnSetCtrlPanel);
    // Needs m_pActions and m_pPlayCtrl, so it must follow their creation.
    ConnectActions();
    connect(m_pPlayStatus, &VideoPlayStatus::size_changed, this, &VideoPlay::ResizeCtrlStatus);
    connect(ui->label, &VideoLabel::mouseMoveSig, this, &VideoPlay::mouseMoveSlot);
    ConnectWorker();

    // From here on the worker's slots run on m_pThread, reached only through the queued
    // connections made in ConnectWorker.
    m_pWorker->moveToThread(m_pThread);
    m_pThread->start(QThread::InheritPriority);

    m_pPlayStatus->SetCloseVisible(false);
    RefreshToolTip();

    setMinimumSize(20, 20);
    ui->label->setMinimumSize(20, 20);
    // The children would otherwise consume the mouse events; the filter lets the pane see them.
    for (QWidget* child : {static_cast<QWidget*>(ui->label), ui->oNoVideo, ui->oPlayRec, ui->oVideoPlayArea})
        child->installEventFilter(this);
    // Mouse tracking delivers move events over these two areas without a button held.
    ui->oNoVideo->setMouseTracking(true);
    ui->oPlayRec->setMouseTracking(true);

    // OnServiceEvent runs on the library thread; emitting report_event there queues the copied
    // event to this slot on the UI thread.
    connect(this, &VideoPlay::report_event, this, &VideoPlay::OnReportEvent, Qt::QueuedConnection);

    RefreshPlayStatus();
    // A failed attach is only logged: the pane still plays but never hears the library's play
    // events for its handle.
    const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_VIDEO);
    if (rc != SVC_OK)
        ORVANE_LOG(3, "Pane [%d] cannot receive play events: %d", m_nPaneIndex, rc);
}

// Teardown mirrors the constructor: the event source is cut first, then the worker thread, then
// play, and the parts are freed last.
VideoPlay::~VideoPlay()
{
    // No call-back runs or will run once the detach returns.
    const int rc = CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_VIDEO);
    if (rc != SVC_OK)
        ORVANE_LOG(3, "Pane [%d] detach failed: %d", m_nPaneIndex, rc);
    // The request being served finishes; those still queued never run.
    m_pThread->quit();
    // wait() blocks until the thread has finished, which deleting a QThread requires.
    m_pThread->wait();
    // Stops play on the handle while the render area and its native window still exist.
    const int stop = CServiceManager::GetInstance()->AvStopPlay(m_hWnd);
    if (stop != SVC_OK)
        ORVANE_LOG(4, "AvStopPlay on destruction failed: %d", stop);
    // The page's registry must not keep a handle that no longer exists.
    if (!m_pStatusBean->m_bRestricted) {
        // A screen with no registry skips the removal.
        if (auto* registry = videohooks::PlayingRegistryOfScreen(m_nScreenId))
            registry->remove(m_hWnd);
    }
    // m_pThread has already finished, so no request runs on the worker or the sequence while they
    // are deleted.
    delete m_pSeqDisplay;
    delete m_pWorker; // frees the payloads of requests that never ran
    delete m_pPlaybackMgr;
    delete m_pActions;
    delete m_pStatusBean;
    delete m_pPtzManager;
    // The bar and overlay are children of VideoFrame; deleting them here detaches them from it,
    // and deleting ui afterwards frees only the generated form structure, not the widgets.
    delete m_pPlayCtrl;
    delete m_pPlayStatus;
    delete m_pSlider;
    delete ui;
    delete m_pThread; // finished above
    // Event copies still queued to OnReportEvent go with m_pendingEvents.
}

// Menu actions and bar buttons often share one slot (PTZ, fisheye, zoom, snapshot); actions
// connected to a signal of the pane, such as full_screen, snap_all or close_all_inthread, pass the
// request straight on to the grid.
void VideoPlay::ConnectActions()
{
    ActionManager* a = m_pActions;
    connect(a->m_pScale, &QAction::triggered, this, &VideoPlay::onScale);
    connect(a->m_pStretch, &QAction::triggered, this, &VideoPlay::OnStretch);
    connect(a->m_pMaximize, &QAction::triggered, this, &VideoPlay::OnMaximize);
    connect(a->m_pFullScreen, &QAction::triggered, this, &VideoPlay::full_screen);
    connect(a->m_pSnapshot, &QAction::triggered, this, &VideoPlay::onClickSnap);
    connect(a->m_pContinuousSnap, &QAction::triggered, this, &VideoPlay::onClickContinuousSnap);
    connect(a->m_pSnapshotAll, &QAction::triggered, this, &VideoPlay::snap_all);
    connect(a->m_pLocalRecord, &QAction::triggered, this, &VideoPlay::OnRec);
    connect(a->m_pCentralRecord, &QAction::triggered, this, &VideoPlay::OnManualRec);
    connect(a->m_pPtzControl, &QAction::triggered, this, &VideoPlay::onClickPtz);
    connect(a->m_pFisheyeControl, &QAction::triggered, this, &VideoPlay::onClickFisheye);
    connect(a->m_pDigitalZoom, &QAction::triggered, this, &VideoPlay::onClickZoom);
    connect(a->m_pClientConfig, &QAction::triggered, this, &VideoPlay::sys_config);
    connect(a->m_pClose, &QAction::triggered, this, &VideoPlay::OnClickClose);
    connect(a->m_pCloseAll, &QAction::triggered, this, &VideoPlay::close_all_inthread);
    connect(a->m_pStartClip, &QAction::triggered, this, &VideoPlay::OnCut);
    // Start and Stop clip both reach OnCut, so OnCut itself decides which of the two applies.
    connect(a->m_pStopClip, &QAction::triggered, this, &VideoPlay::OnCut);
    connect(a->m_pDownload, &QAction::triggered, this, &VideoPlay::OnDownload);
    connect(a->m_pCameraInfo, &QAction::triggered, this, &VideoPlay::OnViewCameraInfo);
    connect(a->m_pAlarmOut, &QAction::triggered, this, &VideoPlay::OnAlarmOut);
    connect(a->m_pVideoSettings, &QAction::triggered, this, &VideoPlay::OnImageEnhance);
    connect(a->m_pPlayToWall, &QAction::triggered, this, &VideoPlay::OnPlayToVideoWall);
    connect(a->m_pInstantPlayback, &QAction::triggered, this, &VideoPlay::OnToggleInstant);
    connect(a->m_pStreamAuto, &QAction::triggered, this, &VideoPlay::OnClickAutoStream);
    connect(a->m_pStreamMain, &QAction::triggered, this, &VideoPlay::OnClickMainStream);
    connect(a->m_pStreamSub, &QAction::triggered, this, &VideoPlay::OnClickSubStream);
    connect(a->m_pStreamThird, &QAction::triggered, this, &VideoPlay::OnClickThirdStream);
    connect(a->m_pIntercom, &QAction::triggered, this, &VideoPlay::OnToggleIntercom);
    connect(a->m_pVcaRule, &QAction::triggered, this, &VideoPlay::OnClickIva);
    connect(a->m_pManualAlarm, &QAction::triggered, this, &VideoPlay::onClickAlarm);
    connect(a->m_pPlayLocalRecord, &QAction::triggered, this, &VideoPlay::OnPlayLocalVideo);
    connect(a->m_pWindowInfo, &QAction::triggered, this, &VideoPlay::OnWndInfo);

    Ui::VideoPlayCtrl* bar = m_pPlayCtrl->Form();
    connect(bar->btnCut, &QPushButton::clicked, this, &VideoPlay::onClickCut);
    connect(bar->btnPtz, &QPushButton::clicked, this, &VideoPlay::onClickPtz);
    connect(bar->btnFisheye, &QPushButton::clicked, this, &VideoPlay::onClickFisheye);
    connect(bar->btnPlayBack, &QPushButton::clicked, this, &VideoPlay::OnClickPlayback);
    connect(bar->btnRec, &QPushButton::clicked, this, &VideoPlay::onClickRec);
    connect(bar->btnSnap, &QPushButton::clicked, this, &VideoPlay::onClickSnap);
    connect(bar->btnZoom, &QPushButton::clicked, this, &VideoPlay::onClickZoom);
    connect(bar->btnPlay, &QPushButton::clicked, this, &VideoPlay::OnPlayClicked);
    connect(bar->btnStop, &QPushButton::clicked, this, &VideoPlay::OnStopClicked);
    connect(bar->btnAlarmOut, &QPushButton::clicked, this, &VideoPlay::OnAlarmOut);
    connect(bar->btnImageEnhance, &QPushButton::clicked, this, &VideoPlay::OnImageEnhance);
    connect(m_pPlayStatus->Form()->btnClose, &QPushButton::clicked, this, &VideoPlay::OnClickClose);
    connect(m_pPlayCtrl, &VideoPlayCtrl::set_sound, this, &VideoPlay::OnSetSound);
    connect(m_pPlayCtrl, &VideoPlayCtrl::set_intercom, this, &VideoPlay::OnSetIntercom);
    connect(m_pPlayCtrl, &VideoPlayCtrl::setPlaySpeed, this, &VideoPlay::OnSetPlaySpeed);
    // Once the playback controller has set its channel, the pane reads the status again.
    connect(m_pPlaybackMgr, &VideoPlaybackMgr::finish_setchannel, this, &VideoPlay::RefreshPlayStatus);
    connect(m_pConSnapTimer, &QTimer::timeout, this, &VideoPlay::ClickConSnap);
}

// The playback controller has no parent and is not moved, so it lives on the UI thread and its
// connections are direct, except play_file.
void VideoPlay::ConnectWorker()
{
    VideoPlaybackMgr* mgr = m_pPlaybackMgr;
    connect(mgr, &VideoPlaybackMgr::record_cut, this, &VideoPlay::OnRecordCut);
    connect(mgr, &VideoPlaybackMgr::set_err_msg, this, &VideoPlay::setErrMsg);
    connect(mgr, &VideoPlaybackMgr::reset_panel, this, &VideoPlay::ResetPanel);
    connect(mgr, &VideoPlaybackMgr::sig_norecord, this, &VideoPlay::OnNoRecord);
    connect(mgr, &VideoPlaybackMgr::refresh_slider, this, &VideoPlay::OnRefreshSlider);
    connect(mgr, &VideoPlaybackMgr::smartplay_success, this, &VideoPlay::OnOpenSmartAreaDrea);
    // Both a jump to a position and a drag of the handle send the new position to the controller.
    connect(m_pSlider, &CustomSlider::moveToPos, mgr, &VideoPlaybackMgr::OnSetPlayPos);
    connect(m_pSlider, &QSlider::sliderMoved, mgr, &VideoPlaybackMgr::OnSetPlayPos);
    // Queued although on the same thread, so OnPlayFile runs only after the current event has
    // returned.
    connect(this, &VideoPlay::play_file, mgr, &VideoPlaybackMgr::OnPlayFile, Qt::QueuedConnection);

    // Every connection to or from the worker is queued, made before the move.
    constexpr auto queued = Qt::QueuedConnection;
    VideoBackground* w = m_pWorker;
    connect(w, &VideoBackground::sig_norecord, this, &VideoPlay::OnNoRecord, queued);
    connect(w, &VideoBackground::finish_playsound, this, &VideoPlay::OnFinishPlaySound, queued);
    // qOverload picks the handle or the channel variant of start_intercom and of the worker's
    // slot, which share one name.
    connect(this, qOverload<N_HWND>(&VideoPlay::start_intercom), w,
        qOverload<N_HWND>(&VideoBackground::OnStartIntercom), queued);
    connect(this, qOverload<CHN_ID>(&VideoPlay::start_intercom), w,
        qOverload<CHN_ID>(&VideoBackground::OnStartIntercom), queued);
    connect(this, &VideoPlay::stop_intercom, w, &VideoBackground::OnStopIntercom, queued);
    connect(this, &VideoPlay::start_sound, w, &VideoBackground::OnStartSound, queued);
    connect(this, &VideoPlay::stop_sound, w, &VideoBackground::OnStopSound, queued);
    connect(this, &VideoPlay::play_live, w, &VideoBackground::OnPlayLive, queued);
    connect(this, &VideoPlay::change_stream, w, &VideoBackground::OnChangeStream, queued);
    connect(this, &VideoPlay::stop_play, w, &VideoBackground::OnStopPlay, queued);
    connect(this, &VideoPlay::goto_preset, w, &VideoBackground::OnGotoPreset, queued);
    connect(this, &VideoPlay::play_event, w, &VideoBackground::OnPlayEvent, queued);
    ConnectPlayback();
}

// Returns a reference into the status holder, valid only as long as the pane lives.
const CPlayStatusBean& VideoPlay::GetPlayStatus() const
{
    return m_pStatusBean->GetStatus();
}

const VideoCapabilityFlags& VideoPlay::GetCapabilityFlags() const
{
    return m_pStatusBean->Flags();
}

bool VideoPlay::IsPtzSupported() const
{
    return m_pStatusBean->Flags().ptzAllowed;
}

bool VideoPlay::IsSoundOn() const
{
    return m_pStatusBean->m_bLockMarking;
}

// Only records the flag in the status holder; nothing is resized here.
void VideoPlay::SetMaximized(bool on)
{
    m_pStatusBean->m_bMaximized = on;
}

void VideoPlay::SetFullScreen(bool on)
{
    m_pStatusBean->m_bFullScreen = on;
}

qint64 VideoPlay::GetSequenceId() const
{
    return m_pSeqDisplay->GetId();
}

// The source is picked on each call because SetLive can change m_bLive after construction.
CHN_ID VideoPlay::ShownChannel() const
{
    return m_bLive ? m_pStatusBean->GetStatus().chnId : m_pPlaybackMgr->GetChannel();
}

#include "moc_video_play.cpp"
