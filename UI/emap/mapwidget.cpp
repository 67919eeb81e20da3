// The map canvas: construction, loading, drawing, zoom, scrolling, the
// overview, nested maps, reloads and the channel filter.
#include "emap/mapwidget.h"

#include <algorithm>

#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

#include "common/txt_err_code.h"
#include "emap/map_alarm_dlg.h"
#include "emap/map_cloud.h"
#include "emap/map_graphics_item.h"
#include "emap/map_image_loader.h"
#include "emap/map_playback_dlg.h"
#include "emap/map_prev_wdt.h"
#include "emap/map_preview_panel.h"
#include "emap/map_scene.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "common/whole_file.h"

namespace {

// The slider holds a zoom exponent. 400 is scale 1 and each step multiplies by 1.02, so 300 is
// about 0.138 and 450 about 2.69.
constexpr int kZoomMin = 300;
constexpr int kZoomMax = 450;
constexpr int kZoomOne = 400;
constexpr double kStep = 1.02;
// One button press moves 40 steps, about a factor of 2.21.
constexpr int kButtonSteps = 40;
// The overview thumbnail is fitted inside a 280 x 210 box.
constexpr double kThumbW = 280;
constexpr double kThumbH = 210;
const QColor kBackground(0x34, 0x42, 0x57);

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

MapWidget::MapWidget(QWidget* parent)
    : QGraphicsView(parent)
    , scene(new MapScene(nullptr))
{
    RegisterEmapTypes();
    addMapBtn = new QPushButton(tr("Add Map"), this);
    addMapBtn->setObjectName(QStringLiteral("MapAdd"));
    addMapBtn->setIconSize(QSize(24, 24));
    toolPanel = new QWidget(this);
    toolPanel->setObjectName(QStringLiteral("PanelBackgroud1"));
    resetBtn = new QPushButton(toolPanel);
    resetBtn->setObjectName(QStringLiteral("MapReset"));
    resetBtn->setToolTip(tr("Reset"));
    zoomSlider = new QSlider(Qt::Vertical, toolPanel);
    zoomSlider->setRange(kZoomMin, kZoomMax);
    zoomSlider->setValue(kZoomOne);
    zoomSlider->setSliderPosition(kZoomOne);
    zoomSlider->setMinimumHeight(180);
    zoomSlider->setCursor(Qt::ArrowCursor);
    zoomSlider->hide();
    zoomInBtn = new QPushButton(toolPanel);
    zoomInBtn->setObjectName(QStringLiteral("MapZoomIn"));
    zoomInBtn->setToolTip(tr("Zoom In"));
    zoomOutBtn = new QPushButton(toolPanel);
    zoomOutBtn->setObjectName(QStringLiteral("MapZoomOut"));
    zoomOutBtn->setToolTip(tr("Zoom Out"));
    auto* tools = new QVBoxLayout(toolPanel);
    tools->setSpacing(0);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->addWidget(resetBtn);
    tools->addWidget(zoomSlider);
    tools->addWidget(zoomInBtn);
    tools->addWidget(zoomOutBtn);
    toolPanel->adjustSize();
    toolPanel->move(0, 40);

    setMinimumSize(600, 400);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setScene(scene);

    connect(resetBtn, &QPushButton::clicked, this, &MapWidget::OnReset);
    connect(zoomInBtn, &QPushButton::clicked, this, &MapWidget::OnZoomin);
    connect(zoomOutBtn, &QPushButton::clicked, this, &MapWidget::OnZoomout);
    connect(addMapBtn, &QPushButton::clicked, this, &MapWidget::addMapBtnClick);
    connect(zoomSlider, &QSlider::valueChanged, this, &MapWidget::sliderValueChanged);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &MapWidget::hScrollBarValueChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &MapWidget::vScrollBarValueChanged);

    alarmDlg = new MapAlarmDlg(this);
    alarmDlg->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    alarmDlg->hide();

    playbackDlg = new MapPlaybackDlg(this);
    playbackDlg->setModal(true);
    playbackDlg->setMinimumSize(1100, 700);

