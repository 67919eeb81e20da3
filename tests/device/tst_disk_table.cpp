// The disk distribution table: the bar's parts, the total column, dragging
// the added part, and entries without capacity.
#include <QStandardItemModel>
#include <QtTest>

#include "device/dev_disk_table_view.h"
#include "device/disk_distribute_delegate.h"
#include "test_registry.h"

// The view is given pointers to the test's entries and added lists through SetData and writes
// dragged values back into added, so the tests read results straight from t.added.
class TestDiskTable : public QObject {
    Q_OBJECT

private:
    // Disk A has capacity 100, free 40 and assigned 20; Empty has all zeros. The model only
    // supplies two rows and three columns with no texts. Column 0 is 100 px wide, so the 201 px
    // bar in column 1 starts at x 100.
    struct Table {
        QList<CDiskEntry> entries;
        QList<int> added;
        QStandardItemModel model { 0, 3 };
        DevDiskTableView view;
        Table()
        {
            entries = { { "Disk A", 100, 40, 20 }, { "Empty", 0, 0, 0 } };
            added = { 0, 0 };
            model.setRowCount(entries.size());
            view.setModel(&model);
            view.SetData(&entries, &added);
            view.setColumnWidth(0, 100);
            view.setColumnWidth(1, 201);
            view.setColumnWidth(2, 80);
            view.resize(400, 200);
            view.show();
        }
        QPoint InBar(int row, int x) const
        {
            return QPoint(x, view.visualRect(model.index(row, 1)).center().y());
        }
    };

private slots:
    void barLengths_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("freePart");
        QTest::addColumn<int>("assigned");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("assignedLength");
        QTest::addColumn<int>("addedLength");
        // Used is 100 − 40 − 20 = 40 units. At 200 px per 100 units that gives 80 px, and assigned
        // 20 gives 40 px. In the next row, added 30 gives 60 px.
        QTest::newRow("spec example") << 100 << 40 << 20 << 0 << 80 << 40 << 0;
        QTest::newRow("with an added part") << 100 << 40 << 20 << 30 << 80 << 40 << 60;
        // Zero or negative capacity gives zero for every length, whatever the added value, so no
        // division by the capacity takes place.
        QTest::newRow("no capacity") << 0 << 0 << 0 << 5 << 0 << 0 << 0;
        QTest::newRow("negative capacity") << -10 << 0 << 0 << 5 << 0 << 0 << 0;
    }
    void barLengths()
    {
        QFETCH(int, capacity);
        QFETCH(int, freePart);
        QFETCH(int, assigned);
        QFETCH(int, added);
        QFETCH(int, used);
        QFETCH(int, assignedLength);
        QFETCH(int, addedLength);
        const CDiskEntry entry { "Disk", capacity, freePart, assigned };
        // Lengths is called on its own with a 201 px width, with no widget involved.
        const DiskDistributeDelegate::Bar bar = DiskDistributeDelegate::Lengths(entry, added, 201);
        QCOMPARE(bar.used, used);
        QCOMPARE(bar.assigned, assignedLength);
        QCOMPARE(bar.added, addedLength);
    }

    void dragSetsTheAddedPart()
    {
        Table t;
        QVERIFY(QTest::qWaitForWindowExposed(&t.view));
        QSignalSpy changed(&t.view, &DevDiskTableView::data_changed);
        // The free part starts at 100 + 60 * 200 / 100 = 220.
        QTest::mousePress(t.view.viewport(), Qt::LeftButton, {}, t.InBar(0, 230));
        // The event is built by hand so the move carries the held left button, which
        // QTest::mouseMove does not set.
        QMouseEvent move(QEvent::MouseMove, t.InBar(0, 300), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(t.view.viewport(), &move);
        QCOMPARE(t.added.at(0), 40); // 100 * (300 - 220) / 200
        QCOMPARE(changed.count(), 1);
        // Left of the free part: the last value stays.
        QMouseEvent back(QEvent::MouseMove, t.InBar(0, 150), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(t.view.viewport(), &back);
        QCOMPARE(t.added.at(0), 40);
        QTest::mouseRelease(t.view.viewport(), Qt::LeftButton, {}, t.InBar(0, 150));
        QCOMPARE(t.model.index(0, 2).data().toString(), QString()); // the model has no texts; the delegate paints 60
    }

    void noButtonNoChange()
    {
        Table t;
        QVERIFY(QTest::qWaitForWindowExposed(&t.view));
        // A move with no button held and no press before it leaves the added part at 0.
        QTest::mouseMove(t.view.viewport(), t.InBar(0, 300));
        QCOMPARE(t.added.at(0), 0);
    }

    // An entry without capacity gives no added part and no division by zero.
    void emptyEntryIsInert()
    {
        Table t;
        QVERIFY(QTest::qWaitForWindowExposed(&t.view));
        // For the zero-capacity row, AddedAt gives -1 at the same x where Disk A's drag produced
        // 40.
        QCOMPARE(t.view.AddedAt(1, 300), -1);
        QMouseEvent move(QEvent::MouseMove, t.InBar(1, 300), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        // A drag-style move over that row leaves its added value at 0.
        QCoreApplication::sendEvent(t.view.viewport(), &move);
        QCOMPARE(t.added.at(1), 0);
        t.view.viewport()->repaint(); // paints the empty bar
    }
};

ORVANE_TEST(TestDiskTable);
#include "tst_disk_table.moc"
