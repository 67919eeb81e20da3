// The schedule editor: the template menu, template mode and its question,
// holidays, Clear, renaming, and the operations the page and mode 2 use;
// the template and rename dialogs with it.
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QMenu>
#include <QtTest>

#include "common/txt_err_code.h"
#include "kit/custom_edit.h"
#include "recplan/add_holiday_dlg.h"
#include "recplan/plan_periods.h"
#include "recplan/rec_plan_table_view_ex.h"
#include "recplan/rec_plan_template_rename.h"
#include "recplan/rec_plan_time_section.h"
#include "recplan/recplan_edit.h"
#include "recplan/template_dlg.h"
#include "recplan_test_util.h"
#include "test_checks.h"
#include "test_registry.h"

using recplan_test::Modals;
using recplan_test::Notes;
using recplan_test::Svc;

namespace {

// Gives the texts of the template button's menu entries in order, or an empty list when the button
// has no menu yet.
QStringList MenuTitles(const RecPlanEdit& editor)
{
    QStringList titles;
    if (QMenu* menu = editor.TemplateButton()->menu()) {
        for (QAction* action : menu->actions())
            titles << action->text();
    }
    return titles;
}

// Builds a stored template with the given id and name. The optional row string fills oDays[1], the
// Monday row.
CPlanTemplateBean Tmpl(long long id, const char* name, const QString& monday = QString())
{
    CPlanTemplateBean t;
    t.lTempId = id;
    t.strTempName = name;
    recplan_test::SetRow(t.oPlan.oDays[1].oSections, monday);
    return t;
}

// Finds a push button whose text or tool tip matches. The first match wins, and nullptr comes back
// when none matches.
QPushButton* Button(QWidget* parent, const QString& text)
{
    for (QPushButton* b : parent->findChildren<QPushButton*>()) {
        if (b->text() == text || b->toolTip() == text)
            return b;
    }
    return nullptr;
}

// The holiday dialog's step: a click on the date, then OK (or Cancel).
Modals::Step PickDate(const QDate& date, bool ok = true)
{
    // The step runs on the modal dialog once it opens. The date counts only once clicked is
    // invoked, so setting the selection alone is not enough.
    return [date, ok](QWidget* w) {
        auto* dialog = qobject_cast<AddHolidayDlg*>(w);
        QVERIFY(dialog);
        auto* calendar = dialog->findChild<QCalendarWidget*>();
        calendar->setSelectedDate(date);
        QMetaObject::invokeMethod(calendar, "clicked", Q_ARG(QDate, date));
        // OK adds the date, while Cancel leaves the holiday list as it was.
        QTest::mouseClick(dialog->findChild<QPushButton*>(ok ? QStringLiteral("btnPublic") : QStringLiteral("btnCancel")),
            Qt::LeftButton);
    };
}

// Template 3 shown in the template dialog, with 10:00-10:15 painted on Wednesday.
RecPlanEdit* EditTemplateThree(TemplateDlg& dialog)
{
    RecPlanEdit* editor = dialog.Editor();
    // Id 3 is the first template open to edits; ids 1 and 2 keep the grid locked, as the
    // template-mode tests show.
    editor->TemplateAction(3)->trigger();
    editor->Grid()->SelectRow(2);
    // With fifteen-minute quarters, index 40 starts at 40 × 15 = 600 minutes, which is 10:00,
    // giving 10:00-10:15.
    editor->Grid()->AddQuarter(40);
    return editor;
}

QStringList RowNames(const RecPlanEdit& editor)
{
    QStringList names;
    for (const PlanRow& row : editor.Rows())
        names << row.strName;
    return names;
}

} // namespace

