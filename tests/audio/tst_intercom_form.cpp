// The two-way audio tab on the audio page: starting a talk from the tree and
// by drops, the talk area with video or the device picture, the bar, and
// what the library's states and failures do to it.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <memory>

#include "audio/audio_form.h"
#include "audio/intercom_device.h"
#include "audio/intercom_form.h"
#include "audio/intercom_panel.h"
#include "audio/intercom_play_ctrl.h"
#include "audio_test_util.h"
#include "common/txt_err_code.h"
#include "kit/tree_item.h"
#include "modal_answerers.h"
#include "popup_log.h"
#include "test_registry.h"
#include "video/video_play.h"

using namespace audiotest;

// Each test gets a freshly reset site, an admin login and a default audio page shown on its
// two-way audio tab. Talks start through the tree or by drops, and the checks read the library
// directly through Voice().
class TestIntercomForm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void doubleClickStartsOnlineAudio_data();
    void doubleClickStartsOnlineAudio();
    void treeListsTalkChannelsOfAudioKinds();
    void dropsOnDevicePicture_data();
    void dropsOnDevicePicture();
    void talkWithVideo();
    void talkMovesToChannelWithoutVideo();
    void broadcastInUseAsks_data();
    void broadcastInUseAsks();
    void pendingRequestWaits();
    void offlineEndsTalk();
    void unreadTalkChannelPlaysNothing();
    void showReadsTheState();
    void failures_data();
    void failures();

private:
    // This double-clicks the node and then polls the library for up to 3000 ms until its talk
    // channel is chn. It returns false when the node is missing or the talk never reaches that
    // channel.
    bool StartTalk(CHN_ID chn, int nodeType);
    QString Label(const char* name) const;
    CVoiceStateInfo Voice() const;

    std::unique_ptr<PopupLog> m_popups;
    std::unique_ptr<AudioForm> m_page;
    IntercomForm* m_form = nullptr;
};

// A default-built AudioForm opens on the two-way audio tab, whose form GetIntercomForm returns.
void TestIntercomForm::init()
{
    FreshSite();
    QVERIFY(LoginAdmin());
    m_popups.reset(new PopupLog);
    m_page.reset(new AudioForm);
    m_page->resize(1200, 700);
    m_page->InitPage();
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    m_form = m_page->GetIntercomForm();
    QVERIFY(m_form->isVisible());
}

// The page is destroyed before the library is stopped, so its handlers do not react to the
// teardown.
void TestIntercomForm::cleanup()
{
    m_page.reset();
    m_popups.reset();
    simctl::ClearFaults();
    Svc()->AvStopIntercom();
    Svc()->AvStopBroadcast();
    Svc()->SessionLogout();
    simctl::ResetSite();
}

bool TestIntercomForm::StartTalk(CHN_ID chn, int nodeType)
{
    if (!DoubleClickNode(m_form->GetPanel(), chn, nodeType))
        return false;
    return QTest::qWaitFor([&] { return Voice().lTalkChnId == chn; }, 3000);
}

QString TestIntercomForm::Label(const char* name) const
{
    auto* label = m_form->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<none>");
}

CVoiceStateInfo TestIntercomForm::Voice() const
{
    CVoiceStateInfo state;
    Svc()->AvGetVoiceStatus(state);
    return state;
}

void TestIntercomForm::doubleClickStartsOnlineAudio_data()
{
    QTest::addColumn<QString>("device");
    // The id is built from the device's id and the channel number. When the number is 0, the
    // device id itself is used.
    QTest::addColumn<int>("number"); // 0: the device node
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<bool>("starts");
    QTest::newRow("camera audio") << "PTZ Dome Entrance" << 2 << int(TREE_NODE_CAM_AUDIO) << true;
    QTest::newRow("recorder audio") << "NVR Lobby" << 23 << int(TREE_NODE_AUDIO) << true;
    QTest::newRow("offline audio") << "Audio Unit" << 2 << int(TREE_NODE_AUDIO) << false;
    QTest::newRow("device") << "Audio Unit" << 0 << int(TREE_NODE_DEVICE) << false;
}

