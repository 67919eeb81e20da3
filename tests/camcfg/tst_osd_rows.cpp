// The OSD content rows: the items a row offers, what choosing and typing a
// content reports, the press and wheel behaviour of its widgets, and the cut
// of free texts.
#include <QtTest>

#include <QSignalSpy>
#include <QTableWidget>
#include <QScrollBar>

#include "camcfg/custom_combo_box.h"
#include "camcfg/custom_line_edit.h"
#include "camcfg/osd_text.h"
#include "camcfg/table_row_data_osd.h"
#include "test_registry.h"

namespace {

// Gathers every item text in index order so a whole combo can be checked with one QCOMPARE; an
// empty combo gives an empty list.
QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// A row placed in a one-row table, as the OSD tab places it.
struct PlacedRow {
    // Builds row 0 with four areas, puts its number item and both combos in the three columns,
    // fills the contents from the given types, then clears the current content so each test starts
    // with nothing chosen and any later choice is a real change.
    explicit PlacedRow(std::initializer_list<quint32> types)
        : row(0)
    {
        table.setRowCount(1);
        table.setColumnCount(3);
        row.SetAreaCount(4);
        table.setItem(0, 0, row.m_pNoItem);
        table.setCellWidget(0, 1, row.m_pAreaCombo);
        table.setCellWidget(0, 2, row.m_pContentCombo);
        // SetContentTypes takes a pointer and a count, so the braced list is first copied into
        // contiguous storage.
        const std::vector<quint32> list(types);
        row.SetContentTypes(list.data(), list.size());
        row.m_pContentCombo->setCurrentIndex(-1);
        table.resize(500, 200);
        table.show();
    }

    // Types a text into the content field and leaves it.
    void Type(const QString& text)
    {
        // setText alone does not emit editingFinished, so the signal is emitted by hand to act as
        // the user leaving the field.
        row.m_pContentEdit->setText(text);
        emit row.m_pContentEdit->editingFinished();
    }

    // Declared before the row, so the row is destroyed first; once placed, its widgets belong to
    // the table and go with it.
    QTableWidget table;
    TableRowDataOsd row;
};

} // namespace

