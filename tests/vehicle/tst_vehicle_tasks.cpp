// The watch-list page and its editor: the table follows the service's
// changes, add and edit with photos, enable and disable, deletes with their
// summaries, the editor's checks and plate prefixes, and each failure.
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "common/txt_err_code.h"
#include "kit/custom_date_time_edit.h"
#include "kit/custom_edit.h"
#include "modal_answerers.h"
#include "popup_log.h"
#include "test_registry.h"
#include "vehicle/vehicle_config_dlg.h"
#include "vehicle/vehicle_config_form.h"
#include "vehicle_test_util.h"

using vehiclefix::Prefix;
using vehiclefix::TaskInForce;

namespace {

// Reads the list straight from the service, the same store the page and editor write to, so a test
// can check what was stored apart from what the table shows; the vector allows indexing and
// front().
std::vector<CVehicleTaskInfo> Tasks()
{
    std::list<CVehicleTaskInfo> tasks;
    vehicletest::Svc()->VehicleGetTaskList(tasks);
    return std::vector<CVehicleTaskInfo>(tasks.begin(), tasks.end());
}

// Writes the bytes under a fixed name in the shared temporary directory and returns the full path,
// ready to hand to the editor's file chooser.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// The editor filled as an operator would, the photo from `photoPath`.
void FillEditor(VehicleConfigDlg& dlg, const QString& name, const QString& plate, const QString& photoPath)
{
    dlg.findChild<CustomEdit*>("oNameEdit")->setText(name);
    auto* plateEdit = dlg.findChild<QLineEdit*>("PlateNumEdit");
    // keyClicks appends to what the field holds, so the plate is cleared first; addWithPhoto fills
    // one dialog twice, and without this the second plate would read "A12345A12345". Typing,
    // unlike setText, also passes each key through the field's input rules.
    plateEdit->clear();
    QTest::keyClicks(plateEdit, plate);
    // Index 3 is stored as cause 3, which addWithPhoto reads back as "Traffic Violation" in the
    // table.
    dlg.findChild<QComboBox*>("reasonBox")->setCurrentIndex(3);
    if (!photoPath.isEmpty()) {
        // The chooser is replaced through an assignable static accessor, so no file dialog opens
        // and the slot receives `photoPath`; the replacement stays in place for later dialogs
        // until it is assigned again.
        VehicleConfigDlg::FileChooser() = [photoPath](QWidget*) { return photoPath; };
        QMetaObject::invokeMethod(&dlg, "on_picBrower_clicked");
    }
}

// The dialog's own OK: the time fields' calendars carry buttons of that name too.
void ClickOk(VehicleConfigDlg& dlg)
{
    QTest::mouseClick(dlg.findChild<QWidget*>("PanelBackgroud2_4")->findChild<QPushButton*>("btnOk"), Qt::LeftButton);
}

// Shown and laid out: the row buttons find their rows by position.
void ShowPage(VehicleConfigForm& page)
{
    page.resize(1400, 600);
    page.show();
    page.RefreshTaskList();
    // QVERIFY in a helper returns only from the helper, so the calling test keeps running after a
    // failed exposure, with the failure already recorded.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
}

QPushButton* RowButton(QTableWidget* table, int row, int which)
{
    // `which` indexes the buttons in the operation cell in findChildren order: the tests use 1 for
    // the row's delete and 2 for enable or disable. at() asserts when the cell holds fewer
    // buttons.
    return table->cellWidget(row, VehicleConfigForm::ColOperation)->findChildren<QPushButton*>().at(which);
}

} // namespace

// Every test function starts from a fresh demo site with the admin logged in, and ends with
// injected faults cleared and the session closed, so no stored task, fault or login carries into
// the next one.
class TstVehicleTasks : public QObject {
    Q_OBJECT

private slots:
    // The service is started once for the whole class; each test after that only resets the site.
    void initTestCase() { QCOMPARE(vehicletest::Svc()->StartupService(), 0); }
    void init()
    {
        vehicletest::FreshSite();
        QVERIFY(vehicletest::LoginAdmin());
        // m_dir lives as long as the test object, so files from earlier functions and data rows
        // stay in it; fixed names that cannot be made twice, such as the pipe, must be used by one
        // row only.
        QVERIFY(m_dir.isValid());
    }
    void cleanup()
    {
        // A FailNext that a test armed but never triggered would otherwise fail the first matching
        // call of the next test.
        simctl::ClearFaults();
        vehicletest::Svc()->SessionLogout();
    }

