// The broadcast form on the broadcast page: the list from the ticks, start,
// change and stop, each channel's state and audio, the microphone, and the
// library's failures.
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QtTest>

#include <atomic>
#include <memory>
#include <mutex>

#include "audio/audio_form.h"
#include "audio/broadcast_form.h"
#include "audio/broadcast_panel.h"
#include "audio/intercom_play_ctrl.h"
#include "audio_test_util.h"
#include "common/txt_err_code.h"
#include "kit/custom_table_wdt.h"
#include "modal_answerers.h"
#include "popup_log.h"
#include "test_registry.h"

using namespace audiotest;

namespace {

// Watches voice states for as long as the object exists. The constructor attaches it and the
// destructor detaches it, so a test constructs it only after the states it wants to ignore have
// gone by. Each delivered state adds its microphone volume and bumps the count. The readers take
// the same mutex as the delivering side.
class StateCounter : public IObserver<CVoiceStateInfo> {
public:
    StateCounter() { Svc()->AvAttachVoiceTalkManager(this); }
    ~StateCounter() override { Svc()->AvDetachVoiceTalkManager(this); }
    void OnServiceEvent(const CVoiceStateInfo& state) override
    {
        // Delivery may come from the library's side while the test reads, so both fields change
        // only under the lock.
        std::lock_guard<std::mutex> lock(mutex);
        micVolumes.push_back(state.nMicVolume);
        ++count;
    }
    int Count()
    {
        // This first waits on simctl::WaitEventsDelivered, so the count includes events the test
        // already caused. It then reads under the lock.
        simctl::WaitEventsDelivered();
        std::lock_guard<std::mutex> lock(mutex);
        return count;
    }
    // The vector is returned by value, so the test keeps a snapshot that later deliveries cannot
    // change.
    std::vector<int> MicVolumes()
    {
        simctl::WaitEventsDelivered();
        std::lock_guard<std::mutex> lock(mutex);
        return micVolumes;
    }
    // These fields are public but are meant to be touched only under this mutex.
    std::mutex mutex;
    std::vector<int> micVolumes;
    int count = 0;
};

} // namespace

// Each test gets a freshly reset site, an admin login and a broadcast-mode audio page shown on
// screen. The helpers act the way a user would: ticking tree nodes and clicking the bar. The
// library is then read directly through Voice().
class TestBroadcastForm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shownBarIsInBroadcastMode();
    void ticksMakeRowsAndStartShowsStates();
    void audioSwitchReachesTheLibrary();
    void tickWhileRunningModifies();
    void limitKeeps128();
    void startAsksDuringTalk_data();
    void startAsksDuringTalk();
    void pendingRequestShowsWait_data();
    void pendingRequestShowsWait();
    void startWithoutTicks();
    void deleteRows();
    void micVolumeBurstSendsLastValue();
    void eventBurstRefreshesOnce();
    void removedChannelLeavesIdleList();
    void failuresKeepState_data();
    void failuresKeepState();
    void rowsTypeTheirDevice_data();
    void rowsTypeTheirDevice();

private:
    // This returns false when the node is not in the panel's tree. Camera audio nodes need
    // TREE_NODE_CAM_AUDIO, because the default type would not find them.
    bool Tick(CHN_ID chn, int nodeType = TREE_NODE_AUDIO);
    // The same "SpeakerOn" button both starts and stops a broadcast. The helper refuses to click
    // it when it is hidden or disabled, so the caller's QVERIFY fails instead of passing on a
    // click that did nothing.
    bool StartFromBar();
    QString Status(int row) const;
    QComboBox* Audio(int row) const;
    // This reads the library's voice state, not the form's copy. The call's result code is
    // ignored, so a failed read gives a default-built state.
    CVoiceStateInfo Voice() const;

    // The popup log outlives the page. It is created before the page and destroyed after it, so
    // messages raised while the page is built or torn down are still caught.
    std::unique_ptr<PopupLog> m_popups;
    std::unique_ptr<AudioForm> m_page;
    // This is owned by m_page and dangles once the page is reset in cleanup.
    BroadcastForm* m_form = nullptr;
};

