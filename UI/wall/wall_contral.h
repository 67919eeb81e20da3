#pragma once
// Screen power of one QV wall: the serial port and protocol driving its
// screens, daily turn-on and turn-off times, on or off at once, and a delayed
// turn-off with a notice while it runs.

#include <QWidget>

#include "records_wall.h"

class LabelMovie;
class QTimer;
namespace Ui {
class WallContral;
}

class WallContral : public QWidget {
    Q_OBJECT

public:
    explicit WallContral(WALL_ID wallId, QWidget* parent = nullptr);
    ~WallContral() override;

    WALL_ID WallId() const { return m_wallId; }
    QTimer* DelayTimer() const { return m_pTimer; }
    Ui::WallContral* Form() const { return ui; }

public slots:
    void OnTimingOnChkChanged();
    void OnTimingOffChkChanged();
    void OnDelayChkChanged();
    void OnSaveConfig();
    void OnSwitchOnAll();
    void OnSwitchOffAll();
    void OnCanelSwitchOff();
    void OnDelayTimeOut();

private:
    void InitControls();
    void LoadConfig();
    void EndNotice();

    Ui::WallContral* ui;
    WALL_ID m_wallId = -1;
    CVideoWallScreenCtrlInfo m_ctrl;
    QTimer* m_pTimer = nullptr;
    LabelMovie* m_pMovie = nullptr; // a child of its label
    // What was read: only that is written back.
    bool m_bCtrlRead = false;
    bool m_bTimingRead = false;
};
