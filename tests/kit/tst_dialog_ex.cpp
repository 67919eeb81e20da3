// The frameless dialog base and the two title bars, driven by the mouse.
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "kit/dialog_ex.h"
#include "kit/dialog_title.h"
#include "kit/widget_title.h"
#include "test_registry.h"

namespace {

// Looks a button up by object name; findChild gives nullptr when no child has that name, so the
// tests that dereference the result depend on the widget having created a button with it.
QPushButton* Button(QWidget* w, const char* name)
{
    return w->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Sends a mouse event at a position relative to the widget; positions
// outside it are allowed, as a real pointer just past an edge would be.
void SendMouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The global position is mapped from the same local point, so a handler that reads either the
    // local or the global position sees the same pointer, also for points outside the widget.
    QMouseEvent ev(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
    // sendEvent delivers synchronously, so geometry and cursor can be checked as soon as it
    // returns.
    QApplication::sendEvent(w, &ev);
}

// A dialog that gets every pointer move, as subclasses with tracking do.
class TrackedDialog : public DialogEx {
public:
    // The 200 x 150 to 600 x 500 limits and the 300 x 200 window at 100,100 are the figures every
    // hit-test and drag row below is worked out from; changing any of them changes the expected
    // rects.
    TrackedDialog()
    {
        setMouseTracking(true);
        setMinimumSize(200, 150);
        setMaximumSize(600, 500);
        setGeometry(100, 100, 300, 200);
    }
    // Exposes the base dialog's title bar member so tests can read the bar's geometry, title text
    // and maximised flag.
    DialogTitle* Title() const { return m_pTitle; }
};

} // namespace

class TestDialogEx : public QObject {
    Q_OBJECT

private slots:
    // The bar's geometry is only compared after show; it sits inside the 1-px contents margins, so
    // it starts at 1,1, is 2 px narrower than the dialog and is 30 px high.
    void constructionSetsNamesAndFlags()
    {
        TrackedDialog d;
        QCOMPARE(d.objectName(), QStringLiteral("DialogBK"));
        QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(d.contentsMargins(), QMargins(1, 1, 1, 1));
        QVERIFY(d.findChild<QWidget*>(QStringLiteral("FrameTitle")));
        QVERIFY(Button(&d, "FrameMaxRestore")->isCheckable());
        QVERIFY(Button(&d, "FrameClose"));
        d.show();
        QCOMPARE(d.Title()->geometry(), QRect(1, 1, d.width() - 2, 30));
    }

    // SetTitle before show is not what the bar ends with: showing copies the window title onto it.
    void showPutsWindowTitleOnTheBar()
    {
        TrackedDialog d;
        d.SetTitle(QStringLiteral("Early"));
        d.setWindowTitle(QStringLiteral("Device"));
        d.show();
        QCOMPARE(d.Title()->GetTitle(), QStringLiteral("Device"));
    }

    void placement_data()
    {
        QTest::addColumn<bool>("moved");
        QTest::newRow("never moved: centred over the parent") << false;
        QTest::newRow("placed by its owner: stays") << true;
    }

    // A dialog that was never moved is centred on its owner on show, allowing up to 6 px of
    // Manhattan distance between the two centres; one its owner placed keeps exactly that
    // position.
    void placement()
    {
        QFETCH(bool, moved);
        QWidget owner;
        owner.setGeometry(100, 50, 600, 400);
        owner.show();
        DialogEx d(&owner);
        d.resize(200, 100);
        if (moved)
            d.move(10, 20);
        d.show();
        if (moved)
            QCOMPARE(d.pos(), QPoint(10, 20));
        else
            QVERIFY((d.geometry().center() - owner.geometry().center()).manhattanLength() <= 6);
    }

    void maximiseAndRestoreByTheButton()
    {
        TrackedDialog d;
        d.show();
        // Exposure is awaited so the max button reports visible; it is shown because the minimum
        // and maximum sizes differ.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QRect normal = d.geometry();
        QPushButton* max = Button(&d, "FrameMaxRestore");
        QVERIFY(max->isVisible());

        QTest::mouseClick(max, Qt::LeftButton);
        QVERIFY(d.IsMaximized());
        QVERIFY(max->isChecked());
        QVERIFY(d.Title()->m_bMaximized);
        // Maximised, the 1-px frame margins drop to 0; the second click must then give back
        // exactly the geometry saved before maximising.
        QCOMPARE(d.contentsMargins(), QMargins(0, 0, 0, 0));

        QTest::mouseClick(max, Qt::LeftButton);
        QVERIFY(!d.IsMaximized());
        QVERIFY(!max->isChecked());
        QVERIFY(!d.Title()->m_bMaximized);
        QCOMPARE(d.geometry(), normal);
    }

