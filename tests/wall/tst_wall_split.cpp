// Splitting a whole wall: the layout table, cell rectangles, the custom grid
// dialog, windows created in one batch, and what a refused step leaves.
#include <QPushButton>
#include <QtTest>

#include <set>

#include "common/txt_err_code.h"
#include "kit/custom_edit.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_registry.h"
#include "wall/custom_wall.h"
#include "wall/wall_split_layout.h"
#include "wall_test_util.h"

using namespace walltest;

namespace {

// A QV wall of columns x rows bound screens of 1080p that takes `limit` windows.
WALL_ID GridWall(int columns, int rows, int limit, bool minSize = true)
{
    // The capability describes the decoder added with the wall; windowLimit bounds how many
    // windows a split may leave, so a 4 x 4 wall with a limit of 8 refuses layout 15, which needs
    // 16 windows.
    CADUCapability cap;
    cap.windowLimit = limit;
    cap.openMode = 3;
    cap.overlap = 1;
    cap.freeWindow = 1;
    cap.splitMode = 2;
    // With minSize false the minimum window size keeps its default, which
    // customGridNeedsAMinimumSize needs: CustomGridLimits then reports no grid and the custom
    // split opens no dialog.
    if (minSize) {
        // 480 x 270 is a quarter of 1920 x 1080 each way, which is why customGridLimits expects
        // four rows and four columns per screen.
        cap.minWindowWidth = 480;
        cap.minWindowHeight = 270;
    }
    // Each call adds a new wall on the site that init() made fresh, so tests never share walls or
    // windows.
    return simctl::AddWallWithDecoder("Split Wall", VIDEO_WALL_TYPE_QV, columns, rows, cap);
}

// Expected texts go through the same PopupLog::AsShown conversion as the recorded pop-ups, so
// Last() can be compared with them directly.
QString Shown(const QString& text)
{
    return PopupLog::AsShown(text);
}

} // namespace

