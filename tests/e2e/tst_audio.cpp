// The audio page through the real main window: the "Two-way Audio" tab, a
// talk with video, a talk moved to a channel without video, the bar, a talk
// ended by the library, closing and dragging out the tab, a relogin, and
// the operator's empty page; the broadcast page in the page host window.
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

#include "audio/audio_form.h"
#include "audio/broadcast_form.h"
#include "audio/broadcast_panel.h"
#include "audio/intercom_device.h"
#include "audio/intercom_form.h"
#include "audio/intercom_panel.h"
#include "audio/intercom_play_ctrl.h"
#include "e2e_util.h"
#include "kit/page_host_window.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "modal_answerers.h"
#include "popup_log.h"
#include "shell/module_btn.h"
#include "svc_instance.h"
#include "test_registry.h"
#include "video/video_play.h"

namespace {

CHN_ID Chn(const char* device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

CVoiceStateInfo Voice()
{
    CVoiceStateInfo state;
    Svc()->AvGetVoiceStatus(state);
    return state;
}

QString Label(QWidget* form, const char* name)
{
    auto* label = form->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<none>");
}

} // namespace

class TestAudioE2E : public QObject {
    Q_OBJECT

private:
    Frame* m_pFrame = nullptr;
    std::unique_ptr<PopupLog> m_popups;

    AudioForm* OpenPage(const char* user = e2e::kAdmin, const char* password = e2e::kAdminPwd)
    {
        m_pFrame = e2e::StartClient(user, password);
        if (!m_pFrame || !e2e::ClickModule(m_pFrame, PAGE_BTN_AUDIO))
            return nullptr;
        auto* page = qobject_cast<AudioForm*>(m_pFrame->GetPage(TAB_PAGE_AUDIO));
        return page && QTest::qWaitForWindowExposed(page->window()) ? page : nullptr;
    }

private slots:
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    void init()
    {
        QCOMPARE(simctl::ResetSite(), 0);
        QVERIFY(simctl::WaitEventsDelivered());
    }
    void cleanup()
    {
        e2e::StopClient(m_pFrame);
        m_popups.reset();
        simctl::ClearFaults();
        Svc()->AvStopIntercom();
        Svc()->AvStopBroadcast();
    }

    void talkThroughTheMainWindow();
    void closingAndDraggingTheTab();
    void reloginStopsTheTalk();
    void operatorGetsTheBroadcastTab();
    void broadcastInThePageHost();
};

void TestAudioE2E::talkThroughTheMainWindow()
{
    AudioForm* page = OpenPage();
    QVERIFY(page);
    auto* tabs = page->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Two-way Audio"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Voice Broadcast"));
    IntercomForm* form = page->GetIntercomForm();
    QVERIFY(form->isVisible());
    VideoPlay* pane = form->GetVideoPlay();

    // Double-click the dome's audio: the stand-in talks to its full id, the pane plays the dome on stream 0.
    const CHN_ID domeAudio = Chn("PTZ Dome Entrance", 2);
    const CHN_ID domeVideo = Chn("PTZ Dome Entrance", 1);
    QSignalSpy plays(pane, &VideoPlay::play_live);
    QVERIFY(e2e::DoubleClickNode(form->GetPanel(), domeAudio, TREE_NODE_CAM_AUDIO));
    QTRY_COMPARE(Voice().lTalkChnId, domeAudio);
    QTRY_COMPARE(pane->GetPlayStatus().chnId, domeVideo);
    CPlayStatusBean status;
    QCOMPARE(Svc()->AvPlayGetStatus(pane->GetHwnd(), status), 0);
    QCOMPARE(status.playType, int(VIDEO_PLAY_LIVE));
    QCOMPARE(status.streamType, 0);
    QCOMPARE(Label(form, "lblName"), QStringLiteral("Channel: PTZ Dome Entrance Audio"));
    QCOMPARE(Label(form, "lblStatus"), QStringLiteral("Two-way audio in use"));
    auto badged = [form](CHN_ID chn) {
        const QModelIndex index = form->GetPanel()->GetTreeModel()->FindIndexById(chn, TREE_NODE_CAM_AUDIO);
        const TreeItem* item = TreeModel::ItemFromIndex(index);
        return item && item->overlayIcons.contains(QStringLiteral(":/pic/status/intercom_sign.png"));
    };
    QTRY_VERIFY(badged(domeAudio));

    // Microphone off and a speaker volume reach the stand-in; no new play request.
    IntercomPlayCtrl* bar = form->GetPlayCtrl();
    auto* mic = bar->findChild<QPushButton*>(QStringLiteral("Mic1"));
    QTest::mouseClick(mic, Qt::LeftButton);
    QTRY_COMPARE(Voice().nMicOn, 0);
    bar->findChildren<QSlider*>().value(0)->setValue(180);
    QTRY_COMPARE(Voice().nSpeakerVolume, 180);
    QTest::qWait(100);
    QCOMPARE(plays.count(), 1);
    QCOMPARE(Svc()->AvPlayGetStatus(pane->GetHwnd(), status), 0);
    QCOMPARE(status.chnId, domeVideo);

    // "Intercom" of the Audio Unit Mini dropped on the pane: the talk moves, the device picture stands in.
    QMimeData mime;
    mime.setProperty("type", int(TREE_DRAG_NODE));
    mime.setProperty("lNodeType", int(TREE_NODE_AUDIO));
    mime.setProperty("id", QVariant::fromValue<qlonglong>(Chn("Audio Unit Mini", 1)));
    const QPoint at = pane->rect().center();
    QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &drop);
    QTRY_COMPARE(Voice().lTalkChnId, Chn("Audio Unit Mini", 1));
    QTRY_VERIFY(form->GetDevicePicture()->isVisible());
    QVERIFY(!pane->isVisible());
    QCOMPARE(Label(form, "lblName"), QStringLiteral("Channel: Intercom"));

    // Stop from the bar: the no-talk look.
    QTest::mouseClick(bar->findChild<QPushButton*>(QStringLiteral("MicOn")), Qt::LeftButton);
    QTRY_VERIFY(!Voice().TalkRuns());
    QTRY_COMPARE(Label(form, "lblName"), QString());
    QVERIFY(pane->isVisible());
    QVERIFY(!bar->findChild<QPushButton*>(QStringLiteral("MicOn"))->isEnabled());

    // A talking device goes offline: the talk ends, the pane stops from the library's thread.
    QVERIFY(e2e::DoubleClickNode(form->GetPanel(), domeAudio, TREE_NODE_CAM_AUDIO));
    QTRY_COMPARE(pane->GetPlayStatus().chnId, domeVideo);
    QCOMPARE(simctl::SetDeviceStatus(simctl::DeviceIdByName("PTZ Dome Entrance"), SVC_ERR_DEVICE_OFFLINE), 0);
    QTRY_VERIFY(!Voice().TalkRuns());
    QTRY_COMPARE(Label(form, "lblName"), QString());
    QCOMPARE(Label(form, "lblStatus"), QString());
    QCOMPARE(Svc()->AvPlayGetStatus(pane->GetHwnd(), status), 0);
    QCOMPARE(status.playType, int(VIDEO_PLAY_IDLE));
}

