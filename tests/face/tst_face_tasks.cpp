// Monitoring tasks: the dialog's checks in order, a blacklist task on two
// cameras (in-use marks, monitor signs), a task that could not be read never
// written back, and the list's row actions and failures.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QtTest>

#include "face/face_config_chn_panel.h"
#include "face/face_config_dlg.h"
#include "face/face_config_form.h"
#include "face/face_lib_list.h"
#include "face_test_util.h"
#include "kit/tree_item.h"
#include "kit/treemodel.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_registry.h"

namespace {

// Returns the video node whose 64-bit id matches chnId among the items GetChildItems collects from
// the panel model's root. Returns nullptr when the panel does not offer that camera, and the tests
// use that to assert a camera is left out.
TreeItem* ChannelNode(DevicePanel* panel, long long chnId)
{
    QList<TreeItem*> all;
    panel->GetTreeModel()->GetChildItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.Id64() == chnId && item->bean.nodeType == TREE_NODE_VIDEO)
            return item;
    }
    return nullptr;
}

// Looks up a row's action button by object name inside the cell widget of the operation column.
// Returns null when the row has no cell widget or no button of that name.
QPushButton* RowButton(QTableWidget* table, int row, const char* name)
{
    QWidget* cell = table->cellWidget(row, FaceConfigForm::ColOperation);
    return cell ? cell->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
}

} // namespace

class TstFaceTasks : public facetest::AdminSuite {
    Q_OBJECT

private slots:

