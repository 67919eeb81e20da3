// The per-login state strings and their file.
#include <QtTest>

#include "shell/user_state.h"
#include "test_registry.h"

namespace {

// Renders a plan as "screen:pages>front" for each screen, joined by spaces, so a whole plan
// compares as one string; for example, screen 0 with pages {0,1,5} and front 5 gives "0:0,1,5>5".
QString Describe(const QList<ScreenTabs>& plan)
{
    QStringList parts;
    for (const ScreenTabs& s : plan) {
        QStringList pages;
        for (int p : s.pages)
            pages << QString::number(p);
        parts << QStringLiteral("%1:%2>%3").arg(s.screen).arg(pages.join(QLatin1Char(','))).arg(s.front);
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestUserState : public QObject {
    Q_OBJECT

private slots:
    // In lastOpen, windows are split by '%' and the pages within each window by '_'; current holds
    // one front page per window in the same order.
    void planScreens_data()
    {
        QTest::addColumn<QString>("lastOpen");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("refused"); // comma-separated pages the gate refuses
        QTest::addColumn<QString>("expected");

        QTest::newRow("fresh file: home tab only") << "" << "" << "" << "0:0>0";
        // Window 0 "0_1_5" with front 5 becomes screen 0, and window 1 "2_3" with front 3 becomes
        // screen 1.
        QTest::newRow("main and one window") << "0_1_5%2_3" << "5%3" << "" << "0:0,1,5>5 1:2,3>3";
        QTest::newRow("fewer fronts than screens") << "0_1%2%3" << "1%2" << "" << "0:0,1>1 1:2>2";
        QTest::newRow("refused page dropped") << "0_1_15" << "1" << "15" << "0:0,1>1";
        // A refused front on the main screen falls back to page 0, not to the first remaining tab.
        QTest::newRow("refused front falls back") << "0_15_1" << "15" << "15" << "0:0,1>0";
        // The skipped window keeps its slot, so the last window is still numbered screen 2 and not
        // 1.
        QTest::newRow("window of refused pages skipped") << "0%15%2" << "0%15%2" << "15" << "0:0>0 2:2>2";
        // The main screen keeps a front that is not among its tabs, while a window's front falls
        // back to the window's first tab (see "window front not among its tabs").
        QTest::newRow("front not among tabs kept") << "0_1" << "5" << "" << "0:0,1>5";
        QTest::newRow("text reads as page 0") << "0_x" << "y" << "" << "0:0>0";
        QTest::newRow("home dropped from a window") << "0_5%0_7" << "5%0" << "" << "0:0,5>5 1:7>7";
        QTest::newRow("window of home only skipped") << "0_5%0" << "5%0" << "" << "0:0,5>5";
        QTest::newRow("empty window reads as home") << "0%" << "0%" << "" << "0:0>0";
        // Page 5 already sits on screen 0, so window 1 "5_7" shrinks to 7, and its front 5 falls
        // back to 7.
        QTest::newRow("page already placed dropped") << "0_5%5_7%7_2" << "0%5%7" << "" << "0:0,5>0 1:7>7 2:2>2";
        QTest::newRow("window front not among its tabs") << "0%7_2" << "0%5" << "" << "0:0>0 1:7,2>7";
        QTest::newRow("out of range refused") << "0_18_-1" << "0" << "18,-1" << "0:0>0";
    }
    void planScreens()
    {
        QFETCH(QString, lastOpen);
        QFETCH(QString, current);
        QFETCH(QString, refused);
        QFETCH(QString, expected);
        QList<int> refusedPages;
        for (const QString& p : refused.split(QLatin1Char(','), Qt::SkipEmptyParts))
            refusedPages << p.toInt();
        // The gate refuses both the listed pages and any page outside 0..17, so row "out of range
        // refused" drops 18 and -1 either way.
        const auto allowed = [&](int page) { return !refusedPages.contains(page) && page >= 0 && page < 18; };
        QCOMPARE(Describe(userstate::PlanScreens(lastOpen, current, allowed)), expected);
    }

    void formatScreens()
    {
        QCOMPARE(userstate::FormatOpenPages({{0, 1, 5}, {2, 3}}), QStringLiteral("0_1_5%2_3"));
        QCOMPARE(userstate::FormatCurrentPages({5, 3}), QStringLiteral("5%3"));
        QCOMPARE(userstate::FormatOpenPages({{0}}), QStringLiteral("0"));
    }

    void history_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("empty") << "" << QList<qint64>();
        // 4294967313 is above 2^32 and has 17 in its low 32 bits, so a parse through 32 bits would
        // turn it into 17.
        QTest::newRow("two") << "17_4294967313" << QList<qint64>{17, 4294967313LL};
        // History parsing stops at the first empty part, unlike ParseAlarmTypes, which reads an
        // empty part as 0.
        QTest::newRow("stops at gap") << "1_2__3" << QList<qint64>{1, 2};
        // Channel ids carry the device in the low 32 bits: above 2^32 they must survive.
        QTest::newRow("large id") << "1099511627781" << QList<qint64>{1099511627781LL};
        QTest::newRow("text reads 0") << "x_5" << QList<qint64>{0, 5};
    }
    void history()
    {
        QFETCH(QString, text);
        QFETCH(QList<qint64>, ids);
        const std::list<CHN_ID> parsed = userstate::ParseHistory(text);
        QCOMPARE(QList<qint64>(parsed.begin(), parsed.end()), ids);
    }

    void historyRoundTrip()
    {
        const std::list<CHN_ID> ids{17, 4294967313LL, 1099511627781LL};
        QCOMPARE(userstate::ParseHistory(userstate::FormatHistory(ids)), ids);
    }

    void alarmTypes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("empty") << "" << QList<qint64>() << "";
        QTest::newRow("two") << "7010001%7010002" << QList<qint64>{7010001, 7010002} << "7010001%7010002";
        QTest::newRow("beyond 32 bits") << "8589934593" << QList<qint64>{8589934593LL} << "8589934593";
        // The empty middle part is read as 0, and formatting writes that 0 back, so this row's
        // formatted text differs from its input.
        QTest::newRow("empty part reads 0") << "5%%6" << QList<qint64>{5, 0, 6} << "5%0%6";
    }
    void alarmTypes()
    {
        QFETCH(QString, text);
        QFETCH(QList<qint64>, ids);
        QFETCH(QString, formatted);
        const std::list<long long> parsed = userstate::ParseAlarmTypes(text);
        QCOMPARE(QList<qint64>(parsed.begin(), parsed.end()), ids);
        QCOMPARE(userstate::FormatAlarmTypes(parsed), formatted);
    }

    void groupName()
    {
        QCOMPARE(userstate::GroupName("192.168.1.20", "admin"), QStringLiteral("192.168.1.20_admin"));
        // Empty address and user still keep the '_' separator.
        QCOMPARE(userstate::GroupName("", ""), QStringLiteral("_"));
    }

    void fileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config.ini"));
        UserState a{QStringLiteral("0_1_5%2_3"), QStringLiteral("5%3"), QStringLiteral("1%2"), QString(),
            QStringLiteral("4294967313_17")};
        UserState b{QStringLiteral("0"), QStringLiteral("0"), QString(), QStringLiteral("9"), QString()};
        QVERIFY(userstate::Write(path, QStringLiteral("10.0.0.1_admin"), a));
        QVERIFY(userstate::Write(path, QStringLiteral("10.0.0.1_operator"), b));
        // Each group reads back only its own state, so writing the operator group must not
        // overwrite the admin group.
        QVERIFY(userstate::Read(path, QStringLiteral("10.0.0.1_admin")) == a);
        QVERIFY(userstate::Read(path, QStringLiteral("10.0.0.1_operator")) == b);
        // Another group of the file is left alone.
        {
            QSettings ini(path, QSettings::IniFormat);
            ini.setValue(QStringLiteral("10.0.0.1_admin/Common_btn"), QStringLiteral("1_2"));
        }
        // Rewriting admin with b must keep the foreign Common_btn key, so Write replaces only its
        // own keys in the group.
        QVERIFY(userstate::Write(path, QStringLiteral("10.0.0.1_admin"), b));
        QSettings ini(path, QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("10.0.0.1_admin/Common_btn")).toString(), QStringLiteral("1_2"));
    }

    void missingFileReadsEmpty()
    {
        QTemporaryDir dir;
        // A file that does not exist reads as a default-constructed UserState rather than failing.
        QVERIFY(userstate::Read(dir.filePath(QStringLiteral("none.ini")), QStringLiteral("x_y")) == UserState());
    }
};

ORVANE_TEST(TestUserState);
#include "tst_user_state.moc"
