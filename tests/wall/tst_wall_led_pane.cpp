// An LED area's pane on its own: colours, transparency, font and alignment
// from the record, the disabled look, and its bar (buttons while the mouse is
// over it, coordinates while the LED dialog is open).
#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "test_registry.h"
#include "wall/wall_led_pane.h"
#include "wall/wall_pane_led_status.h"
#include "wall/wall_types.h"

namespace {

// A pane on a plain parent whose conversions answer as a canvas would:
// size codes in pixels scaled by the answer factor, positions as pixels / 10.
struct PaneHost {
    // The members are built in declaration order, so the pane, declared last, gets a parent and
    // size pointers that already exist, and it is destroyed before its parent, so the parent never
    // deletes it a second time; moving pane above parent would hand it an unconstructed parent.
    PaneHost()
        : pane(&maxX, &maxY, &parent)
    {
        parent.resize(800, 500);
        // Each font size request is logged in asked, and pointSize is written back through the
        // reference; the default connection is direct within one thread, so the pane reads the
        // answer as soon as emit returns.
        QObject::connect(&pane, &WallLedPane::cal_RealPointSize, &parent, [this](int code, double& size) {
            asked << code;
            size = pointSize;
        });
        // Positions become pixels by dividing every coordinate by 10, so PosRect(100, 200, 3000,
        // 4000) comes back as (10, 20)-(300, 400), the text the coordinates test expects in the
        // bar's label.
        QObject::connect(&pane, &WallPaneBase::convert_pos_2_pixel, &parent,
            [](QRect pos, QRect& px) { px.setCoords(pos.left() / 10, pos.top() / 10, pos.right() / 10, pos.bottom() / 10); });
        // The 300 by 120 pane lies wholly inside the 800 by 500 parent, so the bar's top-right
        // position is measured against the pane's own width.
        pane.setGeometry(100, 100, 300, 120);
        parent.show();
        // A parent that is never exposed only logs a warning, and the test goes on, so later
        // visibility checks are the ones that fail.
        if (!QTest::qWaitForWindowExposed(&parent))
            qWarning("not exposed");
    }
    // These are the four setters a caller of the pane uses, applied in the same order; any nonzero
    // enabled value, such as 2, counts as enabled.
    void Apply(const CVideoWallLEDBean& led)
    {
        pane.SetLedInfo(led);
        pane.SetTransparency(led);
        pane.SetTextAlignment(led);
        pane.SetLedEnabled(led.enabled != 0);
    }
    // Enter and Leave events are sent straight to the pane, so the hover behaviour is tested
    // without moving the real cursor.
    void Enter()
    {
        QEvent e(QEvent::Enter);
        QApplication::sendEvent(&pane, &e);
    }
    void Leave()
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(&pane, &e);
    }
    // The pane's constructor takes these two by address.
    int maxX = 20160;
    int maxY = 10080;
    // This is the answer given to every size request; noFamilyNoSize sets it to 0 to stand for a
    // canvas with no size to give.
    double pointSize = 24.0;
    QList<int> asked;
    QWidget parent;
    WallLedPane pane;
};

// The id 42 matches the id that enabledState gives the pane, so both carry the same LED.
CVideoWallLEDBean Record(int enabled = 1)
{
    CVideoWallLEDBean led;
    led.ledId = 42;
    led.enabled = enabled;
    led.content = "Exit";
    return led;
}

} // namespace

class TestWallLedPane : public QObject {
    Q_OBJECT

private slots:
    // QSignalSpy can only record arguments of registered types, and the pane's signals carry
    // COMMON_ID.
    void initTestCase() { qRegisterMetaType<COMMON_ID>("COMMON_ID"); }

