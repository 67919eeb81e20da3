// Favourites, saved views and sequence resources of the stand-in: what each
// operation keeps, refuses and announces, per user and across restarts.
#include <QtTest>

#include "test_registry.h"
#include "video_test_util.h"

using namespace videotest;
using svctest::Batch;

namespace {

// 2^32 = 4294967296; custom view and sequence ids are expected above it, while the five default
// views use 1 to 5.
constexpr long long kHigh = 1LL << 32;

bool Reload()
{
    // Stops and restarts the service so state is read back from the site file, then logs in as
    // super; it stops at the first failing step.
    return Svc()->CleanupService() == 0 && Svc()->StartupService() == 0 && svctest::LoginSuper() == 0;
}

long long Root()
{
    long long root = -1;
    // -1 marks failure, since real ids here are positive.
    return Svc()->GetCollectRoot(root) == 0 ? root : -1;
}

long long AddFolder(long long parent, const char* name)
{
    COrgBean org;
    org.parentId = parent;
    // Type 3 is used for every folder in these tests; SubFolderNames queries with the same 3.
    org.type = 3;
    org.name = name;
    // AddOrgInfo fills org.id on success; otherwise -1, so callers check for > 0.
    return Svc()->AddOrgInfo(org) == 0 ? org.id : -1;
}

std::vector<std::string> SubFolderNames(long long id)
{
    std::list<COrgBean> orgs;
    // Return code ignored: an unknown or foreign folder gives an empty list.
    Svc()->OrgGetSubOrgList(id, orgs, 3);
    std::vector<std::string> names;
    for (const COrgBean& o : orgs)
        names.push_back(o.name);
    return names;
}

std::vector<long long> FolderChannels(long long id)
{
    std::list<CChannelBean> chns;
    // Return code ignored; channels come back in the order they were added, as channelsInFolders
    // checks.
    Svc()->DevGetLogicChannelList(id, CHANNEL_TYPE_VIDEO, 1, chns);
    std::vector<long long> ids;
    for (const CChannelBean& c : chns)
        ids.push_back(c.id);
    return ids;
}

CPatrolBean Tour(int interval, std::vector<CHN_ID> channels)
{
    CPatrolBean tour;
    tour.name = "Tour";
    tour.interval = interval;
    for (CHN_ID id : channels)
        tour.chnList.push_back({ id, STREAM_TYPE_SUB, 0, std::string() });
    return tour;
}

CViewBean CustomView(const char* name)
{
    CViewBean view;
    view.name = name;
    view.layout = VIDEO_LAYOUT_4;
    // operator[] creates panes 0 and 3 of the 4-pane layout; only pane 3 is set to the sub stream.
    view.resMap[0].chnId = Chn("NVR Lobby", 1);
    view.resMap[3].chnId = Chn("NVR Lobby", 2);
    view.resMap[3].stream = STREAM_TYPE_SUB;
    return view;
}

} // namespace

// Every test starts as admin on a fresh demo site; cleanup logs out and starts the service again
// for tests that stopped it or changed user.
class TestViews : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void favouritesBelongToTheUser();
    void folderTreeKeepsLevelsAndNames_data();
    void folderTreeKeepsLevelsAndNames();
    void deletingFolders();
    void channelsInFolders();
    void favouritesAnnounceChanges();
    void favouritesKeptWithTheSite();
    void defaultViewsComeFirst();
    void viewChanges();
    void viewsRefuseBadRecords_data();
    void viewsRefuseBadRecords();
    void sequenceChanges();
    void sequencesRefuseBadRecords_data();
    void sequencesRefuseBadRecords();
    void batchEntriesFailOnDemand();
    void removedChannelsStay();
    void everyOperationFailsOnDemand_data();
    void everyOperationFailsOnDemand();
};

void TestViews::init()
{
    svctest::FreshDemoSite();
    QCOMPARE(LoginAs("admin"), 0);
}

void TestViews::cleanup()
{
    simctl::ClearFaults();
    Svc()->SessionLogout();
    Svc()->StartupService();
    simctl::ResetSite();
}

