// Recording schedules through the real main window: a schedule built with the
// mouse and the period editor and saved; a copy followed in Task Management;
// templates; the cameras of every kind.
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>


#include "common/txt_err_code.h"
#include "download/task_tree_model.h"
#include "download/task_window.h"
#include "e2e_util.h"
#include "kit/custom_check.h"
#include "kit/pop_info.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "modal_steps.h"
#include "recplan/add_holiday_dlg.h"
#include "recplan/plan_periods.h"
#include "recplan/rec_plan_chn_panel.h"
#include "recplan/rec_plan_copy_panel.h"
#include "recplan/rec_plan_copy_to.h"
#include "recplan/rec_plan_form.h"
#include "recplan/rec_plan_table_view_ex.h"
#include "recplan/rec_plan_template_rename.h"
#include "recplan/rec_plan_time_section.h"
#include "recplan/recplan_edit.h"
#include "recplan/template_dlg.h"
#include "recplan/time_section.h"
#include "shell/frame_statue.h"
#include "shell/module_btn.h"
#include "svc_instance.h"
#include "test_checks.h"
#include "test_registry.h"

namespace {

long long Camera(const char* device, int number)
{
    // Builds the channel id from the device found by name and the channel number, so the tests
    // hold no fixed ids.
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

// The periods of a row, "08:00-10:00,13:00-24:00".
QString Periods(const CPlanSection* row)
{
    // Empty sections are skipped and both times are cut to HH:MM, so 08:00:00 to 10:00:00 becomes
    // "08:00-10:00". A row with no periods gives an empty string.
    QStringList parts;
    for (int i = 0; i < CPlanDay::kSections; ++i) {
        if (planperiods::IsEmpty(row[i]))
            continue;
        parts << QString::fromStdString(row[i].strStart).left(5) + QLatin1Char('-')
                + QString::fromStdString(row[i].strEnd).left(5);
    }
    return parts.join(QLatin1Char(','));
}

CLocalRecordPlanBean Stored(long long cam)
{
    // Reads the camera's plan from the service fresh on each call, independent of what the page
    // shows.
    CLocalRecordPlanBean plan;
    Svc()->CameraGetLocalRecordPlan(cam, plan);
    return plan;
}

using Modals = ModalSteps;

Modals::Step PickDate(const QDate& date)
{
    // This step selects the date in the holiday dialog and emits the calendar's clicked signal as
    // a click on that day would. It then presses btnPublic.
    return [date](QWidget* w) {
        auto* dialog = qobject_cast<AddHolidayDlg*>(w);
        QVERIFY(dialog);
        auto* calendar = dialog->findChild<QCalendarWidget*>();
        calendar->setSelectedDate(date);
        QMetaObject::invokeMethod(calendar, "clicked", Q_ARG(QDate, date));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
    };
}

} // namespace

class TestRecPlanE2e : public QObject {
    Q_OBJECT

private:
    Frame* m_pFrame = nullptr;
    RecPlanForm* m_pPage = nullptr;
    QStringList m_notes;

    // The schedule page, opened from the home page; every notification is noted.
    bool OpenPage()
    {
        // Notes shown by the client are collected in m_notes so that tests can wait for them.
        m_pPage = e2e::OpenModulePage<RecPlanForm>(m_pFrame, PAGE_BTN_RECPLAN, TAB_PAGE_RECPLAN, this, m_notes);
        return m_pPage != nullptr;
    }

    // A click on the camera's node in the page's tree.
    bool ClickCamera(long long cam)
    {
        // Returns true only when the page's current channel has become this camera, so a click
        // that missed the node fails the caller.
        TreeViewEx* view = m_pPage->ChannelPanel()->GetTreeView();
        const QModelIndex index = m_pPage->ChannelPanel()->GetTreeModel()->FindIndexById(cam, TREE_NODE_VIDEO);
        if (!index.isValid())
            return false;
        // Expanding and scrolling lay out the node's row and bring it into view before its rect is
        // read.
        view->expandAll();
        view->scrollTo(index);
        // On the row's shown part: long names make the row wider than the view.
        const QRect row = view->visualRect(index).intersected(view->viewport()->rect());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        return m_pPage->CurrentChannel() == cam;
    }

    RecPlanTableViewEx* Grid() const { return m_pPage->Editor()->Grid(); }