    // Each row leaves exactly the first failing check unmet and meets every later one, so the
    // expected message fixes the order: name, then library, then period, then camera. The
    // "nothing" row fails every check yet must report the name.
    void checksInOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("library");
        QTest::addColumn<bool>("period");
        QTest::addColumn<bool>("camera");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << "" << false << false << false << "Please enter a task name.";
        QTest::newRow("no library") << "T" << false << true << true << "Please select a library.";
        QTest::newRow("start at end") << "T" << true << false << true
                                      << "The start time should be earlier than the end time.";
        QTest::newRow("no camera") << "T" << true << true << false << "Please select at least one channel.";
        QTest::newRow("complete") << "T" << true << true << true << "";
    }
    void checksInOrder()
    {
        QFETCH(QString, name);
        QFETCH(bool, library);
        QFETCH(bool, period);
        QFETCH(bool, camera);
        QFETCH(QString, message);
        PopupLog pop;
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Black");
        // A whitelist library is added too, so the combo count of 1 shows the dialog offers only
        // libraries of its own type.
        simctl::AddFaceLib(FACE_LIB_WHITE, "White");
        FaceConfigDlg dlg(-1, FACE_LIB_BLACK);
        auto* combo = dlg.findChild<QComboBox*>(QStringLiteral("oLibCombo"));
        QCOMPARE(combo->count(), 1); // only libraries of the type
        // No library is preselected, so the "no library" row fails the library check just by
        // leaving the combo alone.
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("Percentage"))->text(), QStringLiteral("90%"));
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("TipText"))->text(),
            QStringLiteral("Alarm reports when similarity exceeds the threshold"));
        dlg.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(name);
        if (library)
            combo->setCurrentIndex(0);
        // Setting the end equal to the start is enough to fail, because equal times do not count
        // as earlier.
        if (!period) {
            auto* end = dlg.findChild<QDateTimeEdit*>(QStringLiteral("dateTimeEdit_end"));
            end->setDateTime(dlg.findChild<QDateTimeEdit*>(QStringLiteral("dateTimeEdit_start"))->dateTime());
        }
        const long long gate = facetest::Camera("Face Gate");
        if (camera) {
            QList<CHN_ID> ids { gate };
            dlg.GetChnPanel()->SetCheckedChns(ids, 8, true);
        }
        dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        QCOMPARE(pop.Last(), message);
        // A refused OK stores nothing. The complete row stores one task with the chosen library,
        // enabled, with the default 90 threshold shown on the label and with only the Gate camera.
        std::list<CFaceTaskInfo> tasks;
        facetest::Svc()->FaceGetTaskList(FACE_LIB_BLACK, tasks);
        QCOMPARE(static_cast<int>(tasks.size()), message.isEmpty() ? 1 : 0);
        if (message.isEmpty()) {
            QCOMPARE(tasks.front().libId, lib);
            QCOMPARE(tasks.front().enabled, 1);
            QCOMPARE(tasks.front().threshold, 90);
            QCOMPARE(tasks.front().channels, std::list<long long> { gate });
        }
    }

    // Only cameras with face bit 4 are offered; cameras of a task carry the sign.
    void monitoringTree()
    {
        // Lobby gets its task before the dialog is built, so the dialog must show that task's sign
        // when it opens.
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "B");
        QVERIFY(simctl::AddFaceTask(facetest::Task(lib, FACE_LIB_BLACK, { facetest::Camera("Face Lobby") })) > 0);
        FaceConfigDlg dlg(-1, FACE_LIB_BLACK);
        FaceConfigChnPanel* panel = dlg.GetChnPanel();
        // Gate has no task, so it is offered without the sign.
        QVERIFY(ChannelNode(panel, facetest::Camera("Face Gate")));
        QVERIFY(!ChannelNode(panel, facetest::Camera("Face Reception"))); // bit 8 only
        QVERIFY(!ChannelNode(panel, facetest::Camera("Bullet Corridor")));
        QVERIFY(ChannelNode(panel, facetest::Camera("Face Lobby"))
                    ->overlayIcons.contains(QStringLiteral(":/pic/status/monitor_sign.png")));
        QVERIFY(!ChannelNode(panel, facetest::Camera("Face Gate"))
                     ->overlayIcons.contains(QStringLiteral(":/pic/status/monitor_sign.png")));
    }

    // A blacklist task on two cameras: the library is in use in both trees and
    // in the member page's refusals, the cameras carry the sign.
    void blacklistTaskOnTwoCameras()
    {
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "Watch");
        FaceConfigForm form;
        form.resize(1200, 700);
        form.show();
        TreeModel* tree = form.GetLibList(FACE_LIB_BLACK)->GetModel();
        // Before any task exists, the library node's first button shows the not-monitored icon;
        // creating a task must switch it.
        QCOMPARE(TreeModel::ItemFromIndex(tree->index(0, 0))->buttons.first().second,
            QStringLiteral(":/pic/button/dismonitor.png"));
        {
            // The dialog lives in its own block, so the form's table and tree are checked after it
            // is gone, with QTRY waiting for them to catch up.
            FaceConfigDlg dlg(-1, FACE_LIB_BLACK);
            dlg.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText("Entrances");
            dlg.findChild<QComboBox*>(QStringLiteral("oLibCombo"))->setCurrentIndex(0);
            QList<CHN_ID> ids { facetest::Camera("Face Gate"), facetest::Camera("Face Corridor") };
            dlg.GetChnPanel()->SetCheckedChns(ids, 8, true);
            dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        QTRY_COMPARE(form.GetTable()->rowCount(), 1);
        QCOMPARE(form.GetTable()->item(0, FaceConfigForm::ColName)->text(), QStringLiteral("Entrances"));
        QCOMPARE(form.GetTable()->item(0, FaceConfigForm::ColStatus)->text(), QStringLiteral("Enable"));
        // The stored task id exceeds 2^32, a check that a value cut to 32 bits could not pass.
        QVERIFY(form.GetTable()->item(0, FaceConfigForm::ColName)->data(Qt::UserRole).toLongLong() > (1LL << 32));
        QTRY_COMPARE(TreeModel::ItemFromIndex(tree->index(0, 0))->buttons.first().second,
            QStringLiteral(":/pic/button/monitor.png"));
        QVERIFY(facetest::Svc()->isFaceLibMonitor(lib) != 0);
        // A fresh dialog reads the tasks again, so both cameras of the new task must carry the
        // sign.
        FaceConfigDlg again(-1, FACE_LIB_BLACK);
        for (const char* cam : { "Face Gate", "Face Corridor" })
            QVERIFY(ChannelNode(again.GetChnPanel(), facetest::Camera(cam))
                        ->overlayIcons.contains(QStringLiteral(":/pic/status/monitor_sign.png")));
    }

    // Disable, enable, edit and delete from the row; the table follows the service.
    void rowActions()
    {
        const long long lib = simctl::AddFaceLib(FACE_LIB_WHITE, "Staff");
        QVERIFY(simctl::AddFaceTask(facetest::Task(lib, FACE_LIB_WHITE, { facetest::Camera("Face Gate") }, "Day")) > 0);
        FaceConfigForm form;
        form.resize(1200, 700);
        form.show();
        // After switching to tab index 1, the table lists the single whitelist task.
        form.OnCurrentChanged(1);
        QTableWidget* table = form.GetTable();
        QCOMPARE(table->rowCount(), 1);
        // The state button offers the opposite of the current state, so an enabled task's tooltip
        // reads Disable. Each click flips the status column, and QTRY waits for the update.
        QCOMPARE(RowButton(table, 0, "btnTaskState")->toolTip(), QStringLiteral("Disable"));
        RowButton(table, 0, "btnTaskState")->click();
        QTRY_COMPARE(table->item(0, FaceConfigForm::ColStatus)->text(), QStringLiteral("Disable"));
        RowButton(table, 0, "btnTaskState")->click();
        QTRY_COMPARE(table->item(0, FaceConfigForm::ColStatus)->text(), QStringLiteral("Enable"));
        {
            // The script is armed before the click because the edit dialog is modal. Its callback
            // renames the task, moves the threshold slider and confirms.
            ModalScript script;
            script.Then([](QWidget* w) {
                QVERIFY(qobject_cast<FaceConfigDlg*>(w));
                w->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText("Night");
                w->findChild<QSlider*>(QStringLiteral("sliderPublic"))->setValue(60);
                w->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            });
            RowButton(table, 0, "ScenebtnEdit")->click();
        }
        QTRY_COMPARE(table->item(0, FaceConfigForm::ColName)->text(), QStringLiteral("Night"));
        {
            // Answer(true) accepts the delete question. Once the row is gone, the library is no
            // longer monitored.
            ModalScript script;
            script.Answer(true);
            RowButton(table, 0, "ScenebtnDel")->click();
        }
        QTRY_COMPARE(table->rowCount(), 0);
        QCOMPARE(facetest::Svc()->isFaceLibMonitor(lib), 0);
    }

    // Failures of the row actions and the list say why (they used to show nothing).
    void failuresSayWhy_data()
    {
        // FailNext makes only the next call of the named operation fail with a timeout. Both
        // enable rows press the state button, which reads the task and then writes it back, so a
        // failure at either step must be reported.
        QTest::addColumn<QString>("operation");
        QTest::newRow("row delete") << "FaceDeleteTaskInfoList";
        QTest::newRow("enable read") << "FaceGetTaskInfo";
        QTest::newRow("enable write") << "FaceModifyTaskInfo";
        QTest::newRow("list") << "FaceGetTaskList";
    }
    void failuresSayWhy()
    {
        QFETCH(QString, operation);
        PopupLog pop;
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "B");
        QVERIFY(simctl::AddFaceTask(facetest::Task(lib, FACE_LIB_BLACK, { facetest::Camera("Face Gate") })) > 0);
        FaceConfigForm form;
        form.show();
        QTableWidget* table = form.GetTable();
        simctl::FailNext(operation.toStdString(), 1, SVC_ERR_TIMEOUT);
        ModalScript script;
        // Accepts the delete question for the row-delete case.
        script.Answer(true);
        if (operation == "FaceDeleteTaskInfoList")
            RowButton(table, 0, "ScenebtnDel")->click();
        else if (operation == "FaceGetTaskList")
            form.RefreshTaskList();
        else
            RowButton(table, 0, "btnTaskState")->click();
        // Every row must show a failure popup with the timeout text and must leave the task stored
        // and still enabled.
        QCOMPARE(pop.LastType(), int(PopMsg::TYPE_FAILURE));
        QCOMPARE(pop.Last(), QStringLiteral("Timeout."));
        std::list<CFaceTaskInfo> tasks;
        facetest::Svc()->FaceGetTaskList(FACE_LIB_BLACK, tasks);
        QCOMPARE(tasks.size(), size_t(1));
        QCOMPARE(tasks.front().enabled, 1);
    }

    // Delete of the checked tasks: none checked says so; the header checks all.
    void deleteChecked()
    {
        PopupLog pop;
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "B");
        simctl::AddFaceTask(facetest::Task(lib, FACE_LIB_BLACK, { facetest::Camera("Face Gate") }, "One"));
        simctl::AddFaceTask(facetest::Task(lib, FACE_LIB_BLACK, { facetest::Camera("Face Lobby") }, "Two"));
        FaceConfigForm form;
        form.show();
        // With nothing checked, delete only reports. checkAll then checks both rows, and one
        // confirmed delete removes them together.
        form.findChild<QPushButton*>(QStringLiteral("btnDel"))->click();
        QCOMPARE(pop.Last(), QStringLiteral("Please select at least one monitoring task."));
        form.checkAll(0);
        QVERIFY(form.IsAllChecked());
        ModalScript script;
        script.Answer(true);
        form.findChild<QPushButton*>(QStringLiteral("btnDel"))->click();
        QTRY_COMPARE(form.GetTable()->rowCount(), 0);
    }

    // A task that could not be read is never written back from the defaults.
    void failedReadRefusesOk()
    {
        PopupLog pop;
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "B");
        CFaceTaskInfo task = facetest::Task(lib, FACE_LIB_BLACK, { facetest::Camera("Face Gate") }, "Kept");
        // 70 differs from the dialog's default of 90, so a save built from defaults would show up
        // in the stored task.
        task.threshold = 70;
        const long long id = simctl::AddFaceTask(task);
        // The dialog's read of this task fails once, and the failure is reported as Timeout while
        // the dialog is being built.
        simctl::FailNext("FaceGetTaskInfo", 1, SVC_ERR_TIMEOUT);
        FaceConfigDlg dlg(id, FACE_LIB_BLACK);
        QCOMPARE(pop.Last(), QStringLiteral("Timeout."));
        // Even with every field filled in, OK is refused (result 0), and the stored name and
        // threshold stay as written.
        dlg.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText("Default");
        dlg.findChild<QComboBox*>(QStringLiteral("oLibCombo"))->setCurrentIndex(0);
        QList<CHN_ID> ids { facetest::Camera("Face Gate") };
        dlg.GetChnPanel()->SetCheckedChns(ids, 8, true);
        dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        QCOMPARE(dlg.result(), 0);
        CFaceTaskInfo read;
        QCOMPARE(facetest::Svc()->FaceGetTaskInfo(id, read), 0);
        QCOMPARE(read.name, std::string("Kept"));
        QCOMPARE(read.threshold, 70);
    }

    // An edited disabled task stays disabled; a refused save keeps the dialog open.
    void editKeepsStateAndRefusals()
    {
        PopupLog pop;
        const long long lib = simctl::AddFaceLib(FACE_LIB_BLACK, "B");
        CFaceTaskInfo task = facetest::Task(lib, FACE_LIB_BLACK, { facetest::Camera("Face Gate") }, "Off");
        task.enabled = 0;
        const long long id = simctl::AddFaceTask(task);
        // "Other" holds the Lobby camera, so adding Lobby to this task must be refused as in use,
        // and the dialog must stay open.
        simctl::AddFaceTask(facetest::Task(lib, FACE_LIB_BLACK, { facetest::Camera("Face Lobby") }, "Other"));
        FaceConfigDlg dlg(id, FACE_LIB_BLACK);
        // Editing selects the task's own library in the combo.
        QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("oLibCombo"))->currentData().toLongLong(), lib);
        QList<CHN_ID> more { facetest::Camera("Face Lobby") };
        dlg.GetChnPanel()->SetCheckedChns(more, 8, true);
        dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        QCOMPARE(pop.Last(), QStringLiteral("The camera is in use by a monitoring task."));
        QCOMPARE(dlg.result(), 0);
        QList<CHN_ID> one { facetest::Camera("Face Gate") };
        // Clears the Lobby check left over from the refused attempt before checking Gate alone, so
        // the second OK submits only Gate.
        dlg.GetChnPanel()->GetTreeModel()->UncheckAll();
        dlg.GetChnPanel()->SetCheckedChns(one, 8, true);
        dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        CFaceTaskInfo read;
        facetest::Svc()->FaceGetTaskInfo(id, read);
        // Saving an edit of a disabled task leaves it disabled.
        QCOMPARE(read.enabled, 0);
    }
};

ORVANE_TEST(TstFaceTasks);
#include "tst_face_tasks.moc"