void TestViews::favouritesBelongToTheUser()
{
    const long long adminRoot = Root();
    QVERIFY(adminRoot > 0);
    const long long folder = AddFolder(adminRoot, "Doors");
    QVERIFY(folder > 0);
    QCOMPARE(Svc()->AvAddChnsByOrg(folder, { Chn("NVR Lobby", 1) }), 0);

    // Folders are no logical groups.
    std::list<CGroupBean> groups;
    // Folders stay apart from logical groups: neither the new folder's id nor its name appears
    // among them.
    QCOMPARE(Svc()->GroupQueryElement(groups, 0), 0);
    for (const CGroupBean& g : groups)
        QVERIFY(g.id != folder && g.name != "Doors");
    std::list<long long> roots;
    QCOMPARE(Svc()->OrgGetRootOrgList(roots), 0);
    // A user's favourites root is not among the organisation roots.
    QVERIFY(std::find(roots.begin(), roots.end(), adminRoot) == roots.end());

    QCOMPARE(LoginAs("operator"), 0);
    const long long operatorRoot = Root();
    // Each user has a separate favourites root; the operator's starts empty.
    QVERIFY(operatorRoot > 0 && operatorRoot != adminRoot);
    QVERIFY(SubFolderNames(operatorRoot).empty());
    std::list<COrgBean> orgs;
    // Another user's folders behave as if absent: lookup, adding channels and deleting all report
    // not found.
    QCOMPARE(Svc()->OrgGetSubOrgList(adminRoot, orgs, 3), SVC_ERR_NOT_FOUND);
    COrgBean org;
    QCOMPARE(Svc()->OrgGetLogicOrgBean(folder, org), SVC_ERR_NOT_FOUND);
    QCOMPARE(Svc()->AvAddChnsByOrg(folder, { Chn("NVR Lobby", 2) }), SVC_ERR_NOT_FOUND);
    QCOMPARE(Svc()->BatchDeleteOrgInfo({ folder }), SVC_ERR_NOT_FOUND);

    Svc()->SessionLogout();
    long long none = -1;
    // Without a session there is no root, and no folder can be added.
    QVERIFY(Svc()->GetCollectRoot(none) != 0);
    QCOMPARE(AddFolder(adminRoot, "Late"), -1LL);
    // The admin's folder still holds its channel, read through simctl without a session.
    QCOMPARE(simctl::Favourites("admin").at(folder).channels, std::vector<long long> { Chn("NVR Lobby", 1) });
}

void TestViews::folderTreeKeepsLevelsAndNames_data()
{
    QTest::addColumn<int>("depth"); // folders above the new one, below the root
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    // Counting the root as level 1, depth 8 makes the parent level 9 and the new folder level 10,
    // which is allowed; depth 9 asks for level 11. Taken always sits under the root, so depth 0
    // collides with it while depth 1 puts the new one under Chain.
    QTest::newRow("level 10 under level 9") << 8 << "New" << 0;
    QTest::newRow("level 11 refused") << 9 << "New" << SVC_ERR_OUT_OF_RANGE;
    QTest::newRow("sibling folder name") << 0 << "Taken" << SVC_ERR_NAME_EXISTS;
    QTest::newRow("same name one level down") << 1 << "Taken" << 0;
    QTest::newRow("blank name") << 0 << "" << SVC_ERR_INVALID_ARG;
}

void TestViews::folderTreeKeepsLevelsAndNames()
{
    QFETCH(int, depth);
    QFETCH(QString, name);
    QFETCH(int, code);
    long long parent = Root();
    QVERIFY(AddFolder(parent, "Taken") > 0);
    for (int i = 0; i < depth; ++i) {
        // Only the first chain folder is Chain; the rest are all Level, allowed because each sits
        // at a different level.
        parent = AddFolder(parent, i == 0 ? "Chain" : "Level");
        QVERIFY(parent > 0);
    }
    COrgBean org;
    org.parentId = parent;
    org.type = 3;
    org.name = name.toStdString();
    QCOMPARE(Svc()->AddOrgInfo(org), code);
    // Refused rows end here; accepted ones read the folder back.
    if (code != 0)
        return;
    QVERIFY(org.id > 0);
    COrgBean read;
    QCOMPARE(Svc()->OrgGetLogicOrgBean(org.id, read), 0);
    QCOMPARE(read.parentId, parent);
    QCOMPARE(read.type, 3);
    QCOMPARE(read.name, org.name);
}

