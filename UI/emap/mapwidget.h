#pragma once
// The map canvas: the current map's picture as background, its hot spots and
// hot zones as items, zoom (slider values 300 to 450, about 1.02^(v - 400)
// screen pixels per picture pixel) and scrolling kept per map, an overview in
// the corner, nested maps, drops from the device trees, selection, live and
// playback pop-ups, alarms and the review and edit modes.

#include <QGraphicsView>
#include <QList>
#include <QPixmap>
#include <QPoint>

#include <list>
#include <string>

#include "emap/emap_defs.h"
#include "records_device.h"
#include "records_emap.h"

class MapAlarmDlg;
class MapGraphicsItem;
class MapPlaybackDlg;
class MapPreviewPanel;
class MapScene;
class QPushButton;
class QSlider;
class WidgetForm;

class MapWidget : public QGraphicsView {
    Q_OBJECT

public:
    explicit MapWidget(QWidget* parent = nullptr);
    ~MapWidget() override;

    // No map: empty scene, map tools hidden.
    void ClearMap();
    // Opens the first root map; false when there is none or it cannot be shown.
    bool LoadRootMap();
    // Service event: the map (0: the root maps) changed; flag set when a picture changed.
    void ReloadMap(long long mapId, int flag);
    void ScheduleRefreshChn();
    void ScheduleRefreshAlarm();
    void SetMapShown(bool shown);
    void SetReviewMode(bool review);
    // Goes to the current map's parent map; "No parent map." for a root map.
    void BackToParentMap();
    int CountLiveWdt() const;

    // Places channels as the drop of a tree node would (node type, id, scene position).
    void DropNode(int nodeType, long long id, double x, double y);
    bool AddChannel(long long id, bool quiet, double x, double y);
    void AddGroupChannels(long long id, int nodeType, double x, double y);
    void AddDeviceChannels(long long id, double x, double y);

    // What the page and the tests look at.
    const CEmapBean& CurrentMap() const { return curMap; }
    const QList<MapGraphicsItem*>& Items() const { return items; }
    MapGraphicsItem* ItemOf(long long id) const;
    bool IsReview() const { return inReview; }
    int ZoomValue() const;
    int FitValue() const { return fitValue; }
    QSlider* ZoomSlider() const { return zoomSlider; }
    MapAlarmDlg* AlarmDlg() const { return alarmDlg; }
    MapPlaybackDlg* PlaybackDlg() const { return playbackDlg; }
    MapPreviewPanel* PreviewPanel() const { return previewPanel; }
    const QList<CHN_TYPE_E>& TypeFilter() const { return typeFilter; }
    const QPixmap& MapPixmap() const { return mapPixmap; }

signals:
    void drawRectSig(double x, double y, double width, double height);
    void root_map_exist(bool exists);
    void show_video(bool show);
    void openVideo(WidgetForm* liveWdt, QPoint p);
    void current_map(CEmapBean& map);
    void updateCloseAll(bool enabled);
    void setBtnVisible(bool visible);
    void setSelChecked(bool checked);
    void setAlarmCheck(bool checked);
    void setVideoCheck(bool checked);
    void setDoorCheck(bool checked);

public slots:
    void addMapBtnClick();
    void OnZoomin();
    void OnZoomout();
    void OnReset();
    void onAddArea();
    void onEdit();
    void onDel();
    void OnSelect(bool bSel);
    void OnClearSel();
    void OnClearAlarm();
    void RubberBandDragMode();
    void ScrollHandDragMode();
    void sliderValueChanged(int sliderValue);
    void hScrollBarValueChanged(int hVar);
    void vScrollBarValueChanged(int vVar);
    void showAlarmDlg(COMMON_ID itemId);
    void playbackVideo(CHN_ID lItemId);
    void resetPos(int w, int h, bool isShow);
    void moveMapSlot(double startX, double startY, double width, double height);
    void OnFilterMap();
    void OnAlarmFilter(bool bAlarm);
    void OnVideoFilter(bool bVideo);
    void OnDoorFilter(bool bDoor);
    void goToSelfMap(COMMON_ID lHotzoneId);
    void backParentMapSlot(COMMON_ID mapId);
    void onDelGrapItem(MapGraphicsItem* grapItem);
    void DelItems(std::list<CBatchTaskResult>& oZoneResult, std::list<CBatchTaskResult>& oPointResult);
    void clearAlarmSlot(MapGraphicsItem* pMapGraphicsItem, bool isShowMsg);
    void FindItem(COMMON_ID id);
    void openVideoSlot(WidgetForm* liveWdt, MapGraphicsItem* grapItem);
    void closeAllLiveWdtSlot();
    void ClosePlaybackSlot();
    void OnFilterMap(QList<CHN_TYPE_E>& types);
    void selectOneSlot(MapGraphicsItem* item);
    void OnRefreshChn();
    void OnRefreshAlarm();
    void closeAlarmDlg();
    void OnUpdateCloseAll();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    bool LoadMap(long long mapId, bool fit);
    // After every load: the saved zoom and scroll values (none while the
    // map has kept no zoom yet: it stays fitted).
    void RestoreView();
    void LoadItems();
    // keyed: the element names a device found by its register code.
    void AddItem(const CEmapPointBean& element, bool keyed);
    void ConnectItem(MapGraphicsItem* item);
    void FilterItems();
    void MakeThumbnail();
    void UpdatePreviewRect();
    // The fit of the picture into the canvas: the step count p with 1.02^p >= ratio.
    int FitSteps(int minSteps) const;
    // Opens a map from the tree or a hot zone, the old one staying on a failure.
    void GoToMap(long long mapId);
    void SaveView();
    void RunZoneEditor(const CEmapPointBean& point);

    MapScene* scene;
    QPixmap mapPixmap;
    CEmapBean curMap;
    QList<MapGraphicsItem*> items;
    QList<CHN_TYPE_E> typeFilter;
    double curZoom = 400.0;
    int fitValue = 0;
    double imageWidth = 0;
    double imageHeight = 0;
    double fitWidth = 0;
    double fitHeight = 0;
    double thumbWidth = 0;
    double thumbHeight = 0;
    bool needFitRecalc = false;
    bool noPreviewUpdate = false;
    bool previewExpanded = true;
    bool restoringPos = false;
    bool viewAsStored = false; // the view is the saved one: the operator has not moved it since
    bool viewFitted = false; // the map opened fitted and the operator has not moved it since
    bool inReview = false;
    bool chnRefreshPending = false;
    bool alarmRefreshPending = false;
    bool alarmFilter = true;
    bool doorFilter = true;
    bool videoFilter = true;
    bool selectMode = false;
    bool alarmDlgPending = false;
    bool alarmDlgShown = false;
    std::string cloudUser; // read once per load

    QSlider* zoomSlider = nullptr;
    QPushButton* addMapBtn = nullptr;
    QPushButton* resetBtn = nullptr;
    QPushButton* zoomInBtn = nullptr;
    QPushButton* zoomOutBtn = nullptr;
    QWidget* toolPanel = nullptr;
    MapAlarmDlg* alarmDlg = nullptr;
    MapPlaybackDlg* playbackDlg = nullptr;
    MapPreviewPanel* previewPanel = nullptr;
};
