// WallScene: the whole wall split into a layout of windows or a custom grid.
#include <algorithm>

#include "common/txt_err_code.h"
#include "common_util.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "wall/custom_wall.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"
#include "wall/wall_split_layout.h"

namespace {

// This layout value opens the custom grid dialog instead of reading a stored layout.
constexpr int kCustomLayout = 21;

// A split of a local scene numbers its windows -1, -2, ... with a counter of its own.
qint64 g_nextSplitLocalId = -1;

void Info(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, text));
}

} // namespace

// The cell is cut in canvas pixels with long long arithmetic, then converted to position units. On
// a 1000-pixel canvas with 3 columns, column 1 of width 1 spans pixels 333 to 666, and the next
// cell starts at that same 666.
QRect WallScene::CellRect(int rows, int columns, int row, int column, int height, int width) const
{
    if (rows <= 0 || columns <= 0)
        return QRect();
    const long long w = CanvasWidth();
    const long long h = CanvasHeight();
    const int left = static_cast<int>(column * w / columns);
    const int top = static_cast<int>(row * h / rows);
    const int right = static_cast<int>((column + width) * w / columns);
    const int bottom = static_cast<int>((row + height) * h / rows);
    return PosRect(Screen2PosX(left), Screen2PosY(top), Screen2PosX(right), Screen2PosY(bottom));
}

// The minimum window size is turned from screen pixels into position units. A 480-pixel minimum on
// 1920-pixel screens is a quarter screen, so the column limit is MaxX over that quarter, capped by
// windowLimit. A missing capability or an unknown format returns false, and SplitScene then quits
// silently.
bool WallScene::CustomGridLimits(int& maxRows, int& maxColumns) const
{
    int w = 0;
    int h = 0;
    if (m_cap.minWindowWidth == 0 || m_cap.minWindowHeight == 0 || !CCommonUtil::GetRealPixel(m_wall.screenFormat, w, h)
        || w <= 0 || h <= 0)
        return false;
    const long long mw = static_cast<long long>(m_cap.minWindowWidth) * WALL_POS_UNITS_PER_SCREEN / w;
    const long long mh = static_cast<long long>(m_cap.minWindowHeight) * WALL_POS_UNITS_PER_SCREEN / h;
    if (mw <= 0 || mh <= 0)
        return false;
    maxRows = static_cast<int>(std::min<long long>(m_coords.MaxY() / mh, m_cap.windowLimit));
    maxColumns = static_cast<int>(std::min<long long>(m_coords.MaxX() / mw, m_cap.windowLimit));
    return true;
}

void WallScene::SplitScene(int layout)
{
    // The count check runs for every layout value, the custom one included, before any dialog
    // opens.
    if (m_cap.windowLimit < CCommonUtil::GetWndCountByViewLayout(layout)) {
        Info(tr("No more windows allowed."));
        return;
    }
    WallSplitLayout split;
    if (layout == kCustomLayout) {
        int maxRows = 0;
        int maxColumns = 0;
        if (!CustomGridLimits(maxRows, maxColumns))
            return;
        CustomWall dialog(m_wall.rows, m_wall.columns, maxRows, maxColumns, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        int rows = 0;
        int columns = 0;
        dialog.GetRowsCols(rows, columns);
        if (rows <= 0 || columns <= 0)
            return;
        // The product is taken in long long, so a large grid cannot overflow before the
        // comparison.
        if (static_cast<long long>(rows) * columns > m_cap.windowLimit) {
            Info(tr("The number of windows exceeds the upper limit."));
            return;
        }
        split = EvenWallSplit(rows, columns);
    } else if (!GetWallSplitLayout(layout, split)) {
        return;
    }
    QList<QRect> rects;
    for (const WallSplitCell& c : split.cells)
        rects.append(CellRect(split.rows, split.columns, c.row, c.column, c.height, c.width));
    // New windows never go over old ones the device kept.
    if (!CloseAllWnd())
        return;
    AddWindows(rects, m_wall.devId);
}

// Windows are numbered from 1 in rect order and each takes the next layer. A local scene gets
// negative ids from the file's counter and no service call. Otherwise one call adds all of them,
// and on failure none is created on the canvas. In the remote case, each window is then fetched by
// the wndId its record holds after that call.
void WallScene::AddWindows(const QList<QRect>& rects, const DEV_ID& resource)
{
    std::list<CVideoWallSceneWndInfo> records;
    int number = 1;
    for (const QRect& r : rects) {
        CVideoWallSceneWndInfo record;
        record.locked = 1;
        record.left = r.left();
        record.top = r.top();
        record.right = r.right();
        record.bottom = r.bottom();
        record.resId = resource;
        record.wndNo = number++;
        record.layer = m_nNextLayer++;
        records.push_back(record);
    }
    if (records.empty())
        return;
    if (m_nSceneMode == SCENE_MODE_LOCAL) {
        for (CVideoWallSceneWndInfo& record : records)
            record.wndId = g_nextSplitLocalId--;
    } else if (const int rc = CServiceManager::GetInstance()->VideoWallAddSceneWnds(m_wall.id, records)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    for (const CVideoWallSceneWndInfo& record : records) {
        // The device's change event may have brought the window already.
        if (FindScreen(record.wndId))
            continue;
        CVideoWallSceneWndBean bean;
        // Only the info part of the bean is assigned; its other members keep their defaults unless
        // the fetch below fills them.
        static_cast<CVideoWallSceneWndInfo&>(bean) = record;
        if (m_nSceneMode != SCENE_MODE_LOCAL)
            CServiceManager::GetInstance()->VideoWallGetSceneWnd(m_wall.id, record.wndId, bean);
        CreateScreen(bean);
    }
    SortScreensByLayer();
    SyncSceneWindows();
}
