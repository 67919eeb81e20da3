// The door control tab: the doors of the chosen device with their states,
// commands one by one and ticked together, and what the stand-in did.
#include <QtTest>

#include "access/accessctrl_chnform.h"
#include "access/accessctrl_panel.h"
#include "access_test_util.h"
#include "kit/custom_table_wdt.h"
#include "popup_log.h"
#include "test_registry.h"

using accesstest::CellText;
using accesstest::RowAction;
using accesstest::RowOf;

// Each test starts from a fresh demo site with the administrator logged in (init), and cleanup
// destroys the form afterwards.
class TstAccessCtrlChnForm : public QObject {
    Q_OBJECT

private:
    // Owned by the fixture and replaced by each test that builds a form.
    std::unique_ptr<AccessCtrlChnForm> m_form;
    // The helpers find widgets by object name; if a child is renamed, they return null and the
    // test crashes on use.
    AccessCtrlPanel* Panel() { return m_form->findChild<AccessCtrlPanel*>(QStringLiteral("oDevicePanel")); }
    CustomTableWdt* Table() { return m_form->findChild<CustomTableWdt*>(QStringLiteral("tableWidget")); }
    QPushButton* Button(const char* name) { return m_form->findChild<QPushButton*>(QLatin1String(name)); }

    // The window must be exposed before ClickNode can get a valid visual rectangle. It succeeds
    // only if the demo controller then lists its four doors.
    bool ShowDoorController()
    {
        m_form.reset(new AccessCtrlChnForm);
        m_form->resize(1200, 600);
        m_form->show();
        if (!QTest::qWaitForWindowExposed(m_form.get()))
            return false;
        return accesstest::ClickNode(Panel(), QStringLiteral("Door Controller")) && Table()->rowCount() == 4;
    }

private slots:
    // The service must be started once before any test can log in.
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }
    void init()
    {
        accesstest::FreshSite();
        QVERIFY(accesstest::LoginAdmin());
    }
    void cleanup() { m_form.reset(); }
    void cleanupTestCase() { CServiceManager::GetInstance()->SessionLogout(); }

    // The form is not shown here, because Node reads the tree model directly. The alarm host
    // counts as an access device, while the alarm panel, the recorder and door channels do not
    // appear.
    void treeHoldsAccessDevicesOnly()
    {
        m_form.reset(new AccessCtrlChnForm);
        QVERIFY(accesstest::Node(Panel(), QStringLiteral("Door Controller")));
        QVERIFY(accesstest::Node(Panel(), QStringLiteral("Door Controller Warehouse")));
        QVERIFY(accesstest::Node(Panel(), QStringLiteral("Alarm Host")));
        QVERIFY(!accesstest::Node(Panel(), QStringLiteral("Alarm Panel")));
        QVERIFY(!accesstest::Node(Panel(), QStringLiteral("NVR Lobby")));
        QVERIFY(!accesstest::Node(Panel(), QStringLiteral("Door 01")));
        // Before any choice: nothing listed, both buttons on, and they do nothing.
        QCOMPARE(Table()->rowCount(), 0);
        QVERIFY(Button("btnOpen")->isEnabled());
        PopupLog pop;
        QTest::mouseClick(Button("btnOpen"), Qt::LeftButton);
        QCOMPARE(pop.Count(), 0);
    }

    // One row per demo door: an open door offers only Close, a closed one only Open, an unknown
    // state shows "--" with both buttons, and an offline door shows no state and no buttons.
    void doorRows_data()
    {
        QTest::addColumn<QString>("door");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("openShown");
        QTest::addColumn<bool>("closeShown");
        QTest::newRow("open") << "Door 01" << "Online" << "Open" << false << true;
        QTest::newRow("closed") << "Door 02" << "Online" << "Closed" << true << false;
        QTest::newRow("unknown state") << "Door 03" << "Online" << "--" << true << true;
        QTest::newRow("offline") << "Door 04" << "Offline" << "" << false << false;
    }
    void doorRows()
    {
        QFETCH(QString, door);
        QFETCH(QString, status);
        QFETCH(QString, state);
        QFETCH(bool, openShown);
        QFETCH(bool, closeShown);
        QVERIFY(ShowDoorController());
        const int row = RowOf(Table(), door);
        QVERIFY(row >= 0);
        QCOMPARE(CellText(Table(), row, 2), QStringLiteral("Door Controller"));
        QCOMPARE(CellText(Table(), row, 3), status);
        QCOMPARE(CellText(Table(), row, 4), state);
        QCOMPARE(RowAction(Table(), row, "Action_Open") != nullptr, openShown);
        QCOMPARE(RowAction(Table(), row, "Action_Close") != nullptr, closeShown);
        // The full 64-bit channel id, never its low half.
        const long long id = Table()->item(row, 1)->data(Qt::UserRole).toLongLong();
        QCOMPARE(id, accesstest::DoorId("Door Controller", row + 1));
        QVERIFY(id > 0xFFFFFFFFLL);
    }

    // A closed door opened from its row: the site holds it open and the row says so.
    void rowButtonOpensDoor()
    {
        // The popup log is created before the form so any popup the form raises is counted.
        PopupLog pop;
        QVERIFY(ShowDoorController());
        const int row = RowOf(Table(), QStringLiteral("Door 02"));
        QTest::mouseClick(RowAction(Table(), row, "Action_Open"), Qt::LeftButton);
        // The site's state changes at once; the table only catches up later, hence the
        // QTRY_COMPARE that follows.
        QCOMPARE(accesstest::DoorState(accesstest::DoorId("Door Controller", 2)), int(DOOR_STATE_OPEN));
        QTRY_COMPARE(CellText(Table(), RowOf(Table(), QStringLiteral("Door 02")), 4), QStringLiteral("Open"));
        // The row is looked up again because the refresh rebuilds the table.
        const int again = RowOf(Table(), QStringLiteral("Door 02"));
        QVERIFY(RowAction(Table(), again, "Action_Close"));
        QVERIFY(!RowAction(Table(), again, "Action_Open"));
        QCOMPARE(pop.Count(), 0);
    }

    // Door 04 is offline, so of three ticked doors, two succeed and one fails, and the failure is
    // summed up in one popup.
    void tickedDoorsOneOffline()
    {
        PopupLog pop;
        QVERIFY(ShowDoorController());
        for (const char* door : { "Door 02", "Door 03", "Door 04" })
            Table()->SetRowChecked(RowOf(Table(), QLatin1String(door)), true);
        QTest::mouseClick(Button("btnOpen"), Qt::LeftButton);
        QVERIFY(pop.First());
        QCOMPARE(pop.First()->strMsg, QStringLiteral("Result: 2 succeeded, 1 failed."));
        QCOMPARE(accesstest::DoorState(accesstest::DoorId("Door Controller", 3)), int(DOOR_STATE_OPEN));
        // The table is read again; the ticks stay with their doors.
        QTRY_COMPARE(CellText(Table(), RowOf(Table(), QStringLiteral("Door 03")), 4), QStringLiteral("Open"));
        QVERIFY(Table()->IsRowChecked(RowOf(Table(), QStringLiteral("Door 04"))));
    }

    void allSucceedingSaysNothing()
    {
        PopupLog pop;
        QVERIFY(ShowDoorController());
        // CheckAllTableRow toggles every row. Unticking the offline door leaves only commands that
        // succeed, so no popup appears.
        Table()->CheckAllTableRow(0);
        Table()->SetRowChecked(RowOf(Table(), QStringLiteral("Door 04")), false);
        QTest::mouseClick(Button("btnClose"), Qt::LeftButton);
        QCOMPARE(pop.Count(), 0);
        QCOMPARE(accesstest::DoorState(accesstest::DoorId("Door Controller", 1)), int(DOOR_STATE_CLOSED));
    }

    // With nothing ticked, the bulk button asks for a selection instead of sending a command.
    void nothingTicked()
    {
        PopupLog pop;
        QVERIFY(ShowDoorController());
        QTest::mouseClick(Button("btnClose"), Qt::LeftButton);
        QCOMPARE(pop.First()->strMsg, QStringLiteral("Please select at least one item."));
    }

    // The whole command refused: its text, nothing moved, the table as it was.
    void commandRefused()
    {
        PopupLog pop;
        QVERIFY(ShowDoorController());
        // Only the next DoorSetCommand fails, with a timeout, so the failure popup is the only
        // outcome and the door stays closed.
        simctl::FailNext("DoorSetCommand", 1, SVC_ERR_TIMEOUT);
        const int row = RowOf(Table(), QStringLiteral("Door 02"));
        QTest::mouseClick(RowAction(Table(), row, "Action_Open"), Qt::LeftButton);
        QVERIFY(pop.First());
        QCOMPARE(pop.First()->nType, int(PopMsg::TYPE_FAILURE));
        QVERIFY(!pop.First()->strMsg.isEmpty());
        QCOMPARE(accesstest::DoorState(accesstest::DoorId("Door Controller", 2)), int(DOOR_STATE_CLOSED));
        // The short wait gives any refresh a chance to run before the row is checked as unchanged.
        QTest::qWait(20);
        QCOMPARE(CellText(Table(), RowOf(Table(), QStringLiteral("Door 02")), 4), QStringLiteral("Closed"));
    }

    // Unlike the untouched form, whose buttons start enabled, choosing an organisation empties the
    // table and disables both buttons.
    void organisationEmptiesTable()
    {
        QVERIFY(ShowDoorController());
        QVERIFY(accesstest::ClickNode(Panel(), QStringLiteral("Main Building")));
        QCOMPARE(Table()->rowCount(), 0);
        QVERIFY(!Button("btnOpen")->isEnabled());
        QVERIFY(!Button("btnClose")->isEnabled());
    }

    // The header action is a toggle: the first call ticks every row and the second unticks them
    // all.
    void headerTicksAll()
    {
        QVERIFY(ShowDoorController());
        Table()->CheckAllTableRow(0);
        QVERIFY(Table()->IsAllChecked());
        Table()->CheckAllTableRow(0);
        for (int row = 0; row < Table()->rowCount(); ++row)
            QVERIFY(!Table()->IsRowChecked(row));
    }
};

// Registers the suite with the test registry.
ORVANE_TEST(TstAccessCtrlChnForm);
#include "tst_accessctrl_chnform.moc"
