// The video page's GPU branch: what the computer can draw decides whether
// GPU mode may be switched on; a value that means "not offered" stays.
#include <QCheckBox>
#include <QComboBox>
#include <QtTest>

#include "kit/custom_check.h"
#include "sysconfig/sys_config_video.h"
#include "sysconfig_test_util.h"
#include "test_registry.h"

using namespace sysconfigtest;

namespace {

// Reads the stored video record, changes only gpuMode and stores the record back, so the other
// video fields keep their values.
void StoreGpuMode(int mode)
{
    CVideoParam video = Stored<CVideoParam>();
    video.gpuMode = mode;
    simctl::StoreSysConfig(SYSCONFIG_VIDEO, &video);
}

CustomCheck* GpuBox(QWidget* page)
{
    return page->findChild<CustomCheck*>(QStringLiteral("cbxGPU"));
}

// The box is offered nowhere in the client; the test shows it as a build that offers it would.
void ShowGpuBox(SysConfigVideo& page)
{
    page.show();
    GpuBox(&page)->show();
}

void ClickGpuBox(QWidget* page)
{
    // Clicks the QCheckBox inside the CustomCheck, so the page reacts as it would to the operator.
    GpuBox(page)->findChild<QCheckBox*>()->click();
}

QLabel* Label(QWidget* page, const char* name)
{
    return page->findChild<QLabel*>(QLatin1String(name));
}

} // namespace

class TestSysConfigVideo : public QObject {
    Q_OBJECT

private slots:
    void init() { FreshSite(); }
    void cleanup() { simctl::ClearFaults(); }

    void notOfferedModeStays()
    {
        // With mode 2 the box stays hidden, and the save below must keep 2 while writing the
        // process mode change.
        StoreGpuMode(2);
        SysConfigVideo page;
        page.show();
        QVERIFY(GpuBox(&page)->isHidden());
        // Changing the process mode makes the save write the record, so the gpuMode check covers a
        // real write.
        page.findChild<QComboBox*>("cbxProcess")->setCurrentIndex(1);
        QCOMPARE(page.SaveConfig(), SVC_OK);
        QCOMPARE(Stored<CVideoParam>().gpuMode, 2);
        QCOMPARE(Stored<CVideoParam>().processMode, 1);
    }

    void abilityLabels_data()
    {
        QTest::addColumn<int>("h264");
        QTest::addColumn<int>("h265");
        QTest::newRow("H.264 only") << 1 << 0;
        QTest::newRow("both") << 1 << 1;
        QTest::newRow("neither") << 0 << 0;
    }
    void abilityLabels()
    {
        QFETCH(int, h264);
        QFETCH(int, h265);
        // Sets the H.264 and H.265 support that the simulated computer reports, with 1 meaning
        // supported.
        simctl::SetGpuAbility(h264, h265);
        SysConfigVideo page;
        ShowGpuBox(page);
        ClickGpuBox(&page);
        QCOMPARE(Label(&page, "label_H264")->isVisible(), h264 == 1);
        QCOMPARE(Label(&page, "label_H265")->isVisible(), h265 == 1);
        if (h264)
            QCOMPARE(Label(&page, "label_H264")->text(), QStringLiteral("\u221A  H264"));
        ClickGpuBox(&page);
        QVERIFY(!Label(&page, "label_H264")->isVisible());
        QVERIFY(!Label(&page, "label_H265")->isVisible());
        // Checking and unchecking only shows and hides the labels; gpuMode is written only by
        // SaveConfig.
        QCOMPARE(Stored<CVideoParam>().gpuMode, 0); // the click stores nothing
    }

