// The software video widget's YUV 4:2:0 to RGB conversion: the values of the
// fixed-point BT.601 tables, the AVX2 rows against the table rows, odd sizes
// and frames whose planes are too short.
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "test_registry.h"
#include "video/yuv_convert_table.h"

namespace {

// Three planes of one I420 frame, each in its own vector so a case can shorten one plane alone, as
// refused() does.
struct Planes {
    std::vector<std::uint8_t> y, u, v;
};

// Builds a frame of uniform samples; each chroma plane holds one sample per 2x2 block with odd
// sizes rounded up, so 5x3 gives 15 luma bytes and 3*2 = 6 bytes per chroma plane, matching
// sizes().
Planes Filled(int w, int h, int y, int u, int v)
{
    const size_t chroma = size_t((w + 1) / 2) * size_t((h + 1) / 2);
    return { std::vector<std::uint8_t>(size_t(w) * h, std::uint8_t(y)), std::vector<std::uint8_t>(chroma, std::uint8_t(u)),
        std::vector<std::uint8_t>(chroma, std::uint8_t(v)) };
}

// Overwrites a Filled-sized frame with uniform random bytes from a seeded generator, so on a given
// standard library a seed always yields the same frame and a failing row can be rerun.
Planes Random(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    Planes p = Filled(w, h, 0, 0, 0);
    // Y, then U, then V are drawn from one stream, so the order of the planes is part of what a
    // seed produces.
    for (auto* plane : { &p.y, &p.u, &p.v }) {
        for (auto& s : *plane)
            s = std::uint8_t(byte(rng));
    }
    return p;
}

// The formula itself, pixel by pixel, independent of the tables.
std::vector<std::uint8_t> Reference(const Planes& p, int w, int h)
{
    // Clamps to 0..255, the job the converter's clip table does through its 384 offset.
    auto clip = [](int x) { return std::uint8_t(x < 0 ? 0 : (x > 255 ? 255 : x)); };
    std::vector<std::uint8_t> rgb(size_t(w) * h * 3);
    // Chroma width rounded up; pixel (r, c) reads the chroma sample at (r/2, c/2), so in a 3-wide
    // frame columns 0 and 1 share chroma column 0 and column 2 reads column 1.
    const int cw = (w + 1) / 2;
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            // Luma with 16 fractional bits and 16 as black: Y=235 gives 76309*219 = 16711671,
            // which >>16 is 254 because 255*65536 is 16711680; Y=236 gives 16787980, 256 before
            // clipping, the two white rows of pixelValues.
            const int l = 76309 * (p.y[size_t(r) * w + c] - 16);
            const int u = p.u[size_t(r / 2) * cw + c / 2] - 128;
            const int v = p.v[size_t(r / 2) * cw + c / 2] - 128;
            std::uint8_t* px = &rgb[(size_t(r) * w + c) * 3];
            // Worked for Y=100, U=110, V=150: l = 6409956 and v = 22 give R (6409956+2301134)>>16
            // = 132, G (6409956+462150-1172138)>>16 = 86, B (6409956-2379618)>>16 = 61, the
            // unclipped colour row.
            px[0] = clip((l + 104597 * v) >> 16);
            px[1] = clip((l - 25675 * u - 53279 * v) >> 16);
            px[2] = clip((l + 132201 * u) >> 16);
        }
    }
    return rgb;
}

// Runs either the default converter or the table-only one over the same planes, passing each
// plane's real size so short input can be refused; rgb must already hold w*h*3 bytes.
bool Convert(const Planes& p, int w, int h, std::vector<std::uint8_t>& rgb, bool tables = false)
{
    auto fn = tables ? &ConvertI420ToRgb24Tables : &ConvertI420ToRgb24;
    return fn(p.y.data(), p.y.size(), p.u.data(), p.u.size(), p.v.data(), p.v.size(), w, h, rgb.data());
}

} // namespace

