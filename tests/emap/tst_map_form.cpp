// The e-map page: the mode by the user's rights (and again on event 58),
// events that refresh the trees and the canvas, locating a channel, closing
// the tab, and each service failure the page meets: its text shown, the
// page's state kept.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "common/txt_err_code.h"
#include "emap/map_form.h"
#include "emap/map_graphics_item.h"
#include "emap/map_playback_dlg.h"
#include "emap/map_relation.h"
#include "emap/map_tree_wdt.h"
#include "emap/mapwidget.h"
#include "emap_test_util.h"
#include "kit/tree_item_bean.h"
#include "kit/treemodel.h"
#include "modal_steps.h"
#include "native_pane.h"
#include "popup_log.h"
#include "test_registry.h"
#include "video/widget_form.h"
#include "video/video_play.h"
#include "video/video_play_dlg.h"

using namespace emaptest;

namespace {

QPushButton* Mode(MapForm* page, const char* text)
{
    for (QPushButton* b : page->findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2"))) {
        if (b->text() == QLatin1String(text))
            return b;
    }
    return nullptr;
}

// The numbers the operator holds, with or without the two map rights.
std::vector<int> OperatorWith(bool view, bool edit)
{
    CUserBean user;
    simctl::GetUser("operator", user);
    std::vector<int> numbers;
    for (int n = 0; n <= 63; ++n) {
        if (n == 3 || n == 4)
            continue;
        if (Svc()->SessionQueryUserPermission(n))
            numbers.push_back(n);
    }
    if (view)
        numbers.push_back(4);
    if (edit)
        numbers.push_back(3);
    return numbers;
}

int PointsOn(long long mapId)
{
    CEmapBean map;
    Svc()->EmapGetElement(mapId, map);
    return static_cast<int>(map.points.size());
}

// The events a real double click gives on the item's icon.
void DoubleClickItem(MapWidget* canvas, const MapGraphicsItem* item)
{
    const QPoint at = canvas->mapFromScene(item->scenePos()) + item->iconRect.center();
    const QEvent::Type sequence[] = { QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease };
    for (const QEvent::Type type : sequence) {
        const bool down = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        QMouseEvent e(type, at, canvas->viewport()->mapToGlobal(at), Qt::LeftButton,
            down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas->viewport(), &e);
    }
}

bool PaneWindowInside(WidgetForm* popup)
{
    return nativepane::HandleInside(popup, popup->GetVideoPlayDlg()->GetVideoPlay()->GetHwnd());
}

CHN_ID PlayingChannel(VideoPlay* pane)
{
    CPlayStatusBean status;
    if (Svc()->AvPlayGetStatus(pane->GetHwnd(), status) != 0 || !status.playing)
        return 0;
    return status.chnId;
}

} // namespace

class TestMapForm : public EmapSuite {
    Q_OBJECT

private:
    std::unique_ptr<MapForm> NewPage()
    {
        auto page = std::make_unique<MapForm>();
        page->resize(1400, 850);
        return page;
    }

private slots:
    // A fresh site with the operator logged in.
    void init()
    {
        FreshSite();
        QCOMPARE(Svc()->SessionLogin("operator", "Operator#2026", 0), 0);
        // The fixtures are built with both map rights; a case takes them away itself.
        QCOMPARE(simctl::SetUserPermissions("operator", OperatorWith(true, true)), 0);
    }
    void cleanup() { Svc()->SessionLogout(); }

    void modeByRights_data()
    {
        QTest::addColumn<bool>("view");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("rootMap");
        QTest::addColumn<QString>("mode");
        QTest::newRow("view maps: review") << true << false << true << "review";
        QTest::newRow("edit maps: edit") << false << true << true << "edit";
        QTest::newRow("both with a root map: review") << true << true << true << "review";
        QTest::newRow("both without a root map: edit") << true << true << false << "edit";
        QTest::newRow("neither: no mode button") << false << false << true << "none";
    }
    void modeByRights()
    {
        QFETCH(bool, view);
        QFETCH(bool, edit);
        QFETCH(bool, rootMap);
        QFETCH(QString, mode);
        std::unique_ptr<MapFixture> f;
        if (rootMap) {
            f = std::make_unique<MapFixture>();
            QVERIFY(f->Ok());
        }
        QCOMPARE(simctl::SetUserPermissions("operator", OperatorWith(view, edit)), 0);
        auto page = NewPage();
        page->show();
        QCOMPARE(Mode(page.get(), "Map")->isVisibleTo(page.get()), view);
        QCOMPARE(Mode(page.get(), "Edit Map")->isVisibleTo(page.get()), edit);
        QCOMPARE(page->HasRootMap(), rootMap);
        if (mode != QLatin1String("none"))
            QCOMPARE(page->IsReviewMode(), mode == QLatin1String("review"));
        QCOMPARE(page->ChannelTree()->isVisible(), !page->IsReviewMode());
        // Without a root map the modes are locked and nothing is dropped or dragged.
        QCOMPARE(Mode(page.get(), "Map")->isEnabled(), rootMap);
        QCOMPARE(page->Canvas()->acceptDrops(), rootMap && !page->IsReviewMode());
    }

