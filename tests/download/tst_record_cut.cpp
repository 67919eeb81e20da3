// The clip dialog: what it shows, the download it asks for, the speed it
// keeps in the recording settings, and its refusals.
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/sys_config_access.h"
#include "download/record_cut.h"
#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "test_registry.h"

namespace {

// Looks up the simulated device by its name and builds the id of its channel 1. Gives -1 when the
// lookup returns no positive id, which is why showsTheClip checks chn > 0 before using it.
CHN_ID LobbyCam1()
{
    const long long dev = simctl::DeviceIdByName("NVR Lobby");
    return dev > 0 ? CChannelBean::MakeId(dev, 1) : -1;
}

// Reads the whole recording settings, changes only downloadSpeed and writes them back, so every
// other field keeps its stored value. Returns false if either the read or the write does not give
// SVC_OK.
bool StoreSpeed(int speed)
{
    CRecordParam param;
    if (SysConfigAccess::Get(param) != SVC_OK)
        return false;
    param.downloadSpeed = speed;
    return SysConfigAccess::Set(param) == SVC_OK;
}

// Gives -1 when the settings can't be read, a value no row of these tests expects, so a failed
// read fails the comparison instead of passing by chance.
int StoredSpeed()
{
    CRecordParam param;
    return SysConfigAccess::Get(param) == SVC_OK ? param.downloadSpeed : -1;
}

// Finds a child by object name and type. It gives null when no child matches, and callers use the
// result at once without checking.
template <class T>
T* Child(QWidget& dialog, const char* name)
{
    return dialog.findChild<T*>(QLatin1String(name));
}

// Fixed clip start for every test. Each end is derived by adding seconds, e.g. addSecs(90) gives
// 08:01:30 on the same day.
const QDateTime kStart(QDate(2026, 3, 10), QTime(8, 0, 0));

} // namespace

