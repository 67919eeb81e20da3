// The alarm output control dialog: the outputs of a camera's device with
// their states, and the row and all-outputs actions with their notifications.
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "devalarm/alarm_out_ctrl_dlg.h"
#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"
#include "test_registry.h"

namespace {

// A camera on a device with three alarm outputs; the outputs' ids.
CHN_ID CameraWithOutputs(std::vector<CHN_ID>& outputs)
{
    // The camera is added before the outputs, and the outputs are added in the order Siren, Light,
    // Gate, so outputs[0..2] match table rows 0..2, as rowsShowStates checks with row 0 "Siren"
    // holding outputs[0].
    CDeviceBean dev;
    dev.orgId = 1;
    dev.name = "Output test recorder";
    dev.category = DEVICE_KIND_ENCODING;
    dev.type = DEVICE_TYPE_NVR;
    dev.ip = "10.1.2.3";
    const long long devId = simctl::AddDevice(dev);
    const CHN_ID camera = simctl::AddChannel(devId, CHANNEL_TYPE_VIDEO, "Yard");
    for (const char* name : { "Siren", "Light", "Gate" })
        outputs.push_back(simctl::AddChannel(devId, CHANNEL_TYPE_ALARM_OUT, name));
    return camera;
}

// Finds the table by object name and returns null if it is missing; the helpers below dereference
// the result without a check.
QTableWidget* Table(AlarmOutCtrlDlg& dlg)
{
    return dlg.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

QPushButton* RowButton(AlarmOutCtrlDlg& dlg, int row, const char* name)
{
    // Column 2 holds a widget with the row's two buttons, found by the object names
    // "Action_Trigger" and "Action_Clear"; column 1 holds the status text and column 0 the name,
    // with the channel id under Qt::UserRole.
    return Table(dlg)->cellWidget(row, 2)->findChild<QPushButton*>(QLatin1String(name));
}

// Reads the status text in column 1, e.g. "Triggered" or "Cleared".
QString Status(AlarmOutCtrlDlg& dlg, int row)
{
    return Table(dlg)->item(row, 1)->text();
}

void Switch(CHN_ID output, tagAlarmOutAction action)
{
    // Sends a one-item batch straight to the service rather than through a dialog, so a test can
    // set an output's state before a dialog reads the list.
    std::list<CBatchTaskResult> items { CBatchTaskResult(output, 0) };
    Svc()->AlarmOutTrigger(action, items);
}

} // namespace

class TestAlarmOutCtrlDlg : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once before all tests; the service must start with result 0, or every test after it
        // is meaningless.
        simctl::SetActivity(false);
        QCOMPARE(Svc()->StartupService(), 0);
    }
    void init()
    {
        // Runs before each test: the site is reset and the admin logged in again, so devices and
        // states added by one test never reach the next.
        QCOMPARE(simctl::ResetSite(), 0);
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
    }

    void noOutputs()
    {
        // MakeId(device, 1) builds the id of the device's first channel; this test expects that
        // device to list no alarm outputs.
        AlarmOutCtrlDlg dlg(CChannelBean::MakeId(simctl::DeviceIdByName("PTZ Dome Entrance"), 1));
        QCOMPARE(Table(dlg)->rowCount(), 0);
        // With an empty table both all-outputs buttons stay disabled.
        QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("btnTriggerAll"))->isEnabled());
        QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("btnClearAll"))->isEnabled());
    }

    // Outputs listed but none online: nothing to send, so "all" is off.
    void noOnlineOutput()
    {
        PopupLog popups;
        std::vector<CHN_ID> outputs;
        const CHN_ID camera = CameraWithOutputs(outputs);
        // Every output is marked offline before the dialog is built, so the dialog sees them
        // offline when it first reads the list.
        for (CHN_ID output : outputs)
            QCOMPARE(simctl::SetChannelStatus(output, SVC_ERR_CHANNEL_OFFLINE), 0);
        AlarmOutCtrlDlg dlg(camera);
        QCOMPARE(Table(dlg)->rowCount(), 3);
        QVERIFY(dlg.OnlineOutputs().empty());
        QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("btnTriggerAll"))->isEnabled());
        QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("btnClearAll"))->isEnabled());
        // Disabling the buttons raises no popup.
        QCOMPARE(popups.Count(), 0);
    }

    // The list cannot be read: an empty table, nothing to switch, the failure logged.
    void listUnreadable()
    {
        std::vector<CHN_ID> outputs;
        const CHN_ID camera = CameraWithOutputs(outputs);
        // Only the next single GetRelatedChnList call fails, and the dialog's constructor is the
        // call that uses it up.
        simctl::FailNext("GetRelatedChnList", 1, SVC_ERR_DEVICE_OFFLINE);
        AlarmOutCtrlDlg dlg(camera);
        QCOMPARE(Table(dlg)->rowCount(), 0);
        QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("btnTriggerAll"))->isEnabled());
    }

    void rowsShowStates()
    {
        std::vector<CHN_ID> outputs;
        const CHN_ID camera = CameraWithOutputs(outputs);
        // The state is set before the dialog exists, so row 0 must read "Triggered" at
        // construction and not after a click.
        Switch(outputs[0], ALARM_OUT_TRIGGER);
        QCOMPARE(simctl::SetChannelStatus(outputs[2], SVC_ERR_CHANNEL_OFFLINE), 0);
        AlarmOutCtrlDlg dlg(camera);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Alarm Output Control"));
        QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("btnFirst")));
        QCOMPARE(Table(dlg)->rowCount(), 3);
        QCOMPARE(Table(dlg)->item(0, 0)->text(), QStringLiteral("Siren"));
        QCOMPARE(Table(dlg)->item(0, 0)->data(Qt::UserRole).toLongLong(), outputs[0]);
        QCOMPARE(Status(dlg, 0), QStringLiteral("Triggered"));
        // A row shows only the button for the opposite action: Triggered hides Trigger and shows
        // Clear, Cleared does the reverse.
        QVERIFY(RowButton(dlg, 0, "Action_Trigger")->isHidden());
        QVERIFY(!RowButton(dlg, 0, "Action_Clear")->isHidden());
        QCOMPARE(Status(dlg, 1), QStringLiteral("Cleared"));
        QVERIFY(!RowButton(dlg, 1, "Action_Trigger")->isHidden());
        QVERIFY(RowButton(dlg, 1, "Action_Clear")->isHidden());
        // Offline: its buttons disabled, left out of "all".
        QCOMPARE(Status(dlg, 2), QStringLiteral("Cleared"));
        QVERIFY(!RowButton(dlg, 2, "Action_Trigger")->isEnabled());
        // OnlineOutputs keeps table order and leaves out the offline third output.
        QCOMPARE(dlg.OnlineOutputs(), (std::list<CHN_ID> { outputs[0], outputs[1] }));
    }

    void rowAction()
    {
        PopupLog popups;
        std::vector<CHN_ID> outputs;
        AlarmOutCtrlDlg dlg(CameraWithOutputs(outputs));
        dlg.resize(398, 435);
        dlg.show();
        // The click acts on row 1 only; row 0 must stay "Cleared".
        QTest::mouseClick(RowButton(dlg, 1, "Action_Trigger"), Qt::LeftButton);
        QCOMPARE(Status(dlg, 1), QStringLiteral("Triggered"));
        QVERIFY(RowButton(dlg, 1, "Action_Trigger")->isHidden());
        QVERIFY(!RowButton(dlg, 1, "Action_Clear")->isHidden());
        QCOMPARE(Status(dlg, 0), QStringLiteral("Cleared"));
        QCOMPARE(popups.First()->strMsg, QStringLiteral("Operation succeeded."));
        // Reads the state from the service, not the table, to prove the device really switched; it
        // takes the n-th entry of the related list, so state(1) reads the second output and relies
        // on the list coming back in creation order.
        auto state = [&](int n) {
            std::list<CChannelBean> states;
            Svc()->GetRelatedChnList(outputs[n], CHANNEL_TYPE_ALARM_OUT, states);
            return std::next(states.begin(), n)->outputState;
        };
        QCOMPARE(state(1), int(ALARM_OUT_TRIGGER));
        QTest::mouseClick(RowButton(dlg, 1, "Action_Clear"), Qt::LeftButton);
        QCOMPARE(Status(dlg, 1), QStringLiteral("Cleared"));
        QCOMPARE(state(1), int(ALARM_OUT_CLEAR));
    }

    // One output goes offline after the list was read: the batch names one failure.
    void batchWithOneFailure()
    {
        PopupLog popups;
        std::vector<CHN_ID> outputs;
        AlarmOutCtrlDlg dlg(CameraWithOutputs(outputs));
        // The output goes offline after the dialog read the list, so it is still sent in the batch
        // and the service fails it.
        QCOMPARE(simctl::SetChannelStatus(outputs[1], SVC_ERR_CHANNEL_OFFLINE), 0);
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnTriggerAll")), Qt::LeftButton);
        QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_FAILURE));
        // Three outputs sent, two succeed and one fails; the popup is of failure type even though
        // most succeeded.
        QCOMPARE(popups.First()->strMsg, QStringLiteral("Result: 2 succeeded, 1 failed."));
        QCOMPARE(Status(dlg, 0), QStringLiteral("Triggered"));
        // The failed row keeps its old state and its buttons are disabled, while rows 0 and 2 take
        // the new state.
        QCOMPARE(Status(dlg, 1), QStringLiteral("Cleared"));
        QVERIFY(!RowButton(dlg, 1, "Action_Trigger")->isEnabled());
        QCOMPARE(Status(dlg, 2), QStringLiteral("Triggered"));
    }

    void failingCall()
    {
        PopupLog popups;
        std::vector<CHN_ID> outputs;
        AlarmOutCtrlDlg dlg(CameraWithOutputs(outputs));
        // The whole call fails with a code that has no known text, so the message shows the raw
        // number in "Unknown error(...)".
        simctl::FailNext("AlarmOutTrigger", 1, 999777);
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnClearAll")), Qt::LeftButton);
        QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_FAILURE));
        QCOMPARE(popups.First()->strMsg, QStringLiteral("Unknown error(999777)."));
        // After a failed call the rows stay in the table.
        QCOMPARE(Table(dlg)->rowCount(), 3);
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
ORVANE_TEST(TestAlarmOutCtrlDlg);
#include "tst_alarm_out_ctrl_dlg.moc"
