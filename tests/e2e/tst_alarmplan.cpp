// The alarm plan page end to end in the page host, as admin: plans edited,
// deleted, enabled and disabled by their ticks, filtered and ticked at once,
// and the tabs read again when the library reports a change.
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "alarmplan/alarmconfig_dialog.h"
#include "alarmplan/alarmconfig_form.h"
#include "alarmplan/alarmconfig_plan.h"
#include "alarmplan/alarmconfig_plan_model.h"
#include "kit/page_host_window.h"
#include "kit/search_edit.h"
#include "kit/table_view_ex.h"
#include "modal_steps.h"
#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "test_checks.h"
#include "test_registry.h"

namespace {

constexpr long long kWorkDay = 2;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

long long Camera(const char* device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

long long AddPlan(const char* name)
{
    CAlarmPlanBean plan;
    plan.name = name;
    plan.templateId = kWorkDay;
    CAlarmLinkRule rule;
    rule.source = CAlarmSrcBean(ALARM_TYPE_MOTION_START, 0, Camera("NVR Lobby", 1));
    plan.rules.push_back(rule);
    return Svc()->AlarmAddPlan(plan) == 0 ? plan.planId : -1;
}

// name -> stored enabled flag; -1 for a plan the library no longer has.
int StoredEnabled(long long id)
{
    CAlarmPlanBean plan;
    return Svc()->AlarmGetPlan(id, plan) == 0 ? plan.enabled : -1;
}

} // namespace

class TestAlarmPlanPage : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PageHostWindow> m_host;
    AlarmConfigForm* Page() { return qobject_cast<AlarmConfigForm*>(m_host->GetPage()); }
    AlarmConfigPlan* List() { return Page()->GetPlanTab(); }
    AlarmConfigPlanModel* Model() { return List()->GetModel(); }

