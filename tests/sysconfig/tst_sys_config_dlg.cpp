// The client configuration dialog: its page tree, start page, the save chain
// of OK and Apply, Cancel, and what stays stored after each.
#include <QComboBox>
#include <QFile>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QtTest>

#include <memory>

#include "cut_texts.h"
#include "file_size_cap.h"
#include "kit/custom_check.h"
#include "kit/custom_edit.h"
#include "modal_answerers.h"
#include "sysconfig/sys_config_alarm.h"
#include "sysconfig/sys_config_dlg.h"
#include "sysconfig/sys_config_log.h"
#include "sysconfig/sys_config_mail.h"
#include "sysconfig/sys_config_maintenance.h"
#include "sysconfig/sys_config_pic.h"
#include "sysconfig/sys_config_rec.h"
#include "sysconfig/sys_config_serial.h"
#include "sysconfig/sys_config_service.h"
#include "sysconfig/sys_config_start.h"
#include "sysconfig/sys_config_video.h"
#include "sysconfig_test_util.h"
#include "test_registry.h"

using namespace sysconfigtest;

namespace {

// Returns the first visible push button whose label matches exactly, or nullptr if there is none.
// The visibility check means a hidden button with the same label is never picked, so OK, Apply and
// Cancel resolve to the buttons the operator can actually press.
QPushButton* ButtonOf(QWidget* dlg, const QString& text)
{
    for (QPushButton* button : dlg->findChildren<QPushButton*>()) {
        if (button->text() == text && button->isVisible())
            return button;
    }
    return nullptr;
}

// Looks the stack up by object name and type; it is nullptr if the dialog has no such child.
QStackedWidget* Stack(QWidget* dlg)
{
    return dlg->findChild<QStackedWidget*>(QStringLiteral("oStackedWidget"));
}

QTreeWidget* Tree(QWidget* dlg)
{
    return dlg->findChild<QTreeWidget*>(QStringLiteral("oTreeWidget"));
}

// Searches every descendant of parent, so a page widget can be passed to reach that page's own
// combo boxes.
QComboBox* Combo(QWidget* parent, const char* name)
{
    return parent->findChild<QComboBox*>(QLatin1String(name));
}

// Values changed on the first pages of the chain: video, snapshot, recording, start-up.
void ChangeFirstPages(SysConfigDlg& dlg)
{
    // These are combo positions, not stored values: the chain test expects index 1 to store
    // processMode 1 and index 5 to store snapNumber 7.
    Combo(dlg.findChild<SysConfigVideo*>(), "cbxProcess")->setCurrentIndex(1); // Fluent
    Combo(dlg.findChild<SysConfigPic*>(), "SnapNumber")->setCurrentIndex(5); // 7 pcs
    Combo(dlg.findChild<SysConfigRec*>(), "oLocalFmt")->setCurrentIndex(0); // mp4
    // The chain test expects this to become autoLogin 1, but only after the second OK, because
    // startup comes after the failing recording page.
    dlg.findChild<SysConfigStart*>()->findChild<CustomCheck*>("EnableAutoLogin")->setChecked(true);
}

} // namespace

class TestSysConfigDlg : public QObject {
    Q_OBJECT

private:
    // Shows the dialog and waits until it is exposed, so isVisible and clicks on visible buttons
    // behave as for a real window. It returns nullptr if exposure times out, and callers stop on
    // QVERIFY(dlg).
    std::unique_ptr<SysConfigDlg> Open(int startPage = 0)
    {
        auto dlg = std::make_unique<SysConfigDlg>(startPage);
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get()))
            return nullptr;
        return dlg;
    }

