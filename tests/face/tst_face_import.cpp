// The member import: a file of 24 rows with four failing, photos beside the
// file, a template in another language, the broken files an import meets,
// the end as information or failure, and closing at any moment.
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <sys/stat.h>

#include "face/face_import_dlg.h"
#include "face/face_lib_form.h"
#include "face_test_util.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_registry.h"

namespace {

// Column titles of the English template in file order; Row below fills the same nine fields, so a
// change to one must follow in the other.
const char* const kHeader = "Name,Gender (0-Male 1-Female),Date of Birth (yyyy/M/d),Country,Province,City,"
                            "ID Type (0-ID 1-Passport 2-Driver's License),ID No.,Image Path";

// Only name, ID number and image path vary; gender 0, birth date, address and ID type 0 are fixed,
// and an empty id leaves the ID column blank, which is how the NoId row fails.
QString Row(const QString& name, const QString& id, const QString& image)
{
    return QStringLiteral("%1,0,1990/1/2,Orvania,Central,Riverside,0,%2,%3").arg(name, id, image);
}

// Runs the import of a file in a dialog until it is idle again; the failed rows' names and reasons.
QList<QPair<QString, QString>> Import(FaceImportDlg& dlg, const QString& csv)
{
    QList<QPair<QString, QString>> failed;
    dlg.SetFilePath(csv);
    // btnFirst starts the import of the path set just before; IsIdle is polled for up to 20 s, and
    // on timeout the list comes back empty.
    dlg.findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
    if (!QTest::qWaitFor([&] { return dlg.IsIdle(); }, 20000))
        return failed;
    auto* table = dlg.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    // The dialog's result table has one row per failed line: column 0 holds the member name and
    // column 6 the reason text.
    for (int row = 0; row < table->rowCount(); ++row)
        failed << qMakePair(table->item(row, 0)->text(), table->item(row, 6)->text());
    return failed;
}

// 400 members sharing one photo: an import that takes a while.
bool WriteManyRows(const QTemporaryDir& dir)
{
    // The header plus 400 rows M1..M400 with ids ID1..ID400, all naming the same p.jpg, keep the
    // worker busy long enough for the closing tests to act mid-file.
    QStringList lines { QString::fromLatin1(kHeader) };
    for (int n = 1; n <= 400; ++n)
        lines << Row(QStringLiteral("M%1").arg(n), QStringLiteral("ID%1").arg(n), "p.jpg");
    return facetest::WriteFile(dir.filePath("p.jpg"), facepics::Jpeg())
        && facetest::WriteFile(dir.filePath("many.csv"), lines.join('\n').toUtf8());
}

} // namespace

class TstFaceImport : public facetest::AdminSuite {
    Q_OBJECT

private slots:

