// The recording file tree: texts of recording and group rows, check marks
// down to visible descendants and up to ancestors with one signal per user
// change, rows added, removed and hidden, the playing mark, the row painter,
// the header and the view's fold flags.
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

#include "common_util.h"
#include "playback/file_tree_model.h"
#include "playback/file_tree_view.h"
#include "test_registry.h"

namespace {

// Builds a recording on the fixed channel 42 whose end is begin plus span, so Record(1000, 600)
// runs from 1000 to 1600; the type defaults to a normal recording.
CRecordBean Record(long long begin, long long span, int type = RECORD_TYPE_NORMAL)
{
    CRecordBean r;
    r.chnId = 42;
    r.beginTime = begin;
    r.endTime = begin + span;
    r.recordType = type;
    return r;
}

// A set groupFlag makes the node a group row that shows only its name, and a null parent puts it
// at the top level, as IsTopLevel confirms for B.
FileTreeItem* AddGroup(FileTreeModel& model, const QString& name, FileTreeItem* parent = nullptr)
{
    FileTreeItem templ;
    templ.bean.groupFlag = 1;
    templ.bean.name = name;
    return model.AddItem(templ, parent);
}

// Every test recording lasts 600 seconds, so the fixture's recordings differ only in their begin
// times and parents.
FileTreeItem* AddRecording(FileTreeModel& model, FileTreeItem* parent, long long begin, int download = 0)
{
    FileTreeItem templ;
    templ.bean.record = Record(begin, 600);
    templ.bean.downloadFlag = download;
    return model.AddItem(templ, parent);
}

// A model over a shown view:
//   A: a1 a2
//   B: B1: b11 b12
//      b2
struct Tree {
    // The model is given the view at construction, which installs its delegate there, so the view
    // member must be declared first and thus built before the model.
    Tree()
        : model(&view)
    {
        a = AddGroup(model, "A");
        a1 = AddRecording(model, a, 1000);
        a2 = AddRecording(model, a, 2000);
        b = AddGroup(model, "B");
        b1 = AddGroup(model, "B1", b);
        b11 = AddRecording(model, b1, 3000);
        b12 = AddRecording(model, b1, 4000);
        b2 = AddRecording(model, b, 5000);
        // The nodes are all built first, and insertRows(0, 2) at the root then covers the two
        // top-level groups A and B.
        model.insertRows(0, 2);
        view.setModel(&model);
        // Everything is expanded so that every row is visible, because checking a parent reaches
        // only visible descendants.
        view.expandAll();
    }
    // Walks up the parent chain to the root, which maps to the invalid index; b11, for example,
    // becomes index(0, 0, index(0, 0, index(1, 0))), since b is row 1 at the top level and b1 and
    // b11 are each row 0.
    QModelIndex Of(FileTreeItem* node) const
    {
        if (node == model.Root())
            return QModelIndex();
        return model.index(node->Row(), 0, Of(node->Parent()));
    }
    // Only a full Qt::Checked counts, so a partly checked state reads as not checked here.
    bool Checked(FileTreeItem* node) const { return model.data(Of(node), Qt::CheckStateRole).toInt() == Qt::Checked; }
    // Goes through setData on column 0, the same path a user's click takes, so check_changed is
    // raised as it would be for the user.
    void Set(FileTreeItem* node, int state) { model.setData(Of(node), state, Qt::CheckStateRole); }

    // The view is declared before the model, so it is built first and destroyed last, and the
    // model never outlives it.
    FileTreeViewEx view;
    FileTreeModel model;
    FileTreeItem *a, *a1, *a2, *b, *b1, *b11, *b12, *b2;
};

// The image is filled with magenta first, so any pixel the painter leaves untouched still reads as
// magenta afterwards.
QImage Paint(const std::function<void(QPainter&)>& draw, QSize size = QSize(200, 24))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    draw(painter);
    return image;
}

} // namespace

