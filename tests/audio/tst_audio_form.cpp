// The audio page: its tab by permission, the forms it hosts, closing its
// tab, and its voice observer under a flood of states while it is built and
// destroyed.
#include <QTableWidget>
#include <QTabWidget>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include "audio/audio_form.h"
#include "audio/broadcast_form.h"
#include "audio/intercom_form.h"
#include "audio/voice_state_copies.h"
#include "audio_test_util.h"
#include "kit/page_registry.h"
#include "popup_log.h"
#include "test_registry.h"
#include "video/video_play.h"

using namespace audiotest;

class TestAudioForm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void builtAloneShowsBothForms();
    void initPageByPermission_data();
    void initPageByPermission();
    void broadcastPageByKey();
    void closingTheTabStops_data();
    void closingTheTabStops();
    void initPageStopsEvenAKeptTalk();
    void floodWhileBuiltAndDestroyed();

private:
    CVoiceStateInfo Voice() const
    {
        CVoiceStateInfo state;
        Svc()->AvGetVoiceStatus(state);
        return state;
    }
    std::unique_ptr<PopupLog> m_popups;
};

void TestAudioForm::init()
{
    FreshSite();
    m_popups.reset(new PopupLog);
}

void TestAudioForm::cleanup()
{
    m_popups.reset();
    simctl::ClearFaults();
    Svc()->AvStopIntercom();
    Svc()->AvStopBroadcast();
    Svc()->SessionLogout();
    simctl::ResetSite();
}

// Without InitPage: no tab, both forms at the top-left corner, the broadcast
// form above, and both fed by the page's states.
void TestAudioForm::builtAloneShowsBothForms()
{
    QVERIFY(LoginAdmin());
    AudioForm page;
    page.resize(1000, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* tabs = page.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->count(), 0);
    IntercomForm* intercom = page.GetIntercomForm();
    BroadcastForm* broadcast = page.GetBroadcastForm();
    QVERIFY(intercom->isVisible());
    QVERIFY(broadcast->isVisible());
    QCOMPARE(intercom->pos(), QPoint(0, 0));
    QCOMPARE(broadcast->pos(), QPoint(0, 0));
    const QObjectList siblings = tabs->children();
    QVERIFY(siblings.indexOf(broadcast) > siblings.indexOf(intercom)); // drawn last, on top
    QCOMPARE(Svc()->AvStartIntercom(MiniAudio()), 0);
    QTRY_VERIFY(intercom->GetVoiceState().TalkRuns());
    QCOMPARE(Svc()->AvStartBroadcast({ UnitAudio(1) }), 0);
    QTRY_COMPARE(broadcast->GetTable()->rowCount(), 1);
}

void TestAudioForm::initPageByPermission_data()
{
    QTest::addColumn<bool>("admin");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("admin: permissions 5 and 6") << true << QStringList { "Two-way Audio", "Voice Broadcast" };
    QTest::newRow("operator: 6, not 5") << false << QStringList { "Voice Broadcast" };
}

void TestAudioForm::initPageByPermission()
{
    QFETCH(bool, admin);
    QFETCH(QStringList, tabs);
    QVERIFY(admin ? LoginAdmin() : LoginOperator());
    AudioForm page;
    page.resize(1000, 600);
    page.InitPage();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* tabWidget = page.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QStringList titles;
    for (int i = 0; i < tabWidget->count(); ++i)
        titles << tabWidget->tabText(i);
    QCOMPARE(titles, tabs);
    QCOMPARE(tabWidget->currentIndex(), tabs.isEmpty() ? -1 : 0);
    // Whatever the user holds, the page opens on a form that works.
    QCOMPARE(page.GetIntercomForm()->isVisible(), admin);
    QCOMPARE(page.GetBroadcastForm()->isVisible(), !admin);
    QCOMPARE(tabWidget->indexOf(page.GetBroadcastForm()) >= 0, true);
    // A second login runs it again: still one tab at most.
    page.InitPage();
    QCOMPARE(tabWidget->count(), tabs.size());
}

void TestAudioForm::broadcastPageByKey()
{
    QVERIFY(LoginOperator());
    std::unique_ptr<PageForm> page(pageregistry::CreateKey(kBroadcastPageKey));
    QVERIFY(page);
    page->InitPage();
    auto* tabWidget = page->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QCOMPARE(tabWidget->count(), 1);
    QCOMPARE(tabWidget->tabText(0), QStringLiteral("Voice Broadcast"));
}

void TestAudioForm::closingTheTabStops_data()
{
    QTest::addColumn<bool>("keepTalk");
    QTest::newRow("talk stops") << false;
    QTest::newRow("kept talk goes on") << true;
}

// Closing the tab stops the talk (unless kept) and asks for a broadcast stop.
void TestAudioForm::closingTheTabStops()
{
    QFETCH(bool, keepTalk);
    QVERIFY(LoginAdmin());
    AudioForm page;
    page.InitPage();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    simctl::SetKeepTalk(keepTalk);
    QCOMPARE(Svc()->AvStartIntercom(DomeAudio()), 0);
    QTRY_VERIFY(page.GetIntercomForm()->GetVoiceState().TalkRuns());
    QTRY_COMPARE(page.GetIntercomForm()->GetVoiceState().lKeepTalk, keepTalk ? 1LL : 0LL);
    page.ResetPage();
    QTRY_COMPARE(Voice().TalkRuns(), keepTalk);
    if (!keepTalk)
        QTRY_COMPARE(page.GetIntercomForm()->GetVideoPlay()->GetPlayStatus().playType, int(VIDEO_PLAY_IDLE));

    QCOMPARE(Svc()->AvStartBroadcast({ UnitAudio(1) }), 0);
    QTRY_VERIFY(page.GetBroadcastForm()->GetTable()->rowCount() == 1);
    page.ResetPage();
    QVERIFY(!Voice().BroadcastInUse());
}

void TestAudioForm::initPageStopsEvenAKeptTalk()
{
    QVERIFY(LoginAdmin());
    AudioForm page;
    page.InitPage();
    simctl::SetKeepTalk(true);
    QCOMPARE(Svc()->AvStartIntercom(DomeAudio()), 0);
    QTRY_VERIFY(page.GetIntercomForm()->GetVoiceState().TalkRuns());
    page.InitPage();
    QTRY_VERIFY(!Voice().TalkRuns());
}

// States at about 1,000 a second while the page is built and destroyed: no
// call-back reaches a destroyed page (the sanitizer run watches), and every
// copy in flight is freed with the page or by its slot.
void TestAudioForm::floodWhileBuiltAndDestroyed()
{
    QVERIFY(LoginAdmin());
    std::atomic<bool> stop { false };
    std::atomic<int> pushed { 0 };
    std::thread pusher([&] {
        while (!stop.load()) {
            simctl::PushVoiceState();
            ++pushed;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    for (int round = 0; round < 50; ++round) {
        auto page = std::make_unique<AudioForm>();
        QTest::qWait(round % 5); // some rounds deliver states, some leave them queued
        page.reset();
        if (VoiceStateCopies::Alive() != 0)
            break;
    }
    stop = true;
    pusher.join();
    QVERIFY(simctl::WaitEventsDelivered());
    QVERIFY(pushed.load() > 50);
    QCOMPARE(VoiceStateCopies::Alive(), 0);
}

ORVANE_TEST(TestAudioForm);
#include "tst_audio_form.moc"
