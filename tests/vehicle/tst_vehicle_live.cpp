// The realtime vehicle tab: reports from subscribed plate cameras into the
// strip and the alarm table, the camera filter, the alarm picture and the
// detail dialogs with their stepping, the table's model and thumbnails, and
// the tab destroyed while reports keep coming.
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <thread>

#include "kit/custom_list_widget_item.h"
#include "test_registry.h"
#include "vehicle/vehicle_alarm_record_delegate.h"
#include "vehicle/vehicle_alarm_record_ex.h"
#include "vehicle/vehicle_alarm_record_model.h"
#include "cut_texts.h"
#include "vehicle/vehicle_live_alarm_detail.h"
#include "vehicle/vehicle_live_form.h"
#include "vehicle/vehicle_live_snap_detail.h"
#include "vehicle_test_util.h"
#include "video/live_video_manager.h"

using vehicletest::Record;

namespace {

struct LiveTab {
    LiveTab()
    {
        form.resize(1400, 900);
        form.show();
    }
    template <class T>
    T* Child(const char* name)
    {
        return form.findChild<T*>(QString::fromLatin1(name));
    }
    QListWidget* Strip() { return Child<QListWidget>("ListWidget"); }
    VehicleAlarmRecordEX* Table() { return Child<VehicleAlarmRecordEX>("tableViewAlarm"); }
    QComboBox* Filter() { return Child<QComboBox>("cbxAlarmFilter"); }
    LiveVideoManager* Grid() { return Child<LiveVideoManager>("oVideoPlay"); }
    CVehicleRecordLogInfo Passing(int row)
    {
        return static_cast<CustomVehicleListWidgetItem*>(Strip()->item(row))->m_record;
    }
    VehicleLiveForm form;
};

QString LabelText(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// Answers the next modal dialog with Cancel, after noting its plate.
void CancelNextModal(QString* plate)
{
    QTimer::singleShot(0, [plate] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        *plate = LabelText(modal, "labelPlateNum");
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    });
}

} // namespace