    previewPanel = new MapPreviewPanel(this);
    connect(previewPanel, &MapPreviewPanel::resize_signal, this, &MapWidget::resetPos);
    connect(this, &MapWidget::drawRectSig, previewPanel->PrevWdt(), &MapPrevWdt::drawRectSlot);
    connect(previewPanel->PrevWdt(), &MapPrevWdt::moveMapSig, this, &MapWidget::moveMapSlot);

    addMapBtn->show();
    toolPanel->hide();
    previewPanel->hide();
    // This is emitted inside the constructor, so no receiver gets it.
    emit setBtnVisible(false);
    setDragMode(QGraphicsView::ScrollHandDrag);
}

MapWidget::~MapWidget()
{
    // Taking the scene away empties the scroll ranges: that is no view to keep.
    restoringPos = true;
    // These disconnects stop scroll and zoom changes during teardown from reaching the slots that
    // save the view.
    horizontalScrollBar()->disconnect(this);
    verticalScrollBar()->disconnect(this);
    zoomSlider->disconnect(this);
    // The items' pop-ups are windows of this canvas: they go before it.
    items.clear();
    scene->clear();
    delete addMapBtn;
    delete alarmDlg;
    delete playbackDlg;
    delete previewPanel;
    // The scene goes last because scene->clear above already deleted its items.
    delete scene;
}

MapGraphicsItem* MapWidget::ItemOf(long long id) const
{
    for (MapGraphicsItem* item : items) {
        if (item->point.id == id)
            return item;
    }
    return nullptr;
}

int MapWidget::ZoomValue() const
{
    return zoomSlider->value();
}

// Returns the smallest p at or above minSteps for which 1.02^p covers the larger of the
// image-to-view ratios, capped at 1000. For example, a 2000 x 1000 image in a 1000 x 500 view has
// ratio 2, and p becomes 36, since 1.02^35 is just under 2. An image smaller than the view gives
// minSteps. A zero-sized view counts as 1 pixel.
int MapWidget::FitSteps(int minSteps) const
{
    const double w = width() > 0 ? width() : 1;
    const double h = height() > 0 ? height() : 1;
    const double ratio = std::max(imageHeight / h, imageWidth / w);
    int p = minSteps;
    while (std::pow(kStep, p) < ratio && p < 1000)
        ++p;
    return p;
}

// ----------------------------------------------------------------- loading

