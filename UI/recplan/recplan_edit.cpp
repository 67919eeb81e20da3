/*
 * The grid is pointed at the working copy's plan once in the constructor, so every paint and erase
 * lands there directly, while RefreshRows rebuilds the row list (day rows, then one per holiday)
 * that PlanModel shows. Templates come from CServiceManager into a menu whose actions are stored
 * at their template id; picking one loads that template into both copies. Saving is handed to
 * whoever receives click_ok, and in template mode a differing working copy brings a save question
 * before another template is loaded.
 */
#include "recplan/recplan_edit.h"

#include <QActionGroup>
#include <QMenu>

#include "common/txt_err_code.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "recplan/add_holiday_dlg.h"
#include "recplan/rec_plan_delegate.h"
#include "recplan/rec_plan_table_view_ex.h"
#include "recplan/rec_plan_template_rename.h"
#include "recplan/rec_plan_time_section.h"
#include "recplan/template_dlg.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "ui_recplan_edit.h"

namespace {

constexpr int kRowHeight = 22;
constexpr int kDayRows = CPlanBean::kDays;
// The Holiday button is offered while there is room for one more.
constexpr int kMaxHolidaysBeforeAdd = CPlanBean::kMaxHolidays - 1;
constexpr long long kAllDayTemplate = 1;
constexpr long long kWorkDayTemplate = 2;

// Ids 1 and 2 get fixed translated titles and are locked in template mode.
bool IsBuiltIn(long long id)
{
    return id == kAllDayTemplate || id == kWorkDayTemplate;
}

} // namespace

RecPlanEdit::RecPlanEdit(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::RecPlanEdit)
{
    ui->setupUi(this);
    setMinimumWidth(1000);
    ui->btnSelTemp->setObjectName(QStringLiteral("btnPublic"));
    ui->oRenameBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->oEditTemp->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->oClearBtn->setObjectName(QStringLiteral("ClearBtn"));
    ui->oAddHolidayBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->oSaveBtn->setObjectName(QStringLiteral("btnPublic"));

    ui->oAddHolidayBtn->hide();
    ui->checkStartPlan->hide();
    ui->oRenameBtn->hide();
    ui->oSaveBtn->hide();
    ui->oEditTemp->show();

    ui->templateTableView->SetExtended(false);
    // The pointer stays valid: later whole-record assignments to m_oTempBean replace its contents,
    // not its address.
    ui->templateTableView->SetPlan(&m_oTempBean.oPlan);

    m_pActionGroup = new QActionGroup(this);
    connect(m_pActionGroup, &QActionGroup::triggered, this, &RecPlanEdit::OnActionTriggered);
    LoadTemplates();

    m_pModel = new PlanModel(ui->templateTableView, &m_listRows, this);
    ui->templateTableView->setModel(m_pModel);
    // Needs the model in place: it refreshes it and sets heights on its rows.
    RefreshRows();
    connect(ui->templateTableView, &RecPlanTableViewEx::del_row, this, &RecPlanEdit::OnDelRow);
}

RecPlanEdit::~RecPlanEdit()
{
    // The grid goes with the form; it must not paint rows the model no longer has.
    ui->templateTableView->setModel(nullptr);
    delete ui;
}

RecPlanTableViewEx* RecPlanEdit::Grid() const
{
    return ui->templateTableView;
}

QPushButton* RecPlanEdit::TemplateButton() const
{
    return ui->btnSelTemp;
}

QAction* RecPlanEdit::TemplateAction(int id) const
{
    // nullptr outside 0 to kMaxTemplates - 1, or for an id that has no action.
    return id >= 0 && id < kMaxTemplates ? m_pActions[id] : nullptr;
}