    void doubleClickOnTheBarMaximises()
    {
        TrackedDialog d;
        d.show();
        // The double click at x 20 lies well left of the bar's button area, which covers its
        // rightmost 70 px.
        QTest::mouseDClick(d.Title(), Qt::LeftButton, {}, QPoint(20, 10));
        QVERIFY(d.IsMaximized());
    }

    void closeButtonRestoresThenRejects()
    {
        TrackedDialog d;
        d.show();
        const QRect normal = d.geometry();
        QTest::mouseClick(Button(&d, "FrameMaxRestore"), Qt::LeftButton);
        QVERIFY(d.IsMaximized());
        // Setting Accepted first means a Rejected result can only have come from the close button.
        d.setResult(QDialog::Accepted);
        QTest::mouseClick(Button(&d, "FrameClose"), Qt::LeftButton);
        QVERIFY(!d.IsMaximized());
        QVERIFY(d.isHidden());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // Closing while maximised restores first, so the dialog ends with its normal geometry, not
        // the maximised one.
        QCOMPARE(d.geometry(), normal);
    }

    void fixedSizeCannotGrow_data()
    {
        QTest::addColumn<bool>("fixedSize");
        QTest::newRow("minimum equals maximum") << true;
        QTest::newRow("horizontal policy fixed") << false;
    }

    // Either way of pinning the width disables maximising as a whole: the button is hidden, the
    // edges give no resize cursor and OnMaxWindow does nothing.
    void fixedSizeCannotGrow()
    {
        QFETCH(bool, fixedSize);
        DialogEx d;
        d.setMouseTracking(true);
        if (fixedSize)
            d.setFixedSize(300, 200);
        else {
            d.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
            d.resize(300, 200);
        }
        d.show();
        QVERIFY(!d.IsMaxEnabled());
        QVERIFY(!Button(&d, "FrameMaxRestore")->isVisible());

        // x 0 is in the left resize band of a resizable dialog, so an arrow here shows the bands
        // are off.
        SendMouse(&d, QEvent::MouseMove, QPoint(0, 100), Qt::NoButton, Qt::NoButton);
        QCOMPARE(d.cursor().shape(), Qt::ArrowCursor);
        d.OnMaxWindow();
        QVERIFY(!d.IsMaximized());
    }

