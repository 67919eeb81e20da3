// Recording tags and locks of the stand-in: kept with the site, added with
// their identifier, renamed, deleted, searched for one and many channels.
#include <QtTest>

#include "test_registry.h"
#include "video_test_util.h"

using namespace videotest;

namespace {

// Seconds since the epoch for a local time on a day counted back from today. For example, At(3,
// 10) is 10:00 three days ago, and daysAgo 0 means today.
long long At(int daysAgo, int hour, int minute = 0)
{
    return QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(hour, minute)).toSecsSinceEpoch();
}

// Only the channel and time are set; the name and tagId stay empty until AvAddChnTag fills them
// into this same object.
CPlaybackTagInfo Tag(CHN_ID chn, long long time)
{
    CPlaybackTagInfo tag;
    tag.chnId = chn;
    tag.time = time;
    return tag;
}

// Every lock built here uses the center recording source; the description is empty unless one is
// given.
CPlaybackLockInfo Lock(CHN_ID chn, long long begin, long long end, const char* description = "")
{
    CPlaybackLockInfo lock;
    lock.chnId = chn;
    lock.recordSrc = RECORD_SRC_CENTER;
    lock.beginTime = begin;
    lock.endTime = end;
    lock.description = description;
    return lock;
}

// Keeps the order of the list, so comparisons against a QStringList check the order as well as the
// names.
QStringList Names(const RECORDTAG_LIST& tags)
{
    QStringList names;
    for (const CPlaybackTagInfo& t : tags)
        names << QString::fromStdString(t.name);
    return names;
}

} // namespace

class TestTagsLocks : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void addedTagGetsItsIdentifier();
    void renameAndDelete();
    void tagSearches_data();
    void tagSearches();
    void manyChannelsListEveryChannel();
    void invalidTags_data();
    void invalidTags();
    void locksOverMidnight();
    void invalidLocks_data();
    void invalidLocks();
    void keptWithTheSite();
    void failOnDemand();
};

// A fresh demo site for each test, so tags and locks added by one test never turn up in another
// test's searches.
void TestTagsLocks::init()
{
    svctest::FreshDemoSite();
}

void TestTagsLocks::cleanup()
{
    // Clears any failures still queued by FailNext, so a count left unused cannot fail the next
    // test.
    simctl::ClearFaults();
}

void TestTagsLocks::addedTagGetsItsIdentifier()
{
    const CHN_ID chn = Chn("NVR Lobby", 1);
    CPlaybackTagInfo first = Tag(chn, At(3, 10));
    // On success, AvAddChnTag writes the new tagId and the given name back into the tag passed in.
    QCOMPARE(Svc()->AvAddChnTag(first, RECORD_SRC_CENTER, "Door opened"), 0);
    QVERIFY(!first.tagId.empty());
    QCOMPARE(first.name, std::string("Door opened"));
    CPlaybackTagInfo second = Tag(chn, At(3, 10));
    // A second tag on the same channel and at the same time is accepted and gets its own
    // identifier.
    QCOMPARE(Svc()->AvAddChnTag(second, RECORD_SRC_CENTER, "Same time"), 0);
    QVERIFY(second.tagId != first.tagId);

    RECORDTAG_LIST tags;
    QCOMPARE(Svc()->AvSearchRecordTags(chn, RECORD_SRC_CENTER, At(3, 0), At(3, 23), "", tags), 0);
    QCOMPARE(tags.size(), size_t(2));
    QCOMPARE(tags.front().tagId, first.tagId); // equal times keep the order they were added in
    QCOMPARE(tags.front().time, first.time);
    QCOMPARE(tags.front().chnId, chn);
}

