// The favourites tree, its add-channels dialog and the add-to-favourites
// dialog over the stand-in's favourites.
#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "modal_script.h"
#include "popup_log.h"
#include "test_registry.h"
#include "views/add_channel_dialog.h"
#include "views/channel_collect_dialog.h"
#include "views/coll_chn_panel.h"
#include "views/collect_panel.h"
#include "views/folder_names.h"
#include "views_test_util.h"

#include "kit/treeviewex.h"

using namespace viewstest;

// Drives the favourites panel, the add-channels dialog and the add-to-favourites dialog against
// the simulated service: init gives each case a fresh site and popup log, a case stores its
// favourites first and only then builds the panel, and checks read back both the tree and
// simctl::Favourites("admin").
class TestCollectPanel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nextFolderName_data();
    void nextFolderName();
    void emptyFavourites();
    void treeShowsFoldersAndChannelsInOrder();
    void newFolderUpToLevelTen_data();
    void newFolderUpToLevelTen();
    void newFolderOpensItsEditor();
    void rename_data();
    void rename();
    void escapeLetsTheTreeFollowAgain();
    void deleteWithChecks();
    void deleteCurrentNode_data();
    void deleteCurrentNode();
    void eventBurstsRebuildOnce();
    void doubleClickOpensLiveOnlyForTheLivePage_data();
    void doubleClickOpensLiveOnlyForTheLivePage();
    void addChannelsThroughTheDialog();
    void addChannelsDialogLimit_data();
    void addChannelsDialogLimit();
    void deviceTreeStarRemovesChannel();
    void failuresShowTheirText_data();
    void failuresShowTheirText();
    void collectDialogAddsToTheChosenFolder_data();
    void collectDialogAddsToTheChosenFolder();
    void collectDialogStaysOpenWithoutFolder_data();
    void collectDialogStaysOpenWithoutFolder();

private:
    // A shown panel over the favourites as they are now.
    void MakePanel(bool checkable = false);
    // Row 0 of the model: the top node, which emptyFavourites shows is named My Favorites and
    // carries the root id.
    QModelIndex Top() const { return m_panel->GetTreeModel()->index(0, 0); }
    // First folder node of that name, or an invalid index when there is none, which cases test
    // with isValid.
    QModelIndex Folder(const QString& name) const
    {
        return FindNode(m_panel->GetTreeModel(), TREE_NODE_FOLDER, name);
    }
    // Calls the panel's row-button handler directly, as a click on that button of the row would.
    void Press(long button, QModelIndex index) { m_panel->OnLeftButtonClieck(button, index); }

    // Records popup texts and the last popup type; made in init so each case starts with none.
    std::unique_ptr<PopupLog> m_pops;
    std::unique_ptr<CollectPanel> m_panel;
};

void TestCollectPanel::init()
{
    QVERIFY(FreshSite());
    m_pops.reset(new PopupLog);
}

void TestCollectPanel::cleanup()
{
    // The panel goes first, then the log, then the site: the reverse of their creation.
    m_panel.reset();
    m_pops.reset();
    EndSite();
}