// The order matters. The site is reset and the admin logged in before the page exists, and the
// page loads its tree in InitPage. The window must be exposed before the visibility checks below
// mean anything.
void TestBroadcastForm::init()
{
    FreshSite();
    QVERIFY(LoginAdmin());
    m_popups.reset(new PopupLog);
    // The Broadcast mode makes the page show the broadcast form that GetBroadcastForm returns.
    m_page.reset(new AudioForm(AudioPageMode::Broadcast, nullptr));
    m_page->resize(1200, 700);
    m_page->InitPage();
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    m_form = m_page->GetBroadcastForm();
    QVERIFY(m_form->isVisible());
}

// The page goes first, so none of its handlers react to the stop calls below.
void TestBroadcastForm::cleanup()
{
    m_page.reset();
    m_popups.reset();
    // Faults are cleared before the stop calls, so a fault left armed by a test cannot make these
    // teardown calls fail.
    simctl::ClearFaults();
    // Both the broadcast and the talk are stopped, because several tests start one or the other
    // directly in the library.
    Svc()->AvStopBroadcast();
    Svc()->AvStopIntercom();
    Svc()->SessionLogout();
    simctl::ResetSite();
}

bool TestBroadcastForm::Tick(CHN_ID chn, int nodeType)
{
    BroadcastPanel* panel = m_form->GetPanel();
    const QModelIndex index = NodeIndex(panel, chn, nodeType);
    if (!index.isValid())
        return false;
    // The tick goes through the model's check state, the same path a checkbox click takes. The
    // form then rebuilds its list from it asynchronously.
    return panel->GetTreeModel()->setData(index, Qt::Checked, Qt::CheckStateRole);
}

bool TestBroadcastForm::StartFromBar()
{
    auto* start = m_form->GetPlayCtrl()->findChild<QPushButton*>(QStringLiteral("SpeakerOn"));
    if (!start || !start->isVisible() || !start->isEnabled())
        return false;
    QTest::mouseClick(start, Qt::LeftButton);
    return true;
}

QString TestBroadcastForm::Status(int row) const
{
    const QTableWidgetItem* item = m_form->GetTable()->item(row, BroadcastForm::COL_STATUS);
    return item ? item->text() : QStringLiteral("<none>");
}

QComboBox* TestBroadcastForm::Audio(int row) const
{
    // This is null when the cell holds no widget or a widget that is not a QComboBox.
    return qobject_cast<QComboBox*>(m_form->GetTable()->cellWidget(row, BroadcastForm::COL_AUDIO));
}

CVoiceStateInfo TestBroadcastForm::Voice() const
{
    CVoiceStateInfo state;
    Svc()->AvGetVoiceStatus(state);
    return state;
}

// Shown before any state arrived: the bar already follows the library.
void TestBroadcastForm::shownBarIsInBroadcastMode()
{
    // The bar is shared with two-way audio. In broadcast mode the talk-only buttons are hidden and
    // only the start button is offered.
    IntercomPlayCtrl* bar = m_form->GetPlayCtrl();
    QVERIFY(bar->findChild<QPushButton*>(QStringLiteral("Speaker1"))->isHidden());
    QVERIFY(bar->findChild<QPushButton*>(QStringLiteral("MicOn"))->isHidden());
    auto* start = bar->findChild<QPushButton*>(QStringLiteral("SpeakerOn"));
    QVERIFY(start->isVisible() && start->isEnabled() && !start->isChecked());
    // The second slider in findChildren order is the one the other tests drive as the microphone
    // volume. It starts at 100.
    QCOMPARE(bar->findChildren<QSlider*>().value(1)->value(), 100);
}

