// Picture tables with FaceShowPictrueWdt tiles, the check-box table widget and
// the snapshot list items.
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

#include "kit/custom_list_widget_item.h"
#include "kit/custom_table_wdt.h"
#include "kit/face_show_pictrue_wdt.h"
#include "kit/pic_table_widget.h"
#include "test_registry.h"

namespace {

// Every tile that is not at the table's current cell is expected to carry this stylesheet. The
// comparison is verbatim, so even a whitespace change in the kit breaks these tests.
const QString kPlain
    = QStringLiteral("#picFrame{border:2px solid rgb(224, 227, 230); background-color: #ffffff;}");
// Differs from kPlain only in the border colour. The tests expect it on exactly one tile: the one
// at the table's current cell.
const QString kCurrent
    = QStringLiteral("#picFrame{border:2px solid rgb(255, 153, 51); background-color: #ffffff;}");

// Cells by row: id, or 0 for an empty cell; a negative id is a tile without a check box.
void Fill(PicTableWidget& table, const QList<QList<qint64>>& cells)
{
    // The column count is taken from the first row only. A shorter later row leaves its trailing
    // cells empty, and an empty list gives a 0x0 table.
    table.setRowCount(cells.size());
    table.setColumnCount(cells.isEmpty() ? 0 : cells.first().size());
    for (int r = 0; r < cells.size(); ++r) {
        for (int c = 0; c < cells[r].size(); ++c) {
            const qint64 id = cells[r][c];
            // Zero marks an empty cell, so id 0 can never be a tile. Passing id > 0 decides
            // whether the tile gets a check box: -5 makes a box-less tile whose id is still -5.
            if (id != 0)
                table.setCellWidget(r, c, new FaceShowPictrueWdt(id, id > 0, &table));
        }
    }
    // Sizing rows and columns to their contents makes each cell as large as its fixed-size tile.
    // Later click points and visual rectangles therefore land on the tile.
    table.resizeRowsToContents();
    table.resizeColumnsToContents();
}

// A centring container like the kit's centred check box: layout first, then the box.
QWidget* CheckContainer(bool checked)
{
    // The container owns the layout and the box as children, so the table deletes all three with
    // the cell. The box is not the cell widget itself, which lets checkAllTableRow show that the
    // table looks inside containers.
    auto* container = new QWidget;
    auto* layout = new QHBoxLayout(container);
    auto* box = new QCheckBox(container);
    box->setChecked(checked);
    layout->addWidget(box);
    return container;
}

} // namespace

// Each private slot is one QtTest case. A slot with a _data twin runs once for every row that the
// twin adds.
class TestPicTable : public QObject {
    Q_OBJECT
private slots:
    void tileLook();
    void tileContent_data();
    void tileContent();
    void tileCheckSignalOnlyOnClick();
    void clickTileEmitsId();
    void currentCellFramesTile();
    void isAllChecked_data();
    void isAllChecked();
    void checkedIdsAppend();
    void checkByIdsAndSetAll();
    void setCurrentById();
    void checkAllTableRow_data();
    void checkAllTableRow();
    void listItemsKeepRecords();
};

void TestPicTable::tileLook()
{
    // Passing false as the second argument gives a tile with no check box. Minimum and maximum are
    // both 182x188, the default 180x186 picture plus 2 px, so layouts cannot resize the tile.
    FaceShowPictrueWdt plain(7, false, nullptr);
    QVERIFY(!plain.GetCheckBox());
    QCOMPARE(plain.styleSheet(), kPlain);
    QCOMPARE(plain.minimumSize(), QSize(182, 188));
    QCOMPARE(plain.maximumSize(), QSize(182, 188));

    // The id uses bits above 32, so GetItemId must return the full 64-bit value: 5<<32|3 is
    // 21474836483.
    const qint64 bigId = (qint64(5) << 32) | 3;
    FaceShowPictrueWdt checkable(bigId, true, nullptr);
    QCOMPARE(checkable.GetItemId(), bigId);
    QVERIFY(checkable.GetCheckBox());
    QCOMPARE(checkable.GetCheckBox()->pos(), QPoint(15, 15));
    QVERIFY(!checkable.GetCheckBox()->isChecked());

    // SetSelected only swaps between the two stylesheets, and false restores kPlain exactly.
    checkable.SetSelected(true);
    QCOMPARE(checkable.styleSheet(), kCurrent);
    checkable.SetSelected(false);
    QCOMPARE(checkable.styleSheet(), kPlain);
}

