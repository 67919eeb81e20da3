#pragma once
// Live plays of many wall sub-windows in one task: each sub-window is stopped,
// then played; every result goes back on its own as it comes.

#include <QList>

#include <memory>
#include <vector>

#include "kit/waitingdlg.h"
#include "records_wall.h"

class WallBatchPlayThread : public TaskThread {
    Q_OBJECT

public:
    explicit WallBatchPlayThread(const QList<CVideoWallLiveParam>& requests);

signals:
    // A record the task keeps until it is deleted, which comes after every
    // queued result (a receiver gone meanwhile leaves nothing behind); the
    // window id and the play's code.
    void play_finished(CVideoWallSceneSubWndInfo* record, int wndId, int result);

protected:
    int Work() override;

private:
    const QList<CVideoWallLiveParam> m_requests;
    std::vector<std::unique_ptr<CVideoWallSceneSubWndInfo>> m_records;
};
