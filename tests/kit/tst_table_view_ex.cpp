// TableViewEx and NoFocusDelegate: checks follow the selection, sort indicator,
// hover reset, and the cell painting.
#include <QHeaderView>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include "kit/no_focus_delegate.h"
#include "kit/table_view_ex.h"
#include "table_test_model.h"
#include "test_checks.h"
#include "test_registry.h"

namespace {

// Builds a shown, exposed table of the given row count, with the same names in columns 1 and 2 and
// check states kept in column 0. QVERIFY in a constructor can only leave the constructor, so each
// test calls ORVANE_RETURN_IF_FAILED right after building one.
struct Fixture {
    TableViewEx view;
    // Declared after view, so the model is built after the view it is given and destroyed before
    // it.
    TableTestModel model { &view, 3, false };

    explicit Fixture(int rows = 6)
    {
        QStringList names;
        for (int r = 0; r < rows; ++r)
            names << QStringLiteral("row%1").arg(r);
        model.AddColumnValues(1, names);
        model.AddColumnValues(2, names);
        view.setModel(&model);
        model.Refresh();
        view.resize(400, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    // Row indices whose checked flag is set in the model, in ascending order.
    QList<int> CheckedRows() const
    {
        QList<int> rows;
        for (int r = 0; r < model.Rows().size(); ++r) {
            if (model.Rows()[r].checked)
                rows << r;
        }
        return rows;
    }
    // Centre of a cell in viewport coordinates, where mouse events are sent.
    QPoint CellCentre(int row, int column) const
    {
        return view.visualRect(model.index(row, column)).center();
    }
};

} // namespace

class TestTableViewEx : public QObject {
    Q_OBJECT
private slots:
    void lookAfterConstruction();
    void clickChecksOnlyClickedRow_data();
    void clickChecksOnlyClickedRow();
    void checkBoxTogglesOneRow();
    void clickBelowRowsClearsCurrent();
    void headerPressSortIndicator_data();
    void headerPressSortIndicator();
    void headerClickSortsThroughModel();
    void hoverResetOnEmptyAreaAndLeave();
    void delegateKeepsTextColourAndDrawsLine();
};

void TestTableViewEx::lookAfterConstruction()
{
    TableViewEx view;
    // Rows 30 px high and no vertical header; clickBelowRowsClearsCurrent counts on this height.
    QCOMPARE(view.verticalHeader()->defaultSectionSize(), 30);
    QVERIFY(view.verticalHeader()->isHidden());
    QVERIFY(!view.showGrid());
    QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view.selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(qobject_cast<NoFocusDelegate*>(view.itemDelegate()));
    // Sorting stays off in the view; headerClickSortsThroughModel expects the model to sort
    // instead.
    QVERIFY(!view.isSortingEnabled());
}

void TestTableViewEx::clickChecksOnlyClickedRow_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
}

void TestTableViewEx::clickChecksOnlyClickedRow()
{
    QFETCH(int, button);
    Fixture f;
    ORVANE_RETURN_IF_FAILED();
    // Rows 1 and 5 start checked, so the click must uncheck them for only row 4 to remain.
    f.model.setData(f.model.index(1, 0), Qt::Checked, Qt::CheckStateRole);
    f.model.setData(f.model.index(5, 0), Qt::Checked, Qt::CheckStateRole);

    // Either button selects row 4, and the checks follow the selection.
    QTest::mouseClick(f.view.viewport(), Qt::MouseButton(button), Qt::NoModifier, f.CellCentre(4, 2));
    QCOMPARE(f.CheckedRows(), QList<int>({ 4 }));

    // Ctrl adds a row to the selection, and so to the checks.
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::ControlModifier, f.CellCentre(2, 1));
    QCOMPARE(f.CheckedRows(), QList<int>({ 2, 4 }));
}

void TestTableViewEx::checkBoxTogglesOneRow()
{
    Fixture f;
    ORVANE_RETURN_IF_FAILED();
    // A plain click on row 3 selects it and checks only it.
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, f.CellCentre(3, 2));
    QCOMPARE(f.CheckedRows(), QList<int>({ 3 }));

    // Works out where the style places the check indicator in row 1, column 0, laid out as a view
    // item with a check box.
    QStyleOptionViewItem opt;
    opt.initFrom(f.view.viewport());
    opt.rect = f.view.visualRect(f.model.index(1, 0));
    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = f.view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, &f.view);
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    // A click on the box adds row 1 and keeps row 3, where a click elsewhere in the row would
    // replace the checks.
    QCOMPARE(f.CheckedRows(), QList<int>({ 1, 3 }));
}

