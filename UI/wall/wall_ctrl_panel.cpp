/*
 * Runs the toolbar under a wall canvas. It binds one WallScene, and the selected WallPane with its
 * WallScreen, through QPointer and destroyed connections, so that each is let go when it is
 * deleted. SetWallScene copies the wall info, capability and mode from the canvas, and
 * UpdateButtons derives from those and the current tab which buttons show. Requests from the
 * window page, the LED page and the toolbar's own buttons pass through NeedScene, NeedScreen or
 * NeedPane, which log and return null when nothing is bound, and then go to the canvas, window or
 * pane. After a request the canvas or pane may refuse, the window page is refreshed from the pane
 * so its controls show the real state.
 */
#include "wall/wall_ctrl_panel.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHideEvent>
#include <QThread>

#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_wall_ctrl_panel.h"
#include "video/play_ctrl_layout.h"
#include "wall/wall_ctrl_led.h"
#include "wall/wall_ctrl_window.h"
#include "wall/wall_pane.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"

WallCtrlPanel::WallCtrlPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallCtrlPanel)
{
    ui->setupUi(this);
    ui->frame_1->setObjectName(QStringLiteral("PlayCtrlPanel"));
    ui->btnSave->setObjectName(QStringLiteral("btnSavePanel"));
    ui->divider->setObjectName(QStringLiteral("PlayCtrlDivider"));
    ui->btnSplit->setObjectName(QStringLiteral("btnSplitPanel"));
    ui->btnOpen->setObjectName(QStringLiteral("btnOpenWnd"));
    ui->btnClose->setObjectName(QStringLiteral("btnClosePanel"));
    ui->btnSplitJoint->setObjectName(QStringLiteral("btnSplitJointPanel"));
    ui->btnEnable->setObjectName(QStringLiteral("btnEnalePanel"));
    ui->btnDisable->setObjectName(QStringLiteral("btnDisablePanel"));
    ui->btnLock->setObjectName(QStringLiteral("btnLockPanel"));
    ui->btnUnlock->setObjectName(QStringLiteral("btnUnlockPanel"));
    ui->btnPlay->setObjectName(QStringLiteral("btnPlayPanel"));
    ui->btnStop->setObjectName(QStringLiteral("btnStopPanel"));
    ui->btnSortByPos->setObjectName(QStringLiteral("btnSortByPosition"));
    ui->frame_3->setObjectName(QStringLiteral("WallCtrlPanelFrame"));
    ui->btnWindow->setObjectName(QStringLiteral("btnWindowPanel"));
    // The LED and map tabs share the window tab's object name, so the style sheet styles all three
    // tabs alike; the map tab stays hidden.
    ui->btnLED->setObjectName(QStringLiteral("btnWindowPanel"));
    ui->btnMap->setObjectName(QStringLiteral("btnWindowPanel"));
    ui->btnMap->hide();

    // Button ids are the Tab values, which SetCurTab also uses as page indexes of the stacked
    // widget.
    m_pTabs = new QButtonGroup(this);
    m_pTabs->setExclusive(true);
    m_pTabs->addButton(ui->btnWindow, TAB_WINDOW);
    m_pTabs->addButton(ui->btnLED, TAB_LED);
    m_pTabs->addButton(ui->btnMap, TAB_MAP);

    // The layout picker starts hidden and is shown only through OnSplitScene; the layout list
    // fixes the order it offers.
    m_pLayout = new PlayCtrlLayout(this);
    m_pLayout->hide();
    m_pLayout->SetLayoutList(SplitLayouts());

    WallCtrlWindow* window = ui->oWindow;
    connect(window, &WallCtrlWindow::set_layout, this, &WallCtrlPanel::OnSetLayout);
    connect(window, &WallCtrlWindow::set_bottom, this, &WallCtrlPanel::OnSetBottom);
    connect(window, &WallCtrlWindow::set_lock, this, &WallCtrlPanel::OnSetLock);
    connect(window, &WallCtrlWindow::maximize, this, &WallCtrlPanel::OnMaximize);
    connect(window, &WallCtrlWindow::close_wnd, this, &WallCtrlPanel::OnCloseWnd);
    connect(window, &WallCtrlWindow::live_view, this, &WallCtrlPanel::OnLiveView);
    connect(window, &WallCtrlWindow::play_back, this, &WallCtrlPanel::OnPlayback);
    connect(window, &WallCtrlWindow::pause_play, this, &WallCtrlPanel::OnPausePlay);
    connect(window, &WallCtrlWindow::stop_play, this, &WallCtrlPanel::OnStopPlay);
    connect(window, &WallCtrlWindow::speed_play, this, &WallCtrlPanel::OnSpeedPlay);
    connect(window, &WallCtrlWindow::play_record, this, &WallCtrlPanel::play_record);
    connect(window, &WallCtrlWindow::get_play_time, this, &WallCtrlPanel::get_play_time);
    WallCtrlLed* leds = ui->oLED;
    connect(leds, &WallCtrlLed::sig_AddLed, this, &WallCtrlPanel::OnAddLed);
    connect(leds, &WallCtrlLed::sig_EditLed, this, &WallCtrlPanel::OnEditlLed);
    connect(leds, &WallCtrlLed::sig_DelLed, this, &WallCtrlPanel::OnDellLed);
    connect(leds, &WallCtrlLed::sig_EnableLed, this, &WallCtrlPanel::OnEnablelLed);
    connect(ui->btnSplit, &QPushButton::clicked, this, QOverload<>::of(&WallCtrlPanel::OnSplitScene));
    connect(m_pLayout, &PlayCtrlLayout::OnClickLayout, this,
        QOverload<VIDEO_LAYOUT_E>::of(&WallCtrlPanel::OnSplitScene));

    // Sets the tab and the buttons before a wall is bound, so the toolbar already shows the window
    // page's buttons.
    SetCurTab(TAB_WINDOW);
    setEnabled(false); // until a wall is bound
}

