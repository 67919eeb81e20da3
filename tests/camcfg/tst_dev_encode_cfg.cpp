// The camera configuration dialog over the stand-in: which channel it
// configures, the Image tab's live writes, the Encoding tab's load and save,
// and what each failure of the stand-in shows.
#include <QtTest>

#include <algorithm>
#include <cstring>

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

#include "camcfg/dev_encode_cfg.h"
#include "camcfg/dev_encode_cfg_form.h"
#include "camcfg/video_widget.h"
#include "camcfg_reads.h"
#include "frame_probe.h"
#include "kit/custom_edit.h"
#include "modal_answerers.h"
#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"
#include "test_registry.h"
#include "ui_dev_encode_cfg.h" // made for this target from the dialog's form

namespace {

// The result of DevGetElement is not checked, so a name the site does not know yields a
// default-constructed bean.
CDeviceBean Device(const char* name)
{
    CDeviceBean dev;
    Svc()->DevGetElement(simctl::DeviceIdByName(name), dev);
    return dev;
}

// Builds the channel id from the named device's id and a channel number. Most tests use channel 1.
long long Camera(const char* device, int number = 1)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

using camcfgtest::Image;

// Returns the first listed stream of the given type, or a value-initialized record when no stream
// of that type is listed.
tagVideoStreamInfo Stream(long long chnId, unsigned int type)
{
    tagVideoStreamInfoList list;
    Svc()->DevGetEncodeInfo(chnId, list);
    for (unsigned int i = 0; i < list.count; ++i)
        if (list.streams[i].streamType == type)
            return list.streams[i];
    return tagVideoStreamInfo {};
}

QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QStringList TabTexts(const QTabWidget* tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

} // namespace

class TestDevEncodeCfg : public QObject {
    Q_OBJECT
private slots:
    // Every test starts the service, resets the simulated site, logs in and gets a fresh popup
    // log. This way, values written and popups shown in one test never reach the next.
    void init()
    {
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(simctl::ResetSite(), 0);
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        m_popups.reset(new PopupLog);
    }
    void cleanup()
    {
        // Faults injected by a test are cleared here so that they cannot fail the next test's
        // calls.
        simctl::ClearFaults();
        m_popups.reset();
    }

    // The brightness and mirror mode are written before the dialog opens, so the sliders show the
    // device's values. The image-read count before opening lets the test prove a single load.
    void cameraShowsImageAndEncodingOnly()
    {
        const long long dome = Camera("PTZ Dome Entrance");
        CImageBean image = Image(dome);
        image.brightness = 77;
        image.mirrorMode = 2;
        QCOMPARE(Svc()->DevSetImageInfo(dome, image), 0);
        const int readsBefore = simctl::CamCfgCalls("DevGetImageInfo", dome);
        CDeviceBean dev = Device("PTZ Dome Entrance");
        CDevEncodeCfg dialog;
        dialog.SetDevice(dev);
        CDevEncodeCfgForm* f = dialog.Form();
        QCOMPARE(TabTexts(f->tabWidget), (QStringList { "Image", "Encoding" }));
        QCOMPARE(f->tabWidget->currentIndex(), 0);
        QVERIFY(f->oNvrChanlistcombo->isHidden());
        // The sixth image slider is shown for a camera and hidden for a recorder.
        QVERIFY(!f->sliders[5]->isHidden());
        QCOMPARE(dialog.WorkingChannel(), dome);
        QCOMPARE(f->sliders[0]->value(), 77);
        QCOMPARE(f->oMirrorCombox->currentIndex(), 2);
        // On a camera the sub stream group is titled "Enable Sub Stream". On a recorder it reads
        // "Sub Stream" and cannot be unchecked.
        QCOMPARE(f->streams[1].group->title(), QStringLiteral("Enable Sub Stream"));
        QVERIFY(m_popups->Texts().isEmpty());
        QCOMPARE(simctl::CamCfgCalls("DevGetImageInfo", dome), readsBefore + 1); // loaded once
        // The OSD page exists, out of the tabs.
        QVERIFY(f->oOsdTab != nullptr);
        QCOMPARE(f->tabWidget->indexOf(f->oOsdTab), -1);
        QVERIFY(f->oNvrChanelgroup->isHidden());
        QVERIFY(f->oPeocountCbx->isHidden());
    }