// Each test logs in on a freshly reset site, builds the clip dialog for one channel and time span,
// and checks its widgets, the speed stored in the recording settings and the pop-ups it raises.
class TestRecordCut : public QObject {
    Q_OBJECT

private slots:
    // Simulated activity is switched off before the service starts, which happens once for the
    // whole class. init then resets the site before each test.
    void initTestCase()
    {
        simctl::SetActivity(false);
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), SVC_OK);
    }
    void init()
    {
        // Faults armed by an earlier test are dropped before the reset and login, so no FailNext
        // carries over into the next test.
        simctl::ClearFaults();
        QCOMPARE(simctl::ResetSite(), SVC_OK);
        QCOMPARE(CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0), SVC_OK);
    }

    void showsTheClip()
    {
        const CHN_ID chn = LobbyCam1();
        QVERIFY(chn > 0);
        // A 90-second span: the two date-time editors must show exactly kStart and kStart plus 90
        // seconds.
        RecordCut dialog(chn, kStart.toSecsSinceEpoch(), kStart.addSecs(90).toSecsSinceEpoch(), 1, 18);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Clip"));
        QCOMPARE(Child<QLineEdit>(dialog, "oCameraName")->text(), QStringLiteral("Lobby Cam 01"));
        // Both editors share one object name, so they are told apart only by findChildren order:
        // the first is the start, the second the end.
        const auto editors = dialog.findChildren<QDateTimeEdit*>(QStringLiteral("PopupDateTimeEdit"));
        QCOMPARE(editors.size(), 2);
        QCOMPARE(editors.at(0)->dateTime(), kStart);
        QCOMPARE(editors.at(1)->dateTime(), kStart.addSecs(90));
        QVERIFY(Child<QPushButton>(dialog, "btnOk"));
        QVERIFY(Child<QPushButton>(dialog, "btnCancel"));
    }

    // The stored speed picks the radio; "Top" is never offered, only kept.
    void speed_data()
    {
        // stored is written before the dialog is built, checked names the radio selected when it
        // opens, choose is clicked if not empty, and kept is the speed stored after OK.
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("checked"); // before any choice
        QTest::addColumn<QString>("choose");
        QTest::addColumn<int>("kept");
        QTest::newRow("normal kept") << 0 << "oLow" << "" << 0;
        QTest::newRow("high kept") << 1 << "oHigh" << "" << 1;
        QTest::newRow("top kept") << 2 << "oInstant" << "" << 2;
        // Speed 2 opens with the hidden oInstant radio checked. Clicking oHigh then stores 1, so 2
        // survives only while no visible radio is picked.
        QTest::newRow("top, then high") << 2 << "oInstant" << "oHigh" << 1;
        QTest::newRow("high, then normal") << 1 << "oHigh" << "oLow" << 0;
    }
    void speed()
    {
        QFETCH(int, stored);
        QFETCH(QString, checked);
        QFETCH(QString, choose);
        QFETCH(int, kept);
        QVERIFY(StoreSpeed(stored));
        // The speed is stored before construction because the dialog reads the settings when it is
        // built (speedOnlyIntoReadSettings arms a failed read at exactly that point).
        RecordCut dialog(LobbyCam1(), kStart.toSecsSinceEpoch(), kStart.addSecs(60).toSecsSinceEpoch(), 1, 18);
        // Showing the dialog is needed for isVisible to mean anything: children of a dialog that
        // was never shown always report not visible.
        dialog.show();
        auto* top = Child<QRadioButton>(dialog, "oInstant");
        QVERIFY(!top->isVisible());
        QVERIFY(dialog.findChild<QRadioButton*>(checked)->isChecked());
        if (!choose.isEmpty())
            QTest::mouseClick(dialog.findChild<QRadioButton*>(choose), Qt::LeftButton);
        // With choose empty, OK keeps the opening radio, so the stored value must come back
        // unchanged.
        QTest::mouseClick(Child<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(StoredSpeed(), kept);
    }

    // Refusals keep the dialog open and store nothing.
    void refusals_data()
    {
        // A length of 0 or less makes a span the dialog refuses. A non-zero fault is the error
        // returned by the next download start. type is the expected pop-up kind.
        QTest::addColumn<int>("length"); // seconds from start to end
        QTest::addColumn<int>("fault"); // of AvRecordStartDownload
        QTest::addColumn<int>("type");
        QTest::newRow("start equals end") << 0 << 0 << int(PopMsg::TYPE_INFO);
        QTest::newRow("end before start") << -60 << 0 << int(PopMsg::TYPE_INFO);
        // Here the span is valid, so the refusal comes from the download start and shows as a
        // failure, not as info.
        QTest::newRow("the library refuses") << 60 << SVC_ERR_DEVICE_OFFLINE << int(PopMsg::TYPE_FAILURE);
    }
    void refusals()
    {
        QFETCH(int, length);
        QFETCH(int, fault);
        QFETCH(int, type);
        // The log is created before the dialog, so it catches the one pop-up the OK click raises.
        PopupLog popups;
        QVERIFY(StoreSpeed(1));
        // Only the next download start fails. The time rows arm nothing, so their second OK goes
        // through.
        if (fault)
            simctl::FailNext("AvRecordStartDownload", 1, fault);
        RecordCut dialog(LobbyCam1(), kStart.toSecsSinceEpoch(), kStart.addSecs(length).toSecsSinceEpoch(), 1, 18);
        dialog.show();
        // oLow (speed 0) is clicked before OK, so a refused OK that still stored the speed would
        // show 0 instead of the stored 1.
        QTest::mouseClick(Child<QRadioButton>(dialog, "oLow"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(popups.Count(), 1);
        QCOMPARE(popups.First()->nType, type);
        if (length <= 0)
            QCOMPARE(popups.First()->strMsg, QStringLiteral("The start time should be earlier than the end time."));
        QCOMPARE(StoredSpeed(), 1);
        // Moving the end on makes the same dialog go through.
        if (length <= 0) {
            // The end is moved to one second after the start. That is already a valid span, so the
            // same dialog is accepted and stores oLow's 0.
            dialog.findChildren<QDateTimeEdit*>(QStringLiteral("PopupDateTimeEdit")).at(1)->setDateTime(kStart.addSecs(1));
            QTest::mouseClick(Child<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(StoredSpeed(), 0);
        }
    }

    // Cancel rejects the dialog, and the oLow click before it must leave speed 1 stored.
    void cancelStoresNothing()
    {
        QVERIFY(StoreSpeed(1));
        RecordCut dialog(LobbyCam1(), kStart.toSecsSinceEpoch(), kStart.addSecs(60).toSecsSinceEpoch(), 1, 18);
        dialog.show();
        QTest::mouseClick(Child<QRadioButton>(dialog, "oLow"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(dialog, "btnCancel"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(StoredSpeed(), 1);
    }

    // The speed goes into freshly read settings: unreadable ones are never
    // overwritten with defaults; the download goes all the same.
    void speedOnlyIntoReadSettings_data()
    {
        // A value of 1 arms the failed settings read before the dialog is built, and 2 arms it
        // after oLow is clicked, just before OK. stored is the speed expected afterwards.
        QTest::addColumn<int>("failedRead"); // 1 when built, 2 when storing
        QTest::addColumn<int>("stored");
        // The read at build failed, yet OK still reads the settings afresh and writes oLow's 0
        // into them.
        QTest::newRow("unread when built") << 1 << 0;
        // The read at OK failed: nothing is written, speed 2 stays, and one pop-up reports it. The
        // dialog is still accepted, since the download goes ahead.
        QTest::newRow("unread when storing") << 2 << 2;
    }
    void speedOnlyIntoReadSettings()
    {
        QFETCH(int, failedRead);
        QFETCH(int, stored);
        PopupLog popups;
        CRecordParam before;
        // Speed 2 is stored first, so "0 written" and "nothing written" give different results.
        QCOMPARE(SysConfigAccess::Get(before), SVC_OK);
        before.downloadSpeed = 2;
        QCOMPARE(SysConfigAccess::Set(before), SVC_OK);
        if (failedRead == 1)
            simctl::FailNext("GetSysConfig", 1, SVC_ERR_IO);
        RecordCut dialog(LobbyCam1(), kStart.toSecsSinceEpoch(), kStart.addSecs(60).toSecsSinceEpoch(), 1, 18);
        dialog.show();
        QTest::mouseClick(Child<QRadioButton>(dialog, "oLow"), Qt::LeftButton);
        if (failedRead == 2)
            simctl::FailNext("GetSysConfig", 1, SVC_ERR_IO);
        QTest::mouseClick(Child<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        CRecordParam after;
        QCOMPARE(SysConfigAccess::Get(after), SVC_OK);
        QCOMPARE(after.downloadSpeed, stored);
        // With the speed set aside, every other field must equal what was stored before, so the
        // dialog writes back nothing but the speed.
        after.downloadSpeed = before.downloadSpeed;
        QVERIFY(after == before);
        // Only the failed read at OK raises a pop-up. A failed read at build raises none.
        QCOMPARE(popups.Count(), failedRead == 2 ? 1 : 0);
    }
};

ORVANE_TEST(TestRecordCut);
#include "tst_record_cut.moc"
