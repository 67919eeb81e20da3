/*
 * Runs the playback page: channel trees and time controls on the left, a grid of up to 16 video
 * panes that each have a VideoPlaybackMgr, a timeline or right-hand result panel, and a play
 * control bar. The playback type m_nPlaybackType and the source m_nSourceMode decide, through
 * RefreshPanels and ApplyTypeLayout, which panels show and which pane layout applies, and
 * switching either closes all playback first. Checked channels, at most 16, drive the month
 * calendar: requests go through pane 0's manager, and OnFinishDailyRec sorts the answers by
 * requester tag and by the month last asked for. Most work arrives through slots wired in
 * ConnectPanes.
 */
#include "playback/play_back_form.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include "common_util.h"
#include "kit/custom_calendar.h"
#include "kit/custom_date_time_edit.h"
#include "kit/login_session.h"
#include "kit/my_messag_box.h"
#include "kit/panelctrl_btn.h"
#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "playback/play_back_timeline_form.h"
#include "playback/playback_file_view.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_right_panel.h"
#include "playback/playback_video_chn_panel.h"
#include "playback/rcd_type_combo_box.h"
#include "playback/playback_picture_view.h"
#include "playback/show_picture_widget.h"
#include "playback/smart_search.h"
#include "service_manager.h"
#include "ui_play_back_form.h"
#include "video/play_ctrl_layout.h"
#include "video/playback_video_manager.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "views/channel_collect_dialog.h"
#include "views/collect_panel.h"
#include "views/view_panel.h"

namespace {
// The most panes and channels handled at once, and the bound of every pane loop here.
constexpr int kPanes = 16;
// Module types of the favourites: their tree on this page, and the dialog a star opens.
constexpr int kModulePlayback = 6;
constexpr int kModuleCollectDialog = 2;
// The values m_nSourceMode takes for the device source and the local source.
constexpr int kSourceDevice = 2;
constexpr int kSourceLocal = 8;
// One week in seconds: 7 × 86400 = 604800.
constexpr N_TIME_T kWeek = 604800;
// requesterTag values that let OnFinishDailyRec tell a page-calendar answer from a
// timeline-calendar answer.
constexpr int kCalendarTag = 0;
constexpr int kTimelineCalendarTag = 1;
// Month marks: centre and device for Smart, every source for Normal.
uint MonthSources(int playbackType)
{
    return playbackType == 300 ? (RECORD_SRC_CENTER | RECORD_SRC_DEVICE)
                               : (RECORD_SRC_CENTER | RECORD_SRC_DEVICE | RECORD_SRC_BACKUP);
}
} // namespace

PlayBackForm::PlayBackForm(int screen, QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::PlayBackForm)
    , m_nScreenId(screen)
{
    RegisterPlaybackMetaTypes();
    BuildForm();

    // The smart search object has no Qt parent; the destructor detaches it from every pane and
    // then deletes it.
    m_pSmartSearch = new CSmartSearch(nullptr);
    // Init runs before ConnectPanes, which looks up each pane and its manager and skips any it
    // cannot find.
    m_pVideoPlay->Init(m_nScreenId, false, kPanes);

    // The timer repeats until it is stopped; its timeouts go to OnShowPanelTimeout.
    m_pPanelTimer = new QTimer(this);
    m_pPanelTimer->setSingleShot(false);

    m_pPlayCtrl->SetPlaybackType(0);
    // The combo starts on the entry whose data is 0, matching SetPlaybackType(0) above and
    // ApplyPlaybackType(0) below.
    m_pRcdType->setCurrentIndex(m_pRcdType->findData(0, Qt::UserRole));
    // activated fires only on a user's choice, so setting the index above does not call
    // OnSetPlaybackType.
    connect(m_pRcdType, QOverload<int>::of(&QComboBox::activated), this, &PlayBackForm::OnSetPlaybackType);

    // Only the right side of the splitter takes extra width.
    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);
    m_pGroupPanel->show();
    RefreshPanels();
    // The edits' times stay 00:00:00 and 23:59:59 from the form.
    const QDate today = QDate::currentDate();
    m_pStartTime->setDate(today);
    m_pEndTime->setDate(today);
    for (CustomDateTimeEdit* edit : { m_pStartTime, m_pEndTime }) {
        edit->SetShowType(2);
        edit->SetTimeFormat(0);
    }

    SetStyleNames();
    ConnectPanes();
    // Pushes the starting type 0 to the channel tree, timeline, right panel and play control.
    ApplyPlaybackType(0);
    ShowRightPanel();
    SelectPane(0);
}

PlayBackForm::~PlayBackForm()
{
    // Each pane drops its smart search pointer before the object is deleted.
    for (int i = 0; i < kPanes; ++i) {
        if (VideoPlay* pane = Pane(i))
            pane->SetSmartSearch(false, nullptr);
    }
    delete m_pSmartSearch;
    delete ui;
}

