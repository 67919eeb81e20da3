/*
 * Builds and maintains the wall canvas. SetWallInfo copies the wall and the device limits, lays
 * the physical screens out as cells in position units and reads each cell's caption. SetScene
 * clears the canvas and creates one WallScreen per shown window record and one WallLedPane per LED
 * record, wiring their signals to the scene's slots, including coordinate requests that are
 * answered through m_coords. SetShowType chooses whether windows or LED panes are visible.
 * resizeEvent passes the new widget size to m_coords before every child recomputes its geometry.
 */
#include "wall/wall_scene.h"

#include <QPalette>
#include <QResizeEvent>

#include <algorithm>

#include "common_util.h"
#include "service_manager.h"
#include "ui_wall_scene.h"
#include "wall/wall_custom_screen.h"
#include "wall/wall_pane.h"
#include "wall/wall_led_pane.h"
#include "wall/wall_screen.h"

WallScene::WallScene(bool loadCurrentScene, QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::WallScene)
    , m_bLoadCurScene(loadCurrentScene)
{
    ui->setupUi(this);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(0x1b, 0x27, 0x38)));
    setPalette(pal);
    setAutoFillBackground(true);
    setAcceptDrops(true);
    // The overlay starts hidden and is deleted explicitly in the destructor.
    m_pOverlay = new WallCustomScreen(this);
    m_pOverlay->hide();
    // The coordinate mapper gets a widget size at once, so conversions have one even before any
    // wall is set.
    m_coords.SetWidgetSize(width(), height());
}

WallScene::~WallScene()
{
    // Window widgets and LED panes are deleted here explicitly, before the overlay and the ui
    // object.
    ClearCanvas();
    delete m_pOverlay;
    delete ui;
}

// ---- wall and scene

void WallScene::SetWallInfo(const CVideoWallInfo& wall, const CADUCapability& capability)
{
    m_wall = wall;
    m_cap = capability;
    m_coords.SetWall(wall); // an unknown format keeps the previous pixel size
    // For a QV wall, the device window limit is scaled by the share of its decoding outputs that
    // the wall binds. For example, limit 64 with 4 bindings and 16 outputs gives 64*4/16 = 16.
    // With no outputs the limit is 0. The 64-bit product keeps the multiplication from
    // overflowing.
    if (wall.wallType == VIDEO_WALL_TYPE_QV) {
        std::list<CChannelBean> outputs;
        CServiceManager::GetInstance()->DevGetChannelList(wall.devId, CHANNEL_TYPE_DECODE, 0, outputs);
        m_cap.windowLimit = outputs.empty()
            ? 0
            : static_cast<int>(static_cast<long long>(m_cap.windowLimit) * static_cast<long long>(wall.bindings.size())
                  / static_cast<long long>(outputs.size()));
    } else {
        // Every wall type other than QV is put back to the window view.
        m_nShowType = SHOW_WINDOWS;
    }
    m_cells.clear();
    for (int row = 0; row < wall.rows; ++row) {
        for (int column = 0; column < wall.columns; ++column) {
            ScreenCell cell;
            // Binding keys are 1-based, row-major cell numbers: on a 3-column wall, row 1 column 2
            // looks up 1*3+2+1 = 6. An unbound cell gets channel 0.
            const auto it = wall.bindings.find(static_cast<long long>(row) * wall.columns + column + 1);
            cell.chnId = it == wall.bindings.end() ? 0 : it->second;
            // Each cell spans POS_UNITS_PER_SCREEN position units per side, so the cell grid does
            // not depend on the widget's pixel size.
            cell.rect = PosRect(column * POS_UNITS_PER_SCREEN, row * POS_UNITS_PER_SCREEN,
                (column + 1) * POS_UNITS_PER_SCREEN, (row + 1) * POS_UNITS_PER_SCREEN);
            m_cells.append(cell);
        }
    }
    ReadCaptions();
    // Minimum sizes depend on the limits and the wall's pixel size just set, so windows that
    // already exist are limited again.
    for (WallScreen* screen : m_screens)
        SetMinSize(screen);
    // Cells and captions changed, so the cached background pixmap must be redrawn.
    m_bBackgroundDirty = true;
    update();
}

void WallScene::ClearCanvas()
{
    // The widgets are deleted directly. The current-screen pointer is reset so it cannot point at
    // a deleted window.
    for (WallScreen* screen : m_screens)
        delete screen;
    m_screens.clear();
    qDeleteAll(m_ledPanes);
    m_ledPanes.clear();
    m_pCurScreen = nullptr;
    m_nNextLayer = 1024;
}

