#pragma once
// The canvas of one video wall: its physical screens with their bindings,
// one window widget per window of the current scene, and the gestures that
// open, place, stack and close windows. It keeps copies of the wall, of the
// device's limits and of the current scene, and follows the service's window
// changes. Owners: a wall tab (operating the wall), the wall selection dialog
// (selecting only) and the alarm-to-wall task dialog (local scenes).

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <list>

#include "kit/waitingdlg.h"
#include "records_wall.h"
#include "wall/wall_pane.h"
#include "wall/wall_coords.h"
#include "wall/wall_types.h"

class WallCustomScreen;
class WallLedPane;
class WallScreen;
namespace Ui {
class WallScene;
}

class WallScene : public WaitTaskWidget {
    Q_OBJECT

public:
    WallScene(bool loadCurrentScene, QWidget* parent = nullptr);
    ~WallScene() override;

    // ---- wall and scene
    void SetWallInfo(const CVideoWallInfo& wall, const CADUCapability& capability);
    // Replaces every window and LED area by the scene's.
    void SetScene(const CVideoWallScene& scene);
    // SHOW_WINDOWS, SHOW_LEDS or SHOW_KEEP (the current type again).
    void SetShowType(int type);
    int GetShowType() const { return m_nShowType; }
    void ClearSelection();
    // The scene copy's window list from the windows, in stacking order.
    void SyncSceneWindows();
    const CVideoWallInfo& GetWallInfo() const { return m_wall; }
    const CADUCapability& GetCapability() const { return m_cap; }
    const QList<ScreenCell>& GetScreenCells() const { return m_cells; }
    const QList<WallScreen*>& GetScreens() const { return m_screens; }
    int GetNextLayer() const { return m_nNextLayer; }

    // ---- synchronisation with the service
    WallScreen* GetCurScreen() const { return m_pCurScreen; }
    WallPane* GetCurPane() const;
    // Reloads the wall's current scene; a failed read keeps the canvas and
    // shows why.
    void RefreshCurScene();
    CVideoWallScene* GetSceneInfo();
    bool IsSceneEmpty() const { return m_scene.windows.empty(); }
    WallScreen* FindScreen(qint64 wndId) const;
    // A window change event; true when an entry was applied.
    bool OnWndListChanged(const std::list<CVideoWallObjChange>& entries, int kind);
    bool OnLedListChanged(const std::list<CVideoWallObjChange>& entries, int kind);
    // Screen captions read again, windows refreshed, repainted.
    void RefreshScreens();
    // Captions read again and every pane's status redrawn.
    void RefreshPanes();
    void CancelAlarmWnds();
    // A window placed again: its own rectangle, or spread over the screens
    // under its corners while maximised.
    void PlaceScreen(WallScreen* screen);

    // ---- opening and placing windows
    void SetRightDrag(bool on);
    bool IsRightDrag() const { return m_bRightDrag; }
    bool CanStartDrag();
    // Whether any screen the area covers has no decoding channel.
    bool IsAreaUnbound(const QRect& area) const;
    bool CheckOpenArea(QRect& area, CHN_ID& resource);
    int CountWndPanes() const;
    bool CreateWindow(QRect& area, CHN_ID& resource, bool noSnap);
    // Runs the window position dialog and opens a window at the typed pixels.
    void OpenWndByCoord();
    void SnapToScreens(QRect& area) const;
    void ApplyMinSize(QRect& area) const;
    // The rubber band while a right drag is drawn (canvas pixels); empty otherwise.
    QRect GetRubberBand() const;
    // The window id the next window of a local scene gets (one counter for the program).
    static qint64 PeekLocalWndId();
    // Takes that id, for windows a host adds to a local scene itself.
    static qint64 TakeLocalWndId();

    // ---- layers and closing
    void SetLayer(WallScreen* screen, int layer);
    void SortScreensByLayer();
    // True when no window is left (local scenes always).
    bool CloseAllWnd();

    // ---- splitting the wall (VIDEO_LAYOUT_E 0-20, 21 a custom grid)
    void SplitScene(int layout);
    QRect CellRect(int rows, int columns, int row, int column, int height, int width) const;
    void AddWindows(const QList<QRect>& rects, const DEV_ID& resource);
    // The custom grid's limits from the device's minimum window size; false
    // when the device has none.
    bool CustomGridLimits(int& maxRows, int& maxColumns) const;