void TestIntercomForm::doubleClickStartsOnlineAudio()
{
    QFETCH(QString, device);
    QFETCH(int, number);
    QFETCH(int, nodeType);
    QFETCH(bool, starts);
    const long long dev = simctl::DeviceIdByName(device.toStdString());
    const qint64 id = number > 0 ? CChannelBean::MakeId(dev, number) : dev;
    // qOverload picks the CHN_ID form of the overloaded start_intercom signal.
    QSignalSpy asked(m_form->GetVideoPlay(), qOverload<CHN_ID>(&VideoPlay::start_intercom));
    QVERIFY(DoubleClickNode(m_form->GetPanel(), id, nodeType));
    // Only online audio channels ask for a talk. The offline channel and the device node ask for
    // nothing, and no talk runs.
    QCOMPARE(asked.count(), starts ? 1 : 0);
    if (starts)
        QTRY_COMPARE(Voice().lTalkChnId, static_cast<CHN_ID>(id));
    else
        QVERIFY(!Voice().TalkRuns());
}

// Devices of kind 0, 4 and 5 only, and under them the channels that can talk.
void TestIntercomForm::treeListsTalkChannelsOfAudioKinds()
{
    IntercomPanel* panel = m_form->GetPanel();
    // MiniAudio can talk but not broadcast, and it is still listed. The NVR's video channel and
    // the two non-audio devices are not listed.
    QVERIFY(NodeIndex(panel, MiniAudio(), TREE_NODE_AUDIO).isValid()); // talk only
    QVERIFY(NodeIndex(panel, LobbyAudio(), TREE_NODE_AUDIO).isValid());
    QVERIFY(!NodeIndex(panel, Chn("NVR Lobby", 1), TREE_NODE_VIDEO).isValid());
    QVERIFY(!NodeIndex(panel, simctl::DeviceIdByName("Decoder Wall"), TREE_NODE_DEVICE).isValid());
    QVERIFY(!NodeIndex(panel, simctl::DeviceIdByName("Door Controller"), TREE_NODE_DEVICE).isValid());
    // A channel that can only broadcast is no talk channel.
    QCOMPARE(simctl::SetChannelRights(LobbyAudio(), CHANNEL_RIGHT_BROADCAST), 0);
    panel->ReloadTree();
    QVERIFY(!NodeIndex(panel, LobbyAudio(), TREE_NODE_AUDIO).isValid());
}

void TestIntercomForm::dropsOnDevicePicture_data()
{
    // "type" is the drag kind and "nodeType" is the dragged node's kind. Only a single dragged
    // audio or camera audio node is accepted.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("audio node") << int(TREE_DRAG_NODE) << int(TREE_NODE_AUDIO) << true;
    QTest::newRow("camera audio node") << int(TREE_DRAG_NODE) << int(TREE_NODE_CAM_AUDIO) << true;
    QTest::newRow("video node") << int(TREE_DRAG_NODE) << int(TREE_NODE_VIDEO) << false;
    QTest::newRow("checked channels") << int(TREE_DRAG_CHECKED_CHANNELS) << int(TREE_NODE_AUDIO) << false;
}

// The whole 64-bit id arrives: channel 3 of a device with a high id.
void TestIntercomForm::dropsOnDevicePicture()
{
    QFETCH(int, type);
    QFETCH(int, nodeType);
    QFETCH(bool, accepted);
    IntercomDevice* picture = m_form->GetDevicePicture();
    // The id travels as a qlonglong property, so a device id this large must survive the drop
    // intact.
    const qint64 id = CChannelBean::MakeId(0x7FFF0001LL, 3);
    QMimeData mime;
    mime.setProperty("type", type);
    mime.setProperty("lNodeType", nodeType);
    mime.setProperty("id", QVariant::fromValue<qlonglong>(id));
    QSignalSpy dropped(picture, &IntercomDevice::play_audio);
    // The drop is sent even after a refused enter. play_audio must then stay silent, so the
    // refusal on enter is not the only guard.
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &drop);
    QCOMPARE(dropped.count(), accepted ? 1 : 0);
    if (accepted)
        QCOMPARE(dropped.first().at(0).toLongLong(), id);
}

