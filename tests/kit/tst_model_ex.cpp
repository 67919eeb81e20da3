// ModelEx: sort orders, filtering, refresh, colours and model signals.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "common/common_def.h"
#include "common/pinyin_manager.h"
#include "kit/table_sort_order.h"
#include "kit/table_view_ex.h"
#include "table_test_model.h"
#include "test_registry.h"

namespace {

// The order that neighbour swaps of bubble passes give: swap only when strictly out of order.
QStringList BubbleSorted(QStringList texts, bool asIp, Qt::SortOrder order)
{
    // Compares IpKey numbers for an IP column and uses PinyinManager::Compare otherwise. Only a
    // strictly greater key (strictly smaller when descending) counts as out of order, so equal
    // keys never swap and keep their first order.
    const auto outOfOrder = [&](const QString& a, const QString& b) {
        if (asIp) {
            const quint32 x = TableSortOrder::IpKey(a);
            const quint32 y = TableSortOrder::IpKey(b);
            return order == Qt::AscendingOrder ? x > y : x < y;
        }
        const int c = PinyinManager::GetInstance()->Compare(a, b);
        return order == Qt::AscendingOrder ? c > 0 : c < 0;
    };
    // Pass i leaves the i+1 largest keys at the end, so the inner loop stops short of them. For b
    // a c ascending, the first pass swaps b and a and the second swaps nothing.
    for (int i = 0; i < texts.size() - 1; ++i) {
        for (int p = 0; p < texts.size() - 1 - i; ++p) {
            if (outOfOrder(texts[p], texts[p + 1]))
                texts.swapItemsAt(p, p + 1);
        }
    }
    return texts;
}

QStringList Tagged(const QStringList& texts)
{
    // Unique tags in column 1 show where equal keys went.
    QStringList tags;
    // Only the count of texts is used: three texts give the tags 0, 1 and 2.
    for (int i = 0; i < texts.size(); ++i)
        tags << QString::number(i);
    return tags;
}

} // namespace

class TestModelEx : public QObject {
    Q_OBJECT
private slots:
    void sortOrder_data();
    void sortOrder();
    void sortEqualsBubblePasses_data();
    void sortEqualsBubblePasses();
    void sortEmitsNeighbourSwaps();
    void sortWithoutHandlerKeepsRows();
    void sortKeepsPersistentIndexes();
    void refreshKeepsDescendingOrder();
    void filterRows_data();
    void filterRows();
    void filterSurvivesSortAndRefresh();
    void filterWithoutViewKeepsNoKeyword();
    void backgroundRole_data();
    void backgroundRole();
    void flagsAndHeader();
    void modelTesterDuringSortAndRefresh();
};

void TestModelEx::sortOrder_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("ipColumn");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");

    const int asc = Qt::AscendingOrder;
    const int desc = Qt::DescendingOrder;
    QTest::newRow("b a c ascending") << QStringList { "b", "a", "c" } << false << asc
                                     << QStringList { "a", "b", "c" };
    QTest::newRow("b a c descending")
        << QStringList { "b", "a", "c" } << false << desc << QStringList { "c", "b", "a" };
    // Case is ignored, and a text that prefixes a longer one comes first: "Alpha" comes before
    // "alpha2", and "beta" before "BETA0".
    QTest::newRow("case is ignored") << QStringList { "beta", "Alpha", "alpha2", "BETA0" } << false << asc
                                     << QStringList { "Alpha", "alpha2", "beta", "BETA0" };
    QTest::newRow("shorter prefix first")
        << QStringList { "abc", "ab", "a", "" } << false << asc << QStringList { "", "a", "ab", "abc" };
    // Numbers in a text column compare as text.
    QTest::newRow("numbers as text") << QStringList { "10", "9", "100", "1" } << false << asc
                                     << QStringList { "1", "10", "100", "9" };
    QTest::newRow("latin before chinese") << QStringList { QString::fromUtf8("北京"), "Zoo", "1F" } << false
                                          << asc << QStringList { "1F", "Zoo", QString::fromUtf8("北京") };
    QTest::newRow("chinese by reading")
        << QStringList { QString::fromUtf8("上海"), QString::fromUtf8("北京"), QString::fromUtf8("广州") }
        << false << asc
        << QStringList { QString::fromUtf8("北京"), QString::fromUtf8("广州"), QString::fromUtf8("上海") };
    QTest::newRow("ip numeric ascending") << QStringList { "192.168.1.20", "10.0.0.5", "192.168.1.3" } << true
                                          << asc << QStringList { "10.0.0.5", "192.168.1.3", "192.168.1.20" };
    QTest::newRow("ip numeric descending") << QStringList { "192.168.1.20", "10.0.0.5",
        "192.168.1.3" } << true << desc << QStringList { "192.168.1.20", "192.168.1.3", "10.0.0.5" };
    QTest::newRow("ip 10 before 200")
        << QStringList { "200.1.1.1", "10.0.0.5" } << true << asc << QStringList { "10.0.0.5", "200.1.1.1" };
    QTest::newRow("ip high bit unsigned")
        << QStringList { "255.255.255.255", "128.0.0.1", "127.255.255.255" } << true << asc
        << QStringList { "127.255.255.255", "128.0.0.1", "255.255.255.255" };
}