    // ---- play tasks (one task of the canvas at a time)
    void StartAllPlay();
    void StopAllPlay();
    bool SetGroupPatrolStatus(bool on);
    bool StartWallPatrol(COMMON_ID patrol);
    void PauseWallPatrol(bool pause);
    bool StopWallPatrol();

    // ---- numbering, locking, maximising
    void SortByPos();
    void LockAllWnd();
    void UnlockAllWnd();
    void MaximizeWnd(WallScreen* screen);
    bool CanSetLayout(WallScreen* screen, int layout);

    // ---- resources dropped on a free screen: a window opens there and plays
    // (node kinds of the trees: a camera, a tour or a decoder input).
    static bool IsDroppableNode(int dragType, int nodeType);
    void DropResource(const QPoint& at, int nodeType, qint64 id);

    // ---- LED areas: the scene copy's records (their panes come later)
    void CreateLedPane(const CVideoWallLEDBean& led);
    WallLedPane* FindLedPane(COMMON_ID ledId) const;
    const QList<WallLedPane*>& GetLedPanes() const { return m_ledPanes; }
    void UpdateLedPane(const CVideoWallLEDBean& led);
    bool RemoveLedPane(COMMON_ID ledId);
    // Refused with its message when it touches an unbound screen or overlaps
    // another area (touching is allowed).
    bool CheckLedArea(COMMON_ID ledId, QRect& area);
    // The area a new LED starts with when none was drawn: the top half of the
    // wall, or where that touches an unbound screen the top half of the bound
    // screens (of their bounding rectangle, else of the first bound screen).
    QRect DefaultLedArea() const;
    // An area in wall pixels grown downwards by `amount` without running into
    // other areas (flags with the value 2).
    QRect GrowLedArea(COMMON_ID ledId, QRect pixels, int flags, int amount);
    void DelAllLed();
    void SetAllLedEnable(bool enable);

    // ---- coordinates
    int Pos2ScreenX(int x) const { return m_coords.Pos2ScreenX(x); }
    int Pos2ScreenY(int y) const { return m_coords.Pos2ScreenY(y); }
    int Screen2PosX(int x) const { return m_coords.Screen2PosX(x); }
    int Screen2PosY(int y) const { return m_coords.Screen2PosY(y); }
    int CanvasWidth() const { return m_coords.CanvasWidth(); }
    int CanvasHeight() const { return m_coords.CanvasHeight(); }
    const WallCoords& Coords() const { return m_coords; }
    // The caption of a bound screen: "device:channel", "Channel Offline",
    // "Not Bound", or empty when the channel cannot be read.
    QString ChannelCaption(CHN_ID channel) const;
    // The caption each screen shows, read when the wall is set and on the refreshes.
    const QStringList& GetScreenCaptions() const { return m_captions; }

