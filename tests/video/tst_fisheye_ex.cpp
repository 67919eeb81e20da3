// The fisheye mode window: mounts and display modes, what it reports, which
// mode buttons each mount offers, and dragging it by its title strip.
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "test_registry.h"
#include "video/fisheye_ex.h"

namespace {

// The display modes whose buttons show.
QList<int> VisibleModes(const CFisheyeEx& dlg)
{
    QList<int> modes;
    for (int mode = 0; mode <= 12; ++mode) {
        if (QPushButton* b = dlg.ModeButton(mode); b && !b->isHidden())
            modes << mode;
    }
    return modes;
}

// A fresh dialog (mount 0) shows the ceiling set, and one put in mount 2 shows the wall set; mount
// 1 also shows the ceiling set, as the "wall to desktop" row expects.
const QList<int> kCeilingModes { 0, 1, 2, 3, 4, 7, 8 };
const QList<int> kWallModes { 0, 9, 10, 11, 12 };

// A button counts as lit only when its style sheet names an _active.png image and has no :hover
// selector.
bool LooksActive(QPushButton* b)
{
    return b->styleSheet().contains(QLatin1String("_active.png")) && !b->styleSheet().contains(QLatin1String(":hover"));
}

} // namespace

class TestFisheyeEx : public QObject {
    Q_OBJECT

private slots:
    // Registering the two enums lets QSignalSpy keep the fisheye_fixptzmode arguments as
    // QVariants, so that value<...>() can read them back in choices().
    void initTestCase() { qRegisterMetaType<FISHEYE_FIX_MODE_E>(); qRegisterMetaType<FISHEYE_PTZ_MODE_E>(); }

