// Layout arrangement: each layout value's cells and spans on its stretch
// grid, maximise and restore, swaps, the count-to-layout rule, and a pane
// list shorter than the layout.
#include <QtTest>

#include <QGridLayout>
#include <QSet>
#include <QWidget>

#include <memory>

#include "test_registry.h"
#include "video/layout_manager.h"

namespace {

// A host widget with a grid and 64 plain panes.
struct Grid {
    // Each pane is a child of host, so destroying host through the unique_ptr also takes the grid
    // layout and every pane with it. Members are built in declared order: host, then layout
    // installed on host, then manager on that layout. SetPaneList runs only after all paneCount
    // panes exist, so the manager is given the whole list at once.
    explicit Grid(int paneCount = LayoutManager::kMaxPanes)
        : host(std::make_unique<QWidget>())
        , layout(new QGridLayout(host.get()))
        , manager(layout)
    {
        for (int i = 0; i < paneCount; ++i) {
            auto* pane = new QWidget(host.get());
            pane->setObjectName(QStringLiteral("pane%1").arg(i));
            panes.append(pane);
        }
        manager.SetPaneList(panes);
    }

    // Cell of a pane in the grid: row, column, row span, column span; row -1 when not placed.
    QVector<int> PlaceOf(QWidget* pane) const
    {
        // indexOf gives -1 for a widget the grid does not hold, which is how the tests tell an
        // unplaced pane. The four-element result can then be compared whole against an expected
        // place.
        const int item = layout->indexOf(pane);
        if (item < 0)
            return { -1, -1, 0, 0 };
        int r = 0, c = 0, rs = 0, cs = 0;
        layout->getItemPosition(item, &r, &c, &rs, &cs);
        return { r, c, rs, cs };
    }

    // isHidden is used rather than isVisible: host is never shown in these tests, so isVisible
    // would be false for every pane.
    int ShownCount() const
    {
        int n = 0;
        for (QWidget* pane : panes)
            n += pane->isHidden() ? 0 : 1;
        return n;
    }

    std::unique_ptr<QWidget> host;
    QGridLayout* layout;
    LayoutManager manager;
    QList<QWidget*> panes;
};

} // namespace

