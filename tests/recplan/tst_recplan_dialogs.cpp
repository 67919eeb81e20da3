// The holiday date dialog and the Copy To dialog with its camera tree.
#include <QCalendarWidget>
#include <QLabel>
#include <QtTest>

#include "common/txt_err_code.h"
#include "kit/treemodel.h"
#include "recplan/add_holiday_dlg.h"
#include "recplan/rec_plan_copy_panel.h"
#include "recplan/rec_plan_copy_to.h"
#include "recplan_test_util.h"
#include "test_registry.h"

using recplan_test::Camera;
using recplan_test::DeviceNamed;
using recplan_test::Modals;
using recplan_test::Notes;

namespace {

// The cameras listed, by id.
QSet<qint64> Listed(RecPlanCopyTo& dialog)
{
    // Every item the model returns is scanned, but only video nodes are kept. Organisation, device
    // and group nodes drop out, and a camera listed under two groups counts once in the set.
    QList<TreeItem*> all;
    dialog.Panel()->GetTreeModel()->GetChildItems(nullptr, all);
    QSet<qint64> ids;
    for (const TreeItem* item : all) {
        if (item->bean.nodeType == TREE_NODE_VIDEO)
            ids.insert(item->bean.Id64());
    }
    return ids;
}

void Check(RecPlanCopyTo& dialog, const QList<qint64>& ids)
{
    // Checks cameras through the model by id, with no clicks in the tree.
    dialog.Panel()->GetTreeModel()->SetCheckedIds(ids, TREE_NODE_VIDEO);
}

} // namespace

