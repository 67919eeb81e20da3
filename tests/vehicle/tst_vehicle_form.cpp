// The vehicle module page: built by its key, tabs by permissions 24 to 27,
// InitPage again, and ResetPage ending subscriptions and panes.
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "kit/page_registry.h"
#include "test_registry.h"
#include "vehicle/vehicle_config_form.h"
#include "vehicle/vehicle_form.h"
#include "vehicle/vehicle_live_form.h"
#include "vehicle/vehicle_record_alarm.h"
#include "vehicle/vehicle_record_passing.h"
#include "vehicle_test_util.h"
#include "video/live_video_manager.h"
#include "video/playing_channel_registry.h"

namespace {

// Collects the tab labels in index order, so one QCOMPARE against a QStringList checks both which
// tabs exist and their order. A tab widget with no tabs gives an empty list.
QStringList TabTexts(QTabWidget* tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

// The page is made through the page registry by its key rather than constructed directly, so the
// registration is tested too. qobject_cast gives null if the key makes something other than a
// VehicleForm, and registeredUnderItsKey checks for that null.
std::unique_ptr<VehicleForm> BuildPage()
{
    return std::unique_ptr<VehicleForm>(qobject_cast<VehicleForm*>(pageregistry::CreateKey(kVehiclePageKey)));
}

// Every test reaches the tab widget by this object name, so renaming it in the form breaks them
// all.
QTabWidget* Tabs(VehicleForm* page)
{
    return page->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
}

} // namespace

class TstVehicleForm : public QObject {
    Q_OBJECT

private slots:
    // The service must start with result 0 once for the whole run, and every test relies on it
    // running.
    void initTestCase() { QCOMPARE(vehicletest::Svc()->StartupService(), 0); }
    // Each test starts from a fresh site. cleanup clears subscriptions and logs out, so the next
    // test's login and subscription counts start from nothing.
    void init() { vehicletest::FreshSite(); }
    void cleanup()
    {
        vehicletest::Svc()->SmartSubscribeClear();
        vehicletest::Svc()->SessionLogout();
    }

    // FindKey runs before any login, so it checks registration alone. The zero tab count after
    // building shows that tabs come only from InitPage, while the four sub-forms already exist
    // from construction.
    void registeredUnderItsKey()
    {
        QVERIFY(pageregistry::FindKey(kVehiclePageKey));
        QVERIFY(vehicletest::LoginAdmin());
        std::unique_ptr<VehicleForm> page = BuildPage();
        QVERIFY(page);
        QCOMPARE(Tabs(page.get())->count(), 0); // no tab before InitPage
        QVERIFY(page->GetLiveForm() && page->GetPassingForm() && page->GetConfigForm() && page->GetAlarmForm());
    }

    // Permissions 24 to 27 each offer one tab, in the order of the four sub-forms: live, passing,
    // config, alarm. Every expected list keeps that order whatever subset is granted. The "none"
    // row uses permissions outside the range and expects no tab at all.
    void tabsByPermissions_data()
    {
        QTest::addColumn<QList<int>>("permissions");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("all four") << QList<int> { 24, 25, 26, 27 }
                                  << QStringList { "Realtime Monitoring", "Pass-Thru Records", "Vehicle Monitoring",
                                         "Alarm Records" };
        QTest::newRow("records only") << QList<int> { 25, 27 } << QStringList { "Pass-Thru Records", "Alarm Records" };
        QTest::newRow("realtime and tasks") << QList<int> { 24, 26 }
                                            << QStringList { "Realtime Monitoring", "Vehicle Monitoring" };
        QTest::newRow("tasks only") << QList<int> { 26 } << QStringList { "Vehicle Monitoring" };
        QTest::newRow("none") << QList<int> { 1, 2 } << QStringList {};
    }
    void tabsByPermissions()
    {
        QFETCH(QList<int>, permissions);
        QFETCH(QStringList, tabs);
        QVERIFY(vehicletest::LoginOperatorWith(std::vector<int>(permissions.begin(), permissions.end())));
        std::unique_ptr<VehicleForm> page = BuildPage();
        // The page is given a real size and shown, so isHidden on a refused page reflects what
        // InitPage did to it.
        page->resize(1400, 800);
        page->show();
        page->InitPage();
        QCOMPARE(TabTexts(Tabs(page.get())), tabs);
        // An empty QTabWidget reports -1 as its current index; otherwise the first offered tab is
        // current.
        QCOMPARE(Tabs(page.get())->currentIndex(), tabs.isEmpty() ? -1 : 0);
        const QList<QWidget*> pages { page->GetLiveForm(), page->GetPassingForm(), page->GetConfigForm(),
            page->GetAlarmForm() };
        // Tab pages behind the current one are hidden by the tab widget itself.
        for (int i = 0; i < 4; ++i) {
            // 24 + i relies on the list above following the permission order. Take "records only"
            // {25, 27}: i = 1 (passing) and i = 3 (alarm) must be tabs, while i = 0 and i = 2 must
            // be absent and hidden.
            const bool granted = permissions.contains(24 + i);
            QCOMPARE(Tabs(page.get())->indexOf(pages[i]) >= 0, granted);
            if (!granted)
                QVERIFY(pages[i]->isHidden());
        }
    }