bool MapWidget::LoadMap(long long mapId, bool fit)
{
    CEmapPointBean element;
    if (Svc()->EmapGetElement(mapId, element) != SVC_OK)
        return false;
    CEmapPic pic;
    if (Svc()->PicGetElement(element.linkedId, pic) != SVC_OK)
        return false;
    addMapBtn->hide();
    toolPanel->show();
    previewPanel->show();
    emit setBtnVisible(true);

    // The picture is decoded again only when the map or its picture changed or no pixmap is loaded
    // yet.
    if (mapId != curMap.id || element.linkedId != curMap.linkedId || mapPixmap.isNull()) {
        QImage image;
        const mapimage::Result read = mapimage::Load(pic.LocalFileName, &image);
        // A missing file fails quietly. Any other load failure re-emits the map already shown and
        // reports low memory.
        if (read == mapimage::LOAD_MISSING) {
            ORVANE_LOG(4, "Emap pic [%s][%lld] not exist (fileName: %s, LocalFileName: %s)", qUtf8Printable(pic.name),
                pic.id, qUtf8Printable(pic.fileName), qUtf8Printable(pic.LocalFileName));
            return false;
        }
        if (read != mapimage::LOAD_OK) {
            emit current_map(curMap);
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(PopMsg::TYPE_INFO, tr("Failed to load the image (insufficient memory).")));
            ORVANE_LOG(4, "Load emap pic [%s][%lld] failed (path: %s)", qUtf8Printable(pic.name), pic.id,
                qUtf8Printable(pic.LocalFileName));
            return false;
        }
        mapPixmap = QPixmap::fromImage(image);
    }

    CEmapBean map;
    // A second read as CEmapBean brings the element list and the stored view. If it fails, the
    // canvas is cleared and the method still returns true.
    if (Svc()->EmapGetElement(mapId, map) != SVC_OK) {
        ClearMap();
        return true;
    }
    curMap = map;
    viewAsStored = false;
    viewFitted = false;
    // With restoringPos set, the scroll and zoom changes caused by the new scene rect and the fit
    // are not saved as the map's view.
    restoringPos = true;
    // The list is emptied before scene->clear deletes the items, so it never holds deleted
    // pointers.
    items.clear();
    scene->clear();

    imageWidth = mapPixmap.width();
    imageHeight = mapPixmap.height();
    // With the 2000 x 1000 example in a 1000 x 500 view, p is 36, fitValue is 364 and fitWidth is
    // about 980.
    const int p = FitSteps(0);
    fitValue = kZoomOne - p;
    fitWidth = imageWidth / std::pow(kStep, p);
    fitHeight = imageHeight / std::pow(kStep, p);

    // The scene rect is centred on the origin, and drawBackground paints the pixmap at that rect's
    // top-left corner.
    scene->setSceneRect(-imageWidth / 2, -imageHeight / 2, imageWidth, imageHeight);
    setScene(scene);
    setCacheMode(QGraphicsView::CacheBackground);
    resetCachedContent();
    noPreviewUpdate = false;
    scale(1.000001, 1.000001);
    MakeThumbnail();
    // In the fit path, OnReset moves the slider to the fit value while restoringPos is still set,
    // so the fit is not saved.
    if (fit) {
        // The fit Reset computes stands; the overview's resize must not redo it.
        needFitRecalc = false;
        OnReset();
        viewFitted = true;
        previewPanel->ShowPreview(previewExpanded);
    } else {
        UpdatePreviewRect();
        if (previewPanel->isVisible())
            previewPanel->ShowPreview(previewExpanded);
    }
    restoringPos = false;
    // An alarm pop-up belongs to the map that was shown, so a load closes it and forgets that it
    // was shown.
    alarmDlg->close();
    alarmDlgPending = false;
    alarmDlgShown = false;
    emit current_map(curMap);
    return true;
}

void MapWidget::RestoreView()
{
    if (curMap.id == -1)
        return;
    restoringPos = true;
    // A map that kept no zoom yet stays fitted.
    if (curMap.zoom >= kZoomMin && curMap.zoom <= kZoomMax) {
        zoomSlider->setValue(curMap.zoom);
        horizontalScrollBar()->setValue(curMap.hPos);
        verticalScrollBar()->setValue(curMap.vPos);
        needFitRecalc = true;
        viewAsStored = true;
        viewFitted = false;
    }
    // curZoom is set again because setValue emits nothing when the value is unchanged.
    curZoom = zoomSlider->value();
    restoringPos = false;
    UpdatePreviewRect();
}

void MapWidget::ClearMap()
{
    items.clear();
    scene->clear();
    curMap = CEmapBean();
    // An existing pixmap keeps its size and is only painted over with the background colour.
    if (mapPixmap.isNull())
        mapPixmap = QPixmap(width(), height());
    mapPixmap.fill(kBackground);
    imageWidth = mapPixmap.width();
    imageHeight = mapPixmap.height();
    scene->setSceneRect(-imageWidth / 2, -imageHeight / 2, imageWidth, imageHeight);
    setScene(scene);
    scale(1.0001, 1.0001);
    setCacheMode(QGraphicsView::CacheBackground);
    resetCachedContent();
    // The Add Map button is offered only outside review mode.
    addMapBtn->setVisible(!inReview);
    toolPanel->hide();
    previewPanel->hide();
    emit setBtnVisible(false);
}

