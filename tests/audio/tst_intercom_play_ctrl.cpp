// The audio control bar: its looks by mode and state, and the signals the
// operator's clicks and a state's volumes send.
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include "audio/intercom_play_ctrl.h"
#include "audio_test_util.h"
#include "records_video.h"
#include "test_registry.h"

using namespace audiotest;

namespace {

// Looks the button up by object name among all of the bar's descendants. The names passed in are
// the four buttons that the looks and clicks tests read.
QPushButton* Button(IntercomPlayCtrl& bar, const char* name)
{
    return bar.findChild<QPushButton*>(QLatin1String(name));
}

// The sliders share their style name: the speaker's comes first.
QSlider* Slider(IntercomPlayCtrl& bar, int n)
{
    // QList::value gives a null pointer for an index past the end instead of failing, so index 0
    // is the speaker's slider and index 1 the mic's.
    return bar.findChildren<QSlider*>().value(n);
}

// "pe" pressed and enabled, "r-" released and disabled, "h" hidden.
QString Look(QPushButton* b)
{
    // Hidden is checked first, so a hidden button shows only "h" whatever its checked or enabled
    // state. For example, a visible button that is checked and disabled reads "p-".
    if (b->isHidden())
        return QStringLiteral("h");
    return QString(b->isChecked() ? 'p' : 'r') + QString(b->isEnabled() ? 'e' : '-');
}

} // namespace

class TestIntercomPlayCtrl : public QObject {
    Q_OBJECT
private slots:
    void looks_data();
    void looks();
    void toolTips_data();
    void toolTips();
    void volumesFromStatesAndMoves();
    void clicksSendSignals();
};

void TestIntercomPlayCtrl::looks_data()
{
    // Each row sets the mode and the state's fields. It expects the four button codes joined by
    // single spaces, then two slider characters: the mic's first, then the speaker's.
    QTest::addColumn<bool>("intercom");
    QTest::addColumn<qlonglong>("talkChn");
    QTest::addColumn<qlonglong>("talkOn");
    QTest::addColumn<int>("micOn");
    QTest::addColumn<int>("speakerOn");
    QTest::addColumn<bool>("broadcastOn");
    QTest::addColumn<int>("broadcastChannels");
    // Mic1, Speaker1, MicOn, SpeakerOn; sliders mic, speaker enabled
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("sliders");
    // With no talk channel (-1), both mute buttons are pressed and disabled and the start button
    // is released. The next row shows that channel 0 with the talk flag set still counts as idle.
    QTest::newRow("talk: no talk") << true << -1LL << 0LL << 0 << 0 << false << 0 << "p- p- r- h" << "--";
    QTest::newRow("talk: flag without channel") << true << 0LL << 1LL << 1 << 1 << false << 0 << "p- p- r- h" << "--";
    // While talking, a pressed Mic1 or Speaker1 means that side is off. For example, output off
    // gives "re pe pe h" and disables only the speaker slider.
    QTest::newRow("talk: all on") << true << 5LL << 1LL << 1 << 1 << false << 0 << "re re pe h" << "ee";
    QTest::newRow("talk: mic on, output off") << true << 5LL << 1LL << 1 << 0 << false << 0 << "re pe pe h" << "e-";
    QTest::newRow("talk: mic off") << true << 5LL << 1LL << 0 << 1 << false << 0 << "pe re pe h" << "-e";
    // In broadcast mode, Speaker1 and MicOn are hidden, SpeakerOn starts the broadcast, and the
    // speaker slider is hidden. A broadcast counts as in use only when the flag is set and the
    // list is non-empty.
    QTest::newRow("broadcast: none") << false << -1LL << 0LL << 0 << 0 << false << 0 << "p- h h re" << "-h";
    QTest::newRow("broadcast: flag, empty list") << false << -1LL << 0LL << 0 << 0 << true << 0 << "p- h h re" << "-h";
    QTest::newRow("broadcast: in use") << false << -1LL << 0LL << 0 << 0 << true << 2 << "re h h pe" << "eh";
}

void TestIntercomPlayCtrl::looks()
{
    QFETCH(bool, intercom);
    QFETCH(qlonglong, talkChn);
    QFETCH(qlonglong, talkOn);
    QFETCH(int, micOn);
    QFETCH(int, speakerOn);
    QFETCH(bool, broadcastOn);
    QFETCH(int, broadcastChannels);
    QFETCH(QString, buttons);
    QFETCH(QString, sliders);
    IntercomPlayCtrl bar;
    // The mode is set on the field before SetVoiceState because the state is drawn according to
    // the mode.
    bar.m_bIntercomMode = intercom;
    CVoiceStateInfo state;
    state.lTalkChnId = talkChn;
    state.lTalkOn = talkOn;
    state.nMicOn = micOn;
    state.nSpeakerOn = speakerOn;
    // The broadcast mic flag stays 1 in every row, so the broadcast rows differ only in
    // lBroadcastOn and the number of listed channels.
    state.nBroadcastMicOn = 1;
    state.lBroadcastOn = broadcastOn ? 1 : 0;
    for (int i = 0; i < broadcastChannels; ++i)
        state.lstBroadcast.emplace_back(100 + i, 0);
    bar.SetVoiceState(state);
    const QStringList looks { Look(Button(bar, "Mic1")), Look(Button(bar, "Speaker1")), Look(Button(bar, "MicOn")),
        Look(Button(bar, "SpeakerOn")) };
    QCOMPARE(looks.join(' '), buttons);
    auto sliderLook = [](QSlider* s) { return s->isHidden() ? QChar('h') : QChar(s->isEnabled() ? 'e' : '-'); };
    // Index 1 comes first so the string reads mic then speaker, matching the sliders column.
    QCOMPARE(QString(sliderLook(Slider(bar, 1))) + sliderLook(Slider(bar, 0)), sliders);
}