    void switchingOn_data()
    {
        QTest::addColumn<int>("h264");
        QTest::addColumn<bool>("otherChange");
        QTest::addColumn<int>("storedMode");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<int>("type");
        // When supported, 1 is stored with an info notice; when not, 0 stays with a failure
        // notice, and another change on the page is still stored.
        QTest::newRow("supported") << 1 << false << 1 << "GPU mode will take effect after software restart."
                                   << int(PopMsg::TYPE_INFO);
        QTest::newRow("not supported") << 0 << false << 0 << "GPU mode is not supported by the computer."
                                       << int(PopMsg::TYPE_FAILURE);
        QTest::newRow("not supported, another change stored")
            << 0 << true << 0 << "GPU mode is not supported by the computer." << int(PopMsg::TYPE_FAILURE);
    }
    void switchingOn()
    {
        QFETCH(int, h264);
        QFETCH(bool, otherChange);
        QFETCH(int, storedMode);
        QFETCH(QString, notice);
        QFETCH(int, type);
        simctl::SetGpuAbility(h264, 0);
        SysConfigVideo page;
        ShowGpuBox(page);
        Notices notices;
        ClickGpuBox(&page);
        if (otherChange)
            page.findChild<QComboBox*>("cbxDisplay")->setCurrentIndex(2);
        QCOMPARE(page.SaveConfig(), SVC_OK);
        QCOMPARE(Stored<CVideoParam>().gpuMode, storedMode);
        QCOMPARE(Stored<CVideoParam>().displayMode, otherChange ? 2 : 0);
        // When GPU mode is refused the box is unchecked again, so the page matches the stored 0.
        QCOMPARE(GpuBox(&page)->isChecked(), storedMode == 1);
        QTRY_COMPARE(notices.Texts(), QStringList { notice });
        QCOMPARE(notices.Types(), QList<int> { type });
    }

    // Switching off asks the service nothing.
    void switchingOff()
    {
        StoreGpuMode(1);
        SysConfigVideo page;
        ShowGpuBox(page);
        QVERIFY(GpuBox(&page)->isChecked());
        Notices notices;
        // Every SetGpuMode call would fail, yet the save succeeds and stores 0, so switching off
        // must not call it.
        simctl::FailAlways("SetGpuMode", SVC_ERR_IO);
        ClickGpuBox(&page);
        QCOMPARE(page.SaveConfig(), SVC_OK);
        QCOMPARE(Stored<CVideoParam>().gpuMode, 0);
        QTRY_COMPARE(notices.Texts(), QStringList { "GPU mode will take effect after software restart." });
    }

    // OK while another page is in front reads nothing from the box.
    void hiddenBoxKeepsStoredMode()
    {
        StoreGpuMode(1);
        SysConfigVideo page;
        // The page was never shown, so unchecking the hidden box must not change the stored mode,
        // while the transProtocol change is still saved.
        GpuBox(&page)->setChecked(false);
        page.findChild<QComboBox*>("cbxProto")->setCurrentIndex(0);
        QCOMPARE(page.SaveConfig(), SVC_OK);
        QCOMPARE(Stored<CVideoParam>().gpuMode, 1);
        QCOMPARE(Stored<CVideoParam>().transProtocol, 0);
    }

    // A failing ability query is shown; the box keeps its state and counts as unsupported.
    void failedAbilityQuery()
    {
        Notices notices;
        StoreGpuMode(1);
        // The page's ability query fails through SetGpuMode, as the log line checked below also
        // shows.
        simctl::FailNext("SetGpuMode", 1, SVC_ERR_NOT_SUPPORTED);
        SysConfigVideo page;
        QVERIFY(GpuBox(&page)->isChecked());
        QTRY_COMPARE(notices.Texts(),
            QStringList { "Failed to query the GPU mode.(" + ErrText(SVC_ERR_NOT_SUPPORTED) + ")" });
        QCOMPARE(notices.Types(), QList<int> { PopMsg::TYPE_FAILURE });
        // The client log is named "client_" plus today's date as yyyyMMdd under the data path's
        // log folder.
        QFile log(DataPath("log/client_" + QDate::currentDate().toString("yyyyMMdd") + ".log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("SetGpuMode failed(lRet:4)"));
    }
};

ORVANE_TEST(TestSysConfigVideo);
#include "tst_sys_config_video.moc"