// Every slot runs between init() and cleanup(), so each test starts on a fresh site and builds
// only the walls it names.
class TestWallSplit : public QObject {
    Q_OBJECT

private slots:
    // A failing FreshSite fails the test here, before its body runs.
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    // Every layout's windows tile its grid: each cell covered exactly once.
    void layoutTable_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("windows");
        // Each row is a layout number, its grid rows and its number of windows; columns are
        // checked only through rows times columns equalling the covered cells. Layout 5 has no row
        // because it splits nothing, as the next test shows.
        const int table[][3] = { { 0, 1, 1 }, { 1, 1, 2 }, { 2, 1, 3 }, { 3, 2, 4 }, { 4, 3, 4 }, { 6, 3, 5 },
            { 7, 3, 5 }, { 8, 3, 6 }, { 9, 3, 7 }, { 10, 4, 8 }, { 11, 3, 9 }, { 12, 5, 10 }, { 13, 4, 10 },
            { 14, 4, 13 }, { 15, 4, 16 }, { 16, 5, 17 }, { 17, 5, 25 }, { 18, 7, 32 }, { 19, 6, 36 },
            { 20, 8, 64 } };
        // Naming each row after its layout makes a failure report which layout broke.
        for (const auto& row : table)
            QTest::addRow("layout %d", row[0]) << row[0] << row[1] << row[2];
    }
    void layoutTable()
    {
        QFETCH(int, layout);
        QFETCH(int, rows);
        QFETCH(int, windows);
        WallSplitLayout split;
        // A layout in the table fills split and returns true; layoutsThatSplitNothing covers the
        // false return.
        QVERIFY(GetWallSplitLayout(layout, split));
        QCOMPARE(split.rows, rows);
        QCOMPARE(split.cells.size(), windows);
        // Holds every (row, column) pair that some window covers; insert returning false for a
        // pair already there is what catches an overlap.
        std::set<std::pair<int, int>> covered;
        for (const WallSplitCell& c : split.cells) {
            // A cell spans rows row .. row + height - 1 and columns column .. column + width - 1;
            // a 2 x 2 cell at row 0, column 1 covers (0,1), (0,2), (1,1) and (1,2).
            for (int r = c.row; r < c.row + c.height; ++r) {
                for (int col = c.column; col < c.column + c.width; ++col) {
                    QVERIFY2(r < split.rows && col < split.columns, "a window off its grid");
                    QVERIFY2(covered.insert({ r, col }).second, "two windows over one cell");
                }
            }
        }
        // With no pair counted twice and none off the grid, a count equal to rows times columns
        // leaves no cell uncovered, so the windows tile the grid with no gap.
        QCOMPARE(int(covered.size()), split.rows * split.columns);
    }

    void layoutsThatSplitNothing_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("5") << 5;
        // Layout 21 returns false because its grid comes from the CustomWall dialog, not from the
        // table; SplitScene(21) is tested in customGrid.
        QTest::newRow("21: the custom grid is asked for") << 21;
        QTest::newRow("22") << 22;
        QTest::newRow("-1") << -1;
    }
    void layoutsThatSplitNothing()
    {
        QFETCH(int, layout);
        WallSplitLayout split;
        // SplitScene gets no cells for these layouts; layoutFiveChangesNothing shows that nothing
        // then happens on the wall.
        QVERIFY(!GetWallSplitLayout(layout, split));
    }

    // Cells follow the canvas's pixels: a 3 x 3 wall of 16:9 screens is drawn
    // 640 x 360 in the 960 x 360 canvas; the half of a 2 x 2 split falls
    // inside the middle screens.
    void cellRectsFollowTheCanvas_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QRect>("cell"); // row, column, height, width
        QTest::addColumn<QRect>("canvas");
        // A QRect built from two QPoints keeps the second point as right() and bottom(), so the
        // expected right edge of the whole wall is 640 itself.
        QTest::newRow("whole wall") << 1 << 1 << QRect(0, 0, 1, 1) << QRect(QPoint(0, 0), QPoint(640, 360));
        QTest::newRow("top left of 2 x 2") << 2 << 2 << QRect(0, 0, 1, 1) << QRect(QPoint(0, 0), QPoint(320, 180));
        QTest::newRow("bottom right of 2 x 2") << 2 << 2 << QRect(1, 1, 1, 1)
                                               << QRect(QPoint(320, 180), QPoint(640, 360));
        // Worked: columns 1 and 2 of 3 across 640 pixels start at 640 / 3, about 213, and end at
        // 640; rows 0 and 1 of 3 over 360 pixels end at 2 x 360 / 3 = 240.
        QTest::newRow("2 x 2 block of 3 x 3") << 3 << 3 << QRect(0, 1, 2, 2)
                                              << QRect(QPoint(213, 0), QPoint(640, 240));
    }
    void cellRectsFollowTheCanvas()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QRect, cell);
        QFETCH(QRect, canvas);
        // The wall is 3 x 3 in every row; the rows and columns from the data are the split grid
        // laid over it, not the wall.
        auto scene = MakeCanvas(GridWall(3, 3, 64));
        // CellRect turns a cell of the rows x columns grid into a scene position and OnPos2Screen
        // turns that into canvas pixels, so each row checks both conversions as a pair.
        const QRect pos = scene->CellRect(rows, columns, cell.x(), cell.y(), cell.width(), cell.height());
        QRect drawn;
        scene->OnPos2Screen(pos, drawn);
        // A position converts back to the pixel it came from, give or take one.
        QVERIFY2(qAbs(drawn.left() - canvas.left()) <= 1 && qAbs(drawn.top() - canvas.top()) <= 1
                && qAbs(drawn.right() - canvas.right()) <= 1 && qAbs(drawn.bottom() - canvas.bottom()) <= 1,
            qPrintable(QStringLiteral("%1,%2 %3,%4").arg(drawn.left()).arg(drawn.top()).arg(drawn.right()).arg(drawn.bottom())));
    }

    // Layout 1 is one row of two windows, so on a 2 x 1 wall each window takes exactly one screen.
    void layoutOneOnTwoScreens()
    {
        const WALL_ID wall = GridWall(2, 1, 16);
        auto scene = MakeCanvas(wall);
        scene->SplitScene(1);
        // Scene(wall) reads what the device holds, and it is read right after SplitScene returns,
        // so the split has reached the device before that call ends.
        const CVideoWallScene held = Scene(wall);
        QCOMPARE(held.windows.size(), size_t(2));
        int number = 1;
        for (const CVideoWallSceneWndBean& w : held.windows) {
            QCOMPARE(w.locked, 1);
            QCOMPARE(w.wndNo, number);
            // Window n spans screen columns n - 1 to n of the single row: window 1 takes the left
            // screen, window 2 the right.
            QCOMPARE(WindowPos(w), Screens(number - 1, 0, number, 1));
            ++number;
        }
        // The canvas shows the same two windows, and the first one carries the lock that the
        // device holds.
        QCOMPARE(scene->GetScreens().size(), 2);
        QVERIFY(scene->GetScreens().front()->IsLocked());
    }

    void splitReplacesEveryWindow_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("windows");
        // Window counts match the layout table: layout 3 gives 4, 10 gives 8, 15 gives 16 and 20
        // gives 64; an 8 x 8 wall with a limit of 64 takes even the largest.
        QTest::newRow("2 x 2") << 3 << 4;
        QTest::newRow("big and small") << 10 << 8;
        QTest::newRow("4 x 4") << 15 << 16;
        QTest::newRow("8 x 8") << 20 << 64;
    }
    void splitReplacesEveryWindow()
    {
        QFETCH(int, layout);
        QFETCH(int, windows);
        const WALL_ID wall = GridWall(8, 8, 64);
        // The window placed first must be gone after the split: the counts below equal the
        // layout's windows, not one more.
        PutWindow(wall, PosRect(0, 0, 1, 1));
        auto scene = MakeCanvas(wall);
        scene->SplitScene(layout);
        // The device, the canvas's screens and the scene info must all hold the same number of
        // windows.
        QCOMPARE(int(Scene(wall).windows.size()), windows);
        QCOMPARE(scene->GetScreens().size(), windows);
        QCOMPARE(int(scene->GetSceneInfo()->windows.size()), windows);
    }

    // A limit of 8 against the 16 windows of layout 15: the split is refused before anything is
    // closed, with an info pop-up, and the old window stays on the device and on the canvas.
    void beyondTheLimitSplitsNothing()
    {
        const WALL_ID wall = GridWall(4, 4, 8);
        PutWindow(wall, PosRect(0, 0, 1, 1));
        auto scene = MakeCanvas(wall);
        PopupLog popups;
        scene->SplitScene(15);
        QCOMPARE(popups.Last(), Shown(QStringLiteral("No more windows allowed.")));
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_INFO));
        QCOMPARE(Scene(wall).windows.size(), size_t(1));
        QCOMPARE(scene->GetScreens().size(), 1);
    }

    void layoutFiveChangesNothing()
    {
        const WALL_ID wall = GridWall(2, 2, 16);
        PutWindow(wall, PosRect(0, 0, 1, 1));
        auto scene = MakeCanvas(wall);
        PopupLog popups;
        scene->SplitScene(5);
        // No pop-up either: a layout with no table entry is dropped silently.
        QCOMPARE(popups.Count(), 0);
        QCOMPARE(Scene(wall).windows.size(), size_t(1));
    }

    // When the device keeps the old windows, no new ones go over them.
    void refusedCloseStopsTheSplit()
    {
        const WALL_ID wall = GridWall(2, 2, 16);
        PutWindow(wall, PosRect(0, 0, 1, 1));
        auto scene = MakeCanvas(wall);
        PopupLog popups;
        // FailNext makes the next single call of VideoWallDelSceneWnd return SVC_ERR_TIMEOUT; that
        // error's text is what the pop-up must show.
        simctl::FailNext("VideoWallDelSceneWnd", 1, SVC_ERR_TIMEOUT);
        scene->SplitScene(3);
        QCOMPARE(popups.Last(), Shown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
        QCOMPARE(Scene(wall).windows.size(), size_t(1));
        QCOMPARE(scene->GetScreens().size(), 1);
    }

    // Here the close goes through and only the batch create through VideoWallAddSceneWnds is
    // refused, so the old window is already gone and the wall ends with no window at all, on the
    // device and on the canvas.
    void refusedCreateLeavesNoWindow()
    {
        const WALL_ID wall = GridWall(2, 2, 16);
        PutWindow(wall, PosRect(0, 0, 1, 1));
        auto scene = MakeCanvas(wall);
        PopupLog popups;
        simctl::FailNext("VideoWallAddSceneWnds", 1, SVC_ERR_DECODE_LIMIT);
        scene->SplitScene(3);
        QCOMPARE(popups.Last(), Shown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DECODE_LIMIT)));
        QVERIFY(Scene(wall).windows.empty());
        QVERIFY(scene->GetScreens().isEmpty());
    }

    // A local scene numbers a split's windows from a counter of their own and calls nothing.
    void localSplitNumbersItsOwn()
    {
        const WALL_ID wall = GridWall(2, 2, 16);
        auto scene = MakeCanvas(wall, SCENE_MODE_LOCAL, false);
        // The counter that a single local window would draw from; it must read the same after the
        // split.
        const qint64 singleNext = WallScene::PeekLocalWndId();
        scene->SplitScene(1);
        QCOMPARE(scene->GetScreens().size(), 2);
        const qint64 first = scene->GetScreens().at(0)->GetWndId();
        // The first local split window gets a negative id, and the next one is one lower.
        QVERIFY(first < 0);
        QCOMPARE(scene->GetScreens().at(1)->GetWndId(), first - 1);
        QCOMPARE(WallScene::PeekLocalWndId(), singleNext);
        // Nothing reaches the device in local mode: its scene stays empty.
        QVERIFY(Scene(wall).windows.empty());
    }

    // ---- the custom grid

    void customGrid_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("columns");
        // The wall is 4 x 4 with a limit of 10: 2 x 3 = 6 windows fit, 3 x 4 = 12 exceed it, and 1
        // x 1 = 1 fits.
        QTest::addColumn<int>("windows"); // -1: refused with the upper-limit text
        QTest::newRow("2 x 3") << "2" << "3" << 6;
        QTest::newRow("3 x 4 over a limit of 10") << "3" << "4" << -1;
        QTest::newRow("1 x 1") << "1" << "1" << 1;
    }
    void customGrid()
    {
        QFETCH(QString, rows);
        QFETCH(QString, columns);
        QFETCH(int, windows);
        const WALL_ID wall = GridWall(4, 4, 10);
        // The window placed first shows whether the split replaced it: it remains alone when the
        // grid is refused and is gone when the grid is made.
        PutWindow(wall, PosRect(0, 0, 1, 1));
        auto scene = MakeCanvas(wall);
        PopupLog popups;
        // ModalScript hands the next modal widget to the queued handler; SplitScene(21) opens
        // CustomWall modally and stays inside it until the handler's click on btnOk closes it.
        ModalScript script;
        script.Then([&](QWidget* w) {
            auto* dialog = qobject_cast<CustomWall*>(w);
            QVERIFY(dialog);
            // The wall's own grid is proposed.
            QCOMPARE(dialog->findChild<CustomEdit*>("oRow")->text(), QStringLiteral("4"));
            QCOMPARE(dialog->findChild<CustomEdit*>("oCol")->text(), QStringLiteral("4"));
            // The texts are set before the click, so OK reads the test's grid rather than the
            // proposed 4 x 4.
            dialog->findChild<CustomEdit*>("oRow")->setText(rows);
            dialog->findChild<CustomEdit*>("oCol")->setText(columns);
            QTest::mouseClick(dialog->findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        });
        scene->SplitScene(21);
        // Pending() at zero proves the dialog opened and the handler ran; had no dialog opened,
        // the handler would still be queued.
        QCOMPARE(script.Pending(), 0);
        if (windows < 0) {
            QCOMPARE(popups.Last(), Shown(QStringLiteral("The number of windows exceeds the upper limit.")));
            QCOMPARE(Scene(wall).windows.size(), size_t(1));
        } else {
            QCOMPARE(int(Scene(wall).windows.size()), windows);
        }
    }

    void customGridNeedsAMinimumSize()
    {
        const WALL_ID wall = GridWall(2, 2, 16, false);
        auto scene = MakeCanvas(wall);
        int maxRows = 0;
        int maxColumns = 0;
        // With no minimum window size there are no grid limits, so CustomGridLimits returns false.
        QVERIFY(!scene->CustomGridLimits(maxRows, maxColumns));
        scene->SplitScene(21); // no dialog opens: a modal one would block here
        QVERIFY(Scene(wall).windows.empty());
    }

    void customGridLimits()
    {
        // 1080p screens, minimum 480 x 270: four per screen each way; the window limit caps.
        int maxRows = 0;
        int maxColumns = 0;
        // Worked for a 2 x 1 wall: rows are 1 screen x 4 = 4 and columns 2 screens x 4 = 8; a
        // limit of 64 caps neither.
        auto wide = MakeCanvas(GridWall(2, 1, 64));
        QVERIFY(wide->CustomGridLimits(maxRows, maxColumns));
        QCOMPARE(maxRows, 4);
        QCOMPARE(maxColumns, 8);
        // A limit of 6 caps each count on its own: columns drop from 8 to 6 while rows stay 4,
        // though a 4 x 6 grid would exceed 6 windows; the product is checked later, as
        // customGrid's 3 x 4 over a limit of 10 shows.
        auto capped = MakeCanvas(GridWall(2, 1, 6));
        QVERIFY(capped->CustomGridLimits(maxRows, maxColumns));
        QCOMPARE(maxRows, 4);
        QCOMPARE(maxColumns, 6);
    }

    void customDialog()
    {
        PopupLog popups;
        // The first two arguments are the proposed row and column; the clamp below shows 5 as the
        // column bound.
        CustomWall dialog(2, 3, 4, 5);
        auto* row = dialog.findChild<CustomEdit*>("oRow");
        auto* col = dialog.findChild<CustomEdit*>("oCol");
        QCOMPARE(row->text(), QStringLiteral("2"));
        QCOMPARE(col->text(), QStringLiteral("3"));
        // Values are clamped into 1 .. limit when editing finishes.
        col->setText(QStringLiteral("9"));
        // setText alone does not run the clamp, so editingFinished is emitted by hand.
        emit col->editingFinished();
        // 9 is above the bound of 5 and becomes 5; on the row, 0 is below 1 and becomes 1.
        QCOMPARE(col->text(), QStringLiteral("5"));
        row->setText(QStringLiteral("0"));
        emit row->editingFinished();
        QCOMPARE(row->text(), QStringLiteral("1"));
        // Empty: the dialog stays open with the message.
        dialog.show();
        col->clear();
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(popups.Last(), Shown(QStringLiteral("The row or column cannot be empty.")));
        // The empty-field message is a failure-type pop-up, unlike the info pop-up of a refused
        // split.
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
        col->setText(QStringLiteral("4"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        int rows = 0;
        int columns = 0;
        // GetRowsCols returns the clamped row of 1 and the column typed last.
        dialog.GetRowsCols(rows, columns);
        QCOMPARE(rows, 1);
        QCOMPARE(columns, 4);
    }

    void customDialogCancelled()
    {
        const WALL_ID wall = GridWall(2, 2, 16);
        PutWindow(wall, PosRect(0, 0, 1, 1));
        auto scene = MakeCanvas(wall);
        ModalScript script;
        script.Then([](QWidget* w) {
            QTest::mouseClick(w->findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
        });
        // Cancel closes the dialog without a split, so the window placed first remains.
        scene->SplitScene(21);
        QCOMPARE(Scene(wall).windows.size(), size_t(1));
    }
};

// The moc include that follows is needed because TestWallSplit, a Q_OBJECT class, is declared in
// this .cpp file.
ORVANE_TEST(TestWallSplit);
#include "tst_wall_split.moc"
