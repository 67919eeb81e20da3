// The face record pages: the pass-through page's search, paging, tiles and
// panel with the whole snapshot; the blacklist and whitelist pages' filters,
// tiles and panels; the query kept per page while other queries of its type
// come in between; record ids beyond 32 bits; the service's failures; the
// border and face box drawn on pictures of any stored kind.
#include <QBuffer>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFrame>
#include <QMap>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>

#include <memory>

#include "common/txt_err_code.h"
#include "face/face_pic_full_screen.h"
#include "face/face_record_black.h"
#include "face/face_record_form.h"
#include "face/face_record_passing.h"
#include "face/face_record_pictures.h"
#include "face/face_record_white.h"
#include "face/face_recordpassingdetial.h"
#include "face_record_fixture.h"
#include "popup_log.h"
#include "test_registry.h"

using namespace facerec;

namespace {

// Scans every pixel of the inclusive rectangle for an exact pure red. `valid()` skips coordinates
// outside the image, so an area may run past the edges without harm. An area with no valid pixels
// gives false. Only exact (255, 0, 0) counts, so a scaled or blended edge pixel does not.
bool HasRed(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.valid(x, y) && image.pixelColor(x, y) == QColor(255, 0, 0))
                return true;
    return false;
}

// Reads the pixmap of the named label on the page as an image; by default the panel's picture
// label. A label holding no pixmap yields a null image, so callers that check sizes also catch a
// missing picture.
QImage LabelPicture(QWidget* page, const char* name = "labelPic")
{
    return Find<QLabel>(page, name)->pixmap(Qt::ReturnByValue).toImage();
}

// Ticks or unticks a named filter box. The list pages only apply a filter whose box is ticked, so
// tests tick the box as well as filling its field.
void Check(QWidget* page, const char* box, bool on)
{
    Find<QCheckBox>(page, box)->setChecked(on);
}


// What a tile shows: its record, its texts and its pictures, at its size.
struct TileLook {
    // -1 marks a cell with no tile; real record ids are compared against it, so it must not
    // collide with a stored id.
    qint64 id = -1;
    // Texts of the tile's labels that hold no pixmap, in `findChildren` order, so two tiles built
    // the same way list them in the same order.
    QStringList texts;
    // Images of the tile's labels that hold a pixmap; compared pixel for pixel, so a face left
    // over from another record shows up as a mismatch.
    QList<QImage> pictures;
    // True when the tile's style sheet carries the highlight colour, meaning the tile is drawn as
    // the selected one.
    bool current = false;
    // The tile widget's own size, so a tile sized for another page's layout is caught even if its
    // contents match.
    QSize size;
};

// Every cell of the table, row by row; an empty cell as id -1.
QList<TileLook> GridLook(QWidget* page)
{
    // One entry per cell in row-major order, empty cells included. The list length is therefore
    // rows times columns, and two tables of different shape compare unequal in size.
    QList<TileLook> looks;
    auto* table = Find<PicTableWidget>(page, "tableWidget");
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            TileLook look;
            // `TileAt` gives null for an empty cell, which leaves the default look with id -1.
            if (FaceShowPictrueWdt* tile = table->TileAt(row, column)) {
                look.id = tile->GetItemId();
                look.size = tile->size();
                for (QLabel* label : tile->findChildren<QLabel*>()) {
                    // A label counts as a picture when its pixmap is not null, otherwise as a
                    // text; a label is never both.
                    const QPixmap picture = label->pixmap(Qt::ReturnByValue);
                    if (!picture.isNull())
                        look.pictures << picture.toImage();
                    else
                        look.texts << label->text();
                }
                // Selection is read from the style sheet text rather than from the table's current
                // cell, so it catches a highlight that stays painted after the table's selection
                // moved.
                look.current = tile->styleSheet().contains(QLatin1String("255, 153, 51"));
            }
            looks << look;
        }
    }
    return looks;
}

// The turned page's cells against those of a page built for it alone, and
// no tile current; the table's rows and columns at the same sizes.
void CompareGrids(QWidget* page, QWidget* fresh)
{
    // Both grids are read in full before comparing, so the counts can be checked first and the
    // per-cell loop stays in range.
    const QList<TileLook> shown = GridLook(page);
    const QList<TileLook> expected = GridLook(fresh);
    QCOMPARE(shown.size(), expected.size());
    for (int cell = 0; cell < shown.size(); ++cell) {
        // Cell index for failure messages; with a 16-tile page in three columns, cell 4 is row 1,
        // column 1.
        const QByteArray where = QStringLiteral("cell %1").arg(cell).toUtf8();
        QCOMPARE(shown[cell].id, expected[cell].id);
        // Texts are compared as ordered lists. The message joins them with '|' so a differing or
        // extra label can be seen in the output.
        QVERIFY2(shown[cell].texts == expected[cell].texts,
            (where + ": " + shown[cell].texts.join('|').toUtf8() + " against " + expected[cell].texts.join('|').toUtf8()).constData());
        QVERIFY2(shown[cell].pictures == expected[cell].pictures, where.constData());
        // No tile may keep the highlight after the step, even though the test made a cell current
        // before it.
        QVERIFY2(!shown[cell].current, where.constData());
        // Tile sizes must match the fresh page's, so a tile kept at its old size after a reflow
        // fails here.
        QVERIFY2(shown[cell].size == expected[cell].size,
            (where + QStringLiteral(": %1x%2 against %3x%4").arg(shown[cell].size.width()).arg(shown[cell].size.height())
                .arg(expected[cell].size.width()).arg(expected[cell].size.height()).toUtf8()).constData());
    }
    // Row heights and column widths are compared separately from the tiles, because an empty cell
    // has no tile whose size could expose a stale row or column.
    auto* table = Find<PicTableWidget>(page, "tableWidget");
    auto* freshTable = Find<PicTableWidget>(fresh, "tableWidget");
    for (int row = 0; row < table->rowCount(); ++row)
        QCOMPARE(table->rowHeight(row), freshTable->rowHeight(row));
    for (int column = 0; column < table->columnCount(); ++column)
        QCOMPARE(table->columnWidth(column), freshTable->columnWidth(column));
}

