// The alarm records in the real client: an alarm the stand-in raises reaches
// the latest list and the shell's pop-up list, is acknowledged with a remark,
// shows in the history and its details, previews, and is exported; a linked
// alarm opens the live-view pop-up, which reaches the records page.
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "alarmrecord/alarm_csv.h"
#include "alarmrecord/alarm_history_model_ex.h"
#include "alarmrecord/alarm_record_confirm_dlg.h"
#include "alarmrecord/alarm_record_form.h"
#include "alarmrecord/alarm_record_history.h"
#include "alarmrecord/alarm_record_latest.h"
#include "alarmrecord/alarm_record_model_ex.h"
#include "alarmrecord/alarm_view_widget.h"
#include "csv_reader.h"
#include "e2e_util.h"
#include "kit/mulit_line_edit.h"
#include "modal_script.h"
#include "shell/frame_pop.h"
#include "shell/module_btn.h"
#include "shell/pop_alarm_list.h"
#include "test_checks.h"
#include "test_registry.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "video/video_play_dlg.h"
#include "video/widget_form.h"

class TestAlarmRecords : public QObject {
    Q_OBJECT

private slots:
    // The service is started once for the whole class.
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }
    void init()
    {
        QCOMPARE(simctl::ResetSite(), 0);
        simctl::SetGeneratedAlarmDays(0);
        // Each case gets a fresh client, which cleanup stops.
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
    }
    void cleanup() { e2e::StopClient(m_pFrame); }

    void alarmFromArrivalToExport()
    {
        m_pFrame->resetAlarmRecordTab();
        // GetPage returns the records page; its tab 0 is the latest list.
        auto* page = dynamic_cast<AlarmRecordForm*>(m_pFrame->GetPage(TAB_PAGE_ALARM_RECORD));
        QVERIFY(page);
        QCOMPARE(page->GetCurrentTab(), 0);
        AlarmRecordLatest* latest = page->GetLatest();
        QTRY_VERIFY(latest->isVisible());

        // An alarm on the shared street camera, whose device keeps recordings.
        const long long chn = CChannelBean::MakeId(simctl::DeviceIdByName("Shared Cam Street"), 1);
        // The returned alarm id must be above 2^32, so it only matches if it is carried as 64
        // bits.
        const long long id = simctl::RaiseAlarmOn(chn, ALARM_TYPE_INTRUSION, 1);
        QVERIFY(id > (1LL << 32));
        // Alarms arrive asynchronously, so the check waits; the newest alarm is at index 0 in both
        // the latest list and the shell's pop-up list.
        QTRY_VERIFY(latest->GetShownList().Size() > 0 && latest->GetShownList().At(0).alarmId == id);
        PopAlarmList* popList = m_pFrame->GetFramePop()->GetAlarmList();
        QTRY_VERIFY(!popList->GetAlarms().isEmpty() && popList->GetAlarms().first().alarmId == id);

        // Preview: the window of the source opens beside the row, titled by its
        // device, and plays the device's recording from 10 s before the alarm
        // to 20 s after it.
        CAlarmParam param;
        // Reads the alarm parameters whose playBeforeSec and playAfterSec bound the preview
        // window.
        QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(200, &param), 0);
        // The row's time string is parsed in the list's own format, as local time, to get the
        // alarm's seconds.
        const qint64 alarmSecs
            = QDateTime::fromString(QString::fromStdString(latest->GetShownList().At(0).alarmTime),
                QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                  .toSecsSinceEpoch();
        // Previews are keyed by channel id, so the street camera's window is looked up by chn.
        latest->GetModel()->openPreviewSlot(0);
        WidgetForm* preview = latest->GetModel()->GetPreviews().value(chn);
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->GetTitle(), QStringLiteral("Shared Cam Street"));
        VideoPlay* pane = preview->GetVideoPlayDlg()->GetVideoPlay();
        QVERIFY(!pane->IsLive());
        // The shown frame must lie from alarm - before to alarm + after; with 10 and 20, an alarm
        // at T gives T-10 to T+20.
        QTRY_VERIFY(simctl::FrameShownTime(pane->GetHwnd()) >= alarmSecs - param.playBeforeSec);
        QVERIFY(simctl::FrameShownTime(pane->GetHwnd()) <= alarmSecs + param.playAfterSec);

        // Acknowledge it with a remark holding a comma and Chinese text.
        const QString remark = QString::fromUtf8("已确认, 门口");
        // listChecked is set directly, marking the alarm as selected without clicking the row's
        // check box.
        latest->GetModel()->listChecked = { id };
        ModalScript script;
        // The remark holds a comma so that the export checks at the end prove CSV quoting.
        script.Then([remark](QWidget* w) {
            auto* dlg = qobject_cast<AlarmRecordConfirmDlg*>(w);
            QVERIFY(dlg);
            dlg->findChild<MulitLineEdit*>(QStringLiteral("descriptionEdit"))->setPlainText(remark);
            QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        QTest::mouseClick(latest->findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        // Acknowledged alarms leave the latest list.
        QCOMPARE(latest->GetFullList().Size(), 0);
        CAlarmBean stored;
        QCOMPARE(simctl::HistoryAlarm(id, stored), 0);
        QCOMPARE(stored.checkStatus, 1);
        QCOMPARE(stored.checkUser, std::string(e2e::kAdmin));
        QCOMPARE(QString::fromStdString(stored.remark), remark);

        // History shows it acknowledged; the details agree.
        page->SetCurrentTab(1);
        AlarmRecordHistory* history = page->GetHistory();
        QTest::mouseClick(history->findChild<QPushButton*>(QStringLiteral("btnFirst")), Qt::LeftButton);
        QCOMPARE(history->GetTotal(), 1);
        QAbstractItemModel* model = history->GetModel();
        QCOMPARE(model->index(0, ALarmHistoryModelEx::COL_STATUS).data().toString(), QStringLiteral("Acknowledged"));
        QCOMPARE(model->index(0, ALarmHistoryModelEx::COL_USER).data().toString(), QStringLiteral("admin"));
        QCOMPARE(model->index(0, ALarmHistoryModelEx::COL_REMARKS).data().toString(), remark);
        QString detailRemark;
        QString detailStatus;
        QString detailUser;
        // The details dialog is read and then rejected, so nothing in it is saved.
        script.Then([&](QWidget* w) {
            detailRemark = w->findChild<QTextEdit*>(QStringLiteral("confirmDescTextEdit"))->toPlainText();
            detailStatus = w->findChild<QLineEdit*>(QStringLiteral("alarmStatusEdit"))->text();
            detailUser = w->findChild<QLineEdit*>(QStringLiteral("confirmUserEdit"))->text();
            static_cast<QDialog*>(w)->reject();
        });
        history->doubleClickedHistory_slot(model->index(0, 1));
        QCOMPARE(detailRemark, remark);
        QCOMPARE(detailStatus, QStringLiteral("Acknowledged"));
        QCOMPARE(detailUser, QStringLiteral("admin"));

        // Export of a search over three pages: the file reads back as the rows
        // of all the pages, in their order.
        std::vector<CAlarmBean> earlier(44);
        for (int i = 0; i < 44; ++i) {
            earlier[i].sourceId = chn;
            earlier[i].alarmType = ALARM_TYPE_MOTION_START;
            earlier[i].alarmLevel = i % 5;
            earlier[i].sourceName = "Street, gate " + std::to_string(i);
            earlier[i].alarmTime = QDateTime::currentDateTime().addSecs(-7200 + 60 * i).toString(
                QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
        }
        simctl::StoreAlarms(earlier);
        QTest::mouseClick(history->findChild<QPushButton*>(QStringLiteral("btnFirst")), Qt::LeftButton);
        // Together with the acknowledged alarm that makes 45 records, shown over 3 pages.
        QCOMPARE(history->GetTotal(), 45);
        QCOMPARE(history->GetPageCount(), 3);
        QList<QStringList> shown { alarmcsv::HeaderFields() };
        // Collects the fields of each page as it is shown, moving with NextPage, and stops after
        // the last page.
        for (int page = 1;; ++page) {
            QCOMPARE(history->GetCurrentPage(), page);
            for (const CAlarmBean& record : history->GetRecords())
                shown << alarmcsv::RecordFields(record);
            if (page == history->GetPageCount())
                break;
            QTest::mouseClick(history->findChild<QPushButton*>(QStringLiteral("NextPage")), Qt::LeftButton);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("alarms.csv"));
        history->ExportTo(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QStringList> rows;
        QVERIFY(csvtest::Read(file.readAll(), rows));
        // 46 rows: the header plus all 45 records, not just the current page.
        QCOMPARE(rows.size(), 46);
        QCOMPARE(rows, shown);
        // The acknowledged record, with its comma and Chinese remark, reads back intact.
        QVERIFY(rows.contains(alarmcsv::RecordFields(stored)));
    }

    // The page is built when first opened; alarms that came before are not
    // missed: it shows them, newest first.
    void alarmsBeforeTheFirstOpenAreListed()
    {
        // The records page does not exist until its module button is clicked.
        QVERIFY(!m_pFrame->FindPage(TAB_PAGE_ALARM_RECORD));
        const long long chn = CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 2);
        const long long first = simctl::RaiseAlarmOn(chn, ALARM_TYPE_INTRUSION, 1);
        const long long second = simctl::RaiseAlarmOn(chn, ALARM_TYPE_MOTION_START, 2);
        // Both alarms are delivered while there is still no page to receive them.
        QVERIFY(simctl::WaitEventsDelivered());
        QVERIFY(!m_pFrame->FindPage(TAB_PAGE_ALARM_RECORD));
        // Clicking the module builds the page, which must list both earlier alarms with the
        // newest, second, first.
        QVERIFY(e2e::ClickModule(m_pFrame, PAGE_BTN_ALARM_RECORD));
        auto* page = dynamic_cast<AlarmRecordForm*>(m_pFrame->FindPage(TAB_PAGE_ALARM_RECORD));
        QVERIFY(page);
        AlarmRecordLatest* latest = page->GetLatest();
        QTRY_VERIFY(latest->isVisible());
        QTRY_COMPARE(latest->GetShownList().Size(), 2);
        QCOMPARE(latest->GetShownList().At(0).alarmId, second);
        QCOMPARE(latest->GetShownList().At(1).alarmId, first);
    }

    void linkedAlarmOpensThePopUp()
    {
        AlarmViewWidget* view = m_pFrame->GetAlarmView();
        QVERIFY(!view->isVisible());
        const long long dev = simctl::DeviceIdByName("NVR Lobby");
        std::list<CLinkLiveBean> actions;
        QList<qint64> chns;
        // Channels 1 to 3 of one device, each linked as a 20 s live view; chns keeps the expected
        // order.
        for (int n = 1; n <= 3; ++n) {
            CLinkLiveBean a;
            a.chnId = CChannelBean::MakeId(dev, n);
            a.duration = 20;
            actions.push_back(a);
            chns << a.chnId;
        }
        CAlarmBean alarm;
        alarm.sourceId = CChannelBean::MakeId(dev, 1);
        alarm.alarmType = ALARM_TYPE_ALARM_INPUT_START;
        // The linked alarm carries these actions and should open the pop-up.
        simctl::RaiseLinkedAlarm(alarm, actions);
        QTRY_VERIFY(view->isVisible());
        // Waits up to 4000 ms for all three channels to be linked.
        QTRY_COMPARE_WITH_TIMEOUT(view->GetLinkedChannels(), chns, 4000);
        // The panes start playing on their workers.
        auto playing = [view](int pane) {
            CPlayStatusBean status;
            CServiceManager::GetInstance()->AvPlayGetStatus(view->GetVideo()->GetPane(pane)->GetHwnd(), status);
            return status.chnId;
        };
        for (int i = 0; i < 3; ++i)
            QTRY_COMPARE(playing(i), chns[i]);
        // "Locate on Map" hands the 64-bit camera to the map page.
        QSignalSpy located(view, &AlarmViewWidget::locate_chn_on_map);
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnGotoMap")), Qt::LeftButton);
        QCOMPARE(located.size(), 1);
        // The signal's argument must equal the full 64-bit source id.
        QCOMPARE(located.first().first().toLongLong(), alarm.sourceId);
        QVERIFY(m_pFrame->FindPage(TAB_PAGE_EMAP));
        // "Alarm Records" leads to the latest alarms.
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnGotoRecord")), Qt::LeftButton);
        // The records button hides the pop-up and switches to the alarm records tab.
        QVERIFY(!view->isVisible());
        QCOMPARE(m_pFrame->GetTabWidget()->GetCurrentPageId(), int(TAB_PAGE_ALARM_RECORD));
        // The per-login preparation empties the pop-up.
        QVERIFY(!view->GetAlarms().isEmpty());
        // InitShow runs the per-login preparation, which must empty both the alarm list and the
        // linked channels.
        m_pFrame->InitShow();
        QVERIFY(view->GetAlarms().isEmpty());
        QVERIFY(view->GetLinkedChannels().isEmpty());
    }

private:
    // Set by init for each case and stopped in cleanup.
    Frame* m_pFrame = nullptr;
};

ORVANE_TEST(TestAlarmRecords);
#include "tst_alarmrecord.moc"
