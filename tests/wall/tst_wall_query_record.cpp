// "Search Recording" of a wall pane: the start-time check, the source OK
// plays from, month marks, the local preview with its speeds, stale answers,
// the stand-in's refusals, and the recording played on the wall.
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QtTest>

#include "common/txt_err_code.h"
#include "kit/custom_calendar.h"
#include "modal_script.h"
#include "playback/play_back_timeline_form.h"
#include "playback/timeline_view.h"
#include "popup_log.h"
#include "test_registry.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "wall/wall_query_record.h"
#include "wall_test_util.h"

using namespace walltest;

namespace {

const QString kNoRecording = QStringLiteral("No recording for the specified time.");

QDate Day()
{
    return QDate::currentDate().addDays(-3);
}

N_TIME_T At(QDate day, QTime time)
{
    return QDateTime(day, time).toSecsSinceEpoch();
}

CHN_ID Lobby(int number)
{
    return Chn("NVR Lobby", number);
}

// "hh:mm-hh:mm" spans of one day; a leading '+' puts the span on the next day.
RECORD_LIST Spans(CHN_ID chn, int src, QDate day, const QStringList& spans)
{
    RECORD_LIST records;
    for (QString span : spans) {
        QDate on = day;
        if (span.startsWith(QLatin1Char('+'))) {
            on = day.addDays(1);
            span.remove(0, 1);
        }
        const QStringList ends = span.split(QLatin1Char('-'));
        CRecordBean r;
        r.chnId = chn;
        r.recordSrc = src;
        r.beginTime = At(on, QTime::fromString(ends.at(0), QStringLiteral("hh:mm")));
        r.endTime = At(on, QTime::fromString(ends.at(1), QStringLiteral("hh:mm")));
        records.push_back(r);
    }
    return records;
}

// The channel's day recorded on `src` alone (on no source when 0).
// The days a case has set, so that setting the next day keeps them.
QSet<QPair<CHN_ID, qint64>> g_setDays;

void RecordOnlyOn(CHN_ID chn, QDate day, int src, const QStringList& spans)
{
    g_setDays.insert(qMakePair(chn, day.toJulianDay()));
    // A recording of the day before may run past midnight into the day.
    const bool clearBefore = !g_setDays.contains(qMakePair(chn, day.addDays(-1).toJulianDay()));
    for (int each : { RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP }) {
        const RECORD_LIST records = each == src ? Spans(chn, each, day, spans) : RECORD_LIST();
        QCOMPARE(simctl::SetDayRecords(chn, each, At(day, QTime(12, 0)), records), 0);
        if (clearBefore)
            QCOMPARE(simctl::SetDayRecords(chn, each, At(day.addDays(-1), QTime(12, 0)), RECORD_LIST()), 0);
    }
}

// Counts the controller's answers for one channel's day.
class DayAnswers {
public:
    DayAnswers(WallQueryRecord& dialog, CHN_ID chn, QDate day)
    {
        VideoPlaybackMgr* mgr = dialog.GetVideoPlay()->GetPlaybackMgr();
        m_conn = QObject::connect(mgr, qOverload<QDate&, SOURCE_RECORD_MAP*, int>(&VideoPlaybackMgr::refresh_record),
            [this, mgr, chn, day](QDate& answered, SOURCE_RECORD_MAP*, int) {
                if (answered == day && mgr->GetChannel() == chn)
                    ++m_count;
            });
    }
    ~DayAnswers() { QObject::disconnect(m_conn); }
    int Count() const { return m_count; }

private:
    QMetaObject::Connection m_conn;
    int m_count = 0;
};

// The dialog on a channel and day, as the pane opens it, with the day's search answered.
void Open(WallQueryRecord& dialog, CHN_ID chn, QDate day)
{
    dialog.GetCalendar()->SetDateTime(QDateTime(day, QTime(0, 0)));
    DayAnswers answers(dialog, chn, day);
    dialog.SetChannel(chn);
    QCOMPARE(dialog.m_selDate, day);
    QTRY_VERIFY(answers.Count() > 0);
}

// What the controller asks its worker to play.
struct PlayRequest {
    N_TIME_T time = -1;
    int src = 0;
    int speed = 0;
};

QMetaObject::Connection WatchPlays(WallQueryRecord& dialog, QList<PlayRequest>& plays)
{
    return QObject::connect(dialog.GetVideoPlay()->GetPlaybackMgr(),
        qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, uint, int, N_HWND, int>(&VideoPlaybackMgr::play_record),
        [&plays](CHN_ID, RECORD_LIST*, N_TIME_T time, uint src, int, N_HWND, int speed) {
            plays.append({ time, int(src), speed });
        });
}

bool PlaysRecording(WallQueryRecord& dialog)
{
    const int type = dialog.GetVideoPlay()->GetPlayStatus().playType;
    return type == VIDEO_PLAY_RECORD_BY_TIME || type == VIDEO_PLAY_RECORD;
}

template <class W>
W* Named(WallQueryRecord& dialog, const char* name)
{
    return dialog.findChild<W*>(QLatin1String(name));
}

QSlider* Slider(WallQueryRecord& dialog)
{
    return Named<QSlider>(dialog, "PlaybackSpeed");
}

QLabel* SpeedText(WallQueryRecord& dialog)
{
    return dialog.findChild<QLabel*>(QStringLiteral("label_speed"));
}

QTimeEdit* TimeEdit(WallQueryRecord& dialog)
{
    return Named<QTimeEdit>(dialog, "NoPopupDateTimeEdit");
}

CalendarPlayback* MonthGrid(WallQueryRecord& dialog)
{
    return dialog.GetCalendar()->findChild<CalendarPlayback*>();
}

SOURCE_RECORD_MAP SourceMap(CHN_ID chn, int src, QDate day, const QStringList& spans)
{
    SOURCE_RECORD_MAP map;
    map.insert(static_cast<RECORD_SRC_E>(src), Spans(chn, src, day, spans));
    return map;
}

// The dialog shown on Lobby 1's day, previewing its 08:00-09:30 centre recording from 08:30.
void StartPreview(WallQueryRecord& dialog, QDate day)
{
    RecordOnlyOn(Lobby(1), day, RECORD_SRC_CENTER, { "08:00-09:30" });
    dialog.show();
    Open(dialog, Lobby(1), day);
    dialog.OnPlayRecord(At(day, QTime(8, 30)), RECORD_SRC_CENTER);
    QTRY_VERIFY(PlaysRecording(dialog));
}

} // namespace

