// The camera group pieces device management builds on: the group name
// dialog, the group list and the cameras of a group.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "group/dev_manage_group.h"
#include "group/group_cameras_model.h"
#include "group/group_info.h"
#include "group/group_show_dev.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "test_registry.h"

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

QStringList CameraNames(GroupShowDev& page)
{
    QStringList names;
    for (const GroupCamerasModel::Row& row : page.GetModel()->Rows())
        names << QString::fromStdString(row.camera.name);
    return names;
}

} // namespace

class TestGroup : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        simctl::SetActivity(false);
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(simctl::ResetSite(), 0);
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        QVERIFY(simctl::WaitEventsDelivered());
    }
    void cleanup() { Svc()->SessionLogout(); }

    void groupNameChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "The name cannot be empty.";
        QTest::newRow("64 characters") << QString(64, QLatin1Char('g')) << "The name too long.";
        QTest::newRow("63 characters") << QString(63, QLatin1Char('g')) << "";
    }
    void groupNameChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        PopupLog popups;
        GroupInfo dialog;
        dialog.show();
        dialog.findChild<QLineEdit*>(QStringLiteral("nameEdit"))->setText(name);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        QCOMPARE(popups.Last(), message);
        QCOMPARE(dialog.result() == QDialog::Accepted, message.isEmpty());
        QCOMPARE(dialog.GetGroupName(), name);
    }

    void groupListPicksAGroup()
    {
        DevManageGroup groups;
        groups.show();
        QVERIFY(QTest::qWaitForWindowExposed(&groups));
        TreeModel* model = groups.GetTreeModel();
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Default Group"));
        QSignalSpy picked(&groups, &DevManageGroup::sendGroupId);
        const QModelIndex entrances = model->FindIndexById(2, TREE_NODE_GROUP);
        QTest::mouseClick(groups.GetTreeView()->viewport(), Qt::LeftButton, {},
            groups.GetTreeView()->visualRect(entrances).center());
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.first().first().toLongLong(), 2LL);
    }

    void groupsAddedElsewhereAppear()
    {
        DevManageGroup groups;
        const int before = groups.GetTreeModel()->rowCount();
        CGroupBean fresh;
        fresh.name = "Roof";
        QCOMPARE(Svc()->GroupAddElement(fresh), 0);
        QTRY_COMPARE(groups.GetTreeModel()->rowCount(), before + 1);
    }

    void camerasOfAGroupFollowTheDevices()
    {
        GroupShowDev page;
        QAbstractItemModelTester tester(page.GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.showCamera(2); // Entrances
        QVERIFY(CameraNames(page).contains(QStringLiteral("Lobby Cam 01")));
        QVERIFY(CameraNames(page).contains(QStringLiteral("PTZ Dome Entrance")));
        long long lobby = -1;
        for (long long id : simctl::DeviceIds()) {
            CDeviceBean dev;
            if (Svc()->DevGetElement(id, dev) == 0 && dev.name == "NVR Lobby")
                lobby = id;
        }
        std::list<long long> ids { lobby };
        QCOMPARE(Svc()->DevDelElements(ids), 0);
        QTRY_VERIFY(!CameraNames(page).contains(QStringLiteral("Lobby Cam 01")));
        QVERIFY(CameraNames(page).contains(QStringLiteral("PTZ Dome Entrance")));
    }

    void rightsGateTheButtons()
    {
        Svc()->SessionLogout();
        QCOMPARE(Svc()->SessionLogin("operator", "Operator#2026", 0), 0);
        DevManageGroup groups;
        GroupShowDev page;
        groups.UpdatePermission();
        page.UpdatePermission();
        for (QWidget* host : { static_cast<QWidget*>(&groups), static_cast<QWidget*>(&page) }) {
            for (QPushButton* b : host->findChildren<QPushButton*>()) {
                if (!b->objectName().startsWith(QLatin1String("o")))
                    continue;
                QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
                QCOMPARE(b->toolTip(), QStringLiteral("No Rights"));
            }
        }
    }
};

ORVANE_TEST(TestGroup);
#include "tst_group.moc"