WallCtrlPanel::~WallCtrlPanel()
{
    // The watched objects may outlive the toolbar.
    disconnect(m_sceneGone);
    disconnect(m_paneGone);
    disconnect(m_paneChanged);
    disconnect(m_screenGone);
    delete m_pLayout;
    delete ui;
}

QList<int> WallCtrlPanel::SplitLayouts()
{
    // Every layout but the three that repeat the 2 x 2 grid's panes, the custom grid first.
    return { VIDEO_LAYOUT_M_N, VIDEO_LAYOUT_1, VIDEO_LAYOUT_3, VIDEO_LAYOUT_4, VIDEO_LAYOUT_4_TALL, VIDEO_LAYOUT_5,
        VIDEO_LAYOUT_6, VIDEO_LAYOUT_7, VIDEO_LAYOUT_8, VIDEO_LAYOUT_9, VIDEO_LAYOUT_10, VIDEO_LAYOUT_10_ALT,
        VIDEO_LAYOUT_13, VIDEO_LAYOUT_16, VIDEO_LAYOUT_17, VIDEO_LAYOUT_25, VIDEO_LAYOUT_32, VIDEO_LAYOUT_36,
        VIDEO_LAYOUT_64 };
}

WallCtrlWindow* WallCtrlPanel::GetCtrlWindow() const
{
    return ui->oWindow;
}

WallCtrlLed* WallCtrlPanel::GetLedPage() const
{
    return ui->oLED;
}

QPushButton* WallCtrlPanel::GetSaveButton() const
{
    return ui->btnSave;
}

QPushButton* WallCtrlPanel::GetSplitJointButton() const
{
    return ui->btnSplitJoint;
}

QPushButton* WallCtrlPanel::GetSortByPosButton() const
{
    return ui->btnSortByPos;
}

// ---- binding

void WallCtrlPanel::SetWallScene(WallScene* scene)
{
    // Drops the old canvas's destroyed hook first, so only the canvas bound now can clear the
    // binding.
    disconnect(m_sceneGone);
    m_pCurScene = scene;
    int tab = TAB_WINDOW;
    // With no canvas the toolbar falls back to the window tab and an empty LED page.
    std::list<CVideoWallLEDBean> leds;
    if (scene) {
        m_wall = scene->GetWallInfo();
        m_cap = scene->GetCapability();
        m_nMode = scene->m_nSceneMode;
        tab = scene->GetShowType();
        leds = scene->GetSceneInfo()->leds;
        // A window of another canvas is not this canvas's selection.
        if (m_pCurScreen && !scene->GetScreens().contains(m_pCurScreen.data()))
            UnbindPane();
        // The hook rebinds to nothing, which lets go of the window and pane and empties the LED
        // page.
        m_sceneGone = connect(scene, &QObject::destroyed, this, [this] {
            m_pCurScene = nullptr;
            SetWallScene(nullptr);
        });
    } else {
        // Nothing of a canvas that is gone stays bound.
        UnbindPane();
    }
    // The toolbar is usable only for a wall with a positive id.
    setEnabled(m_wall.id > 0);
    // The LED tab shows only where the capability allows at least one LED.
    ui->btnLED->setVisible(m_cap.ledLimit > 0);
    SetCurTab(tab);
    const bool select = m_nMode == SCENE_MODE_SELECT;
    // Select mode turns off both the QV wall handling and free windows on the window page.
    ui->oWindow->SetWallMode(m_wall.wallType == VIDEO_WALL_TYPE_QV && !select, m_cap.freeWindow != 0 && !select,
        m_nMode);
    SetLedList(leds);
}

