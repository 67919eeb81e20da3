// The live page through the real main window: a camera opened from the
// channel tree plays and is marked; on the PTZ dome the grid's PTZ panel
// steers the camera, goes to a preset and starts a patrol route.
#include <QtTest>

#include <QComboBox>
#include <QPushButton>

#include "e2e_util.h"
#include "kit/treemodel.h"
#include "live/live_form.h"
#include "live/live_video_chn_panel.h"
#include "live/video_ptz.h"
#include "shell/module_btn.h"
#include "test_registry.h"
#include "video/live_video_manager.h"
#include "video/playing_channel_registry.h"
#include "video/video_play.h"

namespace {

CHN_ID DomeChannel()
{
    const long long dev = simctl::DeviceIdByName("PTZ Dome Entrance");
    return dev > 0 ? CChannelBean::MakeId(dev, 1) : -1;
}

} // namespace

class TestLivePage : public QObject {
    Q_OBJECT

private:
    Frame* m_pFrame = nullptr;

private slots:
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }
    void init()
    {
        QCOMPARE(simctl::ResetSite(), 0);
        simctl::SetCruiseStayUnit(20);
    }
    void cleanup()
    {
        e2e::StopClient(m_pFrame);
        simctl::SetCruiseStayUnit(1000);
    }
    void cleanupTestCase() { CServiceManager::GetInstance()->CleanupService(); }

    void openTheDomeAndSteerIt()
    {
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
        QVERIFY(e2e::ClickModule(m_pFrame, PAGE_BTN_LIVE));
        auto* page = dynamic_cast<LiveForm*>(m_pFrame->GetPage(TAB_PAGE_LIVE1));
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        const CHN_ID dome = DomeChannel();
        QVERIFY(dome > 0);

        // Double-click in the channel tree: the dome plays in the selected pane.
        LiveVideoChnPanel* tree = page->GetChannelPanel();
        QModelIndex node = tree->GetTreeModel()->FindIndexById(dome, TREE_NODE_VIDEO);
        QVERIFY(node.isValid());
        LiveVideoManager* grid = page->GetVideoManager();
        grid->SetSelPane(0);
        tree->onTreeItemDoubleClicked(node);
        QTRY_COMPARE(grid->GetPane(0)->GetPlayStatus().chnId, dome);
        QTRY_VERIFY(LiveForm::PlayingRegistry()->IsPlaying(dome));

        // The pane's PTZ button opens the grid's panel on it.
        grid->OnShowPtz(0);
        auto* ptz = dynamic_cast<VideoPtz*>(grid->GetPtzPanel());
        QVERIFY(ptz);
        QTRY_VERIFY(ptz->isVisible());
        QCOMPARE(ptz->GetChn(), dome);
        int pan0 = 0, tilt0 = 0, zoom = 0, preset = 0;
        simctl::GetPtzView(dome, pan0, tilt0, zoom, preset);
        auto* north = ptz->findChild<QPushButton*>(QStringLiteral("North"));
        emit north->pressed();
        QTest::qWait(300);
        emit north->released();
        int pan = 0, tilt = 0;
        simctl::GetPtzView(dome, pan, tilt, zoom, preset);
        QVERIFY(tilt > tilt0);

        // Go to preset "Gate".
        auto* presets = ptz->findChildren<QComboBox*>(QStringLiteral("PatrolComboBoxInPtz")).value(0);
        presets->showPopup();
        presets->hidePopup();
        presets->setCurrentIndex(presets->findText(QStringLiteral("1[Gate]")));
        QTest::mouseClick(ptz->findChild<QPushButton*>(QStringLiteral("GotoPreset")), Qt::LeftButton);
        simctl::GetPtzView(dome, pan, tilt, zoom, preset);
        QCOMPARE(preset, 1);

        // A route written elsewhere starts from the patrol tab and walks its presets.
        CCruiseBean route;
        route.number = 2;
        route.name = "Entrance";
        for (int p : { 2, 3 }) {
            CTrackBean t;
            t.index = static_cast<int>(route.tracks.size());
            t.preset = p;
            t.stay = 5;
            route.tracks.push_back(t);
        }
        QCOMPARE(CServiceManager::GetInstance()->PtzAddCruise(dome, route), 0);
        QTest::mouseClick(ptz->findChild<QPushButton*>(QStringLiteral("btnPatrol")), Qt::LeftButton);
        auto* patrols = ptz->findChildren<QComboBox*>(QStringLiteral("PatrolComboBoxInPtz")).value(1);
        patrols->showPopup();
        patrols->hidePopup();
        patrols->setCurrentIndex(patrols->findData(2));
        QTest::mouseClick(ptz->findChild<QPushButton*>(QStringLiteral("PatrolStart")), Qt::LeftButton);
        QCOMPARE(ptz->GetPatrolState(), VideoPtz::PatrolRunning);
        const auto presetShown = [dome] {
            int p = 0, t = 0, z = 0, n = 0;
            simctl::GetPtzView(dome, p, t, z, n);
            return n;
        };
        QTRY_COMPARE(presetShown(), 3);
        QCOMPARE(simctl::StopCruiseElsewhere(dome), 0);
        QTRY_COMPARE(ptz->GetPatrolState(), VideoPtz::PatrolIdle);

        // Closing every pane takes the playing mark away.
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("CloseAll")), Qt::LeftButton);
        QTRY_VERIFY(!LiveForm::PlayingRegistry()->IsPlaying(dome));
    }
};

ORVANE_TEST(TestLivePage);
#include "tst_live.moc"
