// Recording download through the real main window: the status bar's
// Recording Download window searches two channels over a day and downloads
// the span; Task Management follows both downloads, one stopped by its
// button, the other to its end; the files are real MPEG-TS. The playback
// page's Download Recording dialog (play bar and pane) and a clip marked on
// a playing pane reach the same list.
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "download/download_info_model.h"
#include "download/download_task_item.h"
#include "download/multi_download_chn_panel.h"
#include "download/multi_download_window.h"
#include "download/rec_download_table_view.h"
#include "download/record_cut.h"
#include "download/record_download.h"
#include "download/record_download_delegate.h"
#include "download/task_window.h"
#include "e2e_util.h"
#include "ffprobe.h"
#include "kit/custom_calendar.h"
#include "kit/custom_date_time_edit.h"
#include "kit/pop_info.h"
#include "kit/tree_item_bean.h"
#include "kit/treemodel.h"
#include "modal_steps.h"
#include "playback/play_back_form.h"
#include "playback/playback_video_chn_panel.h"
#include "shell/frame_statue.h"
#include "shell/module_btn.h"
#include "svc_instance.h"
#include "test_checks.h"
#include "test_registry.h"
#include "video/playback_video_manager.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

namespace {

CHN_ID LobbyCam(int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), number);
}

// Two days ago: the day the tests download from.
QDate Day()
{
    return QDate::currentDate().addDays(-2);
}

// The cameras recorded from 09:00 that day for so many seconds: every
// recorded second is encoded, so the spans stay short.
bool RecordFromNine(const QList<int>& cams, int seconds)
{
    const N_TIME_T day = QDateTime(Day(), QTime(0, 0)).toSecsSinceEpoch();
    CRecordBean r;
    r.beginTime = day + 9 * 3600;
    r.endTime = r.beginTime + seconds;
    for (const int cam : cams) {
        for (const int src : { int(RECORD_SRC_DEVICE), int(RECORD_SRC_CENTER) }) {
            if (simctl::SetDayRecords(LobbyCam(cam), src, day, { r }) != 0
                || simctl::SetDayRecords(LobbyCam(cam), src, day - 86400, {}) != 0)
                return false;
        }
    }
    return true;
}

// A file any player opens: H.264 (or MPEG-2 video in a transport stream) at
// the main stream's size, 25 pictures a second, decoding without an error.
void CheckPlayable(const ffprobe::Info& info, const QString& path)
{
    QVERIFY(info.ok && info.hasVideo);
    QCOMPARE(info.videoCodec, QStringLiteral("h264"));
    QCOMPARE(QSize(info.width, info.height), QSize(960, 540));
    QCOMPARE(info.frameRate, 25.0);
    QCOMPARE(ffprobe::DecodeErrors(path), QString());
}

const DownloadTaskItem* Row(TaskWindow* window, CHN_ID chn)
{
    for (const DownloadTaskItem* item : window->DownloadTasks()) {
        if (item->m_task.chnId == chn)
            return item;
    }
    return nullptr;
}

int RowIndex(TaskWindow* window, CHN_ID chn)
{
    return window->DownloadTasks().indexOf(const_cast<DownloadTaskItem*>(Row(window, chn)));
}

QString PathOf(const DownloadTaskItem* item)
{
    return item->Folder() + item->FileName();
}

// The service's task of a channel and span; its id, 0 when there is none.
unsigned int TaskOf(CHN_ID chn, N_TIME_T begin, N_TIME_T end)
{
    for (const CDownloadTaskBean& task : simctl::DownloadTasks()) {
        if (task.chnId == chn && task.beginTime == begin && task.endTime == end)
            return task.taskId;
    }
    return 0;
}

bool Listed(TaskWindow* window, unsigned int id)
{
    for (const DownloadTaskItem* item : window->DownloadTasks()) {
        if (item->m_task.taskId == id)
            return true;
    }
    return false;
}

} // namespace

class TestDownloadE2e : public QObject {
    Q_OBJECT

    Frame* m_pFrame = nullptr;
    QStringList m_notes;
    QTemporaryDir m_dir;

    // The playback page, open; null when it cannot be reached.
    PlayBackForm* OpenPlayback()
    {
        if (!e2e::ClickModule(m_pFrame, PAGE_BTN_PLAYBACK))
            return nullptr;
        auto* page = qobject_cast<PlayBackForm*>(m_pFrame->GetPage(TAB_PAGE_PLAYBACK));
        return page && QTest::qWaitFor([page] { return page->isVisible(); }, 5000) ? page : nullptr;
    }

