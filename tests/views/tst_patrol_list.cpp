// The stream names of the sequence list (the video panes' stream dialog
// shows them; the end-to-end suite checks that through the hook).
#include <QtTest>

#include "test_registry.h"
#include "views/patrol_list.h"

class TestPatrolList : public QObject {
    Q_OBJECT

private slots:
    void streamName_data()
    {
        QTest::addColumn<int>("stream");
        QTest::addColumn<QString>("name");
        QTest::newRow("main") << 0 << "Main";
        QTest::newRow("sub") << 1 << "Sub";
        QTest::newRow("third") << 2 << "Third";
        QTest::newRow("auto") << 255 << "Auto";
        QTest::newRow("other") << 3 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void streamName()
    {
        QFETCH(int, stream);
        QFETCH(QString, name);
        QCOMPARE(PatrolList::GetStreamName(stream), name);
    }
};

ORVANE_TEST(TestPatrolList);
#include "tst_patrol_list.moc"