// A talk with a camera's audio: the camera live on stream 0, the labels, the
// badge; microphone and volume changes leave the video alone.
void TestIntercomForm::talkWithVideo()
{
    VideoPlay* pane = m_form->GetVideoPlay();
    // play_live carries the video channel as its second argument and the stream as its third.
    QSignalSpy plays(pane, &VideoPlay::play_live);
    QVERIFY(StartTalk(DomeAudio(), TREE_NODE_CAM_AUDIO));
    QTRY_COMPARE(plays.count(), 1);
    QCOMPARE(plays.first().at(1).toLongLong(), DomeVideo());
    QCOMPARE(plays.first().at(2).toInt(), 0);
    QTRY_COMPARE(Label("lblName"), QStringLiteral("Channel: PTZ Dome Entrance Audio"));
    QCOMPARE(Label("lblStatus"), QStringLiteral("Two-way audio in use"));
    QVERIFY(pane->isVisible());
    QVERIFY(!m_form->GetDevicePicture()->isVisible());
    QTRY_COMPARE(pane->GetPlayStatus().chnId, DomeVideo());
    // The badge follows within the tree's refresh.
    IntercomPanel* panel = m_form->GetPanel();
    // A tree node shows the talk badge as an overlay icon. A node that cannot be found counts as
    // having no badge.
    auto badge = [panel](CHN_ID chn, int nodeType) {
        const TreeItem* item = TreeModel::ItemFromIndex(NodeIndex(panel, chn, nodeType));
        return item && item->overlayIcons.contains(QStringLiteral(":/pic/status/intercom_sign.png"));
    };
    QTRY_VERIFY(badge(DomeAudio(), TREE_NODE_CAM_AUDIO));
    QVERIFY(!badge(LobbyAudio(), TREE_NODE_AUDIO));

    // Microphone off and a speaker volume: the library hears them, the video plays on.
    IntercomPlayCtrl* bar = m_form->GetPlayCtrl();
    auto* mic = bar->findChild<QPushButton*>(QStringLiteral("Mic1"));
    QTRY_VERIFY(mic->isEnabled());
    // Mic1 switches the microphone off, and it shows as checked once the library reports the
    // microphone off.
    QTest::mouseClick(mic, Qt::LeftButton);
    QTRY_COMPARE(Voice().nMicOn, 0);
    // The first slider is the speaker volume.
    bar->findChildren<QSlider*>().value(0)->setValue(150);
    QTRY_COMPARE(Voice().nSpeakerVolume, 150);
    // After the wait, play_live has still been emitted only once, so the microphone and volume
    // changes did not restart the video.
    QTest::qWait(100);
    QCOMPARE(plays.count(), 1);
    QTRY_VERIFY(mic->isChecked());

    // Stop from the bar: the no-talk look.
    auto* stop = bar->findChild<QPushButton*>(QStringLiteral("MicOn"));
    QVERIFY(stop->isChecked());
    QTest::mouseClick(stop, Qt::LeftButton);
    QTRY_VERIFY(!Voice().TalkRuns());
    QTRY_COMPARE(Label("lblName"), QString());
    QCOMPARE(Label("lblStatus"), QString());
    QTRY_VERIFY(!stop->isEnabled());
    QVERIFY(!stop->isChecked());
    QTRY_COMPARE(pane->GetPlayStatus().playType, int(VIDEO_PLAY_IDLE));
}

// A drop of a channel without video moves the talk: the device picture stands in.
void TestIntercomForm::talkMovesToChannelWithoutVideo()
{
    QVERIFY(StartTalk(DomeAudio(), TREE_NODE_CAM_AUDIO));
    QTRY_COMPARE(m_form->GetVideoPlay()->GetPlayStatus().chnId, DomeVideo());
    QMimeData mime;
    mime.setProperty("type", int(TREE_DRAG_NODE));
    mime.setProperty("lNodeType", int(TREE_NODE_AUDIO));
    mime.setProperty("id", QVariant::fromValue<qlonglong>(MiniAudio()));
    // A drop on the video pane moves the talk to MiniAudio, which has no video. The pane then goes
    // idle and the device picture replaces it.
    QVERIFY(DropOn(m_form->GetVideoPlay(), mime));
    QTRY_COMPARE(Voice().lTalkChnId, MiniAudio());
    QTRY_VERIFY(m_form->GetDevicePicture()->isVisible());
    QVERIFY(!m_form->GetVideoPlay()->isVisible());
    QVERIFY(m_form->IsAudioOnly());
    QCOMPARE(Label("lblName"), QStringLiteral("Channel: Intercom"));
    QTRY_COMPARE(m_form->GetVideoPlay()->GetPlayStatus().playType, int(VIDEO_PLAY_IDLE));
}