void TestPicTable::tileContent_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("textLabels");

    // An invalid QSize means "keep the default picture size". The last column counts the text
    // labels expected, since empty strings must produce no label.
    QTest::newRow("default size, two lines") << QSize() << 1 << QStringList { "Name", "ID 42" } << 2;
    QTest::newRow("empty texts skipped") << QSize() << 2 << QStringList { "", "x", "" } << 1;
    QTest::newRow("only empty texts") << QSize() << 1 << QStringList { "", "" } << 0;
    QTest::newRow("no pictures") << QSize() << 0 << QStringList { "a" } << 1;
    QTest::newRow("pass-through size") << QSize(220, 270) << 1 << QStringList {} << 0;
}

void TestPicTable::tileContent()
{
    QFETCH(QSize, pictureSize);
    QFETCH(int, pictures);
    QFETCH(QStringList, texts);
    QFETCH(int, textLabels);

    FaceShowPictrueWdt tile(1, true, nullptr);
    // SetPictureSize is only called for a valid size, so the default rows exercise the 180x186
    // default.
    if (pictureSize.isValid())
        tile.SetPictureSize(pictureSize.width(), pictureSize.height());
    const QSize expectedPicture = pictureSize.isValid() ? pictureSize : QSize(180, 186);
    QList<QPixmap> pixmaps;
    for (int i = 0; i < pictures; ++i) {
        // The pixmaps are 300x300, larger than any picture slot. The size check below therefore
        // shows that the label is bounded by the picture size, not by the pixmap.
        QPixmap pixmap(300, 300);
        pixmap.fill(Qt::darkCyan);
        pixmaps << pixmap;
    }
    tile.SetContent(pixmaps, texts);

    int pictureLabels = 0;
    int shownTexts = 0;
    const QList<QLabel*> labels = tile.findChildren<QLabel*>();
    for (QLabel* label : labels) {
        // Picture labels are told apart from text labels by whether they hold a pixmap. Every
        // other label must show non-empty text, which is how the skipping of empty strings is
        // proven.
        if (!label->pixmap(Qt::ReturnByValue).isNull()) {
            ++pictureLabels;
            QCOMPARE(label->minimumSize(), expectedPicture);
            QCOMPARE(label->maximumSize(), expectedPicture);
        } else {
            QVERIFY(!label->text().isEmpty());
            ++shownTexts;
        }
    }
    // Equality also proves that no extra picture label exists beyond one per pixmap passed in.
    QCOMPARE(pictureLabels, pictures);
    QCOMPARE(shownTexts, textLabels);
    // The tile never follows its content.
    QCOMPARE(tile.minimumSize(), expectedPicture + QSize(2, 2));
    QCOMPARE(tile.maximumSize(), expectedPicture + QSize(2, 2));
}