void TestViews::deletingFolders()
{
    const long long root = Root();
    const long long parent = AddFolder(root, "Parent");
    const long long child = AddFolder(parent, "Child");
    const long long other = AddFolder(root, "Other");
    QCOMPARE(Svc()->AvAddChnsByOrg(other, { Chn("NVR Lobby", 1) }), 0);

    // A folder holding a folder, the root and an unknown id refuse the whole call.
    QCOMPARE(Svc()->BatchDeleteOrgInfo({ other, parent }), SVC_ERR_FAILED);
    QCOMPARE(Svc()->BatchDeleteOrgInfo({ root }), SVC_ERR_NOT_FOUND);
    QCOMPARE(Svc()->BatchDeleteOrgInfo({ 12345 }), SVC_ERR_NOT_FOUND);
    QCOMPARE(SubFolderNames(root), (std::vector<std::string> { "Parent", "Other" }));

    // A parent goes together with its last child.
    QCOMPARE(Svc()->BatchDeleteOrgInfo({ parent, child, other }), 0);
    QVERIFY(SubFolderNames(root).empty());
    // Favourites keeps only the root; other's channel went with its folder.
    QCOMPARE(simctl::Favourites("admin").size(), size_t(1)); // the root alone, channels gone too

    // Renaming: to a sibling's name refused, to its own or a new one kept.
    const long long a = AddFolder(root, "A");
    QVERIFY(AddFolder(root, "B") > 0);
    COrgBean org;
    QCOMPARE(Svc()->OrgGetLogicOrgBean(a, org), 0);
    org.name = "B";
    QCOMPARE(Svc()->ModifyOrgInfo(org), SVC_ERR_NAME_EXISTS);
    // Changing only the case of its own name is accepted.
    org.name = "a";
    QCOMPARE(Svc()->ModifyOrgInfo(org), 0);
    org.parentId = 999; // the parent is not the caller's to change
    org.name = "A2";
    QCOMPARE(Svc()->ModifyOrgInfo(org), 0);
    // The folder stays under root, so the given parent was ignored.
    QCOMPARE(SubFolderNames(root), (std::vector<std::string> { "A2", "B" }));
}

void TestViews::channelsInFolders()
{
    const long long root = Root();
    const long long folder = AddFolder(root, "Lobby");
    const CHN_ID one = Chn("NVR Lobby", 1), two = Chn("NVR Lobby", 2), three = Chn("NVR Lobby", 3);
    // Channels keep the order in which they were added.
    QCOMPARE(Svc()->AvAddChnsByOrg(folder, { three, one }), 0);
    QCOMPARE(Svc()->AvAddChnsByOrg(folder, { one, two }), 0); // one stays where it is
    QCOMPARE(FolderChannels(folder), (std::vector<long long> { three, one, two }));
    QCOMPARE(Svc()->AvAddChnsByOrg(root, { two }), 0);
    // The root itself can hold channels, apart from its folders.
    QCOMPARE(FolderChannels(root), std::vector<long long> { two });
    // An unknown channel refuses the whole call.
    QCOMPARE(Svc()->AvAddChnsByOrg(folder, { Chn("NVR Lobby", 4), CChannelBean::MakeId(9999, 1) }),
        SVC_ERR_NOT_FOUND);
    // Lobby 4, valid on its own, was not added either.
    QCOMPARE(FolderChannels(folder).size(), size_t(3));

    QCOMPARE(Svc()->AvDelChnsByOrg(folder, { one }), 0);
    QCOMPARE(FolderChannels(folder), (std::vector<long long> { three, two }));
    // One channel leaves every folder.
    QCOMPARE(Svc()->AvDelOneChn(two), 0);
    QCOMPARE(FolderChannels(folder), std::vector<long long> { three });
    QVERIFY(FolderChannels(root).empty());
    // Removing it again finds nothing.
    QCOMPARE(Svc()->AvDelOneChn(two), SVC_ERR_NOT_FOUND);
}

