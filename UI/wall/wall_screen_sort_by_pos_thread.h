#pragma once
// Writes renumbered windows to the wall, one by one; each accepted window goes
// back on its own, the last refusal's code stays for the report.

#include <QList>
#include <QMetaType>

#include <atomic>

#include "kit/waitingdlg.h"
#include "records_wall.h"

// Queued by value: a result still queued when the scene goes is freed with it.
Q_DECLARE_METATYPE(CVideoWallSceneWndInfo)

class WallScreenSortByPosThread : public TaskThread {
    Q_OBJECT

public:
    WallScreenSortByPosThread(WALL_ID wallId, const QList<CVideoWallSceneWndInfo>& records);

    int GetErrorCode() const { return m_nError; }

signals:
    void edit_finished(const CVideoWallSceneWndInfo& record);

protected:
    int Work() override;

private:
    const WALL_ID m_wallId;
    const QList<CVideoWallSceneWndInfo> m_records;
    std::atomic<int> m_nError { 0 };
};