void TestPicTable::tileCheckSignalOnlyOnClick()
{
    FaceShowPictrueWdt tile(3, true, nullptr);
    // The tile is shown so the synthetic click reaches a visible check box.
    tile.show();
    QSignalSpy spy(&tile, &FaceShowPictrueWdt::checkStateChanged);
    // A programmatic setChecked must not emit checkStateChanged. Only the user click counts, and
    // that click toggles the box back to unchecked.
    tile.GetCheckBox()->setChecked(true);
    QCOMPARE(spy.count(), 0);
    QTest::mouseClick(
        tile.GetCheckBox(), Qt::LeftButton, Qt::NoModifier, tile.GetCheckBox()->rect().center());
    QCOMPARE(spy.count(), 1);
    QVERIFY(!tile.GetCheckBox()->isChecked());

    // Rows and texts land in the text area in call order.
    tile.AddAlarmSourceRow(QStringLiteral("Gate 1"));
    tile.AddTimeRow(QStringLiteral("2024-03-01 10:00:00"));
    tile.SetContent({}, { QStringLiteral("after rows") });
    // The expected list relies on findChildren giving the labels in creation order. Each row adds
    // its caption label and then its value label, and the SetContent text comes after both rows.
    QStringList texts;
    for (QLabel* label : tile.findChildren<QLabel*>())
        texts << label->text();
    QCOMPARE(texts, QStringList({ "Alarm Source", "Gate 1", "Time", "2024-03-01 10:00:00", "after rows" }));
}

void TestPicTable::clickTileEmitsId()
{
    PicTableWidget table;
    // The id needs more than 32 bits (38654705665), so picClicked must carry it as a qint64.
    const qint64 bigId = (qint64(9) << 32) | 1;
    Fill(table, { { 11, bigId }, { 13, 0 } });
    table.resize(500, 500);
    table.show();
    // Waiting for exposure lets the table lay out and map its widgets before the synthetic clicks,
    // so the tile and viewport coordinates are real.
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QSignalSpy spy(&table, &PicTableWidget::picClicked);

    // A click on the tile reaches the table through the tile.
    FaceShowPictrueWdt* tile = table.TileAt(0, 1);
    // (90,120) lies inside the 182x188 tile. The click goes to the tile widget, not to the
    // viewport.
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(90, 120));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<qint64>(), bigId);

    // An empty cell emits nothing.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier,
        table.visualRect(table.model()->index(1, 1)).center());
    // The count stays at one: the click on cell (1,1), which holds no widget, emits nothing.
    QCOMPARE(spy.count(), 1);
}

void TestPicTable::currentCellFramesTile()
{
    PicTableWidget table;
    Fill(table, { { 1, 2 }, { 3, 0 } });
    // No show or click is needed. The current-cell change on its own restyles the tiles.
    table.setCurrentCell(0, 0);
    QCOMPARE(table.TileAt(0, 0)->styleSheet(), kCurrent);
    table.setCurrentCell(0, 1);
    QCOMPARE(table.TileAt(0, 0)->styleSheet(), kPlain);
    QCOMPARE(table.TileAt(0, 1)->styleSheet(), kCurrent);
    // Moving to an empty cell unframes the previous tile.
    table.setCurrentCell(1, 1);
    QCOMPARE(table.TileAt(0, 1)->styleSheet(), kPlain);
    // Tile (1,0) was never current and keeps kPlain.
    QCOMPARE(table.TileAt(1, 0)->styleSheet(), kPlain);
}

void TestPicTable::isAllChecked_data()
{
    QTest::addColumn<QList<QList<qint64>>>("cells");
    QTest::addColumn<bool>("checkAll");
    QTest::addColumn<bool>("expected");
    // An empty table counts as all checked, and empty cells (0) are ignored. A tile without a box
    // (negative id) keeps IsAllChecked false even after SetAllChecked(true).
    QTest::newRow("empty table") << QList<QList<qint64>> {} << false << true;
    QTest::newRow("all checked") << QList<QList<qint64>> { { 1, 2 }, { 3, 0 } } << true << true;
    QTest::newRow("none checked") << QList<QList<qint64>> { { 1, 2 } } << false << false;
    QTest::newRow("one tile without box") << QList<QList<qint64>> { { 1, -2 }, { 3, 4 } } << true << false;
}

void TestPicTable::isAllChecked()
{
    QFETCH(QList<QList<qint64>>, cells);
    QFETCH(bool, checkAll);
    QFETCH(bool, expected);
    PicTableWidget table;
    Fill(table, cells);
    if (checkAll)
        table.SetAllChecked(true);
    QCOMPARE(table.IsAllChecked(), expected);
}

