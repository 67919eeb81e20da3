// The save dialog every export asks its file with: where it opens, the name
// it gives back, and what it remembers.
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "kit/export_file_dialog.h"
#include "modal_answerers.h"
#include "service_manager.h"
#include "test_registry.h"

namespace {

// The ini file the export dialog keeps its last folder in, under the key Export/LastFolder;
// "config.ini" is appended directly to the default data path.
QString ExportIniPath()
{
    return QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("config.ini");
}

QString Documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

class TestExportFileDialog : public QObject {
    Q_OBJECT

private:
    // Holds the folders the tests export into; it lives as long as the test object, so folders
    // made by Folder persist across test functions.
    QTemporaryDir m_dir;

    // Creates the named subfolder if needed and returns its absolute path, the form the dialog
    // reports and remembers, so the string comparisons match exactly.
    QString Folder(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(path);
        return QDir(path).absolutePath();
    }

private slots:
    // Runs before each test: deleting the ini forgets any remembered folder, so every test starts
    // from the documents folder, which is remade here because missingFoldersFallBack deletes it.
    void init()
    {
        QFile::remove(ExportIniPath());
        QDir().mkpath(Documents());
    }

    void chosenName_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << "csv Files(*.csv)" << "按天_2026-12-07_2026-12-13"
                                      << "按天_2026-12-07_2026-12-13.csv";
        QTest::newRow("dots in the name") << "Alarm(*.csv)" << "alarms 2026.12.07" << "alarms 2026.12.07.csv";
        QTest::newRow("its extension") << "Alarm(*.csv)" << "alarms.csv" << "alarms.csv";
        QTest::newRow("its extension in capitals") << "log (*.csv)" << "LOG.CSV" << "LOG.CSV";
        // The filter's extension is appended unless the name already ends with it, compared
        // without regard to case: "config.txt" becomes "config.txt.zip" while "LOG.CSV" stays as
        // typed. Dots elsewhere in a name do not count as an extension.
        QTest::newRow("another extension") << "*.zip" << "config.txt" << "config.txt.zip";
        QTest::newRow("archive") << "*.zip" << "config_data" << "config_data.zip";
    }
    void chosenName()
    {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        const QString folder = Folder(QStringLiteral("names"));
        // The answerer replies to the next file dialog with this path and records how often it was
        // asked and with which caption, folder and proposed name.
        modaltest::FileDialogAnswerer answer(QDir(folder).filePath(typed));
        const QString path = exportdialog::AskSavePath(nullptr, QStringLiteral("Export"), QStringLiteral("File"), filter);
        QCOMPARE(answer.answered, 1);
        QCOMPARE(path, QDir(folder).filePath(saved));
    }

    // The first export opens in the documents folder with the proposed name;
    // each later one where the last went, also after a restart.
    void opensWhereTheLastExportWent()
    {
        const QString first = Folder(QStringLiteral("first"));
        {
            modaltest::FileDialogAnswerer answer(QDir(first).filePath(QStringLiteral("Alarm File")));
            exportdialog::AskSavePath(nullptr, QStringLiteral("Export Alarm"), QStringLiteral("Alarm File"),
                QStringLiteral("Alarm(*.csv)"));
            // With nothing remembered, the first export opens in the documents folder.
            QCOMPARE(answer.directory, QDir(Documents()).absolutePath());
            // The proposed name as it would be saved, with its extension.
            QCOMPARE(QFileInfo(answer.proposed).fileName(), QStringLiteral("Alarm File.csv"));
            QCOMPARE(answer.caption, QStringLiteral("Export Alarm"));
        }
        {
            modaltest::FileDialogAnswerer answer(QDir(first).filePath(QStringLiteral("log")));
            exportdialog::AskSavePath(nullptr, QStringLiteral("Export Log"), QStringLiteral("Log File"),
                QStringLiteral("log (*.csv)"));
            // The second export opens in the folder the first one saved into, whatever name is
            // proposed.
            QCOMPARE(answer.directory, first);
        }
        QCOMPARE(QSettings(ExportIniPath(), QSettings::IniFormat).value(QStringLiteral("Export/LastFolder")).toString(),
            first);
        QCOMPARE(exportdialog::StartFolder(), first);
    }

    void cancelledRemembersNothing()
    {
        // The doubled parentheses keep this a variable; with single ones C++ would read a function
        // declaration. An empty answer cancels the dialog.
        modaltest::FileDialogAnswerer cancel((QString()));
        const QString path = exportdialog::AskSavePath(nullptr, QStringLiteral("Export"), QStringLiteral("x"),
            QStringLiteral("*.zip"));
        QCOMPARE(cancel.answered, 1);
        QVERIFY(path.isEmpty());
        // Cancelling stores nothing, so the start folder is still the documents folder left by
        // init.
        QCOMPARE(exportdialog::StartFolder(), Documents());
    }

    // A folder that went away, or no documents folder: the dialog still opens
    // somewhere that exists.
    void missingFoldersFallBack()
    {
        // Fallback order: the remembered folder, then the documents folder, then the home folder,
        // each used only while it exists. RememberFolderOf stores the folder of a file path and
        // reports success.
        const QString gone = Folder(QStringLiteral("gone"));
        QVERIFY(exportdialog::RememberFolderOf(QDir(gone).filePath(QStringLiteral("a.csv"))));
        QCOMPARE(exportdialog::StartFolder(), gone);
        QVERIFY(QDir(gone).removeRecursively());
        QCOMPARE(exportdialog::StartFolder(), Documents());
        QVERIFY(QDir(Documents()).removeRecursively());
        QCOMPARE(exportdialog::StartFolder(), QDir::homePath());
    }

    void extensionOfTheFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("extension");
        // ExtensionOf returns the suffix of the filter's first pattern without its dot, and an
        // empty string for a bare "*".
        QTest::newRow("bare pattern") << "*.zip" << "zip";
        QTest::newRow("named") << "Template File(*.csv)" << "csv";
        QTest::newRow("two patterns") << "Pictures (*.jpg *.bmp)" << "jpg";
        QTest::newRow("none") << "All files (*)" << "";
    }
    void extensionOfTheFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, extension);
        QCOMPARE(exportdialog::ExtensionOf(filter), extension);
    }
};

ORVANE_TEST(TestExportFileDialog);
#include "tst_export_file_dialog.moc"
