// The wall toolbar against a real canvas: which buttons a wall offers, the
// tabs, the wall-wide commands, opening windows by layout, letting go of a
// canvas, window or pane that goes, and the service's refusals.
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

#include "common/txt_err_code.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_registry.h"
#include "tst_wall_ctrl_fixture.h"
#include "video/grid_item_widget.h"
#include "video/play_ctrl_layout.h"
#include "wall/wall_ctrl_led.h"
#include "wall/wall_query_record.h"

using namespace ctrltest;

namespace {

// The LED covers the wall's top-left strip, U wide and U / 4 tall. On success the service fills
// ledId, which is returned; any failure gives -1, which some cases check for with > 0.
COMMON_ID AddLed(WALL_ID wall)
{
    CVideoWallLEDBean led;
    led.left = 0;
    led.top = 0;
    led.right = U;
    led.bottom = U / 4;
    led.content = "Welcome";
    if (Svc()->VideoWallAddLED(wall, led) != 0)
        return -1;
    return led.ledId;
}

// The call's return code is ignored, so a failed read gives an empty list.
std::list<CVideoWallLEDBean> Leds(WALL_ID wall)
{
    std::list<CVideoWallLEDBean> leds;
    Svc()->VideoWallGetLEDList(wall, leds);
    return leds;
}

// isHidden reports the widget's own hidden flag, so a button counts as offered even while its page
// or the toolbar is not on screen; a null widget counts as not shown.
bool Shown(QWidget* w)
{
    return w && !w->isHidden();
}

// The error's text as the popup log records it, for comparing with the last popup.
QString ErrText(int code)
{
    return PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(code));
}

} // namespace

class TestWallCtrlPanel : public QObject {
    Q_OBJECT

private slots:
    // Every row starts on a site that FreshSite has just set up, so the walls and LEDs one row
    // makes don't reach the next.
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    // What the strip offers, by the wall's kind, its device and the canvas's use.
    void buttonsByWallAndMode_data()
    {
        QTest::addColumn<int>("wallType");
        QTest::addColumn<int>("freeWindow");
        QTest::addColumn<int>("openMode");
        QTest::addColumn<int>("ledLimit");
        QTest::addColumn<int>("mode");
        // Save, Open Window (and by coordinates, lock, unlock), Close All,
        // Splice, Renumber, Start and Stop All, the LED tab.
        QTest::addColumn<QList<bool>>("shown");
        const int op = SCENE_MODE_OPERATE;
        // The first two rows differ only in openMode, 3 against 2, and only Splice (shown[3])
        // follows it.
        QTest::newRow("QV wall") << int(VIDEO_WALL_TYPE_QV) << 1 << 3 << 4 << op
                                 << QList<bool> { true, true, true, false, true, true, true };
        QTest::newRow("QV wall, whole screens") << int(VIDEO_WALL_TYPE_QV) << 1 << 2 << 4 << op
                                                << QList<bool> { true, true, true, true, true, true, true };
        // A decoder wall with ledLimit 0 shows neither Renumber nor the LED tab.
        QTest::newRow("decoder wall") << int(VIDEO_WALL_TYPE_DC) << 1 << 1 << 0 << op
                                      << QList<bool> { true, true, true, false, false, true, false };
        // freeWindow 0 hides both the window-opening group and Close All.
        QTest::newRow("fixed windows") << int(VIDEO_WALL_TYPE_CARD) << 0 << 1 << 4 << op
                                       << QList<bool> { true, false, false, false, true, true, true };
        // A local canvas shows everything but Save.
        QTest::newRow("local") << int(VIDEO_WALL_TYPE_QV) << 1 << 2 << 4 << int(SCENE_MODE_LOCAL)
                               << QList<bool> { false, true, true, true, true, true, true };
        // A selecting canvas keeps only Save, Start and Stop All, and the LED tab.
        QTest::newRow("selecting") << int(VIDEO_WALL_TYPE_QV) << 1 << 2 << 4 << int(SCENE_MODE_SELECT)
                                   << QList<bool> { true, false, false, false, false, true, true };
    }
    void buttonsByWallAndMode()
    {
        QFETCH(int, wallType);
        QFETCH(int, freeWindow);
        QFETCH(int, openMode);
        QFETCH(int, ledLimit);
        QFETCH(int, mode);
        QFETCH(QList<bool>, shown);
        Toolbar::Options o;
        o.wallType = wallType;
        o.cap.freeWindow = freeWindow;
        o.cap.openMode = openMode;
        o.cap.ledLimit = ledLimit;
        o.mode = mode;
        Toolbar t(o);
        QVERIFY(t.panel->isEnabled());
        // A new binding starts on the window tab.
        QCOMPARE(t.panel->GetCurTab(), int(WallCtrlPanel::TAB_WINDOW));
        QCOMPARE(Shown(t.WallBtn("btnSavePanel")), shown[0]);
        // The divider next to Save is shown exactly when Save is.
        QCOMPARE(Shown(t.panel->findChild<QWidget*>(QStringLiteral("PlayCtrlDivider"))), shown[0]);
        // Split, Open Window, Lock and Unlock all follow shown[1].
        for (const char* name : { "btnSplitPanel", "btnOpenWnd", "btnLockPanel", "btnUnlockPanel" })
            QVERIFY2(Shown(t.WallBtn(name)) == shown[1], name);
        QCOMPARE(Shown(t.WallBtn("btnClosePanel")), shown[2]);
        QCOMPARE(Shown(t.WallBtn("btnSplitJointPanel")), shown[3]);
        QCOMPARE(Shown(t.WallBtn("btnSortByPosition")), shown[4]);
        QCOMPARE(Shown(t.WallBtn("btnPlayPanel")), shown[5]);
        QCOMPARE(Shown(t.WallBtn("btnStopPanel")), shown[5]);
        // The LED enable and disable buttons never show on the window tab.
        QVERIFY(!Shown(t.WallBtn("btnEnalePanel")));
        QVERIFY(!Shown(t.WallBtn("btnDisablePanel")));
        QCOMPARE(Shown(TextBtn(t.panel.get(), QStringLiteral("Virtual LED"))), shown[6]);
        QVERIFY(!Shown(TextBtn(t.panel.get(), QStringLiteral("Base Map"))));
        // The hosts reach their three buttons by name.
        QCOMPARE(t.panel->GetSaveButton()->objectName(), QStringLiteral("btnSavePanel"));
        QCOMPARE(t.panel->GetSplitJointButton()->objectName(), QStringLiteral("btnSplitJointPanel"));
        QCOMPARE(t.panel->GetSortByPosButton()->objectName(), QStringLiteral("btnSortByPosition"));
    }