// Three ticks, one offline: three rows; started, the open ones say so and
// the offline one gives its reason.
void TestBroadcastForm::ticksMakeRowsAndStartShowsStates()
{
    // The dome's channel is a camera audio node. The test setup expects it to be reported offline
    // once a broadcast starts.
    QVERIFY(Tick(UnitAudio(1)));
    QVERIFY(Tick(UnitAudio(2)));
    QVERIFY(Tick(DomeAudio(), TREE_NODE_CAM_AUDIO));
    QTableWidget* table = m_form->GetTable();
    // Rows appear only after the form handles the ticks, so the count is polled.
    QTRY_COMPARE(table->rowCount(), 3);
    // While idle, a row has no status, and its audio switch is disabled with nothing selected.
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(Status(row), QString());
        QVERIFY(!Audio(row)->isEnabled());
        QCOMPARE(Audio(row)->currentIndex(), -1);
    }
    QVERIFY(StartFromBar());
    // The library must report the broadcast first. Row 0's status then shows that the form has
    // taken in the new state.
    QTRY_VERIFY(Voice().BroadcastInUse());
    QTRY_COMPARE(Status(0), QStringLiteral("Broadcast in use"));
    // Row order is not fixed, so statuses and types are gathered and counted rather than compared
    // by index.
    QStringList statuses;
    QStringList types;
    for (int row = 0; row < table->rowCount(); ++row) {
        statuses << Status(row);
        types << table->item(row, BroadcastForm::COL_TYPE)->text();
    }
    // The started list keeps all three ticks: 2 rows in use plus 1 offline row.
    QCOMPARE(table->rowCount(), 3);
    QVERIFY(statuses.contains(QStringLiteral("camera offline")));
    QCOMPARE(statuses.count(QStringLiteral("Broadcast in use")), 2);
    QCOMPARE(types.count(QStringLiteral("IPC")), 1);
    QCOMPARE(types.count(QStringLiteral("Audio Unit")), 2);
    // A row's audio switch is usable, and reads "On", only when its channel is in the broadcast.
    // The offline row stays disabled and blank.
    for (int row = 0; row < table->rowCount(); ++row) {
        const bool open = Status(row) == QLatin1String("Broadcast in use");
        QCOMPARE(Audio(row)->isEnabled(), open);
        QCOMPARE(Audio(row)->currentText(), open ? QStringLiteral("On") : QString());
    }
    // The bar: running, stop offered.
    auto* start = m_form->GetPlayCtrl()->findChild<QPushButton*>(QStringLiteral("SpeakerOn"));
    // While running, the start button stays checked and its tooltip offers stopping.
    QVERIFY(start->isChecked());
    QCOMPARE(start->toolTip(), QStringLiteral("Stop Voice Broadcast"));
    QTest::mouseClick(start, Qt::LeftButton);
    QTRY_VERIFY(!Voice().BroadcastInUse());
    // Idle again: the list is the ticks.
    QTRY_COMPARE(Status(0), QString());
    QCOMPARE(table->rowCount(), 3);
    QVERIFY(!start->isChecked());
}

// The row's audio switch goes straight to the library. The checks read the channel's audio flag
// right after the activation, before any new state arrives.
void TestBroadcastForm::audioSwitchReachesTheLibrary()
{
    QVERIFY(Tick(UnitAudio(1)));
    QVERIFY(StartFromBar());
    QTRY_VERIFY(Audio(0) && Audio(0)->isEnabled());
    QComboBox* combo = Audio(0);
    // The item whose data is 0 is the "Off" entry.
    const int off = combo->findData(0);
    combo->setCurrentIndex(off);
    // activated is sent by hand because setCurrentIndex alone does not emit it, and the form
    // reacts to activated.
    emit combo->activated(off);
    CChannelBean chn;
    QCOMPARE(Svc()->GetChnInfo(UnitAudio(1), chn), 0);
    // The open bit must already be clear at this point, so the call happened synchronously during
    // the activation.
    QCOMPARE(chn.audioFlags & AUDIO_FLAG_OPEN, 0);
    // The next state shows it.
    QTRY_COMPARE(Audio(0)->currentText(), QStringLiteral("Off"));
    QVERIFY(Audio(0)->isEnabled());
}

// While running, a tick goes to the library; the rows follow its next state.
void TestBroadcastForm::tickWhileRunningModifies()
{
    // A tick made while a broadcast runs changes the running broadcast instead of only adding a
    // row.
    QVERIFY(Tick(UnitAudio(1)));
    QVERIFY(StartFromBar());
    QTRY_COMPARE(Status(0), QStringLiteral("Broadcast in use"));
    QVERIFY(Tick(LobbyAudio()));
    // The library's list grows to 2 first. The table then follows the next state, and its second
    // row shows the new channel as in use.
    QTRY_COMPARE(Voice().lstBroadcast.size(), size_t(2));
    QTRY_COMPARE(m_form->GetTable()->rowCount(), 2);
    QTRY_COMPARE(Status(1), QStringLiteral("Broadcast in use"));
}