class TestFileTree : public QObject {
    Q_OBJECT

private slots:
    // Spans are shown as hh:mm:ss with the hours not wrapped at 24, so 3725 s gives 01:02:05 and
    // 360000 s gives 100:00:00; only the event type reads "Alarm".
    void recordingTexts_data()
    {
        QTest::addColumn<long long>("span");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("spanText");
        QTest::addColumn<QString>("typeText");
        QTest::newRow("one hour two minutes five seconds") << 3725LL << int(RECORD_TYPE_NORMAL) << "01:02:05" << "General";
        QTest::newRow("alarm recording") << 59LL << int(RECORD_TYPE_EVENT) << "00:00:59" << "Alarm";
        QTest::newRow("motion is no alarm kind") << 600LL << int(RECORD_TYPE_MOTION) << "00:10:00" << "General";
        QTest::newRow("exactly 100 hours") << 360000LL << int(RECORD_TYPE_NORMAL) << "100:00:00" << "General";
        QTest::newRow("empty") << 0LL << int(RECORD_TYPE_NORMAL) << "00:00:00" << "General";
    }
    // Column 0 uses the shared local-time formatter on the begin time, columns 1 and 2 give the
    // span and the type text, and columns 3 and 4 return an invalid QVariant.
    void recordingTexts()
    {
        QFETCH(long long, span);
        QFETCH(int, type);
        QFETCH(QString, spanText);
        QFETCH(QString, typeText);
        FileTreeItem node;
        node.bean.record = Record(1700000000, span, type);
        QCOMPARE(node.Data(0).toString(), QString::fromStdString(CCommonUtil::GetLocalTimeString(1700000000LL)));
        QCOMPARE(node.Data(1).toString(), spanText);
        QCOMPARE(node.Data(2).toString(), typeText);
        QVERIFY(!node.Data(3).isValid());
        QVERIFY(!node.Data(4).isValid());
    }

    // A group row ignores any record it holds, so every column after the name is empty.
    void groupRowShowsOnlyItsName()
    {
        FileTreeItem node;
        node.bean.groupFlag = 1;
        node.bean.name = QStringLiteral("Lobby");
        node.bean.record = Record(1000, 60);
        QCOMPARE(node.Data(0).toString(), QStringLiteral("Lobby"));
        for (int column = 1; column < FileTreeModel::kColumns; ++column)
            QVERIFY(!node.Data(column).isValid());
    }

    void structureAndFlags()
    {
        Tree t;
        QCOMPARE(t.model.rowCount(), 2);
        QCOMPARE(t.model.columnCount(), 5);
        QCOMPARE(t.model.rowCount(t.Of(t.b)), 2);
        // Index (1, 2) is B in column 2, which reports no rows even though B has children.
        QCOMPARE(t.model.rowCount(t.model.index(1, 2)), 0); // only column 0 has children
        QCOMPARE(t.model.parent(t.Of(t.b11)), t.Of(t.b1));
        QVERIFY(!t.model.parent(t.Of(t.a)).isValid());
        QVERIFY(!t.model.index(2, 0).isValid());
        // Column 5 is out of range because columnCount is 5, so the index is invalid.
        QVERIFY(!t.model.index(0, 5).isValid());
        QCOMPARE(t.b2->Row(), 1);
        QCOMPARE(t.model.Root()->Row(), 0);
        QVERIFY(t.model.IsTopLevel(t.b));
        QVERIFY(!t.model.IsTopLevel(t.b1));
        // Column 0 gives ItemIsSelectable | ItemIsUserCheckable | ItemIsEnabled (0x31), the other
        // columns drop the checkable bit (0x21), and the invalid index has no flags.
        QCOMPARE(int(t.model.flags(t.Of(t.a1))), 0x31);
        QCOMPARE(int(t.model.flags(t.Of(t.a1).siblingAtColumn(2))), 0x21);
        QCOMPARE(int(t.model.flags(QModelIndex())), 0);
        QVERIFY(!t.model.data(t.Of(t.a1).siblingAtColumn(1), Qt::CheckStateRole).isValid());
        QVERIFY(!t.model.data(t.Of(t.a1), Qt::ToolTipRole).isValid());
        QList<FileTreeItem*> all;
        t.model.GetAllItems(nullptr, all);
        // The walk is depth first with each parent before its children, and the starting node
        // itself is left out, so passing B yields its descendants without B.
        QCOMPARE(all, (QList<FileTreeItem*> { t.a, t.a1, t.a2, t.b, t.b1, t.b11, t.b12, t.b2 }));
        all.clear();
        t.model.GetAllItems(t.b, all);
        QCOMPARE(all, (QList<FileTreeItem*> { t.b1, t.b11, t.b12, t.b2 }));
    }

    // Checking B marks all five nodes below it yet emits check_changed only once.
    void checkReachesVisibleDescendantsAndAncestors()
    {
        Tree t;
        QSignalSpy changed(&t.model, &FileTreeModel::check_changed);
        t.Set(t.b, Qt::Checked);
        QCOMPARE(changed.count(), 1);
        for (FileTreeItem* n : { t.b, t.b1, t.b11, t.b12, t.b2 })
            QVERIFY(t.Checked(n));
        QVERIFY(!t.Checked(t.a));

        // One child off: every ancestor turns Unchecked, the siblings stay.
        t.Set(t.b12, Qt::Unchecked);
        // Unchecking b12 changes three nodes but still adds only one signal.
        QCOMPARE(changed.count(), 2);
        QVERIFY(!t.Checked(t.b1));
        QVERIFY(!t.Checked(t.b));
        QVERIFY(t.Checked(t.b11));
        QVERIFY(t.Checked(t.b2));
        // The last one back: the parent and then the grandparent follow.
        t.Set(t.b12, Qt::Checked);
        QVERIFY(t.Checked(t.b1));
        QVERIFY(t.Checked(t.b));
        QCOMPARE(changed.count(), 3);
    }