    int Row(const QString& name)
    {
        for (int row = 0; row < Model()->rowCount(); ++row) {
            if (Model()->index(row, 1).data().toString() == name)
                return row;
        }
        return -1;
    }
    qint64 IdOf(const QString& name)
    {
        const int row = Row(name);
        return row < 0 ? -1 : List()->GetPlans().at(row)->planId;
    }
    // A click on a plan's name: that plan alone ticked, or added to the ticks with Ctrl.
    void ClickPlan(const QString& name, bool add = false)
    {
        const int row = Row(name);
        QVERIFY2(row >= 0, qPrintable(name));
        TableViewEx* view = List()->GetTableView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, add ? Qt::ControlModifier : Qt::NoModifier,
            view->visualRect(Model()->index(row, 1)).center());
    }
    void ClickButton(const char* name)
    {
        auto* button = List()->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY2(button && button->isVisible(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void ClickCheckHeader()
    {
        QHeaderView* header = List()->GetTableView()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
            QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    }
    void Open()
    {
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        m_host.reset(new PageHostWindow(kAlarmConfigPageKey));
        QVERIFY(Page());
        m_host->resize(1600, 900);
        m_host->OnLogin();
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    }

private slots:
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    void init()
    {
        QCOMPARE(simctl::ResetSite(), 0);
        ORVANE_CHECKED(Open());
    }
    void cleanup()
    {
        m_host.reset();
        simctl::ClearFaults();
        Svc()->SessionLogout();
    }
    void cleanupTestCase() { Svc()->CleanupService(); }

    // Edit, enable, disable and delete act on the ticked plans.
    void listActsOnTicks()
    {
        PopupLog pop;
        auto* tabs = Page()->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("Alarm Plan"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Alarm to Video Wall Task"));
        const qint64 entrance = IdOf(QStringLiteral("Entrance motion"));
        const qint64 night = IdOf(QStringLiteral("Parking at night"));
        QVERIFY(entrance > 0 && night > 0);

        ORVANE_CHECKED(ClickPlan(QStringLiteral("Parking at night")));
        QCOMPARE(Model()->CheckedIds(), QList<qint64> { night });
        ORVANE_CHECKED(ClickButton("btnEnable"));
        QTRY_COMPARE(Model()->index(Row(QStringLiteral("Parking at night")), 3).data().toString(),
            QStringLiteral("Enabled"));
        QCOMPARE(StoredEnabled(night), 1);
        QVERIFY(Model()->CheckedIds().isEmpty());

        ORVANE_CHECKED(ClickPlan(QStringLiteral("Parking at night")));
        ORVANE_CHECKED(ClickPlan(QStringLiteral("Entrance motion"), true));
        QCOMPARE(Model()->CheckedIds().size(), 2);
        ORVANE_CHECKED(ClickButton("btnDisable"));
        QTRY_COMPARE(StoredEnabled(entrance), 0);
        QCOMPARE(StoredEnabled(night), 0);
        QTRY_COMPARE(Model()->index(Row(QStringLiteral("Entrance motion")), 3).data().toString(),
            QStringLiteral("Disabled"));

        // Edit wants exactly one plan, and opens the wizard on it.
        ORVANE_CHECKED(ClickButton("btnEdit"));
        QCOMPARE(pop.Last(), QStringLiteral("Please select one item."));
        ORVANE_CHECKED(ClickPlan(QStringLiteral("Parking at night")));
        ORVANE_CHECKED(ClickPlan(QStringLiteral("Entrance motion"), true));
        ORVANE_CHECKED(ClickButton("btnEdit"));
        QCOMPARE(pop.Last(), QStringLiteral("Please select one item."));
        ORVANE_CHECKED(ClickPlan(QStringLiteral("Parking at night")));
        {
            ModalSteps modals;
            modals.Then([&](QWidget* w) {
                auto* wizard = qobject_cast<AlarmConfigDialog*>(w);
                QVERIFY2(wizard, w->metaObject()->className());
                QCOMPARE(wizard->GetPlan().planId, night);
                QCOMPARE(wizard->GetPlan().name, std::string("Parking at night"));
                QTest::mouseClick(wizard->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
            });
            ORVANE_CHECKED(ClickButton("btnEdit"));
            ORVANE_RETURN_IF_FAILED();
            QVERIFY(modals.Done());
        }
        // Cancelled: nothing read again, the tick stays.
        QCOMPARE(Model()->CheckedIds(), QList<qint64> { night });

        // Delete asks first; No keeps plan and tick.
        {
            ModalSteps modals;
            modals.Answer(false);
            ORVANE_CHECKED(ClickButton("btnDel"));
            ORVANE_RETURN_IF_FAILED();
            QVERIFY(modals.Done());
            QCOMPARE(modals.messages,
                QStringList { QStringLiteral("Deleting the plan(s) may affect existing services. Continue?") });
        }
        QCOMPARE(StoredEnabled(night), 0);
        QCOMPARE(Model()->CheckedIds(), QList<qint64> { night });
        {
            ModalSteps modals;
            modals.Answer(true);
            ORVANE_CHECKED(ClickButton("btnDel"));
            ORVANE_RETURN_IF_FAILED();
            QVERIFY(modals.Done());
        }
        QTRY_COMPARE(Row(QStringLiteral("Parking at night")), -1);
        QCOMPARE(StoredEnabled(night), -1);
        QCOMPARE(StoredEnabled(entrance), 0);

        // Nothing ticked.
        for (const char* button : { "btnDel", "btnEnable", "btnDisable" }) {
            ORVANE_CHECKED(ClickButton(button));
            QCOMPARE(pop.Last(), QStringLiteral("Please select at least one item."));
        }
    }

    // The search hides plans; the check column's header ticks the shown ones;
    // a plan that fails alone is summed up with the rest.
    void filterCheckAllAndOneFailure()
    {
        PopupLog pop;
        const qint64 one = AddPlan("Lobby one");
        const qint64 two = AddPlan("Lobby two");
        QTRY_VERIFY(Row(QStringLiteral("Lobby two")) >= 0);
        auto* search = List()->findChild<SearchEdit*>(QStringLiteral("oSearchEdit"))->findChild<QLineEdit*>();
        QVERIFY(search);
        QApplication::setActiveWindow(m_host.get());
        search->setFocus(); // the prompt text goes
        QTest::keyClicks(search, QStringLiteral("lobby"));
        TableViewEx* view = List()->GetTableView();
        QVERIFY(view->isRowHidden(Row(QStringLiteral("Entrance motion"))));
        QVERIFY(!view->isRowHidden(Row(QStringLiteral("Lobby one"))));
        ORVANE_CHECKED(ClickCheckHeader());
        QList<qint64> ticked = Model()->CheckedIds();
        std::sort(ticked.begin(), ticked.end());
        QCOMPARE(ticked, QList<qint64>({ one, two }));

        simctl::FailEntriesOnce("AlarmDelPlan", { two }, SVC_ERR_BUSY);
        {
            ModalSteps modals;
            modals.Answer(true);
            ORVANE_CHECKED(ClickButton("btnDel"));
            ORVANE_RETURN_IF_FAILED();
            QVERIFY(modals.Done());
        }
        QCOMPARE(pop.Last(), QStringLiteral("Result: 1 succeeded, 1 failed."));
        QTRY_COMPARE(Row(QStringLiteral("Lobby one")), -1);
        QVERIFY(Row(QStringLiteral("Lobby two")) >= 0);
        QVERIFY(StoredEnabled(two) >= 0);
        // The filter holds over the reload.
        QVERIFY(view->isRowHidden(Row(QStringLiteral("Entrance motion"))));
        search->clear();
        QVERIFY(!view->isRowHidden(Row(QStringLiteral("Entrance motion"))));
        ORVANE_CHECKED(ClickCheckHeader());
        QCOMPARE(Model()->CheckedIds().size(), Model()->rowCount());
        ORVANE_CHECKED(ClickCheckHeader());
        QVERIFY(Model()->CheckedIds().isEmpty());
    }

    // Types 70 and 71 read the plans again (ticks dropped); 72 leaves them.
    void eventsReloadTheirTab_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("plansRead");
        QTest::newRow("70 plan added") << EVENT_ALARM_PLAN_ADDED << true;
        QTest::newRow("71 plans changed") << EVENT_ALARM_PLANS_CHANGED << true;
        QTest::newRow("72 tasks changed") << EVENT_ALARM_TASKS_CHANGED << false;
        QTest::newRow("other type") << EVENT_ALARM_TASKS_CHANGED + 1 << false;
    }
    void eventsReloadTheirTab()
    {
        QFETCH(int, type);
        QFETCH(bool, plansRead);
        ORVANE_CHECKED(ClickPlan(QStringLiteral("Entrance motion")));
        simctl::RaiseAlarmCfgEvent(type);
        if (plansRead) {
            QTRY_VERIFY(Model()->CheckedIds().isEmpty());
        } else {
            QTest::qWait(300);
            QCOMPARE(Model()->CheckedIds().size(), 1);
        }
    }
};

ORVANE_TEST(TestAlarmPlanPage);

#include "tst_alarmplan.moc"
