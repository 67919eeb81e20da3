// Settling the broadcast list from the ticks: the 128-channel limit.
#include <QtTest>

#include "audio/broadcast_list.h"
#include "test_registry.h"

namespace {

// This builds first, first+1, …, first+count-1. For example, Range(500, 3) gives 500 501 502, and
// a count of 0 gives an empty list.
QList<CHN_ID> Range(int first, int count)
{
    QList<CHN_ID> ids;
    for (int i = 0; i < count; ++i)
        ids.append(first + i);
    return ids;
}

} // namespace

class TestBroadcastList : public QObject {
    Q_OBJECT
private slots:
    void settle_data();
    void settle();
};

// Within the limit the result is simply the ticks, in tick order. Past the limit, the kept
// channels come first and the new ticks fill the remaining room. Both flags report the cut. For
// example, 3 kept plus 130 ticks gives 3 + 125 = 128.
void TestBroadcastList::settle_data()
{
    QTest::addColumn<QList<CHN_ID>>("kept");
    QTest::addColumn<QList<CHN_ID>>("checked");
    QTest::addColumn<QList<CHN_ID>>("expected");
    QTest::addColumn<bool>("trimmed");
    QTest::addColumn<bool>("limitHit");
    QTest::newRow("nothing") << QList<CHN_ID>() << QList<CHN_ID>() << QList<CHN_ID>() << false << false;
    // The kept channel 2 is not ticked and the ticks fit, so it drops out and the result follows
    // the tick order 3, 1.
    QTest::newRow("a few, in tree order") << Range(1, 2) << QList<CHN_ID> { 3, 1 } << QList<CHN_ID> { 3, 1 } << false
                                          << false;
    QTest::newRow("exactly the limit") << QList<CHN_ID>() << Range(1, 128) << Range(1, 128) << false << false;
    QTest::newRow("one past, nothing kept") << QList<CHN_ID>() << Range(1, 129) << Range(1, 128) << true << true;
    QTest::newRow("kept stay first, the new fill up")
        << Range(500, 3) << Range(1, 130) << (Range(500, 3) + Range(1, 125)) << true << true;
    // The kept channels stay even when no longer ticked.
    QTest::newRow("unticked kept channel stays") << QList<CHN_ID> { 999 } << Range(1, 129)
                                                 << (QList<CHN_ID> { 999 } + Range(1, 127)) << true << true;
    // Ticks 1–100 are already kept, so they count once. Ticks 101–128 fill the rest and 129 is
    // cut.
    QTest::newRow("ticks already kept are not doubled")
        << Range(1, 100) << Range(1, 129) << Range(1, 128) << true << true;
}

void TestBroadcastList::settle()
{
    QFETCH(QList<CHN_ID>, kept);
    QFETCH(QList<CHN_ID>, checked);
    QFETCH(QList<CHN_ID>, expected);
    QFETCH(bool, trimmed);
    QFETCH(bool, limitHit);
    // The limit is passed in as 128, so every row is written against that number.
    const BroadcastListResult result = SettleBroadcastList(kept, checked, 128);
    QCOMPARE(result.channels, expected);
    QCOMPARE(result.trimmed, trimmed);
    QCOMPARE(result.limitHit, limitHit);
}

ORVANE_TEST(TestBroadcastList);
#include "tst_broadcast_list.moc"
