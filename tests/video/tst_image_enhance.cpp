// The video settings dialog: the channel's values read at opening, applies on
// slider and field changes (in order, the last values staying), "Reset", the
// number fields' limits, and a channel id above 32 bits.
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include "pane_fixture.h"
#include "test_registry.h"
#include "video/image_enhance.h"

using namespace panetest;

namespace {

CImageEnhanceInfo Values(int b, int c, int s, int sh)
{
    CImageEnhanceInfo info;
    info.brightness = b;
    info.contrast = c;
    info.saturation = s;
    info.sharpness = sh;
    return info;
}

CImageEnhanceInfo Stored(CHN_ID chn)
{
    CImageEnhanceInfo info;
    CServiceManager::GetInstance()->GetImageEnhanceInfo(chn, info);
    return info;
}

QLineEdit* Field(ImageEnhance& dlg, const char* name)
{
    return dlg.findChild<QLineEdit*>(QLatin1String(name));
}

bool AppliesDone(ImageEnhance& dlg)
{
    return QTest::qWaitFor([&dlg] { return dlg.PendingApplies() == 0; }, 5000);
}

} // namespace

class TestImageEnhance : public QObject {
    Q_OBJECT

private:
    // The channel of the cases: its number lies above the low 32 bits.
    CHN_ID m_chn = -1;

private slots:
    void initTestCase() { QVERIFY(StartSite()); }
    void init()
    {
        simctl::ClearFaults();
        m_chn = Channel("NVR Lobby", 3);
        QCOMPARE(CServiceManager::GetInstance()->SetImageEnhanceInfo(m_chn, Values(10, 20, 30, 40)), 0);
        QCOMPARE(CServiceManager::GetInstance()->SetImageEnhanceInfo(Channel("NVR Lobby", 1), Values(1, 2, 3, 4)), 0);
    }

    void readsTheChannel()
    {
        ImageEnhance dlg(m_chn);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Video Settings"));
        QCOMPARE(dlg.findChildren<QSlider*>(QStringLiteral("sliderPublic")).size(), 4);
        QCOMPARE(Field(dlg, "Brightness_value")->text(), QStringLiteral("10"));
        QCOMPARE(Field(dlg, "Contrast_value")->text(), QStringLiteral("20"));
        QCOMPARE(Field(dlg, "Saturation_value")->text(), QStringLiteral("30"));
        QCOMPARE(Field(dlg, "Sharpness_value")->text(), QStringLiteral("40"));
        QVERIFY(dlg.GetValues() == Values(10, 20, 30, 40));
        QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("btnFirst")));
        QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("btnCancel")));
    }

    // Return in a field applies the fields and leaves them; an empty field is 0.
    void returnInField()
    {
        ImageEnhance dlg(m_chn);
        dlg.show();
        QLineEdit* contrast = Field(dlg, "Contrast_value");
        contrast->setFocus();
        contrast->clear();
        QTest::keyClicks(contrast, QStringLiteral("200"));
        Field(dlg, "Sharpness_value")->clear();
        QTest::keyClick(contrast, Qt::Key_Return);
        QVERIFY(!contrast->hasFocus());
        QVERIFY(AppliesDone(dlg));
        QVERIFY(Stored(m_chn) == Values(10, 200, 30, 0));
        QCOMPARE(Field(dlg, "Sharpness_value")->text(), QStringLiteral("0"));
    }

    void fieldLimit()
    {
        ImageEnhance dlg(m_chn);
        dlg.show();
        QLineEdit* field = Field(dlg, "Brightness_value");
        field->clear();
        QTest::keyClicks(field, QStringLiteral("300"));
        QCOMPARE(field->text(), QStringLiteral("30"));
    }

    // Applies started in quick succession reach the channel in order: the
    // last values are the ones that stay.
    void lastValuesStay()
    {
        simctl::SetLatency("SetImageEnhanceInfo", 20);
        ImageEnhance dlg(m_chn);
        const QList<QSlider*> sliders = dlg.findChildren<QSlider*>(QStringLiteral("sliderPublic"));
        for (int value = 50; value <= 250; value += 25) {
            for (QSlider* slider : sliders)
                slider->setValue(value + (slider == sliders.first() ? 1 : 0));
        }
        QVERIFY(dlg.PendingApplies() > 0);
        QVERIFY(AppliesDone(dlg));
        simctl::SetLatency("SetImageEnhanceInfo", 0);
        QVERIFY(Stored(m_chn) == dlg.GetValues());
        // The other channel was never touched.
        QVERIFY(Stored(Channel("NVR Lobby", 1)) == Values(1, 2, 3, 4));
    }

    // "Reset" applies 128 once; afterwards the sliders apply again.
    void reset()
    {
        ImageEnhance dlg(m_chn);
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnFirst")), Qt::LeftButton);
        QVERIFY(AppliesDone(dlg));
        QVERIFY(Stored(m_chn) == Values(128, 128, 128, 128));
        for (QLineEdit* field : dlg.findChildren<QLineEdit*>())
            QCOMPARE(field->text(), QStringLiteral("128"));
        dlg.findChildren<QSlider*>(QStringLiteral("sliderPublic")).first()->setValue(60);
        QVERIFY(AppliesDone(dlg));
        QCOMPARE(Stored(m_chn).brightness + Stored(m_chn).contrast + Stored(m_chn).saturation
                + Stored(m_chn).sharpness,
            60 + 3 * 128);
    }

    // A failed read shows the record's defaults and writes nothing back; a
    // failed apply is logged.
    void failures()
    {
        simctl::FailNext("GetImageEnhanceInfo", 1, SVC_ERR_DEVICE_OFFLINE);
        {
            ImageEnhance dlg(m_chn);
            QVERIFY(dlg.GetValues() == CImageEnhanceInfo());
            QVERIFY(Stored(m_chn) == Values(10, 20, 30, 40));
        }
        ImageEnhance dlg(m_chn);
        simctl::FailNext("SetImageEnhanceInfo", 1, SVC_ERR_DEVICE_OFFLINE);
        dlg.findChildren<QSlider*>(QStringLiteral("sliderPublic")).first()->setValue(99);
        QVERIFY(AppliesDone(dlg));
        QVERIFY(TodaysLog().contains("SetImageEnhanceInfo of channel"));
        QVERIFY(Stored(m_chn) == Values(10, 20, 30, 40));
    }
};

ORVANE_TEST(TestImageEnhance);
#include "tst_image_enhance.moc"
