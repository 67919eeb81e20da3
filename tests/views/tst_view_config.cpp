// Saved views: the page, the editor with its panes and layout strip, the view
// panel beside the live panes (wired to a real live grid as the live page
// wires it), the save dialog, and the sequence panel.
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "kit/custom_edit.h"
#include "kit/table_view_ex.h"
#include "kit/tree_item.h"
#include "kit/treeviewex.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_registry.h"
#include "video/live_video_manager.h"
#include "video/play_select_stream.h"
#include "video/video_hooks.h"
#include "video/video_play.h"
#include "views/multi_seq_edit_dlg.h"
#include "views/patrol_dlg.h"
#include "views/patrol_list.h"
#include "views/patrol_panel.h"
#include "views/view_config_dlg.h"
#include "views/view_config_form.h"
#include "views/view_config_pane.h"
#include "views/view_config_panel.h"
#include "views/view_layout.h"
#include "views/view_panel.h"
#include "views/view_save_dlg.h"
#include "views_test_util.h"

using namespace viewstest;

// Declaring both beans as metatypes lets them travel in a QVariant, so a QSignalSpy can record the
// del_res arguments and value<CViewRes>() can read them back; initTestCase registers the same
// names at runtime.
Q_DECLARE_METATYPE(CViewBean)
Q_DECLARE_METATYPE(CViewRes)

namespace {

// Builds an unsaved custom view whose channel i goes to resMap key i, so pane order follows the
// list. Only chnId is set, and every other resource field keeps its default. For example,
// Custom("Twice", {chn, chn}) fills keys 0 and 1 with the same channel.
CViewBean Custom(const char* name, std::vector<CHN_ID> channels, int layout = VIDEO_LAYOUT_4)
{
    CViewBean view;
    view.name = name;
    view.layout = layout;
    for (size_t i = 0; i < channels.size(); ++i)
        view.resMap[static_cast<int>(i)].chnId = channels[i];
    return view;
}

// Asks the service for the play status behind the pane's window handle. The return code is
// ignored, so a failed query gives a default bean, and the caller's comparison then fails instead
// of this helper.
CPlayStatusBean Status(const VideoPlay* pane)
{
    CPlayStatusBean status;
    Svc()->AvPlayGetStatus(pane->GetHwnd(), status);
    return status;
}

// Builds a tree-drag payload: the pane reads type, id and lNodeType as dynamic properties, not as
// MIME formats. The caller owns the returned object, which is why every use wraps it in a
// unique_ptr.
QMimeData* NodeDrag(qint64 id, int nodeType)
{
    auto* mime = new QMimeData;
    mime->setProperty("type", 1002);
    mime->setProperty("id", QVariant::fromValue<qlonglong>(id));
    mime->setProperty("lNodeType", nodeType);
    return mime;
}

// What the live page wires between its panels and its grid.
struct LiveHost {
    // The grid is sized and initialised before the connections are made, then all three widgets
    // are shown. setCurPlayView feeds back into the view panel so the tree can mark the view the
    // grid is playing; the other connections carry play and sequence requests from the panels to
    // the grid.
    LiveHost()
    {
        grid.resize(800, 600);
        grid.Init(0, true, 0);
        QObject::connect(&views, &ViewPanel::play_view, &grid, &LiveVideoManager::OnPlayView);
        QObject::connect(&views, &ViewPanel::seq_display_default_view, &grid, &LiveVideoManager::OnPlayDefaultViewSeq);
        QObject::connect(&views, &ViewPanel::seq_display_custom_views, &grid, &LiveVideoManager::OnPlayCustomViewSeq);
        QObject::connect(&grid, &LiveVideoManager::setCurPlayView, &views, &ViewPanel::setCurView);
        QObject::connect(&patrols, &PatrolPanel::play_Patrol, &grid, &LiveVideoManager::OnPlayPatrol);
        grid.show();
        views.show();
        patrols.show();
    }
    // Members are constructed in declaration order, grid first, so the grid exists before the
    // panels whose signals target it.
    LiveVideoManager grid;
    ViewPanel views;
    PatrolPanel patrols;
};

} // namespace

// Each case runs between init and cleanup, so it starts on a freshly reset, logged-in demo site
// with an empty popup log.
class TestViewConfig : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pageListsCustomViews();
    void pageDeleteReportsTheBatch();
    void editorBuildsAViewEndToEnd();
    void batchAddFillsFromTheCurrentPane_data();
    void batchAddFillsFromTheCurrentPane();
    void paneDrops();
    void boundMarksCountBindings();
    void hiddenPanesKeepTheirResources();
    void editorRefusesAndKeepsState();
    void registerCodeOnlyForDevices();
    void viewPanelTree();
    void viewPanelRefusesDefaultViews_data();
    void viewPanelRefusesDefaultViews();
    void viewPanelSequenceOfCustomViews();
    void viewPanelFailures_data();
    void viewPanelFailures();
    void tourCyclesInItsPane();
    void sequencePanelMarksAndPermissions();
    void sequencePanelWallCallsAndDelete();
    void saveDialogChoices_data();
    void saveDialogChoices();
    void intervalStaysInRange_data();
    void intervalStaysInRange();

private:
    // Records the texts of pop-ups raised during a case. It is recreated in init, so Texts() holds
    // only the current case's messages.
    std::unique_ptr<PopupLog> m_pops;
};

// Runs once for the whole run, so every later spy or queued signal carrying these types can
// convert them.
void TestViewConfig::initTestCase()
{
    qRegisterMetaType<CViewBean>("CViewBean");
    qRegisterMetaType<CViewRes>("CViewRes");
    RegisterVideoMetaTypes();
}

