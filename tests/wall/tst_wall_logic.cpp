// The plain rules of the wall canvas: coordinates between position units,
// canvas pixels and wall pixels; where a window's panes sit per layout; the
// split lines of a pane frame; the zones of a movable rectangle; the pane
// overlay strip; the coordinate overlay; the alarm window's ini file.
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "common_util.h"
#include "test_registry.h"
#include "wall/alarm_qv_wall_ini.h"
#include "wall/wall_coords.h"
#include "wall/wall_custom_grid.h"
#include "wall/wall_custom_screen.h"
#include "wall/wall_grid.h"
#include "wall/wall_pane_base.h"
#include "wall/wall_pane_placement.h"
#include "wall/wall_pane_status.h"

namespace {

// Positions are counted in units of U per screen, so a wall of C columns spans C * U across; every
// expected position below is a multiple or fraction of U.
constexpr int U = WALL_POS_UNITS_PER_SCREEN;

// Builds a wall of even screens; with the default format WallCoords gives 1920 by 1080 screens, as
// wallBounds checks through 4 x 2 giving 7680 x 2160.
CVideoWallInfo Wall(int columns, int rows, int format = 20)
{
    CVideoWallInfo w;
    w.columns = columns;
    w.rows = rows;
    w.screenFormat = format;
    return w;
}

// Turns on custom sizes: each screen is w by h except the last column, lastW wide, and the last
// row, lastH high, so the pixel size is (columns - 1) * w + lastW by (rows - 1) * h + lastH.
CVideoWallInfo CustomWall(int columns, int rows, int w, int h, int lastW, int lastH)
{
    CVideoWallInfo wall = Wall(columns, rows);
    wall.customSize = 1;
    wall.screenWidth = w;
    wall.screenHeight = h;
    wall.lastColumnWidth = lastW;
    wall.lastRowHeight = lastH;
    return wall;
}

// setCoords keeps right and bottom as given, so R(0, 0, U, U) reaches U on both axes and its QRect
// width is U + 1; expected rects compare by these inclusive edges.
QRect R(int l, int t, int r, int b)
{
    QRect rect;
    rect.setCoords(l, t, r, b);
    return rect;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies rows that the slot of
// the same name reads back with QFETCH, once per row.
class TestWallLogic : public QObject {
    Q_OBJECT

private slots:
    // ---- coordinates

    void wallBounds()
    {
        WallCoords c;
        QVERIFY(c.SetWall(Wall(4, 2)));
        // Four columns of U units each, and pixel sizes of 4 * 1920 by 2 * 1080.
        QCOMPARE(c.MaxX(), 4 * U);
        QCOMPARE(c.MaxY(), 2 * U);
        QCOMPARE(c.PixelWidth(), 7680);
        QCOMPARE(c.PixelHeight(), 2160);
    }

    // Each row gives a widget size and the canvas expected when the 7680 by 2160 wall is fitted
    // inside it with its shape kept and fractions dropped.
    void canvasFit_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("canvasWidth");
        QTest::addColumn<int>("canvasHeight");
        // 4 x 2 of 1080p: 7680 x 2160.
        QTest::newRow("limited by width") << 1000 << 400 << 1000 << 281;
        // Width-bound, 1000 wide gives 2160 * 1000 / 7680 = 281.25, kept as 281; height-bound, 300
        // high gives 7680 * 300 / 2160 = 1066.7, kept as 1066.
        QTest::newRow("limited by height") << 2000 << 300 << 1066 << 300;
        QTest::newRow("odd height is cut to the rows") << 2000 << 301 << 1066 << 301;
    }
    void canvasFit()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, canvasWidth);
        QFETCH(int, canvasHeight);
        WallCoords c;
        c.SetWall(Wall(4, 2));
        c.SetWidgetSize(width, height);
        QCOMPARE(c.CanvasWidth(), canvasWidth);
        QCOMPARE(c.CanvasHeight(), canvasHeight);
    }

    void evenConversions()
    {
        WallCoords c;
        c.SetWall(Wall(4, 2));
        c.SetWidgetSize(1000, 400);
        // One column of four on the 1000-pixel canvas is 250 pixels, and 2 * U rows fill the
        // 281-pixel height.
        QCOMPARE(c.Pos2ScreenX(U), 250);
        QCOMPARE(c.Screen2PosX(250), U);
        QCOMPARE(c.Pos2ScreenY(2 * U), 281);
        // Pixels scale with the wall's pixel size.
        QCOMPARE(c.Pos2Pixel(R(U, 0, 2 * U, U)), R(1920, 0, 3840, 1080));
        // Pixel rects scale by 1920 per U across and 1080 per U down, in both directions.
        QCOMPARE(c.Pixel2Pos(R(1920, 0, 3840, 1080)), R(U, 0, 2 * U, U));
    }

    void unevenColumns()
    {
        // 3 columns of 1920 with a last one of 960: the last starts at 3840 / 4800 of the canvas.
        WallCoords c;
        // Pixel width is 2 * 1920 + 960 = 4800, equal to the widget, so canvas and pixels match
        // one to one.
        c.SetWall(CustomWall(3, 1, 1920, 1080, 960, 1080));
        c.SetWidgetSize(4800, 2000);
        QCOMPARE(c.CanvasWidth(), 4800);
        // f = 3840 * 4800 / 4800 = 3840, the canvas x where the last column begins.
        const int f = 1920 * 2 * 4800 / (960 + 3840);
        QCOMPARE(c.Pos2ScreenX(2 * U), f);
        // The last column spreads its U units over only 4800 - 3840 = 960 canvas pixels, so half a
        // screen in lands at 3840 + 480 = 4320.
        QCOMPARE(c.Pos2ScreenX(2 * U + U / 2), f + (U / 2) * (4800 - f) / U);
        // An ordinary column maps U to f / 2 = 1920 canvas pixels.
        QCOMPARE(c.Pos2ScreenX(U), U * f / 2 / U);
        QCOMPARE(c.Screen2PosX(f), 2 * U);
        // The canvas's right edge maps back to the wall's full width, 3 * U.
        QCOMPARE(c.Screen2PosX(4800), 3 * U);
    }

    void lastColumnEdges()
    {
        WallCoords c;
        // Pixel size 2 * 1920 + 960 = 4800 by 1080 + 540 = 1620; no widget size is set, as only
        // pixels and positions are converted.
        c.SetWall(CustomWall(3, 2, 1920, 1080, 960, 540));
        // A left edge at the last column's start uses its formula, a right
        // edge there the ordinary one: both give the same position.
        const QRect pos = c.Pixel2Pos(R(3840, 0, 3840, 1080));
        QCOMPARE(pos.left(), 2 * U);
        QCOMPARE(pos.right(), 2 * U);
        // Pixel 1080 closes the first row, so the bottom maps to U.
        QCOMPARE(pos.bottom(), U);
        const QRect px = c.Pos2Pixel(R(2 * U, U, 3 * U, 2 * U));
        // The bottom-right screen runs 3840 to 4800 across and 1080 to 1620 down, its own short
        // width and height.
        QCOMPARE(px, R(3840, 1080, 4800, 1620));
    }

    void zeroDivisorsGiveZero()
    {
        // Without a wall every divisor is zero, and each conversion returns zero instead of
        // dividing.
        WallCoords c; // no wall yet
        QCOMPARE(c.CanvasWidth(), 0);
        QCOMPARE(c.Screen2PosX(100), 0);
        c.SetWidgetSize(500, 300);
        CVideoWallInfo unknown = Wall(2, 2, 99); // a format nobody knows, no custom sizes
        QVERIFY(!c.SetWall(unknown));
        QCOMPARE(c.PixelWidth(), 0);
        // With zero pixel sizes both rect conversions collapse to the all-zero rect.
        QCOMPARE(c.Pos2Pixel(R(0, 0, U, U)), R(0, 0, 0, 0));
        QCOMPARE(c.Pixel2Pos(R(0, 0, 100, 100)), R(0, 0, 0, 0));
        // The wall then takes the widget.
        QCOMPARE(c.CanvasWidth(), 500);
        // Two columns over the 500-pixel widget map U to 250.
        QCOMPARE(c.Pos2ScreenX(U), 250);
    }

    void manyLargeColumnsDoNotOverflow()
    {
        // 16 columns of 4K: products beyond 32 bits.
        WallCoords c;
        // Format 26 gives 3840-wide screens here; 16 of them make 61440 pixels, and scaling that
        // by position units needs products wider than 32 bits.
        c.SetWall(Wall(16, 1, 26));
        c.SetWidgetSize(1600, 900);
        QCOMPARE(c.PixelWidth(), 16 * 3840);
        const QRect px = c.Pos2Pixel(R(15 * U, 0, 16 * U, U));
        QCOMPARE(px.left(), 15 * 3840);
        QCOMPARE(px.right(), 16 * 3840);
        QCOMPARE(c.Pixel2Pos(px).left(), 15 * U);
    }

    void screenNumbers()
    {
        // Screen n of C columns lies in column (n - 1) % C, row (n - 1) / C.
        const int columns = 4;
        const int screen = 6;
        // Screen 6 of 4 columns gives (6 - 1) % 4 = 1 and (6 - 1) / 4 = 1, the second column of
        // the second row.
        QCOMPARE((screen - 1) % columns, 1);
        QCOMPARE((screen - 1) / columns, 1);
    }

    // ---- pane placement

    void placement_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("panes");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("placed");
        QTest::addColumn<int>("firstRowSpan");
        // Columns are the layout number, WallPaneCount, grid columns, cells placed, and the first
        // cell's row span.
        QTest::newRow("0") << 0 << 1 << 1 << 1 << 1;
        // WallPaneCount may exceed the cells placed: layout 1 counts 4 panes but places 2.
        QTest::newRow("1: two side by side, four made") << 1 << 4 << 2 << 2 << 1;
        QTest::newRow("4") << 4 << 4 << 3 << 4 << 3;
        // A layout with no placement has no cells and is marked unknown.
        QTest::newRow("5 has none") << 5 << 4 << 1 << 0 << 0;
        QTest::newRow("6 places five") << 6 << 5 << 3 << 5 << 3;
        QTest::newRow("9") << 9 << 7 << 3 << 7 << 3;
        QTest::newRow("10") << 10 << 8 << 4 << 8 << 3;
        QTest::newRow("16") << 16 << 17 << 5 << 17 << 1;
        QTest::newRow("18") << 18 << 32 << 7 << 32 << 2;
        QTest::newRow("20") << 20 << 64 << 8 << 64 << 1;
    }
    void placement()
    {
        QFETCH(int, layout);
        QFETCH(int, panes);
        QFETCH(int, columns);
        QFETCH(int, placed);
        QFETCH(int, firstRowSpan);
        QCOMPARE(WallPaneCount(layout), panes);
        const WallPanePlacement p = WallPlacementOf(layout);
        QCOMPARE(p.cells.size(), placed);
        // Without cells the grid size means nothing, so only the known flag is checked.
        if (placed == 0) {
            QVERIFY(!p.known);
            return;
        }
        QCOMPARE(p.columns, columns);
        QCOMPARE(p.cells.first().rowSpan, firstRowSpan);
        // No two panes share a cell and every cell lies in the grid.
        QSet<int> used;
        for (const WallPaneCell& c : p.cells) {
            for (int r = c.row; r < c.row + c.rowSpan; ++r) {
                for (int col = c.column; col < c.column + c.columnSpan; ++col) {
                    // Each covered cell must lie inside rows by columns, and no cell may be
                    // covered twice.
                    QVERIFY(r < p.rows && col < p.columns);
                    // The key r * 16 + col is unique while a grid has fewer than 16 columns; the
                    // widest in these rows has 8.
                    QVERIFY(!used.contains(r * 16 + col));
                    used.insert(r * 16 + col);
                }
            }
        }
    }

    void layoutNineFirstPaneFillsLeftColumn()
    {
        // Layout 9 is a 3 by 3 grid whose first pane fills column 0 over all three rows.
        const WallPanePlacement p = WallPlacementOf(9);
        QCOMPARE(p.columns, 3);
        QCOMPARE(p.rows, 3);
        QCOMPARE(p.cells.first().column, 0);
        QCOMPARE(p.cells.first().rowSpan, 3);
    }

    // ---- split lines

    void splitLines_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("farthest"); // the farthest coordinate any line reaches
        QTest::newRow("2: verticals at 33 and 66") << 2 << 2 << 100;
        QTest::newRow("10: partial lines end at 100") << 10 << 6 << 100;
        QTest::newRow("4: partial lines end at 99") << 4 << 3 << 99;
        QTest::newRow("0: none") << 0 << 0 << -1;
        QTest::newRow("5: none") << 5 << 0 << -1;
        QTest::newRow("18: none") << 18 << 0 << -1;
        QTest::newRow("21: none") << 21 << 0 << -1;
    }
    void splitLines()
    {
        QFETCH(int, layout);
        QFETCH(int, count);
        QFETCH(int, farthest);
        // A 101 by 101 frame puts coordinates on 0 to 100, so a full-length line ends at 100.
        const QVector<QLine> lines = WallGrid::SplitLines(layout, 101, 101);
        QCOMPARE(lines.size(), count);
        // Starting at -1 lets an empty line list yield exactly -1, the value the rows without
        // lines expect.
        int far = -1;
        for (const QLine& l : lines)
            far = std::max({ far, l.x1(), l.x2(), l.y1(), l.y2() });
        QCOMPARE(far, farthest);
        if (layout == 2) {
            QCOMPARE(lines.at(0).x1(), 33);
            QCOMPARE(lines.at(1).x1(), 66);
        }
    }

    // ---- zones

    void zones_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<int>("zone");
        // A rectangle from (100, 100) to (199, 149) on the screen.
        QTest::newRow("top left") << QPoint(101, 102) << int(PZ_TOP_LEFT);
        // The band is three pixels deep: points 0 to 2 from an edge belong to it, as (100, 147)
        // and (197, 100) show, while (103, 120) falls outside.
        QTest::newRow("bottom right") << QPoint(199, 149) << int(PZ_BOTTOM_RIGHT);
        QTest::newRow("bottom left") << QPoint(100, 147) << int(PZ_BOTTOM_LEFT);
        QTest::newRow("top right") << QPoint(197, 100) << int(PZ_TOP_RIGHT);
        QTest::newRow("left") << QPoint(102, 120) << int(PZ_LEFT);
        QTest::newRow("right") << QPoint(198, 120) << int(PZ_RIGHT);
        QTest::newRow("top") << QPoint(150, 101) << int(PZ_TOP);
        QTest::newRow("bottom") << QPoint(150, 148) << int(PZ_BOTTOM);
        QTest::newRow("inside") << QPoint(150, 120) << int(PZ_INSIDE);
        QTest::newRow("just inside the band") << QPoint(103, 120) << int(PZ_INSIDE);
    }
    void zones()
    {
        QFETCH(QPoint, cursor);
        QFETCH(int, zone);
        // ZoneAt takes the cursor and the rectangle's inclusive top-left and bottom-right corners.
        QCOMPARE(int(WallPaneBase::ZoneAt(cursor, QPoint(100, 100), QPoint(199, 149))), zone);
    }

    // Pixel 102 is 2 from both 100 and 104, so it lies in both side bands, and the left edge is
    // reported.
    void narrowRectangleLeftWins()
    {
        // Five pixels wide: a point in both side bands is the left edge.
        QCOMPARE(int(WallPaneBase::ZoneAt(QPoint(102, 120), QPoint(100, 100), QPoint(104, 149))), int(PZ_LEFT));
    }

    // ---- overlays

    void overlayItems_data()
    {
        QTest::addColumn<bool>("close");
        QTest::addColumn<bool>("status");
        QTest::addColumn<bool>("alarm");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("width");
        // Each shown item adds 16 pixels of width; with none the strip still keeps a width of 1.
        QTest::newRow("none") << false << false << false << 0 << 1;
        QTest::newRow("all") << true << true << true << 3 << 48;
        QTest::newRow("alarm only") << false << false << true << 1 << 16;
    }
    void overlayItems()
    {
        QFETCH(bool, close);
        QFETCH(bool, status);
        QFETCH(bool, alarm);
        QFETCH(int, shown);
        QFETCH(int, width);
        QWidget host;
        host.resize(200, 100);
        WallPaneStatus overlay(&host);
        // The host is shown so the overlay can be seen, which the alarm animation check depends
        // on.
        host.show();
        // ShowItems returns how many of the three items it shows.
        QCOMPARE(overlay.ShowItems(close, status, alarm), shown);
        QCOMPARE(overlay.width(), width);
        QVERIFY(overlay.GetAlarmButton()->isHidden());
        QCOMPARE(overlay.GetCloseButton()->objectName(), QStringLiteral("CloseBtn3"));
        QCOMPARE(overlay.GetAlarmButton()->objectName(), QStringLiteral("AlarmChannel"));
        // The alarm animation runs only while it is seen.
        QCOMPARE(overlay.IsAlarmRunning(), alarm);
        // Hiding the overlay must stop the alarm animation it started.
        overlay.hide();
        QVERIFY(!overlay.IsAlarmRunning());
    }

    void coordinateOverlay()
    {
        QWidget host;
        host.resize(400, 300);
        WallCustomScreen overlay(&host);
        // Before the first show nothing is remembered, so the geometry is null.
        QVERIFY(overlay.GetRememberedGeometry().isNull());
        overlay.hide();
        overlay.resize(100, 50);
        overlay.move(30, 40);
        host.show();
        overlay.show();
        // Showing records the overlay's geometry; only its size is compared here.
        QCOMPARE(overlay.GetRememberedGeometry().size(), QSize(100, 50));
        overlay.BringToFront();
        // BringToFront puts the overlay back on its remembered geometry, not maximized.
        QCOMPARE(overlay.geometry(), overlay.GetRememberedGeometry());
        QVERIFY(!(overlay.windowState() & Qt::WindowMaximized));
        // The outline frame draws its own outermost pixels in white.
        auto* grid = overlay.findChild<WallCustomGrid*>(QStringLiteral("frame"));
        // The frame child is found by its object name; the render below needs it.
        QVERIFY(grid);
        QImage image(grid->size(), QImage::Format_ARGB32);
        // Starting from black lets the centre check prove the frame paints only its edges.
        image.fill(Qt::black);
        grid->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(image.pixelColor(grid->width() - 1, grid->height() - 1), QColor(Qt::white));
        QCOMPARE(image.pixelColor(grid->width() / 2, grid->height() / 2), QColor(Qt::black));
    }

    // ---- the alarm window's store

    void storeFirstStartWritesDefaults()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("AlarmLinkQv.ini"));
        // Constructing the store on a missing file writes the defaults into it, which the reads
        // below check.
        CAlarmQVWallIni store(path);
        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Alarm/IsAlarming")).toBool(), false);
        QCOMPARE(file.value(QStringLiteral("Alarm/TaskNo")).toInt(), -1);
        QCOMPARE(file.value(QStringLiteral("PatrolInfo/GroupId")).toLongLong(), -1LL);
        QCOMPARE(file.value(QStringLiteral("WallInfo/TVWallId")).toLongLong(), -1LL);
        QCOMPARE(file.value(QStringLiteral("PaneParm/PaneNum")).toInt(), 0);
    }

    void storePanesByEntry()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("AlarmLinkQv.ini"));
        {
            // The store lives in its own block so it is gone before the file is read back.
            CAlarmQVWallIni store(path);
            // Indexes 0, 1 and 3 leave a gap, so entry numbers and pane indexes differ.
            for (int index : { 0, 1, 3 }) {
                CVideoWallSceneSubWndInfo sub;
                sub.index = index;
                // The channel id sets bits above 32 to check that it is stored in full.
                sub.chnId = (5LL << 32) | index;
                sub.playStatus = WALL_PLAY_LIVE;
                sub.stream = 1;
                store.m_panes[index] = sub;
            }
            store.Save(CAlarmQVWallIni::GROUP_PANES);
        }
        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("PaneParm/PaneNum")).toInt(), 3);
        // Entries are numbered by order, not by pane index: entry 2 holds the pane at index 3.
        QCOMPARE(file.value(QStringLiteral("PaneParm/Pane2Id")).toInt(), 3);
        CAlarmQVWallIni again(path);
        // Reading back keys panes by their index, so the gap survives and index 3 is found.
        QCOMPARE(again.m_panes.size(), size_t(3));
        QCOMPARE(again.m_panes.at(3).chnId, (5LL << 32) | 3);
        QCOMPARE(again.m_panes.at(1).playStatus, int(WALL_PLAY_LIVE));
    }

    void storeGroupsSaveAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("AlarmLinkQv.ini"));
        CAlarmQVWallIni store(path);
        store.m_bAlarming = true;
        store.m_wndInfo.wallId = 77;
        store.m_wndInfo.wndId = 5;
        // Only the wall-info group is written, so IsAlarming keeps the false written at
        // construction though m_bAlarming is true.
        store.Save(CAlarmQVWallIni::GROUP_WALL_INFO);
        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("WallInfo/TVWallId")).toLongLong(), 77LL);
        QCOMPARE(file.value(QStringLiteral("Alarm/IsAlarming")).toBool(), false);
    }

    void storeRefusesTooManyPanes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("AlarmLinkQv.ini"));
        {
            QSettings file(path, QSettings::IniFormat);
            // A pane count of 65 is refused on load, and even the one pane entry present is not
            // read.
            file.setValue(QStringLiteral("PaneParm/PaneNum"), 65);
            file.setValue(QStringLiteral("PaneParm/Pane0Id"), 0);
        }
        CAlarmQVWallIni store(path);
        QVERIFY(store.m_panes.empty());
    }

    void storeKeepsLongIds()
    {
        // Window and tour ids are 64-bit and come back as written.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("AlarmLinkQv.ini"));
        {
            CAlarmQVWallIni store(path);
            // Both ids exceed 32 bits and must come back unchanged.
            store.m_wndInfo.wndId = (1LL << 33) + 7;
            store.m_nGroupId = (1LL << 32) + 1;
            store.Save(CAlarmQVWallIni::GROUP_ALL);
        }
        CAlarmQVWallIni again(path);
        QCOMPARE(again.m_wndInfo.wndId, (1LL << 33) + 7);
        QCOMPARE(again.m_nGroupId, (1LL << 32) + 1);
    }

    void storeResetRewritesAll()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("AlarmLinkQv.ini"));
        CAlarmQVWallIni store(path);
        store.m_bAlarming = true;
        // A pane is saved first so Reset has a pane entry to remove.
        store.m_panes[0] = CVideoWallSceneSubWndInfo();
        store.Save(CAlarmQVWallIni::GROUP_ALL);
        // Reset writes the defaults back and drops every pane entry.
        store.Reset();
        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Alarm/IsAlarming")).toBool(), false);
        QCOMPARE(file.value(QStringLiteral("PaneParm/PaneNum")).toInt(), 0);
        QVERIFY(!file.contains(QStringLiteral("PaneParm/Pane0Id")));
    }
};

ORVANE_TEST(TestWallLogic);
#include "tst_wall_logic.moc"
