// The timeline's row painter, pixel by pixel on a 1000 x 26 row showing one
// whole day: bar positions and widths, colours by record type, the played
// row, tags and the highlight on the first row only, the lock being marked
// on the played row only, the play marker and the pointer's tip.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "playback/play_back_timeline_delegate.h"
#include "playback/record_result_model.h"
#include "playback/timeline_math.h"
#include "test_registry.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 26;
const QDate kDay(2026, 5, 12);
const QColor kTrack(0x15, 0x21, 0x32);
const QColor kPlayedTrack(0x0f, 0x17, 0x21);
const QColor kGap(0x26, 0x30, 0x40);
const QColor kNormal(0x4d, 0x97, 0xe4);
const QColor kMarker(0xff, 0xb9, 0x4b);

// One painted row over the day kDay; times are seconds after its midnight.
struct Row {
    Row()
        : model(nullptr)
    {
        start = timelinemath::DayStart(kDay);
        painter.SetData(&records, &chn, &playTime, &lockBegin);
        painter.SetRange(&rangeBegin, &rangeEnd);
        painter.SetTagList(&tags);
        painter.SetTimeWindow(start + 43200, 86400);
    }
    void Add(int src, N_TIME_T begin, N_TIME_T end, int type = RECORD_TYPE_NORMAL)
    {
        CRecordBean rec;
        rec.chnId = chn;
        rec.beginTime = begin == -1 ? -1 : start + begin;
        rec.endTime = end == -1 ? -1 : start + end;
        rec.recordSrc = src;
        rec.recordType = type;
        records[static_cast<RECORD_SRC_E>(src)].push_back(rec);
    }
    QImage Paint(int row)
    {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, kWidth, kHeight);
        painter.paint(&p, option, model.index(row, 0));
        return image;
    }

    RecordResultModel model;
    PlayBackTimelineDelegate painter;
    SOURCE_RECORD_MAP records;
    RECORDTAG_LIST tags;
    CHN_ID chn = 0x100000001LL;
    N_TIME_T start = 0;
    N_TIME_T playTime = -1;
    N_TIME_T lockBegin = -1;
    N_TIME_T rangeBegin = -1;
    N_TIME_T rangeEnd = -1;
};

QColor At(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

} // namespace

class TestTimelinePainter : public QObject {
    Q_OBJECT

private slots:
    // Which columns a recording fills: at least 5 pixels, ending at its end;
    // clipped one pixel inside both edges.
    void bars_data()
    {
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("a few seconds: five pixels") << 3600 << 3610 << 36 << 40;
        QTest::newRow("an hour") << 3600 << 7200 << 41 << 82;
        QTest::newRow("from the day before") << -3600 << 7200 << 1 << 82;
        QTest::newRow("into the next day") << 82800 << 90000 << 958 << 998;
    }
    void bars()
    {
        QFETCH(int, begin);
        QFETCH(int, end);
        QFETCH(int, left);
        QFETCH(int, right);
        Row row;
        row.Add(RECORD_SRC_DEVICE, begin, end);
        const QImage image = row.Paint(1);
        QCOMPARE(At(image, left, 10), kNormal);
        QCOMPARE(At(image, right, 10), kNormal);
        QCOMPARE(At(image, left - 1, 10), kTrack);
        QCOMPARE(At(image, right + 1, 10), kTrack);
        // The gap strip under the track stays.
        QCOMPARE(At(image, (left + right) / 2, 22), kGap);
    }

    // Rows paint their own source only; a recording without a time, or a
    // source missing from the map, leaves the track bare.
    void rowsAndMissingTimes_data()
    {
        QTest::addColumn<int>("src");
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("centre on row 0") << int(RECORD_SRC_CENTER) << 3600 << 0 << true;
        QTest::newRow("device on row 1") << int(RECORD_SRC_DEVICE) << 3600 << 1 << true;
        QTest::newRow("backup on row 2") << int(RECORD_SRC_BACKUP) << 3600 << 2 << true;
        QTest::newRow("device not on row 0") << int(RECORD_SRC_DEVICE) << 3600 << 0 << false;
        QTest::newRow("no begin") << int(RECORD_SRC_DEVICE) << -1 << 1 << false;
    }
    void rowsAndMissingTimes()
    {
        QFETCH(int, src);
        QFETCH(int, begin);
        QFETCH(int, row);
        QFETCH(bool, drawn);
        Row r;
        r.Add(src, begin, 7200);
        QCOMPARE(At(r.Paint(row), 60, 10) == kNormal, drawn);
    }