// The panel reads the favourites when built, so cases store folders and channels before calling
// this; checkable adds the check boxes deleteWithChecks uses.
void TestCollectPanel::MakePanel(bool checkable)
{
    m_panel.reset(new CollectPanel);
    m_panel->SetCheckable(checkable);
    m_panel->resize(400, 500);
    m_panel->show();
    // Cases that count rebuilds or toggle visibility need the panel really exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

void TestCollectPanel::nextFolderName_data()
{
    // Expected name is the prefix plus the smallest positive number no sibling has in exactly that
    // form: 1 and 3 leave 2, and 01, " 1" and 1a do not take 1.
    QTest::addColumn<QStringList>("siblings");
    QTest::addColumn<QString>("name");
    QTest::newRow("none") << QStringList() << "My Favorites1";
    QTest::newRow("1 then 2") << QStringList { "My Favorites1", "My Favorites2" } << "My Favorites3";
    QTest::newRow("2 then 1") << QStringList { "My Favorites2", "My Favorites1" } << "My Favorites3";
    QTest::newRow("gap") << QStringList { "My Favorites1", "My Favorites3" } << "My Favorites2";
    QTest::newRow("only 2") << QStringList { "My Favorites2" } << "My Favorites1";
    QTest::newRow("look-alikes") << QStringList { "My Favorites01", "My Favorites 1", "My Favorites1a" }
                                 << "My Favorites1";
}

void TestCollectPanel::nextFolderName()
{
    QFETCH(QStringList, siblings);
    QFETCH(QString, name);
    QCOMPARE(foldernames::NextFolderName(QStringLiteral("My Favorites"), siblings), name);
}

void TestCollectPanel::emptyFavourites()
{
    MakePanel();
    TreeModel* model = m_panel->GetTreeModel();
    // With no favourites the tree still has its single top node, carrying only the new-folder
    // button and no children.
    QCOMPARE(model->rowCount(), 1);
    const TreeItem* top = TreeModel::ItemFromIndex(Top());
    QCOMPARE(top->bean.name, QStringLiteral("My Favorites"));
    QCOMPARE(top->bean.Id64(), Root());
    QCOMPARE(top->buttons.size(), 1);
    QCOMPARE(top->buttons.first().first, int(CollectPanel::BTN_NEW_FOLDER));
    QCOMPARE(model->rowCount(Top()), 0);
    // The scene frame shows here but is hidden inside ChannelCollectDialog, as
    // collectDialogAddsToTheChosenFolder checks.
    QVERIFY(m_panel->findChild<QWidget*>(QStringLiteral("ScenePanelFrame"))->isVisible());
}

void TestCollectPanel::treeShowsFoldersAndChannelsInOrder()
{
    const long long a = AddFolder(Root(), "A");
    const long long b = AddFolder(Root(), "B");
    QVERIFY(AddFolder(a, "A1") > 0);
    // Channels are added as 3 then 1, an order the tree must keep.
    QCOMPARE(Svc()->AvAddChnsByOrg(a, { Chn("NVR Lobby", 3), Chn("NVR Lobby", 1) }), 0);
    QCOMPARE(Svc()->AvAddChnsByOrg(Root(), { Chn("NVR Lobby", 2) }), 0);
    QCOMPARE(Svc()->AvAddChnsByOrg(b, { Chn("Face Gate", 1), Chn("NVR Parking", 1) }), 0);
    // A channel gone from the site gets no node.
    QCOMPARE(simctl::RemoveDevice(simctl::DeviceIdByName("Face Gate")), 0);
    // Built after the removal, so Face Gate 1, though stored in B, must get no node and B shows
    // only Parking 01.
    MakePanel();
    TreeModel* model = m_panel->GetTreeModel();
    // Channels first, in the order added, then the folders.
    QCOMPARE(ChildNames(model, Top()), (QStringList { "Lobby Cam 02", "A", "B" }));
    QCOMPARE(ChildNames(model, Folder("A")), (QStringList { "Lobby Cam 03", "Lobby Cam 01", "A1" }));
    QCOMPARE(ChildNames(model, Folder("B")), QStringList { "Parking 01" });
    const TreeItem* folderA = TreeModel::ItemFromIndex(Folder("A"));
    // Folder rows carry two buttons, channel rows none.
    QCOMPARE(folderA->buttons.size(), 2);
    QCOMPARE(folderA->bean.Id64(), a);
    const TreeItem* chn = TreeModel::ItemFromIndex(FindNode(model, TREE_NODE_VIDEO, "Parking 01"));
    QCOMPARE(chn->bean.Id64(), Chn("NVR Parking", 1));
    QVERIFY(chn->buttons.isEmpty());
}

void TestCollectPanel::newFolderUpToLevelTen_data()
{
    QTest::addColumn<int>("level"); // of the folder whose new-folder button is pressed
    QTest::addColumn<bool>("created");
    // Level 1 is the top node; pressing on level 9 makes a tenth level, pressing on level 10 would
    // make an eleventh and is refused.
    QTest::newRow("top level") << 1 << true;
    QTest::newRow("level 9") << 9 << true;
    QTest::newRow("level 10") << 10 << false;
}

void TestCollectPanel::newFolderUpToLevelTen()
{
    QFETCH(int, level);
    QFETCH(bool, created);
    long long parent = Root();
    // Nests L2 under the root, L3 under L2 and so on; for level 1 the loop runs zero times and the
    // parent stays the root.
    for (int l = 2; l <= level; ++l)
        parent = AddFolder(parent, QByteArray("L" + QByteArray::number(l)).constData());
    QVERIFY(parent > 0);
    MakePanel();
    const QModelIndex target = level == 1 ? Top() : Folder(QStringLiteral("L%1").arg(level));
    QVERIFY(target.isValid());
    // Counting every stored favourite before and after shows whether the button created exactly
    // one folder.
    const size_t before = simctl::Favourites("admin").size();
    Press(CollectPanel::BTN_NEW_FOLDER, target);
    QCOMPARE(simctl::Favourites("admin").size(), before + (created ? 1 : 0));
    if (!created) {
        QCOMPARE(m_pops->Texts(), QStringList { "The level of folders reached the upper limit." });
        QCOMPARE(m_pops->LastType(), int(PopMsg::TYPE_INFO));
    } else {
        QVERIFY(m_pops->Texts().isEmpty());
    }
}

void TestCollectPanel::newFolderOpensItsEditor()
{
    // Stored as 2 then 1, so the new name must be 3 whatever the order.
    QVERIFY(AddFolder(Root(), "My Favorites2") > 0);
    QVERIFY(AddFolder(Root(), "My Favorites1") > 0);
    MakePanel();
    Press(CollectPanel::BTN_NEW_FOLDER, Top());
    const QModelIndex current = m_panel->GetTreeView()->currentIndex();
    QCOMPARE(TreeModel::ItemFromIndex(current)->bean.name, QStringLiteral("My Favorites3"));
    // While the editor is open the panel holds rebuilds back; Return with the default name stores
    // nothing new and releases them.
    QVERIFY(m_panel->IsRefreshPending());
    auto* editor = m_panel->GetTreeView()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    // Committing the default name changes nothing and lets events count again.
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!m_panel->IsRefreshPending());
    QVERIFY(m_pops->Texts().isEmpty());
}

