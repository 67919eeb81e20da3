// alarm_shots: logs in as admin over a fresh demo site, raises alarms and
// opens the alarm record page, a preview, the acknowledge dialog, the history
// with its details, the sub-type picker and the linked pictures (both kept
// hidden by the page, shown here alone) and the live-view pop-up once its
// four panes show pictures, saving a picture of the screen after each step.
//
//   alarm_shots <output folder>
//
// Without ORVANE_DATA_DIR the site lives in a temporary folder.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "alarmrecord/alarm_history_model_ex.h"
#include "alarmrecord/alarm_record_form.h"
#include "alarmrecord/alarm_record_history.h"
#include "alarmrecord/alarm_record_latest.h"
#include "alarmrecord/alarm_record_link_action.h"
#include "alarmrecord/alarm_record_model_ex.h"
#include "alarmrecord/alarm_sub_type.h"
#include "alarmrecord/alarm_view_widget.h"
#include "host_support/tool_app.h"
#include "host_support/tool_frame.h"
#include "kit/mulit_line_edit.h"
#include "service_manager.h"
#include "shell/frame.h"
#include "sim_control.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"

namespace {

QString g_out;

void Shot(const QString& name)
{
    std::fprintf(stderr, "shot %s\n", qPrintable(name));
    QTest::qWait(700);
    QGuiApplication::primaryScreen()->grabWindow(0).save(g_out + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Shoots the modal dialog that comes up, then runs `answer` on it.
void OnDialog(const QString& name, std::function<void(QWidget*)> answer)
{
    QTimer::singleShot(400, [name, answer] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        Shot(name);
        answer(w);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: alarm_shots <output folder>\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_out);
    const std::unique_ptr<QTemporaryDir> data = toolapp::PrepareEnvironment();
    toolapp::ApplyLook(app);

    CServiceManager* svc = CServiceManager::GetInstance();
    Frame* frame = toolapp::StartLoggedIn();

    frame->resetAlarmRecordTab();
    auto* page = dynamic_cast<AlarmRecordForm*>(frame->GetPage(TAB_PAGE_ALARM_RECORD));
    if (!page)
        return 1;
    const long long nvr = simctl::DeviceIdByName("NVR Lobby");
    const long long street = CChannelBean::MakeId(simctl::DeviceIdByName("Shared Cam Street"), 1);
    const long long types[] = { ALARM_TYPE_MOTION_START, ALARM_TYPE_INTRUSION, ALARM_TYPE_CROSS_LINE,
        ALARM_TYPE_VIDEO_LOSS_START, ALARM_TYPE_TAMPERING_START };
    for (int i = 0; i < 24; ++i)
        simctl::RaiseAlarmOn(CChannelBean::MakeId(nvr, 1 + i % 8), types[i % 5], i % 5);
    simctl::RaiseAlarmOn(street, ALARM_TYPE_INTRUSION, 0);
    simctl::WaitEventsDelivered();
    QTest::qWait(1500);
    frame->GetAlarmView()->hide();
    Shot(QStringLiteral("alarm_latest"));

    AlarmRecordLatest* latest = page->GetLatest();
    latest->GetModel()->openPreviewSlot(0);
    Shot(QStringLiteral("alarm_preview"));
    latest->GetModel()->hideViewSlot();

    latest->GetModel()->listChecked = { latest->GetShownList().At(1).alarmId, latest->GetShownList().At(2).alarmId };
    latest->GetModel()->Refresh();
    OnDialog(QStringLiteral("alarm_acknowledge"), [](QWidget* w) {
        w->findChild<MulitLineEdit*>(QStringLiteral("descriptionEdit"))
            ->setPlainText(QString::fromUtf8("Checked on site, 门已关"));
        QTest::qWait(300);
        Shot(QStringLiteral("alarm_acknowledge_remark"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
    latest->latestConfirmBtn_slot();

    page->SetCurrentTab(1);
    AlarmRecordHistory* history = page->GetHistory();
    QTest::mouseClick(history->findChild<QPushButton*>(QStringLiteral("btnFirst")), Qt::LeftButton);
    Shot(QStringLiteral("alarm_history"));
    OnDialog(QStringLiteral("alarm_details"), [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    for (int r = 0; r < history->GetRecords().size(); ++r) {
        if (history->GetRecords().at(r).checkStatus) {
            history->doubleClickedHistory_slot(history->GetModel()->index(r, 1));
            break;
        }
    }

    // The sub-type picker with two chosen, and the linked pictures of an alarm.
    std::list<long long> subTypes;
    svc->AlarmGetSubTypeList(subTypes);
    OnDialog(QStringLiteral("alarm_subtypes"), [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    {
        AlarmSubType picker;
        picker.SetSelectedSubTypes(QList<qint64>(subTypes.begin(), std::next(subTypes.begin(), qMin<int>(2, int(subTypes.size())))));
        picker.exec();
    }
    {
        AlarmRecordLinkAction area;
        area.resize(350, 720);
        area.move(600, 90);
        area.show();
        emit area.openPictureSignal(street, QDateTime::currentSecsSinceEpoch() - 60, ALARM_TYPE_INTRUSION);
        Shot(QStringLiteral("alarm_pictures"));
    }

    std::list<CLinkLiveBean> actions;
    for (int n = 1; n <= 4; ++n) {
        CLinkLiveBean a;
        a.chnId = CChannelBean::MakeId(nvr, n);
        a.duration = 60;
        actions.push_back(a);
    }
    CAlarmBean alarm;
    alarm.sourceId = CChannelBean::MakeId(nvr, 1);
    alarm.alarmType = ALARM_TYPE_ALARM_INPUT_START;
    simctl::RaiseLinkedAlarm(alarm, actions);
    // The refresh applies the video a second later; the shot waits for a
    // picture in each of the four panes, however long the machine takes.
    AlarmViewWidget* view = frame->GetAlarmView();
    const bool pictures = QTest::qWaitFor([view] {
        for (int pane = 0; pane < 4; ++pane) {
            VideoPlay* p = view->GetVideo()->GetPane(pane);
            CPlayStatusBean status;
            if (!p || CServiceManager::GetInstance()->AvPlayGetStatus(p->GetHwnd(), status) != 0 || !status.playing)
                return false;
        }
        return true;
    }, 20000);
    if (!pictures)
        std::fprintf(stderr, "the pop-up's panes showed no picture within 20 s\n");
    Shot(QStringLiteral("alarm_popup"));

    delete frame;
    svc->SessionLogout();
    svc->CleanupService();
    return 0;
}
