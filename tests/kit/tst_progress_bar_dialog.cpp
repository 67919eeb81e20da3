// The progress dialog: increments, the end report and the early close.
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "kit/progress_bar_dialog.h"
#include "test_registry.h"

// Drives the dialog through its slots and watches close_dialog, which these tests expect only on
// an early close by the operator, carrying false.
class TestProgressBarDialog : public QObject {
    Q_OBJECT

private slots:
    // Checks the title, the Stop button found by object name btnOk, the PanelBackground8 frame,
    // and the start state: the maximum passed to the constructor and value 0.
    void formAndNames()
    {
        ProgressBarDialog d(nullptr, 50);
        d.open();
        QCOMPARE(d.windowTitle(), QStringLiteral("Progress"));
        auto* stop = d.findChild<QPushButton*>(QStringLiteral("btnOk"));
        QVERIFY(stop);
        QCOMPARE(stop->text(), QStringLiteral("Stop"));
        QVERIFY(d.findChild<QFrame*>(QStringLiteral("PanelBackground8")));
        QCOMPARE(d.GetMaximum(), 50);
        QCOMPARE(d.GetValue(), 0);
        d.reject();
    }

    // Each report adds to the value, which stays within 0..maximum. With maximum 50, reports 10
    // then 100 give 110, held at 50. Reports 5 then -20 give -15, held at 0. A report of 100 has
    // no special meaning, and 10 plus INT_MAX must still end at 50 rather than wrapping negative.
    void reportsAreClampedIncrements_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QList<int>>("reports");
        QTest::addColumn<int>("value");
        QTest::newRow("increments add up") << 50 << QList<int> { 10, 20, 5 } << 35;
        QTest::newRow("past the maximum stops at it") << 50 << QList<int> { 30, 30 } << 50;
        QTest::newRow("100 is a plain increment") << 500 << QList<int> { 100 } << 100;
        QTest::newRow("100 past a small maximum") << 50 << QList<int> { 10, 100 } << 50;
        QTest::newRow("negative stops at zero") << 50 << QList<int> { 5, -20 } << 0;
        QTest::newRow("huge report") << 50 << QList<int> { 10, INT_MAX } << 50;
    }

    void reportsAreClampedIncrements()
    {
        QFETCH(int, maximum);
        QFETCH(QList<int>, reports);
        QFETCH(int, value);
        ProgressBarDialog d(nullptr, maximum);
        QSignalSpy closed(&d, &ProgressBarDialog::close_dialog);
        d.open();
        // Calls the slot by name through the meta-object system, the way a signal connection
        // reaches it; on the same thread it runs at once.
        for (int r : reports)
            QMetaObject::invokeMethod(&d, "OnChangeProgress", Q_ARG(int, r));
        QCOMPARE(d.GetValue(), value);
        // Increments alone never close the dialog.
        QVERIFY(d.isVisible());
        QCOMPARE(closed.count(), 0);
        // Ends the job so the dialog is closed before it is destroyed.
        d.OnProgressEnd();
    }

    // The end report fills the bar to the maximum and accepts the dialog. finished fires once with
    // Accepted, while close_dialog stays silent because it is kept for early closes.
    void endReportFillsAndClosesSilently()
    {
        ProgressBarDialog d(nullptr, 50);
        QSignalSpy closed(&d, &ProgressBarDialog::close_dialog);
        QSignalSpy finished(&d, &QDialog::finished);
        d.open();
        d.OnChangeProgress(10);
        d.OnProgressEnd();
        QCOMPARE(d.GetValue(), 50);
        QVERIFY(d.isHidden());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
        // Late reports queued before the end change nothing.
        d.OnChangeProgress(-5);
        QCOMPARE(d.GetValue(), 50);
    }

    // The three operator ways to close early: the Stop button, the frame's close button found as
    // FrameClose, and Escape.
    void earlyCloseReportsOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Stop") << "stop";
        QTest::newRow("title bar close") << "close";
        QTest::newRow("Escape") << "escape";
    }

    void earlyCloseReportsOnce()
    {
        QFETCH(QString, how);
        ProgressBarDialog d(nullptr, 50);
        QSignalSpy closed(&d, &ProgressBarDialog::close_dialog);
        d.open();
        d.OnChangeProgress(10);
        if (how == QLatin1String("stop"))
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        else if (how == QLatin1String("close"))
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("FrameClose")), Qt::LeftButton);
        else
            QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(d.isHidden());
        // Each way hides the dialog and emits close_dialog exactly once, carrying false.
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), false);
        // The job's end arriving after the stop changes nothing.
        d.OnProgressEnd();
        QCOMPARE(closed.count(), 1);
    }

    void execAnsweredByTheJob()
    {
        // The job's reports arrive queued while exec() runs.
        ProgressBarDialog d(nullptr, 3);
        QSignalSpy closed(&d, &ProgressBarDialog::close_dialog);
        // The single-shot timer fires only once exec() runs its event loop. It queues reports 1
        // and 2 and then the end, which that loop delivers in order. The total of 3 equals the
        // maximum, and the end makes exec return Accepted without an early-close signal.
        QTimer::singleShot(0, &d, [&d] {
            QMetaObject::invokeMethod(&d, "OnChangeProgress", Qt::QueuedConnection, Q_ARG(int, 1));
            QMetaObject::invokeMethod(&d, "OnChangeProgress", Qt::QueuedConnection, Q_ARG(int, 2));
            QMetaObject::invokeMethod(&d, "OnProgressEnd", Qt::QueuedConnection);
        });
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QCOMPARE(d.GetValue(), 3);
        QCOMPARE(closed.count(), 0);
    }
};

ORVANE_TEST(TestProgressBarDialog);
#include "tst_progress_bar_dialog.moc"