bool MapWidget::LoadRootMap()
{
    std::list<CEmapPointBean> roots;
    Svc()->EmapGetHotZone(0, roots);
    if (roots.empty()) {
        ClearMap();
        emit root_map_exist(false);
        return false;
    }
    // Only the first root map is loaded.
    const long long id = roots.front().id;
    if (id == -1) {
        ORVANE_LOG(3, "Invalid main map");
        return false;
    }
    if (!LoadMap(id, true)) {
        emit root_map_exist(false);
        return false;
    }
    // The stored view is applied before the items are created.
    RestoreView();
    emit root_map_exist(true);
    LoadItems();
    return true;
}

void MapWidget::LoadItems()
{
    items.clear();
    scene->clear();
    if (curMap.id == -1) {
        ORVANE_LOG(3, "Invalid hot point [%s]", curMap.name.c_str());
        return;
    }
    // The cloud account is read once per load and compared with each element.
    cloudUser = mapcloud::CurrentUser();
    for (const CEmapPointBean& element : curMap.points) {
        CDeviceBean dev;
        // An element whose device lookup fails is always added, unkeyed. One whose device is found
        // is added only when it was placed under the current account.
        const bool keyed = Svc()->DevGetElement(element.deviceKey, dev) == SVC_OK;
        // A cloud device's hot spot shows under the account it was placed with.
        if (!keyed || element.cloudUser == cloudUser)
            AddItem(element, keyed);
    }
    FilterItems();
}

void MapWidget::AddItem(const CEmapPointBean& element, bool keyed)
{
    auto* item = new MapGraphicsItem(element, keyed);
    item->setPos(element.x, element.y);
    item->mapWidget = this;
    item->setReviewMode(inReview);
    ConnectItem(item);
    scene->addItem(item);
    items.append(item);
    // UniqueConnection guards against a duplicate connection in case ConnectItem has already made
    // this one.
    connect(item, &MapGraphicsItem::wdtStatusChanged, this, &MapWidget::OnUpdateCloseAll, Qt::UniqueConnection);
}

void MapWidget::FilterItems()
{
    for (MapGraphicsItem* item : items) {
        if (item->IsHotZone())
            continue;
        // The channel kind the item read with its icon (a cloud hot spot's
        // device's channel); none when its channel or device is gone.
        item->setVisible(!typeFilter.isEmpty() && typeFilter.contains(static_cast<CHN_TYPE_E>(item->chnType)));
    }
}

void MapWidget::ReloadMap(long long mapId, int flag)
{
    if (mapId == 0) {
        LoadRootMap();
        return;
    }
    // A zero flag reloads only the map on screen; a non-zero flag loads the given map and fits it.
    // Id 0 means the root map.
    if (flag == 0 && mapId != curMap.id)
        return;
    QList<long long> selected;
    for (MapGraphicsItem* item : items) {
        if (item->isSelected())
            selected.append(item->point.id);
    }
    LoadMap(mapId, flag != 0);
    RestoreView();
    LoadItems();
    // The selection is carried across the reload by element id.
    for (MapGraphicsItem* item : items) {
        if (selected.contains(item->point.id))
            item->setSelected(true);
    }
}

void MapWidget::GoToMap(long long mapId)
{
    LoadMap(mapId, false);
    RestoreView();
    LoadItems();
}

void MapWidget::goToSelfMap(COMMON_ID lHotzoneId)
{
    GoToMap(lHotzoneId);
}

void MapWidget::backParentMapSlot(COMMON_ID mapId)
{
    GoToMap(mapId);
}

void MapWidget::BackToParentMap()
{
    // Parent id 0 marks a root map.
    if (curMap.parentId == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("No parent map.")));
        return;
    }
    GoToMap(curMap.parentId);
}

// ----------------------------------------------------------------- filters and states

void MapWidget::OnFilterMap()
{
    // The three switches combine: each one that is on adds its channel types.
    typeFilter.clear();
    if (alarmFilter)
        typeFilter << CHANNEL_TYPE_ALARM_IN << CHANNEL_TYPE_ALARM_POINT;
    if (doorFilter)
        typeFilter << CHANNEL_TYPE_DOOR;
    if (videoFilter)
        typeFilter << CHANNEL_TYPE_VIDEO;
    FilterItems();
}