    void channelChangeStopsTheOldPictureFirst()
    {
        CDeviceBean dev = Device("NVR Lobby");
        CDevEncodeCfg dialog;
        dialog.SetDevice(dev);
        CDevEncodeCfgForm* f = dialog.Form();
        // The preview frame's native window id is the handle the play service knows the preview
        // by.
        const N_HWND preview = static_cast<N_HWND>(f->frame_image->winId());
        frameprobe::PlayStateEvents events(preview);
        // All recorder channels are online here, so combo index 2 is channel 3, as the status
        // check below confirms.
        f->oNvrChanlistcombo->setCurrentIndex(2);
        QVERIFY(simctl::WaitEventsDelivered());
        // Two play-state events mean the old picture was stopped before the new channel started
        // playing.
        QCOMPARE(events.count.load(), 2); // stopped, then playing
        CPlayStatusBean status;
        QCOMPARE(Svc()->AvPlayGetStatus(preview, status), 0);
        QCOMPARE(status.chnId, Camera("NVR Lobby", 3));
        // Each load connects once: one page step, one write.
        const int writes = simctl::CamCfgCalls("DevSetImageInfo", Camera("NVR Lobby", 3));
        f->sliders[1]->triggerAction(QAbstractSlider::SliderPageStepAdd);
        // One page step gives exactly one write. If the load had connected the slider twice, the
        // count would rise by two.
        QCOMPARE(simctl::CamCfgCalls("DevSetImageInfo", Camera("NVR Lobby", 3)), writes + 1);
    }

    void smartEncodingLabel_data()
    {
        QTest::addColumn<bool>("brandingRead");
        QTest::addColumn<QString>("label");
        QTest::newRow("the branding says Smart Encoding") << true << "Smart Encoding";
        // When GetSysConfig fails, every stream's label falls back to "Tandro".
        QTest::newRow("no branding: an empty label") << false << "Tandro";
    }
    void smartEncodingLabel()
    {
        QFETCH(bool, brandingRead);
        QFETCH(QString, label);
        // The fault is injected before the dialog is built, and the labels are checked without
        // SetDevice. So the branding read that fails is the one made while the dialog is built.
        if (!brandingRead)
            simctl::FailNext("GetSysConfig", 1, SVC_ERR_SERVER_BUSY);
        CDevEncodeCfg dialog;
        for (const StreamControls& c : dialog.Form()->streams)
            QCOMPARE(c.tandroLabel->text(), label);
    }

    void destructionStopsBothPreviews()
    {
        const long long dome = Camera("PTZ Dome Entrance");
        // A window counts as playing when its handle appears among the simulator's play windows.
        auto playing = [](N_HWND hwnd) {
            const std::vector<unsigned long long> windows = simctl::PlayWindows();
            return std::find(windows.begin(), windows.end(), hwnd) != windows.end();
        };
        // The handles are kept outside the block so they can still be checked after the dialog is
        // destroyed.
        N_HWND image = 0;
        N_HWND osd = 0;
        {
            CDeviceBean dev = Device("PTZ Dome Entrance");
            CDevEncodeCfg dialog;
            dialog.SetDevice(dev);
            CDevEncodeCfgForm* f = dialog.Form();
            image = static_cast<N_HWND>(f->frame_image->winId());
            osd = static_cast<N_HWND>(f->oLivePlayWidget->winId());
            CPlayStatusBean status;
            QCOMPARE(Svc()->AvPlayGetStatus(image, status), 0);
            QCOMPARE(status.chnId, dome);
            // The OSD preview plays only while its page is shown: here, never.
            QVERIFY(playing(image));
            QVERIFY(!playing(osd));
            // The test host puts the page back: it plays; then the dialog goes.
            f->tabWidget->addTab(f->oOsdTab, QStringLiteral("OSD"));
            f->tabWidget->setCurrentIndex(2);
            QVERIFY(playing(osd));
        }
        // Leaving the block destroys the dialog, which must stop both previews.
        QVERIFY(!playing(image));
        QVERIFY(!playing(osd));
    }

