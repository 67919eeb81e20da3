// The lists of the playback page's right panel, built on the kit's tree:
// the tag list (a day's bounds, a tag read back in the hour daylight saving
// repeats, plays by type, renames and deletions reported back, the keyword
// dropped by a new result), the locked recordings (rows, presses, selection,
// removal), the recordings (day cut, playing sign) and the pictures.
#include <QSignalSpy>
#include <QtTest>

#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "playback/playback_file_view.h"
#include "playback/playback_lock_file.h"
#include "playback/playback_picture_view.h"
#include "playback/playback_tag_view.h"
#include "playback_page_fixture.h"
#include "popup_log.h"
#include "test_registry.h"

using namespace pbpage;

namespace {

CPlaybackTagInfo Tag(CHN_ID chn, const char* id, N_TIME_T time, const char* name = "t")
{
    CPlaybackTagInfo tag;
    tag.chnId = chn;
    tag.tagId = id;
    tag.time = time;
    tag.name = name;
    return tag;
}

CPlaybackLockInfo Lock(CHN_ID chn, const char* id, N_TIME_T begin, N_TIME_T end)
{
    CPlaybackLockInfo lock;
    lock.chnId = chn;
    lock.lockId = id;
    lock.recordSrc = RECORD_SRC_CENTER;
    lock.beginTime = begin;
    lock.endTime = end;
    return lock;
}

CRecordBean Segment(CHN_ID chn, int source, N_TIME_T begin, N_TIME_T end)
{
    CRecordBean record;
    record.chnId = chn;
    record.recordSrc = source;
    record.beginTime = begin;
    record.endTime = end;
    return record;
}

// Index of row `row` under top-level row `top` (-1: the top level itself).
QModelIndex Row(TreeModel* model, int top, int row = -1)
{
    const QModelIndex parent = model->index(top, 0);
    return row < 0 ? parent : model->index(row, 0, parent);
}

int Children(TreeModel* model, int top)
{
    return model->rowCount(model->index(top, 0));
}

} // namespace

class TestPlaybackLists : public QObject {
    Q_OBJECT