void TestTableViewEx::clickBelowRowsClearsCurrent()
{
    Fixture f(3);
    ORVANE_RETURN_IF_FAILED();
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, f.CellCentre(1, 1));
    QCOMPARE(f.view.currentIndex().row(), 1);
    // Three rows of 30 px end well above y 350, so this click hits no item.
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 350));
    QVERIFY(!f.view.currentIndex().isValid());
    // The row left by the click still reports this background colour through the model.
    QCOMPARE(f.model.index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(0x40, 0x4D, 0x61));
}

void TestTableViewEx::headerPressSortIndicator_data()
{
    QTest::addColumn<bool>("checkColumn");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("shown");
    // With a check column, pressing column 0 shows no sort indicator; other columns, and a table
    // without check column, show it.
    QTest::newRow("check column 0") << true << 0 << false;
    QTest::newRow("check column, column 2") << true << 2 << true;
    QTest::newRow("no check column, column 0") << false << 0 << true;
}

void TestTableViewEx::headerPressSortIndicator()
{
    QFETCH(bool, checkColumn);
    QFETCH(int, column);
    QFETCH(bool, shown);
    Fixture f;
    ORVANE_RETURN_IF_FAILED();
    f.model.SetCheckable(checkColumn);
    QHeaderView* header = f.view.horizontalHeader();
    // Centre of the section in header viewport coordinates.
    const QPoint at(
        header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(header->isSortIndicatorShown(), shown);
    // The release ends the press so no button stays held for the next row.
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void TestTableViewEx::headerClickSortsThroughModel()
{
    Fixture f(0);
    ORVANE_RETURN_IF_FAILED();
    // Column 1 is added out of order so a sort can be seen.
    f.model.AddColumnValues(1, { "b", "c", "a" });
    f.model.AddColumnValues(2, { "1", "2", "3" });
    f.model.Refresh();
    QHeaderView* header = f.view.horizontalHeader();
    const QPoint at(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(f.model.GetSortColumn(), 1);
    const QStringList sorted = f.model.Column(1);
    // Either direction is accepted; the test only requires column 1 to come out ordered.
    QVERIFY(sorted == QStringList({ "a", "b", "c" }) || sorted == QStringList({ "c", "b", "a" }));
}

void TestTableViewEx::hoverResetOnEmptyAreaAndLeave()
{
    Fixture f(3);
    ORVANE_RETURN_IF_FAILED();
    QSignalSpy spy(&f.view, &TableViewEx::mouse_over_reset);

    // The hover row is set directly, as if the mouse had entered row 1.
    f.model.SetHoverRow(1);
    // A move over a row keeps the hover row and emits nothing.
    QMouseEvent overRow(QEvent::MouseMove, f.CellCentre(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.view.viewport(), &overRow);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(f.model.GetHoverRow(), 1);

    // A move below the last row resets the hover row to -1 and emits once.
    QMouseEvent below(QEvent::MouseMove, QPoint(50, 350), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.view.viewport(), &below);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(f.model.GetHoverRow(), -1);

    f.model.SetHoverRow(2);
    // Leave is sent to the view itself rather than its viewport, and resets hover likewise.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&f.view, &leave);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(f.model.GetHoverRow(), -1);
}

void TestTableViewEx::delegateKeepsTextColourAndDrawsLine()
{
    Fixture f(1);
    ORVANE_RETURN_IF_FAILED();
    f.model.AddColumnValues(1, { QStringLiteral("MMMMMMMM") });
    f.model.Refresh();
    NoFocusDelegate delegate;

    QImage image(200, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    QStyleOptionViewItem opt;
    opt.initFrom(&f.view);
    opt.rect = QRect(0, 0, 200, 30);
    // Selected and focused, the case in which a default delegate would switch to the
    // highlighted-text pen.
    opt.state |= QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Enabled;
    // A highlighted-text colour that must not be used.
    opt.palette.setColor(QPalette::HighlightedText, QColor(0, 255, 0));
    opt.palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    {
        QPainter painter(&image);
        delegate.paint(&painter, opt, f.model.index(0, 1));
    }
    // Near-white pixels show text was drawn; strongly green ones would mean HighlightedText was
    // used.
    int white = 0;
    int green = 0;
    for (int y = 0; y < 29; ++y) {
        for (int x = 0; x < 200; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 230 && c.green() > 230 && c.blue() > 230)
                ++white;
            if (c.green() > 200 && c.red() < 100)
                ++green;
        }
    }
    QVERIFY(white > 0);
    QCOMPARE(green, 0);
    // The bottom line spans the row: both ends and the middle carry the line colour.
    for (int x : { 0, 100, 199 })
        QCOMPARE(image.pixelColor(x, 29), QColor(0x26, 0x30, 0x40));

    QCOMPARE(delegate.sizeHint(opt, f.model.index(0, 1)), QSize(200, 100));
}

ORVANE_TEST(TestTableViewEx);
#include "tst_table_view_ex.moc"
