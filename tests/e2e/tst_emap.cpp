// E-maps through the real main window: on a site without maps, pictures
// added, a map made, channels placed from the tree, a hot zone added, items
// dragged, the view zoomed and scrolled, and all of it as left after a
// restart; then review mode with an alarm, its texts, clearing, live and
// recorded video, the chooser, Locate and the alarm pop-up's "go to map".
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "alarmrecord/alarm_view_widget.h"
#include "e2e_util.h"
#include "emap/emap_defs.h"
#include "emap/map_alarm_dlg.h"
#include "emap/map_chn_panel.h"
#include "emap/map_form.h"
#include "emap/map_graphics_item.h"
#include "emap/map_pic_dlg.h"
#include "emap/map_picmanage.h"
#include "emap/map_playback_dlg.h"
#include "emap/map_relation.h"
#include "emap/map_sellist.h"
#include "emap/map_tree_wdt.h"
#include "emap/map_zone_edit.h"
#include "emap/mapwidget.h"
#include "emap/pic_list_item.h"
#include "kit/pop_info.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "modal_steps.h"
#include "playback/play_back_form.h"
#include "shell/module_btn.h"
#include "svc_instance.h"
#include "test_checks.h"
#include "test_registry.h"
#include "video/video_play.h"
#include "video/video_play_dlg.h"
#include "video/widget_form.h"

namespace {

long long Camera(const char* device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

QImage Picture(int w, int h, QColor c)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

// Picks files in the next file dialog.
ModalSteps::Step ChooseFile(const QString& folder, const QString& name)
{
    return [folder, name](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY2(dialog, w->metaObject()->className());
        dialog->setDirectory(folder);
        // Typing the name into the dialog's own file-name field and then accepting picks that file
        // from the folder set just before; both steps are needed, because the folder alone selects
        // nothing.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
        // QFileDialog::accept is a protected override, so it is reached through the public QDialog
        // base; the virtual call still runs the file dialog's own accept, which reads the typed
        // name.
        static_cast<QDialog*>(dialog)->accept();
    };
}

// Fills the map editor: a name and the picture of that name, then Add.
ModalSteps::Step MakeMap(const QString& name, const QString& picture)
{
    // The captures are by value because the step runs later, when the editor opens, after this
    // function has returned. A failed QVERIFY2 inside the step leaves only the lambda, so each
    // click that opens a dialog is followed by ORVANE_RETURN_IF_FAILED.
    return [name, picture](QWidget* w) {
        auto* editor = qobject_cast<MapZoneEdit*>(w);
        QVERIFY2(editor, w->metaObject()->className());
        editor->findChild<QLineEdit*>(QStringLiteral("mapNameEdit"))->setText(name);
        QListWidget* list = editor->PicList()->List();
        // Matches whole item texts, which are picture names without extension ("ground", not
        // "ground.png"); if several rows match, the last one stays current, and if none match, the
        // current row is left as it was.
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text() == picture)
                list->setCurrentRow(row);
        }
        QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    };
}

long long PlayedChannel(WidgetForm* popup)
{
    CPlayStatusBean status;
    // Asks the service for the play status of the pop-up player's window handle; the channel id it
    // reports is the one actually being played, not the one the map item holds.
    Svc()->AvPlayGetStatus(popup->GetVideoPlayDlg()->GetVideoPlay()->GetHwnd(), status);
    return status.chnId;
}

} // namespace

class TestEmapE2e : public QObject {
    Q_OBJECT

private:
    // Set by OpenPage and stopped in cleanup, so each test function starts and ends its own
    // client, even after a failed check.
    Frame* m_pFrame = nullptr;

    // Returns null when the client, the module button or the page fails, so every caller only
    // needs QVERIFY(page); the interval is set only after the page is visible.
    MapForm* OpenPage()
    {
        m_pFrame = e2e::StartClient();
        if (!m_pFrame || !e2e::ClickModule(m_pFrame, PAGE_BTN_EMAP))
            return nullptr;
        auto* page = dynamic_cast<MapForm*>(m_pFrame->GetPage(TAB_PAGE_EMAP));
        if (!page || !QTest::qWaitFor([page] { return page->isVisible(); }))
            return nullptr;
        PopInfo::GetInstance()->SetStepInterval(1);
        return page;
    }

