// The plan list and its model: rows, 64-bit ticks, template names read once
// per reload, sorting, check-all under a filter, and the library's refusals
// (reading, deleting, enabling) shown while the list keeps its state.
#include <QHeaderView>
#include <QPushButton>
#include <QtTest>

#include "alarm_src_fixture.h"
#include "alarmplan/alarmconfig_plan.h"
#include "alarmplan/alarmconfig_plan_model.h"
#include "common/txt_err_code.h"
#include "kit/table_view_ex.h"
#include "modal_steps.h"
#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"
#include "test_checks.h"
#include "test_registry.h"

namespace {

// kHigh is 2^32 = 4294967296; adding it to an id changes only bits above the low 32, so 7 and 7 +
// kHigh match if an id is cut to 32 bits and differ only while the whole 64-bit id is kept.
constexpr long long kHigh = 1LL << 32;
// Template id given to the plans the tests add with AddPlan; sorting and check-all only need those
// plans to be valid.
constexpr long long kWorkDay = 2;
// The template that templateNames renames and then removes; the test expects these changes to show
// in the "Parking at night" row.
constexpr long long kNight = 3;

// Builds a plan with one rule, a motion-start source on channel 1 of the device named "NVR Lobby",
// and stores it. It returns plan.planId as it stands after a zero result from AlarmAddPlan, or -1
// on any other result, so callers check the id with > 0.
long long AddPlan(const char* name, long long templateId, int enabled = 1)
{
    CAlarmPlanBean plan;
    plan.name = name;
    plan.templateId = templateId;
    plan.enabled = enabled;
    CAlarmLinkRule rule;
    rule.source = CAlarmSrcBean(
        ALARM_TYPE_MOTION_START, 0, CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 1));
    plan.rules.push_back(rule);
    return Svc()->AlarmAddPlan(plan) == 0 ? plan.planId : -1;
}

// Collects the display text of one column for every row, in row order; sortingMovesPlans uses it
// to compare the whole order at once.
QStringList Column(const AlarmConfigPlanModel* model, int column)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

// Column 1 holds the name, so this gives the first row with that exact name, or -1 when no row has
// it.
int RowOf(const AlarmConfigPlanModel* model, const QString& name)
{
    return Column(model, 1).indexOf(name);
}

