// The alarm plan wizard: which buttons each step offers and how the step bar
// marks it, a plan that cannot be read, a new plan that never reads one, and
// the library refusing templates or the store while the wizard keeps what
// was entered.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "alarm_src_fixture.h"
#include "alarmplan/alarmconfig_dialog.h"
#include "alarmplan/alarmconfig_linkaction.h"
#include "alarmplan/alarmconfig_linkinfo.h"
#include "alarmplan/alarmconfig_source.h"
#include "alarmplan/alarmconfig_srclist.h"
#include "common/txt_err_code.h"
#include "modal_steps.h"
#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"
#include "test_checks.h"
#include "test_registry.h"

namespace {

constexpr long long kHigh = 1LL << 32;

qint64 PlanNamed(const char* name)
{
    std::list<CAlarmPlanInfo> plans;
    Svc()->AlarmGetAllPlans(plans);
    for (const CAlarmPlanInfo& plan : plans) {
        if (plan.name == name)
            return plan.planId;
    }
    return -1;
}

CAlarmPlanBean Stored(qint64 id)
{
    CAlarmPlanBean plan;
    Svc()->AlarmGetPlan(id, plan);
    return plan;
}

QPushButton* Button(QWidget* w, const char* name)
{
    // Previous and Next share the style sheet's name "btnStep".
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (b->objectName() == QLatin1String(name))
            return b;
    }
    return nullptr;
}

