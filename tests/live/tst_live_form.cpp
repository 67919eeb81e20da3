// The live page with its channel tree, history, play control bar and grid:
// cameras opened from the tree, the playing marks in every live tree, the
// stream menu, renaming cameras and groups, the history, saving the panes
// as a view, recording notices, full screen and the screen state restored.
#include <QtTest>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>

#include <QRadioButton>

#include "cut_texts.h"
#include "kit/custom_edit.h"
#include "kit/panelctrl_btn.h"
#include "kit/treemodel.h"
#include "live/history_panel.h"
#include "live/live_form.h"
#include "live/live_play_ctrl.h"
#include "live/live_video_chn_panel.h"
#include "live_test_util.h"
#include "modal_steps.h"
#include "popup_log.h"
#include "svc_codes.h"
#include "test_registry.h"
#include "video/live_video_manager.h"
#include "video/play_ctrl_layout.h"
#include "video/playing_channel_registry.h"
#include "video/video_play.h"
#include "video/video_play_types.h"

using namespace livetest;

namespace {

// The tree with its context menu kept instead of run.
class MenuPanel : public LiveVideoChnPanel {
public:
    // Texts of the actions of the last menu, in order; cleared at each RunMenu, so when no menu is
    // offered it keeps whatever the caller left in it.
    QStringList shown;

protected:
    // Called where the panel would run its context menu; the menu is never executed, only its
    // action texts are kept for the test.
    void RunMenu(QMenu& menu, const QPoint&) override
    {
        shown.clear();
        for (QAction* a : menu.actions())
            shown << a->text();
    }
};

QModelIndex IndexOf(DevicePanel* panel, qint64 id, int nodeType)
{
    return panel->GetTreeModel()->FindIndexById(id, nodeType);
}

// The playing mark is an overlay icon path on the channel's tree item; a channel with no item
// counts as unmarked.
bool HasPlayingSign(DevicePanel* panel, CHN_ID chn)
{
    const QModelIndex index = IndexOf(panel, chn, TREE_NODE_VIDEO);
    TreeItem* item = TreeModel::ItemFromIndex(index);
    return item && item->overlayIcons.contains(QStringLiteral(":/pic/status/playing_sign.png"));
}

// -1 for a missing pane, a failed status read or an idle window; otherwise the channel the service
// reports for the pane's window.
CHN_ID PaneChannel(LiveForm& page, int pane)
{
    const VideoPlay* p = page.GetVideoManager()->GetPane(pane);
    CPlayStatusBean status;
    if (!p || Svc()->AvPlayGetStatus(p->GetHwnd(), status) != 0 || status.playType == VIDEO_PLAY_IDLE)
        return -1;
    return status.chnId;
}

} // namespace

class TestLiveForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterVideoMetaTypes();
        qRegisterMetaType<CViewBean>("CViewBean");
    }
    void init() { QVERIFY(FreshSite()); }

    void doubleClickPlaysAndMarksInEveryTree()
    {
        LiveForm page1(0);
        // A second page is built but never shown or played; its tree must still get the playing
        // mark.
        LiveForm page2(2);
        page1.resize(1200, 800);
        page1.show();
        // Pane 1 is selected, so the double click must play there rather than in pane 0.
        page1.GetVideoManager()->SetSelPane(1);
        const CHN_ID dome = Dome();
        QModelIndex index = IndexOf(page1.GetChannelPanel(), dome, TREE_NODE_VIDEO);
        QVERIFY(index.isValid());
        page1.GetChannelPanel()->onTreeItemDoubleClicked(index);
        QTRY_COMPARE(PaneChannel(page1, 1), dome);
        CPlayStatusBean status;
        QCOMPARE(Svc()->AvPlayGetStatus(page1.GetVideoManager()->GetPane(1)->GetHwnd(), status), 0);
        // A play opened from the tree asks for the automatic stream.
        QCOMPARE(status.autoStream, 1);
        // The sign shows in the trees of both pages after one merged refresh.
        QTRY_VERIFY(HasPlayingSign(page1.GetChannelPanel(), dome));
        QTRY_VERIFY(HasPlayingSign(page2.GetChannelPanel(), dome));
        // The registry is static: one instance serves every LiveForm.
        QVERIFY(LiveForm::PlayingRegistry()->IsPlaying(dome));
        // And goes when the panes close.
        page1.GetVideoManager()->OnCloseAllInThread();
        QTRY_VERIFY(!LiveForm::PlayingRegistry()->IsPlaying(dome));
        QTRY_VERIFY(!HasPlayingSign(page2.GetChannelPanel(), dome));
    }

    void playingMap()
    {
        PlayingChannelRegistry* registry = LiveForm::PlayingRegistry();
        QSignalSpy refreshed(registry, &PlayingChannelRegistry::refresh_playing);
        LiveForm::AddPlayingChn(501, 0x9001);
        // Adding the same channel and pane twice counts once: three adds give two panes for
        // channel 501.
        LiveForm::AddPlayingChn(501, 0x9001);
        LiveForm::AddPlayingChn(501, 0x9002);
        // The three adds arrive within the registry's delay and merge into one refresh signal.
        QTRY_COMPARE(refreshed.count(), 1);
        QCOMPARE(registry->PanesOf(501).size(), 2);
        LiveForm::RemovePlayingPane(0x9001);
        // The channel stays playing while any pane still holds it; only removing the last pane
        // ends it and raises the second refresh.
        QVERIFY(registry->IsPlaying(501));
        LiveForm::RemovePlayingPane(0x9002);
        QVERIFY(!registry->IsPlaying(501));
        QTRY_COMPARE(refreshed.count(), 2);
        // Removing a pane never added emits nothing: after waiting the delay plus 100 ms the count
        // is still 2.
        LiveForm::RemovePlayingPane(0x9003);
        QTest::qWait(PlayingChannelRegistry::kRefreshDelayMs + 100);
        QCOMPARE(refreshed.count(), 2);
    }

    void doubleClickOnNodes_data()
    {
        QTest::addColumn<QString>("node"); // "group", "group filtered", "offline channel"
        QTest::addColumn<QStringList>("played"); // cameras opened, in order
        // The group's channels are played as 01, 02, 12, not in the order they were placed (12,
        // 01, 02).
        QTest::newRow("camera group") << "group" << QStringList { "Lobby Cam 01", "Lobby Cam 02", "Lobby Cam 12" };
        // Under a filter, only the group's channels matching it are played.
        QTest::newRow("camera group under a filter") << "group filtered" << QStringList { "Lobby Cam 12" };
        QTest::newRow("offline channel") << "offline channel" << QStringList();
    }
    void doubleClickOnNodes()
    {
        QFETCH(QString, node);
        QFETCH(QStringList, played);
        const long long group = simctl::AddLogicGroup(1, "Stairs");
        QVERIFY(group > 0);
        for (const char* name : { "Lobby Cam 12", "Lobby Cam 01", "Lobby Cam 02" })
            QCOMPARE(simctl::PlaceChannel(ChannelNamed(name), group), 0);
        LiveForm page(0);
        LiveVideoChnPanel* tree = page.GetChannelPanel();
        tree->ReloadTree();
        QList<std::list<CHN_ID>> groups;
        // play_group passes its list by non-const reference, so a lambda copies each list into
        // groups rather than a QSignalSpy.
        connect(tree, &LiveVideoChnPanel::play_group, this, [&groups](std::list<CHN_ID>& ids) { groups << ids; });
        QSignalSpy stream(tree, &LiveVideoChnPanel::play_stream);
        if (node == QLatin1String("offline channel")) {
            const CHN_ID chn = ChannelNamed("Lobby Cam 02");
            // With its status set offline, the channel's double click emits neither play_stream
            // nor play_group.
            QCOMPARE(simctl::SetChannelStatus(chn, SVC_ERR_CHANNEL_OFFLINE), 0);
            tree->ReloadTree();
            QModelIndex index = IndexOf(tree, chn, TREE_NODE_VIDEO);
            QVERIFY(index.isValid());
            tree->onTreeItemDoubleClicked(index);
            QCOMPARE(stream.count() + groups.size(), 0);
            return;
        }
        if (node == QLatin1String("group filtered"))
            tree->GetTreeModel()->SetFilter(QStringLiteral("Cam 12"));
        QModelIndex index = IndexOf(tree, group, TREE_NODE_GROUP);
        QVERIFY(index.isValid());
        tree->onTreeItemDoubleClicked(index);
        QCOMPARE(groups.size(), 1);
        QList<CHN_ID> expected;
        for (const QString& name : played)
            expected << ChannelNamed(name.toStdString());
        QCOMPARE(QList<CHN_ID>(groups.first().begin(), groups.first().end()), expected);
    }

    void streamMenuOffersTheChannelsStreams_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QStringList>("menu");
        // The menu lists one entry per stream the channel has, then Rename.
        QTest::newRow("recorder camera, two streams") << "Lobby Cam 01" << QStringList { "Main", "Sub", "Rename" };
        QTest::newRow("camera, three streams") << "PTZ Dome Entrance"
                                               << QStringList { "Main", "Sub", "Third", "Rename" };
    }
    void streamMenuOffersTheChannelsStreams()
    {
        QFETCH(QString, camera);
        QFETCH(QStringList, menu);
        MenuPanel tree;
        QSignalSpy stream(&tree, &LiveVideoChnPanel::play_stream);
        const CHN_ID chn = ChannelNamed(camera.toStdString());
        tree.onTreeItemRightClicked(QVariant::fromValue<qlonglong>(chn), TREE_NODE_VIDEO, QPoint());
        QCOMPARE(tree.shown, menu);
        // OnSub takes the place of choosing Sub: it emits play_stream with the channel of the last
        // right click and STREAM_TYPE_SUB.
        tree.OnSub();
        QCOMPARE(stream.count(), 1);
        QCOMPARE(stream.first().at(0).value<CHN_ID>(), chn);
        QCOMPARE(stream.first().at(1).toInt(), int(STREAM_TYPE_SUB));
        // Offline: no menu.
        QCOMPARE(simctl::SetChannelStatus(chn, SVC_ERR_CHANNEL_OFFLINE), 0);
        tree.shown.clear();
        tree.onTreeItemRightClicked(QVariant::fromValue<qlonglong>(chn), TREE_NODE_VIDEO, QPoint());
        QVERIFY(tree.shown.isEmpty());
    }

    void renameCamera_data()
    {
        QTest::addColumn<QString>("fault"); // the failing operation, or empty
        QTest::addColumn<QString>("expected"); // the camera's name afterwards
        QTest::addColumn<bool>("message");
        // An empty fault arms no failure; the name is then changed and no pop-up is shown.
        QTest::newRow("renamed") << "" << "Gate dome" << false;
        QTest::newRow("refused") << "GroupSetCamera" << "PTZ Dome Entrance" << true;
        // A failed GetChnInfo opens no dialog, so no modal step is queued; the name stays and one
        // pop-up is shown.
        QTest::newRow("unreadable") << "GetChnInfo" << "PTZ Dome Entrance" << true;
    }
    void renameCamera()
    {
        QFETCH(QString, fault);
        QFETCH(QString, expected);
        QFETCH(bool, message);
        PopupLog popups;
        const CHN_ID dome = Dome();
        MenuPanel tree;
        tree.onTreeItemRightClicked(QVariant::fromValue<qlonglong>(dome), TREE_NODE_VIDEO, QPoint());
        if (!fault.isEmpty())
            simctl::FailNext(fault.toStdString(), 1, SVC_ERR_DEVICE_OFFLINE);
        ModalSteps modals;
        if (fault != QLatin1String("GetChnInfo")) {
            modals.Then([](QWidget* w) {
                auto* edit = w->findChild<CustomEdit*>();
                // The dialog opens with the camera's name.
                QCOMPARE(edit->text(), QStringLiteral("PTZ Dome Entrance"));
                edit->setText(QStringLiteral("Gate dome"));
                QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            });
        }
        tree.OnModifyCamera();
        QVERIFY(modals.Done());
        CChannelBean chn;
        QCOMPARE(Svc()->GetChnInfo(dome, chn), 0);
        QCOMPARE(QString::fromStdString(chn.name), expected);
        QCOMPARE(popups.Count(), message ? 1 : 0);
    }

    void renameGroup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault"); // the failing operation, or empty
        QTest::addColumn<QString>("message"); // empty: none shown
        QTest::newRow("new name") << "Car park" << "" << "";
        // A name matching the default group's, written in other letter case, is refused with the
        // exists message and no rename.
        QTest::newRow("the default group's name") << "default GROUP" << "" << "The name already exists.";
        QTest::newRow("refused") << "Car park" << "GroupModifyElement" << "Disconnected.";
        // A failed read of the group opens no dialog but still shows the service's text.
        QTest::newRow("unreadable") << "Car park" << "GroupGetElement" << "Disconnected.";
    }
    void renameGroup()
    {
        QFETCH(QString, name);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        std::list<CGroupBean> groups;
        QCOMPARE(Svc()->GroupQueryElement(groups, 0), 0);
        // Picks the first group with id 2 or more; id 1 gets no menu at all, as checked below.
        const auto target = std::find_if(groups.begin(), groups.end(), [](const CGroupBean& g) { return g.id >= 2; });
        QVERIFY(target != groups.end());
        PopupLog popups;
        MenuPanel tree;
        // The root and the default group keep their names.
        tree.onTreeItemRightClicked(QVariant::fromValue<qlonglong>(1), TREE_NODE_GROUP, QPoint());
        QVERIFY(tree.shown.isEmpty());
        tree.onTreeItemRightClicked(QVariant::fromValue<qlonglong>(target->id), TREE_NODE_GROUP, QPoint());
        QCOMPARE(tree.shown, QStringList { QStringLiteral("Rename") });
        if (!fault.isEmpty())
            simctl::FailNext(fault.toStdString(), 1, SVC_ERR_DEVICE_OFFLINE);
        ModalSteps modals;
        // A group that cannot be read opens no dialog.
        if (fault != QLatin1String("GroupGetElement")) {
            modals.Then([name](QWidget* w) {
                w->findChild<CustomEdit*>()->setText(name);
                QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            });
        }
        tree.OnModifyGroup();
        QVERIFY(modals.Done());
        // No dialog appeared beyond the ones the test answered.
        QVERIFY(modals.unexpected.isEmpty());
        CGroupBean read;
        QCOMPARE(Svc()->GroupGetElement(target->id, read), 0);
        // Only the row with neither a failure nor a message expects the new name; every other row
        // expects the group's original name.
        const bool renamed = message.isEmpty() && fault.isEmpty();
        QCOMPARE(QString::fromStdString(read.name), renamed ? name : QString::fromStdString(target->name));
        QCOMPARE(popups.Texts(), message.isEmpty() ? QStringList() : QStringList { message });
    }

    void channelListFailureIsShown()
    {
        PopupLog popups;
        // Armed before the tree is built, so the channel load inside its construction fails;
        // cleared right after, so later calls go through.
        simctl::FailAlways("DevGetLogicChannelList", SVC_ERR_DEVICE_OFFLINE);
        LiveVideoChnPanel tree;
        simctl::ClearFaults();
        QVERIFY(popups.Count() >= 1);
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
    }

    void history()
    {
        HistoryPanel panel;
        QSignalSpy play(&panel, &HistoryPanel::play_live);
        std::list<CHN_ID> opened { Dome(), ChannelNamed("Lobby Cam 02") };
        panel.AddHistoryItems(opened);
        TreeModel* model = panel.GetTreeModel();
        // The top-level item at index (0, 0) is the history folder, and both opened channels land
        // under it.
        QModelIndex folder = model->index(0, 0);
        QCOMPARE(model->rowCount(folder), 2);
        // The folder is no channel.
        panel.OnTreeItemDoubleClicked(folder);
        QCOMPARE(play.count(), 0);
        QModelIndex first = model->FindIndexById(Dome(), TREE_NODE_VIDEO);
        panel.OnTreeItemDoubleClicked(first);
        QCOMPARE(play.count(), 1);
        QCOMPARE(play.first().at(0).value<CHN_ID>(), Dome());
        // A device removed from the site leaves the history at the next rebuild.
        QCOMPARE(simctl::RemoveDevice(CChannelBean::DevIdOf(Dome())), 0);
        panel.RefreshHistory();
        QCOMPARE(model->rowCount(model->index(0, 0)), 1);
        std::list<CHN_ID> kept;
        QCOMPARE(Svc()->HisGetHistoryList(kept), 0);
        QCOMPARE(kept.size(), size_t(1));
        // DelAllRecords empties the folder.
        panel.DelAllRecords();
        QCOMPARE(model->rowCount(model->index(0, 0)), 0);
    }

    void saveViewAsAndAgain()
    {
        PopupLog popups;
        LiveForm page(0);
        page.resize(1200, 800);
        page.show();
        page.GetVideoManager()->OnPlayStream(Dome(), STREAM_TYPE_AUTO);
        // Waits until pane 0 reports the dome before saving, so the saved view includes it.
        QTRY_COMPARE(page.GetVideoManager()->GetPane(0)->GetPlayStatus().chnId, Dome());
        // No current view: only Save As is offered.
        ModalSteps modals;
        modals.Then([](QWidget* w) {
            // With no current view the Save choice is disabled and only Save As can be used.
            QVERIFY(!w->findChild<QRadioButton*>(QStringLiteral("btnSave"))->isEnabled());
            w->findChild<CustomEdit*>(QStringLiteral("oViewName"))->setText(QStringLiteral("Entrance"));
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        QTest::mouseClick(page.GetPlayCtrl()->btnSaveAs, Qt::LeftButton);
        QVERIFY(modals.Done());
        QCOMPARE(popups.Last(), QStringLiteral("View saved successfully."));
        const qint64 id = page.GetCurViewId();
        QVERIFY(id > 0);
        CViewBean view;
        QCOMPARE(Svc()->ViewGetElement(id, view), 0);
        QCOMPARE(view.name, std::string("Entrance"));
        QCOMPARE(view.resMap[0].chnId, Dome());

        // Now the view is current: Save writes into it.
        page.GetVideoManager()->SetPaneLayout(VIDEO_LAYOUT_9);
        modals.Then([](QWidget* w) {
            auto* save = w->findChild<QRadioButton*>(QStringLiteral("btnSave"));
            QVERIFY(save->isChecked());
            // The Save choice names the current view in brackets and is preselected.
            QCOMPARE(save->text(), QStringLiteral("Save (Entrance)"));
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        QTest::mouseClick(page.GetPlayCtrl()->btnSaveAs, Qt::LeftButton);
        QVERIFY(modals.Done());
        QCOMPARE(page.GetCurViewId(), id);
        QCOMPARE(Svc()->ViewGetElement(id, view), 0);
        QCOMPARE(view.layout, int(VIDEO_LAYOUT_9));

        // A refused save is shown and changes nothing.
        simctl::FailNext("ViewAddElement", 1, SVC_ERR_DEVICE_OFFLINE);
        modals.Then([](QWidget* w) {
            w->findChild<QRadioButton*>(QStringLiteral("btnSaveAs"))->setChecked(true);
            w->findChild<CustomEdit*>(QStringLiteral("oViewName"))->setText(QStringLiteral("Other"));
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        QTest::mouseClick(page.GetPlayCtrl()->btnSaveAs, Qt::LeftButton);
        QVERIFY(modals.Done());
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
        QCOMPARE(page.GetCurViewId(), id);
        // The deleted current view is forgotten; another one is not.
        page.OnDeleteView(id + 1);
        QCOMPARE(page.GetCurViewId(), id);
        page.OnDeleteView(id);
        QCOMPARE(page.GetCurViewId(), qint64(-1));
    }

    void favouritesPlayAndStar()
    {
        LiveForm page(0);
        LiveVideoChnPanel* tree = page.GetChannelPanel();
        long long root = 0;
        QCOMPARE(Svc()->GetCollectRoot(root), 0);
        // Starred from the tree: the channel leaves the favourites.
        QCOMPARE(Svc()->AvAddChnsByOrg(root, { Dome() }), 0);
        tree->ReloadTree();
        TreeItem* node = TreeModel::ItemFromIndex(IndexOf(tree, Dome(), TREE_NODE_VIDEO));
        QVERIFY(node);
        // A favourite channel's first node button is the delete-favourite button.
        QCOMPARE(node->buttons.value(0).first, int(TREE_BTN_DEL_FAVORITE));
        emit tree->del_collect_chn(Dome());
        std::list<CChannelBean> kept;
        QCOMPARE(Svc()->DevGetLogicChannelList(root, CHANNEL_TYPE_VIDEO, 0, kept), 0);
        QVERIFY(kept.empty());
    }

    void recordingNotices()
    {
        PopupLog popups;
        LiveForm screen0(0);
        LiveForm screen2(2);
        CEventBean written;
        written.type = EVENT_LOCAL_RECORD_WRITTEN;
        written.strParam[0] = "/data/rec/Dome$1_20260101.ts";
        // Two events are injected on the live event group: a local recording written, carrying its
        // file path, and central recording stopped.
        simctl::InjectEvent(EVENT_GROUP_LIVE, written);
        CEventBean stopped;
        stopped.type = EVENT_CENTRAL_RECORD_STOPPED;
        simctl::InjectEvent(EVENT_GROUP_LIVE, stopped);
        // Waits for delivery first; QTRY_COMPARE then waits until both pop-ups arrived, even with
        // two pages listening.
        QVERIFY(simctl::WaitEventsDelivered());
        QTRY_COMPARE(popups.Count(), 2);
        const QList<PopMsg> all = popups.All();
        QCOMPARE(all[0].nType, int(PopMsg::TYPE_FILE));
        QCOMPARE(all[0].strMsg, QStringLiteral("Recording succeeded (Dome $1_20260101.ts)."));
        // The file pop-up carries the injected path unchanged, and its folder starts with that
        // path's directory.
        QCOMPARE(all[0].strFile, written.strParam[0]);
        QVERIFY(QString::fromStdString(all[0].strFolder).startsWith(QStringLiteral("/data/rec")));
        QCOMPARE(all[1].strMsg, QStringLiteral("Central recording stopped."));
    }

    void fullScreenAndEscape()
    {
        LiveForm page(0);
        page.resize(1200, 800);
        page.show();
        QSignalSpy full(&page, &PageForm::sig_full_screen);
        QTest::mouseClick(page.GetPlayCtrl()->btnFull, Qt::LeftButton);
        QTRY_VERIFY(page.IsFullScreen());
        QCOMPARE(full.count(), 1);
        QVERIFY(page.GetPlayCtrl()->btnFull->isChecked());
        QCOMPARE(page.GetPlayCtrl()->btnFull->toolTip(), QStringLiteral("Exit Full Screen"));
        // The bar sits on the screen's own bottom edge.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // In full screen the control bar's bottom edge lies on the primary screen's bottom edge.
        QCOMPARE(page.GetPlayCtrl()->geometry().bottom(), screen.bottom());
        // Escape is acted on at key release.
        QTest::keyRelease(&page, Qt::Key_Escape);
        QVERIFY(!page.IsFullScreen());
        QCOMPARE(full.count(), 2);
        QCOMPARE(page.GetPlayCtrl()->btnFull->toolTip(), QStringLiteral("Full Screen"));
        // Escape outside full screen does nothing.
        QTest::keyRelease(&page, Qt::Key_Escape);
        // Outside full screen no further full-screen signal is sent.
        QCOMPARE(full.count(), 2);
    }

    void fullScreenBarOnTheScreensBottom_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("bar");
        // The bar spans the screen's width at y = top + height - 42: 0 + 900 - 42 = 858, 1080 +
        // 1200 - 42 = 2238, and -768 + 768 - 42 = -42.
        QTest::newRow("screen at the origin") << QRect(0, 0, 1600, 900) << QRect(0, 858, 1600, 42);
        QTest::newRow("screen below another") << QRect(0, 1080, 1920, 1200) << QRect(0, 2238, 1920, 42);
        QTest::newRow("screen above and right") << QRect(1920, -768, 1024, 768) << QRect(1920, -42, 1024, 42);
    }
    void fullScreenBarOnTheScreensBottom()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, bar);
        QCOMPARE(LiveForm::FullScreenBarRect(screen, 42), bar);
    }

    void screenStateRestoredWhenOpen()
    {
        CViewBean view;
        view.name = "Night";
        view.layout = VIDEO_LAYOUT_9;
        QCOMPARE(Svc()->ViewAddElement(view), 0);
        LiveForm page(2);
        // The last screen state for page 2 is stored as 16 panes showing the Night view.
        QCOMPARE(Svc()->SetLastScreenState(2, VIDEO_LAYOUT_16, view.id), 0);
        QSignalSpy marked(&page, &LiveForm::cur_view_changed);
        page.InitPage();
        QCOMPARE(page.GetCurViewId(), qint64(-1)); // not open in a tab: nothing restored
        page.m_bOpen = true;
        page.InitPage();
        QCOMPARE(page.GetVideoManager()->GetCurLayout(), int(VIDEO_LAYOUT_16));
        QCOMPARE(page.GetCurViewId(), view.id);
        // cur_view_changed fires once, from the InitPage that restored the view.
        QCOMPARE(marked.count(), 1);
        // ResetPage forgets the current view.
        page.ResetPage();
        QCOMPARE(page.GetCurViewId(), qint64(-1));
    }

    void layoutPicker()
    {
        LiveForm page(0);
        page.resize(1200, 800);
        page.show();
        LivePlayCtrl* bar = page.GetPlayCtrl();
        QWidget* picker = bar->GetLayoutPicker();
        QTest::mouseClick(bar->btnLayout, Qt::LeftButton);
        QVERIFY(picker->isVisible());
        // Five pixel rows between the picker and the button.
        QCOMPARE(picker->geometry().bottom() + 1 + 5, bar->btnLayout->mapToGlobal(QPoint(0, 0)).y());
        QTest::mouseClick(bar->btnLayout, Qt::LeftButton);
        QVERIFY(!picker->isVisible());
        // A layout chosen there reaches the grid.
        emit bar->GetLayoutPicker()->OnClickLayout(VIDEO_LAYOUT_9);
        QCOMPARE(page.GetVideoManager()->GetCurLayout(), int(VIDEO_LAYOUT_9));
    }

    // The left column gives its room to the panel that is open: the closed
    // group keeps only its button bar, with no empty panel under it.
    void leftColumnRoomGoesToTheOpenPanel_data()
    {
        QTest::addColumn<QString>("button"); // pressed after the page shows; empty: as it opens
        QTest::newRow("channel tree") << QString();
        QTest::newRow("views") << QStringLiteral("btnView");
        QTest::newRow("sequence resources") << QStringLiteral("btnPatrol1");
        QTest::newRow("views, then the channel tree again") << QStringLiteral("btnView,btnChannel");
    }
    void leftColumnRoomGoesToTheOpenPanel()
    {
        QFETCH(QString, button);
        // With the client's style sheet and the page filled after the login,
        // as the running client shows it.
        cuttexts::ClientLook look(QStringLiteral("Eng"));
        LiveForm page(0);
        page.InitPage();
        page.resize(1600, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The comma-separated buttons are pressed in order; SkipEmptyParts makes the empty row
        // press none.
        for (const QString& name : button.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            auto* pressed = page.findChild<QPushButton*>(name);
            QVERIFY2(pressed, qPrintable(name));
            QTest::mouseClick(pressed, Qt::LeftButton);
        }
        auto* up = page.findChild<QStackedWidget*>(QStringLiteral("up_stackedWidget"));
        auto* bottom = page.findChild<QStackedWidget*>(QStringLiteral("bottom_stackedWidget"));
        QVERIFY(up && bottom);
        // The channel tree lives in the upper stack; when the last button pressed is another one,
        // the lower stack is open.
        const bool upOpen = button.isEmpty() || button.endsWith(QLatin1String("btnChannel"));
        QStackedWidget* open = upOpen ? up : bottom;
        QStackedWidget* closed = upOpen ? bottom : up;
        QTRY_VERIFY(open->isVisible() && !closed->isVisible());
        QWidget* closedFrame = closed->parentWidget();
        QWidget* closedBar = closedFrame->findChildren<PanelCtrlBtnGroup*>().value(0);
        QVERIFY(closedBar);
        QWidget* column = open->parentWidget()->parentWidget();
        // The closed frame may be at most 2 pixels taller than its button bar.
        QTRY_VERIFY2(closedFrame->height() <= closedBar->height() + 2,
            qPrintable(QStringLiteral("%1 px for a %2 px bar").arg(closedFrame->height()).arg(closedBar->height())));
        // The open stack gets the column minus the closed frame, a bar and up to 8 pixels of
        // margins.
        QTRY_VERIFY2(open->height() >= column->height() - closedFrame->height() - closedBar->height() - 8,
            qPrintable(QStringLiteral("%1 px of %2").arg(open->height()).arg(column->height())));
        // In the main window the closed group took half the column: neither it
        // nor its bar may grow, whatever the widgets around the column ask for.
        QVERIFY(!(closedFrame->sizePolicy().verticalPolicy() & QSizePolicy::GrowFlag));
        QVERIFY(!(closedBar->sizePolicy().verticalPolicy() & QSizePolicy::GrowFlag));
        QVERIFY(open->parentWidget()->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag);
    }

    void sequenceButtonsFollowTheSelectedPane()
    {
        LiveForm page(0);
        // With no sequence running in the selected pane, next and pause are disabled.
        page.updatePlayCtrl();
        LivePlayCtrl* bar = page.GetPlayCtrl();
        QVERIFY(!bar->btnNext->isEnabled());
        QVERIFY(!bar->btnPause->isEnabled());
        // SetSeqStatus(true, true) enables next and shows resume in place of pause;
        // SetSeqStatus(false, false) shows pause again.
        bar->SetSeqStatus(true, true);
        QVERIFY(bar->btnNext->isEnabled());
        QVERIFY(!bar->btnPause->isVisibleTo(bar) && bar->btnResume->isVisibleTo(bar));
        bar->SetSeqStatus(false, false);
        QVERIFY(bar->btnPause->isVisibleTo(bar) && !bar->btnResume->isVisibleTo(bar));
    }
};

ORVANE_TEST(TestLiveForm);
#include "tst_live_form.moc"