void RecPlanEdit::ShowFailure(int code) const
{
    // The service's error code becomes text through TxtErrCode.
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

// ------------------------------------------------------------ modes

void RecPlanEdit::SetMode(int mode)
{
    m_nMode = mode;
    // Rename only in template mode, the template editor link everywhere else, the start check only
    // in extended mode, Save everywhere but page mode.
    ui->oRenameBtn->setVisible(mode == MODE_TEMPLATE);
    ui->oEditTemp->setVisible(mode != MODE_TEMPLATE);
    ui->checkStartPlan->setVisible(mode == MODE_EXTENDED);
    ui->oSaveBtn->setVisible(mode != MODE_PAGE);
    ui->templateTableView->SetExtended(mode == MODE_EXTENDED);
    if (mode != MODE_TEMPLATE)
        return;
    // Empty and locked until template 1 is shown: it is read-only, and
    // without it there is nothing to edit.
    m_oTempBean = CPlanTemplateBean();
    m_oOrgTempBean = CPlanTemplateBean();
    SetTemplateControlsEnabled(false);
    RefreshRows();
    // Both copies were just reset equal, so this switch asks no save question; without a template
    // 1 the action is null and the editor stays empty.
    if (QAction* allDay = m_pActions[kAllDayTemplate])
        OnActionTriggered(allDay);
}

// ------------------------------------------------------------ templates

void RecPlanEdit::LoadTemplates()
{
    // Earlier actions are removed and nulled first, so TemplateIdOf cannot find one from a
    // previous load.
    for (QAction*& action : m_pActions) {
        if (!action)
            continue;
        m_pActionGroup->removeAction(action);
        delete action;
        action = nullptr;
    }

    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> ids;
    // A non-zero return is an error code: it is shown and the load stops.
    if (const int ret = svc->TempQueryElement(ids)) {
        ShowFailure(ret);
        return;
    }
    auto* menu = new QMenu(this);
    for (long long id : ids) {
        CPlanTemplateBean bean;
        if (const int ret = svc->TempGetElement(id, bean)) {
            ShowFailure(ret);
            delete menu;
            return;
        }
        QString title;
        // Built-ins ignore the stored name; an unnamed user template is numbered from id 3, so id
        // 3 is "Template 1".
        if (id == kAllDayTemplate)
            title = tr("All Day");
        else if (id == kWorkDayTemplate)
            title = tr("Work Day");
        else if (!bean.strTempName.empty())
            title = QString::fromStdString(bean.strTempName);
        else
            title = tr("Template %1").arg(id - 2);
        // The unsigned cast makes a negative id fail too: -1 becomes the largest value.
        if (static_cast<unsigned long long>(id) >= static_cast<unsigned long long>(kMaxTemplates)) {
            ORVANE_LOG(3, "Invalid template id: %lld", id);
            continue;
        }
        QAction* action = m_pActionGroup->addAction(title);
        // The action is stored at its own id, the lookup TemplateAction and TemplateIdOf rely on.
        m_pActions[id] = action;
        menu->addAction(action);
    }
    // The menu of an earlier load has no entries left.
    if (QMenu* old = ui->btnSelTemp->menu())
        old->deleteLater();
    ui->btnSelTemp->setMenu(menu);
}

int RecPlanEdit::TemplateIdOf(const QAction* action) const
{
    for (int i = 0; i < kMaxTemplates; ++i) {
        if (action && m_pActions[i] == action)
            return i;
    }
    return -1;
}

void RecPlanEdit::OnActionTriggered(QAction* pAction)
{
    const int id = TemplateIdOf(pAction);
    if (id < 0)
        return;
    // Only template mode asks, and only when the working record differs from the saved one; a No
    // answer drops the edits, since the template loaded below overwrites both copies.
    if (m_nMode == MODE_TEMPLATE && m_oTempBean != m_oOrgTempBean) {
        const int answer = MyMessagBox::ShowMsg(
            MyMessagBox::MSG_YES_NO, tr("The recording schedule has been changed. Save the settings?"));
        // An unanswered question or a failed store keeps the template and its edits.
        if (answer == MyMessagBox::Busy)
            return;
        if (answer == QDialog::Accepted && !SaveTemplate())
            return;
    }
    m_nCurTempId = id;
    if (m_nMode == MODE_TEMPLATE)
        ui->btnSelTemp->setText(pAction->text());
    ApplyTemplate(id);
}

void RecPlanEdit::SetTemplateControlsEnabled(bool on)
{
    // The template button is left enabled, so a locked template can still be left.
    ui->oSaveBtn->setEnabled(on);
    ui->oClearBtn->setEnabled(on);
    ui->oRenameBtn->setEnabled(on);
    ui->templateTableView->setEnabled(on);
    ui->templateTableView->TimeSectionEditor()->SetCopyEnabled(on);
    ui->oAddHolidayBtn->setEnabled(on);
    ui->templateTableView->SetEditable(on);
}

void RecPlanEdit::ApplyTemplate(int id)
{
    CPlanTemplateBean bean;
    if (const int ret = CServiceManager::GetInstance()->TempGetElement(id, bean)) {
        ShowFailure(ret);
        return;
    }
    // Both copies get the same data, so they compare equal until the grid or a rename changes the
    // working one.
    for (CPlanTemplateBean* copy : { &m_oTempBean, &m_oOrgTempBean }) {
        copy->lTempId = bean.lTempId;
        copy->strTempName = bean.strTempName;
        copy->oPlan = bean.oPlan;
        if (!m_bHoliday)
            copy->oPlan.listHoliday.clear();
    }
    RefreshRows();
    // The two built-in templates are read-only where templates are edited.
    SetTemplateControlsEnabled(!(m_nMode == MODE_TEMPLATE && IsBuiltIn(id)));
    m_pModel->Refresh();
}

bool RecPlanEdit::SaveTemplate()
{
    bool stored = false;
    // The receiver must set the flag during the emission; with no receiver it stays false.
    emit click_ok(stored);
    // In extended mode the saved copy keeps its old contents after a store.
    if (stored && m_nMode != MODE_EXTENDED) {
        m_oOrgTempBean.lTempId = m_oTempBean.lTempId;
        m_oOrgTempBean.strTempName = m_oTempBean.strTempName;
        m_oOrgTempBean.oPlan = m_oTempBean.oPlan;
    }
    return stored;
}

void RecPlanEdit::on_oSaveBtn_clicked()
{
    SaveTemplate();
}

void RecPlanEdit::on_oRenameBtn_clicked()
{
    RecPlanTemplateRename dialog(this);
    dialog.SetName(ui->btnSelTemp->text());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.GetName();
    ui->btnSelTemp->setText(name);
    if (QAction* action = TemplateAction(m_nCurTempId))
        action->setText(name);
    // Only the working copy takes the name, so the copies now differ and switching templates asks
    // to save; nothing is stored until Save.
    m_oTempBean.strTempName = name.toUtf8().toStdString();
}

void RecPlanEdit::on_oEditTemp_clicked()
{
    TemplateDlg dialog(this);
    dialog.exec();
    // The dialog may have changed the templates; m_nCurTempId is kept across the reload.
    LoadTemplates();
}

// ------------------------------------------------------------ rows and holidays

void RecPlanEdit::AddDayRows()
{
    for (int row = 0; row < kDayRows; ++row)
        m_listRows.append(PlanRow { RecPlanTableViewEx::DayName(row), QString() });
}

void RecPlanEdit::FillCopyTargets()
{
    // Index 0 is "All" and index i names row i - 1, the order the grid's copyTo reads.
    QStringList targets { tr("All") };
    for (const PlanRow& row : m_listRows)
        targets << row.strName;
    ui->templateTableView->TimeSectionEditor()->SetCopyTargets(targets);
}

bool RecPlanEdit::HolidayRoom() const
{
    // size <= kMaxHolidays - 1 means fewer than kMaxHolidays, so one more still fits.
    return static_cast<int>(m_oTempBean.oPlan.listHoliday.size()) <= kMaxHolidaysBeforeAdd;
}

void RecPlanEdit::RefreshRows()
{
    m_listRows.clear();
    AddDayRows();
    int number = 1;
    for (CExPlanBean& holiday : m_oTempBean.oPlan.listHoliday) {
        // Holidays are numbered from 1 in list order on every rebuild, so a deletion leaves no
        // gap; their rows follow the day rows in the same order.
        holiday.nIndex = number++;
        m_listRows.append(PlanRow { QString::fromStdString(holiday.strDate), QString() });
    }
    RecPlanTableViewEx* grid = ui->templateTableView;
    // No row stays current over a rebuild: the next press opens the editor
    // before anything is painted.
    grid->SelectRow(-1);
    m_pModel->Refresh();
    ResetRowLayout();
    FillCopyTargets();
    // The Clear button's state stands for whether editing is enabled.
    ui->oAddHolidayBtn->setEnabled(ui->oClearBtn->isEnabled() && HolidayRoom());
}

void RecPlanEdit::ResetRowLayout()
{
    RecPlanTableViewEx* grid = ui->templateTableView;
    // Puts every row back to the fixed height and hides the editor, undoing the row enlarged for
    // it.
    for (int row = 0; row < m_listRows.size(); ++row)
        grid->setRowHeight(row, kRowHeight);
    grid->TimeSectionEditor()->hide();
    grid->Delegate()->SetSelRow(-1);
}

void RecPlanEdit::on_oAddHolidayBtn_clicked()
{
    AddHolidayDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CExPlanBean holiday;
    // Provisional; RefreshRows renumbers all holidays.
    holiday.nIndex = m_listRows.size() - kDayRows;
    holiday.strDate = dialog.GetDate().toUtf8().toStdString();
    auto& list = m_oTempBean.oPlan.listHoliday;
    auto it = list.begin();
    // The list is kept in ascending string order of strDate; the scan stops at the first date not
    // below the new one, so an equal date is found right there.
    while (it != list.end() && it->strDate < holiday.strDate)
        ++it;
    if (it != list.end() && it->strDate == holiday.strDate) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("The date already exists.")));
        return;
    }
    list.insert(it, holiday);
    RefreshRows();
}

