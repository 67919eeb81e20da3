// The vehicle record exports: RFC 4180 files with exactly the searched
// records, plate pictures in "Image" under safe names kept apart, failures
// that keep no file that looks complete, and the pages' export flow with
// its messages and the paging afterwards.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include "common/export_picture_folder.h"
#include "common/txt_err_code.h"
#include "csv_reader.h"
#include "modal_answerers.h"
#include "popup_log.h"
#include "test_registry.h"
#include "vehicle/export_alarm_record_thread.h"
#include "vehicle/export_passing_record_thread.h"
#include "vehicle/vehicle_form.h"
#include "vehicle/vehicle_record_alarm.h"
#include "vehicle/vehicle_record_passing.h"
#include "vehicle_record_fixture.h"

using namespace vehiclerec;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one; tests that need absence use QFile::exists instead.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs an export of every record of today of the type; the thread after its run.
std::unique_ptr<VehicleRecordExportThread> Export(bool alarm, const QString& path)
{
    // The query type is chosen from the flag, and the same flag picks the matching thread class
    // below.
    const tagVehicleRecordType type = alarm ? VEHICLE_RECORD_ALARM : VEHICLE_RECORD_PASSING;
    VehicleRecordQuery query(type);
    // The condition spans local midnight to midnight + 86399 seconds, that is 00:00:00 to 23:59:59
    // of today, so records stored with Today(...) fall inside.
    const QDateTime midnight(QDate::currentDate(), QTime(0, 0));
    const CAlarmQueryCond cond
        = vehiclefix::Cond(midnight.toSecsSinceEpoch(), midnight.toSecsSinceEpoch() + 86399);
    int total = -1;
    // Search fills total; a non-zero result returns nullptr, which the callers check before use.
    if (query.Search(cond, total) != 0)
        return nullptr;
    std::unique_ptr<VehicleRecordExportThread> thread;
    if (alarm)
        thread = std::make_unique<ExportAlarmRecordThread>(path, query, total);
    else
        thread = std::make_unique<ExportPassingRecordThread>(path, query, total);
    // wait blocks until run has finished, so GetResult, Written and the files on disk are final
    // when the thread is returned.
    thread->start();
    thread->wait();
    return thread;
}

// Lists only files in the "Image" subfolder, sorted by name. A folder that does not exist gives an
// empty list, which is what the failure tests expect.
QStringList ImageFiles(const QString& folder)
{
    return QDir(folder + QStringLiteral("/Image")).entryList(QDir::Files, QDir::Name);
}

// This is the text shown for SVC_ERR_FAILED, the same code that pageFailures injects, so the
// expected popup follows whatever the error table holds.
QString TxtErrCodeText()
{
    return TxtErrCode::GetInstance()->GetErrText(SVC_ERR_FAILED);
}

// Expected texts are translated in the given context, so the comparisons hold in whichever
// language is loaded.
QString Translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