    // A node of the placing tree dropped on the canvas at a scene position, as a drag carries it.
    static void DropFromTree(MapForm* page, long long id, int nodeType, QPointF at)
    {
        // The drag data is built from the view's current index, so the node must be found and made
        // current before CreateDragData is called.
        MapChnPanel* tree = page->ChannelTree()->Tree();
        const QModelIndex index = tree->GetTreeModel()->FindIndexById(id, nodeType);
        QVERIFY2(index.isValid(), qPrintable(QString::number(id)));
        tree->GetTreeView()->setCurrentIndex(index);
        // No QDrag takes ownership here, so the test owns the mime data and deletes it after both
        // events have used it.
        std::unique_ptr<QMimeData> mime(tree->GetTreeView()->CreateDragData());
        QVERIFY(mime);
        MapWidget* canvas = page->Canvas();
        // A scene position is mapped into viewport pixels, because drag events are delivered to
        // the viewport, not to the view. For example, QPointF(-200, 100) lands wherever the
        // current zoom and scroll put that scene point.
        const QPoint pos = canvas->mapFromScene(at);
        // Enter must come before the drop: a view that has not accepted the enter event does not
        // act on the drop. QTest cannot drive a real system drag, so both events are sent
        // directly.
        QDragEnterEvent enter(pos, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas->viewport(), &enter);
        QVERIFY(canvas->acceptDrops());
        QDropEvent drop(pos, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas->viewport(), &drop);
    }

    static void Mouse(MapWidget* canvas, QEvent::Type type, QPoint pos, Qt::MouseButtons held)
    {
        // Qt reports NoButton as the causing button of a move and puts the pressed buttons in
        // held; a release passes NoButton as held, because nothing is down after it.
        QMouseEvent e(type, pos, canvas->viewport()->mapToGlobal(pos),
            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(canvas->viewport(), &e);
    }

    static void DragItem(MapWidget* canvas, MapGraphicsItem* item, QPoint delta)
    {
        // The press point is the item's origin in view pixels plus the centre of its icon
        // rectangle. Adding an item-space offset to a view point only holds while the view is not
        // zoomed, and the one drag in these tests comes before the zoom-in.
        const QPoint from = canvas->mapFromScene(item->scenePos()) + item->iconRect.center();
        Mouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton);
        // Moving halfway and then the full way, for example (35, 20) and then (70, 40) for a delta
        // of (70, 40), gives the view a real move in progress rather than one jump from press to
        // release.
        Mouse(canvas, QEvent::MouseMove, from + delta / 2, Qt::LeftButton);
        Mouse(canvas, QEvent::MouseMove, from + delta, Qt::LeftButton);
        Mouse(canvas, QEvent::MouseButtonRelease, from + delta, Qt::NoButton);
    }

private slots:
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    void init()
    {
        // Clearing the maps after the reset lets the first test start on a site with no map.
        // Dropping the message box instance keeps one test's box from carrying into the next.
        QCOMPARE(simctl::ResetSite(), 0);
        QCOMPARE(simctl::ClearEmaps(), 0);
        MyMessagBox::DelInstance();
    }
    void cleanup() { e2e::StopClient(m_pFrame); }
    void cleanupTestCase() { Svc()->CleanupService(); }

