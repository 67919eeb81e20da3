// Recording download through the real main window: the status bar's
// Recording Download window searches two channels over a day and downloads
// the span; Task Management follows both downloads, one stopped by its
// button, the other to its end; the files are real MPEG-TS.
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "download/download_info_model.h"
#include "download/download_task_item.h"
#include "download/multi_download_window.h"
#include "download/multi_download_chn_panel.h"
#include "download/rec_download_table_view.h"
#include "download/record_download_delegate.h"
#include "download/task_window.h"
#include "e2e_util.h"
#include "ffprobe.h"
#include "kit/custom_date_time_edit.h"
#include "kit/pop_info.h"
#include "kit/tree_item_bean.h"
#include "kit/treemodel.h"
#include "shell/frame_statue.h"
#include "test_checks.h"
#include "test_registry.h"

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

CHN_ID LobbyCam(int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), number);
}

// Two days ago: a whole day of generated recordings on the recorder.
QDate Day()
{
    return QDate::currentDate().addDays(-2);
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

} // namespace

class TestDownloadE2e : public QObject {
    Q_OBJECT

    Frame* m_pFrame = nullptr;
    QStringList m_notes;
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    void init()
    {
        QCOMPARE(simctl::ResetSite(), 0);
        MyMessagBox::DelInstance();
        QVERIFY(m_dir.isValid());
    }
    void cleanup()
    {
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
        QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_RECORD, &settings), 0);
        simctl::SetDownloadPace(1500);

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
        QVERIFY2(qAbs(finished.seconds - double(last - first)) < 2.0,
            qPrintable(QStringLiteral("%1 s for %2 s").arg(finished.seconds).arg(last - first)));

        // The stopped one is a valid file of what it holds.
        const ffprobe::Info stopped = ffprobe::Probe(PathOf(Row(tasks, LobbyCam(1))));
        QVERIFY(stopped.ok);
        QCOMPARE(stopped.format, QStringLiteral("mpegts"));
        QVERIFY(stopped.hasVideo);
        QVERIFY(stopped.seconds > 0);
        QVERIFY(stopped.seconds < finished.seconds);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).size(), 2);
    }
};

ORVANE_TEST(TestDownloadE2e);
#include "tst_download.moc"