    // Added with a photo of exactly 2 MiB: the change event lists it; one
    // byte more is refused with the editor's message.
    void addWithPhoto()
    {
        PopupLog pops;
        // The page exists before the dialog adds the task, so its row can only appear through the
        // service's change event, which QTRY_COMPARE waits for below.
        VehicleConfigForm page;
        {
            // An id of -1 opens the editor in add mode, titled accordingly; a stored task's id
            // opens it for editing.
            VehicleConfigDlg dlg(-1);
            QCOMPARE(dlg.windowTitle(), QString("Add Monitoring Task"));
            FillEditor(dlg, "Big", "A12345", WriteFile(m_dir, "over.jpg", facepics::JpegOfSize(VEHICLE_MAX_PHOTO_BYTES + 1)));
            QCOMPARE(pops.Last(), PopupLog::AsShown("Oversize file. Please use image under 2 M."));
            // The refused file leaves no photo at all, because none had been chosen before it.
            QVERIFY(dlg.PhotoBytes().isEmpty());
            const QByteArray photo = facepics::JpegOfSize(VEHICLE_MAX_PHOTO_BYTES);
            // Filling again retypes name and plate; only the photo of exactly the limit differs
            // from the first attempt.
            FillEditor(dlg, "Gate watch", "A12345", WriteFile(m_dir, "exact.jpg", photo));
            QCOMPARE(dlg.PhotoBytes(), photo);
            ClickOk(dlg);
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        QTRY_COMPARE(page.GetTable()->rowCount(), 1);
        const std::vector<CVehicleTaskInfo> tasks = Tasks();
        // The stored plate is the editor's chosen prefix followed by the typed characters:
        // "A12345" is stored as Prefix() + "A12345".
        QCOMPARE(tasks.front().strPlateNum, Prefix() + "A12345");
        QCOMPARE(tasks.front().enCause, 3);
        QCOMPARE(tasks.front().baPicData.size(), VEHICLE_MAX_PHOTO_BYTES);
        QCOMPARE(page.GetTable()->item(0, VehicleConfigForm::ColPlate)->text(), QString::fromStdString(Prefix() + "A12345"));
        QCOMPARE(page.GetTable()->item(0, VehicleConfigForm::ColCause)->text(), QString("Traffic Violation"));
        // A task added through the editor starts enabled.
        QCOMPARE(page.GetTable()->item(0, VehicleConfigForm::ColStatus)->text(), QString("Enable"));
    }

    // A photo is read only from a regular file and decoded only when its
    // header declares a sane size: what is refused leaves the chosen photo.
    void chosenPhotoIsCheckedBeforeDecoding_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        // The file is small enough to pass the byte limit, but its header declares 20,000 × 20,000
        // pixels, so it has to be refused on the declared size before any decoding.
        QTest::newRow("2 MB PNG declaring 20,000 x 20,000") << "huge" << "The image size exceeded the upper limit.";
        // A folder and a pipe are refused without a message; only the huge image adds a popup.
        QTest::newRow("a folder") << "folder" << QString();
        QTest::newRow("a named pipe") << "pipe" << QString();
    }
    void chosenPhotoIsCheckedBeforeDecoding()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        PopupLog pops;
        VehicleConfigDlg dlg(-1);
        // A valid photo is chosen first so that each refusal can be seen leaving it in place.
        const QByteArray kept = facepics::Jpeg(80, 60);
        FillEditor(dlg, "Kept", "A12345", WriteFile(m_dir, "kept.jpg", kept));
        QCOMPARE(dlg.PhotoBytes(), kept);
        const int before = pops.All().size();
        QString path = m_dir.filePath(kind);
        if (kind == QLatin1String("huge")) {
            const QByteArray png = facepics::PngDeclaring(20000, 20000, 2000000);
            // This keeps the refusal from coming from the byte check instead of the declared size.
            QVERIFY(png.size() <= VEHICLE_MAX_PHOTO_BYTES);
            path = WriteFile(m_dir, "huge.png", png);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else {
            // Opening a FIFO for reading blocks until a writer appears, so an editor that opened
            // it instead of checking for a regular file would hang the test here.
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        }
        FillEditor(dlg, "Kept", "A12345", path);
        QCOMPARE(dlg.PhotoBytes(), kept);
        const QList<PopMsg> shown = pops.All();
        // The popups are counted from `before`, so the earlier accepted photo's history does not
        // matter.
        QCOMPARE(shown.size(), before + (message.isEmpty() ? 0 : 1));
        if (!message.isEmpty())
            QCOMPARE(shown.last().strMsg, PopupLog::AsShown(message));
    }

