// Task Management's recording-download tab: rows from the service's task
// reports, pop-ups, the buttons each state offers and what they do, the tool
// row, and the refusals of the service.
#include <QAbstractItemModelTester>
#include <QPushButton>
#include <QSignalSpy>
#include <algorithm>
#include <QTableView>
#include <QtTest>

#include <thread>

#include "common/txt_err_code.h"
#include "download/download_info_model.h"
#include "download/rec_download_table_view.h"
#include "download/record_download_delegate.h"
#include "download_test_util.h"
#include "cut_texts.h"
#include "popup_log.h"
#include "test_registry.h"

using namespace dltest;

namespace {

QPushButton* Button(TaskWindow& window, const char* name)
{
    return window.findChild<QPushButton*>(QLatin1String(name));
}

// Clicks a cell of the table as the operator would.
void ClickCell(TaskWindow& window, int row, int column)
{
    if (!window.isVisible()) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    RecDownloadTableView* view = window.DownloadTable();
    const QRect cell = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// The header bar's "√", which ticks all rows or none.
QPushButton* CheckHeader(TaskWindow& window)
{
    for (QPushButton* b : window.findChildren<QPushButton*>(QStringLiteral("HeaderBtn"))) {
        if (b->text() == QStringLiteral("√"))
            return b;
    }
    return nullptr;
}

void Tick(TaskWindow& window, int row)
{
    DownloadInfoModel* model = window.DownloadModel();
    model->setData(model->index(row, DownloadInfoModel::COL_CHECK), Qt::Checked, Qt::CheckStateRole);
}

// True when the cell (its bottom line left out) holds more than one colour:
// something was painted on the row's background.
bool Painted(const QImage& image, const QRect& cell)
{
    const QRgb background = image.pixel(cell.topLeft());
    for (int y = cell.top(); y < cell.bottom() - 1; ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (image.pixel(x, y) != background)
                return true;
        }
    }
    return false;
}

// A report written short: task id, then w (waiting), d (downloading),
// f (finished), s (stopped) or n (no recording), then the progress ("5d40").
CDownloadTaskBean ShortReport(const QString& text)
{
    static const QString kStates = QStringLiteral("dfswn"); // in the order of the state codes
    int letter = 0;
    while (letter < text.size() && text.at(letter).isDigit())
        ++letter;
    const int state = kStates.indexOf(text.mid(letter, 1));
    return MakeTask(text.left(letter).toUInt(), state < 0 ? DOWNLOAD_STATE_NO_RECORDING : state,
        text.mid(letter + 1).toInt());
}

// The rows written as ShortReport writes reports, top to bottom.
QString ShortRows(const TaskWindow& window)
{
    static const QString kStates = QStringLiteral("dfswn");
    QStringList rows;
    for (const DownloadTaskItem* item : window.DownloadTasks())
        rows << QStringLiteral("%1%2%3").arg(item->m_task.taskId).arg(kStates.mid(item->m_task.state, 1)).arg(
                    item->m_task.progress);
    return rows.join(QLatin1Char(' '));
}

// Reports handed over by a thread of the service's, all before the window's
// thread runs again, as a download's reports come every percent.
void ReportBurst(TaskWindow& window, const QStringList& reports)
{
    std::thread service([&window, &reports] {
        for (const QString& text : reports) {
            const CDownloadTaskBean task = ShortReport(text);
            CEventBean event;
            event.type = EVENT_TASK_PROGRESS;
            event.nParam[0] = TASK_PAYLOAD_DOWNLOAD;
            event.lParam[0] = static_cast<long long>(reinterpret_cast<std::intptr_t>(&task));
            window.OnServiceEvent(&event);
        }
    });
    service.join();
    QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
}

} // namespace