void TestViews::favouritesAnnounceChanges()
{
    svctest::RecordingObserver observer;
    // Favourites events arrive in the device group.
    QCOMPARE(Svc()->AttachServiceEvent(&observer, EVENT_GROUP_DEVICE), 0);
    const long long folder = AddFolder(Root(), "Announced");
    // Events are delivered asynchronously, so delivery is awaited before counting.
    QVERIFY(simctl::WaitEventsDelivered());
    QCOMPARE(observer.Count(EVENT_FAVOURITES_CHANGED), 1);
    // lParam[0] carries the new folder's id.
    QCOMPARE(observer.Events().back().lParam[0], folder);

    const CHN_ID chn = Chn("NVR Lobby", 2);
    QCOMPARE(Svc()->AvAddChnsByOrg(folder, { chn }), 0);
    QVERIFY(simctl::WaitEventsDelivered());
    // Adding channels announces a device data change, not a favourites change; lParam[0] is the
    // device id, lParam[1] the channel id.
    QCOMPARE(observer.Count(EVENT_DEVICE_DATA_CHANGED), 1);
    QCOMPARE(observer.Events().back().lParam[1], chn);
    QCOMPARE(observer.Events().back().lParam[0], CChannelBean::DevIdOf(chn));

    // A refused change announces nothing.
    QCOMPARE(Svc()->AvAddChnsByOrg(folder, { CChannelBean::MakeId(9999, 1) }), SVC_ERR_NOT_FOUND);
    // A duplicate name is refused too.
    QCOMPARE(AddFolder(Root(), "Announced"), -1LL);
    COrgBean org;
    QCOMPARE(Svc()->OrgGetLogicOrgBean(folder, org), 0);
    org.name = "Renamed";
    QCOMPARE(Svc()->ModifyOrgInfo(org), 0);
    QCOMPARE(Svc()->BatchDeleteOrgInfo({ folder }), 0);
    QVERIFY(simctl::WaitEventsDelivered());
    // Three favourites events: adding, renaming and deleting the folder; the two refused calls
    // added none.
    QCOMPARE(observer.Count(EVENT_FAVOURITES_CHANGED), 3);
    QCOMPARE(observer.Count(EVENT_DEVICE_DATA_CHANGED), 1);
    QCOMPARE(Svc()->DetachServiceEvent(&observer, EVENT_GROUP_DEVICE), 0);
}

void TestViews::favouritesKeptWithTheSite()
{
    const long long folder = AddFolder(Root(), "Kept");
    const long long inner = AddFolder(folder, "Inner");
    QCOMPARE(Svc()->AvAddChnsByOrg(inner, { Chn("NVR Lobby", 5), Chn("NVR Lobby", 1) }), 0);
    QVERIFY(Reload());
    // Reload logs in as super, so admin logs in again to see its own favourites.
    QCOMPARE(LoginAs("admin"), 0);
    QCOMPARE(SubFolderNames(Root()), std::vector<std::string> { "Kept" });
    QCOMPARE(SubFolderNames(folder), std::vector<std::string> { "Inner" });
    // The order inside the folder survives the restart.
    QCOMPARE(FolderChannels(inner), (std::vector<long long> { Chn("NVR Lobby", 5), Chn("NVR Lobby", 1) }));
    // Ids keep counting on past what the file holds.
    const long long next = AddFolder(Root(), "Next");
    QVERIFY(next > inner);
}

void TestViews::defaultViewsComeFirst()
{
    std::list<CViewBean> views;
    QCOMPARE(Svc()->ViewQueryElement(views, 1), 0);
    QVERIFY(views.size() > 5);
    auto it = views.begin();
    // Ids 1 to 5, each type 0, come first; every later view is custom, type 1, with an id above
    // kHigh.
    for (long long id = 1; id <= 5; ++id, ++it) {
        QCOMPARE(it->id, id);
        QCOMPARE(it->type, 0);
    }
    for (; it != views.end(); ++it) {
        QCOMPARE(it->type, 1);
        QVERIFY(it->id > kHigh);
    }
    CViewBean view;
    QCOMPARE(Svc()->ViewGetElement(3, view), 0);
    QCOMPARE(view.layout, int(VIDEO_LAYOUT_9));
    // Negative ids are unknown.
    QCOMPARE(Svc()->ViewGetElement(-1, view), SVC_ERR_NOT_FOUND);
    QCOMPARE(Svc()->ViewGetElement(-2, view), SVC_ERR_NOT_FOUND);
    // view now holds default view 3, which cannot be modified.
    QCOMPARE(Svc()->ViewModifyElement(view), SVC_ERR_NOT_SUPPORTED);
}