void TestIntercomForm::broadcastInUseAsks_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TestIntercomForm::broadcastInUseAsks()
{
    QFETCH(bool, yes);
    // The broadcast is started in the library. The wait is on the form's own copy of the state, so
    // the question is asked from what the form knows.
    QCOMPARE(Svc()->AvStartBroadcast({ UnitAudio(1) }), 0);
    QTRY_VERIFY(m_form->GetVoiceState().BroadcastInUse());
    modaltest::BoxAnswerer answer(yes);
    QVERIFY(DoubleClickNode(m_form->GetPanel(), LobbyAudio(), TREE_NODE_AUDIO));
    // On yes, the broadcast stops and the talk starts on Lobby. On no, the broadcast keeps running
    // and no talk starts.
    QCOMPARE(answer.texts, QStringList { QStringLiteral("Broadcast is in use. Stop now?") });
    if (yes) {
        QTRY_COMPARE(Voice().lTalkChnId, LobbyAudio());
        QVERIFY(!Voice().BroadcastInUse());
    } else {
        QTest::qWait(100);
        QVERIFY(!Voice().TalkRuns());
        QVERIFY(Voice().BroadcastInUse());
    }
}

void TestIntercomForm::pendingRequestWaits()
{
    // A pending start on MiniAudio blocks a talk on another channel. The box only informs, and
    // after the request clears, nothing has started.
    simctl::SetVoiceRequest(VOICE_REQUEST_STARTING, MiniAudio());
    modaltest::BoxAnswerer answer(true);
    QVERIFY(DoubleClickNode(m_form->GetPanel(), LobbyAudio(), TREE_NODE_AUDIO));
    QCOMPARE(answer.texts,
        QStringList { QStringLiteral("Still processing the request to start audio from Intercom. Please wait.") });
    simctl::SetVoiceRequest(VOICE_REQUEST_NONE, MiniAudio());
    QTest::qWait(50);
    QVERIFY(!Voice().TalkRuns());
}

// The talking device goes offline: the library ends the talk, the pane stops
// from the library's thread, the labels empty.
void TestIntercomForm::offlineEndsTalk()
{
    QVERIFY(StartTalk(DomeAudio(), TREE_NODE_CAM_AUDIO));
    QTRY_COMPARE(m_form->GetVideoPlay()->GetPlayStatus().chnId, DomeVideo());
    // Marking the device offline makes the library end the talk. The pane's play status is then
    // read from the library through its window handle.
    QCOMPARE(simctl::SetDeviceStatus(simctl::DeviceIdByName("PTZ Dome Entrance"), SVC_ERR_DEVICE_OFFLINE), 0);
    QTRY_VERIFY(!Voice().TalkRuns());
    QTRY_COMPARE(Label("lblName"), QString());
    QCOMPARE(Label("lblStatus"), QString());
    CPlayStatusBean status;
    QCOMPARE(Svc()->AvPlayGetStatus(m_form->GetVideoPlay()->GetHwnd(), status), 0);
    QCOMPARE(status.playType, int(VIDEO_PLAY_IDLE));
}

// A talk whose channel cannot be read: no play request, no labels.
void TestIntercomForm::unreadTalkChannelPlaysNothing()
{
    QSignalSpy plays(m_form->GetVideoPlay(), &VideoPlay::play_live);
    // The form gets the state directly. The channel's device is not on the site, so the form can
    // read nothing: no play request, no name, and the video pane stays shown.
    m_form->UpdateVoiceStatus(TalkState(CChannelBean::MakeId(0x7FFF0001LL, 2)));
    QCOMPARE(plays.count(), 0);
    QCOMPARE(Label("lblName"), QString());
    QVERIFY(m_form->GetVideoPlay()->isVisible());
    // Every state of one talk plays its video once.
    m_form->UpdateVoiceStatus(TalkState(DomeAudio()));
    m_form->UpdateVoiceStatus(TalkState(DomeAudio()));
    QCOMPARE(plays.count(), 1);
}

void TestIntercomForm::showReadsTheState()
{
    // The talk and microphone volume change while the form is hidden. Showing it must read the
    // library's state, check MicOn, and send no play request, since MiniAudio has no video.
    m_form->hide();
    QCOMPARE(Svc()->AvStartIntercom(MiniAudio()), 0);
    QCOMPARE(Svc()->AvSetMicVolume(40), 0);
    simctl::WaitEventsDelivered();
    QSignalSpy plays(m_form->GetVideoPlay(), &VideoPlay::play_live);
    m_form->show();
    QCOMPARE(m_form->GetVoiceState().nMicVolume, 40);
    QVERIFY(m_form->findChild<QPushButton*>(QStringLiteral("MicOn"))->isChecked());
    QCOMPARE(plays.count(), 0);
}

