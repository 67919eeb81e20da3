// The message history: newest first, bounded, emptied at login.
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "alerts_test_util.h"
#include "kit/pop_info.h"
#include "shell/alarm_history_view_ex.h"
#include "shell/msg_model.h"
#include "shell/pop_info_list.h"
#include "test_registry.h"

// Each test function builds its own PopInfoList and checks it through the model the list returns,
// reading cells as text.
class TestPopInfoList : public QObject {
    Q_OBJECT

private:
    // Recreated before every test function and released after it, so no test sees a host left over
    // from the one before.
    std::unique_ptr<alertstest::PopInfoHost> m_popHost;

    // Reads the display data of one cell as text. A row or column outside the model gives an
    // invalid index, whose data converts to an empty string.
    static QString Cell(PopInfoList& list, int row, int column)
    {
        return list.GetModel()->index(row, column).data().toString();
    }

private slots:
    void init()
    {
        m_popHost = std::make_unique<alertstest::PopInfoHost>();
    }

    void cleanup()
    {
        m_popHost.reset();
    }

    void formAndColumns()
    {
        PopInfoList list;
        QVERIFY(list.findChild<QFrame*>("FramePop"));
        AlarmHistoryViewEx* view = list.findChild<AlarmHistoryViewEx*>("tableView");
        QVERIFY(view);
        QCOMPARE(view->columnWidth(0), 100);
        QCOMPARE(view->columnWidth(1), 100);
        QCOMPARE(list.GetModel()->headerData(0, Qt::Horizontal).toString(), QString("Type"));
        QCOMPARE(list.GetModel()->headerData(1, Qt::Horizontal).toString(), QString("Time"));
        QCOMPARE(list.GetModel()->headerData(2, Qt::Horizontal).toString(), QString("Msg"));
    }

    // Shown A, then B and C flushed by the close button: rows C, B, A.
    void shownAndFlushedNewestFirst()
    {
        PopInfoList list;
        // The tester checks the model's change signals and indexes for consistency during all of
        // the steps below.
        QAbstractItemModelTester tester(list.GetModel());
        PopInfo* pop = PopInfo::GetInstance();
        pop->ShowMsg(PopMsg(1, "A"));
        pop->ShowMsg(PopMsg(1, "B"));
        pop->ShowMsg(PopMsg(1, "C"));
        // One row before the click shows that only A reached the list while B and C were held.
        // After the click all three are in, and C, the last to arrive, is on top.
        QCOMPARE(list.GetModel()->rowCount(), 1);
        QTest::mouseClick(pop->findChild<QPushButton*>("PopFrameClosed"), Qt::LeftButton);
        QCOMPARE(list.GetModel()->rowCount(), 3);
        QCOMPARE(Cell(list, 0, 2), QString("C"));
        QCOMPARE(Cell(list, 1, 2), QString("B"));
        QCOMPARE(Cell(list, 2, 2), QString("A"));
    }

    void typeColumn_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        // Types 0 to 3 map to a fixed word, and any other value, above or below that range, leaves
        // the Type column empty.
        QTest::newRow("failure") << 0 << "Alarm";
        QTest::newRow("info") << 1 << "Message";
        QTest::newRow("file") << 2 << "Message";
        QTest::newRow("task") << 3 << "Message";
        QTest::newRow("unknown") << 7 << "";
        QTest::newRow("negative") << -1 << "";
    }

    void typeColumn()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        PopInfoList list;
        PopMsg msg(type, "x");
        // The time is set by hand, so the Time column can be compared with a known string instead
        // of the clock.
        msg.strTime = "09:08:07";
        list.OnShowMsg(msg);
        QCOMPARE(Cell(list, 0, 0), text);
        QCOMPARE(Cell(list, 0, 1), QString("09:08:07"));
    }

    void boundedToNewest()
    {
        PopInfoList list;
        // Messages are numbered 0 to kMaxMessages+19, and the 20 oldest are dropped. If
        // kMaxMessages were 3, the 23 messages 0..22 would leave 22, 21 and 20, top to bottom.
        for (int i = 0; i < PopInfoList::kMaxMessages + 20; ++i) {
            PopMsg msg(1, QString::number(i));
            list.OnShowMsg(msg);
        }
        QCOMPARE(list.GetMessages().size(), PopInfoList::kMaxMessages);
        QCOMPARE(Cell(list, 0, 2), QString::number(PopInfoList::kMaxMessages + 19));
        QCOMPARE(Cell(list, PopInfoList::kMaxMessages - 1, 2), QString("20"));
    }

    void clearedAtLogin()
    {
        PopInfoList list;
        PopMsg msg(0, "Earlier user's failure");
        list.OnShowMsg(msg);
        // Clear empties the model, yet the list keeps taking new messages afterwards.
        list.Clear();
        QCOMPARE(list.GetModel()->rowCount(), 0);
        PopMsg next(1, "Next");
        list.OnShowMsg(next);
        QCOMPARE(list.GetModel()->rowCount(), 1);
    }

    void headerClickKeepsOrderWithoutIndicator()
    {
        PopInfoList list;
        // Resized and shown so that the header has laid-out sections and a viewport to receive the
        // click.
        list.resize(700, 300);
        list.show();
        for (const char* text : { "b", "c", "a" }) {
            PopMsg msg(1, text);
            list.OnShowMsg(msg);
        }
        QHeaderView* header = list.GetView()->horizontalHeader();
        // Ten pixels into the Msg section, at half the header's height.
        const QPoint inMsg(header->sectionViewportPosition(2) + 10, header->height() / 2);
        QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, inMsg);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, inMsg);
        // The click sets no sort indicator, and the rows keep their arrival order reversed: b, c,
        // a becomes a, c, b.
        QVERIFY(!header->isSortIndicatorShown());
        QCOMPARE(Cell(list, 0, 2), QString("a"));
        QCOMPARE(Cell(list, 1, 2), QString("c"));
        QCOMPARE(Cell(list, 2, 2), QString("b"));
    }
};

ORVANE_TEST(TestPopInfoList);
#include "tst_pop_info_list.moc"