void TestTagsLocks::renameAndDelete()
{
    const CHN_ID chn = Chn("NVR Lobby", 2);
    CPlaybackTagInfo tag = Tag(chn, At(2, 9));
    QCOMPARE(Svc()->AvAddChnTag(tag, RECORD_SRC_CENTER, "Before"), 0);
    tag.name = "After";
    // The rename takes the new name from the tag object itself, which still carries the tagId set
    // when it was added.
    QCOMPARE(Svc()->AvModifyTagName(tag, RECORD_SRC_CENTER), 0);
    RECORDTAG_LIST tags;
    QCOMPARE(Svc()->AvSearchRecordTags(chn, RECORD_SRC_CENTER, At(2, 0), At(2, 23), "", tags), 0);
    QCOMPARE(Names(tags), QStringList { "After" });

    QCOMPARE(Svc()->AvDeleteTag(tag, RECORD_SRC_CENTER), 0);
    QCOMPARE(Svc()->AvSearchRecordTags(chn, RECORD_SRC_CENTER, At(2, 0), At(2, 23), "", tags), 0);
    QVERIFY(tags.empty());
    // Once the tag is deleted, both a second delete and a rename answer not found.
    QCOMPARE(Svc()->AvDeleteTag(tag, RECORD_SRC_CENTER), SVC_ERR_NOT_FOUND);
    QCOMPARE(Svc()->AvModifyTagName(tag, RECORD_SRC_CENTER), SVC_ERR_NOT_FOUND);
}

void TestTagsLocks::tagSearches_data()
{
    QTest::addColumn<int>("fromHour");
    QTest::addColumn<int>("toHour");
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QStringList>("names");
    // The tags lie at 8:00, 10:00 and 12:00, so a 9-to-13 window drops the 8:00 one. Keywords
    // match regardless of case and ignore surrounding blanks.
    QTest::newRow("the whole day") << 0 << 23 << "" << QStringList { "Gate OPEN", "gate closed", "Parcel" };
    QTest::newRow("part of the day") << 9 << 13 << "" << QStringList { "gate closed", "Parcel" };
    QTest::newRow("a word in any case") << 0 << 23 << "gate" << QStringList { "Gate OPEN", "gate closed" };
    QTest::newRow("no match") << 0 << 23 << "truck" << QStringList {};
    QTest::newRow("blanks around the word") << 0 << 23 << "  parcel " << QStringList { "Parcel" };
}

void TestTagsLocks::tagSearches()
{
    QFETCH(int, fromHour);
    QFETCH(int, toHour);
    QFETCH(QString, keywords);
    QFETCH(QStringList, names);
    const CHN_ID chn = Chn("NVR Lobby", 3);
    // Added out of order; found in time order.
    const std::vector<std::pair<int, const char*>> added { { 12, "Parcel" }, { 8, "Gate OPEN" }, { 10, "gate closed" } };
    for (const auto& a : added) {
        CPlaybackTagInfo tag = Tag(chn, At(4, a.first));
        QCOMPARE(Svc()->AvAddChnTag(tag, RECORD_SRC_CENTER, a.second), 0);
    }
    // A tag that matches "gate" at 10:00 on another channel must never appear, because each search
    // covers one channel only.
    CPlaybackTagInfo elsewhere = Tag(Chn("NVR Lobby", 4), At(4, 10));
    QCOMPARE(Svc()->AvAddChnTag(elsewhere, RECORD_SRC_CENTER, "gate of another camera"), 0);
    RECORDTAG_LIST tags;
    QCOMPARE(Svc()->AvSearchRecordTags(chn, RECORD_SRC_CENTER, At(4, fromHour), At(4, toHour),
                 keywords.toStdString(), tags),
        0);
    QCOMPARE(Names(tags), names);
}

