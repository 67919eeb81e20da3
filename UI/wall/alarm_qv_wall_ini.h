#pragma once
// The alarm window of the video walls, kept across restarts in
// "AlarmLinkQv.ini" of the data folder: which window of which wall it is,
// whether an alarm-linked live plays in it now (with its task number), and
// what the window showed before the alarm (its layout, its sequence resource
// or the channels of its sub-windows). One store for the client, so one alarm
// window for all walls. Callers read and write the fields directly and save
// or load them group by group; the file access is serialised.

#include <map>

#include "ini_flie_cfg_base.h"
#include "records_wall.h"

class CAlarmQVWallIni : public CIniFlieCfgBase {
public:
    // Groups of Save and Load.
    enum Group { GROUP_ALARM = 0, GROUP_WALL_INFO = 1, GROUP_PATROL = 2, GROUP_PANES = 3, GROUP_ALL = 4 };
    // Saved sub-windows beyond this many are not read back.
    static constexpr int kMaxPanes = 64;

    // The client's store, created on first use: the file is read when it
    // exists and written with every group in any case.
    static CAlarmQVWallIni* GetInstance();

    // A store over another file (tests); the same start as GetInstance.
    explicit CAlarmQVWallIni(const QString& path);

    void Save(int group) override;
    void Load(int group) override;
    // Every field back to its default, then saved whole.
    void Reset();

    bool m_bAlarming = false;
    int m_nTaskNo = -1;
    CRTWndIniInfo m_wndInfo;
    COMMON_ID m_nGroupId = -1; // the sequence resource the window ran; > 0 when one ran
    std::map<int, CVideoWallSceneSubWndInfo> m_panes;
};