void PlayBackForm::BuildForm()
{
    // setupUi runs first, because every pointer below is copied from the generated widgets.
    ui->setupUi(this);
    m_pSearchType = ui->SearchType;
    m_pBtnDeviceRecord = ui->btnDeviceRecord;
    m_pBtnLocalRecord = ui->btnLocalRecord;
    m_pLeftPanel = ui->oLeftPanel;
    m_pFrameRcdType = ui->oFrameRcdType;
    m_pRcdType = ui->oRcdType;
    m_pBtnGroup = ui->btnGroup;
    m_pBtnCollect = ui->btnCollect;
    m_pBtnView = ui->btnView;
    m_pStacked = ui->stackedWidget;
    m_pGroupPanel = ui->oGroupPanel;
    m_pCollect = ui->oCollect;
    m_pView = ui->oView;
    m_pTimePanel = ui->oTimePanel;
    m_pCalendar = ui->oCalendar;
    m_pTimeRange = ui->oTimeRange;
    m_pStartTime = ui->oStartTime;
    m_pEndTime = ui->oEndTime;
    m_pRadioPanel = ui->oRadioBtnPanel;
    m_pRadioRecord = ui->radioBtnRecord;
    m_pRadioPicture = ui->radioBtnPicture;
    m_pBtnQuery = ui->btnQuery;
    m_pVideoPlay = ui->oVideoPlay;
    m_pPicturePanel = ui->oPicturePanel;
    m_pDivider = ui->oDivider;
    m_pRightPanel = ui->oRightPanel;
    m_pPlayCtrl = ui->oPlayCtrl;
    m_pSearchResult = ui->oSearchResult;

    ui->splitter->setChildrenCollapsible(false);
    // The two source buttons are exclusive, so a source slot that refuses a switch undoes the
    // click by re-checking the other button.
    m_pSourceButtons = new QButtonGroup(this);
    m_pSourceButtons->setExclusive(true);
    for (QPushButton* b : { m_pBtnDeviceRecord, m_pBtnLocalRecord }) {
        b->setCheckable(true);
        m_pSourceButtons->addButton(b);
    }
    m_pBtnDeviceRecord->setChecked(true);
    m_pRadioRecord->setChecked(true);
    m_bRightPanelShown = true;
    m_pDivider->setCheckable(true);

    // The favourites tree starts checkable; ApplyTypeLayout turns its check boxes off for type
    // 300.
    m_pCollect->SetModuleType(kModulePlayback);
    m_pCollect->SetCheckable(true);
    m_pCollect->SetDragEnabled(false, false, false);
    // Each tab button gets the panel it shows and the stack that holds that panel, and the buttons
    // join channel_collect in this order.
    const std::pair<PanelCtrlBtn*, QWidget*> panels[] = {
        { ui->btnGroup, m_pGroupPanel },
        { ui->btnCollect, m_pCollect },
        { ui->btnView, m_pView },
    };
    for (const auto& entry : panels) {
        entry.first->setCheckable(true);
        entry.first->m_pPanel = entry.second;
        entry.first->m_pParentPanel = m_pStacked;
    }
    m_pView->m_nMode = ViewPanel::MODE_PLAYBACK;
    m_pView->RefreshViewTree();
    for (const auto& entry : panels)
        ui->channel_collect->AddButton(entry.first);
    ui->channel_collect->InitPoint();
    m_pBtnGroup->setChecked(true);
    m_pStacked->setCurrentWidget(m_pGroupPanel);
    // Until the login says the user has favourites.
    m_pBtnCollect->hide();
    ui->frame_tagKeyWords->hide();
}

void PlayBackForm::SetStyleNames()
{
    // The style sheet addresses the widgets by these names.
    m_pSearchType->setObjectName(QString());
    m_pBtnDeviceRecord->setObjectName(QStringLiteral("CustomTabBtn2"));
    m_pBtnLocalRecord->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->channel_collect->setObjectName(QStringLiteral("PanelCtrl"));
    m_pBtnGroup->setObjectName(QStringLiteral("btnChannel"));
    ui->btnTime->setObjectName(QStringLiteral("PanelCtrl"));
    m_pTimePanel->setObjectName(QStringLiteral("PanelBackgroud"));
    m_pStartTime->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    m_pEndTime->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    m_pBtnQuery->setObjectName(QStringLiteral("btnPublic"));
    m_pDivider->setObjectName(QStringLiteral("btnRightPanelCtrl"));
    m_pPlayCtrl->setObjectName(QStringLiteral("PanelBackgroud"));
}

void PlayBackForm::OnBtnSelView()
{
    // Only records that the view tab was picked; OnBtnSelGroup acts on it.
    m_bViewPicked = true;
}

void PlayBackForm::OnBtnSelGroup()
{
    // Back on the channel tab in type 0 after a view was picked, a layout with more windows than
    // kPanes is cut to the 16-pane layout.
    if (m_bViewPicked && m_nPlaybackType == 0
        && CCommonUtil::GetWndCountByViewLayout(m_pVideoPlay->GetCurLayout()) > kPanes)
        m_pVideoPlay->SetPaneLayout(VIDEO_LAYOUT_16);
    // Cleared on every channel-tab click, so the layout is cut at most once per view pick.
    m_bViewPicked = false;
}

