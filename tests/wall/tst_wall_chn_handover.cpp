// Channels handed to a wall window from elsewhere: a live pane's view moved
// onto the sub-window picked in "Select Video Wall" (with the dialog's
// failures), and the alarm window that plays an alarm's channel and gets its
// content back when the alarm's live time is up.
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

#include "common/txt_err_code.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_registry.h"
#include "video/video_play.h"
#include "wall/alarm_qv_wall_ini.h"
#include "wall/wall_select_dlg.h"
#include "wall_test_util.h"

using namespace walltest;

namespace {

// Finds the combo row whose item data is the wall id; QComboBox::findData gives -1 when no row
// matches. The first QComboBox child found is the one used.
int WallIndex(WallSelectDlg& dialog, WALL_ID wall)
{
    return dialog.findChild<QComboBox*>()->findData(QVariant::fromValue<qlonglong>(wall));
}

// A press and release at (5, 5) on the pane, the click the scene takes as picking that pane.
void Pick(WallPane* pane)
{
    Press(pane, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    Release(pane, QPoint(5, 5), Qt::LeftButton);
}

QPushButton* Ok(QWidget* dialog)
{
    return dialog->findChild<QPushButton*>(QStringLiteral("btnOk"));
}

// The channel an event 24 names, as the wall page reads it.
struct AlarmChannels : IObserver<CEventBean> {
    // Only wall alarm-link events are kept; every other event type in the group is ignored.
    void OnServiceEvent(CEventBean* event) override
    {
        if (event->type != EVENT_WALL_ALARM_LINKED)
            return;
        // Each part is cast to 64 bits and then masked to its low 32 bits, so a negative
        // parameter's sign extension can't spill into the high half. For example, 5 and 2 give
        // 0x0000000200000005.
        const unsigned long long low = static_cast<unsigned long long>(event->lParam[0]) & 0xFFFFFFFFULL;
        const unsigned long long high = static_cast<unsigned long long>(event->lParam[1]) & 0xFFFFFFFFULL;
        QMutexLocker lock(&mutex);
        channels << static_cast<CHN_ID>((high << 32) | low);
    }
    // Appends are made under this mutex; the case reads channels only after detaching the
    // observer.
    QMutex mutex;
    QList<CHN_ID> channels;
};

} // namespace

class TestWallHandOver : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    void livePaneGoesToThePickedSubWindow_data()
    {
        QTest::addColumn<bool>("confirm");
        // Confirmed, the camera must land on pane 3; cancelled, the device window must stay
        // untouched.
        QTest::newRow("picked and confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void livePaneGoesToThePickedSubWindow()
    {
        QFETCH(bool, confirm);
        // The window's layout must give at least four panes, since pane 3 is picked below.
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4);
        const CHN_ID camera = Chn("NVR Lobby", 6);
        VideoPlay pane(true, 0, 0);
        pane.resize(400, 300);
        pane.show();
        pane.PlayLive(camera, STREAM_TYPE_SUB);
        // QTRY keeps polling until the pane reports the camera, so the live view has started
        // before the hand-over.
        QTRY_COMPARE(pane.GetPlayStatus().chnId, camera);
        // The script's step runs on the modal dialog that OnPlayToVideoWall opens; Pending
        // reaching 0 shows that it ran.
        ModalScript script;
        script.Then([confirm](QWidget* w) {
            auto* dialog = qobject_cast<WallSelectDlg*>(w);
            QVERIFY2(dialog, w->metaObject()->className());
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Video Wall"));
            // The QV wall is chosen first, so the dialog's scene holds the window whose pane is
            // picked.
            dialog->OnSelWall(WallIndex(*dialog, QvWall()));
            Pick(dialog->GetScene()->GetScreens().first()->GetPanes().at(3));
            if (confirm)
                Ok(dialog)->click();
            else
                dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        });
        // The call returns only after the script has closed the dialog, so the device state can be
        // checked straight away.
        pane.OnPlayToVideoWall();
        QCOMPARE(script.Pending(), 0);
        const CVideoWallSceneSubWndInfo sub = DeviceWindow(QvWall(), id).subWnds.at(3);
        // Cancelled, pane 3 keeps chnId 0 and stays idle; confirmed, it plays the camera live.
        QCOMPARE(sub.chnId, confirm ? camera : 0);
        QCOMPARE(sub.playStatus, int(confirm ? WALL_PLAY_LIVE : WALL_PLAY_IDLE));
        // Nothing else of the window moved.
        QCOMPARE(DeviceWindow(QvWall(), id).subWnds.at(0).playStatus, int(WALL_PLAY_IDLE));
    }

