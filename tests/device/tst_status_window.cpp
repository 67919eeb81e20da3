// The device status window: its rows, opening devices into cameras, the
// carried-over recording flags, the refresh thread's reports, the disk texts
// and their tool tip, automatic refresh.
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolTip>
#include <QtTest>

#include "device/dev_status_bean.h"
#include "device/dev_status_table_view.h"
#include "device/encode_dev_status_model_ex.h"
#include "device/refresh_status_thread.h"
#include "device/status_window.h"
#include "kit/custom_check.h"
#include "device_fixture.h"
#include "cut_texts.h"
#include "test_registry.h"

using namespace devtest;

namespace {

// Only device rows are matched by name, and camera rows are skipped. The first match wins, and the
// -1 for no match lets tests assert a device is hidden with < 0.
int ShownRowOf(CStatusWindow& window, const std::string& name)
{
    const QList<CDevStatusBean>& rows = window.GetShownRows();
    for (int r = 0; r < rows.size(); ++r) {
        if (rows.at(r).nIsDevice && rows.at(r).devInfo.name == name)
            return r;
    }
    return -1;
}

// The code doubles as the camera's name. Recording defaults to 0 so carried-over values can be
// told apart.
CDevStatusBean CameraRow(const char* code, int online, int recording = 0)
{
    CDevStatusBean row;
    row.nIsDevice = 0;
    row.cameraInfo.cameraCode = code;
    row.cameraInfo.name = code;
    row.cameraInfo.online = online;
    row.nRecording = recording;
    return row;
}

CDevStatusBean DeviceRow(qint64 id, int type, int status = 0, int recording = 0)
{
    CDevStatusBean row;
    row.devInfo.id = id;
    row.devInfo.type = type;
    row.devInfo.status = status;
    // The device code is the id written in decimal.
    row.devInfo.deviceCode = std::to_string(id);
    row.nRecording = recording;
    return row;
}

} // namespace

class TestStatusWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    // Faults injected by one test are cleared after it, so failures such as the disk-status fault
    // do not leak into the next test.
    void cleanup() { simctl::ClearFaults(); }

    // Every column title shows whole, in both languages.
    void titlesWhole_data()
    {
        cuttexts::AddLanguageRows();
    }
    void titlesWhole()
    {
        QFETCH(QString, language);
        // ClientLook applies the row's language for the lifetime of the window built below.
        cuttexts::ClientLook look(language);
        CStatusWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList cut;
        // Only entries of cuttexts::Find that start with "column" are kept, so other cut texts in
        // the window do not fail this case.
        for (const QString& text : cuttexts::Find(&window)) {
            if (text.startsWith(QLatin1String("column")))
                cut << text;
        }
        QCOMPARE(cut, QStringList());
    }

    void recordersAndCamerasOnly()
    {
        CStatusWindow window;
        window.Refresh();
        QStringList types;
        for (const CDevStatusBean& row : window.GetShownRows()) {
            QVERIFY(row.nIsDevice);
            // Every shown row after a refresh is a device row of a recorder or camera type.
            QVERIFY(CDevStatusBean::IsRecorder(row.devInfo.type) || CDevStatusBean::IsCamera(row.devInfo.type));
        }
        // The demo site shows 17 such devices, and the VMS device is not among them.
        QCOMPARE(window.GetShownRows().size(), 17);
        QVERIFY(ShownRowOf(window, "VMS Branch") < 0);
        // The VMS's cameras are polled all the same.
        const qint64 vms = DeviceAt("10.20.0.5");
        int vmsCameras = 0;
        for (const CDevStatusBean& row : window.GetAllRows())
            vmsCameras += !row.nIsDevice && row.lParentDevId == vms ? 1 : 0;
        QCOMPARE(vmsCameras, 8);
        EncodeDevStatusModelEx* model = window.GetModel();
        const int lobby = ShownRowOf(window, "NVR Lobby");
        QCOMPARE(model->index(lobby, EncodeDevStatusModelEx::ColType).data().toString(), QStringLiteral("NVR"));
        QCOMPARE(model->index(ShownRowOf(window, "Cloud Cam Garden"), 1).data().toString(), QStringLiteral("IPC"));
        // A closed device row reports 1 through the expander role; after it is opened the role
        // reads 2.
        QCOMPARE(model->index(lobby, 0).data(EncodeDevStatusModelEx::RoleExpander).toInt(), 1);
        QCOMPARE(model->index(lobby, EncodeDevStatusModelEx::ColRecording).data().toString(), QString());
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void devicesOpenIntoTheirCameras()
    {
        CStatusWindow window;
        window.Refresh();
        const int lobby = ShownRowOf(window, "NVR Lobby");
        const int before = window.GetShownRows().size();
        // Opening NVR Lobby inserts its 16 cameras directly below it, Lobby Cam 01 to 16 in order.
        window.OnExpandRow(lobby);
        QCOMPARE(window.GetShownRows().size(), before + 16);
        QCOMPARE(window.GetShownRows().at(lobby + 1).cameraInfo.name, std::string("Lobby Cam 01"));
        QCOMPARE(window.GetShownRows().at(lobby + 16).cameraInfo.name, std::string("Lobby Cam 16"));
        QCOMPARE(window.GetModel()->index(lobby, 0).data(EncodeDevStatusModelEx::RoleExpander).toInt(), 2);
        // A camera row's expander area changes nothing.
        window.OnExpandRow(lobby + 1);
        QCOMPARE(window.GetShownRows().size(), before + 16);
        // Calling OnExpandRow on the open device closes it again, and a further call reopens it.
        window.OnExpandRow(lobby);
        QCOMPARE(window.GetShownRows().size(), before);
        window.OnExpandRow(lobby);
        QCOMPARE(window.GetShownRows().size(), before + 16);
        // A refresh closes every device again.
        window.Refresh();
        QCOMPARE(window.GetShownRows().size(), before);
    }

    void expanderArea_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("emitted");
        // A click 19 px into the first cell of row 0 emits expand_row and 20 px does not, so the
        // expander area ends between those two points.
        QTest::newRow("x 19") << 19 << 1;
        QTest::newRow("x 20") << 20 << 0;
    }
    void expanderArea()
    {
        QFETCH(int, x);
        QFETCH(int, emitted);
        CStatusWindow window;
        window.Refresh();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* table = window.findChild<DevStatusTableView*>(QStringLiteral("tableView"));
        QSignalSpy spy(table, &DevStatusTableView::expand_row);
        const QRect cell = table->visualRect(window.GetModel()->index(0, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + x, cell.center().y()));
        QCOMPARE(spy.count(), emitted);
    }

    void threadReportsRecordingAndDisks()
    {
        CStatusWindow window;
        window.Refresh();
        // Refresh starts the status thread. The test waits for the thread to finish before reading
        // any flags.
        QTRY_VERIFY(!window.GetRefreshThread()->isRunning());
        // processEvents hands the window whatever the finished thread left queued, before the rows
        // are read.
        QCoreApplication::processEvents();
        const long long now = QDateTime::currentSecsSinceEpoch();
        int checkedCameras = 0;
        for (const CDevStatusBean& row : window.GetAllRows()) {
            // Only cameras with online equal to 1 are compared, since offline cameras show no
            // recording flag.
            if (row.nIsDevice || row.cameraInfo.online != 1)
                continue;
            // Slot boundaries aside, the flag is the schedule's.
            int recording = 0;
            Svc()->AvIsRecording(row.cameraInfo.cameraCode, now, recording);
            QCOMPARE(row.nRecording, recording);
            ++checkedCameras;
        }
        // More than 20 online cameras must have been compared, so an almost empty pass cannot
        // succeed.
        QVERIFY(checkedCameras > 20);
        const CDevStatusBean& parking = window.GetShownRows().at(ShownRowOf(window, "NVR Parking"));
        // On the demo site NVR Parking reports an abnormal disk list, and its Disk text starts
        // with "Abnormal(".
        QCOMPARE(parking.diskInfo.state, int(DISK_LIST_ABNORMAL));
        QCOMPARE(window.GetModel()->index(ShownRowOf(window, "NVR Parking"), EncodeDevStatusModelEx::ColDisk)
                     .data()
                     .toString()
                     .left(9),
            QStringLiteral("Abnormal("));
    }

    void unreadableDisksShowDashes()
    {
        // Every disk-status call fails with server busy for the whole test. The Disk cell then
        // shows "--", the same text DiskText gives for state -1.
        simctl::FailAlways("DevGetDiskStatus", SVC_ERR_SERVER_BUSY);
        CStatusWindow window;
        window.Refresh();
        QTRY_VERIFY(!window.GetRefreshThread()->isRunning());
        QCoreApplication::processEvents();
        const int lobby = ShownRowOf(window, "NVR Lobby");
        QCOMPARE(window.GetModel()->index(lobby, EncodeDevStatusModelEx::ColDisk).data().toString(), QStringLiteral("--"));
    }

    void mapFailureKeepsTheRows()
    {
        CStatusWindow window;
        window.Refresh();
        const int rows = window.GetShownRows().size();
        // Only the next map call fails, and that second refresh keeps the rows from the first.
        simctl::FailNext("DevGetAllDevAndCameraMap", 1, SVC_ERR_SERVER_BUSY);
        window.Refresh();
        QCOMPARE(window.GetShownRows().size(), rows);
    }

    void refreshDuringAPass()
    {
        // The added latency on each recording query keeps the pass running long enough for the two
        // extra refreshes to arrive during it. The thread must still stop within 20 s.
        simctl::SetLatency("AvIsRecording", 5);
        CStatusWindow window;
        window.Refresh();
        QTRY_VERIFY(window.GetRefreshThread()->isRunning());
        window.Refresh();
        window.Refresh();
        QTRY_VERIFY_WITH_TIMEOUT(!window.GetRefreshThread()->isRunning(), 20000);
        simctl::SetLatency("AvIsRecording", 0);
    }

    void closingDuringAPassWaits()
    {
        // The same latency keeps the pass busy, so the window is destroyed while its thread runs.
        simctl::SetLatency("AvIsRecording", 5);
        auto window = std::make_unique<CStatusWindow>();
        window->Refresh();
        QTRY_VERIFY(window->GetRefreshThread()->isRunning());
        window.reset(); // stops before the next row and waits
        simctl::SetLatency("AvIsRecording", 0);
    }

    void recordingCarriesOver()
    {
        QList<CDevStatusBean> previous { CameraRow("7", 1, 1), DeviceRow(3, DEVICE_TYPE_IPC, 0, 1), CameraRow("8", 1, 1),
            CameraRow("8", 1, 0) };
        QList<CDevStatusBean> rows { CameraRow("7", 1), DeviceRow(3, DEVICE_TYPE_IPC), CameraRow("8", 1),
            CameraRow("9", 1), DeviceRow(4, DEVICE_TYPE_IPC) };
        // Rows take the recording flag of the previous row with the same camera code or device id.
        // Camera 7 and device 3 get 1. Camera 9 and device 4 have no previous row and stay 0.
        StatusRows::CarryOverRecording(rows, previous);
        QCOMPARE(rows.at(0).nRecording, 1);
        QCOMPARE(rows.at(1).nRecording, 1);
        QCOMPARE(rows.at(2).nRecording, 0); // the last equal row wins
        QCOMPARE(rows.at(3).nRecording, 0);
        QCOMPARE(rows.at(4).nRecording, 0);
    }

    void diskTexts_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("unavailable") << -1 << "--";
        QTest::newRow("no disk") << 0 << "No disk";
        // Used 1048576 and total 2097152 show as 1024GB and 2048GB, divided by 1024, with used
        // first.
        QTest::newRow("abnormal") << 1 << "Abnormal(1024GB/2048GB)";
        QTest::newRow("normal") << 2 << "Normal(1024GB/2048GB)";
        // A state with no text of its own, such as 7, gives an empty string.
        QTest::newRow("unknown") << 7 << "";
    }
    void diskTexts()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        CDiskListInfo info;
        info.state = state;
        info.totalCapacity = 2097152;
        info.usedCapacity = 1048576;
        QCOMPARE(EncodeDevStatusModelEx::DiskText(info), text);
    }

    // Online is 1, for the colour as for the status columns.
    void cameraOnlineStates_data()
    {
        QTest::addColumn<int>("online");
        QTest::addColumn<bool>("white");
        QTest::addColumn<QString>("recording");
        // Only online 1 gives the white name, Recording "true" and a true Status. States 0 and 2
        // show "NA" even though CameraRow sets their recording flag to 1.
        QTest::newRow("1") << 1 << true << "true";
        QTest::newRow("0") << 0 << false << "NA";
        QTest::newRow("2") << 2 << false << "NA";
    }
    void cameraOnlineStates()
    {
        QFETCH(int, online);
        QFETCH(bool, white);
        QFETCH(QString, recording);
        // With no view given, this checks the camera row's data() on its own; every camera row's
        // type reads "Camera".
        QList<CDevStatusBean> rows { CameraRow("5", online, 1) };
        EncodeDevStatusModelEx model(nullptr, &rows);
        QCOMPARE(model.index(0, 0).data(Qt::ForegroundRole).value<QColor>(),
            white ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x93, 0x9F, 0xB1));
        QCOMPARE(model.index(0, EncodeDevStatusModelEx::ColRecording).data().toString(), recording);
        QCOMPARE(model.index(0, EncodeDevStatusModelEx::ColStatus).data().toBool(), white);
        QCOMPARE(model.index(0, EncodeDevStatusModelEx::ColType).data().toString(), QStringLiteral("Camera"));
    }

    void unknownDeviceType()
    {
        QList<CDevStatusBean> rows { DeviceRow(9, DEVICE_TYPE_ENCODER) };
        EncodeDevStatusModelEx model(nullptr, &rows);
        // An encoder type shows "Unknown", and its Disk cell returns an invalid QVariant rather
        // than an empty string.
        QCOMPARE(model.index(0, EncodeDevStatusModelEx::ColType).data().toString(), QStringLiteral("Unknown"));
        QVERIFY(!model.index(0, EncodeDevStatusModelEx::ColDisk).data().isValid());
    }

    // The disk tip is red by itself: the application's tool tips keep their colours.
    void diskTipStaysWithTheDiskCell()
    {
        CStatusWindow window;
        window.Refresh();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!window.GetRefreshThread()->isRunning());
        QCoreApplication::processEvents();
        // The application's tool-tip palette is saved here so the test can show the disk tip
        // leaves it unchanged.
        const QPalette before = QToolTip::palette();
        const int parking = ShownRowOf(window, "NVR Parking");
        // The hover handler is called directly with NVR Parking's Disk cell. The window's own tip
        // shows one line per disk.
        window.mouseEnterDevView(window.GetModel()->index(parking, EncodeDevStatusModelEx::ColDisk));
        QVERIFY(window.GetDiskTip()->isVisible());
        QCOMPARE(window.GetDiskTip()->text(), QStringLiteral("Disk1 : Running\nDisk2 : Abnormal"));
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), before.color(QPalette::ToolTipBase));
        // Entering the Name cell of the same row hides the tip.
        window.mouseEnterDevView(window.GetModel()->index(parking, EncodeDevStatusModelEx::ColName));
        QVERIFY(!window.GetDiskTip()->isVisible());
        // No tip for a recorder without disks.
        CDiskListInfo none;
        window.OnDiskChanged(DeviceAt("192.168.1.11"), none);
        window.mouseEnterDevView(window.GetModel()->index(parking, EncodeDevStatusModelEx::ColDisk));
        QVERIFY(!window.GetDiskTip()->isVisible());
    }

    void reportsOfUnknownRowsChangeNothing()
    {
        CStatusWindow window;
        window.Refresh();
        QTRY_VERIFY(!window.GetRefreshThread()->isRunning());
        QCoreApplication::processEvents();
        const QList<CDevStatusBean> before = window.GetAllRows();
        // A recording report for code 999999 and a disk report for id 424242 must leave the row
        // count and every recording flag as they were.
        window.OnRecStatusChanged(QStringLiteral("999999"), true);
        CDiskListInfo info;
        info.state = DISK_LIST_NORMAL;
        window.OnDiskChanged(424242, info);
        QCOMPARE(window.GetAllRows().size(), before.size());
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(window.GetAllRows().at(i).nRecording, before.at(i).nRecording);
    }

    void automaticRefresh()
    {
        CStatusWindow window;
        auto* check = window.findChild<CustomCheck*>(QStringLiteral("checkBox"));
        auto* spin = window.findChild<QSpinBox*>(QStringLiteral("spinBox"));
        QCOMPARE(spin->minimum(), 10);
        QCOMPARE(spin->maximum(), 99);
        check->setChecked(true);
        // The slot is invoked by name after setChecked, since the slot is what starts or stops the
        // timer.
        QMetaObject::invokeMethod(&window, "on_checkBox_clicked");
        QVERIFY(window.GetRefreshTimer()->isActive());
        // The spin box starts at 30, so the timer runs at 30000 ms. Setting it to 10 takes effect
        // immediately as 10000 ms.
        QCOMPARE(window.GetRefreshTimer()->interval(), 30000);
        spin->setValue(10);
        QCOMPARE(window.GetRefreshTimer()->interval(), 10000);
        check->setChecked(false);
        QMetaObject::invokeMethod(&window, "on_checkBox_clicked");
        QVERIFY(!window.GetRefreshTimer()->isActive());
    }
};

ORVANE_TEST(TestStatusWindow);
#include "tst_status_window.moc"
