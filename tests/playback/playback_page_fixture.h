#pragma once
// The playback page on the demo site: the administrator logged in, the
// page shown, and the widgets the tests drive found by object name.

#include <QApplication>
#include <QDateTime>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "kit/custom_calendar.h"
#include "kit/custom_date_time_edit.h"
#include "kit/treemodel.h"
#include "playback/play_back_form.h"
#include "playback/play_back_timeline_form.h"
#include "playback/playback_file_view.h"
#include "playback/playback_playctrl.h"
#include "playback/playback_video_chn_panel.h"
#include "service_manager.h"
#include "sim_control.h"
#include "video/playback_video_manager.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

namespace pbpage {

// Three days ago: a past day whose generated recordings are complete.
inline QDate Day()
{
    return QDate::currentDate().addDays(-3);
}

inline N_TIME_T At(const QDate& day, int h, int m = 0, int s = 0)
{
    return QDateTime(day, QTime(h, m, s)).toSecsSinceEpoch();
}

inline bool StartSite()
{
    simctl::SetActivity(false);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != SVC_OK)
        return false;
    simctl::ResetSite();
    if (svc->SessionLogin("admin", "Orvane#2026", 0) != SVC_OK)
        return false;
    return simctl::WaitEventsDelivered();
}

inline long long DeviceNamed(const char* name)
{
    for (long long id : simctl::DeviceIds()) {
        CDeviceBean dev;
        if (CServiceManager::GetInstance()->DevGetElement(id, dev) == SVC_OK && dev.name == name)
            return id;
    }
    return -1;
}

// Channels first..last of the lobby recorder.
inline QList<CHN_ID> LobbyCams(int first, int last)
{
    const long long dev = DeviceNamed("NVR Lobby");
    QList<CHN_ID> ids;
    for (int n = first; n <= last; ++n)
        ids << CChannelBean::MakeId(dev, n);
    return ids;
}

struct Page {
    Page()
        : form(1)
    {
        form.resize(1500, 860);
        form.show();
    }
    bool Ready() { return QTest::qWaitForWindowExposed(&form); }
    PlaybackVideoManager* Grid() { return form.findChild<PlaybackVideoManager*>(QStringLiteral("oVideoPlay")); }
    VideoPlay* Pane(int i) { return Grid()->GetPane(i); }
    PlayBackTimelineForm* Timeline() { return form.findChild<PlayBackTimelineForm*>(QStringLiteral("oSearchResult")); }
    PlaybackFileView* Files() { return form.findChild<PlaybackFileView*>(QStringLiteral("oPlayback_FileView")); }
    PlaybackPlayctrl* Bar() { return form.findChild<PlaybackPlayctrl*>(); }
    PlaybackVideoChnPanel* Tree() { return form.findChild<PlaybackVideoChnPanel*>(QStringLiteral("oGroupPanel")); }
    CustomCalendar* Calendar() { return form.findChild<CustomCalendar*>(QStringLiteral("oCalendar")); }
    QPushButton* Search() { return form.findChild<QPushButton*>(QStringLiteral("btnPublic")); }
    QList<CustomDateTimeEdit*> TimeEdits() { return form.findChildren<CustomDateTimeEdit*>(QStringLiteral("CustomPopDateTimeEdit")); }
    // Rows of the recording list: its channels, and the segments under one.
    int FileChannels() { return Files()->Model()->rowCount(); }
    int FileSegments(int channelRow = 0)
    {
        TreeModel* model = Files()->Model();
        return model->rowCount(model->index(channelRow, 0));
    }

    // Checks the channels in the tree once it is built, and picks the day.
    bool Pick(QList<CHN_ID> channels, const QDate& day)
    {
        Calendar()->SetDateTime(QDateTime(day, QTime(12, 0)));
        return QTest::qWaitFor([&] {
            form.SetSelectChns(channels);
            QList<CHN_ID> checked;
            Tree()->GetCheckedChns(checked, false);
            return checked.size() == channels.size();
        }, 5000);
    }
    // Picks the channels on the day, searches, and waits for the first panes to play.
    bool Searched(QList<CHN_ID> channels, int playing = 1)
    {
        if (!Pick(channels, Day()))
            return false;
        QTest::mouseClick(Search(), Qt::LeftButton);
        return PanesPlay(playing);
    }
    bool PanesPlay(int count)
    {
        return QTest::qWaitFor([&] {
            for (int i = 0; i < count; ++i) {
                if (Pane(i)->GetPlayStatus().playType != VIDEO_PLAY_RECORD_BY_TIME
                    && Pane(i)->GetPlayStatus().playType != VIDEO_PLAY_RECORD)
                    return false;
            }
            return true;
        }, 8000);
    }
    // The camera holds a centre recording 10:00-11:00 on the day; searched and
    // playing it at 10:10, the play clock running.
    bool PlayCentre(CHN_ID cam)
    {
        CRecordBean centre;
        centre.chnId = cam;
        centre.recordSrc = RECORD_SRC_CENTER;
        centre.beginTime = At(Day(), 10);
        centre.endTime = At(Day(), 11);
        if (simctl::SetDayRecords(cam, RECORD_SRC_CENTER, At(Day(), 12), { centre }) != 0 || !Searched({ cam }))
            return false;
        // The first centre request reads the centre's day; the second plays at the time.
        Timeline()->OnPlayRecord(At(Day(), 10, 10), RECORD_SRC_CENTER);
        if (!QTest::qWaitFor([this] { return Timeline()->GetPlaySource() == RECORD_SRC_CENTER; }, 5000))
            return false;
        Timeline()->OnPlayRecord(At(Day(), 10, 10), RECORD_SRC_CENTER);
        return QTest::qWaitFor([this] {
            N_TIME_T pos = -1;
            Timeline()->GetPlayPos(&pos);
            return pos >= At(Day(), 10, 10)
                && qAbs(simctl::FrameShownTime(Pane(0)->GetHwnd()) - At(Day(), 10, 10)) <= 3;
        }, 5000);
    }

    // Answers the next modal question.
    static void Answer(bool yes)
    {
        QTimer::singleShot(0, [yes] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                yes ? box->accept() : box->reject();
        });
    }

    PlayBackForm form;
};

} // namespace pbpage
