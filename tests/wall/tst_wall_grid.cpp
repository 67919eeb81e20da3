// The screen binding grid: numbering, captions, binding and its refusals,
// selection, splice rules, windows read and written, swaps and rectangles,
// the bind and splice bar, and the splice dialog in both modes.
#include <QPushButton>
#include <QtTest>

#include <algorithm>

#include "common/txt_err_code.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_registry.h"
#include "ui_wall_layout.h"
#include "ui_wall_splitdlg.h"
#include "wall/wall_layout.h"
#include "wall/wall_splitdlg.h"
#include "wall_def_fixture.h"

using namespace walldeftest;

namespace {

// Wraps a message the way PopupLog records a shown popup, so expected texts compare equal to what
// the log holds.
QString Shown(const QString& text)
{
    return PopupLog::AsShown(text);
}

// Collects the rectangles of every window in the wall's scene, in the order the scene stores them;
// tests that must not depend on that order sort the result first.
QList<QRect> WindowRects(WALL_ID wall)
{
    QList<QRect> rects;
    for (const CVideoWallSceneWndBean& w : Scene(wall).windows)
        rects << WindowPos(w);
    return rects;
}

// Copies the wall's scene and stamps the wall id on it, the form in which the splice dialog is
// given a scene.
CVideoWallScene SceneOf(WALL_ID wall)
{
    CVideoWallScene scene = Scene(wall);
    scene.wallId = wall;
    return scene;
}

} // namespace

class TestWallGrid : public QObject {
    Q_OBJECT

private slots:
    // Every test needs FreshSite to succeed before it runs, and EndSite runs after each test
    // whether it passed or failed.
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    // Screens are numbered row by row from 1, and Cell takes row then column: on 4 columns Cell(1,
    // 2) is 1 * 4 + 2 + 1 = 7 and Cell(2, 3) is 2 * 4 + 3 + 1 = 12; a row or column past the grid
    // yields null.
    void screenNumbers()
    {
        const auto grid = MakeGrid(BoundWall(4, 3), false);
        QCOMPARE(grid->Cell(1, 2)->m_nScreen, 7LL);
        QCOMPARE(grid->Cell(2, 3)->m_nScreen, 12LL);
        QVERIFY(!grid->Cell(3, 0));
        QVERIFY(!grid->Cell(0, 4));
    }

