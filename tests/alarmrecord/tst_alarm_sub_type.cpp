// The alarm sub-type picker: at most 16, the two kinds, moving both ways,
// the choice handed back only as confirmed.
#include <QtTest>

#include "alarm_test_util.h"
#include "alarmrecord/alarm_sub_type.h"
#include "alarmrecord/alarm_sub_type_model.h"
#include "kit/treemodel.h"
#include "popup_log.h"
#include "test_registry.h"

using namespace alarmtest;

namespace {

// Asks the service for the library's sub-type ids and copies them into a QList in the order they
// were returned.
QList<qint64> LibraryIds()
{
    std::list<long long> ids;
    CServiceManager::GetInstance()->AlarmGetSubTypeList(ids);
    return QList<qint64>(ids.begin(), ids.end());
}

// Ids the library does not list: they stay chosen all the same.
QList<qint64> Unlisted(int n)
{
    QList<qint64> out;
    for (int i = 0; i < n; ++i)
        out << 900000 + i;
    return out;
}

} // namespace

class TstAlarmSubType : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    // Each case logs its session out, so the next init starts without one.
    void cleanup() { CServiceManager::GetInstance()->SessionLogout(); }

    void kinds_data()
    {
        QTest::addColumn<qlonglong>("id");
        QTest::addColumn<bool>("door");
        // The door range runs from 100400 to 100999 with both ends included; the values just
        // outside each end are not door sub-types.
        QTest::newRow("just below") << 100399LL << false;
        QTest::newRow("first") << 100400LL << true;
        QTest::newRow("last") << 100999LL << true;
        QTest::newRow("just above") << 101000LL << false;
    }
    void kinds()
    {
        QFETCH(qlonglong, id);
        QFETCH(bool, door);
        QCOMPARE(AlarmSubTypeModel::IsDoorSubType(id), door);
    }

    void limitOfSixteen_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("ticked");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("messages");
        // Sixteen is the cap. With 14 chosen and 5 ticked, only 2 fit, and one message says so.
        // With 14 chosen and 2 ticked, the total is exactly 16, so there is no message. With 16
        // chosen, nothing is added and one message appears. With nothing ticked, the add is
        // refused with a message.
        QTest::newRow("16 chosen: refused at once") << 16 << 0 << 0 << 1;
        QTest::newRow("14 chosen, 5 ticked: two more") << 14 << 5 << 2 << 1;
        QTest::newRow("14 chosen, 2 ticked: both") << 14 << 2 << 2 << 0;
        QTest::newRow("nothing ticked") << 0 << 0 << 0 << 1;
    }
    void limitOfSixteen()
    {
        QFETCH(int, chosen);
        QFETCH(int, ticked);
        QFETCH(int, added);
        QFETCH(int, messages);
        const QList<qint64> library = LibraryIds();
        QVERIFY(library.size() >= ticked);
        PopupLog popups;
        AlarmSubType picker;
        picker.SetSelectedSubTypes(Unlisted(chosen));
        // Ticks the first `ticked` ids that the library lists in the tree.
        picker.GetTreeModel()->SetCheckedIds(library.mid(0, ticked), TREE_NODE_ALARM_TYPE);
        // The slot is invoked by name, so it must stay invokable as on_btnAdd_clicked.
        QMetaObject::invokeMethod(&picker, "on_btnAdd_clicked");
        QList<qint64> result;
        picker.GetSelectedSubTypes(result);
        QCOMPARE(result.size(), chosen + added);
        // Ids chosen earlier stay first and in their original order, with any added ids after
        // them.
        QCOMPARE(result.mid(0, chosen), Unlisted(chosen));
        QCOMPARE(popups.Count(), messages);
        // The added ones left the tree; nothing there stays ticked.
        QList<qint64> stillTicked;
        picker.GetTreeModel()->GetCheckedIds(stillTicked, TREE_NODE_ALARM_TYPE, true, false);
        QVERIFY(stillTicked.isEmpty());
    }

    void removeGoesBackToTheTree()
    {
        const QList<qint64> library = LibraryIds();
        QVERIFY(library.size() >= 2);
        PopupLog popups;
        AlarmSubType picker;
        picker.SetSelectedSubTypes(library.mid(0, 2));
        // With nothing checked in the table, the delete only prompts and the selection is
        // unchanged.
        QMetaObject::invokeMethod(&picker, "on_btnDel_clicked");
        QCOMPARE(popups.Last(), QStringLiteral("Please select at least one item."));
        picker.GetTableModel()->checkedIds = { library[0] };
        QMetaObject::invokeMethod(&picker, "on_btnDel_clicked");
        QList<qint64> result;
        picker.GetSelectedSubTypes(result);
        // After checking library[0] in the table and deleting, only library[1] remains chosen.
        QCOMPARE(result, library.mid(1, 1));
        // Ticking library[0] in the tree and reading it back shows that the removed id has
        // returned to the tree.
        picker.GetTreeModel()->SetCheckedIds({ library[0] }, TREE_NODE_ALARM_TYPE);
        QList<qint64> back;
        picker.GetTreeModel()->GetCheckedIds(back, TREE_NODE_ALARM_TYPE, true, false);
        QCOMPARE(back, library.mid(0, 1));
    }
};

ORVANE_TEST(TstAlarmSubType);
#include "tst_alarm_sub_type.moc"