// `count` blacklist or whitelist alarms, each its own camera, face colour and
// member; some without an ID number, some with one wider than the tile's
// pictures. The newest first in the returned ids.
QList<long long> StoreListRun(int count, int libType)
{
    // Ids are prepended, so the last record stored comes first in the list, matching the page's
    // newest-first order.
    QList<long long> ids;
    // One base time for the whole run. Every record's time is taken against the same instant, and
    // the order cannot be upset by the clock moving on mid-run.
    const int now = Now();
    for (int i = 0; i < count; ++i) {
        // For count 40, i = 0 gets `Today(49, now)` and i = 39 gets `Today(10, now)`. The last one
        // stored is the newest, which the prepend puts first.
        CFaceAlarmLogInfo r = Record(Today(10 + count - 1 - i, now), "Face Gate " + std::to_string(i), libType);
        // Widths 40 to 46 and a hue stepping by 9 degrees give each of up to 40 records its own
        // face picture, so a tile showing the wrong record's face differs pixel for pixel.
        r.facePicture = facepics::Encoded(40 + i % 7, 50, "JPG", QColor::fromHsv(i * 9 % 360, 255, 200));
        // Pads the name with 0, 5, 10 or 15 'w' characters by i % 4. For example i = 6 gives
        // "Member wwwwwwwwww6", so tiles carry names of several widths.
        r.member.name = "Member " + std::string(static_cast<size_t>(i % 4) * 5, 'w') + std::to_string(i);
        r.member.gender = i % 2;
        // Similarity grows with i: 60 for the first record, 99 for i = 39 of a 40 run.
        r.similarity = 60 + static_cast<unsigned>(i);
        // The empty case wins: i = 3, 10, 17, 24, 31 and 38 have no ID number. The wide 60-'W' ID
        // goes to i = 1, 6, 11, 16, 21, 26 and 36; 31 is left out because i % 7 == 3 is tested
        // first.
        if (i % 7 == 3)
            r.member.idNumber.clear();
        else if (i % 5 == 1)
            r.member.idNumber = "ID-" + std::to_string(i) + std::string(60, 'W');
        else
            r.member.idNumber = "ID-" + std::to_string(i);
        // The store returns the id it gave the record, so the list holds the ids the pages will
        // show.
        ids.prepend(simctl::StoreFaceRecord(r, FACE_RECORD_ALARM));
    }
    return ids;
}

// `count` pass-through records, each its own camera and face colour, the
// newest first in the returned ids.
QList<long long> StoreColouredRun(int count)
{
    // Same scheme as `StoreListRun` without member fields. Camera names run "Face Gate 0" to "Face
    // Gate 39", which is why a search for "Face Gate 1" later finds eleven.
    QList<long long> ids;
    const int now = Now();
    for (int i = 0; i < count; ++i) {
        // Times follow `StoreListRun`: i = count - 1 gets `Today(10, now)` and is the newest.
        CFaceAlarmLogInfo r = Record(Today(10 + count - 1 - i, now), "Face Gate " + std::to_string(i));
        r.facePicture = facepics::Encoded(40 + i % 7, 50, "JPG", QColor::fromHsv(i * 9 % 360, 255, 200));
        ids.prepend(simctl::StoreFaceRecord(r, FACE_RECORD_PASSING));
    }
    return ids;
}

} // namespace