void TestViews::viewChanges()
{
    svctest::RecordingObserver observer;
    QCOMPARE(Svc()->AttachServiceEvent(&observer, EVENT_GROUP_VIEW), 0);
    CViewBean view = CustomView("Desk");
    view.type = 0; // a new record is a custom view whatever it says
    QCOMPARE(Svc()->ViewAddElement(view), 0);
    QVERIFY(view.id > kHigh);
    QCOMPARE(view.type, 1);
    CViewBean read;
    QCOMPARE(Svc()->ViewGetElement(view.id, read), 0);
    QCOMPARE(read.name, std::string("Desk"));
    QCOMPARE(read.resMap.at(3).stream, int(STREAM_TYPE_SUB));
    // The low 32 bits name another record, or none.
    QVERIFY(Svc()->ViewGetElement(static_cast<int>(view.id), read) != 0 || read.id != view.id);

    view.name = "Desk 2";
    view.layout = VIDEO_LAYOUT_9;
    QCOMPARE(Svc()->ViewModifyElement(view), 0);
    QCOMPARE(Svc()->ViewGetElement(view.id, read), 0);
    QCOMPARE(read.layout, int(VIDEO_LAYOUT_9));
    QVERIFY(simctl::WaitEventsDelivered());
    // Two events so far, for the add and the modify, the last carrying the view's id.
    QCOMPARE(observer.Count(EVENT_VIEWS_CHANGED), 2);
    QCOMPARE(observer.Events().back().lParam[0], view.id);

    // Results line up with the ids: own view deleted, default view 2 not supported, 77 not found;
    // the call as a whole still returns 0.
    std::list<CBatchTaskResult> items = Batch({ view.id, 2, 77 });
    QCOMPARE(Svc()->ViewDelElements(items), 0);
    QCOMPARE(items.front().result, 0);
    QCOMPARE(std::next(items.begin())->result, SVC_ERR_NOT_SUPPORTED);
    QCOMPARE(items.back().result, SVC_ERR_NOT_FOUND);
    QCOMPARE(Svc()->ViewGetElement(view.id, read), SVC_ERR_NOT_FOUND);
    QVERIFY(simctl::WaitEventsDelivered());
    // The delete batch adds one event.
    QCOMPARE(observer.Count(EVENT_VIEWS_CHANGED), 3);
    QCOMPARE(Svc()->DetachServiceEvent(&observer, EVENT_GROUP_VIEW), 0);

    // Kept with the site; new ids go on above the stored ones.
    CViewBean kept = CustomView("Kept");
    QCOMPARE(Svc()->ViewAddElement(kept), 0);
    // New ids keep rising, also after a restart.
    QVERIFY(kept.id > view.id);
    QVERIFY(Reload());
    QCOMPARE(LoginAs("admin"), 0);
    QCOMPARE(Svc()->ViewGetElement(kept.id, read), 0);
    QCOMPARE(read.name, std::string("Kept"));
    CViewBean next = CustomView("Next");
    QCOMPARE(Svc()->ViewAddElement(next), 0);
    QVERIFY(next.id > kept.id);
}

void TestViews::viewsRefuseBadRecords_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("pane");
    // Each row breaks one rule: blank name, layout 21 or -1, or pane 64 with VIDEO_LAYOUT_64.
    QTest::newRow("blank name") << "" << int(VIDEO_LAYOUT_4) << 0;
    QTest::newRow("layout 21") << "V" << 21 << 0;
    QTest::newRow("negative layout") << "V" << -1 << 0;
    QTest::newRow("pane 64") << "V" << int(VIDEO_LAYOUT_64) << 64;
}

