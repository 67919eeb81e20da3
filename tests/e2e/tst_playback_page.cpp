// The playback page through the real main window: open it from the home
// page, check four recorder channels, pick a day, Search, and four panes
// play the site's recordings of that day; a clip marked in a playing pane
// shows on the timeline and opens the download folder's clip dialog.
#include <QApplication>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "download/record_cut.h"
#include "e2e_util.h"
#include "kit/custom_calendar.h"
#include "playback/play_back_form.h"
#include "playback/play_back_timeline_form.h"
#include "playback/playback_video_chn_panel.h"
#include "shell/module_btn.h"
#include "test_registry.h"
#include "video/playback_video_manager.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

class TestPlaybackPage : public QObject {
    Q_OBJECT

private:
    Frame* m_pFrame = nullptr;

private slots:
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }
    // Each test starts from the site's reset state.
    void init() { QCOMPARE(simctl::ResetSite(), 0); }
    void cleanup() { e2e::StopClient(m_pFrame); }

    void searchAndPlayFourChannels()
    {
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
        QVERIFY(e2e::ClickModule(m_pFrame, PAGE_BTN_PLAYBACK));
        auto* page = qobject_cast<PlayBackForm*>(m_pFrame->GetPage(TAB_PAGE_PLAYBACK));
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());

        long long nvr = -1;
        // NVR Lobby is found by name; with no match, nvr stays -1 and the QVERIFY below fails.
        for (long long id : simctl::DeviceIds()) {
            CDeviceBean dev;
            if (CServiceManager::GetInstance()->DevGetElement(id, dev) == 0 && dev.name == "NVR Lobby")
                nvr = id;
        }
        QVERIFY(nvr > 0);
        QList<CHN_ID> cams;
        for (int n = 1; n <= 4; ++n)
            cams << CChannelBean::MakeId(nvr, n);
        // The day is two days before today, set in the calendar at noon.
        const QDate day = QDate::currentDate().addDays(-2);
        page->findChild<CustomCalendar*>(QStringLiteral("oCalendar"))->SetDateTime(QDateTime(day, QTime(12, 0)));
        auto* tree = page->findChild<PlaybackVideoChnPanel*>(QStringLiteral("oGroupPanel"));
        // Selecting the channels is retried for up to 5 s until the tree reports all four as
        // checked.
        QVERIFY(QTest::qWaitFor([&] {
            page->SetSelectChns(cams);
            QList<CHN_ID> checked;
            tree->GetCheckedChns(checked, false);
            return checked.size() == 4;
        }, 5000));
        // btnPublic starts the search for the chosen day and channels.
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);

        auto* grid = page->findChild<PlaybackVideoManager*>(QStringLiteral("oVideoPlay"));
        QSet<CHN_ID> playing;
        for (int i = 0; i < 4; ++i) {
            VideoPlay* pane = grid->GetPane(i);
            // Each of the first four panes must reach a record play type within 8 s.
            QTRY_VERIFY_WITH_TIMEOUT(pane->GetPlayStatus().playType == VIDEO_PLAY_RECORD
                    || pane->GetPlayStatus().playType == VIDEO_PLAY_RECORD_BY_TIME,
                8000);
            // The site shows a frame of the searched day in each pane.
            QTRY_VERIFY(QDateTime::fromSecsSinceEpoch(simctl::FrameShownTime(pane->GetHwnd())).date() == day);
            playing << pane->GetPlaybackMgr()->GetChannel();
        }
        // The panes may take the channels in any order, but as a set they must be the four checked
        // channels.
        QCOMPARE(playing, QSet<CHN_ID>(cams.begin(), cams.end()));
        auto* timeline = page->findChild<PlayBackTimelineForm*>(QStringLiteral("oSearchResult"));
        QTRY_VERIFY(!timeline->GetResults().isEmpty());
        QCOMPARE(timeline->GetShownDate(), day);

        // Clip: start and stop in the selected pane's menu.
        VideoPlay* pane = grid->GetPane(0);
        // The first cut marks the begin at the shown time, with no end yet (0).
        pane->OnCut();
        QTRY_VERIFY(timeline->GetRangeBegin() > 0);
        QCOMPARE(timeline->GetRangeEnd(), N_TIME_T(0));
        const N_TIME_T begin = timeline->GetRangeBegin();
        // Playback has to run at least two seconds past the begin so that the clip is not empty.
        QTRY_VERIFY_WITH_TIMEOUT(simctl::FrameShownTime(pane->GetHwnd()) >= begin + 2, 8000);
        QWidget* parent = nullptr;
        QDateTime shownStart;
        // The second cut opens the clip dialog modally; this zero-delay timer reads the dialog
        // from inside its event loop and rejects it.
        QTimer::singleShot(0, [&] {
            if (auto* dlg = qobject_cast<RecordCut*>(QApplication::activeModalWidget())) {
                parent = dlg->parentWidget();
                if (auto* start = dlg->findChild<QDateTimeEdit*>())
                    shownStart = start->dateTime();
                dlg->reject();
            }
        });
        pane->OnCut();
        QCOMPARE(parent, static_cast<QWidget*>(pane));
        // The dialog starts at the marked begin, and once it closes the timeline's range is
        // cleared to -1.
        QCOMPARE(shownStart.toSecsSinceEpoch(), begin);
        QTRY_COMPARE(timeline->GetRangeBegin(), N_TIME_T(-1));
    }
};

ORVANE_TEST(TestPlaybackPage);
#include "tst_playback_page.moc"