void TestModelEx::sortOrder()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, ipColumn);
    QFETCH(int, order);
    QFETCH(QStringList, expected);

    // Each case runs with the model's third constructor flag set and then cleared; both must give
    // the same order and store the sort column and order.
    for (bool swapMode : { true, false }) {
        TableTestModel model(nullptr, 2, swapMode);
        model.AddColumnValues(1, texts);
        if (ipColumn)
            model.SetIpColumn(1);
        model.sort(1, Qt::SortOrder(order));
        QCOMPARE(model.Column(1), expected);
        QCOMPARE(model.GetSortColumn(), 1);
        QCOMPARE(int(model.GetSortOrder()), order);
    }
}

void TestModelEx::sortEqualsBubblePasses_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("ipColumn");

    QTest::newRow("duplicates") << QStringList { "b", "a", "B", "a", "c", "A", "b" } << false;
    QTest::newRow("mixed scripts") << QStringList { QString::fromUtf8("王"), "x", QString::fromUtf8("李"),
        "X", "", QString::fromUtf8("王"), "10", "9" }
                                   << false;
    QTest::newRow("ip with garbage") << QStringList { "10.0.0.1", "abc", "", "10.0.0.1", "1.2.3.4",
        "9.9.9.9" } << true;
}

void TestModelEx::sortEqualsBubblePasses()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, ipColumn);

    for (Qt::SortOrder order : { Qt::AscendingOrder, Qt::DescendingOrder }) {
        TableTestModel model(nullptr, 2, false);
        // Column 0 gets the tags, so after the sort each row's tag tells where it started.
        model.AddColumnValues(0, Tagged(texts));
        model.AddColumnValues(1, texts);
        if (ipColumn)
            model.SetIpColumn(1);
        model.sort(1, order);

        // Reference: bubble passes over "text|tag" pairs, keyed by text only.
        QStringList pairs;
        for (int i = 0; i < texts.size(); ++i)
            pairs << texts[i];
        // The reference order comes from BubbleSorted, which never swaps equal keys.
        const QStringList sortedTexts = BubbleSorted(pairs, ipColumn, order);
        QCOMPARE(model.Column(1), sortedTexts);

        // Equal keys keep their relative order: tags of equal texts ascend.
        const QStringList tags = model.Column(0);
        const QStringList keys = model.Column(1);
        // Neighbours with equal keys must keep ascending tags. In "duplicates" ascending, the rows
        // a, a and A, tagged 1, 3 and 5, compare equal and must stay in that order.
        for (int i = 1; i < keys.size(); ++i) {
            const bool equal = ipColumn ? TableSortOrder::IpKey(keys[i - 1]) == TableSortOrder::IpKey(keys[i])
                                        : PinyinManager::GetInstance()->Compare(keys[i - 1], keys[i]) == 0;
            if (equal)
                QVERIFY2(tags[i - 1].toInt() < tags[i].toInt(), qPrintable(keys[i]));
        }
    }
}

void TestModelEx::sortEmitsNeighbourSwaps()
{
    TableTestModel model(nullptr, 1, true);
    model.AddColumnValues(0, { "b", "a", "c" });
    QSignalSpy spy(&model, &ModelEx::changePos);
    model.sort(0, Qt::AscendingOrder);
    // From b a c only rows 0 and 1 need swapping, so a single changePos(0, 1) is emitted.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(spy.at(0).at(1).toInt(), 1);
    QCOMPARE(model.Column(0), QStringList({ "a", "b", "c" }));

    // Sorting a sorted model emits nothing.
    spy.clear();
    model.sort(0, Qt::AscendingOrder);
    QCOMPARE(spy.count(), 0);

    // Full reversal: one swap per inversion.
    model.sort(0, Qt::DescendingOrder);
    // From a b c descending the swaps are a-b, then a-c, then b-c, one for each of the three
    // out-of-order pairs.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(model.Column(0), QStringList({ "c", "b", "a" }));
}

