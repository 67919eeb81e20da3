// The alarm host page as a host builds it by its key: tabs by permissions,
// the points of a chosen host, single and ticked commands, states read again.
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

#include "devalarm/alarm_host_chn_form.h"
#include "devalarm/alarm_host_ctrl_panel.h"
#include "devalarm/alarm_host_form.h"
#include "devalarm/alarm_host_group_form.h"
#include "devalarm_test_util.h"
#include "kit/custom_center_check.h"
#include "kit/page_registry.h"
#include "popup_log.h"
#include "test_registry.h"

using namespace devalarmtest;

namespace {

using Col = AlarmPointTab::Column;

// Creates the page through the page registry by kAlarmHostPageKey. qobject_cast yields null when
// the created object is not an AlarmHostForm. In that case InitPage, resize and show are skipped
// and an empty pointer comes back, so a caller must check it, as tabsByPermissions does with
// QVERIFY.
std::unique_ptr<AlarmHostForm> BuildPage()
{
    auto page = std::unique_ptr<AlarmHostForm>(qobject_cast<AlarmHostForm*>(pageregistry::CreateKey(kAlarmHostPageKey)));
    if (page) {
        page->InitPage();
        page->resize(1200, 700);
        page->show();
    }
    return page;
}

// Collects the titles of the "tabWidget" child in tab order. Comparing the whole list shows both
// which tabs InitPage added and whether any title appears twice.
QStringList TabTitles(AlarmHostForm* page)
{
    auto* tabs = page->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// Each tab holds its own device tree named "oDevicePanel". Clicking a host in one tab's tree fills
// only that tab's table, which is why the tests click the partition and zone trees separately.
AlarmHostCtrlPanel* Tree(AlarmPointTab* tab)
{
    return tab->findChild<AlarmHostCtrlPanel*>(QStringLiteral("oDevicePanel"));
}

// Prefers a plain item's text and otherwise falls back to a push button placed in the cell. A cell
// with neither, or with another kind of widget, reads as an empty string.
QString Cell(AlarmPointTab* tab, int row, int column)
{
    if (QTableWidgetItem* item = tab->Table()->item(row, column))
        return item->text();
    auto* button = qobject_cast<QPushButton*>(tab->Table()->cellWidget(row, column));
    return button ? button->text() : QString();
}

// Looks for the named button inside the operation column's cell widget. It returns null when the
// row has no operation widget at all, as for an offline point.
QPushButton* RowAction(AlarmPointTab* tab, int row, const char* name)
{
    QWidget* cell = tab->Table()->cellWidget(row, Col::COL_OPERATION);
    return cell ? cell->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
}

// Assumes the row has a CustomCenterCheck in the check column. A row without one would dereference
// null.
void Tick(AlarmPointTab* tab, int row)
{
    qobject_cast<CustomCenterCheck*>(tab->Table()->cellWidget(row, Col::COL_CHECK))->setChecked(true);
}

// Reads the point back from the service by channel id, so assertions see the stored state rather
// than what the table shows.
int PointState(long long chnId)
{
    CChannelBean chn;
    Svc()->GetChnInfo(chnId, chn);
    return chn.pointState;
}

// The n-th alarm point of the named host, counted from 1 in the service's list order. For example,
// n = 1 is points.begin() and n = 4 is three steps on. n must not exceed the number of points.
long long Point(const char* host, int n)
{
    std::list<CChannelBean> points;
    Svc()->DevGetChannelList(Device(host), CHANNEL_TYPE_ALARM_POINT, 0, points);
    return std::next(points.begin(), n - 1)->id;
}

} // namespace

class TestAlarmHostForm : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so each one starts from the same site and admin session.
    // Permission, state and failure settings made by one test do not carry into the next.
    void init() { QVERIFY(FreshSiteAsAdmin()); }

    // Each row pairs the permissions taken away from the operator with the tab titles expected
    // afterwards, in tab order.
    void tabsByPermissions_data()
    {
        QTest::addColumn<QList<int>>("taken");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("both") << QList<int> {} << QStringList { "Partition", "Zone" };
        QTest::newRow("partitions only") << QList<int> { 15 } << QStringList { "Partition" };
        QTest::newRow("zones only") << QList<int> { 14 } << QStringList { "Zone" };
        QTest::newRow("neither") << QList<int> { 14, 15 } << QStringList {};
    }
    void tabsByPermissions()
    {
        QFETCH(QList<int>, taken);
        QFETCH(QStringList, tabs);
        std::vector<int> held;
        // The operator keeps every permission from 0 to 63 except the taken ones. For example,
        // taken {15} leaves 63 permissions: 0 to 14 and 16 to 63.
        for (int p = 0; p < 64; ++p) {
            if (!taken.contains(p))
                held.push_back(p);
        }
        QCOMPARE(simctl::SetUserPermissions("operator", held), 0);
        // Logging out and in again as the operator makes the page built next see the new
        // permission set.
        Svc()->SessionLogout();
        QCOMPARE(Svc()->SessionLogin("operator", "Operator#2026", 0), 0);
        auto page = BuildPage();
        QVERIFY(page);
        QCOMPARE(TabTitles(page.get()), tabs);
        // A second InitPage on the same page must leave the tab list unchanged.
        page->InitPage(); // again: no tab twice
        QCOMPARE(TabTitles(page.get()), tabs);
    }

