#pragma once
// The window page of the wall toolbar: split layouts, bottom, lock and full
// screen of the selected wall window, the play controls of its selected
// sub-window pane (start decoding, pause, stop, live view, playback, speed,
// the play timeline) and the pane's resource list. Requests leave as
// signals for the wall toolbar; only the resource list's stream, preset and
// remove go straight to the pane the list shows.

#include <QPointer>
#include <QWidget>

#include "records_video.h"
#include "svc_types.h"
#include "video/video_layout.h"
#include "wall/wall_types.h"

class PlayCtrlLayout;
class WallPane;
class WallScreen;
namespace Ui {
class WallCtrlWindow;
}

class WallCtrlWindow : public QWidget {
    Q_OBJECT

public:
    // What the selected pane does, as the controls show it.
    enum PlayKind : int { PLAY_IDLE = 0, PLAY_LIVE = 2, PLAY_BACK = 4, PLAY_SEQUENCE = 6, PLAY_ALARM_LINK = 10 };

    explicit WallCtrlWindow(QWidget* parent = nullptr);
    ~WallCtrlWindow() override;

    void SetWallMode(bool fullScreen, bool wndOperate, int mode);
    int GetWallMode() const { return m_nMode; }
    // The one refresh: the pane's window buttons, then its play controls.
    void SetCurPane(WallPane* pane);
    void RefreshWndButtons(WallScreen* screen);
    void RefreshPlayCtrls(WallScreen* screen, WallPane* pane);
    void SetLayoutButtons(const QList<int>& layouts);
    void SetPlayPos(N_TIME_T time);
    int GetPlayKind() const { return m_nPlayKind; }
    PlayCtrlLayout* GetLayoutPicker() const { return m_pLayout; }

    // Hides a shown layout picker, or opens it with its bottom edge just above the button.
    static void TogglePicker(PlayCtrlLayout* picker, QWidget* button);

    // The speed table: slider positions 0 to 11 and their codes.
    static constexpr int kSpeedCount = 12;
    static int SpeedCode(int position);
    // The position of a code; -1 when the table has none.
    static int SpeedPosition(int code);

signals:
    void set_layout(VIDEO_LAYOUT_E layout);
    void set_bottom();
    void set_lock();
    void maximize();
    void close_wnd();
    void stop_play();
    void live_view();
    void play_back();
    void pause_play(bool pause);
    void speed_play(PLAYBACK_SPEED_E speed);
    void play_record(N_TIME_T time, RECORD_SRC_E src);
    void get_play_time();

public slots:
    void on_btnPlay_clicked();
    void OnSpeedChanged(int position);

private slots:
    void on_btn1_clicked();
    void on_btn4_clicked();
    void on_btn9_clicked();
    void on_btn16_clicked();
    void on_btnLayout_clicked();
    void on_btnBottom_clicked();
    void on_btnLock_clicked();
    void on_btnFull_clicked();
    void on_btnClose_clicked();
    void OnChangeStream(void* pane, int stream);
    void OnChangePreset(void* pane, CHN_ID chn, int preset);
    void OnDeleteAll(void* pane);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void ShowSequenceState(WallScreen* screen);
    void ShowPlaybackState(WallPane* pane);
    void ShowLiveState(WallPane* pane);
    void ShowIdleState(WallPane* pane);
    // Playback is not offered on a local scene.
    void ShowPlaybackButton(bool enabled);
    void SetPlayTip();
    void SetLockTip();
    // The pane the resource list shows, while it lives.
    WallPane* ListPane(void* pane) const;

    Ui::WallCtrlWindow* ui;
    PlayCtrlLayout* m_pLayout = nullptr;
    int m_nMode = SCENE_MODE_OPERATE;
    int m_nPlayKind = PLAY_IDLE;
    QPointer<WallPane> m_pListPane;
};