    // Lobby Cam 01 alone checked on the day, then Search.
    static bool SearchLobbyCam1(PlayBackForm* page)
    {
        page->findChild<CustomCalendar*>(QStringLiteral("oCalendar"))->SetDateTime(QDateTime(Day(), QTime(12, 0)));
        auto* tree = page->findChild<PlaybackVideoChnPanel*>(QStringLiteral("oGroupPanel"));
        QList<CHN_ID> cams{ LobbyCam(1) };
        const bool checked = QTest::qWaitFor([&] {
            page->SetSelectChns(cams);
            QList<CHN_ID> chns;
            tree->GetCheckedChns(chns, false);
            return chns.size() == 1;
        }, 5000);
        if (checked)
            QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        return checked;
    }

private slots:
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    void init()
    {
        QCOMPARE(simctl::ResetSite(), 0);
        MyMessagBox::DelInstance();
        QVERIFY(m_dir.isValid());
        QVERIFY(RecordFromNine({ 1, 2 }, 20));
    }
    void cleanup()
    {
        for (const CDownloadTaskBean& t : simctl::DownloadTasks())
            Svc()->BatchTaskStop(t.taskId);
        simctl::SetDownloadPace(0);
        simctl::WaitDownloads();
        e2e::StopClient(m_pFrame);
    }
    void cleanupTestCase() { Svc()->CleanupService(); }

