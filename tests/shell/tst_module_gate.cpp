// Which module buttons and pages a user is offered.
#include <QtTest>

#include <set>

#include "shell/module_gate.h"
#include "test_registry.h"

namespace {

// A user's grants, and the questions the gate asked.
struct Grants {
    // The granted ids. Lookups use count, so a duplicate in a fetched list collapses to one grant.
    std::set<int> capabilities;
    std::set<int> permissions;
    // Every id passed to each query, in call order and with repeats, so tests can check which
    // questions the gate asked and in what order.
    QList<int> askedCapabilities;
    QList<int> askedPermissions;

    // The returned lambda captures this, so the Grants object must outlive every call made through
    // the query.
    modulegate::Query Capability()
    {
        return [this](int c) {
            askedCapabilities << c;
            return capabilities.count(c) > 0;
        };
    }
    modulegate::Query Permission()
    {
        return [this](int p) {
            askedPermissions << p;
            return permissions.count(p) > 0;
        };
    }
};

// Builds the set form that Grants stores from a fetched QList.
std::set<int> ToSet(const QList<int>& list)
{
    return std::set<int>(list.begin(), list.end());
}

} // namespace

class TestModuleGate : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a button, its grants and whether the gate allows it. Button 0 passes with
    // nothing granted, while 16 and -1 are refused even with grants.
    void button_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QList<int>>("capabilities");
        QTest::addColumn<QList<int>>("permissions");
        QTest::addColumn<bool>("allowed");

        QTest::newRow("home always") << 0 << QList<int>() << QList<int>() << true;
        QTest::newRow("live granted") << 1 << QList<int>{0} << QList<int>{0} << true;
        QTest::newRow("live without permission") << 1 << QList<int>{0} << QList<int>() << false;
        // Button 3 needs capability 14 plus either permission 3 or permission 4. Holding only 1
        // and 2 fails.
        QTest::newRow("e-map with permission 3") << 3 << QList<int>{14} << QList<int>{3} << true;
        QTest::newRow("e-map with permission 4") << 3 << QList<int>{14} << QList<int>{4} << true;
        QTest::newRow("e-map with neither") << 3 << QList<int>{14} << QList<int>{1, 2} << false;
        QTest::newRow("audio with 6") << 10 << QList<int>{10} << QList<int>{6} << true;
        // Button 7 passes on capability 8 alone. Without that capability, permissions 0 to 2 do
        // not help.
        QTest::newRow("alarm records by capability") << 7 << QList<int>{8} << QList<int>() << true;
        QTest::newRow("alarm records without capability") << 7 << QList<int>() << QList<int>{0, 1, 2} << false;
        // Permission 33 does not stand in for 32, so this row fails while the next one passes.
        QTest::newRow("client configuration needs 32") << 8 << QList<int>{12} << QList<int>{33} << false;
        QTest::newRow("client configuration with 32") << 8 << QList<int>{12} << QList<int>{32} << true;
        QTest::newRow("schedules by capability") << 14 << QList<int>{15} << QList<int>() << true;
        QTest::newRow("log by capability") << 15 << QList<int>{16} << QList<int>() << true;
        QTest::newRow("users") << 13 << QList<int>{5} << QList<int>{29} << true;
        QTest::newRow("out of range") << 16 << QList<int>{0, 1, 2} << QList<int>{0, 1, 2} << false;
        QTest::newRow("negative") << -1 << QList<int>() << QList<int>() << false;
    }
    void button()
    {
        QFETCH(int, button);
        QFETCH(QList<int>, capabilities);
        QFETCH(QList<int>, permissions);
        QFETCH(bool, allowed);
        // Both asked lists start empty.
        Grants g{ToSet(capabilities), ToSet(permissions), {}, {}};
        QCOMPARE(modulegate::IsButtonAllowed(button, g.Capability(), g.Permission()), allowed);
    }

    // The capability is asked first. With capability 6 missing, the gate refuses without asking
    // any permission, although permission 7 is held.
    void capabilityRefusedAsksNoPermission()
    {
        Grants g;
        g.permissions = {7};
        QVERIFY(!modulegate::IsButtonAllowed(4, g.Capability(), g.Permission()));
        QCOMPARE(g.askedCapabilities, QList<int>{6});
        QVERIFY(g.askedPermissions.isEmpty());
    }

    // With neither permission held, both alternatives are asked, 3 before 4.
    void eitherPermissionAskedInOrder()
    {
        Grants g;
        g.capabilities = {14};
        QVERIFY(!modulegate::IsButtonAllowed(3, g.Capability(), g.Permission()));
        QCOMPARE(g.askedPermissions, (QList<int>{3, 4}));
    }

    // Each row maps a page to the button that gates it. Live pages 1 and 4 both map to button 1,
    // and page 18 maps to -1.
    void page_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("button");
        QTest::newRow("home") << 0 << 0;
        QTest::newRow("live 1") << 1 << 1;
        QTest::newRow("live 4") << 4 << 1;
        QTest::newRow("playback") << 5 << 2;
        QTest::newRow("alarm records") << 10 << 7;
        QTest::newRow("sequences") << 11 << 9;
        QTest::newRow("log") << 17 << 15;
        QTest::newRow("none") << 18 << -1;
    }
    void page()
    {
        QFETCH(int, page);
        QFETCH(int, button);
        QCOMPARE(modulegate::ButtonOfPage(page), button);
        // A page follows its button's gate: grant exactly that button.
        Grants all;
        // Grants capabilities 0 to 19 and permissions 0 to 39. Having no button is then the only
        // thing that should refuse a page in these rows.
        for (int c = 0; c < 20; ++c)
            all.capabilities.insert(c);
        for (int p = 0; p < 40; ++p)
            all.permissions.insert(p);
        QCOMPARE(modulegate::IsTabPageAllowed(page, all.Capability(), all.Permission()), button >= 0);
    }
};

ORVANE_TEST(TestModuleGate);
#include "tst_module_gate.moc"
