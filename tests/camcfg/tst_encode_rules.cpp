// The proposed bit rate, the frame-rate lists and the resolution names.
#include <QtTest>

#include "camcfg/encode_rules.h"
#include "test_registry.h"

class TestEncodeRules : public QObject {
    Q_OBJECT
private slots:
    // The resolution is given as "w*h". Current is the bit rate already shown; format 0, 1 and 2
    // are named in the rows as MJPEG, H.264 and H.265. At 1080P H.264 with tandro 0, 4096 holds
    // from 20 to 30 fps and again above 60. Below 20 it is halved to 2048, and from 31 it is
    // raised by half to 6144. Sizes outside the table keep the shown value rounded up to 128 (1000
    // gives 1024), and a low rate halves that again (1024 at 10 fps gives 512). An empty
    // resolution gives 0.
    void defaultBitRate_data()
    {
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<uint>("current");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("tandro");
        QTest::addColumn<uint>("expected");
        QTest::newRow("1080P 25 basic H.265") << "1920*1080" << 0u << 2 << 25 << 1 << 1536u;
        QTest::newRow("CIF 60 advanced H.265") << "352*288" << 0u << 2 << 60 << 2 << 128u;
        QTest::newRow("8MP 60 basic H.264 keeps the basic factor") << "3840*2160" << 0u << 1 << 60 << 1 << 12288u;
        QTest::newRow("D1 50 basic H.264") << "720*576" << 0u << 1 << 50 << 1 << 1152u;
        QTest::newRow("1080P 19 fps halves") << "1920*1080" << 9999u << 1 << 19 << 0 << 2048u;
        QTest::newRow("1080P 20 fps keeps") << "1920*1080" << 0u << 1 << 20 << 0 << 4096u;
        QTest::newRow("1080P 30 fps keeps") << "1920*1080" << 0u << 1 << 30 << 0 << 4096u;
        QTest::newRow("1080P 31 fps raises") << "1920*1080" << 0u << 1 << 31 << 0 << 6144u;
        QTest::newRow("1080P above 60 keeps") << "1920*1080" << 0u << 1 << 61 << 0 << 4096u;
        QTest::newRow("no frame rate counts as low") << "1920*1080" << 0u << 1 << 0 << 0 << 2048u;
        QTest::newRow("3MP keeps the shown value, aligned") << "2048*1560" << 1000u << 1 << 25 << 0 << 1024u;
        QTest::newRow("outside the table, low rate halves again") << "2048*1560" << 1024u << 1 << 10 << 0 << 512u;
        QTest::newRow("4000*3000 is spared the basic factor") << "4000*3000" << 4096u << 1 << 25 << 1 << 4096u;
        QTest::newRow("empty edit outside the table") << "" << 0u << 1 << 25 << 0 << 0u;
        QTest::newRow("MJPEG is not halved") << "1280*720" << 0u << 0 << 25 << 0 << 2048u;
    }
    void defaultBitRate()
    {
        QFETCH(QString, resolution);
        QFETCH(uint, current);
        QFETCH(int, format);
        QFETCH(int, fps);
        QFETCH(int, tandro);
        QFETCH(uint, expected);
        const unsigned int rate = encode_rules::DefaultBitRate(resolution, current, format, fps, tandro);
        QCOMPARE(rate, expected);
        // Whatever the case, the result must be a multiple of 128.
        QCOMPARE(rate % 128, 0u);
    }

    // Rounds up to the next multiple of 128: 1 gives 128 and 257 gives 384. Exact multiples and 0
    // stay as they are.
    void alignBitRate_data()
    {
        QTest::addColumn<uint>("in");
        QTest::addColumn<uint>("out");
        QTest::newRow("zero") << 0u << 0u;
        QTest::newRow("one") << 1u << 128u;
        QTest::newRow("a multiple stays") << 256u << 256u;
        QTest::newRow("just above") << 257u << 384u;
    }
    void alignBitRate()
    {
        QFETCH(uint, in);
        QFETCH(uint, out);
        QCOMPARE(encode_rules::AlignBitRate(in), out);
    }

    // Rates come from the fixed ladder 1 to 60, keeping those not above the maximum. 24 is not on
    // the ladder, so it stops at 20. A maximum of 60 or more gives the whole ladder, and below 1
    // gives an empty list.
    void frameRates_data()
    {
        QTest::addColumn<int>("max");
        QTest::addColumn<QList<int>>("rates");
        QTest::newRow("24 stops at 20") << 24 << QList<int> { 1, 3, 5, 6, 8, 10, 12, 15, 20 };
        QTest::newRow("a listed maximum stays") << 25 << QList<int> { 1, 3, 5, 6, 8, 10, 12, 15, 20, 25 };
        QTest::newRow("MJPEG default 5") << 5 << QList<int> { 1, 3, 5 };
        QTest::newRow("60 and above: all") << 100 << QList<int> { 1, 3, 5, 6, 8, 10, 12, 15, 20, 25, 30, 50, 60 };
        QTest::newRow("below 1: none") << 0 << QList<int> {};
    }
    void frameRates()
    {
        QFETCH(int, max);
        QFETCH(QList<int>, rates);
        QCOMPARE(encode_rules::FrameRates(max), rates);
    }

    // Known sizes get a name, and the data is always written as the larger side first, so 1080 by
    // 1920 reads "1920*1080". An unnamed size uses "w*h" for both text and data.
    void resolutionNames_data()
    {
        QTest::addColumn<uint>("width");
        QTest::addColumn<uint>("height");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("data");
        QTest::newRow("CIF") << 352u << 288u << "CIF" << "352*288";
        QTest::newRow("1080P") << 1920u << 1080u << "1080P" << "1920*1080";
        QTest::newRow("1080P on its side") << 1080u << 1920u << "1080P" << "1920*1080";
        QTest::newRow("3MP") << 2048u << 1560u << "3MP" << "2048*1560";
        QTest::newRow("8MP") << 3840u << 2160u << "8MP" << "3840*2160";
        QTest::newRow("unnamed size") << 2048u << 1536u << "2048*1536" << "2048*1536";
    }
    void resolutionNames()
    {
        QFETCH(uint, width);
        QFETCH(uint, height);
        QFETCH(QString, text);
        QFETCH(QString, data);
        // The returned item carries the combo text and its data string.
        const encode_rules::ResolutionItem item = encode_rules::NameResolution(width, height);
        QCOMPARE(item.text, text);
        QCOMPARE(item.data, data);
    }
};

// Registers the class through test_registry.h.
ORVANE_TEST(TestEncodeRules);
#include "tst_encode_rules.moc"