void MapWidget::OnFilterMap(QList<CHN_TYPE_E>& types)
{
    typeFilter = types;
    FilterItems();
}

void MapWidget::OnVideoFilter(bool bVideo)
{
    videoFilter = bVideo;
    OnFilterMap();
}

void MapWidget::OnAlarmFilter(bool bAlarm)
{
    alarmFilter = bAlarm;
    OnFilterMap();
}

void MapWidget::OnDoorFilter(bool bDoor)
{
    doorFilter = bDoor;
    OnFilterMap();
}

void MapWidget::ScheduleRefreshChn()
{
    // Refresh requests coalesce into one icon refresh 500 ms after the first.
    if (chnRefreshPending)
        return;
    chnRefreshPending = true;
    QTimer::singleShot(500, this, &MapWidget::OnRefreshChn);
}

void MapWidget::OnRefreshChn()
{
    chnRefreshPending = false;
    for (MapGraphicsItem* item : items)
        item->UpdateIcon();
    FilterItems();
}

// ----------------------------------------------------------------- zoom and scrolling

void MapWidget::SaveView()
{
    if (curMap.id == -1)
        return;
    // An operator change ends both the stored-view and the fitted states, so a later resize
    // neither re-applies the old position nor refits.
    viewAsStored = false;
    viewFitted = false;
    // The stored view is the one kept in curMap; a non-zero result is only logged.
    if (const int rc = Svc()->EmapModifyMapPos(curMap.id, curMap.hPos, curMap.vPos, curMap.zoom))
        ORVANE_LOG(3, "EmapModifyMapPos(%lld) failed: %d", curMap.id, rc);
}

void MapWidget::sliderValueChanged(int v)
{
    // Scaling is relative to the last value: going from 400 to 440 scales by 1.02^40, about 2.21.
    // curZoom is updated even when no map is shown, so the next change stays relative.
    const double factor = std::pow(kStep, v - curZoom);
    scale(factor, factor);
    curZoom = v;
    if (curMap.id == -1)
        return;
    // Loading and fitting save nothing: the map keeps the view it was left with.
    if (!restoringPos) {
        curMap.zoom = v;
        SaveView();
    }
    UpdatePreviewRect();
}

void MapWidget::OnZoomin()
{
    // The slider clamps to 300 to 450; at a limit the value does not change and nothing is scaled.
    zoomSlider->setValue(zoomSlider->value() + kButtonSteps);
}

void MapWidget::OnZoomout()
{
    zoomSlider->setValue(zoomSlider->value() - kButtonSteps);
}

void MapWidget::wheelEvent(QWheelEvent* event)
{
    // A standard wheel notch gives 120, which is 12 steps, about a factor of 1.27.
    zoomSlider->setValue(zoomSlider->value() + event->angleDelta().y() / 10);
}

void MapWidget::OnReset()
{
    imageWidth = mapPixmap.width();
    imageHeight = mapPixmap.height();
    // minSteps 1 puts the fit at least one step below 400. A fit below 300 is clamped by the
    // slider. fitWidth and fitHeight are left as they are.
    fitValue = kZoomOne - FitSteps(1);
    scene->setSceneRect(-imageWidth / 2, -imageHeight / 2, imageWidth, imageHeight);
    setScene(scene);
    setCacheMode(QGraphicsView::CacheBackground);
    zoomSlider->setValue(fitValue);
}

void MapWidget::hScrollBarValueChanged(int hVar)
{
    // A hidden canvas moves only by its layout: nothing the operator chose.
    if (restoringPos || !isVisible())
        return;
    if (curMap.id == -1) {
        ORVANE_LOG(3, "Invalid hot point [%s]", curMap.name.c_str());
        return;
    }
    curMap.hPos = hVar;
    SaveView();
    UpdatePreviewRect();
}

void MapWidget::vScrollBarValueChanged(int vVar)
{
    if (restoringPos || !isVisible() || curMap.id == -1)
        return;
    curMap.vPos = vVar;
    SaveView();
    UpdatePreviewRect();
}

// ----------------------------------------------------------------- overview

