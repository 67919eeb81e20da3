/*
 * Pins constants from common_def. It checks the nine characters refused in file names and the two
 * speed label lists, and in the 109-entry theme colour table only entry 60 is transparent. The
 * sampled entries are opaque RGB colours with fixed hex names.
 */
#include <QtTest>

#include <iterator>

#include "common/common_def.h"
#include "test_registry.h"

class TestCommonDef : public QObject {
    Q_OBJECT

private slots:
    void invalidFileNameChars()
    {
        QCOMPARE(INVALID_FILE_NAME_CHARS.size(), size_t(9));
        QCOMPARE(INVALID_FILE_NAME_CHARS, std::string("\\/:*?\"<>|"));
    }

    void speedTexts()
    {
        QStringList play;
        for (const QString& s : PLAY_SPEED_TEXTS)
            play << s;
        QCOMPARE(int(std::size(PLAY_SPEED_TEXTS)), 12);
        QCOMPARE(
            play, QStringList({ "-16", "-8", "-4", "-2", "-1", "1/4", "1/2", "1", "2", "4", "8", "16" }));

        QStringList forward;
        for (const QString& s : FORWARD_SPEED_TEXTS)
            forward << s;
        QCOMPARE(int(std::size(FORWARD_SPEED_TEXTS)), 5);
        QCOMPARE(forward, QStringList({ "1", "2", "4", "8", "16" }));
    }

    void onlyNumber60IsTransparent()
    {
        QCOMPARE(int(std::size(THEME_COLORS)), 109);
        QList<int> notOpaque;
        // Entries are numbered from 1, so entry n is at index n - 1, and the list must hold
        // exactly 60.
        for (int n = 1; n <= 109; ++n) {
            if (THEME_COLORS[n - 1].alpha() != 255)
                notOpaque << n;
        }
        QCOMPARE(notOpaque, QList<int>({ 60 }));
        const QColor c60 = THEME_COLORS[59];
        // Entry 60 is fully transparent black, yet still a valid colour.
        QCOMPARE(c60.rgba(), qRgba(0, 0, 0, 0));
        QVERIFY(c60.isValid());
    }

    void themeColor_data()
    {
        // clang-format off
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << "#344257";
        QTest::newRow("2 current row") << 2 << "#4f6381";
        QTest::newRow("5 selected node") << 5 << "#339cff";
        QTest::newRow("7 node") << 7 << "#252f3f";
        QTest::newRow("28") << 28 << "#5e6a7a";
        QTest::newRow("29 same as 28") << 29 << "#5e6a7a";
        QTest::newRow("59") << 59 << "#939fb1";
        QTest::newRow("61") << 61 << "#438de0";
        QTest::newRow("103") << 103 << "#0ef409";
        QTest::newRow("104 same as 103") << 104 << "#0ef409";
        QTest::newRow("107 cell line") << 107 << "#263040";
        QTest::newRow("109 last") << 109 << "#ff0000";
        // clang-format on
    }

    void themeColor()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        // The row's 1-based number becomes a 0-based index.
        const QColor c = THEME_COLORS[number - 1];
        QCOMPARE(c.name(), name);
        QCOMPARE(c.alpha(), 255);
        // The spec must be Rgb, so name() and alpha() compare as plain RGB values.
        QCOMPARE(c.spec(), QColor::Rgb);
    }
};

ORVANE_TEST(TestCommonDef);
#include "tst_common_def.moc"
