// playback_tour: the real main window on the playback page, brought into one
// scene and left there, for looking at it and taking screenshots under Xvfb
// (import -window root).
//
//   playback_tour --scene sync|smart|pictures [--quit-after <ms>]
//
//   sync      four lobby cameras searched on a day, synchronous play running
//   smart     the smart type on one camera, an area drawn over its pane
//   pictures  three pictures taken, the local picture viewer zoomed in
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder.
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <memory>

#include "host_support/tool_app.h"
#include "host_support/tool_main_window.h"
#include "kit/custom_calendar.h"
#include "kit/custom_date_time_edit.h"
#include "playback/play_back_form.h"
#include "playback/play_back_timeline_form.h"
#include "playback/playback_video_chn_panel.h"
#include "playback/rcd_type_combo_box.h"
#include "playback/show_picture_widget.h"
#include "service_manager.h"
#include "shell/custom_form.h"
#include "shell/frame.h"
#include "shell/module_btn.h"
#include "sim_control.h"
#include "video/playback_video_manager.h"
#include "video/video_play.h"

namespace {

// Computed once at static initialization as two days before the run's current date, so every scene
// searches a recent day whatever day the tour runs.
const QDate kDay = QDate::currentDate().addDays(-2);

// Returns the ids of channels first..last inclusive on the device named "NVR Lobby". Lobby(1, 4)
// gives four ids, Lobby(2, 2) gives one, and first > last gives an empty list.
QList<CHN_ID> Lobby(int first, int last)
{
    // The device id is looked up by name again on each call.
    const long long dev = simctl::DeviceIdByName("NVR Lobby");
    QList<CHN_ID> ids;
    for (int n = first; n <= last; ++n)
        ids << CChannelBean::MakeId(dev, n);
    return ids;
}

// Does what a user would: puts noon of kDay in the calendar and selects the channels, then clicks
// the search button. Both are set before the click so the search reads them.
void Search(PlayBackForm* page, QList<CHN_ID> channels)
{
    page->findChild<CustomCalendar*>(QStringLiteral("oCalendar"))->SetDateTime(QDateTime(kDay, QTime(12, 0)));
    page->SetSelectChns(channels);
    page->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
}

// The step runs once from the event loop, ms milliseconds after this call. A nested Later counts
// from when its parent step ran, so delays add up.
void Later(int ms, std::function<void()> step)
{
    QTimer::singleShot(ms, step);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QTemporaryDir> dataDir = toolapp::PrepareEnvironment();

    QApplication app(argc, argv);
    // Only "smart" and "pictures" are tested below, so any other scene name plays the sync scene.
    const toolapp::TourOptions options
        = toolapp::ParseTourOptions(app, QStringLiteral("sync, smart or pictures."), QStringLiteral("sync"));
    toolapp::ApplyLook(app);
    // Exits with 1 before any window is made when start-up or login fails.
    if (!toolapp::StartAndLogin())
        return 1;
    Frame* frame = toolapp::OpenMainWindow();
    auto* page
        = toolapp::OpenModulePage<PlayBackForm>(frame, PAGE_BTN_PLAYBACK, TAB_PAGE_PLAYBACK, "playback");
    if (!page)
        return 1;
    const QString name = options.scene;
    // Nothing happens until 800 ms after this call. Each scene then chains further delays; for
    // example, sync clicks Sync at about 800 + 2500 = 3300 ms and the pictures viewer is zoomed at
    // about 800 + 2500 + 1500 = 4800 ms.
    Later(800, [page, name] {
        if (name == QLatin1String("smart")) {
            auto* types = page->findChild<RcdTypeComboBox*>(QStringLiteral("oRcdType"));
            // Picks the entry whose UserRole data is 300. findData returns -1 when no entry
            // carries it.
            types->setCurrentIndex(types->findData(300, Qt::UserRole));
            page->OnSetPlaybackType(types->currentIndex());
            page->findChild<CustomCalendar*>(QStringLiteral("oCalendar"))->SetDateTime(QDateTime(kDay, QTime(12, 0)));
            // The smart search takes one channel, Lobby channel 2, so first() of the one-element
            // list is passed.
            page->GetSelSmartChn(Lobby(2, 2).first());
            page->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
            Later(2500, [page] {
                page->OnDrawSmartArea(true);
                page->OnClearOrFullScreenDraw(false);
                VideoPlay* pane = page->findChild<PlaybackVideoManager*>(QStringLiteral("oVideoPlay"))->GetPane(0);
                // Integer division gives the corners. On a 640x480 pane the press lands at (160,
                // 160) and the release at (480, 400).
                const QPoint from(pane->width() / 4, pane->height() / 3);
                const QPoint to(pane->width() * 3 / 4, pane->height() * 5 / 6);
                QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(pane, &press);
                // Only a press and a release are sent, with no move in between. The release
                // reports NoButton in its buttons because no button is held after it.
                QMouseEvent release(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(pane, &release);
            });
        } else if (name == QLatin1String("pictures")) {
            Search(page, Lobby(1, 1));
            Later(2500, [page] {
                VideoPlay* pane = page->findChild<PlaybackVideoManager*>(QStringLiteral("oVideoPlay"))->GetPane(0);
                // Three snapshots of pane 0 through its window handle. The path out-parameter is
                // thrown away each time.
                for (int i = 0; i < 3; ++i) {
                    std::string path;
                    CServiceManager::GetInstance()->AvSnapshot(pane->GetHwnd(), 0, path);
                }
                // Fires on the next event loop pass, which can be a modal dialog's own loop. It
                // accepts whatever modal dialog is active then, and does nothing when none is.
                QTimer::singleShot(0, [] {
                    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                        box->accept();
                });
                // The second button named "CustomTabBtn2", in findChildren order.
                page->findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2")).value(1)->click();
                page->findChild<QRadioButton*>(QStringLiteral("radioBtnPicture"))->click();
                const QList<CustomDateTimeEdit*> edits
                    = page->findChildren<CustomDateTimeEdit*>(QStringLiteral("CustomPopDateTimeEdit"));
                // The first edit gets now minus 600 s and the second now plus 600 s. That
                // 20-minute window covers the pictures just taken.
                edits[0]->setDateTime(QDateTime::currentDateTime().addSecs(-600));
                edits[1]->setDateTime(QDateTime::currentDateTime().addSecs(600));
                Search(page, Lobby(1, 1));
                Later(1500, [page] {
                    auto* viewer = page->findChild<CShowPictureWidget*>(QStringLiteral("oPicturePanel"));
                    // On an 800x600 viewer the wheel point is (480, 270).
                    const QPointF at(viewer->width() * 0.6, viewer->height() * 0.45);
                    for (int i = 0; i < 2; ++i) {
                        // Each event carries an angle delta of 120 on y, one standard wheel notch
                        // forward, so the two events zoom two steps.
                        QWheelEvent wheel(at, viewer->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
                        QApplication::sendEvent(viewer, &wheel);
                    }
                });
            });
        } else {
            Search(page, Lobby(1, 4));
            Later(2500, [page] {
                page->findChild<QPushButton*>(QStringLiteral("Sync"))->click();
                auto* timeline = page->findChild<PlayBackTimelineForm*>(QStringLiteral("oSearchResult"));
                timeline->OnTimelineWheel(true);
                timeline->OnTimelineWheel(true);
                // 10:30 local time on kDay, converted to seconds since the epoch.
                timeline->OnPlayRecord(QDateTime(kDay, QTime(10, 30)).toSecsSinceEpoch(), RECORD_SRC_DEVICE);
            });
        }
    });
    // Blocks while the tour runs. The frame is then deleted before the service is cleaned up.
    toolapp::RunTour(app, options);
    delete frame;
    CServiceManager::GetInstance()->CleanupService();
    return 0;
}
