// The OSD preview: OSD units and pixels, picking and dragging areas within
// the picture, full screen and back, the context menu, and the preview's
// calls into the stand-in, which draws and sizes the shown areas.
#include <QtTest>

#include <QMenu>
#include <QSignalSpy>

#include "camcfg/video_widget.h"
#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"
#include "test_registry.h"

namespace {

long long Dome()
{
    return CChannelBean::MakeId(simctl::DeviceIdByName("PTZ Dome Entrance"), 1);
}

void* Hwnd(QWidget* w)
{
    // winId gives the native window handle, creating one if the widget has none yet; PlayLive and
    // StopLive take it as a void pointer.
    return reinterpret_cast<void*>(w->winId());
}

// A mouse event with the buttons held given, as the window system sends it.
void Send(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // button is the one that changed and buttons those held during the event, so a move can carry
    // a held button and a press can arrive with two down.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A preview of the dome at the dialog's size in a page, as the dialog holds
// it; its areas are drawn (and so sized) by the stand-in.
struct Preview {
    // The widget is created as a child of page, so page deletes it; 366 by 206 is the picture size
    // all the unit checks use.
    Preview()
        : widget(*new CVideoWidget(&page))
    {
        page.resize(400, 250);
        widget.setGeometry(9, 9, 366, 206);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Live play must start, returning 0, for the areas to be drawn and so sized.
        QCOMPARE(widget.PlayLive(Dome(), Hwnd(&widget)), 0);
    }
    ~Preview() { widget.StopLive(Hwnd(&widget)); }

    // Waits until the stand-in has painted the shown areas.
    bool Sized(int index)
    {
        // Polls for up to five seconds until the area's rect is non-empty, which happens once it
        // has been painted.
        return QTest::qWaitFor([&] { return !widget.Area(index).rect.isEmpty(); }, 5000);
    }
    QPoint Centre(int index) const { return widget.Area(index).rect.center(); }

    // page is declared before widget, so it is built first and already exists when the initialiser
    // passes its address.
    QWidget page;
    CVideoWidget& widget;
};

} // namespace

class TestVideoWidget : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test: the service is started, the site reset and the admin
    // session opened.
    void initTestCase()
    {
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(simctl::ResetSite(), 0);
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
    }
    // Drops any failure injected with FailNext so it cannot reach the next test.
    void cleanup() { simctl::ClearFaults(); }

    void units_data()
    {
        QTest::addColumn<QPoint>("osd");
        QTest::addColumn<QPoint>("pixels");
        // OSD units run 0 to 9999 across the picture and are expected as the same fraction of 366
        // by 206, rounded: 5000 gives (183, 103), and 3333 of 206 comes to about 68.7, expected as
        // 69.
        QTest::newRow("the middle") << QPoint(5000, 5000) << QPoint(183, 103);
        QTest::newRow("the top left") << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("the bottom right") << QPoint(9999, 9999) << QPoint(366, 206);
        QTest::newRow("a third") << QPoint(3333, 3333) << QPoint(122, 69);
    }
    void units()
    {
        QFETCH(QPoint, osd);
        QFETCH(QPoint, pixels);
        QCOMPARE(CVideoWidget::ToPixels(osd, 366, 206), pixels);
    }

    void pixelsToUnits_data()
    {
        QTest::addColumn<QPoint>("pixels");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("osd");
        // 100 of 366 pixels is about 27.3 percent of the width, expected as 2732, and 50 of 206
        // about 24.3 percent, expected as 2427; a zero-sized picture gives (0, 0) rather than a
        // division by zero.
        QTest::newRow("a drag to (100, 50)") << QPoint(100, 50) << QSize(366, 206) << QPoint(2732, 2427);
        QTest::newRow("the far edges") << QPoint(366, 206) << QSize(366, 206) << QPoint(9999, 9999);
        QTest::newRow("an empty picture") << QPoint(10, 10) << QSize(0, 0) << QPoint(0, 0);
    }
    void pixelsToUnits()
    {
        QFETCH(QPoint, pixels);
        QFETCH(QSize, size);
        QFETCH(QPoint, osd);
        QCOMPARE(CVideoWidget::ToOsdUnits(pixels, size.width(), size.height()), osd);
    }

