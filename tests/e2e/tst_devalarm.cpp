// The device alarm folder in the real client: a video pane's "Alarm Output
// Control" opens the folder's dialog for the pane's camera, whose id carries
// its channel number above the low 32 bits, and its outputs switch.
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "devalarm/alarm_out_ctrl_dlg.h"
#include "e2e_util.h"
#include "modal_steps.h"
#include "test_checks.h"
#include "test_registry.h"
#include "video/video_hooks.h"
#include "video/video_play.h"

class TestDevAlarmFromPane : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }
    void init()
    {
        QCOMPARE(simctl::ResetSite(), 0);
        QCOMPARE(CServiceManager::GetInstance()->SessionLogin(e2e::kAdmin, e2e::kAdminPwd, 0), 0);
    }
    void cleanup() { CServiceManager::GetInstance()->SessionLogout(); }

    void alarmOutputsOfThePanesCamera()
    {
        QVERIFY(videohooks::RunAlarmOutCtrlDlg().IsSet());
        const CHN_ID camera = CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 3);
        VideoPlay pane(true, 0, 0);
        pane.resize(400, 300);
        pane.show();
        pane.PlayLive(camera, STREAM_TYPE_SUB);
        QTRY_COMPARE(pane.GetPlayStatus().chnId, camera);
        int rows = -1;
        QWidget* parent = nullptr;
        ModalSteps modals;
        modals.Then([&](QWidget* w) {
            auto* dlg = qobject_cast<AlarmOutCtrlDlg*>(w);
            QVERIFY2(dlg, w->metaObject()->className());
            parent = dlg->parentWidget();
            auto* table = dlg->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
            rows = table->rowCount();
            QTest::mouseClick(
                table->cellWidget(0, 2)->findChild<QPushButton*>(QStringLiteral("Action_Trigger")), Qt::LeftButton);
            dlg->reject();
        });
        pane.OnAlarmOut();
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QCOMPARE(rows, 2);
        QCOMPARE(parent, &pane);
        std::list<CChannelBean> outputs;
        CServiceManager::GetInstance()->GetRelatedChnList(camera, CHANNEL_TYPE_ALARM_OUT, outputs);
        QCOMPARE(outputs.front().outputState, 0 /* triggered */);
        QCOMPARE(outputs.back().outputState, 1 /* cleared */);
    }
};

ORVANE_TEST(TestDevAlarmFromPane);
#include "tst_devalarm.moc"