// 130 ticked audio channels: 128 stay, the ticks follow, the operator is told.
void TestBroadcastForm::limitKeeps128()
{
    // 126 extra audio channels on the Audio Unit, plus the site's own broadcast-capable audio
    // channels on the three devices, make the 130 asserted below.
    const long long dev = simctl::DeviceIdByName("Audio Unit");
    for (int i = 0; i < 126; ++i)
        QVERIFY(simctl::AddChannel(dev, CHANNEL_TYPE_AUDIO, "Extra " + std::to_string(i)) > 0);
    // ResetForm runs after the channels are added and before any ticks, so the panel's tree
    // includes them.
    m_form->ResetForm();
    BroadcastPanel* panel = m_form->GetPanel();
    QList<CHN_ID> all;
    std::list<CChannelBean> channels;
    for (const char* device : { "Audio Unit", "PTZ Dome Entrance", "NVR Lobby" }) {
        channels.clear();
        // Only channels with the broadcast right are fetched. A result of 0 means success.
        QCOMPARE(Svc()->DevGetChannelList(simctl::DeviceIdByName(device), CHANNEL_TYPE_AUDIO, CHANNEL_RIGHT_BROADCAST,
                     channels),
            0);
        for (const CChannelBean& c : channels)
            all.append(c.id);
    }
    QCOMPARE(all.size(), 130);
    // Ticked all at once, as a click on their organisation would.
    panel->SetCheckedChns(all, TREE_NODE_AUDIO | TREE_NODE_CAM_AUDIO, true);
    // The form acts on check_changed. Emitting it once gives it all 130 ticks in one pass.
    emit panel->check_changed();
    // The table stops at 128 and the operator gets the limit message. The tree's ticks are cut
    // back to the same 128, and false means all ticked channels are read, not a subset.
    QTRY_COMPARE(m_form->GetTable()->rowCount(), 128);
    QTRY_VERIFY(m_popups->Texts().contains(QStringLiteral("Up to 128 channels are allowed.")));
    QList<CHN_ID> ticked;
    QVERIFY(panel->GetCheckedChns(ticked, false));
    QCOMPARE(ticked.size(), 128);
}

void TestBroadcastForm::startAsksDuringTalk_data()
{
    // "yes" is the answer given to the question about stopping the running talk.
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TestBroadcastForm::startAsksDuringTalk()
{
    QFETCH(bool, yes);
    // The talk is started in the library, outside the form. The form only learns of it from the
    // state it is sent.
    QCOMPARE(Svc()->AvStartIntercom(MiniAudio()), 0);
    QTRY_VERIFY(!m_form->GetPlayCtrl()->findChild<QPushButton*>(QStringLiteral("SpeakerOn"))->isChecked());
    QTest::qWait(50); // the talk's state reached the page
    QVERIFY(Tick(UnitAudio(1)));
    QTRY_COMPARE(m_form->GetTable()->rowCount(), 1);
    // The answerer is set up before the click because the question box is modal. It records the
    // box's text and answers yes or no.
    modaltest::BoxAnswerer answer(yes);
    QVERIFY(StartFromBar());
    QCOMPARE(answer.texts, QStringList { QStringLiteral("Two-way audio is in use with channel Intercom. Stop now?") });
    // On yes, the talk ends and the broadcast starts. On no, nothing changes and the start button
    // falls back to unchecked.
    if (yes) {
        QTRY_VERIFY(Voice().BroadcastInUse());
        QVERIFY(!Voice().TalkRuns());
    } else {
        // A short wait lets any queued action run, so the following checks prove that nothing
        // started.
        QTest::qWait(50);
        QVERIFY(Voice().TalkRuns());
        QVERIFY(!Voice().BroadcastInUse());
        QVERIFY(!m_form->GetPlayCtrl()->findChild<QPushButton*>(QStringLiteral("SpeakerOn"))->isChecked());
    }
}

void TestBroadcastForm::pendingRequestShowsWait_data()
{
    // "state" is the pending-request kind set on the talk channel, and "text" is the message the
    // start must show for it. The channel's name in the texts is Intercom.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::newRow("starting") << int(VOICE_REQUEST_STARTING)
                              << "Still processing the request to start audio from Intercom. Please wait.";
    QTest::newRow("closing") << int(VOICE_REQUEST_CLOSING)
                             << "Still processing the request to close audio from Intercom. Please wait.";
}

void TestBroadcastForm::pendingRequestShowsWait()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QVERIFY(Tick(UnitAudio(1)));
    // A pending request on the talk channel blocks the start. The box only informs, so answering
    // true still starts nothing.
    simctl::SetVoiceRequest(state, MiniAudio());
    modaltest::BoxAnswerer answer(true);
    QVERIFY(StartFromBar());
    QCOMPARE(answer.texts, QStringList { text });
    // The request is cleared before checking, and the broadcast must not have started at any
    // point.
    simctl::SetVoiceRequest(VOICE_REQUEST_NONE, MiniAudio());
    QVERIFY(!Voice().BroadcastInUse());
}

