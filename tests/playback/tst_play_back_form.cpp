// The playback page on the demo site: four recorder channels searched on a
// day play in four panes with the timeline, the list and the tree marks
// following; synchronous play of all panes with speed, pause, resume and
// stop; the channel limit, the one-week range, the source question, a
// saved view's channels only, download rights, and failures of the stand-in
// that leave what the page shows in place.
#include <QComboBox>
#include <QCursor>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QtTest>

#include <list>
#include <utility>

#include "playback/playback_custom_tag.h"
#include "playback/playback_lock_detail.h"
#include "playback/playback_lock_file.h"
#include "playback/playback_picture_view.h"
#include "playback/playback_right_panel.h"
#include "playback/playback_tag_view.h"
#include "playback/rcd_type_combo_box.h"
#include "playback/show_picture_widget.h"
#include "playback/time_line_view_header.h"
#include "playback/timeline_view.h"
#include "kit/treemodel.h"
#include "kit/mulit_line_edit.h"
#include "kit/treeviewex.h"
#include "download/record_download.h"
#include "video/video_hooks.h"
#include "views/view_panel.h"
#include <QRadioButton>
#include <QWheelEvent>
#include "ffprobe.h"
#include "playback_page_fixture.h"
#include "popup_log.h"
#include "test_registry.h"

using namespace pbpage;

namespace {

// Runs `fill` on the next modal dialog of type D, then accepts it.
template <class D, class Fill>
void AcceptNext(Fill fill)
{
    QTimer::singleShot(0, [fill] {
        if (auto* dlg = qobject_cast<D*>(QApplication::activeModalWidget())) {
            fill(dlg);
            dlg->accept();
        }
    });
}

} // namespace

class TestPlayBackForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<N_TIME_T>("N_TIME_T");
        QVERIFY(StartSite());
    }
    void init() { simctl::ClearFaults(); }

    // Four checked channels and a day: four panes play, the timeline shows the
    // selected pane's day, the list its segments with the playing sign, the
    // tree marks the channels in use.
    void searchPlaysFourPanes()
    {
        PopupLog pops;
        Page page;
        QVERIFY(page.Ready());
        const QList<CHN_ID> cams = LobbyCams(1, 4);
        QVERIFY(page.Searched(cams, 4));
        // The tree's order decides which pane gets which channel.
        QList<CHN_ID> inPanes;
        for (int i = 0; i < 4; ++i)
            inPanes << page.Pane(i)->GetPlaybackMgr()->GetChannel();
        QCOMPARE(QSet<CHN_ID>(inPanes.begin(), inPanes.end()), QSet<CHN_ID>(cams.begin(), cams.end()));
        QCOMPARE(page.form.GetCurChannel(), inPanes[0]);
        QTRY_VERIFY(!page.Timeline()->GetResults().value(RECORD_SRC_DEVICE).empty());
        QCOMPARE(page.Timeline()->GetChannel(), inPanes[0]);
        QCOMPARE(page.Timeline()->GetShownDate(), Day());
        // The generated day has gaps: more than one segment.
        QVERIFY(page.Timeline()->GetResults().value(RECORD_SRC_DEVICE).size() > 1);
        QTRY_VERIFY(page.FileChannels() == 1 && page.FileSegments() > 1);
        // The playing sign follows play: one segment of the selected pane's channel holding the time.
        QTRY_VERIFY(!page.Files()->PlayingRecords().isEmpty());
        const CRecordBean* playing = page.Files()->PlayingRecords().first();
        QCOMPARE(playing->chnId, inPanes[0]);
        N_TIME_T pos = -1;
        QTRY_VERIFY((page.Timeline()->GetPlayPos(&pos), pos > 0));
        QTRY_VERIFY(page.Files()->PlayingRecords().first()->IsInRange(page.Timeline()->View()->Header()->GetPlayPos()));
        QTRY_COMPARE(page.Tree()->m_usedChns.size(), 4);
        for (CHN_ID chn : cams)
            QVERIFY(page.Tree()->m_usedChns.contains(chn));
        // Selecting another pane shows its channel's day.
        page.Grid()->SetSelPane(2);
        QTRY_COMPARE(page.Timeline()->GetChannel(), inPanes[2]);
        QTRY_COMPARE(page.form.GetCurChannel(), inPanes[2]);
    }

    // With pane k selected the channels that do not fit in k..15 wrap to pane 0.
    void channelsWrapToPaneZero()
    {
        Page page;
        QVERIFY(page.Ready());
        page.Grid()->SetSelPane(14);
        QCOMPARE(page.Grid()->GetSelPaneIndex(), 14);
        const QList<CHN_ID> cams = LobbyCams(1, 3);
        QVERIFY(page.Pick(cams, Day()));
        QTest::mouseClick(page.Search(), Qt::LeftButton);
        QSet<CHN_ID> inPanes;
        QTRY_VERIFY(page.Pane(0)->GetPlaybackMgr()->GetChannel() > 0);
        for (int pane : { 14, 15, 0 })
            inPanes << page.Pane(pane)->GetPlaybackMgr()->GetChannel();
        QCOMPARE(inPanes, QSet<CHN_ID>(cams.begin(), cams.end()));
    }

    // Synchronous play: a click on the Device row plays that time in every
    // pane; speed, pause, resume and stop reach every pane.
    void synchronousPlay()
    {
        Page page;
        QVERIFY(page.Ready());
        QVERIFY(page.Searched(LobbyCams(1, 4), 4));
        page.Bar()->findChild<QPushButton*>(QStringLiteral("Sync"))->click();
        QVERIFY(page.form.IsSync());
        QVERIFY(page.form.IsSyncIdle());
        QCOMPARE(page.Timeline()->m_nSyncSrc, int(RECORD_SRC_DEVICE));
        // A click on the Device row at about 10:30.
        TimelineView* view = page.Timeline()->View();
        TimeLineViewHeader* ruler = view->Header();
        const QRect deviceRow = view->visualRect(view->model()->index(1, 0));
        QVERIFY(deviceRow.height() > 0);
        const int x = int((At(Day(), 10, 30) - ruler->GetStartTime()) * ruler->TrackWidth() / ruler->GetSpan());
        const QPoint at(x, deviceRow.center().y());
        QTest::mouseMove(view->viewport(), at);
        QList<N_TIME_T> realign;
        connect(page.Timeline(), &PlayBackTimelineForm::sync_play_time, this,
            [&realign](RECORD_SRC_E, N_TIME_T clock, N_TIME_T) { realign << clock; });
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(!page.form.IsSyncIdle());
        QVERIFY(page.Timeline()->IsClockRunning());
        const N_TIME_T time = N_TIME_T(page.Timeline()->GetSyncClock());
        QVERIFY(qAbs(time - At(Day(), 10, 30)) <= ruler->GetSpan() / ruler->TrackWidth() + 1);
        for (int i = 0; i < 4; ++i) {
            const N_HWND hwnd = page.Pane(i)->GetHwnd();
            QTRY_VERIFY2(qAbs(simctl::FrameShownTime(hwnd) - time) <= 5, qPrintable(QString::number(i)));
        }
        // Every fifth tick of the clock the panes are realigned to it.
        QTRY_VERIFY_WITH_TIMEOUT(realign.size() >= 1, 7000);
        QCOMPARE(realign.first(), time + 5);
        for (int i = 0; i < 4; ++i)
            QTRY_VERIFY(qAbs(simctl::FrameShownTime(page.Pane(i)->GetHwnd()) - page.Timeline()->GetSyncClock()) <= 5);
        page.form.OnChangeSpeed(PLAYBACK_SPEED_BACK_4X);
        for (int i = 0; i < 4; ++i) {
            simctl::WindowState state;
            QTRY_VERIFY(simctl::GetWindowState(page.Pane(i)->GetHwnd(), state) && state.speed == PLAYBACK_SPEED_BACK_4X);
        }
        QCOMPARE(page.Timeline()->GetSpeed(), int(PLAYBACK_SPEED_BACK_4X));
        page.form.OnChangeSpeed(PLAYBACK_SPEED_16X);
        page.form.OnPausePlay(false);
        QVERIFY(page.form.IsSyncIdle());
        QVERIFY(!page.Timeline()->IsClockRunning());
        for (int i = 0; i < 4; ++i) {
            simctl::WindowState state;
            QTRY_VERIFY(simctl::GetWindowState(page.Pane(i)->GetHwnd(), state) && state.paused && state.speed == PLAYBACK_SPEED_16X);
        }
        page.form.OnPausePlay(true);
        QVERIFY(page.Timeline()->IsClockRunning());
        for (int i = 0; i < 4; ++i) {
            simctl::WindowState state;
            QTRY_VERIFY(simctl::GetWindowState(page.Pane(i)->GetHwnd(), state) && !state.paused);
        }
        page.form.OnStop();
        QCOMPARE(page.Timeline()->GetSyncClock(), 0.0);
        for (int i = 0; i < 4; ++i)
            QTRY_COMPARE(page.Pane(i)->GetPlayStatus().playType, int(VIDEO_PLAY_IDLE));
    }

    // Outside synchronous play: a frame step moves the selected pane, stop ends it.
    void stepAndStop()
    {
        Page page;
        QVERIFY(page.Ready());
        QVERIFY(page.Searched(LobbyCams(1, 1)));
        page.form.OnPausePlay(false);
        simctl::WindowState state;
        QTRY_VERIFY(simctl::GetWindowState(page.Pane(0)->GetHwnd(), state) && state.paused);
        const long long before = simctl::FrameShownTime(page.Pane(0)->GetHwnd());
        page.form.OnStepForward();
        QTRY_VERIFY(simctl::FrameShownTime(page.Pane(0)->GetHwnd()) >= before);
        page.form.OnStop();
        QTRY_COMPARE(page.Pane(0)->GetPlayStatus().playType, int(VIDEO_PLAY_IDLE));
    }

    // Frame steps on a paused recording: each press of the bar's step button
    // moves the picture exactly one frame (40 ms), forward or back, and the
    // shown time and the timeline's time follow.
    void frameSteps_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("forward") << 1;
        QTest::newRow("back") << -1;
    }
    void frameSteps()
    {
        QFETCH(int, direction);
        // Inside a recording, a second and more from either end.
        Page page;
        QVERIFY(page.Ready());
        QVERIFY(page.PlayCentre(LobbyCams(1, 1).first()));
        const N_HWND hwnd = page.Pane(0)->GetHwnd();
        page.form.OnPausePlay(false);
        simctl::WindowState state;
        QTRY_VERIFY(simctl::GetWindowState(hwnd, state) && state.paused);
        QPushButton* step = direction > 0 ? page.Bar()->m_pBtnStepForward : page.Bar()->m_pBtnStepBack;
        QTRY_VERIFY(step->isVisible() && step->isEnabled());
        QVERIFY(simctl::GetWindowState(hwnd, state));
        const long long start = state.positionMs;
        for (int i = 1; i <= 25; ++i) {
            QTest::mouseClick(step, Qt::LeftButton);
            QTRY_VERIFY2(simctl::GetWindowState(hwnd, state) && state.positionMs == start + direction * 40LL * i,
                qPrintable(QStringLiteral("press %1: %2").arg(i).arg(state.positionMs - start)));
            QVERIFY(state.paused);
        }
        const long long shown = (start + direction * 1000LL) / 1000;
        QTRY_COMPARE(simctl::FrameShownTime(hwnd), shown);
        QTRY_VERIFY([&] {
            N_TIME_T pos = -1;
            page.Timeline()->GetPlayPos(&pos);
            return pos == shown;
        }());
        simctl::ClearDayRecords();
    }

    // A tag plays "Start Before(s)" ahead of it in the play direction, never
    // outside the tag's own day.
    void tagStartBefore_data()
    {
        QTest::addColumn<QTime>("tag");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QTime>("expected");
        QTest::newRow("forward, inside the day") << QTime(0, 10) << int(PLAYBACK_SPEED_NORMAL) << QTime(0, 9, 30);
        QTest::newRow("forward, held at midnight") << QTime(0, 0, 10) << int(PLAYBACK_SPEED_NORMAL) << QTime(0, 0);
        QTest::newRow("backward, held at the day's end")
            << QTime(23, 59, 50) << int(PLAYBACK_SPEED_BACK_1X) << QTime(23, 59, 59);
    }
    void tagStartBefore()
    {
        QFETCH(QTime, tag);
        QFETCH(int, speed);
        QFETCH(QTime, expected);
        const CHN_ID cam = LobbyCams(5, 5).first();
        std::list<CRecordBean> centre;
        for (const auto& span : { std::make_pair(QTime(0, 0), QTime(1, 0)), std::make_pair(QTime(23, 0), QTime(23, 59, 59)) }) {
            CRecordBean rec;
            rec.chnId = cam;
            rec.recordSrc = RECORD_SRC_CENTER;
            rec.beginTime = QDateTime(Day(), span.first).toSecsSinceEpoch();
            rec.endTime = QDateTime(Day(), span.second).toSecsSinceEpoch();
            centre.push_back(rec);
        }
        QCOMPARE(simctl::SetDayRecords(cam, RECORD_SRC_CENTER, At(Day(), 12), centre), 0);
        Page page;
        QVERIFY(page.Ready());
        QVERIFY(page.Searched({ cam }));
        // The first centre request reads the centre's day.
        page.Timeline()->OnPlayRecord(At(Day(), 0, 30), RECORD_SRC_CENTER);
        QTRY_COMPARE(page.Timeline()->GetPlaySource(), int(RECORD_SRC_CENTER));
        page.form.OnChangeSpeed(PLAYBACK_SPEED_E(speed));
        page.form.OnPlayTagTime(QDateTime(Day(), tag).toSecsSinceEpoch(), 30);
        const N_TIME_T want = QDateTime(Day(), expected).toSecsSinceEpoch();
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(simctl::FrameShownTime(page.Pane(0)->GetHwnd()) - want) <= 3, 5000);
        simctl::ClearDayRecords();
    }

    // Full screen hides the panels at once; a move over a pane brings back the
    // bar and the timeline, which hide again after the idle ticks; Escape
    // leaves full screen and does nothing outside it.
    void fullScreenPanels()
    {
        Page page;
        QVERIFY(page.Ready());
        QWidget* left = page.form.findChild<QWidget*>(QStringLiteral("oLeftPanel"));
        QVERIFY(left);
        QSignalSpy full(&page.form, &PageForm::sig_full_screen);
        page.form.OnFullScreen();
        QVERIFY(!page.Bar()->isVisible());
        QVERIFY(!page.Timeline()->isVisible());
        QVERIFY(!left->isVisible());
        QTRY_COMPARE(full.count(), 1);
        QCOMPARE(full.at(0).at(1).toBool(), true);
        QCursor::setPos(page.form.mapToGlobal(QPoint(2, 2)));
        emit page.Pane(0)->mouse_move_in_pane();
        QTRY_VERIFY(page.Bar()->isVisible());
        QVERIFY(page.Timeline()->isVisible());
        // About 3.2 s without a move over the panes: both go again.
        QTRY_VERIFY_WITH_TIMEOUT(!page.Bar()->isVisible(), 8000);
        QVERIFY(!page.Timeline()->isVisible());
        QTest::keyClick(&page.form, Qt::Key_Escape);
        QTRY_VERIFY(page.Bar()->isVisible());
        QVERIFY(page.Timeline()->isVisible());
        QVERIFY(left->isVisible());
        QCOMPARE(full.count(), 2);
        QCOMPARE(full.at(1).at(1).toBool(), false);
        QTest::keyClick(&page.form, Qt::Key_Escape);
        QTest::qWait(200);
        QCOMPARE(full.count(), 2);
        QVERIFY(page.Bar()->isVisible());
    }

    // 17 checked channels: the message, and only 16 are searched.
    void seventeenChannels()
    {
        PopupLog pops;
        Page page;
        QVERIFY(page.Ready());
        QList<CHN_ID> cams = LobbyCams(1, 16);
        const long long parking = DeviceNamed("NVR Parking");
        cams << CChannelBean::MakeId(parking, 1);
        page.Calendar()->SetDateTime(QDateTime(Day(), QTime(12, 0)));
        QTRY_VERIFY(page.Tree()->isVisible());
        QTest::qWait(200);
        page.form.SetSelectChns(cams);
        QTRY_VERIFY(pops.Texts().contains(PopupLog::AsShown(
            PlayBackForm::tr("Up to %1 video channels are allowed at a time.").arg(16))));
        QCOMPARE(page.form.GetCalendarChannels().size(), 16);
        QCOMPARE(page.form.GetSelIdList().size(), 16);
    }

    // Time-range queries: over a week refused, exactly a week passes; local
    // queries take any span.
    void timeRanges_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("maxSpan");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        QTest::newRow("a week") << 604800 << 604800 << true << "";
        QTest::newRow("a week and a second") << 604801 << 604800 << false
                                             << "The search time should not exceed one week.";
        QTest::newRow("start equals end") << 0 << 604800 << false
                                          << "The start time should be earlier than the end time.";
        QTest::newRow("local: a month") << 2592000 << 0 << true << "";
    }
    void timeRanges()
    {
        QFETCH(int, span);
        QFETCH(int, maxSpan);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        PopupLog pops;
        const N_TIME_T begin = At(Day(), 0);
        QCOMPARE(PlayBackForm::CheckTimeRange(begin, begin + span, maxSpan), accepted);
        QCOMPARE(pops.Last(), message.isEmpty() ? QString() : PopupLog::AsShown(PlayBackForm::tr(qPrintable(message))));
    }

    // The record type of each playback type; sub-types keep their own kind.
    void recordTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("normalized");
        QTest::newRow("normal") << 0 << 18 << 0;
        QTest::newRow("smart") << 300 << 5 << 300;
        QTest::newRow("event") << 1000 << 1 << 1000;
        QTest::newRow("motion") << 1001 << 2 << 1000;
        QTest::newRow("video loss") << 1003 << 4 << 1000;
        QTest::newRow("VCA") << 3000 << 10 << 3000;
        QTest::newRow("auto tracking") << 3007 << 17 << 3000;
        QTest::newRow("unknown") << 4242 << 18 << 0;
    }
    void recordTypes()
    {
        QFETCH(int, type);
        QFETCH(int, record);
        QFETCH(int, normalized);
        QCOMPARE(PlayBackForm::ToRecordType(type), record);
        QCOMPARE(PlayBackForm::NormalizePlaybackType(type), normalized);
    }

    // Event and VCA recordings over a range fill the list from several
    // channels, each of its kinds; a sub-type asks for its own kind only.
    void alarmRange_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::newRow("event") << 1000 << int(RECORD_TYPE_EVENT) << int(RECORD_TYPE_EVENT) + 3;
        QTest::newRow("VCA") << 3000 << int(RECORD_TYPE_VCA) << int(RECORD_TYPE_VCA) + 7;
        QTest::newRow("motion detection") << 1001 << int(RECORD_TYPE_EVENT) + 1 << int(RECORD_TYPE_EVENT) + 1;
    }
    void alarmRange()
    {
        QFETCH(int, item);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        Page page;
        QVERIFY(page.Ready());
        auto* types = page.form.findChild<RcdTypeComboBox*>(QStringLiteral("oRcdType"));
        types->setCurrentIndex(types->findData(item / 1000 * 1000, Qt::UserRole));
        if (item % 1000 != 0) {
            // A sub-type is picked from the pop-up tree: its own value.
            types->setRootModelIndex(types->model()->index(types->currentIndex(), 0));
            types->setCurrentIndex(item % 1000 - 1);
            types->setRootModelIndex(QModelIndex());
            QCOMPARE(types->currentData(Qt::UserRole).toInt(), item);
        }
        page.form.OnSetPlaybackType(types->currentIndex());
        QCOMPARE(page.form.GetPlaybackType(), item / 1000 * 1000);
        QCOMPARE(page.Grid()->GetCurLayout(), int(VIDEO_LAYOUT_1));
        const QList<CustomDateTimeEdit*> edits = page.TimeEdits();
        QCOMPARE(edits.size(), 2);
        edits[0]->setDateTime(QDateTime(Day().addDays(-1), QTime(0, 0)));
        edits[1]->setDateTime(QDateTime(Day(), QTime(23, 59, 59)));
        QVERIFY(page.Pick(LobbyCams(1, 2), Day()));
        QTest::mouseClick(page.Search(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!page.Files()->RecordMap().isEmpty(), 8000);
        int found = 0;
        for (auto it = page.Files()->RecordMap().constBegin(); it != page.Files()->RecordMap().constEnd(); ++it) {
            for (const RECORD_LIST& list : it.value()) {
                for (const CRecordBean& rec : list) {
                    QVERIFY2(rec.recordType >= lowest && rec.recordType <= highest,
                        qPrintable(QString::number(rec.recordType)));
                    ++found;
                }
            }
        }
        QVERIFY(found > 0);
        QCOMPARE(page.Tree()->m_usedChns.size(), 2);
    }

    // Switching the source asks; No keeps the source, Yes switches.
    void sourceQuestion()
    {
        Page page;
        QVERIFY(page.Ready());
        auto* local = page.form.findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2")).value(1);
        QVERIFY(local);
        Page::Answer(false);
        local->click();
        QCOMPARE(page.form.GetSourceMode(), 2);
        QVERIFY(!local->isChecked());
        Page::Answer(true);
        local->click();
        QCOMPARE(page.form.GetSourceMode(), 8);
        QCOMPARE(page.form.GetPlaybackType(), 2000);
        QCOMPARE(page.Tree()->ChannelFilter(), 2048);
    }

    // A saved view is searched by the panes that hold channels only.
    void viewChannelsOnly()
    {
        Page page;
        QVERIFY(page.Ready());
        CViewBean view;
        view.layout = VIDEO_LAYOUT_4;
        const QList<CHN_ID> cams = LobbyCams(1, 2);
        view.resMap[0].chnId = cams[0];
        view.resMap[1].seqFlag = 1;
        view.resMap[1].seqId = 7;
        view.resMap[2].chnId = cams[1];
        page.Calendar()->SetDateTime(QDateTime(Day(), QTime(12, 0)));
        page.form.OnViewRecordSearch(view);
        QTRY_COMPARE(page.Pane(0)->GetPlaybackMgr()->GetChannel(), cams[0]);
        QTRY_COMPARE(page.Pane(1)->GetPlaybackMgr()->GetChannel(), cams[1]);
        QCOMPARE(page.Pane(2)->GetPlaybackMgr()->GetChannel(), CHN_ID(-1));
    }

    // Without the channel's download right the dialog does not open.
    void downloadRight()
    {
        PopupLog pops;
        Page page;
        QVERIFY(page.Ready());
        const QList<CHN_ID> cams = LobbyCams(1, 1);
        QVERIFY(page.Searched(cams));
        QTRY_VERIFY(!page.Files()->RecordMap().isEmpty());
        // With the right: the dialog gets the listed records and the pane's request.
        CHN_SOURCE_RECORD_MAP given;
        RecordDownloadRequest request;
        QTimer::singleShot(0, [&given, &request] {
            if (auto* dlg = qobject_cast<RecordDownload*>(QApplication::activeModalWidget())) {
                given = dlg->Records();
                request = dlg->Request();
                dlg->reject();
            }
        });
        page.form.OnRecordDownload();
        QCOMPARE(given, page.Files()->RecordMap());
        QCOMPARE(request.chnId, cams[0]);
        QCOMPARE(request.beginTime, At(Day(), 0));
        QCOMPARE(request.endTime, At(Day(), 23, 59, 59));
        CChannelBean chn;
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(cams[0], chn), SVC_OK);
        QCOMPARE(simctl::SetChannelRights(cams[0], chn.rights & ~CHANNEL_RIGHT_DOWNLOAD), 0);
        page.form.OnRecordDownload();
        QCOMPARE(pops.Last(), PopupLog::AsShown(PlayBackForm::tr("You do not have permission for this operation.")));
        QCOMPARE(simctl::SetChannelRights(cams[0], chn.rights), 0);
    }

    // What a download takes: channels the library knows and the user may
    // download from; tag and lock lists only where they hold something.
    void downloadFilters()
    {
        const QList<CHN_ID> cams = LobbyCams(1, 2);
        const CHN_ID unknown = CChannelBean::MakeId(DeviceNamed("NVR Lobby"), 99);
        CChannelBean chn;
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(cams[1], chn), SVC_OK);
        QCOMPARE(simctl::SetChannelRights(cams[1], chn.rights & ~CHANNEL_RIGHT_DOWNLOAD), 0);
        CHN_SOURCE_RECORD_MAP records;
        CHN_TAG_MAP tags;
        CHN_LOCK_MAP locks;
        for (CHN_ID id : { cams[0], cams[1], unknown }) {
            records[id][RECORD_SRC_DEVICE].push_back(CRecordBean());
            tags[id].push_back(CPlaybackTagInfo());
            locks[id].push_back(CPlaybackLockInfo());
        }
        const CHN_ID empty = LobbyCams(3, 3).first();
        tags[empty];
        locks[empty];
        QCOMPARE(PlayBackForm::DownloadableRecords(records).keys(), QList<CHN_ID> { cams[0] });
        const CHN_TAG_MAP keptTags = PlayBackForm::DownloadableTags(tags);
        QCOMPARE(int(keptTags.size()), 1);
        QCOMPARE(keptTags.begin()->first, cams[0]);
        const CHN_LOCK_MAP keptLocks = PlayBackForm::DownloadableLocks(locks);
        QCOMPARE(int(keptLocks.size()), 1);
        QCOMPARE(keptLocks.begin()->first, cams[0]);
        QCOMPARE(simctl::SetChannelRights(cams[1], chn.rights), 0);
    }

    // A clip from a playing pane: the first mark shows on the timeline as a
    // range open to the play position; the second hands the marked span to
    // the pane's clip dialog and the mark goes.
    void clipMarks()
    {
        struct Clip {
            CHN_ID chn = -1;
            N_TIME_T begin = -1;
            N_TIME_T end = -1;
            int source = 0;
            QWidget* parent = nullptr;
        } clip;
        auto previous = videohooks::RunRecordCut().Set(
            [&clip](CHN_ID chn, N_TIME_T begin, N_TIME_T end, int source, int, QWidget* parent) {
                clip = Clip { chn, begin, end, source, parent };
            });
        Page page;
        QVERIFY(page.Ready());
        const QList<CHN_ID> cams = LobbyCams(2, 2);
        QVERIFY(page.Searched(cams));
        VideoPlay* pane = page.Pane(0);
        QTRY_VERIFY(simctl::FrameShownTime(pane->GetHwnd()) > 0);
        // The pane's own "Start Clipping" asks the page.
        pane->OnCut();
        QTRY_VERIFY(page.Timeline()->GetRangeBegin() > 0);
        const N_TIME_T begin = page.Timeline()->GetRangeBegin();
        QCOMPARE(page.Timeline()->GetRangeEnd(), N_TIME_T(0));
        QTRY_VERIFY_WITH_TIMEOUT(simctl::FrameShownTime(pane->GetHwnd()) >= begin + 2, 8000);
        pane->OnCut();
        QTRY_COMPARE(clip.parent, static_cast<QWidget*>(pane));
        QCOMPARE(clip.chn, cams[0]);
        QCOMPARE(clip.begin, begin);
        QVERIFY(clip.end >= begin + 2);
        QCOMPARE(clip.source, int(RECORD_SRC_DEVICE));
        QTRY_COMPARE(page.Timeline()->GetRangeBegin(), N_TIME_T(-1));
        videohooks::RunRecordCut().Set(previous);
    }

    // Smart: no check boxes and no view source; Search needs a picked channel;
    // an area drawn on pane 0 is searched and a hit plays from the timeline.
    void smartSearch()
    {
        PopupLog pops;
        Page page;
        QVERIFY(page.Ready());
        auto* types = page.form.findChild<RcdTypeComboBox*>(QStringLiteral("oRcdType"));
        types->setCurrentIndex(types->findData(300, Qt::UserRole));
        page.form.OnSetPlaybackType(types->currentIndex());
        QCOMPARE(page.form.GetPlaybackType(), 300);
        QVERIFY(!page.form.findChild<QPushButton*>(QStringLiteral("btnView"))->isVisible());
        QCOMPARE(page.Tree()->GetPlaybackType(), 300);
        page.Calendar()->SetDateTime(QDateTime(Day(), QTime(12, 0)));
        QTest::mouseClick(page.Search(), Qt::LeftButton);
        QCOMPARE(pops.Last(), PopupLog::AsShown(PlayBackForm::tr("Please select video channels.")));

        const CHN_ID cam = LobbyCams(2, 2).first();
        page.form.GetSelSmartChn(cam);
        QCOMPARE(page.form.GetCalendarChannels(), QList<CHN_ID> { cam });
        // The whole picture first: the day's motion hits join its recordings.
        QTest::mouseClick(page.Search(), Qt::LeftButton);
        auto firstHit = [&page](CRecordBean& hit) {
            for (const RECORD_LIST& list : page.Timeline()->GetResults()) {
                for (const CRecordBean& rec : list) {
                    if (rec.recordType == RECORD_TYPE_SMART) {
                        hit = rec;
                        return true;
                    }
                }
            }
            return false;
        };
        CRecordBean hit;
        QTRY_VERIFY_WITH_TIMEOUT(firstHit(hit), 8000);
        VideoPlay* pane = page.Pane(0);
        page.form.OnPlayRecord(hit.beginTime + 1, static_cast<RECORD_SRC_E>(hit.recordSrc));
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(simctl::FrameShownTime(pane->GetHwnd()) - hit.beginTime) <= 5, 8000);
        // A time outside the page's day does nothing.
        page.form.OnPlayRecord(At(Day().addDays(-1), 12), static_cast<RECORD_SRC_E>(hit.recordSrc));
        QTest::qWait(200);
        QCOMPARE(QDateTime::fromSecsSinceEpoch(simctl::FrameShownTime(pane->GetHwnd())).date(), Day());

        // Then an area drawn on the playing pane: the lower half.
        page.form.OnDrawSmartArea(true);
        simctl::WindowState state;
        QVERIFY(simctl::GetWindowState(pane->GetHwnd(), state) && state.smartArea);
        page.form.OnClearOrFullScreenDraw(false);
        QTest::mousePress(pane, Qt::LeftButton, Qt::NoModifier, QPoint(2, pane->height() / 2 + 2));
        QTest::mouseRelease(pane, Qt::LeftButton, Qt::NoModifier, QPoint(pane->width() - 3, pane->height() - 3));
        page.form.OnDrawSmartArea(false);
        page.Timeline()->ClearResult();
        page.form.OnSmartRecordSearch(false);
        QTRY_VERIFY_WITH_TIMEOUT(!page.Timeline()->GetResults().isEmpty(), 8000);

        // A failing smart search says so and leaves the hits shown.
        const SOURCE_RECORD_MAP shown = page.Timeline()->GetResults();
        simctl::FailNext("AvSmartRecordSearch", -1, SVC_ERR_FAILED);
        const int popsBefore = pops.Texts().size();
        page.form.OnSmartRecordSearch(false);
        QTRY_VERIFY_WITH_TIMEOUT(pops.Texts().size() > popsBefore || !pane->GetErrorText().isEmpty(), 5000);
        simctl::ClearFaults();
        QCOMPARE(page.Timeline()->GetResults(), shown);
    }

    // Local recordings: a file recorded from a playback pane is a real video
    // (FFmpeg's probe reads it), is found over a range, listed under its
    // channel and played from the list, decoded from the file: the picture
    // shows the recorded day's time, not today's.
    void localRecordings()
    {
        Page page;
        QVERIFY(page.Ready());
        const QList<CHN_ID> cams = LobbyCams(1, 1);
        QVERIFY(page.Searched(cams));
        const N_HWND hwnd = page.Pane(0)->GetHwnd();
        QTRY_VERIFY(simctl::FrameShownTime(hwnd) > 0);
        const N_TIME_T before = QDateTime::currentSecsSinceEpoch();
        const long long recordedFrom = simctl::FrameShownTime(hwnd);
        QCOMPARE(CServiceManager::GetInstance()->AvStartRecord(hwnd), SVC_OK);
        // Two seconds of recorded play go into the file.
        QTRY_VERIFY_WITH_TIMEOUT(simctl::FrameShownTime(hwnd) >= recordedFrom + 3, 10000);
        QCOMPARE(CServiceManager::GetInstance()->AvStopRecord(hwnd), SVC_OK);
        const long long recordedTo = simctl::FrameShownTime(hwnd);
        Page::Answer(true);
        page.form.findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2")).value(1)->click();
        QCOMPARE(page.form.GetPlaybackType(), 2000);
        QCOMPARE(page.Bar()->SpeedCount(), 5);
        const QList<CustomDateTimeEdit*> edits = page.TimeEdits();
        edits[0]->setDateTime(QDateTime::fromSecsSinceEpoch(before - 60));
        edits[1]->setDateTime(QDateTime::fromSecsSinceEpoch(before + 3600));
        QVERIFY(page.Pick(cams, Day()));
        QTest::mouseClick(page.Search(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(page.FileChannels() == 1 && page.FileSegments() >= 1, 8000);
        const RECORD_LIST files = page.Files()->RecordMap().value(cams[0]).value(RECORD_SRC_LOCAL);
        QVERIFY(!files.empty());
        QVERIFY(!files.front().filePath.empty());
        const QString path = QFile::decodeName(files.front().filePath.c_str());
        const ffprobe::Info info = ffprobe::Probe(path);
        QVERIFY(info.ok && info.hasVideo);
        QVERIFY2(qAbs(info.span - (recordedTo - recordedFrom)) <= 1.5, qPrintable(QString::number(info.span)));
        QModelIndex row = page.Files()->Model()->index(0, 0, page.Files()->Model()->index(0, 0));
        emit page.Files()->View()->mouse_double_click(row);
        // The chosen row is marked at once.
        QCOMPARE(page.Files()->PlayingRecords().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(page.Pane(0)->GetPlayStatus().playType, int(VIDEO_PLAY_RECORD_BY_TIME), 8000);
        // The file's own pictures: the recorded time of the day played.
        QTRY_VERIFY_WITH_TIMEOUT(simctl::FrameShownTime(hwnd) > 0, 5000);
        const long long shown = simctl::FrameShownTime(hwnd);
        QVERIFY2(shown >= recordedFrom - 1 && shown <= recordedTo + 1,
            qPrintable(QDateTime::fromSecsSinceEpoch(shown).toString(Qt::ISODate)));
        QCOMPARE(QDateTime::fromSecsSinceEpoch(shown).date(), Day());
    }

    // Local pictures: the viewer replaces the panes; list and viewer move in
    // step; the wheel zooms around the pointer and a drag pans.
    void localPictures()
    {
        Page page;
        QVERIFY(page.Ready());
        QVERIFY(page.Searched(LobbyCams(1, 1)));
        QTRY_VERIFY(simctl::FrameShownTime(page.Pane(0)->GetHwnd()) > 0);
        const N_TIME_T before = QDateTime::currentSecsSinceEpoch();
        for (int i = 0; i < 3; ++i) {
            std::string path;
            QCOMPARE(CServiceManager::GetInstance()->AvSnapshot(page.Pane(0)->GetHwnd(), 0, path), SVC_OK);
        }
        auto* local = page.form.findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2")).value(1);
        Page::Answer(true);
        local->click();
        page.form.findChild<QRadioButton*>(QStringLiteral("radioBtnPicture"))->click();
        QCOMPARE(page.form.GetPlaybackType(), 2001);
        auto* viewer = page.form.findChild<CShowPictureWidget*>(QStringLiteral("oPicturePanel"));
        QTRY_VERIFY(viewer->isVisible());
        QVERIFY(!page.Grid()->isVisible());
        const QList<CustomDateTimeEdit*> edits = page.TimeEdits();
        edits[0]->setDateTime(QDateTime::fromSecsSinceEpoch(before - 60));
        edits[1]->setDateTime(QDateTime::fromSecsSinceEpoch(before + 3600));
        QVERIFY(page.Pick(LobbyCams(1, 1), Day()));
        QTest::mouseClick(page.Search(), Qt::LeftButton);
        auto* list = page.form.findChild<PlaybackPictureView*>(QStringLiteral("oPlayback_PicView"));
        QTRY_COMPARE(list->PictureCount(), 3);
        QVERIFY(viewer->HasPicture());
        CHN_ID chn = -1;
        int index = -1;
        QVERIFY(list->SelectedPicture(chn, index));
        QCOMPARE(index, 0);
        // The viewer steps, the list follows; the list picks, the viewer follows.
        viewer->findChild<QPushButton*>(QStringLiteral("btnNextPicture"))->click();
        QCOMPARE(viewer->CurrentIndex(), 1);
        QVERIFY(list->SelectedPicture(chn, index));
        QCOMPARE(index, 1);
        QModelIndex third = list->Model()->index(2, 0, list->Model()->index(0, 0));
        emit list->View()->click_left_button(-1, third);
        QCOMPARE(viewer->CurrentIndex(), 2);
        // The picture fills the viewer; the wheel zooms about the pointer and a drag pans.
        QCOMPARE(viewer->ShownSize(), viewer->size());
        const QPoint pointer(viewer->width() * 3 / 4, viewer->height() / 2);
        QWheelEvent wheel(QPointF(pointer), QPointF(viewer->mapToGlobal(pointer)), QPoint(), QPoint(0, 120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewer, &wheel);
        QCOMPARE(viewer->Zoom(), 1.5);
        QVERIFY(qAbs(viewer->Offset().x() + pointer.x() * 1.5 - pointer.x()) <= 1);
        const QPoint offset = viewer->Offset();
        QTest::mousePress(viewer, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QMouseEvent drag(QEvent::MouseMove, QPointF(110, 100), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewer, &drag);
        QCOMPARE(viewer->Offset(), offset + QPoint(10, 0));
        // Back to recordings: the pictures are gone.
        page.form.findChild<QRadioButton*>(QStringLiteral("radioBtnRecord"))->click();
        QCOMPARE(page.form.GetPlaybackType(), 2000);
        QCOMPARE(list->PictureCount(), 0);
        QVERIFY(!viewer->HasPicture());
    }

    // Tags and locks on a pane playing a centre recording: the hidden bar
    // buttons make a quick and a named tag and a lock by two presses and the
    // lock dialog; the sections rename, delete and play tags, show a lock's
    // details and unlock it; the lists and the ruler's flags follow.
    void tagsAndLocks()
    {
        const CHN_ID cam = LobbyCams(3, 3).first();
        Page page;
        QVERIFY(page.Ready());
        QVERIFY(page.PlayCentre(cam));
        N_TIME_T pos = -1;
        page.Timeline()->GetPlayPos(&pos);
        auto* panel = page.form.findChild<PlaybackRightPanel*>();
        PlaybackTagView* tags = panel->TagView();
        PlaybackLockFile* locks = panel->LockFile();

        // Quick tag, then a named one.
        QVERIFY(page.Bar()->m_pBtnTag->isEnabled());
        page.Bar()->m_pBtnTag->click();
        QTRY_COMPARE(tags->TagCount(), 1);
        // The new tag's row is current and the Tags header checked.
        QTRY_VERIFY(tags->View()->currentIndex().isValid());
        QPushButton* tagsHeader = nullptr;
        for (QPushButton* header : panel->findChildren<QPushButton*>(QStringLiteral("RecordFile"))) {
            if (header->text() == PlaybackRightPanel::tr("Tags"))
                tagsHeader = header;
        }
        QVERIFY(tagsHeader && tagsHeader->isChecked());
        // A moment later (the play clock ticks each second).
        const N_TIME_T firstTag = pos;
        QTRY_VERIFY_WITH_TIMEOUT((page.Timeline()->GetPlayPos(&pos), pos > firstTag + 1), 5000);
        AcceptNext<PlaybackCustomTag>([](PlaybackCustomTag* dlg) {
            dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit_tagName"))->setText(QStringLiteral("Door opened"));
        });
        page.Bar()->m_pBtnTagDetail->click();
        QTRY_COMPARE(tags->TagCount(), 2);
        QCOMPARE(int(page.Timeline()->GetTags().size()), 2);
        CHN_TAG_MAP map;
        tags->GetTagMap(map);
        QStringList names;
        for (const CPlaybackTagInfo& tag : map[cam])
            names << QString::fromStdString(tag.name);
        QVERIFY(names.contains(QStringLiteral("TAG")));
        QVERIFY(names.contains(QStringLiteral("Door opened")));

        // Rename the first through the section, then delete it.
        auto tagRow = [tags](int row) { return tags->Model()->index(row, 0, tags->Model()->index(0, 0)); };
        tags->View()->setCurrentIndex(tagRow(0));
        CPlaybackTagInfo selected;
        QVERIFY(tags->GetSelectedTag(selected));
        const std::string renamedId = selected.tagId;
        AcceptNext<PlaybackCustomTag>([](PlaybackCustomTag* dlg) {
            dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit_tagName"))->setText(QStringLiteral("Renamed"));
        });
        panel->findChild<QPushButton*>(QStringLiteral("btnEditBlack"))->click();
        QTRY_VERIFY([&] {
            CHN_TAG_MAP now;
            tags->GetTagMap(now);
            for (const CPlaybackTagInfo& tag : now[cam]) {
                if (tag.tagId == renamedId)
                    return tag.name == "Renamed";
            }
            return false;
        }());
        tags->View()->setCurrentIndex(tagRow(0));
        panel->findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->click();
        QTRY_COMPARE(tags->TagCount(), 1);
        QTRY_COMPARE(int(page.Timeline()->GetTags().size()), 1);
        // Playing the remaining tag (a double click) starts 30 s before it.
        QModelIndex remaining = tagRow(0);
        tags->View()->setCurrentIndex(remaining);
        QVERIFY(tags->GetSelectedTag(selected));
        const N_TIME_T tagTime = selected.time;
        emit tags->View()->mouse_double_click(remaining);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(simctl::FrameShownTime(page.Pane(0)->GetHwnd()) - (tagTime - 30)) <= 3, 5000);

        // A lock by two presses, kept through the lock dialog's OK.
        page.form.OnLockRecord(true);
        QTRY_VERIFY(page.Pane(0)->GetPlaybackMgr()->GetLockBeginTime() > 0);
        page.Timeline()->OnPlayRecord(At(Day(), 10, 40), RECORD_SRC_CENTER);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(simctl::FrameShownTime(page.Pane(0)->GetHwnd()) - At(Day(), 10, 40)) <= 3, 5000);
        QTimer::singleShot(0, [] {
            if (auto* dlg = qobject_cast<PlaybackLockDetail*>(QApplication::activeModalWidget())) {
                dlg->findChild<MulitLineEdit*>(QStringLiteral("oTextDescribe"))->setPlainText(QStringLiteral("Evidence"));
                dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            }
        });
        page.form.OnLockRecord(false);
        QTRY_COMPARE(locks->LockCount(), 1);
        QCOMPARE(int(page.Timeline()->GetLocks().size()), 1);
        CHN_LOCK_MAP lockMap;
        locks->GetLockMap(lockMap);
        QCOMPARE(lockMap[cam].front().description, std::string("Evidence"));
        // The added lock is the current row and the timeline's highlight.
        QTRY_VERIFY(locks->CurrentLock() != nullptr);
        QCOMPARE(page.Timeline()->GetRangeBegin(), lockMap[cam].front().beginTime);
        // Details show the kept lock read-only; unlock removes it from list and ruler.
        locks->View()->setCurrentIndex(locks->Model()->index(0, 0, locks->Model()->index(0, 0)));
        QString shown;
        QString closeText;
        bool okShown = true;
        QTimer::singleShot(0, [&] {
            if (auto* dlg = qobject_cast<PlaybackLockDetail*>(QApplication::activeModalWidget())) {
                shown = dlg->findChild<MulitLineEdit*>(QStringLiteral("oTextDescribe"))->toPlainText();
                closeText = dlg->findChild<QPushButton*>(QStringLiteral("btnCancel"))->text();
                okShown = !dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->isHidden();
                dlg->reject();
            }
        });
        locks->findChild<QPushButton*>(QStringLiteral("btnLockDetail"))->click();
        QCOMPARE(shown, QStringLiteral("Evidence"));
        QCOMPARE(closeText, PlaybackLockDetail::tr("Close"));
        QVERIFY(!okShown);
        locks->findChild<QPushButton*>(QStringLiteral("btnUnlock"))->click();
        QTRY_COMPARE(locks->LockCount(), 0);
        QTRY_COMPARE(int(page.Timeline()->GetLocks().size()), 0);
        simctl::ClearDayRecords();
    }

    // In synchronous play of centre recordings a quick tag and a named tag go
    // to every pane that plays, each with its own channel, at the clock's time.
    void synchronousTagsReachEveryPane()
    {
        const QList<CHN_ID> cams = LobbyCams(5, 6);
        for (const CHN_ID cam : cams) {
            CRecordBean centre;
            centre.chnId = cam;
            centre.recordSrc = RECORD_SRC_CENTER;
            centre.beginTime = At(Day(), 10);
            centre.endTime = At(Day(), 11);
            QCOMPARE(simctl::SetDayRecords(cam, RECORD_SRC_CENTER, At(Day(), 12), { centre }), 0);
        }
        Page page;
        QVERIFY(page.Ready());
        QVERIFY(page.Searched(cams, 2));
        page.Bar()->findChild<QPushButton*>(QStringLiteral("Sync"))->click();
        QVERIFY(page.form.IsSync());
        // The first centre request reads the centre's day; the second plays at the time.
        page.Timeline()->OnPlayRecord(At(Day(), 10, 20), RECORD_SRC_CENTER);
        QTRY_COMPARE(page.Timeline()->GetPlaySource(), int(RECORD_SRC_CENTER));
        page.Timeline()->OnPlayRecord(At(Day(), 10, 20), RECORD_SRC_CENTER);
        // The panes follow the synchronous clock, which runs on from 10:20.
        for (int i = 0; i < cams.size(); ++i) {
            const N_HWND hwnd = page.Pane(i)->GetHwnd();
            QTRY_VERIFY2_WITH_TIMEOUT(qAbs(simctl::FrameShownTime(hwnd) - page.Timeline()->GetSyncClock()) <= 5,
                qPrintable(QStringLiteral("pane %1 shows %2").arg(i).arg(
                    QDateTime::fromSecsSinceEpoch(simctl::FrameShownTime(hwnd)).toString(Qt::ISODate))),
                5000);
        }
        const N_TIME_T taggedFrom = N_TIME_T(page.Timeline()->GetSyncClock());
        page.form.OnQuickTag();
        AcceptNext<PlaybackCustomTag>([](PlaybackCustomTag* dlg) {
            dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit_tagName"))->setText(QStringLiteral("Gate"));
        });
        page.form.OnDetailTag();
        const N_TIME_T taggedTo = N_TIME_T(page.Timeline()->GetSyncClock());
        QVERIFY(taggedFrom >= At(Day(), 10, 20) && taggedTo < At(Day(), 11));
        // Each camera holds the two tags, at the clock's time.
        const auto tagged = [taggedFrom, taggedTo](CHN_ID cam) {
            RECORDTAG_LIST tags;
            CServiceManager::GetInstance()->AvSearchRecordTags(
                cam, RECORD_SRC_CENTER, At(Day(), 0), At(Day(), 23, 59, 59), std::string(), tags);
            QStringList names;
            for (const CPlaybackTagInfo& tag : tags) {
                if (tag.chnId != cam || tag.time < taggedFrom || tag.time > taggedTo + 1)
                    return false;
                names << QString::fromStdString(tag.name);
            }
            names.sort();
            return names == QStringList { QStringLiteral("Gate"), QStringLiteral("TAG") };
        };
        for (const CHN_ID cam : cams)
            QTRY_VERIFY_WITH_TIMEOUT(tagged(cam), 5000);
        page.form.OnStop();
        simctl::ClearDayRecords();
    }

    // The source row keeps its own height in every type; the panes, panels and
    // timeline take the rest of the page.
    void sourceRowKeepsItsHeight_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("normal") << 0;
        QTest::newRow("local pictures") << 2001;
    }
    void sourceRowKeepsItsHeight()
    {
        QFETCH(int, type);
        Page page;
        QVERIFY(page.Ready());
        if (type == 2001) {
            Page::Answer(true);
            page.form.findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2")).value(1)->click();
            page.form.findChild<QRadioButton*>(QStringLiteral("radioBtnPicture"))->click();
            QTRY_VERIFY(page.form.findChild<CShowPictureWidget*>(QStringLiteral("oPicturePanel"))->isVisible());
        }
        auto* splitter = page.form.findChild<QSplitter*>(QStringLiteral("splitter"));
        QVERIFY(splitter);
        QWidget* row = page.form.findChild<QPushButton*>(QStringLiteral("CustomTabBtn2"))->parentWidget();
        QTRY_COMPARE(row->height(), row->sizeHint().height());
        QCOMPARE(splitter->geometry().bottom() + 1, page.form.height());
        QCOMPARE(splitter->y(), row->height());
    }

    // A device recording takes no tags: neither quick nor named.
    void noTagsOnDeviceSource()
    {
        Page page;
        QVERIFY(page.Ready());
        QVERIFY(page.Searched(LobbyCams(2, 2)));
        QTRY_COMPARE(page.Timeline()->GetPlaySource(), int(RECORD_SRC_DEVICE));
        auto* panel = page.form.findChild<PlaybackRightPanel*>();
        const int before = panel->TagView()->TagCount();
        bool asked = false;
        QTimer::singleShot(0, [&asked] {
            if (auto* dlg = qobject_cast<PlaybackCustomTag*>(QApplication::activeModalWidget())) {
                asked = true;
                dlg->reject();
            }
        });
        page.form.OnQuickTag();
        page.form.OnDetailTag();
        QTest::qWait(300);
        QVERIFY(!asked);
        QCOMPARE(panel->TagView()->TagCount(), before);
        QVERIFY(page.Timeline()->GetTags().empty());
    }

    // Each failure of the stand-in the page meets is shown (a failure pop-up or
    // the pane's error) and leaves the list, the timeline and the selection.
    void failuresKeepWhatIsShown_data()
    {
        QTest::addColumn<QString>("ops");
        QTest::newRow("day search") << "AvSearchRecord";
        QTest::newRow("play at a time") << "AvPlayTransByTime,AvSetPlayTime,AvRecordPlay";
        QTest::newRow("month status") << "AvQureryRecordMonthStatus";
        QTest::newRow("add tag") << "AvAddChnTag";
        QTest::newRow("add lock") << "AvAddRecordLock";
        QTest::newRow("rename tag") << "AvModifyTagName";
        QTest::newRow("delete tag") << "AvDeleteTag";
        QTest::newRow("unlock") << "AvDeleteReordLock";
        QTest::newRow("view read") << "ViewGetElement";
        QTest::newRow("channel list") << "DevGetLogicChannelList";
    }
    void failuresKeepWhatIsShown()
    {
        QFETCH(QString, ops);
        PopupLog pops;
        const CHN_ID cam = LobbyCams(3, 3).first();
        Page page;
        QVERIFY(page.Ready());
        QVERIFY(page.PlayCentre(cam));
        QTRY_VERIFY(page.FileChannels() == 1);
        const int segments = page.FileSegments();
        const CHN_ID shown = page.Timeline()->GetChannel();
        const int selected = page.Grid()->GetSelPaneIndex();
        auto* panel = page.form.findChild<PlaybackRightPanel*>();
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        // Rows that change a tag or a lock first make one.
        if (row == QLatin1String("rename tag") || row == QLatin1String("delete tag")) {
            const int tagCount = panel->TagView()->TagCount();
            page.Bar()->m_pBtnTag->click();
            QTRY_COMPARE(panel->TagView()->TagCount(), tagCount + 1);
            TreeModel* model = panel->TagView()->Model();
            panel->TagView()->View()->setCurrentIndex(model->index(0, 0, model->index(0, 0)));
        } else if (row == QLatin1String("unlock")) {
            const int lockCount = panel->LockFile()->LockCount();
            page.form.OnLockRecord(true);
            QTRY_VERIFY(page.Pane(0)->GetPlaybackMgr()->GetLockBeginTime() > 0);
            page.Timeline()->OnPlayRecord(At(Day(), 10, 40), RECORD_SRC_CENTER);
            QTRY_VERIFY_WITH_TIMEOUT(qAbs(simctl::FrameShownTime(page.Pane(0)->GetHwnd()) - At(Day(), 10, 40)) <= 3, 5000);
            QTimer::singleShot(0, [] {
                if (auto* dlg = qobject_cast<PlaybackLockDetail*>(QApplication::activeModalWidget()))
                    dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            });
            page.form.OnLockRecord(false);
            QTRY_COMPARE(panel->LockFile()->LockCount(), lockCount + 1);
        }
        const int popsBefore = pops.Texts().size();
        // Tags and locks kept with the site by other cases stay as listed.
        const int tagsBefore = panel->TagView()->TagCount();
        const int locksBefore = panel->LockFile()->LockCount();

        for (const QString& op : ops.split(QLatin1Char(',')))
            simctl::FailNext(op.toStdString(), -1, SVC_ERR_FAILED);
        if (row == QLatin1String("day search")) {
            page.Timeline()->OnEditDateChanged(Day().addDays(-1));
        } else if (row == QLatin1String("play at a time")) {
            page.Timeline()->OnPlayRecord(At(Day(), 10, 30), RECORD_SRC_CENTER);
        } else if (row == QLatin1String("month status")) {
            // The timeline's calendar asks for the selected pane's channel.
            page.Timeline()->OnCalendarPageChanged(Day().year(), Day().month());
        } else if (row == QLatin1String("add tag")) {
            page.Bar()->m_pBtnTag->click();
        } else if (row == QLatin1String("add lock")) {
            page.form.OnLockRecord(true);
            QTRY_VERIFY(page.Pane(0)->GetPlaybackMgr()->GetLockBeginTime() > 0);
            page.Timeline()->OnPlayRecord(At(Day(), 10, 40), RECORD_SRC_CENTER);
            QTRY_VERIFY_WITH_TIMEOUT(qAbs(simctl::FrameShownTime(page.Pane(0)->GetHwnd()) - At(Day(), 10, 40)) <= 3, 5000);
            AcceptNext<PlaybackLockDetail>([](PlaybackLockDetail*) {});
            page.form.OnLockRecord(false);
        } else if (row == QLatin1String("rename tag")) {
            QTimer::singleShot(0, [] {
                if (auto* dlg = qobject_cast<PlaybackCustomTag*>(QApplication::activeModalWidget())) {
                    dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit_tagName"))->setText(QStringLiteral("Renamed"));
                    dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
                }
            });
            panel->findChild<QPushButton*>(QStringLiteral("btnEditBlack"))->click();
        } else if (row == QLatin1String("delete tag")) {
            panel->findChild<QPushButton*>(QStringLiteral("ScenebtnDel"))->click();
        } else if (row == QLatin1String("unlock")) {
            PlaybackLockFile* locks = panel->LockFile();
            locks->View()->setCurrentIndex(locks->Model()->index(0, 0, locks->Model()->index(0, 0)));
            locks->findChild<QPushButton*>(QStringLiteral("btnUnlock"))->click();
        } else if (row == QLatin1String("view read")) {
            CViewBean saved;
            saved.name = "Stairs";
            saved.layout = VIDEO_LAYOUT_1;
            saved.resMap[0].chnId = cam;
            QCOMPARE(CServiceManager::GetInstance()->ViewAddElement(saved), SVC_OK);
            page.form.findChild<QPushButton*>(QStringLiteral("btnView"))->click();
            auto* views = page.form.findChild<ViewPanel*>(QStringLiteral("oView"));
            // Custom views only in playback: the folder holds at least the one this row saved.
            const QModelIndex folder = views->GetTreeModel()->index(0, 0);
            QTRY_VERIFY(views->GetTreeModel()->rowCount(folder) > 0);
            views->GetTreeView()->setCurrentIndex(views->GetTreeModel()->index(0, 0, folder));
            QVERIFY(views->GetCurViewId() > 0);
            QTest::mouseClick(page.Search(), Qt::LeftButton);
        } else if (row == QLatin1String("channel list")) {
            page.Tree()->ReloadTree();
        }
        QTRY_VERIFY_WITH_TIMEOUT(pops.Texts().size() > popsBefore || !page.Pane(0)->GetErrorText().isEmpty(), 5000);
        simctl::ClearFaults();
        QCOMPARE(page.FileChannels(), 1);
        QCOMPARE(page.FileSegments(), segments);
        QCOMPARE(page.Timeline()->GetChannel(), shown);
        QCOMPARE(page.Grid()->GetSelPaneIndex(), selected);
        QCOMPARE(page.Pane(0)->GetPlaybackMgr()->GetChannel(), cam);
        QCOMPARE(panel->TagView()->TagCount(), tagsBefore);
        QCOMPARE(panel->LockFile()->LockCount(), locksBefore);
        CHN_TAG_MAP tags;
        panel->TagView()->GetTagMap(tags);
        for (const CPlaybackTagInfo& tag : tags[cam])
            QVERIFY(tag.name != "Renamed");
        simctl::ClearDayRecords();
    }

    // A failing search shows the error in the pane; the timeline and the list
    // keep what they showed.
    void failedSearchKeepsResults()
    {
        Page page;
        QVERIFY(page.Ready());
        const QList<CHN_ID> cams = LobbyCams(1, 1);
        QVERIFY(page.Searched(cams));
        QTRY_VERIFY(!page.Timeline()->GetResults().isEmpty());
        QTRY_VERIFY(page.FileChannels() == 1);
        const int segments = page.FileSegments();
        simctl::FailNext("AvSearchRecord", -1, SVC_ERR_FAILED);
        // Another day of the same pane: the search fails.
        page.Timeline()->OnEditDateChanged(Day().addDays(-1));
        QTRY_VERIFY(!page.Pane(0)->GetErrorText().isEmpty());
        QCOMPARE(page.FileChannels(), 1);
        QCOMPARE(page.FileSegments(), segments);
        simctl::ClearFaults();
    }
};

ORVANE_TEST(TestPlayBackForm);
#include "tst_play_back_form.moc"
