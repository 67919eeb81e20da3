// The layout picker: which cells a list offers and where they sit, the value
// a click emits, and closing without a choice.
#include <QtTest>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "test_registry.h"
#include "video/grid_item_widget.h"
#include "video/play_ctrl_layout.h"

// Lets QSignalSpy arguments be read back with value<VIDEO_LAYOUT_E>().
Q_DECLARE_METATYPE(VIDEO_LAYOUT_E)

namespace {

QGridLayout* GridOf(PlayCtrlLayout& picker)
{
    // The grid is found by its object name; Placement dereferences it without a null check.
    return picker.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
}

// "value@row,column" for every shown cell in ascending value order, the M*N cell as "MN".
QStringList Placement(PlayCtrlLayout& picker)
{
    QGridLayout* grid = GridOf(picker);
    QStringList out;
    // Returns an empty string for a cell not in the grid or hidden, so such cells leave no entry.
    auto place = [grid](QWidget* cell, const QString& name) -> QString {
        const int item = grid->indexOf(cell);
        if (item < 0 || cell->isHidden())
            return QString();
        int r = 0, c = 0, rs = 0, cs = 0;
        grid->getItemPosition(item, &r, &c, &rs, &cs);
        return QStringLiteral("%1@%2,%3").arg(name).arg(r).arg(c);
    };
    // The M*N cell is listed first, then the values in ascending order.
    const QString mn = place(picker.GetMNCell(), QStringLiteral("MN"));
    if (!mn.isEmpty())
        out << mn;
    for (int v = 0; v < VIDEO_LAYOUT_COUNT; ++v) {
        GridItemWidget* cell = picker.GetCell(v);
        // Some values have no cell at all (GetCell(5) returns null), so they are skipped.
        if (!cell)
            continue;
        const QString p = place(cell, QString::number(v));
        if (!p.isEmpty())
            out << p;
    }
    return out;
}

} // namespace

class TestPlayCtrlLayout : public QObject {
    Q_OBJECT

private slots:
    // Registers the enum so the spy can store the signal's argument.
    void initTestCase() { qRegisterMetaType<VIDEO_LAYOUT_E>("VIDEO_LAYOUT_E"); }

    void defaultListIsTwoRowsOfNine()
    {
        PlayCtrlLayout picker;
        // The object name is checked exactly as spelled, "PopWindBackgroud".
        QCOMPARE(picker.objectName(), QStringLiteral("PopWindBackgroud"));
        QVERIFY(picker.windowFlags() & Qt::FramelessWindowHint);
        // Values 1, 5 and 6 are not in the default list; the 18 others fill two rows of nine.
        QCOMPARE(Placement(picker),
            QStringList({ "0@0,0", "2@0,1", "3@0,2", "4@0,3", "7@0,4", "8@0,5", "9@0,6", "10@0,7", "11@0,8",
                "12@1,0", "13@1,1", "14@1,2", "15@1,3", "16@1,4", "17@1,5", "18@1,6", "19@1,7", "20@1,8" }));
        QVERIFY(!picker.GetCell(5));
    }

    void listsAndTheirPlaces_data()
    {
        QTest::addColumn<QList<int>>("layouts");
        QTest::addColumn<QStringList>("placement");
        // M*N takes a row of its own at 0,0; the other values start below it.
        QTest::newRow("M*N above two rows") << QList<int>{ 0, 3, 11, 15, 21 }
                                            << QStringList{ "MN@0,0", "0@1,0", "3@1,1", "11@2,0", "15@2,1" };
        // In these rows the column count is half the listed values rounded up, M*N and the none
        // value 27 aside: 4 values give 2 columns and 2 values give 1.
        QTest::newRow("descending laid out ascending") << QList<int>{ 15, 11, 3, 0 }
                                                       << QStringList{ "0@0,0", "3@0,1", "11@1,0", "15@1,1" };
        QTest::newRow("empty") << QList<int>{} << QStringList{};
        QTest::newRow("only the none value") << QList<int>{ 27 } << QStringList{};
        QTest::newRow("only M*N") << QList<int>{ 21 } << QStringList{ "MN@0,0" };
        // The cell-less 5 still counts, so three values give 2 columns and 11 lands at 0,1.
        QTest::newRow("a value without a cell still counts") << QList<int>{ 0, 5, 11 }
                                                             << QStringList{ "0@0,0", "11@0,1" };
        QTest::newRow("two values one above the other") << QList<int>{ 0, 11 }
                                                         << QStringList{ "0@0,0", "11@1,0" };
    }

    void listsAndTheirPlaces()
    {
        QFETCH(QList<int>, layouts);
        QFETCH(QStringList, placement);
        PlayCtrlLayout picker;
        picker.SetLayoutList(layouts);
        QCOMPARE(Placement(picker), placement);
        // Taking cells out of the grid never loses them.
        picker.SetLayoutList(PlayCtrlLayout::DefaultLayoutList());
        QCOMPARE(Placement(picker).size(), 18);
    }

    void clickEmitsTheCellsValueAndCloses_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("caption");
        // Each button's object name is paired with the value its click emits and the caption of
        // the cell around it.
        QTest::newRow("1") << "Screen1" << 0 << "1";
        QTest::newRow("5_1") << "Screen5_1" << 6 << "5";
        QTest::newRow("10_2") << "Screen10_2" << 13 << "10";
        QTest::newRow("64") << "Screen64" << 20 << "64";
        QTest::newRow("M*N") << "ScreenMN" << 21 << "M*N";
    }

    void clickEmitsTheCellsValueAndCloses()
    {
        QFETCH(QString, button);
        QFETCH(int, layout);
        QFETCH(QString, caption);
        PlayCtrlLayout picker;
        QList<int> all;
        // Every value from 0 through M*N is listed, so each button in the rows is shown.
        for (int v = 0; v <= VIDEO_LAYOUT_M_N; ++v)
            all << v;
        picker.SetLayoutList(all);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        auto* btn = picker.findChild<QPushButton*>(button);
        QVERIFY(btn);
        // The button's parent is the grid cell that carries the caption.
        auto* cell = qobject_cast<GridItemWidget*>(btn->parentWidget());
        QVERIFY(cell);
        QCOMPARE(cell->GetCaption(), caption);
        QSignalSpy spy(&picker, &PlayCtrlLayout::OnClickLayout);
        QTest::mouseClick(btn, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(int(spy.at(0).at(0).value<VIDEO_LAYOUT_E>()), layout);
        // A click closes the picker as well as emitting.
        QVERIFY(!picker.isVisible());
    }

    void deactivationHidesWithoutAChoice()
    {
        PlayCtrlLayout picker;
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QSignalSpy spy(&picker, &PlayCtrlLayout::OnClickLayout);
        // The deactivation is sent directly, so closing is tested without a second window taking
        // focus.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&picker, &deactivate);
        QVERIFY(!picker.isVisible());
        QCOMPARE(spy.count(), 0);
    }
};

ORVANE_TEST(TestPlayCtrlLayout);
#include "tst_play_ctrl_layout.moc"
