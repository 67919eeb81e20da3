// The tree delegates: every row look paints, stores its geometry and uses
// the theme colours; size hints.
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

#include "kit/records_filedelegate.h"
#include "kit/recordtag_delegate.h"
#include "test_registry.h"
#include "tree_fixture.h"

namespace {

// Both rows start at x 80, leaving room at the left for the branch area that foldArea and the fold
// marker checks read; their heights, 28 and 48, are the single-line and two-line heights that
// sizeHints expects.
const QRect kRow(80, 10, 300, 28);
const QRect kTallRow(80, 10, 300, 48);
// Paint fills with this colour first, so a pixel still black was not touched by the delegate.
const QColor kUnpainted(Qt::black);

// Button slots as (index, picture) pairs, given to items through SetButtons.
const QList<QPair<int, QString>> kTwoButtons{{0, QStringLiteral(":/pic/tree/add_normal.png")},
                                             {1, QStringLiteral(":/pic/tree/play_normal.png")}};

// A parent with one child for every look the delegates know.
QList<NodeDef> LookTree()
{
    // Each entry starts with a parent id and a node id; parent 0 marks a top-level node, as
    // foldArea treats nodes 1 and 9. Node 6 is a folder with a child, node 8 one without. The
    // recording name holds a start and an end time joined by '~', and
    // twoLineRowsShowBothLinesWhole expects the end time on the lower line.
    return {
        {0, 1, TREE_NODE_ORG, "Org", 0, 0},
        {1, 2, TREE_NODE_VIDEO, "Channel", 0, 0},
        {2, 3, TREE_NODE_ANY, "2024-05-01 10:00:00~2024-05-01 11:00:00", 0, 0},
        {1, 4, TREE_NODE_DEVICE, "Tag group", 0, 0},
        {4, 5, TREE_NODE_ANY, "Tag", 0, 0},
        {1, 6, TREE_NODE_FOLDER, "Folder", 0, 0},
        {6, 7, TREE_NODE_VIDEO, "Inside", 0, 0},
        {1, 8, TREE_NODE_FOLDER, "Empty folder", 0, 0},
        {0, 9, TREE_NODE_VIDEO, "Top leaf", 0, 0},
    };
}

// Only the rectangle and state are set; palette and font stay at their defaults.
QStyleOptionViewItem Option(const QRect& rect, bool selected, bool hovered)
{
    QStyleOptionViewItem option;
    option.rect = rect;
    option.state = QStyle::State_Enabled;
    if (selected)
        option.state |= QStyle::State_Selected;
    if (hovered)
        option.state |= QStyle::State_MouseOver;
    return option;
}

// 420 by 80 holds either row shape: kTallRow ends at x 379 and y 57.
QImage Paint(const QAbstractItemDelegate& delegate, const QStyleOptionViewItem& option,
    const QModelIndex& index, const QColor& ground = kUnpainted)
{
    QImage image(420, 80, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    return image;
}

// Bounding box of the pixels in the area that stand out from the background.
QRect MarkedBox(const QImage& image, const QRect& area, const QColor& background)
{
    // Union of one-pixel rectangles; stays empty when nothing differs, which callers test with
    // isEmpty.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c(image.pixel(x, y));
            // Largest difference over the three channels; only more than 24 counts as drawn, so
            // faint fringes are ignored. With background (37, 47, 63), a pixel (60, 47, 63)
            // differs by 23 and is not marked.
            const int diff = qMax(qAbs(c.red() - background.red()),
                qMax(qAbs(c.green() - background.green()), qAbs(c.blue() - background.blue())));
            if (diff > 24)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Twice the offset of a picture's visible part from the picture's centre, so
// that a drawing that is not symmetric in its square is not taken for a
// misplaced one.
QPoint DrawingOffset2(const QString& path, const QColor& background)
{
    const QPixmap pixmap(path);
    QImage image(pixmap.size(), QImage::Format_RGB32);
    image.fill(background);
    QPainter(&image).drawPixmap(0, 0, pixmap);
    const QRect box = MarkedBox(image, image.rect(), background);
    // A 16 px picture whose visible part spans x 2 to 13 gives 2 + 13 - 15 = 0, centred; spanning
    // 3 to 13 gives 1, half a pixel to the right.
    return QPoint(
        box.left() + box.right() - (pixmap.width() - 1), box.top() + box.bottom() - (pixmap.height() - 1));
}

} // namespace

class TstTreeDelegates : public QObject {
    Q_OBJECT

private slots:
    void rowLooks_data();
    void rowLooks();
    void treeRowGeometry();
    void buttonsOnlyOnActiveRows();
    void hoveredButtonCell_data();
    void hoveredButtonCell();
    void folderIcons();
    void picturesCentredOnRow_data();
    void picturesCentredOnRow();
    void foldArea_data();
    void foldArea();
    void recordRowsStoreRowFromZero();
    void twoLineRowsShowBothLinesWhole_data();
    void twoLineRowsShowBothLinesWhole();
    void sizeHints_data();
    void sizeHints();
    void indexWithoutNode_data();
    void indexWithoutNode();
};

void TstTreeDelegates::rowLooks_data()
{
    QTest::addColumn<int>("delegateType");
    QTest::addColumn<qint64>("node");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QColor>("edge");   // at the row's bottom-right corner
    QTest::addColumn<QColor>("inside"); // two pixels further in

    const QColor blue("#339CFF"), hover("#4CAFFF"), plain("#252F3F");
    const QColor frame("#81A2C9"), selInner("#3597E8"), dark("#0F1721"), chn("#293A4C"), org("#282828");
    QTest::newRow("tree plain") << 0 << qint64(2) << false << false << plain << plain;
    QTest::newRow("tree selected") << 0 << qint64(2) << true << false << blue << blue;
    QTest::newRow("tree hovered") << 0 << qint64(2) << false << true << hover << hover;
    // Delegate type 4 with a selected and hovered row shows the selected colour.
    QTest::newRow("tree selected wins") << 4 << qint64(2) << true << true << blue << blue;
    QTest::newRow("recording selected") << 1 << qint64(3) << true << false << frame << selInner;
    QTest::newRow("recording hovered") << 1 << qint64(3) << false << true << frame << dark;
    QTest::newRow("recording plain") << 1 << qint64(3) << false << false << dark << dark;
    QTest::newRow("channel selected keeps colour") << 1 << qint64(2) << true << false << chn << chn;
    QTest::newRow("organisation row") << 1 << qint64(1) << false << false << org << org;
    QTest::newRow("tag selected") << 2 << qint64(5) << true << false << frame << selInner;
    QTest::newRow("tag hovered") << 2 << qint64(5) << false << true << frame << dark;
    QTest::newRow("tag group selected") << 2 << qint64(4) << true << false << chn << chn;
    QTest::newRow("tag plain") << 2 << qint64(5) << false << false << dark << dark;
}

void TstTreeDelegates::rowLooks()
{
    QFETCH(int, delegateType);
    QFETCH(qint64, node);
    QFETCH(bool, selected);
    QFETCH(bool, hovered);
    QFETCH(QColor, edge);
    QFETCH(QColor, inside);

    TreeFixture f(true, delegateType);
    f.Build(LookTree());
    TreeItem* item = f.Item(node);
    // Only nodes 3 and 5 keep their icons.
    if (node != 3 && node != 5)
        item->icon.clear(); // recordings carry an icon, channel and group rows none
    item->SetButtons(kTwoButtons);
    item->overlayIcons = QStringList{QStringLiteral(":/pic/status/cloud_sign.png")};
    item->highlighted = true;
    item->bean.id = QStringLiteral("7$2024-05-01$10:00:00");
    // Expanded, so rows with children are painted in their open state.
    f.view->expand(f.Index(node));

    // Types 0 and 4 paint single-line rows; the rest are painted as tall two-line rows.
    const QRect rect = delegateType == 0 || delegateType == 4 ? kRow : kTallRow;
    const QImage image = Paint(*f.model->GetDelegate(), Option(rect, selected, hovered), f.Index(node));
    // The corner pixel and one two pixels in tell a frame drawn around the row from a flat fill,
    // as in the selected recording rows.
    QCOMPARE(QColor(image.pixel(rect.right(), rect.bottom())), edge);
    QCOMPARE(QColor(image.pixel(rect.right() - 2, rect.bottom() - 2)), inside);
}

void TstTreeDelegates::treeRowGeometry()
{
    TreeFixture f(true);
    f.Build(LookTree());
    TreeItem* item = f.Item(2);
    item->SetButtons(kTwoButtons);
    TreeItemDelegate delegate(true, false, false, false);

    QImage image(420, 80, QImage::Format_RGB32);
    QPainter painter(&image);
    delegate.paint(&painter, Option(kRow, true, false), f.Index(2));
    // Text width in the painter's font after painting, used to predict where the buttons start.
    const int textWidth = painter.fontMetrics().horizontalAdvance(QStringLiteral("Channel"));
    QCOMPARE(item->paintRect, kRow);
    // check box at L + 3, icon at L + 20, text from L + 44, buttons 6 px after the text
    QCOMPARE(item->buttonsLeft, kRow.left() + 44 + textWidth + 6);
}

void TstTreeDelegates::buttonsOnlyOnActiveRows()
{
    TreeFixture f(false);
    f.Build(LookTree());
    TreeItem* item = f.Item(2);
    item->SetButtons(kTwoButtons);

    TreeItemDelegate quiet(false, false, false, false);
    Paint(quiet, Option(kRow, false, false), f.Index(2));
    // A strip not drawn leaves buttonsLeft at INT_MAX.
    QCOMPARE(item->buttonsLeft, INT_MAX); // no strip drawn, nothing stored

    // The last flag draws the strip even on a row neither selected nor hovered.
    TreeItemDelegate always(false, false, false, true);
    Paint(always, Option(kRow, false, false), f.Index(2));
    // The strip lies inside the row, after the icon.
    QVERIFY(item->buttonsLeft > kRow.left() + 24);
    QVERIFY(item->buttonsLeft < kRow.right());
}

void TstTreeDelegates::hoveredButtonCell_data()
{
    QTest::addColumn<int>("hoverButton");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QColor>("corner");
    QTest::newRow("hovered first button") << 0 << 0 << QColor("#339CFF");
    QTest::newRow("no hover picture for the second") << 1 << 1 << QColor("#4CAFFF");
    QTest::newRow("first not hovered") << 1 << 0 << QColor("#4CAFFF");
}

void TstTreeDelegates::hoveredButtonCell()
{
    QFETCH(int, hoverButton);
    QFETCH(int, cell);
    QFETCH(QColor, corner);

    TreeFixture f(false);
    f.Build(LookTree());
    TreeItem* item = f.Item(2);
    item->SetButtons(kTwoButtons);
    // Only button 0 has a hover picture; button 1 keeps its normal one.
    item->SetHoverIcons({QStringLiteral(":/pic/tree/add_active.png")});
    item->SetHoverButton(hoverButton);
    TreeItemDelegate delegate(false, false, false, false);
    const QImage image = Paint(delegate, Option(kRow, false, true), f.Index(2));
    // Top of a 23 px button centred on the row: 10 + (37 - 10 - 23) / 2 = 12.
    const int y0 = kRow.top() + (kRow.bottom() - kRow.top() - 23) / 2;
    // Cell n starts 24 px per cell after buttonsLeft; the hovered cell with a hover picture shows
    // the first colour, others the hover row colour beneath.
    QCOMPARE(QColor(image.pixel(item->buttonsLeft + 24 * cell, y0)), corner);
}

void TstTreeDelegates::folderIcons()
{
    TreeFixture f(false);
    f.Build(LookTree());
    TreeItemDelegate delegate(false, false, false, false);
    const QString open = QStringLiteral(":/pic/widget/folder_expand.png");
    const QString closed = QStringLiteral(":/pic/widget/folder_unexpand.png");

    f.view->collapse(f.Index(6));
    Paint(delegate, Option(kRow, false, false), f.Index(6));
    // Painting sets the folder's icon from the view's expanded state.
    QCOMPARE(f.Item(6)->icon, closed);
    f.view->expand(f.Index(6));
    Paint(delegate, Option(kRow, false, false), f.Index(6));
    QCOMPARE(f.Item(6)->icon, open);
    // Folder 8 has no children, so even with its flag set it keeps the closed icon.
    f.Item(8)->expanded = true;
    Paint(delegate, Option(kRow, false, false), f.Index(8));
    QCOMPARE(f.Item(8)->icon, closed);
}

void TstTreeDelegates::picturesCentredOnRow_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<bool>("checkable");

    QTest::newRow("icon, tree row") << "icon" << 28 << false;
    QTest::newRow("icon after check box") << "icon" << 28 << true;
    QTest::newRow("icon, low row") << "icon" << 24 << true;
    QTest::newRow("icon, tall row") << "icon" << 32 << false;
    QTest::newRow("icon, odd row") << "icon" << 27 << true;
    QTest::newRow("check box, tree row") << "check" << 28 << true;
    QTest::newRow("check box, tall row") << "check" << 32 << true;
    QTest::newRow("check box, odd row") << "check" << 27 << true;
    QTest::newRow("node button, tree row") << "button" << 28 << true;
    QTest::newRow("node button, tall row") << "button" << 32 << false;
    QTest::newRow("fold marker, tree row") << "fold" << 28 << false;
    QTest::newRow("fold marker, tall row") << "fold" << 32 << true;
}

void TstTreeDelegates::picturesCentredOnRow()
{
    QFETCH(QString, part);
    QFETCH(int, rowHeight);
    QFETCH(bool, checkable);

    TreeFixture f(checkable);
    f.Build(LookTree());
    // The fold marker needs a row with children, so node 1; other parts use node 2.
    const qint64 node = part == QLatin1String("fold") ? 1 : 2;
    TreeItem* item = f.Item(node);
    item->SetButtons({ kTwoButtons.first() });
    TreeItemDelegate delegate(checkable, false, true, true);
    const QRect row(kRow.left(), kRow.top(), kRow.width(), rowHeight);
    // The view paints the branch column in the tree's colour first.
    const QColor background("#252F3F");
    const QImage image = Paint(delegate, Option(row, false, false), f.Index(node), background);
    const int L = row.left();
    QRect area; // where the picture may lie: its column, the row's full height
    QString picture;
    if (part == QLatin1String("icon")) {
        // The icon column is 24 px wide and follows the 16 px check box at L + 3 when rows are
        // checkable.
        area = QRect(checkable ? L + 20 : L, row.top(), 24, rowHeight);
        picture = item->icon;
    } else if (part == QLatin1String("check")) {
        area = QRect(L + 3, row.top(), 16, rowHeight);
        picture = QStringLiteral(":/pic/widget/checkbox_unchecked_normal.png");
    } else if (part == QLatin1String("button")) {
        area = QRect(item->buttonsLeft, row.top(), 24, rowHeight);
        picture = kTwoButtons.first().second;
    } else {
        // The fold marker sits in the 19 px just left of the row.
        area = QRect(L - 19, row.top(), 19, rowHeight);
        picture = item->expanded ? QStringLiteral(":/pic/tree/tree_unfold_node.png")
                                 : QStringLiteral(":/pic/tree/tree_fold_node.png");
    }
    const QRect box = MarkedBox(image, area, background);
    QVERIFY2(!box.isEmpty(), "nothing drawn");
    // Removes a picture's own off-centre drawing from the measured placement.
    const QPoint offset2 = DrawingOffset2(picture, background);

    // Doubled coordinates: a centre may fall between two pixels.
    const int rowCentre2 = row.top() + row.bottom();
    // For the row from 10 to 37, rowCentre2 is 47; a drawing from 17 to 30 with offset 0 gives 47,
    // centred. A difference of 1 here is half a pixel.
    const int centre2 = box.top() + box.bottom() - offset2.y();
    QVERIFY2(qAbs(centre2 - rowCentre2) <= 1,
        qPrintable(QStringLiteral("drawn from y %1 to %2 on the row from %3 to %4")
                       .arg(box.top())
                       .arg(box.bottom())
                       .arg(row.top())
                       .arg(row.bottom())));
    if (part == QLatin1String("button") || part == QLatin1String("fold")) {
        // Centred across its cell or column as well.
        const int cellCentre2 = area.left() + area.right();
        QVERIFY(qAbs(box.left() + box.right() - offset2.x() - cellCentre2) <= 1);
    }
}

void TstTreeDelegates::foldArea_data()
{
    QTest::addColumn<qint64>("node");
    QTest::addColumn<bool>("filled");
    QTest::newRow("top level without children") << qint64(9) << true;
    QTest::newRow("top level with children") << qint64(1) << true;
    QTest::newRow("second level") << qint64(2) << false;
}

void TstTreeDelegates::foldArea()
{
    QFETCH(qint64, node);
    QFETCH(bool, filled);
    TreeFixture f(false);
    f.Build(LookTree());
    TreeItemDelegate delegate(false, false, true, false);
    const QImage image = Paint(delegate, Option(kRow, false, false), f.Index(node));
    // The bottom of the area left of the row, below any fold marker.
    const QColor left(image.pixel(kRow.left() - 1, kRow.top() + 23));
    // Top-level rows, with or without children, get the area filled in the tree colour; a
    // second-level row leaves it untouched.
    QCOMPARE(left, filled ? QColor("#252F3F") : kUnpainted);
}

void TstTreeDelegates::recordRowsStoreRowFromZero()
{
    TreeFixture f(false, 1);
    f.Build(LookTree());
    FileItemDelegate files(false, false);
    Paint(files, Option(kTallRow, true, false), f.Index(3));
    // The stored rectangle starts at x 0 rather than at the row's left edge, and ends at its
    // bottom-right corner.
    QCOMPARE(f.Item(3)->paintRect, QRect(QPoint(0, kTallRow.top()), kTallRow.bottomRight()));

    RecordTagDelegate tags(true, false);
    Paint(tags, Option(kTallRow, false, true), f.Index(5));
    QCOMPARE(f.Item(5)->paintRect, QRect(QPoint(0, kTallRow.top()), kTallRow.bottomRight()));
}

// In the client's 12 point font, the lower line of a two-line row (a
// recording's end time, a tag's time) is drawn whole: as tall as the same text
// drawn free, and below the upper line.
void TstTreeDelegates::twoLineRowsShowBothLinesWhole_data()
{
    QTest::addColumn<int>("delegateType");
    QTest::addColumn<qint64>("node");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<int>("textLeft"); // right of the row's pictures
    QTest::addColumn<QColor>("pen");
    QTest::newRow("recording's end time") << 1 << qint64(3) << QStringLiteral("2024-05-01 11:00:00") << 50
                                          << QColor("#93A0B1");
    QTest::newRow("tag's time") << 2 << qint64(5) << QStringLiteral("10:00:00") << 12 << QColor("#999999");
}

void TstTreeDelegates::twoLineRowsShowBothLinesWhole()
{
    QFETCH(int, delegateType);
    QFETCH(qint64, node);
    QFETCH(QString, lower);
    QFETCH(int, textLeft);
    QFETCH(QColor, pen);
    // The application font is switched to 12 points and put back before any check, so a failing
    // check cannot leave the larger font for later tests.
    const QFont before = QApplication::font();
    QFont font = before;
    font.setPointSize(12);
    QApplication::setFont(font);
    TreeFixture f(false, delegateType);
    f.Build(LookTree());
    f.Item(node)->bean.id = QStringLiteral("7$2024-05-01$10:00:00");
    const QImage row = Paint(*f.model->GetDelegate(), Option(kTallRow, false, false), f.Index(node));
    // The row's own fill, read where no text or picture is drawn: each delegate has its own.
    const QColor ground(row.pixel(kTallRow.right() - 2, kTallRow.top() + 2));
    // For kTallRow, middle is 10 + 24 = 34: the upper half spans 10 to 33, the lower 34 to 57.
    const int middle = kTallRow.top() + kTallRow.height() / 2;
    // Only within the row's fill: a delegate may start its text left of it.
    const int left = qMax(textLeft, kTallRow.left());
    const int width = kTallRow.right() - left;
    const QRect upperBox = MarkedBox(row, QRect(left, kTallRow.top(), width, middle - kTallRow.top()), ground);
    const QRect lowerBox = MarkedBox(row, QRect(left, middle, width, kTallRow.bottom() - middle + 1), ground);

    QImage free(420, 80, QImage::Format_RGB32);
    free.fill(ground);
    {
        QPainter painter(&free);
        painter.setFont(font);
        painter.setPen(pen);
        // The lower line drawn alone, unclipped, in the same font and pen; its box height is the
        // text's full height.
        painter.drawText(QRect(0, 0, 420, 80), Qt::AlignLeft | Qt::AlignVCenter, lower);
    }
    const QRect freeBox = MarkedBox(free, free.rect(), ground);
    QApplication::setFont(before);

    QVERIFY(!upperBox.isEmpty());
    QVERIFY(!lowerBox.isEmpty());
    // Equal heights mean no part of the lower line was clipped by the row.
    QCOMPARE(lowerBox.height(), freeBox.height());
    QVERIFY2(lowerBox.top() > upperBox.bottom(), qPrintable(QStringLiteral("%1 %2").arg(lowerBox.top()).arg(upperBox.bottom())));
    QVERIFY(lowerBox.bottom() <= kTallRow.bottom());
}

void TstTreeDelegates::sizeHints_data()
{
    QTest::addColumn<int>("delegateType");
    QTest::addColumn<bool>("horizontalScroll");
    QTest::addColumn<qint64>("node");
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<int>("optionWidth");
    QTest::addColumn<QSize>("expected"); // width -1: 34 + 20 + text + 2 + 24

    // Without horizontal scrolling the tree hint takes the option's width.
    QTest::newRow("tree, no horizontal scroll") << 0 << false << qint64(2) << true << 150 << QSize(150, 28);
    QTest::newRow("tree, measured leaf") << 0 << true << qint64(7) << true << 10 << QSize(-1, 28);
    QTest::newRow("tree, wide option wins") << 0 << true << qint64(7) << true << 900 << QSize(900, 28);
    // Recording and tag delegates answer 222 wide whatever the option width, 600 or 10.
    QTest::newRow("recording row") << 1 << false << qint64(3) << true << 600 << QSize(222, 48);
    QTest::newRow("channel row of recordings") << 1 << false << qint64(2) << false << 600 << QSize(222, 34);
    QTest::newRow("tag group row") << 2 << false << qint64(4) << false << 10 << QSize(222, 34);
    QTest::newRow("tag row") << 2 << false << qint64(5) << true << 10 << QSize(222, 48);
}

void TstTreeDelegates::sizeHints()
{
    QFETCH(int, delegateType);
    QFETCH(bool, horizontalScroll);
    QFETCH(qint64, node);
    QFETCH(bool, withIcon);
    QFETCH(int, optionWidth);
    QFETCH(QSize, expected);

    TreeFixture f(true, delegateType, horizontalScroll);
    f.Build(LookTree());
    if (!withIcon)
        f.Item(node)->icon.clear();
    f.Item(node)->SetButtons({kTwoButtons.first()});
    // For a text 40 px wide the expected width is 34 + 20 + 40 + 2 + 24 = 120.
    if (expected.width() < 0) {
        const int text = QFontMetrics(QApplication::font()).boundingRect(f.Item(node)->bean.name).width();
        expected.setWidth(34 + 20 + text + 2 + 24);
    }
    const QSize hint = f.model->GetDelegate()->sizeHint(Option(QRect(0, 0, optionWidth, 20), false, false),
                                                        f.Index(node));
    QCOMPARE(hint, expected);
}

void TstTreeDelegates::indexWithoutNode_data()
{
    QTest::addColumn<int>("delegateType");
    QTest::newRow("tree") << 0;
    QTest::newRow("recordings") << 1;
    QTest::newRow("tags") << 2;
}

void TstTreeDelegates::indexWithoutNode()
{
    QFETCH(int, delegateType);
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("x")));
    // An index from another model, for which the delegates hold no node.
    const QModelIndex foreign = other.index(0, 0);
    TreeFixture f(true, delegateType, true);
    const ParentDelegate* delegate = f.model->GetDelegate();
    const QImage image = Paint(*delegate, Option(kRow, true, true), foreign);
    // Nothing is painted, even for a selected and hovered row.
    QCOMPARE(QColor(image.pixel(kRow.center())), kUnpainted);
    // Without a node the width falls back to the option's width.
    QCOMPARE(delegate->sizeHint(Option(kRow, false, false), foreign).width(), kRow.width());
}

ORVANE_TEST(TstTreeDelegates);
#include "tst_tree_delegates.moc"
