// Folders of the snapshot and recording pages: the length limit, the trailing
// separator, and the folder dialogs behind the "Browse..." buttons.
#include <QComboBox>
#include <QtTest>

#include "kit/custom_edit.h"
#include "modal_answerers.h"
#include "sysconfig/sys_config_page_util.h"
#include "sysconfig/sys_config_pic.h"
#include "sysconfig/sys_config_rec.h"
#include "sysconfig_test_util.h"
#include "test_registry.h"

using namespace sysconfigtest;

namespace {

// An absolute folder of exactly `length` characters, "/" first.
QString FolderOfLength(int length)
{
    // The prefix is 8 characters, so length 128 appends 120 'x'.
    QString folder = QStringLiteral("/orvane-");
    folder += QString(length - folder.size(), QLatin1Char('x'));
    return folder;
}

// A folder of the data folder whose path has exactly `length` characters (created).
QString DataFolderOfLength(int length)
{
    // The padding is length minus the data folder's own path length, so the whole path has exactly
    // length characters. mkpath creates it so the answered folder really exists.
    const QString base = DataPath("f");
    const QString folder = base + QString(length - base.size(), QLatin1Char('y'));
    QDir().mkpath(folder);
    return folder;
}

QPushButton* BrowseButton(QWidget* page, int which)
{
    QList<QPushButton*> browse;
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("Browse..."))
            browse << button;
    }
    // Sorted by vertical position in the window, so index 0 is the upper button and 1 the lower;
    // value() gives nullptr for an index out of range.
    std::sort(browse.begin(), browse.end(),
        [](QPushButton* a, QPushButton* b) { return a->mapTo(a->window(), QPoint()).y() < b->mapTo(b->window(), QPoint()).y(); });
    return browse.value(which);
}

} // namespace

class TestSysConfigFolders : public QObject {
    Q_OBJECT

private slots:
    void init() { FreshSite(); }

    void folderForStore_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("stored");
        // 128 characters is accepted and 129 returns an empty string, so 128 is the longest folder
        // that can be stored.
        QTest::newRow("128 characters: accepted, separator added")
            << FolderOfLength(128) << FolderOfLength(128) + "/";
        QTest::newRow("129 characters: refused") << FolderOfLength(129) << "";
        QTest::newRow("ends with a separator: none added") << "/data/shots/" << "/data/shots/";
        // "." and ".." steps are resolved before the trailing separator is added.
        QTest::newRow("steps cleaned") << "/data/./x/../shots" << "/data/shots/";
        QTest::newRow("relative: refused") << "shots" << "";
    }
    void folderForStore()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        QCOMPARE(sysconfigpage::FolderForStore(chosen), stored);
    }

    void browse_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("caption");
        QTest::newRow("snapshots") << "snapshot" << 0 << "oImgPath" << "Select folder";
        QTest::newRow("local recordings") << "recording" << 0 << "oLocalPath" << "Local Recording Path";
        QTest::newRow("downloads") << "recording" << 1 << "oDownPath" << "Downloaded Recording Path";
    }
    // The dialog starts at the folder shown; the choice shows with a "/" and
    // is stored by the save; a folder too long is refused with a notice.
    void browse()
    {
        QFETCH(QString, page);
        QFETCH(int, button);
        QFETCH(QString, edit);
        QFETCH(QString, caption);
        // One test body serves both page classes; the row decides which one is built.
        std::unique_ptr<QWidget> widget(page == "snapshot" ? static_cast<QWidget*>(new SysConfigPic)
                                                           : static_cast<QWidget*>(new SysConfigRec));
        widget->show();
        CustomEdit* path = widget->findChild<CustomEdit*>(edit);
        // The edit is read-only, so the path can change only through the Browse button.
        QVERIFY(path->isReadOnly());
        const QString shown = path->text();
        Notices notices;

        const QString good = DataFolderOfLength(100);
        {
            modaltest::FileDialogAnswerer answer(good);
            BrowseButton(widget.get(), button)->click();
            QCOMPARE(answer.caption, caption);
            // The dialog is given the folder without a trailing "/", while the edit shows it with
            // one.
            QCOMPARE(answer.directory + "/", shown);
        }
        QCOMPARE(path->text(), good + "/");

        // A 129-character choice is refused: the edit keeps the previous folder and a notice is
        // raised.
        const QString tooLong = DataFolderOfLength(129);
        {
            modaltest::FileDialogAnswerer answer(tooLong);
            BrowseButton(widget.get(), button)->click();
        }
        QCOMPARE(path->text(), good + "/");
        QTRY_COMPARE(notices.Texts(), QStringList { "The path is too long. Please select a valid one." });
        {
            // An empty answer stands for a cancelled dialog; answered shows that the dialog was
            // still opened exactly once.
            modaltest::FileDialogAnswerer cancel((QString()));
            BrowseButton(widget.get(), button)->click();
            QCOMPARE(cancel.answered, 1);
        }
        QCOMPARE(path->text(), good + "/");

        // SaveConfig is called on the page directly, without the configuration dialog's chain.
        const int saved = page == "snapshot" ? static_cast<SysConfigPic*>(widget.get())->SaveConfig()
                                             : static_cast<SysConfigRec*>(widget.get())->SaveConfig();
        QCOMPARE(saved, SVC_OK);
        const std::string stored = edit == "oImgPath" ? Stored<CSnapshotParam>().imgPath
            : edit == "oLocalPath"                    ? Stored<CRecordParam>().localPath
                                                      : Stored<CRecordParam>().downloadPath;
        QCOMPARE(QString::fromStdString(stored), good + "/");
    }

    // A folder that went away is refused by the service when saved; the page says so through the dialog.
    void vanishedFolderIsRefused()
    {
        const QString folder = DataFolderOfLength(60);
        CSnapshotParam snap = Stored<CSnapshotParam>();
        snap.imgPath = (folder + "/").toStdString();
        // The path is stored while the folder exists and removed only after the page has read it,
        // so the page holds a folder that is now gone.
        QCOMPARE(simctl::StoreSysConfig(SYSCONFIG_SNAPSHOT, &snap), 0);
        SysConfigPic page;
        QVERIFY(QDir(folder).removeRecursively());
        // Another field is changed so the save has something to write besides the vanished path.
        page.findChild<QComboBox*>("SnapNumber")->setCurrentIndex(0);
        QCOMPARE(page.SaveConfig(), SVC_ERR_FILE_STATUS);
        QVERIFY(Stored<CSnapshotParam>() == snap);
    }
};

ORVANE_TEST(TestSysConfigFolders);
#include "tst_sys_config_folders.moc"