    // The tabs switch the page and what the canvas shows; the current tab's
    // button folds the page area away and opens it again.
    void tabsSwitchPageAndCanvas()
    {
        Toolbar t;
        // The LED is added and the canvas rebuilt, so the LED page has a row to show.
        AddLed(t.wall);
        t.Build(SCENE_MODE_OPERATE);
        QPushButton* window = TextBtn(t.panel.get(), QStringLiteral("Window"));
        QPushButton* led = TextBtn(t.panel.get(), QStringLiteral("Virtual LED"));
        auto* stack = t.panel->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        QTest::mouseClick(led, Qt::LeftButton);
        QCOMPARE(t.panel->GetCurTab(), int(WallCtrlPanel::TAB_LED));
        QCOMPARE(stack->currentWidget(), t.panel->GetLedPage());
        // On the LED tab the canvas shows its LEDs, and Close All becomes Delete All LEDs.
        QCOMPARE(t.scene->GetShowType(), int(SHOW_LEDS));
        QVERIFY(led->isChecked() && !window->isChecked());
        QCOMPARE(t.WallBtn("btnClosePanel")->toolTip(), QStringLiteral("Delete All LEDs"));
        QVERIFY(Shown(t.WallBtn("btnEnalePanel")) && Shown(t.WallBtn("btnDisablePanel")));
        QVERIFY(!Shown(t.WallBtn("btnPlayPanel")) && !Shown(t.WallBtn("btnSplitPanel")));
        // Clicking the tab that is already current folds the stack away; clicking it again brings
        // it back.
        QTest::mouseClick(led, Qt::LeftButton);
        QVERIFY(stack->isHidden());
        QTest::mouseClick(led, Qt::LeftButton);
        QVERIFY(!stack->isHidden());
        QTest::mouseClick(window, Qt::LeftButton);
        QCOMPARE(stack->currentWidget(), t.panel->GetCtrlWindow());
        QCOMPARE(t.scene->GetShowType(), int(SHOW_WINDOWS));
        QCOMPARE(t.WallBtn("btnClosePanel")->toolTip(), QStringLiteral("Close All Windows"));
        // A canvas that shows its LEDs is bound on the LED tab.
        t.scene->SetShowType(SHOW_LEDS);
        t.panel->SetWallScene(t.scene.get());
        QCOMPARE(t.panel->GetCurTab(), int(WallCtrlPanel::TAB_LED));
        // Binding a canvas that already shows LEDs also loads its one LED into the toolbar's list.
        QCOMPARE(t.panel->GetLedList().size(), size_t(1));
    }

