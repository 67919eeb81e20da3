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
    // A new record the receiver deletes; the window id and the play's code.
    void play_finished(CVideoWallSceneSubWndInfo* record, int wndId, int result);

protected:
    int Work() override;

private:
    const QList<CVideoWallLiveParam> m_requests;
};
