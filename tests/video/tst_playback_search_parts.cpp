// The pieces of the pane worker's searches that need no library: day
// ranges on daylight-saving days, the fan-out lists, the day's source and
// the merging of month marks; and the stream selection dialog.
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <ctime>

#include "test_registry.h"
#include "video/play_select_stream.h"
#include "video/video_background_search.h"
#include "video/video_hooks.h"
#include "video/video_play.h"

using namespace videosearch;

namespace {

// Runs the code with the process's local zone set by a POSIX TZ rule.
class LocalZone {
public:
    explicit LocalZone(const QByteArray& rule)
        : m_old(qgetenv("TZ"))
        , m_hadOld(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", rule);
        tzset();
    }
    ~LocalZone()
    {
        if (m_hadOld)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    bool m_hadOld;
};

} // namespace

class TestPlaybackSearchParts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterVideoMetaTypes(); }

    // A day is 00:00:00 to 23:59:59 local, whatever its length.
    void dayRange_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<qint64>("length"); // end - begin
        QTest::addColumn<QTime>("firstTime"); // local time of the begin
        const QByteArray europe("CET-1CEST,M3.5.0,M10.5.0/3");
        QTest::newRow("ordinary day") << europe << QDate(2026, 3, 10) << qint64(86399) << QTime(0, 0);
        QTest::newRow("23 hours: clocks forward") << europe << QDate(2026, 3, 29) << qint64(82799) << QTime(0, 0);
        QTest::newRow("25 hours: clocks back") << europe << QDate(2026, 10, 25) << qint64(89999) << QTime(0, 0);
        // Clocks forward at midnight: the day starts at 01:00.
        QTest::newRow("no midnight") << QByteArray("BRT3BRST,M10.3.0/0,M2.3.0/0") << QDate(2026, 10, 18)
                                     << qint64(82799) << QTime(1, 0);
    }
    void dayRange()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        QFETCH(qint64, length);
        QFETCH(QTime, firstTime);
        LocalZone local(zone);
        N_TIME_T begin = 0;
        N_TIME_T end = 0;
        GetDayRange(day, begin, end);
        QCOMPARE(end - begin, length);
        QCOMPARE(QDateTime::fromSecsSinceEpoch(begin).time(), firstTime);
        QCOMPARE(QDateTime::fromSecsSinceEpoch(end).time(), QTime(23, 59, 59));
        QCOMPARE(DayOf(begin), day);
        QCOMPARE(DayOf(end), day);
        QCOMPARE(DayOf(end + 1), day.addDays(1));
    }

    // The fan-out visits 1, 2, 4 in that order, each copy with one source.
    void splitBySource_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::addColumn<QList<int>>("sources");
        QTest::newRow("none") << 0u << QList<int>{};
        QTest::newRow("centre and device") << 3u << QList<int>{ 1, 2 };
        QTest::newRow("all") << 7u << QList<int>{ 1, 2, 4 };
        QTest::newRow("backup and local bit") << 12u << QList<int>{ 4 };
    }
    void splitBySource()
    {
        QFETCH(uint, mask);
        QFETCH(QList<int>, sources);
        CSearchRecordInfo info;
        info.channels = { 42 };
        info.recordType = RECORD_TYPE_MOTION;
        QList<CSearchRecordInfo> list;
        SplitBySource(list, mask, info);
        QList<int> got;
        for (const CSearchRecordInfo& one : list) {
            got << one.recordSrc;
            QCOMPARE(one.channels.front(), CHN_ID(42));
            QCOMPARE(int(one.recordType), int(RECORD_TYPE_MOTION));
        }
        QCOMPARE(got, sources);
    }

    // Two channels over all sources: six requests, channel by channel.
    void splitByChannelAndSource()
    {
        CSearchRecordInfo info;
        info.channels = { 7, 9 };
        QList<CSearchRecordInfo> list;
        SplitByChannelAndSource(list, 7, info);
        QCOMPARE(list.size(), 6);
        QList<QPair<CHN_ID, int>> got;
        for (const CSearchRecordInfo& one : list) {
            QCOMPARE(int(one.channels.size()), 1);
            got << qMakePair(one.channels.front(), int(one.recordSrc));
        }
        QCOMPARE(got,
            (QList<QPair<CHN_ID, int>>{ { 7, 1 }, { 7, 2 }, { 7, 4 }, { 9, 1 }, { 9, 2 }, { 9, 4 } }));
    }

    // The first source in order 1, 2, 4 holding a recording on the day; a
    // recording from the evening before into the night counts.
    void findDaySource_data()
    {
        QTest::addColumn<QList<int>>("sources"); // each with a recording...
        QTest::addColumn<bool>("onDay"); // ...on the day, or only the day before
        QTest::addColumn<uint>("found");
        QTest::newRow("empty") << QList<int>{} << true << 0u;
        QTest::newRow("device only") << QList<int>{ 2 } << true << 2u;
        QTest::newRow("backup and centre") << QList<int>{ 4, 1 } << true << 1u;
        QTest::newRow("only the day before") << QList<int>{ 1, 2 } << false << 0u;
    }
    void findDaySource()
    {
        QFETCH(QList<int>, sources);
        QFETCH(bool, onDay);
        QFETCH(uint, found);
        const QDate day(2026, 3, 10);
        const N_TIME_T evening = QDateTime(day.addDays(-1), QTime(22, 0)).toSecsSinceEpoch();
        SOURCE_RECORD_MAP map;
        for (int src : sources) {
            CRecordBean record;
            record.beginTime = evening;
            record.endTime = onDay ? evening + 4 * 3600 : evening + 3600;
            map[static_cast<RECORD_SRC_E>(src)].push_back(record);
        }
        QCOMPARE(FindDaySource(map, day), found);
    }

    void mergeDayMark_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("merged");
        QTest::newRow("2 and 1") << 2 << 1 << 1;
        QTest::newRow("0 and 2") << 0 << 2 << 2;
        QTest::newRow("5 and 5") << 5 << 5 << 0;
        QTest::newRow("0 and 0") << 0 << 0 << 0;
    }
    void mergeDayMark()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, merged);
        QCOMPARE(MergeDayMark(a, b), merged);
        QCOMPARE(MergeDayMark(b, a), merged);
    }

    // A month asked of no source answers an empty calendar that echoes the
    // question, so the page can tell which calendar it belongs to.
    void monthOfNoSource()
    {
        CRecMonthInfo info;
        info.channels = { 5, 6 };
        info.recordSource = 8;
        info.year = 2026;
        info.month = 2;
        info.requesterTag = 1;
        const CRecMonthResult result = QueryMonthStatus(8, info);
        QCOMPARE(result.result, SVC_OK);
        QCOMPARE(std::vector<CHN_ID>(result.channels.begin(), result.channels.end()), (std::vector<CHN_ID>{ 5, 6 }));
        QCOMPARE(result.year, 2026);
        QCOMPARE(result.month, 2);
        QCOMPARE(result.requesterTag, 1);
        for (int d = 1; d <= CRecMonthResult::kDays; ++d)
            QCOMPARE(result.DayStatus(d), 0);
    }

    // The stream dialog: main at once; the names come from the hook.
    void selectStream_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("stream");
        QTest::newRow("OK at once") << -1 << true << int(QDialog::Accepted) << 0;
        QTest::newRow("third") << 2 << true << int(QDialog::Accepted) << 2;
        QTest::newRow("cancel") << 1 << false << int(QDialog::Rejected) << 1;
    }
    void selectStream()
    {
        QFETCH(int, index);
        QFETCH(bool, accept);
        QFETCH(int, result);
        QFETCH(int, stream);
        auto old = videohooks::StreamName().Set([](int s) { return QStringLiteral("stream %1").arg(s); });
        PlaySelectStream dialog;
        auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cbxStream"));
        QVERIFY(box);
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(2), QStringLiteral("stream 2"));
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->text(), QStringLiteral("OK"));
        QTimer::singleShot(0, &dialog, [&dialog, box, index, accept] {
            if (index >= 0)
                box->setCurrentIndex(index);
            QTest::mouseClick(dialog.findChild<QPushButton*>(accept ? "btnOk" : "btnCancel"), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(dialog.GetStream(), stream);
        videohooks::StreamName().Set(std::move(old));
    }
};

ORVANE_TEST(TestPlaybackSearchParts);
#include "tst_playback_search_parts.moc"