    void freshBar()
    {
        QWidget owner;
        owner.resize(600, 300);
        WallPaneLedStatus bar(&owner);
        bar.resize(300, 100);
        // The bar is resized to 100 pixels high, yet both its height and its hint must stay at 20
        // or below.
        QVERIFY(bar.height() <= 20);
        QVERIFY(bar.sizeHint().height() <= 20);
        QVERIFY(bar.DisableButton()->isCheckable());
        QVERIFY(!bar.DisableButton()->isChecked());
        QCOMPARE(bar.Label()->objectName(), QStringLiteral("labelWndNo"));
        QCOMPARE(bar.DisableButton()->objectName(), QStringLiteral("DisableIcon"));
        QCOMPARE(bar.EditButton()->objectName(), QStringLiteral("EditIcon"));
        QCOMPARE(bar.CloseButton()->objectName(), QStringLiteral("CloseBtn3"));
        QVERIFY(bar.Label()->text().isEmpty());
        for (QPushButton* b : { bar.DisableButton(), bar.EditButton(), bar.CloseButton() }) {
            QVERIFY(b->text().isEmpty());
            QCOMPARE(b->maximumSize(), QSize(16, 16));
        }
        QVERIFY(bar.windowTitle().isEmpty());
    }

    // Colours and transparency reach the pane's fill and the text's background alike.
    void colours_data()
    {
        // Transparency is a percentage taken off full opacity: 0 gives alpha 255, 50 gives 255 ×
        // 0.5 = 127.5, rounded to 128, and 100 gives 0, both in the label's rgba and in the pane's
        // white fill.
        QTest::addColumn<uint>("font");
        QTest::addColumn<uint>("back");
        QTest::addColumn<int>("transparency");
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("fillAlpha");
        QTest::newRow("opaque red on blue") << 0xFF0000u << 0x0000FFu << 0
                                           << "QLabel{color: #ff0000;background-color: rgba(0, 0, 255, 255);}" << 255;
        QTest::newRow("blue text, half") << 0x0000FFu << 0x102030u << 50
                                         << "QLabel{color: #0000ff;background-color: rgba(16, 32, 48, 128);}" << 128;
        QTest::newRow("fully transparent") << 0x00FF00u << 0xFFFFFFu << 100
                                           << "QLabel{color: #00ff00;background-color: rgba(255, 255, 255, 0);}" << 0;
    }
    void colours()
    {
        QFETCH(uint, font);
        QFETCH(uint, back);
        QFETCH(int, transparency);
        QFETCH(QString, style);
        QFETCH(int, fillAlpha);
        PaneHost host;
        CVideoWallLEDBean led = Record();
        led.fontColor = font;
        led.backColor = back;
        led.transparency = transparency;
        host.Apply(led);
        QVERIFY2(host.pane.TextLabel()->styleSheet().startsWith(style), qPrintable(host.pane.TextLabel()->styleSheet()));
        // Both the Active and the Inactive groups are checked, so the fill must not change when
        // the window loses focus.
        QCOMPARE(host.pane.palette().brush(QPalette::Active, QPalette::Window).color(), QColor(255, 255, 255, fillAlpha));
        QCOMPARE(host.pane.palette().brush(QPalette::Inactive, QPalette::Window).color(), QColor(255, 255, 255, fillAlpha));
        QVERIFY(host.pane.autoFillBackground());
    }