    // Maps a time on a row to a viewport point, taking x past column 0 and across column 1 as 24
    // hours. For "12:00", x is column 0's width plus half of column 1's width plus 2. The 2 pixels
    // keep the point inside the quarter that starts at that time.
    QPoint At(int row, const char* hhmm) const
    {
        const int secs = CCommonUtil::TimeStringToSecCount2(std::string(hhmm) + ":00");
        const double x = Grid()->columnWidth(0) + secs / 86400.0 * Grid()->columnWidth(1) + 2;
        return QPoint(static_cast<int>(x), Grid()->rowViewportPosition(row) + 10);
    }

    void Mouse(QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
    {
        // Events are sent straight to the viewport. A move event carries no button of its own,
        // only the held buttons, as Qt reports a drag.
        QMouseEvent event(type, pos, Grid()->viewport()->mapToGlobal(pos),
            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(Grid()->viewport(), &event);
    }

    // Presses at one time of the row and releases at another, the button held between.
    void DragRow(int row, const char* from, const char* to)
    {
        // The drag is a press, one move and a release; with equal times, it paints or erases a
        // single quarter.
        Mouse(QEvent::MouseButtonPress, At(row, from), Qt::LeftButton);
        Mouse(QEvent::MouseMove, At(row, to), Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, At(row, to), Qt::NoButton);
    }

    void ClickRow(int row, const char* at)
    {
        Mouse(QEvent::MouseButtonPress, At(row, at), Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, At(row, at), Qt::NoButton);
    }

    void ClickEnable()
    {
        // The enable check is a CustomCheck, so the click goes to its inner QCheckBox.
        QTest::mouseClick(m_pPage->findChild<CustomCheck*>(QStringLiteral("openCheckBox"))->findChild<QCheckBox*>(),
            Qt::LeftButton);
    }

    // On this page, btnFirst saves and btnFour opens Copy To.
    QPushButton* SaveButton() const { return m_pPage->findChild<QPushButton*>(QStringLiteral("btnFirst")); }
    QPushButton* CopyButton() const { return m_pPage->findChild<QPushButton*>(QStringLiteral("btnFour")); }
    // Matches a button by its text or its tooltip, and returns null when neither matches.
    QPushButton* EditorButton(const QString& text) const
    {
        for (QPushButton* b : m_pPage->Editor()->findChildren<QPushButton*>()) {
            if (b->text() == text || b->toolTip() == text)
                return b;
        }
        return nullptr;
    }

private slots:
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    void init()
    {
        // Each test gets a reset site, a set pace for plan copies, and no message box instance
        // left over from an earlier test.
        QCOMPARE(simctl::ResetSite(), 0);
        simctl::SetRecordPlanCopyPace(50);
        MyMessagBox::DelInstance();
    }
    void cleanup()
    {
        e2e::StopClient(m_pFrame);
        // The page belonged to the stopped client, so its pointer is dropped.
        m_pPage = nullptr;
    }
    void cleanupTestCase() { Svc()->CleanupService(); }

    // A schedule made with every tool of the page, saved, and there after a restart.
    void scheduleMadeAndSaved()
    {
        QVERIFY(OpenPage());
        const long long cam = Camera("NVR Parking", 2);
        QVERIFY(ClickCamera(cam));
        QVERIFY(!m_pPage->findChild<CustomCheck*>(QStringLiteral("openCheckBox"))->isChecked());

        // Enabling fills Monday, like the other days, with the whole day, 00:00-24:00.
        ClickEnable();
        QCOMPARE(Periods(m_pPage->Editor()->WorkingCopy().oPlan.oDays[1].oSections), QStringLiteral("00:00-24:00"));
        // Template action 2 puts 08:00-18:00 on Monday. Clear then empties every day, checked here
        // on day 5.
        m_pPage->Editor()->TemplateAction(2)->trigger(); // "Work Day"
        QCOMPARE(Periods(m_pPage->Editor()->WorkingCopy().oPlan.oDays[1].oSections), QStringLiteral("08:00-18:00"));
        QTest::mouseClick(EditorButton(QStringLiteral("Clear")), Qt::LeftButton);
        QCOMPARE(Periods(m_pPage->Editor()->WorkingCopy().oPlan.oDays[5].oSections), QString());

        // Monday: a first click opens the row, a drag paints, a press on a bar erases.
        ClickRow(0, "12:00");
        // Dragging to 09:45 takes in the quarter that starts at 09:45, so the period ends at
        // 10:00.
        DragRow(0, "08:00", "09:45");
        QCOMPARE(Periods(m_pPage->Editor()->WorkingCopy().oPlan.oDays[1].oSections), QStringLiteral("08:00-10:00"));
        // The press at 08:15 lands on a painted quarter and erases it, cutting 08:15-08:30 out of
        // the period.
        DragRow(0, "08:15", "08:15");
        const QString monday = QStringLiteral("08:00-08:15,08:30-10:00");
        QCOMPARE(Periods(m_pPage->Editor()->WorkingCopy().oPlan.oDays[1].oSections), monday);

        // Monday copied to every row.
        QComboBox* copyTo = Grid()->TimeSectionEditor()->CopyList();
        QCOMPARE(copyTo->itemText(0), QStringLiteral("All"));
        copyTo->setCurrentIndex(0);
        // Emitting activated acts as a pick of All, and the loop then checks all eight day
        // entries.
        emit copyTo->activated(0);
        for (int day = 0; day < 8; ++day)
            QCOMPARE(Periods(m_pPage->Editor()->WorkingCopy().oPlan.oDays[day].oSections), monday);

        // Tuesday's third period typed in the period editor.
        ClickRow(1, "12:00");
        TimeSection* third = Grid()->TimeSectionEditor()->Field(2);
        QVERIFY(third->isVisible());
        // Row 1 is oDays[2]. The four inputs are cleared first so that only the typed hours count,
        // and the empty minutes read as 00.
        for (QLineEdit* field : { third->StartHour(), third->StartMinute(), third->EndHour(), third->EndMinute() })
            field->clear();
        QTest::keyClicks(third->StartHour(), QStringLiteral("13"));
        QTest::keyClicks(third->EndHour(), QStringLiteral("24"));
        QTest::keyClick(third->EndHour(), Qt::Key_Return);
        // Return applies the field, adding 13:00-24:00 after Monday's two periods.
        const QString tuesday = monday + QStringLiteral(",13:00-24:00");
        QCOMPARE(Periods(m_pPage->Editor()->WorkingCopy().oPlan.oDays[2].oSections), tuesday);

        // Two holidays in date order; the same date again is refused.
        Modals modals;
        // Each Holiday click opens the dialog that the next step answers: December 25, then May 1,
        // then May 1 again.
        modals.Then(PickDate(QDate(2026, 12, 25))).Then(PickDate(QDate(2026, 5, 1))).Then(PickDate(QDate(2026, 5, 1)));
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(EditorButton(QStringLiteral("Holiday")), Qt::LeftButton);
        // A failed check inside a step returns only from its lambda, so the test stops here when
        // one has failed.
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QTRY_VERIFY(m_notes.contains(QStringLiteral("The date already exists.")));

        QTest::mouseClick(SaveButton(), Qt::LeftButton);
        QTRY_VERIFY(m_notes.contains(QStringLiteral("Configuration succeeded")));

        // Checks inside the lambda return only from the lambda, which is why currentTestFailed is
        // checked after each call.
        auto check = [&](const CLocalRecordPlanBean& stored) {
            QCOMPARE(stored.nEnable, 1);
            QCOMPARE(Periods(stored.oPlan.oDays[1].oSections), monday);
            QCOMPARE(Periods(stored.oPlan.oDays[2].oSections), tuesday);
            // The end is stored as 24:00:00 rather than wrapped to 00:00:00.
            QCOMPARE(stored.oPlan.oDays[2].oSections[2].strEnd, std::string("24:00:00"));
            for (int day : { 0, 3, 4, 5, 6, 7 })
                QCOMPARE(Periods(stored.oPlan.oDays[day].oSections), monday);
            // Holidays are stored sorted by date whatever order they were picked in, and they
            // carry no periods.
            QCOMPARE(stored.oPlan.listHoliday.size(), size_t(2));
            QCOMPARE(stored.oPlan.listHoliday.front().strDate, std::string("2026-05-01"));
            QCOMPARE(stored.oPlan.listHoliday.back().strDate, std::string("2026-12-25"));
            QCOMPARE(Periods(stored.oPlan.listHoliday.front().oSections), QString());
        };
        check(Stored(cam));
        QVERIFY(!QTest::currentTestFailed());

        // A restart of the client and the service.
        e2e::StopClient(m_pFrame);
        QCOMPARE(Svc()->CleanupService(), 0);
        QCOMPARE(Svc()->StartupService(), 0);
        QVERIFY(OpenPage());
        check(Stored(cam));
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(ClickCamera(cam));
        // The ten rows are the eight day entries checked above plus the two holidays.
        QCOMPARE(m_pPage->Editor()->Rows().size(), 10);
        QCOMPARE(Periods(m_pPage->Editor()->WorkingCopy().oPlan.oDays[2].oSections), tuesday);
    }

    // A changed camera left for another: Yes stores, No drops.
    void changedCameraLeft()
    {
        QVERIFY(OpenPage());
        const long long first = Camera("NVR Lobby", 1);
        const long long second = Camera("NVR Lobby", 2);
        QVERIFY(ClickCamera(first));
        // Row 6 is oDays[7]. The first click opens the row, and the press at 02:00 paints
        // 02:00-02:15.
        ClickRow(6, "01:00");
        DragRow(6, "02:00", "02:00");
        Modals modals;
        // Answers Yes to the question asked on leaving the changed camera, so the edit is stored.
        modals.Answer(true);
        QVERIFY(ClickCamera(second));
        QCOMPARE(Periods(Stored(first).oPlan.oDays[7].oSections), QStringLiteral("02:00-02:15"));

        // The press at 05:00 cuts a quarter out of the second camera's all-day period. Answering
        // No drops that change, so the stored day stays 00:00-24:00.
        ClickRow(6, "01:00");
        DragRow(6, "05:00", "05:00");
        modals.Answer(false);
        QVERIFY(ClickCamera(first));
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        // Two questions were asked, one for each camera left with edits.
        QCOMPARE(modals.messages.size(), 2);
        QCOMPARE(Periods(Stored(second).oPlan.oDays[7].oSections), QStringLiteral("00:00-24:00"));
        QVERIFY(modals.unexpected.isEmpty());
    }

    // Copy To lists the online cameras of the source's server; the copy runs
    // as a task whose devices answer in Task Management.
    void copyFollowedInTaskManagement()
    {
        // Fisheye Hall is moved under another server, so Copy To has to leave it out. Face Gate's
        // copy is set to fail as offline.
        simctl::SetDeviceParent(simctl::DeviceIdByName("Fisheye Hall"), simctl::DeviceIdByName("VMS Branch"));
        simctl::FailRecordPlanCopy(simctl::DeviceIdByName("Face Gate"), SVC_ERR_CHANNEL_OFFLINE);
        QVERIFY(OpenPage());
        const long long source = Camera("NVR Lobby", 1);
        QVERIFY(ClickCamera(source));
        const QList<qint64> targets { Camera("NVR Lobby", 4), Camera("Face Gate", 1), Camera("NVR Lobby", 5) };
        Modals modals;
        modals.Then([targets](QWidget* w) {
            auto* dialog = qobject_cast<RecPlanCopyTo*>(w);
            QVERIFY(dialog);
            TreeModel* model = dialog->Panel()->GetTreeModel();
            // The list holds another camera of the source's server, but neither Fisheye Hall's
            // camera nor NVR Lobby's channel 15.
            QVERIFY(model->FindIndexById(Camera("NVR Parking", 1), TREE_NODE_VIDEO).isValid());
            QVERIFY(!model->FindIndexById(Camera("Fisheye Hall", 1), TREE_NODE_VIDEO).isValid());
            QVERIFY(!model->FindIndexById(Camera("NVR Lobby", 15), TREE_NODE_VIDEO).isValid());
            // The three targets sit on two devices: NVR Lobby and Face Gate.
            model->SetCheckedIds(targets, TREE_NODE_VIDEO);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        });
        QTest::mouseClick(CopyButton(), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        // The service receives exactly the ticked ids, each with a channel number above 0 rather
        // than a bare device id.
        const std::vector<long long> sent = simctl::LastRecordPlanCopy();
        QCOMPARE(QSet<qint64>(sent.begin(), sent.end()), QSet<qint64>(targets.begin(), targets.end()));
        QVERIFY(std::all_of(sent.begin(), sent.end(), [](long long id) { return CChannelBean::NumberOf(id) > 0; }));

        QTRY_VERIFY(m_notes.contains(QStringLiteral("Started to configure recording schedules.")));
        TaskWindow* tasks = m_pFrame->GetStatus()->GetTaskWindow();
        QTest::mouseClick(m_pFrame->GetStatus()->findChild<QPushButton*>(QStringLiteral("FrameTask")), Qt::LeftButton);
        QTRY_VERIFY(tasks->isVisible());
        tasks->ShowTab(TaskWindow::TAB_BATCH_CONFIG);
        QCOMPARE(tasks->CurrentTab(), int(TaskWindow::TAB_BATCH_CONFIG));
        // The first batch task has one child per device, two here. Face Gate's child ends failed
        // with the offline error text.
        TaskTreeItem* task = tasks->BatchModel()->Root()->child(0);
        QVERIFY(task);
        QCOMPARE(task->childCount(), 2);
        QTRY_COMPARE(task->child(1)->value.statusCode, int(TaskTreeItem::STATUS_FAILED));
        QCOMPARE(task->child(0)->value.statusText, QStringLiteral("Succeeded."));
        QCOMPARE(task->child(1)->value.statusText, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_CHANNEL_OFFLINE));

        // Both NVR Lobby targets now hold the source's Monday, while Face Gate's camera stays
        // disabled.
        const QString monday = Periods(Stored(source).oPlan.oDays[1].oSections);
        QCOMPARE(Periods(Stored(targets[0]).oPlan.oDays[1].oSections), monday);
        QCOMPARE(Periods(Stored(targets[2]).oPlan.oDays[1].oSections), monday);
        QCOMPARE(Stored(targets[1]).nEnable, 0);

        // A copy the service refuses says why.
        simctl::FailNext("CopyRecplan", 1, SVC_ERR_SERVER_BUSY);
        modals.Then([](QWidget* w) {
            auto* dialog = qobject_cast<RecPlanCopyTo*>(w);
            QVERIFY(dialog);
            dialog->Panel()->GetTreeModel()->SetCheckedIds({ Camera("NVR Lobby", 6) }, TREE_NODE_VIDEO);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnPublic")), Qt::LeftButton);
        });
        QTest::mouseClick(CopyButton(), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QTRY_VERIFY(m_notes.contains(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_BUSY)));
        QVERIFY(modals.unexpected.isEmpty());
    }

    // Template 3 renamed, edited and saved in the template dialog; switching
    // with unsaved edits asks; the page's menu shows the new name.
    void templatesEditedAndRenamed()
    {
        QVERIFY(OpenPage());
        QVERIFY(ClickCamera(Camera("NVR Lobby", 1)));
        Modals modals;
        // The template dialog opens on All Day with its grid disabled, and template 3 is then
        // picked for editing.
        modals.Then([&modals](QWidget* w) {
            auto* dialog = qobject_cast<TemplateDlg*>(w);
            QVERIFY(dialog);
            RecPlanEdit* editor = dialog->Editor();
            QCOMPARE(editor->TemplateButton()->text(), QStringLiteral("All Day"));
            QVERIFY(!editor->Grid()->isEnabled());
            editor->TemplateAction(3)->trigger();
            // This step is queued from inside the running step, so it answers the rename dialog
            // that the Rename click opens.
            modals.Then([](QWidget* rename) {
                auto* r = qobject_cast<RecPlanTemplateRename*>(rename);
                QVERIFY(r);
                r->SetName(QStringLiteral("Night Shift"));
                for (QPushButton* b : r->findChildren<QPushButton*>()) {
                    if (b->text() == QLatin1String("OK"))
                        QTest::mouseClick(b, Qt::LeftButton);
                }
            });
            QPushButton* rename = nullptr;
            QPushButton* save = nullptr;
            for (QPushButton* b : editor->findChildren<QPushButton*>()) {
                if (b->text() == QLatin1String("Rename"))
                    rename = b;
                if (b->text() == QLatin1String("Save"))
                    save = b;
            }
            QTest::mouseClick(rename, Qt::LeftButton);
            // AddQuarter(40) on row 2, then Save, stores template 3 with the new name and the same
            // plan as the editor.
            editor->Grid()->SelectRow(2);
            QVERIFY(editor->Grid()->AddQuarter(40));
            QTest::mouseClick(save, Qt::LeftButton);
            CPlanTemplateBean three;
            QCOMPARE(Svc()->TempGetElement(3, three), 0);
            QCOMPARE(three.strTempName, std::string("Night Shift"));
            QVERIFY(three == editor->WorkingCopy());

            // Unsaved edits: No drops them, a failed store stays, Yes stores.
            QVERIFY(editor->Grid()->AddQuarter(41));
            modals.Answer(false);
            editor->TemplateAction(4)->trigger();
            QCOMPARE(editor->CurrentTemplateId(), 4);
            QCOMPARE(Svc()->TempGetElement(3, three), 0);
            QVERIFY(!Periods(three.oPlan.oDays[3].oSections).contains(QStringLiteral("10:30")));

            // This is a change on row 0 with the next store set to fail busy. The first Yes tries
            // to store, the failure keeps template 4 open, and the second Yes stores it and moves
            // on to 5.
            editor->Grid()->SelectRow(0);
            QVERIFY(editor->Grid()->AddQuarter(50));
            simctl::FailNext("TempModifyElement", 1, SVC_ERR_SERVER_BUSY);
            modals.Answer(true);
            editor->TemplateAction(5)->trigger();
            QCOMPARE(editor->CurrentTemplateId(), 4);
            modals.Answer(true);
            editor->TemplateAction(5)->trigger();
            QCOMPARE(editor->CurrentTemplateId(), 5);
            CPlanTemplateBean four;
            QCOMPARE(Svc()->TempGetElement(4, four), 0);
            // Quarter n starts at second n times 900, so quarter 50 starts at 45000 s, which is
            // 12:30, on day 1.
            QVERIFY(planperiods::CoversSecond(four.oPlan.oDays[1].oSections, 50 * 900));
            dialog->OnCloseWindow();
        });
        // Edit Template opens the template dialog that the step above handles.
        QTest::mouseClick(EditorButton(QStringLiteral("Edit Template")), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        QTRY_VERIFY(modals.Done());
        QTRY_VERIFY(m_notes.contains(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_BUSY)));
        // The three questions are the No answer and the two Yes answers.
        QCOMPARE(modals.messages.size(), 3);
        QVERIFY(modals.unexpected.isEmpty());
        // The page's own template menu shows template 3 under its new name.
        QCOMPARE(m_pPage->Editor()->TemplateAction(3)->text(), QStringLiteral("Night Shift"));
        QVERIFY(m_pPage->Editor()->TemplateButton()->menu()->actions().contains(m_pPage->Editor()->TemplateAction(3)));
    }

    void camerasOfEveryKind()
    {
        QVERIFY(OpenPage());
        Modals modals;
        // Not supported: shown locked, never asked about.
        QVERIFY(ClickCamera(Camera("Encoder Analog", 1)));
        QVERIFY(!SaveButton()->isEnabled());
        QVERIFY(!Grid()->isEnabled());
        QCOMPARE(Periods(m_pPage->Editor()->WorkingCopy().oPlan.oDays[1].oSections), QStringLiteral("00:00-24:00"));
        // No holidays kept.
        QVERIFY(ClickCamera(Camera("Plate Gate", 1)));
        QVERIFY(!EditorButton(QStringLiteral("Holiday"))->isVisible());
        // An offline device: nothing loaded, nothing said.
        QVERIFY(ClickCamera(Camera("Bullet Corridor", 1)));
        QVERIFY(!SaveButton()->isEnabled());
        QCOMPARE(Periods(m_pPage->Editor()->WorkingCopy().oPlan.oDays[1].oSections), QString());
        QVERIFY(m_notes.isEmpty());

        // Enable unticked and saved: the schedule is off with an empty plan.
        const long long cam = Camera("NVR Lobby", 1);
        QVERIFY(ClickCamera(cam));
        // Enable starts ticked for this camera, so the click unticks it and disables the grid.
        ClickEnable();
        QVERIFY(!Grid()->isEnabled());
        QTest::mouseClick(SaveButton(), Qt::LeftButton);
        QTRY_VERIFY(m_notes.contains(QStringLiteral("Configuration succeeded")));
        QCOMPARE(Stored(cam).nEnable, 0);
        // The stored plan must equal a default-built CPlanBean.
        QVERIFY(!(Stored(cam).oPlan != CPlanBean()));
        QVERIFY(modals.unexpected.isEmpty());
    }
};

ORVANE_TEST(TestRecPlanE2e);
#include "tst_recplan.moc"
