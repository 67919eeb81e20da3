// Every service failure a pane meets, made once through the stand-in's
// fault control: shown in a pop-up where the command has a failure path,
// logged where it has none, never passed off as done.
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <functional>

#include "pane_fixture.h"
#include "test_registry.h"
#include "ui_video_play_ctrl.h"
#include "ui_video_volume.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status_bean.h"
#include "video/video_ptzmanager.h"
#include "video/video_volume.h"

using namespace panetest;

namespace {

// Which evidence a row expects. POPUP means the fixture's pop-up log gains exactly one pop-up, of
// failure type. LOG means today's log gains a line containing the row's text after the trigger,
// and no pop-up appears.
enum Outcome { POPUP, LOG };

// What makes the pane meet the operation; the pane plays a lobby camera.
using Trigger = std::function<void(VideoPlay& pane)>;

// One table entry. op serves both as the operation simctl is armed to fail and as the data row's
// tag.
struct Row {
    const char* op;
    Trigger trigger;
    Outcome outcome;
    const char* logged; // the log line's start for LOG rows
};

// Built once as a function-local static, so the _data function and the test body index the same
// vector, and the lambdas live for the whole run.
const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {
        { "AvPlayLive", [](VideoPlay& p) { p.ReplayLive(Channel(QStringLiteral("NVR Lobby"), 2), 255); }, LOG,
            "AvPlayLive failed" },
        { "AvStopPlay", [](VideoPlay& p) { p.StopPlay(); }, LOG, "AvStopPlay failed" },
        { "AvRealPlayChangeStream", [](VideoPlay& p) { p.ChangeStream(STREAM_TYPE_SUB); }, LOG,
            "AvRealPlayChangeStream failed" },
        { "PtzGotoPreset",
            [](VideoPlay& p) {
                // A view resource naming preset 2 on a dome channel; playing it is how this row
                // reaches PtzGotoPreset.
                CViewRes res;
                res.chnId = Channel(QStringLiteral("PTZ Dome Entrance"), 1);
                res.stream = STREAM_TYPE_AUTO;
                res.preset = 2;
                p.PlayViewRes(res);
            },
            LOG, "PtzGotoPreset failed" },
        { "AvSetPlayAreaRect",
            [](VideoPlay& p) {
                // Widening by ten pixels against the current size makes a real size change, so the
                // pane's resize handling runs and reaches AvSetPlayAreaRect.
                QResizeEvent resize(QSize(p.width() + 10, p.height()), p.size());
                QApplication::sendEvent(&p, &resize);
            },
            LOG,
            "AvSetPlayAreaRect failed" },
        { "AvSetCtrlPanel", [](VideoPlay& p) { p.OnSetCtrlPanel(); }, LOG, "AvSetCtrlPanel failed" },
        { "AvSpeedPlay", [](VideoPlay& p) { p.OnSetPlaySpeed(PLAYBACK_SPEED_2X); }, LOG, "AvSpeedPlay failed" },
        { "AvSetDigitalStatus", [](VideoPlay& p) { p.onClickZoom(); }, POPUP, nullptr },
        { "AvSetFishEyePtzFixMode",
            [](VideoPlay& p) { p.SetFisheyeFixPtzMode(p.GetPaneIndex(), FISHEYE_FIX_WALL, FISHEYE_PTZ_PANORAMA, true); },
            POPUP, nullptr },
        { "AvFilePlay",
            [](VideoPlay& p) {
                // static keeps the directory, and the clip written into it, alive after the lambda
                // returns, for the rest of the run; each lambda has its own directory.
                static QTemporaryDir dir;
                const QString path = dir.filePath(QStringLiteral("clip.ts"));
                WriteTsFile(path);
                QMimeData mime;
                mime.setUrls({ QUrl::fromLocalFile(path) });
                // A drop carrying one local file URL, at a point inside the pane.
                QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
                // QWidget::event is protected, so the call goes through QObject's public virtual,
                // which still dispatches to the pane's own override.
                static_cast<QObject&>(p).event(&drop);
            },
            POPUP, nullptr },
        { "AvGetPlaySpeed",
            [](VideoPlay& p) {
                // Same drop as the AvFilePlay row, but here the file play is not armed to fail, so
                // the later speed query is the call that meets the fault.
                static QTemporaryDir dir;
                const QString path = dir.filePath(QStringLiteral("speed.ts"));
                WriteTsFile(path);
                QMimeData mime;
                mime.setUrls({ QUrl::fromLocalFile(path) });
                QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
                static_cast<QObject&>(p).event(&drop);
            },
            LOG, "AvGetPlaySpeed failed" },
        { "AvStopIntercom", [](VideoPlay& p) { p.OnSetIntercom(false); }, POPUP, nullptr },
        { "AvStartSound", [](VideoPlay& p) { p.OnSetSound(true); }, LOG, "AvStartSound failed" },
        { "AvStopSound", [](VideoPlay& p) { p.OnSetSound(false); }, LOG, "AvStopSound failed" },
        { "QueryVoiceStatus", [](VideoPlay& p) { p.OnSetSound(false); }, LOG, "QueryVoiceStatus failed" },
        { "AvGetVoiceStatus",
            [](VideoPlay& p) {
                // The sound button must be shown and checked before the Enter event, so the hover
                // path that reads voice status is taken.
                QPushButton* sound = p.GetPlayCtrl()->Form()->btnSound;
                sound->show();
                sound->setChecked(true);
                QEvent enter(QEvent::Enter);
                QApplication::sendEvent(sound, &enter);
            },
            LOG, "AvGetVoiceStatus failed" },
        { "AvSpeakerOpen",
            [](VideoPlay& p) { p.GetPlayCtrl()->GetIntercomPopup()->on_btnSpeaker_clicked(true); }, LOG,
            "Speaker open failed" },
        { "AvSetMicVolume",
            [](VideoPlay& p) {
                QSlider* mic = p.GetPlayCtrl()->GetIntercomPopup()->Form()->sldMic;
                // Picking a value unlike the current one (7, or 8 when it already is 7) guarantees
                // valueChanged fires, so the mic volume call is made.
                mic->setValue(mic->value() == 7 ? 8 : 7);
            },
            LOG, "AvSetMicVolume(" },
        { "AvOnReportEvent",
            [](VideoPlay& p) { simctl::RaisePlayEvent(EVENT_PLAY_NOTICE, p.GetHwnd()); }, LOG,
            "AvOnReportEvent failed" },
        // The pane's commands and its zoom handler.
        { "QueryCpuUtilization", [](VideoPlay& p) { p.onClickRec(true); }, LOG, "QueryCpuUtilization failed" },
        { "AvStopManualRec",
            [](VideoPlay& p) {
                // With central recording marked on, OnManualRec takes its stopping branch.
                p.GetStatusBean()->SetCentralRecording(true);
                p.OnManualRec();
            },
            POPUP, nullptr },
        { "AvStopDigital", [](VideoPlay& p) { p.OnStretch(); }, LOG, "AvStopDigital:" },
        { "AvFishEyeOnMouseEvent",
            [](VideoPlay& p) {
                // The fisheye flag and mode are both set first, so the reset reaches the service
                // instead of returning early.
                p.GetStatusBean()->Flags().fisheye = true;
                p.SetFisheyeMode(true);
                p.ResetFisheyeMouse();
            },
            LOG, "AvFishEyeOnMouseEvent(reset) failed" },
        { "AvRefreshDisplay", [](VideoPlay& p) { p.GetPtzManager()->DoubleClick(); }, LOG, "AvRefreshDisplay failed" },
        { "AvDigitalZoom", [](VideoPlay& p) { p.GetPtzManager()->SetPlayArea(QRect(0, 0, 100, 80)); }, LOG,
            "AvDigitalZoom failed" },
        { "AvGetDigitalStatus",
            [](VideoPlay& p) {
                // A nonzero digital zoom status makes closing read the status from the service,
                // which is the call armed here.
                p.GetStatusBean()->Status().digitalZoom = 1;
                p.GetPtzManager()->CloseDigitalZoom();
            },
            LOG, "AvGetDigitalStatus failed" },
    };
    return rows;
}

} // namespace