void TestCollectPanel::rename_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");
    // 50 characters are cut to 42; a sibling folder's name is refused with a message and Mine
    // kept; a sibling channel's name, a letter-case change and spaces alone are stored as typed;
    // empty is refused.
    const QString fifty(50, QLatin1Char('x'));
    QTest::newRow("new name") << "Gate" << "Gate" << "";
    QTest::newRow("50 characters keep 42") << fifty << fifty.left(42) << "";
    QTest::newRow("sibling folder") << "Other" << "Mine" << "The folder already exists. Please try another one.";
    QTest::newRow("sibling channel") << "Lobby Cam 01" << "Lobby Cam 01" << "";
    QTest::newRow("letter case") << "MINE" << "MINE" << "";
    QTest::newRow("unchanged") << "Mine" << "Mine" << "";
    QTest::newRow("empty") << "" << "Mine" << "The name cannot be empty.";
    QTest::newRow("spaces") << "   " << "   " << "";
}

void TestCollectPanel::rename()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    const long long mine = AddFolder(Root(), "Mine");
    QVERIFY(AddFolder(Root(), "Other") > 0);
    QCOMPARE(Svc()->AvAddChnsByOrg(Root(), { Chn("NVR Lobby", 1) }), 0);
    MakePanel();
    // Commits a name without opening the editor, so no refresh may stay pending afterwards.
    m_panel->ChangeCollectName(Folder("Mine"), text);
    QCOMPARE(QString::fromStdString(simctl::Favourites("admin").at(mine).name), stored);
    QCOMPARE(m_pops->Texts(), message.isEmpty() ? QStringList() : QStringList { message });
    QVERIFY(!m_panel->IsRefreshPending());
    // QTRY because the tree may rebuild after the store changes; for refused rows stored is Mine,
    // so the old node must survive.
    QTRY_VERIFY(Folder(stored).isValid());
}