void TestViews::viewsRefuseBadRecords()
{
    QFETCH(QString, name);
    QFETCH(int, layout);
    QFETCH(int, pane);
    svctest::RecordingObserver observer;
    QCOMPARE(Svc()->AttachServiceEvent(&observer, EVENT_GROUP_VIEW), 0);
    CViewBean view;
    view.name = name.toStdString();
    view.layout = layout;
    view.resMap[pane].chnId = Chn("NVR Lobby", 1);
    QCOMPARE(Svc()->ViewAddElement(view), SVC_ERR_INVALID_ARG);
    // A refused add leaves the id at 0.
    QCOMPARE(view.id, 0LL);
    std::list<CViewBean> views;
    QCOMPARE(Svc()->ViewQueryElement(views, 1), 0);
    // Defaults come first, so the last view is a custom one; the same bad fields must make modify
    // fail as well.
    CViewBean stored = views.back();
    stored.name = view.name;
    stored.layout = layout;
    stored.resMap = view.resMap;
    QCOMPARE(Svc()->ViewModifyElement(stored), SVC_ERR_INVALID_ARG);
    QVERIFY(simctl::WaitEventsDelivered());
    // Neither refusal is announced.
    QCOMPARE(observer.Count(EVENT_VIEWS_CHANGED), 0);
    QCOMPARE(Svc()->DetachServiceEvent(&observer, EVENT_GROUP_VIEW), 0);
}

void TestViews::sequenceChanges()
{
    svctest::RecordingObserver observer;
    QCOMPARE(Svc()->AttachServiceEvent(&observer, EVENT_GROUP_SEQUENCE), 0);
    CPatrolBean tour = Tour(5, { Chn("NVR Lobby", 1), Chn("NVR Lobby", 2) });
    QCOMPARE(Svc()->PatrolAddElement(tour), 0);
    QVERIFY(tour.id > kHigh);
    tour.interval = 300;
    // The remark is stored as given, markup included.
    tour.remark = "<b>plain</b>";
    QCOMPARE(Svc()->PatrolModifyElement(tour), 0);
    CPatrolBean read;
    QCOMPARE(Svc()->PatrolGetElement(tour.id, read), 0);
    QCOMPARE(read.interval, 300);
    QCOMPARE(read.remark, std::string("<b>plain</b>"));
    QCOMPARE(read.chnList.size(), size_t(2));
    QCOMPARE(read.chnList[1].stream, int(STREAM_TYPE_SUB));

    std::list<CBatchTaskResult> items = Batch({ tour.id, 42 });
    // Mixed batch: the known tour is disabled, 42 is not found, and the call still returns 0.
    QCOMPARE(Svc()->PatrolEnable(0, items), 0);
    QCOMPARE(items.front().result, 0);
    QCOMPARE(items.back().result, SVC_ERR_NOT_FOUND);
    QCOMPARE(Svc()->PatrolGetElement(tour.id, read), 0);
    QCOMPARE(read.enable, 0);
    items = Batch({ tour.id });
    QCOMPARE(Svc()->PatrolEnable(1, items), 0);
    QCOMPARE(Svc()->PatrolGetElement(tour.id, read), 0);
    QCOMPARE(read.enable, 1);
    QCOMPARE(Svc()->PatrolDelElements(items), 0);
    QCOMPARE(items.front().result, 0);
    QCOMPARE(Svc()->PatrolGetElement(tour.id, read), SVC_ERR_NOT_FOUND);
    QVERIFY(simctl::WaitEventsDelivered());
    // Five events: add, modify, disable, enable, delete.
    QCOMPARE(observer.Count(EVENT_SEQUENCES_CHANGED), 5);
    // A batch in which nothing succeeded announces nothing.
    items = Batch({ tour.id });
    QCOMPARE(Svc()->PatrolDelElements(items), 0);
    QCOMPARE(items.front().result, SVC_ERR_NOT_FOUND);
    QVERIFY(simctl::WaitEventsDelivered());
    QCOMPARE(observer.Count(EVENT_SEQUENCES_CHANGED), 5);
    QCOMPARE(Svc()->DetachServiceEvent(&observer, EVENT_GROUP_SEQUENCE), 0);
}