void TestTagsLocks::manyChannelsListEveryChannel()
{
    const CHN_ID a = Chn("NVR Lobby", 5);
    const CHN_ID b = Chn("NVR Lobby", 6);
    const CHN_ID c = Chn("PTZ Dome Entrance", 1);
    CPlaybackTagInfo tag = Tag(a, At(1, 8));
    QCOMPARE(Svc()->AvAddChnTag(tag, RECORD_SRC_CENTER, "A"), 0);
    tag = Tag(c, At(1, 9));
    QCOMPARE(Svc()->AvAddChnTag(tag, RECORD_SRC_CENTER, "C"), 0);
    CPlaybackLockInfo lock = Lock(c, At(1, 9), At(1, 10));
    QCOMPARE(Svc()->AvAddRecordLock(lock), 0);

    std::map<CHN_ID, RECORDTAG_LIST> tags;
    // The map gets one entry for each channel asked for, including b, which has no tags.
    QCOMPARE(Svc()->AvSearchChnsRecTags({ a, b, c }, RECORD_SRC_CENTER, At(1, 0), At(1, 23), "", tags), 0);
    QCOMPARE(tags.size(), size_t(3));
    QCOMPARE(Names(tags[a]), QStringList { "A" });
    QVERIFY(tags[b].empty());
    QCOMPARE(Names(tags[c]), QStringList { "C" });

    std::map<CHN_ID, RECORDLOCK_LIST> locks;
    // Channel a has a tag but no lock, yet it is still listed with an empty list; the lock on c is
    // recognised by its lockId.
    QCOMPARE(Svc()->AvSearchLockedRecord({ a, c }, At(1, 0), At(1, 23), RECORD_SRC_CENTER, locks), 0);
    QCOMPARE(locks.size(), size_t(2));
    QVERIFY(locks[a].empty());
    QCOMPARE(locks[c].size(), size_t(1));
    QCOMPARE(locks[c].front().lockId, lock.lockId);

    // An unknown channel is listed empty and its failure reported.
    const CHN_ID unknown = CChannelBean::MakeId(9999, 1);
    // The map still holds three channels from the call above, yet after this call it holds only
    // the two asked for now, so it is emptied before being filled. Channel a is still filled even
    // though the call as a whole answers not found.
    QCOMPARE(Svc()->AvSearchChnsRecTags({ a, unknown }, RECORD_SRC_CENTER, At(1, 0), At(1, 23), "", tags),
        SVC_ERR_NOT_FOUND);
    QCOMPARE(tags.size(), size_t(2));
    QCOMPARE(Names(tags[a]), QStringList { "A" });
    QVERIFY(tags[unknown].empty());
}

void TestTagsLocks::invalidTags_data()
{
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<qint64>("time");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("code");
    const qint64 cam = Chn("NVR Lobby", 1);
    const qint64 t = At(1, 12);
    // Source 1 passes and source 8 is refused. A name of 129 characters is refused. A time of -1
    // is refused. An unknown channel answers not found rather than an invalid-argument error.
    QTest::newRow("no name") << cam << t << "" << 1 << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("blank name") << cam << t << "   " << 1 << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("name too long") << cam << t << QString(129, QLatin1Char('x')) << 1 << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("no time") << cam << qint64(-1) << "x" << 1 << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("local source") << cam << t << "x" << 8 << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("unknown camera") << qint64(CChannelBean::MakeId(9999, 1)) << t << "x" << 1 << int(SVC_ERR_NOT_FOUND);
}

void TestTagsLocks::invalidTags()
{
    QFETCH(qint64, chn);
    QFETCH(qint64, time);
    QFETCH(QString, name);
    QFETCH(int, src);
    QFETCH(int, code);
    CPlaybackTagInfo tag = Tag(chn, time);
    QCOMPARE(Svc()->AvAddChnTag(tag, src, name.toStdString()), code);
    // A refused add leaves tagId empty, and a search from epoch 0 to 23:00 today finds nothing
    // stored.
    QVERIFY(tag.tagId.empty());
    RECORDTAG_LIST tags;
    QCOMPARE(Svc()->AvSearchRecordTags(Chn("NVR Lobby", 1), RECORD_SRC_CENTER, 0, At(0, 23), "", tags), 0);
    QVERIFY(tags.empty());
}