// Wires the login session, the trees, the calendar, the timeline, the right panel, the play
// control, the picture panel, and every pane's widget and manager to this form.
void PlayBackForm::ConnectPanes()
{
    using M = VideoPlaybackMgr;
    auto* login = LoginSession::GetInstance();
    connect(login, &LoginSession::hide_collect, this, &PlayBackForm::OnHideShowCollectPanel);
    connect(login, &LoginSession::hide_chn_col_btn, m_pGroupPanel, &PlaybackVideoChnPanel::OnShowColFlag);
    connect(m_pGroupPanel, &DevicePanel::check_changed, this, &PlayBackForm::OnChnCheckedChanged);
    connect(m_pGroupPanel, &PlaybackVideoChnPanel::select_chn, this, &PlayBackForm::GetSelSmartChn);
    connect(m_pGroupPanel, &DevicePanel::open_collect_dialog, this, &PlayBackForm::OnOpenCollectDialog);
    connect(m_pGroupPanel, &DevicePanel::del_collect_chn, m_pCollect, &CollectPanel::OnDeleteOneChn);
    connect(m_pCollect, &CollectPanel::check_changed, this, &PlayBackForm::OnColCheckedChanged);
    connect(m_pCollect, &CollectPanel::select_chn, this, &PlayBackForm::GetSelSmartChn);
    connect(m_pView, &ViewPanel::play_view, this, &PlayBackForm::OnViewRecordSearch);
    connect(m_pBtnGroup, &QPushButton::clicked, this, &PlayBackForm::OnBtnSelGroup);
    connect(m_pBtnView, &QPushButton::clicked, this, &PlayBackForm::OnBtnSelView);
    connect(m_pBtnDeviceRecord, &QPushButton::clicked, this, &PlayBackForm::OnBtnDeviceRecordClicked);
    connect(m_pBtnLocalRecord, &QPushButton::clicked, this, &PlayBackForm::OnBtnLocalRecordClicked);
    connect(m_pRadioRecord, &QRadioButton::clicked, this, &PlayBackForm::OnRadioBtnClicked);
    connect(m_pRadioPicture, &QRadioButton::clicked, this, &PlayBackForm::OnRadioBtnClicked);
    connect(m_pCalendar, &CustomCalendar::currentpage_changed, this, &PlayBackForm::OnCalendarCurrentPageChanged);

    connect(m_pVideoPlay, &VideoManager::close_all_panel, this, &PlayBackForm::OnCloseAll);
    connect(m_pVideoPlay, &VideoManager::sel_pane_refresh, this, &PlayBackForm::OnSelPaneRefresh);
    connect(m_pVideoPlay, &VideoManager::sig_full_screen, this, &PlayBackForm::OnFullScreen);

    connect(m_pSearchResult, &PlayBackTimelineForm::date_changed, this, &PlayBackForm::OnCurDateChanged);
    connect(m_pSearchResult, &PlayBackTimelineForm::playRecord, this, qOverload<N_TIME_T, RECORD_SRC_E>(&PlayBackForm::OnPlayRecord));
    connect(m_pSearchResult, &PlayBackTimelineForm::playSyncRecord, this, &PlayBackForm::OnPlaySyncRecord);
    connect(m_pSearchResult, &PlayBackTimelineForm::get_play_time, this, &PlayBackForm::OnGetPlayTime);
    connect(m_pSearchResult, &PlayBackTimelineForm::sync_play_time, this, &PlayBackForm::OnSyncPlayTime);
    connect(m_pSearchResult, &PlayBackTimelineForm::pop_calendar_daliyrec, this, &PlayBackForm::OnPopCalendarDailyRec);
    // A direct connection runs the slot during the emission, in the emitter's thread.
    connect(m_pSearchResult, &PlayBackTimelineForm::show_lock, this, &PlayBackForm::OnShowLock, Qt::DirectConnection);

    // List pointers travel with the emission: direct connections.
    connect(m_pRightPanel, &PlaybackRightPanel::playRecord, this, qOverload<CRecordBean*>(&PlayBackForm::OnPlayRecord),
        Qt::DirectConnection);
    connect(m_pRightPanel, &PlaybackRightPanel::play_tagfile, this,
        qOverload<CRecordBean*>(&PlayBackForm::OnPlayRecord), Qt::DirectConnection);
    connect(m_pRightPanel, &PlaybackRightPanel::play_tagtime, this, &PlayBackForm::OnPlayTagTime);
    connect(m_pRightPanel, &PlaybackRightPanel::modify_del_tag, this, &PlayBackForm::OnModifyOrDelTag,
        Qt::DirectConnection);
    connect(m_pRightPanel, &PlaybackRightPanel::show_lock, this, &PlayBackForm::OnShowLock, Qt::DirectConnection);
    connect(m_pRightPanel, &PlaybackRightPanel::unlock_record, this, &PlayBackForm::OnUnlockRecord,
        Qt::DirectConnection);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::rec_lock, this, &PlayBackForm::OnLockRecord);
    connect(m_pPlayCtrl->m_pBtnTag, &QPushButton::clicked, this, &PlayBackForm::OnQuickTag);
    connect(m_pPlayCtrl->m_pBtnTagDetail, &QPushButton::clicked, this, &PlayBackForm::OnDetailTag);

    connect(m_pPlayCtrl, &PlaybackPlayctrl::play_record, this, &PlayBackForm::OnPausePlay);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::changePlaySpeed, this, &PlayBackForm::OnChangeSpeed);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::sync_play, this, &PlayBackForm::OnSyncPlay);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::download_event, this, &PlayBackForm::OnRecordDownload);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::smart_area, this, &PlayBackForm::OnDrawSmartArea);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::clear_all_area, this, &PlayBackForm::OnClearOrFullScreenDraw);
    connect(m_pPlayCtrl, &PlaybackPlayctrl::samrtrecord_search, this, &PlayBackForm::OnSmartRecordSearch);
    connect(m_pPlayCtrl->m_pBtnFull, &QPushButton::clicked, this, &PlayBackForm::OnFullScreen);
    connect(m_pPlayCtrl->m_pBtnCloseAll, &QPushButton::clicked, this, &PlayBackForm::OnCloseAll);
    connect(m_pPlayCtrl->m_pBtnSnapAll, &QPushButton::clicked, m_pVideoPlay, &VideoManager::OnClickSnapAll);
    connect(m_pPlayCtrl->m_pBtnStop, &QPushButton::clicked, this, &PlayBackForm::OnStop);
    connect(m_pPlayCtrl->m_pBtnStepBack, &QPushButton::clicked, this, &PlayBackForm::OnStepBack);
    connect(m_pPlayCtrl->m_pBtnStepForward, &QPushButton::clicked, this, &PlayBackForm::OnStepForward);
    connect(m_pPlayCtrl->LayoutPicker(), &PlayCtrlLayout::OnClickLayout, m_pVideoPlay, &VideoManager::SetPaneLayout);
    connect(m_pSmartSearch, &CSmartSearch::smartarea_draw, m_pPlayCtrl, &PlaybackPlayctrl::OnBtnSmartCusotm);
    connect(m_pPanelTimer, &QTimer::timeout, this, &PlayBackForm::OnShowPanelTimeout);
    connect(m_pRightPanel->PictureView(), &PlaybackPictureView::picture_preview, m_pPicturePanel,
        &CShowPictureWidget::PicturePreview);
    connect(m_pPicturePanel, &CShowPictureWidget::picture_changed, m_pRightPanel->PictureView(),
        &PlaybackPictureView::PictureChanged);
    connect(m_pPicturePanel, &CShowPictureWidget::mouse_move, this, &PlayBackForm::OnMouseMoveInPane);

    for (int i = 0; i < kPanes; ++i) {
        VideoPlay* pane = Pane(i);
        VideoPlaybackMgr* mgr = Mgr(i);
        if (!pane || !mgr)
            continue;
        connect(pane, &VideoPlay::play_record, this, &PlayBackForm::OnPlayWndRecord);
        connect(pane, &VideoPlay::mouse_move_in_pane, this, &PlayBackForm::OnMouseMoveInPane);
        connect(pane, &VideoPlay::download_event, this, &PlayBackForm::OnDownloadRecrod);
        // The manager signals that carry maps, dates or results by reference or pointer use direct
        // connections, so the slot runs before the emission returns; the others use the default
        // connection.
        connect(mgr, qOverload<QDate&, SOURCE_RECORD_MAP*, int>(&M::refresh_record), this,
            qOverload<QDate&, SOURCE_RECORD_MAP*, int>(&PlayBackForm::OnRefreshRecord), Qt::DirectConnection);
        connect(mgr, qOverload<CHN_RECORD_MAP&>(&M::refresh_record), this,
            qOverload<CHN_RECORD_MAP&>(&PlayBackForm::OnRefreshRecord), Qt::DirectConnection);
        connect(mgr, &M::refresh_alarmrecord, this, &PlayBackForm::OnRefreshAlarmRec, Qt::DirectConnection);
        connect(mgr, &M::refresh_picture, this, &PlayBackForm::OnRefreshPicture, Qt::DirectConnection);
        connect(mgr, qOverload<RECORD_SRC_E, int>(&M::finish_playback), this, &PlayBackForm::OnFinshRecPlay);
        connect(mgr, &M::finish_close_playback, this, &PlayBackForm::OnFinishClosePlayBack);
        connect(mgr, &M::refresh_play_time, this, &PlayBackForm::OnSetPlayPos);
        connect(mgr, &M::refresh_dailyrecresult, this, &PlayBackForm::OnFinishDailyRec, Qt::DirectConnection);
        connect(mgr, &M::setBtnLockStatus, m_pPlayCtrl, &PlaybackPlayctrl::OnSetBtnLockStatus);
        ConnectMarks(i);
    }
}

