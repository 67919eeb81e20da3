// Where a record page's paging buttons lead from the page box's page.
#include <QtTest>

#include "kit/record_paging.h"
#include "test_registry.h"

class TestRecordPaging : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the step, the page in the page box, the page count and the expected target,
    // where 0 means the button leads nowhere. Previous from page 12 of 3 lands on 3, the last
    // page, while next from there leads nowhere. With no pages, last still targets page 1.
    void stepTo_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<int>("target");
        using namespace recordpaging;
        QTest::newRow("first") << int(FIRST) << 4 << 9 << 1;
        QTest::newRow("last") << int(LAST) << 4 << 9 << 9;
        QTest::newRow("previous") << int(PREVIOUS) << 4 << 9 << 3;
        QTest::newRow("previous on page 1") << int(PREVIOUS) << 1 << 9 << 0;
        QTest::newRow("next") << int(NEXT) << 4 << 9 << 5;
        QTest::newRow("next on the last page") << int(NEXT) << 9 << 9 << 0;
        // A box left above the count by a smaller result leads back into range.
        QTest::newRow("previous above the count") << int(PREVIOUS) << 12 << 3 << 3;
        QTest::newRow("next above the count") << int(NEXT) << 12 << 3 << 0;
        QTest::newRow("no pages: last is page 1") << int(LAST) << 1 << 0 << 1;
        QTest::newRow("no pages: next leads nowhere") << int(NEXT) << 1 << 0 << 0;
    }
    void stepTo()
    {
        QFETCH(int, step);
        QFETCH(int, page);
        QFETCH(int, pageCount);
        QFETCH(int, target);
        // The step travels through the data table as an int and is cast back to the enum.
        QCOMPARE(recordpaging::StepTo(static_cast<recordpaging::Step>(step), page, pageCount), target);
    }
};

ORVANE_TEST(TestRecordPaging);
#include "tst_record_paging.moc"