// Sets the check state only through column 0 and CheckStateRole, the one cell and role the model
// accepts. QVERIFY here returns only from this helper, which is why callers wrap it in
// ORVANE_CHECKED.
void Tick(AlarmConfigPlanModel* model, int row, bool on = true)
{
    QVERIFY(model->setData(model->index(row, 0), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
}

// The result code of AlarmGetPlan is not checked; libraryFailures compares the returned planId
// with the id it asked for to tell that the read filled the bean.
CAlarmPlanInfo Stored(long long id)
{
    CAlarmPlanBean plan;
    Svc()->AlarmGetPlan(id, plan);
    return plan;
}

} // namespace

// Each test function, and each data row, starts from FreshSite. The counts below rely on that site
// holding exactly two plans: two rows after a plain reload, four after two adds.
class TstAlarmConfigPlan : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    void init() { QVERIFY(srctest::FreshSite()); }
    // Clears every armed fault and logs out, so a failure set up with FailNext and not used cannot
    // carry into the next test.
    void cleanup()
    {
        simctl::ClearFaults();
        Svc()->SessionLogout();
    }
    void cleanupTestCase() { Svc()->CleanupService(); }

    // The demo's plans as the library lists them, with their templates and states.
    void rowsShowThePlans()
    {
        AlarmConfigPlan list;
        // The page fills its model only on Reload; a page that is built but not reloaded is not
        // read here.
        list.Reload();
        const AlarmConfigPlanModel* model = list.GetModel();
        QCOMPARE(model->columnCount(), 4);
        QCOMPARE(model->GetHeaderLabels(),
            QStringList({ QStringLiteral("√"), QStringLiteral("Name"), QStringLiteral("Time Template"),
                QStringLiteral("Status") }));
        const int entrance = RowOf(model, QStringLiteral("Entrance motion"));
        const int night = RowOf(model, QStringLiteral("Parking at night"));
        QVERIFY(entrance >= 0 && night >= 0);
        QCOMPARE(model->index(entrance, 2).data().toString(), QStringLiteral("Work Day"));
        QCOMPARE(model->index(entrance, 3).data().toString(), QStringLiteral("Enabled"));
        QCOMPARE(model->index(night, 3).data().toString(), QStringLiteral("Disabled"));
        QCOMPARE(model->index(night, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // Demo plan ids lie above 2^32, so this row shows that the page keeps whole 64-bit ids.
        QVERIFY(list.GetPlans().at(entrance)->planId > kHigh);
        // A row just past the end, or column 4 of four columns, gives an invalid QVariant and not
        // a value from a neighbouring cell.
        QVERIFY(!model->index(model->rowCount(), 1).data().isValid());
        QVERIFY(!model->index(0, 4).data().isValid());
    }

    // Plans whose ids differ only above bit 32 are ticked, unticked and found apart.
    void ticksKeepWholeIds_data()
    {
        QTest::addColumn<QList<int>>("ticks"); // rows; a negative row unticks row -1-n
        QTest::addColumn<QList<qint64>>("expected");
        const qint64 low = 7;
        const qint64 high = 7 + kHigh;
        QTest::newRow("high only") << QList<int> { 1 } << QList<qint64> { high };
        QTest::newRow("low only") << QList<int> { 0 } << QList<qint64> { low };
        // CheckedIds follows tick order, not row order: ticking row 1 and then row 0 gives high
        // before low.
        QTest::newRow("in tick order") << QList<int> { 1, 0 } << QList<qint64> { high, low };
        // Trace: tick row 0 (low), tick row 1 (high), then -2 gives -1 - (-2) = 1, which unticks
        // row 1, so only low is left.
        QTest::newRow("untick high keeps low") << QList<int> { 0, 1, -2 } << QList<qint64> { low };
        // Ticking row 1 twice and unticking it once still leaves high listed, so one untick takes
        // out a single entry.
        QTest::newRow("untick removes one of two") << QList<int> { 1, 1, -2 } << QList<qint64> { high };
    }
    void ticksKeepWholeIds()
    {
        QFETCH(QList<int>, ticks);
        QFETCH(QList<qint64>, expected);
        CAlarmPlanInfo low;
        low.planId = 7;
        low.name = "low";
        CAlarmPlanInfo high = low;
        high.planId = 7 + kHigh;
        high.name = "high";
        // The model only points at this list and at the two locals, which are declared first and
        // so outlive it.
        QList<CAlarmPlanInfo*> plans { &low, &high };
        AlarmConfigPlanModel model(nullptr, &plans);
        for (int row : ticks)
            ORVANE_CHECKED(Tick(&model, row < 0 ? -1 - row : row, row >= 0));
        QCOMPARE(model.CheckedIds(), expected);
        // Each row's check state must agree with its id being listed, which shows that the row and
        // the id are found by the whole 64-bit value.
        QCOMPARE(model.index(0, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked, expected.contains(7));
        QCOMPARE(
            model.index(1, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked, expected.contains(7 + kHigh));
        // Column 1 and EditRole are refused, so only the tick cell can change what CheckedIds
        // returns.
        QVERIFY(!model.setData(model.index(0, 1), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(!model.setData(model.index(0, 0), Qt::Checked, Qt::EditRole));
    }

    // An unnamed template goes by its number; a removed or unreadable one
    // leaves the cell empty; a renamed one shows its new name from the next
    // reload on.
    void templateNames()
    {
        AlarmConfigPlan list;
        list.Reload();
        const AlarmConfigPlanModel* model = list.GetModel();
        const int night = RowOf(model, QStringLiteral("Parking at night"));
        QCOMPARE(model->index(night, 2).data().toString(), QStringLiteral("Template 1")); // unnamed

        CPlanTemplateBean tmpl;
        QCOMPARE(Svc()->TempGetElement(kNight, tmpl), 0);
        tmpl.strTempName = "Night shift";
        // The rename is stored now, but the model keeps the name it read until the Reload that
        // follows.
        QCOMPARE(Svc()->TempModifyElement(tmpl), 0);
        list.Reload();
        QCOMPARE(model->index(RowOf(model, QStringLiteral("Parking at night")), 2).data().toString(),
            QStringLiteral("Night shift"));

        // After the template is removed, the night plan's cell is empty while the other plan's
        // template still resolves.
        QCOMPARE(simctl::RemovePlanTemplate(kNight), 0);
        list.Reload();
        QCOMPARE(
            model->index(RowOf(model, QStringLiteral("Parking at night")), 2).data().toString(), QString());
        QCOMPARE(model->index(RowOf(model, QStringLiteral("Entrance motion")), 2).data().toString(),
            QStringLiteral("Work Day"));

        // A template that cannot be read shows an empty cell until the next reload.
        simctl::FailNext("TempGetInfo", -1, SVC_ERR_TIMEOUT);
        list.Reload();
        QCOMPARE(
            model->index(RowOf(model, QStringLiteral("Entrance motion")), 2).data().toString(), QString());
        // Once the fault is cleared, one reload is enough to read the template name again; nothing
        // cached from the failed read remains.
        simctl::ClearFaults();
        list.Reload();
        QCOMPARE(model->index(RowOf(model, QStringLiteral("Entrance motion")), 2).data().toString(),
            QStringLiteral("Work Day"));
    }

    // Sorting moves the plans themselves: row i stays plan i, ticks follow their plans.
    void sortingMovesPlans_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QStringList>("names");
        // The name sort ignores case: "alpha" comes before "Beta" although 'B' is below 'a' in
        // ASCII.
        QTest::newRow("name up") << 1 << Qt::AscendingOrder
                                 << QStringList { "alpha", "Beta", "Entrance motion", "Gamma",
                                        "Parking at night" };
        QTest::newRow("name down") << 1 << Qt::DescendingOrder
                                   << QStringList { "Parking at night", "Gamma", "Entrance motion", "Beta",
                                          "alpha" };
        // Equal states keep the library's order.
        QTest::newRow("status") << 3 << Qt::AscendingOrder
                                << QStringList { "Gamma", "Parking at night", "alpha", "Beta",
                                       "Entrance motion" };
    }
    void sortingMovesPlans()
    {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QStringList, names);
        // Gamma is added disabled so that the status sort has two disabled plans to keep in order.
        QVERIFY(AddPlan("Gamma", kWorkDay, 0) > 0);
        QVERIFY(AddPlan("alpha", kWorkDay) > 0);
        QVERIFY(AddPlan("Beta", kWorkDay) > 0);
        AlarmConfigPlan list;
        list.Reload();
        AlarmConfigPlanModel* model = list.GetModel();
        ORVANE_CHECKED(Tick(model, RowOf(model, QStringLiteral("Gamma"))));
        // Only Gamma is ticked, so the first checked id is its id. After the sort, that id and the
        // tick must still sit on the row named Gamma.
        const qint64 gamma = model->CheckedIds().first();
        model->sort(column, order);
        QCOMPARE(Column(model, 1), names);
        QStringList byPlan;
        // The page's own plan list must be reordered along with the rows, so GetPlans().at(row)
        // stays the plan shown in that row.
        for (const CAlarmPlanInfo* plan : list.GetPlans())
            byPlan << QString::fromStdString(plan->name);
        QCOMPARE(byPlan, names);
        const int row = RowOf(model, QStringLiteral("Gamma"));
        QCOMPARE(list.GetPlans().at(row)->planId, gamma);
        QCOMPARE(model->index(row, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    }

    // Check-all ticks what the filter shows; with every plan ticked it clears.
    void checkAllFollowsTheFilter()
    {
        QVERIFY(AddPlan("Lobby one", kWorkDay) > 0);
        QVERIFY(AddPlan("Lobby two", kWorkDay) > 0);
        AlarmConfigPlan list;
        list.resize(900, 500);
        list.show();
        list.Reload();
        AlarmConfigPlanModel* model = list.GetModel();
        QCOMPARE(model->rowCount(), 4);
        // Maps every checked id back to a name through GetPlans and sorts the names, so the checks
        // below do not depend on tick order.
        auto names = [&] {
            QStringList out;
            for (qint64 id : model->CheckedIds()) {
                for (const CAlarmPlanInfo* plan : list.GetPlans()) {
                    if (plan->planId == id)
                        out << QString::fromStdString(plan->name);
                }
            }
            out.sort();
            return out;
        };
        // "lobby" also matches "Lobby one" and "Lobby two", so the filter ignores case.
        list.onFilter(QStringLiteral("lobby"));
        // A click on header column 0 acts as check-all, and only on the rows the filter leaves
        // visible.
        list.onAlarmTableViewHeaderClicked(0);
        QCOMPARE(names(), QStringList({ "Lobby one", "Lobby two" }));
        // Some ticked, not all: a second click ticks the shown rows again.
        list.onAlarmTableViewHeaderClicked(0);
        QCOMPARE(names(), QStringList({ "Lobby one", "Lobby two" }));
        list.onFilter(QString());
        QCOMPARE(model->CheckedIds().size(), 2); // ticks outlive the filter
        // With two of four plans ticked, check-all ticks all four.
        list.onAlarmTableViewHeaderClicked(0);
        QCOMPARE(model->CheckedIds().size(), 4);
        // With every plan ticked, the same click unticks them all.
        list.onAlarmTableViewHeaderClicked(0);
        QVERIFY(model->CheckedIds().isEmpty());
        list.onAlarmTableViewHeaderClicked(2); // other columns sort; they tick nothing
        QVERIFY(model->CheckedIds().isEmpty());

        // A reload drops the ticks.
        list.onAlarmTableViewHeaderClicked(0);
        list.Reload();
        QVERIFY(model->CheckedIds().isEmpty());
    }

    // The library's refusals: the text shown, nothing lost that was stored.
    void libraryFailures_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("button");
        // An empty button means the failing call is the read done by Reload, not a button action.
        QTest::newRow("read") << "AlarmGetAllPlans"
                              << "";
        QTest::newRow("delete") << "AlarmDelPlan"
                                << "btnDel";
        QTest::newRow("enable") << "AlarmEnablePlan"
                                << "btnEnable";
    }
    void libraryFailures()
    {
        QFETCH(QString, op);
        QFETCH(QString, button);
        PopupLog pop;
        AlarmConfigPlan list;
        list.Reload();
        AlarmConfigPlanModel* model = list.GetModel();
        const int night = RowOf(model, QStringLiteral("Parking at night"));
        const qint64 nightId = list.GetPlans().at(night)->planId;
        ORVANE_CHECKED(Tick(model, night));
        // Arms a single timeout for the named library call; the reload in the cleanup step then
        // succeeds.
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_TIMEOUT);
        ModalSteps modals;
        // A failed read leaves the two rows and the night plan's tick as they were before the
        // reload.
        if (button.isEmpty()) {
            list.Reload();
            QCOMPARE(model->rowCount(), 2);
            QCOMPARE(model->CheckedIds(), QList<qint64> { nightId });
        } else {
            // Only delete asks for confirmation, so only delete gets a queued "yes"; enable opens
            // no dialog.
            if (button == QLatin1String("btnDel"))
                modals.Answer(true);
            QTest::mouseClick(list.findChild<QPushButton*>(button), Qt::LeftButton);
            ORVANE_RETURN_IF_FAILED();
            QVERIFY(modals.Done());
            QTRY_VERIFY(model->CheckedIds().isEmpty()); // read again either way
        }
        // Exactly one popup appears, showing the error text for the timeout code with the failure
        // type.
        QCOMPARE(pop.Texts(), QStringList { TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT) });
        QCOMPARE(pop.LastType(), int(PopMsg::TYPE_FAILURE));
        // The night plan is still stored with the same id and still disabled, so a refused delete
        // or enable changed nothing.
        const CAlarmPlanInfo stored = Stored(nightId);
        QCOMPARE(stored.planId, nightId);
        QCOMPARE(stored.enabled, 0);
        // With the fault used up, a new reload still finds both plans.
        list.Reload();
        QCOMPARE(model->rowCount(), 2);
    }
};

ORVANE_TEST(TstAlarmConfigPlan);

#include "tst_alarmconfig_page.moc"
