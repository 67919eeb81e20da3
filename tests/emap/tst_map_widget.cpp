// The canvas: fit and zoom values, a map opens with the view it was left
// with (loading and fitting save nothing), reloads, drops, editing and
// deleting, selection, finding, alarms cleared or not, nested maps.
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include "canvas_host.h"
#include "common/txt_err_code.h"
#include "emap/map_alarm_dlg.h"
#include "emap/map_point_edit.h"
#include "emap/map_sellist.h"
#include "emap/map_zone_edit.h"
#include "emap_test_util.h"
#include "kit/tree_item_bean.h"
#include "modal_steps.h"
#include "popup_log.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace emaptest;

namespace {

// Reads the element back from the service on each call, so checks see what was saved and not what
// the canvas holds. The return code of EmapGetElement is ignored, so a missing id yields whatever
// the bean holds after the call.
CEmapBean Stored(long long id)
{
    CEmapBean map;
    Svc()->EmapGetElement(id, map);
    return map;
}

// A root map on a picture of the size, nothing on it.
long long RootOn(const QTemporaryDir& dir, int w, int h)
{
    return Add(Element(0, EMAP_KIND_MAP, "Only", AddPicture(dir, QStringLiteral("only"), w, h)));
}

// Counts the points of the stored map; the drop rows compare this before and after a drop to tell
// whether the drop added anything.
int PointsOn(long long mapId)
{
    return static_cast<int>(Stored(mapId).points.size());
}

} // namespace

