// The plan list end to end in the page host, as admin: plans edited, deleted,
// enabled and disabled by their ticks, filtered and ticked at once, one entry
// failing alone, and the tabs read again when the library reports a change.
#include "alarmplan_e2e_util.h"

using namespace alarmplane2e;

// PageHost provides the host window, the plan list helpers and the per-case reset and login used
// by these slots.
class TestAlarmPlanPage : public QObject, public PageHost {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    void init() { ORVANE_CHECKED(StartCase()); }
    void cleanup() { EndCase(); }
    void cleanupTestCase() { Svc()->CleanupService(); }

    // Edit, enable, disable and delete act on the ticked plans.
    void listActsOnTicks()
    {
        PopupLog pop;
        // Registered under its key only: no page number, no button.
        QCOMPARE(pageregistry::KeyTitle(kAlarmConfigPageKey), QStringLiteral("Alarm Plan"));
        // A button value of -1 marks an entry with no home page button.
        QCOMPARE(pageregistry::FindKey(kAlarmConfigPageKey)->button, -1);
        auto* tabs = Page()->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("Alarm Plan"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Alarm to Video Wall Task"));
        // The two tabs must be the page's own plan list and wall task widgets, not copies.
        QCOMPARE(tabs->widget(0), static_cast<QWidget*>(List()));
        QCOMPARE(tabs->widget(1), static_cast<QWidget*>(Page()->GetWallTab()));
        const qint64 entrance = IdOf(QStringLiteral("Entrance motion"));
        const qint64 night = IdOf(QStringLiteral("Parking at night"));
        QVERIFY(entrance > 0 && night > 0);

        ORVANE_CHECKED(ClickPlan(QStringLiteral("Parking at night")));
        // A plain click on a name ticks that plan alone.
        QCOMPARE(Model()->CheckedIds(), QList<qint64> { night });
        ORVANE_CHECKED(ClickButton("btnEnable"));
        QTRY_COMPARE(Model()->index(Row(QStringLiteral("Parking at night")), 3).data().toString(),
            QStringLiteral("Enabled"));
        QCOMPARE(StoredEnabled(night), 1);
        // Enabling raises a change event, and the reload it causes drops every tick.
        QVERIFY(Model()->CheckedIds().isEmpty());

        ORVANE_CHECKED(ClickPlan(QStringLiteral("Parking at night")));
        // The Ctrl click adds Entrance motion to the existing tick instead of replacing it.
        ORVANE_CHECKED(ClickPlan(QStringLiteral("Entrance motion"), true));
        QCOMPARE(Model()->CheckedIds().size(), 2);
        ORVANE_CHECKED(ClickButton("btnDisable"));
        QTRY_COMPARE(StoredEnabled(entrance), 0);
        QCOMPARE(StoredEnabled(night), 0);
        QTRY_COMPARE(Model()->index(Row(QStringLiteral("Entrance motion")), 3).data().toString(),
            QStringLiteral("Disabled"));

        // Edit wants exactly one plan, and opens the wizard on it.
        ORVANE_CHECKED(ClickButton("btnEdit"));
        // The disable reload left nothing ticked, so Edit refuses. It refuses two ticks in the
        // same way.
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
                // The wizard opens on the ticked plan's stored record.
                QCOMPARE(wizard->GetPlan().planId, night);
                QCOMPARE(wizard->GetPlan().name, std::string("Parking at night"));
                QTest::mouseClick(
                    wizard->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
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
            // Answering No must leave the stored plan unchanged and keep its tick.
            modals.Answer(false);
            ORVANE_CHECKED(ClickButton("btnDel"));
            ORVANE_RETURN_IF_FAILED();
            QVERIFY(modals.Done());
            QCOMPARE(modals.messages,
                QStringList {
                    QStringLiteral("Deleting the plan(s) may affect existing services. Continue?") });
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
        // StoredEnabled gives -1 once the service no longer has the plan. The other plan is
        // untouched.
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
        // Plans are added straight through the service. The list shows them only after the change
        // event reloads it, hence the QTRY.
        const qint64 one = AddPlan("Lobby one");
        const qint64 two = AddPlan("Lobby two");
        QTRY_VERIFY(Row(QStringLiteral("Lobby two")) >= 0);
        auto* search = List()->findChild<SearchEdit*>(QStringLiteral("oSearchEdit"))->findChild<QLineEdit*>();
        QVERIFY(search);
        // The host is made the active window so that the search box keeps focus while the keys are
        // typed.
        QApplication::setActiveWindow(m_host.get());
        search->setFocus(); // the prompt text goes
        QTest::keyClicks(search, QStringLiteral("lobby"));
        TableViewEx* view = List()->GetTableView();
        // The filter text "lobby" matches the names "Lobby one" and "Lobby two".
        QVERIFY(view->isRowHidden(Row(QStringLiteral("Entrance motion"))));
        QVERIFY(!view->isRowHidden(Row(QStringLiteral("Lobby one"))));
        // The header ticks only the rows left shown. The ticks are sorted before comparing,
        // because their order is not fixed.
        ORVANE_CHECKED(ClickCheckHeader());
        QList<qint64> ticked = Model()->CheckedIds();
        std::sort(ticked.begin(), ticked.end());
        QCOMPARE(ticked, QList<qint64>({ one, two }));

        // Only the deletion of the second plan fails, and only once, so the summary reports one
        // success and one failure.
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
        // With the filter cleared, one header click ticks every row and a second click unticks
        // them all.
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
        QTest::addColumn<bool>("tasksRead");
        QTest::newRow("70 plan added") << EVENT_ALARM_PLAN_ADDED << true << false;
        QTest::newRow("71 plans changed") << EVENT_ALARM_PLANS_CHANGED << true << false;
        QTest::newRow("72 tasks changed") << EVENT_ALARM_TASKS_CHANGED << false << true;
        // A type just past the known ones must reload neither tab.
        QTest::newRow("other type") << EVENT_ALARM_TASKS_CHANGED + 1 << false << false;
    }
    void eventsReloadTheirTab()
    {
        QFETCH(int, type);
        QFETCH(bool, plansRead);
        QFETCH(bool, tasksRead);
        PopupLog pop;
        ORVANE_CHECKED(ClickPlan(QStringLiteral("Entrance motion")));
        // A task list read is seen by its refusal.
        simctl::FailNext("AlarmGetAllTasks", 1, SVC_ERR_BUSY);
        simctl::RaiseAlarmCfgEvent(type);
        simctl::WaitEventsDelivered();
        if (plansRead) {
            QTRY_VERIFY(Model()->CheckedIds().isEmpty());
        } else {
            // When no reload is expected, the test waits a while before checking that the single
            // tick is still there.
            QTest::qWait(300);
            QCOMPARE(Model()->CheckedIds().size(), 1);
        }
        QCOMPARE(pop.Texts().contains(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_BUSY)), tasksRead);
    }
};

ORVANE_TEST(TestAlarmPlanPage);

#include "tst_alarmplan.moc"
