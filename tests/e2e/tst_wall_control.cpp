// "Screen Control" through the real main window: the administrator's tab with
// the QV walls only, kept current by wall events, and the screen power
// commands reaching the stand-in (the operator's page is a case of tst_wall).
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

#include "e2e_util.h"
#include "kit/custom_check.h"
#include "kit/custom_edit.h"
#include "popup_log.h"
#include "shell/module_btn.h"
#include "test_registry.h"
#include "ui_wall_contral.h"
#include "wall/wall_configform.h"
#include "wall/wall_contral.h"
#include "wall/wall_form.h"
#include "wall_e2e_util.h"

using namespace walle2e;

// End-to-end test class for the screen control tab. init and cleanup reset the simulated site and
// close the client around each case, so cases share no state.
class TestWallControlE2E : public QObject {
    Q_OBJECT

private:
    // Client window opened by OpenPage and passed to StopClient in cleanup. It stays null if login
    // fails.
    Frame* m_pFrame = nullptr;

    // Logs in, clicks the wall module button and returns the wall page once it is visible. It
    // returns null if any step fails, so callers need only QVERIFY the result.
    WallForm* OpenPage(const char* user, const char* password)
    {
        m_pFrame = e2e::StartClient(user, password);
        if (!m_pFrame || !e2e::ClickModule(m_pFrame, PAGE_BTN_WALL))
            return nullptr;
        // dynamic_cast yields null when the tab page is not a WallForm, and the return then treats
        // that as failure.
        auto* page = dynamic_cast<WallForm*>(m_pFrame->GetPage(TAB_PAGE_WALL));
        return page && QTest::qWaitFor([page] { return page->isVisible(); }) ? page : nullptr;
    }

private slots:
    void init()
    {
        simctl::SetActivity(false);
        Svc()->StartupService();
        // The service is started before the site is reset. A nonzero reset code fails the case
        // before any client opens.
        QCOMPARE(simctl::ResetSite(), 0);
    }
    void cleanup()
    {
        // Faults and the simulated clock set during a case are undone here, so the next init
        // starts without them.
        simctl::ClearFaults();
        simctl::SetCurTime(0);
        e2e::StopClient(m_pFrame);
    }

    void administratorDrivesScreens()
    {
        PopupLog log;
        WallForm* page = OpenPage(e2e::kAdmin, e2e::kAdminPwd);
        QVERIFY(page);
        QTabWidget* tabs = page->GetTabWidget();
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(1), QStringLiteral("Screen Control"));
        tabs->setCurrentIndex(1);
        WallConfigForm* form = page->GetConfigForm();
        QTRY_VERIFY(form->isVisible());
        // Only one page exists, for the seeded QV wall; the DC wall gets no power control page.
        QCOMPARE(form->WallPages()->count(), 1);
        WallContral* power = form->ControlOf(QvWall());
        QVERIFY(power);
        Ui::WallContral* ui = power->Form();

        // Port, protocol and times saved.
        ui->oCOM->setCurrentIndex(1);
        ui->oProtocal->setCurrentIndex(1);
        ui->oOnChk->setChecked(true);
        ui->openTimeEdit->setTime(QTime(8, 0));
        ui->oOffChk->setChecked(true);
        ui->closeTimeEdit->setTime(QTime(20, 15));
        QTest::mouseClick(ui->saveButton, Qt::LeftButton);
        QCOMPARE(log.Last(), PopupLog::AsShown(QStringLiteral("Operation succeeded.")));
        simctl::WallPowerState state;
        QCOMPARE(simctl::GetWallPower(QvWall(), state), 0);
        QCOMPARE(state.ctrl.protocol, 1);
        // The port is compared through the combo's item data, not its index, because the data is
        // the value the service stores.
        QCOMPARE(state.ctrl.comPort, ui->oCOM->itemData(1).toUInt());
        QCOMPARE(state.timing.offTime, std::string("20:15:00"));

        // Off, on, off in 5 minutes and cancelled.
        QTest::mouseClick(ui->closeAllButton, Qt::LeftButton);
        QCOMPARE(simctl::GetWallPower(QvWall(), state), 0);
        QCOMPARE(state.screensOn, 0);
        QTest::mouseClick(ui->openAllButton, Qt::LeftButton);
        QCOMPARE(simctl::GetWallPower(QvWall(), state), 0);
        QCOMPARE(state.screensOn, 1);
        // The clock is fixed so the due time can be predicted. 5 minutes is 300 s, so the due time
        // is 1'800'000'000 + 300 = 1'800'000'300, and the timer interval is 5 × 60 × 1000 = 300000
        // ms.
        simctl::SetCurTime(1'800'000'000);
        ui->delayedCheckBox->setChecked(true);
        ui->oDelayTime->setText(QStringLiteral("5"));
        QTest::mouseClick(ui->closeAllButton, Qt::LeftButton);
        QCOMPARE(power->DelayTimer()->interval(), 300000);
        QVERIFY(ui->pop_delayclose->isVisible());
        QCOMPARE(simctl::GetWallPower(QvWall(), state), 0);
        QCOMPARE(state.offDueAt, 1'800'000'300LL);
        // Cancel must both hide the delay popup and clear the service's due time back to 0.
        QTest::mouseClick(ui->oCancelBtn, Qt::LeftButton);
        QVERIFY(!ui->pop_delayclose->isVisible());
        QCOMPARE(simctl::GetWallPower(QvWall(), state), 0);
        QCOMPARE(state.offDueAt, 0LL);

        // A QV wall added elsewhere arrives by its event; a DC wall does not.
        CVideoWallInfo wall;
        wall.wallType = VIDEO_WALL_TYPE_QV;
        wall.devId = simctl::DeviceIdByName("Wall Controller");
        wall.name = "Second QV Wall";
        wall.columns = 1;
        wall.rows = 1;
        wall.screenFormat = 20;
        wall.bindings = { { 1, Chn("Wall Controller", 10) } };
        QCOMPARE(Svc()->VideoWallAddWall(wall), 0);
        // Events are drained before polling, so the page count is not checked against an event
        // still queued.
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_COMPARE(form->WallPages()->count(), 2);
        QVERIFY(form->ControlOf(wall.id));
        // Deleting the DC wall is the negative case: after its event and a short wait, the page
        // count must stay at 2.
        std::list<CBatchTaskResult> doomed { CBatchTaskResult(DcWall(), 0) };
        QCOMPARE(Svc()->VideoWallDelWall(doomed), 0);
        QVERIFY(simctl::WaitEventsDelivered());
        // The fixed wait gives a mishandled DC event time to change the page count before the
        // check.
        QTest::qWait(50);
        QCOMPARE(form->WallPages()->count(), 2);
    }
};

// Registers the class with the test runner. The moc include supplies the Q_OBJECT code for a class
// defined in a .cpp file.
ORVANE_TEST(TestWallControlE2E);
#include "tst_wall_control.moc"
