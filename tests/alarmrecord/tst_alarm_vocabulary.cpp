// The alarm vocabulary: type, group and level names, level colours.
#include <QtTest>

#include "alarm_test_util.h"
#include "alarmrecord/alarm_record_form.h"
#include "test_registry.h"

class TstAlarmVocabulary : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(alarmtest::FreshSite(false)); }

    void typeNames_data()
    {
        QTest::addColumn<qlonglong>("type");
        QTest::addColumn<qlonglong>("subType");
        QTest::addColumn<QString>("name");
        QTest::newRow("first of the table") << 1LL << -1LL << "Disk Offline";
        QTest::newRow("a gap in the first range") << 2LL << -1LL << "";
        QTest::newRow("manual") << 1200LL << 0LL << "Manual Alarm";
        QTest::newRow("sub-type ignored elsewhere") << 501LL << 100101LL << "Motion Detection Started";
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

    void subTypeNamesComeFromTheService()
    {
        std::list<long long> ids;
        QCOMPARE(CServiceManager::GetInstance()->AlarmGetSubTypeList(ids), 0);
        QVERIFY(!ids.empty());
        std::string name;
        QCOMPARE(CServiceManager::GetInstance()->AlarmGetSubTypeName(ids.front(), name), 0);
        const long long type = ids.front() >= 100400 && ids.front() <= 100999 ? 801 : 701;
        QCOMPARE(AlarmRecordForm::GetAlarmTypeName(1, type, ids.front()), QString::fromStdString(name));
    }

    void namesAreCopies()
    {
        // Two names taken together stay two names.
        const QString a = AlarmRecordForm::GetAlarmTypeName(0, 1, 0);
        const QString b = AlarmRecordForm::GetAlarmTypeName(0, 19, 0);
        QCOMPARE(a, QStringLiteral("Disk Offline"));
        QCOMPARE(b, QStringLiteral("Device Offline"));
        QCOMPARE(AlarmRecordForm::GetAlarmLevelName(0) + AlarmRecordForm::GetAlarmLevelName(4),
            QStringLiteral("Level 1Level 5"));
    }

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

    void pageTabs()
    {
        AlarmRecordForm form;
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