class TestLayoutManager : public QObject {
    Q_OBJECT

private slots:
    void arrangementTilesItsGrid_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("dimension");
        // Each row is a layout value, the panes it shows, and the side of its square stretch grid.
        // For example, layout 12 shows 10 panes whose spans must cover a 5x5 grid, 25 cells.
        // Values 21, 27 and 99 are all expected to give the plain 2x2 tiling.
        const int table[][3] = { { 0, 1, 1 }, { 1, 4, 2 }, { 2, 3, 3 }, { 3, 4, 2 }, { 4, 4, 3 },
            { 5, 4, 2 }, { 6, 4, 2 }, { 7, 5, 3 }, { 8, 6, 3 }, { 9, 7, 3 }, { 10, 8, 4 },
            { 11, 9, 3 }, { 12, 10, 5 }, { 13, 10, 4 }, { 14, 13, 4 }, { 15, 16, 4 },
            { 16, 17, 5 }, { 17, 25, 5 }, { 18, 32, 7 }, { 19, 36, 6 }, { 20, 64, 8 },
            { 21, 4, 2 }, { 27, 4, 2 }, { 99, 4, 2 } };
        for (const auto& row : table)
            QTest::addRow("layout %d", row[0]) << row[0] << row[1] << row[2];
    }

    // Every cell of the d x d grid is covered exactly once, by panes 0 to
    // shown-1, which alone are visible; stretch lines follow d.
    void arrangementTilesItsGrid()
    {
        QFETCH(int, layout);
        QFETCH(int, shown);
        QFETCH(int, dimension);
        Grid g;
        // Forced: 27 is also the value before any layout.
        g.manager.SetLayout(static_cast<VIDEO_LAYOUT_E>(layout), true);
        QCOMPARE(g.manager.m_nCurLayout, layout);
        QCOMPARE(g.manager.m_nShowCount, shown);
        QCOMPARE(g.ShownCount(), shown);
        QSet<int> covered;
        // Each covered cell is keyed r*8+c. The key is unique because no tested dimension exceeds
        // 8, so a repeated key means two panes overlap.
        for (int i = 0; i < shown; ++i) {
            const QVector<int> p = g.PlaceOf(g.panes[i]);
            QVERIFY2(p[0] >= 0, qPrintable(QStringLiteral("pane %1 not placed").arg(i)));
            for (int r = p[0]; r < p[0] + p[2]; ++r) {
                for (int c = p[1]; c < p[1] + p[3]; ++c) {
                    QVERIFY(r < dimension && c < dimension);
                    QVERIFY2(!covered.contains(r * 8 + c), qPrintable(QStringLiteral("cell %1,%2 twice").arg(r).arg(c)));
                    covered.insert(r * 8 + c);
                }
            }
        }
        // Overlaps were already rejected and every cell lies inside d x d. So exactly d*d distinct
        // keys means no cell was left as a hole.
        QCOMPARE(covered.size(), dimension * dimension);
        // Panes past the shown count must be out of the grid entirely, not merely hidden in it.
        for (int i = shown; i < g.panes.size(); ++i)
            QCOMPARE(g.PlaceOf(g.panes[i])[0], -1);
        // The first d lines must stretch with weight 1 and every further line up to kGridLines
        // must be 0. An unused line with stretch 1 would still take a share of the space.
        for (int i = 0; i < LayoutManager::kGridLines; ++i) {
            QCOMPARE(g.layout->rowStretch(i), i < dimension ? 1 : 0);
            QCOMPARE(g.layout->columnStretch(i), i < dimension ? 1 : 0);
        }
    }

    void spansOfIrregularLayouts_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("pane");
        QTest::addColumn<QVector<int>>("place");
        // Expected places are row, column, row span, column span, as PlaceOf returns them. For
        // example, in layout 2 pane 1 is the middle column of a 3x3 grid, running down all three
        // rows.
        QTest::newRow("2: three columns") << 2 << 1 << QVector<int>{ 0, 1, 3, 1 };
        QTest::newRow("4: big right pane") << 4 << 1 << QVector<int>{ 0, 1, 2, 2 };
        QTest::newRow("8: big top-left") << 8 << 0 << QVector<int>{ 0, 0, 2, 2 };
        QTest::newRow("8: bottom row") << 8 << 5 << QVector<int>{ 2, 2, 1, 1 };
        QTest::newRow("10: 3x3 corner") << 10 << 0 << QVector<int>{ 0, 0, 3, 3 };
        QTest::newRow("12: down column 4") << 12 << 4 << QVector<int>{ 3, 4, 1, 1 };
        QTest::newRow("14: centre") << 14 << 5 << QVector<int>{ 1, 1, 2, 2 };
        QTest::newRow("16: centre") << 16 << 6 << QVector<int>{ 1, 1, 3, 3 };
        QTest::newRow("16: right column") << 16 << 11 << QVector<int>{ 3, 4, 1, 1 };
        QTest::newRow("18: pane 9 rows 2-4") << 18 << 9 << QVector<int>{ 2, 2, 3, 3 };
        QTest::newRow("18: last") << 18 << 31 << QVector<int>{ 6, 6, 1, 1 };
        // Layout 21 is expected to fall back to the 2x2 tiling, so pane 3 sits alone in the
        // bottom-right cell.
        QTest::newRow("21: as 2x2") << 21 << 3 << QVector<int>{ 1, 1, 1, 1 };
    }

    void spansOfIrregularLayouts()
    {
        QFETCH(int, layout);
        QFETCH(int, pane);
        QFETCH(QVector<int>, place);
        Grid g;
        // No force flag is passed. A fresh manager's current layout is the value before any
        // layout, which none of these rows uses, so each request still applies.
        g.manager.SetLayout(static_cast<VIDEO_LAYOUT_E>(layout));
        QCOMPARE(g.PlaceOf(g.panes[pane]), place);
    }

    void sameLayoutWithoutForceLeavesPanes()
    {
        Grid g;
        g.manager.SetLayout(VIDEO_LAYOUT_4);
        // Someone moved pane 0 away; a repeated request must not notice.
        g.layout->removeWidget(g.panes[0]);
        // An unforced request for the layout already current is expected to return early without
        // re-placing anything, so pane 0 stays out of the grid. Only the forced call below puts it
        // back in its first cell.
        g.manager.SetLayout(VIDEO_LAYOUT_4);
        QCOMPARE(g.PlaceOf(g.panes[0])[0], -1);
        g.manager.SetLayout(VIDEO_LAYOUT_4, true);
        QCOMPARE(g.PlaceOf(g.panes[0]), (QVector<int>{ 0, 0, 1, 1 }));
    }

    // A list shorter than the layout: the panes there are placed, the other cells stay empty.
    void shortPaneListPlacesOnlyExistingPanes()
    {
        // Only five panes exist, fewer than layout 16 shows. The grid is expected to hold just
        // those five items, all shown, with pane 4 at row 1, column 0.
        Grid g(5);
        g.manager.SetLayout(VIDEO_LAYOUT_16);
        QCOMPARE(g.ShownCount(), 5);
        QCOMPARE(g.layout->count(), 5);
        QCOMPARE(g.PlaceOf(g.panes[4]), (QVector<int>{ 1, 0, 1, 1 }));
        Grid holes(3);
        // A null entry still takes its slot in the 2x2 order. Pane 2 therefore lands in the third
        // cell (row 1, column 0), the second cell stays empty, and the grid holds two items.
        holes.manager.SetPaneList({ holes.panes[0], nullptr, holes.panes[2] });
        holes.manager.SetLayout(VIDEO_LAYOUT_4);
        QCOMPARE(holes.layout->count(), 2);
        QCOMPARE(holes.PlaceOf(holes.panes[2]), (QVector<int>{ 1, 0, 1, 1 }));
        QVERIFY(!holes.manager.IsMaximized());
    }

    void noContainerIsRefused()
    {
        // With no layout to place into, SetLayout is expected to leave the current layout at
        // VIDEO_LAYOUT_NONE. SwapPanes must simply return; the test passes if neither call
        // crashes.
        LayoutManager manager(nullptr);
        QWidget pane;
        manager.SetPaneList({ &pane });
        manager.SetLayout(VIDEO_LAYOUT_4);
        QCOMPARE(manager.m_nCurLayout, int(VIDEO_LAYOUT_NONE));
        manager.SwapPanes(&pane, &pane);
    }

    void maximiseAndRestore()
    {
        Grid g;
        g.manager.SetLayout(VIDEO_LAYOUT_16);
        // Maximising keeps m_nCurLayout at its value so Restore can rebuild that layout. Meanwhile
        // only pane 5 is shown, in cell 0,0 of a single-cell grid, which is why row 1's stretch
        // drops to 0.
        g.manager.MaximizePane(5);
        QVERIFY(g.manager.IsMaximized());
        QCOMPARE(g.manager.m_nCurLayout, int(VIDEO_LAYOUT_16));
        QCOMPARE(g.ShownCount(), 1);
        QVERIFY(!g.panes[5]->isHidden());
        QCOMPARE(g.PlaceOf(g.panes[5]), (QVector<int>{ 0, 0, 1, 1 }));
        QCOMPARE(g.layout->rowStretch(1), 0);
        // Restore re-applies the remembered layout row by row on four columns, so pane 5 returns
        // to row 1, column 1.
        g.manager.Restore();
        QVERIFY(!g.manager.IsMaximized());
        QCOMPARE(g.ShownCount(), 16);
        QCOMPARE(g.PlaceOf(g.panes[5]), (QVector<int>{ 1, 1, 1, 1 }));
    }

    void maximiseRefusals_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("shown");
        // A one-pane layout has nothing to maximise, and -1 and 64 (one past the last of the 64
        // panes) are out of range. In each case the shown count stays as the layout left it.
        QTest::newRow("single pane layout") << 0 << 0 << 1;
        QTest::newRow("negative index") << 15 << -1 << 16;
        QTest::newRow("beyond the list") << 15 << 64 << 16;
    }

    void maximiseRefusals()
    {
        QFETCH(int, layout);
        QFETCH(int, index);
        QFETCH(int, shown);
        Grid g;
        g.manager.SetLayout(static_cast<VIDEO_LAYOUT_E>(layout));
        g.manager.MaximizePane(index);
        QVERIFY(!g.manager.IsMaximized());
        QCOMPARE(g.ShownCount(), shown);
    }

    // A big pane and a small one change places, spans included, and list places.
    void swapExchangesCellsAndSpans()
    {
        Grid g;
        // Layout 13 shows 10 panes on a 4x4 grid. Before the swap, pane 0 spans 2x2 from the
        // top-left and pane 7 is a single cell at row 3, column 1.
        g.manager.SetLayout(static_cast<VIDEO_LAYOUT_E>(13));
        QWidget* big = g.panes[0];
        QWidget* small = g.panes[7];
        g.manager.SwapPanes(big, small);
        QCOMPARE(g.PlaceOf(small), (QVector<int>{ 0, 0, 2, 2 }));
        QCOMPARE(g.PlaceOf(big), (QVector<int>{ 3, 1, 1, 1 }));
        // The manager's pane list is swapped as well as the grid cells, so list index and grid
        // place stay matched.
        QCOMPARE(g.manager.GetPaneList().at(0), small);
        QCOMPARE(g.manager.GetPaneList().at(7), big);
        // Swapping a pane with itself changes nothing.
        g.manager.SwapPanes(big, big);
        QCOMPARE(g.PlaceOf(big), (QVector<int>{ 3, 1, 1, 1 }));
    }

    void swapWithAPaneOutsideTheGridReappliesTheLayout()
    {
        Grid g;
        g.manager.SetLayout(VIDEO_LAYOUT_4);
        g.layout->removeWidget(g.panes[1]); // out of place somehow
        // Pane 9 has no cell in a four-pane layout, so there is nothing to exchange. The manager
        // is expected instead to re-apply the layout, putting pane 1 back at 0,1, leaving pane 9
        // outside and keeping the list order unchanged.
        g.manager.SwapPanes(g.panes[0], g.panes[9]);
        QCOMPARE(g.PlaceOf(g.panes[1]), (QVector<int>{ 0, 1, 1, 1 }));
        QCOMPARE(g.PlaceOf(g.panes[9])[0], -1);
        QCOMPARE(g.manager.GetPaneList().at(0), g.panes[0]);
    }

    void layoutByNumber_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("layout");
        // Pane counts map to only a few layouts. 1 gives 0, up to 4 gives 3, up to 9 gives 11, up
        // to 16 gives 15, up to 25 gives 17, up to 32 gives 18, up to 36 gives 19, and anything
        // larger gives 20. Zero or below gives 27.
        const int table[][2] = { { -3, 27 }, { 0, 27 }, { 1, 0 }, { 2, 3 }, { 4, 3 }, { 5, 11 }, { 9, 11 },
            { 10, 15 }, { 16, 15 }, { 17, 17 }, { 25, 17 }, { 26, 18 }, { 32, 18 }, { 33, 19 },
            { 36, 19 }, { 37, 20 }, { 64, 20 }, { 100, 20 } };
        for (const auto& row : table)
            QTest::addRow("%d panes", row[0]) << row[0] << row[1];
    }

    void layoutByNumber()
    {
        QFETCH(int, n);
        QFETCH(int, layout);
        QCOMPARE(int(LayoutManager::GetLayoutByNum(n)), layout);
    }
};

ORVANE_TEST(TestLayoutManager);
#include "tst_layout_manager.moc"