class TestYuvConvert : public QObject {
    Q_OBJECT

private slots:
    void tables()
    {
        // Each entry is coefficient*(index - offset), with 16 as the luma offset and 128 for
        // chroma, which is why luma[16] and greenFromU[128] are zero.
        const YuvConvertTable& t = ConvertTable();
        QCOMPARE(t.redFromV[255], 104597 * 127);
        QCOMPARE(t.blueFromU[0], 132201 * -128);
        QCOMPARE(t.greenFromU[128], 0);
        QCOMPARE(t.greenFromV[200], 53279 * 72);
        QCOMPARE(t.luma[16], 0);
        QCOMPARE(t.luma[235], 76309 * 219);
        // The clip table is read at sum+384: index 383 is a sum of -1 and clamps to 0, 384+256
        // clamps to 255, and in-range sums map to themselves.
        QCOMPARE(int(t.clip[383]), 0);
        QCOMPARE(int(t.clip[384 + 128]), 128);
        QCOMPARE(int(t.clip[384 + 256]), 255);
        // The extreme sums of the tables stay inside the clip table.
        const int low = (t.luma[0] - t.greenFromU[255] - t.greenFromV[255]) >> 16;
        // The largest sum is full luma plus the largest blue term, the smallest is luma 0 minus
        // both green terms; shifted and offset by 384, both must land within indices 0..1023.
        const int high = (t.luma[255] + t.blueFromU[255]) >> 16;
        QVERIFY(low >= -384);
        QVERIFY(high < 1024 - 384);
    }

    // A uniform frame wide enough for the AVX2 rows and with a tail for the
    // table rows: every pixel gives the same colour.
    void pixelValues_data()
    {
        // Inputs first, then the expected R, G, B; for example Y=128 with neutral chroma gives
        // 76309*112 >> 16 = 130 in each channel.
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("u");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::newRow("black at 16") << 16 << 128 << 128 << 0 << 0 << 0;
        QTest::newRow("235 just below white") << 235 << 128 << 128 << 254 << 254 << 254;
        QTest::newRow("236 first white") << 236 << 128 << 128 << 255 << 255 << 255;
        QTest::newRow("below 16 clips to black") << 0 << 128 << 128 << 0 << 0 << 0;
        // V=255 pushes red past 255, while green, l = 18237851 less 53279*127 = 6766433, lands at
        // 175.
        QTest::newRow("red and blue clipped") << 255 << 128 << 255 << 255 << 175 << 255;
        QTest::newRow("mid grey") << 128 << 128 << 128 << 130 << 130 << 130;
        QTest::newRow("unclipped colour") << 100 << 110 << 150 << 132 << 86 << 61;
        QTest::newRow("unclipped colour 2") << 180 << 100 << 120 << 178 << 208 << 134;
        QTest::newRow("one above black") << 17 << 129 << 127 << 0 << 1 << 3;
        QTest::newRow("green clipped low") << 81 << 90 << 240 << 254 << 0 << 0;
        QTest::newRow("green clipped high") << 200 << 30 << 20 << 41 << 255 << 16;
        QTest::newRow("red clipped low") << 40 << 250 << 60 << 0 << 35 << 255;
    }
    void pixelValues()
    {
        QFETCH(int, y);
        QFETCH(int, u);
        QFETCH(int, v);
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        // Odd width and height, so the last column and row use rounded-up chroma; with uniform
        // chroma every pixel must still match.
        const int w = 37;
        const int h = 3;
        const Planes p = Filled(w, h, y, u, v);
        // Both paths run on the same frame and must give the same expected colour.
        for (bool tables : { false, true }) {
            // Prefilled with 0x5A so a pixel the converter skipped fails the comparison instead of
            // passing on zero.
            std::vector<std::uint8_t> rgb(RgbBufferSize(w, h), 0x5A);
            QVERIFY(Convert(p, w, h, rgb, tables));
            for (int i = 0; i < w * h; ++i) {
                QCOMPARE(int(rgb[size_t(i) * 3]), r);
                QCOMPARE(int(rgb[size_t(i) * 3 + 1]), g);
                QCOMPARE(int(rgb[size_t(i) * 3 + 2]), b);
            }
        }
    }

