#pragma once
// The playback page: the operator picks channels (the playback channel
// tree, the favourites or a saved view), the device or local source, a playback type and a
// day or a time range, and searches. Each search goes to the playback
// controller of one of the page's panes; the answers fill the timeline,
// the recording list and the control bar. Recordings play from the
// timeline or the list, pause, change speed, step, stop and play
// synchronously in all panes; the page can go full screen with panels that
// hide themselves.

#include <QDate>
#include <QList>

#include "kit/page_form.h"
#include "records_view.h"
#include "video/playback_types.h"

class CSmartSearch;
class CollectPanel;
class CShowPictureWidget;
class CustomCalendar;
class CustomDateTimeEdit;
class PlayBackTimelineForm;
class PlaybackPlayctrl;
class PlaybackRightPanel;
class PlaybackVideoChnPanel;
class PlaybackVideoManager;
class QButtonGroup;
class QFrame;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimer;
class RcdTypeComboBox;
class VideoPlay;
class VideoPlaybackMgr;
class ViewPanel;

namespace Ui {
class PlayBackForm;
}

class PlayBackForm : public PageForm {
    Q_OBJECT

public:
    // screen: the video screen of the page's panes (the main window gives 1).
    explicit PlayBackForm(int screen, QWidget* parent = nullptr);
    ~PlayBackForm() override;

    void InitPage() override;
    void ResetPage() override;

    int GetScreenId() const { return m_nScreenId; }
    bool IsCollectPanelShown() const { return m_bCollectShown; }
    int GetPlaybackType() const { return m_nPlaybackType; }
    int GetSourceMode() const { return m_nSourceMode; }
    bool IsSync() const { return m_bSync; }
    bool IsSyncIdle() const { return m_bSyncIdle; }
    int GetSpeed() const { return m_nSpeed; }
    CHN_ID GetCurChannel() const { return m_curChn; }
    QDate GetPageDate() const { return m_pageDate; }
    bool IsFullScreen() const { return m_bFullScreen; }
    const QList<CHN_ID>& GetCalendarChannels() const { return m_calendarChns; }

    // The record type asked of the library for a playback type.
    static int ToRecordType(int playbackType);
    // 0, 100, 200, 300 stay; 1000-1003 give 1000; 3000-3007 give 3000; else 0.
    static int NormalizePlaybackType(int type);
    // Checks a query's time range; shows why it is refused.
    static bool CheckTimeRange(N_TIME_T begin, N_TIME_T end, N_TIME_T maxSpan);
    // What a download may take: channels the library knows and the user may
    // download from; tags and locks only for channels that hold some.
    static bool MayDownload(CHN_ID chn);
    static CHN_SOURCE_RECORD_MAP DownloadableRecords(const CHN_SOURCE_RECORD_MAP& records);
    static CHN_TAG_MAP DownloadableTags(const CHN_TAG_MAP& tags);
    static CHN_LOCK_MAP DownloadableLocks(const CHN_LOCK_MAP& locks);

    void SetSelectChns(QList<CHN_ID>& channels);

public slots:
    void OnHideShowCollectPanel(bool show);
    void on_btnQuery_clicked();
    QList<CHN_ID> GetSelIdList();
    void OnSetPlaybackType(int index);
    void OnBtnDeviceRecordClicked();
    void OnBtnLocalRecordClicked();
    void OnRadioBtnClicked();
    void OnChnCheckedChanged();
    void OnColCheckedChanged();
    void OnOpenCollectDialog(CHN_ID chn);
    void OnBtnSelGroup();
    void OnBtnSelView();
    void GetSelSmartChn(CHN_ID chn);
    void OnViewRecordSearch(CViewBean& view);
    void on_oDivider_clicked();
    void OnCloseAll();
    void OnSelPaneRefresh();
    void OnCurDateChanged(QDate date);
    void OnRefreshRecord(QDate& date, SOURCE_RECORD_MAP* records, int pane);
    void OnRefreshRecord(CHN_RECORD_MAP& records);
    void OnRefreshAlarmRec(CHN_SOURCE_RECORD_MAP* records);
    void OnRefreshPicture(CHN_SNAP_MAP& pictures);
    void OnFinshRecPlay(RECORD_SRC_E source, int pane);
    void OnFinishClosePlayBack();
    void OnPopCalendarDailyRec(QDate date);
    void OnCalendarCurrentPageChanged(int year, int month);
    void OnFinishDailyRec(CRecMonthResult& result);

    // Playing.
    void OnPlayRecord(N_TIME_T time, RECORD_SRC_E source);
    void OnPlaySyncRecord(N_TIME_T time, RECORD_SRC_E source);
    void OnPlayRecord(CRecordBean* record);
    void OnPlayTagTime(N_TIME_T tagTime, int startBefore);
    void OnPlayWndRecord(int pane);
    void OnSyncPlay(bool on);
    void OnPausePlay(bool play);
    void OnChangeSpeed(PLAYBACK_SPEED_E speed);
    void OnStepBack();
    void OnStepForward();
    void OnStop();
    void OnGetPlayTime();
    void OnSetPlayPos(N_TIME_T time, int pane);
    void OnSyncPlayTime(RECORD_SRC_E source, N_TIME_T stdTime, N_TIME_T threshold);
    void OnDrawSmartArea(bool on);
    void OnClearOrFullScreenDraw(bool all);
    void OnSmartRecordSearch(bool smartOnly);
    void OnFullScreen();
    void OnFullScreenTimeout();
    void OnMouseMoveInPane();
    void OnShowPanelTimeout();
    void OnRecordDownload();