// Each slot builds its own page on a record store emptied by `init`, so no test sees another's
// records or paging state.
class TstFaceRecords : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls `init` before each test function and each data row, so every row starts with
    // no records.
    void init() { FreshRecords(); }
    // Drops faults set through simctl, such as `FailNext` or `SetLatency`, so one left unconsumed
    // cannot reach the next row.
    void cleanup() { simctl::ClearFaults(); }

    // Search today by a camera's name, then every way of paging.
    void passingSearchAndPaging()
    {
        // 40 matching and 5 non-matching records. At 16 a page that is 3 pages: 16, 16 and 8.
        const QList<long long> gate = StoreRun(40, "Face Gate", FACE_RECORD_PASSING);
        StoreRun(5, "Face Lobby", FACE_RECORD_PASSING);
        FaceRecordPassing page;
        page.resize(1400, 800);
        page.show();
        // Typed in lower case while the cameras are "Face Gate ...", so the match ignores case;
        // the 5 lobby records must stay out of the total of 40.
        Find<QLineEdit>(&page, "oAlarmSrcEdit")->setText(QStringLiteral("face gate"));
        Search(&page);
        QCOMPARE(Text(&page, "labelTotal"), QStringLiteral("1 - 16 Total 40"));
        QCOMPARE(Text(&page, "totalNumberLable"), QStringLiteral("/3"));
        QCOMPARE(TileIds(&page), gate.mid(0, 16));
        // On page 1 only the forward buttons are enabled.
        QVERIFY(!Button(&page, "FirstPage")->isEnabled());
        QVERIFY(Button(&page, "NextPage")->isEnabled());

        QTest::mouseClick(Button(&page, "NextPage"), Qt::LeftButton);
        QCOMPARE(Text(&page, "labelTotal"), QStringLiteral("17 - 32 Total 40"));
        QCOMPARE(TileIds(&page), gate.mid(16, 16));
        // The last page holds the remaining 8, records 33 to 40, and disables its own button.
        QTest::mouseClick(Button(&page, "LastPage"), Qt::LeftButton);
        QCOMPARE(Text(&page, "labelTotal"), QStringLiteral("33 - 40 Total 40"));
        QVERIFY(!Button(&page, "LastPage")->isEnabled());
        // Typing a page number fetches that page directly: page 2 shows records 17 to 32 again.
        TypePage(&page, QStringLiteral("2"));
        QCOMPARE(TileIds(&page), gate.mid(16, 16));
        // Changing the page size refetches from page 1. At 32 a page, 40 records make 2 pages, and
        // the page box returns to "1".
        Find<QComboBox>(&page, "perPageNumberCombo")->setCurrentText(QStringLiteral("32"));
        QCOMPARE(Text(&page, "labelTotal"), QStringLiteral("1 - 32 Total 40"));
        QCOMPARE(Text(&page, "totalNumberLable"), QStringLiteral("/2"));
        QCOMPARE(Find<QLineEdit>(&page, "pageEdit")->text(), QStringLiteral("1"));
        // Search goes back to page 1.
        QTest::mouseClick(Button(&page, "NextPage"), Qt::LeftButton);
        Search(&page);
        QCOMPARE(Text(&page, "labelTotal"), QStringLiteral("1 - 32 Total 40"));
    }

    // The source text goes as a LIKE text and is found as typed.
    void sourceFoundAsTyped_data()
    {
        // Each other camera here would match one of the typed texts if '%' or '_' worked as LIKE
        // wildcards. "Gate 500" and "Gate 50" would match "50%", and "Gate-1" would match
        // "gate_1". A quote would break an unescaped statement.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("camera");
        QTest::newRow("percent") << "50%" << "Gate 50%";
        QTest::newRow("underscore") << "gate_1" << "Gate_1";
        QTest::newRow("quote") << "o'hare" << "O'Hare";
    }
    void sourceFoundAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, camera);
        for (const char* other : { "Gate 500", "Gate-1", "Gate 50" })
            StoreRun(2, other, FACE_RECORD_PASSING);
        // Stored last, so these three are the newest and come first in any listing.
        const QList<long long> wanted = StoreRun(3, camera.toStdString(), FACE_RECORD_PASSING);
        FaceRecordPassing page;
        page.resize(1400, 800);
        page.show();
        Find<QLineEdit>(&page, "oAlarmSrcEdit")->setText(typed);
        Search(&page);
        // Only the three records of the exact camera may be found; any near miss would raise the
        // total.
        QCOMPARE(page.Total(), 3);
        QCOMPARE(TileIds(&page), wanted);
    }

    // The page box: 0, negative and empty mean page 1, beyond the last the last.
    void pageBox_data()
    {
        // 33 records make three pages at 16 each, the third holding only record index 32.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("firstTile"); // index of the first record shown
        QTest::newRow("zero") << "0" << "1" << 0;
        QTest::newRow("negative") << "-4" << "1" << 0;
        // 99 is past page 3, so it is clamped to 3, and the first tile is index 32, the lone
        // record of that page.
        QTest::newRow("beyond the last") << "99" << "3" << 32;
        QTest::newRow("second") << "2" << "2" << 16;
    }
    void pageBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, box);
        QFETCH(int, firstTile);
        // Stored once per row; ids are newest first, so `ids.at(16)` is the first tile of page 2.
        const QList<long long> ids = StoreRun(33, "Face Gate", FACE_RECORD_PASSING);
        FaceRecordPassing page;
        page.resize(1400, 800);
        page.show();
        QTest::mouseClick(Button(&page, "LastPage"), Qt::LeftButton); // nothing searched: nothing fetched
        QVERIFY(TileIds(&page).isEmpty());
        Search(&page);
        // Starts from page 2, so clamping "0" or "-4" to page 1 is a real change and not the
        // untouched first page.
        QTest::mouseClick(Button(&page, "NextPage"), Qt::LeftButton);
        TypePage(&page, typed);
        QCOMPARE(Find<QLineEdit>(&page, "pageEdit")->text(), box);
        // Compares only the first tile because the first shown record identifies the page.
        QCOMPARE(TileIds(&page).first(), ids.at(firstTile));
    }

    // As many columns as whole tiles fit; a narrow table still shows one.
    void columns_data()
    {
        // 738 and 737 fix the exact width at which a third column fits; 100 shows that the count
        // never drops below one.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("738") << 738 << 3;
        QTest::newRow("737") << 737 << 2;
        QTest::newRow("narrow") << 100 << 1;
    }
    void columns()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        // A static function of width alone, so the layout rule is tested without building a page.
        QCOMPARE(FaceRecordPassing::ColumnsFor(width), columns);
    }

    // A resize lays the page's tiles out again only when the column count
    // changes; either way every tile of the page stays, in order.
    void resizeKeepsOrReflowsTiles_data()
    {
        // 1380 keeps the column count of the 1400-wide page; 1000 and 300 both change it.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sameTiles");
        QTest::newRow("a few pixels narrower") << 1380 << true;
        QTest::newRow("a column fewer") << 1000 << false;
        QTest::newRow("one column") << 300 << false;
    }
    void resizeKeepsOrReflowsTiles()
    {
        QFETCH(int, width);
        QFETCH(bool, sameTiles);
        // Exactly one page of 16, so every stored record must stay on the page after any resize.
        const QList<long long> gate = StoreRun(16, "Face Gate", FACE_RECORD_PASSING);
        FaceRecordPassing page;
        page.resize(1400, 800);
        page.show();
        Search(&page);
        auto* table = Find<PicTableWidget>(&page, "tableWidget");
        const int columnsBefore = table->columnCount();
        // Columns follow the table's width, not the page's, since the table is narrower than the
        // window.
        QCOMPARE(columnsBefore, FaceRecordPassing::ColumnsFor(table->width()));
        // A `QPointer` turns null if the tile is deleted in a reflow. The comparison below then
        // tells a rebuilt tile from the one kept, without touching a freed object.
        const QPointer<FaceShowPictrueWdt> first = table->TileAt(0, 0);
        QVERIFY(first);

        page.resize(width, 800);
        QCOMPARE(table->columnCount(), FaceRecordPassing::ColumnsFor(table->width()));
        // Ties the expected reflow to the data row: the column count changes exactly when
        // `sameTiles` is false.
        QCOMPARE(table->columnCount() == columnsBefore, sameTiles);
        QCOMPARE(TileIds(&page), gate.mid(0, 16));
        // With an unchanged column count the same tile object must still sit at (0, 0); with a
        // changed one, a new tile or none.
        QCOMPARE(table->TileAt(0, 0) == first.data(), sameTiles);
    }

    // After a page turn, a page size change or a new search the tiles show
    // what a page built for that page alone shows: the records, their texts
    // and pictures, no cell left from the page before and no current tile.
    void turnedPageLooksLikeAFreshOne_data()
    {
        // `step` names the action, `perPage` the page size both pages end with, `source` the
        // camera text both search for, and `pageBox` the page number both show.
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("perPage");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("pageBox");
        // 40 records at 16 a page: next gives 2, last gives 3 with 8 tiles, and back from the last
        // gives 2.
        QTest::newRow("next page") << "next" << "16" << "" << "2";
        QTest::newRow("last page, part filled") << "last" << "16" << "" << "3";
        QTest::newRow("back from the last page") << "last, previous" << "16" << "" << "2";
        // 24 a page makes 2 pages, the first filled, and returns the page box to 1.
        QTest::newRow("page size 24") << "24 a page" << "24" << "" << "1";
        QTest::newRow("new search, fewer records") << "source" << "16" << "Face Gate 1" << "1";
        // Stores the newest record again under its id with another face, then searches; the tile
        // must show the new face, not one kept from the first fetch.
        QTest::newRow("record stored again with a new face") << "restored" << "16" << "" << "1";
    }
    void turnedPageLooksLikeAFreshOne()
    {
        QFETCH(QString, step);
        QFETCH(QString, perPage);
        QFETCH(QString, source);
        QFETCH(QString, pageBox);
        // Coloured faces, so a tile showing another record's picture fails the pixel comparison.
        const QList<long long> ids = StoreColouredRun(40);
        FaceRecordPassing page;
        page.resize(1400, 800);
        page.show();
        Search(&page);
        QCOMPARE(page.Total(), 40);
        // Marks a cell current before the step; `CompareGrids` then checks that no tile keeps that
        // highlight.
        Find<PicTableWidget>(&page, "tableWidget")->setCurrentCell(0, 1);

        if (step == QLatin1String("next")) {
            QTest::mouseClick(Button(&page, "NextPage"), Qt::LeftButton);
        } else if (step.startsWith(QLatin1String("last"))) {
            QTest::mouseClick(Button(&page, "LastPage"), Qt::LeftButton);
            if (step.endsWith(QLatin1String("previous")))
                QTest::mouseClick(Button(&page, "PrevPage"), Qt::LeftButton);
        } else if (step == QLatin1String("24 a page")) {
            Find<QComboBox>(&page, "perPageNumberCombo")->setCurrentText(perPage);
        } else if (step == QLatin1String("source")) {
            Find<QLineEdit>(&page, "oAlarmSrcEdit")->setText(source);
            Search(&page);
            QCOMPARE(page.Total(), 11); // Face Gate 1 and 10 to 19
        } else if (step == QLatin1String("restored")) {
            // The newest record, as new as before, with another face.
            CFaceAlarmLogInfo again = Record(Today(10), "Face Gate 39");
            again.id = ids.first();
            again.facePicture = facepics::Encoded(44, 50, "JPG", Qt::black);
            // Storing under an existing id returns that same id, so the newest record is replaced
            // and not added; the total stays 40.
            QCOMPARE(simctl::StoreFaceRecord(again, FACE_RECORD_PASSING), again.id);
            Search(&page);
        }
        // The page box must already show the page reached before the fresh page is built for it.
        QCOMPARE(Find<QLineEdit>(&page, "pageEdit")->text(), pageBox);

        // A second page that reaches the same records in the fewest steps: the final page size and
        // source, then a direct jump to the page number.
        FaceRecordPassing fresh;
        fresh.resize(1400, 800);
        fresh.show();
        Find<QComboBox>(&fresh, "perPageNumberCombo")->setCurrentText(perPage);
        Find<QLineEdit>(&fresh, "oAlarmSrcEdit")->setText(source);
        Search(&fresh);
        // Page 1 is what the search already shows, so only the other pages are typed.
        if (pageBox != QLatin1String("1"))
            TypePage(&fresh, pageBox);
        // Its tiles built for this page alone: through one column and back.
        fresh.resize(300, 800);
        // Going through a one-column width forces a reflow each way, which rebuilds every tile, so
        // the fresh grid holds no tile kept from an earlier layout.
        fresh.resize(1400, 800);
        // Both pages must agree on the range text, for example "17 - 32 Total 40" after turning to
        // page 2.
        QCOMPARE(Text(&page, "labelTotal"), Text(&fresh, "labelTotal"));
        CompareGrids(&page, &fresh);
    }

    // The blacklist and whitelist pages: after a page turn, a page size
    // change or a new search the tiles show what a page built for that page
    // alone shows, each tile and the table's rows and columns at that size.
    void listPageTurnLooksLikeAFreshOne_data()
    {
        // Each step runs once for the blacklist and once for the whitelist, on alarm records
        // stored for that library.
        QTest::addColumn<int>("libType");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("perPage");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("pageBox");
        // The re-store row of the pass-through test has no counterpart here; only paging, page
        // size and search are covered.
        for (const int libType : { int(FACE_LIB_BLACK), int(FACE_LIB_WHITE) }) {
            const char* list = libType == FACE_LIB_BLACK ? "blacklist" : "whitelist";
            QTest::addRow("%s, next page", list) << libType << "next" << "16" << "" << "2";
            QTest::addRow("%s, last page, part filled", list) << libType << "last" << "16" << "" << "3";
            QTest::addRow("%s, back from the last page", list) << libType << "last, previous" << "16" << "" << "2";
            QTest::addRow("%s, page size 24", list) << libType << "24 a page" << "24" << "" << "1";
            QTest::addRow("%s, new search, fewer records", list) << libType << "source" << "16" << "Face Gate 1" << "1";
        }
    }
    void listPageTurnLooksLikeAFreshOne()
    {
        QFETCH(int, libType);
        QFETCH(QString, step);
        QFETCH(QString, perPage);
        QFETCH(QString, source);
        QFETCH(QString, pageBox);
        // 40 alarms of the one library, with names, genders and ID numbers varied so tiles differ
        // in texts as well as in pictures.
        StoreListRun(40, libType);
        // Both page types are handled through `FaceRecordPage`, so one body tests either list.
        const auto makePage = [libType]() -> std::unique_ptr<FaceRecordPage> {
            if (libType == FACE_LIB_BLACK)
                return std::make_unique<FaceRecordBlack>();
            return std::make_unique<FaceRecordWhite>();
        };
        // On these pages the source filter applies only when its box is ticked. An empty text
        // unticks it, so the unfiltered rows search everything.
        const auto filterBySource = [](QWidget* page, const QString& text) {
            Check(page, "oAlarmSrcChk", !text.isEmpty());
            Find<QLineEdit>(page, "oAlarmSrcEdit")->setText(text);
        };
        std::unique_ptr<FaceRecordPage> page = makePage();
        page->resize(1400, 800);
        page->show();
        Search(page.get());
        // All 40 stored alarms belong to this page's library, so the unfiltered total is 40.
        QCOMPARE(page->Total(), 40);
        Find<PicTableWidget>(page.get(), "tableWidget")->setCurrentCell(0, 1);

        if (step == QLatin1String("next")) {
            QTest::mouseClick(Button(page.get(), "NextPage"), Qt::LeftButton);
        } else if (step.startsWith(QLatin1String("last"))) {
            QTest::mouseClick(Button(page.get(), "LastPage"), Qt::LeftButton);
            if (step.endsWith(QLatin1String("previous")))
                QTest::mouseClick(Button(page.get(), "PrevPage"), Qt::LeftButton);
        } else if (step == QLatin1String("24 a page")) {
            Find<QComboBox>(page.get(), "perPageNumberCombo")->setCurrentText(perPage);
        } else if (step == QLatin1String("source")) {
            filterBySource(page.get(), source);
            Search(page.get());
            // The cameras are "Face Gate 0" to "Face Gate 39", so "Face Gate 1" matches 11 of
            // them.
            QCOMPARE(page->Total(), 11); // Face Gate 1 and 10 to 19
        }
        QCOMPARE(Find<QLineEdit>(page.get(), "pageEdit")->text(), pageBox);

        // Built by the same factory, so both pages use the same list type and layout.
        std::unique_ptr<FaceRecordPage> fresh = makePage();
        fresh->resize(1400, 800);
        fresh->show();
        Find<QComboBox>(fresh.get(), "perPageNumberCombo")->setCurrentText(perPage);
        filterBySource(fresh.get(), source);
        Search(fresh.get());
        if (pageBox != QLatin1String("1")) {
            // Its tiles built for this page alone: the table emptied first.
            Find<PicTableWidget>(fresh.get(), "tableWidget")->setColumnCount(0);
            TypePage(fresh.get(), pageBox);
        }
        CompareGrids(page.get(), fresh.get());
    }

    // The search counts and fetches on a thread of its own behind the waiting
    // overlay; an answer that comes after the page was closed, reset or asked
    // for another search is not shown.
    void searchRunsOffTheWindowThread_data()
    {
        // `meanwhile` is what happens while the count is still running; `shown` is empty when no
        // records may be shown at the end.
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("shown"); // the camera whose records show at the end
        QTest::newRow("nothing") << "" << "Face Gate";
        QTest::newRow("page closed") << "close" << "";
        QTest::newRow("page reset") << "reset" << "";
        QTest::newRow("another search") << "search" << "Face Lobby";
    }
    void searchRunsOffTheWindowThread()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, shown);
        QMap<QString, QList<long long>> ids;
        // 25 gate records make two pages, so paging after the answer can be checked too.
        ids.insert(QStringLiteral("Face Gate"), StoreRun(25, "Face Gate", FACE_RECORD_PASSING, FACE_LIB_BLACK, 100));
        ids.insert(QStringLiteral("Face Lobby"), StoreRun(3, "Face Lobby", FACE_RECORD_PASSING));
        // Collects the popups shown from here on; a late answer must add none.
        PopupLog log;
        auto page = std::make_unique<FaceRecordPassing>();
        page->resize(1400, 800);
        page->show();
        auto* source = Find<QLineEdit>(page.get(), "oAlarmSrcEdit");
        source->setText(QStringLiteral("face gate"));
        // Delays the count call, so the search is still pending when the click returns and the
        // checks below see the page mid-query.
        simctl::SetLatency("FaceAlarmQueryElement", 400);
        // The click starts the search on its thread. The page must not block on the answer, or
        // `IsBusy` below would already be false.
        QTest::mouseClick(Button(page.get(), "btnFirst"), Qt::LeftButton);
        // The click has returned before the count.
        QVERIFY(page->IsBusy());
        QVERIFY(page->IsWaitingShown());
        QVERIFY(TileIds(page.get()).isEmpty());
        // While waiting the page shows an empty range: "Total 0" with no "1 - n" part.
        QCOMPARE(Text(page.get(), "labelTotal"), QStringLiteral("Total 0"));
        if (meanwhile == QLatin1String("close")) {
            // Destroying the page while its thread still waits; the late answer must neither show
            // anything nor raise a popup.
            page.reset();
            QVERIFY(log.Texts().isEmpty());
            return;
        }
        if (meanwhile == QLatin1String("reset")) {
            // A reset while the count runs must leave the page empty when the answer arrives, with
            // no total.
            page->ResetQuery();
        } else if (meanwhile == QLatin1String("search")) {
            // Asked from the keyboard: the overlay takes only the mouse.
            source->setText(QStringLiteral("face lobby"));
            // Calls the search slot directly, since the overlay blocks mouse clicks on the button.
            QMetaObject::invokeMethod(page.get(), "on_queryBtn_clicked");
        }
        // Polls with events processed until the thread's answer is handled, for up to 30000 ms,
        // because the delayed count finishes asynchronously.
        QTRY_VERIFY_WITH_TIMEOUT(!page->IsBusy(), 30000);
        QVERIFY(!page->IsWaitingShown());
        QVERIFY(log.Texts().isEmpty());
        if (shown.isEmpty()) {
            QVERIFY(TileIds(page.get()).isEmpty());
            QCOMPARE(Text(page.get(), "labelTotal"), QStringLiteral("Total 0"));
            QCOMPARE(page->Total(), 0);
            return;
        }
        // With "another search", only the lobby records may show, though the gate answer was the
        // first asked for.
        const QList<long long> wanted = ids.value(shown);
        QCOMPARE(TileIds(page.get()), wanted.mid(0, 16));
        QCOMPARE(page->Total(), wanted.size());
        // Lobby gives "1 - 3 Total 3"; gate gives "1 - 16 Total 25", since `qMin` caps the range
        // at one page.
        QCOMPARE(Text(page.get(), "labelTotal"),
            QStringLiteral("1 - %1 Total %2").arg(qMin(16, wanted.size())).arg(wanted.size()));
        // Paging goes on from the search shown.
        if (wanted.size() > 16) {
            QTest::mouseClick(Button(page.get(), "NextPage"), Qt::LeftButton);
            QCOMPARE(TileIds(page.get()), wanted.mid(16, 16));
        }
    }

    // A tile opens the panel with the face box; the whole snapshot opens full
    // screen with the box and Escape closes it.
    void passingPanelAndViewer()
    {
        // The middle one of three, so the panel cannot pass by showing the first or last record by
        // default.
        const long long id = StoreRun(3, "Face Gate", FACE_RECORD_PASSING).at(1);
        FaceRecordPassing page;
        page.resize(1400, 800);
        page.show();
        Search(&page);
        auto* frame = Find<QFrame>(&page, "frameDetail");
        // The panel stays hidden until a tile is clicked.
        QVERIFY(frame->isHidden());
        ClickTile(&page, id);
        QVERIFY(frame->isVisible());
        QCOMPARE(page.SelectedId(), static_cast<qint64>(id));
        const QImage shown = LabelPicture(&page);
        QCOMPARE(shown.width(), 380);
        QCOMPARE(shown.height(), 190); // 200 x 380 / 400
        QVERIFY(HasRed(shown, QRect(93, 45, 5, 5))); // the box's corner at (95, 47)
        // The inside of the box has no red, so the face box is drawn as an outline and not filled.
        QVERIFY(!HasRed(shown, QRect(150, 80, 20, 20)));
        auto* show = Button(&page, "btnOk");
        QVERIFY(show->isVisible());
        QTest::mouseClick(show, Qt::LeftButton);
        // The viewer belongs to the panel widget under the page, reached through it rather than
        // through the top-level windows.
        auto* viewer = page.findChild<FaceRecordPassingDetial*>()->Viewer();
        QVERIFY(viewer->isVisible());
        QVERIFY(viewer->windowState() & Qt::WindowFullScreen);
        const QImage whole = page.findChild<FaceRecordPassingDetial*>()->WholePicture().toImage();
        // The whole snapshot is kept at its stored 400 x 200, while the panel's label shows it
        // scaled to 380 wide.
        QCOMPARE(whole.size(), QSize(400, 200));
        // At full size the box corner shows at about (100, 50), where the scaled panel had it at
        // about (95, 47).
        QVERIFY(HasRed(whole, QRect(99, 49, 3, 3)));
        QTest::keyClick(viewer, Qt::Key_Escape);
        QVERIFY(!viewer->isVisible());
        // A page fetch hides the panel; a click on no record keeps it hidden.
        Search(&page);
        QVERIFY(frame->isHidden());
        // 4242 is an id not on the page, so nothing is selected and the panel stays hidden after
        // the fetch hid it.
        page.OnCellClicked(4242);
        QVERIFY(frame->isHidden());
    }

    // A snapshot that does not decode: the failure picture, no button.
    void passingPanelWithoutScene()
    {
        // Only the whole snapshot is made unreadable; the other picture fields stay as `Record`
        // builds them.
        CFaceAlarmLogInfo broken = Record(Today(5), "Face Gate");
        broken.snapPicture = QByteArray("not a picture");
        const long long id = simctl::StoreFaceRecord(broken, FACE_RECORD_PASSING);
        // A readable record is clicked first, so the button's going away on the broken one is a
        // change made by the click, not a starting state.
        const long long good = StoreRun(1, "Face Gate", FACE_RECORD_PASSING, FACE_LIB_BLACK, 100).first();
        FaceRecordPassing page;
        page.resize(1400, 800);
        page.show();
        Search(&page);
        ClickTile(&page, good);
        QVERIFY(Button(&page, "btnOk")->isVisible());
        ClickTile(&page, id);
        QVERIFY(!Button(&page, "btnOk")->isVisible());
        // A snapshot that fails to decode leaves no whole picture, so the viewer has nothing to
        // open.
        QVERIFY(page.findChild<FaceRecordPassingDetial*>()->WholePicture().isNull());
        // The panel's label still holds a picture 380 wide, the failure picture scaled like any
        // snapshot.
        QCOMPARE(LabelPicture(&page).width(), 380);
    }

    // Quick ranges change dates only; the pass-through page marks the button
    // on a click, and any press sets the dates.
    void quickRanges_data()
    {
        // `button` indexes the three quick buttons in the order `findChildren` returns them;
        // `daysBack` is how many days before today the start lands.
        QTest::addColumn<int>("button"); // in the form's order
        QTest::addColumn<int>("daysBack");
        QTest::newRow("today") << 0 << 0;
        QTest::newRow("last 7 days") << 1 << 6;
        QTest::newRow("last 30 days") << 2 << 29;
    }
    void quickRanges()
    {
        QFETCH(int, button);
        QFETCH(int, daysBack);
        FaceRecordPassing passing;
        FaceRecordBlack black;
        for (QWidget* page : { static_cast<QWidget*>(&passing), static_cast<QWidget*>(&black) }) {
            // The pass-through page may have no time box, hence the null check; where the box
            // exists it is ticked so the date edits apply.
            if (auto* box = Find<QCheckBox>(page, "oTimeChk"))
                box->setChecked(true);
            // Both pages start on other dates with a 7:30 start. The press must move the start to
            // the range's first day while keeping its time of day, and set the end to today at
            // 23:59:59.
            Find<QDateTimeEdit>(page, "oStartTimeEdit")->setDateTime(QDateTime(QDate(2020, 1, 1), QTime(7, 30)));
            Find<QDateTimeEdit>(page, "oEndTimeEdit")->setDateTime(QDateTime(QDate(2020, 1, 2), QTime(1, 0)));
        }
        // The three pass-through quick buttons share one object name, so they are found as a list.
        const QList<QPushButton*> quick = passing.findChildren<QPushButton*>(QStringLiteral("rcdformLabel1"));
        QCOMPARE(quick.size(), 3);
        QPushButton* pressed = quick.at(button);
        // Any press sets the dates; only a click marks the button.
        QTest::mouseClick(pressed, Qt::RightButton);
        QVERIFY(!pressed->isChecked());
        QCOMPARE(Find<QDateTimeEdit>(&passing, "oStartTimeEdit")->date(), QDate::currentDate().addDays(-daysBack));
        QTest::mouseClick(pressed, Qt::LeftButton);
        QVERIFY(pressed->isChecked());
        // Checking one quick button unchecks the other two.
        for (QPushButton* other : quick)
            QCOMPARE(other->isChecked(), other == pressed);
        // The blacklist page's quick buttons carry another object name. Pressing one there must
        // give that page the same dates, while the pass-through page keeps the dates its own click
        // set.
        QTest::mouseClick(black.findChildren<QPushButton*>(QStringLiteral("QuickSearchBtn")).at(button), Qt::LeftButton);
        for (QWidget* page : { static_cast<QWidget*>(&passing), static_cast<QWidget*>(&black) }) {
            QCOMPARE(Find<QDateTimeEdit>(page, "oStartTimeEdit")->dateTime(),
                QDateTime(QDate::currentDate().addDays(-daysBack), QTime(7, 30)));
            QCOMPARE(Find<QDateTimeEdit>(page, "oEndTimeEdit")->dateTime(),
                QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
        }
    }

    // Each filter of the blacklist page alone and combined against the stored alarms.
    void blackFilters_data()
    {
        // Each entry ticks the named box and fills its field with the text after '='. An entry
        // with nothing after '=', such as "oTimeChk=", ticks the box and leaves the field at its
        // default.
        QTest::addColumn<QStringList>("filters"); // "box=value"
        QTest::addColumn<int>("total");
        // Six blacklist alarms plus one whitelist one; no filter at all gives 6, so the whitelist
        // alarm never counts.
        QTest::newRow("none") << QStringList() << 6;
        QTest::newRow("name with a quote") << QStringList { "oNameChk=o'b" } << 1;
        QTest::newRow("name with percent") << QStringList { "oNameChk=100%" } << 1;
        QTest::newRow("name with underscore") << QStringList { "oNameChk=a_b" } << 1;
        QTest::newRow("chinese name") << QStringList { "oNameChk=张" } << 2;
        // A ticked name box with an empty name filters nothing and still gives all 6.
        QTest::newRow("ticked name left empty") << QStringList { "oNameChk=" } << 6;
        // "north" matches "Gate, North" and "gate north" regardless of case. The whitelist alarm
        // from "North" stays out, so the total is 2.
        QTest::newRow("source") << QStringList { "oAlarmSrcChk=north" } << 2;
        // Gender 0 is stored for "100% Sure" and "张丽", the two found as female; the four with 1
        // are male.
        QTest::newRow("female") << QStringList { "oGenderChk=female" } << 2;
        QTest::newRow("male") << QStringList { "oGenderChk=male" } << 4;
        QTest::newRow("date of birth") << QStringList { "oBirthChk=1990/12/1" } << 1;
        QTest::newRow("id number") << QStringList { "oIdChk=x-9" } << 1;
        // The time box with its default range finds only the three alarms at `Today(...)` times,
        // not the three stored three days back.
        QTest::newRow("time") << QStringList { "oTimeChk=" } << 3;
        QTest::newRow("chinese and female") << QStringList { "oNameChk=张", "oGenderChk=female" } << 1;
        QTest::newRow("source and male") << QStringList { "oAlarmSrcChk=north", "oGenderChk=male" } << 1;
        // Both north alarms are old, so the time range excludes them and the combination finds
        // none.
        QTest::newRow("source and time") << QStringList { "oAlarmSrcChk=north", "oTimeChk=" } << 0;
        QTest::newRow("chinese and time") << QStringList { "oNameChk=张", "oTimeChk=" } << 2;
    }
    void blackFilters()
    {
        QFETCH(QStringList, filters);
        QFETCH(int, total);
        // Three whole days before `Today(0)`, outside the default range the time filter uses.
        const int old = Today(0) - 3 * 86400;
        auto store = [](int time, const std::string& camera, const std::string& name, int gender,
                         const std::string& birth, const std::string& id) {
            CFaceAlarmLogInfo r = Record(time, camera);
            r.member.name = name;
            r.member.gender = gender;
            r.member.birthDate = birth;
            r.member.idNumber = id;
            simctl::StoreFaceRecord(r, FACE_RECORD_ALARM);
        };
        store(old, "Gate, North", "O'Brien", 1, "1985/3/7", "A-1");
        store(old, "gate north", "100% Sure", 0, "1985/3/7", "A-2");
        store(old, "Hall", "a_b", 1, "1990/12/1", "A-3");
        store(Today(30), "Hall", "张伟", 1, "1985/3/7", "X-9");
        store(Today(20), "Hall", "张丽", 0, "1985/3/8", "A-5");
        store(Today(10), "Hall", "Plain", 1, "1985/3/9", "A-6");
        // A whitelist alarm whose camera "North" would match the source filter, so a missing
        // library check on the blacklist page would raise the "source" total.
        simctl::StoreFaceRecord(Record(Today(5), "North", FACE_LIB_WHITE), FACE_RECORD_ALARM);
        FaceRecordBlack page;
        page.resize(1400, 800);
        page.show();
        for (const QString& filter : filters) {
            // `section(..., 1)` takes everything after the first '=', so a value containing '='
            // would still arrive whole.
            const QString box = filter.section(QLatin1Char('='), 0, 0);
            const QString value = filter.section(QLatin1Char('='), 1);
            // The box is ticked before its field is filled; a name that is filled but unticked
            // would not apply.
            Check(&page, box.toLatin1().constData(), true);
            if (box == "oNameChk")
                Find<QLineEdit>(&page, "oNameEdit")->setText(value);
            else if (box == "oAlarmSrcChk")
                Find<QLineEdit>(&page, "oAlarmSrcEdit")->setText(value);
            else if (box == "oIdChk")
                Find<QLineEdit>(&page, "oIdEdit")->setText(value);
            else if (box == "oGenderChk")
                Find<QRadioButton>(&page, value == "male" ? "oRadioMale" : "oRadioFemale")->setChecked(true);
            else if (box == "oBirthChk")
                Find<QDateEdit>(&page, "oBrithEdit")->setDate(QDate::fromString(value, QStringLiteral("yyyy/M/d")));
        }
        Search(&page);
        QCOMPARE(page.Total(), total);
        // Every expected total is at most 16, so all matching records fit on page 1 and the record
        // list, the total and the tiles must agree.
        QCOMPARE(page.Records().size(), total);
        QCOMPARE(TileIds(&page).size(), total);
        for (const CFaceAlarmLogInfo& r : page.Records())
            QCOMPARE(r.libType, static_cast<int>(FACE_LIB_BLACK));
        // Reset lists every blacklist alarm from page 1.
        Search(&page, "btnFour");
        QCOMPARE(page.Total(), 6);
        QVERIFY(!Find<QCheckBox>(&page, "oNameChk")->isChecked());
    }

    // A start not before the end is refused, nothing asked of the service.
    void startNotBeforeEnd()
    {
        // Created before the page, so the refusal popup is captured.
        PopupLog popups;
        StoreRun(2, "Face Gate", FACE_RECORD_ALARM);
        // Never shown: the refusal comes from the search itself, not from the layout.
        FaceRecordWhite page;
        Check(&page, "oTimeChk", true);
        const QDateTime at(QDate::currentDate(), QTime(8, 0));
        Find<QDateTimeEdit>(&page, "oStartTimeEdit")->setDateTime(at);
        // Equal start and end: "not earlier" includes equal times, so this is refused like a
        // reversed range.
        Find<QDateTimeEdit>(&page, "oEndTimeEdit")->setDateTime(at);
        Search(&page);
        QCOMPARE(popups.Last(),
            PopupLog::AsShown(QCoreApplication::translate(
                "FaceRecordPage", "The start time should be earlier than the end time.")));
        // Refused before any request, so nothing was counted and the total stays 0.
        QCOMPARE(page.Total(), 0);
    }

    // Tiles: blacklist face and captioned library photo; whitelist the face only.
    void tilesAndPanels()
    {
        // Defines every custom property slot as enabled with a name; the service's 0 return is
        // checked so a setup failure shows here and not in the panel checks.
        std::list<CCustomProperty> properties;
        for (int id = 1; id <= FACE_CUSTOM_PROPERTY_COUNT; ++id) {
            CCustomProperty p;
            p.id = id;
            p.enabled = 1;
            p.name = "Attribute" + std::to_string(id);
            properties.push_back(p);
        }
        QCOMPARE(facetest::Svc()->InitCustomProperty(properties), 0);
        CFaceAlarmLogInfo black = Record(Today(10), "Face Gate");
        black.member.name = "Ada";
        // Only property 2 gets a value. The panel must show its label and hide property 1, whose
        // value is empty.
        black.member.customValues[2] = "Tall";
        black.facePicture.clear(); // cut out of the scene
        // Stored as an alarm with the default library of `Record`, which the blacklist page lists.
        const long long blackId = simctl::StoreFaceRecord(black, FACE_RECORD_ALARM);
        const long long whiteId = simctl::StoreFaceRecord(Record(Today(5), "Face Lobby", FACE_LIB_WHITE), FACE_RECORD_ALARM);
        FaceRecordForm form;
        form.resize(1400, 900);
        form.show();
        FaceRecordBlack* blackPage = form.BlackPage();
        // Both pages are reached through the form, as a user would reach them, and searched one
        // after the other.
        Search(blackPage);
        QCOMPARE(TileIds(blackPage), QList<qint64> { blackId });
        auto* tile = Find<PicTableWidget>(blackPage, "tableWidget")->TileAt(0, 0);
        const QList<QLabel*> labels = tile->findChildren<QLabel*>();
        QStringList texts;
        int pictures = 0;
        // Each label counts either as a text or as a picture, depending on whether it holds a
        // pixmap.
        for (QLabel* l : labels) {
            texts << l->text();
            pictures += l->pixmap(Qt::ReturnByValue).isNull() ? 0 : 1;
        }
        // Two pictures on a blacklist tile although the stored face was cleared: one cut from the
        // scene and the library photo.
        QCOMPARE(pictures, 2);
        QVERIFY(tile->width() >= 2 * 154); // both pictures fit
        QVERIFY(texts.contains(QStringLiteral("ID-1")));
        ClickTile(blackPage, blackId);
        QVERIFY(Find<QFrame>(blackPage, "frameDetail")->isVisible());
        QCOMPARE(Text(blackPage, "oName"), QStringLiteral("Ada"));
        QCOMPARE(Text(blackPage, "oSimilar"), QStringLiteral("91%"));
        QCOMPARE(Text(blackPage, "oAlarmSrc"), QStringLiteral("Face Gate"));
        QVERIFY(Find<QLabel>(blackPage, "oProperty2")->isVisibleTo(blackPage));
        QCOMPARE(Text(blackPage, "oProperty2"), QStringLiteral("Tall"));
        QVERIFY(!Find<QLabel>(blackPage, "oProperty1")->isVisibleTo(blackPage));
        const QImage scene = LabelPicture(blackPage);
        // The blacklist panel's scene is shown at 380 x 250, against 380 x 190 on the pass-through
        // panel.
        QCOMPARE(scene.size(), QSize(380, 250));
        QVERIFY(HasRed(scene, QRect(93, 60, 5, 5))); // corner at (95, 62)

        FaceRecordWhite* whitePage = form.WhitePage();
        Search(whitePage);
        QCOMPARE(TileIds(whitePage), QList<qint64> { whiteId });
        ClickTile(whitePage, whiteId);
        // The whitelist panel shows the record's own camera, "Face Lobby", not the blacklist
        // record's.
        QCOMPARE(Text(whitePage, "oAlarmSrc"), QStringLiteral("Face Lobby"));
    }

    // Another count of the same type in between (the other alarm page, an
    // export) does not change what this page pages through.
    void queryKeptPerPage()
    {
        // 20 blacklist alarms make two pages, 16 and 4; the whitelist search in between counts 3
        // alarms of the same record type.
        const QList<long long> blackIds = StoreRun(20, "Face Gate", FACE_RECORD_ALARM, FACE_LIB_BLACK, 100);
        const QList<long long> whiteIds = StoreRun(3, "Face Lobby", FACE_RECORD_ALARM, FACE_LIB_WHITE, 10);
        FaceRecordForm form;
        form.resize(1400, 900);
        form.show();
        Search(form.BlackPage());
        QCOMPARE(form.BlackPage()->Total(), 20);
        Search(form.WhitePage());
        // The whitelist's single page holds all three, newest first.
        QCOMPARE(TileIds(form.WhitePage()), whiteIds);
        // Turning the blacklist page after the whitelist count must fetch its own second page,
        // records 17 to 20, not anything from the whitelist query.
        QTest::mouseClick(Button(form.BlackPage(), "NextPage"), Qt::LeftButton);
        QCOMPARE(TileIds(form.BlackPage()), blackIds.mid(16));
        QCOMPARE(form.BlackPage()->Total(), 20);
        // The page count still comes from the blacklist's 20 records: 2 pages.
        QCOMPARE(Text(form.BlackPage(), "totalNumberLable"), QStringLiteral("/2"));
    }

    // Ids beyond 32 bits that share their low bits open their own record.
    void wideIds()
    {
        CFaceAlarmLogInfo a = Record(Today(20), "First");
        // 2^33 + 5 and 2^34 + 5 both have 5 as their low 32 bits. An id cut to 32 bits would make
        // the two records collide.
        a.id = (1LL << 33) + 5;
        CFaceAlarmLogInfo b = Record(Today(10), "Second");
        b.id = (1LL << 34) + 5;
        // The store keeps a given id and returns it unchanged.
        QCOMPARE(simctl::StoreFaceRecord(a, FACE_RECORD_PASSING), a.id);
        QCOMPARE(simctl::StoreFaceRecord(b, FACE_RECORD_PASSING), b.id);
        FaceRecordPassing page;
        page.resize(1400, 800);
        page.show();
        Search(&page);
        // The record at `Today(10)` is listed before the one at `Today(20)`, the same order the
        // runs above give.
        QCOMPARE(TileIds(&page), (QList<qint64> { b.id, a.id }));
        ClickTile(&page, a.id);
        // The source field tells the two records apart: clicking each must load its own camera and
        // not the other's.
        QCOMPARE(Find<QLineEdit>(&page, "oAlarmSrc")->text(), QStringLiteral("First"));
        ClickTile(&page, b.id);
        QCOMPARE(Find<QLineEdit>(&page, "oAlarmSrc")->text(), QStringLiteral("Second"));
    }

    // A match the realtime page just received is found with its member.
    void liveMatchFound()
    {
        // A new blacklist library with one member named "Runner", from which a live alarm is
        // raised.
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Live");
        QCOMPARE(simctl::AddFaceMembers(lib, 1, "Runner"), 1);
        const long long member = simctl::FaceMemberIds(lib).front();
        const long long alarm = simctl::RaiseFaceAlarm(facetest::Camera("Face Gate"), lib, member, 96);
        // A positive id means the alarm was raised.
        QVERIFY(alarm > 0);
        // Waits until the raised alarm's events are delivered, so the search runs on a store that
        // already holds the alarm.
        simctl::WaitEventsDelivered();
        FaceRecordBlack page;
        page.resize(1400, 800);
        page.show();
        Check(&page, "oNameChk", true);
        // Lower case "runner" still matches the member's name.
        Find<QLineEdit>(&page, "oNameEdit")->setText(QStringLiteral("runner"));
        Search(&page);
        QCOMPARE(TileIds(&page), QList<qint64> { alarm });
        // The record carries the member it matched and the similarity the alarm was raised with.
        QCOMPARE(page.Records().first().member.id, member);
        QCOMPARE(page.Records().first().similarity, 96u);
    }

    // The service's failures: the code's text (or nothing), the page as it was.
    void serviceFailures_data()
    {
        // `told` says whether the failure must raise a popup with the code's text. Failing to
        // fetch the whole snapshot shows none.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("told");
        QTest::newRow("count") << "FaceAlarmQueryElement" << true;
        QTest::newRow("fetch") << "FaceAlarmGetElement" << true;
        QTest::newRow("whole snapshot") << "FaceGetBigPicSingle" << false;
    }
    void serviceFailures()
    {
        QFETCH(QString, operation);
        QFETCH(bool, told);
        PopupLog popups;
        // 20 records: two pages, so both the fetch of page 2 and a new count can fail against a
        // page that already shows page 1.
        const QList<long long> ids = StoreRun(20, "Face Gate", FACE_RECORD_PASSING);
        FaceRecordPassing page;
        page.resize(1400, 800);
        page.show();
        Search(&page);
        // Popups counted only from here, so the first search cannot satisfy the check.
        const int before = popups.Count();
        // Makes only the next call of that operation fail with the given code, leaving later calls
        // to succeed.
        simctl::FailNext(operation.toStdString(), 1, SVC_ERR_INVALID_ARG);
        if (operation == "FaceGetBigPicSingle") {
            ClickTile(&page, ids.first());
            QVERIFY(Button(&page, "btnOk")->isVisible()); // the fetched snapshot still shows
        } else if (operation == "FaceAlarmGetElement") {
            QTest::mouseClick(Button(&page, "NextPage"), Qt::LeftButton);
        } else {
            // A search for a camera that no record has; if it went through, the page would empty.
            // The failed count must leave the 16 tiles and total 20 in place.
            Find<QLineEdit>(&page, "oAlarmSrcEdit")->setText(QStringLiteral("nothing"));
            Search(&page);
        }
        // A popup appears exactly when `told` is set.
        QCOMPARE(popups.Count() > before, told);
        if (told)
            QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_INVALID_ARG)));
        // Whichever call failed, the page keeps the first page's 16 tiles and total 20.
        QCOMPARE(TileIds(&page), ids.mid(0, 16));
        QCOMPARE(page.Total(), 20);
    }
};