// ---- Panels ------------------------------------------------------------------

VideoPlay* PlayBackForm::Pane(int pane) const
{
    // Out-of-range pane numbers give null, so callers test the result rather than the index.
    return (pane >= 0 && pane < kPanes) ? m_pVideoPlay->GetPane(pane) : nullptr;
}

VideoPlaybackMgr* PlayBackForm::Mgr(int pane) const
{
    VideoPlay* p = Pane(pane);
    return p ? p->GetPlaybackMgr() : nullptr;
}

int PlayBackForm::SelectedPane() const
{
    // A selection outside 0 to 15 is logged and becomes -1, which Pane and Mgr then turn into
    // null.
    const int pane = m_pVideoPlay->GetSelPaneIndex();
    if (pane < 0 || pane >= kPanes) {
        ORVANE_LOG(3, "Invalid pane [%d]", pane);
        return -1;
    }
    return pane;
}

void PlayBackForm::SelectPane(int pane)
{
    m_pVideoPlay->SetSelPane(pane);
}

bool PlayBackForm::IsRecordPlaying(int pane) const
{
    VideoPlay* p = Pane(pane);
    if (!p)
        return false;
    // Playback of a record counts as playing whether the record was opened by file or by time.
    const int type = p->GetPlayStatus().playType;
    return type == VIDEO_PLAY_RECORD || type == VIDEO_PLAY_RECORD_BY_TIME;
}