    // The LED page lists the canvas's LEDs; its requests reach the canvas.
    void ledPageRequestsReachTheCanvas_data()
    {
        QTest::addColumn<QString>("request");
        QTest::newRow("add") << "add";
        QTest::newRow("edit") << "edit";
        QTest::newRow("delete") << "delete";
        QTest::newRow("disable") << "disable";
    }
    void ledPageRequestsReachTheCanvas()
    {
        QFETCH(QString, request);
        Toolbar t;
        // The LED is added before the canvas is built, so the page's table starts with one row.
        const COMMON_ID led = AddLed(t.wall);
        t.Build(SCENE_MODE_OPERATE);
        WallCtrlLed* page = t.panel->GetLedPage();
        QCOMPARE(page->Table()->rowCount(), 1);
        QString dialogClass;
        ModalScript script;
        // The step records the class of whatever modal widget opens and rejects it if it is a
        // dialog.
        script.Then([&dialogClass](QWidget* w) {
            dialogClass = QString::fromLatin1(w->metaObject()->className());
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
        });
        if (request == QLatin1String("add"))
            emit page->sig_AddLed();
        else if (request == QLatin1String("edit"))
            emit page->sig_EditLed(led);
        else if (request == QLatin1String("delete"))
            emit page->sig_DelLed(led);
        else
            emit page->sig_EnableLed(led, false);
        if (request == QLatin1String("add") || request == QLatin1String("edit")) {
            // The canvas asks for the LED's settings; cancelled, nothing changes.
            QCOMPARE(script.Pending(), 0);
            QCOMPARE(dialogClass, QStringLiteral("WallLedInfo"));
            QCOMPARE(int(Leds(t.wall).size()), 1);
        } else if (request == QLatin1String("delete")) {
            // Delete and disable act on the wall itself, removing the LED or leaving it with
            // enabled 0.
            QVERIFY(Leds(t.wall).empty());
        } else {
            QCOMPARE(Leds(t.wall).front().enabled, 0);
        }
        // Without a canvas the requests act on nothing.
        t.panel->SetWallScene(nullptr);
        // Unbinding empties the LED table.
        QCOMPARE(page->Table()->rowCount(), 0);
        // These emits have no canvas to act on; the case only needs them to go through without
        // failing.
        emit page->sig_DelLed(led);
        emit page->sig_AddLed();
    }

    // The same button closes every window, or on the LED tab deletes every LED.
    void closeFollowsTheTab_data()
    {
        QTest::addColumn<bool>("ledTab");
        QTest::newRow("windows") << false;
        QTest::newRow("LEDs") << true;
    }
    void closeFollowsTheTab()
    {
        QFETCH(bool, ledTab);
        Toolbar::Options o;
        Toolbar t(o);
        // The > 0 check makes sure a real LED exists, so the LED-tab row has something to delete.
        QVERIFY(AddLed(t.wall) > 0);
        t.Build(SCENE_MODE_OPERATE);
        if (ledTab)
            QTest::mouseClick(TextBtn(t.panel.get(), QStringLiteral("Virtual LED")), Qt::LeftButton);
        QTest::mouseClick(t.WallBtn("btnClosePanel"), Qt::LeftButton);
        // On the window tab the windows go and the LED stays; on the LED tab the LED goes and the
        // window stays.
        QCOMPARE(Leds(t.wall).empty(), ledTab);
        QCOMPARE(Scene(t.wall).windows.empty(), !ledTab);
    }

