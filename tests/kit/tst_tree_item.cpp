// CTreeItemBean and TreeItem: id conversion, defaults, rows and ownership.
#include <QtTest>

#include "kit/tree_item.h"
#include "test_registry.h"

namespace {

// Keeps only the text of each reading, in order, so reading lists can be compared as QStringLists;
// the hasReading flag plays no part in the comparison.
QStringList Texts(const QList<PinyinItem>& list)
{
    QStringList texts;
    for (const PinyinItem& item : list)
        texts << item.text;
    return texts;
}

} // namespace

class TstTreeItem : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void id64_data();
    void id64();
    void onlineStatus_data();
    void onlineStatus();
    void beanCopyKeepsReadings();
    void setBeanRecomputesReadings();
    void childrenAndRows();
    void removeChildDeletesSubtree();
};

// A fresh bean has id 0, a name that is empty but not null, TREE_NODE_ANY as its node type, and
// zero status and number; a fresh item has no parent, a hover button of -1, no paint rect or icon,
// and one column.
void TstTreeItem::defaults()
{
    const CTreeItemBean bean;
    QCOMPARE(bean.id, QVariant(0));
    QVERIFY(!bean.name.isNull());
    QVERIFY(bean.name.isEmpty());
    QCOMPARE(bean.nodeType, int(TREE_NODE_ANY));
    QCOMPARE(bean.status, 0);
    QCOMPARE(bean.number, 0);

    const TreeItem item;
    QVERIFY(!item.GetParent());
    QCOMPARE(item.hoverButton, -1);
    QCOMPARE(item.textRole, 0);
    QVERIFY(item.paintRect.isNull());
    QVERIFY(item.icon.isNull());
    QCOMPARE(item.ColumnCount(), 1);
}

// Id64 accepts both integer widths and numeric text, and values above 32 bits must survive. Text
// that is not a plain number, such as the tagged form, and a null variant both yield 0.
void TstTreeItem::id64_data()
{
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("64-bit") << QVariant::fromValue<qlonglong>(5) << qint64(5);
    QTest::newRow("plain int") << QVariant(5) << qint64(5);
    QTest::newRow("above 32 bits") << QVariant::fromValue<qlonglong>(0x700000001LL) << qint64(0x700000001LL);
    QTest::newRow("numeric text") << QVariant(QStringLiteral("12")) << qint64(12);
    QTest::newRow("tag text") << QVariant(QStringLiteral("7$2024-01-01 10:00:00")) << qint64(0);
    QTest::newRow("null") << QVariant() << qint64(0);
}

void TstTreeItem::id64()
{
    QFETCH(QVariant, id);
    QFETCH(qint64, expected);
    CTreeItemBean bean;
    bean.id = id;
    QCOMPARE(bean.Id64(), expected);
}

void TstTreeItem::onlineStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("online");
    // Zero and the two named status constants count as online; other values such as 1, 2015 and -1
    // are reported offline.
    QTest::newRow("0") << 0 << true;
    QTest::newRow("2014") << DEVICE_STATUS_ONLINE_SERVER_MODE << true;
    QTest::newRow("5095") << DEVICE_STATUS_ONLINE_ALARM_BIND_FAILED << true;
    QTest::newRow("1") << 1 << false;
    QTest::newRow("2015") << 2015 << false;
    QTest::newRow("-1") << -1 << false;
}

void TstTreeItem::onlineStatus()
{
    QFETCH(int, status);
    QFETCH(bool, online);
    CTreeItemBean bean;
    bean.status = status;
    QCOMPARE(bean.IsOnline(), online);
}

void TstTreeItem::beanCopyKeepsReadings()
{
    CTreeItemBean a;
    a.name = QStringLiteral("Gate");
    a.pinyin = {PinyinItem{false, QStringLiteral("x")}};
    a.extraTexts = QStringList{QStringLiteral("one")};
    CTreeItemBean b;
    // Assignment must carry the readings and extra texts across, not only the name.
    b = a;
    QCOMPARE(Texts(b.pinyin), QStringList{"x"});
    QCOMPARE(b.extraTexts, a.extraTexts);
}

void TstTreeItem::setBeanRecomputesReadings()
{
    CTreeItemBean stale;
    stale.name = QStringLiteral("Cam");
    stale.pinyin = {PinyinItem{false, QStringLiteral("z")}};
    TreeItem item;
    // SetBean discards the pinyin that came with the bean and derives the readings from the name
    // again, so the stale "z" must not survive. The expected list comes from the same
    // PinyinManager singleton.
    item.SetBean(stale);

    QList<PinyinItem> expected;
    PinyinManager::GetInstance()->GetPinyin(QStringLiteral("Cam"), expected);
    QCOMPARE(Texts(item.bean.pinyin), Texts(expected));
    // Data column 3 is expected to return the bean name.
    QCOMPARE(item.GetData(3).toString(), QStringLiteral("Cam"));
}

void TstTreeItem::childrenAndRows()
{
    TreeItem root;
    // Passing a parent to the constructor does not list the child; only AppendChild adds it to the
    // parent's children, as the stray item below shows.
    auto* a = new TreeItem(&root);
    auto* b = new TreeItem(&root);
    root.AppendChild(a);
    root.AppendChild(b);
    QCOMPARE(root.ChildCount(), 2);
    QVERIFY(root.HasChildren());
    QCOMPARE(root.GetChild(1), b);
    QVERIFY(!root.GetChild(-1));
    QVERIFY(!root.GetChild(2));
    QCOMPARE(a->GetRow(), 0);
    QCOMPARE(b->GetRow(), 1);
    // An item without a parent reports row 0.
    QCOMPARE(root.GetRow(), 0);

    TreeItem stray(&root); // claims a parent that does not list it
    // GetRow looks the item up in its parent's child list, so an item missing from that list gets
    // -1.
    QCOMPARE(stray.GetRow(), -1);

    // Removing the first child moves the next one up to row 0. RemoveChild deletes the removed
    // item (see the next test), so a must not be used afterwards.
    root.RemoveChild(a);
    QCOMPARE(b->GetRow(), 0);
}

void TstTreeItem::removeChildDeletesSubtree()
{
    TreeItem root;
    auto* level1 = new TreeItem(&root);
    root.AppendChild(level1);
    auto* level2 = new TreeItem(level1);
    level1->AppendChild(level2);
    auto* level3 = new TreeItem(level2);
    level2->AppendChild(level3);
    // The deepest item is never kept in a variable, so it can only be freed by recursive deletion
    // starting from level1.
    level3->AppendChild(new TreeItem(level3));

    root.RemoveChild(level1); // the sanitizer build checks that nothing leaks
    QCOMPARE(root.ChildCount(), 0);
}

ORVANE_TEST(TstTreeItem);
#include "tst_tree_item.moc"