void TestModelEx::sortWithoutHandlerKeepsRows()
{
    // A model that answers neither changePos nor ApplyRowOrder keeps its rows.
    class Plain : public ModelEx {
    public:
        Plain()
            : ModelEx(nullptr)
        {
        }
        int rowCount(const QModelIndex& = QModelIndex()) const override { return 3; }
        int columnCount(const QModelIndex& = QModelIndex()) const override { return 1; }
        QVariant data(const QModelIndex& index, int role) const override
        {
            if (role == Qt::DisplayRole && index.isValid())
                return QStringList({ "c", "b", "a" }).at(index.row());
            return ModelEx::data(index, role);
        }
    } model;
    // Plain's data is fixed, so sort can only record its column; the persistent index must not
    // move.
    QPersistentModelIndex first(model.index(0, 0));
    model.sort(0, Qt::AscendingOrder);
    QCOMPARE(model.GetSortColumn(), 0);
    QCOMPARE(first.row(), 0);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("c"));
}

void TestModelEx::sortKeepsPersistentIndexes()
{
    for (bool swapMode : { true, false }) {
        TableTestModel model(nullptr, 1, swapMode);
        model.AddColumnValues(0, { "d", "b", "a", "c" });
        QPersistentModelIndex b(model.index(1, 0));
        QPersistentModelIndex d(model.index(0, 0));
        model.sort(0, Qt::AscendingOrder);
        QCOMPARE(b.data().toString(), QStringLiteral("b"));
        QCOMPARE(b.row(), 1);
        QCOMPARE(d.data().toString(), QStringLiteral("d"));
        // d goes from row 0 to row 3 while b stays at row 1; the persistent indexes must follow
        // their text in both modes.
        QCOMPARE(d.row(), 3);
    }
}

void TestModelEx::refreshKeepsDescendingOrder()
{
    TableViewEx view;
    TableTestModel model(&view, 2, false);
    view.setModel(&model);
    model.AddColumnValues(1, { "m", "a", "z" });
    model.sort(1, Qt::DescendingOrder);
    QCOMPARE(model.Column(1), QStringList({ "z", "m", "a" }));

    // New rows arrive; Refresh sorts them in with the stored order.
    model.AddColumnValues(1, { "z", "m", "a", "q", "b" });
    model.Refresh();
    // Refresh applies the stored column and descending order to the five texts now in the column.
    QCOMPARE(model.Column(1), QStringList({ "z", "q", "m", "b", "a" }));
}

void TestModelEx::filterRows_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QList<bool>>("hidden");

    // Rows: (xxabcxx, 1), (none, 2), (x, ABC in column 0)
    QTest::newRow("ABC matches any column, any case")
        << QStringLiteral("ABC") << QList<bool> { false, true, false };
    QTest::newRow("empty shows all") << QString() << QList<bool> { false, false, false };
    QTest::newRow("no match hides all") << QStringLiteral("zzz") << QList<bool> { true, true, true };
    // "chk" matches row 1's column 0 text, so the check column is searched too. "ABC" matches row
    // 0 through xxabcxx, ignoring case, and row 2 through column 0.
    QTest::newRow("matches the check column") << QStringLiteral("chk") << QList<bool> { true, false, true };
}

void TestModelEx::filterRows()
{
    QFETCH(QString, keyword);
    QFETCH(QList<bool>, hidden);

    TableViewEx view;
    TableTestModel model(&view, 2, true);
    view.setModel(&model);
    model.AddColumnValues(0, { "", "chk", "ABC" });
    model.AddColumnValues(1, { "xxabcxx", "none", "x" });
    model.Refresh();

    // Filtering hides rows in the view; the model keeps every row, which
    // filterSurvivesSortAndRefresh relies on when it walks all rows.
    model.FilterRows(keyword);
    QCOMPARE(model.GetFilterKeyword(), keyword);
    for (int r = 0; r < hidden.size(); ++r)
        QCOMPARE(view.isRowHidden(r), hidden[r]);
}

void TestModelEx::filterSurvivesSortAndRefresh()
{
    TableViewEx view;
    TableTestModel model(&view, 2, false);
    view.setModel(&model);
    model.AddColumnValues(1, { "keep-c", "drop-a", "keep-a", "drop-b" });
    model.Refresh();
    model.FilterRows(QStringLiteral("KEEP"));

    const auto check = [&]() {
        for (int r = 0; r < model.rowCount(); ++r) {
            // The check follows the text now in each row, so hidden flags must move with their
            // rows through sort and Refresh. "KEEP" matches "keep-" ignoring case.
            const bool shouldHide = !model.Column(1)[r].startsWith(QLatin1String("keep"));
            if (view.isRowHidden(r) != shouldHide)
                return false;
        }
        return true;
    };
    model.sort(1, Qt::AscendingOrder);
    // Ascending, the drop rows sort first, so the hidden rows are now at the top.
    QCOMPARE(model.Column(1), QStringList({ "drop-a", "drop-b", "keep-a", "keep-c" }));
    QVERIFY(check());
    model.Refresh();
    QVERIFY(check());
    model.sort(1, Qt::DescendingOrder);
    QVERIFY(check());
}