    void standInDrawsAndSizesShownAreas()
    {
        Preview p;
        // Area 0 is shown with a text, area 1 is hidden and area 2 has no text, so only area 0 may
        // be drawn.
        p.widget.SetOsdArea(0, QPoint(5000, 5000), QStringLiteral("Area1"), 1);
        p.widget.SetOsdArea(1, QPoint(1000, 1000), QStringLiteral("Area2"), 0);
        p.widget.SetOsdArea(2, QPoint(2000, 2000), QString(), 1);
        QVERIFY(p.Sized(0));
        const QRect rect = p.widget.Area(0).rect;
        // 5000 units puts the rect's top left at (183, 103), the same point ToPixels gives.
        QCOMPARE(rect.topLeft(), QPoint(183, 103));
        QVERIFY(rect.width() > 20 && rect.height() >= 16);
        QVERIFY(p.widget.Area(1).rect.isEmpty()); // not shown: not drawn
        QVERIFY(p.widget.Area(2).rect.isEmpty()); // no text
        // The stand-in reads the array where it is, each time it paints.
        p.widget.SetAreaPos(0, QPoint(0, 0));
        // Grabbing repaints the widget, so the colour at (0, 0) shows the move took effect without
        // another SetOsdArea call.
        const QImage shot = p.widget.grab().toImage();
        QCOMPARE(QColor(shot.pixel(0, 0)), QColor(0x3D, 0xB8, 0xFF)); // the area's border
        // Moving keeps the drawn size, and textLength counts the five characters of "Area1".
        QCOMPARE(p.widget.Area(0).rect.size(), rect.size());
        QCOMPARE(p.widget.Area(0).textLength, 5LL);
    }