    // Event 58 applies the rights again: pop-ups close, the mode follows.
    void rightsChangedEvent()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        auto page = NewPage();
        page->show();
        QVERIFY(page->IsReviewMode());
        MapGraphicsItem* cam = page->Canvas()->ItemOf(f.cam1);
        cam->preview();
        QCOMPARE(page->Canvas()->CountLiveWdt(), 1);
        QCOMPARE(simctl::SetUserPermissions("operator", OperatorWith(false, true)), 0);
        CEventBean e;
        e.type = EVENT_RIGHTS_CHANGED;
        simctl::InjectEvent(EVENT_GROUP_EMAP, e);
        QTRY_VERIFY(!page->IsReviewMode());
        QVERIFY(!Mode(page.get(), "Map")->isVisibleTo(page.get()));
        QCOMPARE(page->Canvas()->CountLiveWdt(), 0);
    }

    // Device data events while the page is hidden are dropped; showing catches up once.
    void eventsRefreshTheMaps()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        auto page = NewPage();
        const int before = page->Relation()->RebuildCount();
        CEventBean data;
        data.type = EVENT_DEVICE_DATA_CHANGED;
        simctl::InjectEvent(EVENT_GROUP_DEVICE, data);
        QVERIFY(simctl::WaitEventsDelivered());
        QTest::qWait(700);
        QCOMPARE(page->Relation()->RebuildCount(), before);
        page->show();
        for (int i = 0; i < 3; ++i)
            simctl::InjectEvent(EVENT_GROUP_DEVICE, data);
        // The whole burst waits in the window's queue before the first of it
        // starts the delay, however slowly the machine delivers.
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_COMPARE(page->Relation()->RebuildCount(), before + 1);
        QTest::qWait(700);
        QCOMPARE(page->Relation()->RebuildCount(), before + 1);
        // A change of the maps, made by another user, reaches the canvas and the tree.
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        QVERIFY(Add(Element(f.root, EMAP_KIND_POINT, "Lobby Cam 8", Camera("NVR Lobby", 8))) > 0);
        QTRY_COMPARE(page->Canvas()->Items().size(), 5);
        // An alarm on a placed channel lights its item.
        simctl::RaiseAlarmOn(Camera("NVR Lobby", 8), ALARM_TYPE_MOTION_START);
        QTRY_VERIFY(page->Canvas()->Items().last()->isAlarming);
    }

    void locatingAChannel()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        const long long inZone = Add(Element(f.zone, EMAP_KIND_POINT, "Lobby Cam 3", Camera("NVR Lobby", 3)));
        auto page = NewPage();
        page->show();
        QVERIFY(page->LocateChnOnMap(Camera("NVR Lobby", 3)));
        QCOMPARE(page->Canvas()->CurrentMap().id, f.zone);
        QVERIFY(page->Canvas()->ItemOf(inZone)->isSelected());
        PopupLog popups;
        QVERIFY(!page->LocateChnOnMap(Camera("NVR Lobby", 12)));
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("The channel is not added on any map.")));
        QCOMPARE(page->Canvas()->CurrentMap().id, f.zone);
    }

    // A hot spot's pop-up opened by double-click, opened again while open,
    // and closed then opened: the pane's handle names a native window that
    // lies inside the shown pop-up (a handle left naming a window that is
    // gone shows nothing), the channel plays there, and a refused play says
    // why in the pane.
    void livePopupShowsItsPane_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("liveRight");
        QTest::newRow("opened") << "open" << true;
        QTest::newRow("opened again while open") << "open,open" << true;
        QTest::newRow("closed and opened again") << "open,close,open" << true;
        QTest::newRow("refused: no live right") << "open" << false;
    }
    void livePopupShowsItsPane()
    {
        QFETCH(QString, steps);
        QFETCH(bool, liveRight);
        MapFixture f;
        QVERIFY(f.Ok());
        const CHN_ID chn = Camera("NVR Lobby", 1);
        if (!liveRight)
            QCOMPARE(simctl::SetUserChannelRights("operator", chn, CHANNEL_RIGHT_PLAYBACK), 0);
        auto page = NewPage();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        MapWidget* canvas = page->Canvas();
        MapGraphicsItem* cam = canvas->ItemOf(f.cam1);
        QVERIFY(cam);
        for (const QString& step : steps.split(QLatin1Char(','))) {
            if (step == QLatin1String("close")) {
                QVERIFY(cam->liveWdt);
                cam->liveWdt->close();
                QVERIFY(!cam->liveWdt);
                continue;
            }
            DoubleClickItem(canvas, cam);
            QVERIFY(cam->liveWdt);
        }
        WidgetForm* popup = cam->liveWdt;
        QVERIFY(popup->isVisible());
        QVERIFY(PaneWindowInside(popup));
        VideoPlay* pane = popup->GetVideoPlayDlg()->GetVideoPlay();
        QLabel* text = pane->findChild<QLabel*>(QStringLiteral("label"));
        QVERIFY(text);
        if (liveRight) {
            QTRY_COMPARE(PlayingChannel(pane), chn);
            QVERIFY(!text->isVisibleTo(popup) || text->text().isEmpty());
        } else {
            // The pane's text names the channel and the reason, and shows.
            QString reason = TxtErrCode::GetInstance()->GetErrReason(SVC_ERR_NO_PERMISSION);
            if (reason.endsWith(QLatin1Char('.')))
                reason.chop(1);
            QTRY_VERIFY2(pane->GetErrorText().startsWith(QLatin1String("Lobby Cam 01:"))
                    && pane->GetErrorText().contains(reason, Qt::CaseInsensitive),
                qPrintable(pane->GetErrorText()));
            // The pane shows its text on its own next turn.
            QTRY_VERIFY(text->isVisibleTo(popup));
            QTRY_VERIFY(text->text().startsWith(QLatin1String("Lobby Cam 01:")));
        }
    }

    // Closing the tab closes every live pop-up, then the playback dialog.
    void closingTheTab()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        auto page = NewPage();
        page->show();
        page->Canvas()->ItemOf(f.cam1)->preview();
        page->Canvas()->ItemOf(f.cam2)->preview();
        QCOMPARE(page->Canvas()->CountLiveWdt(), 2);
        QTRY_VERIFY(page->findChild<QPushButton*>(QStringLiteral("btnClearSel"))->isEnabled());
        page->Canvas()->playbackVideo(Camera("NVR Lobby", 1));
        QVERIFY(page->Canvas()->PlaybackDlg()->isVisible());
        page->ResetPage();
        QCOMPARE(page->Canvas()->CountLiveWdt(), 0);
        QVERIFY(!page->Canvas()->PlaybackDlg()->isVisible());
        QVERIFY(!page->findChild<QPushButton*>(QStringLiteral("btnClearSel"))->isEnabled());
    }

    void serviceFailures_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("code");
        QTest::newRow("a hot spot refused") << "EmapAddElement" << SVC_ERR_NO_PERMISSION;
        QTest::newRow("the dropped channel's device unreadable") << "DevGetElement" << SVC_ERR_TIMEOUT;
        QTest::newRow("an organisation's cameras unreadable") << "GroupGetCameraList" << SVC_ERR_TIMEOUT;
        QTest::newRow("a device's channels unreadable") << "GetSubDevList" << SVC_ERR_REQUEST_TIMEOUT;
        QTest::newRow("hot spots not deleted") << "EmapDelHotPoints" << SVC_ERR_FILE_WRITE;
        QTest::newRow("the placing tree unreadable") << "DevGetChannelList" << SVC_ERR_TIMEOUT;
    }
    void serviceFailures()
    {
        QFETCH(QString, op);
        QFETCH(int, code);
        MapFixture f;
        QVERIFY(f.Ok());
        Svc()->SessionLogout();
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        auto page = NewPage();
        page->show();
        QTest::mouseClick(Mode(page.get(), "Edit Map"), Qt::LeftButton);
        QVERIFY(!page->IsReviewMode());
        PopupLog popups;
        ModalSteps modals;
        const int before = PointsOn(f.root);
        simctl::FailNext(op.toStdString(), 1, code);
        MapWidget* canvas = page->Canvas();
        if (op == QLatin1String("EmapAddElement") || op == QLatin1String("DevGetElement")) {
            canvas->DropNode(TREE_NODE_VIDEO, Camera("NVR Lobby", 9), 0, 0);
        } else if (op == QLatin1String("GroupGetCameraList")) {
            canvas->DropNode(TREE_NODE_ORG, OrgNamed("Lobby"), 0, 0);
        } else if (op == QLatin1String("GetSubDevList")) {
            canvas->DropNode(TREE_NODE_DEVICE, simctl::DeviceIdByName("NVR Parking"), 0, 0);
        } else if (op == QLatin1String("EmapDelHotPoints")) {
            canvas->ItemOf(f.cam1)->setSelected(true);
            modals.Answer(true);
            canvas->onDel();
        } else {
            page->ChannelTree()->hide();
            page->ChannelTree()->show(); // rebuilds the tree
        }
        QTRY_VERIFY(popups.Count() > 0);
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(code)));
        QCOMPARE(PointsOn(f.root), before);
        QCOMPARE(canvas->CurrentMap().id, f.root);
        QCOMPARE(canvas->Items().size(), before);
    }
};

ORVANE_TEST(TestMapForm);
#include "tst_map_form.moc"