    void hostTreeAndRows()
    {
        auto page = BuildPage();
        AlarmHostGroupForm* partitions = page->PartitionTab();
        AlarmHostCtrlPanel* tree = Tree(partitions);
        // QTRY_VERIFY retries while the tree fills. Once the host node is there, the following
        // checks on the same tree use plain QVERIFY.
        QTRY_VERIFY(NodeById(tree, Device("Alarm Host"), TREE_NODE_DEVICE));
        QVERIFY(NodeById(tree, Device("Alarm Panel"), TREE_NODE_DEVICE));
        QVERIFY(!NodeById(tree, Device("Door Controller"), TREE_NODE_DEVICE));
        // The host node has no child nodes, so its points are reached only through the table, not
        // the tree.
        QVERIFY(!NodeById(tree, Device("Alarm Host"), TREE_NODE_DEVICE)->HasChildren());
        // Nothing chosen: both batch buttons off.
        QVERIFY(!partitions->findChild<QPushButton*>(QStringLiteral("btnArm"))->isEnabled());
        // Clicking the host node is what fills the partition table; before this the batch buttons
        // were off.
        QVERIFY(Click(tree, Device("Alarm Host"), TREE_NODE_DEVICE));
        QCOMPARE(partitions->Table()->rowCount(), 2);
        // The partition tab lists the partitions, by their own names.
        QCOMPARE(Cell(partitions, 0, Col::COL_NAME), QStringLiteral("Partition 01"));
        QCOMPARE(Cell(partitions, 1, Col::COL_NAME), QStringLiteral("Partition 02"));
        // The name item carries the point id under Qt::UserRole, and row 0 holds the host's first
        // point. Rows therefore follow the service's point order.
        QCOMPARE(partitions->Table()->item(0, Col::COL_NAME)->data(Qt::UserRole).toLongLong(), Point("Alarm Host", 1));
        QCOMPARE(Cell(partitions, 0, Col::COL_DEVICE), QStringLiteral("Alarm Host"));
        QCOMPARE(Cell(partitions, 0, Col::COL_STATUS), QStringLiteral("Online"));
        // Which action button a row shows follows its state. Armed shows only Disarm, and Disarmed
        // shows only Arm.
        QCOMPARE(Cell(partitions, 0, Col::COL_STATE), QStringLiteral("Armed"));
        QVERIFY(RowAction(partitions, 0, "Action_Arm")->isHidden());
        QVERIFY(!RowAction(partitions, 0, "Action_Disarm")->isHidden());
        QCOMPARE(Cell(partitions, 1, Col::COL_STATE), QStringLiteral("Disarmed"));
        QVERIFY(!RowAction(partitions, 1, "Action_Arm")->isHidden());
        QVERIFY(RowAction(partitions, 1, "Action_Disarm")->isHidden());

        AlarmHostChnForm* zones = page->ZoneTab();
        QVERIFY(Click(Tree(zones), Device("Alarm Host"), TREE_NODE_DEVICE));
        // The same host gives six zone rows, apart from its two partitions.
        QCOMPARE(zones->Table()->rowCount(), 6);
        QCOMPARE(Cell(zones, 0, Col::COL_NAME), QStringLiteral("Zone 01"));
        QCOMPARE(Cell(zones, 0, Col::COL_STATE), QStringLiteral("Bypassed"));
        QVERIFY(RowAction(zones, 0, "Action_Bypass")->isHidden());
        QCOMPARE(Cell(zones, 1, Col::COL_STATE), QStringLiteral("Unbypassed"));
        QCOMPARE(Cell(zones, 5, Col::COL_STATE), QStringLiteral("--")); // a state of its own: both actions
        QVERIFY(!RowAction(zones, 5, "Action_Bypass")->isHidden());
        QVERIFY(!RowAction(zones, 5, "Action_CancelBypass")->isHidden());
    }