    // Again: the same tabs once each, the realtime lists emptied, the record pages reset.
    void initPageTwice()
    {
        QVERIFY(vehicletest::LoginAdmin());
        std::unique_ptr<VehicleForm> page = BuildPage();
        page->InitPage();
        // One alarm is put into the live form so that its emptying by the second InitPage can be
        // seen.
        page->GetLiveForm()->AddAlarmRecord(vehicletest::Record(5, 3, "A1"));
        QCOMPARE(page->GetLiveForm()->AllAlarms().size(), 1);
        const QList<QWidget*> recordPages { page->GetPassingForm(), page->GetAlarmForm() };
        // Each record page is put into a changed state: a name typed into the filter and the
        // vertical hide button clicked.
        for (QWidget* records : recordPages) {
            records->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Gate"));
            records->findChild<QPushButton*>(QStringLiteral("btnHideVertical"))->click();
        }
        // A second InitPage must not append the tabs again; the list below still has four entries.
        page->InitPage();
        QCOMPARE(TabTexts(Tabs(page.get())),
            (QStringList { "Realtime Monitoring", "Pass-Thru Records", "Vehicle Monitoring", "Alarm Records" }));
        QVERIFY(page->GetLiveForm()->AllAlarms().isEmpty());
        for (QWidget* records : recordPages) {
            QVERIFY(records->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->text().isEmpty());
            QVERIFY(!records->findChild<QPushButton*>(QStringLiteral("btnHideVertical"))->isChecked());
            QVERIFY(records->findChild<QWidget*>(QStringLiteral("oDetailForm"))->parentWidget()->isHidden());
        }
    }

    // Closing the page ends the vehicle subscriptions and stops the panes,
    // with or without the realtime tab offered.
    void resetPageEndsSubscriptionsAndPanes_data()
    {
        QTest::addColumn<QList<int>>("permissions");
        // Both rows grant 0. The row without 24 still reaches the live form's grid, because the
        // sub-form exists whether or not its tab is offered.
        QTest::newRow("realtime shown") << QList<int> { 0, 24, 25, 26, 27 };
        QTest::newRow("realtime hidden") << QList<int> { 0, 25 }; // live view kept: the panes play
    }
    void resetPageEndsSubscriptionsAndPanes()
    {
        QFETCH(QList<int>, permissions);
        QVERIFY(vehicletest::LoginOperatorWith(std::vector<int>(permissions.begin(), permissions.end())));
        std::unique_ptr<VehicleForm> page = BuildPage();
        page->resize(1400, 800);
        page->show();
        page->InitPage();
        auto* grid = page->GetLiveForm()->findChild<LiveVideoManager*>(QStringLiteral("oVideoPlay"));
        QVERIFY(grid);
        const long long gate = vehiclefix::Camera("Plate Gate");
        // Playing and subscribing happen asynchronously, hence the QTRY waits that follow.
        grid->OnPlayStream(gate, 0);
        QTRY_VERIFY(VehicleLiveForm::IsChnPlaying(gate));
        std::list<long long> ids;
        // The comma expression refills ids and then tests its size. QTRY_VERIFY re-evaluates the
        // whole expression on each poll until exactly one vehicle subscription exists for the one
        // playing camera.
        QTRY_VERIFY((vehicletest::Svc()->SmartSubscribeGetList(SMART_SUBSCRIBE_VEHICLE, ids), ids.size() == 1));
        // ResetPage must end the subscriptions before it returns: the list is read once, without
        // QTRY, after ids is cleared so that ids left from the wait cannot pass the check.
        page->ResetPage();
        ids.clear();
        vehicletest::Svc()->SmartSubscribeGetList(SMART_SUBSCRIBE_VEHICLE, ids);
        QVERIFY(ids.empty());
        // Stopping the pane may finish later, so only this check is polled.
        QTRY_VERIFY(!VehicleLiveForm::IsChnPlaying(gate));
    }
};

ORVANE_TEST(TstVehicleForm);
#include "tst_vehicle_form.moc"