void TestIntercomPlayCtrl::toolTips_data()
{
    QTest::addColumn<bool>("intercom");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("mic");
    QTest::addColumn<QString>("start");
    QTest::newRow("talk idle") << true << false << "Turn MIC On" << "Start Two-way Audio";
    QTest::newRow("talking") << true << true << "Turn MIC Off" << "Stop Two-way Audio";
    QTest::newRow("broadcast idle") << false << false << "Turn MIC On" << "Start Voice Broadcast";
    QTest::newRow("broadcasting") << false << true << "Turn MIC Off" << "Stop Voice Broadcast";
}

void TestIntercomPlayCtrl::toolTips()
{
    QFETCH(bool, intercom);
    QFETCH(bool, running);
    QFETCH(QString, mic);
    QFETCH(QString, start);
    IntercomPlayCtrl bar;
    bar.m_bIntercomMode = intercom;
    // A talk row starts from an active channel 5 or from -1, and an idle talk also clears lTalkOn.
    // A running broadcast adds one channel to an otherwise empty list.
    CVoiceStateInfo state = intercom ? TalkState(running ? 5 : -1) : BroadcastState({});
    if (!intercom && running)
        state.lstBroadcast.emplace_back(5, 0);
    if (intercom && !running)
        state.lTalkOn = 0;
    bar.SetVoiceState(state);
    QCOMPARE(Button(bar, "Mic1")->toolTip(), mic);
    // The start button differs by mode: MicOn in talk mode, SpeakerOn in broadcast mode.
    QCOMPARE(Button(bar, intercom ? "MicOn" : "SpeakerOn")->toolTip(), start);
}

// A state's volumes are shown (clamped to the slider) and not sent back; the
// operator's moves are sent from an enabled slider only.
void TestIntercomPlayCtrl::volumesFromStatesAndMoves()
{
    IntercomPlayCtrl bar;
    // The spies exist before SetVoiceState, so any signal sent while a state is applied would be
    // counted.
    QSignalSpy mic(&bar, &IntercomPlayCtrl::set_mic_vol);
    QSignalSpy speaker(&bar, &IntercomPlayCtrl::set_speaker_vol);
    CVoiceStateInfo state = TalkState(5);
    state.nMicVolume = 300;
    state.nSpeakerVolume = 90;
    bar.SetVoiceState(state);
    QCOMPARE(mic.count() + speaker.count(), 0);
    // A mic volume of 300 shows as 255, the slider's top, and the tooltip follows the shown value.
    QCOMPARE(Slider(bar, 1)->value(), 255);
    QCOMPARE(Slider(bar, 1)->toolTip(), QStringLiteral("255"));
    QCOMPARE(Slider(bar, 0)->toolTip(), QStringLiteral("90"));

    // Setting the value in code counts as an operator's move: set_mic_vol carries 120 and the
    // tooltip follows.
    Slider(bar, 1)->setValue(120);
    QCOMPARE(mic.count(), 1);
    QCOMPARE(mic.takeFirst().at(0).toInt(), 120);
    QCOMPARE(Slider(bar, 1)->toolTip(), QStringLiteral("120"));
    Slider(bar, 0)->setValue(10);
    QCOMPARE(speaker.count(), 1);

    // Output off: its slider is disabled and keeps quiet.
    state.nSpeakerOn = 0;
    bar.SetVoiceState(state);
    QVERIFY(!Slider(bar, 0)->isEnabled());
    // The disabled slider still takes the value but sends nothing, so the count stays at the
    // earlier 1.
    Slider(bar, 0)->setValue(20);
    QCOMPARE(speaker.count(), 1);
}

void TestIntercomPlayCtrl::clicksSendSignals()
{
    IntercomPlayCtrl bar;
    // The bar is shown and the test waits until it is exposed before any mouse clicks are made.
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Channel 5 with both sides on is the "all on" look: MicOn is pressed, and Mic1 and Speaker1
    // are released.
    bar.SetVoiceState(TalkState(5));
    QSignalSpy intercom(&bar, &IntercomPlayCtrl::ctrl_intercom);
    QSignalSpy mute(&bar, &IntercomPlayCtrl::set_mute);
    QSignalSpy silent(&bar, &IntercomPlayCtrl::set_silent);
    QTest::mouseClick(Button(bar, "MicOn"), Qt::LeftButton);
    QCOMPARE(intercom.count(), 1);
    // Clicking the pressed MicOn while talking sends ctrl_intercom with false and then true.
    QCOMPARE(intercom.first(), (QList<QVariant> { false, true }));
    QTest::mouseClick(Button(bar, "Mic1"), Qt::LeftButton);
    // From the unmuted "all on" state, a click on Mic1 sends set_mute(true) and a click on
    // Speaker1 sends set_silent(true).
    QCOMPARE(mute.takeFirst().at(0).toBool(), true);
    QTest::mouseClick(Button(bar, "Speaker1"), Qt::LeftButton);
    QCOMPARE(silent.takeFirst().at(0).toBool(), true);

    bar.m_bIntercomMode = false;
    // A default state in broadcast mode is an idle broadcast, so clicking SpeakerOn asks to start:
    // ctrl_broadcast(true).
    bar.SetVoiceState(CVoiceStateInfo());
    QSignalSpy broadcast(&bar, &IntercomPlayCtrl::ctrl_broadcast);
    QTest::mouseClick(Button(bar, "SpeakerOn"), Qt::LeftButton);
    QCOMPARE(broadcast.count(), 1);
    QCOMPARE(broadcast.first().at(0).toBool(), true);
}

ORVANE_TEST(TestIntercomPlayCtrl);
#include "tst_intercom_play_ctrl.moc"
