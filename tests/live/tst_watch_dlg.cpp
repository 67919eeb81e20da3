// The guard dialog: the stored setting shown, the checks on OK and what it
// writes, mode and target kept per dialog and by number across list reads.
#include <QtTest>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "kit/custom_edit.h"
#include "live/live_watch_dlg.h"
#include "live_test_util.h"
#include "popup_log.h"
#include "svc_codes.h"
#include "test_registry.h"

using namespace livetest;

namespace {

QComboBox* Mode(LiveWatchDlg& dlg)
{
    return dlg.findChild<QComboBox*>(QStringLiteral("cmbMode"));
}

QComboBox* Target(LiveWatchDlg& dlg)
{
    // One box for the target. Depending on the mode it holds presets or routes, as number[name].
    return dlg.findChild<QComboBox*>(QStringLiteral("cmbPreset"));
}

CustomEdit* Idle(LiveWatchDlg& dlg)
{
    return dlg.findChild<CustomEdit*>(QStringLiteral("oTime"));
}

// Adds a route through the service with two tracks, at presets 1 and 2, with stay 5 each. Each
// track's index is its position, 0 and 1.
void AddRoute(int number, const std::string& name)
{
    CCruiseBean route;
    route.number = number;
    route.name = name;
    for (int p : { 1, 2 }) {
        CTrackBean t;
        t.index = static_cast<int>(route.tracks.size());
        t.preset = p;
        t.stay = 5;
        route.tracks.push_back(t);
    }
    QCOMPARE(Svc()->PtzAddCruise(Dome(), route), 0);
}

// setCurrentIndex does not emit activated, so it is emitted by hand to run the dialog's mode
// change as a user choice would. A mode not in the box selects -1.
void PickMode(LiveWatchDlg& dlg, int mode)
{
    Mode(dlg)->setCurrentIndex(Mode(dlg)->findData(mode));
    emit Mode(dlg)->activated(Mode(dlg)->currentIndex());
}

} // namespace

