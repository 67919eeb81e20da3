// The version notices: the lower-version question and the client download.
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QUrl>

#include "login_test_util.h"
#include "shell/login_lower_ver_dlg.h"
#include "shell/login_ver_dlg.h"
#include "test_registry.h"

using namespace logintest;

// Checks two version dialogs: LoginLowerVerDlg, whose buttons give distinct exec results, and
// LoginVerDlg, which builds a target file name from a download URL and a folder field and then
// downloads into it. Run queues an action on the dialog and then enters its modal loop, so the
// action works on the open dialog. SetFolder fills the "lineEdit" field on which file names are
// built. Failure paths are checked through the messages that ModalScript collects.
class TestLoginVerDlg : public QObject {
    Q_OBJECT

private:
    static int Run(QDialog* dlg, std::function<void()> action)
    {
        // With dlg as context, the action runs once exec's loop starts.
        QTimer::singleShot(0, dlg, std::move(action));
        return dlg->exec();
    }

    static void SetFolder(LoginVerDlg& dlg, const QString& folder)
    {
        dlg.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(folder);
    }

private slots:
    void lowerVersionAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        // Download, Continue and Cancel give 0, 1 and 2, and the title bar close and Escape give
        // the Cancel result.
        QTest::newRow("Download") << "btnStep" << 0;
        QTest::newRow("Continue") << "btnOk" << 1;
        QTest::newRow("Cancel") << "btnCancel" << 2;
        QTest::newRow("title bar close") << "FrameClose" << 2;
        // An empty button name means pressing Escape.
        QTest::newRow("Escape") << "" << 2;
    }

    void lowerVersionAnswers()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        LoginLowerVerDlg dlg;
        const int rc = Run(&dlg, [&] {
            if (button.isEmpty())
                QTest::keyClick(&dlg, Qt::Key_Escape);
            else
                QTest::mouseClick(dlg.findChild<QPushButton*>(button), Qt::LeftButton);
        });
        QCOMPARE(rc, result);
        QVERIFY(!dlg.isVisible());
    }

    void lowerVersionNotice()
    {
        LoginLowerVerDlg dlg;
        const QString notice = dlg.findChild<QLabel*>(QStringLiteral("label"))->text();
        QCOMPARE(notice,
            QStringLiteral("A new VMS version (%1) is available. Please upgrade.").arg(LoginLowerVerDlg::VersionTag()));
        // The tag is DOrvane_B followed by four digits, a dash and three dot-separated numbers.
        QVERIFY(QRegularExpression(QStringLiteral("^DOrvane_B\\d{4}-\\d+\\.\\d+\\.\\d+$"))
                    .match(LoginLowerVerDlg::VersionTag())
                    .hasMatch());
        QCOMPARE(dlg.size(), QSize(402, 280));
    }

    void initialFolderIsTheModulePath()
    {
        LoginVerDlg dlg;
        QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->text(), CCommonUtil::GetModulePath());
        QVERIFY(dlg.findChild<QProgressBar*>(QStringLiteral("ProgressBarUpdate"))->isHidden());
    }

    void makeFileName_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("file");
        // The name is the URL's last path segment, percent-decoded, so "Orvane%20Setup.tar.gz"
        // becomes "Orvane Setup.tar.gz"; an empty or ".." segment becomes "download", and decoded
        // "%2F" still leaves only the last piece, "etc", inside the folder.
        QTest::newRow("plain") << "http://host/pub/Client_V2.exe" << "Client_V2.exe";
        QTest::newRow("ends with a slash") << "http://host/pub/" << "download";
        QTest::newRow("encoded name") << "http://host/pub/Orvane%20Setup.tar.gz" << "Orvane Setup.tar.gz";
        QTest::newRow("no dot") << "http://host/pub/setup" << "setup";
        QTest::newRow("encoded slashes stay inside") << "http://host/a%2F..%2F..%2Fetc" << "etc";
        QTest::newRow("dot dot") << "http://host/pub/%2E%2E" << "download";
    }

    void makeFileName()
    {
        QFETCH(QString, url);
        QFETCH(QString, file);
        // The folder name contains a dot, and the "no dot" row must still give plain "setup".
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/orvane.ver-XXXXXX"));
        LoginVerDlg dlg;
        SetFolder(dlg, dir.path() + QLatin1Char('/'));
        QCOMPARE(dlg.MakeFileName(url), dir.path() + QLatin1Char('/') + file);
    }

    void makeFileNameAvoidsExistingFiles()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        // Creates an empty Client.exe, so the next name gets "(1)" before the extension.
        QFile(folder + QStringLiteral("Client.exe")).open(QIODevice::WriteOnly);
        LoginVerDlg dlg;
        SetFolder(dlg, folder);
        QCOMPARE(dlg.MakeFileName(QStringLiteral("http://host/Client.exe")), folder + QStringLiteral("Client(1).exe"));
    }

    void downloadCompletes()
    {
        QTemporaryDir source;
        QTemporaryDir target;
        // 200 KiB, copied from a local file URL.
        const QByteArray payload(200 * 1024, 'o');
        QFile src(source.filePath(QStringLiteral("Client_V2.bin")));
        QVERIFY(src.open(QIODevice::WriteOnly));
        src.write(payload);
        src.close();

        LoginVerDlg dlg;
        dlg.SetVersionInfo(QStringLiteral("V2.0.0"), QUrl::fromLocalFile(src.fileName()).toString(), true);
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("label"))->text(),
            QStringLiteral("A new version (V2.0.0) of client software is available. Please download and install."));
        SetFolder(dlg, target.path() + QLatin1Char('/'));
        const int rc = Run(&dlg, [&] { QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton); });
        // The dialog is accepted only after the download has finished, and the copy must match
        // byte for byte.
        QCOMPARE(rc, int(QDialog::Accepted));
        QFile out(target.filePath(QStringLiteral("Client_V2.bin")));
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), payload);
    }

    void failedDownloadLeavesNoFile()
    {
        QTemporaryDir target;
        ModalScript script;
        LoginVerDlg dlg;
        dlg.SetVersionInfo(QStringLiteral("V2.0.0"), QStringLiteral("file:///nonexistent/orvane/Client.bin"), true);
        SetFolder(dlg, target.path() + QLatin1Char('/'));
        dlg.show();
        // The click starts the download, and the failure arrives later, so the checks below retry.
        QTest::mouseClick(dlg.findChildren<QPushButton*>(QStringLiteral("btnOk")).at(0), Qt::LeftButton);
        QTRY_COMPARE(script.messages, QStringList { QStringLiteral("Failed to download.") });
        QTRY_VERIFY(!dlg.IsDownloading());
        QVERIFY(dlg.isVisible());
        // No partial file may remain in the target folder.
        QVERIFY(QDir(target.path()).entryList(QDir::Files).isEmpty());
        // Back to idle.
        QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("btnPublicNomal"))->isEnabled());
        QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("btnCancel"))->isVisible());
    }

    void unwritableFolderIsReported()
    {
        ModalScript script;
        LoginVerDlg dlg;
        dlg.SetVersionInfo(QStringLiteral("V2.0.0"), QStringLiteral("http://127.0.0.1:9/Client.bin"), true);
        SetFolder(dlg, QStringLiteral("/nonexistent/orvane/"));
        dlg.show();
        // The folder is checked when OK is clicked, before any transfer starts, so the message is
        // there without waiting.
        QTest::mouseClick(dlg.findChildren<QPushButton*>(QStringLiteral("btnOk")).at(0), Qt::LeftButton);
        QCOMPARE(script.messages,
            QStringList { QStringLiteral("You have no write permission to the directory. Please choose a different path.") });
        QVERIFY(!dlg.IsDownloading());
    }

    void browseChoosesAFolder_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }

    void browseChoosesAFolder()
    {
        QFETCH(bool, accept);
        QTemporaryDir dir;
        LoginVerDlg dlg;
        ModalScript script;
        // Answers the file dialog opened by the browse button; the click returns only after it
        // closes.
        script.Then([&](QWidget* w) {
            auto* fd = qobject_cast<QFileDialog*>(w);
            QVERIFY(fd);
            if (!accept) {
                fd->reject();
                return;
            }
            fd->setDirectory(dir.path());
            // QFileDialog::accept is protected, so it is called through QDialog, and the override
            // still runs.
            static_cast<QDialog*>(fd)->accept();
        });
        const QString before = dlg.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->text();
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnPublicNomal")), Qt::LeftButton);
        const QString after = dlg.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->text();
        // Accepting stores the chosen folder with a trailing '/', and cancelling leaves the field
        // unchanged.
        QCOMPARE(after, accept ? dir.path() + QLatin1Char('/') : before);
    }
};

ORVANE_TEST(TestLoginVerDlg);
#include "tst_login_ver_dlg.moc"