// Each slot builds a fresh CanvasHost, so the zoom, scroll and selection checks start from a newly
// opened canvas.
class TestMapWidget : public EmapSuite {
    Q_OBJECT

private slots:
    // Each row gives a picture size, the fit value expected right after goToSelfMap, and the fit
    // value expected after LoadRootMap on a 600 x 400 canvas. The zoom is then expected at
    // max(300, fit): for 4000 x 3000 the fit of 298 gives a zoom of 300, because the slider stops
    // there.
    void fitValues_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("reset");
        QTest::newRow("1000 x 500 on 600 x 400") << QSize(1000, 500) << 374 << 374;
        QTest::newRow("smaller than the canvas") << QSize(300, 200) << 400 << 399;
        QTest::newRow("so large the slider stops") << QSize(4000, 3000) << 298 << 298;
    }
    // Opens the map, reloads it and expects the load to fit as Reset does while saving nothing
    // (stored zoom 0). It then zooms in and presses MapReset, which returns to the fitted zoom,
    // and only that press stores it.
    void fitValues()
    {
        QFETCH(QSize, picture);
        QFETCH(int, opened);
        QFETCH(int, reset);
        QTemporaryDir dir;
        const long long root = RootOn(dir, picture.width(), picture.height());
        CanvasHost host(QSize(600, 400));
        host->goToSelfMap(root);
        QCOMPARE(host->FitValue(), opened);
        // The root map opens fitted as Reset fits; a map that kept no view yet keeps none.
        QVERIFY(host->LoadRootMap());
        QCOMPARE(host->FitValue(), reset);
        QCOMPARE(host->ZoomValue(), std::max(300, reset));
        QCOMPARE(Stored(root).zoom, 0);
        // The zoom is changed first so that the Reset press has something to undo, which shows the
        // stored value comes from the press and not from the load.
        host->OnZoomin();
        QTest::mouseClick(host->findChild<QPushButton*>(QStringLiteral("MapReset")), Qt::LeftButton);
        QCOMPARE(host->ZoomValue(), std::max(300, reset));
        QCOMPARE(Stored(root).zoom, std::max(300, reset));
    }

    // Opening a map applies its view and saves nothing; the operator's zoom is saved.
    void aMapOpensWithItsView()
    {
        QTemporaryDir dir;
        const long long root = RootOn(dir, 2400, 1600);
        // Stores a view (h 150, v 90, zoom 420) before any canvas exists, so LoadRootMap must
        // apply it instead of fitting. The large picture lets the scroll bars reach those
        // positions at that zoom.
        QCOMPARE(Svc()->EmapModifyMapPos(root, 150, 90, 420), 0);
        CanvasHost host(QSize(600, 400));
        QVERIFY(host->LoadRootMap());
        QCOMPARE(host->ZoomValue(), 420);
        QCOMPARE(host->horizontalScrollBar()->value(), 150);
        QCOMPARE(host->verticalScrollBar()->value(), 90);
        // Reading the bean back after the load shows that opening wrote nothing new: the stored
        // view is the one saved above.
        const CEmapBean kept = Stored(root);
        QCOMPARE(kept.zoom, 420);
        QCOMPARE(kept.hPos, 150);
        QCOMPARE(kept.vPos, 90);
        // The wheel: 12 steps a notch, nothing for less than a step.
        QWheelEvent small(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -5), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        // A delta of 5 is below the 120 of one wheel notch, so the zoom stays at 420.
        QApplication::sendEvent(host->viewport(), &small);
        QCOMPARE(host->ZoomValue(), 420);
        QWheelEvent notch(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        // One notch of 120 adds one step of 12: 420 + 12 = 432. The wheel is the operator's
        // choice, so the new zoom is stored at once.
        QApplication::sendEvent(host->viewport(), &notch);
        QCOMPARE(host->ZoomValue(), 432);
        QCOMPARE(Stored(root).zoom, 432);
        // Moving a scroll bar is also the operator's choice, so the stored hPos follows the bar to
        // 40.
        host->horizontalScrollBar()->setValue(40);
        QCOMPARE(Stored(root).hPos, 40);
    }

    // A new size of the canvas (the page laid out after the map was opened) is no
    // choice of the operator's: a fitted map fits again, a saved view stays, nothing is saved.
    void aResizeKeepsTheOpenedView()
    {
        QTemporaryDir dir;
        const long long root = RootOn(dir, 2400, 1600);
        CanvasHost host(QSize(600, 400));
        QVERIFY(host->LoadRootMap());
        // The fitted zoom on the small canvas; after the resize to 1200 x 800 the map must fit
        // again to a larger value.
        const int smallFit = host->ZoomValue();
        host->resize(1200, 800);
        // QTRY waits for the resize event to be handled, because the refit happens there and not
        // inside resize().
        QTRY_VERIFY(host->ZoomValue() > smallFit);
        QCOMPARE(host->ZoomValue(), host->FitValue());
        // Refitting after a resize still stores nothing, so the map keeps no view.
        QCOMPARE(Stored(root).zoom, 0);

        // With a view now saved, the reload must apply it, and later resizes must not refit over
        // it.
        QCOMPARE(Svc()->EmapModifyMapPos(root, 150, 90, 420), 0);
        QVERIFY(host->LoadRootMap());
        host->resize(700, 500);
        // Waits until the new size has taken effect, so the checks below see the canvas after the
        // resize.
        QTRY_COMPARE(host->size(), QSize(700, 500));
        QCOMPARE(host->ZoomValue(), 420);
        QCOMPARE(host->horizontalScrollBar()->value(), 150);
        QCOMPARE(host->verticalScrollBar()->value(), 90);
        const CEmapBean kept = Stored(root);
        QCOMPARE(kept.hPos, 150);
        QCOMPARE(kept.vPos, 90);
        // Once the operator moves the view, a resize keeps what the operator left.
        host->horizontalScrollBar()->setValue(100);
        host->resize(900, 600);
        QTRY_COMPARE(host->size(), QSize(900, 600));
        QCOMPARE(Stored(root).hPos, 100);
    }

    void zoomingAnEmptyCanvasSavesNothing()
    {
        CanvasHost host(QSize(600, 400));
        // With no map stored, LoadRootMap fails and the canvas reports a current map id of -1.
        QVERIFY(!host->LoadRootMap());
        QCOMPARE(host->CurrentMap().id, -1LL);
        // Zooming still moves the value, to 440 here, but there is no map to store it on.
        host->OnZoomin();
        QCOMPARE(host->ZoomValue(), 440);
    }

    void reloadsByEvent()
    {
        // The fixture stores a root map with cam1, cam2 and a zone among its items; four items are
        // on the canvas once it is loaded.
        MapFixture f;
        QVERIFY(f.Ok());
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        host.Item(f.cam2)->setSelected(true);
        // Another map without a new picture: nothing happens.
        host->ReloadMap(f.zone, 0);
        QCOMPARE(host->CurrentMap().id, f.root);
        // The map on the canvas: reloaded with its selection.
        Add(Element(f.root, EMAP_KIND_POINT, "Lobby Cam 4", Camera("NVR Lobby", 4)));
        host->ReloadMap(f.root, 0);
        QCOMPARE(host->Items().size(), 5);
        // cam2 was selected before the reload and must still be selected after the items are
        // rebuilt.
        QVERIFY(host.Item(f.cam2)->isSelected());
        // A new picture elsewhere: that map opens fitted.
        host->ReloadMap(f.zone, 1);
        QCOMPARE(host->CurrentMap().id, f.zone);
        // A map opened because of a new picture is fitted, with its zoom held at 300 or more as in
        // fitValues.
        QCOMPARE(host->ZoomValue(), std::max(300, host->FitValue()));
    }

    // Each row picks one branch of drops; the last row drops an audio channel, a node type that
    // adds no point.
    void drops_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("a camera") << "camera";
        QTest::newRow("a camera already there") << "duplicate";
        QTest::newRow("outside the picture") << "outside";
        QTest::newRow("an organisation") << "org";
        QTest::newRow("a logical group") << "group";
        QTest::newRow("a logical group near the right edge") << "group-right";
        QTest::newRow("a device") << "device";
        QTest::newRow("an alarm input") << "alarm";
        QTest::newRow("a node of another type") << "other";
    }
    void drops()
    {
        QFETCH(QString, what);
        MapFixture f;
        QVERIFY(f.Ok());
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        // Records the popups, so each branch can check what was shown or that nothing was.
        PopupLog popups;
        // The scene rect bounds the picture; the outside and right-edge rows drop beyond its right
        // side or close to it.
        const QRectF r = host->sceneRect();
        const int before = PointsOn(f.root);
        if (what == QLatin1String("camera")) {
            // ViewOf turns the scene point (10, 20) into viewport coordinates for the drop. The
            // stored point is compared to 10, 20 within one unit to allow for rounding.
            host.Drop(TREE_NODE_VIDEO, Camera("NVR Lobby", 6), host.ViewOf(QPointF(10, 20)));
            QCOMPARE(PointsOn(f.root), before + 1);
            CEmapPointBean p;
            QCOMPARE(Svc()->EmapGetRelatedPoint(Camera("NVR Lobby", 6), p), 0);
            QCOMPARE(p.name, std::string("Lobby Cam 06")); // the channel's name, not the recorder's
            QVERIFY(qAbs(p.x - 10) <= 1 && qAbs(p.y - 20) <= 1);
        } else if (what == QLatin1String("duplicate")) {
            // Camera 1 is already on the root as cam1, so the drop adds no point, shows the
            // message and selects the existing hot spot.
            host.Drop(TREE_NODE_VIDEO, Camera("NVR Lobby", 1), host.ViewOf(QPointF(10, 20)));
            QCOMPARE(PointsOn(f.root), before);
            QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("The channel already exists on the map.")));
            QVERIFY(host.Item(f.cam1)->isSelected());
        } else if (what == QLatin1String("outside")) {
            host->DropNode(TREE_NODE_VIDEO, Camera("NVR Lobby", 6), r.right() + 10, 0); // placed 100 inside
            // The same point outside the picture, dropped through the view, adds nothing: the
            // count rises by one, for camera 6's point only.
            host.Drop(TREE_NODE_VIDEO, Camera("NVR Lobby", 7), host.ViewOf(QPointF(r.right() + 10, 0)));
            QCOMPARE(PointsOn(f.root), before + 1);
        } else if (what == QLatin1String("org") || what.startsWith(QLatin1String("group"))) {
            // Entrances holds NVR Lobby's cameras 1 and 2 (already there) among
            // others: nothing is said about them, the others go 50 apart.
            const bool group = what != QLatin1String("org");
            // The right-edge row starts 60 inside the right side, so its points run leftward; the
            // other rows start at -200 and run rightward.
            const bool right = what == QLatin1String("group-right");
            const double x = right ? r.right() - 60 : -200;
            COrgBean entrances;
            // Checks that logical group 2 is Entrances before it is dropped by that id.
            QCOMPARE(Svc()->OrgGetLogicOrgBean(2, entrances), 0);
            QCOMPARE(entrances.name, std::string("Entrances"));
            host->DropNode(group ? TREE_NODE_GROUP : TREE_NODE_ORG, group ? 2 : OrgNamed("Floor 2"), x, 100);
            QList<int> xs;
            // The drop's points are picked out by their y of 100, the row where the drop lays them
            // out.
            for (const CEmapPointBean& p : Stored(f.root).points) {
                if (p.y == 100)
                    xs << p.x;
            }
            // Entrances adds 3 points, because its cameras 1 and 2 are already on the map; Floor 2
            // adds 4.
            QCOMPARE(xs.size(), group ? 3 : 4); // Floor 2: two cameras and two face cameras
            // The first point is at the drop x. Each next point is 50 further, or 50 back in the
            // right-edge row, so a start at -200 gives -200, -150, -100.
            QCOMPARE(xs.first(), static_cast<int>(x));
            for (int i = 1; i < xs.size(); ++i)
                QCOMPARE(xs[i] - xs[i - 1], right ? -50 : 50);
            // Cameras already on the map that are skipped in a group drop raise no message, unlike
            // the single duplicate above.
            QVERIFY(popups.Texts().isEmpty());
        } else if (what == QLatin1String("device")) {
            host.Drop(TREE_NODE_DEVICE, simctl::DeviceIdByName("Encoder Analog"), host.ViewOf(QPointF(0, 0)));
            // Dropping the device adds a point for each of the 4 channels the test expects on
            // Encoder Analog.
            QCOMPARE(PointsOn(f.root), before + 4);
        } else if (what == QLatin1String("alarm")) {
            host.Drop(TREE_NODE_ALARM_IN, ChannelNamed("Lobby Alarm In 02"), host.ViewOf(QPointF(-50, -50)));
            QCOMPARE(PointsOn(f.root), before + 1);
        } else {
            // An audio channel is not placed: the point count is unchanged.
            host.Drop(TREE_NODE_AUDIO, ChannelNamed("Lobby Audio"), host.ViewOf(QPointF(0, 0)));
            QCOMPARE(PointsOn(f.root), before);
        }
    }

    // A chain as deep as the row's depth ends in a map on that layer. Adding a zone there opens
    // the editor on layer 5 and is refused on layer 6.
    void addHotZoneUpToSevenLayers_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("opens");
        QTest::newRow("layer 5: the editor opens") << 5 << true;
        QTest::newRow("layer 6: refused") << 6 << false;
    }
    void addHotZoneUpToSevenLayers()
    {
        QFETCH(int, depth);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const long long map = AddMapChain(dir, depth).deepest;
        CanvasHost host;
        host->goToSelfMap(map);
        QCOMPARE(host->CurrentMap().layer, depth);
        PopupLog popups;
        ModalSteps modals;
        bool opened = false;
        // Whatever dialog opens is rejected at once, so the test never waits in a modal loop; the
        // handler notes whether it was the zone editor.
        modals.Then([&opened](QWidget* w) {
            opened = qobject_cast<MapZoneEdit*>(w) != nullptr;
            static_cast<QDialog*>(w)->reject();
        });
        host->onAddArea();
        QCOMPARE(opened, opens);
        if (!opens)
            QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("Up to seven layers of maps are allowed.")));
    }

    void editAndDeleteTheSelection()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        PopupLog popups;
        // With nothing selected, edit shows a message. With a point and a zone both selected, it
        // shows a second popup and opens no editor.
        host->onEdit();
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("Please select one hot zone or spot.")));
        host.Item(f.cam1)->setSelected(true);
        host.Item(f.zone)->setSelected(true);
        host->onEdit();
        QCOMPARE(popups.Count(), 2);

        ModalSteps modals;
        QString editor;
        // Notes which editor class opens, so the single selection below can be checked for the
        // point editor.
        modals.Then([&editor](QWidget* w) {
            editor = QString::fromLatin1(w->metaObject()->className());
            static_cast<QDialog*>(w)->reject();
        });
        host.Item(f.zone)->setSelected(false);
        host->onEdit();
        QCOMPARE(editor, QStringLiteral("MapPointEdit"));

        host.Item(f.zone)->setSelected(true);
        // The answer confirms the delete question; the one question covers both selected items.
        modals.Answer(true);
        host->onDel();
        QCOMPARE(modals.messages, QStringList { QStringLiteral("Do you want to delete it?") });
        CEmapPointBean gone;
        // Not-found from storage shows both items were deleted from the store and not only from
        // the canvas.
        QCOMPARE(Svc()->EmapGetElement(f.cam1, gone), SVC_ERR_NOT_FOUND);
        QCOMPARE(Svc()->EmapGetElement(f.zone, gone), SVC_ERR_NOT_FOUND);
        for (MapGraphicsItem* item : host->Items())
            item->setSelected(false);
        // With everything deselected, delete shows its own message.
        host->onDel();
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("Please select at lease one hot zone or spot.")));
    }

    void onlyControlASelects()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        // An arrow key must not scroll the view, a plain A must not select, and Ctrl+A selects
        // every item.
        const int h = host->horizontalScrollBar()->value();
        QTest::keyClick(host.get(), Qt::Key_Right);
        QCOMPARE(host->horizontalScrollBar()->value(), h);
        QTest::keyClick(host.get(), Qt::Key_A);
        QVERIFY(!host.Item(f.cam1)->isSelected());
        QTest::keyClick(host.get(), Qt::Key_A, Qt::ControlModifier);
        for (MapGraphicsItem* item : host->Items())
            QVERIFY(item->isSelected());
    }

    // Finding a hot spot the video filter hides checks the filter box again.
    void findingShowsWhatTheFilterHid()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        host->SetReviewMode(true);
        // In review mode, turning the video filter off hides the camera hot spots, cam1 among
        // them.
        host->OnVideoFilter(false);
        QVERIFY(!host.Item(f.cam1)->isVisible());
        // FindItem must emit setVideoCheck once to check the filter box again, and show and select
        // the found item.
        QSignalSpy videoCheck(host.get(), &MapWidget::setVideoCheck);
        host->FindItem(f.cam1);
        QCOMPARE(videoCheck.count(), 1);
        QVERIFY(host.Item(f.cam1)->isVisible());
        QVERIFY(host.Item(f.cam1)->isSelected());
        PopupLog popups;
        // The test expects this id to be reported as a channel not added on any map.
        host->FindItem(0x7FFFFFFFFFLL);
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("The channel is not added on any map.")));
    }

    void clearingAlarmsReportsWhatHappened_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::newRow("cleared") << false;
        QTest::newRow("refused") << true;
    }
    void clearingAlarmsReportsWhatHappened()
    {
        QFETCH(bool, fail);
        MapFixture f;
        QVERIFY(f.Ok());
        // Raises a motion alarm on cam1's channel before the canvas loads.
        simctl::RaiseAlarmOn(Camera("NVR Lobby", 1), ALARM_TYPE_MOTION_START);
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        host->SetReviewMode(true);
        PopupLog popups;
        host.Item(f.cam1)->setSelected(true);
        // Makes the next EmapClearAlarm call fail once with a timeout: the alarm stays, and the
        // popup is the error text for that code.
        if (fail)
            simctl::FailNext("EmapClearAlarm", 1, SVC_ERR_TIMEOUT);
        host->OnClearAlarm();
        std::list<long long> left;
        Svc()->EmapGetRelatedAlarm(f.cam1, left);
        // The related alarms are left only when the clear failed.
        QCOMPARE(left.empty(), !fail);
        QCOMPARE(popups.Texts(),
            QStringList { PopupLog::AsShown(fail ? TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)
                                                 : QStringLiteral("Alarm cleared successfully.")) });
        // The item's own entry says the same.
        if (fail)
            simctl::FailNext("EmapClearAlarm", 1, SVC_ERR_TIMEOUT);
        // Clearing from the item's own entry adds exactly one popup; in the failed row that popup
        // is not the success text.
        host->clearAlarmSlot(host.Item(f.cam1), true);
        QCOMPARE(popups.Count(), 2);
        QVERIFY(popups.Last() != PopupLog::AsShown(QStringLiteral("Alarm cleared successfully.")) || !fail);
        // cam2 raises no alarm, so its entry asks for a hot spot with an alarm.
        host->clearAlarmSlot(host.Item(f.cam2), true);
        QCOMPARE(popups.Last(),
            PopupLog::AsShown(QStringLiteral("Please select the hot spot(s) where an alarm is being reported.")));
    }

    // Five chosen for live view with none open: four open, then the message.
    void aMultipleSelectionOpensFourLiveViews()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        // Adds cameras 3 to 5 at x 120, 160 and 200 on y 0, for five cameras on the root with cam1
        // and cam2.
        for (int n = 3; n <= 5; ++n)
            Add(Element(f.root, EMAP_KIND_POINT, "Lobby Cam " + std::to_string(n), Camera("NVR Lobby", n), n * 40, 0));
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        host->SetReviewMode(true);
        // Select mode turns on the rubber band. Releasing it opens the selection list, which the
        // handler confirms with btnOk.
        host->OnSelect(true);
        QCOMPARE(host->dragMode(), QGraphicsView::RubberBandDrag);
        PopupLog popups;
        ModalSteps modals;
        modals.Then([](QWidget* w) {
            auto* list = qobject_cast<MapSelList*>(w);
            QVERIFY(list);
            QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        // The drag runs from near the top-left corner to near the bottom-right, so the band covers
        // the whole view.
        host.Send(QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
        host.Send(QEvent::MouseMove, QPoint(host->width() - 3, host->height() - 3), Qt::NoButton, Qt::LeftButton);
        host.Send(QEvent::MouseButtonRelease, QPoint(host->width() - 3, host->height() - 3), Qt::LeftButton,
            Qt::NoButton);
        ORVANE_RETURN_IF_FAILED();
        // With no live view open, the five chosen cameras open only 4, then the message shows and
        // the drag mode goes back to ScrollHandDrag.
        QCOMPARE(host->CountLiveWdt(), 4);
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("Up to 4 channels of live video are allowed.")));
        QCOMPARE(host->dragMode(), QGraphicsView::ScrollHandDrag);
    }

    // A dialog opened from an item's menu survives the next press and closes with the one after.
    void theAlarmDialogSurvivesOnePress()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        host->SetReviewMode(true);
        // Opens the alarm dialog as an item's menu would; both clicks land on the same empty point
        // of the canvas.
        host->showAlarmDlg(f.cam1);
        QVERIFY(host->AlarmDlg()->isVisible());
        host.Click(QPoint(5, 300));
        QVERIFY(host->AlarmDlg()->isVisible());
        host.Click(QPoint(5, 300));
        QVERIFY(!host->AlarmDlg()->isVisible());
    }

    void nestedMaps()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        PopupLog popups;
        // The root has no parent map, so going back shows a message.
        host->BackToParentMap();
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("No parent map.")));
        host->goToSelfMap(f.zone);
        QCOMPARE(host->CurrentMap().id, f.zone);
        host->BackToParentMap();
        QCOMPARE(host->CurrentMap().id, f.root);
        // A map that cannot be opened leaves the canvas where it was.
        host->goToSelfMap(0x3333333333LL);
        QCOMPARE(host->CurrentMap().id, f.root);
        QCOMPARE(host->Items().size(), 4);
    }

    // A picture whose header declares a huge size is refused before decoding.
    void anOverLargePictureIsNotDecoded()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        CEmapPic pic;
        QCOMPARE(Svc()->PicGetElement(f.zonePic, pic), 0);
        // Overwrites the zone's picture file with a PNG whose header declares 60000 x 60000; the
        // check requires a non-empty result.
        QVERIFY(!WriteHugePng(pic.LocalFileName, 60000, 60000).isEmpty());
        PopupLog popups;
        // Opening the zone is refused before decoding: the canvas stays on the root and shows the
        // memory message.
        host->goToSelfMap(f.zone);
        QCOMPARE(host->CurrentMap().id, f.root);
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("Failed to load the image (insufficient memory).")));
    }

    // A cloud device's hot spot shows under the account it was placed with.
    void cloudHotSpotsFollowTheAccount_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<bool>("shown");
        QTest::newRow("the same account") << "demo@orvane.example" << true;
        QTest::newRow("another account") << "other@orvane.example" << false;
    }
    void cloudHotSpotsFollowTheAccount()
    {
        QFETCH(QString, remembered);
        QFETCH(bool, shown);
        MapFixture f;
        QVERIFY(f.Ok());
        // Places a cloud device's hot spot on the root at 50, 50 and requires a positive id.
        const long long id = AddCloudHotSpot(f.root, "Shared NVR Shop", "Shop 1", 50, 50);
        QVERIFY(id > 0);
        // The remembered account is set up before LoadRootMap, so the load decides from it whether
        // the hot spot shows.
        const RememberedCloudUser account(remembered);
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        QCOMPARE(host.Item(id) != nullptr, shown);
        if (shown)
            QCOMPARE(host.Item(id)->chnType, static_cast<int>(CHANNEL_TYPE_VIDEO));
    }
};

ORVANE_TEST(TestMapWidget);
#include "tst_map_widget.moc"