QPushButton* TextButton(QWidget* w, const QString& text)
{
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

class TstAlarmConfigDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    void init() { QVERIFY(srctest::FreshSite()); }
    void cleanup()
    {
        simctl::ClearFaults();
        Svc()->SessionLogout();
    }
    void cleanupTestCase() { Svc()->CleanupService(); }

    // Each step offers its buttons, and the step bar marks it alone.
    void stepsAndTheirButtons_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("prev");
        QTest::addColumn<bool>("next");
        QTest::addColumn<bool>("ok");
        QTest::newRow("basic info") << 0 << false << true << false;
        QTest::newRow("sources") << 1 << true << true << true;
        QTest::newRow("actions") << 2 << true << false << true;
    }
    void stepsAndTheirButtons()
    {
        QFETCH(int, step);
        QFETCH(bool, prev);
        QFETCH(bool, next);
        QFETCH(bool, ok);
        AlarmConfigDialog wizard(PlanNamed("Entrance motion"));
        wizard.show();
        QVERIFY(wizard.IsLoaded());
        wizard.ShowStep(step);
        QCOMPARE(wizard.CurrentStep(), step);
        QCOMPARE(wizard.findChild<QStackedWidget*>()->currentIndex(), step);
        QCOMPARE(TextButton(&wizard, QStringLiteral("Previous"))->isVisible(), prev);
        QCOMPARE(TextButton(&wizard, QStringLiteral("Next"))->isVisible(), next);
        QCOMPARE(Button(&wizard, "btnOk")->isVisible(), ok);
        QVERIFY(Button(&wizard, "btnCancel")->isVisible());
        QCOMPARE(Button(&wizard, "btnOk")->text(), QStringLiteral("OK"));
        auto* bar = wizard.findChild<QFrame*>(QStringLiteral("AlarmCfgFrameTitle"));
        QVERIFY(bar);
        const char* buttons[] = { "btnGlobal", "btnSrc", "btnLink" };
        const char* labels[] = { "label", "label_2", "label_3" };
        for (int i = 0; i < 3; ++i) {
            const QString style = bar->findChild<QPushButton*>(QLatin1String(buttons[i]))->styleSheet();
            const QString picture = QStringLiteral(":/pic/wizard/%1_active.png").arg(i + 1);
            QVERIFY2(style.contains(picture), qPrintable(style));
            QCOMPARE(style.contains(QStringLiteral(":/pic/wizard/%1_normal.png").arg(i + 1)), i != step);
            const QString label = bar->findChild<QLabel*>(QLatin1String(labels[i]))->styleSheet();
            QCOMPARE(label.contains(QStringLiteral("#FF9933")), i == step);
        }
        // Out of range: nothing moves.
        wizard.ShowStep(3);
        wizard.ShowStep(-1);
        QCOMPARE(wizard.CurrentStep(), step);
    }

    // A plan the library cannot read: its text, then the wizard closes
    // without a step, and the plan stays as stored.
    void unreadablePlanCloses()
    {
        PopupLog pop;
        const qint64 id = PlanNamed("Entrance motion");
        const CAlarmPlanBean before = Stored(id);
        simctl::FailNext("AlarmGetPlan", 1, SVC_ERR_TIMEOUT);
        AlarmConfigDialog wizard(id);
        QVERIFY(!wizard.IsLoaded());
        QVERIFY(!wizard.GetInfoStep() && !wizard.GetSourceStep() && !wizard.GetActionStep());
        QCOMPARE(wizard.exec(), int(QDialog::Rejected));
        QVERIFY(!wizard.isVisible());
        QCOMPARE(pop.Texts(), QStringList { TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT) });
        // No operation reaches the missing steps.
        wizard.ShowStep(1);
        QTest::mouseClick(Button(&wizard, "btnOk"), Qt::LeftButton);
        QCOMPARE(Stored(id).rules.size(), before.rules.size());
        QCOMPARE(Stored(id).name, before.name);
    }

    // A new plan is never read: it starts from the record's defaults.
    void newPlanIsNotRead()
    {
        simctl::FailNext("AlarmGetPlan", -1, SVC_ERR_TIMEOUT);
        AlarmConfigDialog wizard(-1);
        QVERIFY(wizard.IsLoaded());
        QCOMPARE(wizard.GetPlan().planId, -1LL);
        QVERIFY(wizard.GetPlan().rules.empty());
        QCOMPARE(wizard.CurrentStep(), 0);
    }

    // Reading the templates or storing fails: the text, the wizard open with
    // everything entered, the stored plan untouched.
    void storeRefused_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<bool>("add");
        QTest::newRow("templates") << "TemplateGetAll" << false;
        QTest::newRow("modify") << "AlarmModifyPlan" << false;
        QTest::newRow("add") << "AlarmAddPlan" << true;
    }
    void storeRefused()
    {
        QFETCH(QString, op);
        QFETCH(bool, add);
        PopupLog pop;
        const qint64 id = add ? -1 : PlanNamed("Entrance motion");
        AlarmConfigDialog wizard(id);
        wizard.show();
        auto* name = wizard.GetInfoStep()->findChild<QLineEdit*>(QStringLiteral("oNameEdit"));
        name->setText(QStringLiteral("Renamed"));
        if (add) {
            QList<CAlarmSrcBean> sources { CAlarmSrcBean(
                ALARM_TYPE_MOTION_START, 0, CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 1)) };
            wizard.GetSourceStep()->GetSrcListWidget()->AddSrcList(sources);
        }
        wizard.ShowStep(1);
        QCOMPARE(wizard.CurrentStep(), 1);
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_SERVER_BUSY);
        QTest::mouseClick(Button(&wizard, "btnOk"), Qt::LeftButton);
        QCOMPARE(pop.Last(), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_BUSY));
        QVERIFY(wizard.isVisible());
        QCOMPARE(wizard.result(), 0);
        QCOMPARE(name->text(), QStringLiteral("Renamed"));
        QCOMPARE(PlanNamed("Renamed"), -1LL);
        // The same OK once the library answers again.
        QTest::mouseClick(Button(&wizard, "btnOk"), Qt::LeftButton);
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
        const qint64 stored = PlanNamed("Renamed");
        QVERIFY(stored > kHigh);
        if (!add)
            QCOMPARE(stored, id);
    }
};

ORVANE_TEST(TstAlarmConfigDialog);

#include "tst_alarmconfig_dialog.moc"