class TestWatchDlg : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(FreshSite());
        // Route 3 is added before every test so route mode always has a target to show.
        AddRoute(3, "Night");
    }

    void storedSettingIsShown_data()
    {
        QTest::addColumn<int>("enable");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("idle");
        QTest::addColumn<QString>("targetText"); // empty: nothing selected
        QTest::addColumn<QString>("idleText");
        QTest::newRow("preset") << 1 << 0 << 2 << 60 << "2[Lobby]" << "60";
        QTest::newRow("route") << 0 << 1 << 3 << 30 << "3[Night]" << "30";
        // The stored target 99 matches no preset, so the target box shows no selection while the
        // idle time still shows.
        QTest::newRow("preset that is gone") << 1 << 0 << 99 << 30 << "" << "30";
    }
    void storedSettingIsShown()
    {
        QFETCH(int, enable);
        QFETCH(int, mode);
        QFETCH(int, target);
        QFETCH(int, idle);
        QFETCH(QString, targetText);
        QFETCH(QString, idleText);
        CWatchBean stored;
        stored.enable = enable;
        stored.mode = mode;
        stored.target = target;
        stored.idle = idle;
        // The setting is stored before the dialog is made. InitWatchInfo then reads it into the
        // controls.
        QCOMPARE(Svc()->PtzSetGuard(Dome(), stored), 0);
        LiveWatchDlg dlg(Dome());
        dlg.InitWatchInfo();
        QCOMPARE(dlg.findChild<QRadioButton*>(QStringLiteral("radButOn"))->isChecked(), enable == 1);
        // Any stored mode other than 0 shows as mode 1 in the box. For example, a stored 2 for a
        // recorded patrol would also show 1.
        QCOMPARE(Mode(dlg)->currentData().toInt(), mode == 0 ? 0 : 1);
        QCOMPARE(Target(dlg)->currentText(), targetText);
        QCOMPARE(Idle(dlg)->text(), idleText);
    }

    // Checks run in order: a target is needed, then an idle time. The mode written is 0 for a
    // preset and 1 for a route. Target 16 is a recorded patrol and is written as mode 2.
    void okChecksAndWrites_data()
    {
        QTest::addColumn<int>("mode"); // -1: none chosen
        QTest::addColumn<int>("target"); // -1: none
        QTest::addColumn<QString>("idle");
        QTest::addColumn<QString>("message"); // empty: written
        QTest::addColumn<int>("writtenMode");
        QTest::newRow("nothing chosen") << -1 << -1 << "30" << "Please set preset(s) first." << 0;
        QTest::newRow("patrol mode without target") << 1 << -1 << "30"
                                                    << "Please set preset patrol or recorded patrol first." << 0;
        QTest::newRow("no idle time") << 0 << 2 << "" << "Please enter the idle state time." << 0;
        QTest::newRow("preset") << 0 << 2 << "45" << "" << 0;
        QTest::newRow("route") << 1 << 3 << "45" << "" << 1;
        QTest::newRow("recorded patrol") << 1 << 16 << "45" << "" << 2;
    }
    void okChecksAndWrites()
    {
        QFETCH(int, mode);
        QFETCH(int, target);
        QFETCH(QString, idle);
        QFETCH(QString, message);
        QFETCH(int, writtenMode);
        PopupLog popups;
        LiveWatchDlg dlg(Dome());
        dlg.InitWatchInfo();
        if (mode >= 0)
            PickMode(dlg, mode);
        if (target == 16)
            Target(dlg)->addItem(QStringLiteral("16[Recorded Patrol]"), 16);
        // Target -1 clears the selection, leaving no target chosen.
        Target(dlg)->setCurrentIndex(target < 0 ? -1 : Target(dlg)->findData(target));
        Idle(dlg)->setText(idle);
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnWatchOk")), Qt::LeftButton);
        QCOMPARE(dlg.result() == QDialog::Accepted, message.isEmpty());
        QCOMPARE(popups.Texts(), message.isEmpty() ? QStringList() : QStringList { message });
        CWatchBean written;
        QCOMPARE(Svc()->PtzGetGuard(Dome(), written), 0);
        if (message.isEmpty()) {
            QCOMPARE(written.mode, writtenMode);
            QCOMPARE(written.target, target);
            QCOMPARE(written.idle, idle.toInt());
        } else {
            // The reset site's stored idle is 0, so 0 here shows the refused click wrote nothing.
            QCOMPARE(written.idle, 0); // nothing written
        }
    }

    // A refused guard write keeps the dialog from being accepted and shows a failure popup.
    void refusedWriteKeepsTheDialogOpen()
    {
        PopupLog popups;
        LiveWatchDlg dlg(Dome());
        dlg.InitWatchInfo();
        PickMode(dlg, 0);
        Idle(dlg)->setText(QStringLiteral("30"));
        simctl::FailNext("PtzSetGuard", 1, SVC_ERR_DEVICE_OFFLINE);
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnWatchOk")), Qt::LeftButton);
        QVERIFY(dlg.result() != QDialog::Accepted);
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
    }

    // Two dialogs on the same channel keep their own mode, so choosing in one does not change the
    // other.
    void modeAndTargetBelongToEachDialog()
    {
        LiveWatchDlg first(Dome());
        first.InitWatchInfo();
        PickMode(first, 1);
        LiveWatchDlg second(Dome());
        second.InitWatchInfo();
        PickMode(second, 0);
        QCOMPARE(first.GetMode(), 1);
        QCOMPARE(second.GetMode(), 0);
        // A preset before the chosen one goes: opening the box keeps the chosen preset.
        Target(second)->setCurrentIndex(Target(second)->findData(3));
        // Preset 1 is deleted after 3 was selected. Reopening the box rereads the list and must
        // keep 3 by its number, because removing an earlier entry shifts the rows by one.
        QCOMPARE(Svc()->PtzDelPreset(Dome(), 1), 0);
        Target(second)->showPopup();
        Target(second)->hidePopup();
        QCOMPARE(Target(second)->currentData().toInt(), 3);
    }
};

ORVANE_TEST(TestWatchDlg);
#include "tst_watch_dlg.moc"
