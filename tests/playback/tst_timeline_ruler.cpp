// The timeline's ruler and table with the time zone pinned: the day's
// bounds on daylight-saving days, ticks on local divisions, zoom steps and
// zoom around the pointer, clamping to the day, dragging and stepping
// across midnight, the lock picked by a click on the ruler.
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <climits>
#include <cstdlib>
#include <ctime>

#include "playback/time_line_view_header.h"
#include "playback/timeline_math.h"
#include "playback/timeline_view.h"
#include "test_registry.h"

namespace tlm = timelinemath;

namespace {

const QDate kDay(2026, 5, 12);

N_TIME_T Local(const QDate& day, int h, int m = 0, int s = 0)
{
    return QDateTime(day, QTime(h, m, s)).toSecsSinceEpoch();
}

// A 1000-pixel ruler showing kDay at the full-day zoom.
struct Ruler {
    Ruler()
    {
        header.resize(1000, 21);
        header.SetCenterTime(Local(kDay, 12));
    }
    void Drag(int fromX, int toX)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(fromX, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(header.viewport(), &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(toX, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(header.viewport(), &move);
    }
    TimeLineViewHeader header;
};

// A timeline of three rows across 1000 pixels, shown.
struct ShownTimeline {
    ShownTimeline()
    {
        view.setModel(&model);
        view.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        view.resize(1000, 100);
        view.show();
    }
    QStandardItemModel model { 3, 1 };
    TimelineView view;
};

} // namespace

class TestTimelineRuler : public QObject {
    Q_OBJECT

    QByteArray m_oldTz;

    void PinZone(const char* zone)
    {
        qputenv("TZ", zone);
        tzset();
    }

private slots:
    void initTestCase()
    {
        m_oldTz = qgetenv("TZ");
        PinZone("Europe/Berlin");
    }
    void cleanupTestCase()
    {
        if (m_oldTz.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_oldTz);
        tzset();
    }

    // 00:00:00 to 23:59:59 of the local day, whatever its length.
    void dayBounds_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("length");
        QTest::newRow("plain day") << kDay << 86399;
        QTest::newRow("spring forward") << QDate(2026, 3, 29) << 86399 - 3600;
        QTest::newRow("fall back") << QDate(2026, 10, 25) << 86399 + 3600;
    }
    void dayBounds()
    {
        QFETCH(QDate, day);
        QFETCH(int, length);
        QCOMPARE(tlm::DayEnd(day) - tlm::DayStart(day), N_TIME_T(length));
        QCOMPARE(tlm::DayOf(tlm::DayStart(day)), day);
        QCOMPARE(tlm::DayOf(tlm::DayEnd(day)), day);
    }

    // Ticks fall on whole local divisions: with +2 h the 2-hour ticks are at
    // even local hours, not even UTC hours; the first at the left edge.
    void ticksOnLocalDivisions_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("divisions");
        QTest::newRow("+2 h, 24 h") << 7200 << 86400 << 12;
        QTest::newRow("+9 h with daylight saving, 24 h") << 32400 << 86400 << 12;
        QTest::newRow("+1 h, 5 min") << 3600 << 300 << 5;
        QTest::newRow("+5:30, 1 h") << 19800 << 3600 << 6;
    }
    void ticksOnLocalDivisions()
    {
        QFETCH(int, offset);
        QFETCH(int, span);
        QFETCH(int, divisions);
        // Local midnight of the offset, centred for a full-day window.
        const N_TIME_T midnight = 1778544000 - offset; // 2026-05-12 00:00 UTC shifted
        const double centre = double(midnight + span / 2);
        const auto ticks = tlm::Ticks(centre, span, divisions, 0, 1000, offset);
        QVERIFY(ticks.size() >= divisions);
        const int secsPerDiv = span / divisions;
        for (const auto& tick : ticks) {
            QCOMPARE((tick.time + offset) % secsPerDiv, N_TIME_T(0));
            QVERIFY(tick.x >= 0 && tick.x <= 999);
        }
        QCOMPARE(ticks.first().time, midnight);
        // Whole pixels per division: the ticks drift by up to one pixel each.
        QVERIFY(ticks.first().x <= divisions / 2 + 1);
    }