void WallScene::SetScene(const CVideoWallScene& scene)
{
    // The old widgets and the selection go before the copy is replaced; ClearSelection emits
    // select_changed, so listeners see the empty selection.
    ClearCanvas();
    ClearSelection();
    m_scene = scene;
    CreateSceneItems();
    // SHOW_KEEP applies the current view again, so the new windows and LED panes are shown or
    // hidden to match it.
    SetShowType(SHOW_KEEP);
    update();
}

void WallScene::CreateSceneItems()
{
    // The counter starts at 10 and rises to the highest layer of a created window, then ends one
    // above it, at least 11. Layers 3 and 15 give 16; layers 2 and 5 give 11.
    m_nNextLayer = 10;
    for (CVideoWallSceneWndBean& record : m_scene.windows) {
        // Hidden records are skipped on every wall type except DC.
        if (m_wall.wallType != VIDEO_WALL_TYPE_DC && record.hidden != 0)
            continue;
        if (CreateScreen(record))
            m_nNextLayer = std::max(m_nNextLayer, record.layer);
    }
    m_nNextLayer = std::max(m_nNextLayer + 1, 11);
    SortScreensByLayer();
    for (const CVideoWallLEDBean& led : m_scene.leds)
        CreateLedPane(led);
}

WallScreen* WallScene::CreateScreen(CVideoWallSceneWndBean& record)
{
    // The record is taken by reference, so a scene with seqKind 1 also writes its seqId into the
    // scene copy's window records.
    if (m_scene.seqKind == 1)
        record.seqId = m_scene.seqId;
    // The screen receives pointers into this object (the mapper's maxima and m_cap), not copies of
    // them.
    auto* screen = new WallScreen(m_coords.MaxXPtr(), m_coords.MaxYPtr(), m_wall.id, record, &m_cap,
        m_wall.wallType, m_nSceneMode, this);
    connect(screen, &WallScreen::screen_moved, this, &WallScene::OnScreenMoved);
    connect(screen, &WallScreen::ScreenSelected, this, &WallScene::OnScreenSelected);
    connect(screen, &WallScreen::sel_chn, this, &WallScene::sel_chn);
    connect(screen, &WallScreen::start_preview, this, &WallScene::OnStartPreview);
    connect(screen, &WallScreen::show_ptz, this, &WallScene::OnShowPtz);
    connect(screen, &WallScreen::pane_double_click, this, &WallScene::OnPaneDoubleClicked);
    connect(screen, &WallScreen::close_screen, this, &WallScene::OnScreenClosed);
    connect(screen, &WallScreen::maximize_wnd, this, &WallScene::OnMaxWnd);
    connect(screen, &WallScreen::edit_screen, this, &WallScene::OnEditScreen);
    connect(screen, &WallScreen::wnd_to_top, this, &WallScene::OnScreenToTop);
    connect(screen, &WallScreen::wnd_to_bottom, this, &WallScene::OnScreenToBottom);
    connect(screen, &WallScreen::batch_play, this, &WallScene::OnBatchPlay);
    connect(screen, &WallScreen::finish_playback, this, &WallScene::finish_playback);
    connect(screen, &WallScreen::refresh_play_time, this, &WallScene::refresh_play_time);
    connect(screen, &WallScreen::convert_screen_2_pos_x, this, &WallScene::OnScreen2PosX);
    connect(screen, &WallScreen::convert_screen_2_pos_y, this, &WallScene::OnScreen2PosY);
    connect(screen, &WallScreen::convert_pos_2_screen, this, &WallScene::OnPos2Screen);
    connect(screen, &WallScreen::convert_pos_2_pixel, this, &WallScene::OnPos2Pixel);
    connect(screen, &WallScreen::alarm_screen_changed, this, &WallScene::alarm_screen_changed);
    // The scene's coordinate-overlay toggle reaches every window.
    connect(this, &WallScene::show_screen_coord, screen, &WallScreen::OnShowCoord);
    SetMinSize(screen);
    m_screens.append(screen);
    screen->SetWndRect(PosRect(record.left, record.top, record.right, record.bottom), true);
    screen->RefreshStatus();
    screen->show();
    // A new window takes the canvas' current right-drag mode.
    screen->SetRightDrag(m_bRightDrag);
    return screen;
}

