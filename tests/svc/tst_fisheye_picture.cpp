// A fisheye camera's picture in its display modes: the lens's circle in the
// original mode, and every other mode a picture of its own, dewarped from
// that circle (a panorama runs around the circle, it is not a copy of it).
#include <QtTest>

#include <cmath>
#include <cstdlib>

#include "test_registry.h"
#include "video_test_util.h"

using namespace videotest;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kGrey = 128 * 256 + 128; // Picture::Colour of a colourless pixel

struct Picture {
    int width = 0;
    int height = 0;
    QByteArray y, u, v;
    int Luma(int x, int row) const { return static_cast<unsigned char>(y[row * width + x]); }
    // The chroma pair at a pixel, as one number to compare.
    int Colour(int x, int row) const
    {
        const int i = (row / 2) * ((width + 1) / 2) + x / 2;
        return static_cast<unsigned char>(u[i]) * 256 + static_cast<unsigned char>(v[i]);
    }
};

// The window's picture after one more frame in the given mode.
Picture Shown(N_HWND wnd, int mode, int mount)
{
    Picture p;
    if (Svc()->AvSetFishEyePtzFixMode(
            wnd, static_cast<tagFisheyePlayerPtzMode>(mode), static_cast<tagFisheyePlayerfFixMode>(mount))
        != 0)
        return p;
    simctl::AdvanceFrameClock(40);
    CVideoData data;
    if (Svc()->AvGetVideoData(wnd, data) != 0)
        return p;
    p.width = data.width;
    p.height = data.height;
    p.y = data.yData;
    p.u = data.uData;
    p.v = data.vData;
    return p;
}

// The share of pixels whose luma differs by more than a few steps.
double Changed(const Picture& a, const Picture& b)
{
    if (a.y.size() != b.y.size() || a.y.isEmpty())
        return 1;
    int changed = 0;
    for (int i = 0; i < a.y.size(); ++i)
        changed += std::abs(static_cast<unsigned char>(a.y[i]) - static_cast<unsigned char>(b.y[i])) > 8 ? 1 : 0;
    return static_cast<double>(changed) / a.y.size();
}

} // namespace