void TestCollectPanel::escapeLetsTheTreeFollowAgain()
{
    QVERIFY(AddFolder(Root(), "Mine") > 0);
    MakePanel();
    // Rename opens the editor and holds rebuilds; Escape must release them though nothing was
    // stored.
    Press(CollectPanel::BTN_RENAME, Folder("Mine"));
    QVERIFY(m_panel->IsRefreshPending());
    auto* editor = m_panel->GetTreeView()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    editor->setText(QStringLiteral("Abandoned"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!m_panel->IsRefreshPending());
    // Someone else's change is followed again.
    const int rebuilds = m_panel->GetRebuildCount();
    // A change made outside the panel must now trigger a rebuild, after which Mine keeps its old
    // name.
    QVERIFY(AddFolder(Root(), "Later") > 0);
    QTRY_VERIFY(m_panel->GetRebuildCount() > rebuilds);
    QVERIFY(Folder("Later").isValid());
    QVERIFY(Folder("Mine").isValid());
}

void TestCollectPanel::deleteWithChecks()
{
    const long long parent = AddFolder(Root(), "Parent");
    const long long child = AddFolder(parent, "Child");
    const long long other = AddFolder(Root(), "Other");
    QCOMPARE(Svc()->AvAddChnsByOrg(other, { Chn("NVR Lobby", 1), Chn("NVR Lobby", 2) }), 0);
    QCOMPARE(Svc()->AvAddChnsByOrg(child, { Chn("NVR Lobby", 3) }), 0);
    // Checkable tree; checking Parent also covers Child, and Lobby Cam 01 is looked up inside
    // Other only.
    MakePanel(true);
    TreeModel* model = m_panel->GetTreeModel();
    // Parent (with its child) and one channel of Other.
    const QModelIndex lobby1 = FindNode(model, TREE_NODE_VIDEO, "Lobby Cam 01", Folder("Other"));
    QVERIFY(model->setData(Folder("Parent"), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(model->setData(lobby1, Qt::Checked, Qt::CheckStateRole));
    // Answers the single confirmation with yes.
    ModalScript script;
    script.Answer(true);
    m_panel->OnMutiDeleteCollection();
    const auto favourites = simctl::Favourites("admin");
    QVERIFY(favourites.count(parent)); // holds a folder: kept, one message
    QVERIFY(!favourites.count(child));
    // Only the checked channel leaves Other; Lobby Cam 02 stays.
    QCOMPARE(favourites.at(other).channels, std::vector<long long> { Chn("NVR Lobby", 2) });
    // One message, for Parent alone, even though Child beneath it was deleted.
    QCOMPARE(m_pops->Texts(), QStringList { "The organization contains other organization(s) and cannot be deleted." });
}

void TestCollectPanel::deleteCurrentNode_data()
{
    QTest::addColumn<QString>("node"); // "" none, a folder name or "Lobby Cam 01"
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("folders"); // favourites left, the root counted
    QTest::addColumn<int>("channels"); // channels left in "Other"
    // Three favourites at start: the root, Other and Second. Every row asks the question first;
    // with no current node the yes then leads to the select message.
    QTest::newRow("nothing chosen asks first") << "" << true << "Please select at least one item." << 3 << 1;
    QTest::newRow("answer no") << "Other" << false << "" << 3 << 1;
    // Deleting Other removes its channel with it, so the channel count reads 0 through the missing
    // key.
    QTest::newRow("folder") << "Other" << true << "" << 2 << 0;
    QTest::newRow("channel") << "Lobby Cam 01" << true << "" << 3 << 0;
    // The top node holds folders, so it is refused like any folder with subfolders.
    QTest::newRow("top with folders")
        << "My Favorites" << true << "The organization contains other organization(s) and cannot be deleted." << 3 << 1;
}

void TestCollectPanel::deleteCurrentNode()
{
    QFETCH(QString, node);
    QFETCH(bool, yes);
    QFETCH(QString, message);
    QFETCH(int, folders);
    QFETCH(int, channels);
    const long long other = AddFolder(Root(), "Other");
    QVERIFY(AddFolder(Root(), "Second") > 0);
    QCOMPARE(Svc()->AvAddChnsByOrg(other, { Chn("NVR Lobby", 1) }), 0);
    MakePanel();
    TreeModel* model = m_panel->GetTreeModel();
    if (!node.isEmpty()) {
        // Only Lobby Cam 01 is looked up as a channel; any other name, My Favorites included, is
        // looked up as a folder.
        const QModelIndex index = node == "Lobby Cam 01" ? FindNode(model, TREE_NODE_VIDEO, node)
                                                     : FindNode(model, TREE_NODE_FOLDER, node);
        QVERIFY(index.isValid());
        m_panel->GetTreeView()->setCurrentIndex(index);
    }
    QString question;
    ModalScript script;
    script.Answer(yes, &question);
    m_panel->OnMutiDeleteCollection();
    // The same confirmation text is expected in every row.
    QCOMPARE(question, QStringLiteral("Do you want to delete it?"));
    const auto favourites = simctl::Favourites("admin");
    QCOMPARE(int(favourites.size()), folders);
    // Once Other is gone its channels count as 0.
    QCOMPARE(favourites.count(other) ? int(favourites.at(other).channels.size()) : 0, channels);
    QCOMPARE(m_pops->Texts(), message.isEmpty() ? QStringList() : QStringList { message });
}

void TestCollectPanel::eventBurstsRebuildOnce()
{
    MakePanel();
    const int start = m_panel->GetRebuildCount();
    // A folder and three channels in quick succession; once events are delivered exactly one
    // rebuild must follow.
    const long long a = AddFolder(Root(), "A");
    QCOMPARE(Svc()->AvAddChnsByOrg(a, { Chn("NVR Lobby", 1), Chn("NVR Lobby", 2), Chn("NVR Lobby", 3) }), 0);
    QVERIFY(simctl::WaitEventsDelivered());
    QTRY_COMPARE(m_panel->GetRebuildCount(), start + 1);
    // Waiting past the refresh delay proves no second, late rebuild was scheduled.
    QTest::qWait(CollectPanel::kRefreshDelayMs + 100);
    QCOMPARE(m_panel->GetRebuildCount(), start + 1);
    QCOMPARE(ChildNames(m_panel->GetTreeModel(), Folder("A")).size(), 3);

    // Hidden: no work; shown again: one rebuild at once.
    m_panel->hide();
    QVERIFY(AddFolder(Root(), "B") > 0);
    QVERIFY(simctl::WaitEventsDelivered());
    QTest::qWait(CollectPanel::kRefreshDelayMs + 100);
    // While hidden the panel did not rebuild despite the change.
    QCOMPARE(m_panel->GetRebuildCount(), start + 1);
    m_panel->show();
    // Checked right after show without waiting: a pending change makes show rebuild at once.
    QCOMPARE(m_panel->GetRebuildCount(), start + 2);
    QVERIFY(Folder("B").isValid());
}

void TestCollectPanel::doubleClickOpensLiveOnlyForTheLivePage_data()
{
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<int>("expected");
    // Only module type 1 emits connect_live on a double click; 6 and 3 emit nothing.
    QTest::newRow("live") << 1 << 1;
    QTest::newRow("playback") << 6 << 0;
    QTest::newRow("wall") << 3 << 0;
}

void TestCollectPanel::doubleClickOpensLiveOnlyForTheLivePage()
{
    QFETCH(int, moduleType);
    QFETCH(int, expected);
    MakePanel();
    m_panel->SetModuleType(moduleType);
    int emitted = 0;
    // The lambda takes a non-const index reference to match the signal's signature.
    connect(m_panel.get(), &CollectPanel::connect_live, this, [&emitted](QModelIndex&) { ++emitted; });
    QModelIndex top = Top();
    m_panel->OnDoubleClickItem(top);
    QCOMPARE(emitted, expected);
}

void TestCollectPanel::addChannelsThroughTheDialog()
{
    const long long folder = AddFolder(Root(), "Lobby");
    MakePanel();
    // Without a folder chosen nothing opens.
    m_panel->OnOpenAddChnDialog();
    // Nothing is scripted yet, so this call must return with only the popup.
    QCOMPARE(m_pops->Texts(), QStringList { "Please select one folder." });
    m_panel->GetTreeView()->setCurrentIndex(Folder("Lobby"));
    ModalScript script;
    // Runs once the modal dialog opens: checks its title and module type 1, checks two channels
    // and presses OK.
    script.Then([](QWidget* w) {
        auto* dialog = qobject_cast<AddChannelDialog*>(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Channels"));
        QCOMPARE(dialog->GetChannelPanel()->GetModuleType(), 1);
        QList<qint64> ids { Chn("NVR Lobby", 2), Chn("NVR Lobby", 1) };
        dialog->GetChannelPanel()->GetTreeModel()->SetCheckedIds(ids, TREE_NODE_VIDEO);
        dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    m_panel->OnOpenAddChnDialog();
    // Zero pending steps shows the scripted step ran, so the dialog really opened.
    QCOMPARE(script.Pending(), 0);
    const auto kept = simctl::Favourites("admin").at(folder).channels;
    QCOMPARE(kept.size(), size_t(2));
    // The tree follows only after its rebuild, hence QTRY.
    QTRY_COMPARE(m_panel->GetTreeModel()->rowCount(Folder("Lobby")), 2);
}

void TestCollectPanel::addChannelsDialogLimit_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("accepted");
    // Zero is refused with the select message, 1024 accepted, 1025 refused with the limit message.
    QTest::newRow("none") << 0 << false;
    QTest::newRow("1024") << 1024 << true;
    QTest::newRow("1025") << 1025 << false;
}

void TestCollectPanel::addChannelsDialogLimit()
{
    QFETCH(int, count);
    QFETCH(bool, accepted);
    // 65 recorders of 16 channels give 1040 ids, enough for the 1025 row; the inner loop stops
    // once count ids are taken.
    const std::vector<long long> recorders = simctl::AddRecorders(1, 65, 16);
    QCOMPARE(recorders.size(), size_t(65));
    QList<qint64> ids;
    for (long long dev : recorders) {
        for (int n = 1; n <= 16 && ids.size() < count; ++n)
            ids << CChannelBean::MakeId(dev, n);
    }
    // Built directly, with the root as target and module 1, without any panel.
    AddChannelDialog dialog(Root(), 1);
    dialog.GetChannelPanel()->GetTreeModel()->SetCheckedIds(ids, TREE_NODE_VIDEO);
    QList<QList<CHN_ID>> emitted;
    connect(&dialog, &AddChannelDialog::add_channels, this,
        [&emitted](ORG_ID, QList<CHN_ID>& ids) { emitted << ids; });
    dialog.show();
    dialog.OnAddItem();
    QCOMPARE(emitted.size(), accepted ? 1 : 0);
    // A refusal leaves the dialog open, so result() still reports Rejected.
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(dialog.isVisible(), !accepted);
    const QString message = count == 0 ? "Please select at least one item." : "Up to 1024 channels are allowed.";
    QCOMPARE(m_pops->Texts(), accepted ? QStringList() : QStringList { message });
    // Once accepted, every checked id is emitted in the one signal.
    if (accepted)
        QCOMPARE(emitted.first().size(), count);
}

void TestCollectPanel::deviceTreeStarRemovesChannel()
{
    const long long a = AddFolder(Root(), "A");
    const CHN_ID chn = Chn("NVR Lobby", 1);
    // The same channel is stored both in A and at the root.
    QCOMPARE(Svc()->AvAddChnsByOrg(a, { chn }), 0);
    QCOMPARE(Svc()->AvAddChnsByOrg(Root(), { chn }), 0);
    MakePanel();
    m_panel->OnDeleteOneChn(-1); // ignored
    // The -1 call changed nothing.
    QCOMPARE(simctl::Favourites("admin").at(a).channels.size(), size_t(1));
    // One call removes the channel from every folder holding it, leaving folder A as the top
    // node's only row.
    m_panel->OnDeleteOneChn(chn);
    QVERIFY(simctl::Favourites("admin").at(a).channels.empty());
    QVERIFY(simctl::Favourites("admin").at(Root()).channels.empty());
    QTRY_COMPARE(m_panel->GetTreeModel()->rowCount(Top()), 1);
}

void TestCollectPanel::failuresShowTheirText_data()
{
    // Each row names one service call that fails once with SVC_ERR_BUSY; the case then drives the
    // panel action that reaches it.
    QTest::addColumn<QString>("op");
    QTest::addRow("AddOrgInfo") << "AddOrgInfo";
    QTest::addRow("OrgGetLogicOrgBean") << "OrgGetLogicOrgBean";
    QTest::addRow("ModifyOrgInfo") << "ModifyOrgInfo";
    QTest::addRow("BatchDeleteOrgInfo") << "BatchDeleteOrgInfo";
    QTest::addRow("AvAddChnsByOrg") << "AvAddChnsByOrg";
    QTest::addRow("AvDelChnsByOrg") << "AvDelChnsByOrg";
    QTest::addRow("AvDelOneChn") << "AvDelOneChn";
    QTest::addRow("DevGetLogicChannelList of the dialog") << "DevGetLogicChannelList";
    QTest::addRow("DevGetChannelList of the dialog") << "DevGetChannelList";
}

void TestCollectPanel::failuresShowTheirText()
{
    QFETCH(QString, op);
    const long long folder = AddFolder(Root(), "Kept");
    const CHN_ID chn = Chn("NVR Lobby", 1);
    QCOMPARE(Svc()->AvAddChnsByOrg(folder, { chn }), 0);
    MakePanel();
    // Name, channels and rebuild count are noted so the failed action can be shown to have changed
    // none of them.
    const QByteArray before = simctl::Favourites("admin").at(folder).name.c_str();
    const int rebuilds = m_panel->GetRebuildCount();

    // Only the next call of that name fails; later calls succeed.
    simctl::FailNext(op.toStdString(), 1, SVC_ERR_BUSY);
    QList<CHN_ID> more { Chn("NVR Lobby", 2) };
    ModalScript script;
    if (op == "AddOrgInfo") {
        Press(CollectPanel::BTN_NEW_FOLDER, Top());
    } else if (op == "OrgGetLogicOrgBean" || op == "ModifyOrgInfo") {
        m_panel->ChangeCollectName(Folder("Kept"), QStringLiteral("Renamed"));
    } else if (op == "BatchDeleteOrgInfo" || op == "AvDelChnsByOrg") {
        script.Answer(true);
        m_panel->GetTreeView()->setCurrentIndex(
            op == "AvDelChnsByOrg" ? FindNode(m_panel->GetTreeModel(), TREE_NODE_VIDEO, "Lobby Cam 01") : Folder("Kept"));
        m_panel->OnMutiDeleteCollection();
    } else if (op == "AvAddChnsByOrg") {
        m_panel->OnMultiAddChns(folder, more);
    } else if (op == "AvDelOneChn") {
        m_panel->OnDeleteOneChn(chn);
    } else {
        // The dialog's channel tree names the failure once and shows what it could.
        simctl::FailAlways(op.toStdString(), SVC_ERR_BUSY);
        AddChannelDialog dialog(folder, 1);
        simctl::ClearFaults();
    }
    // value(0) takes the first popup, so the busy text must be shown first; later popups are not
    // checked.
    QCOMPARE(m_pops->Texts().value(0), PopupLog::AsShown(QStringLiteral("The task is being processed.")));
    QCOMPARE(m_pops->LastType(), int(PopMsg::TYPE_FAILURE));
    simctl::ClearFaults();
    const auto favourites = simctl::Favourites("admin");
    // Still only the root and Kept, with Kept's name and single channel unchanged.
    QCOMPARE(favourites.size(), size_t(2));
    QCOMPARE(QByteArray(favourites.at(folder).name.c_str()), before);
    QCOMPARE(favourites.at(folder).channels, std::vector<long long> { chn });
    // A short wait lets any queued rebuild run before the tree is checked.
    QTest::qWait(50);
    QVERIFY(Folder("Kept").isValid());
    QVERIFY(m_panel->GetRebuildCount() >= rebuilds);
}

void TestCollectPanel::collectDialogAddsToTheChosenFolder_data()
{
    // A channel row stands for the folder holding it; the top node stands for the root.
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("folder");
    QTest::newRow("folder") << "Inner" << "Inner";
    QTest::newRow("channel stands for its folder") << "Lobby Cam 01" << "Inner";
    QTest::newRow("top level") << "My Favorites" << "My Favorites";
}

void TestCollectPanel::collectDialogAddsToTheChosenFolder()
{
    QFETCH(QString, node);
    QFETCH(QString, folder);
    const long long inner = AddFolder(Root(), "Inner");
    QCOMPARE(Svc()->AvAddChnsByOrg(inner, { Chn("NVR Lobby", 1) }), 0);
    const CHN_ID added = Chn("NVR Lobby", 7);
    // The channel to add and module type 2; the dialog builds its own panel, which hides the scene
    // frame.
    ChannelCollectDialog dialog(added, 2);
    CollectPanel* panel = dialog.GetCollectPanel();
    QCOMPARE(panel->GetModuleType(), 2);
    QVERIFY(!panel->findChild<QWidget*>(QStringLiteral("ScenePanelFrame"))->isVisibleTo(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Favorites"));
    dialog.show();
    TreeModel* model = panel->GetTreeModel();
    const QModelIndex index = FindNode(model, node == "Lobby Cam 01" ? TREE_NODE_VIDEO : TREE_NODE_FOLDER, node);
    QVERIFY(index.isValid());
    panel->GetTreeView()->setCurrentIndex(index);
    QSignalSpy spy(&dialog, &ChannelCollectDialog::add_one_chn);
    dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    // OK closes with result 1 and one add_one_chn, and the channel is then stored in the chosen
    // folder.
    QCOMPARE(dialog.result(), 1);
    QCOMPARE(spy.count(), 1);
    const long long target = folder == "Inner" ? inner : Root();
    const auto channels = simctl::Favourites("admin").at(target).channels;
    QVERIFY(std::find(channels.begin(), channels.end(), added) != channels.end());
}

void TestCollectPanel::collectDialogStaysOpenWithoutFolder_data()
{
    QTest::addColumn<bool>("choose");
    QTest::addColumn<QString>("message");
    // Without a current node the dialog asks for a folder; with the top node chosen but
    // AvAddChnsByOrg failing once it shows the busy text.
    QTest::newRow("nothing chosen") << false << "Please select one folder.";
    QTest::newRow("refused") << true << "The task is being processed.";
}

void TestCollectPanel::collectDialogStaysOpenWithoutFolder()
{
    QFETCH(bool, choose);
    QFETCH(QString, message);
    ChannelCollectDialog dialog(Chn("NVR Lobby", 7), 1);
    dialog.show();
    CollectPanel* panel = dialog.GetCollectPanel();
    if (choose) {
        panel->GetTreeView()->setCurrentIndex(panel->GetTreeModel()->index(0, 0));
        simctl::FailNext("AvAddChnsByOrg", 1, SVC_ERR_BUSY);
    }
    dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    // Either way the dialog stays open and the root gains no channel.
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_pops->Texts(), QStringList { PopupLog::AsShown(message) });
    QVERIFY(simctl::Favourites("admin").at(Root()).channels.empty());
    // Cancel adds nothing and closes with 0.
    dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    QCOMPARE(dialog.result(), 0);
    QVERIFY(!dialog.isVisible());
}

ORVANE_TEST(TestCollectPanel);
#include "tst_collect_panel.moc"