int PlayBackForm::LayoutPaneCount() const
{
    const int n = CCommonUtil::GetWndCountByViewLayout(m_pVideoPlay->GetCurLayout());
    // A layout with more windows than panes is clamped to 16, so a 25-window layout gives 16.
    return qBound(0, n, kPanes);
}

void PlayBackForm::ShowInfo(const QString& text) const
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, text));
}

void PlayBackForm::RefreshPanels()
{
    // Recomputes visibility from m_nSourceMode, m_nPlaybackType, m_bFullScreen and m_bPanelsShown,
    // so it is called again after any of them changes; the local source shows the record and
    // picture radios in place of the type combo.
    const bool local = m_nSourceMode == kSourceLocal;
    ui->frame_tagKeyWords->hide();
    m_pRadioPanel->setVisible(local);
    m_pFrameRcdType->setVisible(!local);
    m_pSearchType->setVisible(!m_bFullScreen);
    // The view tab exists only for the device source outside type 300; when it is hidden, the
    // channel tab is made current so the stack never shows the view panel.
    const bool viewShown = m_nPlaybackType != 300 && !local;
    m_pBtnView->setVisible(viewShown);
    if (!viewShown) {
        m_pBtnGroup->setChecked(true);
        m_pBtnView->setChecked(false);
        m_pStacked->setCurrentWidget(m_pGroupPanel);
    }
    // In full screen the left panel is hidden, and the play control and timeline show only while
    // m_bPanelsShown is set.
    const bool panels = !m_bFullScreen || m_bPanelsShown;
    m_pLeftPanel->setVisible(!m_bFullScreen);
    m_pPlayCtrl->setVisible(panels);
    switch (m_nPlaybackType) {
    case 0:
    case 300:
        m_pSearchResult->setVisible(panels);
        m_pCalendar->show();
        m_pTimeRange->hide();
        m_pVideoPlay->show();
        m_pPicturePanel->hide();
        // Types 0 and 300 use the calendar and timeline; type 300 also hides the right panel and
        // its divider.
        if (m_nPlaybackType == 0) {
            ShowRightPanel();
        } else {
            m_pDivider->hide();
            m_pRightPanel->hide();
        }
        break;
    case 100:
    case 200:
    case 1000:
    case 2000:
    case 3000:
    case 2001:
        m_pSearchResult->hide();
        ShowRightPanel();
        m_pCalendar->hide();
        m_pTimeRange->show();
        // The other types search a time range into the right panel, and 2001 swaps the video grid
        // for the picture panel.
        m_pVideoPlay->setVisible(m_nPlaybackType != 2001);
        m_pPicturePanel->setVisible(m_nPlaybackType == 2001);
        break;
    default:
        // An unknown type is only logged, and the visibility set above for it stays.
        ORVANE_LOG(3, "Invalid playback type [%d]", m_nPlaybackType);
        break;
    }
}

void PlayBackForm::ShowRightPanel()
{
    m_pDivider->show();
    // The divider's checked state is always the inverse of whether the right panel is shown.
    m_pRightPanel->setVisible(m_bRightPanelShown);
    m_pDivider->setChecked(!m_bRightPanelShown);
}

void PlayBackForm::on_oDivider_clicked()
{
    m_bRightPanelShown = !m_bRightPanelShown;
    ShowRightPanel();
}

void PlayBackForm::OnHideShowCollectPanel(bool show)
{
    m_bCollectShown = show;
    m_pBtnCollect->setVisible(show);
    // Hiding the favourites while they are on show falls back to the channel tree.
    if (!show && m_pStacked->currentWidget() == m_pCollect) {
        m_pBtnGroup->setChecked(true);
        m_pStacked->setCurrentWidget(m_pGroupPanel);
    }
}

void PlayBackForm::OnOpenCollectDialog(CHN_ID chn)
{
    // A negative channel id opens no dialog.
    if (chn < 0)
        return;
    ChannelCollectDialog dlg(chn, kModuleCollectDialog, this);
    // The dialog is modal and is destroyed when this slot returns.
    dlg.exec();
}

// ---- Types and sources -------------------------------------------------------