    void zoomSteps()
    {
        Ruler r;
        QSignalSpy changed(&r.header, &TimeLineViewHeader::timeLineChanged);
        r.header.SetZoom(tlm::kZoomSteps);
        r.header.SetZoom(-1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(r.header.GetSpan(), 86400);
        r.header.SetZoom(0);
        QCOMPARE(r.header.GetSpan(), 300);
        QCOMPARE(r.header.GetDivisions(), 5L);
        QCOMPARE(changed.count(), 1);
        // There is no 30-minute step.
        QCOMPARE(tlm::SpanAt(2), 1200);
        QCOMPARE(tlm::SpanAt(3), 3600);
    }

    // Zooming keeps the time under the pointer in place.
    void zoomAroundThePointer()
    {
        Ruler r;
        r.header.SetTipX(600);
        const N_TIME_T before = r.header.GetTipTime();
        r.header.SetZoom(9); // 20 h
        QCOMPARE(r.header.GetCenterTime(), double(Local(kDay, 12) + 1440));
        QVERIFY(qAbs(r.header.GetTipTime() - before) <= 1);
    }

    void clampToTheDay()
    {
        Ruler r;
        r.header.m_bCrossDay = false;
        r.header.SetCenterTime(Local(kDay, 12));
        QCOMPARE(r.header.GetCenterTime(), double(Local(kDay, 11, 59, 59)));
        QCOMPARE(r.header.GetStartTime(), Local(kDay.addDays(-1), 23, 59, 59));
        r.header.SetZoom(0);
        r.header.SetCenterTime(Local(kDay, 0, 0, 30));
        QCOMPARE(r.header.GetCenterTime(), double(Local(kDay, 0, 2, 30)));
        // Stepping and dragging stay inside the day too.
        r.header.onClickLeft();
        QCOMPARE(r.header.GetDate(), kDay);
    }

    // Dragging right by the width shows one span earlier; across midnight the
    // date rolls back once.
    void dragAcrossMidnight()
    {
        Ruler r;
        QSignalSpy dates(&r.header, &TimeLineViewHeader::date_changed);
        r.Drag(0, 1000);
        QCOMPARE(r.header.GetCenterTime(), double(Local(kDay, 12) - 86400));
        QCOMPARE(dates.count(), 1);
        QCOMPARE(dates.first().first().toDate(), kDay.addDays(-1));
        QCOMPARE(r.header.GetDate(), kDay.addDays(-1));
    }

    void arrowSteps_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("step");
        QTest::newRow("24 h") << 10 << 7200;
        QTest::newRow("1 h") << 3 << 600;
        QTest::newRow("5 min") << 0 << 60;
    }
    void arrowSteps()
    {
        QFETCH(int, zoom);
        QFETCH(int, step);
        Ruler r;
        r.header.SetZoom(zoom);
        const double centre = r.header.GetCenterTime();
        r.header.onClickRight();
        QCOMPARE(r.header.GetCenterTime(), centre + step);
        r.header.onClickLeft();
        r.header.onClickLeft();
        QCOMPARE(r.header.GetCenterTime(), centre - step);
    }

    // Stepping right from 23:00 at the full day rolls the date forward.
    void stepRollsTheDate()
    {
        Ruler r;
        r.header.SetCenterTime(Local(kDay, 23));
        QSignalSpy dates(&r.header, &TimeLineViewHeader::date_changed);
        r.header.onClickRight();
        QCOMPARE(dates.count(), 1);
        QCOMPARE(dates.first().first().toDate(), kDay.addDays(1));
    }