void WallScene::SetMinSize(WallScreen* screen) const
{
    int w = 0;
    int h = 0;
    // There is no minimum when the device reports a zero minimum width or height, when the wall
    // format has no known pixel size, or when the mapper has no pixel size. The last check also
    // guards the divisions below.
    if (m_cap.minWindowWidth == 0 || m_cap.minWindowHeight == 0
        || !CCommonUtil::GetRealPixel(m_wall.screenFormat, w, h) || m_coords.PixelWidth() <= 0
        || m_coords.PixelHeight() <= 0)
        return;
    // The device minimum, given in wall pixels, is scaled to canvas pixels. A minimum width of 480
    // on a wall 1920 pixels wide, drawn 960 wide, gives 240.
    screen->setMinimumSize(
        static_cast<int>(static_cast<long long>(m_cap.minWindowWidth) * CanvasWidth() / m_coords.PixelWidth()),
        static_cast<int>(static_cast<long long>(m_cap.minWindowHeight) * CanvasHeight() / m_coords.PixelHeight()));
}

void WallScene::SetShowType(int type)
{
    if (type != SHOW_KEEP)
        m_nShowType = type;
    for (WallLedPane* pane : m_ledPanes) {
        pane->setVisible(m_nShowType == SHOW_LEDS);
        // In the LED view the panes are raised above the windows.
        if (m_nShowType == SHOW_LEDS)
            pane->raise();
    }
    if (m_nShowType == SHOW_WINDOWS) {
        for (WallScreen* screen : m_screens)
            screen->show();
    } else {
        for (WallScreen* screen : m_screens)
            screen->hide();
        // Any type other than windows or LEDs hides both the windows and the LED panes, and is
        // logged.
        if (m_nShowType != SHOW_LEDS)
            ORVANE_LOG(3, "Invalid show type [%d]", m_nShowType);
    }
    SetRightDrag(m_bRightDrag);
    update();
}

void WallScene::ClearSelection()
{
    if (m_pCurScreen)
        m_pCurScreen->SetSelected(false);
    m_pCurScreen = nullptr;
    emit select_changed();
}

void WallScene::OnScreenSelected(WallScreen* screen, bool)
{
    // Selecting the same screen again only emits select_changed again. A newly selected window
    // with a positive sequence id also announces its patrol.
    if (screen != m_pCurScreen) {
        if (m_pCurScreen)
            m_pCurScreen->SetSelected(false);
        m_pCurScreen = screen;
        if (screen && screen->GetSeqId() > 0)
            emit sel_patrol(screen->GetSeqId());
    }
    emit select_changed();
}

void WallScene::SyncSceneWindows()
{
    // The list is rebuilt in the order of m_screens, which SortScreensByLayer keeps in stacking
    // order.
    m_scene.windows.clear();
    for (WallScreen* screen : m_screens)
        m_scene.windows.push_back(screen->GetWndBean());
}

void WallScene::resizeEvent(QResizeEvent* event)
{
    // The mapper is updated first, so RefreshGeometry and SetMinSize below use the new size.
    m_coords.SetWidgetSize(event->size().width(), event->size().height());
    m_bBackgroundDirty = true;
    for (WallScreen* screen : m_screens) {
        screen->RefreshGeometry();
        SetMinSize(screen);
    }
    for (WallLedPane* pane : m_ledPanes)
        pane->RefreshGeometry();
    WaitTaskWidget::resizeEvent(event);
}

// ---- coordinates

void WallScene::OnScreen2PosX(int x, qint32& pos)
{
    // These slots answer a child's conversion request by writing into the reference argument of
    // its signal.
    pos = Screen2PosX(x);
}

void WallScene::OnScreen2PosY(int y, qint32& pos)
{
    pos = Screen2PosY(y);
}

void WallScene::OnPos2Screen(QRect pos, QRect& out)
{
    out = m_coords.Pos2Screen(pos);
}

void WallScene::OnPos2Pixel(QRect pos, QRect& out)
{
    out = m_coords.Pos2Pixel(pos);
}

void WallScene::OnPixel2Pos(QRect pixels, QRect& out)
{
    out = m_coords.Pixel2Pos(pixels);
}

QString WallScene::ChannelCaption(CHN_ID channel) const
{
    // Only -1 counts as unbound here; ReadCaptions never calls this for ids of 0 or below.
    if (channel == -1)
        return tr("Not Bound");
    CChannelBean chn;
    chn.type = CHANNEL_TYPE_DECODE;
    CServiceManager* svc = CServiceManager::GetInstance();
    // A channel that cannot be read gives an empty caption.
    if (svc->GetChnInfo(channel, chn) != SVC_OK)
        return QString();
    if (!IsOnlineStatus(chn.status))
        return tr("Channel Offline");
    CDeviceBean dev;
    // The device is looked up by the device id taken from the channel id.
    svc->DevGetElement(CChannelBean::DevIdOf(channel), dev);
    return QStringLiteral("%1:%2").arg(QString::fromStdString(dev.name), QString::fromStdString(chn.name));
}