    CHN_ID m_cam = -1;
    CHN_ID m_cam2 = -1;
    // A channel the site does not know.
    CHN_ID m_unknown = -1;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<N_TIME_T>("N_TIME_T");
        qRegisterMetaType<CHN_ID>("CHN_ID");
        QVERIFY(StartSite());
        m_cam = LobbyCams(1, 1).first();
        m_cam2 = LobbyCams(2, 2).first();
        m_unknown = CChannelBean::MakeId(DeviceNamed("NVR Lobby"), 99);
    }

    // ---- Tags ----------------------------------------------------------------

    // A day's tags keep 00:00:00 and 23:59:59, as the timeline shows them.
    void dayTagBounds()
    {
        PlaybackTagView view;
        RECORDTAG_LIST list { Tag(m_cam, "a", At(Day(), 0) - 1), Tag(m_cam, "b", At(Day(), 0)),
            Tag(m_cam, "c", At(Day(), 12)), Tag(m_cam, "d", At(Day(), 23, 59, 59)),
            Tag(m_cam, "e", At(Day(), 23, 59, 59) + 1) };
        view.SetDayTags(m_cam, Day(), list, RECORD_SRC_CENTER);
        QCOMPARE(view.TagCount(), 3);
        QCOMPARE(Children(view.Model(), 0), 3);
        view.View()->setCurrentIndex(Row(view.Model(), 0, 2));
        CPlaybackTagInfo tag;
        QVERIFY(view.GetSelectedTag(tag));
        QCOMPARE(tag.time, At(Day(), 23, 59, 59));
        QCOMPARE(tag.tagId, std::string("d"));
    }

    // Two tags in the hour that the end of daylight saving repeats read back
    // as themselves, not as the first hour's time.
    void repeatedHourTags()
    {
        const QByteArray oldTz = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        // 2026-10-25 02:30 local occurs at 00:30 and 01:30 UTC.
        const N_TIME_T first = QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC).toSecsSinceEpoch();
        const N_TIME_T second = first + 3600;
        PlaybackTagView view;
        CHN_TAG_MAP map;
        map[m_cam] = { Tag(m_cam, "early", first), Tag(m_cam, "late", second) };
        view.SetTagMap(map);
        QCOMPARE(PlaybackTagView::TagKey(map[m_cam].front()).section(QLatin1Char('$'), 2),
            PlaybackTagView::TagKey(map[m_cam].back()).section(QLatin1Char('$'), 2));
        view.View()->setCurrentIndex(Row(view.Model(), 0, 1));
        CPlaybackTagInfo tag;
        QVERIFY(view.GetSelectedTag(tag));
        QCOMPARE(tag.tagId, std::string("late"));
        QCOMPARE(tag.time, second);
        if (oldTz.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", oldTz);
        tzset();
    }

    // A double click plays from the tag in the Normal type, as a clip in the
    // tags type (marking the tag), and nothing in the other types or on a
    // channel row.
    void playByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("fromTime");
        QTest::addColumn<int>("asClip");
        QTest::newRow("normal") << 0 << 1 << 0;
        QTest::newRow("tags") << 100 << 0 << 1;
        QTest::newRow("smart") << 300 << 0 << 0;
        QTest::newRow("event") << 1000 << 0 << 0;
        QTest::newRow("local recordings") << 2000 << 0 << 0;
    }
    void playByType()
    {
        QFETCH(int, type);
        QFETCH(int, fromTime);
        QFETCH(int, asClip);
        PlaybackTagView view;
        view.SetPlayType(type);
        CHN_TAG_MAP map;
        map[m_cam] = { Tag(m_cam, "x", At(Day(), 10)) };
        view.SetTagMap(map);
        QSignalSpy time(&view, &PlaybackTagView::playRecTag);
        QSignalSpy clip(&view, &PlaybackTagView::play_RecTag);
        QModelIndex channel = Row(view.Model(), 0);
        emit view.View()->mouse_double_click(channel);
        QCOMPARE(time.count() + clip.count(), 0);
        QModelIndex row = Row(view.Model(), 0, 0);
        emit view.View()->mouse_double_click(row);
        QCOMPARE(time.count(), fromTime);
        QCOMPARE(clip.count(), asClip);
        if (fromTime)
            QCOMPARE(time.first().first().value<N_TIME_T>(), At(Day(), 10));
        QCOMPARE(TreeModel::ItemFromIndex(Row(view.Model(), 0, 0))->highlighted, asClip == 1);
        // The play button does the same; a press beside it nothing.
        QModelIndex again = Row(view.Model(), 0, 0);
        emit view.View()->click_left_button(-1, again);
        QCOMPARE(time.count() + clip.count(), fromTime + asClip);
        emit view.View()->click_left_button(0, again);
        QCOMPARE(time.count() + clip.count(), 2 * (fromTime + asClip));
    }

    // A new result drops the keyword (the panel is told); a reported rename keeps it.
    void keywordAndRefresh()
    {
        PlaybackTagView view;
        CHN_TAG_MAP map;
        map[m_cam] = { Tag(m_cam, "x", At(Day(), 10), "door"), Tag(m_cam, "y", At(Day(), 11), "gate") };
        view.SetTagMap(map);
        view.OnFilter(QStringLiteral("gate"));
        QVERIFY(view.View()->isRowHidden(0, Row(view.Model(), 0)));
        QVERIFY(!view.View()->isRowHidden(1, Row(view.Model(), 0)));
        CPlaybackTagInfo renamed = Tag(m_cam, "y", At(Day(), 11), "gate 2");
        view.FinishTagModifyDel(renamed, false);
        QCOMPARE(view.FilterText(), QStringLiteral("gate"));
        QSignalSpy cleared(&view, &PlaybackTagView::clear_search);
        RECORDTAG_LIST day = map[m_cam];
        view.SetDayTags(m_cam, Day(), day, RECORD_SRC_CENTER);
        QCOMPARE(cleared.count(), 1);
        QVERIFY(view.FilterText().isEmpty());
        QVERIFY(!view.View()->isRowHidden(0, Row(view.Model(), 0)));
    }

    // Renames and deletions reported back change the first tag with that
    // identifier; one of a channel not listed changes nothing.
    void finishModifyDelete()
    {
        PlaybackTagView view;
        CHN_TAG_MAP map;
        map[m_cam] = { Tag(m_cam, "x", At(Day(), 9)), Tag(m_cam, "y", At(Day(), 10)), Tag(m_cam, "y", At(Day(), 11)) };
        view.SetTagMap(map);
        CPlaybackTagInfo other = Tag(m_cam2, "x", At(Day(), 9), "renamed");
        view.FinishTagModifyDel(other, true);
        QCOMPARE(view.TagCount(), 3);
        CPlaybackTagInfo x = Tag(m_cam, "x", At(Day(), 9), "renamed");
        view.FinishTagModifyDel(x, false);
        QCOMPARE(view.Model()->data(Row(view.Model(), 0, 0)).toString(), QStringLiteral("renamed"));
        CPlaybackTagInfo y = Tag(m_cam, "y", 0);
        view.FinishTagModifyDel(y, true);
        CHN_TAG_MAP now;
        view.GetTagMap(now);
        QCOMPARE(int(now[m_cam].size()), 2);
        QCOMPARE(now[m_cam].back().time, At(Day(), 11));
    }

    // A tag added on the pane becomes the current row with the next refresh
    // that holds it; nothing is selected without a tag.
    void selectOnRefresh()
    {
        PopupLog pops;
        PlaybackTagView view;
        CPlaybackTagInfo none;
        QVERIFY(!view.GetSelectedTag(none));
        QCOMPARE(pops.Last(), PopupLog::AsShown(PlaybackTagView::tr("Please select a tag.")));
        CPlaybackTagInfo added = Tag(m_cam, "new", At(Day(), 15));
        view.SelectTagOnRefresh(added);
        RECORDTAG_LIST day { Tag(m_cam, "old", At(Day(), 8)), added };
        view.SetDayTags(m_cam, Day(), day, RECORD_SRC_CENTER);
        CPlaybackTagInfo current;
        QVERIFY(view.GetSelectedTag(current));
        QCOMPARE(current.tagId, std::string("new"));
        // A channel row current is no tag.
        view.View()->setCurrentIndex(Row(view.Model(), 0));
        QVERIFY(!view.GetSelectedTag(current));
    }

    // The tag played in the tags type stays marked through refreshes until a
    // day without tags comes.
    void playedTagMark()
    {
        PlaybackTagView view;
        view.SetPlayType(100);
        RECORDTAG_LIST day { Tag(m_cam, "x", At(Day(), 10)) };
        view.SetDayTags(m_cam, Day(), day, RECORD_SRC_CENTER);
        QModelIndex row = Row(view.Model(), 0, 0);
        emit view.View()->mouse_double_click(row);
        RECORDTAG_LIST outside { Tag(m_cam, "z", At(Day(), 0) - 5) };
        view.SetDayTags(m_cam, Day(), outside, RECORD_SRC_CENTER);
        QCOMPARE(Children(view.Model(), 0), 0);
        view.SetDayTags(m_cam, Day(), day, RECORD_SRC_CENTER);
        QVERIFY(TreeModel::ItemFromIndex(Row(view.Model(), 0, 0))->highlighted);
        RECORDTAG_LIST empty;
        view.SetDayTags(m_cam, Day(), empty, RECORD_SRC_CENTER);
        view.SetDayTags(m_cam, Day(), day, RECORD_SRC_CENTER);
        QVERIFY(!TreeModel::ItemFromIndex(Row(view.Model(), 0, 0))->highlighted);
    }

    // ---- Locks ---------------------------------------------------------------

    // A channel without locks shows its row alone; a channel the site does
    // not know is left out but kept for the download.
    void lockRows()
    {
        PlaybackLockFile list;
        CHN_LOCK_MAP map;
        map[m_cam] = { Lock(m_cam, "1", At(Day(), 10), At(Day(), 11)), Lock(m_cam, "2", At(Day(), 10), At(Day(), 11)) };
        map[m_cam2];
        map[m_unknown] = { Lock(m_unknown, "3", At(Day(), 1), At(Day(), 2)) };
        list.SetLockMap(map);
        QCOMPARE(list.Model()->rowCount(), 2);
        QCOMPARE(Children(list.Model(), 0), 2);
        QCOMPARE(Children(list.Model(), 1), 0);
        QCOMPARE(list.Model()->data(Row(list.Model(), 0, 0)).toString(),
            QDateTime::fromSecsSinceEpoch(At(Day(), 10)).toString(QStringLiteral("yyyy/MM/dd  hh:mm:ss")) + QLatin1Char('~')
                + QDateTime::fromSecsSinceEpoch(At(Day(), 11)).toString(QStringLiteral("yyyy/MM/dd  hh:mm:ss")));
        CHN_LOCK_MAP kept;
        list.GetLockMap(kept);
        QCOMPARE(int(kept.size()), 3);
        // Two equal locks: selecting one makes the first current; one not listed clears.
        CPlaybackLockInfo equal = Lock(m_cam, "", At(Day(), 10), At(Day(), 11));
        list.SelectLock(&equal);
        QCOMPARE(list.View()->currentIndex(), Row(list.Model(), 0, 0));
        CPlaybackLockInfo missing = Lock(m_cam, "", At(Day(), 12), At(Day(), 13));
        list.SelectLock(&missing);
        QVERIFY(!list.View()->selectionModel()->hasSelection());
    }

    // A press on a lock row shows the lock; on its play button it plays the
    // locked period first; a double click does the same; channel rows nothing.
    void lockPresses()
    {
        PlaybackLockFile list;
        CHN_LOCK_MAP map;
        map[m_cam] = { Lock(m_cam, "1", At(Day(), 10), At(Day(), 11)) };
        list.SetLockMap(map);
        QStringList order;
        CRecordBean played;
        connect(&list, &PlaybackLockFile::playRecord, this, [&](CRecordBean* record) {
            order << QStringLiteral("play");
            played = *record;
        });
        connect(&list, &PlaybackLockFile::show_lock, this, [&](CPlaybackLockInfo* lock) {
            order << QStringLiteral("show");
            QCOMPARE(lock->lockId, std::string("1"));
        });
        QModelIndex channel = Row(list.Model(), 0);
        emit list.View()->click_left_button(0, channel);
        QModelIndex row = Row(list.Model(), 0, 0);
        emit list.View()->click_left_button(-1, row);
        QCOMPARE(order, QStringList { QStringLiteral("show") });
        emit list.View()->click_left_button(0, row);
        emit list.View()->mouse_double_click(row);
        QCOMPARE(order, (QStringList { QStringLiteral("show"), QStringLiteral("play"), QStringLiteral("show"),
                            QStringLiteral("play"), QStringLiteral("show") }));
        QCOMPARE(played, Segment(m_cam, RECORD_SRC_CENTER, At(Day(), 10), At(Day(), 11)));
        // Unlock and details ask for nothing with a channel row current.
        QSignalSpy unlock(&list, &PlaybackLockFile::unlock_record);
        list.View()->setCurrentIndex(Row(list.Model(), 0));
        bool dialog = false;
        QTimer::singleShot(0, [&dialog] {
            if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog = true;
                dlg->reject();
            }
        });
        list.findChild<QPushButton*>(QStringLiteral("btnUnlock"))->click();
        list.findChild<QPushButton*>(QStringLiteral("btnLockDetail"))->click();
        QTest::qWait(20);
        QCOMPARE(unlock.count(), 0);
        QVERIFY(!dialog);
        list.View()->setCurrentIndex(row);
        list.findChild<QPushButton*>(QStringLiteral("btnUnlock"))->click();
        QCOMPARE(unlock.count(), 1);
    }

    // A confirmed deletion drops the lock with that identifier; one of a
    // channel not listed, or an identifier not listed, changes nothing.
    void removeLock()
    {
        PlaybackLockFile list;
        CHN_LOCK_MAP map;
        map[m_cam] = { Lock(m_cam, "1", At(Day(), 10), At(Day(), 11)), Lock(m_cam, "2", At(Day(), 12), At(Day(), 13)) };
        list.SetLockMap(map);
        CPlaybackLockInfo elsewhere = Lock(m_cam2, "1", At(Day(), 10), At(Day(), 11));
        list.RemoveLock(elsewhere);
        CPlaybackLockInfo unknownId = Lock(m_cam, "9", At(Day(), 10), At(Day(), 11));
        list.RemoveLock(unknownId);
        QCOMPARE(list.LockCount(), 2);
        CPlaybackLockInfo second = Lock(m_cam, "2", 0, 0);
        list.RemoveLock(second);
        QCOMPARE(list.LockCount(), 1);
        QCOMPARE(Children(list.Model(), 0), 1);
    }

    // ---- Recordings ----------------------------------------------------------

    // The day cut: what reaches over midnight starts at 00:00:00; what only
    // touches the day's bounds is left out.
    void dayCut_data()
    {
        QTest::addColumn<N_TIME_T>("begin");
        QTest::addColumn<N_TIME_T>("end");
        QTest::addColumn<N_TIME_T>("cutBegin");
        QTest::addColumn<N_TIME_T>("cutEnd");
        const N_TIME_T day = At(Day(), 0);
        const N_TIME_T last = At(Day(), 23, 59, 59);
        QTest::newRow("from the day before") << day - 3600 << day + 3600 << day << day + 3600;
        QTest::newRow("into the next day") << last - 60 << last + 3600 << last - 60 << last;
        QTest::newRow("ends at the day's start") << day - 60 << day << N_TIME_T(-1) << N_TIME_T(-1);
        QTest::newRow("starts at the day's end") << last << last + 60 << N_TIME_T(-1) << N_TIME_T(-1);
        QTest::newRow("inside") << day + 60 << day + 120 << day + 60 << day + 120;
    }
    void dayCut()
    {
        QFETCH(N_TIME_T, begin);
        QFETCH(N_TIME_T, end);
        QFETCH(N_TIME_T, cutBegin);
        QFETCH(N_TIME_T, cutEnd);
        SOURCE_RECORD_MAP map;
        map[RECORD_SRC_DEVICE].push_back(Segment(m_cam, RECORD_SRC_DEVICE, begin, end));
        SOURCE_RECORD_MAP cut;
        PlaybackFileView::FilterDayRecords(At(Day(), 0), At(Day(), 23, 59, 59), map, cut);
        QVERIFY(cut.contains(RECORD_SRC_DEVICE));
        const RECORD_LIST& list = cut[RECORD_SRC_DEVICE];
        if (cutBegin < 0) {
            QVERIFY(list.empty());
            return;
        }
        QCOMPARE(int(list.size()), 1);
        QCOMPARE(list.front().beginTime, cutBegin);
        QCOMPARE(list.front().endTime, cutEnd);
    }

    // The playing sign: by play time within the played source; a row chosen
    // before play time arrives; a rebuild only when the time leaves the segment.
    void playingSign()
    {
        PlaybackFileView view;
        SOURCE_RECORD_MAP map;
        map[RECORD_SRC_CENTER].push_back(Segment(m_cam, RECORD_SRC_CENTER, At(Day(), 8), At(Day(), 9)));
        map[RECORD_SRC_DEVICE].push_back(Segment(m_cam, RECORD_SRC_DEVICE, At(Day(), 8), At(Day(), 9)));
        map[RECORD_SRC_DEVICE].push_back(Segment(m_cam, RECORD_SRC_DEVICE, At(Day(), 10), At(Day(), 11)));
        // A mask of two sources names no one source: no icon.
        const int twoSources = RECORD_SRC_CENTER | RECORD_SRC_DEVICE;
        map[static_cast<RECORD_SRC_E>(twoSources)].push_back(Segment(m_cam, twoSources, At(Day(), 12), At(Day(), 13)));
        view.SetRecords(m_cam, Day(), map);
        QCOMPARE(view.Model()->rowCount(), 1);
        QCOMPARE(Children(view.Model(), 0), 4);
        QCOMPARE(TreeModel::ItemFromIndex(Row(view.Model(), 0, 0))->icon, QStringLiteral(":/pic/button/center_record.png"));
        QVERIFY(TreeModel::ItemFromIndex(Row(view.Model(), 0, 3))->icon.isEmpty());
        view.SetPlaySource(RECORD_SRC_DEVICE);
        QSignalSpy rebuilt(view.Model(), &QAbstractItemModel::modelReset);
        view.SetPlayTime(At(Day(), 8, 30));
        QCOMPARE(view.PlayingRecords().size(), 1);
        QCOMPARE(view.PlayingRecords().first()->recordSrc, int(RECORD_SRC_DEVICE));
        QCOMPARE(rebuilt.count(), 1);
        view.SetPlayTime(At(Day(), 8, 40));
        QCOMPARE(rebuilt.count(), 1);
        view.SetPlayTime(At(Day(), 10, 5));
        QCOMPARE(view.PlayingRecords().first()->beginTime, At(Day(), 10));
        // After a result delivered per channel nothing is marked until a row is chosen.
        CHN_SOURCE_RECORD_MAP channels;
        channels[m_cam] = map;
        view.SetRecordMap(channels);
        QVERIFY(view.PlayingRecords().isEmpty());
        QSignalSpy play(&view, &PlaybackFileView::playRecord);
        QModelIndex channel = Row(view.Model(), 0);
        emit view.View()->mouse_double_click(channel);
        QModelIndex second = Row(view.Model(), 0, 1);
        emit view.View()->click_left_button(-1, second);
        QCOMPARE(play.count(), 0);
        emit view.View()->mouse_double_click(second);
        QCOMPARE(play.count(), 1);
        QCOMPARE(view.PlayingRecords().size(), 1);
        QCOMPARE(view.PlayingRecords().first()->recordSrc, int(RECORD_SRC_DEVICE));
        // Cleared: no source is played, so a time marks nothing.
        view.Clear();
        view.SetRecords(m_cam, Day(), map);
        view.SetPlayTime(At(Day(), 8, 30));
        QVERIFY(view.PlayingRecords().isEmpty());
    }

    // ---- Pictures ------------------------------------------------------------

    // A channel without pictures has no row; a press gives the picture's
    // place in its channel; the viewer's step selects the first equal picture.
    void pictureList()
    {
        PlaybackPictureView list;
        CHN_SNAP_MAP map;
        for (int i = 0; i < 3; ++i) {
            CSnapBean snap;
            snap.SetChnId(m_cam);
            snap.filePath = "/tmp/none-" + std::to_string(i % 2) + ".jpg";
            snap.captureTime = At(Day(), 10, 0, i % 2);
            map[m_cam].push_back(snap);
        }
        map[m_cam2];
        list.SetPictureMap(map);
        QCOMPARE(list.Model()->rowCount(), 1);
        QCOMPARE(list.PictureCount(), 3);
        QSignalSpy preview(&list, &PlaybackPictureView::picture_preview);
        QModelIndex third = Row(list.Model(), 0, 2);
        emit list.View()->click_left_button(-1, third);
        QCOMPARE(preview.count(), 1);
        QCOMPARE(preview.first().at(0).value<CHN_ID>(), m_cam);
        QCOMPARE(preview.first().at(1).toInt(), 2);
        // The third picture equals the first: the first row becomes current.
        list.PictureChanged(m_cam, 2);
        QCOMPARE(list.View()->currentIndex(), Row(list.Model(), 0, 0));
        list.ClearPictures();
        QCOMPARE(list.Model()->rowCount(), 0);
        list.PictureChanged(m_cam, 0);
        QVERIFY(!list.View()->currentIndex().isValid());
    }
};

ORVANE_TEST(TestPlaybackLists);
#include "tst_playback_lists.moc"