    // Unbinding keeps the wall's copies (the strip stays as it was) but no
    // canvas, window or pane.
    void noCanvasKeepsTheCopies()
    {
        Toolbar t;
        AddLed(t.wall);
        t.Build(SCENE_MODE_OPERATE);
        QTest::mouseClick(TextBtn(t.panel.get(), QStringLiteral("Virtual LED")), Qt::LeftButton);
        // A pane is selected first, so the case can check that unbinding drops it.
        t.Select(t.Pane(0));
        QVERIFY(t.panel->GetCurPane());
        t.panel->SetWallScene(nullptr);
        QVERIFY(!t.panel->GetWallScene());
        QVERIFY(!t.panel->GetCurPane());
        QVERIFY(!t.panel->GetCurScreen());
        // With no canvas bound, the toolbar falls back to the window tab and empties its LED list.
        QCOMPARE(t.panel->GetCurTab(), int(WallCtrlPanel::TAB_WINDOW));
        QVERIFY(t.panel->GetLedList().empty());
        // The wall's info is kept, so the buttons stay as that wall offered them.
        QCOMPARE(t.panel->GetWallInfo().id, t.wall);
        QVERIFY(t.panel->isEnabled());
        QVERIFY(Shown(t.WallBtn("btnSplitPanel")));
        // With no pane, the window page's Stop is disabled.
        QVERIFY(!t.WndBtn("WallBtnStop")->isEnabled());
    }

    // Another wall's canvas bound: the selection of the first does not stay.
    void anotherCanvasDropsTheSelection()
    {
        Toolbar t(LiveOn(Chn("NVR Lobby", 1)));
        t.Select(t.Pane(0));
        std::unique_ptr<WallScene> other = MakeCanvas(DcWall());
        // Binding the decoder wall's canvas drops the selected pane and takes that wall's info.
        t.panel->SetWallScene(other.get());
        QVERIFY(!t.panel->GetCurPane());
        QVERIFY(!t.WndBtn("WallBtnStop")->isEnabled());
        QCOMPARE(t.panel->GetWallInfo().id, DcWall());
        // Its own canvas again, with its selection: kept.
        t.panel->SetWallScene(t.scene.get());
        t.Select(t.Pane(0));
        t.panel->SetWallScene(t.scene.get());
        QCOMPARE(t.panel->GetCurPane(), t.Pane(0));
    }

    // A wall without an id disables the whole toolbar, both pages with it.
    void wallWithoutIdDisablesTheToolbar()
    {
        WallScene scene(false);
        CVideoWallInfo wall;
        // An id of 0 is what disables the toolbar and both its pages once the canvas is bound.
        wall.id = 0;
        wall.wallType = VIDEO_WALL_TYPE_QV;
        wall.columns = 2;
        wall.rows = 1;
        scene.SetWallInfo(wall, QvCap());
        WallCtrlPanel panel;
        panel.SetWallScene(&scene);
        QVERIFY(!panel.isEnabled());
        QVERIFY(!panel.GetCtrlWindow()->isEnabled());
        QVERIFY(!panel.GetLedPage()->isEnabled());
        // Before any canvas, the toolbar holds nothing and acts on nothing.
        WallCtrlPanel fresh;
        QVERIFY(!fresh.GetWallScene() && !fresh.GetCurPane());
        // A toolbar that has never had a canvas bound is disabled as well.
        QVERIFY(!fresh.isEnabled());
    }

    // The alarm-to-wall task dialog's use: no Save, no Playback, the LED tab
    // hidden until a later binding offers it again.
    void localModeHidesSaveAndLedTab()
    {
        Toolbar::Options o;
        o.mode = SCENE_MODE_LOCAL;
        Toolbar t(o);
        QPushButton* led = TextBtn(t.panel.get(), QStringLiteral("Virtual LED"));
        QVERIFY(Shown(led));
        // HideLedTab hides the tab until the next SetWallScene, which shows it again here.
        t.panel->HideLedTab();
        QVERIFY(!Shown(led));
        QVERIFY(!Shown(t.WallBtn("btnSavePanel")));
        t.Select(t.Pane(0));
        // Playback is not offered for the selected pane on a local canvas.
        QVERIFY(!Shown(t.WndText("Playback")));
        t.panel->SetWallScene(t.scene.get());
        QVERIFY(Shown(led));
    }