    // Tags and locks.
    void OnQuickTag();
    void OnDetailTag();
    void OnModifyOrDelTag(CPlaybackTagInfo& tag, bool del);
    void OnFinishTagModifyDel(CPlaybackTagInfo& tag, bool del);
    void OnFinishAddTag(CPlaybackTagInfo& tag, int pane);
    void OnRefreshRecordTag(CHN_TAG_MAP& tags);
    void OnRefreshRecordTag(QDate date, RECORDTAG_LIST& tags, int pane);
    void OnRefreshRecordLock(CHN_LOCK_MAP& locks);
    void OnRefreshRecordLock(QDate date, RECORDLOCK_LIST& locks, int pane);
    void OnLockRecord(bool on);
    void OnSetRecordLockStartTime(N_TIME_T time, int pane);
    void OnSetRecordLock(N_TIME_T begin, N_TIME_T end);
    void OnUnlockRecord(CPlaybackLockInfo* lock);
    void OnShowLock(CPlaybackLockInfo* lock);
    void OnFinishAddLock(CPlaybackLockInfo& lock, int pane);
    void OnFinishDelLock(int pane, CPlaybackLockInfo& lock);
    void OnRecordCut(bool cutting, int pane);
    void OnSetDowStartTime(N_TIME_T time, int pane);
    void OnSetDowEndTime(int pane);
    void OnDownloadRecrod(N_TIME_T begin, N_TIME_T end);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Widens the right panel beyond its width when the recording rows'
    // times would be cut in the language's font.
    void FitRightPanelToTimes();
    void BuildForm();
    void SetStyleNames();
    void ConnectPanes();
    void RefreshPanels();
    void ShowRightPanel();
    void ApplyPlaybackType(int type);
    void ApplyTypeLayout(int type);
    void SetCalendarChannels(const QList<CHN_ID>& channels, bool fromTree);
    void ClearCalendarMarks();
    // Clears the check marks of the channel tree and the favourites after a query.
    void UncheckTrees();
    void QueryNormal(const QList<CHN_ID>& channels);
    void QuerySmart();
    void QueryRange(const QList<CHN_ID>& channels);
    void QueryLocal(const QList<CHN_ID>& channels);
    void MarkUsedChannels(const QList<CHN_ID>& channels);
    void MarkUsedFromPanes();
    void DispatchQuery(const QList<CHN_ID>& channels);
    void ShowDayData(QDate date);
    void UpdatePlayCtrl();
    void ClearRecordData();
    void ClearPictures();
    void SelectPane(int pane);
    // The selected pane's index when it lies in 0..15, else -1 (logged).
    int SelectedPane() const;
    VideoPlay* Pane(int pane) const;
    VideoPlaybackMgr* Mgr(int pane) const;
    bool IsRecordPlaying(int pane) const;
    int LayoutPaneCount() const;
    void ShowInfo(const QString& text) const;
    void AddTagAt(const QString& name, N_TIME_T time);
    void ConnectMarks(int pane);

    Ui::PlayBackForm* ui;
    int m_nScreenId;
    bool m_bCollectShown = false;
    int m_nSourceMode = 2;
    int m_nPlaybackType = 0;
    bool m_bRightPanelShown = true;
    CHN_ID m_curChn = -1;
    CSmartSearch* m_pSmartSearch = nullptr;
    QTimer* m_pPanelTimer = nullptr;
    int m_nAutoHideCount = 0;
    bool m_bFullScreen = false;
    bool m_bPanelsShown = false;
    bool m_bSync = false;
    int m_nSpeed = PLAYBACK_SPEED_NORMAL;
    bool m_bSyncIdle = true;
    bool m_bViewPicked = false;
    QDate m_pageDate;
    QList<CHN_ID> m_calendarChns;
    // The calendar month asked last; an answer for another month is stale.
    int m_nMonthRequest = 0;

    // Widgets.
    QFrame* m_pSearchType = nullptr;
    QPushButton* m_pBtnDeviceRecord = nullptr;
    QPushButton* m_pBtnLocalRecord = nullptr;
    QButtonGroup* m_pSourceButtons = nullptr;
    QWidget* m_pLeftPanel = nullptr;
    QFrame* m_pFrameRcdType = nullptr;
    RcdTypeComboBox* m_pRcdType = nullptr;
    QPushButton* m_pBtnGroup = nullptr;
    QPushButton* m_pBtnCollect = nullptr;
    QPushButton* m_pBtnView = nullptr;
    QStackedWidget* m_pStacked = nullptr;
    PlaybackVideoChnPanel* m_pGroupPanel = nullptr;
    CollectPanel* m_pCollect = nullptr;
    ViewPanel* m_pView = nullptr;
    QWidget* m_pTimePanel = nullptr;
    CustomCalendar* m_pCalendar = nullptr;
    QWidget* m_pTimeRange = nullptr;
    CustomDateTimeEdit* m_pStartTime = nullptr;
    CustomDateTimeEdit* m_pEndTime = nullptr;
    QWidget* m_pRadioPanel = nullptr;
    QRadioButton* m_pRadioRecord = nullptr;
    QRadioButton* m_pRadioPicture = nullptr;
    QPushButton* m_pBtnQuery = nullptr;
    PlaybackVideoManager* m_pVideoPlay = nullptr;
    CShowPictureWidget* m_pPicturePanel = nullptr;
    QPushButton* m_pDivider = nullptr;
    PlaybackRightPanel* m_pRightPanel = nullptr;
    PlaybackPlayctrl* m_pPlayCtrl = nullptr;
    PlayBackTimelineForm* m_pSearchResult = nullptr;
};