private slots:
    // FreshSite runs before each test function and ClearFaults after it, so injected faults from
    // one test never reach the next.
    void init() { FreshSite(); }
    void cleanup() { simctl::ClearFaults(); }

    // Each row maps a start index to the class of the page in front. 9 and -1 lie outside the nine
    // pages and fall back to the first page, yet GetStartPage still returns the number given.
    void startPage_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("page");
        QTest::newRow("0: video") << 0 << "SysConfigVideo";
        QTest::newRow("8: email") << 8 << "SysConfigMail";
        QTest::newRow("6: maintenance") << 6 << "sysConfig_Maintenance";
        QTest::newRow("9: the first page") << 9 << "SysConfigVideo";
        QTest::newRow("-1: the first page") << -1 << "SysConfigVideo";
    }
    // The dialog is never shown here: stack, tree and title are checked straight after
    // construction, before any tree item is selected.
    void startPage()
    {
        QFETCH(int, start);
        QFETCH(QString, page);
        SysConfigDlg dlg(start);
        QCOMPARE(QString(Stack(&dlg)->currentWidget()->metaObject()->className()), page);
        QCOMPARE(dlg.GetStartPage(), start);
        QVERIFY(Tree(&dlg)->selectedItems().isEmpty());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Client Configuration"));
        // Nine stacked pages serve twelve tree items, because a group item shows the same page as
        // its first child.
        QCOMPARE(Stack(&dlg)->count(), 9);
    }

    // Group rows expect the page of their first child, e.g. "Operation" and "Alarm" both bring
    // SysConfigAlarm to the front.
    void treeClickShowsPage_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("page");
        QTest::newRow("Audio & Video") << "Audio & Video" << "SysConfigVideo";
        QTest::newRow("Video") << "Video" << "SysConfigVideo";
        QTest::newRow("Snapshot") << "Snapshot" << "SysConfigPic";
        QTest::newRow("Recording") << "Recording" << "SysConfigRec";
        QTest::newRow("System") << "System" << "SysConfigStart";
        QTest::newRow("Startup") << "Startup" << "SysConfigStart";
        QTest::newRow("Log") << "Log" << "SysConfigLog";
        QTest::newRow("Maintenance") << "Maintenance" << "sysConfig_Maintenance";
        QTest::newRow("Operation") << "Operation" << "SysConfigAlarm";
        QTest::newRow("Alarm") << "Alarm" << "SysConfigAlarm";
        QTest::newRow("Service") << "Service" << "SysConfigService";
        QTest::newRow("Email") << "Email" << "SysConfigMail";
    }
    void treeClickShowsPage()
    {
        QFETCH(QString, item);
        QFETCH(QString, page);
        // Opening on a page other than the expected one is what makes the click observable;
        // PageEmailOr picks that starting page.
        const auto dlg = Open(PageEmailOr(item));
        QVERIFY(dlg);
        QTreeWidget* tree = Tree(dlg.get());
        // MatchRecursive also searches child items; requiring exactly one match guards against the
        // same label appearing in two groups.
        const QList<QTreeWidgetItem*> found = tree->findItems(item, Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        // Clicks the centre of the item's rectangle in viewport coordinates, which needs the
        // laid-out, shown window that Open provides.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
        QCOMPARE(QString(Stack(dlg.get())->currentWidget()->metaObject()->className()), page);
    }

    // Every page shows its texts whole ("Browse..." of the alarm sounds), in
    // both languages.
    void pageTextsWhole_data()
    {
        cuttexts::AddLanguageRows();
    }
    void pageTextsWhole()
    {
        QFETCH(QString, language);
        // look holds the chosen client language for this row; the QVERIFY stops the row if it
        // reports no translation.
        cuttexts::ClientLook look(language);
        QVERIFY(look.Translated());
        SysConfigDlg dlg(0);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QStringList cut;
        for (int page = 0; page < Stack(&dlg)->count(); ++page) {
            // Each page is brought to the front in turn so its texts are measured on a visible,
            // laid-out widget.
            Stack(&dlg)->setCurrentIndex(page);
            QWidget* shown = Stack(&dlg)->currentWidget();
            // Flushes pending layout requests so widget sizes match the new page before texts are
            // searched; without this, a page could be measured at its previous size.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            for (const QString& text : cuttexts::Find(shown))
                cut << QStringLiteral("%1: %2").arg(shown->metaObject()->className(), text);
        }
        // Comparing the joined string instead of a bool makes a failure print every cut text
        // together with its page class.
        QCOMPARE(cut.join(QLatin1String("; ")), QString());
    }

    void treeShape()
    {
        SysConfigDlg dlg(0);
        QTreeWidget* tree = Tree(&dlg);
        QCOMPARE(tree->topLevelItemCount(), 3);
        const QStringList groups { "Audio & Video", "System", "Operation" };
        const QList<QStringList> children { { "Video", "Snapshot", "Recording" }, { "Startup", "Log", "Maintenance" },
            { "Alarm", "Service", "Email" } };
        for (int g = 0; g < 3; ++g) {
            QTreeWidgetItem* group = tree->topLevelItem(g);
            QCOMPARE(group->text(0), groups[g]);
            QVERIFY(group->isExpanded());
            QStringList names;
            for (int c = 0; c < group->childCount(); ++c)
                names << group->child(c)->text(0);
            QCOMPARE(names, children[g]);
        }
        QCOMPARE(dlg.GetItemText(6), QString());
        QCOMPARE(dlg.GetItemText(12), QStringLiteral("Email"));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // An empty pattern with MatchContains matches every item, so all twelve rows, groups
        // included, are held to a height of 24 pixels; visualItemRect needs the dialog to be
        // shown.
        for (QTreeWidgetItem* item : tree->findItems(QString(), Qt::MatchContains | Qt::MatchRecursive))
            QCOMPARE(tree->visualItemRect(item).height(), 24);
    }

    void okWithoutChangeSavesNothingAndCloses()
    {
        const auto dlg = Open();
        QVERIFY(dlg);
        Notices notices;
        // Every SetSysConfig call is made to fail, so the success notice proves that OK with
        // nothing changed made no save call at all.
        simctl::FailAlways("SetSysConfig", SVC_ERR_IO);
        ButtonOf(dlg.get(), "OK")->click();
        QVERIFY(!dlg->isVisible());
        // QTRY_COMPARE keeps the event loop running until the notice text appears or the timeout
        // ends.
        QTRY_COMPARE(notices.Texts(), QStringList { "Client configurations saved successfully." });
    }

    // A failing third page leaves the first two saved and the rest unsaved,
    // says which page failed and why, and keeps the dialog open; a second OK
    // after the cause is gone saves the rest.
    void chainStopsAtTheFailingPage()
    {
        // The snapshots are taken before the dialog opens, so equality after the failing OK shows
        // that the third and fourth pages of the chain wrote nothing.
        const CRecordParam recBefore = Stored<CRecordParam>();
        const CStartupParam startBefore = Stored<CStartupParam>();
        const auto dlg = Open();
        QVERIFY(dlg);
        Notices notices;
        ChangeFirstPages(*dlg);
        auto* localPath = dlg->findChild<SysConfigRec*>()->findChild<CustomEdit*>("oLocalPath");
        const QString goodPath = localPath->text();
        // A folder that does not exist makes the recording save fail with SVC_ERR_FILE_STATUS, as
        // the notice below expects.
        localPath->setText(QStringLiteral("/nonexistent-orvane/rec/"));
        ButtonOf(dlg.get(), "OK")->click();

        QVERIFY(dlg->isVisible());
        // GetFailedConfig reports the page where the chain stopped, as its SYSCONFIG_ value.
        QCOMPARE(dlg->GetFailedConfig(), int(SYSCONFIG_RECORD));
        QCOMPARE(Stored<CVideoParam>().processMode, 1);
        QCOMPARE(Stored<CSnapshotParam>().snapNumber, 7);
        QVERIFY(Stored<CRecordParam>() == recBefore);
        QVERIFY(Stored<CStartupParam>() == startBefore);
        QTRY_COMPARE(notices.Texts(),
            QStringList { "Recording: Failed to save client configurations.(" + ErrText(SVC_ERR_FILE_STATUS) + ")" });
        QCOMPARE(notices.Types(), QList<int> { PopMsg::TYPE_FAILURE });

        // Restoring the path removes the cause. The second OK runs the chain again and saves
        // recording and startup from the values still held in the widgets.
        localPath->setText(goodPath);
        ButtonOf(dlg.get(), "OK")->click();
        QVERIFY(!dlg->isVisible());
        QCOMPARE(Stored<CRecordParam>().localFormat, 0);
        QCOMPARE(Stored<CStartupParam>().autoLogin, 1);
    }

    // The service refuses the one changed page: its name and the reason are
    // shown, nothing is stored, the dialog and the operator's value stay.
    void refusedSaveNamesThePage()
    {
        const CLogParam before = Stored<CLogParam>();
        const auto dlg = Open(SysConfigDlg::PageLog);
        QVERIFY(dlg);
        Notices notices;
        QComboBox* opLog = Combo(dlg->findChild<SysConfigLog*>(), "oOpLog");
        opLog->setCurrentIndex(3);
        // Only the next SetSysConfig fails, so the single save for the one changed page is
        // refused.
        simctl::FailNext("SetSysConfig", 1, SVC_ERR_IO);
        ButtonOf(dlg.get(), "Apply")->click();
        QVERIFY(dlg->isVisible());
        QVERIFY(Stored<CLogParam>() == before);
        // The widget keeps index 3 after the refusal, so the operator can retry without choosing
        // again.
        QCOMPARE(opLog->currentIndex(), 3);
        QTRY_COMPARE(notices.Texts(), QStringList { "Log: Failed to save client configurations.(" + ErrText(SVC_ERR_IO) + ")" });
        QCOMPARE(notices.Types(), QList<int> { PopMsg::TYPE_FAILURE });
    }

    // The disk takes only part of the site (a real short write, not a fault
    // injected): the change is not saved, site.json stays byte for byte the
    // one before, and the operator is told, as for any refusal.
    void fullDiskKeepsTheStoredSite()
    {
        const CLogParam before = Stored<CLogParam>();
        QFile site(DataPath(QStringLiteral("site.json")));
        QVERIFY(site.open(QIODevice::ReadOnly));
        const QByteArray stored = site.readAll();
        site.close();
        // The cap below is half of this size, so the check ensures the site is large enough for
        // the cap to cut a real write short.
        QVERIFY(stored.size() > 4096);
        const auto dlg = Open(SysConfigDlg::PageLog);
        QVERIFY(dlg);
        Notices notices;
        Combo(dlg->findChild<SysConfigLog*>(), "oOpLog")->setCurrentIndex(3);
        {
            // FileSizeCap limits file size only while it is in scope; the block ends it before the
            // retry, so the second Apply has room.
            FileSizeCap cap(stored.size() / 2);
            QVERIFY(cap.IsActive());
            ButtonOf(dlg.get(), "Apply")->click();
        }
        QVERIFY(dlg->isVisible());
        QVERIFY(Stored<CLogParam>() == before);
        QVERIFY(site.open(QIODevice::ReadOnly));
        // Byte-for-byte equality shows that the short write neither replaced nor truncated the
        // stored site.
        QCOMPARE(site.readAll(), stored);
        QTRY_COMPARE(notices.Texts(), QStringList { "Log: Failed to save client configurations.(" + ErrText(SVC_ERR_IO) + ")" });
        // With room again the same Apply is saved.
        ButtonOf(dlg.get(), "Apply")->click();
        QCOMPARE(Stored<CLogParam>().operationLogRetention, 3);
    }

    void applyThenCancelKeeps()
    {
        {
            // The inner block destroys the dialog before storage is read, so the later checks and
            // the second dialog see only what was saved.
            const auto dlg = Open();
            QVERIFY(dlg);
            Combo(dlg->findChild<SysConfigLog*>(), "oAlarmLog")->setCurrentIndex(3);
            ButtonOf(dlg.get(), "Apply")->click();
            QVERIFY(dlg->isVisible());
            Combo(dlg->findChild<SysConfigLog*>(), "oOpLog")->setCurrentIndex(0);
            // Cancel drops the unsaved oOpLog change; only the alarm retention written by Apply
            // stays stored.
            ButtonOf(dlg.get(), "Cancel")->click();
            QVERIFY(!dlg->isVisible());
        }
        QCOMPARE(Stored<CLogParam>().alarmLogRetention, 3);
        QCOMPARE(Stored<CLogParam>().operationLogRetention, CLogParam().operationLogRetention);
        // Opened again, the dialog shows what is stored, not what was typed.
        SysConfigDlg again(5);
        QCOMPARE(Combo(again.findChild<SysConfigLog*>(), "oAlarmLog")->currentData().toInt(), 3);
        QCOMPARE(Combo(again.findChild<SysConfigLog*>(), "oOpLog")->currentData().toInt(),
            CLogParam().operationLogRetention);
    }

    void defaultThenCancelKeepsTheDefaults()
    {
        // Non-default service values are stored first so that a reset to defaults can be seen.
        CServiceParam own { 1, 5 };
        QCOMPARE(simctl::StoreSysConfig(SYSCONFIG_SERVICE, &own), 0);
        const auto dlg = Open(7);
        QVERIFY(dlg);
        {
            // While answerer is in scope, the confirmation box is answered yes. Because the
            // following Cancel leaves the defaults stored, the reset must be written when the
            // button is confirmed.
            modaltest::BoxAnswerer yes(true);
            dlg->findChild<SysConfigService*>()->findChild<QPushButton*>("btnPublic")->click();
        }
        ButtonOf(dlg.get(), "Cancel")->click();
        QVERIFY(Stored<CServiceParam>() == CServiceParam());
    }

    // The serial keyboard page is read with the others but saved by nothing.
    void serialKeyboardPageIsNeverSaved()
    {
        const CCommParam before = Stored<CCommParam>();
        const auto dlg = Open();
        QVERIFY(dlg);
        auto* serial = dlg->findChild<SysConfigSerial*>();
        QVERIFY(serial);
        // The serial page exists but is never visible; changing its port and pressing OK leaves
        // CCommParam unchanged.
        QVERIFY(!serial->isVisible());
        Combo(serial, "oPort")->setCurrentIndex(2);
        ButtonOf(dlg.get(), "OK")->click();
        QVERIFY(!dlg->isVisible());
        QVERIFY(Stored<CCommParam>() == before);
    }

    // A stored operating-system login without a name is not the operator's to fix: OK goes on.
    void hiddenStartupFieldsDoNotBlockOk()
    {
        // The name-less login is stored directly through the service, bypassing the page's input
        // checks.
        CStartupParam startup = Stored<CStartupParam>();
        startup.sysAutoLogin = 1;
        startup.sysUserName.clear();
        QCOMPARE(simctl::StoreSysConfig(SYSCONFIG_STARTUP, &startup), 0);
        const auto dlg = Open();
        QVERIFY(dlg);
        // CheckInput passes despite the stored empty name, so OK is not blocked by fields the
        // operator cannot see.
        QVERIFY(dlg->CheckInput());
        Combo(dlg->findChild<SysConfigLog*>(), "oOpLog")->setCurrentIndex(2);
        ButtonOf(dlg.get(), "OK")->click();
        QVERIFY(!dlg->isVisible());
        QCOMPARE(Stored<CLogParam>().operationLogRetention, 2);
    }

    // While an export (or a test mail) runs the dialog stays open: the task reports to its page.
    void staysOpenWhileAPageTaskRuns()
    {
        // Index 6 is the maintenance page, per the startPage rows.
        const auto dlg = Open(6);
        QVERIFY(dlg);
        Notices notices;
        // A 300 ms latency keeps the export running long enough for Cancel and reject to be tried
        // while the page is busy.
        simctl::SetLatency("ExportSysConfig", 300);
        auto* page = dlg->findChild<sysConfig_Maintenance*>();
        page->Export(DataPath("slow.zip"));
        QVERIFY(page->IsBusy());
        ButtonOf(dlg.get(), "Cancel")->click();
        QVERIFY(dlg->isVisible());
        dlg->reject();
        QVERIFY(dlg->isVisible());
        // Only after the task ends does the dialog accept a Cancel; the export notice confirms the
        // task finished on its own.
        QTRY_VERIFY(!page->IsBusy());
        QTRY_COMPARE(notices.Texts(), QStringList { "Configuration files exported successfully." });
        ButtonOf(dlg.get(), "Cancel")->click();
        QVERIFY(!dlg->isVisible());
    }

private:
    // The page of the item's group is not in front at first.
    static int PageEmailOr(const QString& item)
    {
        // "Email" opens on the video page and every other item opens on the email page, so the
        // expected page is never already in front before the click.
        return item == QLatin1String("Email") ? SysConfigDlg::PageVideo : SysConfigDlg::PageEmail;
    }
};

ORVANE_TEST(TestSysConfigDlg);
#include "tst_sys_config_dlg.moc"