    // Set by the owner right after construction.
    int m_nSceneMode = SCENE_MODE_OPERATE;

signals:
    void led_moved(COMMON_ID ledId, QRect& area);
    void select_changed();
    void closeCamSignal();
    void finish_playback(WallPane* pane);
    void refresh_play_time(N_TIME_T time, WallPane* pane);
    void sel_chn(CHN_ID chn);
    void show_ptz(WallScreen* screen, bool show);
    void alarm_screen_changed();
    void show_screen_coord(bool show);
    void show_led_coord(bool show);
    void sel_patrol(COMMON_ID patrol);

public slots:
    void OnScreenMoved(CVideoWallSceneWndInfo& record);
    void OnScreenSelected(WallScreen* screen, bool multi);
    void OnScreenClosed(WallScreen* screen);
    void OnScreenToTop(WallScreen* screen);
    void OnScreenToBottom(WallScreen* screen);
    void OnBatchPlay(WallScreen* screen, COMMON_ID start, QList<CHN_ID>& channels, int stream, bool single);
    void OnPaneDoubleClicked(WallScreen* screen);
    void OnOperateFinished(const CVideoWallSceneWndInfo& record);
    void OnOperateFinished(CVideoWallSceneSubWndInfo* record, int wndId, int result);
    void OnStopPlayFinished(int wndId, int index);
    void OnScreen2PosX(int x, qint32& pos);
    void OnScreen2PosY(int y, qint32& pos);
    void OnPos2Screen(QRect pos, QRect& out);
    void OnPos2Pixel(QRect pos, QRect& out);
    void OnPixel2Pos(QRect pixels, QRect& out);
    void OnStartPreview();
    void OnShowPtz(WallScreen* screen, bool show);
    void OnMaxWnd(WallScreen* screen);
    void OnWndAreaChanged(QRect& area);
    void OnEditScreen(CVideoWallSceneWndInfo& record);
    void onLedPaneMoved(COMMON_ID ledId, QRect& area);
    void OnCalcAutoSize(CVideoWallLEDBean& led);
    void OnCheckLedArea(COMMON_ID ledId, QRect& area, bool& ok);
    void OnDellLed(COMMON_ID ledId);
    void OnEnablelLed(COMMON_ID ledId, bool enable);
    void OnCalRealPointSize(int sizeCode, double& size);
    // A new LED area; an empty area stands for the wall's top half.
    void OnAddLed(QRect& area);
    void OnEditlLed(COMMON_ID ledId);
    // A pane for the record, its area first held to the least window size.
    void createLedPaneSlot(CVideoWallLEDBean& led);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void OnTaskDone(int result, TaskThread* thread) override;

private:
    void ClearCanvas();
    void ApplyLed(WallLedPane* pane, const CVideoWallLEDBean& led);
    void CreateSceneItems();
    WallScreen* CreateScreen(CVideoWallSceneWndBean& record);
    void SetMinSize(WallScreen* screen) const;
    void ReadCaptions();
    void ApplyWndRect(CVideoWallSceneWndInfo& record, bool noSnap);
    void OpenFromDrag(const QRect& canvasRect);
    void AddLedFromDrag(const QRect& canvasRect);
    // Runs the LED dialog over the record with the coordinate overlay shown.
    void RunLedDialog(CVideoWallLEDBean& led);
    void RunEditScreen(qint64 wndId);
    // Runs the window position dialog (preset to a position, when given)
    // with the overlay over the typed area; the accepted area in position units.
    bool RunCoordDialog(const QRect* preset, QRect& area);
    // A task of the canvas started; false (the operator told) while another runs.
    bool StartCanvasTask(TaskThread* thread);
    void StartBatchPlay(const QList<CVideoWallLiveParam>& requests);
    // The maximised rectangle of a window: from the screen under one unit inside
    // its top-left corner to the screen under one unit inside its bottom-right.
    QRect MaximizedRect(const QRect& pos) const;
    // Takes a window off the canvas and deletes it once control is back in the event loop.
    void DiscardScreen(WallScreen* screen);
    void SelectNew(WallScreen* screen);
    void PaintScreens(QPainter& painter);
    void PaintGrid(QPainter& painter);
    void PaintMargins(QPainter& painter);
    void PaintOutlines(QPainter& painter);
    void PaintHint(QPainter& painter);
    void PaintRubberBand(QPainter& painter);

    Ui::WallScene* ui;
    QPixmap m_background; // the screens as last drawn
    bool m_bBackgroundDirty = true;
    int m_nBackgroundMode = -1;
    CVideoWallInfo m_wall;
    CVideoWallScene m_scene;
    CADUCapability m_cap;
    bool m_bLoadCurScene;
    WallCoords m_coords;
    int m_nNextLayer = 1024;
    QList<ScreenCell> m_cells;
    QStringList m_captions; // per cell
    QList<bool> m_cellOnline; // per cell: a bound, online channel
    QList<WallScreen*> m_screens;
    QList<WallLedPane*> m_ledPanes;
    WallScreen* m_pCurScreen = nullptr;
    int m_nShowType = SHOW_WINDOWS;
    bool m_bRightDrag = false;
    bool m_bCoordOverlay = false;
    WallCustomScreen* m_pOverlay = nullptr;
    // Drag state, canvas pixels.
    QPoint m_pressPoint;
    QPoint m_drawPressPoint;
    QPoint m_lastMovePoint;
    QPoint m_bandPoint;
    bool m_bBandVisible = false;
    bool m_bDragAccepted = true;
};