// QVERIFY ends the case at once if the site cannot be reset or the login fails, so no case runs on
// stale data.
void TestViewConfig::init()
{
    QVERIFY(FreshSite());
    m_pops.reset(new PopupLog);
}

// The popup log is dropped before logout, so messages raised while the session ends are not
// recorded.
void TestViewConfig::cleanup()
{
    m_pops.reset();
    EndSite();
}

// The demo site holds three custom views: Lobby Overview, Entrances and Parking, as listed in
// viewPanelTree.
void TestViewConfig::pageListsCustomViews()
{
    ViewConfigForm page;
    ConfigTableModel* model = page.GetModel();
    // The default views are not listed, nor counted by the header check box.
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->columnCount(), 3);
    // With every listed row checked, the checked ids are exactly the three custom rows.
    model->CheckAll();
    QCOMPARE(model->CheckedIds().size(), 3);
    CViewBean view = Custom("Desk", { Chn("NVR Lobby", 1) });
    // The view is added through the service, not through the page. The page learns of it only from
    // the service event, which is why the row count is polled.
    QCOMPARE(Svc()->ViewAddElement(view), 0);
    QTRY_COMPARE(model->rowCount(), 4);
    QVERIFY(model->CheckedIds().isEmpty()); // the reload drops the checks
    QCOMPARE(model->Rows().last().id, qint64(view.id));
    // Another event of the group changes nothing.
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    CEventBean other;
    other.type = EVENT_VIEWS_CHANGED + 1;
    // The type is one past EVENT_VIEWS_CHANGED: it belongs to the same group but is a different
    // event. After delivery, the 20 ms wait gives any queued reload time to run before the
    // assertion.
    simctl::InjectEvent(EVENT_GROUP_VIEW, other);
    QVERIFY(simctl::WaitEventsDelivered());
    QTest::qWait(20);
    QCOMPARE(model->CheckedIds().size(), 1);
}

// The batch delete has three entries and only the second fails, once, with busy. So the summary
// counts 2 succeeded and 1 failed, and one row remains afterwards.
void TestViewConfig::pageDeleteReportsTheBatch()
{
    ViewConfigForm page;
    ConfigTableModel* model = page.GetModel();
    QCOMPARE(model->rowCount(), 3);
    model->CheckAll();
    simctl::FailEntriesOnce("ViewDelElements", { model->Rows().at(1).id }, SVC_ERR_BUSY);
    ModalScript script;
    // Answers the delete confirmation with yes, so the batch actually runs.
    script.Answer(true);
    page.findChild<QPushButton*>(QStringLiteral("btnDel"))->click();
    QCOMPARE(m_pops->Texts(), QStringList { "Result: 2 succeeded, 1 failed." });
    // The checks are cleared after the batch even though one entry failed.
    QVERIFY(model->CheckedIds().isEmpty());
    QTRY_COMPARE(model->rowCount(), 1);
    // A failed reload keeps what the table shows.
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    // The next view query fails once with busy. The reload triggered by the add below therefore
    // fails, adds the busy pop-up as the second text, and leaves both the single row and its check
    // in place.
    simctl::FailNext("ViewQueryElement", 1, SVC_ERR_BUSY);
    CViewBean view = Custom("Desk", { Chn("NVR Lobby", 1) });
    QCOMPARE(Svc()->ViewAddElement(view), 0);
    QTRY_COMPARE(m_pops->Texts().size(), 2);
    QCOMPARE(m_pops->Texts().last(), QStringLiteral("The task is being processed."));
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->CheckedIds().size(), 1);
}