    // A click on the ruler picks the first lock within a fifth of a division.
    void lockPick_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("clickSecs"); // after 10:00:00
        QTest::addColumn<int>("picked"); // index in the list, -1 none
        QTest::newRow("24 h, 10:15 picks the first") << 10 << 900 << 0;
        QTest::newRow("24 h, far from both") << 10 << 7200 << -1;
        QTest::newRow("5 min, 10 s away") << 0 << 10 << 0;
        QTest::newRow("5 min, 14 s away") << 0 << 14 << -1;
    }
    void lockPick()
    {
        QFETCH(int, zoom);
        QFETCH(int, clickSecs);
        QFETCH(int, picked);
        ShownTimeline timeline;
        QVERIFY(QTest::qWaitForWindowExposed(&timeline.view));
        TimelineView& view = timeline.view;
        RECORDLOCK_LIST locks;
        for (int minutes : { 0, 20 }) {
            CPlaybackLockInfo lock;
            lock.beginTime = Local(kDay, 10, minutes);
            locks.push_back(lock);
        }
        view.SetLockList(&locks);
        TimeLineViewHeader* header = view.Header();
        header->SetZoom(zoom);
        header->SetCenterTime(Local(kDay, 10) + (zoom == 0 ? 0 : 7200));
        const int width = header->TrackWidth();
        const N_TIME_T target = Local(kDay, 10) + clickSecs;
        const double x = double(target - header->GetStartTime()) * width / header->GetSpan();
        header->SetTipX(qRound(x));
        QSignalSpy shown(&view, &TimelineView::show_lock);
        view.OnHeaderClicked();
        QCOMPARE(shown.count(), 1);
        auto* lock = shown.first().first().value<CPlaybackLockInfo*>();
        if (picked < 0)
            QVERIFY(!lock);
        else
            QCOMPARE(lock, &*std::next(locks.begin(), picked));
    }

    // The time tip shows the whole date and time under the pointer in the
    // client's 12 point font, also at either end of the ruler, where it stays
    // on the ruler.
    void timeTipShowsTheWholeTime_data()
    {
        QTest::addColumn<int>("tipX");
        QTest::newRow("middle") << 500;
        QTest::newRow("near the left end") << 3;
        QTest::newRow("near the right end") << 995;
    }
    void timeTipShowsTheWholeTime()
    {
        QFETCH(int, tipX);
        const QFont before = QApplication::font();
        QFont font = before;
        font.setPointSize(12);
        QApplication::setFont(font);
        ShownTimeline timeline;
        QVERIFY(QTest::qWaitForWindowExposed(&timeline.view));
        TimelineView& view = timeline.view;
        TimeLineViewHeader* header = view.Header();
        header->SetCenterTime(Local(kDay, 12));
        header->SetTipX(tipX);
        const QImage image = header->grab().toImage();
        const int width = header->TrackWidth();
        const N_TIME_T at = header->GetStartTime() + N_TIME_T(double(tipX) * header->GetSpan() / width);
        const QString text = QDateTime::fromSecsSinceEpoch(at).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        const int advance = QFontMetrics(header->font()).horizontalAdvance(text);
        QApplication::setFont(before);

        // The tip's light box, then the black text inside it.
        int boxLeft = INT_MAX, boxRight = -1, textLeft = INT_MAX, textRight = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (QColor(image.pixel(x, y)).lightness() > 200) {
                    boxLeft = qMin(boxLeft, x);
                    boxRight = qMax(boxRight, x);
                }
            }
        }
        for (int x = qMax(0, boxLeft); x <= boxRight; ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (QColor(image.pixel(x, y)).lightness() < 30) {
                    textLeft = qMin(textLeft, x);
                    textRight = qMax(textRight, x);
                }
            }
        }
        QVERIFY2(boxRight >= 0, "no tip painted");
        QVERIFY(boxLeft >= 0 && boxRight < image.width());
        QVERIFY2(textRight - textLeft + 1 >= advance - 4,
            qPrintable(QStringLiteral("text %1 px of %2").arg(textRight - textLeft + 1).arg(advance)));
        QVERIFY(textLeft > boxLeft && textRight < boxRight);
        if (tipX == 500)
            QVERIFY(qAbs((boxLeft + boxRight) / 2 - tipX) <= 2);
    }

    // A left or right click on a row plays that row's source at the pointer;
    // the middle button does nothing; the wheel zooms without scrolling.
    void rowClicks()
    {
        ShownTimeline timeline;
        QVERIFY(QTest::qWaitForWindowExposed(&timeline.view));
        TimelineView& view = timeline.view;
        view.Header()->SetCenterTime(Local(kDay, 12));
        QList<QPair<N_TIME_T, int>> play;
        connect(&view, &TimelineView::playRecordView, this,
            [&play](N_TIME_T time, RECORD_SRC_E src) { play << qMakePair(time, int(src)); });
        const int centreX = view.Header()->TrackWidth() / 2;
        const QPoint rowOne(centreX, view.rowViewportPosition(1) + 5);
        QTest::mouseClick(view.viewport(), Qt::MiddleButton, Qt::NoModifier, rowOne);
        QCOMPARE(play.count(), 0);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, rowOne);
        QTest::mouseClick(view.viewport(), Qt::RightButton, Qt::NoModifier, rowOne);
        QCOMPARE(play.count(), 2);
        QVERIFY(qAbs(play.first().first - Local(kDay, 12)) <= 87);
        QCOMPARE(play.first().second, int(RECORD_SRC_DEVICE));
    }
};

ORVANE_TEST(TestTimelineRuler);
#include "tst_timeline_ruler.moc"