// Each private slot is a test function; a slot ending in _data supplies the rows that the slot of
// the same name reads with QFETCH.
class TestOsdRows : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the types passed in, the item texts expected and each item's data: 0, 25 and
    // larger values are dropped while 24 stays, order and repeats are kept, and an empty list
    // leaves the combo empty.
    void contentTypes_data()
    {
        QTest::addColumn<QList<quint32>>("types");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QList<int>>("data");
        QTest::newRow("in list order") << QList<quint32> { 12, 2, 1 } << QStringList { "<Name>", "<Date & Time>", "<Custom>" }
                                       << QList<int> { 12, 2, 1 };
        QTest::newRow("0, 25 and beyond are skipped")
            << QList<quint32> { 0, 6, 25, 24, 4000000000u } << QStringList { "<Zoom>", "<Pedestrian Flow>" }
            << QList<int> { 6, 24 };
        QTest::newRow("listed twice, shown twice") << QList<quint32> { 7, 7 } << QStringList { "<Preset>", "<Preset>" }
                                                   << QList<int> { 7, 7 };
        QTest::newRow("nothing listed") << QList<quint32> {} << QStringList {} << QList<int> {};
    }
    void contentTypes()
    {
        QFETCH(QList<quint32>, types);
        QFETCH(QStringList, items);
        QFETCH(QList<int>, data);
        TableRowDataOsd row(3);
        QSignalSpy changed(&row, &TableRowDataOsd::signalContentChanged);
        // An item is made current before the refill and the spy is cleared after, so only what the
        // refill itself emits is counted and the old item must be gone.
        row.m_pContentCombo->addItem(QStringLiteral("old"), 5);
        row.m_pContentCombo->setCurrentIndex(0);
        changed.clear();
        const std::vector<quint32> list(types.begin(), types.end());
        row.SetContentTypes(list.data(), list.size());
        QCOMPARE(Items(row.m_pContentCombo), items);
        for (int i = 0; i < data.size(); ++i)
            QCOMPARE(row.m_pContentCombo->itemData(i).toInt(), data[i]);
        QCOMPARE(changed.count(), 0); // refilling sends nothing
        // The row's own reactions are connected again.
        if (!items.isEmpty() && data.first() != 1) {
            // Going through -1 makes choosing the first item a real index change even if the
            // refill left it current; rows starting with type 1, <Custom>, are skipped because
            // choosing it sends nothing.
            row.m_pContentCombo->setCurrentIndex(-1);
            row.m_pContentCombo->setCurrentIndex(0);
            QCOMPARE(changed.count(), 1);
        }
    }

    void areaItems()
    {
        TableRowDataOsd row(0);
        row.SetAreaCount(3);
        // The area combo starts with a blank item whose data is -1, then one "AreaN" item per area
        // with data N-1, so area 2 is found at index 3.
        QCOMPARE(Items(row.m_pAreaCombo), (QStringList { "", "Area1", "Area2", "Area3" }));
        QCOMPARE(row.m_pAreaCombo->itemData(0).toInt(), -1);
        QCOMPARE(row.m_pAreaCombo->itemData(3).toUInt(), 2u);
        QCOMPARE(row.m_pAreaCombo->findData(2u), 3);
        // A new count replaces the items rather than adding to them: one area gives the blank item
        // plus Area1.
        row.SetAreaCount(1);
        QCOMPARE(row.m_pAreaCombo->count(), 2);
        row.Clear();
        QCOMPARE(row.m_pAreaCombo->count(), 0);
        QCOMPARE(row.m_pContentCombo->currentIndex(), -1);
    }

    void choosingAnOfferedContent()
    {
        // Types 1, 2 and 6 give <Custom>, <Date & Time> and <Zoom>, so index 2 is <Zoom>; choosing
        // it sends one change and stores the label as the content.
        PlacedRow p { 1, 2, 6 };
        QSignalSpy changed(&p.row, &TableRowDataOsd::signalContentChanged);
        p.row.m_pContentCombo->setCurrentIndex(2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(p.row.m_strContent, QStringLiteral("<Zoom>"));
    }

    void customBringsBackTheLastFreeText()
    {
        PlacedRow p { 1, 2, 6 };
        QSignalSpy changed(&p.row, &TableRowDataOsd::signalContentChanged);
        // A typed free text sends one change, stores the text and leaves the combo with no current
        // item, since it matches no offered label.
        p.Type(QStringLiteral("Gate 3"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(p.row.m_pContentCombo->currentIndex(), -1);
        QCOMPARE(p.row.m_strContent, QStringLiteral("Gate 3"));
        p.row.m_pContentCombo->setCurrentIndex(1); // "<Date & Time>"
        QCOMPARE(changed.count(), 2);
        // "<Custom>": the free text is back in the field, nothing is sent.
        p.row.m_strContent = QStringLiteral("Gate 3");
        p.row.m_pContentCombo->setCurrentIndex(0);
        QCOMPARE(p.row.m_pContentCombo->currentIndex(), -1);
        QCOMPARE(p.row.m_pContentCombo->currentText(), QStringLiteral("Gate 3"));
        QCOMPARE(changed.count(), 2);
        // Leaving the field unchanged sends nothing either.
        emit p.row.m_pContentEdit->editingFinished();
        QCOMPARE(changed.count(), 2);
    }

    void typedTexts_data()
    {
        QTest::addColumn<QList<quint32>>("types");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("item"); // the combo's current item afterwards
        // A typed text equal to an offered label becomes that item, index 2 whether <Custom> comes
        // first or second; any other text leaves index -1.
        QTest::newRow("a new free text: no current item") << QList<quint32> { 1, 2, 6 } << "Lobby west" << -1;
        QTest::newRow("an offered label with <Custom> first") << QList<quint32> { 1, 2, 6 } << "<Zoom>" << 2;
        QTest::newRow("an offered label, <Custom> not first") << QList<quint32> { 2, 1, 6 } << "<Zoom>" << 2;
    }
    void typedTexts()
    {
        QFETCH(QList<quint32>, types);
        QFETCH(QString, text);
        QFETCH(int, item);
        // Type 0 is dropped, so the row is placed with no contents at all and then refilled with
        // this row's types.
        PlacedRow p { 0 };
        const std::vector<quint32> list(types.begin(), types.end());
        p.row.SetContentTypes(list.data(), list.size());
        // Cleared again after the refill so the typed text alone decides the current item.
        p.row.m_pContentCombo->setCurrentIndex(-1);
        QSignalSpy changed(&p.row, &TableRowDataOsd::signalContentChanged);
        p.Type(text);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(p.row.m_strContent, text);
        QCOMPARE(p.row.m_pContentCombo->currentText(), text);
        QCOMPARE(p.row.m_pContentCombo->currentIndex(), item);
    }

    void pressingSelectsTheRowFirst_data()
    {
        QTest::addColumn<int>("widget");
        QTest::newRow("position combo") << 0;
        QTest::newRow("content combo") << 1;
        QTest::newRow("content field") << 2;
    }
    void pressingSelectsTheRowFirst()
    {
        QFETCH(int, widget);
        TableRowDataOsd row(5);
        QTableWidget table(1, 3);
        // Placed whole, as the tab places it: the table then owns all three.
        table.setItem(0, 0, row.m_pNoItem);
        table.setCellWidget(0, 1, row.m_pAreaCombo);
        table.setCellWidget(0, 2, row.m_pContentCombo);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QWidget* target = widget == 0 ? static_cast<QWidget*>(row.m_pAreaCombo)
                                      : widget == 1 ? static_cast<QWidget*>(row.m_pContentCombo)
                                                    : static_cast<QWidget*>(row.m_pContentEdit);
        // Starts true so the check below fails unless the slot ran and saw both popups closed.
        bool popupOpenAtSignal = true;
        QList<int> rows;
        connect(&row, &TableRowDataOsd::signalSelectRow, this, [&](int r) {
            rows << r;
            // Records whether either combo's popup list was already open when the row was
            // selected, which shows the signal comes before the popup.
            popupOpenAtSignal = row.m_pAreaCombo->view()->isVisible() || row.m_pContentCombo->view()->isVisible();
        });
        QPoint at(3, target->height() / 2);
        if (widget == 1)
            at = QPoint(target->width() - 5, target->height() / 2); // the drop-down arrow
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(rows, QList<int> { 5 });
        QVERIFY(!popupOpenAtSignal);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
        // Any popup the press and release opened is closed so it does not stay up after the test.
        row.m_pAreaCombo->hidePopup();
        row.m_pContentCombo->hidePopup();
    }

    void wheelChangesNothing()
    {
        // Thirty rows in a 120-pixel-high table give the table room to scroll, so a wheel event
        // passed on to it would show in the scroll bar.
        QTableWidget table(30, 1);
        auto* combo = new CustomComboBox;
        combo->addItems({ "a", "b", "c" });
        combo->setCurrentIndex(1);
        table.setCellWidget(0, 0, combo);
        table.resize(200, 120);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const int scrolled = table.verticalScrollBar()->value();
        for (int delta : { -120, 120 }) {
            // One wheel notch up and one down, each an angle delta of 120, sent straight to the
            // combo.
            QWheelEvent wheel(QPointF(5, 5), QPointF(combo->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, delta),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(combo, &wheel);
            // An accepted event is not passed on to the parent table, which is why neither the
            // index nor the scroll position may change.
            QVERIFY(wheel.isAccepted());
        }
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(table.verticalScrollBar()->value(), scrolled);
    }

    void lineEditReportsPress()
    {
        CustomLineEdit edit;
        edit.show();
        QSignalSpy pressed(&edit, &CustomLineEdit::pressed);
        QTest::mouseClick(&edit, Qt::LeftButton);
        QCOMPARE(pressed.count(), 1);
    }

    void unplacedRowFreesItsWidgets()
    {
        // QPointer turns null when its object is deleted, so it shows whether the combo outlived
        // the row.
        QPointer<CustomComboBox> area;
        {
            TableRowDataOsd row(0);
            area = row.m_pAreaCombo;
        }
        // Never placed, the row deletes its own widgets when it goes.
        QVERIFY(area.isNull());
        // Placed: the table's.
        QTableWidget table(1, 3);
        {
            TableRowDataOsd row(0);
            table.setItem(0, 0, row.m_pNoItem);
            table.setCellWidget(0, 1, row.m_pAreaCombo);
            table.setCellWidget(0, 2, row.m_pContentCombo);
            area = row.m_pAreaCombo;
        }
        QVERIFY(!area.isNull());
    }

    void freeTextCut_data()
    {
        QTest::addColumn<QString>("text");
        // bytes is the UTF-8 length expected in the slot, where at most 67 bytes are kept and only
        // whole characters.
        QTest::addColumn<int>("bytes");
        QTest::newRow("short") << "Gate 3" << 6;
        QTest::newRow("67 ASCII bytes kept") << QString(67, QLatin1Char('a')) << 67;
        QTest::newRow("70 ASCII bytes cut to 67") << QString(70, QLatin1Char('a')) << 67;
        // 22 three-byte characters are 66 bytes; the 23rd would end at 69.
        QTest::newRow("Chinese cut before the character") << QString(23, QChar(0x5165)) << 66;
        // 66 bytes plus two for the character make 68, one too many, so the character is dropped
        // and 66 remain.
        QTest::newRow("66 ASCII and a two-byte character") << QString(66, QLatin1Char('a')) + QChar(0x00E9) << 66;
        // 64 plus the four bytes of the character make 68, so it is dropped and 64 remain; with 63
        // the total is exactly 67 and it stays.
        QTest::newRow("64 ASCII and a four-byte character")
            << QString(64, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F600") << 64;
        QTest::newRow("63 ASCII and a four-byte character fit") << QString(63, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F600")
                                                                 << 67;
    }
    void freeTextCut()
    {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        tagOsdSlot slot;
        // Filling the slot with 0x55 first makes any byte ToSlot leaves unwritten show up as
        // non-zero in the loop below.
        std::memset(&slot, 0x55, sizeof(slot));
        osdtext::ToSlot(text, slot);
        // strnlen is bounded by the buffer so a missing terminator cannot read past it.
        QCOMPARE(static_cast<int>(strnlen(slot.text, sizeof(slot.text))), bytes);
        for (size_t i = static_cast<size_t>(bytes); i < sizeof(slot.text); ++i)
            QCOMPARE(slot.text[i], '\0');
        const QString back = osdtext::FromSlot(slot);
        // The text read back must be a prefix of the original whose UTF-8 length equals the byte
        // count, so no character was split.
        QVERIFY(text.startsWith(back));
        QCOMPARE(back.toUtf8().size(), bytes); // whole characters only
    }
};

ORVANE_TEST(TestOsdRows);
#include "tst_osd_rows.moc"