class TestWallQueryRecord : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    void cleanup()
    {
        simctl::ClearDayRecords();
        g_setDays.clear();
        EndSite();
    }

    // The form the style sheet and the pane rely on, before anything plays.
    void formAtRest()
    {
        WallQueryRecord dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Search Recording"));
        QCOMPARE(dialog.size(), QSize(1012, 694));
        QCOMPARE(dialog.findChildren<QFrame*>(QStringLiteral("PanelBackgroud")).size() >= 2, true);
        QVERIFY(Named<QFrame>(dialog, "PlayCtrlPanel"));
        QVERIFY(Named<QFrame>(dialog, "PanelBackgroud1"));
        QCOMPARE(dialog.OkButton()->objectName(), QStringLiteral("btnOk"));
        QCOMPARE(dialog.CancelButton()->objectName(), QStringLiteral("btnCancel"));
        QCOMPARE(TimeEdit(dialog)->time(), QTime(0, 0));
        QCOMPARE(TimeEdit(dialog)->displayFormat(), QStringLiteral("HH:mm:ss"));
        // The preview sits between the top panel and the bottom bar.
        auto* main = qobject_cast<QVBoxLayout*>(dialog.layout());
        QVERIFY(main);
        QCOMPARE(main->itemAt(1)->widget(), static_cast<QWidget*>(dialog.GetVideoPlay()));
        // Nothing plays: no pause, no stop, the speed at "1x" and locked.
        QVERIFY(Named<QPushButton>(dialog, "Pause")->isHidden());
        QVERIFY(!Named<QPushButton>(dialog, "Resume")->isHidden());
        QVERIFY(!Named<QPushButton>(dialog, "CloseOne")->isEnabled());
        QVERIFY(!Slider(dialog)->isEnabled());
        QCOMPARE(Slider(dialog)->minimum(), 0);
        QCOMPARE(Slider(dialog)->maximum(), 11);
        QCOMPARE(Slider(dialog)->value(), 7);
        QCOMPARE(SpeedText(dialog)->text(), QStringLiteral("1x"));
        QCOMPARE(dialog.m_nRecordSrc, RECORD_SRC_DEVICE);
        QCOMPARE(dialog.GetChannel(), CHN_ID(-1));
    }

    void speedPositions_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("back 16") << 304 << 0 << "-16x";
        QTest::newRow("back 2") << 104 << 3 << "-2x";
        QTest::newRow("back 1") << 103 << 4 << "-1x";
        QTest::newRow("quarter") << 1 << 5 << "1/4x";
        QTest::newRow("normal") << 3 << 7 << "1x";
        QTest::newRow("4 times") << 202 << 9 << "4x";
        QTest::newRow("16 times") << 204 << 11 << "16x";
        // A local file's 4x has no position: nothing moves.
        QTest::newRow("unknown code") << 5 << -1 << "-2x";
    }
    void speedPositions()
    {
        QFETCH(int, code);
        QFETCH(int, position);
        QFETCH(QString, text);
        WallQueryRecord dialog;
        dialog.ShowPlaySpeed(104);
        dialog.ShowPlaySpeed(code);
        QCOMPARE(Slider(dialog)->value(), position < 0 ? 3 : position);
        QCOMPARE(SpeedText(dialog)->text(), text);
        QCOMPARE(WallQueryRecord::SpeedPosition(code), position);
        if (position >= 0)
            QCOMPARE(WallQueryRecord::SpeedCode(position), code);
    }

    // The start is checked on the shown records of the source: the first
    // record reaching the time decides, and it must start on the chosen day.
    void startTimeCheck_data()
    {
        QTest::addColumn<QStringList>("spans");
        QTest::addColumn<int>("shownSrc");
        QTest::addColumn<QTime>("asked");
        QTest::addColumn<QTime>("start"); // invalid: refused
        QTest::newRow("next recording later") << QStringList { "08:00-09:30", "10:30-12:00" } << int(RECORD_SRC_CENTER)
                                              << QTime(10, 0) << QTime(10, 30);
        QTest::newRow("recording running") << QStringList { "08:00-11:00" } << int(RECORD_SRC_CENTER) << QTime(10, 0)
                                           << QTime(10, 0);
        QTest::newRow("ends at the time") << QStringList { "08:00-10:00" } << int(RECORD_SRC_CENTER) << QTime(10, 0)
                                          << QTime(10, 0);
        QTest::newRow("all ended before") << QStringList { "08:00-09:30" } << int(RECORD_SRC_CENTER) << QTime(10, 0)
                                          << QTime();
        QTest::newRow("other source only") << QStringList { "08:00-12:00" } << int(RECORD_SRC_DEVICE) << QTime(10, 0)
                                           << QTime();
        // The next recording starts after midnight: another day, refused.
        QTest::newRow("first reaching is tomorrow") << QStringList { "08:00-09:00", "+00:10-00:30", "23:00-23:59" }
                                                    << int(RECORD_SRC_CENTER) << QTime(23, 30) << QTime();
    }
    void startTimeCheck()
    {
        QFETCH(QStringList, spans);
        QFETCH(int, shownSrc);
        QFETCH(QTime, asked);
        QFETCH(QTime, start);
        WallQueryRecord dialog;
        const QDate day = Day();
        dialog.m_selDate = day;
        SOURCE_RECORD_MAP shown = SourceMap(Lobby(1), shownSrc, day, spans);
        dialog.GetTimeline()->SetRecordResult(Lobby(1), day, &shown, RECORD_TYPE_ALL, -1);
        PopupLog popups;
        dialog.m_nBeginTime = 0;
        const bool ok = dialog.CheckStartTime(RECORD_SRC_CENTER, At(day, asked));
        QCOMPARE(ok, start.isValid());
        if (ok) {
            QCOMPARE(dialog.m_nBeginTime, At(day, start));
            QCOMPARE(popups.Count(), 0);
        } else {
            QCOMPARE(dialog.m_nBeginTime, N_TIME_T(0));
            QCOMPARE(popups.Last(), PopupLog::AsShown(kNoRecording));
        }
    }

    void recordSourceByTime_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("src");
        QTest::newRow("centre and device hold it") << QTime(8, 30) << int(RECORD_SRC_CENTER);
        QTest::newRow("device alone") << QTime(10, 30) << int(RECORD_SRC_DEVICE);
        QTest::newRow("backup alone, at its end") << QTime(14, 0) << int(RECORD_SRC_BACKUP);
        QTest::newRow("none") << QTime(20, 0) << int(RECORD_SRC_LOCAL);
    }
    void recordSourceByTime()
    {
        QFETCH(QTime, time);
        QFETCH(int, src);
        WallQueryRecord dialog;
        const QDate day = Day();
        SOURCE_RECORD_MAP shown;
        shown.insert(RECORD_SRC_CENTER, Spans(Lobby(1), RECORD_SRC_CENTER, day, { "08:00-09:00" }));
        shown.insert(RECORD_SRC_DEVICE, Spans(Lobby(1), RECORD_SRC_DEVICE, day, { "08:00-11:00" }));
        shown.insert(RECORD_SRC_BACKUP, Spans(Lobby(1), RECORD_SRC_BACKUP, day, { "13:00-14:00" }));
        dialog.GetTimeline()->SetRecordResult(Lobby(1), day, &shown, RECORD_TYPE_ALL, -1);
        QCOMPARE(int(dialog.GetRecordSrcByTime(At(day, time))), src);
    }

    // OK plays from the source of an accepted play request only for its own
    // channel and day; otherwise from the day's own source.
    void okTakesTheDaysSource_data()
    {
        QTest::addColumn<int>("previewChn"); // 0: no preview
        QTest::addColumn<int>("previewDayOffset");
        QTest::addColumn<int>("expectedSrc");
        QTest::addColumn<QTime>("expectedStart");
        QTest::newRow("never previewed") << 0 << 0 << int(RECORD_SRC_CENTER) << QTime(9, 0);
        QTest::newRow("previewed another channel") << 1 << 0 << int(RECORD_SRC_CENTER) << QTime(9, 0);
        QTest::newRow("previewed another day") << 2 << -1 << int(RECORD_SRC_CENTER) << QTime(9, 0);
        QTest::newRow("previewed this day from the device") << 2 << 0 << int(RECORD_SRC_DEVICE) << QTime(6, 0);
    }
    void okTakesTheDaysSource()
    {
        QFETCH(int, previewChn);
        QFETCH(int, previewDayOffset);
        QFETCH(int, expectedSrc);
        QFETCH(QTime, expectedStart);
        const QDate day = Day();
        const bool sameDay = previewChn == 2 && previewDayOffset == 0;
        // Channel 2 holds the day on the centre alone (or also on the device,
        // where this day's preview plays); channel 1 and the day before on the device alone.
        RecordOnlyOn(Lobby(2), day, RECORD_SRC_CENTER, { "09:00-10:00" });
        if (sameDay)
            QCOMPARE(simctl::SetDayRecords(Lobby(2), RECORD_SRC_DEVICE, At(day, QTime(12, 0)),
                         Spans(Lobby(2), RECORD_SRC_DEVICE, day, { "06:00-07:00" })),
                0);
        RecordOnlyOn(Lobby(1), day, RECORD_SRC_DEVICE, { "06:00-07:00" });
        RecordOnlyOn(Lobby(2), day.addDays(-1), RECORD_SRC_DEVICE, { "06:00-07:00" });

        WallQueryRecord dialog;
        if (previewChn != 0) {
            const QDate previewDay = day.addDays(previewDayOffset);
            Open(dialog, Lobby(previewChn), previewDay);
            dialog.OnPlayRecord(At(previewDay, QTime(6, 30)), RECORD_SRC_DEVICE);
            QCOMPARE(dialog.m_nRecordSrc, RECORD_SRC_DEVICE);
            QTRY_VERIFY(PlaysRecording(dialog));
        }
        Open(dialog, Lobby(2), day);
        // Each source has its row, so the centre's recording can be picked too.
        for (int row = 0; row < 3; ++row)
            QVERIFY(!dialog.GetTimeline()->View()->isRowHidden(row));
        PopupLog popups;
        dialog.on_btnOK_clicked();
        QCOMPARE(popups.Texts(), QStringList());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(int(dialog.m_nRecordSrc), expectedSrc);
        QCOMPARE(dialog.m_nBeginTime, At(day, expectedStart));
        QMap<RECORD_SRC_E, RECORD_LIST> records;
        RECORD_SRC_E src = RECORD_SRC_LOCAL;
        dialog.GetRecordList(records, src);
        QCOMPARE(int(src), expectedSrc);
        QCOMPARE(records.value(RECORD_SRC_CENTER).size(), size_t(1));
    }

    // A day without recordings, or OK before the day's answer: refused, the
    // dialog stays; once the answer is in, OK goes through.
    void okRefusedWithoutRecording()
    {
        const QDate day = Day();
        RecordOnlyOn(Lobby(3), day, 0, {});
        RecordOnlyOn(Lobby(4), day, RECORD_SRC_DEVICE, { "01:00-02:00" });
        WallQueryRecord dialog;
        Open(dialog, Lobby(3), day);
        PopupLog popups;
        dialog.on_btnOK_clicked();
        QCOMPARE(popups.Last(), PopupLog::AsShown(kNoRecording));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        simctl::SetLatency("AvSearchRecord", 300);
        dialog.GetCalendar()->SetDateTime(QDateTime(day, QTime(0, 0)));
        DayAnswers answers(dialog, Lobby(4), day);
        dialog.SetChannel(Lobby(4));
        dialog.on_btnOK_clicked();
        QCOMPARE(popups.Texts().size(), 2);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QTRY_VERIFY(answers.Count() > 0);
        simctl::SetLatency("AvSearchRecord", 0);
        dialog.on_btnOK_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_nRecordSrc, RECORD_SRC_DEVICE);
        QCOMPARE(dialog.m_nBeginTime, At(day, QTime(1, 0)));
    }

    void recordListNeedsASource()
    {
        WallQueryRecord dialog;
        dialog.m_nRecordSrc = static_cast<RECORD_SRC_E>(0);
        QMap<RECORD_SRC_E, RECORD_LIST> records;
        records.insert(RECORD_SRC_BACKUP, RECORD_LIST(2));
        RECORD_SRC_E src = RECORD_SRC_BACKUP;
        dialog.GetRecordList(records, src);
        QCOMPARE(records.value(RECORD_SRC_BACKUP).size(), size_t(2));
        QCOMPARE(src, RECORD_SRC_BACKUP);
    }

    // Opening marks the shown month's recording days of the channel; another
    // month asks for that month; a channel below 1 asks for no marks, shows
    // none, and still has its day searched.
    void monthMarks()
    {
        const QDate today = QDate::currentDate();
        const QDate recorded = QDate(today.year(), today.month(), 1);
        const QDate empty = recorded.addDays(1);
        RecordOnlyOn(Lobby(1), recorded, RECORD_SRC_BACKUP, { "05:00-06:00" });
        RecordOnlyOn(Lobby(1), empty, 0, {});
        WallQueryRecord dialog;
        const QColor unmarked = MonthGrid(dialog)->MarkColor(empty);
        // The request belongs to the search thread once sent (it may be freed
        // at once): count it here, and read what was asked from the answers.
        int asked = 0;
        QList<CRecMonthResult> months;
        QList<QPair<CHN_ID, QDate>> days;
        VideoPlaybackMgr* mgr = dialog.GetVideoPlay()->GetPlaybackMgr();
        connect(mgr, &VideoPlaybackMgr::searchrec_dailystatus, this, [&asked](uint src, CRecMonthInfo*) {
            QCOMPARE(src, 7u);
            ++asked;
        });
        connect(mgr, &VideoPlaybackMgr::refresh_dailyrecresult, this,
            [&months](CRecMonthResult& result) { months << result; });
        connect(mgr, &VideoPlaybackMgr::search_record, this,
            [&days](CHN_ID chn, QDate day, uint mask, int type) {
                QCOMPARE(mask, 7u);
                QCOMPARE(type, int(RECORD_TYPE_ALL));
                days << qMakePair(chn, day);
            });
        dialog.SetChannel(Lobby(1));
        QCOMPARE(asked, 1);
        QTRY_COMPARE(months.size(), 1);
        QCOMPARE(months.at(0).channels, std::list<CHN_ID>({ Lobby(1) }));
        QCOMPARE(months.at(0).year * 100 + months.at(0).month, today.year() * 100 + today.month());
        QTRY_VERIFY(MonthGrid(dialog)->MarkColor(recorded) != unmarked);
        QCOMPARE(MonthGrid(dialog)->MarkColor(empty), unmarked);

        // The previous month: asked for, this month's marks gone.
        QTest::mouseClick(dialog.GetCalendar()->findChild<QPushButton*>(QStringLiteral("btnMonthPrevious")), Qt::LeftButton);
        QCOMPARE(asked, 2);
        QTRY_COMPARE(months.size(), 2);
        const QDate before = recorded.addMonths(-1);
        QCOMPARE(months.at(1).year * 100 + months.at(1).month, before.year() * 100 + before.month());
        QCOMPARE(MonthGrid(dialog)->MarkColor(recorded), unmarked);

        // The answer of the month left comes late: dropped.
        CRecMonthResult late;
        late.year = recorded.year();
        late.month = recorded.month();
        late.channels = { Lobby(1) };
        late.requesterTag = 2;
        late.dayStatus[0] = 1;
        dialog.OnRefreshDailyRecResult(late);
        QCOMPARE(MonthGrid(dialog)->MarkColor(recorded), unmarked);

        // The month before is marked for the channel; a refused channel drops the marks.
        const QDate recordedBefore(before.year(), before.month(), 15);
        QTRY_VERIFY(MonthGrid(dialog)->MarkColor(recordedBefore) != unmarked);
        days.clear();
        dialog.SetChannel(0);
        QCOMPARE(MonthGrid(dialog)->MarkColor(recordedBefore), unmarked);
        QCOMPARE(asked, 2);
        QCOMPARE(days.size(), 1);
        QCOMPARE(days.at(0).first, CHN_ID(0));
    }

    // A day's answer that comes after the operator left the day is not shown.
    void staleDayAnswerDropped()
    {
        const QDate day = Day();
        RecordOnlyOn(Lobby(1), day, RECORD_SRC_CENTER, { "09:00-10:00" });
        WallQueryRecord dialog;
        Open(dialog, Lobby(1), day);
        QCOMPARE(dialog.GetTimeline()->GetResults().value(RECORD_SRC_CENTER).size(), size_t(1));
        QDate other = day.addDays(-5);
        SOURCE_RECORD_MAP late = SourceMap(Lobby(1), RECORD_SRC_DEVICE, other, { "01:00-23:00" });
        dialog.OnRefreshRecord(other, &late, 0);
        QCOMPARE(dialog.GetTimeline()->GetResults().value(RECORD_SRC_CENTER).size(), size_t(1));
        QVERIFY(dialog.GetTimeline()->GetResults().value(RECORD_SRC_DEVICE).empty());
    }

    // Another day: the preview closes, the edit returns to 00:00:00 and the day is searched.
    void dayChangeSearchesAgain()
    {
        const QDate day = Day();
        RecordOnlyOn(Lobby(1), day, RECORD_SRC_CENTER, { "09:00-10:00" });
        WallQueryRecord dialog;
        Open(dialog, Lobby(1), day);
        dialog.OnPlayRecord(At(day, QTime(9, 30)), RECORD_SRC_CENTER);
        QCOMPARE(TimeEdit(dialog)->time(), QTime(9, 30));
        QTRY_VERIFY(PlaysRecording(dialog));
        const QDate next = day.addDays(1);
        DayAnswers answers(dialog, Lobby(1), next);
        dialog.GetCalendar()->SetDateTime(QDateTime(next, QTime(0, 0)));
        QCOMPARE(dialog.m_selDate, next);
        QCOMPARE(TimeEdit(dialog)->time(), QTime(0, 0));
        QTRY_VERIFY(!PlaysRecording(dialog));
        QTRY_VERIFY(answers.Count() > 0);
        QVERIFY(dialog.GetTimeline()->GetResults().value(RECORD_SRC_CENTER).empty()
            || dialog.GetTimeline()->GetResults().value(RECORD_SRC_CENTER).front().beginTime >= At(next, QTime(0, 0)));
    }

    // The local preview: a play request asks for the chosen time on its source
    // at the slider's speed; pause, resume, speed and stop follow the pane.
    void previewControls()
    {
        const QDate day = Day();
        RecordOnlyOn(Lobby(1), day, RECORD_SRC_CENTER, { "08:00-09:30", "10:30-12:00" });
        WallQueryRecord dialog;
        dialog.show();
        Open(dialog, Lobby(1), day);
        QList<PlayRequest> plays;
        const auto watch = WatchPlays(dialog, plays);
        dialog.OnPlayRecord(At(day, QTime(10, 0)), RECORD_SRC_CENTER);
        // The check moves the start to the next recording; the request keeps the time.
        QCOMPARE(dialog.m_nBeginTime, At(day, QTime(10, 30)));
        QCOMPARE(plays.size(), 1);
        QCOMPARE(plays.at(0).time, At(day, QTime(10, 0)));
        QCOMPARE(plays.at(0).src, int(RECORD_SRC_CENTER));
        QCOMPARE(plays.at(0).speed, int(PLAYBACK_SPEED_NORMAL));
        QTRY_VERIFY(PlaysRecording(dialog));
        QTRY_COMPARE(dialog.GetTimeline()->GetPlaySource(), int(RECORD_SRC_CENTER));
        QTRY_VERIFY(!Named<QPushButton>(dialog, "Pause")->isHidden());
        QVERIFY(Named<QPushButton>(dialog, "Resume")->isHidden());
        QVERIFY(Named<QPushButton>(dialog, "CloseOne")->isEnabled());
        QVERIFY(Slider(dialog)->isEnabled());

        const N_HWND hwnd = dialog.GetVideoPlay()->GetHwnd();
        simctl::WindowState state;
        QTest::mouseClick(Named<QPushButton>(dialog, "Pause"), Qt::LeftButton);
        QTRY_VERIFY(simctl::GetWindowState(hwnd, state) && state.paused);
        QTRY_VERIFY(!Named<QPushButton>(dialog, "Resume")->isHidden());
        QTest::mouseClick(Named<QPushButton>(dialog, "Resume"), Qt::LeftButton);
        QTRY_VERIFY(simctl::GetWindowState(hwnd, state) && !state.paused);
        QCOMPARE(plays.size(), 1); // resumed, not played again

        Slider(dialog)->setValue(9);
        QCOMPARE(SpeedText(dialog)->text(), QStringLiteral("4x"));
        QTRY_VERIFY(simctl::GetWindowState(hwnd, state) && state.speed == PLAYBACK_SPEED_4X_FAST);
        Slider(dialog)->setValue(0);
        QCOMPARE(SpeedText(dialog)->text(), QStringLiteral("-16x"));
        QTRY_VERIFY(simctl::GetWindowState(hwnd, state) && state.speed == PLAYBACK_SPEED_BACK_16X);

        QTest::mouseClick(Named<QPushButton>(dialog, "CloseOne"), Qt::LeftButton);
        QTRY_VERIFY(!PlaysRecording(dialog));
        QTRY_COMPARE(SpeedText(dialog)->text(), QStringLiteral("1x"));
        QCOMPARE(Slider(dialog)->value(), 7);
        QVERIFY(!Slider(dialog)->isEnabled());
        QVERIFY(!Named<QPushButton>(dialog, "CloseOne")->isEnabled());

        // Play from the edit: the day's source at the edited time.
        TimeEdit(dialog)->setTime(QTime(11, 0));
        QTest::mouseClick(Named<QPushButton>(dialog, "Resume"), Qt::LeftButton);
        QCOMPARE(plays.size(), 2);
        QCOMPARE(plays.at(1).time, At(day, QTime(11, 0)));
        QCOMPARE(plays.at(1).src, int(RECORD_SRC_CENTER));
        QTRY_VERIFY(PlaysRecording(dialog));

        // Nothing after the time: the pop-up, the preview stops, nothing asked.
        PopupLog popups;
        dialog.OnPlayRecord(At(day, QTime(13, 0)), RECORD_SRC_CENTER);
        QCOMPARE(popups.Last(), PopupLog::AsShown(kNoRecording));
        QCOMPARE(plays.size(), 2);
        QTRY_VERIFY(!PlaysRecording(dialog));
        QObject::disconnect(watch);
    }

    // Hiding the dialog (OK, Cancel, its close button) closes the preview.
    void hidingClosesThePreview()
    {
        const QDate day = Day();
        WallQueryRecord dialog;
        StartPreview(dialog, day);
        QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QTRY_VERIFY(!PlaysRecording(dialog));
        QVERIFY(dialog.GetTimeline()->GetResults().value(RECORD_SRC_CENTER).empty());
        QCOMPARE(dialog.GetTimeline()->GetPlaySource(), 0);
    }

    // ---- the stand-in's refusals
    void searchRefused()
    {
        WallQueryRecord dialog;
        // Every source refuses: one answering would make the search a success.
        simctl::FailAlways("AvSearchRecord", SVC_ERR_TIMEOUT);
        dialog.SetChannel(Lobby(1));
        // The preview pane tells it; the timeline stays empty and OK is refused.
        QTRY_VERIFY(dialog.GetVideoPlay()->GetErrorText().contains(
            TxtErrCode::GetInstance()->GetErrReason(SVC_ERR_TIMEOUT)));
        QVERIFY(dialog.GetTimeline()->GetResults().isEmpty());
        PopupLog popups;
        dialog.on_btnOK_clicked();
        QCOMPARE(popups.Last(), PopupLog::AsShown(kNoRecording));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        simctl::ClearFaults();
    }

    void monthMarksRefused()
    {
        const QDate today = QDate::currentDate();
        const QDate recorded = QDate(today.year(), today.month(), 1);
        RecordOnlyOn(Lobby(1), recorded, RECORD_SRC_CENTER, { "05:00-06:00" });
        WallQueryRecord dialog;
        const QColor unmarked = MonthGrid(dialog)->MarkColor(recorded);
        PopupLog popups;
        simctl::FailNext("AvQureryRecordMonthStatus", 1, SVC_ERR_DEVICE_OFFLINE);
        DayAnswers answers(dialog, Lobby(1), dialog.GetCalendar()->GetSelectedDate());
        dialog.SetChannel(Lobby(1));
        QTRY_COMPARE(popups.Last(),
            PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DEVICE_OFFLINE)));
        QTRY_VERIFY(answers.Count() > 0);
        QCOMPARE(MonthGrid(dialog)->MarkColor(recorded), unmarked);
    }

    void previewRefused()
    {
        const QDate day = Day();
        RecordOnlyOn(Lobby(1), day, RECORD_SRC_CENTER, { "08:00-09:30" });
        WallQueryRecord dialog;
        Open(dialog, Lobby(1), day);
        simctl::FailNext("AvRecordPlay", 1, SVC_ERR_TIMEOUT);
        dialog.OnPlayRecord(At(day, QTime(8, 30)), RECORD_SRC_CENTER);
        QTRY_VERIFY(dialog.GetVideoPlay()->GetErrorText().contains(
            TxtErrCode::GetInstance()->GetErrReason(SVC_ERR_TIMEOUT)));
        QVERIFY(!PlaysRecording(dialog));
        QVERIFY(!Slider(dialog)->isEnabled());
        QCOMPARE(SpeedText(dialog)->text(), QStringLiteral("1x"));
        // OK still plays the day on the wall from the chosen start.
        TimeEdit(dialog)->setTime(QTime(8, 30));
        dialog.on_btnOK_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_nBeginTime, At(day, QTime(8, 30)));
    }

    // A refused pause leaves the preview playing, and the controls say so.
    void pauseRefused()
    {
        const QDate day = Day();
        WallQueryRecord dialog;
        StartPreview(dialog, day);
        QTRY_VERIFY(!Named<QPushButton>(dialog, "Pause")->isHidden());
        simctl::FailNext("AvPausePlay", 1, SVC_ERR_TIMEOUT);
        QTest::mouseClick(Named<QPushButton>(dialog, "Pause"), Qt::LeftButton);
        // The worker answers in order: the play time comes after the pause was tried.
        int answered = 0;
        connect(dialog.GetVideoPlay()->GetPlaybackMgr(), &VideoPlaybackMgr::refresh_play_time, this,
            [&answered](N_TIME_T, int) { ++answered; });
        dialog.OnGetPlayTime();
        QTRY_VERIFY(answered > 0);
        simctl::WindowState state;
        QVERIFY(simctl::GetWindowState(dialog.GetVideoPlay()->GetHwnd(), state));
        QVERIFY(!state.paused);
        QVERIFY(PlaysRecording(dialog));
        QVERIFY(!Named<QPushButton>(dialog, "Pause")->isHidden());
        QVERIFY(Named<QPushButton>(dialog, "Resume")->isHidden());
    }

    // Through the pane: a day recorded on the centre alone, never previewed,
    // plays on the wall window.
    void centreOnlyDayPlaysOnTheWall()
    {
        const WALL_ID wall = OneScreenWall("Search Wall");
        const qint64 wnd = PutWindow(wall, PosRect(0, 0, 1, 1), 0, 1);
        CVideoWallLiveParam live;
        live.wallId = wall;
        live.wndId = wnd;
        live.subWndIndex = 0;
        live.chnId = Lobby(1);
        QCOMPARE(Svc()->VideoWallRealPlay(live), 0);
        const QDate day = Day();
        RecordOnlyOn(Lobby(1), day, RECORD_SRC_CENTER, { "14:00-15:00" });
        auto scene = MakeCanvas(wall);
        WallPane* pane = scene->FindScreen(wnd)->GetPanes().at(0);
        ModalScript script;
        script.Then([day](QWidget* w) {
            auto* dialog = qobject_cast<WallQueryRecord*>(w);
            QVERIFY(dialog);
            QCOMPARE(dialog->GetChannel(), Lobby(1));
            DayAnswers answers(*dialog, Lobby(1), day);
            dialog->GetCalendar()->SetDateTime(QDateTime(day, QTime(0, 0)));
            QTRY_VERIFY(answers.Count() > 0);
            QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        });
        pane->OnSearchRecord();
        QCOMPARE(script.Pending(), 0);
        CVideoWallSceneWndBean held;
        QCOMPARE(Svc()->VideoWallGetSceneWnd(wall, wnd, held), 0);
        QCOMPARE(held.subWnds[0].playStatus, int(WALL_PLAY_PLAYBACK));
        QCOMPARE(pane->GetSubWndInfo().playStatus, int(WALL_PLAY_PLAYBACK));
        QCOMPARE(pane->GetPlayDay(), day);
        QCOMPARE(pane->GetQueryRecord()->m_nRecordSrc, RECORD_SRC_CENTER);
        QCOMPARE(pane->GetQueryRecord()->m_nBeginTime, At(day, QTime(14, 0)));
    }
};

ORVANE_TEST(TestWallQueryRecord);
#include "tst_wall_query_record.moc"