    // The size asked of the canvas (Auto asks for the size in use), the pixel
    // size it answers, and the extra spacing of half a letter per step.
    void font_data()
    {
        // The spacing rows follow half the answered size per step above 1: spacing 3 with 24 gives
        // 2 × 12 = 24, and spacing 2 with 17.6 gives 8.8, while the pixel size cuts 17.6 down to
        // 17.
        QTest::addColumn<int>("fontCode");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("autoSize");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<double>("answer");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("letterSpacing");
        QTest::newRow("3x, no spacing") << 0 << 2 << 0 << 1 << 24.0 << 2 << QStringLiteral("宋体") << 0.0;
        // With autoSize nonzero, the code asked for is autoSize (3), not fontSize (7).
        QTest::newRow("automatic takes its size") << 1 << 7 << 3 << 1 << 24.0 << 3 << QStringLiteral("黑体") << 0.0;
        QTest::newRow("spacing 3: one letter") << 2 << 0 << 0 << 3 << 24.0 << 0 << QStringLiteral("楷体") << 24.0;
        QTest::newRow("spacing 2, fraction cut") << 3 << 1 << 0 << 2 << 17.6 << 1 << QStringLiteral("Arial") << 8.8;
    }
    void font()
    {
        QFETCH(int, fontCode);
        QFETCH(int, size);
        QFETCH(int, autoSize);
        QFETCH(int, spacing);
        QFETCH(double, answer);
        QFETCH(int, asked);
        QFETCH(QString, family);
        QFETCH(double, letterSpacing);
        PaneHost host;
        host.pointSize = answer;
        CVideoWallLEDBean led = Record();
        led.font = fontCode;
        led.fontSize = size;
        led.autoSize = autoSize;
        led.fontSpacing = spacing;
        host.Apply(led);
        // The default of -99 makes an empty request log fail the comparison instead of reading
        // past the list.
        QCOMPARE(host.asked.value(0, -99), asked);
        const QFont f = host.pane.TextLabel()->font();
        QCOMPARE(f.family(), family);
        QCOMPARE(f.pixelSize(), static_cast<int>(answer));
        QCOMPARE(f.letterSpacingType(), QFont::AbsoluteSpacing);
        QVERIFY(qAbs(f.letterSpacing() - letterSpacing) < 0.1);
        QVERIFY(host.pane.TextLabel()->styleSheet().endsWith(
            QStringLiteral("QLabel{font-size: %1px;}").arg(static_cast<int>(answer))));
        // Refitting to a new canvas size asks again and keeps the text's look;
        // the size rule is replaced, not piled up.
        const QString colours = host.pane.TextLabel()->styleSheet().section(QStringLiteral("QLabel{font-size"), 0, 0);
        // The sizes end on 48, so a stale rule from 50 or 52 left in the style sheet would show up
        // in the final comparison.
        for (double next : { 48.0, 50.0, 52.0, 48.0 }) {
            host.pointSize = next;
            host.pane.RefreshGeometry();
        }
        QCOMPARE(host.asked.last(), asked);
        QCOMPARE(host.pane.TextLabel()->font().pixelSize(), 48);
        QCOMPARE(host.pane.TextLabel()->styleSheet(), colours + QStringLiteral("QLabel{font-size: 48px;}"));
    }

    // A font code outside the list keeps the default family; a canvas with
    // no size to give leaves the pixel size alone.
    void noFamilyNoSize()
    {
        PaneHost host;
        host.pointSize = 0.0;
        CVideoWallLEDBean led = Record();
        // Code 9 lies outside every code used in font_data, and with pointSize 0 both the family
        // and the pixel size must equal a default QFont's.
        led.font = 9;
        host.Apply(led);
        QCOMPARE(host.pane.TextLabel()->font().family(), QFont().family());
        QCOMPARE(host.pane.TextLabel()->font().pixelSize(), QFont().pixelSize());
    }

