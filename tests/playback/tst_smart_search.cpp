// The smart search's area of 22 x 18 cells over a pane: cell sizes, presses
// that toggle a cell, drags that fill a rectangle, clamping; and a real
// pane handing it the pointer while drawing is on (no PTZ, no menu, no bar).
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "playback/smart_search.h"
#include "service_manager.h"
#include "sim_control.h"
#include "test_registry.h"
#include "video/video_play.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status_bean.h"

namespace {

int CountSet(const CSmartSearch& area)
{
    int n = 0;
    for (int i = 0; i < SMART_GRID_CELLS; ++i)
        n += area.GetArea()[i] != 0;
    return n;
}

// A playback pane that says it plays a recording of a channel.
void LooksPlaying(VideoPlay& pane)
{
    pane.GetStatusBean()->Status().chnId = 0x100000001LL;
    pane.GetStatusBean()->Status().playType = VIDEO_PLAY_RECORD;
}

} // namespace

class TestSmartSearch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterVideoMetaTypes();
        simctl::SetActivity(false);
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), SVC_OK);
        QCOMPARE(simctl::ResetSite(), SVC_OK);
        QCOMPARE(CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0), SVC_OK);
    }

    void cellSize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("cellWidth");
        QTest::addColumn<int>("cellHeight");
        QTest::newRow("700 x 400") << 700 << 400 << 32 << 22;
        QTest::newRow("690 x 400") << 690 << 400 << 31 << 22;
        QTest::newRow("tiny") << 10 << 5 << 1 << 1;
    }
    void cellSize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, cellWidth);
        QFETCH(int, cellHeight);
        CSmartSearch area;
        area.SetPaneRect(QPoint(0, 0), QPoint(width - 1, height - 1));
        QCOMPARE(area.CellWidth(), cellWidth);
        QCOMPARE(area.CellHeight(), cellHeight);
    }

    // A fresh area is the whole picture; submitting sends it and tells the bar.
    void freshAreaIsWholePicture()
    {
        CSmartSearch area;
        QCOMPARE(CountSet(area), SMART_GRID_CELLS);
        QSignalSpy draw(&area, &CSmartSearch::smartarea_draw);
        area.SubmitArea(true);
        area.SubmitArea(false);
        QCOMPARE(draw.count(), 2);
        QCOMPARE(draw.at(0).at(0).toBool(), true);
        QCOMPARE(draw.at(1).at(0).toBool(), false);
        area.SetAllCells(false);
        QCOMPARE(CountSet(area), 0);
    }

    // Clicks and drags through a real pane while drawing is on.
    void drawing_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<bool>("startCleared");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("set"); // cells in the area afterwards
        // 700 x 400: cells of 32 x 22.
        QTest::newRow("click marks one cell") << true << true << QPoint(40, 30) << QPoint(40, 30) << 1;
        QTest::newRow("drag marks the rectangle") << true << true << QPoint(5, 5) << QPoint(100, 50) << 4 * 3;
        QTest::newRow("drag from a marked cell unmarks") << true << false << QPoint(5, 5) << QPoint(100, 50)
                                                         << SMART_GRID_CELLS - 12;
        QTest::newRow("release beyond the edge is clamped") << true << true << QPoint(690, 390) << QPoint(900, 600) << 1;
        QTest::newRow("strip right of the last cell toggles nothing") << true << true << QPoint(705, 10)
                                                                      << QPoint(705, 10) << 0;
        QTest::newRow("idle pane: the release fills with the old value") << false << true << QPoint(5, 5)
                                                                         << QPoint(100, 50) << 0;
    }
    void drawing()
    {
        QFETCH(bool, playing);
        QFETCH(bool, startCleared);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(int, set);
        VideoPlay pane(false, 0, VIDEO_SCREEN_PLAYBACK);
        pane.resize(720, 400);
        pane.show();
        CSmartSearch area;
        pane.SetSmartSearch(true, &area);
        if (playing)
            LooksPlaying(pane);
        pane.SetSmartAreaStatus(true);
        QVERIFY(pane.IsSmartSearchActive());
        // The strip case needs a pane whose cells leave pixels over.
        area.SetPaneRect(QPoint(0, 0), QPoint(699, 399));
        if (startCleared)
            area.SetAllCells(false);
        QTest::mousePress(&pane, Qt::LeftButton, Qt::NoModifier, press);
        QTest::mouseMove(&pane, release);
        QTest::mouseRelease(&pane, Qt::LeftButton, Qt::NoModifier, release);
        QCOMPARE(CountSet(area), set);
    }

    // Drawing off: the pane's pointer goes elsewhere and the cells stay.
    void notDrawing()
    {
        VideoPlay pane(false, 0, VIDEO_SCREEN_PLAYBACK);
        pane.resize(700, 400);
        pane.show();
        CSmartSearch area;
        pane.SetSmartSearch(true, &area);
        LooksPlaying(pane);
        QVERIFY(!pane.IsSmartSearchActive());
        QTest::mouseClick(&pane, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
        QCOMPARE(CountSet(area), SMART_GRID_CELLS);
        // Detached: nothing reaches it even with its flag on.
        pane.SetSmartAreaStatus(true);
        pane.SetSmartSearch(false, nullptr);
        QVERIFY(!pane.IsSmartSearchActive());
        QTest::mouseClick(&pane, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
        QCOMPARE(CountSet(area), SMART_GRID_CELLS);
    }

    // While drawing, a playback pane offers no menu and no bar.
    void noMenuNorBarWhileDrawing_data()
    {
        QTest::addColumn<bool>("drawing");
        QTest::newRow("drawing") << true;
        QTest::newRow("not drawing") << false;
    }
    void noMenuNorBarWhileDrawing()
    {
        QFETCH(bool, drawing);
        VideoPlay pane(false, 0, VIDEO_SCREEN_PLAYBACK);
        pane.resize(700, 400);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        CSmartSearch area;
        pane.SetSmartSearch(true, &area);
        pane.SetSmartAreaStatus(drawing);
        bool menuShown = false;
        QTimer::singleShot(100, &pane, [&menuShown] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                menuShown = qobject_cast<QMenu*>(popup) != nullptr;
                popup->close();
            }
        });
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(20, 20), pane.mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(&pane, &menuEvent);
        QTest::qWait(150);
        QCOMPARE(menuShown, !drawing);

        // Hover over a pane with a channel: the bar shows only when not drawing.
        pane.GetStatusBean()->Status().chnId = 0x100000001LL;
        pane.GetStatusBean()->Status().playing = 1;
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&pane, &enter);
        QCOMPARE(pane.GetPlayCtrl()->isVisible(), !drawing);
    }
};

ORVANE_TEST(TestSmartSearch);
#include "tst_smart_search.moc"