class TestVideoPaneFaults : public QObject {
    Q_OBJECT

private slots:
    // Every row plays a site channel, so the site must start once before any row runs.
    void initTestCase() { QVERIFY(StartSite()); }
    // Runs after each row, so a fault that was armed but never consumed cannot fail the next row's
    // setup.
    void cleanup() { simctl::ClearFaults(); }

    void failureShownOrLogged_data()
    {
        QTest::addColumn<int>("row");
        // One data row per table entry, tagged with its op. Only the index goes into the column,
        // and the test body looks the Row up again.
        for (size_t i = 0; i < Rows().size(); ++i)
            QTest::newRow(Rows()[i].op) << int(i);
    }
    void failureShownOrLogged()
    {
        QFETCH(int, row);
        const Row& r = Rows()[size_t(row)];
        PopupLog popups;
        // A fresh pane per row is given a real size and must already be playing before the fault
        // is armed, so starting playback is never what fails.
        VideoPlay pane(true, 0, 0);
        pane.resize(320, 240);
        QVERIFY(PlayAndWait(pane, Channel(QStringLiteral("NVR Lobby"), 1)));
        // Taken before arming, so that mid(logSize) searches only lines written after this point.
        const int logSize = TodaysLog().size();
        // Arms exactly one failure of r.op, returning SVC_ERR_FAILED.
        simctl::FailNext(r.op, 1, SVC_ERR_FAILED);
        r.trigger(pane);
        if (r.outcome == POPUP) {
            // QTRY_ waits for the event loop, because the pop-up may appear only after queued work
            // runs.
            QTRY_COMPARE(popups.Count(), 1);
            QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_FAILURE));
        } else {
            QTRY_VERIFY2(TodaysLog().mid(logSize).contains(r.logged), r.logged);
            // A failure that is logged must not also pop up.
            QCOMPARE(popups.Count(), 0);
        }
    }

    // A pane that cannot subscribe to play events says so in the log.
    void attachFails()
    {
        // Measured before the pane exists, because the pane subscribes while it is constructed.
        // Index 4 is the number expected in the message.
        const int logSize = TodaysLog().size();
        simctl::FailNext("AttachServiceEvent", 1, SVC_ERR_FAILED);
        VideoPlay pane(true, 4, 0);
        QVERIFY(TodaysLog().mid(logSize).contains("Pane [4] cannot receive play events"));
    }
};

ORVANE_TEST(TestVideoPaneFaults);
#include "tst_video_faults.moc"