    // Opening windows by layout needs every screen bound.
    void splitNeedsEveryScreenBound_data()
    {
        QTest::addColumn<int>("unbound");
        QTest::newRow("12 of 12 bound") << 0;
        QTest::newRow("11 of 12 bound") << 1;
    }
    void splitNeedsEveryScreenBound()
    {
        QFETCH(int, unbound);
        Toolbar::Options o;
        o.columns = 3;
        o.rows = 4;
        // A 3 by 4 wall gives 12 screen bindings, checked on the device's wall info.
        Toolbar t(o);
        CVideoWallInfo wall = Wall(t.wall);
        QCOMPARE(int(wall.bindings.size()), 12);
        // The first unbound bindings are dropped from a copy, which is handed only to the canvas;
        // the device keeps all 12.
        for (int i = 0; i < unbound; ++i)
            wall.bindings.erase(wall.bindings.begin());
        t.scene->SetWallInfo(wall, Cap(t.wall));
        PopupLog popups;
        // The layout is picked straight through the picker, without opening it.
        t.panel->GetLayoutPicker()->OnClickLayout(VIDEO_LAYOUT_4);
        if (unbound) {
            QCOMPARE(popups.Last(),
                PopupLog::AsShown(QStringLiteral(
                    "Window opening is not allowed on areas that are not bound to any decoding channel.")));
            // Refused, the wall keeps the fixture's one window.
            QCOMPARE(int(Scene(t.wall).windows.size()), 1);
        } else {
            QCOMPARE(popups.Count(), 0);
            // QTRY waits until the device's scene holds the four windows opened.
            QTRY_COMPARE(int(Scene(t.wall).windows.size()), 4);
        }
    }

    // Open Window shows the layouts above the button; hiding the toolbar hides them.
    void layoutPickerOpensAboveTheButton()
    {
        Toolbar t;
        QPushButton* split = t.WallBtn("btnSplitPanel");
        QTest::mouseClick(split, Qt::LeftButton);
        PlayCtrlLayout* picker = t.panel->GetLayoutPicker();
        QVERIFY(picker->isVisible());
        const QPoint at = split->mapToGlobal(QPoint(0, 0));
        QCOMPARE(picker->geometry().left(), at.x());
        // QRect::bottom is top + height - 1, so the picker's last row sits 6 pixels above the
        // button's top edge; a button at global y 700 puts it at 694.
        QCOMPARE(picker->geometry().bottom(), at.y() - 6);
        QVERIFY(picker->GetMNCell() && !picker->GetMNCell()->isHidden()); // custom rows x columns offered
        // Hiding the toolbar must also hide the picker, which is checked as its own widget.
        t.panel->hide();
        QVERIFY(picker->isHidden());
    }

