// The alarm source step: the alarm-type tree by group, the device tree each
// picked type shows, the sources the add button records, the 128 limit, the
// sub-types of both groups, and failures of the stand-in.
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "alarm_src_fixture.h"
#include "alarmplan/alarm_src_panel.h"
#include "alarmplan/alarmconfig_source.h"
#include "alarmplan/alarmconfig_srclist.h"
#include "alarmplan/alarmconfig_subtype.h"
#include "common/txt_err_code.h"
#include "kit/treeviewex.h"
#include "modal_steps.h"
#include "popup_log.h"
#include "records_alarm.h"
#include "test_registry.h"
#include "tree_clicks.h"

namespace {

// Sub-type ids the fresh site offers: kForcedOpen and kHeldOpen under the door group, kZoneFire
// under the alarm-panel group.
constexpr long long kForcedOpen = 100400;
constexpr long long kHeldOpen = 100401;
constexpr long long kZoneFire = 100002;

} // namespace

// Each test builds a new AlarmConfigSource with Build. cleanup destroys it before clearing faults,
// so no widget lives across tests.
class TstAlarmConfigSource : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AlarmConfigSource> m_step;

    AlarmSrcPanel* Panel() { return m_step->GetSrcPanel(); }
    TreeModel* Types() { return m_step->GetTypeModel(); }
    TreeViewEx* TypeView() { return m_step->findChild<TreeViewEx*>(QStringLiteral("oAlarmTypeTree")); }
    // Copies the sources the step has recorded so far, in list order.
    QList<CAlarmSrcBean> Listed()
    {
        QList<CAlarmSrcBean> out;
        m_step->GetSrcList(out);
        return out;
    }

    // InitSrcList runs before show, so a plan's rules are listed from the start. The result of
    // waiting for the window to be exposed is returned so tests can QVERIFY it before clicking.
    bool Build(std::list<CAlarmLinkRule> rules = {})
    {
        m_step.reset(new AlarmConfigSource);
        m_step->resize(1200, 700);
        m_step->InitSrcList(rules);
        m_step->show();
        return QTest::qWaitForWindowExposed(m_step.get());
    }
    // Scans only the top-level rows. A row matches when its id equals the group and it is not an
    // alarm-type node, so a type whose id equals a group number is not taken. Gives nullptr when
    // no row matches.
    TreeItem* GroupNode(int group)
    {
        for (int r = 0; r < Types()->rowCount(); ++r) {
            TreeItem* item = TreeModel::ItemFromIndex(Types()->index(r, 0));
            if (item && item->bean.Id64() == group && item->bean.nodeType != TREE_NODE_ALARM_TYPE)
                return item;
        }
        return nullptr;
    }
    // Sorted ascending, so comparisons do not depend on tree order. A missing group gives an empty
    // list.
    QList<qint64> TypesOf(int group)
    {
        QList<qint64> ids;
        if (TreeItem* node = GroupNode(group)) {
            for (TreeItem* child : node->children)
                ids << child->bean.Id64();
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Gives nullptr when either the group or the type is missing; a missing group iterates an
    // empty list.
    TreeItem* TypeNode(int group, qint64 type)
    {
        TreeItem* node = GroupNode(group);
        for (TreeItem* child : node ? node->children : QList<TreeItem*>()) {
            if (child->bean.Id64() == type)
                return child;
        }
        return nullptr;
    }
    // Clicks the node's row away from its buttons, or on the button with that id.
    bool ClickType(TreeItem* item, long buttonId = -1)
    {
        if (!item)
            return false;
        // Expanding every node makes child rows visible, and scrollTo brings the row into the
        // viewport; without these visualRect could be invalid.
        TypeView()->expandAll();
        const QModelIndex index = Types()->FindIndex(item);
        TypeView()->scrollTo(index);
        QTest::qWait(20); // painted: the buttons have their places
        const QRect rect = TypeView()->visualRect(index);
        if (!rect.isValid())
            return false;
        // By default the click lands 30 px into the row, past its left edge, on the label and not
        // on a button.
        int x = rect.left() + 30;
        if (buttonId >= 0) {
            x = -1;
            // Walks the row from left to right and stops at the first pixel where ButtonIdAt
            // reports the wanted id. If no pixel matches, nothing is clicked.
            for (int at = rect.left(); at <= rect.right() && x < 0; ++at) {
                if (TypeView()->ButtonIdAt(item, at) == buttonId)
                    x = at;
            }
            if (x < 0)
                return false;
        }
        QTest::mouseClick(TypeView()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, rect.center().y()));
        return true;
    }
    bool Pick(int group, qint64 type) { return ClickType(TypeNode(group, type)); }
    // btnStep1 is the button that records the ticked channels as sources.
    void Add() { m_step->findChild<QPushButton*>(QStringLiteral("btnStep1"))->click(); }
    bool HasNode(qint64 id, int nodeType) { return treetest::NodeById(Panel(), id, nodeType) != nullptr; }

private slots:
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }
    void init() { QVERIFY(srctest::FreshSite()); }
    void cleanup()
    {
        m_step.reset();
        simctl::ClearFaults();
    }
    void cleanupTestCase() { CServiceManager::GetInstance()->SessionLogout(); }

    void typeTreeByGroup()
    {
        QVERIFY(Build());
        // The type tree has one top-level row per group, eight rows in all.
        QCOMPARE(Types()->rowCount(), 8); // 5000 to 5007; the event group has no node
        for (int group = ALARM_GROUP_DEVICE; group <= ALARM_GROUP_EXTERNAL; ++group)
            QVERIFY2(GroupNode(group), qPrintable(QString::number(group)));
        QList<TreeItem*> all;
        Types()->GetChildItems(nullptr, all);
        for (TreeItem* item : all) // its type is offered nowhere
            QVERIFY(item->bean.Id64() != 1200);
        // Recoveries cannot start a plan.
        QVERIFY(!TypesOf(ALARM_GROUP_DEVICE).contains(ALARM_TYPE_DEVICE_ONLINE));
        QVERIFY(TypesOf(ALARM_GROUP_DEVICE).contains(ALARM_TYPE_DEVICE_OFFLINE));
        QVERIFY(!TypesOf(ALARM_GROUP_VIDEO).contains(ALARM_TYPE_MOTION_END));
        // The external group offers exactly types 0 and 1.
        QCOMPARE(TypesOf(ALARM_GROUP_EXTERNAL), (QList<qint64> { 0, 1 }));
        QCOMPARE(TypeNode(ALARM_GROUP_EXTERNAL, 1)->bean.name, QStringLiteral("Hitec Emergency Bell"));
        // Only the sub-type groups carry add and delete buttons.
        QCOMPARE(GroupNode(ALARM_GROUP_DOOR)->buttons.value(0).first, int(AlarmConfigSource::BtnAddSubType));
        QVERIFY(GroupNode(ALARM_GROUP_VIDEO)->buttons.isEmpty());
        QCOMPARE(TypeNode(ALARM_GROUP_DOOR, kForcedOpen)->buttons.value(0).first,
            int(AlarmConfigSource::BtnDelSubType));
        QCOMPARE(TypeNode(ALARM_GROUP_DOOR, kForcedOpen)->bean.name, QStringLiteral("Door Forced Open"));
        // Nothing picked: no device, and add only explains.
        QCOMPARE(Panel()->GetTreeModel()->rowCount(), 0);
        PopupLog pop;
        Add();
        QCOMPARE(pop.Texts(), QStringList { QStringLiteral("Please select at least one channel.") });
    }

    // kind -1 means the picked type lists devices without channels; otherwise position is the
    // channel's index among channels of that kind on the device.
    void pickedTypeFiltersDevices_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<int>("kind"); // -1: device nodes only
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("notShown"); // a device of another type
        QTest::newRow("device") << int(ALARM_GROUP_DEVICE) << qint64(ALARM_TYPE_DEVICE_OFFLINE)
                                << QByteArray("NVR Lobby") << -1 << 0 << QByteArray("VMS Branch");
        QTest::newRow("video") << int(ALARM_GROUP_VIDEO) << qint64(ALARM_TYPE_MOTION_START)
                               << QByteArray("NVR Lobby") << int(CHANNEL_TYPE_VIDEO) << 2
                               << QByteArray("Door Controller");
        QTest::newRow("alarm input") << int(ALARM_GROUP_ALARM_INPUT) << qint64(ALARM_TYPE_ALARM_INPUT_START)
                                     << QByteArray("Door Controller") << int(CHANNEL_TYPE_ALARM_IN) << 1
                                     << QByteArray("Wall Controller");
        QTest::newRow("panel sub-type") << int(ALARM_GROUP_ALARM_PANEL) << kZoneFire << QByteArray("Alarm Panel")
                                        << int(CHANNEL_TYPE_ALARM_POINT) << 3 << QByteArray("Door Controller");
        QTest::newRow("door sub-type") << int(ALARM_GROUP_DOOR) << kHeldOpen << QByteArray("Door Controller")
                                       << int(CHANNEL_TYPE_DOOR) << 0 << QByteArray("Alarm Panel");
        // Bell types 0 and 1 select ring channels 0 and 1 of the same device, and each hides the
        // other ring.
        QTest::newRow("bell type 0") << int(ALARM_GROUP_EXTERNAL) << qint64(0) << QByteArray("Door Controller")
                                     << int(CHANNEL_TYPE_RING) << 0 << QByteArray("NVR Lobby");
        QTest::newRow("bell type 1") << int(ALARM_GROUP_EXTERNAL) << qint64(1) << QByteArray("Door Controller")
                                     << int(CHANNEL_TYPE_RING) << 1 << QByteArray("NVR Lobby");
    }
    void pickedTypeFiltersDevices()
    {
        QFETCH(int, group);
        QFETCH(qint64, type);
        QFETCH(QByteArray, device);
        QFETCH(int, kind);
        QFETCH(int, position);
        QFETCH(QByteArray, notShown);
        QVERIFY(Build());
        QVERIFY(Pick(group, type));
        QCOMPARE(m_step->GetCurrentGroup(), group);

        const long long devId = srctest::DevId(device);
        // A device that has none of the picked type's channels does not appear at all.
        QVERIFY(!treetest::NodeById(Panel(), srctest::DevId(notShown), TREE_NODE_DEVICE));
        long long id = devId;
        if (kind < 0) {
            TreeItem* node = treetest::NodeById(Panel(), devId, TREE_NODE_DEVICE);
            QVERIFY(node);
            QVERIFY(!node->HasChildren());
            QVERIFY(!node->bean.name.contains(QLatin1Char('('))); // no counts
        } else {
            id = srctest::ChnId(device, kind, position);
            // Channel ids must be above 0xFFFFFFFF, so a channel id cut to 32 bits would fail the
            // lookup and the comparison of recorded sources.
            QVERIFY(id > 0xFFFFFFFFLL);
            QVERIFY(Panel()->GetTreeModel()->FindIndexById(id, TREE_NODE_ANY).isValid());
        }
        if (kind == CHANNEL_TYPE_RING) // the other bell's ring is left out
            QVERIFY(!Panel()->GetTreeModel()->FindIndexById(srctest::ChnId(device, kind, 1 - position), TREE_NODE_ANY)
                         .isValid());

        // Adding records what the group says, with the whole 64-bit id.
        TreeItem* item = nullptr;
        // Device rows are searched as TREE_NODE_DEVICE and channels as any node type; the item
        // found is ticked through the model as a user would tick it.
        QVERIFY(Panel()->GetTreeModel()->FindItemById(nullptr, id, kind < 0 ? TREE_NODE_DEVICE : TREE_NODE_ANY, item));
        QVERIFY(Panel()->GetTreeModel()->setData(Panel()->GetTreeModel()->FindIndex(item), Qt::Checked,
            Qt::CheckStateRole));
        Add();
        // Plain groups record (type, 0, id). The door and panel groups record their parent alarm
        // type with the picked sub-type as the second field, and a bell type records alarm-input
        // start with 0.
        CAlarmSrcBean expected(int(type), 0, id);
        if (group == ALARM_GROUP_ALARM_PANEL)
            expected = CAlarmSrcBean(ALARM_TYPE_ALARM_PANEL, int(type), id);
        else if (group == ALARM_GROUP_DOOR)
            expected = CAlarmSrcBean(ALARM_TYPE_DOOR_ACCESS, int(type), id);
        else if (group == ALARM_GROUP_EXTERNAL) // the bell type only picks the rings
            expected = CAlarmSrcBean(ALARM_TYPE_ALARM_INPUT_START, 0, id);
        QCOMPARE(Listed(), QList<CAlarmSrcBean> { expected });
        // After Add, the ticked node is no longer checked.
        QVERIFY(Panel()->GetTreeModel()->FindIndex(item).data(Qt::CheckStateRole) != Qt::Checked);
    }

    // Clicking a group's own row clears the pick: no group, type -1, and an empty device tree.
    void groupNodeShowsNothing()
    {
        QVERIFY(Build());
        QVERIFY(Pick(ALARM_GROUP_VIDEO, ALARM_TYPE_MOTION_START));
        QVERIFY(Panel()->GetTreeModel()->rowCount() > 0);
        QVERIFY(ClickType(GroupNode(ALARM_GROUP_VIDEO)));
        QCOMPARE(m_step->GetCurrentGroup(), int(AlarmConfigSource::kNoGroup));
        QCOMPARE(m_step->GetCurrentType(), -1);
        QCOMPARE(Panel()->GetTreeModel()->rowCount(), 0);
    }

    void sourcesSyncWithoutDuplicates()
    {
        // The plan's own sources come first, in order; adds append, once each.
        const long long cam1 = srctest::ChnId("NVR Lobby", CHANNEL_TYPE_VIDEO, 0);
        const long long cam2 = srctest::ChnId("NVR Lobby", CHANNEL_TYPE_VIDEO, 1);
        const long long ring = srctest::ChnId("Door Controller", CHANNEL_TYPE_RING, 0);
        // Trace: the plan lists ring and then cam2. Adding cam1 and cam2 appends only cam1, since
        // cam2 is already listed. Adding cam1 again appends nothing, which leaves three sources.
        std::list<CAlarmLinkRule> rules(2);
        rules.front().source = CAlarmSrcBean(ALARM_TYPE_ALARM_INPUT_START, 0, ring);
        rules.back().source = CAlarmSrcBean(ALARM_TYPE_MOTION_START, 0, cam2);
        QVERIFY(Build(rules));
        QVERIFY(Pick(ALARM_GROUP_VIDEO, ALARM_TYPE_MOTION_START));
        QVERIFY(treetest::Tick(Panel(), cam1, TREE_NODE_VIDEO));
        QVERIFY(treetest::Tick(Panel(), cam2, TREE_NODE_VIDEO));
        Add();
        QVERIFY(treetest::Tick(Panel(), cam1, TREE_NODE_VIDEO));
        Add();
        QCOMPARE(Listed(),
            (QList<CAlarmSrcBean> { { ALARM_TYPE_ALARM_INPUT_START, 0, ring }, { ALARM_TYPE_MOTION_START, 0, cam2 },
                { ALARM_TYPE_MOTION_START, 0, cam1 } }));
        // Another type of the same camera is another source.
        QVERIFY(Pick(ALARM_GROUP_VIDEO, ALARM_TYPE_MOTION_START + 2));
        QVERIFY(treetest::Tick(Panel(), cam1, TREE_NODE_VIDEO));
        Add();
        QCOMPARE(Listed().size(), 4);
        QCOMPARE(Listed().last(), CAlarmSrcBean(ALARM_TYPE_MOTION_START + 2, 0, cam1));
    }

    void limitOf128Sources()
    {
        // 120 sources listed: eight more ticks are taken, the ninth is undone.
        std::list<CAlarmLinkRule> rules(120);
        long long n = 0;
        for (CAlarmLinkRule& rule : rules)
            rule.source = CAlarmSrcBean(ALARM_TYPE_DEVICE_OFFLINE, 0, 0x7000000000LL + n++);
        QVERIFY(Build(rules));
        QVERIFY(Pick(ALARM_GROUP_VIDEO, ALARM_TYPE_MOTION_START));
        PopupLog pop;
        for (int i = 0; i < 8; ++i)
            QVERIFY(treetest::Tick(Panel(), srctest::ChnId("NVR Lobby", CHANNEL_TYPE_VIDEO, i), TREE_NODE_VIDEO));
        QCOMPARE(pop.Count(), 0);
        const long long ninth = srctest::ChnId("NVR Lobby", CHANNEL_TYPE_VIDEO, 8);
        // The limit is enforced when ticking, not at Add: 120 listed plus 8 ticked reaches 128, so
        // the ninth tick is undone and a message pops up.
        treetest::Tick(Panel(), ninth, TREE_NODE_VIDEO);
        QCOMPARE(pop.Texts(),
            QStringList { QStringLiteral("The number of selected alarm sources reached the upper limit.") });
        QCOMPARE(pop.First()->nType, 1);
        QList<CHN_ID> ticked;
        // GetCheckedChns fills the ticked channels and returns false when none are ticked, as the
        // check after the limit is reached shows.
        QVERIFY(Panel()->GetCheckedChns(ticked, false));
        QCOMPARE(ticked.size(), 8);
        QVERIFY(!ticked.contains(ninth));
        Add();
        // 120 listed plus 8 added gives exactly 128.
        QCOMPARE(Listed().size(), 128);
        // Full: any tick is undone.
        treetest::Tick(Panel(), ninth, TREE_NODE_VIDEO);
        QVERIFY(!Panel()->GetCheckedChns(ticked, false));
    }

    void subTypesOfBothGroups_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<qint64>("subType");
        QTest::newRow("door") << int(ALARM_GROUP_DOOR) << kForcedOpen;
        QTest::newRow("panel") << int(ALARM_GROUP_ALARM_PANEL) << kZoneFire;
    }
    void subTypesOfBothGroups()
    {
        QFETCH(int, group);
        QFETCH(qint64, subType);
        QVERIFY(Build());
        QVERIFY(TypesOf(group).contains(subType));
        // The other sub-type group is recorded first, to show that removing or adding leaves it
        // untouched.
        const int other = group == ALARM_GROUP_DOOR ? ALARM_GROUP_ALARM_PANEL : ALARM_GROUP_DOOR;
        const QList<qint64> otherTypes = TypesOf(other);

        // Its delete button takes it out of the group, without a question, shortly after.
        QVERIFY(ClickType(TypeNode(group, subType), AlarmConfigSource::BtnDelSubType));
        // Right after the click the node is still there; it goes away only later, so QTRY waits up
        // to two seconds.
        QVERIFY(TypesOf(group).contains(subType));
        QTRY_VERIFY_WITH_TIMEOUT(!TypesOf(group).contains(subType), 2000);
        QCOMPARE(TypesOf(other), otherTypes);

        // The group's add button opens the dialog of that group: OK with it ticked puts it back.
        ModalSteps modals;
        bool rightGroup = false;
        modals.Then([&](QWidget* w) {
            auto* dlg = qobject_cast<AlarmConfigSubType*>(w);
            QVERIFY(dlg);
            const QModelIndex index = dlg->Model()->FindIndexById(subType, TREE_NODE_ALARM_TYPE);
            rightGroup = index.isValid(); // listed only in its own group's dialog
            dlg->Model()->setData(index, Qt::Checked, Qt::CheckStateRole);
            QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        QVERIFY(ClickType(GroupNode(group), AlarmConfigSource::BtnAddSubType));
        QTRY_VERIFY(modals.Done());
        QVERIFY(rightGroup);
        QTRY_VERIFY_WITH_TIMEOUT(TypesOf(group).contains(subType), 2000);
        QCOMPARE(TypesOf(other), otherTypes);

        // Cancel stores nothing.
        QVERIFY(ClickType(TypeNode(group, subType), AlarmConfigSource::BtnDelSubType));
        QTRY_VERIFY_WITH_TIMEOUT(!TypesOf(group).contains(subType), 2000);
        modals.Then([subType](QWidget* w) {
            auto* dlg = qobject_cast<AlarmConfigSubType*>(w);
            QVERIFY(dlg);
            dlg->Model()->setData(dlg->Model()->FindIndexById(subType, TREE_NODE_ALARM_TYPE), Qt::Checked,
                Qt::CheckStateRole);
            QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
        });
        QVERIFY(ClickType(GroupNode(group), AlarmConfigSource::BtnAddSubType));
        QTRY_VERIFY(modals.Done());
        // A fixed wait gives a delayed change time to show before the sub-type is checked as still
        // absent.
        QTest::qWait(700);
        QVERIFY(!TypesOf(group).contains(subType));

        // A plan that uses it brings it back.
        std::list<CAlarmLinkRule> rules(1);
        rules.front().source = CAlarmSrcBean(
            group == ALARM_GROUP_DOOR ? ALARM_TYPE_DOOR_ACCESS : ALARM_TYPE_ALARM_PANEL, int(subType), 1);
        m_step->InitSrcList(rules);
        QVERIFY(TypesOf(group).contains(subType));
        // No dialog opened that no step expected.
        QVERIFY(modals.unexpected.isEmpty());
    }

    void channelQueryFailure()
    {
        QVERIFY(Build());
        QVERIFY(Pick(ALARM_GROUP_VIDEO, ALARM_TYPE_MOTION_START));
        const long long cam1 = srctest::ChnId("NVR Lobby", CHANNEL_TYPE_VIDEO, 0);
        QVERIFY(treetest::Tick(Panel(), cam1, TREE_NODE_VIDEO));
        PopupLog pop;
        // Every channel-list query now fails, so picking any type that needs channels shows the
        // error.
        simctl::FailAlways("DevGetChannelList", SVC_ERR_NOT_FOUND);
        QVERIFY(Pick(ALARM_GROUP_VCA, 901));
        QCOMPARE(pop.Texts(), QStringList { TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NOT_FOUND) });
        // The device tree is cleared, so the channel ticked before the failure is gone, while the
        // pick stays on the VCA group.
        QVERIFY(!HasNode(cam1, TREE_NODE_VIDEO));
        // The list and the pick are kept.
        QCOMPARE(m_step->GetCurrentGroup(), int(ALARM_GROUP_VCA));
        QVERIFY(Listed().isEmpty());
        simctl::ClearFaults();
        // Once the fault is cleared, picking video again shows the camera's channel.
        QVERIFY(Pick(ALARM_GROUP_VIDEO, ALARM_TYPE_MOTION_START));
        QVERIFY(HasNode(cam1, TREE_NODE_VIDEO));
    }

    void typeQueryFailure()
    {
        QVERIFY(Build());
        PopupLog pop;
        // One failure of the type query: the device group's query fails, and the later groups
        // still get their types.
        simctl::FailNext("GetAlarmType", 1, SVC_ERR_NOT_FOUND);
        m_step->InitAlarmType();
        QCOMPARE(pop.Texts(), QStringList { TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NOT_FOUND) });
        // The first group stays, empty; the others are whole.
        QVERIFY(GroupNode(ALARM_GROUP_DEVICE));
        QVERIFY(TypesOf(ALARM_GROUP_DEVICE).isEmpty());
        QVERIFY(TypesOf(ALARM_GROUP_VIDEO).contains(ALARM_TYPE_MOTION_START));
    }

    void subTypeRemovalFailure()
    {
        QVERIFY(Build());
        PopupLog pop;
        // A refused sub-type removal shows the error, and the node is still there after the delay
        // that a successful removal takes.
        simctl::FailNext("RemoveAlarmSubType", 1, SVC_ERR_NOT_FOUND);
        QVERIFY(ClickType(TypeNode(ALARM_GROUP_DOOR, kHeldOpen), AlarmConfigSource::BtnDelSubType));
        QCOMPARE(pop.Texts(), QStringList { TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NOT_FOUND) });
        QTest::qWait(700);
        QVERIFY(TypesOf(ALARM_GROUP_DOOR).contains(kHeldOpen));
    }

    void brandNameFailure()
    {
        // Even when GetSysConfig always fails, the system group is built and its name is not
        // empty.
        simctl::FailAlways("GetSysConfig", SVC_ERR_NOT_FOUND);
        QVERIFY(Build());
        QVERIFY(GroupNode(ALARM_GROUP_SYSTEM));
        QVERIFY(!GroupNode(ALARM_GROUP_SYSTEM)->bean.name.isEmpty());
    }
};

ORVANE_TEST(TstAlarmConfigSource);
#include "tst_alarmconfig_source.moc"
