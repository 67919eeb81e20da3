#pragma once
// The pane grid of every page that shows live video. On top of the grid it
// opens what the operator picks (a channel, a group, a dropped channel, a
// sequence resource, a saved view, the alarm pop-up's channel list) and runs
// the live page's two view sequences: the custom views one after another, or
// the channels of all camera groups page by page.

#include <QList>

#include <list>

#include "records_view.h"
#include "video/video_manager.h"

class CustomVideoSeqDisplay;
class DefaultVideoSeqDisplay;

class LiveVideoManager : public VideoManager {
    Q_OBJECT

public:
    explicit LiveVideoManager(QWidget* parent = nullptr);
    ~LiveVideoManager() override;

    // How many panes, from pane 0, group, view and list plays fill or stop.
    void SetMaxPlayCount(int count);
    int GetMaxPlayCount() const { return m_nMaxPlayCount; }
    // The alarm pop-up's channels into panes 0 onwards; the rest are stopped.
    void PlayChnList(const QList<qint64>& ids);

    bool IsSeqRunning() const;
    bool IsSeqPaused() const;
    void NextSeq();
    void PrevSeq();
    void PauseResumeSeq();
    void StopSeq();

    CustomVideoSeqDisplay* GetCustomSeq() const { return m_pCustomSeq; }
    DefaultVideoSeqDisplay* GetDefaultSeq() const { return m_pDefaultSeq; }

signals:
    // Channels the operator just opened (one, or a whole group).
    void record_history(std::list<CHN_ID>& channels);
    // The view a custom view sequence has just shown.
    void setCurPlayView(CViewBean view);

public slots:
    void OnPlayHistory(CHN_ID lChnId);
    void OnPlayStream(CHN_ID lChnId, int lStream);
    void OnPlayGroup(std::list<CHN_ID>& oChnList);
    void OnPlayView(CViewBean& oBean);
    void OnPlayPatrol(COMMON_ID lPatrolId);
    void OnPlayDragVideoChn(int nPane, CHN_ID lChnId);
    void OnPlayCustomViewSeq(QList<qint64>& ids, int interval);
    void OnPlayDefaultViewSeq(CViewBean& view, int interval);
    void OnPlayCustomSeqView(CViewBean oViewBean);
    void OnPlayDefaultSeqView(CViewBean view, std::list<CHN_ID> channels);
    void GetMultiSeqStatus(N_BOOL& running, N_BOOL& paused);
    void SetMultiSeqStatus(N_BOOL running, N_BOOL paused);

protected:
    void ConnectPaneSignals(int pane) override;
    void ResetState() override;

private:
    void PlayDefaultView(const CViewBean& view);
    // Plays a view's resource in a pane, stopping the pane's own sequence first.
    void PlayResIn(VideoPlay* pane, CViewRes res);
    void StopPaneSequence(VideoPlay* pane);
    void RememberView(qint64 viewId);

    CustomVideoSeqDisplay* m_pCustomSeq;
    DefaultVideoSeqDisplay* m_pDefaultSeq;
    int m_nMaxPlayCount = kMaxPanes;
};
