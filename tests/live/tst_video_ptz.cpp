// The live pages' PTZ panel as a pane grid uses it: binding to a pane's
// channel (refused for channels it cannot steer), its close button, the 3D
// positioning switch and size changes while open.
#include <QtTest>

#include <QPushButton>
#include <QSignalSpy>

#include "live/video_ptz.h"
#include "service_manager.h"
#include "sim_control.h"
#include "test_registry.h"

namespace {

CHN_ID ChannelNamed(const std::string& name)
{
    for (long long dev : simctl::DeviceIds()) {
        std::list<CChannelBean> chns;
        CServiceManager::GetInstance()->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, chns);
        for (const CChannelBean& chn : chns) {
            if (chn.name == name)
                return chn.id;
        }
    }
    return -1;
}

} // namespace

class TestVideoPtz : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        simctl::SetActivity(false);
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    }
    void init()
    {
        simctl::ClearFaults();
        QCOMPARE(simctl::ResetSite(), 0);
        QCOMPARE(CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0), 0);
    }

    void binding_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QString>("fault"); // "offline", "read", "" none
        QTest::addColumn<bool>("bound");
        QTest::newRow("PTZ camera") << "PTZ Dome Entrance" << "" << true;
        QTest::newRow("camera without the PTZ right") << "Lobby Cam 01" << "" << false;
        QTest::newRow("PTZ camera offline") << "PTZ Dome Entrance" << "offline" << false;
        QTest::newRow("channel that cannot be read") << "PTZ Dome Entrance" << "read" << false;
    }

    void binding()
    {
        QFETCH(QString, camera);
        QFETCH(QString, fault);
        QFETCH(bool, bound);
        const CHN_ID chn = ChannelNamed(camera.toStdString());
        QVERIFY(chn > 0);
        if (fault == QLatin1String("offline"))
            QCOMPARE(simctl::SetChannelStatus(chn, 2020), 0);
        if (fault == QLatin1String("read"))
            simctl::FailNext("GetChnInfo", 1, SVC_ERR_NOT_FOUND);
        VideoPtz panel;
        panel.m_bOpen = true;
        panel.show();
        panel.SetPtzChn(QStringLiteral("Window3"), chn, 2, 0x4242);
        QCOMPARE(panel.GetChn() == chn, bound);
        QCOMPARE(panel.m_nWndId == 2, bound);
        QCOMPARE(panel.GetHwnd() == 0x4242, bound);
        QCOMPARE(panel.GetTitle() == QLatin1String("Window3"), bound);
        QCOMPARE(panel.isVisible(), bound);
    }

    void negativeChannelChangesNothing()
    {
        VideoPtz panel;
        panel.show();
        panel.SetPtzChn(QStringLiteral("Window1"), -5, 0, 1);
        QVERIFY(panel.isVisible());
        QCOMPARE(panel.GetChn(), CHN_ID(-1));
    }

    void closeButtonAndThreeDPositioning()
    {
        const CHN_ID dome = ChannelNamed("PTZ Dome Entrance");
        VideoPtz panel;
        panel.m_bOpen = true;
        panel.show();
        panel.SetPtzChn(QStringLiteral("Window5"), dome, 4, 7);
        QSignalSpy digitalOff(&panel, &PtzPanelBase::setDigitalOffSig);
        QSignalSpy closed(&panel, &PtzPanelBase::ptzClosed);
        auto* threeD = panel.findChild<QPushButton*>(QStringLiteral("btn3DPosition"));
        auto* close = panel.findChild<QPushButton*>(QStringLiteral("CloseBtn1"));
        QVERIFY(threeD && close);
        QTest::mouseClick(threeD, Qt::LeftButton);
        QVERIFY(panel.Is3DPositionOn());
        QCOMPARE(digitalOff.count(), 1);
        QCOMPARE(digitalOff.first().at(0).toInt(), 4);
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!panel.m_bOpen);
        QVERIFY(!panel.isVisible());
        QVERIFY(!panel.Is3DPositionOn());
        QVERIFY(!threeD->isChecked());
    }

    void sizeChangesReportedWhileOpen()
    {
        VideoPtz panel;
        panel.show();
        QSignalSpy size(&panel, &PtzPanelBase::sizeChanged);
        panel.resize(300, 200);
        QCOMPARE(size.count(), 0);
        panel.m_bOpen = true;
        panel.resize(320, 220);
        QCOMPARE(size.count(), 1);
    }
};

ORVANE_TEST(TestVideoPtz);
#include "tst_video_ptz.moc"