    void construction()
    {
        CFisheyeEx dlg;
        QCOMPARE(dlg.objectName(), QStringLiteral("PopWindBackgroud"));
        QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("CloseBtn4")));
        QVERIFY(dlg.findChild<QWidget*>(QStringLiteral("PopWindTitle")));
        QCOMPARE(VisibleModes(dlg), kCeilingModes);
        QVERIFY(LooksActive(dlg.MountButton(0)));
        QVERIFY(LooksActive(dlg.ModeButton(0)));
        QVERIFY(!LooksActive(dlg.ModeButton(8)));
        // A dialog that no pane has opened yet reports pane index -1.
        QCOMPARE(dlg.m_nPaneIndex, -1);
    }

    void choices_data()
    {
        QTest::addColumn<int>("mount");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<int>>("emitted"); // pane, mount, mode, on; empty: nothing
        QTest::addColumn<QList<int>>("visible");
        // The first two rows click the mount or mode that is already current and expect no signal.
        // The others expect pane 5, then the resulting mount, mode and on flag. For example, going
        // from ceiling 8PTZ to btnWall emits mount 2, mode 0, off, and swaps in the wall buttons.
        QTest::newRow("same mount") << 0 << 3 << "btnCeil" << QList<int>() << kCeilingModes;
        QTest::newRow("same mode") << 0 << 3 << "btn360_6PTZ" << QList<int>() << kCeilingModes;
        QTest::newRow("mode on") << 0 << 0 << "btnFish_3PTZ" << QList<int> { 5, 0, 4, 1 } << kCeilingModes;
        QTest::newRow("back to the circle") << 1 << 4 << "btnOriginal" << QList<int> { 5, 1, 0, 0 } << kCeilingModes;
        QTest::newRow("ceiling to wall from 8PTZ") << 0 << 8 << "btnWall" << QList<int> { 5, 2, 0, 0 } << kWallModes;
        QTest::newRow("wall to desktop") << 2 << 10 << "btnTable" << QList<int> { 5, 1, 0, 0 } << kCeilingModes;
    }
    void choices()
    {
        QFETCH(int, mount);
        QFETCH(int, mode);
        QFETCH(QString, button);
        QFETCH(QList<int>, emitted);
        QFETCH(QList<int>, visible);
        CFisheyeEx dlg;
        dlg.SetPane(5, QStringLiteral("Fisheye Hall"));
        dlg.SetFisheyeMode(mount, mode);
        // The spy is attached only after SetFisheyeMode, so only the click's emission is counted.
        QSignalSpy spy(&dlg, &CFisheyeEx::fisheye_fixptzmode);
        QTest::mouseClick(dlg.findChild<QPushButton*>(button), Qt::LeftButton);
        if (emitted.isEmpty()) {
            QCOMPARE(spy.count(), 0);
        } else {
            QCOMPARE(spy.count(), 1);
            const QList<QVariant> args = spy.first();
            QCOMPARE(args.at(0).toInt(), emitted[0]);
            QCOMPARE(int(args.at(1).value<FISHEYE_FIX_MODE_E>()), emitted[1]);
            QCOMPARE(int(args.at(2).value<FISHEYE_PTZ_MODE_E>()), emitted[2]);
            QCOMPARE(args.at(3).toBool(), emitted[3] != 0);
            // The chosen mode is the lit one; the mode before is not.
            QVERIFY(LooksActive(dlg.ModeButton(emitted[2])));
            if (mode != emitted[2])
                QVERIFY(!LooksActive(dlg.ModeButton(mode)));
        }
        QCOMPARE(VisibleModes(dlg), visible);
    }

    // Opened for a pane the library reports in wall mount, panorama + 3PTZ.
    void openedForLibraryModes()
    {
        CFisheyeEx dlg;
        QSignalSpy spy(&dlg, &CFisheyeEx::fisheye_fixptzmode);
        // Setting the modes from code emits nothing (checked at 450), unlike a button click, which
        // reports the change.
        dlg.SetFisheyeMode(2, 10);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(VisibleModes(dlg), kWallModes);
        QVERIFY(LooksActive(dlg.ModeButton(10)));
        QVERIFY(!LooksActive(dlg.ModeButton(0)));
        QVERIFY(LooksActive(dlg.MountButton(2)));
        QCOMPARE(dlg.GetHighlightedMode(), 10);
        // A mode without a button lights none and keeps the last lit one.
        dlg.SetFisheyeMode(2, 5);
        QCOMPARE(dlg.GetHighlightedMode(), 10);
    }

    void closeButton()
    {
        CFisheyeEx dlg;
        // m_bOpen is set by hand so the test can see the close button clear it. The pane index and
        // title outlive the close.
        dlg.m_bOpen = true;
        dlg.SetPane(3, QStringLiteral("Cam"));
        dlg.show();
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("CloseBtn4")), Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
        QVERIFY(!dlg.m_bOpen);
        QCOMPARE(dlg.m_nPaneIndex, 3);
        QCOMPARE(dlg.GetTitle(), QStringLiteral("Cam"));
    }

    void dragByTitle_data()
    {
        QTest::addColumn<bool>("inTitle");
        QTest::addColumn<int>("x"); // from the left, or from the right when negative
        QTest::addColumn<int>("y");
        QTest::newRow("title strip") << true << 30 << 5;
        QTest::newRow("close button's end") << false << -5 << 5;
        QTest::newRow("below the strip") << false << 30 << 40;
    }
    void dragByTitle()
    {
        QFETCH(bool, inTitle);
        QFETCH(int, x);
        QFETCH(int, y);
        CFisheyeEx dlg;
        dlg.move(100, 100);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const QPoint start = dlg.pos();
        // A negative x is counted back from the right edge: with x = -5 the press lands at width -
        // 5, by the close button.
        const QPoint press(x < 0 ? dlg.width() + x : x, y);
        QTest::mousePress(&dlg, Qt::LeftButton, Qt::NoModifier, press);
        // The move event is built by hand so that its buttons state holds the left button, letting
        // the dialog see a drag of (40, 25) from the press point.
        QMouseEvent move(QEvent::MouseMove, press + QPoint(40, 25), dlg.mapToGlobal(press + QPoint(40, 25)),
            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dlg, &move);
        QTest::mouseRelease(&dlg, Qt::LeftButton, Qt::NoModifier, press + QPoint(40, 25));
        // The dialog must move exactly when the press fell in the title strip, and stay put for
        // the close button's end or below the strip.
        QCOMPARE(dlg.pos() != start, inTitle);
    }
};

ORVANE_TEST(TestFisheyeEx);
#include "tst_fisheye_ex.moc"