    void dragWritesOnceAtRelease()
    {
        const long long dome = Camera("PTZ Dome Entrance");
        CDeviceBean dev = Device("PTZ Dome Entrance");
        CDevEncodeCfg dialog;
        dialog.SetDevice(dev);
        QSlider* bright = dialog.Form()->sliders[0];
        // While the slider is held down, its value changes write nothing, so the device keeps 128
        // from the reset site.
        bright->setSliderDown(true);
        for (int v : { 140, 170, 200 })
            bright->setValue(v);
        QCOMPARE(Image(dome).brightness, 128);
        bright->setSliderDown(false);
        // Releasing the slider writes only the last value, 200, in a single write.
        QCOMPARE(Image(dome).brightness, 200);
        // Connected again: a page step writes at once.
        bright->triggerAction(QAbstractSlider::SliderPageStepAdd);
        // One page step raises 200 to 201 and writes at once.
        QCOMPARE(Image(dome).brightness, 201);
        dialog.Form()->oMirrorCombox->setCurrentIndex(4);
        // The mirror combo writes its index as the mode; index 4 reads "90° Clockwise".
        QCOMPARE(Image(dome).mirrorMode, 4);
        QCOMPARE(dialog.Form()->oMirrorCombox->currentText(), QString::fromUtf8("90° Clockwise"));
    }

    void recorderOffersOnlineChannels()
    {
        // With channel 2 offline, the combo must list only channels whose status is 0, in the
        // service's order.
        QCOMPARE(simctl::SetChannelStatus(Camera("NVR Lobby", 2), SVC_ERR_CHANNEL_OFFLINE), 0);
        CDeviceBean dev = Device("NVR Lobby");
        std::list<CChannelBean> all;
        Svc()->DevGetChannelList(dev.id, CHANNEL_TYPE_VIDEO, -1, all);
        QStringList online;
        for (const CChannelBean& c : all)
            if (c.status == 0)
                online << QString::fromStdString(c.name);
        CDevEncodeCfg dialog;
        dialog.SetDevice(dev);
        CDevEncodeCfgForm* f = dialog.Form();
        QVERIFY(!f->oNvrChanlistcombo->isHidden());
        QCOMPARE(Items(f->oNvrChanlistcombo), online);
        for (int i = 0; i < f->oNvrChanlistcombo->count(); ++i)
            QCOMPARE(f->oNvrChanlistcombo->itemData(i).toInt(), i);
        QVERIFY(f->sliders[5]->isHidden());
        QCOMPARE(f->streams[1].group->title(), QStringLiteral("Sub Stream"));
        // The first online channel, channel 1, is the one the dialog configures first.
        QCOMPARE(dialog.WorkingChannel(), Camera("NVR Lobby", 1));

        // A channel change brings Image to the front with the new channel; Encoding reloads when shown.
        f->tabWidget->setCurrentIndex(1);
        QCOMPARE(f->streams[0].bitRate->text(), QStringLiteral("4096"));
        CImageBean image = Image(Camera("NVR Lobby", 3));
        image.contrast = 33;
        // Channel 3's contrast and main bit rate are changed behind the dialog's back, to show
        // which tab reloads at once and which waits.
        QCOMPARE(Svc()->DevSetImageInfo(Camera("NVR Lobby", 3), image), 0);
        tagVideoStreamInfoList list;
        Svc()->DevGetEncodeInfo(Camera("NVR Lobby", 3), list);
        list.streams[0].bitRate = 3000;
        QCOMPARE(Svc()->DevSetEncodeInfo(Camera("NVR Lobby", 3), list), 0);
        f->oNvrChanlistcombo->setCurrentIndex(1); // channel 3: channel 2 is offline
        QCOMPARE(dialog.WorkingChannel(), Camera("NVR Lobby", 3));
        QCOMPARE(f->tabWidget->currentIndex(), 0);
        QCOMPARE(f->sliders[2]->value(), 33);
        // After the channel change, Encoding still shows channel 1's 4096; it reloads to 3000 only
        // when brought to the front.
        QCOMPARE(f->streams[0].bitRate->text(), QStringLiteral("4096"));
        f->tabWidget->setCurrentIndex(1);
        QCOMPARE(f->streams[0].bitRate->text(), QStringLiteral("3000"));
        QVERIFY(m_popups->Texts().isEmpty());
    }