void TestViewConfig::editorBuildsAViewEndToEnd()
{
    // Two channels dragged, two by Batch Add with "Sub", layout 4, saved.
    ViewConfigDlg dialog(nullptr);
    dialog.show();
    // Layout 4 yields four panes. Each resource below lands in one of them.
    dialog.OnSetLayout(VIDEO_LAYOUT_4);
    QCOMPARE(dialog.GetPaneCountOfLayout(), 4);
    dialog.findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Four"));
    const CHN_ID a = Chn("NVR Lobby", 1), b = Chn("NVR Lobby", 2), c = Chn("NVR Lobby", 3), d = Chn("NVR Lobby", 4);
    // Each drag carries a channel node. Dropping onto a pane binds it and makes that pane current.
    std::unique_ptr<QMimeData> dragA(NodeDrag(a, TREE_NODE_VIDEO)), dragB(NodeDrag(b, TREE_NODE_VIDEO));
    dialog.GetPane(0)->DropData(dragA.get());
    dialog.GetPane(1)->DropData(dragB.get());
    QCOMPARE(dialog.GetCurrentPane(), dialog.GetPane(1));
    QCOMPARE(dialog.GetPane(0)->GetText(), QStringLiteral("Live: Lobby Cam 01"));
    // Pane 2 becomes current, so Batch Add fills c into pane 2 and d into pane 3 in the panel's
    // checked order.
    dialog.OnSelPane(dialog.GetPane(2));
    QList<CHN_ID> checked { c, d };
    dialog.GetChannelPanel()->SetCheckedChns(checked, TREE_NODE_VIDEO, false);
    ModalScript script;
    // The script answers the stream dialog that Batch Add opens modally: it picks Sub and
    // confirms.
    script.Then([](QWidget* w) {
        auto* box = w->findChild<QComboBox*>();
        QVERIFY(box);
        box->setCurrentIndex(box->findData(STREAM_TYPE_SUB));
        w->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    dialog.OnBatchAdd();
    // Zero pending steps proves the stream dialog actually appeared and was handled.
    QCOMPARE(script.Pending(), 0);
    QList<CHN_ID> none;
    // A successful Batch Add clears the channel panel's checks.
    QVERIFY(!dialog.GetChannelPanel()->GetCheckedChns(none, false));
    dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    std::list<CViewBean> views;
    QCOMPARE(Svc()->ViewQueryElement(views, 1), 0);
    const CViewBean saved = views.back();
    QCOMPARE(saved.name, std::string("Four"));
    QCOMPARE(saved.layout, int(VIDEO_LAYOUT_4));
    // The saved view always carries 64 resource slots, whatever the layout. Only the first four
    // are filled here.
    QCOMPARE(saved.resMap.size(), size_t(64));
    // A dragged channel keeps the AUTO stream a drop assigns, while Batch Add stored Sub for pane
    // 3.
    QCOMPARE(saved.resMap.at(0).stream, int(STREAM_TYPE_AUTO));
    QCOMPARE(saved.resMap.at(3).chnId, d);
    QCOMPARE(saved.resMap.at(3).stream, int(STREAM_TYPE_SUB));

    // It shows in the live view tree; Play opens the four in a live grid.
    LiveHost host;
    const QModelIndex node = FindNode(host.views.GetTreeModel(), TREE_NODE_ANY, "Four");
    QVERIFY(node.isValid());
    QModelIndex index = node;
    host.views.OnPlayView(index);
    QCOMPARE(host.grid.GetCurLayout(), int(VIDEO_LAYOUT_4));
    const QList<CHN_ID> expected { a, b, c, d };
    for (int pane = 0; pane < 4; ++pane)
        QTRY_COMPARE(Status(host.grid.GetPane(pane)).chnId, expected.at(pane));
    QCOMPARE(Status(host.grid.GetPane(3)).streamType, int(STREAM_TYPE_SUB));
    QCOMPARE(host.views.GetCurView().id, saved.id);
    const TreeItem* item = TreeModel::ItemFromIndex(FindNode(host.views.GetTreeModel(), TREE_NODE_ANY, "Four"));
    // The grid's setCurPlayView reaches the view panel and switches the played view's icon to its
    // selected variant.
    QCOMPARE(item->icon, QStringLiteral(":/pic/custom_view/custom_view_sel.png"));
}

void TestViewConfig::batchAddFillsFromTheCurrentPane_data()
{
    QTest::addColumn<int>("stream");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("stored");
    // A THIRD request on a device with three streams keeps THIRD. The MAIN row uses the lobby
    // recorder.
    QTest::newRow("third on three streams") << int(STREAM_TYPE_THIRD) << "PTZ Dome Entrance" << int(STREAM_TYPE_THIRD);
    QTest::newRow("main") << int(STREAM_TYPE_MAIN) << "NVR Lobby" << int(STREAM_TYPE_MAIN);
}

void TestViewConfig::batchAddFillsFromTheCurrentPane()
{
    QFETCH(int, stream);
    QFETCH(QString, device);
    QFETCH(int, stored);
    ViewConfigDlg dialog(nullptr);
    dialog.show();
    // With 16 panes, panes 12 to 15 are the only ones left after the starting pane.
    dialog.OnSetLayout(VIDEO_LAYOUT_16);
    // Without a current pane: refused.
    QList<CHN_ID> checked;
    // Ten channels are checked: the first is swapped for channel 1 of the device under test, and
    // the rest are lobby channels 2 to 10.
    for (int n = 1; n <= 10; ++n)
        checked << Chn("NVR Lobby", n);
    checked[0] = Chn(device.toLatin1().constData(), 1);
    dialog.GetChannelPanel()->SetCheckedChns(checked, TREE_NODE_VIDEO, false);
    // No pane has been selected yet, so Batch Add is refused with a pop-up and binds nothing.
    dialog.OnBatchAdd();
    QCOMPARE(m_pops->Texts(), QStringList { "Please select a window." });
    dialog.OnSelPane(dialog.GetPane(12));
    QList<CHN_ID> order;
    // The panel's own checked order is read back and used as the expected order of assignment.
    dialog.GetChannelPanel()->GetCheckedChns(order, false);
    ModalScript script;
    script.Then([stream](QWidget* w) {
        auto* box = w->findChild<QComboBox*>();
        box->setCurrentIndex(box->findData(stream));
        w->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    dialog.OnBatchAdd();
    // Only four of the ten checked channels fit, in panes 12 to 15. The remaining six are dropped,
    // not wrapped around to earlier panes.
    for (int pane = 12; pane < 16; ++pane)
        QCOMPARE(dialog.GetPane(pane)->GetViewRes().chnId, order.at(pane - 12));
    // Panes before the current one are never filled.
    QVERIFY(!dialog.GetPane(11)->IsBound());
    const CViewRes first = dialog.GetPane(12)->GetViewRes();
    CChannelBean chn;
    QCOMPARE(Svc()->GetChnInfo(first.chnId, chn), 0);
    // The stored stream is the chosen one, limited to the device's last stream index. For example,
    // a device reporting two streams would store at most 1.
    QCOMPARE(first.stream, qMin(stored, chn.streamCount - 1));
    QCOMPARE(dialog.GetChannelPanel()->BoundChannels().size(), 4);
}

void TestViewConfig::paneDrops()
{
    CPatrolBean tour;
    tour.name = "Round";
    tour.interval = 5;
    tour.chnList.push_back({ Chn("NVR Lobby", 1), STREAM_TYPE_SUB, 0, std::string() });
    QCOMPARE(Svc()->PatrolAddElement(tour), 0);
    ViewConfigPane pane;
    pane.resize(200, 150);
    // The index set here is what batch_add reports back as its third argument.
    pane.SetPaneIndex(5);
    QSignalSpy binds(&pane, &ViewConfigPane::bind_res);
    QSignalSpy dels(&pane, &ViewConfigPane::del_res);
    QList<QPair<int, int>> batches; // stream, pane index
    connect(&pane, &ViewConfigPane::batch_add, this,
        [&batches](QList<CHN_ID>&, int stream, int index) { batches.append({ stream, index }); });
    std::unique_ptr<QMimeData> chn(NodeDrag(Chn("NVR Lobby", 2), TREE_NODE_VIDEO));
    std::unique_ptr<QMimeData> seq(NodeDrag(tour.id, TREE_NODE_SEQUENCE));
    std::unique_ptr<QMimeData> device(NodeDrag(simctl::DeviceIdByName("NVR Lobby"), TREE_NODE_DEVICE));
    // Channel and sequence nodes are accepted for dropping, while a device node is refused.
    QVERIFY(ViewConfigPane::AcceptsDrag(chn.get()));
    QVERIFY(ViewConfigPane::AcceptsDrag(seq.get()));
    QVERIFY(!ViewConfigPane::AcceptsDrag(device.get()));
    pane.DropData(chn.get());
    QCOMPARE(binds.count(), 1);
    QCOMPARE(dels.count(), 0);
    // A plain channel drop always takes the AUTO stream.
    QCOMPARE(pane.GetViewRes().stream, int(STREAM_TYPE_AUTO));
    // Dropping a sequence onto a bound pane first emits del_res carrying the replaced channel,
    // then binds the sequence.
    pane.DropData(seq.get());
    QCOMPARE(dels.count(), 1);
    QCOMPARE(dels.last().at(0).value<CViewRes>().chnId, Chn("NVR Lobby", 2));
    QCOMPARE(pane.GetViewRes().seqId, tour.id); // the whole 64-bit id
    QCOMPARE(pane.GetText(), QStringLiteral("Sequence: Round"));
    // Checked channels go to the editor alone.
    QList<qlonglong> ids { Chn("NVR Lobby", 3), Chn("NVR Lobby", 4) };
    QMimeData checked;
    checked.setProperty("type", 1004);
    checked.setProperty("id", QVariant::fromValue<qlonglong>(reinterpret_cast<qlonglong>(&ids)));
    checked.setProperty("lNodeType", int(TREE_NODE_ANY));
    pane.DropData(&checked);
    // The pane emits batch_add once with its own index and AUTO, and binds nothing itself: binds
    // stays at two.
    QCOMPARE(batches.size(), 1);
    QCOMPARE(batches.last().second, 5);
    QCOMPARE(batches.last().first, int(STREAM_TYPE_AUTO));
    QCOMPARE(binds.count(), 2);
    // Close: empty, selected, unbound.
    pane.OnClose();
    QVERIFY(!pane.IsBound());
    QVERIFY(pane.IsSelected());
    QVERIFY(pane.GetText().isEmpty());
    QCOMPARE(binds.count(), 3);
}

void TestViewConfig::boundMarksCountBindings()
{
    const CHN_ID chn = Chn("NVR Lobby", 1);
    CViewBean view = Custom("Twice", { chn, chn });
    QCOMPARE(Svc()->ViewAddElement(view), 0);
    ViewConfigDlg dialog(&view);
    dialog.show();
    // A channel bound in two panes is listed twice, one entry per pane.
    QCOMPARE(dialog.GetChannelPanel()->BoundChannels(), (QList<CHN_ID> { chn, chn }));
    // Closing one pane removes one entry. The channel stays bound and its tree mark must remain.
    dialog.GetPane(0)->OnClose();
    QCOMPARE(dialog.GetChannelPanel()->BoundChannels(), QList<CHN_ID> { chn });
    // The channel tree fills asynchronously, so the node is awaited before its overlay is checked.
    QTRY_VERIFY(FindNode(dialog.GetChannelPanel()->GetTreeModel(), TREE_NODE_VIDEO, "Lobby Cam 01").isValid());
    const auto marked = [&] {
        const QModelIndex node = FindNode(dialog.GetChannelPanel()->GetTreeModel(), TREE_NODE_VIDEO, "Lobby Cam 01");
        const TreeItem* item = TreeModel::ItemFromIndex(node);
        return item && item->overlayIcons.contains(QStringLiteral(":/pic/status/res_bind.png"));
    };
    QTRY_VERIFY(marked());
    // Closing the last pane that holds the channel removes its binding, and the res_bind overlay
    // disappears.
    dialog.GetPane(1)->OnClose();
    QVERIFY(dialog.GetChannelPanel()->BoundChannels().isEmpty());
    QTRY_VERIFY(!marked());
}

void TestViewConfig::hiddenPanesKeepTheirResources()
{
    ViewConfigDlg dialog(nullptr);
    dialog.show();
    dialog.findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Hidden"));
    dialog.OnSetLayout(VIDEO_LAYOUT_16);
    QList<CHN_ID> ids { Chn("NVR Lobby", 5) };
    // Dropping into pane 10 binds lobby channel 5 there and makes pane 10 current.
    dialog.OnDragAdd(ids, STREAM_TYPE_AUTO, 10);
    QCOMPARE(dialog.GetCurrentPane(), dialog.GetPane(10));
    // Shrinking to four panes hides pane 10, so the current pane moves to 0, yet pane 10 keeps its
    // resource in memory.
    dialog.OnSetLayout(VIDEO_LAYOUT_4);
    QCOMPARE(dialog.GetCurrentPane(), dialog.GetPane(0));
    QCOMPARE(dialog.GetPane(10)->GetViewRes().chnId, Chn("NVR Lobby", 5));
    // "M*N" changes nothing.
    dialog.OnSetLayout(static_cast<VIDEO_LAYOUT_E>(21));
    QCOMPARE(dialog.GetLayout(), int(VIDEO_LAYOUT_4));
    dialog.OnSetLayout(VIDEO_LAYOUT_16);
    // Growing back to 16 shows pane 10 again, still holding its channel.
    QVERIFY(dialog.GetPane(10)->isVisible());
    dialog.OnSetLayout(VIDEO_LAYOUT_4);
    dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    std::list<CViewBean> views;
    QCOMPARE(Svc()->ViewQueryElement(views, 1), 0);
    // Saved under layout 4, slot 10 is written empty even though the hidden pane still holds its
    // channel.
    QCOMPARE(views.back().resMap.at(10).chnId, 0LL);
    // The strip's quick buttons and its pop-up.
    int clicked = -1;
    // The strip's quick buttons report their layout through OnClickLayout. The lambda captures
    // which layout was sent.
    connect(dialog.GetLayoutStrip(), &ViewLayout::OnClickLayout, this,
        [&clicked](VIDEO_LAYOUT_E layout) { clicked = layout; });
    dialog.GetLayoutStrip()->findChild<QPushButton*>(QStringLiteral("Screen16"))->click();
    QCOMPARE(clicked, int(VIDEO_LAYOUT_16));
}

void TestViewConfig::editorRefusesAndKeepsState()
{
    CViewBean view = Custom("Kept", { Chn("NVR Lobby", 1) });
    QCOMPARE(Svc()->ViewAddElement(view), 0);
    ViewConfigDlg dialog(&view);
    dialog.show();
    auto* name = dialog.findChild<CustomEdit*>(QStringLiteral("oNameEdit"));
    name->clear();
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOk"));
    // An empty name is refused with a pop-up before any service call is made.
    ok->click();
    QCOMPARE(m_pops->Texts(), QStringList { "Please enter the view name." });
    name->setText(QStringLiteral("Renamed"));
    // The modify call fails once with busy. The dialog must then stay open with its panes intact,
    // so the second click can succeed.
    simctl::FailNext("ViewModifyElement", 1, SVC_ERR_BUSY);
    ok->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_pops->Texts().last(), QStringLiteral("The task is being processed."));
    QCOMPARE(dialog.GetPane(0)->GetViewRes().chnId, Chn("NVR Lobby", 1));
    ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    CViewBean read;
    // Reads the view back from the service to confirm that the retried save stored the new name.
    QCOMPARE(Svc()->ViewGetElement(view.id, read), 0);
    QCOMPARE(read.name, std::string("Renamed"));
}

void TestViewConfig::registerCodeOnlyForDevices()
{
    // A channel drop takes no register code, even when its id reads as a
    // device elsewhere; a device id takes its own.
    ViewConfigPane pane;
    const long long devId = simctl::DeviceIdByName("PTZ Dome Entrance");
    // The channel id is built from the device's id and channel number 1.
    std::unique_ptr<QMimeData> chn(NodeDrag(CChannelBean::MakeId(devId, 1), TREE_NODE_VIDEO));
    pane.DropData(chn.get());
    QVERIFY(pane.GetViewRes().regCode.empty());
    QCOMPARE(pane.GetViewRes().chnId, CChannelBean::MakeId(devId, 1));
    // With every device lookup failing, a channel drop still binds, because the pane does not
    // depend on that lookup for channels.
    simctl::FailAlways("DevGetElement", SVC_ERR_NOT_FOUND);
    std::unique_ptr<QMimeData> other(NodeDrag(Chn("NVR Lobby", 7), TREE_NODE_VIDEO));
    pane.DropData(other.get()); // never refused
    QCOMPARE(pane.GetViewRes().chnId, Chn("NVR Lobby", 7));
    // Faults are cleared before the device is read directly, so that read succeeds.
    simctl::ClearFaults();
    CDeviceBean dev;
    QCOMPARE(Svc()->DevGetElement(devId, dev), 0);
    // A bare device id dropped as a video node makes the pane store the device's serial as its
    // register code.
    std::unique_ptr<QMimeData> device(NodeDrag(devId, TREE_NODE_VIDEO));
    pane.DropData(device.get());
    QCOMPARE(pane.GetViewRes().regCode, dev.serial);
}

void TestViewConfig::viewPanelTree()
{
    ViewPanel panel;
    TreeModel* model = panel.GetTreeModel();
    // The top level always holds two folders: the default views first, then the custom views.
    QCOMPARE(ChildNames(model, QModelIndex()), (QStringList { "Default View", "Custom View" }));
    QCOMPARE(ChildNames(model, model->index(0, 0)),
        (QStringList { "1-Split", "4-Split", "9-Split", "16-Split", "25-Split" }));
    QCOMPARE(ChildNames(model, model->index(1, 0)), (QStringList { "Lobby Overview", "Entrances", "Parking" }));
    // Play on the default view 2 marks it.
    int plays = 0;
    connect(&panel, &ViewPanel::play_view, this, [&plays](CViewBean&) { ++plays; });
    QModelIndex four = FindNode(model, TREE_NODE_ANY, "4-Split");
    // Playing a default view emits play_view once and switches its icon to the selected variant.
    panel.OnPlayView(four);
    QCOMPARE(plays, 1);
    QCOMPARE(TreeModel::ItemFromIndex(FindNode(model, TREE_NODE_ANY, "4-Split"))->icon,
        QStringLiteral(":/pic/custom_view/default_view_4_sel.png"));
    // Playback mode: the custom views alone, no buttons.
    panel.m_nMode = ViewPanel::MODE_PLAYBACK;
    panel.RefreshViewTree();
    QCOMPARE(ChildNames(model, QModelIndex()), QStringList { "Custom View" });
    // In playback mode the only folder is Custom View, and its first view carries no item buttons.
    QVERIFY(TreeModel::ItemFromIndex(model->index(0, 0, model->index(0, 0)))->buttons.isEmpty());
    // Views follow the service's events; ids stay whole.
    CViewBean view = Custom("Late", { Chn("NVR Lobby", 1) });
    QCOMPARE(Svc()->ViewAddElement(view), 0);
    // The added view reaches the tree through the service event, making a fourth custom child.
    QTRY_COMPARE(model->rowCount(model->index(0, 0)), 4);
    panel.GetTreeView()->setCurrentIndex(FindNode(model, TREE_NODE_ANY, "Late"));
    // GetCurViewId follows the tree's current index and is compared as a 64-bit value.
    QCOMPARE(panel.GetCurViewId(), qint64(view.id));
}

void TestViewConfig::viewPanelRefusesDefaultViews_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("message");
    // Each row expects its message twice, once for delete and once for edit. Selecting a folder is
    // silently ignored.
    QTest::newRow("default view") << "1-Split" << "Cannot edit or delete a default view.";
    QTest::newRow("folder") << "Custom View" << "";
    QTest::newRow("nothing") << "" << "Please select one item.";
}

void TestViewConfig::viewPanelRefusesDefaultViews()
{
    QFETCH(QString, node);
    QFETCH(QString, message);
    ViewPanel panel;
    if (!node.isEmpty())
        panel.GetTreeView()->setCurrentIndex(FindNode(panel.GetTreeModel(), TREE_NODE_ANY, node));
    QSignalSpy deleted(&panel, &ViewPanel::delete_view);
    panel.on_btnDel_clicked();
    panel.on_btnEdit_clicked();
    // An empty message means no pop-up is expected; otherwise delete and edit each raise the same
    // text.
    const QStringList expected = message.isEmpty() ? QStringList() : QStringList { message, message };
    QCOMPARE(m_pops->Texts(), expected);
    QCOMPARE(deleted.count(), 0);
    std::list<CViewBean> views;
    QCOMPARE(Svc()->ViewQueryElement(views, 1), 0);
    // Eight views remain, five default plus three custom, so nothing was deleted.
    QCOMPARE(views.size(), size_t(8));
}

void TestViewConfig::viewPanelSequenceOfCustomViews()
{
    LiveHost host;
    TreeModel* model = host.views.GetTreeModel();
    // The filter hides every view except Parking in the tree, yet the sequence below still counts
    // all three custom views.
    host.views.on_Filter(QStringLiteral("Parking")); // hidden views still count
    QList<QPair<int, int>> custom; // ids, seconds
    connect(&host.views, &ViewPanel::seq_display_custom_views, this,
        [&custom](QList<qint64>& ids, int seconds) { custom.append({ ids.size(), seconds }); });
    ModalScript script;
    script.Then([](QWidget* w) {
        w->findChild<QLineEdit*>(QStringLiteral("oInterval"))->setText(QStringLiteral("7"));
        w->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    QModelIndex folder = FindNode(model, TREE_NODE_ANY, "Custom View");
    // The folder's sequence button opens the interval dialog, which the script answers with 7
    // seconds before the signal carries three ids.
    host.views.on_pushTreeItemButton(ViewPanel::BTN_SEQUENCE, folder);
    QCOMPARE(custom.size(), 1);
    QCOMPARE(custom.last().first, 3);
    QCOMPARE(custom.last().second, 7);
    // The grid cycles the custom views and marks the one on screen.
    QVERIFY(host.grid.IsSeqRunning());
    QTRY_COMPARE(QString::fromStdString(host.views.GetCurView().name), QStringLiteral("Lobby Overview"));
    // NextSeq advances one step, from Lobby Overview to Entrances, in tree order.
    host.grid.NextSeq();
    QTRY_COMPARE(QString::fromStdString(host.views.GetCurView().name), QStringLiteral("Entrances"));
    // The sequence is stopped before the host and its grid are destroyed.
    host.grid.StopSeq();
}

void TestViewConfig::viewPanelFailures_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("action");
    QTest::newRow("delete refused") << "ViewDelElements" << "delete";
    // "entry" fails only this view's entry inside a batch delete, whereas the other rows fail the
    // whole named call once.
    QTest::newRow("delete entry refused") << "entry" << "delete";
    QTest::newRow("edit cannot read") << "ViewGetElement" << "edit";
    QTest::newRow("rename refused") << "ViewModifyElement" << "rename";
}

void TestViewConfig::viewPanelFailures()
{
    QFETCH(QString, op);
    QFETCH(QString, action);
    ViewPanel panel;
    const QModelIndex node = FindNode(panel.GetTreeModel(), TREE_NODE_ANY, "Parking");
    panel.GetTreeView()->setCurrentIndex(node);
    // The id is read before any fault is set, so the service read at the end is unaffected.
    const qint64 id = panel.GetCurViewId();
    if (op == "entry")
        simctl::FailEntriesOnce("ViewDelElements", { id }, SVC_ERR_BUSY);
    else
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_BUSY);
    QSignalSpy deleted(&panel, &ViewPanel::delete_view);
    ModalScript script;
    if (action == "delete") {
        script.Answer(true);
        panel.on_btnDel_clicked();
    } else if (action == "edit") {
        panel.on_btnEdit_clicked();
    } else {
        // Rename goes through OnEdit's name dialog: the script types Garage and accepts it
        // directly.
        script.Then([](QWidget* w) {
            w->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Garage"));
            qobject_cast<QDialog*>(w)->accept();
        });
        panel.OnEdit();
    }
    // Each path raises exactly one busy pop-up, emits no delete_view, and leaves the stored name
    // Parking untouched.
    QCOMPARE(m_pops->Texts(), QStringList { "The task is being processed." });
    QCOMPARE(deleted.count(), 0);
    CViewBean read;
    QCOMPARE(Svc()->ViewGetElement(id, read), 0);
    QCOMPARE(read.name, std::string("Parking"));
}

void TestViewConfig::tourCyclesInItsPane()
{
    // A tour of two channels at 5 s built in the editor, played from the tree.
    PatrolDlg editor(nullptr);
    editor.show();
    editor.findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Pair"));
    editor.findChild<CustomEdit*>(QStringLiteral("oInterval"))->setText(QStringLiteral("5"));
    const CHN_ID a = Chn("NVR Lobby", 1), b = Chn("NVR Lobby", 2);
    // Each tour entry holds a channel and its stream. The other two fields stay zero and empty.
    editor.GetList()->AddPatrolRes({ a, STREAM_TYPE_MAIN, 0, std::string() });
    editor.GetList()->AddPatrolRes({ b, STREAM_TYPE_MAIN, 0, std::string() });
    editor.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(editor.result(), int(QDialog::Accepted));

    LiveHost host;
    QTRY_VERIFY(FindNode(host.patrols.GetTreeModel(), TREE_NODE_SEQUENCE, "Pair").isValid());
    QModelIndex node = FindNode(host.patrols.GetTreeModel(), TREE_NODE_SEQUENCE, "Pair");
    // Pane 0 is selected first, so double-clicking the tour plays it in that pane.
    host.grid.SetSelPane(0);
    host.patrols.OnDoubleClickItem(node);
    VideoPlay* pane = host.grid.GetPane(0);
    QTRY_COMPARE(Status(pane).chnId, a);
    // The 15 s timeout covers the 5 s interval with room to spare. Seeing a again after b shows
    // the tour wraps around.
    QTRY_COMPARE_WITH_TIMEOUT(Status(pane).chnId, b, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(Status(pane).chnId, a, 15000);
}

void TestViewConfig::sequencePanelMarksAndPermissions()
{
    PatrolPanel panel;
    TreeModel* model = panel.GetTreeModel();
    QCOMPARE(ChildNames(model, QModelIndex()), QStringList { "Lobby Tour" });
    std::list<CPatrolBean> tours;
    QCOMPARE(Svc()->PatrolQueryElement(tours, 1), 0);
    const COMMON_ID id = tours.front().id;
    // Bindings are counted: two adds and one remove leave the tour still marked after ResetModel
    // refreshes the overlays.
    panel.AddBindPatrol(id);
    panel.AddBindPatrol(id);
    panel.RemoveBindPatrol(id);
    panel.ResetModel();
    QVERIFY(TreeModel::ItemFromIndex(model->index(0, 0))->overlayIcons.contains(":/pic/status/res_bind.png"));
    // The second remove brings the count to zero, so the rebuilt item has no overlay.
    panel.RemoveBindPatrol(id);
    panel.ResetModel();
    QVERIFY(TreeModel::ItemFromIndex(model->index(0, 0))->overlayIcons.isEmpty());
    // Disabled tours are not offered.
    std::list<CBatchTaskResult> batch { CBatchTaskResult(id, 0) };
    // PatrolEnable with 0 disables the tour, and the panel drops it once the service event
    // arrives.
    QCOMPARE(Svc()->PatrolEnable(0, batch), 0);
    QTRY_COMPARE(model->rowCount(), 0);
    COMMON_ID chosen = 0;
    // With false as its second argument, GetSelPatrol fails without a pop-up, unlike the call with
    // true in the next case.
    QVERIFY(!panel.GetSelPatrol(chosen, false));
    QVERIFY(m_pops->Texts().isEmpty());

    // An operator without the sequence rights sees no tree in the editor.
    QVERIFY(FreshSite("operator"));
    ViewConfigDlg dialog(nullptr);
    // The expected visibility comes from the session's own permission answer, so the check holds
    // whichever rights the operator has.
    const bool sees = Svc()->SessionQueryUserPermission(ViewConfigDlg::kSequencePermission) == 1;
    QCOMPARE(dialog.GetPatrolPanel()->isVisibleTo(&dialog), sees);
}

void TestViewConfig::sequencePanelWallCallsAndDelete()
{
    CPatrolBean tour;
    tour.name = "Wall Round";
    tour.interval = 5;
    tour.chnList.push_back({ Chn("NVR Lobby", 1), STREAM_TYPE_SUB, 0, std::string() });
    QCOMPARE(Svc()->PatrolAddElement(tour), 0);
    PatrolPanel panel;
    panel.show();
    TreeModel* model = panel.GetTreeModel();
    QTRY_VERIFY(FindNode(model, TREE_NODE_SEQUENCE, "Wall Round").isValid());
    COMMON_ID chosen = 0;
    // With true as its second argument, a missing selection raises a pop-up.
    QVERIFY(!panel.GetSelPatrol(chosen, true));
    QCOMPARE(m_pops->Texts(), QStringList { "Please select one sequence resource." });
    panel.SetSelPatrol(tour.id);
    QVERIFY(panel.GetSelPatrol(chosen, true));
    QCOMPARE(chosen, tour.id); // the whole 64-bit id
    auto* toScreen = panel.findChild<QPushButton*>(QStringLiteral("btnPlayToScreen"));
    // The play-to-screen button stays hidden until ShowPlayOnScreenBtn, and the wall button stays
    // hidden throughout.
    QVERIFY(!toScreen->isVisibleTo(&panel));
    panel.ShowPlayOnScreenBtn();
    QVERIFY(toScreen->isVisibleTo(&panel));
    QVERIFY(!panel.findChild<QPushButton*>(QStringLiteral("btnPlayToWall"))->isVisibleTo(&panel));
    QSignalSpy toSel(&panel, &PatrolPanel::PatrolToSel);
    toScreen->click();
    QCOMPARE(toSel.count(), 1);

    // Delete: a refused entry shows its text and emits nothing; then it goes.
    QList<COMMON_ID> deleted;
    connect(&panel, &PatrolPanel::delete_Patrol, this, [&deleted](COMMON_ID id) { deleted << id; });
    simctl::FailEntriesOnce("PatrolDelElements", { tour.id }, SVC_ERR_BUSY);
    ModalScript script;
    // Two confirmations are queued, one for each OnDelete call.
    script.Answer(true).Answer(true);
    // The first delete hits the busy entry, shows its text and emits nothing. The second succeeds
    // and emits the tour's id.
    panel.OnDelete();
    QCOMPARE(m_pops->Texts().last(), QStringLiteral("The task is being processed."));
    QVERIFY(deleted.isEmpty());
    panel.OnDelete();
    QCOMPARE(deleted, QList<COMMON_ID> { tour.id });
    // The tree loses the node only after the service's event arrives.
    QTRY_VERIFY(!FindNode(model, TREE_NODE_SEQUENCE, "Wall Round").isValid());
}

void TestViewConfig::saveDialogChoices_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<bool>("chooseSaveAs");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("saveAs");
    // Ids of 0 and -1 both mean no current view. The last row uses 2^33, which is 8589934592, to
    // check that ids above 32 bits still count as a current view.
    QTest::newRow("no view, empty name") << qint64(-1) << true << "" << false << true;
    QTest::newRow("no view, a name") << qint64(0) << true << "Desk" << true << true;
    QTest::newRow("current view saved") << qint64(7) << false << "" << true << false;
    QTest::newRow("current view saved as") << (qint64(1) << 33) << true << "Copy" << true << true;
}

void TestViewConfig::saveDialogChoices()
{
    QFETCH(qint64, id);
    QFETCH(bool, chooseSaveAs);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(bool, saveAs);
    ViewSaveDlg dialog;
    dialog.SetCurView(id, QStringLiteral("Lobby"));
    dialog.show();
    auto* save = dialog.findChild<QRadioButton*>(QStringLiteral("btnSave"));
    auto* saveAsButton = dialog.findChild<QRadioButton*>(QStringLiteral("btnSaveAs"));
    auto* name = dialog.findChild<CustomEdit*>(QStringLiteral("oViewName"));
    // The Save choice is enabled and preselected only for a positive id.
    QCOMPARE(save->isEnabled(), id > 0);
    QCOMPARE(save->isChecked(), id > 0);
    if (id > 0)
        QCOMPARE(save->text(), QStringLiteral("Save (Lobby)"));
    QCOMPARE(name->isEnabled(), id <= 0);
    if (chooseSaveAs)
        saveAsButton->setChecked(true);
    // The name edit is enabled exactly when Save As is chosen.
    QVERIFY(name->isEnabled() == chooseSaveAs);
    // When Save As is chosen and a name is given, 25 x characters are appended: "Desk" becomes 29
    // characters. The check below then expects the stored name to be exactly kMaxNameLength long,
    // so the edit must cut it to that length.
    QTest::keyClicks(name, typed + QString(25, QLatin1Char('x')).left(chooseSaveAs && !typed.isEmpty() ? 25 : 0));
    dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(m_pops->Texts(), accepted ? QStringList() : QStringList { "The name cannot be empty." });
    QString got = QStringLiteral("untouched");
    // GetSaveAsName reports whether Save As was chosen. When Save As was not chosen, the passed
    // string is left unchanged.
    QCOMPARE(dialog.GetSaveAsName(got), saveAs);
    if (saveAs && accepted) {
        QCOMPARE(got.size(), ViewSaveDlg::kMaxNameLength);
        QVERIFY(got.startsWith(typed));
    }
    if (!saveAs)
        QCOMPARE(got, QStringLiteral("untouched"));
}

void TestViewConfig::intervalStaysInRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("interval");
    // Per these rows, the interval starts at 5, 3 rises to 5, 999 falls to 300, and 60 is kept.
    QTest::newRow("first shown") << "" << 5;
    QTest::newRow("3") << "3" << 5;
    QTest::newRow("999") << "999" << 300;
    QTest::newRow("60") << "60" << 60;
}

void TestViewConfig::intervalStaysInRange()
{
    QFETCH(QString, typed);
    QFETCH(int, interval);
    MultiSeqEditDlg dialog;
    dialog.show();
    QCOMPARE(dialog.GetEdit()->text(), QStringLiteral("5"));
    if (!typed.isEmpty()) {
        dialog.GetEdit()->clear();
        QTest::keyClicks(dialog.GetEdit(), typed);
        // OnEditEnd is called directly so the end-of-edit step runs before the value is read.
        dialog.GetEdit()->OnEditEnd();
    }
    QCOMPARE(dialog.GetInterval(), interval);
    dialog.GetEdit()->clear(); // emptied: never a cycle without pause
    // An emptied edit reads as kMinInterval, not zero.
    QCOMPARE(dialog.GetInterval(), MultiSeqEditDlg::kMinInterval);
}

ORVANE_TEST(TestViewConfig);
#include "tst_view_config.moc"
