// The sequence over a whole wall on the operation tab: its overlay, pause,
// resume and stop, refusals at each step, another client's sequence on each
// wall, a failed wall delete, and the state events of several walls.
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>

#include "common/txt_err_code.h"
#include "popup_log.h"
#include "test_registry.h"
#include "wall/wall_addwallbtn.h"
#include "wall/wall_video_wall.h"
#include "wall_operate_util.h"

using namespace operatetest;
using namespace walltest;

class TestWallSequence : public QObject, private OperateFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    void cleanup()
    {
        Close();
        EndSite();
    }

    // A sequence over the whole wall: overlay, scene controls off, Edit
    // hidden; pause and resume; stop waits for the state event.
    void wallSequenceRunsUnderItsOverlay()
    {
        PrepareSequence();
        WallPatrolProgress* overlay = m_tab->GetPatrolProgress();
        m_tab->OnPatrolToWall();
        QVERIFY(m_tab->IsPatrolRunning());
        QVERIFY(overlay->isVisibleTo(m_page.get()));
        QVERIFY(!ShowsPaused(m_tab));
        QVERIFY(!PauseDisabled(m_tab));
        QVERIFY(!SceneControlsEnabled());
        QVERIFY(!m_tab->GetWallBtn(QvWall())->Menu()->actions().first()->isVisible());
        QCOMPARE(SequenceMode(QvWall()), 1);

        m_tab->OnPausePatrol(true);
        QTRY_VERIFY(ShowsPaused(m_tab));
        m_tab->OnPausePatrol(false);
        QTRY_VERIFY(!ShowsPaused(m_tab));

        m_tab->OnStopPatrol();
        QCOMPARE(SequenceMode(QvWall()), 0);
        QVERIFY(!overlay->isVisibleTo(m_page.get()));
        QVERIFY(SceneControlsEnabled());
        QVERIFY(m_tab->GetWallBtn(QvWall())->Menu()->actions().first()->isVisible());
        QVERIFY(m_tab->IsWaitingForStop());
        QVERIFY(m_tab->GetStopWaiting()->isVisible());
        // The state event takes the waiting overlay away at once; the timer's call then does nothing.
        QTRY_VERIFY_WITH_TIMEOUT(!m_tab->IsWaitingForStop(), 4000);
        QVERIFY(!m_tab->GetStopWaiting()->isVisible());
        m_tab->OnRefreshScreen();
        QVERIFY(!m_tab->GetStopWaiting()->isVisible());
    }

    // Without the page no state event reaches the tab: a stop then waits out
    // its timer under the waiting overlay and reloads the scene after it.
    void stopWithoutItsEventWaitsOutTheTimer()
    {
        PutWindow(QvWall(), Screens(0, 0, 1, 1));
        WallOperateForm tab;
        tab.resize(1400, 700);
        tab.ApplyRights();
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        tab.GetWallArea()->SetCurWall(QvWall());
        tab.GetPatrolPanel()->SetSelPatrol(FirstTour());
        tab.OnPatrolToWall();
        QVERIFY(tab.IsPatrolRunning());
        tab.OnStopPatrol();
        QVERIFY(tab.IsWaitingForStop());
        QVERIFY(simctl::WaitEventsDelivered());
        QCoreApplication::processEvents();
        QVERIFY(tab.IsWaitingForStop());
        QVERIFY(tab.GetStopWaiting()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!tab.IsWaitingForStop(), 8000);
        QVERIFY(!tab.GetStopWaiting()->isVisible());
        QCOMPARE(BoundScene(&tab), tab.GetWallArea()->GetCurWall()->GetScene());
        QCOMPARE(SequenceMode(QvWall()), 0);
    }

    void wallSequenceRefused_data()
    {
        QTest::addColumn<bool>("window");
        QTest::addColumn<QString>("failOp");
        QTest::addColumn<QString>("text");
        QTest::newRow("no window open") << false << QString() << QStringLiteral("Please open window(s) first.");
        QTest::newRow("sequence mode refused") << true << QStringLiteral("VideoWallSetGroupPatrolStatus") << QString();
        QTest::newRow("start refused") << true << QStringLiteral("VideoWallStartSeqDisplay") << QString();
    }

    // Refused before or at the start: no overlay, the scene controls and
    // the Edit entry stay, and the wall is not left in sequence mode.
    void wallSequenceRefused()
    {
        QFETCH(bool, window);
        QFETCH(QString, failOp);
        QFETCH(QString, text);
        if (window)
            PutWindow(QvWall(), Screens(0, 0, 1, 1));
        Open();
        m_tab->GetWallArea()->SetCurWall(QvWall());
        m_tab->GetPatrolPanel()->SetSelPatrol(FirstTour());
        PopupLog popups;
        if (!failOp.isEmpty())
            simctl::FailNext(failOp.toStdString(), 1, SVC_ERR_TIMEOUT);
        m_tab->OnPatrolToWall();
        const QString shown = text.isEmpty() ? TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)
                                             : PopupLog::AsShown(text);
        QCOMPARE(popups.Texts(), QStringList { shown });
        QVERIFY(!m_tab->IsPatrolRunning());
        QVERIFY(!m_tab->GetPatrolProgress()->isVisibleTo(m_page.get()));
        QVERIFY(!PauseDisabled(m_tab));
        QVERIFY(SceneControlsEnabled());
        QVERIFY(m_tab->GetWallBtn(QvWall())->Menu()->actions().first()->isVisible());
        QCOMPARE(SequenceMode(QvWall()), 0);
    }

    void runningSequenceCallsRefused_data()
    {
        QTest::addColumn<QString>("failOp");
        QTest::addColumn<bool>("stop");
        QTest::newRow("pause refused") << QStringLiteral("VideoWallPauseSeqDisplay") << false;
        QTest::newRow("stop refused") << QStringLiteral("VideoWallStopSeqDisplay") << true;
        QTest::newRow("leaving sequence mode refused") << QStringLiteral("VideoWallSetGroupPatrolStatus") << true;
    }

    // A refused pause or stop shows its text; the sequence stays under its
    // overlay as it was and nothing waits for a stop.
    void runningSequenceCallsRefused()
    {
        QFETCH(QString, failOp);
        QFETCH(bool, stop);
        PrepareSequence();
        m_tab->OnPatrolToWall();
        QVERIFY(m_tab->IsPatrolRunning());
        QVERIFY(simctl::WaitEventsDelivered());
        QTest::qWait(20);
        PopupLog popups;
        simctl::FailNext(failOp.toStdString(), 1, SVC_ERR_TIMEOUT);
        stop ? m_tab->OnStopPatrol() : m_tab->OnPausePatrol(true);
        QCOMPARE(popups.Texts(), QStringList { TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT) });
        QVERIFY(m_tab->IsPatrolRunning());
        QVERIFY(m_tab->GetPatrolProgress()->isVisibleTo(m_page.get()));
        QVERIFY(!ShowsPaused(m_tab));
        QVERIFY(!m_tab->IsWaitingForStop());
        QVERIFY(!SceneControlsEnabled());
        int groupPatrol = 0;
        int paused = 0;
        simctl::GetWallSequenceState(QvWall(), groupPatrol, paused);
        QCOMPARE(paused, 0);
    }

    // Started, paused and stopped by another client; each wall shows its own state.
    void sequenceOfAnotherClientPerWall()
    {
        Open();
        WallArea* area = m_tab->GetWallArea();
        area->SetCurWall(DcWall());
        WallPatrolProgress* overlay = m_tab->GetPatrolProgress();
        PutWindow(QvWall(), Screens(0, 0, 1, 1));
        QTRY_COMPARE(Canvas(QvWall())->GetScreens().size(), 1);
        QSignalSpy refreshed(area, &WallArea::refreshctrlpanel);
        QCOMPARE(simctl::StartWallPatrol(QvWall(), FirstTour()), 0);
        // Another wall's event refreshes that wall but leaves the overlay.
        QTRY_VERIFY(!refreshed.isEmpty());
        QCOMPARE(refreshed.last().at(0).toLongLong(), QvWall());
        QVERIFY(!overlay->isVisibleTo(m_page.get()));
        // Its button hides Edit all the same.
        QVERIFY(!m_tab->GetWallBtn(QvWall())->Menu()->actions().first()->isVisible());
        QVERIFY(m_tab->GetWallBtn(DcWall())->Menu()->actions().first()->isVisible());
        area->SetCurWall(QvWall());
        QVERIFY(overlay->isVisibleTo(m_page.get()));
        QVERIFY(!ShowsPaused(m_tab));
        QCOMPARE(simctl::PauseWallPatrol(QvWall(), true), 0);
        QTRY_VERIFY(ShowsPaused(m_tab));
        area->SetCurWall(DcWall());
        QVERIFY(!overlay->isVisibleTo(m_page.get()));
        QVERIFY(SceneControlsEnabled());
        area->SetCurWall(QvWall());
        QVERIFY(overlay->isVisibleTo(m_page.get()));
        area->SetCurWall(DcWall());
        QCOMPARE(simctl::StopWallPatrol(QvWall()), 0);
        QTRY_VERIFY(m_tab->GetWallBtn(QvWall())->Menu()->actions().first()->isVisible());
        area->SetCurWall(QvWall());
        QVERIFY(!overlay->isVisibleTo(m_page.get()));
        QVERIFY(SceneControlsEnabled());
    }

    // A sequence state that cannot be read shows as not running, with its
    // reason; the next read shows the sequence again.
    void unreadableSequenceState()
    {
        Open();
        WallArea* area = m_tab->GetWallArea();
        area->SetCurWall(DcWall());
        PutWindow(QvWall(), Screens(0, 0, 1, 1));
        QTRY_COMPARE(Canvas(QvWall())->GetScreens().size(), 1);
        QCOMPARE(simctl::StartWallPatrol(QvWall(), FirstTour()), 0);
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_VERIFY(!m_tab->GetWallBtn(QvWall())->Menu()->actions().first()->isVisible());
        WallPatrolProgress* overlay = m_tab->GetPatrolProgress();
        PopupLog popups;
        simctl::FailNext("GetPatrolStatus", 1, SVC_ERR_TIMEOUT);
        area->SetCurWall(QvWall());
        QCOMPARE(popups.Texts(), QStringList { TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT) });
        QVERIFY(!overlay->isVisibleTo(m_page.get()));
        area->SetCurWall(DcWall());
        area->SetCurWall(QvWall());
        QVERIFY(overlay->isVisibleTo(m_page.get()));
        QCOMPARE(popups.Texts().size(), 1);
    }

    // A failed delete keeps the running sequence's overlay and controls; the
    // wall's going later lifts them and deletes its button.
    void failedDeleteKeepsTheSequence()
    {
        PrepareSequence();
        m_tab->OnPatrolToWall();
        QVERIFY(m_tab->IsPatrolRunning());
        PopupLog popups;
        simctl::FailNext("VideoWallDelWall", 1, SVC_ERR_TIMEOUT);
        m_tab->OnDelWall(QvWall());
        QCOMPARE(popups.Texts(), QStringList { TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT) });
        QVERIFY(m_tab->GetWallArea()->GetWall(QvWall()));
        QVERIFY(m_tab->IsPatrolRunning());
        QVERIFY(m_tab->GetPatrolProgress()->isVisibleTo(m_page.get()));
        QVERIFY(!SceneControlsEnabled());

        const WALL_ID qv = QvWall(); // its name is gone with it
        QPointer<WallAddWallBtn> button = m_tab->GetWallBtn(qv);
        m_tab->OnDelWall(qv);
        QTRY_VERIFY(!m_tab->GetWallArea()->GetWall(qv));
        QVERIFY(!button);
        QVERIFY(!m_tab->GetPatrolProgress()->isVisibleTo(m_page.get()));
        QVERIFY(SceneControlsEnabled());
        QCOMPARE(BoundScene(m_tab), m_tab->GetWallArea()->GetCurWall()->GetScene());
    }

    // Event 46 with two walls acts on both in list order; other codes do nothing.
    void sequenceEventForTwoWalls()
    {
        Open();
        QSignalSpy refreshed(m_tab->GetWallArea(), &WallArea::refreshctrlpanel);
        std::list<CVideoWallObjChange> walls(2);
        walls.front().id = QvWall();
        walls.back().id = DcWall();
        CEventBean event;
        event.type = EVENT_WALL_SEQUENCE_CHANGED;
        event.lParam[0] = reinterpret_cast<long long>(&walls);
        event.lParam[1] = 1;
        m_page->OnServiceEvent(&event);
        QTest::qWait(20);
        QVERIFY(refreshed.isEmpty());
        event.lParam[1] = WALL_SEQUENCE_STATE_CHANGED;
        m_page->OnServiceEvent(&event);
        QTRY_COMPARE(refreshed.size(), 2);
        QCOMPARE(refreshed.at(0).at(0).toLongLong(), QvWall());
        QCOMPARE(refreshed.at(1).at(0).toLongLong(), DcWall());
    }
};

ORVANE_TEST(TestWallSequence);
#include "tst_wall_operate_sequence.moc"