void MapWidget::MakeThumbnail()
{
    if (imageWidth <= 0 || imageHeight <= 0)
        return;
    // The wider side fills the box. A 2000 x 1000 image gives 7.14 > 4.76, so the thumbnail is 280
    // x 140.
    if (imageWidth / kThumbW > imageHeight / kThumbH) {
        thumbWidth = kThumbW;
        thumbHeight = imageHeight * kThumbW / imageWidth;
    } else {
        thumbHeight = kThumbH;
        thumbWidth = imageWidth * kThumbH / imageHeight;
    }
    const QPixmap thumb = mapPixmap.scaled(static_cast<int>(thumbWidth), static_cast<int>(thumbHeight),
        Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The thumbnail is written as temp.jpg in the picture temp directory, and the preview widget
    // is given its size. A failed write is only logged.
    const QString path = QDir(CCommonUtil::GetPicTempDir()).filePath(QStringLiteral("temp.jpg"));
    if (!wholefile::SaveImage(thumb.toImage(), path))
        ORVANE_LOG(3, "overview picture %s not written", qUtf8Printable(path));
    previewPanel->PrevWdt()->picWidth = thumbWidth;
    previewPanel->PrevWdt()->picHeight = thumbHeight;
    previewPanel->PrevWdt()->update();
}

void MapWidget::UpdatePreviewRect()
{
    if (noPreviewUpdate)
        return;
    // The thumbnail is centred in the box: 280 x 140 gives left 0 and top 35.
    const double left = (kThumbW - thumbWidth) / 2;
    const double top = (kThumbH - thumbHeight) / 2;
    // At or below the fit zoom, the whole thumbnail is marked. Above it, the marked part shrinks
    // by the zoom beyond the fit: with fitWidth 980, a 1000-pixel view and 35 steps past the fit
    // (a is about 2.0), w is about 1000*280/(980*2.0) = 143.
    if (curZoom > fitValue && fitWidth > 0 && fitHeight > 0) {
        const double a = std::pow(kStep, curZoom - fitValue);
        const double w = width() * thumbWidth / (fitWidth * a);
        const double h = height() * thumbHeight / (a * fitHeight);
        const QScrollBar* hs = horizontalScrollBar();
        const QScrollBar* vs = verticalScrollBar();
        const int hRange = hs->maximum() - hs->minimum();
        const int vRange = vs->maximum() - vs->minimum();
        // The marked rectangle moves in proportion to each scroll value within its range; an empty
        // range keeps it at the edge.
        const double x = hRange > 0 ? left + (hs->value() - hs->minimum()) * (thumbWidth - w) / hRange : left;
        const double y = vRange > 0 ? top + (vs->value() - vs->minimum()) * (thumbHeight - h) / vRange : top;
        emit drawRectSig(x, y, w, h);
    } else {
        emit drawRectSig(left, top, thumbWidth, thumbHeight);
    }
}

void MapWidget::moveMapSlot(double startX, double startY, double w, double h)
{
    // Setting the scroll bars still saves the view through their slots, but the rectangle is not
    // redrawn from the values the overview itself supplied.
    noPreviewUpdate = true;
    QScrollBar* hs = horizontalScrollBar();
    QScrollBar* vs = verticalScrollBar();
    int hValue = hs->minimum();
    // This inverts UpdatePreviewRect. A rectangle as wide as the full box sets the value to 0; one
    // as wide as the thumbnail keeps the minimum.
    if (w != kThumbW && thumbWidth - w != 0)
        hValue = hs->minimum() + static_cast<int>((hs->maximum() - hs->minimum()) * startX / (thumbWidth - w));
    else if (w == kThumbW)
        hValue = 0;
    int vValue = vs->minimum();
    if (h != kThumbH && thumbHeight - h != 0)
        vValue = vs->minimum() + static_cast<int>((vs->maximum() - vs->minimum()) * startY / (thumbHeight - h));
    else if (h == kThumbH)
        vValue = 0;
    hs->setValue(hValue);
    vs->setValue(vValue);
    noPreviewUpdate = false;
}

void MapWidget::resetPos(int w, int h, bool isShow)
{
    // A zero size means the panel's current size.
    if (w == 0 || h == 0) {
        w = previewPanel->width();
        h = previewPanel->height();
    }
    // The fit is recomputed once after RestoreView, for the size at that moment.
    if (needFitRecalc) {
        const int p = FitSteps(0);
        fitValue = kZoomOne - p;
        fitWidth = imageWidth / std::pow(kStep, p);
        fitHeight = imageHeight / std::pow(kStep, p);
        UpdatePreviewRect();
    }
    needFitRecalc = false;
    // The panel is kept in the bottom-right corner.
    previewPanel->move(width() - w, height() - h);
    // Only a visible panel's state is remembered, so it can be re-applied when the panel shows
    // again.
    if (previewPanel->isVisible())
        previewExpanded = isShow;
}

// ----------------------------------------------------------------- drawing and geometry

void MapWidget::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter->fillRect(rect, kBackground);
    const QRectF r = sceneRect();
    // The pixmap's top-left corner is the scene rect's corner, truncated to whole pixels.
    painter->drawPixmap(QPointF(std::trunc(r.left()), std::trunc(r.top())), mapPixmap);
}