    // 24 rows, photos beside the file by relative paths, four failing:
    // 20 members, the four listed with their reasons, page 1 of 2.
    void twentyFourRowsFourFailing()
    {
        QTemporaryDir dir;
        QStringList lines { QString::fromLatin1(kHeader) };
        for (int n = 1; n <= 20; ++n) {
            // Odd n get a JPEG and even n a PNG, e.g. n = 3 writes p3.jpg and n = 4 writes p4.png,
            // so both formats are read through relative paths resolved against the CSV's folder.
            const QString file = n % 2 ? QStringLiteral("p%1.jpg").arg(n) : QStringLiteral("p%1.png").arg(n);
            QVERIFY(facetest::WriteFile(dir.filePath(file), n % 2 ? facepics::Jpeg() : facepics::Png()));
            lines << Row(QStringLiteral("M%1").arg(n), QStringLiteral("ID%1").arg(n), file);
        }
        // 524289 bytes is 512 KiB plus one; this row is expected to fail with the size-limit
        // reason.
        QVERIFY(facetest::WriteFile(dir.filePath("big.jpg"), facepics::JpegOfSize(524289)));
        QVERIFY(facetest::WriteFile(dir.filePath("cut.jpg"), facepics::TruncatedJpeg()));
        // Four failing rows follow the 20 good ones, in the order their reasons are compared
        // below: empty ID, oversize photo, truncated JPEG, and a path to a file never written.
        lines << Row("NoId", "", "p1.jpg") << Row("Big", "ID21", "big.jpg") << Row("Cut", "ID22", "cut.jpg")
              << Row("Missing", "ID23", "gone.jpg");
        QVERIFY(facetest::WriteFile(dir.filePath("members.csv"), lines.join('\n').toUtf8() + "\n"));
        // The library's id is used both by the page and for counting what the service stored.
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Imported");

        // The popup log is created before the page so it records the message at the end of the
        // import.
        PopupLog pop;
        FaceLibForm page;
        page.resize(1400, 800);
        page.show();
        // Querying the library first makes it the page's current library, which the Import button
        // works on.
        page.OnQueryLib(lib);
        QList<QPair<QString, QString>> failed;
        ModalScript script;
        // The step receives the modal widget opened by the Import click below, so it is registered
        // before that click; it runs the import and then closes the dialog with Cancel.
        script.Then([&](QWidget* w) {
            auto* dlg = qobject_cast<FaceImportDlg*>(w);
            QVERIFY(dlg);
            failed = Import(*dlg, dir.filePath("members.csv"));
            dlg->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        });
        page.findChild<QPushButton*>(QStringLiteral("btnIcon"))->click();
        QCOMPARE(failed,
            (QList<QPair<QString, QString>> { { "NoId", "Empty ID number." },
                { "Big", "The image size exceeded the upper limit." }, { "Cut", "Failed to parse image." },
                { "Missing", "I/O failed." } }));
        // 20 stored members at the default 16 per page (see the paging test) give page 1 of 2.
        QCOMPARE(simctl::FaceMemberIds(lib).size(), size_t(20));
        QCOMPARE(page.GetTotal(), 20);
        QCOMPARE(page.findChild<QLineEdit*>(QStringLiteral("pageEdit"))->text(), QStringLiteral("1"));
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("totalNumberLable"))->text(), QStringLiteral("/2"));
        // The refresh hold taken for the import must be released once the dialog closes; while
        // held, the page ignores member changes (see typeTabsAndEvents).
        QVERIFY(!page.IsRefreshHeld());
        QCOMPARE(pop.LastType(), int(PopMsg::TYPE_FAILURE)); // rows failed: the end is no success
    }

    // Every row added: "Import finished." is information.
    void cleanImportIsInformation()
    {
        QTemporaryDir dir;
        QVERIFY(facetest::WriteFile(dir.filePath("a.png"), facepics::Png()));
        QVERIFY(facetest::WriteFile(
            dir.filePath("one.csv"), QByteArray(kHeader) + "\n" + Row("Ann", "A1", "a.png").toUtf8() + "\n"));
        const long long lib = simctl::AddFaceLib(FACE_LIB_WHITE, "Clean");
        PopupLog pop;
        FaceImportDlg dlg(lib);
        // An empty failure list, one stored member and an information popup together make a clean
        // import.
        QVERIFY(Import(dlg, dir.filePath("one.csv")).isEmpty());
        // QTRY polls, so the closing message may come after IsIdle has turned true.
        QTRY_COMPARE(pop.Last(), QStringLiteral("Import finished."));
        QCOMPARE(pop.LastType(), int(PopMsg::TYPE_INFO));
        QCOMPARE(simctl::FaceMemberIds(lib).size(), size_t(1));
    }

    // A template in another language (Chinese titles) and untranslated titles both import.
    void headersInEitherLanguage_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("utf16");
        // Three rows: English titles in UTF-8, the same titles in UTF-16 with a byte-order mark,
        // and the Chinese template titles in UTF-8; each must import the same member.
        QTest::newRow("English") << QString::fromLatin1(kHeader) << false;
        QTest::newRow("English, UTF-16 with a byte-order mark") << QString::fromLatin1(kHeader) << true;
        QTest::newRow("Chinese") << QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9")
                                        .arg(QStringLiteral("姓名"), QStringLiteral("性别(0-男 1-女)"),
                                            QStringLiteral("出生日期(yyyy/M/d)"), QStringLiteral("国家"),
                                            QStringLiteral("省份"), QStringLiteral("城市"),
                                            QStringLiteral("证件类型(0-身份证 1-护照 2-驾驶证)"),
                                            QStringLiteral("证件号码"), QStringLiteral("图片路径"))
                                 << false;
    }
    void headersInEitherLanguage()
    {
        QFETCH(QString, header);
        QFETCH(bool, utf16);
        QTemporaryDir dir;
        QVERIFY(facetest::WriteFile(dir.filePath("a.jpg"), facepics::Jpeg()));
        const QString text = header + "\n" + Row("Ann", "A1", "a.jpg") + "\n";
        QByteArray bytes = text.toUtf8();
        if (utf16) {
            // The FF FE mark is followed by QString's raw UTF-16 code units, which are in host
            // byte order, so the file matches its mark on little-endian hosts.
            bytes = QByteArray("\xFF\xFE", 2);
            bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        }
        QVERIFY(facetest::WriteFile(dir.filePath("t.csv"), bytes));
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Lang");
        FaceImportDlg dlg(lib);
        QCOMPARE(Import(dlg, dir.filePath("t.csv")), (QList<QPair<QString, QString>> {}));
        // A default query condition reads the library back straight from the service, not through
        // the dialog.
        CFaceMemberQueryCond cond;
        int total = 0;
        std::list<CFaceInfo> members;
        facetest::Svc()->FaceQueryLib(lib, cond, total, members);
        QCOMPARE(total, 1);
        QCOMPARE(members.front().name, std::string("Ann"));
        // Row writes gender 0, Male in the template's title, and the stored value is 1, the value
        // the member table renders as Male (see tableTexts).
        QCOMPARE(members.front().gender, 1);
        QCOMPARE(members.front().city, std::string("Riverside"));
    }

    // Each broken photo fails its row; the rest import; nothing hangs.
    void brokenPhotosFailTheirRows()
    {
        QTemporaryDir dir;
        QVERIFY(facetest::WriteFile(dir.filePath("good.jpg"), facepics::Jpeg()));
        QVERIFY(facetest::WriteFile(dir.filePath("cut.jpg"), facepics::TruncatedJpeg()));
        // text.png holds CSV text, empty.jpg zero bytes, and huge.png a file whose header declares
        // 60000 x 60000 pixels; each must fail only its own row.
        QVERIFY(facetest::WriteFile(dir.filePath("text.png"), "name,gender\nnot a picture\n"));
        QVERIFY(facetest::WriteFile(dir.filePath("empty.jpg"), QByteArray()));
        QVERIFY(facetest::WriteFile(dir.filePath("huge.png"), facepics::PngDeclaring(60000, 60000)));
        // A directory named like a photo.
        QVERIFY(QDir(dir.path()).mkdir("folder.jpg"));
        // A FIFO with no writer: opening it for reading waits for a writer, so the Pipe row
        // failing with I/O failed shows the import does not block on it.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe.jpg")).constData(), 0600), 0);
        QStringList lines { QString::fromLatin1(kHeader), Row("Cut", "1", "cut.jpg"), Row("Text", "2", "text.png"),
            Row("Empty", "3", "empty.jpg"), Row("Huge", "4", "huge.png"), Row("Folder", "5", "folder.jpg"),
            Row("Pipe", "6", "pipe.jpg"), Row("Good", "7", "good.jpg") };
        // No trailing newline, so the Good row is an unterminated last line and must still be
        // parsed.
        QVERIFY(facetest::WriteFile(dir.filePath("broken.csv"), lines.join('\n').toUtf8()));
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Broken");
        FaceImportDlg dlg(lib);
        const auto failed = Import(dlg, dir.filePath("broken.csv"));
        QStringList names;
        for (const auto& f : failed)
            names << f.first;
        // Failures come back in file order; indices 4 and 5 below are Folder and Pipe.
        QCOMPARE(names, (QStringList { "Cut", "Text", "Empty", "Huge", "Folder", "Pipe" }));
        QCOMPARE(failed.at(4).second, QStringLiteral("I/O failed."));
        QCOMPARE(failed.at(5).second, QStringLiteral("I/O failed."));
        // Only Good is stored.
        QCOMPARE(simctl::FaceMemberIds(lib).size(), size_t(1));
    }

    void badFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        // gone.csv is never created; header.csv and dir.csv are created for every row.
        QTest::newRow("missing") << "gone.csv" << "Please select a valid file.";
        QTest::newRow("header only") << "header.csv" << "Empty file.";
        QTest::newRow("a directory") << "dir.csv" << "Please select a valid file.";
    }
    void badFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(facetest::WriteFile(dir.filePath("header.csv"), QByteArray(kHeader) + "\n"));
        QVERIFY(QDir(dir.path()).mkdir("dir.csv"));
        PopupLog pop;
        FaceImportDlg dlg(simctl::AddFaceLib(FACE_LIB_BLACK, "Bad"));
        // A rejected file yields no result rows, so the failure list is empty and the verdict is
        // read from the popup.
        QVERIFY(Import(dlg, dir.filePath(file)).isEmpty());
        QTRY_COMPARE(pop.Last(), message);
        QCOMPARE(pop.LastType(), int(PopMsg::TYPE_FAILURE));
    }

    void noFileChosen()
    {
        FaceImportDlg dlg(simctl::AddFaceLib(FACE_LIB_BLACK, "None"));
        QString text;
        ModalScript script;
        // No path is set, so btnFirst shows a message box instead of starting; Answer accepts it
        // and captures its text.
        script.Answer(true, &text);
        dlg.findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
        QCOMPARE(text, QStringLiteral("Please select the file to import."));
        // The dialog is idle right away, with nothing started.
        QVERIFY(dlg.IsIdle());
    }

    // Closing at any moment stops the import: the dialog goes at once, the
    // worker stops between rows, nothing waits for anything else.
    void closingStopsTheImport_data()
    {
        QTest::addColumn<int>("afterMs");
        // Wait before closing: 0 acts without giving the worker time, 5 and 40 let it advance
        // through the file first.
        QTest::newRow("at once") << 0;
        QTest::newRow("soon") << 5;
        QTest::newRow("later") << 40;
    }
    void closingStopsTheImport()
    {
        QFETCH(int, afterMs);
        QTemporaryDir dir;
        QVERIFY(WriteManyRows(dir));
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Many");
        // Each RefreshLater (hold, refresh) pair is recorded; the first must take the hold and the
        // last release it.
        QList<QPair<bool, bool>> refreshes;
        {
            // Held in a unique_ptr so the end of the scope destroys the dialog, possibly while the
            // worker runs.
            auto dlg = std::make_unique<FaceImportDlg>(lib);
            connect(dlg.get(), &FaceImportDlg::RefreshLater, this,
                [&](bool hold, bool refresh) { refreshes << qMakePair(hold, refresh); });
            dlg->SetFilePath(dir.filePath("many.csv"));
            dlg->findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
            QTest::qWait(afterMs);
            // Cancel while busy asks a question, answered yes; if the import already finished, the
            // dialog is only destroyed.
            if (!dlg->IsIdle()) {
                ModalScript script;
                script.Answer(true);
                dlg->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
            }
        } // destroyed: stops and joins the worker
        const size_t kept = simctl::FaceMemberIds(lib).size();
        // Either the close cut the import short, or all 400 rows were stored and exactly the start
        // and end signals arrived.
        QVERIFY(kept < 400 || refreshes.size() == 2);
        // The 50 ms pause gives any late write from the worker time to appear before recounting.
        QTest::qWait(50);
        QCOMPARE(simctl::FaceMemberIds(lib).size(), kept); // nothing more after the close
        QCOMPARE(refreshes.first(), qMakePair(true, true));
        QVERIFY(refreshes.size() >= 2);
        QVERIFY(!refreshes.last().first);
    }

    // Destroyed while importing, without the question (Escape, a parent going).
    void destroyedWhileImporting()
    {
        QTemporaryDir dir;
        QVERIFY(WriteManyRows(dir));
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Gone");
        QList<QPair<bool, bool>> refreshes;
        {
            FaceImportDlg dlg(lib);
            connect(&dlg, &FaceImportDlg::RefreshLater, this,
                [&](bool hold, bool refresh) { refreshes << qMakePair(hold, refresh); });
            dlg.SetFilePath(dir.filePath("many.csv"));
            dlg.findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
            // After 10 ms the dialog leaves scope with the worker running, without Cancel or its
            // question.
            QTest::qWait(10);
        }
        // The last signal releases the hold with refresh false.
        QCOMPARE(refreshes.last(), qMakePair(false, false));
        QVERIFY(simctl::FaceMemberIds(lib).size() < 400);
    }
};

ORVANE_TEST(TstFaceImport);
#include "tst_face_import.moc"