    void offlinePointHasNoActions()
    {
        // With the two partitions first in the host's point list, zone row r is point r + 3. So
        // point 4 is zone row 1.
        const long long zone = Point("Alarm Host", 4);
        QCOMPARE(simctl::SetChannelStatus(zone, SVC_ERR_CHANNEL_OFFLINE), 0);
        auto page = BuildPage();
        AlarmHostChnForm* zones = page->ZoneTab();
        QVERIFY(Click(Tree(zones), Device("Alarm Host"), TREE_NODE_DEVICE));
        QCOMPARE(Cell(zones, 1, Col::COL_STATUS), QStringLiteral("Offline"));
        // An offline row gets neither a state widget nor an operation widget, so RowAction would
        // return null for it.
        QVERIFY(!zones->Table()->cellWidget(1, Col::COL_STATE));
        QVERIFY(!zones->Table()->cellWidget(1, Col::COL_OPERATION));
        // Ticked, it still goes with the batch, and the service answers for it.
        PopupLog popups;
        Tick(zones, 1);
        Tick(zones, 2);
        QTest::mouseClick(zones->findChild<QPushButton*>(QStringLiteral("btnBypass")), Qt::LeftButton);
        // The batch counts each ticked point's result separately. The offline row fails and the
        // other succeeds, so one popup reports both counts.
        QCOMPARE(popups.Texts(), QStringList { QStringLiteral("Result: 1 succeeded, 1 failed.") });
        // QTRY_COMPARE waits for the table to catch up with the point that did change.
        QTRY_COMPARE(Cell(zones, 2, Col::COL_STATE), QStringLiteral("Bypassed"));
    }

    // A row's command: the point changes and the table shows it at once.
    void rowCommandShowsTheNewState()
    {
        PopupLog popups;
        auto page = BuildPage();
        AlarmHostGroupForm* partitions = page->PartitionTab();
        QVERIFY(Click(Tree(partitions), Device("Alarm Host"), TREE_NODE_DEVICE));
        QTest::mouseClick(RowAction(partitions, 1, "Action_Arm"), Qt::LeftButton);
        // The stored state is already ARM when mouseClick returns. Only the table update is
        // awaited below.
        QCOMPARE(PointState(Point("Alarm Host", 2)), int(ALARM_POINT_ARM));
        QCOMPARE(popups.Texts(), QStringList { QStringLiteral("Operation succeeded.") });
        // The new state may reach the table after the click returns, so QTRY_COMPARE waits for it.
        // The row's buttons then swap.
        QTRY_COMPARE(Cell(partitions, 1, Col::COL_STATE), QStringLiteral("Armed"));
        QVERIFY(RowAction(partitions, 1, "Action_Arm")->isHidden());
        QVERIFY(!RowAction(partitions, 1, "Action_Disarm")->isHidden());
    }

    // Another client arms a partition: the table follows, the ticks stay.
    void followsChangesElsewhere()
    {
        auto page = BuildPage();
        AlarmHostGroupForm* partitions = page->PartitionTab();
        QVERIFY(Click(Tree(partitions), Device("Alarm Host"), TREE_NODE_DEVICE));
        QCOMPARE(Cell(partitions, 1, Col::COL_STATE), QStringLiteral("Disarmed"));
        Tick(partitions, 0);
        // Changes point 2 on the service, away from the page. The table row for it must update on
        // its own.
        QCOMPARE(simctl::SetAlarmPoint(Point("Alarm Host", 2), 1, ALARM_POINT_ARM), 0);
        QTRY_COMPARE(Cell(partitions, 1, Col::COL_STATE), QStringLiteral("Armed"));
        QVERIFY(RowAction(partitions, 1, "Action_Arm")->isHidden());
        // The refresh keeps row 0's check widget ticked, so rebuilt states do not lose the user's
        // selection.
        auto* check = qobject_cast<CustomCenterCheck*>(partitions->Table()->cellWidget(0, Col::COL_CHECK));
        QVERIFY(check && check->isChecked());
    }

    void tickedBatch()
    {
        PopupLog popups;
        auto page = BuildPage();
        AlarmHostChnForm* zones = page->ZoneTab();
        QVERIFY(Click(Tree(zones), Device("Alarm Host"), TREE_NODE_DEVICE));
        auto* unbypass = zones->findChild<QPushButton*>(QStringLiteral("btnCancelBypass"));
        // With nothing ticked the command is refused and a prompt is shown.
        QTest::mouseClick(unbypass, Qt::LeftButton); // nothing ticked
        QCOMPARE(popups.Texts(), QStringList { QStringLiteral("Please select at least one item.") });
        Tick(zones, 0);
        Tick(zones, 3);
        QTest::mouseClick(unbypass, Qt::LeftButton);
        // Rows 0 and 3 are points 3 and 6 (zone row r is point r + 3). Both must be stored as
        // unbypassed.
        QCOMPARE(PointState(Point("Alarm Host", 3)), int(ALARM_POINT_UNBYPASS));
        QCOMPARE(PointState(Point("Alarm Host", 6)), int(ALARM_POINT_UNBYPASS));
        QTRY_COMPARE(Cell(zones, 0, Col::COL_STATE), QStringLiteral("Unbypassed"));
        QCOMPARE(Cell(zones, 3, Col::COL_STATE), QStringLiteral("Unbypassed"));
        // The ticks stay with their points.
        QVERIFY(qobject_cast<CustomCenterCheck*>(zones->Table()->cellWidget(0, Col::COL_CHECK))->isChecked());
        // Row 1 was never ticked and must still be unticked after the table refreshes.
        QVERIFY(!qobject_cast<CustomCenterCheck*>(zones->Table()->cellWidget(1, Col::COL_CHECK))->isChecked());
    }