    // Online codes show the names; any other status "Channel Offline".
    void captions_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("named");
        QTest::newRow("online") << 0 << true;
        QTest::newRow("2014") << 2014 << true;
        QTest::newRow("5095") << 5095 << true;
        QTest::newRow("offline") << int(SVC_ERR_CHANNEL_OFFLINE) << false;
    }
    void captions()
    {
        QFETCH(int, status);
        QFETCH(bool, named);
        // The status is set on screen 1's channel before the grid is built, so the caption
        // reflects it from the first load, without any event.
        const WALL_ID wall = BoundWall(2, 1);
        const CHN_ID first = Wall(wall).bindings.at(1);
        QCOMPARE(simctl::SetChannelStatus(first, status), 0);
        const auto grid = MakeGrid(wall, false);
        QCOMPARE(grid->Cell(0, 0)->m_strCaption, named ? QStringLiteral("Bound Wall Decoder:Output 1") : QStringLiteral("Channel Offline"));
    }

    void bindRefusals_data()
    {
        QTest::addColumn<int>("wallFormat");
        QTest::addColumn<bool>("alreadyBound");
        QTest::addColumn<QString>("message");
        QTest::newRow("no format") << 27 << false << "Please select resolution.";
        QTest::newRow("bound on the grid") << 20 << true << "This channel has been bound to a screen.";
        QTest::newRow("bound on another wall") << 20 << false << "This channel has been bound to a screen.";
        QTest::newRow("free") << 20 << false << "";
    }
    void bindRefusals()
    {
        QFETCH(int, wallFormat);
        QFETCH(bool, alreadyBound);
        QFETCH(QString, message);
        PopupLog log;
        // Screen 2's binding is erased before the grid loads, so Cell(0, 1) starts unbound and the
        // channel it held is free of every screen.
        const WALL_ID wall = BoundWall(2, 1);
        CVideoWallInfo info = Wall(wall);
        const CHN_ID second = info.bindings.at(2);
        info.bindings.erase(2);
        // The rows differ in the wall's format: 27 in the row tagged no format, 20 in the others.
        info.screenFormat = wallFormat;
        WallWnd grid;
        grid.SetWallInfo(info);
        grid.SetConfigMode(true);
        WallCfgPane* cell = grid.Cell(0, 1);
        // The cell's own format is 27 in every row, so only the wall's format separates the
        // refused row from the free one.
        cell->m_nFormat = 27;
        // A channel of the demo controller's wall is bound there already.
        CHN_ID chn = QTest::currentDataTag() == QByteArray("bound on another wall") ? Chn("Wall Controller", 1) : second;
        // The channel still bound on screen 1 of the same grid is dropped on screen 2.
        if (alreadyBound)
            chn = info.bindings.at(1);
        // One bind_status_changed emission marks a bind; a refusal emits none.
        QSignalSpy changed(&grid, &WallWnd::bind_status_changed);
        DropChannel(cell, 16, chn);
        if (message.isEmpty()) {
            QCOMPARE(cell->m_lChnId, chn);
            QCOMPARE(changed.count(), 1);
            QCOMPARE(log.Count(), 0);
        } else {
            // A refused drop leaves the cell unbound at -1, emits nothing and shows exactly one
            // popup.
            QCOMPARE(cell->m_lChnId, -1LL);
            QCOMPARE(changed.count(), 0);
            QCOMPARE(log.Texts(), QStringList { Shown(message) });
        }
    }

    // A successful bind lets the screen follow the wall's format again; nodes
    // other than decoding channels are refused at the door.
    void bindResetsFormatAndRefusesOtherNodes()
    {
        const WALL_ID wall = BoundWall(2, 1);
        CVideoWallInfo info = Wall(wall);
        const CHN_ID second = info.bindings.at(2);
        info.bindings.erase(2);
        // Screen 2 gets its own format of 7, which the cell reads back when the wall info is set.
        info.screenFormats[2] = 7;
        WallWnd grid;
        grid.SetWallInfo(info);
        WallCfgPane* cell = grid.Cell(0, 1);
        QCOMPARE(cell->m_nFormat, 7);
        // entered starts true, so the check after the next drop proves DropChannel cleared it.
        bool entered = true;
        // A drop of kind 8 from "NVR Lobby" is not entered; the drop of kind 16 below is.
        DropChannel(cell, 8, Chn("NVR Lobby", 1), &entered);
        QVERIFY(!entered);
        DropChannel(cell, 16, second, &entered);
        QVERIFY(entered);
        QCOMPARE(cell->m_lChnId, second);
        // After the bind the cell's format is 27, no longer the 7 it loaded with.
        QCOMPARE(cell->m_nFormat, 27);
    }

    void selection()
    {
        const auto grid = MakeGrid(BoundWall(3, 1), false);
        // A plain click replaces the selection and a Ctrl-click toggles one cell in or out of it.
        Click(grid->Cell(0, 0));
        Click(grid->Cell(0, 1), Qt::ControlModifier);
        QCOMPARE(grid->Selection().size(), 2);
        Click(grid->Cell(0, 1), Qt::ControlModifier);
        QCOMPARE(grid->Selection(), QList<WallCfgPane*> { grid->Cell(0, 0) });
        Click(grid->Cell(0, 2), Qt::ControlModifier);
        Click(grid->Cell(0, 1));
        QCOMPARE(grid->Selection(), QList<WallCfgPane*> { grid->Cell(0, 1) });
        QVERIFY(!grid->Cell(0, 0)->m_bSelected);
        // The unselected cell's frame is drawn 1px black and the selected one 2px orange.
        QVERIFY(grid->Cell(0, 0)->findChild<QFrame*>(QStringLiteral("frame"))->styleSheet().contains(QStringLiteral("1px solid #000000")));
        QVERIFY(grid->Cell(0, 1)->findChild<QFrame*>(QStringLiteral("frame"))->styleSheet().contains(QStringLiteral("2px solid #ff9933")));
    }

    void spliceRules_data()
    {
        // Points are column then row; Click below passes y as Cell's row and x as its column.
        QTest::addColumn<QList<QPoint>>("cells"); // (column, row)
        QTest::addColumn<bool>("unbindLast");
        QTest::addColumn<QString>("message");
        const QList<QPoint> square { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } };
        QTest::newRow("2 x 2") << square << false << "";
        QTest::newRow("one screen") << QList<QPoint> { { 0, 0 } } << false << "Please select more than one screen to splice.";
        // Three cells of a 2 x 2 block do not fill a rectangle.
        QTest::newRow("L shape") << QList<QPoint> { { 0, 0 }, { 1, 0 }, { 0, 1 } } << false
                                 << "Please select matrix of screen to splice.";
        // Rows 0 and 2 without row 1 are not adjacent, so they are refused too.
        QTest::newRow("rows apart") << QList<QPoint> { { 0, 0 }, { 1, 0 }, { 0, 2 }, { 1, 2 } } << false
                                    << "Please select matrix of screen to splice.";
        // With screen 2 unbound below, this pair holds screen 1 and the unbound screen 2.
        QTest::newRow("an unbound screen") << QList<QPoint> { { 0, 0 }, { 1, 0 } } << true
                                           << "Please select screens bound to channels of same DC.";
    }
    void spliceRules()
    {
        QFETCH(QList<QPoint>, cells);
        QFETCH(bool, unbindLast);
        QFETCH(QString, message);
        PopupLog log;
        const WALL_ID wall = BoundWall(3, 3);
        CVideoWallInfo info = Wall(wall);
        if (unbindLast)
            info.bindings.erase(2);
        WallWnd grid;
        grid.SetWallInfo(info);
        // Splicing is done outside configuration mode; show() is needed so the visibility of a
        // once covered cell can be checked at the end.
        grid.SetConfigMode(false);
        grid.show();
        for (const QPoint& p : cells)
            Click(grid.Cell(p.y(), p.x()), Qt::ControlModifier);
        grid.SpliceScreens();
        WallCfgPane* top = grid.Cell(0, 0);
        // Every refusal shows one popup and leaves the top-left cell covering nothing.
        if (!message.isEmpty()) {
            QCOMPARE(log.Texts(), QStringList { Shown(message) });
            QVERIFY(top->m_covered.isEmpty());
            return;
        }
        QCOMPARE(log.Count(), 0);
        // A 2 x 2 splice gives the top-left cell both spans of 2, it covers the other three cells,
        // the selection is cleared, and its caption joins the four channel captions with three
        // '+'.
        QCOMPARE(top->m_nColSpan, 2);
        QCOMPARE(top->m_nRowSpan, 2);
        QCOMPARE(top->m_covered.size(), 3);
        QVERIFY(grid.Selection().isEmpty());
        QCOMPARE(top->m_strCaption.count(QLatin1Char('+')), 3);
        QVERIFY(top->m_strCaption.startsWith(QStringLiteral("Bound Wall Decoder:Output 1+")));
        // A spliced screen with another one is refused; its close button undoes the splice.
        Click(top, Qt::ControlModifier);
        Click(grid.Cell(0, 2), Qt::ControlModifier);
        grid.SpliceScreens();
        QCOMPARE(log.Last(), Shown(tr("Please select screen which is not spliced.")));
        // The first OnClose undoes the splice: the top cell keeps its own channel and the covered
        // cell at (1, 1) is shown again.
        top->OnClose();
        QVERIFY(top->m_covered.isEmpty());
        QCOMPARE(top->m_lChnId, info.bindings.at(1));
        QVERIFY(grid.Cell(1, 1)->isVisible());
        // On an unspliced screen the close button unbinds.
        top->OnClose();
        QCOMPARE(top->m_lChnId, -1LL);
    }

    // Saving: a 2 x 2 splice is one window of 2 x 2 screens; a grid matching the
    // wall writes nothing; a new splice replaces only what no longer matches.
    void saveWindows()
    {
        // On 3 columns by 2 rows a 2 x 2 splice at the left leaves column 2 as two single screens,
        // so saving writes three windows; Screens takes start column, start row, end column, end
        // row.
        const WALL_ID wall = BoundWall(3, 2);
        auto grid = MakeGrid(wall, false);
        for (const QPoint& p : { QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1) })
            Click(grid->Cell(p.y(), p.x()), Qt::ControlModifier);
        grid->SpliceScreens();
        // Mode 1 writes the wall's windows; 0 is success.
        QCOMPARE(grid->SaveSpliceWnd(wall, 1), 0);
        QCOMPARE(WindowRects(wall), (QList<QRect> { Screens(0, 0, 2, 2), Screens(2, 0, 3, 1), Screens(2, 1, 3, 2) }));
        for (const CVideoWallSceneWndBean& w : Scene(wall).windows)
            QCOMPARE(w.resId, Wall(wall).devId); // a QV wall's windows carry the device
        QCOMPARE(Scene(wall).windows.front().right, 20160);

        // Read again: the splice shows, and saving unchanged calls nothing.
        grid = MakeGrid(wall, false);
        grid->ShowSpliceWnd();
        QCOMPARE(grid->Cell(0, 0)->m_nColSpan, 2);
        // Both write calls are made to fail; the 0 returned next proves an unchanged grid makes
        // neither call.
        simctl::FailAlways("VideoWallDelSceneWnd", SVC_ERR_TIMEOUT);
        simctl::FailAlways("VideoWallAddSceneWnds", SVC_ERR_TIMEOUT);
        QCOMPARE(grid->SaveSpliceWnd(wall, 1), 0);
        simctl::ClearFaults();

        // Unsplice and splice the right column: the big window goes, numbers reused.
        Click(grid->Cell(0, 0));
        grid->UnspliceScreen();
        // Cells (0, 2) and (1, 2) are column 2 of rows 0 and 1, the new vertical splice.
        Click(grid->Cell(0, 2), Qt::ControlModifier);
        Click(grid->Cell(1, 2), Qt::ControlModifier);
        grid->SpliceScreens();
        QCOMPARE(grid->SaveSpliceWnd(wall, 1), 0);
        QList<QRect> rects = WindowRects(wall);
        // Sorted by top, then left, so the check does not rely on the order the wall keeps after a
        // partial replace.
        std::sort(rects.begin(), rects.end(), [](const QRect& a, const QRect& b) {
            return std::make_pair(a.top(), a.left()) < std::make_pair(b.top(), b.left());
        });
        QCOMPARE(rects, (QList<QRect> { Screens(0, 0, 1, 1), Screens(1, 0, 2, 1), Screens(2, 0, 3, 2),
                            Screens(0, 1, 1, 2), Screens(1, 1, 2, 2) }));
        QList<int> numbers;
        for (const CVideoWallSceneWndBean& w : Scene(wall).windows)
            numbers << w.wndNo;
        std::sort(numbers.begin(), numbers.end());
        // The numbers run 1 to 5 with no gap, so numbers freed by deleted windows are given out
        // again.
        QCOMPARE(numbers, (QList<int> { 1, 2, 3, 4, 5 }));
    }

    // Only windows of two screens or more show as splices.
    void loadedWindowsAsSplices_data()
    {
        // Left stays 0, so the row tags name the width as right + 1; right 20159 shows as a
        // two-column splice, right 10080 stays one column.
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("span");
        QTest::newRow("20160 wide") << 20159 << 2;
        QTest::newRow("10081 wide") << 10080 << 1;
    }
    void loadedWindowsAsSplices()
    {
        QFETCH(int, right);
        QFETCH(int, span);
        const WALL_ID wall = BoundWall(3, 1);
        CVideoWallSceneWndBean wnd;
        wnd.right = right;
        wnd.bottom = U;
        WallWnd grid;
        grid.SetWallInfo(Wall(wall));
        // SetSpliceWnd loads the windows directly instead of reading them from the wall.
        grid.SetSpliceWnd({ wnd });
        QCOMPARE(grid.Cell(0, 0)->m_nColSpan, span);
    }

    // A wall whose device layers windows: nothing shown, nothing written.
    void layeredWallKeepsWindows()
    {
        const WALL_ID wall = BoundWall(2, 1, 1);
        // A window over both screens already stands on the wall.
        PutWindow(wall, PosRect(0, 0, 2, 1));
        WallWnd grid;
        grid.SetWallInfo(Wall(wall));
        grid.ShowSpliceWnd();
        // ShowSpliceWnd shows no splice from it, saving leaves it on the wall untouched, and
        // GetSpliceWnd stays empty.
        QVERIFY(grid.Cell(0, 0)->m_covered.isEmpty());
        QCOMPARE(grid.SaveSpliceWnd(wall, 1), 0);
        QCOMPARE(WindowRects(wall), QList<QRect> { Screens(0, 0, 2, 1) });
        QVERIFY(grid.GetSpliceWnd().empty());
    }

    // In configuration mode a gesture swaps two bound screens; outside it a
    // gesture selects the bound screens of its rectangle.
    void gestures()
    {
        const WALL_ID wall = BoundWall(3, 2);
        CVideoWallInfo info = Wall(wall);
        // Screen 6, Cell(1, 2), is left unbound; screens 1 and 5 are Cell(0, 0) and Cell(1, 1).
        info.bindings.erase(6);
        WallWnd grid;
        grid.SetWallInfo(info);
        grid.SetConfigMode(true);
        const CHN_ID a = info.bindings.at(1);
        const CHN_ID e = info.bindings.at(5);
        // Each gesture is OnStartPos, SetDragging(true), then OnEndPos, in that order.
        grid.OnStartPos(0, 0);
        grid.SetDragging(true);
        grid.OnEndPos(1, 1);
        QCOMPARE(grid.Cell(0, 0)->m_lChnId, e);
        QCOMPARE(grid.Cell(1, 1)->m_lChnId, a);
        // The channels swap but the screen numbers stay with the cells, and GetBindInfo reports
        // the swap by screen number.
        QCOMPARE(grid.Cell(0, 0)->m_nScreen, 1LL);
        std::map<long long, long long> bindings;
        grid.GetBindInfo(bindings);
        QCOMPARE(bindings.at(1), e);
        QCOMPARE(bindings.at(5), a);
        // A drop on an unbound screen changes nothing.
        grid.OnStartPos(0, 0);
        grid.SetDragging(true);
        grid.OnEndPos(1, 2);
        QCOMPARE(grid.Cell(0, 0)->m_lChnId, e);

        grid.SetConfigMode(false);
        QSignalSpy selected(&grid, &WallWnd::select_changed);
        grid.OnStartPos(0, 0);
        grid.SetDragging(true);
        // Outside configuration mode the rectangle (0, 0) to (1, 2) takes in unbound screen 6 and
        // selects nothing.
        grid.OnEndPos(1, 2);
        QVERIFY(grid.Selection().isEmpty());
        grid.OnStartPos(0, 0);
        grid.SetDragging(true);
        grid.OnEndPos(1, 1);
        // The rectangle (0, 0) to (1, 1) selects all four of its screens, and select_changed fires
        // once, for this gesture only.
        QCOMPARE(grid.Selection().size(), 4);
        QCOMPARE(selected.count(), 1);
    }

    // Without an output format one message, no channel skipped; a screen
    // takes the next channel only once the previous one was bound.
    void autoBind()
    {
        PopupLog log;
        const WALL_ID wall = BoundWall(2, 2);
        CVideoWallInfo info = Wall(wall);
        std::list<CHN_ID> channels;
        // The channels are taken from the wall's bindings before those are cleared, so none of
        // them is on a screen.
        for (const auto& b : info.bindings)
            channels.push_back(b.second);
        info.bindings.clear();
        // With the wall format at 27 AutoBind shows one message for the whole list, not one per
        // channel.
        info.screenFormat = 27;
        WallWnd grid;
        grid.SetWallInfo(info);
        grid.AutoBind(channels);
        QCOMPARE(log.Texts(), QStringList { Shown(tr("Please select resolution.")) });
        std::map<long long, long long> bindings;
        grid.GetBindInfo(bindings);
        QVERIFY(bindings.empty());

        // With a format; the grid already holds the second channel on screen 4.
        grid.SetWallFormat(20);
        const CHN_ID second = *std::next(channels.begin());
        // The second channel is put on screen 4, Cell(1, 1), before AutoBind runs.
        grid.Cell(1, 1)->BindChannel(true, second);
        grid.AutoBind(channels);
        grid.GetBindInfo(bindings);
        const std::vector<CHN_ID> order(channels.begin(), channels.end());
        // Screens take channels in list order: screen 1 the first, the already bound second is
        // passed over, screen 2 the third and screen 3 the fourth, with no new popup.
        QCOMPARE(bindings.at(1), order[0]);
        QCOMPARE(bindings.at(2), order[2]);
        QCOMPARE(bindings.at(3), order[3]);
        QCOMPARE(log.Count(), 1);
    }

    void barStates_data()
    {
        QTest::addColumn<int>("openMode");
        QTest::addColumn<int>("select"); // 0 none, 1 one, 2 two, 3 one spliced
        QTest::addColumn<bool>("splice");
        QTest::addColumn<bool>("spliceEnabled");
        QTest::addColumn<bool>("unsplice");
        QTest::newRow("whole screens, none") << 2 << 0 << true << false << false;
        QTest::newRow("one") << 2 << 1 << true << false << false;
        QTest::newRow("two") << 2 << 2 << true << true << false;
        QTest::newRow("one spliced") << 2 << 3 << false << false << true;
        QTest::newRow("no windows over screens") << 1 << 2 << false << false << false;
    }
    void barStates()
    {
        QFETCH(int, openMode);
        QFETCH(int, select);
        QFETCH(bool, splice);
        QFETCH(bool, spliceEnabled);
        QFETCH(bool, unsplice);
        CADUCapability cap;
        cap.windowLimit = 16;
        cap.overlap = 1;
        cap.openMode = openMode;
        // openMode goes into the decoder's capability; the row with 1 hides both splice buttons.
        const WALL_ID wall = simctl::AddWallWithDecoder("Bar Wall", VIDEO_WALL_TYPE_QV, 2, 2, cap);
        WallSplitDlg dlg(SceneOf(wall), 1);
        dlg.show();
        WallWnd* grid = dlg.Grid();
        // Points are column then row, so the top row's two cells are spliced before the spliced
        // screen is selected.
        if (select == 3) {
            for (const QPoint& p : { QPoint(0, 0), QPoint(1, 0) })
                Click(grid->Cell(p.y(), p.x()), Qt::ControlModifier);
            grid->SpliceScreens();
        }
        // A plain click on Cell(0, 0) selects one screen, or the splice; a Ctrl-click on Cell(1,
        // 0) adds the screen below it.
        if (select >= 1)
            Click(grid->Cell(0, 0));
        if (select == 2)
            Click(grid->Cell(1, 0), Qt::ControlModifier);
        Ui::WallLayout* bar = dlg.Form()->oConfigCtrl->ui;
        QCOMPARE(bar->btnSplice->isVisible(), splice);
        // Enablement is only checked while the button shows; it needs two selected screens.
        if (splice)
            QCOMPARE(bar->btnSplice->isEnabled(), spliceEnabled);
        QCOMPARE(bar->btnUnsplice->isVisible(), unsplice);
        // Bind-all and unbind never show in this dialog.
        QVERIFY(!bar->btnBindAll->isVisible() && !bar->btnUnbind->isVisible());
    }

    // Mode 1 opens on the wall's windows; a failed write is shown, the wall's
    // windows read again and the dialog stays open with its splices.
    void spliceDialogWriteFails()
    {
        PopupLog log;
        const WALL_ID wall = BoundWall(2, 2);
        // Two single-screen windows stand on the top row; the second is given PutWindow's extra
        // arguments as written.
        PutWindow(wall, PosRect(0, 0, 1, 1));
        PutWindow(wall, PosRect(1, 0, 2, 1), 0, 2);
        WallSplitDlg dlg(SceneOf(wall), 1);
        dlg.show();
        WallWnd* grid = dlg.Grid();
        for (const QPoint& p : { QPoint(0, 0), QPoint(1, 0) })
            Click(grid->Cell(p.y(), p.x()), Qt::ControlModifier);
        // The bar's splice button has the same effect as SpliceScreens.
        dlg.Form()->oConfigCtrl->ui->btnSplice->click();
        QCOMPARE(grid->Cell(0, 0)->m_nColSpan, 2);
        // From here every window add fails, so OK cannot write the new windows.
        simctl::FailAlways("VideoWallAddSceneWnds", SVC_ERR_DECODE_LIMIT);
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        // A result of 0 while still visible shows the dialog was not closed.
        QCOMPARE(dlg.result(), 0);
        QCOMPARE(log.Last(), Shown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DECODE_LIMIT)));
        QCOMPARE(grid->Cell(0, 0)->m_nColSpan, 2);
        // The deleted windows are gone on the wall; what the grid compares against follows.
        QVERIFY(WindowRects(wall).isEmpty());
        // The grid reread the emptied wall, so the next OK compares against no windows and writes
        // all three.
        QVERIFY(grid->GetSpliceWnd().empty());
        simctl::ClearFaults();
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // The second OK accepts and writes the top-row splice and the two bottom screens.
        QCOMPARE(WindowRects(wall), (QList<QRect> { Screens(0, 0, 2, 1), Screens(0, 1, 1, 2), Screens(1, 1, 2, 2) }));
    }

    // Mode 2 calls nothing on the wall's windows and returns the kept task
    // windows first, then the new ones.
    void spliceDialogForTasks()
    {
        const WALL_ID wall = BoundWall(3, 1);
        const CHN_ID third = Wall(wall).bindings.at(3);
        CVideoWallScene task;
        task.wallId = wall;
        CVideoWallSceneWndBean kept;
        // The kept task window sits on screen 3 with id 7 and number 2.
        kept.wndId = 7;
        kept.wndNo = 2;
        kept.left = 2 * U;
        kept.right = 3 * U;
        kept.bottom = U;
        kept.resId = Wall(wall).devId;
        task.windows.push_back(kept);
        // All three calls on the wall's windows fail, so an accepted dialog shows mode 2 made none
        // of them.
        for (const char* op : { "VideoWallGetSceneWndList", "VideoWallDelSceneWnd", "VideoWallAddSceneWnds" })
            simctl::FailAlways(op, SVC_ERR_TIMEOUT);
        WallSplitDlg dlg(task, 2);
        dlg.show();
        WallWnd* grid = dlg.Grid();
        Q_UNUSED(third);
        for (const QPoint& p : { QPoint(0, 0), QPoint(1, 0) })
            Click(grid->Cell(p.y(), p.x()), Qt::ControlModifier);
        grid->SpliceScreens();
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        const std::list<CVideoWallSceneWndInfo> wnds = dlg.GetSceneWndList();
        // The kept window comes back first, then the new splice of screens 1 and 2, from 0 to 2 *
        // U, numbered 1.
        QCOMPARE(wnds.size(), size_t(2));
        QCOMPARE(wnds.front().wndId, 7LL);
        QCOMPARE(wnds.back().left, 0);
        QCOMPARE(wnds.back().right, 2 * U);
        QCOMPARE(wnds.back().wndNo, 1);
        // The wall's own scene still has no windows.
        QVERIFY(Scene(wall).windows.empty());

        // Nothing bound: the task's windows come back as given.
        CVideoWallInfo bare = Wall(wall);
        WallWnd empty;
        // With nothing bound no screen can be spliced, and a mode-2 save returns the one task
        // window unchanged.
        bare.bindings.clear();
        empty.SetWallInfo(bare);
        empty.SetSpliceWnd(task.windows);
        QCOMPARE(empty.SaveSpliceWnd(wall, 2), 0);
        QCOMPARE(empty.GetSpliceWnd().size(), size_t(1));
        QCOMPARE(empty.GetSpliceWnd().front().wndId, 7LL);
    }

    // A burst of decoder events costs one caption pass with one read per
    // channel and device; a grid gone with events in flight hears nothing.
    void decoderEventsBurst()
    {
        // A 6 x 6 wall has 36 bound screens; 50 events must cost one pass of 36 channel lookups
        // plus 1 for the device, counted as a LookupCount difference.
        const WALL_ID wall = BoundWall(6, 6);
        auto grid = MakeGrid(wall, false);
        const int before = grid->LookupCount();
        CEventBean event;
        event.type = EVENT_DECODER_STATUS_CHANGED;
        for (int i = 0; i < 50; ++i)
            simctl::InjectEvent(EVENT_GROUP_DECODER, event);
        QVERIFY(simctl::WaitEventsDelivered());
        // processEvents lets the work queued by the deliveries run before counting.
        QCoreApplication::processEvents();
        QCOMPARE(grid->LookupCount() - before, 36 + 1);
        QCOMPARE(simctl::SetDecoderOnline(Wall(wall).devId, false), 0);
        QVERIFY(simctl::WaitEventsDelivered());
        // With the decoder offline the caption turns to "Channel Offline" while the cell stays
        // bound.
        QTRY_COMPARE(grid->Cell(0, 0)->m_strCaption, QStringLiteral("Channel Offline"));
        QVERIFY(grid->Cell(0, 0)->m_bBound);
        for (int i = 0; i < 50; ++i)
            simctl::InjectEvent(EVENT_GROUP_DECODER, event);
        // The grid is destroyed before the wait, so delivery and processEvents run with no grid
        // left to receive them.
        grid.reset();
        QVERIFY(simctl::WaitEventsDelivered());
        QCoreApplication::processEvents();
    }
};

// ORVANE_TEST registers the class with the test registry; the moc include is needed because a
// Q_OBJECT class is declared in a .cpp file.
ORVANE_TEST(TestWallGrid);
#include "tst_wall_grid.moc"