    // Edit keeps the photo byte for byte, and an unedited plate as it was,
    // also one whose prefix the list does not know.
    void editKeepsPhotoAndPlate_data()
    {
        QTest::addColumn<QString>("plate");
        QTest::addColumn<QByteArray>("photo");
        QTest::newRow("known prefix, photo") << QString::fromStdString(Prefix(3) + "B77") << facepics::Png(90, 60);
        // An empty photo has to stay empty after the edit, and a plate whose prefix is not in the
        // list has to be saved as it was, not re-prefixed.
        QTest::newRow("unknown prefix") << "XQ123" << QByteArray();
        // Bytes that cannot decode are still kept byte for byte when only the name changes.
        QTest::newRow("photo that does not decode") << QString::fromStdString(Prefix() + "C1") << QByteArray("broken photo");
    }
    void editKeepsPhotoAndPlate()
    {
        QFETCH(QString, plate);
        QFETCH(QByteArray, photo);
        CVehicleTaskInfo task = TaskInForce(plate.toStdString(), "Keep");
        task.baPicData = photo;
        // The task is stored through the simulator, so the editor meets it only as an id to read.
        const long long id = simctl::AddVehicleTask(task);
        VehicleConfigDlg dlg(id);
        QCOMPARE(dlg.windowTitle(), QString("Edit Monitoring Task"));
        // Only the name is edited; plate and photo go back unchanged, and the read below shows
        // whether they survived.
        dlg.findChild<CustomEdit*>("oNameEdit")->setText("Kept");
        ClickOk(dlg);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        CVehicleTaskInfo read;
        QCOMPARE(vehicletest::Svc()->VehicleGetTaskInfo(id, read), 0);
        QCOMPARE(read.strTaskName, std::string("Kept"));
        QCOMPARE(QString::fromStdString(read.strPlateNum), plate);
        QCOMPARE(read.baPicData, photo);
    }

    // MatchPrefix returns the index of the longest listed prefix the plate starts with, or -1.
    // "WJ123" against {"W","WJ"} matches both, and "WJ" is longer, so 1; "AB123" against {"A","B"}
    // gives 0, since "B" is not at the start.
    void longestPrefix_data()
    {
        QTest::addColumn<QString>("plate");
        QTest::addColumn<QStringList>("prefixes");
        QTest::addColumn<int>("match");
        QTest::newRow("one character") << "AB123" << QStringList { "A", "B" } << 0;
        QTest::newRow("longer wins") << "WJ123" << QStringList { "W", "WJ" } << 1;
        QTest::newRow("unknown") << "Z123" << QStringList { "A", "B" } << -1;
        QTest::newRow("empty list") << "A1" << QStringList {} << -1;
    }
    void longestPrefix()
    {
        QFETCH(QString, plate);
        QFETCH(QStringList, prefixes);
        QFETCH(int, match);
        QCOMPARE(VehicleConfigDlg::MatchPrefix(plate, prefixes), match);
    }

