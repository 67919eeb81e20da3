// A failing service call on the group tab, the group contents page and the
// wall keyboard table: its text is shown and nothing changes, neither in the
// service nor on the page.
#include <QLineEdit>
#include <QtTest>

#include "common/txt_err_code.h"
#include "group/dev_manage_group.h"
#include "group/group_show_dev.h"
#include "group/keyboard_rt_wall_cfg.h"
#include "group/keyboard_rt_wall_dlg.h"
#include "group/rt_wall_info_model_ex.h"
#include "group_test_util.h"
#include "kit/treemodel.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace grouptest;

namespace {

// Every injected fault in this file uses this one code, so each test can compare the last popup
// with the text TxtErrCode gives for it and know the message came from the injected fault.
constexpr int kFailure = SVC_ERR_SERVER_BUSY;

// Reads column 0 of each top-level row in row order, so the comparison with the earlier snapshot
// also catches rows that were reordered, not only ones added or dropped.
QStringList TopNames(TreeModel* model)
{
    QStringList names;
    for (int r = 0; r < model->rowCount(); ++r)
        names << model->index(r, 0).data().toString();
    return names;
}

// The groups and members the service holds, one line each.
QStringList ServiceGroups()
{
    std::list<CGroupBean> groups;
    // The argument 1 is passed as it stands, and the result code is not looked at here; only the
    // filled list is used.
    Svc()->GroupQueryElement(groups, 1);
    QStringList lines;
    for (const CGroupBean& g : groups) {
        // Each line reads as the id, the group name and a colon, then the member camera names,
        // e.g. "3 Gates: Cam A Cam B", so a renamed group or a removed member changes the string.
        QString line = QString::number(g.id) + QLatin1Char(' ') + QString::fromStdString(g.name) + QLatin1Char(':');
        for (const CCameraBean& c : g.cameras)
            line += QLatin1Char(' ') + QString::fromStdString(c.name);
        lines << line;
    }
    return lines;
}

// Formats each service entry as "number=wallId", e.g. "1=42", in the same form PageWalls uses for
// the page.
QStringList ServiceWalls()
{
    std::list<CNetKBRTWallInfo> entries;
    Svc()->NetKBGetRTWall(entries);
    QStringList lines;
    for (const CNetKBRTWallInfo& e : entries)
        lines << QString::number(e.number) + QLatin1Char('=') + QString::number(e.wallId);
    return lines;
}

QStringList PageWalls(const KeyboardRTWallCfg& page)
{
    QStringList lines;
    for (const CNetKBRTWallInfo& e : page.Entries())
        lines << QString::number(e.number) + QLatin1Char('=') + QString::number(e.wallId);
    return lines;
}

// Row names in the page's own order, taken from the rows the contents page holds.
QStringList RowNames(const GroupShowDev& page)
{
    QStringList names;
    for (const CGroupCameraItem& row : page.Rows())
        names << row.name;
    return names;
}

// Fills the group-name edit of the open dialog and presses OK. A missing edit makes QVERIFY record
// a failure and return from this helper only, not from the calling test slot.
void NameAndOk(QWidget* w, const QString& name)
{
    QLineEdit* edit = w->findChild<QLineEdit*>(QStringLiteral("oGroupInfoAddEdit"));
    QVERIFY(edit);
    edit->setText(name);
    Click(w, "btnOk");
}

} // namespace

class TestGroupFaults : public QObject {
    Q_OBJECT

private slots:
    // Each test starts from a fresh demo state.
    void init() { StartDemo(); }
    void cleanup()
    {
        // Injected faults are cleared before the logout, so an unused FailNext left by a test that
        // stopped early cannot hit the logout or the next test.
        simctl::ClearFaults();
        Svc()->SessionLogout();
    }

    void groupTab_data()
    {
        // Each row names the service call to fail. The name goes to simctl::FailNext and also
        // chooses which page action triggers that call.
        QTest::addColumn<QString>("op");
        QTest::newRow("reload") << "GroupQueryElement";
        QTest::newRow("add") << "GroupAddElement";
        QTest::newRow("rename") << "GroupModifyElement";
    }
    void groupTab()
    {
        QFETCH(QString, op);
        DevManageGroup groups;
        groups.show();
        // The page and service snapshots are taken before the fault is armed. ServiceGroups itself
        // calls GroupQueryElement, so arming first would spend the single failure of the reload
        // row on the snapshot.
        const QStringList shown = TopNames(groups.GetTreeModel());
        const QStringList held = ServiceGroups();
        PopupLog popups;
        simctl::FailNext(op.toStdString(), 1, kFailure);
        // The scripted answer fills in the name dialog that the add and rename actions open.
        ModalScript script;
        script.Then([](QWidget* w) { NameAndOk(w, QStringLiteral("Gates")); });
        if (op == QLatin1String("GroupQueryElement")) {
            // Another client's change announces a new group list.
            CEventBean event;
            // The reload row is driven by an injected group-list change event, the way another
            // client's edit would arrive, not by a direct call.
            event.type = EVENT_GROUP_LIST_CHANGED;
            simctl::InjectEvent(EVENT_GROUP_DEVICE, event);
        } else if (op == QLatin1String("GroupAddElement")) {
            ORVANE_CHECKED(Click(&groups, "ScenebtnAdd"));
        } else {
            groups.ModifyGroup(kSpare);
        }
        // QTRY_COMPARE polls, because the error popup may appear only after the event loop has
        // run.
        QTRY_COMPARE(popups.Last(), TxtErrCode::GetInstance()->GetErrText(kFailure));
        QCOMPARE(TopNames(groups.GetTreeModel()), shown);
        QCOMPARE(ServiceGroups(), held);
    }