void WallCtrlPanel::SetLedList(const std::list<CVideoWallLEDBean>& leds)
{
    ui->oLED->SetLedList(leds);
}

const std::list<CVideoWallLEDBean>& WallCtrlPanel::GetLedList() const
{
    return ui->oLED->LedList();
}

void WallCtrlPanel::SetCurPane(WallPane* pane)
{
    disconnect(m_paneGone);
    disconnect(m_paneChanged);
    disconnect(m_screenGone);
    m_pCurPane = pane;
    m_pCurScreen = pane ? pane->GetScreen() : nullptr;
    if (pane) {
        m_paneGone = connect(pane, &QObject::destroyed, this, [this] { UnbindPane(); });
        // A live play the toolbar asked for ends later: show how it ended.
        m_paneChanged = connect(pane, &WallPane::play_changed, this, &WallCtrlPanel::OnFinishPlayback);
    }
    if (m_pCurScreen)
        m_screenGone = connect(m_pCurScreen.data(), &QObject::destroyed, this, [this] { UnbindPane(); });
    ui->oWindow->SetCurPane(pane);
}

void WallCtrlPanel::UnbindPane()
{
    disconnect(m_paneGone);
    disconnect(m_paneChanged);
    disconnect(m_screenGone);
    m_pCurPane = nullptr;
    m_pCurScreen = nullptr;
    ui->oWindow->SetCurPane(nullptr);
}

void WallCtrlPanel::HideLedTab()
{
    ui->btnLED->hide();
    ui->oLED->hide();
}

// ---- tabs

void WallCtrlPanel::SetCurTab(int tab)
{
    m_nCurTab = tab;
    // Only the window and LED tabs have a page; any other tab leaves the shown page as it is.
    if (tab == TAB_WINDOW || tab == TAB_LED)
        ui->stackedWidget->setCurrentIndex(tab);
    // A tab with no button clears the check. The group is made non-exclusive for a moment because
    // an exclusive group does not let its checked button be unchecked.
    if (QAbstractButton* button = m_pTabs->button(tab)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = m_pTabs->checkedButton()) {
        m_pTabs->setExclusive(false);
        checked->setChecked(false);
        m_pTabs->setExclusive(true);
    }
    UpdateButtons();
}

void WallCtrlPanel::UpdateButtons()
{
    const bool select = m_nMode == SCENE_MODE_SELECT;
    // The window tab's editing buttons show only outside select mode.
    const bool windowTab = m_nCurTab == TAB_WINDOW && !select;
    const bool windows = m_cap.freeWindow != 0;
    // Save and its divider are hidden in local mode.
    ui->btnSave->setVisible(m_nMode != SCENE_MODE_LOCAL);
    ui->divider->setVisible(m_nMode != SCENE_MODE_LOCAL);
    ui->btnSplit->setVisible(windowTab && windows);
    ui->btnOpen->setVisible(windowTab && windows);
    ui->btnLock->setVisible(windowTab && windows);
    ui->btnUnlock->setVisible(windowTab && windows);
    ui->btnClose->setVisible(windows && !select);
    ui->btnSplitJoint->setVisible(windowTab && m_cap.openMode == 2);
    // Renumbering by position is not offered on DC walls.
    ui->btnSortByPos->setVisible(windowTab && m_wall.wallType != VIDEO_WALL_TYPE_DC);
    ui->btnPlay->setVisible(m_nCurTab == TAB_WINDOW);
    ui->btnStop->setVisible(m_nCurTab == TAB_WINDOW);
    ui->btnEnable->setVisible(m_nCurTab == TAB_LED);
    ui->btnDisable->setVisible(m_nCurTab == TAB_LED);
}

