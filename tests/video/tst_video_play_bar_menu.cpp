// The pane's bar buttons and context menu as the status bean sets them, by
// capability word, screen and play type; then through a real pane.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "pane_fixture.h"
#include "test_registry.h"
#include "ui_video_play_ctrl.h"
#include "video/action_manager.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"
#include "video/video_play_status_bean.h"

using namespace panetest;

namespace {

// A capability word with the low sixteen bits set; kAllButFisheye clears only STREAM_CAP_FISHEYE
// from it.
constexpr unsigned kAll = 0xFFFF;
constexpr unsigned kAllButFisheye = kAll & ~STREAM_CAP_FISHEYE;

// The bar's buttons visible (in bar order) after a refresh.
QStringList VisibleButtons(VideoPlayCtrl& bar)
{
    Ui::VideoPlayCtrl* f = bar.Form();
    // Listed in bar order, so the result can be compared to the expected lists entry by entry.
    // Visibility is judged relative to the bar.
    const std::pair<QPushButton*, const char*> buttons[] = {
        { f->btnPlay, "play" }, { f->btnSnap, "snap" }, { f->btnRec, "rec" }, { f->btnFisheye, "fisheye" },
        { f->btnPtz, "ptz" }, { f->btnZoom, "zoom" }, { f->btnCut, "cut" }, { f->btnSound, "sound" },
        { f->btnIntercom, "intercom" }, { f->btnPlayBack, "instant" }, { f->btnStop, "stop" },
        { f->btnAlarmOut, "alarmout" }, { f->btnImageEnhance, "settings" }, { f->btnSpeed, "speed" },
    };
    QStringList shown;
    for (const auto& button : buttons) {
        if (button.first->isVisibleTo(&bar))
            shown << QLatin1String(button.second);
    }
    return shown;
}

// The menu's entries in order; "-" for a separator, "*" after a checked one.
QStringList Entries(const QMenu& menu)
{
    QStringList entries;
    for (QAction* action : menu.actions()) {
        // Separators become "-"; a checked action gets "*" appended, so the menu rows can mark
        // checked entries.
        if (action->isSeparator())
            entries << QStringLiteral("-");
        else
            entries << action->text() + (action->isChecked() ? QStringLiteral("*") : QString());
    }
    return entries;
}

struct Bean {
    // Members are initialised in declaration order, so bar and overlay exist before bean is bound
    // to them.
    Bean()
        : bar(1)
        , bean(&bar, &overlay)
    {
        bar.show();
        // btnSpeed is hidden at the start, and no row expects "speed" among the visible buttons.
        bar.Form()->btnSpeed->hide();
    }
    void Refresh(int playType, unsigned caps, bool live, int screen, int paused = 0)
    {
        CPlayStatusBean status;
        status.playType = playType;
        // playing is derived from the type: 0 when idle, 1 otherwise; chnId -1 means no channel.
        status.playing = playType == VIDEO_PLAY_IDLE ? 0 : 1;
        status.paused = paused;
        status.chnId = -1;
        // Status first, then capability, the order in which the refresh is applied here.
        bean.UpdateStatus(status, live);
        bean.ApplyCapability(caps, live, screen);
    }
    VideoPlayCtrl bar;
    VideoPlayStatus overlay;
    VideoPlayStatusBean bean;
};

} // namespace

class TestVideoPaneBarMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartSite()); }
    // Clears faults before each test; streamMenu arms one that BuildContextMenu consumes.
    void init() { simctl::ClearFaults(); }

    void barButtons_data()
    {
        QTest::addColumn<int>("playType");
        QTest::addColumn<unsigned>("caps");
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("live page, every bit but fisheye")
            << int(VIDEO_PLAY_LIVE) << kAllButFisheye << true << 0
            << QStringList { "snap", "rec", "ptz", "zoom", "cut", "sound", "intercom", "instant", "alarmout",
                   "settings" };
        // A restricted pane keeps the instant playback button as it was.
        QTest::newRow("pop-up dialog: no clip, no PTZ")
            << int(VIDEO_PLAY_LIVE) << kAllButFisheye << true << 14
            << QStringList { "snap", "rec", "zoom", "sound", "intercom", "instant", "alarmout", "settings" };
        QTest::newRow("wall preview 12: PTZ, still no clip")
            << int(VIDEO_PLAY_LIVE) << kAllButFisheye << true << 12
            << QStringList { "snap", "rec", "ptz", "zoom", "sound", "intercom", "instant", "alarmout", "settings" };
        // Record-by-time on the live page adds play and stop, drops recording and clipping, and
        // keeps instant playback.
        QTest::newRow("instant playback: no recording or clip, play and stop")
            << int(VIDEO_PLAY_RECORD_BY_TIME) << kAllButFisheye << true << 0
            << QStringList { "play", "snap", "ptz", "zoom", "sound", "intercom", "instant", "stop", "alarmout",
                   "settings" };
        // Off the live page only snapshot remains of these four bits: the audio, alarm and
        // settings bits are ignored.
        QTest::newRow("playback pane: no audio, alarm or settings")
            << int(VIDEO_PLAY_RECORD) << unsigned(STREAM_CAP_TWO_WAY_AUDIO | STREAM_CAP_ALARM_OUTPUT
                   | STREAM_CAP_VIDEO_SETTINGS | STREAM_CAP_SNAPSHOT)
            << false << 1 << QStringList { "snap" };
        // With the fisheye bit present, the PTZ button stays hidden even though the PTZ bit is
        // set.
        QTest::newRow("fisheye and PTZ: no PTZ")
            << int(VIDEO_PLAY_LIVE) << unsigned(STREAM_CAP_FISHEYE | STREAM_CAP_PTZ | STREAM_CAP_DIGITAL_ZOOM)
            << true << 0 << QStringList { "fisheye", "zoom" };
        QTest::newRow("nothing") << int(VIDEO_PLAY_LIVE) << 0u << true << 0 << QStringList {};
        QTest::newRow("restricted instant playback: play")
            << int(VIDEO_PLAY_RECORD_BY_TIME) << 0u << false << 5 << QStringList { "play" };
    }
    void barButtons()
    {
        QFETCH(int, playType);
        QFETCH(unsigned, caps);
        QFETCH(bool, live);
        QFETCH(int, screen);
        QFETCH(QStringList, shown);
        Bean b;
        // A pane refreshes again and again; the restriction of the screen
        // applies from the second refresh on.
        b.Refresh(playType, caps, live, screen);
        // The screen's restriction applies only from this second refresh on.
        b.Refresh(playType, caps, live, screen);
        QCOMPARE(VisibleButtons(b.bar), shown);
        // The overlay reports instant playback only for a live pane playing by time.
        QCOMPARE(b.overlay.IsInstantPlayback(), live && playType == VIDEO_PLAY_RECORD_BY_TIME);
    }

    void playButtonFollowsPause_data()
    {
        QTest::addColumn<int>("paused");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("tip");
        QTest::newRow("playing") << 0 << true << "Pause";
        QTest::newRow("paused") << 1 << false << "Play";
    }
    void playButtonFollowsPause()
    {
        QFETCH(int, paused);
        QFETCH(bool, checked);
        QFETCH(QString, tip);
        Bean b;
        // A single refresh is enough for the play button's check state and tooltip.
        b.Refresh(VIDEO_PLAY_RECORD_BY_TIME, 0, true, 0, paused);
        QCOMPARE(b.bar.Form()->btnPlay->isChecked(), checked);
        QCOMPARE(b.bar.Form()->btnPlay->toolTip(), tip);
        QCOMPARE(b.overlay.IsPaused(), paused != 0);
    }

    // Losing the fisheye bit while a fisheye mode is on brings the zoom
    // button back and clears the mode.
    void fisheyeModeAndZoom()
    {
        Bean b;
        b.Refresh(VIDEO_PLAY_LIVE, STREAM_CAP_FISHEYE | STREAM_CAP_DIGITAL_ZOOM, true, 0);
        // The mode is set directly. A refresh that still carries the fisheye bit hides zoom;
        // dropping the bit shows zoom again and clears the mode.
        b.bean.Flags().fisheyeMode = true;
        b.Refresh(VIDEO_PLAY_LIVE, STREAM_CAP_FISHEYE | STREAM_CAP_DIGITAL_ZOOM, true, 0);
        QVERIFY(!b.bar.Form()->btnZoom->isVisibleTo(&b.bar));
        b.Refresh(VIDEO_PLAY_LIVE, STREAM_CAP_DIGITAL_ZOOM, true, 0);
        QVERIFY(b.bar.Form()->btnZoom->isVisibleTo(&b.bar));
        QVERIFY(!b.bean.Flags().fisheyeMode);
    }

    void setters()
    {
        Bean b;
        b.Refresh(VIDEO_PLAY_LIVE, 0, true, 0);
        // Not sound capable: stays hidden.
        b.bean.SetSoundState(true);
        QVERIFY(!b.bar.Form()->btnSound->isVisibleTo(&b.bar));
        CPlayStatusBean status;
        status.playType = VIDEO_PLAY_LIVE;
        // The stored value comes back as 1: 7 is read back as 1.
        status.centralRecording = 7;
        b.bean.UpdateStatus(status, true);
        QCOMPARE(b.bean.GetStatus().centralRecording, 1);
        // Local recording changes the rec tooltip and the overlay's state.
        b.bean.SetLocalRecording(true);
        QCOMPARE(b.bar.Form()->btnRec->toolTip(), QStringLiteral("Stop Local Recording"));
        QVERIFY(b.overlay.IsLocalRecording());
        // The two-way audio bit must be present before the intercom state shows on the button.
        b.Refresh(VIDEO_PLAY_LIVE, STREAM_CAP_TWO_WAY_AUDIO, true, 0);
        b.bean.SetIntercomState(true);
        QVERIFY(b.bar.Form()->btnIntercom->isChecked());
        QCOMPARE(b.bar.Form()->btnIntercom->toolTip(), QStringLiteral("Stop Two-way Audio"));
        QVERIFY(b.overlay.IsIntercom());
    }

    void contextMenu_data()
    {
        QTest::addColumn<int>("playType");
        QTest::addColumn<unsigned>("caps");
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("smart");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("idle live pane")
            << int(VIDEO_PLAY_IDLE) << 0u << true << 0 << false
            << QStringList { "Close All", "-", "Maximize", "Full Screen", "-", "Client Configuration",
                   "Play Local Recording" };
        // A pane with screen 14 shows no entries at all while idle.
        QTest::newRow("idle restricted pane") << int(VIDEO_PLAY_IDLE) << 0u << true << 14 << false << QStringList {};
        QTest::newRow("live with snapshots, recording, PTZ")
            << int(VIDEO_PLAY_LIVE)
            << unsigned(STREAM_CAP_SNAPSHOT | STREAM_CAP_LOCAL_RECORD | STREAM_CAP_PTZ | STREAM_CAP_DIGITAL_ZOOM)
            << true << 0 << false
            << QStringList { "Close", "Close All", "-", "Display Ratio", "Maximize", "Full Screen", "Digital Zoom",
                   "-", "Stream Type", "Snapshot", "Continuous Snapshot", "Snapshot All", "Local Recording",
                   "Manual Alarm", "PTZ Control", "-", "Camera Info", "Client Configuration",
                   "Play Local Recording" };
        QTest::newRow("playback pane: no live entries")
            << int(VIDEO_PLAY_RECORD)
            << unsigned(STREAM_CAP_PTZ | STREAM_CAP_ALARM_OUTPUT | STREAM_CAP_CLIP) << false << 1 << false
            << QStringList { "Close", "Close All", "-", "Display Ratio", "Maximize", "Full Screen", "-",
                   "Start Clipping", "Download", "-", "Camera Info", "Client Configuration" };
        QTest::newRow("smart search: no ratio, no download")
            << int(VIDEO_PLAY_RECORD) << unsigned(STREAM_CAP_CLIP) << false << 1 << true
            << QStringList { "Close", "Close All", "-", "Maximize", "Full Screen", "-", "Start Clipping", "-",
                   "Camera Info", "Client Configuration" };
        QTest::newRow("local file: no camera info")
            << int(VIDEO_PLAY_LOCAL_FILE) << 0u << true << 0 << false
            << QStringList { "Close", "Close All", "-", "Display Ratio", "Maximize", "Full Screen", "-", "-",
                   "Client Configuration", "Play Local Recording" };
        // The only checked entry expected here is Instant Playback.
        QTest::newRow("restricted instant playback")
            << int(VIDEO_PLAY_RECORD_BY_TIME) << unsigned(STREAM_CAP_INSTANT_PLAYBACK | STREAM_CAP_FISHEYE)
            << true << 5 << false
            << QStringList { "Close", "-", "Display Ratio", "Instant Playback*", "-", "Fisheye Control", "-" };
    }
    void contextMenu()
    {
        QFETCH(int, playType);
        QFETCH(unsigned, caps);
        QFETCH(bool, live);
        QFETCH(int, screen);
        QFETCH(bool, smart);
        QFETCH(QStringList, entries);
        Bean b;
        b.Refresh(playType, caps, live, screen);
        b.Refresh(playType, caps, live, screen);
        // Set after both refreshes and just before the menu is built, so the refreshes never see
        // it.
        b.bean.m_bSmartSearch = smart;
        ActionManager actions;
        QMenu menu;
        b.bean.BuildContextMenu(&menu, &actions, live);
        QStringList got = Entries(menu);
        for (QString& entry : got)
            entry.remove(QLatin1Char('*'));
        QStringList want = entries;
        for (QString& entry : want)
            entry.remove(QLatin1Char('*'));
        QCOMPARE(got, want);
        if (entries.contains(QStringLiteral("Instant Playback*")))
            QVERIFY(actions.m_pInstantPlayback->isChecked());
    }

    void displayRatioChecks_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::addColumn<bool>("scale");
        QTest::addColumn<bool>("stretch");
        // Ratio 1 checks Scale, 0 checks Stretch, and any other value, here 2, checks neither.
        QTest::newRow("scale") << 1 << true << false;
        QTest::newRow("stretch") << 0 << false << true;
        QTest::newRow("other") << 2 << false << false;
    }
    void displayRatioChecks()
    {
        QFETCH(int, ratio);
        QFETCH(bool, scale);
        QFETCH(bool, stretch);
        Bean b;
        CPlayStatusBean status;
        status.playType = VIDEO_PLAY_LIVE;
        status.displayRatio = ratio;
        b.bean.UpdateStatus(status, true);
        ActionManager actions;
        QMenu menu;
        b.bean.BuildContextMenu(&menu, &actions, true);
        QCOMPARE(actions.m_pScale->isChecked(), scale);
        QCOMPARE(actions.m_pStretch->isChecked(), stretch);
    }

    // The stream sub-menu: the checked entry from the status, the entries from
    // the channel's stream count (Auto alone when the channel is unreadable).
    void streamMenu_data()
    {
        QTest::addColumn<int>("streamType");
        QTest::addColumn<int>("autoStream");
        QTest::addColumn<bool>("chnFails");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<int>("entries");
        // Type 1 checks Sub and 2 checks Third. autoStream 1 checks Auto whatever the type. When
        // the channel read fails, type 0 checks Main and the menu holds one entry.
        QTest::newRow("sub") << 1 << 0 << false << "Sub" << -1;
        QTest::newRow("auto whatever the type") << 1 << 1 << false << "Auto" << -1;
        QTest::newRow("third") << 2 << 0 << false << "Third" << -1;
        QTest::newRow("channel unreadable") << 0 << 0 << true << "Main" << 1;
    }
    void streamMenu()
    {
        QFETCH(int, streamType);
        QFETCH(int, autoStream);
        QFETCH(bool, chnFails);
        QFETCH(QString, checked);
        QFETCH(int, entries);
        const CHN_ID chn = Channel(QStringLiteral("NVR Lobby"), 1);
        CChannelBean bean;
        // The stream count is read first, before any fault is armed, to give the expected entry
        // count.
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(chn, bean), 0);
        Bean b;
        CPlayStatusBean status;
        status.playType = VIDEO_PLAY_LIVE;
        status.chnId = chn;
        status.streamType = streamType;
        status.autoStream = autoStream;
        b.bean.UpdateStatus(status, true);
        ActionManager actions;
        QMenu menu;
        // Armed after UpdateStatus, so only the read made while the menu is built fails.
        if (chnFails)
            simctl::FailNext("GetChnInfo", 1, SVC_ERR_NOT_FOUND);
        b.bean.BuildContextMenu(&menu, &actions, true);
        QMenu* streams = actions.m_pStreamType->menu();
        QVERIFY(streams);
        // Auto plus the stream count capped at 3; for example, a count of 2 gives 3 entries, and a
        // failed read gives the single entry.
        QCOMPARE(streams->actions().size(), entries < 0 ? 1 + qMin(bean.streamCount, 3) : entries);
        // Each of the four actions must be checked exactly when its text matches the expected
        // name.
        for (QAction* action : { actions.m_pStreamAuto, actions.m_pStreamMain, actions.m_pStreamSub,
                 actions.m_pStreamThird })
            QCOMPARE(action->isChecked(), action->text() == checked);
    }
};

ORVANE_TEST(TestVideoPaneBarMenu);
#include "tst_video_play_bar_menu.moc"