    void dialogShowsTheSceneReadOnly()
    {
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 2, 1), VIDEO_LAYOUT_1);
        CVideoWallLEDBean led;
        // The LED is added to the device so the case can check that the dialog's copy leaves it
        // out.
        led.right = U;
        led.bottom = U / 4;
        led.content = "Exit";
        QCOMPARE(Svc()->VideoWallAddLED(QvWall(), led), 0);
        WallSelectDlg dialog;
        dialog.resize(743, 587);
        dialog.show();
        // Only popups raised from here on are checked.
        PopupLog popups;
        // No wall chosen: nothing drawn, OK explains and stays.
        QCOMPARE(dialog.findChild<QComboBox*>()->currentIndex(), -1);
        QVERIFY(dialog.GetScene()->GetScreens().isEmpty());
        Ok(&dialog)->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_INFO));
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("Please select a window that is bound to a decoding channel.")));

        dialog.OnSelWall(WallIndex(dialog, QvWall()));
        WallScene* canvas = dialog.GetScene();
        QCOMPARE(canvas->GetScreens().size(), 1);
        // The window drawn in the dialog is locked, so it can be picked but not changed.
        QVERIFY(canvas->GetScreens().first()->IsLocked());
        QVERIFY(canvas->GetLedPanes().isEmpty());
        // Only the dialog's copy is locked and stripped.
        QCOMPARE(DeviceWindow(QvWall(), id).locked, 0);
        // The device's own scene still holds its one LED.
        QCOMPARE(Scene(QvWall()).leds.size(), size_t(1));

        // A wall without windows: bare screens, OK keeps explaining.
        dialog.OnSelWall(WallIndex(dialog, DcWall()));
        QVERIFY(canvas->GetScreens().isEmpty());
        Ok(&dialog)->click();
        QVERIFY(dialog.isVisible());
        // No pane has been picked, so GetSelPane stays null.
        QVERIFY(!dialog.GetSelPane());
    }

    void unreadableWallListIsSaid()
    {
        PopupLog popups;
        // The failure is set before the dialog is built, since its constructor reads the wall
        // list.
        simctl::FailNext("VideoWallGetList", 1, SVC_ERR_REQUEST_TIMEOUT);
        WallSelectDlg dialog;
        // With the list unreadable, the combo is empty and no wall can be chosen.
        QCOMPARE(dialog.findChild<QComboBox*>()->count(), 0);
        QCOMPARE(popups.Texts(),
            QStringList(PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_REQUEST_TIMEOUT))));
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
        // OK still explains that no window is chosen.
        Ok(&dialog)->click();
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_INFO));
        QVERIFY(!dialog.GetSelPane());
    }

    void dialogLoadFailures_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("wall unreadable") << "VideoWallGetWall";
        QTest::newRow("scene unreadable") << "VideoWallGetCurScene";
    }
    void dialogLoadFailures()
    {
        QFETCH(QString, op);
        // The QV wall gets one window, so there is something to pick once its wall is shown.
        PutWindow(QvWall(), PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4);
        WallSelectDlg dialog;
        dialog.show();
        dialog.OnSelWall(WallIndex(dialog, QvWall()));
        WallScene* canvas = dialog.GetScene();
        QCOMPARE(canvas->GetScreens().size(), 1);
        PopupLog popups;
        // FailAlways keeps failing op until ClearFaults, so switching to the decoder wall fails to
        // load.
        simctl::FailAlways(op.toStdString(), SVC_ERR_REQUEST_TIMEOUT);
        dialog.OnSelWall(WallIndex(dialog, DcWall()));
        QCOMPARE(popups.Texts(),
            QStringList(PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_REQUEST_TIMEOUT))));
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
        // The wall shown before stays, and its window can still be picked.
        QCOMPARE(canvas->GetWallInfo().id, QvWall());
        QCOMPARE(canvas->GetScreens().size(), 1);
        // Faults are cleared before the pick and OK, so nothing later in the case meets the
        // failure.
        simctl::ClearFaults();
        Pick(canvas->GetScreens().first()->GetPanes().at(1));
        Ok(&dialog)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The dialog returns the pane picked on the wall that stayed shown.
        QCOMPARE(dialog.GetSelPane(), canvas->GetScreens().first()->GetPanes().at(1));
    }

    void alarmWindowGetsItsContentBackWhenTheLiveTimeEnds()
    {
        const qint64 id = PutWindow(QvWall(), PosRect(0, 0, 1, 1), VIDEO_LAYOUT_4);
        // Panes 0 and 2 play before the alarm, so the case can check that both come back
        // afterwards.
        QCOMPARE(PlayOn(QvWall(), id, 0, Chn("NVR Lobby", 2)), 0);
        QCOMPARE(PlayOn(QvWall(), id, 2, Chn("NVR Lobby", 5)), 0);
        auto canvas = MakeCanvas(QvWall());
        WallScreen* window = canvas->GetScreens().first();
        // Only a window marked as the alarm window is used for the alarm link below.
        window->SetAlarmWnd(true);

        // The dome's intrusion shows the fisheye camera on the wall for one second.
        const long long dome = simctl::DeviceIdByName("PTZ Dome Entrance");
        const long long fisheye = simctl::DeviceIdByName("Fisheye Hall");
        CAlarmLinkActCfg cfg;
        CAlarmLinkActBean act;
        // The link is keyed by the fisheye device's id, and qvWall = 1 sends its channel to the QV
        // wall.
        act.devId = fisheye;
        act.devCode = std::to_string(fisheye);
        act.qvWall = 1;
        act.liveTime = 1;
        cfg.linkMap[fisheye] = act;
        QCOMPARE(Svc()->AlarmSetLink(dome, "", ALARM_TYPE_INTRUSION, "", cfg), 0);
        AlarmChannels heard;
        // The observer is attached before the alarm is raised, and the case waits for delivery
        // before detaching, so the list holds every linked event.
        QCOMPARE(Svc()->AttachServiceEvent(&heard, EVENT_GROUP_WALL_RES), 0);
        simctl::RaiseAlarmOn(Chn("PTZ Dome Entrance", 1), ALARM_TYPE_INTRUSION);
        QVERIFY(simctl::WaitEventsDelivered());
        Svc()->DetachServiceEvent(&heard, EVENT_GROUP_WALL_RES);
        const CHN_ID alarmed = Chn("Fisheye Hall", 1);
        // The intrusion names exactly one channel, channel 1 of the fisheye device.
        QCOMPARE(heard.channels, QList<CHN_ID>{ alarmed });

        window->PlayAlarmLink(alarmed);
        QVERIFY(window->IsAlarmLinkPlaying());
        // The alarm channel takes pane 0 and plays with the alarm-link status.
        QCOMPARE(DeviceWindow(QvWall(), id).subWnds.at(0).chnId, alarmed);
        QCOMPARE(DeviceWindow(QvWall(), id).subWnds.at(0).playStatus, int(WALL_PLAY_ALARM_LINK));
        // Nobody ends it: the stand-in does when the live time is up (event 50).
        QTRY_VERIFY_WITH_TIMEOUT(!window->IsAlarmLinkPlaying(), 10000);
        // Afterwards the layout, pane 2's live camera and pane 0's channel are back as they were
        // before the alarm.
        QTRY_COMPARE(window->GetLayout(), int(VIDEO_LAYOUT_4));
        QTRY_COMPARE(DeviceWindow(QvWall(), id).subWnds.at(2).chnId, Chn("NVR Lobby", 5));
        QCOMPARE(DeviceWindow(QvWall(), id).subWnds.at(2).playStatus, int(WALL_PLAY_LIVE));
        QCOMPARE(DeviceWindow(QvWall(), id).subWnds.at(0).chnId, Chn("NVR Lobby", 2));
        CAlarmQVWallIni* store = CAlarmQVWallIni::GetInstance();
        // The stored state is read again from its store, and it must no longer say an alarm is
        // going on.
        store->Load(CAlarmQVWallIni::GROUP_ALARM);
        QVERIFY(!store->m_bAlarming);
    }
};

ORVANE_TEST(TestWallHandOver);
#include "tst_wall_chn_handover.moc"