    // With a2 hidden, only the visible children decide the parent's state and receive a checked
    // push.
    void hiddenRowsKeepTheirState()
    {
        Tree t;
        t.view.setRowHidden(1, t.Of(t.a), true); // a2
        t.Set(t.a, Qt::Checked);
        QVERIFY(t.Checked(t.a1));
        QVERIFY(!t.Checked(t.a2));
        // The hidden row does not hold its parent Unchecked.
        QVERIFY(t.Checked(t.a));
        t.Set(t.a1, Qt::Unchecked);
        QVERIFY(!t.Checked(t.a));
        t.Set(t.a1, Qt::Checked);
        QVERIFY(t.Checked(t.a));
        t.Set(t.a, Qt::Unchecked);
        QVERIFY(!t.Checked(t.a1));
        QVERIFY(!t.Checked(t.a2));
    }

    void otherColumnRoleOrValue_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("emitted");
        QTest::newRow("another column") << 1 << int(Qt::CheckStateRole) << int(Qt::Checked) << 0;
        QTest::newRow("another role") << 0 << int(Qt::EditRole) << int(Qt::Checked) << 0;
        // Pushed to every visible child without changing a flag; one signal still.
        QTest::newRow("partly checked") << 0 << int(Qt::CheckStateRole) << int(Qt::PartiallyChecked) << 1;
    }
    void otherColumnRoleOrValue()
    {
        QFETCH(int, column);
        QFETCH(int, role);
        QFETCH(int, value);
        QFETCH(int, emitted);
        Tree t;
        t.Set(t.a1, Qt::Checked);
        QSignalSpy changed(&t.model, &FileTreeModel::check_changed);
        // setData reports success even when it ignores the request, so only the signal count and
        // the flags show what happened.
        QVERIFY(t.model.setData(t.Of(t.a).siblingAtColumn(column), value, role));
        QCOMPARE(changed.count(), emitted);
        QVERIFY(t.Checked(t.a1));
        QVERIFY(!t.Checked(t.a2));
        QVERIFY(!t.Checked(t.a));
        QCOMPARE(t.model.data(t.Of(t.a), Qt::CheckStateRole).toInt(), int(Qt::Unchecked)); // never partly
    }

    // Removal at the root, a zero count and a range past the last row are all refused, and only a
    // range inside the rows removes them.
    void rowsRemovedHiddenAndCleared()
    {
        Tree t;
        QVERIFY(!t.model.removeRows(0, 1, QModelIndex()));
        QCOMPARE(t.model.rowCount(), 2);
        QVERIFY(!t.model.removeRows(0, 0, t.Of(t.a)));
        QVERIFY(!t.model.removeRows(1, 5, t.Of(t.a))); // beyond the rows: nothing
        QCOMPARE(t.model.rowCount(t.Of(t.a)), 2);
        QVERIFY(t.model.removeRows(0, 2, t.Of(t.a)));
        QCOMPARE(t.model.rowCount(t.Of(t.a)), 0);
        // A had all its children removed, so only that top-level row is hidden and B, which still
        // has children, stays shown.
        t.model.HideEmptyTopLevel();
        QVERIFY(t.view.isRowHidden(0, QModelIndex()));
        QVERIFY(!t.view.isRowHidden(1, QModelIndex()));

        // Three zero entries add three children under A, and insertRows announces them; after that
        // A is no longer empty, and the next HideEmptyTopLevel shows it again.
        QList<int> empty { 0, 0, 0 };
        t.model.AddEmptyChildren(empty, t.a);
        t.model.insertRows(0, 3, t.Of(t.a));
        QCOMPARE(t.a->ChildCount(), 3);
        t.model.HideEmptyTopLevel();
        QVERIFY(!t.view.isRowHidden(0, QModelIndex()));

        QSignalSpy removed(&t.model, &QAbstractItemModel::rowsRemoved);
        // Clearing a filled model removes everything with one rowsRemoved signal, while clearing
        // the empty model emits none.
        t.model.Clear();
        QCOMPARE(t.model.rowCount(), 0);
        QCOMPARE(removed.count(), 1);
        t.model.Clear();
        QCOMPARE(removed.count(), 1); // nothing to announce
    }

    void playingMarkFollowsTheCurrentRecord()
    {
        Tree t;
        QVERIFY(!t.model.data(t.Of(t.a2), Qt::UserRole).toBool());
        // a1 and a2 share a channel and differ only in their begin time, so the playing mark picks
        // out a2 alone.
        t.model.SetCurrentRecord(t.a2->bean.record);
        QVERIFY(t.model.data(t.Of(t.a2), Qt::UserRole).toBool());
        QVERIFY(!t.model.data(t.Of(t.a1), Qt::UserRole).toBool());
        // The playing mark exists only in column 0, and other columns return an invalid value for
        // Qt::UserRole.
        QVERIFY(!t.model.data(t.Of(t.a2).siblingAtColumn(1), Qt::UserRole).isValid());
    }

    // The row painter's fill by state, its bottom line and centred text.
    void rowPainter_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("fill");
        // When selected and hovered are both set, the selected colour wins.
        QTest::newRow("plain") << int(QStyle::State_None) << QColor(0xf4, 0xf5, 0xf7);
        QTest::newRow("hovered") << int(QStyle::State_MouseOver) << QColor(0xd4, 0xea, 0xf4);
        QTest::newRow("selected") << int(QStyle::State_Selected) << QColor(0xb6, 0xd9, 0xe9);
        QTest::newRow("selected and hovered")
            << int(QStyle::State_Selected | QStyle::State_MouseOver) << QColor(0xb6, 0xd9, 0xe9);
    }
    void rowPainter()
    {
        QFETCH(int, state);
        QFETCH(QColor, fill);
        Tree t;
        auto* delegate = qobject_cast<FileTreeDelegate*>(t.view.itemDelegate());
        QVERIFY(delegate);
        QStyleOptionViewItem option;
        // The cell starts at x = 60 and is 140 by 24 pixels, so x = 62 is inside it, x = 5 lies to
        // its left, and y = 23 is its bottom pixel row.
        option.rect = QRect(60, 0, 140, 24);
        option.state = QStyle::State(state);
        // The size hint is simply the option's rect size.
        QCOMPARE(delegate->sizeHint(option, t.Of(t.a1)), QSize(140, 24));
        const QImage image = Paint([&](QPainter& p) { delegate->paint(&p, option, t.Of(t.a1).siblingAtColumn(1)); });
        QCOMPARE(image.pixelColor(62, 2), fill);
        QCOMPARE(image.pixelColor(5, 2), QColor(Qt::magenta)); // another column keeps its left edge
        QCOMPARE(image.pixelColor(100, 23), QColor(0xd5, 0xd9, 0xdc));
        // Column 0 covers the indentation too.
        const QImage first = Paint([&](QPainter& p) { delegate->paint(&p, option, t.Of(t.a1)); });
        QCOMPARE(first.pixelColor(15, 2), fill);
    }

    void headerTitlesAndPaint()
    {
        FileTreeViewHeader header;
        QCOMPARE(header.height(), 30);
        QCOMPARE(header.orientation(), Qt::Horizontal);
        QCOMPARE(FileTreeViewHeader::SectionTitle(0), QStringLiteral("Start Time"));
        QCOMPARE(FileTreeViewHeader::SectionTitle(1), QStringLiteral("Time Span"));
        QCOMPARE(FileTreeViewHeader::SectionTitle(2), QStringLiteral("Recording Type"));
        QVERIFY(FileTreeViewHeader::SectionTitle(3).isEmpty());
    }

    // Collapsing and expanding in the view write the node's m_bExpanded flag, and GetCurrentItem
    // stays null until an index is made current.
    void viewFollowsFoldsAndCurrentRow()
    {
        Tree t;
        QVERIFY(qobject_cast<FileTreeViewHeader*>(t.view.header()));
        QCOMPARE(t.view.editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(t.view.hasMouseTracking());
        t.view.collapse(t.Of(t.b));
        QVERIFY(!t.b->m_bExpanded);
        t.view.expand(t.Of(t.b));
        QVERIFY(t.b->m_bExpanded);
        QVERIFY(!t.view.GetCurrentItem());
        t.view.setCurrentIndex(t.Of(t.b11));
        QCOMPARE(t.view.GetCurrentItem(), t.b11);
    }

    // The view may outlive its model: it paints with its own delegate again.
    void modelTakesItsDelegateAlong()
    {
        // The view lives in the outer scope so that it outlives the model created in the inner
        // block.
        FileTreeViewEx view;
        {
            FileTreeModel model(&view);
            // While the model exists, the view paints through the model's FileTreeDelegate.
            QVERIFY(qobject_cast<FileTreeDelegate*>(view.itemDelegate()));
        }
        // After the model is gone, the view still has a delegate, but it is no longer a
        // FileTreeDelegate.
        QVERIFY(view.itemDelegate());
        QVERIFY(!qobject_cast<FileTreeDelegate*>(view.itemDelegate()));
    }
};

ORVANE_TEST(TestFileTree);
#include "tst_file_tree.moc"