    void hitTestPicksEdgeCursor_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("cursor");
        // The dialog is 300 x 200.
        QTest::newRow("left, 2 px outside") << QPoint(-2, 100) << int(Qt::SizeHorCursor);
        // The left band runs from x -2 to x 4; the right one reaches x 301, two pixels past the
        // last column 299.
        QTest::newRow("left, 3 px outside") << QPoint(-3, 100) << int(Qt::ArrowCursor);
        QTest::newRow("left, innermost") << QPoint(4, 100) << int(Qt::SizeHorCursor);
        QTest::newRow("left, too far in") << QPoint(5, 100) << int(Qt::ArrowCursor);
        QTest::newRow("right, 2 px beyond") << QPoint(301, 100) << int(Qt::SizeHorCursor);
        QTest::newRow("right, 3 px beyond") << QPoint(302, 100) << int(Qt::ArrowCursor);
        // y 0 and y 199 are the first and last rows of the 200-high dialog; a point in both a
        // vertical and a horizontal band gets a diagonal cursor.
        QTest::newRow("top") << QPoint(150, 0) << int(Qt::SizeVerCursor);
        QTest::newRow("bottom") << QPoint(150, 199) << int(Qt::SizeVerCursor);
        QTest::newRow("top-left") << QPoint(0, 0) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-right") << QPoint(299, 199) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-left") << QPoint(0, 199) << int(Qt::SizeBDiagCursor);
        QTest::newRow("top-right") << QPoint(299, 0) << int(Qt::SizeBDiagCursor);
        QTest::newRow("middle") << QPoint(150, 100) << int(Qt::ArrowCursor);
    }

    void hitTestPicksEdgeCursor()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, cursor);
        TrackedDialog d;
        d.show();
        SendMouse(&d, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
        QCOMPARE(int(d.cursor().shape()), cursor);
        // A Leave event must put the arrow back, whatever edge cursor the move had set.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&d, &leave);
        QCOMPARE(d.cursor().shape(), Qt::ArrowCursor);
    }

    void dragResizesWithinLimits_data()
    {
        QTest::addColumn<QPoint>("grab");
        QTest::addColumn<QPoint>("moveBy");
        QTest::addColumn<QRect>("expected");
        // Starts at 100,100 300x200; limits 200x150 to 600x500.
        QTest::newRow("right edge out") << QPoint(299, 100) << QPoint(50, 0) << QRect(100, 100, 351, 200);
        // A dragged right or bottom edge ends one pixel past the pointer: grabbing x 299 and
        // moving 50 puts the pointer at global x 449 and the right edge at 450, width 351. Widths
        // outside 200 to 600 are clamped, so +500 stops at 600 and -250 at 200.
        QTest::newRow("right edge past maximum") << QPoint(299, 100) << QPoint(500, 0)
                                                 << QRect(100, 100, 600, 200);
        QTest::newRow("right edge below minimum") << QPoint(299, 100) << QPoint(-250, 0)
                                                  << QRect(100, 100, 200, 200);
        // A dragged left or top edge ends one pixel before the pointer: the pointer at global x
        // 150 puts the left edge at 149, width 399 - 149 + 1 = 251. Moving 101 would put it at
        // 200, width exactly 200.
        QTest::newRow("left edge in") << QPoint(0, 100) << QPoint(50, 0) << QRect(149, 100, 251, 200);
        // Would make the width equal to the minimum: the edge stays.
        QTest::newRow("left edge to minimum") << QPoint(0, 100) << QPoint(101, 0) << QRect(100, 100, 300, 200);
        // The pointer reaches global y 329, so the bottom edge goes to 330 and the height to 231.
        QTest::newRow("bottom edge down") << QPoint(150, 199) << QPoint(0, 30) << QRect(100, 100, 300, 231);
        // The pointer ends at global 80,90, so the left and top edges go to 79 and 89 while right
        // 399 and bottom 299 stay, giving 321 x 211.
        QTest::newRow("top-left corner out") << QPoint(0, 0) << QPoint(-20, -10) << QRect(79, 89, 321, 211);
        QTest::newRow("middle: nothing") << QPoint(150, 100) << QPoint(40, 40) << QRect(100, 100, 300, 200);
    }

    void dragResizesWithinLimits()
    {
        QFETCH(QPoint, grab);
        QFETCH(QPoint, moveBy);
        QFETCH(QRect, expected);
        TrackedDialog d;
        d.show();
        QCOMPARE(d.geometry(), QRect(100, 100, 300, 200));
        // A hover move comes before the press, as a real pointer's would, so the dialog has
        // hit-tested the grab point before the button goes down.
        SendMouse(&d, QEvent::MouseMove, grab, Qt::NoButton, Qt::NoButton);
        SendMouse(&d, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        // In a move event button is NoButton; the held button shows only in buttons.
        SendMouse(&d, QEvent::MouseMove, grab + moveBy, Qt::NoButton, Qt::LeftButton);
        SendMouse(&d, QEvent::MouseButtonRelease, grab + moveBy, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(d.geometry(), expected);
    }

    void noResizeWhileMaximised()
    {
        TrackedDialog d;
        // Lifts TrackedDialog's 600 x 500 cap, which Qt applies to any geometry set on the widget,
        // so the maximised geometry is not held to that size.
        d.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        d.show();
        d.OnMaxWindow();
        QVERIFY(d.IsMaximized());
        const QRect maxRect = d.geometry();
        // The press is on the last column, inside the right band of a normal dialog; the drag of
        // 49 px inward must change nothing while maximised.
        SendMouse(&d, QEvent::MouseMove, QPoint(d.width() - 1, 100), Qt::NoButton, Qt::NoButton);
        SendMouse(&d, QEvent::MouseButtonPress, QPoint(d.width() - 1, 100), Qt::LeftButton, Qt::LeftButton);
        SendMouse(&d, QEvent::MouseMove, QPoint(d.width() - 50, 100), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(d.geometry(), maxRect);
        // Dragging the bar moves nothing either.
        QTest::mousePress(d.Title(), Qt::LeftButton, {}, QPoint(20, 10));
        SendMouse(d.Title(), QEvent::MouseMove, QPoint(80, 60), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(d.geometry(), maxRect);
    }

    void titleDragOutsideButtonArea_data()
    {
        QTest::addColumn<int>("fromRight");
        QTest::addColumn<bool>("moves");
        QTest::newRow("71 px from the right") << 71 << true;
        QTest::newRow("70 px from the right") << 70 << false;
        QTest::newRow("over the buttons") << 20 << false;
    }

    void titleDragOutsideButtonArea()
    {
        QFETCH(int, fromRight);
        QFETCH(bool, moves);
        TrackedDialog d;
        d.show();
        DialogTitle* bar = d.Title();
        // The press point is fromRight px left of the bar's right edge: at 71 px the drag moves
        // the dialog by the full 30,20, while at 70 px or less the point lies in the button area
        // and nothing moves.
        const QPoint press(bar->width() - fromRight, 10);
        const QPoint start = d.pos();
        SendMouse(bar, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
        SendMouse(bar, QEvent::MouseMove, press + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
        SendMouse(bar, QEvent::MouseButtonRelease, press + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(d.pos(), moves ? start + QPoint(30, 20) : start);

        // The spy is made after the drag so it counts only the double click, which asks for
        // maximise under the same 70-px rule.
        QSignalSpy max(bar, &DialogTitle::maxWdtSig);
        SendMouse(bar, QEvent::MouseButtonDblClick, press, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(max.count(), moves ? 1 : 0);
    }
};

class TestWidgetTitle : public QObject {
    Q_OBJECT

private slots:
    // The buttons only emit maxWdtSig and closeWdtSig; the host stays visible, so acting on them
    // is left to whatever connects to the signals. The bar keeps the 34-px height it was given.
    void buttonsOnlySignal()
    {
        QWidget host;
        auto* bar = new WidgetTitle(&host);
        bar->resize(400, 34);
        host.show();
        QSignalSpy max(bar, &WidgetTitle::maxWdtSig);
        QSignalSpy close(bar, &WidgetTitle::closeWdtSig);
        QTest::mouseClick(Button(bar, "FrameMaxRestore"), Qt::LeftButton);
        QTest::mouseClick(Button(bar, "FrameClose"), Qt::LeftButton);
        QCOMPARE(max.count(), 1);
        QCOMPARE(close.count(), 1);
        QVERIFY(host.isVisible());
        QVERIFY(Button(bar, "FrameMaxRestore")->isCheckable());
        QVERIFY(bar->findChild<QFrame*>(QStringLiteral("FrameTitle")));
        QCOMPARE(bar->height(), 34);
    }

    void dragMovesTheDirectParent_data()
    {
        QTest::addColumn<bool>("moveEnabled");
        QTest::addColumn<bool>("inner");
        QTest::newRow("window") << true << false;
        QTest::newRow("inner container") << true << true;
        QTest::newRow("moving off") << false << false;
    }

    // The bar moves only its direct parent: inside the inner container, the container moves by the
    // drag and the top-level window stays put; with moving off, nothing moves.
    void dragMovesTheDirectParent()
    {
        QFETCH(bool, moveEnabled);
        QFETCH(bool, inner);
        QWidget window;
        window.setGeometry(50, 50, 500, 300);
        auto* container = new QWidget(&window);
        container->setGeometry(10, 10, 450, 200);
        QWidget* host = inner ? container : &window;
        auto* bar = new WidgetTitle(host);
        bar->setGeometry(0, 0, 400, 34);
        bar->SetMoveEnabled(moveEnabled);
        window.show();
        const QPoint windowStart = window.pos();
        const QPoint hostStart = host->pos();

        SendMouse(bar, QEvent::MouseButtonPress, QPoint(20, 10), Qt::LeftButton, Qt::LeftButton);
        SendMouse(bar, QEvent::MouseMove, QPoint(45, 25), Qt::NoButton, Qt::LeftButton);
        SendMouse(bar, QEvent::MouseButtonRelease, QPoint(45, 25), Qt::LeftButton, Qt::NoButton);

        // The press at 20,10 and the release at 45,25 give the drag delta 25,15.
        const QPoint expected = moveEnabled ? hostStart + QPoint(25, 15) : hostStart;
        QCOMPARE(host->pos(), expected);
        if (inner)
            QCOMPARE(window.pos(), windowStart);

        // Double-click still asks for maximise, whatever moving does.
        QSignalSpy max(bar, &WidgetTitle::maxWdtSig);
        // Turning moving off leaves double-click alone; x 330 is 70 px from the right of the
        // 400-wide bar, inside the button area, so no second signal follows.
        SendMouse(bar, QEvent::MouseButtonDblClick, QPoint(20, 10), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(max.count(), 1);
        SendMouse(bar, QEvent::MouseButtonDblClick, QPoint(330, 10), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(max.count(), 1);
    }

    // The alarm label exists from construction but stays hidden until SetAlarmVisible(true);
    // HideMaxButton hides the same button that GetMaxButton returns.
    void alarmMarkHiddenUntilAsked()
    {
        QWidget host;
        auto* bar = new WidgetTitle(&host);
        bar->SetTitle(QStringLiteral("Alarm view"));
        host.show();
        auto* alarm = bar->findChild<QLabel*>(QStringLiteral("lblAlarm"));
        QVERIFY(alarm);
        QVERIFY(!alarm->isVisible());
        bar->SetAlarmVisible(true);
        QVERIFY(alarm->isVisible());
        QCOMPARE(bar->GetTitle(), QStringLiteral("Alarm view"));
        bar->HideMaxButton();
        QVERIFY(!bar->GetMaxButton()->isVisible());
    }
};

ORVANE_TEST(TestDialogEx);
ORVANE_TEST(TestWidgetTitle);
#include "tst_dialog_ex.moc"