class TstVehicleRecordExport : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with an emptied record store and stores its own records.
    void init() { FreshRecords(); }
    // The write-failure counter and the simulator faults are reset, so a failure armed by one test
    // cannot reach the next.
    void cleanup()
    {
        ExportPictureFolder::FailNthWriteForTests(0);
        simctl::ClearFaults();
    }

    // An RFC 4180 reader gives back the header and exactly the records, with
    // separators, quotes, line breaks and Chinese; each plate cell names a
    // file in "Image" with that record's bytes; equal names are kept apart,
    // hostile ones stay inside the folder, a record without a picture or a
    // name has an empty cell.
    void rowsAndPictures_data()
    {
        QTest::addColumn<bool>("alarm");
        QTest::newRow("passing") << false;
        QTest::newRow("alarm") << true;
    }
    void rowsAndPictures()
    {
        QFETCH(bool, alarm);
        // One input record together with the picture name and bytes the export must give back for
        // it.
        struct Stored {
            std::string plate;
            std::string camera;
            std::string picName;
            QByteArray picture;
        };
        // The three pictures differ in colour or format, so each written file can be matched to
        // its own record by its bytes.
        const QByteArray pic1 = facepics::Encoded(180, 56, "JPG", Qt::red);
        const QByteArray pic2 = facepics::Encoded(180, 56, "JPG", Qt::green);
        const QByteArray pic3 = facepics::Encoded(180, 56, "PNG", Qt::blue);
        // A1 and A2 share a name and must become two files. A3 and A7 look like paths, and A4
        // holds characters that some file systems refuse. The camera names carry a comma with
        // quotes, a CRLF and edge spaces to exercise CSV quoting.
        const QList<Stored> stored {
            { "A1", "Gate, \"North\"", "plate.jpg", pic1 },
            { "A2", "南门\r\n出口", "plate.jpg", pic2 }, // the same name
            { "A3", " lane ", "../../evil.jpg", pic3 },
            { "A4", "Exit", "a:b?*<>|.jpg", pic1 },
            { "A5", "Exit", "", pic2 }, // no name: no file
            { "A6", "Exit", "none.jpg", QByteArray() }, // no picture: no file
            { "A7", "Exit", "..", pic3 },
        };
        // The argument to Today falls by one per record. As the loop below expects, the last
        // stored record (A7) is the newest and comes first in the file.
        int back = 100;
        for (const Stored& s : stored) {
            CVehicleRecordLogInfo r = Record(s.plate, 3, s.camera);
            r.nSnapTime = Today(back--);
            r.strPlatePicName = s.picName;
            r.baPlatePic = s.picture;
            r.uSpeed = 42;
            // With unit 7 the speed cell is just "42", which the row check below expects.
            r.nSpeedUnit = 7; // no text: the number alone
            Store(r);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("records"));
        const auto thread = Export(alarm, path);
        QVERIFY(thread);
        QCOMPARE(thread->GetResult(), int(VehicleRecordExportThread::EXPORT_OK));
        // Written counts all seven records, including A5 and A6, which get no picture file.
        QCOMPARE(thread->Written(), stored.size());
        const QByteArray bytes = ReadAll(path);
        // The file must not begin with a UTF-8 byte order mark.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QList<QStringList> rows;
        // csvtest::Read parses RFC 4180 and returns false on malformed input. The rows then hold
        // unquoted cell texts.
        QVERIFY(csvtest::Read(bytes, rows));
        const char* context = alarm ? "ExportAlarmRecordThread" : "ExportPassingRecordThread";
        // Nine header cells in this order, each from the exporting thread's own translation
        // context.
        QCOMPARE(rows.value(0),
            (QStringList { Translated(context, "Plate Image"), Translated(context, "Plate No."),
                Translated(context, "Plate Color"), Translated(context, "Plate Type"),
                Translated(context, "Vehicle Type"), Translated(context, "Vehicle Color"),
                Translated(context, "Camera Name"), Translated(context, "Snapshot Time"),
                Translated(context, "Speed") }));
        QCOMPARE(rows.size(), 1 + stored.size());
        // Every picture cell must be an absolute path in the "Image" folder beside the CSV file.
        const QString folder = QFileInfo(path).absolutePath() + QStringLiteral("/Image/");
        QSet<QString> paths;
        for (int i = 0; i < stored.size(); ++i) {
            // Newest first: the last stored comes first.
            const Stored& s = stored.at(stored.size() - 1 - i);
            const QStringList& row = rows.at(1 + i);
            QCOMPARE(row.size(), 9);
            QCOMPARE(row.at(1), QString::fromStdString(s.plate));
            QCOMPARE(row.at(6), QString::fromStdString(s.camera));
            QCOMPARE(row.at(8), QStringLiteral("42"));
            // The colour cell must equal VehicleForm's text for colour 4, so the export and the
            // page share one mapping.
            QCOMPARE(row.at(2), VehicleForm::PlateColorText(4));
            // An empty name or a null picture gives an empty cell and no file, so there is no path
            // to check.
            if (s.picName.empty() || s.picture.isNull()) {
                QVERIFY(row.at(0).isEmpty());
                continue;
            }
            QVERIFY2(row.at(0).startsWith(folder), qPrintable(row.at(0)));
            // No '/' after the folder prefix, so names such as "../../evil.jpg" or ".." cannot
            // reach a subfolder or climb out of "Image".
            QVERIFY(!row.at(0).mid(folder.size()).contains(QLatin1Char('/')));
            // A1 and A2 share "plate.jpg" but must end up at different paths.
            QVERIFY(!paths.contains(row.at(0)));
            paths.insert(row.at(0));
            QCOMPARE(ReadAll(row.at(0)), s.picture);
        }
        // Five records have files. The folder holds exactly that many, so no stray file exists,
        // for example for A5 or A6.
        QCOMPARE(ImageFiles(dir.path()).size(), paths.size());
        // "evil.jpg" must appear neither in the temporary folder nor in its parent.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("evil.jpg"))));
        QVERIFY(!QFile::exists(QFileInfo(dir.path()).absolutePath() + QStringLiteral("/evil.jpg")));
    }

    // No record: the header alone.
    void noRecords()
    {
        // No record was stored after FreshRecords, so the export must succeed with the header row
        // alone.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("empty.csv"));
        const auto thread = Export(false, path);
        QCOMPARE(thread->GetResult(), int(VehicleRecordExportThread::EXPORT_OK));
        QList<QStringList> rows;
        QVERIFY(csvtest::Read(ReadAll(path), rows));
        QCOMPARE(rows.size(), 1);
    }

    // A write failing as on a full disk, at the header, a line or a picture:
    // no CSV that looks complete (a file there before stays as it was), no
    // pictures, the failure told.
    void fullDisk_data()
    {
        // failAt is the number of the write that fails. As the row names state, 1 is the header, 2
        // the first picture and 7 a later line.
        QTest::addColumn<int>("failAt");
        QTest::newRow("header") << 1;
        QTest::newRow("first picture") << 2;
        QTest::newRow("a later line") << 7;
    }
    void fullDisk()
    {
        QFETCH(int, failAt);
        StoreRun(5, "Plate Gate");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("full.csv"));
        {
            // A file with known content is in place beforehand; a failed export must leave it byte
            // for byte, not truncated or half written.
            QFile before(path);
            QVERIFY(before.open(QIODevice::WriteOnly));
            before.write("earlier export\n");
        }
        // The failure is armed before the export starts; cleanup disarms it.
        ExportPictureFolder::FailNthWriteForTests(failAt);
        const auto thread = Export(false, path);
        QCOMPARE(thread->GetResult(), int(VehicleRecordExportThread::EXPORT_WRITE_FAILED));
        QCOMPARE(ReadAll(path), QByteArray("earlier export\n"));
        // Pictures written before the failure must not stay behind either.
        QCOMPARE(ImageFiles(dir.path()), QStringList());
    }

    // From the page: the last search (not the controls as they stand since,
    // nor records that came in after it), its own texts, "Export finished.",
    // and paging afterwards still shows the searched records under their own total.
    void fromThePage()
    {
        // The gate ids are kept for the paging check. The four North Lane records make the name
        // filter matter.
        const QList<long long> gate = StoreRun(25, "Plate Gate");
        StoreRun(4, "North Lane");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("passing.csv"));
        VehicleRecordPassing page;
        page.resize(1500, 800);
        page.show();
        // The lower-case "gate" still finds the 25 "Plate Gate" records, as the total check shows.
        Find<QLineEdit>(&page, "oNameEdit")->setText(QStringLiteral("gate"));
        Search(&page);
        QCOMPARE(page.Total(), 25);
        // A record one minute in the future, at the same camera, is stored after the search. The
        // export must leave it out even though it matches "gate".
        const int later = static_cast<int>(QDateTime::currentSecsSinceEpoch()) + 60;
        CVehicleRecordLogInfo late = Record("B99999", 1, "Plate Gate");
        late.nSnapTime = later;
        Store(late);
        // The filter is changed after the search; the export must still use the search's "gate",
        // not "north".
        Find<QLineEdit>(&page, "oNameEdit")->setText(QStringLiteral("north"));
        // The answerers take the file dialog with path and accept the message box, keeping its
        // caption and texts for the checks.
        modaltest::FileDialogAnswerer file(path);
        modaltest::BoxAnswerer box(true);
        QTest::mouseClick(Find<QPushButton>(&page, "exportBtn"), Qt::LeftButton);
        // The export runs on a thread, so the finishing box is waited for.
        QTRY_COMPARE(box.texts, QStringList { Translated("VehicleRecordPage", "Export finished.") });
        QCOMPARE(file.caption, Translated("VehicleRecordPassing", "Export Passing Records"));
        QList<QStringList> rows;
        QVERIFY(csvtest::Read(ReadAll(path), rows));
        // 25 data rows: neither the 4 North Lane records nor the later record.
        QCOMPARE(rows.size(), 1 + 25);
        for (int i = 1; i < rows.size(); ++i)
            QCOMPARE(rows.at(i).at(6), QStringLiteral("Plate Gate"));
        // Paging after the export still walks the old search. With 20 rows a page, page two shows
        // gate ids 20 to 24 and the label "21 - 25".
        QTest::mouseClick(Button(&page, "NextPage"), Qt::LeftButton);
        QCOMPARE(RowIds(&page), gate.mid(20));
        QCOMPARE(Text(&page, "labelTotal"), QStringLiteral("21 - 25 Total 25"));
    }

    // Read back, the file holds what the table showed over all its pages: the
    // titles and every row's texts in the same order (the picture cell names
    // a file instead; the alarm table's cause is not exported).
    void exportEqualsTheShownTable_data()
    {
        QTest::addColumn<bool>("alarm");
        QTest::newRow("passing") << false;
        QTest::newRow("alarm") << true;
    }
    void exportEqualsTheShownTable()
    {
        QFETCH(bool, alarm);
        // The alarm run stores flag 3 records, the passing run flag 1 records.
        const int flag = alarm ? 3 : 1;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Twenty-three records span two pages, 20 and 3. Each field varies by a different modulus
        // so many texts appear, and the camera names alternate between a quoted one with a comma
        // and a Chinese one.
        for (int i = 0; i < 23; ++i) {
            CVehicleRecordLogInfo r = Record("京A" + std::to_string(20000 + i), flag, i % 2 ? "Gate, \"East\"" : "北门");
            r.nSnapTime = Today(30 + i, now);
            r.nPlateColor = i % 6;
            r.nPlateType = i % 4;
            r.nVehicleType = i % 5;
            r.nVehicleColor = i % 7;
            r.nConReason = 1 + i % 3;
            r.uSpeed = static_cast<unsigned int>(i * 7);
            r.nSpeedUnit = i % 3;
            r.strPlatePicName = "p" + std::to_string(i) + ".jpg";
            r.baPlatePic = facepics::Jpeg(180, 56);
            Store(r);
        }
        std::unique_ptr<VehicleRecordPage> page;
        if (alarm)
            page = std::make_unique<VehicleRecordAlarm>();
        else
            page = std::make_unique<VehicleRecordPassing>();
        page->resize(1500, 800);
        page->show();
        Search(page.get());
        QCOMPARE(page->Total(), 23);
        QTableWidget* table = Table(page.get());
        // The alarm table's cause column 8 is skipped; -1 matches no column, so the passing table
        // keeps all its columns.
        const int causeColumn = alarm ? 8 : -1;
        // Row -1 gives the header titles. Columns start at 1, skipping the picture column, just as
        // mid(1) skips the picture cell below.
        auto shownTexts = [&](int row) {
            QStringList texts;
            for (int column = 1; column < table->columnCount(); ++column) {
                if (column != causeColumn)
                    texts << (row < 0 ? table->horizontalHeaderItem(column)->text() : table->item(row, column)->text());
            }
            return texts;
        };
        QList<QStringList> shown { shownTexts(-1) };
        // The rows of each page are collected, then Next is clicked until it is disabled.
        for (;;) {
            for (int row = 0; row < table->rowCount(); ++row)
                shown << shownTexts(row);
            if (!Button(page.get(), "NextPage")->isEnabled())
                break;
            QTest::mouseClick(Button(page.get(), "NextPage"), Qt::LeftButton);
        }
        QCOMPARE(shown.size(), 1 + 23);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shown.csv"));
        modaltest::FileDialogAnswerer file(path);
        modaltest::BoxAnswerer box(true);
        QTest::mouseClick(Find<QPushButton>(page.get(), "exportBtn"), Qt::LeftButton);
        QTRY_COMPARE(box.texts, QStringList { Translated("VehicleRecordPage", "Export finished.") });
        QList<QStringList> rows;
        QVERIFY(csvtest::Read(ReadAll(path), rows));
        QCOMPARE(rows.size(), shown.size());
        for (int i = 0; i < rows.size(); ++i) {
            // Data row i names p<i-1>.jpg, so the file lists record 0 first, in the table's order.
            QCOMPARE(rows.at(i).mid(1), shown.at(i));
            if (i > 0)
                QCOMPARE(QFileInfo(rows.at(i).at(0)).fileName(), QStringLiteral("p%1.jpg").arg(i - 1));
        }
    }

    // The page's failures: the count refused (its text, no file), the file
    // that cannot be opened, the disk full; never "Export finished.".
    void pageFailures_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        // A refused count shows the error table's text for the injected code.
        QTest::newRow("count refused") << "count" << TxtErrCodeText();
        QTest::newRow("cannot open") << "open"
                                     << Translated("VehicleRecordPage", "Export failed: the file could not be opened.");
        QTest::newRow("disk full") << "full"
                                   << Translated("VehicleRecordPage",
                                          "Export failed: the file could not be written completely.");
    }
    void pageFailures()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        StoreRun(3, "Plate Gate", 3);
        QTemporaryDir dir;
        // The "open" path lies in folders that do not exist, so the file cannot be created.
        const QString path = how == QLatin1String("open") ? dir.filePath(QStringLiteral("missing/folder/a.csv"))
                                                           : dir.filePath(QStringLiteral("a.csv"));
        // Only the next count query fails, with SVC_ERR_FAILED.
        if (how == QLatin1String("count"))
            simctl::FailNext("VehicleRecordQueryElement", 1, SVC_ERR_FAILED);
        if (how == QLatin1String("full"))
            ExportPictureFolder::FailNthWriteForTests(3);
        // PopupLog records the popups shown from here on.
        PopupLog popups;
        VehicleRecordAlarm page;
        page.show();
        modaltest::FileDialogAnswerer file(path);
        modaltest::BoxAnswerer box(true);
        QTest::mouseClick(Find<QPushButton>(&page, "exportBtn"), Qt::LeftButton);
        QTRY_COMPARE(file.answered, 1);
        // The results are checked only once the page is no longer busy.
        QTRY_VERIFY(!page.IsBusy());
        QTRY_COMPARE(popups.Texts(), QStringList { PopupLog::AsShown(message) });
        // The success box never appears, and the failure popup is the only message.
        QVERIFY(box.texts.isEmpty());
        QVERIFY(!QFile::exists(path));
        // In the "open" case the folder does not exist, so the list is empty as well.
        QCOMPARE(ImageFiles(QFileInfo(path).absolutePath()), QStringList());
    }

    // Cancelled: nothing happens.
    void cancelled()
    {
        PopupLog popups;
        VehicleRecordAlarm page;
        page.show();
        // An empty path answers the file dialog as if it were cancelled.
        modaltest::FileDialogAnswerer file { QString() };
        QTest::mouseClick(Find<QPushButton>(&page, "exportBtn"), Qt::LeftButton);
        QTRY_COMPARE(file.answered, 1);
        QCOMPARE(file.caption, Translated("VehicleRecordAlarm", "Export Alarm Records"));
        QVERIFY(!page.IsBusy());
        // No export was started, so the page is not busy and shows no popup.
        QCOMPARE(popups.Count(), 0);
    }

    // Closing the page during an export stops it: no CSV, no pictures.
    void pageClosedDuringExport()
    {
        // Sixty-four records, and each element fetch is slowed by 100 ms, so the export is still
        // running when the page is deleted.
        StoreRun(64, "Plate Gate");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("closed.csv"));
        auto* page = new VehicleRecordPassing;
        modaltest::FileDialogAnswerer file(path);
        simctl::SetLatency("VehicleRecordGetElement", 100);
        QTest::mouseClick(Find<QPushButton>(page, "exportBtn"), Qt::LeftButton);
        // The export must have started before the page is closed.
        QTRY_VERIFY(page->IsBusy());
        QTest::qWait(150);
        delete page;
        // The latency is removed before the checks so it cannot slow later tests.
        simctl::SetLatency("VehicleRecordGetElement", 0);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(ImageFiles(dir.path()), QStringList());
    }
};

ORVANE_TEST(TstVehicleRecordExport);
#include "tst_vehicle_record_export.moc"