int PlayBackForm::ToRecordType(int playbackType)
{
    // 1002 gives RECORD_TYPE_EVENT + 2 and 3005 gives RECORD_TYPE_VCA + 5; 100, 200 and any other
    // value are logged and fall back to RECORD_TYPE_ALL.
    switch (playbackType) {
    case 0:
        return RECORD_TYPE_ALL;
    case 300:
        return RECORD_TYPE_SMART;
    case 1000:
    case 1001:
    case 1002:
    case 1003:
        return RECORD_TYPE_EVENT + (playbackType - 1000);
    default:
        if (playbackType >= 3000 && playbackType <= 3007)
            return RECORD_TYPE_VCA + (playbackType - 3000);
        ORVANE_LOG(4, "Invalid playback type %d", playbackType);
        return RECORD_TYPE_ALL;
    }
}

// Folds sub-types into their family, 1000 to 1003 into 1000 and 3000 to 3007 into 3000; any other
// value, 2000 and 2001 included, is logged and gives 0.
int PlayBackForm::NormalizePlaybackType(int type)
{
    if (type == 0 || type == 100 || type == 200 || type == 300)
        return type;
    if (type >= 1000 && type <= 1003)
        return 1000;
    if (type >= 3000 && type <= 3007)
        return 3000;
    ORVANE_LOG(4, "Invalid playback type (value: %d)", type);
    return 0;
}

bool PlayBackForm::CheckTimeRange(N_TIME_T begin, N_TIME_T end, N_TIME_T maxSpan)
{
    // An empty or reversed range is refused with a message. A maxSpan of 0 or less turns the
    // length check off; with maxSpan 604800, begin 0 and end 604801 are refused.
    if (end <= begin) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("The start time should be earlier than the end time.")));
        return false;
    }
    if (maxSpan > 0 && end - begin > maxSpan) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("The search time should not exceed one week.")));
        return false;
    }
    return true;
}

void PlayBackForm::OnSetPlaybackType(int)
{
    // The combo's data picks the type, not its index, and sub-types fold through
    // NormalizePlaybackType, so moving between two sub-types of one family changes nothing.
    const int type = NormalizePlaybackType(m_pRcdType->currentData(Qt::UserRole).toInt());
    if (type == m_nPlaybackType)
        return;
    // A pending smart area is submitted with false before the page leaves type 300.
    if (type != 300 && m_pSmartSearch->GetDrawFlag())
        m_pSmartSearch->SubmitArea(false);
    // Playback is closed before the new type is stored, so the close runs under the old type.
    OnCloseAll();
    m_nPlaybackType = type;
    m_bSync = false;
    m_pSearchResult->ResetTimeline();
    // Calendar channels, marks and the smart channel are reset so that nothing carries over to the
    // new type.
    m_calendarChns.clear();
    ClearCalendarMarks();
    m_curChn = -1;
    // Only type 300 disables double click and hands the smart search object to a pane, and only to
    // pane 0.
    m_pVideoPlay->m_bDisableDoubleClick = type == 300;
    if (VideoPlay* pane = Pane(0))
        pane->SetSmartSearch(type == 300, type == 300 ? m_pSmartSearch : nullptr);
    // The panels learn the type first; the pane layout and right-panel state follow.
    ApplyPlaybackType(type);
    ApplyTypeLayout(type);
    SelectPane(0);
}

void PlayBackForm::ApplyPlaybackType(int type)
{
    RefreshPanels();
    m_pGroupPanel->SetPlaybackType(type);
    m_pSearchResult->SetPlayType(type);
    m_pRightPanel->SetPlayType(type);
    m_pPlayCtrl->SetPlaybackType(type);
    // The source mode is passed again so the channel tree matches both the type and the source.
    m_pGroupPanel->SetSourceMode(m_nSourceMode);
    UpdatePlayCtrl();
}

void PlayBackForm::ApplyTypeLayout(int type)
{
    // The smart search takes one channel by click: no check boxes then.
    m_pCollect->SetCheckable(type != 300);
    switch (type) {
    case 300:
        // Type 300 sets pane 0's render scale to 0 and uses a single pane.
        if (VideoPlay* pane = Pane(0))
            CServiceManager::GetInstance()->AvSetRenderScale(pane->GetHwnd(), 0);
        m_bRightPanelShown = true;
        m_pVideoPlay->SetPaneLayout(VIDEO_LAYOUT_1);
        break;
    case 100:
    case 200:
    case 1000:
    case 3000:
        m_bRightPanelShown = true;
        m_pVideoPlay->SetPaneLayout(VIDEO_LAYOUT_1);
        break;
    // 2000 and 2001 keep the right panel's shown state as it was; every other listed type turns it
    // on.
    case 2000:
    case 2001:
        m_pVideoPlay->SetPaneLayout(VIDEO_LAYOUT_1);
        break;
    // Types not listed, 0 among them, turn the right panel on and get four panes.
    default:
        m_bRightPanelShown = true;
        m_pVideoPlay->SetPaneLayout(VIDEO_LAYOUT_4);
        break;
    }
    RefreshPanels();
}