ORVANE_TEST(TstFaceRecords);

// Record pictures get their grey border and red face box whatever the stored
// picture decodes to: palette and one-bit PNGs cannot be painted on as they
// are, and a grey one turns the red box grey.
class TstFaceRecordPictures : public QObject {
    Q_OBJECT

    // A picture of that format stored as the type, as the record page decodes it.
    static QImage Stored(QImage::Format format, const char* type)
    {
        // A plain colour picture that is converted to the target format before saving. The saved
        // file then holds palette, one-bit, grey or colour data, and the record page decodes it
        // like any stored bytes.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(QColor(20, 40, 90));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.convertToFormat(format).save(&buffer, type);
        // Decoded by the same function the record page uses, so the test paints on whatever format
        // that decoding yields.
        return facerecpic::DecodeImage(bytes);
    }

private slots:
    void borderIsDrawn_data()
    {
        QTest::addColumn<QImage>("picture");
        // Rows cover the stored kinds that a plain painter cannot handle as they are, next to a
        // colour JPEG and the failure picture.
        QTest::newRow("palette PNG") << Stored(QImage::Format_Indexed8, "PNG");
        QTest::newRow("one-bit PNG") << Stored(QImage::Format_Mono, "PNG");
        QTest::newRow("grey PNG") << Stored(QImage::Format_Grayscale8, "PNG");
        QTest::newRow("colour JPEG") << Stored(QImage::Format_RGB32, "JPEG");
        // The failure picture gets the same border and box as a decoded one.
        QTest::newRow("load-failure picture") << facerecpic::LoadFailedImage();
    }

    void borderIsDrawn()
    {
        QFETCH(QImage, picture);
        // A null picture would make the pixel checks below meaningless.
        QVERIFY(!picture.isNull());
        // The border is drawn over the picture's whole size, so its outer pixel lands at (0, 0).
        facerecpic::DrawBorder(picture, picture.width(), picture.height());
        facerecpic::DrawFaceBox(picture, QRect(10, 10, 10, 10));
        // (0, 0) lies on the border and must be its grey, even on a one-bit or palette source.
        QCOMPARE(picture.pixelColor(0, 0), QColor(210, 210, 210));
        // (10, 10) is the top-left corner of the face box and must be pure red; a picture kept
        // grey would turn it grey.
        QCOMPARE(picture.pixelColor(10, 10), QColor(0xff, 0, 0));
    }
};

ORVANE_TEST(TstFaceRecordPictures);
#include "tst_face_records.moc"