class TestFisheyePicture : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        svctest::FreshDemoSite();
        simctl::SetFrameClockDriven(true);
        QCOMPARE(Svc()->AvPlayLive(Chn("Fisheye Hall", 1), Wnd(1), STREAM_TYPE_MAIN), 0);
        simctl::AdvanceFrameClock(40);
    }
    void cleanup()
    {
        Svc()->AvStopPlay(Wnd(1));
        simctl::SetFrameClockDriven(false);
        simctl::ResetSite();
    }

    // Each display mode the fisheye dialog offers shows a picture of its own.
    void modesChangeThePicture_data()
    {
        QTest::addColumn<int>("mount");
        QTest::addColumn<int>("mode");
        QTest::newRow("ceiling, 180 panoramic") << int(FISHEYE_FIX_CEILING) << int(FISHEYE_PTZ_180);
        QTest::newRow("ceiling, 360 + 1PTZ") << int(FISHEYE_FIX_CEILING) << int(FISHEYE_PTZ_360_1PTZ);
        QTest::newRow("ceiling, 360 + 6PTZ") << int(FISHEYE_FIX_CEILING) << int(FISHEYE_PTZ_360_6PTZ);
        QTest::newRow("ceiling, fisheye + 3PTZ") << int(FISHEYE_FIX_CEILING) << int(FISHEYE_PTZ_FISH_3PTZ);
        QTest::newRow("desktop, fisheye + 4PTZ") << int(FISHEYE_FIX_DESKTOP) << int(FISHEYE_PTZ_FISH_4PTZ);
        QTest::newRow("desktop, fisheye + 8PTZ") << int(FISHEYE_FIX_DESKTOP) << int(FISHEYE_PTZ_FISH_8PTZ);
        QTest::newRow("wall, panoramic") << int(FISHEYE_FIX_WALL) << int(FISHEYE_PTZ_PANORAMA);
        QTest::newRow("wall, panoramic + 3PTZ") << int(FISHEYE_FIX_WALL) << int(FISHEYE_PTZ_PANORAMA_3PTZ);
        QTest::newRow("wall, panoramic + 4PTZ") << int(FISHEYE_FIX_WALL) << int(FISHEYE_PTZ_PANORAMA_4PTZ);
        QTest::newRow("wall, panoramic + 8PTZ") << int(FISHEYE_FIX_WALL) << int(FISHEYE_PTZ_PANORAMA_8PTZ);
    }
    void modesChangeThePicture()
    {
        QFETCH(int, mount);
        QFETCH(int, mode);
        const Picture circle = Shown(Wnd(1), FISHEYE_PTZ_ORIGINAL, mount);
        const Picture dewarped = Shown(Wnd(1), mode, mount);
        QCOMPARE(QSize(dewarped.width, dewarped.height), QSize(circle.width, circle.height));
        // Far more than the pattern's drift of one frame.
        const Picture next = Shown(Wnd(1), FISHEYE_PTZ_ORIGINAL, mount);
        const double drift = Changed(circle, next);
        const double change = Changed(circle, dewarped);
        QVERIFY2(change > 0.3 && change > 2 * drift, qPrintable(QStringLiteral("%1 / %2").arg(change).arg(drift)));
        // Back in the original mode, the lens's circle: dark corners.
        QVERIFY(next.Luma(2, next.height / 2) < 24 && next.Luma(next.width - 3, next.height / 2) < 24);
    }

    // No two modes show the same picture.
    void modesDifferFromEachOther()
    {
        const QList<QPair<int, int>> modes { { FISHEYE_FIX_CEILING, FISHEYE_PTZ_180 },
            { FISHEYE_FIX_CEILING, FISHEYE_PTZ_360_1PTZ }, { FISHEYE_FIX_CEILING, FISHEYE_PTZ_360_6PTZ },
            { FISHEYE_FIX_CEILING, FISHEYE_PTZ_FISH_3PTZ }, { FISHEYE_FIX_CEILING, FISHEYE_PTZ_FISH_4PTZ },
            { FISHEYE_FIX_CEILING, FISHEYE_PTZ_FISH_8PTZ }, { FISHEYE_FIX_WALL, FISHEYE_PTZ_PANORAMA },
            { FISHEYE_FIX_WALL, FISHEYE_PTZ_PANORAMA_3PTZ }, { FISHEYE_FIX_WALL, FISHEYE_PTZ_PANORAMA_4PTZ },
            { FISHEYE_FIX_WALL, FISHEYE_PTZ_PANORAMA_8PTZ } };
        QList<Picture> pictures;
        for (const auto& m : modes)
            pictures << Shown(Wnd(1), m.second, m.first);
        for (int a = 0; a < pictures.size(); ++a) {
            for (int b = a + 1; b < pictures.size(); ++b)
                QVERIFY2(Changed(pictures[a], pictures[b]) > 0.2, qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
        }
    }

    // The 180 degree panoramas (two halves of the world, one above the other)
    // are the circle unrolled: every column shows the colour the circle has in
    // its direction, and the lens's dark border is nowhere.
    void panoramaIsADewarpOfTheCircle()
    {
        const Picture circle = Shown(Wnd(1), FISHEYE_PTZ_ORIGINAL, FISHEYE_FIX_CEILING);
        const Picture pano = Shown(Wnd(1), FISHEYE_PTZ_180, FISHEYE_FIX_CEILING);
        const int w = pano.width;
        const int h = pano.height;
        QVERIFY(w > 0 && circle.width == w);
        const double cx = w / 2.0;
        const double cy = h / 2.0;
        const double radius = std::min(cx, cy);
        // Rows clear of the name and clock bands: one in each half.
        const int topRow = h * 3 / 8;
        const int bottomRow = h * 3 / 4;
        int matched = 0;
        int sampled = 0;
        for (int i = 0; i < 32; ++i) {
            const int x = (2 * i + 1) * w / 64;
            const double azimuth = kPi * (x + 0.5) / w;
            // Away from the borders between the scene's coloured sectors.
            const double inSector = std::fmod(azimuth, kPi / 4);
            if (inSector < 0.08 || inSector > kPi / 4 - 0.08)
                continue;
            for (const double a : { azimuth, azimuth + kPi }) {
                const int sx = static_cast<int>(cx + radius / 2 * std::cos(a));
                const int sy = static_cast<int>(cy + radius / 2 * std::sin(a));
                const int row = a < kPi ? topRow : bottomRow;
                // Grey is text the camera draws over its picture (no sector is grey).
                if (pano.Colour(x, row) == kGrey || circle.Colour(sx, sy) == kGrey)
                    continue;
                ++sampled;
                matched += pano.Colour(x, row) == circle.Colour(sx, sy) ? 1 : 0;
            }
        }
        QVERIFY(sampled > 16);
        QVERIFY2(matched >= sampled - 2, qPrintable(QStringLiteral("%1 of %2").arg(matched).arg(sampled)));
        // What the lens does not see (luma 16, nothing else is drawn that
        // dark) fills the circle picture's sides; a scaled copy of the circle
        // would show it too, the unrolled circle nowhere.
        auto unseen = [](const Picture& p, int row) {
            int n = 0;
            for (int x = 0; x < p.width; ++x)
                n += p.Luma(x, row) == 16 ? 1 : 0;
            return n;
        };
        for (const int row : { topRow, bottomRow }) {
            QVERIFY(unseen(circle, row) > w / 4);
            QCOMPARE(unseen(pano, row), 0);
        }
    }
};

ORVANE_TEST(TestFisheyePicture);
#include "tst_fisheye_picture.moc"
