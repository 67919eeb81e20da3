// The sub-type dialog of both groups: what it lists and ticks, what OK stores
// for its group and the other one, the search box, and its failed reads and
// stores (text shown, both lists kept).
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

#include "alarmplan/alarmconfig_subtype.h"
#include "common/txt_err_code.h"
#include "kit/search_edit.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "test_registry.h"

namespace {

using Ids = QList<qint64>;

Ids Sorted(Ids ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

Ids Group(bool panel)
{
    std::list<long long> ids;
    CServiceManager::GetInstance()->GetAlarmType(panel ? ALARM_GROUP_ALARM_PANEL : ALARM_GROUP_DOOR, ids);
    return Ids(ids.begin(), ids.end());
}

void SetGroups(const Ids& panel, const Ids& door)
{
    std::list<long long> p(panel.begin(), panel.end());
    std::list<long long> d(door.begin(), door.end());
    QCOMPARE(CServiceManager::GetInstance()->InitAlarmSubType(p, d), 0);
}

Ids Listed(AlarmConfigSubType& dlg)
{
    QList<TreeItem*> all;
    dlg.Model()->GetChildItems(nullptr, all);
    Ids ids;
    for (const TreeItem* item : all)
        ids << item->bean.Id64();
    return Sorted(ids);
}

Ids Ticked(AlarmConfigSubType& dlg)
{
    Ids ids;
    dlg.Model()->GetCheckedIds(ids, TREE_NODE_ALARM_TYPE, true, true);
    return Sorted(ids);
}

// Ticks exactly these sub-types, one by one as the operator would.
void Tick(AlarmConfigSubType& dlg, const Ids& ids)
{
    dlg.Model()->UncheckAll();
    for (qint64 id : ids) {
        const QModelIndex index = dlg.Model()->FindIndexById(id, TREE_NODE_ALARM_TYPE);
        QVERIFY(index.isValid());
        QVERIFY(dlg.Model()->setData(index, Qt::Checked, Qt::CheckStateRole));
    }
}

void Press(AlarmConfigSubType& dlg, const char* button)
{
    QPushButton* b = dlg.findChild<QPushButton*>(QLatin1String(button));
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

QString ErrText(int code)
{
    return PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(code));
}

const Ids kPanelNamed = { 100001, 100002, 100003, 100004, 100005, 100006 }; // 100007 has no name
const Ids kDoorNamed = { 100400, 100401, 100402, 100403, 100404, 100405, 100406, 100407, 100408 };
const Ids kPanelDefault = { 100001, 100002, 100003 };
const Ids kDoorDefault = { 100400, 100401, 100402 };

} // namespace

class TstAlarmConfigSubType : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }
    void init()
    {
        CServiceManager::GetInstance()->SessionLogout();
        simctl::ResetSite();
        QCOMPARE(CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0), 0);
    }
    void cleanup() { simctl::ClearFaults(); }
    void cleanupTestCase() { CServiceManager::GetInstance()->SessionLogout(); }

    // Each group lists its own named sub-types and ticks those it holds.
    void listsItsGroup_data()
    {
        QTest::addColumn<bool>("panel");
        QTest::addColumn<Ids>("listed");
        QTest::addColumn<Ids>("ticked");
        QTest::newRow("alarm control panel") << true << kPanelNamed << kPanelDefault;
        QTest::newRow("door access control") << false << kDoorNamed << kDoorDefault;
    }
    void listsItsGroup()
    {
        QFETCH(bool, panel);
        QFETCH(Ids, listed);
        QFETCH(Ids, ticked);
        PopupLog pop;
        AlarmConfigSubType dlg(panel);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Add Alarm Type"));
        QCOMPARE(Listed(dlg), listed);
        QCOMPARE(Ticked(dlg), ticked);
        // A sub-type without a name is no failure worth a message.
        QCOMPARE(pop.Texts(), QStringList());
    }

    // OK stores the ticks as the dialog's group and writes the other back as it is;
    // Cancel stores nothing.
    void storesItsGroup_data()
    {
        QTest::addColumn<bool>("panel");
        QTest::addColumn<Ids>("ticks");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<Ids>("panelAfter");
        QTest::addColumn<Ids>("doorAfter");
        QTest::newRow("panel: none ticked") << true << Ids() << true << Ids() << kDoorDefault;
        QTest::newRow("panel: others ticked") << true << Ids { 100004, 100006 } << true << Ids { 100004, 100006 }
                                              << kDoorDefault;
        QTest::newRow("door: none ticked") << false << Ids() << true << kPanelDefault << Ids();
        QTest::newRow("door: one more") << false << Ids { 100400, 100401, 100402, 100408 } << true << kPanelDefault
                                        << Ids { 100400, 100401, 100402, 100408 };
        QTest::newRow("panel: cancel") << true << Ids() << false << kPanelDefault << kDoorDefault;
        QTest::newRow("door: cancel") << false << Ids() << false << kPanelDefault << kDoorDefault;
    }
    void storesItsGroup()
    {
        QFETCH(bool, panel);
        QFETCH(Ids, ticks);
        QFETCH(bool, ok);
        QFETCH(Ids, panelAfter);
        QFETCH(Ids, doorAfter);
        AlarmConfigSubType dlg(panel);
        dlg.show();
        Tick(dlg, ticks);
        Press(dlg, ok ? "btnOk" : "btnCancel");
        QCOMPARE(dlg.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(Sorted(Group(true)), panelAfter);
        QCOMPARE(Sorted(Group(false)), doorAfter);
    }

    // A sub-type of the group that the tree cannot show stays in the group.
    void unnamedSubTypeStays()
    {
        SetGroups({ 100001, 100007 }, kDoorDefault);
        AlarmConfigSubType dlg(true);
        QVERIFY(!Listed(dlg).contains(100007));
        Tick(dlg, { 100002 });
        Press(dlg, "btnOk");
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(Sorted(Group(true)), Ids({ 100002, 100007 }));
        QCOMPARE(Sorted(Group(false)), kDoorDefault);
    }

    void searchFilters()
    {
        AlarmConfigSubType dlg(false);
        dlg.show();
        auto* view = dlg.findChild<TreeViewEx*>(QStringLiteral("oAlarmTypeTree"));
        auto* search = dlg.findChild<SearchEdit*>(QStringLiteral("oSearchEdit"));
        QVERIFY(view && search);
        QLineEdit* box = search->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        const auto shown = [&] {
            Ids ids;
            for (int row = 0; row < dlg.Model()->rowCount(); ++row) {
                if (!view->isRowHidden(row, QModelIndex()))
                    ids << TreeModel::ItemFromIndex(dlg.Model()->index(row, 0))->bean.Id64();
            }
            return Sorted(ids);
        };
        QTest::mouseClick(box, Qt::LeftButton);
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClicks(box, QStringLiteral("remotely"));
        QCOMPARE(shown(), Ids({ 100407, 100408 }));
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("door c"));
        QCOMPARE(shown(), Ids({ 100405, 100408 }));
        QTest::mouseClick(search->findChild<QPushButton*>(QStringLiteral("ResetBtn")), Qt::LeftButton);
        QCOMPARE(shown(), kDoorNamed);
    }

    // Every failed call shows its text; OK is refused while the dialog does not
    // know what the groups hold, and neither group changes.
    void failures_data()
    {
        QTest::addColumn<bool>("panel");
        QTest::addColumn<QString>("op");
        QTest::addColumn<bool>("atOpen");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("sub-type list") << true << "AlarmGetSubTypeList" << true << false;
        QTest::newRow("one name: the others listed") << false << "AlarmGetSubTypeName" << true << true;
        QTest::newRow("own group at open") << true << "GetAlarmType" << true << false;
        // OK reads the other group first.
        QTest::newRow("panel: door group at OK") << true << "GetAlarmType" << false << false;
        QTest::newRow("door: panel group at OK") << false << "GetAlarmType" << false << false;
        QTest::newRow("panel: store") << true << "InitAlarmSubType" << false << false;
        QTest::newRow("door: store") << false << "InitAlarmSubType" << false << false;
    }
    void failures()
    {
        QFETCH(bool, panel);
        QFETCH(QString, op);
        QFETCH(bool, atOpen);
        QFETCH(bool, accepted);
        PopupLog pop;
        if (atOpen)
            simctl::FailNext(op.toStdString(), 1, SVC_ERR_TIMEOUT);
        AlarmConfigSubType dlg(panel);
        dlg.show();
        const Ids listed = Listed(dlg);
        if (!atOpen)
            simctl::FailNext(op.toStdString(), 1, SVC_ERR_TIMEOUT);
        // The operator unticks all that is shown: a stored guess would empty the group.
        Tick(dlg, {});
        Press(dlg, "btnOk");
        QStringList texts { ErrText(SVC_ERR_TIMEOUT) };
        if (!accepted && atOpen)
            texts << ErrText(SVC_ERR_TIMEOUT); // again on OK
        QCOMPARE(pop.Texts(), texts);
        QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
        QCOMPARE(dlg.isVisible(), !accepted);
        if (accepted) {
            // Only the sub-type the tree missed stays, with the unnamed one it never shows.
            const Ids own = panel ? kPanelDefault : kDoorDefault;
            Ids kept;
            for (qint64 id : own) {
                if (!listed.contains(id))
                    kept << id;
            }
            QCOMPARE(kept.size(), 1);
            QCOMPARE(Sorted(Group(panel)), kept);
            QCOMPARE(Sorted(Group(!panel)), panel ? kDoorDefault : kPanelDefault);
            return;
        }
        QCOMPARE(Sorted(Group(true)), kPanelDefault);
        QCOMPARE(Sorted(Group(false)), kDoorDefault);
        // Once the calls answer again, OK goes through (unless the dialog never read the groups).
        Press(dlg, "btnOk");
        QCOMPARE(dlg.result() == QDialog::Accepted, !atOpen);
    }
};

ORVANE_TEST(TstAlarmConfigSubType);
#include "tst_alarmconfig_subtype.moc"