    // The editor's own checks, in their order, keep the dialog open.
    void editorChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<int>("cause");
        QTest::addColumn<bool>("period");
        QTest::addColumn<QString>("message");
        // Each row breaks one check and leaves every earlier field valid, so the message shows the
        // order: name, plate, cause, period.
        QTest::newRow("name") << "" << "A1" << 0 << true << "Please enter the task name.";
        QTest::newRow("plate") << "N" << "" << 0 << true << "Please enter the plate number.";
        // Index -1 leaves the cause box with no selection.
        QTest::newRow("cause") << "N" << "A1" << -1 << true << "Please select a cause.";
        QTest::newRow("period") << "N" << "A1" << 0 << false << "The start time should be earlier than the end time.";
    }
    void editorChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, plate);
        QFETCH(int, cause);
        QFETCH(bool, period);
        QFETCH(QString, message);
        PopupLog pops;
        VehicleConfigDlg dlg(-1);
        dlg.findChild<CustomEdit*>("oNameEdit")->setText(name);
        // setText skips the typing rules that plateInput covers; "A1" fits them anyway.
        dlg.findChild<QLineEdit*>("PlateNumEdit")->setText(plate);
        dlg.findChild<QComboBox*>("reasonBox")->setCurrentIndex(cause);
        if (!period) {
            auto edits = dlg.findChildren<CustomDateTimeEdit*>("CustomPopDateTimeEdit");
            // Setting the second time field to the first one's value gives an empty period, so
            // equal times are refused too, not only reversed ones.
            edits.at(1)->setDateTime(edits.at(0)->dateTime());
        }
        ClickOk(dlg);
        QCOMPARE(pops.Last(), message);
        QVERIFY(Tasks().empty());
        // Rejected is the result while the dialog is still open, so this shows the OK did not
        // accept.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }

    // The plate field takes a capital, then up to six capitals or digits.
    void plateInput_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("plate") << "A12345" << "A12345";
        // 'a' is refused as the first character, and with no capital before them '1' and '2' are
        // refused too, leaving nothing.
        QTest::newRow("lower case") << "a12" << "";
        QTest::newRow("leading digit") << "1AB" << "AB"; // the digit refused, the rest taken
        // A capital plus six more makes seven, so the eighth character is dropped.
        QTest::newRow("eight characters") << "A1234567" << "A123456";
    }
    void plateInput()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        VehicleConfigDlg dlg(-1);
        auto* edit = dlg.findChild<QLineEdit*>("PlateNumEdit");
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), kept);
        auto* name = dlg.findChild<CustomEdit*>("oNameEdit");
        // Of 21 typed characters the name keeps 20.
        QTest::keyClicks(name, QString(21, 'n'));
        QCOMPARE(name->text().size(), 20);
    }

    // Offered, the page lists the tasks already stored without waiting for a change.
    void listedWhenOffered()
    {
        simctl::AddVehicleTask(TaskInForce(Prefix() + "K1", "Stored"));
        // The change event is delivered before the page exists, so the row below can only come
        // from ResetForm loading the stored list.
        QVERIFY(simctl::WaitEventsDelivered());
        VehicleConfigForm page;
        // Construction alone loads nothing.
        QCOMPARE(page.GetTable()->rowCount(), 0);
        page.ResetForm();
        QCOMPARE(page.GetTable()->rowCount(), 1);
        // Column 1 holds the task name.
        QCOMPARE(page.GetTable()->item(0, 1)->text(), QString("Stored"));
    }

    // Enable and disable; a status other than 0 or 1 becomes enabled.
    void toggleStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("after");
        QTest::newRow("enabled") << 1 << 0;
        QTest::newRow("disabled") << 0 << 1;
        // Only status 1 reads "Enable", so 7 shows "Disable" and the toggle turns it into 1, as
        // for a disabled task.
        QTest::newRow("odd status") << 7 << 1;
    }
    void toggleStatus()
    {
        QFETCH(int, status);
        QFETCH(int, after);
        CVehicleTaskInfo task = TaskInForce(Prefix() + "D1");
        task.nStatus = status;
        simctl::AddVehicleTask(task);
        VehicleConfigForm page;
        ShowPage(page);
        QCOMPARE(page.GetTable()->item(0, VehicleConfigForm::ColStatus)->text(), status == 1 ? QString("Enable") : QString("Disable"));
        QTest::mouseClick(RowButton(page.GetTable(), 0, 2), Qt::LeftButton);
        // The service changes as soon as the click is handled; the table's stored status follows
        // later through the change event, hence QTRY_COMPARE.
        QCOMPARE(Tasks().front().nStatus, after);
        QTRY_COMPARE(page.GetTable()->item(0, VehicleConfigForm::ColStatus)->data(Qt::UserRole).toInt(), after);
    }

    // A batch delete with one failing entry shows the summary; one
    // without a checked row says so and calls nothing.
    void batchDelete()
    {
        PopupLog pops;
        const long long a = simctl::AddVehicleTask(TaskInForce(Prefix() + "E1", "A"));
        const long long b = simctl::AddVehicleTask(TaskInForce(Prefix() + "E2", "B"));
        simctl::AddVehicleTask(TaskInForce(Prefix() + "E3", "C"));
        VehicleConfigForm page;
        ShowPage(page);
        QCOMPARE(page.GetTable()->rowCount(), 3);
        // The second "btnIcon" on the page is the batch delete.
        auto* del = page.findChildren<QPushButton*>("btnIcon").at(1);
        // No row is checked yet; no confirmation is answered here, and none is expected.
        QTest::mouseClick(del, Qt::LeftButton);
        QCOMPARE(pops.Last(), QString("Please select at least one monitoring task."));
        // Header click checks all; again unchecks all; another header does nothing.
        page.GetTable()->horizontalHeader()->sectionClicked(3);
        QVERIFY(!qobject_cast<QCheckBox*>(page.GetTable()->cellWidget(0, 0))->isChecked());
        page.GetTable()->horizontalHeader()->sectionClicked(0);
        QVERIFY(qobject_cast<QCheckBox*>(page.GetTable()->cellWidget(2, 0))->isChecked());
        // Row 2 is C; unchecking it leaves A and B to delete.
        qobject_cast<QCheckBox*>(page.GetTable()->cellWidget(2, 0))->setChecked(false);
        // Another client removed B meanwhile.
        QCOMPARE(simctl::DropVehicleTask(b), 0);
        // Answers each confirmation box with yes and records its text, so one box for the whole
        // batch can be checked.
        modaltest::BoxAnswerer yes(true);
        QTest::mouseClick(del, Qt::LeftButton);
        QCOMPARE(yes.texts, QStringList { "Do you want to delete it?" });
        // A is deleted and B, already gone, fails: 1 succeeded, 1 failed, and only C stays in the
        // table.
        QCOMPARE(pops.Last(), PopupLog::AsShown("Result: 1 succeeded, 1 failed."));
        QTRY_COMPARE(page.GetTable()->rowCount(), 1);
        QVERIFY(Tasks().front().nTaskId != a);
    }

    // Each failure the page and the editor meet: its text, nothing changed.
    void failures_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("action");
        QTest::newRow("list") << "VehicleGetTaskList" << "refresh";
        QTest::newRow("row delete") << "VehicleDeleteTaskInfoList" << "delete";
        QTest::newRow("enable read") << "VehicleGetTaskInfo" << "toggle";
        QTest::newRow("enable write") << "VehicleModifyTaskInfo" << "toggle";
        QTest::newRow("prefixes") << "VehicleGetPlateProvince" << "add";
        QTest::newRow("add") << "VehicleAddTaskInfo" << "add";
        QTest::newRow("edit read") << "VehicleGetTaskInfo" << "edit";
    }
    void failures()
    {
        QFETCH(QString, op);
        QFETCH(QString, action);
        PopupLog pops;
        const long long id = simctl::AddVehicleTask(TaskInForce(Prefix() + "F1", "Kept"));
        VehicleConfigForm page;
        ShowPage(page);
        // Only the next call of `op` fails, with the busy code; later calls succeed.
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_SERVER_BUSY);
        const QString busy = PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_BUSY));
        modaltest::BoxAnswerer yes(true);
        if (action == "refresh") {
            page.RefreshTaskList();
            // A failed list read leaves the table empty rather than keeping the old rows.
            QCOMPARE(page.GetTable()->rowCount(), 0);
        } else if (action == "delete") {
            QTest::mouseClick(RowButton(page.GetTable(), 0, 1), Qt::LeftButton);
        } else if (action == "toggle") {
            // The toggle reads the task and then writes it, so the two "toggle" rows fail one step
            // or the other; either way the stored status stays 1.
            QTest::mouseClick(RowButton(page.GetTable(), 0, 2), Qt::LeftButton);
        } else if (action == "add") {
            VehicleConfigDlg dlg(-1);
            // In the "add" row the prefixes read succeeds and the add call itself fails; either
            // failure keeps the dialog open.
            FillEditor(dlg, "New", "G1", QString());
            ClickOk(dlg);
            // Without prefixes the plate lacks one: refused too.
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
        } else {
            VehicleConfigDlg dlg(id);
            dlg.findChild<QLineEdit*>("PlateNumEdit")->setText("Z9");
            FillEditor(dlg, "Defaults", "Z9", QString());
            ClickOk(dlg); // refused: the task was never read
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
        }
        // The busy text only has to appear among the popups, since an action may show more than
        // one.
        QVERIFY(pops.Texts().contains(busy));
        CVehicleTaskInfo read;
        QCOMPARE(vehicletest::Svc()->VehicleGetTaskInfo(id, read), 0);
        QCOMPARE(read.strTaskName, std::string("Kept"));
        // Name and status as first stored show that the failed action changed nothing.
        QCOMPARE(read.nStatus, 1);
    }

private:
    // Created once for the test object and removed when it is destroyed, QTemporaryDir's default.
    QTemporaryDir m_dir;
};

ORVANE_TEST(TstVehicleTasks);
#include "tst_vehicle_tasks.moc"
