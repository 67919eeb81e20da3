// The stand-in's wall windows playing recordings, taking over a live pane,
// and LED areas keeping every field they are given.
#include <QtTest>

#include "service_manager.h"
#include "sim_control.h"
#include "svc_test_util.h"
#include "test_registry.h"
#include "video_test_util.h"
#include "wall_test_util.h"

using videotest::Chn;
using videotest::Svc;
using videotest::Wnd;

namespace {

constexpr int U = WALL_POS_UNITS_PER_SCREEN;
// kDay lies three days before the run's date, so every span built with At() is in the past and
// falls on one calendar day whenever the test runs.
const QDate kDay = QDate::currentDate().addDays(-3);

// Turns an hour and minute on kDay, in local time, into seconds since the epoch; At(10, 15) is
// At(10, 0) + 900.
long long At(int hour, int minute)
{
    return QDateTime(kDay, QTime(hour, minute)).toSecsSinceEpoch();
}

WALL_ID QvWall()
{
    return simctl::WallIdByName("Control Room Wall");
}

// The wall's devId is used both as the window's resource and as the device whose refusal and
// online switches the cases flip; a failed read leaves a default-constructed info.
long long WallDevice()
{
    CVideoWallInfo info;
    Svc()->VideoWallGetWall(QvWall(), info);
    return info.devId;
}

// Reads the window back from the service each time, so it reflects the latest call; subWnds is
// keyed by sub-window index, and with VIDEO_LAYOUT_4 the indexes 0 to 3 exist.
CVideoWallSceneSubWndInfo Sub(long long wndId, int index)
{
    CVideoWallSceneWndBean wnd;
    Svc()->VideoWallGetSceneWnd(QvWall(), wndId, wnd);
    return wnd.subWnds.at(index);
}

// Every field depends on seed, so two seeds give beans that differ field by field; seed 3 gives
// enabled 1, left 30, top 60, right U - 3, bottom U/2 + 3, font 3, alignH 0, alignV 1, moveMode 2,
// while seed 8 gives enabled 0, left 80, top 160, font 0, alignH 2, alignV 0, moveMode 1.
CVideoWallLEDBean Led(int seed)
{
    CVideoWallLEDBean l;
    l.enabled = seed % 2;
    l.third = 1;
    l.left = 10 * seed;
    l.top = 20 * seed;
    l.right = U - seed;
    l.bottom = U / 2 + seed;
    l.backColor = 0x102030 + seed;
    l.transparency = 10 + seed;
    l.font = seed % 4;
    l.fontSize = LED_FONT_AUTO;
    l.autoSize = seed % 7;
    l.fontColor = 0x00FF00 + seed;
    l.fontSpacing = 1 + seed % 5;
    l.alignH = seed % 3;
    l.alignV = (seed + 1) % 3;
    l.moveMode = 1 + seed % 2;
    l.moveSpeed = 1 + seed % 10;
    // The content holds a carriage return and bytes above 0x7F, so a round trip must keep the line
    // break and the multibyte text byte for byte.
    l.content = "Line " + std::to_string(seed) + "\r\xE7\xAC\xAC\xE4\xBA\x8C";
    return l;
}

// The corners are compared as one QRect, so a mismatch reports all four edges together; ledId is
// compared too, so an edit must keep the area's id.
void CompareLed(const CVideoWallLEDBean& a, const CVideoWallLEDBean& b)
{
    QCOMPARE(a.ledId, b.ledId);
    QCOMPARE(a.enabled, b.enabled);
    QCOMPARE(a.third, b.third);
    QCOMPARE(QRect(QPoint(a.left, a.top), QPoint(a.right, a.bottom)),
        QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)));
    QCOMPARE(a.backColor, b.backColor);
    QCOMPARE(a.transparency, b.transparency);
    QCOMPARE(a.font, b.font);
    QCOMPARE(a.fontSize, b.fontSize);
    QCOMPARE(a.autoSize, b.autoSize);
    QCOMPARE(a.fontColor, b.fontColor);
    QCOMPARE(a.fontSpacing, b.fontSpacing);
    QCOMPARE(a.alignH, b.alignH);
    QCOMPARE(a.alignV, b.alignV);
    QCOMPARE(a.moveMode, b.moveMode);
    QCOMPARE(a.moveSpeed, b.moveSpeed);
    QCOMPARE(a.content, b.content);
}

} // namespace