void RecPlanEdit::OnDelRow()
{
    // Clears the delegate's selected row before the row list is rebuilt from the plan.
    ui->templateTableView->Delegate()->SetSelRow(-1);
    RefreshRows();
}

void RecPlanEdit::on_oClearBtn_clicked()
{
    // Holidays go too: the whole plan is replaced by an empty one.
    m_oTempBean.oPlan = CPlanBean();
    RefreshRows();
}

// ------------------------------------------------------------ page operations

void RecPlanEdit::SetPlan(const CPlanBean& plan)
{
    m_oTempBean.oPlan = plan;
    m_oOrgTempBean.oPlan = plan;
    // With holidays off both copies drop them, so they still compare equal.
    if (!m_bHoliday) {
        m_oTempBean.oPlan.listHoliday.clear();
        m_oOrgTempBean.oPlan.listHoliday.clear();
    }
    RefreshRows();
}

void RecPlanEdit::GetPlan(CPlanBean& out) const
{
    out = m_oTempBean.oPlan;
}

void RecPlanEdit::SetEditEnabled(bool on)
{
    ui->btnSelTemp->setEnabled(on);
    ui->oClearBtn->setEnabled(on);
    ui->oEditTemp->setEnabled(on);
    ui->templateTableView->setEnabled(on);
    ui->templateTableView->TimeSectionEditor()->SetCopyEnabled(on);
    ui->templateTableView->SetEditable(on);
    // Needs both the switch and room for another holiday.
    ui->oAddHolidayBtn->setEnabled(on && HolidayRoom());
}

