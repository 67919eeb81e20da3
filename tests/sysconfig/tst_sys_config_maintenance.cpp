// The maintenance page: the archive's file name, export and import of the
// whole configuration behind the waiting overlay, and their failures.
#include <QtTest>

#include "modal_answerers.h"
#include "sysconfig/sys_config_maintenance.h"
#include "sysconfig_test_util.h"
#include "test_registry.h"

using namespace sysconfigtest;

namespace {

// Returns the first descendant push button whose text equals the given text exactly, or null when
// no button has that text; the tests click the result directly.
QPushButton* Button(QWidget* page, const char* text)
{
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String(text))
            return button;
    }
    return nullptr;
}

} // namespace

class TestSysConfigMaintenance : public QObject {
    Q_OBJECT

private slots:
    // Each test starts from FreshSite with no leftover site.json.import and an empty archives
    // folder, so the file checks and the QDir isEmpty check see only what this test wrote.
    void init()
    {
        FreshSite();
        QFile::remove(DataPath("site.json.import"));
        QDir(DataPath("archives")).removeRecursively();
        QDir().mkpath(DataPath("archives"));
    }
    // Clears injected faults so a FailNext armed by one test cannot fail a call in the next.
    void cleanup() { simctl::ClearFaults(); }

    void exportFileName_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("used");
        // ".zip" is added unless the name already ends in ".zip" in any letter case; "x.zip.bak"
        // ends in ".bak", so it becomes "x.zip.bak.zip".
        QTest::newRow("proposed name") << "/a/config_data" << "/a/config_data.zip";
        QTest::newRow("lower case ending") << "/a/x.zip" << "/a/x.zip";
        QTest::newRow("upper case ending") << "/a/X.ZIP" << "/a/X.ZIP";
        QTest::newRow("mixed case ending") << "/a/x.Zip" << "/a/x.Zip";
        QTest::newRow("zip inside the name") << "/a/x.zip.bak" << "/a/x.zip.bak.zip";
        QTest::newRow("no ending") << "/a/x" << "/a/x.zip";
    }
    void exportFileName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, used);
        QCOMPARE(sysConfig_Maintenance::ExportFileName(chosen), used);
    }

    // Exported under the proposed name, imported from the chosen file whatever its ending.
    void exportThenImportThroughTheButtons()
    {
        sysConfig_Maintenance page;
        page.show();
        Notices notices;
        {
            // The dialog is answered with a path that has no ending; the exists check below proves
            // the page added ".zip" before exporting.
            modaltest::FileDialogAnswerer answer(DataPath("archives/config_data"));
            Button(&page, "Export Configuration")->click();
            QCOMPARE(answer.caption, QStringLiteral("Save File"));
            QCOMPARE(QFileInfo(answer.proposed).fileName(), QStringLiteral("config_data.zip"));
        }
        // Export runs while the page reports busy, so the file and the notice are only checked
        // after QTRY_VERIFY sees it idle.
        QTRY_VERIFY(!page.IsBusy());
        QVERIFY(QFile::exists(DataPath("archives/config_data.zip")));
        QTRY_COMPARE(notices.Texts(), QStringList { "Configuration files exported successfully." });

        // Renaming to an upper-case ending shows that import takes the chosen file as it stands,
        // with no ending added or required.
        QVERIFY(QFile::rename(DataPath("archives/config_data.zip"), DataPath("archives/X.ZIP")));
        {
            modaltest::FileDialogAnswerer answer(DataPath("archives/X.ZIP"));
            Button(&page, "Import Configuration")->click();
            QCOMPARE(answer.caption, QStringLiteral("Select File"));
        }
        QTRY_VERIFY(!page.IsBusy());
        QVERIFY(simctl::HasStagedImport());
        // value(1) is the second notice; the first is the export success checked above.
        QTRY_COMPARE(notices.Texts().value(1),
            Shown("Configuration files imported successfully. The new configuration will take effect "
                  "after your next login."));
    }

    void cancelledChoiceDoesNothing()
    {
        sysConfig_Maintenance page;
        page.show();
        Notices notices;
        for (const char* button : { "Export Configuration", "Import Configuration" }) {
            // The extra parentheses stop this from parsing as a function declaration; the empty
            // path answers the dialog as a cancel.
            modaltest::FileDialogAnswerer cancel((QString()));
            Button(&page, button)->click();
            QCOMPARE(cancel.answered, 1);
        }
        QVERIFY(!page.IsBusy());
        // Gives any queued notice time to arrive, so the empty check below means that no notice
        // was sent.
        QTest::qWait(20);
        QVERIFY(notices.Texts().isEmpty());
        QVERIFY(QDir(DataPath("archives")).isEmpty());
    }

    void runsBehindTheOverlay()
    {
        sysConfig_Maintenance page;
        page.show();
        // The added latency keeps the first export running while the overlay and the refused
        // second export are checked.
        simctl::SetLatency("ExportSysConfig", 200);
        page.Export(DataPath("archives/slow.zip"));
        QVERIFY(page.IsWaitingShown());
        page.Export(DataPath("archives/second.zip")); // refused while the first runs
        QTRY_VERIFY(!page.IsBusy());
        QVERIFY(!page.IsWaitingShown());
        QVERIFY(QFile::exists(DataPath("archives/slow.zip")));
        QVERIFY(!QFile::exists(DataPath("archives/second.zip")));
    }

    void failures_data()
    {
        QTest::addColumn<bool>("import");
        QTest::addColumn<QString>("fault"); // an injected failure, or "" for the service's own refusal
        QTest::addColumn<int>("code");
        QTest::newRow("export fails") << false << "ExportSysConfig" << int(SVC_ERR_IO);
        QTest::newRow("export to a missing folder") << false << "" << int(SVC_ERR_FILE_WRITE);
        QTest::newRow("import fails") << true << "ImportSysConfig" << int(SVC_ERR_IO);
        QTest::newRow("import of no archive") << true << "" << int(SVC_ERR_CONFIG_INVALID);
    }
    void failures()
    {
        QFETCH(bool, import);
        QFETCH(QString, fault);
        QFETCH(int, code);
        const QString archive = DataPath("archives/a.zip");
        // A real export makes a valid archive first, so the import rows have something to read.
        QCOMPARE(CServiceManager::GetInstance()->ExportSysConfig(archive.toStdString()), 0);
        // Only the "import of no archive" row names the archive, and truncating it to 10 bytes
        // leaves no valid archive; for every other row the name is empty, so the resize fails and
        // nothing changes.
        QFile::resize(fault.isEmpty() && import ? archive : QString(), 10);
        // The injected fault makes the next call of that service function fail once with the row's
        // code.
        if (!fault.isEmpty())
            simctl::FailNext(fault.toStdString(), 1, code);
        sysConfig_Maintenance page;
        Notices notices;
        if (import)
            page.Import(archive);
        else
            page.Export(fault.isEmpty() ? DataPath("missing/b.zip") : DataPath("archives/b.zip"));
        QTRY_VERIFY(!page.IsBusy());
        const QString text = import ? "Failed to import configuration files." : "Failed to export configuration files.";
        // The failure text is followed at once by the error text in parentheses, with no space
        // between them.
        QTRY_COMPARE(notices.Texts(), QStringList { text + "(" + ErrText(code) + ")" });
        QCOMPARE(notices.Types(), QList<int> { PopMsg::TYPE_FAILURE });
        // After any failure nothing is staged for import and no partial b.zip is left behind.
        QVERIFY(!simctl::HasStagedImport());
        QVERIFY(!QFile::exists(DataPath("archives/b.zip")));
    }
};

ORVANE_TEST(TestSysConfigMaintenance);
#include "tst_sys_config_maintenance.moc"