void PlayBackForm::OnBtnDeviceRecordClicked()
{
    // Clicking the source that is already active does nothing.
    if (m_nSourceMode == kSourceDevice)
        return;
    // A refused switch re-checks the local button, which undoes the click in the exclusive group.
    if (MyMessagBox::ShowMsg(1, tr("Switching the source will clear current search results. Continue?"))
        != QDialog::Accepted) {
        m_pBtnLocalRecord->setChecked(true);
        return;
    }
    // Pictures are cleared only when the page leaves type 2001.
    if (m_nPlaybackType == 2001) {
        ClearPictures();
        MarkUsedFromPanes();
    }
    OnCloseAll();
    m_nSourceMode = kSourceDevice;
    m_nSpeed = PLAYBACK_SPEED_NORMAL;
    // The type is read back from the combo, which the local source leaves untouched.
    m_nPlaybackType = NormalizePlaybackType(m_pRcdType->currentData(Qt::UserRole).toInt());
    m_pRcdType->setEnabled(true);
    m_pRightPanel->SetPlayType(1000);
    m_curChn = -1;
    if (m_nPlaybackType != 300 && m_pSmartSearch->GetDrawFlag())
        m_pSmartSearch->SubmitArea(false);
    m_pVideoPlay->m_bDisableDoubleClick = m_nPlaybackType == 300;
    if (VideoPlay* pane = Pane(0))
        pane->SetSmartSearch(m_nPlaybackType == 300, m_nPlaybackType == 300 ? m_pSmartSearch : nullptr);
    MarkUsedFromPanes();
    ApplyPlaybackType(m_nPlaybackType);
    ApplyTypeLayout(m_nPlaybackType);
    SelectPane(0);
}

void PlayBackForm::OnBtnLocalRecordClicked()
{
    if (m_nSourceMode == kSourceLocal)
        return;
    if (MyMessagBox::ShowMsg(1, tr("Switching the source will clear current search results. Continue?"))
        != QDialog::Accepted) {
        m_pBtnDeviceRecord->setChecked(true);
        return;
    }
    m_nSourceMode = kSourceLocal;
    // The local source takes 2000 or 2001 from the radio buttons, and the type is stored before
    // playback is closed.
    m_nPlaybackType = m_pRadioRecord->isChecked() ? 2000 : 2001;
    OnCloseAll();
    m_nSpeed = PLAYBACK_SPEED_NORMAL;
    m_bSync = false;
    m_pSearchResult->ResetTimeline();
    m_calendarChns.clear();
    ClearCalendarMarks();
    m_curChn = -1;
    m_pVideoPlay->m_bDisableDoubleClick = false;
    // Smart search does not apply to the local source, so any pending area is submitted and pane 0
    // is detached.
    if (m_pSmartSearch->GetDrawFlag())
        m_pSmartSearch->SubmitArea(false);
    if (VideoPlay* pane = Pane(0))
        pane->SetSmartSearch(false, nullptr);
    ApplyPlaybackType(m_nPlaybackType);
    ApplyTypeLayout(m_nPlaybackType);
}

void PlayBackForm::OnRadioBtnClicked()
{
    // Both radios share this slot; whichever one is checked decides the type.
    const int type = m_pRadioPicture->isChecked() ? 2001 : 2000;
    if (type == m_nPlaybackType)
        return;
    if (m_nPlaybackType == 2001) {
        ClearPictures();
        MarkUsedFromPanes();
    }
    OnCloseAll();
    m_nPlaybackType = type;
    // Only the panels and play control learn the new type; the pane layout stays as it was.
    ApplyPlaybackType(type);
}

// ---- Channels and the calendar -----------------------------------------------

QList<CHN_ID> PlayBackForm::GetSelIdList()
{
    QList<CHN_ID> channels;
    // Type 300 searches only the channel picked by a click, and only when its id is positive.
    if (m_nPlaybackType == 300) {
        if (m_curChn > 0)
            channels.append(m_curChn);
        return channels;
    }
    // Checked channels come from whichever tree is on show, the channel tree or the favourites.
    if (m_pStacked->currentWidget() == m_pGroupPanel)
        m_pGroupPanel->GetCheckedChns(channels, false);
    else
        m_pCollect->GetCheckedChns(channels, false);
    // More than 16 checked channels are cut to the first 16 after a message.
    if (channels.size() > kPanes) {
        ShowInfo(tr("Up to %1 video channels are allowed at a time.").arg(kPanes));
        channels = channels.mid(0, kPanes);
    }
    return channels;
}

void PlayBackForm::SetSelectChns(QList<CHN_ID>& channels)
{
    // The calendar channels are then recomputed as they would be after a user's check.
    m_pGroupPanel->SetCheckedChns(channels, TREE_NODE_VIDEO, true);
    OnChnCheckedChanged();
}

void PlayBackForm::OnChnCheckedChanged()
{
    // Only type 0 marks the calendar from checks; type 300 takes its one channel from
    // GetSelSmartChn.
    if (m_nPlaybackType != 0)
        return;
    QList<CHN_ID> channels;
    m_pGroupPanel->GetCheckedChns(channels, false);
    SetCalendarChannels(channels, true);
}

void PlayBackForm::OnColCheckedChanged()
{
    if (m_nPlaybackType != 0)
        return;
    QList<CHN_ID> channels;
    m_pCollect->GetCheckedChns(channels, false);
    SetCalendarChannels(channels, false);
}