    void recorderWithoutOnlineChannel()
    {
        CDeviceBean dev = Device("NVR Lobby");
        std::list<CChannelBean> all;
        Svc()->DevGetChannelList(dev.id, CHANNEL_TYPE_VIDEO, -1, all);
        for (const CChannelBean& c : all)
            QCOMPARE(simctl::SetChannelStatus(c.id, SVC_ERR_CHANNEL_OFFLINE), 0);
        CDevEncodeCfg dialog;
        dialog.SetDevice(dev);
        // With every channel offline, both tabs are disabled, one popup is shown and no channel is
        // chosen.
        QVERIFY(!dialog.Form()->tabWidget->isEnabled());
        QCOMPARE(m_popups->Texts(), QStringList { "Failed to obtain channel info." });
        QCOMPARE(dialog.WorkingChannel(), 0LL);
    }

    void encodingLoadsTheDomeStreams()
    {
        CDeviceBean dev = Device("PTZ Dome Entrance");
        CDevEncodeCfg dialog;
        dialog.SetDevice(dev);
        CDevEncodeCfgForm* f = dialog.Form();
        f->tabWidget->setCurrentIndex(1);
        const StreamControls& main = f->streams[0];
        QCOMPARE(Items(main.format), (QStringList { "H.264", "H.265", "MJPEG" }));
        QCOMPARE(main.format->currentText(), QStringLiteral("H.265"));
        QCOMPARE(main.resolution->currentText(), QStringLiteral("1080P"));
        QCOMPARE(main.frameRate->currentText(), QStringLiteral("25"));
        // The shown bit rate of 3072 is the device's value; no proposal replaces it on load.
        QCOMPARE(main.bitRate->text(), QStringLiteral("3072")); // the device's value, not the proposal
        QCOMPARE(main.tandro->currentText(), QStringLiteral("Basic Mode"));
        // With Basic Mode selected, the bitrate type combo is disabled and the GOP control is
        // hidden.
        QVERIFY(!main.mode->isEnabled());
        QVERIFY(main.gop->isHidden());
        QCOMPARE(f->streams[1].tandro->currentText(), QStringLiteral("Advanced Mode"));
        QVERIFY(f->streams[2].group->isChecked());
        QVERIFY(f->streams[2].group->isEnabled());

        // Choosing H.265 with Basic Mode again proposes the bit rate.
        main.format->setCurrentIndex(0);
        main.format->setCurrentIndex(1);
        // Choosing H.265 again with Basic Mode proposes a rate of 30 frames and 1536.
        QCOMPARE(main.frameRate->currentText(), QStringLiteral("30"));
        QCOMPARE(main.bitRate->text(), QStringLiteral("1536"));

        // MJPEG on the third stream locks its controls and offers its own rates.
        const StreamControls& third = f->streams[2];
        third.format->setCurrentIndex(third.format->findData(ENCODE_FORMAT_MJPEG));
        QVERIFY(!third.bitRate->isEnabled());
        QVERIFY(!third.mode->isEnabled());
        QCOMPARE(third.mode->currentText(), QStringLiteral("VBR"));
        QVERIFY(!third.iFrame->isEnabled());
        QVERIFY(!third.tandro->isEnabled());
        // On the third stream, MJPEG offers frame rates only up to 10 and selects 10. Going back
        // to H.264 selects 25 again and re-enables the bit rate.
        QCOMPARE(Items(third.frameRate), (QStringList { "1", "3", "5", "6", "8", "10" }));
        QCOMPARE(third.frameRate->currentText(), QStringLiteral("10"));
        third.format->setCurrentIndex(third.format->findData(ENCODE_FORMAT_H264));
        QVERIFY(third.bitRate->isEnabled());
        QCOMPARE(third.frameRate->currentText(), QStringLiteral("25"));
    }