class TestRecPlanDialogs : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init before every test function, so each test starts from the same simulated
    // site.
    void init()
    {
        recplan_test::FreshSite();
    }

    // The expected text is year-month-day, zero-padded and joined with dashes.
    void dateText_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("5 March 2021") << QDate(2021, 3, 5) << "2021-03-05";
        QTest::newRow("two-digit month and day") << QDate(2026, 12, 25) << "2026-12-25";
        QTest::newRow("first of January") << QDate(2030, 1, 1) << "2030-01-01";
    }
    void dateText()
    {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        AddHolidayDlg dialog;
        QCOMPARE(dialog.FormatDate(date), text);
        // GetDate returns the same text right after FormatDate, which shows that FormatDate also
        // keeps the date it formats.
        QCOMPARE(dialog.GetDate(), text);
    }

    void holidayDialogRuns()
    {
        AddHolidayDlg dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Holiday"));
        const QString today = dialog.FormatDate(QDate::currentDate());
        // On opening, the label shows today's date in the same format.
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("timeLable"))->text(), today);
        auto* calendar = dialog.findChild<QCalendarWidget*>();
        // Moving the selection without a click changes nothing.
        calendar->setSelectedDate(QDate(2026, 6, 1));
        QCOMPARE(dialog.GetDate(), today);
        // Invoking the calendar's clicked signal is what sets both the date and the label.
        QMetaObject::invokeMethod(calendar, "clicked", Q_ARG(QDate, QDate(2026, 6, 1)));
        QCOMPARE(dialog.GetDate(), QStringLiteral("2026-06-01"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("timeLable"))->text(), QStringLiteral("2026-06-01"));
        // exec blocks in its own event loop, so the click is queued on a zero timer and runs once
        // that loop starts.
        QTimer::singleShot(0, &dialog, [&dialog] {
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
        });
        QVERIFY(dialog.exec() != QDialog::Accepted);
        // Closing through OnCloseWindow does not accept the dialog, and the same dialog can be run
        // again afterwards.
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.OnCloseWindow(); });
        QVERIFY(dialog.exec() != QDialog::Accepted);
        QTimer::singleShot(0, &dialog, [&dialog] {
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        });
        // Of the three ways out, only the button named btnPublic accepts.
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    }

    // The source is set before the tree is built: the first dialog lists its
    // cameras at once, and a later one with another source lists that one's.
    void sourceChoosesTheServer()
    {
        const long long lobby = DeviceNamed("NVR Lobby");
        const long long dome = DeviceNamed("PTZ Dome Entrance");
        const long long parking = DeviceNamed("NVR Parking");
        const long long remote = DeviceNamed("VMS Branch");
        // Moving these two devices under the branch server puts their cameras on a different
        // server from the lobby's.
        QCOMPARE(simctl::SetDeviceParent(dome, remote), 0);
        QCOMPARE(simctl::SetDeviceParent(parking, remote), 0);

        RecPlanCopyTo local({ lobby });
        const QSet<qint64> here = Listed(local);
        QVERIFY(here.contains(Camera("NVR Lobby", 1)));
        QVERIFY(here.contains(Camera("Fisheye Hall", 1)));
        // Offline cameras and cameras on offline devices are left out, as well as cameras on other
        // servers.
        QVERIFY(!here.contains(Camera("NVR Lobby", 14))); // offline
        QVERIFY(!here.contains(Camera("PTZ Dome Entrance", 1))); // another server
        QVERIFY(!here.contains(Camera("Bullet Corridor", 1))); // offline device

        // A second dialog built with a source on the branch server lists that server's cameras and
        // none of the lobby's.
        RecPlanCopyTo remoteDialog({ dome });
        const QSet<qint64> there = Listed(remoteDialog);
        QVERIFY(there.contains(Camera("PTZ Dome Entrance", 1)));
        QVERIFY(there.contains(Camera("NVR Parking", 1)));
        QVERIFY(!there.contains(Camera("NVR Lobby", 1)));
        QVERIFY(!there.contains(Camera("NVR Parking", 13))); // offline
    }

    // Only cameras with a schedule right: no alarm input, audio or door node.
    void onlyScheduleCameras()
    {
        RecPlanCopyTo dialog({ DeviceNamed("NVR Lobby") });
        QList<TreeItem*> all;
        dialog.Panel()->GetTreeModel()->GetChildItems(nullptr, all);
        for (const TreeItem* item : all) {
            // Every node must be one of four types, and the item's name is printed when one is
            // not.
            const int type = item->bean.nodeType;
            QVERIFY2(type == TREE_NODE_VIDEO || type == TREE_NODE_ORG || type == TREE_NODE_DEVICE
                    || type == TREE_NODE_GROUP,
                qPrintable(item->bean.name));
        }
        const long long cam = Camera("Fisheye Hall", 1);
        // With only the live right left, the camera drops out once the tree is reloaded, so rights
        // are read again on each reload.
        QCOMPARE(simctl::SetChannelRights(cam, CHANNEL_RIGHT_LIVE), 0);
        dialog.Panel()->ReloadTree();
        QVERIFY(!Listed(dialog).contains(cam));
    }

    void failedSourceReadListsNothing()
    {
        Notes notes;
        const long long lobby = DeviceNamed("NVR Lobby");
        // One failed read of the source device leaves the tree empty and shows the error text for
        // the code returned.
        simctl::FailNext("DevGetElement", 1, SVC_ERR_TIMEOUT);
        RecPlanCopyTo dialog({ lobby });
        QVERIFY(Listed(dialog).isEmpty());
        QTRY_VERIFY(notes.Has(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
    }

    void failedChannelListShowsItsText_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("a group's cameras") << "DevGetLogicChannelList";
        QTest::newRow("a device's cameras") << "DevGetChannelList";
    }
    void failedChannelListShowsItsText()
    {
        QFETCH(QString, op);
        Notes notes;
        const long long lobby = DeviceNamed("NVR Lobby");
        // The failure holds for every call while the dialog is built and is cleared right after,
        // so only the construction sees it.
        simctl::FailAlways(op.toStdString(), SVC_ERR_SERVER_BUSY);
        RecPlanCopyTo dialog({ lobby });
        simctl::ClearFaults();
        // The other list still gives the camera.
        QVERIFY(Listed(dialog).contains(Camera("NVR Lobby", 2)));
        QTRY_VERIFY(notes.Has(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_BUSY)));
    }

    void checkedInTwoGroupsCountsOnce()
    {
        RecPlanCopyTo dialog({ DeviceNamed("NVR Lobby") });
        const long long one = Camera("NVR Lobby", 1); // in Entrances and under the organisation
        const long long five = Camera("NVR Lobby", 5);
        // Camera 1 sits in two places in the tree, yet GetSelectedChns gives each checked id once,
        // for two ids in all.
        Check(dialog, { one, five });
        QList<CHN_ID> chosen;
        dialog.GetSelectedChns(chosen);
        QCOMPARE(chosen.count(one), 1);
        QCOMPARE(chosen.count(five), 1);
        QCOMPARE(chosen.size(), 2);
    }

    void okNeedsAChoice()
    {
        Notes notes;
        RecPlanCopyTo dialog({ DeviceNamed("NVR Lobby") });
        dialog.show();
        // With nothing checked, OK keeps the dialog open with result 0 and shows both notes in
        // this order.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        QTRY_COMPARE(notes.Texts(),
            (QStringList { QStringLiteral("Please select at least one channel."), QStringLiteral("Please select a record.") }));
        // One checked camera is enough for OK to accept the dialog.
        Check(dialog, { Camera("NVR Lobby", 2) });
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
};

ORVANE_TEST(TestRecPlanDialogs);
#include "tst_recplan_dialogs.moc"