    // Random frames: whatever the rows (AVX2 or tables), the bytes are the formula's.
    void framesMatchFormula_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("1x1") << 1 << 1;
        QTest::newRow("odd 15x7, tables only") << 15 << 7;
        QTest::newRow("16x2, one AVX2 step") << 16 << 2;
        QTest::newRow("17x3, step and tail") << 17 << 3;
        QTest::newRow("33x5") << 33 << 5;
        QTest::newRow("640x360") << 640 << 360;
        QTest::newRow("odd 1921x1081") << 1921 << 1081;
    }
    void framesMatchFormula()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        // The seed comes from the size, so each row gets its own frame and reruns reproduce it.
        const Planes p = Random(width, height, unsigned(width * 31 + height));
        const std::vector<std::uint8_t> expected = Reference(p, width, height);
        std::vector<std::uint8_t> fast(RgbBufferSize(width, height));
        std::vector<std::uint8_t> tables(RgbBufferSize(width, height));
        QVERIFY(Convert(p, width, height, fast));
        QVERIFY(Convert(p, width, height, tables, true));
        // Byte-for-byte equality with Reference, so both paths must reproduce its rounding and
        // clipping, odd edges included.
        QVERIFY(tables == expected);
        QVERIFY(fast == expected);
    }

    void refused_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("yShort");
        QTest::addColumn<int>("uShort");
        QTest::addColumn<int>("vShort");
        // Each row makes exactly one plane one byte shorter than needed, or passes a size of zero
        // or below; 33x5 needs 17*3 = 51 chroma bytes, so V gets 50.
        QTest::newRow("luma one byte short") << 32 << 4 << 1 << 0 << 0;
        QTest::newRow("U one byte short") << 32 << 4 << 0 << 1 << 0;
        QTest::newRow("V one byte short") << 33 << 5 << 0 << 0 << 1;
        QTest::newRow("zero width") << 0 << 4 << 0 << 0 << 0;
        QTest::newRow("negative height") << 4 << -2 << 0 << 0 << 0;
    }
    void refused()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, yShort);
        QFETCH(int, uShort);
        QFETCH(int, vShort);
        // max(..., 1) keeps the planes allocatable for the zero and negative rows; the converter
        // still receives the original width and height.
        Planes p = Filled(std::max(width, 1), std::max(height, 1), 100, 100, 100);
        p.y.resize(p.y.size() - size_t(yShort));
        p.u.resize(p.u.size() - size_t(uShort));
        p.v.resize(p.v.size() - size_t(vShort));
        // One pixel more than the luma plane needs, all 0x5A, so a byte written before a refusal
        // would show in the loop below.
        std::vector<std::uint8_t> rgb(3 * p.y.size() + 3, 0x5A);
        QVERIFY(!Convert(p, width, height, rgb));
        QVERIFY(!Convert(p, width, height, rgb, true));
        for (std::uint8_t byte : rgb)
            QCOMPARE(int(byte), 0x5A);
    }

    void sizes()
    {
        QCOMPARE(LumaPlaneSize(5, 3), size_t(15));
        QCOMPARE(ChromaPlaneSize(5, 3), size_t(6));
        // The result is a size_t product of width, height and 3; zero or negative width gives 0.
        QCOMPARE(RgbBufferSize(4097, 3073), size_t(4097) * 3073 * 3);
        QCOMPARE(RgbBufferSize(0, 10), size_t(0));
        QCOMPARE(RgbBufferSize(-1, 10), size_t(0));
    }
};

ORVANE_TEST(TestYuvConvert);
#include "tst_yuv_convert.moc"
