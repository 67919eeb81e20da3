// The face record exports: RFC 4180 files with exactly the searched records,
// pictures in "Image" under safe names kept apart, failures that keep no
// file, and the pages' export flow with its messages.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include "common/export_picture_folder.h"
#include "csv_reader.h"
#include "face/export_b_record_thread.h"
#include "face/export_record_passing_thread.h"
#include "face/export_w_record_thread.h"
#include "face/face_record_black.h"
#include "face/face_record_passing.h"
#include "face/face_record_white.h"
#include "face_record_fixture.h"
#include "modal_answerers.h"
#include "popup_log.h"
#include "test_registry.h"

using namespace facerec;

namespace {

// Returns an empty array when the file cannot be opened, so a missing export compares as empty
// instead of stopping the test here.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Kind 0 picks the pass-through export thread, 1 picks ExportBRecordThread, and any other value
// picks ExportWRecordThread; the test rows use only 0, 1 and 2.
std::unique_ptr<FaceRecordExportThread> Make(int kind, const QString& path, const FaceRecordQuery& query, int total)
{
    if (kind == 0)
        return std::make_unique<ExportRecordPassingThread>(path, query, total);
    if (kind == 1)
        return std::make_unique<ExportBRecordThread>(path, query, total);
    return std::make_unique<ExportWRecordThread>(path, query, total);
}

// Runs an export of every record of the type to the path; the thread after its run.
std::unique_ptr<FaceRecordExportThread> Export(int kind, const QString& path)
{
    // Only kind 0 searches pass-through records; kinds 1 and 2 both search alarm records and are
    // told apart by the type condition built below.
    FaceRecordQuery query(kind == 0 ? FACE_RECORD_PASSING : FACE_RECORD_ALARM);
    CAlarmQueryCond cond;
    CAlarmQueryCondItem type;
    type.field = ALARM_FIELD_TYPE;
    // Kind 2 filters on type "911" and kind 1 on "909"; kind 0 skips the condition altogether, so
    // its search has no items.
    type.value = kind == 2 ? "911" : "909";
    if (kind != 0)
        cond.items.push_back(type);
    // Search fills total; a non-zero return yields nullptr, which only fileContent checks before
    // use.
    int total = -1;
    if (query.Search(cond, total) != 0)
        return nullptr;
    // The thread gets the searched query and its total, and waiting before returning lets callers
    // read GetResult, Written and Skipped from a finished run.
    auto thread = Make(kind, path, query, total);
    thread->start();
    thread->wait();
    return thread;
}

QStringList ImageFiles(const QString& folder)
{
    // Lists only files in the Image folder, sorted by name; a folder that was never created gives
    // an empty list, so the failure tests pass either way.
    return QDir(folder + QStringLiteral("/Image")).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TstFaceRecordExport : public QObject {
    Q_OBJECT

private slots:
    // Each test starts from a fresh record store, so counts such as the 20 in pageExportThenPaging
    // include only what that test stores.
    void init() { FreshRecords(); }
    void cleanup()
    {
        // Injected write and service faults are cleared here so that a failure armed by one test
        // cannot hit the next one.
        ExportPictureFolder::FailNthWriteForTests(0);
        simctl::ClearFaults();
    }

    // An RFC 4180 reader gives back the header and exactly the records, texts
    // with separators, quotes, line breaks and Chinese included; each picture
    // cell names a file in "Image" with that record's bytes.
    void fileContent_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("header");
        QTest::newRow("pass-through") << 0
                                      << QStringList { "Alarm Time", "Alarm Source", "Snapshot Image", "Face Image" };
        QTest::newRow("blacklist") << 1
                                   << QStringList { "Alarm Time", "Alarm Source", "Name", "Gender", "Date of Birth",
                                          "ID No.", "Country", "Province", "City", "Snapshot Image", "Face Image",
                                          "Library Photo" };
        QTest::newRow("whitelist") << 2
                                   << QStringList { "Alarm Time", "Alarm Source", "Snapshot Image", "Face Image" };
    }
    void fileContent()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, header);
        const int type = kind == 0 ? FACE_RECORD_PASSING : FACE_RECORD_ALARM;
        const int libType = kind == 2 ? FACE_LIB_WHITE : FACE_LIB_BLACK;
        // The three sources hold a comma with quotes, an embedded line break and non-ASCII text,
        // each of which needs RFC 4180 quoting or UTF-8 to survive.
        const std::string sources[] = { "Gate, \"North\"", "Line\nbreak", "东门" };
        QList<CFaceAlarmLogInfo> stored;
        const int now = Now();
        for (int i = 0; i < 3; ++i) {
            // The time offset falls with i (100, 99, 98); prepending then gives the order i=2, 1,
            // 0 in stored.
            CFaceAlarmLogInfo r = Record(Today(100 - i, now), sources[i], libType);
            r.member.name = i == 2 ? "张伟, \"Zhang\"" : "Ada";
            r.member.city = "Oslo";
            r.snapPicture = facepics::Encoded(40 + i, 30, "JPG");
            r.snapFileName = "scene_" + std::to_string(i) + ".jpg";
            r.faceFileName = "face.jpg"; // the same name each time
            r.facePicture = facepics::Encoded(20, 20 + i, "PNG");
            r.member.photoFileName = i == 0 ? "../x.jpg" : "/etc/x.jpg";
            r.id = simctl::StoreFaceRecord(r, type);
            stored.prepend(r); // newest first, as exported
        }
        simctl::StoreFaceRecord(Record(Today(5), "Other kind", 1 - libType), type == 0 ? FACE_RECORD_ALARM : type);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("records.csv"));
        auto thread = Export(kind, path);
        QVERIFY(thread);
        QCOMPARE(thread->GetResult(), 0);
        QList<QStringList> rows;
        // Parses the whole file by RFC 4180 and fails on malformed quoting, so a quoted newline
        // must not split a row.
        QVERIFY(csvtest::Read(ReadAll(path), rows));
        QCOMPARE(rows.first(), header);
        QCOMPARE(rows.size(), 1 + stored.size());
        QSet<QString> pictures;
        for (int i = 0; i < stored.size(); ++i) {
            const QStringList& row = rows.at(i + 1);
            const CFaceAlarmLogInfo& r = stored.at(i);
            // Every row keeps the header's width, even the one whose source holds a line break.
            QCOMPARE(row.size(), header.size());
            QCOMPARE(row.at(1), QString::fromStdString(r.cameraName));
            // Only the blacklist carries member columns: column 2 is the name (with the comma and
            // quotes for i=2) and column 8 is the city.
            if (kind == 1) {
                QCOMPARE(row.at(2), QString::fromStdString(r.member.name));
                QCOMPARE(row.at(8), QStringLiteral("Oslo"));
            }
            const QList<QByteArray> bytes = kind == 1
                ? QList<QByteArray> { r.snapPicture, r.facePicture, r.member.photoData }
                : QList<QByteArray> { r.snapPicture, r.facePicture };
            for (int p = 0; p < bytes.size(); ++p) {
                // Picture cells are the last columns: for the blacklist 12-3 gives columns 9, 10
                // and 11, and for the others 4-2 gives columns 2 and 3.
                const QString cell = row.at(header.size() - bytes.size() + p);
                // Comparing absolute folder paths shows that each cell is a full path into Image
                // under the CSV's folder, whatever name the record gave.
                QCOMPARE(QFileInfo(cell).absolutePath(), QDir(dir.filePath(QStringLiteral("Image"))).absolutePath());
                QCOMPARE(ReadAll(cell), bytes.at(p));
                QVERIFY2(!pictures.contains(cell), qPrintable(cell));
                pictures.insert(cell);
            }
        }
        // Image holds no file that no cell names: 3 records give 6 files, or 9 for the blacklist.
        QCOMPARE(ImageFiles(dir.path()).size(), pictures.size());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.jpg"))));
    }

    void safeFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        // SafeFileName drops any folder part given with / or \, replaces : * and ? with _, drops a
        // leading dot, and falls back to "picture" when nothing remains.
        QTest::newRow("plain") << "face.jpg" << "face.jpg";
        QTest::newRow("parent folder") << "../x.jpg" << "x.jpg";
        QTest::newRow("absolute") << "/etc/passwd" << "passwd";
        QTest::newRow("backslashes") << "..\\..\\win.ini" << "win.ini";
        QTest::newRow("dots only") << ".." << "picture";
        QTest::newRow("empty") << "" << "picture";
        QTest::newRow("refused characters") << "a:b*c?.jpg" << "a_b_c_.jpg";
        QTest::newRow("hidden") << ".face.jpg" << "face.jpg";
    }
    void safeFileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(ExportPictureFolder::SafeFileName(name), safe);
    }

    // A full disk at any write: no CSV that looks complete, no pictures left.
    void writeFailure_data()
    {
        QTest::addColumn<int>("nth");
        // nth counts writes from the start of the export: 1 is the header, 2 the first picture, 7
        // a line after some pictures are already written.
        QTest::newRow("header") << 1;
        QTest::newRow("first picture") << 2;
        QTest::newRow("a later line") << 7;
    }
    void writeFailure()
    {
        QFETCH(int, nth);
        // Four records give enough pictures and lines that the 7th write still falls inside the
        // export.
        StoreRun(4, "Face Gate", FACE_RECORD_PASSING);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("full.csv"));
        ExportPictureFolder::FailNthWriteForTests(nth);
        auto thread = Export(0, path);
        QCOMPARE(thread->GetResult(), static_cast<int>(FaceRecordExportThread::EXPORT_WRITE_FAILED));
        // A failure at any of these points removes the partial CSV, so no file is left that looks
        // complete.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(ImageFiles(dir.path()), QStringList());
    }

    // Zero records: the header only; a file that cannot be opened is told.
    void emptyAndUnopened()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("none.csv"));
        // init left the store empty, so the search total is zero and the file holds the header
        // alone.
        auto thread = Export(0, path);
        QCOMPARE(thread->GetResult(), 0);
        QList<QStringList> rows;
        QVERIFY(csvtest::Read(ReadAll(path), rows));
        QCOMPARE(rows.size(), 1);
        // The Image folder is created even when there are no pictures to put in it.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Image"))).isDir());
        // The parent folders do not exist, so opening fails and the thread reports
        // EXPORT_OPEN_FAILED instead of writing anywhere.
        auto missing = Export(0, dir.filePath(QStringLiteral("no/such/folder.csv")));
        QCOMPARE(missing->GetResult(), static_cast<int>(FaceRecordExportThread::EXPORT_OPEN_FAILED));
    }

    // A failed read loses only its record, and the operator is told.
    void failedReadSkipsItsRecord()
    {
        StoreRun(20, "Face Gate", FACE_RECORD_PASSING);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("gaps.csv"));
        // The first failure hits the chunk read and costs no record; only the second, on a single
        // record, loses one, so 19 of 20 rows are written.
        simctl::FailNext("FaceAlarmGetElement", 2, SVC_ERR_INVALID_ARG); // the chunk, then its first record
        auto thread = Export(0, path);
        // A skipped record still counts as success; Written and Skipped carry the loss.
        QCOMPARE(thread->GetResult(), 0);
        QCOMPARE(thread->Written(), 19);
        QCOMPARE(thread->Skipped(), 1);
        QList<QStringList> rows;
        QVERIFY(csvtest::Read(ReadAll(path), rows));
        QCOMPARE(rows.size(), 1 + 19);
    }

    // The page's flow: the file asked for, the searched records exported, the
    // message; paging afterwards still shows the searched records.
    void pageExportThenPaging()
    {
        const QList<long long> ids = StoreRun(20, "Face Gate", FACE_RECORD_ALARM);
        StoreRun(3, "Other", FACE_RECORD_ALARM);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("black.csv"));
        FaceRecordBlack page;
        page.resize(1400, 800);
        page.show();
        // The lowercase "gate" still selects the 20 "Face Gate" records and leaves out the 3
        // "Other" ones.
        auto* source = Find<QCheckBox>(&page, "oAlarmSrcChk");
        source->setChecked(true);
        Find<QLineEdit>(&page, "oAlarmSrcEdit")->setText(QStringLiteral("gate"));
        Search(&page);
        QCOMPARE(page.Total(), 20);
        // Records that came in after the search, and a box changed since, leave
        // the export as it was searched.
        StoreRun(2, "Face Gate", FACE_RECORD_ALARM, FACE_LIB_BLACK, -60);
        source->setChecked(false);
        // The answerers reply to the file dialog with the path and accept the message box, so the
        // click below runs without a person.
        modaltest::FileDialogAnswerer file(path);
        modaltest::BoxAnswerer box(true);
        QTest::mouseClick(Find<QPushButton>(&page, "exportBtn"), Qt::LeftButton);
        // The export runs on a thread, so QTRY waits until the finished message is shown.
        QTRY_COMPARE(box.texts, QStringList { QCoreApplication::translate("FaceRecordPage", "Export finished.") });
        QCOMPARE(file.caption, QCoreApplication::translate("FaceRecordBlack", "Export Alarm Records"));
        QList<QStringList> rows;
        QVERIFY(csvtest::Read(ReadAll(path), rows));
        // Exactly 20 rows: neither the 2 later records nor the cleared source box changed what was
        // exported.
        QCOMPARE(rows.size(), 1 + 20);
        for (int i = 1; i < rows.size(); ++i)
            QCOMPARE(rows.at(i).at(1), QStringLiteral("Face Gate"));
        QTest::mouseClick(Button(&page, "NextPage"), Qt::LeftButton);
        // The second page shows the ids from index 16 on, the last 4 of the 20, so the export did
        // not reset the search or its paging.
        QCOMPARE(TileIds(&page), ids.mid(16));
        QCOMPARE(page.Total(), 20);
    }

    // Read back, the file holds a row for each tile the page showed over all
    // its pages, in their order, with the texts the tile showed: the time, and
    // the source (pass-through) or the ID number (blacklist).
    void exportEqualsTheShownTiles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("shownColumn"); // besides the time
        // Pass-through shows the source (column 1), blacklist the "ID No." (column 5); -1 makes
        // the whitelist check the time alone.
        QTest::newRow("pass-through") << 0 << 1;
        QTest::newRow("blacklist") << 1 << 5;
        QTest::newRow("whitelist") << 2 << -1;
    }
    void exportEqualsTheShownTiles()
    {
        QFETCH(int, kind);
        QFETCH(int, shownColumn);
        const int type = kind == 0 ? FACE_RECORD_PASSING : FACE_RECORD_ALARM;
        const int libType = kind == 2 ? FACE_LIB_WHITE : FACE_LIB_BLACK;
        const int now = Now();
        for (int i = 0; i < 21; ++i) {
            CFaceAlarmLogInfo r = Record(Today(30 + i, now), i % 2 ? "Gate, \"East\"" : "北门", libType);
            // ID numbers 100 to 120 make every blacklist tile's text unique.
            r.member.idNumber = "ID-" + std::to_string(100 + i);
            simctl::StoreFaceRecord(r, type);
        }
        std::unique_ptr<FaceRecordPage> page;
        if (kind == 0)
            page = std::make_unique<FaceRecordPassing>();
        else if (kind == 1)
            page = std::make_unique<FaceRecordBlack>();
        else
            page = std::make_unique<FaceRecordWhite>();
        page->resize(1400, 800);
        page->show();
        Search(page.get());
        QCOMPARE(page->Total(), 21);
        auto* grid = Find<PicTableWidget>(page.get(), "tableWidget");
        QList<QStringList> tiles;
        // Walks every page, collecting the non-empty label texts of each tile, and stops once
        // NextPage is disabled on the last page.
        for (;;) {
            for (int row = 0; row < grid->rowCount(); ++row) {
                for (int column = 0; column < grid->columnCount(); ++column) {
                    FaceShowPictrueWdt* tile = grid->TileAt(row, column);
                    // The last page's grid has empty cells without a tile; those are skipped.
                    if (!tile)
                        continue;
                    QStringList texts;
                    for (const QLabel* label : tile->findChildren<QLabel*>()) {
                        if (!label->text().isEmpty())
                            texts << label->text();
                    }
                    tiles << texts;
                }
            }
            if (!Button(page.get(), "NextPage")->isEnabled())
                break;
            QTest::mouseClick(Button(page.get(), "NextPage"), Qt::LeftButton);
        }
        QCOMPARE(tiles.size(), 21);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shown.csv"));
        modaltest::FileDialogAnswerer file(path);
        modaltest::BoxAnswerer box(true);
        QTest::mouseClick(Find<QPushButton>(page.get(), "exportBtn"), Qt::LeftButton);
        QTRY_COMPARE(box.texts, QStringList { QCoreApplication::translate("FaceRecordPage", "Export finished.") });
        QList<QStringList> rows;
        QVERIFY(csvtest::Read(ReadAll(path), rows));
        QCOMPARE(rows.size(), 1 + tiles.size());
        QSet<QString> times;
        for (int i = 0; i < tiles.size(); ++i) {
            const QStringList& row = rows.at(i + 1);
            // Row i is checked against tile i, so the file must keep the page's order and not just
            // the same set of records.
            QVERIFY2(tiles.at(i).contains(row.at(0)), qPrintable(row.at(0) + QLatin1String(" not in ") + tiles.at(i).join(QLatin1Char('|'))));
            times.insert(row.at(0));
            if (shownColumn >= 0)
                QVERIFY2(tiles.at(i).contains(row.at(shownColumn)), qPrintable(row.at(shownColumn)));
        }
        // Each record got a different time offset, so 21 distinct times mean no record was written
        // twice.
        QCOMPARE(times.size(), tiles.size()); // each record once
    }

    // A failed count tells its text and starts nothing.
    void exportCountFails()
    {
        PopupLog popups;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("never.csv"));
        FaceRecordPassing page;
        modaltest::FileDialogAnswerer file(path);
        // Only the count query fails, once, after the file dialog has been answered, so the export
        // never starts.
        simctl::FailNext("FaceAlarmQueryElement", 1, SVC_ERR_INVALID_ARG);
        QTest::mouseClick(Find<QPushButton>(&page, "exportBtn"), Qt::LeftButton);
        QTRY_COMPARE(file.answered, 1);
        QTRY_VERIFY(popups.Count() > 0);
        // The page must not stay busy after the failure, or the next export click could be
        // blocked.
        QVERIFY(!page.IsBusy());
        QVERIFY(!QFile::exists(path));
    }

    // Closing the page during an export stops it: no CSV, no pictures, no thread left running.
    void pageClosedDuringExport()
    {
        // 64 records with a 100 ms delay per record read keep the export running long enough to
        // close the page partway.
        StoreRun(64, "Face Gate", FACE_RECORD_PASSING);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("closed.csv"));
        auto* page = new FaceRecordPassing;
        modaltest::FileDialogAnswerer file(path);
        simctl::SetLatency("FaceAlarmGetElement", 100);
        QTest::mouseClick(Find<QPushButton>(page, "exportBtn"), Qt::LeftButton);
        QTRY_VERIFY(page->IsBusy());
        // The extra wait lets the export get into its record reads before the page is deleted.
        QTest::qWait(150);
        // Deleting the page must stop the thread and remove the partial CSV and pictures; the
        // delay is reset afterwards so it does not slow the rest.
        delete page;
        simctl::SetLatency("FaceAlarmGetElement", 0);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(ImageFiles(dir.path()), QStringList());
    }
};

ORVANE_TEST(TstFaceRecordExport);
#include "tst_face_record_export.moc"