void WallCtrlPanel::SwitchTab(int tab)
{
    if (!m_pCurScene) {
        ORVANE_LOG(4, "pCurScene is null");
        // The exclusive group has already moved the check to the clicked tab; setting the old tab
        // again puts it back.
        SetCurTab(m_nCurTab); // the click checked the button; put the check back
        return;
    }
    // The tooltip follows what on_btnClose_clicked does on each tab.
    if (tab == TAB_LED)
        ui->btnClose->setToolTip(tr("Delete All LEDs"));
    else if (tab == TAB_WINDOW)
        ui->btnClose->setToolTip(tr("Close All Windows"));
    // A second click on the shown page folds the page area away.
    if (ui->stackedWidget->currentIndex() == tab && !ui->stackedWidget->isHidden())
        ui->stackedWidget->hide();
    else
        ui->stackedWidget->show();
    SetCurTab(tab);
    // Tells the canvas whether to show windows or LEDs; the map tab tells it nothing.
    if (tab == TAB_WINDOW || tab == TAB_LED)
        m_pCurScene->SetShowType(tab == TAB_WINDOW ? SHOW_WINDOWS : SHOW_LEDS);
}

void WallCtrlPanel::on_btnWindow_clicked()
{
    SwitchTab(TAB_WINDOW);
}

void WallCtrlPanel::on_btnLED_clicked()
{
    SwitchTab(TAB_LED);
}

void WallCtrlPanel::on_btnMap_clicked()
{
    SwitchTab(TAB_MAP);
}

// ---- what a request needs

WallScene* WallCtrlPanel::NeedScene(const char* text) const
{
    // Logs the caller's text, so a failure can tell which request found no canvas.
    if (!m_pCurScene)
        ORVANE_LOG(4, "%s", text);
    return m_pCurScene;
}

WallScreen* WallCtrlPanel::NeedScreen() const
{
    if (!m_pCurScreen)
        ORVANE_LOG(4, "pCurScreen is null");
    return m_pCurScreen;
}

WallPane* WallCtrlPanel::NeedPane() const
{
    if (!m_pCurPane)
        ORVANE_LOG(4, "pCurPane is null");
    return m_pCurPane;
}

// ---- the window page's requests

void WallCtrlPanel::OnSetLayout(VIDEO_LAYOUT_E layout)
{
    WallScreen* screen = NeedScreen();
    if (!screen)
        return;
    WallScene* scene = NeedScene();
    // Without a canvas nothing changes; with one, the screen changes only if the canvas allows
    // this layout on it.
    if (scene && scene->CanSetLayout(screen, layout))
        screen->SetLayout(layout);
}

void WallCtrlPanel::OnSetBottom()
{
    if (WallScreen* screen = NeedScreen())
        screen->SetToBottom();
}

void WallCtrlPanel::OnSetLock()
{
    if (WallScreen* screen = NeedScreen()) {
        screen->ToggleLock();
        // Refreshes the window page so the lock button shows the window's state after the toggle.
        ui->oWindow->SetCurPane(m_pCurPane);
    }
}

void WallCtrlPanel::OnMaximize()
{
    WallScreen* screen = NeedScreen();
    if (!screen)
        return;
    if (WallScene* scene = NeedScene("m_pCurScene is null")) {
        scene->MaximizeWnd(screen);
        // The click has flipped the button; a refused request must not leave it so.
        ui->oWindow->SetCurPane(m_pCurPane);
    }
}

void WallCtrlPanel::OnCloseWnd()
{
    if (WallScreen* screen = NeedScreen())
        screen->OnClose();
}

void WallCtrlPanel::OnLiveView()
{
    if (WallPane* pane = NeedPane()) {
        pane->ReplayLive();
        // Refreshes the window page so its play controls show the pane's state after the live view
        // restarts.
        ui->oWindow->SetCurPane(m_pCurPane);
    }
}

void WallCtrlPanel::OnPlayback()
{
    // The record query runs modally; the pane may go meanwhile, and the pane knows.
    if (WallPane* pane = NeedPane()) {
        pane->OnSearchRecord();
        // A refused playback leaves the pane stopped: show what it does now.
        ui->oWindow->SetCurPane(m_pCurPane);
    }
}

void WallCtrlPanel::OnPausePlay(bool pause)
{
    WallPane* pane = NeedPane();
    if (!pane)
        return;
    if (pause)
        pane->OnPause();
    else
        pane->OnResume();
    // A window's sequence answers at once: a refused pause or resume shows again as it runs.
    if (m_pCurScreen && m_pCurScreen->IsSequenceRunning())
        ui->oWindow->SetCurPane(m_pCurPane);
}

void WallCtrlPanel::OnStopPlay()
{
    WallPane* pane = NeedPane();
    // A refused stop has shown its text; the controls stay as they are.
    if (pane && pane->OnStop() == 0)
        ui->oWindow->SetCurPane(m_pCurPane);
}