    void colours_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("colour");
        const QColor red(0xc3, 0x33, 0x33);
        for (int t : { 1, 6, 8, 9 })
            QTest::addRow("type %d red", t) << t << red;
        QTest::newRow("smart green") << 5 << QColor(0x8b, 0xd8, 0x6d);
        QTest::newRow("VCA purple") << 10 << QColor(0x7a, 0x5a, 0xe0);
        for (int t : { 0, 2, 3, 4, 7, 11, 17, -1 })
            QTest::addRow("type %d blue", t) << t << kNormal;
    }
    void colours()
    {
        QFETCH(int, type);
        QFETCH(QColor, colour);
        QCOMPARE(PlayBackTimelineDelegate::RecordColor(type), colour);
        Row row;
        row.Add(RECORD_SRC_CENTER, 3600, 7200, type);
        QCOMPARE(At(row.Paint(0), 60, 10), colour);
    }

    // The played row is darker; tags and the highlighted range show on the
    // first row only; the lock being marked on the played row only.
    void marksByRow_data()
    {
        QTest::addColumn<int>("playSrc");
        QTest::addColumn<int>("row");
        QTest::addColumn<QColor>("track");
        QTest::addColumn<bool>("tag");
        QTest::addColumn<bool>("highlight");
        QTest::addColumn<bool>("lock");
        QTest::newRow("row 0 played") << int(RECORD_SRC_CENTER) << 0 << kPlayedTrack << true << true << true;
        QTest::newRow("row 1 played") << int(RECORD_SRC_DEVICE) << 1 << kPlayedTrack << false << false << true;
        QTest::newRow("row 0, row 1 played") << int(RECORD_SRC_DEVICE) << 0 << kTrack << true << true << false;
        QTest::newRow("nothing played") << 0 << 2 << kTrack << false << false << false;
        QTest::newRow("a mask of sources") << 3 << 0 << kTrack << true << true << false;
    }
    void marksByRow()
    {
        QFETCH(int, playSrc);
        QFETCH(int, row);
        QFETCH(QColor, track);
        QFETCH(bool, tag);
        QFETCH(bool, highlight);
        QFETCH(bool, lock);
        Row r;
        r.painter.SetPlaySrc(&playSrc);
        r.playTime = r.start + 43200; // x 501
        CPlaybackTagInfo mark;
        mark.time = r.start + 21600; // x 250
        r.tags.push_back(mark);
        r.rangeBegin = r.start + 3600; // x 41, open end: up to the play time
        r.rangeEnd = 0;
        r.lockBegin = r.start + 64800; // x 750 .. the play time
        const QImage image = r.Paint(row);
        QCOMPARE(At(image, 900, 10), track);
        QCOMPARE(At(image, 250, 10) == QColor(Qt::white), tag);
        QCOMPARE(At(image, 100, 10) == QColor(0xff, 0x00, 0x00), highlight);
        QCOMPARE(At(image, 600, 10) == QColor(0x0a, 0x7e, 0xa2), lock);
    }

    // The play marker crosses the whole cell; it and the tip are left out at
    // or beyond the edges.
    void markerAndTip_data()
    {
        QTest::addColumn<int>("play");
        QTest::addColumn<double>("tip");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("marker at noon") << 43200 << -1.0 << 501 << true;
        QTest::newRow("no marker") << -1 << -1.0 << 501 << false;
        QTest::newRow("tip") << -1 << 300.0 << 300 << true;
        QTest::newRow("tip at the width") << -1 << double(kWidth) << kWidth - 1 << false;
        QTest::newRow("tip left the view") << -1 << -1.0 << 0 << false;
    }
    void markerAndTip()
    {
        QFETCH(int, play);
        QFETCH(double, tip);
        QFETCH(int, x);
        QFETCH(bool, drawn);
        Row r;
        r.playTime = play == -1 ? -1 : r.start + play;
        r.painter.GettimeTipPos(tip);
        const QImage image = r.Paint(1);
        QCOMPARE(At(image, x, 10) == kMarker, drawn);
        QCOMPARE(At(image, x, 23) == kMarker, drawn);
    }

    // Without a channel or a record map nothing is painted at all.
    void nothingWithoutData()
    {
        PlayBackTimelineDelegate painter;
        RecordResultModel model(nullptr);
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        painter.paint(&p, option, model.index(0, 0));
        QCOMPARE(At(image, 500, 10), QColor(Qt::black));
    }

    void rowsAndSources()
    {
        QCOMPARE(PlayBackTimelineDelegate::SrcToRow(RECORD_SRC_CENTER), 0);
        QCOMPARE(PlayBackTimelineDelegate::SrcToRow(RECORD_SRC_DEVICE), 1);
        QCOMPARE(PlayBackTimelineDelegate::SrcToRow(RECORD_SRC_BACKUP), 2);
        QCOMPARE(PlayBackTimelineDelegate::SrcToRow(3), -1);
        QCOMPARE(PlayBackTimelineDelegate::RowToSrc(3), 0);
    }
};

ORVANE_TEST(TestTimelinePainter);
#include "tst_timeline_painter.moc"