void RecPlanEdit::UpdateHolidayButton(bool on)
{
    ui->oAddHolidayBtn->setEnabled(ui->oClearBtn->isEnabled() && on && HolidayRoom());
}

void RecPlanEdit::ResetPlan()
{
    ui->templateTableView->SetEditable(false);
    SetEditEnabled(false);
    m_oTempBean.oPlan = CPlanBean();
    m_oOrgTempBean.oPlan = CPlanBean();
    RefreshRows();
}

void RecPlanEdit::SetHolidayEnabled(bool on)
{
    m_bHoliday = on;
    ui->oAddHolidayBtn->setVisible(on);
    // Only the working copy loses them; the saved copy keeps its holidays, so the two then differ.
    if (!on)
        m_oTempBean.oPlan.listHoliday.clear();
}

void RecPlanEdit::SetResourceItems(const QStringList& list)
{
    ui->templateTableView->TimeSectionEditor()->SetResourceItems(list);
}

void RecPlanEdit::SetStartPlanChecked(bool on)
{
    ui->checkStartPlan->setChecked(on);
}

bool RecPlanEdit::IsStartPlanChecked() const
{
    return ui->checkStartPlan->isChecked();
}

bool RecPlanEdit::CheckResources()
{
    if (m_nMode != MODE_EXTENDED)
        return true;
    // Starts false, so it stays false unless the grid's checkCombox sets it.
    bool result = false;
    ui->templateTableView->checkCombox(result);
    return result;
}

#include "moc_recplan_edit.cpp"