void TestPicTable::checkedIdsAppend()
{
    PicTableWidget table;
    // A 2x3 grid in row-major order, with a box-less tile holding -5 at (1,1).
    Fill(table, { { 1, 2, 3 }, { 4, -5, 6 } });
    table.TileAt(0, 2)->GetCheckBox()->setChecked(true);
    table.TileAt(1, 0)->GetCheckBox()->setChecked(true);
    table.TileAt(0, 0)->GetCheckBox()->setChecked(true);
    // GetCheckedIds appends rather than replaces, so the 99 already in the list stays first. The
    // ids then follow row-major cell order (1, 3, 4), not the order the boxes were checked (3, 4,
    // 1).
    QList<qint64> ids { 99 };
    table.GetCheckedIds(ids);
    QCOMPARE(ids, QList<qint64>({ 99, 1, 3, 4 }));
}

void TestPicTable::checkByIdsAndSetAll()
{
    PicTableWidget table;
    Fill(table, { { 1, 2, 3 }, { 4, -5, 6 } });
    table.TileAt(1, 2)->GetCheckBox()->setChecked(true);
    // An empty id list changes nothing, and the 6 checked earlier stays checked. CheckByIds only
    // adds checks here.
    table.CheckByIds({});
    QList<qint64> ids;
    table.GetCheckedIds(ids);
    QCOMPARE(ids, QList<qint64>({ 6 }));

    // Ids 2 and 4 become checked, while 5 (no box) and 77 (no tile) are silently ignored. The 6
    // from before remains, giving 2, 4, 6.
    table.CheckByIds({ 2, 4, 5, 77 });
    ids.clear();
    table.GetCheckedIds(ids);
    QCOMPARE(ids, QList<qint64>({ 2, 4, 6 }));

    // The spy shows that SetAllChecked, like setChecked, does not emit the tile's
    // checkStateChanged.
    QSignalSpy spy(table.TileAt(0, 0), &FaceShowPictrueWdt::checkStateChanged);
    table.SetAllChecked(true);
    ids.clear();
    table.GetCheckedIds(ids);
    // 5 is missing because its tile has no check box to check.
    QCOMPARE(ids, QList<qint64>({ 1, 2, 3, 4, 6 }));
    QCOMPARE(spy.count(), 0);
    table.SetAllChecked(false);
    ids.clear();
    table.GetCheckedIds(ids);
    QVERIFY(ids.isEmpty());
}

void TestPicTable::setCurrentById()
{
    PicTableWidget table;
    // Id 2 appears twice, at (0,1) and (1,0), to show which match SetCurrentById picks.
    Fill(table, { { 1, 2 }, { 2, 3 } });
    table.SetCurrentById(3);
    // SetCurrentById moves the current cell to the tile with that id, and the current-cell change
    // then frames that tile.
    QCOMPARE(table.currentRow(), 1);
    QCOMPARE(table.currentColumn(), 1);
    QCOMPARE(table.TileAt(1, 1)->styleSheet(), kCurrent);

    // Matches in two rows: the last row's match wins.
    table.SetCurrentById(2);
    QCOMPARE(table.currentRow(), 1);
    QCOMPARE(table.currentColumn(), 0);
    QCOMPARE(table.TileAt(1, 1)->styleSheet(), kPlain);

    // An unknown id leaves the current cell where it was.
    table.SetCurrentById(404);
    QCOMPARE(table.currentRow(), 1);
    QCOMPARE(table.currentColumn(), 0);
}