    // MJPEG locks the bitrate type, whether the stream's smart encoding was on
    // (turning it off on the way) or off already.
    void mjpegLocksTheBitrateType_data()
    {
        QTest::addColumn<int>("stream");
        QTest::addColumn<QString>("tandro");
        QTest::newRow("main stream, Basic Mode") << 0 << "Basic Mode";
        QTest::newRow("sub stream, Advanced Mode") << 1 << "Advanced Mode";
        QTest::newRow("main stream, off") << 0 << "off";
    }
    void mjpegLocksTheBitrateType()
    {
        QFETCH(int, stream);
        QFETCH(QString, tandro);
        CDeviceBean dev = Device("PTZ Dome Entrance");
        CDevEncodeCfg dialog;
        dialog.SetDevice(dev);
        CDevEncodeCfgForm* f = dialog.Form();
        f->tabWidget->setCurrentIndex(1);
        const StreamControls& c = f->streams[stream];
        // The row's smart encoding choice is made first, so MJPEG is tested both turning it off
        // and finding it already off.
        c.tandro->setCurrentIndex(c.tandro->findText(tandro));
        QCOMPARE(c.tandro->currentText(), tandro);
        // This guards the next line: an index of -1 would clear the format instead of selecting
        // MJPEG.
        QVERIFY(c.format->findData(ENCODE_FORMAT_MJPEG) >= 0);
        c.format->setCurrentIndex(c.format->findData(ENCODE_FORMAT_MJPEG));
        QCOMPARE(c.tandro->currentText(), QStringLiteral("off"));
        QVERIFY(!c.tandro->isEnabled());
        QVERIFY(!c.mode->isEnabled());
        QCOMPARE(c.mode->currentText(), QStringLiteral("VBR"));
        // Back to H.264 the type may be chosen again.
        c.format->setCurrentIndex(c.format->findData(ENCODE_FORMAT_H264));
        QVERIFY(c.mode->isEnabled());
    }

    void saveWritesTheCollectedList()
    {
        const long long dome = Camera("PTZ Dome Entrance");
        CDeviceBean dev = Device("PTZ Dome Entrance");
        CDevEncodeCfg dialog;
        dialog.SetDevice(dev);
        CDevEncodeCfgForm* f = dialog.Form();
        f->tabWidget->setCurrentIndex(1);
        f->streams[0].bitRate->setText(QStringLiteral("2048"));
        f->streams[0].iFrame->setText(QStringLiteral("60"));
        f->streams[2].group->setChecked(false);
        f->oEncodeCfgBtn->click();
        // A successful save shows an info popup with this exact text.
        QCOMPARE(m_popups->Last(), QStringLiteral("Configuration succeeded"));
        QCOMPARE(m_popups->LastType(), static_cast<int>(PopMsg::TYPE_INFO));
        tagVideoStreamInfoList held;
        QCOMPARE(Svc()->DevGetEncodeInfo(dome, held), 0);
        // The held list is byte-for-byte the dialog's StreamList, so the dialog writes exactly the
        // list it collected.
        QCOMPARE(std::memcmp(&held, &dialog.StreamList(), sizeof(held)), 0);
        QCOMPARE(Stream(dome, ENCODE_STREAM_MAIN).bitRate, 2048u);
        QCOMPARE(Stream(dome, ENCODE_STREAM_MAIN).iFrameInterval, 60u);
        QCOMPARE(Stream(dome, ENCODE_STREAM_THIRD).enable, 0u);
    }

    void unofferedValueIsWrittenBackUnchanged()
    {
        // The face camera runs at 24 fps, which its list does not offer.
        const long long face = Camera("Face Gate");
        CDeviceBean dev = Device("Face Gate");
        CDevEncodeCfg dialog;
        dialog.SetDevice(dev);
        CDevEncodeCfgForm* f = dialog.Form();
        f->tabWidget->setCurrentIndex(1);
        // An index of -1 means no frame-rate item is selected. The save below still writes 24 back
        // along with the edited bit rate.
        QCOMPARE(f->streams[0].frameRate->currentIndex(), -1);
        f->streams[0].bitRate->setText(QStringLiteral("2048"));
        f->oEncodeCfgBtn->click();
        QCOMPARE(m_popups->Last(), QStringLiteral("Configuration succeeded"));
        QCOMPARE(Stream(face, ENCODE_STREAM_MAIN).frameRate, 24u);
        QCOMPARE(Stream(face, ENCODE_STREAM_MAIN).encodeType, static_cast<unsigned int>(ENCODE_FORMAT_H264));
        QCOMPARE(Stream(face, ENCODE_STREAM_MAIN).bitRate, 2048u);
    }