void TestViews::sequencesRefuseBadRecords_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    // Intervals 0, 4 and 301 are out of range while 5 and 300 are accepted in these tests; a
    // sequence needs 1 to 256 stops and a name.
    QTest::newRow("interval 0") << 0 << 2 << "T" << SVC_ERR_OUT_OF_RANGE;
    QTest::newRow("interval 4") << 4 << 2 << "T" << SVC_ERR_OUT_OF_RANGE;
    QTest::newRow("interval 301") << 301 << 2 << "T" << SVC_ERR_OUT_OF_RANGE;
    QTest::newRow("no channel") << 10 << 0 << "T" << SVC_ERR_INVALID_ARG;
    QTest::newRow("257 channels") << 10 << 257 << "T" << SVC_ERR_INVALID_ARG;
    QTest::newRow("256 channels") << 10 << 256 << "T" << 0;
    QTest::newRow("blank name") << 10 << 1 << "" << SVC_ERR_INVALID_ARG;
}

void TestViews::sequencesRefuseBadRecords()
{
    QFETCH(int, interval);
    QFETCH(int, channels);
    QFETCH(QString, name);
    QFETCH(int, code);
    // One channel repeated fills the list, so repeated stops are not refused by themselves.
    std::vector<CHN_ID> ids(static_cast<size_t>(channels), Chn("NVR Lobby", 1));
    CPatrolBean tour = Tour(interval, ids);
    tour.name = name.toStdString();
    QCOMPARE(Svc()->PatrolAddElement(tour), code);
    // An id is assigned exactly when the add succeeds.
    QCOMPARE(tour.id > 0, code == 0);
}

void TestViews::batchEntriesFailOnDemand()
{
    CPatrolBean a = Tour(10, { Chn("NVR Lobby", 1) }), b = Tour(10, { Chn("NVR Lobby", 2) });
    QCOMPARE(Svc()->PatrolAddElement(a), 0);
    QCOMPARE(Svc()->PatrolAddElement(b), 0);
    // Only b's entry fails, and only once.
    simctl::FailEntriesOnce("PatrolDelElements", { b.id }, SVC_ERR_BUSY);
    std::list<CBatchTaskResult> items = Batch({ a.id, b.id });
    QCOMPARE(Svc()->PatrolDelElements(items), 0);
    QCOMPARE(items.front().result, 0);
    QCOMPARE(items.back().result, SVC_ERR_BUSY);
    CPatrolBean read;
    // b survives its failed entry.
    QCOMPARE(Svc()->PatrolGetElement(b.id, read), 0);
    // Once only.
    items = Batch({ b.id });
    QCOMPARE(Svc()->PatrolDelElements(items), 0);
    QCOMPARE(items.front().result, 0);
}

void TestViews::removedChannelsStay()
{
    const CHN_ID chn = Chn("NVR Lobby", 1);
    const long long folder = AddFolder(Root(), "Kept");
    QCOMPARE(Svc()->AvAddChnsByOrg(folder, { chn }), 0);
    CViewBean view = CustomView("Gone");
    QCOMPARE(Svc()->ViewAddElement(view), 0);
    CPatrolBean tour = Tour(10, { chn });
    QCOMPARE(Svc()->PatrolAddElement(tour), 0);
    // Removing the device leaves references to its channel in folders, views and sequences as they
    // were.
    QCOMPARE(simctl::RemoveDevice(CChannelBean::DevIdOf(chn)), 0);
    QCOMPARE(FolderChannels(folder), std::vector<long long> { chn });
    CChannelBean info;
    // The channel itself no longer resolves.
    QVERIFY(Svc()->GetChnInfo(chn, info) != 0);
    CViewBean readView;
    QCOMPARE(Svc()->ViewGetElement(view.id, readView), 0);
    QCOMPARE(readView.resMap.at(0).chnId, chn);
    CPatrolBean readTour;
    QCOMPARE(Svc()->PatrolGetElement(tour.id, readTour), 0);
    QCOMPARE(readTour.chnList.front().chnId, chn);
    // A channel that no longer exists can still be taken out of a folder.
    QCOMPARE(Svc()->AvDelChnsByOrg(folder, { chn }), 0);
    QVERIFY(FolderChannels(folder).empty());
}