    void dragClamps_data()
    {
        QTest::addColumn<QPoint>("by");
        // A drag far right and down stops at (336, 190), the picture size less the size the area
        // is drawn at, so the area stays wholly inside; far left and up stops at (0, 0).
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("to (100, 50)") << QPoint(100, 50) << QPoint(100, 50);
        QTest::newRow("past the left and top") << QPoint(-500, -500) << QPoint(0, 0);
        QTest::newRow("past the right and bottom") << QPoint(900, 900) << QPoint(336, 190);
    }
    void dragClamps()
    {
        QFETCH(QPoint, by);
        QFETCH(QPoint, corner);
        Preview p;
        p.widget.SetOsdArea(0, QPoint(0, 0), QStringLiteral("Area1"), 1);
        QVERIFY(p.Sized(0));
        QSignalSpy released(&p.widget, &CVideoWidget::sigAreaPosChanged);
        // (5, 5) lies inside the area, whose top left is at (0, 0).
        const QPoint start(5, 5);
        Send(&p.widget, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // The move reports no changed button but the left one held, as a real drag does.
        Send(&p.widget, QEvent::MouseMove, start + by, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(p.widget.Area(0).rect.topLeft(), corner);
        QCOMPARE(p.widget.cursor().shape(), Qt::SizeAllCursor);
        Send(&p.widget, QEvent::MouseButtonRelease, start + by, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(p.widget.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(released.count(), 1);
        // The release reports area 0 and its clamped corner converted back into OSD units.
        QCOMPARE(released.at(0).at(0).value<ulong>(), 0ul);
        QCOMPARE(released.at(0).at(1).toPoint(), CVideoWidget::ToOsdUnits(corner, 366, 206));
    }

    void whatCanBePicked_data()
    {
        // An area can be picked only while its show flag is non-zero and its text non-empty, even
        // though it was drawn before the change.
        QTest::addColumn<int>("show");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("picked");
        QTest::newRow("shown with a text") << 1 << "Area1" << true;
        QTest::newRow("any non-zero flag") << 7 << "Area1" << true;
        QTest::newRow("not shown") << 0 << "Area1" << false;
        QTest::newRow("no text") << 1 << "" << false;
    }
    void whatCanBePicked()
    {
        QFETCH(int, show);
        QFETCH(QString, text);
        QFETCH(bool, picked);
        Preview p;
        // The stand-in sizes the area while it is shown with a text; then it changes.
        p.widget.SetOsdArea(0, QPoint(5000, 5000), QStringLiteral("Area1"), 1);
        QVERIFY(p.Sized(0));
        p.widget.SetOsdArea(0, QPoint(5000, 5000), text, show);
        QSignalSpy released(&p.widget, &CVideoWidget::sigAreaPosChanged);
        // The click lands where the area was drawn, so only the current flag and text decide
        // whether it is picked.
        QTest::mouseClick(&p.widget, Qt::LeftButton, Qt::NoModifier, p.Centre(0));
        QCOMPARE(released.count(), picked ? 1 : 0);
        if (picked) // unmoved: the same position
            QCOMPARE(released.at(0).at(1).toPoint(), QPoint(5000, 5000));
    }

    void unsizedAreaCannotBePicked()
    {
        // No live play is started, so the area is never drawn, its rect stays empty and a click on
        // its position picks nothing.
        CVideoWidget widget;
        widget.setFixedSize(366, 206);
        widget.show();
        widget.SetOsdArea(0, QPoint(0, 0), QStringLiteral("Area1"), 1);
        QSignalSpy released(&widget, &CVideoWidget::sigAreaPosChanged);
        QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
        QCOMPARE(released.count(), 0);
    }

    void lowestIndexWinsWhereAreasOverlap()
    {
        Preview p;
        p.widget.SetOsdArea(3, QPoint(2000, 2000), QStringLiteral("Area4"), 1);
        p.widget.SetOsdArea(5, QPoint(2000, 2000), QStringLiteral("Area6"), 1);
        QVERIFY(p.Sized(3) && p.Sized(5));
        QSignalSpy released(&p.widget, &CVideoWidget::sigAreaPosChanged);
        // Both areas sit at the same point with texts of the same length, so the click falls in
        // both and area 3, the lower index, is reported.
        QTest::mouseClick(&p.widget, Qt::LeftButton, Qt::NoModifier, p.Centre(3));
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.at(0).at(0).value<ulong>(), 3ul);
    }

    void onlyTheLeftButtonAloneMoves_data()
    {
        // press is the button that changes, held the buttons down during the move and the press.
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("moves");
        QTest::newRow("left") << int(Qt::LeftButton) << int(Qt::LeftButton) << true;
        QTest::newRow("right") << int(Qt::RightButton) << int(Qt::RightButton) << false;
        QTest::newRow("left and right") << int(Qt::LeftButton) << int(Qt::LeftButton | Qt::RightButton) << false;
    }
    void onlyTheLeftButtonAloneMoves()
    {
        QFETCH(int, press);
        QFETCH(int, held);
        QFETCH(bool, moves);
        Preview p;
        p.widget.SetOsdArea(0, QPoint(0, 0), QStringLiteral("Area1"), 1);
        QVERIFY(p.Sized(0));
        QSignalSpy released(&p.widget, &CVideoWidget::sigAreaPosChanged);
        const auto button = static_cast<Qt::MouseButton>(press);
        Send(&p.widget, QEvent::MouseButtonPress, QPoint(5, 5), button, Qt::MouseButtons(held));
        Send(&p.widget, QEvent::MouseMove, QPoint(105, 55), Qt::NoButton, Qt::MouseButtons(held));
        Send(&p.widget, QEvent::MouseButtonRelease, QPoint(105, 55), button, Qt::NoButton);
        QCOMPARE(released.count(), 1); // any button picks
        // (2732, 2427) is the corner after a move of (100, 50) from (0, 0), in OSD units; without
        // the move it stays at (0, 0).
        QCOMPARE(released.at(0).at(1).toPoint(), moves ? QPoint(2732, 2427) : QPoint(0, 0));
    }

    void fullScreenKeepsTheFractions()
    {
        QWidget parent;
        parent.resize(400, 250);
        auto* widget = new CVideoWidget(&parent);
        widget->setFixedSize(366, 206);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        widget->SetOsdArea(0, QPoint(5000, 2500), QStringLiteral("Area1"), 1);
        // 2500 of 206 comes to 51.5, expected as 52.
        QCOMPARE(widget->Area(0).rect.topLeft(), QPoint(183, 52));
        // A right double click does not go full screen; only a left one does.
        QTest::mouseDClick(widget, Qt::RightButton);
        QVERIFY(widget->IsNormal());
        QTest::mouseDClick(widget, Qt::LeftButton);
        QVERIFY(!widget->IsNormal());
        // In full screen the widget becomes a window of its own and grows, and its area is placed
        // again at the same fractions of the new size.
        QVERIFY(widget->isWindow());
        QTRY_VERIFY(widget->width() > 366);
        QCOMPARE(widget->Area(0).rect.topLeft(), CVideoWidget::ToPixels(QPoint(5000, 2500), widget->width(), widget->height()));
        // The restore slot puts it back in its parent at 366 by 206, where the area returns to
        // (183, 52).
        widget->m_RestoreScreen_slot();
        QVERIFY(widget->IsNormal());
        QVERIFY(!widget->isWindow());
        QTRY_COMPARE(widget->size(), QSize(366, 206));
        QCOMPARE(widget->Area(0).rect.topLeft(), QPoint(183, 52));
    }

    void contextMenuOffersOneEntry()
    {
        QWidget parent;
        auto* widget = new CVideoWidget(&parent);
        widget->setFixedSize(366, 206);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QStringList offered;
        bool choose = false;
        // Queued before each event is sent and run once the menu's event loop turns, while the
        // menu is up: it records the offered texts, triggers the first entry when choose is set,
        // and closes the menu.
        auto answer = [&] {
            QTimer::singleShot(0, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                for (QAction* a : menu->actions())
                    offered << a->text();
                if (choose && !menu->actions().isEmpty())
                    menu->actions().first()->trigger();
                menu->close();
            });
        };
        answer();
        QContextMenuEvent inTab(QContextMenuEvent::Mouse, QPoint(10, 10));
        QApplication::sendEvent(widget, &inTab);
        QCOMPARE(offered, QStringList { "Full Screen" });
        choose = true;
        answer();
        QApplication::sendEvent(widget, &inTab);
        QVERIFY(!widget->IsNormal());
        offered.clear();
        // choose is still set, so this round triggers "Exit Full Screen" and the widget returns to
        // normal.
        answer();
        QContextMenuEvent inFull(QContextMenuEvent::Mouse, QPoint(10, 10));
        QApplication::sendEvent(widget, &inFull);
        QCOMPARE(offered, QStringList { "Exit Full Screen" });
        QVERIFY(widget->IsNormal());
    }

    void playFailureIsReportedAndAreasStay()
    {
        PopupLog popups;
        CVideoWidget widget;
        widget.setFixedSize(366, 206);
        widget.show();
        // The next AvPlayLive call fails with SVC_ERR_SERVER_BUSY.
        simctl::FailNext("AvPlayLive", 1, SVC_ERR_SERVER_BUSY);
        QCOMPARE(widget.PlayLive(Dome(), Hwnd(&widget)), 0);
        // The failure still returns 0 and is reported as an info popup, and areas can be set
        // afterwards.
        QCOMPARE(popups.Texts(), QStringList { "Media stream not ready." });
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_INFO));
        widget.SetOsdArea(1, QPoint(100, 100), QStringLiteral("Area2"), 1);
        QCOMPARE(widget.AreaPos(1), QPoint(100, 100));
        widget.StopLive(Hwnd(&widget));
    }

