// The people-counting page through the real main window as admin: realtime
// counting of one device's channels beside live panes (layout, close all,
// full screen), a report by day with regrouping, bar chart, hover note and
// an export read back, and the tab closed while both tabs search, then a
// relogin.
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <qcustomplot.h>

#include <memory>

#include "csv_reader.h"
#include "e2e_util.h"
#include "kit/custom_check.h"
#include "kit/custom_date_time_edit.h"
#include "kit/table_view_ex.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "modal_script.h"
#include "passenger/passenger_charts.h"
#include "passenger/passenger_form.h"
#include "passenger/passenger_model_ex.h"
#include "passenger/passenger_progress.h"
#include "passenger/passenger_real.h"
#include "passenger/passenger_real_chn_panel.h"
#include "passenger/passenger_real_play_ctrl.h"
#include "passenger/passenger_report.h"
#include "passenger/passenger_video_chn_panel.h"
#include "pinned_zone.h"
#include "popup_log.h"
#include "shell/module_btn.h"
#include "svc_instance.h"
#include "test_registry.h"
#include "video/live_video_manager.h"
#include "video/play_ctrl_layout.h"
#include "video/video_play.h"

using testzone::At;
using testzone::PinnedZone;

namespace {

// The search the stand-in saw last.
simctl::TrafficSearchInfo LastSearch()
{
    // An empty record list gives a default-built info instead of indexing past the end, so callers
    // such as Collect see only that info's default fields.
    const std::vector<simctl::TrafficSearchInfo> all = simctl::TrafficSearches();
    return all.empty() ? simctl::TrafficSearchInfo() : all.back();
}

// Whether every search started was stopped exactly once.
bool EachStoppedOnce()
{
    // Zero stops and a double stop both fail the check; with no searches recorded at all it
    // passes.
    for (const simctl::TrafficSearchInfo& info : simctl::TrafficSearches()) {
        if (info.stops != 1)
            return false;
    }
    return true;
}

CHN_ID Chn(const char* device, int number)
{
    // Builds the channel id from the device found by name in the simctl site and the channel
    // number, so the tests hold no fixed ids.
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

bool Tick(DevicePanel* panel, qint64 id, bool on = true)
{
    // Sets the check state through the tree model's data role rather than a mouse click, so the
    // tab's reaction to a changed check runs. Returns false when the panel holds no video node
    // with this id, so a mistyped channel fails the caller's QVERIFY at once.
    TreeModel* model = panel->GetTreeModel();
    const QModelIndex index = model->FindIndexById(id, TREE_NODE_VIDEO);
    return index.isValid() && model->setData(index, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

QList<CHN_ID> Ticked(DevicePanel* panel)
{
    QList<CHN_ID> ids;
    panel->GetCheckedChns(ids, false);
    return ids;
}

QStringList Marks(DevicePanel* panel, CHN_ID chn)
{
    // Returns the node's overlay icon paths in their order on the node. A missing node gives a
    // one-item list that no expected value matches, so the comparison fails with a readable value
    // instead of reading through a null item.
    const TreeItem* item = TreeModel::ItemFromIndex(panel->GetTreeModel()->FindIndexById(chn, TREE_NODE_VIDEO));
    return item ? item->overlayIcons : QStringList { QStringLiteral("<no node>") };
}

QPushButton* Button(QWidget* tab, const QString& text)
{
    // Returns the first push button under the widget whose text matches exactly, or null when none
    // does.
    for (QPushButton* button : tab->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The stand-in counted every channel of its last search; the next poll collects.
bool Collect(QObject* tab)
{
    // Waits up to 5 s for the newest search to report finished, then invokes the tab's
    // OnGetSearchProgress slot by name. Returns false when the wait times out or the slot cannot
    // be invoked.
    if (!QTest::qWaitFor([] { return LastSearch().finished; }, 5000))
        return false;
    return QMetaObject::invokeMethod(tab, "OnGetSearchProgress");
}

// The first three counters by their style names: remaining, entered, left.
QString Counter(PassengerReal* tab, int nth)
{
    // Index 0 reads the label found by its own object name. Indexes 1 and 2 read the
    // CommonLabelColor labels at positions 0 and 1, so Counter(tab, 2) gives the left count.
    if (nth == 0)
        return tab->findChild<QLabel*>(QStringLiteral("PeopleRealRemainVaue"))->text();
    return tab->findChildren<QLabel*>(QStringLiteral("CommonLabelColor")).value(nth - 1)->text();
}

} // namespace

class TestPassengerE2E : public QObject {
    Q_OBJECT

private:
    PinnedZone m_zone;
    Frame* m_pFrame = nullptr;

    PassengerForm* OpenPage()
    {
        // Returns null when any step fails: no client, a failed module click, a page of another
        // type, or a page not shown in time. Tests check for null before use.
        m_pFrame = e2e::StartClient();
        if (!m_pFrame || !e2e::ClickModule(m_pFrame, PAGE_BTN_PASSENGER))
            return nullptr;
        auto* page = qobject_cast<PassengerForm*>(m_pFrame->GetPage(TAB_PAGE_PASSENGER));
        return page && QTest::qWaitFor([page] { return page->isVisible(); }) ? page : nullptr;
    }

private slots:
    // The service starts once for all tests, while each test starts and stops its own client.
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    void init()
    {
        // Each test starts from a quiet site, with searches paced at 0 and the clock fixed at
        // 2026-04-10 10:00. The expected search ranges and axis times below depend on that clock.
        QVERIFY(simctl::ResetQuietSite());
        simctl::SetTrafficSearchPace(0);
        simctl::SetCurTime(At(2026, 4, 10, 10, 0));
    }
    void cleanup()
    {
        // Faults injected by one test are cleared so they do not reach the next one.
        e2e::StopClient(m_pFrame);
        simctl::ClearFaults();
    }

    void realtimeBesideLivePanes();
    void reportByDayAndExport();
    void closingTheTabAndARelogin();
};

void TestPassengerE2E::realtimeBesideLivePanes()
{
    PopupLog log;
    PassengerForm* page = OpenPage();
    QVERIFY(page);
    auto* tabs = page->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    // Realtime is tab 0, and it is the tab shown when the page opens.
    QCOMPARE(tabs->tabText(0), QStringLiteral("Realtime Statistics"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Report Statistics"));
    PassengerReal* real = page->GetRealTab();
    QVERIFY(real->isVisible());
    PassengerRealChnPanel* tree = real->ChannelPanel();

    // One channel: today is searched at once, midnight to midnight.
    QVERIFY(Tick(tree, Chn("NVR Lobby", 1)));
    // At the fixed clock, today is 2026-04-10, so the range runs from that midnight to the next.
    simctl::TrafficSearchInfo search = LastSearch();
    QCOMPARE(search.channels, std::vector<long long> { Chn("NVR Lobby", 1) });
    QCOMPARE(search.begin, At(2026, 4, 10));
    QCOMPARE(search.end, At(2026, 4, 11));
    QVERIFY(Collect(real));
    unsigned enter = 0;
    unsigned leave = 0;
    // The expected counts come from the site itself for the same day, read as of 10:00. The
    // remaining counter must equal entered minus left.
    simctl::TrafficCounts(Chn("NVR Lobby", 1), At(2026, 4, 10), At(2026, 4, 11), At(2026, 4, 10, 10), enter, leave);
    QVERIFY(enter > 0);
    QCOMPARE(Counter(real, 1), QString::number(enter));
    QCOMPARE(Counter(real, 2), QString::number(leave));
    QCOMPARE(Counter(real, 0), QString::number(enter - leave));
    // One collected poll gives one chart point, stamped with the clock time of 10:00.
    QCOMPARE(real->Chart()->RealList().size(), 1);
    QCOMPARE(real->AxisTimeText(false), QStringLiteral("2026-04-10 10:00:00"));

    // A second Lobby channel restarts with both; the people counter is another device.
    QVERIFY(Tick(tree, Chn("NVR Lobby", 2)));
    // The new search covers both channels, listed in tick order.
    QCOMPARE(LastSearch().channels, (std::vector<long long> { Chn("NVR Lobby", 1), Chn("NVR Lobby", 2) }));
    QVERIFY(Collect(real));
    QVERIFY(Tick(tree, Chn("People Counter Entrance", 1)));
    // A channel of another device is refused with a note, and the ticked list stays the two Lobby
    // channels.
    QCOMPARE(log.Last(), PopupLog::AsShown(QStringLiteral("Please select a device.")));
    QCOMPARE(Ticked(tree), (QList<CHN_ID> { Chn("NVR Lobby", 1), Chn("NVR Lobby", 2) }));

    // Refresh ticks with the clock moved add points; past midnight the day moves on.
    for (int i = 1; i <= 7; ++i) {
        // Tick i sets the clock to 10:00 plus i half hours (1800 s each), so the seven ticks land
        // at 10:30 through 13:30.
        simctl::SetCurTime(At(2026, 4, 10, 10) + i * 1800);
        QMetaObject::invokeMethod(real, "OnSearchTimeout");
        QVERIFY(Collect(real));
    }
    // The chart then holds exactly those seven points, with its first axis time at 10:30 and its
    // last at 13:30.
    QCOMPARE(real->Chart()->RealList().size(), 7);
    QCOMPARE(real->AxisTimeText(false), QStringLiteral("2026-04-10 10:30:00"));
    QCOMPARE(real->AxisTimeText(true), QStringLiteral("2026-04-10 13:30:00"));
    // Twenty seconds past midnight, the next poll searches the new day, 2026-04-11 to 2026-04-12,
    // and the entered count starts again from 0.
    simctl::SetCurTime(At(2026, 4, 11, 0, 0) + 20);
    QMetaObject::invokeMethod(real, "OnSearchTimeout");
    QCOMPARE(LastSearch().begin, At(2026, 4, 11));
    QCOMPARE(LastSearch().end, At(2026, 4, 12));
    QVERIFY(Collect(real));
    QCOMPARE(Counter(real, 1), QStringLiteral("0"));
    // Every search replaced along the way, including the one for the old day, was stopped exactly
    // once.
    QVERIFY(EachStoppedOnce());

    // A double-clicked channel plays in the grid; its node is marked counting, then playing.
    LiveVideoManager* grid = real->VideoGrid();
    QVERIFY(e2e::DoubleClickNode(tree, Chn("NVR Lobby", 2), TREE_NODE_VIDEO));
    QTRY_COMPARE(grid->GetPane(0)->GetPlayStatus().chnId, Chn("NVR Lobby", 2));
    QTRY_COMPARE(Marks(tree, Chn("NVR Lobby", 2)),
        (QStringList { QStringLiteral(":/pic/status/chn_counting.png"), QStringLiteral(":/pic/status/playing_sign.png") }));
    QVERIFY(Ticked(tree).contains(Chn("NVR Lobby", 2))); // a refresh keeps the ticks

    // Layout picker, then close all.
    PassengerRealPlayCtrl* bar = real->PlayCtrl();
    // The picker is opened with a click, but the chosen layout is sent by emitting the picker's
    // signal directly.
    QTest::mouseClick(bar->LayoutButton(), Qt::LeftButton);
    QVERIFY(bar->GetLayoutPicker()->isVisible());
    emit bar->GetLayoutPicker()->OnClickLayout(VIDEO_LAYOUT_9);
    QCOMPARE(grid->GetCurLayout(), int(VIDEO_LAYOUT_9));
    // Close all stops the pane, which leaves only the counting mark on the node.
    QTest::mouseClick(bar->CloseAllButton(), Qt::LeftButton);
    QTRY_VERIFY(!PassengerReal::IsPlayingChn(Chn("NVR Lobby", 2)));
    QTRY_COMPARE(Marks(tree, Chn("NVR Lobby", 2)), QStringList { QStringLiteral(":/pic/status/chn_counting.png") });

    // Full screen hides the main window; Escape brings both back.
    QTest::mouseClick(bar->FullScreenButton(), Qt::LeftButton);
    QTRY_VERIFY(real->isFullScreen());
    QTRY_VERIFY(m_pFrame->isHidden());
    QTest::keyRelease(real, Qt::Key_Escape);
    QTRY_VERIFY(m_pFrame->isVisible());
    // After Escape, the tab is back inside the main window, no longer a window of its own, and the
    // full screen button is unchecked again.
    QVERIFY(!real->isWindow());
    QVERIFY(real->isVisible());
    QVERIFY(!bar->FullScreenButton()->isChecked());
}

void TestPassengerE2E::reportByDayAndExport()
{
    PopupLog log;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The comma, double quotes and non-ASCII letters make the CSV writer quote and escape the
    // field. The rename happens before the page opens so that the tree and the rows carry the new
    // name.
    const std::string odd = "Lobby, \"North\" 大堂";
    QCOMPARE(simctl::RenameChannel(Chn("NVR Lobby", 1), odd), 0);
    PassengerForm* page = OpenPage();
    QVERIFY(page);
    // Index 1 is the Report tab.
    page->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
    PassengerReport* report = page->GetReportTab();
    QTRY_VERIFY(report->isVisible());
    QVERIFY(Tick(report->ChannelPanel(), Chn("NVR Lobby", 1)));
    QVERIFY(Tick(report->ChannelPanel(), Chn("NVR Lobby", 2)));

    // By Day over 7 days behind the overlay.
    simctl::SetTrafficSearchPace(200);
    QList<CustomDateTimeEdit*> edits = report->findChildren<CustomDateTimeEdit*>();
    // The first two date edits are the start and the end; April 1 to April 7 inclusive gives seven
    // day units.
    edits.at(0)->setDateTime(QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
    edits.at(1)->setDateTime(QDateTime(QDate(2026, 4, 7), QTime(0, 0)));
    QTest::mouseClick(Button(report, QStringLiteral("Count")), Qt::LeftButton);
    QVERIFY(report->Progress()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!report->IsSearching(), 8000);
    QVERIFY(report->Progress()->isHidden());
    QCOMPARE(LastSearch().units, 7);
    // Seven days times two channels gives 14 rows, and the renamed channel comes first.
    QCOMPARE(report->Rows().size(), 14);
    QCOMPARE(QString::fromStdString(report->Rows().first().strChnName), QString::fromStdString(odd));
    unsigned sum = 0;
    for (CHN_ID chn : { Chn("NVR Lobby", 1), Chn("NVR Lobby", 2) }) {
        unsigned enter = 0;
        unsigned leave = 0;
        // With April 1 as index 0, April 3 is index 2. Both channels' entries that day are summed,
        // and the total's index 2 and the chart's point 2 must match that sum.
        simctl::TrafficCounts(chn, At(2026, 4, 3), At(2026, 4, 4), At(2026, 4, 10, 10), enter, leave);
        sum += enter;
    }
    QCOMPARE(report->Total().nEnterNum[2], sum);
    QCOMPARE(report->Chart()->Plot()->graph(0)->dataMainValue(2), double(sum));

    // "Statistics Time" regroups.
    QHeaderView* header = report->findChild<TableViewEx*>(QStringLiteral("oListgraph"))->horizontalHeader();
    // Clicking section 1 of the header reorders the rows by time. Row 1 becomes the second camera
    // on the first day instead of the first camera on its second day.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
        QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    QCOMPARE(QString::fromStdString(report->Rows().at(1).strChnName), QStringLiteral("Lobby Cam 02"));
    QCOMPARE(QString::fromStdString(report->Rows().at(1).strStatTime), QStringLiteral("2026/04/01"));

    // Bar chart with the left series hidden, and a hover note on unit 3.
    QTest::mouseClick(report->findChild<QPushButton*>(QStringLiteral("btnIcon_Bar")), Qt::LeftButton);
    // The bar button switches the chart out of line mode.
    QVERIFY(!report->IsLineChart());
    QCustomPlot* chart = report->Chart()->Plot();
    // Unticking the left check hides the series for the left count.
    QTest::mouseClick(report->findChild<CustomCheck*>(QStringLiteral("custom_leftcheck"))->findChild<QCheckBox*>(),
        Qt::LeftButton);
    // Key 3.0 on the x axis is the third unit, 2026/04/03, which is the same day as data index 2
    // above.
    const QPoint at(int(chart->xAxis->coordToPixel(3.0)), int(chart->yAxis->coordToPixel(1)));
    QTest::mouseMove(chart, at);
    // The explicit move event makes sure the plot receives a mouse move, since QTest::mouseMove
    // may only move the cursor.
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    QWidget* note = report->Chart()->HoverNote();
    QVERIFY(note->isVisible());
    // The time, then the entered and left counts.
    const QList<QLabel*> noteLines = note->findChildren<QLabel*>();
    // The hover note has three lines: the date, the entered total for both channels, and the left
    // count, which stays hidden along with its series.
    QCOMPARE(noteLines.size(), 3);
    QCOMPARE(noteLines.at(0)->text(), QStringLiteral("2026/04/03"));
    QCOMPARE(noteLines.at(1)->text(), QStringLiteral("Total People Entered: %1").arg(sum));
    QVERIFY(noteLines.at(2)->isHidden());

    // Export, read back by an RFC 4180 reader: title, headers and every row.
    const QString path = dir.filePath(QStringLiteral("people.csv"));
    ModalScript script;
    // This step answers the save dialog that Export opens: it fills in the path and accepts.
    script.Then([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        dialog->selectFile(path);
        // selectFile leaves the name edit alone while it has the focus.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(Button(report, QStringLiteral("Export")), Qt::LeftButton);
    // Exactly one modal was handled, so Export opened no other dialog.
    QCOMPARE(script.Handled(), 1);
    QCOMPARE(log.Last(), PopupLog::AsShown(QStringLiteral("People counting statistics exported successfully.")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QStringList> lines;
    // csvtest::Read parses quoted fields, so the odd channel name must come back as a single
    // field.
    QVERIFY(csvtest::Read(file.readAll(), lines));
    // The 16 lines are the title line, the header line of five columns, and the 14 rows.
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines.at(0), QStringList { QStringLiteral("By Day_2026-04-01_2026-04-07") });
    QCOMPARE(lines.at(1).size(), 5);
    // Rows are written in the regrouped order the table shows, each field as the model formats it.
    for (int i = 0; i < 14; ++i)
        QCOMPARE(lines.at(2 + i), CPassengerModelEx::RowTexts(report->Rows().at(i)));
    // The first field of the first data row is the renamed channel, with its quotes and comma
    // intact.
    QCOMPARE(lines.at(2).at(0), QString::fromStdString(odd));
    QVERIFY(EachStoppedOnce());
}

// Closing the tab while both tabs search, then a relogin: panes closed,
// every search stopped once, the tabs empty.
void TestPassengerE2E::closingTheTabAndARelogin()
{
    PassengerForm* page = OpenPage();
    QVERIFY(page);
    PassengerReal* real = page->GetRealTab();
    PassengerReport* report = page->GetReportTab();
    // A long pace keeps both searches open while the tab is closed.
    simctl::SetTrafficSearchPace(3000);
    // The channel plays in a pane before it is ticked, so the close has to stop both the video and
    // the count.
    QVERIFY(e2e::DoubleClickNode(real->ChannelPanel(), Chn("NVR Lobby", 3), TREE_NODE_VIDEO));
    QTRY_COMPARE(real->VideoGrid()->GetPane(0)->GetPlayStatus().chnId, Chn("NVR Lobby", 3));
    QVERIFY(Tick(real->ChannelPanel(), Chn("NVR Lobby", 3)));
    QVERIFY(real->IsSearching());
    QVERIFY(Tick(report->ChannelPanel(), Chn("NVR Parking", 1)));
    QComboBox* type = report->findChild<QComboBox*>(QStringLiteral("cbx_Formtype"));
    // The report is set to By Month so that the reset back to By Day can be seen.
    type->setCurrentIndex(type->findData(TRAFFIC_UNIT_MONTH));
    QTest::mouseClick(Button(report, QStringLiteral("Today")), Qt::LeftButton);
    QVERIFY(report->IsSearching());
    // One realtime search and one report search are open before the close.
    QCOMPARE(simctl::OpenTrafficSearches().size(), size_t(2));

    // The close goes through the tab bar's close handler for the passenger page.
    m_pFrame->GetTabWidget()->on_tabbar_closeClicked(TAB_PAGE_PASSENGER);
    // Closing stops both searches right away, each exactly once, and resets both tabs.
    QVERIFY(simctl::OpenTrafficSearches().empty());
    QVERIFY(EachStoppedOnce());
    QVERIFY(!real->IsSearching());
    QVERIFY(!real->IsCounting());
    QVERIFY(!report->IsSearching());
    QTRY_VERIFY(!PassengerReal::IsPlayingChn(Chn("NVR Lobby", 3)));
    // The lambda is called inside the expression, so QTRY_VERIFY calls it again on every retry
    // until the service reports the first pane idle.
    QTRY_VERIFY([real] {
        CPlayStatusBean status;
        return Svc()->AvPlayGetStatus(real->VideoGrid()->GetPane(0)->GetHwnd(), status) == 0
            && status.playType == int(VIDEO_PLAY_IDLE);
    }());
    QVERIFY(Ticked(real->ChannelPanel()).isEmpty());
    QVERIFY(Ticked(report->ChannelPanel()).isEmpty());
    // After the reset, the report type is back to By Day, the counters read "--", and there is no
    // axis time.
    QCOMPARE(type->currentText(), QStringLiteral("By Day"));
    QCOMPARE(Counter(real, 0), QStringLiteral("--"));
    QCOMPARE(real->AxisTimeText(false), QString());

    // Opened again and searching, then a new login: the same empty tabs.
    QVERIFY(e2e::ClickModule(m_pFrame, PAGE_BTN_PASSENGER));
    QTRY_VERIFY(page->isVisible());
    QVERIFY(Tick(real->ChannelPanel(), Chn("NVR Lobby", 1)));
    QVERIFY(real->IsSearching());
    // Hiding the frame stops the running search before the logout.
    m_pFrame->ShowFrame(false);
    QVERIFY(!real->IsSearching());
    QVERIFY(EachStoppedOnce());
    QCOMPARE(Svc()->SessionLogout(), 0);
    // After the new login and the frame shown again, both tabs start empty: no ticks, no current
    // device (-1), "--" counters and no report rows.
    QCOMPARE(Svc()->SessionLogin(e2e::kAdmin, e2e::kAdminPwd, 0), 0);
    m_pFrame->ShowFrame(true);
    QVERIFY(Ticked(real->ChannelPanel()).isEmpty());
    QCOMPARE(real->CurrentDeviceId(), qint64(-1));
    QCOMPARE(Counter(real, 1), QStringLiteral("--"));
    QVERIFY(report->Rows().isEmpty());
}

ORVANE_TEST(TestPassengerE2E);
#include "tst_passenger.moc"
