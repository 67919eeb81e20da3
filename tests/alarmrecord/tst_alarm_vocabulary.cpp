// The alarm vocabulary: type, group and level names, level colours.
#include <QtTest>

#include "alarm_test_util.h"
#include "alarmrecord/alarm_level_check.h"
#include "alarmrecord/alarm_level_combo_box.h"
#include "alarmrecord/alarm_record_form.h"
#include "alarmrecord/alarm_type_combo_box.h"
#include "alarmrecord/alarm_vocabulary.h"
#include "alarmrecord/user_combo_box.h"
#include "kit/custom_check.h"
#include "common/txt_err_code.h"
#include "popup_log.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <QCheckBox>
#include <QFrame>
#include <QTabWidget>
#include <QVBoxLayout>
#include "test_registry.h"

// Qt Test cases for the alarm name and colour tables, the type, level and user combo boxes, the
// level colour square and the record form's tab switch. Every case runs against the site that
// initTestCase prepares once.
class TstAlarmVocabulary : public QObject {
    Q_OBJECT

private slots:
    // FreshSite(false) must succeed before any case runs, so a failed setup stops the whole class
    // instead of failing each case on its own.
    void initTestCase() { QVERIFY(alarmtest::FreshSite(false)); }

    // Each row gives a type, a sub-type and the name GetAlarmTypeName must return when its first
    // argument is 0. An empty name marks a type the table does not know, such as 2, which falls
    // between known entries, or 99999.
    void typeNames_data()
    {
        QTest::addColumn<qlonglong>("type");
        QTest::addColumn<qlonglong>("subType");
        QTest::addColumn<QString>("name");
        QTest::newRow("first of the table") << 1LL << -1LL << "Disk Offline";
        QTest::newRow("a gap in the first range") << 2LL << -1LL << "";
        QTest::newRow("manual") << 1200LL << 0LL << "Manual Alarm";
        // Type 501 with a large sub-type still gives its own motion name, so this sub-type does
        // not change the name of type 501.
        QTest::newRow("sub-type ignored elsewhere") << 501LL << 100101LL << "Motion Detection Started";
        // 701 with sub-type 7 and 801 with -1 give their type-level names rather than an empty
        // string, so an unrecognised sub-type falls back to the type's name.
        QTest::newRow("panel without a known sub-type") << 701LL << 7LL << "Alarm Control Panel";
        QTest::newRow("door without a known sub-type") << 801LL << -1LL << "Door Access Control";
        QTest::newRow("unknown") << 99999LL << 0LL << "";
    }
    void typeNames()
    {
        QFETCH(qlonglong, type);
        QFETCH(qlonglong, subType);
        QFETCH(QString, name);
        QCOMPARE(AlarmRecordForm::GetAlarmTypeName(0, type, subType), name);
    }

    // Takes the first sub-type id that the service lists and checks that GetAlarmTypeName, with
    // first argument 1, returns the name the service reports for that id.
    void subTypeNamesComeFromTheService()
    {
        std::list<long long> ids;
        QCOMPARE(CServiceManager::GetInstance()->AlarmGetSubTypeList(ids), 0);
        QVERIFY(!ids.empty());
        std::string name;
        QCOMPARE(CServiceManager::GetInstance()->AlarmGetSubTypeName(ids.front(), name), 0);
        // Ids from 100400 to 100999 are paired with type 801, the door type in typeNames_data, and
        // any other id with 701, the panel type. For example, 100450 gives 801 and 100101 gives
        // 701.
        const long long type = ids.front() >= 100400 && ids.front() <= 100999 ? 801 : 701;
        QCOMPARE(AlarmRecordForm::GetAlarmTypeName(1, type, ids.front()), QString::fromStdString(name));
    }

    void namesAreCopies()
    {
        // Two names taken together stay two names.
        const QString a = AlarmRecordForm::GetAlarmTypeName(0, 1, 0);
        // b is looked up while a is still held, and both are then compared, so a must keep its
        // text after the second lookup.
        const QString b = AlarmRecordForm::GetAlarmTypeName(0, 19, 0);
        QCOMPARE(a, QStringLiteral("Disk Offline"));
        QCOMPARE(b, QStringLiteral("Device Offline"));
        // Joins two level names in one expression. Indices 0 and 4 give "Level 1" and "Level 5",
        // which shows that level indices are zero-based while the names are one-based.
        QCOMPARE(AlarmRecordForm::GetAlarmLevelName(0) + AlarmRecordForm::GetAlarmLevelName(4),
            QStringLiteral("Level 1Level 5"));
    }

