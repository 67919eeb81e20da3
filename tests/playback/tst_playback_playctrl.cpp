// The playback control bar: which widgets each playback type shows, the
// speed lists and what the slider reports, the synchronous switch, the play
// button's click, the smart tools and the cursor test of the bar itself.
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include "playback/playback_playctrl.h"
#include "video/play_ctrl_layout.h"
#include "service_manager.h"
#include "test_registry.h"

namespace {

QPushButton* Button(PlaybackPlayctrl& bar, const char* name)
{
    return bar.findChild<QPushButton*>(QLatin1String(name));
}

QSlider* SpeedSlider(PlaybackPlayctrl& bar)
{
    for (QSlider* s : bar.findChildren<QSlider*>(QStringLiteral("PlaybackSpeed"))) {
        if (s->toolTip() == PlaybackPlayctrl::tr("Speed"))
            return s;
    }
    return nullptr;
}

CPlayStatusBean Playing(int speed = PLAYBACK_SPEED_NORMAL)
{
    CPlayStatusBean status;
    status.playType = VIDEO_PLAY_RECORD_BY_TIME;
    status.playing = 1;
    status.speed = speed;
    return status;
}

} // namespace

class TestPlaybackPlayctrl : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), SVC_OK); }

    // As built: 42 px high, buttons without text (the style sheet gives
    // their pictures), "1x" before any speed list; the layout button reaches
    // its slot by name and a second click hides the picker.
    void asBuilt()
    {
        QWidget host;
        PlaybackPlayctrl bar(&host);
        host.resize(1180, 60);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(bar.height(), 42);
        for (QPushButton* button : bar.findChildren<QPushButton*>())
            QVERIFY2(button->text().isEmpty(), qPrintable(button->objectName()));
        QCOMPARE(bar.findChild<QLabel*>(QStringLiteral("label_speed"))->text(), QStringLiteral("1x"));
        QCOMPARE(bar.SpeedCount(), 0);
        QPushButton* layout = Button(bar, "btnLayout");
        layout->click();
        QVERIFY(bar.LayoutPicker()->isVisible());
        layout->click();
        QVERIFY(!bar.LayoutPicker()->isVisible());
    }

    // Shown widgets by type ("1" shown, "0" hidden), in the order of `names`.
    void widgetsByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("shown");
        // btnLayout CloseAll SnapAll Sync btnStepBack Resume CloseOne DownLoadBtn
        QTest::newRow("normal") << 0 << "11111111";
        QTest::newRow("event") << 1000 << "00001111";
        QTest::newRow("VCA sub-type") << 3005 << "00001111";
        QTest::newRow("smart") << 300 << "00000100";
        QTest::newRow("local recordings") << 2000 << "01000110";
        QTest::newRow("local pictures") << 2001 << "00000000";
    }
    void widgetsByType()
    {
        QFETCH(int, type);
        QFETCH(QString, shown);
        PlaybackPlayctrl bar;
        bar.show();
        bar.SetPlaybackType(type);
        const char* names[] = { "btnLayout", "CloseAll", "SnapAll", "Sync", "btnStepBack", "Resume", "CloseOne",
            "DownLoadBtn" };
        for (int i = 0; i < 8; ++i)
            QVERIFY2(Button(bar, names[i])->isVisible() == (shown[i] == QLatin1Char('1')), names[i]);
        // Tag and lock buttons never show.
        QVERIFY(!Button(bar, "QuickTag")->isVisible());
        QVERIFY(!Button(bar, "BtnLockRecord")->isVisible());
        QCOMPARE(bar.findChild<QFrame*>(QStringLiteral("smart_frame"))->isVisible(), type == 300);
    }

    // Device list: 12 steps, normal at 7; local files: 5 steps ending at code 7.
    void speedLists_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lastCode");
        QTest::addColumn<QString>("lastLabel");
        QTest::newRow("device") << 0 << 12 << 204 << "16x";
        QTest::newRow("local files") << 2000 << 5 << 7 << "16x";
    }
    void speedLists()
    {
        QFETCH(int, type);
        QFETCH(int, count);
        QFETCH(int, lastCode);
        QFETCH(QString, lastLabel);
        PlaybackPlayctrl bar;
        bar.SetPlaybackType(type);
        QCOMPARE(bar.SpeedCount(), count);
        QSlider* slider = SpeedSlider(bar);
        QCOMPARE(slider->maximum(), count - 1);
        QCOMPARE(bar.SpeedCodeAt(slider->value()), int(PLAYBACK_SPEED_NORMAL));
        QList<int> speed;
        connect(&bar, &PlaybackPlayctrl::changePlaySpeed, this, [&speed](PLAYBACK_SPEED_E code) { speed << code; });
        slider->setValue(count - 1);
        QCOMPARE(speed, QList<int> { lastCode });
        QCOMPARE(bar.findChild<QLabel*>(QStringLiteral("label_speed"))->text(), lastLabel);
    }

    // The speeds the page tests: -4 and 16 by the slider's steps.
    void deviceSteps()
    {
        PlaybackPlayctrl bar;
        bar.SetPlaybackType(0);
        QCOMPARE(bar.SpeedCodeAt(2), int(PLAYBACK_SPEED_BACK_4X));
        QCOMPARE(bar.SpeedCodeAt(11), int(PLAYBACK_SPEED_16X));
        QCOMPARE(bar.SpeedCodeAt(12), 0);
    }

    // Switching synchronous play either way resets the speed to normal.
    void syncResetsSpeed()
    {
        PlaybackPlayctrl bar;
        bar.SetPlaybackType(0);
        SpeedSlider(bar)->setValue(10);
        QSignalSpy sync(&bar, &PlaybackPlayctrl::sync_play);
        QPushButton* btnSync = Button(bar, "Sync");
        QVERIFY(btnSync->isChecked()); // checked while synchronous play is off
        btnSync->click();
        QCOMPARE(sync.count(), 1);
        QCOMPARE(sync.first().first().toBool(), true);
        QCOMPARE(bar.SpeedCodeAt(SpeedSlider(bar)->value()), int(PLAYBACK_SPEED_NORMAL));
        QCOMPARE(btnSync->toolTip(), PlaybackPlayctrl::tr("Synchronous Playback"));
        btnSync->click();
        QCOMPARE(sync.last().first().toBool(), false);
    }

    // A click on play while playing asks for a pause and keeps the look until
    // the page refreshes the status.
    void playClick()
    {
        PlaybackPlayctrl bar;
        bar.SetPlaybackType(0);
        bar.UpdateCtrlStatus(false, RECORD_SRC_DEVICE, false, Playing(), false);
        QPushButton* play = Button(bar, "Resume");
        QVERIFY(play->isChecked());
        QSignalSpy spy(&bar, &PlaybackPlayctrl::play_record);
        QTest::mouseClick(play, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toBool(), false);
    }

    // The status decides enabling; a speed code outside the list moves nothing.
    void statusToWidgets()
    {
        PlaybackPlayctrl bar;
        bar.SetPlaybackType(0);
        CPlayStatusBean idle;
        bar.UpdateCtrlStatus(false, 0, true, idle, false);
        QVERIFY(!Button(bar, "Resume")->isEnabled());
        QVERIFY(!Button(bar, "CloseOne")->isEnabled());
        QVERIFY(!Button(bar, "btnStepForward")->isEnabled());
        // Recordings listed: play can start an idle pane.
        bar.UpdateCtrlStatus(false, 0, false, idle, false);
        QVERIFY(Button(bar, "Resume")->isEnabled());
        bar.UpdateCtrlStatus(false, RECORD_SRC_DEVICE, false, Playing(PLAYBACK_SPEED_4X), false);
        QVERIFY(Button(bar, "CloseOne")->isEnabled());
        QCOMPARE(bar.SpeedCodeAt(SpeedSlider(bar)->value()), int(PLAYBACK_SPEED_4X));
        int speed = 0;
        connect(&bar, &PlaybackPlayctrl::changePlaySpeed, this, [&speed] { ++speed; });
        bar.UpdateCtrlStatus(false, RECORD_SRC_DEVICE, false, Playing(PLAYBACK_SPEED_8X_FILE), false);
        QCOMPARE(speed, 0);
        QCOMPARE(bar.SpeedCodeAt(SpeedSlider(bar)->value()), int(PLAYBACK_SPEED_4X));
        // Steps are off in synchronous play.
        bar.UpdateCtrlStatus(true, RECORD_SRC_DEVICE, false, Playing(), false);
        QVERIFY(!Button(bar, "btnStepForward")->isEnabled());
    }

    // Drawing off disables whole-screen and clear; a search always ends drawing.
    void smartTools()
    {
        PlaybackPlayctrl bar;
        bar.SetPlaybackType(300);
        bar.UpdateCtrlStatus(false, RECORD_SRC_DEVICE, false, Playing(), false);
        QVERIFY(!Button(bar, "SmartAreaAll")->isEnabled());
        QSignalSpy area(&bar, &PlaybackPlayctrl::smart_area);
        Button(bar, "SmartAreaEdit")->click();
        QVERIFY(Button(bar, "SmartAreaAll")->isEnabled());
        QCOMPARE(area.last().first().toBool(), true);
        QSignalSpy search(&bar, &PlaybackPlayctrl::samrtrecord_search);
        Button(bar, "SmartAreaSearch")->click();
        QCOMPARE(search.count(), 1);
        QCOMPARE(area.last().first().toBool(), false);
        QVERIFY(!Button(bar, "SmartAreaAll")->isEnabled());
        QCOMPARE(bar.GetSensitivity(), 5);
    }

    // The cursor is tested against the bar's own rectangle, wherever the bar sits.
    void mouseInside()
    {
        QWidget host;
        host.resize(800, 300);
        PlaybackPlayctrl bar(&host);
        bar.setGeometry(50, 200, 600, 42);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCursor::setPos(bar.mapToGlobal(QPoint(300, 20)));
        if (QCursor::pos() != bar.mapToGlobal(QPoint(300, 20)))
            QSKIP("the platform does not move the cursor");
        QVERIFY(bar.IsMouseInside());
        QCursor::setPos(bar.mapToGlobal(QPoint(300, -20)));
        QVERIFY(!bar.IsMouseInside());
    }
};

ORVANE_TEST(TestPlaybackPlayctrl);
#include "tst_playback_playctrl.moc"