void TestBroadcastForm::startWithoutTicks()
{
    // With no ticks, starting only shows the selection message. The library is never asked to
    // start.
    QVERIFY(StartFromBar());
    QCOMPARE(m_popups->Texts(), QStringList { QStringLiteral("Please select at least one audio channel.") });
    QVERIFY(!Voice().BroadcastInUse());
    QVERIFY(!m_form->GetPlayCtrl()->findChild<QPushButton*>(QStringLiteral("SpeakerOn"))->isChecked());
}

void TestBroadcastForm::deleteRows()
{
    // btnDel deletes the checked rows.
    auto* del = m_form->findChild<QPushButton*>(QStringLiteral("btnDel"));
    QVERIFY(del);
    // On an empty table the button does nothing, not even the selection message.
    QTest::mouseClick(del, Qt::LeftButton); // empty table: nothing
    QCOMPARE(m_popups->Count(), 0);
    QVERIFY(Tick(UnitAudio(1)));
    QVERIFY(Tick(LobbyAudio()));
    auto* table = qobject_cast<CustomTableWdt*>(m_form->GetTable());
    QTRY_COMPARE(table->rowCount(), 2);
    // There are rows, but none is checked, so the selection message appears.
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(m_popups->Texts(), QStringList { QStringLiteral("Please select at least one record.") });
    // The "√" header ticks every row, then, all ticked, none.
    QHeaderView* header = table->horizontalHeader();
    // The click lands 5 px into the first header section at half the header's height, which is
    // where the check-all box sits.
    const QPoint checkColumn(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, checkColumn);
    QVERIFY(table->IsRowChecked(0) && table->IsRowChecked(1));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, checkColumn);
    QVERIFY(!table->IsRowChecked(0) && !table->IsRowChecked(1));
    // Row 0 is checked directly, and its channel id is kept from COL_NO's UserRole. The row left
    // after the delete must be the other channel.
    table->SetRowChecked(0, true);
    const CHN_ID first = table->item(0, BroadcastForm::COL_NO)->data(Qt::UserRole).toLongLong();
    QTest::mouseClick(del, Qt::LeftButton);
    QTRY_COMPARE(table->rowCount(), 1);
    QVERIFY(table->item(0, BroadcastForm::COL_NO)->data(Qt::UserRole).toLongLong() != first);
    // The row's own button.
    auto* rowDel = table->cellWidget(0, BroadcastForm::COL_DELETE)->findChild<QPushButton*>();
    QTest::mouseClick(rowDel, Qt::LeftButton);
    QTRY_COMPARE(table->rowCount(), 0);
    // Deleting rows also removes their ticks in the tree, so with no rows left GetCheckedChns
    // finds nothing and returns false.
    QList<CHN_ID> ticked;
    QVERIFY(!m_form->GetPanel()->GetCheckedChns(ticked, false));
}

// A burst of slider moves: the library hears the last value once.
void TestBroadcastForm::micVolumeBurstSendsLastValue()
{
    QVERIFY(Tick(UnitAudio(1)));
    QVERIFY(StartFromBar());
    // Waiting for the start's state before creating the counter keeps that state out of the count.
    QTRY_COMPARE(Status(0), QStringLiteral("Broadcast in use")); // the start's state arrived
    auto sliders = m_form->GetPlayCtrl()->findChildren<QSlider*>();
    QSlider* mic = sliders.value(1);
    QTRY_VERIFY(mic->isEnabled());
    // Only states caused by the slider burst below are recorded.
    StateCounter states;
    // The burst is 21 values, 10 through 30, set back to back.
    for (int v = 10; v <= 30; ++v)
        mic->setValue(v);
    QTRY_COMPARE(Voice().nMicVolume, 30);
    // The extra 250 ms gives any late send time to show up as a second state.
    QTest::qWait(250);
    const std::vector<int> seen = states.MicVolumes();
    QStringList values;
    for (int v : seen)
        values << QString::number(v);
    // Joining the volumes shows everything that was sent. "30" means exactly one state arrived and
    // it carried the last value, whereas sending each move would give "10 11 … 30".
    QCOMPARE(values.join(' '), QStringLiteral("30"));
}