void WallScene::ReadCaptions()
{
    // Read when the wall is set and on the refreshes, never while painting.
    m_captions.clear();
    m_cellOnline.clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    for (const ScreenCell& cell : m_cells) {
        bool online = false;
        // Channel ids of 0 or below are never looked up and count as unbound.
        if (cell.chnId > 0) {
            CChannelBean chn;
            chn.type = CHANNEL_TYPE_DECODE;
            // A channel that cannot be read counts as offline.
            online = svc->GetChnInfo(cell.chnId, chn) == SVC_OK && IsOnlineStatus(chn.status);
        }
        m_cellOnline.append(online);
        // ChannelCaption reads the channel a second time. Offline captions tell an unbound cell
        // (id 0 or below) from an offline channel.
        if (online)
            m_captions.append(ChannelCaption(cell.chnId));
        else
            m_captions.append(cell.chnId <= 0 ? tr("Not Bound") : tr("Channel Offline"));
    }
    m_bBackgroundDirty = true;
}

// ---- LED areas: one pane per record of the scene copy

void WallScene::ApplyLed(WallLedPane* pane, const CVideoWallLEDBean& led)
{
    pane->SetLedInfo(led);
    pane->SetTransparency(led);
    pane->SetTextAlignment(led);
    pane->SetPosRect(PosRect(led.left, led.top, led.right, led.bottom));
    pane->SetLedEnabled(led.enabled != 0);
}

void WallScene::CreateLedPane(const CVideoWallLEDBean& led)
{
    // The cast is needed because the pane takes non-const pointers to the mapper's maxima.
    auto* pane = new WallLedPane(const_cast<int*>(m_coords.MaxXPtr()), const_cast<int*>(m_coords.MaxYPtr()), this);
    connect(pane, &WallLedPane::led_moved, this, &WallScene::onLedPaneMoved);
    connect(pane, &WallPaneBase::convert_screen_2_pos_x, this, &WallScene::OnScreen2PosX);
    connect(pane, &WallPaneBase::convert_screen_2_pos_y, this, &WallScene::OnScreen2PosY);
    connect(pane, &WallPaneBase::convert_pos_2_screen, this, &WallScene::OnPos2Screen);
    connect(pane, &WallPaneBase::convert_pos_2_pixel, this, &WallScene::OnPos2Pixel);
    connect(pane, &WallLedPane::cal_RealPointSize, this, &WallScene::OnCalRealPointSize);
    connect(pane, &WallLedPane::led_closed, this, &WallScene::OnDellLed);
    connect(pane, &WallLedPane::led_enabled, this, &WallScene::OnEnablelLed);
    connect(this, &WallScene::show_led_coord, pane, &WallLedPane::OnShowCoord);
    m_ledPanes.append(pane);
    ApplyLed(pane, led);
    // The id is set after ApplyLed; FindLedPane matches panes by it.
    pane->m_ledId = led.ledId;
    pane->setVisible(m_nShowType == SHOW_LEDS);
}

WallLedPane* WallScene::FindLedPane(COMMON_ID ledId) const
{
    // A linear search that returns the first pane with the id, or null.
    for (WallLedPane* pane : m_ledPanes) {
        if (pane->m_ledId == ledId)
            return pane;
    }
    return nullptr;
}

void WallScene::UpdateLedPane(const CVideoWallLEDBean& led)
{
    // For an existing pane, the pane is updated and its record in the scene copy replaced, or
    // appended when the copy has none. For an unknown id, a pane is created and the record
    // appended.
    if (WallLedPane* pane = FindLedPane(led.ledId)) {
        ApplyLed(pane, led);
        for (CVideoWallLEDBean& held : m_scene.leds) {
            if (held.ledId == led.ledId) {
                held = led;
                return;
            }
        }
        m_scene.leds.push_back(led);
        return;
    }
    CreateLedPane(led);
    m_scene.leds.push_back(led);
}

bool WallScene::RemoveLedPane(COMMON_ID ledId)
{
    bool found = false;
    if (WallLedPane* pane = FindLedPane(ledId)) {
        // Taking the pane out of the list first means FindLedPane stops returning it before the
        // deferred delete.
        m_ledPanes.removeAll(pane);
        pane->deleteLater(); // it may be inside its own close button
        // The pane is hidden at once because its deletion waits for the event loop.
        pane->hide();
        found = true;
    }
    // The record is removed from the scene copy even when no pane existed. Only the first matching
    // record is erased; the result is true if a pane or a record was found.
    for (auto it = m_scene.leds.begin(); it != m_scene.leds.end(); ++it) {
        if (it->ledId == ledId) {
            m_scene.leds.erase(it);
            return true;
        }
    }
    return found;
}

#include "moc_wall_scene.cpp"