    void mapsMadeOnAnEmptySite()
    {
        MapForm* page = OpenPage();
        QVERIFY(page);
        MapWidget* canvas = page->Canvas();
        // No map yet: edit mode, the modes locked.
        QVERIFY(!page->IsReviewMode());
        QVERIFY(!page->HasRootMap());
        // (The playback dialog's page holds buttons of the same style name.)
        const QList<QPushButton*> modes = page->findChild<QWidget*>(QStringLiteral("mapLeftTopFrame"))
                                              ->findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2"));
        QCOMPARE(modes.size(), 2);
        for (QPushButton* mode : modes)
            QVERIFY(!mode->isEnabled());
        // On an empty canvas, MapAdd is the only way to create the first map.
        QVERIFY(canvas->findChild<QPushButton*>(QStringLiteral("MapAdd"))->isVisible());

        // Picture Management: a PNG and a JPEG; the originals may go afterwards.
        QTemporaryDir dir;
        // Two sizes and two formats, so the import is checked for both PNG and JPEG.
        QVERIFY(Picture(1600, 1000, QColor(200, 210, 190)).save(dir.filePath(QStringLiteral("ground.png"))));
        QVERIFY(Picture(900, 600, QColor(180, 190, 220)).save(dir.filePath(QStringLiteral("annex.jpg"))));
        ModalSteps modals;
        // The first step answers the picture dialog and, from inside it, queues one file-dialog
        // step for each of the two clicks below. The queue order has to match the click order.
        modals.Then([&dir, &modals](QWidget* w) {
            auto* pictures = qobject_cast<MapPicDlg*>(w);
            QVERIFY2(pictures, w->metaObject()->className());
            modals.Then(ChooseFile(dir.path(), QStringLiteral("ground.png")));
            modals.Then(ChooseFile(dir.path(), QStringLiteral("annex.jpg")));
            QListWidget* list = pictures->PicList()->List();
            for (int n = 0; n < 2; ++n) {
                // The last tile is looked up again on each pass, because the list grows after
                // every import. Three items remain at the end: the two pictures plus that last
                // tile.
                const QRect tile = list->visualItemRect(list->item(list->count() - 1));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, tile.center());
            }
            QCOMPARE(list->count(), 3);
            QTest::mouseClick(pictures->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
        });
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnStep")), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        // Deleting the originals here means that, after the restart, the map's picture can only
        // load from the service's own copy, which the last lines of the test check.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("ground.png"))));
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("annex.jpg"))));
        std::list<CEmapPic> pictures;
        QCOMPARE(Svc()->PicQueryElement(pictures), 0);
        QCOMPARE(pictures.size(), size_t(2));

        // Add Map on the empty canvas.
        modals.Then(MakeMap(QStringLiteral("Ground"), QStringLiteral("ground")));
        QTest::mouseClick(canvas->findChild<QPushButton*>(QStringLiteral("MapAdd")), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        QTRY_VERIFY(page->HasRootMap());
        QTRY_COMPARE(QString::fromStdString(canvas->CurrentMap().name), QStringLiteral("Ground"));
        const long long root = canvas->CurrentMap().id;
        // The root id must not fit in 32 bits; after the restart, the same id is expected to be
        // the current map.
        QVERIFY(root > (1LL << 32));

        // A camera, an alarm input (the hidden row of the tree) and an organisation.
        DropFromTree(page, Camera("NVR Lobby", 1), TREE_NODE_VIDEO, QPointF(-600, -300));
        ORVANE_RETURN_IF_FAILED();
        // The second big-icon button switches the tree to the view that lists alarm inputs; the
        // first button, pressed after the drop, switches back so that organisations can be found.
        page->ChannelTree()->findChildren<QPushButton*>(QStringLiteral("btnBigIcon")).at(1)->click();
        long long alarmIn = 0;
        // Scans channels 17 to 20 of the recorder for the first alarm input and stops at the first
        // hit. If none is found, the id stays 0 and DropFromTree's index check fails.
        for (int n = 17; n <= 20 && !alarmIn; ++n) {
            CChannelBean chn;
            if (Svc()->GetChnInfo(Camera("NVR Lobby", n), chn) == 0 && chn.type == CHANNEL_TYPE_ALARM_IN)
                alarmIn = chn.id;
        }
        DropFromTree(page, alarmIn, TREE_NODE_ALARM_IN, QPointF(-500, 300));
        ORVANE_RETURN_IF_FAILED();
        page->ChannelTree()->findChildren<QPushButton*>(QStringLiteral("btnBigIcon")).at(0)->click();
        long long floor2 = 0;
        std::list<COrgBean> orgs;
        Svc()->OrgGetOrgList(2, orgs); // below Main Building
        for (const COrgBean& org : orgs) {
            if (org.name == "Floor 2")
                floor2 = org.id;
        }
        DropFromTree(page, floor2, TREE_NODE_ORG, QPointF(-200, 100));
        ORVANE_RETURN_IF_FAILED();
        // Six items: the camera, the alarm input, and four points from the organisation drop. The
        // camera sits at y -300 and the alarm input at 300, so neither can fall on the drop's row
        // near y 100.
        QTRY_COMPARE(canvas->Items().size(), 6);
        CEmapBean map;
        QCOMPARE(Svc()->EmapGetElement(root, map), 0);
        // Floor 2's two cameras, 50 apart on the row of the drop.
        QList<int> xs;
        // The row is taken from the last stored point, so this relies on the organisation's points
        // being appended last. The tolerance of 1 allows for rounding when the drop position is
        // mapped.
        const int row = map.points.back().y;
        for (const CEmapPointBean& p : map.points) {
            if (p.y == row)
                xs << p.x;
        }
        QCOMPARE(xs.size(), 4);
        QCOMPARE(xs[1] - xs[0], 50);
        QVERIFY(qAbs(row - 100) <= 1);

        // Add Hot Zone on the annex picture.
        modals.Then(MakeMap(QStringLiteral("Annex"), QStringLiteral("annex")));
        // The hot zone becomes a seventh item on the root map, made from the annex picture through
        // the same map editor.
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnAddArea")), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        QTRY_COMPARE(canvas->Items().size(), 7);

        // Drag the camera, zoom, scroll.
        MapGraphicsItem* cam = nullptr;
        // Found by the linked channel id, so any other item on the same channel would replace it;
        // the last match wins.
        for (MapGraphicsItem* item : canvas->Items()) {
            if (item->point.linkedId == Camera("NVR Lobby", 1))
                cam = item;
        }
        QVERIFY(cam);
        DragItem(canvas, cam, QPoint(70, 40));
        QTest::mouseClick(canvas->findChild<QPushButton*>(QStringLiteral("MapZoomIn")), Qt::LeftButton);
        const int zoom = canvas->ZoomValue();
        // The view's scroll ranges are in view pixels around the picture's centre.
        QScrollBar* hs = canvas->horizontalScrollBar();
        QScrollBar* vs = canvas->verticalScrollBar();
        // After the zoom-in, both scroll ranges must be non-empty, or the values set below could
        // not be told apart from defaults.
        QVERIFY(hs->maximum() > hs->minimum() && vs->maximum() > vs->minimum());
        // For example, with a horizontal range of -300 to 300, the value becomes -300 + 600 / 3 =
        // -100, a point that is neither end nor centre.
        hs->setValue(hs->minimum() + (hs->maximum() - hs->minimum()) / 3);
        vs->setValue(vs->minimum() + (vs->maximum() - vs->minimum()) / 4);
        const int h = hs->value();
        const int v = vs->value();
        // Read from the service without waiting, so zoom and scroll are expected to be saved as
        // soon as they change.
        const CEmapBean left = [root] {
            CEmapBean m;
            Svc()->EmapGetElement(root, m);
            return m;
        }();
        QCOMPARE(left.hPos, h);
        QCOMPARE(left.vPos, v);
        QCOMPARE(left.zoom, zoom);
        QMap<long long, QPointF> positions;
        for (MapGraphicsItem* item : canvas->Items())
            positions[item->point.id] = QPointF(item->point.x, item->point.y);

        // A restart of the service and the client: everything as left.
        e2e::StopClient(m_pFrame);
        QCOMPARE(Svc()->CleanupService(), 0);
        QCOMPARE(Svc()->StartupService(), 0);
        page = OpenPage();
        QVERIFY(page);
        canvas = page->Canvas();
        QVERIFY(page->HasRootMap());
        QVERIFY(page->IsReviewMode()); // a root map exists now
        QCOMPARE(canvas->CurrentMap().id, root);
        // The zoom is waited for and applied first; the scroll values only make sense at the
        // restored zoom.
        QTRY_COMPARE(canvas->ZoomValue(), zoom);
        QCOMPARE(canvas->horizontalScrollBar()->value(), h);
        QCOMPARE(canvas->verticalScrollBar()->value(), v);
        QCOMPARE(canvas->Items().size(), 7);
        for (MapGraphicsItem* item : canvas->Items()) {
            QCOMPARE(QPointF(item->point.x, item->point.y), positions.value(item->point.id));
            // The item's scene position, truncated to whole numbers, must equal the stored integer
            // coordinates; the check before it compares the stored point itself.
            QCOMPARE(QPointF(static_cast<int>(item->pos().x()), static_cast<int>(item->pos().y())),
                positions.value(item->point.id));
        }
        CEmapPic kept;
        // A map's linkedId is the id of its picture, whose local file must still load after the
        // originals were deleted.
        QCOMPARE(Svc()->PicGetElement(canvas->CurrentMap().linkedId, kept), 0);
        QVERIFY(!QImage(kept.LocalFileName).isNull());
    }

    void reviewWithAlarms()
    {
        // The demo's floor plan: cameras, an alarm input and a server room.
        QCOMPARE(simctl::ResetSite(), 0);
        MapForm* page = OpenPage();
        QVERIFY(page);
        MapWidget* canvas = page->Canvas();
        QVERIFY(page->IsReviewMode());
        auto itemOf = [canvas](long long chn) -> MapGraphicsItem* {
            for (MapGraphicsItem* item : canvas->Items()) {
                // Only point items are returned, so a hot zone never stands in for a camera.
                if (item->point.kind == EMAP_KIND_POINT && item->point.linkedId == chn)
                    return item;
            }
            return nullptr;
        };
        MapGraphicsItem* cam = itemOf(Camera("NVR Lobby", 1));
        QVERIFY(cam);

        // An alarm on a placed camera blinks its dot; one inside the server room blinks the zone.
        const long long alarm = simctl::RaiseAlarmOn(Camera("NVR Lobby", 1), ALARM_TYPE_MOTION_START);
        simctl::RaiseAlarmOn(Camera("NVR Lobby", 5), ALARM_TYPE_MOTION_START);
        QTRY_VERIFY(cam->isAlarming);
        MapGraphicsItem* zone = nullptr;
        for (MapGraphicsItem* item : canvas->Items()) {
            if (item->IsHotZone())
                zone = item;
        }
        QVERIFY(zone);
        // Camera 5 is not a dot on this map; its alarm shows through the hot zone.
        QTRY_VERIFY(zone->isAlarming); // the second alarm may come a little later
        // The blink may already have ticked: a toggle, then the timer's own tick back.
        const bool dotShown = cam->isDotShown;
        cam->ShowHideDot();
        QCOMPARE(cam->isDotShown, !dotShown);
        QTRY_COMPARE(cam->isDotShown, dotShown);

        // Show Alarm Info lists it; Clear Alarm clears it in the service.
        cam->ReviewMenu()->actions().at(2)->trigger();
        MapAlarmDlg* texts = canvas->AlarmDlg();
        QVERIFY(texts->isVisible());
        CAlarmBean raised;
        QCOMPARE(Svc()->AlarmGetElement(alarm, raised), 0);
        QTRY_VERIFY(texts->Text().startsWith(QString::fromStdString(raised.alarmTime)));
        cam->ReviewMenu()->actions().at(3)->trigger();
        std::list<long long> left;
        // Clearing must remove the alarm from the service's relations for this point, not just
        // stop the blink.
        QCOMPARE(Svc()->EmapGetRelatedAlarm(cam->point.id, left), 0);
        QVERIFY(left.empty());
        QTRY_VERIFY(!cam->isAlarming);

        // Live View plays the whole channel id; four pop-ups at most.
        cam->ReviewMenu()->actions().at(0)->trigger();
        QVERIFY(cam->liveWdt);
        QVERIFY(cam->liveWdt->isVisible());
        QTRY_COMPARE(PlayedChannel(cam->liveWdt), Camera("NVR Lobby", 1));
        QList<MapGraphicsItem*> videos;
        for (MapGraphicsItem* item : canvas->Items()) {
            if (item->chnType == CHANNEL_TYPE_VIDEO && item != cam)
                videos << item;
        }
        QVERIFY(videos.size() >= 4);
        // The camera's own pop-up plus three more reach the limit of four. The fourth preview is
        // refused, so videos[3] gets no pop-up and the count stays at 4.
        for (int i = 0; i < 4; ++i)
            videos[i]->preview();
        QCOMPARE(canvas->CountLiveWdt(), 4);
        QVERIFY(!videos[3]->liveWdt);
        page->findChild<QPushButton*>(QStringLiteral("btnClearSel"))->click();
        QCOMPARE(canvas->CountLiveWdt(), 0);

        // Playback opens on the channel.
        cam->ReviewMenu()->actions().at(1)->trigger();
        QVERIFY(canvas->PlaybackDlg()->isVisible());
        QVERIFY(canvas->PlaybackDlg()->Page()->GetSelIdList().contains(Camera("NVR Lobby", 1)));
        // Closed so that the visibility check after the chooser shows a new opening.
        canvas->PlaybackDlg()->OnCloseWindow();

        // The chooser: Select, a rubber band over everything, Playback of the cameras.
        // (Its answerer ends with it: the alarm pop-up further on is no dialog to answer.)
        {
            ModalSteps modals;
            modals.Then([](QWidget* w) {
                auto* list = qobject_cast<MapSelList*>(w);
                QVERIFY2(list, w->metaObject()->className());
                QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("btnStep")), Qt::LeftButton);
            });
            // Checking Select arms the rubber band. Its corners, 3 pixels inside the viewport,
            // cover everything shown, and the release opens the chooser that the step above
            // answers.
            page->findChild<QPushButton*>(QStringLiteral("btnSel"))->click();
            Mouse(canvas, QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton);
            Mouse(
                canvas, QEvent::MouseMove, QPoint(canvas->width() - 3, canvas->height() - 3), Qt::LeftButton);
            Mouse(canvas, QEvent::MouseButtonRelease, QPoint(canvas->width() - 3, canvas->height() - 3),
                Qt::NoButton);
            ORVANE_RETURN_IF_FAILED();
            QVERIFY(canvas->PlaybackDlg()->isVisible());
            QVERIFY(canvas->PlaybackDlg()->Page()->GetSelIdList().size() >= 4);
            canvas->PlaybackDlg()->OnCloseWindow();
            // Select must uncheck itself once playback has been opened from the chooser.
            QVERIFY(!page->findChild<QPushButton*>(QStringLiteral("btnSel"))->isChecked());
        }

        // Locate from the map tree.
        for (MapGraphicsItem* item : canvas->Items())
            item->setSelected(false);
        MapRelation* tree = page->Relation();
        const QModelIndex node = tree->Model()->FindIndexById(cam->point.id, EMAP_NODE_POINT);
        QVERIFY(node.isValid());
        tree->View()->setCurrentIndex(node);
        QModelIndex pressed = node;
        // The view's button signal is emitted directly with the Locate id, as the tree's button
        // would emit it.
        emit tree->View()->click_left_button(EMAP_BTN_LOCATE, pressed);
        QVERIFY(cam->isSelected());

        // "Go to map" from the alarm pop-up: page 6 comes forward on the hot spot.
        m_pFrame->ShowPage(TAB_PAGE_HOME);
        AlarmViewWidget* view = m_pFrame->GetAlarmView();
        CAlarmBean linked;
        linked.sourceId = Camera("NVR Lobby", 6);
        linked.alarmType = ALARM_TYPE_MOTION_START;
        std::list<CLinkLiveBean> actions(1);
        actions.front().chnId = linked.sourceId;
        actions.front().duration = 20;
        simctl::RaiseLinkedAlarm(linked, actions);
        QTRY_VERIFY(view->isVisible());
        QTRY_COMPARE(view->GetCurrentAlarm().sourceId, linked.sourceId);
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnGotoMap")), Qt::LeftButton);
        QTRY_COMPARE(m_pFrame->GetTabWidget()->GetCurrentPageId(), int(TAB_PAGE_EMAP));
        MapGraphicsItem* inZone = nullptr;
        // The item is looked up inside the wait, because the canvas may switch to the map that
        // holds camera 6 and rebuild its items.
        QTRY_VERIFY((inZone = itemOf(Camera("NVR Lobby", 6))) != nullptr);
        QVERIFY(inZone->isSelected());

        // A channel on no map: the message, and the main window stays.
        m_pFrame->ShowPage(TAB_PAGE_HOME);
        QStringList notes;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
            [&notes](PopMsg& m) { notes << m.strMsg; });
        // Camera 12 is on no map, so the same button must show the message and leave the home page
        // in front.
        linked.sourceId = Camera("NVR Lobby", 12);
        actions.front().chnId = linked.sourceId;
        simctl::RaiseLinkedAlarm(linked, actions);
        QTRY_COMPARE(view->GetCurrentAlarm().sourceId, linked.sourceId);
        // Shown explicitly so the pop-up's button can be clicked for the second alarm.
        view->show();
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnGotoMap")), Qt::LeftButton);
        QTRY_VERIFY(notes.contains(QStringLiteral("The channel is not added on any map.")));
        QCOMPARE(m_pFrame->GetTabWidget()->GetCurrentPageId(), int(TAB_PAGE_HOME));
    }
};

ORVANE_TEST(TestEmapE2e);
#include "tst_emap.moc"
