#pragma once
// The toolbar under a wall canvas: wall-level buttons (save scene, open
// windows by layout or coordinates, close all, splice, LEDs on and off, lock
// and unlock all, start and stop all decoding, renumber), a page stack with
// the window page and the LED page, and the tabs that switch between them
// and tell the canvas what to show. It calls no service itself: everything
// goes to the canvas, the selected window or the selected pane, which it
// watches, so that a canvas, window or pane deleted under it is let go.

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <list>

#include "records_video.h"
#include "records_wall.h"
#include "svc_types.h"
#include "video/video_layout.h"
#include "wall/wall_types.h"

class PlayCtrlLayout;
class QButtonGroup;
class QPushButton;
class WallCtrlLed;
class WallCtrlWindow;
class WallPane;
class WallScene;
class WallScreen;
namespace Ui {
class WallCtrlPanel;
}

class WallCtrlPanel : public QWidget {
    Q_OBJECT

public:
    enum Tab : int { TAB_WINDOW = 0, TAB_LED = 1, TAB_MAP = 2 };

    explicit WallCtrlPanel(QWidget* parent = nullptr);
    ~WallCtrlPanel() override;

    // Binds the canvas (null: none; the window and pane go with it).
    void SetWallScene(WallScene* scene);
    // The selected pane (null: none) and its window; refreshes the window page.
    void SetCurPane(WallPane* pane);
    void HideLedTab();
    void SetCurTab(int tab);
    void UpdateButtons();
    // Splitting needs every screen bound to a decoding channel.
    bool CheckCanSplit();

    WallScene* GetWallScene() const { return m_pCurScene; }
    WallPane* GetCurPane() const { return m_pCurPane; }
    WallScreen* GetCurScreen() const { return m_pCurScreen; }
    int GetCurTab() const { return m_nCurTab; }
    int GetMode() const { return m_nMode; }
    const CVideoWallInfo& GetWallInfo() const { return m_wall; }
    const std::list<CVideoWallLEDBean>& GetLedList() const;
    WallCtrlWindow* GetCtrlWindow() const;
    WallCtrlLed* GetLedPage() const;
    PlayCtrlLayout* GetLayoutPicker() const { return m_pLayout; }
    // The hosts connect these three to their own slots.
    QPushButton* GetSaveButton() const;
    QPushButton* GetSplitJointButton() const;
    QPushButton* GetSortByPosButton() const;

    // The layouts offered for splitting the wall, in the picker's order.
    static QList<int> SplitLayouts();

signals:
    void play_record(N_TIME_T time, RECORD_SRC_E src);
    void get_play_time();

public slots:
    void OnFinishPlayback(WallPane* pane);
    void OnRefreshPlayTime(N_TIME_T time, WallPane* pane);
    void OnSetLayout(VIDEO_LAYOUT_E layout);
    // The LED page's requests.
    void OnAddLed();
    void OnEditlLed(COMMON_ID ledId);
    void OnDellLed(COMMON_ID ledId);
    void OnEnablelLed(COMMON_ID ledId, bool enable);

private slots:
    void OnSetBottom();
    void OnSetLock();
    void OnMaximize();
    void OnCloseWnd();
    void OnLiveView();
    void OnPlayback();
    void OnPausePlay(bool pause);
    void OnStopPlay();
    void OnSpeedPlay(PLAYBACK_SPEED_E speed);
    void OnSplitScene();
    void OnSplitScene(VIDEO_LAYOUT_E layout);
    void on_btnPlay_clicked();
    void on_btnStop_clicked();
    void on_btnLock_clicked();
    void on_btnUnlock_clicked();
    void on_btnEnable_clicked();
    void on_btnDisable_clicked();
    void on_btnOpen_clicked();
    void on_btnClose_clicked();
    void on_btnWindow_clicked();
    void on_btnLED_clicked();
    void on_btnMap_clicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void SwitchTab(int tab);
    void SetLedList(const std::list<CVideoWallLEDBean>& leds);
    // Lets go of the window and pane, when they go or the canvas does.
    void UnbindPane();
    WallScene* NeedScene(const char* text = "pCurScene is null") const;
    WallScreen* NeedScreen() const;
    WallPane* NeedPane() const;

    Ui::WallCtrlPanel* ui;
    QPointer<WallScene> m_pCurScene;
    QPointer<WallPane> m_pCurPane;
    QPointer<WallScreen> m_pCurScreen;
    QMetaObject::Connection m_sceneGone;
    QMetaObject::Connection m_paneGone;
    QMetaObject::Connection m_paneChanged;
    QMetaObject::Connection m_screenGone;
    CVideoWallInfo m_wall;
    CADUCapability m_cap;
    int m_nMode = SCENE_MODE_OPERATE;
    int m_nCurTab = TAB_WINDOW;
    PlayCtrlLayout* m_pLayout = nullptr;
    QButtonGroup* m_pTabs = nullptr;
};