void TestViews::everyOperationFailsOnDemand_data()
{
    QTest::addColumn<QString>("op");
    for (const char* op : { "GetCollectRoot", "AddOrgInfo", "ModifyOrgInfo", "BatchDeleteOrgInfo", "AvAddChnsByOrg",
             "AvDelChnsByOrg", "AvDelOneChn", "ViewGetElement", "ViewAddElement", "ViewModifyElement",
             "ViewDelElements", "PatrolAddElement", "PatrolModifyElement", "PatrolDelElements", "PatrolEnable" })
        QTest::newRow(op) << QString::fromLatin1(op);
}

void TestViews::everyOperationFailsOnDemand()
{
    QFETCH(QString, op);
    const long long root = Root();
    const long long folder = AddFolder(root, "F");
    QCOMPARE(Svc()->AvAddChnsByOrg(folder, { Chn("NVR Lobby", 1) }), 0);
    CViewBean view = CustomView("V");
    QCOMPARE(Svc()->ViewAddElement(view), 0);
    CPatrolBean tour = Tour(10, { Chn("NVR Lobby", 1) });
    QCOMPARE(Svc()->PatrolAddElement(tour), 0);
    // The site file's bytes before the failing call, compared afterwards.
    const QByteArray before = svctest::ReadFile(svctest::SitePath());

    // Only the next call of op fails, with BUSY.
    simctl::FailNext(op.toStdString(), 1, SVC_ERR_BUSY);
    long long id = 0;
    COrgBean org;
    // org describes folder F under the root, named G, for the add and modify cases.
    org.id = folder;
    org.parentId = root;
    org.type = 3;
    org.name = "G";
    std::list<CBatchTaskResult> views = Batch({ view.id });
    std::list<CBatchTaskResult> tours = Batch({ tour.id });
    // Every lambda captures by reference and uses the objects built above; only the one named by
    // op runs.
    const std::map<QString, std::function<int()>> calls {
        { "GetCollectRoot", [&] { return Svc()->GetCollectRoot(id); } },
        { "AddOrgInfo", [&] { return Svc()->AddOrgInfo(org); } },
        { "ModifyOrgInfo", [&] { return Svc()->ModifyOrgInfo(org); } },
        { "BatchDeleteOrgInfo", [&] { return Svc()->BatchDeleteOrgInfo({ folder }); } },
        { "AvAddChnsByOrg", [&] { return Svc()->AvAddChnsByOrg(folder, { Chn("NVR Lobby", 2) }); } },
        { "AvDelChnsByOrg", [&] { return Svc()->AvDelChnsByOrg(folder, { Chn("NVR Lobby", 1) }); } },
        { "AvDelOneChn", [&] { return Svc()->AvDelOneChn(Chn("NVR Lobby", 1)); } },
        { "ViewGetElement", [&] { return Svc()->ViewGetElement(view.id, view); } },
        { "ViewAddElement", [&] { return Svc()->ViewAddElement(view); } },
        { "ViewModifyElement", [&] { return Svc()->ViewModifyElement(view); } },
        { "ViewDelElements", [&] { return Svc()->ViewDelElements(views); } },
        { "PatrolAddElement", [&] { return Svc()->PatrolAddElement(tour); } },
        { "PatrolModifyElement", [&] { return Svc()->PatrolModifyElement(tour); } },
        { "PatrolDelElements", [&] { return Svc()->PatrolDelElements(tours); } },
        { "PatrolEnable", [&] { return Svc()->PatrolEnable(0, tours); } },
    };
    // The injected failure comes back as the call's result.
    QCOMPARE(calls.at(op)(), SVC_ERR_BUSY);
    // A failed call leaves the stored site file unchanged, byte for byte.
    QCOMPARE(svctest::ReadFile(svctest::SitePath()), before);
}

ORVANE_TEST(TestViews);
#include "tst_views.moc"
