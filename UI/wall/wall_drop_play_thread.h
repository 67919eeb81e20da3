#pragma once
// The live play of one wall sub-window as a task: the blocking call runs off
// the user-interface thread; the pane takes the resulting sub-window record
// when the task is done.

#include "kit/waitingdlg.h"
#include "records_wall.h"

class WallDropPlayThread : public TaskThread {
    Q_OBJECT

public:
    WallDropPlayThread(const CVideoWallLiveParam& param, int sceneMode);

    // The sub-window as the play left it (read once the task is done).
    const CVideoWallSceneSubWndInfo& GetResult() const { return m_result; }
    const CVideoWallLiveParam& GetParam() const { return m_param; }

protected:
    int Work() override;

private:
    CVideoWallLiveParam m_param;
    CVideoWallSceneSubWndInfo m_result;
    int m_nSceneMode;
};
