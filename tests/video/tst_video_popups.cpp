// The bar's speed and volume pop-ups, its stream text, the stream
// information window and the status overlay.
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include "pane_fixture.h"
#include "test_registry.h"
#include "ui_video_camera_info.h"
#include "ui_video_play_ctrl.h"
#include "ui_video_volume.h"
#include "video/video_camera_info.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"
#include "video/video_speed.h"
#include "video/video_volume.h"

using namespace panetest;

class TestVideoPopups : public QObject {
    Q_OBJECT

private slots:
    // Every test depends on the site being up, so the whole case stops if it does not start.
    void initTestCase() { QVERIFY(StartSite()); }
    // Clears faults armed by FailNext or FailAlways in an earlier test.
    void init() { simctl::ClearFaults(); }

    void speedSteps_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("label");
        // Slider positions 0, 2 and 4 map to these speed codes and labels.
        QTest::newRow("1x") << 0 << int(PLAYBACK_SPEED_NORMAL) << "1x";
        QTest::newRow("4x") << 2 << int(PLAYBACK_SPEED_4X) << "4x";
        QTest::newRow("16x") << 4 << int(PLAYBACK_SPEED_16X_FILE) << "16x";
    }
    void speedSteps()
    {
        QFETCH(int, position);
        QFETCH(int, code);
        QFETCH(QString, label);
        VideoSpeed speed;
        QCOMPARE(speed.GetLabelText(), QStringLiteral("1x"));
        // Counts every speed the pop-up emits from here on.
        QSignalSpy chosen(&speed, &VideoSpeed::setPlaySpeed);
        speed.SetSliderValue(position);
        // The slider starts at 0: choosing it again emits nothing.
        QCOMPARE(chosen.count(), position == 0 ? 0 : 1);
        // Calling the slot directly emits even at position 0, so the last emission always exists
        // and its code can be checked.
        speed.on_verticalSlider_valueChanged(position);
        QCOMPARE(chosen.last().at(0).toInt(), code);
        QCOMPARE(speed.GetLabelText(), label);
    }

    void speedOnBar_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::newRow("16x") << int(PLAYBACK_SPEED_16X_FILE) << "16x" << 4;
        // A speed code that is not a file speed leaves the bar at "1x" and the slider at 0.
        QTest::newRow("not a file speed") << int(PLAYBACK_SPEED_8X) << "1x" << 0;
    }
    void speedOnBar()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(int, position);
        VideoPlayCtrl bar(0);
        bar.ShowPlaySpeed(code);
        QCOMPARE(bar.Form()->btnSpeed->text(), text);
        QCOMPARE(bar.GetSpeedPopup()->GetSliderValue(), position);
    }

    void volumeRows_data()
    {
        QTest::addColumn<bool>("speaker");
        QTest::addColumn<bool>("mic");
        QTest::addColumn<QStringList>("shown");
        // The speaker and microphone buttons are shown only when both devices are present; with
        // one device, only its slider is shown.
        QTest::newRow("speaker only") << true << false << QStringList { "sldSpeaker" };
        QTest::newRow("microphone only") << false << true << QStringList { "sldMic" };
        QTest::newRow("both") << true << true << QStringList { "btnSpeaker", "sldSpeaker", "btnMic", "sldMic" };
    }
    void volumeRows()
    {
        QFETCH(bool, speaker);
        QFETCH(bool, mic);
        QFETCH(QStringList, shown);
        VideoVolume volume(speaker, mic);
        Ui::VideoVolume* f = volume.Form();
        const std::pair<QWidget*, const char*> parts[] = {
            { f->btnSpeaker, "btnSpeaker" }, { f->sldSpeaker, "sldSpeaker" }, { f->btnMic, "btnMic" },
            { f->sldMic, "sldMic" },
        };
        QStringList visible;
        for (const auto& part : parts) {
            // isVisibleTo is measured against the pop-up, so this works without showing it.
            if (part.first->isVisibleTo(&volume))
                visible << QLatin1String(part.second);
        }
        QCOMPARE(visible, shown);
    }

    // The pop-up sets the client's audio devices through the library.
    void volumeToLibrary()
    {
        VideoVolume volume(true, true);
        // Sets the speaker on at 40 and the microphone on at 60; the pop-up passes both values to
        // the library.
        volume.SetState(true, 40, true, 60);
        CVoiceStateInfo voice;
        QCOMPARE(CServiceManager::GetInstance()->AvGetVoiceStatus(voice), 0);
        QCOMPARE(voice.nSpeakerVolume, 40);
        QCOMPARE(voice.nMicVolume, 60);
        QCOMPARE(volume.Form()->sldSpeaker->toolTip(), QStringLiteral("40"));
        // Clicking the checked microphone button turns the microphone off: the button unchecks,
        // the slider is disabled, the tooltip offers to turn it back on, and the library reports
        // it off.
        QTest::mouseClick(volume.Form()->btnMic, Qt::LeftButton);
        QVERIFY(!volume.Form()->btnMic->isChecked());
        QVERIFY(!volume.Form()->sldMic->isEnabled());
        QCOMPARE(volume.Form()->btnMic->toolTip(), QStringLiteral("Turn MIC On"));
        QCOMPARE(CServiceManager::GetInstance()->AvGetVoiceStatus(voice), 0);
        QCOMPARE(voice.nMicOn, 0);
    }

    // Losing activation hides a pop-up.
    void popupHidesOnDeactivation()
    {
        VideoSpeed speed;
        speed.show();
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&speed, &deactivate);
        // A WindowDeactivate event alone is enough to hide the pop-up.
        QVERIFY(speed.isHidden());
    }

    // The bar: the two-way audio button unchecked closes its pop-up; the
    // volume pop-up opens over a checked button only; hiding the bar closes
    // the speed pop-up.
    void barPopups()
    {
        QWidget host;
        host.resize(600, 200);
        VideoPlayCtrl bar(0, &host);
        bar.resize(600, 22);
        host.show();
        // The host must be exposed, because isVisible needs every ancestor to be shown.
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QPushButton* intercom = bar.Form()->btnIntercom;
        intercom->show();
        QEvent enter(QEvent::Enter);
        // Entering an unchecked two-way audio button does not open its pop-up.
        QApplication::sendEvent(intercom, &enter);
        QVERIFY(bar.GetIntercomPopup()->isHidden());
        intercom->setChecked(true);
        QApplication::sendEvent(intercom, &enter);
        QVERIFY(bar.GetIntercomPopup()->isVisible());
        QSignalSpy talk(&bar, &VideoPlayCtrl::set_intercom);
        // Clicking the checked button unchecks it, emits set_intercom(false) once and closes the
        // pop-up.
        QTest::mouseClick(intercom, Qt::LeftButton);
        QCOMPARE(talk.count(), 1);
        QCOMPARE(talk.first().at(0).toBool(), false);
        QVERIFY(bar.GetIntercomPopup()->isHidden());

        bar.on_btnSpeed_clicked();
        QVERIFY(bar.GetSpeedPopup()->isVisible());
        // Hiding the bar also closes the speed pop-up opened just before.
        bar.HideBar();
        QVERIFY(bar.GetSpeedPopup()->isHidden());
        QVERIFY(bar.IsBarHidden());
    }

    // The bar's stream text: "(bit rate, resolution)", the bit rate alone
    // without a resolution, nothing without a bit rate.
    void streamText_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("pattern");
        // Each row names a library call that fails throughout one refresh; the pattern matches a
        // bit rate with optional two decimals in kbps or Mbps.
        QTest::newRow("both") << "" << "^\\(\\d+(\\.\\d\\d)?[kM]bps, \\d+x\\d+\\)$";
        QTest::newRow("no resolution") << "AvVideoGetPictureSize" << "^\\(\\d+(\\.\\d\\d)?[kM]bps\\)$";
        QTest::newRow("no bit rate") << "AvVideoGetStatistics" << "^$";
    }
    void streamText()
    {
        QFETCH(QString, failing);
        QFETCH(QString, pattern);
        VideoPlay pane(true, 0, 0);
        QVERIFY(PlayAndWait(pane, Channel(QStringLiteral("NVR Lobby"), 1)));
        VideoPlayCtrl* bar = pane.GetPlayCtrl();
        // The first figures come once frames have run.
        QVERIFY(QTest::qWaitFor([bar] {
            bar->OnUpdateCamInfo();
            return !bar->GetCamInfoText().isEmpty();
        }));
        // FailAlways keeps the call failing until ClearFaults, which is called right after the
        // single refresh so the later steps are not affected.
        if (!failing.isEmpty())
            simctl::FailAlways(failing.toStdString(), SVC_ERR_FAILED);
        pane.GetPlayCtrl()->OnUpdateCamInfo();
        simctl::ClearFaults();
        const QString text = pane.GetPlayCtrl()->GetCamInfoText();
        QVERIFY2(QRegularExpression(pattern).match(text).hasMatch(), qPrintable(text));
    }

    void bitRateText_data()
    {
        QTest::addColumn<qlonglong>("bits");
        QTest::addColumn<QString>("text");
        // 1000999 bits is 1000.999 kbps, cut to 1000kbps; Mbps starts only above 1000 kbps.
        QTest::newRow("1000999") << 1000999LL << "1000kbps";
        QTest::newRow("1001000") << 1001000LL << "1.00Mbps";
        // 2048000 gives 2.048 Mbps, rounded to two decimals as 2.05.
        QTest::newRow("2048000") << 2048000LL << "2.05Mbps";
        // Below 1000 bits the text is 0kbps.
        QTest::newRow("999") << 999LL << "0kbps";
    }
    void bitRateText()
    {
        QFETCH(qlonglong, bits);
        QFETCH(QString, text);
        QCOMPARE(VideoCameraInfo::BitRateText(bits), text);
    }

    void lossAndCodec()
    {
        QCOMPARE(VideoCameraInfo::PacketLossText(0), QStringLiteral("0.00%"));
        // The loss value is in hundredths of a percent: 1234 becomes 12.34%.
        QCOMPARE(VideoCameraInfo::PacketLossText(1234), QStringLiteral("12.34%"));
        QCOMPARE(VideoCameraInfo::GetEncodeName(VIDEO_ENC_H264), QStringLiteral("H.264"));
        QCOMPARE(VideoCameraInfo::GetEncodeName(VIDEO_ENC_H265), QStringLiteral("H.265"));
        // An encoding with no name gives an empty string.
        QCOMPARE(VideoCameraInfo::GetEncodeName(VIDEO_ENC_NONE), QString());
    }

    // The information window: an idle pane gives its number and "--"; a
    // playing one its channel and figures; a failed statistics query "--".
    void cameraInfo()
    {
        VideoCameraInfo info;
        info.show();
        // An idle pane is titled by its zero-based index plus one, so index 2 becomes "Window 3",
        // and its figures show "--".
        info.UpdateInfo(-1, 0, 2, VIDEO_PLAY_IDLE);
        Ui::VideoCameraInfo* f = info.Form();
        QCOMPARE(f->widgetTitle->GetTitle(), QStringLiteral("Window 3"));
        QCOMPARE(f->labFrameRate->text(), QStringLiteral("--"));
        QCOMPARE(f->labPLR->text(), QStringLiteral("--"));

        VideoPlay pane(true, 0, 0);
        const CHN_ID chn = Channel(QStringLiteral("NVR Lobby"), 1);
        QVERIFY(PlayAndWait(pane, chn));
        info.UpdateInfo(chn, pane.GetHwnd(), 0, VIDEO_PLAY_LIVE);
        QCOMPARE(f->widgetTitle->GetTitle(), ChannelName(chn));
        QVERIFY(f->labFrameRate->text().endsWith(QLatin1String("fps")));
        QVERIFY(f->labResolution->text().contains(QLatin1Char('x')));
        QVERIFY(f->labPLR->text().endsWith(QLatin1Char('%')));
        // A successful reset shows 0.00% at once.
        info.on_btnResetPLR_clicked();
        QCOMPARE(f->labPLR->text(), QStringLiteral("0.00%"));

        simctl::FailNext("AvVideoResetLostPacketRate", 1, SVC_ERR_FAILED);
        f->labPLR->setText(QStringLiteral("1.00%"));
        info.on_btnResetPLR_clicked();
        // When the reset fails, the previous text stays.
        QCOMPARE(f->labPLR->text(), QStringLiteral("1.00%"));

        // An unknown compression shows nothing.
        simctl::FailNext("AvVideoGetEncodeType", 1, SVC_ERR_FAILED);
        info.UpdateInfo(chn, pane.GetHwnd(), 0, VIDEO_PLAY_LIVE);
        // Without an encoding type, the compression field is empty while the bit rate is still
        // shown.
        QCOMPARE(f->labEncForm->text(), QString());
        QVERIFY(f->labBitRate->text() != QStringLiteral("--"));

        simctl::FailNext("AvVideoGetStatistics", 1, SVC_ERR_FAILED);
        info.UpdateInfo(chn, pane.GetHwnd(), 0, VIDEO_PLAY_LIVE);
        QCOMPARE(f->widgetTitle->GetTitle(), ChannelName(chn));
        // When the statistics query fails, the title still names the channel but the bit rate
        // falls back to "--".
        QCOMPARE(f->labBitRate->text(), QStringLiteral("--"));

        // Hidden, it stops refreshing.
        info.hide();
        // A sentinel text; the timeout must leave it unchanged while the window is hidden.
        f->labFrameRate->setText(QStringLiteral("kept"));
        info.OnUpdateTimeout();
        QCOMPARE(f->labFrameRate->text(), QStringLiteral("kept"));
    }

    // The overlay shrinks to its marks, 16 px each.
    void overlayMarks()
    {
        QWidget host;
        VideoPlayStatus overlay(&host);
        host.show();
        overlay.SetCloseVisible(false);
        // With no mark set, the overlay is hidden at width 1.
        QVERIFY(overlay.isHidden());
        QCOMPARE(overlay.width(), 1);
        overlay.SetPaused(true);
        QVERIFY(!overlay.isHidden());
        // Each mark is 16 px, so one mark makes the overlay 16 wide.
        QCOMPARE(overlay.width(), 16);
        overlay.SetLocalRecording(true);
        overlay.SetCentralRecording(true);
        overlay.SetCloseVisible(true);
        // Paused, recording and close make three marks: 3 * 16 = 48.
        QCOMPARE(overlay.width(), 48);
        // Local recording off, central still on: the recording mark stays.
        overlay.SetLocalRecording(false);
        QCOMPARE(overlay.width(), 48);
        overlay.SetCloseVisible(false);
        // Closing the close mark leaves paused and recording: 2 * 16 = 32.
        QCOMPARE(overlay.width(), 32);
        QSignalSpy sized(&overlay, &VideoPlayStatus::size_changed);
        // Refresh emits size_changed once even though the width did not change.
        overlay.Refresh();
        QCOMPARE(sized.count(), 1);
    }

    // Every pane has the marks: an animation runs only while its mark is seen.
    void overlayAnimationsRunWhileSeen_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::newRow("recording") << "labelRecStatus";
        QTest::newRow("paused") << "labelPauseing";
        QTest::newRow("two-way audio") << "labelIntercom";
    }
    void overlayAnimationsRunWhileSeen()
    {
        QFETCH(QString, mark);
        QWidget host;
        VideoPlayStatus overlay(&host);
        host.show();
        // Maps the row's label name to the setter that shows that mark.
        const auto set = [&overlay, &mark](bool on) {
            if (mark == QLatin1String("labelRecStatus"))
                overlay.SetLocalRecording(on);
            else if (mark == QLatin1String("labelPauseing"))
                overlay.SetPaused(on);
            else
                overlay.SetIntercom(on);
        };
        QList<QMovie*> movies;
        for (const char* name : { "labelRecStatus", "labelPauseing", "labelIntercom" }) {
            // Each of the three labels must carry a valid movie before the test starts.
            QMovie* movie = overlay.findChild<QLabel*>(QLatin1String(name))->movie();
            QVERIFY(movie && movie->isValid());
            movies << movie;
        }
        QMovie* movie = overlay.findChild<QLabel*>(mark)->movie();
        for (QMovie* m : movies)
            QCOMPARE(m->state(), QMovie::NotRunning);
        set(true);
        // Setting one mark runs its movie only; the other two stay stopped.
        QCOMPARE(movie->state(), QMovie::Running);
        for (QMovie* m : movies) {
            if (m != movie)
                QCOMPARE(m->state(), QMovie::NotRunning);
        }
        // The pane's window hidden (a page left): the mark is not seen.
        host.hide();
        // Hiding the host stops the movie and showing it again restarts it, while the mark itself
        // stays set.
        QCOMPARE(movie->state(), QMovie::NotRunning);
        host.show();
        QCOMPARE(movie->state(), QMovie::Running);
        set(false);
        // Clearing the mark stops its movie.
        QCOMPARE(movie->state(), QMovie::NotRunning);
    }
};

ORVANE_TEST(TestVideoPopups);
#include "tst_video_popups.moc"