void TestTagsLocks::locksOverMidnight()
{
    const CHN_ID chn = Chn("NVR Lobby", 7);
    // The lock runs from 23:50 three days ago to 00:10 two days ago, twenty minutes across
    // midnight. A search on either day finds it, and a search on the day after finds nothing.
    CPlaybackLockInfo lock = Lock(chn, At(3, 23, 50), At(2, 0, 10), "Incident");
    QCOMPARE(Svc()->AvAddRecordLock(lock), 0);
    QVERIFY(!lock.lockId.empty());
    for (int daysAgo : { 3, 2 }) {
        RECORDLOCK_LIST locks;
        QCOMPARE(Svc()->AvSearchLockedRecord(chn, At(daysAgo, 0), At(daysAgo, 23, 59), RECORD_SRC_CENTER, locks), 0);
        QCOMPARE(locks.size(), size_t(1));
        QCOMPARE(locks.front().lockId, lock.lockId);
        QCOMPARE(locks.front().description, std::string("Incident"));
    }
    RECORDLOCK_LIST none;
    QCOMPARE(Svc()->AvSearchLockedRecord(chn, At(1, 0), At(1, 23), RECORD_SRC_CENTER, none), 0);
    QVERIFY(none.empty());

    // The same lock again is refused; deleting finds it by channel and times.
    CPlaybackLockInfo again = Lock(chn, lock.beginTime, lock.endTime);
    // The duplicate is judged by channel and times alone, since this copy has no description. Its
    // add was refused, so it carries no lockId when it is deleted.
    QCOMPARE(Svc()->AvAddRecordLock(again), SVC_ERR_NAME_EXISTS);
    QCOMPARE(Svc()->AvDeleteReordLock(again), 0);
    QCOMPARE(Svc()->AvDeleteReordLock(again), SVC_ERR_NOT_FOUND);
    // This window covers both days the lock touched, from 00:00 three days ago to 23:00 two days
    // ago.
    QCOMPARE(Svc()->AvSearchLockedRecord(chn, At(3, 0), At(2, 23), RECORD_SRC_CENTER, none), 0);
    QVERIFY(none.empty());
}

void TestTagsLocks::invalidLocks_data()
{
    QTest::addColumn<qint64>("begin");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<int>("code");
    // A lock with no length, one that ends before it begins, or one with a begin of -1 is refused.
    // From 9 days ago to 1 day ago is eight days, which is over a week.
    QTest::newRow("ends before it begins") << qint64(At(2, 10)) << qint64(At(2, 9)) << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("no length") << qint64(At(2, 10)) << qint64(At(2, 10)) << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("longer than a week") << qint64(At(9, 10)) << qint64(At(1, 10)) << int(SVC_ERR_INVALID_ARG);
    QTest::newRow("no begin") << qint64(-1) << qint64(At(2, 10)) << int(SVC_ERR_INVALID_ARG);
}

void TestTagsLocks::invalidLocks()
{
    QFETCH(qint64, begin);
    QFETCH(qint64, end);
    QFETCH(int, code);
    CPlaybackLockInfo lock = Lock(Chn("NVR Lobby", 1), begin, end);
    QCOMPARE(Svc()->AvAddRecordLock(lock), code);
    // Every refused lock is left without a lockId.
    QVERIFY(lock.lockId.empty());
}

void TestTagsLocks::keptWithTheSite()
{
    const CHN_ID chn = Chn("NVR Lobby", 8);
    CPlaybackTagInfo tag = Tag(chn, At(5, 14));
    QCOMPARE(Svc()->AvAddChnTag(tag, RECORD_SRC_CENTER, "Kept"), 0);
    CPlaybackLockInfo lock = Lock(chn, At(5, 14), At(5, 15), "Locked");
    QCOMPARE(Svc()->AvAddRecordLock(lock), 0);
    // Another start reads them from site.json; new ones get new identifiers.
    Svc()->CleanupService();
    CServiceManager::DelInstance();
    Svc()->StartupService();
    QCOMPARE(svctest::LoginSuper(), 0);
    RECORDTAG_LIST tags;
    QCOMPARE(Svc()->AvSearchRecordTags(chn, RECORD_SRC_CENTER, At(5, 0), At(5, 23), "", tags), 0);
    QCOMPARE(tags.size(), size_t(1));
    // The tag keeps its identifier across the restart.
    QCOMPARE(tags.front().tagId, tag.tagId);
    QCOMPARE(tags.front().name, std::string("Kept"));
    RECORDLOCK_LIST locks;
    QCOMPARE(Svc()->AvSearchLockedRecord(chn, At(5, 0), At(5, 23), RECORD_SRC_CENTER, locks), 0);
    QCOMPARE(locks.size(), size_t(1));
    QCOMPARE(locks.front().description, std::string("Locked"));
    CPlaybackTagInfo next = Tag(chn, At(5, 16));
    QCOMPARE(Svc()->AvAddChnTag(next, RECORD_SRC_CENTER, "Next"), 0);
    // A tag added after the restart gets a different identifier from the one read back.
    QVERIFY(next.tagId != tag.tagId);
    QVERIFY(svctest::ReadFile(svctest::SitePath()).contains("\"recordings\""));
}