    void saveKeepsWhatNoControlSets_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("recorder: sub stream shown always on") << "NVR Lobby";
        QTest::newRow("encoder: a second main record") << "Encoder Analog";
    }
    void saveKeepsWhatNoControlSets()
    {
        QFETCH(QString, device);
        const long long chn = Camera(device.toUtf8().constData());
        tagVideoStreamInfoList before;
        QCOMPARE(Svc()->DevGetEncodeInfo(chn, before), 0);
        CDeviceBean dev = Device(device.toUtf8().constData());
        CDevEncodeCfg dialog;
        dialog.SetDevice(dev);
        CDevEncodeCfgForm* f = dialog.Form();
        f->tabWidget->setCurrentIndex(1);
        // On both devices, the sub stream group cannot be unchecked.
        QVERIFY(!f->streams[1].group->isCheckable());
        f->streams[0].bitRate->setText(QStringLiteral("1536"));
        f->oEncodeCfgBtn->click();
        QCOMPARE(m_popups->Last(), QStringLiteral("Configuration succeeded"));
        tagVideoStreamInfoList held;
        QCOMPARE(Svc()->DevGetEncodeInfo(chn, held), 0);
        for (unsigned int i = 0; i < held.count; ++i) {
            const tagVideoStreamInfo& r = held.streams[i];
            // Only the main record with selector 0 is on the page, so only its bit rate may
            // change. Every other record must match its pre-save bytes.
            if (r.streamType == ENCODE_STREAM_MAIN && r.selector == 0) {
                QCOMPARE(r.bitRate, 1536u);
            } else {
                // The sub stream stays on; a main record the page does not show is untouched.
                QCOMPARE(std::memcmp(&r, &before.streams[i], sizeof(r)), 0);
            }
        }
    }

    void encodingConnectsOncePerLoad_data()
    {
        QTest::addColumn<int>("channelChanges");
        QTest::newRow("first load") << 0;
        QTest::newRow("loaded again after two channel changes") << 2;
    }
    void encodingConnectsOncePerLoad()
    {
        QFETCH(int, channelChanges);
        CDeviceBean dev = Device("NVR Lobby");
        CDevEncodeCfg dialog;
        dialog.SetDevice(dev);
        CDevEncodeCfgForm* f = dialog.Form();
        f->tabWidget->setCurrentIndex(1);
        for (int i = 0; i < channelChanges; ++i) {
            // The index alternates 0, 1, 0, and the Encoding tab is shown again after each change
            // so it reloads for the new channel.
            f->oNvrChanlistcombo->setCurrentIndex((f->oNvrChanlistcombo->currentIndex() + 1) % 2);
            f->tabWidget->setCurrentIndex(1);
        }
        // A size outside the table keeps the shown rate as its base, so every
        // run of the reaction halves it again at a low frame rate.
        const StreamControls& main = f->streams[0];
        main.bitRate->setText(QStringLiteral("4096"));
        main.resolution->addItem(QStringLiteral("3MP"), QStringLiteral("2048*1560"));
        main.resolution->setCurrentIndex(main.resolution->count() - 1);
        // The added "3MP" size is not in the table, so choosing it leaves 4096 in place. Picking
        // 15 frames then halves it once, to 2048. If the load had connected twice, it would read
        // 1024.
        QCOMPARE(main.bitRate->text(), QStringLiteral("4096"));
        main.frameRate->setCurrentIndex(main.frameRate->findData(15));
        QCOMPARE(main.bitRate->text(), QStringLiteral("2048"));
    }