// A burst of broadcast events: one refresh.
void TestBroadcastForm::eventBurstRefreshesOnce()
{
    // 20 identical change events for one channel must give exactly one new voice state.
    StateCounter states;
    CEventBean e;
    e.type = EVENT_BROADCAST_CHANGED;
    e.lParam[0] = UnitAudio(1);
    for (int i = 0; i < 20; ++i)
        simctl::InjectEvent(EVENT_GROUP_BROADCAST, e);
    QTRY_COMPARE(states.Count(), 1);
    // After 700 ms the count is checked again, so a refresh that arrived late would still be
    // counted.
    QTest::qWait(700);
    QCOMPARE(states.Count(), 1);
}

// While idle, a channel that left the site leaves the list and the ticks.
void TestBroadcastForm::removedChannelLeavesIdleList()
{
    // Both channels are ticked and the broadcast stays idle, so the list is just the ticks.
    QVERIFY(Tick(UnitAudio(1)));
    QVERIFY(Tick(LobbyAudio()));
    QTRY_COMPARE(m_form->GetTable()->rowCount(), 2);
    CEventBean e;
    e.type = EVENT_BROADCAST_CHANGED;
    e.lParam[0] = UnitAudio(1);
    // lParam[1] carries the kind of change. REMOVED is what makes the form drop the channel.
    e.lParam[1] = BROADCAST_CHANGE_REMOVED;
    simctl::InjectEvent(EVENT_GROUP_BROADCAST, e);
    QTRY_COMPARE(m_form->GetTable()->rowCount(), 1);
    // COL_NO's UserRole holds the channel id, which shows the Lobby row is the one that stayed.
    QCOMPARE(m_form->GetTable()->item(0, BroadcastForm::COL_NO)->data(Qt::UserRole).toLongLong(), LobbyAudio());
}

void TestBroadcastForm::failuresKeepState_data()
{
    // "op" is the library call made to fail once, "code" is its error, and "shown" tells whether
    // the form shows a message. A failed background refresh shows nothing.
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("shown");
    QTest::newRow("start") << "AvStartBroadcast" << int(SVC_ERR_BROADCAST_LIMIT) << true;
    QTest::newRow("stop") << "AvStopBroadcast" << int(SVC_ERR_TIMEOUT) << true;
    QTest::newRow("modify") << "AvModifyBroadcast" << int(SVC_ERR_FAILED) << true;
    QTest::newRow("audio switch") << "AvCtrlBroadcastVoice" << int(SVC_ERR_CHANNEL_OFFLINE) << true;
    QTest::newRow("microphone") << "AvMicClose" << int(SVC_ERR_FAILED) << true;
    QTest::newRow("mic volume") << "AvSetMicVolume" << int(SVC_ERR_INVALID_ARG) << true;
    QTest::newRow("refresh") << "AvRefreshBroadcastStatus" << int(SVC_ERR_TIMEOUT) << false;
}