void TestTagsLocks::failOnDemand()
{
    const CHN_ID chn = Chn("NVR Lobby", 1);
    CPlaybackTagInfo tag = Tag(chn, At(1, 8));
    // FailNext makes the next given number of calls to the named method answer the given code. The
    // add right after it fails once, and the same add then succeeds.
    simctl::FailNext("AvAddChnTag", 1, SVC_ERR_SERVER_BUSY);
    QCOMPARE(Svc()->AvAddChnTag(tag, RECORD_SRC_CENTER, "x"), SVC_ERR_SERVER_BUSY);
    // The failed add leaves tagId empty, so the next call is a fresh add.
    QVERIFY(tag.tagId.empty());
    QCOMPARE(Svc()->AvAddChnTag(tag, RECORD_SRC_CENTER, "x"), 0);
    simctl::FailNext("AvModifyTagName", 1, SVC_ERR_SERVER_BUSY);
    QCOMPARE(Svc()->AvModifyTagName(tag, RECORD_SRC_CENTER), SVC_ERR_SERVER_BUSY);
    simctl::FailNext("AvDeleteTag", 1, SVC_ERR_SERVER_BUSY);
    QCOMPARE(Svc()->AvDeleteTag(tag, RECORD_SRC_CENTER), SVC_ERR_SERVER_BUSY);
    simctl::FailNext("AvSearchRecordTags", 1, SVC_ERR_SERVER_BUSY);
    RECORDTAG_LIST tags;
    QCOMPARE(Svc()->AvSearchRecordTags(chn, RECORD_SRC_CENTER, 0, At(0, 23), "", tags), SVC_ERR_SERVER_BUSY);
    simctl::FailNext("AvSearchChnsRecTags", 1, SVC_ERR_SERVER_BUSY);
    std::map<CHN_ID, RECORDTAG_LIST> many;
    QCOMPARE(Svc()->AvSearchChnsRecTags({ chn }, RECORD_SRC_CENTER, 0, At(0, 23), "", many), SVC_ERR_SERVER_BUSY);
    CPlaybackLockInfo lock = Lock(chn, At(1, 8), At(1, 9));
    simctl::FailNext("AvAddRecordLock", 1, SVC_ERR_SERVER_BUSY);
    QCOMPARE(Svc()->AvAddRecordLock(lock), SVC_ERR_SERVER_BUSY);
    QCOMPARE(Svc()->AvAddRecordLock(lock), 0);
    simctl::FailNext("AvDeleteReordLock", 1, SVC_ERR_SERVER_BUSY);
    QCOMPARE(Svc()->AvDeleteReordLock(lock), SVC_ERR_SERVER_BUSY);
    // A count of 2 is used up by the single-channel call and then the many-channel call, so both
    // overloads count against the one name.
    simctl::FailNext("AvSearchLockedRecord", 2, SVC_ERR_SERVER_BUSY);
    RECORDLOCK_LIST locks;
    QCOMPARE(Svc()->AvSearchLockedRecord(chn, 0, At(0, 23), RECORD_SRC_CENTER, locks), SVC_ERR_SERVER_BUSY);
    std::map<CHN_ID, RECORDLOCK_LIST> manyLocks;
    QCOMPARE(Svc()->AvSearchLockedRecord({ chn }, 0, At(0, 23), RECORD_SRC_CENTER, manyLocks), SVC_ERR_SERVER_BUSY);
    // What failed changed nothing.
    QCOMPARE(Svc()->AvSearchRecordTags(chn, RECORD_SRC_CENTER, 0, At(0, 23), "", tags), 0);
    // The failed rename and delete left the tag named "x", and the failed lock delete left one
    // lock.
    QCOMPARE(Names(tags), QStringList { "x" });
    QCOMPARE(Svc()->AvSearchLockedRecord(chn, 0, At(0, 23), RECORD_SRC_CENTER, locks), 0);
    QCOMPARE(locks.size(), size_t(1));
}

ORVANE_TEST(TestTagsLocks);
#include "tst_tags_locks.moc"