    void alignment_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("flags");
        QTest::newRow("left top") << 0 << 0 << int(Qt::AlignLeft | Qt::AlignTop);
        QTest::newRow("centre") << 1 << 1 << int(Qt::AlignHCenter | Qt::AlignVCenter);
        QTest::newRow("right bottom") << 2 << 2 << int(Qt::AlignRight | Qt::AlignBottom);
        // A value outside 0 to 2 adds no flag for its axis, so only AlignVCenter remains here, and
        // with both axes out of range the result is 0.
        QTest::newRow("horizontal out of range") << 3 << 1 << int(Qt::AlignVCenter);
        QTest::newRow("both out of range") << -1 << 5 << 0;
    }
    void alignment()
    {
        QFETCH(int, h);
        QFETCH(int, v);
        QFETCH(int, flags);
        PaneHost host;
        CVideoWallLEDBean led = Record();
        led.alignH = h;
        led.alignV = v;
        host.pane.SetTextAlignment(led);
        QCOMPARE(int(host.pane.TextLabel()->alignment()), flags);
    }

    // Enabled and disabled: the switch's state, the look kept under the
    // mouse, and what pressing the switch asks for.
    void enabledState_data()
    {
        QTest::addColumn<int>("enabled");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("asks");
        QTest::newRow("enabled") << 1 << false << false;
        QTest::newRow("disabled") << 0 << true << true;
    }
    void enabledState()
    {
        QFETCH(int, enabled);
        QFETCH(bool, checked);
        QFETCH(bool, asks);
        PaneHost host;
        // The switch's signal is checked against 42, the id set here.
        host.pane.m_ledId = 42;
        host.Apply(Record(enabled));
        host.Enter();
        WallPaneLedStatus* bar = host.pane.StatusBar();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->DisableButton()->isVisible());
        QVERIFY(!bar->Label()->isVisible());
        QCOMPARE(bar->DisableButton()->isChecked(), checked);
        // QRect's right edge is width - 1, so this puts the bar flush with the pane's top-right
        // corner.
        QCOMPARE(bar->geometry().topRight(), QPoint(host.pane.width() - 1, 0));
        QCOMPARE(host.pane.TextLabel()->styleSheet().contains(QStringLiteral("Dashed")), !enabled);
        if (!enabled)
            QCOMPARE(host.pane.palette().brush(QPalette::Active, QPalette::Window).color(), QColor(255, 255, 255, 51));
        QSignalSpy asked(&host.pane, &WallLedPane::led_enabled);
        bar->DisableButton()->click();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().at(0).toLongLong(), 42LL);
        // The switch always asks for the opposite of the current state: an enabled pane asks
        // false, a disabled one asks true.
        QCOMPARE(asked.first().at(1).toBool(), asks);
        host.Leave();
        QVERIFY(!bar->isVisible());
    }

    void editAndClose()
    {
        PaneHost host;
        host.pane.m_ledId = 7;
        QSignalSpy edits(&host.pane, &WallLedPane::led_edited);
        QSignalSpy closes(&host.pane, &WallLedPane::led_closed);
        host.pane.StatusBar()->EditButton()->click();
        host.pane.StatusBar()->CloseButton()->click();
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits.first().at(0).toLongLong(), 7LL);
        QCOMPARE(closes.size(), 1);
        QCOMPARE(closes.first().at(0).toLongLong(), 7LL);
    }

    // While the dialog is open the bar shows the pixels and no buttons,
    // mouse or not; closing it brings the buttons back only under the mouse.
    void coordinates_data()
    {
        QTest::addColumn<bool>("hover");
        QTest::newRow("mouse elsewhere") << false;
        QTest::newRow("mouse over") << true;
    }
    void coordinates()
    {
        QFETCH(bool, hover);
        PaneHost host;
        host.Apply(Record());
        // Through the host's divide-by-10 conversion, this rectangle gives the label text checked
        // below.
        host.pane.SetPosRect(PosRect(100, 200, 3000, 4000));
        if (hover)
            host.Enter();
        host.pane.OnShowCoord(true);
        WallPaneLedStatus* bar = host.pane.StatusBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->Label()->text(), QStringLiteral("(X1:10,Y1:20),(X2:300,Y2:400)"));
        QVERIFY(bar->Label()->isVisible());
        for (QPushButton* b : { bar->DisableButton(), bar->EditButton(), bar->CloseButton() })
            QVERIFY(!b->isVisible());
        QCOMPARE(bar->geometry().right(), host.pane.width() - 1);
        QCOMPARE(bar->y(), 0);
        // Leaving while coordinates are shown must not hide the bar, because the dialog still
        // needs it.
        host.Leave();
        QVERIFY(bar->isVisible());
        // Entering again before the dialog closes is what lets the buttons come back in the hover
        // case.
        if (hover)
            host.Enter();
        host.pane.OnShowCoord(false);
        QCOMPARE(bar->isVisible(), hover);
        QVERIFY(!bar->Label()->isVisible());
    }
};

ORVANE_TEST(TestWallLedPane);
#include "tst_wall_led_pane.moc"