// Each failure shows its text; the library's state and the bar stay as they were.
void TestBroadcastForm::failuresKeepState()
{
    QFETCH(QString, op);
    QFETCH(int, code);
    QFETCH(bool, shown);
    QVERIFY(Tick(UnitAudio(1)));
    QTRY_COMPARE(m_form->GetTable()->rowCount(), 1);
    // A failed start needs an idle form. Every other operation needs a running broadcast with an
    // enabled audio switch first.
    const bool startFails = op == QLatin1String("AvStartBroadcast");
    if (!startFails) {
        QVERIFY(StartFromBar());
        QTRY_VERIFY(Voice().BroadcastInUse());
        QTRY_VERIFY(Audio(0)->isEnabled());
    }
    // The snapshot is taken before the fault is armed, so the fault can only hit the action below.
    const CVoiceStateInfo before = Voice();
    // The fault is armed for the named operation with the row's error code.
    simctl::FailNext(op.toStdString(), 1, code);
    IntercomPlayCtrl* bar = m_form->GetPlayCtrl();
    if (startFails) {
        QVERIFY(StartFromBar());
    } else if (op == QLatin1String("AvStopBroadcast")) {
        QTest::mouseClick(bar->findChild<QPushButton*>(QStringLiteral("SpeakerOn")), Qt::LeftButton);
    } else if (op == QLatin1String("AvModifyBroadcast")) {
        QVERIFY(Tick(LobbyAudio()));
    } else if (op == QLatin1String("AvCtrlBroadcastVoice")) {
        // This activates the "Off" entry, whose data is 0, just as the audio switch test does.
        emit Audio(0)->activated(Audio(0)->findData(0));
    } else if (op == QLatin1String("AvMicClose")) {
        // Mic1 switches the broadcast microphone.
        QTest::mouseClick(bar->findChild<QPushButton*>(QStringLiteral("Mic1")), Qt::LeftButton);
    } else if (op == QLatin1String("AvSetMicVolume")) {
        bar->findChildren<QSlider*>().value(1)->setValue(42);
    } else {
        // An injected change event makes the form refresh from the library. That refresh is the
        // call that fails here.
        CEventBean e;
        e.type = EVENT_BROADCAST_CHANGED;
        e.lParam[0] = UnitAudio(1);
        simctl::InjectEvent(EVENT_GROUP_BROADCAST, e);
        QTest::qWait(700); // the refresh ran and failed
    }
    // The expected text comes from the same TxtErrCode table the form uses, keyed by the row's
    // code.
    if (shown)
        QTRY_COMPARE(m_popups->Texts(), QStringList { TxtErrCode::GetInstance()->GetErrText(code) });
    else
        QCOMPARE(m_popups->Texts(), QStringList());
    // The library's state is compared field by field with the snapshot, to show that the failed
    // call changed nothing.
    const CVoiceStateInfo after = Voice();
    QCOMPARE(after.BroadcastInUse(), before.BroadcastInUse());
    QCOMPARE(after.lstBroadcast.size(), before.lstBroadcast.size());
    QCOMPARE(after.nBroadcastMicOn, before.nBroadcastMicOn);
    QCOMPARE(after.nMicVolume, before.nMicVolume);
    auto* start = bar->findChild<QPushButton*>(QStringLiteral("SpeakerOn"));
    // The start button mirrors whether the library is broadcasting, not what was clicked.
    QCOMPARE(start->isChecked(), before.BroadcastInUse());
    // Mic1 is checked when the microphone is off, so after a failed close it must still match the
    // library's unchanged microphone state.
    if (op == QLatin1String("AvMicClose"))
        QCOMPARE(bar->findChild<QPushButton*>(QStringLiteral("Mic1"))->isChecked(), before.nBroadcastMicOn == 0);
}

void TestBroadcastForm::rowsTypeTheirDevice_data()
{
    // "device" and "number" give the channel, "nodeType" is its tree node kind, and "type" is the
    // text expected in the type column.
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<QString>("type");
    QTest::newRow("audio unit speaker") << "Audio Unit" << 1 << int(TREE_NODE_AUDIO) << "Audio Unit";
    QTest::newRow("camera audio") << "PTZ Dome Entrance" << 2 << int(TREE_NODE_CAM_AUDIO) << "IPC";
    QTest::newRow("recorder audio") << "NVR Lobby" << 23 << int(TREE_NODE_AUDIO) << "NVR";
}

void TestBroadcastForm::rowsTypeTheirDevice()
{
    QFETCH(QString, device);
    QFETCH(int, number);
    QFETCH(int, nodeType);
    QFETCH(QString, type);
    // Chn builds the channel id from the device name and the channel number.
    QVERIFY(Tick(Chn(device.toUtf8().constData(), number), nodeType));
    QTRY_COMPARE(m_form->GetTable()->rowCount(), 1);
    QCOMPARE(m_form->GetTable()->item(0, BroadcastForm::COL_TYPE)->text(), type);
}

ORVANE_TEST(TestBroadcastForm);
#include "tst_broadcast_form.moc"