void TestIntercomForm::failures_data()
{
    // A failed microphone or output switch shows nothing. Failed channel-list reads are shown.
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("shown");
    QTest::newRow("talk start") << "AvStartIntercom" << int(SVC_ERR_VOICE_BUSY) << true;
    QTest::newRow("talk stop") << "AvStopIntercom" << int(SVC_ERR_TIMEOUT) << true;
    QTest::newRow("speaker volume") << "AvSetSpeakerVolume" << int(SVC_ERR_INVALID_ARG) << true;
    QTest::newRow("mic volume") << "AvSetMicVolume" << int(SVC_ERR_INVALID_ARG) << true;
    QTest::newRow("microphone switch") << "AvMicClose" << int(SVC_ERR_FAILED) << false;
    QTest::newRow("audio output switch") << "AvSpeakerClose" << int(SVC_ERR_FAILED) << false;
    QTest::newRow("channel list") << "DevGetChannelList" << int(SVC_ERR_TIMEOUT) << true;
    QTest::newRow("group channel list") << "DevGetLogicChannelList" << int(SVC_ERR_TIMEOUT) << true;
}

// Each failure: its text (or silence where the tab has none); the library's
// state stays as it was.
void TestIntercomForm::failures()
{
    QFETCH(QString, op);
    QFETCH(int, code);
    QFETCH(bool, shown);
    const bool startFails = op == QLatin1String("AvStartIntercom");
    // A failed start and the channel-list reads need no running talk. Every other operation needs
    // one before the fault is armed.
    if (!startFails && !op.contains(QLatin1String("ChannelList"))) {
        QVERIFY(StartTalk(MiniAudio(), TREE_NODE_AUDIO));
        QTRY_VERIFY(m_form->GetPlayCtrl()->findChild<QPushButton*>(QStringLiteral("MicOn"))->isChecked());
    }
    const CVoiceStateInfo before = Voice();
    // The fault is armed after the setup and the snapshot, so only the action below meets it.
    simctl::FailNext(op.toStdString(), 1, code);
    IntercomPlayCtrl* bar = m_form->GetPlayCtrl();
    if (startFails)
        QVERIFY(DoubleClickNode(m_form->GetPanel(), LobbyAudio(), TREE_NODE_AUDIO));
    else if (op == QLatin1String("AvStopIntercom"))
        QTest::mouseClick(bar->findChild<QPushButton*>(QStringLiteral("MicOn")), Qt::LeftButton);
    else if (op == QLatin1String("AvSetSpeakerVolume"))
        bar->findChildren<QSlider*>().value(0)->setValue(7);
    else if (op == QLatin1String("AvSetMicVolume"))
        bar->findChildren<QSlider*>().value(1)->setValue(7);
    else if (op == QLatin1String("AvMicClose"))
        QTest::mouseClick(bar->findChild<QPushButton*>(QStringLiteral("Mic1")), Qt::LeftButton);
    else if (op == QLatin1String("AvSpeakerClose"))
        QTest::mouseClick(bar->findChild<QPushButton*>(QStringLiteral("Speaker1")), Qt::LeftButton);
    else
        m_form->GetPanel()->ReloadTree();
    // The expected text comes from the same TxtErrCode table the form uses.
    const QStringList expected = shown ? QStringList { TxtErrCode::GetInstance()->GetErrText(code) } : QStringList();
    if (shown)
        QTRY_COMPARE(m_popups->Texts(), expected);
    // After waiting, the texts are compared again, so a late second message or a late silent-case
    // message would fail.
    QTest::qWait(100);
    QCOMPARE(m_popups->Texts(), expected);
    const CVoiceStateInfo after = Voice();
    QCOMPARE(after.lTalkChnId, before.lTalkChnId);
    QCOMPARE(after.nMicOn, before.nMicOn);
    QCOMPARE(after.nMicVolume, before.nMicVolume);
    QCOMPARE(after.nSpeakerVolume, before.nSpeakerVolume);
    QCOMPARE(after.nSpeakerOn, before.nSpeakerOn);
    // The bar shows what the library has, not the click.
    if (after.TalkRuns()) {
        QCOMPARE(bar->findChild<QPushButton*>(QStringLiteral("Mic1"))->isChecked(), after.nMicOn == 0);
        QCOMPARE(bar->findChild<QPushButton*>(QStringLiteral("Speaker1"))->isChecked(), after.nSpeakerOn == 0);
    }
}

ORVANE_TEST(TestIntercomForm);
#include "tst_intercom_form.moc"