    // The wall-wide buttons reach every window or LED of the wall.
    void wallWideButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("lock all") << "btnLockPanel";
        QTest::newRow("unlock all") << "btnUnlockPanel";
        QTest::newRow("stop all") << "btnStopPanel";
        QTest::newRow("start all") << "btnPlayPanel";
        QTest::newRow("disable all LEDs") << "btnDisablePanel";
        QTest::newRow("enable all LEDs") << "btnEnalePanel";
    }
    void wallWideButtons()
    {
        QFETCH(QString, button);
        const CHN_ID chn = Chn("NVR Lobby", 1);
        Toolbar t(LiveOn(chn));
        const COMMON_ID led = AddLed(t.wall);
        // Each button first needs something to change: Unlock needs a locked window, Start a
        // stopped pane, Enable a disabled LED.
        if (button == QLatin1String("btnUnlockPanel"))
            QCOMPARE(Svc()->VideoWallSetLocked(t.wall, t.wnd, 1), 0);
        if (button == QLatin1String("btnPlayPanel"))
            QCOMPARE(Svc()->VideoWallStopPlay(t.wall, t.wnd, 0), 0);
        if (button == QLatin1String("btnEnalePanel"))
            QCOMPARE(Svc()->VideoWallLEDSetEnable(t.wall, led, 0), 0);
        // The canvas is rebuilt after that setup, so it reads the changed state.
        t.Build(SCENE_MODE_OPERATE);
        // The enable and disable buttons exist only on the LED tab, so that tab is opened for
        // them.
        if (button.contains(QLatin1String("Ena")) || button.contains(QLatin1String("Disable")))
            QTest::mouseClick(TextBtn(t.panel.get(), QStringLiteral("Virtual LED")), Qt::LeftButton);
        QPushButton* b = t.WallBtn(button.toLatin1().constData());
        QVERIFY(Shown(b));
        QTest::mouseClick(b, Qt::LeftButton);
        if (button == QLatin1String("btnLockPanel")) {
            QCOMPARE(DeviceWindow(t.wall, t.wnd).locked, 1);
        } else if (button == QLatin1String("btnUnlockPanel")) {
            QCOMPARE(DeviceWindow(t.wall, t.wnd).locked, 0);
        } else if (button == QLatin1String("btnStopPanel")) {
            // QTRY polls, because the play status only changes some time after the click.
            QTRY_COMPARE(DeviceSub(t.wall, t.wnd, 0).playStatus, int(WALL_PLAY_IDLE));
        } else if (button == QLatin1String("btnPlayPanel")) {
            QTRY_COMPARE(DeviceSub(t.wall, t.wnd, 0).playStatus, int(WALL_PLAY_LIVE));
            QCOMPARE(DeviceSub(t.wall, t.wnd, 0).chnId, chn);
        } else {
            // Enable All must leave the LED at 1 and Disable All at 0.
            QCOMPARE(Leds(t.wall).front().enabled, button == QLatin1String("btnEnalePanel") ? 1 : 0);
        }
    }

    // Whatever goes from under the toolbar, it lets go and its requests act on nothing.
    void letsGoOfWhatGoes_data()
    {
        QTest::addColumn<QString>("gone");
        QTest::newRow("the canvas is deleted") << "canvas";
        QTest::newRow("no canvas bound") << "unbound";
        QTest::newRow("the window is split again") << "split";
    }
    void letsGoOfWhatGoes()
    {
        QFETCH(QString, gone);
        Toolbar t(LiveOn(Chn("NVR Lobby", 1)));
        // Pane 1 is selected, so the case can see whether the toolbar lets it go.
        t.Select(t.Pane(1));
        QCOMPARE(t.panel->GetCurPane(), t.Pane(1));
        if (gone == QLatin1String("canvas")) {
            // Deleting the canvas must by itself clear the toolbar's scene pointer, with no call
            // to SetWallScene.
            t.scene.reset();
            QVERIFY(!t.panel->GetWallScene());
        } else if (gone == QLatin1String("unbound")) {
            t.panel->SetWallScene(nullptr);
        } else {
            // The one-pane layout rebuilds the window's panes, so the selected pane 1 no longer
            // belongs to it.
            QTest::mouseClick(t.WndBtn("WallScreen1"), Qt::LeftButton);
            QCOMPARE(DeviceWindow(t.wall, t.wnd).layout, int(VIDEO_LAYOUT_1));
        }
        // Running the pending deferred deletes makes deleteLater'd panes actually go before the
        // toolbar's pointer is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WallPane* held = t.panel->GetCurPane();
        if (gone == QLatin1String("split")) {
            // Only a pane of the window as it is now may stay selected.
            QVERIFY(!held || t.Screen()->GetPanes().contains(held));
            return;
        }
        QVERIFY(!held);
        QVERIFY(!t.panel->GetCurScreen());
        QVERIFY(!t.WndBtn("WallBtnStop")->isEnabled());
        QVERIFY(!t.WndBtn("WallBtnBottom")->isEnabled());
        // Every request now finds nothing to act on.
        PopupLog popups;
        // Every wall-wide button and every window-page button is clicked with nothing selected or
        // bound; none may reach the device.
        for (const char* name : { "btnSplitPanel", "btnOpenWnd", "btnClosePanel", "btnEnalePanel", "btnDisablePanel",
                 "btnLockPanel", "btnUnlockPanel", "btnPlayPanel", "btnStopPanel", "btnWindowPanel" })
            t.WallBtn(name)->click();
        for (const char* name : { "WallScreen1", "WallScreen4", "WallScreen9", "WallScreen16", "WallScreenLayout",
                 "WallBtnPlay", "WallBtnStop", "WallBtnBottom", "WallBtnLock", "WallFullScreen" })
            t.WndBtn(name)->click();
        for (const char* text : { "Live View", "Playback", "Close Window" })
            t.WndText(text)->click();
        // The page's signals are emitted directly, bypassing the buttons, and must act on nothing
        // too.
        emit t.Page()->live_view();
        emit t.Page()->stop_play();
        emit t.Page()->set_lock();
        emit t.Page()->pause_play(true);
        emit t.Page()->speed_play(PLAYBACK_SPEED_4X_FAST);
        t.panel->OnSetLayout(VIDEO_LAYOUT_4);
        // The device is unchanged: pane 0 still plays live and the wall keeps one window.
        QCOMPARE(DeviceSub(t.wall, t.wnd, 0).playStatus, int(WALL_PLAY_LIVE));
        QCOMPARE(int(Scene(t.wall).windows.size()), 1);
        QVERIFY(!t.panel->GetCurPane());
    }

    // On the wall page, another client removes the selected window: the
    // toolbar drops its window and pane.
    void letsGoOfAWindowAnotherClientRemoves()
    {
        Toolbar t(LiveOn(Chn("NVR Lobby", 1)));
        // The fixture's toolbar and canvas are dropped, so the wall page's canvas is the only one
        // bound below.
        t.panel.reset();
        t.scene.reset();
        std::unique_ptr<WallForm> page = MakePage();
        WallScene* canvas = CanvasOf(page.get(), t.wall);
        QVERIFY(canvas);
        WallCtrlPanel panel;
        panel.SetWallScene(canvas);
        // Like the fixture, the canvas's selection is forwarded to this toolbar.
        connect(canvas, &WallScene::select_changed, &panel, [&] { panel.SetCurPane(canvas->GetCurPane()); });
        t.Select(canvas->FindScreen(t.wnd)->GetPanes().at(1));
        QVERIFY(panel.GetCurPane());
        // The window is removed on the device, as another client would remove it, not through this
        // canvas.
        QCOMPARE(simctl::RemoveWallWindow(t.wall, t.wnd), 0);
        // QTRY waits until the canvas has dropped the window's screen.
        QTRY_VERIFY(!canvas->FindScreen(t.wnd));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!panel.GetCurPane());
        QVERIFY(!panel.GetCurScreen());
        // The canvas itself stays bound; only the window and pane are let go.
        QCOMPARE(panel.GetWallScene(), canvas);
        QVERIFY(!Btn(panel.GetCtrlWindow(), "WallBtnStop")->isEnabled());
        // Signals called as plain functions must now find no pane to act on.
        panel.GetCtrlWindow()->stop_play();
        panel.GetCtrlWindow()->set_bottom();
    }

    // Each refusal of the service the toolbar meets: its text is shown and
    // the wall and the toolbar stay as they were.
    void refusalsShowTheirText_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("button");
        QTest::newRow("lock") << "VideoWallSetLocked" << "WallBtnLock";
        QTest::newRow("layout") << "VideoWallSetLayout" << "WallScreen1";
        QTest::newRow("bottom") << "VideoWallSetLayer" << "WallBtnBottom";
        QTest::newRow("full screen") << "VideoWallMaxSubWnd" << "WallFullScreen";
        QTest::newRow("close window") << "VideoWallDelSceneWnd" << "Close Window";
        QTest::newRow("stop") << "VideoWallStopPlay" << "WallBtnStop";
        QTest::newRow("stop sequence") << "VideoWallStopSeqDisplay" << "WallBtnStop";
        QTest::newRow("pause sequence") << "VideoWallPauseSeqDisplay" << "WallBtnPlay";
        QTest::newRow("playback") << "VideoWallPlaybackByTime" << "Playback";
        QTest::newRow("disable LEDs") << "VideoWallLEDSetEnable" << "btnDisablePanel";
        QTest::newRow("delete LEDs") << "VideoWallDelLED" << "btnClosePanel";
    }
    void refusalsShowTheirText()
    {
        QFETCH(QString, op);
        QFETCH(QString, button);
        const CHN_ID chn = Chn("NVR Lobby", 1);
        Toolbar t(LiveOn(chn));
        // Something over the window, so that it can be sent to the bottom.
        PutWindow(t.wall, PosRect(0, 0, 2, 1), 0, 2);
        AddLed(t.wall);
        t.Build(SCENE_MODE_OPERATE);
        const bool sequence = op.contains(QLatin1String("Seq"));
        // Sequence rows start a tour on the window, so Stop and Pause act on a sequence rather
        // than a live play.
        if (sequence)
            t.Screen()->StartPatrol(FirstTour());
        const bool leds = op.contains(QLatin1String("LED"));
        // LED rows work on the LED tab, where their buttons are shown.
        if (leds)
            QTest::mouseClick(TextBtn(t.panel.get(), QStringLiteral("Virtual LED")), Qt::LeftButton);
        t.Select(t.Pane(0));
        ModalScript script;
        // The playback dialog gets yesterday at 12:00 with the recording source set to the center,
        // then is accepted, so the case reaches the failing playback call.
        script.Then([](QWidget* w) {
            auto* dialog = qobject_cast<WallQueryRecord*>(w);
            QVERIFY(dialog);
            dialog->m_selDate = QDate::currentDate().addDays(-1);
            dialog->m_nBeginTime = QDateTime(dialog->m_selDate, QTime(12, 0)).toSecsSinceEpoch();
            dialog->m_nRecordSrc = RECORD_SRC_CENTER;
            dialog->accept();
        });

        // The wall, its LEDs and the page's state are recorded before the click, to compare with
        // after the refusal.
        const CVideoWallScene before = Scene(t.wall);
        const std::list<CVideoWallLEDBean> ledsBefore = Leds(t.wall);
        const int kind = t.Page()->GetPlayKind();
        const bool lockChecked = t.WndBtn("WallBtnLock")->isChecked();
        const bool fullChecked = t.WndBtn("WallFullScreen")->isChecked();
        const bool playChecked = t.WndBtn("WallBtnPlay")->isChecked();

        PopupLog popups;
        // Only the next call of op fails, with a timeout; every other call goes through.
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_TIMEOUT);
        // Names starting "Wall" are window-page buttons found by object name, names starting "btn"
        // are toolbar buttons by object name, and any other name is a window-page button's text.
        QPushButton* b = button.startsWith(QLatin1String("Wall")) ? t.WndBtn(button.toLatin1().constData())
            : button.startsWith(QLatin1String("btn"))              ? t.WallBtn(button.toLatin1().constData())
                                                                   : TextBtn(t.Page(), button);
        // The button must be shown and enabled, or the click never reaches the failing call.
        QVERIFY2(Shown(b) && b->isEnabled(), qPrintable(button));
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(popups.Last(), ErrText(SVC_ERR_TIMEOUT));
        // Pending deferred deletes are run, so a pane rebuilt by mistake would show up in the
        // checks below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        if (leds) {
            // Refused, the LED count and the first LED's enabled flag stay as they were.
            QCOMPARE(Leds(t.wall).size(), ledsBefore.size());
            QCOMPARE(Leds(t.wall).front().enabled, ledsBefore.front().enabled);
            return;
        }
        if (op == QLatin1String("VideoWallPlaybackByTime")) {
            // The live play was stopped first; no playback is shown.
            QVERIFY(t.Page()->GetPlayKind() != int(WallCtrlWindow::PLAY_BACK));
            return;
        }
        const CVideoWallSceneWndBean held = DeviceWindow(t.wall, t.wnd);
        const CVideoWallSceneWndBean* was = nullptr;
        // The window's earlier state is looked up by id in the saved scene.
        for (const CVideoWallSceneWndBean& w : before.windows) {
            if (w.wndId == t.wnd)
                was = &w;
        }
        QVERIFY(was);
        // Lock, layout, layer, sequence and pause state, and pane 0's play status all stay as they
        // were on the device.
        QCOMPARE(held.locked, was->locked);
        QCOMPARE(held.layout, was->layout);
        QCOMPARE(held.layer, was->layer);
        QCOMPARE(held.seqId, was->seqId);
        QCOMPARE(held.seqPaused, was->seqPaused);
        QCOMPARE(held.subWnds.at(0).playStatus, was->subWnds.at(0).playStatus);
        QVERIFY(t.scene->FindScreen(t.wnd));
        // The toolbar keeps the same pane, play kind and button states, and Stop stays enabled.
        QCOMPARE(t.panel->GetCurPane(), t.Pane(0));
        QCOMPARE(t.Page()->GetPlayKind(), kind);
        QCOMPARE(t.WndBtn("WallBtnLock")->isChecked(), lockChecked);
        QCOMPARE(t.WndBtn("WallFullScreen")->isChecked(), fullChecked);
        QCOMPARE(t.WndBtn("WallBtnPlay")->isChecked(), playChecked);
        QVERIFY(t.WndBtn("WallBtnStop")->isEnabled());
    }
};

// The moc include below is required because this Q_OBJECT class is declared in a .cpp file.
ORVANE_TEST(TestWallCtrlPanel);
#include "tst_wall_ctrl_panel.moc"