void TestPicTable::checkAllTableRow_data()
{
    // When some rows in the column are unchecked, CheckAllTableRow checks them all. When all are
    // checked, it unchecks them all. Another column, or check-all switched off, leaves the rows
    // untouched.
    QTest::addColumn<QList<bool>>("start");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("checkAllOn");
    QTest::addColumn<QList<bool>>("expected");
    QTest::newRow("mixed checks all")
        << QList<bool> { true, false, true } << 0 << true << QList<bool> { true, true, true };
    QTest::newRow("all checked unchecks")
        << QList<bool> { true, true, true } << 0 << true << QList<bool> { false, false, false };
    QTest::newRow("other column") << QList<bool> { true, false, true } << 1 << true
                                  << QList<bool> { true, false, true };
    QTest::newRow("check-all off") << QList<bool> { false, false } << 0 << false
                                   << QList<bool> { false, false };
    QTest::newRow("no rows") << QList<bool> {} << 0 << true << QList<bool> {};
}

void TestPicTable::checkAllTableRow()
{
    QFETCH(QList<bool>, start);
    QFETCH(int, column);
    QFETCH(bool, checkAllOn);
    QFETCH(QList<bool>, expected);

    CustomTableWdt table;
    // Column 1 exists but holds no widgets; only column 0 carries the boxes.
    table.setColumnCount(2);
    table.setRowCount(start.size());
    for (int r = 0; r < start.size(); ++r) {
        // Alternate plain check boxes and centring containers.
        if (r % 2 == 0) {
            auto* box = new QCheckBox;
            box->setChecked(start[r]);
            table.setCellWidget(r, 0, box);
        } else {
            // Odd rows wrap their box in a container, so IsRowChecked and CheckAllTableRow must
            // find a box inside a cell widget as well as a box that is the cell widget.
            table.setCellWidget(r, 0, CheckContainer(start[r]));
        }
    }
    table.SetCheckAll(checkAllOn);
    table.CheckAllTableRow(column);
    QList<bool> result;
    for (int r = 0; r < start.size(); ++r)
        result << table.IsRowChecked(r);
    QCOMPARE(result, expected);
    // IsAllChecked must agree with the rows: true exactly when no row is unchecked, so the table
    // with no rows counts as all checked.
    QCOMPARE(table.IsAllChecked(), !expected.contains(false));
}

void TestPicTable::listItemsKeepRecords()
{
    QListWidget list;
    CFaceSnapLogInfo face;
    // 2^40+7 is 1099511627783, a value that only survives if the record keeps a 64-bit id.
    face.id = (qint64(1) << 40) + 7;
    face.cameraName = "Lobby";
    auto* faceItem = new CustomListWidgetItem(&list, face);
    // Changing the local record after construction shows that the item holds its own copy, which
    // still reads "Lobby".
    face.cameraName = "changed";
    CVehicleRecordLogInfo vehicle;
    vehicle.ulRecordId = 12;
    vehicle.strPlateNum = "A12345";
    new CustomVehicleListWidgetItem(&list, vehicle);
    // A plain item goes last so the casts below can show that neither custom type matches it.
    new QListWidgetItem(QStringLiteral("plain"), &list);

    QCOMPARE(list.count(), 3);
    QCOMPARE(list.item(0), faceItem);
    // type() 0 is QListWidgetItem::Type, so the kinds of item are not told apart by type(); the
    // test uses dynamic_cast instead.
    QCOMPARE(faceItem->type(), 0);
    auto* readFace = dynamic_cast<CustomListWidgetItem*>(list.item(0));
    QVERIFY(readFace);
    QCOMPARE(readFace->m_record.id, (qint64(1) << 40) + 7);
    QCOMPARE(QString::fromStdString(readFace->m_record.cameraName), QStringLiteral("Lobby"));
    // The vehicle item does not cast to the face item type.
    QVERIFY(!dynamic_cast<CustomListWidgetItem*>(list.item(1)));
    auto* readVehicle = dynamic_cast<CustomVehicleListWidgetItem*>(list.item(1));
    QVERIFY(readVehicle);
    QCOMPARE(readVehicle->m_record.ulRecordId, 12LL);
    QCOMPARE(readVehicle->m_record.strPlateNum, std::string("A12345"));
    QVERIFY(!dynamic_cast<CustomVehicleListWidgetItem*>(list.item(2)));
}

ORVANE_TEST(TestPicTable);
#include "tst_pic_table.moc"