class TstVehicleLive : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(vehicletest::Svc()->StartupService(), 0); }
    void init()
    {
        vehicletest::FreshSite();
        QVERIFY(vehicletest::LoginAdmin());
    }
    void cleanup()
    {
        simctl::SetVehicleEventRate(0);
        simctl::ClearFaults();
        vehicletest::Svc()->SmartSubscribeClear();
        vehicletest::Svc()->SessionLogout();
    }

    // Which list a report reaches by its flag.
    void reportsByFlag_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("strip");
        QTest::addColumn<int>("alarms");
        QTest::newRow("passing") << 1 << 1 << 0;
        QTest::newRow("alarm only") << 2 << 0 << 1;
        QTest::newRow("both") << 3 << 1 << 1;
        QTest::newRow("neither") << 0 << 0 << 0;
        QTest::newRow("other bits") << 4 << 0 << 0;
    }
    void reportsByFlag()
    {
        QFETCH(int, flag);
        QFETCH(int, strip);
        QFETCH(int, alarms);
        LiveTab tab;
        simctl::KeepVehicleRecord(Record(0, flag, "A1"), true);
        simctl::WaitEventsDelivered();
        QTRY_COMPARE(tab.Strip()->count() + tab.form.AllAlarms().size(), strip + alarms);
        QCOMPARE(tab.Strip()->count(), strip);
        QCOMPARE(tab.form.AllAlarms().size(), alarms);
        QCOMPARE(tab.Table()->model()->rowCount(), alarms);
    }

    // The alarm table's longest plate types show whole in both languages.
    void alarmTextsWhole_data() { cuttexts::AddLanguageRows(); }
    void alarmTextsWhole()
    {
        QFETCH(QString, language);
        cuttexts::ClientLook look(language);
        LiveTab tab;
        for (const int plateType : { 23, 24 }) {
            CVehicleRecordLogInfo r = Record(plateType, 2, "A1");
            r.nPlateType = plateType;
            tab.form.AddAlarmRecord(r);
        }
        QCOMPARE(tab.Table()->model()->rowCount(), 2);
        QTRY_COMPARE(cuttexts::FindCells(tab.Table()->parentWidget()).join(QLatin1String("; ")), QString());
    }

    // The strip keeps the twenty newest, newest first; the tables the hundred newest.
    void listsAreBounded()
    {
        LiveTab tab;
        for (int i = 1; i <= 21; ++i) {
            CVehicleRecordLogInfo r = Record(i, 1, "P" + std::to_string(i));
            r.nSnapTime = 1700000000 + i;
            tab.form.AddPassingRecord(r);
        }
        QCOMPARE(tab.Strip()->count(), 20);
        QCOMPARE(tab.Passing(0).strPlateNum, std::string("P21"));
        QCOMPARE(tab.Passing(19).strPlateNum, std::string("P2"));
        for (int i = 1; i <= 101; ++i)
            tab.form.AddAlarmRecord(Record(i, 2, "A" + std::to_string(i)));
        QCOMPARE(tab.form.AllAlarms().size(), 100);
        QCOMPARE(tab.Table()->model()->rowCount(), 100);
        QCOMPARE(tab.form.ShownAlarms().front().strPlateNum, std::string("A101"));
        QCOMPARE(tab.form.ShownAlarms().back().strPlateNum, std::string("A2"));
    }

    // Two plate cameras played from the grid are subscribed per pane and
    // marked; their vehicles fill the strip, a watched plate the alarm table
    // with its cause; "Current" follows the panes.
    void realtimeFromPlayingCameras()
    {
        const std::string watched = vehiclefix::Prefix() + "A12345";
        QVERIFY(simctl::AddVehicleTask(vehiclefix::TaskInForce(watched, "Watch", 2)) > 0);
        LiveTab tab;
        const long long gate = vehiclefix::Camera("Plate Gate");
        const long long lane = vehiclefix::Camera("Plate Lane 1");
        const long long exit = vehiclefix::Camera("Plate Parking Exit");
        // An alarm of a camera that is not playing, before anything plays.
        simctl::RaiseVehicle(exit, watched);
        QTRY_COMPARE(tab.form.AllAlarms().size(), 1);
        tab.Grid()->SetSelPane(0);
        tab.Grid()->OnPlayStream(gate, 0);
        tab.Grid()->SetSelPane(1);
        tab.Grid()->OnPlayStream(lane, 0);
        QTRY_COMPARE(tab.form.SubscribedChannels(), (QList<qint64> { std::min(gate, lane), std::max(gate, lane) }));
        QVERIFY(VehicleLiveForm::IsChnPlaying(gate) && VehicleLiveForm::IsChnPlaying(lane));
        QCOMPARE(simctl::FaceSubscriptionCount(), 2);
        simctl::SetVehicleWatchShare(0);
        simctl::SetVehicleEventRate(600);
        QTRY_VERIFY(tab.Strip()->count() >= 6);
        simctl::SetVehicleEventRate(0);
        simctl::RaiseVehicle(lane, watched);
        QTRY_COMPARE(tab.form.AllAlarms().size(), 2);
        QCOMPARE(tab.form.AllAlarms().front().nConReason, 2);
        QCOMPARE(tab.Table()->model()->index(0, 8).data().toString(), QString("Suspect Vehicle"));
        // "Current": only the playing cameras' alarms.
        tab.Filter()->setCurrentIndex(tab.Filter()->findData(1));
        QCOMPARE(tab.form.ShownAlarms().size(), 1);
        QCOMPARE(static_cast<long long>(tab.form.ShownAlarms().front().uChnId), lane);
        // The exit starts playing: its earlier alarm comes in.
        tab.Grid()->SetSelPane(2);
        tab.Grid()->OnPlayStream(exit, 0);
        QTRY_COMPARE(tab.form.ShownAlarms().size(), 2);
        tab.Grid()->OnCloseAllInThread();
        QTRY_VERIFY(tab.form.SubscribedChannels().isEmpty());
        QTRY_COMPARE(tab.form.ShownAlarms().size(), 0);
        tab.Filter()->setCurrentIndex(tab.Filter()->findData(0));
        QCOMPARE(tab.form.ShownAlarms().size(), 2);
    }

    // Selecting a row shows that row's snapshot and fills the dialog with
    // that row's own record, also when its id repeats or the list of all
    // alarms has dropped it.
    void selectionUsesTheRowsOwnRecord()
    {
        LiveTab tab;
        tab.form.AddAlarmRecord(Record(7, 2, "OLD"));
        tab.form.AddAlarmRecord(Record(7, 2, "NEW"));
        tab.Table()->selectRow(0);
        QCOMPARE(LabelText(tab.form.AlarmDetail(), "labelPlateNum"), QString("NEW"));
        tab.Table()->selectRow(1);
        QCOMPARE(LabelText(tab.form.AlarmDetail(), "labelPlateNum"), QString("OLD"));
        // The snapshot of a record the service does not know: the placeholder.
        auto* picture = tab.Child<QLabel>("widgetPic");
        QCOMPARE(picture->pixmap(Qt::ReturnByValue).toImage(), QImage(":/pic/status/load_pic_fail_2.png").convertToFormat(picture->pixmap(Qt::ReturnByValue).toImage().format()));
    }

    // Previous goes to the older row, Next to the newer, both wrapping; View
    // Details without a current row opens nothing.
    void alarmDialogSteps()
    {
        LiveTab tab;
        QString opened = "none";
        CancelNextModal(&opened);
        QTest::mouseClick(tab.form.findChild<QPushButton*>("QuickSearchBtn"), Qt::LeftButton);
        QTest::qWait(20);
        QCOMPARE(opened, QString("none"));
        for (const char* plate : { "C", "B", "A" })
            tab.form.AddAlarmRecord(Record(plate[0], 2, plate));
        tab.Table()->selectRow(2);
        CancelNextModal(&opened);
        QTest::mouseClick(tab.form.findChild<QPushButton*>("QuickSearchBtn"), Qt::LeftButton);
        QCOMPARE(opened, QString("C"));
        auto* pre = tab.form.AlarmDetail()->findChildren<QPushButton*>("btnStep").at(0);
        auto* next = tab.form.AlarmDetail()->findChildren<QPushButton*>("btnStep").at(1);
        QTest::mouseClick(pre, Qt::LeftButton); // from the oldest to the newest
        QCOMPARE(tab.Table()->currentIndex().row(), 0);
        QCOMPARE(LabelText(tab.form.AlarmDetail(), "labelPlateNum"), QString("A"));
        QTest::mouseClick(next, Qt::LeftButton); // from the newest to the oldest
        QCOMPARE(tab.Table()->currentIndex().row(), 2);
        QCOMPARE(LabelText(tab.form.AlarmDetail(), "labelPlateNum"), QString("C"));
        // A new alarm resets the table: no current row, the steps do nothing.
        tab.form.AddAlarmRecord(Record('D', 2, "D"));
        QTest::mouseClick(pre, Qt::LeftButton);
        QCOMPARE(tab.Table()->currentIndex().row(), -1);
    }

    // The passing dialog: a clicked picture's own record, Previous and Next wrapping.
    void passingDialogSteps()
    {
        LiveTab tab;
        for (int i = 1; i <= 3; ++i) {
            CVehicleRecordLogInfo r = Record(i, 1, "P" + std::to_string(i));
            r.nSnapTime = 1700000000 + i;
            tab.form.AddPassingRecord(r);
        }
        QString opened;
        CancelNextModal(&opened);
        tab.Strip()->setCurrentRow(2);
        emit tab.Strip()->itemClicked(tab.Strip()->item(2));
        QCOMPARE(opened, QString("P1"));
        auto* pre = tab.form.SnapDetail()->findChildren<QPushButton*>("btnStep").at(0);
        auto* next = tab.form.SnapDetail()->findChildren<QPushButton*>("btnStep").at(1);
        QTest::mouseClick(pre, Qt::LeftButton);
        QCOMPARE(LabelText(tab.form.SnapDetail(), "labelPlateNum"), QString("P3"));
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(LabelText(tab.form.SnapDetail(), "labelPlateNum"), QString("P1"));
        // The snapshot fetched stays with the item.
        QVERIFY(tab.Passing(2).baBigPic.isEmpty()); // unknown to the service: nothing fetched
    }

    // The alarm dialog: texts, pictures and their placeholders; a photo that
    // does not decode hides the photo, never the plate.
    void alarmDetailPictures_data()
    {
        QTest::addColumn<bool>("photoDecodes");
        QTest::newRow("photo") << true;
        QTest::newRow("broken photo") << false;
    }
    void alarmDetailPictures()
    {
        QFETCH(bool, photoDecodes);
        const std::string plate = vehiclefix::Prefix() + "K12345";
        CVehicleTaskInfo task = vehiclefix::TaskInForce(plate, "Watch", 4);
        task.baPicData = photoDecodes ? facepics::Jpeg(300, 150) : QByteArray("not a picture");
        QVERIFY(simctl::AddVehicleTask(task) > 0);
        const long long gate = vehiclefix::Camera("Plate Gate");
        LiveTab tab;
        simctl::RaiseVehicle(gate, plate);
        QTRY_COMPARE(tab.form.AllAlarms().size(), 1);
        tab.Table()->selectRow(0);
        VehicleLiveAlarmDetail* dialog = tab.form.AlarmDetail();
        dialog->show();
        QCOMPARE(LabelText(dialog, "labelCause"), QString("Emergency Control"));
        QCOMPARE(LabelText(dialog, "labelPlateNum"), QString::fromStdString(plate));
        QCOMPARE(LabelText(dialog, "labelSpeed").endsWith("km/h"), true);
        QCOMPARE(dialog->findChild<QLabel*>("label_largePic")->pixmap(Qt::ReturnByValue).width(), 400);
        QCOMPARE(dialog->findChild<QLabel*>("label_littlePic")->pixmap(Qt::ReturnByValue).width(), 200);
        QVERIFY(dialog->findChild<QFrame*>("frameconPic")->isVisible());
        QCOMPARE(dialog->findChild<QLabel*>("label_lConPic")->isVisible(), photoDecodes);
        if (photoDecodes)
            QCOMPARE(dialog->findChild<QLabel*>("label_lConPic")->pixmap(Qt::ReturnByValue).size(), QSize(200, 100));
        dialog->hide();
        // The alarm's snapshot beside the table, 196 high.
        QCOMPARE(tab.Child<QLabel>("widgetPic")->pixmap(Qt::ReturnByValue).height(), 196);
    }

    void modelColumns()
    {
        QList<CVehicleRecordLogInfo> rows;
        CVehicleRecordLogInfo r = Record((1LL << 40) + 3, 2, "A9");
        r.uSpeed = 60;
        r.nSpeedUnit = 1;
        rows << r;
        VehicleAlarmRecordEX view;
        VehicleAlarmRecordModel model(&view, &rows);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.columnCount(), 10);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Plate Image"));
        QCOMPARE(model.headerData(9, Qt::Horizontal).toString(), QString("Speed"));
        QCOMPARE(model.index(0, 0).data().toByteArray(), r.baPlatePic);
        QCOMPARE(model.index(0, 1).data().toString(), QString("A9"));
        QCOMPARE(model.index(0, 2).data().toString(), QString("Blue"));
        QCOMPARE(model.index(0, 9).data().toString(), QString("60mph"));
        QCOMPARE(model.index(0, 3).data(Qt::UserRole).toLongLong(), (1LL << 40) + 3);
        QVERIFY(!model.index(1, 0).data().isValid());
    }

    void thumbnails_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::newRow("200 x 50") << facepics::Jpeg(200, 50) << QSize(100, 25);
        const QImage placeholder(":/pic/status/vehicle_unidentified_list.png");
        const QSize shown(100, placeholder.height() * 100 / placeholder.width());
        QTest::newRow("none") << QByteArray() << shown;
        QTest::newRow("undecodable") << QByteArray("garbage") << shown;
    }
    void thumbnails()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QCOMPARE(VehicleAlarmRecordDelegate::Thumbnail(bytes).size(), size);
    }

    // Undecodable plate pictures show the strip's placeholder.
    void stripPlaceholder()
    {
        LiveTab tab;
        tab.form.AddPassingRecord(Record(1, 1, "X", 1, QByteArray("broken")));
        QCOMPARE(tab.Strip()->count(), 1);
        QVERIFY(!tab.Strip()->item(0)->icon().isNull());
    }

    // Destroyed fifty times while reports come in: no call-back reaches a
    // gone tab, and its waiting copies go with it.
    void destroyedUnderEvents()
    {
        std::atomic<bool> stop { false };
        std::thread feeder([&stop] {
            long long n = 0;
            while (!stop.load()) {
                ++n;
                simctl::KeepVehicleRecord(Record(n, 3, "F" + std::to_string(n % 1000)), true);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        for (int i = 0; i < 50; ++i) {
            auto* form = new VehicleLiveForm;
            QTest::qWait(5);
            delete form;
        }
        stop = true;
        feeder.join();
        QVERIFY(simctl::WaitEventsDelivered());
    }
};

ORVANE_TEST(TstVehicleLive);
#include "tst_vehicle_live.moc"