class TestTaskWindowDownload : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_folder.Init());
        // Short stretches: every recorded second is encoded.
        QVERIFY(SetRecords(LobbyCam(1), { { 3600, 3600 + 11 }, { 7200, 7200 + 5 } }));
        QVERIFY(SetRecords(LobbyCam(2), { { 3600, 3600 + 11 } }));
    }

    // The column titles show whole in both languages, each over its column.
    void headerWholeAndOverItsColumns_data()
    {
        cuttexts::AddLanguageRows();
    }
    void headerWholeAndOverItsColumns()
    {
        QFETCH(QString, language);
        cuttexts::ClientLook look(language);
        TaskWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(cuttexts::Find(&window).join(QLatin1String("; ")), QString());
        auto* table = window.findChild<QTableView*>(QStringLiteral("tableView_RecDownload"));
        QVERIFY(table);
        // The title buttons, left to right: the check box's, then one a column.
        QList<QPushButton*> titles = window.findChildren<QPushButton*>(QStringLiteral("HeaderBtn"));
        std::sort(titles.begin(), titles.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
        QCOMPARE(titles.size(), 5);
        for (int column = 0; column < 4; ++column)
            QCOMPARE(titles.at(column)->width(), table->columnWidth(column));
    }
    void cleanup() { m_folder.Clean(); }

    // A task is listed from its first report as waiting, on top, with a
    // pop-up that opens this tab; a first report in any other state is not
    // this client's.
    void rowsFromWaitingOnly_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("listed");
        QTest::newRow("downloading") << int(DOWNLOAD_STATE_DOWNLOADING) << false;
        QTest::newRow("finished") << int(DOWNLOAD_STATE_FINISHED) << false;
        QTest::newRow("stopped") << int(DOWNLOAD_STATE_STOPPED) << false;
        QTest::newRow("no recording") << int(DOWNLOAD_STATE_NO_RECORDING) << false;
        QTest::newRow("waiting") << int(DOWNLOAD_STATE_WAITING) << true;
    }
    void rowsFromWaitingOnly()
    {
        QFETCH(int, state);
        QFETCH(bool, listed);
        PopupLog pops;
        TaskWindow window;
        QSignalSpy status(&window, &TaskWindow::update_status);
        Report(window, MakeTask(40, DOWNLOAD_STATE_WAITING));
        Report(window, MakeTask(41, state));
        QCOMPARE(window.DownloadTasks().size(), listed ? 2 : 1);
        QCOMPARE(window.DownloadTasks().first()->m_task.taskId, listed ? 41u : 40u);
        QCOMPARE(pops.Count(), listed ? 2 : 1);
        const PopMsg msg = pops.All().last();
        QCOMPARE(msg.strMsg, QStringLiteral("A recording download task is created(Lobby Cam 01)."));
        QCOMPARE(msg.nType, int(PopMsg::TYPE_TASK));
        QCOMPARE(msg.lTaskType, int(TaskWindow::TAB_RECORDING_DOWNLOAD));
        QCOMPARE(status.count(), 2);
    }

    // Later reports change the row in place; stops and completions are told,
    // a failed task with the reason.
    void reportsUpdateTheRow_data()
    {
        QTest::addColumn<int>("before"); // the state reported before, after the first waiting
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("popup"); // empty: none
        const QList<int> progressOnly { DownloadInfoModel::COL_PROGRESS };
        const QList<int> withButtons { DownloadInfoModel::COL_PROGRESS, DownloadInfoModel::COL_PLAY,
            DownloadInfoModel::COL_OPERATE };
        QTest::addColumn<QList<int>>("cells"); // the cells repainted, one by one
        QTest::newRow("progress") << int(DOWNLOAD_STATE_WAITING) << int(DOWNLOAD_STATE_DOWNLOADING) << 0 << QString()
                                  << withButtons;
        QTest::newRow("more progress") << int(DOWNLOAD_STATE_DOWNLOADING) << int(DOWNLOAD_STATE_DOWNLOADING) << 0
                                       << QString() << progressOnly;
        QTest::newRow("completed") << int(DOWNLOAD_STATE_WAITING) << int(DOWNLOAD_STATE_FINISHED) << 0
                                   << "Recording download(Lobby Cam 01) completed." << withButtons;
        QTest::newRow("stopped") << int(DOWNLOAD_STATE_WAITING) << int(DOWNLOAD_STATE_STOPPED) << 0
                                 << "Recording download(Lobby Cam 01) stopped." << withButtons;
        QTest::newRow("write error") << int(DOWNLOAD_STATE_WAITING) << int(DOWNLOAD_STATE_STOPPED)
                                     << int(SVC_ERR_DISK_FULL)
                                     << "Recording download(Lobby Cam 01) stopped. "
                + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DISK_FULL)
                                     << withButtons;
        QTest::newRow("no recording") << int(DOWNLOAD_STATE_WAITING) << int(DOWNLOAD_STATE_NO_RECORDING) << 0
                                      << QString() << withButtons;
    }
    void reportsUpdateTheRow()
    {
        QFETCH(int, before);
        QFETCH(int, state);
        QFETCH(int, error);
        QFETCH(QString, popup);
        QFETCH(QList<int>, cells);
        PopupLog pops;
        TaskWindow window;
        QAbstractItemModelTester tester(window.DownloadModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        Report(window, MakeTask(7, DOWNLOAD_STATE_WAITING));
        if (before != DOWNLOAD_STATE_WAITING)
            Report(window, MakeTask(7, before, 10));
        const int popsBefore = pops.Count();
        QSignalSpy changed(window.DownloadModel(), &QAbstractItemModel::dataChanged);
        CDownloadTaskBean next = MakeTask(7, state, 42);
        next.errorCode = error;
        Report(window, next);
        QCOMPARE(window.DownloadTasks().size(), 1);
        QCOMPARE(window.DownloadTasks().first()->m_task.state, state);
        QCOMPARE(window.DownloadTasks().first()->m_task.progress, 42);
        // Only the cells that show the change, each on its own: a range of
        // cells would repaint the whole list.
        QList<int> repainted;
        for (const QList<QVariant>& signal : qAsConst(changed)) {
            const QModelIndex from = signal.at(0).toModelIndex();
            QCOMPARE(signal.at(1).toModelIndex(), from);
            QCOMPARE(from.row(), 0);
            repainted << from.column();
        }
        QCOMPARE(repainted, cells);
        QCOMPARE(pops.Count() - popsBefore, popup.isEmpty() ? 0 : 1);
        if (!popup.isEmpty())
            QCOMPARE(pops.Last(), PopupLog::AsShown(popup));
    }

    // A write error half-way: stopped with the reason, and no file left,
    // complete or partial.
    void writeErrorMidTransfer()
    {
        PopupLog pops;
        TaskWindow window;
        simctl::FailDownloadAt(50, SVC_ERR_DISK_FULL);
        const unsigned int id = StartDownload(LobbyCam(1), 0, 86399);
        QTRY_VERIFY(Row(window, id) && Row(window, id)->m_task.state == DOWNLOAD_STATE_STOPPED);
        QCOMPARE(Row(window, id)->m_task.errorCode, int(SVC_ERR_DISK_FULL));
        QCOMPARE(pops.Last(), PopupLog::AsShown(QStringLiteral("Recording download(Lobby Cam 01) stopped. ")
                                  + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DISK_FULL)));
        QVERIFY(m_folder.Files().isEmpty());
        QVERIFY(!window.HasRunningTask());
    }

    // A channel's name never leads its file out of the download folder.
    void oddChannelNameStaysInFolder()
    {
        QCOMPARE(simctl::RenameChannel(LobbyCam(1), "a/../b:c*"), 0);
        TaskWindow window;
        const unsigned int id = StartDownload(LobbyCam(1), 3600, 3700);
        QTRY_VERIFY(Row(window, id) && Row(window, id)->m_task.state == DOWNLOAD_STATE_FINISHED);
        const QFileInfo file(Row(window, id)->Folder() + Row(window, id)->FileName());
        QVERIFY(file.exists());
        QCOMPARE(file.absolutePath(), QDir(m_folder.Path()).absolutePath());
        QCOMPARE(m_folder.Files(), QStringList { file.fileName() });
        QCOMPARE(Row(window, id)->ChannelName(), QStringLiteral("a/../b:c*"));
    }

    // A channel that cannot be read: the task is listed without its name.
    void channelUnreadable()
    {
        PopupLog pops;
        TaskWindow window;
        simctl::FailNext("GetChnInfo", 1, SVC_ERR_SERVER_BUSY);
        Report(window, MakeTask(3, DOWNLOAD_STATE_WAITING));
        QCOMPARE(window.DownloadTasks().size(), 1);
        QVERIFY(window.DownloadTasks().first()->ChannelName().isEmpty());
        QCOMPARE(pops.Last(), QStringLiteral("A recording download task is created()."));
    }

    // Channel names are UTF-8 text.
    void channelNamesAreUtf8()
    {
        PopupLog pops;
        const QString name = QStringLiteral("大门 Caméra");
        QCOMPARE(simctl::RenameChannel(LobbyCam(1), name.toStdString()), 0);
        TaskWindow window;
        Report(window, MakeTask(3, DOWNLOAD_STATE_WAITING));
        QCOMPARE(window.DownloadTasks().first()->ChannelName(), name);
        QCOMPARE(pops.Last(), PopupLog::AsShown(QStringLiteral("A recording download task is created(%1).").arg(name)));
    }

    // What each state paints and offers in the button columns.
    void buttonsPerState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("play"); // column 4
        QTest::addColumn<QString>("operate"); // column 5
        QTest::newRow("downloading") << int(DOWNLOAD_STATE_DOWNLOADING) << "Downloading" << "" << "Stop";
        QTest::newRow("finished") << int(DOWNLOAD_STATE_FINISHED) << "Finished" << "" << "Play";
        QTest::newRow("stopped") << int(DOWNLOAD_STATE_STOPPED) << "Stopped" << "Play" << "Resume";
        QTest::newRow("waiting") << int(DOWNLOAD_STATE_WAITING) << "Waiting" << "" << "Stop";
        QTest::newRow("no recording") << int(DOWNLOAD_STATE_NO_RECORDING) << "No Recording" << "" << "";
    }
    void buttonsPerState()
    {
        QFETCH(int, state);
        QFETCH(QString, status);
        QFETCH(QString, play);
        QFETCH(QString, operate);
        using D = RecordDownloadDelegate;
        QCOMPARE(D::StatusText(state), status);
        QCOMPARE(D::ButtonTip(DownloadInfoModel::COL_PLAY, state), play);
        QCOMPARE(D::ButtonTip(DownloadInfoModel::COL_OPERATE, state), operate);
        QCOMPARE(D::ButtonTip(DownloadInfoModel::COL_FOLDER, state), QStringLiteral("Open Folder"));
        QCOMPARE(D::ButtonTip(DownloadInfoModel::COL_DELETE, state), QStringLiteral("Delete"));
        for (int column = DownloadInfoModel::COL_PLAY; column <= DownloadInfoModel::COL_DELETE; ++column) {
            for (bool active : { false, true }) {
                const QString icon = D::ButtonIcon(column, state, active);
                QCOMPARE(icon.isEmpty(), D::ButtonTip(column, state).isEmpty());
                if (!icon.isEmpty())
                    QVERIFY2(!QPixmap(icon).isNull(), qPrintable(icon));
            }
        }
        // The row paints in its state, the pointer over a button too.
        TaskWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Report(window, MakeTask(5, DOWNLOAD_STATE_WAITING));
        Report(window, MakeTask(5, state, 37));
        RecDownloadTableView* view = window.DownloadTable();
        const QRect cell = view->visualRect(view->model()->index(0, DownloadInfoModel::COL_OPERATE));
        QTest::mouseMove(view->viewport(), cell.center());
        // A button is painted exactly where the state offers one.
        const QImage image = view->viewport()->grab().toImage();
        QVERIFY(!image.isNull());
        for (int column = DownloadInfoModel::COL_PLAY; column <= DownloadInfoModel::COL_DELETE; ++column) {
            const QRect at = view->visualRect(view->model()->index(0, column));
            QVERIFY2(Painted(image, at) == !D::ButtonTip(column, state).isEmpty(), qPrintable(QString::number(column)));
        }
        QCOMPARE(view->model()->index(0, DownloadInfoModel::COL_OPERATE).data(Qt::ToolTipRole).toString(), operate);
    }

    // Stop on a running task asks the service; the row follows its report.
    // Resume starts a stopped task again; play opens the file.
    void operateButtons()
    {
        DesktopCatcher desktop;
        TaskWindow window;
        simctl::SetDownloadPace(30);
        const unsigned int id = StartDownload(LobbyCam(1), 0, 86399);
        QVERIFY(id > 0);
        QTRY_COMPARE(RowIndex(window, id), 0);
        QTRY_COMPARE(Row(window, id)->m_task.state, int(DOWNLOAD_STATE_DOWNLOADING));
        QTRY_VERIFY(Row(window, id)->m_task.progress > 0);
        ClickCell(window, 0, DownloadInfoModel::COL_PLAY); // nothing for a running task
        QVERIFY(desktop.opened.isEmpty());
        ClickCell(window, 0, DownloadInfoModel::COL_OPERATE);
        QTRY_COMPARE(Row(window, id)->m_task.state, int(DOWNLOAD_STATE_STOPPED));
        const QString stopped = Row(window, id)->Folder() + Row(window, id)->FileName();
        QVERIFY(QFileInfo::exists(stopped));
        ClickCell(window, 0, DownloadInfoModel::COL_PLAY);
        QCOMPARE(desktop.opened, QStringList { stopped });

        simctl::SetDownloadPace(0);
        ClickCell(window, 0, DownloadInfoModel::COL_OPERATE); // resume
        QTRY_COMPARE(Row(window, id)->m_task.state, int(DOWNLOAD_STATE_FINISHED));
        const QString finished = Row(window, id)->Folder() + Row(window, id)->FileName();
        QVERIFY(finished != stopped);
        QVERIFY(QFileInfo::exists(finished));
        ClickCell(window, 0, DownloadInfoModel::COL_OPERATE); // play
        QCOMPARE(desktop.opened.last(), finished);
        QCOMPARE(window.DownloadTasks().size(), 1);
    }

    // A file whose name holds "#", "?" or "%" is opened as itself.
    void openAnyFileName()
    {
        DesktopCatcher desktop;
        QCOMPARE(simctl::RenameChannel(LobbyCam(1), "Gate #2 100% ok?"), 0);
        TaskWindow window;
        const unsigned int id = StartDownload(LobbyCam(1), 3600, 3700);
        QTRY_VERIFY(Row(window, id) && Row(window, id)->m_task.state == DOWNLOAD_STATE_FINISHED);
        ClickCell(window, 0, DownloadInfoModel::COL_OPERATE);
        QCOMPARE(desktop.urls.size(), 1);
        QVERIFY(desktop.urls.first().isLocalFile());
        const QString path = Row(window, id)->Folder() + Row(window, id)->FileName();
        QVERIFY(path.contains(QLatin1Char('#')));
        QCOMPARE(desktop.opened.first(), path);
        QVERIFY(QFileInfo::exists(desktop.opened.first()));
    }

    // Open folder: the file when it is there (a running one without its
    // extension), else the folder.
    void revealOrOpenFolder()
    {
        DesktopCatcher desktop;
        TaskWindow window;
        simctl::SetDownloadPace(30);
        const unsigned int running = StartDownload(LobbyCam(1), 0, 86399);
        QTRY_VERIFY(Row(window, running) && Row(window, running)->m_task.progress > 0);
        ClickCell(window, RowIndex(window, running), DownloadInfoModel::COL_FOLDER);
        const QString complete = Row(window, running)->Folder() + Row(window, running)->FileName();
        QCOMPARE(desktop.revealed, QStringList { complete.left(complete.size() - 3) });
        QVERIFY(desktop.opened.isEmpty());

        // Waiting tasks and tasks without a file open the folder.
        Report(window, MakeTask(900, DOWNLOAD_STATE_WAITING));
        ClickCell(window, 0, DownloadInfoModel::COL_FOLDER);
        QCOMPARE(desktop.opened, QStringList { QStringLiteral("/tmp/") });
        Report(window, MakeTask(900, DOWNLOAD_STATE_FINISHED));
        ClickCell(window, 0, DownloadInfoModel::COL_FOLDER);
        QCOMPARE(desktop.opened.size(), 2);
        QCOMPARE(desktop.revealed.size(), 1);

        simctl::SetDownloadPace(0);
        QTRY_COMPARE(Row(window, running)->m_task.state, int(DOWNLOAD_STATE_FINISHED));
        ClickCell(window, RowIndex(window, running), DownloadInfoModel::COL_FOLDER);
        QCOMPARE(desktop.revealed.last(), Row(window, running)->Folder() + Row(window, running)->FileName());
    }

    // Delete stops a running task, forgets it and removes its row at once.
    void deleteRows()
    {
        TaskWindow window;
        simctl::SetDownloadPace(1);
        const unsigned int id = StartDownload(LobbyCam(1), 0, 86399);
        QTRY_VERIFY(Row(window, id) && Row(window, id)->m_task.state == DOWNLOAD_STATE_DOWNLOADING);
        QVERIFY(window.HasRunningTask());
        ClickCell(window, 0, DownloadInfoModel::COL_DELETE);
        QVERIFY(window.DownloadTasks().isEmpty());
        QVERIFY(!window.HasRunningTask());
        QVERIFY(simctl::WaitDownloads());
        QVERIFY(simctl::WaitEventsDelivered());
        QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
        QVERIFY(window.DownloadTasks().isEmpty()); // its late report is not listed
        QVERIFY(simctl::DownloadTasks().empty());
    }

    // "Stop Download" stops the ticked running tasks and clears the ticks.
    void stopTicked()
    {
        PopupLog pops;
        TaskWindow window;
        Button(window, "IconToolBtn")->click();
        QCOMPARE(pops.Last(), QStringLiteral("Please select at least one record."));

        simctl::SetDownloadPace(1);
        const unsigned int a = StartDownload(LobbyCam(1), 0, 86399);
        const unsigned int b = StartDownload(LobbyCam(2), 0, 86399);
        QTRY_VERIFY(Row(window, a) && Row(window, b));
        QTRY_VERIFY(Row(window, a)->m_task.state == DOWNLOAD_STATE_DOWNLOADING
            && Row(window, b)->m_task.state == DOWNLOAD_STATE_DOWNLOADING);
        Tick(window, RowIndex(window, a));
        Button(window, "IconToolBtn")->click();
        QVERIFY(window.DownloadModel()->CheckedIds().isEmpty());
        QTRY_COMPARE(Row(window, a)->m_task.state, int(DOWNLOAD_STATE_STOPPED));
        QCOMPARE(ServiceTask(b).state, int(DOWNLOAD_STATE_DOWNLOADING));
        QVERIFY(window.HasRunningTask());
        window.StopRunningTasks();
        QTRY_VERIFY(!window.HasRunningTask());
        QCOMPARE(ServiceTask(b).state, int(DOWNLOAD_STATE_STOPPED));
    }

    // "Clear Finished Tasks" forgets every task that no longer runs.
    void clearFinished()
    {
        TaskWindow window;
        Report(window, MakeTask(900, DOWNLOAD_STATE_WAITING)); // not the service's
        const unsigned int done = StartDownload(LobbyCam(2), 3600, 3700);
        QTRY_VERIFY(Row(window, done) && Row(window, done)->m_task.state == DOWNLOAD_STATE_FINISHED);
        const unsigned int empty = StartDownload(LobbyCam(2), 9000, 9100);
        QTRY_VERIFY(Row(window, empty) && Row(window, empty)->m_task.state == DOWNLOAD_STATE_NO_RECORDING);
        Button(window, "IconToolBtn_Del")->click();
        QCOMPARE(window.DownloadTasks().size(), 1);
        QCOMPARE(window.DownloadTasks().first()->m_task.taskId, 900u);
        QVERIFY(simctl::DownloadTasks().empty());
        QCOMPARE(m_folder.Files().size(), 1); // files stay
    }

    // Reports that pile up before the window's thread runs are all handled,
    // each once and in the order sent: a report before a task's first
    // waiting one is still not listed, the last one shows, and every
    // created, stopped and completed task is told.
    void burstOfReportsInOrder_data()
    {
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<QString>("rows"); // top to bottom
        QTest::addColumn<QStringList>("popups");
        const QString created = QStringLiteral("A recording download task is created(Lobby Cam 01).");
        const QString completed = QStringLiteral("Recording download(Lobby Cam 01) completed.");
        const QString stopped = QStringLiteral("Recording download(Lobby Cam 01) stopped.");
        QTest::newRow("start to finish") << QStringList { "5w0", "5d10", "5d60", "5f100" } << "5f100"
                                         << QStringList { created, completed };
        QTest::newRow("two downloads interleaved")
            << QStringList { "5w0", "6w0", "5d10", "6d20", "6d30", "5s10", "6f100" } << "6f100 5s10"
            << QStringList { created, created, stopped, completed };
        QTest::newRow("a report before its first waiting one")
            << QStringList { "8d10", "8w0", "8d20" } << "8d20" << QStringList { created };
        QTest::newRow("resumed after a stop") << QStringList { "9w0", "9d40", "9s40", "9w0", "9d5" } << "9d5"
                                              << QStringList { created, stopped };
    }
    void burstOfReportsInOrder()
    {
        QFETCH(QStringList, reports);
        QFETCH(QString, rows);
        QFETCH(QStringList, popups);
        PopupLog pops;
        TaskWindow window;
        QSignalSpy status(&window, &TaskWindow::update_status);
        ReportBurst(window, reports);
        QCOMPARE(ShortRows(window), rows);
        QCOMPARE(pops.Texts(), popups);
        QCOMPARE(status.count(), reports.size());
    }

    // Every report finds its own row, also after rows above, below or
    // between were deleted and a newer task came on top.
    void reportsFindTheirRowsAfterDeletes_data()
    {
        QTest::addColumn<QList<int>>("deleted"); // rows clicked, one after another
        QTest::addColumn<QString>("rows"); // after the new task and the progress reports
        QTest::newRow("none deleted") << QList<int> {} << "7d70 6d60 5d50 4d40 3d30 2d20 1d10";
        QTest::newRow("the top row") << QList<int> { 0 } << "7d70 5d50 4d40 3d30 2d20 1d10";
        QTest::newRow("the bottom row") << QList<int> { 5 } << "7d70 6d60 5d50 4d40 3d30 2d20";
        QTest::newRow("two in the middle") << QList<int> { 2, 2 } << "7d70 6d60 5d50 2d20 1d10";
        QTest::newRow("all but one") << QList<int> { 0, 0, 0, 0, 0 } << "7d70 1d10";
    }
    void reportsFindTheirRowsAfterDeletes()
    {
        QFETCH(QList<int>, deleted);
        QFETCH(QString, rows);
        PopupLog pops;
        TaskWindow window;
        QStringList listed;
        for (int id = 1; id <= 6; ++id)
            listed << QStringLiteral("%1w0").arg(id) << QStringLiteral("%1f100").arg(id);
        ReportBurst(window, listed);
        for (int row : deleted)
            ClickCell(window, row, DownloadInfoModel::COL_DELETE);
        ReportBurst(window, { "7w0" });
        QStringList progress;
        for (const DownloadTaskItem* item : window.DownloadTasks())
            progress << QStringLiteral("%1d%2").arg(item->m_task.taskId).arg(item->m_task.taskId * 10);
        std::reverse(progress.begin(), progress.end()); // the oldest first, as the service goes
        QSignalSpy changed(window.DownloadModel(), &QAbstractItemModel::dataChanged);
        ReportBurst(window, progress);
        QCOMPARE(ShortRows(window), rows);
        // Each report repainted the progress cell of its own row.
        QList<int> repainted;
        for (const QList<QVariant>& signal : qAsConst(changed)) {
            const QModelIndex cell = signal.at(0).toModelIndex();
            if (cell.column() == DownloadInfoModel::COL_PROGRESS)
                repainted << int(window.DownloadTasks().at(cell.row())->m_task.taskId);
        }
        QList<int> reported;
        for (const QString& text : qAsConst(progress))
            reported << int(ShortReport(text).taskId);
        QCOMPARE(repainted, reported);
    }

    // The header's tick toggles between all rows and none; a click elsewhere
    // unticks.
    void selectAll()
    {
        TaskWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (unsigned int id : { 1u, 2u, 3u })
            Report(window, MakeTask(id, DOWNLOAD_STATE_WAITING));
        Tick(window, 1);
        CheckHeader(window)->click();
        QCOMPARE(window.DownloadModel()->CheckedIds().size(), 3);
        CheckHeader(window)->click();
        QVERIFY(window.DownloadModel()->CheckedIds().isEmpty());
        CheckHeader(window)->click();
        ClickCell(window, 0, DownloadInfoModel::COL_TIME);
        QVERIFY(window.DownloadModel()->CheckedIds().isEmpty());
    }

    // Tabs: "View Task" asks for one; other values change nothing.
    void tabs_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("shown");
        QTest::newRow("download") << 1 << 1;
        QTest::newRow("batch") << 2 << 2;
        QTest::newRow("none") << 0 << 2;
        QTest::newRow("unknown") << 3 << 2;
    }
    void tabs()
    {
        QFETCH(int, asked);
        QFETCH(int, shown);
        TaskWindow window;
        window.ShowTab(TaskWindow::TAB_BATCH_CONFIG);
        window.ShowTab(asked);
        QCOMPARE(window.CurrentTab(), shown);
        QCOMPARE(window.findChild<QWidget*>(QStringLiteral("tab_download"))->isHidden(), shown != 1);
    }

    // Refusals of the service: their text, and the row stays as it was.
    void serviceRefusals_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("running");
        QTest::newRow("stop") << "BatchTaskStop" << int(DownloadInfoModel::COL_OPERATE) << true;
        QTest::newRow("delete a running task") << "BatchTaskStop" << int(DownloadInfoModel::COL_DELETE) << true;
        QTest::newRow("resume") << "AvRecordReDownload" << int(DownloadInfoModel::COL_OPERATE) << false;
        QTest::newRow("delete") << "AvRecordDownloadTaskClear" << int(DownloadInfoModel::COL_DELETE) << false;
        QTest::newRow("clear finished") << "AvRecordDownloadTaskClear" << -1 << false;
    }
    void serviceRefusals()
    {
        QFETCH(QString, op);
        QFETCH(int, column);
        QFETCH(bool, running);
        PopupLog pops;
        TaskWindow window;
        simctl::SetDownloadPace(running ? 1 : 0);
        const unsigned int id = StartDownload(LobbyCam(1), running ? 0 : 3600, running ? 86399 : 3700);
        const int state = running ? DOWNLOAD_STATE_DOWNLOADING : DOWNLOAD_STATE_FINISHED;
        QTRY_VERIFY(Row(window, id) && Row(window, id)->m_task.state == state);
        if (!running) {
            QCOMPARE(Svc()->BatchTaskStop(id), 0);
            Report(window, [&] {
                CDownloadTaskBean t = Row(window, id)->m_task;
                t.state = DOWNLOAD_STATE_STOPPED;
                return t;
            }());
        }
        const int before = Row(window, id)->m_task.state;
        const int shownBefore = pops.Count();
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_SERVER_BUSY);
        if (column < 0)
            Button(window, "IconToolBtn_Del")->click();
        else
            ClickCell(window, 0, column);
        QCOMPARE(pops.Count(), shownBefore + 1);
        QCOMPARE(pops.Last(), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_BUSY));
        QVERIFY(Row(window, id));
        QCOMPARE(Row(window, id)->m_task.state, before);
        QCOMPARE(ServiceTask(id).taskId, id);
        window.StopRunningTasks();
    }

private:
    FolderFixture m_folder;
};

ORVANE_TEST(TestTaskWindowDownload);
#include "tst_task_window_download.moc"