    void subStreamOffAsksWhileThirdIsOn_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes: both off") << true;
        QTest::newRow("no: both stay") << false;
    }
    void subStreamOffAsksWhileThirdIsOn()
    {
        QFETCH(bool, yes);
        CDeviceBean dev = Device("PTZ Dome Entrance");
        CDevEncodeCfg dialog;
        dialog.SetDevice(dev);
        CDevEncodeCfgForm* f = dialog.Form();
        f->tabWidget->setCurrentIndex(1);
        QGroupBox* sub = f->streams[1].group;
        QGroupBox* third = f->streams[2].group;
        modaltest::BoxAnswerer answerer(yes);
        // Setting the group unchecked does not emit clicked, so the test emits it by hand, as a
        // click would after the toggle.
        sub->setChecked(false);
        emit sub->clicked(false);
        QCOMPARE(answerer.texts, QStringList { "This operation will also disable the third stream. Continue?" });
        QCOMPARE(sub->isChecked(), !yes);
        QCOMPARE(third->isChecked(), !yes);
        QCOMPARE(third->isEnabled(), !yes);
        // Answering yes turns off and disables the third stream and collapses the sub group to a
        // height of 15. Answering no keeps both streams on and the height unlimited (16777215).
        QCOMPARE(sub->maximumHeight(), yes ? 15 : 16777215);
    }

    void failuresShowTheirText_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("text");
        // Failed reads show the plain text. Failed writes add the service's error text in
        // brackets.
        QTest::newRow("image read") << "DevGetImageInfo" << "Failed to obtain configurations.";
        QTest::newRow("image write") << "DevSetImageInfo" << "Configuration Failed.(Server busy.)";
        QTest::newRow("capability") << "DecGetEncodeCapability" << "Failed to obtain configurations.";
        QTest::newRow("stream read") << "DevGetEncodeInfo" << "Failed to obtain configurations.";
        QTest::newRow("stream write") << "DevSetEncodeInfo" << "Configuration Failed.(Server busy.)";
    }
    void failuresShowTheirText()
    {
        QFETCH(QString, op);
        QFETCH(QString, text);
        const long long dome = Camera("PTZ Dome Entrance");
        const CImageBean imageBefore = Image(dome);
        const tagVideoStreamInfo mainBefore = Stream(dome, ENCODE_STREAM_MAIN);
        // The fault applies only to the dome's channel and stays in place until it is cleared.
        simctl::FailForChannel(op.toStdString(), dome, SVC_ERR_SERVER_BUSY);
        CDeviceBean dev = Device("PTZ Dome Entrance");
        CDevEncodeCfg dialog;
        dialog.SetDevice(dev);
        CDevEncodeCfgForm* f = dialog.Form();
        // A brightness page step and a save are both tried, so each operation's failure path is
        // reached whichever one is failing.
        f->sliders[0]->triggerAction(QAbstractSlider::SliderPageStepAdd);
        f->tabWidget->setCurrentIndex(1);
        f->streams[0].bitRate->setText(QStringLiteral("1024"));
        f->oEncodeCfgBtn->click();
        QVERIFY2(m_popups->Texts().contains(text), qPrintable(m_popups->Texts().join('|')));
        // What failed was not written; the other side of the dialog still works.
        simctl::ClearFaults();
        // When an image operation fails, the image stays unchanged while the save writes 1024.
        // Otherwise the brightness rises by one and the main bit rate keeps its earlier value.
        const bool imageOp = op.startsWith(QLatin1String("DevGetImage")) || op.startsWith(QLatin1String("DevSetImage"));
        if (imageOp) {
            QVERIFY(Image(dome) == imageBefore);
            QCOMPARE(Stream(dome, ENCODE_STREAM_MAIN).bitRate, 1024u);
        } else {
            QCOMPARE(Image(dome).brightness, imageBefore.brightness + 1);
            QCOMPARE(Stream(dome, ENCODE_STREAM_MAIN).bitRate, mainBefore.bitRate);
        }
        // A failed load is tried again the next time the tab comes to the front.
        f->tabWidget->setCurrentIndex(0);
        f->tabWidget->setCurrentIndex(1);
        // After a failed capability or stream read, the retry shows the device's unchanged bit
        // rate.
        if (op == QLatin1String("DecGetEncodeCapability") || op == QLatin1String("DevGetEncodeInfo"))
            QCOMPARE(f->streams[0].bitRate->text(), QString::number(mainBefore.bitRate));
    }

private:
    // Created in init and dropped in cleanup, so each test sees only the popups it caused.
    std::unique_ptr<PopupLog> m_popups;
};

ORVANE_TEST(TestDevEncodeCfg);
#include "tst_dev_encode_cfg.moc"