    void checkAllRows()
    {
        auto page = BuildPage();
        AlarmHostChnForm* zones = page->ZoneTab();
        AlarmHostGroupForm* partitions = page->PartitionTab();
        QVERIFY(Click(Tree(zones), Device("Alarm Host"), TREE_NODE_DEVICE));
        QVERIFY(Click(Tree(partitions), Device("Alarm Host"), TREE_NODE_DEVICE));
        for (AlarmPointTab* tab : std::initializer_list<AlarmPointTab*> { zones, partitions }) {
            // Counts ticked rows by reading every row's check widget. This assumes each row has
            // one.
            auto ticked = [tab] {
                int n = 0;
                for (int row = 0; row < tab->Table()->rowCount(); ++row)
                    n += qobject_cast<CustomCenterCheck*>(tab->Table()->cellWidget(row, Col::COL_CHECK))->isChecked();
                return n;
            };
            QHeaderView* header = tab->Table()->horizontalHeader();
            // Emits the header signal directly instead of clicking. A click on any column other
            // than the check column must tick nothing.
            emit header->sectionClicked(Col::COL_NAME);
            QCOMPARE(ticked(), 0);
            Tick(tab, 0);
            // With row 0 already ticked, the first click on the check header ticks every row
            // rather than clearing. The second click clears them all.
            emit header->sectionClicked(Col::COL_CHECK);
            QCOMPARE(ticked(), tab->Table()->rowCount());
            emit header->sectionClicked(Col::COL_CHECK);
            QCOMPARE(ticked(), 0);
        }
    }

    // A host whose points are all zones: the partition table is empty while
    // its buttons stay on; clicking them sends nothing.
    void hostWithZonesOnly()
    {
        PopupLog popups;
        const long long panel = Device("Alarm Panel");
        // After this change to the panel's first point, the panel has no partition rows; the
        // arguments 0 and 3 are passed as they stand.
        QCOMPARE(simctl::SetAlarmPoint(Point("Alarm Panel", 1), 0, 3), 0);
        auto page = BuildPage();
        AlarmHostGroupForm* partitions = page->PartitionTab();
        QVERIFY(Click(Tree(partitions), panel, TREE_NODE_DEVICE));
        QCOMPARE(partitions->Table()->rowCount(), 0);
        auto* arm = partitions->findChild<QPushButton*>(QStringLiteral("btnArm"));
        QVERIFY(arm->isEnabled());
        // Unlike the empty selection in tickedBatch, a click on an empty table shows no prompt at
        // all and sends nothing.
        QTest::mouseClick(arm, Qt::LeftButton);
        QCOMPARE(popups.Count(), 0);
    }

    void commandFailureKeepsTheStates()
    {
        PopupLog popups;
        auto page = BuildPage();
        AlarmHostGroupForm* partitions = page->PartitionTab();
        QVERIFY(Click(Tree(partitions), Device("Alarm Host"), TREE_NODE_DEVICE));
        // Only the next AlarmPointSetCommand fails, with a timeout. Its error text becomes the
        // popup.
        simctl::FailNext("AlarmPointSetCommand", 1, SVC_ERR_TIMEOUT);
        QTest::mouseClick(RowAction(partitions, 0, "Action_Disarm"), Qt::LeftButton);
        QCOMPARE(popups.Texts(), QStringList { QStringLiteral("Timeout.") });
        QCOMPARE(PointState(Point("Alarm Host", 1)), int(ALARM_POINT_ARM));
        // A plain wait gives any queued table update time to arrive. A QTRY_COMPARE would pass at
        // once and miss a late wrong change to the state.
        QTest::qWait(20);
        QCOMPARE(Cell(partitions, 0, Col::COL_STATE), QStringLiteral("Armed"));
    }
};

ORVANE_TEST(TestAlarmHostForm);
#include "tst_alarm_host_form.moc"
