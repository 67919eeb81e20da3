// The realtime page: the face channel tree, panes subscribing their channels,
// the ten newest snapshots, the alarm lists with their bound and camera
// filter, the comparison card, and the page destroyed under a storm of events.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include "face/face_live_chn_panel.h"
#include "face/face_live_form.h"
#include "face/face_pic_show.h"
#include "face_test_util.h"
#include "kit/custom_list_widget_item.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "popup_log.h"
#include "test_registry.h"
#include "video/live_video_manager.h"
#include "video/playing_channel_registry.h"

namespace {

// Snapshot whose id and time both take the given value, with a 20 x 20 JPEG face.
CFaceSnapLogInfo Snap(int time)
{
    CFaceSnapLogInfo s;
    s.id = time;
    s.time = time;
    s.facePicture = facepics::Jpeg(20, 20);
    return s;
}

// Alarm with fixed time and similarity 93, named "M" plus the id, e.g. id 5 gives "M5".
CFaceAlarmLogInfo Alarm(long long id, int libType, long long chn)
{
    CFaceAlarmLogInfo a;
    a.id = id;
    a.libType = libType;
    a.channelId = chn;
    a.time = 1700000000;
    a.similarity = 93;
    a.member.name = "M" + std::to_string(id);
    return a;
}

// Walks every tree item and matches both the 64-bit id and the video node type, so a non-channel
// node with the same id is not taken; when asked, reports whether the playing overlay icon is set.
bool HasNode(DevicePanel* panel, long long chnId, bool* playing = nullptr)
{
    QList<TreeItem*> all;
    panel->GetTreeModel()->GetChildItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.Id64() == chnId && item->bean.nodeType == TREE_NODE_VIDEO) {
            if (playing)
                *playing = item->overlayIcons.contains(QStringLiteral(":/pic/status/playing_sign.png"));
            return true;
        }
    }
    return false;
}

} // namespace

