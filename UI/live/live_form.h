#pragma once
// A live view page: a left column of resource panels (channel tree,
// favourites, recent channels, saved views, sequence resources) beside the
// pane grid of one live screen and its play control bar. The page wires the
// panels to the grid, saves the panes as a view, runs full screen and the
// sequence buttons, announces recordings (group 14) and owns the record of
// which channels play in which live panes.

#include <QPointer>
#include <QRect>

#include <list>

#include "common/queued_records.h"
#include "kit/page_form.h"
#include "kit/page_hooks.h"
#include "observer.h"
#include "records_event.h"
#include "records_view.h"
#include "svc_types.h"

class CollectPanel;
class HistoryPanel;
class LivePlayCtrl;
class LiveVideoChnPanel;
class LiveVideoManager;
class PatrolPanel;
class ViewPanel;
class PlayingChannelRegistry;
namespace Ui {
class LiveForm;
}

class LiveForm : public PageForm, public ILiveScreenPage, public IObserver<CEventBean> {
    Q_OBJECT

public:
    // screen: the video screen of the page's panes (0, 2, 3 or 4).
    explicit LiveForm(int screen, QWidget* parent = nullptr);
    ~LiveForm() override;

    int GetScreenId() const override { return m_nScreenId; }
    bool IsCollectPanelShown() const { return m_bCollectShown; }
    bool IsFullScreen() const { return m_bFullScreen; }
    qint64 GetCurViewId() const { return m_lCurViewId; }

    void RecoverHistory(std::list<CHN_ID>& channels) override;
    void GetCurView(CViewBean& view) const override;
    void InitPage() override;
    void ResetPage() override;

    // Which panes of the live pages play which channel; the channel trees
    // refresh their playing marks on the registry's refresh_playing().
    static void AddPlayingChn(CHN_ID chn, N_HWND hWnd);
    static void RemovePlayingPane(N_HWND hWnd);
    static PlayingChannelRegistry* PlayingRegistry();

    // Observer call-back on a service thread: copies and posts.
    void OnServiceEvent(CEventBean* event) override;

    LiveVideoManager* GetVideoManager() const { return m_pVideo; }
    LiveVideoChnPanel* GetChannelPanel() const { return m_pGroup; }
    HistoryPanel* GetHistoryPanel() const { return m_pHistory; }
    CollectPanel* GetCollectPanel() const { return m_pCollect; }
    ViewPanel* GetViewPanel() const { return m_pView; }
    PatrolPanel* GetPatrolPanel() const { return m_pPatrol; }
    LivePlayCtrl* GetPlayCtrl() const { return m_pPlayCtrl; }
    // Where the play bar goes in full screen on that screen.
    static QRect FullScreenBarRect(const QRect& screen, int barHeight);
    // The layout and view last shown on the screen: the layout applied, the view marked.
    void RestoreScreenState(int layout, qint64 viewId);

signals:
    void report_event(const CEventBean& event);
    void recover_history(std::list<CHN_ID>& channels);
    // The view the page now calls current (played, saved or restored); the
    // saved-view panel marks it.
    void cur_view_changed(CViewBean view);

public slots:
    void OnPlayView(CViewBean& view) override;
    void OnHideShowCollectPanel(bool show);
    void OnFullScreen();
    void OnFullScreenTimeout();
    void onSaveAsView();
    void OnPrev();
    void OnNext();
    void OnPause();
    void OnResume();
    void updatePlayCtrl();
    void OnDeleteView(qint64 viewId);
    void OnReportEvent(const CEventBean& event);
    void on_btnView_clicked();
    void on_btnGroup_clicked();
    void OnOpenCollectDialog(CHN_ID chn);
    void OnRefreshDeviceChn(DEV_ID dev);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void ShowFailure(int code);
    void PlaceBar();
    class VideoSeqDisplay* SelectedPaneSeq() const;

    Ui::LiveForm* ui;
    int m_nScreenId;
    bool m_bFullScreen = false;
    qint64 m_lCurViewId = -1;
    bool m_bCollectShown = false;
    Qt::WindowFlags m_barFlags;
    QRect m_fullRect; // the screen the page covers in full screen

    HistoryPanel* m_pHistory;
    LiveVideoChnPanel* m_pGroup;
    CollectPanel* m_pCollect;
    ViewPanel* m_pView;
    PatrolPanel* m_pPatrol;
    LiveVideoManager* m_pVideo;
    LivePlayCtrl* m_pPlayCtrl;
};