class TestWallPlay : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Each case starts from one window covering the first screen, (0, 0) to (U, U), on the
        // wall's own decoder, with four sub-windows.
        QVERIFY(StartWallCase(&m_events));
        CVideoWallSceneWndInfo wnd;
        wnd.right = U;
        wnd.bottom = U;
        wnd.resId = WallDevice();
        wnd.layout = VIDEO_LAYOUT_4;
        QCOMPARE(Svc()->VideoWallAddSceneWnd(QvWall(), wnd), 0);
        m_wnd = wnd.wndId;
        // Drains the setup's events so each case sees only those its own calls cause.
        m_events.Take();
    }
    // Runs even after a failed QCOMPARE returns early, so the day records and the local pane
    // Wnd(1) played by livePaneToWindow do not carry into the next case.
    void cleanup()
    {
        Svc()->DetachServiceEvent(&m_events, EVENT_GROUP_WALL_RES);
        simctl::ClearFaults();
        simctl::ClearDayRecords();
        Svc()->AvStopPlay(Wnd(1));
        Svc()->SessionLogout();
    }

    // A recording plays on a sub-window (status 4 under a task number) only
    // where the day has one; every refusal leaves the sub-window idle.
    void playbackOnWindow_data()
    {
        // situation picks which input goes wrong, and code is the return the call must give, 0 for
        // success.
        QTest::addColumn<int>("situation");
        QTest::addColumn<int>("code");
        QTest::newRow("recorded") << 0 << 0;
        QTest::newRow("nothing recorded in the span") << 1 << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("end before begin") << 2 << int(SVC_ERR_INVALID_ARG);
        QTest::newRow("decoder refuses") << 3 << int(SVC_ERR_TIMEOUT);
        QTest::newRow("decoder offline") << 4 << int(SVC_ERR_DECODER_OFFLINE);
    }
    void playbackOnWindow()
    {
        QFETCH(int, situation);
        QFETCH(int, code);
        const CHN_ID cam = Chn("NVR Lobby", 1);
        std::list<CRecordBean> day;
        CRecordBean rec;
        rec.beginTime = At(10, 0);
        rec.endTime = At(11, 0);
        day.push_back(rec);
        // The camera's day gets a single recording from 10:00 to 11:00 from the device source.
        QCOMPARE(simctl::SetDayRecords(cam, RECORD_SRC_DEVICE, At(12, 0), day), 0);
        CVideoWallPlaybackParam p;
        p.wallId = QvWall();
        p.wndId = m_wnd;
        p.subWndIndex = 3;
        p.chnId = cam;
        // Situation 1 asks for 14:00 to 15:00, after the only recording, hence SVC_ERR_NOT_FOUND;
        // every other situation asks for 10:15 to 10:45, inside it.
        p.begin = static_cast<unsigned int>(situation == 1 ? At(14, 0) : At(10, 15));
        p.end = static_cast<unsigned int>(situation == 1 ? At(15, 0) : At(10, 45));
        p.recordSrc = RECORD_SRC_DEVICE;
        // Begin 10:45 after end 10:15 must be refused before the decoder is asked.
        if (situation == 2)
            std::swap(p.begin, p.end);
        // The decoder is told to refuse with the expected code itself, so the check proves the
        // decoder's code is passed back unchanged.
        if (situation == 3)
            QCOMPARE(simctl::SetDecoderRefusal(WallDevice(), code), 0);
        if (situation == 4)
            QCOMPARE(simctl::SetDecoderOnline(WallDevice(), false), 0);
        QCOMPARE(Svc()->VideoWallPlaybackByTime(p), code);
        // Both switches are reset before the read-back, since a refusing or offline decoder could
        // refuse that read too.
        simctl::SetDecoderRefusal(WallDevice(), 0);
        simctl::SetDecoderOnline(WallDevice(), true);
        const CVideoWallSceneSubWndInfo sub = Sub(m_wnd, 3);
        if (code != 0) {
            QCOMPARE(sub.playStatus, int(WALL_PLAY_IDLE));
            QCOMPARE(sub.chnId, 0LL);
            return;
        }
        // The call writes the task number back into p, and the sub-window must carry the same
        // number.
        QVERIFY(p.taskNo > 0);
        QCOMPARE(sub.playStatus, int(WALL_PLAY_PLAYBACK));
        QCOMPARE(sub.chnId, cam);
        QCOMPARE(sub.taskNo, p.taskNo);
        // A task number off by one must not stop the playback; only the matching one returns it to
        // idle.
        QCOMPARE(Svc()->VideoWallStopPlayback(QvWall(), m_wnd, 3, p.taskNo + 1), SVC_ERR_NOT_FOUND);
        QCOMPARE(Svc()->VideoWallStopPlayback(QvWall(), m_wnd, 3, p.taskNo), 0);
        QCOMPARE(Sub(m_wnd, 3).playStatus, int(WALL_PLAY_IDLE));
    }

    // A live pane's camera goes onto the sub-window; a pane playing nothing
    // live, or a refusing decoder, moves nothing.
    void livePaneToWindow_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<int>("code");
        QTest::newRow("live pane") << true << 0 << 0;
        QTest::newRow("idle pane") << false << 0 << int(SVC_ERR_NOT_FOUND);
        QTest::newRow("decoder refuses") << true << int(SVC_ERR_TIMEOUT) << int(SVC_ERR_TIMEOUT);
    }
    void livePaneToWindow()
    {
        QFETCH(bool, live);
        QFETCH(int, refusal);
        QFETCH(int, code);
        const CHN_ID cam = Chn("NVR Lobby", 2);
        if (live)
            QCOMPARE(Svc()->AvPlayLive(cam, Wnd(1), 1), 0);
        QCOMPARE(simctl::SetDecoderRefusal(WallDevice(), refusal), 0);
        // -5 is a value the call overwrites on success.
        int taskNo = -5;
        // Moves whatever pane Wnd(1) plays onto sub-window 1 of the wall window; with no live play
        // in the pane, nothing moves and SVC_ERR_NOT_FOUND comes back.
        QCOMPARE(Svc()->AvPlayTransByWnd(Wnd(1), QvWall(), m_wnd, 1, taskNo), code);
        simctl::SetDecoderRefusal(WallDevice(), 0);
        const CVideoWallSceneSubWndInfo sub = Sub(m_wnd, 1);
        // On any failure the sub-window must stay empty with channel 0, so a half-done transfer
        // would show here.
        QCOMPARE(sub.chnId, code == 0 ? cam : 0LL);
        QCOMPARE(sub.playStatus, code == 0 ? int(WALL_PLAY_LIVE) : int(WALL_PLAY_IDLE));
        if (code == 0)
            QCOMPARE(sub.stream, 1);
    }

    // Every field of an LED area comes back as given, after an edit too, and
    // each change is announced with the area's id.
    void ledFieldsKept()
    {
        CVideoWallLEDBean led = Led(3);
        QCOMPARE(Svc()->VideoWallAddLED(QvWall(), led), 0);
        // The id is larger than 32 bits, so code keeping it in an int would lose it.
        QVERIFY(led.ledId > 0xFFFFFFFFLL);
        std::list<CVideoWallLEDBean> leds;
        QCOMPARE(Svc()->VideoWallGetLEDList(QvWall(), leds), 0);
        QCOMPARE(leds.size(), size_t(1));
        CompareLed(leds.front(), led);
        CVideoWallLEDBean edited = Led(8);
        // Seed 8 changes nearly every field, so an edit that kept only some of them would fail
        // CompareLed.
        edited.ledId = led.ledId;
        QCOMPARE(Svc()->VideoWallEditLED(QvWall(), edited), 0);
        QCOMPARE(Svc()->VideoWallGetLEDList(QvWall(), leds), 0);
        CompareLed(leds.front(), edited);
        // Exactly two events, the add and then the edit, each naming the area's id and the wall.
        const auto seen = m_events.Take();
        QCOMPARE(seen.size(), size_t(2));
        QCOMPARE(seen.at(0).type, EVENT_WALL_LEDS_CHANGED);
        QCOMPARE(seen.at(0).kind, WALL_CHANGE_ADDED);
        QCOMPARE(seen.at(1).kind, WALL_CHANGE_MODIFIED);
        for (const auto& e : seen) {
            QCOMPARE(e.entries.front().id, led.ledId);
            QCOMPARE(e.entries.front().wallId, QvWall());
        }
    }

private:
    // Collects wall events between Take() calls; init attaches it and cleanup detaches it.
    WallEvents m_events;
    // Id of the window init adds, which every case plays into.
    long long m_wnd = 0;
};

ORVANE_TEST(TestWallPlay);
#include "tst_wall_play.moc"