class TestRecPlanEdit : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        recplan_test::FreshSite();
        // Drops the MyMessagBox instance so that no box state carries over from one test into the
        // next.
        MyMessagBox::DelInstance();
    }

    // When demo is true, the site's own templates are listed; otherwise they are replaced by ids
    // 1, 2, 3 and 5.
    void menuTitles_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("demo templates") << true
                                        << QStringList { "All Day", "Work Day", "Template 1", "Weekend", "Shop Hours" };
        // Ids 1 to 3 show fixed titles whatever name is stored ("a", "b" or none), while id 5
        // shows its stored name.
        QTest::newRow("ids 1, 2, 3 and 5") << false << QStringList { "All Day", "Work Day", "Template 1", "Named" };
    }
    void menuTitles()
    {
        QFETCH(bool, demo);
        QFETCH(QStringList, titles);
        if (!demo)
            QCOMPARE(simctl::SetPlanTemplates({ Tmpl(1, "a"), Tmpl(2, "b"), Tmpl(3, ""), Tmpl(5, "Named") }), 0);
        RecPlanEdit editor;
        QCOMPARE(MenuTitles(editor), titles);
        QVERIFY(editor.TemplateAction(1));
        // There is no action for id 0.
        QVERIFY(!editor.TemplateAction(0));
    }

    void idBeyondNineteenIsLogged()
    {
        // Id 20 is left out of the menu and logged, while ids 1 and 4 are kept.
        QCOMPARE(simctl::SetPlanTemplates({ Tmpl(1, "a"), Tmpl(20, "Twenty"), Tmpl(4, "Four") }), 0);
        RecPlanEdit editor;
        QCOMPARE(MenuTitles(editor), (QStringList { "All Day", "Four" }));
        QVERIFY(recplan_test::LogContains(QStringLiteral("Invalid template id: 20")));
    }

    void failedTemplateListShowsItsText()
    {
        Notes notes;
        // A failed list query leaves an empty menu list and no actions, and the error text is
        // shown.
        simctl::FailNext("TempQueryElement", 1, SVC_ERR_TIMEOUT);
        RecPlanEdit editor;
        QVERIFY(MenuTitles(editor).isEmpty());
        QVERIFY(!editor.TemplateAction(1));
        QTRY_VERIFY(notes.Has(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
    }

    void failedTemplateReadLeavesNoMenu()
    {
        Notes notes;
        // A failed read of a template builds no menu at all, unlike a failed list query. Calling
        // LoadTemplates again gives the five demo entries.
        simctl::FailNext("TempGetElement", 1, SVC_ERR_NOT_FOUND);
        RecPlanEdit editor;
        QVERIFY(!editor.TemplateButton()->menu());
        QTRY_VERIFY(notes.Has(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NOT_FOUND)));
        // The next load makes the menu.
        editor.LoadTemplates();
        QCOMPARE(MenuTitles(editor).size(), 5);
    }

    void templateModeOpensOnAllDayLocked()
    {
        RecPlanEdit editor;
        // Template mode opens on id 1 in read-only form. The grid, Save, Rename and Clear are
        // disabled, but the template button can still choose; Rename is shown and Edit Template is
        // hidden.
        editor.SetMode(RecPlanEdit::MODE_TEMPLATE);
        QCOMPARE(editor.TemplateButton()->text(), QStringLiteral("All Day"));
        QCOMPARE(editor.CurrentTemplateId(), 1);
        // The All Day template covers every day fully, and oDays[3] is checked as a sample.
        QCOMPARE(recplan_test::RowText(editor.WorkingCopy().oPlan.oDays[3].oSections), QStringLiteral("00:00-24:00"));
        QVERIFY(!editor.Grid()->isEnabled());
        QVERIFY(!Button(&editor, QStringLiteral("Save"))->isEnabled());
        QVERIFY(!Button(&editor, QStringLiteral("Rename"))->isEnabled());
        QVERIFY(!Button(&editor, QStringLiteral("Clear"))->isEnabled());
        QVERIFY(editor.TemplateButton()->isEnabled());
        QVERIFY(Button(&editor, QStringLiteral("Rename"))->isVisibleTo(&editor));
        QVERIFY(!Button(&editor, QStringLiteral("Edit Template"))->isVisibleTo(&editor));

        // Choosing id 3 unlocks the grid and Save.
        editor.TemplateAction(3)->trigger();
        QCOMPARE(editor.TemplateButton()->text(), QStringLiteral("Template 1"));
        QVERIFY(editor.Grid()->isEnabled());
        QVERIFY(Button(&editor, QStringLiteral("Save"))->isEnabled());
    }

    void failedTemplateReadKeepsTheShownOne()
    {
        Notes notes;
        TemplateDlg dialog;
        RecPlanEdit* editor = dialog.Editor();
        editor->TemplateAction(3)->trigger();
        const CPlanTemplateBean shown = editor->WorkingCopy();
        // The read of template 4 fails once. The working and saved copies stay on template 3, and
        // the grid stays open.
        simctl::FailNext("TempGetElement", 1, SVC_ERR_TIMEOUT);
        editor->TemplateAction(4)->trigger();
        QTRY_VERIFY(notes.Has(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
        QVERIFY(editor->WorkingCopy() == shown);
        QVERIFY(editor->SavedCopy() == shown);
        QVERIFY(editor->Grid()->isEnabled());
    }

    void templateModeWithoutTemplateOneIsEmptyAndLocked()
    {
        // Without id 1 there is nothing to open on, so the editor shows id 0, an empty plan and a
        // locked grid.
        QCOMPARE(simctl::SetPlanTemplates({ Tmpl(3, "Three", "08:00-09:00") }), 0);
        RecPlanEdit editor;
        editor.SetMode(RecPlanEdit::MODE_TEMPLATE);
        QCOMPARE(editor.CurrentTemplateId(), 0);
        QCOMPARE(recplan_test::RowText(editor.WorkingCopy().oPlan.oDays[1].oSections), QString());
        QVERIFY(!editor.Grid()->isEnabled());
        QVERIFY(!Button(&editor, QStringLiteral("Save"))->isEnabled());
    }

    // Template 3 edited, then template 4 chosen.
    void switchWithUnsavedEdits_data()
    {
        // yes answers the save question, and storeFails makes the store fail once. stored says
        // whether template 3 on the service ends up equal to the edits, and shown is the id that
        // is current afterwards.
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("storeFails");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("Yes stores") << true << false << true << 4;
        QTest::newRow("No drops") << false << false << false << 4;
        // A failed store keeps template 3 shown with its edits, even though Yes was chosen.
        QTest::newRow("a failed store stays") << true << true << false << 3;
    }
    void switchWithUnsavedEdits()
    {
        QFETCH(bool, yes);
        QFETCH(bool, storeFails);
        QFETCH(bool, stored);
        QFETCH(int, shown);
        Notes notes;
        TemplateDlg dialog;
        RecPlanEdit* editor = EditTemplateThree(dialog);
        const CPlanTemplateBean edited = editor->WorkingCopy();
        if (storeFails)
            simctl::FailNext("TempModifyElement", 1, SVC_ERR_TIMEOUT);
        Modals modals;
        // The question box gets this answer when the switch asks.
        modals.Answer(yes);
        editor->TemplateAction(4)->trigger();
        // A failed QVERIFY inside a step lambda leaves only that lambda, so the test checks for a
        // failure here before going on.
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QCOMPARE(modals.messages, QStringList { QStringLiteral("The recording schedule has been changed. Save the settings?") });
        QCOMPARE(editor->CurrentTemplateId(), shown);
        CPlanTemplateBean three;
        QCOMPARE(Svc()->TempGetElement(3, three), 0);
        // Only the Yes row with a working store puts the edits on the service.
        QCOMPARE(three == edited, stored);
        if (storeFails) {
            QTRY_VERIFY(notes.Has(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
            QVERIFY(editor->WorkingCopy() == edited);
            QCOMPARE(editor->TemplateButton()->text(), QStringLiteral("Template 1"));
            // Still changed: the next switch asks again.
            modals.Answer(false);
            // After a failed store the edits are still unsaved, so switching to id 5 asks a second
            // time.
            editor->TemplateAction(5)->trigger();
            QCOMPARE(modals.messages.size(), 2);
        } else if (stored) {
            QTRY_VERIFY(notes.Has(QStringLiteral("Configuration succeeded")));
        }
        // No modal appeared beyond the ones the test planned.
        QVERIFY(modals.unexpected.isEmpty());
    }

    void noEditsNoQuestion()
    {
        TemplateDlg dialog;
        Modals modals;
        dialog.Editor()->TemplateAction(3)->trigger();
        dialog.Editor()->TemplateAction(4)->trigger();
        dialog.Editor()->TemplateAction(2)->trigger();
        // The short wait gives any queued question a chance to show before the check.
        QTest::qWait(50);
        QVERIFY(modals.unexpected.isEmpty());
        QCOMPARE(dialog.Editor()->CurrentTemplateId(), 2);
        // Id 2, like id 1, keeps the grid locked.
        QVERIFY(!dialog.Editor()->Grid()->isEnabled());
    }

    void saveStoresTheShownTemplate()
    {
        Notes notes;
        TemplateDlg dialog;
        RecPlanEdit* editor = EditTemplateThree(dialog);
        // Save stores the shown template and makes the saved copy equal to the working copy, so
        // the next switch asks nothing.
        QTest::mouseClick(Button(editor, QStringLiteral("Save")), Qt::LeftButton);
        QTRY_VERIFY(notes.Has(QStringLiteral("Configuration succeeded")));
        QVERIFY(editor->SavedCopy() == editor->WorkingCopy());
        CPlanTemplateBean three;
        QCOMPARE(Svc()->TempGetElement(3, three), 0);
        QVERIFY(three == editor->WorkingCopy());
        Modals modals;
        editor->TemplateAction(4)->trigger();
        QTest::qWait(50);
        QVERIFY(modals.unexpected.isEmpty());
    }

    void refusedStoreKeepsTheEdits()
    {
        Notes notes;
        TemplateDlg dialog;
        RecPlanEdit* editor = EditTemplateThree(dialog);
        // A refused store keeps the edits unsaved, so the saved copy still differs from the
        // working copy.
        simctl::FailNext("TempModifyElement", 1, SVC_ERR_NO_PERMISSION);
        QTest::mouseClick(Button(editor, QStringLiteral("Save")), Qt::LeftButton);
        QTRY_VERIFY(notes.Has(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NO_PERMISSION)));
        QVERIFY(editor->SavedCopy() != editor->WorkingCopy());
    }

    void renameThenSave()
    {
        TemplateDlg dialog;
        RecPlanEdit* editor = dialog.Editor();
        editor->TemplateAction(3)->trigger();
        Modals modals;
        modals.Then([](QWidget* w) {
            auto* rename = qobject_cast<RecPlanTemplateRename*>(w);
            QVERIFY(rename);
            // The rename dialog opens with the title shown on the button, "Template 1".
            QCOMPARE(rename->GetName(), QStringLiteral("Template 1"));
            rename->SetName(QStringLiteral("Night"));
            QTest::mouseClick(Button(rename, QStringLiteral("OK")), Qt::LeftButton);
        });
        QTest::mouseClick(Button(editor, QStringLiteral("Rename")), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        // Renaming changes the button, the menu action and the working copy at once.
        QCOMPARE(editor->TemplateButton()->text(), QStringLiteral("Night"));
        QCOMPARE(editor->TemplateAction(3)->text(), QStringLiteral("Night"));
        QCOMPARE(editor->WorkingCopy().strTempName, std::string("Night"));
        CPlanTemplateBean three;
        QCOMPARE(Svc()->TempGetElement(3, three), 0);
        QVERIFY(three.strTempName.empty()); // nothing stored before Save
        QTest::mouseClick(Button(editor, QStringLiteral("Save")), Qt::LeftButton);
        QCOMPARE(Svc()->TempGetElement(3, three), 0);
        QCOMPARE(three.strTempName, std::string("Night"));
    }

    void renameDialog()
    {
        RecPlanTemplateRename dialog;
        CustomEdit* name = dialog.NameEdit();
        // The name is held to 64 characters, so 70 typed characters leave 64.
        QCOMPARE(name->maxLength(), 64);
        QCOMPARE(name->toolTip(), QStringLiteral("1 to 64 characters"));
        QTest::keyClicks(name, QString(70, QLatin1Char('x')));
        QCOMPARE(name->text().size(), 64);
        // An empty name is still accepted on OK, so the dialog refuses nothing here.
        name->clear();
        QTimer::singleShot(0, &dialog, [&dialog] { QTest::mouseClick(Button(&dialog, QStringLiteral("OK")), Qt::LeftButton); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(dialog.GetName().isEmpty());
    }

    void editTemplateReloadsTheMenu()
    {
        RecPlanEdit editor;
        Modals modals;
        modals.Then([](QWidget* w) {
            auto* dialog = qobject_cast<TemplateDlg*>(w);
            QVERIFY(dialog);
            // While the template dialog is open, template 4 is renamed straight on the service,
            // and then the dialog is closed.
            dialog->Editor()->TemplateAction(4)->trigger();
            CPlanTemplateBean four = dialog->Editor()->WorkingCopy();
            four.strTempName = "Renamed";
            QCOMPARE(Svc()->TempModifyElement(four), 0);
            dialog->OnCloseWindow();
        });
        QTest::mouseClick(Button(&editor, QStringLiteral("Edit Template")), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        // After the dialog closes, the editor reloads its menu, so entry 3, which is id 4, shows
        // the new name.
        QCOMPARE(MenuTitles(editor).at(3), QStringLiteral("Renamed"));
    }

    void pageModeAppliesWithoutQuestion()
    {
        RecPlanEdit editor;
        // In page mode a template choice applies at once, with no question, even over painted
        // edits.
        editor.SetEditEnabled(true);
        editor.Grid()->SelectRow(0);
        QVERIFY(editor.Grid()->AddQuarter(10));
        Modals modals;
        editor.TemplateAction(2)->trigger();
        QTest::qWait(50);
        QVERIFY(modals.unexpected.isEmpty());
        // The button keeps "Select" instead of the template's title, and the Monday row takes
        // template 2's 08:00-18:00.
        QCOMPARE(editor.TemplateButton()->text(), QStringLiteral("Select"));
        QCOMPARE(recplan_test::RowText(editor.WorkingCopy().oPlan.oDays[1].oSections), QStringLiteral("08:00-18:00"));
    }

    void holidaysInDateOrder()
    {
        Notes notes;
        RecPlanEdit editor;
        editor.SetHolidayEnabled(true);
        CPlanBean plan;
        plan.listHoliday = { recplan_test::Holiday("2020-12-25"), recplan_test::Holiday("2021-05-01") };
        editor.SetPlan(plan);
        editor.SetEditEnabled(true);
        Modals modals;
        // Three dialogs open in turn: one adds a new date, one picks a date already listed, and
        // one is cancelled.
        modals.Then(PickDate(QDate(2021, 1, 1))).Then(PickDate(QDate(2021, 5, 1))).Then(PickDate(QDate(2022, 3, 3), false));
        QPushButton* holiday = Button(&editor, QStringLiteral("Holiday"));
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(holiday, Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        // Rows 0 to 6 are the days and row 7 is the "Holiday" heading. The dates follow in sorted
        // order, with the new date placed between the two older ones.
        QCOMPARE(RowNames(editor).mid(7), (QStringList { "Holiday", "2020-12-25", "2021-01-01", "2021-05-01" }));
        QList<int> indexes;
        for (const CExPlanBean& h : editor.WorkingCopy().oPlan.listHoliday)
            indexes << h.nIndex;
        // nIndex numbers the holidays from 1 in date order.
        QCOMPARE(indexes, (QList<int> { 1, 2, 3 }));
        // The repeated date is refused with an info note, not an error.
        QTRY_VERIFY(notes.Has(QStringLiteral("The date already exists.")));
        QCOMPARE(notes.All().first().nType, int(PopMsg::TYPE_INFO));
        // Only the working copy changed.
        QCOMPARE(editor.SavedCopy().oPlan.listHoliday.size(), size_t(2));
    }

    void sixteenHolidaysAtMost()
    {
        RecPlanEdit editor;
        CPlanBean plan;
        // Fifteen holidays plus one more added make sixteen, so there are 8 + 16 = 24 rows.
        for (int d = 1; d <= 15; ++d)
            plan.listHoliday.push_back(
                recplan_test::Holiday(QStringLiteral("2026-07-%1").arg(d, 2, 10, QLatin1Char('0')).toUtf8().constData()));
        editor.SetPlan(plan);
        editor.SetEditEnabled(true);
        QPushButton* holiday = Button(&editor, QStringLiteral("Holiday"));
        QVERIFY(holiday->isEnabled());
        Modals modals;
        modals.Then(PickDate(QDate(2026, 8, 1)));
        QTest::mouseClick(holiday, Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        QVERIFY(modals.Done());
        QCOMPARE(editor.Rows().size(), 24);
        // At sixteen holidays the Holiday button turns off, and UpdateHolidayButton(true) does not
        // turn it back on.
        QVERIFY(!holiday->isEnabled());
        editor.UpdateHolidayButton(true);
        QVERIFY(!holiday->isEnabled());
    }

    void deletingAHolidayRenumbers()
    {
        RecPlanEdit editor;
        CPlanBean plan;
        plan.listHoliday = { recplan_test::Holiday("2026-01-01"), recplan_test::Holiday("2026-02-01"),
            recplan_test::Holiday("2026-03-01") };
        editor.SetPlan(plan);
        editor.SetEditEnabled(true);
        // Row 8 is the first date, under the heading at row 7. Deleting it moves the others up and
        // renumbers them 1 and 2.
        editor.Grid()->SelectRow(8);
        editor.Grid()->sendDeleteSignal();
        QCOMPARE(RowNames(editor).mid(8), (QStringList { "2026-02-01", "2026-03-01" }));
        QCOMPARE(editor.WorkingCopy().oPlan.listHoliday.front().nIndex, 1);
        QCOMPARE(editor.WorkingCopy().oPlan.listHoliday.back().nIndex, 2);
    }

    void clearEmptiesTheWorkingCopy()
    {
        RecPlanEdit editor;
        CPlanBean plan;
        recplan_test::SetRow(plan.oDays[1].oSections, QStringLiteral("08:00-09:00"));
        plan.listHoliday = { recplan_test::Holiday("2026-01-01") };
        editor.SetPlan(plan);
        editor.SetEditEnabled(true);
        // Clear empties the working copy to a default plan, holidays included, and leaves the
        // eight fixed rows. The saved copy keeps the plan as it was set.
        QTest::mouseClick(Button(&editor, QStringLiteral("Clear")), Qt::LeftButton);
        QVERIFY(!(editor.WorkingCopy().oPlan != CPlanBean()));
        QCOMPARE(editor.Rows().size(), 8);
        QVERIFY(!(editor.SavedCopy().oPlan != plan));
    }

    void withoutHolidaysOnlyDayRows()
    {
        RecPlanEdit editor;
        // With holidays off, holiday dates are neither shown nor returned by GetPlan, and the
        // Holiday button is hidden.
        editor.SetHolidayEnabled(false);
        CPlanBean plan;
        plan.listHoliday = { recplan_test::Holiday("2026-01-01") };
        editor.SetPlan(plan);
        QCOMPARE(editor.Rows().size(), 8);
        CPlanBean out;
        editor.GetPlan(out);
        QVERIFY(out.listHoliday.empty());
        QVERIFY(!Button(&editor, QStringLiteral("Holiday"))->isVisibleTo(&editor));
    }

    void resetPlanLocksEverything()
    {
        RecPlanEdit editor;
        CPlanBean plan;
        recplan_test::SetRow(plan.oDays[1].oSections, QStringLiteral("08:00-09:00"));
        editor.SetPlan(plan);
        editor.SetEditEnabled(true);
        // ResetPlan empties the plan and locks every control, down to the copy list of the period
        // editor.
        editor.ResetPlan();
        QCOMPARE(editor.Rows().size(), 8);
        QVERIFY(!(editor.WorkingCopy().oPlan != CPlanBean()));
        for (const char* name : { "Clear", "Edit Template", "Holiday" })
            QVERIFY2(!Button(&editor, QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(!editor.TemplateButton()->isEnabled());
        QVERIFY(!editor.Grid()->isEnabled());
        QVERIFY(!editor.Grid()->IsEditable());
        QVERIFY(!editor.Grid()->TimeSectionEditor()->CopyList()->isEnabled());
    }

    void copyTargetsNameEveryRow()
    {
        RecPlanEdit editor;
        CPlanBean plan;
        plan.listHoliday = { recplan_test::Holiday("2026-01-01") };
        editor.SetPlan(plan);
        // The copy list holds "All", the seven days, "Holiday" and one entry per holiday date, so
        // 1 + 7 + 1 + 1 = 10.
        QComboBox* targets = editor.Grid()->TimeSectionEditor()->CopyList();
        QCOMPARE(targets->count(), 10);
        QCOMPARE(targets->itemText(0), QStringLiteral("All"));
        QCOMPARE(targets->itemText(8), QStringLiteral("Holiday"));
        QCOMPARE(targets->itemText(9), QStringLiteral("2026-01-01"));
    }

    // Mode 2 and its operations, driven directly.
    void extendedMode()
    {
        Notes notes;
        RecPlanEdit editor;
        // An empty plan needs no resources, so the check passes.
        QVERIFY(editor.CheckResources());
        // Mode 2 makes the grid extended and shows Save and Edit Template while hiding Rename.
        editor.SetMode(RecPlanEdit::MODE_EXTENDED);
        QVERIFY(editor.Grid()->IsExtended());
        QVERIFY(Button(&editor, QStringLiteral("Save"))->isVisibleTo(&editor));
        QVERIFY(Button(&editor, QStringLiteral("Edit Template"))->isVisibleTo(&editor));
        QVERIFY(!Button(&editor, QStringLiteral("Rename"))->isVisibleTo(&editor));
        editor.SetStartPlanChecked(true);
        QVERIFY(editor.IsStartPlanChecked());
        editor.SetResourceItems({ QStringLiteral("7[Preset 7]") });
        QCOMPARE(editor.Grid()->TimeSectionEditor()->ResourceList(4)->count(), 1);

        CPlanBean plan;
        recplan_test::SetRow(plan.oDays[2].oSections, QStringLiteral("08:00-09:00"));
        editor.SetPlan(plan);
        // A Tuesday period with no resource fails the check, and the note names the day.
        QVERIFY(!editor.CheckResources());
        QTRY_VERIFY(notes.Has(QStringLiteral("Please select related patrol resource for Tuesday.")));
        // "#7" gives the period resource 7, which the check accepts.
        recplan_test::SetRow(plan.oDays[2].oSections, QStringLiteral("08:00-09:00#7"));
        editor.SetPlan(plan);
        QVERIFY(editor.CheckResources());
        // A store in mode 2 leaves the saved copy alone.
        bool asked = false;
        // In mode 2, Save asks through click_ok, and the slot sets the bool reference it is given.
        // The lambda runs in the same thread, so the connection is direct and the value written
        // reaches the editor.
        connect(&editor, &RecPlanEdit::click_ok, this, [&asked](bool& ok) {
            asked = true;
            ok = true;
        });
        editor.SetEditEnabled(true);
        editor.Grid()->SelectRow(0);
        QVERIFY(editor.Grid()->AddQuarter(3));
        QTest::mouseClick(Button(&editor, QStringLiteral("Save")), Qt::LeftButton);
        QVERIFY(asked);
        QVERIFY(editor.SavedCopy() != editor.WorkingCopy());
        editor.ResetRowLayout();
        // ResetRowLayout hides the period editor.
        QVERIFY(editor.Grid()->TimeSectionEditor()->isHidden());
    }
};

ORVANE_TEST(TestRecPlanEdit);
#include "tst_recplan_edit.moc"