void PlayBackForm::SetCalendarChannels(const QList<CHN_ID>& channels, bool fromTree)
{
    // Within the limit the list replaces m_calendarChns, and an unchanged list sends no new month
    // request.
    if (channels.size() <= kPanes) {
        if (channels == m_calendarChns)
            return;
        m_calendarChns = channels;
    } else {
        ShowInfo(tr("Up to %1 video channels are allowed at a time.").arg(kPanes));
        // Over the limit the current calendar channels are kept and topped up in check order until
        // there are 16: with 14 kept and 5 new checks, only the first 2 new ones join.
        for (CHN_ID chn : channels) {
            if (m_calendarChns.size() >= kPanes)
                break;
            if (!m_calendarChns.contains(chn))
                m_calendarChns.append(chn);
        }
        // On the channel tree the checks are reset to exactly the kept channels, with its signals
        // blocked so that this does not re-enter OnChnCheckedChanged; the favourites keep their
        // checks.
        if (fromTree) {
            QList<CHN_ID> keep = m_calendarChns;
            QSignalBlocker block(m_pGroupPanel);
            m_pGroupPanel->UncheckAll();
            m_pGroupPanel->SetCheckedChns(keep, TREE_NODE_VIDEO, false);
        }
    }
    // A non-empty list asks again for the month on show; an empty list, or a type without the
    // calendar, clears the marks.
    if (!m_calendarChns.isEmpty() && (m_nPlaybackType == 0 || m_nPlaybackType == 300)) {
        int year = 0;
        int month = 0;
        m_pCalendar->GetCurrentPage(&year, &month);
        OnCalendarCurrentPageChanged(year, month);
    } else {
        ClearCalendarMarks();
    }
}

void PlayBackForm::ClearCalendarMarks()
{
    m_pCalendar->ClearRecMonthResult();
}

void PlayBackForm::UncheckTrees()
{
    m_pGroupPanel->UncheckAll();
    m_pCollect->UncheckAll();
}

void PlayBackForm::GetSelSmartChn(CHN_ID chn)
{
    // The clicked channel is remembered in every type, but only type 300 makes it the calendar's
    // one channel and asks for the month on show.
    m_curChn = chn;
    if (m_nPlaybackType != 300)
        return;
    m_calendarChns = { chn };
    int year = 0;
    int month = 0;
    m_pCalendar->GetCurrentPage(&year, &month);
    OnCalendarCurrentPageChanged(year, month);
}

void PlayBackForm::OnCalendarCurrentPageChanged(int year, int month)
{
    // Old marks are cleared at once, even when no request follows, so a turned page never shows
    // the previous month's marks.
    ClearCalendarMarks();
    VideoPlaybackMgr* mgr = Mgr(0);
    if (!mgr || m_calendarChns.isEmpty() || (m_nPlaybackType != 0 && m_nPlaybackType != 300))
        return;
    CRecMonthInfo info;
    info.channels.assign(m_calendarChns.begin(), m_calendarChns.end());
    info.recordSource = RECORD_SRC_DEVICE;
    info.year = year;
    info.month = month;
    info.requesterTag = kCalendarTag;
    // The month key is year × 100 + month, so year y and month 3 give 100y + 3, and no two months
    // share a key while the month stays within 1 to 12.
    m_nMonthRequest = year * 100 + month;
    // The request goes through pane 0's manager whichever pane is selected, and the answer comes
    // back in OnFinishDailyRec.
    mgr->SearchRecDailyStatus(MonthSources(m_nPlaybackType), info);
}

void PlayBackForm::OnPopCalendarDailyRec(QDate date)
{
    if (m_nPlaybackType != 0 && m_nPlaybackType != 300)
        return;
    // The timeline calendar asks only about the selected pane's channel, but the request still
    // goes through pane 0's manager, and its tag routes the answer to the timeline's calendar.
    VideoPlaybackMgr* selected = Mgr(SelectedPane());
    VideoPlaybackMgr* mgr = Mgr(0);
    if (!selected || !mgr || selected->GetChannel() <= 0 || !date.isValid())
        return;
    CRecMonthInfo info;
    info.channels.push_back(selected->GetChannel());
    info.recordSource = RECORD_SRC_DEVICE;
    info.year = date.year();
    info.month = date.month();
    info.requesterTag = kTimelineCalendarTag;
    mgr->SearchRecDailyStatus(MonthSources(m_nPlaybackType), info);
}

void PlayBackForm::OnFinishDailyRec(CRecMonthResult& result)
{
    if (result.result != SVC_OK)
        return; // the controller has shown the failure; the marks stay as they were
    // Timeline answers are not checked against m_nMonthRequest; only page-calendar answers are.
    if (result.requesterTag == kTimelineCalendarTag) {
        m_pSearchResult->m_pCalendar->SetRecMonthResult(result);
        return;
    }
    // A stale month (the operator turned the page meanwhile) is dropped.
    if (result.year * 100 + result.month != m_nMonthRequest)
        return;
    m_pCalendar->SetRecMonthResult(result);
}

#include "moc_play_back_form.cpp"