    // Levels 0 to 4 map to "Level 1" to "Level 5", with colours going from red towards yellow. The
    // out-of-range levels 5 and -1 give an empty name and white.
    void levels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("color");
        QTest::newRow("0") << 0 << "Level 1" << QColor(255, 0, 0);
        QTest::newRow("2") << 2 << "Level 3" << QColor(255, 120, 0);
        QTest::newRow("4") << 4 << "Level 5" << QColor(255, 206, 57);
        QTest::newRow("5") << 5 << "" << QColor(255, 255, 255);
        QTest::newRow("-1") << -1 << "" << QColor(255, 255, 255);
    }
    void levels()
    {
        QFETCH(int, level);
        QFETCH(QString, name);
        QFETCH(QColor, color);
        QCOMPARE(AlarmRecordForm::GetAlarmLevelName(level), name);
        QCOMPARE(AlarmRecordForm::GetAlarmLevelColor(level), color);
    }

    // The texts are looked up here and only compared in groupsAndStates. Groups 5000 and 5007 are
    // known, 4999 is not, and bell index 2 gives an empty name.
    void groupsAndStates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("group 5000") << AlarmRecordForm::GetAlarmGroupName(5000) << "Device";
        QTest::newRow("group 5007") << AlarmRecordForm::GetAlarmGroupName(5007) << "External Alarm";
        QTest::newRow("group 4999") << AlarmRecordForm::GetAlarmGroupName(4999) << "";
        QTest::newRow("acknowledged") << AlarmRecordForm::GetCheckStatusText(true) << "Acknowledged";
        QTest::newRow("not acknowledged") << AlarmRecordForm::GetCheckStatusText(false) << "Not Acknowledged";
        QTest::newRow("bell 0") << AlarmRecordForm::GetEmergencyBellName(0) << "Seho Emergency Bell";
        QTest::newRow("bell 2") << AlarmRecordForm::GetEmergencyBellName(2) << "";
    }
    void groupsAndStates()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void typeComboModes()
    {
        AlarmTypeComboBox combo;
        // Default mode: the first listed group is current; 5007 never shows.
        QCOMPARE(combo.currentData(Qt::UserRole).toInt(), int(ALARM_GROUP_DEVICE));
        QTreeWidget* tree = combo.GetTree();
        bool recovery = false;
        // Walks the tree behind the combo. No top-level group may carry the external group id, and
        // recovery becomes true once the service reports any child id as a recovery type.
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* group = tree->topLevelItem(i);
            QVERIFY(group->data(0, Qt::UserRole).toInt() != ALARM_GROUP_EXTERNAL);
            for (int c = 0; c < group->childCount(); ++c)
                recovery = recovery || CServiceManager::GetInstance()->IsRecoverAlarm(group->child(c)->data(0, Qt::UserRole).toInt());
        }
        QVERIFY(recovery);
        // Filter mode: "All" first and current, no recovery types.
        combo.SetFilterMode(true);
        QCOMPARE(combo.currentData(Qt::UserRole).toInt(), AlarmTypeComboBox::kAllId);
        // Starts at 1 to skip the "All" entry at row 0 and checks every child of the remaining
        // groups.
        for (int i = 1; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* group = tree->topLevelItem(i);
            for (int c = 0; c < group->childCount(); ++c)
                QVERIFY(!CServiceManager::GetInstance()->IsRecoverAlarm(group->child(c)->data(0, Qt::UserRole).toInt()));
        }
        // SelectId must find the motion-start id in the filter-mode tree and make it current,
        // which currentData then confirms.
        QVERIFY(combo.SelectId(ALARM_TYPE_MOTION_START));
        QCOMPARE(combo.currentData(Qt::UserRole).toInt(), int(ALARM_TYPE_MOTION_START));
    }

    // Each row logs in as one user and states whether the "operator" and "admin" accounts should
    // appear. The super administrator sees both, and the operator sees itself but not admin.
    void userComboShowsLowerRanks_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("seesOperator");
        QTest::addColumn<bool>("seesAdmin");
        QTest::newRow("super administrator") << "admin" << "Orvane#2026" << true << true;
        QTest::newRow("operator") << "operator" << "Operator#2026" << true << false;
    }
    void userComboShowsLowerRanks()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, seesOperator);
        QFETCH(bool, seesAdmin);
        // Logs in before the combo is built because, as the rows show, the listed users depend on
        // who is logged in. The logout at the end makes the next row log in afresh.
        QCOMPARE(CServiceManager::GetInstance()->SessionLogin(user.toUtf8().constData(), password.toUtf8().constData(), 0), 0);
        UserComboBox combo;
        QVERIFY(combo.Reload());
        QCOMPARE(combo.findText(QStringLiteral("operator")) >= 0, seesOperator);
        QCOMPARE(combo.findText(QStringLiteral("admin")) >= 0, seesAdmin);
        CServiceManager::GetInstance()->SessionLogout();
    }

    // Each row names a service call that fails once with server busy. Reload must then return
    // false, leave the combo empty with no current item, and show that code's error text as a
    // popup.
    void userComboFailure_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("the users") << "UserQueryElement";
        QTest::newRow("the logged-in user") << "SessionQueryUserInfo";
    }
    void userComboFailure()
    {
        QFETCH(QString, op);
        PopupLog popups;
        QCOMPARE(CServiceManager::GetInstance()->SessionLogin("admin", "Orvane#2026", 0), 0);
        // The fault is armed after the login, so the login is not the call that fails.
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_SERVER_BUSY);
        UserComboBox combo;
        QVERIFY(!combo.Reload());
        QCOMPARE(combo.count(), 0);
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_BUSY)));
        CServiceManager::GetInstance()->SessionLogout();
    }

    void levelCombo()
    {
        AlarmLevelComboBox combo;
        // A new level combo starts with all five levels checked, shown as one-based numbers, each
        // followed by "; ".
        QCOMPARE(combo.lineEdit()->text(), QStringLiteral("1; 2; 3; 4; 5; "));
        // Clicking check 1 unticks the second level. Select-all clears, "2; " leaves the text, and
        // GetCheckedLevels reports the zero-based indices 0, 2, 3 and 4.
        QTest::mouseClick(combo.GetLevelCheck(1)->findChild<QCheckBox*>(), Qt::LeftButton);
        QVERIFY(!combo.GetSelectAll()->isChecked());
        QCOMPARE(combo.lineEdit()->text(), QStringLiteral("1; 3; 4; 5; "));
        QList<int> levels;
        combo.GetCheckedLevels(levels);
        QCOMPARE(levels, (QList<int> { 0, 2, 3, 4 }));
        // OncheckAll(false) unchecks every level, which leaves the edit text empty.
        combo.OncheckAll(false);
        QCOMPARE(combo.lineEdit()->text(), QString());
        // Set from code, a level check emits nothing.
        AlarmLevelCheck check(2);
        QSignalSpy clicked(&check, &AlarmLevelCheck::clicked);
        check.setChecked(true);
        QCOMPARE(clicked.size(), 0);
        // Only a real mouse click on the inner check box emits clicked, and it emits it once.
        QTest::mouseClick(check.findChild<QCheckBox*>(), Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
    }

    // Each level's square shows the level's colour at 12 x 12, also when the
    // box was built in a page that a tab widget takes in afterwards.
    void levelSquareShowsItsColour_data()
    {
        QTest::addColumn<int>("level");
        // addRow names the rows one-based, "level 1" to "level 5", while the data value stays
        // zero-based.
        for (int level = 0; level < 5; ++level)
            QTest::addRow("level %d", level + 1) << level;
    }
    void levelSquareShowsItsColour()
    {
        QFETCH(int, level);
        QTabWidget tabs;
        auto* page = new QWidget;
        auto* check = new AlarmLevelCheck(level, page);
        (new QVBoxLayout(page))->addWidget(check);
        // The check is built inside a plain page, and only then does the tab widget take the page
        // in, so the square's size and colour are checked after that reparenting.
        tabs.addTab(page, QStringLiteral("page"));
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        // Finds the square by its object name "frame". grab paints it into an image, and the
        // centre pixel (6, 6) must equal the vocabulary's colour for the level.
        auto* square = check->findChild<QFrame*>(QStringLiteral("frame"));
        QVERIFY(square);
        QCOMPARE(square->size(), QSize(12, 12));
        const QImage shown = square->grab().toImage();
        QCOMPARE(shown.pixelColor(6, 6), AlarmVocabulary::GetAlarmLevelColor(level));
    }

    void pageTabs()
    {
        AlarmRecordForm form;
        // The form opens on tab 1. Later, SetCurrentTab(2) and SetCurrentTab(-1) both leave tab 0
        // current.
        QCOMPARE(form.GetCurrentTab(), 1);
        form.SetCurrentTab(0);
        QCOMPARE(form.GetCurrentTab(), 0);
        form.SetCurrentTab(2);
        form.SetCurrentTab(-1);
        QCOMPARE(form.GetCurrentTab(), 0);
    }
};

ORVANE_TEST(TstAlarmVocabulary);
#include "tst_alarm_vocabulary.moc"