void MapWidget::resizeEvent(QResizeEvent* event)
{
    previewPanel->move(width() - previewPanel->width(), height() - previewPanel->height());
    addMapBtn->adjustSize();
    // The Add Map button is centred in the canvas.
    addMapBtn->move(width() / 2 - addMapBtn->width() / 2, (height() - addMapBtn->height()) / 2);
    toolPanel->move(0, 40);
    // A new size clamps the scroll values: that is no choice of the operator's, and
    // a view not touched since it was opened keeps the position it was saved with.
    const bool wasRestoring = restoringPos;
    restoringPos = true;
    QGraphicsView::resizeEvent(event);
    if (viewAsStored && curMap.id != -1) {
        horizontalScrollBar()->setValue(curMap.hPos);
        verticalScrollBar()->setValue(curMap.vPos);
    } else if (viewFitted && curMap.id != -1) {
        // A map opened fitted (it kept no view yet) fits the new size.
        OnReset();
    }
    restoringPos = wasRestoring;
    UpdatePreviewRect();
}

void MapWidget::showEvent(QShowEvent* event)
{
    // A pop-up that was showing when the canvas was hidden comes back with its timer resumed.
    if (alarmDlgShown) {
        alarmDlg->resumeTimer();
        alarmDlg->show();
    }
    if (previewPanel->isVisible())
        previewPanel->ShowPreview(previewExpanded);
    emit show_video(true);
    // The view centres itself when shown; the saved view is applied right after.
    const bool wasRestoring = restoringPos;
    restoringPos = true;
    // Any scrolling the base show causes is not saved.
    QGraphicsView::showEvent(event);
    restoringPos = wasRestoring;
    // A map loaded while the canvas was hidden had no room to scroll in.
    RestoreView();
}

void MapWidget::hideEvent(QHideEvent* event)
{
    alarmDlg->hide();
    emit show_video(false);
    QGraphicsView::hideEvent(event);
}

void MapWidget::SetMapShown(bool shown)
{
    // The Add Map button shows only when no map is shown and review mode is off.
    addMapBtn->setVisible(!shown && !inReview);
    toolPanel->setVisible(shown);
    previewPanel->setVisible(shown);
    emit setBtnVisible(shown);
}

void MapWidget::RubberBandDragMode()
{
    setDragMode(QGraphicsView::RubberBandDrag);
    // Rubber-band selection uses an arrow cursor and hand scrolling a closed hand; the cursor is
    // set on the viewport, where the mouse is.
    viewport()->setCursor(Qt::ArrowCursor);
}

void MapWidget::ScrollHandDragMode()
{
    setDragMode(QGraphicsView::ScrollHandDrag);
    viewport()->setCursor(Qt::ClosedHandCursor);
}

#include "moc_mapwidget.cpp"