    void twoChannelsOfADay()
    {
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
        m_notes.clear();
        PopInfo::GetInstance()->SetStepInterval(1);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_notes << msg.strMsg; });
        // The download folder of the recording settings, as the configuration dialog keeps it.
        CRecordParam settings;
        QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_RECORD, &settings), 0);
        settings.downloadPath = QDir(m_dir.path()).absolutePath().toStdString() + "/";
        settings.downloadFormat = 1; // MPEG-TS
        QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_RECORD, &settings), 0);
        simctl::SetDownloadPace(1);

        // Recording Download from the status bar: two channels, a day, search.
        FrameStatue* status = m_pFrame->GetStatus();
        QTest::mouseClick(status->findChild<QPushButton*>(QStringLiteral("MultiDown")), Qt::LeftButton);
        MultiDownloadWindow* download = status->GetDownloadWindow();
        QTRY_VERIFY(download->isVisible());
        TreeModel* tree = download->findChild<MultiDownloadChnPanel*>(QStringLiteral("oGroupPanel"))->GetTreeModel();
        for (CHN_ID chn : { LobbyCam(1), LobbyCam(2) }) {
            const QModelIndex node = tree->FindIndexById(chn, TREE_NODE_VIDEO);
            QVERIFY(node.isValid());
            tree->setData(node, Qt::Checked, Qt::CheckStateRole);
        }
        QCOMPARE(download->SelectedChannels().size(), 2);
        const auto edits = download->findChildren<CustomDateTimeEdit*>(QStringLiteral("CustomPopDateTimeEdit"));
        edits.at(0)->setDateTime(QDateTime(Day(), QTime(0, 0)));
        edits.at(1)->setDateTime(QDateTime(Day(), QTime(23, 59, 59)));
        QTest::mouseClick(download->findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        QTRY_VERIFY(!download->IsBusy());
        QCOMPARE(int(download->RecordMap().size()), 2);

        // By Time, Download: the window hides.
        auto* tabs = download->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("By Time"));
        QTest::mouseClick(download->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        QTRY_VERIFY(!download->isVisible());

        // Task Management, through the downloading indicator: two rows.
        TaskWindow* tasks = status->GetTaskWindow();
        auto* indicator = status->findChild<QLabel*>(QStringLiteral("lblDownloading"));
        QTRY_VERIFY(indicator->isVisible());
        QVERIFY(status->findChild<QPushButton*>(QStringLiteral("FrameTask"))->isHidden());
        QTest::mousePress(indicator, Qt::LeftButton);
        QTRY_VERIFY(tasks->isVisible());
        QCOMPARE(tasks->CurrentTab(), int(TaskWindow::TAB_RECORDING_DOWNLOAD));
        QTRY_COMPARE(tasks->DownloadTasks().size(), 2);
        QTRY_VERIFY(m_notes.contains(QStringLiteral("A recording download task is created(Lobby Cam 01).")));
        QTRY_VERIFY(m_notes.contains(QStringLiteral("A recording download task is created(Lobby Cam 02).")));

        // Rising progress on both.
        QTRY_VERIFY(Row(tasks, LobbyCam(1))->m_task.progress > 0 && Row(tasks, LobbyCam(2))->m_task.progress > 0);
        const int earlier = Row(tasks, LobbyCam(2))->m_task.progress;
        QTRY_VERIFY(Row(tasks, LobbyCam(2))->m_task.progress > earlier);
        QCOMPARE(Row(tasks, LobbyCam(2))->m_task.state, int(DOWNLOAD_STATE_DOWNLOADING));

        // The first stopped by its stop button: Stopped, resume offered.
        RecDownloadTableView* view = tasks->DownloadTable();
        const QRect stop = view->visualRect(view->model()->index(RowIndex(tasks, LobbyCam(1)), DownloadInfoModel::COL_OPERATE));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, stop.center());
        QTRY_COMPARE(Row(tasks, LobbyCam(1))->m_task.state, int(DOWNLOAD_STATE_STOPPED));
        QCOMPARE(RecordDownloadDelegate::ButtonTip(DownloadInfoModel::COL_OPERATE, Row(tasks, LobbyCam(1))->m_task.state),
            QStringLiteral("Resume"));
        QTRY_VERIFY(m_notes.contains(QStringLiteral("Recording download(Lobby Cam 01) stopped.")));
        QVERIFY(tasks->HasRunningTask());

        // The second runs to its end: completed, play offered, the indicator gone.
        simctl::SetDownloadPace(0);
        QTRY_COMPARE_WITH_TIMEOUT(Row(tasks, LobbyCam(2))->m_task.state, int(DOWNLOAD_STATE_FINISHED), 30000);
        QTRY_VERIFY(m_notes.contains(QStringLiteral("Recording download(Lobby Cam 02) completed.")));
        QCOMPARE(RecordDownloadDelegate::ButtonTip(DownloadInfoModel::COL_OPERATE, DOWNLOAD_STATE_FINISHED),
            QStringLiteral("Play"));
        QCOMPARE(Row(tasks, LobbyCam(2))->m_task.progress, 100);
        QVERIFY(!tasks->HasRunningTask());
        QTRY_VERIFY(!indicator->isVisible());

        // The finished file: MPEG-TS with a video stream over the day's recordings.
        RECORD_LIST records;
        const N_TIME_T begin = QDateTime(Day(), QTime(0, 0)).toSecsSinceEpoch();
        QCOMPARE(Svc()->AvSearchRecord(LobbyCam(2), RECORD_SRC_DEVICE, RECORD_TYPE_ALL, begin, begin + 86399, records), 0);
        QVERIFY(!records.empty());
        const N_TIME_T first = std::max(records.front().beginTime, begin);
        N_TIME_T last = 0;
        for (const CRecordBean& r : records)
            last = std::max(last, std::min(r.endTime, begin + 86399));
        const ffprobe::Info finished = ffprobe::Probe(PathOf(Row(tasks, LobbyCam(2))));
        QVERIFY(finished.ok);
        QCOMPARE(finished.format, QStringLiteral("mpegts"));
        QVERIFY(finished.hasVideo);
        QVERIFY2(qAbs(finished.span - double(last - first)) < 1.0,
            qPrintable(QStringLiteral("%1 s for %2 s").arg(finished.span).arg(last - first)));
        CheckPlayable(finished, PathOf(Row(tasks, LobbyCam(2))));
        if (QTest::currentTestFailed())
            return;

        // The stopped one is a valid file of what it holds.
        const ffprobe::Info stopped = ffprobe::Probe(PathOf(Row(tasks, LobbyCam(1))));
        QVERIFY(stopped.ok);
        QCOMPARE(stopped.format, QStringLiteral("mpegts"));
        QVERIFY(stopped.hasVideo);
        QVERIFY(stopped.span > 0);
        QVERIFY(stopped.span < finished.span);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).size(), 2);
    }

    // The playback page: its play bar's and its pane's Download Recording
    // dialog, and a clip marked on the playing pane, each one download.
    void fromThePlaybackPage()
    {
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
        CRecordParam settings;
        QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_RECORD, &settings), 0);
        settings.downloadPath = QDir(m_dir.path()).absolutePath().toStdString() + "/";
        settings.downloadFormat = 0; // MP4
        QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_RECORD, &settings), 0);
        TaskWindow* tasks = m_pFrame->GetStatus()->GetTaskWindow();
        QVERIFY(RecordFromNine({ 1 }, 4 * 3600)); // past the noon the page plays from

        // Lobby Cam 01 of the day plays in the first pane.
        PlayBackForm* page = OpenPlayback();
        QVERIFY(page);
        QVERIFY(SearchLobbyCam1(page));
        VideoPlay* pane = page->findChild<PlaybackVideoManager*>(QStringLiteral("oVideoPlay"))->GetPane(0);
        QTRY_VERIFY_WITH_TIMEOUT(pane->GetPlayStatus().playType == VIDEO_PLAY_RECORD
                || pane->GetPlayStatus().playType == VIDEO_PLAY_RECORD_BY_TIME,
            8000);
        const N_TIME_T dayStart = QDateTime(Day(), QTime(0, 0)).toSecsSinceEpoch();
        const N_TIME_T dayEnd = QDateTime(Day(), QTime(23, 59, 59)).toSecsSinceEpoch();

        // The play bar's Download: By Time, the day's row checked, Download.
        {
            ModalSteps modals;
            modals.Then([](QWidget* w) {
                auto* dialog = qobject_cast<RecordDownload*>(w);
                QVERIFY2(dialog, w->metaObject()->className());
                QPushButton* byTime = nullptr;
                for (QPushButton* tab : dialog->findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2"))) {
                    if (tab->text() == QStringLiteral("By Time"))
                        byTime = tab;
                }
                QVERIFY(byTime);
                QTest::mouseClick(byTime, Qt::LeftButton);
                auto* rows = dialog->findChild<QTableWidget*>(QStringLiteral("TimeTableWdt"));
                QCOMPARE(rows->rowCount(), 1);
                qobject_cast<QCheckBox*>(rows->cellWidget(0, 0))->setChecked(true);
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            });
            QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("DownLoadBtn")), Qt::LeftButton);
            QTRY_VERIFY(modals.Done());
            QVERIFY(modals.unexpected.isEmpty());
        }
        unsigned int id = TaskOf(LobbyCam(1), dayStart, dayEnd);
        QVERIFY(id != 0);
        QTRY_VERIFY(Listed(tasks, id));

        // The pane's own Download opens the dialog on the pane's day.
        {
            ModalSteps modals;
            N_TIME_T shownStart = 0;
            modals.Then([&shownStart](QWidget* w) {
                auto* dialog = qobject_cast<RecordDownload*>(w);
                QVERIFY2(dialog, w->metaObject()->className());
                auto* rows = dialog->findChild<QTableWidget*>(QStringLiteral("TimeTableWdt"));
                QCOMPARE(rows->rowCount(), 1);
                shownStart = qobject_cast<QDateTimeEdit*>(rows->cellWidget(0, 1))->dateTime().toSecsSinceEpoch();
                dialog->reject();
            });
            pane->OnDownload();
            QTRY_VERIFY(modals.Done());
            QCOMPARE(shownStart, dayStart);
        }

        // A clip marked on the pane: the Clip dialog, OK, one download of the span.
        const N_TIME_T from = dayStart + 9 * 3600 + 2;
        const N_TIME_T to = from + 6;
        {
            ModalSteps modals;
            QString channel;
            modals.Then([&channel](QWidget* w) {
                auto* dialog = qobject_cast<RecordCut*>(w);
                QVERIFY2(dialog, w->metaObject()->className());
                channel = dialog->findChild<QLineEdit*>(QStringLiteral("oCameraName"))->text();
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            });
            pane->GetPlaybackMgr()->RecordCut(true, false, true, from);
            pane->GetPlaybackMgr()->RecordCut(false, false, true, to);
            QTRY_VERIFY(modals.Done());
            QCOMPARE(channel, QStringLiteral("Lobby Cam 01"));
        }
        id = TaskOf(LobbyCam(1), from, to);
        QVERIFY(id != 0);
        QTRY_VERIFY(Listed(tasks, id));

        // The clip is a video of the marked six seconds any player opens.
        const DownloadTaskItem* clip = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const DownloadTaskItem* item : tasks->DownloadTasks()) {
                    if (item->m_task.taskId == id && item->m_task.state == DOWNLOAD_STATE_FINISHED)
                        clip = item;
                }
                return clip != nullptr;
            }(),
            30000);
        QVERIFY(PathOf(clip).endsWith(QLatin1String(".mp4")));
        const ffprobe::Info info = ffprobe::Probe(PathOf(clip));
        CheckPlayable(info, PathOf(clip));
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(qAbs(info.span + 0.04 - 6.0) < 1.0, qPrintable(QString::number(info.span)));
    }
};

ORVANE_TEST(TestDownloadE2e);
#include "tst_download.moc"