    void contentsPage_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("rename a camera") << "GroupSetCamera";
        QTest::newRow("remove a camera") << "GroupDeleteCamera";
    }
    void contentsPage()
    {
        QFETCH(QString, op);
        GroupShowDev page;
        page.show();
        // Loads the members of the kEntrances group into the page.
        page.showCamera(kEntrances);
        QVERIFY(page.Rows().size() > 1);
        const QStringList shown = RowNames(page);
        const QStringList held = ServiceGroups();
        // Checks just the first row by its elementId. The rename or delete then acts on that one
        // camera.
        page.GetModel()->CheckedIds() = { page.Rows().first().elementId };
        PopupLog popups;
        simctl::FailNext(op.toStdString(), 1, kFailure);
        ModalScript script;
        if (op == QLatin1String("GroupSetCamera")) {
            script.Then([](QWidget* w) { NameAndOk(w, QStringLiteral("Renamed")); });
            ORVANE_CHECKED(Click(&page, "oGroupModifyBtn"));
        } else {
            // Confirms the delete question with Yes, so the removal really reaches the service.
            script.Answer(true);
            ORVANE_CHECKED(Click(&page, "oGroupDelBtn"));
        }
        // Pending of 0 means every scripted dialog step ran. ORVANE_RETURN_IF_FAILED then stops
        // the slot if a check inside the script failed.
        QTRY_COMPARE(script.Pending(), 0);
        ORVANE_RETURN_IF_FAILED();
        QTRY_COMPARE(popups.Last(), TxtErrCode::GetInstance()->GetErrText(kFailure));
        // Waits until queued service events are delivered, plus a short grace, so a reload they
        // trigger has landed before the rows are compared.
        QVERIFY(simctl::WaitEventsDelivered());
        QTest::qWait(50);
        QCOMPARE(RowNames(page), shown);
        QCOMPARE(ServiceGroups(), held);
    }

    void wallTable_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("number walls") << "NetKBSetRTWall";
        QTest::newRow("edit a number") << "NetKBModifyRTWall";
        QTest::newRow("delete a number") << "NetKBRemoveRTWall";
        QTest::newRow("reload") << "NetKBGetRTWall";
    }
    void wallTable()
    {
        QFETCH(QString, op);
        // Numbers the first wall of "Wall Controller" through the service, so the page opens with
        // that single entry, which the test checks as number 1.
        std::list<long long> walls { WallsOf("Wall Controller").front() };
        QCOMPARE(Svc()->NetKBSetRTWall(walls), 0);
        KeyboardRTWallCfg page;
        page.show();
        QCOMPARE(page.Entries().size(), 1);
        const QStringList shown = PageWalls(page);
        const QStringList held = ServiceWalls();
        // Checks entry 1, which the modify and delete rows act on.
        page.GetModel()->CheckedNumbers() << 1;
        PopupLog popups;
        simctl::FailNext(op.toStdString(), 1, kFailure);
        ModalScript script;
        if (op == QLatin1String("NetKBSetRTWall")) {
            // Checks the first wall under the controller and presses the button. Because the
            // refused call leaves the dialog open, reject closes it so the script can finish.
            script.Then([](QWidget* w) {
                auto* dialog = qobject_cast<Keyboard_RTWall_Dlg*>(w);
                QVERIFY(dialog);
                TreeModel* model = dialog->GetTreeModel();
                const QModelIndex controller
                    = model->FindIndexById(simctl::DeviceIdByName("Wall Controller"), TREE_NODE_DEVICE);
                QVERIFY(model->rowCount(controller) > 0);
                model->setData(model->index(0, 0, controller), Qt::Checked, Qt::CheckStateRole);
                Click(w, "btnPublic");
                dialog->reject(); // the refusal keeps it open
            });
            ORVANE_CHECKED(Click(&page, "btn_AddRTWallInfo"));
        } else if (op == QLatin1String("NetKBModifyRTWall")) {
            script.Then([](QWidget* w) {
                // Enters 9 as the new number for the checked entry.
                w->findChild<QLineEdit*>(QStringLiteral("keyboardCode"))->setText(QStringLiteral("9"));
                Click(w, "btnPublic");
            });
            ORVANE_CHECKED(Click(&page, "btn_ModifyRTWallInfo"));
        } else if (op == QLatin1String("NetKBRemoveRTWall")) {
            script.Answer(true);
            ORVANE_CHECKED(Click(&page, "btn_DelRTWallInfo"));
        } else {
            // Calls the page's reload directly for the reload row.
            page.LoadWalls();
        }
        QTRY_COMPARE(popups.Last(), TxtErrCode::GetInstance()->GetErrText(kFailure));
        // Stops here if a check inside the dialog script failed, before the table comparisons.
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(PageWalls(page), shown);
        QCOMPARE(ServiceWalls(), held);
    }
};

ORVANE_TEST(TestGroupFaults);
#include "tst_group_faults.moc"