// Closing the tab stops the talk (a kept talk goes on) and the broadcast;
// dragging it out stops nothing.
void TestAudioE2E::closingAndDraggingTheTab()
{
    AudioForm* page = OpenPage();
    QVERIFY(page);
    CCustomTabWidget* tabs = m_pFrame->GetTabWidget();
    IntercomForm* form = page->GetIntercomForm();
    const CHN_ID lobby = Chn("NVR Lobby", 23);
    QVERIFY(e2e::DoubleClickNode(form->GetPanel(), lobby, TREE_NODE_AUDIO));
    QTRY_VERIFY(form->GetVoiceState().TalkRuns());

    simctl::SetKeepTalk(true);
    QTRY_COMPARE(form->GetVoiceState().lKeepTalk, 1LL);
    tabs->on_tabbar_closeClicked(TAB_PAGE_AUDIO);
    QTest::qWait(100);
    QVERIFY(Voice().TalkRuns());

    simctl::SetKeepTalk(false);
    QTRY_COMPARE(form->GetVoiceState().lKeepTalk, 0LL);
    QVERIFY(e2e::ClickModule(m_pFrame, PAGE_BTN_AUDIO));
    tabs->on_tabbar_closeClicked(TAB_PAGE_AUDIO);
    QTRY_VERIFY(!Voice().TalkRuns());

    QVERIFY(e2e::ClickModule(m_pFrame, PAGE_BTN_AUDIO));
    QCOMPARE(Svc()->AvStartBroadcast({ Chn("Audio Unit", 1) }), 0);
    QTRY_COMPARE(page->GetBroadcastForm()->GetTable()->rowCount(), 1);
    tabs->on_tabbar_closeClicked(TAB_PAGE_AUDIO);
    QVERIFY(!Voice().BroadcastInUse());

    // Dragged out into a window of its own: the talk goes on.
    QVERIFY(e2e::ClickModule(m_pFrame, PAGE_BTN_AUDIO));
    QVERIFY(e2e::DoubleClickNode(form->GetPanel(), lobby, TREE_NODE_AUDIO));
    QTRY_VERIFY(form->GetVoiceState().TalkRuns());
    tabs->CloseTab(TAB_PAGE_AUDIO, false);
    emit tabs->dragTab_out(TAB_PAGE_AUDIO);
    QTest::qWait(100);
    QVERIFY(Voice().TalkRuns());
}