class TstFaceLive : public facetest::AdminSuite {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Stops the simulated event flow and drops every smart subscription so no test inherits
        // events or subscriptions from the previous one.
        simctl::SetFaceEventRate(0);
        facetest::Svc()->SmartSubscribeClear();
    }

    // The buttons under the panes show their pictures under the client's
    // style sheet: drawn otherwise than the same button without a style rule.
    void paneBarButtonsShowTheirPictures_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("one pane") << "Screen1";
        QTest::newRow("four panes") << "Screen4_1";
        QTest::newRow("close all") << "CloseAll";
    }
    void paneBarButtonsShowTheirPictures()
    {
        QFETCH(QString, button);
        // The client's style sheet is read from res beside the test binary; the test fails if it
        // cannot be opened.
        QFile qss(QCoreApplication::applicationDirPath() + QStringLiteral("/res/style_orvane.qss"));
        QVERIFY(qss.open(QIODevice::ReadOnly));
        FaceLiveForm page;
        page.setStyleSheet(QString::fromUtf8(qss.readAll()));
        page.resize(1500, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* shown = page.findChild<QPushButton*>(button);
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        // Grabbed under its own rule; renaming it to a name no rule selects and re-polishing
        // redraws it without that rule, and the two images must differ.
        const QImage styled = shown->grab().toImage();
        shown->setObjectName(QStringLiteral("noRuleForThis"));
        shown->style()->unpolish(shown);
        shown->style()->polish(shown);
        QVERIFY(styled != shown->grab().toImage());
    }

    void faceCamerasOnly_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("listed");
        // Only the two face devices appear; an ordinary camera and a recorder are left out of the
        // tree.
        QTest::newRow("face gate") << "Face Gate" << true;
        QTest::newRow("realtime-only face camera") << "Face Reception" << true;
        QTest::newRow("plain camera") << "Bullet Corridor" << false;
        QTest::newRow("recorder") << "NVR Lobby" << false;
    }
    void faceCamerasOnly()
    {
        QFETCH(QString, device);
        QFETCH(bool, listed);
        FaceLiveChnPanel panel;
        panel.ReloadTree();
        QCOMPARE(HasNode(&panel, facetest::Camera(device.toLatin1().constData())), listed);
    }

    // A double-clicked face camera plays, its pane's subscription is held, the
    // tree marks it after one merged refresh, and snapshots reach the list.
    void playSubscribeMarkAndSnapshots()
    {
        FaceLiveForm page;
        page.resize(1500, 800);
        page.show();
        const long long gate = facetest::Camera("Face Gate");
        auto* tree = page.findChild<FaceLiveChnPanel*>(QStringLiteral("oGroup"));
        tree->ReloadTree();
        // Starts true so the check below proves HasNode wrote false.
        bool playing = true;
        QVERIFY(HasNode(tree, gate, &playing));
        QVERIFY(!playing);
        // The double-click is driven by emitting the tree's play_stream signal directly.
        emit tree->play_stream(gate, 0);
        // One subscription for the playing pane; QTRY because it follows the play asynchronously.
        QTRY_COMPARE(simctl::FaceSubscriptionCount(), 1);
        QCOMPARE(page.CurrentCameras(), QList<CHN_ID> { gate });
        // The playing mark appears only after the tree refresh.
        QTRY_VERIFY(HasNode(tree, gate, &playing) && playing);
        for (int i = 0; i < 3; ++i)
            QVERIFY(simctl::RaiseFaceSnapshot(gate) > 0);
        auto* list = page.findChild<QListWidget*>(QStringLiteral("ListWidget"));
        QTRY_COMPARE(list->count(), 3);
        // Closing every pane must drop both the subscription and the pane's camera.
        page.findChild<LiveVideoManager*>(QStringLiteral("oVideoPlay"))->OnCloseAllInThread();
        QTRY_COMPARE(simctl::FaceSubscriptionCount(), 0);
        QTRY_VERIFY(page.CurrentCameras().isEmpty());
    }

    // The ten newest, newest first.
    void tenNewestSnapshots()
    {
        FaceLiveForm page;
        // Eleven times in mixed order; ten are kept newest first, so +1, the oldest, is dropped,
        // leaving +11 on top and +2 at the bottom.
        for (int t : { 5, 1, 9, 3, 11, 7, 2, 10, 4, 8, 6 })
            page.AddSnapshot(Snap(1700000000 + t));
        auto* list = page.findChild<QListWidget*>(QStringLiteral("ListWidget"));
        QCOMPARE(list->count(), FaceLiveForm::kMaxSnapshots);
        QCOMPARE(static_cast<CustomListWidgetItem*>(list->item(0))->m_record.time, 1700000011);
        QCOMPARE(static_cast<CustomListWidgetItem*>(list->item(9))->m_record.time, 1700000002);
        // No picture at all: the load-failure icon, never a dropped snapshot.
        CFaceSnapLogInfo blank;
        // No id or picture set, only a time newer than all the others.
        blank.time = 1700000099;
        page.AddSnapshot(blank);
        QCOMPARE(static_cast<CustomListWidgetItem*>(list->item(0))->m_record.time, 1700000099);
        QVERIFY(!list->item(0)->icon().isNull());
    }

    void alarmBoundsAndKinds()
    {
        FaceLiveForm page;
        for (int i = 1; i <= 101; ++i)
            page.AddAlarm(Alarm((1LL << 32) + i, FACE_LIB_BLACK, 7));
        page.AddAlarm(Alarm(5, FACE_LIB_WHITE, 7));
        page.AddAlarm(Alarm(6, 2, 7)); // no such kind: dropped
        QCOMPARE(page.AllBlack().size(), FaceLiveForm::kMaxAlarms);
        QCOMPARE(page.AllBlack().first().id, (1LL << 32) + 101);
        QCOMPARE(page.AllBlack().last().id, (1LL << 32) + 2);
        QCOMPARE(page.AllWhite().size(), 1);
        // With the filter at its default index 0, every kept alarm is shown.
        QCOMPARE(page.ShownBlack().size(), FaceLiveForm::kMaxAlarms);
    }

    // "Current Camera(s)" follows the panes; "All Cameras" shows everything again.
    void cameraFilter()
    {
        FaceLiveForm page;
        auto* filter = page.findChild<QComboBox*>(QStringLiteral("cbxAlarmFilter"));
        // Index 1 is "Current Camera(s)": only alarms from channels playing in a pane are shown.
        filter->setCurrentIndex(1);
        page.AddAlarm(Alarm(1, FACE_LIB_BLACK, 11));
        QCOMPARE(page.AllBlack().size(), 1);
        QVERIFY(page.ShownBlack().isEmpty());
        // Channel 11 playing live in pane 501 makes its already stored alarm visible.
        page.OnPanelPlayChange(VIDEO_PLAY_LIVE, 11, 501);
        QCOMPARE(page.ShownBlack().size(), 1);
        page.AddAlarm(Alarm(2, FACE_LIB_BLACK, 12));
        // Channel 12 is in no pane, so its alarm is stored but hidden.
        QCOMPARE(page.ShownBlack().size(), 1);
        page.OnPanelPlayChange(VIDEO_PLAY_IDLE, 11, 501);
        QVERIFY(page.ShownBlack().isEmpty());
        // Back to All Cameras: both stored alarms shown.
        filter->setCurrentIndex(0);
        QCOMPARE(page.ShownBlack().size(), 2);
    }

    // A match fills the list with its full id; its detail reaches the card.
    void matchesAndTheCard()
    {
        PopupLog pop;
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Watch");
        // The checks below rely on these being named "Wanted 1", "Wanted 2" with ID numbers
        // "Wanted-1", "Wanted-2".
        simctl::AddFaceMembers(lib, 2, "Wanted");
        const long long gate = facetest::Camera("Face Gate");
        QVERIFY(simctl::AddFaceTask(facetest::Task(lib, FACE_LIB_BLACK, { gate })) > 0);
        FaceLiveForm page;
        // The gate is put in a pane so the alarm comes from a current camera.
        page.OnPanelPlayChange(VIDEO_PLAY_LIVE, gate, 601);
        // Raised for the first member with similarity 97; the returned id is above 2^32 and must
        // reach the list intact.
        const long long id = simctl::RaiseFaceAlarm(gate, lib, simctl::FaceMemberIds(lib).front(), 97);
        QVERIFY(id > (1LL << 32));
        QTRY_COMPARE(page.AllBlack().size(), 1);
        QCOMPARE(page.AllBlack().first().id, id);
        QCOMPARE(page.AllBlack().first().similarity, 97);
        QCOMPARE(page.AllBlack().first().name, std::string("Wanted 1"));
        auto* card = page.findChild<FacePicShow*>(QStringLiteral("widgetPic"));
        page.OnGetAlarmDetial(id);
        QCOMPARE(card->GetAlarmInfo().id, id);
        QCOMPARE(card->GetAlarmInfo().member.idNumber, std::string("Wanted-1"));
        QCOMPARE(card->SimilarLabel()->text(), QStringLiteral("97%"));
        QVERIFY(!card->findChild<QLabel*>(QStringLiteral("labelStandarPic"))->pixmap(Qt::ReturnByValue).isNull());
        // A failing detail read shows a failure popup and leaves the card on the previous alarm.
        simctl::FailNext("FaceGetAlarmDetial", 1, SVC_ERR_NOT_FOUND);
        page.OnGetAlarmDetial(id);
        QCOMPARE(pop.LastType(), int(PopMsg::TYPE_FAILURE));
        QCOMPARE(card->GetAlarmInfo().id, id);
    }

    // Destroyed again and again under 1,000 events a second: no call-back
    // reaches a page that is gone, and the copies waiting go with it.
    void destroyedUnderAStorm()
    {
        const long long gate = facetest::Camera("Face Gate");
        // A subscription made straight on the service, outside any page, keeps face events flowing
        // while pages come and go.
        QVERIFY(facetest::Svc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, gate, 4242) != 0);
        simctl::SetFaceEventRate(60000);
        const long long before = simctl::FaceSnapshotsMade();
        // 50 pages, each destroyed after 0 to 4 ms (i % 5), so destruction falls at different
        // points of event handling.
        for (int i = 0; i < 50; ++i) {
            auto page = std::make_unique<FaceLiveForm>();
            QTest::qWait(i % 5);
        }
        // Snapshots were produced during the loop, so the pages were destroyed under real traffic.
        QVERIFY(simctl::FaceSnapshotsMade() > before);
        simctl::SetFaceEventRate(0);
        // Drains every queued event before the test ends; cleanup then clears the subscription.
        QVERIFY(simctl::WaitEventsDelivered());
    }
};

ORVANE_TEST(TstFaceLive);
#include "tst_face_live.moc"