    void stopTurnsGpuDrawingOff_data()
    {
        QTest::addColumn<int>("gpuMode");
        // drawing is the GPU drawing state expected after stopping: off only when the stored mode
        // is 1, on for 0 and 2.
        QTest::addColumn<int>("drawing");
        QTest::newRow("client draws on the GPU") << 1 << 0;
        QTest::newRow("client does not") << 0 << 1;
        QTest::newRow("not offered on this computer") << 2 << 1;
    }
    void stopTurnsGpuDrawingOff()
    {
        QFETCH(int, gpuMode);
        QFETCH(int, drawing);
        CVideoParam video;
        video.gpuMode = gpuMode;
        // Stored before the preview is built and play starts.
        QCOMPARE(simctl::StoreSysConfig(SYSCONFIG_VIDEO, &video), 0);
        Preview p;
        const N_HWND hwnd = p.widget.winId();
        // GPU drawing is turned on first so the check shows what StopLive does to it.
        QCOMPARE(Svc()->AvSetGpuDraw(hwnd, 1), 0);
        p.widget.StopLive(Hwnd(&p.widget));
        int on = -1;
        QCOMPARE(Svc()->AvGetGpuDraw(hwnd, on), 0);
        QCOMPARE(on, drawing);
        CPlayStatusBean status;
        Svc()->AvPlayGetStatus(hwnd, status);
        QCOMPARE(status.playType, int(VIDEO_PLAY_IDLE));
        // Mode 0 is stored again so later tests start from it.
        video.gpuMode = 0;
        QCOMPARE(simctl::StoreSysConfig(SYSCONFIG_VIDEO, &video), 0);
    }
};

ORVANE_TEST(TestVideoWidget);
#include "tst_video_widget.moc"