// A new login stops the talk and rebuilds the trees.
void TestAudioE2E::reloginStopsTheTalk()
{
    AudioForm* page = OpenPage();
    QVERIFY(page);
    IntercomForm* form = page->GetIntercomForm();
    QVERIFY(e2e::DoubleClickNode(form->GetPanel(), Chn("Audio Unit Mini", 1), TREE_NODE_AUDIO));
    QTRY_VERIFY(form->GetVoiceState().TalkRuns());
    const long long added = simctl::AddChannel(simctl::DeviceIdByName("Audio Unit Mini"), CHANNEL_TYPE_AUDIO, "Door Phone");
    QVERIFY(added > 0);
    simctl::SetKeepTalk(true);
    QTRY_COMPARE(form->GetVoiceState().lKeepTalk, 1LL);
    m_pFrame->LoadUserConfig(); // what a relogin runs
    QTRY_VERIFY(!Voice().TalkRuns());
    QVERIFY(form->GetPanel()->GetTreeModel()->FindIndexById(added, TREE_NODE_AUDIO).isValid());
}

// The operator holds the broadcast right and not the talk right: the page
// the home page offers opens on the broadcast, which works.
void TestAudioE2E::operatorGetsTheBroadcastTab()
{
    m_pFrame = e2e::StartClient(e2e::kOperator, e2e::kOperatorPwd);
    QVERIFY(m_pFrame);
    QVERIFY(e2e::ClickModule(m_pFrame, PAGE_BTN_AUDIO));
    auto* page = qobject_cast<AudioForm*>(m_pFrame->GetPage(TAB_PAGE_AUDIO));
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    auto* tabs = page->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Voice Broadcast"));
    QVERIFY(!page->GetIntercomForm()->isVisible());
    QTRY_VERIFY(page->GetBroadcastForm()->isVisible());
    QCOMPARE(Svc()->AvStartBroadcast({ Chn("Audio Unit", 1) }), 0);
    QTRY_COMPARE(page->GetBroadcastForm()->GetTable()->rowCount(), 1);
    QCOMPARE(Svc()->AvStopBroadcast(), 0);
}

// The broadcast page in the page host: ticks, start, states, a row's audio,
// a tick while running.
void TestAudioE2E::broadcastInThePageHost()
{
    QCOMPARE(Svc()->SessionLogin(e2e::kAdmin, e2e::kAdminPwd, 0), 0);
    m_popups.reset(new PopupLog);
    PageHostWindow host(kBroadcastPageKey);
    host.resize(1400, 800);
    host.OnLogin();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto* page = qobject_cast<AudioForm*>(host.GetPage());
    QVERIFY(page);
    BroadcastForm* form = page->GetBroadcastForm();
    QVERIFY(form->isVisible());
    TreeModel* model = form->GetPanel()->GetTreeModel();
    const CHN_ID unit1 = Chn("Audio Unit", 1);
    const CHN_ID unit2 = Chn("Audio Unit", 2);
    const CHN_ID dome = Chn("PTZ Dome Entrance", 2);
    QVERIFY(model->setData(model->FindIndexById(unit1, TREE_NODE_AUDIO), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(model->setData(model->FindIndexById(unit2, TREE_NODE_AUDIO), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(model->setData(model->FindIndexById(dome, TREE_NODE_CAM_AUDIO), Qt::Checked, Qt::CheckStateRole));
    QTableWidget* table = form->GetTable();
    QTRY_COMPARE(table->rowCount(), 3);
    QTest::mouseClick(form->GetPlayCtrl()->findChild<QPushButton*>(QStringLiteral("SpeakerOn")), Qt::LeftButton);
    QTRY_VERIFY(Voice().BroadcastInUse());
    auto statusOf = [table](CHN_ID chn) {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, BroadcastForm::COL_NO)->data(Qt::UserRole).toLongLong() == chn)
                return table->item(row, BroadcastForm::COL_STATUS)->text();
        }
        return QStringLiteral("<no row>");
    };
    QTRY_COMPARE(statusOf(unit1), QStringLiteral("Broadcast in use"));
    QCOMPARE(statusOf(unit2), QStringLiteral("camera offline"));
    QCOMPARE(statusOf(dome), QStringLiteral("Broadcast in use"));

    // A tick while running: modify, the rows follow the next state.
    const CHN_ID lobby = Chn("NVR Lobby", 23);
    QVERIFY(model->setData(model->FindIndexById(lobby, TREE_NODE_AUDIO), Qt::Checked, Qt::CheckStateRole));
    QTRY_COMPARE(table->rowCount(), 4);
    QTRY_COMPARE(statusOf(lobby), QStringLiteral("Broadcast in use"));
    QCOMPARE(Voice().lstBroadcast.size(), size_t(4));
    host.close();
    QVERIFY(!Voice().BroadcastInUse()); // the window's close stops it
}

ORVANE_TEST(TestAudioE2E);
#include "tst_audio.moc"