void WallCtrlPanel::OnSpeedPlay(PLAYBACK_SPEED_E speed)
{
    if (WallPane* pane = NeedPane())
        pane->SetPlaySpeed(speed);
}

void WallCtrlPanel::OnFinishPlayback(WallPane* pane)
{
    // Only the selected pane updates the window page; a change on any other pane is ignored.
    if (pane && pane == m_pCurPane)
        ui->oWindow->SetCurPane(m_pCurPane);
}

void WallCtrlPanel::OnRefreshPlayTime(N_TIME_T time, WallPane* pane)
{
    // Only the selected pane's play time moves the position shown on the page.
    if (pane && pane == m_pCurPane)
        ui->oWindow->SetPlayPos(time);
}

// ---- the LED page's requests

void WallCtrlPanel::OnAddLed()
{
    if (WallScene* scene = NeedScene()) {
        QRect area;
        area.setCoords(0, 0, 0, 0); // empty: the canvas takes the wall's top half
        scene->OnAddLed(area);
    }
}

void WallCtrlPanel::OnEditlLed(COMMON_ID ledId)
{
    if (WallScene* scene = NeedScene())
        scene->OnEditlLed(ledId);
}

void WallCtrlPanel::OnDellLed(COMMON_ID ledId)
{
    if (WallScene* scene = NeedScene())
        scene->OnDellLed(ledId);
}

void WallCtrlPanel::OnEnablelLed(COMMON_ID ledId, bool enable)
{
    if (WallScene* scene = NeedScene())
        scene->OnEnablelLed(ledId, enable);
}

// ---- the wall-level buttons

void WallCtrlPanel::on_btnPlay_clicked()
{
    if (WallScene* scene = NeedScene())
        scene->StartAllPlay();
}

void WallCtrlPanel::on_btnStop_clicked()
{
    if (WallScene* scene = NeedScene())
        scene->StopAllPlay();
}

void WallCtrlPanel::on_btnLock_clicked()
{
    if (WallScene* scene = NeedScene())
        scene->LockAllWnd();
}

void WallCtrlPanel::on_btnUnlock_clicked()
{
    if (WallScene* scene = NeedScene())
        scene->UnlockAllWnd();
}

void WallCtrlPanel::on_btnEnable_clicked()
{
    if (WallScene* scene = NeedScene())
        scene->SetAllLedEnable(true);
}

void WallCtrlPanel::on_btnDisable_clicked()
{
    if (WallScene* scene = NeedScene())
        scene->SetAllLedEnable(false);
}

void WallCtrlPanel::on_btnOpen_clicked()
{
    if (WallScene* scene = NeedScene())
        scene->OpenWndByCoord();
}

void WallCtrlPanel::on_btnClose_clicked()
{
    WallScene* scene = NeedScene();
    if (!scene)
        return;
    // On the LED tab the button deletes every LED; on any other tab it closes every window.
    if (m_nCurTab == TAB_LED)
        scene->DelAllLed();
    else
        scene->CloseAllWnd();
}

// ---- opening windows by layout

void WallCtrlPanel::OnSplitScene()
{
    // The picker emits OnClickLayout when a layout is chosen, and OnSplitScene(layout) handles it.
    WallCtrlWindow::TogglePicker(m_pLayout, ui->btnSplit);
}

bool WallCtrlPanel::CheckCanSplit()
{
    WallScene* scene = NeedScene();
    if (!scene)
        return false;
    // Reads the wall afresh, since the canvas's wall, capability or mode may have changed since it
    // was bound.
    m_wall = scene->GetWallInfo();
    m_cap = scene->GetCapability();
    m_nMode = scene->m_nSceneMode;
    // The product is 64-bit so that large column and row counts cannot overflow. Example: 4
    // columns and 3 rows need 12 bindings; with 11 the failure message shows and nothing splits.
    const qint64 screens = qint64(m_wall.columns) * m_wall.rows;
    if (qint64(m_wall.bindings.size()) < screens) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE,
            tr("Window opening is not allowed on areas that are not bound to any decoding channel.")));
        return false;
    }
    return true;
}

void WallCtrlPanel::OnSplitScene(VIDEO_LAYOUT_E layout)
{
    if (CheckCanSplit())
        m_pCurScene->SplitScene(layout);
}

void WallCtrlPanel::hideEvent(QHideEvent* event)
{
    // The picker is closed with the toolbar, so it does not stay on screen when the toolbar is
    // hidden.
    m_pLayout->hide();
    QWidget::hideEvent(event);
}

#include "moc_wall_ctrl_panel.cpp"