void TestModelEx::filterWithoutViewKeepsNoKeyword()
{
    TableTestModel model(nullptr, 1, true);
    model.AddColumnValues(0, { "a" });
    model.FilterRows(QStringLiteral("a"));
    // With no view to hide rows in, the keyword is not kept.
    QCOMPARE(model.GetFilterKeyword(), QString());
}

void TestModelEx::backgroundRole_data()
{
    QTest::addColumn<bool>("withView");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<int>("hoverRow");
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("expected");

    const QColor current(0x4F, 0x63, 0x81);
    const QColor hover(0x5A, 0x70, 0x91);
    const QColor plain(0x40, 0x4D, 0x61);
    // Without a view only hover shows. With a view, the current row wins over hover, and any other
    // row is plain.
    QTest::newRow("no view, plain") << false << -1 << -1 << 1 << plain;
    QTest::newRow("no view, hover") << false << -1 << 1 << 1 << hover;
    QTest::newRow("view, current") << true << 1 << -1 << 1 << current;
    QTest::newRow("view, current beats hover") << true << 1 << 1 << 1 << current;
    QTest::newRow("view, hover") << true << 0 << 2 << 2 << hover;
    QTest::newRow("view, other row") << true << 0 << 2 << 1 << plain;
    QTest::newRow("view without current") << true << -1 << -1 << 0 << plain;
}

void TestModelEx::backgroundRole()
{
    QFETCH(bool, withView);
    QFETCH(int, currentRow);
    QFETCH(int, hoverRow);
    QFETCH(int, row);
    QFETCH(QColor, expected);

    TableViewEx view;
    // The view is attached after Refresh, and only in the rows that ask for it.
    TableTestModel model(withView ? &view : nullptr, 2, true);
    model.AddColumnValues(1, { "a", "b", "c" });
    model.Refresh();
    if (withView) {
        view.setModel(&model);
        if (currentRow >= 0)
            view.setCurrentIndex(model.index(currentRow, 1));
    }
    model.SetHoverRow(hoverRow);
    QCOMPARE(model.index(row, 1).data(Qt::BackgroundRole).value<QColor>(), expected);
    // Text is white for every valid cell, whatever the background.
    QCOMPARE(model.index(row, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    QVERIFY(!model.data(QModelIndex(), Qt::BackgroundRole).isValid());

    model.OnMouseLeaveView();
    QCOMPARE(model.GetHoverRow(), -1);
}

void TestModelEx::flagsAndHeader()
{
    TableViewEx view;
    TableTestModel model(&view, 3, true);
    model.AddColumnValues(1, { "a" });
    model.Refresh();
    // Column 0 is the check column by default and is user-checkable; column 1 is neither checkable
    // nor editable.
    QVERIFY(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsUserCheckable));
    QVERIFY(!model.flags(model.index(0, 1)).testFlag(Qt::ItemIsUserCheckable));
    QVERIFY(!model.flags(model.index(0, 1)).testFlag(Qt::ItemIsEditable));
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);

    model.SetCheckable(false);
    // SetCheckable(false) removes the flag; the view then reports no check column while keeping
    // sorting on.
    QVERIFY(!model.flags(model.index(0, 0)).testFlag(Qt::ItemIsUserCheckable));
    QVERIFY(!view.HasCheckColumn());
    QVERIFY(view.isSortingEnabled());

    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Col2"));
    // The model has three columns, so column 7 has no header.
    QVERIFY(!model.headerData(7, Qt::Horizontal).isValid());
}

void TestModelEx::modelTesterDuringSortAndRefresh()
{
    TableViewEx view;
    TableTestModel model(&view, 2, false);
    view.setModel(&model);
    // The tester watches every model signal from here on and fails the test on an inconsistent
    // one.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.AddColumnValues(1, { "c", "a", "b", "a" });
    model.Refresh();
    model.sort(1, Qt::AscendingOrder);
    model.sort(1, Qt::DescendingOrder);
    model.FilterRows(QStringLiteral("a"));
    model.Refresh();
    // The filter and the later Refresh leave the last sort, descending, in place.
    QCOMPARE(model.Column(1), QStringList({ "c", "b", "a", "a" }));
}

ORVANE_TEST(TestModelEx);
#include "tst_model_ex.moc"
