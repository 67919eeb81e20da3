// The playback page's left column beside the channel tree: the favourites
// (shown after the login allows them, checked channels searched like the
// tree's, a tree star adding or removing one) and the saved views (a view
// node searches its channels, a folder nothing).
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>

#include "kit/login_session.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "playback_page_fixture.h"
#include "popup_log.h"
#include "test_registry.h"
#include "views/collect_panel.h"
#include "views/view_panel.h"

using namespace pbpage;

namespace {

// The first node whose id is `id`, anywhere below `start`.
QModelIndex FindById(const TreeModel* model, qint64 id, const QModelIndex& start = QModelIndex())
{
    for (int row = 0; row < model->rowCount(start); ++row) {
        const QModelIndex index = model->index(row, 0, start);
        const TreeItem* item = TreeModel::ItemFromIndex(index);
        if (item && item->bean.Id64() == id)
            return index;
        const QModelIndex below = FindById(model, id, index);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

// A favourites folder of the administrator holding the channels; -1 on failure.
long long FavouriteFolder(const char* name, const QList<CHN_ID>& channels)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    long long root = -1;
    if (svc->GetCollectRoot(root) != SVC_OK)
        return -1;
    COrgBean org;
    org.parentId = root;
    org.type = 3;
    org.name = name;
    if (svc->AddOrgInfo(org) != SVC_OK)
        return -1;
    const std::list<long long> ids(channels.begin(), channels.end());
    return svc->AvAddChnsByOrg(org.id, ids) == SVC_OK ? org.id : -1;
}

bool InFavourites(long long folder, CHN_ID chn)
{
    const auto favourites = simctl::Favourites("admin");
    const auto it = favourites.find(folder);
    if (it == favourites.end())
        return false;
    const auto& channels = it->second.channels;
    return std::find(channels.begin(), channels.end(), chn) != channels.end();
}

// The tree's star buttons, reachable from the test.
class StarProbe : public PlaybackVideoChnPanel {
public:
    using PlaybackVideoChnPanel::GetChannelButtons;
};

} // namespace

class TestPlayBackLeftColumn : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartSite()); }
    void init() { simctl::ClearFaults(); }
    void cleanup() { emit LoginSession::GetInstance()->hide_collect(false); }

    // The favourites button waits for the login's word; taking it away leaves
    // the favourites for the channel tree.
    void favouritesButtonFollowsLogin()
    {
        Page page;
        QVERIFY(page.Ready());
        auto* button = page.form.findChild<QPushButton*>(QStringLiteral("btnCollect"));
        auto* stack = page.form.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        QVERIFY(button && stack);
        QVERIFY(!button->isVisible());
        emit LoginSession::GetInstance()->hide_collect(true);
        QVERIFY(button->isVisible());
        QCOMPARE(button->toolTip(), QStringLiteral("Favorites"));
        button->click();
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("oCollect"));
        emit LoginSession::GetInstance()->hide_collect(false);
        QVERIFY(!button->isVisible());
        QCOMPARE(stack->currentWidget(), page.Tree());
    }

    // Checked favourites fill the calendar's channels and are what a search
    // plays; both trees lose their marks after it.
    void favouritesSearchPlaysCheckedChannels()
    {
        const QList<CHN_ID> cams = LobbyCams(1, 2);
        QVERIFY(FavouriteFolder("Entrance", cams) > 0);
        Page page;
        QVERIFY(page.Ready());
        emit LoginSession::GetInstance()->hide_collect(true);
        page.form.findChild<QPushButton*>(QStringLiteral("btnCollect"))->click();
        auto* favourites = page.form.findChild<CollectPanel*>(QStringLiteral("oCollect"));
        QVERIFY(favourites && favourites->isVisible());
        page.Calendar()->SetDateTime(QDateTime(Day(), QTime(12, 0)));
        // Checked as the operator checks them: one row at a time.
        for (CHN_ID cam : cams) {
            const QModelIndex row = FindById(favourites->GetTreeModel(), cam);
            QVERIFY(row.isValid());
            QVERIFY(favourites->GetTreeModel()->setData(row, Qt::Checked, Qt::CheckStateRole));
        }
        QList<CHN_ID> checked;
        QVERIFY(favourites->GetCheckedChns(checked, false));
        QCOMPARE(checked, cams);
        QCOMPARE(page.form.GetSelIdList(), cams);
        QTRY_COMPARE(page.form.GetCalendarChannels(), cams);

        QTest::mouseClick(page.Search(), Qt::LeftButton);
        QVERIFY(page.PanesPlay(2));
        QCOMPARE(page.Pane(0)->GetPlaybackMgr()->GetChannel(), cams[0]);
        QCOMPARE(page.Pane(1)->GetPlaybackMgr()->GetChannel(), cams[1]);
        QVERIFY(!favourites->GetCheckedChns(checked, false));
    }

    // A channel's star shows whether it is a favourite, and only while the
    // login allows favourites.
    void channelStar_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("favourite");
        QTest::addColumn<int>("button"); // -1 none
        QTest::addColumn<QString>("icon");
        QTest::newRow("not a favourite") << true << 0 << int(TREE_BTN_ADD_FAVORITE) << ":/pic/button/star_white.png";
        QTest::newRow("favourite") << true << 1 << int(TREE_BTN_DEL_FAVORITE) << ":/pic/button/star_orange.png";
        QTest::newRow("stars off, favourite") << false << 1 << -1 << "";
        QTest::newRow("stars off") << false << 0 << -1 << "";
    }
    void channelStar()
    {
        QFETCH(bool, shown);
        QFETCH(int, favourite);
        QFETCH(int, button);
        QFETCH(QString, icon);
        StarProbe tree;
        tree.OnShowColFlag(shown);
        CChannelBean chn;
        chn.id = LobbyCams(1, 1).first();
        chn.favorite = favourite;
        QList<QPair<int, QString>> buttons;
        QStringList hover;
        QVERIFY(tree.GetChannelButtons(chn, buttons, hover));
        if (button < 0) {
            QVERIFY(buttons.isEmpty());
            QVERIFY(hover.isEmpty());
        } else {
            QCOMPARE(buttons, (QList<QPair<int, QString>> { qMakePair(button, icon) }));
            QCOMPARE(hover, QStringList { icon });
        }
    }

    // The star of a favourite removes the channel from every folder.
    void treeStarRemovesFavourite()
    {
        const CHN_ID cam = LobbyCams(3, 3).first();
        const long long folder = FavouriteFolder("Stairs", { cam });
        QVERIFY(folder > 0);
        PopupLog pops;
        Page page;
        QVERIFY(page.Ready());
        QVERIFY(InFavourites(folder, cam));
        emit page.Tree()->del_collect_chn(cam);
        QVERIFY(!InFavourites(folder, cam));
        QCOMPARE(pops.Count(), 0);
        // A negative id is no channel: the service is not asked, so its failure is not shown.
        simctl::FailAlways("AvDelOneChn", SVC_ERR_FAILED);
        emit page.Tree()->del_collect_chn(-1);
        QCOMPARE(pops.Count(), 0);
        // A real channel's failure is.
        emit page.Tree()->del_collect_chn(cam);
        QCOMPARE(pops.Count(), 1);
        simctl::ClearFaults();
    }

    // In the saved views a view node searches its channels; a folder or no
    // node searches nothing and says nothing.
    void savedViewSearchesItsChannels()
    {
        PopupLog pops;
        const QList<CHN_ID> cams = LobbyCams(1, 2);
        CViewBean view;
        view.name = "Lobby pair";
        view.layout = VIDEO_LAYOUT_4;
        view.resMap[0].chnId = cams[0];
        view.resMap[1].chnId = cams[1];
        QCOMPARE(CServiceManager::GetInstance()->ViewAddElement(view), SVC_OK);
        Page page;
        QVERIFY(page.Ready());
        page.form.findChild<QPushButton*>(QStringLiteral("btnView"))->click();
        auto* views = page.form.findChild<ViewPanel*>(QStringLiteral("oView"));
        QVERIFY(views && views->isVisible());
        QCOMPARE(views->m_nMode, int(ViewPanel::MODE_PLAYBACK));
        page.Calendar()->SetDateTime(QDateTime(Day(), QTime(12, 0)));

        QTRY_VERIFY(FindById(views->GetTreeModel(), view.id).isValid());
        const QModelIndex folder = FindById(views->GetTreeModel(), ViewPanel::kCustomFolderId);
        QVERIFY(folder.isValid());
        views->GetTreeView()->setCurrentIndex(folder);
        QTest::mouseClick(page.Search(), Qt::LeftButton);
        QTest::qWait(200);
        QCOMPARE(page.Pane(0)->GetPlaybackMgr()->GetChannel(), CHN_ID(-1));
        QCOMPARE(pops.Count(), 0);

        views->GetTreeView()->setCurrentIndex(FindById(views->GetTreeModel(), view.id));
        QCOMPARE(views->GetCurViewId(), view.id);
        QTest::mouseClick(page.Search(), Qt::LeftButton);
        QTRY_COMPARE(page.Pane(0)->GetPlaybackMgr()->GetChannel(), cams[0]);
        QTRY_COMPARE(page.Pane(1)->GetPlaybackMgr()->GetChannel(), cams[1]);
    }
};

ORVANE_TEST(TestPlayBackLeftColumn);
#include "tst_play_back_left_column.moc"
